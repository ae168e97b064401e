// The tree's raise as a click selects in a tree of many selected rows, a
// handler that asks its user while a timer closes the window: nothing of the
// tree acts after the close (no SelectionChanged, no paint), and the window
// is freed once the event is through.

#include "tests/support/RaiseClosed.h"

#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"

namespace raisesclosed::treeselect {

// A click on a row: NodeMultiselectionChange asks; SelectionChanged comes
// only while the tree stands.
raisesclosed::Rig NodeMultiselectionChangeClosing(raisesclosed::RaiseClosed& t) {
  auto* tree = t.Place<KestovaTreeView>(10, 20, 400, 300);
  tree->ColumnCount(1);
  tree->MultiSelect(true);
  for (int i = 0; i < 5; ++i)
    tree->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("R%1").arg(i), true, nullptr, fw::Variant(), false,
                                               false, true, 0, true, true, false));
  tree->NodeMultiselectionChange = [&t](const KestovaTreeView::NodeList&) { t.Raised(); };
  tree->SelectionChanged = [&t] { t.After(); };
  t.Follow(tree);
  t.OpenWindow();
  const KestovaTreeView::NodeRef node = tree->Nodes[2];
  EXPECT_TRUE(node->Bounds) << "the row is laid out";
  const fw::Rect r = node->Bounds.value_or(fw::Rect());
  const QPointF p(r.Left + r.Width / 2, r.Top + r.Height / 2);
  return {tree, [tree, p] { raisesclosed::PressAt(tree, p); }};
}

const raisesclosed::Case kCases[] = {
    {"KestovaTreeView_NodeMultiselectionChange", NodeMultiselectionChangeClosing},
};

}  // namespace raisesclosed::treeselect

namespace raisesclosed {

INSTANTIATE_TEST_SUITE_P(TreeView, RaiseClosed, ::testing::ValuesIn(Rows(treeselect::kCases)), RowName);

}  // namespace raisesclosed
