#include "demos/progress/ProgressDemos.h"

#include "demos/progress/windowSpinner.h"
#include "demos/progress/wndProgress.h"
#include "demos/progress/wndRadialProgress.h"

namespace ProgressDemos {

namespace {
template <typename W>
Factory make() {
  return [](const fw::Ref<fw::DatabaseRow>& product) -> windowProductDemo* { return new W(product); };
}
}  // namespace

std::vector<std::pair<QString, Factory>> WindowClasses() {
  return {{QStringLiteral("wndProgress"), make<wndProgress>()},
          {QStringLiteral("wndRadialProgress"), make<wndRadialProgress>()},
          {QStringLiteral("windowSpinner"), make<windowSpinner>()}};
}

}  // namespace ProgressDemos
