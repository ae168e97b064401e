// The step bar rendered offscreen at scale factors 1 and 2: where the steps
// lie, the points over the next step, the rounded outline, the colours of
// the selected step, the shadow and the border, and the hit picture that
// must answer a step under every point the steps cover.

#include "tests/controls/stepbar/StepBarFixture.h"

#include "foundation/colors/KestovaColors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace SA = KestovaColors::SystemAware;

class StepBarPaintTest : public StepBarTest, public ::testing::WithParamInterface<double> {
 protected:
  QImage Paint() {
    Open();
    return Render(bar, GetParam());
  }
  // The colour an opaque canvas starts its paint from.
  QRgb Behind() const { return bar->palette().color(QPalette::Window).rgb(); }
  // Each step in its own fill, none selected.
  void Colour(const std::vector<fw::Color>& fills) {
    bar->SelectedItem(-1);
    for (size_t i = 0; i < fills.size(); ++i)
      bar->ItemAt(int64_t(i))->BackgroundColorInactive(fw::New<fw::ColorGroup>(fills[i]));
  }
};

const fw::Color kRed = fw::Color::RGB(220, 0, 0);
const fw::Color kGreen = fw::Color::RGB(0, 160, 0);
const fw::Color kBlue = fw::Color::RGB(0, 0, 220);
const fw::Color kGrey = fw::Color::RGB(200, 200, 200);

TEST_P(StepBarPaintTest, ThreeStepsShareTheWidthFromTheRightEdge) {
  MakeBar(301, 40, 3);
  bar->BorderRadius(0);
  Colour({kRed, kGreen, kBlue});
  EXPECT_EQ(bar->layout().left, (std::vector<double>{-2, 99, 200}));
  EXPECT_EQ(bar->layout().stepWidth, 101);
  const QImage image = Paint();
  // The last pixel column of each step is its own colour (the shadow lies
  // under the step that casts it, on the next one).
  EXPECT_EQ(PixelAt(image, 98.9, 20), Rgb(kRed));
  EXPECT_EQ(PixelAt(image, 199.9, 20), Rgb(kGreen));
  EXPECT_EQ(PixelAt(image, 290, 20), Rgb(kBlue));
  // The seams, point for point.
  EXPECT_EQ(bar->stepFromXY(98, 20), 0);
  EXPECT_EQ(bar->stepFromXY(99, 20), 1);
  EXPECT_EQ(bar->stepFromXY(199, 20), 1);
  EXPECT_EQ(bar->stepFromXY(200, 20), 2);
  EXPECT_EQ(bar->stepFromXY(300, 39), 2);
}

TEST_P(StepBarPaintTest, EachPointLiesOverTheNextStep) {
  MakeBar(560, 50, 4);
  bar->PointWidth(20);
  Colour({kRed, kGreen, kBlue, kGrey});
  const auto& l = bar->layout();
  EXPECT_EQ(l.left, (std::vector<double>{0, 140, 280, 420}));
  EXPECT_EQ(l.pictureWidth, 160);
  EXPECT_EQ(l.faceWidth, 140);
  const QImage image = Paint();
  const fw::Color fills[] = {kRed, kGreen, kBlue};
  for (int i = 0; i < 3; ++i) {
    const double seam = l.left[size_t(i) + 1];
    SCOPED_TRACE(i);
    // Inside the point, near its tip, over the next step's first 20 points.
    EXPECT_EQ(PixelAt(image, seam + 12, 25), Rgb(fills[i]));
    EXPECT_EQ(bar->stepFromXY(seam + 18, 25), i);
    // Beside the point, above its slanted edge: the next step.
    EXPECT_EQ(bar->stepFromXY(seam + 15, 3), i + 1);
  }
  // The last step has no point: it ends at the right edge.
  EXPECT_EQ(bar->stepFromXY(559, 25), 3);
}

TEST_P(StepBarPaintTest, OneStepIsRoundedAtAllFourCorners) {
  MakeBar(200, 40, 1);
  Colour({kRed});
  const QImage image = Paint();
  const QRgb behind = Behind();  // what the canvas shows where the bar is cut away
  EXPECT_EQ(PixelAt(image, 0, 0), behind);
  EXPECT_EQ(PixelAt(image, 199.5, 0), behind);
  EXPECT_EQ(PixelAt(image, 0, 39.5), behind);
  EXPECT_EQ(PixelAt(image, 199.5, 39.5), behind);
  EXPECT_EQ(PixelAt(image, 100, 20), Rgb(kRed));
  // The hit picture holds the step's own silhouette: its left corners are
  // cut, its right ones are not.
  EXPECT_EQ(bar->stepFromXY(0, 0), -1);
  EXPECT_EQ(bar->stepFromXY(0, 39), -1);
  EXPECT_EQ(bar->stepFromXY(199, 0), 0);
  EXPECT_EQ(bar->stepFromXY(100, 20), 0);
}

TEST_P(StepBarPaintTest, TheSelectedStepIsInTheAccentColour) {
  MakeBar(300, 40, 3);  // SelectedItem 1 by default
  const QImage image = Paint();
  EXPECT_EQ(PixelAt(image, 150, 20), Rgb(SA::Accent()));
  EXPECT_EQ(PixelAt(image, 250, 20), Rgb(SA::BackgroundControl()));
  bar->SelectedItem(2);
  const QImage after = Render(bar, GetParam());
  EXPECT_EQ(PixelAt(after, 150, 20), Rgb(SA::BackgroundControl()));
  EXPECT_EQ(PixelAt(after, 250, 20), Rgb(SA::Accent()));
}

TEST_P(StepBarPaintTest, APointCastsAShadowOnTheNextStep) {
  MakeBar(560, 50, 4);
  bar->PointWidth(20);
  Colour({kGrey, kGrey, kGrey, kGrey});
  const QImage image = Paint();
  // Just right of step 0's tip (160, 25), and far from any point.
  const QColor shaded(PixelAt(image, 163, 25));
  EXPECT_LT(shaded.red(), 200 - 10);
  EXPECT_EQ(shaded.red(), shaded.blue());  // black, blended: still grey
  EXPECT_EQ(PixelAt(image, 230, 25), Rgb(kGrey));
}

TEST_P(StepBarPaintTest, TheBorderIsDrawnInBorderColor) {
  MakeBar(300, 40, 3);
  bar->BorderColor(Group(200, 0, 200));
  const QImage image = Paint();
  EXPECT_EQ(PixelAt(image, 150, 0), qRgb(200, 0, 200));
  EXPECT_EQ(PixelAt(image, 0, 20), qRgb(200, 0, 200));
  EXPECT_EQ(PixelAt(image, 299.5, 20), qRgb(200, 0, 200));
  bar->BorderColor(nullptr);
  EXPECT_EQ(PixelAt(Render(bar, GetParam()), 150, 39.5), Rgb(SA::BevelDark()));
}

// Which step's shape covers the point, the lower index on top (its point
// lies over the next step): the geometry the hit picture must reproduce.
int64_t ShapeAt(const std::vector<double>& left, double s, double p, double h, double x, double y) {
  for (size_t i = 0; i < left.size(); ++i) {
    const double body = left[i] + s;  // the body ends where the next step starts
    if (x >= left[i] && x < body) return int64_t(i);
    if (i + 1 < left.size() && x >= body && x < body + p) {
      const double half = h / 2;
      if (std::abs(y - half) <= half * (1 - (x - body) / p)) return int64_t(i);
    }
  }
  return -1;
}

// Every point a step covers answers that step, on the slanted edges too:
// the hit picture has no blended pixel that matches no step.
TEST_P(StepBarPaintTest, EveryCoveredPointAnswersItsStep) {
  MakeBar(560, 50, 4);
  bar->PointWidth(20);
  Paint();
  const auto& l = bar->layout();
  int missed = 0, wrong = 0;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 560; ++x) {
      const bool corner = (x < 10 || x >= 550) && (y < 10 || y >= 40);
      const int64_t found = bar->stepFromXY(x, y);
      if (corner) continue;
      if (found < 0) ++missed;
      // Away from an edge the answer is the geometry's.
      const double cx = x + 0.5, cy = y + 0.5;
      const int64_t here = ShapeAt(l.left, l.stepWidth, 20, 50, cx, cy);
      bool clear = true;
      for (double dx : {-1.0, 1.0})
        for (double dy : {-1.0, 1.0})
          clear = clear && ShapeAt(l.left, l.stepWidth, 20, 50, cx + dx, cy + dy) == here;
      if (clear && found != here) ++wrong;
    }
  }
  EXPECT_EQ(missed, 0);
  EXPECT_EQ(wrong, 0);
  // The corners the radius cuts (20 across: 10 points each way) hold no step.
  EXPECT_EQ(bar->stepFromXY(0, 0), -1);
  EXPECT_EQ(bar->stepFromXY(559, 0), -1);
  EXPECT_EQ(bar->stepFromXY(0, 49), -1);
  EXPECT_EQ(bar->stepFromXY(559, 49), -1);
}

TEST_P(StepBarPaintTest, EqualHitColoursAnswerTheLowerIndex) {
  MakeBar(300, 40, 3);
  bar->ItemAt(2)->detectColor = bar->ItemAt(1)->detectColor;  // set by the caller after adding
  Paint();
  EXPECT_EQ(bar->stepFromXY(150, 20), 1);
  EXPECT_EQ(bar->stepFromXY(250, 20), 1);
  EXPECT_EQ(bar->stepFromXY(-1, 20), -1);  // outside the control
  EXPECT_EQ(bar->stepFromXY(300, 20), -1);
}

TEST_P(StepBarPaintTest, AnEmptyBarDrawsItsBorderOnly) {
  MakeBar(300, 40, 0);
  bar->BorderColor(Group(200, 0, 200));
  const QImage image = Paint();
  EXPECT_EQ(PixelAt(image, 150, 0), qRgb(200, 0, 200));
  EXPECT_EQ(PixelAt(image, 150, 20), Behind());
  EXPECT_EQ(bar->stepFromXY(150, 20), -1);
}

INSTANTIATE_TEST_SUITE_P(Scales, StepBarPaintTest, ::testing::Values(1.0, 2.0));

}  // namespace
