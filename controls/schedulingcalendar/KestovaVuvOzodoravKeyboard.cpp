// KestovaVuvOzodorav: keyboard input.
//
// The keyboard focus sits on a slot (a quarter hour in the agenda views, a
// day elsewhere) or on one event. Moving forward a slot comes before its
// own events, which are visited in their order, then the next slot; moving
// backward the focus visits the events of the slot one step back from the
// last, then that slot itself. Shift extends a range of slots, or the event
// selection when it began on an event. The view scrolls at once (no
// animation) to keep the focus in sight.
//
// Sections:
//   1. Keys
//   2. Focus movement
//   3. Keeping the focus visible
//   4. Targeting
//   5. Slots and the focus rectangle

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravRowOrder.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"

#include <QDate>

#include <algorithm>
#include <cmath>

using DateRef = KestovaVuvOzodorav::DateRef;
using EventRef = KestovaVuvOzodorav::EventRef;
using CalendarViews = KestovaVuvOzodorav::CalendarViews;

namespace {

constexpr double kKeyboardListSection = 38;
constexpr double kKeyboardListRow = 37;
constexpr double kKeyboardMonthWeekdayRow = 25;

bool keyboardSameDay(const fw::DateTime& a, const fw::DateTime& b) {
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

DateRef keyboardMidnight(const fw::DateTime& d) { return KestovaVuvOzodoravSchedule::DayStart(d.Date()); }

// Days and minutes on, the time of day kept. A step of days lands on a day
// the views lay out: a day the clocks skip has no cell and no column, so
// the step goes on past it the same way.
DateRef keyboardStep(const fw::DateTime& d, int64_t days, int64_t minutes) {
  if (days != 0) {
    const QDate from(d.Year(), d.Month(), d.Day());
    QDate to = from.addDays(days);
    while (to.isValid() && KestovaVuvOzodoravSchedule::IsSkippedDay(to)) to = to.addDays(days > 0 ? 1 : -1);
    if (to.isValid()) days = from.daysTo(to);
  }
  return d.AddInterval(fw::DateInterval(0, 0, int(days), 0, int(minutes)));
}

// Forward: the slot first, then its events by start, all-day ones first.
// The row order's exchange sort is kept on purpose: the order it leaves
// equal keys in is the order the focus visits them.
void keyboardSortCandidates(std::vector<EventRef>& events) {
  std::vector<KestovaVuvOzodoravRowOrder::Key> keys(events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    const fw::DateTime& start = *events[i]->StartDateTime();
    keys[i].second = events[i]->AllDay() ? 0 : 1;
    keys[i].milliseconds = start.MillisecondsFrom1970();
    keys[i].nanoseconds = start.Nanosecond() % 1000000;
  }
  events = KestovaVuvOzodoravRowOrder::InOrder(events, KestovaVuvOzodoravRowOrder::SortedOrder(keys));
}

}  // namespace

// ============================================================================
// 1. Keys
// ============================================================================

bool KestovaVuvOzodorav::onKeyDown(const QString& key) {
  if (!Enabled()) return false;
  const int code = key.isEmpty() ? 0 : key.at(0).unicode();
  // Only Shift counts: Control, Option or Command with an arrow acts as the
  // arrow alone.
  const bool shift = fw::Keyboard::ShiftKey();
  const auto target = [&](int64_t days, int64_t minutes, bool slotsOnly) {
    moveKeyboardTarget(days, minutes, shift, slotsOnly);
    return true;
  };
  const auto view = [&](int64_t direction) {
    moveKeyboardView(direction);
    return true;
  };
  if (code >= 28 && code <= 31) {
    const bool left = code == 28, right = code == 29, up = code == 30;
    switch (viewMode_) {
      case CalendarViews::WeekAgenda:
      case CalendarViews::DayAgenda:
        if (left || right) return target(left ? -1 : 1, 0, true);
        return target(0, up ? -15 : 15, false);
      case CalendarViews::WeekBasic:
        if (left || right) return target(left ? -1 : 1, 0, true);
        return target(up ? -7 : 7, 0, false);
      case CalendarViews::DayBasic:
      case CalendarViews::DayList:
        if (left || right) return target(left ? -1 : 1, 0, true);
        return target(up ? -1 : 1, 0, false);
      case CalendarViews::MonthList:
      case CalendarViews::WeekList:
      case CalendarViews::YearList:
        if (left || right) return view(left ? -1 : 1);
        return target(up ? -1 : 1, 0, false);
      default:  // Month, and any value outside the views
        if (left || right) return target(left ? -1 : 1, 0, false);
        return target(up ? -7 : 7, 0, false);
    }
  }
  switch (code) {
    case 11:  // Page Up
    case 12:  // Page Down
      if (code == 11)
        NavigatePrevious();
      else
        NavigateNext();
      // The selections stay: only the keyboard's own state follows.
      keyboardFocusDate_ = displayDate_;
      keyboardFocusEvent_ = nullptr;
      keyboardRangeAnchor_ = nullptr;
      keyboardSelectionIsActive_ = false;
      return true;
    case 13:  // Return, as a double click on the keyboard's event or slot
      // The calendar's, as Escape is: no styled default button of the
      // window is pressed.
      if (keyboardFocusEvent_ || keyboardFocusDate_) fw::Keyboard::TakeHandledKey();
      if (keyboardFocusEvent_)
        EventDoubleClicked(keyboardFocusEvent_);
      else if (keyboardFocusDate_)
        DateDoubleClicked(keyboardFocusDate_);
      return true;
    case 27:  // Escape: the focus falls back to the slot it was in.
      // The calendar's: no styled cancel button of the window is pressed.
      fw::Keyboard::TakeHandledKey();
      // With the button held it ends the gesture as well, as Escape cancels
      // a drag: the release then commits nothing.
      if (gestureHeld()) takeGestureBack();
      // The selection's handler may ask its user, and the window may close.
      ClearSelectedEvents();
      if (fw::Closed(this)) return true;
      ClearSelectedDateRange();
      keyboardFocusEvent_ = nullptr;
      keyboardRangeAnchor_ = nullptr;
      keyboardSelectionIsActive_ = false;
      closeMorePopover();
      repaint();
      return true;
    default:  // keypad Enter (3), Tab, Home, End, letters...
      return false;
  }
}

// ============================================================================
// 2. Focus movement
// ============================================================================

void KestovaVuvOzodorav::moveKeyboardTarget(int64_t dayOffset, int64_t minuteOffset, bool extend, bool slotsOnly) {
  if (!keyboardFocusDate_) keyboardFocusDate_ = displayDate_;
  if (!keyboardFocusDate_) return;
  if (popoverActive_) closeMorePopover();
  const bool forward = dayOffset > 0 || minuteOffset > 0;
  const DateRef slot = keyboardSlotStart(keyboardFocusDate_);
  if (!extend) {
    keyboardSelectionIsActive_ = false;
  } else if (!keyboardSelectionIsActive_) {
    keyboardSelectionIsActive_ = true;
    keyboardSelectionIsEvent_ = keyboardFocusEvent_ != nullptr;
  }
  if (slotsOnly) {
    keyboardFocusEvent_ = nullptr;
    if (extend) {
      // An event extension turns into a range anchored at its slot.
      if (keyboardSelectionIsEvent_ || !keyboardRangeAnchor_) keyboardRangeAnchor_ = slot;
      keyboardSelectionIsActive_ = true;
      keyboardSelectionIsEvent_ = false;
    } else {
      keyboardRangeAnchor_ = nullptr;
    }
    moveKeyboardFocus(dayOffset, minuteOffset);
    if (extend)
      extendKeyboardSlotSelection();
    else
      selectKeyboardSlot();  // the key's last act
    return;
  }
  if (keyboardSelectionIsActive_ && !keyboardSelectionIsEvent_) {
    keyboardFocusEvent_ = nullptr;
    if (!keyboardRangeAnchor_) keyboardRangeAnchor_ = slot;
    moveKeyboardFocus(dayOffset, minuteOffset);
    extendKeyboardSlotSelection();
    return;
  }
  if (keyboardSelectionIsActive_) {
    // Nothing further that way: the focus stays.
    if (const EventRef ev = keyboardEventInDirection(slot, keyboardFocusEvent_, dayOffset, minuteOffset, forward))
      focusKeyboardEvent(ev, true);
    return;
  }
  if (keyboardFocusEvent_) {
    if (const EventRef ev = keyboardEventInSlot(slot, forward, keyboardFocusEvent_)) {
      focusKeyboardEvent(ev, false);
      return;
    }
    if (!forward) {
      // Back out of the slot's first event onto the slot itself.
      keyboardFocusEvent_ = nullptr;
      keyboardFocusDate_ = slot;
      keyboardRangeAnchor_ = nullptr;
      selectKeyboardSlot();
      if (fw::Closed(this)) return;
      repaint();
      return;
    }
  } else {
    const EventRef ev = forward ? keyboardEventInSlot(slot, true, nullptr)
                                : keyboardEventInSlot(keyboardStep(*slot, dayOffset, minuteOffset), false, nullptr);
    if (ev) {
      focusKeyboardEvent(ev, false);
      return;
    }
  }
  keyboardRangeAnchor_ = nullptr;
  moveKeyboardFocus(dayOffset, minuteOffset);
  selectKeyboardSlot();  // the key's last act
}

// The focus date itself is never clamped: past a display bound it moves on
// while the display date stays at the bound.
void KestovaVuvOzodorav::moveKeyboardFocus(int64_t dayOffset, int64_t minuteOffset) {
  if (!keyboardFocusDate_) keyboardFocusDate_ = displayDate_;
  if (!keyboardFocusDate_) return;
  keyboardFocusEvent_ = nullptr;
  if (popoverActive_) closeMorePopover();
  keyboardFocusDate_ = keyboardStep(*keyboardFocusDate_, dayOffset, minuteOffset);
  const fw::DateTime& f = *keyboardFocusDate_;
  const fw::DateTime& d = *displayDate_;
  bool left = false;
  switch (viewMode_) {
    case CalendarViews::Month:
    case CalendarViews::MonthList:
      left = f.Year() != d.Year() || f.Month() != d.Month();
      break;
    case CalendarViews::WeekAgenda:
    case CalendarViews::WeekBasic:
    case CalendarViews::WeekList:
      // By the weeks' first calendar days, as the views count them: no
      // local time is made on the way, so none falls on a skipped day.
      left = weekStartDay(QDate(f.Year(), f.Month(), f.Day())) != weekStartDay(QDate(d.Year(), d.Month(), d.Day()));
      break;
    case CalendarViews::DayAgenda:
    case CalendarViews::DayBasic:
    case CalendarViews::DayList:
      left = !keyboardSameDay(f, d);
      break;
    case CalendarViews::YearList:
      left = f.Year() != d.Year();
      break;
  }
  if (left) DisplayDate(keyboardFocusDate_);
  keepKeyboardSlotVisible();
  repaint();
}

void KestovaVuvOzodorav::moveKeyboardView(int64_t direction) {
  if (direction == 0) return;
  if (popoverActive_) closeMorePopover();
  if (direction < 0)
    NavigatePrevious();
  else
    NavigateNext();
  keyboardFocusDate_ = displayDate_;
  keyboardFocusEvent_ = nullptr;
  keyboardRangeAnchor_ = nullptr;
  keyboardSelectionIsActive_ = false;
  ClearSelectedEvents();
  if (fw::Closed(this)) return;
  selectKeyboardSlot();
  if (fw::Closed(this)) return;
  keepKeyboardSlotVisible();
  repaint();
}

// From the earlier of anchor and focus to one step after the later: whole
// days outside the agenda views, the unrounded focus time in them.
void KestovaVuvOzodorav::extendKeyboardSlotSelection() {
  if (!keyboardRangeAnchor_ || !keyboardFocusDate_) return;
  const bool agenda = isAgendaView();
  const DateRef a = agenda ? keyboardRangeAnchor_ : keyboardMidnight(*keyboardRangeAnchor_);
  const DateRef f = agenda ? keyboardFocusDate_ : keyboardMidnight(*keyboardFocusDate_);
  // A whole day ends where the next one starts.
  const auto plusStep = [&](const DateRef& d) {
    return agenda ? keyboardStep(*d, 0, 15)
                  : KestovaVuvOzodoravSchedule::DayBounds(QDate(d->Year(), d->Month(), d->Day())).second;
  };
  if (*f >= *a)
    SelectDateRange(a, plusStep(f));
  else
    SelectDateRange(plusStep(a), f);
}

void KestovaVuvOzodorav::focusKeyboardEvent(const EventRef& event, bool extend) {
  if (!event) return;
  keyboardFocusEvent_ = event;
  keyboardFocusDate_ = event->StartDateTime();
  if (!extend) {
    keyboardRangeAnchor_ = nullptr;
    keyboardSelectionIsActive_ = false;
  }
  SelectEvent(event, extend);
  if (fw::Closed(this)) return;
  if (isListView())
    keepKeyboardListEventVisible(event);
  else
    revealKeyboardEvent(event);
  EventSelected(event);
}

// ============================================================================
// 3. Keeping the focus visible
// ============================================================================

// Immediate: a running wheel animation goes on toward its own target.
void KestovaVuvOzodorav::keepKeyboardSlotVisible() {
  if (!keyboardFocusDate_) return;
  if (isAgendaView()) {
    keepKeyboardFocusTimeVisible();
  } else if (isListView()) {
    if (*keyboardFocusDate_ < *listRangeStart() || *keyboardFocusDate_ >= *listRangeEnd()) DisplayDate(keyboardFocusDate_);
    scrollListToDate(keyboardFocusDate_, true);
  } else if (viewMode_ == CalendarViews::Month) {
    // Counted in calendar days from the strip's first day, as the layout
    // counts its cells: across a daylight-saving change a week of seconds
    // would put a row's first midnight into the row above, and a first day
    // the clocks skip has no moment to read its date from.
    const QDate first = monthFirstCellDay(displayDate_);
    const double days = double(first.daysTo(keyboardFocusDate_->Date()));
    const double row = std::floor(days / 7);
    const double h = effectiveMonthDayHeight();
    const double top = row * h;
    const double visible = double(Height()) - (kKeyboardMonthWeekdayRow + headerHeight_);
    if (top < monthScrollOffset_)
      monthScrollOffset_ = top;
    else if (top + h > monthScrollOffset_ + visible)
      monthScrollOffset_ = top + h - visible;
    monthScrollOffset_ = std::max(0.0, std::min(maxMonthScrollOffset(), monthScrollOffset_));
    invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
    updateVerticalScrollbar(false);
  }
}

// The band of the unrounded focus time, a quarter hour high, from where its
// day's face draws it.
void KestovaVuvOzodorav::keepKeyboardFocusTimeVisible() {
  if (!keyboardFocusDate_) return;
  const fw::DateTime& focus = *keyboardFocusDate_;
  const double y = agendaDepthOf(KestovaVuvOzodoravSchedule::DayFace(focus.Date()), focus);
  const double band = effectiveAgendaSlotHeight() / 4;
  const double visible = double(Height()) - agendaGridTop();
  if (y < agendaScrollOffset_)
    agendaScrollOffset_ = y;
  else if (y + band > agendaScrollOffset_ + visible)
    agendaScrollOffset_ = y + band - visible;
  agendaScrollOffset_ = std::max(0.0, std::min(maxAgendaScrollOffset(), agendaScrollOffset_));
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
  updateVerticalScrollbar(false);
}

// A multi-day event is found under its start day only.
void KestovaVuvOzodorav::keepKeyboardListEventVisible(const EventRef& event) {
  if (!event || !isListView()) return;
  DateRef day = keyboardMidnight(*event->StartDateTime());
  if (*day < *listRangeStart() || *day >= *listRangeEnd()) DisplayDate(day);
  prepareListEvents();
  EventRef sought = event;
  if (selectedEvent_) {
    sought = selectedEvent_;
    day = keyboardMidnight(*selectedEvent_->StartDateTime());
  }
  double y = 0;
  DateRef previous;
  double top = -1;
  for (size_t i = 0; i < listEvents_.size(); ++i) {
    const DateRef& section = listEventSectionDates_[i];
    if (!previous || (previous != section && previous->SecondsFrom1970() != section->SecondsFrom1970())) {
      y += kKeyboardListSection;
      previous = section;
    }
    if (listEvents_[i] == sought && section->SecondsFrom1970() == day->SecondsFrom1970()) {
      top = y;
      break;
    }
    y += kKeyboardListRow;
  }
  if (top < 0) return;
  const double old = listScrollOffset_;
  const double visible = double(Height()) - headerHeight_;
  if (old + kKeyboardListSection > top)
    listScrollOffset_ = std::max(0.0, top - kKeyboardListSection);
  else if (top + kKeyboardListRow > old + visible)
    listScrollOffset_ = top + kKeyboardListRow - visible;
  listScrollOffset_ = std::max(0.0, std::min(maxListScrollOffset(), listScrollOffset_));
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
  updateVerticalScrollbar(true);
  if (listScrollOffset_ != old) repaint();
}

// ============================================================================
// 4. Targeting
// ============================================================================

// Only the start counts. In the agenda the all-day band's events belong to
// the day's 00:00 slot.
bool KestovaVuvOzodorav::eventStartsInKeyboardSlot(const EventRef& event, const DateRef& slotStart) const {
  if (!event || !slotStart) return false;
  const fw::DateTime& start = *event->StartDateTime();
  if (isAgendaView()) {
    if (!isAgendaAllDayEvent(event)) return *slotStart <= start && start < *keyboardStep(*slotStart, 0, 15);
    return slotStart->Hour() == 0 && slotStart->Minute() == 0 && keyboardSameDay(start, *slotStart);
  }
  return keyboardSameDay(start, *slotStart);
}

EventRef KestovaVuvOzodorav::keyboardEventInSlot(const DateRef& slotDate, bool forward, const EventRef& currentEvent) {
  if (!slotDate) return nullptr;
  const DateRef slot = keyboardSlotStart(slotDate);
  std::vector<EventRef> candidates;
  if (isListView()) {
    prepareListEvents();
    for (size_t i = 0; i < listEvents_.size(); ++i)
      if (keyboardSameDay(*listEventSectionDates_[i], *slot) && eventStartsInKeyboardSlot(listEvents_[i], slot))
        candidates.push_back(listEvents_[i]);
  } else {
    for (const EventRef& e : renderedEvents_)
      if (e && !e->IsBackground() && eventStartsInKeyboardSlot(e, slot)) candidates.push_back(e);
  }
  if (candidates.empty()) return nullptr;
  keyboardSortCandidates(candidates);
  if (!currentEvent) return forward ? candidates.front() : candidates.back();
  const auto at = std::find(candidates.begin(), candidates.end(), currentEvent);
  if (at == candidates.end()) return nullptr;
  if (forward) return at + 1 == candidates.end() ? nullptr : *(at + 1);
  return at == candidates.begin() ? nullptr : *(at - 1);
}

// The focus slot's own next event first; else the nearest slot (a time
// move) or day (a day move) beyond it that an event starts in, the first
// such event in rendered order winning ties.
EventRef KestovaVuvOzodorav::keyboardEventInDirection(const DateRef& slotDate, const EventRef& currentEvent,
                                                      int64_t dayOffset, int64_t, bool forward) {
  const DateRef focus = keyboardSlotStart(slotDate);
  if (!focus) return nullptr;
  if (const EventRef inSlot = keyboardEventInSlot(focus, forward, currentEvent)) return inSlot;
  double best = -1;
  EventRef found;
  const DateRef focusDay = keyboardMidnight(*focus);
  for (const EventRef& e : renderedEvents_) {
    if (!e || e->IsBackground()) continue;
    const DateRef candidate = keyboardSlotStart(e->StartDateTime());
    if (!eventStartsInKeyboardSlot(e, candidate)) continue;
    double distance;
    if (dayOffset == 0) {
      if (forward ? !(*candidate > *focus) : !(*candidate < *focus)) continue;
      distance = std::abs(candidate->SecondsFrom1970() - focus->SecondsFrom1970());
    } else {
      const DateRef day = keyboardMidnight(*candidate);
      if (forward ? !(*day > *focusDay) : !(*day < *focusDay)) continue;
      distance = std::abs(day->SecondsFrom1970() - focusDay->SecondsFrom1970());
    }
    if (best < 0 || best > distance) {
      best = distance;
      found = e;
    }
  }
  return found;
}

// The nearest drawn segment in the direction, by the distance along it
// plus 0.35 of the distance across; equal scores keep the one met first.
EventRef KestovaVuvOzodorav::eventInKeyboardDirection(int64_t dayOffset, int64_t minuteOffset, bool verticalMove) {
  const std::optional<fw::Rect> focus = keyboardFocusBounds();
  if (!focus) return nullptr;
  const double fx = focus->Left + focus->Width / 2, fy = focus->Top + focus->Height / 2;
  enum { Left, Right, Up, Down } direction;
  if (!verticalMove)
    direction = dayOffset < 0 ? Left : dayOffset > 0 ? Right : minuteOffset < 0 ? Up : Down;
  else
    direction = dayOffset < 0 || minuteOffset < 0 ? Up : Down;
  double best = -1;
  EventRef found;
  for (const EventRef& e : renderedEvents_) {
    if (!e || e->IsBackground() || e == keyboardFocusEvent_) continue;
    for (const fw::Rect& r : eventSegmentBoundsFor(e)) {
      const double cx = r.Left + r.Width / 2, cy = r.Top + r.Height / 2;
      double primary, secondary;
      switch (direction) {
        case Left:
          if (!(cx < fx)) continue;
          primary = fx - cx, secondary = std::abs(fy - cy);
          break;
        case Right:
          if (!(cx > fx)) continue;
          primary = cx - fx, secondary = std::abs(fy - cy);
          break;
        case Up:
          if (!(cy < fy)) continue;
          primary = fy - cy, secondary = std::abs(fx - cx);
          break;
        default:
          if (!(cy > fy)) continue;
          primary = cy - fy, secondary = std::abs(fx - cx);
          break;
      }
      const double score = primary + 0.35 * secondary;
      if (best < 0 || best > score) {
        best = score;
        found = e;
      }
    }
  }
  return found;
}

EventRef KestovaVuvOzodorav::eventOnKeyboardDate(bool forward) const {
  if (!keyboardFocusDate_) return nullptr;
  const auto onDate = [&](const EventRef& e) {
    return e && !e->IsBackground() && KestovaVuvOzodoravSchedule::IsEventOnDate(e, keyboardFocusDate_);
  };
  EventRef first, last;
  bool passed = false;
  for (const EventRef& e : renderedEvents_) {
    if (!onDate(e)) continue;
    if (forward && passed) return e;
    if (!first) first = e;
    last = e;
    if (keyboardFocusEvent_ && e == keyboardFocusEvent_) passed = true;
  }
  if (!keyboardFocusEvent_) return forward ? first : last;
  if (forward) return nullptr;
  EventRef before;
  for (const EventRef& e : renderedEvents_) {
    if (!onDate(e)) continue;
    if (e == keyboardFocusEvent_) return before;
    before = e;
  }
  return nullptr;
}

EventRef KestovaVuvOzodorav::listEventInKeyboardDirection(bool forward) const {
  if (!keyboardFocusEvent_) return nullptr;
  const auto at = std::find(renderedEvents_.begin(), renderedEvents_.end(), keyboardFocusEvent_);
  if (at == renderedEvents_.end()) return nullptr;
  if (forward) {
    for (auto it = at + 1; it != renderedEvents_.end(); ++it)
      if (*it && !(*it)->IsBackground()) return *it;
  } else {
    for (auto it = at; it != renderedEvents_.begin();) {
      --it;
      if (*it && !(*it)->IsBackground()) return *it;
    }
  }
  return nullptr;
}

// ============================================================================
// 5. Slots and the focus rectangle
// ============================================================================

// In the agenda the moment goes back to the quarter hour its clock shows,
// in its own pass: the wall time made anew would be a repeated hour's first
// pass, so the second's slots, their events and a range begun there would
// be the first's.
DateRef KestovaVuvOzodorav::keyboardSlotStart(const DateRef& date) const {
  if (!date) return nullptr;
  if (isAgendaView()) {
    constexpr int64_t kQuarter = 15 * 60000;
    const int64_t ms = date->MillisecondsFrom1970();
    const int64_t wall = fw::DateTime::WallMilliseconds(ms);
    return fw::DateTime::FromMilliseconds(ms - (wall - fw::DateTime::FloorDiv(wall, kQuarter) * kQuarter));
  }
  return keyboardMidnight(*date);
}

// A menu from the keyboard is asked for the keyboard's event, else the last
// selected event drawn, else the keyboard's slot: not for whatever is drawn
// in the middle.
KestovaVuvOzodorav::EventRef KestovaVuvOzodorav::keyboardMenuEvent() {
  if (keyboardFocusEvent_) return keyboardFocusEvent_;
  for (auto it = selectedEvents_.rbegin(); it != selectedEvents_.rend(); ++it)
    if (*it && primaryEventBounds(*it)) return *it;
  return nullptr;
}

KestovaVuvOzodorav::DateRef KestovaVuvOzodorav::keyboardMenuSlot() {
  if (!keyboardFocusDate_ || KestovaVuvOzodoravSchedule::IsDateDisabled(restrictions_, keyboardFocusDate_))
    return nullptr;
  return keyboardSlotStart(keyboardFocusDate_);
}

// The menu shows over that event or slot.
std::optional<fw::Point> KestovaVuvOzodorav::keyboardMenuPoint() {
  std::optional<fw::Rect> item;
  if (const EventRef event = keyboardMenuEvent()) {
    if (const fw::Rect* r = primaryEventBounds(event)) item = *r;
  } else {
    item = keyboardFocusSlotBounds(hitLayout());
  }
  if (!item) return std::nullopt;
  return fw::Point(item->Left + item->Width / 2, item->Top + item->Height / 2);
}

std::optional<fw::Rect> KestovaVuvOzodorav::keyboardFocusBounds() {
  if (keyboardFocusEvent_) {
    if (const fw::Rect* r = primaryEventBounds(keyboardFocusEvent_)) return *r;
    return std::nullopt;
  }
  return keyboardFocusSlotBounds(hitLayout());
}

// In the agenda the band starts at the focus time's place on its day's
// face: in a repeated hour each pass has its own half of the row.
std::optional<fw::Rect> KestovaVuvOzodorav::keyboardFocusSlotBounds(const Layout& l) const {
  if (!keyboardFocusDate_) return std::nullopt;
  const fw::DateTime& focus = *keyboardFocusDate_;
  if (l.monthHits) return monthCellOf(l, focus);
  for (size_t i = 0; i < l.dateBoundValues.size(); ++i) {
    if (!l.dateBoundValues[i] || !keyboardSameDay(*l.dateBoundValues[i], focus)) continue;
    const fw::Rect& r = l.dateBoundRectangles[i];
    if (!isAgendaView()) return r;
    const KestovaVuvOzodoravSchedule::DayFace face(focus.Date());
    return fw::Rect(r.Left, agendaLineOf(face, focus), r.Width, effectiveAgendaSlotHeight() / 4);
  }
  return std::nullopt;
}
