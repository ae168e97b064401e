// A daily series' occurrences lie on the days from its start's day to the
// day before its end's day: every move keeps their number. An occurrence
// dropped across midnight, its start alone or its end alone, forward and
// back, moves the series' start as it moved and the end's day by the whole
// days the start's day moved, at the occurrence's new end's time of day:
// three days stay three, in the page and in the iCalendar export. Dropped
// with the mouse in the real page, for a series the page holds without an
// end (from 23:00 to 01:00, drawn its default two hours) and one it holds
// with one, in the program's zone (Berlin, May 2027) and in Santiago de
// Chile on the night its clocks go on from midnight to 01:00 (4 to 5
// September 2027; an end there at 00:30 is read as typed, an hour on). The
// page's own process stays in the program's zone. Then every form of the
// page's drop and resize messages, and the forms that cannot keep the days
// and are refused (nothing raised, the page given the event back): an end
// whose time of day its last day does not have (Nuuk skips 23:00 to
// midnight on Saturday 27 March 2027), a resize that says it moved the
// start, and a drop of a one-off held with an end and no start past that
// end. Monthly and yearly series keep their number of the page's steps
// (by months, each on the start's day of the month or the month's last),
// across months of other lengths and a 29 February, and a daily one in
// Apia its number of days across the day its clocks skipped (30 December
// 2011); a daily and a weekly series whose occurrence the page draws
// moved on (on a day that skips the series' time, in Santiago, New York,
// Nuuk and Apia) dropped by minutes and days, each drop checked against
// the tests' own walk of the page's steps: the dropped occurrence drawn
// where it was dropped, the series sent again exactly where the page,
// which moved every occurrence by the drop's move, draws it otherwise;
// every occurrence of monthly series on the 31st, the 28th, the 1st and
// the 15th dropped 1, 2, 3, 7 and 14 days either way, refused exactly where
// the walk puts the occurrence elsewhere; monthly drops with the mouse in
// the month view, one taken and one refused.

#include "tests/support/LocalZone.h"
#include "tests/support/RealInput.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"
#include "tests/webcontrols/calendar/CalendarPageWalk.h"

#include <QDate>
#include <QDateTime>
#include <QPointF>
#include <QTime>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

using calendartest::Recorded;
using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

namespace seriesdayskept {

QDateTime wallOf(const char* text) { return QDateTime::fromString(QLatin1String(text), Qt::ISODate); }

fw::Ref<fw::DateTime> local(const QDateTime& wall) {
  return fw::New<fw::DateTime>(wall.date().year(), wall.date().month(), wall.date().day(), wall.time().hour(),
                               wall.time().minute());
}

fw::Ref<Event> daily(const char* start, const char* end, Frequencies frequency = Frequencies::Daily) {
  return fw::New<Event>(QStringLiteral("Series"), local(wallOf(start)), local(wallOf(end)), frequency, 1,
                        fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
}

// The page's objects of a daily series as CalendarPage::Shown gives them:
// one a day from the start's day to the day before the end's, from the
// start's time of day to the end's (none where that is not after it).
QStringList occurrences(const QDateTime& start, const QDateTime& end) {
  QStringList list;
  for (QDate day = start.date(); day < end.date(); day = day.addDays(1)) {
    const QString on = day.toString(Qt::ISODate) + QLatin1Char(' ');
    list << on + start.time().toString(QStringLiteral("HH:mm")) + QLatin1Char('/') +
                (end.time() > start.time() ? on + end.time().toString(QStringLiteral("HH:mm")) : QStringLiteral("none")) +
                QStringLiteral("/Series");
  }
  return list;
}

// ---------------------------------------------------------------------------
// Dropped with the mouse
// ---------------------------------------------------------------------------

// The page's calendar pressed at press, dragged and released at release
// with the mouse: true once its drop came, and the page has sent what it
// had to.
class MouseDropped : public calendartest::CalendarPageTest {
 protected:
  bool DroppedWithTheMouse(TestCalendar& calendar, QPointF press, QPointF release) {
    QWidget* view = Control();
    realinput::Press(view, press);
    realinput::MoveInSteps(view, press, release);
    realinput::Release(view, release);
    if (!WaitUntil([&] { return calendar.messages.contains(QStringLiteral("eventDrop")); })) return false;
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    return true;
  }
};

struct Dropped {
  const char* name;
  const char* zone;   // the events' zone; Nil: the program's own
  const char* start;  // the series, wall times
  const char* end;
  const char* from;   // the dropped occurrence's start, where the page draws it
  const char* to;     // and where it is dropped
  const char* heldStart;  // the series then
  const char* heldEnd;
};

std::ostream& operator<<(std::ostream& out, const Dropped& d) { return out << d.name; }

const Dropped kDropped[] = {
    // Held without an end, drawn 23:00 to 01:00: its start alone goes past
    // midnight, its end alone back before it.
    {"WithoutEndItsStartOnPastMidnight", nullptr, "2027-05-13T23:00", "2027-05-16T01:00", "2027-05-14T23:00",
     "2027-05-15T00:00", "2027-05-14 00:00:00", "2027-05-17 02:00:00"},
    {"WithoutEndItsEndBackBeforeMidnight", nullptr, "2027-05-13T23:00", "2027-05-16T01:00", "2027-05-14T23:00",
     "2027-05-14T21:30", "2027-05-13 21:30:00", "2027-05-16 23:30:00"},
    // Held with an end: its end alone goes past midnight, its start alone
    // back before it.
    {"WithEndItsEndOnPastMidnight", nullptr, "2027-05-13T22:30", "2027-05-16T23:30", "2027-05-14T22:30",
     "2027-05-14T23:30", "2027-05-13 23:30:00", "2027-05-16 00:30:00"},
    {"WithEndItsStartBackBeforeMidnight", nullptr, "2027-05-14T00:30", "2027-05-17T01:30", "2027-05-15T00:30",
     "2027-05-14T23:30", "2027-05-13 23:30:00", "2027-05-16 00:30:00"},
    // The same across the night Santiago's clocks skip its first hour.
    {"WithoutEndItsStartOnPastMidnightInSantiago", "America/Santiago", "2027-09-03T23:00", "2027-09-06T01:00",
     "2027-09-04T23:00", "2027-09-05T00:00", "2027-09-04 00:00:00", "2027-09-07 02:00:00"},
    {"WithoutEndItsEndBackBeforeMidnightInSantiago", "America/Santiago", "2027-09-03T23:00", "2027-09-06T01:00",
     "2027-09-04T23:00", "2027-09-04T21:30", "2027-09-03 21:30:00", "2027-09-06 23:30:00"},
    {"WithEndItsEndOnPastMidnightInSantiago", "America/Santiago", "2027-09-02T22:30", "2027-09-05T23:30",
     "2027-09-04T22:30", "2027-09-04T23:30", "2027-09-02 23:30:00", "2027-09-05 01:30:00"},
    {"WithEndItsStartBackBeforeMidnightInSantiago", "America/Santiago", "2027-09-03T00:30", "2027-09-06T01:30",
     "2027-09-05T00:30", "2027-09-04T23:30", "2027-09-02 23:30:00", "2027-09-05 01:30:00"},
};

class CalendarSeriesDaysDropped : public MouseDropped, public ::testing::WithParamInterface<Dropped> {};

TEST_P(CalendarSeriesDaysDropped, KeepTheirNumber) {
  const Dropped& c = GetParam();
  // The page first, so that a page process it starts keeps the program's zone.
  TestCalendar* calendar = OpenCalendar(900, 1000);
  std::optional<kestova::test::LocalZoneScope> zone;
  if (c.zone) zone.emplace(c.zone);
  // The week from Thursday, its whole day in view at once in rows of 15
  // pixels (which leave the scroller nothing to scroll).
  const QDateTime from = wallOf(c.from), to = wallOf(c.to);
  calendartest::PageView week;
  week.sheet = QStringLiteral(".fc-time-grid .fc-slats td { height: 15px; line-height: 15px; font-size: 8px;"
                              " padding: 0; } .fc-time-grid-event .fc-content { font-size: 8px; }");
  week.firstDay = 4;
  week.date = from.date().toString(Qt::ISODate);
  week.top = QStringLiteral("00:00:00");
  ASSERT_TRUE(page.Show(week)) << "the week is not shown";
  const auto event = daily(c.start, c.end);
  calendar->AddEvent(event);
  ASSERT_TRUE(page.Drawn(event->id_, occurrences(wallOf(c.start), wallOf(c.end))))
      << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  calendar->messages.clear();
  calendar->contents.clear();

  // Pressed in the occurrence's first row, released in the row it is to
  // start in (in another day's column where that is another day): the
  // page moves it by as many rows and days.
  const QPointF press = page.Slot(from.date(), from.time());
  const QPointF release = page.Slot(to.date(), to.time());
  ASSERT_FALSE(press.isNull() || release.isNull()) << "the rows are not in view";
  ASSERT_TRUE(HoverUntil([&] { return press; }, QPointF(10, press.y()), [&] { return page.PieceAt(press, event->id_); }))
      << "the occurrence is not under the pointer";
  ASSERT_TRUE(DroppedWithTheMouse(*calendar, press, release)) << "no drop came";
  const std::string sent = calendar->contents.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(calendar->messages.count(QStringLiteral("eventDrop")), 1);
  EXPECT_EQ(changed, 1) << sent;
  EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), c.heldStart) << sent;
  EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), c.heldEnd) << sent;
  const QString until = QString::fromLatin1(c.heldEnd).replace(QLatin1Char(' '), QLatin1Char('T'));
  EXPECT_TRUE(calendar->ICSExport(QStringLiteral("test")).contains(QStringLiteral(";UNTIL=") + until))
      << calendar->ICSExport(QStringLiteral("test")).toStdString();
  // Sent again, as any change of the event sends it, the series shows its
  // three days where it now is.
  const QDateTime heldStart = QDateTime::fromString(QLatin1String(c.heldStart), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  const QDateTime heldEnd = QDateTime::fromString(QLatin1String(c.heldEnd), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  ASSERT_EQ(occurrences(heldStart, heldEnd).size(), 3);
  event->Description(QStringLiteral("Moved"));
  EXPECT_TRUE(page.Drawn(event->id_, occurrences(heldStart, heldEnd)))
      << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Series, CalendarSeriesDaysDropped, ::testing::ValuesIn(kDropped),
                         [](const ::testing::TestParamInfo<Dropped>& info) { return std::string(info.param.name); });

// A monthly series on the 1st (1 January 2027 10:00 until 1 April 11:00:
// 1 January, 1 February, 1 March), its 1 February dropped a day back with
// the mouse in the month view. The page steps by months from the new start,
// 31 December: 31 December, 31 January, 28 February; ended on 31 March, a
// day back as well, it would step to a fourth on 28 March. The series
// ends on 28 March, and the page, sent it again, draws the three.
class CalendarSeriesMonthlyDropped : public MouseDropped {
 protected:
  // The month of the day, once drawn.
  void showMonth(const char* day) {
    calendartest::PageView month;
    month.name = QStringLiteral("month");
    month.date = QLatin1String(day);
    ASSERT_TRUE(page.Show(month)) << "the month of " << day << " is not shown";
  }
  // The piece of the id's occurrence from the day, a script expression.
  static QString pieceOn(const QString& id, const char* day) {
    return calendartest::CalendarPage::PiecesOf(id) +
           QStringLiteral(".filter(function() { return $(this).data('fc-seg').footprint.eventInstance"
                          ".dateProfile.start.format('YYYY-MM-DD') == '%1'; })[0]")
               .arg(QLatin1String(day));
  }
};

TEST_F(CalendarSeriesMonthlyDropped, ADayBackWithTheMouseKeepsItsThreeOccurrences) {
  TestCalendar* calendar = OpenCalendar(900, 700);
  showMonth("2027-02-01");
  const auto event = daily("2027-01-01T10:00", "2027-04-01T11:00", Frequencies::Monthly);
  calendar->AddEvent(event);
  const QString february = pieceOn(event->id_, "2027-02-01");
  ASSERT_TRUE(page.Until(QStringLiteral("!!") + february))
      << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
  ASSERT_TRUE(page.NothingToDraw());
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  calendar->messages.clear();

  // Pressed on the occurrence, released a column to the left, on 31
  // January (the week's first day, Sunday, in the same row).
  const QPointF press = page.Middle(february);
  const QPointF day = page.Middle(QStringLiteral("$('.fc-day[data-date=\"2027-01-31\"]')[0]"));
  ASSERT_FALSE(press.isNull() || day.isNull()) << "the occurrence or the day is not drawn";
  const QPointF release(day.x(), press.y());
  ASSERT_TRUE(HoverUntil([&] { return press; }, QPointF(press.x(), 5), [&] { return HitAtItsMiddle(february); }))
      << "the occurrence is not under the pointer";
  ASSERT_TRUE(DroppedWithTheMouse(*calendar, press, release)) << "no drop came";
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), "2026-12-31 10:00:00");
  EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), "2027-03-28 11:00:00");
  EXPECT_TRUE(calendar->ICSExport(QStringLiteral("test")).contains(QStringLiteral(";UNTIL=2027-03-28T11:00:00")))
      << calendar->ICSExport(QStringLiteral("test")).toStdString();
  // Sent again (as any change sends it), the page draws the three.
  event->Description(QStringLiteral("Moved"));
  EXPECT_TRUE(page.Drawn(event->id_, {QStringLiteral("2026-12-31 10:00/2026-12-31 11:00/Series"),
                                      QStringLiteral("2027-01-31 10:00/2027-01-31 11:00/Series"),
                                      QStringLiteral("2027-02-28 10:00/2027-02-28 11:00/Series")}))
      << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
}

// A monthly series on the 31st (31 January 2027 10:00 until 1 May 11:00:
// 31 January, then the months' last days, 28 February, 28 March and 28
// April, the page stepping on from February's), its 28 March dropped a day
// back with the mouse in the month view: the page's steps from a start a
// day back, 30 January, put that occurrence on 28 March again, so no
// series of as many occurrences drawn from there holds it on the 27th. The
// drop is refused (nothing raised), and the page, given the series back,
// draws the four where they were.
TEST_F(CalendarSeriesMonthlyDropped, PastFebruarysClampADayBackWithTheMouseIsRefused) {
  TestCalendar* calendar = OpenCalendar(900, 700);
  showMonth("2027-03-01");
  const auto event = daily("2027-01-31T10:00", "2027-05-01T11:00", Frequencies::Monthly);
  calendar->AddEvent(event);
  const QStringList held{QStringLiteral("2027-01-31 10:00/2027-01-31 11:00/Series"),
                         QStringLiteral("2027-02-28 10:00/2027-02-28 11:00/Series"),
                         QStringLiteral("2027-03-28 10:00/2027-03-28 11:00/Series"),
                         QStringLiteral("2027-04-28 10:00/2027-04-28 11:00/Series")};
  ASSERT_TRUE(page.Drawn(event->id_, held)) << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
  const QString march = pieceOn(event->id_, "2027-03-28");
  ASSERT_TRUE(page.Until(QStringLiteral("!!") + march));
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  calendar->messages.clear();

  // 28 March is a Sunday, the week's first day: released a column to the
  // right is the 29th, so a day back is the Saturday before, the row above.
  const QPointF press = page.Middle(march);
  const QPointF day = page.Middle(QStringLiteral("$('.fc-day[data-date=\"2027-03-27\"]')[0]"));
  ASSERT_FALSE(press.isNull() || day.isNull()) << "the occurrence or the day is not drawn";
  const QPointF release(day.x(), day.y());
  ASSERT_TRUE(HoverUntil([&] { return press; }, QPointF(press.x(), 5), [&] { return HitAtItsMiddle(march); }))
      << "the occurrence is not under the pointer";
  ASSERT_TRUE(DroppedWithTheMouse(*calendar, press, release)) << "no drop came";
  EXPECT_EQ(changed, 0) << calendar->contents.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), "2027-01-31 10:00:00");
  EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), "2027-05-01 11:00:00");
  EXPECT_TRUE(page.Drawn(event->id_, held)) << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
}

// ---------------------------------------------------------------------------
// The messages' forms, and those that cannot keep the days
// ---------------------------------------------------------------------------

struct Moved {
  const char* name;
  const char* zone;     // Nil: the program's (Berlin)
  const char* message;  // "eventDrop" or "eventResize"
  const char* start;    // the event held, wall times (a daily series)
  const char* end;
  bool oneOff;          // a one-off held with the end and no start instead
  const char* values;   // after the id, months from 0
  bool taken;
  const char* heldStart;  // then ("" for none)
  const char* heldEnd;
  Frequencies frequency = Frequencies::Daily;
  int occurrences = 3;  // the page's, of the series held and of the series then
  // The message's former times are none the page's script draws here (a
  // page whose process runs in another zone): sent again whatever it shows.
  bool drawnElsewhere = false;
};

void PrintTo(const Moved& m, std::ostream* os) { *os << m.name; }

const Moved kMoved[] = {
    // Held without an end: the new start and the grid's move (8 values).
    {"WithoutEndDroppedAnHourPastMidnight", nullptr, "eventDrop", "2027-05-13T23:00", "2027-05-16T01:00", false,
     "2027,4,15,0,0,0,3600000", true, "2027-05-14 00:00:00", "2027-05-17 02:00:00"},
    {"WithoutEndDroppedAnHourBackWithinItsDay", nullptr, "eventDrop", "2027-05-13T23:00", "2027-05-16T01:00", false,
     "2027,4,14,22,0,0,-3600000", true, "2027-05-13 22:00:00", "2027-05-16 00:00:00"},
    // Held with an end: the new start and end, where it was, the grid's
    // move (26 values).
    {"WithEndDroppedToHalfPastEleven", nullptr, "eventDrop", "2027-05-13T09:00", "2027-05-16T10:00", false,
     "2027,4,14,23,30,0,2027,4,15,0,30,0,2027,4,14,9,0,0,2027,4,14,10,0,0,52200000", true, "2027-05-13 23:30:00",
     "2027-05-16 00:30:00"},
    {"WithEndDroppedTenHoursBackPastMidnight", nullptr, "eventDrop", "2027-05-13T09:00", "2027-05-16T10:00", false,
     "2027,4,13,23,0,0,2027,4,14,0,0,0,2027,4,14,9,0,0,2027,4,14,10,0,0,-36000000", true, "2027-05-12 23:00:00",
     "2027-05-15 00:00:00"},
    {"WithEndPastMidnightDroppedAnHourBackBothEnds", nullptr, "eventDrop", "2027-05-13T00:30", "2027-05-16T02:00",
     false, "2027,4,13,23,30,0,2027,4,14,1,0,0,2027,4,14,0,30,0,2027,4,14,2,0,0,-3600000", true,
     "2027-05-12 23:30:00", "2027-05-15 01:00:00"},
    {"WithEndDroppedAWholeDayOn", nullptr, "eventDrop", "2027-05-13T09:00", "2027-05-16T10:00", false,
     "2027,4,15,9,0,0,2027,4,15,10,0,0,2027,4,14,9,0,0,2027,4,14,10,0,0,86400000", true, "2027-05-14 09:00:00",
     "2027-05-17 10:00:00"},
    // Without where it was (14 values): the grid's move says it.
    {"WithEndDroppedWithoutItsFormerTimes", nullptr, "eventDrop", "2027-05-13T09:00", "2027-05-16T10:00", false,
     "2027,4,14,23,30,0,2027,4,15,0,30,0,52200000", true, "2027-05-13 23:30:00", "2027-05-16 00:30:00"},
    // A resize by the same rule: the start stays, so the end's day does.
    {"WithEndItsEndDraggedPastMidnight", nullptr, "eventResize", "2027-05-13T09:00", "2027-05-16T10:00", false,
     "2027,4,14,9,0,0,2027,4,15,1,0,0,2027,4,14,9,0,0,2027,4,14,10,0,0,54000000", true, "2027-05-13 09:00:00",
     "2027-05-16 01:00:00"},
    // Nuuk's last day, 27 March, has no 23:00 to midnight: an end at 23:30
    // there would be 00:30 the next day, a fourth day.
    {"InNuukItsEndDraggedIntoTheLastDaysSkippedHour", "America/Nuuk", "eventResize", "2027-03-24T22:00",
     "2027-03-27T22:30", false, "2027,2,25,22,0,0,2027,2,25,23,30,0,2027,2,25,22,0,0,2027,2,25,22,30,0,3600000",
     false, "2027-03-24 22:00:00", "2027-03-27 22:30:00"},
    {"InNuukDroppedSoItsEndFallsInTheLastDaysSkippedHour", "America/Nuuk", "eventDrop", "2027-03-24T22:00",
     "2027-03-27T22:30", false, "2027,2,25,23,0,0,2027,2,25,23,30,0,2027,2,25,22,0,0,2027,2,25,22,30,0,3600000",
     false, "2027-03-24 22:00:00", "2027-03-27 22:30:00"},
    {"InNuukItsEndDraggedBeforeTheSkippedHour", "America/Nuuk", "eventResize", "2027-03-24T22:00",
     "2027-03-27T22:30", false, "2027,2,25,22,0,0,2027,2,25,22,45,0,2027,2,25,22,0,0,2027,2,25,22,30,0,900000", true,
     "2027-03-24 22:00:00", "2027-03-27 22:45:00"},
    // The page always sends a resize's former start as its start.
    {"ResizeSayingItMovedTheStart", nullptr, "eventResize", "2027-05-13T09:00", "2027-05-16T10:00", false,
     "2027,4,15,9,0,0,2027,4,15,11,0,0,2027,4,14,9,0,0,2027,4,14,10,0,0,3600000", false, "2027-05-13 09:00:00",
     "2027-05-16 10:00:00"},
    // A one-off held with an end and no start: a drop of its start alone
    // keeps that end, so one past it would end before it starts.
    {"OneOffWithoutStartDroppedPastItsEnd", nullptr, "eventDrop", nullptr, "2027-05-14T11:00", true,
     "2027,4,14,12,0,0", false, "", "2027-05-14 11:00:00"},
    {"OneOffWithoutStartDroppedBeforeItsEnd", nullptr, "eventDrop", nullptr, "2027-05-14T11:00", true,
     "2027,4,14,10,0,0", true, "2027-05-14 10:00:00", "2027-05-14 11:00:00"},
    // Monthly and yearly series: the page steps by months and years, so
    // a drop keeps their number of steps, not of days (from the 1st a day
    // back, 31 December, 31 January, 28 February: the end on 28 March, not
    // 31 March, which would hold a fourth). Refused where the page's steps
    // from the new start would not put the dropped occurrence on its new
    // day (28 February a day back, 27 February, from a start of 30
    // January: the page's next step is 28 February again).
    {"MonthlyOnThe1Back1Day", nullptr, "eventDrop", "2027-01-01T10:00", "2027-04-01T11:00", false,
     "2027,0,31,10,0,0,2027,0,31,11,0,0,2027,1,1,10,0,0,2027,1,1,11,0,0,-86400000", true,
     "2026-12-31 10:00:00", "2027-03-28 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe1On1Day", nullptr, "eventDrop", "2027-01-01T10:00", "2027-04-01T11:00", false,
     "2027,1,2,10,0,0,2027,1,2,11,0,0,2027,1,1,10,0,0,2027,1,1,11,0,0,86400000", true,
     "2027-01-02 10:00:00", "2027-04-02 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe1Back2Days", nullptr, "eventDrop", "2027-01-01T10:00", "2027-04-01T11:00", false,
     "2027,0,30,10,0,0,2027,0,30,11,0,0,2027,1,1,10,0,0,2027,1,1,11,0,0,-172800000", true,
     "2026-12-30 10:00:00", "2027-03-28 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe1On2Days", nullptr, "eventDrop", "2027-01-01T10:00", "2027-04-01T11:00", false,
     "2027,1,3,10,0,0,2027,1,3,11,0,0,2027,1,1,10,0,0,2027,1,1,11,0,0,172800000", true,
     "2027-01-03 10:00:00", "2027-04-03 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe1Back3Days", nullptr, "eventDrop", "2027-01-01T10:00", "2027-04-01T11:00", false,
     "2027,0,29,10,0,0,2027,0,29,11,0,0,2027,1,1,10,0,0,2027,1,1,11,0,0,-259200000", true,
     "2026-12-29 10:00:00", "2027-03-28 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe1On3Days", nullptr, "eventDrop", "2027-01-01T10:00", "2027-04-01T11:00", false,
     "2027,1,4,10,0,0,2027,1,4,11,0,0,2027,1,1,10,0,0,2027,1,1,11,0,0,259200000", true,
     "2027-01-04 10:00:00", "2027-04-04 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe1Back7Days", nullptr, "eventDrop", "2027-01-01T10:00", "2027-04-01T11:00", false,
     "2027,0,25,10,0,0,2027,0,25,11,0,0,2027,1,1,10,0,0,2027,1,1,11,0,0,-604800000", true,
     "2026-12-25 10:00:00", "2027-03-25 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe1On7Days", nullptr, "eventDrop", "2027-01-01T10:00", "2027-04-01T11:00", false,
     "2027,1,8,10,0,0,2027,1,8,11,0,0,2027,1,1,10,0,0,2027,1,1,11,0,0,604800000", true,
     "2027-01-08 10:00:00", "2027-04-08 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe1Back14Days", nullptr, "eventDrop", "2027-01-01T10:00", "2027-04-01T11:00", false,
     "2027,0,18,10,0,0,2027,0,18,11,0,0,2027,1,1,10,0,0,2027,1,1,11,0,0,-1209600000", true,
     "2026-12-18 10:00:00", "2027-03-18 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe1On14Days", nullptr, "eventDrop", "2027-01-01T10:00", "2027-04-01T11:00", false,
     "2027,1,15,10,0,0,2027,1,15,11,0,0,2027,1,1,10,0,0,2027,1,1,11,0,0,1209600000", true,
     "2027-01-15 10:00:00", "2027-04-15 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe15Back1Day", nullptr, "eventDrop", "2027-01-15T10:00", "2027-04-15T11:00", false,
     "2027,1,14,10,0,0,2027,1,14,11,0,0,2027,1,15,10,0,0,2027,1,15,11,0,0,-86400000", true,
     "2027-01-14 10:00:00", "2027-04-14 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe15On1Day", nullptr, "eventDrop", "2027-01-15T10:00", "2027-04-15T11:00", false,
     "2027,1,16,10,0,0,2027,1,16,11,0,0,2027,1,15,10,0,0,2027,1,15,11,0,0,86400000", true,
     "2027-01-16 10:00:00", "2027-04-16 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe15Back2Days", nullptr, "eventDrop", "2027-01-15T10:00", "2027-04-15T11:00", false,
     "2027,1,13,10,0,0,2027,1,13,11,0,0,2027,1,15,10,0,0,2027,1,15,11,0,0,-172800000", true,
     "2027-01-13 10:00:00", "2027-04-13 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe15On2Days", nullptr, "eventDrop", "2027-01-15T10:00", "2027-04-15T11:00", false,
     "2027,1,17,10,0,0,2027,1,17,11,0,0,2027,1,15,10,0,0,2027,1,15,11,0,0,172800000", true,
     "2027-01-17 10:00:00", "2027-04-17 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe15Back3Days", nullptr, "eventDrop", "2027-01-15T10:00", "2027-04-15T11:00", false,
     "2027,1,12,10,0,0,2027,1,12,11,0,0,2027,1,15,10,0,0,2027,1,15,11,0,0,-259200000", true,
     "2027-01-12 10:00:00", "2027-04-12 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe15On3Days", nullptr, "eventDrop", "2027-01-15T10:00", "2027-04-15T11:00", false,
     "2027,1,18,10,0,0,2027,1,18,11,0,0,2027,1,15,10,0,0,2027,1,15,11,0,0,259200000", true,
     "2027-01-18 10:00:00", "2027-04-18 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe15Back7Days", nullptr, "eventDrop", "2027-01-15T10:00", "2027-04-15T11:00", false,
     "2027,1,8,10,0,0,2027,1,8,11,0,0,2027,1,15,10,0,0,2027,1,15,11,0,0,-604800000", true,
     "2027-01-08 10:00:00", "2027-04-08 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe15On7Days", nullptr, "eventDrop", "2027-01-15T10:00", "2027-04-15T11:00", false,
     "2027,1,22,10,0,0,2027,1,22,11,0,0,2027,1,15,10,0,0,2027,1,15,11,0,0,604800000", true,
     "2027-01-22 10:00:00", "2027-04-22 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe15Back14Days", nullptr, "eventDrop", "2027-01-15T10:00", "2027-04-15T11:00", false,
     "2027,1,1,10,0,0,2027,1,1,11,0,0,2027,1,15,10,0,0,2027,1,15,11,0,0,-1209600000", true,
     "2027-01-01 10:00:00", "2027-04-01 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe15On14Days", nullptr, "eventDrop", "2027-01-15T10:00", "2027-04-15T11:00", false,
     "2027,2,1,10,0,0,2027,2,1,11,0,0,2027,1,15,10,0,0,2027,1,15,11,0,0,1209600000", false,
     "2027-01-15 10:00:00", "2027-04-15 11:00:00", Frequencies::Monthly, 3},
    {"MonthlyOnThe31Back1Day", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,1,27,10,0,0,2027,1,27,11,0,0,2027,1,28,10,0,0,2027,1,28,11,0,0,-86400000", false,
     "2027-01-31 10:00:00", "2027-03-01 11:00:00", Frequencies::Monthly, 2},
    {"MonthlyOnThe31On1Day", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,2,1,10,0,0,2027,2,1,11,0,0,2027,1,28,10,0,0,2027,1,28,11,0,0,86400000", true,
     "2027-02-01 10:00:00", "2027-03-02 11:00:00", Frequencies::Monthly, 2},
    {"MonthlyOnThe31Back2Days", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,1,26,10,0,0,2027,1,26,11,0,0,2027,1,28,10,0,0,2027,1,28,11,0,0,-172800000", false,
     "2027-01-31 10:00:00", "2027-03-01 11:00:00", Frequencies::Monthly, 2},
    {"MonthlyOnThe31On2Days", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,2,2,10,0,0,2027,2,2,11,0,0,2027,1,28,10,0,0,2027,1,28,11,0,0,172800000", true,
     "2027-02-02 10:00:00", "2027-03-03 11:00:00", Frequencies::Monthly, 2},
    {"MonthlyOnThe31Back3Days", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,1,25,10,0,0,2027,1,25,11,0,0,2027,1,28,10,0,0,2027,1,28,11,0,0,-259200000", false,
     "2027-01-31 10:00:00", "2027-03-01 11:00:00", Frequencies::Monthly, 2},
    {"MonthlyOnThe31On3Days", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,2,3,10,0,0,2027,2,3,11,0,0,2027,1,28,10,0,0,2027,1,28,11,0,0,259200000", true,
     "2027-02-03 10:00:00", "2027-03-04 11:00:00", Frequencies::Monthly, 2},
    {"MonthlyOnThe31Back7Days", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,1,21,10,0,0,2027,1,21,11,0,0,2027,1,28,10,0,0,2027,1,28,11,0,0,-604800000", false,
     "2027-01-31 10:00:00", "2027-03-01 11:00:00", Frequencies::Monthly, 2},
    {"MonthlyOnThe31On7Days", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,2,7,10,0,0,2027,2,7,11,0,0,2027,1,28,10,0,0,2027,1,28,11,0,0,604800000", true,
     "2027-02-07 10:00:00", "2027-03-08 11:00:00", Frequencies::Monthly, 2},
    {"MonthlyOnThe31Back14Days", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,1,14,10,0,0,2027,1,14,11,0,0,2027,1,28,10,0,0,2027,1,28,11,0,0,-1209600000", false,
     "2027-01-31 10:00:00", "2027-03-01 11:00:00", Frequencies::Monthly, 2},
    {"MonthlyOnThe31On14Days", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,2,14,10,0,0,2027,2,14,11,0,0,2027,1,28,10,0,0,2027,1,28,11,0,0,1209600000", true,
     "2027-02-14 10:00:00", "2027-03-15 11:00:00", Frequencies::Monthly, 2},
    {"MonthlyOnThe31ItsFirstBack1Day", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,0,30,10,0,0,2027,0,30,11,0,0,2027,0,31,10,0,0,2027,0,31,11,0,0,-86400000", true,
     "2027-01-30 10:00:00", "2027-03-01 11:00:00", Frequencies::Monthly, 2},
    {"MonthlyOnThe31ItsFirstBack7Days", nullptr, "eventDrop", "2027-01-31T10:00", "2027-03-01T11:00", false,
     "2027,0,24,10,0,0,2027,0,24,11,0,0,2027,0,31,10,0,0,2027,0,31,11,0,0,-604800000", true,
     "2027-01-24 10:00:00", "2027-02-25 11:00:00", Frequencies::Monthly, 2},
    {"YearlyDropped30DaysOnPastA29February", nullptr, "eventDrop", "2027-02-01T10:00", "2028-02-02T11:00", false,
     "2027,2,3,10,0,0,2027,2,3,11,0,0,2027,1,1,10,0,0,2027,1,1,11,0,0,2592000000", true,
     "2027-03-03 10:00:00", "2028-03-04 11:00:00", Frequencies::Yearly, 2},
    {"YearlyOn29FebruaryBackADay", nullptr, "eventDrop", "2028-02-29T10:00", "2030-03-01T11:00", false,
     "2028,1,28,10,0,0,2028,1,28,11,0,0,2028,1,29,10,0,0,2028,1,29,11,0,0,-86400000", true,
     "2028-02-28 10:00:00", "2030-03-01 11:00:00", Frequencies::Yearly, 3},
    {"YearlyOn29FebruaryOnADay", nullptr, "eventDrop", "2028-02-29T10:00", "2030-03-01T11:00", false,
     "2028,2,1,10,0,0,2028,2,1,11,0,0,2028,1,29,10,0,0,2028,1,29,11,0,0,86400000", true,
     "2028-03-01 10:00:00", "2030-03-02 11:00:00", Frequencies::Yearly, 3},
    {"WeeklyAcrossMonthsOfOtherLengthsAsBefore", nullptr, "eventDrop", "2027-01-29T10:00", "2027-02-19T11:00", false,
     "2027,1,8,10,0,0,2027,1,8,11,0,0,2027,1,5,10,0,0,2027,1,5,11,0,0,259200000", true,
     "2027-02-01 10:00:00", "2027-02-22 11:00:00", Frequencies::Weekly, 3},
    // Apia skipped 30 December 2011: the page's daily steps pass over it.
    {"DailyInApiaDroppedFourDaysOnPastItsSkippedDay", "Pacific/Apia", "eventDrop",
     "2011-12-27T10:00", "2011-12-31T11:00", false,
     "2011,11,31,10,0,0,2011,11,31,11,0,0,2011,11,27,10,0,0,2011,11,27,11,0,0,345600000", true,
     "2011-12-31 10:00:00", "2012-01-03 11:00:00", Frequencies::Daily, 3},
    {"DailyInApiaItsLastDroppedFourDaysOn", "Pacific/Apia", "eventDrop", "2011-12-27T10:00", "2011-12-31T11:00", false,
     "2012,0,2,10,0,0,2012,0,2,11,0,0,2011,11,29,10,0,0,2011,11,29,11,0,0,345600000", true,
     "2011-12-31 10:00:00", "2012-01-03 11:00:00", Frequencies::Daily, 3},
    // Where a day skips the series' time the page draws that occurrence
    // moved on (Santiago's midnight of 5 September 2027 at 01:00, Nuuk's
    // 23:00 of 27 March 2027 at midnight on the 28th, Apia's 30 December
    // 2011 on the 31st). The series moves by the page's move where that
    // leaves the dropped occurrence where it was dropped; else from where
    // it was dropped, by as much as the occurrence moved from the series'
    // own time that day, so it lies on the day it was dropped to. The page
    // is sent the series again wherever it draws it otherwise.
    {"DailyDroppedTenMinutesBackOnSantiagosSkippedMidnight", "America/Santiago", "eventDrop", "2027-09-03T00:00",
     "2027-09-06T02:00", false, "2027,8,5,0,50,0,2027,8,5,1,50,0,2027,8,5,1,0,0,2027,8,5,2,0,0,-600000", true,
     "2027-09-03 00:50:00", "2027-09-06 02:50:00"},
    {"DailyDroppedTenMinutesOnBeforeSantiagosSkippedMidnight", "America/Santiago", "eventDrop", "2027-09-03T00:00",
     "2027-09-06T02:00", false, "2027,8,3,0,10,0,2027,8,3,2,10,0,2027,8,3,0,0,0,2027,8,3,2,0,0,600000", true,
     "2027-09-03 00:10:00", "2027-09-06 02:10:00"},
    {"DailyItsFirstDroppedADayOnAcrossSantiagosSkippedMidnight", "America/Santiago", "eventDrop", "2027-09-02T00:00",
     "2027-09-06T02:00", false, "2027,8,3,0,0,0,2027,8,3,2,0,0,2027,8,2,0,0,0,2027,8,2,2,0,0,86400000", true,
     "2027-09-03 00:00:00", "2027-09-07 02:00:00", Frequencies::Daily, 4},
    {"WeeklyDroppedHalfAnHourBackOnSantiagosSkippedMidnight", "America/Santiago", "eventDrop", "2027-08-29T00:00",
     "2027-09-13T02:00", false, "2027,8,5,0,30,0,2027,8,5,1,30,0,2027,8,5,1,0,0,2027,8,5,2,0,0,-1800000", true,
     "2027-08-29 00:30:00", "2027-09-13 02:30:00", Frequencies::Weekly, 3},
    {"WeeklyInNewYorkDroppedToMidnightFromItsSkippedHour", "America/New_York", "eventDrop", "2027-03-07T02:30",
     "2027-03-22T04:00", false, "2027,2,14,0,0,0,2027,2,14,0,30,0,2027,2,14,3,30,0,2027,2,14,4,0,0,-12600000", true,
     "2027-03-07 00:00:00", "2027-03-22 01:30:00", Frequencies::Weekly, 3},
    // The page's move leaves it where it was dropped: the series moves so.
    {"WeeklyInNewYorkDroppedWithinItsSkippedHour", "America/New_York", "eventDrop", "2027-03-07T02:30",
     "2027-03-22T04:00", false, "2027,2,14,3,0,0,2027,2,14,3,30,0,2027,2,14,3,30,0,2027,2,14,4,0,0,-1800000", true,
     "2027-03-07 02:00:00", "2027-03-22 03:30:00", Frequencies::Weekly, 3},
    // A day on in the month view: 28 March to 29 March.
    {"WeeklyInNuukDroppedADayOnFromItsSkippedLastHour", "America/Nuuk", "eventDrop", "2027-03-20T23:00",
     "2027-04-04T23:30", false, "2027,2,29,0,0,0,2027,2,29,0,30,0,2027,2,28,0,0,0,2027,2,28,0,30,0,86400000", true,
     "2027-03-22 00:00:00", "2027-04-06 00:30:00", Frequencies::Weekly, 3},
    // A page elsewhere drew 5 September at midnight: the series moves by
    // the page's move, and is sent again.
    {"DroppedWhereAPageInAnotherZoneDrewIt", "America/Santiago", "eventDrop", "2027-09-03T00:00",
     "2027-09-06T02:00", false, "2027,8,5,0,30,0,2027,8,5,2,30,0,2027,8,5,0,0,0,2027,8,5,2,0,0,1800000", true,
     "2027-09-03 00:30:00", "2027-09-06 02:30:00", Frequencies::Daily, 3, true},
    {"WeeklyInApiaDroppedADayOnFromItsSkippedDay", "Pacific/Apia", "eventDrop", "2011-12-23T10:00",
     "2012-01-14T11:00", false, "2012,0,1,10,0,0,2012,0,1,11,0,0,2011,11,31,10,0,0,2011,11,31,11,0,0,86400000", true,
     "2011-12-25 10:00:00", "2012-01-15 11:00:00", Frequencies::Weekly, 3},
};

class CalendarSeriesDaysMessages : public ::testing::TestWithParam<Moved> {
 protected:
  void SetUp() override {
    r.Ready();
    r.Take();
  }
  calendartest::Recorded r;
};

TEST_P(CalendarSeriesDaysMessages, KeepTheDaysOrAreRefused) {
  const Moved& c = GetParam();
  const kestova::test::LocalZoneScope zone(c.zone ? c.zone : "Europe/Berlin");
  fw::Ref<Event> event;
  if (c.oneOff) {
    event = fw::New<Event>(QStringLiteral("Once"), nullptr, local(wallOf(c.end)));
  } else {
    event = daily(c.start, c.end, c.frequency);
  }
  const QList<QDate> before =
      c.oneOff ? QList<QDate>() : calendartest::PageDays(event->StartDate(), event->EndDate(), c.frequency);
  const QList<calendartest::PageOccurrence> drawn =
      c.oneOff ? QList<calendartest::PageOccurrence>()
               : calendartest::PageOccurrences(event->StartDate(), event->EndDate(), c.frequency);
  r.calendar->AddEvent(event);
  r.Take();
  int changed = 0;
  r.calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  r.calendar->message(QLatin1String(c.message), QStringLiteral(R"(["%1",%2])").arg(event->id_, QLatin1String(c.values)));
  const auto when = [](const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime().toStdString() : std::string(); };
  EXPECT_EQ(changed, c.taken ? 1 : 0);
  EXPECT_EQ(when(event->StartDate()), c.heldStart);
  EXPECT_EQ(when(event->EndDate()), c.heldEnd);
  const QString sent = r.Take().join(QLatin1Char('\n'));
  // Refused, the page, which drew the move, is given the event as held.
  if (!c.taken) {
    EXPECT_TRUE(sent.contains(event->id_)) << "the page keeps the move";
  }
  if (c.oneOff) return;
  // A series keeps its occurrences as the page makes them.
  const QList<QDate> after = calendartest::PageDays(event->StartDate(), event->EndDate(), c.frequency);
  EXPECT_EQ(before.size(), c.occurrences);
  EXPECT_EQ(after.size(), c.occurrences);
  if (!c.taken || QLatin1String(c.message) != QLatin1String("eventDrop")) return;
  // A drop's own occurrence is drawn where it was dropped, as the page's
  // script draws the series now, at the page's wall time read as typed.
  const QStringList values = QString::fromLatin1(c.values).split(QLatin1Char(','));
  const auto wallAt = [&](int first) {
    return QDateTime(QDate(values[first].toInt(), values[first + 1].toInt() + 1, values[first + 2].toInt()),
                     QTime(values[first + 3].toInt(), values[first + 4].toInt()), Qt::UTC);
  };
  const QDateTime droppedTo = wallAt(0);
  const QList<calendartest::PageOccurrence> now =
      calendartest::PageOccurrences(event->StartDate(), event->EndDate(), c.frequency);
  const QDateTime target = calendartest::PageDrawn(droppedTo.date(), droppedTo.time());
  EXPECT_TRUE(std::any_of(now.begin(), now.end(), [&](const auto& o) { return o.start == target; }))
      << "dropped to " << target.toString(Qt::ISODate).toStdString() << "; drawn " << calendartest::Describe(now);
  // The page moved every occurrence by the drop's move on its clock: it is
  // sent the series again where its script draws it otherwise now, and
  // only there.
  const int64_t by = values.size() >= 24 ? wallAt(12).msecsTo(droppedTo) : values.last().toLongLong();
  const QList<calendartest::PageOccurrence> moved = calendartest::MovedBy(drawn, by);
  EXPECT_EQ(sent.contains(QStringLiteral("recur_") + event->id_), c.drawnElsewhere || moved != now)
      << "shown " << calendartest::Describe(moved) << "; drawn " << calendartest::Describe(now);
}

INSTANTIATE_TEST_SUITE_P(Messages, CalendarSeriesDaysMessages, ::testing::ValuesIn(kMoved),
                         [](const ::testing::TestParamInfo<Moved>& info) { return std::string(info.param.name); });

// Every occurrence of a monthly series on the 31st, the 28th, the 1st and
// the 15th dropped 1, 2, 3, 7 and 14 days either way. A drop moves the
// series' start by as many days as its occurrence moved; it is refused
// exactly where the page's steps from that start do not put the dropped
// occurrence on the day it was dropped to, as the tests' own walk of the
// steps finds: then no series the page draws from there holds it there
// with as many occurrences. Past a month's clamp (an occurrence drawn on a
// month's last day because the month lacks the series' day, and every
// later one, which the page steps on from that day) most drops are so
// refused; elsewhere only where the drop makes the new start's day one a
// later month lacks.
struct MonthlyDrops {
  const char* name;
  const char* start;
  const char* end;
  int occurrences;
  int refused;  // of the occurrences times ten drops
};

std::ostream& operator<<(std::ostream& out, const MonthlyDrops& m) { return out << m.name; }

const MonthlyDrops kMonthlyDrops[] = {
    {"OnThe31st", "2027-01-31T10:00", "2027-05-01T11:00", 4, 25},
    {"OnThe28th", "2027-01-28T10:00", "2027-04-01T11:00", 3, 8},
    {"OnThe1st", "2027-01-01T10:00", "2027-04-01T11:00", 3, 4},
    {"OnThe15th", "2027-01-15T10:00", "2027-04-15T11:00", 3, 2},
};

class CalendarSeriesMonthlyDrops : public ::testing::TestWithParam<MonthlyDrops> {};

TEST_P(CalendarSeriesMonthlyDrops, AreRefusedWhereTheStepsPutTheOccurrenceElsewhere) {
  const MonthlyDrops& m = GetParam();
  const kestova::test::LocalZoneScope zone("Europe/Berlin");
  const auto held = daily(m.start, m.end, Frequencies::Monthly);
  const QList<QDate> days = calendartest::PageDays(held->StartDate(), held->EndDate(), Frequencies::Monthly);
  ASSERT_EQ(days.size(), m.occurrences);
  const QDate first = days.first(), until = QDate::fromString(held->EndDate()->SQLDate(), Qt::ISODate);
  int refused = 0;
  std::string which;
  for (int k = 0; k < days.size(); ++k) {
    for (const int by : {-14, -7, -3, -2, -1, 1, 2, 3, 7, 14}) {
      calendartest::Recorded r;
      r.Ready();
      const auto event = daily(m.start, m.end, Frequencies::Monthly);
      r.calendar->AddEvent(event);
      r.Take();
      int changed = 0;
      r.calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
      const QDate to = days[k].addDays(by);
      const auto at = [](const QDate& d, int hour) {
        return QStringLiteral("%1,%2,%3,%4,0,0").arg(d.year()).arg(d.month() - 1).arg(d.day()).arg(hour);
      };
      r.calendar->message(QStringLiteral("eventDrop"),
                          QStringLiteral(R"(["%1",%2,%3,%4,%5,%6])")
                              .arg(event->id_, at(to, 10), at(to, 11), at(days[k], 10), at(days[k], 11))
                              .arg(int64_t(by) * 86400000));
      // The rule, by the walk: the steps from the start moved as the
      // occurrence was, as many as the series has.
      const QList<calendartest::PageStep> walk =
          calendartest::PageWalk(first.addDays(by), until.addDays(by).addMonths(2), Frequencies::Monthly, 1,
                                 m.occurrences);
      const bool keeps = walk.size() == m.occurrences && walk[k].day == to;
      const std::string drop = days[k].toString(Qt::ISODate).toStdString() + (by > 0 ? " +" : " ") +
                               std::to_string(by);
      EXPECT_EQ(changed, keeps ? 1 : 0) << drop;
      if (changed == 0) {
        ++refused;
        which += drop + ", ";
        EXPECT_EQ(event->StartDate()->SQLDateTime(), held->StartDate()->SQLDateTime()) << drop;
        EXPECT_EQ(event->EndDate()->SQLDateTime(), held->EndDate()->SQLDateTime()) << drop;
        continue;
      }
      const QList<QDate> now = calendartest::PageDays(event->StartDate(), event->EndDate(), Frequencies::Monthly);
      EXPECT_EQ(now.size(), m.occurrences) << drop;
      EXPECT_TRUE(now.size() > k && now[k] == to) << drop;
    }
  }
  EXPECT_EQ(refused, m.refused) << which;
}

INSTANTIATE_TEST_SUITE_P(Messages, CalendarSeriesMonthlyDrops, ::testing::ValuesIn(kMonthlyDrops),
                         [](const ::testing::TestParamInfo<MonthlyDrops>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace seriesdayskept
