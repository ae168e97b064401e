#include "demos/droptargets/DropTargetDemos.h"

#include "demos/droptargets/wndDropzone.h"
#include "demos/droptargets/wndImageWell.h"
#include "demos/droptargets/wndSignature.h"

namespace DropTargetDemos {

namespace {
template <typename W>
Factory make() {
  return [](const fw::Ref<fw::DatabaseRow>& product) -> windowProductDemo* { return new W(product); };
}
}  // namespace

std::vector<std::pair<QString, Factory>> WindowClasses() {
  return {{QStringLiteral("wndDropzone"), make<wndDropzone>()},
          {QStringLiteral("wndImageWell"), make<wndImageWell>()},
          {QStringLiteral("wndSignature"), make<wndSignature>()}};
}

}  // namespace DropTargetDemos
