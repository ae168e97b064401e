// The day and range tests the whole calendar uses: overlap with a range,
// lying on a day, the agenda's and iCalendar's all-day tests, series
// membership and disabled dates.

#include "controls/schedulingcalendar/KestovaVuvOzodoravRestriction.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace calendartest;
using namespace KestovaVuvOzodoravSchedule;
using fw::Ref;

namespace {

// Builds an event from two time strings. Each call makes a new event, so setting a flag or
// clearing a start on one leaves the others as they were. The title plays no part in these tests.
Ref<Event> from(const char* start, const char* end) { return fw::New<Event>("e", "", At(start), At(end)); }

struct OverlapCase {
  const char* start;
  const char* end;
  // The expected answer. The range itself is fixed in the test, so a row varies only the event.
  bool overlaps;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failing case would show as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.start << " .. " << c.end; }

class RangeOverlap : public testing::TestWithParam<OverlapCase> {};

// The range is 25 March 00:00 to 26 March 00:00.
TEST_P(RangeOverlap, BoundsCountForZeroLengthEventsOnly) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(EventOverlapsRange(from(c.start, c.end), At("2026-03-25"), At("2026-03-26")), c.overlaps)
      << c.start << " .. " << c.end;
}

// The rows pair up at each bound. An event of no length counts on both, the closing one included,
// while an hour that starts at the end or stops at the start only touches the range and stays out.
// One second past the start, 00:00:01, is enough to overlap.
INSTANTIATE_TEST_SUITE_P(Cases, RangeOverlap,
                         testing::Values(OverlapCase{"2026-03-26 00:00", "2026-03-26 00:00", true},
                                         OverlapCase{"2026-03-25 00:00", "2026-03-25 00:00", true},
                                         OverlapCase{"2026-03-26 00:00", "2026-03-26 01:00", false},
                                         OverlapCase{"2026-03-24 23:00", "2026-03-25 00:00", false},
                                         OverlapCase{"2026-03-24 23:00", "2026-03-25 00:00:01", true},
                                         OverlapCase{"2026-03-24 00:00", "2026-03-27 00:00", true}));

TEST(CalendarDays, AnEventLiesOnEachDayItTouches) {
  const Ref<Event> night = from("2026-03-24 22:00", "2026-03-25 02:00");
  // The time passed in only names the day: noon lies outside 22:00 to 02:00 on both dates, yet
  // both hold the event.
  EXPECT_TRUE(IsEventOnDate(night, At("2026-03-24 12:00")));
  EXPECT_TRUE(IsEventOnDate(night, At("2026-03-25 12:00")));
  EXPECT_FALSE(IsEventOnDate(night, At("2026-03-26 12:00")));

  // An end at midnight does not reach into the day that begins there. Passing 00:30 as the third
  // argument replaces the stored end, which puts half an hour on the 25th.
  const Ref<Event> toMidnight = from("2026-03-24 22:00", "2026-03-25 00:00");
  EXPECT_FALSE(IsEventOnDate(toMidnight, At("2026-03-25 12:00")));
  EXPECT_TRUE(IsEventOnDate(toMidnight, At("2026-03-25 12:00"), At("2026-03-25 00:30")))
      << "a resize in progress decides by its proposed end";

  // With no length, an event at midnight belongs to the day that begins there and not to the one
  // that ends there. EventOverlapsRange differs: it counts such an event at the range's end too.
  const Ref<Event> instant = from("2026-03-25 00:00", "2026-03-25 00:00");
  EXPECT_TRUE(IsEventOnDate(instant, At("2026-03-25 18:00")));
  EXPECT_FALSE(IsEventOnDate(instant, At("2026-03-24 18:00")));

  // The day summer time shortens ends at its own midnight, 23 hours on.
  const Ref<Event> late = from("2026-03-29 23:30", "2026-03-29 23:45");
  EXPECT_TRUE(IsEventOnDate(late, At("2026-03-29")));
  EXPECT_FALSE(IsEventOnDate(late, At("2026-03-30")));

  // A null event or date throws here, whereas the all-day, series and disabled-date tests below
  // answer false for null.
  EXPECT_THROW(IsEventOnDate(nullptr, At("2026-03-25")), fw::NilObjectException);
  EXPECT_THROW(IsEventOnDate(night, nullptr), fw::NilObjectException);
}

TEST(CalendarDays, TheAgendaTakesADayLongEventAsAllDay) {
  // The limit is 24 hours inclusive, at whatever time of day the event starts; 23:59:59 falls one
  // second short, and a proposed end of 09:00 makes up that second.
  EXPECT_TRUE(IsAgendaAllDayEvent(from("2026-03-24 09:00", "2026-03-25 09:00")));
  EXPECT_FALSE(IsAgendaAllDayEvent(from("2026-03-24 09:00", "2026-03-25 08:59:59")));
  EXPECT_TRUE(IsAgendaAllDayEvent(from("2026-03-24 09:00", "2026-03-25 08:59:59"), At("2026-03-25 09:00")));
  const Ref<Event> marked = from("2026-03-24 09:00", "2026-03-24 10:00");
  marked->AllDay(true);
  // The flag is enough by itself, as this event lasts only an hour.
  EXPECT_TRUE(IsAgendaAllDayEvent(marked));
  EXPECT_FALSE(IsAgendaAllDayEvent(nullptr));
}

TEST(CalendarDays, ICalendarWritesWholeDaysOnlyFromMidnightToALaterMidnight) {
  // Without the flag, both ends must be midnights and the end the later one, so an event of no
  // length and one ending at noon both fail.
  EXPECT_TRUE(IsICalendarAllDayEvent(from("2026-03-24 00:00", "2026-03-25 00:00")));
  EXPECT_FALSE(IsICalendarAllDayEvent(from("2026-03-24 00:00", "2026-03-24 00:00")));
  EXPECT_FALSE(IsICalendarAllDayEvent(from("2026-03-24 00:00", "2026-03-24 12:00")));
  const Ref<Event> marked = from("2026-03-24 09:00", "2026-03-24 10:00");
  marked->AllDay(true);
  EXPECT_TRUE(IsICalendarAllDayEvent(marked));
  // The flag alone gave true above, so it is cleared before the start is removed; otherwise it
  // could decide the answer.
  marked->AllDay(false);
  marked->StartDateTime(nullptr);
  EXPECT_FALSE(IsICalendarAllDayEvent(marked));
  EXPECT_FALSE(IsICalendarAllDayEvent(nullptr));
}

TEST(CalendarDays, ASeriesHoldsItselfItsOverridesAndItsOccurrences) {
  const Ref<Event> series = HourAt("2026-03-23 09:00");
  series->RecurrenceFrequency(Frequency::Daily);
  // Same start as the series but made separately, so matching times alone do not make an event a
  // member.
  const Ref<Event> other = HourAt("2026-03-23 09:00");
  EXPECT_TRUE(EventIsInRecurrenceSeries(series, series));
  EXPECT_TRUE(EventIsInRecurrenceSeries(series->CreateOccurrence(At("2026-03-24 09:00"), true), series));
  EXPECT_TRUE(EventIsInRecurrenceSeries(series->CreateOccurrence(At("2026-03-24 09:00"), false), series));
  EXPECT_FALSE(EventIsInRecurrenceSeries(other, series));
  EXPECT_FALSE(EventIsInRecurrenceSeries(nullptr, series));
  EXPECT_FALSE(EventIsInRecurrenceSeries(series, nullptr));
}

TEST(CalendarDays, ADisabledRestrictionDisablesItsDaysWhole) {
  // Left as constructed, a restriction disables its days; the one after it has to be switched off
  // explicitly.
  const auto closed = fw::New<KestovaVuvOzodoravRestriction>(At("2026-01-03 15:00"), At("2026-01-05 08:00"), "");
  const auto shaded = fw::New<KestovaVuvOzodoravRestriction>(At("2026-01-07"), At("2026-01-07"), "");
  shaded->IsDisabled(false);
  // The null entry comes first, so the search has to step over it to reach the restriction that
  // matters.
  const RestrictionList restrictions = {nullptr, closed, shaded};
  EXPECT_FALSE(IsDateDisabled(restrictions, At("2026-01-02 23:59")));
  // The times of day are ignored: 15:00 on the 3rd to 08:00 on the 5th closes all three dates,
  // from 00:00 on the 3rd to 23:59 on the 5th.
  EXPECT_TRUE(IsDateDisabled(restrictions, At("2026-01-03 00:00")));
  EXPECT_TRUE(IsDateDisabled(restrictions, At("2026-01-04 12:00")));
  EXPECT_TRUE(IsDateDisabled(restrictions, At("2026-01-05 23:59")));
  EXPECT_FALSE(IsDateDisabled(restrictions, At("2026-01-07 12:00"))) << "an enabled restriction disables nothing";
  EXPECT_FALSE(IsDateDisabled(restrictions, nullptr));
  EXPECT_FALSE(IsDateDisabled({}, At("2026-01-04")));
}

}  // namespace
