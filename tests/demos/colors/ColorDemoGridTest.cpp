// The checkerboard behind the colour demonstrations' swatches: squares of
// 5 x the scale factor pixels starting at whole pixels, the first grey,
// from the given left edge on.

#include "demos/colors/ColorDemoGrid.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <gtest/gtest.h>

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
        GridCase{"Scale2SquaresOfTenPixels", 20, 10, 2, 0,
                 {{5, 5, Shade::Grey}, {9, 9, Shade::Grey}, {10, 5, Shade::White}, {5, 15, Shade::White},
                  {15, 15, Shade::Grey}, {25, 5, Shade::Grey}}},
        // Squares 7.5 pixels wide starting at 0, 7, 14, 21, 28: the fifth
        // column starts at 28, not 30.
        GridCase{"Scale1_5StartsAtWholePixels", 24, 8, 1.5, 0,
                 {{3, 3, Shade::Grey}, {10, 3, Shade::White}, {17, 3, Shade::Grey}, {24, 3, Shade::White},
                  {29, 3, Shade::Grey}, {3, 10, Shade::White}}},
        GridCase{"FromTheLeftEdge", 40, 10, 1, 10,
                 {{5, 5, Shade::Untouched}, {9, 2, Shade::Untouched}, {12, 2, Shade::Grey}, {17, 2, Shade::White},
                  {12, 7, Shade::White}}},
        GridCase{"FromTheLeftEdgeAtScale2", 40, 10, 2, 10,
                 {{19, 5, Shade::Untouched}, {22, 5, Shade::Grey}, {32, 5, Shade::White}, {22, 15, Shade::White}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
