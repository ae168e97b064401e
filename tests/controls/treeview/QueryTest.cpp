// Node queries: look-ups by tag and by whole text (ignoring case), the
// search by part of a text, the checked and selected lists, and expanding
// or collapsing by text. Hidden nodes are found by every query.

#include "TreeViewTestSupport.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using namespace treeviewtest;

// Roots Fruit (collapsed) and Apple; Fruit -> Apple pie, Pineapple; Pineapple -> APP.
class Queries : public ::testing::Test {
 protected:
  // The walk through this tree goes Fruit, Apple pie, Pineapple, APP, Apple, Pear. The column
  // texts on Pineapple and Pear are decoys: a query that read columns would list Pear for "app".
  // The counters are reset last, so that the tests see only what they cause themselves.
  void SetUp() override {
    tree.AddNode(fruit);
    tree.AddNode(apple);
    tree.AddNode(pear);
    tree.AddNode(fruit, pie);
    tree.AddNode(fruit, pineapple);
    tree.AddNode(pineapple, app);
    fruit->Expanded(false);
    pineapple->AddColumn(QStringLiteral("apple in a column"));
    pear->AddColumn(QStringLiteral("app"));
    tree.refreshes = 0;
    tree.reports.clear();
  }
  Tree tree;
  NodeRef fruit = Node(QStringLiteral("Fruit")), apple = Node(QStringLiteral("Apple")),
          pear = Node(QStringLiteral("Pear")), pie = Node(QStringLiteral("Apple pie")),
          pineapple = Node(QStringLiteral("Pineapple")), app = Node(QStringLiteral("APP"));
};

TEST_F(Queries, GetNodeByTextMatchesWholeTextsIgnoringCase) {
  // Apple pie and Pineapple come earlier in the walk and contain the text, but only a whole match
  // counts.
  EXPECT_EQ(tree.GetNodeByText(QStringLiteral("apple")), apple);
  EXPECT_EQ(tree.GetNodeByText(QStringLiteral("app")), app) << "hidden under a collapsed node";
  EXPECT_FALSE(tree.GetNodeByText(QStringLiteral("appl")));
}

TEST_F(Queries, TheFirstNodeOfTheWalkWins) {
  // A node deep in the first root's subtree comes before a later root.
  app->Text(QStringLiteral("Apple"));
  EXPECT_EQ(tree.GetNodeByText(QStringLiteral("APPLE")), app);
  app->Tag = QStringLiteral("key");
  apple->Tag = QStringLiteral("key");
  // Both nodes carry the tag, and the deeper one is reached first. Text tags ignore case as well.
  EXPECT_EQ(tree.GetNodeByTag(QStringLiteral("KEY")), app);
  pear->Tag = int64_t(5);
  // The tag is stored as an integer and looked up as a floating-point number: numbers match by
  // value, not by type.
  EXPECT_EQ(tree.GetNodeByTag(5.0), pear);
  EXPECT_FALSE(tree.GetNodeByTag(6));
}

TEST_F(Queries, GetVisibleNodeByTextStartsFromTheLastPaint) {
  EXPECT_FALSE(tree.GetVisibleNodeByText(QStringLiteral("Apple"))) << "nothing painted yet";
  tree.paint();
  EXPECT_EQ(tree.GetVisibleNodeByText(QStringLiteral("app")), app) << "below a listed root, collapsed or not";
  NodeRef late = Node(QStringLiteral("Late"));
  tree.AddNode(late);
  // Adding a root doesn't renew the list left by the last paint, so Late can't be found through it
  // yet.
  EXPECT_FALSE(tree.GetVisibleNodeByText(QStringLiteral("late")));
}

TEST_F(Queries, SearchNodesFindsPartsOfTextsOnly) {
  for (bool flag : {false, true}) {
    // The result keeps the order of the walk, which puts the root Apple last, and the flag makes
    // no difference to it. Pear is absent although its column says "app".
    EXPECT_EQ(Texts(tree.SearchNodes(QStringLiteral("app"), flag)), (QStringList{"Apple pie", "Pineapple", "APP", "Apple"}))
        << flag;
    EXPECT_TRUE(tree.SearchNodes(QString(), flag).empty()) << flag;
  }
  EXPECT_TRUE(tree.SearchNodes(QStringLiteral("column"), false).empty()) << "columns are never searched";
}

TEST_F(Queries, CheckedNodes) {
  fruit->Checked(true);
  app->Checked(true);
  apple->Checked(true);
  EXPECT_EQ(Texts(tree.GetCheckedNodes()), (QStringList{"Fruit", "APP", "Apple"}));
  // With a parent given, only the nodes below it are searched: Fruit is checked too and isn't
  // listed.
  EXPECT_EQ(Texts(tree.GetCheckedNodes(fruit)), QStringList{QStringLiteral("APP")});
  // The front child of Pineapple is APP, checked but without children, so the list is empty.
  EXPECT_TRUE(tree.GetCheckedNodes(pineapple->Nodes.front()).empty());
  app->Checked(false);
  EXPECT_TRUE(tree.GetCheckedNodes(fruit).empty()) << "the parent itself is never listed";
  EXPECT_THROW(tree.GetCheckedNodes(NodeRef()), fw::NilObjectException);
}

// Level by level, both roots come first, then A and B, then A1. A walk into the depth would give
// R1, A, A1, R2, B instead. None of the parents is expanded here, and their children are listed
// all the same.
TEST(TreeViewQueries, SelectedNodesComeInLevelOrder) {
  Tree tree;
  NodeRef r1 = Node(QStringLiteral("R1")), r2 = Node(QStringLiteral("R2")), a = Node(QStringLiteral("A")),
          a1 = Node(QStringLiteral("A1")), b = Node(QStringLiteral("B"));
  tree.AddNode(r1);
  tree.AddNode(r2);
  tree.AddNode(r1, a);
  tree.AddNode(a, a1);
  tree.AddNode(r2, b);
  EXPECT_TRUE(tree.SelectedNodes().empty());
  EXPECT_TRUE(tree.GetSelectedNodes().empty());
  for (const NodeRef& n : {r1, r2, a, a1, b}) n->Selected(true);
  EXPECT_EQ(Texts(tree.SelectedNodes()), (QStringList{"R1", "R2", "A", "B", "A1"}));
  EXPECT_EQ(Texts(tree.GetSelectedNodes()), (QStringList{"R1", "R2", "A", "B", "A1"}));
}

TEST_F(Queries, ExpandAndCollapseByText) {
  // ExpandNode looks in the last paint's list, CollapseNode in the tree.
  tree.ExpandNode(QStringLiteral("Fruit"));
  // Nothing has been painted yet, so the name isn't found and Fruit stays collapsed.
  EXPECT_FALSE(fruit->Expanded());
  pineapple->Expanded(true);
  tree.reports.clear();
  pineapple->image = SomePicture();
  tree.CollapseNode(QStringLiteral("pineapple"));
  EXPECT_FALSE(pineapple->Expanded());
  // Collapsing also drops the picture the node held in image.
  EXPECT_FALSE(pineapple->image);
  tree.paint();
  tree.ExpandNode(QStringLiteral("fruit"));
  EXPECT_TRUE(fruit->Expanded());
  // The node reports; no repaint request of their own.
  ASSERT_EQ(tree.reports.size(), 2u);
  // The first report comes from collapsing Pineapple, the second from expanding Fruit after the
  // paint.
  EXPECT_EQ(tree.reports[1].key, QStringLiteral("expanded"));
  EXPECT_EQ(tree.refreshes, 0);
  tree.CollapseNode(QStringLiteral("nobody"));
  tree.ExpandNode(QStringLiteral("nobody"));
  EXPECT_EQ(tree.reports.size(), 2u);
}

}  // namespace
