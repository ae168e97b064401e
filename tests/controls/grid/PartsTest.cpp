// The parts under the pointer: partAt over the layout, before any paint,
// at every scale factor (the points are the same at 1 and 2; the grip's
// test runs in pixels).

#include "tests/controls/grid/GridTestSupport.h"

using namespace gridtest;
using Part = KestovaGrid::Part;

class GridParts : public GridTest {
 protected:
  // Four columns of 100 points, three rows of 24 under a header of 30.
  GridProbe* Grid() {
    GridProbe* g = NewGrid(500, 300);
    for (const char* id : {"c0", "c1", "c2", "c3"}) g->AddColumn(Col(id));
    for (int i = 0; i < 3; ++i) g->AddRow(Row(i));
    return g;
  }
};

struct PartCase {
  const char* name;
  double x, y;
  Part part;
  int column;  // -1: none
  int64_t row;
};
class GridPartAt : public GridParts, public testing::WithParamInterface<PartCase> {};
TEST_P(GridPartAt, NamesThePartUnderThePoint) {
  const PartCase& c = GetParam();
  GridProbe* g = Grid();
  const KestovaGrid::Hit hit = g->partAt(c.x, c.y);
  EXPECT_EQ(hit.part, c.part) << c.name;
  EXPECT_EQ(hit.column, c.column < 0 ? ColumnRef() : g->Column(c.column)) << c.name;
  EXPECT_EQ(hit.row, c.row) << c.name;
}
INSTANTIATE_TEST_SUITE_P(
    Table, GridPartAt,
    testing::Values(PartCase{"a header cell", 50, 10, Part::Header, 0, -1},
                    PartCase{"the grip left of an edge", 95, 10, Part::Border, 0, -1},
                    PartCase{"on the edge: no column", 100, 10, Part::None, -1, -1},
                    // Right of an edge lies the next column, whose own grip is at its right.
                    PartCase{"right of an edge", 103, 10, Part::Header, 1, -1},
                    PartCase{"the header's last line", 196.5, 30, Part::Border, 1, -1},
                    PartCase{"right of the last column", 450, 10, Part::None, -1, -1},
                    PartCase{"the first row", 50, 31, Part::Cell, 0, 0},
                    PartCase{"on the line between two rows: the upper", 150, 78, Part::Cell, 1, 1},
                    PartCase{"below the last row: the last", 250, 290, Part::Cell, 2, 2},
                    PartCase{"a grip's place below the header is a cell", 97, 40, Part::Cell, 0, 0}),
    [](const testing::TestParamInfo<PartCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(GridParts, AGripCountsOnlyWhereTheGridAndTheColumnAllowResizing) {
  GridProbe* g = Grid();
  g->Column(0)->CanResize(false);
  EXPECT_EQ(g->partAt(97, 10).part, Part::Header);
  EXPECT_EQ(g->partAt(197, 10).part, Part::Border);
  g->ColumnResizeAllowed(false);
  EXPECT_EQ(g->partAt(197, 10).part, Part::Header);
}

// The hit tests read the layout, not the widths of a paint that has not
// happened: a column report and a new size move the parts at once.
TEST_F(GridParts, ThePartsFollowAColumnsNewWidthAndTheGridsNewSizeBeforeAnyPaint) {
  GridProbe* g = Grid();
  const double s = g->ScaleFactor();
  g->Column(0)->OverrideWidth(int64_t(150 * s));
  EXPECT_EQ(g->partAt(120, 10), (KestovaGrid::Hit{Part::Header, g->Column(0)}));
  EXPECT_EQ(g->partAt(147, 10).part, Part::Border);
  EXPECT_EQ(g->partAt(160, 40).column, g->Column(1));

  GridProbe* flex = NewGrid(400, 300);
  flex->AddColumn(Col("a", "flex"));
  flex->AddColumn(Col("b", "flex"));
  EXPECT_EQ(flex->partAt(250, 10).column, flex->Column(1));
  flex->Width(600);  // each column 300 points now
  EXPECT_EQ(flex->partAt(250, 10).column, flex->Column(0));
  EXPECT_EQ(flex->partAt(297, 10).part, Part::Border);
}

// A new row height moves the rows before any paint: the press finds the row
// where the next paint draws it.
TEST_F(GridParts, ARowHeightChangeMovesTheRowsAtOnce) {
  GridProbe* g = NewGrid(400, 300);
  g->AddColumn(Col("a", "flex"));
  for (int i = 0; i < 4; ++i) g->AddRow(Row(i));
  EXPECT_EQ(g->partAt(10, 30 + 24 + 5).row, 1);
  g->RowHeight(60);
  EXPECT_EQ(g->layout().rowTops, (std::vector<double>{30, 90, 150, 210}));
  EXPECT_EQ(g->partAt(10, 30 + 24 + 5).row, 0);
  EXPECT_EQ(g->partAt(10, 30 + 60 + 5).row, 1);
  EXPECT_EQ(g->GetRowIndexFromXY(0, 30 + 120 + 5), 2);
}

TEST_F(GridParts, TheLayoutHoldsTheWidthsAndTheStackedRows) {
  GridProbe* g = NewGrid(400, 300);
  g->AddColumn(Col("a", "100"));
  g->AddColumn(Col("b", "flex"));
  g->AddRow(Row(0));
  g->AddRow(Row(1, 40));
  g->AddRow(Row(2));
  const double s = g->ScaleFactor();
  const KestovaGrid::Layout& L = g->layout();
  EXPECT_EQ(L.columnWidths, (std::vector<double>{100 * s, 300 * s}));
  EXPECT_EQ(L.rowTops, (std::vector<double>{30, 54, 94}));
  EXPECT_EQ(L.rowBottoms, (std::vector<double>{54, 94, 118}));
  EXPECT_TRUE(L.stacked);
  g->RowHeight(-50);  // rows of negative height overlap
  g->UpdateRows();
  EXPECT_FALSE(g->layout().stacked);
}
