// Moving nodes by their reorder handle: the thirds of the target row, the
// rows around an open parent, the ends of the list, the owner's veto, a
// plain drag that moves nothing, the drop's refusals, and framework drags
// moving the hover.

#include "TreeViewInputSupport.h"

#include "tests/support/Drops.h"

#include <QMimeData>

namespace {

using namespace treeviewtest;
using P = KestovaTreeView::DropPositions;

class DropTest : public TreeInputTest {
 protected:
  // Four reorderable roots R0 .. R3.
  void SetUp() override {
    TreeInputTest::SetUp();
    Four();
  }
  void Four() {
    Fresh(4);
    for (const NodeRef& n : tree->Nodes) n->CanReorder(true);
    Paint();
    log.clear();
  }
  // Drags node by its handle to y (by way of its own row's neighbour, so
  // the drag begins over a row), and releases there.
  void DragTo(const NodeRef& node, double y) {
    Paint();
    const QPointF handle = IconPoint(node, KestovaTreeView::Part::ReorderHandle);
    DragThrough(handle, {handle + QPointF(0, 6), QPointF(handle.x(), y)});
  }
  double RowY(int row, double within) { return 32 + row * 29 + within; }
  QStringList Roots() { return Texts(tree->Nodes); }
};

TEST_P(DropTest, TheThirdsOfTheTargetRowChooseBeforeInsideOrAfter) {
  struct ThirdCase {
    double within;
    QStringList roots;
    QStringList childrenOfR2;
  };
  const ThirdCase cases[] = {
      {2, {"R1", "R0", "R2", "R3"}, {}},
      {14, {"R1", "R2", "R3"}, {"R0"}},
      {26, {"R1", "R2", "R0", "R3"}, {}},
  };
  for (const ThirdCase& c : cases) {
    SCOPED_TRACE(c.within);
    Four();
    DragTo(tree->Nodes[0], RowY(2, c.within));
    EXPECT_EQ(Roots(), c.roots);
    EXPECT_EQ(Texts(tree->GetNodeByText(QStringLiteral("R2"))->Nodes), c.childrenOfR2);
    EXPECT_EQ(log.back(), QStringLiteral("MouseUp"));
  }
  // Inside a collapsed node: its last child, and it stays collapsed.
  const NodeRef r2 = tree->GetNodeByText(QStringLiteral("R2"));
  EXPECT_FALSE(r2->Expanded());
}

TEST_P(DropTest, TheLowerThirdOfAnOpenParentMeansItsFirstChild) {
  const NodeRef r1 = tree->Nodes[1];
  tree->AddNode(r1, Node(QStringLiteral("C0")));
  r1->Expanded(true);
  Paint();
  DragTo(tree->Nodes[0], RowY(1, 26));
  EXPECT_EQ(Roots(), (QStringList{"R1", "R2", "R3"}));
  EXPECT_EQ(Texts(r1->Nodes), (QStringList{"R0", "C0"}));
  EXPECT_TRUE(r1->Expanded());
  EXPECT_EQ(tree->Nodes[0]->Nodes[0]->Parent(), r1);
}

TEST_P(DropTest, TheLowerThirdOfAClosedParentMeansItsNextSibling) {
  const NodeRef r1 = tree->Nodes[1];
  tree->AddNode(r1, Node(QStringLiteral("C0")));
  Paint();
  DragTo(tree->Nodes[0], RowY(1, 26));
  EXPECT_EQ(Roots(), (QStringList{"R1", "R0", "R2", "R3"}));
  EXPECT_EQ(Texts(r1->Nodes), QStringList{"C0"});
}

TEST_P(DropTest, IndicesCountAfterTheNodeIsTakenOut) {
  DragTo(tree->Nodes[0], RowY(2, 26));
  EXPECT_EQ(Roots(), (QStringList{"R1", "R2", "R0", "R3"}));
}

TEST_P(DropTest, BelowTheLastRowOrAboveTheFirstGoesToAnEndOfTheRoots) {
  DragTo(tree->Nodes[0], RowY(6, 0));
  EXPECT_EQ(Roots(), (QStringList{"R1", "R2", "R3", "R0"}));
  // Up over the header band: before the first root.
  DragTo(tree->Nodes[2], 10);
  EXPECT_EQ(Roots(), (QStringList{"R3", "R1", "R2", "R0"}));
}

TEST_P(DropTest, AnOwnerAnsweringTrueKeepsTheTree) {
  QStringList drops;
  tree->NodeDrop = [&](const NodeRef& n, const NodeRef& t, P p) {
    drops << QStringLiteral("%1 %2 %3").arg(Name(n), Name(t)).arg(int(p));
    return true;
  };
  DragTo(tree->Nodes[0], RowY(2, 26));
  EXPECT_EQ(Roots(), (QStringList{"R0", "R1", "R2", "R3"}));
  EXPECT_EQ(drops, QStringList{"R0 R2 2"});
  // The drop the owner took is none the tree made.
  EXPECT_FALSE(tree->DoDrop(tree->Nodes[0], tree->Nodes[2], P::After));
  EXPECT_EQ(Roots(), (QStringList{"R0", "R1", "R2", "R3"}));
}

// Only a drag by the handle moves a node, and it moves the node pressed.
TEST_P(DropTest, APlainDragMovesNothingAndADragMovesThePressedNode) {
  bool dropped = false;
  tree->NodeDrop = [&](const NodeRef&, const NodeRef&, P) { return dropped = true, false; };
  const QPointF text = RowPoint(tree->Nodes[0]);
  DragThrough(text, {text + QPointF(0, 6), QPointF(text.x(), RowY(2, 26))});
  EXPECT_EQ(Roots(), (QStringList{"R0", "R1", "R2", "R3"}));
  EXPECT_FALSE(dropped);
  // The first step lands on R1's row: R0, pressed, is the one that moves.
  const QPointF handle = IconPoint(tree->Nodes[0], KestovaTreeView::Part::ReorderHandle);
  DragThrough(handle, {QPointF(handle.x(), RowY(1, 14)), QPointF(handle.x(), RowY(3, 26))});
  EXPECT_EQ(Roots(), (QStringList{"R1", "R2", "R3", "R0"}));
  // A node that cannot be reordered offers no handle to drag.
  tree->Nodes[0]->CanReorder(false);
  Paint();
  DragThrough(RowPoint(tree->Nodes[0], 380), {QPointF(380, RowY(3, 26))});
  EXPECT_EQ(Roots(), (QStringList{"R1", "R2", "R3", "R0"}));
}

TEST_P(DropTest, AReorderStepOverNoRowBeforeTheDragBeganIsSkipped) {
  const QPointF handle = IconPoint(tree->Nodes[3], KestovaTreeView::Part::ReorderHandle);
  Hover(handle);
  testinput::Press(tree, handle);
  testinput::Drag(tree, QPointF(handle.x(), 300));
  EXPECT_EQ(tree->dragItem_, nullptr);
  EXPECT_EQ(tree->lastDragY_, int64_t(handle.y()));
  testinput::Release(tree, QPointF(handle.x(), 300));
  EXPECT_EQ(Roots(), (QStringList{"R0", "R1", "R2", "R3"}));
  EXPECT_EQ(log.back(), QStringLiteral("MouseUp"));
}

TEST_P(DropTest, TheDropRefusesAPlaceInsideTheDraggedSubtree) {
  const NodeRef r0 = tree->Nodes[0], child = Node(QStringLiteral("C"));
  tree->AddNode(r0, child);
  bool asked = false;
  tree->NodeDrop = [&](const NodeRef&, const NodeRef&, P) { return asked = true, false; };
  for (P p : {P::Before, P::Inside, P::After}) {
    EXPECT_FALSE(tree->DoDrop(r0, child, p));
    EXPECT_FALSE(tree->DoDrop(r0, r0, p));
  }
  EXPECT_FALSE(tree->DoDrop(r0, nullptr, P::Inside));
  EXPECT_FALSE(tree->DoDrop(r0, tree->Nodes[1], P(7)));
  EXPECT_FALSE(tree->DoDrop(nullptr, r0, P::Before));
  EXPECT_FALSE(asked);
  EXPECT_EQ(Roots(), (QStringList{"R0", "R1", "R2", "R3"}));
  EXPECT_EQ(Texts(r0->Nodes), QStringList{"C"});
  // A child can leave for the roots.
  EXPECT_TRUE(tree->DoDrop(child, nullptr, P::Before));
  EXPECT_EQ(Roots(), (QStringList{"C", "R0", "R1", "R2", "R3"}));
  EXPECT_EQ(child->Parent(), nullptr);
  EXPECT_TRUE(r0->Nodes.empty());
}

TEST_P(DropTest, AFrameworkDragMovesTheHoverToTheRowUnderIt) {
  tree->AcceptTextDrop();
  QMimeData data;
  data.setText(QStringLiteral("text"));
  testdrop::Enter(tree, data, RowPoint(tree->Nodes[0]).toPoint());
  testdrop::Move(tree, data, RowPoint(tree->Nodes[2]).toPoint());
  EXPECT_EQ(tree->hovered_.node, tree->Nodes[2]);
  // Below the rows the hover stays.
  testdrop::Move(tree, data, QPoint(100, 300));
  EXPECT_EQ(tree->hovered_.node, tree->Nodes[2]);
  tree->Enabled(false);
  testdrop::Move(tree, data, RowPoint(tree->Nodes[1]).toPoint());
  EXPECT_EQ(tree->hovered_.node, tree->Nodes[2]);
  testdrop::Leave(tree);
}

INSTANTIATE_TEST_SUITE_P(Scales, DropTest, ::testing::Values(1.0, 2.0));

}  // namespace
