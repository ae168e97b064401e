// iCalendar files whose dates are written with a time of day
// ("DTSTART;VALUE=DATE:20240331T013000", or a DTSTART with a time after one
// of a date) through the web calendar's reader: in an all-day event each
// names its date, at its first moment, as the same date written alone
// does. Read in Berlin, saved, read in Tokyo, Havana and New York and saved
// there: the same days each time (the writer keeps no all-day flag, so an
// all-day event comes back as the days it covers), and the same text.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/FakeClock.h"
#include "tests/webcontrols/calendar/CalendarFilesSavedTwice.h"

namespace web_date_values {
namespace {

using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

struct DateValueCase {
  const char* name;
  const char* lines;
  const char* read;  // the event as read where the file was made
};
void PrintTo(const DateValueCase& c, std::ostream* os) { *os << c.name; }

#define DAYS "2024-03-31 00:00:00 to 2024-04-01 00:00:00 all day"

const DateValueCase kCases[] = {
    {"DatesAlone", "DTSTART;VALUE=DATE:20240331\r\nDTEND;VALUE=DATE:20240401", DAYS},
    {"StartWithATime", "DTSTART;VALUE=DATE:20240331T013000\r\nDTEND;VALUE=DATE:20240401", DAYS},
    {"StartWithATimeInUtc", "DTSTART;VALUE=DATE:20240331T013000Z\r\nDTEND;VALUE=DATE:20240401", DAYS},
    {"StartWithATimeExtended", "DTSTART;VALUE=DATE:2024-03-31T01:30:00\r\nDTEND;VALUE=DATE:20240401", DAYS},
    {"StartWithATimeByPlaces", "DTSTART;VALUE=DATE:2024-03-31T01:30\r\nDTEND;VALUE=DATE:20240401", DAYS},
    {"StartWithATimeAndAZone", "DTSTART;TZID=Asia/Tokyo;VALUE=DATE:20240331T013000\r\nDTEND;VALUE=DATE:20240401",
     DAYS},
    {"StartWithATimeAfterADate",
     "DTSTART;VALUE=DATE:20240331\r\nDTSTART:20240331T013000\r\nDTEND;VALUE=DATE:20240401", DAYS},
    {"DateAfterAStartWithATime",
     "DTSTART:20240331T013000\r\nDTSTART;VALUE=DATE:20240331\r\nDTEND;VALUE=DATE:20240401", DAYS},
    {"EndWithATime", "DTSTART;VALUE=DATE:20240331\r\nDTEND;VALUE=DATE:20240401T013000", DAYS},
    // A timed event keeps the time a date value is written with.
    {"EndOfATimedEventWithATime", "DTSTART:20240331T090000\r\nDTEND;VALUE=DATE:20240401T013000",
     "2024-03-31 09:00:00 to 2024-04-01 01:30:00"},
    {"SeriesStartWithATime", "DTSTART;VALUE=DATE:20240331T013000\r\nRRULE:FREQ=WEEKLY;INTERVAL=1;UNTIL=20240421",
     "2024-03-31 00:00:00 to 2024-04-21 00:00:00 all day repeat 3/1"},
    // Of an end and a rule's UNTIL, the later line is the end.
    {"UntilAfterAnEndWithATime",
     "DTSTART;VALUE=DATE:20240331\r\nDTEND;VALUE=DATE:20240401T013000\r\nRRULE:FREQ=WEEKLY;INTERVAL=1;UNTIL=20240421",
     "2024-03-31 00:00:00 to 2024-04-21 00:00:00 all day repeat 3/1"},
    {"EndWithATimeAfterAnUntil",
     "DTSTART;VALUE=DATE:20240331\r\nRRULE:FREQ=WEEKLY;INTERVAL=1;UNTIL=20240421\r\nDTEND;VALUE=DATE:20240401T013000",
     "2024-03-31 00:00:00 to 2024-04-01 00:00:00 all day repeat 3/1"},
};

#undef DAYS

std::string read(const KestovaCalendarEvent& e) {
  std::string s = calendartest::When(e.StartDate()) + " to " + calendartest::When(e.EndDate()) +
                  (e.AllDay() ? " all day" : "");
  if (e.RepeatFrequency() != Frequencies::None)
    s += " repeat " + std::to_string(int64_t(e.RepeatFrequency())) + "/" + std::to_string(e.RepeatPeriod());
  return s;
}

QString fileOf(const DateValueCase& c) {
  return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Days\r\n%1\r\nEND:VEVENT\r\n"
                        "END:VCALENDAR\r\n")
      .arg(QString::fromLatin1(c.lines));
}

class CalendarDateValuesWithATime : public testing::TestWithParam<std::tuple<DateValueCase, const char*>> {
 protected:
  kestova::test::FakeClockScope clock;
};

TEST_P(CalendarDateValuesWithATime, NameTheirDatesAndSaveTheSameTextTwice) {
  const auto& [c, where] = GetParam();
  calendartest::ExpectSavedTwice(fileOf(c), where, [&c = c](const calendartest::TestCalendar& first) {
    ASSERT_EQ(first.events_.size(), 1u);
    EXPECT_EQ(read(*first.events_[0]), c.read);
  });
}

INSTANTIATE_TEST_SUITE_P(Cases, CalendarDateValuesWithATime,
                         testing::Combine(testing::ValuesIn(kCases), calendartest::ReadBackZones()),
                         calendartest::CaseInZoneName);

}  // namespace
}  // namespace web_date_values
