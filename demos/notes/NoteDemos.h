#pragma once
// The modal, note and HTML label demonstration windows of this library, by
// window class, each with a factory that makes the window from a product
// row; the application's product dispatch registers them under these class
// names.

#include "app/shell/DemoWindowFactory.h"

namespace NoteDemos {

// "wndHTMLLabel", "wndModal" and "wndNote", in that order.
DemoWindowClassList WindowClasses();

}  // namespace NoteDemos
