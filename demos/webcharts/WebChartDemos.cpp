/*
 * Pairs four window class names with factories that make the windows, and hands the function
 * returning that table to the demo library macro.
 */
#include "demos/webcharts/WebChartDemos.h"

#include "demos/webcharts/wndChart.h"
#include "demos/webcharts/wndDiffViewer.h"
#include "demos/webcharts/windowProDiffViewer.h"
#include "demos/webcharts/wndOrgChart.h"

namespace WebChartDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndChart"), MakeDemoWindow<wndChart>()},
          {QStringLiteral("wndOrgChart"), MakeDemoWindow<wndOrgChart>()},
          {QStringLiteral("wndDiffViewer"), MakeDemoWindow<wndDiffViewer>()},
          {QStringLiteral("windowProDiffVIewer"), MakeDemoWindow<windowProDiffVIewer>()}};
}

}  // namespace WebChartDemos

KESTOVA_DEMO_LIBRARY(webcharts, WebChartDemos::WindowClasses)
