#pragma once
// What the field label and tag field windows' designs share: colour groups
// of one colour, and text fields and labels given their design colours
// before anything else.

#include "framework/core/Color.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"

namespace TextFieldDemoDesign {

inline constexpr fw::Locks kLeftTop = fw::Locks::Left | fw::Locks::Top;

inline fw::Ref<fw::ColorGroup> Group(fw::Color colour) { return fw::New<fw::ColorGroup>(colour); }

// White background, black text.
inline fw::DesktopTextField* NewTextField() {
  auto* field = new fw::DesktopTextField;
  field->BackgroundColor(Group(fw::Color::RGB(255, 255, 255)));
  field->TextColor(Group(fw::Color::RGB(0, 0, 0)));
  return field;
}

// Black text.
inline fw::DesktopLabel* NewLabel(const QString& text) {
  auto* label = new fw::DesktopLabel;
  label->TextColor(Group(fw::Color::RGB(0, 0, 0)));
  label->Text(text);
  return label;
}

}  // namespace TextFieldDemoDesign
