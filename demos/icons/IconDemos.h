#pragma once
// The icon browser and icon button windows of this library, by window class, each with a
// factory that makes the window from a product row; the application's
// product dispatch registers them under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace IconDemos {

// "wndBootstrapIcons", "wndFontAwesome", "wndLineicons",
// "wndMaterialIcons", then their button windows "wndBootstrapIconsButton",
// "wndFontAwesomeButton", "wndLineiconsButton" and "wndMaterialIconsButton",
// in that order.
DemoWindowClassList WindowClasses();

}  // namespace IconDemos
