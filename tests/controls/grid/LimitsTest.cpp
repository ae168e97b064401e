// The cursor and the scroll positions at the 64-bit ends: a step from there
// stays at the end it starts from, and the grid still paints.

#include "tests/controls/grid/GridInputSupport.h"

#include <limits>

using namespace gridtest;

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

struct CursorCase {
  int64_t start;
  bool down;
  int64_t cursor;  // afterwards; the selection is that row alone (none at -1)
};

class GridCursorLimits : public GridInput, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(GridCursorLimits, TheArrowsClampAfterASaturatedStep) {
  const CursorCase& c = GetParam();
  GridProbe* g = Opened(10);
  g->SetFocus();
  g->CursorIndex(c.start);
  EXPECT_TRUE(testinput::Key(g, c.down ? Qt::Key_Down : Qt::Key_Up, {}));
  EXPECT_EQ(g->CursorIndex(), c.cursor);
  EXPECT_EQ(Selected(g), c.cursor < 0 ? std::vector<int64_t>{} : std::vector<int64_t>{c.cursor});
  EXPECT_EQ(g->selectionEvents, 1);
  g->PaintNow();
  EXPECT_TRUE(TakeCaught().empty());
}

INSTANTIATE_TEST_SUITE_P(Ends, GridCursorLimits,
                         ::testing::Values(CursorCase{kMax, true, 9}, CursorCase{kMax, false, 9},
                                           CursorCase{kMax - 1, true, 9}, CursorCase{kMin, false, -1},
                                           CursorCase{kMin, true, -1}, CursorCase{kMin + 1, false, -1}));

enum class End { Start, Last };  // 0 (or the first row), the far end of the range

struct WheelCase {
  int64_t x, y;  // stored by ScrollTo
  QPoint angle;
  bool shift;
  End endX, endY;
};

class GridWheelLimits : public GridInput, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(GridWheelLimits, TheWheelAfterScrollToAnEndKeepsThatEnd) {
  const WheelCase& c = GetParam();
  GridProbe* g = Opened(30, 5);  // 500 points of columns in 400: content to scroll to
  // The ends as the setters clamp them.
  g->ScrollPositionX(kMin);
  const int64_t leftmost = g->ScrollPositionX();
  ASSERT_LT(leftmost, 0);
  g->ScrollTo(c.x, c.y);
  g->PaintNow();
  {
    testinput::Modifiers held(c.shift ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_FALSE(testinput::Wheel(g, At(1), c.angle));
  }
  if (c.shift) EXPECT_EQ(g->ScrollPositionX(), c.endX == End::Start ? 0 : leftmost);
  else EXPECT_EQ(g->ScrollPositionY(), c.endY == End::Start ? 0 : 29);
  g->PaintNow();
  EXPECT_TRUE(TakeCaught().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GridWheelLimits,
    ::testing::Values(
        // Down a row from the largest position: the last row, not the first.
        WheelCase{0, kMax, QPoint(0, -120), false, End::Start, End::Last},
        // Up a row from the smallest: the first row, not the last.
        WheelCase{0, kMin, QPoint(0, 120), false, End::Start, End::Start},
        // Further left from the most negative offset: the content's left end.
        WheelCase{kMin, 0, QPoint(-240, 0), true, End::Last, End::Start},
        // Back right from the largest offset: 0.
        WheelCase{kMax, 0, QPoint(240, 0), true, End::Start, End::Start},
        // The other way from each end is an ordinary clamp.
        WheelCase{kMin, 0, QPoint(240, 0), true, End::Last, End::Start},
        WheelCase{0, kMax, QPoint(0, 120), false, End::Start, End::Last}));

}  // namespace

namespace {

// A header as high as an Integer goes: an arrow still moves the cursor and
// scrolls it into view within the rows, and the grid paints.
TEST_F(GridInput, AnArrowUnderTheHighestHeaderScrollsWithinTheRows) {
  GridProbe* g = Opened(10);
  g->SetFocus();
  g->HeaderHeight(kMax);
  g->CursorIndex(3);
  EXPECT_TRUE(testinput::Key(g, Qt::Key_Down, {}));
  EXPECT_EQ(g->CursorIndex(), 4);
  EXPECT_GE(g->ScrollPositionY(), 0);
  EXPECT_LE(g->ScrollPositionY(), 9);
  g->PaintNow();
  EXPECT_TRUE(TakeCaught().empty());
}

}  // namespace
