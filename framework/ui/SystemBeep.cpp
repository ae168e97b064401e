// Gives System::Beep the platform's alert, which lives with the widgets.

#include "framework/core/System.h"

#include <QApplication>

namespace {
void platformBeep() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}
const bool beepSoundGiven = (fw::System::SetBeepSound(&platformBeep), true);
}  // namespace
