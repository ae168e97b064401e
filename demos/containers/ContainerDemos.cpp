/*
 * Pairs the name of each container demonstration window with a factory for it and hands the
 * function that builds this list to the library's registration macro.
 */
#include "demos/containers/ContainerDemos.h"

#include "demos/containers/windowScrollableArea.h"
#include "demos/containers/wndRuler.h"
#include "demos/containers/wndSeparator.h"
#include "demos/containers/wndSplitView.h"
#include "demos/containers/wndSplitter.h"
#include "demos/containers/wndWall.h"

namespace ContainerDemos {

// Each string repeats the class in the template argument beside it; change both together, or a
// name would open another window.
DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("windowScrollableArea"), MakeDemoWindow<windowScrollableArea>()},
          {QStringLiteral("wndRuler"), MakeDemoWindow<wndRuler>()},
          {QStringLiteral("wndSeparator"), MakeDemoWindow<wndSeparator>()},
          {QStringLiteral("wndSplitView"), MakeDemoWindow<wndSplitView>()},
          {QStringLiteral("wndSplitter"), MakeDemoWindow<wndSplitter>()},
          {QStringLiteral("wndWall"), MakeDemoWindow<wndWall>()}};
}

}  // namespace ContainerDemos

KESTOVA_DEMO_LIBRARY(containers, ContainerDemos::WindowClasses)
