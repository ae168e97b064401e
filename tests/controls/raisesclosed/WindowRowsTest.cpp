// The drawn controls' rows inside their own demonstration windows, each
// window opened from its product's card; the fixture and the check are
// tests/demos/RaiseClosedWindow.h.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/actionbar/KestovaActionBar.h"
#include "controls/button/KestovaButton.h"
#include "controls/cards/KestovaAvatar.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaBadge.h"
#include "controls/cards/KestovaCard.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/containers/KestovaSplitView.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/datetimepicker/KestovaDateTimePickerButton.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/fontpicker/KestovaFontPicker.h"
#include "controls/gradientselector/KestovaGradientSelector.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "controls/link/KestovaLink.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/note/KestovaNote.h"
#include "controls/optionbox/KestovaOptionBox.h"
#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "controls/pagination/KestovaPagination.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/radialprogress/KestovaSpinner.h"
#include "controls/rating/KestovaRating.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/searchfield/KestovaSearchCanvas.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/selectgroup/KestovaSelectGroupItem.h"
#include "controls/signature/KestovaSignature.h"
#include "controls/slider/KestovaSlider.h"
#include "controls/splitter/KestovaSplitter.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/switch/KestovaSwitch.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"

#include "demos/animation/windowLink.h"
#include "demos/bars/wndRibbon.h"
#include "demos/bars/wndStatus.h"
#include "demos/button/wndButton.h"
#include "demos/cards/wndActionBar.h"
#include "demos/cards/wndAvatar.h"
#include "demos/cards/wndAvatarGroup.h"
#include "demos/cards/wndBadge.h"
#include "demos/cards/wndCard.h"
#include "demos/choices/windowSelectGroup.h"
#include "demos/choices/wndOptionBox.h"
#include "demos/choices/wndPagination.h"
#include "demos/choices/wndRating.h"
#include "demos/choices/wndSegButton.h"
#include "demos/choices/wndSlider.h"
#include "demos/choices/wndSwitch.h"
#include "demos/colors/wndColorPicker.h"
#include "demos/containers/wndSplitView.h"
#include "demos/containers/wndSplitter.h"
#include "demos/droptargets/wndImageWell.h"
#include "demos/droptargets/wndSignature.h"
#include "demos/gradients/wndGradientSelector.h"
#include "demos/grid/wndGrid.h"
#include "demos/lists/wndListbox.h"
#include "demos/menus/wndCommandBar.h"
#include "demos/menus/wndDrillMenu.h"
#include "demos/notes/wndModal.h"
#include "demos/notes/wndNote.h"
#include "demos/overlays/wndTour.h"
#include "demos/panels/wndAccordion.h"
#include "demos/panels/wndPanelSelector.h"
#include "demos/pickers/wndDateTimePicker.h"
#include "demos/pickers/wndFontPicker.h"
#include "demos/pictures/windowThumbList.h"
#include "demos/progress/windowSpinner.h"
#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "demos/stepbar/wndStepBar.h"
#include "demos/stepbar/wndTaskList.h"
#include "demos/tabbar/wndTabBar.h"
#include "demos/textfields/wndFieldLabel.h"
#include "demos/textfields/wndSearchCanvas.h"
#include "demos/textfields/wndSearchField.h"
#include "demos/textfields/wndTagField.h"
#include "demos/textfields/wndTextField.h"
#include "demos/trees/wndPropertyList.h"
#include "demos/trees/wndTreeView.h"

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/Line.h"

#include "tests/controls/datetimepicker/PickerTestSupport.h"
#include "tests/controls/tour/TourTestSupport.h"
#include "tests/demos/RaiseClosedWindow.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include <optional>

// Named: the folder's files build as one unit.
namespace raisesclosed::windows {

// A double click at p in the control, begun with the pointer led there.
Rig DoubleClickedIn(RaiseClosedWindow& t, fw::DesktopUIControl* control, QWidget* target, QPointF p) {
  // The control is followed at set-up, while the moves and the double click wait in the returned
  // lambda. That lambda runs after this function has returned, so it captures target and p by
  // value. Control and target are separate parameters because some controls take their input in an
  // inner widget: the list box row follows the list but clicks its lbBody().
  t.Follow(control);
  // The pointer arrives in two moves, so the target sees it travel to p and not appear there. For
  // p at (20, 30) the moves go to (16, 30) and then (20, 30), and the double click lands on the
  // second point.
  return {control, [target, p] {
            realinput::Move(target, p - QPointF(4, 0));
            realinput::Move(target, p);
            realinput::DoubleClick(target, p);
          }};
}

// ---- The Grid window -----------------------------------------------------------------------------

// The middle of the main grid's cell, in points, once the window is open;
// the header's middle when row is negative.
std::optional<QPointF> GridCell(KestovaGrid* grid, int64_t row, const QString& columnId) {
  // Columns are looked up by id, rows by number. The row at the vertical scroll position serves as
  // the origin for every y below, so it must exist and have Bounds even when only the header is
  // asked for. A missing column, row or Bounds gives nullopt, which the callers report as a cell
  // that is not laid out.
  const KestovaGrid::ColumnRef column = grid->GetColumnByID(columnId);
  const KestovaGrid::RowRef first = grid->GetRow(grid->ScrollPositionY());
  if (!column || !first || !first->Bounds) return std::nullopt;
  const double s = grid->ScaleFactor();
  // The column's left, the horizontal scroll and half the width are summed first and the whole is
  // divided by the scale. With left 40, scroll 0, width 100 and scale 2 this gives (40 + 0 + 50) /
  // 2 = 45.
  const double x = (double(grid->GetColumnLeft(column)) + double(grid->ScrollPositionX()) +
                    double(grid->GetColumnWidth(column)) / 2) / s;
  // The header needs no row of its own, so this return comes before GetRow could be called with a
  // negative number. Half of a 30 high header gives y 15.
  if (row < 0) return QPointF(x, double(grid->HeaderHeight()) / 2);
  const KestovaGrid::RowRef r = grid->GetRow(row);
  if (!r || !r->Bounds) return std::nullopt;
  // The row's top is taken relative to the first visible row, then moved down past the header and
  // by half the row's height. With the first row's top at 0, this row's top at 24, a header of 30
  // and a row height of 24, y is 24 - 0 + 30 + 12 = 66. Only x is divided by the scale; these
  // values go in as they are.
  return QPointF(x, r->Bounds->Top - first->Bounds->Top + double(grid->HeaderHeight()) + r->Bounds->Height / 2);
}

// Gives null when the window could not be opened as a wndGrid. Each grid row tests for that and
// returns an empty Rig before it touches the grid.
KestovaGrid* OpenGrid(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndGrid>(QStringLiteral("Grid"));
  return w ? w->ggDemo() : nullptr;
}

// The shape shared by most rows here: open the window, put a handler that calls t.Raised() on the
// event under test, hand the other events the gesture may bring to t.Count, then return the
// control with the gesture still to be run. Nothing is clicked inside this function, so the
// handlers are in place before any input arrives.
Rig GridCellClick(RaiseClosedWindow& t) {
  KestovaGrid* grid = OpenGrid(t);
  if (!grid) return {};
  // The handler outlives this function and holds t by reference, so it relies on the fixture
  // living longer than the grid's handlers.
  grid->CellClick = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) {
    t.Raised();
    return false;
  };
  t.Count(grid->SelectionChanged);
  t.Count(grid->RowClick);
  // A failed lookup is recorded by EXPECT_TRUE, which does not stop the function. The value_or
  // below then supplies (0, 0), so an empty optional is never dereferenced and the message names
  // the real cause of the failure.
  const auto p = GridCell(grid, 1, QStringLiteral("name"));
  EXPECT_TRUE(p) << "the cell is laid out";
  return ClickedIn(t, grid, p.value_or(QPointF()));
}

// The gesture is written out here in the same steps as DoubleClickedIn. The cell's point is worked
// out at set-up and stored in the lambda as at, so the gesture does not read the grid's layout
// again.
Rig GridCellDoubleClick(RaiseClosedWindow& t) {
  KestovaGrid* grid = OpenGrid(t);
  if (!grid) return {};
  grid->CellDoubleClick = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.Raised(); };
  t.Count(grid->EditBegun);
  const auto p = GridCell(grid, 1, QStringLiteral("name"));
  EXPECT_TRUE(p) << "the cell is laid out";
  t.Follow(grid);
  return {grid, [grid, at = p.value_or(QPointF())] {
            realinput::Move(grid, at - QPointF(4, 0));
            realinput::Move(grid, at);
            realinput::DoubleClick(grid, at);
          }};
}

// Passing -1 as the row makes GridCell return the middle of the "name" column's header. Sorted is
// counted because a header click may go on to sort the column after the handler has returned
// false.
Rig GridHeaderClick(RaiseClosedWindow& t) {
  KestovaGrid* grid = OpenGrid(t);
  if (!grid) return {};
  grid->HeaderClick = [&t](const KestovaGrid::ColumnRef&) {
    t.Raised();
    return false;
  };
  t.Count(grid->Sorted);
  const auto p = GridCell(grid, -1, QStringLiteral("name"));
  EXPECT_TRUE(p) << "the header is laid out";
  return ClickedIn(t, grid, p.value_or(QPointF()));
}

// SelectionChanged is the asking event here, whereas GridCellClick counts it as a follower.
// RowClick stays a counted event in both.
Rig GridSelectionChanged(RaiseClosedWindow& t) {
  KestovaGrid* grid = OpenGrid(t);
  if (!grid) return {};
  grid->SelectionChanged = [&t] { t.Raised(); };
  t.Count(grid->RowClick);
  const auto p = GridCell(grid, 2, QStringLiteral("name"));
  EXPECT_TRUE(p) << "the cell is laid out";
  return ClickedIn(t, grid, p.value_or(QPointF()));
}

// ---- The List Box window -------------------------------------------------------------------------

Rig ListboxCellClick(RaiseClosedWindow& t) {
  // The list is followed but the click goes to lbBody(), the widget that takes the list's input.
  // ClickedIn has no place for a second widget, so this row calls Follow itself and builds the Rig
  // from ClickAt.
  auto* w = t.OpenWindow<wndListbox>(QStringLiteral("Listbox"));
  if (!w) return {};
  KestovaListbox* list = w->KestovaListbox1();
  list->CellClick = [&t](int64_t, int, double, double) {
    t.Raised();
    return false;
  };
  t.Count(list->Change);
  t.Count(list->DoubleClick);
  t.Follow(list);
  // The bounds of row 2, column 0 are read at set-up. If the cell has none, the expectation fails
  // and an empty rectangle stands in for it.
  const std::optional<fw::Rect> cell = list->CellBounds(2, 0);
  EXPECT_TRUE(cell) << "the cell is laid out";
  const fw::Rect c = cell.value_or(fw::Rect());
  // The click lands 5 in from the cell's left edge and halfway down, so it does not depend on how
  // wide the column is. A cell at left 0, top 40 and height 20 is clicked at (5, 50).
  return {list, ClickAt(list->lbBody(), {c.Left + 5, c.Top + c.Height / 2})};
}

// Takes the same path as ListboxCellClick with the change as the asking event, and on row 3.
// DoubleClick is still counted as something that must not follow.
Rig ListboxChange(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndListbox>(QStringLiteral("Listbox"));
  if (!w) return {};
  KestovaListbox* list = w->KestovaListbox1();
  list->Change = [&t] { t.Raised(); };
  t.Count(list->DoubleClick);
  t.Follow(list);
  const std::optional<fw::Rect> cell = list->CellBounds(3, 0);
  EXPECT_TRUE(cell) << "the cell is laid out";
  const fw::Rect c = cell.value_or(fw::Rect());
  return {list, ClickAt(list->lbBody(), {c.Left + 5, c.Top + c.Height / 2})};
}

// ---- The Tree View window ------------------------------------------------------------------------

KestovaTreeView* OpenTree(RaiseClosedWindow& t) {
  // QWidget::grab renders the widget at once, without waiting for a paint event. The rows that use
  // this tree read its hit test and its part bounds during set-up, and those need rows that are
  // already laid out.
  auto* w = t.OpenWindow<wndTreeView>(QStringLiteral("TreeView"));
  if (!w) return nullptr;
  w->ktvMain()->grab();  // lays the rows out
  return w->ktvMain();
}

// The middle of the node's row at x, found through the tree's own hit test.
std::optional<QPointF> TreeRow(KestovaTreeView* tree, const KestovaTreeView::NodeRef& node, int x = 120) {
  // Both ends start at -1, so that y 0 can still count as a valid top.
  int top = -1, bottom = -1;
  // Walks down the tree one point at a time at a fixed x and asks the tree which node lies there.
  // The scan does not stop at the first hit, since the last hit is needed as the bottom edge. A
  // node hit from y 24 to y 47 gives (24 + 47) / 2.0 = 35.5.
  for (int y = 0; y < tree->Height(); ++y)
    if (tree->GetNodeFromXY(x, y) == node) {
      if (top < 0) top = y;
      bottom = y;
    }
  // The node was never hit: it is scrolled out of view, hidden, or its row does not reach x. The
  // caller reports this as a row that does not show.
  if (top < 0) return std::nullopt;
  return QPointF(x, (top + bottom) / 2.0);
}

// Clicks the second entry of Nodes. Expanding and collapsing are counted next to the selection
// events, because a click on a row must not set those off either once the window has closed.
Rig TreeViewNodeSelectionChange(RaiseClosedWindow& t) {
  KestovaTreeView* tree = OpenTree(t);
  if (!tree) return {};
  tree->NodeSelectionChange = [&t](const KestovaTreeView::NodeRef&) { t.Raised(); };
  t.Count(tree->SelectionChanged);
  t.Count(tree->NodeExpand);
  t.Count(tree->NodeCollapse);
  const auto p = TreeRow(tree, tree->Nodes.at(1));
  EXPECT_TRUE(p) << "the row shows";
  return ClickedIn(t, tree, p.value_or(QPointF()));
}

// Looks for a node that can expand, is still collapsed and has an expander with bounds. The loop
// has no break; its !node test keeps the first match and skips the rest.
Rig TreeViewNodeExpand(RaiseClosedWindow& t) {
  KestovaTreeView* tree = OpenTree(t);
  if (!tree) return {};
  KestovaTreeView::NodeRef node;
  for (const auto& n : tree->Nodes)
    if (!node && n->CanExpand() && !n->Expanded() && tree->PartBounds(n, KestovaTreeView::Part::Expander)) node = n;
  EXPECT_TRUE(node) << "a collapsed row shows its expander";
  // Unlike the point lookups, this cannot go on with a default, because the code below reads the
  // node's Bounds through the reference. The empty Rig ends the row after the failure has been
  // recorded.
  if (!node) return {};
  tree->NodeExpand = [&t](const KestovaTreeView::NodeRef&) {
    t.Raised();
    return false;
  };
  t.Count(tree->NodeSelectionChange);
  t.Count(tree->SelectionChanged);
  // The part's bounds are relative to the node's row, so the two origins are added to reach a
  // point in the tree. A row at (0, 48) with a 16 by 16 icon at (6, 4) inside it is clicked at (0
  // + 6 + 8, 48 + 4 + 8) = (14, 60).
  const std::optional<fw::Rect> icon = tree->PartBounds(node, KestovaTreeView::Part::Expander);
  const fw::Rect r = node->Bounds.value_or(fw::Rect()), b = icon.value_or(fw::Rect());
  return ClickedIn(t, tree, {r.Left + b.Left + b.Width / 2, r.Top + b.Top + b.Height / 2});
}

// ---- The Tab Bar window --------------------------------------------------------------------------

// The middle of the bar's tab, once the window is open.
QPointF TabCentre(KestovaTabBar* bar, int64_t index) {
  // A tab's bounds are relative to the bar's drawing area, so the area's offset is added at the
  // end. A tab at left 80 and 60 wide, in an area that begins at 10, has its centre at x 80 + 30 +
  // 10 = 120. A missing tab or area fails the expectation and counts as an empty rectangle.
  const KestovaTabBar::ItemRef tab = bar->ItemAt(index);
  EXPECT_TRUE(tab && tab->bounds && bar->drawingArea()) << "the tabs are laid out";
  const fw::Rect r = tab && tab->bounds ? *tab->bounds : fw::Rect();
  const fw::Rect area = bar->drawingArea().value_or(fw::Rect());
  return QPointF(r.Left + r.Width / 2 + area.Left, r.Top + r.Height / 2 + area.Top);
}

KestovaTabBar* OpenTabBar(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTabBar>(QStringLiteral("TabBar"));
  if (!w) return nullptr;
  KestovaTabBar* bar = w->tabDefault();
  // The first tab is selected before the rows install their handlers, so this change is not taken
  // for the one under test. It also makes sure that the later click on tab 1 is a real change of
  // selection.
  bar->SelectedIndex(0);
  bar->grab();
  // Delivers what the selection and the drawing have queued, so that it does not arrive later,
  // when the handlers are in place.
  QCoreApplication::processEvents();
  return bar;
}

Rig TabBarSelectionChanged(RaiseClosedWindow& t) {
  KestovaTabBar* bar = OpenTabBar(t);
  if (!bar) return {};
  bar->SelectionChanged = [&t] { t.Raised(); };
  t.Count(bar->ItemMouseExit);
  return ClickedIn(t, bar, TabCentre(bar, 1));
}

// The asking event is the question put before the change, and the handler answers false.
// SelectionChanged, the asking event of the row above, is counted here.
Rig TabBarCancelSelectionChange(RaiseClosedWindow& t) {
  KestovaTabBar* bar = OpenTabBar(t);
  if (!bar) return {};
  bar->CancelSelectionChange = [&t](const KestovaTabBar::ItemRef&) {
    t.Raised();
    return false;
  };
  t.Count(bar->SelectionChanged);
  t.Count(bar->ItemMouseExit);
  return ClickedIn(t, bar, TabCentre(bar, 1));
}

// ---- The Ribbon window ---------------------------------------------------------------------------

Rig RibbonButtonClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndRibbon>(QStringLiteral("Ribbon"));
  if (!w) return {};
  KestovaRibbon* ribbon = w->krDemo();
  // The ribbon is followed before the search below, so the search's pointer moves already fall
  // under the fixture's watch.
  t.Follow(ribbon);
  // Where the drawing put the window's "Save" button: the first point whose
  // move hovers it.
  KestovaRibbon::ItemRef hovered;
  // This handler is only for the search. It writes to a local variable by reference, so it has to
  // be replaced before the function returns.
  ribbon->ItemHover = [&hovered](const KestovaRibbon::ItemRef& i) { hovered = i; };
  // Hovered items can be of other kinds than buttons, or null before the first hover. The
  // dynamic_cast gives null in both cases and the test is then false.
  const auto save = [&hovered] {
    const auto* b = dynamic_cast<const KestovaRibbonButton*>(hovered.get());
    return b && b->Caption() == QStringLiteral("Save");
  };
  std::optional<QPointF> at;
  // Tries the ribbon in steps of 3 with real pointer moves, row by row, until "Save" is the
  // hovered item. Both loops test !at, so the first hit ends the whole search and leaves the
  // pointer on the button.
  for (int y = 26; y < ribbon->Height() && !at; y += 3)
    for (int x = 2; x < ribbon->Width() && !at; x += 3) {
      realinput::Move(ribbon, QPointF(x, y));
      // The first hit lies at the button's edge, so the click point is moved 3 inwards both ways.
      // A hit at (47, 32) is clicked at (50, 35).
      if (save()) at = QPointF(x + 3, y + 3);
    }
  EXPECT_TRUE(at) << "the button is drawn";
  // Replaces the search handler, whose reference to the local hovered would dangle once this
  // function returns. Hovers from now on are passed to t.After().
  ribbon->ItemHover = [&t](const KestovaRibbon::ItemRef&) { t.After(); };
  ribbon->ButtonClick = [&t](const KestovaRibbon::ButtonRef&) { t.Raised(); };
  t.Count(ribbon->TabChange);
  t.Count(ribbon->ButtonMenu);
  return {ribbon, ClickAt(ribbon, at.value_or(QPointF(0, 0)))};
}

// ---- The Accordion window ------------------------------------------------------------------------

Rig AccordionItemClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndAccordion>(QStringLiteral("Accordion"));
  if (!w) return {};
  KestovaAccordion* accordion = w->gaMain();
  accordion->ItemClick = [&t](const KestovaAccordion::ItemRef&, int64_t, int64_t) {
    t.Raised();
    return false;
  };
  t.Count(accordion->ItemExpanded);
  t.Count(accordion->ItemCollapsed);
  // Item(1) is read without a null test, so the demonstration's accordion must keep at least two
  // items. Its Y is divided by the scale and moved 10 down into the header: a Y of 80 at scale 2
  // is clicked at y 50.
  const KestovaAccordion::ItemRef item = accordion->Item(1);
  // The header's left part, away from the swatch at its right.
  return ClickedIn(t, accordion, {60, double(item->Y) / accordion->ScaleFactor() + 10});
}

// ---- The Drill Menu window -----------------------------------------------------------------------

QPointF DrillRow(KestovaDrillMenu* drill, int64_t row) {
  // RowBounds is in scaled units and the click is in points, so the middle is divided by the
  // scale. A row at left 0, top 60, 400 wide and 40 high at scale 2 has its middle at (100, 40).
  const fw::Rect r = drill->RowBounds(row);
  const double s = drill->ScaleFactor();
  return QPointF((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s);
}

KestovaDrillMenu* OpenDrill(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndDrillMenu>(QStringLiteral("DrillMenu"));
  if (!w) return nullptr;
  // Animation is turned off before any row presses an item, so that a change of view is not spread
  // over time and mixed into what the fixture sees after the close.
  w->menuDemo()->Animated(false);
  return w->menuDemo();
}

// "First Item" has children: a press drills into it.
Rig DrillMenuItemExpand(RaiseClosedWindow& t) {
  // Expanding asks here, and both the view change and the item's click are counted.
  // DrillMenuItemClick is the mirror case: there the click asks and ItemExpand is counted.
  KestovaDrillMenu* drill = OpenDrill(t);
  if (!drill) return {};
  drill->ItemExpand = [&t](const KestovaDrillMenu::ItemRef&) {
    t.Raised();
    return false;
  };
  t.Count(drill->ViewChange);
  t.Count(drill->ItemClick);
  return ClickedIn(t, drill, DrillRow(drill, 0));
}

// "Top Level Item 2" has none: a press is its click.
Rig DrillMenuItemClick(RaiseClosedWindow& t) {
  KestovaDrillMenu* drill = OpenDrill(t);
  if (!drill) return {};
  drill->ItemClick = [&t](const KestovaDrillMenu::ItemRef&) { t.Raised(); };
  t.Count(drill->ViewChange);
  t.Count(drill->ItemExpand);
  return ClickedIn(t, drill, DrillRow(drill, 1));
}

// ---- The Panel Selector window -------------------------------------------------------------------

QPointF PanelTile(KestovaPanelSelector* panels, int64_t index) {
  // The tile's bounds are used without scaling. A tile that is absent or not laid out fails the
  // expectation and gives the point (0, 0).
  const auto tile = panels->ItemAt(index);
  EXPECT_TRUE(tile && tile->bounds) << "the tiles are laid out";
  const fw::Rect b = tile && tile->bounds ? *tile->bounds : fw::Rect();
  return QPointF(b.Left + b.Width / 2, b.Top + b.Height / 2);
}

KestovaPanelSelector* OpenPanels(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndPanelSelector>(QStringLiteral("PanelSelector"));
  if (!w) return nullptr;
  // Drawn once so that the tiles have the bounds that PanelTile reads.
  w->panelVert()->grab();
  return w->panelVert();
}

Rig PanelSelectorItemPressed(RaiseClosedWindow& t) {
  KestovaPanelSelector* panels = OpenPanels(t);
  if (!panels) return {};
  panels->ItemPressed = [&t](const KestovaPanelSelector::ItemRef&, fw::Point&) {
    t.Raised();
    return false;
  };
  t.Count(panels->SelectionChanged);
  t.Count(panels->ItemMouseExit);
  return ClickedIn(t, panels, PanelTile(panels, 1));
}

// ItemPressed is left alone here; it is the asking event of the row above, which in turn counts
// SelectionChanged.
Rig PanelSelectorSelectionChanged(RaiseClosedWindow& t) {
  KestovaPanelSelector* panels = OpenPanels(t);
  if (!panels) return {};
  panels->SelectionChanged = [&t] { t.Raised(); };
  t.Count(panels->ItemMouseExit);
  // Picks a tile that is not selected, since pressing the selected one would change nothing. If
  // tile 1 holds the selection, tile 0 is pressed; otherwise tile 1 is.
  const int64_t other = panels->ItemAt(1) == panels->SelectedItem() ? 0 : 1;
  return ClickedIn(t, panels, PanelTile(panels, other));
}

// ---- The Task List window ------------------------------------------------------------------------

KestovaTaskList* OpenTasks(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTaskList>(QStringLiteral("TaskList"));
  if (!w) return nullptr;
  w->ktlDemo()->grab();
  return w->ktlDemo();
}

QPointF CardMiddle(const KestovaTaskList::ItemRef& card) {
  // Takes the card itself and not an index, because TaskListItemClickEdit needs the same card
  // again to find its edit button.
  EXPECT_TRUE(card && card->rect) << "the card is laid out";
  const fw::Rect r = card && card->rect ? *card->rect : fw::Rect();
  return QPointF(r.Left + r.Width / 2, r.Top + r.Height / 2);
}

Rig TaskListItemClick(RaiseClosedWindow& t) {
  KestovaTaskList* list = OpenTasks(t);
  if (!list) return {};
  list->ItemClick = [&t](const KestovaTaskList::ItemRef&) { t.Raised(); };
  t.Count(list->ItemValueChange);
  t.Count(list->ItemClickEdit);
  return ClickedIn(t, list, CardMiddle(list->Item(0)));
}

// Clicks the edit button on the second card. ItemClick is counted because the press also lies on
// the card, whose own click must not follow.
Rig TaskListItemClickEdit(RaiseClosedWindow& t) {
  KestovaTaskList* list = OpenTasks(t);
  if (!list) return {};
  list->ItemClickEdit = [&t](const KestovaTaskList::ItemRef&) {
    t.Raised();
    return false;
  };
  t.Count(list->ItemClick);
  t.Follow(list);
  const KestovaTaskList::ItemRef card = list->Item(1);
  const QPointF on = CardMiddle(card);
  // The edit button's bounds are looked up inside the gesture and not at set-up, because the card
  // has them only while the pointer is over it. The card is captured by value, so the lambda keeps
  // its own reference.
  return {list, [list, card, on] {
            realinput::Move(list, on);
            // A second move of one point, followed by a turn of the event loop, gives the card
            // time to take the hover and lay out its button before PartBounds is asked.
            realinput::Move(list, on + QPointF(1, 0));
            QCoreApplication::processEvents();
            const auto bounds = list->PartBounds(card, KestovaTaskList::Part::Edit);
            EXPECT_TRUE(bounds) << "the card shows its edit button";
            // PressAt acts at once, unlike ClickAt, which returns a callable to be run later.
            PressAt(list, closewait::PartCentre(list, bounds.value_or(fw::Rect())));
          }};
}

// ---- The Thumb List window -----------------------------------------------------------------------

QPointF ThumbCentre(KestovaThumbList* list, int64_t index) {
  // The counterpart of PanelTile for the thumb list, with the same fallback to (0, 0) when the
  // item has no bounds.
  const auto item = list->ItemAt(index);
  EXPECT_TRUE(item && item->bounds) << "the item is laid out";
  const fw::Rect b = item && item->bounds ? *item->bounds : fw::Rect();
  return QPointF(b.Left + b.Width / 2, b.Top + b.Height / 2);
}

KestovaThumbList* OpenThumbs(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<windowThumbList>(QStringLiteral("ThumbList"));
  if (!w) return nullptr;
  w->vert()->grab();
  return w->vert();
}

// The press asks and the selection change is counted. ThumbListSelectionChanged does it the other
// way round, so each of the two events is tested as the asker and as a follower.
Rig ThumbListItemPressed(RaiseClosedWindow& t) {
  KestovaThumbList* list = OpenThumbs(t);
  if (!list) return {};
  list->ItemPressed = [&t](const KestovaThumbList::ItemRef&, KestovaThumbList::MouseButtons) { t.Raised(); };
  t.Count(list->SelectionChanged);
  t.Count(list->ItemMouseExit);
  return ClickedIn(t, list, ThumbCentre(list, 1));
}

Rig ThumbListSelectionChanged(RaiseClosedWindow& t) {
  KestovaThumbList* list = OpenThumbs(t);
  if (!list) return {};
  list->SelectionChanged = [&t] { t.Raised(); };
  t.Count(list->ItemPressed);
  t.Count(list->ItemMouseExit);
  // An enabled item that is not yet selected.
  int64_t other = 1;
  while (other < list->LastIndex() && (!list->ItemAt(other)->Enabled() || list->ItemAt(other)->Selected())) ++other;
  // The search starts at item 1 and goes no further than LastIndex(). If item 1 is selected and
  // item 2 is disabled, item 3 is clicked. When no earlier item qualifies, the last one is taken
  // without a test.
  return ClickedIn(t, list, ThumbCentre(list, other));
}

// ---- The Status Bar window -----------------------------------------------------------------------

Rig StatusBarItemPressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndStatus>(QStringLiteral("StatusBar"));
  if (!w) return {};
  KestovaStatusBar* bar = w->KestovaStatusBar1();
  bar->grab();
  bar->ItemPressed = [&t](const KestovaStatusBar::ItemRef&, int64_t) { t.Raised(); };
  t.Count(bar->ItemMouseExit);
  t.Count(bar->ItemDoublePressed);
  // The item's bounds come from the bar's drawing, which is why the bar was grabbed above. The two
  // edges are summed, halved and divided by the scale: edges at 0 and 120 with scale 2 give x 30.
  const KestovaStatusBar::ItemRef item = bar->Item(0);
  return ClickedIn(t, bar,
                   {double(item->BoundsLeft + item->BoundsRight) / 2 / bar->ScaleFactor(), bar->Height() / 2.0});
}

// ---- The choice windows: slider, switch, rating, option box, segmented button, pagination ----------

// A drag of the thumb: the first step's change asks, the next steps and the
// release come once the window may have closed.
Rig SliderValueChange(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndSlider>(QStringLiteral("Slider"));
  if (!w) return {};
  KestovaSlider* c = w->gslideDemo(0);
  c->grab();
  c->ValueChange = [&t] { t.Raised(); };
  t.Follow(c);
  // The thumb's place depends on the control's layout, so the slider is grabbed before this is
  // read. Both drag points are fixed now, and the gesture uses no geometry from the slider once it
  // has started.
  const auto& r = c->ThumbRects();
  const QPointF from(double(r.SliderX) + r.SliderW / 2.0, double(r.SliderY) + r.SliderH / 2.0);
  // A slider at least as wide as it is high is dragged to the right, any other downwards, by a
  // fifth of its length. At 200 by 30 the thumb moves 40 to the right. The thumb must not start at
  // that end of its track, or the drag has no value to change.
  const QPointF to = from + (c->Width() >= c->Height() ? QPointF(c->Width() / 5.0, 0) : QPointF(0, c->Height() / 5.0));
  return {c, [c, from, to] {
            realinput::Move(c, from);
            realinput::Press(c, from);
            realinput::MoveInSteps(c, from, to);
            realinput::Release(c, to);
          }};
}

Rig SwitchValueChange(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndSwitch>(QStringLiteral("Switch"));
  if (!w) return {};
  KestovaSwitch* c = w->swLight();
  c->ValueChange = [&t] { t.Raised(); };
  return ClickedIn(t, c, {c->Width() / 2.0, c->Height() / 2.0});
}

Rig RatingValueChange(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndRating>(QStringLiteral("Rating"));
  if (!w) return {};
  KestovaRating* c = w->grbButton();
  c->ValueChange = [&t] { t.Raised(); };
  t.Count(c->Resized);
  t.Count(c->Resizing);
  // Seven tenths of the way across and not the middle: a width of 150 gives x 105. The click has
  // to land on a rating other than the one shown for the value to change.
  return ClickedIn(t, c, {c->Width() * 0.7, c->Height() / 2.0});
}

Rig OptionBoxValueChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndOptionBox>(QStringLiteral("OptionBox"));
  if (!w) return {};
  KestovaOptionBox* c = w->gobCheck();
  c->ValueChanged = [&t] { t.Raised(); };
  // Clicked is counted in this row, but the next row, where Clicked asks, does not count
  // ValueChanged.
  t.Count(c->Clicked);
  return ClickedIn(t, c, {10, c->Height() / 2.0});
}

Rig OptionBoxClicked(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndOptionBox>(QStringLiteral("OptionBox"));
  if (!w) return {};
  KestovaOptionBox* c = w->gobCheck();
  c->Clicked = [&t] { t.Raised(); };
  // The point is 10 in from the left edge, so the click does not depend on the width of the box's
  // caption or of the control.
  return ClickedIn(t, c, {10, c->Height() / 2.0});
}

Rig SegButtonItemClicked(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndSegButton>(QStringLiteral("SegButton"));
  if (!w) return {};
  KestovaSegButton* c = w->segSizes();
  c->ItemClicked = [&t](const KestovaSegButton::SegmentRef&) { t.Raised(); };
  t.Count(c->WidthChanged);
  t.Count(c->ItemMenuClicked);
  // A fixed 15 in from the left reaches the first segment without asking the control for its
  // layout.
  return ClickedIn(t, c, {15, c->Height() / 2.0});
}

// A page button other than the current page's, found through the bar's own
// hit test.
Rig PaginationChange(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndPagination>(QStringLiteral("Pagination"));
  if (!w) return {};
  KestovaPagination* c = w->gpDemo();
  // Drawn first because partAt can only find the page buttons where the drawing has put them.
  c->grab();
  c->Change = [&t] { t.Raised(); };
  std::optional<QPointF> at;
  const double y = c->Height() / 2.0;
  for (double x = 1; x < c->Width() && !at; x += 2) {
    // Tests every second point along the middle of the bar, from x 1 on. The current page's button
    // is skipped, since clicking it would change nothing.
    const KestovaPagination::Hit hit = c->partAt(x, y);
    // The first hit is the button's left edge, so the click goes 3 further in: a hit at x 41 is
    // clicked at x 44. Setting at ends the loop.
    if (hit.part == KestovaPagination::Part::Page && hit.page != c->CurrentPage()) at = QPointF(x + 3, y);
  }
  EXPECT_TRUE(at) << "another page's button is drawn";
  return ClickedIn(t, c, at.value_or(QPointF()));
}

// ---- The drawing windows: signature, splitter, image well ----------------------------------------

Rig SignatureChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndSignature>(QStringLiteral("Signature"));
  if (!w) return {};
  KestovaSignature* c = w->gsigDemo();
  c->Changed = [&t] { t.Raised(); };
  t.Follow(c);
  // A stroke across the middle of the field, set in fractions so that it fits any size. At 400 by
  // 200 it runs from (120, 80) to (240, 120).
  const QPointF from(c->Width() * 0.3, c->Height() * 0.4), to(c->Width() * 0.6, c->Height() * 0.6);
  return {c, [c, from, to] {
            realinput::Move(c, from);
            realinput::Press(c, from);
            realinput::MoveInSteps(c, from, to);
            realinput::Release(c, to);
          }};
}

Rig SplitterMoved(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndSplitter>(QStringLiteral("Splitter"));
  if (!w) return {};
  KestovaSplitter* c = w->KestovaSplitter1();
  c->Moved = [&t] { t.Raised(); };
  t.Count(c->Moving);
  t.Follow(c);
  // A splitter narrower than it is high is a vertical bar that moves sideways, so it is dragged 20
  // to the right. Otherwise it is dragged 20 down. A drag along the bar would not move it.
  const bool across = c->Width() < c->Height();
  const QPointF from(c->Width() / 2.0, c->Height() / 2.0);
  const QPointF to = from + (across ? QPointF(20, 0) : QPointF(0, 20));
  return {c, [c, from, to] {
            realinput::Move(c, from);
            realinput::Press(c, from);
            realinput::MoveInSteps(c, from, to);
            realinput::Release(c, to);
          }};
}

Rig ImageWellClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndImageWell>(QStringLiteral("ImageWell"));
  if (!w) return {};
  KestovaImageWell* c = w->KestovaImageWell1();
  c->Click = [&t] { t.Raised(); };
  t.Count(c->ClickOpen);
  t.Count(c->ValueChanged);
  // Clicks a third of the way down and not at the centre: a well of 120 by 90 is clicked at (60,
  // 30).
  return ClickedIn(t, c, {c->Width() / 2.0, c->Height() / 3.0});
}

// ---- The text windows: search field, text field ---------------------------------------------------

Rig SearchFieldEnterPressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndSearchField>(QStringLiteral("SearchField"));
  if (!w) return {};
  KestovaSearchField* c = w->fieldSearchFull();
  c->EnterPressed = [&t] { t.Raised(); };
  t.Count(c->TextChanged);
  t.Count(c->FocusLost);
  // A key event carries both a key code and its text. Return is sent with "\r", the text Qt gives
  // that key, so a control that looks at either one sees a complete key press.
  return KeyedIn(t, c, Qt::Key_Return, QStringLiteral("\r"));
}

Rig SearchFieldTextChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndSearchField>(QStringLiteral("SearchField"));
  if (!w) return {};
  KestovaSearchField* c = w->fieldSearchFull();
  c->TextChanged = [&t] { t.Raised(); };
  t.Count(c->FocusLost);
  t.Count(c->TextCleared);
  // An ordinary letter, so the text itself changes. FocusLost is counted in both search field rows
  // because closing the window can take the focus away.
  return KeyedIn(t, c, Qt::Key_A, QStringLiteral("a"));
}

Rig TextFieldTextChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTextField>(QStringLiteral("TextField"));
  if (!w) return {};
  KestovaTextField* c = w->bordered(0);
  c->TextChanged = [&t] { t.Raised(); };
  return KeyedIn(t, c, Qt::Key_A, QStringLiteral("a"));
}

// ---- The button and card windows -----------------------------------------------------------------

Rig ButtonAction(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndButton>(QStringLiteral("Button"));
  if (!w) return {};
  KestovaButton* c = w->KestovaButton1();
  // The handler ignores its three arguments; the row only needs to know that the action was
  // raised.
  c->Action = [&t](int64_t, int64_t, int64_t) { t.Raised(); };
  t.Count(c->MouseExit);
  t.Count(c->DropDownClick);
  return ClickedIn(t, c, {c->Width() / 2.0, c->Height() / 2.0});
}

// The card's button sits centred at its foot above an 8-point inset.
Rig CardAction(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndCard>(QStringLiteral("Card"));
  if (!w) return {};
  KestovaCard* c = w->gcOne();
  c->Action = [&t] { t.Raised(); };
  t.Count(c->HeightChanged);
  // Sixteen up from the foot clears the 8-point inset and lands 8 points inside the button. A card
  // 200 high is clicked at y 184.
  return ClickedIn(t, c, {c->Width() / 2.0, c->Height() - 16.0});
}

Rig BadgePressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndBadge>(QStringLiteral("Badge"));
  if (!w) return {};
  KestovaBadge* c = w->badgeButton();
  c->Pressed = [&t] { t.Raised(); };
  t.Count(c->DoublePressed);
  t.Count(c->MouseExit);
  return ClickedIn(t, c, {c->Width() / 2.0, c->Height() / 2.0});
}

Rig AvatarPressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndAvatar>(QStringLiteral("Avatar"));
  if (!w) return {};
  KestovaAvatar* c = w->avatarDemo();
  c->Pressed = [&t] { t.Raised(); };
  t.Count(c->DoublePressed);
  t.Count(c->MouseExit);
  return ClickedIn(t, c, {c->Width() / 2.0, c->Height() / 2.0});
}

Rig AvatarGroupPressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndAvatarGroup>(QStringLiteral("AvatarGroup"));
  if (!w) return {};
  KestovaAvatarGroup* c = w->avatarGroup();
  c->Pressed = [&t](const KestovaAvatarGroup::ItemRef&) { t.Raised(); };
  t.Count(c->DoublePressed);
  t.Count(c->MouseExitItem);
  // The height is used for x as well, so the point is half a height in from the left, on the first
  // avatar and not in the middle of the group. A group 40 high is clicked at (20, 20).
  return ClickedIn(t, c, {c->Height() / 2.0, c->Height() / 2.0});
}

Rig LinkPressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<windowLink>(QStringLiteral("Link"));
  if (!w) return {};
  KestovaLink* c = w->link(0);
  c->Pressed = [&t] { t.Raised(); };
  t.Count(c->MouseExit);
  // Close to the left edge and not in the middle, so a caption shorter than the control is still
  // hit.
  return ClickedIn(t, c, {8, c->Height() / 2.0});
}

// ---- The bar windows: command bar, action bar ------------------------------------------------------

Rig CommandBarButtonPressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndCommandBar>(QStringLiteral("CommandBar"));
  if (!w) return {};
  KestovaCommandBar* c = w->demoBar();
  c->grab();
  c->ButtonPressed = [&t](const KestovaCommandBar::ButtonRef&) { t.Raised(); };
  t.Count(c->SelectionChanged);
  t.Count(c->ButtonMouseExit);
  t.Count(c->ButtonMenuPressed);
  // "Two": the first button opens its menu.
  const std::optional<fw::Rect> b = c->ItemBounds(1);
  // ItemBounds is optional: a button that is not shown has none, and the row then fails here with
  // its reason.
  EXPECT_TRUE(b) << "the second button shows";
  const fw::Rect r = b.value_or(fw::Rect());
  return ClickedIn(t, c, {r.Left + r.Width / 2, r.Top + r.Height / 2});
}

Rig ActionBarButtonClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndActionBar>(QStringLiteral("ActionBar"));
  if (!w) return {};
  KestovaActionBar* c = w->KestovaActionBar1();
  c->grab();
  c->ButtonClick = [&t](int64_t, const fw::Ref<fw::Picture>&) { t.Raised(); };
  t.Count(c->ButtonHover);
  // ButtonBounds returns a plain rectangle, so there is no missing case to test. The grab above
  // has the bar drawn before it is read.
  const fw::Rect r = c->ButtonBounds(0);
  return ClickedIn(t, c, {r.Left + r.Width / 2, r.Top + r.Height / 2});
}

// ---- The picker windows: colour, gradient -------------------------------------------------------

// The handler takes the click (True), so the colour window stays shut.
Rig ColorPickerClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndColorPicker>(QStringLiteral("ColorPicker"));
  if (!w) return {};
  KestovaColorPicker* c = w->KestovaColorPicker1();
  c->Click = [&t] {
    t.Raised();
    return true;
  };
  t.Count(c->ColorChange);
  return ClickedIn(t, c, {c->Width() / 2.0, c->Height() / 2.0});
}

// The first stop's marker, on the strip below the preview.
Rig GradientSelectorMarkerClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndGradientSelector>(QStringLiteral("GradientSelector"));
  if (!w) return {};
  KestovaGradientSelector* c = w->GradientSelector1();
  c->MarkerClick = [&t](const fw::Ref<KSColor>&) { t.Raised(); };
  t.Count(c->MarkerMoved);
  t.Count(c->MarkerDrag);
  t.Count(c->AddMarker);
  // The sentinel -1 keeps the first stop that the selector's iteration yields and passes over the
  // rest. That is the first in iteration order; the loop does not look for the lowest position.
  int64_t first = -1;
  for (const auto& stop : *c)
    if (first < 0) first = stop->Position;
  EXPECT_GE(first, 0) << "the gradient has a stop";
  // Turns the stop's position into a place on the strip: position 0 is clicked at x 6.5, position
  // 10 at 6.5 + 44.7 = 51.2. The constants follow the selector's size in this window and have to
  // change with it.
  return ClickedIn(t, c, {6.5 + double(first) * 4.47, 100});
}

// ---- The step bar, select group and note windows -------------------------------------------------

// The third step, where the bar drew it.
Rig StepBarStepClicked(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndStepBar>(QStringLiteral("StepBar"));
  if (!w) return {};
  KestovaStepBar* c = w->KestovaStepBar1();
  // The whole window is rendered before the handlers are installed, so nothing raised by this
  // first paint is counted.
  demotest::RenderWindow(w, 1);  // the bar finds its steps from its last paint
  c->StepClicked = [&t](KestovaStepBar::ItemRef, int64_t) {
    t.Raised();
    return false;
  };
  t.Count(c->SelectionChanged);
  t.Count(c->MouseExitItem);
  // A fixed point that depends on the demonstration's steps and on the bar's width. Adding a step
  // or resizing the bar can move the third step away from it.
  return ClickedIn(t, c, {530, 25});
}

Rig StepBarSelectionChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndStepBar>(QStringLiteral("StepBar"));
  if (!w) return {};
  KestovaStepBar* c = w->KestovaStepBar1();
  demotest::RenderWindow(w, 1);
  // The same click as in the row above, now with the change of selection as the asking event. The
  // third step must not be the selected one when the window opens.
  c->SelectionChanged = [&t] { t.Raised(); };
  t.Count(c->MouseExitItem);
  return ClickedIn(t, c, {530, 25});
}

Rig SelectGroupValueChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<windowSelectGroup>(QStringLiteral("SelectGroup"));
  if (!w) return {};
  KestovaSelectGroup* c = w->grpToppings();
  demotest::RenderWindow(w, 1);  // the chips laid out
  c->ValueChanged = [&t] { t.Raised(); };
  t.Count(c->FocusChanged);
  t.Count(c->HeightChanged);
  t.Count(c->ItemDoublePressed);
  const auto item = c->ItemAt(0);
  // The chip's bounds exist only after the render above, and a chip without them fails here.
  // HeightChanged is counted because the group may lay its chips out again when the value changes.
  EXPECT_TRUE(item && item->bounds) << "the chip is laid out";
  const fw::Rect b = item && item->bounds ? *item->bounds : fw::Rect();
  return ClickedIn(t, c, {b.Left + b.Width / 2, b.Top + b.Height / 2});
}

// The error note's close glyph: 14 wide, one margin from the right edge.
Rig NoteClosePressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndNote>(QStringLiteral("Note"));
  if (!w) return {};
  // The window keeps its notes in an indexed set: index 2 is the one closed here, and NotePressed
  // uses index 0.
  KestovaNote* c = w->knSuccess(2);
  c->ClosePressed = [&t] {
    t.Raised();
    return false;
  };
  t.Count(c->HeightChanged);
  t.Count(c->Pressed);
  // The point is 17 from the right edge: half the glyph's width of 14, which is 7, and 10 more. In
  // a note 400 wide it is x 383, the middle of a glyph that spans 376 to 390.
  return ClickedIn(t, c, {c->Width() - 17.0, 26});
}

Rig NotePressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndNote>(QStringLiteral("Note"));
  if (!w) return {};
  KestovaNote* c = w->knSuccess(0);
  c->Pressed = [&t](fw::Point) { t.Raised(); };
  t.Count(c->HeightChanged);
  t.Count(c->LinkPressed);
  // A third of the way across keeps the press away from the close glyph at the right. LinkPressed
  // is counted because a press on a note can also end on a link in its text.
  return ClickedIn(t, c, {c->Width() / 3.0, c->Height() / 2.0});
}

// ---- The scheduling calendar window --------------------------------------------------------------

// A day of the month shown, where no event lies: the first column's top row.
Rig CalendarDateClicked(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<windowVuvOzodorav>(QStringLiteral("VuvOzodorav"));
  if (!w) return {};
  KestovaVuvOzodorav* c = w->calendar();
  // The view is set and drawn before any handler is installed, so the click meets month cells and
  // the change of view raises nothing that is counted.
  c->ViewMode(KestovaVuvOzodorav::CalendarViews::Month);
  c->grab();
  c->DateClicked = [&t](const KestovaVuvOzodorav::DateRef&) { t.Raised(); };
  t.Count(c->SelectionChanged);
  t.Count(c->EventSelected);
  t.Count(c->DateDoubleClicked);
  return ClickedIn(t, c, {c->Width() / 2.0, c->Height() * 0.55});
}

// ---- The date-time picker, tag field and property list windows ------------------------------------

// The 15th of the month the second picker shows.
Rig DateTimePickerDateClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndDateTimePicker>(QStringLiteral("DateTimePicker"));
  if (!w) return {};
  KestovaDateTimePicker* c = w->KestovaDateTimePicker2();
  c->grab();
  c->DateClick = [&t](fw::Ref<fw::DateTime>) { t.Raised(); };
  t.Count(c->SelectionChanged);
  t.Count(c->MouseOverDate);
  // The probe gives the rectangle of a day by its number, so the row does not depend on the
  // weekday on which the month begins.
  const fw::Rect r = PickerProbe::DayRectOf(*c, 15);
  const double s = c->ScaleFactor();
  // The middle is scaled to points and then cut down to whole ones. A day at left 100 and 41 wide
  // at scale 2 gives 120.5 / 2 = 60.25, so the click goes to x 60.
  return ClickedIn(t, c, {double(int((r.Left + r.Width / 2) / s)), double(int((r.Top + r.Height / 2) / s))});
}

Rig DateTimePickerSelectionChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndDateTimePicker>(QStringLiteral("DateTimePicker"));
  if (!w) return {};
  KestovaDateTimePicker* c = w->KestovaDateTimePicker2();
  c->grab();
  c->SelectionChanged = [&t] { t.Raised(); };
  t.Count(c->DateClick);
  t.Count(c->MouseOverDate);
  // Uses the 16th where the row above uses the 15th. The day must not be selected already, or the
  // click brings no change. DateClick and SelectionChanged each count the other in their own row.
  const fw::Rect r = PickerProbe::DayRectOf(*c, 16);
  const double s = c->ScaleFactor();
  return ClickedIn(t, c, {double(int((r.Left + r.Width / 2) / s)), double(int((r.Top + r.Height / 2) / s))});
}

// The close icon of the first tag shown.
Rig TagFieldTagRemoved(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTagField>(QStringLiteral("TagField"));
  if (!w) return {};
  KestovaTagField* c = w->gtfMain();
  c->grab();
  c->TagRemoved = [&t](const KestovaTagField::Item&) { t.Raised(); };
  t.Count(c->SelectionChanged);
  t.Count(c->TagMouseExit);
  t.Count(c->ScrollChange);
  std::optional<fw::Rect> close;
  // Tags without a close rectangle are passed over, and the !close test keeps the first one found.
  for (const KestovaTagField::Item& item : c->Items)
    if (!close && item->boundsClose) close = item->boundsClose;
  EXPECT_TRUE(close) << "a tag shows its close icon";
  const fw::Rect r = close.value_or(fw::Rect());
  return ClickedIn(t, c, {r.Left + r.Width / 2, r.Top + r.Height / 2});
}

// "Boolean", the eighth row below the "Test" heading: a press on its value
// toggles it.
Rig PropertyListValueChange(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndPropertyList>(QStringLiteral("PropertyList"));
  if (!w) return {};
  KestovaPropertyList* list = w->KestovaPropertyList1();
  list->grab();
  list->ValueChange = [&t](const fw::Ref<PropertyListChild>&, const QString&) { t.Raised(); };
  t.Count(list->ExpandHeader);
  t.Count(list->CollapseHeader);
  t.Follow(list);
  // The point works out as (230, 300): 28, then eight steps of 32, then half a step to reach the
  // middle of the row. It holds only while the rows above "Boolean" stay as they are in the
  // demonstration.
  const QPoint p(230, 28 + 8 * 32 + 16);
  // childAt gives the visible child widget under the point, or null when the list itself lies
  // there. The value is a widget of its own, and a click sent to the list would not reach it.
  QWidget* target = list->childAt(p);
  EXPECT_NE(target, nullptr) << "the row's value is drawn";
  if (!target) return {};
  // The point is in the list's coordinates, but the event goes to the child and must be in the
  // child's. With the child at (200, 284), the point (230, 300) becomes (30, 16).
  return {list, ClickAt(target, target->mapFrom(list, p))};
}

// ---- The font picker, split view and spinner windows ---------------------------------------------

// The picker's list, read through its own members.
struct FontPickerRows : KestovaFontPicker {
  using KestovaFontPicker::Layout;
  using KestovaFontPicker::layout;
};

// The first row of the list of every font: picking it is the change.
Rig FontPickerChange(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndFontPicker>(QStringLiteral("FontPicker"));
  if (!w) return {};
  KestovaFontPicker* c = w->kfpMain();
  c->grab();
  c->Change = [&t] { t.Raised(); };
  // The using declarations in FontPickerRows make the protected layout nameable, and the pointer
  // taken there still has the type of a KestovaFontPicker member. It can therefore be called on
  // the plain picker, with no cast and with no FontPickerRows ever created. Binding .all to a
  // const reference is valid whether layout returns a value or a reference, since a temporary's
  // life is extended.
  const auto& all = (c->*(&FontPickerRows::layout))().all;
  EXPECT_FALSE(all.rows.empty()) << "the picker lists the fonts";
  // Half a row below the top of the list is the middle of its first row while the list is not
  // scrolled. That font must not be the current one, or picking it changes nothing.
  return ClickedIn(t, c, {100, all.bounds.Top + c->RowHeight() / 2.0});
}

// The handle dragged from its middle by a fifth of the view.
Rig SplitViewPositionChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndSplitView>(QStringLiteral("SplitView"));
  if (!w) return {};
  KestovaSplitView* c = w->KestovaSplitView1();
  c->grab();
  c->PositionChanged = [&t] { t.Raised(); };
  t.Follow(c);
  // The handle's shape tells which way the view is split: a handle narrower than it is high moves
  // sideways. In a view 500 wide it is dragged 100 to the right from its middle.
  const fw::Rect handle = c->HandleBounds();
  const bool across = handle.Width < handle.Height;
  const QPointF from(handle.Left + handle.Width / 2, handle.Top + handle.Height / 2);
  const QPointF to = from + (across ? QPointF(c->Width() / 5.0, 0) : QPointF(0, c->Height() / 5.0));
  return {c, [c, from, to] {
            realinput::Move(c, from);
            realinput::Press(c, from);
            realinput::MoveInSteps(c, from, to);
            realinput::Release(c, to);
          }};
}

Rig SpinnerPressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<windowSpinner>(QStringLiteral("Spinner"));
  if (!w) return {};
  KestovaSpinner* c = w->spinner1();
  c->Pressed = [&t] { t.Raised(); };
  return ClickedIn(t, c, {c->Width() / 2.0, c->Height() / 2.0});
}

// ---- The tour and modal windows ------------------------------------------------------------------

// The right button of the card that has its buttons at its foot.
Rig TourCardRightButtonPressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTour>(QStringLiteral("Tour"));
  if (!w) return {};
  KestovaTourCard* c = w->cardBottomButton();
  c->grab();
  c->RightButtonPressed = [&t] { t.Raised(); };
  t.Count(c->LeftButtonPressed);
  t.Count(c->ClosePressed);
  t.Count(c->Pressed);
  t.Count(c->HeightChanged);
  // The card's button rectangles are not public, so the probe reads them. The card has to be drawn
  // first, and a card without a right button gives an empty optional.
  const auto right = KestovaTourCardProbe::RightBounds(*c);
  EXPECT_TRUE(right) << "the card shows its right button";
  return ClickedIn(t, c, tour_test::Center(right.value_or(fw::Rect())));
}

Rig TourCardClosePressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTour>(QStringLiteral("Tour"));
  if (!w) return {};
  // The first of the window's cards that shows its close button.
  KestovaTourCard* c = nullptr;
  // Each card is drawn before its close button is looked for, because the bounds come from the
  // drawing. The !c test keeps the first match; the later cards are still drawn but not chosen.
  for (KestovaTourCard* card : {w->cardNoButtons(), w->cardSingleButton(), w->cardBottomButton()}) {
    card->grab();
    if (!c && KestovaTourCardProbe::CloseBounds(*card)) c = card;
  }
  EXPECT_NE(c, nullptr) << "a card shows its close button";
  // With no card there is nothing to put the handlers on, so the row ends here with the failure
  // already recorded.
  if (!c) return {};
  c->ClosePressed = [&t] { t.Raised(); };
  t.Count(c->RightButtonPressed);
  t.Count(c->Pressed);
  t.Count(c->HeightChanged);
  return ClickedIn(t, c, tour_test::Center(KestovaTourCardProbe::CloseBounds(*c).value_or(fw::Rect())));
}

// The window's OK/Cancel button shows its modal; the modal's Shown comes
// once its tween in has run.
Rig ModalShown(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndModal>(QStringLiteral("Modal"));
  if (!w) return {};
  // Held by reference, so the handlers go on the window's own modal and not on a copy. The modal
  // shows its instances later, when the button is clicked.
  KestovaModal& modal = w->modalDemo();
  modal.Shown = [&t](KestovaModalInstance*) { t.Raised(); };
  t.Count(modal.Hidden);
  t.Count(modal.DataAvailable);
  // The demonstration's button control holds a real QPushButton as a child, and that is the widget
  // which has to receive the click.
  auto* button = w->buttonOKCancel()->findChild<QPushButton*>();
  EXPECT_NE(button, nullptr) << "the button is drawn";
  if (!button) return {};
  return {w->buttonOKCancel(), [&t, button] {
            // ClickAt only builds the click; the trailing parentheses run it on the spot. The
            // button is not touched again afterwards, which matters because the window may close
            // while the loop below waits.
            ClickAt(button, {button->width() / 2.0, button->height() / 2.0})();
            // Shown arrives only after the tween, so the gesture waits in passes of 50 and stops
            // as soon as something has asked. Thirty passes, 1500 in all, are the limit, so a
            // modal that never shows ends the row and does not hang it.
            for (int i = 0; i < 30 && t.asked == 0; ++i) t.Pass(50);
          }};
}

// ---- The field label and search canvas windows ----------------------------------------------------

// The label part, at the frame's left.
Rig FieldLabelLabelClicked(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndFieldLabel>(QStringLiteral("FieldLabel"));
  if (!w) return {};
  KestovaFieldLabel* c = w->ktfDemo();
  c->LabelClicked = [&t] { t.Raised(); };
  t.Count(c->TextChanged);
  t.Count(c->ClearClicked);
  // Six in from the left is on the label and clear of the text that follows it. TextChanged and
  // ClearClicked belong to the other parts of the frame and are counted.
  return ClickedIn(t, c, {6, c->Height() / 2.0});
}

// The clear button: 8 points wide, 6 points from the right edge, centred;
// the paint places it.
Rig SearchCanvasClearClicked(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndSearchCanvas>(QStringLiteral("SearchCanvas"));
  if (!w) return {};
  KestovaSearchCanvas* c = w->SearchCanvas1();
  demotest::RenderWindow(w, 1);
  c->ClearClicked = [&t] {
    t.Raised();
    return false;
  };
  // Its Close stands for the control's Closing, which the close itself raises.
  t.Count(c->DoSearch);
  // Six points of margin and half of the button's 8 lead to its centre: in a canvas 200 wide the
  // click is at x 190.
  return ClickedIn(t, c, {c->Width() - 6 - 4.0, c->Height() / 2.0});
}

// ---- Double clicks in the list, thumb, status bar and avatar windows -------------------------------

Rig ListboxDoubleClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndListbox>(QStringLiteral("Listbox"));
  if (!w) return {};
  KestovaListbox* list = w->KestovaListbox1();
  list->DoubleClick = [&t] { t.Raised(); };
  t.Count(list->CellAction);
  const std::optional<fw::Rect> cell = list->CellBounds(1, 0);
  EXPECT_TRUE(cell) << "the cell is laid out";
  const fw::Rect c = cell.value_or(fw::Rect());
  // The list is followed and lbBody() gets the input, as in the single click rows. Only here do
  // the followed control and the target differ in a call to DoubleClickedIn.
  return DoubleClickedIn(t, list, list->lbBody(), {c.Left + 5, c.Top + c.Height / 2});
}

Rig ThumbListItemDoublePressed(RaiseClosedWindow& t) {
  KestovaThumbList* list = OpenThumbs(t);
  if (!list) return {};
  list->ItemDoublePressed = [&t](const KestovaThumbList::ItemRef&, KestovaThumbList::MouseButtons) { t.Raised(); };
  t.Count(list->ItemReordered);
  // The list is its own input widget, so it is passed both as the control and as the target.
  return DoubleClickedIn(t, list, list, ThumbCentre(list, 1));
}

Rig StatusBarItemDoublePressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndStatus>(QStringLiteral("StatusBar"));
  if (!w) return {};
  KestovaStatusBar* bar = w->KestovaStatusBar1();
  bar->grab();
  bar->ItemDoublePressed = [&t](const KestovaStatusBar::ItemRef&) { t.Raised(); };
  // The window's own press handler opens the item's menu: the program here
  // only follows the presses.
  bar->ItemPressed = [&t](const KestovaStatusBar::ItemRef&, int64_t) { t.After(); };
  t.Count(bar->ItemMouseExit);
  const KestovaStatusBar::ItemRef item = bar->Item(0);
  // The same point as in StatusBarItemPressed. A double click also brings a press, which the
  // handler above only passes on to the fixture, so no menu opens between the two clicks.
  return DoubleClickedIn(t, bar, bar,
                         {double(item->BoundsLeft + item->BoundsRight) / 2 / bar->ScaleFactor(), bar->Height() / 2.0});
}

Rig AvatarDoublePressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndAvatar>(QStringLiteral("Avatar"));
  if (!w) return {};
  KestovaAvatar* c = w->avatarDemo();
  c->DoublePressed = [&t] { t.Raised(); };
  t.Count(c->MouseExit);
  return DoubleClickedIn(t, c, c, {c->Width() / 2.0, c->Height() / 2.0});
}

// ---- The accordion window's expansion ------------------------------------------------------------

// A header's click expands or collapses its item: the change asks.
Rig AccordionItemToggled(RaiseClosedWindow& t, bool expanded) {
  auto* w = t.OpenWindow<wndAccordion>(QStringLiteral("Accordion"));
  if (!w) return {};
  KestovaAccordion* accordion = w->gaMain();
  // Without animation the item reaches its new state at once, so the change made below is finished
  // before the click.
  accordion->Animated(false);
  const KestovaAccordion::ItemRef item = accordion->Item(1);
  // The click toggles the item, so it must start in the opposite state. To test expansion on an
  // item that is already expanded, the item is collapsed first. An item that already stands the
  // other way is left alone.
  if (item->Expanded() == expanded) {
    // Set the other way first, by the program, so the click makes the change.
    item->Expanded(!expanded);
    // Several turns of the event loop let the program's own change settle while no handler is
    // installed yet. Otherwise that change could be taken for the one the click makes.
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  }
  // Called for its effect on the layout; the result is not used. It must come before item->Y is
  // read below, since expanding or collapsing moves the headers.
  accordion->ScrollMax();  // lays the headers out
  // One lambda for the change under test and one for its opposite. Which event gets which depends
  // only on expanded, so both directions share the rest of the function.
  const auto raised = [&t](const KestovaAccordion::ItemRef&) { t.Raised(); };
  const auto after = [&t](const KestovaAccordion::ItemRef&) { t.After(); };
  if (expanded) {
    accordion->ItemExpanded = raised;
    accordion->ItemCollapsed = after;
  } else {
    accordion->ItemCollapsed = raised;
    accordion->ItemExpanded = after;
  }
  // The click that toggles the item also raises ItemClick, so that event is counted. In
  // AccordionItemClick the roles are reversed.
  t.Count(accordion->ItemClick);
  return ClickedIn(t, accordion, {60, double(item->Y) / accordion->ScaleFactor() + 10});
}
// The table below takes functions whose only parameter is the fixture, so each direction has a
// wrapper that fixes the flag.
Rig AccordionItemExpanded(RaiseClosedWindow& t) { return AccordionItemToggled(t, true); }
Rig AccordionItemCollapsed(RaiseClosedWindow& t) { return AccordionItemToggled(t, false); }

// ---- The test ------------------------------------------------------------------------------------

TEST_P(RaiseClosedWindow, NothingActsAfterTheWindowCloses) { Check(); }

// Each entry pairs a test name with the function that builds its Rig. A row function runs only if
// it is listed here. The names give control, event and window, joined by underscores; they must be
// unique and hold only letters, digits and underscores, as GoogleTest requires of the names of
// parameterised tests.
const WindowCase kWindowCases[] = {
    {"KestovaGrid_CellClick_InGrid", GridCellClick},
    {"KestovaGrid_CellDoubleClick_InGrid", GridCellDoubleClick},
    {"KestovaGrid_HeaderClick_InGrid", GridHeaderClick},
    {"KestovaGrid_SelectionChanged_InGrid", GridSelectionChanged},
    {"KestovaListbox_CellClick_InListbox", ListboxCellClick},
    {"KestovaListbox_Change_InListbox", ListboxChange},
    {"KestovaTreeView_NodeSelectionChange_InTreeView", TreeViewNodeSelectionChange},
    {"KestovaTreeView_NodeExpand_InTreeView", TreeViewNodeExpand},
    {"KestovaTabBar_SelectionChanged_InTabBar", TabBarSelectionChanged},
    {"KestovaTabBar_CancelSelectionChange_InTabBar", TabBarCancelSelectionChange},
    {"KestovaRibbon_ButtonClick_InRibbon", RibbonButtonClick},
    {"KestovaAccordion_ItemClick_InAccordion", AccordionItemClick},
    {"KestovaDrillMenu_ItemExpand_InDrillMenu", DrillMenuItemExpand},
    {"KestovaDrillMenu_ItemClick_InDrillMenu", DrillMenuItemClick},
    {"KestovaPanelSelector_ItemPressed_InPanelSelector", PanelSelectorItemPressed},
    {"KestovaPanelSelector_SelectionChanged_InPanelSelector", PanelSelectorSelectionChanged},
    {"KestovaTaskList_ItemClick_InTaskList", TaskListItemClick},
    {"KestovaTaskList_ItemClickEdit_InTaskList", TaskListItemClickEdit},
    {"KestovaThumbList_ItemPressed_InThumbList", ThumbListItemPressed},
    {"KestovaThumbList_SelectionChanged_InThumbList", ThumbListSelectionChanged},
    {"KestovaStatusBar_ItemPressed_InStatusBar", StatusBarItemPressed},
    {"KestovaSlider_ValueChange_InSlider", SliderValueChange},
    {"KestovaSwitch_ValueChange_InSwitch", SwitchValueChange},
    {"KestovaRating_ValueChange_InRating", RatingValueChange},
    {"KestovaOptionBox_ValueChanged_InOptionBox", OptionBoxValueChanged},
    {"KestovaOptionBox_Clicked_InOptionBox", OptionBoxClicked},
    {"KestovaSegButton_ItemClicked_InSegButton", SegButtonItemClicked},
    {"KestovaPagination_Change_InPagination", PaginationChange},
    {"KestovaSignature_Changed_InSignature", SignatureChanged},
    {"KestovaSplitter_Moved_InSplitter", SplitterMoved},
    {"KestovaImageWell_Click_InImageWell", ImageWellClick},
    {"KestovaSearchField_EnterPressed_InSearchField", SearchFieldEnterPressed},
    {"KestovaSearchField_TextChanged_InSearchField", SearchFieldTextChanged},
    {"KestovaTextField_TextChanged_InTextField", TextFieldTextChanged},
    {"KestovaButton_Action_InButton", ButtonAction},
    {"KestovaCard_Action_InCard", CardAction},
    {"KestovaBadge_Pressed_InBadge", BadgePressed},
    {"KestovaAvatar_Pressed_InAvatar", AvatarPressed},
    {"KestovaAvatarGroup_Pressed_InAvatarGroup", AvatarGroupPressed},
    {"KestovaLink_Pressed_InLink", LinkPressed},
    {"KestovaCommandBar_ButtonPressed_InCommandBar", CommandBarButtonPressed},
    {"KestovaActionBar_ButtonClick_InActionBar", ActionBarButtonClick},
    {"KestovaColorPicker_Click_InColorPicker", ColorPickerClick},
    {"KestovaGradientSelector_MarkerClick_InGradientSelector", GradientSelectorMarkerClick},
    {"KestovaStepBar_StepClicked_InStepBar", StepBarStepClicked},
    {"KestovaStepBar_SelectionChanged_InStepBar", StepBarSelectionChanged},
    {"KestovaSelectGroup_ValueChanged_InSelectGroup", SelectGroupValueChanged},
    {"KestovaNote_ClosePressed_InNote", NoteClosePressed},
    {"KestovaNote_Pressed_InNote", NotePressed},
    {"KestovaVuvOzodorav_DateClicked_InVuvOzodorav", CalendarDateClicked},
    {"KestovaDateTimePicker_DateClick_InDateTimePicker", DateTimePickerDateClick},
    {"KestovaDateTimePicker_SelectionChanged_InDateTimePicker", DateTimePickerSelectionChanged},
    {"KestovaTagField_TagRemoved_InTagField", TagFieldTagRemoved},
    {"KestovaPropertyList_ValueChange_InPropertyList", PropertyListValueChange},
    {"KestovaFontPicker_Change_InFontPicker", FontPickerChange},
    {"KestovaSplitView_PositionChanged_InSplitView", SplitViewPositionChanged},
    {"KestovaSpinner_Pressed_InSpinner", SpinnerPressed},
    {"KestovaTourCard_RightButtonPressed_InTour", TourCardRightButtonPressed},
    {"KestovaTourCard_ClosePressed_InTour", TourCardClosePressed},
    {"KestovaModal_Shown_InModal", ModalShown},
    {"KestovaFieldLabelBase_LabelClicked_InFieldLabel", FieldLabelLabelClicked},
    {"KestovaSearchCanvas_ClearClicked_InSearchCanvas", SearchCanvasClearClicked},
    {"KestovaListbox_DoubleClick_InListbox", ListboxDoubleClick},
    {"KestovaThumbList_ItemDoublePressed_InThumbList", ThumbListItemDoublePressed},
    {"KestovaStatusBar_ItemDoublePressed_InStatusBar", StatusBarItemDoublePressed},
    {"KestovaAvatar_DoublePressed_InAvatar", AvatarDoublePressed},
    {"KestovaAccordion_ItemExpanded_InAccordion", AccordionItemExpanded},
    {"KestovaAccordion_ItemCollapsed_InAccordion", AccordionItemCollapsed},
};

// Makes one test of the table's every entry, all running the same Check(). The prefix Windows
// keeps these tests apart from other instantiations of the fixture and can be used to filter for
// them.
INSTANTIATE_TEST_SUITE_P(Windows, RaiseClosedWindow, ::testing::ValuesIn(WindowRows(kWindowCases)), WindowRowName);

}  // namespace raisesclosed::windows
