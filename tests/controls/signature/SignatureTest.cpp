// The signature pad: the guide, ink and border geometry at scale factors 1
// and 2, the two capture methods, Changed, the export, and a new stroke that
// never starts with a segment back to where the last one ended.

#include "controls/signature/KestovaSignature.h"
#include "framework/values/Encodings.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

const fw::Color kBackground = fw::Color::RGB(255, 255, 255);
const fw::Color kGuide = fw::Color::RGB(0, 0, 255);
const fw::Color kInk = fw::Color::RGB(255, 0, 0);
const fw::Color kBorder = fw::Color::RGB(0, 160, 0);

class Pad : public KestovaSignature {
 public:
  using KestovaSignature::points;
};

class SignatureTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    pad = Add<Pad>(10, 10, 200, 100);
    pad->BackgroundColor(kBackground);
    pad->GuideColor(kGuide);
    pad->PenColor(kInk);
    pad->BorderColor(kBorder);
    pad->Changed = [this] { ++changed; };
    Open();
  }
  static QColor Q(fw::Color c) { return c.ToQColor(); }
  // A stroke from a to b in Timer capture: the press records a, a tick the
  // drag position b.
  void TimerStroke(QPointF a, QPointF b) {
    testinput::Press(pad, a);
    Advance(10);
    testinput::Drag(pad, b);
    Advance(10);
    testinput::Release(pad, b);
    Advance(10);
  }
  Pad* pad = nullptr;
  int changed = 0;
};

class SignatureScale : public SignatureTest, public ::testing::WithParamInterface<double> {};

// The guide: a line at y0 = trunc(H - H/15) from x0 = trunc(W/20) to W - x0,
// pen s; an "X" at size 22 s whose baseline is y0 - 11 s; the border pen s.
TEST_P(SignatureScale, GuideAndBorderLandOnTheirPixels) {
  const double s = GetParam();
  const QImage image = Render(pad, s);
  ASSERT_EQ(image.width(), int(200 * s));
  ASSERT_EQ(image.height(), int(100 * s));
  const int W = image.width(), H = image.height();
  const int x0 = W / 20, y0 = int(H - H / 15.0);
  const int pen = int(s);
  for (int dy = 0; dy < pen; ++dy) EXPECT_EQ(image.pixelColor(W / 2, y0 + dy), Q(kGuide)) << "line row " << dy;
  EXPECT_EQ(image.pixelColor(W / 2, y0 - 1), Q(kBackground)) << "just above the line";
  EXPECT_EQ(image.pixelColor(W / 2, y0 + pen), Q(kBackground)) << "just below the line";
  EXPECT_EQ(image.pixelColor(x0, y0), Q(kGuide)) << "the line starts at x0";
  EXPECT_EQ(image.pixelColor(x0 - 1, y0), Q(kBackground));
  EXPECT_EQ(image.pixelColor(W - x0, y0), Q(kGuide)) << "and covers its pen square past W - x0";
  EXPECT_EQ(image.pixelColor(W - x0 + pen, y0), Q(kBackground));

  // The "X": its ink sits on the baseline y0 - 11 s and is about the cap
  // height of a 22 s font high.
  int top = -1, bottom = -1;
  for (int y = 0; y < y0 - 1; ++y)
    for (int x = x0; x < x0 + int(30 * s); ++x)
      if (image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 100) {
        if (top < 0) top = y;
        bottom = y;
      }
  const int baseline = y0 - int(11 * s);
  EXPECT_NEAR(bottom, baseline - 1, 1);
  EXPECT_NEAR(bottom - top + 1, 16 * s, 3 * s) << "cap height of size " << 22 * s;

  for (int dx = 0; dx < pen; ++dx) EXPECT_EQ(image.pixelColor(dx, H / 2), Q(kBorder)) << "border column " << dx;
  EXPECT_EQ(image.pixelColor(pen, H / 2), Q(kBackground));
  EXPECT_EQ(image.pixelColor(W - 1, H / 2), Q(kBorder));
  EXPECT_EQ(image.pixelColor(W / 2, H - 1), Q(kBorder));
}

// Ink width: PenSize 0 is the scale factor, a set PenSize counts pixels.
TEST_P(SignatureScale, InkIsPenSizePixelsWide) {
  const double s = GetParam();
  TimerStroke({50, 10}, {50, 80});
  for (int penSize : {0, 3}) {
    pad->PenSize(penSize);
    const QImage image = Render(pad, s);
    int ink = 0;
    for (int x = 0; x < image.width(); ++x) ink += image.pixelColor(x, int(40 * s)) == Q(kInk);
    EXPECT_EQ(ink, penSize > 0 ? penSize : int(s)) << "PenSize " << penSize;
    EXPECT_EQ(image.pixelColor(int(50 * s), int(40 * s)), Q(kInk)) << "from the stroke's x on";
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, SignatureScale, ::testing::Values(1.0, 2.0));

TEST_F(SignatureTest, ChangedComesOncePerReleaseAndPerClear) {
  TimerStroke({20, 20}, {60, 60});
  EXPECT_EQ(changed, 1);
  testinput::Click(pad, {30, 30});
  EXPECT_EQ(changed, 2) << "a press and release recording little still counts";
  pad->Clear();
  EXPECT_EQ(changed, 3);
  EXPECT_TRUE(pad->points().empty());
  pad->Clear();
  EXPECT_EQ(changed, 4) << "clearing an empty pad too";
}

TEST_F(SignatureTest, DragCaptureAddsAPointOnlyWhenBothAxesMove) {
  pad->CaptureMethod(KestovaSignature::Methods::DragEvent);
  testinput::Press(pad, {10, 10});
  EXPECT_TRUE(pad->points().empty()) << "the press records nothing";
  testinput::Drag(pad, {40, 30});
  testinput::Drag(pad, {90, 30});  // y unchanged
  testinput::Drag(pad, {90, 50});  // x unchanged
  testinput::Drag(pad, {100, 60});
  Advance(50);
  testinput::Release(pad, {100, 60});
  using P = std::optional<fw::Point>;
  const std::vector<P> expected{fw::Point(40, 30), fw::Point(100, 60), std::nullopt};
  EXPECT_EQ(pad->points(), expected);
}

TEST_F(SignatureTest, ExportIsAJpegDataAddressWithBlackInkAndTheGuide) {
  pad->DrawGuide(false);
  pad->PenSize(8);
  TimerStroke({100, 10}, {100, 60});
  const QString text = pad->toBASE64();
  const QString prefix = "data:image/jpeg;base64,";
  ASSERT_TRUE(text.startsWith(prefix));
  EXPECT_FALSE(text.contains('\n') || text.contains('\r'));
  const QByteArray jpeg = fw::DecodeBase64(text.mid(prefix.size()));
  ASSERT_GE(jpeg.size(), 2);
  EXPECT_EQ(uchar(jpeg[0]), 0xFF);
  EXPECT_EQ(uchar(jpeg[1]), 0xD8);
  const QImage image = QImage::fromData(jpeg, "JPEG");
  ASSERT_EQ(image.size(), QSize(200, 100));
  const QColor ink = image.pixelColor(103, 30);
  EXPECT_LT(ink.red() + ink.green() + ink.blue(), 120) << "black, not the red pen";
  // The guide line, one pixel at scale 1: JPEG keeps its darkness, not its hue.
  const QColor guide = image.pixelColor(150, 93), paper = image.pixelColor(150, 80);
  EXPECT_LT(guide.lightness(), paper.lightness() - 80) << "the guide is exported though DrawGuide is off";
}

// Mended: a press puts the sampling position at the press point, so a tick
// before the first drag of a new stroke does not join it to the old one.
TEST_F(SignatureTest, ANewStrokeNeverStartsWithASegmentFromTheLastOne) {
  TimerStroke({20, 20}, {150, 80});
  const size_t firstStroke = pad->points().size();
  testinput::Press(pad, {20, 50});
  Advance(30);  // ticks before any drag
  testinput::Drag(pad, {40, 60});
  Advance(10);
  testinput::Release(pad, {40, 60});
  for (size_t i = firstStroke; i < pad->points().size(); ++i)
    if (pad->points()[i]) {
      EXPECT_NE(*pad->points()[i], fw::Point(150, 80)) << "entry " << i;
    }
  const QImage image = Render(pad, 1);
  EXPECT_EQ(image.pixelColor(85, 65), Q(kBackground)) << "midway between the old end and the new start";
}

}  // namespace
