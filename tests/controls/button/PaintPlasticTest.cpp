// The plastic and gel painters, probed pixel by pixel on pictures painted
// directly.

#include "PaintSupport.h"

#include <gtest/gtest.h>

using namespace buttontest;
using fw::Color;

namespace {

const Color kWhite = Color::RGB(255, 255, 255);
const Color kFace = Color::RGB(40, 80, 200), kLight = Color::RGB(200, 220, 250), kDark = Color::RGB(10, 20, 60);
// Fully transparent: a layer in this colour leaves what lies beneath (its
// red, green and blue still feed the gradients, which are opaque).
Color Invisible(Color c) { return Color::RGB(c.Red(), c.Green(), c.Blue(), 255); }

// Row y of the row gradient: trunc(face x (H - y)/H + light x y/H).
Color RowGradient(Color face, Color light, int y, int H) {
  auto mix = [&](int f, int l) { return int(double(f) * (H - y) / H + double(l) * y / H); };
  return Color::RGB(mix(face.Red(), light.Red()), mix(face.Green(), light.Green()), mix(face.Blue(), light.Blue()));
}

struct Probe {
  const char* name;
  void (*check)(const ButtonProbe& b);
};

class Plastic : public ::testing::TestWithParam<Probe> {};

TEST_P(Plastic, Probe) { GetParam().check(ButtonProbe()); }

const Probe kProbes[] = {
    {"AquaRowZeroIsTheFaceAndTheLastRowNotYetLight",
     [](const ButtonProbe& b) {
       // The band and the frame in an invisible light and dark uncover the
       // row gradient beneath them.
       auto p = WhitePicture(50, 20);
       b.DrawAqua(p->Graphics(), kFace, Invisible(kLight), Invisible(kDark));
       EXPECT_EQ(At(p, 25, 0), kFace);
       EXPECT_EQ(At(p, 25, 19), RowGradient(kFace, kLight, 19, 20));
       EXPECT_NE(At(p, 25, 19), kLight);
       // With the colours seen: the light band over the top third, the frame.
       auto q = WhitePicture(50, 21);
       b.DrawAqua(q->Graphics(), kFace, kLight, kDark);
       EXPECT_EQ(At(q, 25, 4), kLight);
       EXPECT_EQ(At(q, 25, 10), RowGradient(kFace, kLight, 10, 21));
       EXPECT_EQ(At(q, 25, 20), kDark);
     }},
    {"GelGradientUnderAWhiteHalfOval",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(50, 20);
       b.DrawGel(p->Graphics(), kFace, kLight, Invisible(kDark));
       EXPECT_EQ(At(p, 25, 19), RowGradient(kFace, kLight, 19, 20));
       EXPECT_EQ(At(p, 25, 12), RowGradient(kFace, kLight, 12, 20));
       EXPECT_EQ(At(p, 25, 8), kWhite);  // the oval reaches to mid-height in the middle
       EXPECT_EQ(At(p, 2, 8), RowGradient(kFace, kLight, 8, 20));  // but not at the sides
     }},
    {"SleekFallsBackToTheOppositeColourBelowDistanceOneTenth",
     [](const ButtonProbe& b) {
       // Grey 229 lightened by 50 is white, 26/255 (just over 0.1) away: the
       // sheen stays white. Grey 230 is 25/255 away: the opposite colour.
       auto p = WhitePicture(40, 20);
       b.DrawSleek(p->Graphics(), Grey(229));
       EXPECT_EQ(At(p, 20, 0), kWhite);  // Lighten(s, 150) of a white sheen
       auto q = WhitePicture(40, 20);
       b.DrawSleek(q->Graphics(), Grey(230));
       const Color s = ButtonProbe::OppositeColor(Grey(230));
       ASSERT_NE(s, Grey(255));
       EXPECT_EQ(At(q, 20, 0), ButtonProbe::Lighten(s, 150));
       EXPECT_EQ(At(q, 20, 18), ButtonProbe::Lighten(s, 150));  // the bottom line, 2 rows thick
       EXPECT_EQ(At(q, 20, 15), Grey(230));                     // the flat lower half
       EXPECT_EQ(At(q, 20, 10), ButtonProbe::Lighten(Grey(230), 25));  // the divider at H/2
       // The pen size stays 2 on g.
       EXPECT_EQ(q->Graphics().PenSize(), 2);
     }},
    {"PillLighterLeftDarkerRightWashedAbove",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(41, 20);
       b.DrawPill(p->Graphics(), kFace, Invisible(kLight), Invisible(kDark));
       EXPECT_EQ(At(p, 10, 15), ButtonProbe::Lighten(kFace, 20));
       EXPECT_EQ(At(p, 30, 15), ButtonProbe::Darken(kFace, 20));
       // The wash whitens the upper half only.
       EXPECT_GT(At(p, 10, 5).Red(), ButtonProbe::Lighten(kFace, 20).Red());
     }},
    {"PlasticBandsAndFrames",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(60, 24);
       b.DrawPlasticMiddle(p->Graphics(), kFace, kLight, kDark);
       EXPECT_EQ(At(p, 30, 3), ButtonProbe::Lighten(kFace, 50));
       EXPECT_EQ(At(p, 30, 9), ButtonProbe::Lighten(kFace, 30));
       EXPECT_EQ(At(p, 30, 15), kFace);
       EXPECT_EQ(At(p, 30, 1), kLight);   // the light rectangle's top side
       EXPECT_EQ(At(p, 1, 15), kFace);    // but not its sides
       EXPECT_EQ(At(p, 0, 15), kDark);
       // Below 10 rows the second band has no height.
       auto q = WhitePicture(60, 8);
       b.DrawPlasticMiddle(q->Graphics(), kFace, kLight, Invisible(kDark));
       EXPECT_EQ(At(q, 30, 2), ButtonProbe::Lighten(kFace, 30));
     }},
    {"PlasticLeftStrokesItsEdgeTwice",
     [](const ButtonProbe& b) {
       // A half-transparent dark: the left piece's right edge, stroked
       // twice, comes out darker than the right piece's single left edge.
       const Color dark = Color::RGB(0, 0, 0, 128);
       auto left = WhitePicture(60, 24);
       b.DrawPlasticLeft(left->Graphics(), kFace, kLight, dark);
       auto right = WhitePicture(60, 24);
       b.DrawPlasticRight(right->Graphics(), kFace, kLight, dark);
       const Color twice = At(left, 59, 18), once = At(right, 0, 18);
       EXPECT_LT(twice.Blue(), once.Blue());
       EXPECT_NEAR(once.Blue(), kFace.Blue() / 2, 2);
       EXPECT_NEAR(twice.Blue(), kFace.Blue() / 4, 2);
       // Rounded at the left end (the corner keeps the bands), square at the right.
       EXPECT_EQ(At(left, 0, 0), ButtonProbe::Lighten(kFace, 50));
       EXPECT_EQ(At(right, 59, 0), ButtonProbe::Lighten(kFace, 50));
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, Plastic, ::testing::ValuesIn(kProbes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
