#pragma once
// What the progress, radial progress and spinner demonstration windows share
// in their designs: text fields white with black text (colours set before
// anything else), check boxes, colour swatches in their one design, and the
// whole number a text field's text stands for.

#include "demos/shared/DemoContentDesign.h"
#include "framework/core/Color.h"
#include "framework/ui/Place.h"

#include <QString>

#include <cstdint>

class KestovaColorPicker;

namespace fw {
class DesktopCheckBox;
class DesktopTextField;
}  // namespace fw

namespace ProgressDemoDesign {

inline const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
inline constexpr fw::Locks kLeftTop = fw::Locks::Left | fw::Locks::Top;

// A check box with the caption, clear, named and placed.
fw::DesktopCheckBox* NewCheckBox(const QString& name, const QString& caption, int left, int top, int width,
                                 int height, fw::Locks locks);

// A 20 x 20 swatch showing opaque black, without glare or borders (inner
// white, outer black), brightness 150, passing edits on while the colour
// window is open, transparent and never focused. Its ColorValue raises
// ColorChange, so handlers go on afterwards.
KestovaColorPicker* NewSwatch(const QString& name, int left, int top, fw::Locks locks);

using DemoContentDesign::NewField;
using DemoContentDesign::WholeNumber;

}  // namespace ProgressDemoDesign
