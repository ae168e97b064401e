// The fade label and panel: the gradient's truncated channels, stops cut
// into segments, the label's stencil (black under three stops, transparency,
// the opaque frame, alignment) at scale factors 1 and 2, the panel's square
// buffer and its turn.

#include "controls/textdisplay/KestovaFade.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QColor At(const fw::Ref<fw::Picture>& p, int x, int y = 0) { return p->ToQImage().pixelColor(x, y); }

TEST(FadeGradient, RedToBlueOverFour) {
  auto p = fw::New<fw::Picture>(4, 1, 32);
  KestovaFade::DrawGradient(p->Graphics(), fw::Color::RGB(255, 0, 0), fw::Color::RGB(0, 0, 255), false);
  EXPECT_EQ(At(p, 0), QColor(0, 0, 255));
  EXPECT_EQ(At(p, 1), QColor(63, 0, 191));
  EXPECT_EQ(At(p, 2), QColor(127, 0, 127));
  EXPECT_EQ(At(p, 3), QColor(191, 0, 63));
  // Vertical runs down the rows the same way.
  auto v = fw::New<fw::Picture>(1, 4, 32);
  KestovaFade::DrawGradient(v->Graphics(), fw::Color::RGB(255, 0, 0), fw::Color::RGB(0, 0, 255), true);
  EXPECT_EQ(At(v, 0, 1), QColor(63, 0, 191));
}

TEST(FadeGradient, EqualChannelsTruncateOneLower) {
  auto p = fw::New<fw::Picture>(3, 1, 32);
  KestovaFade::DrawGradient(p->Graphics(), fw::Color::RGB(7, 7, 7), fw::Color::RGB(7, 7, 7), false);
  EXPECT_EQ(At(p, 2), QColor(6, 6, 6));
  EXPECT_EQ(At(p, 0), QColor(7, 7, 7));
}

TEST(FadeGradient, FourStopsOverAHundred) {
  auto p = fw::New<fw::Picture>(100, 1, 32);
  const std::vector<fw::Color> stops{fw::Color::RGB(255, 0, 0), fw::Color::RGB(0, 255, 0),
                                     fw::Color::RGB(0, 0, 255), fw::Color::RGB(0, 0, 0)};
  EXPECT_EQ(KestovaFade::DrawStops(p->Graphics(), stops, 0, 100, 1), 99);
  EXPECT_EQ(At(p, 0), QColor(255, 0, 0));
  EXPECT_EQ(At(p, 33), QColor(0, 255, 0));
  EXPECT_EQ(At(p, 66), QColor(0, 0, 255));
  // More pairs than columns: nothing drawn, no failure.
  EXPECT_EQ(KestovaFade::DrawStops(p->Graphics(), std::vector<fw::Color>(200, fw::Color::RGB(1, 1, 1)), 0, 100, 1), 0);
}

// Pixels that differ from the window behind the label (its lower right corner).
QRect InkBox(const QImage& image) {
  const QColor ground = image.pixelColor(image.width() - 1, image.height() - 1);
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != ground) box |= QRect(x, y, 1, 1);
  return box;
}

// The most saturated ink: the text's own colour where it covers whole pixels.
QColor Darkest(const QImage& image) {
  QColor best = image.pixelColor(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() + c.blue() < best.green() + best.blue()) best = c;
    }
  return best;
}

class FadeLabelTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    label = Add<KestovaFadeLabel>(10, 10, 200, 40);
    label->Text("MMMM");
    label->TextSize(20);
  }
  KestovaFadeLabel* label = nullptr;
};

TEST_P(FadeLabelTest, FewerThanThreeStopsDrawBlack) {
  const double s = GetParam();
  label->AddColor(fw::Color::RGB(255, 0, 0));
  label->AddColor(fw::Color::RGB(255, 0, 0));
  QImage image = Render(label, s);
  const QRect box = InkBox(image);
  ASSERT_FALSE(box.isEmpty());
  EXPECT_NEAR(box.left(), int(5 * s), 2 * s);  // left alignment: 5 points in
  EXPECT_EQ(Darkest(image), QColor(0, 0, 0));
  label->AddColor(fw::Color::RGB(255, 0, 0));
  image = Render(label, s);
  EXPECT_EQ(Darkest(image), QColor(255, 0, 0));
}

TEST_P(FadeLabelTest, TransparencyHidesTheTextButNotTheFrame) {
  const double s = GetParam();
  label->Border(true);
  label->BorderColor(fw::Color::RGB(0, 0, 255));
  label->Transparency(255);
  const QImage image = Render(label, s);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(InkBox(image.copy(2, 2, image.width() - 4, image.height() - 4)), QRect());  // only the window
}

TEST_P(FadeLabelTest, AlignmentOutsideTheRangeStartsAtZero) {
  const double s = GetParam();
  label->Alignment(2);
  const int right = InkBox(Render(label, s)).right();
  EXPECT_GT(right, int(150 * s));
  label->Alignment(3);
  EXPECT_LT(InkBox(Render(label, s)).left(), int(3 * s));
}

INSTANTIATE_TEST_SUITE_P(Scales, FadeLabelTest, ::testing::Values(1.0, 2.0));

class FadeTest : public kestova::test::ControlTest {};

TEST_F(FadeTest, TextSizeZeroReadsTwelveAfterAPaint) {
  auto* label = Add<KestovaFadeLabel>(10, 10, 200, 40);
  label->Text("Hi");
  EXPECT_EQ(label->TextSize(), 0);
  Render(label, 1);
  EXPECT_EQ(label->TextSize(), 12);
}

TEST_F(FadeTest, RemoveColorBounds) {
  auto* label = Add<KestovaFadeLabel>(10, 10, 200, 40);
  label->AddColor(fw::Color::RGB(1, 2, 3));
  label->RemoveColor(1);
  EXPECT_EQ(label->Colors.size(), 1u);
  EXPECT_THROW(label->RemoveColor(-1), fw::OutOfBoundsException);
  label->RemoveColor(0);
  EXPECT_TRUE(label->Colors.empty());
}

TEST_F(FadeTest, PanelBufferFollowsTheLongerSide) {
  auto* panel = Add<KestovaFadePanel>(10, 10, 300, 100);
  Render(panel, 1);
  EXPECT_EQ(panel->BufferSide(), 450);
  panel->Height(200);
  Render(panel, 1);
  EXPECT_EQ(panel->BufferSide(), 450);
  panel->Width(320);
  panel->Height(100);
  Render(panel, 2);
  EXPECT_EQ(panel->BufferSide(), 480);
}

TEST_F(FadeTest, PanelFill) {
  auto* panel = Add<KestovaFadePanel>(10, 10, 100, 60);
  for (double s : {1.0, 2.0}) {
    EXPECT_EQ(Render(panel, s).pixelColor(int(50 * s), int(30 * s)), QColor(255, 255, 255));
  }
  panel->AddColor(fw::Color::RGB(0, 128, 0));
  EXPECT_EQ(Render(panel, 1).pixelColor(50, 30), QColor(0, 128, 0));
  panel->AddColor(fw::Color::RGB(0, 0, 255));
  panel->Colors.front() = fw::Color::RGB(255, 0, 0);  // a direct change shows at the next paint
  const QImage two = Render(panel, 1);
  EXPECT_GT(two.pixelColor(1, 30).red(), 150);   // the left end near the first stop
  EXPECT_GT(two.pixelColor(98, 30).blue(), 150);  // the right end near the second
  panel->Rotation(90);
  EXPECT_NEAR(panel->RotationRadians(), 1.5707957651, 1e-9);
  const QImage turned = Render(panel, 1);
  EXPECT_NEAR(turned.pixelColor(10, 30).red(), turned.pixelColor(90, 30).red(), 8);  // a turned gradient runs down
  panel->Border(true);
  EXPECT_EQ(Render(panel, 2).pixelColor(0, 0), QColor(0, 0, 0));
}

// A panel whose square is too large for a picture draws the part of the
// square under its part in view, turned as the whole square would be. The
// square of a 40,000 x 20 panel is 60,000 points, centred on (19,999, 9):
// unturned, point x shows the square's column x + 10,001 of the red to blue
// fade; turned a quarter, every point of the strip lies about the middle.
class FadePanelWide : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {};

TEST_P(FadePanelWide, DrawsThePartOfItsSquareInView) {
  const double s = GetParam();
  auto* panel = Add<KestovaFadePanel>(10, 10, 40000, 20);
  panel->AddColor(fw::Color::RGB(255, 0, 0));
  panel->AddColor(fw::Color::RGB(0, 0, 255));
  Open();
  const auto at = [&](const QImage& image, double x) { return image.pixelColor(int((10 + x) * s), int(20 * s)); };
  kestova::test::EffectiveScale exact(s);
  const QImage flat = window_->grab().toImage();
  EXPECT_EQ(panel->BufferSide(), 60000);
  for (double x : {0.0, 700.0}) {
    const double blue = 255 * (x + 10001) / 60000;
    EXPECT_NEAR(at(flat, x).blue(), blue, 2) << x;
    EXPECT_NEAR(at(flat, x).red(), 255 - blue, 2) << x;
  }
  panel->Rotation(90);
  const QImage turned = window_->grab().toImage();
  for (double x : {0.0, 700.0}) {
    EXPECT_NEAR(at(turned, x).red(), 127, 2) << x;
    EXPECT_NEAR(at(turned, x).blue(), 127, 2) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, FadePanelWide, ::testing::Values(1.0, 2.0));

}  // namespace
