/*
 * Pairs one window class's name with its factory for the demonstration library macro.
 */
#include "demos/tabbar/TabBarDemos.h"

#include "demos/tabbar/wndTabBar.h"

namespace TabBarDemos {

DemoWindowClassList WindowClasses() { return {{QStringLiteral("wndTabBar"), MakeDemoWindow<wndTabBar>()}}; }

}  // namespace TabBarDemos

KESTOVA_DEMO_LIBRARY(tabbar, TabBarDemos::WindowClasses)
