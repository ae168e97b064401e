#pragma once
// The animator, page panel and link demonstration windows of this library,
// by window class, each with a factory that makes the window from a product
// row; the application's product dispatch registers them under these class
// names.

#include "app/shell/DemoWindowFactory.h"

namespace AnimationDemos {

// "wndAnimator", "wndPagePanel" and "windowLink", in that order.
DemoWindowClassList WindowClasses();

}  // namespace AnimationDemos
