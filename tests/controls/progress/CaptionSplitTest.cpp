// The caption's two colours meet exactly at the bar's edge, through a glyph.

#include "controls/progress/KestovaProgress.h"
#include "tests/support/ControlTest.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class CaptionSplitTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {};

TEST_P(CaptionSplitTest, ColoursSplitAtTheBarsEdge) {
  const double scale = GetParam();
  auto* bar = Add<KestovaProgress>(10, 10, 100, 30);
  bar->UseCustomScheme(true);
  bar->BGColorLight(fw::Color::RGB(0, 0, 200));
  bar->ProgressColorLight(fw::Color::RGB(250, 40, 0));
  bar->ProgressTextColorLight(fw::Color::RGB(255, 255, 255));
  bar->ProgressTextColorDark(fw::Color::RGB(0, 0, 0));
  bar->ShowProgressText(true);
  bar->ProgressTextSize(22);
  bar->Bold(true);
  bar->Underline(true);  // one stroke right through the edge
  bar->CustomText("MMMMMM");  // wide strokes on both sides of the middle
  bar->MaximumValue(100);
  bar->Value(50);  // F = 50: the fill ends at x 49
  Open();
  const QImage img = Render(bar, scale);
  const double s = img.devicePixelRatio();
  // Pixels wholly left of the edge and wholly right of it (at 1.5 one
  // pixel straddles it).
  const int lo = int(std::floor(49 * s)), hi = int(std::ceil(49 * s));
  int whiteLeft = 0, blackRight = 0;
  for (int y = int(2 * s); y < int(28 * s); ++y)
    for (int x = int(2 * s); x < int(98 * s); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c == QColor(255, 255, 255)) {
        EXPECT_LT(x, hi) << "white at " << x << "," << y;
        ++whiteLeft;
      }
      if (c == QColor(0, 0, 0)) {
        EXPECT_GE(x, lo) << "black at " << x << "," << y;
        ++blackRight;
      }
    }
  EXPECT_GT(whiteLeft, 0);
  EXPECT_GT(blackRight, 0);
  // Ink of both colours right beside the edge (the underline at least).
  bool leftInk = false, rightInk = false;
  for (int y = int(2 * s); y < int(28 * s); ++y)
    for (int d = 1; d <= int(s); ++d) {
      leftInk |= img.pixelColor(lo - d, y) == QColor(255, 255, 255);
      rightInk |= img.pixelColor(hi + d - 1, y) == QColor(0, 0, 0);
    }
  EXPECT_TRUE(leftInk && rightInk);
}

INSTANTIATE_TEST_SUITE_P(Scales, CaptionSplitTest, ::testing::Values(1.0, 2.0));

}  // namespace
