#pragma once
// The option box, pagination, rating, slider, select group, segmented
// button and switch demonstration windows of this library, by window class,
// each with a factory that makes the window from a product row; the
// application's product dispatch registers them under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace ChoiceDemos {

// "wndOptionBox", "wndPagination", "wndRating", "wndSlider",
// "windowSelectGroup", "wndSegButton" and "wndSwitch", in that order.
DemoWindowClassList WindowClasses();

}  // namespace ChoiceDemos
