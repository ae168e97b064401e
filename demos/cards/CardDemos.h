#pragma once
// The action bar, avatar, avatar group, badge and card demonstration windows
// of this library, by window class, each with a factory that makes the
// window from a product row; the application's product dispatch registers
// them under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace CardDemos {

// "wndActionBar", "wndAvatar", "wndAvatarGroup", "wndBadge" and "wndCard",
// in that order.
DemoWindowClassList WindowClasses();

}  // namespace CardDemos
