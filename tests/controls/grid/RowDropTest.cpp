// A row dragged with real presses on a shown grid lands where the drop
// marker stands while the button is held (read from the grid's picture):
// before the row the marker is drawn over, dragged down or up, onto the
// last row, onto the row after its own and onto itself; below the last
// row's bottom edge the marker stands under the last row and the row lands
// last. RowDrop names the place it landed. The wheel turned with the button down moves the
// marker with the rows: released with no move, the row lands where the
// marker now stands.

#include "tests/controls/grid/DropMarker.h"
#include "tests/controls/grid/GridTestSupport.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>

#include <cstdlib>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace gridtest;

namespace {

void settleDrop() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// Eight rows (or more) of 24 points under a header of 30, "v" holding 0 .. 7.
class GridDrop : public kestova::test::ControlTest {
 protected:
  KestovaGrid* Opened(int rows = 8) {
    grid = Add<KestovaGrid>(10, 10, 400, 300);
    grid->HasScrollbars(false);
    grid->DragReorderRows(true);
    grid->AddColumn(Col(QStringLiteral("v")));
    for (int i = 0; i < rows; ++i) grid->AddRow(Row(i));
    grid->RowDrop = [this](int64_t from, int64_t to) {
      drops.push_back(std::to_string(from) + " -> " + std::to_string(to));
    };
    Open();
    settleDrop();
    return grid;
  }
  // The middle of the row shown i rows below the header, in points.
  static QPointF At(double row) { return {50, 30 + 24 * row + 12}; }
  // The rows' values in row order.
  std::string Order() const {
    std::string out;
    for (int64_t i = 0; i < grid->RowCount(); ++i)
      out += (out.empty() ? "" : " ") + grid->GetRow(i)->Value("v").ToString().toStdString();
    return out;
  }
  // Pressed, held past the grid's wait and moved to `to`, the button down.
  void Hold(int from, QPointF to) {
    realinput::Move(grid, At(from));
    realinput::Press(grid, At(from));
    clock_.Advance(1000);
    realinput::MoveInSteps(grid, At(from), to);
    settleDrop();
  }

  KestovaGrid* grid = nullptr;
  std::vector<std::string> drops;
};

struct DropCase {
  const char* name;
  int rows;
  int from;
  double toRow;     // where the pointer rests, in rows from the first (rows is below the last)
  int64_t marker;   // the row the marker is drawn over (rows: under the last)
  int64_t landed;   // the dragged row's index after the release
  const char* drop; // RowDrop, or "" for none
  const char* order;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class GridDropAtTheMarker : public GridDrop, public ::testing::WithParamInterface<DropCase> {};

TEST_P(GridDropAtTheMarker, TheRowLandsWhereTheMarkerStood) {
  const DropCase& c = GetParam();
  Opened(c.rows);
  const KestovaGrid::RowRef dragged = grid->GetRow(c.from);
  const QPointF to = At(c.toRow);
  Hold(c.from, to);
  const int64_t slot = MarkerSlot(grid, 0x000000);
  ASSERT_EQ(slot, c.marker) << "the marker is not drawn over that row";
  const KestovaGrid::RowRef under = grid->GetRow(slot);
  realinput::Release(grid, to);
  settleDrop();
  EXPECT_EQ(grid->GetRowIndex(dragged), c.landed);
  // The row the marker was drawn over comes right after the dragged row;
  // a marker under the last row leaves the dragged row last.
  if (!under) {
    EXPECT_EQ(grid->GetRowIndex(dragged), grid->RowCount() - 1);
  } else if (under != dragged) {
    EXPECT_EQ(grid->GetRowIndex(under), grid->GetRowIndex(dragged) + 1);
  }
  EXPECT_EQ(drops, std::string(c.drop).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.drop});
  EXPECT_EQ(Order(), c.order);
  EXPECT_EQ(MarkerLine(grid, 0x000000), -1) << "the marker outlived the drop";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridDropAtTheMarker,
    ::testing::Values(DropCase{"DownByTwo", 8, 1, 3, 3, 2, "1 -> 2", "0 2 1 3 4 5 6 7"},
                      DropCase{"DownToTheLastRow", 8, 2, 7, 7, 6, "2 -> 6", "0 1 3 4 5 6 2 7"},
                      DropCase{"BelowTheLastRow", 8, 1, 9.5, 8, 7, "1 -> 7", "0 2 3 4 5 6 7 1"},
                      DropCase{"BelowTheLastOfFive", 5, 1, 6, 5, 4, "1 -> 4", "0 2 3 4 1"},
                      DropCase{"BelowTheLastOfThree", 3, 0, 3.5, 3, 2, "0 -> 2", "1 2 0"},
                      // The last row's bottom edge is the last row's; a point below it is not.
                      DropCase{"OnTheLastRowsBottomEdge", 8, 1, 7.5, 7, 6, "1 -> 6", "0 2 3 4 5 6 1 7"},
                      DropCase{"JustBelowTheLastRowsBottomEdge", 8, 1, 7.55, 8, 7, "1 -> 7", "0 2 3 4 5 6 7 1"},
                      DropCase{"UpByTwo", 8, 5, 3, 3, 3, "5 -> 3", "0 1 2 5 3 4 6 7"},
                      DropCase{"UpAboveTheFirstRow", 8, 4, -1, 0, 0, "4 -> 0", "4 0 1 2 3 5 6 7"},
                      // The marker right under the row's own place: it stays.
                      DropCase{"OntoTheNextRow", 8, 2, 3, 3, 2, "", "0 1 2 3 4 5 6 7"},
                      DropCase{"OntoItself", 8, 2, 2.2, 2, 2, "", "0 1 2 3 4 5 6 7"},
                      DropCase{"TheLastRowBelowItself", 8, 7, 9.5, 8, 7, "", "0 1 2 3 4 5 6 7"}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// Held over a row, the wheel turned with the button down: the rows move
// under the still pointer, and with them the marker; the release with no
// move lands the row where the marker stands then.
struct HeldWheelCase {
  const char* name;
  int64_t scrolled;  // the first row shown before the press
  int from, onto;    // rows shown below the header
  int notches;       // positive: down
  int64_t marker, landed;
  const char* drop;
};

void PrintTo(const HeldWheelCase& c, std::ostream* os) { *os << c.name; }

class GridDropAfterTheWheel : public GridDrop, public ::testing::WithParamInterface<HeldWheelCase> {};

TEST_P(GridDropAfterTheWheel, TheMarkerFollowsTheRowsAndTheRowLandsThere) {
  const HeldWheelCase& c = GetParam();
  Opened(20);
  grid->ScrollPositionY(c.scrolled);
  settleDrop();
  const KestovaGrid::RowRef dragged = grid->GetRow(c.scrolled + c.from);
  const QPointF to = At(c.onto);
  Hold(c.from, to);
  ASSERT_EQ(MarkerSlot(grid, 0x000000), c.scrolled + c.onto);
  for (int i = 0; i < std::abs(c.notches); ++i) {
    realinput::Wheel(grid, to, QPoint(0, c.notches > 0 ? -120 : 120));
    settleDrop();
  }
  ASSERT_EQ(grid->ScrollPositionY(), c.scrolled + c.notches);
  EXPECT_EQ(MarkerSlot(grid, 0x000000), c.marker) << "the marker stayed on the row the pointer left";
  const KestovaGrid::RowRef under = grid->GetRow(c.marker);
  realinput::Release(grid, to);
  settleDrop();
  EXPECT_EQ(grid->GetRowIndex(dragged), c.landed);
  EXPECT_EQ(grid->GetRowIndex(under), c.landed + 1);
  EXPECT_EQ(drops, std::vector<std::string>{c.drop});
}

INSTANTIATE_TEST_SUITE_P(Cases, GridDropAfterTheWheel,
                         ::testing::Values(HeldWheelCase{"ThreeNotchesDown", 0, 1, 4, 3, 7, 6, "1 -> 6"},
                                           HeldWheelCase{"ThreeNotchesUp", 5, 6, 4, -3, 6, 6, "11 -> 6"}),
                         [](const ::testing::TestParamInfo<HeldWheelCase>& info) { return std::string(info.param.name); });

}  // namespace
