/*
 * Pairs each window class name with a factory for that class and passes the function returning the
 * list to the library macro, under the name animation.
 */
#include "demos/animation/AnimationDemos.h"

#include "demos/animation/windowLink.h"
#include "demos/animation/wndAnimator.h"
#include "demos/animation/wndPagePanel.h"

namespace AnimationDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndAnimator"), MakeDemoWindow<wndAnimator>()},
          {QStringLiteral("wndPagePanel"), MakeDemoWindow<wndPagePanel>()},
          {QStringLiteral("windowLink"), MakeDemoWindow<windowLink>()}};
}

}  // namespace AnimationDemos

KESTOVA_DEMO_LIBRARY(animation, AnimationDemos::WindowClasses)
