#pragma once
// The icon browser windows of this library, by window class, each with a
// factory that makes the window from a product row; the application's
// product dispatch registers them under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace IconDemos {

// "wndBootstrapIcons", "wndFontAwesome", "wndLineicons" and
// "wndMaterialIcons", in that order.
DemoWindowClassList WindowClasses();

}  // namespace IconDemos
