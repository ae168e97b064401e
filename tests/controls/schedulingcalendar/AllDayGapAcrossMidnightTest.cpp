// An all-day event where the clocks skip midnight from the evening before:
// under a rule whose daylight time begins at 23:30 on 10 March 2024 the
// clocks go to 00:30, so the 11th starts there. An event of 10 March,
// read from either file and saved as either, names 10 March to 11 March
// (DTEND 20240311) at every save, where it was made and in Berlin, New
// York, Tokyo and Havana, and covers 10 March alone everywhere; a date
// alone, the 11th, is its first moment, 00:30.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "foundation/icalendar/KestovaICalendar.h"
#include "framework/values/JSONItem.h"
#include "tests/controls/schedulingcalendar/CalendarFiles.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace alldaygap {

using namespace calendartest;
using Calendar = KestovaVuvOzodorav;

constexpr const char* kRule = "XST5XDT,M3.2.0/23:30,M11.1.0/1";

std::string expectedNames(File file, const char* first, const char* next) {
  return file == File::ICS ? std::string("DTSTART;VALUE=DATE:") + first + " DTEND;VALUE=DATE:" + next
                           : std::string(first) + "T000000 " + next + "T000000";
}

struct Source {
  const char* name;
  File file;
  const char* text;
  const char* first;  // the day it names, and the day after
  const char* next;
};
void PrintTo(const Source& c, std::ostream* os) { *os << c.name; }

const Source kSources[] = {
    {"TenthFromICS", File::ICS,
     "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20240310\r\nDTEND;VALUE=DATE:20240311\r\n"
     "SUMMARY:day\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     "20240310", "20240311"},
    {"TenthFromICSWithoutEnd", File::ICS,
     "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20240310\r\nSUMMARY:day\r\nEND:VEVENT\r\n"
     "END:VCALENDAR\r\n",
     "20240310", "20240311"},
    {"TenthFromJSON", File::JSON,
     R"({"events":[{"title":"day","startDateTime":"20240310T000000","endDateTime":"20240311T000000",)"
     R"("allDay":true}]})",
     "20240310", "20240311"},
    {"EleventhFromICS", File::ICS,
     "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20240311\r\nDTEND;VALUE=DATE:20240312\r\n"
     "SUMMARY:day\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     "20240311", "20240312"},
    {"EleventhFromJSON", File::JSON,
     R"({"events":[{"title":"day","startDateTime":"20240311","endDateTime":"20240312","allDay":true}]})",
     "20240311", "20240312"},
};

std::string isoDay(const char* basic) {
  const QString s = QString::fromLatin1(basic);
  return (s.left(4) + u'-' + s.mid(4, 2) + u'-' + s.mid(6, 2)).toStdString();
}

class AllDayGapAcrossMidnight : public testing::TestWithParam<std::tuple<Source, const char*, File>> {};

TEST_P(AllDayGapAcrossMidnight, NamesItsDayAtEverySave) {
  const auto& [c, where, file] = GetParam();
  const std::string names = expectedNames(file, c.first, c.next);
  QString text;
  {
    const LocalZoneScope zone(kRule);
    Calendar cal;
    ReadInto(cal, QString::fromLatin1(c.text), c.file);
    ASSERT_EQ(DaysOf(cal), isoDay(c.first));
    text = Written(cal, file);
    EXPECT_EQ(NamedStartAndEnd(text, file), names) << text.toStdString();
    // Saved again where it was read.
    Calendar again;
    ReadInto(again, text, file);
    EXPECT_EQ(DaysOf(again), isoDay(c.first));
    EXPECT_EQ(Written(again, file), text);
  }
  const LocalZoneScope zone(where);
  Calendar back;
  ReadInto(back, text, file);
  EXPECT_EQ(DaysOf(back), isoDay(c.first)) << text.toStdString();
  const QString second = Written(back, file);
  EXPECT_EQ(second, text);
  Calendar twice;
  ReadInto(twice, second, file);
  EXPECT_EQ(DaysOf(twice), isoDay(c.first));
  EXPECT_EQ(Written(twice, file), text);
}

INSTANTIATE_TEST_SUITE_P(Zones, AllDayGapAcrossMidnight,
                         testing::Combine(testing::ValuesIn(kSources),
                                          testing::Values(kRule, "Europe/Berlin", "America/New_York", "Asia/Tokyo",
                                                          "America/Havana"),
                                          BothFiles()),
                         [](const auto& info) {
                           const char* zone = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + "In" +
                                  (std::string(zone) == kRule ? std::string("Rule") : ZoneName(zone)) +
                                  (std::get<2>(info.param) == File::ICS ? "ICS" : "JSON");
                         });

// A date alone under the rule is its day's first moment: the 11th's at
// 00:30 (04:30 UTC), in the codec and as an all-day event's start in
// either file.
TEST(AllDayGapAcrossMidnightDate, ADateAloneIsItsDaysFirstMoment) {
  const LocalZoneScope zone(kRule);
  const fw::Ref<fw::DateTime> read = KestovaICalendar::DateTimeFromText(QStringLiteral("20240311"));
  ASSERT_TRUE(read);
  EXPECT_EQ(InUtc(*read), "2024-03-11 04:30Z");
  EXPECT_EQ(read->Hour(), 0);
  EXPECT_EQ(read->Minute(), 30);
  for (const Source& c : {kSources[3], kSources[4]}) {
    Calendar cal;
    ReadInto(cal, QString::fromLatin1(c.text), c.file);
    ASSERT_EQ(cal.LastEventIndex(), 0) << c.name;
    EXPECT_EQ(InUtc(*cal.EventAt(0)->StartDateTime()), "2024-03-11 04:30Z") << c.name;
    EXPECT_EQ(InUtc(*cal.EventAt(0)->EndDateTime()), "2024-03-12 04:00Z") << c.name;
  }
}

}  // namespace alldaygap
