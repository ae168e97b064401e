#include "demos/cards/CardDemos.h"

#include "demos/cards/wndActionBar.h"
#include "demos/cards/wndAvatar.h"
#include "demos/cards/wndAvatarGroup.h"
#include "demos/cards/wndBadge.h"
#include "demos/cards/wndCard.h"

namespace CardDemos {

namespace {
template <typename W>
Factory make() {
  return [](const fw::Ref<fw::DatabaseRow>& product) -> windowProductDemo* { return new W(product); };
}
}  // namespace

std::vector<std::pair<QString, Factory>> WindowClasses() {
  return {{QStringLiteral("wndActionBar"), make<wndActionBar>()},
          {QStringLiteral("wndAvatar"), make<wndAvatar>()},
          {QStringLiteral("wndAvatarGroup"), make<wndAvatarGroup>()},
          {QStringLiteral("wndBadge"), make<wndBadge>()},
          {QStringLiteral("wndCard"), make<wndCard>()}};
}

}  // namespace CardDemos
