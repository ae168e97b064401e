// The fields of local values, which are read from the offsets a DateTime
// keeps and from the C library directly, against Qt's local time read
// afresh: after the calls that fill what is kept (a calendar's day starts,
// the held ends), every quarter hour around the changes of the clocks reads
// Qt's fields, a wall time repeated by a change is its first pass and one
// skipped moves on by the gap. Then the value's own local day, whether it
// is stale, and the next change of the clocks.

#include "framework/core/Exceptions.h"
#include "framework/values/DateTime.h"
#include "tests/support/LocalZone.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using fw::DateTime;

namespace local_fields {

constexpr int64_t kMinute = 60000;
constexpr int64_t kQuarter = 15 * kMinute;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

int64_t utcMs(int year, int month, int day, int hour = 0, int minute = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch();
}

std::string utcText(int64_t ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

// The offset of Qt's local time at a moment, from the fields it reads
// (its offsetFromUtc is worked out again from them, through mktime, and in
// a repeated hour may be the other pass's).
int64_t qtOffset(int64_t ms) {
  const QDateTime q = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
  return (q.date().toJulianDay() - 2440588) * kDay + q.time().msecsSinceStartOfDay() - ms;
}

struct Zone {
  const char* name;
  const char* tz;
  int year;  // whose changes are read around
};

void PrintTo(const Zone& z, std::ostream* os) { *os << z.name; }

// The hours of the year at whose end Qt's local offset changes, and the
// first of January and of July.
std::vector<int64_t> centresOf(int year) {
  std::vector<int64_t> centres{utcMs(year, 1, 1), utcMs(year, 7, 1)};
  for (int64_t ms = utcMs(year, 1, 1); ms < utcMs(year + 1, 1, 1); ms += kHour)
    if (qtOffset(ms) != qtOffset(ms + kHour)) centres.push_back(ms);
  return centres;
}

// What a calendar asks before: the first instant of every day of sixteen
// years around the one checked, and the held ends.
void fill(int year) {
  for (int64_t wall = utcMs(year - 8, 1, 1); wall < utcMs(year + 8, 1, 1); wall += kDay)
    (void)DateTime::FirstMomentReading(wall);
  (void)DateTime::WallMilliseconds(std::numeric_limits<int64_t>::min() + 3 * kDay);
  (void)DateTime::WallMilliseconds(std::numeric_limits<int64_t>::max() - 3 * kDay);
}

// A value's fields and Qt's local time at its moment, where they differ.
std::optional<std::string> fieldsDiffer(const DateTime& d) {
  const QDateTime q = QDateTime::fromMSecsSinceEpoch(d.MillisecondsFrom1970(), Qt::LocalTime);
  const bool same = d.Year() == q.date().year() && d.Month() == q.date().month() && d.Day() == q.date().day() &&
                    d.Hour() == q.time().hour() && d.Minute() == q.time().minute() &&
                    d.Second() == q.time().second() && d.DayOfWeek() == q.date().dayOfWeek() % 7 + 1 &&
                    d.Date() == q.date() && d.LocalDay() == q.date() && d.ToQDateTime() == q &&
                    d.ToQDateTime().timeSpec() == Qt::LocalTime && d.IsLocal() && !d.IsStale();
  if (same) return std::nullopt;
  return utcText(d.MillisecondsFrom1970()) + "Z reads " + d.SQLDateTime().toStdString() + ", Qt " +
         q.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

class DateTimeLocalFields : public testing::TestWithParam<Zone> {
 protected:
  void SetUp() override {
    if (!QTimeZone(GetParam().tz).isValid()) GTEST_SKIP() << "no time-zone data for " << GetParam().tz;
  }

  // In the case's zone, on a thread of its own (so what is kept starts
  // empty), after fill: check(centre, wrong) for each change's hour; the
  // first few of what was wrong.
  template <typename Check>
  std::vector<std::string> afterFilling(Check check) {
    const kestova::test::LocalZoneScope pinned(GetParam().tz);
    const std::vector<int64_t> centres = centresOf(GetParam().year);
    std::vector<std::string> wrong;
    std::thread([&] {
      fill(GetParam().year);
      for (const int64_t centre : centres) check(centre, wrong);
    }).join();
    if (wrong.size() > 5) wrong.resize(5);
    return wrong;
  }
};

TEST_P(DateTimeLocalFields, EveryQuarterHourAroundTheChangesReadsQtsFields) {
  size_t checked = 0;
  const auto wrong = afterFilling([&](int64_t centre, std::vector<std::string>& wrong) {
    for (int64_t ms = centre - kDay; ms <= centre + kDay; ms += kQuarter)
      // The quarter hour and the millisecond before it, the last of the
      // offset before a change.
      for (const int64_t at : {ms, ms - 1}) {
        ++checked;
        if (const auto differ = fieldsDiffer(*DateTime::FromMilliseconds(at))) wrong.push_back(*differ);
      }
  });
  EXPECT_EQ(wrong, std::vector<std::string>{}) << checked << " moments checked";
}

// A wall time of whole quarter hours (every offset and change of these
// zones falls on one) is the first moment Qt reads it at; one that a change
// skips is read with the offset before the change.
TEST_P(DateTimeLocalFields, AWallTimeIsItsFirstPassOrMovesOnByTheGap) {
  size_t checked = 0;
  const auto wrong = afterFilling([&](int64_t centre, std::vector<std::string>& wrong) {
    const int64_t middle = (centre + qtOffset(centre)) / kQuarter * kQuarter;
    for (int64_t wall = middle - kDay; wall <= middle + kDay; wall += kQuarter, ++checked) {
      std::optional<int64_t> expected;
      for (int64_t t = wall - 26 * kHour; t <= wall + 26 * kHour && !expected; t += kQuarter)
        if (t + qtOffset(t) == wall) expected = t;
      for (int64_t t = wall - 26 * kHour; t <= wall + 26 * kHour && !expected; t += kQuarter)
        if (t + qtOffset(t) > wall) expected = wall - qtOffset(t - kQuarter);
      const QDateTime f = QDateTime::fromMSecsSinceEpoch(wall, Qt::UTC);
      const DateTime d(f.date().year(), f.date().month(), f.date().day(), f.time().hour(), f.time().minute());
      if (d.MillisecondsFrom1970() != expected || fieldsDiffer(d))
        wrong.push_back(utcText(wall) + " is " + utcText(d.MillisecondsFrom1970()) + "Z, Qt's first " +
                        (expected ? utcText(*expected) : std::string("none")) + "Z");
    }
  });
  EXPECT_EQ(wrong, std::vector<std::string>{}) << checked << " wall times checked";
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimeLocalFields,
                         testing::Values(Zone{"Berlin", "Europe/Berlin", 2024},
                                         // Before 1970, double summer time among them.
                                         Zone{"Berlin1945", "Europe/Berlin", 1945},
                                         // No change for decades: 1951 had its last.
                                         Zone{"Tokyo", "Asia/Tokyo", 1951},
                                         // Midnight comes twice; the day starts at 01:00.
                                         Zone{"Havana", "America/Havana", 2024},
                                         Zone{"NewYork", "America/New_York", 2024},
                                         // A whole day skipped, 30 December 2011.
                                         Zone{"Apia", "Pacific/Apia", 2011}),
                         [](const testing::TestParamInfo<Zone>& info) { return std::string(info.param.name); });

// The C library reads its rules again when TZ changes, though nothing asked
// it to (setenv alone): a moment never read before reads the new zone.
TEST(DateTimeLocalFieldsZone, AMomentReadAfterTZChangedReadsTheNewZone) {
  if (!QTimeZone("Asia/Tokyo").isValid()) GTEST_SKIP() << "no time-zone data";
  const kestova::test::LocalZoneScope berlin("Europe/Berlin");
  std::vector<int> hours;
  std::thread([&] {
    hours.push_back(DateTime::FromMilliseconds(utcMs(2024, 3, 10, 12))->Hour());
    setenv("TZ", "Asia/Tokyo", 1);
    hours.push_back(DateTime::FromMilliseconds(utcMs(2024, 3, 10, 12, 7))->Hour());
    // Tokyo's 21:00 is 12:00 UTC.
    hours.push_back(int((DateTime(2024, 3, 10, 21).MillisecondsFrom1970() - utcMs(2024, 3, 10)) / kHour));
  }).join();
  EXPECT_EQ(hours, (std::vector<int>{13, 21, 12}));
}

// A local value's fields are those of the rules it was made in; its local
// day is the day its moment reads now, in any zone it is shown in.
TEST(DateTimeLocalDay, IsTheDayTheMomentReadsNowWhateverTheValueShows) {
  if (!QTimeZone("Asia/Tokyo").isValid()) GTEST_SKIP() << "no time-zone data";
  const kestova::test::LocalZoneScope berlin("Europe/Berlin");
  const int64_t evening = utcMs(2024, 3, 10, 20);  // 21:00 in Berlin, 05:00 the next day in Tokyo
  const auto local = DateTime::FromMilliseconds(evening);
  const auto inNewYork = DateTime::FromMilliseconds(evening, 0, QTimeZone("America/New_York"));
  EXPECT_EQ(local->LocalDay(), QDate(2024, 3, 10));
  EXPECT_EQ(inNewYork->LocalDay(), QDate(2024, 3, 10));
  EXPECT_FALSE(local->IsStale());
  {
    const kestova::test::LocalZoneScope tokyo("Asia/Tokyo");
    EXPECT_EQ(local->Date(), QDate(2024, 3, 10));  // as made
    EXPECT_EQ(local->Hour(), 21);
    EXPECT_TRUE(local->IsStale());
    EXPECT_EQ(local->LocalDay(), QDate(2024, 3, 11));
    EXPECT_FALSE(inNewYork->IsStale());
    EXPECT_EQ(inNewYork->Date(), QDate(2024, 3, 10));
    EXPECT_EQ(inNewYork->LocalDay(), QDate(2024, 3, 11));
    EXPECT_FALSE(DateTime::FromMilliseconds(evening)->IsStale());
  }
  // Rules that read the moment alike again.
  EXPECT_FALSE(local->IsStale());
  EXPECT_EQ(local->LocalDay(), QDate(2024, 3, 10));
}

// The next change of the clocks against the zone database's transitions,
// in the local zone and in the zone given by name.
struct ChangeCase {
  const char* name;
  const char* tz;
  int fromYear, toYear;  // the span searched, 1 January to 1 January
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class DateTimeNextClockChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(DateTimeNextClockChange, FindsEveryTransitionInTurn) {
  const ChangeCase c = GetParam();
  const QTimeZone named(c.tz);
  if (!named.isValid()) GTEST_SKIP() << "no time-zone data for " << c.tz;
  const kestova::test::LocalZoneScope pinned(c.tz);
  const int64_t from = utcMs(c.fromYear, 1, 1), to = utcMs(c.toYear, 1, 1);
  std::vector<int64_t> expected;
  for (const QTimeZone::OffsetData& t :
       named.transitions(QDateTime::fromMSecsSinceEpoch(from + 1, Qt::UTC), QDateTime::fromMSecsSinceEpoch(to, Qt::UTC)))
    if (named.offsetFromUtc(t.atUtc) != named.offsetFromUtc(t.atUtc.addMSecs(-1)))  // a change of the offset
      expected.push_back(t.atUtc.toMSecsSinceEpoch());
  for (const QTimeZone& zone : {QTimeZone(), named})
    for (const int64_t step : {kHour, 12 * kHour}) {
      std::vector<int64_t> found;
      for (auto at = DateTime::NextClockChange(from, to, step, zone); at; at = DateTime::NextClockChange(*at, to, step, zone))
        found.push_back(*at);
      EXPECT_EQ(found, expected) << (zone.isValid() ? "named" : "local") << ", every " << step / kHour << " h";
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimeNextClockChange,
                         testing::Values(ChangeCase{"Berlin", "Europe/Berlin", 2023, 2026},
                                         ChangeCase{"TokyoNone", "Asia/Tokyo", 2000, 2030},
                                         ChangeCase{"Havana", "America/Havana", 2023, 2025},
                                         ChangeCase{"NewYork", "America/New_York", 2023, 2025},
                                         ChangeCase{"ApiaSkipsADay", "Pacific/Apia", 2011, 2013}),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// Daylight time from 02:00 to 20:00 of the last Sunday of March: readings
// every 12 hours see it, readings a day apart on either side do not.
TEST(DateTimeNextClockChangeStep, ASpellShorterThanTheStepBetweenTwoReadingsIsNotSeen) {
  const kestova::test::LocalZoneScope rule("XST-1XDT,M3.5.0/2,M3.5.0/20");
  const int64_t from = utcMs(2024, 3, 30), to = utcMs(2024, 4, 1);
  EXPECT_EQ(DateTime::NextClockChange(from, to, 12 * kHour), utcMs(2024, 3, 31, 1));
  EXPECT_EQ(DateTime::NextClockChange(utcMs(2024, 3, 31, 1), to, 12 * kHour), utcMs(2024, 3, 31, 18));
  EXPECT_EQ(DateTime::NextClockChange(from, to, 2 * kDay), std::nullopt);
  EXPECT_EQ(DateTime::NextClockChange(from, from, kHour), std::nullopt);
  EXPECT_THROW(DateTime::NextClockChange(from, to, 0), fw::InvalidArgumentException);
}

}  // namespace local_fields
