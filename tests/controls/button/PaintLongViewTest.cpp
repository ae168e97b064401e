// The LongView painters, probed pixel by pixel on pictures painted directly.

#include "PaintSupport.h"

#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

using namespace buttontest;
using fw::Color;

namespace {

const Color kWhite = Color::RGB(255, 255, 255);
const Color kFace = Color::RGB(0, 0, 200), kLight = Color::RGB(0, 200, 0), kDark = Color::RGB(200, 0, 0);
// Fully transparent: a layer in this colour leaves what lies beneath.
const Color kNone = Color::RGB(0, 0, 0, 255);

struct Probe {
  const char* name;
  int w, h;
  void (*check)(const ButtonProbe& b);
};

class LongView : public ::testing::TestWithParam<Probe> {};

TEST_P(LongView, Probe) { GetParam().check(ButtonProbe()); }

const Probe kProbes[] = {
    {"TopRowsDarkLightAndDarkenedLight", 60, 24,
     [](const ButtonProbe& b) {
       auto p = WhitePicture(60, 24);
       b.DrawLongView(p->Graphics(), kFace, Color::RGB(0, 200, 100), kDark);
       EXPECT_EQ(At(p, 30, 0), kDark);
       EXPECT_EQ(At(p, 30, 1), Color::RGB(0, 200, 100));
       EXPECT_EQ(At(p, 30, 2), Color::RGB(0, 160, 60));  // light darkened by 40
       EXPECT_EQ(At(p, 30, 8), kFace);                    // the flat upper half
     }},
    {"TranslucentDarkShowsTheFaceLineBeneath", 60, 24,
     [](const ButtonProbe& b) {
       // Row 0 takes the face line, then the half-transparent dark over it.
       auto p = WhitePicture(60, 24);
       b.DrawLongView(p->Graphics(), kFace, kLight, Color::RGB(200, 0, 0, 128));
       const Color top = At(p, 30, 0);
       EXPECT_NEAR(top.Red(), 100, 2);
       EXPECT_NEAR(top.Blue(), 100, 2);
       EXPECT_EQ(top.Green(), 0);
     }},
    {"TrioAtOddWidthLeavesTheLastColumnWhite", 41, 20,
     [](const ButtonProbe& b) {
       auto p = WhitePicture(41, 20);
       b.DrawLongViewTrio(p->Graphics(), kFace, kLight, kNone);
       for (int y = 0; y < 20; ++y) {
         EXPECT_EQ(At(p, 40, y), kWhite) << y;
         // The right half ends on the light side.
         EXPECT_LT(Distance(At(p, 39, y), kLight), 12) << y;
       }
       // An even width is covered to its last column.
       auto q = WhitePicture(40, 20);
       b.DrawLongViewTrio(q->Graphics(), kFace, kLight, kNone);
       EXPECT_LT(Distance(At(q, 39, 10), kLight), 12);
       // Face in the middle, light at both ends.
       EXPECT_EQ(At(q, 20, 10), kFace);
       EXPECT_EQ(At(q, 0, 10), kLight);
     }},
    {"HexadAtOddWidthLeavesTheLastColumnWhite", 41, 20,
     [](const ButtonProbe& b) {
       auto p = WhitePicture(41, 20);
       b.DrawLongViewHexad(p->Graphics(), kFace, kLight, kDark);
       for (int y = 0; y < 20; ++y) EXPECT_EQ(At(p, 40, y), kWhite) << y;
       EXPECT_NE(At(p, 39, 15), kWhite);
     }},
    {"DuoTallerThanWideDrawsItsCapFromANegativeX", 20, 30,
     [](const ButtonProbe& b) {
       // The cap (30 x 30) starts at x = 20 - 30 = -10: its outlines' right
       // ends land on the last two columns at mid-height.
       auto p = WhitePicture(20, 30);
       b.DrawLongViewDuo(p->Graphics(), kFace, kLight, kDark);
       EXPECT_LT(Distance(At(p, 19, 15), kDark), 40);
       EXPECT_LT(Distance(At(p, 18, 15), kLight), 40);
       EXPECT_EQ(At(p, 0, 15), kDark);  // the left edge line
     }},
    {"QuintOddWidthLeavesOneMoreColumnOfGround", 41, 30,
     [](const ButtonProbe& b) {
       // Halves of 17 pixels at 3 and 19 end at column 35 at both widths;
       // the inner frame's right side stands at 3 + (W - 6) - 1.
       const int y = 22;                         // below the shine
       const Color ground = Color::RGB(0, 173, 0);  // 100 x 8/30 + 200 x 22/30
       const Color frame = Color::RGB(50, 250, 50);  // light lightened by 50
       auto p = WhitePicture(41, 30);
       b.DrawLongViewQuint(p->Graphics(), kFace, kLight, kNone);
       EXPECT_LT(Distance(At(p, 35, y), kLight), 16);
       EXPECT_EQ(At(p, 36, y), ground);
       EXPECT_EQ(At(p, 37, y), frame);
       auto q = WhitePicture(40, 30);
       b.DrawLongViewQuint(q->Graphics(), kFace, kLight, kNone);
       EXPECT_LT(Distance(At(q, 35, y), kLight), 16);
       EXPECT_EQ(At(q, 36, y), frame);
     }},
    {"QuatroBrightensTowardTheBottomMiddle", 80, 30,
     [](const ButtonProbe& b) {
       auto p = WhitePicture(80, 30);
       b.DrawLongViewQuatro(p->Graphics(), kFace, kLight, kDark);
       // Nested ovals from the face at the rim toward white, offset down by
       // half the height; the corners keep the face.
       EXPECT_EQ(At(p, 0, 29), kFace);
       EXPECT_GT(At(p, 40, 28).Red(), 150);
       EXPECT_LT(At(p, 40, 20).Red(), At(p, 40, 28).Red());
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, LongView, ::testing::ValuesIn(kProbes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
