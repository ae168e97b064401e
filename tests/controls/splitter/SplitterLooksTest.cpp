// The splitter's four looks, rendered offscreen through the control's
// paint: the grip's lines and squares, the border lines, the shading's
// columns, the pressed Blue/Office colours and a style without a look.

#include "controls/splitter/KestovaSplitter.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/core/Color.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using kestova::test::EffectiveScale;

const QColor kWindow(255, 255, 255);
const QColor kGrey(230, 230, 230);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBorderDark(114, 117, 121);
const QColor kBorderLight(235, 235, 235);

// The control's place on the window, so what it leaves transparent shows
// the window's white.
QImage RenderAt(QWidget* control, double s) {
  EffectiveScale at(s);
  QWidget* window = control->window();
  return window->grab(QRect(control->mapTo(window, QPoint(0, 0)), control->size())).toImage();
}

class SplitterLooksTest : public kestova::test::ControlTest {
 protected:
  KestovaSplitter* Make(int width, int height, int64_t style) {
    auto* bar = Add<KestovaSplitter>(10, 10, width, height);
    bar->Transparent(true);
    bar->Style(style);
    return bar;
  }
  static QColor Dark() { return fw::Color::DarkBevelColor().ToQColor(); }
  static QColor Light() { return fw::Color::LightBevelColor().ToQColor(); }
};

// Vertical 12 x 185: grip corner (2, 87.5); its middle row 92 is exact.
TEST_F(SplitterLooksTest, PlainVertical) {
  KestovaSplitter* bar = Make(12, 185, 0);
  Open();
  const QImage image = RenderAt(bar, 1);
  ASSERT_EQ(image.size(), QSize(12, 185));
  for (int x : {3, 6, 9}) EXPECT_EQ(image.pixelColor(x, 92), Dark()) << x;
  for (int x : {4, 7, 10}) EXPECT_EQ(image.pixelColor(x, 92), Light()) << x;
  EXPECT_EQ(image.pixelColor(5, 92), kGrey);
  for (int x = 0; x < 12; ++x) {
    EXPECT_EQ(image.pixelColor(x, 0), Dark()) << x;    // the two ends
    EXPECT_EQ(image.pixelColor(x, 184), Dark()) << x;
  }
  EXPECT_EQ(image.pixelColor(0, 50), kGrey);  // the long sides stay grey
  EXPECT_EQ(image.pixelColor(11, 50), kGrey);
}

// Horizontal 200 x 12: grip over columns 96-105, rows 1-10.
TEST_F(SplitterLooksTest, PlainHorizontal) {
  KestovaSplitter* bar = Make(200, 12, 0);
  Open();
  const QImage image = RenderAt(bar, 1);
  for (int y : {2, 5, 8}) EXPECT_EQ(image.pixelColor(100, y), Dark()) << y;
  for (int y : {3, 6, 9}) EXPECT_EQ(image.pixelColor(100, y), Light()) << y;
  EXPECT_EQ(image.pixelColor(95, 2), kGrey);
  EXPECT_EQ(image.pixelColor(96, 2), Dark());
  EXPECT_EQ(image.pixelColor(105, 2), Dark());
  EXPECT_EQ(image.pixelColor(106, 2), kGrey);
  for (int y = 0; y < 12; ++y) {
    EXPECT_EQ(image.pixelColor(0, y), Dark()) << y;
    EXPECT_EQ(image.pixelColor(199, y), Dark()) << y;
  }
  EXPECT_EQ(image.pixelColor(50, 0), kGrey);
  EXPECT_EQ(image.pixelColor(50, 11), kGrey);
}

// A square bar draws as a horizontal one: grip rows, dark end columns.
TEST_F(SplitterLooksTest, PlainSquareIsHorizontal) {
  KestovaSplitter* bar = Make(40, 40, 0);
  Open();
  const QImage image = RenderAt(bar, 1);
  // Grip corner (16, 15): dark rows 16, 19 and 22 across columns 16-25.
  for (int y : {16, 19, 22}) EXPECT_EQ(image.pixelColor(20, y), Dark()) << y;
  EXPECT_EQ(image.pixelColor(20, 17), Light());
  for (int y : {5, 20, 35}) {
    EXPECT_EQ(image.pixelColor(0, y), Dark()) << y;
    EXPECT_EQ(image.pixelColor(39, y), Dark()) << y;
  }
  EXPECT_EQ(image.pixelColor(20, 0), kGrey);
}

// Scale 2: a 20-pixel grip at (3, 175), lines still one pixel wide.
TEST_F(SplitterLooksTest, PlainAtScale2) {
  KestovaSplitter* bar = Make(12, 185, 0);
  Open();
  const QImage image = RenderAt(bar, 2);
  ASSERT_EQ(image.size(), QSize(24, 370));
  for (int x : {5, 11, 17}) EXPECT_EQ(image.pixelColor(x, 185), Dark()) << x;
  for (int x : {7, 13, 19}) EXPECT_EQ(image.pixelColor(x, 185), Light()) << x;
  for (int x : {6, 12, 18}) EXPECT_EQ(image.pixelColor(x, 185), kGrey) << x;
}

// Vertical 11 x 200: three dark columns 4, 6 and 8, rows 93-106; the rest
// of the bar shows the window.
TEST_F(SplitterLooksTest, LinuxIsTransparentButTheGrip) {
  KestovaSplitter* bar = Make(11, 200, 3);
  Open();
  const QImage image = RenderAt(bar, 1);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 11; ++x) {
      const bool line = (x == 4 || x == 6 || x == 8) && y >= 93 && y <= 106;
      ASSERT_EQ(image.pixelColor(x, y), line ? Dark() : kWindow) << x << "," << y;
    }
}

// Vertical 12 x 186: dark and light lines on the left, the shading across,
// ridges at columns 3/4, 6/7 and 9/10 in rows 88-97.
TEST_F(SplitterLooksTest, LeopardVertical) {
  KestovaSplitter* bar = Make(12, 186, 1);
  Open();
  const QImage image = RenderAt(bar, 1);
  for (int y : {0, 50, 185}) {
    EXPECT_EQ(image.pixelColor(0, y), kBorderDark) << y;
    EXPECT_EQ(image.pixelColor(1, y), kBorderLight) << y;
    EXPECT_EQ(image.pixelColor(2, y), QColor(192, 194, 194)) << y;
    EXPECT_EQ(image.pixelColor(6, y), QColor(172, 174, 174)) << y;
    EXPECT_EQ(image.pixelColor(11, y), QColor(147, 149, 149)) << y;  // the far line lies outside
  }
  for (int y : {88, 97}) {
    for (int x : {3, 6, 9}) EXPECT_EQ(image.pixelColor(x, y), kBlack) << x << "," << y;
    for (int x : {4, 7, 10}) EXPECT_EQ(image.pixelColor(x, y), kWhite) << x << "," << y;
  }
  EXPECT_NE(image.pixelColor(3, 98), kBlack);
  EXPECT_NE(image.pixelColor(3, 87), kBlack);
}

TEST_F(SplitterLooksTest, LeopardHorizontal) {
  KestovaSplitter* bar = Make(210, 12, 1);
  Open();
  const QImage image = RenderAt(bar, 1);
  EXPECT_EQ(image.pixelColor(20, 0), kBorderDark);
  EXPECT_EQ(image.pixelColor(20, 1), kBorderLight);
  EXPECT_EQ(image.pixelColor(20, 11), QColor(147, 149, 149));
  for (int x : {101, 110}) {
    for (int y : {2, 5, 8}) EXPECT_EQ(image.pixelColor(x, y), kBlack) << x << "," << y;
    for (int y : {3, 6, 9}) EXPECT_EQ(image.pixelColor(x, y), kWhite) << x << "," << y;
  }
  EXPECT_NE(image.pixelColor(100, 2), kBlack);
  EXPECT_NE(image.pixelColor(111, 2), kBlack);
}

// Scale 2: the light line lies at 1 point, column 2; column 1 is shading.
TEST_F(SplitterLooksTest, LeopardAtScale2) {
  KestovaSplitter* bar = Make(12, 186, 1);
  Open();
  const QImage image = RenderAt(bar, 2);
  EXPECT_EQ(image.pixelColor(0, 20), kBorderDark);
  EXPECT_EQ(image.pixelColor(2, 20), kBorderLight);
  EXPECT_NE(image.pixelColor(1, 20), kBorderLight);
  EXPECT_NE(image.pixelColor(1, 20), kBorderDark);
}

// Released, vertical 11 x 185: grip at (5, 88), two dark squares with a
// white strip towards the far edge.
TEST_F(SplitterLooksTest, BlueOfficeReleasedVertical) {
  KestovaSplitter* bar = Make(11, 185, 2);
  Open();
  const QImage image = RenderAt(bar, 1);
  EXPECT_EQ(image.pixelColor(2, 20), QColor(224, 234, 246));
  EXPECT_EQ(image.pixelColor(10, 20), QColor(202, 218, 238));
  for (int y : {88, 89, 90, 93, 94, 95})
    for (int x : {5, 6, 7}) {
      const bool white = x == 7 && (y == 89 || y == 90 || y == 94 || y == 95);
      EXPECT_EQ(image.pixelColor(x, y), white ? kWhite : kBlack) << x << "," << y;
    }
  for (int y : {91, 92, 96}) EXPECT_EQ(image.pixelColor(6, y), image.pixelColor(6, 20)) << y;
}

// Pressed, horizontal 211 x 11: orange shading, grip at (102, 4).
TEST_F(SplitterLooksTest, BlueOfficePressedHorizontal) {
  KestovaSplitter* bar = Make(211, 11, 2);
  Open();
  testinput::Press(bar, {20, 5});
  const QImage image = RenderAt(bar, 1);
  EXPECT_EQ(image.pixelColor(20, 2), QColor(255, 234, 186));
  EXPECT_EQ(image.pixelColor(20, 10), QColor(255, 198, 126));
  for (int x : {102, 103, 104, 107, 108, 109})
    for (int y : {4, 5, 6}) {
      const bool white = y == 6 && x != 102 && x != 107;
      EXPECT_EQ(image.pixelColor(x, y), white ? kWhite : kBlack) << x << "," << y;
    }
  testinput::Release(bar, {20, 5});
  EXPECT_EQ(RenderAt(bar, 1).pixelColor(20, 2), QColor(224, 234, 246));  // released: blue again
}

// A style without a look draws nothing, and a valid one afterwards draws.
TEST_F(SplitterLooksTest, Style4PaintsNothing) {
  KestovaSplitter* bar = Make(12, 185, 4);
  Open();
  for (double s : {1.0, 2.0}) {
    const QImage image = RenderAt(bar, s);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixelColor(x, y), kWindow) << x << "," << y;
  }
  bar->Style(0);
  EXPECT_EQ(RenderAt(bar, 1).pixelColor(0, 50), kGrey);
}

}  // namespace
