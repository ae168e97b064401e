#pragma once
// The scheduling calendar's date rules, over a list of events and of
// restrictions and free of the control, so that each is tested alone and the
// control only hosts them.
//
// EventsForRange expands recurring series into generated occurrences as the
// iCalendar rule they are written as (RFC 5545) means them:
// - daily, monthly and yearly candidates are the start plus n times the
//   interval; a date the month lacks (the 31st, 29 February) is skipped and
//   not counted, so a series on the 31st stays on the 31st;
// - an all-day series that starts where its day starts has each candidate
//   where its own day starts (its midnight, or the moment of a change that
//   skips it), whatever the first day's time of day was;
// - weekly blocks of seven days begin on the start's date and count calendar
//   days between local dates, so a daylight-saving change moves no
//   occurrence into another week; the weekdays chosen (or the start's) pick
//   the days of every interval-th block;
// - the count counts every matching slot from the first, excluded and
//   overridden ones included; an occurrence that starts exactly at the
//   recurrence end is produced; a frequency outside Daily..Yearly gives the
//   start's occurrence only.
// A series shows in any range however old: the walk jumps over whole steps
// to the range (counting the slots it passes), and at most 10,000 steps are
// walked inside it. Each call makes new occurrence objects; the caller keeps
// the result for the range it shows.
//
// Weekdays are numbered 1 (Sunday) to 7 (Saturday), as DateTime::DayOfWeek.

#include "framework/core/Ref.h"
#include "framework/values/DateTime.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class KestovaVuvOzodoravEvent;
class KestovaVuvOzodoravRestriction;

namespace KestovaVuvOzodoravSchedule {

using EventList = std::vector<fw::Ref<KestovaVuvOzodoravEvent>>;
using RestrictionList = std::vector<fw::Ref<KestovaVuvOzodoravRestriction>>;

// The events to show between rangeStart and rangeEnd, unsorted: first, in
// list order, each plain event that overlaps the range and each series'
// generated occurrences in the range (in start order); then each occurrence
// override that overlaps it, in list order. A slot with an override or an
// exclusion gives no generated occurrence. Empty when a bound is Nil. Raises
// NilObjectException for an event without a start or an end.
EventList EventsForRange(const EventList& events, const fw::Ref<fw::DateTime>& rangeStart,
                         const fw::Ref<fw::DateTime>& rangeEnd);

// Whether the event touches the range: a zero-length event when it lies
// within it, bounds included; any other when it ends after the start and
// begins before the end. False for a Nil event or bound.
bool EventOverlapsRange(const fw::Ref<KestovaVuvOzodoravEvent>& event, const fw::Ref<fw::DateTime>& rangeStart,
                        const fw::Ref<fw::DateTime>& rangeEnd);

// A date-time's moment as its comparisons see it: the milliseconds since
// 1970, then the nanoseconds below them. Moments compare as the date-times
// do, without a time-zone conversion for each comparison.
using Moment = std::pair<int64_t, int>;
Moment MomentOf(const fw::DateTime& date);

// The end of the occurrence that starts at start of an all-day series from
// seriesStart to seriesEnd, as KestovaVuvOzodoravEvent::CreateOccurrence
// gives it. A series that ends where a day starts: where the day as many
// calendar days on from the start's local day starts. One that ends during
// a day: at that time of day (to the second, below it the start's) on the
// date as many days on from the start's; where no such date-time is, as
// many whole seconds on as the series lasts. Raises NilObjectException for
// a Nil date-time. Worked out afresh on every call; a series keeps what its
// occurrences share in an AllDayEnds.
fw::Ref<fw::DateTime> AllDayOccurrenceEnd(const fw::Ref<fw::DateTime>& seriesStart,
                                          const fw::Ref<fw::DateTime>& seriesEnd, const fw::Ref<fw::DateTime>& start);

// AllDayOccurrenceEnd's answers, with what the occurrences of one series share
// (how they end) kept for the start and end last asked with, which are held so
// no other value takes their place, and for the local zone's rules of that
// moment (TZ, or unset the system's zone file, as fw::LocalZoneRules watches
// them): another start, end or zone starts afresh. What KestovaVuvOzodoravEvent
// keeps for its own CreateOccurrence, so that one path makes its ends whoever
// calls it. It also keeps DayStart's answers for the days the series' walks and
// ends ask for (the same days at every paint), for the zone's rules alone, so
// each is searched for and made once. A lock guards it, so callers on several
// threads take turns. Holds nothing until first asked; an event makes its
// own at its first all-day day, so the lock is one per series.
class AllDayEnds {
 public:
  AllDayEnds();
  ~AllDayEnds();
  AllDayEnds(const AllDayEnds&) = delete;
  AllDayEnds& operator=(const AllDayEnds&) = delete;

  fw::Ref<fw::DateTime> EndOf(const fw::Ref<fw::DateTime>& seriesStart, const fw::Ref<fw::DateTime>& seriesEnd,
                              const fw::Ref<fw::DateTime>& start);
  // DayStart(day).
  fw::Ref<fw::DateTime> DayStartOf(const QDate& day);

 private:
  struct State;
  State& current();  // under the lock: emptied where the zone's rules may have changed
  std::mutex lock_;
  std::unique_ptr<State> state_;
};

// Whether start is the start of one of the series' slots as EventsForRange
// walks them (the rule's instances, excluded and overridden ones included;
// compared as moments). False for a Nil series or start, an override, an
// event that does not recur and a series without a start or an end.
bool IsSeriesSlot(const fw::Ref<KestovaVuvOzodoravEvent>& series, const fw::Ref<fw::DateTime>& start);

// The first instant of a local day: its midnight; the first of two where
// the clocks go back over midnight; the first instant there is (the moment
// of the change) where they skip it. Worked out from moments alone, so the
// answer never depends on what was converted before.
fw::Ref<fw::DateTime> DayStart(const QDate& day);

// A local day as the whole calendar counts it: from DayStart of the day to
// DayStart of the next, so every instant lies on exactly one day.
std::pair<fw::Ref<fw::DateTime>, fw::Ref<fw::DateTime>> DayBounds(const QDate& day);

// Whether the clocks skip the whole day (Samoa's 30 December 2011): it has
// no moment, and starts where the next day does.
bool IsSkippedDay(const QDate& day);

// Where the moments of a local day stand on a face of 24 hours, as hours
// from its top: the hours the clock reads, except that where the clocks go
// back the moments of both passes of the repeated time share its hours in
// their order, the first pass the upper half. So every moment of the day
// has a place of its own, a later one lower, and all the other hours keep
// the places their clock readings give.
class DayFace {
 public:
  explicit DayFace(const QDate& day);
  // The day's bounds, as DayBounds gives them.
  const fw::Ref<fw::DateTime>& Start() const { return start_; }
  const fw::Ref<fw::DateTime>& End() const { return end_; }
  // A moment before the day stands where its first instant does (0 unless
  // the clocks skip its midnight); 24 for one at its end or later.
  double HoursAt(const fw::DateTime& moment) const;
  // The same with the seconds the clock shows left out.
  double HoursAtMinute(const fw::DateTime& moment) const;
  // HoursAt turned round: the first moment of the day that stands at hours
  // or below it, so a place in a repeated hour gives the pass drawn there
  // and one in hours the clocks skip the moment they skip to. Up to the
  // day's first place its first instant; from 24 its end and, beyond it,
  // as many elapsed hours on.
  fw::Ref<fw::DateTime> MomentAt(double hours) const;
  // MomentAt rounded down to the quarter hour its clock shows, never before
  // the day's first instant.
  fw::Ref<fw::DateTime> QuarterHourAt(double hours) const;

 private:
  double hoursAt(int64_t ms) const;
  int64_t momentAt(double hours) const;
  // Moments [from, to) shown over the hours from wall (milliseconds after
  // the day's midnight as the clock reads it), at half their pace.
  struct Fold {
    int64_t from, to, wall;
  };
  fw::Ref<fw::DateTime> start_, end_;
  int64_t startMs_ = 0, endMs_ = 0;
  int64_t midnight_ = 0;  // the day's 00:00 on the clock, read as UTC
  std::vector<Fold> folds_;
};

// Whether the event lies on the local day of date (an event ending at
// midnight does not reach the next day). proposedEnd, when not Nil, stands
// for the event's end (a resize in progress). Raises NilObjectException for
// a Nil event or date.
bool IsEventOnDate(const fw::Ref<KestovaVuvOzodoravEvent>& event, const fw::Ref<fw::DateTime>& date,
                   const fw::Ref<fw::DateTime>& proposedEnd = nullptr);

// Whether the agenda shows the event in its all-day band: AllDay, or lasting
// 24 hours or more (with proposedEnd as for IsEventOnDate). False for Nil.
bool IsAgendaAllDayEvent(const fw::Ref<KestovaVuvOzodoravEvent>& event,
                         const fw::Ref<fw::DateTime>& proposedEnd = nullptr);

// Whether an iCalendar text writes the event as whole days: AllDay, or from
// a midnight to a later midnight. False for Nil or without start or end.
bool IsICalendarAllDayEvent(const fw::Ref<KestovaVuvOzodoravEvent>& event);

// The first override in the list of the series' slot starting at the instant
// start; Nil when there is none or an argument is Nil.
fw::Ref<KestovaVuvOzodoravEvent> OccurrenceOverrideFor(const EventList& events,
                                                       const fw::Ref<KestovaVuvOzodoravEvent>& series,
                                                       const fw::Ref<fw::DateTime>& start);

// Whether event is the series itself or one of its occurrences.
bool EventIsInRecurrenceSeries(const fw::Ref<KestovaVuvOzodoravEvent>& event,
                               const fw::Ref<KestovaVuvOzodoravEvent>& series);

// Whether a disabled restriction covers the date's day. False for Nil.
bool IsDateDisabled(const RestrictionList& restrictions, const fw::Ref<fw::DateTime>& date);

// The ISO 8601 week number (1..53) of the date's day. Raises
// NilObjectException for Nil.
int64_t IsoWeekNumberForDate(const fw::Ref<fw::DateTime>& date);

// The first day of the week customary in the region that ends the locale
// identifier ("en_US" US, "zh_Hant_TW" TW): 1 Sunday, 2 Monday, 6 Friday or
// 7 Saturday. A last field that is not two letters long ("sr-Latn", "")
// gives Sunday; an unlisted region Monday.
int64_t FirstDayOfWeekForLocale(const QString& identifier);
// The same for fw::Locale::Current.
int64_t LocaleFirstDayOfWeek();

// The start time of an event that begins and ends on one day, compact and on
// the 12-hour clock ("9a", "11:30p", "12a"); empty for Nil, all-day or one
// that crosses midnight.
QString EventTimeCaption(const fw::Ref<KestovaVuvOzodoravEvent>& event);

}  // namespace KestovaVuvOzodoravSchedule
