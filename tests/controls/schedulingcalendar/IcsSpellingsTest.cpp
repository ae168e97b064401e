// iCalendar files as other programs spell them, through this calendar's
// reader: a VALUE=DATE value with a time of day (DTEND, EXDATE,
// RECURRENCE-ID) keeps its time in a timed event and names its date in an
// all-day one, read where it was made, saved, read in other zones and saved
// there; and parameters with quotes or blanks read as their plain spelling.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarFiles.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/CalendarFileSpellings.h"

using namespace calendartest;
using kestova::test::ParameterSpelling;
using kestova::test::SpeltReading;
using kestova::test::TimeOfADateCase;

namespace ics_spellings {
namespace {

// Every occurrence of March and April 2024.
std::vector<std::string> shown(KestovaVuvOzodorav& cal) { return Occurrences(cal, "2024-03-01", "2024-05-01"); }

// What a spelling's file shows (read in Berlin), by how its times read.
std::vector<std::string> spelt(SpeltReading reading) {
  std::vector<std::string> items{"moved 2024-03-20 15:00 2024-03-20 16:00"};
  switch (reading) {
    case SpeltReading::Date:
      items.insert(items.end(), {"one 2024-03-11 00:00 2024-03-12 00:00 all day",
                                 "series 2024-03-18 00:00 2024-03-19 00:00 all day"});
      break;
    case SpeltReading::Local:
      items.insert(items.end(), {"one 2024-03-11 09:00 2024-03-12 10:00", "series 2024-03-18 09:00 2024-03-18 09:00"});
      break;
    case SpeltReading::Tokyo:
      items.insert(items.end(), {"one 2024-03-11 01:00 2024-03-12 02:00", "series 2024-03-18 01:00 2024-03-18 01:00"});
      break;
    case SpeltReading::Moscow:
      items.insert(items.end(), {"one 2024-03-11 07:00 2024-03-12 08:00", "series 2024-03-18 07:00 2024-03-18 07:00"});
      break;
  }
  std::sort(items.begin(), items.end());
  items.push_back("events 3");
  return items;
}

class IcsParameterSpellings : public testing::TestWithParam<ParameterSpelling> {};

TEST_P(IcsParameterSpellings, ReadAsTheirPlainSpelling) {
  const ParameterSpelling& s = GetParam();
  const QString text = kestova::test::SpeltFile(s, /*withSeries=*/true);
  SCOPED_TRACE(text.toStdString());
  const LocalZoneScope zone("Europe/Berlin");
  KestovaVuvOzodorav cal;
  cal.FromICS(text);
  EXPECT_EQ(shown(cal), spelt(s.scheduling));
}

INSTANTIATE_TEST_SUITE_P(Spellings, IcsParameterSpellings, testing::ValuesIn(kestova::test::kParameterSpellings),
                         [](const auto& info) { return std::string(info.param.name); });

// What the plain file of the case's kind shows (read in Berlin).
std::vector<std::string> plainShown(const TimeOfADateCase& c) {
  std::vector<std::string> items;
  if (c.allDay)
    items = {"daily 2024-04-01 00:00 2024-04-02 00:00 all day", "daily 2024-04-04 00:00 2024-04-05 00:00 all day",
             "daily 2024-04-05 00:00 2024-04-06 00:00 all day", "one 2024-03-11 00:00 2024-03-12 00:00 all day"};
  else
    items = {"daily 2024-04-01 09:00 2024-04-01 10:00", "daily 2024-04-04 09:00 2024-04-04 10:00",
             "daily 2024-04-05 09:00 2024-04-05 10:00", "one 2024-03-11 09:00 2024-03-11 10:30"};
  items.push_back(c.allDay != c.movedToTheOtherKind ? "moved 2024-04-10 00:00 2024-04-11 00:00 all day"
                                                    : "moved 2024-04-03 15:00 2024-04-03 16:00");
  std::sort(items.begin(), items.end());
  items.push_back("events 3");
  return items;
}

class IcsTimeOfADate : public testing::TestWithParam<std::tuple<TimeOfADateCase, const char*, File>> {};

TEST_P(IcsTimeOfADate, KeepsItInATimedEventAndNamesTheDateInAnAllDayOne) {
  const auto& [c, where, file] = GetParam();
  const QString text = kestova::test::ThreeEventsFile(c);
  SCOPED_TRACE(text.toStdString());
  ExpectSavedTwice({"Europe/Berlin", [&text](KestovaVuvOzodorav& cal) { cal.FromICS(text); }, shown, plainShown(c),
                    /*sameText=*/true},
                   where, file);
}

INSTANTIATE_TEST_SUITE_P(Cases, IcsTimeOfADate,
                         testing::Combine(testing::ValuesIn(kestova::test::kTimeOfADateCases), ReadBackZones(),
                                          BothFiles()),
                         CaseZoneFileName);

}  // namespace
}  // namespace ics_spellings
