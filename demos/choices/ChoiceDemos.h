#pragma once
// The option box, pagination, rating and slider demonstration windows of
// this library, by window class, each with a factory that makes the window
// from a product row; the application's product dispatch registers them
// under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace ChoiceDemos {

// "wndOptionBox", "wndPagination", "wndRating" and "wndSlider", in that order.
DemoWindowClassList WindowClasses();

}  // namespace ChoiceDemos
