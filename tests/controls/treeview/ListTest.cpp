// The node lists: adding, inserting, removing, expanding; the display and
// level orders and the display indexes of the last paint; ancestry and
// positions; and the refusal of a node placed inside its own subtree.

#include "TreeViewTestSupport.h"

#include <functional>

// AddChildNode keeps its older name for callers that still use it.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using namespace treeviewtest;

// Roots A and B; A -> A1, A2; A2 -> A2a. A expanded, A2 collapsed.
class Lists : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.AddNode(A);
    tree.AddNode(B);
    tree.AddNode(A, A1);
    tree.AddNode(A, A2);
    tree.AddNode(A2, A2a);
    A->Expanded(true);
    tree.refreshes = 0;
    tree.reports.clear();
  }
  // Every node in pre-order, and each one's parent: the shape of the tree.
  QStringList shape() const {
    QStringList s;
    for (const NodeRef& n : tree.flattenNodes(true))
      s << n->Text() + QStringLiteral("<") + (n->Parent() ? n->Parent()->Text() : QString());
    return s;
  }

  Tree tree;
  NodeRef A = Node(QStringLiteral("A")), B = Node(QStringLiteral("B")), A1 = Node(QStringLiteral("A1")),
          A2 = Node(QStringLiteral("A2")), A2a = Node(QStringLiteral("A2a"));
};

TEST_F(Lists, DisplayOrderAllNodesAndLevelOrder) {
  EXPECT_EQ(Texts(tree.flattenNodes(false)), (QStringList{"A", "A1", "A2", "B"}));
  EXPECT_EQ(Texts(tree.flattenNodes(true)), (QStringList{"A", "A1", "A2", "A2a", "B"}));
  EXPECT_EQ(Texts(tree.getAllNodes()), (QStringList{"A", "B", "A1", "A2", "A2a"}));
  // Expanded without children adds nothing; children show without CanExpand.
  B->Expanded(true);
  A->CanExpand(false);
  EXPECT_EQ(Texts(tree.flattenNodes(false)), (QStringList{"A", "A1", "A2", "B"}));
}

TEST_F(Lists, ExpandingShowsInTheDisplayListOnlyAfterAPaint) {
  tree.paint();
  EXPECT_EQ(Texts(tree.flattenedNodeList_), (QStringList{"A", "A1", "A2", "B"}));
  EXPECT_EQ(B->VisibleIndex, 3);
  A2->image = SomePicture();
  tree.ExpandNode(A2);
  EXPECT_TRUE(A2->Expanded());
  EXPECT_FALSE(A2->image);
  EXPECT_EQ(tree.refreshes, 1);
  ASSERT_EQ(tree.reports.size(), 1u);
  EXPECT_EQ(tree.reports[0].key, QStringLiteral("expanded"));
  EXPECT_EQ(Texts(tree.flattenedNodeList_), (QStringList{"A", "A1", "A2", "B"}));
  EXPECT_EQ(B->VisibleIndex, 3);
  tree.paint();
  EXPECT_EQ(Texts(tree.flattenedNodeList_), (QStringList{"A", "A1", "A2", "A2a", "B"}));
  EXPECT_EQ(A2a->VisibleIndex, 3);
  EXPECT_EQ(B->VisibleIndex, 4);
  // A paint of a control without area lists nothing; the numbers stay.
  tree.CollapseNode(A);
  EXPECT_FALSE(A->Expanded());
  tree.takeDisplayOrder(false);
  EXPECT_TRUE(tree.flattenedNodeList_.empty());
  EXPECT_EQ(B->VisibleIndex, 4);
}

TEST_F(Lists, FindNodeWithIndexFollowsTheCurrentDisplayOrderWithThePaintsNumbers) {
  // Before any paint every VisibleIndex is 0.
  EXPECT_EQ(tree.FindNodeWithIndex(tree.Nodes, 0), A);
  EXPECT_FALSE(tree.FindNodeWithIndex(tree.Nodes, 1));
  tree.paint();
  EXPECT_EQ(tree.FindNodeWithIndex(tree.Nodes, 1), A1);
  EXPECT_EQ(tree.FindNodeWithIndex(tree.flattenedNodeList_, 3), B);
  // Under a collapsed node nothing is found, whatever its old number.
  A->Expanded(false);
  EXPECT_FALSE(tree.FindNodeWithIndex(tree.Nodes, 1));
}

TEST_F(Lists, AddingBelowAParentLinksAndAdoptsTheWholeSubtree) {
  NodeRef c = Node(QStringLiteral("C")), c1 = Node(QStringLiteral("C1"));
  c->Nodes = {c1};
  B->image = SomePicture();
  tree.AddNode(B, c);
  EXPECT_EQ(c->Parent(), B);
  EXPECT_TRUE(B->CanExpand());
  EXPECT_FALSE(B->image);
  EXPECT_EQ(c->observer_.lock().get(), &tree);
  EXPECT_EQ(c1->observer_.lock().get(), &tree);
  ASSERT_EQ(tree.reports.size(), 1u);
  EXPECT_EQ(tree.reports[0].sender, B.get());
  EXPECT_EQ(tree.reports[0].key, QStringLiteral("canexpand"));
  EXPECT_EQ(tree.refreshes, 1);

  // AddChildNode hands the observer to the child only.
  NodeRef d = Node(QStringLiteral("D")), d1 = Node(QStringLiteral("D1"));
  d->Nodes = {d1};
  tree.AddChildNode(B, d);
  EXPECT_EQ(d->Parent(), B);
  EXPECT_EQ(d->observer_.lock().get(), &tree);
  EXPECT_FALSE(d1->observer_.lock());
  // Nil parent: nothing; Nil child: only the parent's picture and a refresh.
  const int before = tree.refreshes;
  tree.AddChildNode(nullptr, Node(QStringLiteral("x")));
  tree.AddNode(nullptr);
  EXPECT_EQ(tree.refreshes, before);
  B->image = SomePicture();
  tree.AddChildNode(B, nullptr);
  EXPECT_FALSE(B->image);
  EXPECT_EQ(tree.refreshes, before + 1);
}

TEST_F(Lists, ANodeAddedTwiceIsListedTwice) {
  tree.AddNode(B);
  EXPECT_EQ(Texts(tree.Nodes), (QStringList{"A", "B", "B"}));
  tree.AddNode(nullptr, B);
  EXPECT_EQ(Texts(tree.Nodes), (QStringList{"A", "B", "B", "B"}));
}

TEST_F(Lists, InsertNodeAtBothEndsAndBelowAParent) {
  NodeRef first = Node(QStringLiteral("first")), last = Node(QStringLiteral("last")), mid = Node(QStringLiteral("mid"));
  tree.InsertNode(0, first, nullptr);
  tree.InsertNode(3, last, nullptr);
  EXPECT_EQ(Texts(tree.Nodes), (QStringList{"first", "A", "B", "last"}));
  EXPECT_EQ(first->observer_.lock().get(), &tree);
  B->CanExpand(false);
  tree.InsertNode(0, mid, B);
  EXPECT_EQ(mid->Parent(), B);
  EXPECT_FALSE(B->CanExpand());
  EXPECT_EQ(tree.refreshes, 3);
  tree.InsertNode(0, nullptr, nullptr);
  EXPECT_EQ(tree.refreshes, 3);
}

TEST_F(Lists, InsertNodeOutsideTheListRaisesAndChangesNothing) {
  const QStringList before = shape();
  for (int64_t index : {int64_t(-1), int64_t(3), INT64_MIN, INT64_MAX}) {
    NodeRef n = Node(QStringLiteral("n"));
    EXPECT_THROW(tree.InsertNode(index, n, nullptr), fw::OutOfBoundsException) << index;
    EXPECT_THROW(tree.InsertNode(index, n, A), fw::OutOfBoundsException) << index;
    EXPECT_FALSE(n->observer_.lock());
    EXPECT_FALSE(n->Parent());
  }
  EXPECT_EQ(shape(), before);
  EXPECT_EQ(tree.refreshes, 0);
}

struct CycleCase {
  const char* name;
  const char* parent;  // where A goes
  std::function<void(Tree&, const NodeRef& parent, const NodeRef& node)> place;
};

class Cycles : public Lists, public ::testing::WithParamInterface<CycleCase> {};

// A node placed under itself, its child or its grandchild would make every
// walk endless: refused, and the tree is as it was.
TEST_P(Cycles, RefusedWithTheTreeUnchanged) {
  const NodeRef parent = tree.GetNodeByText(QString::fromLatin1(GetParam().parent));
  const QStringList before = shape();
  EXPECT_THROW(GetParam().place(tree, parent, A), fw::InvalidArgumentException);
  EXPECT_EQ(shape(), before);
  EXPECT_EQ(tree.refreshes, 0);
  EXPECT_TRUE(tree.reports.empty());
}

const std::function<void(Tree&, const NodeRef&, const NodeRef&)> kAdd = [](Tree& t, const NodeRef& p,
                                                                          const NodeRef& n) { t.AddNode(p, n); };
const std::function<void(Tree&, const NodeRef&, const NodeRef&)> kAddChild =
    [](Tree& t, const NodeRef& p, const NodeRef& n) { t.AddChildNode(p, n); };
const std::function<void(Tree&, const NodeRef&, const NodeRef&)> kInsert =
    [](Tree& t, const NodeRef& p, const NodeRef& n) { t.InsertNode(0, n, p); };

INSTANTIATE_TEST_SUITE_P(
    SelfChildGrandchild, Cycles,
    ::testing::Values(CycleCase{"AddSelf", "A", kAdd}, CycleCase{"AddChild", "A1", kAdd},
                      CycleCase{"AddGrandchild", "A2a", kAdd}, CycleCase{"AddChildNodeSelf", "A", kAddChild},
                      CycleCase{"AddChildNodeChild", "A2", kAddChild},
                      CycleCase{"AddChildNodeGrandchild", "A2a", kAddChild}, CycleCase{"InsertSelf", "A", kInsert},
                      CycleCase{"InsertChild", "A1", kInsert}, CycleCase{"InsertGrandchild", "A2a", kInsert}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lists, RemoveNodeTakesTheSubtreeOutAndTheNodeKeepsIt) {
  tree.RemoveNode(A);
  EXPECT_EQ(Texts(tree.Nodes), QStringList{QStringLiteral("B")});
  EXPECT_EQ(Texts(A->Nodes), (QStringList{"A1", "A2"}));
  EXPECT_TRUE(A->Expanded());
  EXPECT_EQ(A2a->Parent(), A2);
  tree.AddNode(A);
  EXPECT_EQ(Texts(tree.flattenNodes(true)), (QStringList{"B", "A", "A1", "A2", "A2a"}));

  // A node whose earlier sibling has children; a node not in the tree.
  tree.RemoveNode(A2);
  EXPECT_EQ(Texts(A->Nodes), QStringList{QStringLiteral("A1")});
  EXPECT_EQ(A2->Parent(), A);
  tree.refreshes = 0;
  tree.RemoveNode(Node(QStringLiteral("stranger")));
  EXPECT_EQ(tree.refreshes, 1);
  tree.RemoveNode(NodeRef());
  EXPECT_EQ(tree.refreshes, 1) << "RemoveNode(Nil) does nothing";
  EXPECT_EQ(Texts(tree.flattenNodes(true)), (QStringList{"B", "A", "A1"}));
}

TEST_F(Lists, RemoveNodeByIndexUsesThePositionsOfTheLastPaint) {
  tree.RemoveNode(int64_t(0));  // no paint yet: nothing listed
  EXPECT_EQ(tree.Nodes.size(), 2u);
  tree.paint();
  tree.RemoveNode(int64_t(0));
  tree.RemoveNode(int64_t(0));  // still A, already gone
  EXPECT_EQ(Texts(tree.Nodes), QStringList{QStringLiteral("B")});
  tree.RemoveNode(int64_t(2));  // A2 of the last paint, still under A
  EXPECT_EQ(Texts(A->Nodes), QStringList{QStringLiteral("A1")});
  tree.RemoveNode(int64_t(4));
  tree.RemoveNode(int64_t(-1));
  EXPECT_EQ(tree.refreshes, 6);
  EXPECT_EQ(Texts(tree.flattenedNodeList_), (QStringList{"A", "A1", "A2", "B"})) << "changed before a paint";
}

TEST_F(Lists, RemoveAllNodesKeepsTheParentsFlags) {
  tree.RemoveAllNodes(A);
  EXPECT_TRUE(A->Nodes.empty());
  EXPECT_TRUE(A->Expanded());
  EXPECT_TRUE(A->CanExpand());
  tree.RemoveAllNodes(nullptr);
  EXPECT_TRUE(tree.Nodes.empty());
  EXPECT_EQ(tree.refreshes, 2);
}

TEST_F(Lists, EmptyTree) {
  Tree empty;
  EXPECT_TRUE(empty.flattenNodes(false).empty());
  EXPECT_EQ(empty.LastNodeIndex(), -1);
  EXPECT_FALSE(empty.Node(0));
  empty.RemoveNode(int64_t(0));
  EXPECT_EQ(empty.refreshes, 1);
  EXPECT_EQ(tree.LastNodeIndex(), 1);
  EXPECT_EQ(tree.Node(1), B);
  EXPECT_FALSE(tree.Node(2));
  EXPECT_FALSE(tree.Node(-1));
}

TEST_F(Lists, ExpandParentsOpensTheAncestorsOnly) {
  tree.ExpandParents(B);
  EXPECT_FALSE(B->Expanded());
  A->Expanded(false);
  tree.ExpandParents(A2a);
  EXPECT_TRUE(A2->Expanded());
  EXPECT_TRUE(A->Expanded());
  EXPECT_FALSE(A2a->Expanded());
  EXPECT_THROW(tree.ExpandParents(nullptr), fw::NilObjectException);
}

// A removed node keeps its Parent link, so the links can run in a circle
// while the lists stay a tree; the walk up still ends.
TEST_F(Lists, ExpandParentsEndsOnParentLinksInACircle) {
  tree.RemoveNode(A2);   // A2 keeps Parent A
  tree.AddNode(A2, A);   // A's Parent is now A2
  tree.ExpandParents(A1);
  EXPECT_TRUE(A->Expanded());
  EXPECT_TRUE(A2->Expanded());
}

TEST_F(Lists, IsChildOfAndGetParentIndex) {
  EXPECT_FALSE(tree.IsChildOf(A, A));
  EXPECT_TRUE(tree.IsChildOf(nullptr, B));
  EXPECT_TRUE(tree.IsChildOf(nullptr, A2a));
  EXPECT_TRUE(tree.IsChildOf(A, A2a));
  EXPECT_FALSE(tree.IsChildOf(A2a, A));
  EXPECT_FALSE(tree.IsChildOf(nullptr, Node(QStringLiteral("stranger"))));

  EXPECT_EQ(tree.getParentIndex(B), 1);
  EXPECT_EQ(tree.getParentIndex(A2), 1);
  EXPECT_EQ(tree.getParentIndex(nullptr), -1);
  tree.RemoveNode(A2);
  EXPECT_EQ(tree.getParentIndex(A2), -1);
}

}  // namespace
