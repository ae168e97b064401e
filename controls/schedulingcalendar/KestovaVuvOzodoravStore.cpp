// KestovaVuvOzodorav: the event store, the selection and the per-day values.
//
// Sections:
//   1. Events and restrictions
//   2. Shown events and selection identity
//   3. Selection
//   4. View buttons and per-day values

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/core/ListIndex.h"
#include "framework/ui/Waiting.h"

#include <QPointer>

#include <algorithm>

using DateRef = KestovaVuvOzodorav::DateRef;
using EventRef = KestovaVuvOzodorav::EventRef;

// ============================================================================
// 1. Events and restrictions
// ============================================================================

// One subscription per calendar: a second entry of the same item only
// counts, so that taking one entry out keeps the other's notifications.
template <typename Item>
void KestovaVuvOzodorav::attach(Subscriptions& subscriptions, Item& item, void (KestovaVuvOzodorav::*onChange)()) {
  Subscription& s = subscriptions[&item];
  if (s.count++ > 0) return;
  QPointer<KestovaVuvOzodorav> self(this);
  s.token = item.Changed.AddHandler([self, onChange](Item&) {
    if (self && !fw::Closed(self)) (self.data()->*onChange)();
  });
}

template <typename Item>
void KestovaVuvOzodorav::detach(Subscriptions& subscriptions, Item& item) {
  auto it = subscriptions.find(&item);
  if (it == subscriptions.end() || --it->second.count > 0) return;
  item.Changed.RemoveHandler(it->second.token);
  subscriptions.erase(it);
}

void KestovaVuvOzodorav::attachEvent(const EventRef& event) {
  attach(eventSubscriptions_, *event, &KestovaVuvOzodorav::eventChanged);
}
void KestovaVuvOzodorav::detachEvent(const EventRef& event) { detach(eventSubscriptions_, *event); }
void KestovaVuvOzodorav::attachRestriction(const RestrictionRef& restriction) {
  attach(restrictionSubscriptions_, *restriction, &KestovaVuvOzodorav::restrictionChanged);
}
void KestovaVuvOzodorav::detachRestriction(const RestrictionRef& restriction) {
  detach(restrictionSubscriptions_, *restriction);
}

// The items outlive the calendar often enough: each loses this calendar's
// subscription, and only that.
KestovaVuvOzodorav::~KestovaVuvOzodorav() {
  for (const EventRef& event : events_) detachEvent(event);
  for (const RestrictionRef& restriction : restrictions_) detachRestriction(restriction);
}

void KestovaVuvOzodorav::AddEvent(const EventRef& event) {
  if (!event) return;
  attachEvent(event);
  events_.push_back(event);
  invalidateRenderedEvents();
  repaint();
}

void KestovaVuvOzodorav::AddEvents(const std::vector<EventRef>& events) {
  bool added = false;
  for (const EventRef& event : events) {
    if (!event) continue;
    attachEvent(event);
    events_.push_back(event);
    added = true;
  }
  if (!added) return;
  invalidateRenderedEvents();
  repaint();
}

void KestovaVuvOzodorav::AddRestriction(const RestrictionRef& restriction) {
  if (!restriction) return;
  attachRestriction(restriction);
  restrictions_.push_back(restriction);
  repaint();
}

EventRef KestovaVuvOzodorav::EventAt(int64_t index) const {
  return fw::ElementOrNil(events_, index);
}

KestovaVuvOzodorav::RestrictionRef KestovaVuvOzodorav::RestrictionAt(int64_t index) const {
  return fw::ElementOrNil(restrictions_, index);
}

// Any change of a held event may move what every view shows.
void KestovaVuvOzodorav::eventChanged() {
  invalidateRenderedEvents();
  repaint();
}

// Restrictions are drawn from the list itself, not from the shown events.
void KestovaVuvOzodorav::restrictionChanged() { repaint(); }

// ============================================================================
// 2. Shown events and selection identity
// ============================================================================

// The layout goes too; the caller asks for the repaint.
void KestovaVuvOzodorav::invalidateRenderedEvents() {
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
  ++renderedGeneration_;  // the print model's too
  renderedEventsAreCurrent_ = false;
  listEventsAreCurrent_ = false;
  dayIndex_.MarkStale();
}

std::vector<EventRef> KestovaVuvOzodorav::eventsForRange(const DateRef& rangeStart, const DateRef& rangeEnd) const {
  ++eventsForRangeCalls_;
  return KestovaVuvOzodoravSchedule::EventsForRange(events_, rangeStart, rangeEnd);
}

// The same object, or two members of one series standing for the same slot:
// a generated occurrence by its start, anything else by the slot it
// replaces (its own start when it names none).
bool KestovaVuvOzodorav::eventsRepresentSameSelection(const EventRef& first, const EventRef& second) {
  if (!first || !second) return false;
  if (first == second) return true;
  const EventRef series = first->SeriesEvent();
  if (!series || series != second->SeriesEvent()) return false;
  const auto slotStart = [](const EventRef& e) {
    if (e->IsGeneratedOccurrence()) return e->StartDateTime();
    return e->OriginalOccurrenceStartDateTime() ? e->OriginalOccurrenceStartDateTime() : e->StartDateTime();
  };
  const DateRef a = slotStart(first);
  const DateRef b = slotStart(second);
  return a && b && a->SecondsFrom1970() == b->SecondsFrom1970();
}

void KestovaVuvOzodorav::reconcileSelectedEvents() {
  for (EventRef& selected : selectedEvents_) {
    const auto found = std::find_if(renderedEvents_.begin(), renderedEvents_.end(), [&](const EventRef& rendered) {
      return eventsRepresentSameSelection(selected, rendered);
    });
    if (found == renderedEvents_.end()) continue;
    if (selectedEvent_ == selected) selectedEvent_ = *found;
    selected = *found;
  }
}

// ============================================================================
// 3. Selection
// ============================================================================

bool KestovaVuvOzodorav::IsEventSelected(const EventRef& event) const {
  return event && std::find(selectedEvents_.begin(), selectedEvents_.end(), event) != selectedEvents_.end();
}

EventRef KestovaVuvOzodorav::SelectedEventAt(int64_t index) const {
  return fw::ElementOrNil(selectedEvents_, index);
}

void KestovaVuvOzodorav::SelectEvent(const EventRef& event, bool add) {
  if (!event) {
    ClearSelectedEvents();
    return;
  }
  if (event->IsBackground()) return;
  ClearSelectedDateRange();
  bool setChanged;
  if (add && multipleEventSelectionEnabled_) {
    setChanged = !IsEventSelected(event);
    if (setChanged) selectedEvents_.push_back(event);
  } else {
    setChanged = !(selectedEvents_.size() == 1 && selectedEvents_.front() == event);
    selectedEvents_.assign(1, event);
  }
  const EventRef previous = selectedEvent_;
  selectedEvent_ = event;
  // The handler may ask its user, and the window may close meanwhile.
  if (setChanged || previous != event) {
    SelectionChanged();
    if (fw::Closed(this)) return;
  }
  repaint();
}

void KestovaVuvOzodorav::DeselectEvent(const EventRef& event) {
  if (!event) return;
  const auto last = std::find(selectedEvents_.rbegin(), selectedEvents_.rend(), event);
  if (last == selectedEvents_.rend()) return;
  selectedEvents_.erase(std::next(last).base());
  if (selectedEvent_ == event) selectedEvent_ = selectedEvents_.empty() ? nullptr : selectedEvents_.back();
  SelectionChanged();
  if (fw::Closed(this)) return;
  repaint();
}

void KestovaVuvOzodorav::ClearSelectedEvents() {
  if (selectedEvents_.empty() && !selectedEvent_) return;
  selectedEvents_.clear();
  selectedEvent_ = nullptr;
  SelectionChanged();
  if (fw::Closed(this)) return;
  repaint();
}

void KestovaVuvOzodorav::SelectDateRange(const DateRef& start, const DateRef& end) {
  if (!start || !end) {
    ClearSelectedDateRange();
    return;
  }
  ClearSelectedEvents();
  if (fw::Closed(this)) return;
  selectedRangeStart_ = start;
  selectedRangeEnd_ = end;
  if (*selectedRangeEnd_ < *selectedRangeStart_) std::swap(selectedRangeStart_, selectedRangeEnd_);
  if (*selectedRangeEnd_ == *selectedRangeStart_)
    selectedRangeEnd_ = selectedRangeStart_->AddInterval(fw::DateInterval(0, 0, 0, 0, 15));
  DateRangeSelected(selectedRangeStart_, selectedRangeEnd_);
  if (fw::Closed(this)) return;
  repaint();
}

void KestovaVuvOzodorav::ClearSelectedDateRange() {
  if (!selectedRangeStart_ && !selectedRangeEnd_) return;
  selectedRangeStart_ = nullptr;
  selectedRangeEnd_ = nullptr;
  repaint();
}

// ============================================================================
// 4. View buttons and per-day values
// ============================================================================

KestovaVuvOzodorav::CalendarViews KestovaVuvOzodorav::ViewButtonAt(int64_t index) const {
  return fw::InList(headerViewButtons_, index) ? headerViewButtons_[size_t(index)] : CalendarViews::Month;
}

// The first instant of the date's day, in seconds from 1970: the same for
// every moment of the day, whatever was converted before (a midnight read
// as a local time may land on either pass of a repeated hour).
double KestovaVuvOzodorav::dayKey(const fw::DateTime& date) {
  return KestovaVuvOzodoravSchedule::DayStart(date.Date())->SecondsFrom1970();
}

void KestovaVuvOzodorav::storeDayColor(std::map<double, fw::Color>& colors, const DateRef& date, fw::Color color) {
  if (!date) return;
  if (color.ToWord() == 0)
    colors.erase(dayKey(*date));
  else
    colors[dayKey(*date)] = color;
}

fw::Color KestovaVuvOzodorav::dayColor(const std::map<double, fw::Color>& colors, const DateRef& date) {
  if (!date) return {};
  const auto it = colors.find(dayKey(*date));
  return it == colors.end() ? fw::Color() : it->second;
}

fw::Color KestovaVuvOzodorav::DayTitleBackgroundColor(const DateRef& date) const {
  return dayColor(dayTitleBackgroundColors_, date);
}

void KestovaVuvOzodorav::DayTitleBackgroundColor(const DateRef& date, fw::Color color) {
  storeDayColor(dayTitleBackgroundColors_, date, color);
  if (date) repaint();
}

fw::Color KestovaVuvOzodorav::DayTitleTextColor(const DateRef& date) const {
  return dayColor(dayTitleTextColors_, date);
}

void KestovaVuvOzodorav::DayTitleTextColor(const DateRef& date, fw::Color color) {
  storeDayColor(dayTitleTextColors_, date, color);
  if (date) repaint();
}

QString KestovaVuvOzodorav::MonthDayTitle(const DateRef& date) const {
  if (!date) return {};
  const auto it = monthDayTitles_.find(dayKey(*date));
  return it == monthDayTitles_.end() ? QString() : it->second;
}

void KestovaVuvOzodorav::MonthDayTitle(const DateRef& date, const QString& title) {
  if (!date) return;
  if (title.trimmed().isEmpty())
    monthDayTitles_.erase(dayKey(*date));
  else
    monthDayTitles_[dayKey(*date)] = title;
  repaint();
}
