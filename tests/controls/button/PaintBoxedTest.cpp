// The banded, boxed, riveted, key and dented painters, probed pixel by
// pixel on pictures painted directly.

#include "PaintSupport.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <gtest/gtest.h>

using namespace buttontest;
using fw::Color;

namespace {

const Color kWhite = Color::RGB(255, 255, 255);
const Color kFace = Color::RGB(90, 120, 160), kLight = Color::RGB(200, 210, 230), kDark = Color::RGB(20, 30, 50);

struct Probe {
  const char* name;
  void (*check)(const ButtonProbe& b);
};

class Boxed : public ::testing::TestWithParam<Probe> {};

TEST_P(Boxed, Probe) { GetParam().check(ButtonProbe()); }

// The first and last columns of the middle row where the orb's white shows
// (its red channel, which the other colours leave at 0).
std::pair<int, int> OrbSpan(const Pic& p) {
  const int y = p->Height() / 2;
  int first = -1, last = -1;
  for (int x = 0; x < p->Width(); ++x)
    if (At(p, x, y).Red() > 60) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}

const Probe kProbes[] = {
    {"RivetedHighlightsOnThreeRivetsNotTheTopLeft",
     [](const ButtonProbe& b) {
       const int W = 60, H = 30;
       auto p = WhitePicture(W, H);
       b.DrawRiveted(p->Graphics(), kFace, kLight, kDark);
       const Color spot = ButtonProbe::Lighten(kFace, 70);
       EXPECT_EQ(At(p, 5, H - 5), spot);
       EXPECT_EQ(At(p, W - 5, 5), spot);
       EXPECT_EQ(At(p, W - 5, H - 5), spot);
       // (5, 5) shows the rivet's own lighter disc.
       EXPECT_EQ(At(p, 5, 5), ButtonProbe::Lighten(kFace, 90));
       EXPECT_EQ(At(p, 30, 15), kFace);
     }},
    {"BoxedRightOrbAtWMinusHPlusTwoBoxedLeftAtThree",
     [](const ButtonProbe& b) {
       // A face and borders without red: only the orb's white has any.
       const Color face = Color::RGB(0, 0, 255), light = Color::RGB(0, 200, 0), dark = Color::RGB(0, 0, 0);
       const int W = 100, H = 30, orb = H - 6;
       auto left = WhitePicture(W, H);
       b.DrawBoxedLeft(left->Graphics(), face, light, dark);
       auto right = WhitePicture(W, H);
       b.DrawBoxedRight(right->Graphics(), face, light, dark);
       // The orb is symmetric about its own middle: x0 + (orb - 1) / 2.
       const auto [l0, l1] = OrbSpan(left);
       EXPECT_EQ(l0 + l1, 2 * 3 + orb - 1);
       const auto [r0, r1] = OrbSpan(right);
       EXPECT_EQ(r0 + r1, 2 * (W - H + 2) + orb - 1);
       // The box opens toward the bar: face over its frame lines there.
       EXPECT_EQ(At(left, H - 1, 15), face);
       EXPECT_EQ(At(right, W - H, 15), face);
       EXPECT_EQ(At(left, 0, 15), dark);
     }},
    {"BandedTopStripesOnEvenColumns",
     [](const ButtonProbe& b) {
       for (int W : {40, 41}) {
         const int H = 20;
         auto p = WhitePicture(W, H);
         b.DrawBandedTop(p->Graphics(), kFace, kLight, kDark);
         const Color lit = ButtonProbe::Lighten(kFace, 40), dim = ButtonProbe::Darken(kFace, 40);
         // Inside the band (x 6 .. W - 7 on row 7) odd columns show the
         // plain horizontal gradient, even ones a stripe over it.
         for (int x = 6; x <= W - 7; ++x) {
           // As the gradient computes it: the weights first, the left colour's term first.
           const double wLeft = double(W - x) / W, wRight = double(x) / W;
           auto mix = [&](int a, int c) { return int(double(c) * wLeft + double(a) * wRight); };
           const Color plain = Color::RGB(mix(lit.Red(), dim.Red()), mix(lit.Green(), dim.Green()),
                                          mix(lit.Blue(), dim.Blue()));
           if (x % 2) EXPECT_EQ(At(p, x, 7), plain) << W << " " << x;
           else EXPECT_LT(At(p, x, 7).Blue(), plain.Blue() - 10) << W << " " << x;
         }
         EXPECT_EQ(At(p, W / 2, 2), kFace);   // the face above the band
         EXPECT_EQ(At(p, W / 2, 10), kLight);  // its light bottom edge
       }
     }},
    {"BandedDarkEdgesLightMiddleAndTheBand",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(60, 30);
       b.DrawBanded(p->Graphics(), kFace, kLight, kDark);
       // Middle rows lighter than the bottom edge rows, and the band at x 7 .. 11.
       EXPECT_GT(At(p, 40, 15).Blue(), At(p, 40, 26).Blue());
       EXPECT_NE(At(p, 9, 20), At(p, 40, 20));
     }},
    {"DentedOpposedHalvesInATwoPixelFrame",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(60, 30);
       b.DrawDentedButton(p->Graphics(), kFace, kLight, kDark);
       // The 2-pixel frame starts at (1, 1): row 0 keeps the face the top
       // half starts with; the halves meet in the light colour at mid-height.
       EXPECT_EQ(At(p, 30, 0), kFace);
       EXPECT_EQ(At(p, 30, 1), kDark);
       EXPECT_EQ(At(p, 30, 2), kDark);
       EXPECT_EQ(At(p, 30, 15), kLight);
       EXPECT_LT(Distance(At(p, 30, 14), kLight), 10);
       EXPECT_EQ(At(p, 30, 28), kDark);  // the frame's bottom, rows 28 and 29
       EXPECT_EQ(At(p, 0, 15), kLight);  // left of the frame
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, Boxed, ::testing::ValuesIn(kProbes),
                         [](const auto& info) { return std::string(info.param.name); });

// Keyboard Keys reads the button's own press state: it needs a button
// that has been pressed, or a toggle that is on (held down, also when
// disabled: a press the disabling ends is let go).
class KeyboardKeys : public kestova::test::ControlTest {};

TEST_F(KeyboardKeys, DrawnTwoLowerWhileHeldAlsoWhenDisabled) {
  auto* b = Add<ButtonProbe>(10, 10, 100, 30);
  Open();
  const int W = 60, H = 30;
  auto up = WhitePicture(W, H);
  b->DrawRoundedKeys(up->Graphics(), kFace, kLight, kDark);
  testinput::Press(b, {50, 12});
  ASSERT_TRUE(b->state().isMouseDown);
  auto down = WhitePicture(W, H);
  b->DrawRoundedKeys(down->Graphics(), kFace, kLight, kDark);
  testinput::Release(b, {50, 12});
  b->CheckBoxBehavior(true);
  b->CheckValue(true);
  b->Enabled(false);
  Render(b, 1);  // the paint holds a toggle that is on down
  ASSERT_TRUE(b->state().isMouseDown);
  auto disabled = WhitePicture(W, H);
  b->DrawRoundedKeys(disabled->Graphics(), kFace, kLight, kDark);
  // The key's dark top edge at row 0 up, row 2 down; the rows above stay white.
  EXPECT_EQ(At(up, 30, 0), kDark);
  EXPECT_EQ(At(down, 30, 0), kWhite);
  EXPECT_EQ(At(down, 30, 1), kWhite);
  EXPECT_EQ(At(down, 30, 2), kDark);
  EXPECT_TRUE(SamePixels(down, disabled));
  // Everything moved by 2 rows.
  for (int y = 0; y + 2 < H; ++y) EXPECT_EQ(At(up, 30, y), At(down, 30, y + 2)) << y;
}

}  // namespace
