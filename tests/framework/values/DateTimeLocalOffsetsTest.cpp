// The local offsets a DateTime remembers, against what they are remembered
// from: after any calls that filled the memory (the held ends in either
// order, the day starts of a year as a calendar asks them, nothing on a
// fresh thread), every moment reads the offset the C library gives it, in
// real zones and in rules written by hand that the C library takes
// (daylight time shorter than a day, 15-minute steps, offsets of a whole
// day either way).

#include "framework/values/DateTime.h"
#include "tests/support/LocalZone.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <future>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using fw::DateTime;

namespace local_offsets {

constexpr int64_t kMinute = 60000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// The moments a DateTime holds.
constexpr int64_t kFirstHeld = std::numeric_limits<int64_t>::min() + 3 * kDay;
constexpr int64_t kLastHeld = std::numeric_limits<int64_t>::max() - 3 * kDay;

int64_t utcMs(int year, int month, int day) {
  return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

// The offset the C library gives a moment of whole seconds.
int64_t cOffset(int64_t ms) {
  const time_t t = time_t(ms / 1000);
  std::tm fields{};
  if (!localtime_r(&t, &fields)) return std::numeric_limits<int64_t>::min();
  return int64_t(fields.tm_gmtoff) * 1000;
}

// The wall clock as Qt's local time reads it afresh (the ends of the held
// moments lie beyond what the C library's fields carry).
int64_t qtWall(int64_t ms) {
  const QDateTime q = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
  return (q.date().toJulianDay() - 2440588) * kDay + q.time().msecsSinceStartOfDay();
}

std::string utcText(int64_t ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

// Every quarter of an hour from a day before to a day after each change of
// 2024 the C library makes (found hour by hour), and around the first of
// January and of July, where a zone makes none.
std::vector<int64_t> quarterHoursAroundTheChanges() {
  std::vector<int64_t> centres{utcMs(2024, 1, 1), utcMs(2024, 7, 1)};
  for (int64_t ms = utcMs(2024, 1, 1); ms < utcMs(2025, 1, 1); ms += kHour)
    if (cOffset(ms) != cOffset(ms + kHour)) centres.push_back(ms);
  std::vector<int64_t> moments;
  for (const int64_t centre : centres)
    for (int64_t ms = centre - kDay; ms <= centre + kDay; ms += 15 * kMinute) moments.push_back(ms);
  return moments;
}

// The moments whose offsets disagree with the C library's, as text (the
// first few).
std::vector<std::string> disagreements(const std::vector<int64_t>& moments) {
  std::vector<std::string> wrong;
  for (const int64_t ms : moments) {
    const int64_t offset = DateTime::WallMilliseconds(ms) - ms;
    if (offset != cOffset(ms) && wrong.size() < 5)
      wrong.push_back(utcText(ms) + " UTC reads " + std::to_string(offset / kMinute) + " min, the C library " +
                      std::to_string(cOffset(ms) / kMinute));
  }
  return wrong;
}

struct Zone {
  const char* name;
  const char* tz;
};

void PrintTo(const Zone& z, std::ostream* os) { *os << z.name; }

// What a thread asked before the moments checked.
enum class Before { Nothing, FirstEndThenLast, LastEndThenFirst, DayStarts };

const char* nameOf(Before b) {
  switch (b) {
    case Before::Nothing: return "Nothing";
    case Before::FirstEndThenLast: return "FirstEndThenLast";
    case Before::LastEndThenFirst: return "LastEndThenFirst";
    case Before::DayStarts: return "DayStarts";
  }
  return "";
}

void PrintTo(Before b, std::ostream* os) { *os << nameOf(b); }

// The held ends must read what Qt's local time reads there, whichever was
// asked first.
std::vector<std::string> ask(Before before) {
  std::vector<std::string> wrong;
  auto end = [&](int64_t ms) {
    const int64_t wall = DateTime::WallMilliseconds(ms);
    if (wall != qtWall(ms)) wrong.push_back("the end " + std::to_string(ms) + " reads " + std::to_string(wall));
  };
  switch (before) {
    case Before::Nothing: break;
    case Before::FirstEndThenLast:
      end(kFirstHeld);
      end(kLastHeld);
      break;
    case Before::LastEndThenFirst:
      end(kLastHeld);
      end(kFirstHeld);
      break;
    case Before::DayStarts:
      // As a calendar finds the first instant of each local day.
      for (int64_t wall = utcMs(2024, 1, 1); wall < utcMs(2025, 1, 1); wall += kDay)
        (void)DateTime::FirstMomentReading(wall);
      break;
  }
  return wrong;
}

class DateTimeLocalOffsets : public testing::TestWithParam<std::tuple<Zone, Before>> {};

// Each case on a thread of its own, so the memory starts empty.
TEST_P(DateTimeLocalOffsets, EveryQuarterHourAroundTheChangesReadsTheCLibrarysOffset) {
  const auto [zone, before] = GetParam();
  // A rule written by hand is the C library's to read; a zone's name needs
  // the time-zone database.
  if (std::strchr(zone.tz, '/') && !QTimeZone(zone.tz).isValid()) GTEST_SKIP() << "no time-zone data for " << zone.tz;
  const kestova::test::LocalZoneScope pinned(zone.tz);
  const std::vector<int64_t> moments = quarterHoursAroundTheChanges();
  std::vector<std::string> atTheEnds, wrong;
  std::thread([&, &before = before] {
    atTheEnds = ask(before);
    wrong = disagreements(moments);
  }).join();
  EXPECT_EQ(atTheEnds, std::vector<std::string>{});
  EXPECT_EQ(wrong, std::vector<std::string>{}) << moments.size() << " moments checked";
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DateTimeLocalOffsets,
    testing::Combine(
        testing::Values(Zone{"UTC", "UTC"}, Zone{"EtcPlus14", "Etc/GMT-14"},
                        Zone{"CentralEuropeanRule", "CET-1CEST,M3.5.0,M10.5.0/3"}, Zone{"Berlin", "Europe/Berlin"},
                        // Half an hour forward and back.
                        Zone{"LordHowe", "Australia/Lord_Howe"},
                        // Daylight time from 02:00 to 20:00 of one day.
                        Zone{"DaylightShorterThanADay", "XST-1XDT,M3.5.0/2,M3.5.0/20"},
                        Zone{"QuarterHourSteps", "QST-0:15QDT-0:30,M3.5.0/1:15,M10.5.0/2:45"},
                        Zone{"WholeDayEast", "AST-23ADT-24,M3.5.0,M10.5.0"},
                        Zone{"WholeDayWest", "WST+24WDT+23,M3.5.0,M10.5.0"}),
        testing::Values(Before::Nothing, Before::FirstEndThenLast, Before::LastEndThenFirst, Before::DayStarts)),
    [](const testing::TestParamInfo<std::tuple<Zone, Before>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
    });

// A thread whose memory was filled in one zone, and a fresh one, both read
// the zone in force after it changed.
TEST(DateTimeLocalOffsetsThreads, AFilledThreadAndAFreshOneReadTheZoneInForce) {
  const kestova::test::LocalZoneScope berlin("Europe/Berlin");
  const std::vector<int64_t> berlinMoments = quarterHoursAroundTheChanges();
  std::promise<void> filled, zoneChanged;
  std::vector<std::string> wrongInBerlin, wrongAfter;
  std::vector<int64_t> ruleMoments;
  std::thread filler([&] {
    (void)ask(Before::DayStarts);
    wrongInBerlin = disagreements(berlinMoments);
    filled.set_value();
    zoneChanged.get_future().wait();
    (void)ask(Before::DayStarts);
    wrongAfter = disagreements(ruleMoments);
  });
  filled.get_future().wait();
  {
    const kestova::test::LocalZoneScope rule("XST-1XDT,M3.5.0/2,M3.5.0/20");
    ruleMoments = quarterHoursAroundTheChanges();
    std::vector<std::string> wrongFresh;
    std::thread([&] { wrongFresh = disagreements(ruleMoments); }).join();
    EXPECT_EQ(wrongFresh, std::vector<std::string>{});
    zoneChanged.set_value();
    filler.join();
  }
  EXPECT_EQ(wrongInBerlin, std::vector<std::string>{});
  EXPECT_EQ(wrongAfter, std::vector<std::string>{});
}


// The readings on the 12-hour grid of UTC that every wall time's search
// makes are held in blocks of their own, a block in a place its first
// reading gives. After walks that fill them (each local day's first instant
// over spans before and after 1970, longer than the places hold, forward
// and back, and in another zone before the one in force), every moment of
// the grid over the span checked reads the offset Qt's local time gives it
// afresh.
struct GridCase {
  const char* name;
  const char* tz;
  // Zone in force while the thread first walks; nullptr: the case's own.
  const char* filledIn;
  int fromYear, toYear;     // walked, day by day, in this order
  int checkFrom, checkTo;   // the years whose grid moments are checked
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class DateTimeLocalOffsetsGrid : public testing::TestWithParam<GridCase> {};

void walkDayStarts(int fromYear, int toYear) {
  const int64_t from = utcMs(fromYear, 1, 1), to = utcMs(toYear, 1, 1);
  const int64_t step = from <= to ? kDay : -kDay;
  for (int64_t wall = from; wall != to; wall += step) (void)DateTime::FirstMomentReading(wall);
}

TEST_P(DateTimeLocalOffsetsGrid, EveryGridMomentReadsQtsLocalTime) {
  const GridCase c = GetParam();
  if (std::strchr(c.tz, '/') && !QTimeZone(c.tz).isValid()) GTEST_SKIP() << "no time-zone data for " << c.tz;
  std::vector<std::string> wrong;
  size_t checked = 0;
  {
    std::optional<kestova::test::LocalZoneScope> zone;
    zone.emplace(c.filledIn ? c.filledIn : c.tz);
    std::promise<void> walked, zoneSet;
    std::thread reader([&] {
      walkDayStarts(c.fromYear, c.toYear);
      walked.set_value();
      zoneSet.get_future().wait();
      for (int64_t ms = utcMs(c.checkFrom, 1, 1); ms < utcMs(c.checkTo, 1, 1); ms += 12 * kHour, ++checked) {
        const int64_t wall = DateTime::WallMilliseconds(ms);
        if (wall != qtWall(ms) && wrong.size() < 5)
          wrong.push_back(utcText(ms) + " UTC reads " + std::to_string((wall - ms) / kMinute) + " min, Qt " +
                          std::to_string((qtWall(ms) - ms) / kMinute));
      }
    });
    walked.get_future().wait();
    if (c.filledIn) {
      zone.reset();
      zone.emplace(c.tz);
    }
    zoneSet.set_value();
    reader.join();
  }
  EXPECT_EQ(wrong, std::vector<std::string>{}) << checked << " moments checked";
}

INSTANTIATE_TEST_SUITE_P(
    Walks, DateTimeLocalOffsetsGrid,
    testing::Values(
        GridCase{"BerlinAcross1970", "Europe/Berlin", nullptr, 1940, 2000, 1940, 2000},
        // More years than the places hold: the first ones pushed out.
        GridCase{"BerlinLongerThanHeld", "Europe/Berlin", nullptr, 1900, 2100, 1900, 2100},
        GridCase{"RuleBackwards", "CET-1CEST,M3.5.0,M10.5.0/3", nullptr, 2150, 1950, 1950, 2150},
        GridCase{"WholeDayEastAfterBerlin", "AST-23ADT-24,M3.5.0,M10.5.0", "Europe/Berlin", 2000, 2040, 2000, 2040},
        GridCase{"BerlinAfterDaylightShorterThanADay", "Europe/Berlin", "XST-1XDT,M3.5.0/2,M3.5.0/20", 1990, 2030,
                 1990, 2030}),
    [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// Moments asked once each, more of them than a few thousand places hold
// (the first instants of 30,000 days, as a list of long series asks them,
// then the same again), each read back as Qt's local time gives it afresh.
class DateTimeLocalOffsetsMany : public testing::TestWithParam<Zone> {};

TEST_P(DateTimeLocalOffsetsMany, EveryDayStartReadsQtsLocalTimeAfterAllWereAsked) {
  const Zone zone = GetParam();
  if (std::strchr(zone.tz, '/') && !QTimeZone(zone.tz).isValid()) GTEST_SKIP() << "no time-zone data for " << zone.tz;
  const kestova::test::LocalZoneScope pinned(zone.tz);
  std::vector<std::string> wrong;
  std::thread([&] {
    std::vector<int64_t> starts;
    for (int64_t wall = utcMs(1940, 1, 1); starts.size() < 30000; wall += kDay)
      starts.push_back(DateTime::FirstMomentReading(wall));
    for (int pass = 0; pass < 2; ++pass)
      for (const int64_t ms : starts) (void)DateTime::WallMilliseconds(ms);
    for (const int64_t ms : starts)
      if (DateTime::WallMilliseconds(ms) != qtWall(ms) && wrong.size() < 5) wrong.push_back(utcText(ms));
  }).join();
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimeLocalOffsetsMany,
                         testing::Values(Zone{"Berlin", "Europe/Berlin"},
                                         Zone{"CentralEuropeanRule", "CET-1CEST,M3.5.0,M10.5.0/3"},
                                         Zone{"DaylightShorterThanADay", "XST-1XDT,M3.5.0/2,M3.5.0/20"}),
                         [](const testing::TestParamInfo<Zone>& info) { return std::string(info.param.name); });

}  // namespace local_offsets
