// The calendar's events, page messages, navigation and iCalendar text,
// without a page: a recorder takes the scripts, messages are handed in as
// the base hands them on. The clock stands at 2024-05-17 12:00 in
// Europe/Berlin (the zone of this test program).

#include "framework/core/Exceptions.h"
#include "framework/ui/DragItem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

#include <QTimeZone>
#include <ctime>
#include <limits>
#include <gtest/gtest.h>

using calendartest::at;
using calendartest::Recorded;
using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;
using Views = KestovaCalendar::Views;

namespace {

// Before anything reads the local zone (the page processes inherit it).
const bool kBerlin = kestova::test::PinProgramZone("Europe/Berlin");

// Several tests compare whole script lists, so this text has to match the calendar's output to the
// letter, closing semicolon included.
const QString kRerender = QStringLiteral("$('#inner').fullCalendar('rerenderEvents');");

// Leaves frequency and colours to the event's defaults. A null `end` gives an all-day event, even
// when `start` carries a time of day.
fw::Ref<Event> oneOff(const QString& title, const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end) {
  return fw::New<Event>(title, start, end);
}

// `end` closes the whole series, not one occurrence: its day bounds the repetition and its time of
// day ends each occurrence. With 1 January 10:00 to 5 January 11:30 and a daily step, the
// occurrence of 3 January runs from 10:00 to 11:30. The three colours differ in every channel, so
// a mix-up of background, text and border would show in a script.
fw::Ref<Event> series(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end, Frequencies frequency,
                      int64_t period) {
  return fw::New<Event>(QStringLiteral("Stand-up"), start, end, frequency, period, fw::Color::RGB(1, 2, 3),
                        fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
}

// A null date becomes a word no date can equal, so a lost date fails the comparison with a
// readable text instead of crashing the test.
QString when(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime() : QStringLiteral("Nil"); }

// Each test starts with a calendar that has already reported ready and an empty recorder, so a
// call's scripts can be taken straight after it. Tests of the time before ready use plain TEST and
// build their own `Recorded`.
class CalendarEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running; nearly all expected dates below are
    // local times and would mean nothing in another zone.
    ASSERT_TRUE(kBerlin);
    // 1715940000 seconds is 10:00 UTC, and Berlin is two hours ahead in May. The cast comes before
    // the multiplication because the product, about 1.7e18, needs 64 bits.
    clock.Clock().UnixNanoseconds(int64_t(1715940000) * 1000000000);  // 2024-05-17 12:00 in Berlin
    r.Ready();
    // Drops what becoming ready has sent; otherwise the exact list comparisons in the tests would
    // also see the start-up scripts.
    r.Take();
  }
  // Empties the recorder like any `Take`, so call it once and keep the result when several checks
  // look at the same scripts.
  QString joined() { return r.Take().join(QLatin1Char('|')); }

  // Members are built in this order and destroyed in reverse: the fake clock is there before the
  // calendar and outlives it, and `c` can only be bound once `r` holds its calendar.
  kestova::test::FakeClockScope clock;
  Recorded r;
  TestCalendar& c = *r.calendar;
};

// ---- Events in the page

TEST_F(CalendarEvents, TheClockAndZoneOfTheseTestsHold) {
  // When this test fails, look for the cause of other date failures in the clock or zone setup
  // before looking in the calendar.
  EXPECT_EQ(fw::DateTime::Now()->SQLDateTime(), QStringLiteral("2024-05-17 12:00:00"));
  EXPECT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Berlin"));
}

// `Recorded r(true)` leaves the calendar not ready until `reportReady`. Until then `AddEvent`
// sends nothing; its two scripts wait in the buffer and must come out in the order they were made,
// since a rerender ahead of the add would not draw the new event.
TEST(CalendarEventsBeforeReady, AnEventAddedBeforeReadyRunsItsAddThenTheRerenderFromTheBuffer) {
  kestova::test::FakeClockScope clock;
  Recorded r(true);
  auto e = oneOff(QStringLiteral("Early"), at(2024, 5, 17, 9), at(2024, 5, 17, 10));
  r.calendar->AddEvent(e);
  EXPECT_TRUE(r.Take().isEmpty());
  r.calendar->reportReady();
  const QStringList sent = r.Take();
  // Guards the access to `sent[1]` below; an ASSERT ends the test here, where an EXPECT would run
  // on into a bad index.
  ASSERT_GE(sent.size(), 2);
  const QStringList batch = calendartest::BatchScripts(sent[1]);  // after the framework script
  // The object text comes from the calendar's own `EventToString`, so this test pins only the
  // wrapping and the order. The next test pins the object text itself.
  const QString add = QStringLiteral("var newEvent = ") + r.calendar->EventToString(e, e->id_) +
                      QStringLiteral(";$('#inner').fullCalendar('renderEvent', newEvent, true);");
  EXPECT_EQ(batch, (QStringList{add, kRerender})) << sent.join(QLatin1Char('\n')).toStdString();
}

// The object literal can leave the end out, because it describes a new event. An update writes
// into an object the page already has, so it must set the end explicitly, and does so with
// `moment('')`.
TEST_F(CalendarEvents, AOneOffWithoutEndHasNoEndKeyButItsUpdateSendsAnEmptyMoment) {
  auto e = oneOff(QStringLiteral("All day"), at(2024, 3, 5, 9, 7), nullptr);
  // A fixed id replaces the generated one, so that the literal below can be compared as a whole.
  e->id_ = QStringLiteral("abc");
  EXPECT_EQ(c.EventToString(e, e->id_),
            QStringLiteral("{id: 'abc',title: 'All day',start: moment('2024-03-05T09:07:00'),"
                           "textColor: 'rgba(255,255,255,1.00)',backgroundColor: 'rgba(58,135,173,1.00)',"
                           "borderColor: 'rgba(58,135,173,1.00)',startEditable: true,durationEditable: true,"
                           "description: '',location: '',allDay: true}"));
  c.AddEvent(e);
  r.Take();
  e->Title(QStringLiteral("Renamed"));
  const QStringList sent = r.Take();
  // One title change gives two scripts: the update, which already ends in a rerender, and then a
  // rerender of its own.
  ASSERT_EQ(sent.size(), 2);
  EXPECT_TRUE(sent[0].contains(QStringLiteral("eventToUpdate.end = moment('');")));
  EXPECT_TRUE(sent[0].contains(QStringLiteral("eventToUpdate.title = 'Renamed';")));
  EXPECT_TRUE(sent[0].endsWith(QStringLiteral("});") + kRerender));
  EXPECT_EQ(sent[1], kRerender);
}

TEST_F(CalendarEvents, TextHelpersWriteTheirForms) {
  // The fourth channel counts transparency, the opposite of CSS alpha: 0 is written as 1.00
  // (opaque) and 255 as 0.00 (invisible).
  EXPECT_EQ(KestovaCalendar::ColorToString(fw::Color::RGB(58, 135, 173, 0)), QStringLiteral("rgba(58,135,173,1.00)"));
  EXPECT_EQ(KestovaCalendar::ColorToString(fw::Color::RGB(0, 0, 0, 255)), QStringLiteral("rgba(0,0,0,0.00)"));
  EXPECT_EQ(KestovaCalendar::DateToString(at(2024, 3, 5, 9, 7), true), QStringLiteral("2024-03-05T09:07:00"));
  // The second argument decides whether the time of day is written; without it 09:07 is dropped,
  // not rounded.
  EXPECT_EQ(KestovaCalendar::DateToString(at(2024, 3, 5, 9, 7), false), QStringLiteral("2024-03-05"));
  EXPECT_EQ(KestovaCalendar::DateToString(nullptr, true), QString());
}

TEST_F(CalendarEvents, LookupsIgnoreCaseAndAnswerNilOutsideTheList) {
  auto a = oneOff(QStringLiteral("A"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  auto b = oneOff(QStringLiteral("B"), at(2024, 5, 2, 9), at(2024, 5, 2, 10));
  c.AddEvent(a);
  c.AddEvent(b);
  // The ids are generated, so one lookup uses capitals and the next small letters: whichever case
  // the stored id has, its letters differ from it in one of the two.
  EXPECT_EQ(c.FindEvent(b->id_.toUpper()), b);
  EXPECT_EQ(c.GetEvent(b->id_.toLower()), b);
  EXPECT_EQ(c.FindEventIndex(b->id_.toLower()), 1);
  EXPECT_FALSE(c.FindEvent(QStringLiteral("nothere")));
  EXPECT_EQ(c.FindEventIndex(QStringLiteral("nothere")), -1);
  // With two events the valid indices are 0 and 1, so -1 and 2 are the nearest values outside on
  // either side. They give a null event, not an exception.
  EXPECT_FALSE(c.EventAt(-1));
  EXPECT_FALSE(c.EventAt(2));
  EXPECT_EQ(c.EventAt(0), a);
}

// The list is not a set: `AddEvent` does not look for an earlier entry, and the page gets one add
// for each call. Removal relies on this too, as it takes out one entry at a time.
TEST_F(CalendarEvents, TheSameEventAddedTwiceStandsTwice) {
  auto a = oneOff(QStringLiteral("A"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  c.AddEvent(a);
  c.AddEvent(a);
  EXPECT_EQ(c.events_.size(), 2u);
  // The quotes belong to the filter: `'renderEvent'` matches neither the plural `'renderEvents'`
  // nor `'rerenderEvents'`, so only single adds are counted.
  EXPECT_EQ(r.Take().filter(QStringLiteral("'renderEvent'")).size(), 2);
}

// Only the page is emptied. Lookups by index still find the event and the calendar stays its
// observer, so code that wants the events gone from the list has to remove them one by one.
TEST_F(CalendarEvents, RemoveAllEventsSendsOneCommandAndKeepsTheList) {
  auto a = oneOff(QStringLiteral("A"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  c.AddEvent(a);
  r.Take();
  c.RemoveAllEvents();
  EXPECT_EQ(r.Take(), QStringList{QStringLiteral("$('#inner').fullCalendar('removeEvents');")});
  EXPECT_EQ(c.EventAt(0), a);
  EXPECT_EQ(a->Observer(), &c);
}

// `RemoveEvent` does not need the event to be listed. It sends the removal of the plain event and
// of the `recur_` source together, so the page is cleared whether the event was drawn as a one-off
// or as a series. The list itself stays as it was.
TEST_F(CalendarEvents, RemovingAnUnlistedEventSendsBothRemovalsAndTheRerender) {
  auto listed = oneOff(QStringLiteral("A"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  c.AddEvent(listed);
  r.Take();
  auto stranger = oneOff(QStringLiteral("B"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  stranger->id_ = QStringLiteral("xyz");
  c.RemoveEvent(stranger);
  EXPECT_EQ(r.Take(), (QStringList{QStringLiteral("$('#inner').fullCalendar('removeEvents', 'xyz');"
                                                  "$('#inner').fullCalendar('removeEventSource', 'recur_xyz');"),
                                   kRerender}));
  EXPECT_EQ(c.events_.size(), 1u);
  // The two ways to remove differ on bad input: a null event throws, while an index outside the
  // list is ignored without a script.
  EXPECT_THROW(c.RemoveEvent(nullptr), fw::NilObjectException);
  c.RemoveEventAt(5);
  EXPECT_TRUE(r.Take().isEmpty());
}

TEST_F(CalendarEvents, ClearingTheLockRerendersEachTimeAndSendsWhatChangedMeanwhile) {
  // No lock is held here, yet each call with false sends a rerender: the call does not first check
  // whether there is anything to release. Setting the lock sends nothing.
  c.LockUpdate(false);
  c.LockUpdate(false);
  EXPECT_EQ(r.Take(), (QStringList{kRerender, kRerender}));
  c.LockUpdate(true);
  EXPECT_TRUE(r.Take().isEmpty());

  auto a = oneOff(QStringLiteral("Old"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  auto b = oneOff(QStringLiteral("Other"), at(2024, 5, 2, 9), at(2024, 5, 2, 10));
  c.AddEvent(a);
  c.AddEvent(b);
  EXPECT_TRUE(r.Take().isEmpty());  // the adds are held, to go as one script
  // Under the lock a change is noted instead of sent. Title and location belong to the same event,
  // so both travel in one update once the lock is cleared.
  a->Title(QStringLiteral("New"));
  a->Location(QStringLiteral("Room 2"));
  EXPECT_TRUE(r.Take().isEmpty());
  c.LockUpdate(false);
  const QStringList sent = r.Take();
  // Both adds in one script, one update with both changes, then the rerender.
  ASSERT_EQ(sent.size(), 3);
  // The plural command takes an array, so two held adds cost the page one call. The ids are
  // compared by position because the array has to keep the order of the `AddEvent` calls.
  EXPECT_EQ(sent[0].count(QStringLiteral("$('#inner').fullCalendar('renderEvents', [{id: '")), 1);
  EXPECT_LT(sent[0].indexOf(a->id_), sent[0].indexOf(b->id_));
  EXPECT_TRUE(sent[1].contains(QStringLiteral("eventToUpdate.title = 'New';")));
  EXPECT_TRUE(sent[1].contains(QStringLiteral("eventToUpdate.location = 'Room 2';")));
  EXPECT_EQ(sent[2], kRerender);

  // Anything else sent under the lock goes out after the adds before it.
  c.LockUpdate(true);
  c.AddEvent(a);
  // A navigation command is not held back by the lock, but it first pushes out the add waiting
  // before it, so the page sees both in call order. The lock stays set, which is why the add of
  // `b` waits again until `LockUpdate(false)`.
  c.MoveNext();
  c.AddEvent(b);
  const QStringList ordered = r.Take();
  ASSERT_EQ(ordered.size(), 2);
  EXPECT_TRUE(ordered[0].contains(a->id_));
  EXPECT_EQ(ordered[1], QStringLiteral("$('#inner').fullCalendar('next');"));
  c.LockUpdate(false);
  const QStringList rest = r.Take();
  ASSERT_EQ(rest.size(), 2);
  EXPECT_TRUE(rest[0].contains(b->id_));
  EXPECT_EQ(rest[1], kRerender);
}

TEST_F(CalendarEvents, ARemovedEventNoLongerReportsToTheCalendar) {
  auto s = series(at(2024, 1, 1, 10), at(2024, 1, 5, 11, 30), Frequencies::Daily, 1);
  c.AddEvent(s);
  // Listed twice on purpose: the first removal takes out one entry and the calendar must go on
  // observing, as the second entry is still there. Only the last removal clears the observer.
  c.AddEvent(s);
  c.RemoveEvent(s);
  r.Take();
  s->Title(QStringLiteral("still listed once"));
  // The update and its rerender, the same pair that a title change sends for an event listed once.
  EXPECT_EQ(r.Take().size(), 2);
  c.RemoveEvent(s);
  r.Take();
  EXPECT_EQ(s->Observer(), nullptr);
  s->Title(QStringLiteral("gone"));
  // A change of date is tried as well as a title, since for a series it would have to rebuild the
  // occurrences; without an observer neither reaches the page.
  s->StartDate(at(2024, 2, 1, 10));
  EXPECT_TRUE(r.Take().isEmpty());
}

// The page script of a series steps through the occurrences in a `while` loop. A step of 0 would
// never reach the end date and a step of -2 would move away from it; the value 7 stands for no
// unit to add. All three must therefore take the one-off path, which has no loop.
TEST_F(CalendarEvents, ASeriesWithoutAStepOrUnitIsShownAsAOneOff) {
  for (const auto& [frequency, period] :
       {std::pair{Frequencies::Daily, int64_t(0)}, std::pair{Frequencies(7), int64_t(1)},
        std::pair{Frequencies::Weekly, int64_t(-2)}}) {
    auto s = series(at(2024, 1, 1, 10), at(2024, 1, 5, 11, 30), frequency, period);
    c.AddEvent(s);
    const QString sent = joined();
    EXPECT_TRUE(sent.contains(QStringLiteral("'renderEvent', newEvent, true")));
    EXPECT_FALSE(sent.contains(QStringLiteral("while")));
  }
  // The counterpart with a valid step and unit: it shows that the loop form does appear, so the
  // checks above cannot pass merely because no series is ever written.
  auto daily = series(at(2024, 1, 1, 10), at(2024, 1, 5, 11, 30), Frequencies::Daily, 1);
  c.AddEvent(daily);
  EXPECT_TRUE(joined().contains(QStringLiteral("moment_i.add(1, 'days');")));
}

// The values themselves contain placeholder names. If the template were filled by one replacement
// after another, the title's `{BGColor}` would turn into `rgba(1,2,3,1.00)` and the location's
// `{Title}` into the title. In one pass, text already inserted is not looked at again.
TEST_F(CalendarEvents, OccurrenceScriptSubstitutesInOnePass) {
  auto s = series(at(2024, 1, 1, 10), at(2024, 1, 5, 11, 30), Frequencies::Weekly, 2);
  s->Title(QStringLiteral("{BGColor} and {Location} 'q'"));
  s->Location(QStringLiteral("{Title}"));
  // The id passed in, not the event's own, names the source: `rid` becomes `recur_rid`.
  const QString script = c.PrepareEvent(s, QStringLiteral("rid"));
  // The script first removes the source of the same name, so sending it again replaces the
  // occurrences instead of doubling them. The enclosing function keeps its variables out of the
  // page's global scope.
  EXPECT_TRUE(
      script.startsWith(QStringLiteral("(function() {$('#inner').fullCalendar( 'removeEventSource', 'recur_rid');")));
  EXPECT_TRUE(script.contains(QStringLiteral("title: '{BGColor} and {Location} \\'q\\'',")));
  EXPECT_TRUE(script.contains(QStringLiteral("location: '{Title}'")));
  EXPECT_TRUE(script.contains(QStringLiteral("backgroundColor: 'rgba(1,2,3,1.00)',")));
  // The pattern names only year, month and day, so the time in the text does not take part; the
  // time of day of each occurrence is set separately, as with the 30 minutes of 11:30 below.
  EXPECT_TRUE(script.contains(QStringLiteral("var eventStart = moment('2024-1-1 23:59:59', 'YYYY-MM-DD');")));
  EXPECT_TRUE(script.contains(QStringLiteral("moment_tf.set('minutes', 30);")));
  EXPECT_TRUE(script.endsWith(QStringLiteral("id: 'recur_rid',events: getEvents()});})();")));
}

TEST_F(CalendarEvents, OnlyEventsReachTheUpdateInterface) {
  // None of these variants holds an event: one is text, the others are empty. Such calls are
  // dropped without a script and without an exception.
  c.UpdateProperty(fw::Variant(QStringLiteral("title")), QStringLiteral("title"));
  c.UpdatePropertyMultiple(QStringLiteral("title"), fw::Variant(), fw::Variant());
  EXPECT_TRUE(r.Take().isEmpty());
}

// ---- Page messages

TEST_F(CalendarEvents, ViewChangesRaiseOncePerNewViewOrRange) {
  int raised = 0;
  c.ViewChanged = [&] { ++raised; };
  // Months count from 1 in this message, unlike in the others: 2024,4,29 is 29 April and 2024,6,10
  // is 10 June. After the view's name come six numbers for the start and six for the end.
  const QString month = QStringLiteral(R"(["month",2024,4,29,0,0,0,2024,6,10,0,0,0,false,false])");
  c.message(QStringLiteral("VIEWCHANGED"), month);
  // The message name is matched without regard to case, so this is the same message again. With
  // view and range both unchanged, the event is not raised a second time.
  c.message(QStringLiteral("ViewChanged"), month);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(c.View(), Views::Month);
  EXPECT_EQ(when(c.ViewStart()), QStringLiteral("2024-04-29 00:00:00"));
  EXPECT_EQ(when(c.ViewEnd()), QStringLiteral("2024-06-10 00:00:00"));
  // The range is the same as before and only the view's name differs, which is enough to raise the
  // event.
  c.message(QStringLiteral("viewchanged"),
            QStringLiteral(R"(["basicWeek",2024,4,29,0,0,0,2024,6,10,0,0,0,false,false])"));
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(c.View(), Views::WeekBasic);
  EXPECT_TRUE(r.Take().isEmpty());  // the stored view changes; nothing goes to the page
}

TEST_F(CalendarEvents, DayClicksAndSelectionsReadDayBeforeMonth) {
  fw::Ref<fw::DateTime> day;
  Views view = Views::Month;
  c.DayClick = [&](const fw::Ref<fw::DateTime>& d, Views v) {
    day = d;
    view = v;
  };
  // The order is year, day, month, with months counted from 0: 2025,3,2 is 3 March. Read in the
  // usual order it would be a day in April or February, so day and month differ here on purpose.
  c.message(QStringLiteral("dayClick"), QStringLiteral(R"([2025,3,2,"agendaDay"])"));
  EXPECT_EQ(when(day), QStringLiteral("2025-03-03 00:00:00"));
  EXPECT_EQ(view, Views::DayAgenda);
  day = nullptr;
  c.message(QStringLiteral("dayClick"), QStringLiteral(R"([2025,3,2])"));  // too short
  EXPECT_FALSE(day);

  fw::Ref<fw::DateTime> from, to;
  int selected = 0;
  c.Selected = [&](const fw::Ref<fw::DateTime>& s, const fw::Ref<fw::DateTime>& e) {
    ++selected;
    from = s;
    to = e;
  };
  // Both moments use the day-first order too: 17,4 is 17 May and 18,4 is 18 May, each followed by
  // hour, minute and second, with the view's name last.
  c.message(QStringLiteral("select"), QStringLiteral(R"([2024,17,4,0,0,0,2024,18,4,0,0,0,"month"])"));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(when(from), QStringLiteral("2024-05-17 00:00:00"));
  EXPECT_EQ(when(to), QStringLiteral("2024-05-18 00:00:00"));
  // The next selection runs from 18 to 21 May and so covers the disabled 19 May. It is dropped as
  // a whole, not shortened, and the handler's count stays at 1.
  c.DisableDay(at(2024, 5, 19));
  c.message(QStringLiteral("select"), QStringLiteral(R"([2024,18,4,0,0,0,2024,21,4,0,0,0,"month"])"));
  EXPECT_EQ(selected, 1);
  int deselected = 0;
  c.Deselected = [&] { ++deselected; };
  c.message(QStringLiteral("unselect"), QStringLiteral(R"(["month"])"));
  EXPECT_EQ(deselected, 1);
}

TEST_F(CalendarEvents, MovesWriteTheDatesAndReportTheEvent) {
  auto a = oneOff(QStringLiteral("Day"), at(2024, 5, 1), nullptr);
  c.AddEvent(a);
  r.Take();
  int changed = 0;
  // Counts only when the handler gets the very object that was added; a copy with equal values
  // would leave the count at 0.
  c.EventChanged = [&](const fw::Ref<Event>& e) { changed += e == a; };
  const QString id = a->id_;
  // Event messages put the month, counted from 0, before the day: 2024,4,3 is 3 May. With seven
  // values only a start is given, so the end stays null and the event stays all-day.
  c.message(QStringLiteral("eventDrop"), QStringLiteral(R"(["%1",2024,4,3,0,0,0])").arg(id));
  EXPECT_EQ(when(a->StartDate()), QStringLiteral("2024-05-03 00:00:00"));
  EXPECT_FALSE(a->EndDate());
  EXPECT_TRUE(a->AllDay());
  // Six more values give an end. The event thereby turns from an all-day event into a timed one of
  // 09:00 to 10:30.
  c.message(QStringLiteral("eventResize"), QStringLiteral(R"(["%1",2024,4,3,9,0,0,2024,4,3,10,30,0])").arg(id));
  EXPECT_EQ(when(a->EndDate()), QStringLiteral("2024-05-03 10:30:00"));
  EXPECT_FALSE(a->AllDay());
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(r.Take(), (QStringList{kRerender, kRerender}));  // written directly: no update of its own
  c.message(QStringLiteral("eventDrop"), QStringLiteral(R"(["unknown",2024,4,3,0,0,0])"));
  EXPECT_EQ(changed, 2);
  // Not an array, too short, or no date: nothing read, nothing raised, nothing thrown.
  c.message(QStringLiteral("eventDrop"), QStringLiteral(R"({"id":"x"})"));
  c.message(QStringLiteral("viewChanged"), QStringLiteral(R"({"view":"month"})"));
  // Each of the next three fails in its own way: an array cut off after the year, a day that May
  // does not have, and a nested array where the month should be.
  EXPECT_NO_THROW(c.message(QStringLiteral("eventDrop"), QStringLiteral(R"(["%1",2024])").arg(id)));
  EXPECT_NO_THROW(c.message(QStringLiteral("eventDrop"), QStringLiteral(R"(["%1",2024,4,32,0,0,0])").arg(id)));
  EXPECT_NO_THROW(c.message(QStringLiteral("eventDrop"), QStringLiteral(R"(["%1",2024,[],3,0,0,0])").arg(id)));
  EXPECT_EQ(changed, 2);
  // The end is still the one from the valid resize, so the rejected messages have left no
  // half-written date behind.
  EXPECT_EQ(when(a->EndDate()), QStringLiteral("2024-05-03 10:30:00"));
}

// For a series the message carries four moments: new start, new end, former start, former end. The
// page only knows the occurrence, so the calendar takes the difference between new and former and
// applies it to the series.
TEST_F(CalendarEvents, MovingAnOccurrenceMovesTheSeriesAndKeepsItsLength) {
  auto s = series(at(2024, 1, 1, 10), at(2024, 1, 5, 11, 30), Frequencies::Daily, 1);
  c.AddEvent(s);
  // The occurrence of 3 January dropped on 5 January; its former dates follow.
  c.message(QStringLiteral("eventDrop"),
            QStringLiteral(R"(["%1",2024,0,5,10,0,0,2024,0,5,11,30,0,2024,0,3,10,0,0,2024,0,3,11,30,0])").arg(s->id_));
  // From 3 to 5 January is two days: the start moves from the 1st to the 3rd and the end from the
  // 5th to the 7th. Writing the occurrence's own dates would have shrunk the series to a single
  // day.
  EXPECT_EQ(when(s->StartDate()), QStringLiteral("2024-01-03 10:00:00"));
  EXPECT_EQ(when(s->EndDate()), QStringLiteral("2024-01-07 11:30:00"));
  // Resized by half an hour: the end's time of day follows, the days stay.
  c.message(QStringLiteral("eventResize"),
            QStringLiteral(R"(["%1",2024,0,4,10,0,0,2024,0,4,12,0,0,2024,0,4,10,0,0,2024,0,4,11,30,0])").arg(s->id_));
  // New and former start are equal in this message, so the start does not move; the end goes from
  // 11:30 to 12:00 on its own last day, the 7th.
  EXPECT_EQ(when(s->StartDate()), QStringLiteral("2024-01-03 10:00:00"));
  EXPECT_EQ(when(s->EndDate()), QStringLiteral("2024-01-07 12:00:00"));
  EXPECT_EQ(s->RepeatFrequency(), Frequencies::Daily);
}

// Stands in for the platform's drag while it lives: notes the event id and file paths of each drag
// and answers `Copy`, as if a receiver had taken it. Its hook holds `this`, so the object must
// stay where it was built.
class DragHookScope {
 public:
  DragHookScope() {
    // `SetDragHook` hands back the hook it replaces; keeping it is what makes the restoring in the
    // destructor possible.
    previous_ = fw::DragItem::SetDragHook([this](fw::DragItem& item, fw::DesktopUIControl*, fw::DragItem::Types) {
      ids << QString::fromUtf8(item.RawData(QStringLiteral("kestovacalendar.eventid")));
      files << item.FilePaths();
      return fw::DragItem::Types::Copy;
    });
  }
  // Without this the next drag in the same program would call a hook that points to a destroyed
  // object.
  ~DragHookScope() { fw::DragItem::SetDragHook(previous_); }
  QStringList ids, files;

 private:
  fw::DragItem::DragHook previous_;
};

TEST_F(CalendarEvents, AnEventDraggedInIsAddedOnItsDrop) {
  DragHookScope hook;
  // The id `x` belongs to no event. An external drop adds the event held since
  // `BeginExternalDrag`; the message supplies only the dates, here 15 January from 9 to 10, as
  // month 0 is January.
  const QString drop = QStringLiteral(R"(["x",2024,0,15,9,0,0,2024,0,15,10,0,0])");
  int dropped = 0;
  c.EventDropped = [&](const fw::Ref<Event>&) { ++dropped; };
  // No drag has begun yet, so there is nothing pending to add and the handler is not called.
  c.message(QStringLiteral("externalDrop"), drop);
  EXPECT_EQ(dropped, 0);

  c.BeginExternalDrag(nullptr);
  EXPECT_TRUE(hook.ids.isEmpty());
  auto e = oneOff(QStringLiteral("Visit"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  // The hook runs inside this call. Every drag gives the event a new id before the hook sees it,
  // so the id has to be read again after each call; `first` is already outdated after the second
  // drag.
  c.BeginExternalDrag(e);
  const QString first = e->id_;
  c.BeginExternalDrag(e);
  ASSERT_EQ(hook.ids.size(), 2);
  EXPECT_NE(hook.ids[0], hook.ids[1]);
  EXPECT_EQ(hook.ids[1], e->id_);
  EXPECT_NE(first, e->id_);
  EXPECT_TRUE(hook.files[1].endsWith(QStringLiteral("/") + e->id_));
  EXPECT_TRUE(r.Take().last().contains(QStringLiteral("$('#dragObject').detach();  let event = {id: '") + e->id_));

  c.message(QStringLiteral("externalDrop"), drop);
  EXPECT_EQ(dropped, 1);
  ASSERT_EQ(c.events_.size(), 1u);
  // The list holds the dragged object itself, not a copy, so the caller's `e` shows the new dates
  // below.
  EXPECT_EQ(c.events_[0], e);
  EXPECT_EQ(when(e->StartDate()), QStringLiteral("2024-01-15 09:00:00"));
  EXPECT_EQ(when(e->EndDate()), QStringLiteral("2024-01-15 10:00:00"));
  // The first drop has used up the pending event. The same message again finds none, so a repeated
  // message cannot list the event twice.
  c.message(QStringLiteral("externalDrop"), drop);
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(c.events_.size(), 1u);
}

// A drag that ends without a drop onto the page (the platform answers
// that nothing took it: cancelled, or refused where it ended) leaves
// nothing pending: the page's drag element goes, and a later drop adds
// nothing. A drag begun again inside the first's loop (the platform's
// receiver playing it here) stays pending when the first one ends.
TEST_F(CalendarEvents, ADragEndedWithoutADropLeavesNothingPending) {
  const QString drop = QStringLiteral(R"(["x",2024,0,15,9,0,0,2024,0,15,10,0,0])");
  int dropped = 0;
  c.EventDropped = [&](const fw::Ref<Event>&) { ++dropped; };
  auto refused = oneOff(QStringLiteral("Refused"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  // `Default` is the answer for a drag that nothing accepted; the calendar must then undo what it
  // prepared for the drop.
  fw::DragItem::DragHook previous =
      fw::DragItem::SetDragHook([](fw::DragItem&, fw::DesktopUIControl*, fw::DragItem::Types) {
        return fw::DragItem::Types::Default;
      });
  c.BeginExternalDrag(refused);
  EXPECT_EQ(r.Take().last(), QStringLiteral("$('#dragObject').detach();"));
  c.message(QStringLiteral("externalDrop"), drop);
  EXPECT_EQ(dropped, 0);
  EXPECT_TRUE(c.events_.empty());

  auto later = oneOff(QStringLiteral("Later"), at(2024, 5, 2, 9), at(2024, 5, 2, 10));
  int calls = 0;
  // The first call starts a second drag from within and then reports its own as not taken; the
  // second call answers `Copy`. So `later` begins and finishes while `refused` is still running,
  // and the end of `refused` must clear only what still belongs to it, or the drop below would add
  // nothing.
  fw::DragItem::SetDragHook([&](fw::DragItem&, fw::DesktopUIControl*, fw::DragItem::Types) {
    if (++calls == 1) {
      c.BeginExternalDrag(later);
      return fw::DragItem::Types::Default;
    }
    return fw::DragItem::Types::Copy;
  });
  c.BeginExternalDrag(refused);
  // Put back before the checks: a failed ASSERT leaves the function at once, and this hook refers
  // to local variables.
  fw::DragItem::SetDragHook(previous);
  EXPECT_EQ(calls, 2);
  // The last script is the later drag's element, not taken away again.
  EXPECT_TRUE(r.Take().last().contains(later->id_));
  c.message(QStringLiteral("externalDrop"), drop);
  EXPECT_EQ(dropped, 1);
  ASSERT_EQ(c.events_.size(), 1u);
  EXPECT_EQ(c.events_[0], later);
}

TEST_F(CalendarEvents, LanguagesAndPointerMessages) {
  int loaded = 0;
  c.LanguagesLoaded = [&] { ++loaded; };
  c.message(QStringLiteral("LanguagesLoaded"), QStringLiteral(R"(["de","fr"])"));
  EXPECT_EQ(c.Languages, (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));
  // Each message replaces the whole list, so an empty array clears it; the handler is called for
  // that as well.
  c.message(QStringLiteral("languagesloaded"), QStringLiteral("[]"));
  EXPECT_TRUE(c.Languages.isEmpty());
  EXPECT_EQ(loaded, 2);

  auto a = oneOff(QStringLiteral("A"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  c.AddEvent(a);
  QStringList seen;
  c.EventClick = [&](const fw::Ref<Event>& e) { seen << QStringLiteral("click ") + e->Title(); };
  c.EventDoubleClick = [&](const fw::Ref<Event>& e) { seen << QStringLiteral("double ") + e->Title(); };
  c.EventMouseOver = [&](const fw::Ref<Event>& e) { seen << QStringLiteral("over ") + e->Title(); };
  c.EventMouseOut = [&](const fw::Ref<Event>& e) { seen << QStringLiteral("out ") + e->Title(); };
  // An id that is not in the calendar's own list, as with events from an outside source, raises
  // nothing.
  c.message(QStringLiteral("eventClick"), QStringLiteral(R"(["fromGoogle","month"])"));
  // The id is sent in small letters to show that messages find events without regard to case, just
  // as the lookups do.
  for (const char* name : {"eventClick", "eventDblClick", "eventMouseover", "eventMouseout"})
    c.message(QLatin1String(name), QStringLiteral(R"(["%1","month"])").arg(a->id_.toLower()));
  c.message(QStringLiteral("eventClick"), QStringLiteral(R"(["%1"])").arg(a->id_));  // too short
  EXPECT_EQ(seen, (QStringList{QStringLiteral("click A"), QStringLiteral("double A"), QStringLiteral("over A"),
                               QStringLiteral("out A")}));

  QString other;
  c.ExecuteEvent = [&](const QString& name, const fw::Ref<fw::JSONItem>&) { other = name; };
  c.message(QStringLiteral("somethingElse"), QStringLiteral("[]"));
  // A known name with too few values is dropped and not passed on to `ExecuteEvent`, so `other`
  // still holds the name from the line before. Only names the calendar does not handle itself go
  // there.
  c.message(QStringLiteral("dayclick"), QStringLiteral("[]"));
  EXPECT_EQ(other, QStringLiteral("somethingElse"));
}

// ---- Navigation, views and sources

TEST_F(CalendarEvents, ViewNamesConvertBothWays) {
  // Names are read without regard to case, and an unknown one falls back to `Month`. The other way
  // round there is no fallback: a value outside the views gives an empty text.
  EXPECT_EQ(KestovaCalendar::GetView(QStringLiteral("AGENDAWEEK")), Views::WeekAgenda);
  EXPECT_EQ(KestovaCalendar::GetView(QStringLiteral("week")), Views::Month);
  EXPECT_EQ(KestovaCalendar::GetViewString(Views(9)), QString());
  EXPECT_EQ(KestovaCalendar::GetViewString(Views(8)), QStringLiteral("listYear"));
}

TEST_F(CalendarEvents, ViewButtonsKeepTheirOrderAndResendTheHeader) {
  c.AddViewButton(Views::Month);
  c.AddViewButton(Views::WeekAgenda);
  c.AddViewButton(Views::DayList);
  EXPECT_EQ(c.LastViewButtonIndex(), 2);
  EXPECT_EQ(c.ViewButton(0), Views::Month);
  EXPECT_EQ(c.ViewButton(1), Views::WeekAgenda);
  EXPECT_EQ(c.ViewButton(2), Views::DayList);
  // An index past the end answers `Month`, which looks just like a real month button; compare with
  // `LastViewButtonIndex` to tell them apart.
  EXPECT_EQ(c.ViewButton(3), Views::Month);
  EXPECT_EQ(r.Take().size(), 3);
  EXPECT_TRUE(r.recorder.Texts().isEmpty());
  c.RemoveViewButton(3);
  EXPECT_TRUE(r.Take().isEmpty());
  // The later buttons move down by one, so indices kept from before a removal no longer fit. The
  // header then lists the rest in order, under the page's own view names.
  c.RemoveViewButton(0);
  EXPECT_EQ(c.ViewButton(0), Views::WeekAgenda);
  EXPECT_TRUE(r.Take().last().contains(QStringLiteral("\"right\":\"agendaWeek,listDay\"")));
  c.RemoveAllViewButtons();
  // The second call finds no buttons and still sends the header, unlike `RemoveViewButton` with a
  // bad index, which stays silent.
  c.RemoveAllViewButtons();
  EXPECT_EQ(c.LastViewButtonIndex(), -1);
  EXPECT_EQ(r.Take().size(), 2);
}

// The time is rounded down to its half-hour row, not to the nearest one: 09:45 gives 09:30 and
// 00:29 gives 00:00. The script tests whether the row exists, as a view without time rows has none
// to scroll to.
TEST_F(CalendarEvents, ScrollToTargetsTheHalfHourRow) {
  const std::pair<fw::Ref<fw::DateTime>, const char*> cases[] = {
      {at(2024, 5, 17, 0, 29), "00:00:00"},
      {at(2024, 5, 17, 9, 10), "09:00:00"},
      {at(2024, 5, 17, 9, 45), "09:30:00"},
      {at(2024, 5, 17, 23, 30), "23:30:00"},
  };
  for (const auto& [date, slot] : cases) {
    c.ScrollTo(date);
    EXPECT_EQ(r.Take(),
              QStringList{QStringLiteral("(function() {  let $slot = $('tr[data-time=\\'%1\\']');  if ($slot && "
                                         "$slot.length > 0) $slot.get(0).scrollIntoView({behavior:'smooth'});})();")
                              .arg(QLatin1String(slot))});
  }
  // The typed null references choose between the two overloads; a bare nullptr would fit both.
  c.ScrollTo(fw::Ref<fw::DateTime>());
  c.ScrollTo(fw::Ref<Event>());
  EXPECT_TRUE(r.Take().isEmpty());
}

TEST_F(CalendarEvents, FixedNavigationScripts) {
  c.MoveNext();
  c.MovePrev();
  c.MoveNextYear();
  c.MovePrevYear();
  c.MoveToToday();
  c.DeselectAll();
  c.RefetchEvents();
  c.MoveToDate(at(2024, 5, 1, 9, 30));
  // With a null end the second moment is left out altogether, not sent as an empty one as in an
  // event update.
  c.SelectDates(at(2024, 5, 1, 9), nullptr);
  c.SelectDates(at(2024, 5, 1, 9), at(2024, 5, 2));
  EXPECT_EQ(r.Take(), (QStringList{
                          QStringLiteral("$('#inner').fullCalendar('next');"),
                          QStringLiteral("$('#inner').fullCalendar('prev');"),
                          QStringLiteral("$('#inner').fullCalendar('nextYear');"),
                          QStringLiteral("$('#inner').fullCalendar('prevYear');"),
                          QStringLiteral("$('#inner').fullCalendar('today');"),
                          QStringLiteral("$('#inner').fullCalendar('unselect');"),
                          QStringLiteral("$('#inner').fullCalendar('refetchEvents');"),
                          QStringLiteral("var theMoment = moment('2024-05-01T09:30:00');"
                                         "$('#inner').fullCalendar('gotoDate', theMoment);"),
                          QStringLiteral("$('#inner').fullCalendar('select',moment('2024-05-01T09:00:00'));"),
                          QStringLiteral("$('#inner').fullCalendar('select',moment('2024-05-01T09:00:00'),"
                                         "moment('2024-05-02T00:00:00'));"),
                      }));
}

// The order matters because the commands do not commute: with `today` run last the page would
// stand at today, not one year before it. The buffer may therefore neither sort nor merge them.
TEST(CalendarNavigationBeforeReady, CommandsRunInTheirOrderAtReady) {
  kestova::test::FakeClockScope clock;
  Recorded r(true);
  r.calendar->MoveNext();
  r.calendar->MoveToToday();
  r.calendar->MovePrevYear();
  EXPECT_TRUE(r.Take().isEmpty());
  r.calendar->reportReady();
  const QStringList sent = r.Take();
  ASSERT_GE(sent.size(), 2);
  EXPECT_EQ(calendartest::BatchScripts(sent[1]),
            (QStringList{QStringLiteral("$('#inner').fullCalendar('next');"),
                         QStringLiteral("$('#inner').fullCalendar('today');"),
                         QStringLiteral("$('#inner').fullCalendar('prevYear');")}));
}

TEST_F(CalendarEvents, OutsideSourcesAreListedAndEscapedInTheirScripts) {
  const fw::Color red = fw::Color::RGB(255, 0, 0), white = fw::Color::RGB(255, 255, 255);
  // An empty id is ignored: no script goes out and, as the list check further down shows, nothing
  // is stored.
  c.AddExternalSource(QString(), QStringLiteral("k"), red, red, white);
  EXPECT_TRUE(r.Take().isEmpty());
  c.AddExternalSource(QStringLiteral("Team@group"), QStringLiteral("key1"), red, red, white);
  c.AddExternalSource(QStringLiteral("Team@group"), QStringLiteral("key1"), red, red, white);
  // The id is o'k\id and the key k'e\y. Quote and backslash each get a backslash in front,
  // otherwise the quote would end the script's text early.
  c.AddExternalSource(QStringLiteral("o'k\\id"), QStringLiteral("k'e\\y"), red, red, white);
  const QStringList sent = r.Take();
  ASSERT_EQ(sent.size(), 3);
  EXPECT_EQ(sent[0], QStringLiteral("$('#inner').fullCalendar('addEventSource', {googleCalendarId: 'Team@group',"
                                    "googleCalendarApiKey: 'key1',backgroundColor: 'rgba(255,0,0,1.00)',"
                                    "borderColor: 'rgba(255,0,0,1.00)',textColor: 'rgba(255,255,255,1.00)'});"));
  EXPECT_TRUE(sent[2].contains(QStringLiteral("googleCalendarId: 'o\\'k\\\\id',googleCalendarApiKey: 'k\\'e\\\\y',")));
  // The list keeps the ids as given, without escapes and with duplicates; escaping happens only
  // when a script is written.
  EXPECT_EQ(c.externalSources_,
            (QStringList{QStringLiteral("Team@group"), QStringLiteral("Team@group"), QStringLiteral("o'k\\id")}));

  // The id is matched without regard to case and one of the two equal entries goes, leaving two of
  // three. The script carries the caller's spelling, not the stored one.
  c.RemoveExternalSource(QStringLiteral("TEAM@GROUP"));
  EXPECT_EQ(r.Take(), QStringList{QStringLiteral("$('#inner').fullCalendar('removeEventSource', 'TEAM@GROUP');")});
  EXPECT_EQ(c.externalSources_.size(), 2);
  // Unlike `RemoveEvent`, an unlisted source sends nothing to the page.
  c.RemoveExternalSource(QStringLiteral("absent"));
  EXPECT_TRUE(r.Take().isEmpty());
  c.RemoveExternalSource(QStringLiteral("o'k\\id"));
  EXPECT_EQ(r.Take(), QStringList{QStringLiteral("$('#inner').fullCalendar('removeEventSource', 'o\\'k\\\\id');")});
  EXPECT_EQ(c.externalSources_, QStringList{QStringLiteral("Team@group")});
}

// ---- iCalendar

QStringList icsLines(const QString& text) { return text.split(QStringLiteral("\r\n")); }

// `CanResize(false)` is set because the export has no line for it: the same event must come back
// resizable after an import.
fw::Ref<Event> review() {
  auto e = oneOff(QStringLiteral("Review"), at(2024, 5, 17, 9, 30), at(2024, 5, 17, 10, 45));
  e->Location(QStringLiteral("Room 4"));
  e->CanResize(false);
  return e;
}

TEST_F(CalendarEvents, AnEmptyCalendarExportsFourLines) {
  // Lines are joined with CR LF and the last one has no line end. The argument does not show here,
  // since it is used only in the UID of an event.
  EXPECT_EQ(c.ICSExport(QStringLiteral("x")),
            QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:KestovaWebCalendar\r\nEND:VCALENDAR"));
}

TEST_F(CalendarEvents, ATimedEventExportsItsLinesInOrder) {
  c.AddEvent(review());
  // UID and DTSTAMP are both taken from the event's start, 09:30, and not from the clock, which
  // stands at 12:00. The times carry no zone. The empty description and the resize flag leave no
  // line, and #3A87AD is the default 58,135,173 in hexadecimal.
  EXPECT_EQ(icsLines(c.ICSExport(QStringLiteral("example.org"))),
            (QStringList{
                QStringLiteral("BEGIN:VCALENDAR"),
                QStringLiteral("VERSION:2.0"),
                QStringLiteral("PRODID:KestovaWebCalendar"),
                QStringLiteral("BEGIN:VEVENT"),
                QStringLiteral("UID:2024-05-17T09:30:00@example.org"),
                QStringLiteral("SUMMARY:Review"),
                QStringLiteral("LOCATION:Room 4"),
                QStringLiteral("COLOR:#3A87AD"),
                QStringLiteral("X-ZQMV-TEXTCOLOR:#FFFFFF"),
                QStringLiteral("X-ZQMV-BORDERCOLOR:#3A87AD"),
                QStringLiteral("X-ZQMV-CANMOVE:True"),
                QStringLiteral("DTSTAMP:2024-05-17T09:30:00"),
                QStringLiteral("DTSTART:2024-05-17T09:30:00"),
                QStringLiteral("DTEND:2024-05-17T10:45:00"),
                QStringLiteral("END:VEVENT"),
                QStringLiteral("END:VCALENDAR"),
            }));
}

// In the calendar the last day belongs to the event, while DTEND names the first moment after it,
// hence the added day. The cases make that day cross into the next month and the next year.
TEST_F(CalendarEvents, AllDayEventsEndAtTheStartOfTheNextDay) {
  const std::pair<fw::Ref<fw::DateTime>, const char*> cases[] = {
      {at(2024, 5, 18), "DTEND:2024-05-19T00:00:00"},
      {at(2024, 5, 31), "DTEND:2024-06-01T00:00:00"},
      {at(2024, 12, 31), "DTEND:2025-01-01T00:00:00"},
  };
  for (const auto& [end, line] : cases) {
    Recorded fresh;
    auto e = oneOff(QStringLiteral("Off"), at(2024, 5, 17), end);
    // Set explicitly, because an event created with an end starts out as a timed one.
    e->AllDay(true);
    fresh.calendar->AddEvent(e);
    const QStringList lines = icsLines(fresh.calendar->ICSExport(QStringLiteral("x")));
    EXPECT_TRUE(lines.contains(QStringLiteral("DTSTART:2024-05-17T00:00:00")));
    EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;
  }
}

TEST_F(CalendarEvents, ARepeatingEventWritesItsRuleAndNoEnd) {
  c.AddEvent(series(at(2024, 5, 6, 8), at(2024, 6, 30, 9), Frequencies::Weekly, 2));
  const QStringList lines = icsLines(c.ICSExport(QStringLiteral("x")));
  const qsizetype start = lines.indexOf(QStringLiteral("DTSTART:2024-05-06T08:00:00"));
  ASSERT_GE(start, 0);
  // UNTIL carries the end of the series, and its 09:00 is also the only place where the end of
  // each occurrence is written, as there is no DTEND.
  EXPECT_EQ(lines.value(start + 1), QStringLiteral("RRULE:FREQ=WEEKLY;INTERVAL=2;UNTIL=2024-06-30T09:00:00"));
  EXPECT_TRUE(lines.filter(QStringLiteral("DTEND")).isEmpty());
}

// The UID holds only the start and the argument, so it does not identify an event. An import that
// merged or replaced by UID would lose one of the two.
TEST_F(CalendarEvents, TwoEventsWithOneStartShareAUidAndBothComeBack) {
  c.AddEvent(oneOff(QStringLiteral("A"), at(2024, 5, 17, 9), at(2024, 5, 17, 10)));
  c.AddEvent(oneOff(QStringLiteral("B"), at(2024, 5, 17, 9), at(2024, 5, 17, 11)));
  const QString text = c.ICSExport(QStringLiteral("x"));
  EXPECT_EQ(icsLines(text).filter(QStringLiteral("UID:2024-05-17T09:00:00@x")).size(), 2);
  Recorded other;
  other.calendar->ICSImport(text);
  ASSERT_EQ(other.calendar->events_.size(), 2u);
  EXPECT_EQ(other.calendar->events_[1]->Title(), QStringLiteral("B"));
  EXPECT_EQ(when(other.calendar->events_[1]->EndDate()), QStringLiteral("2024-05-17 11:00:00"));
}

TEST_F(CalendarEvents, TextValuesAreEscapedAndComeBackWhole) {
  auto e = oneOff(QStringLiteral("A, B; C\\D"), at(2024, 5, 17, 9), at(2024, 5, 17, 10));
  // The description contains real line breaks and lines that look like the structure of the file.
  // Written raw they would close this event and open another; each break is therefore written as a
  // backslash and the letter n, which keeps the value on one line.
  e->Description(QStringLiteral("Call at 10:30; bring notes, pens\nEND:VEVENT\nBEGIN:VEVENT"));
  e->Location(QStringLiteral("x"));
  c.AddEvent(e);
  const QString text = c.ICSExport(QStringLiteral("x"));
  const QStringList lines = icsLines(text);
  // In the file this reads `A\, B\; C\\D`; the remaining backslashes belong to the C++ literal.
  // Colons stay as they are, as the 10:30 in the description shows.
  EXPECT_TRUE(lines.contains(QStringLiteral("SUMMARY:A\\, B\\; C\\\\D")));
  EXPECT_TRUE(
      lines.contains(QStringLiteral("DESCRIPTION:Call at 10:30\\; bring notes\\, pens\\nEND:VEVENT\\nBEGIN:VEVENT")));
  EXPECT_EQ(lines.filter(QStringLiteral("VEVENT")).size(), 3);  // BEGIN, END and the description
  Recorded other;
  other.calendar->ICSImport(text);
  ASSERT_EQ(other.calendar->events_.size(), 1u);
  EXPECT_EQ(other.calendar->events_[0]->Title(), e->Title());
  EXPECT_EQ(other.calendar->events_[0]->Description(), e->Description());
}

TEST_F(CalendarEvents, LongSummariesAreWrittenOnOneLineAndFoldedOnesReadWhole) {
  const QString summary = QString(100, QLatin1Char('s'));
  c.AddEvent(oneOff(summary, at(2024, 5, 17, 9), at(2024, 5, 17, 10)));
  EXPECT_TRUE(icsLines(c.ICSExport(QStringLiteral("x"))).contains(QStringLiteral("SUMMARY:") + summary));
  // Folded at 75 octets, as other programs write it.
  const QString line = QStringLiteral("SUMMARY:") + summary;
  // The first part is `SUMMARY:` with 67 letters, the second the other 33. The reader has to drop
  // the line break and exactly one blank after it. The description below uses a tab and a bare
  // line feed, which must join in the same way, with no gap between `one` and `two`.
  const QString folded = line.left(75) + QStringLiteral("\r\n ") + line.mid(75);
  Recorded other;
  other.calendar->ICSImport(QStringLiteral("BEGIN:VEVENT\r\n") + folded +
                            QStringLiteral("\r\nDESCRIPTION:one\r\n\ttwo\nEND:VEVENT"));
  ASSERT_EQ(other.calendar->events_.size(), 1u);
  EXPECT_EQ(other.calendar->events_[0]->Title(), summary);
  EXPECT_EQ(other.calendar->events_[0]->Description(), QStringLiteral("onetwo"));
}

// One DTSTART line as it stands in a file, with the local start and the all-day flag expected
// after the import.
struct DateCase {
  const char* line;
  const char* start;
  bool allDay;
};

TEST_F(CalendarEvents, StartsAreReadInTheOwnAndTheStandardForms) {
  // Zoned times are converted to Berlin time: 08:30 UTC in January plus one hour is 09:30; 09:00
  // in New York in May is 13:00 UTC and so 15:00; 09:00 in Tokyo is midnight UTC and so 02:00. A
  // zone name may stand in quotes. A value without a time makes the event all-day.
  const DateCase cases[] = {
      {"DTSTART:2024-01-05T09:30:00", "2024-01-05 09:30:00", false},
      {"DTSTART:20240105T093000", "2024-01-05 09:30:00", false},
      {"DTSTART:20240105T083000Z", "2024-01-05 09:30:00", false},  // UTC, shown in Berlin (winter)
      {"DTSTART:20240517", "2024-05-17 00:00:00", true},
      {"DTSTART;VALUE=DATE:20240517", "2024-05-17 00:00:00", true},
      {"DTSTART;TZID=America/New_York:20240517T090000", "2024-05-17 15:00:00", false},
      {"DTSTART;TZID=\"Asia/Tokyo\":20240517T090000", "2024-05-17 02:00:00", false},
      {"DTSTART:tomorrow", "2024-05-17 12:00:00", false},  // no date-time: the moment of the import
  };
  for (const DateCase& d : cases) {
    Recorded other;
    other.calendar->ICSImport(QStringLiteral("BEGIN:VEVENT\r\n%1\r\nEND:VEVENT").arg(QLatin1String(d.line)));
    ASSERT_EQ(other.calendar->events_.size(), 1u) << d.line;
    EXPECT_EQ(when(other.calendar->events_[0]->StartDate()), QLatin1String(d.start)) << d.line;
    EXPECT_EQ(other.calendar->events_[0]->AllDay(), d.allDay) << d.line;
  }
  // A value in the right form but with month 13 is an error and throws, whereas text that is no
  // date at all, such as `tomorrow`, quietly becomes the current time.
  Recorded bad;
  EXPECT_THROW(bad.calendar->ICSImport(QStringLiteral("BEGIN:VEVENT\nDTSTART:2024-13-05T09:30:00\nEND:VEVENT")),
               fw::InvalidArgumentException);
}

// 02:30 on 27 October 2024 comes twice in Berlin: a floating time there is
// its first pass (00:30Z) though a winter event was read just before, and
// a moment of the later pass (01:30Z) is written in UTC and comes back.
TEST_F(CalendarEvents, ARepeatedHourReadsAsItsFirstPassAndItsLaterPassComesBack) {
  Recorded read;
  read.calendar->ICSImport(QStringLiteral("BEGIN:VEVENT\r\nDTSTART:2024-11-15T10:00:00\r\nEND:VEVENT\r\n"
                                          "BEGIN:VEVENT\r\nDTSTART:2024-10-27T02:30:00\r\nEND:VEVENT"));
  ASSERT_EQ(read.calendar->events_.size(), 2u);
  EXPECT_EQ(read.calendar->events_[1]->StartDate()->MillisecondsFrom1970(), 1729989000000);
  // Built from milliseconds, because the wall time 02:30 on that day names two moments and could
  // not say which is meant.
  const auto later = fw::DateTime::FromMilliseconds(1729992600000);
  // Twenty minutes on is 02:50, still inside the repeated hour, so the end needs the UTC form as
  // much as the start.
  c.AddEvent(oneOff(QStringLiteral("later"), later, later->AddInterval(fw::DateInterval(0, 0, 0, 0, 20))));
  const QString text = c.ICSExport(QStringLiteral("x"));
  // Ordinary times are exported without a zone; the closing Z appears here because the plain 02:30
  // would be read back as the first pass, an hour too early.
  EXPECT_TRUE(icsLines(text).contains(QStringLiteral("DTSTART:2024-10-27T01:30:00Z"))) << text.toStdString();
  EXPECT_TRUE(icsLines(text).contains(QStringLiteral("DTEND:2024-10-27T01:50:00Z"))) << text.toStdString();
  Recorded back;
  back.calendar->ICSImport(text);
  ASSERT_EQ(back.calendar->events_.size(), 1u);
  EXPECT_EQ(*back.calendar->events_[0]->StartDate(), *later);
  EXPECT_EQ(back.calendar->events_[0]->EndDate()->MillisecondsFrom1970(), 1729993800000);
}

// The common "no end" in UTC falls past the year 9999 in Berlin; it is held
// at the last moment the calendar writes, so that its export reads back.
TEST_F(CalendarEvents, AMomentPastTheLastYearIsHeldThereAndReadsBack) {
  // 23:59:59 UTC is 00:59:59 on 1 January 10000 in Berlin, a year of five digits that the date
  // form has no room for.
  Recorded first;
  first.calendar->ICSImport(QStringLiteral("BEGIN:VEVENT\r\nDTSTART:99991231T235959Z\r\nEND:VEVENT"));
  ASSERT_EQ(first.calendar->events_.size(), 1u);
  EXPECT_EQ(when(first.calendar->events_[0]->StartDate()), QStringLiteral("9999-12-31 23:59:59"));
  // The second calendar reads the first one's own export, so a value that was merely displayed
  // within the range but written differently would show up here.
  Recorded second;
  second.calendar->ICSImport(first.calendar->ICSExport(QStringLiteral("x")));
  ASSERT_EQ(second.calendar->events_.size(), 1u);
  EXPECT_EQ(when(second.calendar->events_[0]->StartDate()), QStringLiteral("9999-12-31 23:59:59"));
}

// An all-day event of another writer, with ends before, on and after its
// start's day: its export, read back, exports the same text and reads into
// the same event again (the end's day after is written once, as a moment).
TEST_F(CalendarEvents, AnAllDayEndIsWrittenOnceForGood) {
  // The written end is midnight after the end's own day, whatever its time: 2 April 12:00 and 2
  // April 00:00 both give 3 April. A DTEND that is a bare date is treated the same way, so 3 April
  // gives 4 April.
  const std::pair<const char*, const char*> cases[] = {
      {"DTEND:20240402T120000", "DTEND:2024-04-03T00:00:00"},
      {"DTEND:20240402T000000", "DTEND:2024-04-03T00:00:00"},
      {"DTEND;VALUE=DATE:20240403", "DTEND:2024-04-04T00:00:00"},
      {"DTEND;VALUE=DATE:20240404", "DTEND:2024-04-05T00:00:00"},
      {"DTEND:20240405T153000Z", "DTEND:2024-04-06T00:00:00"},
  };
  // Puts start, end and the all-day letter into one text, so that two calendars can be compared in
  // a single check that prints all three on failure.
  const auto moments = [](const Recorded& r) {
    const fw::Ref<Event>& e = r.calendar->events_.at(0);
    return when(e->StartDate()) + u'|' + when(e->EndDate()) + (e->AllDay() ? u'A' : u'T');
  };
  for (const auto& [dtend, written] : cases) {
    Recorded read;
    read.calendar->ICSImport(QStringLiteral("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240403\r\n%1\r\nEND:VEVENT")
                                 .arg(QLatin1String(dtend)));
    ASSERT_EQ(read.calendar->events_.size(), 1u) << dtend;
    const QString first = read.calendar->ICSExport(QStringLiteral("x"));
    EXPECT_TRUE(icsLines(first).contains(QLatin1String(written))) << dtend << "\n" << first.toStdString();
    Recorded once;
    once.calendar->ICSImport(first);
    const QString second = once.calendar->ICSExport(QStringLiteral("x"));
    // If every export added a day again, 3 April would become 4 April here and the event would
    // grow with each round trip.
    EXPECT_EQ(second.toStdString(), first.toStdString()) << dtend;
    Recorded twice;
    twice.calendar->ICSImport(second);
    // Compares two readings of the calendar's own text; the reading of the other writer's text is
    // not part of it, since its end may have had another form.
    EXPECT_EQ(moments(twice), moments(once)) << dtend;
  }
}

TEST_F(CalendarEvents, ImportKeepsItsVendorAndStructureRules) {
  c.ICSImport(
      QStringLiteral("END:VEVENT\r\n"                       // nothing open: nothing added
                     "BEGIN:VEVENT\r\nSUMMARY:dropped\r\n"  // a second BEGIN drops this one
                     "BEGIN:VEVENT\r\nSUMMARY:kept\r\nX-ZQMV-CANMOVE:False\r\nRRULE:FREQ=DAILY;INTERVAL=2.9\r\n"
                     "BEGIN:VALARM\r\nDESCRIPTION:alarm text\r\nEND:VALARM\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nSUMMARY:odd\r\nDTSTART:2024-05-01T09:00:00\r\nDTEND:2024-05-03T10:00:00\r\n"
                     "RRULE:FREQ=WEEKLY;INTERVAL=x\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nSUMMARY:far\r\nRRULE:FREQ=DAILY;INTERVAL=1e300\r\nEND:VEVENT"));
  // `kept`, `odd` and `far` remain. The stray END adds nothing, and the event `dropped` is lost
  // when the second BEGIN starts afresh.
  ASSERT_EQ(c.events_.size(), 3u);
  EXPECT_EQ(c.events_[2]->RepeatPeriod(), std::numeric_limits<int64_t>::max());  // held to the range
  const fw::Ref<Event> kept = c.events_[0];
  EXPECT_EQ(kept->Title(), QStringLiteral("kept"));
  // The file says CANMOVE:False, but the import does not apply that line, so the event can be
  // moved.
  EXPECT_TRUE(kept->CanMove());
  // The fraction of 2.9 is cut off, not rounded to 3.
  EXPECT_EQ(kept->RepeatPeriod(), 2);
  EXPECT_EQ(kept->RepeatFrequency(), Frequencies::Daily);
  // The alarm block inside the event is not kept apart: its description line lands in the event
  // itself.
  EXPECT_EQ(kept->Description(), QStringLiteral("alarm text"));
  const fw::Ref<Event> odd = c.events_[1];
  EXPECT_EQ(odd->RepeatFrequency(), Frequencies::Weekly);
  // An interval that is no number is read as 0 while the frequency is kept. Such a series has no
  // step, so it must be drawn without a loop, as the check below confirms.
  EXPECT_EQ(odd->RepeatPeriod(), 0);
  // Shown as a one-off: one page object, no loop.
  const QString sent = joined();
  EXPECT_TRUE(sent.contains(QStringLiteral("var newEvent = {id: '") + odd->id_));
}

TEST_F(CalendarEvents, ImportingTheExportAddsANewMovableResizableEvent) {
  auto before = oneOff(QStringLiteral("Held"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  c.AddEvent(before);
  // Exporting from a second calendar keeps `c` free of the original, so the event found at index 1
  // can only come from the import.
  Recorded writer;
  auto original = review();
  writer.calendar->AddEvent(original);
  c.ICSImport(writer.calendar->ICSExport(QStringLiteral("x")));
  ASSERT_EQ(c.events_.size(), 2u);
  // An import adds to the end of the list and leaves the events already there alone.
  EXPECT_EQ(c.events_[0], before);
  const fw::Ref<Event> back = c.events_[1];
  EXPECT_EQ(back->Title(), QStringLiteral("Review"));
  EXPECT_EQ(back->Location(), QStringLiteral("Room 4"));
  EXPECT_EQ(when(back->StartDate()), QStringLiteral("2024-05-17 09:30:00"));
  EXPECT_EQ(when(back->EndDate()), QStringLiteral("2024-05-17 10:45:00"));
  EXPECT_TRUE(back->CanMove());
  EXPECT_TRUE(back->CanResize());
  EXPECT_FALSE(back->AllDay());
  // Page ids are not part of the export, so the imported event gets its own; the original and its
  // copy could stand in one calendar without being confused.
  EXPECT_NE(back->id_, original->id_);
  // Imported events are observed like added ones, so later changes to them reach the page.
  EXPECT_EQ(back->Observer(), &c);
}

}  // namespace
