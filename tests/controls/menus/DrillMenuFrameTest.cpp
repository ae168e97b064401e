#include "controls/menus/KestovaDrillMenu.h"

#include "tests/controls/menus/DrillMenuTestSupport.h"
#include "tests/support/ControlTest.h"

#include "framework/core/Color.h"
#include "framework/graphics/Graphics.h"

#include <QImage>

namespace {

using drilltest::ItemRef;
using drilltest::Make;
using kestova::test::ControlTest;
using kestova::test::ScaleScope;

const QRgb kFrameRed = qRgb(255, 0, 0);
const QRgb kMenuBlue = qRgb(0, 0, 255);

// The frame of a resting menu: an outline one point wide in the border
// colour, its corners rounded by BorderRadius and cut away outside the arc.
class DrillFrame : public ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  KestovaDrillMenu* Menu() {
    auto* menu = Add<KestovaDrillMenu>(0, 0, 300, 300);
    menu->CustomColors(true);
    menu->BGColor(fw::Color::RGB(0, 0, 255));
    menu->BorderColor(fw::Color::RGB(255, 0, 0));
    return menu;
  }
};

TEST_P(DrillFrame, APenOfOnePointAlongEveryEdge) {
  const double s = GetParam();
  ScaleScope scale(s);
  const QImage img = Render(Menu(), s);
  const int W = img.width(), H = img.height(), pen = int(s);
  ASSERT_EQ(W, int(300 * s));
  for (int i = 0; i < pen; ++i) {
    EXPECT_EQ(img.pixel(i, H / 2), kFrameRed) << "left " << i;
    EXPECT_EQ(img.pixel(W - 1 - i, H / 2), kFrameRed) << "right " << i;
    EXPECT_EQ(img.pixel(W / 2, i), kFrameRed) << "top " << i;
  }
  EXPECT_EQ(img.pixel(pen, H / 2), kMenuBlue);
  EXPECT_EQ(img.pixel(W - 1 - pen, H / 2), kMenuBlue);
  EXPECT_EQ(img.pixel(W / 2, pen), kMenuBlue);
  // The bottom edge is drawn half a pen above the bottom: one pen of red
  // spread over the last pen + 1 rows, the very last row at most half red.
  int red = 0;
  for (int y = H - 1 - pen; y < H; ++y) red += qRed(img.pixel(W / 2, y));
  EXPECT_NEAR(red, 255 * pen, 2);
  EXPECT_LE(qRed(img.pixel(W / 2, H - 1)), 128);
  EXPECT_EQ(qBlue(img.pixel(W / 2, H - 1 - 2 * pen)), 255);
}

TEST_P(DrillFrame, CornersAreCutOutsideTheArc) {
  const double s = GetParam();
  ScaleScope scale(s);
  KestovaDrillMenu* menu = Menu();
  QImage img = Render(menu, s);
  const int W = img.width(), H = img.height();
  // Outside the arc neither frame nor fill: what lies under the control.
  for (const QPoint corner : {QPoint(0, 0), QPoint(W - 1, 0), QPoint(0, H - 1), QPoint(W - 1, H - 1)}) {
    const QRgb c = img.pixel(corner);
    EXPECT_TRUE(qRed(c) != 255 && qBlue(c) != 255) << corner.x() << "," << corner.y();
  }
  // On the diagonal the arc crosses (red, at scale 1 smoothed over the
  // fill), then the fill inside it.
  int arc = 0;
  for (int d = 0; d < int(8 * s); ++d)
    if (qRed(img.pixel(d, d)) > 100 && qGreen(img.pixel(d, d)) < 50) ++arc;
  EXPECT_GT(arc, 0);
  EXPECT_EQ(img.pixel(int(8 * s), int(8 * s)), kMenuBlue);
  // No radius: square corners, the outline (its joins smoothed) reaching
  // the corner pixel.
  menu->BorderRadius(0);
  img = Render(menu, s);
  EXPECT_GT(qRed(img.pixel(0, 0)), 150);
  EXPECT_GT(qRed(img.pixel(W - 1, 0)), 150);
  EXPECT_EQ(qGreen(img.pixel(0, 0)), 0);
}

TEST_P(DrillFrame, TheSystemsBevelWithoutCustomColours) {
  const double s = GetParam();
  ScaleScope scale(s);
  KestovaDrillMenu* menu = Menu();
  menu->CustomColors(false);
  const QImage img = Render(menu, s);
  EXPECT_EQ(img.pixel(0, img.height() / 2), fw::Color::DarkBevelColor().ToQColor().rgb());
  EXPECT_EQ(img.pixel(int(s), img.height() / 2), fw::Color::LightTingeColor().ToQColor().rgb());
}

INSTANTIATE_TEST_SUITE_P(Scale, DrillFrame, ::testing::Values(1.0, 2.0));

// A slide: the two levels side by side, the outgoing one with its own frame,
// the incoming one without; over both the system's outline, whatever the
// custom colours, and the corners cut.
class DrillSlideFrame : public ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  // A blue menu of the top-level items a and b, a holding c; top-level rows
  // green, the child level's rows yellow.
  KestovaDrillMenu* TwoLevels(int left, int width) {
    auto* menu = Add<KestovaDrillMenu>(left, 0, width, 300);
    menu->CustomColors(true);
    menu->BGColor(fw::Color::RGB(0, 0, 255));
    menu->AddItem(a);
    menu->AddItem(Make(QStringLiteral("b")));
    a->AddItem(Make(QStringLiteral("c")));
    menu->DrawItemBackground = [](fw::Graphics& g, const ItemRef& item, bool) {
      g.DrawingColor(item->Parent() ? fw::Color::RGB(255, 255, 0) : fw::Color::RGB(0, 255, 0));
      g.FillRectangle(0, 0, item->Bounds.Width, g.Height());
      return true;
    };
    return menu;
  }
  const ItemRef a = Make(QStringLiteral("a"));
};

TEST_P(DrillSlideFrame, LevelsAtTheirOffsetsUnderTheSystemsOutline) {
  const double s = GetParam();
  ScaleScope scale(s);
  auto* menu = TwoLevels(0, 300);
  menu->BorderColor(fw::Color::RGB(255, 0, 0));
  // Nothing drawn but the row backgrounds.
  menu->DrawItemText = [](fw::Graphics&, const ItemRef&, fw::Rect&, bool) { return true; };
  menu->DrawItemExpandWidget = [](fw::Graphics&, const ItemRef&, const fw::Rect&, bool) { return true; };
  Open();
  menu->AnimDirection(1);
  menu->CurrentView(a);
  Advance(50);  // five ticks of 20 points: the offset is -100 points
  ASSERT_TRUE(menu->IsSliding());
  const QImage img = Render(menu, s);
  const int y = int(70 * s);  // the second row of both levels
  const QRgb bevel = fw::Color::DarkBevelColor().ToQColor().rgb();
  const QRgb green = qRgb(0, 255, 0), yellow = qRgb(255, 255, 0);
  // The slide's outline is one pixel wide, in the bevel colour.
  EXPECT_EQ(img.pixel(0, y), bevel);
  EXPECT_EQ(img.pixel(img.width() - 1, y), bevel);
  EXPECT_EQ(img.pixel(1, y), green);
  // The outgoing level ends at x 200 with its own right edge in red ...
  EXPECT_EQ(img.pixel(int(200 * s) - 1, y), kFrameRed);
  EXPECT_EQ(img.pixel(int(200 * s) - 1 - int(s), y), green);
  // ... and the incoming one starts there without a frame.
  EXPECT_EQ(img.pixel(int(200 * s), y), yellow);
  EXPECT_EQ(img.pixel(img.width() - 2, y), yellow);
  const QRgb corner = img.pixel(0, 0);
  EXPECT_TRUE(qRed(corner) != 255 && qBlue(corner) != 255 && corner != bevel);
  // The end of the slide rests on the framed incoming level.
  Advance(200);
  ASSERT_FALSE(menu->IsSliding());
  EXPECT_EQ(Render(menu, s).pixel(0, y), kFrameRed);
}

// A menu wider than a picture slides across its part in view: moved so that
// its points 20,000 to 20,800 fill the window, the outgoing level shows there
// when the slide starts and the incoming one when it ends.
TEST_P(DrillSlideFrame, AMenuWiderThanAPictureSlidesWhereItShows) {
  const double s = GetParam();
  ScaleScope scale(s);
  auto* menu = TwoLevels(-20000, 40000);
  Open();
  menu->AnimDirection(1);
  menu->CurrentView(a);
  ASSERT_TRUE(menu->IsSliding());
  const int y = int(70 * s);  // the second row of both levels
  for (double x : {5.0, 400.0, 795.0}) EXPECT_EQ(Render(window_, s).pixel(int(x * s), y), qRgb(0, 255, 0)) << x;
  Advance(200);
  ASSERT_FALSE(menu->IsSliding());
  for (double x : {5.0, 400.0, 795.0}) EXPECT_EQ(Render(window_, s).pixel(int(x * s), y), qRgb(255, 255, 0)) << x;
}

INSTANTIATE_TEST_SUITE_P(Scale, DrillSlideFrame, ::testing::Values(1.0, 2.0));

}  // namespace
