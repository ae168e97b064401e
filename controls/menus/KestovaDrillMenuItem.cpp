#include "controls/menus/KestovaDrillMenuItem.h"

#include "controls/menus/KestovaDrillMenu.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/ReleaseTree.h"
#include "framework/graphics/Picture.h"

KestovaDrillMenuItem::KestovaDrillMenuItem(const QString& caption, fw::Ref<fw::Picture> icon,
                                           int64_t notificationCount) {
  Caption(caption);
  Icon(std::move(icon));
  NotificationCount(notificationCount);
}

// A deep tree must not deepen the call stack as it goes.
KestovaDrillMenuItem::~KestovaDrillMenuItem() {
  fw::ReleaseTree(Children, [](KestovaDrillMenuItem& item) -> std::vector<ItemRef>& { return item.Children; });
}

void KestovaDrillMenuItem::attach(const ItemRef& child) {
  // A cycle would make every walk up through Parent or down through
  // Children endless; refuse it as the framework's menu items do. An item
  // listed under a second parent keeps only the latest as Parent, so the
  // walk up alone misses a loop closed through the other: the child must
  // not already hold this item either.
  bool ancestor = child->holds(this);
  for (const KestovaDrillMenuItem* p = this; p && !ancestor; p = p->parent_.lock().get())
    ancestor = p == child.get();
  if (ancestor)
    throw fw::InvalidArgumentException(
        QStringLiteral("A drill menu item cannot hold itself or one of its ancestors"));
}

void KestovaDrillMenuItem::AddItem(const ItemRef& child) {
  if (!child) return;
  attach(child);
  Children.push_back(child);
  child->ParentMenu = ParentMenu;
  child->parent_ = std::static_pointer_cast<KestovaDrillMenuItem>(shared_from_this());
  updateMenu();
}

void KestovaDrillMenuItem::InsertItem(int64_t index, const ItemRef& child) {
  if (!child) return;
  attach(child);
  if (index < 0) index = 0;
  if (!fw::InList(Children, index))
    Children.push_back(child);
  else
    Children.insert(Children.begin() + index, child);
  child->ParentMenu = ParentMenu;
  child->parent_ = std::static_pointer_cast<KestovaDrillMenuItem>(shared_from_this());
  updateMenu();
}

void KestovaDrillMenuItem::RemoveItem(int64_t index) {
  if (!fw::InList(Children, index)) return;
  Children.erase(Children.begin() + index);
  updateMenu();
}

void KestovaDrillMenuItem::RemoveAll() {
  Children.clear();
  updateMenu();
}

KestovaDrillMenuItem::ItemRef KestovaDrillMenuItem::Item(int64_t index) const {
  return fw::ElementOrNil(Children, index);
}

bool KestovaDrillMenuItem::isParentOf(const ItemRef& item) const { return item && holds(item.get()); }

bool KestovaDrillMenuItem::holds(const KestovaDrillMenuItem* item) const {
  for (const ItemRef& c : Children)
    if (c.get() == item || c->holds(item)) return true;
  return false;
}

bool KestovaDrillMenuItem::isChildOf(const ItemRef& item) const {
  if (!item) return false;
  for (auto p = parent_.lock(); p; p = p->parent_.lock())
    if (p.get() == item.get()) return true;
  return false;
}

bool KestovaDrillMenuItem::isSiblingOf(const ItemRef& item) const {
  if (!item) return false;
  const auto p = parent_.lock();
  if (!p) return false;
  // Through the parent's Item and ItemCount, so a parent's overrides count.
  for (int64_t i = 0; i < p->ItemCount(); ++i)
    if (p->Item(i) == item) return true;
  return false;
}

bool KestovaDrillMenuItem::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > ItemCount() - 1) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaDrillMenuItem::ItemRef KestovaDrillMenuItem::ValueItem() const {
  return fw::ElementOrNil(Children, iterationIndex_);
}

fw::Variant KestovaDrillMenuItem::Value() const {
  const ItemRef v = ValueItem();
  if (!v) return fw::Variant();
  return fw::Variant(fw::Ref<fw::Object>(v));
}

void KestovaDrillMenuItem::updateMenu() {
  if (!ParentMenu) return;
  const ItemRef view = ParentMenu->CurrentView();
  bool wanted;
  if (view)
    wanted = view.get() == this || view->holds(this);
  else
    wanted = parent_.expired();
  if (wanted && !ParentMenu->LockUpdate()) ParentMenu->requestRefresh();
}
