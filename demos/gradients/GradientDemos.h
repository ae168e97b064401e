#pragma once
// The gradient label, gradient panel and gradient selector demonstration
// windows, by window class, each with a factory that makes the window from
// a product row; the application's product dispatch registers them under
// these class names.

#include "app/shell/DemoWindowFactory.h"

namespace GradientDemos {

// "wndFadeLabel", "wndFadePanel" and "wndGradientSelector", in that order.
DemoWindowClassList WindowClasses();

}  // namespace GradientDemos
