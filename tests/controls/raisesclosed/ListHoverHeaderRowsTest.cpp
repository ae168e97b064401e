// Rows of the list-like controls (lists, grid, tree, menus of items,
// tiles, thumbnails, task cards): hover, double and contextual presses, the
// wheel, the header, edits. The fixture and the check are
// tests/support/RaiseClosed.h.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"

#include "tests/support/CloseDuringWait.h"
#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace raisesclosed::listhover {

// The event under test: the first raise asks (Raised); a hover or a move
// raising it again while the window stands asks nothing more, and any raise
// after the close is counted.
void Ask(RaiseClosed& t) {
  if (t.asked) t.After();
  else t.Raised();
}

// The pointer moved a point at a time, while the control stands (held is
// taken before the gesture's first event).
void Steps(const QPointer<QWidget>& held, QPointF from, QPointF to) {
  // The larger axis distance, rounded up, gives the step count, so no step exceeds one point on
  // either axis. From (50, 66) to (80, 90) the distance is (30, 24), which makes 30 steps of (1,
  // 0.8). Equal points still give one step, which also keeps the division below from being by
  // zero.
  const QPointF d = to - from;
  const int steps = std::max(1, int(std::ceil(std::max(std::abs(d.x()), std::abs(d.y())))));
  // `from` itself is not sent, since i starts at 1, and the last step lands on `to`. `held` is
  // tested before each move because a handler may close the window and free the control in the
  // middle of the path.
  for (int i = 1; i <= steps && held; ++i) realinput::Move(held, from + d * (double(i) / steps));
}

// The pointer led to `from` (the control's first hover), then to `to`.
std::function<void()> MoveFromTo(QWidget* c, QPointF from, QPointF to) {
  return [c, from, to] {
    // The guard is made when the gesture runs, not when it is built, so the control must still
    // stand at that moment. From then on the pointer turns null if a raise frees it.
    QPointer<QWidget> held(c);
    realinput::Move(c, from - QPointF(4, 0));
    if (held) realinput::Move(c, from);
    // Events still queued from the lead-in are handled here, before the crossing starts. If they
    // free the control, Steps sees it through the same `held` and sends nothing.
    QCoreApplication::processEvents();
    Steps(held, from, to);
  };
}

// For events raised by the press or the release. `held` is first tested after the press, so the
// move ahead of it must leave the control standing: a rig whose hover asks belongs with
// MoveFromTo.
std::function<void()> RightAt(QWidget* c, QPointF p) {
  return [c, p] {
    QPointer<QWidget> held(c);
    realinput::Move(c, p);
    realinput::Press(c, p, Qt::RightButton);
    if (held) realinput::Release(c, p, Qt::RightButton);
  };
}

// The button stays down through the whole path, and the moves are a point apart, so a drag that
// starts after some distance starts on the way. If the window closes then, the remaining moves and
// the release are skipped. As in RightAt, the opening move must not be what asks.
std::function<void()> DragFromTo(QWidget* c, QPointF from, QPointF to) {
  return [c, from, to] {
    QPointer<QWidget> held(c);
    realinput::Move(c, from);
    realinput::Press(c, from);
    Steps(held, from, to);
    if (held) realinput::Release(c, to);
  };
}

// ---- Tree view -----------------------------------------------------------------------------------

KestovaTreeView* TreeOfFour(RaiseClosed& t) {
  // The window is opened here, before the rigs set their handlers, because NodeText reads row
  // bounds while a rig is being built and those exist after layout. Raises during the opening
  // therefore reach no handler of the rig.
  auto* tree = t.Place<KestovaTreeView>(10, 20, 400, 300);
  tree->ColumnCount(1);
  for (int i = 0; i < 4; ++i)
    tree->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("R%1").arg(i), false, nullptr, fw::Variant(), false,
                                               false, false, 0, false, false, true));
  t.Follow(tree);
  t.OpenWindow();
  return tree;
}

// The text's bounds are relative to its row, so the row's corner is added to reach the control's
// coordinates. A row at (0, 40) with text at (20, 2), 60 wide and 16 high, gives the point (50,
// 50).
QPointF NodeText(KestovaTreeView* tree, int index) {
  const KestovaTreeView::NodeRef node = tree->Nodes[index];
  const std::optional<fw::Rect> text = tree->PartBounds(node, KestovaTreeView::Part::Text);
  // EXPECT_TRUE records a failure and goes on, so the empty rectangles below stand in for missing
  // bounds and the optionals are not read while empty.
  EXPECT_TRUE(text && node->Bounds) << "the row shows its text";
  const fw::Rect r = node->Bounds.value_or(fw::Rect()), b = text.value_or(fw::Rect());
  return {r.Left + b.Left + b.Width / 2, r.Top + b.Top + b.Height / 2};
}

// The press asks first. The selection that a click on the row leads to must not be announced after
// the close, so both selection events go to After.
Rig TreeViewMouseDown(RaiseClosed& t) {
  auto* tree = TreeOfFour(t);
  tree->MouseDown = [&t](double, double) {
    Ask(t);
    return false;
  };
  tree->NodeSelectionChange = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  tree->SelectionChanged = [&t] { t.After(); };
  return {tree, ClickAt(tree, NodeText(tree, 2))};
}

// The move in RightAt puts the hover on row 2 before the press, so the tree has a hovered row to
// leave when the window closes. That exit must not be raised.
Rig TreeViewRightClick(RaiseClosed& t) {
  auto* tree = TreeOfFour(t);
  tree->RightClick = [&t](const KestovaTreeView::NodeRef&) { Ask(t); };
  tree->MouseExitNode = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  return {tree, RightAt(tree, NodeText(tree, 2))};
}

Rig TreeViewMouseEnterNode(RaiseClosed& t) {
  auto* tree = TreeOfFour(t);
  // Entering row 2 is what asks. Row 1's entry, part of the lead-in, also goes to After, but at
  // that time nothing has closed, and After is there for raises that follow the close.
  tree->MouseEnterNode = [&t, tree](const KestovaTreeView::NodeRef& node) {
    node == tree->Nodes[2] ? Ask(t) : t.After();
  };
  tree->MouseExitNode = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  return {tree, MoveFromTo(tree, NodeText(tree, 1), NodeText(tree, 2))};
}

Rig TreeViewMouseExitNode(RaiseClosed& t) {
  auto* tree = TreeOfFour(t);
  tree->MouseExitNode = [&t](const KestovaTreeView::NodeRef&) { Ask(t); };
  // Row 1's entry is the lead-in and is ignored. Leaving row 1 asks, so an entry on row 2 coming
  // after the close is what this handler catches.
  tree->MouseEnterNode = [&t, tree](const KestovaTreeView::NodeRef& node) {
    if (node != tree->Nodes[1]) t.After();
  };
  return {tree, MoveFromTo(tree, NodeText(tree, 1), NodeText(tree, 2))};
}

Rig TreeViewSelectionChanged(RaiseClosed& t) {
  auto* tree = TreeOfFour(t);
  // The reverse of the MouseDown rig: here the selection change itself asks, and the node's own
  // event for the same click must not follow the close.
  tree->SelectionChanged = [&t] { Ask(t); };
  tree->NodeSelectionChange = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  return {tree, ClickAt(tree, NodeText(tree, 2))};
}

// ---- Grid ----------------------------------------------------------------------------------------

// Three rows of 24 points under a header of 30, one sortable column.
KestovaGrid* GridOfThree(RaiseClosed& t) {
  // The window is left unopened, unlike in TreeOfFour: the grid rigs use fixed points instead of
  // laid-out bounds, so they set their handlers first and then open it themselves.
  auto* grid = t.Place<KestovaGrid>(10, 10, 400, 300);
  grid->HasScrollbars(false);
  grid->AddColumn(fw::New<KestovaGridColumn>("v", "v", "100"));
  for (int i = 0; i < 3; ++i) {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    // The values run 2, 1, 0, so sorting them in ascending order has to move rows.
    row->Value("v", fw::Variant(2 - i));
    grid->AddRow(row);
  }
  t.Follow(grid);
  return grid;
}

// The middle of the second row: the header's 30, one whole row of 24 and half a row make 66,
// within that row's span of 54 to 78. It must change along with the header or row height.
constexpr double kGridRow1 = 30 + 24 + 12;

Rig GridRowClick(RaiseClosed& t) {
  auto* grid = GridOfThree(t);
  // One click may raise the row's event, the cell's event and a selection change. The row's asks,
  // so neither of the others may come after the close.
  grid->RowClick = [&t](const KestovaGrid::RowRef&) { Ask(t); };
  grid->CellClick = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) {
    t.After();
    return false;
  };
  grid->SelectionChanged = [&t] { t.After(); };
  t.OpenWindow();
  return {grid, ClickAt(grid, {50, kGridRow1})};
}

Rig GridMouseMove(RaiseClosed& t) {
  auto* grid = GridOfThree(t);
  grid->MouseMove = [&t](int64_t, int64_t, const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) {
    Ask(t);
    return false;
  };
  t.OpenWindow();
  // The path ends at y 90, the middle of the third row (78 to 102), and x stays inside the
  // 100-point column. The event can be raised at many points on the way, which is why the handler
  // goes through Ask and not straight to Raised.
  return {grid, MoveFromTo(grid, {50, kGridRow1}, {80, kGridRow1 + 24})};
}

Rig GridMouseWheel(RaiseClosed& t) {
  auto* grid = GridOfThree(t);
  grid->MouseWheel = [&t](int64_t, int64_t, int64_t, int64_t) {
    Ask(t);
    return false;
  };
  // The move that places the pointer for the wheel may raise this while the window still stands.
  // What matters is a move raised once the wheel's handler has returned from the close.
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

Rig GridSorted(RaiseClosed& t) {
  auto* grid = GridOfThree(t);
  grid->Sorted = [&t](const KestovaGrid::ColumnRef&) { Ask(t); };
  grid->SelectionChanged = [&t] { t.After(); };
  t.OpenWindow();
  // The point is the middle of the heading: half of the 30-point header and half of the 100-point
  // column.
  return {grid, ClickAt(grid, {50, 15})};
}

// ---- List boxes ----------------------------------------------------------------------------------

KestovaListbox* ListboxWithHeader(RaiseClosed& t) {
  // Two columns of 100 put x 40 on the first heading and x 150 on the second, the points the rigs
  // use. The rows are added as c, a, b, so that a sort has something to reorder.
  auto* c = t.Place<KestovaListbox>(20, 20, 240, 100);
  c->ColumnCount(2);
  c->ColumnWidths(QStringLiteral("100, 100"));
  for (const char* s : {"c", "a", "b"}) c->AddRow(QString::fromLatin1(s));
  t.Follow(c);
  t.OpenWindow();
  return c;
}

Rig ListboxHeaderMouseEnter(RaiseClosed& t) {
  auto* c = ListboxWithHeader(t);
  // The second heading's entry asks. The first heading's entry and the exit from it go to After,
  // where they matter if they come after the close.
  c->HeaderMouseEnter = [&t](int column) { column == 1 ? Ask(t) : t.After(); };
  c->HeaderMouseExit = [&t](int) { t.After(); };
  return {c, MoveFromTo(c, {40, 14}, {150, 14})};
}

Rig ListboxHeaderMouseExit(RaiseClosed& t) {
  auto* c = ListboxWithHeader(t);
  c->HeaderMouseExit = [&t](int) { Ask(t); };
  // Column 0 is entered by the lead-in, so its entry is ignored. An entry on another column would
  // follow the exit that asks.
  c->HeaderMouseEnter = [&t](int column) {
    if (column != 0) t.After();
  };
  return {c, MoveFromTo(c, {40, 14}, {150, 14})};
}

Rig ListboxSortColumn(RaiseClosed& t) {
  auto* c = ListboxWithHeader(t);
  // The press on the first heading asks before the sort goes ahead, and a Change raised after the
  // close would show that the list went on working.
  c->SortColumn = [&t](int) {
    Ask(t);
    return false;
  };
  c->Change = [&t] { t.After(); };
  return {c, ClickAt(c, {40, 14})};
}

// ---- Drill menu ----------------------------------------------------------------------------------

// Three items with no children: a press chooses, it drills into nothing.
KestovaDrillMenu* DrillOfThree(RaiseClosed& t) {
  auto* drill = t.Place<KestovaDrillMenu>(10, 10, 300, 400);
  drill->Animated(false);
  for (int i = 0; i < 3; ++i) drill->AddItem(fw::New<KestovaDrillMenuItem>(QString::number(i), nullptr, -1));
  t.Follow(drill);
  t.OpenWindow();
  return drill;
}

// RowBounds is in scaled units while the input takes points, so the centre is divided by the scale
// factor. At a scale of 1.5, a row with top 60 and height 60 has its centre at 90, which becomes
// 60.
QPointF DrillRow(KestovaDrillMenu* drill, int row) {
  const fw::Rect r = drill->RowBounds(row);
  const double s = drill->ScaleFactor();
  return {(r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s};
}

Rig DrillMenuItemContextClick(RaiseClosed& t) {
  auto* drill = DrillOfThree(t);
  drill->ItemContextClick = [&t](const KestovaDrillMenu::ItemRef&) { Ask(t); };
  // The menu has a context event of its own besides the item's. Once the item's handler has seen
  // the window close, the menu's must not be raised for the same press.
  drill->ContextClick = [&t] { t.After(); };
  return {drill, RightAt(drill, DrillRow(drill, 1))};
}

// ---- Accordion, tiles, thumbnails: the pointer from the first item to the second --------------

KestovaAccordion* AccordionOfThree(RaiseClosed& t) {
  auto* accordion = t.Place<KestovaAccordion>(10, 10, 300, 400);
  closewait::AddThreeItems(accordion);
  t.Follow(accordion);
  t.OpenWindow();
  return accordion;
}

std::function<void()> AcrossHeaders(KestovaAccordion* accordion) {
  const QPointF second = closewait::SecondHeader(accordion);
  // The first header is aimed at 10 points below its top, after its Y is divided by the scale
  // factor. It shares the second header's x, so the pointer travels straight along the vertical
  // axis. Both points are read when the rig is built, so the accordion must already be laid out.
  const QPointF first(second.x(), double(accordion->Item(0)->Y) / accordion->ScaleFactor() + 10);
  return MoveFromTo(accordion, first, second);
}

Rig AccordionItemMouseEnter(RaiseClosed& t) {
  auto* accordion = AccordionOfThree(t);
  // Only the second item's entry asks; the first item's entry happens during the lead-in, with the
  // window still standing.
  accordion->ItemMouseEnter = [&t, accordion](const KestovaAccordion::ItemRef& item) {
    item == accordion->Item(1) ? Ask(t) : t.After();
  };
  accordion->ItemMouseExit = [&t](const KestovaAccordion::ItemRef&) { t.After(); };
  return {accordion, AcrossHeaders(accordion)};
}

Rig AccordionItemMouseExit(RaiseClosed& t) {
  auto* accordion = AccordionOfThree(t);
  accordion->ItemMouseExit = [&t](const KestovaAccordion::ItemRef&) { Ask(t); };
  // The first item's entry is expected before the exit that asks, so it is left out. Another
  // item's entry goes to After.
  accordion->ItemMouseEnter = [&t, accordion](const KestovaAccordion::ItemRef& item) {
    if (item != accordion->Item(0)) t.After();
  };
  return {accordion, AcrossHeaders(accordion)};
}

KestovaPanelSelector* TilesOfThree(RaiseClosed& t) {
  auto* panels = t.Place<KestovaPanelSelector>(10, 10, 400, 100);
  closewait::AddThreeTiles(panels);
  t.Follow(panels);
  t.OpenWindow();
  return panels;
}

std::function<void()> AcrossTiles(KestovaPanelSelector* panels) {
  const auto first = panels->ItemAt(0);
  // Bounds are there once the window has laid the tiles out, so this fails with a clear message if
  // a rig aims too early. The empty rectangle below then takes their place.
  EXPECT_TRUE(first->bounds) << "the tiles are laid out";
  return MoveFromTo(panels, Middle(first->bounds.value_or(fw::Rect())), closewait::SecondTile(panels));
}

Rig PanelSelectorItemMouseEnter(RaiseClosed& t) {
  auto* panels = TilesOfThree(t);
  panels->ItemMouseEnter = [&t, panels](const KestovaPanelSelector::ItemRef& item) {
    item == panels->ItemAt(1) ? Ask(t) : t.After();
  };
  panels->ItemMouseExit = [&t](const KestovaPanelSelector::ItemRef&) { t.After(); };
  return {panels, AcrossTiles(panels)};
}

Rig PanelSelectorItemMouseExit(RaiseClosed& t) {
  auto* panels = TilesOfThree(t);
  panels->ItemMouseExit = [&t](const KestovaPanelSelector::ItemRef&) { Ask(t); };
  // As in the accordion's exit rig, the first tile's entry is the lead-in, and an entry on another
  // tile must not follow the close.
  panels->ItemMouseEnter = [&t, panels](const KestovaPanelSelector::ItemRef& item) {
    if (item != panels->ItemAt(0)) t.After();
  };
  return {panels, AcrossTiles(panels)};
}

KestovaThumbList* ThumbsOfThree(RaiseClosed& t) {
  auto* list = t.Place<KestovaThumbList>(10, 10, 400, 200);
  for (int i = 0; i < 3; ++i) list->Add(fw::New<KestovaThumbListItem>(Face(), QStringLiteral("T%1").arg(i)));
  t.Follow(list);
  t.OpenWindow();
  // The third item is the one checked because the drag rig aims past it; the hover rigs use the
  // first two.
  EXPECT_TRUE(list->ItemAt(2)->bounds) << "the items are laid out";
  return list;
}

QPointF Thumb(KestovaThumbList* list, int index) { return Middle(list->ItemAt(index)->bounds.value_or(fw::Rect())); }

Rig ThumbListItemMouseEnter(RaiseClosed& t) {
  auto* list = ThumbsOfThree(t);
  list->ItemMouseEnter = [&t, list](const KestovaThumbList::ItemRef& item) {
    item == list->ItemAt(1) ? Ask(t) : t.After();
  };
  list->ItemMouseExit = [&t](const KestovaThumbList::ItemRef&) { t.After(); };
  return {list, MoveFromTo(list, Thumb(list, 0), Thumb(list, 1))};
}

Rig ThumbListItemMouseExit(RaiseClosed& t) {
  auto* list = ThumbsOfThree(t);
  list->ItemMouseExit = [&t](const KestovaThumbList::ItemRef&) { Ask(t); };
  list->ItemMouseEnter = [&t, list](const KestovaThumbList::ItemRef& item) {
    if (item != list->ItemAt(0)) t.After();
  };
  return {list, MoveFromTo(list, Thumb(list, 0), Thumb(list, 1))};
}

// The first item dragged past the third: the drag's start is offered first.
Rig ThumbListItemDragStart(RaiseClosed& t) {
  auto* list = ThumbsOfThree(t);
  // Reordering is turned on so that the press and the moves can become a drag of the item.
  list->AllowReorder(true);
  list->ItemDragStart = [&t](const KestovaThumbList::ItemRef&) {
    Ask(t);
    return false;
  };
  // Neither a reorder nor a selection change may be reported once the drag's start has closed the
  // window, even though the gesture was on its way to a drop.
  list->ItemReordered = [&t](const KestovaThumbList::ItemRef&, int64_t, int64_t) { t.After(); };
  list->SelectionChanged = [&t] { t.After(); };
  const fw::Rect last = list->ItemAt(2)->bounds.value_or(fw::Rect());
  // The drop point lies nine tenths of the way across the third item, beyond its middle. With Left
  // 200 and Width 100 that is x 290.
  return {list, DragFromTo(list, Thumb(list, 0), {last.Left + last.Width * 0.9, last.Top + last.Height / 2})};
}

// ---- Task list: the title bar's buttons, brought out by the pointer over the bar -----------------

KestovaTaskList* TitledCards(RaiseClosed& t) {
  auto* list = t.Place<KestovaTaskList>(10, 10, 300, 400);
  list->Title(QStringLiteral("Tasks"));
  for (int i = 0; i < 3; ++i)
    list->AddItem(fw::New<KestovaTaskListItem>(QStringLiteral("T%1").arg(i), QString(), true, true));
  // The title bar's two buttons are both wanted, since each rig presses one and watches that the
  // other's event does not follow.
  list->CanClose(true);
  list->Editable(true);
  // Set for both title rigs: a press on the title bar must not end up as a click on a card after
  // the close.
  list->ItemClick = [&t](const KestovaTaskList::ItemRef&) { t.After(); };
  t.Follow(list);
  t.OpenWindow();
  return list;
}

std::function<void()> PressTitlePart(KestovaTaskList* list, KestovaTaskList::Part part) {
  return [list, part] {
    // The bar and the button are measured while the gesture runs, not when the rig is built,
    // because the button's bounds are asked for after the hover has brought it out. The events are
    // processed in between so that the hover takes effect first.
    const fw::Rect bar = list->TitleRect();
    realinput::Move(list, {bar.Left + 20, bar.Top + bar.Height / 2});
    QCoreApplication::processEvents();
    // The null item asks for a part of the list's own title bar instead of a part of a card.
    const auto bounds = list->PartBounds(nullptr, part);
    EXPECT_TRUE(bounds) << "the title bar shows the button";
    PressAt(list, closewait::PartCentre(list, bounds.value_or(fw::Rect())));
  };
}

Rig TaskListClickClose(RaiseClosed& t) {
  auto* list = TitledCards(t);
  list->ClickClose = [&t] { Ask(t); };
  list->ClickEdit = [&t] { t.After(); };
  return {list, PressTitlePart(list, KestovaTaskList::Part::TitleClose)};
}

Rig TaskListClickEdit(RaiseClosed& t) {
  auto* list = TitledCards(t);
  list->ClickEdit = [&t] { Ask(t); };
  list->ClickClose = [&t] { t.After(); };
  return {list, PressTitlePart(list, KestovaTaskList::Part::TitleEdit)};
}

}  // namespace raisesclosed::listhover

namespace raisesclosed {

// A rig runs only if it has a row here, which pairs its name with the function that builds it.
// GoogleTest needs parameter names to be unique within one instantiation, so a new row needs a
// name of its own.
const Case kListHoverHeaderCases[] = {
    {"KestovaTreeView_MouseDown", listhover::TreeViewMouseDown},
    {"KestovaTreeView_RightClick", listhover::TreeViewRightClick},
    {"KestovaTreeView_MouseEnterNode", listhover::TreeViewMouseEnterNode},
    {"KestovaTreeView_MouseExitNode", listhover::TreeViewMouseExitNode},
    {"KestovaTreeView_SelectionChanged", listhover::TreeViewSelectionChanged},
    {"KestovaGrid_RowClick", listhover::GridRowClick},
    {"KestovaGrid_MouseMove", listhover::GridMouseMove},
    {"KestovaGrid_MouseWheel", listhover::GridMouseWheel},
    {"KestovaGrid_Sorted", listhover::GridSorted},
    {"KestovaListbox_HeaderMouseEnter", listhover::ListboxHeaderMouseEnter},
    {"KestovaListbox_HeaderMouseExit", listhover::ListboxHeaderMouseExit},
    {"KestovaListbox_SortColumn", listhover::ListboxSortColumn},
    {"KestovaDrillMenu_ItemContextClick", listhover::DrillMenuItemContextClick},
    {"KestovaAccordion_ItemMouseEnter", listhover::AccordionItemMouseEnter},
    {"KestovaAccordion_ItemMouseExit", listhover::AccordionItemMouseExit},
    {"KestovaPanelSelector_ItemMouseEnter", listhover::PanelSelectorItemMouseEnter},
    {"KestovaPanelSelector_ItemMouseExit", listhover::PanelSelectorItemMouseExit},
    {"KestovaThumbList_ItemMouseEnter", listhover::ThumbListItemMouseEnter},
    {"KestovaThumbList_ItemMouseExit", listhover::ThumbListItemMouseExit},
    {"KestovaThumbList_ItemDragStart", listhover::ThumbListItemDragStart},
    {"KestovaTaskList_ClickClose", listhover::TaskListClickClose},
    {"KestovaTaskList_ClickEdit", listhover::TaskListClickEdit},
};

// The prefix ListHoverHeader becomes part of the full test names, which keeps these rows apart
// from other instantiations of the RaiseClosed suite, even where a row's name is the same.
INSTANTIATE_TEST_SUITE_P(ListHoverHeader, RaiseClosed, ::testing::ValuesIn(Rows(kListHoverHeaderCases)), RowName);

}  // namespace raisesclosed
