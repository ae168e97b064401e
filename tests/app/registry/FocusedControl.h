#pragma once
// The control a Tab press left the keyboard focus on.

#include "framework/ui/DesktopUIControl.h"

#include <QApplication>
#include <QString>
#include <QWidget>

namespace registrytest {

// The control that has the keyboard focus: the focus widget or the named
// control it is part of; "(none)" when nothing has it.
inline QString FocusedControl() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (dynamic_cast<fw::DesktopUIControl*>(w) && !w->objectName().isEmpty()) return w->objectName();
  return QStringLiteral("(none)");
}

}  // namespace registrytest
