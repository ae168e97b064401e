#include "demos/cards/SwatchDesign.h"

#include "controls/colorpicker/KestovaColorPicker.h"

namespace CardDemos {

void ApplySwatchDesign(KestovaColorPicker& swatch) {
  swatch.ColorValue(fw::Color::RGB(0, 0, 0));
  // Empty: the hex text stays what the colour made it.
  swatch.HexValue(QString());
  swatch.Brightness(150);
  swatch.InnerBorderColor(fw::Color::RGB(255, 255, 255));
  swatch.OuterBorderColor(fw::Color::RGB(0, 0, 0));
  swatch.RealTime(true);
  swatch.ShowGlare(false);
  swatch.ShowInnerBorder(false);
  swatch.ShowOuterBorder(false);
  swatch.Transparent(true);
  swatch.AllowFocus(false);
  swatch.AllowTabs(false);
}

}  // namespace CardDemos
