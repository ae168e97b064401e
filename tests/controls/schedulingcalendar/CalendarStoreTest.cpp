// The calendar's event store and selection: adding and following events and
// restrictions, the selection rules, date ranges, the selection following
// rebuilt occurrences, and the per-day titles and colours.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Restriction = KestovaVuvOzodoravRestriction;

namespace {

// Runs the calendar's public calls against a fresh instance for each test and checks what they
// leave behind: stored entries, selection, repaints and callbacks. SetUp hooks the two callbacks
// before a test body starts, so the counter and the list of ranges cover everything the test does.
// Repaints are a running total, so tests read it first and compare differences afterwards. Tests
// of staleness mark the shown events as current beforehand, since adding an event makes them
// stale. CalendarSeries extends the same fixture with a daily event, whose shown occurrences are
// replaced by new objects at each rebuild.
class CalendarStore : public testing::Test {
 protected:
  void SetUp() override {
    cal_ = std::make_unique<Calendar>();
    cal_->SelectionChanged = [this] { ++selectionChanges_; };
    // Keeps the very pair the calendar reports, so a test can tell a corrected range from the
    // arguments it passed in.
    cal_->DateRangeSelected = [this](const fw::Ref<fw::DateTime>& s, const fw::Ref<fw::DateTime>& e) {
      ranges_.push_back({s, e});
    };
  }
  // A total since the calendar was made, not a count for the last call; it means something only as
  // a difference between two readings.
  int64_t repaints() const { return Access::Repaints(*cal_); }

  std::unique_ptr<Calendar> cal_;
  int selectionChanges_ = 0;
  std::vector<std::pair<fw::Ref<fw::DateTime>, fw::Ref<fw::DateTime>>> ranges_;
};

// ---- Adding -----------------------------------------------------------------------------

TEST_F(CalendarStore, AddingSeveralRepaintsOnceAndNothingNeverRepaints) {
  // Without this the later check for staleness could pass on a state left over from construction.
  Access::MarkShownCurrent(*cal_);
  int64_t before = repaints();
  cal_->AddEvents({});
  // A list of nulls counts as empty: no entry, no repaint, and the shown events stay current.
  cal_->AddEvents({nullptr, nullptr});
  cal_->AddEvent(nullptr);
  EXPECT_EQ(repaints(), before);
  EXPECT_TRUE(Access::ShownAllCurrent(*cal_));
  EXPECT_EQ(cal_->LastEventIndex(), -1);

  const auto a = HourAt("2024-03-04 09:00"), b = HourAt("2024-03-05 09:00"), c = HourAt("2024-03-06 09:00");
  // The null in the middle takes no index: four items go in, a, b and c land at 0, 1 and 2, and
  // the last index is 2.
  cal_->AddEvents({a, nullptr, b, c});
  // One repaint for the whole batch, not one for each of the three events.
  EXPECT_EQ(repaints() - before, 1);
  EXPECT_TRUE(Access::ShownAllStale(*cal_));
  ASSERT_EQ(cal_->LastEventIndex(), 2);
  EXPECT_EQ(cal_->EventAt(0), a);
  EXPECT_EQ(cal_->EventAt(2), c);
  // An index outside 0 to 2 gives an empty reference instead of failing, down to the smallest
  // 64-bit value.
  EXPECT_FALSE(cal_->EventAt(-1));
  EXPECT_FALSE(cal_->EventAt(3));
  EXPECT_FALSE(cal_->EventAt(INT64_MIN));
}

// Restrictions are kept apart from the events, so neither adding nor changing one forces the shown
// events to be worked out again.
TEST_F(CalendarStore, ARestrictionRepaintsWithoutStalingTheShownEvents) {
  const auto r = fw::New<Restriction>(At("2024-03-10"), At("2024-03-12"), QStringLiteral("closed"));
  Access::MarkShownCurrent(*cal_);
  const int64_t before = repaints();
  cal_->AddRestriction(nullptr);
  cal_->AddRestriction(r);
  // Two calls but a difference of 1: the null restriction neither repaints nor takes index 0,
  // which r holds below.
  EXPECT_EQ(repaints() - before, 1);
  EXPECT_EQ(cal_->RestrictionAt(0), r);
  EXPECT_FALSE(cal_->RestrictionAt(1));
  EXPECT_FALSE(cal_->RestrictionAt(-1));
  r->Description(QStringLiteral("shut"));
  // The calendar listens to restrictions it holds, so the new description adds a second repaint
  // without another call on the calendar.
  EXPECT_EQ(repaints() - before, 2);
  EXPECT_TRUE(Access::ShownAllCurrent(*cal_));
}

// The calendar follows a held event beside the owner's own handler.
TEST_F(CalendarStore, AHeldEventsChangeRepaintsAndOneNotHeldDoesNot) {
  const auto held = HourAt("2024-03-04 09:00");
  const auto other = HourAt("2024-03-04 11:00");
  int ownerCalls = 0;
  // Set before the event is added: if the calendar replaced this handler rather than subscribing
  // next to it, ownerCalls would stay at 0.
  held->Changed = [&](KestovaVuvOzodoravEvent&) { ++ownerCalls; };
  cal_->AddEvent(held);
  // Has to follow AddEvent, which itself makes the shown events stale; otherwise the checks below
  // could not tell which change did it.
  Access::MarkShownCurrent(*cal_);
  const int64_t before = repaints();
  other->Title(QStringLiteral("elsewhere"));
  EXPECT_EQ(repaints(), before);
  EXPECT_TRUE(Access::ShownAllCurrent(*cal_));
  held->Title(QStringLiteral("moved"));
  EXPECT_EQ(repaints() - before, 1);
  EXPECT_TRUE(Access::ShownAllStale(*cal_));
  EXPECT_EQ(ownerCalls, 1);
}

TEST_F(CalendarStore, AnItemInTwoCalendarsRepaintsBoth) {
  Calendar second;
  const auto event = HourAt("2024-03-04 09:00");
  const auto r = fw::New<Restriction>(At("2024-03-10"), At("2024-03-12"), QString());
  cal_->AddEvent(event);
  cal_->AddEvent(event);  // twice in one list: still one subscription
  second.AddEvent(event);
  cal_->AddRestriction(r);
  second.AddRestriction(r);
  const int64_t first = repaints(), other = Access::Repaints(second);
  event->AllDay(true);
  r->IsDisabled(false);
  // One repaint for the event's change and one for the restriction's. A second subscription for
  // the repeated entry would make this 3.
  EXPECT_EQ(repaints() - first, 2);
  EXPECT_EQ(Access::Repaints(second) - other, 2);
}

// Taking an event out of one calendar leaves the other following it; an
// event standing twice in one list is followed until its last entry goes.
TEST_F(CalendarStore, TakingAnEntryOutDetachesOnlyThatCalendar) {
  Calendar second;
  const auto event = HourAt("2024-03-04 09:00");
  // Two entries in this list against one in the second calendar, so a single Detach empties the
  // second but leaves one entry here.
  cal_->AddEvents({event, event});
  second.AddEvent(event);
  Access::Detach(second, event);
  Access::Detach(*cal_, event);
  const int64_t first = repaints(), other = Access::Repaints(second);
  event->AllDay(true);
  // The remaining entry still brings exactly one repaint, while the second calendar's total no
  // longer moves.
  EXPECT_EQ(repaints() - first, 1);
  EXPECT_EQ(Access::Repaints(second), other);
  // With the last entry gone the subscription goes too, and as no owner handler was set the event
  // has no subscribers left.
  Access::Detach(*cal_, event);
  EXPECT_FALSE(event->Changed.HasSubscribers());
}

// A calendar gone leaves its items without its subscription.
TEST_F(CalendarStore, ACalendarGoneLeavesItsItemsUnfollowed) {
  const auto event = HourAt("2024-03-04 09:00");
  const auto r = fw::New<Restriction>(At("2024-03-10"), At("2024-03-12"), QString());
  {
    Calendar c;
    c.AddEvent(event);
    c.AddRestriction(r);
    EXPECT_TRUE(event->Changed.HasSubscribers());
  }
  EXPECT_FALSE(event->Changed.HasSubscribers());
  EXPECT_FALSE(r->Changed.HasSubscribers());
  // Raises a change once the calendar is destroyed; a subscription left behind would call into an
  // object that no longer exists.
  event->Title(QStringLiteral("still fine"));
}

// ---- Selecting events -------------------------------------------------------------------

TEST_F(CalendarStore, SelectingTheSoleSelectionAgainRaisesNothing) {
  const auto a = HourAt("2024-03-04 09:00");
  // The event was never added to the calendar: selecting does not require the store to hold it.
  cal_->SelectEvent(a, false);
  EXPECT_EQ(selectionChanges_, 1);
  // Events and a date range exclude each other, so choosing a range drops the event and counts as
  // a selection change.
  cal_->SelectDateRange(At("2024-03-10"), At("2024-03-11"));  // clears the events
  EXPECT_EQ(selectionChanges_, 2);
  cal_->SelectEvent(a, false);
  EXPECT_EQ(selectionChanges_, 3);
  EXPECT_FALSE(cal_->SelectedRangeStart());  // the range went

  const int64_t before = repaints();
  cal_->SelectEvent(a, false);
  EXPECT_EQ(selectionChanges_, 3);
  // Selecting the same sole event again still repaints, though the owner hears nothing.
  EXPECT_EQ(repaints() - before, 1);
  EXPECT_EQ(cal_->SelectedEvent(), a);
  EXPECT_EQ(cal_->LastSelectedEventIndex(), 0);
}

TEST_F(CalendarStore, ABackgroundEventIsNeverSelected) {
  const auto background = HourAt("2024-03-04 09:00");
  background->IsBackground(true);
  // A range is set first so that the end of the test can show the refused selection did not clear
  // it. No event was selected, so this raises no selection change either.
  cal_->SelectDateRange(At("2024-03-10"), At("2024-03-11"));
  const int64_t before = repaints();
  cal_->SelectEvent(background, true);
  // The setter for the primary event refuses a background event just as SelectEvent does.
  cal_->SelectedEvent(background);
  EXPECT_EQ(repaints(), before);
  EXPECT_EQ(selectionChanges_, 0);
  EXPECT_FALSE(cal_->IsEventSelected(background));
  EXPECT_TRUE(cal_->SelectedRangeStart());
}

TEST_F(CalendarStore, AddingWithoutMultipleSelectionReplaces) {
  const auto a = HourAt("2024-03-04 09:00"), b = HourAt("2024-03-04 11:00");
  cal_->MultipleEventSelectionEnabled(false);
  cal_->SelectEvent(a, true);
  // The request to add is overridden by the mode: b takes a's place, leaving one entry at index 0.
  cal_->SelectEvent(b, true);
  EXPECT_EQ(cal_->LastSelectedEventIndex(), 0);
  EXPECT_EQ(cal_->SelectedEvent(), b);
  EXPECT_FALSE(cal_->IsEventSelected(a));
}

TEST_F(CalendarStore, AddingToTheSelectionAppendsOrMakesPrimary) {
  const auto a = HourAt("2024-03-04 09:00"), b = HourAt("2024-03-04 11:00");
  cal_->SelectEvent(a, true);
  cal_->SelectEvent(b, true);
  ASSERT_EQ(cal_->LastSelectedEventIndex(), 1);
  EXPECT_EQ(cal_->SelectedEventAt(0), a);
  EXPECT_EQ(cal_->SelectedEventAt(1), b);
  EXPECT_FALSE(cal_->SelectedEventAt(2));
  EXPECT_EQ(selectionChanges_, 2);
  cal_->SelectEvent(a, true);  // already selected: the set stays, the primary moves
  // The list order is still a, b; the primary is tracked separately from position, so a becomes
  // primary without moving and b stays selected.
  EXPECT_EQ(cal_->LastSelectedEventIndex(), 1);
  EXPECT_EQ(cal_->SelectedEvent(), a);
  EXPECT_EQ(selectionChanges_, 3);
  cal_->SelectEvent(a, true);
  // Here a is already both selected and primary, so the repeated call changes nothing and the
  // count stays at 3.
  EXPECT_EQ(selectionChanges_, 3);
}

TEST_F(CalendarStore, TurningMultipleSelectionOffKeepsOnlyThePrimary) {
  const auto a = HourAt("2024-03-04 09:00"), b = HourAt("2024-03-04 11:00"), c = HourAt("2024-03-04 13:00");
  cal_->SelectEvent(a, false);
  cal_->MultipleEventSelectionEnabled(false);  // one selected: untouched
  EXPECT_EQ(selectionChanges_, 1);
  cal_->MultipleEventSelectionEnabled(true);
  cal_->SelectEvent(b, true);
  cal_->SelectEvent(c, true);
  // Makes b primary while the list stays a, b, c. Being in the middle, b shows that the primary is
  // kept, not the first or last entry.
  cal_->SelectEvent(b, true);
  const int changes = selectionChanges_;
  cal_->MultipleEventSelectionEnabled(false);
  ASSERT_EQ(cal_->LastSelectedEventIndex(), 0);
  EXPECT_EQ(cal_->SelectedEventAt(0), b);
  EXPECT_EQ(cal_->SelectedEvent(), b);
  // Dropping a and c together raises one change, not one for each event removed.
  EXPECT_EQ(selectionChanges_, changes + 1);
}

TEST_F(CalendarStore, NilAndDeselectingFollowTheSelection) {
  const auto a = HourAt("2024-03-04 09:00"), b = HourAt("2024-03-04 11:00"), c = HourAt("2024-03-04 13:00");
  cal_->SelectEvent(nullptr, false);  // nothing selected: nothing raised
  cal_->ClearSelectedEvents();
  // Deselecting an event that is not selected is as silent as clearing an empty selection.
  cal_->DeselectEvent(a);
  EXPECT_EQ(selectionChanges_, 0);
  cal_->SelectEvent(a, true);
  cal_->SelectEvent(b, true);
  cal_->SelectEvent(c, true);
  cal_->SelectEvent(b, true);
  // Before this the list is a, b, c with b primary; a and c remain, and c, the later one, becomes
  // primary at index 1.
  cal_->DeselectEvent(b);  // the primary: the last left takes over
  EXPECT_EQ(cal_->SelectedEvent(), c);
  EXPECT_EQ(cal_->LastSelectedEventIndex(), 1);
  const int changes = selectionChanges_;
  // Null through the setter clears the whole selection, not just the primary, and raises a single
  // change for both events.
  cal_->SelectedEvent(nullptr);
  EXPECT_EQ(cal_->LastSelectedEventIndex(), -1);
  EXPECT_FALSE(cal_->SelectedEvent());
  EXPECT_EQ(selectionChanges_, changes + 1);
}

// ---- Date ranges ------------------------------------------------------------------------

TEST_F(CalendarStore, ADateRangeIsStoredStartFirstAndNeverEmpty) {
  const auto early = At("2024-03-04 09:00"), late = At("2024-03-06 17:00");
  cal_->SelectEvent(HourAt("2024-03-04 09:00"), false);
  // Given end first: the two are swapped before being stored and before the owner is told, so both
  // see 09:00 on the 4th as the start.
  cal_->SelectDateRange(late, early);
  EXPECT_EQ(cal_->SelectedRangeStart(), early);
  EXPECT_EQ(cal_->SelectedRangeEnd(), late);
  EXPECT_EQ(cal_->LastSelectedEventIndex(), -1);

  // A separate object for the same moment, so the empty range is recognised by its time.
  cal_->SelectDateRange(early, At("2024-03-04 09:00"));
  EXPECT_EQ(cal_->SelectedRangeStart(), early);
  // A range of no length is widened by 15 minutes, from 09:00 to 09:15; the offset is that of the
  // test program's pinned zone in March.
  EXPECT_EQ(Show(*cal_->SelectedRangeEnd()), "2024-03-04 09:15 +01:00");
  ASSERT_EQ(ranges_.size(), 2u);
  EXPECT_EQ(ranges_[0].first, early);
  EXPECT_EQ(ranges_[0].second, late);
  // The owner receives the widened end, the same one the calendar stores, not the end that was
  // passed in.
  EXPECT_EQ(ranges_[1].second, cal_->SelectedRangeEnd());

  cal_->SelectDateRange(early, nullptr);  // clears, raises nothing
  EXPECT_FALSE(cal_->SelectedRangeStart() || cal_->SelectedRangeEnd());
  EXPECT_EQ(ranges_.size(), 2u);
  const int64_t before = repaints();
  // The range is already gone, so clearing it again does not even repaint.
  cal_->ClearSelectedDateRange();
  EXPECT_EQ(repaints(), before);
}

// ---- The selection across rebuilds ------------------------------------------------------

class CalendarSeries : public CalendarStore {
 protected:
  void SetUp() override {
    // The base has to run first: it creates the calendar that the series is added to.
    CalendarStore::SetUp();
    series_ = HourAt("2024-03-04 09:00", QStringLiteral("stand-up"));
    series_->RecurrenceFrequency(Frequency::Daily);
    cal_->AddEvent(series_);
  }
  // The shown occurrence that starts at the local time given.
  fw::Ref<Event> shownAt(const std::vector<fw::Ref<Event>>& shown, const char* start) {
    // Compares the moments behind the references, because an occurrence holds its own DateTime and
    // not the one made here. Gives null when no shown event starts then.
    for (const auto& e : shown)
      if (*e->StartDateTime() == *At(start)) return e;
    return nullptr;
  }
  fw::Ref<Event> series_;
};

TEST_F(CalendarSeries, TheSelectionFollowsTheNewCopyOfItsSlot) {
  const auto& first = Access::Rebuild(*cal_, At("2024-03-04"), At("2024-03-08"));
  // Held by its own reference, so the old copy outlives the rebuild below and can be compared with
  // the new one.
  const auto wednesday = shownAt(first, "2024-03-06 09:00");
  ASSERT_TRUE(wednesday);
  cal_->SelectEvent(wednesday, false);
  const auto& second = Access::Rebuild(*cal_, At("2024-03-04"), At("2024-03-08"));
  const auto fresh = shownAt(second, "2024-03-06 09:00");
  // Guards the checks that follow: if the rebuild handed back the same object, they would pass
  // without the selection having followed anything.
  ASSERT_NE(fresh, wednesday);
  EXPECT_TRUE(cal_->IsEventSelected(fresh));
  EXPECT_EQ(cal_->SelectedEvent(), fresh);
}

// An override moved to another day still stands for its slot.
TEST_F(CalendarSeries, AnOverrideAndItsSlotsOccurrenceAreOneSelection) {
  const auto occurrence = shownAt(Access::Rebuild(*cal_, At("2024-03-04"), At("2024-03-08")), "2024-03-06 09:00");
  cal_->SelectEvent(occurrence, false);
  const auto moved = series_->CreateOccurrence(At("2024-03-06 09:00"), false);
  // Moves the override from its slot on the 6th to the 7th, still inside the rebuilt days, so a
  // match by start time would miss it.
  moved->StartDateTime(At("2024-03-07 14:00"));
  moved->EndDateTime(At("2024-03-07 15:00"));
  cal_->AddEvent(moved);
  EXPECT_TRUE(Access::SameSelection(occurrence, moved));
  Access::Rebuild(*cal_, At("2024-03-04"), At("2024-03-08"));
  // The occurrence was selected, never the override; the rebuild hands the selection over because
  // both stand for the slot of 6 March 09:00.
  EXPECT_EQ(cal_->SelectedEvent(), moved);
  EXPECT_TRUE(cal_->IsEventSelected(moved));

  // Other slots, the series itself and plain events are other selections.
  const auto& shown = Access::Rebuild(*cal_, At("2024-03-04"), At("2024-03-08"));
  EXPECT_FALSE(Access::SameSelection(shownAt(shown, "2024-03-04 09:00"), shownAt(shown, "2024-03-05 09:00")));
  // The series and its first occurrence share a start time, yet selecting one is not selecting the
  // other.
  EXPECT_FALSE(Access::SameSelection(series_, shownAt(shown, "2024-03-04 09:00")));
  // Two plain events with equal title and times remain separate selections, since they are
  // different objects with no common slot.
  EXPECT_FALSE(Access::SameSelection(HourAt("2024-03-04 09:00"), HourAt("2024-03-04 09:00")));
  EXPECT_FALSE(Access::SameSelection(nullptr, moved));
}

// A selected series object has no shown copy: it stays as it was.
TEST_F(CalendarSeries, ASelectedSeriesStaysItself) {
  cal_->SelectEvent(series_, false);
  for (const auto& e : Access::Rebuild(*cal_, At("2024-03-04"), At("2024-03-08"))) EXPECT_FALSE(cal_->IsEventSelected(e));
  EXPECT_EQ(cal_->SelectedEvent(), series_);
}

// ---- Per-day values ---------------------------------------------------------------------

// Only the colour 0 means none; any other, opaque ones included, is kept.
TEST_F(CalendarStore, DayTitleColoursAreKeptByDayAndOnlyZeroRemoves) {
  using SetColour = void (Calendar::*)(const fw::Ref<fw::DateTime>&, fw::Color);
  using GetColour = fw::Color (Calendar::*)(const fw::Ref<fw::DateTime>&) const;
  // Getter and setter share one name, so the member pointer types pick the overload; the loop then
  // puts background and text colours through the same steps.
  const std::pair<SetColour, GetColour> accessors[] = {
      {&Calendar::DayTitleBackgroundColor, &Calendar::DayTitleBackgroundColor},
      {&Calendar::DayTitleTextColor, &Calendar::DayTitleTextColor}};
  for (const auto& [set, get] : accessors) {
    const auto morning = At("2024-03-04 08:00"), evening = At("2024-03-04 22:30");
    EXPECT_EQ(std::invoke(get, cal_.get(), morning), fw::Color());
    std::invoke(set, cal_.get(), morning, fw::Color::RGB(200, 0, 0));
    // Set at 08:00 and read at 22:30: the time of day plays no part in the lookup, while the next
    // day still has no colour.
    EXPECT_EQ(std::invoke(get, cal_.get(), evening), fw::Color::RGB(200, 0, 0));  // the same day
    EXPECT_EQ(std::invoke(get, cal_.get(), At("2024-03-05 08:00")), fw::Color());
    std::invoke(set, cal_.get(), evening, fw::Color::RGB(0, 0, 0, 255));  // a transparent black is a colour too
    EXPECT_EQ(std::invoke(get, cal_.get(), morning), fw::Color::RGB(0, 0, 0, 255));
    const int64_t before = repaints();
    std::invoke(set, cal_.get(), morning, fw::Color());
    std::invoke(set, cal_.get(), morning, fw::Color());  // nothing left to remove: repaints all the same
    std::invoke(set, cal_.get(), nullptr, fw::Color::RGB(1, 2, 3));
    EXPECT_EQ(std::invoke(get, cal_.get(), evening), fw::Color());
    EXPECT_EQ(std::invoke(get, cal_.get(), nullptr), fw::Color());
    // Three calls, two repaints: both removals count, the second although no colour was left, and
    // the call with a null day is ignored.
    EXPECT_EQ(repaints() - before, 2);
  }
}

TEST_F(CalendarStore, AMonthDayTitleOfBlanksRemovesTheTitle) {
  const auto day = At("2024-03-04 08:00");
  cal_->MonthDayTitle(day, QStringLiteral("  Fair  "));
  // A title with visible text is kept exactly as given, outer spaces included, and is found from
  // any time that day.
  EXPECT_EQ(cal_->MonthDayTitle(At("2024-03-04 23:59")), "  Fair  ");
  // Spaces and tabs alone count as no title, so this takes away the one stored above.
  cal_->MonthDayTitle(day, QStringLiteral(" \t "));
  EXPECT_EQ(cal_->MonthDayTitle(day), "");
  cal_->MonthDayTitle(nullptr, QStringLiteral("x"));
  // A null day stores nothing and reads back as an empty title.
  EXPECT_EQ(cal_->MonthDayTitle(nullptr), "");
}

}  // namespace
