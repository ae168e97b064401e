// What lies over the face and the outline: the disabled wash, the focus
// mark, the outline masks of the shaped styles by their corners, and the
// two mask helpers. Everything on pictures of known pixel size.

#include "ButtonProbe.h"

#include "tests/support/ControlTest.h"

#include "framework/core/Exceptions.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <cmath>
#include <string>
#include <vector>

namespace masktest {

using buttontest::ButtonProbe;
using fw::Color;
using fw::Picture;
using fw::Ref;
using Styles = KestovaButton::Styles;

const Color kWhite = Color::RGB(255, 255, 255);
const Color kBlack = Color::RGB(0, 0, 0);

using kestova::test::EffectiveScale;

Ref<Picture> Filled(int w, int h, Color c) {
  auto p = fw::New<Picture>(w, h, 32);
  p->Graphics().DrawingColor(c);
  p->Graphics().FillRectangle(0, 0, w, h);
  return p;
}

Color At(const Ref<Picture>& p, int x, int y) { return p->RGBSurface()->Pixel(x, y); }

// The grey level of the picture's mask: 0 shows the pixel, 255 hides it.
int MaskLevel(Picture& p, int x, int y) { return p.Mask(false)->RGBSurface()->Pixel(x, y).Red(); }

// The hidden area of the mask's w x h top-left corner, in pixels.
double Hidden(Picture& p, int w, int h) {
  double sum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) sum += MaskLevel(p, x, y) / 255.0;
  return sum;
}

class Masks : public kestova::test::ControlTest {
 protected:
  // A small window: the scale factor changes redraw it.
  void SetUp() override {
    ControlTest::SetUp();
    window_->Width(300);
    window_->Height(200);
    b_ = Add<ButtonProbe>(10, 10, 100, 30);
  }
  // The mask the style gives a 100 x 30 pixel picture.
  Ref<Picture> MaskOf(Styles style, bool down = false) {
    auto p = Filled(100, 30, kWhite);
    ButtonProbe::State s;
    s.isMouseDown = down;
    b_->FillOutlineMask(*p, style, s, nullptr);
    return p;
  }
  ButtonProbe* b_ = nullptr;
};

// ---------------------------------------------------------------------------
// Disabled wash
// ---------------------------------------------------------------------------

TEST_F(Masks, TheWashIsWhiteAt105Of255) {
  auto p = Filled(40, 20, kBlack);
  b_->DrawDisabledWash(p->Graphics(), Styles::Windows16Bit);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {20, 10}, {39, 19}})
    EXPECT_NEAR(At(p, x, y).Red(), 105, 1) << x << "," << y;
}

TEST_F(Masks, TheWashOfStyle48LiesOnlyInsideItsFrame) {
  auto p = Filled(40, 20, kBlack);
  b_->DrawDisabledWash(p->Graphics(), Styles::LongViewQuint);
  // The frame (3, 4, W - 6, H - 6): left and top insets 3 and 4.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{2, 10}, {20, 3}, {20, 0}, {37, 10}, {20, 18}})
    EXPECT_EQ(At(p, x, y), kBlack) << x << "," << y;
  for (auto [x, y] : std::vector<std::pair<int, int>>{{3, 10}, {20, 4}, {20, 10}, {36, 10}, {20, 13}})
    EXPECT_NEAR(At(p, x, y).Red(), 105, 1) << x << "," << y;
}

// ---------------------------------------------------------------------------
// Focus mark
// ---------------------------------------------------------------------------

struct FocusCase {
  std::string name;
  Styles style;
  bool focus, show, enabled;
  std::vector<std::pair<int, int>> marked, clear;
  bool black;  // the mark is black, else the highlight colour
};

class ButtonFocusMarks : public Masks, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(ButtonFocusMarks, ShowOnlyWithFocusAndTheSetting) {
  const FocusCase& c = GetParam();
  b_->ShowFocusRect(c.show);
  b_->Enabled(c.enabled);
  auto p = Filled(100, 30, kWhite);
  ButtonProbe::State s;
  s.hasFocus = c.focus;
  b_->DrawFocusMark(p->Graphics(), c.style, s);
  const Color ink = c.black ? kBlack : Color::HighlightColor();
  for (auto [x, y] : c.marked) EXPECT_EQ(At(p, x, y), ink) << x << "," << y;
  for (auto [x, y] : c.clear) EXPECT_EQ(At(p, x, y), kWhite) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonFocusMarks,
    ::testing::Values(
        FocusCase{"Plain", Styles::Aqua, true, true, true, {{6, 6}, {94, 24}, {50, 24}}, {{2, 2}, {7, 6}}, false},
        // Shown on a disabled button too.
        FocusCase{"Disabled", Styles::Aqua, true, true, false, {{6, 6}}, {}, false},
        FocusCase{"NoFocus", Styles::Aqua, false, true, true, {}, {{6, 6}, {94, 24}}, false},
        FocusCase{"NotShown", Styles::Aqua, true, false, true, {}, {{6, 6}, {94, 24}}, false},
        FocusCase{"Win7", Styles::Win7Default, true, true, true, {{2, 2}, {50, 27}}, {{6, 6}}, true},
        // Clear of the drop-down part.
        FocusCase{"DropDown", Styles::WinXPDropDownDivided, true, true, true, {{6, 6}, {72, 10}}, {{94, 24}, {94, 6}},
                  false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Masks, AFocusedButtonPaintsItsMark) {
  b_->paintFaces = false;  // the mark on the white ground
  Open();
  b_->SetFocus();
  ASSERT_TRUE(b_->state().hasFocus);
  const Ref<Picture> p = b_->Repaint();
  EXPECT_EQ(At(p, 6, 6), Color::HighlightColor());
  b_->ShowFocusRect(false);
  EXPECT_EQ(At(b_->Repaint(), 6, 6), kWhite);
}

// ---------------------------------------------------------------------------
// Outline masks
// ---------------------------------------------------------------------------

struct CornerCase {
  std::string name;
  Styles style;
  bool down;
  std::vector<std::pair<int, int>> shown, hidden;
};

class ButtonOutlines : public Masks, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(ButtonOutlines, ShowAndHideTheirCorners) {
  const CornerCase& c = GetParam();
  const Ref<Picture> p = MaskOf(c.style, c.down);
  for (auto [x, y] : c.shown) EXPECT_EQ(MaskLevel(*p, x, y), 0) << x << "," << y;
  for (auto [x, y] : c.hidden) EXPECT_EQ(MaskLevel(*p, x, y), 255) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonOutlines,
    ::testing::Values(
        // Square top, the bottom corners round with arcs of 10.
        CornerCase{"LongView", Styles::LongView, false, {{0, 0}, {99, 0}, {0, 20}, {50, 29}}, {{0, 29}, {99, 29}}},
        CornerCase{"KeysUp", Styles::KeyboardKeys, false, {{50, 0}, {50, 27}}, {{50, 28}, {50, 29}}},
        CornerCase{"KeysDown", Styles::KeyboardKeys, true, {{50, 2}, {50, 29}}, {{50, 0}, {50, 1}}},
        CornerCase{"GelCap", Styles::GelCap, false, {{50, 0}, {50, 15}}, {{0, 0}, {99, 29}, {2, 2}}},
        CornerCase{"Riveted", Styles::Riveted, false, {{50, 0}, {0, 15}}, {{99, 15}, {50, 29}}},
        CornerCase{"Yahoo", Styles::Yahoo, false, {{50, 1}, {1, 15}}, {{0, 15}, {50, 0}}},
        CornerCase{"LongViewDuo", Styles::LongViewDuo, false, {{0, 0}, {0, 29}, {50, 0}}, {{99, 0}, {99, 29}}},
        CornerCase{"Banded", Styles::Banded, false, {{9, 0}, {9, 29}, {50, 15}}, {{50, 0}, {50, 29}}},
        CornerCase{"Diamond", Styles::Diamonesque, false, {{49, 15}}, {{0, 0}, {99, 0}, {0, 29}, {99, 29}}},
        CornerCase{"PlasticLeft", Styles::PlasticLeft, false, {{99, 0}, {99, 29}}, {{0, 0}, {0, 29}}},
        CornerCase{"PlasticRight", Styles::PlasticRight, false, {{0, 0}, {0, 29}}, {{99, 0}, {99, 29}}},
        CornerCase{"BoxedRight", Styles::BoxedRight, false, {{85, 0}, {75, 0}, {50, 2}}, {{50, 0}, {50, 29}}}),
    [](const auto& info) { return info.param.name; });

// 62 and 63 round their two parts apart, so the corners where they meet,
// at W - 20, are hidden (in part: the arcs are small) top and bottom.
TEST_F(Masks, DividedDropDownsRoundTheirPartsApart) {
  for (Styles style : {Styles::WinXPDropDownDivided, Styles::SoftBevelXPDropDown}) {
    const Ref<Picture> p = MaskOf(style);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{79, 0}, {80, 0}, {79, 29}, {80, 29}})
      EXPECT_GT(MaskLevel(*p, x, y), 20) << int(style) << ": " << x << "," << y;
    for (auto [x, y] : std::vector<std::pair<int, int>>{{79, 15}, {80, 15}, {50, 0}, {90, 0}})
      EXPECT_EQ(MaskLevel(*p, x, y), 0) << int(style) << ": " << x << "," << y;
  }
  // The undivided one is one shape: nothing hidden where the parts meet.
  const Ref<Picture> whole = MaskOf(Styles::WinXPDropDown);
  EXPECT_EQ(MaskLevel(*whole, 80, 0), 0);
}

TEST_F(Masks, StylesWithoutAnOutlineShowEveryPixel) {
  for (int id : {0, 13, 48, 28, 65, 200, -1}) {
    const Ref<Picture> p = MaskOf(Styles(id));
    EXPECT_EQ(Hidden(*p, 100, 30), 0) << id;
  }
}

// Only the arcs of style 64 follow the scale factor: 5 x s pixels across,
// a hidden corner of r^2 (1 - pi / 4) with r = 2.5 x s.
TEST_F(Masks, OnlyWin7CornersFollowTheScaleFactor) {
  for (double scale : {1.0, 2.0}) {
    EffectiveScale at(scale);
    ASSERT_DOUBLE_EQ(b_->ScalingFactor(), scale);
    const double r = 2.5 * scale, corner = r * r * (1 - M_PI / 4);
    EXPECT_NEAR(Hidden(*MaskOf(Styles::Win7Default), 12, 12), corner, 0.1 + 0.15 * corner) << scale;
    EXPECT_NEAR(Hidden(*MaskOf(Styles::SoftBevelXP), 12, 12), 2.5 * 2.5 * (1 - M_PI / 4), 0.5) << scale;
  }
}

TEST_F(Masks, RepaintReturnsThePictureWithItsMask) {
  b_->Style(Styles::GelCap);
  const Ref<Picture> shaped = b_->Repaint();
  ASSERT_TRUE(shaped->Mask(false));
  EXPECT_EQ(MaskLevel(*shaped, 0, 0), 255);
  // Style 48's wash is shaped, its picture not.
  b_->Style(Styles::LongViewQuint);
  b_->Enabled(false);
  const Ref<Picture> opaque = b_->Repaint();
  EXPECT_EQ(Hidden(*opaque, opaque->Width(), opaque->Height()), 0);
}

// ---------------------------------------------------------------------------
// Mask helpers
// ---------------------------------------------------------------------------

TEST(ButtonMaskHelpers, IsTransStyleKeepsItsOwnList) {
  ButtonProbe b;
  for (int id : {49, 58, 64, 0, 48, 65}) {
    b.Style(Styles(id));
    EXPECT_FALSE(b.isTransStyle()) << id;
  }
  for (int id : {6, 8, 12, 13, 25, 2, 28, 63}) {
    b.Style(Styles(id));
    EXPECT_TRUE(b.isTransStyle()) << id;
  }
}

TEST(ButtonMaskHelpers, GenerateMaskKeysOnTheCornerPixel) {
  ButtonProbe b;
  const Ref<Picture> one = b.GenerateMask(Filled(5, 3, Color::RGB(10, 20, 30)));
  ASSERT_EQ(one->Width(), 5);
  ASSERT_EQ(one->Height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(At(one, x, y), kWhite) << x << "," << y;

  // Differing in the alpha byte only is differing.
  auto alpha = fw::New<Picture>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) alpha->RGBSurface()->Pixel(x, y, kBlack);
  alpha->RGBSurface()->Pixel(2, 1, Color::RGB(0, 0, 0, 100));
  alpha->RGBSurface()->Pixel(3, 3, Color::RGB(200, 0, 0));
  const Ref<Picture> m = b.GenerateMask(alpha);
  EXPECT_EQ(At(m, 2, 1), kBlack);
  EXPECT_EQ(At(m, 3, 3), kBlack);
  EXPECT_EQ(At(m, 0, 0), kWhite);
  EXPECT_EQ(At(m, 1, 2), kWhite);
  EXPECT_THROW(b.GenerateMask(nullptr), fw::NilObjectException);
}

}  // namespace masktest
