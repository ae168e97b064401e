// A daily series whose occurrences end at a time of day before their
// start's (from 23:00 or 22:30 to 01:00 the next day) reaches the page
// without an end: the page draws each occurrence its default two hours on
// its own clock, into the next day, where its end's foot is. That end
// dragged with the mouse in the real page goes where the page puts it, at
// that time of day on the series' last day: the series keeps its days and
// occurrences, in the page and in the iCalendar export. In the program's
// zone and in Berlin, and in Santiago de Chile, whose clocks go back from
// midnight to 23:00 on 3 April 2027: an occurrence from 22:30 there is
// drawn to 00:30, on the next day only across the repeated hour (two
// elapsed hours on end at 23:30 the same day). The page's own process
// stays in the program's zone.

#include "tests/support/LocalZone.h"
#include "tests/support/RealInput.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"

#include <QDate>
#include <QDateTime>
#include <QPointF>
#include <QTime>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;

namespace overnightseries {

struct Overnight {
  const char* name;
  const char* zone;  // the events' zone; Nil: the program's own
  const char* start;  // the series' start, a wall time
  const char* end;    // its end, a wall time on its last day
  int minutes;        // how far the first occurrence's end is dragged
  const char* heldEnd;  // the series' end then
};

std::ostream& operator<<(std::ostream& out, const Overnight& o) { return out << o.name; }

const Overnight kCases[] = {
    {"From2300InTheProgramsZone", nullptr, "2027-05-13T23:00", "2027-05-16T01:00", 30, "2027-05-16 01:30:00"},
    {"From2300InBerlin", "Europe/Berlin", "2027-05-13T23:00", "2027-05-16T01:00", 30, "2027-05-16 01:30:00"},
    {"From2230InTheProgramsZone", nullptr, "2027-05-13T22:30", "2027-05-16T01:00", 60, "2027-05-16 01:30:00"},
    {"From2230InBerlin", "Europe/Berlin", "2027-05-13T22:30", "2027-05-16T01:00", 60, "2027-05-16 01:30:00"},
    {"From2230AcrossTheRepeatedHourInSantiago", "America/Santiago", "2027-04-03T22:30", "2027-04-06T01:00", 60,
     "2027-04-06 01:30:00"},
};

QDateTime wallOf(const char* text) { return QDateTime::fromString(QLatin1String(text), Qt::ISODate); }

fw::Ref<fw::DateTime> local(const QDateTime& wall) {
  return fw::New<fw::DateTime>(wall.date().year(), wall.date().month(), wall.date().day(), wall.time().hour(),
                               wall.time().minute());
}

class CalendarOvernightSeries : public calendartest::CalendarPageTest,
                                public ::testing::WithParamInterface<Overnight> {};

TEST_P(CalendarOvernightSeries, ItsEndDraggedStaysOnItsLastDay) {
  const Overnight& c = GetParam();
  // The page first, so that a page process it starts keeps the program's zone.
  TestCalendar* calendar = OpenCalendar(900, 700);
  std::optional<kestova::test::LocalZoneScope> zone;
  if (c.zone) zone.emplace(c.zone);
  // The series' first week in half-hour rows of 30 pixels from Monday,
  // midnight at the top.
  const QDateTime from = wallOf(c.start), until = wallOf(c.end);
  calendartest::PageView week;
  week.sheet = QStringLiteral(".fc-time-grid .fc-slats td { height: 30px; }");
  week.firstDay = 1;
  week.date = from.date().toString(Qt::ISODate);
  week.top = QStringLiteral("00:00:00");
  ASSERT_TRUE(page.Show(week)) << "the week is not shown";
  const auto event = fw::New<Event>(QStringLiteral("Series"), local(from), local(until), Event::RepeatFrequencies::Daily,
                                    1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
  calendar->AddEvent(event);
  const QString heldStart = event->StartDate()->SQLDateTime();
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  // One occurrence a day before the last, each from the start's time of
  // day and without an end; the first one's foot on the next day, at the
  // top of its column.
  const QString startOfDay = from.time().toString(QStringLiteral("HH:mm"));
  QStringList occurrences;
  for (QDate day = from.date(); day < until.date(); day = day.addDays(1))
    occurrences << day.toString(Qt::ISODate) + QLatin1Char(' ') + startOfDay + QStringLiteral("/none/Series");
  const QString foot = QStringLiteral("$('.fc-time-grid-event.fc-not-start')[0]");
  ASSERT_TRUE(page.Drawn(event->id_, occurrences)) << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
  ASSERT_FALSE(page.Middle(foot).isNull()) << "no occurrence drawn into the next day";

  calendar->messages.clear();
  calendar->contents.clear();
  // The pointer over the foot shows its resizer, where a press takes it
  // (the pointer taken away beside it and back while the page has not
  // shown it); dragged by the half-hour rows.
  QWidget* view = Control();
  const QString resizer = QStringLiteral("$('.fc-time-grid-event.fc-not-start .fc-resizer')[0]");
  ASSERT_TRUE(HoverUntil([&] { return page.Middle(foot); }, QPointF(10, page.Middle(foot).y()),
                         [&] { return HitAtItsMiddle(resizer); }))
      << "no resizer under the pointer";
  const QPointF press = page.Middle(resizer);
  const double row = page.RowHeight();
  const QPointF to = press + QPointF(0, c.minutes / 30 * row);
  realinput::Press(view, press);
  realinput::MoveInSteps(view, press, to);
  realinput::Release(view, to);
  ASSERT_TRUE(WaitUntil([&] { return calendar->messages.contains(QStringLiteral("eventResize")); }))
      << "no resize came";
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  const std::string sent = calendar->contents.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(calendar->messages.count(QStringLiteral("eventResize")), 1);
  EXPECT_EQ(changed, 1) << sent;
  EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), heldStart.toStdString()) << sent;
  EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), c.heldEnd) << sent;
  const QString untilText = QString::fromLatin1(c.heldEnd).replace(QLatin1Char(' '), QLatin1Char('T'));
  EXPECT_TRUE(calendar->ICSExport(QStringLiteral("test")).contains(QStringLiteral(";UNTIL=") + untilText))
      << calendar->ICSExport(QStringLiteral("test")).toStdString();
  // Sent again, as any change of the event sends it, the series shows its
  // days as before, its occurrences still without an end.
  event->Description(QStringLiteral("Moved"));
  EXPECT_TRUE(page.Drawn(event->id_, occurrences)) << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Series, CalendarOvernightSeries, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Overnight>& info) { return std::string(info.param.name); });

}  // namespace overnightseries
