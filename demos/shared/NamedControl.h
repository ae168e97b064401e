#pragma once
// The demonstration windows' lookup of their own controls: the window's
// control of that name as T; NilObjectException when it has none of that
// class.

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopWindow.h"

#include <QString>

namespace demos {

template <typename T>
T* NamedControl(const fw::DesktopWindow& window, const QString& name) {
  auto* found = dynamic_cast<T*>(window.ControlNamed(name));
  if (!found) throw fw::NilObjectException(QStringLiteral("No control ") + name);
  return found;
}

template <typename T>
T* NamedControl(const fw::DesktopWindow& window, const char* name) {
  return NamedControl<T>(window, QString::fromLatin1(name));
}

}  // namespace demos
