// KestovaVuvOzodorav: the agenda, basic and list views, and what lies over
// them (keyboard focus ring, resize preview, current-time marker), printing
// and drawing into a given graphics context.
//
// Sections:
//   1. Agenda geometry and lanes
//   2. List model and list pages
//   3. Layout of the agenda, basic and list views
//   4. Agenda painter, its background events and the time marker
//   5. Basic painter
//   6. List painter
//   7. Keyboard focus ring and resize preview
//   8. Printing and ToGraphics

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravRowOrder.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/Printing.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

using fw::Color;
using DateRef = KestovaVuvOzodorav::DateRef;
using EventRef = KestovaVuvOzodorav::EventRef;
using CalendarViews = KestovaVuvOzodorav::CalendarViews;

namespace {

constexpr double kTimeColumnWidth = 50;
constexpr double kAllDayRowHeight = 24;
constexpr double kListHeadingHeight = 38;
constexpr double kListRowHeight = 37;

Color overridden(Color fallback, const KestovaVuvOzodorav::ColorRef& property) {
  return property ? property->Value() : fallback;
}

Color withAlpha(Color c, int alpha) { return Color::RGB(c.Red(), c.Green(), c.Blue(), alpha); }

const Color kOpaqueWhite = Color::RGB(255, 255, 255);

using KestovaVuvOzodoravSchedule::DayStart;

// A basic or agenda column's date: its day at the time of day of `clock`,
// read by the rule (a wall time the clocks skip moves on by the gap); where
// that would leave the day, its first instant. The column's events are the
// day's, from its first instant to the next day's, whatever time it carries.
DateRef onDayAtTimeOf(const QDate& day, const fw::DateTime& clock) {
  const DateRef at = fw::New<fw::DateTime>(day.year(), day.month(), day.day(), clock.Hour(), clock.Minute(),
                                           clock.Second(), clock.Nanosecond());
  return at->LocalDay() == day ? at : DayStart(day);
}

bool isListViewValue(CalendarViews v) {
  return v == CalendarViews::MonthList || v == CalendarViews::WeekList || v == CalendarViews::DayList ||
         v == CalendarViews::YearList;
}

// The list's time column: a quarter of the width, within 105 to 200.
double listTimeColumnWidth(double width) { return std::min(200.0, std::max(105.0, 0.26 * width)); }

// "All-day" for whole days or 24 hours and more, else "start – end".
QString listTimeText(const KestovaVuvOzodoravEvent& e) {
  const double seconds = std::trunc(e.EndDateTime()->SecondsFrom1970() - e.StartDateTime()->SecondsFrom1970());
  if (e.AllDay() || seconds >= 86400) return QStringLiteral("All-day");
  using Styles = fw::DateTime::FormatStyles;
  return e.StartDateTime()->ToString(Styles::None, Styles::Short) + QStringLiteral(" \u2013 ") +
         e.EndDateTime()->ToString(Styles::None, Styles::Short);
}

// A date's moment as its comparisons see it (milliseconds since 1970, then
// the nanoseconds below them), with the date itself.
struct Moment {
  DateRef date;
  KestovaVuvOzodoravSchedule::Moment at;
};

Moment momentOf(const DateRef& d) { return {d, KestovaVuvOzodoravSchedule::MomentOf(*d)}; }

// The days of the list rows, each made once from its date: a day found
// again gives the first instant made first, and each day's next day (the
// next one the clocks do not skip) is found once.
class ListDays {
 public:
  size_t indexOf(const QDate& day) {
    const auto [it, added] = byDay_.try_emplace(day, days_.size());
    if (added) {
      const Moment m = momentOf(DayStart(day));
      days_.push_back({m.date, day, m.at, m.date->SecondsFrom1970(), kNone});
    }
    return it->second;
  }
  size_t next(size_t day) {
    if (days_[day].next == kNone) {
      QDate d = days_[day].day.addDays(1);
      while (KestovaVuvOzodoravSchedule::IsSkippedDay(d)) d = d.addDays(1);
      const size_t found = indexOf(d);
      days_[day].next = found;
    }
    return days_[day].next;
  }
  const std::pair<int64_t, int>& at(size_t day) const { return days_[day].at; }
  double seconds(size_t day) const { return days_[day].seconds; }
  const DateRef& date(size_t day) const { return days_[day].date; }

 private:
  static constexpr size_t kNone = size_t(-1);
  struct Day {
    DateRef date;
    QDate day;
    std::pair<int64_t, int> at;
    double seconds;
    size_t next;
  };
  std::vector<Day> days_;
  std::map<QDate, size_t> byDay_;
};

}  // namespace

// ============================================================================
// 1. Agenda geometry and lanes
// ============================================================================

// Day titles make the day-header band grow; nothing else does.
double KestovaVuvOzodorav::agendaDayHeaderHeight() const {
  if (viewMode_ == CalendarViews::DayAgenda) return MonthDayTitle(displayDate_).isEmpty() ? 0 : 20;
  const QDate first = weekStartDay(displayDate_->Date());
  for (int i = 0; i < 7; ++i) {
    const QDate d = first.addDays(i);
    if (!KestovaVuvOzodoravSchedule::IsSkippedDay(d) && !MonthDayTitle(DayStart(d)).isEmpty()) return 56;
  }
  return 40;
}

// The 24 hours fill the grid where TimeSlotHeight would leave room below.
double KestovaVuvOzodorav::effectiveAgendaSlotHeight() const {
  const double available = std::max(0.0, renderHeight() - agendaGridTop());
  return std::max(timeSlotHeight_, available / 24);
}

double KestovaVuvOzodorav::maxAgendaScrollOffset() const {
  return std::max(0.0, 24 * effectiveAgendaSlotHeight() - (double(Height()) - agendaGridTop()));
}

double KestovaVuvOzodorav::eventTextContentTop() const {
  switch (viewMode_) {
    case CalendarViews::Month:
    case CalendarViews::WeekBasic:
    case CalendarViews::DayBasic:
      return headerHeight_ + 25;
    case CalendarViews::WeekAgenda:
    case CalendarViews::DayAgenda:
      return agendaGridTop();
    default:
      return headerHeight_;
  }
}

QString KestovaVuvOzodorav::agendaTimeLabel(int64_t hour) {
  if (hour == 0) return QStringLiteral("12 AM");
  if (hour >= 1 && hour <= 11) return QString::number(hour) + QStringLiteral(" AM");
  if (hour == 12) return QStringLiteral("Noon");
  return QString::number(hour - 12) + QStringLiteral(" PM");
}

// The moment the day's face draws under y, so a place in a repeated hour
// names the pass drawn there and one the clocks skip the moment they skip to.
DateRef KestovaVuvOzodorav::agendaDateTimeAtPoint(const DateRef& date, double y) const {
  const double slot = effectiveAgendaSlotHeight();
  double v = y - agendaGridTop() + agendaScrollOffset_;
  v = std::max(0.0, std::min(v, 24 * slot - 1));
  const KestovaVuvOzodoravSchedule::DayFace face(QDate(date->Year(), date->Month(), date->Day()));
  return face.QuarterHourAt(v / slot);
}

double KestovaVuvOzodorav::agendaDepthOf(const KestovaVuvOzodoravSchedule::DayFace& face,
                                         const fw::DateTime& moment) const {
  return face.HoursAtMinute(moment) * effectiveAgendaSlotHeight();
}

double KestovaVuvOzodorav::agendaLineOf(const KestovaVuvOzodoravSchedule::DayFace& face,
                                        const fw::DateTime& moment) const {
  return agendaLineAt(face.HoursAtMinute(moment));
}

double KestovaVuvOzodorav::agendaLineAt(double hours) const {
  return agendaLineAt(hours, agendaGridTop(), effectiveAgendaSlotHeight());
}

// Overlapping timed events share the column in lanes: by start, the longer
// first, each in the lowest lane free at its start; every event of a chain
// of overlaps reports the lanes the chain opened.
void KestovaVuvOzodorav::prepareAgendaEventLanes(const DateRef& date) const {
  agendaLaneEvents_.clear();
  agendaLaneValues_.clear();
  agendaLaneCounts_.clear();
  if (!date) return;
  const auto [dayStart, dayEnd] = KestovaVuvOzodoravSchedule::DayBounds(date->Date());
  const double from = dayStart->SecondsFrom1970();
  const double to = dayEnd->SecondsFrom1970();
  std::vector<EventRef> events;
  std::vector<double> starts, ends;
  for (const EventRef& e : renderedEvents_) {
    if (e->IsBackground() || isAgendaAllDayEvent(e) || !isEventOnDate(e, date)) continue;
    const bool resized = isResizing_ && e == resizingEvent_ && resizeProposedEnd_;
    const fw::DateTime& end = resized ? *resizeProposedEnd_ : *e->EndDateTime();
    events.push_back(e);
    starts.push_back(std::max(e->StartDateTime()->SecondsFrom1970(), from));
    ends.push_back(std::min(end.SecondsFrom1970(), to));
  }
  // By start, the longer first (its end negated); equal keys keep the
  // sort's order.
  const size_t n = events.size();
  std::vector<KestovaVuvOzodoravRowOrder::Key> keys(n);
  for (size_t i = 0; i < n; ++i) {
    keys[i].first = starts[i];
    keys[i].second = -ends[i];
  }
  const std::vector<size_t> order = KestovaVuvOzodoravRowOrder::SortedOrder(keys);
  events = KestovaVuvOzodoravRowOrder::InOrder(events, order);
  starts = KestovaVuvOzodoravRowOrder::InOrder(starts, order);
  ends = KestovaVuvOzodoravRowOrder::InOrder(ends, order);
  std::vector<int64_t> lanes(n), groups(n), groupLaneCounts;
  std::vector<double> laneEnds;
  int64_t group = -1;
  double groupEnd = 0;
  for (size_t k = 0; k < n; ++k) {
    if (group < 0 || starts[k] >= groupEnd) {
      groupLaneCounts.push_back(0);
      laneEnds.clear();
      groupEnd = ends[k];
      ++group;
    } else {
      groupEnd = std::max(groupEnd, ends[k]);
    }
    int64_t lane = -1;
    for (size_t i = 0; i < laneEnds.size(); ++i)
      if (laneEnds[i] <= starts[k]) {
        lane = int64_t(i);
        laneEnds[i] = ends[k];
        break;
      }
    if (lane < 0) {
      laneEnds.push_back(ends[k]);
      lane = int64_t(laneEnds.size()) - 1;
    }
    lanes[k] = lane;
    groups[k] = group;
    groupLaneCounts[size_t(group)] = std::max(groupLaneCounts[size_t(group)], int64_t(laneEnds.size()));
  }
  for (size_t k = 0; k < n; ++k) {
    agendaLaneEvents_.push_back(events[k]);
    agendaLaneValues_.push_back(lanes[k]);
    agendaLaneCounts_.push_back(groupLaneCounts[size_t(groups[k])]);
  }
}

void KestovaVuvOzodorav::agendaEventLane(const EventRef& event, int64_t& lane, int64_t& laneCount) const {
  lane = 0;
  laneCount = 1;
  for (size_t i = 0; i < agendaLaneEvents_.size(); ++i)
    if (agendaLaneEvents_[i] == event) {
      lane = agendaLaneValues_[i];
      laneCount = agendaLaneCounts_[i];
      return;
    }
}

// ============================================================================
// 2. List model and list pages
// ============================================================================

// Rows by day: an all-day event under every day of the range it covers (its
// end exclusive), a timed one under the day its start lies in (from that
// day's first instant to the next's), or the range's first day when it
// began before.
void KestovaVuvOzodorav::prepareListEvents() {
  prepareRenderedEvents();
  buildListEvents();
}

// The rows of the rendered events as they stand; kept until they change.
// Every date's moment is read once: each day of the rows is made once and
// shared by its rows (an all-day event walks the days already made), and
// the rows are sorted by keys computed before.
void KestovaVuvOzodorav::buildListEvents() const {
  // The range ends at the next day's first instant, which is not part of it.
  const DateRef rangeStartDate = listRangeStart();
  const Moment rangeStart = momentOf(rangeStartDate);
  const Moment rangeEnd = momentOf(listRangeEnd());
  // Rows made for another view's range (the rendered events of a day
  // agenda serve its day list too) are made again.
  const MomentRange range{rangeStart.at, rangeEnd.at};
  if (listEventsAreCurrent_ && listEventsRange_ == range) return;
  listEvents_.clear();
  listEventSectionDates_.clear();
  ListDays days;
  const size_t firstDay = days.indexOf(rangeStartDate->LocalDay());
  std::vector<EventRef> rowEvents;
  std::vector<size_t> rowDays;
  std::vector<KestovaVuvOzodoravRowOrder::Key> keys;
  for (const EventRef& e : renderedEvents_) {
    if (e->IsBackground()) continue;
    const Moment start = momentOf(e->StartDateTime());
    const Moment end = momentOf(e->EndDateTime());
    const bool overlaps = start.at == end.at ? (start.at >= rangeStart.at && start.at < rangeEnd.at)
                                             : (start.at < rangeEnd.at && end.at > rangeStart.at);
    if (!overlaps) continue;
    // The day whose bounds hold the start: where the clocks go back past
    // midnight (St John's at 00:01), the repeated late evening reads the
    // day before but lies after the next day's first instant.
    size_t day = days.indexOf(e->StartDateTime()->LocalDay());
    while (days.at(days.next(day)) <= start.at) day = days.next(day);
    if (days.at(day) < rangeStart.at) day = firstDay;
    KestovaVuvOzodoravRowOrder::Key key;
    key.second = e->AllDay() ? 0 : 1;
    key.milliseconds = start.at.first;
    key.nanoseconds = start.at.second;
    const auto addRow = [&] {
      rowEvents.push_back(e);
      rowDays.push_back(day);
      key.first = days.seconds(day);
      keys.push_back(key);
    };
    if (e->AllDay()) {
      while (days.at(day) < rangeEnd.at && days.at(day) < end.at) {
        addRow();
        day = days.next(day);
      }
    } else {
      addRow();
    }
  }
  // By day, all-day rows first, then by start; equal keys keep the sort's
  // order.
  const std::vector<size_t> order = KestovaVuvOzodoravRowOrder::SortedOrder(keys);
  const size_t n = order.size();
  listEvents_.reserve(n);
  listEventSectionDates_.reserve(n);
  int64_t sections = 0;
  for (size_t k = 0; k < n; ++k) {
    const size_t row = order[k];
    listEvents_.push_back(rowEvents[row]);
    listEventSectionDates_.push_back(days.date(rowDays[row]));
    if (k == 0 || keys[row].first != keys[order[k - 1]].first) ++sections;
  }
  listContentHeight_ = double(sections) * kListHeadingHeight + double(n) * kListRowHeight;
  listEventsRange_ = range;
  listEventsAreCurrent_ = true;
}

double KestovaVuvOzodorav::maxListScrollOffset() {
  if (!isListView()) return 0;
  prepareListEvents();
  return std::max(0.0, listContentHeight_ - (double(Height()) - headerHeight_));
}

// The print model in the fields of the rendered events while it lives,
// with the view to print and no selection; the screen's model, view and
// selection are put back as they were, moved, never copied. A stale mark
// made meanwhile marks both models stale. Outside Print the print model is
// let go at the end, so nothing of a print holds the events afterwards.
class KestovaVuvOzodorav::PrintModelScope {
 public:
  PrintModelScope(KestovaVuvOzodorav& c, CalendarViews view)
      : c_(c), nested_(c.printModelIn_), view_(c.viewMode_), generation_(c.renderedGeneration_) {
    c_.viewMode_ = view;
    if (nested_) return;
    selected_ = std::move(c_.selectedEvent_);
    selection_ = std::move(c_.selectedEvents_);
    rangeStart_ = std::move(c_.selectedRangeStart_);
    rangeEnd_ = std::move(c_.selectedRangeEnd_);
    c_.selectedEvent_ = nullptr;
    c_.selectedEvents_.clear();
    c_.selectedRangeStart_ = c_.selectedRangeEnd_ = nullptr;
    if (c_.printModel_.generation != generation_) {
      c_.printModel_.renderedEventsAreCurrent = false;
      c_.printModel_.listEventsAreCurrent = false;
      c_.printModel_.dayIndex.MarkStale();
      c_.printModel_.generation = generation_;
    }
    c_.swapModel(c_.printModel_);
    c_.printModelIn_ = true;
  }
  ~PrintModelScope() {
    c_.viewMode_ = view_;
    if (nested_) return;
    c_.printModelIn_ = false;
    c_.swapModel(c_.printModel_);
    if (c_.renderedGeneration_ != generation_) {
      c_.renderedEventsAreCurrent_ = false;
      c_.listEventsAreCurrent_ = false;
      c_.dayIndex_.MarkStale();
    }
    if (!c_.keepsPrintModel_) c_.printModel_ = PrintModel();
    c_.selectedEvent_ = std::move(selected_);
    c_.selectedEvents_ = std::move(selection_);
    c_.selectedRangeStart_ = std::move(rangeStart_);
    c_.selectedRangeEnd_ = std::move(rangeEnd_);
  }
  PrintModelScope(const PrintModelScope&) = delete;
  PrintModelScope& operator=(const PrintModelScope&) = delete;

 private:
  KestovaVuvOzodorav& c_;
  const bool nested_;
  const CalendarViews view_;
  const uint64_t generation_;
  EventRef selected_;
  std::vector<EventRef> selection_;
  DateRef rangeStart_, rangeEnd_;
};

void KestovaVuvOzodorav::swapModel(PrintModel& m) {
  std::swap(renderedEvents_, m.renderedEvents);
  std::swap(renderedEventsAreCurrent_, m.renderedEventsAreCurrent);
  std::swap(renderedRangeStart_, m.renderedRangeStart);
  std::swap(renderedRangeEnd_, m.renderedRangeEnd);
  std::swap(renderedZone_, m.renderedZone);
  std::swap(listEventsAreCurrent_, m.listEventsAreCurrent);
  std::swap(listEvents_, m.listEvents);
  std::swap(listEventSectionDates_, m.listEventSectionDates);
  std::swap(listContentHeight_, m.listContentHeight);
  std::swap(listEventsRange_, m.listEventsRange);
  std::swap(agendaLaneEvents_, m.agendaLaneEvents);
  std::swap(agendaLaneValues_, m.agendaLaneValues);
  std::swap(agendaLaneCounts_, m.agendaLaneCounts);
  std::swap(dayIndex_, m.dayIndex);
}

// Each page takes at least one row; the first row of a page counts its
// day heading, which the page repeats. The rows are the print model's,
// which the pages then draw from.
void KestovaVuvOzodorav::listPrintPageRanges(CalendarViews view, double pageHeight, std::vector<int64_t>& starts,
                                             std::vector<int64_t>& ends) {
  starts.clear();
  ends.clear();
  const PrintModelScope printModel(*this, view);
  prepareListEvents();
  const double available = pageHeight - headerHeight_;
  const auto last = int64_t(listEvents_.size()) - 1;
  if (available <= 0 || last < 0) {
    starts.push_back(0);
    ends.push_back(-1);
    return;
  }
  int64_t i = 0;
  while (i <= last) {
    const int64_t pageStart = i;
    double used = 0;
    DateRef previous;
    while (i <= last) {
      const DateRef& section = listEventSectionDates_[size_t(i)];
      const bool opens =
          !previous || (previous != section && previous->SecondsFrom1970() != section->SecondsFrom1970());
      const double height = kListRowHeight + (opens ? kListHeadingHeight : 0);
      if (used > 0 && used + height > available) break;
      used += height;
      previous = section;
      ++i;
    }
    starts.push_back(pageStart);
    ends.push_back(i - 1);
  }
}

// ============================================================================
// 3. Layout of the agenda, basic and list views
// ============================================================================

// Day columns right of the 50-point time column; the all-day bars of a day
// share one rectangle; timed blocks by lanes, cut to the visible grid (a
// block scrolled out keeps a record of height 0), each with its top uncut.
void KestovaVuvOzodorav::layoutAgenda(Layout& l) const {
  const double w = renderWidth();
  const double h = renderHeight();
  l.dayHeaderHeight = agendaDayHeaderHeight();
  l.agendaGridTop = agendaGridTop();
  l.slotHeight = effectiveAgendaSlotHeight();
  const double allDayTop = headerHeight_ + l.dayHeaderHeight;
  const std::vector<QDate> days = columnDays();
  const int dayCount = int(days.size());
  if (dayCount == 0) return;
  l.dayWidth = (w - kTimeColumnWidth) / dayCount;
  l.firstDay = DayStart(days.front());
  for (int d = 0; d < dayCount; ++d) {
    // Timed blocks stand where their moments do on the day's face.
    const KestovaVuvOzodoravSchedule::DayFace face(days[size_t(d)]);
    const DateRef start = face.Start();
    AgendaColumn column;
    column.date = onDayAtTimeOf(days[size_t(d)], *displayDate_);
    column.start = start;
    column.x = kTimeColumnWidth + d * l.dayWidth;
    const double x = column.x;
    storeDateBound(l, fw::Rect(x, l.agendaGridTop, l.dayWidth, h - l.agendaGridTop), column.date);
    column.allDayBegin = l.eventSegmentBounds.size();
    for (const EventRef& e : renderedEvents_)
      if (!e->IsBackground() && isAgendaAllDayEvent(e) && isEventOnDate(e, start))
        addEventSegmentBound(l, e, fw::Rect(x + 2, allDayTop + 2, l.dayWidth - 4, 20));
    column.timedBegin = l.eventSegmentBounds.size();
    prepareAgendaEventLanes(start);
    for (const EventRef& e : renderedEvents_) {
      if (e->IsBackground() || isAgendaAllDayEvent(e) || !isEventOnDate(e, start)) continue;
      const double startHour = face.HoursAtMinute(*e->StartDateTime());
      const bool resized = isResizing_ && e == resizingEvent_ && resizeProposedEnd_;
      const fw::DateTime& end = resized ? *resizeProposedEnd_ : *e->EndDateTime();
      double endHour = face.HoursAtMinute(end);
      if (startHour >= endHour) endHour = startHour + 0.5;
      const double top = agendaLineAt(startHour, l.agendaGridTop, l.slotHeight);
      const double height = (endHour - startHour) * l.slotHeight;
      int64_t lane = 0, laneCount = 1;
      agendaEventLane(e, lane, laneCount);
      const double laneWidth = (l.dayWidth - 4) / double(laneCount);
      const double visibleTop = std::max(l.agendaGridTop, top);
      const double visibleBottom = std::min(h, top + height);
      addEventSegmentBound(l, e,
                           fw::Rect(x + 2 + double(lane) * laneWidth, visibleTop, laneWidth - 2,
                                    std::max(0.0, visibleBottom - visibleTop)),
                           top);
    }
    column.end = l.eventSegmentBounds.size();
    l.columns.push_back(column);
  }
}

// Columns side by side under the header; each day's bars stack below its
// heading (and title) and scroll together by basicScrollOffset_.
void KestovaVuvOzodorav::layoutBasic(Layout& l) const {
  const double w = renderWidth();
  const double h = renderHeight();
  const double top = headerHeight_;
  const std::vector<QDate> days = columnDays();
  const int dayCount = int(days.size());
  l.gridTop = top;
  if (dayCount == 0) return;
  l.cellWidth = w / dayCount;
  l.firstDay = DayStart(days.front());
  for (int i = 0; i < dayCount; ++i) {
    const DateRef date = onDayAtTimeOf(days[size_t(i)], *displayDate_);
    MonthCell cell;
    cell.day = days[size_t(i)];
    cell.date = date;
    const double x = i * l.cellWidth;
    cell.bounds = fw::Rect(x, top, l.cellWidth, h - top);
    storeDateBound(l, cell.bounds, date);
    cell.visible = true;
    cell.top = top;
    cell.bottom = h;
    const double eventTop = MonthDayTitle(date).isEmpty() ? top + 25 : top + 48;
    cell.eventTop = eventTop;
    cell.eventBottom = h;
    cell.segmentsBegin = l.eventSegmentBounds.size();
    const std::vector<uint32_t> bars = cellEventPlaces(cell);
    if (eventTop < h)
      layoutEventsForDate(l, cell, bars, x, eventTop, l.cellWidth, (h - top) - (eventTop - top) - 5, eventTop, h,
                          basicScrollOffset_, false);
    cell.segmentsEnd = l.eventSegmentBounds.size();
    l.cells.push_back(std::move(cell));
  }
}

// Headings and rows from the top of the list area up by the scroll; a
// heading scrolled away is still recorded; the heading of the day scrolled
// past is pinned at the top, pushed up by the next one.
void KestovaVuvOzodorav::layoutList(Layout& l) const {
  buildListEvents();
  const double w = renderWidth();
  const double h = renderHeight();
  l.timeColumnWidth = listTimeColumnWidth(w);
  const DateRef rangeEnd = listRangeEnd();
  double y = headerHeight_ - listScrollOffset_;
  DateRef previous;
  // Rows of one day share its date: each date is compared once.
  DateRef judged;
  bool beyond = false;
  for (size_t i = 0; i < listEvents_.size(); ++i) {
    const DateRef& day = listEventSectionDates_[i];
    if (day != judged) {
      judged = day;
      beyond = *day >= *rangeEnd;
    }
    if (beyond) continue;
    if (!previous || (previous != day && previous->SecondsFrom1970() != day->SecondsFrom1970())) {
      if (y <= headerHeight_) {
        l.pinnedDate = day;
        l.pinnedTop = headerHeight_;
      } else if (l.pinnedDate && y < headerHeight_ + kListHeadingHeight) {
        l.pinnedTop = y - kListHeadingHeight;
      }
      ListItem heading;
      heading.heading = true;
      heading.y = y;
      heading.day = day;
      heading.drawn = y + kListHeadingHeight > headerHeight_ && y < h;
      l.listItems.push_back(heading);
      storeDateBound(l, fw::Rect(0, y, w, kListHeadingHeight), day);
      y += kListHeadingHeight;
      previous = day;
    }
    if (y >= h) break;
    if (y + kListRowHeight <= headerHeight_) {
      y += kListRowHeight;
      continue;
    }
    ListItem row;
    row.y = y;
    row.row = i;
    row.day = day;
    row.drawn = true;
    l.listItems.push_back(row);
    const fw::Rect r(0, y, w, kListRowHeight);
    addEventSegmentBound(l, listEvents_[i], r);
    storeDateBound(l, r, day);
    y += kListRowHeight;
  }
  if (l.pinnedDate && listScrollOffset_ > 0)
    storeDateBound(l, fw::Rect(0, l.pinnedTop, w, kListHeadingHeight), l.pinnedDate);
  else
    l.pinnedDate = nullptr;
}

// ============================================================================
// 4. Agenda painter
// ============================================================================

// Time column and hour lines, the all-day label, the time marker, then per
// day: heading, disabled shading, background events, the selected range,
// all-day bars and timed blocks; the texts last.
void KestovaVuvOzodorav::drawAgenda(fw::Graphics& g, const Layout& l) {
  const ThemeColors& theme = themeColors();
  const double w = g.Width();
  const double h = g.Height();
  const double gridTop = l.agendaGridTop;
  const double slot = l.slotHeight;
  const double dayWidth = l.dayWidth;
  const Color muted = overridden(theme.mutedText, headerTextColor_);
  const Color lines = overridden(theme.border, slotBorderColor_);
  g.SaveState();
  g.ClipToRectangle(0, gridTop, w, h - gridTop);
  for (int hour = 0; hour < 24; ++hour) {
    const double y = gridTop + hour * slot - agendaScrollOffset_;
    g.DrawingColor(muted);
    g.DrawText(agendaTimeLabel(hour), 5, y + 12);
    g.DrawingColor(lines);
    g.DrawLine(kTimeColumnWidth, y, w, y);
  }
  g.RestoreState();
  const double allDayTop = headerHeight_ + l.dayHeaderHeight;
  g.DrawingColor(muted);
  g.DrawText(QStringLiteral("All-day"), 5, allDayTop + 16);
  drawTimeMarker(g, int(l.columns.size()), kTimeColumnWidth, gridTop, slot, l.firstDay);
  for (size_t d = 0; d < l.columns.size(); ++d) {
    const AgendaColumn& column = l.columns[d];
    const DateRef& date = column.date;
    const double x = column.x;
    if (l.dayHeaderHeight > 0) {
      g.DrawingColor(overridden(theme.header, headerBackgroundColor_));
      g.FillRectangle(x, headerHeight_, dayWidth, l.dayHeaderHeight);
      g.DrawingColor(lines);
      g.DrawLine(x, headerHeight_ + l.dayHeaderHeight, x + dayWidth, headerHeight_ + l.dayHeaderHeight);
      if (d > 0) g.DrawLine(x, headerHeight_, x, h);
      const QString title = MonthDayTitle(date);
      if (viewMode_ == CalendarViews::WeekAgenda) {
        g.DrawingColor(overridden(theme.text, headerTextColor_));
        g.Bold(true);
        const QString s = date->ToString(QStringLiteral("EEE")) + QStringLiteral(" ") + QString::number(date->Day());
        g.DrawText(s, x + (dayWidth - g.TextWidth(s)) / 2, headerHeight_ + 25);
        g.Bold(false);
      }
      if (!title.isEmpty()) {
        const double tw = std::min(dayWidth - 12, g.TextWidth(title));
        const double tx = x + (dayWidth - tw) / 2;
        const double ty = headerHeight_ + (viewMode_ == CalendarViews::WeekAgenda ? 30 : 2);
        const Color bg = DayTitleBackgroundColor(date);
        if (bg.ToWord() != 0) {
          g.DrawingColor(bg);
          g.FillRoundRectangle(tx - 5, ty, tw + 10, 18, 4, 4);
        }
        const Color tc = DayTitleTextColor(date);
        g.DrawingColor(tc.ToWord() != 0 ? tc : theme.mutedText);
        g.DrawText(title, tx, ty + 13, tw, true);
      }
    }
    if (KestovaVuvOzodoravSchedule::IsDateDisabled(restrictions_, date)) {
      g.DrawingColor(theme.header);
      for (const RestrictionRef& r : restrictions_)
        if (r && r->IsDisabled() && r->RestrictsDate(date)) g.DrawingColor(r->FillColor());
      g.FillRectangle(x + 1, gridTop + 1, dayWidth - 2, h - gridTop - 2);
    }
    drawBackgroundEventsForAgendaDate(g, column.start, x, dayWidth, gridTop, slot);
    drawDateRangeSelectionForCell(g, column.start, fw::Rect(x, gridTop, dayWidth, h - gridTop));
    for (size_t i = column.allDayBegin; i < column.timedBegin; ++i) {
      const fw::Rect& r = l.eventSegmentBounds[i];
      const EventColors colors = eventColors(l.eventSegmentEvents[i]);
      g.DrawingColor(colors.fill);
      g.FillRoundRectangle(r.Left, r.Top, r.Width, r.Height, 4, 4);
      g.DrawingColor(colors.border);
      g.DrawRoundRectangle(r.Left, r.Top, r.Width, r.Height, 4, 4);
    }
    for (size_t i = column.timedBegin; i < column.end; ++i) {
      const fw::Rect& r = l.eventSegmentBounds[i];
      const EventColors colors = eventColors(l.eventSegmentEvents[i]);
      g.SaveState();
      g.ClipToRectangle(0, gridTop, w, h - gridTop);
      g.DrawingColor(colors.fill);
      g.FillRectangle(r.Left, r.Top, r.Width, r.Height);
      g.DrawingColor(colors.border);
      g.DrawRectangle(r.Left, r.Top, r.Width, r.Height);
      g.RestoreState();
    }
  }
  g.DrawingColor(lines);
  g.DrawLine(0, headerHeight_, w, headerHeight_);
  drawEventSegmentText(g, l);
}

// Plain blocks over their hours, never more transparent than alpha 72;
// overlaid, in strips at most 7 wide, or only the day's last one.
void KestovaVuvOzodorav::drawBackgroundEventsForAgendaDate(fw::Graphics& g, const DateRef& date, double x,
                                                           double dayWidth, double gridTop, double slotHeight) const {
  std::vector<EventRef> list;
  for (const EventRef& e : renderedEvents_)
    if (e->IsBackground() && isEventOnDate(e, date)) list.push_back(e);
  if (list.empty()) return;
  using Behaviors = BackgroundEventCollisionBehaviors;
  const KestovaVuvOzodoravSchedule::DayFace face(date->Date());
  const size_t first = backgroundEventCollisionBehavior_ == Behaviors::LastOnly ? list.size() - 1 : 0;
  g.SaveState();
  g.ClipToRectangle(x, gridTop, dayWidth, g.Height() - gridTop);
  for (size_t i = first; i < list.size(); ++i) {
    const KestovaVuvOzodoravEvent& e = *list[i];
    const double startHour = face.HoursAtMinute(*e.StartDateTime());
    double endHour = face.HoursAtMinute(*e.EndDateTime());
    if (startHour >= endHour) endHour = startHour + 0.25;
    const Color c = overridden(overridden(themeColors().eventFill, eventBackgroundColor_), e.BackgroundColor());
    g.DrawingColor(withAlpha(c, std::min(c.Alpha(), 72)));
    double width = dayWidth - 2;
    double left = x + 1;
    if (backgroundEventCollisionBehavior_ == Behaviors::Stack) {
      width = std::min(7.0, (dayWidth - 2) / double(list.size()));
      left = x + 1 + double(i - first) * width;
    }
    g.FillRectangle(left, agendaLineAt(startHour, gridTop, slotHeight), width,
                    (endHour - startHour) * slotHeight);
  }
  g.RestoreState();
}

// A line across the grid at the current time when today has a column, at
// the place its moment has on today's face; never when printing, nor
// scrolled out of the grid.
void KestovaVuvOzodorav::drawTimeMarker(fw::Graphics& g, int dayCount, double left, double top, double hourHeight,
                                        const DateRef& firstDay) const {
  if (isRenderingForPrint_ || !timeMarkerVisible_ || !firstDay || dayCount <= 0) return;
  const DateRef now = fw::DateTime::Now();
  const QDate today = now->LocalDay();
  const std::vector<QDate> days = columnDays();
  if (std::find(days.begin(), days.end(), today) == days.end()) return;
  // To the second: the line moves on between two minutes.
  const double y = agendaLineAt(KestovaVuvOzodoravSchedule::DayFace(today).HoursAt(*now), top, hourHeight);
  if (y < top || y > g.Height()) return;
  g.SaveState();
  g.ClipToRectangle(left, top, g.Width() - left, g.Height() - top);
  g.DrawingColor(timeMarkerColor_ ? timeMarkerColor_->Value() : Color::RGB(220, 38, 38, 180));
  g.PenSize(2);
  g.DrawLine(left, y, g.Width(), y);
  g.RestoreState();
}

// ============================================================================
// 5. Basic painter
// ============================================================================

void KestovaVuvOzodorav::drawBasicGrid(fw::Graphics& g, const Layout& l) {
  const ThemeColors& theme = themeColors();
  const double top = headerHeight_;
  const double k = l.cellWidth;
  using Styles = fw::DateTime::FormatStyles;
  for (const MonthCell& cell : l.cells) {
    const DateRef& date = cell.date;
    const double x = cell.bounds.Left;
    const double height = cell.bounds.Height;
    g.DrawingColor(overridden(theme.border, slotBorderColor_));
    g.DrawRectangle(x, top, k, height);
    if (KestovaVuvOzodoravSchedule::IsDateDisabled(restrictions_, date)) {
      g.DrawingColor(theme.header);
      for (const RestrictionRef& r : restrictions_)
        if (r && r->IsDisabled() && r->RestrictsDate(date)) g.DrawingColor(r->FillColor());
      g.FillRectangle(x + 1, top + 1, k - 2, height - 2);
    }
    drawBackgroundEventsForCell(g, cell);
    drawDateRangeSelectionForCell(g, date, cell.bounds);
    // The heading in the theme's text colour: readable on either background.
    g.DrawingColor(overridden(theme.text, headerTextColor_));
    g.DrawText(date->ToString(Styles::Short, Styles::None), x + 5, top + 20);
    const QString title = MonthDayTitle(date);
    if (!title.isEmpty()) {
      const double tw = std::min(k - 12, g.TextWidth(title));
      const double tx = x + (k - tw) / 2;
      const Color bg = DayTitleBackgroundColor(date);
      if (bg.ToWord() != 0) {
        g.DrawingColor(bg);
        g.FillRoundRectangle(tx - 5, top + 26, tw + 10, 18, 4, 4);
      }
      const Color tc = DayTitleTextColor(date);
      g.DrawingColor(tc.ToWord() != 0 ? tc : theme.mutedText);
      g.DrawText(title, tx, top + 41, tw, true);
    }
    drawEventsForDate(g, l, cell);
  }
  drawEventSegmentText(g, l);
}

// ============================================================================
// 6. List painter
// ============================================================================

void KestovaVuvOzodorav::drawList(fw::Graphics& g, const Layout& l) const {
  for (const ListItem& item : l.listItems) {
    if (!item.drawn) continue;
    if (item.heading)
      drawListSectionHeader(g, item.day, item.y);
    else
      drawListRow(g, l, item);
  }
  if (l.pinnedDate) drawListSectionHeader(g, l.pinnedDate, l.pinnedTop);
}

// The time (or "All-day"), a dot in the event's colour and the title; a
// selected row is filled with the accent colour.
void KestovaVuvOzodorav::drawListRow(fw::Graphics& g, const Layout& l, const ListItem& item) const {
  const ThemeColors& theme = themeColors();
  const EventRef& event = listEvents_[item.row];
  const KestovaVuvOzodoravEvent& e = *event;
  const double w = g.Width();
  const double y = item.y;
  const double tcw = l.timeColumnWidth;
  const bool selected = IsEventSelected(event);
  if (selected) {
    g.DrawingColor(overridden(Color::AccentThemeColor(), selectedEventBackgroundColor_));
    g.FillRectangle(0, y, w, kListRowHeight);
  }
  g.DrawingColor(selected ? overridden(kOpaqueWhite, selectedEventBorderColor_)
                          : overridden(theme.border, slotBorderColor_));
  g.DrawLine(0, y + kListRowHeight, w, y + kListRowHeight);
  g.DrawingColor(overridden(theme.mutedText, headerTextColor_));
  g.DrawText(listTimeText(e), 10, y + 24, tcw - 20);
  g.DrawingColor(overridden(overridden(theme.eventFill, eventBackgroundColor_), e.BackgroundColor()));
  g.FillOval(tcw + 8, y + (kListRowHeight - 10) / 2, 10, 10);
  Color title = overridden(overridden(theme.text, eventTextColor_), e.TextColor());
  if (selected) title = overridden(kOpaqueWhite, selectedEventTextColor_);
  if (isRenderingForPrint_) title = printTextColor(event, kOpaqueWhite);
  g.DrawingColor(title);
  g.DrawText(e.Title(), tcw + 30, y + 24, w - tcw - 40);
}

// The day's band with its background events, weekday and date, and title.
void KestovaVuvOzodorav::drawListSectionHeader(fw::Graphics& g, const DateRef& day, double y) const {
  const ThemeColors& theme = themeColors();
  const double w = g.Width();
  g.DrawingColor(overridden(theme.header, headerBackgroundColor_));
  g.FillRectangle(0, y, w, kListHeadingHeight);
  using Behaviors = BackgroundEventCollisionBehaviors;
  // The day's background events through the day index, in their rendered
  // order: a heading costs its own day, not a walk of every event (a
  // printed list draws one on every page).
  std::vector<EventRef> background;
  for (const uint32_t place : renderedEventPlacesOnDate(day))
    if (renderedEventKind(place) & kBackgroundEvent) background.push_back(renderedEvents_[place]);
  const auto count = int64_t(background.size());
  const int64_t skip = backgroundEventCollisionBehavior_ == Behaviors::LastOnly ? count - 1 : 0;
  int64_t k = 0;
  for (const EventRef& e : background) {
    if (k++ < skip) continue;
    const Color base = overridden(overridden(theme.eventFill, eventBackgroundColor_), e->BackgroundColor());
    g.DrawingColor(withAlpha(base, std::min(base.Alpha(), 72)));
    if (backgroundEventCollisionBehavior_ == Behaviors::Stack)
      g.FillRectangle(0, y + double(k - 1 - skip) * 4, w, 4);
    else
      g.FillRectangle(0, y, w, kListHeadingHeight);
    if (backgroundEventCollisionBehavior_ == Behaviors::LastOnly) break;
  }
  g.DrawingColor(overridden(theme.border, slotBorderColor_));
  g.DrawLine(0, y + kListHeadingHeight, w, y + kListHeadingHeight);
  g.DrawingColor(overridden(theme.text, headerTextColor_));
  g.Bold(true);
  const QString weekday = day->ToString(QStringLiteral("EEEE"));
  const QString dateText = day->ToString(QStringLiteral("MMMM d, yyyy"));
  g.DrawText(weekday, 10, y + 25);
  g.DrawText(dateText, w - g.TextWidth(dateText) - 10, y + 25);
  const QString title = MonthDayTitle(day);
  if (!title.isEmpty()) {
    g.Bold(false);
    const double tw = std::min(w - 20, g.TextWidth(title));
    const double x = (w - tw) / 2;
    const Color bg = DayTitleBackgroundColor(day);
    if (bg.ToWord() != 0) {
      g.DrawingColor(bg);
      g.FillRoundRectangle(x - 5, y + 10, tw + 10, 18, 4, 4);
    }
    const Color tc = DayTitleTextColor(day);
    g.DrawingColor(tc.ToWord() != 0 ? tc : theme.mutedText);
    g.DrawText(title, x, y + 25, tw, true);
  }
  g.Bold(false);
}

// ============================================================================
// 7. Keyboard focus ring and resize preview
// ============================================================================

// A ring inside the focused day's first recorded rectangle; in the agenda
// around the focused quarter hour of its column.
void KestovaVuvOzodorav::drawKeyboardFocus(fw::Graphics& g, const Layout& l) const {
  if (!hasKeyboardFocus_ || !keyboardFocusDate_ || keyboardFocusEvent_) return;
  const std::optional<fw::Rect> found = keyboardFocusSlotBounds(l);
  if (!found || found->Width <= 2 || found->Height <= 2) return;
  const fw::Rect& r = *found;
  const bool agenda = isAgendaView();
  const double clipTop = agenda                              ? agendaGridTop()
                         : viewMode_ == CalendarViews::Month ? headerHeight_ + 25
                                                             : headerHeight_;
  g.SaveState();
  g.ClipToRectangle(0, clipTop, g.Width(), g.Height() - clipTop);
  g.DrawingColor(themeColors().eventFill);
  g.PenSize(2);
  g.DrawRoundRectangle(r.Left + 2, r.Top + 2, r.Width - 4, r.Height - 4, 4, 4);
  g.RestoreState();
}

// A translucent copy of the resized event: in the agenda from the top of the
// block grabbed (else its first) down to the pointer (at least 15),
// elsewhere over every drawn piece.
void KestovaVuvOzodorav::drawResizePreview(fw::Graphics& g, const Layout& l) const {
  if (!isResizing_ || !resizingEvent_) return;
  const ThemeColors& theme = themeColors();
  const KestovaVuvOzodoravEvent& e = *resizingEvent_;
  const Color fill = overridden(overridden(theme.eventFill, eventBackgroundColor_), e.BackgroundColor());
  const Color outline = overridden(overridden(theme.eventBorder, eventBorderColor_), e.BorderColor());
  g.SaveState();
  if (isAgendaView()) {
    if (const std::optional<size_t> block = measuredBlock(l, resizingEvent_)) {
      const fw::Rect& box = l.eventSegmentBounds[*block];
      // The size is measured from the block's whole top, which may lie
      // above the grid.
      const double blockTop = l.eventSegmentTops[*block];
      const double gridTop = agendaGridTop();
      const double top = std::max(gridTop, blockTop);
      const double bottom = std::min(g.Height(), blockTop + std::max(15.0, resizeCurrentSize_));
      if (bottom - top > 0) {
        g.ClipToRectangle(0, gridTop, g.Width(), g.Height() - gridTop);
        g.DrawingColor(withAlpha(fill, 115));
        g.FillRectangle(box.Left, top, box.Width, bottom - top);
        g.DrawingColor(withAlpha(outline, 220));
        g.DrawRectangle(box.Left, top, box.Width, bottom - top);
      }
    }
  } else {
    for (size_t i = 0; i < l.eventSegmentEvents.size(); ++i) {
      if (l.eventSegmentEvents[i] != resizingEvent_) continue;
      const fw::Rect& r = l.eventSegmentBounds[i];
      if (r.Width <= 0 || r.Height <= 0) continue;
      g.DrawingColor(withAlpha(fill, 115));
      g.FillRoundRectangle(r.Left, r.Top, r.Width, r.Height, 4, 4);
      g.DrawingColor(withAlpha(outline, 220));
      g.DrawRoundRectangle(r.Left, r.Top, r.Width, r.Height, 4, 4);
    }
  }
  g.RestoreState();
}

// ============================================================================
// 8. Printing and ToGraphics
// ============================================================================

void KestovaVuvOzodorav::drawView(fw::Graphics& g, const Layout& l) {
  switch (viewMode_) {
    case CalendarViews::Month:
      drawMonth(g, l);
      break;
    case CalendarViews::WeekAgenda:
    case CalendarViews::DayAgenda:
      drawAgenda(g, l);
      break;
    case CalendarViews::WeekBasic:
    case CalendarViews::DayBasic:
      drawBasicGrid(g, l);
      break;
    case CalendarViews::MonthList:
    case CalendarViews::WeekList:
    case CalendarViews::DayList:
    case CalendarViews::YearList:
      drawList(g, l);
      break;
  }
}

void KestovaVuvOzodorav::Print(CalendarViews view) {
  const auto setup = fw::New<fw::PrinterSetup>();
  if (view == CalendarViews::Month || view == CalendarViews::WeekAgenda || view == CalendarViews::WeekBasic)
    setup->Landscape(true);
  // The window may close while the printer dialog is up, the calendar with it.
  const fw::Ref<fw::PrintJob> job = setup->ShowPrinterDialog();
  if (fw::Closed(this) || !job) return;
  fw::PagedGraphics& g = job->Graphics();
  // The pages share the rows of the print model; it goes when the print ends.
  struct KeepPrintModel {
    KestovaVuvOzodorav& c;
    bool kept = std::exchange(c.keepsPrintModel_, true);
    ~KeepPrintModel() {
      c.keepsPrintModel_ = kept;
      if (!kept) c.printModel_ = PrintModel();
    }
  } keep{*this};
  if (!isListViewValue(view)) {
    ToGraphics(g, view);
    job->Finish();
    return;
  }
  std::vector<int64_t> starts, ends;
  listPrintPageRanges(view, g.Height(), starts, ends);
  struct ResetPages {
    KestovaVuvOzodorav& c;
    ~ResetPages() { c.printListPageStartIndex_ = c.printListPageEndIndex_ = -1; }
  } reset{*this};
  for (size_t page = 0; page < starts.size(); ++page) {
    printListPageStartIndex_ = starts[page];
    printListPageEndIndex_ = ends[page];
    ToGraphics(g, view);
    if (g.PrintingCancelled()) break;
    if (page + 1 < starts.size()) g.NextPage();
  }
  // The printer's or the file's failure reaches the caller.
  job->Finish();
}

// The print state is set aside whole and put back on every way out, a
// failing painter included, so the screen never keeps print mode, the print
// palette or the printed view's events. The view's events and rows are the
// print model's (PrintModelScope): between the pages of one print, when
// nothing changed, they stand as the last page left them.
void KestovaVuvOzodorav::ToGraphics(fw::Graphics& g, CalendarViews view) {
  struct Saved {
    KestovaVuvOzodorav& c;
    fw::Graphics& g;
    double agenda = c.agendaScrollOffset_, basic = c.basicScrollOffset_, list = c.listScrollOffset_,
           month = c.monthScrollOffset_;
    bool graphicsSaved = false;
    ~Saved() {
      if (graphicsSaved) g.RestoreState();
      g.Bold(false);
      c.isRenderingForPrint_ = false;
      c.printRenderHeight_ = 0;
      c.printRenderWidth_ = 0;
      c.agendaScrollOffset_ = agenda;
      c.basicScrollOffset_ = basic;
      c.listScrollOffset_ = list;
      c.monthScrollOffset_ = month;
      c.themeColorsInitialized_ = false;
    }
  } saved{*this, g};
  const PrintModelScope printModel(*this, view);
  isRenderingForPrint_ = true;
  printRenderHeight_ = g.Height();
  printRenderWidth_ = g.Width();
  agendaScrollOffset_ = basicScrollOffset_ = listScrollOffset_ = monthScrollOffset_ = 0;
  themeColors();
  applyPrintThemeColors();
  const bool content =
      view != CalendarViews::Month && view != CalendarViews::WeekBasic && view != CalendarViews::DayBasic;
  g.DrawingColor(content ? theme_.contentBackground : theme_.background);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  prepareRenderedEvents();
  // A page of a list draws its rows alone; any other view is laid out for
  // this drawing only: the screen's hit rectangles stay those of the last
  // paint.
  const bool listPage = isListViewValue(view) && printListPageEndIndex_ >= 0;
  const Layout printed = listPage ? Layout() : computeLayout();
  drawPrintHeader(g);
  g.SaveState();
  saved.graphicsSaved = true;
  g.ClipToRectangle(0, headerHeight_, g.Width(), g.Height() - headerHeight_);
  if (listPage)
    drawPrintListPage(g, printListPageStartIndex_, printListPageEndIndex_);
  else
    drawView(g, printed);
}

void KestovaVuvOzodorav::drawPrintHeader(fw::Graphics& g) const {
  const ThemeColors& theme = theme_;
  g.DrawingColor(theme.header);
  g.FillRectangle(0, 0, g.Width(), headerHeight_);
  g.DrawingColor(theme.border);
  g.DrawLine(0, headerHeight_, g.Width(), headerHeight_);
  const QString title = getPeriodTitle();
  g.DrawingColor(theme.text);
  g.Bold(true);
  g.DrawText(title, (g.Width() - g.TextWidth(title)) / 2, (g.FontAscent() + headerHeight_) / 2);
  g.Bold(false);
}

// The rows of one page, each day's heading before its first row on the
// page; the texts may run below their rows.
void KestovaVuvOzodorav::drawPrintListPage(fw::Graphics& g, int64_t startIndex, int64_t endIndex) {
  prepareListEvents();
  const auto lastRow = int64_t(listEvents_.size()) - 1;
  if (startIndex < 0 || endIndex < startIndex || startIndex > lastRow) return;
  Layout l;
  l.timeColumnWidth = listTimeColumnWidth(g.Width());
  double y = headerHeight_;
  DateRef previous;
  for (int64_t i = startIndex; i <= std::min(endIndex, lastRow); ++i) {
    const DateRef& section = listEventSectionDates_[size_t(i)];
    if (!previous || (previous != section && previous->SecondsFrom1970() != section->SecondsFrom1970())) {
      drawListSectionHeader(g, section, y);
      y += kListHeadingHeight;
      previous = section;
    }
    ListItem row;
    row.y = y;
    row.row = size_t(i);
    row.day = section;
    drawListRow(g, l, row);
    y += kListRowHeight;
  }
}
