/*
 * Pairs the class name of each card window with a factory that makes it, and passes the function
 * that builds this list to the demo library macro under the name cards.
 */
#include "demos/cards/CardDemos.h"

#include "demos/cards/wndActionBar.h"
#include "demos/cards/wndAvatar.h"
#include "demos/cards/wndAvatarGroup.h"
#include "demos/cards/wndBadge.h"
#include "demos/cards/wndCard.h"

namespace CardDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndActionBar"), MakeDemoWindow<wndActionBar>()},
          {QStringLiteral("wndAvatar"), MakeDemoWindow<wndAvatar>()},
          {QStringLiteral("wndAvatarGroup"), MakeDemoWindow<wndAvatarGroup>()},
          {QStringLiteral("wndBadge"), MakeDemoWindow<wndBadge>()},
          {QStringLiteral("wndCard"), MakeDemoWindow<wndCard>()}};
}

}  // namespace CardDemos

KESTOVA_DEMO_LIBRARY(cards, CardDemos::WindowClasses)
