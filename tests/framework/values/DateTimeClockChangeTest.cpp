// DateTime across clock changes of the time-zone database: a moment keeps
// its instant, a wall time that occurs twice is its first pass, one that is
// skipped is read with the offset before the change (RFC 5545 3.3.5), and
// calendar steps keep that rule. Each case runs in the process's local zone
// and in the same zone given by name, after the C library was left reading
// either side of the change, so that no conversion made before can leak in.

#include "framework/values/DateTime.h"
#include "tests/support/LocalZone.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

using fw::DateInterval;
using fw::DateTime;

namespace {

// A change read off `zdump -v`: its moment and the offsets either side.
struct ClockChange {
  const char* name;
  const char* zone;
  const char* at;  // the first moment after the change, UTC "YYYY-MM-DD HH:MM"
  int before;      // minutes east of UTC before the change
  int after;       // and after it
};

void PrintTo(const ClockChange& c, std::ostream* os) { *os << c.name; }

constexpr int64_t kMinute = 60000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

// Milliseconds of a UTC clock showing the text.
int64_t utcMs(const char* text) {
  QDateTime t = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
  t.setTimeSpec(Qt::UTC);
  return t.toMSecsSinceEpoch();
}

std::string clockText(int64_t ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

// The two ways a zone reaches a DateTime.
enum class Given { Local, Named };

class DateTimeAcrossAChange : public testing::TestWithParam<ClockChange> {
 protected:
  void SetUp() override {
    if (!QTimeZone(GetParam().zone).isValid()) GTEST_SKIP() << "no time-zone data for " << GetParam().zone;
    pinned_.emplace(GetParam().zone);
    change_ = utcMs(GetParam().at);
    before_ = GetParam().before * kMinute;
    after_ = GetParam().after * kMinute;
    // The wall times repeated or skipped: [from, to) on a UTC clock.
    from_ = change_ + std::min(before_, after_);
    to_ = change_ + std::max(before_, after_);
  }

  QTimeZone zone(Given given) const { return given == Given::Local ? QTimeZone() : QTimeZone(GetParam().zone); }

  // The fields a moment shows, as a UTC clock.
  int64_t wallAt(int64_t moment) const { return moment + (moment < change_ ? before_ : after_); }
  // What the rule makes of a wall time: the offset before the change holds
  // wherever the wall time occurs then, the first pass of a repeated one and
  // the reading of a skipped one alike.
  int64_t momentOf(int64_t wall) const { return wall < to_ ? wall - before_ : wall - after_; }

  static DateTime fromWall(int64_t wall, const QTimeZone& zone) {
    const QDateTime f = QDateTime::fromMSecsSinceEpoch(wall, Qt::UTC);
    return DateTime(f.date().year(), f.date().month(), f.date().day(), f.time().hour(), f.time().minute(),
                    f.time().second(), f.time().msec() * 1000000, zone);
  }

  // Leaves the C library's conversion of local times guessing one side of
  // the change (side -1 before it, 1 after it), as any earlier conversion
  // of a time on that side does.
  void prime(int side) const {
    const int64_t wall = side < 0 ? wallAt(change_ - 6 * kHour) : wallAt(change_ + 6 * kHour);
    const QDateTime f = QDateTime::fromMSecsSinceEpoch(wall, Qt::UTC);
    kestova::test::ConvertLocalWallTime(f.date().year(), f.date().month(), f.date().day(), f.time().hour(),
                                        f.time().minute());
  }

  // The wall times worth looking at: the ends and the middle of what is
  // repeated or skipped, and a second outside either end.
  std::vector<int64_t> walls() const {
    return {from_ - 1000, from_, from_ + (to_ - from_) / 2, to_ - 1000, to_};
  }

  std::optional<kestova::test::LocalZoneScope> pinned_;
  int64_t change_ = 0, before_ = 0, after_ = 0, from_ = 0, to_ = 0;
};

TEST_P(DateTimeAcrossAChange, AMomentKeepsItsInstant) {
  const int64_t gap = std::abs(after_ - before_);
  const QTimeZone named(GetParam().zone);
  const bool flagsDiffer = named.isDaylightTime(QDateTime::fromMSecsSinceEpoch(change_ - 1, Qt::UTC)) !=
                           named.isDaylightTime(QDateTime::fromMSecsSinceEpoch(change_, Qt::UTC));
  for (const Given given : {Given::Local, Given::Named}) {
    for (const int side : {-1, 1}) {
      for (const int64_t t : {change_ - gap - 1000, change_ - gap / 2, change_ - 1000, change_, change_ + gap / 2,
                              change_ + gap}) {
        SCOPED_TRACE(clockText(t) + (given == Given::Local ? " local" : " named") + " primed " + std::to_string(side));
        prime(side);
        const DateTime fromSeconds(double(t) / 1000.0, zone(given));
        EXPECT_EQ(fromSeconds.MillisecondsFrom1970(), t);
        EXPECT_EQ(int64_t(fromSeconds.SecondsFrom1970() * 1000.0), t);
        EXPECT_EQ(fromSeconds.SQLDateTime().toStdString(), clockText(wallAt(t)));
        prime(-side);
        const fw::Ref<DateTime> exact = DateTime::FromMilliseconds(t, 0, zone(given));
        EXPECT_EQ(*exact, fromSeconds);
        EXPECT_EQ(exact->SQLDateTime(), fromSeconds.SQLDateTime());
        // Adding nothing, or time alone, moves by exactly that.
        EXPECT_EQ(*exact->AddInterval(DateInterval()), *exact);
        EXPECT_EQ(exact->AddInterval(DateInterval(0, 0, 0, 1))->MillisecondsFrom1970(), t + kHour);
        EXPECT_EQ(exact->SubtractInterval(DateInterval(0, 0, 0, 0, 30))->MillisecondsFrom1970(), t - 30 * kMinute);
        // A Qt value keeps its moment where it can tell the passes apart: a
        // zone always, a local value by its daylight-saving flag; where the
        // flag is the same on both sides its wall time is the first pass.
        prime(side);
        const DateTime viaQt(exact->ToQDateTime());
        const bool secondPass = t >= change_ && wallAt(t) < to_ && after_ < before_;
        EXPECT_EQ(viaQt.MillisecondsFrom1970(),
                  given == Given::Named || !secondPass || flagsDiffer ? t : momentOf(wallAt(t)));
      }
    }
  }
}

TEST_P(DateTimeAcrossAChange, AWallTimeIsItsFirstPassOrReadWithTheOffsetBeforeAGap) {
  for (const Given given : {Given::Local, Given::Named}) {
    for (const int side : {-1, 1}) {
      for (const int64_t wall : walls()) {
        SCOPED_TRACE(clockText(wall) + (given == Given::Local ? " local" : " named") + " primed " +
                     std::to_string(side));
        prime(side);
        const DateTime d = fromWall(wall, zone(given));
        EXPECT_EQ(d.MillisecondsFrom1970(), momentOf(wall));
        // A skipped time moves forward by the gap; any other keeps its fields.
        EXPECT_EQ(d.SQLDateTime().toStdString(), clockText(wallAt(momentOf(wall))));
        prime(-side);
        EXPECT_EQ(fromWall(wall, zone(given)), d) << "the same whatever came before";
      }
    }
  }
}

TEST_P(DateTimeAcrossAChange, CalendarStepsKeepTheRule) {
  struct Step {
    const char* what;
    int64_t startWall;
    DateInterval interval;
  };
  for (const Given given : {Given::Local, Given::Named}) {
    for (const int side : {-1, 1}) {
      for (const int64_t wall : walls()) {
        const QDate date = QDateTime::fromMSecsSinceEpoch(wall, Qt::UTC).date();
        const QDate monthBefore = date.addMonths(-1), yearAfter = date.addYears(1);
        const Step steps[] = {
            {"a day forward", wall - kDay, DateInterval(0, 0, 1)},
            {"a day back", wall + kDay, DateInterval(0, 0, -1)},
            {"a week back", wall + 7 * kDay, DateInterval(0, 0, -7)},
            {"a month forward", wall - monthBefore.daysTo(date) * kDay, DateInterval(0, 1)},
            {"a year back", wall + date.daysTo(yearAfter) * kDay, DateInterval(-1)},
        };
        for (const Step& step : steps) {
          // A start that itself is repeated or skipped is no start; a month
          // that lacks the day ends on its last day instead.
          if (step.startWall >= from_ && step.startWall < to_) continue;
          if (step.interval.Months != 0 && monthBefore.addMonths(1) != date) continue;
          SCOPED_TRACE(std::string(step.what) + " to " + clockText(wall) +
                       (given == Given::Local ? " local" : " named") + " primed " + std::to_string(side));
          prime(side);
          const DateTime start = fromWall(step.startWall, zone(given));
          prime(-side);
          EXPECT_EQ(start.AddInterval(step.interval)->MillisecondsFrom1970(), momentOf(wall));
        }
      }
    }
  }
}

// The one search of wall clocks: the wall clock a moment shows, and the
// first moment that reads a wall time or later, which is its first pass,
// or the change itself where the clocks skip it.
TEST_P(DateTimeAcrossAChange, TheWallClockSearchFindsTheFirstMomentReadingAWallTime) {
  const bool forward = after_ > before_;
  for (const Given given : {Given::Local, Given::Named}) {
    for (const int side : {-1, 1}) {
      for (const int64_t wall : walls()) {
        SCOPED_TRACE(clockText(wall) + (given == Given::Local ? " local" : " named") + " primed " +
                     std::to_string(side));
        prime(side);
        const bool skipped = forward && wall >= from_ && wall < to_;
        const int64_t first = DateTime::FirstMomentReading(wall, zone(given));
        EXPECT_EQ(first, skipped ? change_ : momentOf(wall)) << clockText(first);
        EXPECT_EQ(DateTime::WallMilliseconds(first, zone(given)), skipped ? to_ : wall);
        EXPECT_LT(DateTime::WallMilliseconds(first - 1000, zone(given)), wall);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DateTimeAcrossAChange,
    testing::Values(
        // Half an hour back at midnight, no daylight saving either side.
        ClockChange{"PyongyangBack", "Asia/Pyongyang", "2015-08-14 15:00", 9 * 60, 8 * 60 + 30},
        ClockChange{"BerlinBack", "Europe/Berlin", "2024-10-27 01:00", 120, 60},
        ClockChange{"BerlinForward", "Europe/Berlin", "2024-03-31 01:00", 60, 120},
        // Back from 01:00 to midnight: midnight comes twice.
        ClockChange{"HavanaMidnightTwice", "America/Havana", "2024-11-03 05:00", -4 * 60, -5 * 60},
        // Back at 24:00 to 23:00: the last hour of the day comes twice.
        ClockChange{"SantiagoBackAt24", "America/Santiago", "2024-04-07 03:00", -3 * 60, -4 * 60},
        ClockChange{"BeirutBackAt24", "Asia/Beirut", "2024-10-26 21:00", 3 * 60, 2 * 60},
        ClockChange{"AsuncionBackAt24", "America/Asuncion", "2024-03-24 03:00", -3 * 60, -4 * 60},
        ClockChange{"DhakaBackAt24", "Asia/Dhaka", "2009-12-31 17:00", 7 * 60, 6 * 60},
        // A whole day skipped: 30 December 2011 never came.
        ClockChange{"SamoaSkipsADay", "Pacific/Apia", "2011-12-30 10:00", -10 * 60, 14 * 60},
        // Forward at midnight: the day begins at 01:00.
        ClockChange{"AsuncionForwardAtMidnight", "America/Asuncion", "2024-10-06 04:00", -4 * 60, -3 * 60}),
    [](const testing::TestParamInfo<ClockChange>& info) { return std::string(info.param.name); });

}  // namespace

namespace remembered_offsets {

// The wall clock as Qt's local time reads it afresh.
int64_t qtWall(int64_t ms) {
  const QDateTime q = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
  return (q.date().toJulianDay() - 2440588) * 86400000LL + q.time().msecsSinceStartOfDay();
}

// The local offsets the value remembers are those of the zone in force: a
// walk over every hour of 2024 (both changes of each zone) in one zone,
// then the same hours in each next zone, reads what a fresh conversion
// reads at every hour and at the minutes around each change.
TEST(DateTimeRememberedOffsets, FollowTheZoneInForce) {
  const int64_t from = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
  const int64_t to = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
  for (const char* zone : {"Europe/Berlin", "Asia/Tokyo", "America/Havana", "America/New_York", "America/St_Johns"}) {
    kestova::test::LocalZoneScope scope(zone);
    int64_t previous = DateTime::WallMilliseconds(from) - from;
    for (int64_t ms = from; ms < to; ms += 3600000) {
      const int64_t offset = DateTime::WallMilliseconds(ms) - ms;
      EXPECT_EQ(offset + ms, qtWall(ms)) << zone << " at " << ms;
      if (offset == previous) continue;
      // Around a change, to the minute.
      for (int64_t m = ms - 3600000; m <= ms; m += 60000)
        EXPECT_EQ(DateTime::WallMilliseconds(m), qtWall(m)) << zone << " at " << m;
      previous = offset;
    }
  }
}

}  // namespace remembered_offsets
