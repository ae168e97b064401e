// The horizontal bar painter by pixel probes: the fill threshold, the block
// positions of the classic looks, the mirrored gradient of the XP look, and
// huge values painting a full bar.

#include "controls/progress/KestovaProgress.h"
#include "tests/support/ControlTest.h"

#include <QImage>
#include <gtest/gtest.h>

#include <tuple>

namespace {

const QColor kTrack(0, 0, 200);
const QColor kFill(250, 40, 0);

class BarPainterTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    bar = Add<KestovaProgress>(10, 10, 100, 30);
    bar->UseCustomScheme(true);
    bar->BGColorLight(fw::Color::RGB(0, 0, 200));
    bar->ProgressColorLight(fw::Color::RGB(250, 40, 0));
    bar->ProgressColorDark(fw::Color::RGB(250, 40, 0));
    bar->MaximumValue(100);
    Open();
  }
  // The colour at (x, y) in points, probed at the pixel's centre.
  static QColor At(const QImage& img, double x, double y) {
    // The program may run at a scale of its own, which multiplies the factor.
    const double s = img.devicePixelRatio();
    return img.pixelColor(int((x + 0.5) * s), int((y + 0.5) * s));
  }
  KestovaProgress* bar = nullptr;
};

TEST_P(BarPainterTest, FillOfTwoDrawsNothingAndThreeDraws) {
  bar->Value(2);  // F = 2
  QImage img = Render(bar, GetParam());
  EXPECT_EQ(At(img, 1, 15), kTrack);
  bar->Value(3);  // F = 3: one column at x 1
  img = Render(bar, GetParam());
  EXPECT_EQ(At(img, 1, 15), kFill);
  EXPECT_EQ(At(img, 2, 15), kTrack);
}

TEST_P(BarPainterTest, BlocksOfTheClassicLooks) {
  bar->ProgressStyle(KestovaProgress::FillStyles::Blocked);
  bar->Value(50);
  for (int style : {0, 1}) {
    bar->Style(style);
    const QImage img = Render(bar, GetParam());
    const int first = style == 0 ? 2 : 3;
    for (int x = first; x <= 48; x += 10) {
      EXPECT_EQ(At(img, x, 15), kFill) << style << " x " << x;
      EXPECT_EQ(At(img, x + 7, 15), kFill) << style << " x " << x;
      EXPECT_EQ(At(img, x + 8, 15), kTrack) << style << " gap after " << x;
    }
    EXPECT_EQ(At(img, first + 50, 15), kTrack) << style;
    // Insets: style 0 blocks stand at y 2, style 1 at y 3.
    EXPECT_EQ(At(img, first, first - 1), kTrack) << style;
    EXPECT_EQ(At(img, first, first), kFill) << style;
  }
}

TEST_P(BarPainterTest, HugeValuePaintsAFullBar) {
  bar->Value(1000000000);
  const QImage img = Render(bar, GetParam());
  EXPECT_EQ(At(img, 1, 15), kFill);
  EXPECT_EQ(At(img, 98, 15), kFill);
}

TEST_P(BarPainterTest, EmptyRangeDrawsNoFill) {
  bar->MaximumValue(0);
  bar->Value(0);
  const QImage img = Render(bar, GetParam());
  EXPECT_EQ(At(img, 5, 15), kTrack);
}

TEST_P(BarPainterTest, XpGradientIsMirroredAboutTheMiddle) {
  bar->Style(KestovaProgress::Styles::WinXP);
  bar->ProgressColorLight(fw::Color::RGB(255, 255, 255));
  bar->ProgressColorDark(fw::Color::RGB(0, 0, 0));
  bar->Value(50);
  const QImage img = Render(bar, GetParam());
  // Light at the top edge (y 1), darkest about the middle, light again at the bottom.
  const int top = At(img, 20, 1).red(), mid = At(img, 20, 14).red(), low = At(img, 20, 28).red();
  EXPECT_GT(top, 200);
  EXPECT_LT(mid, 40);
  EXPECT_GT(low, 150);
  EXPECT_EQ(At(img, 60, 15), QColor(0, 0, 200));
}

INSTANTIATE_TEST_SUITE_P(Scales, BarPainterTest, ::testing::Values(1.0, 2.0));

// Ranges at the 64-bit ends: the share is taken without overflow, so the
// bar fills and the caption reads what the values say.
struct LimitCase {
  int64_t minimum, maximum, value;
  const char* caption;
  bool filledAt10, filledAt90;
};

class RangeLimits : public kestova::test::ControlTest,
                    public ::testing::WithParamInterface<std::tuple<double, LimitCase>> {};

TEST_P(RangeLimits, FillAndCaption) {
  const auto& [scale, c] = GetParam();
  auto* bar = Add<KestovaProgress>(10, 10, 100, 30);
  bar->UseCustomScheme(true);
  bar->BGColorLight(fw::Color::RGB(0, 0, 200));
  bar->ProgressColorLight(fw::Color::RGB(250, 40, 0));
  bar->ProgressColorDark(fw::Color::RGB(250, 40, 0));
  bar->MinimumValue(c.minimum);
  bar->MaximumValue(c.maximum);
  bar->Value(c.value);
  Open();
  EXPECT_EQ(bar->CaptionText(), c.caption);
  const QImage img = Render(bar, scale);
  const double s = img.devicePixelRatio();
  EXPECT_EQ(img.pixelColor(int(10.5 * s), int(15.5 * s)), c.filledAt10 ? kFill : kTrack);
  EXPECT_EQ(img.pixelColor(int(90.5 * s), int(15.5 * s)), c.filledAt90 ? kFill : kTrack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeLimits,
    ::testing::Combine(::testing::Values(1.0, 2.0),
                       ::testing::Values(LimitCase{-1, INT64_MAX, INT64_MAX, "100%", true, true},
                                         LimitCase{INT64_MIN, INT64_MAX, 0, "50%", true, false},
                                         LimitCase{INT64_MIN, INT64_MAX, INT64_MIN, "0%", false, false},
                                         LimitCase{INT64_MIN, INT64_MAX, INT64_MAX, "100%", true, true},
                                         LimitCase{INT64_MIN, -1, INT64_MIN, "0%", false, false},
                                         LimitCase{0, INT64_MAX, INT64_MAX / 2, "50%", true, false})));

}  // namespace

namespace {

class TroughTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {};

// The glassy trough at 100 x 30: white at y 1, grey 220 about the line at
// y 11, white again toward the bottom edge.
TEST_P(TroughTest, VistaRows) {
  const double scale = GetParam();
  auto* bar = Add<KestovaProgress>(10, 10, 100, 30);
  bar->Style(KestovaProgress::Styles::WinVista);
  Open();
  const QImage img = Render(bar, scale);
  const double s = img.devicePixelRatio();
  const auto grey = [&](double y) { return img.pixelColor(int(50 * s), int(y * s)).red(); };
  EXPECT_GE(grey(1.7), 245);
  EXPECT_NEAR(grey(10.6), 220, 6);
  EXPECT_NEAR(grey(11.2), 220, 6);
  EXPECT_GE(grey(28.6), 245);
  EXPECT_LT(grey(20), grey(28.6));
}

TEST_P(TroughTest, ClassicTroughsAreOneFill) {
  const double scale = GetParam();
  auto* bar = Add<KestovaProgress>(10, 10, 100, 30);
  Open();
  for (int style : {0, 1, 2}) {
    bar->Style(style);
    const QImage img = Render(bar, scale);
    const double s = img.devicePixelRatio();
    const QColor expected = style == 2 ? QColor(255, 255, 255) : fw::Color::FillColor().ToQColor();
    EXPECT_EQ(img.pixelColor(int(50 * s), int(15 * s)).rgb(), expected.rgb()) << style;
  }
  // Thin troughs and bars draw what fits and throw nothing.
  bar->Height(2);
  bar->MaximumValue(10);
  bar->Value(5);
  for (int style : {0, 1, 2, 5}) {
    bar->Style(style);
    Render(bar, scale);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, TroughTest, ::testing::Values(1.0, 2.0));

}  // namespace

namespace {

class GlossyLooksTest : public BarPainterTest {
 protected:
  void SetUp() override {
    BarPainterTest::SetUp();
    bar->ProgressColorLight(fw::Color::RGB(255, 255, 255));
    bar->ProgressColorDark(fw::Color::RGB(0, 0, 0));
    bar->Value(60);  // F = 60
  }
};

// Ridges every 15 from x 2, most opaque five columns in, over a flat tube.
TEST_P(GlossyLooksTest, OsxRidges) {
  bar->Style(KestovaProgress::Styles::MacOSX);
  bar->ProgressColorLight(fw::Color::RGB(100, 160, 220));
  bar->ProgressColorDark(fw::Color::RGB(100, 160, 220));
  const QImage img = Render(bar, GetParam());
  for (int x : {2, 17, 32}) {  // the ridge at 47 stands at the tube's end
    EXPECT_LT(At(img, x + 5, 22).red(), At(img, x + 12, 22).red()) << x;
    EXPECT_LT(At(img, x + 5, 22).red(), At(img, x, 22).red()) << x;
  }
}

TEST_P(GlossyLooksTest, VistaRunsDarkToLightAtTheMiddle) {
  bar->Style(KestovaProgress::Styles::WinVista);
  const QImage img = Render(bar, GetParam());
  EXPECT_LT(At(img, 1, 18).red(), 60);
  EXPECT_GT(At(img, 29, 18).red(), 200);
  EXPECT_LT(At(img, 58, 18).red(), 60);
  // The band of the light colour over the bottom eighth.
  EXPECT_EQ(At(img, 5, 28), QColor(255, 255, 255));
}

TEST_P(GlossyLooksTest, GelRunsDarkAtTheTopToLightBelow) {
  bar->Style(KestovaProgress::Styles::GelCore);
  const QImage img = Render(bar, GetParam());
  EXPECT_LT(At(img, 20, 16).red(), At(img, 20, 24).red());
  EXPECT_EQ(At(img, 20, 28), QColor(255, 255, 255));
  EXPECT_EQ(At(img, 70, 20), kTrack);
}

// Thin fills and heights draw what fits and throw nothing.
TEST_P(GlossyLooksTest, SmallFillsAndHeights) {
  bar->Height(3);
  for (int64_t style = 0; style <= 6; ++style)
    for (int64_t value : {3, 4, 5, 60}) {
      bar->Style(style);
      bar->Value(value);
      bar->ProgressStyle(value % 2);
      Render(bar, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, GlossyLooksTest, ::testing::Values(1.0, 2.0));

// The OS X track at height 21: bands 7 high, light to dark, dark to light,
// light to dark.
TEST_P(TroughTest, OsxBands) {
  auto* bar = Add<KestovaProgress>(10, 10, 100, 21);
  bar->Style(KestovaProgress::Styles::MacOSX);
  bar->UseCustomScheme(true);
  bar->BGColorLight(fw::Color::RGB(255, 255, 255));
  bar->BGColorDark(fw::Color::RGB(0, 0, 0));
  Open();
  const QImage img = Render(bar, GetParam());
  const double s = img.devicePixelRatio();
  const auto grey = [&](double y) { return img.pixelColor(int(50 * s), int((y + 0.5) * s)).red(); };
  EXPECT_GT(grey(1), grey(6));
  EXPECT_LT(grey(8), grey(13));
  EXPECT_GT(grey(15), grey(20));
}

}  // namespace

namespace {

class VerticalTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    bar = Add<KestovaProgress>(10, 10, 30, 100);
    bar->Direction(KestovaProgress::Directions::Vertical);
    bar->UseCustomScheme(true);
    bar->BGColorLight(fw::Color::RGB(0, 0, 200));
    bar->ProgressColorLight(fw::Color::RGB(250, 40, 0));
    bar->ProgressColorDark(fw::Color::RGB(250, 40, 0));
    bar->MaximumValue(100);
    Open();
  }
  static QColor At(const QImage& img, double x, double y) {
    const double s = img.devicePixelRatio();
    return img.pixelColor(int((x + 0.5) * s), int((y + 0.5) * s));
  }
  KestovaProgress* bar = nullptr;
};

// 29 of 100 on a height of 100 fills 28 rows (0.29 * 100 falls short of 29).
TEST_P(VerticalTest, FillGrowsFromTheBottom) {
  bar->Value(29);
  const QImage img = Render(bar, GetParam());
  EXPECT_EQ(At(img, 15, 72), kFill);
  EXPECT_EQ(At(img, 15, 98), kFill);
  EXPECT_EQ(At(img, 15, 71), kTrack);
}

TEST_P(VerticalTest, BlockedRowsOfTheClassicLooks) {
  bar->ProgressStyle(KestovaProgress::FillStyles::Blocked);
  bar->Value(50);
  for (int style : {0, 1}) {
    bar->Style(style);
    const QImage img = Render(bar, GetParam());
    const int first = style == 0 ? 2 : 3;
    for (int i = first; i <= 48; i += 10) {
      EXPECT_EQ(At(img, 15, 100 - (i + 8)), kFill) << style << " i " << i;
      EXPECT_EQ(At(img, 15, 100 - i - 1), kFill) << style << " i " << i;
      if (i > first) {
        EXPECT_EQ(At(img, 15, 100 - i + 1), kTrack) << style << " gap below " << i;
      }
    }
    EXPECT_EQ(At(img, first, 95), kFill) << style;
    EXPECT_EQ(At(img, first - 1, 95), kTrack) << style;
  }
}

TEST_P(VerticalTest, EveryLookPaintsAndHugeValuesFill) {
  bar->Value(1000000000);
  for (int64_t style = 0; style <= 6; ++style)
    for (int64_t fillStyle : {0, 1}) {
      bar->Style(style);
      bar->ProgressStyle(fillStyle);
      const QImage img = Render(bar, GetParam());
      if (style <= 1 && fillStyle == 0) {
        EXPECT_EQ(At(img, 15, 3), kFill) << style;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, VerticalTest, ::testing::Values(1.0, 2.0));

}  // namespace
