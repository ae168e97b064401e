#pragma once
// A designed tab index read from an opened demonstration window, and the
// Tab walk a user makes on it with real key presses.

#include "app/shell/windowProductDemo.h"
#include "framework/ui/DesktopUIControl.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace tabwalks {

// The control that has the keyboard focus: the focus widget or the named
// control it is part of.
inline QString FocusedControl() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (dynamic_cast<fw::DesktopUIControl*>(w) && !w->objectName().isEmpty()) return w->objectName();
  return QStringLiteral("(none)");
}

// The controls Tab reaches, one press at a time, from the focused control
// of the active window.
inline QStringList PressTabs(QWidget* window, int presses) {
  QStringList reached;
  for (int i = 0; i < presses; ++i) {
    realinput::Key(window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::processEvents();
    reached << FocusedControl();
  }
  return reached;
}

// Activates the window, puts the focus on its control `from` and presses
// Tab; empty (and a failure) when the control is missing or takes no focus.
inline QStringList WalkFrom(windowProductDemo& window, const char* from, int presses) {
  window.activateWindow();
  fw::DesktopUIControl* start = window.ControlNamed(QString::fromLatin1(from));
  if (!start) {
    ADD_FAILURE() << "no control " << from;
    return {};
  }
  start->SetFocus();
  QCoreApplication::processEvents();
  if (FocusedControl() != QLatin1String(from)) {
    ADD_FAILURE() << from << " takes no focus";
    return {};
  }
  return PressTabs(&window, presses);
}

}  // namespace tabwalks
