#include "demos/containers/ContainerDemos.h"

#include "demos/containers/windowScrollableArea.h"
#include "demos/containers/wndSeparator.h"
#include "demos/containers/wndSplitView.h"
#include "demos/containers/wndSplitter.h"
#include "demos/containers/wndWall.h"

namespace ContainerDemos {

namespace {
template <typename W>
Factory make() {
  return [](const fw::Ref<fw::DatabaseRow>& product) -> windowProductDemo* { return new W(product); };
}
}  // namespace

std::vector<std::pair<QString, Factory>> WindowClasses() {
  return {{QStringLiteral("windowScrollableArea"), make<windowScrollableArea>()},
          {QStringLiteral("wndSeparator"), make<wndSeparator>()},
          {QStringLiteral("wndSplitView"), make<wndSplitView>()},
          {QStringLiteral("wndSplitter"), make<wndSplitter>()},
          {QStringLiteral("wndWall"), make<wndWall>()}};
}

}  // namespace ContainerDemos
