// The splitter: its minimums, the press-drag-release gesture and its
// events, cursors, the neighbours a drag resizes and the limits it stops
// at, and when the look is rendered again.

#include "controls/splitter/KestovaSplitter.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextArea.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

class SplitterTest : public kestova::test::ControlTest {};

// ---- Properties ---------------------------------------------------------------------------

struct MinimumCase {
  const char* name;
  bool nearSide;
  int64_t value, stored;
};

class SplitterMinimumTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<MinimumCase> {};

// On a bar 12 points thick.
TEST_P(SplitterMinimumTest, StoresByTheThickness) {
  const MinimumCase& c = GetParam();
  auto* bar = Add<KestovaSplitter>(10, 10, 12, 185);
  if (c.nearSide) {
    bar->MinimumLeftTop(c.value);
    EXPECT_EQ(bar->MinimumLeftTop(), c.stored);
  } else {
    bar->MinimumRightBottom(c.value);
    EXPECT_EQ(bar->MinimumRightBottom(), c.stored);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SplitterMinimumTest,
                         ::testing::Values(MinimumCase{"LeftTop0", true, 0, 12}, MinimumCase{"LeftTop50", true, 50, 50},
                                           MinimumCase{"RightBottom0", false, 0, 24},
                                           MinimumCase{"RightBottom11", false, 11, 24},
                                           MinimumCase{"RightBottom12", false, 12, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// The thickness of the moment: a later resize does not revisit the value.
TEST(SplitterMinimum, KeepsTheThicknessOfTheMoment) {
  KestovaSplitter bar;
  bar.Width(12);
  bar.Height(185);
  bar.MinimumLeftTop(0);
  bar.Width(30);
  EXPECT_EQ(bar.MinimumLeftTop(), 12);
}

struct PercentCase { int64_t percent, total, value; };
class PercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentTest, TruncatesTowardZero) {
  EXPECT_EQ(KestovaSplitter().PercentToValue(GetParam().percent, GetParam().total), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Table, PercentTest,
                         ::testing::Values(PercentCase{50, 211, 105}, PercentCase{-50, 211, -105},
                                           PercentCase{150, 10, 15}));

// ---- The demonstration's layout --------------------------------------------------------------

// A canvas at Left 20, 323 wide, holding a text area (20, 100 wide), the bar
// (120, 12 wide) and a canvas (132, 211 wide), all 185 high; minimums 50.
class SplitterLayoutTest : public kestova::test::ControlTest {
 protected:
  void Build() {
    holder_ = Add<fw::DesktopCanvas>(20, 20, 323, 185);
    text_ = Place<fw::DesktopTextArea>(20, 20, 100, 185);
    bar_ = Place<KestovaSplitter>(120, 20, 12, 185);
    right_ = Place<fw::DesktopCanvas>(132, 20, 211, 185);
    bar_->MinimumLeftTop(50);
    bar_->MinimumRightBottom(50);
  }
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    T* c = new T;
    c->Left(left);
    c->Top(top);
    c->Width(width);
    c->Height(height);
    holder_->AddControl(c);
    return c;
  }
  fw::DesktopCanvas* holder_ = nullptr;
  fw::DesktopTextArea* text_ = nullptr;
  KestovaSplitter* bar_ = nullptr;
  fw::DesktopCanvas* right_ = nullptr;
};

struct SplitCase {
  const char* name;
  int64_t delta;
  int textWidth, barLeft, rightLeft, rightWidth;
};

class SplitVTest : public SplitterLayoutTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitVTest, MovesWithinTheLimits) {
  const SplitCase& c = GetParam();
  Build();
  Open();
  ASSERT_EQ(bar_->myParent(), static_cast<fw::ControlParent*>(holder_));
  bar_->SplitV(c.delta);
  EXPECT_EQ(text_->Left(), 20);
  EXPECT_EQ(text_->Width(), c.textWidth);
  EXPECT_EQ(bar_->Left(), c.barLeft);
  EXPECT_EQ(right_->Left(), c.rightLeft);
  EXPECT_EQ(right_->Width(), c.rightWidth);
  EXPECT_EQ(right_->Left() + right_->Width(), 343);  // the far edge stays
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitVTest,
    ::testing::Values(SplitCase{"Left60StopsAtTheNearLimit", -60, 50, 70, 82, 261},
                      SplitCase{"Right161ReachesTheFarLimit", 161, 261, 281, 293, 50},
                      SplitCase{"Right200StopsAtTheFarLimit", 200, 261, 281, 293, 50},
                      SplitCase{"Zero", 0, 100, 120, 132, 211}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Gestures -------------------------------------------------------------------------------

TEST_F(SplitterLayoutTest, PressAndReleaseWithoutADragRaiseNothing) {
  Build();
  Open();
  int moving = 0, moved = 0;
  bar_->Moving = [&] { ++moving; };
  bar_->Moved = [&] { ++moved; };
  testinput::Press(bar_, {6, 90});
  EXPECT_TRUE(bar_->IsMouseDown());
  testinput::Drag(bar_, {6, 90});  // at the press position: nothing
  testinput::Release(bar_, {6, 90});
  EXPECT_FALSE(bar_->IsMouseDown());
  EXPECT_EQ(moving, 0);
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(bar_->Left(), 120);
}

TEST_F(SplitterLayoutTest, ADragRaisesMovingPerStepAndMovedOnce) {
  Build();
  Open();
  int moving = 0, moved = 0;
  bar_->Moving = [&] { ++moving; };
  bar_->Moved = [&] { ++moved; };
  testinput::Press(bar_, {6, 90});
  testinput::Drag(bar_, {16, 90});  // 10 right; the bar follows
  testinput::Drag(bar_, {11, 120});  // 5 right; y is ignored
  EXPECT_EQ(bar_->Left(), 135);
  EXPECT_EQ(text_->Width(), 115);
  EXPECT_EQ(moving, 2);
  EXPECT_EQ(moved, 0);
  testinput::Release(bar_, {6, 90});
  EXPECT_EQ(moved, 1);
  testinput::Press(bar_, {6, 90});
  testinput::Release(bar_, {6, 90});
  EXPECT_EQ(moved, 1);  // cleared by the release that raised it
}

// A horizontal bar dragged straight sideways moves nothing, yet it was a drag.
TEST_F(SplitterTest, SidewaysDragOfAHorizontalBar) {
  auto* bar = Add<KestovaSplitter>(10, 100, 211, 12);
  Open();
  int moving = 0, moved = 0;
  bar->Moving = [&] { ++moving; };
  bar->Moved = [&] { ++moved; };
  testinput::Press(bar, {50, 6});
  testinput::Drag(bar, {80, 6});
  testinput::Release(bar, {80, 6});
  EXPECT_EQ(bar->Top(), 100);
  EXPECT_EQ(bar->Left(), 10);
  EXPECT_EQ(moving, 1);
  EXPECT_EQ(moved, 1);
}

struct CursorCase { const char* name; int width, height; Qt::CursorShape shape; };
class SplitterCursorTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(SplitterCursorTest, ByShapeAndBackOnExit) {
  auto* bar = Add<KestovaSplitter>(10, 10, GetParam().width, GetParam().height);
  Open();
  int exits = 0;
  bar->MouseExit = [&] { ++exits; };
  testinput::Hover(bar, {2, 2});
  EXPECT_EQ(bar->MouseCursor().Shape(), GetParam().shape);
  testinput::Leave(bar);
  EXPECT_EQ(bar->MouseCursor().Shape(), Qt::ArrowCursor);
  EXPECT_EQ(exits, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SplitterCursorTest,
                         ::testing::Values(CursorCase{"Vertical", 12, 185, Qt::SplitHCursor},
                                           CursorCase{"Horizontal", 211, 12, Qt::SplitVCursor},
                                           CursorCase{"Square", 40, 40, Qt::SplitHCursor}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Neighbours ---------------------------------------------------------------------------------

// A horizontal bar placed directly on the window: the window is its
// container, so its limits are the window's and its neighbours are found.
class WindowBarTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    bar_ = Add<KestovaSplitter>(100, 200, 300, 10);  // rows 200-209, columns 100-399
    bar_->MinimumLeftTop(50);
    bar_->MinimumRightBottom(50);
  }
  KestovaSplitter* bar_ = nullptr;
};

TEST_F(WindowBarTest, DirectlyOnAWindowFindsItsNeighbours) {
  auto* above = Add<fw::DesktopCanvas>(100, 100, 300, 100);
  auto* below = Add<fw::DesktopCanvas>(100, 210, 300, 100);
  auto* farAbove = Add<fw::DesktopCanvas>(150, 20, 100, 30);  // not touching: still a neighbour
  auto* hidden = Add<fw::DesktopCanvas>(300, 250, 50, 40);
  hidden->Visible(false);
  Open();
  EXPECT_EQ(bar_->myParent(), static_cast<fw::ControlParent*>(window_.data()));
  bar_->SplitH(20);
  EXPECT_EQ(bar_->Top(), 220);
  EXPECT_EQ(above->Height(), 120);
  EXPECT_EQ(below->Top(), 230);
  EXPECT_EQ(below->Height(), 80);
  EXPECT_EQ(farAbove->Height(), 50);
  EXPECT_EQ(farAbove->Top(), 20);
  EXPECT_EQ(hidden->Top(), 270);
  EXPECT_EQ(hidden->Height(), 20);
}

// One point beyond the bar's extent on either end is not a neighbour.
TEST_F(WindowBarTest, OnePointBeyondTheExtentIsLeftAlone) {
  auto* wideLeft = Add<fw::DesktopCanvas>(99, 100, 200, 100);
  auto* wideRight = Add<fw::DesktopCanvas>(300, 210, 101, 100);
  Open();
  bar_->SplitH(20);
  EXPECT_EQ(bar_->Top(), 220);
  EXPECT_EQ(wideLeft->Height(), 100);
  EXPECT_EQ(wideRight->Top(), 210);
  EXPECT_EQ(wideRight->Height(), 100);
}

// A control level with a horizontal bar counts as below it.
TEST_F(WindowBarTest, ALevelTopCountsAsBelow) {
  auto* level = Add<fw::DesktopCanvas>(120, 200, 50, 100);
  Open();
  bar_->SplitH(-10);
  EXPECT_EQ(level->Top(), 190);
  EXPECT_EQ(level->Height(), 110);
}

// A control inside another container beside the bar is not a neighbour;
// its container is.
TEST_F(WindowBarTest, ControlsOfAnotherContainerAreNotNeighbours) {
  auto* holder = Add<fw::DesktopCanvas>(100, 100, 300, 100);
  auto* inner = new fw::DesktopCanvas;
  inner->Left(120);
  inner->Top(150);
  inner->Width(50);
  inner->Height(50);  // touches the bar
  holder->AddControl(inner);
  Open();
  bar_->SplitH(20);
  EXPECT_EQ(holder->Height(), 120);
  EXPECT_EQ(inner->Top(), 150);
  EXPECT_EQ(inner->Height(), 50);
}

// A neighbour smaller than the drag stops it at zero size instead of
// getting a negative one.
TEST_F(WindowBarTest, NoNeighbourGetsANegativeSize) {
  auto* small = Add<fw::DesktopCanvas>(100, 210, 300, 30);
  auto* big = Add<fw::DesktopCanvas>(100, 60, 300, 140);
  Open();
  bar_->SplitH(100);
  EXPECT_EQ(small->Height(), 0);
  EXPECT_EQ(small->Top(), 240);
  EXPECT_EQ(bar_->Top(), 230);
  EXPECT_EQ(big->Height(), 170);
  bar_->SplitH(-500);  // the big one reaches 0 before the near limit (50)
  EXPECT_EQ(bar_->Top(), 60);
  EXPECT_EQ(big->Height(), 0);
}

// The ends of the Integer range: the bar lands on a limit.
TEST_F(WindowBarTest, ExtremeValuesLandOnALimit) {
  Open();
  bar_->SplitH(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(bar_->Top(), 540);  // 600 - 50 - 10
  bar_->SplitH(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(bar_->Top(), 50);
  bar_->MinimumLeftTop(std::numeric_limits<int64_t>::max());
  bar_->SplitH(-10);
  EXPECT_EQ(bar_->Top(), 540);  // both limits apply: the far one decides
}

// A vertical bar: a neighbour level with it is widened (left of the bar).
TEST_F(SplitterTest, VerticalTieCountsAsLeft) {
  auto* bar = Add<KestovaSplitter>(200, 100, 10, 300);
  auto* level = Add<fw::DesktopCanvas>(200, 150, 40, 50);
  Open();
  bar->SplitV(15);
  EXPECT_EQ(bar->Left(), 215);
  EXPECT_EQ(level->Left(), 200);
  EXPECT_EQ(level->Width(), 55);
}

// A bar inside a container pane measures from the pane's own corner.
TEST_F(SplitterTest, InsideAContainerPane) {
  auto* pane = new fw::DesktopContainer;
  pane->Width(300);
  pane->Height(200);
  pane->EmbedWithin(window_, 100, 100);
  auto* bar = new KestovaSplitter;
  bar->Left(100);
  bar->Top(0);
  bar->Width(10);
  bar->Height(200);
  pane->AddControl(bar);
  auto* left = new fw::DesktopCanvas;
  left->Left(0);
  left->Top(0);
  left->Width(100);
  left->Height(200);
  pane->AddControl(left);
  bar->MinimumLeftTop(50);
  bar->MinimumRightBottom(50);
  Open();
  bar->SplitV(1000);
  EXPECT_EQ(bar->Left(), 240);  // 300 - 50 - 10
  EXPECT_EQ(left->Width(), 240);
}

// ---- Rendering again ------------------------------------------------------------------------------

TEST_F(SplitterTest, RendersItsLookOnlyWhenItCanDiffer) {
  auto* bar = Add<KestovaSplitter>(10, 10, 12, 185);
  Open();
  (void)Render(bar, 1);
  const int64_t first = bar->RebuildCount();
  (void)Render(bar, 1);
  EXPECT_EQ(bar->RebuildCount(), first);  // nothing changed
  bar->Style(2);
  (void)Render(bar, 1);
  EXPECT_EQ(bar->RebuildCount(), first + 1);
  (void)Render(bar, 1);
  EXPECT_EQ(bar->RebuildCount(), first + 1);
  testinput::Press(bar, {6, 90});
  (void)Render(bar, 1);
  EXPECT_EQ(bar->RebuildCount(), first + 2);
  testinput::Release(bar, {6, 90});
  (void)Render(bar, 1);
  EXPECT_EQ(bar->RebuildCount(), first + 3);
  (void)Render(bar, 2);  // another pixel size
  EXPECT_EQ(bar->RebuildCount(), first + 4);
}

}  // namespace
