/*
 * Pairs two window class names with their factories and hands the function returning that list to
 * the KESTOVA_DEMO_LIBRARY macro.
 */
#include "demos/trees/TreeDemos.h"

#include "demos/trees/wndPropertyList.h"
#include "demos/trees/wndTreeView.h"

namespace TreeDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndTreeView"), MakeDemoWindow<wndTreeView>()},
          {QStringLiteral("wndPropertyList"), MakeDemoWindow<wndPropertyList>()}};
}

}  // namespace TreeDemos

KESTOVA_DEMO_LIBRARY(trees, TreeDemos::WindowClasses)
