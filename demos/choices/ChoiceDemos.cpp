/*
 * Pairs window class names with factories that make those windows, and passes the function that
 * builds this list to the demo library macro.
 */
#include "demos/choices/ChoiceDemos.h"

#include "demos/choices/windowSelectGroup.h"
#include "demos/choices/wndOptionBox.h"
#include "demos/choices/wndPagination.h"
#include "demos/choices/wndRating.h"
#include "demos/choices/wndSegButton.h"
#include "demos/choices/wndSlider.h"
#include "demos/choices/wndSwitch.h"

namespace ChoiceDemos {

// The name is a plain string and the factory's type a template argument, so the compiler cannot
// notice when the two in a row disagree; change them together.
DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndOptionBox"), MakeDemoWindow<wndOptionBox>()},
          {QStringLiteral("wndPagination"), MakeDemoWindow<wndPagination>()},
          {QStringLiteral("wndRating"), MakeDemoWindow<wndRating>()},
          {QStringLiteral("wndSlider"), MakeDemoWindow<wndSlider>()},
          {QStringLiteral("windowSelectGroup"), MakeDemoWindow<windowSelectGroup>()},
          {QStringLiteral("wndSegButton"), MakeDemoWindow<wndSegButton>()},
          {QStringLiteral("wndSwitch"), MakeDemoWindow<wndSwitch>()}};
}

}  // namespace ChoiceDemos

KESTOVA_DEMO_LIBRARY(choices, ChoiceDemos::WindowClasses)
