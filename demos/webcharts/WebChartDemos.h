#pragma once
// The chart, organisation chart and diff viewer demonstration windows of
// this library, by window class, each with a factory that makes it from a
// product row; the application's product dispatch registers them under
// these class names.

#include "app/shell/DemoWindowFactory.h"

namespace WebChartDemos {

// "wndChart", "wndOrgChart", "wndDiffViewer" and "windowProDiffVIewer".
DemoWindowClassList WindowClasses();

}  // namespace WebChartDemos
