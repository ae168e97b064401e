#pragma once
// DateTime: a moment in time with the calendar fields of a time zone (the
// local zone unless one is given), to the nanosecond. Never changed in place:
// adding an interval gives a new DateTime, so values may be shared. It is an
// Object so that it can be Nil and travel in Variants and Dictionaries
// (Ref<DateTime>, made with New<DateTime>(...)); it also copies as a value.
//
// Comparisons compare moments, whatever the zones.
//
// One rule holds however a DateTime is made (RFC 5545 3.3.5): one made from
// a moment keeps that moment; a wall-clock time that occurs twice (the hour
// repeated when the clocks go back) is its first pass; one that does not
// occur (the hour skipped when they go forward) is read with the offset in
// force before the change, which moves it forward by the gap. Nothing is
// left to what the C library converted last: the moment is held exactly,
// and wall times are worked out from moments alone.
//
// A DateTime holds the moments of 64-bit milliseconds from 1970 less three
// days at either end: from May of the year -292275056 to August of the
// year 292278994 (Qt has no year 0: 1 BC is year -1). Whatever would make or reach a moment beyond
// them (fields, milliseconds, seconds, a Qt value, an interval) raises
// InvalidArgumentException; nothing is clipped or wraps round.

#include "framework/core/Ref.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace fw {

// A calendar interval. Adding it moves years and months first (a day past the
// end of the month becomes its last day: Jan 31 + 1 month = Feb 28/29), then
// days on the calendar (a day is 23 or 25 hours across a daylight-saving
// change), the wall time so reached read by the rule above, then hours,
// minutes, seconds and nanoseconds as elapsed time.
struct DateInterval {
  int Years = 0;
  int Months = 0;
  int Days = 0;
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
  int64_t Nanoseconds = 0;

  DateInterval() = default;
  DateInterval(int years, int months = 0, int days = 0, int hours = 0, int minutes = 0,
               int seconds = 0, int64_t nanoseconds = 0)
      : Years(years), Months(months), Days(days), Hours(hours), Minutes(minutes),
        Seconds(seconds), Nanoseconds(nanoseconds) {}
};

class DateTime : public Object {
 public:
  // How much of the date or the time ToString shows, in the user's locale.
  enum class FormatStyles : int64_t { Short = 0, Medium = 1, Long = 2, Full = 3, None = 4 };

  // From calendar fields in `zone` (an invalid zone, the default, is the local
  // one). Raises InvalidArgumentException for fields that name no date or
  // time (month 13, February 30, hour 24, nanosecond 1e9, year 0) or a
  // moment beyond those held. A wall time that
  // occurs twice is its first pass; one that a change skips moves forward
  // by the gap.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int nanosecond = 0, const QTimeZone& zone = QTimeZone());
  // From seconds since 1970-01-01 00:00:00 UTC (fractions kept to the
  // nanosecond), shown in `zone`. InvalidArgumentException for NaN, an
  // infinity or a moment beyond those held.
  explicit DateTime(double secondsFrom1970, const QTimeZone& zone = QTimeZone());
  // The moment of a Qt value, shown as it is. Qt holds a local value
  // (Qt::LocalTime) as its wall time and a daylight-saving flag: one that
  // names a repeated wall time is the pass with that flag, or the first
  // pass where both have the same flag.
  explicit DateTime(const QDateTime& moment, int extraNanoseconds = 0);
  // Exactly the moment of milliseconds since 1970-01-01 00:00:00 UTC and the
  // nanoseconds below them (0 .. 999999, else InvalidArgumentException),
  // shown in `zone` (the local one when invalid). InvalidArgumentException
  // beyond the moments held.
  static Ref<DateTime> FromMilliseconds(int64_t millisecondsFrom1970, int extraNanoseconds = 0,
                                        const QTimeZone& zone = QTimeZone());

  // The current moment of the clock in use (System::CurrentClock): the
  // system's, or the one a test's FakeClock pins.
  static Ref<DateTime> Now();
  // "YYYY-MM-DD", "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS[.fraction]" in
  // `zone`. Raises UnsupportedFormatException for any other text or a date
  // that does not exist.
  static Ref<DateTime> FromString(const QString& text, const QTimeZone& zone = QTimeZone());

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Nanosecond() const;
  // 1 = Sunday .. 7 = Saturday.
  int DayOfWeek() const;
  // 1 .. 366.
  int DayOfYear() const;
  double SecondsFrom1970() const;
  // The moment to the millisecond, exactly (the rest is Nanosecond() % 1000000).
  int64_t MillisecondsFrom1970() const { return ms_; }
  QTimeZone TimeZone() const;
  // The date of the fields, in the value's zone.
  QDate Date() const { return moment_.date(); }
  // Whether the fields are the local zone's (made without a zone).
  bool IsLocal() const { return localEpoch_ != 0; }
  // The local date of the moment, in the local zone's rules as they are
  // now, whatever zone the value is shown in.
  QDate LocalDay() const;
  // Whether the value is local and its fields, read when it was made, are
  // not those the local zone's rules now give its moment (the rules
  // changed since).
  bool IsStale() const;

  // "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS" in the DateTime's zone.
  QString SQLDate() const;
  QString SQLDateTime() const;
  // The date then the time, each in the current locale's form of its style
  // (Medium is the short form, Full the long), joined by a blank; None leaves
  // that part out.
  QString ToString(FormatStyles dateStyle, FormatStyles timeStyle) const;
  // The date-time by a CLDR pattern ("EEE", "EEEE", "MMMM yyyy", "MMMM d,
  // yyyy") in the current locale: E weekday (1-3 letters abbreviated, 4 or
  // more full), y year (2 letters two digits, else all), M and L month, d
  // day, H and h hour, m minute, s second, a the AM/PM mark; text between
  // single quotes is literal, '' a quote. Any other letter is written as is.
  QString ToString(const QString& pattern) const;

  // InvalidArgumentException where the result lies beyond the moments held.
  Ref<DateTime> AddInterval(const DateInterval& interval) const;
  Ref<DateTime> SubtractInterval(const DateInterval& interval) const;

  // Wall clocks worked out from moments alone, in `zone` (the local one when
  // invalid), so that no answer depends on what was converted before. A
  // wall time is counted as the milliseconds a UTC clock showing the same
  // fields would count.
  // The wall clock at a moment; InvalidArgumentException for a moment
  // beyond those held.
  static int64_t WallMilliseconds(int64_t millisecondsFrom1970, const QTimeZone& zone = QTimeZone());
  // The first moment whose wall clock reads `wall` or later: the first pass
  // of a wall time that occurs, the moment of the change that skips one
  // that does not. InvalidArgumentException for a wall time that the
  // fields constructor refuses as beyond the moments held.
  static int64_t FirstMomentReading(int64_t wall, const QTimeZone& zone = QTimeZone());
  // The next change of the clocks: the first moment after `after`, up to
  // `until`, whose offset from UTC differs from the one a millisecond
  // before it, as readings at `after`, at the multiples of step (of UTC)
  // after it and at `until` show it, the change found by halving between
  // the first two that differ; none where all read alike. A spell of an
  // offset shorter than the step, begun and ended between two readings, is
  // not seen. InvalidArgumentException for a step of 0 or less or a moment
  // beyond those held.
  static std::optional<int64_t> NextClockChange(int64_t after, int64_t until, int64_t step,
                                                const QTimeZone& zone = QTimeZone());
  // A change of the clocks, as Qt's transitions give one: its moment (the
  // first read with the new offset) and the offsets from UTC, wall clock
  // less UTC in milliseconds, a millisecond before it and at it.
  struct ClockChange {
    int64_t AtMilliseconds = 0;
    int64_t OffsetBefore = 0;
    int64_t OffsetAfter = 0;
  };
  // NextClockChange with the offsets either side of it, read by the same
  // search (so no caller reads them again).
  static std::optional<ClockChange> NextClockChangeWithOffsets(int64_t after, int64_t until, int64_t step,
                                                               const QTimeZone& zone = QTimeZone());

  // A calendar day in `zone` (the local one when invalid), worked out from
  // moments alone. Its first moment: its midnight; the first of two where
  // the clocks go back over midnight; where a change skips midnight, the
  // moment of the change (00:30 where they go from 23:30 to 00:30, not
  // midnight read with the offset before the change, 01:00), so every
  // moment lies on exactly one day, from its first moment to the next
  // day's. A day the zone skips whole (Samoa's 30 December 2011) holds no
  // moment: its first moment is the next day's, so its span is empty, and
  // SkipsDay tells it. InvalidArgumentException for an invalid date and one
  // whose midnight the fields constructor refuses as beyond the moments
  // held.
  static int64_t DayStartMilliseconds(const QDate& day, const QTimeZone& zone = QTimeZone());
  // The same moment as a value shown in `zone`.
  static Ref<DateTime> DayStart(const QDate& day, const QTimeZone& zone = QTimeZone());
  // Whether the zone's clocks skip the whole day: it starts where the next
  // day does. Raises as DayStartMilliseconds does, for either day.
  static bool SkipsDay(const QDate& day, const QTimeZone& zone = QTimeZone());
  // The first day of the week that holds `day`, for weeks that begin on
  // firstWeekday (1 = Sunday .. 7 = Saturday, as DayOfWeek; any other
  // number counts modulo 7): calendar days back, no moment made on the way.
  // Invalid for an invalid date.
  static QDate WeekStart(const QDate& day, int64_t firstWeekday);
  // a / b rounded down. InvalidArgumentException for b 0; the one quotient
  // beyond 64 bits, INT64_MIN / -1, is held at INT64_MAX.
  static constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    if (b == 0) refuseZeroDivisor();
    if (b == -1) return a == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -a;
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
  }

  // The fields and zone as a Qt value, a local one as Qt::LocalTime. Qt works
  // the moment of a local value out again from its wall time, which in a
  // repeated hour that no daylight-saving flag tells apart (Pyongyang,
  // 15 August 2015) can be the other pass: take the moment from
  // MillisecondsFrom1970 or SecondsFrom1970. A local one is made at each
  // call, through the C library (Date, the fields and LocalDay are not).
  QDateTime ToQDateTime() const;

  friend bool operator==(const DateTime& a, const DateTime& b) {
    return a.ms_ == b.ms_ && a.extraNanos_ == b.extraNanos_;
  }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
    if (auto c = a.ms_ <=> b.ms_; c != 0) return c;
    return a.extraNanos_ <=> b.extraNanos_;
  }

 private:
  // Only this class names it: the moment and its fields as worked out.
  struct Exact {
    explicit Exact() = default;
  };

 public:
  DateTime(Exact, int64_t ms, int extraNanoseconds, QDateTime shown, uint32_t localEpoch)
      : ms_(ms), extraNanos_(extraNanoseconds), localEpoch_(localEpoch), moment_(std::move(shown)) {}

 private:
  [[noreturn]] static void refuseZeroDivisor();
  // AddInterval (sign 1) and SubtractInterval (sign -1).
  Ref<DateTime> moved(const DateInterval& interval, int sign) const;

  int64_t ms_ = 0;      // the moment, to the millisecond
  int extraNanos_ = 0;  // 0 .. 999999 below the millisecond
  // Shown in the local zone: the count of changes of its rules when the
  // fields were read (never 0); 0 for any other zone.
  uint32_t localEpoch_ = 0;
  // The fields: ms_ shown in the zone; for the local zone its wall clock
  // as a UTC value (a local Qt value would ask the C library at each
  // conversion), read from the offsets the zone's search keeps.
  QDateTime moment_;
};

}  // namespace fw
