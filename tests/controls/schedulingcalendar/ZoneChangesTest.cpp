// The whole-day check's zone model (ZoneChanges) against the tests' own
// walk of the days: on every day of a span, the changes the model gives
// (those the zone's file writes, then its rule's cycle and the cycle's
// copies) add up to what the day's length differs from 24 hours, the
// length read from the day's first moment to the next day's. Zones with
// files (written changes, the cycle after them and its copies 400 years
// on), changes at midnight (Santiago), a short day before the moment of
// its change (Nuuk), a day skipped whole (Apia), rules alone, a summer of
// one day (in the spellings the C library reads), rules before 1970, a
// rule with no dates (New York's written changes), and zones
// that change nothing.

#include "controls/schedulingcalendar/KestovaVuvOzodoravZoneChanges.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

namespace zonechanges {

using calendartest::LocalZoneScope;
using KestovaVuvOzodoravZones::kMSecsPerDay;
using KestovaVuvOzodoravZones::ZoneChanges;

struct Span {
  const char* name;
  const char* zone;
  const char* from;  // local dates, both included
  const char* to;
  int changedDays;   // how many days of the span are not 24 hours long
};

std::ostream& operator<<(std::ostream& out, const Span& s) { return out << s.name; }

const Span kSpans[] = {
    {"BerlinWritten", "Europe/Berlin", "2026-01-01", "2027-12-31", 4},
    {"BerlinInTheCycle", "Europe/Berlin", "2040-01-01", "2041-12-31", 4},
    {"BerlinInTheCyclesCopy", "Europe/Berlin", "2440-01-01", "2441-12-31", 4},
    {"BerlinBefore1900", "Europe/Berlin", "1893-03-01", "1893-04-30", 1},
    {"SantiagoAtMidnight", "America/Santiago", "2027-01-01", "2027-12-31", 2},
    {"NuukShortSaturday", "America/Nuuk", "2027-03-20", "2027-04-03", 1},
    {"ApiaSkippedDay", "Pacific/Apia", "2011-12-25", "2012-01-05", 1},
    {"RuleBeforeItsCycle", "CET-1CEST,M3.5.0,M10.5.0/3", "1990-01-01", "1991-12-31", 4},
    {"RuleInItsCycle", "CET-1CEST,M3.5.0,M10.5.0/3", "2027-01-01", "2027-12-31", 2},
    {"OneDaySummerRule", "RST-1RDT,J100/0,J101/1", "2027-01-01", "2028-12-31", 4},
    {"OneDaySummerRuleInTheCyclesCopy", "RST-1RDT,J100/0,J101/1", "2401-01-01", "2401-12-31", 2},
    {"OneDaySummerRuleSpeltPastAWeek", "RST-1RDT,J100/0,J93/193", "2027-01-01", "2028-12-31", 4},
    {"OneDaySummerRuleSpeltWithoutTheComma", "RST-1RDT,J100/0J93/193", "2401-01-01", "2401-12-31", 2},
    // Before 1970 the C library reckons a rule's days from 1970's: no
    // change, but for a start on the evening before 1 January.
    {"RuleBefore1970", "CET-1CEST,M3.5.0,M10.5.0/3", "1965-01-01", "1969-12-31", 0},
    {"SouthernRuleBefore1970", "AEST-10AEDT,M10.1.0,M4.1.0/3", "1965-01-01", "1970-01-31", 0},
    {"EveningStartRuleInto1970", "RST-1RDT,J1/-24,J200", "1969-12-01", "1971-01-31", 3},
    {"RuleWithNoDatesWritten", "CET-1CEST", "1987-01-01", "1987-12-31", 2},
    {"RuleWithNoDatesPastTheWritten", "CET-1CEST", "2036-01-01", "2040-12-31", 10},
    {"Utc", "UTC", "1965-01-01", "1966-12-31", 0},
    {"FixedOffset", "Etc/GMT-3", "1965-01-01", "1966-12-31", 0},
};

int64_t dayNumber(const QDate& date) { return date.toJulianDay() - QDate(1970, 1, 1).toJulianDay(); }

class ZoneChangesModel : public ::testing::TestWithParam<Span> {};

TEST_P(ZoneChangesModel, AddUpToEachDaysLength) {
  const Span& s = GetParam();
  const LocalZoneScope zone(s.zone);
  const QDate first = QDate::fromString(QLatin1String(s.from), Qt::ISODate);
  const QDate last = QDate::fromString(QLatin1String(s.to), Qt::ISODate);
  const int64_t a = dayNumber(first), b = dayNumber(last);
  ZoneChanges& model = ZoneChanges::Known();
  const std::optional<int64_t> cycle = model.CycleStart();
  ASSERT_TRUE(cycle);
  // The model's changes by day, as the whole-day check reads them.
  std::map<int64_t, int64_t> by;
  const bool writes = model.Writes();
  if (writes)
    for (const ZoneChanges::Change& c : model.Written(a, b)) by[c.day] += c.by;
  const int64_t copiesFrom = writes ? std::max(a, *cycle) : a;
  const int64_t period = KestovaVuvOzodoravZones::kCycleDays;
  for (int64_t t = fw::DateTime::FloorDiv(copiesFrom - *cycle, period);
       t <= fw::DateTime::FloorDiv(b - *cycle, period); ++t)
    for (const ZoneChanges::Change& c : model.Cycle()) {
      const int64_t day = c.day + t * period;
      if (day >= copiesFrom && day <= b) by[day] += c.by;
    }
  int changed = 0;
  for (QDate day = first; day <= last; day = day.addDays(1)) {
    const int64_t length =
        fw::DateTime::DayStartMilliseconds(day.addDays(1)) - fw::DateTime::DayStartMilliseconds(day);
    changed += length != kMSecsPerDay ? 1 : 0;
    const auto found = by.find(dayNumber(day));
    EXPECT_EQ(found == by.end() ? 0 : found->second, length - kMSecsPerDay) << day.toString(Qt::ISODate).toStdString();
  }
  EXPECT_EQ(changed, s.changedDays);
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneChangesModel, ::testing::ValuesIn(kSpans),
                         [](const ::testing::TestParamInfo<Span>& info) { return std::string(info.param.name); });

}  // namespace zonechanges
