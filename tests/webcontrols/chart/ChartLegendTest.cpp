// The chart legend rendered offscreen at scale factors 1 and 2: colours,
// the title line, the rows' geometry and order.

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "webcontrols/chart/KestovaChart.h"
#include "webcontrols/chart/KestovaChartLegend.h"

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Draws a legend into an offscreen image at scale s and compares single pixels and bands of pixels
// with the colours it was given. The fixture pairs the legend with a chart that is never shown and
// only lends its tooltip colours and its datasets, which each test adds before rendering. Expected
// places are worked out in points from measures() and rowTop(), then multiplied by s to reach
// pixels. Exact checks go through same(), while near() serves text and edges that may be blended.
fw::Color rgb(int r, int g, int b) { return fw::Color::RGB(r, g, b); }

// Coordinates are cut, not rounded: 12.9 reads pixel 12. Checks just beside an edge therefore step
// a whole pixel away.
QColor pixel(const QImage& image, double x, double y) { return image.pixelColor(int(x), int(y)); }
bool same(const QColor& c, fw::Color f) { return c.red() == f.Red() && c.green() == f.Green() && c.blue() == f.Blue(); }
// Mostly that colour: edges and text at fractional places are blended.
bool near(const QColor& c, fw::Color f) {
  // The tolerance of 60 holds for each channel on its own, so test colours must differ by more
  // than that in at least one channel to be told apart.
  return std::abs(c.red() - f.Red()) <= 60 && std::abs(c.green() - f.Green()) <= 60 &&
         std::abs(c.blue() - f.Blue()) <= 60;
}

// Text measures of the canvas's default font.
struct Measures {
  double ascent, height, boldAscent, boldHeight;
};
Measures measures() {
  auto picture = fw::New<fw::Picture>(10, 10);
  fw::Graphics& g = picture->Graphics();
  // The regular measures are read before Bold(true), which changes the font of the same canvas;
  // the two zeros are filled in afterwards.
  Measures m{g.FontAscent(), g.TextHeight(), 0, 0};
  g.Bold(true);
  m.boldAscent = g.FontAscent();
  m.boldHeight = g.TextHeight();
  return m;
}

class ChartLegend : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    chart = std::make_unique<KestovaChart>();
    chart->TooltipFillColor(fillColour);
    chart->TooltipTitleFontColor(titleColour);
    chart->TooltipFontColor(labelColour);
    legend = Add<KestovaChartLegend>(10, 10, 200, 240);
    legend->ChartParent = chart.get();
    legend->Title(QStringLiteral("Sales"));
    Open();
  }
  void TearDown() override {
    // The chart goes after the base's teardown, so the plain pointer given to ChartParent still
    // names a live chart while that runs.
    ControlTest::TearDown();
    chart.reset();
  }
  // Top of row i, in points.
  double rowTop(int i) const {
    // The title takes a bold ascent, a gap and a bold line; each row takes a line and a gap. The
    // gap is 4 * s points and is scaled again on the way to pixels: 4 pixels at scale 1, 16 at
    // scale 2.
    const double s = GetParam();
    const Measures m = measures();
    return m.boldAscent + 4 * s + m.boldHeight + i * (m.height + 4 * s);
  }
  // Whether a pixel of colour c lies in the band of rows [y0, y1) and
  // columns [x0, x1), in points.
  static bool anyIn(const QImage& image, double x0, double x1, double y0, double y1, fw::Color c, double s) {
    // Only columns are clipped to the image. Rows are not, so a caller keeps y0 and y1 within the
    // legend's 240 points.
    for (int y = int(y0 * s); y < int(y1 * s); ++y)
      for (int x = std::max(0, int(x0 * s)); x < int(x1 * s) && x < image.width(); ++x)
        if (near(image.pixelColor(x, y), c)) return true;
    return false;
  }

  // These three stay apart under near(): fill and title differ by 240 in red, title and label by
  // 250 in red, fill and label by 230 in green.
  const fw::Color fillColour = rgb(10, 20, 30);
  const fw::Color titleColour = rgb(250, 250, 0);
  const fw::Color labelColour = rgb(0, 250, 0);
  std::unique_ptr<KestovaChart> chart;
  KestovaChartLegend* legend = nullptr;
};

TEST_P(ChartLegend, NoChartDrawsNothing) {
  legend->ChartParent = nullptr;
  const QImage image = Render(legend, GetParam());
  // The corner pixel holds the fill colour whenever a chart is set, so its absence shows that not
  // even the background was drawn.
  EXPECT_FALSE(same(pixel(image, 2, 2), fillColour));
}

TEST_P(ChartLegend, ChartColoursOrItsOwn) {
  const double s = GetParam();
  chart->Datasets.push_back(
      fw::New<KestovaChartDataset>(QStringLiteral("Wide label"), 1, rgb(200, 0, 0), rgb(0, 0, 0)));
  const Measures m = measures();
  QImage image = Render(legend, s);
  EXPECT_TRUE(same(pixel(image, 1, 1), fillColour));
  EXPECT_TRUE(anyIn(image, 0, 200, 0, rowTop(0), titleColour, s));
  EXPECT_TRUE(anyIn(image, 0, 200, rowTop(0), rowTop(1), labelColour, s));

  legend->ChartColors(false);
  legend->BackgroundColor(rgb(200, 100, 50));
  legend->TextColor(rgb(0, 0, 250));
  image = Render(legend, s);
  EXPECT_TRUE(same(pixel(image, 1, 1), rgb(200, 100, 50)));
  EXPECT_TRUE(anyIn(image, 0, 200, 0, rowTop(0), rgb(0, 0, 250), s));
  // The new background (200, 100, 50) cannot pass for the old title colour (250, 250, 0), since
  // green differs by 150; a hit here would be leftover title text.
  EXPECT_FALSE(anyIn(image, 0, 200, 0, rowTop(0), titleColour, s));
  // Labels keep the chart's tooltip font colour.
  EXPECT_TRUE(anyIn(image, 0, 200, rowTop(0), rowTop(0) + m.height, labelColour, s));
  // The title is centred.
  int left = image.width(), right = -1;
  for (int y = 0; y < int(rowTop(0) * s); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (same(image.pixelColor(x, y), rgb(0, 0, 250))) left = std::min(left, x), right = std::max(right, x);
  EXPECT_NEAR((left + right) / 2.0, 100 * s, 3 * s);
}

TEST_P(ChartLegend, RowGeometry) {
  const double s = GetParam();
  const Measures m = measures();
  const double h = m.height;
  // The frame's green of 120 is 130 away from the label's 250, so a swatch edge is never counted
  // as label text in the bands searched below.
  const fw::Color a = rgb(200, 0, 0), b = rgb(0, 0, 200), frame = rgb(0, 120, 0);
  chart->Datasets.push_back(
      fw::New<KestovaChartDataset>(QStringLiteral("First"), a, frame, a, a, a, a, a, a, std::vector<double>{1}));
  chart->Datasets.push_back(
      fw::New<KestovaChartDataset>(QStringLiteral("Second"), b, frame, b, b, b, b, b, b, std::vector<double>{2}));
  const QImage image = Render(legend, s);
  for (int i = 0; i < 2; ++i) {
    const double top = rowTop(i);
    const fw::Color fill = i == 0 ? a : b;
    EXPECT_TRUE(same(pixel(image, (6 + h / 2) * s, (top + h / 2) * s), fill)) << "row " << i;
    // The swatch is h tall and h wide from x 6, framed by a pen of s points.
    EXPECT_TRUE(same(pixel(image, 6 * s, (top + h / 2) * s), frame)) << "row " << i;
    // The pen is s points wide, which is s * s pixels. At scale 2 it covers pixels 12 to 15: 15
    // must be frame and 17 must not. At scale 1 it covers pixel 6 alone.
    EXPECT_TRUE(same(pixel(image, (6 + s) * s - 1, (top + h / 2) * s), frame)) << "row " << i;
    EXPECT_FALSE(same(pixel(image, (6 + s) * s + 1, (top + h / 2) * s), frame)) << "row " << i;
    EXPECT_TRUE(near(pixel(image, (6 + h / 2) * s, top * s), frame)) << "row " << i;
    // One pixel above the row's top must be free of the frame, which pins the swatch's upper edge
    // from both sides.
    EXPECT_FALSE(near(pixel(image, (6 + h / 2) * s, top * s - 1), frame)) << "row " << i;
    EXPECT_FALSE(same(pixel(image, (6 + h) * s + 1, (top + h / 2) * s), frame)) << "row " << i;
    // The label starts at h + 4 s.
    EXPECT_FALSE(anyIn(image, 0, h + 4 * s, top, top + h, labelColour, s)) << "row " << i;
    EXPECT_TRUE(anyIn(image, h + 4 * s, h + 4 * s + 4, top, top + h, labelColour, s)) << "row " << i;
  }
}

TEST_P(ChartLegend, SingleValueSwatchesAreFramedInBlackAndFollowTheDatasetOrder) {
  const double s = GetParam();
  const double h = measures().height;
  // Red runs 20, 60, 100, 140, 180, so an exact match per row fails if two rows are swapped.
  for (int i = 0; i < 5; ++i)
    chart->Datasets.push_back(
        fw::New<KestovaChartDataset>(QStringLiteral("Slice %1").arg(i), i, rgb(40 * i + 20, 100, 200), rgb(0, 0, 0)));
  const QImage image = Render(legend, s);
  for (int i = 0; i < 5; ++i) {
    const double top = rowTop(i);
    EXPECT_TRUE(same(pixel(image, (6 + h / 2) * s, (top + h / 2) * s), rgb(40 * i + 20, 100, 200))) << "row " << i;
    EXPECT_TRUE(same(pixel(image, 6 * s, (top + h / 2) * s), rgb(0, 0, 0))) << "row " << i;
  }
  // From the place of a sixth row down to the legend's bottom no label colour may appear.
  EXPECT_FALSE(anyIn(image, 0, 200, rowTop(5), 240, labelColour, s));
}

TEST_P(ChartLegend, TranslucentFillsShowOnWhite) {
  const double s = GetParam();
  const double h = measures().height;
  chart->Datasets.push_back(
      fw::New<KestovaChartDataset>(QStringLiteral("Glass"), 1, fw::Color::RGB(0, 0, 255, 128), rgb(0, 0, 0)));
  const QImage image = Render(legend, s);
  const QColor c = pixel(image, (6 + h / 2) * s, (rowTop(0) + h / 2) * s);
  // Alpha 128 of 255 lets 127/255 of the ground through: white gives red 127, while the legend's
  // own fill, with red 10, would give about 5.
  EXPECT_NEAR(c.red(), 127, 2);
  EXPECT_NEAR(c.green(), 127, 2);
  EXPECT_EQ(c.blue(), 255);
}

// At 1 a length multiplied by s once or twice looks the same; only 2 tells them apart.
INSTANTIATE_TEST_SUITE_P(Scales, ChartLegend, ::testing::Values(1.0, 2.0));

}  // namespace
