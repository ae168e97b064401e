// A day in a zone, from the value: every day's first moment, whether the
// zone skips it, and each change of the clocks with the offsets either
// side, against Qt's transitions of the zone, for the zone named and for
// the local zone pinned to it (which the C library reads); a hand-written
// rule Qt has no zone for, whose gap runs across midnight; and the week
// that holds a date.

#include "framework/core/Exceptions.h"
#include "framework/values/DateTime.h"
#include "tests/support/LocalZone.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using fw::DateTime;

namespace day_in_zone {

constexpr int64_t kMinute = 60000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kJulian1970 = 2440588;

int64_t utcMs(int year, int month, int day, int hour = 0, int minute = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch();
}

std::string utcText(int64_t ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

// A change of the clocks as Qt's transitions give it.
struct Change {
  int64_t at, before, after;
  bool operator==(const Change&) const = default;
};
void PrintTo(const Change& c, std::ostream* os) {
  *os << utcText(c.at) << "Z " << c.before / kMinute << "->" << c.after / kMinute << " min";
}

// What Qt knows of a zone: its offset at a moment, and its changes.
class QtZone {
 public:
  QtZone(const QTimeZone& zone, int64_t from, int64_t to) : zone_(zone) {
    for (const QTimeZone::OffsetData& t : zone.transitions(QDateTime::fromMSecsSinceEpoch(from + 1, Qt::UTC),
                                                            QDateTime::fromMSecsSinceEpoch(to, Qt::UTC))) {
      const int64_t at = t.atUtc.toMSecsSinceEpoch();
      const Change c{at, offsetAt(at - 1), int64_t(t.offsetFromUtc) * 1000};
      if (c.before != c.after) changes_.push_back(c);  // a change of the offset, not of the name alone
    }
  }
  int64_t offsetAt(int64_t ms) const {
    return int64_t(zone_.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC))) * 1000;
  }
  QDate dateAt(int64_t ms) const { return QDate::fromJulianDay(kJulian1970 + DateTime::FloorDiv(ms + offsetAt(ms), kDay)); }
  const std::vector<Change>& Changes() const { return changes_; }

  // The first moment of the day: the first moment whose clock reads its
  // midnight, or the first change onto the day or later, whichever is
  // earlier.
  int64_t DayStart(const QDate& day) const {
    const int64_t midnight = (day.toJulianDay() - kJulian1970) * kDay;
    std::vector<int64_t> offsets{offsetAt(midnight - 2 * kDay), offsetAt(midnight + 2 * kDay)};
    std::optional<int64_t> first;
    const auto take = [&](int64_t ms) { first = first ? std::min(*first, ms) : ms; };
    for (const Change& c : changes_) {
      if (c.at < midnight - 2 * kDay || c.at > midnight + 2 * kDay) continue;
      offsets.push_back(c.before);
      offsets.push_back(c.after);
      if (dateAt(c.at) >= day && dateAt(c.at - 1) < day) take(c.at);
    }
    for (const int64_t offset : offsets)
      if (offsetAt(midnight - offset) == offset) take(midnight - offset);
    return *first;
  }

 private:
  QTimeZone zone_;
  std::vector<Change> changes_;
};

struct ZoneYear {
  const char* name;
  const char* tz;
  int year;
  std::vector<const char*> skipped;  // the days the zone skips whole that year
};
void PrintTo(const ZoneYear& z, std::ostream* os) { *os << z.name; }

class DateTimeDayInZone : public testing::TestWithParam<ZoneYear> {};

TEST_P(DateTimeDayInZone, MatchesQtsTransitions) {
  const ZoneYear& c = GetParam();
  const QTimeZone named(c.tz);
  if (!named.isValid()) GTEST_SKIP() << "no time-zone data for " << c.tz;
  const kestova::test::LocalZoneScope pinned(c.tz);
  const int64_t from = utcMs(c.year - 1, 12, 25), to = utcMs(c.year + 1, 1, 8);
  const QtZone qt(named, from, to);
  ASSERT_FALSE(qt.Changes().empty() && std::string(c.name) != "Tokyo");
  for (const QTimeZone& zone : {QTimeZone(), named}) {
    SCOPED_TRACE(zone.isValid() ? "named" : "local");
    // Every day of the year and one either side.
    std::vector<std::string> skipped;
    for (QDate day(c.year - 1, 12, 31); day <= QDate(c.year + 1, 1, 1); day = day.addDays(1)) {
      const int64_t start = DateTime::DayStartMilliseconds(day, zone);
      ASSERT_EQ(utcText(start), utcText(qt.DayStart(day))) << day.toString(Qt::ISODate).toStdString();
      const fw::Ref<DateTime> value = DateTime::DayStart(day, zone);
      EXPECT_EQ(value->MillisecondsFrom1970(), start);
      EXPECT_EQ(value->Nanosecond(), 0);
      EXPECT_EQ(value->IsLocal(), !zone.isValid());
      const bool skips = DateTime::SkipsDay(day, zone);
      // A day with moments starts on itself; one without, on a later day.
      EXPECT_EQ(skips, qt.dateAt(start) != day) << day.toString(Qt::ISODate).toStdString();
      EXPECT_EQ(value->Date() == day, !skips);
      if (skips) skipped.push_back(day.toString(Qt::ISODate).toStdString());
    }
    EXPECT_EQ(skipped, std::vector<std::string>(c.skipped.begin(), c.skipped.end()));
    // Every change in turn, its offsets as Qt gives them, at two steps.
    for (const int64_t step : {kHour, 12 * kHour}) {
      std::vector<Change> found;
      for (auto at = DateTime::NextClockChangeWithOffsets(from, to, step, zone); at;
           at = DateTime::NextClockChangeWithOffsets(at->AtMilliseconds, to, step, zone))
        found.push_back({at->AtMilliseconds, at->OffsetBefore, at->OffsetAfter});
      EXPECT_EQ(found, qt.Changes()) << "every " << step / kHour << " h";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DateTimeDayInZone,
    testing::Values(ZoneYear{"Berlin", "Europe/Berlin", 2024, {}},
                    ZoneYear{"Berlin1945", "Europe/Berlin", 1945, {}},  // double summer time, changes at odd hours
                    ZoneYear{"NewYork", "America/New_York", 2024, {}},
                    ZoneYear{"NewYork2007", "America/New_York", 2007, {}},
                    ZoneYear{"HavanaMidnightGap", "America/Havana", 2024, {}},
                    ZoneYear{"Havana2012", "America/Havana", 2012, {}},
                    ZoneYear{"ApiaSkipsADay", "Pacific/Apia", 2011, {"2011-12-30"}},
                    ZoneYear{"LordHoweHalfHour", "Australia/Lord_Howe", 2024, {}},
                    ZoneYear{"Tokyo", "Asia/Tokyo", 2024, {}}),
    [](const testing::TestParamInfo<ZoneYear>& info) { return std::string(info.param.name); });

// Daylight time from 23:30 on the second Sunday of March to 01:00 on the
// first Sunday of November: the clocks go from 23:30 to 00:30 on 10 March
// 2024, so the 11th starts at 00:30 (04:30 UTC), not at its midnight read
// with the offset before the change (01:00); on 3 November they go back
// from 01:00 to 00:00, so its midnight comes twice and the first counts.
TEST(DateTimeDayInARule, AGapAcrossMidnightStartsTheDayAtItsEnd) {
  const kestova::test::LocalZoneScope rule("XST5XDT,M3.2.0/23:30,M11.1.0/1");
  const auto start = [](int m, int d) { return utcText(DateTime::DayStartMilliseconds(QDate(2024, m, d))); };
  EXPECT_EQ(start(3, 10), "2024-03-10 05:00");
  EXPECT_EQ(start(3, 11), "2024-03-11 04:30");
  EXPECT_EQ(start(3, 12), "2024-03-12 04:00");
  EXPECT_EQ(start(11, 3), "2024-11-03 04:00");
  EXPECT_EQ(start(11, 4), "2024-11-04 05:00");
  const fw::Ref<DateTime> eleventh = DateTime::DayStart(QDate(2024, 3, 11));
  EXPECT_EQ(eleventh->Day(), 11);
  EXPECT_EQ(eleventh->Hour(), 0);
  EXPECT_EQ(eleventh->Minute(), 30);
  for (int d = 9; d <= 12; ++d) EXPECT_FALSE(DateTime::SkipsDay(QDate(2024, 3, d))) << d;
  const auto spring = DateTime::NextClockChangeWithOffsets(utcMs(2024, 1, 1), utcMs(2025, 1, 1), kHour);
  ASSERT_TRUE(spring);
  EXPECT_EQ(utcText(spring->AtMilliseconds), "2024-03-11 04:30");
  EXPECT_EQ(spring->OffsetBefore, -5 * kHour);
  EXPECT_EQ(spring->OffsetAfter, -4 * kHour);
  const auto autumn = DateTime::NextClockChangeWithOffsets(spring->AtMilliseconds, utcMs(2025, 1, 1), kHour);
  ASSERT_TRUE(autumn);
  EXPECT_EQ(utcText(autumn->AtMilliseconds), "2024-11-03 05:00");
  EXPECT_EQ(autumn->OffsetBefore, -4 * kHour);
  EXPECT_EQ(autumn->OffsetAfter, -5 * kHour);
  EXPECT_FALSE(DateTime::NextClockChangeWithOffsets(autumn->AtMilliseconds, utcMs(2025, 1, 1), kHour));
}

TEST(DateTimeDayInZoneRefusals, AnInvalidDateOrOneBeyondTheMomentsHeldIsRefused) {
  EXPECT_THROW(DateTime::DayStartMilliseconds(QDate()), fw::InvalidArgumentException);
  EXPECT_THROW(DateTime::DayStart(QDate(), QTimeZone::utc()), fw::InvalidArgumentException);
  EXPECT_THROW(DateTime::SkipsDay(QDate()), fw::InvalidArgumentException);
  EXPECT_THROW(DateTime::DayStartMilliseconds(QDate(300000000, 1, 1)), fw::InvalidArgumentException);
  EXPECT_THROW(DateTime::NextClockChangeWithOffsets(0, kDay, 0), fw::InvalidArgumentException);
}

// The week of a date, from each first weekday (1 Sunday .. 7 Saturday):
// Wednesday 13 March 2024; Samoa's skipped Friday counts as a calendar day.
struct WeekCase {
  QDate day;
  int64_t first;
  QDate start;
};

TEST(DateTimeWeekStart, IsTheFirstWeekdayOnOrBeforeTheDate) {
  const WeekCase cases[] = {
      {QDate(2024, 3, 13), 1, QDate(2024, 3, 10)},  {QDate(2024, 3, 13), 2, QDate(2024, 3, 11)},
      {QDate(2024, 3, 13), 4, QDate(2024, 3, 13)},  {QDate(2024, 3, 13), 5, QDate(2024, 3, 7)},
      {QDate(2024, 3, 13), 7, QDate(2024, 3, 9)},   {QDate(2024, 3, 10), 1, QDate(2024, 3, 10)},
      {QDate(2024, 3, 9), 1, QDate(2024, 3, 3)},    {QDate(2011, 12, 31), 2, QDate(2011, 12, 26)},
      {QDate(2024, 1, 1), 7, QDate(2023, 12, 30)},  {QDate(2024, 3, 13), 8, QDate(2024, 3, 10)},
      {QDate(2024, 3, 13), 0, QDate(2024, 3, 9)},   {QDate(), 1, QDate()},
  };
  for (const WeekCase& c : cases)
    EXPECT_EQ(DateTime::WeekStart(c.day, c.first), c.start)
        << c.day.toString(Qt::ISODate).toStdString() << " from " << c.first;
}

}  // namespace day_in_zone
