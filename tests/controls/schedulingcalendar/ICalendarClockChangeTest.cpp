// The calendar's readers around clock changes: an EXDATE, a RECURRENCE-ID
// or an all-day end that names a wall time which occurs twice names its
// first pass, whatever the order of the events and of their lines (an
// event on the other side of the change read first used to leave the C
// library reading the other pass). A moment in the later pass is written so
// that it reads back as itself, in both files, while a series and its
// exceptions keep their wall times: written in Berlin, read in any zone,
// the same items. A DATE start without an end lasts its day.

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
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = KestovaVuvOzodorav::CalendarViews;

namespace {

struct ChangeText {
  const char* name;
  const char* zone;
  std::vector<std::vector<const char*>> events;
  const char* from;  // the range whose events are compared, UTC
  const char* to;
  std::vector<std::string> shown;  // Listed(), for either order
};

void PrintTo(const ChangeText& c, std::ostream* os) { *os << c.name; }

class ICalendarAcrossAChange : public testing::TestWithParam<ChangeText> {};

TEST_P(ICalendarAcrossAChange, NamesTheFirstPassInEitherOrder) {
  const ChangeText& c = GetParam();
  const LocalZoneScope zone(c.zone);
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "in order");
    Calendar cal;
    cal.FromICS(IcsText(c.events, reversed));
    EXPECT_EQ(Listed(Access::Rebuild(cal, UtcAt(c.from), UtcAt(c.to))), c.shown);
  }
}

// Each has an event on the far side of the change (winter in Berlin, where
// 02:30 on 27 October 2024 comes first in summer time, 00:30Z).
INSTANTIATE_TEST_SUITE_P(
    Texts, ICalendarAcrossAChange,
    testing::Values(
        ChangeText{"ExcludedInTheRepeatedHour",
                   "Europe/Berlin",
                   {{"UID:s", "DTSTART:20241025T023000", "DTEND:20241025T030000", "SUMMARY:daily",
                     "RRULE:FREQ=DAILY;COUNT=5", "EXDATE:20241027T023000"},
                    {"UID:w", "DTSTART:20241115T100000", "DTEND:20241115T110000", "SUMMARY:winter"}},
                   "2024-10-24 00:00",
                   "2024-10-31 00:00",
                   {"daily 2024-10-25 00:30Z 2024-10-25 01:00Z", "daily 2024-10-26 00:30Z 2024-10-26 01:00Z",
                    "daily 2024-10-28 01:30Z 2024-10-28 02:00Z", "daily 2024-10-29 01:30Z 2024-10-29 02:00Z"}},
        ChangeText{"MovedFromTheRepeatedHour",
                   "Europe/Berlin",
                   {{"UID:w", "DTSTART:20241115T100000", "DTEND:20241115T110000", "SUMMARY:winter"},
                    {"UID:s", "RECURRENCE-ID:20241027T023000", "DTSTART:20241027T120000", "DTEND:20241027T123000",
                     "SUMMARY:moved"},
                    {"UID:s", "DTSTART:20241025T023000", "DTEND:20241025T030000", "SUMMARY:daily",
                     "RRULE:FREQ=DAILY;COUNT=4"}},
                   "2024-10-24 00:00",
                   "2024-10-31 00:00",
                   {"daily 2024-10-25 00:30Z 2024-10-25 01:00Z", "daily 2024-10-26 00:30Z 2024-10-26 01:00Z",
                    "daily 2024-10-28 01:30Z 2024-10-28 02:00Z", "moved 2024-10-27 11:00Z 2024-10-27 11:30Z"}},
        // Midnight comes twice on 3 November 2024: 04:00Z, then 05:00Z.
        ChangeText{"AllDayEndsOnARepeatedMidnight",
                   "America/Havana",
                   {{"UID:w", "DTSTART:20241201T100000", "SUMMARY:winter"},
                    {"UID:a", "DTSTART;VALUE=DATE:20241102", "DTEND;VALUE=DATE:20241103", "SUMMARY:before"},
                    {"UID:b", "DTSTART;VALUE=DATE:20241103", "DTEND;VALUE=DATE:20241104", "SUMMARY:of"},
                    {"UID:x", "DTSTART;VALUE=DATE:20241031", "RRULE:FREQ=DAILY;COUNT=5",
                     "EXDATE;VALUE=DATE:20241103", "SUMMARY:days"}},
                   "2024-11-01 04:00",
                   "2024-11-05 04:00",
                   {"before 2024-11-02 04:00Z 2024-11-03 04:00Z", "days 2024-11-01 04:00Z 2024-11-02 04:00Z",
                    "days 2024-11-02 04:00Z 2024-11-03 04:00Z", "days 2024-11-04 05:00Z 2024-11-05 05:00Z",
                    "of 2024-11-03 04:00Z 2024-11-04 05:00Z"}},
        // The last hour of 31 December 2009 came twice: 16:00Z, then 17:00Z.
        ChangeText{"ExcludedInARepeatedLastHour",
                   "Asia/Dhaka",
                   {{"UID:w", "DTSTART:20100115T100000", "SUMMARY:winter"},
                    {"UID:s", "DTSTART:20091230T233000", "DTEND:20091230T234500", "SUMMARY:late",
                     "RRULE:FREQ=DAILY;COUNT=3", "EXDATE:20091231T233000"}},
                   "2009-12-29 00:00",
                   "2010-01-02 00:00",
                   {"late 2009-12-30 16:30Z 2009-12-30 16:45Z", "late 2010-01-01 17:30Z 2010-01-01 17:45Z"}}),
    [](const testing::TestParamInfo<ChangeText>& info) { return std::string(info.param.name); });

// The JSON document reads its dates the same way: an exclusion in the
// repeated hour takes the occurrence's first pass, read after the series'
// winter end and with a winter event before or after it.
TEST(ICalendarAcrossAChangeJson, AnExclusionNamesTheFirstPassInEitherOrder) {
  const LocalZoneScope zone("Europe/Berlin");
  const QString series = QStringLiteral(
      R"({"title":"daily","startDateTime":"20241025T023000","endDateTime":"20241025T030000",)"
      R"("recurrenceFrequency":"DAILY","recurrenceOccurrenceCount":4,"recurrenceEndDateTime":"20241201T000000",)"
      R"("excludedOccurrenceStartDateTimes":["20241027T023000"]})");
  const QString winter =
      QStringLiteral(R"({"title":"winter","startDateTime":"20241115T100000","endDateTime":"20241115T110000"})");
  for (const bool winterFirst : {true, false}) {
    SCOPED_TRACE(winterFirst ? "winter first" : "winter last");
    Calendar cal;
    cal.FromJSON(fw::New<fw::JSONItem>(QStringLiteral(R"({"version":1,"events":[%1,%2],"restrictions":{}})")
                                           .arg(winterFirst ? winter : series, winterFirst ? series : winter)),
                 false);
    EXPECT_EQ(Listed(Access::Rebuild(cal, UtcAt("2024-10-24 00:00"), UtcAt("2024-10-31 00:00"))),
              (std::vector<std::string>{"daily 2024-10-25 00:30Z 2024-10-25 01:00Z",
                                        "daily 2024-10-26 00:30Z 2024-10-26 01:00Z",
                                        "daily 2024-10-28 01:30Z 2024-10-28 02:00Z"}));
  }
}

// A moment in the later pass of the repeated hour (02:30 CET, 01:30Z) is
// written in UTC, which reads back as itself, and so is the other time of
// its event. A series' times stay floating, its UNTIL in the later pass
// too, as the last wall time of the repeated hour, whose first pass comes
// after every slot the later pass ends: the same slots. Both files, each
// kind of date-time they carry.
TEST(ICalendarAcrossAChangeTrip, TheLaterPassComesBackAsItself) {
  const LocalZoneScope zone("Europe/Berlin");
  const auto later = fw::DateTime::FromMilliseconds(UtcAt("2024-10-27 01:30")->MillisecondsFrom1970());
  const auto first = fw::DateTime::FromMilliseconds(UtcAt("2024-10-27 00:30")->MillisecondsFrom1970());
  const fw::DateInterval twentyMinutes(0, 0, 0, 0, 20), aDay(0, 0, 1);
  Calendar cal;
  cal.AddEvent(fw::New<Event>(QStringLiteral("later"), QString(), later, later->AddInterval(twentyMinutes)));
  auto series = fw::New<Event>(QStringLiteral("series"), QString(), first->SubtractInterval(aDay),
                               first->SubtractInterval(aDay)->AddInterval(twentyMinutes));
  series->RecurrenceFrequency(Frequency::Daily);
  series->RecurrenceEndDateTime(later);
  series->ExcludeOccurrence(first);
  cal.AddEvent(series);
  const QString written = cal.ToICS();
  for (const char* line : {"DTSTART:20241027T013000Z", "DTEND:20241027T015000Z", "DTSTART:20241026T023000",
                           "DTEND:20241026T025000", "RRULE:FREQ=DAILY;UNTIL=20241027T025959",
                           "EXDATE:20241027T023000"})
    EXPECT_TRUE(written.contains(QStringLiteral("\r\n%1\r\n").arg(QLatin1String(line)))) << line << "\n" << written.toStdString();

  const auto same = [&](const Calendar& back) {
    ASSERT_EQ(back.LastEventIndex(), 1);
    EXPECT_EQ(Listed({back.EventAt(0), back.EventAt(1)}), Listed({cal.EventAt(0), cal.EventAt(1)}));
    EXPECT_EQ(InUtc(*back.EventAt(1)->RecurrenceEndDateTime()), "2024-10-27 00:59Z");
    EXPECT_EQ(back.EventAt(1)->RecurrenceEndDateTime()->Second(), 59);
    EXPECT_TRUE(back.EventAt(1)->IsOccurrenceExcluded(first));
  };
  Calendar fromText;
  fromText.FromICS(written);
  same(fromText);
  EXPECT_EQ(fromText.ToICS(), written);

  const QString json = cal.ToJSON()->ToString();
  Calendar fromJson;
  fromJson.FromJSON(fw::New<fw::JSONItem>(json), true);
  same(fromJson);
  EXPECT_EQ(fromJson.ToJSON()->ToString(), json);
}

// ---- Written in Berlin, read anywhere ---------------------------------------

// Berlin's calendar, in the order added: a daily series at 02:30 from 25
// October 2024 until the 29th, the 29th deleted and the 28th moved to 02:45
// of the repeated hour's later pass on the 27th (01:45Z); a daily series of
// two whose own first start lies in that later pass (02:40 CET, 01:40Z); an
// event there (01:10Z to 01:40Z); and one from 00:30 of the year 1, which
// UTC cannot carry (it is the year 0 there), to 01:20Z.
void berlinCalendar(Calendar& cal) {
  const auto moment = [](const char* utc) {
    return fw::DateTime::FromMilliseconds(UtcAt(utc)->MillisecondsFrom1970());
  };
  auto daily = fw::New<Event>(QStringLiteral("daily"), QString(), At("2024-10-25 02:30"), At("2024-10-25 03:00"));
  daily->RecurrenceFrequency(Frequency::Daily);
  daily->RecurrenceEndDateTime(At("2024-10-29 02:30"));
  cal.AddEvent(daily);
  daily->ExcludeOccurrence(At("2024-10-29 02:30"));
  const auto moved = cal.CreateOccurrenceOverride(daily, At("2024-10-28 02:30"));
  moved->Title(QStringLiteral("moved"));
  moved->StartDateTime(moment("2024-10-27 01:45"));
  moved->EndDateTime(moment("2024-10-27 02:15"));
  auto late = fw::New<Event>(QStringLiteral("late"), QString(), moment("2024-10-27 01:40"), moment("2024-10-27 01:50"));
  late->RecurrenceFrequency(Frequency::Daily);
  late->RecurrenceOccurrenceCount(2);
  cal.AddEvent(late);
  cal.AddEvent(
      fw::New<Event>(QStringLiteral("later"), QString(), moment("2024-10-27 01:10"), moment("2024-10-27 01:40")));
  cal.AddEvent(
      fw::New<Event>(QStringLiteral("ancient"), QString(), At("0001-01-01 00:30"), moment("2024-10-27 01:20")));
}

// Each shown item as a reader anywhere should see it: a series' instances
// by their wall time and length (their slots are wall times), the moved
// instance and the event in the later pass by their moments, the long
// event by its wall start and its end's moment.
std::vector<std::string> seen(const std::vector<fw::Ref<Event>>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) {
    const std::string title = e->Title().toStdString();
    const fw::DateTime &start = *e->StartDateTime(), &end = *e->EndDateTime();
    const std::string wall = start.ToQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    if (title == "daily" || title == "late")
      out.push_back(title + " " + wall + " +" +
                    std::to_string((end.MillisecondsFrom1970() - start.MillisecondsFrom1970()) / 60000));
    else if (title == "ancient")
      out.push_back(title + " " + wall + " " + InUtc(end));
    else
      out.push_back(title + " " + InUtc(start) + " " + InUtc(end));
  }
  std::sort(out.begin(), out.end());
  return out;
}

const std::vector<std::string> kBerlinSeen = {
    "ancient 0001-01-01 00:30 2024-10-27 01:20Z", "daily 2024-10-25 02:30 +30", "daily 2024-10-26 02:30 +30",
    "daily 2024-10-27 02:30 +30",                 "late 2024-10-27 02:40 +10",  "late 2024-10-28 02:40 +10",
    "later 2024-10-27 01:10Z 2024-10-27 01:40Z",  "moved 2024-10-27 01:45Z 2024-10-27 02:15Z"};

// The forms each file writes: the series, its UNTIL, EXDATE and its
// override's RECURRENCE-ID floating; the override's own times, the event's
// and the long event's end in UTC; the year 1 in its wall form.
const char* const kBerlinLines[] = {
    "DTSTART:20241025T023000",        "DTEND:20241025T030000", "RRULE:FREQ=DAILY;UNTIL=20241029T023000",
    "EXDATE:20241029T023000",         "RECURRENCE-ID:20241028T023000", "DTSTART:20241027T014500Z",
    "DTEND:20241027T021500Z",         "DTSTART:20241027T024000",       "DTEND:20241027T025000",
    "DTSTART:20241027T011000Z",       "DTEND:20241027T014000Z",        "DTSTART:00010101T003000",
    "DTEND:20241027T012000Z"};
const std::vector<std::string> kBerlinEntries = {
    "ancient 00010101T003000 20241027T012000Z",
    "daily 20241025T023000 20241025T030000 until 20241029T023000 except 20241029T023000",
    "late 20241027T024000 20241027T025000",
    "later 20241027T011000Z 20241027T014000Z",
    "moved 20241027T014500Z 20241027T021500Z for 20241028T023000"};

class WrittenInBerlin : public testing::TestWithParam<std::tuple<const char*, File>> {};

// Written in Berlin, read in Berlin, Tokyo, Havana and New York: the same
// items as Berlin shows, each exception in its slot.
TEST_P(WrittenInBerlin, ReadsAsTheSameItemsAnywhere) {
  const auto& [where, file] = GetParam();
  QString text;
  {
    const LocalZoneScope zone("Europe/Berlin");
    Calendar cal;
    berlinCalendar(cal);
    ASSERT_EQ(seen(Access::Rebuild(cal, UtcAt("2024-10-24 00:00"), UtcAt("2024-11-01 00:00"))), kBerlinSeen);
    if (file == File::ICS) {
      text = cal.ToICS();
      for (const char* line : kBerlinLines)
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n%1\r\n").arg(QLatin1String(line))))
            << line << "\n" << text.toStdString();
    } else {
      const auto document = cal.ToJSON();
      EXPECT_EQ(Entries(document, /*titled=*/true), kBerlinEntries);
      text = document->ToString();
    }
  }
  const LocalZoneScope zone(where);
  Calendar back;
  ReadInto(back, text, file);
  EXPECT_EQ(seen(Access::Rebuild(back, UtcAt("2024-10-24 00:00"), UtcAt("2024-11-01 00:00"))), kBerlinSeen)
      << text.toStdString();
  if (std::string(where) != "Europe/Berlin") return;
  // The series whose own first start lay in the later pass starts, read
  // back, at that wall time's first pass: a floating time names it (RFC
  // 5545 3.3.5), and its slots, exceptions included, keep their wall times.
  fw::Ref<Event> late;
  for (int64_t i = 0; i <= back.LastEventIndex(); ++i)
    if (back.EventAt(i)->Title() == QLatin1String("late")) late = back.EventAt(i);
  ASSERT_TRUE(late);
  EXPECT_EQ(InUtc(*late->StartDateTime()), "2024-10-27 00:40Z");
}

INSTANTIATE_TEST_SUITE_P(Zones, WrittenInBerlin,
                         testing::Combine(ReadBackZones(), BothFiles()),
                         [](const auto& info) {
                           return ZoneName(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) == File::ICS ? "ICS" : "JSON");
                         });

// ---- All-day series from a skipped midnight, read anywhere ------------------

// "title first-day[..last-day]" of each shown item, as the local days its
// moments lie on where it is read, sorted.
std::vector<std::string> shownDays(Calendar& cal) {
  std::vector<std::string> out;
  for (const auto& e : Access::Rebuild(cal, UtcAt("2024-03-01 00:00"), UtcAt("2025-06-01 00:00"))) {
    const fw::DateTime &start = *e->StartDateTime(), &end = *e->EndDateTime();
    const QDate first = start.LocalDay();
    const QDate last =
        end > start ? fw::DateTime::FromMilliseconds(end.MillisecondsFrom1970() - 1)->LocalDay()
                    : first;
    std::string entry = e->Title().toStdString() + " " + first.toString(Qt::ISODate).toStdString();
    if (last != first) entry += ".." + last.toString(Qt::ISODate).toStdString();
    out.push_back(entry);
  }
  std::sort(out.begin(), out.end());
  return out;
}

struct SkippedMidnight {
  const char* name;
  const char* zone;
  void (*make)(Calendar&);
  std::vector<std::string> days;  // shownDays() where written and anywhere
};
void PrintTo(const SkippedMidnight& c, std::ostream* os) { *os << c.name; }

const SkippedMidnight kSkippedMidnights[] = {
    // 10 March 2024 begins at 01:00.
    {"Havana", "America/Havana",
     [](Calendar& cal) {
       const auto days = AddAllDaySeries(cal, "days", "2024-03-10", "2024-03-11", Frequency::Daily, 5);
       days->ExcludeOccurrence(At("2024-03-12"));
       MoveSlot(cal, days, "2024-03-13", "2024-03-20", "2024-03-21");
       AddAllDaySeries(cal, "eve", "2024-03-09", "2024-03-10", Frequency::Daily, 3);
     },
     {"days 2024-03-10", "days 2024-03-11", "days 2024-03-14", "eve 2024-03-09", "eve 2024-03-10", "eve 2024-03-11",
      "moved 2024-03-20"}},
    // 31 March 2024 begins at 01:00.
    {"Azores", "Atlantic/Azores",
     [](Calendar& cal) {
       const auto weekly = AddAllDaySeries(cal, "weekly", "2024-03-31", "2024-04-01", Frequency::Weekly, 4);
       weekly->ExcludeOccurrence(At("2024-04-07"));
       MoveSlot(cal, weekly, "2024-04-14", "2024-04-16", "2024-04-18");
       AddAllDaySeries(cal, "eve", "2024-03-30", "2024-03-31", Frequency::Weekly, 2);
     },
     {"eve 2024-03-30", "eve 2024-04-06", "moved 2024-04-16..2024-04-17", "weekly 2024-03-31", "weekly 2024-04-21"}},
    // 26 April 2024 begins at 01:00.
    {"Cairo", "Africa/Cairo",
     [](Calendar& cal) {
       const auto monthly = AddAllDaySeries(cal, "monthly", "2024-04-26", "2024-04-27", Frequency::Monthly, 3);
       monthly->ExcludeOccurrence(At("2024-05-26"));
       const auto yearly = AddAllDaySeries(cal, "yearly", "2024-04-26", "2024-04-28", Frequency::Yearly, 2);
       MoveSlot(cal, yearly, "2025-04-26", "2025-05-01", "2025-05-02");
       AddAllDaySeries(cal, "eve", "2024-04-25", "2024-04-26", Frequency::Monthly, 2);
     },
     {"eve 2024-04-25", "eve 2024-05-25", "monthly 2024-04-26", "monthly 2024-06-26", "moved 2025-05-01",
      "yearly 2024-04-26..2024-04-27"}},
};

class AllDayFromASkippedMidnight : public testing::TestWithParam<std::tuple<SkippedMidnight, const char*, File>> {};

// Written where the series' first midnight was skipped, read in Berlin,
// Tokyo, Havana and New York: the same days, the deleted slot gone and the
// moved one once, each occurrence on its own days only; saved there and
// read again, the same again, in the same text.
TEST_P(AllDayFromASkippedMidnight, ShowsTheSameDaysAnywhere) {
  const auto& [c, where, file] = GetParam();
  ExpectSavedTwice({c.zone, c.make, shownDays, c.days, /*sameText=*/true}, where, file);
}

INSTANTIATE_TEST_SUITE_P(Zones, AllDayFromASkippedMidnight,
                         testing::Combine(testing::ValuesIn(kSkippedMidnights), ReadBackZones(), BothFiles()),
                         CaseZoneFileName);

// ---- Texts of other programs, saved and read anywhere ----------------------

// Each shown item by its wall time and length, as its floating times mean
// it: a series' slots are wall times, and so is an override's own floating
// start.
std::vector<std::string> wallTimes(Calendar& cal) {
  return WallTimes(Access::Rebuild(cal, UtcAt("2024-10-24 00:00"), UtcAt("2024-11-01 00:00")));
}

struct ForeignText {
  const char* name;
  std::vector<std::vector<const char*>> events;  // read in Berlin
  std::vector<std::string> shown;                // wallTimes() there
  std::vector<const char*> lines;                // what the iCalendar text writes
};
void PrintTo(const ForeignText& c, std::ostream* os) { *os << c.name; }

// Berlin's repeated hour on 27 October 2024: 02:30 CEST is 00:30Z, 02:30
// CET 01:30Z.
const ForeignText kForeignTexts[] = {
    // Its end lies in the later pass: 2 h 30 from 01:00, each day. Its
    // floating end would name the first pass, an hour earlier.
    {"EndInTheLaterPass",
     {{"UID:s", "DTSTART:20241027T010000", "DTEND:20241027T013000Z", "SUMMARY:daily", "RRULE:FREQ=DAILY;COUNT=3"}},
     {"daily 2024-10-27 01:00 +150", "daily 2024-10-28 01:00 +150", "daily 2024-10-29 01:00 +150"},
     {"DTSTART:20241027T010000", "DURATION:PT2H30M"}},
    // 02:30 of the later pass is no slot of a series at 02:30: nothing is
    // excluded, and its floating form would name the 27th's slot.
    {"ExcludedNoSlot",
     {{"UID:s", "DTSTART:20241025T023000", "DTEND:20241025T030000", "SUMMARY:daily", "RRULE:FREQ=DAILY;COUNT=5",
       "EXDATE:20241027T013000Z"}},
     {"daily 2024-10-25 02:30 +30", "daily 2024-10-26 02:30 +30", "daily 2024-10-27 02:30 +30",
      "daily 2024-10-28 02:30 +30", "daily 2024-10-29 02:30 +30"},
     {"DTEND:20241025T030000", "EXDATE:20241027T013000Z"}},
    // A series from the later pass (read so from UTC) excludes its own
    // first slot: written floating, both name the first pass, and it stays
    // excluded.
    {"ExcludedOwnLaterStart",
     {{"UID:s", "DTSTART:20241027T014000Z", "DTEND:20241027T015000Z", "SUMMARY:late", "RRULE:FREQ=DAILY;COUNT=3",
       "EXDATE:20241027T014000Z"}},
     {"late 2024-10-28 02:40 +10", "late 2024-10-29 02:40 +10"},
     {"DTSTART:20241027T024000", "DTEND:20241027T025000", "EXDATE:20241027T024000"}},
    // An override of that no-slot replaces nothing: it shows beside the
    // 27th's occurrence.
    {"MovedFromNoSlot",
     {{"UID:s", "DTSTART:20241025T023000", "DTEND:20241025T030000", "SUMMARY:daily", "RRULE:FREQ=DAILY;COUNT=5"},
      {"UID:s", "RECURRENCE-ID:20241027T013000Z", "DTSTART:20241027T120000", "DTEND:20241027T123000",
       "SUMMARY:moved"}},
     {"daily 2024-10-25 02:30 +30", "daily 2024-10-26 02:30 +30", "daily 2024-10-27 02:30 +30",
      "daily 2024-10-28 02:30 +30", "daily 2024-10-29 02:30 +30", "moved 2024-10-27 12:00 +30"},
     {"RECURRENCE-ID:20241027T013000Z"}},
};

class ForeignTextSaved : public testing::TestWithParam<std::tuple<ForeignText, const char*, File>> {};

// Read in Berlin, saved there and read in Berlin, Tokyo, Havana and New
// York, then saved and read again there: the same slots and moments.
TEST_P(ForeignTextSaved, ReadsTheSameAfterSaving) {
  const auto& [c, where, file] = GetParam();
  const auto make = [&c = c](Calendar& cal) { cal.FromICS(IcsText(c.events)); };
  // The iCalendar text's forms, whichever file the trip saves.
  const auto linesWritten = [&c = c](Calendar& cal) {
    const QString ics = cal.ToICS();
    for (const char* line : c.lines)
      EXPECT_TRUE(ics.contains(QStringLiteral("\r\n%1\r\n").arg(QLatin1String(line)))) << line << "\n"
                                                                                       << ics.toStdString();
    if (std::string(c.name) == "EndInTheLaterPass") {
      EXPECT_FALSE(ics.contains(QStringLiteral("DTEND"))) << ics.toStdString();
      const auto entry = cal.ToJSON()->Child(QStringLiteral("events"))->ChildAt(0);
      EXPECT_EQ(entry->Value(QStringLiteral("endDateTime")).StringValue(), QStringLiteral("PT2H30M"));
    }
  };
  ExpectSavedTwice({"Europe/Berlin", make, wallTimes, c.shown, /*sameText=*/false, linesWritten}, where, file);
}

INSTANTIATE_TEST_SUITE_P(Zones, ForeignTextSaved,
                         testing::Combine(testing::ValuesIn(kForeignTexts), ReadBackZones(), BothFiles()),
                         CaseZoneFileName);

// RFC 5545 3.3.6: where no DTEND is, a DURATION gives the end, its days
// nominal (a day across the change lasts 25 hours), its time exact.
TEST(ICalendarAcrossAChangeDays, ADurationGivesTheEnd) {
  const LocalZoneScope zone("Europe/Berlin");
  const std::pair<const char*, const char*> cases[] = {
      {"DTSTART:20241026T120000\r\nDURATION:P1D", "2024-10-27 11:00Z"},
      {"DTSTART:20241026T120000\r\nDURATION:PT24H", "2024-10-27 10:00Z"},
      {"DTSTART:20241026T120000\r\nDURATION:-PT30M", "2024-10-26 09:30Z"},
      {"DTSTART;VALUE=DATE:20241026\r\nDURATION:P2D", "2024-10-27 23:00Z"},
      // P1H lacks the T before its hours: no duration, so an event of no length.
      {"DTSTART:20241026T120000\r\nDURATION:P1H", "2024-10-26 10:00Z"},
  };
  for (const auto& [lines, end] : cases) {
    SCOPED_TRACE(lines);
    Calendar cal;
    cal.FromICS(QStringLiteral("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n%1\r\nSUMMARY:e\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
                    .arg(QLatin1String(lines)));
    ASSERT_EQ(cal.LastEventIndex(), 0);
    EXPECT_EQ(InUtc(*cal.EventAt(0)->EndDateTime()), end);
  }
}

// RFC 5545 3.6.1: a DATE start without DTEND (or DURATION) is one day long,
// so it is listed under its day; a timed start without one stays a moment.
TEST(ICalendarAcrossAChangeDays, ADateWithoutAnEndLastsItsDay) {
  struct Case {
    const char* zone;
    const char* start;
    const char* end;  // UTC
  };
  const Case cases[] = {
      {"Europe/Berlin", "DTSTART;VALUE=DATE:20240304", "2024-03-04 23:00Z"},
      {"Europe/Berlin", "DTSTART:2024-03-04", "2024-03-04 23:00Z"},
      // The day after starts at its repeated midnight's first pass.
      {"America/Havana", "DTSTART;VALUE=DATE:20241102", "2024-11-03 04:00Z"},
      // The day after's midnight is skipped: it starts at 01:00 -03.
      {"America/Asuncion", "DTSTART;VALUE=DATE:20241005", "2024-10-06 04:00Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.start);
    const LocalZoneScope zone(c.zone);
    Calendar cal;
    cal.FromICS(QStringLiteral("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n%1\r\nSUMMARY:day\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
                    .arg(QLatin1String(c.start)));
    ASSERT_EQ(cal.LastEventIndex(), 0);
    const auto e = cal.EventAt(0);
    EXPECT_TRUE(e->AllDay());
    EXPECT_EQ(InUtc(*e->EndDateTime()), c.end);
    for (const Views view : {Views::MonthList, Views::DayList}) {
      cal.ViewMode(view);
      cal.DisplayDate(e->StartDateTime());
      const auto rows = Access::ListRows(cal).first;
      ASSERT_EQ(rows.size(), 1u) << int(view);
      EXPECT_EQ(rows[0], e);
    }
  }
  Calendar timed;
  timed.FromICS(QStringLiteral("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20240304T090000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
  ASSERT_EQ(timed.LastEventIndex(), 0);
  EXPECT_EQ(*timed.EventAt(0)->EndDateTime(), *timed.EventAt(0)->StartDateTime());
}

}  // namespace
