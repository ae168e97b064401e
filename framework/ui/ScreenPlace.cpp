/*
 * Converts between the places of controls, windows and displays: a walk up the parents or Qt's
 * mapping places a control, and a window is moved or matched to its display by screen coordinates.
 */
#include "framework/ui/ScreenPlace.h"

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"

namespace fw {

Point PlaceWithin(const DesktopUIControl& control, const ControlParent* top) {
  Point at(control.Left(), control.Top());
  const ControlParent* p = control.Parent();
  while (p && p != top) {
    if (auto* box = dynamic_cast<const DesktopContainer*>(p)) {
      // A control at (10, 5) in a container at (20, 30) comes out at (30, 35).
      at.X += box->Left();
      at.Y += box->Top();
      p = box->Parent();
    } else if (auto* holder = dynamic_cast<const DesktopUIControl*>(p)) {
      p = holder->Parent();
    } else {
      break;
    }
  }
  return at;
}

Point ScreenPlaceOf(const DesktopUIControl& control, int x, int y) {
  const QPoint at = control.mapToGlobal(QPoint(x, y));
  return Point(at.x(), at.y());
}

void MoveWindowTo(DesktopWindow& window, int left, int top) {
  window.setGeometry(QRect(QPoint(left, top), window.size()));
}

Ref<DesktopDisplay> DisplayHoldingCentreOf(const DesktopWindow& window) {
  const int cx = window.Left() + window.Width() / 2;
  const int cy = window.Top() + window.Height() / 2;
  for (int i = 0; i <= DesktopDisplay::LastDisplayIndex(); ++i) {
    Ref<DesktopDisplay> d = DesktopDisplay::DisplayAt(i);
    // With displays at 0 and 1920, each 1920 wide, a centre at x = 1920 fits both, and the loop
    // returns the first.
    if (d->Left() <= cx && cx <= d->Left() + d->Width() && d->Top() <= cy && cy <= d->Top() + d->Height()) return d;
  }
  return nullptr;
}

}  // namespace fw
