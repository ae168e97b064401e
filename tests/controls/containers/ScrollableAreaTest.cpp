// The scrollable area: layout geometry by sizing mode and bar visibility,
// assigning the hosted container, positions, wheel, drag scrolling, hover.

#include "ContainersTestSupport.h"

#include "controls/containers/KestovaScrollableArea.h"

using containers_test::Box;
using containers_test::ControlTest;
using Sizes = KestovaScrollableArea::ContainerSizes;
using Bars = KestovaScrollableArea::ScrollbarVisibilities;

// Checks the scrollable area from outside: each test sets one up, acts on it through its
// properties or simulated mouse input, and reads back bars, positions and the content's frame.
// Most go through Make, which sets every option and the Opening handler before it opens the area,
// since a container assigned earlier is ignored. Scrolling shows up twice, as the area's position
// and as the content's Left or Top, which is that position negated. The parameterized fixtures
// below reuse Make with rows of a table.
class Area : public ControlTest {
 protected:
  // An open area of the size hosting a content of the size (assigned from
  // the area's Opening, as owners do).
  void Make(int width, int height, int contentWidth, int contentHeight, Sizes mode = Sizes::None,
            Bars bars = Bars::Auto) {
    area = new KestovaScrollableArea;
    area->Width(width);
    area->Height(height);
    area->ContainerSize(mode);
    area->ScrollbarVisibility(bars);
    content = Box(contentWidth, contentHeight);
    // The handler reads content when it runs, so content has to be set before Open().
    area->Opening = [this] { area->Container(content); };
    // Counts from the start, so passes raised while opening are included; a test that wants an
    // exact count resets scrolled after Make.
    area->Scrolled = [this] { ++scrolled; };
    area->EmbedWithin(window_, 10, 10);
    Open();
  }
  fw::DesktopScrollbar* V() const { return area->VerticalScrollbar(); }
  fw::DesktopScrollbar* H() const { return area->HorizontalScrollbar(); }

  KestovaScrollableArea* area = nullptr;
  // Tests still read this pointer after the area has let go of the container, to see that it was
  // closed.
  fw::DesktopContainer* content = nullptr;
  int scrolled = 0;
};

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------

struct Bar {
  bool shown;
  fw::Rect rect;  // checked only when shown
  // Checked for hidden bars too. A direction that overflows has content minus area, such as 500 -
  // 291 = 209; one that fits reports 100.
  int maximum;
};

struct GeometryCase {
  const char* name;
  int width, height, contentWidth, contentHeight;
  Sizes mode;
  Bars bars;
  Bar vertical, horizontal;
  int expectedWidth, expectedHeight;
};

class AreaGeometry : public Area, public ::testing::WithParamInterface<GeometryCase> {};

// The viewport is expected to keep the full size of the area whichever bars are shown, so the bars
// lie over the viewport instead of shrinking it.
TEST_P(AreaGeometry, BarsRangesAndContent) {
  const GeometryCase c = GetParam();
  Make(c.width, c.height, c.contentWidth, c.contentHeight, c.mode, c.bars);
  auto check = [](fw::DesktopScrollbar* bar, const Bar& expected, const char* which) {
    EXPECT_EQ(bar->Visible(), expected.shown) << which;
    EXPECT_EQ(bar->MaximumValue(), expected.maximum) << which;
    EXPECT_EQ(bar->Value(), 0) << which;
    // The frame of a hidden bar is left open, which is why such rows give an empty rectangle.
    if (!expected.shown) return;
    EXPECT_EQ(fw::Rect(bar->Left(), bar->Top(), bar->Width(), bar->Height()), expected.rect) << which;
  };
  check(V(), c.vertical, "vertical");
  check(H(), c.horizontal, "horizontal");
  EXPECT_EQ(V()->LineStep(), 8);
  EXPECT_EQ(V()->PageStep(), 16);
  EXPECT_EQ(content->Left(), 0);
  EXPECT_EQ(content->Top(), 0);
  EXPECT_EQ(content->Width(), c.expectedWidth);
  EXPECT_EQ(content->Height(), c.expectedHeight);
  EXPECT_EQ(area->Viewport()->Width(), c.width);
  EXPECT_EQ(area->Viewport()->Height(), c.height);
}

// Bars are 15 points thick. With both shown in 300 x 200, each stops short of the corner (200 - 15
// = 185 and 300 - 15 = 285), yet the ranges ignore the thickness: 500 - 300 = 200 and 400 - 200 =
// 200. A filled direction gives up room for the bar only under AlwaysVisible, 560 - 15 = 545;
// under Auto the content keeps all 560 and the bar covers its edge. AlwaysVisible still hides a
// bar that has nothing to scroll.
INSTANTIATE_TEST_SUITE_P(
    Table, AreaGeometry,
    ::testing::Values(
        GeometryCase{"TallContent", 560, 291, 500, 500, Sizes::None, Bars::Auto,
                     {true, {545, 0, 15, 291}, 209}, {false, {}, 100}, 500, 500},
        GeometryCase{"FillWidthMakesRoomForTheBar", 560, 291, 500, 500, Sizes::FillWidth,
                     Bars::AlwaysVisible, {true, {545, 0, 15, 291}, 209}, {false, {}, 100}, 545, 500},
        GeometryCase{"FillWidthUnderAuto", 560, 291, 500, 500, Sizes::FillWidth, Bars::Auto,
                     {true, {545, 0, 15, 291}, 209}, {false, {}, 100}, 560, 500},
        GeometryCase{"BothDirections", 300, 200, 500, 400, Sizes::None, Bars::Auto,
                     {true, {285, 0, 15, 185}, 200}, {true, {0, 185, 285, 15}, 200}, 500, 400},
        GeometryCase{"BothFilledNeverScrolls", 300, 200, 500, 400, Sizes::Both, Bars::Auto,
                     {false, {}, 100}, {false, {}, 100}, 300, 200},
        GeometryCase{"FillHeightMakesRoomForTheBar", 300, 200, 500, 100, Sizes::FillHeight,
                     Bars::AlwaysVisible, {false, {}, 100}, {true, {0, 185, 300, 15}, 200}, 500, 185},
        GeometryCase{"AlwaysHiddenKeepsTheRanges", 300, 200, 500, 400, Sizes::None,
                     Bars::AlwaysHidden, {false, {}, 200}, {false, {}, 200}, 500, 400},
        GeometryCase{"ContentThatFits", 560, 291, 200, 100, Sizes::None, Bars::Auto,
                     {false, {}, 100}, {false, {}, 100}, 200, 100}),
    [](const ::testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

// At height 600 the 500-point content fits, so the position of 100 has to fall back to 0 and the
// content has to move back with it.
TEST_F(Area, ResizingTheAreaLaysOutAgain) {
  Make(560, 291, 500, 500);
  area->PositionY(100);
  area->Height(600);
  EXPECT_FALSE(V()->Visible());
  EXPECT_EQ(area->PositionY(), 0);
  EXPECT_EQ(content->Top(), 0);
  EXPECT_EQ(area->Viewport()->Height(), 600);
}

// Filling overwrites the content's own width, so the area has to remember the 500 it was assigned
// with.
TEST_F(Area, LeavingAFilledModeGivesTheContentItsAssignedSizeBack) {
  Make(560, 291, 500, 500, Sizes::FillWidth);
  ASSERT_EQ(content->Width(), 560);
  area->ContainerSize(Sizes::None);
  EXPECT_EQ(content->Width(), 500);
}

// ---------------------------------------------------------------------------
// Assigning the hosted container
// ---------------------------------------------------------------------------

TEST_F(Area, AContainerAssignedBeforeOpeningIsIgnored) {
  KestovaScrollableArea closed;
  auto* box = Box(10, 10);
  closed.Container(box);
  EXPECT_EQ(closed.Container(), nullptr);
  EXPECT_EQ(box->Parent(), nullptr);
  // With no content the range is 0, but a position set before opening is kept as given, because
  // the real range is not known yet.
  EXPECT_EQ(closed.MaximumX(), 0);
  closed.PositionX(30);
  EXPECT_EQ(closed.PositionX(), 30);
  // The area did not take the box, so it still belongs to the test.
  delete box;
}

TEST_F(Area, AssigningAnotherContainerClosesTheFirst) {
  Make(300, 200, 500, 400);
  auto* second = Box(100, 100);
  area->Container(second);
  EXPECT_TRUE(content->IsClosed());
  EXPECT_EQ(area->Container(), second);
  EXPECT_FALSE(V()->Visible()) << "the new content fits";
}

// Without a check for the same container, the rule that a new one closes the old would close the
// very content being assigned.
TEST_F(Area, AssigningTheHostedContainerAgainDoesNothing) {
  Make(300, 200, 500, 400);
  area->PositionY(50);
  area->Container(content);
  EXPECT_FALSE(content->IsClosed());
  EXPECT_EQ(area->Container(), content);
  EXPECT_EQ(content->Top(), -50);
}

TEST_F(Area, AssigningNilClosesTheHostedContainerWithoutFailing) {
  Make(300, 200, 500, 400);
  EXPECT_NO_THROW(area->Container(nullptr));
  EXPECT_TRUE(content->IsClosed());
  EXPECT_EQ(area->Container(), nullptr);
  EXPECT_FALSE(V()->Visible());
  EXPECT_FALSE(H()->Visible());
  // With nothing hosted, the wheel and the layout must cope with a null container and raise
  // nothing.
  EXPECT_FALSE(containers_test::Wheel(area, 0, 1));
  EXPECT_TRUE(caught_.messages.empty());
}

TEST_F(Area, TheAreaFollowsTheContentsOwnResizes) {
  Make(300, 200, 100, 100);
  ASSERT_FALSE(V()->Visible());
  // The content is resized directly, not through the area, which must notice and lay out again:
  // 700 - 200 = 500.
  content->Height(700);
  EXPECT_TRUE(V()->Visible());
  EXPECT_EQ(V()->MaximumValue(), 500);
}

// ---------------------------------------------------------------------------
// Positions, wheel and dragging
// ---------------------------------------------------------------------------

TEST_F(Area, APositionGivenBeforeOpeningIsHeldWithinTheRealRange) {
  // Make is not used because the position must be set before the area opens. The 300 asked for is
  // then cut to 500 - 300 = 200.
  area = new KestovaScrollableArea;
  area->Width(300);
  area->Height(200);
  area->PositionX(300);
  content = Box(500, 100);
  area->Opening = [this] { area->Container(content); };
  area->EmbedWithin(window_, 0, 0);
  Open();
  EXPECT_EQ(area->MaximumX(), 200);
  EXPECT_EQ(area->PositionX(), 200);
  EXPECT_EQ(content->Left(), -200);
}

TEST_F(Area, APositionOnContentThatFitsReturnsToZero) {
  Make(560, 291, 200, 100);
  // MaximumX is 100 even though nothing overflows, so limiting to the maximum alone would let 50
  // through; the position must also depend on whether the content fits.
  ASSERT_EQ(area->MaximumX(), 100);
  area->PositionX(50);
  EXPECT_EQ(area->PositionX(), 0);
  EXPECT_EQ(content->Left(), 0);
}

TEST_F(Area, EveryCompletedPassRaisesScrolledOnce) {
  Make(300, 200, 500, 400);
  scrolled = 0;
  area->PositionY(40);
  EXPECT_EQ(scrolled, 1);
  EXPECT_EQ(content->Top(), -40);
}

TEST_F(Area, TheWheelStepsEightPointsPerNotchWithinTheRange) {
  Make(560, 291, 500, 500);
  EXPECT_FALSE(containers_test::Wheel(area, 0, 3)) << "the wheel is passed on";
  EXPECT_EQ(area->PositionY(), 24);
  EXPECT_EQ(content->Top(), -24);
  // Three notches would lead to 200 + 24 = 224, past the end of the range at 500 - 291 = 209.
  area->PositionY(200);
  containers_test::Wheel(area, 0, 3);
  EXPECT_EQ(area->PositionY(), 209);
  containers_test::Wheel(area, 2, 0);
  EXPECT_EQ(area->PositionX(), 0) << "no horizontal overflow";
}

// Hiding the bars affects only what is seen; their ranges still limit the position.
TEST_F(Area, HiddenBarsStillScroll) {
  Make(300, 200, 500, 400, Sizes::None, Bars::AlwaysHidden);
  containers_test::Wheel(area, 1, 1);
  EXPECT_EQ(area->PositionX(), 8);
  EXPECT_EQ(area->PositionY(), 8);
  EXPECT_FALSE(V()->Visible());
}

// Four points from the press do nothing and the fifth moves the content by all five, so small
// movements are collected, not lost.
TEST_F(Area, DragScrollingMovesByWholeStepsOfFivePointsOrMore) {
  Make(300, 200, 500, 400);
  area->EnableDragScrolling(true);
  containers_test::Press(area, {100, 100});
  containers_test::DragTo(area, {100, 96});
  EXPECT_EQ(area->PositionY(), 0);
  containers_test::DragTo(area, {100, 95});
  EXPECT_EQ(area->PositionY(), 5) << "dragging up scrolls toward the bottom";
  // Each axis waits for its own five points. PositionY stays at 5 through these moves, so distance
  // already scrolled is not applied again.
  containers_test::DragTo(area, {96, 95});
  EXPECT_EQ(area->PositionX(), 0);
  containers_test::DragTo(area, {95, 95});
  EXPECT_EQ(area->PositionX(), 5);
  EXPECT_EQ(area->PositionY(), 5);
  containers_test::Release(area, {95, 95});
  EXPECT_EQ(content->Left(), -5);
  EXPECT_EQ(content->Top(), -5);
}

// The pointer travels 50 points, ten times what a drag step needs, so only the switched-off
// setting keeps the position at 0.
TEST_F(Area, WithoutDragScrollingAPressIsNotTaken) {
  Make(300, 200, 500, 400);
  containers_test::Press(area, {100, 100});
  containers_test::DragTo(area, {100, 50});
  containers_test::Release(area, {100, 50});
  EXPECT_EQ(area->PositionY(), 0);
}

struct HoverCase {
  Bars bars;
  bool shownAfterLeaving;
};

class AreaHover : public Area, public ::testing::WithParamInterface<HoverCase> {};

// The content overflows both ways, so both bars have something to show, and only the pointer and
// the mode decide their visibility.
TEST_P(AreaHover, LeavingHidesTheBarsUnlessAlwaysVisible) {
  Make(300, 200, 500, 400, Sizes::None, GetParam().bars);
  containers_test::Leave(area);
  EXPECT_EQ(V()->Visible(), GetParam().shownAfterLeaving);
  EXPECT_EQ(H()->Visible(), GetParam().shownAfterLeaving);
  containers_test::Hover(area, {20, 20});
  EXPECT_TRUE(V()->Visible()) << "moving over the area shows what the content needs";
}

INSTANTIATE_TEST_SUITE_P(Table, AreaHover,
                         ::testing::Values(HoverCase{Bars::Auto, false},
                                           HoverCase{Bars::AlwaysVisible, true}));
