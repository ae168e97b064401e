#pragma once
// The one-time password, settings, UUID and updater demonstration windows of this
// library, by window class, each with a factory that makes the window from
// a product row; the application's product dispatch registers them under
// these class names ("TOTPField" and "TOTPProvider" share wndTOTP).

#include "app/shell/DemoWindowFactory.h"

namespace UtilityDemos {

// "wndTOTP", "wndSettings", "windowUUID" and "windowUpdater", in that order.
DemoWindowClassList WindowClasses();


}  // namespace UtilityDemos
