// The page's messages that carry a start and an end, sent through the real
// page with the end before the start: no drag, resize or selection makes
// one, and taken it would give an event that lasts less than nothing,
// which a saved file would keep. Each is refused whole, as one whose sums
// leave the years held is: nothing changes, no event is raised, and the
// page still shows what the calendar holds. An end at its start (no length)
// is still taken, and so is a resize that names no end (the end held
// stays) where its start does not pass that end. A resize that names no
// end with a start past the end held is refused as well. The page
// script's own list of messages decides which rows the table must hold.

#include "tests/webcontrols/calendar/CalendarMessageCases.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"
#include "webcontrols/calendar/KestovaCalendarPage.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>
#include <string>

using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;

namespace reversedmessages {

using calendartest::Held;

using ReversedCase = calendartest::MessageCase;

// Held: an hour on 3 May 2024 from 09:00; a daily series from 1 January
// 2024 at 10:00 to 11:30 until the 5th. Months as the page counts them
// where it does (January 0).
const ReversedCase kCases[] = {
    {"ResizeEndingBeforeItsStart", "eventResize", Held::Hour, R"("{id}",2024,4,3,9,0,0,2024,4,3,8,0,0)", false, "",
     ""},
    {"ResizeToNoLength", "eventResize", Held::Hour, R"("{id}",2024,4,3,9,0,0,2024,4,3,9,0,0)", true,
     "2024-05-03 09:00:00", "2024-05-03 09:00:00"},
    // A resize that names no end keeps the end held: a start past it would
    // leave the event ending before it starts, also where the grid's move
    // follows; a start at it, or before it, is taken.
    {"ResizeWithoutEndStartingPastItsEnd", "eventResize", Held::Hour, R"("{id}",2024,4,3,11,0,0)", false, "", ""},
    {"ResizeWithoutEndStartingPastItsEndByTheGrid", "eventResize", Held::Hour, R"("{id}",2024,4,3,11,0,0,7200000)",
     false, "", ""},
    {"ResizeWithoutEndStartingAtItsEnd", "eventResize", Held::Hour, R"("{id}",2024,4,3,10,0,0)", true,
     "2024-05-03 10:00:00", "2024-05-03 10:00:00"},
    {"ResizeWithoutEndStartingBeforeItsEnd", "eventResize", Held::Hour, R"("{id}",2024,4,3,9,30,0,1800000)", true,
     "2024-05-03 09:30:00", "2024-05-03 10:00:00"},
    {"SeriesResizeWithoutEnd", "eventResize", Held::Series, R"("{id}",2024,0,2,12,0,0)", false, "", ""},
    {"DropEndingBeforeItsStart", "eventDrop", Held::Hour, R"("{id}",2024,4,4,9,0,0,2024,4,4,8,0,0)", false, "", ""},
    {"SeriesDropEndingBeforeItsStart", "eventDrop", Held::Series,
     R"("{id}",2024,0,3,10,0,0,2024,0,1,11,0,0,2024,0,2,10,0,0,2024,0,2,11,30,0)", false, "", ""},
    {"SeriesDropFromAnOccurrenceEndingBeforeItsStart", "eventDrop", Held::Series,
     R"("{id}",2024,0,3,10,0,0,2024,0,3,11,30,0,2024,0,2,10,0,0,2024,0,1,11,30,0)", false, "", ""},
    {"SeriesResizeEndingBeforeItsStart", "eventResize", Held::Series,
     R"("{id}",2024,0,2,10,0,0,2024,0,2,9,0,0,2024,0,2,10,0,0,2024,0,2,11,30,0)", false, "", ""},
    {"SeriesResizeToNoLength", "eventResize", Held::Series,
     R"("{id}",2024,0,2,10,0,0,2024,0,2,10,0,0,2024,0,2,10,0,0,2024,0,2,11,30,0)", true, "2024-01-01 10:00:00",
     "2024-01-05 10:00:00"},
    {"SelectEndingBeforeItsStart", "select", Held::Nothing, R"(2024,3,4,10,0,0,2024,3,4,9,0,0,"agendaWeek")", false,
     "", ""},
    {"SelectOfNoLength", "select", Held::Nothing, R"(2024,3,4,10,0,0,2024,3,4,10,0,0,"agendaWeek")", true,
     "2024-05-03 10:00:00", "2024-05-03 10:00:00"},
    {"DropFromOutsideEndingBeforeItsStart", "externalDrop", Held::DragIn, R"("{id}",2024,4,3,12,0,0,2024,4,3,11,0,0)",
     false, "", ""},
    {"ViewEndingBeforeItsStart", "ViewChanged", Held::Nothing,
     R"("month",2024,6,1,0,0,0,2024,5,1,0,0,0,false,false)", false, "", ""},
    {"ViewOfNoLength", "ViewChanged", Held::Nothing, R"("agendaDay",2024,6,1,0,0,0,2024,6,1,0,0,0,false,false)", true,
     "2024-06-01 00:00:00", "2024-06-01 00:00:00"},
};

// The page's messages that carry no start and end.
const std::set<std::string> kWithoutSpan = {"LanguagesLoaded", "eventClick",    "eventDblClick", "eventMouseover",
                                            "eventMouseout",   "unselect",      "dayClick"};

QString when(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime() : QString(); }

class CalendarReversedMessages : public calendartest::CalendarPageTest,
                                 public ::testing::WithParamInterface<ReversedCase> {
 protected:
  QString shown(const QString& id) {
    return calendarpage::JsonTexts(Eval(calendarpage::ClientEventsScript(id)).StringValue()).join(QLatin1Char(' '));
  }
};

TEST_P(CalendarReversedMessages, AreRefusedWholeAndLeaveThePageAsHeld) {
  const ReversedCase& c = GetParam();
  // Once the page has drawn its start, no view of its own comes after the message.
  TestCalendar* calendar = OpenCalendar(900, 700);
  calendartest::PageView week;
  week.date = c.held == Held::Series ? QStringLiteral("2024-01-01") : QStringLiteral("2024-05-03");
  ASSERT_TRUE(page.Show(week)) << "the week is not shown";
  const fw::Ref<Event> event = calendartest::HeldEvent(c.held);
  calendartest::Hold(*calendar, c.held, event);
  const bool inPage = event && c.held != Held::DragIn;
  if (inPage) {
    ASSERT_TRUE(WaitUntil([&] { return !shown(event->id_).isEmpty(); }));
  }
  const QString start = event ? when(event->StartDate()) : QString();
  const QString end = event ? when(event->EndDate()) : QString();
  const QString drawn = inPage ? shown(event->id_) : QString();
  const size_t held = calendar->events_.size();
  // The view the page reported last: every report it sent before a round
  // trip is in.
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  ASSERT_TRUE(calendar->ViewStart() != nullptr);
  const QString viewStart = when(calendar->ViewStart()), viewEnd = when(calendar->ViewEnd());

  calendartest::Raised raised;
  raised.Watch(*calendar);
  int deselected = 0;
  calendar->Deselected = [&] { ++deselected; };
  // The message, then one that is always taken: once that has come, the
  // first has been handled.
  const QString values = QString::fromLatin1(c.values).replace(QStringLiteral("{id}"), event ? event->id_ : QString());
  Eval(QStringLiteral("triggerServerEvent('%1', [%2]); triggerServerEvent('unselect', ['agendaWeek']); true;")
           .arg(QLatin1String(c.message), values));
  ASSERT_TRUE(WaitUntil([&] { return deselected == 1; }));

  if (!c.taken) {
    EXPECT_EQ(raised.count, 0);
    EXPECT_EQ(calendar->events_.size(), held);
    if (event) {
      EXPECT_EQ(when(event->StartDate()).toStdString(), start.toStdString());
      EXPECT_EQ(when(event->EndDate()).toStdString(), end.toStdString());
    }
    if (inPage) {
      EXPECT_EQ(shown(event->id_).toStdString(), drawn.toStdString());
    }
    if (c.held == Held::DragIn) {
      EXPECT_EQ(calendar->externalDragEvent_, event) << "still to be dropped";
    }
    EXPECT_EQ(when(calendar->ViewStart()).toStdString(), viewStart.toStdString());
    EXPECT_EQ(when(calendar->ViewEnd()).toStdString(), viewEnd.toStdString());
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

INSTANTIATE_TEST_SUITE_P(Messages, CalendarReversedMessages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReversedCase>& info) {
                           return std::string(info.param.name);
                         });

// Every message the page script sends with a start and an end has a
// reversed row.
TEST(CalendarReversedMessageList, EveryMessageOfThePageWithASpanIsInTheTable) {
  static const QRegularExpression sent(QStringLiteral("triggerServerEvent\\('([A-Za-z]+)'"));
  std::set<std::string> found;
  for (auto it = sent.globalMatch(kestova::calendar::PageFramework()); it.hasNext();)
    found.insert(it.next().captured(1).toStdString());
  ASSERT_GE(found.size(), 10u);
  std::set<std::string> reversed;
  for (const ReversedCase& c : kCases)
    if (!c.taken) reversed.insert(c.message);
  for (const std::string& name : found)
    EXPECT_TRUE(reversed.count(name) || kWithoutSpan.count(name)) << name << " carries a span and has no row";
  for (const ReversedCase& c : kCases) EXPECT_TRUE(found.count(c.message)) << c.message << " is sent by no page script";
}

}  // namespace reversedmessages
