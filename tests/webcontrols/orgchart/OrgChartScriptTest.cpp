// The chart's page script on the real page: the pinned plug-in with our
// changes (in-action test, scaling, drag-start line), driven on charts of its
// own next to the control's: building, wheel zoom, panning, dragging,
// collapsing and expanding.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/orgchart/OrgChartTestChart.h"

#include <gtest/gtest.h>

namespace {

using fw::Variant;
using kestova::test::WebPageTest;

// Charts with the options the control gives that matter here; a root r with
// children c1 (child g) and c2.
const char* const kHelpers = R"JS(
window.testChart = function (data, extra) {
  var $box = $('<div>').appendTo(document.body);
  return $box.orgchart($.extend({'data': data, 'nodeContent': 'title', 'verticalLevel': '2'}, extra || {}));
};
window.family = function () {
  return {'id': 'r', 'name': 'R', 'children': [
    {'id': 'c1', 'name': 'C1', 'children': [{'id': 'g', 'name': 'G'}]},
    {'id': 'c2', 'name': 'C2'}]};
};
window.order = function ($list) {
  return $list.children('.hierarchy').map(function () { return $(this).children('.node').attr('id'); }).get().join(',');
};
true;
)JS";

class OrgChartScript : public WebPageTest {
 protected:
  void open() {
    chart = Add<TestChart>();
    chart->setObjectName(QStringLiteral("Chart1"));
    WaitReady();
    Eval(QString::fromLatin1(kHelpers));
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  TestChart* chart = nullptr;
};

TEST_F(OrgChartScript, BuildsRelationshipsWithoutEdgeHandles) {
  open();
  Eval(QStringLiteral("window.oc = testChart(family());"));
  EXPECT_EQ(text(QStringLiteral("['r','c1','c2','g'].map(function (id) {"
                                " var d = $('#' + id).data('nodeData'); return d.relationship + ':' + d.level; })"
                                ".join(' ');")),
            QStringLiteral("001:1 111:2 110:2 100:3"));
  // Below the root no node drawn from the data has edge handles (the
  // plug-in gives the root of a family its bottom edge).
  EXPECT_EQ(Eval(QStringLiteral("oc.$chart.find('.node').not('#r').children('.edge').length;")), Variant(0));
  EXPECT_EQ(Eval(QStringLiteral("$('#r').children('.edge').length;")), Variant(1));
  EXPECT_EQ(text(QStringLiteral("$('#g').data('nodeData').parentId;")), QStringLiteral("c1"));

  // addChildren on a leaf: a symbol and a bottom edge.
  Eval(QStringLiteral("oc.addChildren($('#c2'), [{'id': 'n1', 'name': 'N1', 'relationship': '100'}]);"));
  EXPECT_EQ(Eval(QStringLiteral("$('#c2').children('.bottomEdge').length;")), Variant(1));
  EXPECT_EQ(Eval(QStringLiteral("$('#c2 .title .symbol').length;")), Variant(1));
  EXPECT_EQ(text(QStringLiteral("order($('#c2').siblings('.nodes'));")), QStringLiteral("n1"));

  // The control's options: "2" as text makes no vertical list; a number does.
  EXPECT_EQ(Eval(QStringLiteral("testChart(family(), {'verticalLevel': '2'}).$chart.find('.vertical').length;")),
            Variant(0));
  EXPECT_EQ(Eval(QStringLiteral("testChart(family(), {'verticalLevel': 2}).$chart.find('.nodes.vertical').length;")),
            Variant(1));
}

TEST_F(OrgChartScript, AddsSiblingsBesideNodesWithoutEdgeHandles) {
  open();
  // The plug-in's own in-action test failed on nodes drawn from the data.
  Eval(QStringLiteral("window.oc = testChart({'id': 'r', 'name': 'R', 'children': [{'id': 'only', 'name': 'O'}]});"));
  Eval(QStringLiteral("oc.addSiblings($('#only'), [{'id': 's1', 'name': 'S1', 'relationship': '110'}]);"));
  EXPECT_EQ(text(QStringLiteral("order($('#r').siblings('.nodes'));")), QStringLiteral("s1,only"));
  Eval(QStringLiteral("oc.addSiblings($('#s1'), [{'id': 's2', 'name': 'S2', 'relationship': '110'}]);"));
  EXPECT_EQ(text(QStringLiteral("order($('#r').siblings('.nodes'));")), QStringLiteral("s1,only,s2"));
  // A node under the pointer (arrow classes on its edges) is in action.
  EXPECT_EQ(Eval(QStringLiteral("oc.isInAction($('#only'));")), Variant(false));
  EXPECT_EQ(Eval(QStringLiteral("oc.addChildren($('#only'), [{'id': 'k', 'name': 'K', 'relationship': '100'}]);"
                                "$('#only .bottomEdge').addClass('oci-chevron-down'); oc.isInAction($('#only'));")),
            Variant(true));
  // Through the control's own page too: its add button beside a drawn child.
  chart->AddItem(newItem(QStringLiteral("A")));
  const auto item = chart->Item(0);
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .node').length;")), Variant(2));
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner').data('orgChart').addSiblings($('#%1'), "
                                "[{'id': 'x', 'name': 'X', 'relationship': '110'}]); $('#x').length;")
                     .arg(item->ID)),
            Variant(1));
}

TEST_F(OrgChartScript, RemovesNodesAndTheirHandles) {
  open();
  Eval(
      QStringLiteral("window.oc = testChart({'id': 'r', 'name': 'R'});"
                     "oc.addChildren($('#r'), [{'id': 'a', 'name': 'A', 'relationship': '110'},"
                     " {'id': 'b', 'name': 'B', 'relationship': '110'}]);"
                     "$('#a, #b').each(function () {"
                     " $(this).append('<i class=\"edge horizontalEdge rightEdge oci\"></i>"
                     "<i class=\"edge horizontalEdge leftEdge oci\"></i>'); });"));
  Eval(QStringLiteral("oc.removeNodes($('#a'));"));
  EXPECT_EQ(Eval(QStringLiteral("$('#a').length;")), Variant(0));
  EXPECT_EQ(Eval(QStringLiteral("$('#b').children('.horizontalEdge').length;")), Variant(0));
  Eval(QStringLiteral("oc.removeNodes($('#b'));"));
  EXPECT_EQ(Eval(QStringLiteral("$('#r').siblings('.nodes').length + $('#r').children('.bottomEdge').length;")),
            Variant(0));
  EXPECT_EQ(Eval(QStringLiteral("$('#r .title .symbol').length;")), Variant(1));
  // The focus mark goes with a click on the background.
  Eval(QStringLiteral("$('#r').trigger('click');"));
  EXPECT_EQ(Eval(QStringLiteral("$('#r').hasClass('focused');")), Variant(true));
  Eval(QStringLiteral("oc.$chart.trigger('click');"));
  EXPECT_EQ(Eval(QStringLiteral("oc.$chart.find('.focused').length;")), Variant(0));
}

TEST_F(OrgChartScript, SignalsInitOnceAfterTheStartingScript) {
  open();
  Eval(
      QStringLiteral("window.inits = []; var started = testChart(family());"
                     "started.$chart.on('init.orgchart', function () { inits.push('init'); });"
                     "inits.push('returned'); true;"));
  EXPECT_TRUE(
      WaitUntil([&] { return text(QStringLiteral("inits.join(',');")) == QLatin1String("returned,init"); }));
  WaitUntil([] { return false; }, 200);
  EXPECT_EQ(text(QStringLiteral("inits.join(',');")), QStringLiteral("returned,init"));
  // The control's chart centred its root at init.
  EXPECT_TRUE(
      text(QStringLiteral("$('#Chart1 .orgchart').css('transform');")).startsWith(QLatin1String("matrix(1, 0, 0, 1,")));
}

// A chart at the page origin with the control's moving options; its scale
// reports and the transforms it is given are noted.
const char* const kMovingChart = R"JS(
window.movingChart = function (extra) {
  var $box = $('<div>').css({'position': 'absolute', 'left': 0, 'top': 0, 'width': '600px', 'height': '400px'})
    .appendTo(document.body);
  var oc = $box.orgchart($.extend({'data': family(), 'nodeContent': 'title', 'pan': true, 'zoom': true,
    'zoominLimit': 10, 'zoomoutLimit': 0, 'zoombyMousePosition': true}, extra || {}));
  window.scales = [];
  oc.$chart.on('scalechange.orgchart', function (event, scale) { scales.push(scale); });
  return oc;
};
window.wheel = function (target, deltaY, x, y) {
  target.dispatchEvent(new WheelEvent('wheel', {'deltaY': deltaY, 'clientX': x || 0, 'clientY': y || 0,
    'bubbles': true, 'cancelable': true}));
};
window.scaleOf = function ($chart) { return window.parseFloat($chart.css('transform').split(',')[3]); };
window.settings = function (run) {
  var css = $.fn.css, set = [];
  $.fn.css = function (key, value) {
    if (key === 'transform' && value !== undefined) set.push(value);
    return css.apply(this, arguments);
  };
  try { run(); } finally { $.fn.css = css; }
  return set;
};
true;
)JS";

TEST_F(OrgChartScript, WheelZoomsAboutThePointerWithinTheLimits) {
  open();
  Eval(QString::fromLatin1(kMovingChart));
  Eval(
      QStringLiteral("window.oc = movingChart(); window.box = oc.$chartContainer[0];"
                     "oc.$chart.css('transform', 'matrix(1, 0, 0, 1, 0, 0)'); true;"));
  // Down: 0.8; the page does not scroll.
  EXPECT_EQ(Eval(QStringLiteral("var e = new WheelEvent('wheel', {'deltaY': 100, 'bubbles': true, 'cancelable': true});"
                                "box.dispatchEvent(e); e.defaultPrevented;")),
            Variant(true));
  EXPECT_NEAR(Eval(QStringLiteral("scaleOf(oc.$chart);")).DoubleValue(), 0.8, 1e-9);
  // Up twelve times from 1: 1.2^12; the thirteenth is refused but reported.
  Eval(
      QStringLiteral("oc.$chart.css('transform', 'matrix(1, 0, 0, 1, 0, 0)'); scales = [];"
                     "for (var i = 0; i < 12; ++i) wheel(box, -100); true;"));
  EXPECT_NEAR(Eval(QStringLiteral("scaleOf(oc.$chart);")).DoubleValue(), 8.916100448256, 1e-4);
  const QString before = text(QStringLiteral("oc.$chart.css('transform');"));
  Eval(QStringLiteral("wheel(box, 0); true;"));  // no delta: up
  EXPECT_EQ(text(QStringLiteral("oc.$chart.css('transform');")), before);
  EXPECT_EQ(Eval(QStringLiteral("scales.length;")), Variant(13));
  EXPECT_NEAR(Eval(QStringLiteral("scales[12];")).DoubleValue(), 10.6993205379072, 1e-4);

  // About the pointer: the chart point under it stays there.
  EXPECT_EQ(text(QStringLiteral("oc.$chart.css('transform', 'matrix(1, 0, 0, 1, 0, 0)');"
                                "settings(function () { wheel(box, -100, 100, 50); }).join('|');")),
            QStringLiteral("matrix(1, 0, 0, 1,-20,-10) scale(1.2,1.2)"));
  EXPECT_EQ(text(QStringLiteral("oc.$chart.css('transform');")), QStringLiteral("matrix(1.2, 0, 0, 1.2, -20, -10)"));
  Eval(QStringLiteral("wheel(box, 100, 100, 50); true;"));
  const QStringList back = text(QStringLiteral("oc.$chart.css('transform');")).split(QLatin1Char(','));
  ASSERT_EQ(back.size(), 6);
  EXPECT_NEAR(back[3].toDouble(), 0.96, 1e-9);
  EXPECT_NEAR(back[4].toDouble(), 100 - 120 * 0.8, 1e-9);
  // Without an event (the control's zoom buttons): about the chart's origin.
  EXPECT_EQ(text(QStringLiteral("oc.$chart.css('transform', 'matrix(2, 0, 0, 2, 30, 40)');"
                                "settings(function () { oc.setChartScale(oc.$chart, 0.8); }).join('|');")),
            QStringLiteral("matrix(2, 0, 0, 2, 30, 40) scale(0.8,0.8)"));
  // Without a transform: as the identity.
  EXPECT_EQ(text(QStringLiteral("oc.$chart.css('transform', 'none');"
                                "settings(function () { oc.setChartScale(oc.$chart, 1.2); }).join('|');")),
            QStringLiteral("matrix(1, 0, 0, 1, 0, 0) scale(1.2,1.2)"));

  // The control's own chart, made before our handler existed: about the
  // pointer too, one step and one report per turn.
  const QStringList own = text(QStringLiteral("var $own = $('#Chart1 .orgchart'), at = $own.parent().offset();"
                                              "$own.css('transform', 'matrix(1, 0, 0, 1, 0, 0)');"
                                              "wheel(document.getElementById('Chart1_inner'), -100, 100, 50);"
                                              "$own.css('transform').split(', ').concat([at.left, at.top]).join(';');"))
                              .split(QLatin1Char(';'));
  ASSERT_EQ(own.size(), 8) << own.join(QLatin1Char(';')).toStdString();
  EXPECT_NEAR(own[3].toDouble(), 1.2, 1e-9);
  EXPECT_NEAR(own[4].toDouble(), -0.2 * (100 - own[6].toDouble()), 1e-3);
  EXPECT_NEAR(QString(own[5]).remove(QLatin1Char(')')).toDouble(), -0.2 * (50 - own[7].toDouble()), 1e-3);
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_EQ(chart->messages, QStringList({"scaleChange [1.2]", "flush []"}));
}

TEST_F(OrgChartScript, PansFromTheBackgroundUntilAMouseUp) {
  open();
  Eval(QString::fromLatin1(kMovingChart));
  Eval(QStringLiteral(
      "window.oc = movingChart(); oc.$chart.css('transform', 'matrix(1.5, 0, 0, 1.5, 5.7, 3.2)'); true;"));
  const QString transform = QStringLiteral("oc.$chart.css('transform');");
  const auto mouse = [&](const QString& selector, const char* type, int x, int y) {
    Dispatch(selector, QString::fromLatin1(type), QStringLiteral("{\"clientX\": %1, \"clientY\": %2}").arg(x).arg(y));
  };
  // On a node: no pan.
  mouse(QStringLiteral("#c2"), "mousedown", 10, 10);
  mouse(QStringLiteral("#c2"), "mousemove", 40, -10);
  EXPECT_EQ(text(transform), QStringLiteral("matrix(1.5, 0, 0, 1.5, 5.7, 3.2)"));
  EXPECT_EQ(Eval(QStringLiteral("oc.$chart.data('panning');")), Variant(false));
  // On the background: the whole-number translation plus the move.
  mouse(QStringLiteral(".orgchart:not(#Chart1 *)"), "mousedown", 10, 10);
  EXPECT_EQ(text(QStringLiteral("oc.$chart.css('cursor');")), QStringLiteral("move"));
  mouse(QStringLiteral(".orgchart:not(#Chart1 *)"), "mousemove", 40, -10);
  EXPECT_EQ(text(transform), QStringLiteral("matrix(1.5, 0, 0, 1.5, 35, -17)"));
  // Over a node inside the chart it follows too; a mouse up anywhere ends it.
  mouse(QStringLiteral("#g"), "mousemove", 50, 0);
  EXPECT_EQ(text(transform), QStringLiteral("matrix(1.5, 0, 0, 1.5, 45, -7)"));
  mouse(QStringLiteral("#Chart1"), "mouseup", 0, 0);
  EXPECT_EQ(Eval(QStringLiteral("oc.$chart.data('panning');")), Variant(false));
  EXPECT_EQ(text(QStringLiteral("oc.$chart.css('cursor');")), QStringLiteral("default"));
  mouse(QStringLiteral(".orgchart:not(#Chart1 *)"), "mousemove", 90, 90);
  EXPECT_EQ(text(transform), QStringLiteral("matrix(1.5, 0, 0, 1.5, 45, -7)"));
}

// Drag events on the test's own chart with dragging on (the control's page
// keeps it off).
const char* const kDragging = R"JS(
window.drag = function (id, type) {
  var e = new DragEvent(type, {'bubbles': true, 'cancelable': true, 'dataTransfer': new DataTransfer()});
  document.getElementById(id).dispatchEvent(e);
  return e.defaultPrevented;
};
window.move = function (from, onto) { drag(from, 'dragstart'); drag(onto, 'dragover'); drag(onto, 'drop'); drag(from, 'dragend'); };
window.children = function (id) { return order($('#' + id).siblings('.nodes')); };
window.handles = function (id) {
  var $n = $('#' + id);
  return $n.children('.bottomEdge').length + ':' + $n.find('.title .symbol').length + ':' + $n.siblings('.nodes').length;
};
window.drops = [];
true;
)JS";

TEST_F(OrgChartScript, DragsNodesOntoAllowedNodes) {
  open();
  Eval(QString::fromLatin1(kDragging));
  Eval(
      QStringLiteral("window.oc = testChart(family(), {'draggable': true, 'parentNodeSymbol': 'oci-leader'});"
                     "oc.$chart.css('transform', 'matrix(1, 0, 0, 1, 0, 0)');"
                     "oc.$chart.on('nodedrop.orgchart', function (event, extra) {"
                     " drops.push(extra.draggedNode.attr('id') + '>' + extra.dragZone.attr('id') + '>'"
                     " + extra.dropZone.attr('id')); }); true;"));
  TakeMessages();
  // Allowed: every node but the dragged one's own subtree.
  Eval(QStringLiteral("drag('c1', 'dragstart'); true;"));
  EXPECT_EQ(
      text(QStringLiteral("oc.$chart.find('.allowedDrop').map(function () { return this.id; }).get().join(',');")),
      QStringLiteral("r,c2"));
  EXPECT_EQ(Eval(QStringLiteral("oc.$chart.children('svg.ghost-node').length;")), Variant(1));
  bool logged = false;
  for (const auto& m : TakeMessages()) logged |= m.text.contains(QLatin1String("dragstartHandler"));
  EXPECT_TRUE(logged);
  EXPECT_EQ(Eval(QStringLiteral("drag('g', 'dragover');")), Variant(false));
  EXPECT_EQ(Eval(QStringLiteral("drag('c2', 'dragover');")), Variant(true));
  // Onto its own descendant: refused, no drop event.
  Eval(QStringLiteral("drag('g', 'drop'); drag('c1', 'dragend'); true;"));
  EXPECT_EQ(Eval(QStringLiteral("oc.$chart.find('.allowedDrop').length;")), Variant(0));
  EXPECT_EQ(text(QStringLiteral("drops.length + '|' + children('r') + '|' + children('c1');")),
            QStringLiteral("0|c1,c2|g"));

  // Onto a leaf: it gains a bottom edge, a symbol and a list with the node.
  EXPECT_EQ(text(QStringLiteral("handles('c2');")), QStringLiteral("0:0:0"));
  Eval(QStringLiteral("move('c1', 'c2'); true;"));
  EXPECT_EQ(text(QStringLiteral("drops.join(',');")), QStringLiteral("c1>r>c2"));
  EXPECT_EQ(text(QStringLiteral("handles('c2') + '|' + children('c2') + '|' + children('r');")),
            QStringLiteral("1:1:1|c1|c2"));
  // The node data stays that of its first place.
  EXPECT_EQ(
      text(QStringLiteral("var d = $('#c1').data('nodeData');"
                          "d.parentId + ',' + d.level + ',' + d.relationship + ',' + $('#c1').attr('data-parent');")),
      QStringLiteral("r,2,111,r"));
  // Moving the last child away takes the parent's edge, symbol and list.
  Eval(QStringLiteral("move('c1', 'r'); true;"));
  EXPECT_EQ(text(QStringLiteral("handles('c2') + '|' + children('r');")), QStringLiteral("0:0:0|c2,c1"));
  // A handler that prevents the drop keeps the tree.
  Eval(
      QStringLiteral("oc.$chart.one('nodedrop.orgchart', function (event) { event.preventDefault(); });"
                     "move('c2', 'g'); true;"));
  EXPECT_EQ(text(QStringLiteral("children('r') + '|' + handles('g') + '|' + drops.length;")),
            QStringLiteral("c2,c1|0:0:0|3"));
  TakeMessages();
}

// Collapsing and expanding on the test's own chart: A, a leaf below the root,
// gets two children through addChildren.
TEST_F(OrgChartScript, EdgesAndTogglesCollapseAndExpand) {
  open();
  Eval(
      QStringLiteral("window.oc = testChart({'id': 'r', 'name': 'R', 'children': [{'id': 'a', 'name': 'A'}]});"
                     "oc.addChildren($('#a'), [{'id': 'n1', 'name': 'N1', 'relationship': '110'},"
                     " {'id': 'n2', 'name': 'N2', 'relationship': '110'}]);"
                     "window.containerClicks = 0; oc.$chartContainer.on('click', function () { ++containerClicks; });"
                     "window.arrows = function (id) { return ($('#' + id).children('.bottomEdge').attr('class') || '')"
                     " .split(' ').filter(function (c) { return c.indexOf('oci-') === 0; }).join(' '); };"
                     "window.state = function () { return $('#n1').attr('class') + '|' + $('#n2').attr('class') + '|'"
                     " + $('#a').siblings('.nodes').attr('class'); };"
                     "true;"));
  const QString a = QStringLiteral("#a");
  // Hover: the children are visible, so the arrow points up.
  Dispatch(a, QStringLiteral("mouseover"));
  EXPECT_EQ(text(QStringLiteral("arrows('a');")), QStringLiteral("oci-chevron-up"));

  // Hide: the children slide up; a click meanwhile does nothing.
  Dispatch(QStringLiteral("#a > .bottomEdge"), QStringLiteral("click"));
  EXPECT_EQ(text(QStringLiteral("state();")), QStringLiteral("node sliding slide-up|node sliding slide-up|nodes"));
  Dispatch(QStringLiteral("#a > .bottomEdge"), QStringLiteral("click"));
  EXPECT_EQ(text(QStringLiteral("state();")), QStringLiteral("node sliding slide-up|node sliding slide-up|nodes"));
  EXPECT_TRUE(WaitUntil(
      [&] { return text(QStringLiteral("state();")) == QLatin1String("node slide-up|node slide-up|nodes hidden"); }))
      << text(QStringLiteral("state();")).toStdString();
  EXPECT_EQ(text(QStringLiteral("arrows('a');")), QStringLiteral("oci-chevron-down"));
  // The edge click neither focused the node nor reached the container.
  EXPECT_EQ(text(QStringLiteral("$('#a').hasClass('focused') + '|' + containerClicks;")), QStringLiteral("false|0"));
  Dispatch(a, QStringLiteral("mouseout"));
  EXPECT_EQ(text(QStringLiteral("$('#a').children('.edge').attr('class');")),
            QStringLiteral("edge verticalEdge bottomEdge oci"));
  Dispatch(a, QStringLiteral("mouseover"));
  EXPECT_EQ(text(QStringLiteral("arrows('a');")), QStringLiteral("oci-chevron-down"));

  // Show again.
  Dispatch(QStringLiteral("#a > .bottomEdge"), QStringLiteral("click"));
  EXPECT_TRUE(WaitUntil([&] { return text(QStringLiteral("state();")) == QLatin1String("node|node|nodes"); }))
      << text(QStringLiteral("state();")).toStdString();
  EXPECT_EQ(text(QStringLiteral("arrows('a');")), QStringLiteral("oci-chevron-up"));
  Dispatch(a, QStringLiteral("mouseout"));

  // A toggle button of a vertical list: focuses its node and reaches the container.
  Eval(
      QStringLiteral("oc.$chartContainer.remove();"
                     "window.oc = testChart(family(), {'verticalLevel': 2});"
                     "window.containerClicks = 0; oc.$chartContainer.on('click', function () { ++containerClicks; });"
                     "true;"));
  Dispatch(QStringLiteral("#c1"), QStringLiteral("mouseover"));
  EXPECT_EQ(Eval(QStringLiteral("$('#c1 > .toggleBtn').hasClass('oci-minus-square');")), Variant(true));
  Dispatch(QStringLiteral("#c1 > .toggleBtn"), QStringLiteral("click"));
  EXPECT_EQ(text(QStringLiteral("$('#c1').hasClass('focused') + '|' + containerClicks + '|' +"
                                " $('#c1 > .toggleBtn').hasClass('oci-plus-square');")),
            QStringLiteral("true|1|true"));
  EXPECT_TRUE(WaitUntil(
      [&] { return Eval(QStringLiteral("$('#c1').siblings('.nodes').hasClass('hidden');")) == Variant(true); }));
}

}  // namespace
