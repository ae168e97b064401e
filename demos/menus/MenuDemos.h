#pragma once
// The command bar, drill-down menu and menu window demonstration windows of
// this library, by window class, each with a factory that makes it from a
// product row; the application's product dispatch registers them under these
// class names.

#include "app/shell/DemoWindowFactory.h"

namespace MenuDemos {

// "wndCommandBar", "wndDrillMenu", "wndKestovaMenu".
DemoWindowClassList WindowClasses();

}  // namespace MenuDemos
