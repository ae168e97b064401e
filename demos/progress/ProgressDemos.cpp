/*
 * Pairs each window class name with a factory for that same class and passes the function that
 * builds the list to KESTOVA_DEMO_LIBRARY under the name progress.
 */
#include "demos/progress/ProgressDemos.h"

#include "demos/progress/windowSpinner.h"
#include "demos/progress/wndProgress.h"
#include "demos/progress/wndRadialProgress.h"

namespace ProgressDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndProgress"), MakeDemoWindow<wndProgress>()},
          {QStringLiteral("wndRadialProgress"), MakeDemoWindow<wndRadialProgress>()},
          {QStringLiteral("windowSpinner"), MakeDemoWindow<windowSpinner>()}};
}

}  // namespace ProgressDemos

KESTOVA_DEMO_LIBRARY(progress, ProgressDemos::WindowClasses)
