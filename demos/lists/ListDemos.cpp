/*
 * Pairs three window class names with factories that build them, and passes the function returning
 * that list to the demonstration library macro.
 */
#include "demos/lists/ListDemos.h"

#include "demos/lists/wndListbox.h"
#include "demos/lists/wndNSImages.h"
#include "demos/lists/wndSVG.h"

namespace ListDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndListbox"), MakeDemoWindow<wndListbox>()},
          {QStringLiteral("wndNSImages"), MakeDemoWindow<wndNSImages>()},
          {QStringLiteral("wndSVG"), MakeDemoWindow<wndSVG>()}};
}

}  // namespace ListDemos

KESTOVA_DEMO_LIBRARY(lists, ListDemos::WindowClasses)
