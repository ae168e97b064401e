// The chart's item tree and node JSON without a page: defaults, list
// operations of item and chart, notices, iteration, writing, reading and
// searching the tree.

#include "tests/webcontrols/orgchart/OrgChartTestChart.h"

#include "framework/core/Exceptions.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using ItemRef = KestovaOrgChart::ItemRef;
using Directions = KestovaOrgChart::Directions;

// Turns a list into its titles, so that one comparison checks both which items are there and their
// order. Each entry is dereferenced unchecked, so the list must hold no Nil.
QStringList titles(const std::vector<ItemRef>& items) {
  QStringList list;
  for (const ItemRef& item : items) list << item->Title();
  return list;
}

// Writes each notice as key:title, for example "remove:B". The title is read when this runs, not
// when the notice came in, so a title changed in between shows its new text. A notice without an
// item ends at the colon.
QStringList noticeText(const NoticeRecorder& owner) {
  QStringList list;
  for (const auto& n : owner.notices) list << n.key + QLatin1Char(':') + (n.item ? n.item->Title() : QString());
  return list;
}

// An item that reports to a recorder, with children A, B, C.
struct OwnedParent {
  // Items do not keep their owner alive, so this pointer is what holds the recorder. Resetting it
  // is how a test makes the owner go away.
  std::shared_ptr<NoticeRecorder> owner = std::make_shared<NoticeRecorder>();
  ItemRef parent = newItem(QStringLiteral("P"));
  ItemRef a = newItem(QStringLiteral("A")), b = newItem(QStringLiteral("B")), c = newItem(QStringLiteral("C"));
  OwnedParent() {
    parent->AddItem(a);
    parent->AddItem(b);
    parent->AddItem(c);
    // The owner is set only after the three adds, so the recorder starts with no "add" notices.
    // The children were added while the parent had no owner and so got none, which is why the loop
    // below sets theirs one by one.
    parent->Owner(owner);
    for (const ItemRef& child : parent->Items) child->Owner(owner);
  }
};

TEST(OrgChartControl, DefaultsAndDirections) {
  TestChart chart;
  EXPECT_EQ(chart.RootNodeTitle(), QStringLiteral("Root"));
  EXPECT_EQ(chart.RootNodeContent(), QString());
  EXPECT_FALSE(chart.SelectedItem());
  EXPECT_FALSE(chart.DarkMode());
  EXPECT_EQ(chart.DisplayDirection(), Directions::TopToBottom);
  EXPECT_EQ(chart.VerticalLevel(), 2);
  EXPECT_EQ(chart.root(), QString());
  EXPECT_EQ(chart.LastIndex(), -1);

  // The first four values are the named directions. 4 and -1 lie just outside them on either side
  // and must give an empty text, not a neighbour's.
  const std::vector<std::pair<int64_t, QString>> cases{{0, "t2b"}, {1, "b2t"}, {2, "l2r"},
                                                       {3, "r2l"}, {4, ""},    {-1, ""}};
  for (const auto& [value, text] : cases) {
    chart.DisplayDirection(Directions(value));
    EXPECT_EQ(chart.directionToString(), text) << int(value);
  }
}

TEST(OrgChartControl, RootTextsBeforeThePageIsReadyAreOnlyStored) {
  // A window applies design settings before the head exists: no script may
  // name the root node's empty id.
  TestChart chart;
  chart.RootNodeTitle(QStringLiteral("Board"));
  chart.RootNodeContent(QStringLiteral("All of us"));
  EXPECT_EQ(chart.RootNodeTitle(), QStringLiteral("Board"));
  EXPECT_EQ(chart.RootNodeContent(), QStringLiteral("All of us"));
  EXPECT_TRUE(chart.scripts.isEmpty());
}

TEST(OrgChartControl, HeadAndBody) {
  TestChart chart;
  chart.setObjectName(QStringLiteral("Chart1"));
  const QString head = chart.onSetupHeader();
  // The root node's id is empty until the header is set up, which then makes one of exactly 25
  // letters.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z]{25}$")).match(chart.root()).hasMatch())
      << chart.root().toStdString();
  EXPECT_TRUE(head.startsWith(QLatin1String("<style id='theme'>")));
  EXPECT_TRUE(head.endsWith(QLatin1String("<style id='customCSS'></style>")));
  const QString pieces[] = {QStringLiteral("<style id='theme'>") + chart.themeSheet(false) + QStringLiteral("</style>"),
                            chart.chartScript(), QString(), QStringLiteral("<style id='customCSS'></style>")};
  // The pieces stand in a fixed order with one blank between them: theme sheet, chart script, a
  // style block, then the customCSS element. Of the style block only the opening and closing tags
  // are checked, here and on the next line.
  EXPECT_TRUE(head.startsWith(pieces[0] + QLatin1Char(' ') + pieces[1] + QLatin1String(" <style>")));
  EXPECT_TRUE(head.endsWith(QLatin1String("</style> ") + pieces[3]));
  EXPECT_TRUE(chart.themeSheet(false).contains(QLatin1String("Bootstrap v4.6.0")));
  EXPECT_NE(chart.themeSheet(true), chart.themeSheet(false));
  EXPECT_EQ(
      chart.onSetupHTML(),
      QStringLiteral("<style>#Chart1 .orgchart {background: transparent !important}</style><div id='Chart1_inner' "
                     "class='card' style='left:0;top:0;text-align:center;width:100%;height:100%'></div>"));
  // Each header setup makes a new root id, so an id read before a second setup no longer names the
  // root node.
  const QString first = chart.root();
  chart.onSetupHeader();
  EXPECT_NE(chart.root(), first);
}

TEST(OrgChartControl, ClosingReachesNoUserHandler) {
  TestChart chart;
  int closing = 0;
  chart.Closing = [&] { ++closing; };
  chart.Close();
  EXPECT_EQ(closing, 0);
}

// With three children the valid positions are 0 to 2, so -1 and LastIndex() + 1 = 3 are the
// nearest ones outside. An empty item gives LastIndex() -1.
TEST(OrgChartTree, PositionsOutsideTheListsGiveNilAndChangeNothing) {
  OwnedParent tree;
  EXPECT_FALSE(tree.parent->Item(-1));
  EXPECT_FALSE(tree.parent->Item(tree.parent->LastIndex() + 1));
  EXPECT_EQ(tree.parent->Item(1), tree.b);
  EXPECT_EQ(newItem("x")->LastIndex(), -1);
  // RemoveItem takes either a position or an item; the cast makes plain that the position is
  // meant.
  tree.parent->RemoveItem(int64_t(-1));
  tree.parent->RemoveItem(tree.parent->LastIndex() + 1);
  tree.parent->RemoveItem(ItemRef());
  tree.parent->RemoveItem(newItem(QStringLiteral("stranger")));
  tree.parent->AddItem(ItemRef());
  EXPECT_EQ(titles(tree.parent->Items), QStringList({"A", "B", "C"}));
  // Calls that changed nothing must also report nothing: an out-of-range position, a Nil and an
  // item that is no child all leave the recorder empty.
  EXPECT_TRUE(tree.owner->notices.empty());

  TestChart chart;
  EXPECT_FALSE(chart.Item(-1));
  EXPECT_FALSE(chart.Item(0));
  chart.RemoveItem(int64_t(0));
  chart.RemoveItem(ItemRef());
  chart.AddItem(ItemRef());
  EXPECT_EQ(chart.LastIndex(), -1);
}

TEST(OrgChartTree, RemovingAChildKeepsItsSubtreeAndOwner) {
  OwnedParent tree;
  const ItemRef grandchild = newItem(QStringLiteral("G"));
  // Pushed straight into the list and not through AddItem, so it causes no "add" notice and
  // "remove:B" stays the only entry expected below.
  tree.b->Items.push_back(grandchild);
  tree.parent->RemoveItem(int64_t(1));
  EXPECT_EQ(titles(tree.parent->Items), QStringList({"A", "C"}));
  EXPECT_FALSE(tree.b->Parent());
  EXPECT_EQ(tree.b->Owner(), tree.owner);
  EXPECT_EQ(titles(tree.b->Items), QStringList({"G"}));
  EXPECT_EQ(noticeText(*tree.owner), QStringList({"remove:B"}));

  // The removed item outlives its old parent with its children.
  tree.parent = nullptr;
  // With the parent and both siblings released, B is held only by the fixture, and its own list
  // must still hold G.
  tree.a = tree.c = nullptr;
  EXPECT_EQ(tree.b->Item(0), grandchild);
}

TEST(OrgChartTree, RemoveAllNoticesEachChildInOrder) {
  OwnedParent tree;
  tree.parent->RemoveAll();
  EXPECT_EQ(tree.parent->LastIndex(), -1);
  // Clearing the list sends one "remove" for each child from first to last, with no single notice
  // for the whole.
  EXPECT_EQ(noticeText(*tree.owner), QStringList({"remove:A", "remove:B", "remove:C"}));
}

TEST(OrgChartTree, NoticesFollowTheOwner) {
  // Without an owner: nothing reported, and a child gets none.
  const ItemRef loose = newItem(QStringLiteral("L"));
  const ItemRef child = newItem(QStringLiteral("C"));
  loose->AddItem(child);
  loose->Title(QStringLiteral("L2"));
  EXPECT_FALSE(child->Owner());
  EXPECT_EQ(child->Parent(), loose);

  OwnedParent tree;
  tree.a->Title(QStringLiteral("A"));  // the value it has: still reported
  tree.a->Content(QStringLiteral("c"));
  tree.a->TitleEditable(true);
  tree.a->ContentEditable(false);
  tree.a->HasAddButton(true);
  tree.a->HasRemoveButton(false);
  tree.a->ScrollTo();
  const ItemRef d = newItem(QStringLiteral("D"));
  // Adding to an owned parent does two things: the child takes over the parent's owner, and that
  // owner hears "add" with the child, not the parent, as its item.
  tree.parent->AddItem(d);
  EXPECT_EQ(d->Owner(), tree.owner);
  EXPECT_EQ(noticeText(*tree.owner), QStringList({"title:A", "content:A", "titleEditable:A", "contentEditable:A",
                                                  "hasAddButton:A", "hasRemoveButton:A", "scrollTo:A", "add:D"}));

  // An owner that is gone hears nothing, and nothing fails.
  tree.owner.reset();
  // The reset released the recorder, so the item's link to it now reads as Nil and the setter has
  // nobody to report to.
  tree.a->Title(QStringLiteral("after"));
  EXPECT_FALSE(tree.a->Owner());
}

TEST(OrgChartTree, ItemsOutliveTheirChart) {
  const ItemRef item = newItem(QStringLiteral("I"));
  {
    TestChart chart;
    chart.AddItem(item);
    EXPECT_TRUE(item->Owner());
  }
  // The chart ended with the block while the item lived on. Its owner must read as Nil here, or
  // the title change below would report to a destroyed chart.
  EXPECT_FALSE(item->Owner());
  item->Title(QStringLiteral("still fine"));
}

TEST(OrgChartTree, ChartRemovesAtAnyDepth) {
  TestChart chart;
  const ItemRef top = newItem(QStringLiteral("T")), child = newItem(QStringLiteral("C"));
  chart.AddItem(top);
  top->AddItem(child);
  // The child is not in the chart's own list but one level down. The chart has to find it there
  // and take it out of its parent's list, which leaves the top level with its one item at position
  // 0.
  chart.RemoveItem(child);
  EXPECT_EQ(chart.LastIndex(), 0);
  EXPECT_EQ(top->LastIndex(), -1);
  EXPECT_FALSE(child->Parent());
  chart.RemoveItem(top);
  EXPECT_EQ(chart.LastIndex(), -1);
  EXPECT_TRUE(top->Owner());  // kept
}

TEST(OrgChartTree, IterationSharesOneCursor) {
  TestChart chart;
  const ItemRef a = newItem(QStringLiteral("A")), b = newItem(QStringLiteral("B"));
  chart.AddItem(a);
  chart.AddItem(b);
  a->AddItem(newItem(QStringLiteral("A1")));
  // The cursor starts before the first item, so Value() raises until a MoveNext() has succeeded.
  EXPECT_THROW(chart.Value(), fw::OutOfBoundsException);
  const auto loop = [&] {
    QStringList seen;
    for (const fw::Variant& v : chart) seen << v.As<KestovaOrgChartItem>()->Title();
    return seen;
  };
  EXPECT_EQ(loop(), QStringList({"A", "B"}));
  // A loop that runs to its end puts the cursor back before the first item, so the second full
  // loop sees both items again.
  EXPECT_EQ(loop(), QStringList({"A", "B"}));
  // A loop left early: the next one goes on after it.
  for (const fw::Variant& v : chart) {
    EXPECT_EQ(v.As<KestovaOrgChartItem>(), a);
    break;
  }
  // The cursor belongs to the chart and not to the loop. The break left it on A, so this loop
  // starts at B; having reached the end, it resets the cursor for later loops.
  EXPECT_EQ(loop(), QStringList({"B"}));

  QStringList children;
  for (const fw::Variant& v : *a) children << v.As<KestovaOrgChartItem>()->Title();
  EXPECT_EQ(children, QStringList({"A1"}));
  EXPECT_THROW(a->Value(), fw::OutOfBoundsException);
  // This puts the cursor on A1 before the list is emptied under it. Value() then gives Nil, while
  // a cursor that has not been moved raises.
  ASSERT_TRUE(a->MoveNext());
  a->RemoveAll();
  EXPECT_TRUE(a->Value().IsNil());
}

TEST(OrgChartJSON, AnEmptyUnbuiltChart) {
  TestChart chart;
  // The mode must not show in the JSON. The id is empty because no header was set up, and "title"
  // and "children" are left out because the root has neither content nor items.
  for (bool dark : {false, true}) {
    chart.darkMode_ = dark;
    const auto json = chart.toJSON();
    EXPECT_EQ(json->ToString(),
              QStringLiteral(
                  R"({"id":"","collapsed":false,"name":"Root","isRoot":true,"parentNodeSymbol":"fas fa-angle-down"})"));
  }
}

TEST(OrgChartJSON, ItemsWriteEveryKeyAndHandTheOwnerDown) {
  TestChart chart;
  chart.RootNodeContent(QStringLiteral("Company"));
  const ItemRef top = newItem(QStringLiteral("T"));
  const ItemRef leaf = newItem(QStringLiteral("L"), QStringLiteral("c"));
  leaf->TitleEditable(true);
  leaf->HasRemoveButton(true);
  top->AddItem(leaf);
  chart.AddItem(top);
  // Takes the leaf's owner away, so that the check after writing can show that toJSON() hands the
  // owner down again.
  leaf->Owner(nullptr);
  // In the JSON "name" carries the item's Title and "title" its Content. An item writes "title"
  // even when it is empty, as T does here, whereas "children" is left out when there are none, as
  // for L.
  const QString expected =
      QStringLiteral(
          R"({"id":"","collapsed":false,"name":"Root","isRoot":true,"parentNodeSymbol":"fas fa-angle-down",)"
          R"("title":"Company","children":[{"id":"%1","name":"T","title":"","titleEditable":false,)"
          R"("contentEditable":false,"hasAddButton":false,"hasRemoveButton":false,"titleClass":"bg-dark",)"
          R"("contentClass":"border-dark","children":[{"id":"%2","name":"L","title":"c","titleEditable":true,)"
          R"("contentEditable":false,"hasAddButton":false,"hasRemoveButton":true,"titleClass":"bg-dark",)"
          R"("contentClass":"border-dark"}]}]})")
          .arg(top->ID, leaf->ID);
  chart.darkMode_ = false;
  EXPECT_EQ(chart.toJSON()->ToString(), expected);
  chart.darkMode_ = true;
  EXPECT_EQ(chart.toJSON()->ToString(), expected);
  EXPECT_EQ(leaf->Owner(), top->Owner());

  // An unowned item's writer clears its descendants' owners.
  top->Owner(nullptr);
  // Called for its side effect only: writing hands down whatever owner the item has, so a Nil
  // owner replaces the leaf's as well.
  top->toJSON();
  EXPECT_FALSE(leaf->Owner());
}

TEST(OrgChartJSON, LoadsAnotherChartsTree) {
  TestChart source;
  source.RootNodeTitle(QStringLiteral("Board"));
  const ItemRef a = newItem(QStringLiteral("A"), QStringLiteral("a")), a1 = newItem(QStringLiteral("A1"));
  a->TitleEditable(true);
  a->ContentEditable(true);
  a1->HasAddButton(true);
  a1->HasRemoveButton(true);
  a->Tag = QStringLiteral("tag");
  a->AddItem(a1);
  source.AddItem(a);
  source.AddItem(newItem(QStringLiteral("B")));

  TestChart chart;
  // The source's root has no content, so its JSON has no "title" key, and a missing key leaves
  // this chart's own content as it was.
  chart.RootNodeContent(QStringLiteral("kept"));
  chart.AddItem(newItem(QStringLiteral("old")));
  chart.fromJSON(source.toJSON());
  EXPECT_EQ(chart.RootNodeTitle(), QStringLiteral("Board"));
  EXPECT_EQ(chart.RootNodeContent(), QStringLiteral("kept"));
  ASSERT_EQ(chart.LastIndex(), 1);
  const ItemRef la = chart.Item(0);
  EXPECT_EQ(la->Title(), QStringLiteral("A"));
  EXPECT_EQ(la->Content(), QStringLiteral("a"));
  // A loaded item gets an ID of its own instead of the written one, so copies of a tree in two
  // charts do not share IDs. Tag is not written at all and arrives as Nil.
  EXPECT_NE(la->ID, a->ID);
  EXPECT_TRUE(la->Tag.IsNil());
  EXPECT_TRUE(la->TitleEditable());
  EXPECT_TRUE(la->ContentEditable());
  EXPECT_FALSE(la->HasAddButton());
  ASSERT_EQ(la->LastIndex(), 0);
  const ItemRef la1 = la->Item(0);
  EXPECT_EQ(la1->Title(), QStringLiteral("A1"));
  EXPECT_TRUE(la1->HasAddButton());
  EXPECT_TRUE(la1->HasRemoveButton());
  // Parent links join items only: a nested item points to the item above it, while a top item has
  // none although the chart owns it.
  EXPECT_EQ(la1->Parent(), la);
  EXPECT_FALSE(la->Parent());
  EXPECT_EQ(chart.Item(1)->Title(), QStringLiteral("B"));
  // Every loaded item reports to the chart.
  EXPECT_TRUE(la->Owner());
  EXPECT_EQ(la1->Owner(), la->Owner());
}

TEST(OrgChartJSON, NoChildrenGiveNoItems) {
  // A missing "children" key and an empty array mean the same: the old items go and no new ones
  // come.
  for (const char* text : {R"({"name":"R"})", R"({"name":"R","children":[]})"}) {
    TestChart chart;
    chart.AddItem(newItem(QStringLiteral("old")));
    chart.fromJSON(fw::New<fw::JSONItem>(QString::fromLatin1(text)));
    EXPECT_EQ(chart.LastIndex(), -1) << text;
  }
}

TEST(OrgChartJSON, AFaultyTreeChangesNothing) {
  struct Case {
    const char* json;
    bool nil;
  };
  // The second and third trees hold good items before the faulty one, and a new root name too.
  // They pass only if the whole tree is read before the chart takes anything over. A null raises
  // the Nil error, while a number in place of an item or a list raises the type error.
  const Case cases[] = {
      {R"({"name":"New","title":"t","children":null})", true},
      {R"({"name":"New","children":[{"name":"ok"},null]})", true},
      {R"({"name":"New","children":[{"name":"ok","children":[{"name":"deep"},3]}]})", false},
      {R"({"name":"New","children":5})", false},
  };
  for (const Case& c : cases) {
    TestChart chart;
    chart.RootNodeContent(QStringLiteral("content"));
    chart.AddItem(newItem(QStringLiteral("old")));
    const auto json = fw::New<fw::JSONItem>(QString::fromLatin1(c.json));
    if (c.nil)
      EXPECT_THROW(chart.fromJSON(json), fw::NilObjectException) << c.json;
    else
      EXPECT_THROW(chart.fromJSON(json), fw::TypeMismatchException) << c.json;
    EXPECT_EQ(titles(chart.topItems()), QStringList({"old"})) << c.json;
    EXPECT_EQ(chart.RootNodeTitle(), QStringLiteral("Root"));
    EXPECT_EQ(chart.RootNodeContent(), QStringLiteral("content"));
  }
  TestChart chart;
  chart.AddItem(newItem(QStringLiteral("old")));
  EXPECT_THROW(chart.fromJSON(nullptr), fw::NilObjectException);
  EXPECT_EQ(chart.LastIndex(), 0);
}

TEST(OrgChartJSON, FindItem) {
  TestChart chart;
  // Gives the root an id, so that the search for it below is not a search for an empty text.
  chart.onSetupHeader();
  const ItemRef a = newItem(QStringLiteral("A")), a1 = newItem(QStringLiteral("A1")), b = newItem(QStringLiteral("B"));
  chart.AddItem(a);
  a->AddItem(a1);
  chart.AddItem(b);
  // These two IDs differ only in case, and the search ignores case. A1 lies below A and B comes
  // after A, so finding A1 shows that a branch is searched to its depth before the next top item.
  a1->ID = QStringLiteral("SameId");
  b->ID = QStringLiteral("sameid");
  EXPECT_EQ(chart.find(a->ID.toLower()), a);
  EXPECT_EQ(chart.find(QStringLiteral("SAMEID")), a1);
  // The root node is no item, so its id finds nothing even though the page has such a node.
  EXPECT_FALSE(chart.find(chart.root()));
  EXPECT_FALSE(chart.findItem(QStringLiteral("x"), {}));
}

}  // namespace
