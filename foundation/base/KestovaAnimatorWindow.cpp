#include "foundation/base/KestovaAnimatorWindow.h"

KestovaAnimatorWindow::~KestovaAnimatorWindow() = default;

QString KestovaAnimatorWindow::keySuffix() const {
  // The window's address: stable for one window, distinct between windows.
  return QStringLiteral("%1").arg(quintptr(Target()), 0, 16);
}
