#pragma once
// The styled button's demonstration window of this library, by window
// class, with a factory that makes the window from a product row; the
// application's product dispatch registers it under this class name.

#include "app/shell/DemoWindowFactory.h"

namespace ButtonDemos {

// "wndButton".
DemoWindowClassList WindowClasses();

}  // namespace ButtonDemos
