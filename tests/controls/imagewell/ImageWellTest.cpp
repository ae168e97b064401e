// The image well: placing and zooming a picture, snapping, the bounds rule,
// clicks against ticks, the strip's hover and click bands, keys, the
// caption slide, and the layers (picture, grid, strip and icons, border,
// disabled veil) at scale factors 1 and 2.

#include "controls/imagewell/KestovaImageWell.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QImage>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using fw::Color;

class Well : public KestovaImageWell {
 public:
  using KestovaImageWell::ActionLabel;
  using KestovaImageWell::CaptionPosition;
  using KestovaImageWell::GetNearestX;
  using KestovaImageWell::GetNearestY;
  using KestovaImageWell::ZoomHeight;
  using KestovaImageWell::ZoomWidth;
};

fw::Ref<fw::Picture> Solid(int w, int h, Color c = Color::RGB(200, 30, 30)) {
  auto p = fw::New<fw::Picture>(w, h);
  p->Graphics().DrawingColor(c);
  p->Graphics().FillRectangle(0, 0, w, h);
  return p;
}

class ImageWellTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    well = Add<Well>(10, 10, 300, 200);
    well->Click = [this] { log.push_back("click"); };
    well->ClickOpen = [this] { log.push_back("open"); };
    Open();
  }
  // Press and release at once: no tick passes on the fake clock.
  void ClickAt(double x, double y) { testinput::Click(well, {x, y}); }
  Well* well = nullptr;
  std::vector<std::string> log;
};

// ---- Picture and zoom ----------------------------------------------------------

TEST_F(ImageWellTest, ANewPictureIsCentredAtLevelOne) {
  well->ZoomLevel(3);
  well->Image(Solid(100, 50));
  EXPECT_EQ(well->ZoomLevel(), 1);
  EXPECT_EQ(well->ImageX(), 100);
  EXPECT_EQ(well->ImageY(), 75);
  EXPECT_EQ(well->ZoomWidth(), 100);
  well->Image(Solid(301, 1));
  EXPECT_EQ(well->ImageX(), 0) << "-0.5 truncates toward zero";
  EXPECT_EQ(well->ImageY(), 99);
  well->ImageX(40);
  well->Image(nullptr);
  EXPECT_EQ(well->ImageX(), 40) << "removing the picture keeps the place";
}

TEST_F(ImageWellTest, TheZoomActionsStepOverLevelZero) {
  well->AllowDrag(true);  // else a shown picture declines every press
  well->ShowCaption(true);
  well->ShowZoomInCaption(true);
  well->Image(Solid(100, 60));
  const double inX = 300 - 30, outX = 300 - 10, y = 190;
  std::vector<std::pair<int, int>> seen;
  for (int i = 0; i < 5; ++i) {
    ClickAt(outX, y);
    seen.push_back({well->ZoomLevel(), well->ZoomWidth()});
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{-1, 100}, {-2, 50}, {-3, 33}, {-4, 25}, {-4, 25}}));
  EXPECT_FALSE(well->CanZoomOut());
  for (int i = 0; i < 4; ++i) ClickAt(inX, y);
  EXPECT_EQ(well->ZoomLevel(), 1) << "from -1 straight to 1";
  for (int i = 0; i < 4; ++i) ClickAt(inX, y);
  EXPECT_EQ(well->ZoomLevel(), 4);
  EXPECT_EQ(well->ZoomHeight(), 240);
  EXPECT_FALSE(well->CanZoomIn());
  EXPECT_EQ(well->ImageX(), 100) << "zooming keeps the corner";
  EXPECT_TRUE(log.empty()) << "actions raise no Click";
}

TEST_F(ImageWellTest, ZoomRefusesLevelZeroAndTooSmallSteps) {
  well->Image(Solid(3, 8));
  well->ZoomLevel(-3);
  EXPECT_EQ(well->ZoomWidth(), 1);
  EXPECT_FALSE(well->CanZoomOut()) << "a quarter of 3 points is none";
  well->ZoomLevel(0);
  EXPECT_EQ(well->ZoomLevel(), -3) << "refused with a picture";
  EXPECT_EQ(well->ZoomWidth(), 1);
  well->ZoomLevel(7);
  EXPECT_EQ(well->ZoomLevel(), 7) << "code may set any other level";
  EXPECT_EQ(well->ZoomWidth(), 21);
  EXPECT_FALSE(well->CanZoomIn());
  EXPECT_TRUE(well->CanZoomOut());
  well->ZoomLevel(1 << 30);  // no bound on code: the size stops at what an Integer holds
  EXPECT_EQ(well->ZoomWidth(), std::numeric_limits<int>::max());
  EXPECT_EQ(well->ZoomHeight(), std::numeric_limits<int>::max());
  Render(well, 2);  // and paints
  well->Image(nullptr);
  well->ZoomLevel(0);
  EXPECT_EQ(well->ZoomLevel(), 0) << "stored without a picture";
  EXPECT_FALSE(well->CanZoomIn());
  well->Image(Solid(10, 10));
  EXPECT_EQ(well->ZoomLevel(), 1);
}

// Code may set either end of an Integer as the level: the size follows the
// rule (a side divided by 2^31 is none) and the actions step from there.
struct LevelEndCase {
  int level;
  int zoomWidth;
  bool canZoomIn, canZoomOut;
};

class LevelEnds : public ImageWellTest, public ::testing::WithParamInterface<LevelEndCase> {};

TEST_P(LevelEnds, TheLevelKeepsTheValueAndTheSizeFollows) {
  const LevelEndCase& c = GetParam();
  well->Image(Solid(100, 60));
  well->ZoomLevel(c.level);
  EXPECT_EQ(well->ZoomLevel(), c.level);
  EXPECT_EQ(well->ZoomWidth(), c.zoomWidth);
  EXPECT_EQ(well->CanZoomIn(), c.canZoomIn);
  EXPECT_EQ(well->CanZoomOut(), c.canZoomOut);
  for (double scale : {1.0, 2.0}) Render(well, scale);
  EXPECT_TRUE(TakeCaught().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, LevelEnds,
                         ::testing::Values(LevelEndCase{std::numeric_limits<int>::min(), 0, true, false},
                                           LevelEndCase{std::numeric_limits<int>::max(),
                                                        std::numeric_limits<int>::max(), false, true}));

// ---- Snapping and the bounds rule ------------------------------------------------

struct SnapCase {
  int grid, width, value, expected;
};
class Snap : public ImageWellTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(Snap, NearestGridPointInsideTheControl) {
  const SnapCase& c = GetParam();
  well->Width(c.width);
  well->GridSize(c.grid);
  EXPECT_EQ(well->GetNearestX(c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Snap,
                         ::testing::Values(SnapCase{5, 200, 12, 10}, SnapCase{5, 200, 13, 15},
                                           SnapCase{5, 200, -40, 0}, SnapCase{5, 200, 260, 200},
                                           SnapCase{4, 200, 10, 8}, SnapCase{4, 202, 203, 200},
                                           SnapCase{0, 10, 7, 7}));

TEST_F(ImageWellTest, SmallSnappedStepsLeaveThePictureWhereItIs) {
  well->AllowDrag(true);
  well->Image(Solid(100, 50));
  well->ImageX(10);
  well->ImageY(75);
  testinput::Press(well, {50, 100});
  for (int x = 52; x <= 60; x += 2) testinput::Drag(well, {double(x), 100});
  testinput::Release(well, {60, 100});
  EXPECT_EQ(well->ImageX(), 10);
  EXPECT_EQ(log, std::vector<std::string>{"click"}) << "a snapped pan is still a quick click";
}

struct BoundsCase {
  int x, expected;
};
class Bounds : public ImageWellTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(Bounds, AReleaseOrAKeyPutsThePictureBack) {
  well->Image(Solid(100, 50));
  well->AllowDrag(true);
  well->EnableKeyboardMovement(true);
  well->ImageX(GetParam().x);
  testinput::Key(well, Qt::Key_A, "a");  // any key applies the rule
  EXPECT_EQ(well->ImageX(), GetParam().expected);
  well->ImageX(GetParam().x);
  testinput::Click(well, {1, 1});
  EXPECT_EQ(well->ImageX(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Bounds,
                         ::testing::Values(BoundsCase{-95, 0}, BoundsCase{295, 200}, BoundsCase{-85, -85},
                                           BoundsCase{285, 285}));

// ---- Clicks and the strip ----------------------------------------------------------

TEST_F(ImageWellTest, AClickIsUnderTenTicks) {
  for (double ms : {150.0, 167.0}) {  // 9 ticks, then 10
    testinput::Press(well, {50, 50});
    clock_.Advance(ms);
    testinput::Release(well, {50, 50});
  }
  EXPECT_EQ(log, std::vector<std::string>{"click"});
}

TEST_F(ImageWellTest, WithAPictureAndNoDragPressesDoNothing) {
  well->ShowCaption(true);
  well->ShowOpenInCaption(true);
  ClickAt(150, 100);
  ClickAt(10, 190);
  EXPECT_EQ(log, (std::vector<std::string>{"click", "open"})) << "without a picture";
  well->Image(Solid(100, 50));
  log.clear();
  ClickAt(150, 100);
  ClickAt(10, 190);
  EXPECT_TRUE(log.empty());
}

// Hover and click bands differ at the zoom end: x is measured from the
// right edge W.
struct BandCase {
  const char* name;
  double fromRight;
  const char* label;  // after moving there from the middle of the strip
  const char* click;  // what a click there raises, or the level it sets
  int level;
};
class Bands : public ImageWellTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(Bands, HoverLabelAndClick) {
  const BandCase& c = GetParam();
  well->AllowDrag(true);
  well->ShowCaption(true);
  well->ShowZoomInCaption(true);
  well->ShowOpenInCaption(true);
  well->Image(Solid(20, 20));
  well->ImageY(0);
  const double x = c.fromRight < 0 ? -c.fromRight : 300 - c.fromRight;
  testinput::Hover(well, {150, 190});
  testinput::Hover(well, {x, 190});
  EXPECT_EQ(well->ActionLabel(), QString(c.label));
  ClickAt(x, 190);
  EXPECT_EQ(log, c.click[0] ? std::vector<std::string>{c.click} : std::vector<std::string>{});
  EXPECT_EQ(well->ZoomLevel(), c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Bands,
    ::testing::Values(BandCase{"HoverOnlyZoomIn38", 38, "Zoom In", "click", 1},
                      BandCase{"HoverOnlyZoomIn37", 37, "Zoom In", "click", 1},
                      BandCase{"ZoomIn", 30, "Zoom In", "", 2},
                      BandCase{"ClickOnlyZoomIn22", 22, "", "", 2},
                      BandCase{"HoverOnlyZoomOut21", 21, "Zoom Out", "", 1},
                      BandCase{"HoverOnlyZoomOut18", 18, "Zoom Out", "", 1},
                      BandCase{"ZoomOut", 10, "Zoom Out", "", -1},
                      BandCase{"VeryEnd", 2, "", "", 1},
                      BandCase{"Open", -10, "Open File...", "open", 1},
                      BandCase{"LeftOfOpen", -4, "", "click", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageWellTest, LabelsStayUntilThePointerReachesPlainGround) {
  well->ShowCaption(true);
  well->ShowOpenInCaption(true);
  well->Image(Solid(100, 50));  // at (100, 75)
  testinput::Hover(well, {10, 190});
  EXPECT_EQ(well->ActionLabel(), "Open File...");
  testinput::Hover(well, {150, 100});  // onto the picture
  EXPECT_EQ(well->ActionLabel(), "Open File...");
  testinput::Hover(well, {150, 20});
  EXPECT_EQ(well->ActionLabel(), "");
  well->Enabled(false);
  testinput::Hover(well, {10, 190});
  EXPECT_EQ(well->ActionLabel(), "") << "a disabled well changes nothing";
}

// ---- Pan ------------------------------------------------------------------------

TEST_F(ImageWellTest, AnUnsnappedPanMovesAndIsNoClick) {
  well->AllowDrag(true);
  well->SnapToGrid(false);
  well->Image(Solid(100, 50));
  testinput::Press(well, {110, 80});
  testinput::Drag(well, {130, 70});
  testinput::Release(well, {130, 70});
  EXPECT_EQ(well->ImageX(), 120);
  EXPECT_EQ(well->ImageY(), 65);
  EXPECT_TRUE(log.empty());
}

// Mended: a press beside the picture is where the pan measures from, so
// reaching the picture moves it by the step, not by where the last gesture
// left off.
TEST_F(ImageWellTest, ADragFromBesideThePictureDoesNotJump) {
  well->AllowDrag(true);
  well->SnapToGrid(false);
  well->Image(Solid(100, 50));  // 100..200 x 75..125
  testinput::Press(well, {95, 100});
  testinput::Drag(well, {105, 100});  // now over the picture
  testinput::Drag(well, {115, 100});
  testinput::Release(well, {115, 100});
  EXPECT_EQ(well->ImageX(), 120) << "moved with the pointer, not by 105 more";
  EXPECT_EQ(well->ImageY(), 75);
}

// Mended: the release that puts the picture back shows it at once.
TEST_F(ImageWellTest, TheCorrectedPositionIsPainted) {
  well->AllowDrag(true);
  well->SnapToGrid(false);
  well->ShowGrid(false);
  well->Image(Solid(100, 50));
  Render(well, 1);
  testinput::Press(well, {150, 100});
  testinput::Drag(well, {10, 100});  // right edge at 60
  Render(well, 1);
  testinput::Drag(well, {-50, 100});  // right edge at 0: off the left
  Render(well, 1);                     // drawn out there
  testinput::Release(well, {-50, 100});
  EXPECT_EQ(well->ImageX(), 0);
  const QImage image = Render(well, 1);
  EXPECT_EQ(image.pixelColor(50, 100), QColor(200, 30, 30));
  EXPECT_EQ(image.pixelColor(150, 100), QColor(0, 0, 0)) << "where the picture was before";
}

// ---- Keys -----------------------------------------------------------------------

TEST_F(ImageWellTest, ArrowsMoveThePictureAndAreNeverConsumed) {
  well->Image(Solid(100, 50));
  EXPECT_FALSE(testinput::Key(well, Qt::Key_Left));
  EXPECT_EQ(well->ImageX(), 100) << "keyboard movement is off";
  well->EnableKeyboardMovement(true);
  well->SmallKeyboardMovement(3);
  EXPECT_FALSE(testinput::Key(well, Qt::Key_Left));
  EXPECT_FALSE(testinput::Key(well, Qt::Key_Down));
  EXPECT_FALSE(testinput::Key(well, Qt::Key_Down));
  EXPECT_FALSE(testinput::Key(well, Qt::Key_Right));
  EXPECT_FALSE(testinput::Key(well, Qt::Key_Up));
  EXPECT_EQ(well->ImageX(), 100);
  EXPECT_EQ(well->ImageY(), 78);
}

// ---- Caption slide ------------------------------------------------------------------

class Slide : public ImageWellTest, public ::testing::WithParamInterface<double> {};

TEST_P(Slide, TheStripSlidesAPixelATickToItsEnd) {
  const double s = GetParam();
  kestova::test::ScaleScope at(s);
  well->ShowCaption(true);
  well->ShowCaptionOnHover(true);
  EXPECT_EQ(well->CaptionPosition(), 0);
  testinput::Enter(well);
  EXPECT_EQ(well->CaptionPosition(), 1) << "the first step at once";
  Advance(50);
  EXPECT_GE(well->CaptionPosition(), 4);
  EXPECT_LT(well->CaptionPosition(), int(20 * s));
  Advance(20 * s * 10 + 50);
  EXPECT_EQ(well->CaptionPosition(), int(20 * s));
  const int shown = well->CaptionPosition();
  Advance(200);
  EXPECT_EQ(well->CaptionPosition(), shown) << "stopped at the end";
  testinput::Leave(well);
  Advance(50);
  testinput::Enter(well);  // turns back from where it stopped
  const int turned = well->CaptionPosition();
  EXPECT_GT(turned, 0);
  Advance(500);
  EXPECT_EQ(well->CaptionPosition(), int(20 * s));
  testinput::Leave(well);
  Advance(20 * s * 10 + 50);
  EXPECT_EQ(well->CaptionPosition(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, Slide, ::testing::Values(1.0, 2.0));

// ---- Layers at scale factors 1 and 2 ------------------------------------------------

class Layers : public ImageWellTest, public ::testing::WithParamInterface<double> {
 protected:
  static int Grey(const QImage& image, int x, int y) { return image.pixelColor(x, y).red(); }
};

// Grid lines, white over black at 50% (grey 127: alpha 128), every
// GridSize points from the left and top edges, one pixel wide.
TEST_P(Layers, GridLinesEveryGridSize) {
  const double s = GetParam();
  well->GridColor(Color::RGB(255, 255, 255));
  well->GridOpacity(50);
  well->GridSize(10);
  const QImage image = Render(well, s);
  ASSERT_EQ(image.size(), QSize(int(300 * s), int(200 * s)));
  for (int k : {0, 1, 7, 29}) {
    const int x = int(k * 10 * s);
    EXPECT_NEAR(Grey(image, x, 5), 128, 1) << "line at " << x;
    EXPECT_EQ(Grey(image, x + 1, 5), 0) << "one pixel wide";
  }
  for (int k : {0, 1, 7, 19}) {
    const int y = int(k * 10 * s);
    EXPECT_NEAR(Grey(image, 5, y), 128, 1) << "row " << y;
    EXPECT_EQ(Grey(image, 5, y + 1), 0);
  }
  EXPECT_NEAR(Grey(image, int(10 * s), int(10 * s)), 128, 1) << "a crossing is no darker";
  well->GridOpacity(100);
  EXPECT_EQ(Grey(Render(well, s), 0, 5), 255);
  well->GridOpacity(0);
  EXPECT_EQ(Grey(Render(well, s), 0, 5), 0);
}

// The strip: 20 points high at the bottom, the text hanging a pixel below
// its top, icons 12 points square at (6, 3), (W - 39, 3) and (W - 22, 3)
// from its top-left; the ring of a zoom icon touches its square's edges.
TEST_P(Layers, TheStripAndItsIcons) {
  const double s = GetParam();
  kestova::test::ScaleScope at(s);  // the strip's height is set in pixels
  well->ShowGrid(false);
  well->BGColor(Color::RGB(0, 0, 255));
  well->CaptionBGColor(Color::RGB(0, 0, 0));
  well->CaptionForeColor(Color::RGB(255, 255, 255));
  well->CaptionOpacity(100);
  well->ShowCaption(true);
  well->ShowZoomInCaption(true);
  well->ShowOpenInCaption(true);
  const QImage image = Render(well, s);
  const int top = int(200 * s) - int(20 * s);
  const QColor black(0, 0, 0), white(255, 255, 255), blue(0, 0, 255);
  EXPECT_EQ(image.pixelColor(int(150 * s), top - 1), blue) << "above the strip";
  EXPECT_EQ(image.pixelColor(int(150 * s), top), black) << "the strip's top row";
  // Icon edges are smoothed when the 32-unit icon is scaled to 12 points.
  const auto P = [&](double x, double y) {
    const int v = image.pixelColor(int(x * s), top + int(y * s)).red();
    return v > 200 ? white : v < 60 ? black : QColor(v, v, v);
  };
  // The zoom-in ring: top and left of its square are ink, just outside not.
  for (double left : {300 - 39.0, 300 - 22.0}) {
    EXPECT_EQ(P(left + 6, 3), white) << "ring top at " << left;
    EXPECT_EQ(P(left + 6, 2.5), black);
    EXPECT_EQ(P(left + 0.1, 9), white) << "ring left";
    EXPECT_EQ(P(left - 0.6, 9), black);
    EXPECT_EQ(P(left + 11.9, 9), white) << "ring right";
    EXPECT_EQ(P(left + 12.6, 9), black);
    EXPECT_EQ(P(left + 3, 9), white) << "the bar";
  }
  EXPECT_EQ(P(300 - 39 + 6, 7), white) << "the plus's upright";
  EXPECT_EQ(P(300 - 22 + 6, 7), black) << "a minus has none";
  EXPECT_EQ(P(6.1, 9), white) << "the page's left edge";
  EXPECT_EQ(P(5.4, 9), black);
  EXPECT_EQ(P(6.1, 3.1), white) << "the page's top";
  EXPECT_EQ(P(150, 10), black) << "no text yet";

  // The text, centred, hangs from just below the strip's top edge.
  well->Caption("HHHH");
  const QImage text = Render(well, s);
  int first = -1, left = text.width(), right = -1;
  for (int y = top; y < text.height(); ++y)
    for (int x = 0; x < text.width(); ++x)
      if (x > int(24 * s) && x < text.width() - int(45 * s) && text.pixelColor(x, y).red() > 200) {
        if (first < 0) first = y;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GT(first, top) << "ink below the top row";
  EXPECT_LT(first, top + int(8 * s));
  EXPECT_NEAR((left + right + 1) / 2.0, text.width() / 2.0, 2 * s) << "centred across the strip";
}

TEST_P(Layers, StripOpacity) {
  const double s = GetParam();
  kestova::test::ScaleScope at(s);
  well->ShowGrid(false);
  well->CaptionBGColor(Color::RGB(255, 255, 255));
  well->CaptionOpacity(50);
  well->ShowCaption(true);
  const QImage image = Render(well, s);
  EXPECT_NEAR(Grey(image, int(100 * s), int(195 * s)), 128, 1);
  well->CaptionOpacity(0);
  EXPECT_EQ(Grey(Render(well, s), int(100 * s), int(195 * s)), 0) << "invisible";
}

// The border in whole pixels at every scale: a full frame; inside along
// the top and left 1 pixel at grey 175 then 2 at grey 200; 1 pixel at grey
// 150 inside the right edge; nothing more along the bottom.
TEST_P(Layers, BorderMaskGreys) {
  const double s = GetParam();
  well->ShowGrid(false);
  well->BorderColor(Color::RGB(255, 255, 255));
  well->Border(true);
  const QImage image = Render(well, s);
  const int W = image.width(), H = image.height(), mx = W / 2, my = H / 2;
  const std::vector<int> top{255, 80, 55, 55, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(Grey(image, mx, i), top[i], 1) << "row " << i;
    EXPECT_NEAR(Grey(image, i, my), top[i], 1) << "column " << i;
  }
  EXPECT_EQ(Grey(image, W - 1, my), 255);
  EXPECT_NEAR(Grey(image, W - 2, my), 105, 1);
  EXPECT_EQ(Grey(image, W - 3, my), 0);
  EXPECT_EQ(Grey(image, mx, H - 1), 255);
  EXPECT_EQ(Grey(image, mx, H - 2), 0);
  well->Border(false);
  EXPECT_EQ(Grey(Render(well, s), 0, my), 0) << "no frame at all";
}

TEST_P(Layers, DisabledVeilCoversEverything) {
  const double s = GetParam();
  well->ShowGrid(false);
  well->Enabled(false);
  const QImage image = Render(well, s);
  EXPECT_NEAR(Grey(image, int(150 * s), int(100 * s)), 105, 1) << "white at 41.2% over black";
}

// A picture zoomed far past the buffer draws only what shows: no picture
// beyond the buffer is made, whatever its zoomed size.
TEST_P(Layers, AHugeZoomDrawsWhatShows) {
  const double s = GetParam();
  well->ShowGrid(false);
  auto picture = Solid(5000, 100, Color::RGB(0, 200, 0));
  picture->Graphics().DrawingColor(Color::RGB(200, 0, 0));
  picture->Graphics().FillRectangle(0, 0, 50, 100);  // the left 1%
  well->Image(picture);
  well->ZoomLevel(4);  // 20000 points wide: past the picture size limit at scale 2
  well->ImageX(-100);
  well->ImageY(0);
  const QImage image = Render(well, s);
  EXPECT_EQ(image.pixelColor(int(50 * s), int(100 * s)), QColor(200, 0, 0)) << "the red strip, 200 points wide";
  EXPECT_EQ(image.pixelColor(int(150 * s), int(100 * s)), QColor(0, 200, 0));
}

INSTANTIATE_TEST_SUITE_P(Scales, Layers, ::testing::Values(1.0, 2.0));

}  // namespace
