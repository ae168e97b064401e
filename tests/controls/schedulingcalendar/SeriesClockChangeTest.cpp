// Series read and written around clock changes, in zones with a day of 23
// and of 25 hours, a skipped midnight (the first day's own too), a skipped
// day, a repeated hour across midnight and one without a daylight-saving
// flag: an all-day occurrence starts where its own day does and spans its
// calendar days by their count, a date names its day's occurrence, an
// instance on a skipped day counts and shows once, in a range far into its
// series too, one slot has one override, each EXDATE value is read in its
// own form, an event with a time in a repeated hour's later pass is
// written in UTC while a series keeps its wall times, and no text carries
// a year of five digits. Each as read, as written again and as carried by
// the JSON document.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/values/JSONItem.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = KestovaVuvOzodorav::CalendarViews;
namespace schedule = KestovaVuvOzodoravSchedule;

namespace seriesclock {

std::string inUtc(const fw::DateTime& d) {
  return QDateTime::fromMSecsSinceEpoch(d.MillisecondsFrom1970(), Qt::UTC)
      .toString(QStringLiteral("yyyy-MM-dd HH:mm'Z'"))
      .toStdString();
}

QString basicUtc(const fw::DateTime& d) {
  return QDateTime::fromMSecsSinceEpoch(d.MillisecondsFrom1970(), Qt::UTC).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QString basicWall(const fw::DateTime& d) { return d.ToQDateTime().toString(QStringLiteral("yyyyMMdd'T'HHmmss")); }

QString calendarText(const QStringList& events) {
  QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
  for (const QString& e : events)
    text += QStringLiteral("BEGIN:VEVENT\r\n") + e + QStringLiteral("\r\nEND:VEVENT\r\n");
  return text + QStringLiteral("END:VCALENDAR\r\n");
}

// The calendar as read, then as its text and its JSON document carry it.
struct Trip {
  const char* name;
  std::function<void(const Calendar& from, Calendar& to)> carry;
};
const Trip kTrips[] = {
    {"ICS", [](const Calendar& from, Calendar& to) { to.FromICS(from.ToICS()); }},
    {"JSON", [](const Calendar& from, Calendar& to) { to.FromJSON(fw::New<fw::JSONItem>(from.ToJSON()->ToString()), true); }},
};

// A calendar as read, and what each trip through a file form makes of it.
class Carried {
 public:
  explicit Carried(Calendar& read) : all_{&read} {
    for (int t = 0; t < 2; ++t) {
      kTrips[t].carry(read, trips_[t]);
      all_.push_back(&trips_[t]);
    }
  }
  size_t size() const { return all_.size(); }
  Calendar& operator[](size_t k) const { return *all_[k]; }
  static const char* Name(size_t k) { return k == 0 ? "as read" : kTrips[k - 1].name; }

 private:
  Calendar trips_[2];
  std::vector<Calendar*> all_;
};

// The shown events between the starts of two local days, those titled so.
std::vector<fw::Ref<Event>> shown(Calendar& cal, const QDate& from, const QDate& to, const QString& title) {
  std::vector<fw::Ref<Event>> out;
  for (const auto& e : Access::Rebuild(cal, schedule::DayStart(from), schedule::DayStart(to)))
    if (e->Title() == title) out.push_back(e);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return *a->StartDateTime() < *b->StartDateTime(); });
  return out;
}

// The rows the day list shows for a local day.
int64_t rowsOn(Calendar& cal, const QDate& day, const QString& title) {
  cal.ViewMode(Views::DayList);
  cal.DisplayDate(fw::New<fw::DateTime>(day.year(), day.month(), day.day(), 12));
  const auto rows = Access::ListRows(cal).first;
  return std::count_if(rows.begin(), rows.end(), [&](const auto& e) { return e && e->Title() == title; });
}

// ---- Daily series over a change --------------------------------------------

struct DailyCase {
  const char* name;
  const char* zone;
  QDate first;  // the series' first day; the change lies within its five
  int skipped;  // days the clocks skip among the first seven
};
void PrintTo(const DailyCase& c, std::ostream* os) { *os << c.name; }

const DailyCase kDailyCases[] = {
    {"BerlinShortDay", "Europe/Berlin", QDate(2024, 3, 29), 0},
    {"BerlinLongDay", "Europe/Berlin", QDate(2024, 10, 25), 0},
    {"HavanaSkippedMidnight", "America/Havana", QDate(2024, 3, 8), 0},
    // The first day's own midnight skipped: it starts at 01:00, the others
    // at 00:00.
    {"HavanaFromSkippedMidnight", "America/Havana", QDate(2024, 3, 10), 0},
    {"AzoresFromSkippedMidnight", "Atlantic/Azores", QDate(2024, 3, 31), 0},
    {"CairoFromSkippedMidnight", "Africa/Cairo", QDate(2023, 4, 28), 0},
    {"HavanaRepeatedMidnight", "America/Havana", QDate(2024, 11, 1), 0},
    {"DhakaRepeatedLastHour", "Asia/Dhaka", QDate(2009, 12, 29), 0},
    {"PyongyangNoDaylightFlag", "Asia/Pyongyang", QDate(2015, 8, 12), 0},
    {"ApiaSkippedDay", "Pacific/Apia", QDate(2011, 12, 28), 1},
    {"KwajaleinSkippedDay", "Pacific/Kwajalein", QDate(1993, 8, 19), 1},
    {"KiritimatiSkippedDay", "Pacific/Kiritimati", QDate(1994, 12, 29), 1},
    {"KantonSkippedDay", "Pacific/Kanton", QDate(1994, 12, 29), 1},
};

class DailySeries : public testing::TestWithParam<DailyCase> {};

// COUNT=5 from the first day: five instances on five days the clocks keep,
// each shown once on its own day and on no other; an all-day one from its
// day's start to the next day's.
TEST_P(DailySeries, ShowsEachInstanceOnceOnItsOwnDays) {
  const DailyCase& c = GetParam();
  const LocalZoneScope zone(c.zone);
  const QString day = c.first.toString(QStringLiteral("yyyyMMdd"));
  const QString next = c.first.addDays(1).toString(QStringLiteral("yyyyMMdd"));
  int skipped = 0;
  std::vector<QDate> kept;  // the days the instances fall on
  for (QDate d = c.first; d < c.first.addDays(7); d = d.addDays(1)) {
    if (schedule::IsSkippedDay(d)) ++skipped;
    else if (kept.size() < 5) kept.push_back(d);
  }
  ASSERT_EQ(skipped, c.skipped) << "the zone's days as the test knows them";
  for (const bool allDay : {true, false}) {
    SCOPED_TRACE(allDay ? "all-day" : "timed");
    const QString times = allDay ? QStringLiteral("DTSTART;VALUE=DATE:%1\r\nDTEND;VALUE=DATE:%2").arg(day, next)
                                 : QStringLiteral("DTSTART:%1T120000\r\nDTEND:%1T130000").arg(day);
    Calendar read;
    read.FromICS(calendarText({QStringLiteral("UID:s\r\nSUMMARY:daily\r\n%1\r\nRRULE:FREQ=DAILY;COUNT=5").arg(times)}));
    const Carried calendars(read);
    for (size_t k = 0; k < calendars.size(); ++k) {
      SCOPED_TRACE(Carried::Name(k));
      Calendar& cal = calendars[k];
      const auto events = shown(cal, c.first.addDays(-1), c.first.addDays(8), QStringLiteral("daily"));
      std::vector<QDate> days;
      for (const auto& e : events) days.push_back(e->StartDateTime()->LocalDay());
      EXPECT_EQ(days, kept);
      for (const auto& e : events) {
        const QDate on = e->StartDateTime()->LocalDay();
        if (!allDay) continue;
        EXPECT_EQ(*e->StartDateTime(), *schedule::DayStart(on)) << inUtc(*e->StartDateTime());
        EXPECT_EQ(*e->EndDateTime(), *schedule::DayStart(on.addDays(1))) << inUtc(*e->StartDateTime());
      }
      for (QDate d = c.first.addDays(-1); d < c.first.addDays(7); d = d.addDays(1)) {
        if (schedule::IsSkippedDay(d)) continue;
        const bool has = std::find(kept.begin(), kept.end(), d) != kept.end();
        EXPECT_EQ(rowsOn(cal, d, QStringLiteral("daily")), has ? 1 : 0) << d.toString(Qt::ISODate).toStdString();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, DailySeries, testing::ValuesIn(kDailyCases),
                         [](const testing::TestParamInfo<DailyCase>& info) { return std::string(info.param.name); });

// The days of the case's first week the clocks keep, and its first five.
std::vector<QDate> keptDays(const DailyCase& c) {
  std::vector<QDate> kept;
  for (QDate d = c.first; d < c.first.addDays(7) && kept.size() < 5; d = d.addDays(1))
    if (!schedule::IsSkippedDay(d)) kept.push_back(d);
  return kept;
}

QString dateText(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

class AllDaySeries : public testing::TestWithParam<DailyCase> {};

// A daily all-day series of five whose second day an EXDATE of a date
// deletes and whose third a RECURRENCE-ID of a date moves past its last;
// then the user deletes its fourth, which is written as a date. Each date
// names its day's instance, which starts at its own day's first moment
// whatever the first day's was: as read, written and read again, and
// carried by the JSON document, the series shows on its first and last
// days only, the moved instance once.
TEST_P(AllDaySeries, DateExceptionsMatchTheirDays) {
  const DailyCase& c = GetParam();
  const LocalZoneScope zone(c.zone);
  const std::vector<QDate> kept = keptDays(c);
  ASSERT_EQ(kept.size(), 5u);
  const QDate movedTo = kept[4].addDays(1);
  ASSERT_FALSE(schedule::IsSkippedDay(movedTo));
  Calendar read;
  read.FromICS(calendarText(
      {QStringLiteral("UID:s\r\nSUMMARY:daily\r\nDTSTART;VALUE=DATE:%1\r\nDTEND;VALUE=DATE:%2\r\n"
                      "RRULE:FREQ=DAILY;COUNT=5\r\nEXDATE;VALUE=DATE:%3")
           .arg(dateText(c.first), dateText(c.first.addDays(1)), dateText(kept[1])),
       QStringLiteral("UID:s\r\nSUMMARY:moved\r\nRECURRENCE-ID;VALUE=DATE:%1\r\nDTSTART;VALUE=DATE:%2\r\n"
                      "DTEND;VALUE=DATE:%3")
           .arg(dateText(kept[2]), dateText(movedTo), dateText(movedTo.addDays(1)))}));
  fw::Ref<Event> fourth;
  for (const auto& e : shown(read, c.first.addDays(-1), c.first.addDays(8), QStringLiteral("daily")))
    if (e->StartDateTime()->LocalDay() == kept[3]) fourth = e;
  ASSERT_TRUE(fourth) << "the fourth instance to delete";
  read.RemoveEvent(fourth, false);
  EXPECT_TRUE(read.ToICS().contains(QStringLiteral("\r\nEXDATE;VALUE=DATE:%1\r\n").arg(dateText(kept[3]))));

  const Carried calendars(read);
  for (size_t k = 0; k < calendars.size(); ++k) {
    SCOPED_TRACE(Carried::Name(k));
    Calendar& cal = calendars[k];
    std::vector<QDate> days;
    for (const auto& e : shown(cal, c.first.addDays(-1), c.first.addDays(8), QStringLiteral("daily"))) {
      days.push_back(e->StartDateTime()->LocalDay());
      EXPECT_EQ(*e->StartDateTime(), *schedule::DayStart(days.back())) << inUtc(*e->StartDateTime());
    }
    EXPECT_EQ(days, (std::vector<QDate>{kept[0], kept[4]}));
    for (QDate d = c.first.addDays(-1); d <= movedTo; d = d.addDays(1)) {
      if (schedule::IsSkippedDay(d)) continue;
      SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
      EXPECT_EQ(rowsOn(cal, d, QStringLiteral("daily")), d == kept[0] || d == kept[4] ? 1 : 0);
      EXPECT_EQ(rowsOn(cal, d, QStringLiteral("moved")), d == movedTo ? 1 : 0);
    }
  }
}

// A daily all-day series of five ending at 23:59:59 of its first day: each
// instance lasts to 23:59:59 of its own day, however long the day (23 hours
// in spring, 25 in autumn, 23 from a skipped midnight), and shows on that
// day alone; written and read again (a DATE end: to the next day's start)
// and carried by the JSON document alike.
TEST_P(AllDaySeries, SpansItsDaysByTheirCount) {
  const DailyCase& c = GetParam();
  const LocalZoneScope zone(c.zone);
  const std::vector<QDate> kept = keptDays(c);
  Calendar read;
  read.FromICS(calendarText({QStringLiteral("UID:s\r\nSUMMARY:daily\r\nDTSTART;VALUE=DATE:%1\r\n"
                                            "DTEND:%1T235959\r\nRRULE:FREQ=DAILY;COUNT=5")
                                 .arg(dateText(c.first))}));
  const Carried calendars(read);
  for (size_t k = 0; k < calendars.size(); ++k) {
    SCOPED_TRACE(Carried::Name(k));
    Calendar& cal = calendars[k];
    const bool dateEnd = k == 1;  // the text writes the end as the next day
    std::vector<QDate> days;
    for (const auto& e : shown(cal, c.first.addDays(-1), c.first.addDays(8), QStringLiteral("daily"))) {
      const QDate on = e->StartDateTime()->LocalDay();
      days.push_back(on);
      SCOPED_TRACE(on.toString(Qt::ISODate).toStdString());
      EXPECT_EQ(*e->StartDateTime(), *schedule::DayStart(on));
      EXPECT_EQ(*e->EndDateTime(), dateEnd ? *schedule::DayStart(on.addDays(1))
                                           : *fw::New<fw::DateTime>(on.year(), on.month(), on.day(), 23, 59, 59))
          << inUtc(*e->EndDateTime());
    }
    EXPECT_EQ(days, kept);
    for (QDate d = c.first.addDays(-1); d < c.first.addDays(8); d = d.addDays(1)) {
      if (schedule::IsSkippedDay(d)) continue;
      const bool has = std::find(kept.begin(), kept.end(), d) != kept.end();
      EXPECT_EQ(rowsOn(cal, d, QStringLiteral("daily")), has ? 1 : 0) << d.toString(Qt::ISODate).toStdString();
    }
  }
}

// A daily all-day series of one-day and of three-day instances from five
// days before the change: each instance a range's walk makes starts where
// its own day does and ends where the day one or three days on starts,
// whichever of the days the clocks change on, as the instance made alone
// ends; and one starts on every day the clocks keep.
TEST_P(AllDaySeries, EachWalkedInstanceEndsAsOneMadeAlone) {
  const DailyCase& c = GetParam();
  const LocalZoneScope zone(c.zone);
  const QDate first = c.first.addDays(-5), last = c.first.addDays(8);
  std::vector<QDate> expected;
  for (QDate d = first; d < last; d = d.addDays(1))
    if (!schedule::IsSkippedDay(d)) expected.push_back(d);
  for (const int span : {1, 3}) {
    SCOPED_TRACE(span);
    const auto series =
        fw::New<Event>("s", "", schedule::DayStart(first), schedule::DayStart(first.addDays(span)));
    series->AllDay(true);
    series->RecurrenceFrequency(Frequency::Daily);
    std::vector<QDate> days;
    for (const auto& e : schedule::EventsForRange({series}, schedule::DayStart(first), schedule::DayStart(last))) {
      const QDate on = e->StartDateTime()->LocalDay();
      days.push_back(on);
      SCOPED_TRACE(on.toString(Qt::ISODate).toStdString());
      EXPECT_EQ(*e->StartDateTime(), *schedule::DayStart(on)) << inUtc(*e->StartDateTime());
      EXPECT_EQ(*e->EndDateTime(), *schedule::DayStart(on.addDays(span))) << inUtc(*e->EndDateTime());
      EXPECT_EQ(*e->EndDateTime(), *series->CreateOccurrence(e->StartDateTime(), true)->EndDateTime());
    }
    EXPECT_EQ(days, expected);
  }
}

// The ends a series keeps for its occurrences are those worked out afresh,
// whatever filled them: instances made in turn, backwards, by a range's
// walk and in another zone's values; then the series' start and end
// changed, and the local zone changed under the same series.
TEST_P(AllDaySeries, KeptEndsAreThoseWorkedOutAfresh) {
  const DailyCase& c = GetParam();
  const LocalZoneScope zone(c.zone);
  const QDate first = c.first.addDays(-5), last = c.first.addDays(8);
  const auto series = fw::New<Event>("s", "", schedule::DayStart(first), schedule::DayStart(first.addDays(1)));
  series->AllDay(true);
  series->RecurrenceFrequency(Frequency::Daily);
  const auto sameAsAfresh = [&](const char* what) {
    SCOPED_TRACE(what);
    std::vector<fw::Ref<fw::DateTime>> starts;
    for (QDate d = first; d < last; d = d.addDays(1)) starts.push_back(schedule::DayStart(d));
    for (QDate d = last; d > first; d = d.addDays(-1)) starts.push_back(schedule::DayStart(d));
    // The same moments shown in another zone, and times within the days.
    for (QDate d = first; d < last; d = d.addDays(2)) {
      const int64_t ms = schedule::DayStart(d)->MillisecondsFrom1970();
      starts.push_back(fw::DateTime::FromMilliseconds(ms, 0, QTimeZone("Asia/Tokyo")));
      starts.push_back(fw::DateTime::FromMilliseconds(ms + 5 * 3600000));
    }
    for (const auto& e : schedule::EventsForRange({series}, schedule::DayStart(first), schedule::DayStart(last)))
      starts.push_back(e->StartDateTime());
    for (const auto& start : starts) {
      const auto afresh = schedule::AllDayOccurrenceEnd(series->StartDateTime(), series->EndDateTime(), start);
      EXPECT_EQ(*series->CreateOccurrence(start, true)->EndDateTime(), *afresh) << inUtc(*start) << " " << inUtc(*afresh);
    }
  };
  sameAsAfresh("ending where a day starts");
  series->EndDateTime(schedule::DayStart(first.addDays(3)));
  sameAsAfresh("three days long");
  {
    // Where its ends are no day's first moments.
    const LocalZoneScope elsewhere("Asia/Tokyo");
    sameAsAfresh("in another zone");
  }
  sameAsAfresh("back in its zone");
  series->EndDateTime(schedule::DayStart(first.addDays(2))->AddInterval(fw::DateInterval(0, 0, 0, 15)));
  sameAsAfresh("ending during a day");
  series->StartDateTime(schedule::DayStart(first.addDays(1)));
  sameAsAfresh("a day later");
}

INSTANTIATE_TEST_SUITE_P(Zones, AllDaySeries, testing::ValuesIn(kDailyCases),
                         [](const testing::TestParamInfo<DailyCase>& info) { return std::string(info.param.name); });

// Weekly, monthly and yearly all-day series from a day whose midnight is
// skipped: every later instance starts at its own day's first moment too.
TEST(AllDaySeriesSteps, EachInstanceStartsWhereItsDayDoes) {
  struct Step {
    const char* rule;
    int days, months;  // from one instance to the next
  };
  const Step steps[] = {{"FREQ=WEEKLY;COUNT=3", 7, 0}, {"FREQ=MONTHLY;COUNT=3", 0, 1}, {"FREQ=YEARLY;COUNT=3", 0, 12}};
  int zones = 0;
  for (const DailyCase& c : kDailyCases) {
    const LocalZoneScope zone(c.zone);
    if (schedule::DayStart(c.first)->Hour() == 0) continue;
    ++zones;
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(c.name) + " " + step.rule);
      Calendar cal;
      cal.FromICS(calendarText({QStringLiteral("UID:s\r\nSUMMARY:s\r\nDTSTART;VALUE=DATE:%1\r\nRRULE:%2")
                                    .arg(dateText(c.first), QLatin1String(step.rule))}));
      std::vector<std::string> starts, expected;
      for (const auto& e : shown(cal, c.first, c.first.addYears(3), QStringLiteral("s")))
        starts.push_back(inUtc(*e->StartDateTime()));
      // A month without the day has no instance (RFC 5545 3.3.10).
      for (int i = 0; expected.size() < 3; ++i) {
        const QDate d = c.first.addDays(i * step.days).addMonths(i * step.months);
        if (step.months == 0 || d.day() == c.first.day()) expected.push_back(inUtc(*schedule::DayStart(d)));
      }
      EXPECT_EQ(starts, expected);
    }
  }
  EXPECT_EQ(zones, 3) << "the cases whose first midnight is skipped";
}

// ---- Overrides and exclusions ----------------------------------------------

class SeriesSlots : public testing::TestWithParam<DailyCase> {
 protected:
  // The daily series at noon, five instances from the case's first day.
  QString series() const {
    return QStringLiteral("UID:s\r\nSUMMARY:daily\r\nDTSTART:%1T120000\r\nDTEND:%1T130000\r\nRRULE:FREQ=DAILY;COUNT=5")
        .arg(GetParam().first.toString(QStringLiteral("yyyyMMdd")));
  }
  // Its instances as the calendar shows them.
  std::vector<fw::Ref<Event>> instances(Calendar& cal, const QString& title = QStringLiteral("daily")) const {
    const QDate first = GetParam().first;
    return shown(cal, first.addDays(-1), first.addDays(8), title);
  }
};

// One override's RECURRENCE-ID in UTC, the other's with TZID: both name the
// third instance, which shows one of them, the one of the higher SEQUENCE,
// else the later in the file, wherever the series stands; and one is
// written back. Likewise in the JSON document.
TEST_P(SeriesSlots, OneSlotHasOneOverride) {
  const LocalZoneScope zone(GetParam().zone);
  Calendar plain;
  plain.FromICS(calendarText({series()}));
  const auto found = instances(plain);
  ASSERT_EQ(found.size(), 5u);
  const fw::DateTime& slot = *found[2]->StartDateTime();
  const QString moved = basicWall(*found[2]->StartDateTime()->AddInterval(fw::DateInterval(0, 0, 0, 2)));
  const auto overrideText = [&](const char* title, bool utc, const char* sequence) {
    return QStringLiteral("UID:s\r\nSUMMARY:%1\r\n%2%3\r\nDTSTART:%4\r\nDTEND:%4")
        .arg(QLatin1String(title),
             utc ? QStringLiteral("RECURRENCE-ID:") + basicUtc(slot)
                 : QStringLiteral("RECURRENCE-ID;TZID=%1:%2").arg(QLatin1String(GetParam().zone), basicWall(slot)),
             *sequence ? QStringLiteral("\r\nSEQUENCE:") + QLatin1String(sequence) : QString(), moved);
  };
  struct Order {
    const char* name;
    const char* firstSequence;  // of "first", in UTC
    const char* secondSequence;  // of "second", with TZID
    bool seriesFirst;
    const char* shown;
  };
  const Order orders[] = {
      {"later wins", "", "", true, "second"},
      {"later wins, series last", "", "", false, "second"},
      {"higher sequence wins", "2", "1", true, "first"},
      {"higher sequence wins, series last", "2", "", false, "first"},
      {"higher sequence wins over a later", "0", "3", false, "second"},
  };
  for (const Order& o : orders) {
    SCOPED_TRACE(o.name);
    QStringList events{overrideText("first", true, o.firstSequence), overrideText("second", false, o.secondSequence)};
    events.insert(o.seriesFirst ? 0 : 2, series());
    Calendar read;
    read.FromICS(calendarText(events));
    Calendar again;
    again.FromICS(read.ToICS());
    for (Calendar* cal : {&read, &again}) {
      EXPECT_EQ(cal->LastEventIndex(), 1);
      EXPECT_EQ(instances(*cal).size(), 4u);
      const auto winner = instances(*cal, QLatin1String(o.shown));
      ASSERT_EQ(winner.size(), 1u);
      EXPECT_EQ(*winner[0]->OriginalOccurrenceStartDateTime(), slot);
      EXPECT_TRUE(instances(*cal, QLatin1String(*o.shown == 'f' ? "second" : "first")).empty());
      EXPECT_EQ(cal->ToICS().count(QStringLiteral("RECURRENCE-ID")), 1);
    }
  }
  // The JSON document has no SEQUENCE: the later entry is the override.
  const QString day = GetParam().first.toString(QStringLiteral("yyyyMMdd"));
  const auto entry = [&](const char* title, const QString& original) {
    return QStringLiteral(R"({"title":"%1","startDateTime":"%2","endDateTime":"%2","isOccurrenceOverride":true,)"
                          R"("originalOccurrenceStartDateTime":"%3","seriesIndex":0})")
        .arg(QLatin1String(title), moved, original);
  };
  Calendar fromJson;
  fromJson.FromJSON(fw::New<fw::JSONItem>(
                        QStringLiteral(R"({"version":1,"events":[{"title":"daily","startDateTime":"%1T120000",)"
                                       R"("endDateTime":"%1T130000","recurrenceFrequency":"DAILY",)"
                                       R"("recurrenceOccurrenceCount":5},%2,%3],"restrictions":{}})")
                            .arg(day, entry("first", basicUtc(slot)), entry("second", basicWall(slot)))),
                    true);
  EXPECT_EQ(fromJson.LastEventIndex(), 1);
  EXPECT_EQ(instances(fromJson, QStringLiteral("second")).size(), 1u);
  EXPECT_TRUE(instances(fromJson, QStringLiteral("first")).empty());
  EXPECT_EQ(instances(fromJson).size(), 4u);
}

// EXDATE lists that mix a floating time and one in UTC exclude both found,
// with and without a TZID, and keep them excluded in both files.
TEST_P(SeriesSlots, EachExclusionIsReadInItsOwnForm) {
  const LocalZoneScope zone(GetParam().zone);
  Calendar plain;
  plain.FromICS(calendarText({series()}));
  const auto found = instances(plain);
  ASSERT_EQ(found.size(), 5u);
  const fw::DateTime& floating = *found[1]->StartDateTime();
  const fw::DateTime& utc = *found[3]->StartDateTime();
  const QString lists[] = {
      QStringLiteral("EXDATE:%1,%2").arg(basicWall(floating), basicUtc(utc)),
      QStringLiteral("EXDATE:%2,%1").arg(basicWall(floating), basicUtc(utc)),
      QStringLiteral("EXDATE;TZID=%1:%2,%3").arg(QLatin1String(GetParam().zone), basicWall(floating), basicUtc(utc)),
  };
  for (const QString& list : lists) {
    SCOPED_TRACE(list.toStdString());
    Calendar read;
    read.FromICS(calendarText({series() + QStringLiteral("\r\n") + list}));
    const Carried calendars(read);
    for (size_t k = 0; k < calendars.size(); ++k) {
      Calendar* cal = &calendars[k];
      std::vector<std::string> starts;
      for (const auto& e : instances(*cal)) starts.push_back(inUtc(*e->StartDateTime()));
      EXPECT_EQ(starts, (std::vector<std::string>{inUtc(*found[0]->StartDateTime()), inUtc(*found[2]->StartDateTime()),
                                                  inUtc(*found[4]->StartDateTime())}));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, SeriesSlots, testing::ValuesIn(kDailyCases),
                         [](const testing::TestParamInfo<DailyCase>& info) { return std::string(info.param.name); });

// ---- The later pass ----------------------------------------------------------

struct LaterPass {
  const char* name;
  const char* zone;
  const char* moment;  // in the later pass of a repeated wall time, UTC
};
void PrintTo(const LaterPass& c, std::ostream* os) { *os << c.name; }

class LaterPassElsewhere : public testing::TestWithParam<LaterPass> {};

// An event of twenty minutes from a moment in the later pass, and a daily
// series of ten minutes from it to the same time two days on, written in
// their zone and read there and in zones without clock changes then
// (Tokyo, Kolkata): the event at the same moments; the series, whose slots
// are wall times, at the same wall times and lengths, its last instance
// included (its first, written as a floating time, is the first pass when
// read).
TEST_P(LaterPassElsewhere, ComesBackAsTheSameMoments) {
  const LaterPass& c = GetParam();
  const int64_t ms = QDateTime::fromString(QLatin1String(c.moment), Qt::ISODate).toMSecsSinceEpoch();
  fw::Ref<fw::DateTime> moment;
  const fw::DateInterval twentyMinutes(0, 0, 0, 0, 20);
  QString ics, json;
  std::vector<std::string> expected;
  const auto listed = [](const std::vector<fw::Ref<Event>>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) {
      const int64_t minutes = (e->EndDateTime()->MillisecondsFrom1970() - e->StartDateTime()->MillisecondsFrom1970()) / 60000;
      out.push_back(e->Title() == QLatin1String("series")
                        ? "series " + basicWall(*e->StartDateTime()).toStdString() + " +" + std::to_string(minutes)
                        : e->Title().toStdString() + " " + inUtc(*e->StartDateTime()) + " " + inUtc(*e->EndDateTime()));
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto range = [&](Calendar& cal) {
    const auto from = moment->SubtractInterval(fw::DateInterval(0, 0, 1)), to = moment->AddInterval(fw::DateInterval(0, 0, 4));
    return listed(Access::Rebuild(cal, from, to));
  };
  {
    const LocalZoneScope zone(c.zone);
    moment = fw::DateTime::FromMilliseconds(ms);
    Calendar cal;
    cal.AddEvent(fw::New<Event>(QStringLiteral("later"), QString(), moment, moment->AddInterval(twentyMinutes)));
    // Ending within the repeated span, which the shortest (Pyongyang's)
    // is 30 minutes long: both its floating times name their first pass.
    auto series = fw::New<Event>(QStringLiteral("series"), QString(), moment,
                                 moment->AddInterval(fw::DateInterval(0, 0, 0, 0, 10)));
    series->RecurrenceFrequency(Frequency::Daily);
    series->RecurrenceEndDateTime(moment->AddInterval(fw::DateInterval(0, 0, 2)));
    cal.AddEvent(series);
    ics = cal.ToICS();
    json = cal.ToJSON()->ToString();
    expected = range(cal);
    ASSERT_EQ(expected.size(), 4u) << ics.toStdString();
  }
  for (const char* elsewhere : {c.zone, "Asia/Tokyo", "Asia/Kolkata"}) {
    SCOPED_TRACE(elsewhere);
    const LocalZoneScope zone(elsewhere);
    moment = fw::DateTime::FromMilliseconds(ms);
    Calendar fromText, fromJson;
    fromText.FromICS(ics);
    fromJson.FromJSON(fw::New<fw::JSONItem>(json), true);
    EXPECT_EQ(range(fromText), expected) << ics.toStdString();
    EXPECT_EQ(range(fromJson), expected) << json.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, LaterPassElsewhere,
    testing::Values(LaterPass{"BerlinAtNight", "Europe/Berlin", "2024-10-27T01:30:00Z"},
                    LaterPass{"HavanaAtMidnight", "America/Havana", "2024-11-03T05:30:00Z"},
                    LaterPass{"AzoresAtMidnight", "Atlantic/Azores", "2024-10-27T01:30:00Z"},
                    LaterPass{"DhakaAcrossMidnight", "Asia/Dhaka", "2009-12-31T17:30:00Z"},
                    LaterPass{"PyongyangNoDaylightFlag", "Asia/Pyongyang", "2015-08-14T15:10:00Z"}),
    [](const testing::TestParamInfo<LaterPass>& info) { return std::string(info.param.name); });

// ---- Ranges far into a series ----------------------------------------------

struct SkippedDay {
  const char* name;
  const char* zone;
  QDate day;
};
void PrintTo(const SkippedDay& c, std::ostream* os) { *os << c.name; }

struct RangeStart {
  const char* name;
  int days;  // after the series' first day, two before the skipped one
};
void PrintTo(const RangeStart& c, std::ostream* os) { *os << c.name; }

enum class Ending { Count, Until };
void PrintTo(Ending e, std::ostream* os) { *os << (e == Ending::Count ? "COUNT" : "UNTIL"); }

const SkippedDay kSkippedDays[] = {
    {"Apia", "Pacific/Apia", QDate(2011, 12, 30)},
    {"Kwajalein", "Pacific/Kwajalein", QDate(1993, 8, 21)},
    {"Kiritimati", "Pacific/Kiritimati", QDate(1994, 12, 31)},
    {"Kanton", "Pacific/Kanton", QDate(1994, 12, 31)},
    // TZ naming the zone's file by its path, which the C library takes and
    // Qt's zones do not.
    {"ApiaByPath", "/usr/share/zoneinfo/Pacific/Apia", QDate(2011, 12, 30)},
    {"KiritimatiByPath", "/usr/share/zoneinfo/Pacific/Kiritimati", QDate(1994, 12, 31)},
};
const RangeStart kRangeStarts[] = {{"AtTheStart", 0}, {"AfterTheSkippedDay", 3}, {"AWeekOn", 9}, {"FarOn", 300}};

class SeriesRanges : public testing::TestWithParam<std::tuple<SkippedDay, RangeStart, Ending>> {};

// A daily series, and weekly ones on the skipped day's weekday, the next
// and one more, every week and every other week, from two days before the
// skipped day to a week into a range of two weeks: the range shows the
// instances that the whole series, walked from its first day, has in it,
// its last one included, however far on the range starts. A COUNT series
// has as many instances as the same series with UNTIL, and the same ones.
TEST_P(SeriesRanges, ShowTheWholeSeriesInstancesThatFallInThem) {
  const auto& [skipped, start, ending] = GetParam();
  const LocalZoneScope zone(skipped.zone);
  ASSERT_TRUE(schedule::IsSkippedDay(skipped.day)) << "the zone's days as the test knows them";
  const QDate first = skipped.day.addDays(-2), from = first.addDays(start.days), to = from.addDays(14);
  const QDate last = from.addDays(7);
  static const char* const kCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
  const auto code = [](const QDate& d) { return QLatin1String(kCodes[d.dayOfWeek() - 1]); };
  const auto text = [](const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); };
  const auto listed = [](const std::vector<fw::Ref<Event>>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(inUtc(*e->StartDateTime()) + " " + inUtc(*e->EndDateTime()));
    return out;
  };
  const QString byDay = QStringLiteral("BYDAY=%1,%2,%3")
                           .arg(code(skipped.day), code(skipped.day.addDays(1)), code(skipped.day.addDays(4)));
  const QString rules[] = {QStringLiteral("FREQ=DAILY"), QStringLiteral("FREQ=WEEKLY;") + byDay,
                           QStringLiteral("FREQ=WEEKLY;INTERVAL=2;") + byDay};
  for (const QString& rule : rules) {
    for (const bool allDay : {false, true}) {
      SCOPED_TRACE(rule.toStdString() + (allDay ? ", all-day" : ", timed"));
      const QString times =
          allDay ? QStringLiteral("DTSTART;VALUE=DATE:%1\r\nDTEND;VALUE=DATE:%2").arg(text(first), text(first.addDays(1)))
                 : QStringLiteral("DTSTART:%1T120000\r\nDTEND:%1T130000").arg(text(first));
      const auto read = [&](Calendar& cal, const QString& end) {
        const QString event = QStringLiteral("UID:s\r\nSUMMARY:series\r\n%1\r\nRRULE:%2;%3").arg(times, rule, end);
        cal.FromICS(calendarText({event}));
      };
      const auto whole = [&](Calendar& cal) {
        return shown(cal, first.addDays(-1), last.addDays(2), QStringLiteral("series"));
      };
      Calendar untilCal, countCal;
      read(untilCal, QStringLiteral("UNTIL=") + text(last) + (allDay ? QString() : QStringLiteral("T120000")));
      const auto untilWhole = whole(untilCal);
      read(countCal, QStringLiteral("COUNT=%1").arg(untilWhole.size()));
      Calendar& cal = ending == Ending::Count ? countCal : untilCal;
      const auto all = whole(cal);
      EXPECT_EQ(listed(all), listed(untilWhole));
      ASSERT_FALSE(all.empty());
      ASSERT_GE(all.back()->StartDateTime()->LocalDay(), from) << "the series ends within the range";
      std::vector<fw::Ref<Event>> inRange;
      for (const auto& e : all)
        if (schedule::EventOverlapsRange(e, schedule::DayStart(from), schedule::DayStart(to))) inRange.push_back(e);
      EXPECT_EQ(listed(shown(cal, from, to, QStringLiteral("series"))), listed(inRange));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, SeriesRanges,
                         testing::Combine(testing::ValuesIn(kSkippedDays), testing::ValuesIn(kRangeStarts),
                                          testing::Values(Ending::Count, Ending::Until)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name +
                                  (std::get<2>(info.param) == Ending::Count ? "Count" : "Until");
                         });

// ---- The last year -----------------------------------------------------------

// A DATE start on the last day of 9999 without an end lasts that day; no
// text or document writes a year of five digits, and what they write reads
// back the same, east and west of UTC and where a day was skipped.
TEST(SeriesLastYear, ALastDayWithoutAnEndIsWrittenInFourDigits) {
  for (const char* where : {"Europe/Berlin", "America/Havana", "Pacific/Apia", "Pacific/Kiritimati", "Asia/Dhaka"}) {
    SCOPED_TRACE(where);
    const LocalZoneScope zone(where);
    Calendar read;
    read.FromICS(calendarText({QStringLiteral("UID:a\r\nSUMMARY:last\r\nDTSTART;VALUE=DATE:99991231")}));
    ASSERT_EQ(read.LastEventIndex(), 0);
    const auto e = read.EventAt(0);
    EXPECT_TRUE(e->AllDay());
    EXPECT_EQ(e->EndDateTime()->Year(), 9999);
    EXPECT_GT(*e->EndDateTime(), *e->StartDateTime());
    const QString ics = read.ToICS();
    const QString json = read.ToJSON()->ToString();
    static const QRegularExpression fiveDigits(QStringLiteral("(^|[^0-9])[0-9]{9}"));
    EXPECT_FALSE(ics.contains(fiveDigits)) << ics.toStdString();
    EXPECT_FALSE(json.contains(fiveDigits)) << json.toStdString();
    Calendar fromText, fromJson;
    fromText.FromICS(ics);
    fromJson.FromJSON(fw::New<fw::JSONItem>(json), true);
    for (Calendar* back : {&fromText, &fromJson}) {
      ASSERT_EQ(back->LastEventIndex(), 0);
      EXPECT_EQ(*back->EventAt(0)->StartDateTime(), *e->StartDateTime());
      EXPECT_EQ(*back->EventAt(0)->EndDateTime(), *e->EndDateTime());
      EXPECT_EQ(rowsOn(*back, QDate(9999, 12, 31), QStringLiteral("last")), 1);
    }
    EXPECT_EQ(fromText.ToICS(), ics);
    EXPECT_EQ(fromJson.ToJSON()->ToString(), json);
  }
}

}  // namespace seriesclock
