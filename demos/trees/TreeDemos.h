#pragma once
// The tree view and property list demonstration windows of this library, by
// window class, with a factory that makes each from a product row; the
// application's product dispatch registers them under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace TreeDemos {

// "wndTreeView" and "wndPropertyList".
DemoWindowClassList WindowClasses();

}  // namespace TreeDemos
