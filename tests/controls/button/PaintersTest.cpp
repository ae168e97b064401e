// Every style painter at sizes down to one pixel, with opaque and with
// translucent colours: none raises, so a small button never ends its
// paints in an exception.

#include "PaintSupport.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace buttontest;
using fw::Color;

namespace {

struct Size {
  int w, h;
};

class EveryPainter : public ::testing::TestWithParam<std::tuple<Size, bool>> {};

TEST_P(EveryPainter, DrawsWithoutRaising) {
  const auto [size, translucent] = GetParam();
  const int alpha = translucent ? 128 : 0;
  const Color face = Color::RGB(90, 140, 230, alpha), light = Color::RGB(250, 250, 250, alpha),
              dark = Color::RGB(10, 20, 30, alpha);
  ButtonProbe b;
  for (const Painter& painter : AllPainters()) {
    SCOPED_TRACE(painter.name);
    auto p = WhitePicture(size.w, size.h);
    EXPECT_NO_THROW(painter.paint(b, p->Graphics(), face, light, dark));
    // A working picture too small to exist takes only its own layers out:
    // the rest still draw (at 10 x 8 several are missing; below that some
    // looks are rightly all white or all outside).
    if (!translucent && size.w >= 10) {
      bool drawn = false;
      for (int y = 0; y < size.h && !drawn; ++y)
        for (int x = 0; x < size.w && !drawn; ++x) drawn = At(p, x, y) != Grey(255);
      EXPECT_TRUE(drawn);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryPainter,
                         ::testing::Combine(::testing::Values(Size{1, 1}, Size{2, 2}, Size{10, 8}, Size{200, 40}),
                                            ::testing::Bool()));

}  // namespace
