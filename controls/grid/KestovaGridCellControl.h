#pragma once
// KestovaGridCellControl: a control shown in a grid cell. Store one as the
// cell's value, row->Value(column->ID, KestovaGridCellControl::Of(control)),
// and the grid lays the control over the cell after each paint (by the
// column's ControlSizing), hides it while its row is out of view, and never
// destroys it. A container is placed the same way. The value holds the
// control weakly: a control closed meanwhile is simply no longer placed.

#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/ui/DesktopUIControl.h"

#include <QPointer>

class KestovaGridCellControl : public fw::Object {
 public:
  explicit KestovaGridCellControl(fw::DesktopUIControl* control) : control_(control) {}

  // Nil once the control is gone.
  fw::DesktopUIControl* Control() const { return control_.data(); }

  // The cell value that shows control.
  static fw::Variant Of(fw::DesktopUIControl* control) { return fw::Variant(fw::New<KestovaGridCellControl>(control)); }
  // The control a cell value shows; Nil for any other value.
  static fw::DesktopUIControl* In(const fw::Variant& value) {
    if (value.Kind() != fw::Variant::Kinds::Object) return nullptr;
    const fw::Ref<KestovaGridCellControl> cell = value.As<KestovaGridCellControl>();
    return cell ? cell->Control() : nullptr;
  }

 private:
  QPointer<fw::DesktopUIControl> control_;
};
