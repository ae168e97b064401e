// Picture resizing: the sizes each form gives, the cases that hand the
// picture itself back, and the sampling of the reducing qualities.

#include "controls/progress/KestovaProgress.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

fw::Ref<fw::Picture> Make(int w, int h) { return fw::New<fw::Picture>(w, h, 32); }

TEST(ProgressResize, ByPercent) {
  auto p = Make(101, 51);
  auto half = KestovaProgress::Resize(p, 50);
  EXPECT_EQ(half->Width(), 50);
  EXPECT_EQ(half->Height(), 25);
  EXPECT_EQ(KestovaProgress::Resize(p, 100).get(), p.get());
  EXPECT_EQ(KestovaProgress::Resize(p, 100, 3).get(), p.get());
  EXPECT_EQ(KestovaProgress::Resize(p, 0).get(), p.get());
  EXPECT_FALSE(KestovaProgress::Resize(fw::Ref<fw::Picture>(), 50));
  for (int q : {1, 3}) {
    auto big = KestovaProgress::Resize(p, 200, q);
    EXPECT_EQ(big->Width(), 202) << q;
  }
}

TEST(ProgressResize, ToASize) {
  auto wide = Make(400, 300);
  auto fit = KestovaProgress::Resize(wide, 100, 100, 2);
  EXPECT_EQ(fit->Width(), 100);
  EXPECT_EQ(fit->Height(), 75);
  auto tall = KestovaProgress::Resize(Make(300, 400), 100, 100, 2);
  EXPECT_EQ(tall->Width(), 75);
  EXPECT_EQ(tall->Height(), 100);
  auto small = KestovaProgress::Resize(Make(50, 50), 100, 100, 2);
  EXPECT_EQ(small->Width(), 50);
  auto pct = KestovaProgress::Resize(Make(100, 100), 50, 200, 1);
  EXPECT_EQ(pct->Width(), 50);
  EXPECT_EQ(pct->Height(), 200);
  EXPECT_EQ(KestovaProgress::Resize(wide, 0, 0, 0).get(), wide.get());
  EXPECT_EQ(KestovaProgress::Resize(wide, 10, 10, 3).get(), wide.get());
  EXPECT_FALSE(KestovaProgress::Resize(wide, 10, 10, 4));
  EXPECT_FALSE(KestovaProgress::Resize(fw::Ref<fw::Picture>(), 10, 10, 0));
}

// Every second row and column, whichever sampling quality.
TEST(ProgressResize, ReducingQualitiesSample) {
  for (int q : {1, 3}) {
    auto p = Make(4, 4);
    auto s = p->RGBSurface();
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) s->Pixel(x, y, fw::Color::RGB(x * 60, y * 60, 0));
    auto r = KestovaProgress::Resize(p, 50, q);
    ASSERT_EQ(r->Width(), 2);
    auto rs = r->RGBSurface();
    EXPECT_EQ(rs->Pixel(1, 1), fw::Color::RGB(120, 120, 0)) << q;
    EXPECT_EQ(rs->Pixel(1, 0), fw::Color::RGB(120, 0, 0)) << q;
  }
}

}  // namespace

namespace {

// A white picture with one black column at x 4.
fw::Ref<fw::Picture> Line() {
  auto p = fw::New<fw::Picture>(9, 9, 32);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, 9, 9);
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  g.FillRectangle(4, 0, 1, 9);
  return p;
}

TEST(ProgressBlur, RadiusZeroAndNil) {
  auto p = Line();
  EXPECT_EQ(KestovaProgress::Blur(p, 0, 0, 1, false).get(), p.get());
  EXPECT_FALSE(KestovaProgress::Blur(fw::Ref<fw::Picture>(), 2, 0, 1, false));
}

// One shift of a half-opacity copy mixes each pixel about half and half
// with its neighbour: the line spreads and no longer reaches black.
TEST(ProgressBlur, FullSizePassSpreadsTheLine) {
  auto p = Line();
  auto b = KestovaProgress::Blur(p, 1, 0, 1, false);
  ASSERT_EQ(b->Width(), 9);
  auto s = b->RGBSurface();
  const int line = s->Pixel(4, 4).Red(), beside = s->Pixel(3, 4).Red(), far = s->Pixel(0, 4).Red();
  EXPECT_GT(line, 40);
  EXPECT_LT(line, 200);
  EXPECT_LT(beside, 255);
  EXPECT_EQ(far, 255);
  EXPECT_EQ(p->RGBSurface()->Pixel(4, 4), fw::Color::RGB(0, 0, 0));  // input untouched
}

TEST(ProgressBlur, ReducedRoutesKeepTheSize) {
  auto p = fw::New<fw::Picture>(40, 20, 32);
  for (auto [radius, mode] : {std::pair{10, 2}, std::pair{6, 2}, std::pair{2, 1}, std::pair{3, 3}}) {
    auto b = KestovaProgress::Blur(p, radius, mode, 2, true);
    EXPECT_EQ(b->Width(), 40) << radius;
    EXPECT_EQ(b->Height(), 20) << radius;
  }
}

// Pictures too small for a reduction are blurred at full size, not failed on.
TEST(ProgressBlur, TinyPicturesDoNotThrow) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 5}, std::pair{7, 7}, std::pair{3, 9}}) {
    auto p = fw::New<fw::Picture>(w, h, 32);
    auto b = KestovaProgress::Blur(p, 10, 2, 2, true);
    EXPECT_EQ(b->Width(), w);
  }
}

}  // namespace
