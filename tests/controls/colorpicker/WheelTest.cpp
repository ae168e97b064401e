// The colour wheel: its channel function at the documented samples and
// where it has no square root to take, the disc's pixels, picking by drag
// (the colour, the marker after the release, the pointer dot), presses that
// are refused (the soft rim, a corner), and the sizes at scale factor 2.

#include "controls/colorpicker/KestovaColorWheel.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Picture.h"
#include "tests/controls/colorpicker/ColorPickerTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QCursor>
#include <QPixmap>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using colorpickertest::Px;
using colorpickertest::RenderAt;
using colorpickertest::Word;

// ---- The channel function -----------------------------------------------------------

struct SampleCase {
  std::string name;
  int radius, x, y;
  int red, green, blue;
};

class WheelSampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(WheelSampleTest, Channels) {
  const SampleCase& c = GetParam();
  const KestovaColorWheel::Channels got = KestovaColorWheel::Sample(c.radius, c.x, c.y);
  EXPECT_EQ(got.red, c.red);
  EXPECT_EQ(got.green, c.green);
  EXPECT_EQ(got.blue, c.blue);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WheelSampleTest,
    ::testing::Values(SampleCase{"Centre", 117, 0, 0, 255, 252, 252},
                      SampleCase{"RightOfCentre", 117, 58, 0, 381, 145, 145},
                      SampleCase{"LeftOfCentre", 117, -58, 0, 128, 255, 255},
                      SampleCase{"Above", 117, 0, 100, 130, 364, 36},
                      // Radius 0 would divide 0 by 0.
                      SampleCase{"RadiusZero", 0, 0, 0, 0, 0, 0},
                      // Beyond the rim every frame has |Y| > R: no root, no NaN.
                      SampleCase{"FarCorner", 10, 40, 40, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(WheelSample, OutsideTheCircleStaysInRange) {
  for (int x = -20; x <= 20; ++x) {
    for (int y = -20; y <= 20; ++y) {
      const auto c = KestovaColorWheel::Sample(10, x, y);
      for (int v : {c.red, c.green, c.blue}) {
        ASSERT_GE(v, 0) << x << "," << y;
        ASSERT_LE(v, 2 * 255 * 2) << x << "," << y;  // finite: nothing undefined was converted
      }
    }
  }
}

// At 1.5 a column step is trunc(x + 1.5) - x: 2 left of the centre (the
// truncation goes toward zero) and 1 right of it; each sample 1.5 wide.
TEST(WheelPicture, ColumnStepsAtScale1_5) {
  fw::Ref<fw::Picture> disc = KestovaColorWheel::DrawWheel(234, 234, 1.5);
  ASSERT_EQ(disc->Width(), 351);
  const QImage img = disc->ToQImage();
  const int R = 175;
  auto at = [&](int x) { return img.pixel(x, R); };
  EXPECT_EQ(at(R - 5), at(R - 4));  // sample -5
  EXPECT_NE(at(R - 4), at(R - 3));
  EXPECT_EQ(at(R - 3), at(R - 2));  // sample -3
  for (int x = R + 2; x < R + 6; ++x) EXPECT_NE(at(x), at(x + 1)) << x;  // every column its own
}

// ---- The control --------------------------------------------------------------------

class WheelTest : public kestova::test::ControlTest {
 protected:
  KestovaColorWheel* Make(int width, int height) {
    wheel = Add<KestovaColorWheel>(10, 10, width, height);
    wheel->Changed = [this](fw::Color c) { picked.push_back(c); };
    Open();
    return wheel;
  }
  KestovaColorWheel* wheel = nullptr;
  std::vector<fw::Color> picked;
};

// 234 x 234 points at 1: radius 117, the disc at (0, 0); sample (x, y) lies
// at pixel (117 + x, 117 - y), its channels saturated at 255.
TEST_F(WheelTest, DiscPixelsAtScale1) {
  Make(234, 234);
  const QImage at1 = RenderAt(wheel, 1);
  ASSERT_EQ(at1.size(), QSize(234, 234));
  EXPECT_EQ(Px(at1, 117, 117), Word(0xFFFCFC));
  EXPECT_EQ(Px(at1, 175, 117), Word(0xFF9191));
  EXPECT_EQ(Px(at1, 59, 117), Word(0x80FFFF));
  EXPECT_EQ(Px(at1, 117, 17), Word(0x82FF24));
  EXPECT_EQ(Px(at1, 4, 4), KestovaColors::SystemAware::BackgroundControl());  // a corner, off the disc
}

TEST_F(WheelTest, DragPicksAndTheMarkerFollowsTheRelease) {
  Make(234, 234);
  kestova::test::EffectiveScale at(1);
  const QImage before = RenderAt(wheel, 1);
  testinput::Press(wheel, {117, 117});
  EXPECT_TRUE(picked.empty());  // a press picks nothing
  testinput::Drag(wheel, {175, 117});
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], Word(0xFF9191));
  // While the button is down no marker is drawn.
  EXPECT_EQ(RenderAt(wheel, 1), before);
  testinput::Release(wheel, {175, 117});
  EXPECT_EQ(picked.size(), 1u);
  // The cross (8 x 8, pen 2) in the readable complement of the light pick:
  // black, over columns 174-175 and rows 116-117, centred on (175, 117).
  const QImage after = RenderAt(wheel, 1);
  const fw::Color black = fw::Color::RGB(0, 0, 0);
  for (auto [x, y] : {std::pair{174, 113}, {175, 120}, {171, 116}, {178, 117}})
    EXPECT_EQ(Px(after, x, y), black) << x << "," << y;
  for (auto [x, y] : {std::pair{175, 112}, {175, 121}, {170, 117}, {179, 117}, {173, 113}})
    EXPECT_NE(Px(after, x, y), black) << x << "," << y;
}

TEST_F(WheelTest, PressAndReleaseAlonePickNothing) {
  Make(234, 234);
  kestova::test::EffectiveScale at(1);
  const QImage before = RenderAt(wheel, 1);
  testinput::Click(wheel, {150, 117});
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(RenderAt(wheel, 1), before);  // no pick, so no marker
}

TEST_F(WheelTest, DragOffTheDiscPicksNothingAndComingBackPicksAgain) {
  Make(234, 234);
  kestova::test::EffectiveScale at(1);
  testinput::Press(wheel, {117, 117});
  testinput::Drag(wheel, {175, 117});
  testinput::Drag(wheel, {2, 2});
  EXPECT_EQ(picked.size(), 1u);
  EXPECT_EQ(wheel->MouseCursor().Shape(), Qt::ArrowCursor);
  testinput::Drag(wheel, {175, 117});
  testinput::Drag(wheel, {175, 117});
  ASSERT_EQ(picked.size(), 3u);  // the same pixel twice: raised twice
  EXPECT_EQ(picked[2], picked[1]);
  testinput::Release(wheel, {175, 117});
}

// The soft rim is found in the wheel picture itself: a pixel neither
// transparent nor fully opaque.
TEST_F(WheelTest, PressOnTheSoftRimOrInACornerIsRefused) {
  Make(234, 234);
  kestova::test::EffectiveScale at(1);
  fw::Ref<fw::Picture> disc = KestovaColorWheel::DrawWheel(234, 234, 1);
  const QImage pixels = disc->ToQImage();
  int rimX = -1;
  for (int x = 0; x < 117 && rimX < 0; ++x) {
    const int alpha = qAlpha(pixels.pixel(x, 117));
    if (alpha > 0 && alpha < 255) rimX = x;
  }
  ASSERT_GE(rimX, 0);
  const fw::MouseCursor before = wheel->MouseCursor();
  for (QPointF p : {QPointF(rimX, 117), QPointF(3, 3), QPointF(230, 230)}) {
    testinput::Press(wheel, p);
    testinput::Drag(wheel, {117, 117});  // not delivered: the press was refused
    testinput::Release(wheel, p);
  }
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(wheel->MouseCursor(), before);
}

TEST_F(WheelTest, PointerDotIsEightPixelsHangingBelowThePointer) {
  Make(234, 234);
  kestova::test::EffectiveScale at(2);
  testinput::Press(wheel, {117, 117});
  const QCursor first = wheel->MouseCursor().ToQCursor();
  EXPECT_EQ(first.hotSpot(), QPoint(4, 0));
  const QImage dot = first.pixmap().toImage();
  ASSERT_EQ(dot.size(), QSize(8, 8));  // 8 x 8 at every scale factor
  // Before the first pick the dot is black, ringed in white.
  EXPECT_EQ(qRgb(qRed(dot.pixel(4, 4)), qGreen(dot.pixel(4, 4)), qBlue(dot.pixel(4, 4))), qRgb(0, 0, 0));
  testinput::Release(wheel, {117, 117});
}

// 234 x 234 points at 2: 468 x 468 pixels (radius 234, every second column
// sampled, two pixels wide), a 16 x 16 marker drawn with a 4-pixel pen.
TEST_F(WheelTest, SizesAtScale2) {
  Make(234, 234);
  kestova::test::EffectiveScale at(2);
  const QImage before = RenderAt(wheel, 2);
  ASSERT_EQ(before.size(), QSize(468, 468));
  const auto s = KestovaColorWheel::Sample(234, 116, 0);
  const fw::Color expected = fw::Color::RGB(s.red, s.green, s.blue);
  EXPECT_EQ(Px(before, 350, 234), expected);
  EXPECT_EQ(Px(before, 351, 234), expected);  // the column pair of one sample
  testinput::Press(wheel, {117, 117});
  testinput::Drag(wheel, {175, 117});  // pixel (350, 234)
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], expected);
  testinput::Release(wheel, {175, 117});
  const QImage after = RenderAt(wheel, 2);
  const fw::Color ink = KestovaColors::ComplementReadable(expected);
  // Vertical bar: columns 348-351, rows 226-241.
  for (auto [x, y] : {std::pair{348, 226}, {351, 241}, {342, 232}, {357, 235}})
    EXPECT_EQ(Px(after, x, y), ink) << x << "," << y;
  for (auto [x, y] : {std::pair{349, 225}, {349, 242}, {341, 233}, {358, 233}, {347, 227}})
    EXPECT_NE(Px(after, x, y), ink) << x << "," << y;
}

// A wheel wider than a picture, moved so that its disc is in view: the disc
// is drawn there and a drag picks the pixel under the pointer, as on a wheel
// that fits. Its disc's left edge is at point 19,883 (20,000 - 117) of the
// wheel, at the window's point 10; the pick at 58 points right of the
// centre is the pixel column 175 * s of the disc.
class WheelWiderThanAPicture : public WheelTest, public ::testing::WithParamInterface<double> {};

TEST_P(WheelWiderThanAPicture, DrawsAndPicksTheDiscInView) {
  const double s = GetParam();
  Make(40000, 234);
  wheel->Left(10 - 19883);
  kestova::test::EffectiveScale at(s);
  const int R = int(234 * s) / 2;
  const auto c = KestovaColorWheel::Sample(R, int(175 * s) - R, 0);
  const fw::Color expected = fw::Color::RGB(c.red, c.green, c.blue);
  const QImage image = RenderAt(window_, s);
  EXPECT_EQ(Px(image, int(185 * s), int(127 * s)), expected);
  testinput::Press(wheel, {20000, 117});
  testinput::Drag(wheel, {20058, 117});
  testinput::Release(wheel, {20058, 117});
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], expected);
}

INSTANTIATE_TEST_SUITE_P(Scales, WheelWiderThanAPicture, ::testing::Values(1.0, 2.0));

}  // namespace
