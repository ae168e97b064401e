/*
 * Pins down how a DateTime is built, read, moved, compared and shown as text. A value comes from
 * calendar fields, from seconds since 1970, from an SQL text or from the clock, and the checks
 * read it back as fields, seconds or text. Many cases pass UTC or a fixed offset so that the
 * result does not hang on the machine's zone; where the zone is left out, mostly fields and texts
 * of the same value are read. Cases that need a locale change the process-wide default and put it
 * back at their end, so an early exit between those two steps would leak it into later tests.
 */
#include "framework/values/DateTime.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Variant.h"
#include "tests/support/FakeClock.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <chrono>

using fw::DateInterval;
using fw::DateTime;

namespace {

const QTimeZone kUtc = QTimeZone::utc();

// SQLDateTime stops at whole seconds, so the nanoseconds are added here, padded with zeros to nine
// digits: 7 becomes ".000000007". Without the padding, 7 ns and 700000000 ns could both look like
// ".7".
QString full(const DateTime& d) { return d.SQLDateTime() + QStringLiteral(".%1").arg(d.Nanosecond(), 9, 10, QLatin1Char('0')); }

TEST(DateTime, FieldsFromComponents) {
  const DateTime d(2024, 3, 5, 7, 8, 9, 123456789, kUtc);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 3);
  EXPECT_EQ(d.Day(), 5);
  EXPECT_EQ(d.Hour(), 7);
  EXPECT_EQ(d.Minute(), 8);
  EXPECT_EQ(d.Second(), 9);
  EXPECT_EQ(d.Nanosecond(), 123456789);
  EXPECT_EQ(d.SQLDate(), QStringLiteral("2024-03-05"));
  EXPECT_EQ(d.SQLDateTime(), QStringLiteral("2024-03-05 07:08:09"));
  // A year below 1000 is still written with four digits, which keeps the text's width fixed.
  EXPECT_EQ(DateTime(5, 1, 2, 0, 0, 0, 0, kUtc).SQLDate(), QStringLiteral("0005-01-02"));
}

struct WeekdayCase {
  int y, m, d;
  int dayOfWeek;  // 1 Sunday .. 7 Saturday
  int dayOfYear;
};

class CalendarTable : public testing::TestWithParam<WeekdayCase> {};

// Each date is built without a time or zone, and only its own calendar fields are read back.
TEST_P(CalendarTable, DayOfWeekAndDayOfYear) {
  const auto c = GetParam();
  const DateTime d(c.y, c.m, c.d);
  EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek);
  EXPECT_EQ(d.DayOfYear(), c.dayOfYear);
}

// The dates cover both ends of the week and of the year: 31 December is day 366 in leap year 2024
// but 365 in 2023. 29 February 2000 is day 31 + 29 = 60, as a century divisible by 400 keeps its
// leap day.
INSTANTIATE_TEST_SUITE_P(Cases, CalendarTable,
                         testing::Values(WeekdayCase{2024, 1, 7, 1, 7}, WeekdayCase{2024, 1, 13, 7, 13},
                                         WeekdayCase{2024, 1, 8, 2, 8}, WeekdayCase{2024, 12, 31, 3, 366},
                                         WeekdayCase{2023, 12, 31, 1, 365}, WeekdayCase{2000, 2, 29, 3, 60}));

TEST(DateTime, RefusesFieldsThatNameNoMoment) {
  struct Bad {
    int y, mo, d, h, mi, s, ns;
  };
  // Fields out of range are refused, not carried into the next unit: second 60 does not become the
  // next minute, nor do 1000000000 ns become a second. The first case has each field within its
  // general range and fails only because 2023 has no 29 February.
  for (const Bad b : {Bad{2023, 2, 29, 0, 0, 0, 0}, Bad{2024, 13, 1, 0, 0, 0, 0}, Bad{2024, 0, 1, 0, 0, 0, 0},
                      Bad{2024, 1, 32, 0, 0, 0, 0}, Bad{2024, 1, 1, 24, 0, 0, 0}, Bad{2024, 1, 1, 0, 60, 0, 0},
                      Bad{2024, 1, 1, 0, 0, 60, 0}, Bad{2024, 1, 1, 0, 0, 0, 1000000000}, Bad{2024, 1, 1, 0, 0, 0, -1}})
    EXPECT_THROW(DateTime(b.y, b.mo, b.d, b.h, b.mi, b.s, b.ns), fw::InvalidArgumentException)
        << b.y << "-" << b.mo << "-" << b.d << " " << b.h << ":" << b.mi << ":" << b.s << "." << b.ns;
}

TEST(DateTime, FromSecondsInAZone) {
  const DateTime utc(1791218927.0, kUtc);
  EXPECT_EQ(utc.SQLDateTime(), QStringLiteral("2026-10-05 16:48:47"));
  // The zone changes the fields shown, not the moment: eight hours on from 16:48:47 is 00:48:47 of
  // the next day, yet both values compare equal.
  const DateTime east(1791218927.0, QTimeZone(8 * 3600));
  EXPECT_EQ(east.SQLDateTime(), QStringLiteral("2026-10-06 00:48:47"));
  EXPECT_EQ(utc, east);  // the same moment
  EXPECT_DOUBLE_EQ(east.SecondsFrom1970(), 1791218927.0);

  EXPECT_EQ(full(DateTime(1.25, kUtc)), QStringLiteral("1970-01-01 00:00:01.250000000"));
  // Before 1970 the seconds round down and the fraction stays positive: -1.5 is second -2 plus
  // 500000000 ns, hence 23:59:58.5 and not 23:59:59 with a negative rest.
  EXPECT_EQ(full(DateTime(-1.5, kUtc)), QStringLiteral("1969-12-31 23:59:58.500000000"));
  EXPECT_DOUBLE_EQ(DateTime(-1.5, kUtc).SecondsFrom1970(), -1.5);
  EXPECT_THROW(DateTime(std::nan(""), kUtc), fw::InvalidArgumentException);
}

TEST(DateTime, SecondsFrom1970OfComponents) {
  EXPECT_DOUBLE_EQ(DateTime(1970, 1, 1, 0, 0, 0, 0, kUtc).SecondsFrom1970(), 0.0);
  EXPECT_DOUBLE_EQ(DateTime(1970, 1, 2, 0, 0, 1, 500000000, kUtc).SecondsFrom1970(), 86401.5);
  // Midnight at one hour east comes 3600 s before midnight UTC, so 946684800 becomes 946681200.
  EXPECT_DOUBLE_EQ(DateTime(2000, 1, 1, 0, 0, 0, 0, QTimeZone(3600)).SecondsFrom1970(), 946681200.0);
}

struct ParseCase {
  const char* text;
  const char* moment;  // full() form, or nullptr when the text is refused
};

class FromStringTable : public testing::TestWithParam<ParseCase> {};

TEST_P(FromStringTable, ReadsSQLForms) {
  const QString text = QString::fromUtf8(GetParam().text);
  // A null moment marks a text that must throw. Returning here keeps the null pointer away from
  // the comparison below.
  if (!GetParam().moment) {
    EXPECT_THROW(DateTime::FromString(text, kUtc), fw::UnsupportedFormatException);
    return;
  }
  EXPECT_EQ(full(*DateTime::FromString(text, kUtc)), QLatin1String(GetParam().moment));
}

// The accepted forms need a four-digit year, two-digit month and day, and a time with at least
// hour and minute. Fraction digits count from the left, so ".5" is 500000000 ns, while a point
// with no digit after it is refused. Tests are named by index because the texts hold characters
// that a test name may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromStringTable,
    testing::Values(ParseCase{"2024-02-29", "2024-02-29 00:00:00.000000000"},
                    ParseCase{"2024-02-29 13:45", "2024-02-29 13:45:00.000000000"},
                    ParseCase{"2024-02-29 13:45:10", "2024-02-29 13:45:10.000000000"},
                    ParseCase{"2024-02-29 13:45:10.5", "2024-02-29 13:45:10.500000000"},
                    ParseCase{"2024-02-29 13:45:10.000000007", "2024-02-29 13:45:10.000000007"},
                    ParseCase{" 1999-12-31 23:59:59 ", "1999-12-31 23:59:59.000000000"},
                    ParseCase{"2023-02-29", nullptr}, ParseCase{"2024-2-29", nullptr}, ParseCase{"24-02-29", nullptr},
                    ParseCase{"2024-02-29T13:45", nullptr}, ParseCase{"", nullptr}, ParseCase{"abc", nullptr},
                    ParseCase{"2024-02-29 24:00", nullptr}, ParseCase{"2024-02-29 13:60", nullptr},
                    ParseCase{"2024-02-29 13:45:10.", nullptr}, ParseCase{"2024-02-29 13", nullptr}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

struct IntervalCase {
  const char* start;  // in UTC
  // Arguments go by position: years, months, days and hours come first, seconds sixth and
  // nanoseconds seventh. Those left out count as zero.
  DateInterval interval;
  const char* result;
};

class AddIntervalTable : public testing::TestWithParam<IntervalCase> {};

TEST_P(AddIntervalTable, AddsCalendarFirstThenTime) {
  const auto& c = GetParam();
  const fw::Ref<DateTime> start = DateTime::FromString(QLatin1String(c.start), kUtc);
  const fw::Ref<DateTime> moved = start->AddInterval(c.interval);
  EXPECT_EQ(full(*moved), QLatin1String(c.result));
  EXPECT_EQ(full(*start), full(*DateTime::FromString(QLatin1String(c.start), kUtc)));  // unchanged
}

// A month or year step that lands on a missing day falls back to the month's last: 31 January plus
// one month is 29 February. Smaller units carry upwards: 90061 s is 86400 + 3600 + 60 + 1, so one
// day, one hour, one minute and one second.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddIntervalTable,
    testing::Values(IntervalCase{"2024-01-31", DateInterval(0, 1), "2024-02-29 00:00:00.000000000"},
                    IntervalCase{"2024-02-29", DateInterval(1), "2025-02-28 00:00:00.000000000"},
                    IntervalCase{"2024-12-31 12:00", DateInterval(0, 0, 1), "2025-01-01 12:00:00.000000000"},
                    IntervalCase{"2024-03-01", DateInterval(0, 0, -1), "2024-02-29 00:00:00.000000000"},
                    IntervalCase{"2024-01-01 23:30", DateInterval(0, 0, 0, 1), "2024-01-02 00:30:00.000000000"},
                    IntervalCase{"2024-01-01", DateInterval(0, 0, -42), "2023-11-20 00:00:00.000000000"},
                    IntervalCase{"2024-01-01 00:00:00.999999999", DateInterval(0, 0, 0, 0, 0, 0, 1),
                                 "2024-01-01 00:00:01.000000000"},
                    IntervalCase{"2024-01-01", DateInterval(0, 0, 0, 0, 0, 0, -1), "2023-12-31 23:59:59.999999999"},
                    IntervalCase{"2024-01-01", DateInterval(0, 0, 0, 0, 0, 90061), "2024-01-02 01:01:01.000000000"}));

TEST(DateTime, SubtractIsAddingTheNegative) {
  const DateTime d(2024, 3, 31, 10, 0, 0, 0, kUtc);
  // The month's end is clamped on the way back too: 31 March less one month would be 31 February
  // and becomes the 29th.
  EXPECT_EQ(d.SubtractInterval(DateInterval(0, 1))->SQLDate(), QStringLiteral("2024-02-29"));
  EXPECT_EQ(full(*d.SubtractInterval(DateInterval(0, 0, 0, 0, 0, 0, 1))), QStringLiteral("2024-03-31 09:59:59.999999999"));
}

TEST(DateTime, DaysFollowTheCalendarAcrossDaylightSaving) {
  const QTimeZone berlin("Europe/Berlin");
  if (!berlin.isValid()) GTEST_SKIP() << "no time zone data";
  // Noon is 11:00 UTC on this day and 10:00 UTC on the next, when the offset has grown to two
  // hours. A day added as 24 hours would therefore show 13:00.
  const DateTime noon(2024, 3, 30, 12, 0, 0, 0, berlin);
  const fw::Ref<DateTime> next = noon.AddInterval(DateInterval(0, 0, 1));
  EXPECT_EQ(next->SQLDateTime(), QStringLiteral("2024-03-31 12:00:00"));
  EXPECT_DOUBLE_EQ(next->SecondsFrom1970() - noon.SecondsFrom1970(), 23 * 3600.0);
  // 02:30 does not exist that night: it moves forward by the hour skipped.
  EXPECT_EQ(DateTime(2024, 3, 31, 2, 30, 0, 0, berlin).SQLDateTime(), QStringLiteral("2024-03-31 03:30:00"));
}

TEST(DateTime, ComparesMoments) {
  const DateTime a(2024, 1, 1, 10, 0, 0, 0, kUtc);
  // One nanosecond apart on purpose: a double of seconds since 1970 cannot hold that difference at
  // this date, so the comparison must use the finer value.
  const DateTime b(2024, 1, 1, 10, 0, 0, 1, kUtc);
  const DateTime sameAsA(2024, 1, 1, 11, 0, 0, 0, QTimeZone(3600));
  EXPECT_LT(a, b);
  EXPECT_GT(b, a);
  EXPECT_EQ(a, sameAsA);
  EXPECT_NE(a, b);
  EXPECT_LE(a, sameAsA);
}

TEST(DateTime, NowIsTheCurrentMoment) {
  using namespace std::chrono;
  const kestova::test::WallClockScope system;
  const double before = duration<double>(system_clock::now().time_since_epoch()).count();
  const fw::Ref<DateTime> now = DateTime::Now();
  const double after = duration<double>(system_clock::now().time_since_epoch()).count();
  // The margin allows for rounding: near today's date neighbouring doubles of seconds lie about
  // 0.24 microseconds apart.
  EXPECT_GE(now->SecondsFrom1970(), before - 1e-6);
  EXPECT_LE(now->SecondsFrom1970(), after + 1e-6);
  // The first object is still held here, so the second cannot reuse its address.
  EXPECT_NE(DateTime::Now().get(), now.get());  // a new object each time
}

TEST(DateTime, TravelsInAVariant) {
  const fw::Variant v = fw::New<DateTime>(2024, 5, 6);
  const fw::Ref<DateTime> back = v.As<DateTime>();
  // Stops the test on a null reference before the next line follows it.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->SQLDate(), QStringLiteral("2024-05-06"));
}

TEST(DateTime, AVariantTellsTheLegacyDateFromADateTime) {
  // Keeps the default locale in force at the start, to be set again below.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const auto d = fw::New<DateTime>(2026, 3, 9, 14, 5, 7);
  const fw::Variant moment = d;
  // The same object goes in by another door: only the kind tells the two variants apart, and it
  // decides the text that ToString gives.
  const fw::Variant legacy = fw::Variant::Date(d);
  EXPECT_EQ(moment.Kind(), fw::Variant::Kinds::DateTime);
  EXPECT_EQ(legacy.Kind(), fw::Variant::Kinds::Date);
  EXPECT_EQ(legacy.Type(), fw::Variant::Types::Object);
  EXPECT_EQ(moment.ToString(), "2026-03-09 14:05:07");
  EXPECT_EQ(legacy.ToString(), "3/9/26");  // the locale's short date
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // The variant is the one read above, so its text is made at each call from the default locale of
  // that time, not stored.
  EXPECT_EQ(legacy.ToString(), "09.03.26");
  QLocale::setDefault(previous);
  EXPECT_EQ(legacy.As<DateTime>(), d);
  // A null reference gives Nil, not a Date that holds nothing.
  EXPECT_TRUE(fw::Variant::Date(fw::Ref<DateTime>()).IsNil());
  // Handed over as a plain object, a DateTime stays an object.
  EXPECT_EQ(fw::Variant(fw::Ref<fw::Object>(d)).Kind(), fw::Variant::Kinds::Object);
}

TEST(DateTime, ToStringShowsTheStylesOfTheCurrentLocale) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const DateTime d(2026, 3, 9, 14, 5, 0);
  EXPECT_EQ(d.ToString(DateTime::FormatStyles::Short, DateTime::FormatStyles::None), "3/9/26");
  // The time's blank before "PM" differs between locale data versions.
  const QString time = d.ToString(DateTime::FormatStyles::None, DateTime::FormatStyles::Short);
  EXPECT_TRUE(time.startsWith("2:05") && time.endsWith("PM")) << time.toStdString();
  // One blank joins the two halves. A half with style None is left out along with its blank, and
  // with both None the text is empty.
  EXPECT_EQ(d.ToString(DateTime::FormatStyles::Short, DateTime::FormatStyles::Short), "3/9/26 " + time);
  EXPECT_EQ(d.ToString(DateTime::FormatStyles::None, DateTime::FormatStyles::None), "");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(d.ToString(DateTime::FormatStyles::Short, DateTime::FormatStyles::None), "09.03.26");
  QLocale::setDefault(previous);
}

TEST(DateTime, ToStringWithAPatternMapsItsLettersOntoTheLocale) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const DateTime d(2024, 3, 5, 14, 7, 9);
  // Letters are matched by run length, so EEE gives the short weekday and EEEE the full one. In
  // the quote case, the doubled quote inside the quoted run and the one outside it each yield a
  // single quote, which gives "5 o'clock '".
  const std::pair<const char*, const char*> cases[] = {
      {"EEE", "Tue"},
      {"EEEE", "Tuesday"},
      {"MMMM yyyy", "March 2024"},
      {"MMMM d, yyyy", "March 5, 2024"},
      {"yy-MM-dd HH:mm:ss", "24-03-05 14:07:09"},
      {"h a", "2 PM"},
      // Quoted text is literal, '' a quote, and letters without a field
      // (no Qt field either) stay as they are.
      {"'week of' d", "week of 5"},
      {"d 'o''clock' ''", "5 o'clock '"},
      {"Q d", "Q 5"},
  };
  for (const auto& [pattern, expected] : cases)
    EXPECT_EQ(d.ToString(QString::fromLatin1(pattern)), expected) << pattern;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Month and weekday names come from the default locale, while the order and the points come from
  // the pattern.
  EXPECT_EQ(d.ToString(QStringLiteral("EEEE, d. MMMM yyyy")), QStringLiteral("Dienstag, 5. M\u00e4rz 2024"));
  QLocale::setDefault(previous);
}

}  // namespace
