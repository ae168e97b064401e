// The pointer: presses and selection, header clicks and sorting, border
// resizes, column moves, row drags, contextual clicks, hover and the wheel.
// Real events go to the grid in an open window; the fake clock gives the
// ticks.

#include "tests/controls/grid/GridInputSupport.h"

#include "framework/ui/DesktopTextField.h"

using namespace gridtest;
using fw::System;
using SortDirections = KestovaGridColumn::SortDirections;

namespace {

using Events = std::vector<std::string>;

}  // namespace

// ---------------------------------------------------------------- Press

TEST_F(GridInput, APressOutsideEveryColumnIsRefusedYetEndsTheEditAndTakesTheFocus) {
  GridProbe* g = Opened(5);
  int canceled = 0;
  g->EditCanceled = [&](const RowRef&, const ColumnRef&) { ++canceled; };
  for (double x : {250.0, 100.0, 200.0}) {  // right of the last column, then on the two edges
    SCOPED_TRACE(x);
    // The edit is opened again in each round, so every one of the three presses has an edit to
    // end. That is why the count after the loop is 3.
    g->EditCell(1, 0);
    ASSERT_TRUE(g->EditField()->Visible());
    const int64_t before = System::Ticks();
    // The clock must move on between the reading and the press, or the new press time could not be
    // told from the old one.
    Hold(100);
    // The method is called directly because its answer is part of the test. The y lies on row 2,
    // so only the x can be the reason for the refusal.
    EXPECT_FALSE(g->onMouseDown(x, At(2).y()));
    EXPECT_FALSE(g->EditField()->Visible());
    EXPECT_TRUE(g->HasFocus());
    EXPECT_GT(g->mouseDownTime_, before);
    EXPECT_FALSE(g->wasContextClick_);
  }
  EXPECT_EQ(canceled, 3);
  EXPECT_EQ(g->selectionEvents, 0);
  EXPECT_TRUE(log.empty());
}

// Five rows of 24 under a header of 30 end at 150, so y 280 is well below them and still acts on
// row 4. Once the rows are gone there is no last row to fall back on, and the press is refused
// without an event.
TEST_F(GridInput, APressBelowTheLastRowActsOnTheLastRowAndNoRowsRefuse) {
  GridProbe* g = Opened(5);
  EXPECT_TRUE(g->onMouseDown(50, 280));
  EXPECT_EQ(g->CursorIndex(), 4);
  EXPECT_EQ(Selected(g), (std::vector<int64_t>{4}));
  g->RemoveAllRows();
  log.clear();
  EXPECT_FALSE(g->onMouseDown(50, 60));
  EXPECT_TRUE(log.empty());
}

TEST_F(GridInput, CellClickTrueStopsTheGridAfterOneRowClick) {
  GridProbe* g = Opened(5);
  // Row drags are allowed here so that the empty dragRow_ below proves the grid stopped, and not
  // merely that dragging was off.
  g->DragReorderRows(true);
  cellClickTakes = true;
  EXPECT_TRUE(g->onMouseDown(At(2).x(), At(2).y()));
  // A press that goes on raises RowClick a second time after SelectionChanged. With True from
  // CellClick the grid stops before both.
  EXPECT_EQ(log, (Events{"RowClick 2", "CellClick 2 v"}));
  EXPECT_TRUE(g->SelectedRows().empty());
  EXPECT_FALSE(g->dragRow_);
  // The cursor moves before CellClick is asked, so it stands on the pressed row even though
  // nothing was selected.
  EXPECT_EQ(g->CursorIndex(), 2);
  EXPECT_GE(g->repaints, 1);
}

TEST_F(GridInput, SinglePressOnTheSelectedRowDoesNothingMoreAndStartsNoDrag) {
  GridProbe* g = Opened(5);
  g->DragReorderRows(true);
  testinput::Click(g, At(1));
  // This order is what handlers can rely on: RowClick and CellClick come before the selection
  // changes, SelectionChanged and the second RowClick after it.
  EXPECT_EQ(log, (Events{"RowClick 1", "CellClick 1 v", "SelectionChanged", "RowClick 1"}));
  log.clear();
  g->ForgetCounts();
  // The second press is on the other column of the same row. CellClick still names that column,
  // but the selection is already right, so there is no SelectionChanged, no second RowClick, no
  // repaint and no drag.
  EXPECT_TRUE(g->onMouseDown(At(1, 150).x(), At(1).y()));
  EXPECT_EQ(log, (Events{"RowClick 1", "CellClick 1 w"}));
  EXPECT_FALSE(g->dragRow_);
  EXPECT_EQ(g->repaints, 0);
  EXPECT_EQ(Selected(g), (std::vector<int64_t>{1}));
  // A press on another row replaces the selection; RowClick again after it.
  log.clear();
  testinput::Press(g, At(3));
  EXPECT_EQ(log, (Events{"RowClick 3", "CellClick 3 v", "SelectionChanged", "RowClick 3"}));
  EXPECT_EQ(Selected(g), (std::vector<int64_t>{3}));
  // A row becomes the drag's candidate as soon as the press selects it, before any movement, and
  // the release below clears it again.
  EXPECT_EQ(g->dragRow_.Get(), g->GetRow(3));
  testinput::Release(g, At(3));
  EXPECT_FALSE(g->dragRow_);
}

struct MultipleCase {
  const char* name;
  std::vector<int> before;
  Qt::KeyboardModifiers modifiers;
  int row;
  // The order counts: rows are listed as they were selected, and the first one serves as the
  // anchor for Shift.
  std::vector<int64_t> after;
};

class GridMultiplePress : public GridInput, public ::testing::WithParamInterface<MultipleCase> {};

TEST_P(GridMultiplePress, ChangesTheSelectionByTheModifiers) {
  const MultipleCase& c = GetParam();
  GridProbe* g = Opened(10);
  g->SelectionMode(KestovaGrid::SelectionModes::Multiple);
  // The rows are put straight into the selection, which raises no event, so the single selection
  // event expected below comes from the press.
  for (int i : c.before) g->SelectedRows().push_back(g->GetRow(i));
  {
    // The keys are held for the press only. The block ends before the release, which shows that
    // the selection is decided on the way down.
    testinput::Modifiers held(c.modifiers);
    testinput::Press(g, At(c.row));
  }
  testinput::Release(g, At(c.row));
  EXPECT_EQ(Selected(g), c.after);
  EXPECT_EQ(g->selectionEvents, 1);
  EXPECT_EQ(g->CursorIndex(), c.row);
}

// With {2, 5} selected the anchor is 2, the first row. Shift on row 4 gives 2, 3, 4 and drops row
// 5; Shift on row 0 counts upwards and gives 2, 1, 0. Control and Shift together act like a plain
// press.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridMultiplePress,
    ::testing::Values(MultipleCase{"ControlOnASelectedRowDropsIt", {2, 5}, Qt::ControlModifier, 5, {2}},
                      MultipleCase{"ControlOnAnotherAddsIt", {2, 5}, Qt::ControlModifier, 7, {2, 5, 7}},
                      MultipleCase{"ShiftDownFromTheAnchor", {2, 5}, Qt::ShiftModifier, 4, {2, 3, 4}},
                      MultipleCase{"ShiftUpFromTheAnchor", {2, 5}, Qt::ShiftModifier, 0, {2, 1, 0}},
                      MultipleCase{"BothSelectTheRowAlone", {2, 5}, Qt::ShiftModifier | Qt::ControlModifier, 4, {4}},
                      MultipleCase{"NoneSelectsTheRowAlone", {2, 5}, Qt::NoModifier, 7, {7}},
                      MultipleCase{"ControlOnNothing", {}, Qt::ControlModifier, 3, {3}},
                      MultipleCase{"ShiftOnNothing", {}, Qt::ShiftModifier, 3, {3}}),
    [](const ::testing::TestParamInfo<MultipleCase>& info) { return std::string(info.param.name); });

// The first Shift press gives 2, 3, 4 and the second starts again from 2, giving 2, 1, 0. An
// anchor that moved to the last pressed row would have selected from 4 instead.
TEST_F(GridInput, RepeatedShiftPressesExtendFromTheSameAnchor) {
  GridProbe* g = Opened(10);
  g->SelectionMode(KestovaGrid::SelectionModes::Multiple);
  testinput::Click(g, At(2));
  for (int row : {4, 0}) {
    testinput::Modifiers shift(Qt::ShiftModifier);
    testinput::Click(g, At(row));
  }
  EXPECT_EQ(Selected(g), (std::vector<int64_t>{2, 1, 0}));
}

TEST_F(GridInput, ADoublePressOnACellReportsItAndTheHeaderNothing) {
  GridProbe* g = Opened(5);
  testinput::DoubleClick(g, At(2, 150));
  testinput::Release(g, At(2, 150));
  // Only the last entry is checked, since the presses that make up the double press log events of
  // their own.
  EXPECT_EQ(log.back(), "CellDoubleClick 2 w");
  log.clear();
  testinput::DoubleClick(g, Header(50));
  testinput::Release(g, Header(50));
  // The header may still report clicks and sorts, so the log is searched for the double click
  // alone and is not expected to be empty.
  for (const std::string& e : log) EXPECT_EQ(e.find("CellDoubleClick"), std::string::npos) << e;
}

// ---------------------------------------------------------------- Header clicks and sorting

TEST_F(GridInput, HeaderClicksCycleFromUnsortedThroughAscendingAndDescending) {
  GridProbe* g = Opened(4);
  const ColumnRef v = g->Column(0);
  // Unsorted is only the starting state: the third click goes from descending back to ascending.
  const std::vector<SortDirections> expected = {SortDirections::Ascending, SortDirections::Descending,
                                                SortDirections::Ascending};
  for (SortDirections direction : expected) {
    testinput::Click(g, Header(50));
    EXPECT_EQ(v->SortDirection(), direction);
  }
  EXPECT_EQ(log, (Events{"HeaderClick v", "Sorted v", "HeaderClick v", "Sorted v", "HeaderClick v", "Sorted v"}));
  testinput::Click(g, Header(50));
  // The fourth click is a descending one, so the values 0 to 3 must now stand in reverse: the rows
  // themselves moved, not just the mark.
  EXPECT_EQ(Order(*g), (std::vector<QString>{"3", "2", "1", "0"}));
  EXPECT_EQ(g->Pressed().part, KestovaGrid::Part::None);
}

// Three separate causes are tried, one at a time. A handler that answers True still gets its
// HeaderClick, while a grid without DragReorder doesn't even raise that.
TEST_F(GridInput, AHeaderClickSortsNothingWhenRefusedUnsortableOrWithoutReorder) {
  GridProbe* g = Opened(4);
  const ColumnRef v = g->Column(0);
  headerClickTakes = true;
  testinput::Click(g, Header(50));
  EXPECT_EQ(log, (Events{"HeaderClick v"}));
  headerClickTakes = false;
  v->CanSort(false);
  testinput::Click(g, Header(50));
  EXPECT_EQ(v->SortDirection(), SortDirections::Unsorted);
  // Sorting is allowed again first, so that switching off DragReorder is the only thing left to
  // stop the sort.
  v->CanSort(true);
  g->DragReorder(false);
  log.clear();
  testinput::Click(g, Header(50));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(v->SortDirection(), SortDirections::Unsorted);
}

TEST_F(GridInput, AHeaderClickSortsOnlyWhileTheGridHasTheFocus) {
  GridProbe* g = Opened(4);
  auto* other = Add<fw::DesktopTextField>(500, 10, 100, 22);
  other->SetFocus();
  // With focus refused, the click can't take it from the text field. The header then raises no
  // HeaderClick, yet the release still ends the press.
  g->AllowFocus(false);
  testinput::Click(g, Header(50));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(g->Column(0)->SortDirection(), SortDirections::Unsorted);
  EXPECT_EQ(g->Pressed().part, KestovaGrid::Part::None);
}

TEST_F(GridInput, ASortThatCannotRunLeavesEveryMarkAndRaisesNoSorted) {
  GridProbe* g = Opened(4);
  g->Column(1)->SortDirection(SortDirections::Descending);
  // One row loses the value that the sort compares, which keeps the sort from running.
  g->GetRow(2)->Values()->Remove("v");
  testinput::Click(g, Header(50));
  EXPECT_EQ(log, (Events{"HeaderClick v"}));
  EXPECT_EQ(g->Column(0)->SortDirection(), SortDirections::Unsorted);
  // The mark on the other column would normally give way to the newly sorted one, so it may be
  // cleared only after a sort has succeeded.
  EXPECT_EQ(g->Column(1)->SortDirection(), SortDirections::Descending);
  // The rows are told apart by their tags, because one of them no longer has a value in the sorted
  // column.
  EXPECT_EQ(g->GetRow(0)->Tag.ToString(), "r0");
  EXPECT_EQ(g->GetRow(3)->Tag.ToString(), "r3");
}

TEST_F(GridInput, AHeaderReleaseOverNoColumnSortsNothingAndEndsThePress) {
  GridProbe* g = Opened(4);
  testinput::Press(g, Header(50));
  // The two columns end at 200, so 250 is in the header's height but over no column.
  testinput::Release(g, Header(250));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(g->Pressed().part, KestovaGrid::Part::None);
  EXPECT_EQ(g->Column(0)->SortDirection(), SortDirections::Unsorted);
}

// ---------------------------------------------------------------- Border resize and column moves

TEST_F(GridInput, TheGripLiesWithinTheColumnsLastFivePoints) {
  GridProbe* g = Opened(4);
  // Positions are in points, while column widths and the reported sizes are in pixels, hence the
  // factor in each expected width.
  const double s = g->ScaleFactor();
  const ColumnRef v = g->Column(0), w = g->Column(1);
  // 3 points left of the edge: a border drag; the pointer shows the splitter.
  testinput::Hover(g, Header(97));
  EXPECT_EQ(g->MouseCursor(), System::Cursors::SplitterEastWest());
  testinput::Press(g, Header(97));
  EXPECT_EQ(g->resizeCol_, v);
  testinput::Drag(g, Header(117));
  EXPECT_EQ(v->OverrideWidth(), int64_t(120 * s));
  // The width is counted from where the press began, not from the last step. From 97 to 107 is 10
  // points, so the column goes from 120 back to 110.
  testinput::Drag(g, Header(107));
  EXPECT_EQ(v->OverrideWidth(), int64_t(110 * s));
  testinput::Release(g, Header(107));
  EXPECT_EQ(log, (Events{"ColumnResize v " + std::to_string(int64_t(120 * s)),
                         "ColumnResize v " + std::to_string(int64_t(110 * s))}));
  EXPECT_FALSE(g->resizeCol_);
  EXPECT_EQ(v->SortDirection(), SortDirections::Unsorted);
  // 3 points right of the (new) edge: inside the next column, no grip.
  Hold(100);
  // The edge is at 110 after the resize, so 113 would fall to the first column only if the grip
  // reached past its right side. Hover is tracked at intervals, which is why time passes before
  // this move.
  testinput::Hover(g, Header(113));
  EXPECT_EQ(g->MouseCursor(), System::Cursors::StandardPointer());
  testinput::Press(g, Header(113));
  EXPECT_FALSE(g->resizeCol_);
  EXPECT_EQ(g->Pressed().part, KestovaGrid::Part::Header);
  testinput::Release(g, Header(113));
  EXPECT_EQ(log.back(), "HeaderClick w");
}

TEST_F(GridInput, AColumnMovesOnlyAfterTheHoldAndTenPointsAndThenDoesNotSort) {
  GridProbe* g = Opened(4, 3);
  // A first paint fills the grid's pictures, so the paint at the end shows whether the column move
  // made them be drawn again.
  g->PaintNow();
  testinput::Press(g, Header(50));
  testinput::Drag(g, Header(260));  // within the hold: nothing but the position
  EXPECT_EQ(g->Pressed().part, KestovaGrid::Part::Header);
  PastHold();
  testinput::Drag(g, Header(265));  // 5 points: the move begins, no column moves yet
  EXPECT_EQ(g->Pressed().part, KestovaGrid::Part::HeaderMove);
  EXPECT_EQ(g->MouseCursor(), System::Cursors::ArrowEastWest());
  EXPECT_EQ(g->Column(0)->ID, "v");
  // At 275 the pointer is over the third column, so v goes from place 0 to place 2 in one step and
  // the other two shift left.
  testinput::Drag(g, Header(275));  // 15 points from 260
  EXPECT_EQ(g->Column(0)->ID, "w");
  EXPECT_EQ(g->Column(1)->ID, "v");
  EXPECT_EQ(g->Column(2)->ID, "u");
  EXPECT_EQ(g->lastDragX_, 275);
  testinput::Release(g, Header(275));
  // The whole move is reported once with its start and end places, and the absence of HeaderClick
  // shows that the release wasn't taken as a click.
  EXPECT_EQ(log, (Events{"ColumnReorder v 0 2"}));
  EXPECT_EQ(g->MouseCursor(), System::Cursors::StandardPointer());
  EXPECT_EQ(g->Pressed().part, KestovaGrid::Part::None);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g->Column(i)->SortDirection(), SortDirections::Unsorted);
  // The rows are painted again in the new order, though no width changed.
  g->ForgetCounts();
  g->PaintNow();
  ASSERT_FALSE(g->cellCalls.empty());
  // The first cell painted belongs to the column now in front, so the new order has reached the
  // paint.
  EXPECT_EQ(g->cellCalls.front().column->ID, "w");
}

TEST_F(GridInput, AColumnMoveNeedsTheHold) {
  GridProbe* g = Opened(4, 3);
  testinput::Press(g, Header(50));
  // At 60 ticks a second 800 ms makes 48 ticks, which isn't enough for the hold. The drag is then
  // ignored, and the release counts as a click on whatever column lies under it.
  Hold(800);  // 48 ticks
  testinput::Drag(g, Header(275));
  testinput::Release(g, Header(275));
  EXPECT_EQ(g->Column(0)->ID, "v");
  // Released as a click on u (whose rows hold no values: nothing sorts).
  EXPECT_EQ(log, (Events{"HeaderClick u"}));
}

// ---------------------------------------------------------------- Row drags

struct DragCase {
  const char* name;
  int from;
  double toY;  // points
  bool pastHold;
  std::vector<QString> order;
  std::string drop;  // the RowDrop logged, or empty
};

class GridRowDrag : public GridInput, public ::testing::WithParamInterface<DragCase> {};

TEST_P(GridRowDrag, DropsTheRowWhereTheHitTestPointsAfterTheHold) {
  const DragCase& c = GetParam();
  GridProbe* g = Opened(5);
  g->DragReorderRows(true);
  testinput::Press(g, At(c.from));
  // The press on the row logs its own clicks and selection. They are cleared so that only a drop
  // can be left in the log.
  log.clear();
  if (c.pastHold) PastHold();
  testinput::Drag(g, QPointF(50, c.toY));
  testinput::Release(g, QPointF(50, c.toY));
  EXPECT_EQ(Order(*g), c.order);
  EXPECT_EQ(log, c.drop.empty() ? Events{} : Events{c.drop});
  // Whether or not the row moved, the release leaves no drop mark and no dragged row behind.
  EXPECT_EQ(g->rowDragPosition_, -1);
  EXPECT_FALSE(g->dragRow_);
  // A release that moves nothing puts the standard pointer back.
  if (c.drop.empty()) {
    EXPECT_EQ(g->MouseCursor(), System::Cursors::StandardPointer());
  }
}

// A row is placed before the one under the pointer, counted after it has been taken out: row 1
// dropped at y 114, on row 3, ends at place 2. Below the last row it goes to the end, and over the
// header to place 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridRowDrag,
    ::testing::Values(DragCase{"ToAnotherRow", 1, 30 + 24 * 3 + 12, true, {"0", "2", "1", "3", "4"}, "RowDrop 1 2"},
                      DragCase{"BeforeTheHold", 1, 30 + 24 * 3 + 12, false, {"0", "1", "2", "3", "4"}, ""},
                      DragCase{"OnItself", 2, 30 + 24 * 2 + 5, true, {"0", "1", "2", "3", "4"}, ""},
                      DragCase{"BelowTheLast", 1, 280, true, {"0", "2", "3", "4", "1"}, "RowDrop 1 4"},
                      DragCase{"AboveTheFirst", 3, 10, true, {"3", "0", "1", "2", "4"}, "RowDrop 3 0"}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(GridInput, ARowDragMarksItsTargetForThePaint) {
  GridProbe* g = Opened(5);
  g->DragReorderRows(true);
  testinput::Press(g, At(0));
  PastHold();
  testinput::Drag(g, At(3));
  EXPECT_EQ(g->rowDragPosition_, 3);
  testinput::Drag(g, At(0));
  // Returning to the starting row makes that row the target. The mark isn't cleared until the
  // release.
  EXPECT_EQ(g->rowDragPosition_, 0);
  g->ForgetCounts();
  testinput::Release(g, At(0));  // back on itself: nothing moves, the pictures go
  EXPECT_GE(g->cacheDrops, 1);
  EXPECT_EQ(Order(*g), (std::vector<QString>{"0", "1", "2", "3", "4"}));
}

// ---------------------------------------------------------------- Contextual clicks

TEST_F(GridInput, AContextualClickReportsTheColumnAndRowAtTheRelease) {
  GridProbe* g = Opened(5);
  testinput::Press(g, At(1), Qt::RightButton);
  EXPECT_TRUE(g->wasContextClick_);
  testinput::Drag(g, At(3, 150), Qt::RightButton);  // ignored
  testinput::Release(g, At(3, 150), Qt::RightButton);
  // The entry lists column, row, x and y. The y of row 3 is 30 + 3 * 24 + 12 = 114. The press was
  // on row 1 of column v, so column and row come from the release.
  EXPECT_EQ(log, (Events{"ContextClick w 3 150 114"}));
  EXPECT_TRUE(g->SelectedRows().empty());
  log.clear();
  testinput::Press(g, Header(150), Qt::RightButton);
  testinput::Release(g, Header(50), Qt::RightButton);
  // A dash stands for no row, as the release is in the header. Pressed over w and released over v,
  // it reports v, and a contextual click never sorts.
  EXPECT_EQ(log, (Events{"ContextClick v - 50 15"}));
  EXPECT_EQ(g->Column(0)->SortDirection(), SortDirections::Unsorted);
}

TEST_F(GridInput, AContextualPressOnAGripLeavesNoResizeBehind) {
  GridProbe* g = Opened(5);
  testinput::Press(g, Header(97), Qt::RightButton);
  // The right button also takes hold of the border, so the release has to let go of it. Otherwise
  // the ordinary drag further down would resize the column.
  EXPECT_TRUE(g->resizeCol_);
  testinput::Release(g, Header(97), Qt::RightButton);
  EXPECT_FALSE(g->resizeCol_);
  EXPECT_EQ(g->Pressed().part, KestovaGrid::Part::None);
  testinput::Press(g, At(1));
  testinput::Drag(g, At(1, 90));
  testinput::Release(g, At(1, 90));
  // -1 means that no width was set by hand, so the sideways drag from 50 to 90 within the row
  // changed nothing.
  EXPECT_EQ(g->Column(0)->OverrideWidth(), -1);
}

// ---------------------------------------------------------------- Hover, exit and the wheel

TEST_F(GridInput, HoverTracksEveryTwoTicksAndMarksTwoRowsAtMost) {
  GridProbe* g = Opened(8);
  int moves = 0;
  g->MouseMove = [&](int64_t, int64_t, const RowRef&, const ColumnRef&) {
    // The owner's handler counts every move, including the one the grid itself skips, which gives
    // 3 moves for 2 tracked rows.
    ++moves;
    return false;
  };
  testinput::Hover(g, At(1));
  EXPECT_EQ(g->hoverRow_, g->GetRow(1));
  // No row was marked before, so only the entered row needs painting.
  EXPECT_EQ(g->invalidated, (std::vector<int64_t>{1}));
  Hold(20);  // one tick: skipped
  testinput::Hover(g, At(2));
  EXPECT_EQ(g->hoverRow_, g->GetRow(1));
  Hold(20);  // two ticks since the last tracking
  g->invalidated.clear();
  testinput::Hover(g, At(4));
  EXPECT_EQ(g->hoverRow_, g->GetRow(4));
  // Just the row left and the row entered are painted again. Row 2 was never marked, as its move
  // came too early, so it isn't among them.
  EXPECT_EQ(g->invalidated, (std::vector<int64_t>{1, 4}));
  EXPECT_EQ(moves, 3);
  // Over the header: the column, no row.
  Hold(50);
  testinput::Hover(g, Header(150));
  EXPECT_EQ(g->hoverCol_, g->Column(1));
  EXPECT_FALSE(g->hoverRow_);
}

TEST_F(GridInput, AnOwnerMouseMoveTrueStopsHoverTracking) {
  GridProbe* g = Opened(5);
  // The handler answers before the grid tracks anything, so True keeps even the first hovered row
  // from being marked.
  g->MouseMove = [](int64_t, int64_t, const RowRef&, const ColumnRef&) { return true; };
  testinput::Hover(g, At(1));
  EXPECT_FALSE(g->hoverRow_);
}

TEST_F(GridInput, LeavingDuringARowPressKeepsTheHoverRow) {
  GridProbe* g = Opened(5);
  g->DragReorderRows(true);
  testinput::Hover(g, At(1));
  testinput::Press(g, At(1));
  testinput::Leave(g);
  // While a row is pressed the pointer may leave and come back during a drag, so the mark stays.
  // The same exit after the release clears both row and column.
  EXPECT_EQ(g->hoverRow_, g->GetRow(1));
  testinput::Drag(g, At(1));  // back over the grid before the release
  testinput::Release(g, At(1));
  testinput::Leave(g);
  EXPECT_FALSE(g->hoverRow_);
  EXPECT_FALSE(g->hoverCol_);
}

TEST_F(GridInput, TheWheelScrollsOneRowOrTenPixelsAPointAndIsNeverTaken) {
  // Thirty rows and five columns of 100 points give the grid room to scroll in both directions.
  GridProbe* g = Opened(30, 5);
  int scrolls = 0;
  g->Scroll = [&] { ++scrolls; };
  // A notch is 120 units, yet three notches in one event move a single row: downwards only the
  // direction counts, not the amount.
  EXPECT_FALSE(testinput::Wheel(g, At(1), QPoint(0, -360)));  // three notches down
  EXPECT_EQ(g->ScrollPositionY(), 1);
  EXPECT_FALSE(testinput::Wheel(g, At(1), QPoint(0, 120)));
  EXPECT_EQ(g->ScrollPositionY(), 0);
  {
    testinput::Modifiers shift(Qt::ShiftModifier);
    EXPECT_FALSE(testinput::Wheel(g, At(1), QPoint(-240, 0)));
  }
  // With Shift the sideways amount does count: -240 is two notches at 10 pixels each. The position
  // is negative when the content has moved left.
  EXPECT_EQ(g->ScrollPositionX(), -20);
  EXPECT_EQ(scrolls, 3);
  // The owner's True: no scroll, and still not taken.
  g->MouseWheel = [](int64_t, int64_t, int64_t, int64_t dy) { return dy == 1; };
  // The handler answers True only for a dy of 1, so this also checks that one notch down reaches
  // it as 1 and not as -120. Any other value would let the grid scroll to row 1.
  EXPECT_FALSE(testinput::Wheel(g, At(1), QPoint(0, -120)));
  EXPECT_EQ(g->ScrollPositionY(), 0);
  EXPECT_EQ(scrolls, 3);
}
