// The action bar: button rectangles and the hit test, the handle zone at
// scale factors 1 and 2, clicks, hover and Resized, the looks' pixels and
// the grip at 1, 1.5 and 2, and the handle drags: steps within range, a
// step out of it dropped whole.

#include "controls/actionbar/KestovaActionBar.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/controls/actionbar/SplitDragCases.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bar = KestovaActionBar;

fw::Ref<fw::Picture> redIcon() {
  auto pic = fw::New<fw::Picture>(16, 16);
  pic->Graphics().DrawingColor(fw::Color::RGB(255, 0, 0));
  pic->Graphics().FillRectangle(0, 0, 16, 16);
  return pic;
}

QColor grey(int v) { return QColor(v, v, v); }

class ActionBarTest : public kestova::test::ControlTest {
 protected:
  Bar* addBar(int left, int top, int width, int height, int buttons = 3) {
    Bar* bar = Add<Bar>(left, top, width, height);
    for (int i = 0; i < buttons; ++i) bar->AddButton(redIcon());
    bar->ButtonClick = [this](int64_t i, const fw::Ref<fw::Picture>& p) {
      log.push_back("click " + std::to_string(i) + (p ? "" : " nil"));
    };
    bar->ButtonHover = [this](int64_t i, const fw::Ref<fw::Picture>&) {
      log.push_back("hover " + std::to_string(i));
    };
    bar->Resized = [this] { log.push_back("resized"); };
    return bar;
  }
  std::vector<std::string> log;
};

// ---- Geometry ------------------------------------------------------------------

TEST_F(ActionBarTest, ButtonsBesideALeftHandle) {
  Bar* bar = addBar(0, 0, 195, 20);
  bar->HandlePosition(Bar::HandleLeft);
  EXPECT_EQ(bar->ButtonBounds(0), fw::Rect(14, 0, 20, 20));
  EXPECT_EQ(bar->ButtonBounds(1), fw::Rect(34, 0, 20, 20));
  EXPECT_EQ(bar->ButtonBounds(2), fw::Rect(54, 0, 20, 20));
  EXPECT_EQ(bar->ButtonBounds(3), fw::Rect());
}

TEST_F(ActionBarTest, ButtonsPackedAgainstARightHandle) {
  Bar* bar = addBar(0, 0, 195, 20);
  bar->ButtonPosition(Bar::Alignments::Right);
  EXPECT_EQ(bar->ButtonBounds(0), fw::Rect(121, 0, 20, 20));
  EXPECT_EQ(bar->ButtonBounds(2).Right(), 181);
  // Without a handle at that end the last button touches the edge.
  bar->HandlePosition(Bar::HandleLeft);
  EXPECT_EQ(bar->ButtonBounds(2).Right(), 195);
}

// Points stay the same at scale 2, where the pictures double.
TEST_F(ActionBarTest, BoundsInPointsAtScale2) {
  Bar* bar = addBar(0, 0, 195, 20);
  bar->HandlePosition(Bar::HandleLeft);
  kestova::test::ScaleScope at(2);
  EXPECT_EQ(bar->ButtonBounds(0), fw::Rect(14, 0, 20, 20));
  EXPECT_EQ(bar->ButtonBounds(2), fw::Rect(54, 0, 20, 20));
}

TEST_F(ActionBarTest, HitTestSharedEdgeBelongsToTheLeftButton) {
  Bar* bar = addBar(0, 0, 195, 20);
  EXPECT_EQ(bar->ButtonIndexFromX(0), 0);
  EXPECT_EQ(bar->ButtonIndexFromX(20), 0);  // edge of 0 and 1
  EXPECT_EQ(bar->ButtonIndexFromX(20.5), 1);
  EXPECT_EQ(bar->ButtonIndexFromX(60), 2);
  EXPECT_EQ(bar->ButtonIndexFromX(60.5), -1);
  EXPECT_EQ(bar->ButtonPictureFromX(20), bar->GetButton(0));
  EXPECT_EQ(bar->ButtonPictureFromX(20.5), bar->GetButton(1));
  EXPECT_FALSE(bar->ButtonPictureFromX(60.5));
}

// A removed button leaves the hit test at once, before the next paint:
// nothing names a button that is gone, and the click on its place raises
// nothing.
TEST_F(ActionBarTest, RemoveButtonDropsItsRectangleAtOnce) {
  Bar* bar = addBar(0, 0, 195, 20);
  Render(bar, 1);  // the picture shows three buttons
  ASSERT_EQ(bar->ButtonIndexFromX(50), 2);
  bar->RemoveButton(2);
  bar->RemoveButton(-1);
  bar->RemoveButton(5);
  EXPECT_EQ(bar->ButtonCount(), 2);
  EXPECT_EQ(bar->ButtonIndexFromX(50), -1);
  testinput::Hover(bar, {50, 10});
  testinput::Click(bar, {50, 10});
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(bar->GetButton(2));
  EXPECT_TRUE(bar->GetButton(0));
}

TEST_F(ActionBarTest, InsertButtonClampsAndAppends) {
  Bar* bar = addBar(0, 0, 195, 20, 2);
  auto a = redIcon(), b = redIcon();
  bar->InsertButton(-4, a);
  bar->InsertButton(10, b);
  EXPECT_EQ(bar->GetButton(0), a);
  EXPECT_EQ(bar->GetButton(3), b);
  EXPECT_EQ(bar->ButtonBounds(3), fw::Rect(60, 0, 20, 20));
}

TEST_F(ActionBarTest, MinimumsNeverBelow10) {
  Bar* bar = addBar(0, 0, 195, 20);
  for (auto [set, read] : std::vector<std::pair<int, int>>{{5, 10}, {-3, 10}, {11, 11}}) {
    bar->MinimumLeft(set);
    bar->MinimumRight(set);
    EXPECT_EQ(bar->MinimumLeft(), read);
    EXPECT_EQ(bar->MinimumRight(), read);
  }
}

// ---- Handle zone, at scale factors 1 and 2 --------------------------------------

class HandleZoneTest : public ActionBarTest, public ::testing::WithParamInterface<double> {};

TEST_P(HandleZoneTest, PressAndCursorShareOneZone) {
  kestova::test::ScaleScope at(GetParam());
  Bar* bar = addBar(0, 0, 195, 20);
  struct Case {
    int64_t handle;
    double x;
    bool splits;
  };
  for (const Case& c : {Case{Bar::HandleRight, 185, true}, Case{Bar::HandleRight, 184, false},
                        Case{Bar::HandleLeft, 10, true}, Case{Bar::HandleLeft, 11, false},
                        Case{Bar::HandleNone, 194, false}, Case{Bar::HandleNone, 1, false}}) {
    bar->HandlePosition(c.handle);
    bar->MouseCursor(fw::MouseCursor());
    testinput::Hover(bar, {c.x, 10});
    const fw::MouseCursor expected =
        c.handle == Bar::HandleNone ? fw::MouseCursor()
        : c.splits                  ? fw::System::Cursors::SplitterEastWest()
                                    : fw::System::Cursors::StandardPointer();
    EXPECT_TRUE(bar->MouseCursor() == expected) << "handle " << c.handle << " x " << c.x;
    log.clear();
    testinput::Click(bar, {c.x, 10});
    EXPECT_EQ(log == std::vector<std::string>{"resized"}, c.splits) << "handle " << c.handle << " x " << c.x;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, HandleZoneTest, ::testing::Values(1.0, 2.0));

// ---- Clicks, hover, Resized ---------------------------------------------------------

TEST_F(ActionBarTest, ClickGoesToTheButtonUnderTheRelease) {
  Bar* bar = addBar(0, 0, 195, 20);
  testinput::Press(bar, {25, 10});
  testinput::Drag(bar, {45, 10});
  EXPECT_EQ(bar->PressedButton(), 2);
  testinput::Release(bar, {45, 10});
  testinput::Press(bar, {120, 10});  // the free part of the bar
  testinput::Release(bar, {5, 10});
  testinput::Press(bar, {5, 10});
  testinput::Release(bar, {150, 10});  // beyond the buttons: nothing
  EXPECT_EQ(log, (std::vector<std::string>{"click 2", "click 0"}));
  EXPECT_EQ(bar->PressedButton(), -1);
}

TEST_F(ActionBarTest, ContextualClickStartsNothing) {
  Bar* bar = addBar(0, 0, 195, 20);
  testinput::Click(bar, {5, 10}, Qt::RightButton);
  testinput::Click(bar, {190, 10}, Qt::RightButton);
  EXPECT_TRUE(log.empty());
}

TEST_F(ActionBarTest, ResizedOncePerHandlePressMovedOrNot) {
  window_->Width(600);
  Bar* bar = addBar(0, 100, 300, 20);
  bar->MinimumLeft(10);
  bar->MinimumRight(10);
  testinput::Click(bar, {295, 10});
  testinput::Press(bar, {295, 10});
  testinput::Drag(bar, {300, 10});
  testinput::Drag(bar, {300, 10});  // the same x: no step
  testinput::Drag(bar, {310, 10});
  testinput::Release(bar, {310, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"resized", "resized"}));
  EXPECT_EQ(bar->Width(), 315);
}

TEST_F(ActionBarTest, HoverRules) {
  Bar* bar = addBar(0, 0, 195, 20);
  testinput::Hover(bar, {5, 10});
  testinput::Hover(bar, {15, 10});   // within button 0
  testinput::Hover(bar, {25, 10});   // straight onto button 1
  testinput::Hover(bar, {100, 10});  // off the row
  testinput::Hover(bar, {25, 10});   // back onto button 1
  testinput::Hover(bar, {190, 10});  // onto the handle: hover kept, nothing raised
  EXPECT_EQ(bar->HoveredButton(), 1);
  testinput::Hover(bar, {25, 10});   // the same button again: nothing
  testinput::Leave(bar);
  EXPECT_EQ(bar->HoveredButton(), -1);
  testinput::Hover(bar, {25, 10});   // after leaving: raised again
  EXPECT_EQ(log, (std::vector<std::string>{"hover 0", "hover 1", "hover 1", "hover 1"}));
}

// A move that changes nothing drawn draws no new picture.
TEST_F(ActionBarTest, MovesWithinAButtonKeepThePicture) {
  Bar* bar = addBar(0, 0, 195, 20);
  Render(bar, 1);
  testinput::Hover(bar, {5, 10});
  Render(bar, 1);
  const int64_t draws = bar->PictureDrawCount();
  testinput::Hover(bar, {6, 10});
  testinput::Hover(bar, {190, 10});
  Render(bar, 1);
  EXPECT_EQ(bar->PictureDrawCount(), draws);
}

// ---- Pictures --------------------------------------------------------------------------

class ActionBarRenderTest : public ActionBarTest, public ::testing::WithParamInterface<double> {};

// The icon is a square of trunc(H - 8 s) pixels centred in the button.
TEST_P(ActionBarRenderTest, IconSquare) {
  const double s = GetParam();
  Bar* bar = addBar(0, 0, 195, 20, 1);
  bar->Style(Bar::StyleFlatLight);
  const QImage image = Render(bar, s);
  ASSERT_EQ(image.height(), int(20 * s));
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    const QColor c = image.pixelColor(x, int(10 * s));
    if (c.red() > 200 && c.green() < 80) {
      if (first < 0) first = x;
      last = x;
    }
  }
  EXPECT_EQ(first, int(4 * s));
  EXPECT_EQ(last - first + 1, int(12 * s));
  // The button's right separator, at its last pixel column.
  EXPECT_EQ(image.pixelColor(int(20 * s) - 1, int(15 * s)), grey(180));
}

TEST_P(ActionBarRenderTest, FlatLooksHaveNoBottomLine) {
  const double s = GetParam();
  Bar* bar = addBar(0, 0, 195, 20, 0);
  bar->HandlePosition(Bar::HandleNone);
  for (auto [style, fill] : std::vector<std::pair<int64_t, int>>{{Bar::StyleFlatDark, 34}, {Bar::StyleFlatLight, 200}}) {
    bar->Style(style);
    const QImage image = Render(bar, s);
    const int mid = image.width() / 2, bottom = image.height() - 1;
    EXPECT_EQ(image.pixelColor(mid, 0), grey(80));
    EXPECT_EQ(image.pixelColor(0, bottom / 2), grey(80));
    EXPECT_EQ(image.pixelColor(image.width() - 1, bottom / 2), grey(80));
    EXPECT_EQ(image.pixelColor(mid, bottom), grey(fill)) << "style " << style;
  }
}

TEST_P(ActionBarRenderTest, GraphiteGradientDarkensDownwards) {
  const double s = GetParam();
  Bar* bar = addBar(0, 0, 195, 20, 0);
  bar->HandlePosition(Bar::HandleNone);
  bar->Style(Bar::StyleGraphite);
  const QImage image = Render(bar, s);
  const int H = image.height(), mid = image.width() / 2;
  // Row y is trunc(205 (H - y) / H + 165 y / H): #CDCDCD at row 0 (under the
  // outline), darkening towards #A5A5A5 one row past the bottom.
  for (int y : {1, H / 2, H - 2})
    EXPECT_EQ(image.pixelColor(mid, y), grey(int(205.0 * (H - y) / H + 165.0 * y / H))) << "row " << y;
  EXPECT_EQ(image.pixelColor(mid, 0), grey(180));
  EXPECT_EQ(image.pixelColor(mid, H - 1), grey(180));
}

INSTANTIATE_TEST_SUITE_P(Scales, ActionBarRenderTest, ::testing::Values(1.0, 2.0));

// The glare overlay covers trunc(H / 2) rows, its last row the strongest.
TEST_F(ActionBarTest, GlareOverlayRows) {
  for (int h : {20, 21}) {
    Bar* bar = addBar(0, h == 20 ? 0 : 50, 195, h, 0);
    bar->HandlePosition(Bar::HandleNone);
    const QImage image = Render(bar, 1);
    const int x = 100;
    const int body = image.pixelColor(x, 5).red(), line = image.pixelColor(x, 9).red();
    EXPECT_GT(body, 230) << h;
    EXPECT_GT(line, body) << h;
    EXPECT_EQ(image.pixelColor(x, 10), grey(230)) << h;
  }
}

// Pressed buttons show their state colour at about 61 % over the bar.
TEST_F(ActionBarTest, PressedLookOverGlare) {
  Bar* bar = addBar(0, 0, 195, 20, 1);
  bar->HandlePosition(Bar::HandleNone);
  testinput::Press(bar, {10, 10});
  const QImage image = Render(bar, 1);
  const int v = image.pixelColor(2, 15).red();  // below the overlay, beside the icon
  EXPECT_NEAR(v, int(50 * 155 / 255.0 + 230 * 100 / 255.0), 2);
  bar->UseCustomColors(true);
  bar->BGPressed(fw::Color::RGB(0, 128, 0));
  EXPECT_EQ(Render(bar, 1).pixelColor(2, 15), QColor(0, 128, 0));  // solid
}

// ---- Grip -----------------------------------------------------------------------------

struct GripCase {
  double scale;
  int64_t style;
  std::vector<int> dark;  // columns of the grip's dark lines, from its left edge
  int width, height;
};

class GripTest : public ActionBarTest, public ::testing::WithParamInterface<GripCase> {};

TEST_P(GripTest, GripColumns) {
  const GripCase& c = GetParam();
  Bar* bar = addBar(0, 0, 195, 20, 0);
  bar->HandlePosition(Bar::HandleLeft);
  bar->Style(c.style);
  bar->UseCustomColors(true);
  bar->BGColor(fw::Color::RGB(0, 0, 200));
  bar->BorderColor(fw::Color::RGB(0, 0, 200));
  bar->HandleColorDark(fw::Color::RGB(255, 0, 0));
  bar->HandleColorLight(fw::Color::RGB(0, 255, 0));
  const QImage image = Render(bar, c.scale);
  const int H = image.height();
  EXPECT_EQ(c.height, int(H / 2.3));
  const int x0 = int(4 * c.scale), midY = H / 2;
  // Dark columns are HandleColorDark (also for the flat looks); the column
  // after the grip is the bar again.
  for (int dx : c.dark) EXPECT_EQ(image.pixelColor(x0 + dx, midY), QColor(255, 0, 0)) << dx;
  // At 1.5 the bar picture (292 pixels) is drawn into 292.5: a pixel of
  // resampling at the edges, hence the tolerance and the column further.
  const int tol = c.scale == 1.5 ? 3 : 0, after = c.scale == 1.5 ? 1 : 0;
  const auto isBar = [&](int x, int y) {
    const QColor p = image.pixelColor(x, y);
    return p.red() <= tol && p.green() <= tol && std::abs(p.blue() - 200) <= tol;
  };
  EXPECT_TRUE(isBar(x0 + c.width + after, midY));
  // Below the grip: the bar.
  EXPECT_TRUE(isBar(x0 + 1, int(H / 2.0 + c.height / 2.0) + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Table, GripTest,
    ::testing::Values(GripCase{1, KestovaActionBar::StyleFlatDark, {1, 3}, 4, 8},
                      GripCase{1, KestovaActionBar::StyleFlatLight, {1, 3}, 4, 8},
                      GripCase{1, KestovaActionBar::StyleGlare, {0, 3, 6}, 8, 8},
                      GripCase{2, KestovaActionBar::StyleFlatDark, {2, 6}, 8, 17},
                      GripCase{2, KestovaActionBar::StyleGlare, {0, 6, 12}, 16, 17},
                      GripCase{1.5, KestovaActionBar::StyleFlatLight, {}, 6, 13}));

// At scale 1 the Glare grip's light lines sit right of its dark ones.
TEST_F(ActionBarTest, GlareGripLightLines) {
  Bar* bar = addBar(0, 0, 195, 20, 0);
  bar->HandlePosition(Bar::HandleLeft);
  const QImage image = Render(bar, 1);
  for (int dx : {1, 4, 7}) EXPECT_EQ(image.pixelColor(4 + dx, 10), grey(255)) << dx;
  for (int dx : {0, 3, 6}) EXPECT_EQ(image.pixelColor(4 + dx, 10), grey(75)) << dx;
  EXPECT_EQ(image.pixelColor(4 + 2, 10), grey(230));  // between ridges: the bar
}

// ---- Resizing --------------------------------------------------------------------------

// Handle drags with real pointer events on the shown window, at scale
// factors 1 and 2: the moving edge after each move, the pane on each side
// of it following the edge (the far edges stay), the control reaching
// below the bar untouched, Resized once at the release.
class ActionBarSplitDrag : public ActionBarTest,
                           public ::testing::WithParamInterface<std::tuple<splitdrag::Case, double>> {};

TEST_P(ActionBarSplitDrag, AStepOutOfRangeIsDroppedWhole) {
  const auto& [c, scale] = GetParam();
  kestova::test::EffectiveScale at(scale);
  window_->Width(600);
  const bool right = c.handle == Bar::HandleRight;
  Bar* bar = nullptr;
  fw::DesktopUIControl *leftOfEdge = nullptr, *rightOfEdge = nullptr, *tall = nullptr;
  if (right) {
    auto* box = new fw::DesktopContainer;
    box->EmbedWithin(window_, 0, 0, 405, 320);
    const auto add = [box](fw::DesktopUIControl* control, int left, int top, int width, int height) {
      control->Left(left), control->Top(top), control->Width(width), control->Height(height);
      box->AddControl(control);
      return control;
    };
    tall = add(new fw::DesktopCanvas, 0, 0, 10, 310);
    leftOfEdge = add(new fw::DesktopCanvas, 0, 0, 195, 280);
    rightOfEdge = add(new fw::DesktopCanvas, 195, 0, 210, 280);
    bar = static_cast<Bar*>(add(new Bar, 0, 280, 195, 20));
    bar->Resized = [this] { log.push_back("resized"); };
  } else {
    tall = Add<fw::DesktopCanvas>(0, 0, 10, 400);
    leftOfEdge = Add<fw::DesktopCanvas>(0, 0, 405, 280);
    rightOfEdge = Add<fw::DesktopCanvas>(405, 0, 195, 280);
    bar = addBar(405, 280, 195, 20, 0);
    bar->HandlePosition(Bar::HandleLeft);
  }
  Open();
  ASSERT_EQ(bar->ScaleFactor(), scale);

  const std::vector<int> edges = splitdrag::Drag(bar, c, [&](size_t step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const int edge = splitdrag::Edge(*bar);
    EXPECT_EQ(leftOfEdge->Left() + leftOfEdge->Width(), edge);
    EXPECT_EQ(leftOfEdge->Left(), 0);
    EXPECT_EQ(rightOfEdge->Left(), edge);
    EXPECT_EQ(rightOfEdge->Left() + rightOfEdge->Width(), right ? 405 : 600);
    EXPECT_EQ(right ? bar->Left() : bar->Left() + bar->Width(), right ? 0 : 600);
  });
  EXPECT_EQ(edges, c.edge);
  EXPECT_EQ(tall->Width(), 10);
  EXPECT_EQ(log, std::vector<std::string>{"resized"});
}

INSTANTIATE_TEST_SUITE_P(Table, ActionBarSplitDrag,
                         ::testing::Combine(::testing::ValuesIn(splitdrag::Cases()), ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return splitdrag::Name(std::get<0>(info.param), std::get<1>(info.param));
                         });

// No pane is narrowed below 1 point, whatever the range allows.
TEST_F(ActionBarTest, PanesKeepOnePoint) {
  window_->Width(600);
  auto* pane = Add<fw::DesktopCanvas>(0, 0, 30, 280);
  Bar* bar = addBar(0, 280, 30, 20, 0);
  bar->MinimumLeft(10);
  bar->MinimumRight(10);
  testinput::Press(bar, {25, 10});
  testinput::Drag(bar, {5, 10});
  EXPECT_EQ(pane->Width(), 10);  // onto the range's bound itself
  auto* narrow = Add<fw::DesktopCanvas>(12, 0, 3, 280);
  testinput::Drag(bar, {25, 10});  // narrow starts right of the edge: down to 1
  EXPECT_EQ(narrow->Width(), 1);
  EXPECT_EQ(narrow->Left(), 14);
  EXPECT_EQ(bar->Width(), 12);
  testinput::Release(bar, {25, 10});
}

}  // namespace
