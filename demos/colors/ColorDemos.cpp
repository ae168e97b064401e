#include "demos/colors/ColorDemos.h"

#include "demos/colors/wndColorPicker.h"
#include "demos/colors/wndColors.h"

namespace ColorDemos {

namespace {
template <typename W>
Factory make() {
  return [](const fw::Ref<fw::DatabaseRow>& product) -> windowProductDemo* { return new W(product); };
}
}  // namespace

std::vector<std::pair<QString, Factory>> WindowClasses() {
  return {{QStringLiteral("wndColors"), make<wndColors>()}, {QStringLiteral("wndColorPicker"), make<wndColorPicker>()}};
}

}  // namespace ColorDemos
