#pragma once
// The progress, radial progress and spinner demonstration windows of this
// library, by window class, each with a factory that makes the window from
// a product row; the application's product dispatch registers them under
// these class names. (The progress window's style overview opens from that
// window only, so it has no entry.)

#include "app/shell/DemoWindowFactory.h"

namespace ProgressDemos {

// "wndProgress", "wndRadialProgress" and "windowSpinner", in that order.
DemoWindowClassList WindowClasses();

}  // namespace ProgressDemos
