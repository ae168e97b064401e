// The chart's page messages and node scripts, with the page's bridge
// stood in for: messages go straight to the chart's handler, and scripts
// sent once the chart counts as ready are noted by a script recorder.

#include "tests/webcontrols/orgchart/OrgChartTestChart.h"

#include "framework/web/ScriptRecorder.h"

#include <gtest/gtest.h>

namespace {

using ItemRef = KestovaOrgChart::ItemRef;
using Levels = KestovaWebUIControl::MessageLevels;

// An id in the form the add message takes: lower-case hex in groups of 8-4-4-4-12.
// AddDropsIdsNotOfThePagesForm sends misshapen ids, some of them made from this one.
const QString kPageId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

// A chart with A (children A1, A2) and B, its events noted.
class OrgChartMessages : public ::testing::Test {
 protected:
  // Builds the tree first and attaches the handlers after it, so the set-up's own adds leave
  // nothing in events. Clearing the scripts last gives each test two empty lists, and an exact
  // comparison then covers only what the test did.
  void SetUp() override {
    chart.setObjectName(QStringLiteral("Chart1"));
    chart.onSetupHeader();
    chart.AddItem(a);
    chart.AddItem(b);
    // A and B sit at 0 and 1 of the chart, A1 and A2 at 0 and 1 of A. LastIndex() is an index and
    // not a count, so both lists start at 1.
    a->AddItem(a1);
    a->AddItem(a2);
    chart.ItemAdded = [&](const ItemRef& item) { events << QStringLiteral("added:") + item->Title(); };
    chart.ItemRemoved = [&](const ItemRef& item) { events << QStringLiteral("removed:") + item->Title(); };
    // The root's texts belong to no item, so a null item in this event and the next stands for the
    // root.
    chart.ItemTitleChanged = [&](const ItemRef& item) {
      events << QStringLiteral("title:") + (item ? item->Title() : QStringLiteral("<root>"));
    };
    chart.ItemContentChanged = [&](const ItemRef& item) {
      events << QStringLiteral("content:") + (item ? item->Content() : QStringLiteral("<root>"));
    };
    chart.SelectionChanged = [&] {
      events << QStringLiteral("selection:") + (chart.SelectedItem() ? chart.SelectedItem()->Title() : QString());
    };
    // A null target is a drop on the root and leaves the text after '>' empty, as in
    // "dragged:A1>".
    chart.ItemDragged = [&](const ItemRef& item, const ItemRef& target) {
      events << QStringLiteral("dragged:") + item->Title() + QLatin1Char('>') + (target ? target->Title() : QString());
    };
    chart.DebugMessage = [&](Levels level, const QString&) { events << QStringLiteral("debug:%1").arg(int(level)); };
    chart.scripts.clear();
  }
  // Builds a two-element JSON array without escaping: X and Y give ["X","Y"]. A text holding a
  // double quote or a backslash would break the JSON, so TypedTextIsStoredEscaped writes its
  // content by hand.
  QString ids(const QString& first, const QString& second) {
    return QStringLiteral("[\"%1\",\"%2\"]").arg(first, second);
  }
  QStringList titles(const std::vector<ItemRef>& items) {
    QStringList list;
    for (const ItemRef& item : items) list << item->Title();
    return list;
  }
  // From here on the chart counts as ready; its scripts are noted only.
  void makeReady() {
    // The recorder has to be in place before the chart counts as ready, since there is no page
    // here to take the scripts.
    chart.Recorder(&recorder);
    chart.isReady(true);
    chart.scripts.clear();
  }

  TestChart chart;
  fw::ScriptRecorder recorder;
  ItemRef a = newItem(QStringLiteral("A")), a1 = newItem(QStringLiteral("A1")), a2 = newItem(QStringLiteral("A2")),
          b = newItem(QStringLiteral("B"));
  QStringList events;
};

TEST_F(OrgChartMessages, AddTakesThePagesIdBelowAnItem) {
  // The message name in capitals and the parent's id in lower case must both still match: neither
  // is compared by case.
  chart.send(QStringLiteral("ADD"), ids(kPageId, a->ID.toLower()));
  // A1 and A2 hold 0 and 1, so an appended child lands at 2.
  ASSERT_EQ(a->LastIndex(), 2);
  const ItemRef added = a->Item(2);
  EXPECT_EQ(added->ID, kPageId);
  EXPECT_EQ(added->Title(), QStringLiteral("New Item"));
  EXPECT_EQ(added->Content(), QStringLiteral("New Item"));
  EXPECT_EQ(added->Parent(), a);
  EXPECT_EQ(added->Owner(), a->Owner());
  EXPECT_FALSE(added->TitleEditable());
  EXPECT_EQ(events, QStringList({"added:New Item"}));
  EXPECT_TRUE(chart.scripts.isEmpty());
}

TEST_F(OrgChartMessages, AddIgnoresWhatNamesNoItemOrIsMalformed) {
  // The new id is well formed in the first three cases, so what is refused there is the missing,
  // unknown or root parent. The last case is an object where an array is expected.
  const QString cases[] = {
      QStringLiteral("[\"%1\"]").arg(kPageId),  // one element
      ids(kPageId, QStringLiteral("nobody")),
      ids(kPageId, chart.root()),  // the root is no item
      QStringLiteral("{\"a\":1}"),
  };
  for (const QString& content : cases) chart.send(QStringLiteral("add"), content);
  // Debug messages are noted in this list too, so these cases are dropped without even a report,
  // unlike an id of the wrong form.
  EXPECT_EQ(events, QStringList());
  EXPECT_EQ(chart.LastIndex(), 1);
  EXPECT_EQ(a->LastIndex(), 1);
}

TEST_F(OrgChartMessages, AddDropsIdsNotOfThePagesForm) {
  // Such an id would later go unescaped into scripts.
  const QString bad[] = {QStringLiteral("x'); alert(1);//"), kPageId.toUpper(),
                         QStringLiteral("0f8fad5b-d9cb-369f-a165-70867728950e"), kPageId + QLatin1Char('0')};
  // The parent is a real item, which leaves the new id as the only ground for refusal.
  for (const QString& id : bad) chart.send(QStringLiteral("add"), ids(id, a->ID));
  // One debug message of level 4 for each bad id, and no "added:" among them.
  EXPECT_EQ(events, QStringList({"debug:4", "debug:4", "debug:4", "debug:4"}));
  EXPECT_EQ(a->LastIndex(), 1);
}

TEST_F(OrgChartMessages, RemoveTakesTheItemOutOfItsList) {
  // Selected by the program before the removal, so the end of the test can show that the selection
  // outlives it. Setting it raises no event: the list below starts with the removal.
  chart.SelectedItem(a1);
  chart.send(QStringLiteral("remove"), QStringLiteral("[\"%1\"]").arg(a1->ID));
  chart.send(QStringLiteral("remove"), QStringLiteral("[\"%1\"]").arg(b->ID));
  chart.send(QStringLiteral("remove"), QStringLiteral("[\"nobody\"]"));
  chart.send(QStringLiteral("remove"), QStringLiteral("[]"));
  // The unknown id and the empty array leave no trace, not even a debug message.
  EXPECT_EQ(events, QStringList({"removed:A1", "removed:B"}));
  EXPECT_EQ(titles(a->Items), QStringList({"A2"}));
  EXPECT_EQ(chart.LastIndex(), 0);
  // What the page removed keeps its links and stays selected.
  EXPECT_EQ(a1->Parent(), a);
  EXPECT_TRUE(a1->Owner());
  EXPECT_EQ(chart.SelectedItem(), a1);
}

TEST_F(OrgChartMessages, TitleAndContentChanges) {
  // The root's id is matched without regard to case, like an item's.
  chart.send(QStringLiteral("titleChange"), ids(chart.root().toUpper(), QStringLiteral("Board")));
  chart.send(QStringLiteral("contentChange"), ids(chart.root(), QStringLiteral("All")));
  chart.send(QStringLiteral("titleChange"), ids(a2->ID, QStringLiteral("Second")));
  chart.send(QStringLiteral("contentChange"), ids(a2->ID, QStringLiteral("Text")));
  // A node whose item left the tree, or any other id: ignored.
  chart.send(QStringLiteral("titleChange"), ids(QStringLiteral("gone"), QStringLiteral("Overwritten")));
  // An empty id must not pass for the root, although events name the root by a null item.
  chart.send(QStringLiteral("contentChange"), QStringLiteral("[\"\",\"Overwritten\"]"));
  chart.send(QStringLiteral("titleChange"), QStringLiteral("[\"x\"]"));
  EXPECT_EQ(events, QStringList({"title:<root>", "content:<root>", "title:Second", "content:Text"}));
  EXPECT_EQ(chart.RootNodeTitle(), QStringLiteral("Board"));
  EXPECT_EQ(chart.RootNodeContent(), QStringLiteral("All"));
  EXPECT_EQ(a2->Title(), QStringLiteral("Second"));
  EXPECT_EQ(a2->Content(), QStringLiteral("Text"));
  EXPECT_TRUE(chart.scripts.isEmpty());
}

TEST_F(OrgChartMessages, TypedTextIsStoredEscaped) {
  // Typed as text in the page; drawn again as mark-up later.
  const QString typed = QStringLiteral("<img src=x onerror=alert(1)> & \"q\"");
  // After the C++ escapes the JSON carries \" around the q, which decodes to the plain quotes in
  // typed.
  chart.send(QStringLiteral("titleChange"),
             QStringLiteral("[\"%1\",\"<img src=x onerror=alert(1)> & \\\"q\\\"\"]").arg(a->ID));
  chart.send(QStringLiteral("contentChange"), QStringLiteral("[\"%1\",\"<b>x</b>\"]").arg(chart.root()));
  // Compared twice: with Qt's own escaping, and with the text spelled out, where <, >, & and the
  // double quote are each replaced.
  EXPECT_EQ(a->Title(), typed.toHtmlEscaped());
  EXPECT_EQ(a->Title(), QStringLiteral("&lt;img src=x onerror=alert(1)&gt; &amp; &quot;q&quot;"));
  EXPECT_EQ(chart.RootNodeContent(), QStringLiteral("&lt;b&gt;x&lt;/b&gt;"));
}

// Ten messages make six events, because a message that leaves the selection as it was raises none.
// [null], [] and the root's id all clear the selection.
TEST_F(OrgChartMessages, SelectStoresTheSelectionAndReportsChangesOnly) {
  chart.send(QStringLiteral("select"), QStringLiteral("[null]"));  // nothing selected
  chart.send(QStringLiteral("select"), QStringLiteral("[]"));
  chart.send(QStringLiteral("select"), QStringLiteral("[\"%1\"]").arg(a2->ID));
  // The same item under an id in other case is no change, so no second "selection:A2" follows.
  chart.send(QStringLiteral("select"), QStringLiteral("[\"%1\"]").arg(a2->ID.toUpper()));  // the selected one
  chart.send(QStringLiteral("select"), QStringLiteral("[null]"));
  chart.send(QStringLiteral("select"), QStringLiteral("[\"%1\"]").arg(b->ID));
  chart.send(QStringLiteral("select"), QStringLiteral("[]"));
  chart.send(QStringLiteral("select"), QStringLiteral("[\"%1\"]").arg(b->ID));
  // The root is no item, so selecting it while B is selected reports an empty selection.
  chart.send(QStringLiteral("select"), QStringLiteral("[\"%1\"]").arg(chart.root()));
  chart.send(QStringLiteral("select"), QStringLiteral("null"));
  EXPECT_EQ(events,
            QStringList({"selection:A2", "selection:", "selection:B", "selection:", "selection:B", "selection:"}));
}

TEST_F(OrgChartMessages, DragDropMovesWithinTheTree) {
  chart.send(QStringLiteral("dragDrop"), ids(b->ID, a2->ID));
  EXPECT_EQ(titles(chart.topItems()), QStringList({"A"}));
  EXPECT_EQ(titles(a2->Items), QStringList({"B"}));
  EXPECT_EQ(b->Parent(), a2);
  // A drop on the root appends to the chart's own list and leaves the item without a parent.
  chart.send(QStringLiteral("dragDrop"), ids(a1->ID, chart.root()));
  EXPECT_EQ(titles(chart.topItems()), QStringList({"A", "A1"}));
  EXPECT_FALSE(a1->Parent());
  EXPECT_EQ(titles(a->Items), QStringList({"A2"}));
  // Onto itself or below itself the tree would close on itself: refused.
  chart.send(QStringLiteral("dragDrop"), ids(a->ID, b->ID));
  chart.send(QStringLiteral("dragDrop"), ids(a->ID, a->ID));
  chart.send(QStringLiteral("dragDrop"), ids(QStringLiteral("nobody"), a->ID));
  chart.send(QStringLiteral("scaleChange"), QStringLiteral("[1.2]"));
  chart.send(QStringLiteral("other"), QStringLiteral("[1]"));
  EXPECT_EQ(events, QStringList({"dragged:B>A2", "dragged:A1>"}));
  EXPECT_EQ(titles(chart.topItems()), QStringList({"A", "A1"}));
  // The root, A, A2, B and A1 carry one name each: the refused moves neither lost nor doubled a
  // node.
  EXPECT_EQ(chart.toJSON()->ToString().count(QLatin1String("\"name\"")), 5);
}

TEST_F(OrgChartMessages, NodeScriptsWaitForNothingBeforeTheStartUpDrawsAll) {
  // Before ready the start-up script draws every item: nothing is sent.
  chart.AddItem(newItem(QStringLiteral("C")));
  chart.RemoveItem(int64_t(0));
  // A null item is accepted and sends nothing, here as well as once ready in the next test.
  chart.exec_removeItem(ItemRef());
  EXPECT_TRUE(chart.scripts.isEmpty());
}

TEST_F(OrgChartMessages, NodeScriptsAnchorOnTheParent) {
  makeReady();
  const ItemRef c = newItem(QStringLiteral("C"));
  chart.AddItem(c);
  // Called directly for an item already in the tree, to show the anchor of a child: its parent A,
  // where the top item C anchors on the root.
  chart.exec_addItem(a1);
  chart.exec_removeItem(ItemRef());
  chart.exec_removeItem(b);
  // Four calls but three scripts, as the null removal sends none.
  ASSERT_EQ(chart.scripts.size(), 3);
  const QString add = QStringLiteral(
      "(function() {var chart = $('#Chart1_inner').data('orgChart'),    $node = $('#%1'),    newNode = ");
  EXPECT_TRUE(chart.scripts[0].startsWith(add.arg(chart.root()))) << chart.scripts[0].toStdString();
  EXPECT_TRUE(chart.scripts[0].contains(c->toJSON()->ToString()));
  // The page itself picks the branch when the script runs: a parent with no '.nodes' beside it
  // gets its first child through addChildren, any other gets a sibling next to its first child.
  EXPECT_TRUE(chart.scripts[0].endsWith(
      QStringLiteral("if (!$node.siblings('.nodes').length) {  newNode.relationship = '100';  "
                     "chart.addChildren($node, [newNode]);} else {  newNode.relationship = '110';  "
                     "chart.addSiblings($node.siblings('.nodes').find('.node:first'), [newNode]);}})();")));
  EXPECT_TRUE(chart.scripts[1].startsWith(add.arg(a->ID)));
  // A removal anchors on the item's own node and needs no parent.
  EXPECT_EQ(chart.scripts[2], QStringLiteral("(function() {var chart = $('#Chart1_inner').data('orgChart'),    "
                                             "$node = $('#%1');chart.removeNodes($node);})();")
                                  .arg(b->ID));
  // makeReady does not clear the recorder, so exactly three texts also show that becoming ready
  // recorded nothing.
  EXPECT_EQ(recorder.Texts().size(), 3);
}

TEST_F(OrgChartMessages, ChartListOperationsSendTheirScripts) {
  makeReady();
  // An item built with two children before it joins: one script, three
  // nodes, all owned afterwards.
  const ItemRef x = newItem(QStringLiteral("X")), x1 = newItem(QStringLiteral("X1")),
                x2 = newItem(QStringLiteral("X2"));
  x->AddItem(x1);
  x->AddItem(x2);
  EXPECT_FALSE(x1->Owner());
  chart.AddItem(x);
  ASSERT_EQ(chart.scripts.size(), 1);
  // Each node's JSON has one "titleClass", so three of them mean that X, X1 and X2 travel in the
  // one script.
  EXPECT_EQ(chart.scripts[0].count(QLatin1String("\"titleClass\"")), 3);
  EXPECT_TRUE(x1->Owner());
  EXPECT_EQ(x2->Owner(), x->Owner());

  chart.scripts.clear();
  chart.RemoveItem(a1);  // a child: through its parent, the chart's list unchanged
  EXPECT_EQ(titles(chart.topItems()), QStringList({"A", "B", "X"}));
  ASSERT_EQ(chart.scripts.size(), 1);
  EXPECT_TRUE(chart.scripts[0].contains(QStringLiteral("$node = $('#%1');").arg(a1->ID)));
  chart.scripts.clear();
  chart.RemoveAll();
  // One script per top item, in list order. A2, X1 and X2 get none of their own.
  ASSERT_EQ(chart.scripts.size(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(chart.scripts[i].contains(QStringLiteral("$node = $('#%1');").arg((i == 0 ? a : i == 1 ? b : x)->ID)));
}

TEST_F(OrgChartMessages, PropertyScriptsOnceReady) {
  makeReady();
  chart.SelectedItem(ItemRef());
  EXPECT_TRUE(chart.scripts.isEmpty());
  chart.SelectedItem(b);
  // The program's selection reaches the page as a click on the node, and SelectionChanged stays
  // silent.
  EXPECT_EQ(chart.scripts, QStringList({QStringLiteral("(function() {$('#%1').click();})();").arg(b->ID)}));
  EXPECT_EQ(events, QStringList());
  chart.scripts.clear();
  // Neither property has a script for a chart already shown.
  chart.DisplayDirection(KestovaOrgChart::Directions::RightToLeft);
  chart.VerticalLevel(5);
  EXPECT_TRUE(chart.scripts.isEmpty());
  chart.RootNodeTitle(QStringLiteral("It's"));
  chart.RootNodeContent(QStringLiteral("a\\b"));
  ASSERT_EQ(chart.scripts.size(), 2);
  // In the page's node data the title is kept as name and the content as title, so data.name goes
  // with '.title' and data.title with '.content'. The apostrophe gets a backslash because the text
  // stands in a single-quoted literal.
  EXPECT_EQ(chart.scripts[0], QStringLiteral("(function() {$( document ).ready(function() {var element = $('#%1'),    "
                                             "data = element.data('nodeData');data.name = 'It\\'s';"
                                             "element.find('.title').html(kestovaSanitizeNodes(data.name));});})();")
                                  .arg(chart.root()));
  // The one backslash of a\b is doubled for the script. Unlike the title's, this script does not
  // wait for the document's ready event.
  EXPECT_EQ(chart.scripts[1], QStringLiteral("(function() {var element = $('#%1'),    data = element.data('nodeData');"
                                             "data.title = 'a\\\\b';"
                                             "element.find('.content').html(kestovaSanitizeNodes(data.title));})();")
                                  .arg(chart.root()));
}

}  // namespace
