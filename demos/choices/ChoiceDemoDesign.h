#pragma once
// What the rating and slider demonstration windows share in their designs:
// labels in black, text fields white with black text (colours set before
// anything else), and the whole number a field's text stands for.

#include "demos/shared/DemoContentDesign.h"
#include "framework/ui/Place.h"

#include <QString>

#include <cstdint>

namespace fw {
class DesktopLabel;
class DesktopTextField;
}  // namespace fw

namespace ChoiceDemoDesign {

// A single-line label in the system font with black text, named and placed;
// the caller places it on its parent.
fw::DesktopLabel* NewLabel(const QString& name, const QString& text, int left, int top, int width,
                           fw::Locks locks = fw::Locks::Left | fw::Locks::Top);

// A bordered text field, white with black text, holding the text.
fw::DesktopTextField* NewField(const QString& name, const QString& text, int left, int top, int width,
                               fw::Locks locks = fw::Locks::Left | fw::Locks::Top);

using DemoContentDesign::WholeNumber;

}  // namespace ChoiceDemoDesign
