// The Dark look: the pill track, the fill's gradient and its place in both
// directions, and the caption white over the track and black in the fill.

#include "controls/progress/KestovaProgress.h"
#include "tests/support/ControlTest.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class DarkLookTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  KestovaProgress* Make(int w, int h) {
    auto* bar = Add<KestovaProgress>(10, 10, w, h);
    bar->Style(KestovaProgress::Styles::Dark);
    bar->MaximumValue(100);
    return bar;
  }
  static QColor At(const QImage& img, double x, double y) {
    const double s = img.devicePixelRatio();
    return img.pixelColor(int((x + 0.5) * s), int((y + 0.5) * s));
  }
};

TEST_P(DarkLookTest, TrackAndFillGradient) {
  auto* bar = Make(200, 30);
  bar->Value(60);  // t = 192 * 0.6: the fill ends at x 119
  Open();
  const QImage img = Render(bar, GetParam());
  EXPECT_EQ(At(img, 150, 5), QColor(0x0C, 0x0C, 0x0C));
  EXPECT_NEAR(At(img, 30, 4).red(), 139, 3);
  EXPECT_NEAR(At(img, 30, 25).red(), 99, 3);
  EXPECT_LT(At(img, 30, 20).red(), At(img, 30, 8).red());
  EXPECT_EQ(At(img, 121, 6), QColor(0x0C, 0x0C, 0x0C));
}

TEST_P(DarkLookTest, VerticalFillStandsFromTheBottom) {
  auto* bar = Make(30, 108);
  bar->Direction(KestovaProgress::Directions::Vertical);
  bar->Value(50);  // t = 50: y 54 to 104
  bar->CustomText(" ");  // keep the caption off the probes
  Open();
  const QImage img = Render(bar, GetParam());
  EXPECT_GT(At(img, 15, 56).red(), 100);
  EXPECT_GT(At(img, 15, 102).red(), 80);
  EXPECT_EQ(At(img, 15, 52), QColor(0x0C, 0x0C, 0x0C));
}

TEST_P(DarkLookTest, CaptionWhiteOverTheTrackBlackInTheFill) {
  auto* bar = Make(200, 30);
  bar->CustomText("MMMMMMMM");
  bar->ProgressTextSize(16);
  bar->Bold(true);
  bar->Value(50);  // the fill ends at x 100
  Open();
  const QImage img = Render(bar, GetParam());
  const double s = img.devicePixelRatio();
  int white = 0, black = 0;
  for (int y = int(5 * s); y < int(25 * s); ++y)
    for (int x = int(20 * s); x < int(180 * s); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c == QColor(255, 255, 255)) {
        EXPECT_GE(x, int(std::floor(100 * s))) << x << "," << y;
        ++white;
      }
      if (c == QColor(0, 0, 0)) {
        EXPECT_LT(x, int(std::ceil(100 * s))) << x << "," << y;
        ++black;
      }
    }
  EXPECT_GT(white, 0);
  EXPECT_GT(black, 0);
}

// Stripes, the zero range and huge values paint without fault; the zero
// range and values at the minimum show no fill.
TEST_P(DarkLookTest, EdgeValues) {
  auto* bar = Make(200, 30);
  bar->ProgressStyle(KestovaProgress::FillStyles::Blocked);
  Open();
  bar->Value(1000000000);
  QImage img = Render(bar, GetParam());
  EXPECT_NE(At(img, 190, 15), QColor(0x0C, 0x0C, 0x0C));
  bar->MaximumValue(0);
  bar->Value(0);
  img = Render(bar, GetParam());
  EXPECT_EQ(At(img, 10, 15), QColor(0x0C, 0x0C, 0x0C));
  bar->Height(6);  // no room for a fill
  bar->MaximumValue(100);
  bar->Value(50);
  Render(bar, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scales, DarkLookTest, ::testing::Values(1.0, 2.0));

}  // namespace
