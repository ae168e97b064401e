#pragma once
// The fixture of the calendar's page tests, and what they ask of the real
// page. Every wait is for what the page itself shows, asked through the
// web view's script runner: its start drawn, the view set up (its days,
// its rows, the rows scrolled in) and the events drawn; never for a fixed
// time, which a loaded machine outlasts.
//
//   class CalendarMoves : public calendartest::CalendarPageTest {};
//   TEST_F(CalendarMoves, ...) {
//     TestCalendar* calendar = OpenCalendar();
//     calendartest::PageView week;
//     week.date = QStringLiteral("2027-05-13");
//     week.top = QStringLiteral("08:00:00");
//     ASSERT_TRUE(page.Show(week));
//     calendar->AddEvent(event);
//     ASSERT_TRUE(page.Drawn(event->id_, {"2027-05-13 09:00/2027-05-13 10:00/Meeting"}));
//   }
//
// CalendarPage serves any test that runs scripts in a calendar's page (a
// demonstration window's too, through its own runner).

#include "framework/core/Timer.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/Wait.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/calendar/CalendarPageScripts.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <functional>
#include <utility>

namespace calendartest {

// A view of the page a test sets up: what differs from the page's own.
struct PageView {
  QString name = QStringLiteral("agendaWeek");
  QString date;           // a day the view shows, "YYYY-MM-DD"; empty: the page's
  int firstDay = -1;      // the week's first day (0 Sunday); -1: the page's
  QString slotDuration;   // the rows' length, "00:10:00"; empty: the page's
  QString snapDuration;   // the step a drag takes; empty: the page's
  QString sheet;          // rules the page takes before it draws the view
  // Rows just low enough that the whole day shows in the scroller at once,
  // this text size; 0: as the sheet leaves them.
  int wholeDayFontSize = 0;
  QString top;            // "HH:mm:ss": the row scrolled to the scroller's top
  int above = 0;          // that many pixels above it (as far as the scroller goes)
};

// One day in ten-minute rows, the row of `slot` ("HH:mm") `above` pixels
// below the scroller's top.
inline PageView TenMinuteDay(const char* date, const char* slot, int above) {
  PageView day;
  day.name = QStringLiteral("agendaDay");
  day.slotDuration = QStringLiteral("00:10:00");
  day.date = QLatin1String(date);
  day.top = QLatin1String(slot) + QStringLiteral(":00");
  day.above = above;
  return day;
}

class CalendarPage {
 public:
  using Runner = std::function<fw::Variant(const QString&)>;
  explicit CalendarPage(Runner run) : run_(std::move(run)) {}

  fw::Variant Eval(const QString& script) const { return run_(script); }
  QString Text(const QString& script) const { return Eval(script).StringValue(); }
  double Number(const QString& script) const { return Eval(script).DoubleValue(); }
  // Whether the script's value is the page's true.
  bool Holds(const QString& script) const { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  // Runs the event loop until the script's value is true; false when the
  // time ran out.
  bool Until(const QString& script, int milliseconds = kestova::test::TestWaitMilliseconds()) const {
    return kestova::test::WaitFor([&] { return Holds(script); }, milliseconds);
  }

  // Sets the view up and waits until the page shows it, with nothing left
  // to draw: the view and the day, the rows (the whole day in the
  // scroller, where asked) and the row asked for at the top. The events
  // the page draws a moment later can change what it shows (an all-day
  // event makes the scroller lower, and the whole day no longer fits): a
  // page that has drawn everything and does not show the view is set up
  // again.
  bool Show(const PageView& view, int milliseconds = kestova::test::TestWaitMilliseconds()) const {
    QDeadlineTimer deadline(milliseconds);
    for (;;) {
      Eval(setUpScript(view));
      const int left = int(std::max<qint64>(deadline.remainingTime(), 0));
      if (!NothingToDraw(left)) return false;
      if (Holds(shownScript(view))) return true;
      if (deadline.hasExpired()) return false;
    }
  }

  // The page's objects of the id, "start/end/title" wall times in start
  // order ("none" for no end).
  QStringList Shown(const QString& id) const {
    return calendarpage::JsonTexts(Text(calendarpage::ClientEventsScript(id, true)));
  }
  // Waits until the page's objects of the id are `objects` (as Shown gives
  // them), every piece of them is drawn with a size and no drawing of the
  // view's events waits (the page draws them a moment after a change).
  bool Drawn(const QString& id, const QStringList& objects, int milliseconds = kestova::test::TestWaitMilliseconds()) const {
    return kestova::test::WaitFor(
        [&] { return Shown(id) == objects && Holds(piecesDrawnScript(id)) && Holds(kNothingToDraw); }, milliseconds);
  }
  // Waits until no drawing waits in the view: what it shows is what it holds.
  bool NothingToDraw(int milliseconds = kestova::test::TestWaitMilliseconds()) const { return Until(kNothingToDraw, milliseconds); }
  // The pointer's moves the page has seen from its first call on (counted
  // before its own handlers see them).
  int PointerMoves() const {
    return int(Number(QStringLiteral(
        "if (window.kestovaTestMoves === undefined) { window.kestovaTestMoves = 0;"
        " window.addEventListener('pointermove', function() { kestovaTestMoves++; }, true); } kestovaTestMoves;")));
  }
  // The pieces of the id's objects as drawn, a script expression (a jQuery
  // set, in the page's order).
  static QString PiecesOf(const QString& id) {
    return QStringLiteral("$('.fc-event').filter(function() { var s = $(this).data('fc-seg');"
                          " return !!s && s.footprint.eventDef.id == %1; })")
        .arg(quoted(id));
  }

  // Whether a piece of the id's objects is what the page finds at the view's
  // point (nothing drawn over it there).
  bool PieceAt(QPointF at, const QString& id) const {
    return Holds(QStringLiteral("(function() { var e = document.elementFromPoint(%1, %2);"
                                " return !!e && $(e).closest(%3).length > 0; })();")
                     .arg(at.x())
                     .arg(at.y())
                     .arg(PiecesOf(id)));
  }

  // Waits until the ready page has drawn what the calendar's start sends
  // it: the refresh a second after ready builds the view again, and would
  // undo a view set up before it. False when the time ran out.
  bool StartDrawn(const TestCalendar& calendar, int milliseconds = kestova::test::TestWaitMilliseconds()) const {
    return kestova::test::WaitFor([&] { return !calendar.RefreshPending(); }, milliseconds) &&
           // The page ran what was sent before this, the refresh too.
           Holds(QStringLiteral("!!$('#inner').fullCalendar('getView').isDatesRendered;"));
  }

  // Waits until the page has drawn a frame of what it shows now: two of
  // its animation frames have come (the first may be one begun before).
  bool Framed(int milliseconds = kestova::test::TestWaitMilliseconds()) const {
    Eval(QStringLiteral("window.kestovaTestFramed = false; requestAnimationFrame(function() {"
                        " requestAnimationFrame(function() { window.kestovaTestFramed = true; }); }); true;"));
    return Until(QStringLiteral("window.kestovaTestFramed;"), milliseconds);
  }

  // The middle of the element the script expression gives, in the page's
  // coordinates; a null point without one.
  QPointF Middle(const QString& element) const {
    return calendarpage::PointOf(Text(calendarpage::MiddleScript(element)));
  }
  // The middle of the day's column at the middle of the row from the time,
  // in the page's coordinates; a null point where either is not drawn or
  // the row lies outside the scroller.
  QPointF Slot(const QDate& day, const QTime& time) const {
    return calendarpage::PointOf(Text(
        QStringLiteral("(function() { var c = $('.fc-time-grid .fc-bg .fc-day[data-date=\"%1\"]')[0];"
                       " var r = $('.fc-slats tr[data-time=\"%2\"]')[0], s = $('.fc-time-grid-container')[0];"
                       " if (!c || !r || !s) return ''; c = c.getBoundingClientRect(); r = r.getBoundingClientRect();"
                       " s = s.getBoundingClientRect(); var y = r.top + r.height / 2;"
                       " if (y < s.top || y > s.bottom) return '';"
                       " return [c.left + c.width / 2, y].join(','); })();")
            .arg(day.toString(Qt::ISODate), time.toString(QStringLiteral("HH:mm:ss")))));
  }
  // The height of the time grid's rows.
  double RowHeight() const { return Number(QStringLiteral("$('.fc-slats tr').first().outerHeight();")); }

  static constexpr const char* kNothingToDraw =
      "(function() { var q = $('#inner').fullCalendar('getView').renderQueue;"
      " return !q.q.length && q.getIsIdle() && !q.waitNamespace; })();";

 private:
  static QString quoted(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
  }
  static QString setUpScript(const PageView& v) {
    QString s = QStringLiteral("(function() { var c = $('#inner');");
    QString sheet = v.sheet;
    if (!sheet.isEmpty() || v.wholeDayFontSize > 0) {
      // One sheet of the test's, made again at every set-up.
      s += QStringLiteral(" $('#kestova-test-view').remove();");
      if (v.wholeDayFontSize > 0)
        s += QStringLiteral(" var rows = $('.fc-slats tr').length || 48,"
                            " room = $('.fc-time-grid-container').height(); var h = Math.floor(room / rows) - 1;"
                            " var low = '.fc-time-grid .fc-slats td { height: ' + h + 'px; line-height: ' + h + 'px;"
                            " font-size: %1px; padding: 0; } .fc-time-grid-event .fc-content { font-size: %1px; }';")
                 .arg(v.wholeDayFontSize);
      else
        s += QStringLiteral(" var low = '';");
      s += QStringLiteral(" $('<style id=\"kestova-test-view\">').text(%1 + low).appendTo('head');").arg(quoted(sheet));
    }
    if (v.firstDay >= 0) s += QStringLiteral(" c.fullCalendar('option', 'firstDay', %1);").arg(v.firstDay);
    if (!v.slotDuration.isEmpty())
      s += QStringLiteral(" c.fullCalendar('option', 'slotDuration', %1);").arg(quoted(v.slotDuration));
    if (!v.snapDuration.isEmpty())
      s += QStringLiteral(" c.fullCalendar('option', 'snapDuration', %1);").arg(quoted(v.snapDuration));
    s += QStringLiteral(" if (c.fullCalendar('getView').name != %1) c.fullCalendar('changeView', %1);")
             .arg(quoted(v.name));
    if (!v.date.isEmpty()) s += QStringLiteral(" c.fullCalendar('gotoDate', %1);").arg(quoted(v.date));
    // Rows changed by the sheet are measured again, and the events drawn on them.
    if (!sheet.isEmpty() || v.wholeDayFontSize > 0)
      s += QStringLiteral(" c.fullCalendar('render'); c.fullCalendar('rerenderEvents');");
    if (!v.top.isEmpty())
      s += QStringLiteral(" var r = $('.fc-slats tr[data-time=\"%1\"]'); if (r.length)"
                          " c.fullCalendar('getView').scroller.setScrollTop(r.position().top - %2);")
               .arg(v.top)
               .arg(v.above);
    return s + QStringLiteral(" return true; })();");
  }
  static QString shownScript(const PageView& v) {
    QString s = QStringLiteral("(function() { var view = $('#inner').fullCalendar('getView');"
                               " if (!view || view.name != %1 || !view.isDatesRendered) return false;")
                    .arg(quoted(v.name));
    if (!v.date.isEmpty())
      s += QStringLiteral(" var d = %1; if (view.intervalStart.format('YYYY-MM-DD') > d ||"
                          " view.intervalEnd.format('YYYY-MM-DD') <= d) return false;")
               .arg(quoted(v.date));
    if (v.wholeDayFontSize > 0)
      s += QStringLiteral(" var s = $('.fc-time-grid-container')[0], rows = $('.fc-slats tr');"
                          " if (!s || !rows.length) return false; s = s.getBoundingClientRect();"
                          " if (rows.first()[0].getBoundingClientRect().top < s.top - 1 ||"
                          " rows.last()[0].getBoundingClientRect().bottom > s.bottom + 1) return false;");
    if (!v.top.isEmpty())
      s += QStringLiteral(" var r = $('.fc-slats tr[data-time=\"%1\"]'), e = view.scroller.el[0];"
                          " if (!r.length) return false;"
                          " var want = Math.max(0, Math.min(r.position().top - %2, e.scrollHeight - e.clientHeight));"
                          " if (Math.abs(view.scroller.getScrollTop() - want) > 1) return false;")
               .arg(v.top)
               .arg(v.above);
    return s + QStringLiteral(" return true; })();");
  }
  static QString piecesDrawnScript(const QString& id) {
    return QStringLiteral("(function() { var p = %1; return p.length > 0 && p.toArray().every(function(e) {"
                          " var r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0; }); })();")
        .arg(PiecesOf(id));
  }

  Runner run_;
};

// The fixture of the web calendar's page tests: a TestCalendar on its real
// page, and `page`, what the tests ask of it.
class CalendarPageTest : public kestova::test::WebPageTest {
 protected:
  // A calendar filling a shown window of the size, once its page is ready
  // and has drawn what its start sends it (CalendarPage::StartDrawn).
  TestCalendar* OpenCalendar(int width = 900, int height = 700) {
    auto* calendar = Add<TestCalendar>(width, height);
    WaitReady();
    StartDrawn(*calendar);
    return calendar;
  }
  void StartDrawn(const TestCalendar& calendar) {
    EXPECT_TRUE(page.StartDrawn(calendar)) << "the page has not drawn its start";
  }

  CalendarPage page{[this](const QString& script) { return Eval(script); }};
};

}  // namespace calendartest
