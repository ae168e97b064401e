// The drawing helpers and the painters' sizes, on pictures in pixels:
// colour shifts, gradients, the track fills (with the thumb outside the
// scale), the diamond, the shadow strip, and each style's thumb size and
// the pointed thumb's lines at scale factors 1 to 2.

#include "controls/slider/KestovaSliderDrawing.h"
#include "controls/slider/KestovaSliderStyles.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace KestovaSliderDrawing;
namespace S = KestovaSliderStyles;
using fw::Color;

Color hex(uint32_t rgb) { return Color::FromWord(rgb); }

QColor pixel(const fw::Ref<fw::Picture>& p, int x, int y) { return p->ToQImage().pixelColor(x, y); }

// A white picture, depth 32.
fw::Ref<fw::Picture> blank(int w, int h) {
  auto p = NewPicture(w, h);
  p->Graphics().DrawingColor(hex(0xFFFFFF));
  p->Graphics().FillRectangle(0, 0, w, h);
  return p;
}

TEST(SliderDrawing, LightenAndDarkenClampEachComponent) {
  EXPECT_EQ(Lighten(hex(0x969696), 60), hex(0xD2D2D2));
  EXPECT_EQ(Darken(hex(0x969696), 60), hex(0x5A5A5A));
  EXPECT_EQ(Lighten(hex(0x969696), 110), hex(0xFFFFFF));  // 260 each, clamped
  EXPECT_EQ(Darken(hex(0x101010), 25), hex(0x000000));
  EXPECT_EQ(Lighten(hex(0x969696), -60), hex(0x5A5A5A));
  // The result is opaque whatever the alpha given; extreme amounts saturate.
  EXPECT_EQ(Lighten(Color::RGB(10, 20, 30, 200), 5), hex(0x0F1923));
  EXPECT_EQ(Darken(hex(0x808080), std::numeric_limits<int64_t>::min()), hex(0xFFFFFF));
}

TEST(SliderDrawing, VerticalGradientRowsFromSecondToFirst) {
  auto p = blank(4, 10);
  DrawGradient(p->Graphics(), Color::RGB(200, 100, 0), Color::RGB(0, 100, 201), true);
  EXPECT_EQ(pixel(p, 2, 0), QColor(0, 100, 201));  // exactly the second colour
  EXPECT_EQ(pixel(p, 2, 5), QColor(100, 100, 100));  // the mean, truncated
  EXPECT_EQ(pixel(p, 2, 9), QColor(180, 100, 20));   // 9/10 of the way
  // Across: columns instead.
  auto q = blank(10, 4);
  DrawGradient(q->Graphics(), Color::RGB(200, 100, 0), Color::RGB(0, 100, 201), false);
  EXPECT_EQ(pixel(q, 0, 2), QColor(0, 100, 201));
  EXPECT_EQ(pixel(q, 5, 2), QColor(100, 100, 100));
}

TEST(SliderDrawing, OvalGradientSixthOval) {
  auto p = blank(20, 20);
  DrawOvalGradient(p->Graphics(), hex(0xEDEDED), hex(0x888888), 0, 0, true);
  EXPECT_EQ(pixel(p, 0, 0), QColor(0x88, 0x88, 0x88));  // the fill outside the ovals
  // Column 5 on the middle row belongs to the sixth oval (5, 5, 10, 10).
  EXPECT_NEAR(pixel(p, 5, 10).red(), 0xBA, 2);
  // The centre: the last oval with an area, (9, 9, 2, 2), 9/10 of the way.
  EXPECT_NEAR(pixel(p, 10, 10).red(), 226, 4);
}

TEST(SliderDrawing, DiamondThroughTheEdgeMidpoints) {
  auto p = blank(9, 9);
  p->Graphics().DrawingColor(hex(0x000000));
  FillDiamond(p->Graphics());
  EXPECT_EQ(pixel(p, 4, 4), QColor(0, 0, 0));
  EXPECT_EQ(pixel(p, 4, 1), QColor(0, 0, 0));
  for (auto [x, y] : {std::pair{0, 0}, {8, 0}, {0, 8}, {8, 8}}) EXPECT_EQ(pixel(p, x, y), QColor(255, 255, 255));
}

TEST(SliderDrawing, BorderShadowIsThreeRowsFading) {
  auto strip = Draw_Border_Shadow(40);
  ASSERT_EQ(strip->Width(), 40);
  ASSERT_EQ(strip->Height(), 3);
  auto mask = strip->Mask(false)->ToQImage();
  EXPECT_EQ(mask.pixelColor(20, 0), QColor(100, 100, 100));
  EXPECT_EQ(mask.pixelColor(20, 1), QColor(150, 150, 150));
  EXPECT_EQ(mask.pixelColor(20, 2), QColor(200, 200, 200));
  EXPECT_EQ(strip->RGBSurface()->Pixel(5, 1), hex(0x4B4B4B));
}

TEST(SliderDrawing, MaskedMaskOfNilIsNil) { EXPECT_FALSE(MaskedMask({})); }

// ---- Track fills --------------------------------------------------------------

struct FillCase {
  std::string name;
  int w, h;
  ThumbRects thumbs;
  int from, to;  // the filled span along the track, [from, to); from == to: none
};

class SliderFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(SliderFillTest, FillsTheValuePart) {
  const FillCase& c = GetParam();
  auto track = blank(c.w, c.h);
  track->Graphics().DrawingColor(hex(0xFF0000));
  FillTrack(track->Graphics(), c.thumbs);
  const bool across = c.h < c.w;
  const int length = across ? c.w : c.h;
  for (int i = 0; i < length; ++i) {
    const QColor got = across ? pixel(track, i, c.h / 2) : pixel(track, c.w / 2, i);
    const bool filled = i >= c.from && i < c.to;
    ASSERT_EQ(got, filled ? QColor(255, 0, 0) : QColor(255, 255, 255)) << "at " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SliderFillTest,
    ::testing::Values(
        FillCase{"Single", 200, 6, {kSingle, 96, 5, 8, 10, 0, 0}, 0, 100},
        FillCase{"Range", 200, 6, {kRange, 20, 5, 8, 10, 60, 5}, 24, 68},
        FillCase{"SingleVertical", 6, 200, {kSingle, 5, 96, 10, 8, 0, 0}, 100, 200},
        FillCase{"RangeVertical", 6, 200, {kRange, 5, 150, 10, 8, 5, 50}, 54, 158},
        // A thumb outside the scale: a negative extent fills nothing.
        FillCase{"SingleBelowMinimum", 200, 6, {kSingle, -48, 5, 8, 10, 0, 0}, 0, 0},
        FillCase{"RangeReversed", 200, 6, {kRange, 60, 5, 8, 10, 20, 5}, 0, 0},
        FillCase{"OtherType", 200, 6, {7, 96, 5, 8, 10, 0, 0}, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(SliderDrawing, GradientFillOfARangeAtOnePlaceIsOnePixel) {
  auto track = blank(200, 6);
  FillTrackWithGradiant(track->Graphics(), {kRange, 20, 5, 8, 10, 20, 5}, hex(0x000000), hex(0x000000));
  EXPECT_EQ(pixel(track, 24, 3), QColor(0, 0, 0));
  EXPECT_EQ(pixel(track, 23, 3), QColor(255, 255, 255));
  EXPECT_EQ(pixel(track, 25, 3), QColor(255, 255, 255));
}

TEST(SliderDrawing, GradientFillAcrossTheThickness) {
  auto track = blank(200, 6);
  FillTrackWithGradiant(track->Graphics(), {kSingle, 96, 5, 8, 10, 0, 0}, hex(0x0000FF), hex(0xFF0000));
  EXPECT_EQ(pixel(track, 50, 0), QColor(255, 0, 0));  // second along the top
  EXPECT_EQ(pixel(track, 99, 0), QColor(255, 0, 0));
  EXPECT_EQ(pixel(track, 100, 0), QColor(255, 255, 255));
}

// The part picture of a thumb below Minimum would have no width: skipped.
TEST(SliderDrawing, GradientFillOfAThumbOutsideTheScaleDrawsNothing) {
  auto track = blank(200, 6);
  EXPECT_NO_THROW(FillTrackWithGradiant(track->Graphics(), {kSingle, -48, 5, 8, 10, 0, 0}, hex(0), hex(0)));
  EXPECT_EQ(pixel(track, 0, 3), QColor(255, 255, 255));
  // Vertical: a thumb centre on the bottom end leaves no height.
  auto upright = blank(6, 200);
  EXPECT_NO_THROW(FillTrackWithGradiant(upright->Graphics(), {kSingle, 0, 196, 6, 8, 0, 0}, hex(0), hex(0)));
  EXPECT_EQ(pixel(upright, 3, 199), QColor(255, 255, 255));
}

// ---- Painters -------------------------------------------------------------------

S::SliderLook lookOf(int widthPt, int heightPt, double scale) {
  S::SliderLook l;
  l.width = widthPt;
  l.height = heightPt;
  l.scale = scale;
  l.bufferWidth = int(widthPt * scale);
  l.bufferHeight = int(heightPt * scale);
  l.useDefaultColors = true;
  return l;
}

struct SizeCase {
  std::string name;
  S::Style style;
  int width, height;  // points
  double scale;
  int thumbW, thumbH;
};

class SliderThumbSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SliderThumbSizeTest, PainterAndLayoutAgree) {
  const SizeCase& c = GetParam();
  const S::SliderLook l = lookOf(c.width, c.height, c.scale);
  const S::Size size = S::ThumbSize(int64_t(c.style), l);
  EXPECT_EQ(size.w, c.thumbW);
  EXPECT_EQ(size.h, c.thumbH);
  auto thumb = S::DrawSlider(int64_t(c.style), l);
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->Width(), c.thumbW);
  EXPECT_EQ(thumb->Height(), c.thumbH);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SliderThumbSizeTest,
    ::testing::Values(
        SizeCase{"Pointed1", S::Style::AquaPoint, 200, 20, 1, 16, 18},
        SizeCase{"Pointed125", S::Style::AquaPoint, 200, 20, 1.25, 20, 22},
        SizeCase{"Pointed15", S::Style::GraphitePoint, 200, 20, 1.5, 24, 27},
        SizeCase{"Pointed2", S::Style::GraphitePoint, 200, 20, 2, 32, 36},
        SizeCase{"PointedSquareIsVertical", S::Style::AquaPoint, 40, 40, 1, 18, 16},
        SizeCase{"AquaRound", S::Style::AquaRound, 200, 24, 1, 18, 18},
        SizeCase{"AquaRound2", S::Style::AquaRound, 200, 24, 2, 42, 42},
        SizeCase{"GraphiteRound", S::Style::GraphiteRound, 200, 22, 1, 16, 16},
        SizeCase{"IndieDark2", S::Style::IndieDark, 200, 20, 2, 16, 20},
        SizeCase{"BlueSky", S::Style::BlueSky, 200, 24, 1, 18, 18},
        SizeCase{"BlueSky125", S::Style::BlueSky, 200, 24, 1.25, 22, 22},
        SizeCase{"BlueSky2", S::Style::BlueSky, 200, 24, 2, 36, 36},
        SizeCase{"ModernDark", S::Style::ModernDark, 200, 24, 1, 18, 18},
        SizeCase{"ModernDark2", S::Style::ModernDark, 200, 24, 2, 42, 42},
        SizeCase{"ModernDarkVertical", S::Style::ModernDark, 30, 200, 1, 24, 24},
        SizeCase{"Soft2", S::Style::Soft, 200, 24, 2, 64, 47},
        SizeCase{"SoftVertical", S::Style::Soft, 24, 200, 1, 23, 32},
        SizeCase{"LightHandles2", S::Style::LightHandles, 200, 24, 2, 36, 36}),
    [](const auto& info) { return info.param.name; });

// The pointed outline: a grey outline on the rounded half, the two lines of
// the point on the other, clear everywhere else.
class SliderPointedTest : public ::testing::TestWithParam<double> {};

TEST_P(SliderPointedTest, OutlineAndShape) {
  const S::SliderLook l = lookOf(200, 20, GetParam());
  auto border = S::DrawSlider_AquaPoint_Border(l);
  auto shape = S::DrawSlider_AquaPoint_Mask(l);
  ASSERT_TRUE(border && shape);
  const int W = border->Width(), H = border->Height();
  const QImage mask = border->Mask(false)->ToQImage();
  const QImage body = shape->ToQImage();
  auto grey = [&](int x, int y) { return mask.pixelColor(x, y).red(); };
  EXPECT_LT(grey(0, H / 4), 160);          // the outline's left edge
  EXPECT_LT(grey(0, H / 2), 160);          // where the point's first line starts
  EXPECT_LT(grey(W / 4, (3 * H) / 4), 200);  // on that line, halfway down
  EXPECT_EQ(grey(W / 2, H / 4), 255);     // inside: the body shows through
  EXPECT_EQ(grey(W / 2, H / 2 + 2), 255);
  EXPECT_EQ(grey(0, H - 1), 255);         // beside the point
  // The shape: the point's tip shows, the corners beside it do not.
  EXPECT_LT(body.pixelColor(W / 2, H - 2).red(), 8);
  EXPECT_EQ(body.pixelColor(1, H - 2), QColor(255, 255, 255));
  EXPECT_LT(body.pixelColor(W / 2, 1).red(), 8);
}

INSTANTIATE_TEST_SUITE_P(Scales, SliderPointedTest, ::testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param * 100)); });

// BlueSky's shine lights the upper half (upright: the left half) only; the
// lower half holds its gradient from (0, h / 2).
TEST(SliderDrawing, BlueSkyShineLightsOneHalf) {
  auto thumb = S::DrawSlider(int64_t(S::Style::BlueSky), lookOf(200, 24, 1));
  ASSERT_EQ(thumb->Width(), 18);
  const QImage image = thumb->ToQImage();
  EXPECT_GT(image.pixelColor(9, 7).red(), 0x8A + 20);  // under the shine
  // Row 12 is row 3 of the 9-row lower gradient from 8ABBEE to CAF5FC.
  EXPECT_NEAR(image.pixelColor(9, 12).red(), 159, 1);
  auto upright = S::DrawSlider(int64_t(S::Style::BlueSky), lookOf(24, 200, 1));
  const QImage u = upright->ToQImage();
  EXPECT_GT(u.pixelColor(7, 5).red(), u.pixelColor(12, 5).red() + 20);
}

}  // namespace
