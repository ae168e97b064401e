/*
 * Pairs two window class names with factories and gives the function returning that list to the
 * library's registration macro.
 */
#include "demos/layout/LayoutDemos.h"

#include "demos/layout/wndLayout.h"
#include "demos/layout/wndResponsive.h"

namespace LayoutDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndLayout"), MakeDemoWindow<wndLayout>()},
          {QStringLiteral("wndResponsive"), MakeDemoWindow<wndResponsive>()}};
}

}  // namespace LayoutDemos

KESTOVA_DEMO_LIBRARY(layout, LayoutDemos::WindowClasses)
