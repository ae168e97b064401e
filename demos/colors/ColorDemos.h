#pragma once
// The colour library and colour swatch demonstration windows of this
// library, by window class, each with a factory that makes the window from
// a product row; the application's product dispatch registers them under
// these class names. The colour dictionary inspector opens only from the
// colour library window and has no class entry.

#include "app/shell/DemoWindowFactory.h"

namespace ColorDemos {

// "wndColors" and "wndColorPicker", in that order.
DemoWindowClassList WindowClasses();

}  // namespace ColorDemos
