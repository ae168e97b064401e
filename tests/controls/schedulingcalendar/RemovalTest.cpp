// Removing events, whole series, restrictions and view buttons, and what
// each removal clears; the restriction tooltip and the navigation test.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Restriction = KestovaVuvOzodoravRestriction;
using Views = Calendar::CalendarViews;

namespace {

// Checks what is left behind when events, series, restrictions and view buttons are taken off a
// calendar, both in its lists and in its selection, focus and drag state. Each fixture test starts
// with a_, b_ and c_ at indexes 0, 1 and 2 and a handler counting selection changes. Tests that
// select something zero that counter afterwards, and repaints are compared with an earlier
// reading, so that only later steps are measured. State without a public accessor goes through
// Access. The last two tests build their own restriction or calendar.
class Removal : public testing::Test {
 protected:
  void SetUp() override {
    cal_ = std::make_unique<Calendar>();
    cal_->SelectionChanged = [this] { ++selectionChanges_; };
    a_ = HourAt("2024-03-04 09:00", QStringLiteral("a"));
    b_ = HourAt("2024-03-05 09:00", QStringLiteral("b"));
    c_ = HourAt("2024-03-06 09:00", QStringLiteral("c"));
    cal_->AddEvents({a_, b_, c_});
  }
  int64_t repaints() const { return Access::Repaints(*cal_); }
  // Sets the frequency before adding, so the event joins the calendar already recurring. The
  // calendar's own object is returned; after the three from SetUp it lands at index 3.
  fw::Ref<Event> daily(const char* start) {
    auto e = HourAt(start, QStringLiteral("daily"));
    e->RecurrenceFrequency(Frequency::Daily);
    cal_->AddEvent(e);
    return e;
  }

  std::unique_ptr<Calendar> cal_;
  int selectionChanges_ = 0;
  fw::Ref<Event> a_, b_, c_;
};

TEST_F(Removal, AnIndexOutsideTheListChangesNothing) {
  cal_->SelectEvent(a_, false);
  selectionChanges_ = 0;
  const int64_t before = repaints();
  // Just below the first index, just past the last, and both 64-bit extremes. Cut to 32 bits,
  // INT64_MIN would become 0 and hit the selected a_.
  for (int64_t index : {int64_t(-1), int64_t(3), INT64_MIN, INT64_MAX}) {
    cal_->RemoveEventAt(index, false);
    cal_->RemoveEventAt(index, true);
  }
  EXPECT_EQ(cal_->LastEventIndex(), 2);
  EXPECT_EQ(repaints(), before);
  EXPECT_EQ(selectionChanges_, 0);
}

TEST_F(Removal, ThePrimaryOfThreeGivesWayToTheLatestOtherOnce) {
  // The order of selection matters here: a_ comes last and so is the primary, although it is first
  // in the calendar. Without it the selection is b_, c_, and the later of the two takes over.
  cal_->SelectEvent(b_, true);
  cal_->SelectEvent(c_, true);
  cal_->SelectEvent(a_, true);
  selectionChanges_ = 0;
  cal_->RemoveEventAt(0, false);
  EXPECT_EQ(selectionChanges_, 1);
  EXPECT_EQ(cal_->SelectedEvent(), c_);
  EXPECT_EQ(cal_->LastSelectedEventIndex(), 1);
  EXPECT_EQ(cal_->EventAt(0), b_);
  // b_ now has index 0, so a removal that reused the old position of a_ would take the wrong
  // event.
  cal_->RemoveEvent(a_, false);  // no longer held
  EXPECT_EQ(cal_->LastEventIndex(), 1);
}

TEST_F(Removal, AnEventNotSelectedRaisesNothingAndIsNoLongerFollowed) {
  cal_->SelectEvent(a_, false);
  selectionChanges_ = 0;
  const int64_t before = repaints();
  cal_->RemoveEvent(b_, false);
  EXPECT_EQ(selectionChanges_, 0);
  EXPECT_EQ(repaints() - before, 1);
  EXPECT_EQ(cal_->SelectedEvent(), a_);
  // Gives a baseline: a title change that still reached the calendar would leave something not
  // current or add a second repaint.
  Access::MarkShownCurrent(*cal_);
  b_->Title(QStringLiteral("changed"));
  EXPECT_TRUE(Access::ShownAllCurrent(*cal_));
  EXPECT_EQ(repaints() - before, 1);
}

// Mended: the keyboard focus does not stay on a removed event.
TEST_F(Removal, TheRemovedEventLeavesDragResizeFocusAndPopover) {
  Access::Dragged(*cal_) = a_;
  Access::Resizing(*cal_) = a_;
  Access::KeyboardFocus(*cal_) = a_;
  Access::PopoverActive(*cal_) = true;
  // Removing a different event first shows that the drag and the focus are cleared by identity,
  // not by just any removal.
  cal_->RemoveEvent(b_, true);
  EXPECT_EQ(Access::Dragged(*cal_), a_);
  EXPECT_EQ(Access::KeyboardFocus(*cal_), a_);
  cal_->RemoveEvent(a_, true);
  EXPECT_FALSE(Access::Dragged(*cal_));
  EXPECT_FALSE(Access::Resizing(*cal_));
  EXPECT_FALSE(Access::KeyboardFocus(*cal_));
  EXPECT_FALSE(Access::PopoverActive(*cal_));
}

TEST_F(Removal, AnEventNeverAddedRequestsNoRepaint) {
  const int64_t before = repaints();
  // Starts when a_ does but is another object, so matching by start time would wrongly remove a_.
  cal_->RemoveEvent(HourAt("2024-03-04 09:00"), false);
  cal_->RemoveEvent(nullptr, true);
  EXPECT_EQ(repaints(), before);
  EXPECT_EQ(cal_->LastEventIndex(), 2);
}

TEST_F(Removal, AGeneratedOccurrenceIsExcludedFromItsSeriesOnce) {
  const auto series = daily("2024-03-04 12:00");
  const auto occurrence = Access::RenderedOccurrence(series, At("2024-03-05 12:00"));
  cal_->SelectEvent(occurrence, false);
  Access::KeyboardFocus(*cal_) = occurrence;
  selectionChanges_ = 0;
  // With false, only this occurrence goes: its start is added to the exclusions of the series,
  // which stays in the list. The second call must not add the same start again, hence a last index
  // of 0.
  cal_->RemoveEvent(occurrence, false);
  cal_->RemoveEvent(occurrence, false);
  EXPECT_EQ(series->LastExcludedOccurrenceIndex(), 0);
  EXPECT_EQ(Show(*series->ExcludedOccurrenceAt(0)), "2024-03-05 12:00 +01:00");
  EXPECT_EQ(cal_->LastEventIndex(), 3);
  EXPECT_EQ(selectionChanges_, 1);
  EXPECT_FALSE(Access::KeyboardFocus(*cal_));
  // The range stops at the start of 6 March, before that day's noon occurrence, so only the
  // excluded one could have been counted.
  const auto& shown = Access::Rebuild(*cal_, At("2024-03-05"), At("2024-03-06"));
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const auto& e) { return e->IsGeneratedOccurrence(); }), 0);
}

TEST_F(Removal, ASeriesGoesWithItsOverridesAndEveryReferenceToIt) {
  const auto series = daily("2024-03-04 12:00");
  const auto first = cal_->CreateOccurrenceOverride(series, At("2024-03-05 12:00"));
  // An unrelated event between the two overrides: the series is at 3, the overrides at 4 and 6.
  // Removal has to skip index 5 while the positions shift, leaving four events.
  cal_->AddEvent(HourAt("2024-03-07 09:00"));
  const auto second = cal_->CreateOccurrenceOverride(series, At("2024-03-06 12:00"));
  ASSERT_EQ(cal_->LastEventIndex(), 6);
  const auto occurrence = Access::RenderedOccurrence(series, At("2024-03-08 12:00"));
  cal_->SelectEvent(b_, true);
  cal_->SelectEvent(occurrence, true);
  Access::KeyboardFocus(*cal_) = second;
  Access::HoveredTooltipObject(*cal_) = first;
  selectionChanges_ = 0;
  // Passing a generated occurrence with true removes the whole series. The occurrence was the
  // primary, so b_ takes over, with one notification for the whole removal.
  cal_->RemoveEvent(occurrence, true);
  EXPECT_EQ(cal_->LastEventIndex(), 3);
  for (int64_t i = 0; i <= cal_->LastEventIndex(); ++i)
    EXPECT_FALSE(KestovaVuvOzodoravSchedule::EventIsInRecurrenceSeries(cal_->EventAt(i), series));
  EXPECT_EQ(selectionChanges_, 1);
  EXPECT_EQ(cal_->SelectedEvent(), b_);
  EXPECT_EQ(cal_->LastSelectedEventIndex(), 0);
  EXPECT_FALSE(Access::KeyboardFocus(*cal_));
  EXPECT_FALSE(Access::HoveredTooltipObject(*cal_));
}

TEST_F(Removal, ASeriesNotSelectedRaisesNothingButStillRepaints) {
  const auto series = daily("2024-03-04 12:00");
  cal_->SelectEvent(a_, false);
  selectionChanges_ = 0;
  // Set with no link to the series, yet the removal still closes the popover.
  Access::PopoverActive(*cal_) = true;
  const int64_t before = repaints();
  cal_->RemoveEventAt(3, true);
  EXPECT_EQ(selectionChanges_, 0);
  EXPECT_EQ(repaints() - before, 1);
  EXPECT_FALSE(Access::PopoverActive(*cal_));
  EXPECT_EQ(cal_->LastEventIndex(), 2);
}

TEST_F(Removal, AllEventsRaiseSelectionChangedOnlyForASelection) {
  const int64_t before = repaints();
  cal_->RemoveAllEvents();
  EXPECT_EQ(selectionChanges_, 0);
  EXPECT_EQ(cal_->LastEventIndex(), -1);
  cal_->RemoveAllEvents();
  EXPECT_EQ(repaints() - before, 2) << "repaints even when empty";
  cal_->AddEvents({a_, b_});
  cal_->SelectEvent(a_, true);
  cal_->SelectEvent(b_, true);
  selectionChanges_ = 0;
  Access::KeyboardFocus(*cal_) = a_;
  cal_->RemoveAllEvents();
  // Two events were selected, but clearing them counts as one change.
  EXPECT_EQ(selectionChanges_, 1);
  EXPECT_FALSE(cal_->SelectedEvent());
  EXPECT_FALSE(Access::KeyboardFocus(*cal_));
}

TEST_F(Removal, ARemovedRestrictionNoLongerRepaints) {
  const auto r = fw::New<Restriction>(At("2024-03-10"), At("2024-03-12"), QStringLiteral("closed"));
  const auto other = fw::New<Restriction>(At("2024-03-20"), At("2024-03-22"), QString());
  cal_->AddRestriction(r);
  cal_->AddRestriction(other);
  const int64_t before = repaints();
  cal_->RemoveRestriction(nullptr);
  // Same dates and description but a different object, so nothing matches and nothing repaints.
  cal_->RemoveRestriction(fw::New<Restriction>(At("2024-03-10"), At("2024-03-12"), QStringLiteral("closed")));
  EXPECT_EQ(repaints(), before);
  cal_->RemoveRestriction(r);
  EXPECT_EQ(cal_->LastRestrictionIndex(), 0);
  EXPECT_EQ(cal_->RestrictionAt(0), other);
  r->Description(QStringLiteral("open"));
  // The one repaint comes from the removal; the new description adds none.
  EXPECT_EQ(repaints() - before, 1);
  cal_->RemoveAllRestrictions();
  cal_->RemoveAllRestrictions();
  EXPECT_EQ(cal_->LastRestrictionIndex(), -1);
  // Restrictions start out disabled, so this is a real change that would repaint if still
  // followed. The total of 3 is one single removal plus two calls to remove all, the second on an
  // empty list.
  other->IsDisabled(false);
  EXPECT_EQ(repaints() - before, 3);
}

TEST_F(Removal, ViewButtonsAreRemovedByViewOrPlace) {
  cal_->RemoveAllViewButtons();
  EXPECT_EQ(cal_->LastViewButtonIndex(), -1);
  cal_->AddViewButton(Views::Month);
  cal_->AddViewButton(Views::WeekAgenda);
  cal_->AddViewButton(Views::Month);
  EXPECT_EQ(cal_->IndexOfViewButton(Views::Month), 0);
  EXPECT_EQ(cal_->IndexOfViewButton(Views::YearList), -1);
  // Duplicates are allowed and only the first match goes: Month, WeekAgenda, Month becomes
  // WeekAgenda, Month.
  cal_->RemoveViewButton(Views::Month);
  ASSERT_EQ(cal_->LastViewButtonIndex(), 1);
  EXPECT_EQ(cal_->ViewButtonAt(0), Views::WeekAgenda);
  EXPECT_EQ(cal_->ViewButtonAt(1), Views::Month);
  const int64_t before = repaints();
  cal_->RemoveViewButton(Views::DayList);
  cal_->RemoveViewButtonAt(2);
  cal_->RemoveViewButtonAt(-1);
  EXPECT_EQ(repaints(), before);
  // Insertion clamps its index where removal ignores a bad one: -5 goes to the front and 99 to the
  // end, giving DayList, WeekAgenda, Month, YearList before index 1 is removed.
  cal_->AddViewButtonAt(-5, Views::DayList);
  cal_->AddViewButtonAt(99, Views::YearList);
  cal_->RemoveViewButtonAt(1);
  EXPECT_EQ(cal_->ViewButtonAt(0), Views::DayList);
  EXPECT_EQ(cal_->ViewButtonAt(1), Views::Month);
  EXPECT_EQ(cal_->ViewButtonAt(2), Views::YearList);
  EXPECT_EQ(cal_->ViewButtonAt(3), Views::Month) << "out of range reads Month";
}

TEST(RestrictionTooltip, DescriptionOrDefaultAndUnavailableWhenDisabled) {
  struct Case {
    const char* description;
    bool disabled;
    const char* expected;
  };
  // Surrounding spaces are trimmed, and a description of spaces alone falls back to the default
  // text. The disabled state adds a second line to either.
  for (const Case& c : {Case{"  Inventory  ", true, "Inventory\nUnavailable"}, Case{"   ", false, "Restricted date"},
                        Case{"", true, "Restricted date\nUnavailable"}, Case{"Audit", false, "Audit"}}) {
    Restriction r(At("2024-03-10"), At("2024-03-12"), QString::fromLatin1(c.description));
    r.IsDisabled(c.disabled);
    EXPECT_EQ(Access::TooltipText(r).toStdString(), c.expected) << '"' << c.description << '"';
  }
}

TEST(ViewNavigation, OfferedUnlessBothBoundsAreSet) {
  Calendar cal;
  EXPECT_TRUE(Access::NavigationAllowed(cal));
  cal.DisplayDateMinimum(At("2024-01-01"));
  EXPECT_TRUE(Access::NavigationAllowed(cal));
  // Navigation goes away even though the bounds lie almost a year apart.
  cal.DisplayDateMaximum(At("2024-12-31"));
  EXPECT_FALSE(Access::NavigationAllowed(cal));
  // Null lifts the minimum; the maximum that remains does not block navigation by itself.
  cal.DisplayDateMinimum(nullptr);
  EXPECT_TRUE(Access::NavigationAllowed(cal));
}

}  // namespace
