/*
 * Pairs four window class names with the factories that build them and passes the list function to
 * the library macro.
 */
#include "demos/utilities/UtilityDemos.h"

#include "app/shell/windowProductDemo.h"
#include "demos/utilities/windowUUID.h"
#include "demos/utilities/windowUpdater.h"
#include "demos/utilities/wndSettings.h"
#include "demos/utilities/wndTOTP.h"

namespace UtilityDemos {

DemoWindowClassList WindowClasses() {
  // Each name must stay as the product dispatch knows it, since windows are registered under it.
  return {{QStringLiteral("wndTOTP"), MakeDemoWindow<wndTOTP>()},
          {QStringLiteral("wndSettings"), MakeDemoWindow<wndSettings>()},
          {QStringLiteral("windowUUID"), MakeDemoWindow<windowUUID>()},
          {QStringLiteral("windowUpdater"), MakeDemoWindow<windowUpdater>()}};
}

}  // namespace UtilityDemos

KESTOVA_DEMO_LIBRARY(utilities, UtilityDemos::WindowClasses)
