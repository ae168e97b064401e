// The grid's properties: values of a new grid, what each setter does (store,
// repaint, act while locked), the cursor, the columns' reports, iteration.

#include "tests/controls/grid/GridTestSupport.h"

#include <functional>

using namespace gridtest;
using Grid = KestovaGrid;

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
  EXPECT_FALSE(g->currRows.has_value());
  EXPECT_EQ(g->LastDrawTime, 0);
}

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

// What a setter does: whether it asks for a repaint, and whether it still
// does while LockUpdate is on.
struct SetterCase {
  const char* name;
  std::function<void(Grid&)> set;
  bool repaints;
  bool repaintsWhileLocked;
};
class GridSetters : public GridTest, public testing::WithParamInterface<SetterCase> {};
TEST_P(GridSetters, StoreRepaintOrActWhileLocked) {
  const SetterCase& c = GetParam();
  GridProbe* g = NewGrid();
  c.set(*g);
  EXPECT_EQ(g->repaints, c.repaints ? 1 : 0) << c.name;
  c.set(*g);  // the same value: nothing more
  EXPECT_EQ(g->repaints, c.repaints ? 1 : 0) << c.name;

  GridProbe* locked = NewGrid();
  locked->LockUpdate(true);
  locked->ForgetCounts();
  c.set(*locked);
  EXPECT_EQ(locked->repaints, c.repaintsWhileLocked ? 1 : 0) << c.name;
}
const fw::Color kRed = fw::Color::RGB(255, 0, 0);
INSTANTIATE_TEST_SUITE_P(
    Table, GridSetters,
    testing::Values(
        SetterCase{"BackgroundColor", [](Grid& g) { g.BackgroundColor(kRed); }, true, false},
        SetterCase{"Border", [](Grid& g) { g.Border(false); }, true, false},
        SetterCase{"BorderColor", [](Grid& g) { g.BorderColor(kRed); }, true, false},
        SetterCase{"CellBorder", [](Grid& g) { g.CellBorder(false); }, true, false},
        SetterCase{"CustomColors", [](Grid& g) { g.CustomColors(true); }, true, false},
        SetterCase{"HeaderBorder", [](Grid& g) { g.HeaderBorder(false); }, true, false},
        SetterCase{"HeaderColor", [](Grid& g) { g.HeaderColor(kRed); }, true, false},
        SetterCase{"HeaderDividerColor", [](Grid& g) { g.HeaderDividerColor(kRed); }, true, false},
        SetterCase{"HeaderDividerLineSize", [](Grid& g) { g.HeaderDividerLineSize(2); }, true, false},
        SetterCase{"HeaderHeight", [](Grid& g) { g.HeaderHeight(40); }, true, false},
        SetterCase{"HeaderTextBold", [](Grid& g) { g.HeaderTextBold(false); }, true, false},
        SetterCase{"HeaderTextColor", [](Grid& g) { g.HeaderTextColor(kRed); }, true, false},
        SetterCase{"HeaderTextFont", [](Grid& g) { g.HeaderTextFont("Serif"); }, true, false},
        SetterCase{"HeaderTextItalic", [](Grid& g) { g.HeaderTextItalic(true); }, true, false},
        SetterCase{"HeaderTextSize", [](Grid& g) { g.HeaderTextSize(14); }, true, false},
        SetterCase{"HeaderTextUnderline", [](Grid& g) { g.HeaderTextUnderline(true); }, true, false},
        SetterCase{"MinimumColumnWidth", [](Grid& g) { g.MinimumColumnWidth(0); }, true, false},
        SetterCase{"RowColor", [](Grid& g) { g.RowColor(kRed); }, true, false},
        SetterCase{"RowColorOdd", [](Grid& g) { g.RowColorOdd(kRed); }, true, false},
        SetterCase{"RowDividerColor", [](Grid& g) { g.RowDividerColor(kRed); }, true, false},
        SetterCase{"RowDividerLineSize", [](Grid& g) { g.RowDividerLineSize(3); }, true, false},
        SetterCase{"RowHeight", [](Grid& g) { g.RowHeight(40); }, true, false},
        SetterCase{"RowSelectedColor", [](Grid& g) { g.RowSelectedColor(kRed); }, true, false},
        SetterCase{"RowSelectedTextColor", [](Grid& g) { g.RowSelectedTextColor(kRed); }, true, false},
        SetterCase{"RowTextBold", [](Grid& g) { g.RowTextBold(true); }, true, false},
        SetterCase{"RowTextColor", [](Grid& g) { g.RowTextColor(kRed); }, true, false},
        SetterCase{"RowTextFont", [](Grid& g) { g.RowTextFont("Serif"); }, true, false},
        SetterCase{"RowTextItalic", [](Grid& g) { g.RowTextItalic(true); }, true, false},
        SetterCase{"RowTextSize", [](Grid& g) { g.RowTextSize(14); }, true, false},
        SetterCase{"RowTextUnderline", [](Grid& g) { g.RowTextUnderline(true); }, true, false},
        SetterCase{"WrapCellText", [](Grid& g) { g.WrapCellText(false); }, true, false},
        // Stored only: shown at the next paint something else asks for.
        SetterCase{"ColumnResize", [](Grid& g) { g.ColumnResizeAllowed(false); }, false, false},
        SetterCase{"DragReorder", [](Grid& g) { g.DragReorder(false); }, false, false},
        SetterCase{"DragReorderRows", [](Grid& g) { g.DragReorderRows(true); }, false, false},
        SetterCase{"GradientFills", [](Grid& g) { g.GradientFills(false); }, false, false},
        SetterCase{"HeaderHoverColor", [](Grid& g) { g.HeaderHoverColor(kRed); }, false, false},
        SetterCase{"HeaderHoverTextColor", [](Grid& g) { g.HeaderHoverTextColor(kRed); }, false, false},
        SetterCase{"RowHoverColor", [](Grid& g) { g.RowHoverColor(kRed); }, false, false},
        SetterCase{"RowHoverTextColor", [](Grid& g) { g.RowHoverTextColor(kRed); }, false, false},
        SetterCase{"SortIconColor", [](Grid& g) { g.SortIconColor(kRed); }, false, false},
        SetterCase{"SortIconHoverColor", [](Grid& g) { g.SortIconHoverColor(kRed); }, false, false},
        // Acting while locked.
        SetterCase{"SelectionMode", [](Grid& g) { g.SelectionMode(Grid::SelectionModes::Multiple); }, true, true},
        SetterCase{"SystemColors", [](Grid& g) { g.SystemColors(true); }, true, true}),
    [](const testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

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
  g->ForgetCounts();
  g->CursorIndex(5);
  EXPECT_EQ(g->invalidated, (std::vector<int64_t>{3, 5}));
  EXPECT_EQ(g->StaleMark(3), 1);
  EXPECT_EQ(g->StaleMark(5), 1);
  EXPECT_EQ(g->repaints, 0);
  g->CursorIndex(5);
  EXPECT_EQ(g->invalidated.size(), 2u);  // unchanged: nothing marked
  g->CursorIndex(-1);
  EXPECT_EQ(g->invalidated, (std::vector<int64_t>{3, 5, 5, -1}));
}

TEST_F(GridProperties, AColumnReportDropsTheRowPicturesAndRepaintsEvenLocked) {
  GridProbe* g = NewGrid();
  const auto c = Col("a");
  g->AddColumn(c);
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
  EXPECT_EQ(*row->Bounds, fw::Rect(0, 30, 400, 24));
  EXPECT_EQ(g->repaints, 1);
  g->LockUpdate(false);  // already False: does it again
  EXPECT_EQ(g->repaints, 2);
  EXPECT_EQ(g->cacheDrops, 2);
}

TEST_F(GridProperties, ScrollPositionsStayInRangeAndRaiseScrollEveryTime) {
  GridProbe* g = NewGrid();
  int scrolls = 0;
  g->Scroll = [&] { ++scrolls; };
  AddNumbered(g, 5);
  g->ScrollPositionY(99);
  EXPECT_EQ(g->ScrollPositionY(), 4);
  g->ScrollPositionY(-3);
  EXPECT_EQ(g->ScrollPositionY(), 0);
  g->ScrollPositionY(0);
  g->ScrollPositionX(50);  // no positive offset
  EXPECT_EQ(g->ScrollPositionX(), 0);
  g->ScrollPositionX(-50);  // nothing overflows: nothing to scroll
  EXPECT_EQ(g->ScrollPositionX(), 0);
  EXPECT_EQ(scrolls, 5);
}

TEST_F(GridProperties, IterationSharesOneCursor) {
  GridProbe* g = NewGrid();
  int n = 0;
  for (const RowRef& r : *g) n += r ? 1 : 1;
  EXPECT_EQ(n, 0);
  EXPECT_EQ(g->iterationIndex, -1);
  const auto rows = AddNumbered(g, 4);
  std::vector<RowRef> seen;
  for (const RowRef& r : *g) seen.push_back(r);
  EXPECT_EQ(seen, rows);
  seen.clear();
  for (const RowRef& r : *g) {
    seen.push_back(r);
    if (seen.size() == 2) break;
  }
  std::vector<RowRef> rest;
  for (const RowRef& r : *g) rest.push_back(r);
  EXPECT_EQ(rest, (std::vector<RowRef>{rows[2], rows[3]}));
  EXPECT_TRUE(g->Value().IsNil());
  EXPECT_EQ(g->Iterator(), g);
}
