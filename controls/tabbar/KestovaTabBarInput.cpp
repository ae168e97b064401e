// KestovaTabBar: input by keys, wheel and pointer: hover tracking with the
// tab events and tooltip, selection, closing, drag reordering and the
// overflow buttons. Every hit test reads the layout.

#include "controls/tabbar/KestovaTabBar.h"

#include "foundation/base/KestovaKeys.h"
#include "framework/core/HeldItem.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/Waiting.h"

#include <utility>

using KestovaSuite::Dirty;

// ============================================================================
// Hit tests
// ============================================================================

double KestovaTabBar::stripX(double x) const {
  return x - double(scrollOffset_) - (drawingArea_ ? drawingArea_->Left : 0);
}

KestovaTabBar::ItemRef KestovaTabBar::itemFromPoint(std::optional<fw::Point> position) const {
  if (!position || !painted_) return nullptr;
  layout();
  // Only the column counts: any height within the bar hits its tab.
  const fw::Point test(stripX(position->X), Height() / 2.0);
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if ((*it)->bounds && (*it)->bounds->Contains(test)) return *it;
  return nullptr;
}

KestovaTabBar::ItemRef KestovaTabBar::itemFromDragPoint(std::optional<fw::Point> position) const {
  if (!position || !painted_) return nullptr;
  layout();
  const double x = stripX(position->X);
  if (x < 0) return items_.empty() ? nullptr : items_.front();
  const fw::Point test(x, Height() / 2.0);
  for (size_t i = items_.size(); i-- > 0;) {
    const ItemRef& item = items_[i];
    if (!item->bounds || !item->bounds->Contains(test)) continue;
    if (x <= item->bounds->Left + item->bounds->Width / 2) return item;
    return i + 1 < items_.size() ? items_[i + 1] : nullptr;
  }
  return nullptr;
}

bool KestovaTabBar::hoverCloseButton(const ItemRef& item, const fw::Point& position) const {
  if (!item || !painted_) return false;
  layout();
  return item->closeBounds && item->closeBounds->Contains(fw::Point(stripX(position.X), position.Y));
}

bool KestovaTabBar::verifyChange(const ItemRef& item) { return !CancelSelectionChange(item); }

// Whether the bar still holds the tab: a handler it was handed to may have
// taken it out or rebuilt the tabs.
bool KestovaTabBar::stillHeld(const ItemRef& item) const { return fw::HeldItem<ItemRef>(item).In(items_); }

// ============================================================================
// Hover
// ============================================================================

void KestovaTabBar::updateMouseState(const fw::Point& position) {
  if (!Enabled()) return;
  const ItemRef previous = hoverItem_;
  // Read before the hover changes: the change drops the layout, and the
  // buttons' places do not depend on it.
  if (painted_) layout();
  const std::optional<fw::Rect> leftButton = boundsScrollLeft_, rightButton = boundsScrollRight_;
  if (!dragStart_) HoverItem(itemFromPoint(position));
  const bool wasLeft = hoverOverflowLeft_, wasRight = hoverOverflowRight_;
  hoverOverflowLeft_ = hoverOverflowRight_ = false;
  // A button over the strip wins over the tab beneath it.
  if (leftButton && leftButton->Contains(position)) {
    hoverOverflowLeft_ = true;
    hoverItem_ = nullptr;
  } else if (rightButton && rightButton->Contains(position)) {
    hoverOverflowRight_ = true;
    hoverItem_ = nullptr;
  }
  if (hoverOverflowLeft_ != wasLeft || hoverOverflowRight_ != wasRight || !(hoverItem_ == previous))
    invalidate(Dirty::Layout);
  if (!(hoverItem_ == previous)) {
    // The question takes the pointer: the Leave it brings while the tab
    // left is reported reports none (the one now under the pointer was not
    // entered yet) and clears the hover, and the move enters nothing.
    bool pointerLeft = false;
    if (previous) {
      const auto reported = hoverExit_.Report(ItemMouseExit, previous);
      if (fw::Closed(this)) return;
      pointerLeft = reported.pointerLeft;
    }
    if (hoverItem_ && !pointerLeft) {
      const ItemRef entered = hoverItem_;
      ItemMouseEnter(entered);
      if (fw::Closed(this)) return;
      Tooltip(entered->Tooltip);
    }
  }
  if (!hoverItem_) Tooltip(QString());
}

void KestovaTabBar::onPointerLost() {
  dragLeftTheBar_ = false;
  downOverflowLeft_ = downOverflowRight_ = false;
  resetDrag();
  invalidate(Dirty::Layout);
}

void KestovaTabBar::resetDrag() {
  dragStart_.reset();
  dragStartScroll_ = 0;
  pressedTab_.Clear();
  dragPosition_ = -1.0;
  dragOverItem_ = nullptr;
  lastDragOverItem_ = nullptr;
  lastDragDisallowResult_ = true;
}

// ============================================================================
// Framework events
// ============================================================================

void KestovaTabBar::onActivated() { isActivated_ = true; }

void KestovaTabBar::onDeactivated() { isActivated_ = false; }

bool KestovaTabBar::onKeyDown(const QString& key) {
  return allowKeyboardNavigation_ && KestovaSuite::ArrowStep(key) != 0;
}

void KestovaTabBar::onKeyUp(const QString& key) {
  const int step = KestovaSuite::ArrowStep(key);
  if (!allowKeyboardNavigation_ || step == 0) return;
  const int64_t index = SelectedIndex() + step;
  // No wrapping.
  if (!fw::InList(items_, index)) return;
  const ItemRef target = items_[size_t(index)];
  const bool verified = verifyChange(target);
  if (fw::Closed(this)) return;
  if (verified && stillHeld(target)) {
    SelectedItem(target);
    if (fw::Closed(this)) return;
  }
  // A refused change still brings the selection into view.
  const ItemRef selected = selectedItem_;
  ScrollTo(selected);
}

void KestovaTabBar::onMouseEnter() {
  isMouseIn_ = true;
  MouseEnter();
}

void KestovaTabBar::onMouseExit() {
  if (const ItemRef left = hoverItem_; !hoverExit_.NoteLeaveIfReporting() && left) {
    ItemMouseExit(left);
    if (fw::Closed(this)) return;
  }
  HoverItem(nullptr);
  if (hoverOverflowLeft_ || hoverOverflowRight_) invalidate(Dirty::Layout);
  hoverOverflowLeft_ = hoverOverflowRight_ = false;
  if (dragStart_) dragLeftTheBar_ = true;
  resetDrag();
  isMouseIn_ = false;
  MouseExit();
}

void KestovaTabBar::onMouseMove(double x, double y) {
  if (Enabled() && isActivated_) updateMouseState(fw::Point(x, y));  // the move's last act
}

bool KestovaTabBar::onMouseWheel(double x, double y, int, int deltaY) {
  if (!allowMouseWheelScrolling_) return true;
  scrollOffset(fw::TruncToInt64(double(scrollOffset_) - 10.0 * deltaY));
  updateMouseState(fw::Point(x, y));
  if (fw::Closed(this)) return true;
  Refresh();
  return false;
}

// ============================================================================
// Pointer gestures
// ============================================================================

bool KestovaTabBar::onPointerDown(fw::Point&, MouseButtons button) {
  dragLeftTheBar_ = false;
  if (!Enabled() || !isActivated_) return true;
  // Right clicks do nothing on the bar (the owner's contextual menu aside).
  if (button == MouseButtons::Right) return true;
  pressedTab_ = hoverItem_;
  if (hoverOverflowLeft_) {
    downOverflowLeft_ = true;
    invalidate(Dirty::Layout);
  } else if (hoverOverflowRight_) {
    downOverflowRight_ = true;
    invalidate(Dirty::Layout);
  }
  return false;
}

bool KestovaTabBar::onPointerDrag(fw::Point& position) {
  // Back over the bar, the hover is the tab under the pointer, which this
  // press did not take.
  if (!allowDragReordering_ || dragLeftTheBar_) return false;
  if (!dragStart_) {
    dragStart_ = position;
    dragStartScroll_ = scrollOffset_;
  }
  dragOverItem_ = itemFromDragPoint(position);
  if (const ItemRef dragged = draggedTab()) {
    // Where the tab stood at the first step, moved by the pointer's travel
    // only: a wheel turn scrolls the strip under the picture, not the picture.
    if (dragged->bounds)
      dragPosition_ = position.X - dragStart_->X + dragged->bounds->Left + (drawingArea_ ? drawingArea_->Left : 0) +
                      double(dragStartScroll_);
    // Asked once per drop target, outside the paint that shows the answer.
    if (!(dragOverItem_ == lastDragOverItem_)) {
      const ItemRef before = dragOverItem_;
      const auto disallowed = DisallowReorder(dragged, before);
      if (fw::Closed(this)) return false;
      lastDragDisallowResult_ = disallowed;
    }
    lastDragOverItem_ = dragOverItem_;
  }
  invalidate(Dirty::Repaint);
  return false;
}

bool KestovaTabBar::onPointerUp(fw::Point& position, MouseButtons) {
  dragLeftTheBar_ = false;
  // Every release ends a press on the right button, also one carried off the
  // bar, whose exit cleared the hover that recognises its release.
  if (downOverflowRight_) {
    downOverflowRight_ = false;
    invalidate(Dirty::Layout);
  }
  if (!Enabled() || !isActivated_) return false;
  const fw::Point at = position;
  if (downOverflowLeft_) {
    downOverflowLeft_ = false;
    invalidate(Dirty::Layout);
    scrollOffset(fw::TruncToInt64(double(scrollOffset_) + Width() / 10.0));
  } else if (hoverOverflowRight_) {
    invalidate(Dirty::Layout);
    scrollOffset(fw::TruncToInt64(double(scrollOffset_) - Width() / 10.0));
  } else if (dragStart_ && pressedTab_) {
    // Not when the program took the dragged tab out meanwhile.
    if (const ItemRef dragged = draggedTab()) {
      dropItem(dragged, at);
      if (fw::Closed(this)) return true;
    }
  } else if (hoverItem_ && hoverItem_->HasCloseButton() && hoverItem_->closeBounds &&
             hoverCloseButton(hoverItem_, at)) {
    // The renderer keeps the last closeBounds after the button is switched
    // off; only a tab that shows one closes.
    const ItemRef item = hoverItem_;
    closeItem(item, at);
    if (fw::Closed(this)) return true;
  } else if (hoverItem_) {
    const ItemRef hovered = hoverItem_;
    if (selectedItem_ && !(hovered == selectedItem_)) {
      const bool verified = verifyChange(hovered);
      if (!fw::Closed(this) && verified && stillHeld(hovered)) SelectedItem(hovered);
      return true;
    }
    SelectedItem(hovered);
    if (fw::Closed(this)) return true;
  }
  resetDrag();
  // Released off the bar, the pointer is over none of its tabs, whatever
  // column it is in: the exit as it left has ended the hover.
  if (ContainsPoint(at.X, at.Y)) {
    updateMouseState(at);
    if (fw::Closed(this)) return true;
  }
  Refresh();
  return false;
}

void KestovaTabBar::dropItem(const ItemRef& dragged, const fw::Point& position) {
  const ItemRef target = itemFromDragPoint(position);
  if (target == dragged) return;
  const auto disallowed = DisallowReorder(dragged, target);
  if (fw::Closed(this)) return;
  if (disallowed) return;
  // The handler may take tabs out: a target it took leaves no place it
  // allowed, and the tab goes nowhere it was not asked about.
  if (target && !stillHeld(target)) return;
  // The searches may be overridden: a place outside the list moves nothing
  // there (the tab goes to the end, as a drop past the last tab).
  const int64_t from = IndexOf(dragged);
  if (!fw::InList(items_, from)) return;
  items_.erase(items_.begin() + from);
  int64_t to = target ? IndexOf(target) : -1;
  if (to >= 0 && to <= int64_t(items_.size())) {
    items_.insert(items_.begin() + to, dragged);
  } else {
    items_.push_back(dragged);
    to = int64_t(items_.size()) - 1;
  }
  invalidate(Dirty::Layout);
  ItemReordered(dragged, to);
}

void KestovaTabBar::closeItem(const ItemRef& item, const fw::Point& position) {
  // The handlers may close the tab themselves or rebuild the bar: the bar
  // goes on only with the tab while it still holds it, found where it now
  // stands, and never removes it twice.
  const auto cancelled = ItemCancelClose(item);
  if (fw::Closed(this)) return;
  if (cancelled) return;
  if (stillHeld(item) && item == selectedItem_) {
    const int64_t index = IndexOf(item);
    ItemRef next;
    if (index >= 0 && index < int64_t(items_.size()) - 1)
      next = items_[size_t(index + 1)];
    else if (index > 0 && index < int64_t(items_.size()))
      next = items_[size_t(index - 1)];
    if (next) {
      SelectedItem(next);
      if (fw::Closed(this)) return;
    }
  }
  if (stillHeld(item)) {
    Remove(item);
    if (fw::Closed(this)) return;
  }
  updateMouseState(position);
}
