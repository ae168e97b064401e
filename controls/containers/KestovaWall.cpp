// Sections:
//   1. Construction
//   2. Items
//   3. Iteration
//   4. Settings
//   5. Framework events (opening, wheel, resizing)
//   6. Deferred refresh and reactions
//   7. Placement
//   8. Records, extent and scrolling
//   9. Animation
//  10. Integer-array utilities

#include "controls/containers/KestovaWall.h"

#include "controls/containers/KestovaMasonry.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/FocusInView.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr const char* kRefreshKey = "KestovaWall.doRefresh";

// Clears a flag of the wall when the scope ends, also by an exception; a
// wall that went meanwhile (its window closed in a handler the scope ran)
// is written no more.
class FlagScope {
 public:
  FlagScope(const QObject* owner, bool& flag, bool value = true) : owner_(owner), flag_(flag), restore_(!value) {
    flag_ = value;
  }
  ~FlagScope() {
    if (owner_) flag_ = restore_;
  }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  QPointer<const QObject> owner_;
  bool& flag_;
  bool restore_;
};

// A long pass over thousands of items waits on memory, item after item: on
// a large wall the items no longer fit in the cache between two layouts.
// Asking for an item's memory some items ahead lets those waits overlap.
// Qt keeps most of a widget's state in a private block (about 600 bytes in
// Qt 6) that the object points to, so that block is asked for a few steps
// after the object itself, once the pointer to it has arrived. Of the object
// (about 1.8 KB) only the lines the pass reads are asked for: fetching all
// of it, thousands of items over, pushed out of the cache what the pass
// and Qt's moves were about to read, and made a large wall cost more per
// item than a small one.
constexpr size_t kAheadObject = 16;
constexpr size_t kAheadParts = 8;
constexpr int kLine = 64;
constexpr int kPrivateLines = 10;
void prefetchRange(const void* from, size_t bytes) {
  const char* p = static_cast<const char*>(from);
  for (size_t at = 0; at < bytes; at += kLine) __builtin_prefetch(p + at);
}
void prefetchObject(const fw::DesktopUIControl* item) {
  if (!item) return;
  // The start holds the links to Qt's private block and the geometry.
  __builtin_prefetch(item);
  item->PrefetchState();
}
void prefetchParts(const QWidget* widget) {
  if (!widget) return;
  // The private block begins with the parent link and the child list.
  const char* d = reinterpret_cast<const char*>(&widget->children()) - 3 * sizeof(void*);
  prefetchRange(d, size_t(kPrivateLines * kLine));
}


}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

KestovaWall::KestovaWall() {
  Width(510);
  Height(460);
  HasBackgroundColor(false);
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  AllowFocus(false);
  AllowFocusRing(false);
  AllowTabs(true);
  Composited(true);
  Transparent(false);

  auto makeBar = [this](const char* name, int left, int top, int width, int height) {
    auto* bar = new fw::DesktopScrollbar;
    bar->Name(QString::fromLatin1(name));
    bar->Left(left);
    bar->Top(top);
    bar->Width(width);
    bar->Height(height);
    bar->MinimumValue(0);
    bar->MaximumValue(100);
    bar->Value(0);
    bar->LineStep(1);
    bar->PageStep(20);
    bar->AllowLiveScrolling(false);
    bar->Transparent(true);
    bar->AllowFocus(true);
    bar->AllowTabStop(true);
    AddControl(bar);
    return bar;
  };
  // Both stop short of the 16 x 16 corner.
  vert_ = makeBar("Vert", 494, 0, 16, 444);
  vert_->ValueChanged = [this] { VertValueChanged(); };
  vert_->LockTop(true);
  vert_->LockRight(true);
  vert_->LockBottom(true);
  horz_ = makeBar("Horz", 0, 444, 494, 16);
  horz_->ValueChanged = [this] { HorzValueChanged(); };
  horz_->LockLeft(true);
  horz_->LockRight(true);
  horz_->LockBottom(true);
  // The keys reach the controls of items scrolled out of view too: the one
  // they reach is scrolled in.
  fw::WatchFocusInside(this, [this](QWidget* focused, const fw::Rect& where) { revealFocus(focused, where); });
}

KestovaWall::~KestovaWall() {
  fw::Timer::CancelCallLater(static_cast<const QObject*>(this), kRefreshKey);
  // Items embedded elsewhere outlive the wall: give their Resized back.
  for (const auto& item : items_)
    if (item) detachItem(item);
}

// ---------------------------------------------------------------------------
// 2. Items
// ---------------------------------------------------------------------------

void KestovaWall::AddItem(fw::DesktopContainer* item, bool embed) {
  if (!item) return;
  items_.emplace_back(item);
  columnWidth_.reset();
  if (embed) {
    item->EmbedWithin(this, 0, 0, item->Width(), item->Height());
    raiseBarsSoon();
  }
  if (item->Resized.IsImplemented()) {
    throw fw::RuntimeException(
        QStringLiteral("KestovaWall is unable to attach an event listener to the target "
                       "DesktopContainer's Resized event.\nEnsure that you are not embedding the "
                       "same instance twice and have not added a Resized Event Definition to "
                       "your DesktopContainer class."));
  }
  attachItem(item);
  scheduleRefresh();
}

void KestovaWall::InsertItem(int64_t index, fw::DesktopContainer* item, bool embed) {
  if (!item) return;
  index = std::max<int64_t>(0, index);
  fw::CheckInsertPlace(items_, index, [&] {
    return QStringLiteral("KestovaWall.InsertItem: index %1 is past the end of %2 items").arg(index).arg(items_.size());
  });
  items_.insert(items_.begin() + index, QPointer<fw::DesktopContainer>(item));
  columnWidth_.reset();
  if (embed) {
    item->EmbedWithin(this, 0, 0, -1, -1);
    raiseBarsSoon();
  }
  if (item->Resized.IsImplemented())
    throw fw::RuntimeException(QStringLiteral("The container's Resized event already has a handler."));
  attachItem(item);
  scheduleRefresh();
}

fw::DesktopContainer* KestovaWall::Item(int64_t index) const {
  if (!fw::InList(items_, index)) return nullptr;
  return items_[size_t(index)].data();
}

int64_t KestovaWall::ItemCount() const { return int64_t(items_.size()); }

void KestovaWall::RemoveAll() {
  while (!items_.empty()) {
    QPointer<fw::DesktopContainer> item = items_.back();
    items_.pop_back();
    if (!item) continue;
    detachItem(item);
    forgetItem(item);
    item->Close();
  }
  columnWidth_.reset();
  placeAndRecord();
}

void KestovaWall::RemoveItem(int64_t index) {
  if (!fw::InList(items_, index)) return;
  QPointer<fw::DesktopContainer> item = items_[size_t(index)];
  items_.erase(items_.begin() + index);
  if (item) {
    detachItem(item);
    forgetItem(item);
    item->Close();
  }
  columnWidth_.reset();
  // The others keep their places (leaving a gap) until the refresh.
  scheduleRefresh();
}

void KestovaWall::Update() { placeAndRecord(); }

// ---------------------------------------------------------------------------
// 3. Iteration
// ---------------------------------------------------------------------------

bool KestovaWall::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ >= ItemCount()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

fw::DesktopContainer* KestovaWall::Value() const {
  if (iterationIndex_ < 0)
    throw fw::OutOfBoundsException(QStringLiteral("KestovaWall.Value: no current item; call MoveNext first"));
  return Item(iterationIndex_);
}

// ---------------------------------------------------------------------------
// 4. Settings
// ---------------------------------------------------------------------------

// The four setters of the columns place the items on every call, the value
// held too: a program's set puts every item back in its place (and the pass
// reports PositioningComplete).
void KestovaWall::ColumnCount(int64_t value) {
  setProperty(columns_, value, KestovaSuite::Dirty::Layout);
  Update();
}

void KestovaWall::GutterHeight(int64_t value) {
  setProperty(gutterHeight_, value, KestovaSuite::Dirty::Layout);
  Update();
}

void KestovaWall::GutterWidth(int64_t value) {
  setProperty(gutterWidth_, value, KestovaSuite::Dirty::Layout);
  columnWidth_.reset();
  Update();
}

void KestovaWall::MinColumns(int64_t value) {
  setProperty(minColumns_, value, KestovaSuite::Dirty::Layout);
  Update();
}

// ---------------------------------------------------------------------------
// 5. Framework events (opening, wheel, resizing)
// ---------------------------------------------------------------------------

void KestovaWall::onOpening() {
  Opening();
  if (fw::Closed(this)) return;
  positionItems();
}

bool KestovaWall::onMouseWheel(double, double, int deltaX, int deltaY) {
  // The step grows with the content: a hundredth of its height (a
  // two-hundredth of its width) per notch, or the notch count itself when
  // that is larger, so fast spins move further.
  vert_->Value(fw::TruncToInt(vert_->Value() + std::max(double(intHeight_) / 100.0, double(deltaY)) * deltaY));
  horz_->Value(fw::TruncToInt(horz_->Value() + std::max(double(intWidth_) / 200.0, double(deltaX)) * deltaX));
  return false;
}

void KestovaWall::onResizing() {
  // An animated wall does no layout work during a live resize; it re-places
  // once the resize has ended.
  if (isScrolling_ || animated_) return;
  scheduleRefresh();
}

void KestovaWall::onResized() {
  FlagScope guard(this, isScrolling_);
  doRefresh();
}

// ---------------------------------------------------------------------------
// 6. Deferred refresh and reactions
// ---------------------------------------------------------------------------

void KestovaWall::scheduleRefresh() {
  const QObject* self = this;
  fw::Timer::CancelCallLater(self, kRefreshKey);
  fw::Timer::CallLater(kRefreshDelay, self, kRefreshKey, [this] { doRefresh(); });
}

void KestovaWall::doRefresh() {
  // A pass that moves no child and leaves the content's extent as it was has
  // nothing new to show: a whole repaint of a large wall is the dearest part
  // of it, so only a pass that changed something asks for one.
  using Standing = std::vector<std::pair<const fw::DesktopUIControl*, Place>>;
  const auto standingChildren = [this] {
    Standing out;
    for (fw::DesktopUIControl* control : Controls())
      if (control != vert_ && control != horz_) out.emplace_back(control, standing(control));
    return out;
  };
  const Standing before = standingChildren();
  const int64_t heightBefore = intHeight_;
  const int64_t widthBefore = intWidth_;

  buildDictionary();  // records every child, new ones included, and measures
  scroll();
  if (positionItems()) return;
  // The items moved at once: the scroll ranges follow their new places. (An
  // animated placement measures in its final pass, once they stand there.)
  if (!animated_) getHeightWidth();

  const Standing after = standingChildren();
  const auto samePlace = [](const Standing::value_type& a, const Standing::value_type& b) {
    return a.first == b.first && a.second.top == b.second.top && a.second.left == b.second.left;
  };
  // An animated placement moves its items later, step by step.
  const bool willGlide = std::any_of(animParts_.begin(), animParts_.end(), [](const Move& move) {
    return move.item && (move.item->Left() != move.x || move.item->Top() != move.y);
  });
  const bool changed = intHeight_ != heightBefore || intWidth_ != widthBefore || willGlide ||
                       !std::equal(before.begin(), before.end(), after.begin(), after.end(), samePlace);
  if (changed) Refresh(false);
}

void KestovaWall::itemResized(fw::DesktopContainer* item) {
  columnWidth_.reset();
  if (placeAndRecord()) return;
  scroll();
  ContainerResized(item);
}

void KestovaWall::VertValueChanged() { scrollbarChanged(); }

void KestovaWall::HorzValueChanged() { scrollbarChanged(); }

void KestovaWall::scrollbarChanged() {
  // Value changes the wall's own passes cause are not scrolling.
  if (isScrolling_) return;
  FlagScope guard(this, isScrolling_);
  scroll();
}

void KestovaWall::attachItem(fw::DesktopContainer* item) {
  QPointer<KestovaWall> self(this);
  QPointer<fw::DesktopContainer> watched(item);
  item->Resized = [self, watched] {
    if (self && watched) self->itemResized(watched);
  };
  attached_.insert(item);
}

void KestovaWall::detachItem(fw::DesktopContainer* item) {
  // Only a slot this wall filled is cleared.
  if (attached_.erase(item) > 0) item->Resized = nullptr;
}

void KestovaWall::forgetItem(fw::DesktopContainer* item) {
  const auto found = recordIndex_.find(item);
  if (found == recordIndex_.end()) return;
  records_[found->second].control = nullptr;
  recordIndex_.erase(found);
}

// ---------------------------------------------------------------------------
// 7. Placement
// ---------------------------------------------------------------------------

bool KestovaWall::positionItems() {
  animParts_.clear();
  animSteps_ = 0;
  columnsY_.clear();
  if (items_.empty()) return false;

  // The column width comes from the narrowest item, and placing reads every
  // item's width anyway: a pass starts from the width the last one found and
  // finds the true one as it goes. A pass of its own to find the width first
  // would read every item from memory once more, which on a large wall costs
  // more than the placing arithmetic. The wall forgets the width when it
  // knows it may change (items come or go, an item resizes, a new gutter);
  // when it changes unseen (an item deleted elsewhere), the pass finds a
  // different width and a second pass places the items again.
  if (!columnWidth_) columnWidth_ = getMinColWidth();
  const int64_t found = placeItems(*columnWidth_);
  if (found != *columnWidth_) {
    columnWidth_ = found;
    placeItems(found);
  }

  if (!animated_) {
    bringToFront();
    // Its handler may close the window.
    PositioningComplete();
    return fw::Closed(this);
  }
  if (!animTimer_) {
    animTimer_ = std::make_unique<fw::Timer>(this);
    animTimer_->RunMode(fw::Timer::RunModes::Off);
    animTimer_->Action = [this] { animAction(); };
  }
  // A pass during a running animation restarts it from where the items stand.
  animTimer_->Period(kAnimationTick);
  animTimer_->RunMode(fw::Timer::RunModes::Multiple);
  return false;
}

bool KestovaWall::placeAndRecord() {
  if (positionItems()) return true;
  // The placement recorded and measured every item it read. Where those were
  // all the wall's children (each item embedded, nothing else inside), the
  // walk of buildDictionary would read each child once more for the same
  // records: on a wall of 10,000 items that second read from memory was a
  // fifth of the layout. A PositioningComplete handler or subscriber may
  // have changed anything since, so with one the walk runs.
  const bool bars = vert_ && vert_->parentWidget() == this && horz_ && horz_->parentWidget() == this;
  const bool handled = PositioningComplete || PositioningComplete.HasSubscribers();
  const bool allSeen = !animated_ && !handled && pass_.seesAllChildren && bars &&
                       pass_.children + 2 == int64_t(children().size());
  if (!allSeen) {
    buildDictionary();
    return false;
  }
  hasRecords_ = true;
  applyExtent(measures() ? pass_.extent : Place{}, scrollOffset());
  return false;
}

int64_t KestovaWall::placeItems(int64_t columnWidth) {
  animParts_.clear();
  pass_ = PassSummary{true, 0, Place{}};
  const int64_t columns = KestovaMasonry::ColumnCount(int64_t(Width()) - vert_->Width(), columnWidth,
                                                      columns_, minColumns_);
  columnsY_.assign(size_t(keptColumns(columns, columnWidth)), gutterHeight_);
  const Place offset = scrollOffset();
  size_t hint = 0;
  int64_t narrowest = -1;
  // Cost: one move per item (a visible one makes Qt work out the area it
  // exposes). Switching updates off around the loop would spare that but
  // walks every child of the wall twice, which costs more on a large wall.
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i + kAheadObject < items_.size()) prefetchObject(items_[i + kAheadObject].data());
    if (i + kAheadParts < items_.size()) prefetchParts(items_[i + kAheadParts].data());
    fw::DesktopContainer* item = items_[i].data();
    if (!item) continue;
    // As getMinColWidth, over the same items in the same order.
    const int64_t width = item->Width();
    const int64_t column = fw::AddSat(width, gutterWidth_);  // the gutter may be any Integer
    if (narrowest < 0 || column < narrowest) narrowest = column;
    if (item->parentWidget() == this && !item->isWindow()) ++pass_.children;
    else pass_.seesAllChildren = false;
    if (item->IsClosed()) continue;
    // Hidden items keep their places and leave the columns as they are; the
    // record follows where they stand, as buildDictionary records them.
    if (!item->Visible()) {
      const Place now = standing(item);
      setRecord(item, Place{now.top + offset.top, now.left + offset.left}, hint);
      continue;
    }
    const int64_t span = KestovaMasonry::Span(width, columnWidth, columns);
    const KestovaMasonry::Slot slot = KestovaMasonry::Place(columnsY_, span, item->Height(), columnWidth,
                                                            gutterWidth_, gutterHeight_);
    placeItem(item, Place{slot.top, slot.left}, offset, span != 1, hint);
    measureChild(item, offset, pass_.extent);  // from where it now stands, as the walk measures
  }
  return narrowest;
}

int64_t KestovaWall::keptColumns(int64_t columns, int64_t columnWidth) const {
  // Each item goes to the leftmost lowest run, and the columns past those
  // filled so far are all as low as the first of them: no item reaches past
  // the spans of those before it. The count may be any number, so columns
  // no item reaches are not kept (a walk only when there are that many).
  if (columns <= int64_t(items_.size())) return columns;
  int64_t spans = 0;
  for (const auto& item : items_) {
    if (!item || item->IsClosed() || !item->Visible()) continue;
    spans = fw::AddSat(spans, KestovaMasonry::Span(item->Width(), columnWidth, columns));
  }
  return std::clamp<int64_t>(spans, 1, columns);
}

int64_t KestovaWall::getMinColWidth() const {
  int64_t narrowest = -1;
  for (const auto& item : items_) {
    if (!item) continue;
    const int64_t w = fw::AddSat(item->Width(), gutterWidth_);
    if (narrowest < 0 || w < narrowest) narrowest = w;
  }
  return narrowest;
}

void KestovaWall::placeItem(fw::DesktopContainer* item, const Place& place, const Place& offset,
                            bool spans, size_t& hint) {
  // The unscrolled place is the item's record from now on; it stands there
  // less the scroll offset, as every scrolled child does.
  setRecord(item, place, hint);
  const int64_t left = place.left - offset.left;
  const int64_t top = place.top - offset.top;
  if (!animated_) {
    moveChild(item, left, top);
    if (spans) item->Refresh(false);
    return;
  }
  const double steps = double(kAnimationSteps);
  animParts_.push_back(Move{QPointer<fw::DesktopContainer>(item), left, top,
                            (double(left) - double(item->Left())) / steps,
                            (double(top) - double(item->Top())) / steps});
}

KestovaWall::Place KestovaWall::standing(const fw::DesktopUIControl* control) const {
  if (control->parentWidget() == this) return Place{control->y(), control->x()};
  return Place{control->Top(), control->Left()};
}

void KestovaWall::moveChild(fw::DesktopUIControl* control, int64_t left, int64_t top) {
  if (control->parentWidget() == this) {
    control->move(int(left), int(top));
    return;
  }
  const Place now = standing(control);
  const QPoint by(int(left - now.left), int(top - now.top));
  if (!by.isNull()) control->move(control->pos() + by);
}

void KestovaWall::raiseBarsSoon() {
  // Cost: Qt's raise walks every sibling, twice, so raising the bars at each
  // embed made filling a wall cost the square of its items. A burst of
  // embeds raises them once, when the event loop comes back: before the
  // next paint, whose request Qt posts at a lower priority.
  if (raisePending_) return;
  raisePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        raisePending_ = false;
        bringToFront();
      },
      Qt::QueuedConnection);
}

void KestovaWall::bringToFront() {
  // Items embedded after the scroll bars would cover them. Raising the bars
  // when they already lie above every item would only repaint them (Qt
  // repaints whatever it raises), after every placement.
  const QObjectList& children = this->children();
  std::vector<const QObject*> topTwo;
  for (auto it = children.rbegin(); it != children.rend() && topTwo.size() < 2; ++it)
    if ((*it)->isWidgetType()) topTwo.push_back(*it);
  if (topTwo.size() == 2 && topTwo[0] == horz_ && topTwo[1] == vert_) return;
  if (vert_) vert_->raise();
  if (horz_) horz_->raise();
}

// ---------------------------------------------------------------------------
// 8. Records, extent and scrolling
// ---------------------------------------------------------------------------

KestovaWall::Place KestovaWall::scrollOffset() const {
  // A negative bar value counts as 0.
  return Place{std::max(0, vert_->Value()), std::max(0, horz_->Value())};
}

void KestovaWall::buildDictionary() {
  // The children stand scrolled: their unscrolled places are their present
  // places plus the scroll offset. One walk records and measures them, so
  // each child is read once while it is in the cache.
  hasRecords_ = true;
  const Place offset = scrollOffset();
  const bool measure = measures();
  Place extent;
  size_t slot = 0;
  bool same = true;
  ForEachControl([&](fw::DesktopUIControl* control) {
    if (control == vert_ || control == horz_) return;
    if (same && slot < records_.size() && records_[slot].control == control) {
      const Place now = standing(control);
      records_[slot].place = Place{now.top + offset.top, now.left + offset.left};
    } else {
      same = false;
    }
    ++slot;
    if (measure) measureChild(control, offset, extent);
  });
  // Children came, went or changed order since the last rebuild.
  if (!same || slot != records_.size()) rebuildRecords(Controls(), offset);
  applyExtent(extent, offset);
}

void KestovaWall::rebuildRecords(const std::vector<fw::DesktopUIControl*>& controls,
                                 const Place& offset) {
  records_.clear();
  recordIndex_.clear();
  records_.reserve(controls.size());
  recordIndex_.reserve(controls.size());
  for (fw::DesktopUIControl* control : controls) {
    if (control == vert_ || control == horz_) continue;
    const Place now = standing(control);
    recordIndex_.emplace(control, records_.size());
    records_.push_back(Record{control, Place{now.top + offset.top, now.left + offset.left}});
  }
}

size_t KestovaWall::findRecord(const QWidget* control, size_t& hint) const {
  if (hint < records_.size() && records_[hint].control == control) return hint++;
  const auto found = recordIndex_.find(control);
  if (found == recordIndex_.end()) return SIZE_MAX;
  hint = found->second + 1;
  return found->second;
}

void KestovaWall::setRecord(const QWidget* control, const Place& place, size_t& hint) {
  const size_t slot = findRecord(control, hint);
  if (slot != SIZE_MAX) {
    records_[slot].place = place;
    return;
  }
  recordIndex_.emplace(control, records_.size());
  records_.push_back(Record{control, place});
  hint = records_.size();
}

void KestovaWall::updateDictionary(const QObject* object) {
  if (!hasRecords_) throw fw::NilObjectException(QStringLiteral("KestovaWall has no recorded places yet"));
  // A container is a control here, so one kind covers both.
  const auto* control = dynamic_cast<const fw::DesktopUIControl*>(object);
  if (!control) return;
  const Place now = standing(control);
  const Place offset = scrollOffset();
  size_t hint = records_.size();
  setRecord(control, Place{now.top + offset.top, now.left + offset.left}, hint);
}

bool KestovaWall::measures() const {
  // On a page of a page panel that is not showing, the wall measures nothing.
  if (auto* panel = dynamic_cast<fw::DesktopPagePanel*>(Parent()))
    return PanelIndex() == panel->SelectedPanelIndex();
  return true;
}

void KestovaWall::measureChild(const fw::DesktopUIControl* control, const Place& offset,
                               Place& extent) const {
  auto* box = dynamic_cast<const fw::DesktopContainer*>(control);
  if (!box || !box->Visible()) return;
  const Place now = standing(box);
  extent.top = std::max<int64_t>(extent.top, now.top + offset.top + box->Height());
  extent.left = std::max<int64_t>(extent.left, now.left + offset.left + box->Width());
}

void KestovaWall::getHeightWidth() {
  const Place offset = scrollOffset();
  Place extent;
  if (measures())
    for (fw::DesktopUIControl* control : Controls()) measureChild(control, offset, extent);
  applyExtent(extent, offset);
}

void KestovaWall::applyExtent(const Place& extent, const Place& offset) {
  FlagScope guard(this, isScrolling_);
  intHeight_ = extent.top;
  intWidth_ = extent.left;

  // The ranges never go below 0, so the bars' minimum stays 0.
  vert_->MaximumValue(int(std::clamp<int64_t>(intHeight_ - (Height() - horz_->Height()), 0, INT_MAX)));
  horz_->MaximumValue(int(std::clamp<int64_t>(intWidth_ - (Width() - vert_->Width()), 0, INT_MAX)));

  // Each bar shows only while its direction overflows.
  const bool showV = vert_->MaximumValue() > 0;
  const bool showH = horz_->MaximumValue() > 0;
  vert_->Visible(showV);
  if (showV) vert_->Left(Width() - vert_->Width());
  horz_->Visible(showH);
  if (showH) horz_->Top(Height() - horz_->Height());
  if (showH && !showV) {
    horz_->Width(Width());
  } else if (showV && !showH) {
    vert_->Height(Height());
  } else {
    vert_->Height(Height() - horz_->Height());
    horz_->Width(Width() - vert_->Width());
  }

  // A shorter range pulled a bar back: the children follow it.
  const Place now = scrollOffset();
  if (now.top != offset.top || now.left != offset.left) scroll();
}

void KestovaWall::scroll() {
  if (!hasRecords_) return;
  const Place offset = scrollOffset();
  size_t hint = 0;
  for (fw::DesktopUIControl* control : Controls()) {
    if (control == vert_ || control == horz_) continue;
    // A child added since the last rebuild has no place yet; it stays where
    // it is until the next rebuild records it.
    const size_t slot = findRecord(control, hint);
    if (slot == SIZE_MAX) continue;
    // A copy: the move may run code that rebuilds the records.
    const Place at = records_[slot].place;
    moveChild(control, at.left - offset.left, at.top - offset.top);
  }
}

void KestovaWall::revealFocus(QWidget* focused, const fw::Rect& where) {
  // The bars are the wall's own and never scroll; while a pass of the
  // wall's own runs, the bars' changes are not scrolls, and the pass puts
  // the items where the bars stand as it ends.
  if (!hasRecords_ || isScrolling_ || !vert_ || !horz_ || focused == vert_ || focused == horz_) return;
  fw::RevealByBars(Width(), Height(), vert_, horz_, where);
}

// ---------------------------------------------------------------------------
// 9. Animation
// ---------------------------------------------------------------------------

void KestovaWall::animAction() {
  for (size_t i = animParts_.size(); i-- > 0;) {
    const Move move = animParts_[i];
    fw::DesktopContainer* item = move.item.data();
    if (!item || item->IsClosed()) {
      animParts_.erase(animParts_.begin() + ptrdiff_t(i));
      continue;
    }
    // Linear steps truncated toward zero: a step under a pixel moves nothing
    // one way and a whole pixel the other; the final pass puts it right.
    if (item->Left() != move.x) item->Left(fw::TruncToInt(item->Left() + move.dX));
    if (item->Top() != move.y) item->Top(fw::TruncToInt(item->Top() + move.dY));
    if (item->Left() == move.x && item->Top() == move.y) {
      item->Refresh(true);
      animParts_.erase(animParts_.begin() + ptrdiff_t(i));
    }
  }
  if (++animSteps_ < kAnimationSteps) return;

  animTimer_->RunMode(fw::Timer::RunModes::Off);
  {
    // The final pass places every item exactly and raises PositioningComplete.
    FlagScope immediate(this, animated_, false);
    buildDictionary();
    getHeightWidth();
    scroll();
    if (positionItems()) return;
  }
  bringToFront();
  animParts_.clear();
}

// ---------------------------------------------------------------------------
// 10. Integer-array utilities
// ---------------------------------------------------------------------------

int64_t KestovaWall::ArrayMaximum(const std::vector<int64_t>& values) {
  int64_t largest = 0;
  for (int64_t v : values) largest = std::max(largest, v);
  return largest;
}

int64_t KestovaWall::ArrayMinimum(const std::vector<int64_t>& values) {
  if (values.empty()) return -1;
  return *std::min_element(values.begin(), values.end());
}

int64_t KestovaWall::ArrayMaximumIndex(const std::vector<int64_t>& values) {
  if (values.empty()) return 0;
  return int64_t(std::max_element(values.begin(), values.end()) - values.begin());
}

int64_t KestovaWall::ArrayMinimumIndex(const std::vector<int64_t>& values) {
  if (values.empty()) return 0;
  return int64_t(std::min_element(values.begin(), values.end()) - values.begin());
}

std::vector<int64_t> KestovaWall::ArraySlice(const std::vector<int64_t>& values, int64_t first, int64_t last) {
  if (last < first) return {};
  const int64_t size = int64_t(values.size());
  if (first < 0 || last >= size)
    throw fw::OutOfBoundsException(QStringLiteral("ArraySlice: %1 to %2 of %3 elements").arg(first).arg(last).arg(size));
  return std::vector<int64_t>(values.begin() + ptrdiff_t(first), values.begin() + ptrdiff_t(last) + 1);
}

void KestovaWall::ArrayMerge(std::vector<int64_t>& target, const std::vector<int64_t>& source, int64_t start) {
  const int64_t targetSize = int64_t(target.size());
  const int64_t sourceSize = int64_t(source.size());
  // Below 0 neither array has an index.
  for (int64_t i = std::max<int64_t>(start, 0); i < sourceSize; ++i) {
    if (i < targetSize)
      target[size_t(i)] = source[size_t(i)];
    else
      target.push_back(source[size_t(i)]);
  }
}
