// A move the page reports with a start only (seven values, as it sends for
// an event it holds without an end): a drop takes the event's end along by
// the event's length, a resize leaves the end where it was, and neither
// touches the all-day flag. Messages are handed in as the base hands them
// on; the zone is Berlin, the clock 2024-05-17 12:00.

#include "tests/support/FakeClock.h"
#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

#include <ctime>
#include <gtest/gtest.h>
#include <ostream>

namespace calendarmovewithoutend {

using calendartest::at;
using calendartest::Recorded;
using Event = KestovaCalendarEvent;

const bool kBerlinZone = kestova::test::PinProgramZone("Europe/Berlin");

struct MoveCase {
  const char* name;
  const char* message;
  bool allDay;
  // The event before, as year, month, day, hour, minute for start and end.
  int from[5], to[5];
  // The page's new start, in the page's form (month from 0).
  const char* pageStart;
  const char* start;
  const char* end;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class CalendarMoveWithoutEnd : public ::testing::TestWithParam<MoveCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kBerlinZone);
    clock.Clock().UnixNanoseconds(int64_t(1715940000) * 1000000000);
    r.Ready();
    r.Take();
  }
  kestova::test::FakeClockScope clock;
  Recorded r;
};

TEST_P(CalendarMoveWithoutEnd, DropTakesTheEndAlongAndResizeLeavesIt) {
  const MoveCase& c = GetParam();
  auto event = fw::New<Event>(QStringLiteral("Move"), at(c.from[0], c.from[1], c.from[2], c.from[3], c.from[4]),
                              at(c.to[0], c.to[1], c.to[2], c.to[3], c.to[4]));
  event->AllDay(c.allDay);
  r.calendar->AddEvent(event);
  int changed = 0;
  r.calendar->EventChanged = [&](const fw::Ref<Event>& e) { changed += e == event; };
  r.calendar->message(QString::fromLatin1(c.message),
                      QStringLiteral(R"(["%1",%2])").arg(event->id_, QLatin1String(c.pageStart)));
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(event->StartDate()->SQLDateTime(), QLatin1String(c.start));
  EXPECT_EQ(event->EndDate()->SQLDateTime(), QLatin1String(c.end));
  EXPECT_EQ(event->AllDay(), c.allDay);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CalendarMoveWithoutEnd,
    ::testing::Values(
        MoveCase{"TimedDrop", "eventDrop", false, {2024, 5, 1, 9, 0}, {2024, 5, 1, 10, 30}, "2024,4,3,14,0,0",
                 "2024-05-03 14:00:00", "2024-05-03 15:30:00"},
        // Across Berlin's clock change on 31 March: 90 minutes still.
        MoveCase{"TimedDropOverTheClockChange", "eventDrop", false, {2024, 3, 30, 1, 0}, {2024, 3, 30, 2, 30},
                 "2024,2,31,1,30,0", "2024-03-31 01:30:00", "2024-03-31 04:00:00"},
        MoveCase{"AllDayDrop", "eventDrop", true, {2024, 5, 1, 0, 0}, {2024, 5, 3, 0, 0}, "2024,4,10,0,0,0",
                 "2024-05-10 00:00:00", "2024-05-12 00:00:00"},
        MoveCase{"TimedResize", "eventResize", false, {2024, 5, 1, 9, 0}, {2024, 5, 1, 10, 30}, "2024,4,1,8,0,0",
                 "2024-05-01 08:00:00", "2024-05-01 10:30:00"},
        MoveCase{"AllDayResize", "eventResize", true, {2024, 5, 1, 0, 0}, {2024, 5, 3, 0, 0}, "2024,4,2,0,0,0",
                 "2024-05-02 00:00:00", "2024-05-03 00:00:00"}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

}  // namespace calendarmovewithoutend
