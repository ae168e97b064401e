// The Windows and web-look painters and the styles that draw around them,
// probed pixel by pixel on pictures painted directly.

#include "PaintSupport.h"

#include "tests/support/ControlTest.h"

#include <QImage>
#include <QPainter>

#include <utility>

#include <gtest/gtest.h>

namespace classictest {

using namespace buttontest;
using fw::Color;
using Styles = KestovaButton::Styles;

const Color kWhite = Color::RGB(255, 255, 255), kBlack = Color::RGB(0, 0, 0);
const Color kFace = Color::RGB(120, 140, 180), kLight = Color::RGB(230, 240, 250), kDark = Color::RGB(30, 40, 60);

class Classic : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    b_ = Add<ButtonProbe>(10, 10, 100, 30);
  }
  // The style painted by the dispatch on a new white picture w x h, in
  // the state given, with the colour properties.
  Pic Styled(Styles style, int w, int h, const ButtonProbe::State& s = {}) {
    auto p = WhitePicture(w, h);
    last_ = b_->PaintStyle(p->Graphics(), style, s, b_->ResolveColors(s, style));
    return p;
  }
  ButtonProbe* b_ = nullptr;
  Pic last_;
};

ButtonProbe::State Over() {
  ButtonProbe::State s;
  s.isMouseOver = true;
  return s;
}
ButtonProbe::State Pressed() {
  ButtonProbe::State s;
  s.isMouseOver = s.isMouseDown = true;
  return s;
}

// ---------------------------------------------------------------------------
// Styles drawn around or without a painter
// ---------------------------------------------------------------------------

// The background picture at its own size in the top-left corner; the rest
// of the button keeps the white ground.
TEST_F(Classic, ImageButtonDrawsItsPictureAtItsOwnSize) {
  auto picture = WhitePicture(20, 10);
  picture->Graphics().DrawingColor(Color::RGB(200, 30, 40));
  picture->Graphics().FillRectangle(0, 0, 20, 10);
  b_->BGPictureNormal(picture);
  auto p = Styled(Styles::ImageButton, 100, 30);
  EXPECT_EQ(At(p, 0, 0), Color::RGB(200, 30, 40));
  EXPECT_EQ(At(p, 19, 9), Color::RGB(200, 30, 40));
  EXPECT_EQ(At(p, 20, 9), kWhite);
  EXPECT_EQ(At(p, 19, 10), kWhite);
  EXPECT_EQ(At(p, 99, 29), kWhite);
  // Without a picture for the look the white ground shows.
  b_->BGPictureNormal(nullptr);
  auto q = Styled(Styles::ImageButton, 100, 30);
  EXPECT_EQ(At(q, 0, 0), kWhite);
}

// At rest: one line in the Office blue on the last row, no frame.
TEST_F(Classic, Office2003AtRestHasOneBlueLineAtTheBottom) {
  b_->BackColor(kFace);
  auto p = Styled(Styles::Office2003, 60, 20);
  for (int x : {0, 30, 59}) EXPECT_EQ(At(p, x, 19), Color::RGB(59, 97, 156)) << x;
  EXPECT_NE(At(p, 30, 18), Color::RGB(59, 97, 156));
  EXPECT_NE(At(p, 0, 10), kBlack);
  // Over the button a black frame instead.
  auto q = Styled(Styles::Office2003, 60, 20, Over());
  EXPECT_EQ(At(q, 0, 10), kBlack);
  EXPECT_EQ(At(q, 30, 19), kBlack);
}

TEST_F(Classic, FlockMakesTheDoubleSizePicture) {
  b_->BackColor(kFace);
  b_->BorderColorLight(kLight);
  b_->BorderColorDark(kDark);
  Styled(Styles::Flock, 80, 24);
  ASSERT_TRUE(last_);
  EXPECT_EQ(last_->Width(), 160);
  EXPECT_EQ(last_->Height(), 48);
  // It holds the painter's mask: hidden outside the oval, shown inside.
  EXPECT_EQ(At(last_, 0, 0), kWhite);
  EXPECT_EQ(At(last_, 80, 24), kBlack);
  // Every other style leaves none.
  Styled(Styles::Aqua, 80, 24);
  EXPECT_FALSE(last_);
}

// The mask of a Flock button is the double-size picture scaled down: its
// corners hidden, its middle shown (it showed everything before).
TEST_F(Classic, FlockRepaintTakesItsOutlineFromTheDoubleSizePicture) {
  b_->Style(Styles::Flock);
  const Pic p = b_->Repaint();
  const Pic mask = p->Mask(false);
  ASSERT_TRUE(mask);
  EXPECT_GT(At(mask, 0, 0).Red(), 200);
  EXPECT_EQ(At(mask, p->Width() / 2, p->Height() / 2), kBlack);
}

// The inner rectangle 3 pixels in: none at rest, lightOver over the
// button, darkDown pressed.
TEST_F(Classic, KDE2InnerRectangleByState) {
  b_->BackColor(kFace);
  b_->BackOver(kFace);
  b_->BackDown(kFace);
  b_->BorderColorLightOver(Color::RGB(250, 10, 10));
  b_->BorderColorDarkDown(Color::RGB(10, 250, 10));
  EXPECT_EQ(At(Styled(Styles::KDE2, 60, 20), 3, 10), kFace);
  EXPECT_EQ(At(Styled(Styles::KDE2, 60, 20, Over()), 3, 10), Color::RGB(250, 10, 10));
  EXPECT_EQ(At(Styled(Styles::KDE2, 60, 20, Over()), 30, 3), Color::RGB(250, 10, 10));
  EXPECT_EQ(At(Styled(Styles::KDE2, 60, 20, Pressed()), 56, 10), Color::RGB(10, 250, 10));
  EXPECT_EQ(At(Styled(Styles::KDE2, 60, 20, Pressed()), 30, 16), Color::RGB(10, 250, 10));
}

// ---------------------------------------------------------------------------
// The painters
// ---------------------------------------------------------------------------

TEST_F(Classic, Win16BevelTwoPixelsInsideABlackOutline) {
  auto p = WhitePicture(60, 20);
  b_->DrawWin16(p->Graphics(), kFace, kLight, kDark);
  EXPECT_EQ(At(p, 30, 0), kBlack);
  EXPECT_EQ(At(p, 30, 1), kLight);
  EXPECT_EQ(At(p, 30, 2), kLight);
  EXPECT_EQ(At(p, 30, 10), kFace);
  EXPECT_EQ(At(p, 30, 17), kDark);
  EXPECT_EQ(At(p, 30, 18), kDark);
  EXPECT_EQ(At(p, 30, 19), kBlack);
}

TEST_F(Classic, XPBGRowsWeighedFromTheTop) {
  for (int H : {10, 17, 25}) {
    auto p = WhitePicture(30, H);
    b_->DrawXPBG(p->Graphics(), kBlack, kWhite);
    EXPECT_EQ(At(p, 15, 0), kWhite) << H;
    EXPECT_EQ(At(p, 15, H - 1), Grey(255 / H)) << H;
  }
  // Equal colours: one colour over the whole area.
  auto q = WhitePicture(30, 12);
  b_->DrawXPBG(q->Graphics(), kFace, kFace);
  for (int y = 0; y < 12; ++y) EXPECT_EQ(At(q, 29, y), kFace) << y;
}

// With no height there is no row to weigh: nothing is drawn and the
// drawing colour stays.
TEST_F(Classic, XPBGWithNoHeightDrawsNothing) {
  QImage image(10, 10, QImage::Format_ARGB32);
  image.fill(qRgb(1, 2, 3));
  {
    QPainter painter(&image);
    fw::Graphics g(painter, 10, 0, 1);
    g.DrawingColor(kFace);
    b_->DrawXPBG(g, kBlack, kWhite);
    EXPECT_EQ(g.DrawingColor(), kFace);
  }
  EXPECT_EQ(image.pixel(5, 0), qRgb(1, 2, 3));
}

// The highlight shows while the button is pointed at, pressed or focused,
// each alone; the black outline always.
TEST_F(Classic, XPBorderHighlightByEachFlagAlone) {
  const Color hl = Color::RGB(250, 120, 0);
  auto ring = [&] {
    auto p = WhitePicture(40, 20);
    b_->DrawXPBorder(p->Graphics(), hl);
    EXPECT_EQ(At(p, 20, 0), kBlack);
    return At(p, 20, 2);
  };
  EXPECT_EQ(ring(), kWhite);
  for (bool ButtonProbe::State::*flag :
       {&ButtonProbe::State::hasFocus, &ButtonProbe::State::isMouseOver, &ButtonProbe::State::isMouseDown}) {
    b_->setState(flag, true);
    EXPECT_EQ(ring(), hl);
    b_->setState(flag, false);
  }
  // The plain border never shows it.
  b_->setState(&ButtonProbe::State::hasFocus, true);
  auto p = WhitePicture(40, 20);
  b_->drawXPBorderNOHL(p->Graphics());
  EXPECT_EQ(At(p, 20, 2), kWhite);
  EXPECT_EQ(At(p, 20, 0), kBlack);
}

// Row 10 of 20 is the even mix of face and light, inside two dark
// rectangles 2 pixels apart.
TEST_F(Classic, WordPressGradientInsideTwoRectangles) {
  const Color face = Color::RGB(100, 0, 200), light = Color::RGB(201, 255, 0);
  auto p = WhitePicture(50, 20);
  b_->DrawWP(p->Graphics(), face, light, kDark);
  EXPECT_EQ(At(p, 25, 10), Color::RGB(150, 127, 100));
  EXPECT_EQ(At(p, 0, 10), kDark);
  EXPECT_EQ(At(p, 2, 10), kDark);
  EXPECT_NE(At(p, 1, 10), kDark);
  EXPECT_EQ(At(p, 47, 10), kDark);
}

// Rounded top corners, a dark band on rows 0 to 4, square bottom corners
// in the light colour.
TEST_F(Classic, XPTabSquareBottomCornersRoundedTop) {
  auto p = WhitePicture(60, 24);
  b_->DrawXPTab(p->Graphics(), kFace, kLight, kDark);
  EXPECT_EQ(At(p, 0, 23), kLight);
  EXPECT_EQ(At(p, 59, 23), kLight);
  EXPECT_EQ(At(p, 0, 21), kLight);
  EXPECT_EQ(At(p, 30, 23), kLight);
  EXPECT_EQ(At(p, 30, 3), kDark);
  EXPECT_EQ(At(p, 30, 7), kFace);
  EXPECT_EQ(At(p, 30, 20), kFace);
  // The top corners are rounded: no light outline through the corner pixel.
  EXPECT_GT(Distance(At(p, 0, 0), kLight), 30);
  EXPECT_GT(Distance(At(p, 59, 0), kLight), 30);
}

TEST_F(Classic, VintageAOLOneBevelOnTheOutermostPixels) {
  auto p = WhitePicture(40, 20);
  b_->DrawVAOL(p->Graphics(), kFace, kLight, kDark);
  EXPECT_EQ(At(p, 20, 0), kLight);
  EXPECT_EQ(At(p, 0, 10), kLight);
  EXPECT_EQ(At(p, 20, 19), kDark);
  EXPECT_EQ(At(p, 39, 10), kDark);
  EXPECT_EQ(At(p, 20, 10), kFace);
}

// The sheen is half the height, truncated: at 25 rows it whitens rows 0
// to 11 and row 12 shows the plain face.
TEST_F(Classic, ThinPillSheenOverTheUpperHalf) {
  auto p = WhitePicture(120, 25);
  b_->DrawThinPill(p->Graphics(), kFace, kLight, kDark);
  EXPECT_EQ(At(p, 60, 12), kFace);
  EXPECT_EQ(At(p, 60, 20), kFace);
  EXPECT_GT(At(p, 60, 11).Red(), kFace.Red());
  EXPECT_GT(At(p, 60, 3).Red(), At(p, 60, 10).Red());
  // The outer stroke in the dark colour, the inner one in the light.
  EXPECT_EQ(At(p, 60, 24), kDark);
  EXPECT_EQ(At(p, 60, 23), kLight);
  // Outside the pill the face fills the corners (the top ones under the
  // sheen).
  EXPECT_EQ(At(p, 0, 24), kFace);
  EXPECT_EQ(At(p, 0, 0), kWhite);
}

// Below 2 pixels high the sheen would have no row: it is left out and the
// rest still draws (as written, every paint raised).
TEST_F(Classic, ThinPillOnOneRowLeavesOutTheSheen) {
  auto p = WhitePicture(30, 1);
  EXPECT_NO_THROW(b_->DrawThinPill(p->Graphics(), kFace, kLight, kDark));
  EXPECT_NE(At(p, 15, 0), kWhite);
}

TEST_F(Classic, YahooIgnoresTheLightColour) {
  auto p = WhitePicture(60, 20), q = WhitePicture(60, 20);
  b_->DrawYahoo(p->Graphics(), kFace, kLight, kDark);
  b_->DrawYahoo(q->Graphics(), kFace, Color::RGB(255, 0, 0), kDark);
  EXPECT_TRUE(SamePixels(p, q));
  EXPECT_EQ(At(p, 30, 0), kWhite);  // white at the top, outside the outline
  EXPECT_EQ(p->Graphics().PenSize(), 2);
}

// The one painter that scales its pens and arcs: at scale 2 a light pen of
// 4 under a dark pen of 2, both around arcs of 10.
class Win7 : public Classic, public ::testing::WithParamInterface<double> {};

TEST_P(Win7, PensAndArcsFollowTheScale) {
  const double s = GetParam();
  kestova::test::EffectiveScale scale(s);
  ASSERT_DOUBLE_EQ(b_->ScalingFactor(), s);
  const int W = 60 * int(s), H = 20 * int(s);
  auto p = WhitePicture(W, H);
  b_->DrawWin7Default(p->Graphics(), kBlack, kLight, kDark);
  EXPECT_DOUBLE_EQ(p->Graphics().PenSize(), s);
  // The face under the white veil: 105 of 255 white over black.
  EXPECT_NEAR(At(p, W / 2, H / 2).Red(), 105, 1);
  // Strokes lie inside the outline rectangle, which ends at W - 1: the
  // dark pen covers the first s columns, the light pen the next s, and the
  // last column is outside both.
  const int y = H / 2, n = int(s);
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(At(p, i, y), kDark) << i;
    EXPECT_EQ(At(p, n + i, y), kLight) << i;
    EXPECT_EQ(At(p, W - 2 - i, y), kDark) << i;
    EXPECT_EQ(At(p, W - 2 - n - i, y), kLight) << i;
  }
  EXPECT_NEAR(At(p, 2 * n, y).Red(), 105, 1);
  EXPECT_NEAR(At(p, W - 1, y).Red(), 105, 1);
  // Arcs of 5 s: at scale 2 the corner's first pixels along both edges lie
  // outside the rounded outline and show the veiled face.
  if (n == 2) {
    for (auto [x, yy] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{0, 2}}) EXPECT_NEAR(At(p, x, yy).Red(), 105, 1);
  }
  EXPECT_GT(Distance(At(p, 0, 0), kDark), 60);
}

INSTANTIATE_TEST_SUITE_P(Scales, Win7, ::testing::Values(1.0, 2.0));

}  // namespace classictest
