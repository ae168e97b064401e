// The colours a paint resolves, as values: the system colours with each
// style's fixed colours over them, the colour properties without them, and
// the paint state that picks among normal, over and down.

#include "ButtonProbe.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPalette>

#include <string>
#include <utility>
#include <vector>

using buttontest::ButtonProbe;
using fw::Color;
using Styles = KestovaButton::Styles;
using Colors = ButtonProbe::RepaintColors;
using Member = Color Colors::*;
using State = ButtonProbe::State;
using PaintStates = ButtonProbe::PaintStates;

namespace colourtest {

// Known system colours for the length of a test.
const Color kFill = Color::RGB(210, 211, 212);
// Every channel differs within a colour and no two of these system colours match, so a mixed-up
// role or swapped channels would fail a comparison.
const Color kLightBevel = Color::RGB(250, 251, 252);
const Color kDarkBevel = Color::RGB(90, 91, 92);
const Color kText = Color::RGB(1, 2, 3);
const Color kHighlight = Color::RGB(30, 140, 200);
const Color kDisabledText = Color::RGB(160, 161, 162);
// White and black are not put in the palette below. They are expected results, such as a drop-down
// triangle that is black while the system colours are in use.
const Color kWhite = Color::RGB(255, 255, 255);
const Color kBlack = Color::RGB(0, 0, 0);

// Holds an application-wide palette for its own lifetime. Two objects alive at once must end in
// reverse order of creation, or the later restore puts back the wrong palette.
class FixedPalette {
 public:
  // The old palette is copied in the initialiser list, before the body installs the new one. Roles
  // not set here keep their previous colours.
  FixedPalette() : previous_(QApplication::palette()) {
    QPalette p = previous_;
    p.setColor(QPalette::Window, kFill.ToQColor());
    p.setColor(QPalette::Light, kLightBevel.ToQColor());
    p.setColor(QPalette::Dark, kDarkBevel.ToQColor());
    p.setColor(QPalette::WindowText, kText.ToQColor());
    p.setColor(QPalette::Highlight, kHighlight.ToQColor());
    // Must come after the WindowText line: setColor without a group writes the role for all
    // groups, Disabled included, and would replace (160, 161, 162) with (1, 2, 3).
    p.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText.ToQColor());
    QApplication::setPalette(p);
  }
  // Restores the saved palette whatever is current by then, so a test may install further palettes
  // on top and leave the cleanup to this destructor.
  ~FixedPalette() { QApplication::setPalette(previous_); }

 private:
  QPalette previous_;
};

// The 25 members in declaration order, the order of the colour properties.
const std::vector<Member> kMembers = {
    &Colors::face,        &Colors::faceOver,    &Colors::faceDown,       &Colors::light,      &Colors::lightOver,
    &Colors::lightDown,   &Colors::dark,        &Colors::darkOver,       &Colors::darkDown,   &Colors::text,
    &Colors::textOver,    &Colors::textDown,    &Colors::textDisabled,   &Colors::ddFace,     &Colors::ddFaceOver,
    &Colors::ddFaceDown,  &Colors::ddLight,     &Colors::ddLightOver,    &Colors::ddLightDown, &Colors::ddDark,
    &Colors::ddDarkOver,  &Colors::ddDarkDown,  &Colors::ddTriangle,     &Colors::ddTriangleOver,
    &Colors::ddTriangleDown};

// Sets three flags and leaves the rest of the State, such as the drop-down ones, at their
// defaults.
State MakeState(bool over, bool down, bool focus = false) {
  State s;
  s.isMouseOver = over;
  s.isMouseDown = down;
  s.hasFocus = focus;
  return s;
}


// ---------------------------------------------------------------------------
// The system colours and the style rows
// ---------------------------------------------------------------------------

struct OverrideCase {
  // Becomes part of the test's name, so it must be unique in the suite and hold letters, digits
  // and underscores only.
  std::string name;
  // A plain number, cast to Styles in the test, so that a case can also carry an id with no style,
  // such as -3.
  int style;
  bool focus, down;
  // Just the members worth checking for this style; a member left out is not compared.
  std::vector<std::pair<Member, Color>> expected;
};

// GoogleTest builds a new fixture for each case, so the palette is in place before the test body
// creates its button and is restored after the button is gone.
class ButtonOverrides : public ::testing::TestWithParam<OverrideCase> {
 protected:
  FixedPalette palette_;
};

TEST_P(ButtonOverrides, SetTheColoursOfTheirRowOnly) {
  const OverrideCase& c = GetParam();
  ButtonProbe b;
  b.UseSystemColors(true);
  b.Style(Styles(c.style));
  // The pointer is never over the button here; cases vary focus and press, because some rows
  // choose a colour by them.
  const Colors colors = b.ResolveColors(MakeState(false, c.down, c.focus), Styles(c.style));
  for (const auto& [member, colour] : c.expected) {
    // A pointer to member prints nothing useful, so a failure reports its position in kMembers
    // instead: 6 stands for dark. A member absent from the list would give 25.
    const size_t index = size_t(std::find(kMembers.begin(), kMembers.end(), member) - kMembers.begin());
    EXPECT_EQ(colors.*member, colour) << "member " << index;
  }
  // No row touches the disabled caption.
  EXPECT_EQ(colors.textDisabled, kDisabledText);
}

const Color kGrey192 = Color::RGB(192, 192, 192), kGrey100 = Color::RGB(100, 100, 100),
            kGrey128 = Color::RGB(128, 128, 128);
// Shared by styles 0 and 53. Pressing exchanges the bevel: light goes from white to grey 128 and
// dark from grey 128 to white. The text entry shows that the caption keeps the system colour.
const std::vector<std::pair<Member, Color>> kWin16 = {
    {&Colors::face, kGrey192},      {&Colors::faceOver, kGrey192},    {&Colors::faceDown, kGrey100},
    {&Colors::light, kWhite},       {&Colors::darkDown, kWhite},      {&Colors::dark, kGrey128},
    {&Colors::lightDown, kGrey128}, {&Colors::ddFace, kGrey192},      {&Colors::ddFaceOver, kGrey192},
    {&Colors::ddFaceDown, kGrey100}, {&Colors::ddLight, kWhite},      {&Colors::ddDarkDown, kWhite},
    {&Colors::ddDark, kGrey128},    {&Colors::ddLightDown, kGrey128}, {&Colors::ddTriangle, kBlack},
    {&Colors::text, kText}};
const Color kBoxedDown = Color::RGB(20, 129, 190);

// The KDE2 case is the baseline to read the others against. Win32 expects kFill for faceDown where
// KDE2 has kDarkBevel, so its row is at work; FireFox2Right expects kDarkBevel, so that member is
// left alone. Styles 52 and 63 move dark from kDarkBevel to kHighlight, one case through focus,
// the other through the press.
INSTANTIATE_TEST_SUITE_P(
    Rows, ButtonOverrides,
    ::testing::Values(
        OverrideCase{"Win16", 0, false, false, kWin16},
        OverrideCase{"Win16DropDown", 53, false, false, kWin16},
        // A style in no row keeps the system colours.
        OverrideCase{"KDE2", 4, false, false,
                     {{&Colors::face, kFill}, {&Colors::faceOver, kFill}, {&Colors::faceDown, kDarkBevel},
                      {&Colors::light, kLightBevel}, {&Colors::dark, kDarkBevel}, {&Colors::text, kText},
                      {&Colors::ddFace, kFill}, {&Colors::ddTriangleDown, kBlack}}},
        OverrideCase{"Win32", 1, false, false,
                     {{&Colors::faceOver, kFill}, {&Colors::faceDown, kFill}}},
        // Only 0 and 53 change the drop-down part.
        OverrideCase{"WinXPDropDown", 58, false, false,
                     {{&Colors::face, Color::RGB(230, 230, 230)}, {&Colors::ddFace, kFill},
                      {&Colors::ddFaceDown, kDarkBevel}, {&Colors::ddLight, kLightBevel},
                      {&Colors::ddTriangle, kBlack}}},
        OverrideCase{"TabXPFocused", 14, true, false,
                     {{&Colors::light, Color::RGB(255, 180, 40)}, {&Colors::faceDown, Color::RGB(200, 200, 200)}}},
        OverrideCase{"TabXP", 14, false, false, {{&Colors::light, kWhite}}},
        OverrideCase{"LongView", 26, false, false,
                     {{&Colors::light, Color::RGB(150, 150, 150)}, {&Colors::text, kWhite},
                      {&Colors::textOver, kWhite}, {&Colors::textDown, kWhite}}},
        OverrideCase{"Flock", 28, false, false,
                     {{&Colors::dark, Color::RGB(84, 144, 220)}, {&Colors::textDown, Color::RGB(200, 200, 200)}}},
        OverrideCase{"VintageAOL", 30, false, false, {{&Colors::faceDown, kBoxedDown}}},
        OverrideCase{"BoxedLeft", 35, false, false, {{&Colors::faceDown, kBoxedDown}}},
        OverrideCase{"BoxedRight", 36, false, false,
                     {{&Colors::faceDown, kBoxedDown}, {&Colors::light, Color::RGB(60, 169, 230)}}},
        // Level 300 comes out white.
        OverrideCase{"RoundMedia", 51, false, false,
                     {{&Colors::face, Color::RGB(240, 240, 240)}, {&Colors::faceOver, kWhite},
                      {&Colors::faceDown, Color::RGB(180, 180, 180)}}},
        OverrideCase{"SoftBevel", 52, false, false,
                     {{&Colors::light, kDarkBevel}, {&Colors::dark, kDarkBevel}}},
        OverrideCase{"SoftBevelFocused", 52, true, false,
                     {{&Colors::light, kDarkBevel}, {&Colors::dark, kHighlight}}},
        OverrideCase{"SoftBevelDropDownDown", 63, false, true,
                     {{&Colors::light, kDarkBevel}, {&Colors::dark, kHighlight}}},
        OverrideCase{"SoftBevelDropDown", 63, false, false, {{&Colors::dark, kDarkBevel}}},
        OverrideCase{"FireFox2Right", 56, false, false, {{&Colors::faceDown, kDarkBevel}}},
        OverrideCase{"Win7", 64, false, false,
                     {{&Colors::faceDown, Color::RGB(135, 182, 208)}, {&Colors::darkDown, Color::RGB(20, 87, 137)},
                      {&Colors::lightOver, Color::RGB(240, 240, 240)}}},
        // A negative id is in no row.
        OverrideCase{"Negative", -3, false, false, {{&Colors::face, kFill}, {&Colors::dark, kDarkBevel}}}),
    [](const auto& info) { return info.param.name; });

// Fails if the button keeps the system colours from an earlier call: the same button is asked
// twice, with the palette changed in between.
TEST(ButtonColours, SystemColoursAreReadAtEachCall) {
  ButtonProbe b;
  b.UseSystemColors(true);
  b.Style(Styles::KDE2);
  Color first;
  {
    // The inner block ends the fixed palette before the second call, which is why the first result
    // is stored outside it.
    FixedPalette fixed;
    first = b.ResolveColors({}, Styles::KDE2).face;
  }
  EXPECT_EQ(first, kFill);
  // The desktop's own fill isn't known in advance, so the expected value is read live.
  EXPECT_EQ(b.ResolveColors({}, Styles::KDE2).face, Color::FillColor());
}

class ButtonThemeChange : public kestova::test::ControlTest {};

// The kept picture is dropped when the desktop's colours change: the next
// paint shows the new caption colour.
TEST_F(ButtonThemeChange, ShowsAtTheNextPaint) {
  auto* b = Add<ButtonProbe>(10, 10, 100, 30);
  b->UseSystemColors(true);
  b->Style(Styles::KDE2);
  // Large, bold, upright strokes leave pixels of the pure caption colour. Thin or slanted ones
  // could be all blended edges, and the search below needs an exact match.
  b->FontSize(20);
  b->Bold(true);
  b->Text("IIII");
  Open();
  b->clearFocus();
  // Compares the whole QRgb value. qRgb sets alpha to 255, so only an opaque pixel of precisely
  // this colour counts.
  auto holds = [](const QImage& image, QRgb c) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == c) return true;
    return false;
  };
  {
    FixedPalette fixed;
    // Lets events queued by the palette change reach the button before it is rendered.
    QCoreApplication::processEvents();
    // Looks for kText, and also makes the button paint once, so that an old picture exists which
    // the next change has to drop.
    EXPECT_TRUE(holds(Render(b, 1), qRgb(1, 2, 3)));
    QPalette red = QApplication::palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    // Needs no cleanup of its own, as the destructor of fixed brings back the palette from before
    // both changes.
    QApplication::setPalette(red);
    QCoreApplication::processEvents();
    const QImage after = Render(b, 1);
    EXPECT_TRUE(holds(after, qRgb(200, 0, 0)));
    // Finding the new colour is not enough: the old one must be gone too, or the caption was
    // merely drawn over the kept picture.
    EXPECT_FALSE(holds(after, qRgb(1, 2, 3)));
  }
}

// ---------------------------------------------------------------------------
// The colour properties
// ---------------------------------------------------------------------------

TEST(ButtonColours, WithoutSystemColoursEveryPropertyFeedsItsMemberAndNoRowApplies) {
  // The button below is left at its default for UseSystemColors, which must be off for this test.
  // With the fixed palette, a system colour that slipped through would be a known value.
  FixedPalette fixed;
  ButtonProbe b;
  // Must follow the order of kMembers, since setter i is checked against member i. The element
  // type selects the form of each property that takes a Color.
  const std::vector<void (KestovaButton::*)(Color)> setters = {
      &KestovaButton::BackColor,           &KestovaButton::BackOver,
      &KestovaButton::BackDown,            &KestovaButton::BorderColorLight,
      &KestovaButton::BorderColorLightOver, &KestovaButton::BorderColorLightDown,
      &KestovaButton::BorderColorDark,     &KestovaButton::BorderColorDarkOver,
      &KestovaButton::BorderColorDarkDown, &KestovaButton::TextColorNormal,
      &KestovaButton::TextColorOver,       &KestovaButton::TextColorDown,
      &KestovaButton::TextColorDisabled,   &KestovaButton::DropDownBackColor,
      &KestovaButton::DropDownBackOver,    &KestovaButton::DropDownBackDown,
      &KestovaButton::DropDownBorderLight, &KestovaButton::DropDownBorderLightOver,
      &KestovaButton::DropDownBorderLightDown, &KestovaButton::DropDownBorderDark,
      &KestovaButton::DropDownBorderDarkOver, &KestovaButton::DropDownBorderDarkDown,
      &KestovaButton::DropDownTriangle,    &KestovaButton::DropDownTriangleOver,
      &KestovaButton::DropDownTriangleDown};
  // An ASSERT, because the loops below use one index for both lists and would read past the end of
  // the shorter one.
  ASSERT_EQ(setters.size(), kMembers.size());
  // Gives (1, 100, 200) for index 0 and (25, 124, 176) for index 24. Red rises with the index, so
  // no two properties share a colour and a crossed pair shows up.
  auto colourOf = [](size_t i) { return Color::RGB(int(i) + 1, 100 + int(i), 200 - int(i)); };
  for (size_t i = 0; i < setters.size(); ++i) (b.*setters[i])(colourOf(i));
  // 26 would turn the captions white, 53 the drop-down part grey, 52 the
  // dark border the highlight.
  for (Styles style : {Styles::LongView, Styles::Win16DropDown, Styles::SoftBevelXP}) {
    // Down and focus are both set, as either one makes the Soft Bevel row swap the dark border
    // when system colours are on.
    const Colors c = b.ResolveColors(MakeState(false, true, true), style);
    for (size_t i = 0; i < kMembers.size(); ++i)
      EXPECT_EQ(c.*kMembers[i], colourOf(i)) << "style " << int(style) << ", member " << i;
  }
}

// ---------------------------------------------------------------------------
// Paint states
// ---------------------------------------------------------------------------

struct StateCase {
  bool over, down, enabled;
  PaintStates expected;
  // Names the member to be picked, not a colour, so the table stays independent of the colours the
  // test fills in.
  Member caption;
};

class ButtonPaintStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(ButtonPaintStates, PickTheLookAndTheCaptionColour) {
  const StateCase& c = GetParam();
  ButtonProbe b;
  b.Enabled(c.enabled);
  Colors colors;
  // The index goes into red, so each member is distinct: text is (9, 0, 0), textOver 10, textDown
  // 11 and textDisabled 12.
  for (size_t i = 0; i < kMembers.size(); ++i) colors.*kMembers[i] = Color::RGB(int(i), 0, 0);
  const State s = MakeState(c.over, c.down);
  // The state carries no enabled flag; PaintState has to take that from the button itself.
  EXPECT_EQ(b.PaintState(s), c.expected);
  EXPECT_EQ(b.CaptionColor(colors, s), colors.*c.caption);
}

// Disabled outranks down, and down outranks over. With all three inputs true the result is Down
// with textDown; with enabled false the same flags give Normal with textDisabled.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonPaintStates,
    ::testing::Values(StateCase{false, false, true, PaintStates::Normal, &Colors::text},
                      StateCase{true, false, true, PaintStates::Over, &Colors::textOver},
                      // Both flags: down, with or without the pointer.
                      StateCase{true, true, true, PaintStates::Down, &Colors::textDown},
                      StateCase{false, true, true, PaintStates::Down, &Colors::textDown},
                      // Disabled: always normal, the caption in the disabled colour.
                      StateCase{false, false, false, PaintStates::Normal, &Colors::textDisabled},
                      StateCase{true, false, false, PaintStates::Normal, &Colors::textDisabled},
                      StateCase{true, true, false, PaintStates::Normal, &Colors::textDisabled}));

class ButtonToggleState : public kestova::test::ControlTest {};

// A toggle button paints down exactly while its value is on, whatever the
// mouse does; a push button follows the mouse.
TEST_F(ButtonToggleState, PaintsItsValue) {
  auto* b = Add<ButtonProbe>(10, 10, 100, 30);
  Open();
  // Pressed while still a push button, so the painted state first shows the mouse. The switch to
  // toggle behaviour then comes with the mouse still held, which separates the flag from the
  // value.
  testinput::Press(b, {20, 10});
  EXPECT_TRUE(b->PaintedState().isMouseDown);
  b->CheckBoxBehavior(true);
  EXPECT_FALSE(b->PaintedState().isMouseDown);  // held, but the value is off
  // Completes the click, which turns the value on. From here the mouse is up, so a pressed look
  // can come from the value alone.
  testinput::Release(b, {20, 10});
  EXPECT_TRUE(b->CheckValue());
  EXPECT_TRUE(b->PaintedState().isMouseDown);
  EXPECT_EQ(b->PaintState(b->PaintedState()), PaintStates::Down);
  // The flag itself follows once the button has painted.
  b->Repaint();
  // state() is the stored state, while PaintedState() is what a paint would use. They are checked
  // separately because the stored flag catches up only through Repaint.
  EXPECT_TRUE(b->state().isMouseDown);
}

// Tries both sides of the upper limit: 64, the last style, is kept and 65 becomes 0. The limit
// works at the top only, so -1 passes through unchanged; folding negative ids to 0 would break
// this test.
TEST(ButtonColours, AStylePastTheCataloguePaintsAsStyleZero) {
  ButtonProbe b;
  b.Style(Styles(65));
  EXPECT_EQ(b.PaintedStyle(), Styles::Windows16Bit);
  b.Style(Styles(-1));
  EXPECT_EQ(b.PaintedStyle(), Styles(-1));
  b.Style(Styles::Win7Default);
  EXPECT_EQ(b.PaintedStyle(), Styles::Win7Default);
}

}  // namespace colourtest
