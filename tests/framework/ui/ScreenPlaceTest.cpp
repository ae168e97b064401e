// Where a control lies for a window placed against it, and which display
// holds a window.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/ScreenPlace.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace fw;

namespace {

using ScreenPlace = uitest::WindowTest;

// Builds a window, two nested containers, a page panel and a canvas, then asks PlaceWithin for the
// canvas's place counted from different ancestors.
TEST_F(ScreenPlace, ContainersAddTheirPlaceAndOtherHoldersNothing) {
  DesktopWindow* w = NewWindow(400, 300);
  auto* outer = new DesktopContainer;
  outer->EmbedWithin(w, 100, 50, 250, 200);
  auto* inner = new DesktopContainer;
  inner->EmbedWithin(outer, 7, 9, 200, 150);
  auto* panel = inner->AddNew<DesktopPagePanel>();  // counts in its container's coordinates
  panel->Left(20);
  panel->Top(30);
  auto* control = new DesktopCanvas;
  // Counted from the inner container, as the panel's own 20, 30 is. Adding the panel's place as
  // well would count it twice.
  control->Left(25);
  control->Top(35);
  panel->AddControl(control);

  // The walk up adds both containers: 100 + 7 + 25 = 132 across and 50 + 9 + 35 = 94 down.
  const Point inWindow = PlaceWithin(*control, w);
  EXPECT_EQ(inWindow.X, 100 + 7 + 25);
  EXPECT_EQ(inWindow.Y, 50 + 9 + 35);
  // Stopping at a container counts from that container.
  const Point inOuter = PlaceWithin(*control, outer);
  // The outer container's own 100, 50 is left out, which gives 32 and 44.
  EXPECT_EQ(inOuter.X, 7 + 25);
  EXPECT_EQ(inOuter.Y, 9 + 35);
  // On no parent: its own place.
  DesktopCanvas loose;
  loose.Left(4);
  loose.Top(6);
  // The window is passed although the canvas is not on it, and null on the next line; neither
  // changes the answer.
  EXPECT_EQ(PlaceWithin(loose, w).X, 4);
  EXPECT_EQ(PlaceWithin(loose, nullptr).Y, 6);
}

// Two 640 x 480 displays side by side, sharing the edge at x = 640.
class TwoDisplays {
 public:
  // Replaces the display source for the life of the object. The order of the list gives the
  // indexes that the cases expect.
  TwoDisplays()
      : previous_(DesktopDisplay::SetDisplaySource([] {
          return std::vector<DesktopDisplay::Description>{{{0, 0, 640, 480}, {0, 0, 640, 480}, 1.0},
                                                          {{640, 0, 640, 480}, {640, 0, 640, 480}, 1.0}};
        })) {}
  // Restores the source found at construction, so the two displays end with the test.
  ~TwoDisplays() { DesktopDisplay::SetDisplaySource(std::move(previous_)); }

 private:
  DesktopDisplay::Source previous_;
};

// A window corner and the display expected to hold the window's centre, which lies 100 right of
// and 50 below that corner.
struct CentreCase {
  const char* name;
  int left, top;  // the 200 x 100 window's corner
  int expected;   // display index; -1 for none
};

class DisplayOfWindow : public uitest::WindowTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(DisplayOfWindow, HoldsTheCentreEdgesIncludedLowerIndexFirst) {
  const TwoDisplays displays;
  DesktopWindow* w = NewWindow(200, 100);
  w->Left(GetParam().left);
  w->Top(GetParam().top);
  const Ref<DesktopDisplay> d = DisplayHoldingCentreOf(*w);
  // With no display under the centre the reference comes back empty, so it must be tested before
  // use.
  if (GetParam().expected < 0) {
    EXPECT_FALSE(d);
  } else {
    ASSERT_TRUE(d);
    // The displays are 640 wide and start at 0, so the left edge tells the index: 0 for the first,
    // 640 for the second.
    EXPECT_EQ(d->Left(), GetParam().expected * 640);
  }
}

// SharedEdge has its centre at 540 + 100 = 640, on both displays, and index 0 wins. BottomEdge
// reaches 430 + 50 = 480, still inside; one lower, 481, is outside, as is -101 + 100 = -1 on the
// left.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayOfWindow,
    ::testing::Values(CentreCase{"Inside", 100, 100, 0}, CentreCase{"SecondDisplay", 900, 100, 1},
                      CentreCase{"SharedEdge", 540, 100, 0}, CentreCase{"BottomEdge", 100, 430, 0},
                      CentreCase{"BelowAll", 100, 431, -1}, CentreCase{"LeftOfAll", -101, 100, -1}),
    [](const ::testing::TestParamInfo<CentreCase>& info) { return std::string(info.param.name); });

}  // namespace
