// The date restriction: whole days from its start's day to its end's day,
// whatever the times; its defaults and Changed on every setter call.

#include "controls/schedulingcalendar/KestovaVuvOzodoravRestriction.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace calendartest;
using Restriction = KestovaVuvOzodoravRestriction;

namespace {

struct CoverCase {
  const char* start;
  const char* end;
  const char* probe;
  bool covered;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.start << " .. " << c.end << " at " << c.probe; }

class RestrictionCover : public testing::TestWithParam<CoverCase> {};

TEST_P(RestrictionCover, CoversWholeDays) {
  const CoverCase& c = GetParam();
  const Restriction r(At(c.start), At(c.end), "closed");
  EXPECT_EQ(r.RestrictsDate(At(c.probe)), c.covered) << c.start << " .. " << c.end << " at " << c.probe;
}

INSTANTIATE_TEST_SUITE_P(
    Days, RestrictionCover,
    testing::Values(
        // From 10 March 18:00 to 12 March 06:00: the three days entire.
        CoverCase{"2026-03-10 18:00", "2026-03-12 06:00", "2026-03-10 00:00", true},
        CoverCase{"2026-03-10 18:00", "2026-03-12 06:00", "2026-03-11 12:00", true},
        CoverCase{"2026-03-10 18:00", "2026-03-12 06:00", "2026-03-12 23:59", true},
        CoverCase{"2026-03-10 18:00", "2026-03-12 06:00", "2026-03-09 23:59", false},
        CoverCase{"2026-03-10 18:00", "2026-03-12 06:00", "2026-03-13 00:00", false},
        // The same day, whatever the two times, even the end first.
        CoverCase{"2026-03-10 18:00", "2026-03-10 06:00", "2026-03-10 03:00", true},
        CoverCase{"2026-03-10 18:00", "2026-03-10 06:00", "2026-03-11 03:00", false},
        // An end day before the start day covers nothing.
        CoverCase{"2026-03-12 00:00", "2026-03-10 23:00", "2026-03-11 12:00", false},
        CoverCase{"2026-03-12 00:00", "2026-03-10 23:00", "2026-03-12 12:00", false},
        // The day a change to summer time shortens is covered whole.
        CoverCase{"2026-03-29 00:00", "2026-03-29 00:00", "2026-03-29 23:59", true}));

TEST(CalendarRestriction, NilDatesCoverNothing) {
  Restriction r(At("2026-03-10"), At("2026-03-12"), "");
  EXPECT_FALSE(r.RestrictsDate(nullptr));
  r.StartDateTime(nullptr);
  EXPECT_FALSE(r.RestrictsDate(At("2026-03-11")));
  r.StartDateTime(At("2026-03-10"));
  r.EndDateTime(nullptr);
  EXPECT_FALSE(r.RestrictsDate(At("2026-03-11")));
}

TEST(CalendarRestriction, StartsDisabledInLightGreyAndReportsEverySetterCall) {
  Restriction r(At("2026-03-10"), At("2026-03-12"), "Holiday");
  EXPECT_TRUE(r.IsDisabled());
  EXPECT_EQ(r.FillColor(), fw::Color::RGB(230, 230, 230, 0));
  EXPECT_EQ(r.Description(), "Holiday");
  int changes = 0;
  r.Changed = [&](Restriction& sender) {
    ++changes;
    EXPECT_EQ(&sender, &r);
  };
  r.IsDisabled(true);
  r.FillColor(r.FillColor());
  r.Description(r.Description());
  r.StartDateTime(r.StartDateTime());
  r.EndDateTime(r.EndDateTime());
  EXPECT_EQ(changes, 5);
}

}  // namespace
