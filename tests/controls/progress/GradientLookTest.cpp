// The Gradient look: the fill uncovers a gradient belonging to the whole
// bar (plain or reflected), stripes darken it a little, and the fill grows
// from the bottom when vertical.

#include "controls/progress/KestovaProgress.h"
#include "tests/support/ControlTest.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QColor kTrough(0, 90, 0);

class GradientLookTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    bar = Add<KestovaProgress>(10, 10, 200, 30);
    bar->Style(KestovaProgress::Styles::Gradient);
    bar->UseCustomScheme(true);
    bar->BGColorDark(fw::Color::RGB(0, 90, 0));
    bar->ProgressColorLight(fw::Color::RGB(255, 0, 0));
    bar->ProgressColorDark(fw::Color::RGB(0, 0, 255));
    bar->MaximumValue(100);
    bar->Value(50);  // L = 100
    Open();
  }
  static QColor At(const QImage& img, double x, double y) {
    const double s = img.devicePixelRatio();
    return img.pixelColor(int((x + 0.5) * s), int((y + 0.5) * s));
  }
  KestovaProgress* bar = nullptr;
};

TEST_P(GradientLookTest, FillUncoversTheBarsGradient) {
  QImage img = Render(bar, GetParam());
  EXPECT_GT(At(img, 1, 15).red(), 245);
  EXPECT_NEAR(At(img, 98, 15).red(), 128, 6);
  EXPECT_NEAR(At(img, 98, 15).blue(), 127, 6);
  EXPECT_EQ(At(img, 150, 15), kTrough);
  bar->GradientReflected(true);
  img = Render(bar, GetParam());
  EXPECT_GT(At(img, 98, 15).blue(), 245);
  EXPECT_NEAR(At(img, 50, 15).red(), 128, 6);
}

TEST_P(GradientLookTest, StripesDarkenTheFillSlightly) {
  bar->ProgressColorDark(fw::Color::RGB(255, 0, 0));  // flat red
  bar->ProgressStyle(KestovaProgress::FillStyles::Blocked);
  const QImage img = Render(bar, GetParam());
  int lo = 255, hi = 0;
  for (int x = 2; x < 90; ++x) {
    const int red = At(img, x, 15).red();
    lo = std::min(lo, red);
    hi = std::max(hi, red);
  }
  EXPECT_EQ(hi, 255);
  EXPECT_LT(lo, 240);  // alpha 225: about 12 % black
  EXPECT_GT(lo, 200);
}

TEST_P(GradientLookTest, VerticalFillGrowsFromTheBottom) {
  bar->Width(30);
  bar->Height(200);
  bar->Direction(KestovaProgress::Directions::Vertical);
  const QImage img = Render(bar, GetParam());
  EXPECT_EQ(At(img, 15, 50), kTrough);
  // The gradient runs from the bar's bottom (0) to its top (1) in the fill's
  // own rows: the fill shows 1 at its top edge and 1 - f at its bottom.
  EXPECT_GT(At(img, 15, 101).blue(), 245);
  EXPECT_NEAR(At(img, 15, 198).red(), 128, 6);
}

// Built-in colours: no outline; with the caption and huge values the look
// paints a full bar without fault.
TEST_P(GradientLookTest, BuiltInSchemeAndHugeValues) {
  bar->UseCustomScheme(false);
  bar->ShowProgressText(true);
  bar->ProgressTextFont("Sans");
  bar->Value(1000000000);
  const QImage img = Render(bar, GetParam());
  EXPECT_NE(At(img, 198, 15), kTrough);
}

INSTANTIATE_TEST_SUITE_P(Scales, GradientLookTest, ::testing::Values(1.0, 2.0));

}  // namespace
