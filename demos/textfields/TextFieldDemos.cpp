/*
 * Pairs each window class name with a factory for it and hands the table to the demo library
 * macro.
 */
#include "demos/textfields/TextFieldDemos.h"

#include "demos/textfields/wndFieldLabel.h"
#include "demos/textfields/wndSearchCanvas.h"
#include "demos/textfields/wndSearchField.h"
#include "demos/textfields/wndTagField.h"
#include "demos/textfields/wndTextField.h"

namespace TextFieldDemos {

// Returns a fresh list on each call; a further window needs its header above and its entry here.
DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndSearchCanvas"), MakeDemoWindow<wndSearchCanvas>()},
          {QStringLiteral("wndSearchField"), MakeDemoWindow<wndSearchField>()},
          {QStringLiteral("wndTextField"), MakeDemoWindow<wndTextField>()},
          {QStringLiteral("wndFieldLabel"), MakeDemoWindow<wndFieldLabel>()},
          {QStringLiteral("wndTagField"), MakeDemoWindow<wndTagField>()}};
}

}  // namespace TextFieldDemos

KESTOVA_DEMO_LIBRARY(textfields, TextFieldDemos::WindowClasses)
