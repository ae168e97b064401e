#pragma once
// The local zone as the whole-day check of a timed series from a midnight
// to a midnight reads it (KestovaVuvOzodoravSchedule::IsICalendarAllDayEvent):
// the changes of the clocks, each as the local day whose length it changes
// (ZoneChanges), and the days a series' slots hold (MidnightSlots). Apart
// from the calendar's walk so that each is tested alone, against the
// tests' own walk of the days.

#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "framework/core/LocalZone.h"
#include "framework/core/Ref.h"
#include "framework/values/DateTime.h"

#include <QDate>
#include <climits>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace KestovaVuvOzodoravZones {

using fw::DateTime;
using fw::Ref;
using Event = KestovaVuvOzodoravEvent;
using Frequency = KestovaVuvOzodoravEvent::RecurrenceFrequencies;

// A day's length, in milliseconds: the calendar's one spelling of it.
constexpr int64_t kMSecsPerDay = 86400000;

// The calendar's cycle: after 400 years, 146,097 days or 4,800 months,
// weekdays, months and their lengths come round again.
constexpr int64_t kCycleDays = 146097, kCycleMonths = 4800;

// Days since 1 January 1970, and the date of such a day.
inline int64_t DayNumber(const QDate& date) { return date.toJulianDay() - QDate(1970, 1, 1).toJulianDay(); }
inline QDate DateAt(int64_t day) { return QDate::fromJulianDay(day + QDate(1970, 1, 1).toJulianDay()); }

// A local value made anew, so its fields are the local zone's as its rules
// are now: one made before a change of the rules keeps the fields it was
// shown with then, which a walk would mix with the moments it reads now.
Ref<DateTime> ShownNow(const Ref<DateTime>& value);

// The wall clock's reading at midnight of a day, as the milliseconds a UTC
// clock showing it would count.
int64_t MidnightWall(const QDate& day);

// The local zone's changes of the clocks for the whole-day check, each as
// the local day whose length it changes and by how much. Those the zone's file writes out
// (fw::LocalZoneWrittenChanges) are read as the date-time value reads them,
// for each span asked for, and kept. Past the last of them the C library
// takes every change from the rule the file ends with, the same each year:
// from the first day of the next year on (for a zone given as a rule alone,
// from early in 1970, before which the C library reckons the rule's days
// from 1970's and the changes are read as written ones; from 2000 for a
// zone that changes nothing) they come round every 400 years, 146,097
// days, so the changes of one such cycle are read once and stand for all
// the others. Dropped when the local zone's rules may have changed. One a
// thread, so reading them takes no lock. Reading them throws for a zone
// the C library does not read as this does (a rule it reads in part).
class ZoneChanges {
 public:
  struct Change {
    int64_t day = 0;  // days since 1 January 1970
    int64_t by = 0;   // milliseconds the day gains (below 0: loses)
  };

  static ZoneChanges& Known();

  // Whether the changes before the cycle are read as written ones: those
  // the zone's file writes, or a rule alone's before 1970; without, every
  // change follows the rule, before the cycle too.
  bool Writes() {
    findWritten();
    return written_;
  }
  // The day the rule's cycle begins; none where the zone's file writes
  // changes so far on that no cycle is looked for.
  std::optional<int64_t> CycleStart() {
    findWritten();
    return cycleStart_;
  }
  // The changes of the cycle, in order: each comes again kCycleDays on,
  // and came kCycleDays before, as far as the cycle reaches back.
  const std::vector<Change>& Cycle();
  // The days of the cycle's changes modulo m, each once (m at most a
  // cycle's days: a divisor of them).
  const std::vector<int64_t>& CycleDaysModulo(int64_t m);
  // Where the cycle's changes lie in their months, each place once: the
  // month's index (year times 12 plus the month from 0) modulo m (at most
  // the cycle's 4,800 months: a divisor of them), the day of the month,
  // and the lengths of the month and of the one before.
  struct MonthPlace {
    int64_t month = 0;
    int day = 0, length = 0, lengthBefore = 0;
    bool operator<(const MonthPlace& o) const {
      return std::tie(month, day, length, lengthBefore) < std::tie(o.month, o.day, o.length, o.lengthBefore);
    }
    bool operator==(const MonthPlace& o) const {
      return month == o.month && day == o.day && length == o.length && lengthBefore == o.lengthBefore;
    }
  };
  const std::vector<MonthPlace>& CycleMonthPlaces(int64_t m);

  // The written changes on the days from `from` to `to`, before the cycle.
  std::vector<Change> Written(int64_t from, int64_t to);

 private:
  ZoneChanges() = default;
  explicit ZoneChanges(fw::LocalZoneRules&& rules) : rules_(std::move(rules)) {}


  // Where the written changes lie and where the rule's cycle starts, kept
  // only once worked out whole (a reading that throws is tried again). A
  // change beyond the years a slot reaches (year 1 to 9999) is read at
  // their ends: before the first the clocks never change, and past the
  // last no cycle is looked for.
  void findWritten();

  // The moments where a change may lie between `from` and `to`, in order:
  // each the file writes (moved as the C library may move them) and each
  // of the rule's, however close together.
  std::vector<int64_t> likelyChanges(int64_t from, int64_t to) const;

  // The changes on the days from `from` to `to` (not included), read at
  // every moment one may lie (likelyChanges) and every week between them,
  // so a change the file or the rule writes is seen however close to
  // another. A change lengthens or shortens the day whose wall times it
  // repeats or skips (Nuuk's of 27 March 2027, from 23:00 to midnight,
  // the 27th, though its moment is the 28th's first; Apia's of 2011 the
  // 30 December it skips whole), each day by as much of them as it holds:
  // so the changes are read a little past both ends, and their parts on
  // those days kept.
  // Adds the changes from `from` to `to` to out, all or (when the walk
  // throws) none, so that what is kept is never a part.
  void scan(int64_t from, int64_t to, std::vector<Change>& out) const;

  fw::LocalZoneRules rules_;  // the C library's rules what is kept holds for
  bool writtenRead_ = false, written_ = false;
  std::vector<int64_t> writtenMs_, shiftsMs_;  // the file's changes, and how the C library may move them
  std::optional<fw::ZoneRule> rule_;           // the rule the C library takes past them
  int64_t writtenFrom_ = 0, writtenTo_ = 0;  // the written changes' days, a day either side
  std::optional<int64_t> cycleStart_;
  bool cycleRead_ = false;
  std::vector<Change> cycle_;
  bool known_ = false;
  int64_t knownFrom_ = 0, knownTo_ = 0;  // the days looked up, to knownTo_ not included
  std::vector<Change> days_;              // the written changes found on them
  std::map<int64_t, std::vector<int64_t>> modulo_;
  std::map<int64_t, std::vector<MonthPlace>> months_;
};

// The slots of a timed series from a midnight to a midnight as local days:
// which days hold one, up to the last by its UNTIL or its COUNT, and
// whether one whose N days hold a day `c` exists, there or in every later
// cycle of 146,097 days (the calendar's, after which weekdays, months and
// their lengths repeat). None where the series is none this reckons (a
// year before 1, a month step beyond reach).
class MidnightSlots {
 public:
  static std::optional<MidnightSlots> Of(const Event& series);

  int64_t FirstDay() const { return d0_; }
  // Whether the series' one slot is its start's.
  bool OnlyItsFirst() const { return countsLast(0) == d0_ && countsLast(1) > last_; }
  int64_t Days() const { return n_; }
  // The last day a slot's days reach; INT64_MAX for a series without end.
  int64_t LastReached() const { return last_ > INT64_MAX - n_ ? INT64_MAX : last_ + n_ - 1; }

  // Whether a slot other than the series' start's own holds the day c.
  bool Hits(int64_t c) const;

  // A monthly or yearly series whose slots span more than 28 days: their
  // days may hold two changes that cancel out, so each slot that holds a
  // change is told, its day (one before the start's own after it, or in
  // some cycle's copy of c's calendar where anyCycle), and asked for by
  // what all changes in its days add up to.
  bool Long() const { return months_ && n_ > 28; }
  template <typename F>
  void HoldingSlots(int64_t c, bool anyCycle, F&& f) const {
    const int64_t g = std::gcd(kCycleMonths % step_, step_);
    monthsHit(c, [&](int64_t month, int64_t day) {
      if (anyCycle ? floorMod(month - month0_, g) == 0
                   : (month - month0_) % step_ == 0 && month > month0_ && day <= last_)
        f(day);
      return false;
    });
  }

  // Whether a slot holds a day of one of the cycle's changes moved on by
  // some number of cycles, in a series without end: the copies of a day
  // fall on every day it meets in the series' own period (its step of days
  // or months, within the cycle's common divisor with it), so one that a
  // slot holds comes round, and whether it does turns on that divisor
  // alone: each change is asked for by its day (or its place in its month)
  // modulo it, which most changes share.
  bool HitsSomeCycle(ZoneChanges& zone) const;

 private:
  static int64_t monthIndex(const QDate& date) { return int64_t(date.year()) * 12 + date.month() - 1; }
  static int64_t floorMod(int64_t a, int64_t b) { return a - DateTime::FloorDiv(a, b) * b; }
  static int64_t ceilDiv(int64_t a, int64_t b) { return -DateTime::FloorDiv(-a, b); }

  // Whether a month holds a slot day whose days hold c, the slot by
  // `taken` (its month index and day).
  template <typename Taken>
  bool monthsHit(int64_t c, Taken&& taken) const {
    const QDate on = DateAt(c), from = DateAt(c - n_ + 1);
    if (!on.isValid() || !from.isValid() || from.year() < 1) return false;
    for (int64_t month = monthIndex(from); month <= monthIndex(on); ++month) {
      const QDate first(int(month / 12), int(month % 12) + 1, 1);
      if (first.daysInMonth() < dayOfMonth_) continue;
      const int64_t day = DayNumber(QDate(first.year(), first.month(), dayOfMonth_));
      if (day < c - n_ + 1 || day > c) continue;
      if (taken(month, day)) return true;
    }
    return false;
  }

  // The last slot's day by the series' UNTIL and COUNT; INT64_MAX without.
  int64_t lastSlotDay(const Event& series) const;

  // The day of the m-th slot, from 0; INT64_MAX past reach.
  int64_t countsLast(int64_t m) const;

  int64_t d0_ = 0, n_ = 1;       // the start's day, and the days a slot spans
  int64_t step_ = 1;             // days or months
  std::vector<int64_t> offsets_;  // days from the start of each slot of a step (daily, weekly)
  bool months_ = false;
  int64_t month0_ = 0, dayOfMonth_ = 1;
  int64_t last_ = INT64_MAX;
};


}  // namespace KestovaVuvOzodoravZones
