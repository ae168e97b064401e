// KestovaThumbList: items, properties, the layout, the bars and the paint.
//
// Sections:
//   1. Life and properties
//   2. Items
//   3. Folder import
//   4. Layout
//   5. Scrolling and the bars
//   6. Paint

#include "controls/thumblist/KestovaThumbList.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/Waiting.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

using KestovaSuite::Dirty;
using KestovaSuite::Repaint;

// ============================================================================
// 1. Life and properties
// ============================================================================

KestovaThumbList::KestovaThumbList() {
  // The list's own menu events replace the canvas's.
  Withhold(fw::ControlEvents::ContextualMenu | fw::ControlEvents::DoublePressed | fw::ControlEvents::Activation);
  Withhold(GestureEvents::PointerLongPress);
}

KestovaThumbList::~KestovaThumbList() = default;

// An unset colour is accepted in all three of these setters: the drawing tests the reference each
// time and takes a system colour instead, so clearing a colour returns the list to the system
// look.
void KestovaThumbList::BackgroundColor(ColorRef v) { setProperty(backgroundColor_, std::move(v), Dirty::Repaint); }
void KestovaThumbList::BorderColor(ColorRef v) { setProperty(borderColor_, std::move(v), Dirty::Repaint); }
void KestovaThumbList::DropIndicatorColor(ColorRef v) {
  setProperty(dropIndicatorColor_, std::move(v), Dirty::Repaint);
}

// Sizes below 8 are raised, so ItemSize(3) stores 8.
void KestovaThumbList::ItemSize(int64_t v) { setLook(imageSize_, std::max<int64_t>(8, v)); }

// The offsets are zeroed before the bars. If a bar then reports its new value, onScrollbarChanged
// finds it equal to the offset and neither scrolls again nor brings the bar into view.
void KestovaThumbList::Type(Types v) {
  type_ = v;
  scrollOffsetX_ = scrollOffsetY_ = 0;
  if (scrollbarH_) scrollbarH_->Value(0);
  if (scrollbarV_) scrollbarV_->Value(0);
  invalidate(Dirty::Layout);
}

// One item's new size can move the items placed after it, so the whole layout goes stale rather
// than that item's place alone.
void KestovaThumbList::itemChanged() { invalidate(Dirty::Layout); }

// Creates the hide timer and both bars. Until this has run they are null, which is why Type and
// syncScrollbars test for the bars and ScrollTo throws.
void KestovaThumbList::onControlOpening() {
  hideTimer_ = fw::New<fw::Timer>(this);
  hideTimer_->Period(kHideMilliseconds);
  hideTimer_->RunMode(fw::Timer::RunModes::Off);
  // The callbacks below may run after the list is gone, so they hold this guarded pointer, which
  // then reads as null, instead of a bare this.
  QPointer<KestovaThumbList> self(this);
  hideTimer_->Action = [self] {
    if (self) self->onHideTimerAction();
  };
  // The bars lie over the list's bottom and right edges. They are the list's
  // children, yet placed like it, in its parent's coordinates.
  const auto makeBar = [&](int left, int top, int width, int height) {
    auto* bar = new fw::DesktopScrollbar;
    bar->Visible(false);
    bar->Left(left);
    bar->Top(top);
    bar->Width(width);
    bar->Height(height);
    bar->AllowLiveScrolling(true);
    AddControl(bar);
    QPointer<fw::DesktopScrollbar> guard(bar);
    bar->ValueChanged = [self, guard] {
      if (self && guard) self->onScrollbarChanged(guard.data());
    };
    // The hide timer fires once per start, and onHideTimerAction gives up while a thumb is held.
    // This callback starts a new countdown, without which a bar dragged for longer than the period
    // could stay visible.
    fw::WaitFromThumbRelease(*bar, [self] {
      if (self) self->onScrollbarVisibility();
    });
    return bar;
  };
  // Each bar starts one thickness short, leaving the shared corner free; syncScrollbars later
  // gives the bar in use the full edge. The minimum of 1 keeps the length positive in a list no
  // larger than a bar is thick.
  scrollbarH_ = makeBar(Left(), Top() + Height() - kBarThickness, std::max(1, Width() - kBarThickness), kBarThickness);
  scrollbarV_ = makeBar(Left() + Width() - kBarThickness, Top(), kBarThickness, std::max(1, Height() - kBarThickness));
  // Raised last, so that a handler already finds the timer and the bars and may add items or call
  // ScrollTo.
  Opening();
}

void KestovaThumbList::onResized() { Refresh(false); }

void KestovaThumbList::onScaleFactorChanged(double) { invalidate(Dirty::Layout); }

// ============================================================================
// 2. Items
// ============================================================================

void KestovaThumbList::Add(const ItemRef& item) { AddAt(int64_t(items_.size()), item); }

// The index may equal the number of items, which appends. The checks come before any change, so a
// refused call leaves the list and the item as they were.
void KestovaThumbList::AddAt(int64_t index, const ItemRef& item) {
  if (!item) throw fw::NilObjectException(QStringLiteral("No thumbnail to add"));
  fw::CheckInsertPlace(items_, index, [&] {
    return QStringLiteral("Index %1 is outside 0 to %2").arg(index).arg(items_.size());
  });
  item->Parent(this);
  // Without multiselect a selected newcomer takes over the selection. The others are deselected
  // before the insertion, while the new item is not yet among those deselectAllInternal can reach
  // through items_.
  if (item->Selected() && !multiselect_) deselectAllInternal();
  items_.insert(items_.begin() + index, item);
  if (item->Selected()) {
    SelectionChanged();
    // A SelectionChanged handler may close the list; nothing of it is touched after that.
    if (fw::Closed(this)) return;
  }
  invalidate(Dirty::Layout, Repaint::Now);
}

void KestovaThumbList::AddItems(const std::vector<ItemRef>& items) {
  if (items.empty()) return;
  // All items are checked before the first is added, so one null among them adds none.
  for (const ItemRef& item : items)
    if (!item) throw fw::NilObjectException(QStringLiteral("No thumbnail to add"));
  items_.reserve(items_.size() + items.size());
  for (const ItemRef& item : items) {
    item->Parent(this);
    items_.push_back(item);
  }
  invalidate(Dirty::Layout, Repaint::Now);
}

// Compares references, not contents, and finds the first match. Null and unknown items both give
// -1, which Remove and ScrollTo take as nothing to do.
int64_t KestovaThumbList::IndexOf(const ItemRef& item) const {
  if (!item) return -1;
  const auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : int64_t(it - items_.begin());
}

void KestovaThumbList::Invalidate(const ItemRef& item) { item->Invalidate(); }

void KestovaThumbList::InvalidateAll() {
  for (const ItemRef& item : items_) item->Invalidate();
}

KestovaThumbList::ItemRef KestovaThumbList::ItemAt(int64_t index) const {
  return fw::ElementAt(items_, index, [&] {
    return QStringLiteral("Index %1 is outside 0 to %2").arg(index).arg(int64_t(items_.size()) - 1);
  });
}

void KestovaThumbList::Remove(const ItemRef& item) {
  const int64_t index = IndexOf(item);
  if (index < 0) return;
  RemoveAt(index);
  Refresh(true);
}

void KestovaThumbList::RemoveAll() {
  // Through RemoveAt, from the last index down, so that an override sees
  // each removal; the last index is read from the list itself, once. One
  // repaint for all, not one per item.
  {
    // The flag makes RemoveAt ask for no repaint. The rollback restores it even if a removal
    // throws, so later single removals repaint again.
    const QScopedValueRollback<bool> one(removingAll_, true);
    for (int64_t index = int64_t(items_.size()) - 1; index >= 0; --index) RemoveAt(index);
  }
  invalidate(Dirty::Layout, Repaint::Now);
}

void KestovaThumbList::RemoveAt(int64_t index) {
  // Not through ItemAt: an override may answer another item than the one erased.
  fw::CheckInList(items_, index, [&] {
    return QStringLiteral("Index %1 is outside 0 to %2").arg(index).arg(int64_t(items_.size()) - 1);
  });
  const ItemRef item = items_[size_t(index)];
  item->Parent(nullptr);
  item->Invalidate();
  items_.erase(items_.begin() + index);
  invalidate(Dirty::Layout, removingAll_ ? Repaint::None : Repaint::Now);
}

// ============================================================================
// 3. Folder import
// ============================================================================

namespace {
// A file's caption: its name up to the first ".".
QString captionOf(const QString& name) {
  // The first dot counts, not the last: "beach.2.jpg" becomes "beach", and a name that starts with
  // a dot gives an empty caption.
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  return dot < 0 ? name : name.left(dot);
}
}  // namespace

void KestovaThumbList::AddDirectory(const fw::Ref<fw::FolderItem>& folder, bool includeSubfolders) {
  if (!folder || !folder->Exists() || !folder->IsFolder()) return;
  std::vector<fw::Ref<fw::FolderItem>> folders{folder};
  std::vector<ItemRef> found;
  int64_t seen = 0;
  // Subfolders are appended to the vector being walked, so the search goes level by level without
  // recursion. The loop uses an index because push_back may move the elements and would invalidate
  // an iterator.
  for (size_t f = 0; f < folders.size() && seen < kMaxDirectoryEntries; ++f) {
    std::vector<fw::Ref<fw::FolderItem>> entries;
    try {
      entries = folders[f]->Children();
    } catch (const fw::RuntimeException&) {
      continue;  // a folder that cannot be listed adds nothing
    }
    for (const fw::Ref<fw::FolderItem>& entry : entries) {
      // Folders and skipped files count towards the limit too. With a limit of 3 and five entries,
      // the fourth raises seen to 4 and leaves this loop after three were handled; the outer
      // condition then ends the search.
      if (++seen > kMaxDirectoryEntries) break;
      if (entry->IsFolder()) {
        // A folder reached through a link could lead back up: never entered.
        if (includeSubfolders && !entry->IsSymbolicLink()) folders.push_back(entry);
        continue;
      }
      const QString caption = captionOf(entry->Name());
      // A file that is gone or cannot be read (a link to nothing) ends the
      // import with the item's error; nothing found so far is added.
      const ItemRef item = fw::New<KestovaThumbListItem>(entry, caption);
      if (!item->Value()) continue;
      item->Tooltip = caption;
      found.push_back(item);
    }
  }
  AddItems(found);
}

// ============================================================================
// 4. Layout
// ============================================================================

const KestovaThumbList::Layout& KestovaThumbList::layout() const {
  return layout_.Get(*this, [&] { return calculateLayout(Width()); });
}

// Places the items in one pass and measures the content. Although const, it also creates missing
// surfaces and writes each placed item's bounds, which the paint, the drop line and ScrollTo read.
KestovaThumbList::Layout KestovaThumbList::calculateLayout(int width) const {
  // Surfaces follow the list's size, scale, type, enabled state and the
  // system's fonts and colours (captions in the system font and colours).
  const SurfaceKey key{Width(), Height(), ScaleFactor(), type_, Enabled(), AppearanceStamp()};
  if (!(key == surfaceKey_)) {
    for (const ItemRef& item : items_) item->Invalidate();
    surfaceKey_ = key;
  }
  // Bounds are in view coordinates, with the scroll offset already subtracted: at a vertical
  // offset of 100 the first item starts 100 above its unscrolled place. Every scroll therefore
  // needs a new layout.
  int64_t x = kMargin - scrollOffsetX_, y = kMargin - scrollOffsetY_, rowHeight = 0;
  bool rowEmpty = true;
  for (const ItemRef& item : items_) {
    if (!item->surface) item->refresh();
    // An item that still has no surface after refresh takes no room, and the paint passes over it.
    if (!item->surface) continue;
    fw::Graphics& sg = item->surface->Graphics();
    const int64_t w = fw::TruncToInt64(sg.Width()), h = fw::TruncToInt64(sg.Height());
    // Were kMargin 5, a grid 300 wide would put items 100 wide at 5, 105 and 205; the third would
    // need 205 + 100 + 5 = 310, so it wraps. The rowEmpty test lets an item wider than the list
    // stay on its row instead of leaving a blank one above it.
    if (type_ == Types::Grid && x + w + kMargin > width && !rowEmpty) {
      x = kMargin - scrollOffsetX_;
      y += rowHeight;
      rowHeight = h;
      rowEmpty = true;
    }
    item->bounds = fw::Rect(double(x), double(y), double(w), double(h));
    switch (type_) {
      case Types::Horizontal:
        x += w;
        break;
      case Types::Vertical:
        y += h;
        break;
      default:
        x += w;
        rowEmpty = false;
        break;
    }
    rowHeight = std::max(rowHeight, h);
  }
  Layout L;
  // Adding the offset back makes the extent independent of scrolling. Three items 50 high in a
  // vertical list, with a margin of 5 and an offset of 20, run y from -15 to 135, and 135 + 20 + 5
  // gives 160.
  L.scrollWidth = double(x + scrollOffsetX_ + kMargin);
  // In a grid y is still the top of the last row, so that row's height is added; in a vertical
  // list y has already passed the last item.
  L.scrollHeight = double(y + scrollOffsetY_ + kMargin + (type_ == Types::Grid ? rowHeight : 0));
  return L;
}

// ============================================================================
// 5. Scrolling and the bars
// ============================================================================

fw::DesktopScrollbar* KestovaThumbList::currentBar() const {
  return scrollsSideways() ? scrollbarH_.data() : scrollbarV_.data();
}

void KestovaThumbList::setOffset(int64_t& offset, int64_t value) {
  // Ends the round trip between bar and offset: a value that comes back unchanged causes no new
  // layout and so no further paint.
  if (offset == value) return;
  offset = value;
  invalidate(Dirty::Layout);
  // The items slid under the pointer: the hover, and a drag held, follow it.
  ContentMoved();
}

// Fits the bar of the scrolling direction to the content and hides the other. It sets the range
// and place but does not show the bar; onScrollbarVisibility does that.
void KestovaThumbList::syncScrollbars() {
  if (!scrollbarH_ || !scrollbarV_) return;
  const Layout& L = layout();
  const bool sideways = scrollsSideways();
  fw::DesktopScrollbar* bar = sideways ? scrollbarH_.data() : scrollbarV_.data();
  (sideways ? scrollbarV_ : scrollbarH_)->Visible(false);
  const double extent = sideways ? L.scrollWidth - Width() : L.scrollHeight - Height();
  // Content 900 high in a view of 400 gives a maximum of 500, the largest useful offset. Content
  // smaller than the view gives a negative extent, which becomes 0.
  const int64_t maximum = std::clamp<int64_t>(fw::TruncToInt64(extent), 0, kMaxBarValue);
  if (maximum <= 0) {
    bar->Visible(false);
    // The content fits again: back to the origin, so nothing stays scrolled away.
    setOffset(sideways ? scrollOffsetX_ : scrollOffsetY_, 0);
    // Set after the offset, so that onScrollbarChanged sees no difference and ignores it.
    bar->Value(0);
    return;
  }
  if (sideways) {
    bar->Left(Left());
    bar->Top(Top() + Height() - kBarThickness);
    bar->Width(std::max(1, Width()));
    bar->Height(kBarThickness);
  } else {
    bar->Left(Left() + Width() - kBarThickness);
    bar->Top(Top());
    bar->Width(kBarThickness);
    bar->Height(std::max(1, Height()));
  }
  bar->MaximumValue(int(maximum));
  bar->PageStep(sideways ? Width() : Height());
  // The content shrank below the offset: keep the offset within the range.
  int64_t& offset = sideways ? scrollOffsetX_ : scrollOffsetY_;
  if (offset > maximum) {
    setOffset(offset, maximum);
    bar->Value(int(maximum));
  }
}

void KestovaThumbList::onScrollbarVisibility() {
  if (fw::DesktopScrollbar* bar = currentBar(); bar && bar->MaximumValue() > 0) bar->Visible(true);
  // Switching off first restarts the countdown, so continued scrolling keeps the bar in view. The
  // timer must exist, so this may run only after opening.
  hideTimer_->RunMode(fw::Timer::RunModes::Off);
  hideTimer_->RunMode(fw::Timer::RunModes::Single);
}

void KestovaThumbList::onHideTimerAction() {
  if (fw::AnyThumbHeld({scrollbarH_.data(), scrollbarV_.data()})) return;
  if (scrollbarH_) scrollbarH_->Visible(false);
  if (scrollbarV_) scrollbarV_->Visible(false);
}

void KestovaThumbList::onScrollbarChanged(fw::DesktopScrollbar* bar) {
  // Only a value that differs from the offset counts as scrolling by the user. Values written by
  // the list itself match the offset by then and must not make the bar appear.
  if (bar == scrollbarH_.data() && bar->Value() != scrollOffsetX_) {
    setOffset(scrollOffsetX_, bar->Value());
    onScrollbarVisibility();
  } else if (bar == scrollbarV_.data() && bar->Value() != scrollOffsetY_) {
    setOffset(scrollOffsetY_, bar->Value());
    onScrollbarVisibility();
  }
}

// Scrolls by the least amount that brings the item into view with a margin beside it. An item
// already in view leaves the offset alone, apart from the final limit to the content.
void KestovaThumbList::ScrollTo(const ItemRef& item) {
  if (IndexOf(item) < 0) return;
  if (!hideTimer_) throw fw::NilObjectException(QStringLiteral("The list has not opened"));
  const Layout& L = layout();
  if (!item->bounds) return;
  const bool sideways = scrollsSideways();
  int64_t offset = sideways ? scrollOffsetX_ : scrollOffsetY_;
  const int64_t view = sideways ? Width() : Height();
  const double extent = sideways ? L.scrollWidth : L.scrollHeight;
  // Adding the offset turns the item's view coordinates into a position within the content,
  // comparable with the offset itself.
  const int64_t start = fw::TruncToInt64((sideways ? item->bounds->Left : item->bounds->Top) + double(offset));
  const int64_t end = fw::TruncToInt64(double(start) + (sideways ? item->bounds->Width : item->bounds->Height));
  // With a margin of 5, a view of 400 and an offset of 100, an item from 450 to 530 ends beyond
  // 495, so the offset becomes 530 - 400 + 5 = 135 and the item ends 5 before the edge.
  if (start < offset + kMargin)
    offset = std::max<int64_t>(0, start - kMargin);
  else if (offset + view - kMargin < end)
    offset = end - view + kMargin;
  // The upper limit is negative when the content is smaller than the view, so the maximum with 0
  // is taken last; std::clamp would not allow such a range.
  offset = std::max<int64_t>(0, std::min<int64_t>(offset, fw::TruncToInt64(extent - double(view))));
  setOffset(sideways ? scrollOffsetX_ : scrollOffsetY_, offset);
  if (fw::DesktopScrollbar* bar = currentBar()) {
    // The bar's range may not have caught up with the content yet.
    if (bar->MaximumValue() < offset) bar->MaximumValue(int(std::min<int64_t>(offset, kMaxBarValue)));
    bar->Value(int(std::min<int64_t>(offset, kMaxBarValue)));
  }
  onScrollbarVisibility();
  Refresh(false);
}

// ============================================================================
// 6. Paint
// ============================================================================

void KestovaThumbList::onControlPaint(fw::Graphics& g) {
  const double w = g.Width(), h = g.Height();
  g.DrawingColor(backgroundColor_ ? backgroundColor_->Value() : KestovaColors::SystemAware::BackgroundScrollbar());
  g.FillRectangle(0, 0, w, h);
  // Called for its effect, not its result: it brings the surfaces and bounds read by the loop
  // below up to date.
  layout();
  for (const ItemRef& item : items_) {
    if (!item->surface || !item->bounds) continue;
    const fw::Rect& b = *item->bounds;
    // Wholly outside: the clip would draw nothing of it.
    if (b.Left >= w || b.Top >= h || b.Left + b.Width <= 0 || b.Top + b.Height <= 0) continue;
    g.DrawPicture(item->surface, b.Left, b.Top);
  }
  drawDropLine(g);
  g.DrawingColor(borderColor_ ? borderColor_->Value() : KestovaColors::SystemAware::BevelLight());
  g.DrawRectangle(0, 0, w, h);
  QPointer<KestovaThumbList> self(this);
  // Syncing moves and hides child controls and may change the offset, which makes the layout
  // stale, so it waits until the paint is over.
  AfterPaint([self] {
    if (self) self->syncScrollbars();
  });
}

void KestovaThumbList::drawDropLine(fw::Graphics& g) const {
  if (!isDragging_ || dropIndex_ < 0 || items_.empty()) return;
  // The list's own end: an overridden LastIndex must not send an index past it.
  const int64_t last = int64_t(items_.size()) - 1;
  // A drop index equal to the item count means after the last item. With five items, 5 picks item
  // 4 and marks its far edge, while 2 picks item 2 and marks its near edge.
  const ItemRef& ref = items_[size_t(std::min(dropIndex_, last))];
  if (!ref->bounds) return;
  const fw::Rect& b = *ref->bounds;
  const bool before = dropIndex_ <= last;
  g.SaveState();
  g.DrawingColor(dropIndicatorColor_ ? dropIndicatorColor_->Value() : KestovaColors::SystemAware::Accent());
  g.PenSize(3);
  switch (type_) {
    // Only the grid limits the line to the item's own height, since a longer one would cross other
    // rows; the single row or column below gets a line across the whole list.
    case Types::Grid: {
      const double x = double(fw::TruncToInt64(before ? b.Left : b.Left + b.Width));
      g.DrawLine(x, b.Top, x, b.Top + b.Height);
      break;
    }
    case Types::Horizontal: {
      const double x = double(fw::TruncToInt64(before ? b.Left : b.Left + b.Width));
      g.DrawLine(x, 0, x, g.Height());
      break;
    }
    case Types::Vertical: {
      const double y = double(fw::TruncToInt64(before ? b.Top : b.Top + b.Height));
      g.DrawLine(0, y, g.Width(), y);
      break;
    }
  }
  // The frame after it keeps the default pen.
  g.RestoreState();
}
