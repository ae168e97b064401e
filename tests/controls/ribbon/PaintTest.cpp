// The ribbon's paint cycle: the buffer at the size times the scale factor,
// the background of the style, the content area while the tab bar is
// hidden, the outer border below the top of the window, a locked paint.

#include "RibbonTestSupport.h"

#include "tests/support/ControlTest.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace ribbontest;
using Styles = KestovaRibbon::Styles;

class RibbonPaint : public kestova::test::ControlTest {
 protected:
  KestovaRibbon* Make(int top = 0) {
    ribbon = Add<KestovaRibbon>(0, top, 400, 100);
    ribbon->Style(Styles::Light);
    return ribbon;
  }
  QImage PaintAt(double scale) {
    kestova::test::EffectiveScale at(scale);
    return ribbon->grab().toImage();
  }
  static QRgb At(const QImage& image, int x, int y) { return image.pixelColor(x, y).rgb(); }
  KestovaRibbon* ribbon = nullptr;
};

const QRgb kLightBackground = qRgb(0xF5, 0xF6, 0xF7);
const QRgb kAccent = qRgb(0x34, 0x98, 0xDB);  // the light border and tab border

TEST_F(RibbonPaint, TheBufferFollowsSizeAndScale) {
  Make();
  PaintAt(2);
  ASSERT_FALSE(Access::buffer(*ribbon).IsNil());
  EXPECT_EQ(Access::buffer(*ribbon)->Width(), 800);
  EXPECT_EQ(Access::buffer(*ribbon)->Height(), 200);
  const QImage at1 = PaintAt(1);
  EXPECT_EQ(Access::buffer(*ribbon)->Width(), 400);
  EXPECT_EQ(Access::buffer(*ribbon)->Height(), 100);
  EXPECT_EQ(At(at1, 200, 50), kLightBackground);
  // A fractional product keeps its buffer from paint to paint.
  ribbon->Width(401);
  PaintAt(1.5);
  const fw::Picture* first = Access::buffer(*ribbon).get();
  EXPECT_EQ(first->Width(), 601);
  PaintAt(1.5);
  EXPECT_EQ(Access::buffer(*ribbon).get(), first);
  // No size: nothing to paint and no failure.
  ribbon->Height(0);
  PaintAt(2);
}

// Without tabs only the background and, below the window's top, the border
// along the first and last rows.
TEST_F(RibbonPaint, WithoutTabsBackgroundAndBorder) {
  Make(135);
  for (double scale : {1.0, 2.0}) {
    const QImage image = PaintAt(scale);
    const int last = image.height() - 1;
    EXPECT_EQ(At(image, 100, 0), kAccent) << scale;
    EXPECT_EQ(At(image, 100, last), kAccent) << scale;
    EXPECT_EQ(At(image, 0, 1), kLightBackground) << scale;  // no sides
    EXPECT_EQ(At(image, 100, last - 1), kLightBackground) << scale;
    EXPECT_EQ(At(image, 100, image.height() / 2), kLightBackground) << scale;
  }
  ribbon->HasBorder(false);
  EXPECT_EQ(At(PaintAt(1), 100, 0), kLightBackground);
}

TEST_F(RibbonPaint, AtTheTopOfTheWindowNoBorder) {
  Make(0);
  const QImage image = PaintAt(2);
  EXPECT_EQ(At(image, 100, 0), kLightBackground);
  EXPECT_EQ(At(image, 100, image.height() - 1), kLightBackground);
}

// The tab bar hidden: the selected tab's background over everything and
// its border on the first and last rows; the very first paint already
// shows the first tab.
TEST_F(RibbonPaint, TheTabBarHiddenShowsTheTabsArea) {
  Make(0);
  ribbon->TabBarVisible(false);
  ribbon->AddTab(tabNamed(QStringLiteral("T0")));
  ribbon->AddTab(tabNamed(QStringLiteral("T1")));
  for (double scale : {1.0, 2.0}) {
    const QImage image = PaintAt(scale);
    const int last = image.height() - 1;
    EXPECT_EQ(At(image, 10, 0), kAccent) << scale;
    EXPECT_EQ(At(image, 10, last), kAccent) << scale;
    EXPECT_EQ(At(image, 10, 1), qRgb(255, 255, 255)) << scale;
    EXPECT_EQ(At(image, 10, last - 1), qRgb(255, 255, 255)) << scale;
  }
  EXPECT_EQ(ribbon->SelectedTab(), ribbon->Tab(0));
}

TEST_F(RibbonPaint, TheBackgroundOfTheStyle) {
  Make(0);
  ribbon->Style(Styles(5));  // no palette: black, as every start colour
  EXPECT_EQ(At(PaintAt(1), 200, 50), qRgb(0, 0, 0));
  ribbon->CustomColors(true);
  ribbon->BackgroundColor(fw::Color::RGB(10, 20, 30));
  for (Styles style : {Styles::Light, Styles::Dark}) {
    ribbon->Style(style);
    EXPECT_EQ(At(PaintAt(2), 200, 50), qRgb(10, 20, 30));
  }
}

// Automatic in a dark desktop: the style reads Automatic and the dark
// content area shows.
TEST_F(RibbonPaint, AutomaticPaintsDarkOnADarkDesktop) {
  Make(0);
  DarkDesktop dark;
  ribbon->Style(Styles::Automatic);
  ribbon->TabBarVisible(false);
  ribbon->AddTab(tabNamed(QStringLiteral("T0")));
  EXPECT_EQ(ribbon->Style(), Styles::Automatic);
  EXPECT_EQ(At(PaintAt(1), 200, 50), qRgb(0x36, 0x36, 0x36));
}

// Locked, a paint shows the last drawing and changes nothing.
TEST_F(RibbonPaint, ALockedPaintChangesNothing) {
  Make(0);
  const QImage before = PaintAt(1);
  const fw::Picture* buffer = Access::buffer(*ribbon).get();
  ribbon->LockUpdate(true);
  ribbon->AddTab(tabNamed(QStringLiteral("T0")));
  ribbon->Style(Styles::Dark);
  const QImage locked = PaintAt(1);
  EXPECT_EQ(Access::buffer(*ribbon).get(), buffer);
  EXPECT_TRUE(ribbon->SelectedTab().IsNil());
  EXPECT_EQ(At(locked, 200, 50), At(before, 200, 50));
  ribbon->LockUpdate(false);
  EXPECT_EQ(At(PaintAt(1), 200, 50), qRgb(0x36, 0x36, 0x36));  // the dark content area
}

}  // namespace
