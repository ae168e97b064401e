// The ribbon's colours: the palettes of Light and Dark per element and
// state, the ribbon's and an element's CustomColors over them, the style
// and its resolution, and which setters repaint.

#include "RibbonTestSupport.h"

#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace ribbontest;
using Styles = KestovaRibbon::Styles;

// Where the pointer is for the element resolved.
enum class At { Away, Over, Pressed };

using Resolve = std::function<fw::Color(KestovaRibbon&)>;

// At::Away makes no call at all, so the ribbon keeps whatever pointer state it had; that means
// "not hovered" only on a ribbon nobody has pointed at yet. The last argument of hover is the
// press flag: false for Over, true for Pressed.
template <typename Item>
void point(KestovaRibbon& r, const fw::Ref<Item>& item, At at) {
  if (at != At::Away) Access::hover(r, item, at == At::Pressed);
}

// Makes no button yet: it returns a closure that builds one when the case runs and has a ribbon to
// resolve against. The arguments are captured by value, since the table that calls this is done
// long before then. The button is never added to the ribbon, and the colour comes back by value,
// so it outlives the button.
Resolve onButton(fw::Color (*f)(const KestovaRibbon&, const KestovaRibbonButton&), At at, bool active = false,
                 bool enabled = true) {
  return [=](KestovaRibbon& r) {
    const auto b = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("B"));
    b->Active(active);
    b->Enabled(enabled);
    point(r, b, at);
    return f(r, *b);
  };
}

// The tab is selected without being added to the ribbon first, which is enough for the caption to
// tell it apart. With selected false the ribbon's selection is left untouched.
Resolve onTab(fw::Color (*f)(const KestovaRibbon&, const KestovaRibbonTab&), At at, bool selected) {
  return [=](KestovaRibbon& r) {
    const auto t = tabNamed(QStringLiteral("T"));
    if (selected) r.SelectedTab(t);
    point(r, t, at);
    return f(r, *t);
  };
}

// Groups have no active, enabled or selected variant here, so the pointer is the one thing that
// varies.
Resolve onGroup(fw::Color (*f)(const KestovaRibbon&, const KestovaRibbonGroup&), At at) {
  return [=](KestovaRibbon& r) {
    const auto g = fw::New<KestovaRibbonGroup>(QStringLiteral("G"));
    point(r, g, at);
    return f(r, *g);
  };
}

// Asks for the tick of a given item; caretTick below asks the same function with a null item to
// get the caret's colour.
Resolve tickOf(At at) {
  return [=](KestovaRibbon& r) {
    const auto b = fw::New<KestovaRibbonButtonSmall>(QStringLiteral("B"));
    point(r, b, at);
    return Access::tick(r, b.get());
  };
}

// The caret is no item, so its state is put together from two calls. Over gives caretHover true
// and no press; Pressed gives caretHover true and a press; Away gives false for both.
Resolve caretTick(At at) {
  return [=](KestovaRibbon& r) {
    Access::caretHover(r, at != At::Away);
    // With a null item this call carries nothing but the press flag.
    Access::hover(r, nullptr, at == At::Pressed);
    return Access::tick(r, nullptr);
  };
}

// The separator is made in both cases; nil only decides whether its pointer or null is passed on.
Resolve separatorOf(bool nil) {
  return [=](KestovaRibbon& r) {
    const auto s = fw::New<KestovaRibbonSeparator>();
    return Access::separator(r, nil ? nullptr : s.get());
  };
}

// One row of the table: the style to assign, the closure that sets up an element and resolves its
// colour, and the colour that must come out.
struct ColorCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest demands.
  const char* name;
  int style;  // −1: never assigned
  Resolve resolve;
  // The last byte counts transparency, not opacity: 0x3498DB00 is a solid colour, while the
  // 0x000000FF of a resting button lets what is behind it show.
  uint32_t expected;  // &cRRGGBBAA
};

// GoogleTest builds a new fixture object for each case, so no pointer state or selection from one
// row reaches the next.
class RibbonPalette : public kestova::test::ControlTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(RibbonPalette, ResolvesTheStateColour) {
  const ColorCase& c = GetParam();
  auto* ribbon = Add<KestovaRibbon>(0, 0, 400, 100);
  // A negative style skips the setter altogether, which is how the start colours are reached. The
  // cast also lets 5 through, a value that no enumerator has.
  if (c.style >= 0) ribbon->Style(Styles(c.style));
  EXPECT_EQ(c.resolve(*ribbon), rgba(c.expected));
}

// Plain integers, because a row must also be able to say "not assigned" and "out of range". kLight
// and kDark are cast back to Styles in the test, so they have to agree with the numbers of that
// enumeration.
constexpr int kNone = -1, kLight = 1, kDark = 2;
constexpr auto A = &Access::buttonBG;

// Rows that combine states fix the precedence. DarkButtonActiveOver activates the button and then
// hovers it, and expects 0x28282864, the same as DarkButtonPressed, not the 0x50505064 of
// DarkButtonOver: active wins over hover.
INSTANTIATE_TEST_SUITE_P(
    Cases, RibbonPalette,
    ::testing::Values(
        // Buttons: pressed or active, then hovered; a disabled one still hovers.
        ColorCase{"LightButtonRest", kLight, onButton(A, At::Away), 0x000000FF},
        ColorCase{"LightButtonOver", kLight, onButton(A, At::Over), 0xA4CEF9CC},
        ColorCase{"LightButtonPressed", kLight, onButton(A, At::Pressed), 0xA4CEF933},
        ColorCase{"LightButtonActiveAway", kLight, onButton(A, At::Away, true), 0xA4CEF933},
        ColorCase{"LightButtonDisabledOver", kLight, onButton(A, At::Over, false, false), 0xA4CEF9CC},
        ColorCase{"LightBorderOver", kLight, onButton(Access::buttonBorder, At::Over), 0xA4CEF900},
        ColorCase{"LightBorderPressed", kLight, onButton(Access::buttonBorder, At::Pressed), 0x1979CA00},
        ColorCase{"LightBorderActive", kLight, onButton(Access::buttonBorder, At::Away, true), 0x1979CA00},
        ColorCase{"LightButtonText", kLight, onButton(Access::buttonText, At::Pressed), 0x00000000},
        ColorCase{"DarkButtonOver", kDark, onButton(A, At::Over), 0x50505064},
        ColorCase{"DarkButtonPressed", kDark, onButton(A, At::Pressed), 0x28282864},
        ColorCase{"DarkButtonActiveAway", kDark, onButton(A, At::Away, true), 0x28282864},
        ColorCase{"DarkButtonActiveOver", kDark, onButton(A, At::Over, true), 0x28282864},
        ColorCase{"DarkBorderOver", kDark, onButton(Access::buttonBorder, At::Over), 0x50505000},
        ColorCase{"DarkBorderPressed", kDark, onButton(Access::buttonBorder, At::Pressed), 0x72727200},
        ColorCase{"DarkButtonText", kDark, onButton(Access::buttonText, At::Away), 0xFFFFFF00},
        // The static button: its states count only while it is live.
        ColorCase{"LightStaticRest", kLight, onButton(Access::staticBG, At::Away), 0x007BFF00},
        ColorCase{"LightStaticOver", kLight, onButton(Access::staticBG, At::Over), 0x3295FF00},
        ColorCase{"LightStaticPressed", kLight, onButton(Access::staticBG, At::Pressed), 0x015FC400},
        ColorCase{"LightStaticDisabledPressed", kLight, onButton(Access::staticBG, At::Pressed, false, false), 0x007BFF00},
        ColorCase{"LightStaticBorder", kLight, onButton(Access::staticBorder, At::Pressed), 0x00408400},
        ColorCase{"LightStaticText", kLight, onButton(Access::staticText, At::Away), 0xFFFFFF00},
        ColorCase{"DarkStaticRest", kDark, onButton(Access::staticBG, At::Away), 0x19191900},
        ColorCase{"DarkStaticOver", kDark, onButton(Access::staticBG, At::Over), 0x00000000},
        ColorCase{"DarkStaticPressed", kDark, onButton(Access::staticBG, At::Pressed), 0x4B4B4B00},
        ColorCase{"DarkStaticBorder", kDark, onButton(Access::staticBorder, At::Away), 0x3498DB00},
        // Tabs: only the caption tells the selected tab apart.
        ColorCase{"LightTabBackground", kLight, onTab(Access::tabBG, At::Over, false), 0xFFFFFF00},
        ColorCase{"LightTabBorder", kLight, onTab(Access::tabBorder, At::Away, true), 0x3498DB00},
        ColorCase{"LightSelectedCaption", kLight, onTab(Access::tabText, At::Away, true), 0x3498DB00},
        ColorCase{"LightOtherCaption", kLight, onTab(Access::tabText, At::Over, false), 0x00000000},
        ColorCase{"DarkTabBackground", kDark, onTab(Access::tabBG, At::Away, true), 0x36363600},
        ColorCase{"DarkTabBorder", kDark, onTab(Access::tabBorder, At::Away, false), 0x36363600},
        ColorCase{"DarkSelectedCaption", kDark, onTab(Access::tabText, At::Away, true), 0xF5F6F700},
        // Groups: no palette background.
        ColorCase{"LightGroupBackground", kLight, onGroup(Access::groupBG, At::Over), 0x000000FF},
        ColorCase{"LightGroupBorder", kLight, onGroup(Access::groupBorder, At::Away), 0xDADBDC00},
        ColorCase{"DarkGroupBorder", kDark, onGroup(Access::groupBorder, At::Away), 0x5B5B5B00},
        ColorCase{"LightGroupCaption", kLight, onGroup(Access::groupText, At::Pressed), 0x64646400},
        ColorCase{"DarkGroupCaption", kDark, onGroup(Access::groupText, At::Away), 0xF5F6F700},
        // Separators and the outer border.
        ColorCase{"LightSeparator", kLight, separatorOf(false), 0xC6C7C800},
        ColorCase{"DarkSeparator", kDark, separatorOf(false), 0x5B5B5B00},
        ColorCase{"DarkNilSeparator", kDark, separatorOf(true), 0x5B5B5B00},
        ColorCase{"LightBorder", kLight, [](KestovaRibbon& r) { return Access::border(r); }, 0x3498DB00},
        ColorCase{"DarkBorder", kDark, [](KestovaRibbon& r) { return Access::border(r); }, 0x5B5B5B00},
        // Ticks: the press colour wins over the hover colour.
        ColorCase{"LightTickRest", kLight, tickOf(At::Away), 0x00000000},
        ColorCase{"LightTickOver", kLight, tickOf(At::Over), 0x6892BD00},
        ColorCase{"LightTickPressed", kLight, tickOf(At::Pressed), 0x2C568100},
        ColorCase{"LightCaretOver", kLight, caretTick(At::Over), 0xA4CEF965},
        ColorCase{"LightCaretPressed", kLight, caretTick(At::Pressed), 0xA4CEF900},
        ColorCase{"DarkTickRest", kDark, tickOf(At::Away), 0xC8C8C800},
        ColorCase{"DarkTickOver", kDark, tickOf(At::Over), 0xF0F0F000},
        ColorCase{"DarkTickPressed", kDark, tickOf(At::Pressed), 0xC8C8C800},
        ColorCase{"DarkCaretOver", kDark, caretTick(At::Over), 0xF0F0F000},
        // No style assigned (a ribbon made in code), or one outside the
        // enumeration: the start colours.
        ColorCase{"UnstyledButton", kNone, onButton(A, At::Pressed), 0x000000FF},
        ColorCase{"UnstyledButtonBorder", kNone, onButton(Access::buttonBorder, At::Over), 0x000000FF},
        ColorCase{"UnstyledGroup", kNone, onGroup(Access::groupBG, At::Away), 0x000000FF},
        ColorCase{"UnstyledTab", kNone, onTab(Access::tabBG, At::Away, true), 0x00000000},
        ColorCase{"UnstyledStatic", kNone, onButton(Access::staticBG, At::Away), 0x00000000},
        ColorCase{"UnstyledSeparator", kNone, separatorOf(false), 0x00000000},
        ColorCase{"UnstyledTick", kNone, tickOf(At::Over), 0x00000000},
        ColorCase{"Style5Button", 5, onButton(A, At::Away), 0x000000FF},
        ColorCase{"Style5Caption", 5, onButton(Access::buttonText, At::Away), 0x00000000}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test starts from a ribbon of its own in the Light style, so palette values expected below
// are Light ones unless the test assigns another style.
class RibbonColors : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ribbon = Add<KestovaRibbon>(0, 0, 400, 100);
    ribbon->Style(Styles::Light);
  }
  KestovaRibbon* ribbon = nullptr;
};

// With CustomColors and no colour set, everything with a ribbon row is
// opaque black, the button backgrounds included; the static button keeps
// its palette, the private separator colour stays black.
TEST_F(RibbonColors, CustomColorsReplaceThePalette) {
  ribbon->CustomColors(true);
  const auto button = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("B"));
  const auto separator = fw::New<KestovaRibbonSeparator>();
  // Only the last byte differs from the palette's 0x000000FF for a resting button, so this tells
  // the replaced row from the palette's.
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), rgba(0x00000000));
  EXPECT_EQ(Access::staticBG(*ribbon, *button), rgba(0x007BFF00));
  EXPECT_EQ(Access::separator(*ribbon, separator.get()), rgba(0x00000000));
  EXPECT_EQ(Access::border(*ribbon), rgba(0x00000000));
  EXPECT_EQ(Access::separator(*ribbon, nullptr), rgba(0xC6C7C800));  // Nil: the palette alone
}

// The steps share one ribbon and one button, and the pointer state stays until the next hover
// call. Their order therefore matters: the plain hover set before the button is disabled is still
// in force for the two checks after it.
TEST_F(RibbonColors, TheRibbonsStateColours) {
  ribbon->CustomColors(true);
  // Three different values, so the colour that comes out names the state that was chosen.
  // Background and border use the same three.
  const fw::Color normal = rgba(0x01010100), hover = rgba(0x02020200), down = rgba(0x03030300);
  ribbon->ButtonBackgroundColor(normal);
  ribbon->ButtonBackgroundColorHover(hover);
  ribbon->ButtonBackgroundColorDown(down);
  ribbon->ButtonBorderColor(normal);
  ribbon->ButtonBorderColorHover(hover);
  ribbon->ButtonBorderColorDown(down);
  const auto button = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("B"));
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), normal);
  button->Active(true);
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), down);  // active is down wherever the pointer is
  button->Active(false);
  // Active has been cleared first; otherwise the down colour could come from it and not from the
  // press.
  Access::hover(*ribbon, button, true);
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), down);
  Access::hover(*ribbon, button);
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), hover);
  // Disabled under the pointer: the normal background, but the hover border.
  button->Enabled(false);
  // The Light palette decides otherwise: there a disabled button under the pointer keeps its hover
  // background.
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), normal);
  EXPECT_EQ(Access::buttonBorder(*ribbon, *button), hover);
  Access::hover(*ribbon, button, true);
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), normal);  // a dead press is no press
  // The ribbon disabled counts like the button.
  button->Enabled(true);
  // The button is live again and the press still holds, so it would show the down colour if the
  // ribbon's own Enabled did not count.
  ribbon->Enabled(false);
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), normal);
}

// The tab stays selected to the end, so the change from 0x22222200 to 0x33333300 shows that hover
// is asked before selection.
TEST_F(RibbonColors, ASelectedTabUnderThePointerTakesTheHoverCaption) {
  ribbon->CustomColors(true);
  ribbon->TabTextColor(rgba(0x11111100));
  ribbon->TabTextColorSelected(rgba(0x22222200));
  ribbon->TabTextColorHover(rgba(0x33333300));
  const auto tab = tabNamed(QStringLiteral("T"));
  ribbon->SelectedTab(tab);
  EXPECT_EQ(Access::tabText(*ribbon, *tab), rgba(0x22222200));
  Access::hover(*ribbon, tab);
  EXPECT_EQ(Access::tabText(*ribbon, *tab), rgba(0x33333300));
  tab->Enabled(false);  // the ribbon's row does not ask
  EXPECT_EQ(Access::tabText(*ribbon, *tab), rgba(0x33333300));
}

// An element's own colours win without the ribbon's CustomColors; its tick
// keeps the palette.
TEST_F(RibbonColors, AnElementsOwnColours) {
  const auto button = fw::New<KestovaRibbonButtonTool>(QStringLiteral("B"));
  // The ribbon's own CustomColors is still off here, so these colours can only come from the
  // button.
  button->CustomColors = true;
  button->BackgroundColor(rgba(0x10203000));
  button->BackgroundColorHover(rgba(0x40506000));
  button->TextColorDown(rgba(0x70809000));
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), rgba(0x10203000));
  Access::hover(*ribbon, button);
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), rgba(0x40506000));
  // The button is still hovered, and this is the palette's LightTickOver value.
  EXPECT_EQ(Access::tick(*ribbon, button.get()), rgba(0x6892BD00));
  // The press replaces the hover. The check moves to the text because TextColorDown is the one
  // down colour given to this button.
  Access::hover(*ribbon, button, true);
  EXPECT_EQ(Access::buttonText(*ribbon, *button), rgba(0x70809000));
  // A separator made with a colour keeps it under the ribbon's CustomColors.
  ribbon->CustomColors(true);
  // A separator made without a colour would come out opaque black in this state, so 0xAB000000 can
  // only be the constructor's argument.
  const auto separator = fw::New<KestovaRibbonSeparator>(rgba(0xAB000000));
  EXPECT_EQ(Access::separator(*ribbon, separator.get()), rgba(0xAB000000));
}

TEST_F(RibbonColors, ADisabledRibbonKeepsTheDarkTickAtRest) {
  ribbon->Style(Styles::Dark);
  ribbon->Enabled(false);
  const auto button = fw::New<KestovaRibbonButtonSmall>(QStringLiteral("B"));
  Access::hover(*ribbon, button, true);
  EXPECT_EQ(Access::tick(*ribbon, button.get()), rgba(0xC8C8C800));
}

TEST_F(RibbonColors, TheStyleReadsAsAssigned) {
  DarkDesktop dark;
  const auto button = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("B"));
  // The hover lasts for the whole test, because the hover backgrounds tell the two palettes apart:
  // 0xA4CEF9CC for Light, 0x50505064 for Dark.
  Access::hover(*ribbon, button);
  ribbon->Style(Styles::Automatic);
  EXPECT_EQ(ribbon->Style(), Styles::Automatic);
  // The Dark hover colour, although Style() still answers Automatic: the assigned value and the
  // palette it resolves to are kept apart.
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), rgba(0x50505064));
  ribbon->Style(Styles::Light);  // a fixed style ignores the desktop
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), rgba(0xA4CEF9CC));
  ribbon->AppearanceChanged();
  EXPECT_EQ(Access::buttonBG(*ribbon, *button), rgba(0xA4CEF9CC));
  // A value outside the enumeration is stored as it is, neither clamped nor refused; it is
  // compared as an integer because no enumerator names it.
  ribbon->Style(Styles(5));
  EXPECT_EQ(int64_t(ribbon->Style()), 5);
}

// Automatic follows the desktop again only when the owner says so.
TEST_F(RibbonColors, AppearanceChangedResolvesAutomaticAgain) {
  const auto tab = tabNamed(QStringLiteral("T"));
  // Assigned before the desktop turns dark, so Automatic resolves to Light and the tab background
  // is white.
  ribbon->Style(Styles::Automatic);
  EXPECT_EQ(Access::tabBG(*ribbon, *tab), rgba(0xFFFFFF00));
  DarkDesktop dark;
  // Still white on a dark desktop: the palette was settled when the style was assigned and is not
  // looked up again for each colour.
  EXPECT_EQ(Access::tabBG(*ribbon, *tab), rgba(0xFFFFFF00));
  ribbon->AppearanceChanged();
  EXPECT_EQ(Access::tabBG(*ribbon, *tab), rgba(0x36363600));
}

// Every colour setter repaints on every call, the current value included;
// GroupBackgroundColor only stores.
TEST_F(RibbonColors, WhichSettersRepaint) {
  // Opening the window paints the ribbon too. Those paints have to be over before the counter is
  // attached, or they would be counted for the first setter.
  Open();
  Advance(50);
  EventCounter paints(ribbon, QEvent::Paint);
  // Qt delivers a requested repaint later, from the event loop, so the count is read only after
  // Advance. Requests made close together merge into one paint, so 1 says that a repaint was asked
  // for, not how often.
  const auto paintsAfter = [&](const std::function<void()>& change) {
    paints.count = 0;
    change();
    Advance(30);
    return paints.count;
  };
  EXPECT_EQ(paintsAfter([&] { ribbon->GroupBackgroundColor(rgba(0x12345600)); }), 0);
  // No paint must not mean that the value was dropped, so it is read back.
  EXPECT_EQ(ribbon->GroupBackgroundColor(), rgba(0x12345600));
  // Assigns the colour already held. An early return for an unchanged value would make this 0, and
  // the same goes for the Style call at the end.
  EXPECT_EQ(paintsAfter([&] { ribbon->TickColor(ribbon->TickColor()); }), 1);
  EXPECT_EQ(paintsAfter([&] { ribbon->TabCaretColorHover(rgba(0x00000000)); }), 1);
  EXPECT_EQ(paintsAfter([&] { ribbon->HasBorder(true); }), 1);
  EXPECT_EQ(paintsAfter([&] { ribbon->Style(ribbon->Style()); }), 1);
}

}  // namespace
