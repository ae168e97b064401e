#pragma once
// The demonstration windows' lookup of their own controls: the window's
// control of that name (and index, for a member of a control set) as T.
// NilObjectException when the window has no control of that name;
// TypeMismatchException when the control under that name is of another
// class, as a failed cast. Each message names the window (its title) and
// the control.

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopWindow.h"

#include <QString>

namespace demos {

template <typename T>
T* NamedControl(const fw::DesktopWindow& window, const QString& name, int index = fw::DesktopUIControl::kNoIndex) {
  fw::DesktopUIControl* control = window.ControlNamed(name, index);
  const QString what = index == fw::DesktopUIControl::kNoIndex ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
  if (!control) throw fw::NilObjectException(QStringLiteral("The window %1 has no control %2").arg(window.Title(), what));
  auto* found = dynamic_cast<T*>(control);
  if (!found)
    throw fw::TypeMismatchException(
        QStringLiteral("The control %1 of the window %2 is of another class").arg(what, window.Title()));
  return found;
}

template <typename T>
T* NamedControl(const fw::DesktopWindow& window, const char* name, int index = fw::DesktopUIControl::kNoIndex) {
  return NamedControl<T>(window, QString::fromLatin1(name), index);
}

}  // namespace demos
