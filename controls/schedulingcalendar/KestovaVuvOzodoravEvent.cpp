/*
 * Holds one event's values, raises Changed after edits and makes the event's occurrences. The
 * setters store their value and then go through one notifier, while a new occurrence is filled in
 * field by field without raising anything. Excluded starts live in two places, a list that keeps
 * their order and a set of instants that answers lookups, and the methods that edit them must
 * change both before notifying. The all-day helper is created on first use behind an atomic
 * pointer, so const methods can share it.
 */
#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"

#include <algorithm>
#include <memory>

using fw::DateTime;
using fw::Ref;

KestovaVuvOzodoravEvent::KestovaVuvOzodoravEvent() {
  start_ = DateTime::Now();
  end_ = DateTime::Now();
}

// Does not read the clock as the no-argument constructor does: both its
// values would be replaced at once, and occurrences are made by the thousand.
KestovaVuvOzodoravEvent::KestovaVuvOzodoravEvent(const QString& title, const QString& description,
                                                 Ref<DateTime> start, Ref<DateTime> end)
    : description_(description), end_(std::move(end)), start_(std::move(start)), title_(title) {}

// Defined here because the header only forward-declares AllDayEnds, and delete needs the complete
// type. For an event that never asked for all-day days the pointer is null and delete does
// nothing.
KestovaVuvOzodoravEvent::~KestovaVuvOzodoravEvent() { delete allDayEnds_.load(std::memory_order_acquire); }

// Const although it may fill the mutable pointer. Once set, the object stays until the event is
// destroyed, so the reference must not outlive the event; EndOf is handed the current start_ and
// end_ at each call.
KestovaVuvOzodoravSchedule::AllDayEnds& KestovaVuvOzodoravEvent::allDayEnds() const {
  if (auto* ends = allDayEnds_.load(std::memory_order_acquire)) return *ends;
  // Made once: where two threads make it at once, the one that comes
  // second takes the first one's and drops its own.
  auto made = std::make_unique<KestovaVuvOzodoravSchedule::AllDayEnds>();
  // Must be null going in: the exchange succeeds only while nothing is stored, and on failure it
  // writes the stored pointer here.
  KestovaVuvOzodoravSchedule::AllDayEnds* expected = nullptr;
  // The unique_ptr gives up ownership only after the exchange succeeds, so a losing object is
  // still freed on return. The release half of the ordering publishes the finished object to the
  // acquire load above.
  if (allDayEnds_.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel)) return *made.release();
  return *expected;
}

Ref<DateTime> KestovaVuvOzodoravEvent::SeriesDayStart(const QDate& day) const { return allDayEnds().DayStartOf(day); }

void KestovaVuvOzodoravEvent::changed() { Changed(*this); }

// ---- Properties ------------------------------------------------------------

void KestovaVuvOzodoravEvent::AllDay(bool value) { store(allDay_, value); }
void KestovaVuvOzodoravEvent::BackgroundColor(Ref<fw::ColorGroup> value) { store(backgroundColor_, std::move(value)); }
void KestovaVuvOzodoravEvent::BorderColor(Ref<fw::ColorGroup> value) { store(borderColor_, std::move(value)); }
void KestovaVuvOzodoravEvent::Description(const QString& value) { store(description_, value); }
void KestovaVuvOzodoravEvent::EndDateTime(Ref<DateTime> value) { store(end_, std::move(value)); }
void KestovaVuvOzodoravEvent::IsBackground(bool value) { store(isBackground_, value); }
void KestovaVuvOzodoravEvent::IsDraggable(bool value) { store(isDraggable_, value); }
void KestovaVuvOzodoravEvent::IsResizable(bool value) { store(isResizable_, value); }
void KestovaVuvOzodoravEvent::RecurrenceEndDateTime(Ref<DateTime> value) { store(recurrenceEnd_, std::move(value)); }
void KestovaVuvOzodoravEvent::RecurrenceFrequency(RecurrenceFrequencies value) { store(frequency_, value); }
void KestovaVuvOzodoravEvent::RecurrenceInterval(int64_t value) { store(interval_, std::max<int64_t>(1, value)); }
void KestovaVuvOzodoravEvent::RecurrenceOccurrenceCount(int64_t value) { store(count_, std::max<int64_t>(0, value)); }
void KestovaVuvOzodoravEvent::StartDateTime(Ref<DateTime> value) { store(start_, std::move(value)); }
void KestovaVuvOzodoravEvent::TextColor(Ref<fw::ColorGroup> value) { store(textColor_, std::move(value)); }
void KestovaVuvOzodoravEvent::Title(const QString& value) { store(title_, value); }
void KestovaVuvOzodoravEvent::OriginalOccurrenceStartDateTime(Ref<DateTime> value) {
  store(originalStart_, std::move(value));
}

bool KestovaVuvOzodoravEvent::IsRecurring() const {
  return frequency_ != RecurrenceFrequencies::None || !series_.expired();
}

// ---- Occurrences -----------------------------------------------------------

// Added as hours and seconds of elapsed time: a span past 68 years would
// overflow the seconds alone.
Ref<DateTime> KestovaVuvOzodoravEvent::AddSeconds(const DateTime& moment, int64_t seconds) {
  // Division and remainder both truncate toward zero, so the parts share a sign and add up to the
  // input: 90061 gives 25 hours and 61 seconds, -90 gives 0 hours and -90 seconds. The remainder
  // stays within 3599 either way and fits an int.
  const int hours = fw::ClampToInt(seconds / 3600);
  return moment.AddInterval(fw::DateInterval(0, 0, 0, hours, 0, int(seconds % 3600)));
}

Ref<KestovaVuvOzodoravEvent> KestovaVuvOzodoravEvent::CreateOccurrence(const Ref<DateTime>& start,
                                                                       bool generated) const {
  // An all-day one spans calendar days by their count, by the schedule's
  // rule; any other lasts as many whole seconds, truncated toward zero.
  Ref<DateTime> end;
  if (allDay_) {
    end = allDayEnds().EndOf(start_, end_, start);
  } else {
    // From 09:00:00 to 10:30:00.5 this is 5400. An end before the start gives a negative length,
    // which the occurrence keeps.
    const int64_t duration = fw::TruncToInt64(end_->SecondsFrom1970() - start_->SecondsFrom1970());
    end = AddSeconds(*start, duration);
  }
  auto copy = fw::New<KestovaVuvOzodoravEvent>(title_, description_, start, std::move(end));
  copy->backgroundColor_ = backgroundColor_;
  copy->borderColor_ = borderColor_;
  copy->textColor_ = textColor_;
  copy->allDay_ = allDay_;
  copy->isBackground_ = isBackground_;
  copy->isDraggable_ = isDraggable_;
  copy->isResizable_ = isResizable_;
  copy->isGenerated_ = generated;
  // Starts out equal to start_, but a later StartDateTime call replaces start_ alone, so a moved
  // override still names its slot.
  copy->originalStart_ = start;
  // Empty when no Ref holds this event: the copy then has no series.
  copy->series_ = std::const_pointer_cast<KestovaVuvOzodoravEvent>(
      std::static_pointer_cast<const KestovaVuvOzodoravEvent>(weak_from_this().lock()));
  return copy;
}

// ---- Exclusions ------------------------------------------------------------

void KestovaVuvOzodoravEvent::ExcludeOccurrence(const Ref<DateTime>& start) {
  if (!start || !IsRecurring()) return;
  if (!excludedInstants_) excludedInstants_ = std::make_unique<std::unordered_set<double>>();
  // The set decides whether the start is new before the list is touched, so no instant is listed
  // twice by this method.
  if (!excludedInstants_->insert(start->SecondsFrom1970()).second) return;
  excluded_.push_back(start);
  changed();
}

void KestovaVuvOzodoravEvent::IncludeOccurrence(const Ref<DateTime>& start) {
  if (!start || !excludedInstants_ || excludedInstants_->erase(start->SecondsFrom1970()) == 0) return;
  const double instant = start->SecondsFrom1970();
  for (auto it = excluded_.rbegin(); it != excluded_.rend(); ++it) {
    if ((*it)->SecondsFrom1970() == instant) {
      // A reverse iterator's base is one past its element, so stepping on once gives the forward
      // iterator to erase. With three entries and a match at rbegin, that is index 2. Erasing
      // invalidates the loop's iterator, hence the break.
      excluded_.erase(std::next(it).base());
      break;
    }
  }
  changed();
}

bool KestovaVuvOzodoravEvent::IsOccurrenceExcluded(const Ref<DateTime>& start) const {
  return start && excludedInstants_ && excludedInstants_->count(start->SecondsFrom1970()) > 0;
}

Ref<DateTime> KestovaVuvOzodoravEvent::ExcludedOccurrenceAt(int64_t index) const {
  return fw::ElementOrNil(excluded_, index);
}

void KestovaVuvOzodoravEvent::ShiftExcludedOccurrences(int64_t seconds) {
  if (excluded_.empty()) return;
  // No null test is needed: entries join the list only after ExcludeOccurrence has made the set.
  // Every key changes with the shift, so the set is refilled from the list.
  excludedInstants_->clear();
  for (Ref<DateTime>& start : excluded_) {
    start = AddSeconds(*start, seconds);
    excludedInstants_->insert(start->SecondsFrom1970());
  }
  changed();
}

// ---- Weekdays --------------------------------------------------------------

bool KestovaVuvOzodoravEvent::RecursOnWeekday(int64_t weekday) const {
  if (weekday < 1 || weekday > 7) return false;
  if (weekdays_ & (1u << (weekday - 1))) return true;
  // Any chosen weekday switches off the fallback to the start's weekday: with only Monday chosen,
  // a series starting on a Wednesday does not recur on Wednesdays.
  if (weekdays_ != 0) return false;
  if (frequency_ != RecurrenceFrequencies::Weekly) return false;
  // A local start's weekday from its moment: its fields are those of the
  // zone's rules when it was made, which may have changed since.
  if (start_->IsLocal()) return start_->LocalDay().dayOfWeek() % 7 + 1 == weekday;
  // DayOfWeek already counts from Sunday as 1. QDate counts Monday 1 to Sunday 7, hence the % 7 +
  // 1 above: Sunday 7 becomes 1 and Saturday 6 becomes 7.
  return start_->DayOfWeek() == weekday;
}

void KestovaVuvOzodoravEvent::SetRecurrenceWeekday(int64_t weekday, bool recurs) {
  if (weekday < 1 || weekday > 7) return;
  const auto bit = uint8_t(1u << (weekday - 1));
  // Dropping the last chosen weekday leaves 0, which makes a weekly series follow its start's
  // weekday again.
  weekdays_ = recurs ? uint8_t(weekdays_ | bit) : uint8_t(weekdays_ & ~bit);
  changed();
}
