/*
 * Pairs each demo window's class name with a maker for it and passes the list to the library macro
 * as panels.
 */
#include "demos/panels/PanelDemos.h"

#include "demos/panels/wndAccordion.h"
#include "demos/panels/wndPanelSelector.h"

namespace PanelDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndAccordion"), MakeDemoWindow<wndAccordion>()},
          {QStringLiteral("wndPanelSelector"), MakeDemoWindow<wndPanelSelector>()}};
}

}  // namespace PanelDemos

KESTOVA_DEMO_LIBRARY(panels, PanelDemos::WindowClasses)
