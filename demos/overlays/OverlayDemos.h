#pragma once
// The overlay demonstration windows of this library (tooltips, the guided
// tour and the window notifier), by window class, each with a factory that
// makes the window from a product row; the application's product dispatch
// registers them under these class names.

#include "app/shell/DemoWindowFactory.h"

#include <QString>

namespace OverlayDemos {

// "wndTooltip", "wndTour" and "wndWindowNotifier", in that order.
DemoWindowClassList WindowClasses();

// The placeholder paragraph of the multiline tooltip and of the controls
// tooltip: eight sentences, 404 characters.
QString LoremParagraph();

}  // namespace OverlayDemos
