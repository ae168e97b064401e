#pragma once
// What the content containers of the demonstration windows share in their
// designs: the container settings they all set the same way, and labels made
// with their colour first and their place second, as each design lists them.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"

#include <QString>

#include <cstdint>

namespace fw {
class ColorGroup;
class DesktopContainer;
}  // namespace fw

namespace DemoContentDesign {

// The settings of one content container's design.
struct ContainerSettings {
  int width = 300;
  int height = 300;
  fw::Locks locks = fw::Locks::Left | fw::Locks::Top;
  bool transparent = true;
  bool composited = false;
};

// Applies them, after a white background colour that is not painted; no
// focus, no focus ring, and Tab reaches the container's controls.
void Apply(fw::DesktopContainer& container, const ContainerSettings& settings);

// A label in the system font at its size, single-line, not selectable, in the
// given text colour (set before anything else), named and placed; the
// caller sets what else differs and places it on its parent.
fw::DesktopLabel* NewLabel(const QString& name, const QString& text, fw::Color color, int left,
                           int top, int width, int height, fw::Locks locks);
fw::DesktopLabel* NewLabel(const QString& name, const QString& text,
                           const fw::Ref<fw::ColorGroup>& color, int left, int top, int width,
                           int height, fw::Locks locks);

// A text field with a white background and black text (set in that order,
// before anything else), named and placed, holding the text; the caller
// places it on its parent.
fw::DesktopTextField* NewField(const QString& name, const QString& text, int left, int top, int width, int height,
                               fw::Locks locks);

// The number Val reads at the start of the text (none: 0), cut toward zero
// and held to the 64-bit range: how the settings fields read whole numbers.
int64_t WholeNumber(const QString& text);

}  // namespace DemoContentDesign
