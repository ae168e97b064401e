#pragma once
// What the gradient label, gradient panel and gradient selector windows
// share: their text fields, swatches and check boxes in one design each, the
// whole number a field's text stands for, and the colour list that mirrors
// a fade control's Colors (one row per colour, in order, the colour as the
// tag of the row's first cell, the row's text empty).

#include "demos/shared/DemoContentDesign.h"
#include "framework/core/Color.h"
#include "framework/ui/Place.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class KestovaColorPicker;

namespace fw {
class DesktopCheckBox;
class DesktopListBox;
class DesktopTextField;
class Graphics;
}  // namespace fw

namespace GradientDemoDesign {

inline const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
inline const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
inline constexpr fw::Locks kLeftTopRight = fw::Locks::Left | fw::Locks::Top | fw::Locks::Right;
inline constexpr fw::Locks kTopRight = fw::Locks::Top | fw::Locks::Right;

// A 25 x 25 swatch showing opaque black, brightness 150, no glare and no
// borders (inner in innerBorder, outer black), passing edits on while the
// colour window is open, transparent and never focused.
KestovaColorPicker* NewSwatch(const QString& name, int left, int top, fw::Locks locks,
                              fw::Color innerBorder = kWhite);

// A clear check box with the caption, named and placed.
fw::DesktopCheckBox* NewCheckBox(const QString& name, const QString& caption, int left, int top, int width,
                                 fw::Locks locks);

// A list of one column without heading whose rows are painted, single
// selection that may be empty, vertical scroll bar shown when needed.
void DesignColourList(fw::DesktopListBox& list);

// The fade control a colour list mirrors: its colours and the three ways
// it changes them.
struct ColourTarget {
  std::vector<fw::Color>* colors = nullptr;
  std::function<void(fw::Color)> addColor;
  std::function<void(int64_t)> removeColor;
  std::function<void()> removeAllColors;
};

// The three starting colours, red, green and blue, appended to the
// control's colours directly (no repaint) and as rows.
void AddStartColours(fw::DesktopListBox& list, const ColourTarget& target);
// A row of the list filled with its colour; below the rows and for a row
// without colour nothing. Always False: the list goes on with its own
// handling of the cell.
bool PaintColourRow(fw::DesktopListBox& list, fw::Graphics& g, int64_t row);
// The swatch's colour as a last row, then through the control's AddColor.
void AddSelected(fw::DesktopListBox& list, const KestovaColorPicker& swatch, const ColourTarget& target);
// The selected row's colour removed from the control, then the row; with
// no row selected nothing.
void RemoveSelected(fw::DesktopListBox& list, const ColourTarget& target);
// Every colour of the control, then every row.
void RemoveAll(fw::DesktopListBox& list, const ColourTarget& target);

using DemoContentDesign::NewField;
using DemoContentDesign::WholeNumber;

}  // namespace GradientDemoDesign
