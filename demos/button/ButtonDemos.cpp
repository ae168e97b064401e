#include "demos/button/ButtonDemos.h"

#include "demos/button/wndButton.h"

namespace ButtonDemos {

std::vector<std::pair<QString, Factory>> WindowClasses() {
  return {{QStringLiteral("wndButton"),
           [](const fw::Ref<fw::DatabaseRow>& product) -> windowProductDemo* { return new wndButton(product); }}};
}

}  // namespace ButtonDemos
