// The calendar window opened at 23:30 (Wednesday 12 May 2027, Berlin), on
// its real page: its "Daily Event", from then to five days and an hour on,
// ends each day at 00:30, before its start's time of day, so the page
// holds its occurrences without an end and draws them two hours long, to
// 01:30 the next day. The first occurrence's end dragged with the mouse
// half an hour on goes to 02:00 on the series' last day, 18 May: the
// series keeps its six days, and the window logs the change.

#include "tests/demos/webcalendar/CalendarWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/calendar/CalendarPageScripts.h"

#include <QPointF>

using calendarwindowtest::BerlinNanoseconds;
using calendarwindowtest::CalendarWindow;
using demotest::RowsAsText;
using kestova::test::WaitFor;

namespace windowovernight {

class CalendarWindowOvernight : public CalendarWindow {
 protected:
  int64_t OpeningNanoseconds() const override { return BerlinNanoseconds(2027, 5, 12, 23, 30); }
  fw::Variant eval(const QString& script) { return cal->ExecuteJavaScriptSyncValue(script, 60000); }
  // The middle of the element the script expression gives, in the calendar's coordinates.
  QPointF middleOf(const QString& element) {
    return calendarpage::PointOf(eval(calendarpage::MiddleScript(element)).StringValue());
  }
};

TEST_F(CalendarWindowOvernight, TheDailyEventsEndDraggedStaysOnItsLastDay) {
  bool ready = false;
  cal->ControlReady = [&ready] { ready = true; };
  ASSERT_TRUE(WaitFor([&] { return ready; }));
  cal->ControlReady = nullptr;
  KestovaCalendar::EventRef daily;
  for (const auto& event : Events())
    if (event->Title() == QLatin1String("Daily Event")) daily = event;
  ASSERT_TRUE(daily);
  ASSERT_EQ(daily->StartDate()->SQLDateTime().toStdString(), "2027-05-12 23:30:00");
  ASSERT_EQ(daily->EndDate()->SQLDateTime().toStdString(), "2027-05-18 00:30:00");

  // The week agenda of the opening day, midnight at the top: the first
  // occurrence's foot on the next day, at the top of its column.
  w->pmView()->SelectedRowIndex(2);
  cal->MoveToDate(fw::New<fw::DateTime>(2027, 5, 12));
  ASSERT_TRUE(WaitFor(
      [&] { return eval(QStringLiteral("$('.fc-slats').length + $('.fc-day-header[data-date=\"2027-05-13\"]').length;"))
                       .IntegerValue() == 2; },
      10000));
  eval(QStringLiteral("$('#inner').fullCalendar('getView').scroller.setScrollTop(0); true;"));
  const QString foot = QStringLiteral("$('.fc-time-grid-event.fc-not-start:contains(\"Daily Event\")')[0]");
  ASSERT_TRUE(WaitFor([&] { return !middleOf(foot).isNull(); }, 10000)) << "no occurrence drawn into the next day";

  // The pointer over the foot shows its resizer, where a press takes it;
  // dragged a half-hour row down.
  const QString resizer =
      QStringLiteral("$('.fc-time-grid-event.fc-not-start:contains(\"Daily Event\") .fc-resizer')[0]");
  ASSERT_TRUE(kestova::test::HoverUntil(
      cal, [&] { return middleOf(foot); }, QPointF(10, middleOf(foot).y()),
      [&] { return fw::DesktopHTMLViewer::PageBoolean(eval(kestova::test::HitAtItsMiddleScript(resizer))); }))
      << "no resizer under the pointer";
  const QPointF from = middleOf(resizer);
  const QPointF to = from + QPointF(0, eval(QStringLiteral("$('.fc-slats tr').first().outerHeight();")).DoubleValue());
  const QString changed = QStringLiteral("EventChanged\ttarget.Title = Daily Event");
  ASSERT_FALSE(RowsAsText(*w->lbEvents()).contains(changed));
  realinput::Press(cal, from);
  realinput::MoveInSteps(cal, from, to);
  realinput::Release(cal, to);
  ASSERT_TRUE(WaitFor([&] { return RowsAsText(*w->lbEvents()).contains(changed); }, 10000)) << "no change logged";
  EXPECT_EQ(RowsAsText(*w->lbEvents()).count(changed), 1);
  EXPECT_EQ(daily->StartDate()->SQLDateTime().toStdString(), "2027-05-12 23:30:00");
  EXPECT_EQ(daily->EndDate()->SQLDateTime().toStdString(), "2027-05-18 02:00:00");
}

}  // namespace windowovernight
