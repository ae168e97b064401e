// The drawing utilities of the gesture control: picture sizes, resolutions
// and graphics scales of BitmapForCaching on and off a window; the
// silhouette ColorizeImage makes; the direction and ends of DrawGradient.

#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Alpha here measures transparency, not opacity: the tests below expect 255 for a pixel nothing
// has drawn on and 0 for one painted with a colour given without alpha.
fw::Color pixel(const fw::Ref<fw::Picture>& p, int x, int y) { return p->RGBSurface()->Pixel(x, y); }

// Channels within a tolerance (gradients are interpolated by the painter).
::testing::AssertionResult near(fw::Color got, fw::Color want, int tolerance = 3) {
  // Each channel is compared on its own and the limit is inclusive: with the default of 3, a red
  // of 252 passes for 255 and 251 does not. A tolerance of 0 demands an exact match.
  if (std::abs(got.Red() - want.Red()) <= tolerance && std::abs(got.Green() - want.Green()) <= tolerance &&
      std::abs(got.Blue() - want.Blue()) <= tolerance && std::abs(got.Alpha() - want.Alpha()) <= tolerance)
    return ::testing::AssertionSuccess();
  // Returning an AssertionResult instead of a bool lets EXPECT_TRUE print both colours when the
  // check fails.
  return ::testing::AssertionFailure() << got.ToString().toStdString() << " is not near "
                                       << want.ToString().toStdString();
}

const fw::Color kRed = fw::Color::RGB(255, 0, 0);
const fw::Color kBlue = fw::Color::RGB(0, 0, 255);

// ---------------------------------------------------------------------------
// BitmapForCaching
// ---------------------------------------------------------------------------

struct CachingCase {
  // Becomes the suffix of the test's name, where GoogleTest takes only letters, digits and
  // underscores and no duplicates; hence "Scale1_5" for 1.5.
  const char* name;
  double width, height, scale;
  // Pixels are the size times the scale with the fraction cut off, and the resolution is 72 times
  // the scale: 3 points at 1.5 are 4.5, so 4 pixels, at 108.
  int pixelsWide, pixelsHigh, resolution;
};

class BitmapForCachingOffWindow : public testing::TestWithParam<CachingCase> {};

TEST_P(BitmapForCachingOffWindow, SizesThePictureInPixelsAtTheScale) {
  const CachingCase& c = GetParam();
  auto p = KestovaUIControl::BitmapForCaching(c.width, c.height, fw::Point(c.scale, c.scale), nullptr);
  // ASSERT ends the test here on nil, before the lines below dereference the picture.
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Width(), c.pixelsWide);
  EXPECT_EQ(p->Height(), c.pixelsHigh);
  EXPECT_EQ(p->HorizontalResolution(), c.resolution);
  EXPECT_EQ(p->VerticalResolution(), c.resolution);
  // Exact comparison of doubles works because 1, 1.5 and 2 have exact binary forms; a scale such
  // as 1.1 may need a tolerance.
  EXPECT_EQ(p->Graphics().ScaleX(), c.scale);
  EXPECT_EQ(p->Graphics().ScaleY(), c.scale);
  EXPECT_TRUE(p->HasAlphaChannel());
  EXPECT_EQ(pixel(p, 0, 0).Alpha(), 255);  // starts transparent
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CachingCase.
void PrintTo(const CachingCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(
    UIControl, BitmapForCachingOffWindow,
    testing::Values(CachingCase{"Scale1", 10.7, 5, 1, 10, 5, 72},
                    CachingCase{"Scale1_5", 3, 3, 1.5, 4, 4, 108},
                    CachingCase{"Scale2", 10.7, 5, 2, 21, 10, 144}),
    [](const testing::TestParamInfo<CachingCase>& info) { return std::string(info.param.name); });

TEST(BitmapForCaching, XAndYScaleSeparately) {
  // Unequal scales show up swapped axes: 10 points stay 10 pixels across at 72, but become 30 down
  // at 3 * 72 = 216.
  auto p = KestovaUIControl::BitmapForCaching(10, 10, fw::Point(1, 3), nullptr);
  EXPECT_EQ(p->Width(), 10);
  EXPECT_EQ(p->Height(), 30);
  EXPECT_EQ(p->HorizontalResolution(), 72);
  EXPECT_EQ(p->VerticalResolution(), 216);
}

TEST(BitmapForCaching, AControlOnAWindowGetsTheWindowsPictureAndIgnoresTheScale) {
  fw::DesktopWindow window;
  auto* control = window.AddNew<KestovaUIControl>();
  auto p = KestovaUIControl::BitmapForCaching(10.7, 5.9, fw::Point(2, 2), control);
  const double windowScale = window.ScaleFactor();
  // On a window the size is cut to whole points before scaling, the reverse of the order off a
  // window. At a window scale of 2, 10.7 gives 20 here, not 21.
  EXPECT_EQ(p->Width(), int(10 * windowScale));
  EXPECT_EQ(p->Height(), int(5 * windowScale));
  // No scale is needed then.
  EXPECT_TRUE(KestovaUIControl::BitmapForCaching(4, 4, std::nullopt, control));
}

TEST(BitmapForCaching, AControlOnNoWindowUsesTheScale) {
  // A control without a window counts the same as no control: the scale argument decides, and
  // leaving it out throws.
  KestovaUIControl loose;
  auto p = KestovaUIControl::BitmapForCaching(10.7, 5, fw::Point(2, 2), &loose);
  EXPECT_EQ(p->Width(), 21);
  EXPECT_THROW(KestovaUIControl::BitmapForCaching(10, 10, std::nullopt, &loose), fw::NilObjectException);
  EXPECT_THROW(KestovaUIControl::BitmapForCaching(10, 10, std::nullopt, nullptr), fw::NilObjectException);
}

// ---------------------------------------------------------------------------
// ColorizeImage
// ---------------------------------------------------------------------------

TEST(ColorizeImage, NilGivesNil) { EXPECT_FALSE(KestovaUIControl::ColorizeImage(nullptr, kRed)); }

TEST(ColorizeImage, KeepsTheSourcesTransparencyInOneColour) {
  // Left half opaque green, right half half-transparent blue, bottom row clear.
  auto source = fw::New<fw::Picture>(4, 3);
  source->HorizontalResolution(144);
  source->VerticalResolution(144);
  // The loop stops at y = 1, so row 2 keeps the transparency of a new picture.
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 2; ++y)
      source->RGBSurface()->Pixel(x, y, x < 2 ? fw::Color::RGB(0, 200, 0) : fw::Color::RGB(0, 0, 255, 128));
  }
  auto result = KestovaUIControl::ColorizeImage(source, kRed);
  ASSERT_TRUE(result);
  EXPECT_NE(result.get(), source.get());
  EXPECT_EQ(result->Width(), 4);
  EXPECT_EQ(result->Height(), 3);
  EXPECT_EQ(result->HorizontalResolution(), 144);
  EXPECT_EQ(result->VerticalResolution(), 144);
  EXPECT_TRUE(near(pixel(result, 0, 0), kRed, 0));                         // opaque: the colour
  EXPECT_TRUE(near(pixel(result, 3, 1), fw::Color::RGB(255, 0, 0, 128), 2));  // half: its alpha
  EXPECT_EQ(pixel(result, 1, 2).Alpha(), 255);                              // clear stays clear
  // The source is untouched.
  EXPECT_EQ(pixel(source, 0, 0), fw::Color::RGB(0, 200, 0));
}

// Both fills cover an opaque source, so alpha 0 is expected even for the colour with alpha 128:
// transparency comes from the source alone.
TEST(ColorizeImage, TheColoursOwnAlphaDoesNotSurvive) {
  auto source = fw::New<fw::Picture>(2, 2);
  source->Graphics().DrawingColor(fw::Color::RGB(0, 0, 0));
  source->Graphics().FillRectangle(0, 0, 2, 2);
  auto opaque = KestovaUIControl::ColorizeImage(source, fw::Color::RGB(0, 0, 255, 0));
  auto translucent = KestovaUIControl::ColorizeImage(source, fw::Color::RGB(0, 0, 255, 128));
  EXPECT_EQ(pixel(opaque, 1, 1).Alpha(), 0);
  EXPECT_EQ(pixel(translucent, 1, 1).Alpha(), 0);
}

TEST(ColorizeImage, AClearSourceGivesAClearPicture) {
  auto source = fw::New<fw::Picture>(3, 3);
  auto result = KestovaUIControl::ColorizeImage(source, kRed);
  // kRed is opaque, so colour spilling outside the source's shape would bring some pixel below
  // 255.
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_EQ(pixel(result, x, y).Alpha(), 255) << x << "," << y;
}

// ---------------------------------------------------------------------------
// DrawGradient
// ---------------------------------------------------------------------------

TEST(DrawGradient, HorizontalRunsLeftToRightTheSameDownEachColumn) {
  auto p = fw::New<fw::Picture>(200, 50);
  fw::Graphics& g = p->Graphics();
  // A colour found in neither end of the gradient, so the check at the end notices if DrawGradient
  // leaves its own colour set.
  g.DrawingColor(fw::Color::RGB(1, 2, 3));
  KestovaUIControl::DrawGradient(g, kRed, kBlue, false);
  EXPECT_TRUE(near(pixel(p, 0, 0), kRed));
  EXPECT_TRUE(near(pixel(p, 199, 0), kBlue));
  // Column 100 of 200 lies about halfway, where red has fallen to and blue has risen to roughly
  // 127.
  EXPECT_TRUE(near(pixel(p, 100, 0), fw::Color::RGB(127, 0, 127), 4));
  for (int x : {0, 50, 150, 199}) EXPECT_EQ(pixel(p, x, 0), pixel(p, x, 49)) << "column " << x;
  // The settings are as before.
  EXPECT_TRUE(g.Brush().IsNil());
  EXPECT_EQ(g.DrawingColor(), fw::Color::RGB(1, 2, 3));
}

TEST(DrawGradient, VerticalRunsTopToBottomTheSameAlongEachRow) {
  auto p = fw::New<fw::Picture>(50, 200);
  KestovaUIControl::DrawGradient(p->Graphics(), kRed, kBlue, true);
  EXPECT_TRUE(near(pixel(p, 0, 0), kRed));
  EXPECT_TRUE(near(pixel(p, 0, 199), kBlue));
  // Both edges of a row must match exactly, with no tolerance, since colour may change only
  // downwards.
  for (int y : {0, 100, 199}) EXPECT_EQ(pixel(p, 0, y), pixel(p, 49, y)) << "row " << y;
}

TEST(DrawGradient, PaintsOverEverythingAndEqualColoursGiveAFlatFill) {
  auto p = fw::New<fw::Picture>(20, 20);
  // With a blue ground, any pixel the gradient misses, at the edges too, differs from green.
  p->Graphics().DrawingColor(kBlue);
  p->Graphics().FillRectangle(0, 0, 20, 20);
  const fw::Color green = fw::Color::RGB(0, 128, 0);
  KestovaUIControl::DrawGradient(p->Graphics(), green, green, false);
  for (int x : {0, 10, 19})
    for (int y : {0, 19}) EXPECT_EQ(pixel(p, x, y), green) << x << "," << y;
}

}  // namespace
