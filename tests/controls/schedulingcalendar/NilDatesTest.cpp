// Events and restrictions with a date left Nil, of every kind, through
// every operation of the calendar that reads the dates of an event, a
// restriction or an occurrence: both writers and their helpers, the
// readers, the walks, the queries, drawing, printing, hit tests, pointer
// and keys. One raises NilObjectException only where its rules compare the
// times of an event whose start or end is Nil (and a weekly series without
// chosen days asks its start for its weekday); nothing else raises. A file
// written with a Nil date keeps the property with an empty value and
// reads back, where it was written and in other zones, and saved again,
// as the readers' rules say: a start that does not read drops its event
// (an override then leaves its slot to the series), a missing end is the
// start (the end an override was made with in the JSON document), an
// override that names no slot is an event of its own in the iCalendar text
// and stands for its own start in the JSON document.

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravICalendar.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravRestriction.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFiles.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/support/RealInput.h"

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;
using Restriction = KestovaVuvOzodoravRestriction;
namespace schedule = KestovaVuvOzodoravSchedule;
namespace ics = KestovaVuvOzodoravICalendar;

namespace nil_dates {
namespace {

// The last enumerator shares its name with the alias for the restriction class, which is why the
// code below writes Kind::Restriction in full.
enum class Kind {
  Timed,
  AllDay,
  Background,
  Series,
  AllDaySeries,
  WeeklyOfItsDay,
  Override,
  AllDayOverride,
  Restriction
};
// SeriesEnd goes only with the daily series and OriginalStart only with the overrides. Make relies
// on that: it reaches through the series for the one and through the override for the other
// without asking whether they are there.
enum class Field { Start, End, Both, SeriesEnd, OriginalStart };

// The name becomes part of the test's name in both suites, so it must be unique and hold nothing
// but letters, digits and underscores.
struct NilCase {
  const char* name;
  Kind kind;
  Field field;
};
// googletest finds this by argument lookup and prints the name in a failure instead of the bytes
// of the struct.
void PrintTo(const NilCase& c, std::ostream* os) { *os << c.name; }

// False for the override kinds, although their calendar holds a series too: there the Nil date is
// the override's and the series keeps its own.
bool isSeries(const NilCase& c) {
  return c.kind == Kind::Series || c.kind == Kind::AllDaySeries || c.kind == Kind::WeeklyOfItsDay;
}
bool isOverride(const NilCase& c) { return c.kind == Kind::Override || c.kind == Kind::AllDayOverride; }
// Make sets the flag and chooses between whole days and hours by this answer, so a new all-day
// kind has to be listed here as well.
bool allDay(const NilCase& c) {
  return c.kind == Kind::AllDay || c.kind == Kind::AllDaySeries || c.kind == Kind::AllDayOverride;
}
// An event without a start or an end: the times its rules compare.
bool nilTimes(const NilCase& c) {
  // False for a Nil series end or slot, and for a restriction whatever its field, so the rules
  // built on it expect no exception in those cases.
  return c.kind != Kind::Restriction && (c.field == Field::Start || c.field == Field::End || c.field == Field::Both);
}
// Looks at the field alone, so it is true of a restriction without a start too. Make and
// ExpectEmptyValues use it for both.
bool nilStart(const NilCase& c) { return c.field == Field::Start || c.field == Field::Both; }

// The weekly series has no row for a Nil series end because Make ends it by a count, not by a
// date.
const NilCase kCases[] = {
    {"TimedStart", Kind::Timed, Field::Start},
    {"TimedEnd", Kind::Timed, Field::End},
    {"TimedBoth", Kind::Timed, Field::Both},
    {"AllDayStart", Kind::AllDay, Field::Start},
    {"AllDayEnd", Kind::AllDay, Field::End},
    {"AllDayBoth", Kind::AllDay, Field::Both},
    {"BackgroundStart", Kind::Background, Field::Start},
    {"BackgroundEnd", Kind::Background, Field::End},
    {"BackgroundBoth", Kind::Background, Field::Both},
    {"SeriesStart", Kind::Series, Field::Start},
    {"SeriesEnd", Kind::Series, Field::End},
    {"SeriesBoth", Kind::Series, Field::Both},
    {"SeriesUntil", Kind::Series, Field::SeriesEnd},
    {"AllDaySeriesStart", Kind::AllDaySeries, Field::Start},
    {"AllDaySeriesEnd", Kind::AllDaySeries, Field::End},
    {"AllDaySeriesBoth", Kind::AllDaySeries, Field::Both},
    {"AllDaySeriesUntil", Kind::AllDaySeries, Field::SeriesEnd},
    {"WeeklyOfItsDayStart", Kind::WeeklyOfItsDay, Field::Start},
    {"WeeklyOfItsDayEnd", Kind::WeeklyOfItsDay, Field::End},
    {"WeeklyOfItsDayBoth", Kind::WeeklyOfItsDay, Field::Both},
    {"OverrideStart", Kind::Override, Field::Start},
    {"OverrideEnd", Kind::Override, Field::End},
    {"OverrideBoth", Kind::Override, Field::Both},
    {"OverrideSlot", Kind::Override, Field::OriginalStart},
    {"AllDayOverrideStart", Kind::AllDayOverride, Field::Start},
    {"AllDayOverrideEnd", Kind::AllDayOverride, Field::End},
    {"AllDayOverrideBoth", Kind::AllDayOverride, Field::Both},
    {"AllDayOverrideSlot", Kind::AllDayOverride, Field::OriginalStart},
    {"RestrictionStart", Kind::Restriction, Field::Start},
    {"RestrictionEnd", Kind::Restriction, Field::End},
    {"RestrictionBoth", Kind::Restriction, Field::Both},
};

// What a case made: the event (or restriction) with the Nil date and the
// series it belongs to, or is.
struct Made {
  // Null in the restriction cases, so an operation that needs an event has to ask first.
  fw::Ref<Event> target;
  // The same object as the target when the case is a series, the series the target was taken from
  // when it is an override, and null for a plain event.
  fw::Ref<Event> series;
  fw::Ref<Restriction> restriction;
};

// The calendar of a case, in the zone the code runs in: a good event
// before, then the case's own, its date Nil where `nil`.
Made Make(Calendar& cal, const NilCase& c, bool nil = true) {
  // Added first, so the case's own entry is the last of its list. ExpectEmptyValues finds it by
  // that position.
  cal.AddEvent(HourAt("2024-03-08 09:00", QStringLiteral("Before")));
  Made m;
  // Adds the event while its dates are still good; they are cleared only at the end of Make, once
  // everything that needs them has been built.
  const auto add = [&](const char* from, const char* to) {
    auto e = fw::New<Event>(QStringLiteral("Case"), QStringLiteral("its text"), At(from), At(to));
    if (allDay(c)) e->AllDay(true);
    cal.AddEvent(e);
    return e;
  };
  switch (c.kind) {
    case Kind::Timed:
    case Kind::Background:
      m.target = add("2024-03-12 09:00", "2024-03-12 10:00");
      m.target->IsBackground(c.kind == Kind::Background);
      break;
    case Kind::AllDay:
      m.target = add("2024-03-12", "2024-03-13");
      break;
    case Kind::Series:
    case Kind::Override:
    case Kind::AllDaySeries:
    case Kind::AllDayOverride:
      // The override kinds start from the same series and get their override after the switch.
      m.series = allDay(c) ? add("2024-03-11", "2024-03-12") : add("2024-03-11 09:00", "2024-03-11 10:00");
      // Daily from 11 March up to and including 15 March, less the 14th: the slots are 11, 12, 13
      // and 15 March. No count is set, so the end date alone stops the series.
      m.series->RecurrenceFrequency(Frequency::Daily);
      m.series->RecurrenceEndDateTime(At(allDay(c) ? "2024-03-15" : "2024-03-15 09:00"));
      m.series->ExcludeOccurrence(At(allDay(c) ? "2024-03-14" : "2024-03-14 09:00"));
      m.target = m.series;
      break;
    case Kind::WeeklyOfItsDay:
      m.series = m.target = add("2024-03-11 09:00", "2024-03-11 10:00");
      // No weekday is chosen, so the series takes Monday from its start: 11, 18 and 25 March.
      m.series->RecurrenceFrequency(Frequency::Weekly);
      m.series->RecurrenceOccurrenceCount(3);
      break;
    case Kind::Restriction:
      m.restriction = fw::New<Restriction>(At("2024-03-18"), At("2024-03-19"), QStringLiteral("closed"));
      cal.AddRestriction(m.restriction);
      break;
  }
  if (isOverride(c)) {
    // The override takes the slot of 13 March. It is not added by hand, and later code finds it in
    // the calendar as the last event.
    m.target = cal.CreateOccurrenceOverride(m.series, At(allDay(c) ? "2024-03-13" : "2024-03-13 09:00"));
    m.target->Title(QStringLiteral("Moved"));
    // Moved off its slot, so that its start and the slot it stands for differ: 11:00 against
    // 09:00, or 16 March against 13 March. A reader that mixed up the two would show it.
    m.target->StartDateTime(At(allDay(c) ? "2024-03-16" : "2024-03-13 11:00"));
    m.target->EndDateTime(At(allDay(c) ? "2024-03-17" : "2024-03-13 12:00"));
  }
  // With every date good the calendar is the base that Expected edits into what a file should read
  // as.
  if (!nil) return m;
  if (c.field == Field::SeriesEnd) {
    // Without an end date and without a count the series goes on with no end.
    m.series->RecurrenceEndDateTime(nullptr);
  } else if (c.field == Field::OriginalStart) {
    m.target->OriginalOccurrenceStartDateTime(nullptr);
  } else if (m.restriction) {
    if (nilStart(c)) m.restriction->StartDateTime(nullptr);
    if (c.field != Field::Start) m.restriction->EndDateTime(nullptr);
  } else {
    // Only Start, End and Both get this far, so "not Start" below means that the end goes. For an
    // override the series keeps both its times.
    if (nilStart(c)) m.target->StartDateTime(nullptr);
    if (c.field != Field::Start) m.target->EndDateTime(nullptr);
  }
  return m;
}

// ---- Operations -------------------------------------------------------------

class NilDates : public CalendarFixture, public testing::WithParamInterface<std::tuple<NilCase, int>> {
 public:
  // Public, as are the next two, because the operations are free lambdas that are handed the
  // fixture and can call only its public members.
  void paint() { (void)Render(cal_, kestova::test::CurrentScale()); }
  void open() { Open(); }
  // For an override this is its series, whose own times are good. It is null in the restriction
  // cases.
  fw::Ref<Event> either(const Made& m) const { return m.series ? m.series : m.target; }

 protected:
  // The kinds of the exceptions raised, thrown or met at the barrier.
  std::vector<std::string> raised(const std::function<void()>& run) {
    // Gathers from two places: what leaves run() directly, and what was caught while events were
    // handled and noted in caught_. A standard exception gets a prefix, so it can't pass for a
    // NilObjectException.
    std::vector<std::string> kinds;
    try {
      run();
    } catch (const fw::RuntimeException& e) {
      kinds.push_back(e.TypeName());
    } catch (const std::exception& e) {
      kinds.push_back(std::string("other: ") + e.what());
    }
    for (const QString& kind : caught_.types) kinds.push_back(kind.toStdString());
    // Emptied, so that exceptions expected here are not left in the fixture and a second call
    // would begin with none.
    caught_.types.clear();
    caught_.messages.clear();
    return kinds;
  }
};

struct Operation {
  // Second half of the test's name, under the same limits as the name of a case.
  const char* name;
  // Whether its rules raise for the case.
  std::function<bool(const NilCase&)> raises;
  // May change or empty the calendar: the test runs one operation on the calendar it has just made
  // and looks only at the exceptions.
  std::function<void(NilDates&, Calendar&, const Made&)> run;
};

const auto kNever = [](const NilCase&) { return false; };
const auto kNilTimes = [](const NilCase& c) { return nilTimes(c); };
// A timed event's times; an all-day event is in the agenda's band and has
// no caption whatever its times.
const auto kNilTimesTimed = [](const NilCase& c) { return nilTimes(c) && !allDay(c); };
// A weekly series without chosen days recurs on its start's weekday.
const auto kItsDay = [](const NilCase& c) { return c.kind == Kind::WeeklyOfItsDay && nilStart(c); };

fw::Ref<fw::DateTime> march(int day, int hour = 0) { return fw::New<fw::DateTime>(2024, 3, day, hour, 0, 0); }

const std::vector<Operation>& Operations() {
  // Built once on the first call. The tests carry an index into this list, and their names are
  // looked up by the same index.
  static const std::vector<Operation> kOperations = {
      {"ToICS", kItsDay, [](NilDates&, Calendar& cal, const Made&) { (void)cal.ToICS(); }},
      {"ToJSON", kItsDay, [](NilDates&, Calendar& cal, const Made&) { (void)cal.ToJSON()->ToString(); }},
      {"FromICSOfItsText", kItsDay,
       [](NilDates&, Calendar& cal, const Made&) {
         // Read into a second calendar, so the one being written stays as it was. Where the row
         // raises, the writer does so first and the reader is not reached.
         Calendar other;
         other.FromICS(cal.ToICS());
       }},
      {"FromJSONOfItsDocument", kItsDay,
       [](NilDates&, Calendar& cal, const Made&) {
         Calendar other;
         // Goes through text and is parsed again, so the reader meets the dates as a file holds
         // them.
         other.FromJSON(fw::New<fw::JSONItem>(cal.ToJSON()->ToString()), true);
       }},
      {"AllDayEndAndStart", kNever,
       [](NilDates&, Calendar&, const Made& m) {
         (void)ics::AllDayEnd(m.target);
         (void)ics::AllDayStart(m.target);
       }},
      {"Rule", kItsDay,
       [](NilDates& t, Calendar&, const Made& m) {
         // An override case asks for the rule of its series, whose start is good. A restriction
         // case has no event and passes without a call.
         if (const auto e = t.either(m)) (void)ics::Rule(*e, e->AllDay());
       }},
      {"SlotTextOfEachDate", kNever,
       [](NilDates& t, Calendar&, const Made& m) {
         const auto e = t.either(m);
         // Only a restriction case has no event here; for the others both e and m.target can be
         // used below.
         if (!e) return;
         // Six dates, two forms and both day settings make 24 calls. The last two dates are good
         // ones, a time and a midnight, so an event with Nil dates is also asked about a slot that
         // exists.
         for (const auto& d : {e->StartDateTime(), e->EndDateTime(), e->RecurrenceEndDateTime(),
                               m.target->OriginalOccurrenceStartDateTime(), march(13, 9), march(13)})
           for (const auto form : {KestovaICalendar::DateForm::Basic, KestovaICalendar::DateForm::Extended})
             for (const bool days : {false, true}) (void)ics::SlotText(e, d, form, days);
       }},
      {"IsICalendarAllDayEvent", kNever,
       [](NilDates&, Calendar&, const Made& m) { (void)schedule::IsICalendarAllDayEvent(m.target); }},
      {"IsAgendaAllDayEvent", kNilTimesTimed,
       [](NilDates&, Calendar&, const Made& m) { (void)schedule::IsAgendaAllDayEvent(m.target); }},
      {"EventTimeCaption", kNilTimesTimed,
       [](NilDates&, Calendar&, const Made& m) { (void)schedule::EventTimeCaption(m.target); }},
      {"EventOverlapsRange", kNilTimes,
       [](NilDates&, Calendar&, const Made& m) {
         // The range takes in the dates of all the cases, so a Nil time can't be passed over
         // because the rest of the event lies elsewhere.
         if (m.target) (void)schedule::EventOverlapsRange(m.target, march(1), march(31));
       }},
      {"IsEventOnDate", kNilTimes,
       [](NilDates&, Calendar&, const Made& m) {
         if (m.target) (void)schedule::IsEventOnDate(m.target, march(12));
       }},
      {"EventsForRange", kNilTimes,
       [](NilDates&, Calendar& cal, const Made&) {
         schedule::EventList events;
         // Runs up to and including the last index, which is not a count. The good event comes
         // first, so the exception shows that one Nil event stops the listing of the whole
         // calendar.
         for (int64_t i = 0; i <= cal.LastEventIndex(); ++i) events.push_back(cal.EventAt(i));
         (void)schedule::EventsForRange(events, march(1), march(31));
       }},
      {"OverrideLookupsAndSeriesMembers", kNever,
       [](NilDates& t, Calendar& cal, const Made& m) {
         schedule::EventList events;
         for (int64_t i = 0; i <= cal.LastEventIndex(); ++i) events.push_back(cal.EventAt(i));
         // The lookups are made with the good slot of 13 March and with the target's own, which is
         // Nil in the override slot cases. Neither may raise.
         const auto e = t.either(m);
         (void)schedule::OccurrenceOverrideFor(events, e, march(13, 9));
         (void)schedule::OccurrenceOverrideFor(events, e,
                                               m.target ? m.target->OriginalOccurrenceStartDateTime() : nullptr);
         (void)schedule::EventIsInRecurrenceSeries(m.target, e);
         (void)schedule::IsSeriesSlot(e, march(13, 9));
         (void)schedule::IsSeriesSlot(e, march(13));
       }},
      {"DisabledDates", kNever,
       [](NilDates&, Calendar& cal, const Made& m) {
         schedule::RestrictionList restrictions;
         for (int64_t i = 0; i <= cal.LastRestrictionIndex(); ++i) restrictions.push_back(cal.RestrictionAt(i));
         // Two days either side of the restriction of 18 March, at noon, so that a restriction
         // lacking one bound is asked about days before, on and after it.
         for (int day = 16; day <= 20; ++day) {
           (void)schedule::IsDateDisabled(restrictions, march(day, 12));
           if (m.restriction) (void)m.restriction->RestrictsDate(march(day, 12));
         }
       }},
      {"CreateOccurrence", [](const NilCase& c) { return nilTimes(c) && !isOverride(c); },
       [](NilDates& t, Calendar&, const Made& m) {
         // Asks the series in an override case, and its times are good. That is why the rule of
         // this row leaves the overrides out.
         if (const auto e = t.either(m)) (void)e->CreateOccurrence(march(12, 9), true);
       }},
      {"CreateOccurrenceOverride", [](const NilCase& c) { return nilTimes(c) && isSeries(c); },
       [](NilDates& t, Calendar& cal, const Made& m) {
         // Raises for a series only: unlike CreateOccurrence, a Nil time in an event that does not
         // recur is not an error here.
         if (const auto e = t.either(m)) (void)cal.CreateOccurrenceOverride(e, march(12, 9));
       }},
      {"CommitToTheEventAlone", kNever,
       [](NilDates&, Calendar& cal, const Made& m) {
         // The commit brings both new times itself and must not compare them with the Nil ones
         // they take the place of.
         if (m.target) Access::Commit(cal, m.target, march(19, 9), march(19, 10), false);
       }},
      {"SelectScrollToAndRemove", kNever,
       [](NilDates& t, Calendar& cal, const Made& m) {
         if (!m.target) {
           cal.RemoveRestriction(m.restriction);
           return;
         }
         cal.SelectEvent(m.target, false);
         cal.ScrollTo(m.target);
         cal.DeselectEvent(m.target);
         cal.RemoveEvent(m.target, false);
         // For a plain event or a series this is the event just removed, so it also tries the
         // removal of an event the calendar no longer holds. For an override it removes the
         // series.
         if (const auto e = t.either(m)) cal.RemoveEvent(e, true);
       }},
      {"PaintEachView", kNilTimes,
       [](NilDates& t, Calendar& cal, const Made&) {
         // Takes YearList as the last view; one declared after it would have to be named here to
         // be painted.
         for (int v = 0; v <= int(Views::YearList); ++v) {
           cal.ViewMode(Views(v));
           t.paint();
         }
       }},
      {"PrintEachView", kNilTimes,
       [](NilDates&, Calendar& cal, const Made&) {
         const auto picture = fw::New<fw::Picture>(600, 800);
         for (int v = 0; v <= int(Views::YearList); ++v) cal.ToGraphics(picture->Graphics(), Views(v));
       }},
      {"PointerOnTheShownCalendar", kNilTimes,
       [](NilDates& t, Calendar& cal, const Made&) {
         for (const Views view : {Views::Month, Views::WeekAgenda, Views::MonthList}) {
           cal.ViewMode(view);
           t.open();
           (void)cal.EventAtPoint({330, 300});
           for (const QPointF at : {QPointF(330, 300), QPointF(450, 420), QPointF(120, 250)}) {
             realinput::Move(&cal, at);
             realinput::Click(&cal, at);
             realinput::DoubleClick(&cal, at);
           }
           realinput::DragThrough(&cal, {330, 300}, {QPointF(400, 330), QPointF(480, 360)});
           // Handles what the input left in the event queue while raised() is still collecting;
           // later, an exception from it would not be counted for this operation.
           QCoreApplication::processEvents();
           // Every event where it is drawn: pressed, dragged a day on and
           // resized from its edge.
           const std::vector<fw::Rect> drawn = Access::LayoutOf(cal).eventSegmentBounds;
           // The list is a copy, because the clicks and drags below can change the layout while it
           // is walked. A later rectangle may therefore no longer match what is drawn.
           for (const fw::Rect& r : drawn) {
             const QPointF middle(r.Center().X, r.Center().Y);
             realinput::Click(&cal, middle);
             realinput::DragThrough(&cal, middle, {middle + QPointF(60, 30), middle + QPointF(120, 60)});
             // Two pixels inside the corner, so that the press still falls on the segment: with
             // right 200 and bottom 100 it is at 198, 98 and the drag ends at 238, 138.
             const QPointF edge(r.Right() - 2, r.Bottom() - 2);
             realinput::DragThrough(&cal, edge, {edge + QPointF(40, 40)});
           }
           QCoreApplication::processEvents();
         }
       }},
      {"KeysOnTheShownCalendar", kNilTimes,
       [](NilDates& t, Calendar& cal, const Made&) {
         for (const Views view : {Views::Month, Views::WeekAgenda, Views::DayList}) {
           cal.ViewMode(view);
           t.open();
           // Key input goes to the widget with the focus, so this has to come before the keys.
           cal.SetFocus();
           for (const int key :
                {Qt::Key_Right, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return, Qt::Key_PageDown, Qt::Key_Left})
             realinput::Key(&cal, key);
           QCoreApplication::processEvents();
         }
       }},
  };
  return kOperations;
}

TEST_P(NilDates, RaiseOnlyWhereTheirRulesCompareANilTime) {
  const NilCase& c = std::get<0>(GetParam());
  const Operation& op = Operations()[size_t(std::get<1>(GetParam()))];
  const Made m = Make(*cal_, c);
  const std::vector<std::string> kinds = raised([&] { op.run(*this, *cal_, m); });
  if (!op.raises(c)) {
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(kinds.empty()) << kinds.front();
    return;
  }
  // Needed before the loop, which would pass over an empty list without checking anything. An
  // operation that goes through several views can raise more than once, and each exception must be
  // of this kind.
  ASSERT_FALSE(kinds.empty());
  for (const std::string& kind : kinds) EXPECT_EQ(kind, "NilObjectException");
}

// Pairs every case with every operation; a name reads like TimedStart_ToICS.
INSTANTIATE_TEST_SUITE_P(EveryOperation, NilDates,
                         testing::Combine(testing::ValuesIn(kCases), testing::Range(0, int(Operations().size()))),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  Operations()[size_t(std::get<1>(info.param))].name;
                         });

// ---- Files ------------------------------------------------------------------

std::string when(const fw::Ref<fw::DateTime>& d) { return d ? InUtc(*d) : "-"; }

// What a file carries of each event and restriction.
std::vector<std::string> described(const Calendar& cal) {
  // Events first, then restrictions, each in list order, so two calendars are equal only if the
  // order agrees too. Times are given in UTC and a Nil date as a dash.
  std::vector<std::string> out;
  for (int64_t i = 0; i <= cal.LastEventIndex(); ++i) {
    const Event& e = *cal.EventAt(i);
    std::string s = e.Title().toStdString() + " " + when(e.StartDateTime()) + " to " + when(e.EndDateTime());
    if (e.AllDay()) s += " all day";
    if (e.RecurrenceFrequency() != Frequency::None) {
      s += " every " + std::to_string(int(e.RecurrenceFrequency())) + " count " +
           std::to_string(e.RecurrenceOccurrenceCount()) + " until " + when(e.RecurrenceEndDateTime());
      for (int64_t x = 0; x <= e.LastExcludedOccurrenceIndex(); ++x) s += " except " + when(e.ExcludedOccurrenceAt(x));
    }
    // An override that names no slot would end in "for -", which tells it from a plain event of
    // the same times.
    if (e.IsOccurrenceOverride()) s += " for " + when(e.OriginalOccurrenceStartDateTime());
    out.push_back(s);
  }
  for (int64_t i = 0; i <= cal.LastRestrictionIndex(); ++i) {
    const auto r = cal.RestrictionAt(i);
    out.push_back("restriction " + when(r->StartDateTime()) + " to " + when(r->EndDateTime()));
  }
  return out;
}

// What the calendar shows in March.
std::vector<std::string> shown(const Calendar& cal) {
  // Needs events with both times, since EventsForRange raises on a Nil one. Calendars that were
  // read back have them: the readers drop an event without a start and fill in a missing end.
  schedule::EventList events;
  for (int64_t i = 0; i <= cal.LastEventIndex(); ++i) events.push_back(cal.EventAt(i));
  return Listed(schedule::EventsForRange(events, At("2024-03-01"), At("2024-04-01")));
}

// The calendar a file of the case reads as, made where it is read.
void Expected(Calendar& cal, const NilCase& c, File file) {
  // The one Nil date that stays Nil after reading: it means a series without an end in both files,
  // so the expected calendar is made with it.
  if (c.field == Field::SeriesEnd) {
    Make(cal, c);
    return;
  }
  const Made m = Make(cal, c, false);
  // Gone from both: the iCalendar text has no restrictions, and the JSON reader leaves out one
  // that lacks either date.
  if (m.restriction) {
    cal.RemoveRestriction(m.restriction);
    return;
  }
  // Comes before the end is looked at, so a case with both dates Nil is dropped too. Without its
  // override the series shows its own 13 March again.
  if (nilStart(c)) {
    cal.RemoveEvent(m.target, false);
    return;
  }
  // From here on this flag hides the namespace alias of the same name.
  const bool ics = file == File::ICS;
  if (c.field == Field::OriginalStart) {
    // Removed before its replacement is added, so the new event comes last, as it does in the
    // file.
    cal.RemoveEvent(m.target, false);
    fw::Ref<Event> own;
    if (ics) {
      own = fw::New<Event>(m.target->Title(), m.target->Description(), m.target->StartDateTime(),
                           m.target->EndDateTime());
      cal.AddEvent(own);
    } else {
      // Its own start becomes the slot: 11:00 on 13 March, or 16 March for whole days. The series
      // has no slot there, so its occurrence of 13 March shows beside the override.
      own = cal.CreateOccurrenceOverride(m.series, m.target->StartDateTime());
      own->Title(m.target->Title());
      own->EndDateTime(m.target->EndDateTime());
    }
    own->AllDay(m.target->AllDay());
    return;
  }
  // No end: the start, or the end the override was made with; the
  // iCalendar text writes an event without an end as a time, not as days.
  if (ics || !isOverride(c))
    m.target->EndDateTime(m.target->StartDateTime());
  else
    m.target->EndDateTime(
        m.series->CreateOccurrence(m.target->OriginalOccurrenceStartDateTime(), false)->EndDateTime());
  if (ics) m.target->AllDay(false);
}

// The line or key that carries the Nil date, there with nothing in it.
void ExpectEmptyValues(const QString& text, const NilCase& c, File file) {
  const bool end = c.field == Field::End || c.field == Field::Both;
  if (file == File::ICS) {
    if (c.kind == Kind::Restriction) return;  // no restriction is written
    std::vector<const char*> empty;
    if (nilStart(c)) empty.push_back("DTSTART:");
    if (end) empty.push_back("DTEND:");
    if (c.field == Field::OriginalStart) empty.push_back(allDay(c) ? "RECURRENCE-ID;VALUE=DATE:" : "RECURRENCE-ID:");
    // Compares whole lines, so "DTSTART:" matches only where nothing follows the colon; the good
    // event's line, which has a value, does not count.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (const char* line : empty) {
      EXPECT_TRUE(lines.contains(QLatin1String(line))) << line << " in " << text.toStdString();
    }
    // The exception among the dates: a Nil series end leaves no UNTIL in the rule at all, not an
    // empty one. For the other fields this check passes by itself.
    EXPECT_EQ(c.field != Field::SeriesEnd || !text.contains(QLatin1String("UNTIL")), true) << text.toStdString();
    return;
  }
  std::vector<const char*> empty;
  if (nilStart(c)) empty.push_back("startDateTime");
  if (end) empty.push_back("endDateTime");
  if (c.field == Field::OriginalStart) empty.push_back("originalOccurrenceStartDateTime");
  if (c.field == Field::SeriesEnd) empty.push_back("recurrenceEndDateTime");
  const auto document = fw::New<fw::JSONItem>(text);
  const auto entries =
      document->Child(c.kind == Kind::Restriction ? QStringLiteral("restrictions") : QStringLiteral("events"));
  // The case's own entry, which Make added last.
  const auto entry = entries->ChildAt(entries->Count() - 1);
  for (const char* key : empty) {
    EXPECT_EQ(entry->Value(QLatin1String(key)).StringValue().toStdString(), "") << key << " in " << text.toStdString();
  }
}

// Stands without the calendar fixture: nothing is drawn, and the test makes its own calendars,
// each in the zone it needs.
class NilDatesSaved : public testing::TestWithParam<std::tuple<NilCase, const char*, File>> {};

TEST_P(NilDatesSaved, ReadBackAsTheReadersSayAndSavedTwice) {
  const auto& [c, zone, file] = GetParam();
  QString text;
  {
    // Ends with the block, so the file is written in Berlin's time and only its text goes on to
    // the zone of the reader.
    const LocalZoneScope berlin("Europe/Berlin");
    Calendar cal;
    Make(cal, c);
    ASSERT_NO_THROW(text = Written(cal, file));
  }
  ExpectEmptyValues(text, c, file);
  // Set before the expected calendar is made, because its dates are local to the reader. 09:00
  // stays 09:00: 08:00 UTC when written in Berlin, 00:00 UTC when read in Tokyo.
  const LocalZoneScope here(zone);
  Calendar expected;
  Expected(expected, c, file);
  Calendar back;
  ASSERT_NO_THROW(ReadInto(back, text, file));
  EXPECT_EQ(described(back), described(expected)) << text.toStdString();
  EXPECT_EQ(shown(back), shown(expected)) << text.toStdString();
  // Written from what was read, where the gaps are already filled. The second reading is held
  // against the expected calendar again, so a change on the second save shows.
  const QString again = Written(back, file);
  Calendar twice;
  ASSERT_NO_THROW(ReadInto(twice, again, file));
  EXPECT_EQ(described(twice), described(expected)) << again.toStdString();
  EXPECT_EQ(shown(twice), shown(expected)) << again.toStdString();
}

// A weekly series without chosen days and without a start has no weekday
// to recur on: its file cannot be written (the rows above).
std::vector<NilCase> writable() {
  // Leaves out two cases, the weekly series without a start and the one without either time; the
  // one without an end can be written.
  std::vector<NilCase> cases;
  for (const NilCase& c : kCases)
    if (!kItsDay(c)) cases.push_back(c);
  return cases;
}

// New York and Havana change to daylight-saving time on 10 March 2024, between the good event and
// the dates of the case. Berlin changes on 31 March, Tokyo not at all.
INSTANTIATE_TEST_SUITE_P(
    WrittenInBerlin, NilDatesSaved,
    testing::Combine(testing::ValuesIn(writable()),
                     testing::Values("Europe/Berlin", "Asia/Tokyo", "America/Havana", "America/New_York"), BothFiles()),
    [](const auto& info) {
      // Zone names hold a slash, which googletest does not take in a test name, so ZoneName has to
      // give one without it.
      return std::string(std::get<0>(info.param).name) + "In" + ZoneName(std::get<1>(info.param)) +
             (std::get<2>(info.param) == File::ICS ? "ICS" : "JSON");
    });

}  // namespace
}  // namespace nil_dates
