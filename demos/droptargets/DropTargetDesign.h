#pragma once
// What the image well and signature windows share in their designs: colour
// groups of one colour, labels on a tab page given their black text colour
// before anything else, and colour swatches with the settings both designs
// give them.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/ui/Place.h"

#include <QString>

class KestovaColorPicker;

namespace fw {
class ColorGroup;
class DesktopLabel;
class DesktopTabPanel;
}  // namespace fw

namespace DropTargetDesign {

// The same colour in light and dark appearance.
fw::Ref<fw::ColorGroup> Group(fw::Color colour);

// A label in black on the page of the panel, named and placed.
fw::DesktopLabel* AddPageLabel(fw::DesktopTabPanel& panel, int page, const QString& name, int left, int top,
                               int width, int height, const QString& text, fw::Locks locks);

// A swatch of the colour on the page: brightness 150, live edits, no glare,
// transparent, no focus. Borders as the caller asks, in the colours given.
KestovaColorPicker* AddPageSwatch(fw::DesktopTabPanel& panel, int page, const QString& name, int left, int top,
                                  int side, fw::Locks locks, fw::Color colour, fw::Color innerBorder,
                                  bool showBorders);

}  // namespace DropTargetDesign
