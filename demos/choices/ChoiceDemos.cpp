#include "demos/choices/ChoiceDemos.h"

#include "demos/choices/wndOptionBox.h"
#include "demos/choices/wndPagination.h"

namespace ChoiceDemos {

namespace {
template <typename W>
Factory make() {
  return [](const fw::Ref<fw::DatabaseRow>& product) -> windowProductDemo* { return new W(product); };
}
}  // namespace

std::vector<std::pair<QString, Factory>> WindowClasses() {
  return {{QStringLiteral("wndOptionBox"), make<wndOptionBox>()},
          {QStringLiteral("wndPagination"), make<wndPagination>()}};
}

}  // namespace ChoiceDemos
