// The shared picture operations: the blur's paths and recursion, and the
// scaler's sizes, its identities and its failure.

#include "foundation/base/KestovaPictureOps.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using KestovaPictureOps::Blur;
using KestovaPictureOps::BlurStep;
using KestovaPictureOps::Resize;

namespace {

// A picture with a distinct colour in each row and column.
fw::Ref<fw::Picture> Pattern(int w, int h) {
  auto p = fw::New<fw::Picture>(w, h, 32);
  auto s = p->RGBSurface();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s->Pixel(x, y, fw::Color::RGB(x % 256, y % 256, (x * 7 + y) % 256));
  return p;
}

}  // namespace

TEST(PictureBlur, IdentitiesAndTheInputUnchanged) {
  auto p = Pattern(20, 20);
  const QImage before = p->ToQImage();
  EXPECT_EQ(Blur(p, 0, 0, 0, false), p);
  EXPECT_EQ(Blur(nullptr, 3, 0, 0, false), nullptr);
  auto blurred = Blur(p, 3, 0, 0, true);
  ASSERT_TRUE(blurred);
  EXPECT_NE(blurred, p);
  EXPECT_EQ(blurred->Width(), 20);
  EXPECT_EQ(blurred->Height(), 20);
  EXPECT_NE(blurred->ToQImage(), before);
  EXPECT_EQ(p->ToQImage(), before);
  // A negative radius acts as its magnitude.
  EXPECT_EQ(Blur(p, -3, 0, 0, false)->ToQImage(), Blur(p, 3, 0, 0, false)->ToQImage());
}

struct RecursionCase {
  int64_t radius, mode;
  std::vector<BlurStep> steps;
};

class PictureBlurRecursion : public ::testing::TestWithParam<RecursionCase> {};

TEST_P(PictureBlurRecursion, SizesAndRadii) {
  const RecursionCase& c = GetParam();
  auto p = Pattern(100, 100);
  std::vector<BlurStep> trace;
  auto out = Blur(p, c.radius, c.mode, 1, false, 32, &trace);
  EXPECT_EQ(trace, c.steps);
  EXPECT_EQ(out->Width(), 100);
  EXPECT_EQ(out->Height(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureBlurRecursion,
    ::testing::Values(
        // q = 4, k = 6: the quarter-size copy with radius 3, the half-size one with 4.
        RecursionCase{10, 2, {{100, 100, 10, 2}, {25, 25, 3, 0}, {50, 50, 4, 0}}},
        // q = 1.6, r = 2, k = 2: the half-size copy with 2, then radius 1 at full size.
        RecursionCase{4, 1, {{100, 100, 4, 1}, {50, 50, 2, 0}, {100, 100, 1, 0}}},
        // Radius not above 5: the half-size branch, no extra pass.
        RecursionCase{5, 2, {{100, 100, 5, 2}, {50, 50, 3, 0}}},
        // Radius 1 with a mode takes the direct path.
        RecursionCase{1, 1, {{100, 100, 1, 1}}}));

TEST(PictureResize, ByAPercentage) {
  auto p = Pattern(101, 51);
  EXPECT_EQ(Resize(p, 100), p);
  EXPECT_EQ(Resize(p, 100, 1), p);
  EXPECT_EQ(Resize(p, 0), p);
  EXPECT_EQ(Resize(nullptr, 50), nullptr);
  for (int64_t quality : {0, 1, 2, 3}) {
    auto half = Resize(p, 50, quality);
    EXPECT_EQ(half->Width(), 50) << quality;
    EXPECT_EQ(half->Height(), 25) << quality;
  }
  auto twice = Resize(p, 200, 2);
  EXPECT_EQ(twice->Width(), 202);
}

// Strips and pixels take every second row and column at 50 %; the strips
// work on a picture of their own, so the caller's stays as it was.
TEST(PictureResize, NearestNeighbourLeavesTheSourceAlone) {
  auto p = Pattern(100, 100);
  const QImage before = p->ToQImage();
  for (int64_t quality : {1, 3}) {
    auto half = Resize(p, 50, quality);
    auto s = half->RGBSurface();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{7, 3}, std::pair{49, 49}})
      EXPECT_EQ(s->Pixel(x, y), p->RGBSurface()->Pixel(2 * x, 2 * y)) << quality << ": " << x << "," << y;
  }
  EXPECT_EQ(p->ToQImage(), before);
}

TEST(PictureResize, ToASize) {
  auto p = Pattern(400, 100);
  EXPECT_EQ(Resize(nullptr, 10, 10, 0), nullptr);
  EXPECT_EQ(Resize(p, 0, 0, 0), p);
  auto exact = Resize(p, 30, 40, 0);
  EXPECT_EQ(exact->Width(), 30);
  EXPECT_EQ(exact->Height(), 40);
  auto percents = Resize(p, 50, 10, 1);
  EXPECT_EQ(percents->Width(), 200);
  EXPECT_EQ(percents->Height(), 10);
  auto fitted = Resize(p, 200, 200, 2);
  EXPECT_EQ(fitted->Width(), 200);
  EXPECT_EQ(fitted->Height(), 50);
  auto tall = Resize(Pattern(100, 400), 200, 200, 2);
  EXPECT_EQ(tall->Width(), 50);
  EXPECT_EQ(tall->Height(), 200);
  auto small = Pattern(100, 50);
  auto copy = Resize(small, 200, 200, 2);
  EXPECT_NE(copy, small);
  EXPECT_EQ(copy->Width(), 100);
  EXPECT_EQ(copy->Height(), 50);
  EXPECT_EQ(Resize(p, 10, 10, 3), p);
  EXPECT_EQ(Resize(p, 10, 10, 4), nullptr);
  // A box with a side of 0 ends the fitting instead of dividing by it.
  auto square = Pattern(100, 100);
  EXPECT_EQ(Resize(square, 0, -5, 2), square);  // shrinks to 0 x 0: the picture itself
}

TEST(PictureResize, SizesOutOfRangeRaiseThePictureConstructorsFailure) {
  auto expectRange = [](const std::function<void()>& f) {
    try {
      f();
      ADD_FAILURE() << "no exception";
    } catch (const fw::OutOfBoundsException& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Width/Height needs to be in the range 1-32767"));
    }
  };
  expectRange([] { Resize(Pattern(50, 50), 1); });               // 0.5 pixels
  expectRange([] { Resize(Pattern(1000, 1), 10, 10, 2); });      // fits as 10 x 0
  expectRange([] { Resize(Pattern(10, 10), 40000, 10, 0); });
}

// Passes stop at the picture's larger side, where a shift covers nothing:
// a radius past it, the most negative one included, blurs as that side does
// (and returns, instead of running for ever or overflowing).
TEST(PictureBlur, RadiusBoundedByTheLargerSide) {
  auto p = Pattern(12, 5);
  const QImage bySide = Blur(p, 12, 0, 1, false)->ToQImage();
  for (int64_t radius : {int64_t{13}, int64_t{-12}, int64_t{1} << 40, INT64_MAX, INT64_MIN})
    EXPECT_EQ(Blur(p, radius, 0, 1, false)->ToQImage(), bySide) << radius;
}

// Too small for the half (or quarter) copy: blurred at full size, not failed.
TEST(PictureBlur, TinyPicturesTakeTheDirectPath) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 5}, std::pair{7, 7}}) {
    auto p = Pattern(w, h);
    std::vector<BlurStep> trace;
    auto b = Blur(p, 10, 2, 1, true, 32, &trace);
    EXPECT_EQ(b->Width(), w);
    EXPECT_EQ(b->Height(), h);
    EXPECT_EQ(trace.size(), 1u) << w << " x " << h;
  }
}

// The tint: the colour wherever the icon is dark over white, clear where it
// is white or clear; drawn whole, or at its own size in points.
TEST(PictureTint, OpaqueWhereTheIconIsDark) {
  auto icon = fw::New<fw::Picture>(4, 2);  // clear, with a black left half
  icon->Graphics().DrawingColor(fw::Color::RGB(0, 0, 0));
  icon->Graphics().FillRectangle(0, 0, 2, 2);
  const fw::Color red = fw::Color::RGB(200, 0, 0);
  auto whole = KestovaPictureOps::Tint(icon, red);
  ASSERT_EQ(whole->Width(), 4);
  EXPECT_EQ(whole->RGBSurface()->Pixel(1, 1), red);
  EXPECT_EQ(whole->RGBSurface()->Pixel(3, 1).Alpha(), 255);
  // At 144 dots per inch the icon's own size is half its pixels: only its
  // first column reaches the mask.
  icon->HorizontalResolution(144);
  icon->VerticalResolution(144);
  auto own = KestovaPictureOps::Tint(icon, red, KestovaPictureOps::TintDraw::OwnSize);
  EXPECT_EQ(own->RGBSurface()->Pixel(0, 0), red);
  EXPECT_EQ(own->RGBSurface()->Pixel(1, 0).Alpha(), 255);
  EXPECT_EQ(KestovaPictureOps::Tint(icon, red)->ToQImage(), whole->ToQImage());
}

// The other forms: the icon's own mask (its colours unread), and a tint
// stretched to a size of its own.
TEST(PictureTint, OwnMaskAndASizeOfItsOwn) {
  auto icon = fw::New<fw::Picture>(4, 2);  // clear, with an opaque white left half
  icon->Graphics().DrawingColor(fw::Color::RGB(255, 255, 255));
  icon->Graphics().FillRectangle(0, 0, 2, 2);
  const fw::Color red = fw::Color::RGB(200, 0, 0);
  auto masked = KestovaPictureOps::Tint(icon, red, KestovaPictureOps::TintDraw::OwnMask);
  EXPECT_EQ(masked->RGBSurface()->Pixel(1, 1), red) << "white, yet opaque in the icon";
  EXPECT_EQ(masked->RGBSurface()->Pixel(3, 1).Alpha(), 255);
  EXPECT_EQ(KestovaPictureOps::Tint(icon, red)->RGBSurface()->Pixel(1, 1).Alpha(), 255) << "white over white is clear";

  auto black = fw::New<fw::Picture>(4, 2);
  black->Graphics().DrawingColor(fw::Color::RGB(0, 0, 0));
  black->Graphics().FillRectangle(0, 0, 2, 2);
  auto sized = KestovaPictureOps::Tint(black, red, 8, 6);
  ASSERT_EQ(sized->Width(), 8);
  ASSERT_EQ(sized->Height(), 6);
  // Drawn over white: red where the stretched left half lies, white beyond.
  auto ground = fw::New<fw::Picture>(8, 6);
  ground->Graphics().DrawingColor(fw::Color::RGB(255, 255, 255));
  ground->Graphics().FillRectangle(0, 0, 8, 6);
  ground->Graphics().DrawPicture(sized, 0, 0);
  EXPECT_EQ(ground->RGBSurface()->Pixel(1, 3), red);
  EXPECT_EQ(ground->RGBSurface()->Pixel(6, 3), fw::Color::RGB(255, 255, 255));
}
