#include "controls/menus/KestovaDrillMenu.h"

#include <cmath>

KestovaDrillMenu::KestovaDrillMenu() = default;
KestovaDrillMenu::~KestovaDrillMenu() = default;

void KestovaDrillMenu::AddItem(const ItemRef& item) {
  if (!item) return;
  item->ParentMenu = this;
  items_.push_back(item);
  if (!currentView_ && !lockUpdate_) requestRefresh();
}

KestovaDrillMenu::ItemRef KestovaDrillMenu::Item(int64_t index) const {
  if (index < 0 || index >= ItemCount()) return nullptr;
  return items_[size_t(index)];
}

const std::vector<KestovaDrillMenu::ItemRef>& KestovaDrillMenu::ShownItems() const {
  if (!currentView_) return items_;
  if (currentView_->Children.empty()) {
    // A leaf on show lists the level it belongs to.
    if (const ItemRef p = currentView_->Parent()) return p->Children;
  }
  return currentView_->Children;
}

void KestovaDrillMenu::CurrentView(const ItemRef& view) {
  currentView_ = view;
  scrollPosition_ = 0;  // a reset, not an assignment: no ScrollChange
  if (setScroll_ < 1) {
    const int64_t target = setScroll_;
    setScroll_ = 1;
    scrollPosition(target);
  }
  requestRefresh();
  ViewChange(currentView_);
}

void KestovaDrillMenu::LockUpdate(bool v) {
  lockUpdate_ = v;
  if (!v) requestRefresh();
}

void KestovaDrillMenu::RowHeight(int64_t v) {
  const double scale = ScaleFactor();
  rowHeight_ = scale > double(v) ? int64_t(std::trunc(scale)) : v;
  requestRefresh();
}

int64_t KestovaDrillMenu::getScrollMax() const {
  const int64_t fit = Height() / std::max<int64_t>(1, rowHeight_);
  return fit - (currentView_ ? 1 : 0) - int64_t(ShownItems().size());
}

void KestovaDrillMenu::scrollPosition(int64_t v) {
  const int64_t low = getScrollMax();
  if (v < low) v = low;
  if (v > 0) v = 0;
  scrollPosition_ = v;
  ScrollChange();
  requestRefresh();
}
