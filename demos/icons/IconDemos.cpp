/*
 * Pairs each icon window's class name with a factory for it and hands the function that builds the
 * list to the demo library macro.
 */
#include "demos/icons/IconDemos.h"

#include "demos/icons/wndBootstrapIcons.h"
#include "demos/icons/wndBootstrapIconsButton.h"
#include "demos/icons/wndFontAwesome.h"
#include "demos/icons/wndFontAwesomeButton.h"
#include "demos/icons/wndLineicons.h"
#include "demos/icons/wndLineiconsButton.h"
#include "demos/icons/wndMaterialIcons.h"
#include "demos/icons/wndMaterialIconsButton.h"

namespace IconDemos {

DemoWindowClassList WindowClasses() {
  // Name and type are written separately and nothing ties them together, so a new window needs
  // both parts of its entry to agree. The list is built afresh at each call.
  return {{QStringLiteral("wndBootstrapIcons"), MakeDemoWindow<wndBootstrapIcons>()},
          {QStringLiteral("wndFontAwesome"), MakeDemoWindow<wndFontAwesome>()},
          {QStringLiteral("wndLineicons"), MakeDemoWindow<wndLineicons>()},
          {QStringLiteral("wndMaterialIcons"), MakeDemoWindow<wndMaterialIcons>()},
          {QStringLiteral("wndBootstrapIconsButton"), MakeDemoWindow<wndBootstrapIconsButton>()},
          {QStringLiteral("wndFontAwesomeButton"), MakeDemoWindow<wndFontAwesomeButton>()},
          {QStringLiteral("wndLineiconsButton"), MakeDemoWindow<wndLineiconsButton>()},
          {QStringLiteral("wndMaterialIconsButton"), MakeDemoWindow<wndMaterialIconsButton>()}};
}

}  // namespace IconDemos

// Stands outside the namespace, hence the qualified name; the function itself is passed, not its
// result.
KESTOVA_DEMO_LIBRARY(icons, IconDemos::WindowClasses)
