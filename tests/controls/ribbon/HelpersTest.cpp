// The ribbon's icon and text helpers: the caption font on a graphics, icon
// silhouettes in one colour, the representation of a button's icon for a
// size in pixels, and the style's recolouring.

#include "RibbonTestSupport.h"

#include "framework/core/Exceptions.h"
#include "tests/support/ControlTest.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace ribbontest;
using Styles = KestovaRibbon::Styles;

// An n x n bitmap whose opacity runs from clear (left) to opaque (right),
// in red.
fw::Ref<fw::Picture> ramp(int n) {
  QImage image(n, n, QImage::Format_ARGB32);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) image.setPixel(x, y, qRgba(255, 0, 0, x * 255 / (n - 1)));
  return fw::Picture::FromQImage(image);
}

class RibbonHelpers : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ribbon = Add<KestovaRibbon>(0, 0, 400, 100);
  }
  KestovaRibbon* ribbon = nullptr;
};

TEST_F(RibbonHelpers, TextPropertiesScaleTheSize) {
  const auto picture = fw::New<fw::Picture>(10, 10);
  fw::Graphics& g = picture->Graphics();
  const auto button = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("B"));
  button->TextFont(QString());
  button->TextSize(0);
  button->TextBold(true);
  button->TextUnderline(true);
  for (double scale : {1.0, 2.0}) {
    kestova::test::EffectiveScale at(scale);
    Access::applyTextProperties(*ribbon, button.get(), g);
    EXPECT_EQ(g.FontName(), QStringLiteral("Helvetica"));
    EXPECT_DOUBLE_EQ(g.FontSize(), 12 * scale);
    EXPECT_TRUE(g.Bold());
    EXPECT_FALSE(g.Italic());
    EXPECT_TRUE(g.Underline());
  }
  kestova::test::EffectiveScale at(2);
  button->TextSize(10);
  button->TextFont(QStringLiteral("Courier"));
  Access::applyTextProperties(*ribbon, button.get(), g);
  EXPECT_DOUBLE_EQ(g.FontSize(), 20);
  EXPECT_EQ(g.FontName(), QStringLiteral("Courier"));
  EXPECT_THROW(Access::applyTextProperties(*ribbon, nullptr, g), fw::NilObjectException);
}

// Every pixel takes the colour's red, green and blue and the icon's
// opacity, whatever the colour's own transparency.
TEST_F(RibbonHelpers, ColorizeKeepsSizeAndOpacity) {
  const auto icon = ramp(24);
  const QImage source = icon->ToQImage().convertToFormat(QImage::Format_ARGB32);
  for (fw::Color c : {fw::Color::RGB(0, 0, 255), fw::Color::RGB(0, 0, 255, 200)}) {
    const auto result = Access::colorizeIcon(icon, c);
    ASSERT_EQ(result->Width(), 24);
    ASSERT_EQ(result->Height(), 24);
    const QImage image = result->ToQImage().convertToFormat(QImage::Format_ARGB32);
    for (int x : {0, 5, 12, 23}) {
      const QRgb pixel = image.pixel(x, 7);
      EXPECT_NEAR(qAlpha(pixel), qAlpha(source.pixel(x, 7)), 1) << x;
      if (qAlpha(pixel) > 128) {
        EXPECT_EQ(QColor(pixel).rgb(), qRgb(0, 0, 255)) << x;
      }
    }
  }
  // The source stays as it was.
  EXPECT_EQ(qRed(icon->ToQImage().convertToFormat(QImage::Format_ARGB32).pixel(23, 0)), 255);
  const auto clear = fw::New<fw::Picture>(8, 8);
  const QImage none = Access::colorizeIcon(clear, fw::Color::RGB(0, 0, 0))->ToQImage();
  EXPECT_EQ(qAlpha(none.pixel(4, 4)), 0);
}

// 32 and 33 pixels at scale 2 both ask for 16 x 16 points: the 32-pixel
// bitmap of a set of 16, 32 and 34 pixels (16.5 points would take the 34).
TEST_F(RibbonHelpers, ButtonIconsAskWholePoints) {
  kestova::test::EffectiveScale at(2);
  const auto set = fw::New<fw::Picture>(16, 16, std::vector<fw::Ref<fw::Picture>>{ramp(16), ramp(32), ramp(34)});
  const auto button = fw::New<KestovaRibbonButtonSmall>(QStringLiteral("B"), set);
  button->IconShift(false);
  EXPECT_EQ(Access::getButtonIcon(*ribbon, button.get(), 32).get(), set->ImageAt(1).get());
  EXPECT_EQ(Access::getButtonIcon(*ribbon, button.get(), 33).get(), set->ImageAt(1).get());
  // Recoloured: a new picture of the representation's size.
  button->IconShift(true);
  const auto shifted = Access::getButtonIcon(*ribbon, button.get(), 33);
  EXPECT_NE(shifted.get(), set->ImageAt(1).get());
  EXPECT_EQ(shifted->Width(), 32);
  EXPECT_TRUE(Access::getButtonIcon(*ribbon, nullptr, 32).IsNil());
  EXPECT_THROW(Access::getButtonIcon(*ribbon, fw::New<KestovaRibbonButton>().get(), 32), fw::NilObjectException);
}

TEST_F(RibbonHelpers, ShiftFollowsTheStyleInEffect) {
  const auto icon = ramp(8);
  const auto colourOf = [&] {
    return QColor(Access::shiftIcon(*ribbon, icon)->ToQImage().convertToFormat(QImage::Format_ARGB32).pixel(7, 3)).rgb();
  };
  ribbon->Style(Styles::Light);
  EXPECT_EQ(colourOf(), qRgb(0, 0, 0));
  ribbon->Style(Styles::Dark);
  EXPECT_EQ(colourOf(), qRgb(255, 255, 255));
  {
    DarkDesktop dark;
    ribbon->Style(Styles::Automatic);
    EXPECT_EQ(colourOf(), qRgb(255, 255, 255));
  }
  ribbon->ShiftIconsByStyle(false);
  EXPECT_EQ(Access::shiftIcon(*ribbon, icon).get(), icon.get());
}

}  // namespace
