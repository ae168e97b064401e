#pragma once
// The search canvas, search field and text field demonstration windows of
// this library, by window class, each with a factory that makes the window
// from a product row; the application's product dispatch registers them
// under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace TextFieldDemos {

// "wndSearchCanvas", "wndSearchField" and "wndTextField", in that order.
DemoWindowClassList WindowClasses();

}  // namespace TextFieldDemos
