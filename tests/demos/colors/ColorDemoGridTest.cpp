// The checkerboard behind the colour demonstrations' swatches: squares of
// 5 x the scale factor in the picture's units (points) starting at whole
// points, the first grey, from the given left edge on.

#include "demos/colors/ColorDemoGrid.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

enum class Shade { Grey, White, Untouched };

struct Probe {
  int x, y;  // pixels
  Shade shade;
};

struct GridCase {
  const char* name;
  double width, height, scale;  // the picture in points, at the scale factor
  double left;                  // points
  std::vector<Probe> probes;
};

class ColorDemoGridDraw : public ::testing::TestWithParam<GridCase> {};

TEST_P(ColorDemoGridDraw, SquaresAlternateFromTheLeftEdgeFirstGrey) {
  const GridCase& c = GetParam();
  const fw::Ref<fw::Picture> p = fw::Picture::BitmapForCaching(c.width, c.height, c.scale);
  ColorDemoGrid::Draw(p->Graphics(), c.left, c.scale);
  for (const Probe& probe : c.probes) {
    SCOPED_TRACE(std::to_string(probe.x) + "," + std::to_string(probe.y));
    const fw::Color pixel = p->RGBSurface()->Pixel(probe.x, probe.y);
    switch (probe.shade) {
      case Shade::Grey: EXPECT_EQ(pixel, fw::Color::RGB(127, 127, 127)); break;
      case Shade::White: EXPECT_EQ(pixel, fw::Color::RGB(255, 255, 255)); break;
      case Shade::Untouched: EXPECT_EQ(pixel.Alpha(), 255); break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColorDemoGridDraw,
    ::testing::Values(
        GridCase{"Scale1", 30, 12, 1, 0,
                 {{2, 2, Shade::Grey}, {7, 2, Shade::White}, {12, 2, Shade::Grey}, {2, 7, Shade::White},
                  {7, 7, Shade::Grey}, {29, 11, Shade::White}}},
        // Squares 10 points, 20 pixels, wide.
        GridCase{"Scale2SquaresOfTenPoints", 40, 20, 2, 0,
                 {{5, 5, Shade::Grey}, {10, 5, Shade::Grey}, {19, 19, Shade::Grey}, {20, 5, Shade::White},
                  {5, 20, Shade::White}, {25, 25, Shade::Grey}, {45, 5, Shade::Grey}}},
        // Squares 7.5 points (11.25 pixels) wide starting at 0, 7, 14, 21, 28
        // points (0, 10.5, 21, 31.5, 42 pixels): the fifth column starts at
        // 42 pixels, not 45.
        GridCase{"Scale1_5StartsAtWholePoints", 32, 12, 1.5, 0,
                 {{5, 5, Shade::Grey}, {10, 5, Shade::Grey}, {16, 5, Shade::White}, {26, 5, Shade::Grey},
                  {37, 5, Shade::White}, {43, 5, Shade::Grey}, {5, 15, Shade::White}}},
        GridCase{"FromTheLeftEdge", 40, 10, 1, 10,
                 {{5, 5, Shade::Untouched}, {9, 2, Shade::Untouched}, {12, 2, Shade::Grey}, {17, 2, Shade::White},
                  {12, 7, Shade::White}}},
        GridCase{"FromTheLeftEdgeAtScale2", 40, 20, 2, 10,
                 {{19, 5, Shade::Untouched}, {22, 5, Shade::Grey}, {39, 19, Shade::Grey}, {41, 5, Shade::White},
                  {22, 21, Shade::White}, {62, 5, Shade::Grey}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A scale factor that gives no square paints the white alone; one below
// 0.2 (squares under a point) still steps a whole point each time, so the
// walk ends.
TEST(ColorDemoGridGuards, NoSquareSizePaintsWhiteAndATinyOneStillEnds) {
  const auto white = fw::Color::RGB(255, 255, 255);
  for (const double scaleFactor : {0.0, -1.0, std::nan("")}) {
    const fw::Ref<fw::Picture> p = fw::Picture::BitmapForCaching(6, 6, 1);
    ColorDemoGrid::Draw(p->Graphics(), 0, scaleFactor);
    for (int x : {0, 3, 5}) EXPECT_EQ(p->RGBSurface()->Pixel(x, x), white) << scaleFactor;
  }
  const fw::Ref<fw::Picture> p = fw::Picture::BitmapForCaching(400, 3, 1);
  ColorDemoGrid::Draw(p->Graphics(), 0, 0.1);  // squares of half a point
  EXPECT_NE(p->RGBSurface()->Pixel(0, 0), white);
  EXPECT_EQ(p->RGBSurface()->Pixel(1, 0), white);
  EXPECT_NE(p->RGBSurface()->Pixel(398, 0), white) << "the walk reached the far edge";
}

}  // namespace
