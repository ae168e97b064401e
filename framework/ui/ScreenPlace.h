#pragma once
// Where a control lies, for windows placed against it (pop-ups, menus,
// tooltips): its corner on the screen or counted from its window, and the
// display that holds a window.

#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

namespace fw {

class ControlParent;
class DesktopDisplay;
class DesktopUIControl;
class DesktopWindow;

// The control's top-left corner counted from `top` (normally its window).
// Left and Top count from the nearest container, so each container on the
// way up adds its own place; other controls (a group box) add nothing. The
// walk ends at `top`, or at a parent that is neither (another window).
Point PlaceWithin(const DesktopUIControl& control, const ControlParent* top);

// The point (x, y), counted from the control's top-left corner, on the
// screen in points, as Qt maps it: a window's Left and Top lie above its menu
// bar and outside its frame, so they cannot anchor a pop-up.
Point ScreenPlaceOf(const DesktopUIControl& control, int x = 0, int y = 0);

// Moves the window's content area to (left, top) on the screen in one step;
// Left and then Top would show it for a moment at (left, its old top).
void MoveWindowTo(DesktopWindow& window, int left, int top);

// The display whose rectangle holds the centre of the window, edges
// included; the lower index wins on a shared edge. Nil when none does.
Ref<DesktopDisplay> DisplayHoldingCentreOf(const DesktopWindow& window);

}  // namespace fw
