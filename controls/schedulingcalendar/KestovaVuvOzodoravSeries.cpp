// KestovaVuvOzodorav: removals, view buttons, series editing and schedule
// commits.
//
// Sections:
//   1. Removals
//   2. Restrictions and view buttons
//   3. Series editing
//   4. Schedule commits and occurrences

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <array>
#include <exception>

using DateRef = KestovaVuvOzodorav::DateRef;
using EventRef = KestovaVuvOzodorav::EventRef;
using Frequency = KestovaVuvOzodoravEvent::RecurrenceFrequencies;

// ============================================================================
// 1. Removals
// ============================================================================

// Nothing that leaves the calendar stays the object of an interaction.
void KestovaVuvOzodorav::forgetEvent(const EventRef& event) {
  if (draggedEvent_ == event) draggedEvent_ = nullptr;
  if (resizingEvent_ == event) resizingEvent_ = nullptr;
  if (keyboardFocusEvent_ == event) keyboardFocusEvent_ = nullptr;
}

void KestovaVuvOzodorav::closeMorePopover() {
  popoverActive_ = false;
  popoverEvents_.clear();
  popoverDate_ = nullptr;
}

void KestovaVuvOzodorav::clearHoveredTooltip() {
  hoveredTooltipObject_ = nullptr;
  hovered_ = Hit();
  Tooltip(controlTooltip_);
}

void KestovaVuvOzodorav::RemoveAllEvents() {
  for (const EventRef& event : events_) detachEvent(event);
  events_.clear();
  invalidateRenderedEvents();
  // The selection's handler may ask its user, and the window may close.
  ClearSelectedEvents();
  if (fw::Closed(this)) return;
  // A focused generated occurrence goes with its series.
  draggedEvent_ = resizingEvent_ = keyboardFocusEvent_ = nullptr;
  closeMorePopover();
  repaint();
}

void KestovaVuvOzodorav::RemoveEventAt(int64_t index, bool wholeSeries) {
  if (!fw::InList(events_, index)) return;
  // Held here: the list may hold the only reference.
  const EventRef event = events_[size_t(index)];
  if (wholeSeries) {
    if (const EventRef series = recurrenceSeriesFor(event)) {
      removeRecurrenceSeries(series);
      return;
    }
  }
  events_.erase(events_.begin() + index);
  detachEvent(event);
  invalidateRenderedEvents();
  DeselectEvent(event);
  if (fw::Closed(this)) return;
  forgetEvent(event);
  closeMorePopover();
  repaint();
}

void KestovaVuvOzodorav::RemoveEvent(const EventRef& given, bool wholeSeries) {
  if (!given) return;
  const EventRef event = given;
  if (wholeSeries) {
    if (const EventRef series = recurrenceSeriesFor(event)) {
      removeRecurrenceSeries(series);
      return;
    }
  }
  if (event->IsGeneratedOccurrence()) {
    if (const EventRef series = event->SeriesEvent()) {
      // A generated occurrence is no entry of the list: its slot is
      // excluded from the series instead.
      series->ExcludeOccurrence(event->OriginalOccurrenceStartDateTime());
      invalidateRenderedEvents();
      DeselectEvent(event);
      if (fw::Closed(this)) return;
      if (keyboardFocusEvent_ == event) keyboardFocusEvent_ = nullptr;
      closeMorePopover();
      repaint();
      return;
    }
  }
  const auto found = std::find(events_.begin(), events_.end(), event);
  if (found != events_.end()) RemoveEventAt(found - events_.begin(), false);
}

// ============================================================================
// 2. Restrictions and view buttons
// ============================================================================

void KestovaVuvOzodorav::RemoveAllRestrictions() {
  for (const RestrictionRef& restriction : restrictions_) detachRestriction(restriction);
  restrictions_.clear();
  repaint();
}

void KestovaVuvOzodorav::RemoveRestriction(const RestrictionRef& given) {
  if (!given) return;
  const RestrictionRef restriction = given;
  const auto found = std::find(restrictions_.begin(), restrictions_.end(), restriction);
  if (found == restrictions_.end()) return;
  detachRestriction(restriction);
  restrictions_.erase(found);
  repaint();
}

QString KestovaVuvOzodorav::restrictionTooltipText(const KestovaVuvOzodoravRestriction& restriction) {
  QString text = restriction.Description().trimmed();
  if (text.isEmpty()) text = QStringLiteral("Restricted date");
  if (restriction.IsDisabled()) text += QLatin1Char('\n') + QStringLiteral("Unavailable");
  return text;
}

void KestovaVuvOzodorav::AddViewButton(CalendarViews view) {
  headerViewButtons_.push_back(view);
  repaint();
}

void KestovaVuvOzodorav::AddViewButtonAt(int64_t index, CalendarViews view) {
  index = std::clamp<int64_t>(index, 0, int64_t(headerViewButtons_.size()));
  headerViewButtons_.insert(headerViewButtons_.begin() + index, view);
  repaint();
}

int64_t KestovaVuvOzodorav::IndexOfViewButton(CalendarViews view) const {
  const auto found = std::find(headerViewButtons_.begin(), headerViewButtons_.end(), view);
  return found == headerViewButtons_.end() ? -1 : found - headerViewButtons_.begin();
}

void KestovaVuvOzodorav::RemoveAllViewButtons() {
  headerViewButtons_.clear();
  repaint();
}

void KestovaVuvOzodorav::RemoveViewButton(CalendarViews view) { RemoveViewButtonAt(IndexOfViewButton(view)); }

void KestovaVuvOzodorav::RemoveViewButtonAt(int64_t index) {
  if (!fw::InList(headerViewButtons_, index)) return;
  headerViewButtons_.erase(headerViewButtons_.begin() + index);
  repaint();
}

// ============================================================================
// 3. Series editing
// ============================================================================

EventRef KestovaVuvOzodorav::recurrenceSeriesFor(const EventRef& event) {
  if (!event) return nullptr;
  if (EventRef series = event->SeriesEvent()) return series;
  return event->IsRecurring() ? event : nullptr;
}

void KestovaVuvOzodorav::removeRecurrenceSeries(const EventRef& given) {
  if (!given) return;
  // Held to the end: generated occurrences know their series only while it
  // lives.
  const EventRef series = given;
  const auto inSeries = [&](const EventRef& e) {
    return KestovaVuvOzodoravSchedule::EventIsInRecurrenceSeries(e, series);
  };
  for (auto i = events_.size(); i-- > 0;) {
    if (!inSeries(events_[i])) continue;
    const EventRef member = events_[i];
    events_.erase(events_.begin() + int64_t(i));
    detachEvent(member);
  }
  bool selectionChanged = false;
  for (auto i = selectedEvents_.size(); i-- > 0;) {
    if (!inSeries(selectedEvents_[i])) continue;
    selectedEvents_.erase(selectedEvents_.begin() + int64_t(i));
    selectionChanged = true;
  }
  if (inSeries(selectedEvent_)) {
    selectedEvent_ = selectedEvents_.empty() ? nullptr : selectedEvents_.back();
    selectionChanged = true;
  }
  for (EventRef* held : {&keyboardFocusEvent_, &draggedEvent_, &resizingEvent_})
    if (inSeries(*held)) *held = nullptr;
  invalidateRenderedEvents();
  clearHoveredTooltip();
  closeMorePopover();
  if (selectionChanged) {
    SelectionChanged();
    if (fw::Closed(this)) return;
  }
  repaint();
}

void KestovaVuvOzodorav::removeOccurrenceOverride(const EventRef& given) {
  if (!given || !given->IsOccurrenceOverride()) return;
  const EventRef event = given;
  const auto found = std::find(events_.begin(), events_.end(), event);
  if (found == events_.end()) return;
  events_.erase(found);
  detachEvent(event);
}

void KestovaVuvOzodorav::shiftWeeklyRecurrenceDays(const EventRef& series, const DateRef& oldStart,
                                                   const DateRef& newStart) {
  if (!series || !oldStart || !newStart || series->RecurrenceFrequency() != Frequency::Weekly) return;
  const int shift = newStart->DayOfWeek() - oldStart->DayOfWeek();
  if (shift == 0) return;
  // All seven are read first: a series left without a chosen day answers
  // for its start's weekday, which clearing one by one would bring in.
  std::array<bool, 7> recurs{};
  for (int day = 1; day <= 7; ++day) recurs[size_t(day - 1)] = series->RecursOnWeekday(day);
  // Each write raises the series' Changed; a handler that throws ends none
  // of them: the days move whole, and the first exception goes on after.
  std::exception_ptr thrown;
  const auto write = [&](int day, bool on) {
    try {
      series->SetRecurrenceWeekday(day, on);
    } catch (...) {
      if (!thrown) thrown = std::current_exception();
    }
  };
  for (int day = 1; day <= 7; ++day) write(day, false);
  for (int day = 1; day <= 7; ++day) {
    if (!recurs[size_t(day - 1)]) continue;
    int moved = day + shift;
    if (moved < 1) moved += 7;
    if (moved > 7) moved -= 7;
    write(moved, true);
  }
  if (thrown) std::rethrow_exception(thrown);
}

EventRef KestovaVuvOzodorav::commitEventSchedule(const EventRef& event, const DateRef& newStart, const DateRef& newEnd,
                                                 bool applyToSeries) {
  if (!event || !newStart || !newEnd) return nullptr;
  // Each item's setter raises its Changed, which the program may follow
  // too (and ask its user, the window closing meanwhile): the program's
  // objects are written whole all the same, and only what the calendar does
  // itself afterwards stops once it closed. A handler that throws ends no
  // write either: the first exception goes on once the change is whole.
  std::exception_ptr thrown;
  const auto write = [&thrown](const auto& step) {
    try {
      step();
    } catch (...) {
      if (!thrown) thrown = std::current_exception();
    }
  };
  const auto done = [&thrown](const EventRef& result) {
    if (thrown) std::rethrow_exception(thrown);
    return result;
  };
  const auto plus = [](const DateRef& at, int64_t seconds) { return KestovaVuvOzodoravEvent::AddSeconds(*at, seconds); };
  if (applyToSeries) {
    if (const EventRef series = recurrenceSeriesFor(event)) {
      const DateRef oldStart = event->StartDateTime();
      if (newStart->SecondsFrom1970() == oldStart->SecondsFrom1970()) {
        const int64_t length = fw::TruncToInt64(newEnd->SecondsFrom1970() - newStart->SecondsFrom1970());
        write([&] { series->EndDateTime(plus(series->StartDateTime(), length)); });
      } else {
        write([&] { shiftWeeklyRecurrenceDays(series, oldStart, newStart); });
        const int64_t shift = fw::TruncToInt64(newStart->SecondsFrom1970() - oldStart->SecondsFrom1970());
        write([&] { series->StartDateTime(plus(series->StartDateTime(), shift)); });
        write([&] { series->EndDateTime(plus(series->EndDateTime(), shift)); });
        if (const DateRef until = series->RecurrenceEndDateTime())
          write([&] { series->RecurrenceEndDateTime(plus(until, shift)); });
        // The slots excluded or overridden move with the series, or the
        // excluded ones would come back and the overrides stand beside new
        // copies of the slots they replace. Each override as it stood when
        // the change began, unless a handler took it out of the calendar.
        write([&] { series->ShiftExcludedOccurrences(shift); });
        const std::vector<EventRef> held = events_;
        for (const EventRef& e : held) {
          if (e == event || !e || !e->IsOccurrenceOverride() || e->SeriesEvent() != series) continue;
          if (std::find(events_.begin(), events_.end(), e) == events_.end()) continue;
          if (const DateRef original = e->OriginalOccurrenceStartDateTime())
            write([&] { e->OriginalOccurrenceStartDateTime(plus(original, shift)); });
        }
      }
      if (fw::Closed(this)) return done(series);
      if (event->IsOccurrenceOverride()) removeOccurrenceOverride(event);
      return done(series);
    }
  }
  EventRef target = event;
  if (event->IsGeneratedOccurrence()) {
    if (const EventRef series = event->SeriesEvent()) {
      const DateRef slot = event->OriginalOccurrenceStartDateTime();
      target = KestovaVuvOzodoravSchedule::OccurrenceOverrideFor(events_, series, slot);
      // Overridable: the program's override may ask its user.
      if (!target) target = CreateOccurrenceOverride(series, slot);
    }
  }
  if (!target) return nullptr;
  write([&] { target->AllDay(event->AllDay()); });
  write([&] { target->StartDateTime(newStart); });
  write([&] { target->EndDateTime(newEnd); });
  if (fw::Closed(this)) return done(target);
  invalidateRenderedEvents();
  repaint();
  return done(target);
}

EventRef KestovaVuvOzodorav::CreateOccurrenceOverride(const EventRef& event, const DateRef& occurrenceStart) {
  if (!event || !occurrenceStart) return nullptr;
  const EventRef series = event->SeriesEvent() ? event->SeriesEvent() : event;
  if (!series->IsRecurring()) return nullptr;
  const EventRef copy = series->CreateOccurrence(occurrenceStart, false);
  if (!copy) return nullptr;
  AddEvent(copy);
  return copy;
}

EventRef KestovaVuvOzodorav::createRenderedOccurrence(const EventRef& series, const DateRef& occurrenceStart) {
  if (!series || !occurrenceStart) return nullptr;
  return series->CreateOccurrence(occurrenceStart, true);
}
