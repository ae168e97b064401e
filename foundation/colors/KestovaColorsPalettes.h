#pragma once
// Sixty named five-colour palettes ("Beach", "ShadesBlue" ...), all opaque.
// Each palette function returns a new array; toDictionary files every palette
// under its name as a ColorArray object, in ascending order of the names.

#include "framework/core/Color.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

#include <vector>

namespace KestovaColors {

// An array of colours as a Dictionary value (a Variant holds objects, not
// arrays): tell a palette entry by Variant::As<ColorArray>().
class ColorArray : public fw::Object {
 public:
  ColorArray() = default;
  explicit ColorArray(std::vector<fw::Color> colors) : Colors(std::move(colors)) {}
  std::vector<fw::Color> Colors;
};

namespace Palettes {

// Palette name to ColorArray, 60 entries.
fw::Ref<fw::Dictionary> toDictionary();

std::vector<fw::Color> AndroidLolipop();
std::vector<fw::Color> Beach();
std::vector<fw::Color> BlueGray();
std::vector<fw::Color> Burning();
std::vector<fw::Color> Camo();
std::vector<fw::Color> Cappuccino();
std::vector<fw::Color> Catalog();
std::vector<fw::Color> Christmas();
std::vector<fw::Color> Cityscape();
std::vector<fw::Color> Discord();
std::vector<fw::Color> Facebook();
std::vector<fw::Color> FacebookMessenger();
std::vector<fw::Color> FadedRose();
std::vector<fw::Color> FallLeaves();
std::vector<fw::Color> Fire();
std::vector<fw::Color> GoldReflected();
std::vector<fw::Color> Google();
std::vector<fw::Color> GreenReflected();
std::vector<fw::Color> Gryffindor();
std::vector<fw::Color> Hufflepuff();
std::vector<fw::Color> Instagram();
std::vector<fw::Color> IronMan();
std::vector<fw::Color> MetroUI();
std::vector<fw::Color> MetroUIVibrant();
std::vector<fw::Color> MickeyMouse();
std::vector<fw::Color> Muted();
std::vector<fw::Color> Neon();
std::vector<fw::Color> Neopolitan();
std::vector<fw::Color> Nude();
std::vector<fw::Color> Pastel();
std::vector<fw::Color> PastelLight();
std::vector<fw::Color> PastelRainbow();
std::vector<fw::Color> PastelVibrant();
std::vector<fw::Color> RainbowDash();
std::vector<fw::Color> Ravenclaw();
std::vector<fw::Color> Retro();
std::vector<fw::Color> RetroLight();
std::vector<fw::Color> RoseGold();
std::vector<fw::Color> Seafoam();
std::vector<fw::Color> ShadesBeige();
std::vector<fw::Color> ShadesBlack();
std::vector<fw::Color> ShadesBlue();
std::vector<fw::Color> ShadesCoolBlue();
std::vector<fw::Color> ShadesForestGreen();
std::vector<fw::Color> ShadesGold();
std::vector<fw::Color> ShadesGray();
std::vector<fw::Color> ShadesOffwhite();
std::vector<fw::Color> ShadesPink();
std::vector<fw::Color> ShadesPrincessPink();
std::vector<fw::Color> ShadesPurple();
std::vector<fw::Color> ShadesRed();
std::vector<fw::Color> ShadesSpaceGray();
std::vector<fw::Color> ShadesTeal();
std::vector<fw::Color> ShadesTurqoise();
std::vector<fw::Color> ShadesWhite();
std::vector<fw::Color> Slytherin();
std::vector<fw::Color> Summertime();
std::vector<fw::Color> TealDark();
std::vector<fw::Color> WoodFloor();
std::vector<fw::Color> YouTube();

}  // namespace Palettes
}  // namespace KestovaColors
