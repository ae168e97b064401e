/*
 * Builds the swatches, check boxes and colour list that the fade windows use, and keeps that list
 * in step with a fade control's own colours. A ColourTarget carries the control's colour vector
 * and three callbacks, and the functions that add or remove change both sides, so that row n and
 * colour n stay a pair. Nothing compares the two sides afterwards: a colour changed without these
 * functions leaves the list out of step. The list holds a colour only as its row's cell tag, which
 * painting reads back.
 */
#include "demos/gradients/GradientDemoDesign.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"

namespace GradientDemoDesign {

KestovaColorPicker* NewSwatch(const QString& name, int left, int top, fw::Locks locks, fw::Color innerBorder) {
  auto* swatch = fw::Place(new KestovaColorPicker, name, left, top, 25, 25, locks);
  swatch->AllowFocus(false);
  swatch->AllowTabs(false);
  swatch->Brightness(150);
  swatch->ColorValue(kBlack);
  swatch->InnerBorderColor(innerBorder);
  swatch->OuterBorderColor(kBlack);
  swatch->RealTime(true);
  swatch->ShowGlare(false);
  swatch->ShowInnerBorder(false);
  swatch->ShowOuterBorder(false);
  swatch->Transparent(true);
  return swatch;
}

fw::DesktopCheckBox* NewCheckBox(const QString& name, const QString& caption, int left, int top, int width,
                                 fw::Locks locks) {
  return fw::Place(new fw::DesktopCheckBox(caption), name, left, top, width, 20, locks);
}

void DesignColourList(fw::DesktopListBox& list) {
  list.ColumnCount(1);
  list.HasHeader(false);
  list.HasBorder(true);
  list.HasVerticalScrollbar(true);
  list.HasHorizontalScrollbar(false);
  list.AllowAutoHideScrollbars(true);
  list.RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  list.RequiresSelection(false);
  list.AllowFocusRing(true);
}

void AddStartColours(fw::DesktopListBox& list, const ColourTarget& target) {
  for (const fw::Color colour : {fw::Color::RGB(255, 0, 0), fw::Color::RGB(0, 255, 0), fw::Color::RGB(0, 0, 255)}) {
    target.colors->push_back(colour);
    list.AddRow(QString());
    list.CellTagAt(list.LastAddedRowIndex(), 0, colour);
  }
}

bool PaintColourRow(fw::DesktopListBox& list, fw::Graphics& g, int64_t row) {
  if (row > list.LastRowIndex()) return false;  // the empty area below the rows
  const fw::Variant tag = list.CellTagAt(row, 0);
  if (tag.IsNil()) return false;
  g.DrawingColor(tag.ColorValue());
  g.FillRectangle(0, 0, g.Width(), g.Height());
  return false;
}

void AddSelected(fw::DesktopListBox& list, const KestovaColorPicker& swatch, const ColourTarget& target) {
  list.AddRow(QString());
  // The tag can only follow AddRow, because LastAddedRowIndex names the new row from then on.
  list.CellTagAt(list.LastAddedRowIndex(), 0, swatch.ColorValue());
  target.addColor(swatch.ColorValue());
}

void RemoveSelected(fw::DesktopListBox& list, const ColourTarget& target) {
  // Read once, so that both removals use the same position even if removing something moves the
  // selection. With three rows the valid indexes are 0 to 2; -1 or 3 changes neither side.
  const int64_t row = list.SelectedRowIndex();
  if (row < 0 || row > list.LastRowIndex()) return;
  target.removeColor(row);
  list.RemoveRowAt(row);
}

void RemoveAll(fw::DesktopListBox& list, const ColourTarget& target) {
  target.removeAllColors();
  list.RemoveAllRows();
}

}  // namespace GradientDemoDesign
