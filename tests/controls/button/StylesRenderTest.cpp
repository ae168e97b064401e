// Every style painted whole, in every state, small and large, at scale
// factors 1 and 2; and a window of a few styles rendered offscreen and
// checked at the pixels that tell the styles apart.

#include "PaintSupport.h"

#include "tests/support/ControlTest.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

namespace stylesrendertest {

using buttontest::ButtonProbe;
using fw::Color;
using Styles = KestovaButton::Styles;

struct Size {
  int w, h;
};

// The states of the pointer and the press, the drop-down part, a disabled
// button and a toggle that is on.
enum StateId { kNormal, kOver, kDown, kBoth, kOverDD, kDownDD, kFocused, kDisabled, kToggle, kStates };

class EveryStyleInEveryState : public kestova::test::ControlTest,
                               public ::testing::WithParamInterface<std::tuple<Size, double>> {
 protected:
  void Enter(ButtonProbe& b, StateId id) {
    using S = ButtonProbe::State;
    for (bool S::*flag : {&S::hasFocus, &S::isMouseOver, &S::isMouseDown, &S::isMouseOverDD, &S::isMouseDownDD})
      b.setState(flag, false);
    b.Enabled(id != kDisabled);
    b.CheckBoxBehavior(id == kToggle);
    b.CheckValue(id == kToggle);
    b.setState(&S::isMouseOver, id == kOver || id == kBoth || id == kOverDD || id == kDisabled || id == kFocused);
    b.setState(&S::isMouseDown, id == kDown || id == kBoth || id == kDisabled);
    b.setState(&S::isMouseOverDD, id == kOverDD);
    b.setState(&S::isMouseDownDD, id == kDownDD);
    b.setState(&S::hasFocus, id == kFocused);
  }
};

// No style raises in any state at any size: a paint never ends in an
// exception.
TEST_P(EveryStyleInEveryState, PaintsWithoutRaising) {
  const auto [size, scale] = GetParam();
  kestova::test::EffectiveScale at(scale);
  auto* b = Add<ButtonProbe>(0, 0, size.w, size.h);
  b->Text("OK");
  for (bool system : {false, true}) {
    b->UseSystemColors(system);
    for (int id = 0; id < 65; ++id) {
      b->Style(Styles(id));
      for (int state = 0; state < kStates; ++state) {
        Enter(*b, StateId(state));
        fw::Ref<fw::Picture> p;
        EXPECT_NO_THROW(p = b->Repaint()) << "style " << id << " state " << state;
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Width(), fw::TruncToInt(size.w * scale));
        EXPECT_EQ(p->Height(), fw::TruncToInt(size.h * scale));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SizesAndScales, EveryStyleInEveryState,
                         ::testing::Combine(::testing::Values(Size{1, 1}, Size{15, 8}, Size{200, 40}),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           const Size s = std::get<0>(info.param);
                           return std::to_string(s.w) + "x" + std::to_string(s.h) + "at" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

// The painters that read the press themselves see a toggle that is on as
// held in the paint that first shows it, as its colours and its outline
// do (they read the flag before the paint had set it: a key drawn up
// inside the pressed outline).
class ToggleOn : public kestova::test::ControlTest, public ::testing::WithParamInterface<Styles> {};

TEST_P(ToggleOn, PaintsAsHeld) {
  auto* toggle = Add<ButtonProbe>(10, 10, 100, 30);
  auto* held = Add<ButtonProbe>(10, 50, 100, 30);
  for (ButtonProbe* b : {toggle, held}) {
    b->Style(GetParam());
    b->UseSystemColors(true);
  }
  toggle->CheckBoxBehavior(true);
  toggle->CheckValue(true);
  held->setState(&ButtonProbe::State::isMouseDown, true);
  // Through the paint handler, where the flag itself is set after the
  // paint.
  EXPECT_EQ(Render(toggle, 1), Render(held, 1));
}

INSTANTIATE_TEST_SUITE_P(Styles, ToggleOn, ::testing::Values(Styles::KeyboardKeys, Styles::SoftBevelXP),
                         [](const auto& info) { return std::to_string(int(info.param)); });

// ---------------------------------------------------------------------------
// A window of a few styles
// ---------------------------------------------------------------------------

class StyleWindow : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {};

TEST_P(StyleWindow, ShowsEachStyleAtItsPixels) {
  window_->Width(300);
  window_->Height(120);
  auto add = [&](Styles style, int left, int top, int width) {
    auto* b = Add<ButtonProbe>(left, top, width, 24);
    b->Style(style);
    b->UseSystemColors(true);
    return b;
  };
  auto* win16 = add(Styles::Windows16Bit, 10, 10, 80);
  auto* dropDown = add(Styles::Win16DropDown, 100, 10, 100);
  auto* orb = add(Styles::PlasticOrb, 10, 50, 80);
  auto* office = add(Styles::Office2003, 100, 50, 100);
  Open();
  for (ButtonProbe* b : {win16, dropDown, orb, office}) {
    b->ShowFocusRect(false);
    b->clearFocus();
  }
  const QImage image = Render(window_, GetParam());
  const double s = image.devicePixelRatio();
  auto px = [&](double x, double y) { return image.pixel(fw::TruncToInt(x * s), fw::TruncToInt(y * s)); };
  auto at = [&](int x, int y) { return image.pixel(x, y); };
  auto near = [](QRgb a, QRgb b, int d) {
    return std::abs(qRed(a) - qRed(b)) <= d && std::abs(qGreen(a) - qGreen(b)) <= d &&
           std::abs(qBlue(a) - qBlue(b)) <= d;
  };
  // Windows 16-bit: the black outline on its left column, the grey face
  // inside the bevel.
  EXPECT_EQ(px(10, 22), qRgb(0, 0, 0));
  EXPECT_EQ(px(50, 22), qRgb(192, 192, 192));
  // Win16 DropDown: the black arrow 11.5 pixels from the right edge,
  // halfway down; the drop-down face beside it.
  const int ddRight = fw::TruncToInt(100 * s) + fw::TruncToInt(100 * s);
  const int ddMiddle = fw::TruncToInt(10 * s) + fw::TruncToInt(24 * s) / 2;
  EXPECT_TRUE(near(at(ddRight - 12, ddMiddle - 1), qRgb(0, 0, 0), 60));
  EXPECT_EQ(at(ddRight - 18, ddMiddle - 1), qRgb(192, 192, 192));
  // Plastic Orb: outside its oval the mask hides the picture and the
  // background the paint cleared to shows; inside, the highlight face.
  const QRgb cleared = QApplication::palette().color(QPalette::Window).rgb();
  EXPECT_EQ(px(10, 50), cleared);
  EXPECT_EQ(px(89.5, 73.5), cleared);
  EXPECT_TRUE(near(px(50, 70), fw::Color::HighlightColor().ToQColor().rgb(), 40));
  // Office2003 at rest: the blue line on its last pixel row.
  EXPECT_EQ(at(fw::TruncToInt(150 * s), fw::TruncToInt(50 * s) + fw::TruncToInt(24 * s) - 1), qRgb(59, 97, 156));
}

INSTANTIATE_TEST_SUITE_P(Scales, StyleWindow, ::testing::Values(1.0, 2.0));

}  // namespace stylesrendertest
