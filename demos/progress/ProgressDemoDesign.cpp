/*
 * Makes check boxes and colour swatches for the progress demonstration windows, placed and locked
 * but not yet added to a window or panel, which is left to the caller.
 */
#include "demos/progress/ProgressDemoDesign.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/core/Color.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"

namespace ProgressDemoDesign {

fw::DesktopCheckBox* NewCheckBox(const QString& name, const QString& caption, int left, int top, int width,
                                 int height, fw::Locks locks) {
  return fw::Place(new fw::DesktopCheckBox(caption), name, left, top, width, height, locks);
}

KestovaColorPicker* NewSwatch(const QString& name, int left, int top, fw::Locks locks) {
  // Opaque black, no glare and no borders, passing edits on at once are the
  // swatch's own defaults.
  auto* swatch = fw::Place(new KestovaColorPicker, name, left, top, 20, 20, locks);
  // These settings are made before the caller gets the swatch and can attach ColorChange, so none
  // of them reaches a handler of the window.
  swatch->Brightness(150);
  swatch->InnerBorderColor(fw::Color::RGB(255, 255, 255));
  swatch->Transparent(true);
  return swatch;
}

}  // namespace ProgressDemoDesign
