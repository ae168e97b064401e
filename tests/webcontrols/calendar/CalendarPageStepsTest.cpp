// The page's steps as the control reads them (PageSteps) against the
// tests' own walk of the page's occurrence script (CalendarPageWalk.h):
// for series of each frequency and of periods above 1, across months of
// other lengths, 29 February and the days the local clocks skip whole
// (Apia's 30 December 2011, Kwajalein's 21 August 1993), each step's day
// and the day it landed on, the number of occurrences before every day of
// the walk and the day after it, and the wall time each occurrence is
// drawn at, moved on where its day skips that time (Santiago's midnight of
// 5 September 2027, Nuuk's 23:00 of 27 March 2027).

#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarPageWalk.h"
#include "webcontrols/calendar/KestovaCalendarPageSteps.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pagesteps {

using Frequencies = KestovaCalendarEvent::RepeatFrequencies;
using kestova::calendar::PageSteps;

struct Walked {
  const char* name;
  const char* zone;
  Frequencies frequency;
  int period;
  const char* from;   // the start's day
  const char* until;  // the end's day
  const char* time;   // the start's time of day
  int occurrences;    // as the walk counts them
};

std::ostream& operator<<(std::ostream& out, const Walked& w) { return out << w.name; }

const Walked kWalked[] = {
    {"DailyInBerlin", "Europe/Berlin", Frequencies::Daily, 1, "2027-05-13", "2027-05-20", "09:00", 7},
    {"EveryThirdDayAcrossAMonthEnd", "Europe/Berlin", Frequencies::Daily, 3, "2027-01-27", "2027-03-02", "09:00", 12},
    {"WeeklyEveryOtherWeek", "Europe/Berlin", Frequencies::Weekly, 2, "2027-01-29", "2027-04-30", "10:00", 7},
    // 31 January, then the months' last days: 28 February, and on from it.
    {"MonthlyOnThe31st", "Europe/Berlin", Frequencies::Monthly, 1, "2027-01-31", "2027-07-01", "10:00", 6},
    {"MonthlyOnThe30thEveryOtherMonth", "Europe/Berlin", Frequencies::Monthly, 2, "2026-12-30", "2028-01-01", "10:00",
     7},
    {"MonthlyOnThe29thIntoALeapFebruary", "Europe/Berlin", Frequencies::Monthly, 1, "2028-01-29", "2028-06-01",
     "10:00", 5},
    {"MonthlyOnThe28th", "Europe/Berlin", Frequencies::Monthly, 1, "2027-01-28", "2027-05-01", "10:00", 4},
    {"YearlyOn29February", "Europe/Berlin", Frequencies::Yearly, 1, "2028-02-29", "2034-01-01", "10:00", 6},
    {"YearlyOn29FebruaryEveryFourYears", "Europe/Berlin", Frequencies::Yearly, 4, "2028-02-29", "2041-01-01", "10:00",
     4},
    // Apia skipped 30 December 2011: the page's date reads on into the 31st,
    // and each step goes on from there.
    {"DailyInApiaAcrossItsSkippedDay", "Pacific/Apia", Frequencies::Daily, 1, "2011-12-27", "2012-01-03", "10:00", 6},
    {"DailyInApiaFromItsSkippedDay", "Pacific/Apia", Frequencies::Daily, 1, "2011-12-30", "2012-01-03", "10:00", 3},
    {"WeeklyInApiaLandingOnItsSkippedDay", "Pacific/Apia", Frequencies::Weekly, 1, "2011-12-16", "2012-01-20",
     "10:00", 5},
    {"EveryOtherDayInApia", "Pacific/Apia", Frequencies::Daily, 2, "2011-12-26", "2012-01-05", "10:00", 5},
    {"MonthlyInApiaLandingOnItsSkippedDay", "Pacific/Apia", Frequencies::Monthly, 1, "2011-10-30", "2012-04-01",
     "10:00", 6},
    {"YearlyInApiaLandingOnItsSkippedDay", "Pacific/Apia", Frequencies::Yearly, 1, "2009-12-30", "2014-01-01", "10:00",
     5},
    {"DailyInKwajaleinAcrossItsSkippedDay", "Pacific/Kwajalein", Frequencies::Daily, 1, "1993-08-19", "1993-08-24",
     "08:00", 4},
    // The page's days keep their date where a day skips the series' time:
    // the occurrence is drawn on, the next steps go on from the day.
    {"DailyAcrossSantiagosSkippedMidnight", "America/Santiago", Frequencies::Daily, 1, "2027-09-02", "2027-09-08",
     "00:00", 6},
    {"DailyHalfPastMidnightInSantiago", "America/Santiago", Frequencies::Daily, 1, "2027-09-03", "2027-09-07", "00:30",
     4},
    {"WeeklyAtElevenInNuuk", "America/Nuuk", Frequencies::Weekly, 1, "2027-03-13", "2027-04-11", "23:00", 5},
    {"DailyAtHalfPastElevenInNuuk", "America/Nuuk", Frequencies::Daily, 1, "2027-03-25", "2027-03-30", "23:30", 5},
};

class CalendarPageSteps : public ::testing::TestWithParam<Walked> {};

int64_t dayNumber(const QDate& date) { return date.toJulianDay() - QDate(1970, 1, 1).toJulianDay(); }
QDate dateOf(int64_t day) { return QDate::fromJulianDay(day + QDate(1970, 1, 1).toJulianDay()); }

std::string iso(const std::optional<int64_t>& day) {
  return day ? dateOf(*day).toString(Qt::ISODate).toStdString() : std::string("none");
}

TEST_P(CalendarPageSteps, AreTheWalksSteps) {
  const Walked& w = GetParam();
  const kestova::test::LocalZoneScope zone(w.zone);
  const QDate from = QDate::fromString(QLatin1String(w.from), Qt::ISODate);
  const QDate until = QDate::fromString(QLatin1String(w.until), Qt::ISODate);
  const QTime time = QTime::fromString(QLatin1String(w.time), QStringLiteral("HH:mm"));
  const QList<calendartest::PageStep> walk = calendartest::PageWalk(from, until, w.frequency, w.period);
  ASSERT_EQ(walk.size(), w.occurrences) << "the walk itself";

  const auto steps = PageSteps::Of(w.frequency, w.period, dayNumber(from), dayNumber(until));
  ASSERT_TRUE(steps.has_value());
  EXPECT_EQ(steps->Count(dayNumber(from), dayNumber(until)), int64_t(walk.size()));
  for (int k = 0; k < walk.size(); ++k) {
    const calendartest::PageStep& step = walk[k];
    EXPECT_EQ(iso(steps->After(dayNumber(from), k)), step.day.toString(Qt::ISODate).toStdString()) << "step " << k;
    EXPECT_EQ(iso(steps->Landing(dayNumber(from), k)), step.landed.toString(Qt::ISODate).toStdString())
        << "step " << k;
    EXPECT_EQ(steps->Read(dayNumber(step.landed)), dayNumber(step.day)) << "step " << k;
    // The occurrences before each day of the walk, and before the day after.
    EXPECT_EQ(steps->Count(dayNumber(from), dayNumber(step.day)), int64_t(k)) << "before step " << k;
    EXPECT_EQ(steps->Count(dayNumber(from), dayNumber(step.day) + 1), int64_t(k + 1)) << "through step " << k;
    // Drawn where the day has the time, else moved on.
    const QDateTime drawn = calendartest::PageDrawn(step.day, time);
    const auto wall = PageSteps::DrawnWall(dayNumber(step.day), time.msecsSinceStartOfDay());
    ASSERT_TRUE(wall.has_value()) << "step " << k;
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(*wall, Qt::UTC).toString(Qt::ISODate).toStdString(),
              drawn.toString(Qt::ISODate).toStdString())
        << "step " << k;
  }
  // Steps made for the first day alone, then for the rest, read every day
  // of the walk as those made for all at once; each step is the first that
  // reaches its day.
  auto widened = PageSteps::Of(w.frequency, w.period, dayNumber(from), dayNumber(from));
  ASSERT_TRUE(widened.has_value());
  widened->Cover(dayNumber(from), dayNumber(until));
  EXPECT_EQ(widened->Count(dayNumber(from), dayNumber(until)), int64_t(walk.size()));
  for (int k = 0; k < walk.size(); ++k) {
    EXPECT_EQ(iso(widened->After(dayNumber(from), k)), walk[k].day.toString(Qt::ISODate).toStdString())
        << "widened, step " << k;
    EXPECT_EQ(steps->FirstStepReaching(dayNumber(from), walk.size() - 1, dayNumber(walk[k].day)), k)
        << "step " << k;
  }
  // From a later step the rest of the walk goes on alike.
  if (walk.size() > 2) {
    const int64_t second = dayNumber(walk[1].day);
    for (int k = 1; k < walk.size(); ++k)
      EXPECT_EQ(iso(steps->After(second, k - 1)), walk[k].day.toString(Qt::ISODate).toStdString()) << "step " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Walks, CalendarPageSteps, ::testing::ValuesIn(kWalked),
                         [](const ::testing::TestParamInfo<Walked>& info) { return std::string(info.param.name); });

// Where the page draws a time its day skips: on by the gap, and past the
// day's end into the next where the clocks skip its last hour.
TEST(CalendarPageStepsDrawn, MovesOnATimeItsDaySkips) {
  struct Case {
    const char* zone;
    const char* day;
    const char* time;
    const char* drawn;
  };
  const Case cases[] = {
      {"America/Santiago", "2027-09-05", "00:00", "2027-09-05T01:00:00Z"},
      {"America/Santiago", "2027-09-05", "00:45", "2027-09-05T01:45:00Z"},
      {"America/Santiago", "2027-09-05", "01:00", "2027-09-05T01:00:00Z"},
      {"America/Santiago", "2027-09-04", "00:00", "2027-09-04T00:00:00Z"},
      {"America/Nuuk", "2027-03-27", "23:00", "2027-03-28T00:00:00Z"},
      {"America/Nuuk", "2027-03-27", "23:30", "2027-03-28T00:30:00Z"},
      {"America/Nuuk", "2027-03-27", "22:59", "2027-03-27T22:59:00Z"},
      {"Europe/Berlin", "2027-03-28", "02:30", "2027-03-28T03:30:00Z"},
      // Seconds play no part: the page sets the hour and the minute.
      {"Europe/Berlin", "2027-05-13", "09:00:40", "2027-05-13T09:00:00Z"},
  };
  for (const Case& c : cases) {
    const kestova::test::LocalZoneScope zone(c.zone);
    const QTime time = QTime::fromString(QLatin1String(c.time), Qt::ISODate);
    const auto wall = PageSteps::DrawnWall(dayNumber(QDate::fromString(QLatin1String(c.day), Qt::ISODate)),
                                           time.msecsSinceStartOfDay());
    ASSERT_TRUE(wall.has_value()) << c.zone << " " << c.day;
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(*wall, Qt::UTC).toString(Qt::ISODate).toStdString(), c.drawn)
        << c.zone << " " << c.day << " " << c.time;
  }
}

}  // namespace pagesteps
