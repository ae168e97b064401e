// KestovaTabBar: construction, opening, properties, the tab list, the
// selection, scrolling into view and iteration. The layout and the paint
// are in KestovaTabBarPaint.cpp, input in KestovaTabBarInput.cpp.

#include "controls/tabbar/KestovaTabBar.h"

#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/ui/Waiting.h"

#include <QStringList>

#include <algorithm>
#include <utility>

using KestovaSuite::Dirty;

KestovaTabBar::KestovaTabBar() {
  // Presses count on release; a double click is two clicks.
  Withhold(GestureEvents::PointerPress | GestureEvents::PointerDoublePress | GestureEvents::PointerLongPress);
  Withhold(fw::ControlEvents::DoublePressed);
  // The tabs moved under a still pointer (scrolled by the wheel, the arrows,
  // a click that brings a tab into view or code; a tab added, removed,
  // moved or measured anew) find the one drawn there again.
  HoverFollowsLayout();
}

KestovaTabBar::~KestovaTabBar() = default;

// ============================================================================
// Opening and properties
// ============================================================================

void KestovaTabBar::onControlOpening() {
  // A control opened in an already active window gets no Activated.
  isActivated_ = Active();
  if (!renderer_) renderer_ = fw::New<KestovaTabBarRenderer>();
  if (!initialValue_.isEmpty()) {
    QString text = initialValue_;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : text.split(QLatin1Char('\n')))
      Add(fw::New<KestovaTabBarItem>(line.trimmed(), nullptr));
  }
  Opening();
  if (fw::Closed(this)) return;
  SelectedIndex(initialSelectedIndex_);
}

void KestovaTabBar::onResized() { Refresh(); }

void KestovaTabBar::onScaleFactorChanged(double) { Refresh(); }

void KestovaTabBar::Renderer(fw::Ref<KestovaTabBarRenderer> v) {
  setProperty(renderer_, std::move(v), Dirty::Layout, KestovaSuite::Repaint::None);
}

fw::Ref<KestovaTabBarStyle> KestovaTabBar::Style() const {
  return renderer_ ? renderer_->Style : nullptr;
}

void KestovaTabBar::Style(fw::Ref<KestovaTabBarStyle> v) {
  if (renderer_) renderer_->Style = std::move(v);
  invalidate(Dirty::Layout);
}

void KestovaTabBar::itemChanged() { invalidate(Dirty::Layout); }

// ============================================================================
// Selection
// ============================================================================

void KestovaTabBar::SelectedIndex(int64_t v) {
  if (initialSelectedIndex_ == -1) initialSelectedIndex_ = v;
  SelectedItem(ItemAt(v));
}

void KestovaTabBar::SelectedItem(ItemRef v) {
  const bool changed = !(v == selectedItem_);
  setProperty(selectedItem_, v, Dirty::Layout, KestovaSuite::Always);
  if (v) ScrollTo(v);
  if (changed) SelectionChanged();
}

// ============================================================================
// Tabs
// ============================================================================

void KestovaTabBar::Add(ItemRef item) {
  if (item) {
    item->parent_ = this;
    items_.push_back(std::move(item));
  }
  invalidate(Dirty::Layout);
}

void KestovaTabBar::AddAt(int64_t index, ItemRef item) {
  // items_ never holds Nil: painting, hit tests and iteration read every entry.
  if (!item) return Add(nullptr);
  index = std::max<int64_t>(index, 0);
  if (!fw::InList(items_, index)) return Add(std::move(item));
  item->parent_ = this;
  items_.insert(items_.begin() + index, std::move(item));
  invalidate(Dirty::Layout);
}

int64_t KestovaTabBar::IndexOf(const ItemRef& item) const {
  if (!item) return -1;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == item) return int64_t(i);
  return -1;
}

KestovaTabBar::ItemRef KestovaTabBar::ItemAt(int64_t index) const {
  return fw::ElementOrNil(items_, index);
}

void KestovaTabBar::Remove(const ItemRef& item) {
  if (!item) return;
  const int64_t index = IndexOf(item);
  // A tab of another bar keeps its link to that bar; an overridden IndexOf
  // that answers a place past the list finds no tab there either.
  fw::CheckInList(items_, index, QStringLiteral("The tab is not in this bar"));
  ItemRef keep = item;
  keep->parent_ = nullptr;
  items_.erase(items_.begin() + index);
  if (keep == hoverItem_) hoverItem_ = nullptr;
  if (keep == selectedItem_) {
    SelectedItem(nullptr);
    if (fw::Closed(this)) return;
  }
  invalidate(Dirty::Layout);
}

void KestovaTabBar::RemoveAt(int64_t index) {
  if (!fw::InList(items_, index)) return;
  ItemRef item = items_[size_t(index)];
  item->parent_ = nullptr;
  items_.erase(items_.begin() + index);
  if (item == hoverItem_) hoverItem_ = nullptr;
  if (item == selectedItem_) selectedItem_ = nullptr;
  invalidate(Dirty::Layout);
}

void KestovaTabBar::RemoveAll() {
  for (int64_t i = int64_t(items_.size()) - 1; i >= 0; --i) RemoveAt(i);
  hoverItem_ = nullptr;
  SelectedItem(nullptr);
}

// ============================================================================
// Scrolling
// ============================================================================

void KestovaTabBar::scrollOffset(int64_t v) {
  if (!painted_) return;
  layout();
  if (!drawingArea_) return;
  const double lower = drawingArea_->Width - totalWidth_;
  if (double(v) < lower) v = fw::TruncToInt64(lower);
  if (v > 0) v = 0;
  setProperty(scrollOffset_, v, Dirty::Layout);
}

void KestovaTabBar::ScrollTo(const ItemRef& target) {
  // A copy: the argument may be scrollToWhenBounded_ itself, cleared below.
  const ItemRef item = target;
  if (!item) return;
  if (painted_ && IndexOf(item) >= 0) layout();
  if (!painted_ || !item->bounds) {
    scrollToWhenBounded_ = item;
    return;
  }
  scrollToWhenBounded_ = nullptr;
  const double areaWidth = drawingArea_ ? drawingArea_->Width : 0;
  const double visibleLeft = -double(scrollOffset_);
  const double visibleRight = visibleLeft + areaWidth;
  const fw::Rect bounds = *item->bounds;
  if (bounds.Right() > visibleRight)
    scrollOffset(fw::TruncToInt64(areaWidth - bounds.Right()));
  else if (visibleLeft > bounds.Left)
    scrollOffset(fw::TruncToInt64(-bounds.Left));
}

void KestovaTabBar::delayedRefresh() {
  scrollOffset(scrollOffset_);
  Refresh(true);
}

// ============================================================================
// Iteration
// ============================================================================

bool KestovaTabBar::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > LastIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaTabBar::ItemRef KestovaTabBar::Value() const { return ItemAt(iterationIndex_); }
