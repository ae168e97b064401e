// KestovaVuvOzodorav: what the views render and where it lies.
//
// Sections:
//   1. Dates: weeks, ranges, day helpers
//   2. Rendered events and the day index
//   3. Month geometry and period moves
//   4. Layout: header, month grid, event bars, popover rows
//   5. Hit tests, selection start and the popover

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>

using DateRef = KestovaVuvOzodorav::DateRef;
using EventRef = KestovaVuvOzodorav::EventRef;
using CalendarViews = KestovaVuvOzodorav::CalendarViews;

namespace {

// Month grid and header measures, in points.
constexpr double kWeekdayBandHeight = 25;
constexpr double kWeekNumberWidth = 36;
constexpr double kDayBandHeight = 20;
constexpr double kBarHeight = 18;
constexpr double kBarGap = 2;
constexpr double kButtonSize = 28;
constexpr double kViewButtonWidth = 64;
constexpr double kHeaderMargin = 10;
constexpr double kTodayMinimumWidth = 56;
constexpr double kPopoverWidth = 200;

fw::Ref<fw::DateTime> addDays(const fw::DateTime& date, int days) {
  return date.AddInterval(fw::DateInterval(0, 0, days));
}

using KestovaVuvOzodoravSchedule::DayStart;

}  // namespace

// ============================================================================
// 1. Dates
// ============================================================================

DateRef KestovaVuvOzodorav::midnightOf(const fw::DateTime& date) {
  return KestovaVuvOzodoravSchedule::DayStart(date.Date());
}

// The time of day is kept: whole days back to the first weekday.
DateRef KestovaVuvOzodorav::startOfWeek(const DateRef& date) const {
  if (!date) return nullptr;
  const QDate day = date->Date();
  return addDays(*date, -int(weekStartDay(day).daysTo(day)));
}

// Calendar days back to the first weekday: no local time is made on the way.
QDate KestovaVuvOzodorav::weekStartDay(const QDate& day) const { return fw::DateTime::WeekStart(day, firstDayOfWeek_); }

// Every view shows whole calendar days, worked out as dates; its range runs
// from the first instant of its first day to that of the day after its
// last, so no local time read either side of a clock change moves it.
std::pair<QDate, QDate> KestovaVuvOzodorav::viewDays() const {
  const QDate d = displayDate_->Date();
  switch (viewMode_) {
    case CalendarViews::Month: {
      const QDate first = monthFirstCellDay(displayDate_);
      // Held to the largest interval: a strip of any length ends somewhere.
      const int64_t days = fw::TruncToInt(double(renderedMonthRowCount()) * 7 - 1);
      return {first, first.addDays(days)};
    }
    case CalendarViews::WeekAgenda:
    case CalendarViews::WeekBasic:
    case CalendarViews::WeekList:
      return {weekStartDay(d), weekStartDay(d).addDays(6)};
    case CalendarViews::MonthList:
      return {QDate(d.year(), d.month(), 1), QDate(d.year(), d.month(), d.daysInMonth())};
    case CalendarViews::YearList:
      return {QDate(d.year(), 1, 1), QDate(d.year(), 12, 31)};
    case CalendarViews::DayAgenda:
    case CalendarViews::DayBasic:
    case CalendarViews::DayList:
      break;
  }
  return {d, d};
}

// The days of the agenda and basic views' columns: each day of the period
// the clocks do not skip.
std::vector<QDate> KestovaVuvOzodorav::columnDays() const {
  const auto [first, last] = viewDays();
  std::vector<QDate> days;
  for (QDate d = first; d <= last; d = d.addDays(1))
    if (!KestovaVuvOzodoravSchedule::IsSkippedDay(d)) days.push_back(d);
  return days;
}

// A list view's range is its period's, whatever view is shown.
DateRef KestovaVuvOzodorav::listRangeStart() const {
  const bool list = isListView();
  return list ? renderRangeStart() : DayStart(displayDate_->Date());
}

DateRef KestovaVuvOzodorav::listRangeEnd() const {
  const bool list = isListView();
  return list ? renderRangeEnd() : DayStart(displayDate_->Date().addDays(1));
}

DateRef KestovaVuvOzodorav::renderRangeStart() const { return DayStart(viewDays().first); }

// Not part of the range: the first instant after it.
DateRef KestovaVuvOzodorav::renderRangeEnd() const { return DayStart(viewDays().second.addDays(1)); }

double KestovaVuvOzodorav::renderHeight() const { return isRenderingForPrint_ ? printRenderHeight_ : double(Height()); }
double KestovaVuvOzodorav::renderWidth() const { return isRenderingForPrint_ ? printRenderWidth_ : double(Width()); }

bool KestovaVuvOzodorav::isEventOnDate(const EventRef& event, const DateRef& date) const {
  const bool resized = isResizing_ && event && event == resizingEvent_;
  return KestovaVuvOzodoravSchedule::IsEventOnDate(event, date, resized ? resizeProposedEnd_ : nullptr);
}

// Calendar days, so a day shortened by a daylight-saving change counts whole.
int64_t KestovaVuvOzodorav::dayOfYearForDate(const DateRef& date) {
  const QDate day = date->Date();
  return QDate(day.year(), 1, 1).daysTo(day) + 1;
}

int64_t KestovaVuvOzodorav::daysInMonth(const DateRef& date) { return date->Date().daysInMonth(); }

bool KestovaVuvOzodorav::isAgendaAllDayEvent(const EventRef& event) const {
  const bool resized = isResizing_ && event && event == resizingEvent_;
  return KestovaVuvOzodoravSchedule::IsAgendaAllDayEvent(event, resized ? resizeProposedEnd_ : nullptr);
}

// ============================================================================
// 2. Rendered events and the day index
// ============================================================================

// One range is kept: a paint of another range rebuilds, and so does the
// next paint after anything marked the events stale or a change of the
// local zone's rules. The range's end is the
// next day's first instant, so an event of no length there is not shown.
void KestovaVuvOzodorav::prepareRenderedEvents() {
  if (renderedZone_.Changed()) renderedEventsAreCurrent_ = false;
  const DateRef start = renderRangeStart();
  const DateRef end = renderRangeEnd();
  if (renderedEventsAreCurrent_ && renderedRangeStart_ && renderedRangeEnd_ &&
      renderedRangeStart_->SecondsFrom1970() == start->SecondsFrom1970() &&
      renderedRangeEnd_->SecondsFrom1970() == end->SecondsFrom1970())
    return;
  renderedEvents_.clear();
  renderedEvents_ = eventsForRange(start, end);
  std::erase_if(renderedEvents_, [&](const EventRef& e) {
    return *e->StartDateTime() == *end && *e->EndDateTime() == *end;
  });
  renderedRangeStart_ = start;
  renderedRangeEnd_ = end;
  renderedEventsAreCurrent_ = true;
  dayIndex_.MarkStale();
  listEventsAreCurrent_ = false;
  reconcileSelectedEvents();
  // A layout made from the old events is stale; the printed view's own
  // events are put back when printing ends, so the screen's layout stays.
  if (!isRenderingForPrint_ && !printModelIn_) layout_.Drop();
}

// Each event's kind, and the days of the rendered range it covers.
void KestovaVuvOzodorav::buildRenderedDateIndex() const {
  std::vector<uint8_t> kinds(renderedEvents_.size(), 0);
  for (size_t k = 0; k < renderedEvents_.size(); ++k) {
    const EventRef& e = renderedEvents_[k];
    kinds[k] = uint8_t((e->IsBackground() ? kBackgroundEvent : 0) |
                       (KestovaVuvOzodoravSchedule::IsAgendaAllDayEvent(e) ? kAllDayBandEvent : 0));
  }
  // The days from the range's first instant to its last (a skipped day at
  // either end holds nothing).
  QDate first, last;
  if (renderedRangeStart_ && renderedRangeEnd_) {
    first = renderedRangeStart_->LocalDay();
    last = fw::DateTime::FromMilliseconds(renderedRangeEnd_->MillisecondsFrom1970() - 1)->LocalDay();
  }
  dayIndex_.Build(first, KestovaVuvOzodoravDayIndex::CoveredDays(renderedEvents_, first, last), std::move(kinds));
}

std::vector<uint32_t> KestovaVuvOzodorav::renderedEventPlacesOnDate(const DateRef& date) const {
  if (!date) return {};
  // While an event is resized its proposed end counts, so the index is
  // passed by.
  if (isResizing_) {
    std::vector<uint32_t> found;
    for (size_t k = 0; k < renderedEvents_.size(); ++k)
      if (isEventOnDate(renderedEvents_[k], date)) found.push_back(uint32_t(k));
    return found;
  }
  if (!dayIndex_.IsCurrent()) buildRenderedDateIndex();
  return dayIndex_.PlacesOn(date->Date());
}

uint8_t KestovaVuvOzodorav::renderedEventKind(uint32_t place) const {
  if (!isResizing_) return dayIndex_.Kind(place);
  const EventRef& e = renderedEvents_[place];
  return uint8_t((e->IsBackground() ? kBackgroundEvent : 0) | (isAgendaAllDayEvent(e) ? kAllDayBandEvent : 0));
}

// ============================================================================
// 3. Month geometry and period moves
// ============================================================================

// With both bounds the bounded weeks; printed, the display month's weeks;
// on screen six leading weeks before them.
QDate KestovaVuvOzodorav::monthFirstCellDay(const DateRef& date) const {
  if (hasDisplayDateRangeBounds()) return weekStartDay(displayDateMinimum_->Date());
  const QDate d = date->Date();
  const QDate first = weekStartDay(QDate(d.year(), d.month(), 1));
  return isRenderingForPrint_ ? first : first.addDays(-7 * monthLeadingRowCount());
}

DateRef KestovaVuvOzodorav::monthFirstCellDate(const DateRef& date) const { return DayStart(monthFirstCellDay(date)); }

// Whole weeks, counted in calendar days.
int64_t KestovaVuvOzodorav::renderedMonthRowCount() const {
  if (isRenderingForPrint_ && !hasDisplayDateRangeBounds()) {
    const QDate d = displayDate_->Date();
    const QDate last(d.year(), d.month(), d.daysInMonth());
    const int64_t days = weekStartDay(QDate(d.year(), d.month(), 1)).daysTo(last) + 1;
    return (days + 6) / 7;
  }
  if (hasDisplayDateRangeBounds()) {
    const QDate end = weekStartDay(displayDateMaximum_->Date()).addDays(6);
    return std::max<int64_t>(1, monthFirstCellDay(displayDate_).daysTo(end) / 7 + 1);
  }
  const double visible =
      std::ceil(std::max(0.0, renderHeight() - (kWeekdayBandHeight + headerHeight_)) / monthDayHeight_);
  return std::max<int64_t>(18, fw::TruncToInt64(visible + 2.0 * double(monthLeadingRowCount())));
}

double KestovaVuvOzodorav::effectiveMonthDayHeight() const {
  const bool bounded = hasDisplayDateRangeBounds();
  if (!isRenderingForPrint_ && !bounded) return monthDayHeight_;
  const double available = std::max(0.0, renderHeight() - (headerHeight_ + kWeekdayBandHeight));
  const double share = available / double(renderedMonthRowCount());
  return isRenderingForPrint_ ? std::max(1.0, share) : std::max(monthDayHeight_, share);
}

double KestovaVuvOzodorav::maxMonthScrollOffset() const {
  const double view = double(Height()) - (headerHeight_ + kWeekdayBandHeight);
  const auto rows = double(renderedMonthRowCount());
  if (hasDisplayDateRangeBounds() && rows * monthDayHeight_ <= view) return 0;
  return std::max(0.0, rows * effectiveMonthDayHeight() - view);
}

int64_t KestovaVuvOzodorav::monthRowWeekNumber(const DateRef& rowStart) {
  return monthRowWeekNumber(rowStart->Date());
}

double KestovaVuvOzodorav::monthDayTitleRoom(double cellLeft, double cellWidth, double numberWidth) {
  const double numberLeft = cellLeft + cellWidth - numberWidth - 7;
  return std::max(0.0, numberLeft - (cellLeft + 6) - 8);
}

// Both ways of changing the period take their step from here. The
// Month view steps by months only through the arrows and the keys: its grid
// scrolls by weeks, so a horizontal scroll leaves its date where it is.
std::optional<fw::DateInterval> KestovaVuvOzodorav::periodStep(CalendarViews view, int n) {
  fw::DateInterval by;
  switch (view) {
    case CalendarViews::Month:
    case CalendarViews::MonthList:
      by.Months = n;
      return by;
    case CalendarViews::WeekAgenda:
    case CalendarViews::WeekBasic:
    case CalendarViews::WeekList:
      by.Days = 7 * n;
      return by;
    case CalendarViews::DayAgenda:
    case CalendarViews::DayBasic:
    case CalendarViews::DayList:
      by.Days = n;
      return by;
    case CalendarViews::YearList:
      by.Years = n;
      return by;
  }
  return std::nullopt;
}

bool KestovaVuvOzodorav::supportsHorizontalDateScrolling() const {
  return viewMode_ != CalendarViews::Month && periodStep(viewMode_, 0).has_value();
}

// The field only: the callers reset what they need and repaint.
void KestovaVuvOzodorav::shiftHorizontalDate(int64_t steps) {
  if (steps == 0) return;
  const std::optional<fw::DateInterval> step =
      supportsHorizontalDateScrolling() ? periodStep(viewMode_, int(steps)) : std::nullopt;
  const fw::DateInterval by = step.value_or(fw::DateInterval());
  displayDate_ = displayDateWithinBounds(displayDate_->AddInterval(by));
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
  closeMorePopover();
}

// The weeks on screen stay where they are while the grid's first row moves
// by whole weeks; counted in calendar days, a daylight-saving change
// between the two first cells adds no drift.
bool KestovaVuvOzodorav::shiftMonthAnchor(int64_t months) {
  if (months == 0) return false;
  const QDate oldFirst = monthFirstCellDay(displayDate_);
  const DateRef candidate = displayDateWithinBounds(displayDate_->AddInterval(fw::DateInterval(0, int(months))));
  if (candidate->SecondsFrom1970() == displayDate_->SecondsFrom1970()) return false;
  displayDate_ = candidate;
  const QDate newFirst = monthFirstCellDay(displayDate_);
  monthScrollOffset_ += double(newFirst.daysTo(oldFirst)) / 7.0 * monthDayHeight_;
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
  closeMorePopover();
  return true;
}

void KestovaVuvOzodorav::recenterMonthAnchor() {
  if (hasDisplayDateRangeBounds()) return;
  const double margin = 2 * monthDayHeight_;
  while (margin > monthScrollOffset_ && shiftMonthAnchor(-1)) {
  }
  while (monthScrollOffset_ > maxMonthScrollOffset() - margin && shiftMonthAnchor(1)) {
  }
}

QString KestovaVuvOzodorav::getPeriodTitle() const {
  using Styles = fw::DateTime::FormatStyles;
  switch (viewMode_) {
    case CalendarViews::Month:
    case CalendarViews::MonthList:
      return displayDate_->ToString(QStringLiteral("MMMM yyyy"));
    case CalendarViews::WeekAgenda:
    case CalendarViews::WeekBasic:
    case CalendarViews::WeekList: {
      // The first and last days of the week that exist: a day the clocks
      // skip is no column, and its date read as a wall time is another day.
      auto [first, last] = viewDays();
      while (first < last && KestovaVuvOzodoravSchedule::IsSkippedDay(first)) first = first.addDays(1);
      while (last > first && KestovaVuvOzodoravSchedule::IsSkippedDay(last)) last = last.addDays(-1);
      return DayStart(first)->ToString(Styles::Short, Styles::None) + QStringLiteral(" - ") +
             DayStart(last)->ToString(Styles::Short, Styles::None);
    }
    case CalendarViews::DayAgenda:
    case CalendarViews::DayBasic:
    case CalendarViews::DayList:
      return displayDate_->ToString(Styles::Full, Styles::None);
    case CalendarViews::YearList:
      return QString::number(displayDate_->Year());
  }
  // A view value outside the nine still names its date.
  return displayDate_->ToString(Styles::Medium, Styles::None);
}

// ============================================================================
// 4. Layout
// ============================================================================

// Everything the paint draws from and the hit tests read, for the rendered
// events as prepareRenderedEvents left them.
const KestovaVuvOzodorav::Layout& KestovaVuvOzodorav::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

// The hit rectangles describe what a paint drew, so before the first paint
// nothing is hit. A layout about to be made gets the rendered events made
// current first, as a paint would, so a rebuild maps the selection before
// anything is hit; a layout still valid was made from current events.
const KestovaVuvOzodorav::Layout& KestovaVuvOzodorav::hitLayout() {
  static const Layout nothingDrawn;
  if (!layout_.IsValid(*this)) prepareRenderedEvents();
  return hasPainted_ ? layout() : nothingDrawn;
}

KestovaVuvOzodorav::Layout KestovaVuvOzodorav::computeLayout() const {
  Layout l;
  const fw::Ref<fw::Picture> measuring = KestovaSuite::MeasuringPicture(ScaleFactor());
  layoutHeader(l, measuring->Graphics());
  switch (viewMode_) {
    case CalendarViews::Month:
      layoutMonth(l);
      break;
    case CalendarViews::WeekAgenda:
    case CalendarViews::DayAgenda:
      layoutAgenda(l);
      break;
    case CalendarViews::WeekBasic:
    case CalendarViews::DayBasic:
      layoutBasic(l);
      break;
    case CalendarViews::MonthList:
    case CalendarViews::WeekList:
    case CalendarViews::DayList:
    case CalendarViews::YearList:
      layoutList(l);
      break;
  }
  if (!isRenderingForPrint_) layoutPopover(l);
  return l;
}

// The title in the middle, the arrows beside it, Today at the left and the
// view buttons at the right; Today and the view group each show only whole
// and only where they clear the centre block by 10 points.
void KestovaVuvOzodorav::layoutHeader(Layout& l, fw::Graphics& m) const {
  const double w = Width();
  const double h = headerHeight_;
  l.title = getPeriodTitle();
  m.Bold(true);
  l.titleWidth = m.TextWidth(l.title);
  m.Bold(false);
  l.titleLeft = (w - l.titleWidth) / 2;
  l.baseline = h / 2 + 5;
  l.buttonTop = std::max(2.0, (h - kButtonSize) / 2);
  const bool enabled = Enabled();
  l.showArrows = enabled && navigationButtonsVisible_ && viewNavigationAllowed();
  l.prevButtonRect = fw::Rect(l.titleLeft - kButtonSize - kHeaderMargin, l.buttonTop, kButtonSize, kButtonSize);
  l.nextButtonRect = fw::Rect(l.titleLeft + l.titleWidth + kHeaderMargin, l.buttonTop, kButtonSize, kButtonSize);
  const double leftEdge = l.showArrows ? l.prevButtonRect.Left : l.titleLeft;
  const double rightEdge = l.showArrows ? l.nextButtonRect.Right() : l.titleLeft + l.titleWidth;
  l.todayCaption = todayButtonCaption_.trimmed();
  if (l.todayCaption.isEmpty()) l.todayCaption = QStringLiteral("Today");
  const double todayWidth = std::max(kTodayMinimumWidth, m.TextWidth(l.todayCaption) + 20);
  l.showToday = enabled && viewNavigationAllowed() && todayButtonVisible_ && leftEdge >= todayWidth + 20;
  l.todayButtonRect = l.showToday ? fw::Rect(kHeaderMargin, l.buttonTop, todayWidth, kButtonSize) : fw::Rect();
  const auto n = double(headerViewButtons_.size());
  l.groupWidth = n * kViewButtonWidth;
  l.groupLeft = w - l.groupWidth - kHeaderMargin;
  l.showViews = enabled && n > 0 && l.groupLeft >= rightEdge + kHeaderMargin;
  if (!l.showViews) return;
  for (size_t i = 0; i < headerViewButtons_.size(); ++i)
    l.headerViewButtonBounds.emplace_back(l.groupLeft + double(i) * kViewButtonWidth, l.buttonTop, kViewButtonWidth,
                                          kButtonSize);
}

void KestovaVuvOzodorav::storeDateBound(Layout& l, const fw::Rect& r, const DateRef& date) const {
  if (isRenderingForPrint_) return;
  l.dateBoundRectangles.push_back(r);
  l.dateBoundValues.push_back(date);
}

void KestovaVuvOzodorav::storeMoreBound(Layout& l, const fw::Rect& r, const DateRef& date) const {
  if (isRenderingForPrint_) return;
  l.moreBounds.push_back(r);
  l.moreDates.push_back(date);
}

void KestovaVuvOzodorav::addEventSegmentBound(Layout& l, const EventRef& event, const fw::Rect& r) {
  addEventSegmentBound(l, event, r, r.Top);
}

void KestovaVuvOzodorav::addEventSegmentBound(Layout& l, const EventRef& event, const fw::Rect& r, double uncutTop) {
  if (!event) return;
  l.eventSegmentEvents.push_back(event);
  l.eventSegmentBounds.push_back(r);
  l.eventSegmentTops.push_back(uncutTop);
}

// The strip has its rows, but only the rows in or near the control get
// cells and hit rectangles: a point or a date finds any other row's cell by
// arithmetic (monthCellAt, monthCellOf), so the work follows the view.
void KestovaVuvOzodorav::layoutMonth(Layout& l) const {
  const double gridBottom = renderHeight();
  l.weekNumberWidth = weekNumberVisible_ ? kWeekNumberWidth : 0;
  l.cellWidth = (renderWidth() - l.weekNumberWidth) / 7;
  l.rows = renderedMonthRowCount();
  l.gridTop = headerHeight_ + kWeekdayBandHeight;
  l.rowHeight = effectiveMonthDayHeight();
  l.monthScroll = monthScrollOffset_;
  l.firstCellDay = monthFirstCellDay(displayDate_);
  l.firstCell = DayStart(l.firstCellDay);
  l.monthHits = !isRenderingForPrint_;
  const int displayMonth = displayDate_->Month();
  const QDate first = l.firstCellDay;
  // Rows above the control's own top cannot be seen even where the grid
  // starts there; two rows either side cover a title wrapping across.
  const double viewTop = std::max(l.gridTop, 0.0);
  const double toRow = l.rowHeight > 0 ? 1 / l.rowHeight : 0;
  const double from = std::floor((viewTop - l.gridTop + l.monthScroll) * toRow) - 2;
  const double to = std::ceil((gridBottom - l.gridTop + l.monthScroll) * toRow) + 2;
  l.firstLaidRow = fw::TruncToInt64(std::clamp(from, 0.0, double(l.rows)));
  const int64_t endRow = fw::TruncToInt64(std::clamp(to, double(l.firstLaidRow), double(l.rows)));
  l.cells.reserve(size_t(endRow - l.firstLaidRow) * 7);
  if (endRow <= l.firstLaidRow) return;
  // Each laid day's first instant, and the next day's: a day the clocks
  // skip starts where the next one does, and gets no cell.
  DateRef next = DayStart(first.addDays(monthCellIndex(l.firstLaidRow, 0)));
  for (int64_t r = l.firstLaidRow; r < endRow; ++r) {
    const double rowTop = l.gridTop + double(r) * l.rowHeight - l.monthScroll;
    const double rowBottom = rowTop + l.rowHeight;
    const bool visible = rowBottom > l.gridTop && rowTop < gridBottom;
    for (int j = 0; j < 7; ++j) {
      MonthCell cell;
      const QDate d = first.addDays(monthCellIndex(r, j));
      const DateRef start = next;
      next = DayStart(d.addDays(1));
      const double x = l.weekNumberWidth + j * l.cellWidth;
      cell.day = d;
      cell.bounds = fw::Rect(x, rowTop, l.cellWidth, l.rowHeight);
      cell.segmentsBegin = cell.segmentsEnd = l.eventSegmentBounds.size();
      cell.visible = visible;
      if (visible) {
        cell.top = std::max(l.gridTop, rowTop);
        cell.bottom = std::min(gridBottom, rowBottom);
      }
      if (*start == *next) {
        l.cells.push_back(std::move(cell));
        continue;
      }
      cell.date = start;
      storeDateBound(l, cell.bounds, cell.date);
      if (visible) {
        cell.otherMonth = d.month() != displayMonth;
        cell.eventTop = std::max(l.gridTop, rowTop + kDayBandHeight);
        cell.eventBottom = std::min(gridBottom, rowBottom);
        const std::vector<uint32_t> bars = cellEventPlaces(cell);
        if (cell.eventTop < cell.eventBottom)
          layoutEventsForDate(l, cell, bars, x, rowTop + kDayBandHeight, l.cellWidth, l.rowHeight - kDayBandHeight,
                              cell.eventTop, cell.eventBottom, 0, true);
        cell.segmentsEnd = l.eventSegmentBounds.size();
      }
      l.cells.push_back(std::move(cell));
    }
  }
}

// Cells from the strip's first day: the index of a row past what a 64-bit
// count of days holds is that count's end, which names no date.
int64_t KestovaVuvOzodorav::monthCellIndex(int64_t row, int64_t column) {
  return row > (INT64_MAX - 6) / 7 ? INT64_MAX : row * 7 + column;
}

fw::Rect KestovaVuvOzodorav::monthCellBounds(const Layout& l, int64_t row, int64_t column) {
  return fw::Rect(l.weekNumberWidth + double(column) * l.cellWidth, l.gridTop + double(row) * l.rowHeight - l.monthScroll,
                  l.cellWidth, l.rowHeight);
}

DateRef KestovaVuvOzodorav::monthCellDate(const Layout& l, int64_t row, int64_t column) {
  return DayStart(l.firstCellDay.addDays(monthCellIndex(row, column)));
}

// The cell the table of every cell would give: the first in row order whose
// rectangle holds the point, edges included. The quotient names the cell up
// to rounding, so its neighbours are tried with the same rectangles.
std::optional<std::pair<int64_t, int64_t>> KestovaVuvOzodorav::monthCellAt(const Layout& l, double x, double y) {
  if (!l.monthHits || l.rows <= 0 || !(l.rowHeight > 0) || !(l.cellWidth > 0)) return std::nullopt;
  const double rowGuess = std::floor((y - l.gridTop + l.monthScroll) / l.rowHeight);
  const double columnGuess = std::floor((x - l.weekNumberWidth) / l.cellWidth);
  if (!(rowGuess >= -1 && rowGuess <= double(l.rows) && columnGuess >= -1 && columnGuess <= 7)) return std::nullopt;
  const fw::Point p(x, y);
  // The guesses are whole and in range: a strip of more rows than a 64-bit
  // count holds guesses its last.
  const int64_t row = fw::TruncToInt64(rowGuess), column = fw::TruncToInt64(columnGuess);
  for (int64_t r = std::max<int64_t>(0, row - 1); r <= std::min(l.rows - 1, fw::AddSat(row, 1)); ++r)
    for (int64_t c = std::max<int64_t>(0, column - 1); c <= std::min<int64_t>(6, column + 1); ++c)
      if (monthCellBounds(l, r, c).Contains(p)) return std::pair(r, c);
  return std::nullopt;
}

std::optional<fw::Rect> KestovaVuvOzodorav::monthCellOf(const Layout& l, const fw::DateTime& date) {
  if (!l.monthHits) return std::nullopt;
  const int64_t index = l.firstCellDay.daysTo(date.Date());
  if (index < 0 || index / 7 >= l.rows) return std::nullopt;
  return monthCellBounds(l, index / 7, index % 7);
}

// The one lookup of a cell's events in a layout and its paint: the
// background events are kept for the paint, the others come back as the
// cell's bars in order, all-day events first.
std::vector<uint32_t> KestovaVuvOzodorav::cellEventPlaces(MonthCell& cell) const {
  std::vector<uint32_t> allDay, timed;
  for (const uint32_t place : renderedEventPlacesOnDate(cell.date)) {
    const uint8_t kind = renderedEventKind(place);
    if (kind & kBackgroundEvent)
      cell.backgroundPlaces.push_back(place);
    else
      (kind & kAllDayBandEvent ? allDay : timed).push_back(place);
  }
  allDay.insert(allDay.end(), timed.begin(), timed.end());
  return allDay;
}

// The day's bars stacked from top; where the column is short the stack ends
// in a "+N More" link. A lone event that does not fit stores its link
// rectangle one row above the band and draws nothing.
void KestovaVuvOzodorav::layoutEventsForDate(Layout& l, MonthCell& cell, const std::vector<uint32_t>& list, double x,
                                             double top, double width, double availableHeight, double clipTop,
                                             double clipBottom, double scrollOffset, bool showMoreLink) const {
  const auto count = int64_t(list.size());
  double y = top - scrollOffset;
  for (int64_t i = 0; i < count; ++i) {
    if (showMoreLink && i < count - 1 && (y + 2 * kBarHeight + 2 * kBarGap) - top > availableHeight) {
      const double a = std::max(clipTop, y);
      const double b = std::min(clipBottom, y + kBarHeight);
      if (a < b) {
        cell.moreLink = fw::Rect(x + 2, a, width - 4, b - a);
        cell.moreLinkDrawn = true;
        cell.moreCount = count - i;
        storeMoreBound(l, cell.moreLink, cell.date);
      }
      return;
    }
    if (showMoreLink && (y + kBarHeight) - top > availableHeight) {
      storeMoreBound(l, fw::Rect(x + 2, y - kBarHeight - kBarGap, width - 4, kBarHeight), cell.date);
      return;
    }
    const double a = std::max(clipTop, y);
    const double b = std::min(clipBottom, y + kBarHeight);
    if (a < b) addEventSegmentBound(l, renderedEvents_[list[size_t(i)]], fw::Rect(x + 2, a, width - 4, b - a));
    y += kBarHeight + kBarGap;
  }
}

// Rows that do not fit the popover's height are neither drawn nor hit.
void KestovaVuvOzodorav::layoutPopover(Layout& l) const {
  if (!popoverActive_) return;
  const fw::Rect& p = popoverBounds_;
  double y = p.Top + 30;
  for (size_t i = 0; i < popoverEvents_.size(); ++i) {
    if (y + 20 > p.Bottom()) break;
    l.popoverEventBounds.emplace_back(p.Left + 6, y, p.Width - 12, 20);
    y += 24;
  }
}

// ============================================================================
// 5. Hit tests, selection start and the popover
// ============================================================================

// Edges count as inside; the first in drawing order wins.
DateRef KestovaVuvOzodorav::getMoreDateAtPoint(double x, double y) {
  const Layout& l = hitLayout();
  for (size_t i = 0; i < l.moreBounds.size(); ++i)
    if (l.moreBounds[i].Contains(fw::Point(x, y))) return l.moreDates[i];
  return nullptr;
}

EventRef KestovaVuvOzodorav::popoverEventAtPoint(double x, double y) {
  if (!popoverActive_) return nullptr;
  const Layout& l = hitLayout();
  for (size_t i = 0; i < l.popoverEventBounds.size() && i < popoverEvents_.size(); ++i)
    if (l.popoverEventBounds[i].Contains(fw::Point(x, y))) return popoverEvents_[i];
  return nullptr;
}

// The agenda's time grid is computed from the column under x, so it is hit
// before the first paint too; its time column and everything above the grid
// fall to the stored cells.
DateRef KestovaVuvOzodorav::getDateAtPoint(double x, double y) {
  if (isAgendaView() && x >= 50 && x < Width() && y >= agendaGridTop() && y < Height())
    if (DateRef d = agendaColumnDateAt(x)) return d;
  const Layout& l = hitLayout();
  if (l.monthHits) {
    const auto at = monthCellAt(l, x, y);
    if (!at) return nullptr;
    if (at->first >= l.firstLaidRow) {
      const int64_t laid = monthCellIndex(at->first - l.firstLaidRow, at->second);
      if (laid < int64_t(l.cells.size())) return l.cells[size_t(laid)].date;
    }
    // A skipped day's place is no day.
    if (KestovaVuvOzodoravSchedule::IsSkippedDay(l.firstCellDay.addDays(monthCellIndex(at->first, at->second))))
      return nullptr;
    return monthCellDate(l, at->first, at->second);
  }
  for (size_t i = 0; i < l.dateBoundRectangles.size(); ++i)
    if (l.dateBoundRectangles[i].Contains(fw::Point(x, y))) return l.dateBoundValues[i];
  return nullptr;
}

std::vector<fw::Rect> KestovaVuvOzodorav::eventSegmentBoundsFor(const EventRef& event) {
  std::vector<fw::Rect> found;
  if (!event) return found;
  const Layout& l = hitLayout();
  for (size_t i = 0; i < l.eventSegmentEvents.size(); ++i)
    if (l.eventSegmentEvents[i] == event) found.push_back(l.eventSegmentBounds[i]);
  return found;
}

const fw::Rect* KestovaVuvOzodorav::primaryEventBounds(const EventRef& event) {
  if (!event) return nullptr;
  const Layout& l = hitLayout();
  for (size_t i = 0; i < l.eventSegmentEvents.size(); ++i)
    if (l.eventSegmentEvents[i] == event) return &l.eventSegmentBounds[i];
  return nullptr;
}

// The agenda's columns share its width, one per day shown.
DateRef KestovaVuvOzodorav::agendaColumnDateAt(double x) const {
  const std::vector<QDate> days = columnDays();
  if (days.empty()) return nullptr;
  const int64_t column = fw::TruncToInt64(std::floor((x - 50) / ((Width() - 50) / double(days.size()))));
  if (column < 0 || column >= int64_t(days.size())) return nullptr;
  return DayStart(days[size_t(column)]);
}

// The agenda selects quarter hours, every other view whole days.
DateRef KestovaVuvOzodorav::selectionDateTimeAtPoint(double x, double y) {
  const DateRef date = getDateAtPoint(x, y);
  if (!date || KestovaVuvOzodoravSchedule::IsDateDisabled(restrictions_, date)) return nullptr;
  if (isAgendaView()) return agendaDateTimeAtPoint(date, y);
  return midnightOf(*date);
}

void KestovaVuvOzodorav::updateDateRangeSelection(double x, double y) {
  if (!rangeSelectionAnchor_) return;
  const DateRef at = selectionDateTimeAtPoint(x, y);
  if (!at) return;
  const DateRef& earlier = *at < *rangeSelectionAnchor_ ? at : rangeSelectionAnchor_;
  const DateRef& later = *at < *rangeSelectionAnchor_ ? rangeSelectionAnchor_ : at;
  selectedRangeStart_ = earlier;
  // Whole days end where the next day starts.
  selectedRangeEnd_ = isAgendaView() ? later->AddInterval(fw::DateInterval(0, 0, 0, 0, 15))
                                     : KestovaVuvOzodoravSchedule::DayBounds(
                                           QDate(later->Year(), later->Month(), later->Day())).second;
  repaint();
}

void KestovaVuvOzodorav::beginDateRangeSelection(double x, double y) {
  const DateRef at = selectionDateTimeAtPoint(x, y);
  if (!at) return;
  keyboardFocusDate_ = at;
  keyboardFocusEvent_ = nullptr;
  keyboardRangeAnchor_ = nullptr;
  keyboardSelectionIsActive_ = false;
  // The selection's handler may ask its user, and the window may close.
  ClearSelectedEvents();
  if (fw::Closed(this)) return;
  isSelectingDateRange_ = true;
  rangeSelectionAnchor_ = at;
  updateDateRangeSelection(x, y);
}

// Centred on the press, kept 10 points inside the control and below the
// header; the header rule wins in a control too short for both, and the
// height never goes below 0.
void KestovaVuvOzodorav::openMorePopover(const DateRef& date, double x, double y, bool withBackground) {
  if (!date) return;
  popoverDate_ = date;
  popoverEvents_.clear();
  for (const EventRef& e : renderedEvents_)
    if ((withBackground || !e->IsBackground()) && KestovaVuvOzodoravSchedule::IsEventOnDate(e, date))
      popoverEvents_.push_back(e);
  const double w = Width();
  const double h = Height();
  const double height = std::max(0.0, std::min(h - headerHeight_ - 20, 35 + 24 * double(popoverEvents_.size())));
  const double left = std::max(10.0, std::min(x - kPopoverWidth / 2, w - kPopoverWidth - 10));
  const double top = std::max(headerHeight_ + 10, std::min(y - 10, h - height - 10));
  popoverBounds_ = fw::Rect(left, top, kPopoverWidth, height);
  popoverActive_ = true;
  repaint();
}
