// Our changes to the pinned plug-in, which keeps its class private: the
// first chart object made leads to the prototype, before any of its methods
// runs the in-action test. That first chart has already bound the plug-in's
// own wheel handler (init runs inside $.fn.orgchart): it gets ours instead.
// Later charts bind ours themselves.
//
// The in-action test: a node is in action (under the pointer) while its
// first edge handle carries an arrow class. Nodes drawn from the initial
// data have no edge handles, and the plug-in's own test fails on them (so
// adding a sibling beside such a node failed).
//
// Scaling: the plug-in's neither keeps the point under the pointer nor
// reports a scale change. Ours takes the pointer from the event it is
// given; without one (the control's zoom buttons) it scales about the
// chart's origin. Out of the limits nothing changes, and the target is
// reported all the same.
//
// Dragging: a drag start shows on the console (the control sees it as a
// debug message).
(function ($) {
  'use strict';
  var build = $.fn.orgchart, changed = false;
  function setChartScale($chart, factor, event) {
    var opts = $chart.data('options');
    var transform = $chart.css('transform');
    if (!transform || transform === 'none') transform = 'matrix(1, 0, 0, 1, 0, 0)';
    var matrix = transform.split(',');
    var scale = window.parseFloat(matrix[3]);
    var target = Math.abs(scale * factor);
    if (target > opts.zoomoutLimit && target < opts.zoominLimit) {
      if (opts.zoombyMousePosition && event) {
        var pointer = event.originalEvent || event;
        var x = pointer.pageX, y = pointer.pageY;
        if (!x) x = (pointer.clientX || 0) + (window.pageXOffset || document.documentElement.scrollLeft || 0);
        if (!y) y = (pointer.clientY || 0) + (window.pageYOffset || document.documentElement.scrollTop || 0);
        var origin = $chart.parent().offset();
        var zx = x - origin.left, zy = y - origin.top;
        var px = window.parseFloat(matrix[4]), py = window.parseFloat(matrix[5]);
        var cx = (zx - px) / scale, cy = (zy - py) / scale;
        matrix[4] = String(zx - cx * target);
        matrix[5] = String(zy - cy * target) + ')';
        transform = matrix.join(',');
      }
      $chart.css('transform', transform + ' scale(' + factor + ',' + factor + ')');
    }
    $chart.trigger('scalechange.orgchart', [target]);
  }
  function zoomWheelHandler(event) {
    var oc = event.data.oc;
    event.preventDefault();
    oc.setChartScale(oc.$chart, event.originalEvent.deltaY > 0 ? 0.8 : 1.2, event);
  }
  $.fn.orgchart = function (opts) {
    var chart = build.call(this, opts);
    if (!changed) {
      changed = true;
      var proto = Object.getPrototypeOf(chart), pluginWheel = proto.zoomWheelHandler,
          pluginDragStart = proto.dragstartHandler;
      proto.isInAction = function ($node) {
        var classes = $node.children('.edge').first().attr('class');
        return !!classes && classes.indexOf('oci-') > -1;
      };
      proto.setChartScale = setChartScale;
      proto.zoomWheelHandler = zoomWheelHandler;
      proto.dragstartHandler = function (event) {
        console.log('dragstartHandler');
        return pluginDragStart.call(this, event);
      };
      if (chart.options.zoom) {
        chart.$chartContainer.off('wheel', pluginWheel).on('wheel', {'oc': chart}, zoomWheelHandler);
      }
    }
    return chart;
  };
})(jQuery);
