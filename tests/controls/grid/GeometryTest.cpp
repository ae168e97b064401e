// Column widths, the column and the row under a point, row tops, and the
// two header gestures (border resize, header drag). Positions scale with the
// grid's scale factor s, so every case holds at 1 and at 2.

#include "tests/controls/grid/GridTestSupport.h"

#include <cmath>

using namespace gridtest;

namespace {

// Checks the grid's arithmetic for columns and rows by calling its lookups directly, without real
// mouse input. Column widths and edges come back in pixels, while rows, and the x given to
// GetCellFromX, are in points, so the column tests multiply by the scale factor. Rows are looked
// up through the bounds stored on each row, measured from the row at the scroll position. Cols
// builds columns named c0, c1 and so on, which FourColumns puts on the grid that the column and
// gesture tests start from.
std::vector<ColumnRef> Cols(std::initializer_list<const char*> widths) {
  std::vector<ColumnRef> out;
  int i = 0;
  for (const char* w : widths) out.push_back(Col(QStringLiteral("c%1").arg(i++), w));
  return out;
}

}  // namespace

// The available width is in points and the resulting widths are in pixels, so 500 at scale 2 gives
// 1000 to share out.
struct WidthCase {
  const char* name;
  int64_t available;
  double scale;
  std::vector<const char*> rules;
  std::vector<double> widths;
};
class GridColumnWidths : public testing::TestWithParam<WidthCase> {};
TEST_P(GridColumnWidths, FromTheWidthRules) {
  const WidthCase& c = GetParam();
  std::vector<ColumnRef> cols;
  for (const char* r : c.rules) cols.push_back(Col("x", r));
  // The 24 is the minimum in points. It holds for percentages and flex columns, but not for widths
  // given in points.
  EXPECT_EQ(KestovaGrid::ColumnWidths(cols, c.available, c.scale, 24), c.widths) << c.name;
}
// In the first case 1000 pixels less 200 for "100" and 200 for "20%" leave 600, split evenly
// between the two flex columns. In the second, 10% is widened to 24 while flex still gets 100 - 10
// = 90, so the columns add up to 114, more than is available. The lone flex minimum is 24 * 2 =
// 48.
INSTANTIATE_TEST_SUITE_P(
    Table, GridColumnWidths,
    testing::Values(
        WidthCase{"points, percent and two flex at 2", 500, 2, {"100", "20%", "flex", "flex"}, {200, 200, 300, 300}},
        // The unclamped 10 is what the percentage takes from the rest.
        WidthCase{"a widened percentage", 100, 1, {"10%", "flex"}, {24, 90}},
        WidthCase{"a leading percent sign is no percentage", 100, 1, {"%50", "%"}, {0, 0}},
        WidthCase{"flex in any case", 100, 1, {"FLEX", "Flex"}, {50, 50}},
        WidthCase{"flex at its minimum when nothing is left", 100, 2, {"300", "flex"}, {600, 48}},
        WidthCase{"points below the minimum stay", 100, 1, {"5", "120px", ""}, {5, 120, 0}},
        WidthCase{"a fractional percentage", 250, 1, {"12.5%"}, {31.25}}));

TEST(GridColumnWidthsOverride, AnOverrideOfZeroOrMoreWinsANegativeOneDoesNot) {
  auto cols = Cols({"100", "100", "flex"});
  cols[0]->OverrideWidth(0);
  cols[1]->OverrideWidth(-5);
  // The zero hides the first column, the -5 is ignored in favour of 100 points at scale 2, and
  // flex takes what is left of 600: 600 - 0 - 200 = 400.
  EXPECT_EQ(KestovaGrid::ColumnWidths(cols, 300, 2, 24), (std::vector<double>{0, 200, 400}));
}

class GridGeometry : public GridTest {
 protected:
  // Four columns of 100 points.
  GridProbe* FourColumns() {
    // Wider than the four columns together, so that a point can lie inside the grid and yet right
    // of the last column.
    GridProbe* g = NewGrid(500, 300);
    for (const ColumnRef& c : Cols({"100", "100", "100", "100"})) g->AddColumn(c);
    g->ForgetCounts();
    return g;
  }
};

TEST_F(GridGeometry, EdgesAndTheColumnUnderAPoint) {
  GridProbe* g = FourColumns();
  const double s = g->ScaleFactor();
  EXPECT_EQ(g->GetColumnLeft(int64_t(2)), int64_t(200 * s));
  // Out of range, a left edge is -1, because 0 is a real edge, while a width is 0.
  EXPECT_EQ(g->GetColumnLeft(int64_t(4)), -1);
  EXPECT_EQ(g->GetColumnWidth(int64_t(1)), int64_t(100 * s));
  EXPECT_EQ(g->GetColumnWidth(int64_t(-1)), 0);
  EXPECT_EQ(g->GetColumnWidth(Col("other")), 0);
  EXPECT_EQ(g->GetMaxX(), int64_t(400 * s));
  // Takes points at any scale, unlike the edges above, which are pixels.
  EXPECT_EQ(g->GetCellFromX(50), g->columns_[0]);
  EXPECT_EQ(g->GetCellFromX(101), g->columns_[1]);
  // Exactly on an edge, or outside the columns: none.
  for (int64_t x : {0, 100, 200, 400, 450}) EXPECT_EQ(g->GetCellFromX(x), ColumnRef()) << x;
}

TEST_F(GridGeometry, TheResizeGripIsFivePointsEachSideBothEndsIncluded) {
  GridProbe* g = FourColumns();
  const double s = g->ScaleFactor();
  const int64_t right = int64_t(100 * s);
  // At scale 1 the grip runs from 95 to 105, at scale 2 from 190 to 210; one pixel further on
  // either side is outside.
  const int64_t reach = int64_t(5 * s);
  EXPECT_TRUE(g->IsOverBorder(right - reach, g->columns_[0]));
  EXPECT_TRUE(g->IsOverBorder(right + reach, g->columns_[0]));
  EXPECT_FALSE(g->IsOverBorder(right - reach - 1, g->columns_[0]));
  EXPECT_FALSE(g->IsOverBorder(right + reach + 1, g->columns_[0]));
  // The right place for the first column, but a column that is not in this grid has no border to
  // grip.
  EXPECT_FALSE(g->IsOverBorder(right, Col("other")));
}

struct HitCase {
  const char* name;
  int64_t scrollY;
  int64_t y;
  int64_t row;
};
// The y values are points from the grid's top, header included, so unscrolled rows start at 30.
class GridRowHit : public GridTest, public testing::WithParamInterface<HitCase> {};
TEST_P(GridRowHit, TheRowUnderY) {
  GridProbe* g = NewGrid();
  AddNumbered(g, 3);  // 30-54, 54-78, 78-102
  g->ScrollPositionY(GetParam().scrollY);
  EXPECT_EQ(g->GetRowIndexFromXY(0, GetParam().y), GetParam().row) << GetParam().name;
}
// Neighbouring rows share an edge, and 54 belongs to the upper one. Scrolled by one, row 1 starts
// at 30, so a y of 30 is that shared edge again and gives row 0, although it is scrolled out of
// view. A point that meets no row gives the last row, even when it lies above the first.
INSTANTIATE_TEST_SUITE_P(Table, GridRowHit,
                         testing::Values(HitCase{"the first row's top edge", 0, 30, 0},
                                         HitCase{"the line between rows: the upper one", 0, 54, 0},
                                         HitCase{"just below the line", 0, 55, 1},
                                         HitCase{"the last row's bottom", 0, 102, 2},
                                         HitCase{"below the last row: the last", 0, 200, 2},
                                         HitCase{"in the header, above the first row: the last", 0, 10, 2},
                                         HitCase{"scrolled by one", 1, 31, 1},
                                         HitCase{"scrolled, the header's line", 1, 30, 0}));

TEST_F(GridGeometry, RowHitsWithoutRowsAndFromAStaleScrollPosition) {
  GridProbe* g = NewGrid();
  // Without rows there is no last row to fall back to, so the index is -1 and the row is null.
  EXPECT_EQ(g->GetRowIndexFromXY(0, 40), -1);
  EXPECT_EQ(g->GetRowFromXY(0, 40), RowRef());
  const auto rows = AddNumbered(g, 3);
  g->ScrollPositionY(2);
  // Removed from the end upwards, so the second index still means the row it meant before.
  g->RemoveRow(int64_t(2));
  g->RemoveRow(int64_t(1));  // the scroll position now lies past the rows
  EXPECT_EQ(g->GetRowIndexFromXY(0, 40), 0);
  EXPECT_EQ(g->GetRowFromXY(0, 40), rows[0]);
}

TEST_F(GridGeometry, TheQuickRowLookupAgreesWithAWalkOverTheRows) {
  GridProbe* g = NewGrid();
  g->LockUpdate(true);
  // Every seventh row is 50 points high and the others have the default of 24, so no row can be
  // found by dividing by one height.
  for (int i = 0; i < 300; ++i) g->AddRow(Row(i, i % 7 == 0 ? 50 : -1));
  g->LockUpdate(false);
  g->ScrollPositionY(40);
  // Six of the forty rows above are high ones: 30 + 6 * 50 + 34 * 24 = 1146.
  const double top40 = g->rows_[40]->Bounds->Top;
  // Starts above the grid's top, where rows already scrolled away are hit, and runs past the end
  // of the last row, which comes at about 7232 here.
  for (int64_t y = -20; y < 9000; y += 3) {
    // Turns y into the rows' own coordinates: a y of 30, right below the header, is the top of row
    // 40.
    const fw::Point p(0, top40 + double(y) - 30);
    // The answer when the walk finds nothing, the same fallback the grid uses.
    int64_t walked = g->RowCount() - 1;
    for (int64_t i = 0; i < g->RowCount(); ++i)
      if (g->rows_[size_t(i)]->Bounds->Contains(p)) {
        walked = i;
        break;
      }
    ASSERT_EQ(g->GetRowIndexFromXY(0, y), walked) << y;
  }
}

TEST_F(GridGeometry, RowsMovedWhileLockedAreFoundWhereTheirBoundsStand) {
  GridProbe* g = NewGrid();
  AddNumbered(g, 8);
  g->LockUpdate(true);
  // The tops no longer rise with the index, as index 0 stands at 54 and index 1 at 30, so a lookup
  // that relies on their order would miss.
  g->MoveRow(1, 0);  // rows 1, 0, 2 ... each keeps its place until the unlock
  // Measured from row 1 (now first, at 54): 7 points below the header is
  // 31, where row 0, now second, still stands.
  EXPECT_EQ(g->GetRowIndexFromXY(0, 7), 1);
  g->LockUpdate(false);
  // The unlock lays the rows out in their new order, so the usual places hold again.
  EXPECT_EQ(g->GetRowIndexFromXY(0, 31), 0);
  EXPECT_EQ(g->GetRowIndexFromXY(0, 55), 1);
}

TEST_F(GridGeometry, RowsLaidOutByAnotherGridAreFoundWhereTheirBoundsStand) {
  GridProbe* a = NewGrid();
  GridProbe* b = NewGrid();
  // Set before the rows are added, so that their layout starts at 100 instead of 30.
  b->HeaderHeight(100);
  const auto rows = AddNumbered(a, 3);
  b->AddRows(rows);  // the same rows, laid out 70 points lower
  // Bounds belong to the row, so the second grid's layout shows in the first one too. The lookup
  // still works because it measures from the first row: 100 + 31 - 30 = 101 lies in row 0.
  EXPECT_EQ(a->GetRowIndexFromXY(0, 31), 0);
  EXPECT_EQ(a->GetRowIndexFromXY(0, 55), 1);
}

TEST_F(GridGeometry, RowTopsCountFromTheFirstPaintedRow) {
  GridProbe* g = NewGrid();
  AddNumbered(g, 4);
  EXPECT_EQ(g->GetRowTop(int64_t(1)), 54);
  g->visibleRowTop_ = 2;
  EXPECT_EQ(g->GetRowTop(int64_t(2)), 30);
  // Rows above the first painted one get tops above the header's end: 30 - 2 * 24 = -18.
  EXPECT_EQ(g->GetRowTop(g->rows_[0]), -18);
  EXPECT_EQ(g->GetRowTop(int64_t(9)), 0);
  g->rows_[0]->Height = 40;  // a taller row above the first painted one
  g->CalculateRowPositions();
  // Unchanged by the taller row, since the first painted row defines the place under the header.
  EXPECT_EQ(g->GetRowTop(int64_t(2)), 30);
  g->visibleRowTop_ = 4;  // past the last row: every row lies above
  // Row 3 is laid out at 30 + 40 + 48 = 118, and the heights of the four rows, 112, are taken off,
  // which leaves 6.
  EXPECT_EQ(g->GetRowTop(int64_t(3)), 30 + 40 + 48 - (40 + 72));
}

struct ReorderCase {
  int from;
  int over;
  std::vector<QString> order;
  // The target's index before the move, not where the column ends up: dragging 0 over 3 reports 3,
  // but c0 lands at index 2.
  int64_t eventTo;  // -1: no event
};
class GridMoveHeader : public GridGeometry, public testing::WithParamInterface<ReorderCase> {};
TEST_P(GridMoveHeader, TheDraggedColumnEndsJustBeforeItsTarget) {
  GridProbe* g = FourColumns();
  std::vector<int64_t> events;
  g->ColumnReorder = [&](const ColumnRef& c, int64_t from, int64_t to) {
    EXPECT_EQ(c, g->hoverCol_);
    events = {from, to};
  };
  // MoveHeader moves the column held here, which a real drag would have set beforehand.
  g->hoverCol_ = g->columns_[size_t(GetParam().from)];
  const double s = g->ScaleFactor();
  // The middle of the target column, in pixels; for 7 that is 750 points, beyond the last column's
  // end at 400.
  g->MoveHeader(int64_t((GetParam().over * 100 + 50) * s));
  std::vector<QString> order;
  for (const ColumnRef& c : g->columns_) order.push_back(c->ID);
  EXPECT_EQ(order, GetParam().order);
  if (GetParam().eventTo < 0) EXPECT_TRUE(events.empty());
  else EXPECT_EQ(events, (std::vector<int64_t>{GetParam().from, GetParam().eventTo}));
}
// Dropping a column on its right neighbour would put it just before that neighbour, where it
// already is, so nothing moves and no event is raised.
INSTANTIATE_TEST_SUITE_P(Table, GridMoveHeader,
                         testing::Values(ReorderCase{0, 3, {"c1", "c2", "c0", "c3"}, 3},
                                         ReorderCase{3, 1, {"c0", "c3", "c1", "c2"}, 1},
                                         ReorderCase{0, 1, {"c0", "c1", "c2", "c3"}, -1},   // right of itself
                                         ReorderCase{2, 2, {"c0", "c1", "c2", "c3"}, -1},   // over itself
                                         ReorderCase{1, 7, {"c0", "c1", "c2", "c3"}, -1}));  // over no column

TEST_F(GridGeometry, AResizeHasNoLowerBoundAndFallsBackToTheWidthRule) {
  GridProbe* g = FourColumns();
  const double s = g->ScaleFactor();
  std::vector<int64_t> widths;
  g->ColumnResize = [&](const ColumnRef&, int64_t w) { widths.push_back(w); };
  g->resizeCol_ = g->columns_[0];
  // The change is given in points and the override is kept in pixels, so 100 + 10 becomes 110 * s.
  g->ResizeColumn(10);
  g->ResizeColumn(5);  // from the override
  EXPECT_EQ(g->columns_[0]->OverrideWidth(), int64_t(115 * s));
  g->ResizeColumn(-1000);
  // Stored and reported as it is, 115 - 1000 = -885 times the scale, with no clamping at zero.
  EXPECT_EQ(g->columns_[0]->OverrideWidth(), int64_t(-885 * s));
  EXPECT_EQ(widths, (std::vector<int64_t>{int64_t(110 * s), int64_t(115 * s), int64_t(-885 * s)}));
  // Works the widths out anew; the negative override is passed over there, and the column is back
  // at its rule of 100 points.
  g->GetColumnWidths(g->Width());
  EXPECT_EQ(g->GetColumnWidth(int64_t(0)), int64_t(100 * s));
}
