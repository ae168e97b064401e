#pragma once
// Where a control lies, for windows placed against it (pop-ups, menus,
// tooltips): its corner counted from its window, and the display that holds
// a window.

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

// The display whose rectangle holds the centre of the window, edges
// included; the lower index wins on a shared edge. Nil when none does.
Ref<DesktopDisplay> DisplayHoldingCentreOf(const DesktopWindow& window);

}  // namespace fw
