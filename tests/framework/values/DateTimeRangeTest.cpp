// The ends of what a DateTime holds: each way in from outside (fields,
// milliseconds, seconds, a Qt value, an interval of each unit at its
// 64-bit end) gives the moment it names or InvalidArgumentException, never
// a moment wrapped round. The sanitized build stops on any overflow here.

#include "framework/values/DateTime.h"

#include "framework/core/Exceptions.h"
#include "tests/support/LocalZone.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using fw::DateInterval;
using fw::DateTime;
using fw::Ref;

namespace range_ends {

// A day in milliseconds, the unit of the two bounds below.
constexpr int64_t kDay = 86400000;
// The held range stops three days (259200000 ms) inside each 64-bit end, so a zone offset such as
// the fourteen hours used below can be added to a held count without overflow. This bound is
// 292278994-08-14 07:12:55.807 UTC, and the moments written out in the tables below depend on it:
// if the range moves, they must move with it.
constexpr int64_t kLastHeld = std::numeric_limits<int64_t>::max() - 3 * kDay;
constexpr int64_t kFirstHeld = std::numeric_limits<int64_t>::min() + 3 * kDay;

// The text the tables compare against. The nanoseconds are padded to nine digits, since 1 must
// read .000000001 and not .1; they include the milliseconds, so 807 ms and 999999 ns read
// .807999999.
QString full(const DateTime& d) {
  return d.SQLDateTime() + QStringLiteral(".%1").arg(d.Nanosecond(), 9, 10, QLatin1Char('0'));
}

// One calendar date, and whether its midnight can be held. The same answer is expected in each
// zone the test tries, so a date whose answer depended on the offset would not fit here.
struct FieldsCase {
  int year, month, day;
  bool held;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would print the parameter as raw bytes.
void PrintTo(const FieldsCase& c, std::ostream* os) { *os << c.year << "-" << c.month << "-" << c.day; }

// Midnight of each date in each kind of zone: the fields come back as
// given, or the date is refused.
class DateTimeEndsFields : public testing::TestWithParam<FieldsCase> {};

TEST_P(DateTimeEndsFields, GiveTheirMomentOrAreRefused) {
  const FieldsCase c = GetParam();
  // Stays in force for the whole loop, so that the local-time pass runs in a known zone and not in
  // that of the machine.
  kestova::test::LocalZoneScope berlin("Europe/Berlin");
  // The default-constructed QTimeZone is invalid and stands for local time, here Berlin. The last
  // one is a fixed offset of fourteen hours east of UTC.
  for (const QTimeZone& zone : {QTimeZone::utc(), QTimeZone("Europe/Berlin"), QTimeZone(), QTimeZone(14 * 3600)}) {
    const QString name = zone.isValid() ? QString::fromUtf8(zone.id()) : QStringLiteral("local");
    if (!c.held) {
      EXPECT_THROW(DateTime(c.year, c.month, c.day, 0, 0, 0, 0, zone), fw::InvalidArgumentException) << name.toStdString();
      // Goes on to the next zone, so a refused date is tried in all four.
      continue;
    }
    const DateTime d(c.year, c.month, c.day, 0, 0, 0, 0, zone);
    EXPECT_EQ(d.Year(), c.year) << name.toStdString();
    EXPECT_EQ(d.Month(), c.month) << name.toStdString();
    EXPECT_EQ(d.Day(), c.day) << name.toStdString();
    EXPECT_EQ(d.Hour(), 0) << name.toStdString();
    // The moment read back gives the same fields.
    EXPECT_EQ(full(*DateTime::FromMilliseconds(d.MillisecondsFrom1970(), 0, zone)), full(d)) << name.toStdString();
  }
}

// The fields are held to a narrower range than the milliseconds. Midnight UTC of 292278994-08-14
// lies seven hours before kLastHeld, yet that date is refused and August 13 is the last one given.
// In the same way -292275056-05-20 is refused although kFirstHeld falls on May 19. The cases are
// named by index because a test name may hold letters, digits and underscores but not the minus
// sign of a year, so a row put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Years, DateTimeEndsFields,
    testing::Values(FieldsCase{0, 1, 1, false},  // Qt has no year 0
                    FieldsCase{-1, 12, 31, true}, FieldsCase{1, 1, 1, true}, FieldsCase{9999, 12, 31, true},
                    FieldsCase{10000, 1, 1, true}, FieldsCase{292278994, 8, 13, true},
                    FieldsCase{292278994, 8, 14, false}, FieldsCase{-292275056, 5, 21, true},
                    FieldsCase{-292275056, 5, 20, false}, FieldsCase{INT_MAX, 12, 31, false},
                    FieldsCase{INT_MIN, 1, 1, false}, FieldsCase{300000000, 1, 1, false}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// One way of making a DateTime. It is kept as a function so that the construction runs inside the
// test, where a throw can be expected, and not while the table is being built.
struct MadeCase {
  const char* name;
  std::function<Ref<DateTime>()> make;
  const char* moment;  // full() in UTC, or nullptr when refused
};
void PrintTo(const MadeCase& c, std::ostream* os) { *os << c.name; }

class DateTimeEndsMoments : public testing::TestWithParam<MadeCase> {};

TEST_P(DateTimeEndsMoments, GiveTheirMomentOrAreRefused) {
  const MadeCase& c = GetParam();
  // A null moment marks a refusal, and the check has to come first because QLatin1String(c.moment)
  // below needs real text.
  if (!c.moment) {
    EXPECT_THROW(c.make(), fw::InvalidArgumentException);
    return;
  }
  EXPECT_EQ(full(*c.make()), QLatin1String(c.moment));
}

// At namespace scope, so the lambdas in the table can use it without a capture.
const QTimeZone kUtc = QTimeZone::utc();

// The upper bound applies to whole milliseconds: kLastHeld with 999999 ns on top is held,
// kLastHeld + 1 with none is refused. For seconds, 9.2e15 gives 9.2e18 ms, which is below the
// bound. The literal 9223372036854775.807 lies above 2^53, where doubles are two apart, so it
// becomes 9223372036854776, and a thousand times that is already past the 64-bit maximum.
INSTANTIATE_TEST_SUITE_P(
    Ways, DateTimeEndsMoments,
    testing::Values(
        MadeCase{"LastHeldMilliseconds", [] { return DateTime::FromMilliseconds(kLastHeld, 999999, kUtc); },
                 "292278994-08-14 07:12:55.807999999"},
        MadeCase{"FirstHeldMilliseconds", [] { return DateTime::FromMilliseconds(kFirstHeld, 0, kUtc); },
                 "-292275056-05-19 16:47:04.192000000"},
        MadeCase{"PastTheLastMilliseconds", [] { return DateTime::FromMilliseconds(kLastHeld + 1, 0, kUtc); }, nullptr},
        MadeCase{"Int64MaxMilliseconds",
                 [] { return DateTime::FromMilliseconds(std::numeric_limits<int64_t>::max(), 0, kUtc); }, nullptr},
        MadeCase{"Int64MinMillisecondsInAnEasternOffset",
                 [] { return DateTime::FromMilliseconds(std::numeric_limits<int64_t>::min(), 0, QTimeZone(14 * 3600)); },
                 nullptr},
        MadeCase{"Int64MaxMillisecondsInTheLocalZone",
                 [] { return DateTime::FromMilliseconds(std::numeric_limits<int64_t>::max()); }, nullptr},
        MadeCase{"NaNSeconds", [] { return fw::New<DateTime>(std::nan(""), kUtc); }, nullptr},
        MadeCase{"InfiniteSeconds",
                 [] { return fw::New<DateTime>(std::numeric_limits<double>::infinity(), kUtc); }, nullptr},
        MadeCase{"MinusInfiniteSeconds",
                 [] { return fw::New<DateTime>(-std::numeric_limits<double>::infinity(), kUtc); }, nullptr},
        MadeCase{"HugeSeconds", [] { return fw::New<DateTime>(1e300, kUtc); }, nullptr},
        MadeCase{"HugeNegativeSeconds", [] { return fw::New<DateTime>(-1e300, kUtc); }, nullptr},
        MadeCase{"SecondsOfInt64MaxMilliseconds", [] { return fw::New<DateTime>(9223372036854775.807, kUtc); },
                 nullptr},
        MadeCase{"SecondsNearTheEnd", [] { return fw::New<DateTime>(9.2e15, kUtc); },
                 "291538364-04-06 11:33:20.000000000"},
        MadeCase{"SecondsOfYear10000", [] { return fw::New<DateTime>(253402300800.0, kUtc); },
                 "10000-01-01 00:00:00.000000000"},
        MadeCase{"QtValueAtInt64Max",
                 [] {
                   return fw::New<DateTime>(
                       QDateTime::fromMSecsSinceEpoch(std::numeric_limits<int64_t>::max(), Qt::UTC));
                 },
                 nullptr},
        MadeCase{"QtValueOfTheLastMilliseconds",
                 [] { return fw::New<DateTime>(QDateTime::fromMSecsSinceEpoch(kLastHeld, Qt::UTC)); },
                 "292278994-08-14 07:12:55.807000000"},
        MadeCase{"LocalQtValueFarBeyond",
                 [] {
                   // Set inside the lambda so that it is in force while the local Qt value is
                   // built and converted.
                   kestova::test::LocalZoneScope berlin("Europe/Berlin");
                   // A 64-bit count of milliseconds ends on August 17 of this year, so December 31
                   // has no count at all.
                   return fw::New<DateTime>(QDateTime(QDate(292278994, 12, 31), QTime(0, 0), Qt::LocalTime));
                 },
                 nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A start, an interval and the direction to apply it in. The subtracting rows matter most at
// INT_MIN, whose negation does not fit an int.
struct IntervalCase {
  const char* name;
  int64_t startMs;  // in UTC
  int startNanos;   // below the millisecond
  int sign;         // 1 AddInterval, -1 SubtractInterval
  DateInterval interval;
  const char* moment;  // full() in UTC, or nullptr when refused
};
void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.name; }

class DateTimeEndsIntervals : public testing::TestWithParam<IntervalCase> {};

TEST_P(DateTimeEndsIntervals, GiveTheirMomentOrAreRefused) {
  const IntervalCase& c = GetParam();
  // Made outside the expectation, so a start that was itself refused fails the test and does not
  // pass for a refusal of the interval.
  const Ref<DateTime> start = DateTime::FromMilliseconds(c.startMs, c.startNanos, kUtc);
  // Deferred in a lambda so that the call, and any throw, happens inside the expectation that uses
  // it.
  const auto move = [&] { return c.sign > 0 ? start->AddInterval(c.interval) : start->SubtractInterval(c.interval); };
  if (!c.moment) {
    EXPECT_THROW(move(), fw::InvalidArgumentException);
    return;
  }
  EXPECT_EQ(full(*move()), QLatin1String(c.moment));
}

constexpr int64_t k2024 = 1704067200000;  // 2024-01-01 00:00 UTC
// As nanoseconds these reach about 292 years either way from the start.
constexpr int64_t kNsMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kNsMin = std::numeric_limits<int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Units, DateTimeEndsIntervals,
    testing::Values(
        IntervalCase{"YearsIntMax", k2024, 0, 1, DateInterval(INT_MAX), nullptr},
        IntervalCase{"YearsIntMin", k2024, 0, 1, DateInterval(INT_MIN), nullptr},
        IntervalCase{"LessYearsIntMin", k2024, 0, -1, DateInterval(INT_MIN), nullptr},
        IntervalCase{"YearsPastTheLast", k2024, 0, 1, DateInterval(292276971), nullptr},
        IntervalCase{"MonthsIntMax", k2024, 0, 1, DateInterval(0, INT_MAX), "178958994-08-01 00:00:00.000000000"},
        IntervalCase{"MonthsIntMin", k2024, 0, 1, DateInterval(0, INT_MIN), "-178954948-05-01 00:00:00.000000000"},
        IntervalCase{"LessMonthsIntMin", k2024, 0, -1, DateInterval(0, INT_MIN),
                     "178958994-09-01 00:00:00.000000000"},
        IntervalCase{"DaysIntMax", k2024, 0, 1, DateInterval(0, 0, INT_MAX), "5881634-07-11 00:00:00.000000000"},
        IntervalCase{"DaysIntMin", k2024, 0, 1, DateInterval(0, 0, INT_MIN), "-5877588-06-22 00:00:00.000000000"},
        IntervalCase{"LessDaysIntMin", k2024, 0, -1, DateInterval(0, 0, INT_MIN), "5881634-07-12 00:00:00.000000000"},
        IntervalCase{"HoursIntMax", k2024, 0, 1, DateInterval(0, 0, 0, INT_MAX), "247007-10-10 07:00:00.000000000"},
        IntervalCase{"LessHoursIntMin", k2024, 0, -1, DateInterval(0, 0, 0, INT_MIN),
                     "247007-10-10 08:00:00.000000000"},
        IntervalCase{"MinutesIntMin", k2024, 0, 1, DateInterval(0, 0, 0, 0, INT_MIN),
                     "-2061-12-08 21:52:00.000000000"},
        IntervalCase{"SecondsIntMax", k2024, 0, 1, DateInterval(0, 0, 0, 0, 0, INT_MAX),
                     "2092-01-19 03:14:07.000000000"},
        IntervalCase{"NanosecondsInt64Max", k2024, 0, 1, DateInterval(0, 0, 0, 0, 0, 0, kNsMax),
                     "2316-04-11 23:47:16.854775807"},
        IntervalCase{"NanosecondsInt64MaxCarried", k2024 + 999, 999999, 1, DateInterval(0, 0, 0, 0, 0, 0, kNsMax),
                     "2316-04-11 23:47:17.854775806"},
        IntervalCase{"NanosecondsInt64Min", k2024, 0, 1, DateInterval(0, 0, 0, 0, 0, 0, kNsMin),
                     "1731-09-22 00:12:43.145224192"},
        IntervalCase{"LessNanosecondsInt64Min", k2024, 0, -1, DateInterval(0, 0, 0, 0, 0, 0, kNsMin),
                     "2316-04-11 23:47:16.854775808"},
        // At the ends themselves.
        IntervalCase{"ANanosecondAtTheLast", kLastHeld, 0, 1, DateInterval(0, 0, 0, 0, 0, 0, 1),
                     "292278994-08-14 07:12:55.807000001"},
        IntervalCase{"AMillisecondPastTheLast", kLastHeld, 0, 1, DateInterval(0, 0, 0, 0, 0, 0, 1000000), nullptr},
        IntervalCase{"ADayPastTheLast", kLastHeld, 0, 1, DateInterval(0, 0, 1), nullptr},
        IntervalCase{"HoursIntMaxAtTheLast", kLastHeld, 0, 1, DateInterval(0, 0, 0, INT_MAX), nullptr},
        IntervalCase{"NanosecondsInt64MaxAtTheLast", kLastHeld, 999999, 1, DateInterval(0, 0, 0, 0, 0, 0, kNsMax),
                     nullptr},
        IntervalCase{"ASecondBeforeTheFirst", kFirstHeld, 0, -1, DateInterval(0, 0, 0, 0, 0, 1), nullptr},
        IntervalCase{"NanosecondsInt64MinAtTheFirst", kFirstHeld, 0, 1, DateInterval(0, 0, 0, 0, 0, 0, kNsMin),
                     nullptr},
        IntervalCase{"MonthsIntMinAtTheFirst", kFirstHeld, 0, 1, DateInterval(0, INT_MIN), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// From text only four-digit years are read: the ends of that form.
TEST(DateTimeEnds, TextReadsYearsOneTo9999) {
  const QTimeZone utc = QTimeZone::utc();
  EXPECT_EQ(full(*DateTime::FromString(QStringLiteral("0001-01-01"), utc)), QStringLiteral("0001-01-01 00:00:00.000000000"));
  // The last nanosecond of the form: all nine digits of the fraction must survive the reading,
  // with no rounding up into year 10000.
  EXPECT_EQ(full(*DateTime::FromString(QStringLiteral("9999-12-31 23:59:59.999999999"), utc)),
            QStringLiteral("9999-12-31 23:59:59.999999999"));
  // In turn: four digits that name year 0, five digits, a sign within four characters, and a
  // number too large for an int. Text is refused with a different exception from the one for
  // values out of range.
  for (const char* text : {"0000-01-01", "10000-01-01", "-001-01-01", "99999999999-01-01"})
    EXPECT_THROW(DateTime::FromString(QLatin1String(text), utc), fw::UnsupportedFormatException) << text;
}

}  // namespace range_ends

namespace range_sweep {

// Every way in, over the values at and around each end, in each kind of
// zone: a held moment with fields Qt can show (an invalid Qt value has
// year 0), or the refusal.
class DateTimeEndsSweep : public testing::Test {
 protected:
  // Accepts two outcomes, a refusal or a moment within the bounds; which of them is due for a
  // given value is pinned by the tables in range_ends. Any other exception leaves this function
  // and fails the test. It returns void because ASSERT_TRUE needs that, and a failed assertion
  // ends this one check while the sweep goes on.
  static void Check(const std::function<Ref<DateTime>()>& make, const std::string& what) {
    Ref<DateTime> d;
    try {
      d = make();
    } catch (const fw::InvalidArgumentException&) {
      return;
    }
    // Must come before the comparisons, which dereference the result.
    ASSERT_TRUE(d) << what;
    EXPECT_GE(d->MillisecondsFrom1970(), range_ends::kFirstHeld) << what;
    EXPECT_LE(d->MillisecondsFrom1970(), range_ends::kLastHeld) << what;
    EXPECT_NE(d->Year(), 0) << what;
  }
  // Lives as long as the fixture, so the invalid QTimeZone in the list below means Berlin
  // throughout each test.
  kestova::test::LocalZoneScope berlin_{"Europe/Berlin"};
  const std::vector<QTimeZone> zones_{QTimeZone::utc(), QTimeZone("Europe/Berlin"), QTimeZone("Asia/Pyongyang"),
                                      QTimeZone(), QTimeZone(14 * 3600), QTimeZone(-12 * 3600)};
};

TEST_F(DateTimeEndsSweep, FieldsMillisecondsAndSeconds) {
  // The years -292275056 and 292278994 are held in part: January 1 of the latter lies within the
  // range and December 31 beyond it.
  const int years[] = {INT_MIN, -292275057, -292275056, -1, 0, 1, 9999, 10000, 292278994, 292278995, INT_MAX};
  const int64_t millis[] = {std::numeric_limits<int64_t>::min(), range_ends::kFirstHeld - 1, range_ends::kFirstHeld,
                            0, range_ends::kLastHeld, range_ends::kLastHeld + 1, std::numeric_limits<int64_t>::max()};
  // 9.3e15 seconds are 9.3e18 ms, past the 64-bit end, while 9.2e15 still fit. The last two are
  // negative zero and the smallest positive double.
  const double seconds[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(), 9.3e15, -9.3e15, 9.2e15, -9.2e15, -0.0, 5e-324};
  for (const QTimeZone& zone : zones_) {
    // Each date is taken at its last nanosecond. The month and day are copied by name into the
    // lambda because C++17 does not let it capture structured bindings directly.
    for (const int y : years)
      for (const auto& [m, d] : {std::pair{1, 1}, std::pair{6, 15}, std::pair{12, 31}})
        Check([&, m = m, d = d] { return fw::New<DateTime>(y, m, d, 23, 59, 59, 999999999, zone); },
              "fields " + std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d));
    for (const int64_t ms : millis)
      for (const int nanos : {0, 999999})
        Check([&] { return DateTime::FromMilliseconds(ms, nanos, zone); }, "milliseconds " + std::to_string(ms));
    for (const double s : seconds)
      Check([&] { return fw::New<DateTime>(s, zone); }, "seconds " + std::to_string(s));
  }
}

TEST_F(DateTimeEndsSweep, IntervalsOfEachUnitAtItsEnds) {
  // The second start is one millisecond before 0001-01-01 00:00 UTC, so small steps from it cross
  // the gap where year 0 would be.
  const int64_t starts[] = {range_ends::kFirstHeld, -62135596800001, 0, range_ends::kLastHeld};
  // The same index picks from this array and from nanoEnds, so both must keep five entries in the
  // same order. INT_MIN + 1 is the lowest value that can still be negated in an int.
  const int64_t ends[] = {INT_MIN, INT_MIN + 1, -1, 1, INT_MAX};
  const int64_t nanoEnds[] = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min() + 1, -1, 1,
                              std::numeric_limits<int64_t>::max()};
  for (const QTimeZone& zone : zones_)
    for (const int64_t ms : starts)
      for (const int extra : {0, 999999}) {
        // Both bounds must be accepted as starts in each zone: a throw here is outside Check and
        // ends the test.
        const Ref<DateTime> start = DateTime::FromMilliseconds(ms, extra, zone);
        for (int unit = 0; unit < 7; ++unit)
          for (int i = 0; i < 5; ++i)
            for (const int sign : {1, -1}) {
              // Fresh on each pass, so that a single unit is set at a time.
              DateInterval iv;
              // Loses nothing, as each entry of ends fits an int.
              const int v = int(ends[i]);
              switch (unit) {
                case 0: iv.Years = v; break;
                case 1: iv.Months = v; break;
                case 2: iv.Days = v; break;
                case 3: iv.Hours = v; break;
                case 4: iv.Minutes = v; break;
                case 5: iv.Seconds = v; break;
                // Unit 6, the one 64-bit field, takes its value from nanoEnds and leaves v unused.
                default: iv.Nanoseconds = nanoEnds[i]; break;
              }
              Check([&] { return sign > 0 ? start->AddInterval(iv) : start->SubtractInterval(iv); },
                    "unit " + std::to_string(unit) + " end " + std::to_string(i) + " sign " + std::to_string(sign) +
                        " from " + std::to_string(ms));
            }
        // Every unit at its end at once.
        const DateInterval all(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
                               std::numeric_limits<int64_t>::max());
        // Subtracting this one is the hardest case for the sign: none of its seven fields can be
        // negated in its own type.
        const DateInterval least(INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                                 std::numeric_limits<int64_t>::min());
        for (const DateInterval& iv : {all, least}) {
          Check([&] { return start->AddInterval(iv); }, "all units");
          Check([&] { return start->SubtractInterval(iv); }, "all units subtracted");
        }
      }
}

}  // namespace range_sweep
