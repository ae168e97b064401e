// The button's colour helpers and drawing primitives, on pictures of known
// size: each check names the pixels the primitive must set and why.

#include "ButtonProbe.h"

#include "tests/support/ControlTest.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <set>
#include <utility>

using buttontest::ButtonProbe;
using fw::Color;

namespace {

const Color kWhite = Color::RGB(255, 255, 255);
const Color kBlack = Color::RGB(0, 0, 0);

fw::Ref<fw::Picture> WhitePicture(int w, int h) { return fw::New<fw::Picture>(w, h, 32); }

Color At(const fw::Ref<fw::Picture>& p, int x, int y) { return p->RGBSurface()->Pixel(x, y); }

Color Grey(int v) { return Color::RGB(v, v, v); }

// The pixels that are not white.
std::set<std::pair<int, int>> Marked(const fw::Ref<fw::Picture>& p) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < p->Height(); ++y)
    for (int x = 0; x < p->Width(); ++x)
      if (At(p, x, y) != kWhite) out.insert({x, y});
  return out;
}

using kestova::test::EffectiveScale;

class Primitives : public kestova::test::ControlTest {
 protected:
  // A small window: the runs at high scale factors redraw it at each change.
  void SetUp() override {
    ControlTest::SetUp();
    window_->Width(300);
    window_->Height(260);
  }
  ButtonProbe b;
};

}  // namespace

// ---------------------------------------------------------------------------
// Colour helpers
// ---------------------------------------------------------------------------

TEST(ButtonColours, DarkenLightenAndBlendAlphaClampEveryChannel) {
  // Channels pushed past 0 .. 255 are clamped, the same rule for every helper.
  EXPECT_EQ(ButtonProbe::Darken(Color::RGB(255, 128, 0), 16), Color::RGB(239, 112, 0));
  EXPECT_EQ(ButtonProbe::Darken(Color::FromWord(0x80102030), 0), Color::RGB(0x10, 0x20, 0x30));  // made opaque
  EXPECT_EQ(ButtonProbe::Lighten(Color::RGB(0, 109, 170), 20), Color::RGB(20, 129, 190));
  EXPECT_EQ(ButtonProbe::Lighten(Color::RGB(100, 100, 255), 150), Color::RGB(250, 250, 255));
  EXPECT_EQ(ButtonProbe::Lighten(kWhite, INT64_MAX), kWhite);
  EXPECT_EQ(ButtonProbe::Darken(kWhite, INT64_MIN), kWhite);
  for (auto [n, level] : std::vector<std::pair<int64_t, int>>{{0, 0}, {60, 180}, {80, 240}, {100, 255}, {127, 0}, {-1, 0}})
    EXPECT_EQ(ButtonProbe::BlendAlpha(n), Grey(level)) << n;
}

TEST(ButtonColours, CartesianDistanceAndOppositeColor) {
  EXPECT_DOUBLE_EQ(ButtonProbe::CartesianDistance(kBlack, kWhite), 1.0);
  EXPECT_DOUBLE_EQ(ButtonProbe::CartesianDistance(Color::RGB(12, 200, 99), Color::RGB(12, 200, 99)), 0.0);
  EXPECT_EQ(ButtonProbe::OppositeColor(kWhite), kBlack);
  // Mirrors closer than 0.1: white when the mirror is dark, else black.
  EXPECT_EQ(ButtonProbe::OppositeColor(Color::RGB(64, 128, 128)), kWhite);
  EXPECT_EQ(ButtonProbe::OppositeColor(Color::RGB(63, 127, 127)), kBlack);
}

// ---------------------------------------------------------------------------
// Gradients
// ---------------------------------------------------------------------------

TEST_F(Primitives, VerticalGradientRunsFromBAtTheTopTowardA) {
  auto p = WhitePicture(10, 4);
  b.DrawGradient(p->Graphics(), kBlack, kWhite, true);
  const int rows[] = {255, 191, 127, 63};  // 255 x 3/4 = 191.25, truncated
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(At(p, 0, y), Grey(rows[y])) << y;
    EXPECT_EQ(At(p, 9, y), Grey(rows[y])) << y;
  }
}

TEST_F(Primitives, HorizontalGradientRunsFromBAtTheLeft) {
  auto p = WhitePicture(3, 5);
  b.DrawGradient(p->Graphics(), kWhite, kBlack, false);
  const int columns[] = {0, 85, 170};
  for (int x = 0; x < 3; ++x) EXPECT_EQ(At(p, x, 4), Grey(columns[x])) << x;
}

TEST_F(Primitives, RectGradientRingsStopAtTheEvenBlend) {
  auto p = WhitePicture(10, 6);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(Color::RGB(255, 0, 0));
  g.FillRectangle(0, 0, 10, 6);
  b.DrawRectGradient(g, kBlack, kWhite, 0);
  // Along the middle column (the outline's corners are smoothed).
  EXPECT_EQ(At(p, 5, 0), Grey(255));
  EXPECT_EQ(At(p, 5, 1), Grey(212));
  EXPECT_EQ(At(p, 5, 2), Grey(170));
  // The fourth ring (3, 3, 4, 0) has no height: it draws nothing, yet its
  // colour, the even blend, is the last one set.
  EXPECT_EQ(At(p, 5, 3), Grey(170));
  EXPECT_EQ(g.DrawingColor(), Grey(127));

  // With a count, count + 1 rings and the inside untouched.
  auto q = WhitePicture(20, 10);
  q->Graphics().DrawingColor(Color::RGB(255, 0, 0));
  q->Graphics().FillRectangle(0, 0, 20, 10);
  b.DrawRectGradient(q->Graphics(), kBlack, kWhite, 2);
  EXPECT_EQ(At(q, 0, 5), Grey(255));
  EXPECT_EQ(At(q, 1, 5), Grey(127));
  EXPECT_EQ(At(q, 2, 5), Grey(0));
  EXPECT_EQ(At(q, 3, 5), Color::RGB(255, 0, 0));
  // A count beyond the rings' size draws what fits, and ends in A.
  b.DrawRectGradient(q->Graphics(), Color::RGB(1, 2, 3), kWhite, INT64_MAX);
  EXPECT_EQ(q->Graphics().DrawingColor(), Color::RGB(1, 2, 3));
}

TEST_F(Primitives, OvalGradientFillsWithBThenGrowsTowardA) {
  auto p = WhitePicture(20, 10);
  b.DrawOvalGradient(p->Graphics(), kWhite, Color::RGB(0, 0, 200), 0, 0);
  EXPECT_EQ(At(p, 0, 0), Color::RGB(0, 0, 200));  // the corner outside every oval
  // The middle takes the last oval of height 2 (i = 4): weights 0.6 for B
  // and 0.8 for A add past 1, and blue's 324 is clamped.
  EXPECT_EQ(At(p, 10, 5), Color::RGB(203, 203, 255));
}

// ---------------------------------------------------------------------------
// Frames and the diamond
// ---------------------------------------------------------------------------

TEST_F(Primitives, TwoPixelFrameBottomLine) {
  const Color tl = Color::RGB(0, 200, 0), br = Color::RGB(200, 0, 0);
  auto p = WhitePicture(40, 20);
  b.Draw2PXFrame(p->Graphics(), tl, br, 10, 5, 20, 10);
  // The bottom outer line runs along y = 13 from x = 10 to x = 30; the
  // outline and the left bevel cover its first pixels.
  for (int x = 12; x <= 28; ++x) EXPECT_EQ(At(p, x, 13), br) << x;
  EXPECT_EQ(At(p, 30, 13), br);
  EXPECT_EQ(At(p, 31, 13), kWhite);
  EXPECT_EQ(At(p, 20, 14), kBlack);  // the outline's bottom row
  EXPECT_EQ(At(p, 20, 15), kWhite);

  // All four placements at -1 frame the whole graphics.
  auto q = WhitePicture(30, 12);
  b.Draw2PXFrame(q->Graphics(), tl, br);
  EXPECT_EQ(At(q, 15, 0), kBlack);
  EXPECT_EQ(At(q, 15, 11), kBlack);
  EXPECT_EQ(At(q, 0, 6), kBlack);
  EXPECT_EQ(At(q, 29, 6), kBlack);
  EXPECT_EQ(At(q, 1, 5), tl);
  EXPECT_EQ(At(q, 28, 5), br);
}

TEST_F(Primitives, OutlinedOnePixelFrame) {
  const Color tl = Color::RGB(0, 200, 0), br = Color::RGB(200, 0, 0);
  auto p = WhitePicture(20, 10);
  b.Draw1PXFrame(p->Graphics(), tl, br, true);
  EXPECT_EQ(At(p, 0, 5), kBlack);
  EXPECT_EQ(At(p, 19, 5), kBlack);
  EXPECT_EQ(At(p, 10, 1), tl);
  EXPECT_EQ(At(p, 1, 5), tl);
  EXPECT_EQ(At(p, 18, 5), br);
  EXPECT_EQ(At(p, 10, 8), br);
}

TEST_F(Primitives, DiamondTouchesTheMiddleOfEachSide) {
  auto p = WhitePicture(20, 10);
  p->Graphics().DrawingColor(kBlack);
  p->Graphics().PenSize(1);
  b.DrawDiamond(p->Graphics());
  const auto marked = Marked(p);
  for (auto corner : {std::pair{9, 0}, std::pair{0, 4}, std::pair{9, 9}, std::pair{19, 4}})
    EXPECT_TRUE(marked.count(corner)) << corner.first << "," << corner.second;
  EXPECT_FALSE(marked.count({0, 0}));
  EXPECT_FALSE(marked.count({19, 9}));
}

// ---------------------------------------------------------------------------
// Focus marks
// ---------------------------------------------------------------------------

TEST_F(Primitives, FocusDotsOnTheSmallestGraphics) {
  auto p = WhitePicture(13, 13);
  b.DrawFocusRect(p->Graphics(), kBlack);
  EXPECT_EQ(Marked(p), (std::set<std::pair<int, int>>{{6, 6}, {6, 7}, {7, 6}}));
  for (auto [w, h] : {std::pair{12, 13}, std::pair{13, 12}}) {
    auto q = WhitePicture(w, h);
    b.DrawFocusRect(q->Graphics(), kBlack);
    b.DrawFocusRect7(q->Graphics(), kBlack);
    EXPECT_TRUE(Marked(q).empty()) << w << "x" << h;
  }
}

class FocusRect7 : public Primitives, public ::testing::WithParamInterface<double> {};

// The right column is pulled in by the scale factor; the bottom row is not.
TEST_P(FocusRect7, RightColumnFollowsTheScaleFactor) {
  EffectiveScale at(GetParam());
  ASSERT_DOUBLE_EQ(b.ScalingFactor(), GetParam());
  const int W = 30, H = 20, right = W - 3 - int(GetParam());
  auto p = WhitePicture(W, H);
  b.DrawFocusRect7(p->Graphics(), kBlack);
  const auto marked = Marked(p);
  EXPECT_TRUE(marked.count({right, 2}));
  EXPECT_TRUE(marked.count({right, 16}));
  EXPECT_FALSE(marked.count({right + 1, 16}));
  EXPECT_TRUE(marked.count({2, H - 3}));  // bottom row at H - 3 at any scale
  EXPECT_TRUE(marked.count({26, H - 3}));
  EXPECT_FALSE(marked.count({2, H - 2}));
}

INSTANTIATE_TEST_SUITE_P(Scales, FocusRect7, ::testing::Values(1.0, 2.0));

TEST_F(Primitives, DropDownFocusMarkLeavesTheDropDownAreaOut) {
  auto p = WhitePicture(60, 20);
  b.DrawFocusRectDD(p->Graphics(), kBlack);
  const auto marked = Marked(p);
  EXPECT_TRUE(marked.count({32, 6}));   // W - 28: the right column
  EXPECT_FALSE(marked.count({34, 6}));  // nothing over the drop-down area
  EXPECT_EQ(At(p, 6, 6), Color::HighlightColor());
  // Too narrow for rows: the two columns only.
  auto q = WhitePicture(30, 20);
  b.DrawFocusRectDD(q->Graphics(), kBlack);
  for (const auto& [x, y] : Marked(q)) EXPECT_TRUE(x == 6 || x == 2) << x << "," << y;
}

TEST_F(Primitives, DrawPictureCentresThePicture) {
  auto icon = fw::New<fw::Picture>(10, 6, 32);
  icon->Graphics().DrawingColor(kBlack);
  icon->Graphics().FillRectangle(0, 0, 10, 6);
  auto p = WhitePicture(40, 20);
  b.DrawPicture(p->Graphics(), icon);
  EXPECT_EQ(At(p, 15, 7), kBlack);
  EXPECT_EQ(At(p, 24, 12), kBlack);
  EXPECT_EQ(At(p, 14, 7), kWhite);
  EXPECT_EQ(At(p, 15, 13), kWhite);
  b.DrawPicture(p->Graphics(), nullptr);  // Nil: nothing
}

// ---------------------------------------------------------------------------
// Row gradient and marker fills
// ---------------------------------------------------------------------------

TEST_F(Primitives, XPBGRunsFromTheTopColourDown) {
  auto p = WhitePicture(6, 4);
  b.DrawXPBG(p->Graphics(), kBlack, kWhite);
  const int rows[] = {255, 191, 127, 63};
  for (int y = 0; y < 4; ++y) EXPECT_EQ(At(p, 3, y), Grey(rows[y])) << y;
}

TEST_F(Primitives, TrianglesAndDiamondInTheDrawingColour) {
  // Down on 14 x 10: the corners (0, 0), (13, 0) and (6, 9).
  auto down = WhitePicture(14, 10);
  down->Graphics().DrawingColor(kBlack);
  b.FillTriangleH(down->Graphics(), false);
  EXPECT_EQ(At(down, 6, 1), kBlack);
  EXPECT_EQ(At(down, 6, 5), kBlack);
  EXPECT_EQ(At(down, 1, 8), kWhite);
  EXPECT_EQ(At(down, 12, 8), kWhite);
  // Up: the apex at the top middle, the base along the bottom row.
  auto up = WhitePicture(14, 10);
  up->Graphics().DrawingColor(kBlack);
  b.FillTriangleH(up->Graphics(), true);
  EXPECT_EQ(At(up, 6, 8), kBlack);
  EXPECT_EQ(At(up, 1, 1), kWhite);
  EXPECT_EQ(At(up, 12, 1), kWhite);
  // The diamond on 20 x 10: (9, 0), (0, 4), (9, 9), (19, 4).
  auto d = WhitePicture(20, 10);
  d->Graphics().DrawingColor(kBlack);
  b.FillDiamond(d->Graphics());
  EXPECT_EQ(At(d, 9, 4), kBlack);
  EXPECT_EQ(At(d, 1, 1), kWhite);
  EXPECT_EQ(At(d, 18, 8), kWhite);
}
