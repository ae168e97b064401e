/*
 * Pairs the class name of each menu demonstration window with a factory for it and hands the
 * function to the library macro under the name menus.
 */
#include "demos/menus/MenuDemos.h"

#include "demos/menus/wndCommandBar.h"
#include "demos/menus/wndDrillMenu.h"
#include "demos/menus/wndKestovaMenu.h"

namespace MenuDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndCommandBar"), MakeDemoWindow<wndCommandBar>()},
          {QStringLiteral("wndDrillMenu"), MakeDemoWindow<wndDrillMenu>()},
          {QStringLiteral("wndKestovaMenu"), MakeDemoWindow<wndKestovaMenu>()}};
}

}  // namespace MenuDemos

KESTOVA_DEMO_LIBRARY(menus, MenuDemos::WindowClasses)
