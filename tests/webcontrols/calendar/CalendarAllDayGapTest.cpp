// The web calendar's all-day event where the clocks skip midnight from the
// evening before: under a rule whose daylight time begins at 23:30 on
// 10 March 2024 the clocks go to 00:30, so the 11th starts there. An event
// of 10 March ends at that first moment, which its text names as the
// 11th's midnight, as in every other zone, and not an hour into the 11th.

#include "tests/support/FakeClock.h"
#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace calendaralldaygap {

using calendartest::Recorded;
using Event = KestovaCalendarEvent;

std::string endLines(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QStringLiteral("\r\n")))
    if (line.startsWith(QLatin1String("DTSTART")) || line.startsWith(QLatin1String("DTEND"))) lines << line;
  return lines.join(QLatin1Char(' ')).toStdString();
}

TEST(CalendarAllDayGapAcrossMidnight, EndsAtTheNextDaysFirstMoment) {
  kestova::test::FakeClockScope clock;
  for (const char* zone : {"XST5XDT,M3.2.0/23:30,M11.1.0/1", "Europe/Berlin", "America/Havana"}) {
    SCOPED_TRACE(zone);
    // Made in the program's own zone: the page engine a calendar starts
    // keeps the zone it started in for every later page of the program.
    Recorded r;
    const kestova::test::LocalZoneScope pinned(zone);
    auto e = fw::New<Event>(QStringLiteral("day"), fw::DateTime::DayStart(QDate(2024, 3, 10)),
                            fw::New<fw::DateTime>(2024, 3, 10, 12));
    e->AllDay(true);
    r.calendar->AddEvent(e);
    const QString text = r.calendar->ICSExport(QStringLiteral("x"));
    EXPECT_EQ(endLines(text), "DTSTART:2024-03-10T00:00:00 DTEND:2024-03-11T00:00:00");
  }
}

}  // namespace calendaralldaygap
