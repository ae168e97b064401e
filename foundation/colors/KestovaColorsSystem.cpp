// Colours that depend on the platform: the system-aware roles, the Material
// roles (light or dark by the desktop's appearance), and the macOS and
// Windows accessors, which have nothing to look up on this platform.

#include "foundation/colors/KestovaColors.h"

namespace KestovaColors {

namespace {
// Maps colour roles to values through small functions that keep no state. A system-aware role
// either asks fw::Color on each call or returns a fixed word, while most Material roles choose
// between a light and a dark word through pick, which asks SystemAware::IsDarkMode. The two
// toDictionary functions call these same getters and pack the results under text keys, so a
// dictionary shows the colours of the moment it was built. The macOS and Windows accessors answer
// with constants.
constexpr fw::Color rgb(uint32_t word) { return fw::Color::FromWord(word); }
}  // namespace

// ---- System-aware roles ----------------------------------------------------
namespace SystemAware {

// With forceLight true the answer is false and the desktop is not asked; with false the desktop
// decides.
bool IsDarkMode(bool forceLight) { return forceLight ? false : fw::Color::IsDarkMode(); }

fw::Color Accent() { return fw::Color::HighlightColor(); }
fw::Color BackgroundControl() { return fw::Color::FillColor(); }
fw::Color BackgroundControlDisabled() { return rgb(0x808080); }
fw::Color BackgroundControlSelected() { return fw::Color::FillColor(); }
fw::Color BackgroundMenu() { return fw::Color::FillColor(); }
fw::Color BackgroundMenuItemSelected() { return fw::Color::HighlightColor(); }
fw::Color BackgroundScrollbar() { return rgb(0xD3D3D3); }
fw::Color BackgroundTextHighlight() { return fw::Color::HighlightColor(); }
fw::Color BackgroundWindow() { return fw::Color::FillColor(); }
fw::Color BevelDark() { return rgb(0x808080); }
fw::Color BevelLight() { return rgb(0xECECEC); }
fw::Color BorderWindow() { return rgb(0xC0C0C0); }
fw::Color FocusRing() { return rgb(0xADD8E6); }
fw::Color Highlight() { return rgb(0xADD8E6); }
fw::Color ProcessError() { return rgb(0xDC3545); }
fw::Color ProcessSuccess() { return rgb(0x28A745); }
fw::Color ProcessWarning() { return rgb(0xFFC107); }
fw::Color Separator() { return rgb(0x808080); }
fw::Color TextControl() { return fw::Color::TextColor(); }
// Derived from the current text colour rather than a fixed word, so it follows the desktop.
// TextPlaceholder uses the same step, so the two roles match as long as the text colour does.
fw::Color TextControlDisabled() { return Lighten(fw::Color::TextColor(), 10); }
fw::Color TextHighlight() { return fw::Color::TextColor(); }
fw::Color TextLink() { return fw::Color::HighlightColor(); }
fw::Color TextLinkHover() { return fw::Color::HighlightColor(); }
fw::Color TextMenuItem() { return fw::Color::TextColor(); }
fw::Color TextMenuItemSelected() { return fw::Color::TextColor(); }
fw::Color TextPlaceholder() { return Lighten(fw::Color::TextColor(), 10); }
fw::Color TextWindow() { return fw::Color::TextColor(); }
fw::Color TextWindowTitle() { return fw::Color::TextColor(); }

// Builds a new dictionary on each call. After a change of the desktop's appearance, call it again:
// the entries of an earlier dictionary are results, not live look-ups.
fw::Ref<fw::Dictionary> toDictionary() {
  // The row holds a function pointer, not a colour: the table can then be a compile-time constant
  // while the colour itself is still looked up at run time.
  struct Role {
    const char* key;
    fw::Color (*get)();
  };
  // Ascending key order. The scroll bar's key has a capital B, unlike its function.
  static constexpr Role kRoles[] = {
      {"Accent", Accent},
      {"BackgroundControl", BackgroundControl},
      {"BackgroundControlDisabled", BackgroundControlDisabled},
      {"BackgroundControlSelected", BackgroundControlSelected},
      {"BackgroundMenu", BackgroundMenu},
      {"BackgroundMenuItemSelected", BackgroundMenuItemSelected},
      {"BackgroundScrollBar", BackgroundScrollbar},
      {"BackgroundTextHighlight", BackgroundTextHighlight},
      {"BackgroundWindow", BackgroundWindow},
      {"BevelDark", BevelDark},
      {"BevelLight", BevelLight},
      {"BorderWindow", BorderWindow},
      {"FocusRing", FocusRing},
      {"Highlight", Highlight},
      {"ProcessError", ProcessError},
      {"ProcessSuccess", ProcessSuccess},
      {"ProcessWarning", ProcessWarning},
      {"Separator", Separator},
      {"TextControl", TextControl},
      {"TextControlDisabled", TextControlDisabled},
      {"TextHighlight", TextHighlight},
      {"TextLink", TextLink},
      {"TextLinkHover", TextLinkHover},
      {"TextMenuItem", TextMenuItem},
      {"TextMenuItemSelected", TextMenuItemSelected},
      {"TextPlaceholder", TextPlaceholder},
      {"TextWindow", TextWindow},
      {"TextWindowTitle", TextWindowTitle},
  };
  // Stops the build when a row is added or dropped without updating the count. It can't notice a
  // new role function that was given no row.
  static_assert(std::size(kRoles) == 28);
  auto d = fw::New<fw::Dictionary>();
  for (const Role& r : kRoles) d->Value(QString::fromLatin1(r.key), r.get());
  return d;
}

}  // namespace SystemAware

// ---- Material roles ----------------------------------------------------------
namespace Material {

namespace {
// The light word comes first; both are plain integers, so the compiler won't catch a swap. The
// appearance is read on each call: Error gives 0xB00020 on a light desktop and 0xCF6679 on a dark
// one.
fw::Color pick(uint32_t light, uint32_t dark) { return rgb(SystemAware::IsDarkMode(false) ? dark : light); }
}  // namespace

fw::Color Background() { return pick(0xFFFFFF, 0x121212); }
fw::Color Error() { return pick(0xB00020, 0xCF6679); }
fw::Color OnBackground() { return pick(0x000000, 0xFFFFFF); }
fw::Color OnError() { return pick(0xFFFFFF, 0x000000); }
fw::Color OnPrimary() { return pick(0xFFFFFF, 0x000000); }
fw::Color OnSecondary() { return rgb(0x000000); }
// Forwards to OnBackground, as Surface does to Background, so both pairs change together and a new
// value is entered once.
fw::Color OnSurface() { return OnBackground(); }
fw::Color Primary() { return pick(0x6200EE, 0xBB86FC); }
fw::Color PrimaryVibrant() { return rgb(0x3700B3); }
fw::Color Secondary() { return rgb(0x03DAC6); }
// The dark word is the one Secondary returns in both modes, so on a dark desktop these two roles
// are the same colour.
fw::Color SecondaryVibrant() { return pick(0x018786, 0x03DAC6); }
fw::Color Surface() { return Background(); }

// The rows are written out by hand with no compile-time count, so a new role has to be added here
// as well.
fw::Ref<fw::Dictionary> toDictionary() {
  auto d = fw::New<fw::Dictionary>();
  d->Value("Background", Background());
  d->Value("Error", Error());
  d->Value("OnBackground", OnBackground());
  d->Value("OnError", OnError());
  d->Value("OnPrimary", OnPrimary());
  d->Value("OnSecondary", OnSecondary());
  d->Value("OnSurface", OnSurface());
  d->Value("Primary", Primary());
  d->Value("PrimaryVibrant", PrimaryVibrant());
  d->Value("Secondary", Secondary());
  d->Value("SecondaryVibrant", SecondaryVibrant());
  d->Value("Surface", Surface());
  return d;
}

}  // namespace Material

// ---- macOS accessors ---------------------------------------------------------
namespace MacOS {

void Initialize() {}
// The argument is unnamed because it has no influence: each value of SystemEffects gives the same
// colour.
fw::Color BackgroundTextSelected(SystemEffects) {
  Initialize();
  return rgb(0x000000);
}
fw::Color BevelLightHighlight(SystemEffects) {
  Initialize();
  return rgb(0x000000);
}
bool IsReducedMotion() { return false; }
bool IsReducedTransparency() { return false; }

}  // namespace MacOS

// ---- Windows accessors -------------------------------------------------------
namespace Windows {

void Init() {}
fw::Color BackgroundControl() {
  Init();
  return rgb(0x000000);
}
fw::Color TextWindow() {
  Init();
  return rgb(0x000000);
}

namespace Immersive {
// Constant here, as are the six colours below, which give 0x000000 whatever the desktop's
// appearance.
bool Supported() { return false; }
fw::Color ControlDarkCheckboxBackgroundDisabled() { return rgb(0x000000); }
fw::Color ControlDarkCheckboxBorderDisabled() { return rgb(0x000000); }
fw::Color ControlDarkCheckboxGlyphDisabled() { return rgb(0x000000); }
fw::Color ControlLightCheckboxBackgroundDisabled() { return rgb(0x000000); }
fw::Color ControlLightCheckboxBorderDisabled() { return rgb(0x000000); }
fw::Color ControlLightCheckboxGlyphDisabled() { return rgb(0x000000); }
}  // namespace Immersive

}  // namespace Windows

}  // namespace KestovaColors
