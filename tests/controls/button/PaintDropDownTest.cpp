// The drop-down painters and the marker fills, probed pixel by pixel on
// pictures painted directly.

#include "PaintSupport.h"

#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace dropdowntest {

using namespace buttontest;
using fw::Color;

const Color kWhite = Color::RGB(255, 255, 255), kBlack = Color::RGB(0, 0, 0);
const Color kFace = Color::RGB(120, 140, 180), kLight = Color::RGB(230, 240, 250), kDark = Color::RGB(30, 40, 60);
const Color kDDFace = Color::RGB(200, 180, 60), kDDLight = Color::RGB(250, 250, 200),
            kDDDark = Color::RGB(90, 70, 10), kArrow = Color::RGB(200, 0, 0);

using DropPainter = void (ButtonProbe::*)(fw::Graphics&, Color, Color, Color, Color, Color, Color, Color) const;

class DropDown : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    b_ = Add<ButtonProbe>(10, 10, 100, 30);
  }
  Pic Paint(DropPainter painter, int w, int h, Color ddFace = kDDFace, Color ddLight = kDDLight,
            Color ddDark = kDDDark, Color dark = kDark, Color arrow = kArrow) {
    auto p = WhitePicture(w, h);
    (b_->*painter)(p->Graphics(), kFace, kLight, dark, ddFace, ddLight, ddDark, arrow);
    return p;
  }
  ButtonProbe* b_ = nullptr;
};

// Whether the pixel is (nearly) the colour: the arrow is drawn at half
// size from a half-pixel row, so its edges blend.
bool Near(Color a, Color b) { return Distance(a, b) < 40; }

// ---------------------------------------------------------------------------
// Bevelled drop-downs
// ---------------------------------------------------------------------------

// 100 x 24: the face on x 0 to 77, the drop-down face on 78 to 99, and the
// arrow 7 x 5 from (85, 9.5).
TEST_F(DropDown, Win16PartsAndArrow) {
  auto p = Paint(&ButtonProbe::drawDropWin16, 100, 24);
  for (int x : {4, 40, 75}) EXPECT_EQ(At(p, x, 5), kFace) << x;
  for (int x : {80, 84, 92, 95}) EXPECT_EQ(At(p, x, 5), kDDFace) << x;
  // The bevels: the main part's two light rings, its dark lines at 76 and
  // 77, the drop-down part's light ring at 78 and 79, its dark at 96, 97.
  EXPECT_EQ(At(p, 1, 12), kLight);
  EXPECT_EQ(At(p, 2, 12), kLight);
  EXPECT_EQ(At(p, 76, 12), kDark);
  EXPECT_EQ(At(p, 77, 12), kDark);
  EXPECT_EQ(At(p, 79, 5), kDDLight);
  EXPECT_EQ(At(p, 97, 5), kDDDark);
  EXPECT_EQ(At(p, 0, 12), kBlack);
  EXPECT_EQ(At(p, 99, 12), kBlack);
  // The arrow, 7 x 5 from (85, 9.5): full on row 10 from x 86 to 89,
  // narrowing to its point near (88, 13); around it the drop-down face.
  for (int x : {86, 87, 88, 89}) EXPECT_TRUE(Near(At(p, x, 10), kArrow)) << x;
  EXPECT_TRUE(Near(At(p, 88, 12), kArrow));
  for (auto [x, y] : std::vector<std::pair<int, int>>{{84, 10}, {92, 10}, {88, 8}, {88, 15}, {85, 13}, {91, 13}})
    EXPECT_EQ(At(p, x, y), kDDFace) << x << "," << y;
}

// Win32: one-pixel bevels where Win16 has two.
TEST_F(DropDown, Win32OneRingOfEachBevel) {
  auto p = Paint(&ButtonProbe::drawDropWin32, 100, 24);
  EXPECT_EQ(At(p, 1, 12), kLight);
  EXPECT_EQ(At(p, 2, 12), kFace);
  EXPECT_EQ(At(p, 77, 12), kDark);
  EXPECT_EQ(At(p, 76, 12), kFace);
  EXPECT_TRUE(Near(At(p, 88, 10), kArrow));
}

// ---------------------------------------------------------------------------
// XP drop-downs
// ---------------------------------------------------------------------------

// The one-face and divided looks use only the main face, the main light
// edge and the arrow.
TEST_F(DropDown, XPLooksIgnoreTheDropDownColoursAndTheMainDark) {
  for (DropPainter painter : {&ButtonProbe::drawDropWinXP, &ButtonProbe::drawDropWinXPDiv}) {
    auto p = Paint(painter, 100, 24);
    auto q = Paint(painter, 100, 24, Color::RGB(1, 2, 3), Color::RGB(4, 5, 6), Color::RGB(7, 8, 9),
                   Color::RGB(10, 11, 12));
    EXPECT_TRUE(SamePixels(p, q));
    auto r = Paint(painter, 100, 24, kDDFace, kDDLight, kDDDark, kDark, Color::RGB(0, 0, 250));
    EXPECT_FALSE(SamePixels(p, r));
  }
  // The soft look uses the main dark colour too, but of the drop-down
  // colours only the arrow.
  b_->setState(&ButtonProbe::State::hasFocus, true);  // the outlines show
  auto p = Paint(&ButtonProbe::drawDropWinXPSoft, 100, 24);
  auto q = Paint(&ButtonProbe::drawDropWinXPSoft, 100, 24, Color::RGB(1, 2, 3), Color::RGB(4, 5, 6),
                 Color::RGB(7, 8, 9));
  EXPECT_TRUE(SamePixels(p, q));
  EXPECT_FALSE(SamePixels(p, Paint(&ButtonProbe::drawDropWinXPSoft, 100, 24, kDDFace, kDDLight, kDDDark,
                                   Color::RGB(250, 0, 250))));
  EXPECT_FALSE(SamePixels(p, Paint(&ButtonProbe::drawDropWinXPSoft, 100, 24, kDDFace, kDDLight, kDDDark, kDark,
                                   Color::RGB(0, 0, 250))));
}

// The one-face look: a grey divider at x = W - 21.
TEST_F(DropDown, WinXPGreyDivider) {
  auto p = Paint(&ButtonProbe::drawDropWinXP, 100, 24);
  EXPECT_EQ(At(p, 79, 5), Color::RGB(150, 150, 150));
  EXPECT_EQ(At(p, 0, 12), kBlack);
}

// The highlight goes to the drop-down part while the pointer is over it,
// to the main part while the pointer is over the main part.
TEST_F(DropDown, DividedHighlightFollowsThePointer) {
  b_->setState(&ButtonProbe::State::isMouseOver, true);
  auto p = Paint(&ButtonProbe::drawDropWinXPDiv, 100, 24);
  EXPECT_EQ(At(p, 40, 2), kLight);
  EXPECT_NE(At(p, 90, 2), kLight);
  b_->setState(&ButtonProbe::State::isMouseOverDD, true);
  auto q = Paint(&ButtonProbe::drawDropWinXPDiv, 100, 24);
  EXPECT_NE(At(q, 40, 2), kLight);
  EXPECT_EQ(At(q, 90, 2), kLight);
  // The parts meet on column W - 21, where the drop-down part's black
  // outline lies.
  EXPECT_EQ(At(q, 79, 12), kBlack);
}

// Focused with nobody pointing: both parts pressed (face lightened by 40,
// dark outline); idle and unfocused: the plain face, no outline.
TEST_F(DropDown, SoftPartsShowABorderOnlyWhileEngaged) {
  auto idle = Paint(&ButtonProbe::drawDropWinXPSoft, 100, 24);
  EXPECT_EQ(At(idle, 40, 0), kFace);
  EXPECT_EQ(At(idle, 90, 0), kFace);
  EXPECT_EQ(At(idle, 40, 12), kFace);
  b_->setState(&ButtonProbe::State::hasFocus, true);
  auto focused = Paint(&ButtonProbe::drawDropWinXPSoft, 100, 24);
  EXPECT_EQ(At(focused, 40, 12), ButtonProbe::Lighten(kFace, 40));
  EXPECT_EQ(At(focused, 90, 4), ButtonProbe::Lighten(kFace, 40));
  EXPECT_EQ(At(focused, 40, 0), kDark);
  EXPECT_EQ(At(focused, 90, 0), kDark);
}

// Below 21 pixels the main part's picture would have no width: it is left
// out, the drop-down part and the arrow still draw (as written, every
// paint of such a button raised).
TEST_F(DropDown, NarrowButtonsLeaveOutTheMainPart) {
  for (DropPainter painter : {&ButtonProbe::drawDropWinXPDiv, &ButtonProbe::drawDropWinXPSoft}) {
    for (int w : {1, 15, 20}) {
      auto p = WhitePicture(w, 16);
      EXPECT_NO_THROW((b_->*painter)(p->Graphics(), kFace, kLight, kDark, kDDFace, kDDLight, kDDDark, kArrow))
          << w;
      EXPECT_NE(At(p, w - 1, 2), kWhite) << w;
    }
  }
}

// ---------------------------------------------------------------------------
// Marker fills
// ---------------------------------------------------------------------------

// Whether the pixel is filled (black on white).
bool Filled(const Pic& p, int x, int y) { return At(p, x, y).Red() < 128; }

TEST_F(DropDown, FillTriangleHPointsDownOrUp) {
  auto down = WhitePicture(14, 10);
  down->Graphics().DrawingColor(kBlack);
  b_->FillTriangleH(down->Graphics(), false);
  // (0, 0), (13, 0), (6, 9): the last row holds only the point's edge.
  EXPECT_TRUE(Filled(down, 0, 0));
  EXPECT_TRUE(Filled(down, 12, 0));
  EXPECT_TRUE(Filled(down, 6, 7));
  EXPECT_FALSE(Filled(down, 13, 9));
  EXPECT_FALSE(Filled(down, 0, 9));
  EXPECT_FALSE(Filled(down, 1, 6));
  auto up = WhitePicture(14, 10);
  up->Graphics().DrawingColor(kBlack);
  b_->FillTriangleH(up->Graphics(), true);
  // (6, 0), (13, 9), (0, 9)
  EXPECT_TRUE(Filled(up, 6, 1));
  EXPECT_TRUE(Filled(up, 1, 8));
  EXPECT_TRUE(Filled(up, 12, 8));
  EXPECT_FALSE(Filled(up, 0, 0));
  EXPECT_FALSE(Filled(up, 13, 0));
  EXPECT_FALSE(Filled(up, 13, 9));
}

TEST_F(DropDown, FillDiamondThroughTheMiddlesOfTheSides) {
  auto p = WhitePicture(40, 30);
  p->Graphics().DrawingColor(kBlack);
  b_->FillDiamond(p->Graphics());
  // (19, 0), (0, 14), (19, 29), (39, 14)
  for (auto [x, y] : std::vector<std::pair<int, int>>{{19, 1}, {1, 14}, {19, 28}, {37, 14}, {19, 14}})
    EXPECT_TRUE(Filled(p, x, y)) << x << "," << y;
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {39, 0}, {0, 29}, {39, 29}, {8, 4}, {30, 25}})
    EXPECT_FALSE(Filled(p, x, y)) << x << "," << y;
}

TEST_F(DropDown, VerticalTrianglesPointLeftOrRight) {
  for (bool left : {true, false}) {
    auto p = WhitePicture(10, 14);
    p->Graphics().DrawingColor(kBlack);
    b_->FillTriangleV(p->Graphics(), left);
    auto q = WhitePicture(10, 14);
    q->Graphics().DrawingColor(kBlack);
    b_->DrawTriangleV(q->Graphics(), left);
    EXPECT_TRUE(SamePixels(p, q));
    EXPECT_TRUE(Filled(p, left ? 1 : 8, 7));
    EXPECT_TRUE(Filled(p, left ? 9 : 0, 1));
    EXPECT_FALSE(Filled(p, left ? 1 : 8, 1));
  }
  // DrawTriangleH strokes the outline only.
  auto h = WhitePicture(20, 20);
  h->Graphics().DrawingColor(kBlack);
  b_->DrawTriangleH(h->Graphics(), false);
  EXPECT_TRUE(Filled(h, 10, 0));
  EXPECT_FALSE(Filled(h, 10, 5));
}

}  // namespace dropdowntest
