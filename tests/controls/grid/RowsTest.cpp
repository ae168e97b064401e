// Rows, row pictures and the selection: layout, the stale marks, the Do_
// layer and its public counterparts, moving, inserting and removing.

#include "tests/controls/grid/GridTestSupport.h"

using namespace gridtest;
using Grid = KestovaGrid;

// Each test builds a fresh GridProbe, drives it through the grid's public calls or the Do_ layer,
// and then reads both the grid's state and the probe's tallies of repaints, cache drops, selection
// events and invalidated row indexes. ForgetCounts separates set-up from the step being measured,
// so its place in a test decides what the later numbers mean. The stale marks read the same way
// throughout: 0 for a row whose picture is current, 1 for one invalidated, -1 for an index without
// a mark. Layout figures follow from a header 30 points high and rows of at least 24.
class GridRows : public GridTest {};

// The null entry is skipped without leaving a gap. Row a has height -1 and takes 24 points, from
// 30 to 54; b keeps its own 40 and ends at 94; c asks for 10 and still gets 24.
TEST_F(GridRows, RowsStackFromTheHeaderAtNoLessThanRowHeight) {
  GridProbe* g = NewGrid();
  const auto a = Row(0, -1), b = Row(1, 40), c = Row(2, 10);
  g->AddRows({a, nullptr, b, c});
  ASSERT_EQ(g->RowCount(), 3);
  EXPECT_EQ(*a->Bounds, fw::Rect(0, 30, 400, 24));
  EXPECT_EQ(*b->Bounds, fw::Rect(0, 54, 400, 40));
  EXPECT_EQ(*c->Bounds, fw::Rect(0, 94, 400, 24));
  EXPECT_EQ(g->repaints, 1);  // once for the list
  EXPECT_EQ(g->cacheDrops, 1);
}

TEST_F(GridRows, AddRowsHonoursTheLock) {
  GridProbe* g = NewGrid();
  g->LockUpdate(true);
  g->ForgetCounts();
  const auto a = Row(0);
  // Set before the call so that the check below would notice AddRows resetting the flag while the
  // grid is locked.
  a->IsVisible = true;
  g->AddRows({a});
  EXPECT_TRUE(g->LockUpdate());
  // The row is held but not laid out: its bounds are still the empty rectangle.
  EXPECT_EQ(*a->Bounds, fw::Rect());
  EXPECT_TRUE(a->IsVisible);  // left as it was
  EXPECT_EQ(g->repaints, 0);
  g->AddRow(Row(1));  // still locked
  EXPECT_EQ(g->repaints, 0);
}

TEST_F(GridRows, AddRowAndAddColumnIgnoreNil) {
  GridProbe* g = NewGrid();
  g->AddRow(nullptr);
  g->AddColumn(nullptr);
  g->InsertRow(0, nullptr);
  g->InsertColumn(0, nullptr);
  EXPECT_EQ(g->RowCount(), 0);
  EXPECT_EQ(g->ColumnCount(), 0);
  EXPECT_EQ(g->repaints, 0);
}

struct ClearCase {
  int64_t first, last;
  std::vector<int64_t> cleared;
};
class GridClearRows : public GridTest, public testing::WithParamInterface<ClearCase> {};
TEST_P(GridClearRows, DropsTheMarksOfARangeInEitherOrder) {
  GridProbe* g = NewGrid();
  // Gives indexes 0 to 5 the mark 0, so a cleared index stands out by reading -1. The grid holds
  // no rows here; the marks go by index alone.
  g->MarkPainted(0, 5);
  g->ClearRows(GetParam().first, GetParam().last);
  for (int64_t i = 0; i <= 5; ++i) {
    const bool cleared = std::count(GetParam().cleared.begin(), GetParam().cleared.end(), i) > 0;
    EXPECT_EQ(g->StaleMark(i), cleared ? -1 : 0) << i;
  }
  EXPECT_EQ(g->repaints, 0);
}
// A negative first index clears from 0 on, and 3 to 1 is taken as 1 to 3. A negative last index is
// not a reversed range, though: 2 to -1 clears nothing.
INSTANTIATE_TEST_SUITE_P(Table, GridClearRows,
                         testing::Values(ClearCase{-5, 3, {0, 1, 2, 3}}, ClearCase{3, 1, {1, 2, 3}},
                                         ClearCase{2, -1, {}}));

TEST_F(GridRows, ClearRowsAndInvalidateAllRowsNeedTheCacheInvalidateRowMakesIt) {
  GridProbe* g = NewGrid();
  g->ClearRows(0, 3);
  g->InvalidateAllRows();
  EXPECT_FALSE(g->currRows_.has_value());
  // Index 7 is marked although the grid has no rows, so InvalidateRow does not check the index
  // against the row count.
  g->InvalidateRow(7);
  ASSERT_TRUE(g->currRows_.has_value());
  EXPECT_EQ(g->currRows_->stale.size(), 1u);
  EXPECT_EQ(g->StaleMark(7), 1);
}

TEST_F(GridRows, SingleSelectionReplacesAndMarksBothRows) {
  GridProbe* g = NewGrid();
  const auto rows = AddNumbered(g, 3);
  g->Do_SelectRow(rows[0]);
  g->ForgetCounts();
  g->Do_SelectRow(rows[2]);
  EXPECT_EQ(g->SelectedRows(), (std::vector<RowRef>{rows[2]}));
  // Row 0 loses its highlight and row 2 gains one, so both pictures are out of date; the row that
  // was deselected is marked first.
  EXPECT_EQ(g->invalidated, (std::vector<int64_t>{0, 2}));
  EXPECT_EQ(g->selectionEvents, 0);  // the Do_ layer raises nothing
  g->ForgetCounts();
  g->Do_SelectRow(rows[2]);  // already selected
  EXPECT_EQ(g->repaints, 0);
  EXPECT_TRUE(g->invalidated.empty());
}

TEST_F(GridRows, MultipleSelectionAddsInSelectionOrder) {
  GridProbe* g = NewGrid();
  g->SelectionMode(Grid::SelectionModes::Multiple);
  const auto rows = AddNumbered(g, 3);
  g->Do_SelectRow(rows[0]);
  g->Do_SelectRow(rows[1]);
  EXPECT_EQ(g->SelectedRows(), (std::vector<RowRef>{rows[0], rows[1]}));
  g->Do_DeselectRow(rows[2]);  // not selected: nothing at all
  g->ForgetCounts();
  g->Do_DeselectRow(rows[2]);
  EXPECT_EQ(g->repaints, 0);
  g->DeselectRow(rows[2]);
  EXPECT_EQ(g->selectionEvents, 1);  // the public form raises it all the same
  // An index outside the grid raises the event too, so a handler cannot take the event as proof
  // that the selection changed.
  g->DeselectRow(int64_t(9));
  EXPECT_EQ(g->selectionEvents, 2);
  g->Do_DeselectRow(rows[0]);
  EXPECT_EQ(g->SelectedRows(), (std::vector<RowRef>{rows[1]}));
  // This is the place within the selection, not in the grid: row 1 moves up from place 1 to 0 once
  // row 0 has left.
  EXPECT_EQ(g->GetRowSelectionIndex(rows[1]), 0);
  EXPECT_EQ(g->GetRowSelectionIndex(rows[0]), -1);
}

// An empty selection is no shortcut: the call still repaints once and raises its event once.
TEST_F(GridRows, DeselectAllRepaintsAndRaisesWithNothingSelected) {
  GridProbe* g = NewGrid();
  g->DeselectAllRows();
  EXPECT_EQ(g->repaints, 1);
  EXPECT_EQ(g->selectionEvents, 1);
}

// However many rows are selected, dropping them marks the picture of each
// stale, and nothing else; a selected row the grid no longer holds marks -1,
// the index a lookup gives it.
class GridDeselectAll : public GridTest, public testing::WithParamInterface<std::vector<int64_t>> {};
TEST_P(GridDeselectAll, MarksEachSelectedRowOnce) {
  GridProbe* g = NewGrid();
  g->SelectionMode(Grid::SelectionModes::Multiple);
  const auto rows = AddNumbered(g, 40);
  for (int64_t i : GetParam()) g->Do_SelectRow(rows[size_t(i)]);
  // Pushed straight into the list because SelectRow does not take a row the grid does not hold.
  g->SelectedRows().push_back(Row(99));  // not in the grid
  g->ForgetCounts();
  g->Do_DeselectAllRows();
  EXPECT_TRUE(g->SelectedRows().empty());
  std::vector<int64_t> expected = GetParam();
  expected.push_back(-1);
  // Both lists are sorted because the order of the marks is not part of the rule. A row marked
  // twice would still fail, as the lists would differ in length.
  std::sort(expected.begin(), expected.end());
  std::vector<int64_t> marked = g->invalidated;
  std::sort(marked.begin(), marked.end());
  EXPECT_EQ(marked, expected);
  EXPECT_EQ(g->repaints, 1);
  EXPECT_EQ(g->selectionEvents, 0);
}
// From no row to 21 rows, in runs and scattered, and partly picked out of order.
INSTANTIATE_TEST_SUITE_P(Table, GridDeselectAll,
                         testing::Values(std::vector<int64_t>{}, std::vector<int64_t>{7, 2, 30},
                                         std::vector<int64_t>{1, 2, 3, 5, 8, 13, 21, 34, 35, 36, 39},
                                         std::vector<int64_t>{39, 0, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 3},
                                         std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 30, 29, 28, 27, 26, 25,
                                                              24, 23, 22, 21, 20}));

struct MoveCase {
  int64_t from, to;
  std::vector<QString> order;
};
class GridMoveRow : public GridTest, public testing::WithParamInterface<MoveCase> {};
TEST_P(GridMoveRow, MovesSoTheRowEndsAtTheTarget) {
  GridProbe* g = NewGrid();
  AddNumbered(g, 4);
  g->MoveRow(GetParam().from, GetParam().to);
  EXPECT_EQ(Order(*g), GetParam().order);
}
// The target counts after the row is taken out: moving 0 to 2 leaves 1, 2, 3 and puts 0 back at
// index 2, giving 1, 2, 0, 3. A target equal to the count, or a negative source, changes nothing,
// while a negative target means the top.
INSTANTIATE_TEST_SUITE_P(Table, GridMoveRow,
                         testing::Values(MoveCase{3, 0, {"3", "0", "1", "2"}}, MoveCase{0, 2, {"1", "2", "0", "3"}},
                                         MoveCase{0, 4, {"0", "1", "2", "3"}}, MoveCase{-1, 2, {"0", "1", "2", "3"}},
                                         MoveCase{2, -4, {"2", "0", "1", "3"}}));

TEST_F(GridRows, MoveRowKeepsSelectionAndLaysOut) {
  GridProbe* g = NewGrid();
  const auto rows = AddNumbered(g, 4);
  g->SelectRow(rows[3]);
  g->MoveRow(3, 0);
  // The selection holds the row itself rather than its index, so the lookup finds it at its new
  // place.
  EXPECT_EQ(g->ListIndex(), 0);
  EXPECT_EQ(rows[3]->Bounds->Top, 30);
  EXPECT_EQ(g->cacheDrops, 1);
}

TEST_F(GridRows, InsertRowAtTheCountAppendsOutsideRaises) {
  GridProbe* g = NewGrid();
  AddNumbered(g, 2);
  g->InsertRow(2, Row(9));
  EXPECT_EQ(Order(*g), (std::vector<QString>{"0", "1", "9"}));
  g->InsertRow(0, Row(8));
  EXPECT_EQ(Order(*g).front(), "8");
  // The grid has four rows by now, so 4 would still append and 5 is the first index past the end.
  // Neither failed call leaves a row behind.
  EXPECT_THROW(g->InsertRow(5, Row(7)), fw::OutOfBoundsException);
  EXPECT_THROW(g->InsertRow(-1, Row(7)), fw::OutOfBoundsException);
  EXPECT_EQ(g->RowCount(), 4);
}

TEST_F(GridRows, InsertRowWhileLockedWaitsForTheUnlock) {
  GridProbe* g = NewGrid();
  g->LockUpdate(true);
  const auto r = Row(1);
  g->InsertRow(0, r);
  EXPECT_EQ(*r->Bounds, fw::Rect());
  g->LockUpdate(false);
  EXPECT_EQ(r->Bounds->Top, 30);
}

TEST_F(GridRows, SelectRowOfARowTheGridDoesNotHoldSelectsNothing) {
  GridProbe* g = NewGrid();
  AddNumbered(g, 3);
  g->SelectRow(int64_t(5));
  g->SelectRow(Row(4));  // a row of no grid
  g->SelectRow(RowRef());
  EXPECT_TRUE(g->SelectedRows().empty());
  // One event per call, even though none of the three selected a row.
  EXPECT_EQ(g->selectionEvents, 3);
  // With nothing selected there is no -1 to test for; callers must check the selection before
  // asking.
  EXPECT_THROW(g->ListIndex(), fw::OutOfBoundsException);
}

TEST_F(GridRows, ListIndexIsTheRowSelectedFirst) {
  GridProbe* g = NewGrid();
  g->SelectionMode(Grid::SelectionModes::Multiple);
  const auto rows = AddNumbered(g, 6);
  g->SelectRow(int64_t(4));
  g->SelectRow(int64_t(1));
  g->SelectRow(int64_t(2));
  // The first row picked counts, not the topmost: row 1 lies higher but was selected later.
  EXPECT_EQ(g->ListIndex(), 4);
  EXPECT_EQ(g->SelectedRows(), (std::vector<RowRef>{rows[4], rows[1], rows[2]}));
  EXPECT_TRUE(g->IsRowSelected(int64_t(1)));
  EXPECT_FALSE(g->IsRowSelected(int64_t(0)));
  EXPECT_FALSE(g->IsRowSelected(int64_t(99)));
}

TEST_F(GridRows, SelectAllSelectsEveryRowEvenInSingleMode) {
  GridProbe* g = NewGrid();
  const auto rows = AddNumbered(g, 3);
  // The mode is left at its default, where selecting rows one by one would keep just the last. All
  // three rows stay, with a single event for the whole call.
  g->SelectAllRows();
  EXPECT_EQ(g->SelectedRows(), rows);
  EXPECT_EQ(g->invalidated, (std::vector<int64_t>{0, 1, 2}));
  EXPECT_EQ(g->selectionEvents, 1);
}

TEST_F(GridRows, SelectedRowsIsTheGridsOwnList) {
  GridProbe* g = NewGrid();
  const auto rows = AddNumbered(g, 2);
  // Writing to the returned list changes the selection directly, past the marks, the repaint and
  // the event, so code that does this has to see to them itself.
  g->SelectedRows().push_back(rows[1]);
  EXPECT_TRUE(g->IsRowSelected(rows[1]));
  EXPECT_EQ(g->selectionEvents, 0);
  EXPECT_EQ(g->repaints, 0);
}

TEST_F(GridRows, RemovingASelectedRowDeselectsItSilently) {
  GridProbe* g = NewGrid();
  const auto rows = AddNumbered(g, 3);
  g->SelectRow(rows[1]);
  g->ForgetCounts();
  g->RemoveRow(rows[1]);
  EXPECT_TRUE(g->SelectedRows().empty());
  EXPECT_EQ(g->selectionEvents, 0);
  // A removed row has no bounds at all, unlike a row waiting for layout, which has an empty
  // rectangle. The row below moves up to 30 + 24 = 54.
  EXPECT_FALSE(rows[1]->Bounds.has_value());
  EXPECT_EQ(rows[2]->Bounds->Top, 54);
  g->RemoveRow(Row(1));  // not held
  g->RemoveRow(int64_t(7));
  EXPECT_EQ(g->RowCount(), 2);
}

TEST_F(GridRows, RemoveAllRowsResetsScrollCursorAndPicturesEvenLocked) {
  GridProbe* g = NewGrid(400, 60);  // two rows in view
  const auto rows = AddNumbered(g, 10);
  g->SelectRow(rows[2]);
  g->ScrollPositionY(6);
  g->CursorIndex(7);
  g->MarkPainted(0, 9);
  g->LockUpdate(true);
  g->ForgetCounts();
  g->RemoveAllRows();
  EXPECT_EQ(g->RowCount(), 0);
  EXPECT_TRUE(g->SelectedRows().empty());
  EXPECT_EQ(g->ScrollPositionY(), 0);
  EXPECT_EQ(g->CursorIndex(), -1);
  // Marks belong to indexes, not rows. A 0 left behind at index 3 would make the next row added
  // there count as already painted.
  EXPECT_EQ(g->StaleMark(3), -1);  // a new row 3 is painted anew
  EXPECT_TRUE(g->currRows_->pictures.empty());
  // The repaint happens at once despite the lock.
  EXPECT_EQ(g->immediateRepaints, 1);
  EXPECT_EQ(g->selectionEvents, 0);
}

TEST_F(GridRows, GetRowByTagComparesTextsIgnoringCase) {
  GridProbe* g = NewGrid();
  const auto rows = AddNumbered(g, 3);
  EXPECT_EQ(g->GetRowByTag("R1"), rows[1]);
  EXPECT_EQ(g->GetRowByTag("r9"), RowRef());
  // A number serves as a tag as well and is found again by the same number. Reading the tag of a
  // missing row gives nil, and writing one does nothing.
  g->RowTag(int64_t(2), 42);
  EXPECT_EQ(g->GetRowByTag(42), rows[2]);
  EXPECT_TRUE(g->RowTag(int64_t(-1)).IsNil());
  g->RowTag(int64_t(-1), 5);  // nothing
  EXPECT_EQ(g->RowTag(rows[0]).ToString(), "r0");
}

TEST_F(GridRows, GetRowAndColumnOutOfRangeAreNil) {
  GridProbe* g = NewGrid();
  AddNumbered(g, 2);
  g->AddColumn(Col("a"));
  EXPECT_EQ(g->GetRow(-1), RowRef());
  EXPECT_EQ(g->GetRow(2), RowRef());
  EXPECT_EQ(g->Column(-1), ColumnRef());
  EXPECT_EQ(g->Column(g->ColumnCount()), ColumnRef());
  EXPECT_TRUE(g->CopyRows() == g->rows_);
  EXPECT_EQ(g->GetColumnByID("A"), g->Column(0));
  EXPECT_EQ(g->GetColumnByID(""), ColumnRef());
}

TEST_F(GridRows, UpdateCellStoresOnlyIntoAnExistingCell) {
  GridProbe* g = NewGrid();
  const auto rows = AddNumbered(g, 2);
  const auto v = Col("v"), other = Col("other");
  // Neither column belongs to the grid; the cell is found by the column's ID among the row's own
  // values. AddNumbered filled "v" but not "other", so this call must not create a cell.
  g->UpdateCell(rows[1], other, 5);
  EXPECT_FALSE(rows[1]->HasKey("other"));
  g->ForgetCounts();
  g->UpdateCell(rows[1], v, 5);
  EXPECT_EQ(rows[1]->Value("v").IntegerValue(), 5);
  EXPECT_EQ(g->invalidated, (std::vector<int64_t>{1}));
  EXPECT_EQ(g->repaints, 1);
}

TEST_F(GridRows, ClearSortDirectionsResetsEveryOtherColumnThroughItsSetter) {
  GridProbe* g = NewGrid();
  const auto a = Col("a"), b = Col("b");
  g->AddColumn(a);
  g->AddColumn(b);
  a->SortDirection(KestovaGridColumn::SortDirections::Ascending);
  b->SortDirection(KestovaGridColumn::SortDirections::Descending);
  g->ForgetCounts();
  g->ClearSortDirections(a);
  EXPECT_EQ(a->SortDirection(), KestovaGridColumn::SortDirections::Ascending);
  EXPECT_EQ(b->SortDirection(), KestovaGridColumn::SortDirections::Unsorted);
  // With no column to spare, both are set. Together with the first call's b that makes three
  // reports, since b reports again although it is already unsorted.
  g->ClearSortDirections(nullptr);
  EXPECT_EQ(a->SortDirection(), KestovaGridColumn::SortDirections::Unsorted);
  EXPECT_EQ(g->cacheDrops, 3);  // one report per column set, the unsorted one too
}
