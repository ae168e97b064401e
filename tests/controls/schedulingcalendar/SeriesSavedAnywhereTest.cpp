// A series saved around clock changes: written in one zone, read in
// Berlin, Tokyo, Havana and New York, in both files, and saved and read
// again there, it shows the same occurrences, as long, with the same ones
// deleted and moved. The cases are those a writer gets wrong when it takes
// a slot's shown wall time for its own (the spring gap), lets a later
// pass's floating form stand for it (a start, an UNTIL) or writes an
// all-day series' exception as a day it did not name.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/values/JSONItem.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFiles.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace seriessaved {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;

// Each shown item as every zone should see it: a timed one by its wall
// time and length in minutes (a series' slots are wall times), an all-day
// one by the local days it covers.
std::vector<std::string> shown(Calendar& cal) {
  std::vector<std::string> out;
  for (const auto& e : Access::Rebuild(cal, UtcAt("2024-03-20 00:00"), UtcAt("2024-11-20 00:00"))) {
    const fw::DateTime &start = *e->StartDateTime(), &end = *e->EndDateTime();
    std::string item = e->Title().toStdString() + " ";
    if (e->AllDay()) {
      const QDate first = start.LocalDay();
      const auto lastMoment = fw::DateTime::FromMilliseconds(end.MillisecondsFrom1970() - 1);
      const QDate last = lastMoment->LocalDay();
      item += first.toString(Qt::ISODate).toStdString();
      if (last != first) item += ".." + last.toString(Qt::ISODate).toStdString();
    } else {
      item += start.ToQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString() + " +" +
              std::to_string((end.MillisecondsFrom1970() - start.MillisecondsFrom1970()) / 60000);
    }
    out.push_back(item);
  }
  std::sort(out.begin(), out.end());
  return out;
}

struct Saved {
  const char* name;
  const char* zone;                               // where it is made and first written
  void (*make)(Calendar&);
  std::vector<std::vector<const char*>> foreign;  // or a text of another program, read there
  std::vector<std::string> items;                 // shown() there and anywhere
};
void PrintTo(const Saved& c, std::ostream* os) { *os << c.name; }

// A single event from `from` to `to` (local times).
void AddSingle(Calendar& cal, const char* title, const char* from, const char* to) {
  cal.AddEvent(fw::New<Event>(QLatin1String(title), QString(), At(from), At(to)));
}

const Saved kSaved[] = {
    // Berlin skips 02:00 to 03:00 on 31 March 2024: the 31st's slot of a
    // series at 02:30 shows at 03:30, but is the series' 02:30 that day.
    {"DeletedInTheGap", "Europe/Berlin",
     [](Calendar& cal) {
       AddSeries(cal, "daily", "2024-03-29 02:30", "2024-03-29 03:00", Frequency::Daily, 5)
           ->ExcludeOccurrence(At("2024-03-31 02:30"));
     },
     {},
     {"daily 2024-03-29 02:30 +30", "daily 2024-03-30 02:30 +30", "daily 2024-04-01 02:30 +30",
      "daily 2024-04-02 02:30 +30"}},
    {"MovedInTheGap", "Europe/Berlin",
     [](Calendar& cal) {
       const auto series = AddSeries(cal, "daily", "2024-03-29 02:00", "2024-03-29 02:30", Frequency::Daily, 4);
       MoveSlot(cal, series, "2024-03-31 02:00", "2024-03-31 12:00", "2024-03-31 12:30");
     },
     {},
     {"daily 2024-03-29 02:00 +30", "daily 2024-03-30 02:00 +30", "daily 2024-04-01 02:00 +30",
      "moved 2024-03-31 12:00 +30"}},
    // 02:40 CET, the later pass of Berlin's repeated hour on 27 October
    // 2024, to 03:10: half an hour each day. Floating, the start names the
    // first pass and the end an hour and a half on.
    {"StartInTheLaterPass", "Europe/Berlin", nullptr,
     {{"UID:s", "DTSTART:20241027T014000Z", "DTEND:20241027T021000Z", "SUMMARY:late", "RRULE:FREQ=DAILY;COUNT=3"}},
     {"late 2024-10-27 02:40 +30", "late 2024-10-28 02:40 +30", "late 2024-10-29 02:40 +30"}},
    // Until 02:30 CET: the 27th's 02:40 of the first pass is before it.
    {"UntilInTheLaterPass", "Europe/Berlin", nullptr,
     {{"UID:s", "DTSTART:20241025T024000", "DTEND:20241025T031000", "SUMMARY:late",
       "RRULE:FREQ=DAILY;UNTIL=20241027T013000Z"}},
     {"late 2024-10-25 02:40 +30", "late 2024-10-26 02:40 +30", "late 2024-10-27 02:40 +30"}},
    // Noon is no slot of a series of whole days: nothing is deleted, and
    // the override replaces no day.
    {"AllDayExceptionsAtNoon", "Europe/Berlin", nullptr,
     {{"UID:s", "DTSTART;VALUE=DATE:20241025", "DTEND;VALUE=DATE:20241026", "SUMMARY:days",
       "RRULE:FREQ=DAILY;COUNT=4", "EXDATE:20241026T120000"},
      {"UID:s", "RECURRENCE-ID:20241027T120000", "DTSTART:20241027T150000", "DTEND:20241027T160000",
       "SUMMARY:moved"}},
     {"days 2024-10-25", "days 2024-10-26", "days 2024-10-27", "days 2024-10-28", "moved 2024-10-27 15:00 +60"}},
    // Havana's midnight comes twice on 3 November 2024 (04:00Z, 05:00Z):
    // the later one is no slot, while its floating form names the day.
    {"AllDayExceptionInARepeatedMidnight", "America/Havana", nullptr,
     {{"UID:s", "DTSTART;VALUE=DATE:20241101", "DTEND;VALUE=DATE:20241102", "SUMMARY:days",
       "RRULE:FREQ=DAILY;COUNT=4", "EXDATE:20241103T050000Z"}},
     {"days 2024-11-01", "days 2024-11-02", "days 2024-11-03", "days 2024-11-04"}},
    // The first occurrence spans a change, so its wall times lie another
    // span apart than it lasts: 01:30 CET to 03:30 CEST is an hour, 01:30
    // CEST to 03:30 CET three, and 01:30 to 02:30 read where 02:30 is
    // skipped ends at 03:30 CEST, an hour on. Read where no change falls
    // then, the wall pair would be two hours.
    {"SpanAcrossTheSpringGap", "Europe/Berlin",
     [](Calendar& cal) { AddSeries(cal, "spring", "2024-03-31 01:30", "2024-03-31 03:30", Frequency::Daily, 3); },
     {},
     {"spring 2024-03-31 01:30 +60", "spring 2024-04-01 01:30 +60", "spring 2024-04-02 01:30 +60"}},
    {"SpanAcrossTheRepeatedHour", "Europe/Berlin",
     [](Calendar& cal) { AddSeries(cal, "autumn", "2024-10-27 01:30", "2024-10-27 03:30", Frequency::Daily, 3); },
     {},
     {"autumn 2024-10-27 01:30 +180", "autumn 2024-10-28 01:30 +180", "autumn 2024-10-29 01:30 +180"}},
    {"FloatingEndInTheGap", "Europe/Berlin", nullptr,
     {{"UID:s", "DTSTART:20240331T013000", "DTEND:20240331T023000", "SUMMARY:gap", "RRULE:FREQ=DAILY;COUNT=3"}},
     {"gap 2024-03-31 01:30 +60", "gap 2024-04-01 01:30 +60", "gap 2024-04-02 01:30 +60"}},
    // An override or a single event across a change (Berlin's clocks go on
    // at 02:00 on 31 March 2024, the last Sunday of March, and back at
    // 03:00 on 27 October): its wall start in any zone, as long as it lasts.
    {"SingleAcrossTheSpringGap", "Europe/Berlin",
     [](Calendar& cal) { AddSingle(cal, "single", "2024-03-31 01:30", "2024-03-31 03:30"); },
     {},
     {"single 2024-03-31 01:30 +60"}},
    {"SingleAcrossTheRepeatedHour", "Europe/Berlin",
     [](Calendar& cal) { AddSingle(cal, "single", "2024-10-27 01:30", "2024-10-27 03:30"); },
     {},
     {"single 2024-10-27 01:30 +180"}},
    {"SingleFloatingEndInTheGap", "Europe/Berlin", nullptr,
     {{"UID:s", "DTSTART:20240331T013000", "DTEND:20240331T023000", "SUMMARY:gap"}},
     {"gap 2024-03-31 01:30 +60"}},
    {"OverrideAcrossTheSpringGap", "Europe/Berlin",
     [](Calendar& cal) {
       const auto series = AddSeries(cal, "daily", "2024-03-30 10:00", "2024-03-30 11:00", Frequency::Daily, 3);
       MoveSlot(cal, series, "2024-03-31 10:00", "2024-03-31 01:30", "2024-03-31 03:30");
     },
     {},
     {"daily 2024-03-30 10:00 +60", "daily 2024-04-01 10:00 +60", "moved 2024-03-31 01:30 +60"}},
    {"OverrideAcrossTheRepeatedHour", "Europe/Berlin",
     [](Calendar& cal) {
       const auto series = AddSeries(cal, "daily", "2024-10-26 10:00", "2024-10-26 11:00", Frequency::Daily, 3);
       MoveSlot(cal, series, "2024-10-27 10:00", "2024-10-27 01:30", "2024-10-27 03:30");
     },
     {},
     {"daily 2024-10-26 10:00 +60", "daily 2024-10-28 10:00 +60", "moved 2024-10-27 01:30 +180"}},
    {"OverrideFloatingEndInTheGap", "Europe/Berlin", nullptr,
     {{"UID:s", "DTSTART:20240330T100000", "DTEND:20240330T110000", "SUMMARY:daily", "RRULE:FREQ=DAILY;COUNT=3"},
      {"UID:s", "RECURRENCE-ID:20240331T100000", "DTSTART:20240331T013000", "DTEND:20240331T023000",
       "SUMMARY:moved"}},
     {"daily 2024-03-30 10:00 +60", "daily 2024-04-01 10:00 +60", "moved 2024-03-31 01:30 +60"}},
    // The same read from another program's zoned and UTC times.
    {"SingleWithZoneAcrossTheSpringGap", "Europe/Berlin", nullptr,
     {{"UID:s", "DTSTART;TZID=Europe/Berlin:20240331T013000", "DTEND;TZID=Europe/Berlin:20240331T033000",
       "SUMMARY:zoned"}},
     {"zoned 2024-03-31 01:30 +60"}},
    {"SingleInUtcAcrossTheSpringGap", "Europe/Berlin", nullptr,
     {{"UID:s", "DTSTART:20240331T003000Z", "DTEND:20240331T013000Z", "SUMMARY:utc"}},
     {"utc 2024-03-31 01:30 +60"}},
    {"OverrideWithZoneAcrossTheSpringGap", "Europe/Berlin", nullptr,
     {{"UID:s", "DTSTART;TZID=Europe/Berlin:20240330T100000", "DTEND;TZID=Europe/Berlin:20240330T110000",
       "SUMMARY:daily", "RRULE:FREQ=DAILY;COUNT=3"},
      {"UID:s", "RECURRENCE-ID;TZID=Europe/Berlin:20240331T100000", "DTSTART;TZID=Europe/Berlin:20240331T013000",
       "DTEND;TZID=Europe/Berlin:20240331T033000", "SUMMARY:moved"}},
     {"daily 2024-03-30 10:00 +60", "daily 2024-04-01 10:00 +60", "moved 2024-03-31 01:30 +60"}},
    // Havana's midnight comes twice on 3 November 2024.
    {"SingleAcrossARepeatedMidnight", "America/Havana",
     [](Calendar& cal) { AddSingle(cal, "single", "2024-11-02 23:30", "2024-11-03 01:30"); },
     {},
     {"single 2024-11-02 23:30 +180"}},
};

class SeriesSavedAnywhere : public testing::TestWithParam<std::tuple<Saved, const char*, File>> {};

TEST_P(SeriesSavedAnywhere, ShowsTheSameOccurrences) {
  const auto& [c, where, file] = GetParam();
  const auto make = [&c = c](Calendar& cal) {
    if (c.make)
      c.make(cal);
    else
      cal.FromICS(IcsText(c.foreign));
  };
  ExpectSavedTwice({c.zone, make, shown, c.items}, where, file);
}

INSTANTIATE_TEST_SUITE_P(Zones, SeriesSavedAnywhere,
                         testing::Combine(testing::ValuesIn(kSaved), ReadBackZones(), BothFiles()),
                         CaseZoneFileName);

// ---- A timed series from midnight to midnight ---------------------------------

// Read from another program's text, a timed series from a midnight to a
// midnight lasts, each time, as many seconds as its first (RFC 5545's
// exact duration); whole days span their calendar days. Saved where a day
// of 23 or 25 hours (or Apia's skipped 30 December 2011, which makes a
// 24-hour day of two) lies within its occurrences, it stays timed and
// reads back with the same starts and ends, saved again the same; a
// one-off and a series over days of 24 hours keep the whole days' form.
struct MidnightSeries {
  const char* name;
  const char* zone;  // read, saved and read back there
  std::vector<std::vector<const char*>> text;
  const char* from;  // the range compared, UTC
  const char* to;
  std::vector<std::string> shown;  // Listed(): the moments, in UTC
  bool wholeDays;                  // written as whole days
};
void PrintTo(const MidnightSeries& c, std::ostream* os) { *os << c.name; }

const MidnightSeries kMidnightSeries[] = {
    // Santiago's clocks go back from midnight to 23:00 on 3 April 2027:
    // that day lasts 25 hours.
    {"SantiagoAcrossALongDay", "America/Santiago",
     {{"UID:s", "DTSTART:20270402T000000", "DTEND:20270403T000000", "SUMMARY:daily", "RRULE:FREQ=DAILY;COUNT=3"}},
     "2027-04-01 00:00", "2027-04-10 00:00",
     {"daily 2027-04-02 03:00Z 2027-04-03 03:00Z", "daily 2027-04-03 03:00Z 2027-04-04 03:00Z",
      "daily 2027-04-04 04:00Z 2027-04-05 04:00Z"},
     false},
    // Havana's go back from 01:00 to midnight on 7 November 2027: the
    // series' first day, 25 hours, its length.
    {"HavanaFromALongDay", "America/Havana",
     {{"UID:s", "DTSTART:20271107T000000", "DTEND:20271108T000000", "SUMMARY:daily", "RRULE:FREQ=DAILY;COUNT=3"}},
     "2027-11-06 00:00", "2027-11-12 00:00",
     {"daily 2027-11-07 04:00Z 2027-11-08 05:00Z", "daily 2027-11-08 05:00Z 2027-11-09 06:00Z",
      "daily 2027-11-09 05:00Z 2027-11-10 06:00Z"},
     false},
    // Nuuk's skip 23:00 to midnight on 27 March 2027: 23 hours.
    {"NuukAcrossAShortDay", "America/Nuuk",
     {{"UID:s", "DTSTART:20270326T000000", "DTEND:20270327T000000", "SUMMARY:daily", "RRULE:FREQ=DAILY;COUNT=3"}},
     "2027-03-25 00:00", "2027-03-31 00:00",
     {"daily 2027-03-26 02:00Z 2027-03-27 02:00Z", "daily 2027-03-27 02:00Z 2027-03-28 02:00Z",
      "daily 2027-03-28 01:00Z 2027-03-29 01:00Z"},
     false},
    // Apia skipped 30 December 2011: 29 December's midnight to the next
    // is 31 December's, 24 hours over two days, which whole days would
    // make 48 hours each.
    {"ApiaOverTheSkippedDay", "Pacific/Apia",
     {{"UID:s", "DTSTART:20111229T000000", "DTEND:20111231T000000", "SUMMARY:daily", "RRULE:FREQ=DAILY;COUNT=3"}},
     "2011-12-27 00:00", "2012-01-05 00:00",
     {"daily 2011-12-29 10:00Z 2011-12-30 10:00Z", "daily 2011-12-30 10:00Z 2011-12-31 10:00Z",
      "daily 2011-12-31 10:00Z 2012-01-01 10:00Z"},
     false},
    // Days of 24 hours: whole days, in Santiago too.
    {"BerlinInJune", "Europe/Berlin",
     {{"UID:s", "DTSTART:20270610T000000", "DTEND:20270611T000000", "SUMMARY:daily", "RRULE:FREQ=DAILY;COUNT=3"}},
     "2027-06-09 00:00", "2027-06-15 00:00",
     {"daily 2027-06-09 22:00Z 2027-06-10 22:00Z", "daily 2027-06-10 22:00Z 2027-06-11 22:00Z",
      "daily 2027-06-11 22:00Z 2027-06-12 22:00Z"},
     true},
    {"SantiagoAfterTheLongDay", "America/Santiago",
     {{"UID:s", "DTSTART:20270410T000000", "DTEND:20270411T000000", "SUMMARY:daily", "RRULE:FREQ=DAILY;COUNT=3"}},
     "2027-04-09 00:00", "2027-04-15 00:00",
     {"daily 2027-04-10 04:00Z 2027-04-11 04:00Z", "daily 2027-04-11 04:00Z 2027-04-12 04:00Z",
      "daily 2027-04-12 04:00Z 2027-04-13 04:00Z"},
     true},
    // Berlin's clocks change on Sundays: Wednesdays, weekly for ever, are
    // never a day of 23 or 25 hours.
    {"BerlinWednesdaysForEver", "Europe/Berlin",
     {{"UID:s", "DTSTART:20270303T000000", "DTEND:20270304T000000", "SUMMARY:weekly", "RRULE:FREQ=WEEKLY"}},
     "2027-03-01 00:00", "2027-04-08 00:00",
     {"weekly 2027-03-02 23:00Z 2027-03-03 23:00Z", "weekly 2027-03-09 23:00Z 2027-03-10 23:00Z",
      "weekly 2027-03-16 23:00Z 2027-03-17 23:00Z", "weekly 2027-03-23 23:00Z 2027-03-24 23:00Z",
      "weekly 2027-03-30 22:00Z 2027-03-31 22:00Z", "weekly 2027-04-06 22:00Z 2027-04-07 22:00Z"},
     true},
    // Monthly on the 29th for ever: a year of it meets no change of
    // Berlin's clocks, but 29 October 2028, a last Sunday, lasts 25 hours.
    {"BerlinOnThe29thForEver", "Europe/Berlin",
     {{"UID:s", "DTSTART:20270429T000000", "DTEND:20270430T000000", "SUMMARY:monthly", "RRULE:FREQ=MONTHLY"}},
     "2028-10-28 00:00", "2028-10-31 00:00",
     {"monthly 2028-10-28 22:00Z 2028-10-29 22:00Z"},
     false},
    {"BerlinOnThe15thForEver", "Europe/Berlin",
     {{"UID:s", "DTSTART:20270115T000000", "DTEND:20270116T000000", "SUMMARY:monthly", "RRULE:FREQ=MONTHLY"}},
     "2028-10-14 00:00", "2028-10-17 00:00",
     {"monthly 2028-10-14 22:00Z 2028-10-15 22:00Z"},
     true},
    // A one-off is its days: Santiago's long day, whole.
    {"SantiagoOneOffOfTheLongDay", "America/Santiago",
     {{"UID:s", "DTSTART:20270403T000000", "DTEND:20270404T000000", "SUMMARY:once"}},
     "2027-04-01 00:00", "2027-04-10 00:00",
     {"once 2027-04-03 03:00Z 2027-04-04 04:00Z"},
     true},
};

class MidnightSeriesSaved : public testing::TestWithParam<std::tuple<MidnightSeries, File>> {};

TEST_P(MidnightSeriesSaved, ReadsBackWithTheOccurrencesItHad) {
  const auto& [c, file] = GetParam();
  const auto make = [&c = c](Calendar& cal) { cal.FromICS(IcsText(c.text)); };
  const auto shown = [&c = c](Calendar& cal) { return Listed(Access::Rebuild(cal, UtcAt(c.from), UtcAt(c.to))); };
  // The iCalendar text's form, whichever file the trip saves.
  const auto written = [&c = c](Calendar& cal) {
    const QString ics = cal.ToICS();
    const QString start = QString::fromLatin1(c.text[0][1]).mid(8, 8);
    EXPECT_EQ(ics.contains(QStringLiteral("\r\nDTSTART;VALUE=DATE:%1\r\n").arg(start)), c.wholeDays)
        << ics.toStdString();
    EXPECT_EQ(ics.contains(QStringLiteral("\r\nDTSTART:%1T000000\r\n").arg(start)), !c.wholeDays)
        << ics.toStdString();
  };
  ExpectSavedTwice({c.zone, make, shown, c.shown, /*sameText=*/true, written}, c.zone, file);
}

INSTANTIATE_TEST_SUITE_P(Zones, MidnightSeriesSaved, testing::Combine(testing::ValuesIn(kMidnightSeries), BothFiles()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == File::ICS ? "ICS" : "JSON");
                         });

// ---- The JSON document's all-day times --------------------------------------

struct AllDayTexts {
  const char* name;
  const char* zone;
  const char* day;  // an all-day series of four days from it: the third deleted, the fourth moved
  std::vector<std::string> entries;
};
void PrintTo(const AllDayTexts& c, std::ostream* os) { *os << c.name; }

class AllDayInFull : public testing::TestWithParam<AllDayTexts> {};

// Full date-time texts with "allDay" true, every all-day time at its day's
// start as that date's midnight, also where the clocks skip it; read where
// it was written, the same document again.
TEST_P(AllDayInFull, WritesEachDayStartAsItsMidnight) {
  const AllDayTexts& c = GetParam();
  const LocalZoneScope zone(c.zone);
  const QDate first = QDate::fromString(QLatin1String(c.day), Qt::ISODate);
  const auto dayStart = [&](int days) { return KestovaVuvOzodoravSchedule::DayStart(first.addDays(days)); };
  Calendar cal;
  auto series = fw::New<Event>(QStringLiteral("days"), QString(), dayStart(0), dayStart(1));
  series->AllDay(true);
  series->RecurrenceFrequency(Frequency::Daily);
  series->RecurrenceEndDateTime(dayStart(3));
  cal.AddEvent(series);
  series->ExcludeOccurrence(dayStart(2));
  const auto moved = cal.CreateOccurrenceOverride(series, dayStart(3));
  moved->StartDateTime(dayStart(5));
  moved->EndDateTime(dayStart(6));
  EXPECT_EQ(Entries(cal.ToJSON(), /*titled=*/false), c.entries);
  Calendar back;
  back.FromJSON(cal.ToJSON(), true);
  EXPECT_EQ(back.ToJSON()->ToString(), cal.ToJSON()->ToString());
}

INSTANTIATE_TEST_SUITE_P(
    Zones, AllDayInFull,
    testing::Values(AllDayTexts{"Berlin",
                                "Europe/Berlin",
                                "2024-03-11",
                                {"20240311T000000 20240312T000000 until 20240314T000000 except 20240313T000000",
                                 "20240316T000000 20240317T000000 for 20240314T000000"}},
                    // 10 March 2024 begins at 01:00.
                    AllDayTexts{"Havana",
                                "America/Havana",
                                "2024-03-10",
                                {"20240310T000000 20240311T000000 until 20240313T000000 except 20240312T000000",
                                 "20240315T000000 20240316T000000 for 20240313T000000"}}),
    [](const testing::TestParamInfo<AllDayTexts>& info) { return std::string(info.param.name); });

// ---- A day the clocks skip ----------------------------------------------------

// Apia skips 30 December 2011: an all-day event of that day has no moment
// there, and starts and ends at the 31st's first. It still names the 30th,
// so a zone that has that day shows it there; and read where the day is
// skipped, it is written as the 30th again.
struct SkippedDay {
  const char* name;
  File source;  // the form it is first read in, in Apia
  const char* text;
};
void PrintTo(const SkippedDay& c, std::ostream* os) { *os << c.name; }

const SkippedDay kSkippedDay[] = {
    {"DateWithoutEnd", File::ICS,
     "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20111230\r\nSUMMARY:day\r\nEND:VEVENT\r\n"
     "END:VCALENDAR\r\n"},
    {"DatesWithEnd", File::ICS,
     "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20111230\r\nDTEND;VALUE=DATE:20111231\r\n"
     "SUMMARY:day\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
    {"DaysLength", File::ICS,
     "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20111230\r\nDURATION:P1D\r\n"
     "SUMMARY:day\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
    {"Document", File::JSON,
     R"({"events":[{"title":"day","startDateTime":"20111230T000000","endDateTime":"20111231T000000",)"
     R"("allDay":true}]})"},
};

class SkippedDayKeptAnywhere : public testing::TestWithParam<std::tuple<SkippedDay, const char*, File>> {};

TEST_P(SkippedDayKeptAnywhere, NamesTheDayItWasGiven) {
  const auto& [c, where, file] = GetParam();
  const std::string named = file == File::ICS ? "DTSTART;VALUE=DATE:20111230 DTEND;VALUE=DATE:20111231"
                                              : "20111230T000000 20111231T000000";
  const auto expectedDays = [](const char* zone) {
    return std::string(zone) == "Pacific/Apia" ? std::string("none") : std::string("2011-12-30");
  };
  QString text;
  {
    const LocalZoneScope zone("Pacific/Apia");
    Calendar cal;
    ReadInto(cal, QString::fromLatin1(c.text), c.source);
    EXPECT_EQ(DaysOf(cal), "none");
    text = Written(cal, file);
    EXPECT_EQ(NamedStartAndEnd(text, file), named);
  }
  const LocalZoneScope zone(where);
  Calendar back;
  ReadInto(back, text, file);
  EXPECT_EQ(DaysOf(back), expectedDays(where)) << text.toStdString();
  const QString again = Written(back, file);
  EXPECT_EQ(again, text);
  const LocalZoneScope apia("Pacific/Apia");
  Calendar twice;
  ReadInto(twice, again, file);
  EXPECT_EQ(DaysOf(twice), "none");
  EXPECT_EQ(Written(twice, file), text);
}

INSTANTIATE_TEST_SUITE_P(Zones, SkippedDayKeptAnywhere,
                         testing::Combine(testing::ValuesIn(kSkippedDay), ReadBackZones(), BothFiles()),
                         CaseZoneFileName);

// ---- A date alone under a gap across midnight ---------------------------------

// A hand-written rule whose daylight time begins at 23:30 on 10 March 2024:
// the clocks go to 00:30, so the 11th starts there, half an hour before its
// midnight read with the offset before the change. A day deleted from an
// all-day series, in either file, stays deleted through the other, and
// each file is written the same again.
TEST(SeriesSavedGapAcrossMidnight, ADeletedDayStaysDeletedThroughEitherFile) {
  const LocalZoneScope zone("XST5XDT,M3.2.0/23:30,M11.1.0/1");
  const auto days = [](Calendar& cal) {
    std::vector<std::string> out;
    for (const auto& e : Access::Rebuild(cal, UtcAt("2024-03-01 00:00"), UtcAt("2024-03-20 00:00")))
      out.push_back(e->StartDateTime()->LocalDay().toString(Qt::ISODate).toStdString() +
                    " " + Show(*e->StartDateTime()));
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> expected = {"2024-03-09 2024-03-09 00:00 -05:00", "2024-03-10 2024-03-10 00:00 -05:00",
                                             "2024-03-12 2024-03-12 00:00 -04:00"};
  const QString document = QStringLiteral(
      R"({"events":[{"title":"days","startDateTime":"20240309T000000","endDateTime":"20240310T000000",)"
      R"("allDay":true,"recurrenceFrequency":"DAILY","recurrenceOccurrenceCount":4,)"
      R"("excludedOccurrenceStartDateTimes":["20240311T000000"]}]})");
  const QString text = IcsText({{"UID:s", "DTSTART;VALUE=DATE:20240309", "DTEND;VALUE=DATE:20240310", "SUMMARY:days",
                                 "RRULE:FREQ=DAILY;COUNT=4", "EXDATE;VALUE=DATE:20240311"}});
  for (const File first : {File::JSON, File::ICS}) {
    SCOPED_TRACE(first == File::ICS ? "from ICS" : "from JSON");
    Calendar cal;
    ReadInto(cal, first == File::ICS ? text : document, first);
    ASSERT_EQ(days(cal), expected);
    for (const File then : {File::ICS, File::JSON}) {
      const QString saved = Written(cal, then);
      Calendar back;
      ReadInto(back, saved, then);
      EXPECT_EQ(days(back), expected) << saved.toStdString();
      EXPECT_EQ(Written(back, then), saved);
      EXPECT_FALSE(saved.contains(QLatin1String("T010000"))) << saved.toStdString();
    }
  }
}

// ---- A length past the years -------------------------------------------------

// A length whose end no text of four-digit years carries is refused alike
// in seconds and in days: the event has no end of its own, in both files.
TEST(SeriesSavedLength, OnePastTheYearsIsRefusedInSecondsAsInDays) {
  const LocalZoneScope zone("Europe/Berlin");
  for (const char* length : {"PT400000000000S", "P4629630D", "-PT400000000000S"}) {
    SCOPED_TRACE(length);
    Calendar ics;
    ics.FromICS(IcsText({{"UID:e", "DTSTART:20240301T100000", "SUMMARY:e"}}).replace(
        QStringLiteral("SUMMARY:e"), QStringLiteral("SUMMARY:e\r\nDURATION:") + QLatin1String(length)));
    ASSERT_EQ(ics.LastEventIndex(), 0);
    EXPECT_EQ(*ics.EventAt(0)->EndDateTime(), *At("2024-03-01 10:00"));
    Calendar json;
    const QString document =
        QStringLiteral(R"({"events":[{"title":"e","startDateTime":"20240301T100000","endDateTime":"%1"}]})");
    json.FromJSON(fw::New<fw::JSONItem>(document.arg(QLatin1String(length))), true);
    ASSERT_EQ(json.LastEventIndex(), 0);
    EXPECT_EQ(*json.EventAt(0)->EndDateTime(), *At("2024-03-01 10:00"));
  }
}

}  // namespace seriessaved
