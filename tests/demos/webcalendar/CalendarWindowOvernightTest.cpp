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

#include <QPointF>

using calendarwindowtest::BerlinNanoseconds;
using calendarwindowtest::CalendarWindow;
using demotest::RowsAsText;
using kestova::test::WaitFor;

namespace windowovernight {

class CalendarWindowOvernight : public CalendarWindow {
 protected:
  int64_t OpeningNanoseconds() const override { return BerlinNanoseconds(2027, 5, 12, 23, 30); }
  // The window's "Daily Event" once the page is ready; none if it is not.
  KestovaCalendar::EventRef readyDaily() {
    KestovaCalendar::EventRef daily;
    if (!PageReady()) return daily;
    for (const auto& event : Events())
      if (event->Title() == QLatin1String("Daily Event")) daily = event;
    return daily;
  }
  // The week agenda of the opening day, chosen in the window, once drawn,
  // midnight at the top; its rows as low as the whole day shows at once.
  bool showOpeningWeek(bool wholeDay) {
    w->pmView()->SelectedRowIndex(2);
    cal->MoveToDate(fw::New<fw::DateTime>(2027, 5, 12));
    calendartest::PageView week;
    week.date = QStringLiteral("2027-05-12");
    week.top = QStringLiteral("00:00:00");
    if (wholeDay) week.wholeDayFontSize = 3;
    const QString drawn =
        QStringLiteral("$('.fc-slats').length + $('.fc-day-header[data-date=\"2027-05-13\"]').length == 2;");
    return page.Until(drawn) && page.Show(week);
  }
  // The pointer brought over the foot until a press at its resizer's middle takes it.
  bool overTheResizer() {
    return kestova::test::HoverUntil(
        cal, [&] { return page.Middle(kFoot); }, QPointF(10, page.Middle(kFoot).y()),
        [&] { return page.Holds(kestova::test::HitAtItsMiddleScript(kResizer)); });
  }
  // The first occurrence's piece on the next day, and its resizer.
  const QString kFoot = QStringLiteral("$('.fc-time-grid-event.fc-not-start:contains(\"Daily Event\")')[0]");
  const QString kResizer =
      QStringLiteral("$('.fc-time-grid-event.fc-not-start:contains(\"Daily Event\") .fc-resizer')[0]");
};

TEST_F(CalendarWindowOvernight, TheDailyEventsEndDraggedStaysOnItsLastDay) {
  const KestovaCalendar::EventRef daily = readyDaily();
  ASSERT_TRUE(daily);
  ASSERT_EQ(daily->StartDate()->SQLDateTime().toStdString(), "2027-05-12 23:30:00");
  ASSERT_EQ(daily->EndDate()->SQLDateTime().toStdString(), "2027-05-18 00:30:00");

  // The week agenda of the opening day, midnight at the top: the first
  // occurrence's foot on the next day, at the top of its column.
  ASSERT_TRUE(showOpeningWeek(false)) << "the week is not shown";
  ASSERT_TRUE(WaitFor([&] { return !page.Middle(kFoot).isNull(); })) << "no occurrence drawn into the next day";

  // The pointer over the foot shows its resizer, where a press takes it;
  // dragged a half-hour row down.
  ASSERT_TRUE(overTheResizer()) << "no resizer under the pointer";
  const QPointF from = page.Middle(kResizer);
  const QPointF to = from + QPointF(0, page.RowHeight());
  const QString changed = QStringLiteral("EventChanged\ttarget.Title = Daily Event");
  ASSERT_FALSE(RowsAsText(*w->lbEvents()).contains(changed));
  realinput::Press(cal, from);
  realinput::MoveInSteps(cal, from, to);
  realinput::Release(cal, to);
  ASSERT_TRUE(WaitFor([&] { return RowsAsText(*w->lbEvents()).contains(changed); })) << "no change logged";
  EXPECT_EQ(RowsAsText(*w->lbEvents()).count(changed), 1);
  EXPECT_EQ(daily->StartDate()->SQLDateTime().toStdString(), "2027-05-12 23:30:00");
  EXPECT_EQ(daily->EndDate()->SQLDateTime().toStdString(), "2027-05-18 02:00:00");
}

// Opened at 23:00 its "Daily Event" runs to midnight on its last day, 18
// May: held without an end, each occurrence is drawn to 01:00 the next day.
// The first occurrence's end dragged with the mouse back onto its start's
// day, to 23:30, gives every occurrence that end and the series its six
// days, to 18 May 23:30, in the window's log and its calendar file.
class CalendarWindowOvernightAt2300 : public CalendarWindowOvernight {
 protected:
  int64_t OpeningNanoseconds() const override { return BerlinNanoseconds(2027, 5, 12, 23, 0); }
};

TEST_F(CalendarWindowOvernightAt2300, TheDailyEventsEndDraggedOntoItsStartsDayKeepsItsDays) {
  const KestovaCalendar::EventRef daily = readyDaily();
  ASSERT_TRUE(daily);
  ASSERT_EQ(daily->StartDate()->SQLDateTime().toStdString(), "2027-05-12 23:00:00");
  ASSERT_EQ(daily->EndDate()->SQLDateTime().toStdString(), "2027-05-18 00:00:00");

  // The week agenda of the opening day, midnight at the top, its rows made
  // low enough that the whole day shows at once in the window's calendar;
  // drawn again on the low rows, the foot, to 01:00, ends in the row from
  // 00:30.
  const QString onTheRows = QStringLiteral(
      "(function() { var e = %1, a = $('.fc-slats tr[data-time=\"00:30:00\"]')[0],"
      " b = $('.fc-slats tr[data-time=\"01:00:00\"]')[0]; if (!e || !a || !b) return false;"
      " var bottom = e.getBoundingClientRect().bottom;"
      " return bottom > a.getBoundingClientRect().top && bottom <= b.getBoundingClientRect().top + 1; })();")
                                .arg(kFoot);
  // The end moves by as much as the pointer goes from the row of the press
  // (on 13 May, near midnight) to the row it is released in: pressed in the
  // middle of the resizer's part in one row, released 45 half-hour rows
  // further down in the column of 12 May, 90 minutes back, so that the
  // occurrence ends at 23:30 on its start's day. Both points are measured
  // where the page shows them, or what it shows instead.
  const QString measured = QStringLiteral(
      "(function() { var rows = $('.fc-slats tr').toArray().map(function(r) {"
      " return r.getBoundingClientRect(); }), e = %1, at = -1;"
      " if (!e) return 'no resizer'; e = e.getBoundingClientRect(); var y = e.top + e.height / 2;"
      " rows.forEach(function(r, i) { var next = i + 1 < rows.length ? rows[i + 1].top : r.bottom;"
      " if (y >= r.top && y < next) at = i; });"
      " var c = $('.fc-time-grid .fc-bg .fc-day[data-date=\"2027-05-12\"]')[0];"
      " var s = $('.fc-time-grid-container')[0].getBoundingClientRect(), r = rows[at + 45];"
      " if (at < 0 || !r || !c || r.bottom > s.bottom + 1) return JSON.stringify({at: at, y: y,"
      " rows: rows.length, r: r && r.bottom, scroller: [s.top, s.bottom], resizer: [e.top, e.bottom],"
      " first: rows[0].top, last: rows[rows.length - 1].bottom, column: !!c});"
      " c = c.getBoundingClientRect();"
      " var top = Math.max(rows[at].top, e.top), bottom = Math.min(rows[at + 1].top, e.bottom);"
      " return [e.left + e.width / 2, (top + bottom) / 2, c.left + c.width / 2,"
      " r.top + r.height / 2].join(','); })();")
                                 .arg(kResizer);
  ASSERT_TRUE(showOpeningWeek(true)) << "the whole day is not shown";
  ASSERT_TRUE(page.Until(onTheRows)) << "no occurrence drawn into the next day on the low rows";
  // The pointer over the foot shows its resizer, where a press takes it.
  ASSERT_TRUE(overTheResizer()) << "no resizer under the pointer";
  QStringList points;
  WaitFor([&] { return (points = page.Text(measured).split(QLatin1Char(','))).size() == 4; }, 10000);
  ASSERT_EQ(points.size(), 4) << "the day's last rows are not shown: "
                              << points.join(QLatin1Char(',')).toStdString();
  const QPointF from(points[0].toDouble(), points[1].toDouble()), to(points[2].toDouble(), points[3].toDouble());
  const QString changed = QStringLiteral("EventChanged\ttarget.Title = Daily Event");
  ASSERT_FALSE(RowsAsText(*w->lbEvents()).contains(changed));
  realinput::Press(cal, from);
  realinput::MoveInSteps(cal, from, to);
  realinput::Release(cal, to);
  ASSERT_TRUE(WaitFor([&] { return RowsAsText(*w->lbEvents()).contains(changed); })) << "no change logged";
  EXPECT_EQ(RowsAsText(*w->lbEvents()).count(changed), 1);
  EXPECT_EQ(daily->StartDate()->SQLDateTime().toStdString(), "2027-05-12 23:00:00");
  EXPECT_EQ(daily->EndDate()->SQLDateTime().toStdString(), "2027-05-18 23:30:00");
  EXPECT_TRUE(cal->ICSExport(QStringLiteral("test")).contains(QStringLiteral(";UNTIL=2027-05-18T23:30:00")))
      << cal->ICSExport(QStringLiteral("test")).toStdString();
  // Every occurrence drawn from 23:00 to 23:30, on its six days.
  const QString shown = calendarpage::ClientEventsScript(daily->id_, true);
  const QString six = QStringLiteral(
      "[\"2027-05-12 23:00/2027-05-12 23:30/Daily Event\",\"2027-05-13 23:00/2027-05-13 23:30/Daily Event\","
      "\"2027-05-14 23:00/2027-05-14 23:30/Daily Event\",\"2027-05-15 23:00/2027-05-15 23:30/Daily Event\","
      "\"2027-05-16 23:00/2027-05-16 23:30/Daily Event\",\"2027-05-17 23:00/2027-05-17 23:30/Daily Event\"]");
  daily->Description(QStringLiteral("Moved"));
  WaitFor([&] { return page.Text(shown) == six; }, 5000);
  EXPECT_EQ(page.Text(shown).toStdString(), six.toStdString());
}

}  // namespace windowovernight
