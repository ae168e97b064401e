// The layout canvas: ratios by drawing mode, where the backdrop and the
// owner's output go, and its pixels at scale factors 1 and 2.

#include "controls/layout/KestovaLayoutCanvas.h"
#include "tests/support/ControlTest.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

using Modes = KestovaLayoutCanvas::DrawingModes;

namespace {

// A picture of w x h pixels: red on its left half, blue on its right.
fw::Ref<fw::Picture> Halves(int w, int h) {
  auto picture = fw::New<fw::Picture>(w, h);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(fw::Color::RGB(255, 0, 0));
  g.FillRectangle(0, 0, w / 2.0, h);
  g.DrawingColor(fw::Color::RGB(0, 0, 255));
  g.FillRectangle(w / 2.0, 0, w / 2.0, h);
  return picture;
}

QColor At(const QImage& image, double x, double y, double scale) {
  return image.pixelColor(int(x * scale), int(y * scale));
}

}  // namespace

class LayoutCanvasTest : public kestova::test::ControlTest {
 protected:
  // A canvas that opened at 200 x 100 and is now the size given.
  KestovaLayoutCanvas* Opened(int width, int height) {
    auto* canvas = Add<KestovaLayoutCanvas>(10, 10, 200, 100);
    Open();
    canvas->Width(width);
    canvas->Height(height);
    return canvas;
  }
};

struct RatioCase {
  Modes mode;
  double width, height;
};

class LayoutCanvasRatios : public LayoutCanvasTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(LayoutCanvasRatios, AtFourHundredByOneHundred) {
  auto* canvas = Opened(400, 100);
  canvas->DrawingMode(GetParam().mode);
  canvas->ScalePaintEvent(false);
  double wr = 0, hr = 0;
  fw::Size original;
  canvas->Paint = [&](fw::Graphics& g, const std::vector<fw::Rect>&, fw::Size o, double w, double h) {
    EXPECT_EQ(g.Width(), 400);  // the owner draws at full size
    original = o;
    wr = w;
    hr = h;
  };
  Render(canvas, 1);
  EXPECT_EQ(wr, GetParam().width);
  EXPECT_EQ(hr, GetParam().height);
  EXPECT_EQ(original, fw::Size(200, 100));
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutCanvasRatios,
                         ::testing::Values(RatioCase{Modes::Fit, 1, 1}, RatioCase{Modes::Fill, 2, 2},
                                           RatioCase{Modes::Stretch, 2, 1}, RatioCase{Modes::Tile, 1, 1},
                                           RatioCase{Modes::StretchBackdrop, 1, 1},
                                           RatioCase{Modes(7), 1, 1}));

TEST_F(LayoutCanvasTest, SizeReductionAndZeroSizes) {
  auto* canvas = Opened(100, 50);
  EXPECT_EQ(canvas->CurrentRatios().width, 0.5);
  canvas->AllowSizeReduction(false);
  EXPECT_EQ(canvas->CurrentRatios().width, 1.0);
  EXPECT_EQ(canvas->CurrentRatios().height, 1.0);
  canvas->AllowSizeReduction(true);
  canvas->DrawingMode(Modes::Stretch);
  canvas->Width(0);
  EXPECT_EQ(canvas->CurrentRatios().width, 1.0);
  EXPECT_EQ(canvas->CurrentRatios().height, 0.5);
}

TEST_F(LayoutCanvasTest, Placements) {
  // Centred, overflowing where the picture is larger.
  EXPECT_EQ(KestovaLayoutCanvas::Placements(Modes::Fit, 200, 100, 100, 50),
            std::vector<fw::Rect>{fw::Rect(-50, -25, 200, 100)});
  // A copy starting on the right edge is drawn too.
  std::vector<double> lefts;
  for (const fw::Rect& r : KestovaLayoutCanvas::Placements(Modes::Tile, 50, 50, 100, 40))
    if (r.Top == 0) lefts.push_back(r.Left);
  EXPECT_EQ(lefts, (std::vector<double>{0, 50, 100}));
  EXPECT_EQ(KestovaLayoutCanvas::Placements(Modes::Stretch, 5, 5, 100, 40),
            std::vector<fw::Rect>{fw::Rect(0, 0, 100, 40)});
  EXPECT_TRUE(KestovaLayoutCanvas::Placements(Modes(7), 50, 50, 100, 40).empty());
  // A copy with no extent would tile for ever.
  EXPECT_TRUE(KestovaLayoutCanvas::Placements(Modes::Tile, 0, 50, 100, 40).empty());
}

class LayoutCanvasScale : public LayoutCanvasTest, public ::testing::WithParamInterface<double> {};

// No reduction at 100 x 50: the 200 x 100 backdrop is drawn at ratio 1,
// centred at (-50, -25), so the canvas shows its middle: the red-blue seam
// falls on the canvas's own middle, x = 50.
TEST_P(LayoutCanvasScale, AnUnreducedBackdropIsCentredAndClipped) {
  const double s = GetParam();
  auto* canvas = Opened(100, 50);
  canvas->AllowSizeReduction(false);
  canvas->Backdrop(Halves(200, 100));
  const QImage image = Render(canvas, s);
  ASSERT_EQ(image.width(), int(100 * s));
  EXPECT_EQ(At(image, 48, 25, s), QColor(255, 0, 0));
  EXPECT_EQ(At(image, 52, 25, s), QColor(0, 0, 255));
  EXPECT_EQ(At(image, 0, 0, s), QColor(255, 0, 0));
  EXPECT_EQ(At(image, 99, 49, s), QColor(0, 0, 255));
}

// With reduction, the same backdrop scales by 0.5 and fills the canvas;
// the owner's drawing at the opening size scales the same way: a square
// drawn at (100, 0) of 100 x 100 lands on the right half.
TEST_P(LayoutCanvasScale, TheOwnersDrawingScalesWithTheCanvas) {
  const double s = GetParam();
  auto* canvas = Opened(100, 50);
  canvas->Paint = [](fw::Graphics& g, const std::vector<fw::Rect>&, fw::Size, double w, double h) {
    EXPECT_EQ(w, 1.0);
    EXPECT_EQ(h, 1.0);
    EXPECT_EQ(g.Width(), 200);
    g.DrawingColor(fw::Color::RGB(0, 160, 0));
    g.FillRectangle(100, 0, 100, 100);
  };
  const QImage image = Render(canvas, s);
  EXPECT_EQ(At(image, 75, 25, s), QColor(0, 160, 0));
  EXPECT_NE(At(image, 25, 25, s), QColor(0, 160, 0));
}

// Mode 7 draws neither the backdrop nor the scaled output.
TEST_P(LayoutCanvasScale, AnUnknownModeDrawsNothing) {
  const double s = GetParam();
  auto* canvas = Opened(200, 100);
  canvas->Backdrop(Halves(200, 100));
  canvas->DrawingMode(Modes(7));
  bool painted = false;
  canvas->Paint = [&](fw::Graphics& g, const std::vector<fw::Rect>&, fw::Size, double, double) {
    painted = true;
    g.DrawingColor(fw::Color::RGB(0, 160, 0));
    g.FillRectangle(0, 0, 200, 100);
  };
  const QImage image = Render(canvas, s);
  EXPECT_TRUE(painted);
  EXPECT_NE(At(image, 20, 20, s), QColor(255, 0, 0));
  EXPECT_NE(At(image, 20, 20, s), QColor(0, 160, 0));
}

INSTANTIATE_TEST_SUITE_P(Scales, LayoutCanvasScale, ::testing::Values(1.0, 2.0));

TEST_F(LayoutCanvasTest, OpeningRecordsTheSizeFirst) {
  auto* canvas = Add<KestovaLayoutCanvas>(0, 0, 120, 80);
  std::optional<fw::Size> seen;
  canvas->Opening = [&] { seen = canvas->OriginalSize(); };
  EXPECT_FALSE(canvas->OriginalSize());
  EXPECT_FALSE(canvas->IsEventImplemented("Paint"));
  Open();
  EXPECT_EQ(seen, fw::Size(120, 80));
  canvas->Paint = [](fw::Graphics&, const std::vector<fw::Rect>&, fw::Size, double, double) {};
  EXPECT_TRUE(canvas->IsEventImplemented("paint"));
}
