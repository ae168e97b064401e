#pragma once
// The layout manager and responsive grid demonstration windows of this
// library, by window class, each with a factory that makes it from a
// product row; the application's product dispatch registers them under
// these class names. (The layout container window is opened by the layout
// window, not from a card.)

#include "app/shell/DemoWindowFactory.h"

namespace LayoutDemos {

// "wndLayout", "wndResponsive".
DemoWindowClassList WindowClasses();

}  // namespace LayoutDemos
