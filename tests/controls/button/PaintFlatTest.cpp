// The flat, frame and browser-look painters, probed pixel by pixel on
// pictures painted directly.

#include "PaintSupport.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <gtest/gtest.h>

using namespace buttontest;
using fw::Color;

namespace {

const Color kWhite = Color::RGB(255, 255, 255), kBlack = Color::RGB(0, 0, 0);
const Color kFace = Color::RGB(120, 140, 180), kLight = Color::RGB(230, 240, 250), kDark = Color::RGB(30, 40, 60);

struct Probe {
  const char* name;
  void (*check)(const ButtonProbe& b);
};

class Flat : public ::testing::TestWithParam<Probe> {};

TEST_P(Flat, Probe) { GetParam().check(ButtonProbe()); }

const Probe kProbes[] = {
    {"StockStripSixteenWideAndLineAtNineteenAtAnyWidth",
     [](const ButtonProbe& b) {
       for (int W : {40, 200}) {
         auto p = WhitePicture(W, 24);
         b.DrawStock(p->Graphics(), kFace, kLight, kDark);
         EXPECT_EQ(At(p, 1, 12), kFace) << W;
         for (int x = 2; x <= 17; ++x) EXPECT_EQ(At(p, x, 12), kLight) << W << " " << x;
         EXPECT_EQ(At(p, 18, 12), kFace) << W;
         EXPECT_EQ(At(p, 19, 12), kDark) << W;
         EXPECT_EQ(At(p, 20, 12), kFace) << W;
         EXPECT_EQ(At(p, W - 1, 12), kDark) << W;
       }
     }},
    {"SimpleFlatLightLineTopAndLeftOnly",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(50, 20);
       b.DrawSimpleFlat(p->Graphics(), kFace, kLight, kDark);
       EXPECT_EQ(At(p, 1, 10), kLight);
       EXPECT_EQ(At(p, 25, 1), kLight);
       EXPECT_EQ(At(p, 48, 10), kFace);
       EXPECT_EQ(At(p, 25, 18), kFace);
       EXPECT_EQ(At(p, 49, 10), kDark);
       EXPECT_EQ(At(p, 25, 19), kDark);
       EXPECT_EQ(At(p, 0, 10), kDark);
     }},
    {"FireFox2SegmentsSquareWhereTheyJoin",
     [](const ButtonProbe& b) {
       // A corner pixel is square when the dark frame covers it, round when
       // the face shows there.
       const int W = 50, H = 20;
       auto corners = [&](void (ButtonProbe::*paint)(fw::Graphics&, Color, Color, Color) const) {
         auto p = WhitePicture(W, H);
         (b.*paint)(p->Graphics(), kFace, kLight, kDark);
         auto square = [&](int x, int y) { return Distance(At(p, x, y), kDark) < 100; };
         return std::vector<bool>{square(0, 0), square(W - 1, 0), square(0, H - 1), square(W - 1, H - 1)};
       };
       EXPECT_EQ(corners(&ButtonProbe::DrawFF2Middle), (std::vector<bool>{true, true, true, true}));
       EXPECT_EQ(corners(&ButtonProbe::DrawFF2Left), (std::vector<bool>{false, true, false, true}));
       EXPECT_EQ(corners(&ButtonProbe::DrawFF2Right), (std::vector<bool>{true, false, true, false}));
     }},
    {"FadedOnBlackEndsTowardForty",
     [](const ButtonProbe& b) {
       const int H = 40;
       auto p = WhitePicture(30, H);
       b.DrawFaded(p->Graphics(), kBlack);
       EXPECT_EQ(At(p, 15, 0), kBlack);
       EXPECT_EQ(At(p, 15, H - 1), Grey(39));  // 40 x 39/40
       EXPECT_EQ(At(p, 15, 20), Grey(20));
       // A lighter face: four times its channels near the top, clamped.
       auto q = WhitePicture(30, H);
       b.DrawFaded(q->Graphics(), Color::RGB(100, 30, 10));
       EXPECT_EQ(At(q, 15, 0), Color::RGB(255, 120, 40));
     }},
    {"KDEAndPictureFrameInsets",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(50, 20);
       b.DrawKDE(p->Graphics(), kFace, kLight, kDark);
       EXPECT_EQ(At(p, 25, 0), kDark);
       EXPECT_EQ(At(p, 25, 1), kFace);
       EXPECT_EQ(At(p, 25, 2), kLight);
       EXPECT_EQ(At(p, 25, 3), kFace);
       auto q = WhitePicture(50, 20);
       b.DrawPictureFrame(q->Graphics(), kFace, kLight, kDark);
       EXPECT_EQ(At(q, 25, 0), kLight);
       EXPECT_EQ(At(q, 25, 1), Color::FillColor());
       EXPECT_EQ(At(q, 25, 3), kDark);
       EXPECT_EQ(At(q, 25, 4), kFace);
       EXPECT_EQ(At(q, 25, 19), kDark);
     }},
    {"AYBFramePanelAndLine",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(50, 30);
       b.DrawAYB(p->Graphics(), kLight, kFace, kDark);
       EXPECT_EQ(At(p, 25, 2), kLight);
       EXPECT_EQ(At(p, 25, 6), kFace);
       EXPECT_EQ(At(p, 25, 8), kDark);
       EXPECT_EQ(At(p, 25, 15), kFace);
     }},
    {"DualGripXPGripInTheLeftSixth",
     [](const ButtonProbe& b) {
       // W 100: the grip picture is 16 wide (trunc 16.67), its lines at
       // 16.67 and 17.67; the grip lines at G = 8.33 +- 1.
       auto p = WhitePicture(100, 30);
       b.DrawDualGripXP(p->Graphics(), kFace, kLight, kDark);
       EXPECT_EQ(At(p, 3, 0 + 10), At(p, 12, 10));  // one gradient row across the grip
       EXPECT_NE(At(p, 3, 10), At(p, 40, 10));
       EXPECT_EQ(At(p, 40, 0 + 1), At(p, 60, 1));
       // The white grip lines at 7.33 and 9.33 cover two thirds of columns 7 and 9.
       EXPECT_GT(At(p, 7, 15).Red(), 200);
       EXPECT_GT(At(p, 9, 15).Red(), 200);
       EXPECT_LT(At(p, 8, 15).Red(), At(p, 7, 15).Red());
     }},
    {"GlowToolOpaqueFaceHidesTheGradientTranslucentShowsIt",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(40, 30);
       b.DrawGlowTool(p->Graphics(), Color::RGB(0, 0, 200), kLight, kDark);
       auto q = WhitePicture(40, 30);
       b.DrawGlowTool(q->Graphics(), Color::RGB(0, 0, 200, 128), kLight, kDark);
       // Row 26, under the glow's last, nearly clear row (mask grey 248):
       // the face, or the face over the gradient.
       EXPECT_EQ(At(p, 20, 26), Color::RGB(7, 7, 202));
       EXPECT_NE(At(q, 20, 26), At(p, 20, 26));
       // The bars: black lines on their top and bottom rows.
       EXPECT_EQ(At(p, 20, 0), kBlack);
       EXPECT_EQ(At(p, 20, 1), ButtonProbe::Darken(Color::RGB(0, 0, 200), 40));
       EXPECT_EQ(At(p, 20, 2), kBlack);
       EXPECT_EQ(At(p, 20, 29), kBlack);
     }},
    {"DiamonesqueInnerDiamondInsideTheOuter",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(60, 40);
       b.DrawDiamonesque(p->Graphics(), kFace, kLight, kDark);
       // The corners keep the face-to-light gradient; the middle is the
       // inner diamond's gradient.
       auto q = WhitePicture(60, 40);
       b.DrawGradient(q->Graphics(), kFace, kLight, true);
       EXPECT_EQ(At(p, 1, 1), At(q, 1, 1));
       EXPECT_NE(At(p, 29, 19), At(q, 29, 19));
     }},
    {"AuroraFaceInsetFiveWithAGlowAround",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(60, 30);
       b.DrawAurora(p->Graphics(), kFace, Color::RGB(255, 0, 0), kDark);
       EXPECT_EQ(At(p, 30, 15), kFace);
       EXPECT_EQ(At(p, 30, 5), kDark);
       EXPECT_GT(At(p, 30, 2).Red(), At(p, 30, 2).Green());  // the glow of the light colour
     }},
    {"OvalFilledAndOutlinedCornersKept",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(60, 30);
       b.DrawOval(p->Graphics(), kFace, kDark);
       EXPECT_EQ(At(p, 0, 0), kWhite);
       EXPECT_EQ(At(p, 30, 15), kFace);
       EXPECT_LT(Distance(At(p, 30, 0), kDark), 10);  // the outline's top, smoothed
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, Flat, ::testing::ValuesIn(kProbes),
                         [](const auto& info) { return std::string(info.param.name); });

// Soft Bevel XP reads the button's pointer, press and focus state.
class SoftBevelXP : public kestova::test::ControlTest {};

TEST_F(SoftBevelXP, PlainWhenIdleHoverLookOverPressedLookWhenFocused) {
  // The window gives the focus to its first button: the probe is the second.
  Add<ButtonProbe>(10, 50, 100, 30);
  auto* b = Add<ButtonProbe>(10, 10, 100, 30);
  Open();
  ASSERT_FALSE(b->state().hasFocus);
  const int W = 60, H = 30;
  auto idle = WhitePicture(W, H);
  b->DrawSoftBevelXP(idle->Graphics(), kFace, kLight, kDark);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{30, 15}, std::pair{59, 29}}) EXPECT_EQ(At(idle, x, y), kFace);

  testinput::Enter(b);
  ASSERT_TRUE(b->state().isMouseOver);
  auto over = WhitePicture(W, H);
  b->DrawSoftBevelXP(over->Graphics(), kFace, kLight, kDark);
  EXPECT_EQ(At(over, 30, 15), ButtonProbe::Lighten(kFace, 20));
  EXPECT_NE(At(over, 30, H - 2), ButtonProbe::Lighten(kFace, 20));  // the bevel's bottom rows
  EXPECT_EQ(At(over, 30, 0), kDark);
  testinput::Leave(b);

  b->SetFocus();
  ASSERT_TRUE(b->state().hasFocus);
  ASSERT_FALSE(b->state().isMouseDown);
  auto focused = WhitePicture(W, H);
  b->DrawSoftBevelXP(focused->Graphics(), kFace, kLight, kDark);
  EXPECT_EQ(At(focused, 30, 15), ButtonProbe::Lighten(kFace, 40));
  EXPECT_EQ(At(focused, 30, H - 2), ButtonProbe::Lighten(kFace, 40));
  EXPECT_EQ(At(focused, 30, 0), kDark);
}

}  // namespace
