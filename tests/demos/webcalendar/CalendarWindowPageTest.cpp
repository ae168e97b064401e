// The calendar window on its real page (one load): the sample month built
// a few times for the whole start and drawn with its greyed weekends and
// view buttons, a day click coming back as a log entry without a dialog,
// the Edit menu acting on the focused page, and the window's picture at
// 1080 x 516 plus the header.

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/demos/webcalendar/CalendarWindowSupport.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/calendar/CalendarPageScripts.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>

using calendarwindowtest::CalendarWindow;
using demotest::RowsAsText;

using kestova::test::WaitFor;

namespace {

class CalendarWindowPage : public CalendarWindow {
 protected:
  fw::Variant eval(const QString& script) { return page.Eval(script); }
  QString text(const QString& script) { return page.Text(script); }
};

TEST_F(CalendarWindowPage, TheSampleMonthDrawsAndTheBridgeWorksBothWays) {
  ASSERT_TRUE(PageReady());
  // The window's start, some two hundred options among it, built the month
  // a few times, not once per option. FullCalendar numbers every part of a
  // view it builds (two or three for a month view): once per option, the
  // month shown would be past 400.
  EXPECT_LT(eval(QStringLiteral("Number($('#inner').fullCalendar('getView').uid);")).IntegerValue(), 20);
  // The page's own today is the machine's: show the fake clock's month.
  cal->MoveToDate(fw::New<fw::DateTime>(2022, 4, 27));
  ASSERT_TRUE(WaitFor([&] {
    return text(QStringLiteral("$('#inner').fullCalendar('getView').intervalStart"
                               ".format('YYYY-MM');")) == QLatin1String("2022-04");
  }));

  // Sample events on the page, the daily series among them.
  EXPECT_TRUE(WaitFor([&] { return eval(QStringLiteral("$('#inner .fc-event').length;")).IntegerValue() > 10; }))
      << text(QStringLiteral("JSON.stringify([$('#inner').fullCalendar('clientEvents').length,"
                             " $('#inner').fullCalendar('getEventSources').length, $('.fc-event').length,"
                             " $('#inner').fullCalendar('getView').name])"))
             .toStdString();
  EXPECT_GE(eval(QStringLiteral("$('#inner .fc-event:contains(\"Daily Event\")').length;")).IntegerValue(), 3);
  // The window's picture, as the product shots take it (the page's last frame first).
  EXPECT_TRUE(page.Framed()) << "the page draws no frame";
  const int header = w->Height() - wndCalendar::kDesignHeight;
  EXPECT_EQ(w->Width(), 1080);
  EXPECT_EQ(wndCalendar::kDesignHeight + header, w->Height());
  int widthAtOne = 0;
  for (double scale : {1.0, 2.0}) {
    const QImage picture = demotest::RenderWindow(w, scale);
    if (scale == 1.0) widthAtOne = picture.width();
    EXPECT_EQ(picture.width(), int(widthAtOne * scale));
    picture.save(
        QStringLiteral("%1/calendar-window-%2-at-%3.png").arg(QDir::tempPath()).arg(scale).arg(w->ScaleFactor()));
  }

  // Weekends from today and the fixed day greyed; a weekday after today not.
  const QString grey = QStringLiteral("rgb(215, 215, 215)");
  auto colour = [this](const char* day) {
    return text(QStringLiteral("$('.fc-day[data-date=\"%1\"]').css('background-color');").arg(QLatin1String(day)));
  };
  EXPECT_EQ(colour("2022-04-30"), grey);
  EXPECT_EQ(colour("2022-05-01"), grey);
  EXPECT_EQ(colour("2022-04-27"), grey);
  EXPECT_NE(colour("2022-04-28"), grey);
  // The header's three view buttons and the year buttons.
  EXPECT_EQ(eval(QStringLiteral("$('.fc-month-button, .fc-agendaWeek-button, .fc-listDay-button').length;")),
            fw::Variant(3));
  EXPECT_EQ(eval(QStringLiteral("$('.fc-prevYear-button, .fc-nextYear-button').length;")), fw::Variant(2));

  // A click on a day comes back as "DayClick" and opens nothing.
  eval(
      QStringLiteral("$('#inner').fullCalendar('option', 'dayClick')($.fullCalendar.moment('2022-04-28'), null,"
                     " $('#inner').fullCalendar('getView')); true;"));
  ASSERT_TRUE(WaitFor([&] { return RowsAsText(*w->lbEvents()).contains(QStringLiteral("\ttheDay = 2022-04-28")); }));
  const QStringList rows = RowsAsText(*w->lbEvents());
  const qsizetype day = rows.indexOf(QStringLiteral("\ttheDay = 2022-04-28"));
  ASSERT_GT(day, 0);
  EXPECT_EQ(rows[day - 1], QStringLiteral("DayClick\ttheView = 0"));
  EXPECT_TRUE(modals.empty());

  // "Some Meeting" dragged from the list and dropped through the page's own
  // listeners: on a month day, then on two agenda slots.
  auto dropAt = [this](const QString& cellSelector, const QString& rowSelector) {
    w->ListBox1()->MouseDown(10, 200);
    w->ListBox1()->MouseDrag(12, 204);
    ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("$('#dragObject').length;")).IntegerValue() == 1; }));
    eval(calendarpage::DropScript(cellSelector, rowSelector));
  };
  const qsizetype logRows = RowsAsText(*w->lbEvents()).size();
  const size_t before = Events().size();
  dropAt(QStringLiteral(".fc-day[data-date=\"2022-04-20\"]"), QString());
  ASSERT_TRUE(WaitFor([&] { return messages.size() == 1; }));
  EXPECT_EQ(messages[0], QStringLiteral("Event Dropped\nTitle: Some Meeting\nStartDate: 2022-04-20 00:00:00\n"
                                        "EndDate: 2022-04-20 01:00:00"));
  w->pmView()->SelectedRowIndex(2);  // the week agenda
  ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("$('.fc-slats').length;")).IntegerValue() == 1; }));
  calendartest::PageView week;
  week.date = QStringLiteral("2022-04-28");
  week.top = QStringLiteral("14:00:00");
  ASSERT_TRUE(page.Show(week)) << "the week's 14:00 is not at the top";
  dropAt(QStringLiteral(".fc-bg .fc-day[data-date=\"2022-04-28\"]"),
         QStringLiteral(".fc-slats tr[data-time=\"14:00:00\"]"));
  ASSERT_TRUE(WaitFor([&] { return messages.size() == 2; }));
  EXPECT_EQ(messages[1], QStringLiteral("Event Dropped\nTitle: Some Meeting\nStartDate: 2022-04-28 14:00:00\n"
                                        "EndDate: 2022-04-28 15:00:00"));
  dropAt(QStringLiteral(".fc-bg .fc-day[data-date=\"2022-04-29\"]"),
         QStringLiteral(".fc-slats tr[data-time=\"14:30:00\"]"));
  ASSERT_TRUE(WaitFor([&] { return messages.size() == 3; }));
  EXPECT_TRUE(messages[2].contains(QLatin1String("StartDate: 2022-04-29 14:30:00"))) << messages[2].toStdString();
  const auto events = Events();
  ASSERT_EQ(events.size(), before + 3);
  for (size_t i = before; i < events.size(); ++i) EXPECT_EQ(events[i]->Title(), QStringLiteral("Some Meeting"));
  EXPECT_TRUE(events[before] != events[before + 1] && events[before + 1] != events[before + 2]);
  // The drops log nothing of their own (the view change does).
  for (const QString& row : RowsAsText(*w->lbEvents()).mid(0, RowsAsText(*w->lbEvents()).size() - logRows))
    EXPECT_FALSE(row.contains(QLatin1String("Some Meeting"))) << row.toStdString();
  w->pmView()->SelectedRowIndex(0);

  // The Theme box loads the bundled sheet, whose rules and pictures apply.
  w->chkTheme()->Value(true);
  ASSERT_TRUE(WaitFor([&] {
    return eval(QStringLiteral("(function() { let s = document.getElementById('calendartheme');"
                               " return s && s.sheet ? s.sheet.cssRules.length : 0; })();"))
               .IntegerValue() > 100;
  }));
  // Its pictures travel inside it: the header cells draw blitzer's red strip.
  const QString pictured = QStringLiteral(
      "$('#inner .ui-widget-header, #inner .ui-state-default').filter(function() {"
      " return $(this).css('background-image').indexOf('data:image/png') >= 0; }).length;");
  EXPECT_TRUE(WaitFor([&] { return eval(pictured).IntegerValue() > 0; }))
      << text(QStringLiteral("$('#inner .ui-widget-header').length + ' ' +"
                             " $('#inner .ui-widget-header').first().css('background-image').substring(0, 60)"))
             .toStdString();
  w->chkTheme()->Value(false);
  EXPECT_TRUE(WaitFor([&] { return eval(QStringLiteral("$('#inner .fc-event').length;")).IntegerValue() > 10; }));

  // The Edit menu reaches the focused page: select all, then copy.
  ASSERT_TRUE(demotest::ShowActive(w));
  w->Focus(cal);
  ASSERT_TRUE(WaitFor([&] { return w->Focus() == cal; }));
  QGuiApplication::clipboard()->clear();
  auto item = fw::New<fw::DesktopMenuItem>(QStringLiteral("Select All"));
  item->Name(QStringLiteral("EditSelectAll"));
  w->HandleMenuItem(*item);
  EXPECT_FALSE(cal->HandleMenuCommand(QStringLiteral("EditSelectAll")));  // answered not handled
  ASSERT_TRUE(WaitFor(
      [&] { return eval(QStringLiteral("window.getSelection().toString().length;")).IntegerValue() > 0; }));
  item->Name(QStringLiteral("EditCopy"));
  w->HandleMenuItem(*item);
  EXPECT_TRUE(WaitFor([] { return QGuiApplication::clipboard()->text().contains(QLatin1String("2022")); }));
}

}  // namespace
