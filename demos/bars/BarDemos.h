#pragma once
// The status bar and ribbon demonstration windows of this library, by window
// class, each with a factory that makes it from a product row; the
// application's product dispatch registers them under these class names.
// (The status bar's item dialog is opened by its window, not from a card.)

#include "app/shell/DemoWindowFactory.h"

namespace BarDemos {

// "wndStatus", "wndRibbon".
DemoWindowClassList WindowClasses();

}  // namespace BarDemos
