// The grid's properties: values of a new grid, what each setter does (store,
// repaint, act while locked), the cursor, the columns' reports, iteration.

#include "tests/controls/grid/GridTestSupport.h"

#include <functional>

using namespace gridtest;
using Grid = KestovaGrid;

// Every test builds its own grid with NewGrid, so no setting or count carries over from one test
// to the next. Beyond the getters, the checks read what the GridProbe tallies: repaints,
// cacheDrops, and invalidated, the list of rows marked for redrawing in the order they were
// marked. Where preparation would add to those tallies, ForgetCounts comes after it and right
// before the call under test.
class GridProperties : public GridTest {};

TEST_F(GridProperties, ANewGridHasTheDocumentedValues) {
  GridProbe* g = NewGrid();
  EXPECT_EQ(g->HeaderHeight(), 30);
  EXPECT_EQ(g->RowHeight(), 24);
  EXPECT_EQ(g->MinimumColumnWidth(), 24);
  EXPECT_EQ(g->HeaderTextFont(), "\"System\"");  // eight characters, quotes included
  EXPECT_EQ(g->RowTextFont(), "\"System\"");
  EXPECT_EQ(g->SelectionMode(), Grid::SelectionModes::Single);
  EXPECT_TRUE(g->GradientFills());
  EXPECT_FALSE(g->DragReorderRows());
  EXPECT_TRUE(g->DragReorder());
  EXPECT_TRUE(g->ColumnResizeAllowed());
  EXPECT_TRUE(g->HeaderTextBold());
  EXPECT_TRUE(g->WrapCellText());
  EXPECT_TRUE(g->HasScrollbars());
  EXPECT_EQ(g->CursorIndex(), -1);
  EXPECT_EQ(g->HeaderDividerLineSize(), 1);
  EXPECT_EQ(g->RowDividerLineSize(), 1);
  for (fw::Color c : {g->BackgroundColor(), g->RowColor(), g->HeaderColor(), g->SortIconColor(), g->BorderColor()})
    EXPECT_EQ(c, fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(g->EditField(), nullptr);  // made when the grid opens
  EXPECT_EQ(g->ScrollbarHorizontal(), nullptr);
  EXPECT_EQ(g->ScrollbarVertical(), nullptr);
  EXPECT_FALSE(g->currRows_.has_value());
  EXPECT_EQ(g->LastDrawTime, 0);
}

// Only zero is replaced by 10: a size set to 12 reads 12 until 0 is set, and a negative size comes
// back unchanged.
TEST_F(GridProperties, TextSizesReadTenForZero) {
  GridProbe* g = NewGrid();
  EXPECT_EQ(g->HeaderTextSize(), 10);
  EXPECT_EQ(g->RowTextSize(), 10);
  g->HeaderTextSize(12);
  g->RowTextSize(12);
  EXPECT_EQ(g->HeaderTextSize(), 12);
  g->HeaderTextSize(0);
  g->RowTextSize(0);
  EXPECT_EQ(g->HeaderTextSize(), 10);
  EXPECT_EQ(g->RowTextSize(), 10);
  g->RowTextSize(-3);  // not clamped
  EXPECT_EQ(g->RowTextSize(), -3);
}

// What a setter does: it stores, and it asks for a repaint or not, and
// still does or not while LockUpdate is on.
struct SetterCase {
  const char* name;
  // Must set a value the new grid doesn't already hold. An unchanged value asks for no repaint, so
  // a case with repaints true would count 0 instead of 1.
  std::function<void(Grid&)> set;
  std::function<bool(const Grid&)> stored;
  bool repaints;
  // True for setters whose repaint request LockUpdate doesn't hold back. The value has to be
  // stored under the lock in either case.
  bool repaintsWhileLocked;
};
class GridSetters : public GridTest, public testing::WithParamInterface<SetterCase> {};
TEST_P(GridSetters, StoreRepaintOrActWhileLocked) {
  const SetterCase& c = GetParam();
  GridProbe* g = NewGrid();
  c.set(*g);
  EXPECT_TRUE(c.stored(*g));
  EXPECT_EQ(g->repaints, c.repaints ? 1 : 0);
  c.set(*g);  // the same value: nothing more
  EXPECT_EQ(g->repaints, c.repaints ? 1 : 0);

  // A second grid is needed because the first already holds the value, and setting it again would
  // count nothing whether locked or not.
  GridProbe* locked = NewGrid();
  locked->LockUpdate(true);
  locked->ForgetCounts();
  c.set(*locked);
  EXPECT_TRUE(c.stored(*locked));
  EXPECT_EQ(locked->repaints, c.repaintsWhileLocked ? 1 : 0);
}
const fw::Color kRed = fw::Color::RGB(255, 0, 0);
// Name serves as both the case's label and the property, whose setter and getter share that name:
// SETTER(HeaderHeight, 40, true, false) calls g.HeaderHeight(40) and then checks g.HeaderHeight()
// == (40). The lambdas capture nothing, so value may use literals, enumerators or namespace-scope
// objects such as kRed, but no local variable.
#define SETTER(Name, value, repaints, whileLocked)                                                   \
  SetterCase {                                                                                        \
    #Name, [](Grid& g) { g.Name(value); }, [](const Grid& g) { return g.Name() == (value); }, repaints, \
        whileLocked                                                                                   \
  }
// The last argument names each test after its property instead of a number. GoogleTest requires
// these names to be unique, so a property can't be listed twice here.
INSTANTIATE_TEST_SUITE_P(
    Table, GridSetters,
    testing::Values(SETTER(BackgroundColor, kRed, true, false), SETTER(Border, false, true, false),
                    SETTER(BorderColor, kRed, true, false), SETTER(CellBorder, false, true, false),
                    SETTER(CustomColors, true, true, false), SETTER(HeaderBorder, false, true, false),
                    SETTER(HeaderColor, kRed, true, false), SETTER(HeaderDividerColor, kRed, true, false),
                    SETTER(HeaderDividerLineSize, 2, true, false), SETTER(HeaderHeight, 40, true, false),
                    SETTER(HeaderTextBold, false, true, false), SETTER(HeaderTextColor, kRed, true, false),
                    SETTER(HeaderTextFont, QStringLiteral("Serif"), true, false),
                    SETTER(HeaderTextItalic, true, true, false), SETTER(HeaderTextSize, 14, true, false),
                    SETTER(HeaderTextUnderline, true, true, false), SETTER(MinimumColumnWidth, 0, true, false),
                    SETTER(RowColor, kRed, true, false), SETTER(RowColorOdd, kRed, true, false),
                    SETTER(RowDividerColor, kRed, true, false), SETTER(RowDividerLineSize, 3, true, false),
                    SETTER(RowHeight, 40, true, false), SETTER(RowSelectedColor, kRed, true, false),
                    SETTER(RowSelectedTextColor, kRed, true, false), SETTER(RowTextBold, true, true, false),
                    SETTER(RowTextColor, kRed, true, false), SETTER(RowTextFont, QStringLiteral("Serif"), true, false),
                    SETTER(RowTextItalic, true, true, false), SETTER(RowTextSize, 14, true, false),
                    SETTER(RowTextUnderline, true, true, false), SETTER(WrapCellText, false, true, false),
                    // Stored only: shown at the next paint something else asks for.
                    SETTER(ColumnResizeAllowed, false, false, false), SETTER(DragReorder, false, false, false),
                    SETTER(DragReorderRows, true, false, false), SETTER(GradientFills, false, false, false),
                    SETTER(HeaderHoverColor, kRed, false, false), SETTER(HeaderHoverTextColor, kRed, false, false),
                    SETTER(RowHoverColor, kRed, false, false), SETTER(RowHoverTextColor, kRed, false, false),
                    SETTER(SortIconColor, kRed, false, false), SETTER(SortIconHoverColor, kRed, false, false),
                    // Acting while locked.
                    SETTER(SelectionMode, Grid::SelectionModes::Multiple, true, true),
                    SETTER(SystemColors, true, true, true)),
    [](const testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });
#undef SETTER

// The setter table counts repaints only; this adds the dropped row pictures. The counts are
// cleared after locking, so the single drop comes from SystemColors itself.
TEST_F(GridProperties, SystemColorsDropsTheRowPicturesAlsoWhileLocked) {
  GridProbe* g = NewGrid();
  g->LockUpdate(true);
  g->ForgetCounts();
  g->SystemColors(true);
  EXPECT_EQ(g->cacheDrops, 1);
}

TEST_F(GridProperties, EditFieldCannotBeReplaced) {
  GridProbe* g = NewGrid();
  g->EditField(nullptr);
  EXPECT_EQ(g->EditField(), nullptr);
}

TEST_F(GridProperties, ANewCursorMarksTheOldThenTheNewRowAlsoWhileLocked) {
  GridProbe* g = NewGrid();
  g->LockUpdate(true);
  g->CursorIndex(3);
  // Clears what the move from -1 to 3 recorded, so the list below starts with the move from 3 to
  // 5.
  g->ForgetCounts();
  g->CursorIndex(5);
  EXPECT_EQ(g->invalidated, (std::vector<int64_t>{3, 5}));
  EXPECT_EQ(g->StaleMark(3), 1);
  EXPECT_EQ(g->StaleMark(5), 1);
  EXPECT_EQ(g->repaints, 0);
  g->CursorIndex(5);
  EXPECT_EQ(g->invalidated.size(), 2u);  // unchanged: nothing marked
  g->CursorIndex(-1);
  // The list keeps growing, as the counts aren't cleared again: the move from 5 to -1 appends 5
  // and then -1. The "no row" index is passed on like any other.
  EXPECT_EQ(g->invalidated, (std::vector<int64_t>{3, 5, 5, -1}));
}

TEST_F(GridProperties, AColumnReportDropsTheRowPicturesAndRepaintsEvenLocked) {
  GridProbe* g = NewGrid();
  const auto c = Col("a");
  g->AddColumn(c);
  // Gives the rows marks beforehand; without them the -1 read for row 2 at the end would prove
  // nothing.
  g->MarkPainted(0, 3);
  g->LockUpdate(true);
  g->ForgetCounts();
  c->Title("changed");
  EXPECT_EQ(g->cacheDrops, 1);
  EXPECT_EQ(g->repaints, 1);
  EXPECT_EQ(g->StaleMark(2), -1);  // the mark is gone: painted anew
}

TEST_F(GridProperties, UnlockingLaysOutDropsAndRepaintsEveryTime) {
  GridProbe* g = NewGrid();
  g->LockUpdate(true);
  const auto row = Row(1);
  g->AddRow(row);
  EXPECT_EQ(*row->Bounds, fw::Rect());  // not laid out while locked
  EXPECT_EQ(g->repaints, 0);
  g->LockUpdate(false);
  // The first row starts right under the header, at y 30, and has the default row height of 24.
  // The test's own reference sees this because the grid lays out that same row object.
  EXPECT_EQ(*row->Bounds, fw::Rect(0, 30, 400, 24));
  EXPECT_EQ(g->repaints, 1);
  g->LockUpdate(false);  // already False: does it again
  EXPECT_EQ(g->repaints, 2);
  // Counted since the grid was made: one drop for each of the two unlocks.
  EXPECT_EQ(g->cacheDrops, 2);
}

TEST_F(GridProperties, ScrollPositionsStayInRangeAndRaiseScrollEveryTime) {
  GridProbe* g = NewGrid();
  int scrolls = 0;
  g->Scroll = [&] { ++scrolls; };
  AddNumbered(g, 5);
  // The vertical position is a row index, so with five rows it stays within 0 to 4: 99 becomes 4
  // and -3 becomes 0.
  g->ScrollPositionY(99);
  EXPECT_EQ(g->ScrollPositionY(), 4);
  g->ScrollPositionY(-3);
  EXPECT_EQ(g->ScrollPositionY(), 0);
  g->ScrollPositionY(0);
  g->ScrollPositionX(50);  // no positive offset
  EXPECT_EQ(g->ScrollPositionX(), 0);
  g->ScrollPositionX(-50);  // nothing overflows: nothing to scroll
  EXPECT_EQ(g->ScrollPositionX(), 0);
  // One for each of the five calls above, including the three that left the position at 0. Scroll
  // was connected before the rows were added, so adding them raised none.
  EXPECT_EQ(scrolls, 5);
}

// The position lives in the grid, not in the loop, so a loop left early hands its place to the
// next one. A nested loop over the same grid would move the outer one too.
TEST_F(GridProperties, IterationSharesOneCursor) {
  GridProbe* g = NewGrid();
  int n = 0;
  for (const RowRef& r : *g) n += r ? 1 : 1;
  EXPECT_EQ(n, 0);
  EXPECT_EQ(g->iterationIndex_, -1);
  const auto rows = AddNumbered(g, 4);
  std::vector<RowRef> seen;
  for (const RowRef& r : *g) seen.push_back(r);
  EXPECT_EQ(seen, rows);
  seen.clear();
  for (const RowRef& r : *g) {
    seen.push_back(r);
    // Leaves the cursor on row 1, so the next loop begins at row 2 and collects rows 2 and 3.
    // Running to the end puts the cursor back to -1.
    if (seen.size() == 2) break;
  }
  std::vector<RowRef> rest;
  for (const RowRef& r : *g) rest.push_back(r);
  EXPECT_EQ(rest, (std::vector<RowRef>{rows[2], rows[3]}));
  // Between loops the cursor stands before the first row: no value yet.
  EXPECT_THROW(g->Value(), fw::OutOfBoundsException);
  // Steps from -1 to row 0, after which Value may be read.
  EXPECT_TRUE(g->MoveNext());
  EXPECT_EQ(g->Value().As<KestovaGridRow>(), rows[0]);
  EXPECT_EQ(g->Iterator(), g);
}
