// iCalendar files whose all-day dates are written with a time of day
// ("DTSTART;VALUE=DATE:20240331T013000", or a DTSTART with a time after one
// of a date): each names its date, as the same file written with dates
// alone does, in every field that takes a date. Read where they were made,
// saved, read in another zone and saved there, in both files: the same
// days each time, and the same text.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarFiles.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

using namespace calendartest;

namespace date_values_with_a_time {
namespace {

// An all-day weekly series of four days from 31 March 2024 (the day
// Berlin's clocks go forward), its second day excluded and its third moved
// on a day; each case writes one of its dates with a time.
struct DateValueCase {
  const char* name;
  const char* series;
  const char* override;
};
void PrintTo(const DateValueCase& c, std::ostream* os) { *os << c.name; }

#define DV_START "DTSTART;VALUE=DATE:20240331\r\n"
#define DV_END "DTEND;VALUE=DATE:20240401\r\n"
#define DV_RULE "RRULE:FREQ=WEEKLY;COUNT=4\r\n"
#define DV_EXCLUDED "EXDATE;VALUE=DATE:20240407\r\n"
#define DV_SLOT "RECURRENCE-ID;VALUE=DATE:20240414\r\n"
#define DV_MOVED "DTSTART;VALUE=DATE:20240415\r\nDTEND;VALUE=DATE:20240416\r\n"

const DateValueCase kCases[] = {
    {"DatesAlone", DV_START DV_END DV_RULE DV_EXCLUDED, DV_SLOT DV_MOVED},
    {"StartWithATime", "DTSTART;VALUE=DATE:20240331T013000\r\n" DV_END DV_RULE DV_EXCLUDED, DV_SLOT DV_MOVED},
    {"StartWithATimeInUtc", "DTSTART;VALUE=DATE:20240331T013000Z\r\n" DV_END DV_RULE DV_EXCLUDED,
     DV_SLOT DV_MOVED},
    {"StartWithATimeExtended", "DTSTART;VALUE=DATE:2024-03-31T01:30:00\r\n" DV_END DV_RULE DV_EXCLUDED,
     DV_SLOT DV_MOVED},
    {"StartWithATimeAndAZone",
     "DTSTART;VALUE=DATE;TZID=Asia/Tokyo:20240331T013000\r\n" DV_END DV_RULE DV_EXCLUDED, DV_SLOT DV_MOVED},
    {"StartWithATimeAfterADate", DV_START "DTSTART:20240331T013000\r\n" DV_END DV_RULE DV_EXCLUDED,
     DV_SLOT DV_MOVED},
    {"DateAfterAStartWithATime", "DTSTART:20240331T013000\r\n" DV_START DV_END DV_RULE DV_EXCLUDED,
     DV_SLOT DV_MOVED},
    {"EndWithATime", DV_START "DTEND;VALUE=DATE:20240401T013000\r\n" DV_RULE DV_EXCLUDED, DV_SLOT DV_MOVED},
    {"ExclusionWithATime", DV_START DV_END DV_RULE "EXDATE;VALUE=DATE:20240407T013000\r\n", DV_SLOT DV_MOVED},
    {"RecurrenceIdWithATime", DV_START DV_END DV_RULE DV_EXCLUDED,
     "RECURRENCE-ID;VALUE=DATE:20240414T013000\r\n" DV_MOVED},
    {"OverrideTimesWithATime", DV_START DV_END DV_RULE DV_EXCLUDED,
     DV_SLOT "DTSTART;VALUE=DATE:20240415T013000\r\nDTEND;VALUE=DATE:20240416T013000\r\n"},
    {"OverrideStartWithATimeAfterADate", DV_START DV_END DV_RULE DV_EXCLUDED,
     DV_SLOT "DTSTART;VALUE=DATE:20240415\r\nDTSTART:20240415T013000\r\nDTEND;VALUE=DATE:20240416\r\n"},
};

#undef DV_START
#undef DV_END
#undef DV_RULE
#undef DV_EXCLUDED
#undef DV_SLOT
#undef DV_MOVED

QString fileOf(const DateValueCase& c) {
  return QStringLiteral(
             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
             "BEGIN:VEVENT\r\nUID:days\r\nSUMMARY:Days\r\n%1END:VEVENT\r\n"
             "BEGIN:VEVENT\r\nUID:days\r\nSUMMARY:Moved\r\n%2END:VEVENT\r\nEND:VCALENDAR\r\n")
      .arg(QString::fromLatin1(c.series), QString::fromLatin1(c.override));
}

std::vector<std::string> shown(KestovaVuvOzodorav& cal) { return Occurrences(cal, "2024-03-20", "2024-05-10"); }

class IcsDateValuesWithATime : public testing::TestWithParam<std::tuple<DateValueCase, const char*, File>> {};

TEST_P(IcsDateValuesWithATime, NameTheirDatesAndSaveTheSameTextTwice) {
  const auto& [c, where, file] = GetParam();
  const QString text = fileOf(c);
  SCOPED_TRACE(text.toStdString());
  ExpectSavedTwice({"Europe/Berlin", [&text](KestovaVuvOzodorav& cal) { cal.FromICS(text); }, shown,
                    {"Days 2024-03-31 00:00 2024-04-01 00:00 all day", "Days 2024-04-21 00:00 2024-04-22 00:00 all day",
                     "Moved 2024-04-15 00:00 2024-04-16 00:00 all day", "events 2"},
                    /*sameText=*/true},
                   where, file);
}

INSTANTIATE_TEST_SUITE_P(Cases, IcsDateValuesWithATime,
                         testing::Combine(testing::ValuesIn(kCases), ReadBackZones(), BothFiles()), CaseZoneFileName);

}  // namespace
}  // namespace date_values_with_a_time
