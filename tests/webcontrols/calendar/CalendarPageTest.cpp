// The calendar in its real page: the page it builds, the ready sequence,
// the click timing, disabled days, themes and options as FullCalendar
// shows them.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using calendartest::TestCalendar;
using fw::Variant;

namespace {

class CalendarPage : public kestova::test::WebPageTest {
 protected:
  TestCalendar* open() {
    auto* calendar = Add<TestCalendar>();
    WaitReady();
    return calendar;
  }
  QString text(const QString& script) { return Eval(script).StringValue(); }
};

TEST_F(CalendarPage, Smoke) {
  QElapsedTimer t;
  t.start();
  open();
  qInfo("ready after %lld ms", t.elapsed());
  EXPECT_EQ(text(QStringLiteral("$('#inner').fullCalendar('getView').name;")), QStringLiteral("month"));
  qInfo("%s", qPrintable(text(
                  QStringLiteral("moment.version + ' ' + $.fullCalendar.version + ' ' + $('.fc-toolbar').text();"))));
}

}  // namespace
