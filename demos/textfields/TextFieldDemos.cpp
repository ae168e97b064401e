#include "demos/textfields/TextFieldDemos.h"

#include "demos/textfields/wndSearchCanvas.h"
#include "demos/textfields/wndSearchField.h"
#include "demos/textfields/wndTextField.h"

namespace TextFieldDemos {

namespace {
template <typename W>
Factory make() {
  return [](const fw::Ref<fw::DatabaseRow>& product) -> windowProductDemo* { return new W(product); };
}
}  // namespace

std::vector<std::pair<QString, Factory>> WindowClasses() {
  return {{QStringLiteral("wndSearchCanvas"), make<wndSearchCanvas>()},
          {QStringLiteral("wndSearchField"), make<wndSearchField>()},
          {QStringLiteral("wndTextField"), make<wndTextField>()}};
}

}  // namespace TextFieldDemos
