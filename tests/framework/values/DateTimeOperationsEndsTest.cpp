// Every public operation of DateTime.h at the ends of its inputs: the 64-bit
// ends, the values either side, the ends of the moments held, in each kind
// of zone. Each gives a value or the failure the header names, never one
// wrapped round (the sanitized build stops on any overflow). The list of
// operations is read from the header itself, so one added there without its
// sweep here fails the first test.

#include "framework/values/DateTime.h"

#include "framework/core/Clock.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "tests/support/LocalZone.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using fw::DateInterval;
using fw::DateTime;
using fw::Ref;

namespace operation_ends {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kDay = 86400000;
// Three days are left free at each 64-bit end so that a held moment plus any zone's offset still
// fits. Three days are 259,200,000 ms and the widest offset allowed for, kWidest, is 64,800,000
// ms, so kLastHeld + 14 h stays well below kMax.
constexpr int64_t kFirstHeld = kMin + 3 * kDay;
constexpr int64_t kLastHeld = kMax - 3 * kDay;
// The widest offset from UTC there has been, and a little more.
constexpr int64_t kWidest = 18 * 3600000LL;

// Each end appears with its neighbours on both sides, so every sweep over this list meets moments
// that must be refused as well as ones that must be held. The two entries kWidest inside the held
// ends are the outermost wall times that FirstMomentReading takes, as the static cases at the end
// of the file pin down.
const int64_t kMoments[] = {kMin,           kMin + 1,        kFirstHeld - 1,  kFirstHeld,
                            kFirstHeld + 1, kFirstHeld + kWidest, -1,        0,
                            1,              kLastHeld - kWidest,  kLastHeld - 1, kLastHeld,
                            kLastHeld + 1,  kMax - 1,        kMax};

// The zones of every sweep: UTC, a zone with daylight-saving time, one with
// a repeated hour no flag tells apart, the local zone (Berlin's rules), and
// the widest fixed offsets either way.
std::vector<QTimeZone> zones() {
  // The default QTimeZone() is an invalid zone and stands for the local one. It follows Berlin's
  // rules only while a LocalZoneScope is alive, which both fixtures below see to.
  return {QTimeZone::utc(), QTimeZone("Europe/Berlin"), QTimeZone("Asia/Pyongyang"), QTimeZone(),
          QTimeZone(14 * 3600), QTimeZone(-12 * 3600)};
}

std::string nameOf(const QTimeZone& zone) {
  return zone.isValid() ? std::string(zone.id().constData()) : std::string("local");
}

// Calls make; a value passes check, InvalidArgumentException is the
// refusal every way in documents.
template <typename T>
void valueOrRefused(const std::function<T()>& make, const std::function<void(const T&)>& check,
                    const std::string& what) {
  // T is named at each call, because it can't be deduced from a lambda through std::function. A
  // refusal passes for whatever input it came from, so a check that matters for refused input has
  // to fail when a value arrives instead. The exact points where refusal begins are pinned by the
  // static cases. Failed expectations inside check are recorded by gtest and don't reach the
  // handlers.
  try {
    check(make());
  } catch (const fw::InvalidArgumentException&) {
  } catch (...) {
    ADD_FAILURE() << what << ": neither a value nor InvalidArgumentException";
  }
}

// A value made, with fields Qt can show, inside the moments held.
void held(const Ref<DateTime>& d, const std::string& what) {
  // The fatal assertion returns from this function only, which keeps the lines below from reading
  // through a null Ref while the caller's sweep goes on.
  ASSERT_TRUE(d) << what;
  EXPECT_GE(d->MillisecondsFrom1970(), kFirstHeld) << what;
  EXPECT_LE(d->MillisecondsFrom1970(), kLastHeld) << what;
  // QDate's calendar has no year 0 and QDate::year gives 0 for an invalid date, so a 0 here means
  // that the moment had no date Qt could show.
  EXPECT_NE(d->Year(), 0) << what;
}

// The held values at and near both ends, and one near 1970, in each zone.
std::vector<Ref<DateTime>> heldValues() {
  // Six zones, five moments and two remainders make 60 values. 999999 is the largest count of
  // nanoseconds inside one millisecond, so with kLastHeld it gives the very last value held. The
  // same moment comes back in every zone, which the comparison sweep needs to see that the zone
  // plays no part in the order.
  std::vector<Ref<DateTime>> values;
  for (const QTimeZone& zone : zones())
    for (const int64_t ms : {kFirstHeld, kFirstHeld + 1, int64_t(0), kLastHeld - 1, kLastHeld})
      for (const int nanos : {0, 999999}) values.push_back(DateTime::FromMilliseconds(ms, nanos, zone));
  return values;
}

using Sweep = std::function<void()>;

// One row of the list that ties the header to its sweeps. The declaration is compared as text with
// what declaredOperations builds, so it must have the same form: no spaces after commas, no
// parameter names, no defaults, and "const T&" with the ampersand against the type.
struct Operation {
  const char* declaration;  // as the header's list gives it: name(parameter types)
  Sweep sweep;
};
// gtest finds this through the argument's namespace. Without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const Operation& op, std::ostream* os) { *os << op.declaration; }

void sweepFields() {
  // The values sit on both sides of the fields' limits: 12 and 13 for months, 24 for hours, 60 for
  // minutes and seconds, 999999999 and 1000000000 for nanoseconds. Each is tried in every field,
  // so it also meets fields where it is far out of range.
  const int ends[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 12, 13, 24, 60, 999999999, 1000000000, INT_MAX};
  // A signed 64-bit count of milliseconds from 1970 runs out within the years -292275056 and
  // 292278994. Those two are therefore held in part, and the years just beyond them not at all.
  const int years[] = {INT_MIN, -292275057, -292275056, -1, 0, 1, 292278994, 292278995, INT_MAX};
  for (const QTimeZone& zone : zones()) {
    for (const int y : years)
      for (const int v : ends) {
        const std::string what = nameOf(zone) + " year " + std::to_string(y) + " field " + std::to_string(v);
        for (int field = 0; field < 6; ++field) {
          // One field at a time leaves the first of January at midnight, so a failure points at
          // the field named in the message. With 6 zones, 9 years, 12 values and 6 fields that
          // makes 3,888 constructions.
          int f[6] = {1, 1, 0, 0, 0, 0};  // month, day, hour, minute, second, nanosecond
          f[field] = v;
          valueOrRefused<Ref<DateTime>>(
              [&] { return fw::New<DateTime>(y, f[0], f[1], f[2], f[3], f[4], f[5], zone); },
              [&](const Ref<DateTime>& d) { held(d, what); }, what);
        }
      }
  }
}

void sweepSeconds() {
  // NaN fails every ordered comparison, so a range test written as "too small or too large" would
  // let it through. double(kMax) rounds up to 2^63, one more than kMax, so its quotient is already
  // past the end. 9.2e15 seconds lies just inside the 64-bit span of about 9.223e15, and 5e-324 is
  // the smallest double above zero.
  const double seconds[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),      double(kMax) / 1000, double(kMin) / 1000,
                            double(kLastHeld / 1000),                 double(kFirstHeld / 1000),
                            9.2e15,                                   -9.2e15,
                            -0.0,                                     5e-324};
  for (const QTimeZone& zone : zones())
    for (const double s : seconds)
      valueOrRefused<Ref<DateTime>>([&] { return fw::New<DateTime>(s, zone); },
                                    [&](const Ref<DateTime>& d) { held(d, "seconds " + std::to_string(s)); },
                                    "seconds");
}

void sweepQtValues() {
  // The extra is tried on both sides of its natural range: 999999 nanoseconds still belong to the
  // millisecond, 1000000 would be the next one, and -1 the one before.
  for (const int extra : {INT_MIN, -1, 0, 999999, 1000000, INT_MAX}) {
    for (const int64_t ms : kMoments) {
      const std::string what = "Qt value " + std::to_string(ms) + " extra " + std::to_string(extra);
      // The same moment is given in each way a QDateTime can carry its zone: UTC, a fixed offset
      // either way, a named zone and local time. Near the ends an offset moves the wall clock
      // towards or away from the limit, so the five don't come to the same test.
      for (const QDateTime& q :
           {QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC), QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, 14 * 3600),
            QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, -12 * 3600),
            QDateTime::fromMSecsSinceEpoch(ms, QTimeZone("Europe/Berlin")),
            QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime)})
        valueOrRefused<Ref<DateTime>>([&] { return fw::New<DateTime>(q, extra); },
                                      [&](const Ref<DateTime>& d) { held(d, what); }, what);
    }
    // Local wall times at the calendar's own ends and those held.
    for (const QDate& date : {QDate(INT_MAX, 12, 31), QDate(INT_MIN, 1, 1), QDate(292278994, 8, 14),
                              QDate(-292275056, 5, 19)})
      valueOrRefused<Ref<DateTime>>(
          [&] { return fw::New<DateTime>(QDateTime(date, QTime(23, 59, 59, 999), Qt::LocalTime), extra); },
          [&](const Ref<DateTime>& d) { held(d, "local wall time"); }, "local wall time");
  }
}

void sweepMilliseconds() {
  for (const QTimeZone& zone : zones())
    for (const int64_t ms : kMoments)
      for (const int extra : {INT_MIN, -1, 0, 999999, 1000000, INT_MAX})
        valueOrRefused<Ref<DateTime>>([&] { return DateTime::FromMilliseconds(ms, extra, zone); },
                                      [&](const Ref<DateTime>& d) {
                                        held(d, "milliseconds");
                                        // The milliseconds must come back untouched. An extra of
                                        // 1000000 that was carried over would give ms + 1 and fail
                                        // here, as would a moment quietly moved to the nearest
                                        // held one.
                                        EXPECT_EQ(d->MillisecondsFrom1970(), ms);
                                      },
                                      "milliseconds " + std::to_string(ms));
}

void sweepNow() {
  // The clock belongs to the whole process, so the previous one is kept and put back after the
  // loop. A failure in held doesn't skip that, since its fatal assertion leaves held alone.
  const auto clock = std::make_shared<fw::FakeClock>();
  const auto previous = fw::System::SetClock(clock);
  // No refusal is allowed for here. A 64-bit count of nanoseconds covers a millionth of the span
  // that milliseconds do: kMax nanoseconds are about 9.2e12 ms, in the year 2262, far inside the
  // moments held.
  for (const int64_t ns : {kMin, kMin + 1, int64_t(-1), int64_t(0), kMax - 1, kMax}) {
    clock->UnixNanoseconds(ns);
    held(DateTime::Now(), "now " + std::to_string(ns));
  }
  fw::System::SetClock(previous);
}

// Text that can't be read is refused with UnsupportedFormatException, not the
// InvalidArgumentException that valueOrRefused expects, hence a try block of its own. Any other
// exception leaves the sweep and fails the test.
void sweepText() {
  for (const QTimeZone& zone : zones())
    for (const char* text : {"0001-01-01", "9999-12-31 23:59:59.999999999", "0000-01-01", "9999-99-99",
                             "99999999999999999999-01-01", "2024-02-30", "9999-12-31 24:00"}) {
      try {
        held(DateTime::FromString(QLatin1String(text), zone), text);
      } catch (const fw::UnsupportedFormatException&) {
      }
    }
}

// Each reader, at every held value near the ends, in each zone.
template <typename Read>
Sweep readers(Read read) {
  // The check is captured by value because the returned function is kept in the list of
  // operations, long after this call has ended. Nothing is caught: a held value has no refusal to
  // give when it is read, so an exception from a reader fails the test.
  return [read] {
    for (const Ref<DateTime>& d : heldValues()) read(*d);
  };
}

void sweepIntervals(bool add) {
  // INT_MIN matters most when subtracting: its negation doesn't fit an int, so turning the
  // interval round and adding it would overflow. The same holds for kMin in the nanoseconds.
  const int ends[] = {INT_MIN, -1, 1, INT_MAX};
  for (const Ref<DateTime>& d : heldValues())
    for (int unit = 0; unit < 7; ++unit)
      for (const int v : ends) {
        // A fresh interval for each step keeps the other units at their defaults, so one unit
        // alone carries the extreme.
        DateInterval iv;
        switch (unit) {
          case 0: iv.Years = v; break;
          case 1: iv.Months = v; break;
          case 2: iv.Days = v; break;
          case 3: iv.Hours = v; break;
          case 4: iv.Minutes = v; break;
          case 5: iv.Seconds = v; break;
          // Nanoseconds are 64 bits wide, so only the sign of v is used and the value goes to the
          // 64-bit end on that side. INT_MIN and -1 both give kMin, 1 and INT_MAX both give kMax.
          default: iv.Nanoseconds = v < 0 ? kMin : kMax; break;
        }
        valueOrRefused<Ref<DateTime>>([&] { return add ? d->AddInterval(iv) : d->SubtractInterval(iv); },
                                      [&](const Ref<DateTime>& r) { held(r, "interval"); }, "interval");
      }
}

void sweepWallMilliseconds() {
  for (const QTimeZone& zone : zones())
    for (const int64_t ms : kMoments)
      valueOrRefused<int64_t>([&] { return DateTime::WallMilliseconds(ms, zone); },
                              [&](const int64_t& wall) {
                                // These two lines test the input, not the result: a moment outside
                                // the held ones must have been refused, so getting a value for it
                                // is a failure. The wall reading itself may lie outside them by
                                // the zone's offset.
                                EXPECT_GE(ms, kFirstHeld) << nameOf(zone) << " " << ms;
                                EXPECT_LE(ms, kLastHeld) << nameOf(zone) << " " << ms;
                                // The wall clock reads the moment's own fields.
                                const Ref<DateTime> d = DateTime::FromMilliseconds(ms, 0, zone);
                                const QDateTime q = d->ToQDateTime();
                                // 2440588 is the Julian day of 1970-01-01, so this turns Qt's date
                                // and time into milliseconds of wall clock. In Berlin moment 0
                                // reads 01:00 on that day: (2440588 - 2440588) * kDay + 3600000 =
                                // 3600000, an hour ahead.
                                EXPECT_EQ(wall, (q.date().toJulianDay() - 2440588) * kDay + q.time().msecsSinceStartOfDay())
                                    << nameOf(zone) << " " << ms;
                              },
                              "wall milliseconds");
}

void sweepFirstMomentReading() {
  for (const QTimeZone& zone : zones())
    for (const int64_t wall : kMoments)
      valueOrRefused<int64_t>([&] { return DateTime::FirstMomentReading(wall, zone); },
                              [&](const int64_t& moment) {
                                EXPECT_GE(moment, kFirstHeld) << nameOf(zone) << " " << wall;
                                EXPECT_LE(moment, kLastHeld) << nameOf(zone) << " " << wall;
                                // The reading may be later than the wall time asked for, because a
                                // clock put forward skips some. On 2024-03-31 Berlin goes from
                                // 02:00 straight to 03:00, so no moment reads 02:30, and the first
                                // one past it reads 03:00.
                                EXPECT_GE(DateTime::WallMilliseconds(moment, zone), wall) << nameOf(zone) << " " << wall;
                              },
                              "first moment reading");
}

// The spans include an end before the start, an empty one, one of a single millisecond and ones
// that run past the held moments. Where after is kMax the test doesn't add 1 to it, as that would
// overflow in the test itself.
void sweepNextClockChange() {
  for (const QTimeZone& zone : zones())
    for (const int64_t after : kMoments)
      for (const int64_t until : {kFirstHeld, after, after == kMax ? kMax : after + 1, kLastHeld, kMax})
        // Steps that keep the readings few over any span: one a millisecond
        // only where the span is one.
        for (const int64_t step : {kMin, int64_t(-1), int64_t(0), after != kMax && until == after + 1 ? int64_t(1) : kMax, kMax})
          valueOrRefused<std::optional<int64_t>>(
              [&] { return DateTime::NextClockChange(after, until, step, zone); },
              [&](const std::optional<int64_t>& change) {
                // Getting an answer, even "no change", means the arguments were accepted. So a
                // step of zero or less, a start before the first held moment or an end after the
                // last must have thrown before this point.
                EXPECT_GT(step, 0) << nameOf(zone) << " " << after;
                EXPECT_GE(after, kFirstHeld) << nameOf(zone) << " " << after;
                EXPECT_LE(until, kLastHeld) << nameOf(zone) << " " << until;
                // Finding nothing is a proper answer, and the usual one for UTC and the fixed
                // offsets, whose clocks don't change.
                if (!change) return;
                // A change lies after `after`, at the latest at `until`, and is one.
                EXPECT_GT(*change, after) << nameOf(zone) << " " << after;
                EXPECT_LE(*change, until) << nameOf(zone) << " " << after;
                // Wall time minus moment is the offset, and it must differ between the change and
                // the millisecond before it. When Berlin's summer time begins it is 3600000 just
                // before and 7200000 at the change. As the change lies after a held moment, the
                // millisecond before it is held too.
                EXPECT_NE(DateTime::WallMilliseconds(*change, zone) - *change,
                          DateTime::WallMilliseconds(*change - 1, zone) - (*change - 1))
                    << nameOf(zone) << " " << after;
              },
              "next clock change");
}

void sweepNextClockChangeWithOffsets() {
  for (const QTimeZone& zone : zones())
    for (const int64_t after : kMoments)
      for (const int64_t until : {kFirstHeld, after, after == kMax ? kMax : after + 1, kLastHeld, kMax})
        for (const int64_t step : {kMin, int64_t(0), after != kMax && until == after + 1 ? int64_t(1) : kMax})
          valueOrRefused<std::optional<DateTime::ClockChange>>(
              [&] { return DateTime::NextClockChangeWithOffsets(after, until, step, zone); },
              [&](const std::optional<DateTime::ClockChange>& change) {
                EXPECT_GT(step, 0) << nameOf(zone) << " " << after;
                // Both functions must agree on the same arguments. Two empty optionals compare
                // equal, so this also checks that neither finds a change where the other finds
                // none.
                EXPECT_EQ(change ? std::optional(change->AtMilliseconds) : std::nullopt,
                          DateTime::NextClockChange(after, until, step, zone))
                    << nameOf(zone) << " " << after;
                if (!change) return;
                const int64_t at = change->AtMilliseconds;
                // The change is the first millisecond with the new offset, so the old one is read
                // a millisecond earlier and the new one at the change itself.
                EXPECT_EQ(change->OffsetBefore, DateTime::WallMilliseconds(at - 1, zone) - (at - 1)) << nameOf(zone);
                EXPECT_EQ(change->OffsetAfter, DateTime::WallMilliseconds(at, zone) - at) << nameOf(zone);
              },
              "next clock change with offsets");
}

// The dates of the values held near the ends, a day either side of each,
// the widest dates Qt holds and no date.
std::vector<QDate> endDays() {
  std::vector<QDate> days{QDate(), QDate::fromJulianDay(std::numeric_limits<qint64>::min() / 2),
                          QDate::fromJulianDay(std::numeric_limits<qint64>::max() / 2)};
  // Going a day either side reaches days that begin before the first held moment or after the
  // last, where a start has to be refused. Dates repeat, since values that differ only in
  // nanoseconds share theirs; this costs time but changes no result.
  for (const Ref<DateTime>& d : heldValues())
    for (const int step : {-1, 0, 1}) days.push_back(d->Date().addDays(step));
  return days;
}

// One sweep serves both functions: asValue picks DayStart, whose DateTime is read back as
// milliseconds, so that both answer to the same checks.
void sweepDayStart(bool asValue) {
  for (const QTimeZone& zone : zones())
    for (const QDate& day : endDays())
      valueOrRefused<int64_t>(
          [&] {
            return asValue ? DateTime::DayStart(day, zone)->MillisecondsFrom1970()
                           : DateTime::DayStartMilliseconds(day, zone);
          },
          [&](const int64_t& start) {
            // A null date has no start, so any value given for one fails here. For a real day the
            // start's wall clock is then brought back to a date with FloorDiv, which rounds down:
            // a wall time of -1 belongs to day -1, 1969-12-31, where plain division would give day
            // 0. The date may be later than the day asked for, because a zone can skip midnight.
            EXPECT_TRUE(day.isValid()) << nameOf(zone);
            EXPECT_GE(start, kFirstHeld) << nameOf(zone) << " " << start;
            EXPECT_LE(start, kLastHeld) << nameOf(zone) << " " << start;
            // The first moment reading the day's midnight or later.
            EXPECT_GE(QDate::fromJulianDay(2440588 + DateTime::FloorDiv(DateTime::WallMilliseconds(start, zone), kDay)),
                      day)
                << nameOf(zone) << " " << start;
          },
          asValue ? "day start" : "day start in milliseconds");
}

// A skipped day is one that a zone's clock jumps over entirely, as Pacific/Apia did with
// 2011-12-30. None of the zones swept does so on the days tried, so the answer must be false or a
// refusal.
void sweepSkipsDay() {
  for (const QTimeZone& zone : zones())
    for (const QDate& day : endDays())
      valueOrRefused<bool>([&] { return DateTime::SkipsDay(day, zone); },
                           [&](const bool& skipped) { EXPECT_FALSE(skipped) << nameOf(zone); }, "skips day");
}

void sweepWeekStart() {
  for (const QDate& day : endDays())
    for (const int64_t first : {kMin, int64_t(0), int64_t(1), int64_t(7), int64_t(8), kMax}) {
      // There is no wrapper for refusals here: every first day, even the 64-bit ends, has to give
      // a week start, and a null day gives a null one.
      const QDate start = DateTime::WeekStart(day, first);
      EXPECT_EQ(start.isValid(), day.isValid());
      if (!start.isValid()) continue;
      EXPECT_LE(start.daysTo(day), 6);
      EXPECT_GE(start.daysTo(day), 0);
      // Both sides count Sunday as 1 and Saturday as 7. Qt's Sunday is 7, and 7 % 7 + 1 = 1. On
      // the right any number is brought into that range: 8 gives 1, Sunday again, and 0 gives (-1
      // + 7) % 7 + 1 = 7, Saturday. The remainder is taken before the 1 is subtracted, since kMin
      // - 1 would overflow.
      EXPECT_EQ(start.dayOfWeek() % 7 + 1, ((first % 7 - 1) % 7 + 7) % 7 + 1);
    }
}

void sweepFloorDiv() {
  for (const int64_t a : kMoments)
    for (const int64_t b : {kMin, kMin + 1, int64_t(-7), int64_t(-1), int64_t(0), int64_t(1), int64_t(7), kMax}) {
      valueOrRefused<int64_t>([&] { return DateTime::FloorDiv(a, b); },
                              [&](const int64_t& q) {
                                // Fatal, so that the division below isn't reached with a zero
                                // divisor, which has to be refused.
                                ASSERT_NE(b, 0);
                                // The exact quotient rounded down, held at the 64-bit end.
                                __int128 exact = __int128(a) / b;
                                // C++ division drops the fraction towards zero, which is one too
                                // high when the exact result is negative. For -1 / 7 it gives 0
                                // with a remainder of -1, and the signs differ, so the floor is
                                // -1.
                                if (__int128(a) % b != 0 && ((a < 0) != (b < 0))) --exact;
                                // Only kMin / -1 gets here: its quotient, 2^63, is one more than
                                // kMax. The 128-bit type holds it, and the expected answer is then
                                // kMax.
                                if (exact > kMax) exact = kMax;
                                EXPECT_EQ(q, int64_t(exact)) << a << " / " << b;
                              },
                              "floor division");
    }
}

// Built on first use and then kept, so the parameterized suite and the test that compares it with
// the header read the same rows. An operation added to the header needs a row here.
const std::vector<Operation>& operations() {
  static const std::vector<Operation> all = {
      {"DateInterval()", [] { EXPECT_EQ(DateInterval().Nanoseconds, 0); }},
      {"DateInterval(int,int,int,int,int,int,int64_t)", [] {
         for (const int v : {INT_MIN, INT_MAX}) {
           const DateInterval iv(v, v, v, v, v, v, v < 0 ? kMin : kMax);
           EXPECT_EQ(iv.Years, v);
           EXPECT_EQ(iv.Seconds, v);
           EXPECT_EQ(iv.Nanoseconds, v < 0 ? kMin : kMax);
         }
       }},
      {"DateTime(int,int,int,int,int,int,int,const QTimeZone&)", sweepFields},
      {"DateTime(double,const QTimeZone&)", sweepSeconds},
      {"DateTime(const QDateTime&,int)", sweepQtValues},
      {"FromMilliseconds(int64_t,int,const QTimeZone&)", sweepMilliseconds},
      {"Now()", sweepNow},
      {"FromString(const QString&,const QTimeZone&)", sweepText},
      {"Year()", readers([](const DateTime& d) { EXPECT_NE(d.Year(), 0); })},
      {"Month()", readers([](const DateTime& d) { EXPECT_GE(d.Month(), 1); })},
      {"Day()", readers([](const DateTime& d) { EXPECT_GE(d.Day(), 1); })},
      {"Hour()", readers([](const DateTime& d) { EXPECT_LT(d.Hour(), 24); })},
      {"Minute()", readers([](const DateTime& d) { EXPECT_LT(d.Minute(), 60); })},
      {"Second()", readers([](const DateTime& d) { EXPECT_LT(d.Second(), 60); })},
      {"Nanosecond()", readers([](const DateTime& d) { EXPECT_LT(d.Nanosecond(), 1000000000); })},
      {"DayOfWeek()", readers([](const DateTime& d) { EXPECT_LE(d.DayOfWeek(), 7); })},
      {"DayOfYear()", readers([](const DateTime& d) { EXPECT_LE(d.DayOfYear(), 366); })},
      {"SecondsFrom1970()", readers([](const DateTime& d) { EXPECT_TRUE(std::isfinite(d.SecondsFrom1970())); })},
      {"MillisecondsFrom1970()", readers([](const DateTime& d) { EXPECT_GE(d.MillisecondsFrom1970(), kFirstHeld); })},
      {"TimeZone()", readers([](const DateTime& d) { (void)d.TimeZone(); })},
      {"SQLDate()", readers([](const DateTime& d) { EXPECT_FALSE(d.SQLDate().isEmpty()); })},
      {"SQLDateTime()", readers([](const DateTime& d) { EXPECT_FALSE(d.SQLDateTime().isEmpty()); })},
      {"ToString(FormatStyles,FormatStyles)", readers([](const DateTime& d) {
         EXPECT_FALSE(d.ToString(DateTime::FormatStyles::Full, DateTime::FormatStyles::Full).isEmpty());
       })},
      {"ToString(const QString&)",
       readers([](const DateTime& d) { EXPECT_FALSE(d.ToString(QStringLiteral("EEEE MMMM d, yyyy HH:mm:ss a")).isEmpty()); })},
      {"AddInterval(const DateInterval&)", [] { sweepIntervals(true); }},
      {"SubtractInterval(const DateInterval&)", [] { sweepIntervals(false); }},
      {"WallMilliseconds(int64_t,const QTimeZone&)", sweepWallMilliseconds},
      {"FirstMomentReading(int64_t,const QTimeZone&)", sweepFirstMomentReading},
      {"NextClockChange(int64_t,int64_t,int64_t,const QTimeZone&)", sweepNextClockChange},
      {"NextClockChangeWithOffsets(int64_t,int64_t,int64_t,const QTimeZone&)", sweepNextClockChangeWithOffsets},
      {"DayStartMilliseconds(const QDate&,const QTimeZone&)", [] { sweepDayStart(false); }},
      {"DayStart(const QDate&,const QTimeZone&)", [] { sweepDayStart(true); }},
      {"SkipsDay(const QDate&,const QTimeZone&)", sweepSkipsDay},
      {"WeekStart(const QDate&,int64_t)", sweepWeekStart},
      {"FloorDiv(int64_t,int64_t)", sweepFloorDiv},
      {"Date()", readers([](const DateTime& d) { EXPECT_EQ(d.Date().year(), d.Year()); })},
      {"IsLocal()", readers([](const DateTime& d) { EXPECT_EQ(d.IsLocal(), d.ToQDateTime().timeSpec() == Qt::LocalTime); })},
      {"LocalDay()", readers([](const DateTime& d) { EXPECT_TRUE(d.LocalDay().isValid()); })},
      {"IsStale()", readers([](const DateTime& d) { EXPECT_FALSE(d.IsStale()); })},
      {"ToQDateTime()", readers([](const DateTime& d) { EXPECT_TRUE(d.ToQDateTime().isValid()); })},
      {"operator==(const DateTime&,const DateTime&)", readers([](const DateTime& d) { EXPECT_TRUE(d == d); })},
      {"operator<=>(const DateTime&,const DateTime&)", [] {
         // All 3,600 ordered pairs are compared, each value with itself among them. Nanosecond()
         // counts within the whole second, so the remainder by 1000000 leaves the part below the
         // millisecond: 1999999 gives 999999. Equal moments in different zones must not come out
         // as less.
         const std::vector<Ref<DateTime>> values = heldValues();
         for (const Ref<DateTime>& a : values)
           for (const Ref<DateTime>& b : values)
             EXPECT_EQ((*a <=> *b) < 0, a->MillisecondsFrom1970() < b->MillisecondsFrom1970() ||
                                            (a->MillisecondsFrom1970() == b->MillisecondsFrom1970() &&
                                             a->Nanosecond() % 1000000 < b->Nanosecond() % 1000000));
       }},
      // Only the class names Exact: every value made by the ways in above.
      {"DateTime(Exact,int64_t,int,QDateTime,uint32_t)", sweepMilliseconds},
  };
  return all;
}

// The public operations the header declares, each as name(parameter types):
// defaults and parameter names left out, friends counted as public.
std::set<std::string> declaredOperations() {
  // The path comes from a macro that the build has to define. If the file can't be opened the set
  // is empty, which the test treats as a failure of its own.
  QFile file(QStringLiteral(KESTOVA_DATETIME_HEADER));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  // Comments go first, because a brace, semicolon or parenthesis in one would be counted by the
  // scan below.
  text.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
  std::set<std::string> found;
  // The pattern has to reach an opening brace before any semicolon, so a mere forward declaration
  // of either class isn't taken for its body.
  static const QRegularExpression kType(QStringLiteral("\\b(struct|class)\\s+(DateInterval|DateTime)\\b[^{;]*\\{"));
  for (auto m = kType.globalMatch(text); m.hasNext();) {
    const QRegularExpressionMatch type = m.next();
    // Members of a struct are public until a label says otherwise, those of a class private.
    bool isPublic = type.captured(1) == QLatin1String("struct");
    qsizetype i = type.capturedEnd();
    QString declaration;
    // Depth 1 is the class body itself. Text deeper down, such as inline function bodies and
    // nested types, is passed over, and the scan stops at the brace that closes the class.
    for (int depth = 1; i < text.size() && depth > 0; ++i) {
      const QChar c = text[i];
      if (c == u'{') {
        if (depth++ == 1) {
          // A body: the declaration before it is whole.
          const QString d = declaration.simplified();
          // Text without a parenthesis is a field or a nested type and is dropped. Friends count
          // under any label, since access labels don't apply to them.
          if (d.contains(u'(') && (isPublic || d.startsWith(QLatin1String("friend ")))) found.insert(d.toStdString());
          declaration.clear();
        }
        continue;
      }
      if (c == u'}') {
        --depth;
        continue;
      }
      if (depth != 1) continue;
      if (c == u';') {
        const QString d = declaration.simplified();
        if (d.contains(u'(') && (isPublic || d.startsWith(QLatin1String("friend ")))) found.insert(d.toStdString());
        declaration.clear();
        continue;
      }
      declaration += c;
      const QString d = declaration.simplified();
      // A label ends in a colon, not a semicolon, so it is looked for after each character. Left
      // in place, it would stick to the front of the next declaration.
      for (const char* access : {"public:", "private:", "protected:"})
        if (d.endsWith(QLatin1String(access))) {
          isPublic = QLatin1String(access) == QLatin1String("public:");
          declaration.clear();
        }
    }
  }
  // Each declaration as its name and the types of its parameters.
  std::set<std::string> operations;
  // The name is the word, or the operator with its sign, right before the first parenthesis. The
  // pattern is tied to the end of the text, so the return type and words such as static fall away.
  static const QRegularExpression kName(QStringLiteral("(operator\\s*\\S+?|~?\\w+)\\s*\\($"));
  for (const std::string& raw : found) {
    const QString d = QString::fromStdString(raw);
    const qsizetype open = d.indexOf(u'(');
    // The parameters end at the parenthesis that closes the first.
    qsizetype close = open;
    // Depth is counted because a default such as QTimeZone() brings parentheses of its own.
    // Whatever follows the closing one, such as const or a constructor's initializers, is left
    // out.
    for (int depth = 0; close < d.size(); ++close) {
      if (d[close] == u'(') ++depth;
      if (d[close] == u')' && --depth == 0) break;
    }
    const QRegularExpressionMatch name = kName.match(d.left(open + 1));
    if (!name.hasMatch()) continue;
    QStringList types;
    QString part;
    int depth = 0;
    const QString params = d.mid(open + 1, close - open - 1);
    // The loop goes one step past the end and sees a comma there, so the last parameter is
    // finished like the others. An empty list gives one empty part, which is skipped, and the
    // result is a plain "Now()".
    for (qsizetype k = 0; k <= params.size(); ++k) {
      const QChar c = k < params.size() ? params[k] : QChar(u',');
      // A comma inside angle brackets or parentheses belongs to the parameter and doesn't split
      // it.
      if (c == u'(' || c == u'<') ++depth;
      if (c == u')' || c == u'>') --depth;
      if (c != u',' || depth > 0) {
        part += c;
        continue;
      }
      QString type = part.section(u'=', 0, 0).simplified();
      part.clear();
      if (type.isEmpty()) continue;
      // The parameter's name is the last word of two or more.
      const QStringList words = type.split(u' ');
      // "const QTimeZone& zone" loses its last word. An unnamed "const QTimeZone&" keeps it,
      // because the ampersand makes it more than a plain word.
      if (words.size() > 1 && QRegularExpression(QStringLiteral("^\\w+$")).match(words.back()).hasMatch())
        type = QStringList(words.mid(0, words.size() - 1)).join(u' ');
      types << type.replace(QStringLiteral(" &"), QStringLiteral("&"));
    }
    // So "static int64_t FloorDiv(int64_t a, int64_t b)" ends as "FloorDiv(int64_t,int64_t)", the
    // form used in the list of operations.
    operations.insert((name.captured(1).remove(u' ') + u'(' + types.join(u',') + u')').toStdString());
  }
  return operations;
}

TEST(DateTimeEveryOperation, HasItsEndsSwept) {
  const std::set<std::string> declared = declaredOperations();
  // An empty set would let the first loop below pass with nothing compared, so the test stops
  // here.
  ASSERT_FALSE(declared.empty()) << "the header could not be read";
  std::set<std::string> swept;
  for (const Operation& op : operations()) swept.insert(op.declaration);
  for (const std::string& d : declared) EXPECT_TRUE(swept.count(d)) << d << " has no sweep of its ends";
  // The other direction: a row left behind after its operation was renamed, removed or given other
  // parameters fails too, so the list can't drift from the header.
  for (const std::string& s : swept) EXPECT_TRUE(declared.count(s)) << s << " is no operation of the header";
}

class DateTimeEndsOperations : public testing::TestWithParam<Operation> {
 protected:
  // Pins the local zone for as long as one test runs. The sweeps build their values while it is
  // alive, so the zone they call local has Berlin's rules on any machine.
  kestova::test::LocalZoneScope berlin_{"Europe/Berlin"};
};

TEST_P(DateTimeEndsOperations, GiveAValueOrTheirFailure) { GetParam().sweep(); }

// gtest takes only letters, digits and underscores in these names and needs each to be unique.
// Overloads share the part before the parenthesis, so the row's index is added. A row put in the
// middle of the list therefore renames the tests after it.
INSTANTIATE_TEST_SUITE_P(Header, DateTimeEndsOperations, testing::ValuesIn(operations()), [](const auto& info) {
  std::string name;
  for (const char c : std::string(info.param.declaration)) {
    if (c == '(') break;
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name + "_" + std::to_string(info.index);
});

// A call with either its exact result or a refusal. When refused is true the expected number isn't
// read, and those rows just hold 0.
struct StaticCase {
  const char* name;
  std::function<int64_t()> call;
  bool refused;
  int64_t expected;
};
void PrintTo(const StaticCase& c, std::ostream* os) { *os << c.name; }

class DateTimeEndsStatics : public testing::TestWithParam<StaticCase> {
 protected:
  kestova::test::LocalZoneScope berlin_{"Europe/Berlin"};
};

TEST_P(DateTimeEndsStatics, GiveTheirValueOrAreRefused) {
  const StaticCase& c = GetParam();
  if (c.refused) {
    EXPECT_THROW(c.call(), fw::InvalidArgumentException);
    return;
  }
  EXPECT_EQ(c.call(), c.expected);
}

// Fixed offsets have no clock changes, so the expected results below follow by adding or
// subtracting 14 or 12 hours.
const QTimeZone kEast(14 * 3600);
const QTimeZone kWest(-12 * 3600);
constexpr int64_t kHour = 3600000;

// A wall reading may pass the held ends by the offset, but the moment asked for may not.
// FirstMomentReading takes wall times only from kWidest inside each end, whatever the zone, so one
// millisecond further out is refused even where its moment would be held. In Berlin wall time 0 is
// 23:00 UTC the day before, hence -kHour. The floor of kMin / kMax is -2, as the quotient lies
// just below -1, while 1 / kMin is a tiny negative number and gives -1.
INSTANTIATE_TEST_SUITE_P(
    Ends, DateTimeEndsStatics,
    testing::Values(
        StaticCase{"WallAtInt64MinInTheWest", [] { return DateTime::WallMilliseconds(kMin, kWest); }, true, 0},
        StaticCase{"WallAtInt64MinPlusOneLocally", [] { return DateTime::WallMilliseconds(kMin + 1); }, true, 0},
        StaticCase{"WallBeforeTheFirstHeld", [] { return DateTime::WallMilliseconds(kFirstHeld - 1, kWest); }, true, 0},
        StaticCase{"WallAtTheFirstHeldInTheWest", [] { return DateTime::WallMilliseconds(kFirstHeld, kWest); }, false,
                   kFirstHeld - 12 * kHour},
        StaticCase{"WallAtTheLastHeldInTheEast", [] { return DateTime::WallMilliseconds(kLastHeld, kEast); }, false,
                   kLastHeld + 14 * kHour},
        StaticCase{"WallPastTheLastHeld", [] { return DateTime::WallMilliseconds(kLastHeld + 1, kEast); }, true, 0},
        StaticCase{"WallAtInt64MaxInTheEast", [] { return DateTime::WallMilliseconds(kMax, kEast); }, true, 0},
        StaticCase{"WallAtInt64MaxLocally", [] { return DateTime::WallMilliseconds(kMax); }, true, 0},
        StaticCase{"WallOf1970Locally", [] { return DateTime::WallMilliseconds(0); }, false, kHour},
        StaticCase{"FirstMomentOfInt64Min", [] { return DateTime::FirstMomentReading(kMin, kWest); }, true, 0},
        StaticCase{"FirstMomentOfInt64MinLocally", [] { return DateTime::FirstMomentReading(kMin); }, true, 0},
        StaticCase{"FirstMomentOfInt64Max", [] { return DateTime::FirstMomentReading(kMax, kEast); }, true, 0},
        StaticCase{"FirstMomentOfInt64MaxLocally", [] { return DateTime::FirstMomentReading(kMax); }, true, 0},
        StaticCase{"FirstMomentJustInsideTheFirst",
                   [] { return DateTime::FirstMomentReading(kFirstHeld + kWidest, kWest); }, false,
                   kFirstHeld + kWidest + 12 * kHour},
        StaticCase{"FirstMomentJustOutsideTheFirst",
                   [] { return DateTime::FirstMomentReading(kFirstHeld + kWidest - 1, kWest); }, true, 0},
        StaticCase{"FirstMomentJustInsideTheLast",
                   [] { return DateTime::FirstMomentReading(kLastHeld - kWidest, kEast); }, false,
                   kLastHeld - kWidest - 14 * kHour},
        StaticCase{"FirstMomentJustOutsideTheLast",
                   [] { return DateTime::FirstMomentReading(kLastHeld - kWidest + 1, kEast); }, true, 0},
        StaticCase{"FirstMomentOf1970Locally", [] { return DateTime::FirstMomentReading(0); }, false, -kHour},
        StaticCase{"FloorDivInt64MinByMinusOne", [] { return DateTime::FloorDiv(kMin, -1); }, false, kMax},
        StaticCase{"FloorDivInt64MaxByMinusOne", [] { return DateTime::FloorDiv(kMax, -1); }, false, -kMax},
        StaticCase{"FloorDivInt64MinByOne", [] { return DateTime::FloorDiv(kMin, 1); }, false, kMin},
        StaticCase{"FloorDivInt64MinByInt64Max", [] { return DateTime::FloorDiv(kMin, kMax); }, false, -2},
        StaticCase{"FloorDivMinusOneByInt64Min", [] { return DateTime::FloorDiv(-1, kMin); }, false, 0},
        StaticCase{"FloorDivOneByInt64Min", [] { return DateTime::FloorDiv(1, kMin); }, false, -1},
        StaticCase{"FloorDivByZero", [] { return DateTime::FloorDiv(7, 0); }, true, 0},
        StaticCase{"FloorDivInt64MinByZero", [] { return DateTime::FloorDiv(kMin, 0); }, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace operation_ends
