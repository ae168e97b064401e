// Rows of the grid and the tree view: the grid's edits (begun from a double
// press, ended by Return, Escape and a press), its column move, focus loss,
// opening and scroll; the tree view's double press, edits, check box, multiple
// selection, column resize, plain drag, release and its drop below the rows.
// The fixture and the check are tests/support/RaiseClosed.h.

#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"

#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopScrollbar.h"

#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace raisesclosed::gridtree {

// The widget holding the keyboard on the control's window, other than the
// control itself: the editor it opened.
QWidget* EditorOf(QWidget* control) {
  QWidget* w = QApplication::focusWidget();
  return w && w != control && w->window() == control->window() ? w : nullptr;
}

// A key typed into the editor once it holds the focus.
std::function<void()> KeyInEditor(QWidget* control, int key, QString text) {
  EXPECT_TRUE(kestova::test::WaitFor([control] { return EditorOf(control) != nullptr; }, 5000))
      << "the editor takes the focus";
  return [control, key, text] {
    if (QWidget* w = EditorOf(control)) realinput::Key(w, key, Qt::NoModifier, text);
  };
}

std::function<void()> DoubleAt(QWidget* c, QPointF p) {
  return [c, p] {
    realinput::Move(c, p - QPointF(4, 0));
    realinput::Move(c, p);
    QCoreApplication::processEvents();
    realinput::DoubleClick(c, p);
  };
}

// ---- Grid ----------------------------------------------------------------------------------------

// Three rows of 24 points under a header of 30, columns of 100 points.
KestovaGrid* Grid(RaiseClosed& t, int columns = 1) {
  auto* grid = t.Place<KestovaGrid>(10, 10, 400, 300);
  grid->HasScrollbars(false);
  for (int c = 0; c < columns; ++c) {
    const QString id = QStringLiteral("c%1").arg(c);
    grid->AddColumn(fw::New<KestovaGridColumn>(id, id, "100"));
  }
  for (int i = 0; i < 3; ++i) {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    for (int c = 0; c < columns; ++c) row->Value(QStringLiteral("c%1").arg(c), fw::Variant(QString::number(i)));
    grid->AddRow(row);
  }
  t.Follow(grid);
  return grid;
}

constexpr double kGridRow1 = 30 + 24 + 12;

// A double press on the second row's cell, whose handler opens the editor
// there as a program does.
Rig GridEditFromDoublePress(RaiseClosed& t, bool beforeAsks) {
  auto* grid = Grid(t);
  grid->CellDoubleClick = [grid](const KestovaGrid::RowRef& row, const KestovaGrid::ColumnRef& column) {
    grid->EditCell(row, column);
  };
  grid->BeforeEdit = [&t, beforeAsks](const KestovaGrid::ColumnRef&, const KestovaGrid::RowRef&, fw::Rect&) {
    beforeAsks ? t.Raised() : t.After();
    return false;
  };
  grid->EditBegun = [&t, beforeAsks](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) {
    beforeAsks ? t.After() : t.Raised();
  };
  grid->EditCanceled = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.After(); };
  grid->EditKeyDown = [&t](const QString&) {
    t.After();
    return false;
  };
  t.OpenWindow();
  return {grid, DoubleAt(grid, {50, kGridRow1})};
}

Rig GridBeforeEdit(RaiseClosed& t) { return GridEditFromDoublePress(t, true); }
Rig GridEditBegun(RaiseClosed& t) { return GridEditFromDoublePress(t, false); }

// The program opened the editor over the second row's cell.
KestovaGrid* GridEditing(RaiseClosed& t) {
  auto* grid = Grid(t);
  grid->SelectionChanged = [&t] { t.After(); };
  grid->RowClick = [&t](const KestovaGrid::RowRef&) { t.After(); };
  t.OpenWindow();
  grid->EditCell(1, 0);
  return grid;
}

Rig GridEditCommitted(RaiseClosed& t) {
  auto* grid = GridEditing(t);
  grid->EditCommitted = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.Raised(); };
  grid->EditCanceled = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.After(); };
  return {grid, KeyInEditor(grid, Qt::Key_Return, QStringLiteral("\r"))};
}

Rig GridEditCanceled(RaiseClosed& t) {
  auto* grid = GridEditing(t);
  grid->EditCanceled = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.Raised(); };
  grid->EditCommitted = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.After(); };
  return {grid, KeyInEditor(grid, Qt::Key_Escape, QStringLiteral("\x1b"))};
}

// A press on another row ends the edit as a cancellation, then goes on
// (the row's click and selection follow).
Rig GridEditCanceledByAPress(RaiseClosed& t) {
  auto* grid = GridEditing(t);
  grid->EditCanceled = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { FirstAsks(t); };
  grid->CellClick = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) {
    t.After();
    return false;
  };
  EXPECT_TRUE(kestova::test::WaitFor([grid] { return EditorOf(grid) != nullptr; }, 5000))
      << "the editor takes the focus";
  return {grid, ClickAt(grid, {50, 30 + 2 * 24 + 12})};
}

// The editor loses the focus to a button: the edit ends as a cancellation.
Rig GridEditCanceledByFocusLoss(RaiseClosed& t) {
  auto* other = t.Place<fw::DesktopButton>(20, 330, 100, 26);
  other->Caption(QStringLiteral("Go"));
  auto* grid = GridEditing(t);
  grid->EditCanceled = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.Raised(); };
  grid->EditCommitted = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.After(); };
  grid->FocusLost = [&t] { t.After(); };
  EXPECT_TRUE(kestova::test::WaitFor([grid] { return EditorOf(grid) != nullptr; }, 5000))
      << "the editor takes the focus";
  return {grid, ClickAt(other, {50, 13})};
}

// The second column's header held, then dragged onto the first.
Rig GridColumnReorder(RaiseClosed& t) {
  auto* grid = Grid(t, 2);
  grid->ColumnReorder = [&t](const KestovaGrid::ColumnRef&, int64_t, int64_t) { FirstAsks(t); };
  grid->HeaderClick = [&t](const KestovaGrid::ColumnRef&) {
    t.After();
    return false;
  };
  t.OpenWindow();
  return {grid, [grid] {
            QPointer<QWidget> held(grid);
            const QPointF from(150, 15), to(40, 15);
            realinput::Move(grid, from);
            realinput::Press(grid, from);
            Pass(1000);
            if (held) realinput::MoveInSteps(grid, from, to);
            if (held) realinput::Release(grid, to);
          }};
}

// A row pressed gives the grid the focus; a press on a button takes it.
Rig GridFocusLost(RaiseClosed& t) {
  auto* other = t.Place<fw::DesktopButton>(20, 330, 100, 26);
  other->Caption(QStringLiteral("Go"));
  auto* grid = Grid(t);
  t.OpenWindow();
  PressAt(grid, {50, kGridRow1});
  EXPECT_TRUE(kestova::test::WaitFor([grid] { return QApplication::focusWidget() == grid; }, 5000))
      << "the grid takes the focus";
  grid->FocusLost = [&t] { t.Raised(); };
  grid->SelectionChanged = [&t] { t.After(); };
  return {grid, ClickAt(other, {50, 13})};
}

// The program places a new grid on the standing window.
Rig GridOpening(RaiseClosed& t) {
  auto* anchor = t.Place<fw::DesktopButton>(20, 330, 80, 24);
  t.OpenWindow();
  auto* grid = new KestovaGrid;
  grid->Left(10);
  grid->Top(10);
  grid->Width(400);
  grid->Height(300);
  grid->AddColumn(fw::New<KestovaGridColumn>("v", "v", "100"));
  grid->Opening = [&t] { t.Raised(); };
  grid->Scroll = [&t] { t.After(); };
  grid->MouseMove = [&t](int64_t, int64_t, const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) {
    t.After();
    return false;
  };
  t.Follow(grid);
  QPointer<fw::DesktopWindow> window(anchor->Window());
  return {grid, [window, grid] {
            if (window) window->AddControl(grid);
          }};
}

// The wheel turned over the rows: the grid scrolls one row.
Rig GridScroll(RaiseClosed& t) {
  auto* grid = Grid(t);
  grid->Scroll = [&t] { FirstAsks(t); };
  grid->MouseWheel = [&t](int64_t, int64_t, int64_t, int64_t) {
    t.After();
    return false;
  };
  grid->MouseMove = [&t](int64_t, int64_t, const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) {
    t.After();
    return false;
  };
  t.OpenWindow();
  return {grid, [grid] {
            const QPointF p(50, kGridRow1);
            realinput::Move(grid, p);
            realinput::Wheel(grid, p, QPoint(0, -120));
          }};
}

// Thirty rows with the grid's bars: a press on the vertical bar's track
// below its thumb scrolls a page (one row), a repeat of it perhaps more.
Rig GridScrollByTheBar(RaiseClosed& t) {
  auto* grid = t.Place<KestovaGrid>(10, 10, 400, 300);
  grid->AddColumn(fw::New<KestovaGridColumn>("v", "v", "100"));
  for (int i = 0; i < 30; ++i) {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    row->Value("v", fw::Variant(i));
    grid->AddRow(row);
  }
  t.Follow(grid);
  grid->Scroll = [&t] { FirstAsks(t); };
  grid->MouseMove = [&t](int64_t, int64_t, const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) {
    t.After();
    return false;
  };
  t.OpenWindow();
  fw::DesktopScrollbar* bar = grid->ScrollbarVertical();
  EXPECT_TRUE(bar && bar->isVisible()) << "the grid shows its vertical bar";
  if (!bar) return {grid, [] {}};
  return {grid, ClickAt(bar, {bar->width() / 2.0, bar->height() - 30.0})};
}

// ---- Tree view -----------------------------------------------------------------------------------

struct Kind {
  bool canCheck = false, canEdit = false, canReorder = false, canExpand = false;
};

// Four roots of one kind: none opens, so a double press on a row reports
// itself (an editable node opens its editor, one that expands toggles).
KestovaTreeView* Tree(RaiseClosed& t, Kind kind = {}, int columns = 1) {
  auto* tree = t.Place<KestovaTreeView>(10, 20, 400, 300);
  tree->ColumnCount(columns);
  for (int i = 0; i < 4; ++i)
    tree->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("R%1").arg(i), kind.canCheck, nullptr, fw::Variant(),
                                               false, false, false, 0, kind.canEdit, kind.canReorder,
                                               kind.canExpand));
  t.Follow(tree);
  return tree;
}

QPointF At(KestovaTreeView* tree, int index, KestovaTreeView::Part part = KestovaTreeView::Part::Text) {
  const KestovaTreeView::NodeRef node = tree->Nodes[size_t(index)];
  const std::optional<fw::Rect> b = tree->PartBounds(node, part);
  EXPECT_TRUE(b && node->Bounds) << "the row shows the part";
  const fw::Rect r = node->Bounds.value_or(fw::Rect()), p = b.value_or(fw::Rect());
  return {r.Left + p.Left + p.Width / 2, r.Top + p.Top + p.Height / 2};
}

// The selection's events that a press and its release raise first.
void SelectionFollowed(RaiseClosed& t, KestovaTreeView* tree) {
  tree->NodeSelectionChange = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  tree->SelectionChanged = [&t] { t.After(); };
}

Rig TreeViewNodeDoubleClick(RaiseClosed& t) {
  auto* tree = Tree(t);
  tree->NodeDoubleClick = [&t](const KestovaTreeView::NodeRef&) { t.Raised(); };
  tree->NodeExpand = [&t](const KestovaTreeView::NodeRef&) {
    t.After();
    return false;
  };
  SelectionFollowed(t, tree);
  t.OpenWindow();
  return {tree, DoubleAt(tree, At(tree, 2))};
}

Rig TreeViewNodeEditBegin(RaiseClosed& t) {
  auto* tree = Tree(t, {.canEdit = true});
  tree->NodeEditBegin = [&t](const KestovaTreeView::NodeRef&) { t.Raised(); };
  tree->NodeDoubleClick = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  tree->NodeEditCanceled = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  tree->NodeEditComplete = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  SelectionFollowed(t, tree);
  t.OpenWindow();
  return {tree, DoubleAt(tree, At(tree, 2))};
}

// The program opened the third root's editor.
KestovaTreeView* TreeEditing(RaiseClosed& t) {
  auto* tree = Tree(t, {.canEdit = true});
  SelectionFollowed(t, tree);
  t.OpenWindow();
  tree->EditNode(tree->Nodes[2]);
  return tree;
}

Rig TreeViewNodeEditComplete(RaiseClosed& t) {
  auto* tree = TreeEditing(t);
  tree->NodeEditComplete = [&t](const KestovaTreeView::NodeRef&) { t.Raised(); };
  tree->NodeEditCanceled = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  tree->NodeEditBegin = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  return {tree, KeyInEditor(tree, Qt::Key_Return, QStringLiteral("\r"))};
}

Rig TreeViewNodeEditCanceled(RaiseClosed& t) {
  auto* tree = TreeEditing(t);
  tree->NodeEditCanceled = [&t](const KestovaTreeView::NodeRef&) { t.Raised(); };
  tree->NodeEditComplete = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  return {tree, KeyInEditor(tree, Qt::Key_Escape, QStringLiteral("\x1b"))};
}

// Tab commits the edit, then opens the next row's editor.
Rig TreeViewNodeEditCompleteByTab(RaiseClosed& t) {
  auto* tree = TreeEditing(t);
  tree->NodeEditComplete = [&t](const KestovaTreeView::NodeRef&) { t.Raised(); };
  tree->NodeEditBegin = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  tree->NodeEditCanceled = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  return {tree, KeyInEditor(tree, Qt::Key_Tab, QStringLiteral("\t"))};
}

// Return on the current row opens its editor.
Rig TreeViewNodeEditBeginByReturn(RaiseClosed& t) {
  auto* tree = Tree(t, {.canEdit = true});
  t.OpenWindow();
  PressAt(tree, At(tree, 2));
  tree->NodeEditBegin = [&t](const KestovaTreeView::NodeRef&) { t.Raised(); };
  tree->NodeEditComplete = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  SelectionFollowed(t, tree);
  return {tree, KeyInto(tree, Qt::Key_Return, QStringLiteral("\r"))};
}

Rig TreeViewNodeValueChange(RaiseClosed& t) {
  auto* tree = Tree(t, {.canCheck = true});
  tree->NodeValueChange = [&t](const KestovaTreeView::NodeRef&) { t.Raised(); };
  SelectionFollowed(t, tree);
  tree->MouseUp = [&t](double, double) { t.After(); };
  t.OpenWindow();
  return {tree, ClickAt(tree, At(tree, 2, KestovaTreeView::Part::CheckBox))};
}

// Space on the current row's check box.
Rig TreeViewNodeValueChangeBySpace(RaiseClosed& t) {
  auto* tree = Tree(t, {.canCheck = true});
  t.OpenWindow();
  PressAt(tree, At(tree, 2));
  tree->NodeValueChange = [&t](const KestovaTreeView::NodeRef&) { t.Raised(); };
  SelectionFollowed(t, tree);
  return {tree, KeyInto(tree, Qt::Key_Space, QStringLiteral(" "))};
}

Rig TreeViewNodeMultiselectionChange(RaiseClosed& t) {
  auto* tree = Tree(t);
  tree->MultiSelect(true);
  tree->NodeMultiselectionChange = [&t](const KestovaTreeView::NodeList&) { t.Raised(); };
  SelectionFollowed(t, tree);
  tree->MouseUp = [&t](double, double) { t.After(); };
  t.OpenWindow();
  return {tree, ClickAt(tree, At(tree, 2))};
}

// The first row clicked, then the third with Shift held: the block of rows
// between is selected.
Rig TreeViewNodeMultiselectionChangeByShift(RaiseClosed& t) {
  auto* tree = Tree(t);
  tree->MultiSelect(true);
  t.OpenWindow();
  PressAt(tree, At(tree, 0));
  tree->NodeMultiselectionChange = [&t](const KestovaTreeView::NodeList& selected) {
    EXPECT_EQ(selected.size(), 3u) << "the block of the three rows";
    t.Raised();
  };
  SelectionFollowed(t, tree);
  tree->MouseUp = [&t](double, double) { t.After(); };
  const QPointF p = At(tree, 2);
  return {tree, [tree, p] {
            QPointer<QWidget> held(tree);
            realinput::KeyPress(tree, Qt::Key_Shift, Qt::ShiftModifier);
            ClickAt(tree, p)();
            if (held) realinput::KeyRelease(tree, Qt::Key_Shift, Qt::NoModifier);
            realinput::detail::HeldKeys() = Qt::NoModifier;
          }};
}

// Two columns of 200 points: the first one's right edge dragged on a row.
Rig TreeViewColumnResized(RaiseClosed& t) {
  auto* tree = Tree(t, {}, 2);
  tree->AllowColumnResize(true);
  tree->ColumnResized = [&t](int64_t) { t.Raised(); };
  tree->MouseUp = [&t](double, double) { t.After(); };
  SelectionFollowed(t, tree);
  t.OpenWindow();
  const double y = At(tree, 1).y();
  return {tree, [tree, y] {
            QPointer<QWidget> held(tree);
            const QPointF from(tree->ColumnWidth(0) - 2, y), to(from.x() + 30, y);
            realinput::Move(tree, from);
            realinput::Press(tree, from);
            if (held) realinput::MoveInSteps(tree, from, to);
            if (held) realinput::Release(tree, to);
          }};
}

// A plain drag from a row goes to the program, step by step.
Rig TreeViewMouseDrag(RaiseClosed& t) {
  auto* tree = Tree(t);
  tree->CanDrag(true);
  tree->MouseDrag = [&t](const KestovaTreeView::NodeRef&, double, double) { FirstAsks(t); };
  tree->MouseUp = [&t](double, double) { t.After(); };
  SelectionFollowed(t, tree);
  t.OpenWindow();
  const QPointF from = At(tree, 0), to = At(tree, 3);
  return {tree, [tree, from, to] {
            QPointer<QWidget> held(tree);
            realinput::Move(tree, from);
            realinput::Press(tree, from);
            if (held) realinput::MoveInSteps(tree, from, to);
            if (held) realinput::Release(tree, to);
          }};
}

Rig TreeViewMouseUp(RaiseClosed& t) {
  auto* tree = Tree(t);
  tree->MouseUp = [&t](double, double) { t.Raised(); };
  tree->MouseExitNode = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  SelectionFollowed(t, tree);
  t.OpenWindow();
  return {tree, ClickAt(tree, At(tree, 2))};
}

// The first root dragged by its handle below the last row: it goes to the
// end of the roots.
Rig TreeViewNodeDropBelowTheRows(RaiseClosed& t) {
  auto* tree = Tree(t, {.canReorder = true});
  tree->NodeDrop = [&t](const KestovaTreeView::NodeRef&, const KestovaTreeView::NodeRef&,
                        KestovaTreeView::DropPositions) {
    t.Raised();
    return false;
  };
  tree->MouseUp = [&t](double, double) { t.After(); };
  SelectionFollowed(t, tree);
  t.OpenWindow();
  const QPointF handle = At(tree, 0, KestovaTreeView::Part::ReorderHandle);
  const fw::Rect last = tree->Nodes[3]->Bounds.value_or(fw::Rect());
  const QPointF below(handle.x(), last.Bottom() + 30);
  return {tree, [tree, handle, below] {
            QPointer<QWidget> held(tree);
            realinput::Move(tree, handle);
            realinput::Press(tree, handle);
            if (held) realinput::MoveInSteps(tree, handle, below);
            if (held) realinput::Release(tree, below);
          }};
}

}  // namespace raisesclosed::gridtree

namespace raisesclosed {

const Case kGridTreeCases[] = {
    {"KestovaGrid_BeforeEdit", gridtree::GridBeforeEdit},
    {"KestovaGrid_EditBegun", gridtree::GridEditBegun},
    {"KestovaGrid_EditCommitted", gridtree::GridEditCommitted},
    {"KestovaGrid_EditCanceled", gridtree::GridEditCanceled},
    {"KestovaGrid_EditCanceledByAPress", gridtree::GridEditCanceledByAPress},
    {"KestovaGrid_EditCanceledByFocusLoss", gridtree::GridEditCanceledByFocusLoss},
    {"KestovaGrid_ColumnReorder", gridtree::GridColumnReorder},
    {"KestovaGrid_FocusLost", gridtree::GridFocusLost},
    {"KestovaGrid_Opening", gridtree::GridOpening},
    {"KestovaGrid_Scroll", gridtree::GridScroll},
    {"KestovaGrid_ScrollByTheBar", gridtree::GridScrollByTheBar},
    {"KestovaTreeView_NodeDoubleClick", gridtree::TreeViewNodeDoubleClick},
    {"KestovaTreeView_NodeEditBegin", gridtree::TreeViewNodeEditBegin},
    {"KestovaTreeView_NodeEditComplete", gridtree::TreeViewNodeEditComplete},
    {"KestovaTreeView_NodeEditCompleteByTab", gridtree::TreeViewNodeEditCompleteByTab},
    {"KestovaTreeView_NodeEditBeginByReturn", gridtree::TreeViewNodeEditBeginByReturn},
    {"KestovaTreeView_NodeEditCanceled", gridtree::TreeViewNodeEditCanceled},
    {"KestovaTreeView_NodeValueChange", gridtree::TreeViewNodeValueChange},
    {"KestovaTreeView_NodeValueChangeBySpace", gridtree::TreeViewNodeValueChangeBySpace},
    {"KestovaTreeView_NodeMultiselectionChange", gridtree::TreeViewNodeMultiselectionChange},
    {"KestovaTreeView_NodeMultiselectionChangeByShift", gridtree::TreeViewNodeMultiselectionChangeByShift},
    {"KestovaTreeView_ColumnResized", gridtree::TreeViewColumnResized},
    {"KestovaTreeView_MouseDrag", gridtree::TreeViewMouseDrag},
    {"KestovaTreeView_MouseUp", gridtree::TreeViewMouseUp},
    {"KestovaTreeView_NodeDropBelowTheRows", gridtree::TreeViewNodeDropBelowTheRows},
};

INSTANTIATE_TEST_SUITE_P(GridTree, RaiseClosed, ::testing::ValuesIn(Rows(kGridTreeCases)), RowName);

}  // namespace raisesclosed
