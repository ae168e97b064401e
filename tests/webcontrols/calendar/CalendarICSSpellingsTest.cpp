// iCalendar files as other programs spell them, through the web calendar's
// reader: a DTEND;VALUE=DATE with a time of day keeps its time in a timed
// event and names its date in an all-day one, read in Berlin, saved, read
// in Tokyo, Havana and New York and saved there; and parameters with
// quotes or blanks read as their plain spelling. This reader takes no
// EXDATE or RECURRENCE-ID, so of the cases of a date with a time it reads
// those that spell the one-off's end.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/support/CalendarFileSpellings.h"
#include "tests/support/FakeClock.h"
#include "tests/webcontrols/calendar/CalendarFilesSavedTwice.h"

namespace web_ics_spellings {
namespace {

using calendartest::Recorded;
using kestova::test::LocalZoneScope;
using kestova::test::ParameterSpelling;
using kestova::test::SpeltReading;
using kestova::test::TimeOfADateCase;

// "start to end[ all day]" of the one event, in local wall time.
std::string read(const calendartest::TestCalendar& c) {
  if (c.events_.size() != 1) return "events " + std::to_string(c.events_.size());
  const KestovaCalendarEvent& e = *c.events_[0];
  return calendartest::When(e.StartDate()) + " to " + calendartest::When(e.EndDate()) +
         (e.AllDay() ? " all day" : "");
}

// What a spelling's one-off reads as (in Berlin), by how its times read.
std::string spelt(SpeltReading reading) {
  switch (reading) {
    case SpeltReading::Date:
      return "2024-03-11 00:00:00 to 2024-03-12 00:00:00 all day";
    case SpeltReading::Local:
      return "2024-03-11 09:00:00 to 2024-03-12 10:00:00";
    case SpeltReading::Tokyo:
      return "2024-03-11 01:00:00 to 2024-03-12 02:00:00";
    case SpeltReading::Moscow:
      return "2024-03-11 07:00:00 to 2024-03-12 08:00:00";
  }
  return {};
}

class CalendarParameterSpellings : public testing::TestWithParam<ParameterSpelling> {
 protected:
  kestova::test::FakeClockScope clock;
};

TEST_P(CalendarParameterSpellings, ReadAsTheirPlainSpelling) {
  const ParameterSpelling& s = GetParam();
  const QString text = kestova::test::SpeltFile(s, /*withSeries=*/false);
  SCOPED_TRACE(text.toStdString());
  const LocalZoneScope zone("Europe/Berlin");
  Recorded calendar;
  ASSERT_NO_THROW(calendar.calendar->ICSImport(text));
  EXPECT_EQ(read(*calendar.calendar), spelt(s.web));
}

INSTANTIATE_TEST_SUITE_P(Spellings, CalendarParameterSpellings, testing::ValuesIn(kestova::test::kParameterSpellings),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<TimeOfADateCase> endCases() {
  std::vector<TimeOfADateCase> cases;
  for (const TimeOfADateCase& c : kestova::test::kTimeOfADateCases)
    if (c.end || (!c.exclusion && !c.slot && !c.movedToTheOtherKind)) cases.push_back(c);
  return cases;
}

class CalendarTimeOfADate : public testing::TestWithParam<std::tuple<TimeOfADateCase, const char*>> {
 protected:
  kestova::test::FakeClockScope clock;
};

TEST_P(CalendarTimeOfADate, KeepsItInATimedEventAndNamesTheDateInAnAllDayOne) {
  const auto& [c, where] = GetParam();
  const QString text = kestova::test::OneOffFile(c);
  SCOPED_TRACE(text.toStdString());
  const std::string expected = c.allDay ? "2024-03-11 00:00:00 to 2024-03-12 00:00:00 all day"
                                        : "2024-03-11 09:00:00 to 2024-03-11 10:30:00";
  calendartest::ExpectSavedTwice(
      text, where, [&](const calendartest::TestCalendar& first) { EXPECT_EQ(read(first), expected); });
}

INSTANTIATE_TEST_SUITE_P(Cases, CalendarTimeOfADate,
                         testing::Combine(testing::ValuesIn(endCases()), calendartest::ReadBackZones()),
                         calendartest::CaseInZoneName);

}  // namespace
}  // namespace web_ics_spellings
