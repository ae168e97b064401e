// The hour the clocks repeat (Berlin, 27 October 2024, 02:00 to 03:00;
// Havana, 3 November 2024, midnight to 01:00) in the real page. The page's
// clock knows no hour twice, and a wall time there names its first pass:
// an event that lasts an hour is drawn an hour long wherever it lies, also
// one that ends in the later pass; the row dropped from outside on the
// repeated slot lasts an hour and, dropped again on the next day, keeps
// that hour; a resize keeps a start in the later pass; an event no longer
// than nothing, which the page holds without an end, takes its end along
// when dropped. The page's own process stays in Berlin, where Havana's
// repeated hour is an ordinary one.

#include "framework/ui/DragItem.h"
#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

namespace repeatedhour {

struct ZoneCase {
  const char* name;
  const char* zone;
  // The day of the repeat, the repeated slot (its wall time) and the next day.
  const char* day;
  const char* slot;
  const char* nextDay;
  // The moment the later pass begins, in UTC.
  const char* laterPass;
  // The list view's time of an hour from the slot.
  const char* listTime;
};

std::ostream& operator<<(std::ostream& out, const ZoneCase& c) { return out << c.name; }

const ZoneCase kZones[] = {
    {"Berlin", "Europe/Berlin", "2024-10-27", "02:00:00", "2024-10-28", "2024-10-27T01:00:00Z", "2:00am - 3:00am"},
    {"Havana", "America/Havana", "2024-11-03", "00:00:00", "2024-11-04", "2024-11-03T05:00:00Z", "12:00am - 1:00am"},
};

class CalendarRepeatedHour : public calendartest::CalendarPageTest, public ::testing::WithParamInterface<ZoneCase> {
 protected:
  QString text(const QString& script) { return Eval(script).StringValue(); }
  // The page's objects of the id as "start/end" wall times, blank between.
  std::string shown(const QString& id) {
    return calendarpage::JsonTexts(text(calendarpage::ClientEventsScript(id))).join(QLatin1Char(' ')).toStdString();
  }
  // The moment minutes after the later pass begins.
  fw::Ref<fw::DateTime> fromLaterPass(int minutes) const {
    const QDateTime t = QDateTime::fromString(QLatin1String(GetParam().laterPass), Qt::ISODate);
    return fw::DateTime::FromMilliseconds(t.toMSecsSinceEpoch() + int64_t(minutes) * 60000);
  }
  // A wall time of the page: the slot's time on day, moved by minutes.
  QString wall(const char* day, int minutes) const {
    const QDateTime t(QDate::fromString(QLatin1String(day), Qt::ISODate),
                      QTime::fromString(QLatin1String(GetParam().slot), Qt::ISODate), Qt::UTC);
    return t.addSecs(int64_t(minutes) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  }
  // The view of the day's week from Saturday, once shown; the row of the
  // time `top` (if any) 40 pixels below the scroller's top.
  bool showWeek(const char* view = "agendaWeek", const char* top = nullptr) {
    calendartest::PageView week;
    week.name = QLatin1String(view);
    week.firstDay = 6;
    week.date = QLatin1String(GetParam().day);
    if (top) {
      week.top = QLatin1String(top);
      week.above = 40;
    }
    return page.Show(week);
  }
  // The page's callback for a drop of the id's page object on the slot of
  // day, moved there as a drag moves it (its page length kept), or for a
  // resize of it to end at the wall time `to`.
  void drop(const QString& id, const char* day) {
    report(id, QStringLiteral("var to = $.fullCalendar.moment.parseZone('%1T%2');"
                            " var delta = moment.duration(wall(to).diff(wall(ev.start)));"
                            " var length = ev.end ? wall(ev.end).diff(wall(ev.start)) : null;"
                            " ev.start = to; ev.end = length === null ? null : to.clone().add(length);")
                 .arg(QLatin1String(day), QLatin1String(GetParam().slot)),
         QStringLiteral("eventDrop"));
  }
  void resize(const QString& id, const QString& to) {
    report(id, QStringLiteral("var to = $.fullCalendar.moment.parseZone('%1');"
                            " var delta = moment.duration(wall(to).diff(wall(ev.end))); ev.end = to;")
                 .arg(QString(to).replace(QLatin1Char(' '), QLatin1Char('T'))),
         QStringLiteral("eventResize"));
  }
  // The same for the page object of the id that starts on the day (a
  // series' occurrence), or a drop of it by `days` days.
  void resizeOn(const QString& id, const char* day, const QString& to) {
    report(id, QStringLiteral("var to = $.fullCalendar.moment.parseZone('%1');"
                            " var delta = moment.duration(wall(to).diff(wall(ev.end))); ev.end = to;")
                 .arg(QString(to).replace(QLatin1Char(' '), QLatin1Char('T'))),
         QStringLiteral("eventResize"), day);
  }
  void dropOn(const QString& id, const char* day, int days) {
    report(id, QStringLiteral("var delta = moment.duration(%1, 'days'); ev.start = ev.start.clone().add(delta);"
                            " ev.end = ev.end.clone().add(delta);")
                 .arg(days),
         QStringLiteral("eventDrop"), day);
  }
  // The drawn height of the event of the title (its pieces on either side
  // of a midnight together) against that of one slot, once the page has
  // given it one: a busy machine can show the element before its height.
  double rowsTall(const QString& title) {
    const QString script =
        QStringLiteral("$('.fc-time-grid-event:contains(\"%1\")').toArray().reduce(function(sum, e) {"
                       " return sum + $(e).outerHeight(); }, 0) / $('.fc-slats tr').first().outerHeight();")
            .arg(title);
    double rows = 0;
    WaitUntil([&] { return (rows = Eval(script).DoubleValue()) > 0; }, 3000);
    return rows;
  }

 private:
  void report(const QString& id, const QString& move, const QString& callback, const char* day = nullptr) {
    Eval(QStringLiteral("(function() { var ev = $('#inner').fullCalendar('clientEvents', '%1')"
                        ".filter(function(e) { return !'%4' || e.start.format('YYYY-MM-DD') == '%4'; })[0];"
                        " var wall = function(m) { return moment.utc(m.format('YYYY-MM-DD HH:mm:ss'),"
                        " 'YYYY-MM-DD HH:mm:ss'); };"
                        " %2 $('#inner').fullCalendar('updateEvent', ev);"
                        " $('#inner').fullCalendar('option', '%3')(ev, delta, function() {}, null, null,"
                        " $('#inner').fullCalendar('getView')); })(); true;")
             .arg(id, move, callback, day ? QLatin1String(day) : QLatin1String("")));
  }
};

// Minutes from the moment the later pass begins.
struct Held {
  const char* title;
  int from, to;
  // As the page draws it: minutes from the slot's wall time on the day.
  int drawnFrom, drawnTo;
};

const Held kHeld[] = {
    {"whole first pass", -60, 0, 0, 60},         // the slot's first pass to its later one
    {"an hour across", -30, 30, 30, 90},         // half an hour on, the same
    {"within the later", 10, 40, 10, 40},        // both in the later pass
    {"into the later", -90, 15, -30, 75},        // from before the repeat into its later pass
    {"an hour from the later", 30, 90, 30, 90},  // past it
    {"an hour before", -120, -60, -60, 0},       // before it
};

TEST_P(CalendarRepeatedHour, EventsAreDrawnAsLongAsTheyLast) {
  const ZoneCase& z = GetParam();
  const kestova::test::LocalZoneScope zone(z.zone);
  TestCalendar* calendar = OpenCalendar(900, 700);
  ASSERT_TRUE(showWeek()) << "the week is not shown";
  std::vector<fw::Ref<Event>> events;
  for (const Held& h : kHeld) {
    events.push_back(fw::New<Event>(QLatin1String(h.title), fromLaterPass(h.from), fromLaterPass(h.to)));
    calendar->AddEvent(events.back());
  }
  EXPECT_TRUE(
      WaitUntil([&] { return Eval(QStringLiteral("$('.fc-time-grid-event').length;")).IntegerValue() >= 6; }));
  for (size_t i = 0; i < std::size(kHeld); ++i) {
    const Held& h = kHeld[i];
    SCOPED_TRACE(h.title);
    const QString drawn = wall(z.day, h.drawnFrom) + QLatin1Char('/') + wall(z.day, h.drawnTo);
    EXPECT_EQ(shown(events[i]->id_), drawn.toStdString());
    // Half-hour slots.
    EXPECT_NEAR(rowsTall(QLatin1String(h.title)), (h.drawnTo - h.drawnFrom) / 30.0, 0.25);
  }

  // A resize of the one in the later pass: its start stays there.
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  const fw::Ref<Event> later = events[2];
  resize(later->id_, wall(z.day, 50));
  ASSERT_TRUE(WaitUntil([&] { return changed == 1; }));
  EXPECT_EQ(*later->StartDate(), *fromLaterPass(10));
  EXPECT_EQ(*later->EndDate(), *fromLaterPass(50));
  EXPECT_EQ(shown(later->id_), (wall(z.day, 10) + QLatin1Char('/') + wall(z.day, 50)).toStdString());

  // No longer than nothing: no end in the page, and none left behind by a drop.
  auto instant = fw::New<Event>(QStringLiteral("instant"), fromLaterPass(0), fromLaterPass(0));
  calendar->AddEvent(instant);
  EXPECT_EQ(shown(instant->id_), (wall(z.day, 0) + QStringLiteral("/none")).toStdString());
  drop(instant->id_, z.nextDay);
  ASSERT_TRUE(WaitUntil([&] { return changed == 2; }));
  EXPECT_EQ(instant->StartDate()->SQLDateTime().left(16).toStdString(), wall(z.nextDay, 0).toStdString());
  EXPECT_EQ(*instant->EndDate(), *instant->StartDate());
}

TEST_P(CalendarRepeatedHour, TheRowDroppedOnTheRepeatedSlotLastsAnHourAndKeepsItWhenMoved) {
  const ZoneCase& z = GetParam();
  const kestova::test::LocalZoneScope zone(z.zone);
  TestCalendar* calendar = OpenCalendar(900, 700);
  ASSERT_TRUE(showWeek("agendaWeek", z.slot)) << "the week is not shown";

  int dropped = 0, changed = 0;
  calendar->EventDropped = [&](const fw::Ref<Event>&) { ++dropped; };
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  const fw::DragItem::DragHook previous = fw::DragItem::SetDragHook(
      [](fw::DragItem&, fw::DesktopUIControl*, fw::DragItem::Types) { return fw::DragItem::Types::Copy; });
  auto event = fw::New<Event>(QStringLiteral("Some Meeting"), calendartest::at(2024, 5, 1, 9),
                              calendartest::at(2024, 5, 2, 9));
  calendar->BeginExternalDrag(event);
  fw::DragItem::SetDragHook(previous);
  Eval(calendarpage::DropScript(QStringLiteral(".fc-bg .fc-day[data-date=\"%1\"]").arg(QLatin1String(z.day)),
                                QStringLiteral(".fc-slats tr[data-time=\"%1\"]").arg(QLatin1String(z.slot))));
  ASSERT_TRUE(WaitUntil([&] { return dropped == 1; }));
  // The first pass of the slot, an elapsed hour long.
  EXPECT_EQ(*event->StartDate(), *fromLaterPass(-60));
  EXPECT_EQ(*event->EndDate(), *fromLaterPass(0));
  const std::string anHour = (wall(z.day, 0) + QLatin1Char('/') + wall(z.day, 60)).toStdString();
  EXPECT_EQ(shown(event->id_), anHour);
  EXPECT_TRUE(WaitUntil([&] { return Eval(QStringLiteral("$('.fc-time-grid-event').length;")).IntegerValue() == 1; }));
  EXPECT_NEAR(rowsTall(QStringLiteral("Some Meeting")), 2.0, 0.2);
  ASSERT_TRUE(showWeek("listWeek")) << "the list is not shown";
  EXPECT_TRUE(WaitUntil([&] { return text(QStringLiteral("$('.fc-list-item-time').first().text();")) == z.listTime; }))
      << text(QStringLiteral("$('.fc-list-item-time').first().text();")).toStdString();

  // Dropped on the next day's slot: from there, the same hour long.
  ASSERT_TRUE(showWeek()) << "the week is not shown";
  drop(event->id_, z.nextDay);
  ASSERT_TRUE(WaitUntil([&] { return changed == 1; }));
  EXPECT_EQ(event->StartDate()->SQLDateTime().left(16).toStdString(), wall(z.nextDay, 0).toStdString());
  EXPECT_EQ(event->EndDate()->MillisecondsFrom1970() - event->StartDate()->MillisecondsFrom1970(), 3600000);
  const std::string moved = (wall(z.nextDay, 0) + QLatin1Char('/') + wall(z.nextDay, 60)).toStdString();
  EXPECT_EQ(shown(event->id_), moved);
  // Drawn so after a week on and back, and in the month.
  Eval(QStringLiteral("$('#inner').fullCalendar('next'); $('#inner').fullCalendar('prev'); true;"));
  EXPECT_EQ(shown(event->id_), moved);
  ASSERT_TRUE(showWeek("month")) << "the month is not shown";
  EXPECT_EQ(shown(event->id_), moved);
}

// Each page message that gives an event's start again from the page's wall
// time, for a one-off and a series whose start lies in the later pass: a
// resize leaves the start where it was, in the later pass, and a drop by a
// day moves it to that wall time a day on. Minutes from the moment the
// later pass begins; a series lasts from its start until two days on.
struct Moved {
  const char* name;
  bool series;
  bool resized;  // else dropped a day on
  int from, to;  // the event held
  int newEnd;    // a resize's end on the page: minutes from the slot's wall time on the day
  // What the calendar then holds: its start (minutes from the later pass,
  // or with `dayOn` a day on at that wall time) and an occurrence's length.
  int start;
  bool dayOn;
  int minutes;
};

const Moved kMoved[] = {
    {"one-off resized", false, true, 10, 40, 50, 10, false, 40},
    {"series resized", true, true, 10, 40, 50, 10, false, 40},
    {"one-off dropped a day on", false, false, 10, 40, 0, 10, true, 30},
    {"series dropped a day on", true, false, 10, 40, 0, 10, true, 30},
};

TEST_P(CalendarRepeatedHour, AStartInTheLaterPassStaysThereWhenTheEventIsResized) {
  const ZoneCase& z = GetParam();
  const kestova::test::LocalZoneScope zone(z.zone);
  TestCalendar* calendar = OpenCalendar(900, 700);
  ASSERT_TRUE(showWeek()) << "the week is not shown";
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  for (const Moved& m : kMoved) {
    SCOPED_TRACE(m.name);
    const auto end = m.series ? fromLaterPass(m.to)->AddInterval(fw::DateInterval(0, 0, 2)) : fromLaterPass(m.to);
    auto event = m.series ? fw::New<Event>(QLatin1String(m.name), fromLaterPass(m.from), end, Frequencies::Daily, 1,
                                           fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9))
                          : fw::New<Event>(QLatin1String(m.name), fromLaterPass(m.from), end);
    calendar->AddEvent(event);
    ASSERT_TRUE(WaitUntil([&] { return !shown(event->id_).empty(); }));
    const int before = changed;
    if (m.resized)
      resizeOn(event->id_, z.day, wall(z.day, m.newEnd));
    else
      dropOn(event->id_, z.day, 1);
    ASSERT_TRUE(WaitUntil([&] { return changed == before + 1; }));
    const fw::DateTime& start = *event->StartDate();
    if (m.dayOn) {
      const QDateTime first = fromLaterPass(m.start)->ToQDateTime();
      EXPECT_EQ(start.SQLDateTime().toStdString(),
                first.addDays(1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
    } else {
      EXPECT_EQ(start.MillisecondsFrom1970(), fromLaterPass(m.start)->MillisecondsFrom1970())
          << start.SQLDateTime().toStdString() << ", first pass or later";
    }
    // A series lasts each day from its start's to its end's time of day.
    const int64_t wallStart = fw::DateTime::WallMilliseconds(start.MillisecondsFrom1970());
    const int64_t length =
        m.series ? (fw::DateTime::WallMilliseconds(event->EndDate()->MillisecondsFrom1970()) - wallStart) %
                       (24 * 3600 * 1000)
                 : event->EndDate()->MillisecondsFrom1970() - start.MillisecondsFrom1970();
    EXPECT_EQ(length, int64_t(m.minutes) * 60000) << event->EndDate()->SQLDateTime().toStdString();
    calendar->RemoveEvent(event);
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, CalendarRepeatedHour, ::testing::ValuesIn(kZones),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

}  // namespace repeatedhour
