// The chart's page script on the real page: the pinned plug-in with our
// in-action test, driven on charts of its own next to the control's.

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
      WaitUntil([&] { return text(QStringLiteral("inits.join(',');")) == QLatin1String("returned,init"); }, 3000));
  WaitUntil([] { return false; }, 200);
  EXPECT_EQ(text(QStringLiteral("inits.join(',');")), QStringLiteral("returned,init"));
  // The control's chart centred its root at init.
  EXPECT_TRUE(
      text(QStringLiteral("$('#Chart1 .orgchart').css('transform');")).startsWith(QLatin1String("matrix(1, 0, 0, 1,")));
}

}  // namespace
