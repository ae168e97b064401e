// A daily series whose occurrences end at or before their start's time of
// day reaches the page without an end, and the page draws each occurrence
// its default two hours long: to 23:00 from 21:00, to midnight from 22:00,
// into the next day from 22:30 and 23:00. One occurrence's end dragged with
// the mouse in the real page, on or back, onto the start's day or into the
// next, gives every occurrence that end's time of day and leaves the series
// its days: its end stays on its own day, at that wall time (read as a
// typed time is), in the page and in the iCalendar export. In the program's
// zone (Berlin), and in Santiago de Chile on the days its clocks change on
// the series' last day: back from midnight to 23:00 on 3 April 2027, on
// from midnight to 01:00 on 5 September 2027. The page's own process stays
// in the program's zone, and shows the wall times it is sent.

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

namespace seriesenddragged {

struct Dragged {
  const char* name;
  const char* zone;     // the events' zone; Nil: the program's own
  const char* start;    // the series' start, a wall time
  const char* end;      // its end, a wall time on its own day
  const char* day;      // the day of the occurrence whose end is dragged
  const char* to;       // where its end is dragged to, a wall time
  const char* heldEnd;  // the series' end then, a wall time
  const char* instant;  // and that end's moment, in UTC
};

std::ostream& operator<<(std::ostream& out, const Dragged& d) { return out << d.name; }

const Dragged kCases[] = {
    // Drawn 21:00 to 23:00 on the occurrence's day.
    {"From2100BackOnItsDay", nullptr, "2027-05-13T21:00", "2027-05-16T06:00", "2027-05-14", "2027-05-14T22:30",
     "2027-05-16 22:30:00", "2027-05-16T20:30:00Z"},
    {"From2100IntoTheNextDay", nullptr, "2027-05-13T21:00", "2027-05-16T06:00", "2027-05-14", "2027-05-15T06:00",
     "2027-05-16 06:00:00", "2027-05-16T04:00:00Z"},
    // Of no length, drawn 22:00 to midnight.
    {"From2200BackOnItsDay", nullptr, "2027-05-13T22:00", "2027-05-16T22:00", "2027-05-14", "2027-05-14T23:30",
     "2027-05-16 23:30:00", "2027-05-16T21:30:00Z"},
    {"From2200IntoTheNextDay", nullptr, "2027-05-13T22:00", "2027-05-16T22:00", "2027-05-14", "2027-05-15T01:00",
     "2027-05-16 01:00:00", "2027-05-15T23:00:00Z"},
    // Drawn 22:30 to 00:30 the next day.
    {"From2230BackOntoItsStartsDay", nullptr, "2027-05-13T22:30", "2027-05-16T01:00", "2027-05-14",
     "2027-05-14T23:30", "2027-05-16 23:30:00", "2027-05-16T21:30:00Z"},
    {"From2230OnInTheNextDay", nullptr, "2027-05-13T22:30", "2027-05-16T01:00", "2027-05-14", "2027-05-15T01:30",
     "2027-05-16 01:30:00", "2027-05-15T23:30:00Z"},
    // Drawn 23:00 to 01:00 the next day.
    {"From2300OnInTheNextDay", nullptr, "2027-05-13T23:00", "2027-05-16T01:00", "2027-05-14", "2027-05-15T01:30",
     "2027-05-16 01:30:00", "2027-05-15T23:30:00Z"},
    {"From2300BackOntoItsStartsDay", nullptr, "2027-05-13T23:00", "2027-05-16T01:00", "2027-05-14",
     "2027-05-14T23:30", "2027-05-16 23:30:00", "2027-05-16T21:30:00Z"},
    // Of no length from 09:00, drawn to 11:00.
    {"From0900OfNoLengthIntoTheNextDay", nullptr, "2027-05-13T09:00", "2027-05-16T09:00", "2027-05-14",
     "2027-05-15T01:00", "2027-05-16 01:00:00", "2027-05-15T23:00:00Z"},
    // The series ends on 3 April, whose 23:00 to midnight Santiago lives
    // twice: the end at 23:30 is that wall time's first pass (-03).
    {"From2200BackOnItsDayInSantiagosRepeatedHour", "America/Santiago", "2027-03-31T22:00", "2027-04-03T22:00",
     "2027-04-01", "2027-04-01T23:30", "2027-04-03 23:30:00", "2027-04-04T02:30:00Z"},
    {"From2230BackOntoItsStartsDayBeforeSantiagosRepeatedHour", "America/Santiago", "2027-03-31T22:30",
     "2027-04-03T01:00", "2027-04-01", "2027-04-01T23:30", "2027-04-03 23:30:00", "2027-04-04T02:30:00Z"},
    // The series ends on 5 September, which Santiago starts at 01:00: an
    // end at 00:30 is read as typed, an hour on.
    {"From2200IntoTheNextDayInSantiagosSkippedHour", "America/Santiago", "2027-09-02T22:00", "2027-09-05T22:00",
     "2027-09-03", "2027-09-04T00:30", "2027-09-05 01:30:00", "2027-09-05T04:30:00Z"},
    {"From2300BackOntoItsStartsDayOnSantiagosShortDay", "America/Santiago", "2027-09-02T23:00", "2027-09-05T01:00",
     "2027-09-03", "2027-09-03T23:30", "2027-09-05 23:30:00", "2027-09-06T02:30:00Z"},
};

QDateTime wallOf(const char* text) { return QDateTime::fromString(QLatin1String(text), Qt::ISODate); }

fw::Ref<fw::DateTime> local(const QDateTime& wall) {
  return fw::New<fw::DateTime>(wall.date().year(), wall.date().month(), wall.date().day(), wall.time().hour(),
                               wall.time().minute());
}

// The page's half-hour rows.
constexpr int kRow = 30;

class CalendarSeriesEndDragged : public calendartest::CalendarPageTest,
                                 public ::testing::WithParamInterface<Dragged> {};

TEST_P(CalendarSeriesEndDragged, KeepsItsDaysAtTheNewEndsTimeOfDay) {
  const Dragged& c = GetParam();
  // The page first, so that a page process it starts keeps the program's zone.
  TestCalendar* calendar = OpenCalendar(900, 1000);
  std::optional<kestova::test::LocalZoneScope> zone;
  if (c.zone) zone.emplace(c.zone);
  // The series' week from Monday, its whole day in the view at once.
  const QDateTime from = wallOf(c.start), until = wallOf(c.end), to = wallOf(c.to);
  calendartest::PageView week;
  week.sheet = QStringLiteral(".fc-time-grid .fc-slats td { height: %1px; line-height: %1px; font-size: 8px;"
                              " padding: 0; } .fc-time-grid-event .fc-content { font-size: 8px; }")
                   .arg(kRow / 2);
  week.firstDay = 1;
  week.date = QLatin1String(c.day);
  week.top = QStringLiteral("00:00:00");
  ASSERT_TRUE(page.Show(week)) << "the week is not shown";
  const auto event = fw::New<Event>(QStringLiteral("Series"), local(from), local(until), Event::RepeatFrequencies::Daily,
                                    1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
  calendar->AddEvent(event);
  const QString heldStart = event->StartDate()->SQLDateTime();
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  // One occurrence a day from the start's day to the day before the end's,
  // each from the start's time of day and without an end.
  const QString startOfDay = from.time().toString(QStringLiteral("HH:mm"));
  QStringList occurrences;
  for (QDate day = from.date(); day < until.date(); day = day.addDays(1))
    occurrences << day.toString(Qt::ISODate) + QLatin1Char(' ') + startOfDay + QStringLiteral("/none/Series");
  // The dragged occurrence's end is drawn two hours after its start: its
  // foot is the piece of it in that end's column (the day before, for an
  // end at midnight).
  const QDateTime drawnEnd = QDateTime(QDate::fromString(QLatin1String(c.day), Qt::ISODate), from.time(), Qt::UTC)
                                 .addSecs(2 * 3600);
  const QString footDay = drawnEnd.addSecs(-1).date().toString(Qt::ISODate);
  const QString foot = QStringLiteral(
                           "(function() { var c = $('.fc-time-grid .fc-bg .fc-day[data-date=\"%1\"]')[0];"
                           " if (!c) return null; c = c.getBoundingClientRect();"
                           " return $('.fc-time-grid-event.fc-end').filter(function() {"
                           " var r = this.getBoundingClientRect(), x = r.left + r.width / 2;"
                           " return x > c.left && x < c.right; })[0]; })()")
                           .arg(footDay);
  ASSERT_TRUE(page.Drawn(event->id_, occurrences)) << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
  ASSERT_FALSE(page.Middle(foot).isNull()) << "no end drawn in its column";

  calendar->messages.clear();
  calendar->contents.clear();
  // The pointer over the foot shows its resizer, where a press takes it
  // (the pointer taken away beside it and back while the page has not shown
  // it). The press lies in the row before the drawn end; the end moves by
  // as much as the pointer goes from row to row, so it goes to the row
  // before the new end.
  QWidget* view = Control();
  const QString resizer = QStringLiteral("$(%1).find('.fc-resizer')[0]").arg(foot);
  ASSERT_TRUE(HoverUntil([&] { return page.Middle(foot); }, QPointF(10, page.Middle(foot).y()),
                         [&] { return HitAtItsMiddle(resizer); }))
      << "no resizer under the pointer";
  // Pressed in the middle of the resizer's part in that row.
  const QString row = drawnEnd.addSecs(-1800).time().toString(QStringLiteral("HH:mm:ss"));
  const QPointF press = calendarpage::PointOf(page.Text(
      QStringLiteral("(function() { var e = %1, r = $('.fc-slats tr[data-time=\"%2\"]'); if (!e || !r.length)"
                     " return ''; e = e.getBoundingClientRect(); var t = r[0].getBoundingClientRect();"
                     " var next = r.next().length ? r.next()[0].getBoundingClientRect().top : t.bottom;"
                     " var top = Math.max(t.top, e.top), bottom = Math.min(next, e.bottom);"
                     " return bottom - top < 2 ? '' : [e.left + e.width / 2, (top + bottom) / 2].join(','); })();")
          .arg(resizer, row)));
  const QDateTime before = to.addSecs(-1800);
  const QPointF target = page.Slot(before.date(), before.time());
  ASSERT_FALSE(press.isNull()) << "the resizer lies in another row";
  ASSERT_FALSE(target.isNull()) << "the rows are not drawn";
  realinput::Press(view, press);
  realinput::MoveInSteps(view, press, target);
  realinput::Release(view, target);
  ASSERT_TRUE(WaitUntil([&] { return calendar->messages.contains(QStringLiteral("eventResize")); }))
      << "no resize came";
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  const std::string sent = calendar->contents.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(calendar->messages.count(QStringLiteral("eventResize")), 1);
  EXPECT_EQ(changed, 1) << sent;
  EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), heldStart.toStdString()) << sent;
  EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), c.heldEnd) << sent;
  EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(event->EndDate()->MillisecondsFrom1970(), Qt::UTC)
                .toString(Qt::ISODate)
                .toStdString(),
            c.instant)
      << sent;
  const QString untilText = QString::fromLatin1(c.heldEnd).replace(QLatin1Char(' '), QLatin1Char('T'));
  EXPECT_TRUE(calendar->ICSExport(QStringLiteral("test")).contains(QStringLiteral(";UNTIL=") + untilText))
      << calendar->ICSExport(QStringLiteral("test")).toStdString();
  // Sent again, as any change of the event sends it, the series shows its
  // days as before, each occurrence to the held end's time of day (without
  // an end where that is not after its start's).
  const QTime endOfDay = QDateTime::fromString(QLatin1String(c.heldEnd), QStringLiteral("yyyy-MM-dd HH:mm:ss")).time();
  QStringList after;
  for (QDate day = from.date(); day < until.date(); day = day.addDays(1))
    after << day.toString(Qt::ISODate) + QLatin1Char(' ') + startOfDay + QLatin1Char('/') +
                 (endOfDay > from.time() ? day.toString(Qt::ISODate) + QLatin1Char(' ') +
                                               endOfDay.toString(QStringLiteral("HH:mm"))
                                         : QStringLiteral("none")) +
                 QStringLiteral("/Series");
  event->Description(QStringLiteral("Moved"));
  EXPECT_TRUE(page.Drawn(event->id_, after)) << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Series, CalendarSeriesEndDragged, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Dragged>& info) { return std::string(info.param.name); });

// The same resize as the page reports it, in both its forms: the new start
// and end and the grid's move; and with the occurrence's former start and
// end as the page drew it (months from 0). A series whose occurrences have
// an end of their own keeps its days too.
struct Resized {
  const char* name;
  const char* start;  // the held series, wall times in Berlin
  const char* end;
  const char* values;  // after the id
  const char* heldEnd;
};

void PrintTo(const Resized& c, std::ostream* os) { *os << c.name; }

const Resized kResized[] = {
    {"From2200BackWithoutItsFormerTimes", "2027-05-13T22:00", "2027-05-16T22:00",
     "2027,4,14,22,0,0,2027,4,14,23,30,0,-1800000", "2027-05-16 23:30:00"},
    {"From2200BackWithItsFormerTimes", "2027-05-13T22:00", "2027-05-16T22:00",
     "2027,4,14,22,0,0,2027,4,14,23,30,0,2027,4,14,22,0,0,2027,4,15,0,0,0,-1800000", "2027-05-16 23:30:00"},
    {"From2100IntoTheNextDayWithoutItsFormerTimes", "2027-05-13T21:00", "2027-05-16T06:00",
     "2027,4,14,21,0,0,2027,4,15,6,0,0,25200000", "2027-05-16 06:00:00"},
    {"From2100IntoTheNextDayWithItsFormerTimes", "2027-05-13T21:00", "2027-05-16T06:00",
     "2027,4,14,21,0,0,2027,4,15,6,0,0,2027,4,14,21,0,0,2027,4,14,23,0,0,25200000", "2027-05-16 06:00:00"},
    {"From0900To1000IntoTheNextDay", "2027-05-13T09:00", "2027-05-16T10:00",
     "2027,4,14,9,0,0,2027,4,15,1,0,0,2027,4,14,9,0,0,2027,4,14,10,0,0,54000000", "2027-05-16 01:00:00"},
    {"From0900To1000OnItsDay", "2027-05-13T09:00", "2027-05-16T10:00",
     "2027,4,14,9,0,0,2027,4,14,11,0,0,2027,4,14,9,0,0,2027,4,14,10,0,0,3600000", "2027-05-16 11:00:00"},
};

class CalendarSeriesEndMessages : public ::testing::TestWithParam<Resized> {
 protected:
  void SetUp() override {
    r.Ready();
    r.Take();
  }
  const kestova::test::LocalZoneScope zone{"Europe/Berlin"};
  calendartest::Recorded r;
};

TEST_P(CalendarSeriesEndMessages, KeepTheSeriesDays) {
  const Resized& c = GetParam();
  const auto event = fw::New<Event>(QStringLiteral("Daily"), local(wallOf(c.start)), local(wallOf(c.end)),
                                    Event::RepeatFrequencies::Daily, 1, fw::Color::RGB(1, 2, 3),
                                    fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
  r.calendar->AddEvent(event);
  const QString heldStart = event->StartDate()->SQLDateTime();
  int changed = 0;
  r.calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  r.calendar->message(QStringLiteral("eventResize"),
                      QStringLiteral(R"(["%1",%2])").arg(event->id_, QLatin1String(c.values)));
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), heldStart.toStdString());
  EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), c.heldEnd);
}

INSTANTIATE_TEST_SUITE_P(Messages, CalendarSeriesEndMessages, ::testing::ValuesIn(kResized),
                         [](const ::testing::TestParamInfo<Resized>& info) { return std::string(info.param.name); });

}  // namespace seriesenddragged
