#include "demos/icons/IconDemos.h"

#include "demos/icons/wndBootstrapIcons.h"
#include "demos/icons/wndFontAwesome.h"
#include "demos/icons/wndLineicons.h"
#include "demos/icons/wndMaterialIcons.h"

namespace IconDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndBootstrapIcons"), MakeDemoWindow<wndBootstrapIcons>()},
          {QStringLiteral("wndFontAwesome"), MakeDemoWindow<wndFontAwesome>()},
          {QStringLiteral("wndLineicons"), MakeDemoWindow<wndLineicons>()},
          {QStringLiteral("wndMaterialIcons"), MakeDemoWindow<wndMaterialIcons>()}};
}

}  // namespace IconDemos
