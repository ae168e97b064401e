#include "demos/icons/IconDemos.h"

#include "demos/icons/wndBootstrapIcons.h"
#include "demos/icons/wndFontAwesome.h"
#include "demos/icons/wndLineicons.h"
#include "demos/icons/wndMaterialIcons.h"

namespace IconDemos {

namespace {
template <typename W>
Factory make() {
  return [](const fw::Ref<fw::DatabaseRow>& product) -> windowProductDemo* { return new W(product); };
}
}  // namespace

std::vector<std::pair<QString, Factory>> WindowClasses() {
  return {{QStringLiteral("wndBootstrapIcons"), make<wndBootstrapIcons>()},
          {QStringLiteral("wndFontAwesome"), make<wndFontAwesome>()},
          {QStringLiteral("wndLineicons"), make<wndLineicons>()},
          {QStringLiteral("wndMaterialIcons"), make<wndMaterialIcons>()}};
}

}  // namespace IconDemos
