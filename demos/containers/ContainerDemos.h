#pragma once
// The container and divider demonstration windows of this library, by window class, each
// with a factory that makes the window from a product row; the application's
// product dispatch registers them under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace ContainerDemos {

// "windowScrollableArea", "wndRuler", "wndSeparator", "wndSplitView",
// "wndSplitter" and "wndWall", in that order.
DemoWindowClassList WindowClasses();

}  // namespace ContainerDemos
