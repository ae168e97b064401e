#pragma once
// The accessors' lookup: the window's control of that name as T;
// NilObjectException when there is none of that class.

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopWindow.h"

#include <QString>

namespace webcharts {

template <typename T>
T* NamedControl(const fw::DesktopWindow& window, const char* name) {
  auto* found = dynamic_cast<T*>(window.ControlNamed(QString::fromLatin1(name)));
  if (!found) throw fw::NilObjectException(QStringLiteral("No control ") + QString::fromLatin1(name));
  return found;
}

}  // namespace webcharts
