// The calendar's readers around clock changes: an EXDATE, a RECURRENCE-ID
// or an all-day end that names a wall time which occurs twice names its
// first pass, whatever the order of the events and of their lines (an
// event on the other side of the change read first used to leave the C
// library reading the other pass). A moment in the later pass is written so
// that it reads back as itself, in both files. A DATE start without an end
// lasts its day.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "framework/values/JSONItem.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = KestovaVuvOzodorav::CalendarViews;

namespace {

fw::Ref<fw::DateTime> utcAt(const char* text) {
  return fw::DateTime::FromString(QString::fromLatin1(text), QTimeZone::utc());
}

std::string inUtc(const fw::DateTime& d) {
  return QDateTime::fromMSecsSinceEpoch(d.MillisecondsFrom1970(), Qt::UTC)
      .toString(QStringLiteral("yyyy-MM-dd HH:mm'Z'"))
      .toStdString();
}

// "title start end" of each event, in UTC, sorted.
std::vector<std::string> listed(const std::vector<fw::Ref<Event>>& events) {
  std::vector<std::string> out;
  for (const auto& e : events)
    out.push_back(e->Title().toStdString() + " " + inUtc(*e->StartDateTime()) + " " + inUtc(*e->EndDateTime()));
  std::sort(out.begin(), out.end());
  return out;
}

// A text of the calendar, its events and the lines of each in the order
// given or both reversed.
QString calendarText(const std::vector<std::vector<const char*>>& events, bool reversed) {
  QStringList blocks;
  for (const auto& lines : events) {
    QStringList block;
    for (const char* line : lines) block << QString::fromLatin1(line);
    if (reversed) std::reverse(block.begin(), block.end());
    blocks << QStringLiteral("BEGIN:VEVENT\r\n") + block.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nEND:VEVENT\r\n");
  }
  if (reversed) std::reverse(blocks.begin(), blocks.end());
  return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n") + blocks.join(QString()) + QStringLiteral("END:VCALENDAR\r\n");
}

struct ChangeText {
  const char* name;
  const char* zone;
  std::vector<std::vector<const char*>> events;
  const char* from;  // the range whose events are compared, UTC
  const char* to;
  std::vector<std::string> shown;  // listed(), for either order
};

void PrintTo(const ChangeText& c, std::ostream* os) { *os << c.name; }

class ICalendarAcrossAChange : public testing::TestWithParam<ChangeText> {};

TEST_P(ICalendarAcrossAChange, NamesTheFirstPassInEitherOrder) {
  const ChangeText& c = GetParam();
  const LocalZoneScope zone(c.zone);
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "in order");
    Calendar cal;
    cal.FromICS(calendarText(c.events, reversed));
    EXPECT_EQ(listed(Access::Rebuild(cal, utcAt(c.from), utcAt(c.to))), c.shown);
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
    EXPECT_EQ(listed(Access::Rebuild(cal, utcAt("2024-10-24 00:00"), utcAt("2024-10-31 00:00"))),
              (std::vector<std::string>{"daily 2024-10-25 00:30Z 2024-10-25 01:00Z",
                                        "daily 2024-10-26 00:30Z 2024-10-26 01:00Z",
                                        "daily 2024-10-28 01:30Z 2024-10-28 02:00Z"}));
  }
}

// A moment in the later pass of the repeated hour (02:30 CET, 01:30Z) is
// written in UTC, which reads back as itself, and so is every other time of
// its event (here the series whose end it is). Both files, each kind of
// date-time they carry.
TEST(ICalendarAcrossAChangeTrip, TheLaterPassComesBackAsItself) {
  const LocalZoneScope zone("Europe/Berlin");
  const auto later = fw::DateTime::FromMilliseconds(utcAt("2024-10-27 01:30")->MillisecondsFrom1970());
  const auto first = fw::DateTime::FromMilliseconds(utcAt("2024-10-27 00:30")->MillisecondsFrom1970());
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
  for (const char* line : {"DTSTART:20241027T013000Z", "DTEND:20241027T015000Z", "DTSTART:20241026T003000Z",
                           "DTEND:20241026T005000Z", "RRULE:FREQ=DAILY;UNTIL=20241027T013000Z",
                           "EXDATE:20241027T003000Z"})
    EXPECT_TRUE(written.contains(QStringLiteral("\r\n%1\r\n").arg(QLatin1String(line)))) << line << "\n" << written.toStdString();

  const auto same = [&](const Calendar& back) {
    ASSERT_EQ(back.LastEventIndex(), 1);
    EXPECT_EQ(listed({back.EventAt(0), back.EventAt(1)}), listed({cal.EventAt(0), cal.EventAt(1)}));
    EXPECT_EQ(*back.EventAt(1)->RecurrenceEndDateTime(), *later);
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
    EXPECT_EQ(inUtc(*e->EndDateTime()), c.end);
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
