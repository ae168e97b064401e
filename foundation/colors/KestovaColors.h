#pragma once
// The suite's colour module: arithmetic that derives colours from colours
// (shades for painters, a readable text colour, mixes), the text forms in
// which colours travel (#RRGGBB, #RRGGBBAA, rgba()), and the small tables
// every control takes its default colours from.
//
// Colours follow the framework convention: alpha is TRANSPARENCY, 0 opaque,
// 255 invisible. Percent amounts are points of the whole range: Lighten by
// 20 adds 0.2 to the HSV value whatever it was. Nothing here clamps; the
// framework's constructors decide what out-of-range components become.
// Every table function builds a new object on each call; the caller owns it.
//
// The Bootstrap themes and the palettes have headers of their own
// (KestovaColorsBootstrap.h, KestovaColorsPalettes.h).

#include "framework/core/Color.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

#include <QString>
#include <cstdint>

namespace KestovaColors {

// ---- Channel arithmetic (RGB); each keeps the argument's alpha ------------
// Adds 2.55 * amount to red, green and blue (truncated); negative darkens.
fw::Color Brighten(fw::Color color, int64_t amount);
fw::Color Invert(fw::Color color);
// Plain mean of the three channels, as a grey.
fw::Color Monochromatic(fw::Color color);
// Goes amount/100 of the way from first to second, alpha included.
fw::Color Mix(fw::Color first, fw::Color second, double amount);
fw::Color SetAlphaChannel(fw::Color color, int64_t alpha);
// Overlay composited over base by the source-over rule.
fw::Color Blend(fw::Color base, fw::Color overlay);
// Random red, green and blue from the framework's shared generator; a random
// alpha too when randomAlpha is true, else opaque.
fw::Color RandomColor(bool randomAlpha);

// ---- HSV adjustments; each keeps the argument's alpha ---------------------
fw::Color Lighten(fw::Color color, double amount);
fw::Color Darken(fw::Color color, double amount);
fw::Color Saturate(fw::Color color, double amount);
fw::Color Desaturate(fw::Color color, double amount);
// Turns the hue by amount percent of a full turn.
fw::Color Hue(fw::Color color, double amount);
// Half a turn of hue.
fw::Color Complement(fw::Color color);
// Opaque white on a dark colour, opaque black on a light one.
fw::Color ComplementReadable(fw::Color color);

// ---- Brightness, luminance, contrast (W3C / WCAG 2) -----------------------
// Perceived brightness 0-255: (299 R + 587 G + 114 B) / 1000.
double GetBrightness(fw::Color color);
// Brightness below 128.
bool IsDark(fw::Color color);
bool IsLight(fw::Color color);
// WCAG 2.0 relative luminance 0-1 (threshold 0.03928); alpha ignored.
double GetLuminance(fw::Color color);
// WCAG contrast ratio 1-21, symmetric.
double GetContrast(fw::Color a, fw::Color b);
// Contrast at least 3, 4.5 and 7; the threshold itself is readable.
bool IsReadableLarge(fw::Color a, fw::Color b);
bool IsReadableMedium(fw::Color a, fw::Color b);
bool IsReadableSmall(fw::Color a, fw::Color b);

// ---- Distances on the HSV fractions (alpha ignored, hue does not wrap) ----
double GetDistance(fw::Color a, fw::Color b);          // 0-3
double CartesianDistance(fw::Color a, fw::Color b);    // 0-sqrt(3)
// The nearest named colour: a new Dictionary {"name": text, "value": Color};
// on a tie the earlier table entry wins ("Aqua" before "Cyan").
fw::Ref<fw::Dictionary> NamedClosest(fw::Color color);

// ---- Text forms -----------------------------------------------------------
// "#RGB", "#RRGGBB" or "#RRGGBBAA" (AA transparency); every "#" is removed
// first. Any other length gives opaque black.
fw::Color FromHex(const QString& text);
// "rgba(R,G,B,O)", "rgb(R,G,B)" or "(R,G,B)": O is opacity 0-1. Text without
// a parenthesis after its first character, or with fewer than three fields,
// gives opaque black.
fw::Color FromRGBAString(const QString& text);
// "#RRGGBB" when opaque, else "#RRGGBBAA"; upper case.
QString toHex(fw::Color color);
// Always "#RRGGBBAA".
QString toHex8(fw::Color color);
// "rgba(R,G,B,O)" with O = 1 - alpha/255 to two decimals, full stop, no blanks.
QString toRGBAStringWeb(fw::Color color);

// ---- Tables ---------------------------------------------------------------
namespace Named {
// The 147 CSS named colours (both Gray and Grey forms), opaque, name to Color,
// in alphabetical order with each "Grey" right after its "Gray".
fw::Ref<fw::Dictionary> toDictionary();
}  // namespace Named

// Roles of a desktop interface; they follow the desktop's colours and appearance.
namespace SystemAware {
// False at once when forceLight is true, else whether the desktop is dark.
bool IsDarkMode(bool forceLight);

fw::Color Accent();
fw::Color BackgroundControl();
fw::Color BackgroundControlDisabled();
fw::Color BackgroundControlSelected();
fw::Color BackgroundMenu();
fw::Color BackgroundMenuItemSelected();
fw::Color BackgroundScrollbar();  // filed as "BackgroundScrollBar"
fw::Color BackgroundTextHighlight();
fw::Color BackgroundWindow();
fw::Color BevelDark();
fw::Color BevelLight();
fw::Color BorderWindow();
fw::Color FocusRing();
fw::Color Highlight();  // fixed light blue; the desktop's highlight is Accent
fw::Color ProcessError();
fw::Color ProcessSuccess();
fw::Color ProcessWarning();
fw::Color Separator();
fw::Color TextControl();
fw::Color TextControlDisabled();
fw::Color TextHighlight();
fw::Color TextLink();
fw::Color TextLinkHover();
fw::Color TextMenuItem();
fw::Color TextMenuItemSelected();
fw::Color TextPlaceholder();
fw::Color TextWindow();
fw::Color TextWindowTitle();

// The 28 roles, role name to current colour.
fw::Ref<fw::Dictionary> toDictionary();
}  // namespace SystemAware

// Material Design baseline roles, light or dark by the desktop's appearance.
namespace Material {
fw::Color Background();
fw::Color Error();
fw::Color OnBackground();
fw::Color OnError();
fw::Color OnPrimary();
fw::Color OnSecondary();
fw::Color OnSurface();
fw::Color Primary();
fw::Color PrimaryVibrant();
fw::Color Secondary();
fw::Color SecondaryVibrant();
fw::Color Surface();
fw::Ref<fw::Dictionary> toDictionary();
}  // namespace Material

// macOS system colours and accessibility settings; fixed answers on this
// platform (opaque black, False).
namespace MacOS {
enum class SystemEffects { Normal = 0, Pressed, DeepPressed, Disabled, Rollover };
void Initialize();
fw::Color BackgroundTextSelected(SystemEffects effect);
fw::Color BevelLightHighlight(SystemEffects effect);
bool IsReducedMotion();
bool IsReducedTransparency();
}  // namespace MacOS

// Windows system colours; this platform has none, so each is opaque black.
namespace Windows {
void Init();
fw::Color BackgroundControl();
fw::Color TextWindow();
namespace Immersive {
bool Supported();
fw::Color ControlDarkCheckboxBackgroundDisabled();
fw::Color ControlDarkCheckboxBorderDisabled();
fw::Color ControlDarkCheckboxGlyphDisabled();
fw::Color ControlLightCheckboxBackgroundDisabled();
fw::Color ControlLightCheckboxBorderDisabled();
fw::Color ControlLightCheckboxGlyphDisabled();
}  // namespace Immersive
}  // namespace Windows

}  // namespace KestovaColors
