/*
 * Pairs each gradient window's class name with a factory for that window, and passes the function
 * that builds this list to the macro that declares the demo library.
 */
#include "demos/gradients/GradientDemos.h"

#include "demos/gradients/wndFadeLabel.h"
#include "demos/gradients/wndFadePanel.h"
#include "demos/gradients/wndGradientSelector.h"

namespace GradientDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndFadeLabel"), MakeDemoWindow<wndFadeLabel>()},
          {QStringLiteral("wndFadePanel"), MakeDemoWindow<wndFadePanel>()},
          {QStringLiteral("wndGradientSelector"), MakeDemoWindow<wndGradientSelector>()}};
}

}  // namespace GradientDemos

KESTOVA_DEMO_LIBRARY(gradients, GradientDemos::WindowClasses)
