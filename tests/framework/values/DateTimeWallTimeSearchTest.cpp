// The moment of a wall time against the C library's own readings: every
// quarter of an hour of wall time from a day before to a day after each
// clock change of a year, in real zones and in rules written by hand that
// the C library takes (daylight time shorter than a day, 15-minute steps,
// offsets of a whole day either way). A wall time read is its first pass,
// found wherever in the two days around it the clocks pass it; one that a
// change skips is read with the offset before the change, and the first
// moment reading it or later is the change itself.

#include "framework/values/DateTime.h"
#include "tests/support/LocalZone.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using fw::DateTime;

namespace wall_time_search {

constexpr int64_t kMinute = 60000;
constexpr int64_t kQuarter = 15 * kMinute;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// Wider than any offset the C library takes.
constexpr int64_t kWidestOffset = 25 * kHour;

int64_t utcMs(int year, int month, int day) {
  return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

std::string utcText(int64_t ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

// The C library's offsets, each moment read once.
class CClock {
 public:
  int64_t Offset(int64_t ms) {
    const auto known = offsets_.find(ms);
    if (known != offsets_.end()) return known->second;
    const time_t t = time_t(ms / 1000);
    std::tm fields{};
    const int64_t offset = localtime_r(&t, &fields) ? int64_t(fields.tm_gmtoff) * 1000 : 0;
    offsets_.emplace(ms, offset);
    return offset;
  }
  int64_t Wall(int64_t ms) { return ms + Offset(ms); }

  // The hours of a year at whose end the offset changes.
  std::vector<int64_t> ChangesOf(int year) {
    std::vector<int64_t> changes;
    for (int64_t ms = utcMs(year, 1, 1); ms < utcMs(year + 1, 1, 1); ms += kHour)
      if (Offset(ms) != Offset(ms + kHour)) changes.push_back(ms);
    return changes;
  }

  // What the rule makes of a wall time of whole quarter hours, where every
  // offset and change of these zones falls on a quarter hour: the first
  // moment reading it, or where none does, the moment of the change that
  // skips it (first) and the wall time read with the offset before it.
  struct Expected {
    int64_t moment, firstReading;
  };
  Expected Of(int64_t wall) {
    for (int64_t t = wall - kWidestOffset; t <= wall + kWidestOffset; t += kQuarter) {
      if (Wall(t) == wall) return {t, t};
    }
    for (int64_t t = wall - kWidestOffset; t <= wall + kWidestOffset; t += kQuarter)
      if (Wall(t) > wall) return {wall - Offset(t - kQuarter), t};
    return {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min()};
  }

 private:
  std::map<int64_t, int64_t> offsets_;
};

struct Zone {
  const char* name;
  const char* tz;
  int year;  // whose changes are read around
  bool named = false;  // a zone of the database, also given by name
};

void PrintTo(const Zone& z, std::ostream* os) { *os << z.name; }

DateTime fromWall(int64_t wall, const QTimeZone& zone) {
  const QDateTime f = QDateTime::fromMSecsSinceEpoch(wall, Qt::UTC);
  return DateTime(f.date().year(), f.date().month(), f.date().day(), f.time().hour(), f.time().minute(),
                  f.time().second(), 0, zone);
}

class DateTimeWallTimeSearch : public testing::TestWithParam<Zone> {};

TEST_P(DateTimeWallTimeSearch, EveryQuarterHourAroundTheChangesIsItsFirstPassOrTheSkippedRule) {
  const Zone& zone = GetParam();
  if (zone.named && !QTimeZone(zone.tz).isValid()) GTEST_SKIP() << "no time-zone data for " << zone.tz;
  const kestova::test::LocalZoneScope pinned(zone.tz);
  CClock c;
  const std::vector<int64_t> changes = c.ChangesOf(zone.year);
  ASSERT_FALSE(changes.empty());
  // The local zone, and a zone of the database given by name.
  std::vector<QTimeZone> zones{QTimeZone()};
  if (zone.named) zones.push_back(QTimeZone(zone.tz));
  std::vector<std::string> wrong;
  int checked = 0;
  for (const int64_t change : changes) {
    const int64_t centre = c.Wall(change) / kQuarter * kQuarter;
    for (int64_t wall = centre - kDay; wall <= centre + kDay; wall += kQuarter) {
      const CClock::Expected expected = c.Of(wall);
      for (const QTimeZone& in : zones) {
        ++checked;
        const int64_t moment = fromWall(wall, in).MillisecondsFrom1970();
        const int64_t first = DateTime::FirstMomentReading(wall, in);
        if ((moment != expected.moment || first != expected.firstReading) && wrong.size() < 6)
          wrong.push_back(utcText(wall) + (in.isValid() ? " named" : " local") + ": moment " + utcText(moment) +
                          "Z, first reading " + utcText(first) + "Z; the C library " + utcText(expected.moment) +
                          "Z, " + utcText(expected.firstReading) + "Z");
      }
    }
  }
  EXPECT_EQ(wrong, std::vector<std::string>{}) << checked << " wall times checked";
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DateTimeWallTimeSearch,
    testing::Values(Zone{"Berlin", "Europe/Berlin", 2024, true},
                    // Half an hour forward and back.
                    Zone{"LordHowe", "Australia/Lord_Howe", 2024, true},
                    // Midnight comes twice; the day starts at 01:00.
                    Zone{"Havana", "America/Havana", 2024, true},
                    // Half an hour back at midnight, both sides standard time.
                    Zone{"Pyongyang", "Asia/Pyongyang", 2015, true},
                    // Forward and back at midnight UTC.
                    Zone{"Azores", "Atlantic/Azores", 2024, true},
                    // A whole day skipped, 30 December 2011, at +14.
                    Zone{"ApiaSkipsADay", "Pacific/Apia", 2011, true},
                    Zone{"KiritimatiSkipsADay", "Pacific/Kiritimati", 1994, true},
                    // Daylight time from 02:00 to 20:00 of one day: 19:00 to
                    // 20:00 of it comes twice, both passes on that day.
                    Zone{"DaylightShorterThanADay", "XST-1XDT,M3.5.0/2,M3.5.0/20", 2024},
                    Zone{"QuarterHourSteps", "QST-0:15QDT-0:30,M3.5.0/1:15,M10.5.0/2:45", 2024},
                    // Offsets of a whole day and more, east and west.
                    Zone{"WholeDayEast", "AST-23ADT-24,M3.5.0,M10.5.0", 2024},
                    Zone{"WholeDayWest", "WST+24WDT+23,M3.5.0,M10.5.0", 2024},
                    // Near the widest the C library takes: clocks go back
                    // (east) and forward (west) from 24:45.
                    Zone{"WidestEast", "FST-24:45FDT-24:30,M3.5.0,M10.5.0", 2024},
                    Zone{"WidestWest", "VST+24:45VDT+24,M3.5.0,M10.5.0", 2024}),
    [](const testing::TestParamInfo<Zone>& info) { return std::string(info.param.name); });

}  // namespace wall_time_search
