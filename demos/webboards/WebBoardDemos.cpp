/*
 * Pairs each web board window's class name with its factory and hands the list to the application
 * through the library macro.
 */
#include "demos/webboards/WebBoardDemos.h"

#include "demos/webboards/wndKanban.h"
#include "demos/webboards/wndMapViewer.h"

namespace WebBoardDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndKanban"), MakeDemoWindow<wndKanban>()},
          {QStringLiteral("wndMapViewer"), MakeDemoWindow<wndMapViewer>()}};
}

}  // namespace WebBoardDemos

KESTOVA_DEMO_LIBRARY(webboards, WebBoardDemos::WindowClasses)
