// KestovaTimeline: its lists and the page operations
//
//   1. Life
//   2. Adding, finding, selection
//   3. Removals
//   4. View
//   5. Changes of held objects

#include "webcontrols/timeline/KestovaTimeline.h"

#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

#include <algorithm>

namespace {

// Takes the very object out of the list; False when it is not there.
template <typename T>
bool takeOut(std::vector<T>& list, const T& object) {
  const auto it = std::find(list.begin(), list.end(), object);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Life
// ---------------------------------------------------------------------------

KestovaTimeline::KestovaTimeline()
    : self_(static_cast<KestovaUpdateInterface*>(this), [](KestovaUpdateInterface*) {}) {}

// The owner links end with self_: objects that outlive the timeline report
// to nobody.
KestovaTimeline::~KestovaTimeline() = default;

template <typename T>
bool KestovaTimeline::holds(const std::vector<T>& list, const T& object) const {
  return std::find(list.begin(), list.end(), object) != list.end();
}

// ---------------------------------------------------------------------------
// 2. Adding, finding, selection
// ---------------------------------------------------------------------------
//
// An object held twice would be written twice into every set-up, and the
// page's data set refuses the second id, ending that set-up there.

void KestovaTimeline::AddBar(const BarRef& bar) {
  if (!bar || !bar->Position() || holds(bars_, bar)) return;
  bar->observer_ = self_;
  bars_.push_back(bar);
  if (isInitialized_) send(BarToString(bar));
}

void KestovaTimeline::AddGroup(const GroupRef& group) {
  if (!group || holds(groups_, group)) return;
  group->observer_ = self_;
  groups_.push_back(group);
  if (!isInitialized_) return;
  // After every group on the page, whatever happened since the last set-up.
  ++maxOrder_;
  send(QStringLiteral("timeline.groupsData.getDataSet().add(") + GroupToString(group, maxOrder_) + QStringLiteral(");"));
}

void KestovaTimeline::AddItem(const ItemRef& item) {
  if (!item || holds(items_, item)) return;
  // The page needs both dates of every item: one without fails as its
  // script would, before anything changes.
  if (!item->StartDate() || !item->EndDate())
    throw fw::NilObjectException(QStringLiteral("A timeline item needs a start and an end date"));
  item->observer_ = self_;
  items_.push_back(item);
  if (isInitialized_)
    send(QStringLiteral("timeline.itemsData.getDataSet().add(") + ItemToString(item) + QStringLiteral(");"));
}

void KestovaTimeline::AddRestriction(const RestrictionRef& restriction) {
  if (!restriction || holds(restrictions_, restriction)) return;
  restriction->observer_ = self_;
  restrictions_.push_back(restriction);
  if (isInitialized_)
    send(QStringLiteral("var newRestrictions = [") + RestrictionsToString() + QStringLiteral("];") +
         QStringLiteral("timeline.setOptions({hiddenDates: newRestrictions});"));
}

KestovaTimeline::BarRef KestovaTimeline::BarAt(int64_t index) const { return fw::ElementOrNil(bars_, index); }
KestovaTimeline::GroupRef KestovaTimeline::GroupAt(int64_t index) const { return fw::ElementOrNil(groups_, index); }
KestovaTimeline::ItemRef KestovaTimeline::ItemAt(int64_t index) const { return fw::ElementOrNil(items_, index); }
KestovaTimeline::RestrictionRef KestovaTimeline::RestrictionAt(int64_t index) const {
  return fw::ElementOrNil(restrictions_, index);
}

void KestovaTimeline::ResetSelection() {
  for (const ItemRef& item : items_)
    if (item) item->SetSelection(false);
}

void KestovaTimeline::DeslectAll() {
  ResetSelection();
  if (isInitialized_) send(QStringLiteral("timeline.setSelection([]);"));
}

// ---------------------------------------------------------------------------
// 3. Removals
// ---------------------------------------------------------------------------
//
// A removed object's owner link ends: edited later it would otherwise be
// sent again and come back to a page whose control no longer holds it.

void KestovaTimeline::RemoveBar(const BarRef& given) {
  // Held here: the caller's reference may be the list's own element, which
  // taking it out destroys.
  const BarRef bar = given;
  if (!bar || !takeOut(bars_, bar)) return;
  bar->observer_.reset();
  if (isInitialized_) send(QStringLiteral("timeline.removeCustomTime('") + EscapeID(bar->ID) + QStringLiteral("');"));
}

void KestovaTimeline::RemoveGroup(const GroupRef& group, bool removeItems) {
  if (!group || !takeOut(groups_, group)) return;
  group->observer_.reset();
  if (removeItems) {
    for (auto i = items_.size(); i-- > 0;) {
      if (items_[i] && items_[i]->Group() == group) {
        items_[i]->observer_.reset();
        items_.erase(items_.begin() + std::ptrdiff_t(i));
      }
    }
  }
  if (isInitialized_)
    send(QStringLiteral("timeline.groupsData.getDataSet().remove('") + EscapeID(group->ID) + QStringLiteral("');"));
}

void KestovaTimeline::RemoveItem(const ItemRef& item) {
  if (!item || !takeOut(items_, item)) return;
  item->observer_.reset();
  if (isInitialized_)
    send(QStringLiteral("timeline.itemsData.getDataSet().remove('") + EscapeID(item->ID) + QStringLiteral("');"));
}

void KestovaTimeline::RemoveRestriction(const RestrictionRef& restriction) {
  if (!restriction || !takeOut(restrictions_, restriction)) return;
  restriction->observer_.reset();
  if (isInitialized_) UpdateOptionsNow();
}

void KestovaTimeline::RemoveAllBars() {
  for (auto i = bars_.size(); i-- > 0;)
    if (i < bars_.size()) RemoveBar(bars_[i]);
}

void KestovaTimeline::RemoveAllGroups() {
  for (const GroupRef& group : groups_)
    if (group) group->observer_.reset();
  groups_.clear();
  if (isInitialized_) send(QStringLiteral("timeline.setGroups(new vis.DataSet());"));
}

void KestovaTimeline::RemoveAllItems() {
  for (const ItemRef& item : items_)
    if (item) item->observer_.reset();
  items_.clear();
  if (isInitialized_) send(QStringLiteral("timeline.setItems(new vis.DataSet());"));
}

void KestovaTimeline::RemoveAllRestrictions() {
  for (const RestrictionRef& restriction : restrictions_)
    if (restriction) restriction->observer_.reset();
  restrictions_.clear();
  if (isInitialized_) send(QStringLiteral("timeline.setOptions({hiddenDates: []});"));
}

// ---------------------------------------------------------------------------
// 4. View
// ---------------------------------------------------------------------------

void KestovaTimeline::Redraw() {
  if (isInitialized_) send(QStringLiteral("timeline.redraw();"));
}

void KestovaTimeline::ShowAll() {
  if (isInitialized_) send(QStringLiteral("timeline.fit({animation: true, zoom: true});"));
}

void KestovaTimeline::ShowItem(const ItemRef& item) {
  if (isInitialized_)
    send(QStringLiteral("timeline.focus('") + EscapeID(item->ID) + QStringLiteral("', {animation: true, zoom: true});"));
}

void KestovaTimeline::ShowTime(const DateRef& time) {
  if (isInitialized_)
    send(QStringLiteral("timeline.moveTo(") + DateToString(time) + QStringLiteral(", {animation: true, zoom: true});"));
}

void KestovaTimeline::ZoomIn(int64_t percent) {
  if (isInitialized_)
    send(QStringLiteral("timeline.zoomIn(") + PercentFraction(percent) + QStringLiteral(", {animation: true});"));
}

void KestovaTimeline::ZoomOut(int64_t percent) {
  if (isInitialized_)
    send(QStringLiteral("timeline.zoomOut(") + PercentFraction(percent) + QStringLiteral(", {animation: true});"));
}

// ---------------------------------------------------------------------------
// 5. Changes of held objects
// ---------------------------------------------------------------------------

void KestovaTimeline::UpdateProperty(const fw::Variant& value, const QString&) {
  // Only the four object kinds are ours; any other value is ignored.
  if (value.Type() != fw::Variant::Types::Object || !isInitialized_) return;
  if (const BarRef bar = value.As<KestovaTimelineBar>()) {
    // A bar whose position was cleared cannot be written: the page keeps
    // it as it was and the next set-up leaves it out.
    if (!bar->Position()) throw fw::NilObjectException(QStringLiteral("The timeline bar has no position"));
    send(QStringLiteral("var t = timeline;") + QStringLiteral("t.setCustomTime(") + DateToString(bar->Position()) +
         QStringLiteral(",'") + EscapeID(bar->ID) + QStringLiteral("');") + QStringLiteral("t.setCustomTimeTitle('") +
         EscapeString(bar->Title()) + QStringLiteral("','") + EscapeID(bar->ID) + QStringLiteral("');"));
  } else if (const GroupRef group = value.As<KestovaTimelineGroup>()) {
    const auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end()) return;
    send(QStringLiteral("var t = timeline;") + QStringLiteral("var groups = t.groupsData.getDataSet();") +
         QStringLiteral("var g = groups.get('") + EscapeID(group->ID) + QStringLiteral("');") + QStringLiteral("g = ") +
         GroupToString(group, int64_t(it - groups_.begin())) + QStringLiteral(";") +
         QStringLiteral("groups.update(g);"));
  } else if (const ItemRef item = value.As<KestovaTimelineItem>()) {
    // Likewise an item whose start or end was cleared.
    if (!item->StartDate() || !item->EndDate())
      throw fw::NilObjectException(QStringLiteral("The timeline item has no start or no end date"));
    send(itemUpdateScript(item));
  } else if (value.As<KestovaTimelineRestriction>()) {
    UpdateOptionsNow();
  }
}

void KestovaTimeline::UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) {}

QString KestovaTimeline::itemUpdateScript(const ItemRef& item) const {
  return QStringLiteral("var t = timeline;") + QStringLiteral("var items = t.itemsData.getDataSet();") +
         QStringLiteral("var i = items.get('") + EscapeID(item->ID) + QStringLiteral("');") + QStringLiteral("i = ") +
         ItemToString(item) + QStringLiteral(";") + QStringLiteral("items.update(i);");
}

// A move the timeline does not take has still been shown by the page (the
// library draws a drag as it goes and keeps it): the page's item goes back
// to what the timeline holds. One whose date was cleared cannot be
// written; the next set-up leaves it out.
void KestovaTimeline::putBack(const ItemRef& item) {
  if (isInitialized_ && item->StartDate() && item->EndDate()) send(itemUpdateScript(item));
}
