// The electric, glass, flock, neon, metal and HotNET painters, probed pixel
// by pixel on pictures painted directly.

#include "PaintSupport.h"

#include <gtest/gtest.h>

using namespace buttontest;
using fw::Color;

namespace {

const Color kWhite = Color::RGB(255, 255, 255), kBlack = Color::RGB(0, 0, 0);

struct Probe {
  const char* name;
  void (*check)(const ButtonProbe& b);
};

class Glass : public ::testing::TestWithParam<Probe> {};

TEST_P(Glass, Probe) { GetParam().check(ButtonProbe()); }

const Probe kProbes[] = {
    {"GlassTechAtWidthTenMakesElevenPasses",
     [](const ButtonProbe&) {
       const auto starts = ButtonProbe::GlassTechHatch(10);
       ASSERT_EQ(starts.size(), 11u);
       EXPECT_EQ(starts.front(), -20);
       EXPECT_EQ(starts.back(), 10);  // the last line runs from (25, 0) to (10, H); 13 stops
       EXPECT_EQ(ButtonProbe::GlassTechHatch(9.5).back(), 7);
     }},
    {"GlassTechFaceHatchShineAndFrame",
     [](const ButtonProbe& b) {
       const Color face = Color::RGB(40, 60, 160), light = Color::RGB(0, 220, 0), dark = Color::RGB(220, 0, 0);
       auto p = WhitePicture(60, 30);
       b.DrawGlassTech(p->Graphics(), face, light, dark);
       EXPECT_EQ(At(p, 30, 0), light);
       EXPECT_EQ(At(p, 0, 15), light);
       EXPECT_EQ(At(p, 59, 15), dark);
       EXPECT_EQ(At(p, 30, 29), dark);
       // The shine whitens the top more than the bottom.
       EXPECT_GT(At(p, 31, 6).Red(), At(p, 31, 26).Red());
     }},
    {"HotNETStripesAtQuarterWidthsUnderAPanel",
     [](const ButtonProbe& b) {
       // W 10: stripes at 0, 2.5, 5 and 7.5, 2.5 wide; the 8 x (H - 4) panel
       // at (1, 1) leaves rows H - 3 and H - 2 of them in sight.
       const int W = 10, H = 20;
       const Color face = Color::RGB(100, 100, 100), light = Color::RGB(250, 250, 250);
       auto p = WhitePicture(W, H);
       b.DrawHotNET(p->Graphics(), face, light, kBlack);
       const int y = H - 2;
       const Color yellow = Color::RGB(205, 205, 0), red = Color::RGB(205, 0, 0), blue = Color::RGB(0, 0, 205),
                   green = Color::RGB(0, 205, 0);
       EXPECT_EQ(At(p, 1, y), yellow);
       EXPECT_EQ(At(p, 3, y), red);
       EXPECT_EQ(At(p, 4, y), red);
       EXPECT_EQ(At(p, 5, y), blue);
       EXPECT_EQ(At(p, 6, y), blue);
       EXPECT_EQ(At(p, 8, y), green);
       // Columns 2 and 7 are split between two stripes.
       EXPECT_GT(At(p, 2, y).Green(), 0);
       EXPECT_GT(At(p, 2, y).Red(), 0);
       EXPECT_GT(At(p, 7, y).Blue(), 0);
       EXPECT_GT(At(p, 7, y).Green(), 0);
       EXPECT_EQ(At(p, 8, H - 3), green);
       // The panel: light on its top row and left column, over the face gradient.
       EXPECT_EQ(At(p, 1, 8), light);
       EXPECT_EQ(At(p, 5, 1), light);
       EXPECT_EQ(At(p, 5, 2), Grey(97));  // the gradient's second row: 100 x 15/16 + 60 x 1/16
       EXPECT_NE(At(p, 8, H - 4), green);
       EXPECT_EQ(At(p, 9, 10), kBlack);  // the outline
     }},
    {"NeonAndSteelGlowAndTubeAtHeightTwenty",
     [](const ButtonProbe& b) {
       const Color face = Color::RGB(200, 200, 200), frame = Color::RGB(60, 60, 60),
                   neon = Color::RGB(0, 120, 200);
       auto p = WhitePicture(80, 20);
       b.DrawNeonSteel(p->Graphics(), face, frame, neon);
       // The tube: 3 x 6 halves at rows 4 and 10, a bright line across row 3 of each.
       EXPECT_EQ(At(p, 4, 4), ButtonProbe::Darken(neon, 40));
       EXPECT_EQ(At(p, 4, 7), ButtonProbe::Lighten(neon, 100));
       EXPECT_EQ(At(p, 4, 10), ButtonProbe::Lighten(neon, 40));
       EXPECT_EQ(At(p, 4, 13), ButtonProbe::Lighten(neon, 100));
       EXPECT_NE(At(p, 4, 16), At(p, 4, 15));
       // The glow, 9 wide, is clear on its outer ring: the strip's frame
       // line at x = 8 shows unchanged, its inner ring glows.
       EXPECT_EQ(At(p, 8, 10), frame);
       EXPECT_NE(At(p, 7, 10), At(p, 10, 10));
       EXPECT_EQ(At(p, 40, 0), frame);
     }},
    {"FlockReturnsADoubleSizeOvalMask",
     [](const ButtonProbe& b) {
       const Color face = Color::RGB(104, 164, 240);
       auto p = WhitePicture(50, 20);
       Pic mask = b.DrawFlock(p->Graphics(), face, kWhite, ButtonProbe::Darken(face, 20));
       ASSERT_TRUE(mask);
       EXPECT_EQ(mask->Width(), 100);
       EXPECT_EQ(mask->Height(), 40);
       EXPECT_EQ(At(mask, 0, 0), kWhite);
       EXPECT_EQ(At(mask, 99, 39), kWhite);
       EXPECT_EQ(At(mask, 50, 20), kBlack);
       EXPECT_EQ(At(mask, 10, 20), kBlack);
       // Its edge: grey 125 drawn with a 2-pixel pen, the outermost ring
       // outside the picture.
       EXPECT_LT(Distance(At(mask, 0, 20), Grey(125)), 40);
       // On g the whole rectangle, corners in the face included.
       EXPECT_LT(Distance(At(p, 0, 0), face), 3);  // shrunk smoothly
       EXPECT_LT(Distance(At(p, 25, 15), face), 3);
     }},
    {"ElectricPanelShadowAndFaceBand",
     [](const ButtonProbe& b) {
       const int W = 100, H = 25;
       const Color face = Color::RGB(0, 88, 225), dark = Color::RGB(0, 0, 90);
       auto p = WhitePicture(W, H);
       b.DrawElectric(p->Graphics(), face, Color::RGB(0, 200, 255), dark);
       // Clear from (6, 6) to (93, 18): the panel, shadowed in rows and
       // columns 6 and 7 only.
       EXPECT_EQ(At(p, 50, 12), Grey(220));
       EXPECT_EQ(At(p, 93, 18), Grey(220));
       EXPECT_EQ(At(p, 9, 9), Grey(220));  // past the clear fill's rounded corner
       EXPECT_NEAR(At(p, 50, 6).Red(), 220 * 150 / 255, 2);
       EXPECT_NEAR(At(p, 50, 7).Red(), 220 * 200 / 255, 2);
       // The face band is opaque over its outer 6 pixels: the face below
       // the shine, which covers rows 0 .. 11.
       EXPECT_EQ(At(p, 96, 12), face);
       EXPECT_EQ(At(p, 96, 19), face);
       EXPECT_NE(At(p, 96, 11), face);
       EXPECT_EQ(At(p, 5, 12), dark);  // the inner outline at x = 5
       // The light colour plays no part.
       auto q = WhitePicture(W, H);
       b.DrawElectric(q->Graphics(), face, Color::RGB(255, 0, 0), dark);
       EXPECT_TRUE(SamePixels(p, q));
     }},
    {"MetalPipeBandIsTwentyRowsAtSixRows",
     [](const ButtonProbe& b) {
       // At H 6 the fills reach 6 of the band's 20 rows; squeezed into 5 rows
       // from row 3 (H - 3), the dark band's unfilled white lower rows land
       // on row 5. A band of H rows would put dark there.
       const Color face = Color::RGB(100, 100, 100), light = Color::RGB(0, 200, 0), dark = Color::RGB(200, 0, 0);
       auto p = WhitePicture(40, 6);
       b.DrawMetalPipe(p->Graphics(), face, light, dark);
       EXPECT_GT(At(p, 20, 3).Red(), At(p, 20, 3).Green());  // dark on top of the band
       EXPECT_GT(At(p, 20, 4).Green(), face.Green());        // then the white, not dark
       EXPECT_EQ(At(p, 20, 5), light);                       // the bottom line
       // On a full-size button the bands fade as designed.
       auto q = WhitePicture(40, 30);
       b.DrawMetalPipe(q->Graphics(), face, light, dark);
       EXPECT_EQ(At(q, 20, 0), light);
       EXPECT_EQ(At(q, 20, 15), face);
       EXPECT_GT(At(q, 20, 2).Green(), face.Green());
       EXPECT_GT(At(q, 20, 26).Red(), face.Red());
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, Glass, ::testing::ValuesIn(kProbes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
