#include "demos/utilities/UtilityDemos.h"

#include "app/shell/windowProductDemo.h"
#include "demos/utilities/windowUUID.h"
#include "demos/utilities/wndSettings.h"
#include "demos/utilities/wndTOTP.h"

namespace UtilityDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndTOTP"), MakeDemoWindow<wndTOTP>()},
          {QStringLiteral("wndSettings"), MakeDemoWindow<wndSettings>()},
          {QStringLiteral("windowUUID"), MakeDemoWindow<windowUUID>()}};
}

void ApplyWindowDesign(windowProductDemo& window, int width, int height, bool resizable) {
  window.Width(width);
  window.Height(height);
  window.MinimumWidth(64);
  window.MinimumHeight(64);
  window.MaximumWidth(32000);
  window.MaximumHeight(32000);
  window.Resizeable(resizable);
}

}  // namespace UtilityDemos

KESTOVA_DEMO_LIBRARY(utilities, UtilityDemos::WindowClasses)
