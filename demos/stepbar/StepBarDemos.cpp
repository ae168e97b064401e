/*
 * Pairs the class names of the two step bar windows with factories and hands the list function to
 * the library macro.
 */
#include "demos/stepbar/StepBarDemos.h"

#include "demos/stepbar/wndStepBar.h"
#include "demos/stepbar/wndTaskList.h"

namespace StepBarDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndStepBar"), MakeDemoWindow<wndStepBar>()},
          {QStringLiteral("wndTaskList"), MakeDemoWindow<wndTaskList>()}};
}

}  // namespace StepBarDemos

KESTOVA_DEMO_LIBRARY(stepbar, StepBarDemos::WindowClasses)
