// KestovaOrgChart: the chart's page
//
//   1. Head and body
//   2. The chart's script and style elements
//   3. The start-up script

#include "webcontrols/orgchart/KestovaOrgChart.h"

#include "webcontrols/assets/Assets.h"
#include "webcontrols/base/PageSanitizer.h"

namespace {

QString pageAsset(const char* alias) { return kestova::assets::Text(QString::fromLatin1(alias)); }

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
const char* const kPluginChanges = R"JS(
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
)JS";

// The chart element scales about its top-left corner, which the view's
// centring and the zoom about the pointer count on (the packaged sheet leaves
// the origin at the centre), and is never smaller than 200 x 200.
const char* const kChartElement = ".orgchart {min-width: 200px; min-height: 200px; transform-origin: 0 0;}";

// Lines, title boxes and content borders follow the theme's colours.
const char* const kChartColours =
    ".orgchart .node .title {background-color: var(--dark);}"
    ".orgchart .node .content {border-color: var(--dark);}"
    ".orgchart .node .title .symbol::before, .orgchart .node .title .symbol::after {border-color: var(--dark);}"
    ".orgchart .node:hover, .orgchart .node.focused:hover {background-color: var(--secondary);}"
    ".orgchart .node.focused {background-color: var(--primary);}"
    ".orgchart .hierarchy::before, .orgchart .node:not(:only-child)::after, "
    ".orgchart > .nodes > .hierarchy > .node:not(:only-child)::after, "
    ".orgchart .hierarchy > .node:not(:only-child)::after, .orgchart .nodes.vertical .hierarchy::before, "
    ".orgchart .nodes.vertical .hierarchy::after, .orgchart .nodes.vertical::before {border-color: var(--dark);}"
    ".orgchart .hierarchy > .node:not(:only-child)::after, .orgchart .node:not(:only-child)::after, "
    ".orgchart .hierarchy:not(.hidden):only-child::before {background-color: var(--dark);}";

}  // namespace

// ---------------------------------------------------------------------------
// 1. Head and body
// ---------------------------------------------------------------------------

QString KestovaOrgChart::onSetupHeader() {
  rootUUID = GenerateUUID();
  QStringList pieces;
  pieces << QStringLiteral("<style id='theme'>") + themeSheet(mDarkMode) + QStringLiteral("</style>");
  pieces << chartScript();
  pieces << chartStyle();
  pieces << QStringLiteral("<style id='customCSS'></style>");
  return pieces.join(QLatin1Char(' '));
}

QString KestovaOrgChart::onSetupHTML() {
  const QString name = Name();
  return QStringLiteral("<style>#") + name +
         QStringLiteral(" .orgchart {background: transparent !important}</style><div id='") + name +
         QStringLiteral("_inner' class='card' style='left:0;top:0;text-align:center;width:100%;height:100%'></div>");
}

// ---------------------------------------------------------------------------
// 2. The chart's script and style elements
// ---------------------------------------------------------------------------

QString KestovaOrgChart::themeSheet(bool dark) {
  return dark ? pageAsset("bootstrap-dark/bootstrap-dark.min.css") : pageAsset("bootstrap-4.6.0/bootstrap.min.css");
}

QString KestovaOrgChart::chartScript() {
  return QStringLiteral("<script>\n") + pageAsset("orgchart/jquery.orgchart.js") + QString::fromLatin1(kPluginChanges) +
         kestova::web::PageSanitizer::Script() + QStringLiteral("\n</script>");
}

QString KestovaOrgChart::chartStyle() {
  return QStringLiteral("<style>\n") + pageAsset("orgchart/jquery.orgchart.css") + QString::fromLatin1(kChartElement) +
         QString::fromLatin1(kChartColours) +
         QStringLiteral("\n</style>");
}

// ---------------------------------------------------------------------------
// 3. The start-up script
// ---------------------------------------------------------------------------

QString KestovaOrgChart::onSetupJavascriptFramework() {
  const QString name = Name();
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("pan"), true);
  options->Value(QStringLiteral("zoom"), true);
  options->Value(QStringLiteral("direction"), directionToString());
  options->Value(QStringLiteral("verticalLevel"), QString::number(mVerticalLevel));
  options->Value(QStringLiteral("nodeContent"), QStringLiteral("title"));
  options->Value(QStringLiteral("parentNodeSymbol"), QString());
  options->Value(QStringLiteral("zoominLimit"), 10);
  options->Value(QStringLiteral("zoomoutLimit"), 0);
  options->Value(QStringLiteral("zoombyMousePosition"), true);
  options->Value(QStringLiteral("data"), fw::Variant(itemsToJSON()));

  const QString inner = QStringLiteral("$('#") + name + QStringLiteral("_inner')");
  QStringList lines;
  // A chart drawn before (the tree was loaded again) leaves its handlers:
  // the plug-in's wheel and our hooks on the inner element, its pan and
  // touch handlers on the document.
  lines
      << QStringLiteral("var element = ") + inner + QStringLiteral(", previous = element.data('orgChart');")
      << QStringLiteral("if (previous) {") << QStringLiteral("  element.off().removeData('orgChart');")
      << QStringLiteral("  $(document).off('mouseup touchend', previous.panEndHandler)")
      << QStringLiteral("    .off('touchmove', previous.zoomingHandler).off('touchend', previous.zoomEndHandler);")
      << QStringLiteral("}") << QStringLiteral("element.empty();")
      << QStringLiteral("var options = ") + options->ToString() + QStringLiteral(";")
      // Texts from the program are mark-up, sanitised of script. The
      // plug-in would join them into mark-up of its own and parse that, so
      // it gets the boxes as nodes.
      << QStringLiteral("options.nodeTemplate = function(data) {")
      << QStringLiteral("  var boxes = document.createDocumentFragment();")
      << QStringLiteral("  [['title', String(data.name)], ['content', String(data.title || '')]].forEach(function(box) {")
      << QStringLiteral("    var div = document.createElement('div');")
      << QStringLiteral("    div.className = box[0];")
      << QStringLiteral("    div.appendChild(kestovaSanitizeNodes(box[1]));")
      << QStringLiteral("    boxes.appendChild(div);")
      << QStringLiteral("  });")
      << QStringLiteral("  return boxes;")
      << QStringLiteral("};")
      << QStringLiteral("options.createNode = function($node, data) {")
      << QStringLiteral("  var $title = $node.find('.title'), $content = $node.find('.content');")
      << QStringLiteral("  if (data.titleClass) $title.addClass(data.titleClass);")
      << QStringLiteral("  if (data.contentClass) $content.addClass(data.contentClass);")
      << QStringLiteral("  $content.css({'border-bottom-left-radius': '0px', 'border-bottom-right-radius': '0px'});")
      << QStringLiteral(
             "  var $bar = $('<div>', {'class': 'btn-group btn-group-sm', 'role': 'group', "
             "'aria-label': 'Item Actions'}).css('width', '100%').appendTo($node);")
      << QStringLiteral("  if (!data.hasAddButton && !data.hasRemoveButton) $bar.css('display', 'none');")
      << QStringLiteral("  var $add = $('<button>', {'type': 'button', 'class': 'btn btn-success button-add'})")
      << QStringLiteral("    .text('+').css({'border-top-left-radius': '0px', 'border-top-right-radius': '0px'})")
      << QStringLiteral("    .appendTo($bar);") << QStringLiteral("  if (!data.hasAddButton) $add.hide();")
      << QStringLiteral("  $add.on('click touchend', function() {") << QStringLiteral("    function generateUUID() {")
      << QStringLiteral("      return 'xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx'.replace(/[xy]/g, function(c) {")
      << QStringLiteral("        var r = Math.random() * 16 | 0;")
      << QStringLiteral("        return (c === 'x' ? r : (r & 3 | 8)).toString(16);") << QStringLiteral("      });")
      << QStringLiteral("    }") << QStringLiteral("    var id = generateUUID(),")
      << QStringLiteral("        node = {'id': id, 'name': 'New Item', 'title': 'New Item', 'titleEditable': true,")
      << QStringLiteral(
             "                'contentEditable': true, 'titleClass': 'bg-dark', 'contentClass': "
             "'border-dark'},")
      << QStringLiteral("        chart = ") + inner + QStringLiteral(".data('orgChart'),")
      << QStringLiteral("        $pressed = $(this).closest('.node'),")
      << QStringLiteral("        $children = $pressed.siblings('.nodes');")
      << QStringLiteral("    if (!$children.length) {") << QStringLiteral("      node.relationship = '100';")
      << QStringLiteral("      chart.addChildren($pressed, [node]);") << QStringLiteral("    } else {")
      << QStringLiteral("      node.relationship = '110';")
      << QStringLiteral("      chart.addSiblings($children.find('.node:first'), [node]);") << QStringLiteral("    }")
      << QStringLiteral("    triggerServerEvent('add', [id, $pressed.attr('id')]);") << QStringLiteral("  });")
      << QStringLiteral("  if (!data.isRoot) {")
      << QStringLiteral("    var $remove = $('<button>', {'type': 'button', 'class': 'btn btn-danger button-remove'})")
      << QStringLiteral(
             "      .html('&times;').css({'border-top-left-radius': '0px', 'border-top-right-radius': "
             "'0px'})")
      << QStringLiteral("      .appendTo($bar);") << QStringLiteral("    if (!data.hasRemoveButton) $remove.hide();")
      << QStringLiteral("    $remove.on('click touchend', function() {")
      << QStringLiteral("      var chart = ") + inner +
             QStringLiteral(".data('orgChart'), $pressed = $(this).closest('.node');")
      << QStringLiteral("      triggerServerEvent('remove', [$pressed.attr('id')]);")
      << QStringLiteral("      chart.removeNodes($pressed);")
      << QStringLiteral("      chart.$chartContainer.css('transform', '');") << QStringLiteral("    });")
      << QStringLiteral("  }")
      // Editing reads the plug-in's own copy of the node data, which the
      // program's updates change. Leaving without Enter brings back what
      // was shown when editing began (mark-up included, as nodes).
      << QStringLiteral("  function editing($box, flag, field, message) {") << QStringLiteral("    var shown = null;")
      << QStringLiteral("    function end() {")
      << QStringLiteral("      $box.attr('contenteditable', 'false').removeClass('form-control')")
      << QStringLiteral("        .css('-webkit-user-select', 'none');") << QStringLiteral("      shown = null;")
      << QStringLiteral("    }") << QStringLiteral("    $box.on('click touchend', function() {")
      << QStringLiteral("      if (!$node.data('nodeData')[flag] || shown !== null) return;")
      << QStringLiteral("      shown = $box.html();")
      << QStringLiteral("      $box.attr('contenteditable', 'true').addClass('form-control')")
      << QStringLiteral("        .css('-webkit-user-select', 'text').focus();")
      << QStringLiteral("      document.execCommand('selectAll', false, null);") << QStringLiteral("    });")
      << QStringLiteral("    $box.on('keypress', function(event) {")
      << QStringLiteral("      if (event.which !== 13 || shown === null) return;")
      << QStringLiteral("      var nodeData = $node.data('nodeData');")
      << QStringLiteral("      nodeData[field] = $box.text();")
      << QStringLiteral("      data[field] = nodeData[field];") << QStringLiteral("      end();")
      << QStringLiteral("      triggerServerEvent(message, [nodeData.id, nodeData[field]]);")
      << QStringLiteral("    });") << QStringLiteral("    $box.on('focusin', function() {")
      << QStringLiteral("      if (shown !== null) document.execCommand('selectAll', false, null);")
      << QStringLiteral("    });") << QStringLiteral("    $box.on('focusout', function() {")
      << QStringLiteral("      if (shown === null) return;")
      << QStringLiteral("      $box.html(kestovaSanitizeNodes(shown));")
      << QStringLiteral("      end();") << QStringLiteral("    });") << QStringLiteral("  }")
      << QStringLiteral("  editing($title, 'titleEditable', 'name', 'titleChange');")
      << QStringLiteral("  editing($content, 'contentEditable', 'title', 'contentChange');") << QStringLiteral("};")
      << QStringLiteral("var chart = element.orgchart(options);") << QStringLiteral("element.data('orgChart', chart);")
      << QStringLiteral("chart.$chartContainer.on('click touchend', '.node', function() {")
      << QStringLiteral("  triggerServerEvent('select', [$(this).attr('id')]);") << QStringLiteral("});")
      << QStringLiteral("chart.$chartContainer.on('click touchend', '.orgchart', function(event) {")
      << QStringLiteral("  if (!$(event.target).closest('.node').length) triggerServerEvent('select', [undefined]);")
      << QStringLiteral("});") << QStringLiteral("chart.$chart.on('nodedrop.orgchart', function(event, extra) {")
      << QStringLiteral("  triggerServerEvent('dragDrop', [extra.draggedNode.attr('id'), extra.dropZone.attr('id')]);")
      << QStringLiteral("});") << QStringLiteral("chart.$chart.on('init.orgchart', function() {")
      << QStringLiteral("  var $root = $('#") + rootUUID + QStringLiteral("'), $chart = $('#") + name +
             QStringLiteral(" .orgchart');")
      << QStringLiteral(
             "  var newX = parseInt(($chart.outerWidth(true) / 2) - ($root.offset().left - "
             "$chart.offset().left) - ($root.outerWidth(true) / 2));")
      << QStringLiteral(
             "  var newY = parseInt(($chart.outerHeight(true) / 2) - ($root.offset().top - "
             "$chart.offset().top) - ($root.outerHeight(true) / 2));")
      << QStringLiteral("  $chart.css('transform', 'matrix(1, 0, 0, 1, ' + newX + ', ' + newY + ')');")
      << QStringLiteral("});") << QStringLiteral("chart.$chart.on('scalechange.orgchart', function(event, scale) {")
      << QStringLiteral("  triggerServerEvent('scaleChange', [scale]);") << QStringLiteral("});");
  return lines.join(QString());
}
