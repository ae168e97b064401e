// The page's messages that carry a start or an end (a drop from outside, a
// drop, a resize, a selection, a series' occurrence dropped), into the
// hours the clocks skip (Berlin, 31 March 2024 at 02:00; Havana, 10 March
// 2024 at midnight) and into an ordinary slot, through the real page: the
// event keeps its length in elapsed time (an hour for a drop from outside),
// its start moves on out of the gap as a typed time does, and the page
// still draws it where the calendar holds it after the view is drawn
// again. FullCalendar's slots know no gap: it hands them over as wall
// times (moment's parseZone below makes the same). The page's own process
// stays in the zone it started in, Berlin, where Havana's gap is an
// ordinary hour.

#include "framework/ui/DragItem.h"
#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"

#include <gtest/gtest.h>

using calendartest::at;
using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

namespace {

enum class Kind { DropFromOutside, Drop, Resize, Select, SeriesDrop };

struct GapCase {
  const char* name;
  const char* zone;
  Kind kind;
  // The day and, for the week view, the slot the page reports (its wall
  // time); an empty slot is the month view's day.
  const char* day;
  const char* slot;
  // The event before the message (a drop or resize of the page's own):
  // its day and hours.
  const char* fromDay;
  int fromHour, toHour;
  // What the calendar then holds: the start, and the length in minutes.
  const char* start;
  int minutes;
};

std::ostream& operator<<(std::ostream& out, const GapCase& c) { return out << c.name; }

const GapCase kCases[] = {
    {"BerlinDropFromOutside", "Europe/Berlin", Kind::DropFromOutside, "2024-03-31", "02:00:00", "", 0, 0,
     "2024-03-31 03:00:00", 60},
    {"BerlinDrop", "Europe/Berlin", Kind::Drop, "2024-03-31", "02:00:00", "2024-04-01", 10, 11,
     "2024-03-31 03:00:00", 60},
    {"BerlinSelect", "Europe/Berlin", Kind::Select, "2024-03-31", "02:00:00", "", 0, 0, "2024-03-31 03:00:00", 60},
    {"BerlinResize", "Europe/Berlin", Kind::Resize, "2024-03-31", "02:30:00", "2024-03-31", 0, 1,
     "2024-03-31 00:00:00", 150},
    {"BerlinSeriesDrop", "Europe/Berlin", Kind::SeriesDrop, "2024-03-31", "02:00:00", "2024-03-31", 10, 11,
     "2024-03-31 03:00:00", 60},
    {"HavanaDropFromOutside", "America/Havana", Kind::DropFromOutside, "2024-03-10", "", "", 0, 0,
     "2024-03-10 01:00:00", 60},
    {"HavanaDrop", "America/Havana", Kind::Drop, "2024-03-10", "00:00:00", "2024-03-11", 10, 11,
     "2024-03-10 01:00:00", 60},
    {"HavanaSelect", "America/Havana", Kind::Select, "2024-03-10", "00:00:00", "", 0, 0, "2024-03-10 01:00:00", 60},
    {"HavanaResize", "America/Havana", Kind::Resize, "2024-03-10", "00:30:00", "2024-03-09", 22, 23,
     "2024-03-09 22:00:00", 150},
    {"HavanaSeriesDrop", "America/Havana", Kind::SeriesDrop, "2024-03-10", "00:00:00", "2024-03-10", 10, 11,
     "2024-03-10 01:00:00", 60},
    {"OrdinaryDropFromOutside", "Europe/Berlin", Kind::DropFromOutside, "2024-04-02", "10:00:00", "", 0, 0,
     "2024-04-02 10:00:00", 60},
    {"OrdinaryDrop", "Europe/Berlin", Kind::Drop, "2024-04-02", "10:00:00", "2024-04-01", 8, 9,
     "2024-04-02 10:00:00", 60},
    {"OrdinarySelect", "Europe/Berlin", Kind::Select, "2024-04-02", "10:00:00", "", 0, 0, "2024-04-02 10:00:00", 60},
    {"OrdinaryResize", "Europe/Berlin", Kind::Resize, "2024-04-02", "10:30:00", "2024-04-02", 8, 9,
     "2024-04-02 08:00:00", 150},
    {"OrdinarySeriesDrop", "Europe/Berlin", Kind::SeriesDrop, "2024-04-02", "10:00:00", "2024-04-02", 8, 9,
     "2024-04-02 10:00:00", 60},
};

class CalendarGapMessages : public calendartest::CalendarPageTest, public ::testing::WithParamInterface<GapCase> {
 protected:
  QString text(const QString& script) { return Eval(script).StringValue(); }
  // The page's events of the id as "start/end" wall times.
  QStringList shown(const QString& id) {
    return calendarpage::JsonTexts(text(calendarpage::ClientEventsScript(id)));
  }
  // The page's callback for a drop or a resize of the id's page object on
  // `day`, the object first moved or stretched to the slot as a drag does.
  // The slot is a wall time that knows no gap, as FullCalendar's slots are.
  void reportMove(const QString& id, const QString& day, bool resize) {
    const GapCase& c = GetParam();
    Eval(QStringLiteral(
             "(function() { var ev = $('#inner').fullCalendar('clientEvents', '%1')"
             ".filter(function(e) { return e.start.format('YYYY-MM-DD') == '%2'; })[0];"
             " var to = $.fullCalendar.moment.parseZone('%3T%4');"
             " var wall = function(m) { return moment.utc(m.format('YYYY-MM-DD HH:mm:ss'), 'YYYY-MM-DD HH:mm:ss'); };"
             " var delta = moment.duration(wall(to).diff(wall(%5 ? ev.end : ev.start)));"
             " if (%5) { ev.end = to; } else {"
             "   var length = wall(ev.end).diff(wall(ev.start)); ev.start = to; ev.end = to.clone().add(length); }"
             " $('#inner').fullCalendar('updateEvent', ev);"
             " $('#inner').fullCalendar('option', '%6')(ev, delta, function() {}, null, null,"
             " $('#inner').fullCalendar('getView')); })(); true;")
             .arg(id, day, QLatin1String(c.day), QLatin1String(c.slot),
                  resize ? QStringLiteral("true") : QStringLiteral("false"),
                  resize ? QStringLiteral("eventResize") : QStringLiteral("eventDrop")));
  }
  // A real drop through the page's listeners on the day cell, at the slot's row.
  void dropOnSlot() {
    const GapCase& c = GetParam();
    const bool month = QLatin1String(c.slot).isEmpty();
    const QString cell = month ? QStringLiteral(".fc-day[data-date=\"%1\"]").arg(QLatin1String(c.day))
                               : QStringLiteral(".fc-bg .fc-day[data-date=\"%1\"]").arg(QLatin1String(c.day));
    const QString row = month ? QString() : QStringLiteral(".fc-slats tr[data-time=\"%1\"]").arg(QLatin1String(c.slot));
    Eval(calendarpage::DropScript(cell, row));
  }
};

TEST_P(CalendarGapMessages, KeepTheLengthAndTheEventOnThePage) {
  const GapCase& c = GetParam();
  const kestova::test::LocalZoneScope zone(c.zone);
  TestCalendar* calendar = OpenCalendar(900, 700);
  const bool month = QLatin1String(c.slot).isEmpty();
  // The week from Saturday, the slot's row in view, or the month.
  calendartest::PageView view;
  view.name = month ? QStringLiteral("month") : QStringLiteral("agendaWeek");
  view.firstDay = 6;
  view.date = QLatin1String(c.day);
  if (!month) {
    view.top = QLatin1String(c.slot);
    view.above = 40;
  }
  ASSERT_TRUE(page.Show(view)) << "the view is not shown";

  int reports = 0;
  fw::Ref<Event> event;
  fw::Ref<fw::DateTime> start, end;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++reports; };
  calendar->EventDropped = [&](const fw::Ref<Event>&) { ++reports; };
  calendar->Selected = [&](const fw::Ref<fw::DateTime>& s, const fw::Ref<fw::DateTime>& e) {
    ++reports;
    start = s;
    end = e;
  };
  // The page's dates of events held before the message.
  const QDate fromDay = QDate::fromString(QLatin1String(c.fromDay), Qt::ISODate);
  const auto from = [&](int hour) { return at(fromDay.year(), fromDay.month(), fromDay.day(), hour); };
  switch (c.kind) {
    case Kind::DropFromOutside: {
      const fw::DragItem::DragHook previous = fw::DragItem::SetDragHook(
          [](fw::DragItem&, fw::DesktopUIControl*, fw::DragItem::Types) { return fw::DragItem::Types::Copy; });
      event = fw::New<Event>(QStringLiteral("Some Meeting"), at(2024, 5, 1, 9), at(2024, 5, 2, 9));
      calendar->BeginExternalDrag(event);
      fw::DragItem::SetDragHook(previous);
      ASSERT_EQ(Eval(QStringLiteral("$('#dragObject').length;")), fw::Variant(1));
      dropOnSlot();
      break;
    }
    case Kind::Drop:
    case Kind::Resize:
      event = fw::New<Event>(QStringLiteral("One"), from(c.fromHour), from(c.toHour));
      calendar->AddEvent(event);
      reportMove(event->id_, fromDay.toString(Qt::ISODate), c.kind == Kind::Resize);
      break;
    case Kind::SeriesDrop:
      event = fw::New<Event>(QStringLiteral("Daily"), from(c.fromHour),
                             from(c.toHour)->AddInterval(fw::DateInterval(0, 0, 4)), Frequencies::Daily, 1,
                             fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
      calendar->AddEvent(event);
      reportMove(event->id_, fromDay.toString(Qt::ISODate), false);
      break;
    case Kind::Select:
      Eval(QStringLiteral("(function() { var from = $.fullCalendar.moment.parseZone('%1T%2');"
                          " $('#inner').fullCalendar('select', from, from.clone().add(1, 'hours')); })(); true;")
               .arg(QLatin1String(c.day), QLatin1String(c.slot)));
      break;
  }
  ASSERT_TRUE(WaitUntil([&] { return reports == 1; }));
  if (event) {
    start = event->StartDate();
    end = event->EndDate();
  }
  ASSERT_TRUE(start && end);
  EXPECT_EQ(start->SQLDateTime().toStdString(), c.start);
  // A series' length is that of each occurrence: from its start's to its
  // end's time of day.
  const auto wallOf = [](const fw::Ref<fw::DateTime>& d) {
    return fw::DateTime::WallMilliseconds(d->MillisecondsFrom1970());
  };
  const int64_t length = c.kind == Kind::SeriesDrop
                             ? (wallOf(end) - wallOf(start)) % (24 * 3600 * 1000)
                             : end->MillisecondsFrom1970() - start->MillisecondsFrom1970();
  EXPECT_EQ(length, int64_t(c.minutes) * 60 * 1000) << end->SQLDateTime().toStdString();
  if (!event) return;

  // Drawn again (a week on and back): the page draws the event where the
  // calendar holds it.
  Eval(QStringLiteral("$('#inner').fullCalendar('next'); $('#inner').fullCalendar('prev'); true;"));
  const auto wall = [](const fw::Ref<fw::DateTime>& d) {
    return d->SQLDateTime().left(16);
  };
  // A series: its first occurrence, on the start's day.
  const QString expected =
      wall(start) + QLatin1Char('/') +
      (c.kind == Kind::SeriesDrop ? start->SQLDate() + QLatin1Char(' ') + end->SQLDateTime().mid(11, 5) : wall(end));
  EXPECT_TRUE(shown(event->id_).contains(expected)) << shown(event->id_).join(QLatin1Char(' ')).toStdString() << " / "
                                                     << expected.toStdString();
  EXPECT_TRUE(
      WaitUntil([&] { return Eval(QStringLiteral("$('#inner .fc-event').length;")).IntegerValue() > 0; }));
}

INSTANTIATE_TEST_SUITE_P(Messages, CalendarGapMessages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

}  // namespace
