// Expanding series into occurrences, in local time across both of Berlin's
// daylight-saving changes. The expected occurrences of the table were not
// computed by this code: they are what RFC 5545 gives for each row's rule
// (dateutil.rrule over the DTSTART, with each overlapping occurrence of one
// hour kept), written down as data.

#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

using namespace calendartest;
using namespace KestovaVuvOzodoravSchedule;
using fw::DateTime;
using fw::Ref;

namespace {

// Keeps the order of the list, which is part of what the tests check, and shows the offset, so an
// hour on the wrong side of a clock change is seen.
std::vector<std::string> starts(const EventList& events) {
  std::vector<std::string> out;
  for (const Ref<Event>& e : events) out.push_back(Show(*e->StartDateTime()));
  return out;
}

// The rows name their fields, and C++ wants those in the order declared here: moving a field
// breaks the rows that use it.
struct SeriesCase {
  const char* name;
  const char* rule;  // the series as iCalendar writes it (WKST: the start's weekday)
  const char* start;
  Frequency frequency;
  int64_t interval = 1;
  // 0 stands for no count; the series then runs to its until date, or without end.
  int64_t count = 0;
  const char* until = nullptr;
  // 1 is Sunday and 7 is Saturday, so {2, 4} is Monday and Wednesday. Left empty, a weekly series
  // recurs on the weekday of its start.
  std::vector<int> weekdays = {};
  std::vector<const char*> excluded = {};
  // Each row gives both bounds. The end is not part of the range.
  const char* rangeStart = nullptr;
  const char* rangeEnd = nullptr;
  std::vector<std::string> expected = {};
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }

class SeriesTable : public testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesTable, ShowsWhatItsRuleMeans) {
  const SeriesCase& c = GetParam();
  const Ref<Event> series = HourAt(c.start);
  series->RecurrenceFrequency(c.frequency);
  // Weeks are counted from the weekday of the start. Every second week from Wednesday 18 March,
  // the first week runs to Tuesday the 24th and so holds Monday the 23rd; the next one shown
  // begins on 1 April.
  series->RecurrenceInterval(c.interval);
  // Counts only days that exist: five times from 31 January gives January, March, May, July and
  // August, and the months without a 31st use up nothing.
  series->RecurrenceOccurrenceCount(c.count);
  // The until time is itself included: 09:00 keeps the occurrence of 26 October, 08:59:59 loses
  // it.
  if (c.until) series->RecurrenceEndDateTime(At(c.until));
  // A start on a day that is not chosen is no occurrence. From Monday 4 March 1996 on Tuesdays and
  // Fridays every third week, 524 steps give 1048 occurrences, and Tuesday 21 April 2026 is number
  // 1049, the last.
  for (const int day : c.weekdays) series->SetRecurrenceWeekday(day, true);
  // An excluded slot still uses up the count: three days from 27 March without the first leave
  // two, not three.
  for (const char* excluded : c.excluded) series->ExcludeOccurrence(At(excluded));
  const EventList shown = EventsForRange({series}, At(c.rangeStart), At(c.rangeEnd));
  // The rule is only text for the message and nothing reads it, so it has to be changed together
  // with the fields of its row.
  EXPECT_EQ(starts(shown), c.expected) << c.rule << " from " << c.start;
  for (const Ref<Event>& e : shown) {
    // Holds for the first occurrence as well: the series itself is not in the result, only
    // occurrences made from it.
    EXPECT_TRUE(e->IsGeneratedOccurrence());
    EXPECT_EQ(e->SeriesEvent(), series);
    EXPECT_DOUBLE_EQ(e->EndDateTime()->SecondsFrom1970() - e->StartDateTime()->SecondsFrom1970(), 3600);
  }
}

// The long rows can be checked by hand. Every third day from 1 March 1996 with a count of 3660
// ends 3659 times 3, or 10977, days later, on 21 March 2026. The 31st comes seven times a year, so
// 252 times from 1990 to 2025, and number 255 is 31 May 2026.
INSTANTIATE_TEST_SUITE_P(
    Rules, SeriesTable,
    testing::Values(
        SeriesCase{.name = "DailyCountThreeFirstExcluded", .rule = "FREQ=DAILY;COUNT=3", .start = "2026-03-27 09:00",
                   .frequency = Frequency::Daily, .count = 3, .excluded = {"2026-03-27 09:00"},
                   .rangeStart = "2026-03-20", .rangeEnd = "2026-04-10",
                   .expected = {"2026-03-28 09:00 +01:00", "2026-03-29 09:00 +02:00"}},
        SeriesCase{.name = "UntilExactlyAtAStart", .rule = "FREQ=DAILY;UNTIL=20261026T090000",
                   .start = "2026-10-23 09:00", .frequency = Frequency::Daily, .until = "2026-10-26 09:00",
                   .rangeStart = "2026-10-20", .rangeEnd = "2026-11-05",
                   .expected = {"2026-10-23 09:00 +02:00", "2026-10-24 09:00 +02:00", "2026-10-25 09:00 +01:00",
                                "2026-10-26 09:00 +01:00"}},
        SeriesCase{.name = "UntilOneSecondEarlier", .rule = "FREQ=DAILY;UNTIL=20261026T085959",
                   .start = "2026-10-23 09:00", .frequency = Frequency::Daily, .until = "2026-10-26 08:59:59",
                   .rangeStart = "2026-10-20", .rangeEnd = "2026-11-05",
                   .expected = {"2026-10-23 09:00 +02:00", "2026-10-24 09:00 +02:00", "2026-10-25 09:00 +01:00"}},
        SeriesCase{.name = "BiweeklyMondayWednesdayFromAMonday",
                   .rule = "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;WKST=MO", .start = "2026-03-16 09:00",
                   .frequency = Frequency::Weekly, .interval = 2, .weekdays = {2, 4},
                   .rangeStart = "2026-03-01", .rangeEnd = "2026-04-21",
                   .expected = {"2026-03-16 09:00 +01:00", "2026-03-18 09:00 +01:00", "2026-03-30 09:00 +02:00",
                                "2026-04-01 09:00 +02:00", "2026-04-13 09:00 +02:00", "2026-04-15 09:00 +02:00"}},
        SeriesCase{.name = "BiweeklyMondayWednesdayFromAWednesday",
                   .rule = "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;WKST=WE", .start = "2026-03-18 09:00",
                   .frequency = Frequency::Weekly, .interval = 2, .weekdays = {2, 4},
                   .rangeStart = "2026-03-01", .rangeEnd = "2026-04-21",
                   .expected = {"2026-03-18 09:00 +01:00", "2026-03-23 09:00 +01:00", "2026-04-01 09:00 +02:00",
                                "2026-04-06 09:00 +02:00", "2026-04-15 09:00 +02:00", "2026-04-20 09:00 +02:00"}},
        SeriesCase{.name = "BiweeklyAcrossSpringForward", .rule = "FREQ=WEEKLY;INTERVAL=2;WKST=SU",
                   .start = "2026-03-15 09:00", .frequency = Frequency::Weekly, .interval = 2,
                   .rangeStart = "2026-03-01", .rangeEnd = "2026-05-01",
                   .expected = {"2026-03-15 09:00 +01:00", "2026-03-29 09:00 +02:00", "2026-04-12 09:00 +02:00",
                                "2026-04-26 09:00 +02:00"}},
        SeriesCase{.name = "BiweeklyAcrossFallBack", .rule = "FREQ=WEEKLY;INTERVAL=2;WKST=SU",
                   .start = "2026-10-18 09:00", .frequency = Frequency::Weekly, .interval = 2,
                   .rangeStart = "2026-10-01", .rangeEnd = "2026-12-01",
                   .expected = {"2026-10-18 09:00 +02:00", "2026-11-01 09:00 +01:00", "2026-11-15 09:00 +01:00",
                                "2026-11-29 09:00 +01:00"}},
        SeriesCase{.name = "MonthlyOnThe31st", .rule = "FREQ=MONTHLY;COUNT=5", .start = "2026-01-31 09:00",
                   .frequency = Frequency::Monthly, .count = 5, .rangeStart = "2026-01-01", .rangeEnd = "2027-01-01",
                   .expected = {"2026-01-31 09:00 +01:00", "2026-03-31 09:00 +02:00", "2026-05-31 09:00 +02:00",
                                "2026-07-31 09:00 +02:00", "2026-08-31 09:00 +02:00"}},
        SeriesCase{.name = "YearlyOn29February", .rule = "FREQ=YEARLY;COUNT=3", .start = "2024-02-29 09:00",
                   .frequency = Frequency::Yearly, .count = 3, .rangeStart = "2024-01-01", .rangeEnd = "2034-01-01",
                   .expected = {"2024-02-29 09:00 +01:00", "2028-02-29 09:00 +01:00", "2032-02-29 09:00 +01:00"}},
        SeriesCase{.name = "DailyBegun30YearsBefore", .rule = "FREQ=DAILY", .start = "1996-03-01 09:00",
                   .frequency = Frequency::Daily, .rangeStart = "2026-03-28", .rangeEnd = "2026-04-01",
                   .expected = {"2026-03-28 09:00 +01:00", "2026-03-29 09:00 +02:00", "2026-03-30 09:00 +02:00",
                                "2026-03-31 09:00 +02:00"}},
        // Old series whose count ends inside the range: the slots passed
        // over on the way to the range are counted.
        SeriesCase{.name = "EveryThirdDayBegun30YearsBeforeWithACount", .rule = "FREQ=DAILY;INTERVAL=3;COUNT=3660",
                   .start = "1996-03-01 09:00", .frequency = Frequency::Daily, .interval = 3, .count = 3660,
                   .rangeStart = "2026-03-10", .rangeEnd = "2026-04-15",
                   .expected = {"2026-03-12 09:00 +01:00", "2026-03-15 09:00 +01:00", "2026-03-18 09:00 +01:00",
                                "2026-03-21 09:00 +01:00"}},
        SeriesCase{.name = "EveryThirdWeekBegun30YearsBeforeWithACount",
                   .rule = "FREQ=WEEKLY;INTERVAL=3;BYDAY=TU,FR;WKST=MO;COUNT=1049", .start = "1996-03-04 09:00",
                   .frequency = Frequency::Weekly, .interval = 3, .count = 1049, .weekdays = {3, 6},
                   .rangeStart = "2026-03-01", .rangeEnd = "2026-05-01",
                   .expected = {"2026-03-10 09:00 +01:00", "2026-03-13 09:00 +01:00", "2026-03-31 09:00 +02:00",
                                "2026-04-03 09:00 +02:00", "2026-04-21 09:00 +02:00"}},
        SeriesCase{.name = "MonthlyOnThe31stBegunIn1990WithACount", .rule = "FREQ=MONTHLY;COUNT=255",
                   .start = "1990-01-31 09:00", .frequency = Frequency::Monthly, .count = 255,
                   .rangeStart = "2025-06-01", .rangeEnd = "2026-12-31",
                   .expected = {"2025-07-31 09:00 +02:00", "2025-08-31 09:00 +02:00", "2025-10-31 09:00 +01:00",
                                "2025-12-31 09:00 +01:00", "2026-01-31 09:00 +01:00", "2026-03-31 09:00 +02:00",
                                "2026-05-31 09:00 +02:00"}},
        SeriesCase{.name = "YearlyOn29FebruaryBegunIn1904WithACount", .rule = "FREQ=YEARLY;COUNT=31",
                   .start = "1904-02-29 09:00", .frequency = Frequency::Yearly, .count = 31,
                   .rangeStart = "2010-01-01", .rangeEnd = "2040-01-01",
                   .expected = {"2012-02-29 09:00 +01:00", "2016-02-29 09:00 +01:00", "2020-02-29 09:00 +01:00",
                                "2024-02-29 09:00 +01:00"}}),
    [](const testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });

// Overrides, with the order of the result: a series' occurrences, then a
// plain event, then the overrides. The override of 26 March moved out of
// the range hides its slot; the one of 30 March moved into it is listed.
TEST(CalendarOccurrences, OverridesReplaceTheirSlotsAndComeLast) {
  // Ten days, 23 March to 1 April, so both slots overridden below belong to the series.
  const Ref<Event> series = HourAt("2026-03-23 09:00", "series");
  series->RecurrenceFrequency(Frequency::Daily);
  series->RecurrenceOccurrenceCount(10);
  const Ref<Event> plain = HourAt("2026-03-26 12:00", "plain");
  // With false the result is an override that can be moved and listed; with true, as further down,
  // it is a generated occurrence.
  const Ref<Event> movedOut = series->CreateOccurrence(At("2026-03-26 09:00"), false);
  movedOut->StartDateTime(At("2026-04-10 09:00"));
  movedOut->EndDateTime(At("2026-04-10 10:00"));
  const Ref<Event> movedIn = series->CreateOccurrence(At("2026-03-30 09:00"), false);
  movedIn->StartDateTime(At("2026-03-27 14:00"));
  movedIn->EndDateTime(At("2026-03-27 15:00"));
  // The moved event stands before the plain one here and after it in the result, so the order
  // checked can't come from the list.
  const EventList events = {series, movedIn, plain, movedOut};

  const EventList shown = EventsForRange(events, At("2026-03-25"), At("2026-03-28"));
  EXPECT_EQ(starts(shown), (std::vector<std::string>{"2026-03-25 09:00 +01:00", "2026-03-27 09:00 +01:00",
                                                     "2026-03-26 12:00 +01:00", "2026-03-27 14:00 +01:00"}));
  // Stops the test here if the size is wrong, since the lines below index the list.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[2], plain) << "plain events and overrides are listed themselves";
  EXPECT_EQ(shown[3], movedIn);
  EXPECT_EQ(OccurrenceOverrideFor(events, series, At("2026-03-30 09:00")), movedIn);
  // A slot is found by its exact time; one second off finds nothing.
  EXPECT_FALSE(OccurrenceOverrideFor(events, series, At("2026-03-30 09:00:01")));

  // Listed by its own times, even once its slot is excluded.
  series->ExcludeOccurrence(At("2026-03-30 09:00"));
  EXPECT_EQ(EventsForRange(events, At("2026-03-27"), At("2026-03-28")).back(), movedIn);
}

TEST(CalendarOccurrences, AFormerOverrideOfAGoneSeriesIsAPlainEvent) {
  // Not const, unlike the other events, so that the test can let go of it below.
  Ref<Event> series = HourAt("2026-03-23 09:00");
  series->RecurrenceFrequency(Frequency::Daily);
  const Ref<Event> moved = series->CreateOccurrence(At("2026-03-24 09:00"), false);
  const Ref<Event> plain = HourAt("2026-03-24 12:00");
  // Drops the only reference the test has. The override must not keep its series alive, or it
  // would still count as one and come after the plain event.
  series = nullptr;
  EXPECT_EQ(EventsForRange({moved, plain}, At("2026-03-24"), At("2026-03-25")), (EventList{moved, plain}))
      << "now in the first pass, in list order";
}

TEST(CalendarOccurrences, OddSeriesAndBounds) {
  const Ref<Event> odd = HourAt("2026-03-23 09:00");
  // A value outside the enumeration, as a cast can give; it must neither raise nor repeat.
  odd->RecurrenceFrequency(Frequency(9));
  EXPECT_EQ(starts(EventsForRange({odd}, At("2026-03-01"), At("2026-05-01"))),
            std::vector<std::string>{"2026-03-23 09:00 +01:00"})
      << "a frequency outside daily to yearly gives its start only";

  const Ref<Event> series = HourAt("2026-03-23 09:00");
  series->RecurrenceFrequency(Frequency::Daily);
  const Ref<Event> generated = series->CreateOccurrence(At("2026-03-24 09:00"), true);
  const EventList copies = EventsForRange({generated}, At("2026-03-01"), At("2026-05-01"));
  ASSERT_EQ(copies.size(), 1u) << "a generated occurrence in the list is expanded as one slot";
  EXPECT_NE(copies[0], generated);
  // The copy names the generated occurrence it was made from, not the daily series behind that.
  EXPECT_EQ(copies[0]->SeriesEvent(), generated);

  // A Nil bound gives an empty list and no exception, unlike a Nil time in an event. A range that
  // ends before it starts is empty as well.
  EXPECT_TRUE(EventsForRange({series}, nullptr, At("2026-05-01")).empty());
  EXPECT_TRUE(EventsForRange({series}, At("2026-03-01"), nullptr).empty());
  EXPECT_TRUE(EventsForRange({series, nullptr}, At("2026-05-01"), At("2026-03-01")).empty());

  const EventList first = EventsForRange({series}, At("2026-03-23"), At("2026-03-24"));
  const EventList again = EventsForRange({series}, At("2026-03-23"), At("2026-03-24"));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NE(first[0], again[0]) << "each call makes its occurrences anew";

  // Comes last because it spoils the series for every check above.
  series->StartDateTime(nullptr);
  EXPECT_THROW(EventsForRange({series}, At("2026-03-01"), At("2026-05-01")), fw::NilObjectException);
}

TEST(CalendarOccurrences, AtMostTenThousandStepsAreWalkedInsideARange) {
  const Ref<Event> series = HourAt("2000-01-01 09:00");
  series->RecurrenceFrequency(Frequency::Daily);
  const EventList shown = EventsForRange({series}, At("2000-01-01"), At("2040-01-01"));
  // The range holds 14610 days but the walk stops after 10000, and 1 January 2000 plus 9999 days
  // is 18 May 2027. Steps before the range are not limited this way: the daily row begun in 1996
  // passes 10984 of them and still lists its days.
  ASSERT_EQ(shown.size(), 10000u);
  EXPECT_EQ(Show(*shown.back()->StartDateTime()), "2027-05-18 09:00 +02:00");
}

}  // namespace
