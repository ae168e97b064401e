// The Gradient look: the fill uncovers a gradient belonging to the whole
// bar (plain or reflected), stripes darken it a little, and the fill grows
// from the bottom when vertical.

#include "controls/progress/KestovaProgress.h"
#include "tests/support/ControlTest.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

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

// A vertical bar past its maximum: the fill reaches above the bar, so the
// bar shows the lower part of the whole fill's gradient; from twice the bar
// on, only its start colour. Within 10 points past, and at the maximum, the
// gradient runs over the bar as before.
struct PastTheTop {
  const char* name;
  int value;        // of a maximum of 100, on a bar 200 high
  double y;         // a row of the bar
  QColor expected;  // red to blue: the start colour at 0
};

void PrintTo(const PastTheTop& c, std::ostream* os) { *os << c.name; }

std::vector<std::tuple<PastTheTop, double>> PastTheTopCases() {
  const PastTheTop rows[] = {
      {"AtTheMaximumTop", 100, 1, QColor(0, 0, 255)},
      {"AtTheMaximumBottom", 100, 198, QColor(255, 0, 0)},
      {"FivePastTop", 105, 1, QColor(15, 0, 240)},
      {"HalfPastTop", 150, 1, QColor(128, 0, 127)},     // 0.5 of the gradient at the top
      {"HalfPastMiddle", 150, 110, QColor(255, 0, 0)},  // the whole fill's start lies at y 100
      {"TwicePastTop", 200, 1, QColor(255, 0, 0)},
      {"FarPastTop", 250, 1, QColor(255, 0, 0)},
      {"FarPastMiddle", 250, 100, QColor(255, 0, 0)},
      {"HugeTop", 1000000000, 1, QColor(255, 0, 0)},
  };
  std::vector<std::tuple<PastTheTop, double>> out;
  for (const PastTheTop& r : rows)
    for (double scale : {1.0, 2.0}) out.emplace_back(r, scale);
  return out;
}

class GradientPastTheTop : public kestova::test::ControlTest,
                           public ::testing::WithParamInterface<std::tuple<PastTheTop, double>> {};

TEST_P(GradientPastTheTop, TheBarShowsTheLowerPartOfTheWholeFill) {
  const auto& [c, scale] = GetParam();
  auto* bar = Add<KestovaProgress>(10, 10, 30, 200);
  bar->Style(KestovaProgress::Styles::Gradient);
  bar->Direction(KestovaProgress::Directions::Vertical);
  bar->UseCustomScheme(true);
  bar->BGColorDark(fw::Color::RGB(0, 90, 0));
  bar->ProgressColorLight(fw::Color::RGB(255, 0, 0));
  bar->ProgressColorDark(fw::Color::RGB(0, 0, 255));
  bar->MaximumValue(100);
  bar->Value(c.value);
  Open();
  const QImage img = Render(bar, scale);
  const double s = img.devicePixelRatio();
  const QColor got = img.pixelColor(int((15 + 0.5) * s), int((c.y + 0.5) * s));
  EXPECT_NEAR(got.red(), c.expected.red(), 6);
  EXPECT_NEAR(got.green(), c.expected.green(), 6);
  EXPECT_NEAR(got.blue(), c.expected.blue(), 6);
}

INSTANTIATE_TEST_SUITE_P(Table, GradientPastTheTop, ::testing::ValuesIn(PastTheTopCases()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_x" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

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
