// The split view window opened from its card: the view's design, the two
// panes' contents and sizing, the handle's snapping under drags, and a
// shrunk window.

#include "ContainerDemoTestSupport.h"

#include "controls/containers/KestovaScrollableArea.h"
#include "controls/containers/KestovaSplitView.h"
#include "demos/containers/wndSplitView.h"
#include "demos/shared/containerSplitView.h"
#include "framework/ui/DesktopLabel.h"
#include "tests/support/Input.h"

using namespace containerdemotest;

namespace {

// Opens a new window for each test and keeps its split view at hand. dragTo moves the handle with
// pointer input rather than by setting Position, so the tests go through the view's own drag
// handling.
class SplitViewWindow : public ContainerDemoTest {
 protected:
  void SetUp() override {
    ContainerDemoTest::SetUp();
    w = OpenFromCard<wndSplitView>(QStringLiteral("SplitView"));
    ASSERT_NE(w, nullptr);
    settle();
    view = w->KestovaSplitView1();
  }
  containerSplitView* pane(const KestovaSplitView::Pane& area) const {
    // Gives null when the pane holds something other than a containerSplitView, or nothing.
    return dynamic_cast<containerSplitView*>(area->Content());
  }
  // Drags the handle from its centre to a share of the view's height.
  void dragTo(double percent) {
    // Read afresh for each drag, since the handle may have moved. Gripping it at its centre makes
    // the target the place of the centre too.
    const fw::Rect handle = view->HandleBounds();
    const QPointF from(view->Width() / 2.0, handle.Top + handle.Height / 2);
    testinput::Press(view, from);
    // With the starting height of 360, 30 percent is 108 points from the top.
    const QPointF to(from.x(), view->Height() * percent / 100.0);
    testinput::Drag(view, to);
    testinput::Release(view, to);
  }
  wndSplitView* w = nullptr;
  KestovaSplitView* view = nullptr;
};

TEST_F(SplitViewWindow, DesignBelowTheHeader) {
  EXPECT_EQ(w->Title(), "SplitView");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 474);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(w->DefaultLocation(), fw::DesktopWindow::Locations::MainScreen);
  EXPECT_EQ(view->Left(), 20);
  EXPECT_EQ(view->Top(), 94);
  // The size leaves margins of 20: 600 - 2 * 20 = 560 wide and 474 - 94 - 20 = 360 high. The
  // shrink test relies on the same margins.
  EXPECT_EQ(view->Width(), 560);
  EXPECT_EQ(view->Height(), 360);
  EXPECT_EQ(view->StackDirection(), KestovaSplitView::StackDirections::Vertical);
  EXPECT_EQ(view->HandleSize(), 10.0);
  EXPECT_EQ(view->Position(), 50.0);
  EXPECT_EQ(view->SnapDistance(), 10);
  EXPECT_FALSE(view->CustomColors());
}

TEST_F(SplitViewWindow, PanesShowTheirTitlesTheSameBodyAndTheirSizing) {
  containerSplitView* before = pane(view->AreaBefore());
  containerSplitView* after = pane(view->AreaAfter());
  ASSERT_NE(before, nullptr);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(before->labelTitle()->Text(), "Before (FillWidth)");
  EXPECT_EQ(after->labelTitle()->Text(), "After (FillHeight)");
  EXPECT_EQ(before->labelBody()->Text(), after->labelBody()->Text());
  // Checking one length is enough, as the two bodies were just found equal.
  EXPECT_EQ(before->labelBody()->Text().size(), 798);
  EXPECT_EQ(view->AreaBefore()->ContainerSize(), KestovaSplitViewArea::Sizings::FillWidth);
  EXPECT_EQ(view->AreaAfter()->ContainerSize(), KestovaSplitViewArea::Sizings::FillHeight);
  // The top content follows the pane's width and stays 800 high, so it
  // scrolls; the bottom one follows the height and keeps its 300 width.
  KestovaScrollableArea* top = view->AreaBefore()->View();
  KestovaScrollableArea* bottom = view->AreaAfter()->View();
  EXPECT_EQ(before->Height(), 800);
  EXPECT_EQ(before->Width(), top->Width());
  EXPECT_GT(top->MaximumY(), 0);
  EXPECT_EQ(after->Width(), 300);
  EXPECT_EQ(after->Height(), bottom->Height());
  // The panes are laid out inside the host, not shifted by the header.
  EXPECT_EQ(top->Top(), 1);
  EXPECT_LT(bottom->Top(), view->Height());
}

// Both values are percentages of the view's height: where the pointer lets go, and where the
// handle must end up.
struct DragCase {
  double to;
  double expected;
};

class SplitViewDrag : public SplitViewWindow, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SplitViewDrag, SnapsWithinTenPointsOfTheMinimums) {
  dragTo(GetParam().to);
  // The tolerance of half a percent is 1.8 points at a height of 360, which leaves room for
  // rounding.
  EXPECT_NEAR(view->Position(), GetParam().expected, 0.5);
}

// 15 and 85 lie 5 from the limits 10 and 90 and are pulled to them. 20 and 80 lie exactly 10 away
// and stay, so the pull ends before that distance. 2 and 99 lie beyond the limits and are brought
// back.
INSTANTIATE_TEST_SUITE_P(Handle, SplitViewDrag,
                         ::testing::Values(DragCase{15, 10}, DragCase{85, 90}, DragCase{20, 20}, DragCase{80, 80},
                                           DragCase{2, 10}, DragCase{99, 90}));

TEST_F(SplitViewWindow, AShrunkWindowKeepsTheMarginsAndTheHandlesShare) {
  // 30 differs from the starting 50 and is outside both pull zones, so a reset or a snap during
  // the shrink would show.
  dragTo(30);
  // The position actually reached is kept, not 30, because the later comparison is exact.
  const double position = view->Position();
  w->Width(400);
  w->Height(374);
  settle();
  EXPECT_EQ(view->Left(), 20);
  EXPECT_EQ(view->Top(), 94);
  EXPECT_EQ(view->Width(), 400 - 40);
  // The view is now 260 high, so the same share puts the handle near 78 points instead of 108.
  EXPECT_EQ(view->Height(), 374 - 94 - 20);
  EXPECT_EQ(view->Position(), position);
  // The fixed measures, 800 high above and 300 wide below, must not shrink with the window.
  EXPECT_EQ(pane(view->AreaBefore())->Height(), 800);
  EXPECT_EQ(pane(view->AreaAfter())->Width(), 300);
}

}  // namespace
