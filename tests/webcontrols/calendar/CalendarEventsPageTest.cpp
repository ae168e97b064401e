// The calendar's events in its real page: occurrences computed by the page,
// what the page shows of titles, colours and missing ends, the update lock,
// removal, moves reported by the page's own callbacks, a drag from outside
// finished by a drop the page receives, and an outside source. Page loads
// are slow: each test drives one page through related checks.

#include "framework/ui/DragItem.h"
#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarClockChangeTable.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <map>
#include <string>

using calendartest::at;
using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;
using fw::Variant;

namespace {

class CalendarEventsPage : public calendartest::CalendarPageTest {
 protected:
  QString text(const QString& script) { return Eval(script).StringValue(); }
  // The page's events of the id as "start/end/title" texts, in start order.
  QStringList shown(const QString& id) {
    return calendarpage::JsonTexts(text(calendarpage::ClientEventsScript(id, /*titled=*/true)));
  }
  int count(const QString& id = {}) {
    return int(Eval(id.isEmpty() ? QStringLiteral("$('#inner').fullCalendar('clientEvents').length;")
                                 : QStringLiteral("$('#inner').fullCalendar('clientEvents', '%1').length;").arg(id))
                   .IntegerValue());
  }
  // The month of the day, once drawn.
  void showMonth(const char* day) {
    calendartest::PageView month;
    month.name = QStringLiteral("month");
    month.date = QLatin1String(day);
    ASSERT_TRUE(page.Show(month)) << "the month of " << day << " is not shown";
  }
  QString pageValue(const QString& id, const char* field) {
    return text(
        QStringLiteral("String($('#inner').fullCalendar('clientEvents', '%1')[0].%2);").arg(id, QLatin1String(field)));
  }
};

fw::Ref<Event> series(const QString& title, const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end,
                      Frequencies frequency, int64_t period) {
  return fw::New<Event>(title, start, end, frequency, period, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6),
                        fw::Color::RGB(7, 8, 9));
}

TEST_F(CalendarEventsPage, EventsAndOccurrencesAsThePageShowsThem) {
  TestCalendar* c = OpenCalendar(600, 400);
  showMonth("2024-01-01");

  auto daily = series(QStringLiteral("Daily"), at(2024, 1, 1, 10), at(2024, 1, 5, 11, 30), Frequencies::Daily, 1);
  c->AddEvent(daily);
  EXPECT_EQ(shown(daily->id_),
            (QStringList{"2024-01-01 10:00/2024-01-01 11:30/Daily", "2024-01-02 10:00/2024-01-02 11:30/Daily",
                         "2024-01-03 10:00/2024-01-03 11:30/Daily", "2024-01-04 10:00/2024-01-04 11:30/Daily"}));

  auto fortnightly =
      series(QStringLiteral("Every other"), at(2024, 1, 1, 8), at(2024, 2, 27, 9), Frequencies::Weekly, 2);
  c->AddEvent(fortnightly);
  EXPECT_EQ(
      shown(fortnightly->id_),
      (QStringList{"2024-01-01 08:00/2024-01-01 09:00/Every other", "2024-01-15 08:00/2024-01-15 09:00/Every other",
                   "2024-01-29 08:00/2024-01-29 09:00/Every other", "2024-02-12 08:00/2024-02-12 09:00/Every other",
                   "2024-02-26 08:00/2024-02-26 09:00/Every other"}));

  auto empty = series(QStringLiteral("None"), at(2024, 1, 10, 10), at(2024, 1, 10, 11), Frequencies::Daily, 1);
  c->AddEvent(empty);
  EXPECT_EQ(count(empty->id_), 0);
  EXPECT_EQ(
      text(QStringLiteral("String(!!$('#inner').fullCalendar('getEventSourceById', 'recur_%1'));").arg(empty->id_)),
      QStringLiteral("true"));

  // No loop for a series without a step: one page object.
  auto stuck = series(QStringLiteral("Stuck"), at(2024, 1, 2, 10), at(2024, 1, 9, 11), Frequencies::Daily, 0);
  c->AddEvent(stuck);
  EXPECT_EQ(shown(stuck->id_), QStringList{"2024-01-02 10:00/2024-01-09 11:00/Stuck"});

  // Colours: fully transparent and opaque.
  auto clear = fw::New<Event>(QStringLiteral("Clear"), at(2024, 1, 3, 9), at(2024, 1, 3, 10));
  clear->BackgroundColor(fw::Color::RGB(10, 20, 30, 255));
  c->AddEvent(clear);
  EXPECT_EQ(pageValue(clear->id_, "backgroundColor"), QStringLiteral("rgba(10,20,30,0.00)"));
  EXPECT_EQ(pageValue(clear->id_, "textColor"), QStringLiteral("rgba(255,255,255,1.00)"));

  // Titles reach the page as written, in the object and in occurrences.
  const QString odd = QStringLiteral("It's \"x\" \\ a\r\nb {BGColor} {Location}");
  auto plain = fw::New<Event>(odd, at(2024, 1, 4, 9), at(2024, 1, 4, 10));
  c->AddEvent(plain);
  EXPECT_EQ(pageValue(plain->id_, "title"), odd);
  auto recurring = series(odd, at(2024, 1, 8, 9), at(2024, 1, 10, 10), Frequencies::Daily, 1);
  recurring->Location(QStringLiteral("L'oc"));
  c->AddEvent(recurring);
  EXPECT_EQ(count(recurring->id_), 2);
  EXPECT_EQ(pageValue(recurring->id_, "title"), odd);
  EXPECT_EQ(pageValue(recurring->id_, "location"), QStringLiteral("L'oc"));

  // Without an end: none in the page, also after an update.
  auto open = fw::New<Event>(QStringLiteral("Open"), at(2024, 1, 11), nullptr);
  c->AddEvent(open);
  EXPECT_EQ(pageValue(open->id_, "end"), QStringLiteral("null"));
  open->Title(QStringLiteral("Still open"));
  EXPECT_EQ(pageValue(open->id_, "title"), QStringLiteral("Still open"));
  EXPECT_EQ(pageValue(open->id_, "end"), QStringLiteral("null"));

  // Changed while locked: shown once the lock is cleared.
  c->LockUpdate(true);
  plain->Title(QStringLiteral("Locked edit"));
  daily->EndDate(at(2024, 1, 3, 11, 30));
  EXPECT_EQ(pageValue(plain->id_, "title"), odd);
  EXPECT_EQ(count(daily->id_), 4);
  c->LockUpdate(false);
  EXPECT_EQ(pageValue(plain->id_, "title"), QStringLiteral("Locked edit"));
  EXPECT_EQ(count(daily->id_), 2);

  // Added under the lock: all in the page once it is cleared (B is all-day: no end).
  c->LockUpdate(true);
  auto bulkA = fw::New<Event>(QStringLiteral("Bulk A"), at(2024, 1, 20, 9), at(2024, 1, 20, 10));
  auto bulkB = fw::New<Event>(QStringLiteral("Bulk B"), at(2024, 1, 21, 9), nullptr);
  auto bulkSeries = series(QStringLiteral("Bulk S"), at(2024, 1, 22, 9), at(2024, 1, 25, 10), Frequencies::Daily, 1);
  c->AddEvent(bulkA);
  c->AddEvent(bulkSeries);
  c->AddEvent(bulkB);
  EXPECT_EQ(count(bulkA->id_), 0);
  c->LockUpdate(false);
  EXPECT_EQ(shown(bulkA->id_), QStringList{"2024-01-20 09:00/2024-01-20 10:00/Bulk A"});
  EXPECT_EQ(shown(bulkB->id_), QStringList{"2024-01-21 00:00/none/Bulk B"});
  EXPECT_EQ(count(bulkSeries->id_), 3);

  // A removed series stays out of the page when edited later.
  c->RemoveEvent(fortnightly);
  EXPECT_EQ(count(fortnightly->id_), 0);
  fortnightly->Title(QStringLiteral("back?"));
  EXPECT_EQ(count(fortnightly->id_), 0);

  // Everything out of the page, also after a month forward and back; the list stays.
  c->RemoveAllEvents();
  EXPECT_EQ(count(), 0);
  c->MoveNext();
  c->MovePrev();
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(c->EventAt(0), daily);
}

TEST_F(CalendarEventsPage, MovesDropsLanguagesAndSourcesFromThePage) {
  auto* c = Add<TestCalendar>();
  int languages = 0;
  c->LanguagesLoaded = [&] { ++languages; };
  WaitReady();
  StartDrawn(*c);
  // The page sends its locale codes as its script starts.
  EXPECT_TRUE(WaitUntil([&] { return c->Languages.contains(QStringLiteral("de")); })) << languages;
  showMonth("2024-01-01");

  // The page's drop callback for the occurrence of 3 January, moved two days on.
  auto daily = series(QStringLiteral("Daily"), at(2024, 1, 1, 10), at(2024, 1, 5, 11, 30), Frequencies::Daily, 1);
  c->AddEvent(daily);
  int changed = 0;
  c->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  Eval(QStringLiteral("(function() { var ev = $('#inner').fullCalendar('clientEvents', '%1')"
                      ".filter(function(e) { return e.start.date() == 3; })[0];"
                      " var delta = moment.duration(2, 'days'); ev.start.add(delta); ev.end.add(delta);"
                      " $('#inner').fullCalendar('option', 'eventDrop')(ev, delta, function() {}, null, null,"
                      " $('#inner').fullCalendar('getView')); })(); true;")
           .arg(daily->id_));
  ASSERT_TRUE(WaitUntil([&] { return changed == 1; }));
  EXPECT_EQ(daily->StartDate()->SQLDateTime(), QStringLiteral("2024-01-03 10:00:00"));
  EXPECT_EQ(daily->EndDate()->SQLDateTime(), QStringLiteral("2024-01-07 11:30:00"));

  // A one-off resized by the page: its end arrives with it.
  auto single = fw::New<Event>(QStringLiteral("One"), at(2024, 1, 9, 9), at(2024, 1, 9, 10));
  c->AddEvent(single);
  Eval(QStringLiteral("(function() { var ev = $('#inner').fullCalendar('clientEvents', '%1')[0];"
                      " var delta = moment.duration(30, 'minutes'); ev.end.add(delta);"
                      " $('#inner').fullCalendar('option', 'eventResize')(ev, delta, function() {}, null, null,"
                      " $('#inner').fullCalendar('getView')); })(); true;")
           .arg(single->id_));
  ASSERT_TRUE(WaitUntil([&] { return changed == 2; }));
  EXPECT_EQ(single->EndDate()->SQLDateTime(), QStringLiteral("2024-01-09 10:30:00"));

  // Dragged in from outside: the drag hook plays the user and drops on 15 January.
  QStringList rawIds;
  const fw::DragItem::DragHook previous =
      fw::DragItem::SetDragHook([&](fw::DragItem& item, fw::DesktopUIControl*, fw::DragItem::Types) {
        rawIds << QString::fromUtf8(item.RawData(QStringLiteral("kestovacalendar.eventid")));
        return fw::DragItem::Types::Copy;
      });
  auto visitor = fw::New<Event>(QStringLiteral("Visitor"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  int dropped = 0;
  c->EventDropped = [&](const fw::Ref<Event>&) { ++dropped; };
  c->BeginExternalDrag(visitor);
  fw::DragItem::SetDragHook(previous);
  ASSERT_EQ(rawIds, QStringList{visitor->id_});
  ASSERT_EQ(Eval(QStringLiteral("$('#dragObject').length;")), Variant(1));
  Eval(calendarpage::DropScript(QStringLiteral(".fc-day[data-date=\"2024-01-15\"]")));
  ASSERT_TRUE(WaitUntil([&] { return dropped == 1; }));
  EXPECT_EQ(visitor->StartDate()->SQLDate(), QStringLiteral("2024-01-15"));
  EXPECT_EQ(c->events_.back(), visitor);
  EXPECT_EQ(count(visitor->id_), 1) << "drawn once";
  EXPECT_EQ(Eval(QStringLiteral("$('#dragObject').length;")), Variant(0));

  // An outside source: the page asks the calendar service (blocked here).
  c->AddExternalSource(QStringLiteral("team@example.org"), QStringLiteral("k'1"), fw::Color::RGB(255, 0, 0),
                       fw::Color::RGB(255, 0, 0), fw::Color::RGB(255, 255, 255));
  EXPECT_TRUE(WaitUntil([&] { return !TakeBlockedRequests().isEmpty(); }));
  TakeMessages();
}

// The events of CalendarClockChangeTable.h, put into the page in Berlin and
// written from there, then read back into the page in Berlin, Tokyo, Havana
// and New York: the page shows each series on the same days at the same
// hours, and each one-off at the wall times its moments have where it was
// read (the page shows the wall times it is sent).
TEST_F(CalendarEventsPage, ICalendarWrittenInBerlinShowsTheSameEventsInEveryZone) {
  namespace table = calendarclocktable;
  TestCalendar* c = OpenCalendar(600, 400);
  showMonth("2024-10-27");
  const auto shownByTitle = [&] {
    std::map<QString, QStringList> out;
    for (const auto& e : c->events_) out[e->Title()] = shown(e->id_);
    return out;
  };
  const auto days = [](int from, int to, const char* hours, const char* title) {
    QStringList list;
    for (int d = from; d <= to; ++d)
      list << QStringLiteral("2024-10-%1 %2/2024-10-%1 %3/%4")
                  .arg(d)
                  .arg(QLatin1String(hours).left(5), QLatin1String(hours).mid(6), QLatin1String(title));
    return list;
  };
  // A one-off's times as the page shows them after a read in zone: those
  // given in UTC at their wall times there, a start given as a wall time
  // (the year 1's) as it is.
  const auto oneOff = [](const char* zone, const char* from, const char* to, const char* title) {
    const auto wall = [&](const char* utc) {
      return QDateTime::fromMSecsSinceEpoch(table::Moment(utc)->MillisecondsFrom1970(), QTimeZone(zone))
          .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    };
    const QString start = QLatin1String(from).endsWith(QLatin1Char('Z')) ? wall(from) : QLatin1String(from);
    return QStringList{start + QLatin1Char('/') + wall(to) + QLatin1Char('/') + QLatin1String(title)};
  };
  const auto expected = [&](const char* zone) {
    // The year 1's end lies in Berlin's later pass and its start does not:
    // the page, whose clock knows no hour twice, draws it an hour on.
    const QStringList ancient = std::string(zone) == "Europe/Berlin"
                                    ? QStringList{"0001-01-01 00:30/2024-10-27 03:20/Ancient"}
                                    : oneOff(zone, "0001-01-01 00:30", "2024-10-27 01:20", "Ancient");
    return std::map<QString, QStringList>{
        {QStringLiteral("Daily"), days(25, 29, "02:30 03:00", "Daily")},
        {QStringLiteral("Nightly"), days(24, 26, "02:30 02:50", "Nightly")},
        {QStringLiteral("Late"), days(27, 28, "02:40 02:55", "Late")},
        {QStringLiteral("Moved"), oneOff(zone, "2024-10-27 01:45Z", "2024-10-27 02:15", "Moved")},
        {QStringLiteral("Later"), oneOff(zone, "2024-10-27 01:10Z", "2024-10-27 01:40", "Later")},
        {QStringLiteral("Ancient"), ancient},
    };
  };
  QString text;
  {
    const kestova::test::LocalZoneScope zone("Europe/Berlin");
    table::AddBerlinEvents(*c);
    EXPECT_EQ(shownByTitle(), expected("Europe/Berlin"));
    text = c->ICSExport(QStringLiteral("x"));
  }
  for (const char* where : {"Europe/Berlin", "Asia/Tokyo", "America/Havana", "America/New_York"}) {
    SCOPED_TRACE(where);
    while (c->EventAt(0)) c->RemoveEventAt(0);
    ASSERT_EQ(count(), 0);
    const kestova::test::LocalZoneScope zone(where);
    c->ICSImport(text);
    ASSERT_EQ(c->events_.size(), std::size(table::kRows));
    EXPECT_EQ(shownByTitle(), expected(where)) << text.toStdString();
  }
}

}  // namespace

namespace {

// All-day events put into the page in Havana, where 10 March 2024 begins at
// 01:00, written from there and read back into the page in Berlin, Tokyo,
// Havana and New York: the day before ends at its day's end (not an hour
// into the 10th, on a second day), and the series on the 10th shows on the
// same days as in Havana.
TEST_F(CalendarEventsPage, AllDayEventsFromASkippedMidnightShowOnTheirDaysInEveryZone) {
  TestCalendar* c = OpenCalendar(600, 400);
  showMonth("2024-03-10");
  const auto shownByTitle = [&] {
    std::map<QString, QStringList> out;
    for (const auto& e : c->events_) out[e->Title()] = shown(e->id_);
    return out;
  };
  QString text;
  std::map<QString, QStringList> inHavana;
  {
    const kestova::test::LocalZoneScope zone("America/Havana");
    const auto day = [](int d) { return fw::New<fw::DateTime>(2024, 3, d); };
    for (auto e : {fw::New<Event>(QStringLiteral("eve"), day(9), day(9)),
                   series(QStringLiteral("daily"), day(10), day(13), Frequencies::Daily, 1)}) {
      e->AllDay(true);
      c->AddEvent(e);
    }
    inHavana = shownByTitle();
    text = c->ICSExport(QStringLiteral("x"));
  }
  for (const char* where : {"Europe/Berlin", "Asia/Tokyo", "America/Havana", "America/New_York"}) {
    SCOPED_TRACE(where);
    while (c->EventAt(0)) c->RemoveEventAt(0);
    ASSERT_EQ(count(), 0);
    const kestova::test::LocalZoneScope zone(where);
    c->ICSImport(text);
    ASSERT_EQ(c->events_.size(), 2u);
    const auto seen = shownByTitle();
    // Its end is the 10th's first moment where it is read: 01:00 in Havana.
    const QString end = std::string(where) == "America/Havana" ? QStringLiteral("01:00") : QStringLiteral("00:00");
    EXPECT_EQ(seen.at(QStringLiteral("eve")).join(QLatin1Char(' ')).toStdString(),
              ("2024-03-09 00:00/2024-03-10 " + end + "/eve").toStdString())
        << text.toStdString();
    EXPECT_EQ(seen.at(QStringLiteral("daily")), inHavana.at(QStringLiteral("daily")));
  }
}

}  // namespace
