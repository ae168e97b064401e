#pragma once
// The kanban board's and the map viewer's demonstration windows of this
// library, by window class, with factories that make them from a product
// row; the application's product dispatch registers them under these names.

#include "app/shell/DemoWindowFactory.h"

namespace WebBoardDemos {

// "wndKanban" and "wndMapViewer".
DemoWindowClassList WindowClasses();

}  // namespace WebBoardDemos
