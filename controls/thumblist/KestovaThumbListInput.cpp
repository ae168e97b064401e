// KestovaThumbList: input and selection. Every hit test reads the layout.
//
// Sections:
//   1. Hit tests
//   2. Selection
//   3. Pointer
//   4. Keys, hover and wheel

#include "controls/thumblist/KestovaThumbList.h"

#include "foundation/base/KestovaKeys.h"
#include "framework/core/HeldItem.h"
#include "framework/core/Truncate.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>

// ============================================================================
// 1. Hit tests
// ============================================================================

KestovaThumbList::ItemRef KestovaThumbList::itemFromPoint(const fw::Point& position) const {
  // Items out of view keep their places beyond the edges, where the
  // pointer is over something else: a point off the list hits none.
  if (!ContainsPoint(position.X, position.Y)) return nullptr;
  layout();
  // Items abut: a shared edge belongs to the earlier item.
  for (const ItemRef& item : items_)
    if (item->bounds && item->bounds->Contains(position)) return item;
  return nullptr;
}

int64_t KestovaThumbList::calculateDropIndex(const fw::Point& position) const {
  layout();
  for (size_t i = 0; i < items_.size(); ++i) {
    const std::optional<fw::Rect>& b = items_[i]->bounds;
    if (!b) continue;
    const double middleX = b->Left + b->Width / 2, middleY = b->Top + b->Height / 2;
    switch (type_) {
      case Types::Horizontal:
        if (middleX > position.X) return int64_t(i);
        break;
      case Types::Vertical:
        if (middleY > position.Y) return int64_t(i);
        break;
      case Types::Grid:
        if (b->Contains(position)) return middleX > position.X ? int64_t(i) : int64_t(i) + 1;
        break;
    }
  }
  // After the last item; in a grid also any gap.
  return int64_t(items_.size());
}

// ============================================================================
// 2. Selection
// ============================================================================

void KestovaThumbList::deselectAllInternal() {
  for (const ItemRef& item : items_) item->Selected(false);
}

void KestovaThumbList::selectAllInternal() {
  for (const ItemRef& item : items_) item->Selected(true);
}

void KestovaThumbList::DeselectAll() {
  deselectAllInternal();
  SelectionChanged();
}

void KestovaThumbList::SelectAll() {
  selectAllInternal();
  SelectionChanged();
}

KestovaThumbList::ItemRef KestovaThumbList::SelectedItem() const {
  for (const ItemRef& item : items_)
    if (item->Selected()) return item;
  return nullptr;
}

void KestovaThumbList::SelectedItem(const ItemRef& item) {
  deselectAllInternal();
  if (item) item->Selected(true);
  SelectionChanged();
}

std::vector<KestovaThumbList::ItemRef> KestovaThumbList::SelectedItems() const {
  std::vector<ItemRef> selected;
  for (const ItemRef& item : items_)
    if (item->Selected()) selected.push_back(item);
  return selected;
}

// ============================================================================
// 3. Pointer
// ============================================================================

bool KestovaThumbList::onPointerDown(fw::Point& position, MouseButtons button) {
  const ItemRef hit = itemFromPoint(position);
  pressedItem_ = hit;
  if (hit && hit->Enabled()) {
    if (!multiselect_) {
      if (!(hit == SelectedItem())) {
        for (const ItemRef& item : items_)
          if (!(item == hit)) item->Selected(false);
        hit->Selected(true);
        // The handler may ask its user, and the window may close meanwhile.
        SelectionChanged();
        if (fw::Closed(this)) return true;
      }
    } else {
      hit->Selected(!hit->Selected());
      SelectionChanged();
      if (fw::Closed(this)) return true;
    }
  }
  Refresh(false);
  if (button == MouseButtons::Left && allowReorder_ && hit) {
    isDragging_ = false;
    draggingItem_ = fw::HeldItem<ItemRef>(hit, IndexOf(hit));
    dragStartPoint_ = position;
    dropIndex_ = -1;
  }
  return false;
}

bool KestovaThumbList::onPointerDrag(fw::Point& position) {
  if (!allowReorder_ || !draggingItem_) return false;
  if (!isDragging_) {
    // Either way the drag starts only over an item, and its handler may refuse.
    const ItemRef hit = itemFromPoint(position);
    const double dx = std::abs(position.X - dragStartPoint_.X), dy = std::abs(position.Y - dragStartPoint_.Y);
    if ((dx > 5 || dy > 5) && hit) {
      // The handler may ask its user, and the window may close meanwhile.
      const auto refused = ItemDragStart(hit);
      if (fw::Closed(this)) return true;
      if (!refused) isDragging_ = true;
    }
  }
  if (!isDragging_) return false;
  // An item the program took out meanwhile has nowhere to go: no line.
  const int64_t index = draggingItem_.In(items_) ? calculateDropIndex(position) : -1;
  if (index != dropIndex_) {
    dropIndex_ = index;
    Refresh(false);
  }
  return true;
}

bool KestovaThumbList::onPointerUp(fw::Point&, MouseButtons) {
  bool reordered = false;
  // The item moves from where it stands now (items the program removed or
  // added meanwhile moved it); one the program took out moves nowhere.
  // The search may be overridden: its answer is the place, checked.
  const int64_t from = isDragging_ && draggingItem_.In(items_) ? IndexOf(draggingItem_.Get()) : -1;
  // The place was taken among the items of the last move: items removed
  // since leave it past the end, which is the end now (as the line is drawn).
  const int64_t place = std::min(dropIndex_, int64_t(items_.size()));
  if (allowReorder_ && from >= 0 && from < int64_t(items_.size()) && place >= 0 && place != from && place != from + 1) {
    const ItemRef moved = draggingItem_.Get();
    items_.erase(items_.begin() + from);
    // Where the item lands is what the report names.
    const int64_t newIndex = std::min(from < place ? place - 1 : place, int64_t(items_.size()));
    items_.insert(items_.begin() + newIndex, moved);
    invalidate(KestovaSuite::Dirty::Layout);
    ItemReordered(moved, from, newIndex);
    if (fw::Closed(this)) return true;
    reordered = true;
  }
  const bool wasDragging = isDragging_;
  isDragging_ = false;
  draggingItem_.Clear();
  dropIndex_ = -1;
  if (wasDragging) Refresh(false);
  return reordered;
}

void KestovaThumbList::onPointerLost() {
  const bool wasDragging = isDragging_;
  isDragging_ = false;
  draggingItem_.Clear();
  dropIndex_ = -1;
  pressedItem_.Clear();
  if (wasDragging) Refresh(false);
}

void KestovaThumbList::onPointerPress(fw::Point& position, MouseButtons button) {
  // One gesture names one item: the one its press hit (and selected), while
  // the list still holds it, not what the wheel brought under the release.
  const ItemRef hit = pressedItem_.IfIn(items_);
  pressedItem_.Clear();
  // The handler may ask its user while the window closes.
  if (hit && hit->Enabled()) {
    ItemPressed(hit, button);
    if (fw::Closed(this)) return;
  }
  if (button != MouseButtons::Right || (hit && !hit->Enabled())) return;
  // A fresh menu for every contextual press.
  const MenuRef base = fw::New<fw::DesktopMenuItem>();
  const int64_t x = fw::TruncToInt64(position.X), y = fw::TruncToInt64(position.Y);
  if (const auto offered = ConstructContextualMenu(base, hit, x, y);
      fw::Closed(this) || !offered)
    return;
  // The list may go with its window while the menu is up, or the item
  // pressed from the list: then nothing is raised for it.
  const fw::HeldItem<ItemRef> held(hit);
  const fw::Ref<fw::DesktopMenuItem> chosen = base->PopUpOver(this);
  if (fw::Closed(this) || !chosen || (hit && !held.In(items_))) return;
  ContextualMenuItemSelected(chosen, hit);
}

void KestovaThumbList::onPointerDoublePress(fw::Point& position, MouseButtons button) {
  if (const ItemRef hit = itemFromPoint(position)) ItemDoublePressed(hit, button);
}

// ============================================================================
// 4. Keys, hover and wheel
// ============================================================================

bool KestovaThumbList::onKeyDown(const QString& key) { return KestovaSuite::ArrowStep(key) != 0; }

void KestovaThumbList::onKeyUp(const QString& key) {
  const int step = KestovaSuite::ArrowStep(key);
  if (step == 0 || items_.empty()) return;
  const ItemRef selected = SelectedItem();
  if (!selected) {
    // Nothing selected: the first or the last item, enabled or not.
    selectTarget(step < 0 ? items_.front() : items_.back());
    return;
  }
  const int64_t from = IndexOf(selected);
  for (int64_t i = from + step; i >= 0 && i < int64_t(items_.size()); i += step) {
    if (items_[size_t(i)]->Enabled()) {
      selectTarget(items_[size_t(i)]);
      return;
    }
  }
}

void KestovaThumbList::selectTarget(const ItemRef& target) {
  SelectedItem(target);
  if (fw::Closed(this)) return;
  const ItemRef now = SelectedItem();
  if (now && scrollbarH_ && scrollbarV_) ScrollTo(now);
}

void KestovaThumbList::onMouseEnter() { controlTooltip_ = Tooltip(); }

void KestovaThumbList::onMouseMove(double x, double y) {
  const ItemRef hit = itemFromPoint(fw::Point(x, y));
  if (hit) {
    if (!(hit == lastHoverItem_)) {
      // Either handler may ask its user, and the window may close meanwhile.
      if (lastHoverItem_) {
        const ItemRef left = lastHoverItem_;
        ItemMouseExit(left);
        if (fw::Closed(this)) return;
      }
      ItemMouseEnter(hit);
      if (fw::Closed(this)) return;
      lastHoverItem_ = hit;
    }
    if (Tooltip().compare(hit->Tooltip, Qt::CaseInsensitive) != 0) Tooltip(hit->Tooltip);
    return;
  }
  if (lastHoverItem_) {
    const ItemRef left = lastHoverItem_;
    lastHoverItem_ = nullptr;
    ItemMouseExit(left);
    if (fw::Closed(this)) return;
  }
  if (Tooltip() != controlTooltip_) Tooltip(controlTooltip_);
}

void KestovaThumbList::onMouseExit() { Tooltip(controlTooltip_); }

bool KestovaThumbList::onMouseWheel(double, double, int, int deltaY) {
  fw::DesktopScrollbar* bar = currentBar();
  if (!bar || bar->MaximumValue() < 1) return false;
  const int64_t step = int64_t(deltaY) * 10;
  const int64_t target = std::max<int64_t>(0, std::min<int64_t>(int64_t(bar->Value()) + step, bar->MaximumValue()));
  if (target == bar->Value()) return false;
  bar->Value(int(target));
  onScrollbarChanged(bar);
  onScrollbarVisibility();
  return true;
}
