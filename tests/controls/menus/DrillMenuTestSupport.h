#pragma once
// Helpers shared by the drill menu tests.

#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"

namespace drilltest {

using ItemRef = KestovaDrillMenuItem::ItemRef;

inline ItemRef Make(const QString& caption = QString(), int64_t count = -1) {
  return fw::New<KestovaDrillMenuItem>(caption, nullptr, count);
}

// Counts the repaint requests instead of painting.
class CountingMenu : public KestovaDrillMenu {
 public:
  int refreshes = 0;

 protected:
  void requestRefresh() override { ++refreshes; }
};

}  // namespace drilltest
