#pragma once
// The drop zone, image well and signature pad demonstration windows of this
// library, by window class, each with a factory that makes the window from a
// product row; the application's product dispatch registers them under
// these class names.

#include "app/shell/DemoWindowFactory.h"

namespace DropTargetDemos {

// "wndDropzone", "wndImageWell" and "wndSignature", in that order.
DemoWindowClassList WindowClasses();

}  // namespace DropTargetDemos
