/*
 * Pairs each window class name with a factory, and exports that list through the macro as library
 * "bars".
 */
#include "demos/bars/BarDemos.h"

#include "demos/bars/wndRibbon.h"
#include "demos/bars/wndStatus.h"

namespace BarDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndStatus"), MakeDemoWindow<wndStatus>()},
          {QStringLiteral("wndRibbon"), MakeDemoWindow<wndRibbon>()}};
}

}  // namespace BarDemos

KESTOVA_DEMO_LIBRARY(bars, BarDemos::WindowClasses)
