#pragma once
// The font the simple editor window's design and its dialogs give most of
// their controls, where it is not the system's: Calibri at 12 points.

#include <QString>

template <typename Control>
Control* calibri(Control* control) {
  control->FontName(QStringLiteral("Calibri"));
  control->FontSize(12);
  return control;
}
