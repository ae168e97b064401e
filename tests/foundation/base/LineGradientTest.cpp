// The shared line-per-pixel gradient: each weighing form where it rounds
// apart from the others (the controls' painters each keep their form, so
// their pixels stay as they were), the ends, the transparency, and the
// painted lines at scale factors 1 and 2.

#include "foundation/base/KestovaPictureOps.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <gtest/gtest.h>

namespace {

using KestovaPictureOps::DrawLineGradient;
using KestovaPictureOps::LineGradient;
using KestovaPictureOps::LineGradientColor;
using KestovaPictureOps::RampWeights;

fw::Color grey(int v) { return fw::Color::RGB(v, v, v); }

struct RampCase {
  RampWeights weights;
  int extent, first, second, line;
  int expected;  // each channel
};

// The two probes where the forms disagree in the last bit before
// truncation: 3 lines from 100 to 1 at line 1, 10 lines from 100 to 0 at 8.
constexpr RampCase kRamps[] = {
    {RampWeights::Divided, 3, 1, 100, 1, 67},    {RampWeights::Complement, 3, 1, 100, 1, 67},
    {RampWeights::Shares, 3, 1, 100, 1, 66},     {RampWeights::Divided, 10, 0, 100, 8, 20},
    {RampWeights::Complement, 10, 0, 100, 8, 19}, {RampWeights::Shares, 10, 0, 100, 8, 20},
    // The ends: the second colour exactly at 0 in every form.
    {RampWeights::Divided, 7, 200, 13, 0, 13},   {RampWeights::Complement, 7, 200, 13, 0, 13},
    {RampWeights::Shares, 7, 200, 13, 0, 13},
};

class LineRamp : public ::testing::TestWithParam<RampCase> {};

TEST_P(LineRamp, EachFormRoundsAsItsPainterDid) {
  const RampCase& c = GetParam();
  const LineGradient how{.weights = c.weights};
  EXPECT_EQ(LineGradientColor(grey(c.first), grey(c.second), c.line, c.extent, how), grey(c.expected));

  // Painted: across a picture c.extent points long, at 1 and 2 pixels a point.
  for (double scale : {1.0, 2.0}) {
    for (bool vertical : {false, true}) {
      auto p = fw::Picture::BitmapForCaching(vertical ? 2 : c.extent, vertical ? c.extent : 2, scale);
      DrawLineGradient(p->Graphics(), grey(c.first), grey(c.second), vertical, how);
      const int at = int(c.line * scale);
      const fw::Color got = vertical ? p->RGBSurface()->Pixel(1, at) : p->RGBSurface()->Pixel(at, 1);
      EXPECT_EQ(got, grey(c.expected)) << "scale " << scale << (vertical ? " vertical" : " across");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LineRamp, ::testing::ValuesIn(kRamps));

// Lines are opaque unless the transparency is asked to blend.
TEST(LineGradient, TransparencyBlendsOnlyWhenAsked) {
  const fw::Color first = fw::Color::RGB(0, 0, 0, 200), second = fw::Color::RGB(100, 100, 100, 0);
  EXPECT_EQ(LineGradientColor(first, second, 5, 10, {}), grey(50));
  EXPECT_EQ(LineGradientColor(first, second, 5, 10, {.blendAlpha = true}), fw::Color::RGB(50, 50, 50, 100));
}

}  // namespace
