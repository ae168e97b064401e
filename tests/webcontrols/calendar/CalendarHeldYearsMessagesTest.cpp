// The page's messages that carry times, at the ends of the years a
// DateTime holds (walls from 21 May of the year -292275056 to 13 August of
// the year 292278994, 13:12): a time is taken where every sum made of it
// stays in those years; a message whose sums would leave them is refused
// whole, nothing changed, nothing sent, nothing thrown. Without a page: the
// messages are handed in as the base hands them on. The page script's own
// list of messages decides which rows the table must hold.

#include "tests/support/FakeClock.h"
#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarMessageCases.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"
#include "webcontrols/calendar/KestovaCalendarPage.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>
#include <string>

using calendartest::Held;
using calendartest::Recorded;
using Event = KestovaCalendarEvent;

namespace heldyears {

const bool kBerlin = kestova::test::PinProgramZone("Europe/Berlin");

using HeldCase = calendartest::MessageCase;

// Months as the page counts them where it does (January 0).
const HeldCase kCases[] = {
    // A drop keeps the length in elapsed time: start + length.
    {"DropAtTheLastDay", "eventDrop", Held::Hour, R"("{id}",292278994,7,13,10,0,0,292278994,7,13,11,0,0)", true,
     "292278994-08-13 10:00:00", "292278994-08-13 11:00:00"},
    {"DropAtTheFirstDay", "eventDrop", Held::Hour, R"("{id}",-292275056,4,21,10,0,0,-292275056,4,21,11,0,0)", true,
     "-292275056-05-21 10:00:00", "-292275056-05-21 11:00:00"},
    // Held from one end of the years to the other: its length is past 64 bits.
    {"DropOfTheLongestSpan", "eventDrop", Held::LongestSpan, R"("{id}",2024,4,3,10,0,0,2024,4,3,11,0,0)", false, "",
     ""},
    // Held for some two hundred million years from 2024: the drop at the
    // last day would end past 64 bits.
    {"DropOfAgesAtTheLastDay", "eventDrop", Held::Ages, R"("{id}",292278994,7,13,10,0,0,292278994,7,13,11,0,0)",
     false, "", ""},
    {"DropWithoutEndOfAgesAtTheLastDay", "eventDrop", Held::Ages, R"("{id}",292278994,7,13,10,0,0)", false, "", ""},
    {"ResizeToTheLastDay", "eventResize", Held::Hour, R"("{id}",2024,4,3,9,0,0,292278994,7,13,12,0,0)", true,
     "2024-05-03 09:00:00", "292278994-08-13 12:00:00"},
    {"ResizeFromTheFirstDay", "eventResize", Held::Hour, R"("{id}",-292275056,4,21,10,0,0,2024,4,3,12,0,0)", true,
     "-292275056-05-21 10:00:00", "2024-05-03 12:00:00"},
    // A series moves by what separates the occurrence's former and new times.
    {"SeriesDropToTheFirstYears", "eventDrop", Held::Series,
     R"("{id}",-292275056,4,25,10,0,0,-292275056,4,25,11,30,0,2024,0,3,10,0,0,2024,0,3,11,30,0)", true,
     "-292275056-05-23 10:00:00", "-292275056-05-27 11:30:00"},
    {"SeriesDropFromOneEndToTheOther", "eventDrop", Held::Series,
     R"("{id}",292278994,7,13,10,0,0,292278994,7,13,11,30,0,-292275056,4,21,10,0,0,-292275056,4,21,11,30,0)", false,
     "", ""},
    {"SeriesResizeFromOneEndToTheOther", "eventResize", Held::Series,
     R"("{id}",2024,0,3,10,0,0,292278994,7,13,11,30,0,2024,0,3,10,0,0,-292275056,4,21,11,30,0)", false, "", ""},
    {"SeriesDropPastTheLastDay", "eventDrop", Held::Series,
     R"("{id}",292278994,7,12,10,0,0,292278994,7,12,11,30,0,2024,0,3,10,0,0,2024,0,3,11,30,0)", false, "", ""},
    // A series the page holds without an end moves by the grid's move: its
    // former times are the new ones moved back by it, which must be times
    // held too.
    {"SeriesWithoutEndDropAtTheLastDays", "eventDrop", Held::LateSeriesWithoutEnd,
     R"("{id}",292278994,7,11,9,0,0,86400000)", true, "292278994-08-11 09:00:00", "292278994-08-13 09:00:00"},
    {"SeriesWithoutEndDropFromPastTheLastDay", "eventDrop", Held::LateSeriesWithoutEnd,
     R"("{id}",292278994,7,12,9,0,0,-1e15)", false, "", ""},
    {"SeriesWithoutEndResizeFromPastTheLastDay", "eventResize", Held::LateSeriesWithoutEnd,
     R"("{id}",292278994,7,10,9,0,0,292278994,7,12,11,0,0,-1e15)", false, "", ""},
    {"SeriesWithoutEndDropAtTheFirstDays", "eventDrop", Held::EarlySeriesWithoutEnd,
     R"("{id}",-292275055,4,31,9,0,0,-86400000)", true, "-292275055-05-31 09:00:00", "-292275055-06-02 09:00:00"},
    {"SeriesWithoutEndDropFromBeforeTheFirstDay", "eventDrop", Held::EarlySeriesWithoutEnd,
     R"("{id}",-292275055,5,1,9,0,0,1e15)", false, "", ""},
    // The series' end, near the last day held, lies more than 64 bits after
    // the occurrence's former end: it moves by the occurrence's resize.
    {"SeriesToTheLastDaysResized", "eventResize", Held::SeriesToTheLastDays,
     R"("{id}",1960,0,3,10,0,0,1960,0,3,12,0,0,1960,0,3,10,0,0,1960,0,3,11,30,0)", true, "1960-01-01 10:00:00",
     "292278994-08-12 12:00:00"},
    // The grid's move past the last day names no move there: the page's times hold.
    {"DropAtTheLastDaysByAMovePastThem", "eventDrop", Held::HourAtTheLastDays,
     R"("{id}",292278994,7,12,10,0,0,292278994,7,12,11,0,0,1e15)", true, "292278994-08-12 10:00:00",
     "292278994-08-12 11:00:00"},
    // A selection examines its days for disabled ones: the day after the
    // last held is past any end.
    {"SelectInTheLastDay", "select", Held::Nothing, R"(292278994,13,7,10,0,0,292278994,13,7,11,0,0,"agendaWeek")",
     true, "292278994-08-13 10:00:00", "292278994-08-13 11:00:00"},
    {"SelectFromTheFirstToTheLastDay", "select", Held::Nothing,
     R"(-292275056,21,4,10,0,0,292278994,13,7,11,0,0,"agendaWeek")", true, "-292275056-05-21 10:00:00",
     "292278994-08-13 11:00:00"},
    // A drop from outside ends an elapsed hour after its start; the page's
    // own end, an hour on on its clock, must be a time held too.
    {"DropFromOutsideAtTheLastDay", "externalDrop", Held::DragIn,
     R"("{id}",292278994,7,13,12,0,0,292278994,7,13,13,0,0)", true, "292278994-08-13 12:00:00",
     "292278994-08-13 13:00:00"},
    {"DropFromOutsidePastTheLastWall", "externalDrop", Held::DragIn,
     R"("{id}",292278994,7,13,13,0,0,292278994,7,13,14,0,0)", false, "", ""},
    {"DayClickOnTheFirstDay", "dayClick", Held::Nothing, R"(-292275056,21,4,"month")", true,
     "-292275056-05-21 00:00:00", ""},
    {"DayClickOnTheLastDay", "dayClick", Held::Nothing, R"(292278994,13,7,"month")", true, "292278994-08-13 00:00:00",
     ""},
    {"DayClickPastTheLastDay", "dayClick", Held::Nothing, R"(292278994,14,7,"month")", false, "", ""},
    {"ViewFromTheFirstToTheLastDay", "ViewChanged", Held::Nothing,
     R"("month",-292275056,5,21,0,0,0,292278994,8,13,0,0,0,false,false)", true, "-292275056-05-21 00:00:00",
     "292278994-08-13 00:00:00"},
    {"ViewPastTheLastDay", "ViewChanged", Held::Nothing,
     R"("month",292278994,8,13,0,0,0,292278994,8,15,0,0,0,false,false)", false, "", ""},
};

// The page's messages that carry no time.
const std::set<std::string> kTimeless = {"LanguagesLoaded", "eventClick",    "eventDblClick",
                                         "eventMouseover",  "eventMouseout", "unselect"};

QString when(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime() : QString(); }

class CalendarHeldYearsMessages : public ::testing::TestWithParam<HeldCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kBerlin);
    clock.Clock().UnixNanoseconds(int64_t(1715940000) * 1000000000);  // 2024-05-17 12:00 in Berlin
    r.Ready();
  }
  kestova::test::FakeClockScope clock;
  Recorded r;
};

TEST_P(CalendarHeldYearsMessages, TakeTimesOnlyWhereTheirSumsStayInTheYearsHeld) {
  const HeldCase& c = GetParam();
  KestovaCalendar& calendar = *r.calendar;
  const fw::Ref<Event> event = calendartest::HeldEvent(c.held);
  calendartest::Hold(calendar, c.held, event);
  const QString start = event ? when(event->StartDate()) : QString();
  const QString end = event ? when(event->EndDate()) : QString();
  r.Take();

  calendartest::Raised raised;
  raised.Watch(calendar);
  calendar.DayClick = [&](const fw::Ref<fw::DateTime>& day, KestovaCalendar::Views) {
    ++raised.count;
    raised.from = day;
  };
  const QString values = QString::fromLatin1(c.values).replace(QStringLiteral("{id}"), event ? event->id_ : QString());
  EXPECT_NO_THROW(r.calendar->message(QLatin1String(c.message), QLatin1Char('[') + values + QLatin1Char(']')));
  if (!c.taken) {
    EXPECT_EQ(raised.count, 0);
    // Nothing sent, but a move of a held event, which the page shows
    // moved, sends the page the event as held.
    const QStringList sent = r.Take();
    const bool moved = QLatin1String(c.message) == QLatin1String("eventDrop") ||
                       QLatin1String(c.message) == QLatin1String("eventResize");
    if (moved && event && c.held != Held::DragIn) r.calendar->UpdateEvent(event);
    EXPECT_EQ(sent, r.Take());
    if (event) {
      EXPECT_EQ(when(event->StartDate()).toStdString(), start.toStdString());
      EXPECT_EQ(when(event->EndDate()).toStdString(), end.toStdString());
    }
    if (c.held == Held::DragIn) {
      EXPECT_EQ(r.calendar->externalDragEvent_, event) << "still to be dropped";
    }
    return;
  }
  EXPECT_EQ(raised.count, 1);
  if (event) {
    raised.from = event->StartDate();
    raised.to = event->EndDate();
  }
  EXPECT_EQ(when(raised.from).toStdString(), c.start);
  EXPECT_EQ(when(raised.to).toStdString(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Messages, CalendarHeldYearsMessages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

// Every message the page script sends is a row of the table or carries no time.
TEST(CalendarHeldYearsMessageList, EveryMessageOfThePageWithTimesIsInTheTable) {
  static const QRegularExpression sent(QStringLiteral("triggerServerEvent\\('([A-Za-z]+)'"));
  std::set<std::string> found;
  for (auto it = sent.globalMatch(kestova::calendar::PageFramework()); it.hasNext();)
    found.insert(it.next().captured(1).toStdString());
  ASSERT_GE(found.size(), 10u);
  std::set<std::string> rows;
  for (const HeldCase& c : kCases) rows.insert(c.message);
  for (const std::string& name : found)
    EXPECT_TRUE(rows.count(name) || kTimeless.count(name)) << name << " carries times and has no row";
  for (const std::string& name : rows) EXPECT_TRUE(found.count(name)) << name << " is sent by no page script";
}

}  // namespace heldyears
