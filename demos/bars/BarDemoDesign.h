#pragma once
// The control designs the status bar window and its item dialog share: a
// colour swatch as both place it (black, Brightness 150, white inner border,
// no glare and no borders shown, edits passed on at once, no focus) and a
// label in black text.

#include "framework/ui/Place.h"

#include <QString>

class KestovaColorPicker;

namespace fw {
class DesktopLabel;
}  // namespace fw

namespace BarDemoDesign {

KestovaColorPicker* NewSwatch(const QString& name, int left, int top, fw::Locks locks = fw::Locks::None);
fw::DesktopLabel* NewLabel(const QString& name, const QString& text, int left, int top, int width, int height,
                           fw::Locks locks = fw::Locks::None);

}  // namespace BarDemoDesign
