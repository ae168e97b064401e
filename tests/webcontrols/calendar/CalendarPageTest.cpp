// The calendar in its real page: what the page shows of the settings made
// before and after ready, the click timing, disabled days, the themes and
// the loaded jQuery UI sheet. Each page load costs a second or more, so
// each test drives one page through several related checks.

#include "tests/support/HttpTestServer.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"
#include "webcontrols/calendar/KestovaCalendarPage.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

using calendartest::at;
using calendartest::TestCalendar;
using calendartest::TestPalette;
using fw::Variant;
using Views = KestovaCalendar::Views;

namespace {

class CalendarPage : public calendartest::CalendarPageTest {
 protected:
  QString text(const QString& script) { return Eval(script).StringValue(); }
  QJsonArray array(const QString& script) {
    return QJsonDocument::fromJson(text(QStringLiteral("JSON.stringify(%1);").arg(script)).toUtf8()).array();
  }
  // From here on the page notes every message it sends to the control but
  // the view reports that each new rendering sends.
  void spy() {
    Eval(
        QStringLiteral("window.sentMessages = []; (function() { var send = window.triggerServerEvent;"
                       " window.triggerServerEvent = function(name, content) {"
                       " if (name != 'ViewChanged') window.sentMessages.push([name, content]);"
                       " return send(name, content); }; })(); true;"));
  }
  // The names and contents sent since spy() or the last call.
  std::string takeSent() {
    const std::string sent = text(QStringLiteral("JSON.stringify(window.sentMessages);")).toStdString();
    Eval(QStringLiteral("window.sentMessages = []; true;"));
    return sent;
  }
  // Waits until the page's click window since the clicks so far has
  // passed (800 ms on its clock): a timer of its own, set after their
  // timers with the same delay, fires after every one of them.
  void clickWindowPassed() {
    Eval(QStringLiteral("window.kestovaClicksOver = false;"
                        " setTimeout(function() { window.kestovaClicksOver = true; }, 800); true;"));
    EXPECT_TRUE(page.Until(QStringLiteral("window.kestovaClicksOver;"))) << "the page's timers never ran";
  }
  // FullCalendar's day-click callback for a date of the view, as a click on
  // that day calls it.
  void clickDay(const QString& date) {
    Eval(QStringLiteral("$('#inner').fullCalendar('option', 'dayClick')($.fullCalendar.moment('%1'), null,"
                        " $('#inner').fullCalendar('getView')); true;")
             .arg(date));
  }
  // The texts of the month view's week-number cells.
  QStringList weekNumbers() {
    QStringList numbers;
    for (const QJsonValue& w :
         array(QStringLiteral("$('.fc-body td.fc-week-number').map(function() { return $(this).text(); }).get()"
                              ".filter(function(t) { return t.length > 0; })")))
      numbers << w.toString();
    return numbers;
  }
  QString firstWeekday() { return text(QStringLiteral("$('.fc-day-header').first().text();")); }
};

TEST_F(CalendarPage, SettingsMadeBeforeReadyApplyAfterTheCalendarExistsInTheOrderSet) {
  TestPalette light(false);
  auto* c = Add<TestCalendar>();
  c->Language(QStringLiteral("fr"));
  c->Language(QStringLiteral("de"));  // the later setting wins
  c->FirstDayOfWeek(1);
  c->ShowWeekNumbers(true);
  c->TextSize(14);
  WaitReady();

  EXPECT_EQ(text(QStringLiteral("[moment.version, $.fullCalendar.version, $.ui.version, $.fn.jquery,"
                                " $.fn.tooltip.Constructor.VERSION, typeof Popper, typeof $.fn.simulate].join(' ');")),
            QStringLiteral("2.17.1 3.10.2 1.12.1 2.1.1 4.0.0 function function"));
  EXPECT_EQ(text(QStringLiteral("$('#inner').fullCalendar('option', 'locale');")), QStringLiteral("de"));
  EXPECT_EQ(Eval(QStringLiteral("$('#inner').fullCalendar('option', 'firstDay');")), Variant(1));
  EXPECT_EQ(text(QStringLiteral("$('body').css('font-size');")), QStringLiteral("14px"));
  EXPECT_EQ(text(QStringLiteral("$('#inner').attr('class').split(' ').indexOf('card') >= 0 ? 'card' : '';")),
            QStringLiteral("card"));

  // The header the control sent at ready replaced the creation header's four view buttons.
  EXPECT_EQ(text(QStringLiteral("JSON.stringify($('#inner').fullCalendar('option', 'header'));")),
            QStringLiteral(R"({"left":"prevYear,nextYear today","center":"prev title next","right":""})"));
  EXPECT_EQ(Eval(QStringLiteral("$('.fc-toolbar .fc-right button').length;")), Variant(0));
  EXPECT_EQ(Eval(QStringLiteral(
                "$('.fc-toolbar .fc-left .fc-prevYear-button, .fc-toolbar .fc-left .fc-today-button').length;")),
            Variant(2));
  EXPECT_EQ(text(QStringLiteral("$('style#theme').text().length;")).toInt(), kestova::calendar::LightSheet().size());

  // German titles, Monday first, and each week number a whole number.
  Eval(QStringLiteral("$('#inner').fullCalendar('gotoDate', '2024-03-05'); true;"));
  EXPECT_EQ(text(QStringLiteral("$('.fc-toolbar h2').text();")), QStringLiteral("März 2024"));
  EXPECT_EQ(firstWeekday(), QStringLiteral("Mo."));
  EXPECT_EQ(weekNumbers(), (QStringList{"9", "10", "11", "12", "13", "14"}));

  // Every view renders (in German, with this moment).
  for (int v = 0; v <= 8; ++v) {
    c->View(Views(v));
    EXPECT_EQ(text(QStringLiteral("$('#inner').fullCalendar('getView').name;")),
              KestovaCalendar::GetViewString(Views(v)));
  }

  // Out of range: the locale's first day (English: Sunday), the value kept.
  c->View(Views::Month);
  c->Language(QString());
  EXPECT_EQ(text(QStringLiteral("$('#inner').fullCalendar('option', 'locale');")), QStringLiteral("en"));
  EXPECT_EQ(c->Language(), QString());
  for (const int64_t day : {int64_t(7), int64_t(-1)}) {
    c->FirstDayOfWeek(2);
    EXPECT_EQ(firstWeekday(), QStringLiteral("Tue"));
    c->FirstDayOfWeek(day);
    EXPECT_EQ(c->FirstDayOfWeek(), day);
    EXPECT_TRUE(Eval(QStringLiteral("$('#inner').fullCalendar('option', 'firstDay');")).IsNil());
    EXPECT_EQ(firstWeekday(), QStringLiteral("Sun"));
  }

  // Monday first in English too, as a number: every week number stays a whole number.
  c->FirstDayOfWeek(1);
  EXPECT_EQ(firstWeekday(), QStringLiteral("Mon"));
  EXPECT_EQ(weekNumbers(), (QStringList{"9", "10", "11", "12", "13", "14"}));

  // A code holding a quote reaches the page as it is (FullCalendar falls back to English).
  c->Language(QStringLiteral("x'y"));
  EXPECT_EQ(text(QStringLiteral("$('#inner').fullCalendar('option', 'locale');")), QStringLiteral("x'y"));
}

// A calendar set up before its page is ready as its demonstration window
// sets one up (over two hundred disabled days, the rule, view buttons,
// events under the lock, a series, week numbers), with a script among them
// that fails: the page draws its view once for all of it and once for the
// header and week numbers of ControlReady, and shows every setting.
TEST_F(CalendarPage, ASetUpMadeBeforeReadyIsDrawnOnceAndShowsEverySetting) {
  auto* c = Add<TestCalendar>(900, 600);
  // The page's today, the program's (the page's clock follows the
  // program's wall clock): its month is the one shown.
  const fw::Ref<fw::DateTime> today = fw::DateTime::Now();
  const QDate first(today->Year(), today->Month(), 1);
  QStringList weekends;
  for (QDate d = first; d < first.addYears(2); d = d.addDays(1)) {
    if (d.dayOfWeek() < 6) continue;
    c->DisableDay(at(d.year(), d.month(), d.day(), 10));
    weekends << d.toString(Qt::ISODate);
  }
  ASSERT_GT(weekends.size(), 200);
  c->Restriction(
      fw::New<KestovaCalendarRestriction>(at(2024, 1, 1, 8), at(2024, 1, 1, 17), std::vector<int64_t>{1, 2, 3, 4, 5}));
  c->AddViewButton(Views::Month);
  c->AddViewButton(Views::WeekAgenda);
  c->AddViewButton(Views::DayList);
  c->LockUpdate(true);
  for (int day = 1; day <= 20; ++day)
    c->AddEvent(fw::New<KestovaCalendarEvent>(QStringLiteral("Sample %1").arg(day), at(first.year(), first.month(), day, 9),
                                              at(first.year(), first.month(), day, 10)));
  c->LockUpdate(false);
  auto daily = fw::New<KestovaCalendarEvent>(QStringLiteral("Daily"), at(first.year(), first.month(), 3, 11),
                                             at(first.year(), first.month(), 7, 12));
  daily->RepeatFrequency(KestovaCalendarEvent::RepeatFrequencies::Daily);
  c->AddEvent(daily);
  c->script(QStringLiteral("throw new TypeError('one script of the batch fails');"));
  c->ShowWeekNumbers(true);
  c->WeekNumberLocation(KestovaCalendar::WeekNumberLocations::WithinDays);
  WaitReady();
  Eval(QStringLiteral("1;"));  // the page ran what was sent

  EXPECT_EQ(c->viewRenders, 3) << "made, the set-up's batch, ControlReady's batch";
  int failures = 0;
  for (const auto& m : TakeMessages())
    if (m.level == int(KestovaWebUIControl::MessageLevels::Exception)) ++failures;
  EXPECT_EQ(failures, 1) << "the failing script is reported, and the scripts after it ran";

  const QString grey = QStringLiteral("rgb(215, 215, 215)");
  const QString weekend = weekends.first();
  EXPECT_EQ(text(QStringLiteral("$('.fc-day[data-date=\"%1\"]').css('background-color');").arg(weekend)), grey);
  EXPECT_EQ(Eval(QStringLiteral("window.disabledDays.length;")), Variant(int64_t(weekends.size())));
  EXPECT_EQ(text(QStringLiteral("$('#inner').fullCalendar('option', 'maxTime');")), QStringLiteral("23:59"));
  EXPECT_EQ(Eval(QStringLiteral("$('.fc-toolbar .fc-right button').length;")), Variant(3));
  EXPECT_GT(Eval(QStringLiteral("$('.fc-day-top .fc-week-number').length;")).IntegerValue(), 3)
      << "week numbers within the days";
  // Events are drawn after FullCalendar's render wait.
  EXPECT_TRUE(WaitUntil([&] {
    return Eval(QStringLiteral("$('.fc-event:contains(\"Sample\")').length;")).IntegerValue() == 20 &&
           Eval(QStringLiteral("$('.fc-event:contains(\"Daily\")').length;")).IntegerValue() == 4;
  }));

  // The refresh a second after ready: its three options, drawn once (a page
  // round trip after it, nothing more was drawn).
  ASSERT_TRUE(WaitUntil([&] { return c->viewRenders >= 4; }));
  Eval(QStringLiteral("1;"));
  EXPECT_EQ(c->viewRenders, 4);
}

TEST_F(CalendarPage, ClicksDisabledDaysAndOptionsInThePage) {
  // Past the delayed week-number refresh, which draws the view again.
  TestCalendar* c = OpenCalendar(600, 400);
  Eval(QStringLiteral(
      "$('#inner').fullCalendar('gotoDate', '2024-03-05');"
      "$('#inner').fullCalendar('renderEvent', {id: 'evA', title: 'A', start: '2024-03-05', className: 'ev-a'}, true);"
      "$('#inner').fullCalendar('renderEvent', {id: 'evB', title: 'B', start: '2024-03-07', className: 'ev-b'}, true);"
      "true;"));
  // Events are drawn after FullCalendar's render wait.
  ASSERT_TRUE(WaitUntil([&] { return Eval(QStringLiteral("$('.ev-a').length + $('.ev-b').length;")) == Variant(2); }));
  spy();

  // Two clicks on one event within 800 ms: one double click, no single click.
  Dispatch(QStringLiteral(".ev-a"), QStringLiteral("click"));
  Dispatch(QStringLiteral(".ev-a"), QStringLiteral("click"));
  clickWindowPassed();
  EXPECT_EQ(takeSent(), std::string(R"([["eventDblClick",["evA","month"]]])"));
  // On two events: both single clicks, the first from its own timer.
  Dispatch(QStringLiteral(".ev-a"), QStringLiteral("click"));
  Dispatch(QStringLiteral(".ev-b"), QStringLiteral("click"));
  clickWindowPassed();
  EXPECT_EQ(takeSent(), std::string(R"([["eventClick",["evA","month"]],["eventClick",["evB","month"]]])"));

  // A day disabled after ready is greyed at once and its click is dropped.
  c->DisableDay(at(2024, 3, 12, 15));
  EXPECT_EQ(text(QStringLiteral("$('.fc-day[data-date=\"2024-03-12\"]').css('background-color');")),
            QStringLiteral("rgb(215, 215, 215)"));
  EXPECT_EQ(Eval(QStringLiteral("$('.fc-day[data-date=\"2024-03-12\"]').hasClass('fc-nonbusiness');")), Variant(true));
  clickDay(QStringLiteral("2024-03-12"));
  clickDay(QStringLiteral("2024-03-13"));  // the day beside it: its click arrives
  EXPECT_EQ(takeSent(), std::string(R"([["dayClick",[2024,13,2,"month"]]])"));
  c->EnableDay(at(2024, 3, 12));
  EXPECT_EQ(text(QStringLiteral("$('.fc-day[data-date=\"2024-03-12\"]').css('background-color');")),
            QStringLiteral("rgba(0, 0, 0, 0)"));

  // A file dropped on the page: nothing moves, nothing is sent, no error.
  Eval(QStringLiteral("document.body.dispatchEvent(new Event('drop', {bubbles: true, cancelable: true})); true;"));
  EXPECT_EQ(takeSent(), "[]");

  // Restrictions and options as FullCalendar holds them.
  c->Restriction(
      fw::New<KestovaCalendarRestriction>(at(2024, 1, 1, 8), at(2024, 1, 1, 17), std::vector<int64_t>{1, 2, 3, 4, 5}));
  c->RestrictView(true);
  c->HideDaysOfWeek(0, 6);
  EXPECT_EQ(text(QStringLiteral("JSON.stringify($('#inner').fullCalendar('option', 'businessHours'));")),
            QStringLiteral(R"({"dow":[1,2,3,4,5],"start":"08:00","end":"17:00"})"));
  EXPECT_EQ(Eval(QStringLiteral("$('.fc-day-header').length;")), Variant(5));
  c->Enabled(false);
  EXPECT_EQ(text(QStringLiteral("$('body').css('pointer-events');")), QStringLiteral("none"));
  c->Enabled(true);
  EXPECT_EQ(text(QStringLiteral("$('body').css('pointer-events');")), QStringLiteral("auto"));
  // Header switches: everything off gives no toolbar at all.
  c->ShowYearButtons(false);
  c->ShowTodayButton(false);
  c->ShowTitle(false);
  EXPECT_EQ(Eval(QStringLiteral("$('#inner').fullCalendar('option', 'header');")), Variant(false));
  EXPECT_EQ(Eval(QStringLiteral("$('.fc-toolbar.fc-header-toolbar').length;")), Variant(0));
  c->ShowTitle(true);
  EXPECT_EQ(Eval(QStringLiteral("$('.fc-toolbar.fc-header-toolbar h2').length;")), Variant(1));

  const QString format = QStringLiteral("H:mm'\\\"x");
  c->TimeFormat(format);
  EXPECT_EQ(text(QStringLiteral("$('#inner').fullCalendar('option', 'timeFormat');")), format);
}

TEST_F(CalendarPage, DarkPagesAndTheCustomTheme) {
  TestPalette dark(true);
  auto* c = Add<TestCalendar>();
  WaitReady();
  const QString themeText = QStringLiteral("$('style#theme').text();");
  const QString themeSystem = QStringLiteral("$('#inner').fullCalendar('option', 'themeSystem');");
  EXPECT_EQ(text(themeText), kestova::calendar::DarkSheet());
  EXPECT_TRUE(kestova::calendar::DarkSheet().endsWith(
      QStringLiteral(".fc-week-number {background: rgba(255, 255, 255, 0.2) !important; color: #fff !important;}")));

  c->CustomTheme(true);
  EXPECT_EQ(text(themeText), QString());
  EXPECT_EQ(text(themeSystem), QStringLiteral("jquery-ui"));
  {
    TestPalette light(false);  // an appearance change leaves the custom theme alone
    EXPECT_EQ(text(themeText), QString());
    EXPECT_EQ(text(themeSystem), QStringLiteral("jquery-ui"));
  }
  c->CustomTheme(false);
  EXPECT_EQ(text(themeText), kestova::calendar::DarkSheet());
  EXPECT_EQ(text(themeSystem), QStringLiteral("bootstrap4"));
  {
    TestPalette light(false);  // the Bootstrap theme follows the appearance
    EXPECT_EQ(text(themeText), kestova::calendar::LightSheet());
  }
  EXPECT_EQ(text(themeText), kestova::calendar::DarkSheet());
}

TEST_F(CalendarPage, LoadThemeLinksASheetAndPutsTheBuiltInOneBack) {
  kestova::test::HttpTestServer server;
  server.Route("GET", "/theme.css", QByteArray(".ui-widget { color: red; }"), "text/css");
  AllowHost(QStringLiteral("127.0.0.1"));
  auto* c = Add<TestCalendar>();
  WaitReady();
  const QString address = server.Url(QStringLiteral("/theme.css?a='b\"c</script>"));
  c->LoadTheme(address);
  EXPECT_EQ(Eval(QStringLiteral("document.querySelectorAll('#calendartheme').length;")), Variant(1));
  EXPECT_EQ(text(QStringLiteral("document.getElementById('calendartheme').tagName;")), QStringLiteral("LINK"));
  EXPECT_EQ(text(QStringLiteral("document.getElementById('calendartheme').getAttribute('href');")), address);
  EXPECT_TRUE(WaitUntil([&] { return !server.Requests().empty(); })) << "the sheet was never asked for";

  c->LoadTheme(QString());
  EXPECT_EQ(Eval(QStringLiteral("document.querySelectorAll('#calendartheme').length;")), Variant(1));
  EXPECT_EQ(text(QStringLiteral("document.getElementById('calendartheme').tagName;")), QStringLiteral("STYLE"));
  EXPECT_EQ(text(QStringLiteral("document.getElementById('calendartheme').textContent;")),
            kestova::calendar::JQueryUISheet());
  EXPECT_EQ(text(QStringLiteral("document.head.lastElementChild.id;")), QStringLiteral("calendartheme"));
}

}  // namespace
