#pragma once
// Place: the settings every control of a window's design has (its name, its
// bounds on the parent and the edges it keeps when the parent resizes) in
// one call, so that the rest of a design lists only the settings that
// differ from the control's defaults:
//
//   auto* list = fw::Place(new fw::DesktopListBox, "listIcons", 20, 54, 247, 366,
//                          fw::Locks::Left | fw::Locks::Top | fw::Locks::Bottom);
//   list->ColumnCount(2);
//   window->AddControl(list);
//
// The control is not added to a parent: a design often sets more before it
// places the control on the parent it belongs to.

#include "framework/ui/DesktopUIControl.h"

#include <QString>

#include <cstdint>

namespace fw {

// The edges a control keeps at their distance from its parent's; a control
// keeps none unless told.
enum class Locks : uint8_t {
  None = 0,
  Left = 1,
  Top = 2,
  Right = 4,
  Bottom = 8,
  All = Left | Top | Right | Bottom,
};
constexpr Locks operator|(Locks a, Locks b) { return Locks(uint8_t(a) | uint8_t(b)); }
constexpr bool operator&(Locks a, Locks b) { return (uint8_t(a) & uint8_t(b)) != 0; }

// Names the control, sets its bounds and its locks; returns it.
template <typename T>
T* Place(T* control, const QString& name, int left, int top, int width, int height, Locks locks = Locks::None) {
  control->Name(name);
  control->Left(left);
  control->Top(top);
  control->Width(width);
  control->Height(height);
  control->LockLeft(locks & Locks::Left);
  control->LockTop(locks & Locks::Top);
  control->LockRight(locks & Locks::Right);
  control->LockBottom(locks & Locks::Bottom);
  return control;
}

}  // namespace fw
