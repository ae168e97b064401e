// The ribbon's colours and its icon and text helpers.
//
//   Style          the style as assigned and the style in effect
//   Resolvers      one colour per element and state: palette, then the
//                  ribbon's colours, then the element's own
//   Helpers        text settings, icon silhouettes, button icons

#include "controls/ribbon/KestovaRibbon.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>

namespace {

using Styles = KestovaRibbon::Styles;

// &cRRGGBBAA, the transparency last (00 opaque).
constexpr fw::Color rgba(uint32_t rrggbbaa) {
  // The low byte moves to the top and the three colour bytes slide down by eight bits, so
  // 0xA4CEF933 becomes the word 0x33A4CEF9.
  return fw::Color::FromWord(((rrggbbaa & 0xFF) << 24) | (rrggbbaa >> 8));
}

// Black with transparency FF: painting it leaves what lies beneath unchanged.
constexpr fw::Color kInvisible = rgba(0x000000FF);
constexpr fw::Color kBlack = rgba(0x00000000);
constexpr fw::Color kWhite = rgba(0xFFFFFF00);

// The three states a colour row tells apart, the first that holds winning.
enum class State { Down, Hover, Normal };

// Down is tested first, so a button both pressed and hovered gets its down colour.
State stateOf(bool down, bool hover) { return down ? State::Down : hover ? State::Hover : State::Normal; }

fw::Color pick(State s, fw::Color down, fw::Color hover, fw::Color normal) {
  return s == State::Down ? down : s == State::Hover ? hover : normal;
}

// Turns Automatic into Dark or Light and passes any other style through. currentStyle_ takes its
// value from here, so the resolvers below need no case for Automatic.
Styles resolved(Styles style) {
  if (style != Styles::Automatic) return style;
  return KestovaColors::SystemAware::IsDarkMode(false) ? Styles::Dark : Styles::Light;
}

}  // namespace

// ---- Style --------------------------------------------------------------------------

void KestovaRibbon::Style(Styles v) {
  // Kept as assigned, Automatic included, so that AppearanceChanged can tell a style that follows
  // the system from a fixed one.
  style_ = v;
  currentStyle_ = resolved(v);
  Refresh();
}

void KestovaRibbon::AppearanceChanged() {
  // A fixed style stays as it is when the system changes; the repaint below happens either way.
  if (style_ == Styles::Automatic) currentStyle_ = resolved(style_);
  Refresh();
}

// ---- Resolvers ----------------------------------------------------------------------

fw::Color KestovaRibbon::colorShift(fw::Color c, int64_t shift, int64_t tshift) {
  // The ribbon's own shifts stay within 0-255; anything beyond is clamped.
  const auto add = [](int channel, int64_t by) {
    // The inner clamp keeps the sum from overflowing on a huge shift and loses nothing, as 255
    // already spans the whole channel. Channel 250 shifted by 40 gives 290 and is cut to 255.
    return int(std::clamp<int64_t>(channel + std::clamp<int64_t>(by, -255, 255), 0, 255));
  };
  // The fourth channel is transparency, so a positive tshift makes the colour fainter.
  return fw::Color::RGB(add(c.Red(), shift), add(c.Green(), shift), add(c.Blue(), shift), add(c.Alpha(), tshift));
}

// The layers run from weakest to strongest, and each one that applies replaces the colour outright
// instead of blending with it. Most resolvers below share this order, so moving a line changes
// which source wins.
fw::Color KestovaRibbon::getButtonBGColor(const KestovaRibbonButton& b) const {
  fw::Color c = kInvisible;
  const bool down = isPressed(b) || b.Active();
  // With neither press nor hover the colour stays invisible. The down fill has transparency 33 (51
  // of 255) and the hover fill CC (204 of 255), so a press shows as the same blue, only stronger.
  if (currentStyle_ == Styles::Light && (down || isHovered(b))) c = down ? rgba(0xA4CEF933) : rgba(0xA4CEF9CC);
  if (currentStyle_ == Styles::Dark && (down || isHovered(b))) c = down ? rgba(0x28282864) : rgba(0x50505064);
  const bool live = b.Enabled() && Enabled();
  // Active stands outside the live test: an active button takes its down colour even while
  // disabled, whereas press and hover need both the button and the ribbon enabled.
  const State s = stateOf((isPressed(b) && live) || b.Active(), isHovered(b) && live);
  if (customColors_) c = pick(s, buttonBackgroundColorDown_, buttonBackgroundColorHover_, buttonBackgroundColor_);
  if (b.CustomColors) c = pick(s, b.BackgroundColorDown(), b.BackgroundColorHover(), b.BackgroundColor());
  return c;
}

// drawButtonTool frames an enabled button even at rest, so the normal state matters here: under
// the palette that frame is invisible, and it appears once the ribbon or the button supplies a
// border colour.
fw::Color KestovaRibbon::getButtonBorderColor(const KestovaRibbonButton& b) const {
  fw::Color c = kInvisible;
  const bool down = isPressed(b) || b.Active();
  if (currentStyle_ == Styles::Light && (down || isHovered(b))) c = down ? rgba(0x1979CA00) : rgba(0xA4CEF900);
  if (currentStyle_ == Styles::Dark && (down || isHovered(b))) c = down ? rgba(0x72727200) : rgba(0x50505000);
  const bool live = b.Enabled() && Enabled();
  // The border's hover does not ask whether the button is live.
  const State s = stateOf((isPressed(b) && live) || b.Active(), isHovered(b));
  if (customColors_) c = pick(s, buttonBorderColorDown_, buttonBorderColorHover_, buttonBorderColor_);
  if (b.CustomColors) c = pick(s, b.BorderColorDown(), b.BorderColorHover(), b.BorderColor());
  return c;
}

// For a disabled button drawItemButton recolours the finished picture grey, so of this colour only
// its opacity still shows there.
fw::Color KestovaRibbon::getButtonTextColor(const KestovaRibbonButton& b) const {
  fw::Color c = kBlack;
  if (currentStyle_ == Styles::Dark) c = kWhite;
  const bool live = b.Enabled() && Enabled();
  const State s = stateOf((isPressed(b) && live) || b.Active(), isHovered(b) && live);
  if (customColors_) c = pick(s, buttonTextColorDown_, buttonTextColorHover_, buttonTextColor_);
  if (b.CustomColors) c = pick(s, b.TextColorDown(), b.TextColorHover(), b.TextColor());
  return c;
}

// The static button has no ribbon row: the ribbon's colours are not read.
fw::Color KestovaRibbon::getStaticButtonBGColor(const KestovaRibbonButton& b) const {
  fw::Color c = kBlack;
  const bool live = b.Enabled() && Enabled();
  // Active is not consulted, unlike in getButtonBGColor: an active button looks the same as a
  // resting one here.
  const State s = stateOf(isPressed(b) && live, isHovered(b) && live);
  if (currentStyle_ == Styles::Light) c = pick(s, rgba(0x015FC400), rgba(0x3295FF00), rgba(0x007BFF00));
  if (currentStyle_ == Styles::Dark) c = pick(s, rgba(0x4B4B4B00), rgba(0x00000000), rgba(0x19191900));
  if (b.CustomColors) c = pick(s, b.BackgroundColorDown(), b.BackgroundColorHover(), b.BackgroundColor());
  return c;
}

fw::Color KestovaRibbon::getStaticButtonBorderColor(const KestovaRibbonButton& b) const {
  fw::Color c = kBlack;
  // The palette border is the same in every state; only the button's own colours tell press and
  // hover apart.
  if (currentStyle_ == Styles::Light) c = rgba(0x00408400);
  if (currentStyle_ == Styles::Dark) c = rgba(0x3498DB00);
  const bool live = b.Enabled() && Enabled();
  if (b.CustomColors)
    c = pick(stateOf(isPressed(b) && live, isHovered(b) && live), b.BorderColorDown(), b.BorderColorHover(), b.BorderColor());
  return c;
}

fw::Color KestovaRibbon::getStaticButtonTextColor(const KestovaRibbonButton& b) const {
  fw::Color c = kBlack;
  if (currentStyle_ == Styles::Light || currentStyle_ == Styles::Dark) c = kWhite;
  const bool live = b.Enabled() && Enabled();
  if (b.CustomColors)
    c = pick(stateOf(isPressed(b) && live, isHovered(b)), b.TextColorDown(), b.TextColorHover(), b.TextColor());
  return c;
}

fw::Color KestovaRibbon::getTabBGColor(const KestovaRibbonTab& t) const {
  fw::Color c = kBlack;
  if (currentStyle_ == Styles::Light) c = kWhite;
  if (currentStyle_ == Styles::Dark) c = rgba(0x36363600);
  // The ribbon's tab colours have no press entry, so a pressed tab keeps its hover or normal
  // colour unless it brings its own colours.
  if (customColors_) c = isHovered(t) ? tabBackgroundColorHover_ : tabBackgroundColor_;
  const bool live = t.Enabled() && Enabled();
  if (t.CustomColors)
    c = pick(stateOf(isPressed(t) && live, isHovered(t) && live), t.BackgroundColorDown(), t.BackgroundColorHover(),
             t.BackgroundColor());
  return c;
}

fw::Color KestovaRibbon::getTabBorderColor(const KestovaRibbonTab& t) const {
  fw::Color c = kBlack;
  if (currentStyle_ == Styles::Light) c = rgba(0x3498DB00);
  if (currentStyle_ == Styles::Dark) c = rgba(0x36363600);
  if (customColors_) c = isHovered(t) ? tabBorderColorHover_ : tabBorderColor_;
  const bool live = t.Enabled() && Enabled();
  if (t.CustomColors)
    c = pick(stateOf(isPressed(t) && live, isHovered(t) && live), t.BorderColorDown(), t.BorderColorHover(), t.BorderColor());
  return c;
}

fw::Color KestovaRibbon::getTabTextColor(const KestovaRibbonTab& t) const {
  // Compared by address: the tab must be the very object selected, not one with equal contents.
  const bool selected = selectedTab_.get() == &t;
  fw::Color c = kBlack;
  if (currentStyle_ == Styles::Light) c = selected ? rgba(0x3498DB00) : kBlack;
  if (currentStyle_ == Styles::Dark) c = rgba(0xF5F6F700);
  // Hover is asked before selection, so the selected tab changes to the hover colour while the
  // pointer is on it.
  if (customColors_) c = isHovered(t) ? tabTextColorHover_ : selected ? tabTextColorSelected_ : tabTextColor_;
  const bool live = t.Enabled() && Enabled();
  // A tab's own colours have no selected entry and replace the selected colour chosen above.
  if (t.CustomColors)
    c = pick(stateOf(isPressed(t) && live, isHovered(t)), t.TextColorDown(), t.TextColorHover(), t.TextColor());
  return c;
}

fw::Color KestovaRibbon::getGroupBackgroundColor(const KestovaRibbonGroup& g) const {
  fw::Color c = kInvisible;  // no palette colour: the tab's fill shows
  if (customColors_) c = groupBackgroundColor_;
  if (g.CustomColors) c = g.BackgroundColor();
  return c;
}

fw::Color KestovaRibbon::getGroupBorderColor(const KestovaRibbonGroup& g) const {
  fw::Color c = kBlack;
  if (currentStyle_ == Styles::Light) c = rgba(0xDADBDC00);
  if (currentStyle_ == Styles::Dark) c = rgba(0x5B5B5B00);
  if (customColors_) c = groupBorderColor_;
  if (g.CustomColors) c = g.BorderColor();
  return c;
}

fw::Color KestovaRibbon::getGroupTextColor(const KestovaRibbonGroup& g) const {
  fw::Color c = kBlack;
  if (currentStyle_ == Styles::Light) c = rgba(0x64646400);
  if (currentStyle_ == Styles::Dark) c = rgba(0xF5F6F700);
  // Only the ribbon's enabled state counts for a group.
  const State s = stateOf(isPressed(g) && Enabled(), isHovered(g) && Enabled());
  if (customColors_) c = pick(s, groupTextColorDown_, groupTextColorHover_, groupTextColor_);
  if (g.CustomColors) c = pick(s, g.TextColorDown(), g.TextColorHover(), g.TextColor());
  return c;
}

fw::Color KestovaRibbon::getSeparatorColor(const KestovaRibbonSeparator* separator) const {
  fw::Color c = kBlack;
  // Each channel drops by 20: DA, DB, DC (218, 219, 220) become 198, 199, 200, a slightly darker
  // grey than the group border.
  if (currentStyle_ == Styles::Light) c = colorShift(rgba(0xDADBDC00), -20, 0);
  if (currentStyle_ == Styles::Dark) c = rgba(0x5B5B5B00);
  // Without a separator the plain palette colour is returned, even when the ribbon has custom
  // colours.
  if (!separator) return c;
  if (customColors_) c = separatorColor_;
  if (separator->CustomColors) c = separator->BorderColor();
  return c;
}

fw::Color KestovaRibbon::getBorderColor() const {
  fw::Color c = kBlack;
  if (currentStyle_ == Styles::Light) c = rgba(0x3498DB00);
  if (currentStyle_ == Styles::Dark) c = rgba(0x5B5B5B00);
  // Shared with getSeparatorColor: a new separatorColor_ changes this border and the separators
  // together.
  if (customColors_) c = separatorColor_;
  return c;
}

fw::Color KestovaRibbon::getTickColor(const KestovaRibbonItem* item) const {
  // An element's tick follows the element; the caret (Nil) follows the
  // caret. A press is always a hover too, so the press colour wins.
  const bool hover = Enabled() && (item ? isHovered(*item) : tabCaretHover_);
  // mouseDown_ belongs to the ribbon as a whole; requiring hover limits the press colour to the
  // element under the pointer.
  const bool press = hover && mouseDown_;
  fw::Color c = kBlack;
  if (currentStyle_ == Styles::Light) {
    if (hover) c = item ? rgba(0x6892BD00) : rgba(0xA4CEF965);
    if (press) c = item ? rgba(0x2C568100) : rgba(0xA4CEF900);
  }
  if (currentStyle_ == Styles::Dark) {
    c = rgba(0xC8C8C800);
    if (hover) c = colorShift(c, 40, 0);
    // Press implies hover, so the shift starts from the raised value: C8 is 200, hover makes it
    // 240, and press brings it back to 200.
    if (press) c = colorShift(c, -40, 0);
  }
  // Ticks have no colours of their own per element, so the ribbon's are the last word.
  if (customColors_) c = press ? tickColorDown_ : hover ? tickColorHover_ : tickColor_;
  return c;
}

// ---- Helpers ------------------------------------------------------------------------

void KestovaRibbon::applyTextProperties(const KestovaRibbonItem* item, fw::Graphics& g) const {
  // Every setting below is written on each call, with nothing left from the item before.
  // captionWidth and captionHeight rely on this, as they share one measuring picture.
  if (!item) fw::ThrowNilObject("KestovaRibbonItem");
  g.FontName(item->TextFont().isEmpty() ? QStringLiteral("Helvetica") : item->TextFont());
  // The size is in points and the pictures are in pixels: an unset size of 0 counts as 12, which
  // at scale 2 gives 24.
  g.FontSize(double(item->TextSize() == 0 ? 12 : item->TextSize()) * ScaleFactor());
  g.Bold(item->TextBold());
  g.Italic(item->TextItalic());
  g.Underline(item->TextUnderline());
}

fw::Ref<fw::Picture> KestovaRibbon::colorizeIcon(const fw::Ref<fw::Picture>& icon, fw::Color c) {
  if (!icon) fw::ThrowNilObject("Picture");
  // Opaque: the icon's mask alone decides each pixel's opacity.
  return KestovaPictureOps::Tint(icon, fw::Color::RGB(c.Red(), c.Green(), c.Blue()),
                                 KestovaPictureOps::TintDraw::OwnMask);
}

// Takes the size in pixels, as the button renderers reckon it. They test Icon() first, since a
// button without one raises here, while a null button just gives null.
fw::Ref<fw::Picture> KestovaRibbon::getButtonIcon(const KestovaRibbonButton* button, int64_t size) const {
  if (!button) return nullptr;
  if (!button->Icon()) fw::ThrowNilObject("Picture");
  const double sf = ScaleFactor();
  // Back from pixels to points, because the scale is passed separately: 48 pixels at scale 1.5 ask
  // for 32 points.
  const double side = double(fw::TruncToInt64(double(size) / sf));
  fw::Ref<fw::Picture> representation = button->Icon()->BestRepresentation(side, side, sf);
  // Recolouring needs two switches on, the button's IconShift and the ribbon's shiftIconsByStyle_.
  return button->IconShift() ? shiftIcon(representation) : representation;
}

fw::Ref<fw::Picture> KestovaRibbon::shiftIcon(const fw::Ref<fw::Picture>& icon) const {
  // Hands back the same picture, not a copy, so callers must not draw into the result.
  if (!shiftIconsByStyle_) return icon;
  // White for Dark, black for any other style, matching the palette's caption colours in
  // getButtonTextColor.
  return colorizeIcon(icon, currentStyle_ == Styles::Dark ? kWhite : kBlack);
}
