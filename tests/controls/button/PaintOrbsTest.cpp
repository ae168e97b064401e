// The orb painters, probed pixel by pixel on pictures painted directly.

#include "PaintSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace buttontest;
using fw::Color;

namespace {

const Color kRed = Color::RGB(255, 0, 0);
const Color kFace = Color::RGB(40, 80, 200), kLight = Color::RGB(250, 230, 60), kDark = Color::RGB(10, 20, 60);

struct Probe {
  const char* name;
  void (*check)(const ButtonProbe& b);
};

class Orbs : public ::testing::TestWithParam<Probe> {};

TEST_P(Orbs, Probe) { GetParam().check(ButtonProbe()); }

const Probe kProbes[] = {
    {"PlasticOrbLeavesWhatLiesOutsideTheOval",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(60, 30);
       p->Graphics().DrawingColor(kRed);
       p->Graphics().FillRectangle(0, 0, 60, 30);
       b.DrawPlasticOrb(p->Graphics(), kFace);
       for (auto [x, y] : {std::pair{0, 0}, std::pair{59, 0}, std::pair{0, 29}, std::pair{59, 29}})
         EXPECT_EQ(At(p, x, y), kRed) << x << "," << y;
       // Inside: the face below the middle, the gloss above it.
       EXPECT_EQ(At(p, 30, 22), kFace);
       EXPECT_GT(At(p, 30, 6).Red(), kFace.Red() + 40);
       // The soft edge: the face at part opacity on the outermost ring.
       const Color edge = At(p, 0, 15);
       EXPECT_GT(edge.Blue(), 0);
       EXPECT_GT(edge.Red(), kFace.Red());
     }},
    {"InsetOrbLampStaysBetweenColumnsSixAndSixteen",
     [](const ButtonProbe& b) {
       for (int W : {30, 60, 200}) {
         const int H = 24;
         auto p = WhitePicture(W, H);
         b.DrawInsetOrb(p->Graphics(), kFace, kDark, kLight);
         // What the gradient and the frame alone give.
         auto plain = WhitePicture(W, H);
         b.DrawXPBG(plain->Graphics(), kFace, ButtonProbe::Darken(kFace, 80));
         plain->Graphics().DrawingColor(kDark);
         plain->Graphics().DrawRectangle(0, 0, W, H);
         std::set<int> changed;
         for (int y = 0; y < H; ++y)
           for (int x = 0; x < W; ++x)
             if (At(p, x, y) != At(plain, x, y)) changed.insert(x);
         ASSERT_FALSE(changed.empty());
         EXPECT_EQ(*changed.begin(), 6) << W;
         EXPECT_EQ(*changed.rbegin(), 15) << W;
         // The lamp's middle is in the light colour.
         EXPECT_LT(Distance(At(p, 12, H / 2 + 1), kLight), 10) << W;
       }
     }},
    {"RoundMediaDarkOutlinesAndALitRing",
     [](const ButtonProbe& b) {
       auto p = WhitePicture(80, 40);
       b.DrawRoundMedia(p->Graphics(), kFace, kLight, kDark);
       // The centre keeps the face gradient; the ring between the ovals
       // inset by 1 and 7 shows the light colour toward white.
       const Color centre = At(p, 40, 30);
       EXPECT_LT(Distance(centre, kFace), 30);
       const Color ring = At(p, 40, 36);
       EXPECT_GT(ring.Red(), 150);
       EXPECT_GT(ring.Green(), 150);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, Orbs, ::testing::ValuesIn(kProbes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
