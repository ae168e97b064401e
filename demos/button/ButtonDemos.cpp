/*
 * Pairs the class name wndButton with its factory and passes the list function to
 * KESTOVA_DEMO_LIBRARY.
 */
#include "demos/button/ButtonDemos.h"

#include "demos/button/wndButton.h"

namespace ButtonDemos {

DemoWindowClassList WindowClasses() { return {{QStringLiteral("wndButton"), MakeDemoWindow<wndButton>()}}; }

}  // namespace ButtonDemos

KESTOVA_DEMO_LIBRARY(button, ButtonDemos::WindowClasses)
