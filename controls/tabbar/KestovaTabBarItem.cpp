/*
 * Builds tabs by filling the fields directly, without a report, and forwards later property
 * changes to the bar holding the tab.
 */
#include "controls/tabbar/KestovaTabBarItem.h"

#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarStyle.h"
#include "framework/graphics/Picture.h"

KestovaTabBarItem::KestovaTabBarItem() = default;

KestovaTabBarItem::KestovaTabBarItem(fw::Ref<fw::Picture> icon) : icon_(std::move(icon)) {}

KestovaTabBarItem::KestovaTabBarItem(const QString& text, fw::Ref<fw::Picture> icon)
    : icon_(std::move(icon)), text_(text) {}

KestovaTabBarItem::~KestovaTabBarItem() = default;

// The key is ignored: the bar is not told which property changed.
void KestovaTabBarItem::report(const char*) {
  if (parent_) parent_->itemChanged();
}
