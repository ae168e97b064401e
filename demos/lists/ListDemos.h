#pragma once
// The list box, system image catalogue and SVG demonstration windows of this
// library, by window class, each with a factory that makes the window from a
// product row; the application's product dispatch registers them under these
// class names.

#include "app/shell/DemoWindowFactory.h"

namespace ListDemos {

// "wndListbox", "wndNSImages" and "wndSVG", in that order.
DemoWindowClassList WindowClasses();

}  // namespace ListDemos
