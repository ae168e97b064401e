// Our changes to the pinned plug-in, which keeps its class private: a chart
// of no node, never shown and without pan or zoom, leads to the prototype
// before the first real chart draws anything, so every chart binds our
// handlers and draws its nodes with our createNode.
//
// Node ids: the plug-in joins a node's id and its parent's into mark-up it
// parses, so an id holding a quote would end the attribute and add its own.
// It gets both as attribute text for that; the element's id, the node data
// and the children's parent ids keep the ids themselves.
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
  function attributeText(text) {
    return String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/'/g, '&#39;')
      .replace(/</g, '&lt;').replace(/>/g, '&gt;');
  }
  function change(proto) {
    var pluginDragStart = proto.dragstartHandler, pluginCreateNode = proto.createNode;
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
    proto.createNode = function (data) {
      var key = this.options.nodeId, id = data[key], parentId = data.parentId, $node;
      if (id) data[key] = attributeText(id);
      if (parentId) data.parentId = attributeText(parentId);
      try {
        $node = pluginCreateNode.call(this, data);
      } finally {
        if (id) data[key] = id;
        if (parentId) data.parentId = parentId;
      }
      var nodeData = $node.data('nodeData');
      if (id) nodeData[key] = id;
      if (parentId) nodeData.parentId = parentId;
      if (data.children && id) {
        $.each(data.children, function (index, child) { child.parentId = id; });
      }
      return $node;
    };
  }
  $.fn.orgchart = function (opts) {
    if (!changed) {
      changed = true;
      change(Object.getPrototypeOf(build.call($('<div>'), {'data': {}, 'pan': false, 'zoom': false})));
    }
    return build.call(this, opts);
  };
})(jQuery);
