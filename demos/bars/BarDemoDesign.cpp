#include "demos/bars/BarDemoDesign.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/core/Color.h"
#include "framework/ui/DesktopLabel.h"

namespace BarDemoDesign {

KestovaColorPicker* NewSwatch(const QString& name, int left, int top, fw::Locks locks) {
  // Opaque black, no glare and no borders and passing edits on at once are
  // the swatch's own defaults.
  auto* swatch = fw::Place(new KestovaColorPicker, name, left, top, 20, 20, locks);
  swatch->Brightness(150);
  swatch->InnerBorderColor(fw::Color::RGB(255, 255, 255));
  swatch->OuterBorderColor(fw::Color::RGB(0, 0, 0));
  swatch->RealTime(true);
  swatch->Transparent(true);
  swatch->AllowFocus(false);
  return swatch;
}

fw::DesktopLabel* NewLabel(const QString& name, const QString& text, int left, int top, int width, int height,
                           fw::Locks locks) {
  auto* label = fw::Place(new fw::DesktopLabel(text), name, left, top, width, height, locks);
  label->TextColor(fw::Color::RGB(0, 0, 0));
  return label;
}

}  // namespace BarDemoDesign
