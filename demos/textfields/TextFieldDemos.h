#pragma once
// The search canvas, search field, text field, field label and tag field
// demonstration windows of this library, by window class, each with a
// factory that makes the window from a product row; the application's
// product dispatch registers them under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace TextFieldDemos {

// "wndSearchCanvas", "wndSearchField", "wndTextField", "wndFieldLabel" and
// "wndTagField", in that order.
DemoWindowClassList WindowClasses();

}  // namespace TextFieldDemos
