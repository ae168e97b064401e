/*
 * Shared helpers that create a control, give it its fixed look and put it on one page of a tab
 * panel.
 */
#include "demos/droptargets/DropTargetDesign.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTabPanel.h"

namespace DropTargetDesign {

fw::Ref<fw::ColorGroup> Group(fw::Color colour) { return fw::New<fw::ColorGroup>(colour); }

// Places the label and adds it to the page. The returned pointer is for later changes; the caller
// must not add it again.
fw::DesktopLabel* AddPageLabel(fw::DesktopTabPanel& panel, int page, const QString& name, int left, int top,
                               int width, int height, const QString& text, fw::Locks locks) {
  auto* label = new fw::DesktopLabel;
  label->TextColor(Group(fw::Color::RGB(0, 0, 0)));
  fw::Place(label, name, left, top, width, height, locks);
  label->Text(text);
  panel.AddControlToPanel(page, label);
  return label;
}

// Makes a square swatch, with side used for both width and height. One flag shows or hides both
// borders together, so innerBorder is set but not seen when showBorders is false. The outer
// border's colour is fixed at black.
KestovaColorPicker* AddPageSwatch(fw::DesktopTabPanel& panel, int page, const QString& name, int left, int top,
                                  int side, fw::Locks locks, fw::Color colour, fw::Color innerBorder,
                                  bool showBorders) {
  auto* swatch = fw::Place(new KestovaColorPicker, name, left, top, side, side, locks);
  swatch->ColorValue(colour);
  swatch->Brightness(150);
  swatch->InnerBorderColor(innerBorder);
  swatch->OuterBorderColor(fw::Color::RGB(0, 0, 0));
  swatch->RealTime(true);
  swatch->ShowGlare(false);
  swatch->ShowInnerBorder(showBorders);
  swatch->ShowOuterBorder(showBorders);
  swatch->Transparent(true);
  swatch->AllowFocus(false);
  panel.AddControlToPanel(page, swatch);
  return swatch;
}

}  // namespace DropTargetDesign
