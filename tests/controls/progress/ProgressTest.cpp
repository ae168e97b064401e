// The progress bar as a control: its properties and their pulls, the style
// names, the caption text, the shared drawing helpers and the paint
// pipeline (lock, zero size, mask and outline) at scale factors 1 and 2.

#include "controls/progress/KestovaProgress.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

namespace {

const QColor kFace(0, 200, 0);
const QColor kBorder(200, 0, 0);

class ProgressTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    bar = Add<KestovaProgress>(10, 10, 100, 30);
  }
  KestovaProgress* bar = nullptr;
};

TEST_F(ProgressTest, ValueIsKeptUnclampedAndPulledByTheBounds) {
  bar->MaximumValue(100);
  bar->Value(150);
  EXPECT_EQ(bar->Value(), 150);
  bar->MaximumValue(120);
  EXPECT_EQ(bar->Value(), 120);
  bar->MinimumValue(130);  // above the maximum: accepted
  EXPECT_EQ(bar->MinimumValue(), 130);
  EXPECT_EQ(bar->MaximumValue(), 120);
  EXPECT_EQ(bar->Value(), 130);
}

// The limits clamp on every call: setting the limit the bar already has
// pulls back a Value set beyond it since, and the caption and the picture
// follow. A Value inside the range stays.
struct LimitAgainCase {
  const char* name;
  int64_t minimum, maximum, value;
  bool maximumAgain;  // else the minimum is set again
  int64_t expected;
  const char* caption;
};

void PrintTo(const LimitAgainCase& c, std::ostream* os) { *os << c.name; }

class ProgressLimitAgain : public ProgressTest, public ::testing::WithParamInterface<LimitAgainCase> {};

TEST_P(ProgressLimitAgain, PullsValueIntoRange) {
  const LimitAgainCase& c = GetParam();
  bar->MaximumValue(c.maximum);
  bar->MinimumValue(c.minimum);
  bar->Value(c.value);
  const uint64_t picture = bar->PictureStamp();
  if (c.maximumAgain) bar->MaximumValue(c.maximum);
  else bar->MinimumValue(c.minimum);
  EXPECT_EQ(bar->Value(), c.expected);
  EXPECT_EQ(bar->MinimumValue(), c.minimum);
  EXPECT_EQ(bar->MaximumValue(), c.maximum);
  EXPECT_EQ(bar->CaptionText(), c.caption);
  if (c.expected != c.value) {
    EXPECT_NE(bar->PictureStamp(), picture) << "the pulled value is drawn";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgressLimitAgain,
    ::testing::Values(LimitAgainCase{"MaximumPullsDown", 0, 100, 150, true, 100, "100%"},
                      LimitAgainCase{"MinimumPullsUp", 10, 110, -40, false, 10, "0%"},
                      // A fresh bar's limits are both 0: its maximum set to 0 pulls too.
                      LimitAgainCase{"DefaultMaximumOfZero", 0, 0, 7, true, 0, "0%"},
                      LimitAgainCase{"MaximumLeavesAValueInRange", 0, 100, 40, true, 40, "40%"},
                      LimitAgainCase{"MinimumLeavesAValueInRange", 0, 100, 40, false, 40, "40%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressTest, BorderRadiusHasAFloorAtZero) {
  bar->BorderRadius(-4);
  EXPECT_EQ(bar->BorderRadius(), 0.0);
  bar->BorderRadius(6.5);
  EXPECT_EQ(bar->BorderRadius(), 6.5);
}

TEST_F(ProgressTest, InitialValues) {
  EXPECT_EQ(bar->PercentSign(), "%");
  EXPECT_EQ(bar->Style(), 0);
  EXPECT_EQ(bar->BorderColor(), fw::Color::RGB(0, 0, 0));
  EXPECT_FALSE(bar->LockUpdate);
}

TEST_F(ProgressTest, StyleNames) {
  EXPECT_EQ(bar->StyleCount(), 7);
  const char* names[] = {"Win 9x Flat", "Win 9x 3D", "Win XP", "Mac OSX", "KDE", "WinVista", "GelCore"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(bar->StyleName(i), names[i]) << i;
  for (int i : {7, 8, -1}) EXPECT_EQ(bar->StyleName(i), "") << i;
}

TEST_F(ProgressTest, OpeningTakesTheFocusAway) {
  bar->AllowFocus(true);
  int opened = 0;
  bar->Opening = [&] {
    EXPECT_FALSE(bar->AllowFocus());
    ++opened;
  };
  Open();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(bar->AllowFocus());
}

// ---- Caption -----------------------------------------------------------------

struct CaptionCase {
  int64_t minimum, maximum, value;
  const char* custom;
  const char* expected;
};

class CaptionTest : public ProgressTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, Text) {
  const CaptionCase& c = GetParam();
  bar->MaximumValue(c.maximum);
  bar->MinimumValue(c.minimum);
  bar->Value(c.value);
  bar->CustomText(c.custom);
  EXPECT_EQ(bar->CaptionText(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaptionTest,
    ::testing::Values(CaptionCase{0, 3, 1, "", "33%"}, CaptionCase{0, 3, 2, "", "66%"},
                      CaptionCase{0, 3, 3, "", "100%"}, CaptionCase{0, 3, -1, "", "-33%"},
                      // Divided before multiplying: 0.29 * 100 falls just short of 29.
                      CaptionCase{0, 100, 29, "", "28%"}, CaptionCase{0, 100, 57, "", "56%"},
                      CaptionCase{0, 100, 58, "", "57%"}, CaptionCase{0, 100, 150, "", "150%"},
                      CaptionCase{0, 100, 50, " ", " "},
                      // An empty range has no share: "0", never an undefined conversion.
                      CaptionCase{5, 5, 5, "", "0%"}, CaptionCase{0, 0, 0, "", "0%"},
                      CaptionCase{0, 100, 1000000000, "", "1000000000%"}));

// ---- Helpers -----------------------------------------------------------------

TEST(ProgressHelpers, DarkenAndLightenTakeChannelsAndDropTransparency) {
  const fw::Color c = fw::Color::RGB(255, 128, 64, 128);
  EXPECT_EQ(KestovaProgress::Darken(c, 16), fw::Color::RGB(239, 112, 48, 0));
  EXPECT_EQ(KestovaProgress::Lighten(fw::Color::RGB(10, 20, 30, 99), 5), fw::Color::RGB(15, 25, 35, 0));
}

// Steps at the 64-bit ends, or past int's, saturate like any step beyond 255.
struct StepCase {
  int64_t amount;
  int lightened, darkened;  // every channel of mid-grey after the step
};
class ProgressStepLimits : public ::testing::TestWithParam<StepCase> {};
TEST_P(ProgressStepLimits, Saturate) {
  const StepCase& c = GetParam();
  const fw::Color grey = fw::Color::RGB(128, 128, 128);
  EXPECT_EQ(KestovaProgress::Lighten(grey, c.amount), fw::Color::RGB(c.lightened, c.lightened, c.lightened));
  EXPECT_EQ(KestovaProgress::Darken(grey, c.amount), fw::Color::RGB(c.darkened, c.darkened, c.darkened));
}
INSTANTIATE_TEST_SUITE_P(Cases, ProgressStepLimits,
                         ::testing::Values(StepCase{INT64_MAX, 255, 0}, StepCase{INT64_MIN, 0, 255},
                                           StepCase{int64_t(1) << 32, 255, 0}, StepCase{-(int64_t(1) << 32), 0, 255}));

TEST(ProgressHelpers, DrawGradientOverFourRows) {
  // Lines at y 4, 3, 2, 1, 0 get #000000, #3F3F3F, #7F7F7F, #BFBFBF, #FFFFFF;
  // the last lies outside a picture 4 rows high.
  auto four = fw::Picture::BitmapForCaching(3, 4, 1);
  KestovaProgress::DrawGradient(four->Graphics(), fw::Color::RGB(0, 0, 0), fw::Color::RGB(255, 255, 255), true);
  auto f = four->RGBSurface();
  const int expected[] = {255, 191, 127, 63};
  for (int y = 0; y < 4; ++y) EXPECT_EQ(f->Pixel(1, y), fw::Color::RGB(expected[y], expected[y], expected[y])) << y;
}

TEST(ProgressHelpers, DrawGradientOverTwoAndAHalfRowsDrawsThreeLines) {
  // A graphics 2.5 points high: a picture scaled so that its height reads 2.5.
  auto half = fw::Picture::BitmapForCaching(2, 2.5, 2);  // 5 pixel rows
  ASSERT_EQ(half->Graphics().Height(), 2.5);
  KestovaProgress::DrawGradient(half->Graphics(), fw::Color::RGB(200, 0, 0), fw::Color::RGB(0, 0, 100), true);
  auto s = half->RGBSurface();
  // w1 = t / 2.5 for t = 0, 1, 2; channels truncated after multiplying.
  EXPECT_EQ(s->Pixel(0, 0), fw::Color::RGB(0, 0, 100));
  EXPECT_EQ(s->Pixel(0, 2), fw::Color::RGB(80, 0, 60));
  EXPECT_EQ(s->Pixel(0, 4), fw::Color::RGB(160, 0, 20));
}

// ---- Paint pipeline ---------------------------------------------------------------

class ProgressRender : public ProgressTest, public ::testing::WithParamInterface<double> {};

TEST_P(ProgressRender, FaceOutlineAndCorners) {
  const double scale = GetParam();
  bar->UseCustomScheme(true);
  bar->BGColorLight(fw::Color::RGB(0, 200, 0));
  bar->BorderColor(fw::Color::RGB(200, 0, 0));
  Open();
  QImage img = Render(bar, scale);
  // The program may run at a scale of its own, which multiplies the factor.
  double s = img.devicePixelRatio();
  ASSERT_EQ(img.width(), int(100 * s));
  EXPECT_EQ(img.pixelColor(int(50 * s), int(15 * s)), QColor(0, 200, 0));
  EXPECT_EQ(img.pixelColor(0, int(15 * s)), QColor(200, 0, 0));
  EXPECT_EQ(img.pixelColor(img.width() - 1, int(15 * s)), QColor(200, 0, 0));
  EXPECT_EQ(img.pixelColor(int(50 * s), 0), QColor(200, 0, 0));

  bar->BorderRadius(20);
  img = Render(bar, scale);
  s = img.devicePixelRatio();
  // Outside the arc the face is cut away: the corner just inside the outline is clear.
  // Outside the arc: the window shows (light grey), neither face nor outline.
  const QColor corner = img.pixelColor(int(2 * s), int(2 * s));
  EXPECT_TRUE(corner.red() > 150 && corner.green() > 150 && corner.blue() > 150) << corner.name().toStdString();
  EXPECT_EQ(img.pixelColor(int(20 * s), int(2 * s)), kFace);
  EXPECT_EQ(img.pixelColor(int(50 * s), int(15 * s)), QColor(0, 200, 0));
}

TEST_P(ProgressRender, GradientLookInItsOwnColoursHasNoOutline) {
  const double scale = GetParam();
  bar->BorderColor(fw::Color::RGB(200, 0, 0));
  Open();
  for (int64_t style : {7, 8}) {
    for (bool custom : {false, true}) {
      bar->Style(style);
      bar->UseCustomScheme(custom);
      const QImage img = Render(bar, scale);
      const double s = img.devicePixelRatio();
      const bool outline = !(style == 8 && !custom);
      EXPECT_EQ(img.pixelColor(0, int(15 * s)) == QColor(200, 0, 0), outline) << style << custom;
    }
  }
}

TEST_P(ProgressRender, LockAndZeroSizeDrawNothing) {
  const double scale = GetParam();
  bar->BorderColor(fw::Color::RGB(200, 0, 0));
  bar->UseCustomScheme(true);
  bar->BGColorLight(fw::Color::RGB(0, 200, 0));
  Open();
  bar->LockUpdate = true;
  QImage img = Render(bar, scale);
  const double s = img.devicePixelRatio();
  for (const QPoint p : {QPoint(0, int(15 * s)), QPoint(int(50 * s), int(15 * s))})
    EXPECT_TRUE(img.pixelColor(p) != kFace && img.pixelColor(p) != kBorder) << p.x();
  bar->LockUpdate = false;
  bar->Width(0);
  img = Render(bar, scale);
  EXPECT_TRUE(img.isNull() || img.width() == 0);
}

// A bar longer than a picture can be, full and captioned, in every look and
// both directions: nothing raises, and a horizontal bar is drawn where it
// starts, in the window.
TEST_P(ProgressRender, EveryLookPaintsABarLongerThanAPicture) {
  const double scale = GetParam();
  Open();
  bar->MaximumValue(100);
  bar->Value(100);
  bar->ShowProgressText(true);
  for (int64_t direction : {0, 1}) {
    bar->Direction(direction);
    bar->Width(direction == 0 ? 40000 : 20);
    bar->Height(direction == 0 ? 20 : 40000);
    for (int64_t style = 0; style <= 8; ++style) {
      for (int64_t fill : {0, 1}) {
        bar->Style(style);
        bar->ProgressStyle(fill);
        const QImage img = Render(window_, scale);
        const std::vector<QString> caught = TakeCaught();
        EXPECT_TRUE(caught.empty()) << direction << style << fill << caught.front().toStdString();
        // Ink inside the bar's first 16 x 16 points, beside its corner.
        const double s = img.devicePixelRatio();
        int ink = 0;
        for (int y = int(12 * s); y < int(28 * s); ++y)
          for (int x = int(12 * s); x < int(28 * s); ++x) ink += img.pixelColor(x, y) != QColor(Qt::white);
        if (direction == 0) {
          EXPECT_GT(ink, 0) << style << fill;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ProgressRender, ::testing::Values(1.0, 2.0));

}  // namespace

namespace {

// Outside a window there is no picture to paint into: the nil-object error
// reaches the barrier, not the caller.
TEST_F(ProgressTest, PaintOutsideAWindowRaisesNilObject) {
  KestovaProgress loose;
  loose.Width(50);
  loose.Height(10);
  loose.grab();
  const std::vector<QString> caught = TakeCaught();
  ASSERT_FALSE(caught.empty());
  EXPECT_TRUE(caught.front().contains("no window")) << caught.front().toStdString();
}

// A style outside the looks leaves the face empty but keeps mask and outline.
TEST_F(ProgressTest, UnknownStyleKeepsTheOutline) {
  bar->BorderColor(fw::Color::RGB(200, 0, 0));
  Open();
  for (int64_t style : {9, -1}) {
    bar->Style(style);
    const QImage img = Render(bar, 1);
    const double s = img.devicePixelRatio();
    EXPECT_EQ(img.pixelColor(0, int(15 * s)), kBorder) << style;
    EXPECT_NE(img.pixelColor(int(50 * s), int(15 * s)), kBorder) << style;
  }
}

TEST_F(ProgressTest, KeysStayWithTheControl) {
  int keys = 0;
  bar->KeyDown = [&](const QString&) { return ++keys, true; };
  Open();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(bar, &press);
  EXPECT_EQ(keys, 0);
  EXPECT_FALSE(press.isAccepted());
}

}  // namespace
