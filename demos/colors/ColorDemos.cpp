/*
 * Pairs two window class names with factories that make those windows, and hands the function
 * returning them to the library macro.
 */
#include "demos/colors/ColorDemos.h"

#include "demos/colors/wndColorPicker.h"
#include "demos/colors/wndColors.h"

namespace ColorDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndColors"), MakeDemoWindow<wndColors>()},
          {QStringLiteral("wndColorPicker"), MakeDemoWindow<wndColorPicker>()}};
}

}  // namespace ColorDemos

KESTOVA_DEMO_LIBRARY(colors, ColorDemos::WindowClasses)
