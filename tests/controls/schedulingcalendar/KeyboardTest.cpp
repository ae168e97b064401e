// Keyboard input at scale factors 1 and 2, through synthesised Qt key
// events on a painted calendar: focus movement over slots and events, Shift
// ranges, the period keys, Return and Escape; which event the focus steps
// to; the scrolling that keeps the focus in view; slots and the focus
// rectangle.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/ui/Keyboard.h"
#include "framework/values/Locale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;
using kestova::test::EffectiveScale;

namespace keyboard {

fw::Ref<Event> lasting(const char* start, const char* end, const QString& title) {
  return fw::New<Event>(title, QString(), At(start), At(end));
}

// Turns an absent date into the text "Nil", so a test can compare a missing focus or anchor as a
// string instead of dereferencing null.
std::string show(const Calendar::DateRef& d) { return d ? Show(*d) : "Nil"; }

class Keys : public calendartest::InUSEnglish, public testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    InUSEnglish::SetUp();
    // The scale is in force before a calendar is made, and TearDown drops it before the base
    // fixture's own teardown, the reverse of this order.
    scale_ = std::make_unique<EffectiveScale>(GetParam());
    fw::Keyboard::StartTracking();
  }
  void TearDown() override {
    scale_.reset();
    InUSEnglish::TearDown();
  }
  // Friday 15 March 2024 10:30, weeks from Sunday; the events it raises logged.
  Calendar* place(int width, int height, Views view = Views::Month) {
    cal_ = Add<Calendar>(0, 0, width, height);
    cal_->FirstDayOfWeek(1);
    cal_->ViewMode(view);
    cal_->DisplayDate(At("2024-03-15 10:30"));
    cal_->TimeMarkerVisible(false);
    // The handlers are attached after the view and the dates are set, so that set-up leaves
    // nothing in the log. They share one list, which lets a test check the order between different
    // events as well as their number.
    cal_->SelectionChanged = [this] { log_.push_back("SelectionChanged"); };
    cal_->EventSelected = [this](const auto& e) { log_.push_back("EventSelected " + e->Title().toStdString()); };
    cal_->DateDoubleClicked = [this](const auto& d) { log_.push_back("DateDoubleClicked " + Show(*d)); };
    cal_->EventDoubleClicked = [this](const auto& e) {
      log_.push_back("EventDoubleClicked " + e->Title().toStdString());
    };
    cal_->DateRangeSelected = [this](const auto& s, const auto& e) {
      log_.push_back("DateRangeSelected " + Show(*s) + " to " + Show(*e));
    };
    return cal_;
  }
  // Paints, so the hit lists hold what is on the screen.
  void paint() {
    // Open runs once for a test, while Render runs at each call. A test that adds events calls
    // this before it relies on what is on the screen, and again where a key may have changed the
    // picture.
    if (!opened_) Open();
    opened_ = true;
    Render(cal_, GetParam());
  }
  // The result says whether the calendar handled the key, which is separate from whether anything
  // was raised: Return with no focus gives true and an empty log.
  bool key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    return testinput::Key(cal_, qtKey, text, mods);
  }
  std::vector<std::string> take() {
    std::vector<std::string> out;
    // Swapping empties the log, so each call returns what was raised since the call before.
    // Calling it without using the result discards what earlier steps logged.
    out.swap(log_);
    return out;
  }
  // The end is exclusive: a single selected day reads from its midnight to the midnight after, and
  // one agenda slot from 10:15 to 10:30.
  std::string range() const { return show(cal_->SelectedRangeStart()) + " to " + show(cal_->SelectedRangeEnd()); }
  std::string focus() const { return show(Access::KeyboardFocusDate(*cal_)); }

  // Null until place() runs. The helpers for painting, keys, range and focus use it unchecked, so
  // a test calls place() first.
  Calendar* cal_ = nullptr;
  std::vector<std::string> log_;
  bool opened_ = false;
  std::unique_ptr<EffectiveScale> scale_;
};

// ---- Keys ----

TEST_P(Keys, TheFirstKeyStartsAtTheDisplayDateAndAnEmptyDayIsSteppedOver) {
  place(700, 600);
  paint();
  EXPECT_EQ(focus(), "Nil");
  // With no focus yet, the step counts from the display date, 15 March 10:30. That day has no
  // events to visit, so the focus lands on the 16th and keeps its 10:30, while the range raised
  // covers the whole day from midnight.
  EXPECT_TRUE(key(Qt::Key_Right));
  EXPECT_EQ(focus(), "2024-03-16 10:30 +01:00");
  EXPECT_EQ(take(), std::vector<std::string>{"DateRangeSelected 2024-03-16 00:00 +01:00 to 2024-03-17 00:00 +01:00"});
}

TEST_P(Keys, RightVisitsTheDaysEventsInOrderThenTheNextDay) {
  place(700, 600);
  const auto a = lasting("2024-03-15 09:00", "2024-03-15 10:00", "A");
  const auto b = lasting("2024-03-15 14:00", "2024-03-15 15:00", "B");
  // Added in reverse, so that visiting A first shows the order comes from the start times and not
  // from the order of adding.
  cal_->AddEvents({b, a});
  paint();
  // A starts at 09:00, before the 10:30 of the display date, and is still visited: in Month the
  // slot is the whole day.
  key(Qt::Key_Right);
  EXPECT_EQ(take(), (std::vector<std::string>{"SelectionChanged", "EventSelected A"}));
  EXPECT_EQ(cal_->SelectedEvent(), a);
  EXPECT_EQ(Access::KeyboardFocus(*cal_), a);
  key(Qt::Key_Right);
  EXPECT_EQ(take(), (std::vector<std::string>{"SelectionChanged", "EventSelected B"}));
  // This is the index of the last selected event, one less than their number, so 0 means B
  // replaced A rather than joining it.
  EXPECT_EQ(cal_->LastSelectedEventIndex(), 0);
  key(Qt::Key_Right);
  // Leaving an event for a day clears the event selection, hence SelectionChanged before the
  // range. In the test above nothing was selected, so the range came alone.
  EXPECT_EQ(take(), (std::vector<std::string>{"SelectionChanged",
                                              "DateRangeSelected 2024-03-16 00:00 +01:00 to 2024-03-17 00:00 +01:00"}));
  EXPECT_FALSE(Access::KeyboardFocus(*cal_));
}

TEST_P(Keys, LeftGoesToTheLastEventOfTheDayBeforeThenThatDay) {
  place(700, 600);
  const auto early = lasting("2024-03-14 08:00", "2024-03-14 09:00", "early");
  const auto late = lasting("2024-03-14 16:00", "2024-03-14 17:00", "late");
  cal_->AddEvents({early, late});
  paint();
  // Puts the focus in place without a key press, so the steps below count from a known day.
  Access::FocusDate(*cal_, At("2024-03-15 10:30"));
  key(Qt::Key_Left);
  EXPECT_EQ(Access::KeyboardFocus(*cal_), late);
  key(Qt::Key_Left);
  EXPECT_EQ(Access::KeyboardFocus(*cal_), early);
  take();
  key(Qt::Key_Left);  // back out onto the day itself, at its start
  EXPECT_FALSE(Access::KeyboardFocus(*cal_));
  // Stepping out of an event backwards gives the day's midnight, not the 08:00 of the event just
  // left.
  EXPECT_EQ(focus(), "2024-03-14 00:00 +01:00");
  EXPECT_EQ(range(), "2024-03-14 00:00 +01:00 to 2024-03-15 00:00 +01:00");
}

TEST_P(Keys, AgendaDownStepsAQuarterHourAndShiftUpGrowsTheRange) {
  place(800, 600, Views::WeekAgenda);
  paint();
  Access::FocusDate(*cal_, At("2024-03-15 10:00"));
  key(Qt::Key_Down);
  // One step moves from 10:00 to 10:15, and the range is that single quarter hour.
  EXPECT_EQ(range(), "2024-03-15 10:15 +01:00 to 2024-03-15 10:30 +01:00");
  Access::FocusDate(*cal_, At("2024-03-15 10:00"));
  for (int i = 0; i < 3; ++i) key(Qt::Key_Up, Qt::ShiftModifier);
  // Three steps up from 10:00 put the focus at 09:15. The range runs from the earlier slot's start
  // to the later slot's end, so the anchor's own quarter hour stays inside and the end is 10:15.
  EXPECT_EQ(range(), "2024-03-15 09:15 +01:00 to 2024-03-15 10:15 +01:00");
  EXPECT_EQ(show(Access::RangeAnchor(*cal_)), "2024-03-15 10:00 +01:00");
}

TEST_P(Keys, MonthShiftRangesCoverWholeDaysBothWays) {
  place(700, 600);
  paint();
  Access::FocusDate(*cal_, At("2024-03-15 10:30"));
  key(Qt::Key_Right, Qt::ShiftModifier);
  key(Qt::Key_Right, Qt::ShiftModifier);
  // The anchor is the 15th and the focus the 17th. Both days are covered, so the exclusive end is
  // the midnight that begins the 18th.
  EXPECT_EQ(range(), "2024-03-15 00:00 +01:00 to 2024-03-18 00:00 +01:00");
  // Escape ends the first range, so the leftward one below starts from a fresh anchor.
  key(Qt::Key_Escape);
  Access::FocusDate(*cal_, At("2024-03-15 10:30"));
  key(Qt::Key_Left, Qt::ShiftModifier);
  key(Qt::Key_Left, Qt::ShiftModifier);
  // Going left, the focus reaches the 13th and the anchor's day stays covered, which puts the end
  // at the start of the 16th.
  EXPECT_EQ(range(), "2024-03-13 00:00 +01:00 to 2024-03-16 00:00 +01:00");
}

TEST_P(Keys, ShiftRightFromAnEventTurnsIntoASlotRangeFromItsSlot) {
  place(800, 600, Views::WeekAgenda);
  // The start is deliberately off the quarter hour, to tell the rounded anchor from the unrounded
  // focus.
  const auto e = lasting("2024-03-13 10:07", "2024-03-13 11:00", "e");
  cal_->AddEvent(e);
  paint();
  Access::FocusOn(*cal_, e);
  key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_FALSE(Access::KeyboardFocus(*cal_));
  EXPECT_EQ(focus(), "2024-03-14 10:07 +01:00");
  EXPECT_EQ(show(Access::RangeAnchor(*cal_)), "2024-03-13 10:00 +01:00");
  // The anchor is rounded down to its slot, 10:00, but the focus keeps the event's 10:07 a day
  // later. The range ends a quarter hour after that focus, at 10:22.
  EXPECT_EQ(range(), "2024-03-13 10:00 +01:00 to 2024-03-14 10:22 +01:00");
}

TEST_P(Keys, ShiftFromAnEventAddsTheNextEventToTheSelection) {
  place(700, 600);
  const auto a = lasting("2024-03-15 09:00", "2024-03-15 10:00", "A");
  // Four days after A, so the Shift step has to reach over the empty days between them instead of
  // stopping on the 16th.
  const auto b = lasting("2024-03-19 09:00", "2024-03-19 10:00", "B");
  cal_->AddEvents({a, b});
  paint();
  Access::FocusOn(*cal_, a);
  // The focused event and the selected events are separate state, so the test sets both.
  cal_->SelectEvent(a, false);
  key(Qt::Key_Right, Qt::ShiftModifier);
  // The index 1 means two events are selected: B was added and A kept.
  EXPECT_EQ(cal_->LastSelectedEventIndex(), 1);
  EXPECT_EQ(Access::KeyboardFocus(*cal_), b);
  take();
  key(Qt::Key_Right, Qt::ShiftModifier);  // nothing further: the focus stays
  EXPECT_EQ(Access::KeyboardFocus(*cal_), b);
  EXPECT_TRUE(take().empty());
}

TEST_P(Keys, ListViewsStepThePeriodOrTheDay) {
  place(800, 500, Views::WeekList);
  paint();
  cal_->DisplayDate(At("2024-03-15 10:30"));
  key(Qt::Key_Right, Qt::ShiftModifier);  // Shift plays no part
  // In WeekList a step is a whole period, 7 days from the 15th to the 22nd, with the time of day
  // kept. In DayList below the same key moves one day.
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-03-22 10:30 +01:00");
  EXPECT_EQ(focus(), "2024-03-22 10:30 +01:00");
  EXPECT_EQ(range(), "2024-03-22 00:00 +01:00 to 2024-03-23 00:00 +01:00");
  cal_->ViewMode(Views::DayList);
  cal_->DisplayDate(At("2024-03-15 10:30"));
  Access::FocusDate(*cal_, At("2024-03-15 10:30"));
  key(Qt::Key_Right);
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-03-16 10:30 +01:00");
  EXPECT_EQ(focus(), "2024-03-16 10:30 +01:00");
}

TEST_P(Keys, EscapeClosesThePopoverAndClearsBothSelectionsKeepingTheDay) {
  place(700, 600);
  const auto e = lasting("2024-03-15 09:00", "2024-03-15 10:00", "e");
  cal_->AddEvent(e);
  paint();
  Access::FocusOn(*cal_, e);
  cal_->SelectEvent(e, false);
  Access::OpenPopover(*cal_, At("2024-03-15"), 300, 300);
  ASSERT_TRUE(Access::PopoverActive(*cal_));
  EXPECT_TRUE(key(Qt::Key_Escape));
  EXPECT_FALSE(Access::PopoverActive(*cal_));
  // With no event selected the last index is -1.
  EXPECT_EQ(cal_->LastSelectedEventIndex(), -1);
  EXPECT_FALSE(cal_->SelectedRangeStart());
  EXPECT_FALSE(Access::KeyboardFocus(*cal_));
  // Escape lets go of the event but not of the place: the focus becomes a plain date at the
  // event's start, so arrows can go on from there.
  EXPECT_EQ(focus(), "2024-03-15 09:00 +01:00");
}

TEST_P(Keys, ControlWithAnArrowActsAsTheArrowAlone) {
  place(700, 600);
  paint();
  Access::FocusDate(*cal_, At("2024-03-15 10:30"));
  key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(focus(), "2024-03-16 10:30 +01:00");
  EXPECT_EQ(range(), "2024-03-16 00:00 +01:00 to 2024-03-17 00:00 +01:00");
  // A view value outside the nine answers the arrows as Month does.
  cal_->ViewMode(Views(42));
  EXPECT_TRUE(key(Qt::Key_Down));
  // The focus on the 16th outlives the change of view, and Down adds a week to it, giving the
  // 23rd.
  EXPECT_EQ(focus(), "2024-03-23 10:30 +01:00");
}

TEST_P(Keys, ReturnDoubleClicksTheFocusAndKeypadEnterIsPassedOn) {
  place(700, 600);
  const auto e = lasting("2024-03-15 09:00", "2024-03-15 10:00", "e");
  cal_->AddEvent(e);
  paint();
  EXPECT_TRUE(key(Qt::Key_Return));  // nothing focused: handled, nothing raised
  EXPECT_TRUE(take().empty());
  Access::FocusDate(*cal_, At("2024-03-15 10:30"));
  key(Qt::Key_Return);
  Access::FocusOn(*cal_, e);
  key(Qt::Key_Return);
  // The date raised is the focus time itself, 10:30, not the midnight at which its Month slot
  // starts.
  EXPECT_EQ(take(), (std::vector<std::string>{"DateDoubleClicked 2024-03-15 10:30 +01:00", "EventDoubleClicked e"}));
  EXPECT_FALSE(key(Qt::Key_Enter, Qt::KeypadModifier));
  EXPECT_FALSE(key(Qt::Key_Home));
  EXPECT_FALSE(key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
  // A disabled calendar passes on even an arrow it would otherwise handle, and raises nothing.
  cal_->Enabled(false);
  EXPECT_FALSE(key(Qt::Key_Right));
  EXPECT_TRUE(take().empty());
}

TEST_P(Keys, PageDownChangesThePeriodButKeepsTheSelections) {
  place(700, 600);
  const auto e = lasting("2024-03-15 09:00", "2024-03-15 10:00", "e");
  cal_->AddEvent(e);
  paint();
  Access::FocusOn(*cal_, e);
  cal_->SelectEvent(e, false);
  EXPECT_TRUE(key(Qt::Key_PageDown));
  // A month on keeps the wall time of 10:30. The offset goes from +01:00 to +02:00 because summer
  // time begins between the two dates.
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-04-15 10:30 +02:00");
  EXPECT_EQ(Access::KeyboardFocusDate(*cal_), cal_->DisplayDate());
  EXPECT_FALSE(Access::KeyboardFocus(*cal_));
  EXPECT_FALSE(Access::RangeAnchor(*cal_));
  // The selection survives although the event lies in the month that was left; only the focused
  // event and the range anchor are dropped.
  EXPECT_EQ(cal_->SelectedEvent(), e);
  EXPECT_TRUE(key(Qt::Key_PageUp));
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-03-15 10:30 +01:00");
}

TEST_P(Keys, TheDisplayDateStaysAtItsMaximumWhileTheFocusMovesOn) {
  place(700, 600, Views::DayAgenda);
  cal_->DisplayDateMaximum(At("2024-03-15 12:00"));
  paint();
  Access::FocusDate(*cal_, At("2024-03-15 10:30"));
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  EXPECT_EQ(focus(), "2024-03-17 10:30 +01:00");
  // The first step would show the 16th at 10:30, past the maximum, so the display date is held at
  // exactly 12:00 on the 15th. The focus has no such limit.
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-03-15 12:00 +01:00");
  // The day cells are laid out by painting, so the focus rectangle is asked for after a fresh one.
  paint();
  EXPECT_FALSE(Access::FocusBounds(*cal_));  // no day cell holds the focus
}

// ---- Targeting ----

TEST_P(Keys, AgendaSlotCandidatesThenTheNearestLaterSlot) {
  place(800, 600, Views::DayAgenda);
  const auto e5 = lasting("2024-03-15 10:05", "2024-03-15 10:30", "5");
  const auto e10 = lasting("2024-03-15 10:10", "2024-03-15 10:30", "10");
  const auto e20 = lasting("2024-03-15 10:20", "2024-03-15 10:30", "20");
  cal_->AddEvents({e20, e10, e5});
  paint();
  const auto slot = At("2024-03-15 10:00");
  // The slot holds starts from 10:00 up to but not including 10:15, here 10:05 and 10:10. Forward
  // takes the earliest and backward the latest; the 10:20 event belongs to the next slot.
  EXPECT_EQ(Access::InSlot(*cal_, slot, true, nullptr), e5);
  EXPECT_EQ(Access::InSlot(*cal_, slot, false, nullptr), e10);
  // Given a current event, the search goes on past it, and after 10:10 this slot has nothing left.
  EXPECT_FALSE(Access::InSlot(*cal_, slot, true, e10));
  // The two numbers are a step in days and minutes. The 10:15 slot is the nearest later one
  // holding an event.
  EXPECT_EQ(Access::InDirection(*cal_, slot, e10, 0, 15, true), e20);
  EXPECT_FALSE(Access::InDirection(*cal_, slot, e5, 0, -15, false));
  // The same through the keys: slot, 10:05, 10:10, then a quarter hour on
  // from 10:10 (unrounded), then that slot's event.
  Access::FocusDate(*cal_, slot);
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  EXPECT_EQ(Access::KeyboardFocus(*cal_), e10);
  key(Qt::Key_Down);
  EXPECT_EQ(focus(), "2024-03-15 10:25 +01:00");
  key(Qt::Key_Down);
  // The focus time of 10:25 lies in the 10:15 slot, so the event at 10:20 is reached even though
  // it starts before the focus.
  EXPECT_EQ(Access::KeyboardFocus(*cal_), e20);
}

TEST_P(Keys, TheAllDayBandBelongsToTheMidnightSlot) {
  place(800, 600, Views::DayAgenda);
  const auto allDay = lasting("2024-03-15 00:00", "2024-03-16 00:00", "all");
  allDay->AllDay(true);
  const auto early = lasting("2024-03-15 00:05", "2024-03-15 01:00", "early");
  const auto long30 = lasting("2024-03-15 10:05", "2024-03-16 16:05", "long");
  cal_->AddEvents({early, long30, allDay});
  paint();
  const auto midnight = At("2024-03-15 00:00");
  // AllDay first, then by start: the 30-hour event is in the band but not AllDay.
  EXPECT_EQ(Access::InSlot(*cal_, midnight, true, nullptr), allDay);
  EXPECT_EQ(Access::InSlot(*cal_, midnight, true, allDay), early);
  EXPECT_EQ(Access::InSlot(*cal_, midnight, true, early), long30);
  // Band events answer to midnight alone: neither the next quarter hour nor 10:00, the slot of the
  // long event's real start, finds them.
  EXPECT_FALSE(Access::InSlot(*cal_, At("2024-03-15 00:15"), true, nullptr));
  EXPECT_FALSE(Access::InSlot(*cal_, At("2024-03-15 10:00"), true, nullptr));
  // The directional scan skips the 30-hour event: its own slot is 10:00.
  EXPECT_FALSE(Access::InDirection(*cal_, At("2024-03-15 08:00"), nullptr, 0, 15, true));
}

TEST_P(Keys, EqualStartsKeepTheExchangeSortsOrder) {
  place(700, 600);
  const auto x1 = lasting("2024-03-15 10:00", "2024-03-15 11:00", "X1");
  const auto x2 = lasting("2024-03-15 10:00", "2024-03-15 11:00", "X2");
  const auto y = lasting("2024-03-15 09:00", "2024-03-15 11:00", "Y");
  cal_->AddEvents({x1, x2, y});
  paint();
  auto& rendered = Access::Rendered(*cal_);
  // This writes into the calendar's own list, so it must come after the paint that fills it.
  rendered = {x1, x2, y};  // stored order as given
  const auto day = At("2024-03-15");
  EXPECT_EQ(Access::InSlot(*cal_, day, true, nullptr), y);
  // The order follows from the swaps: x1 is compared with x2 and stays, then y is earlier and
  // changes places with x1, giving y, x2, x1. A stable sort would give y, x1, x2 and fail here.
  EXPECT_EQ(Access::InSlot(*cal_, day, true, y), x2);
  EXPECT_EQ(Access::InSlot(*cal_, day, true, x2), x1);
  EXPECT_EQ(Access::InSlot(*cal_, day, false, nullptr), x1);
}

TEST_P(Keys, ADayMoveTakesTheNearestDayAndItsFirstRenderedEvent) {
  place(700, 600);
  const auto late = lasting("2024-03-18 15:00", "2024-03-18 16:00", "late");
  const auto early = lasting("2024-03-18 08:00", "2024-03-18 09:00", "early");
  const auto far = lasting("2024-03-20 08:00", "2024-03-20 09:00", "far");
  cal_->AddEvents({far, late, early});
  paint();
  auto& rendered = Access::Rendered(*cal_);
  rendered = {far, late, early};
  // The 18th is nearer than the 20th, so being first in the list does not help far. Within the
  // 18th the list order decides, not the start time, so the 15:00 event wins over the 08:00 one.
  EXPECT_EQ(Access::InDirection(*cal_, At("2024-03-15"), nullptr, 1, 0, true), late);
  EXPECT_FALSE(Access::InDirection(*cal_, At("2024-03-15"), nullptr, -1, 0, false));
}

TEST_P(Keys, OnScreenEqualScoresGoToTheEarlierRenderedEvent) {
  place(700, 600);
  // Below-left and below-right of Wednesday 13th: the same score.
  const auto left = lasting("2024-03-19 09:00", "2024-03-19 10:00", "left");
  const auto right = lasting("2024-03-21 09:00", "2024-03-21 10:00", "right");
  const auto level = lasting("2024-03-13 09:00", "2024-03-13 10:00", "level");
  cal_->AddEvents({left, right, level});
  paint();
  const auto& rendered = Access::Rendered(*cal_);
  // Painting decides the order of the list, so the test looks up which of the two comes first
  // instead of assuming it.
  const auto first =
      std::find_if(rendered.begin(), rendered.end(), [&](const auto& e) { return e == left || e == right; });
  ASSERT_NE(first, rendered.end());
  Access::FocusDate(*cal_, At("2024-03-13"));
  ASSERT_TRUE(Access::FocusBounds(*cal_));
  // A step of 7 days means downwards. The 19th and the 21st lie one column either side of the 13th
  // in the row below, so neither is closer.
  EXPECT_EQ(Access::OnScreen(*cal_, 7, 0, true), *first);
  // Level with the focus centre: never left or right of it.
  EXPECT_NE(Access::OnScreen(*cal_, 1, 0, false), level);
  EXPECT_NE(Access::OnScreen(*cal_, -1, 0, false), level);
  Access::FocusOn(*cal_, level);  // the focused event itself is never a target
  EXPECT_NE(Access::OnScreen(*cal_, 0, 15, true), level);
}

TEST_P(Keys, TheDayAndRenderedOrderHelpers) {
  place(700, 600);
  const auto a = lasting("2024-03-15 09:00", "2024-03-15 10:00", "a");
  const auto b = lasting("2024-03-15 11:00", "2024-03-15 12:00", "b");
  const auto bg = lasting("2024-03-15 12:00", "2024-03-15 13:00", "bg");
  bg->IsBackground(true);
  cal_->AddEvents({a, b, bg});
  paint();
  auto& rendered = Access::Rendered(*cal_);
  rendered = {a, bg, b};
  Access::FocusDate(*cal_, At("2024-03-15"));
  EXPECT_EQ(Access::OnFocusDate(*cal_, true), a);
  // The background event starts later than b, yet b is the day's last target.
  EXPECT_EQ(Access::OnFocusDate(*cal_, false), b);
  Access::FocusOn(*cal_, a);
  // With a focused, the search starts beyond it: b follows, and nothing on the day comes before.
  EXPECT_EQ(Access::OnFocusDate(*cal_, true), b);
  EXPECT_FALSE(Access::OnFocusDate(*cal_, false));
  EXPECT_EQ(Access::RenderedBeside(*cal_, true), b);  // the background event skipped
  EXPECT_FALSE(Access::RenderedBeside(*cal_, false));
}

// ---- Keeping the focus visible ----

TEST_P(Keys, TheAgendaScrollsJustEnoughForTheFocusedQuarterHour) {
  place(800, 600, Views::WeekAgenda);  // grid from 104: 496 visible, hours of 40
  paint();
  ASSERT_EQ(Access::SlotHeight(*cal_), 40);
  Access::FocusDate(*cal_, At("2024-03-15 12:45"));
  key(Qt::Key_Down);
  // The focus moves to 13:00, whose quarter hour ends at 13.25 * 40 = 530. With 496 visible,
  // scrolling by 34 brings that bottom edge just into view.
  EXPECT_DOUBLE_EQ(Access::AgendaScroll(*cal_), 34);
  Access::AgendaScroll(*cal_) = 400;
  Access::FocusDate(*cal_, At("2024-03-15 08:15"));
  key(Qt::Key_Up);
  // The focus moves up to 08:00, at 8 * 40 = 320, above the scroll of 400, so its top edge is
  // brought to the top of the grid.
  EXPECT_DOUBLE_EQ(Access::AgendaScroll(*cal_), 320);
  // The band starts at the focus time itself, not its slot.
  Access::AgendaScroll(*cal_) = 450;
  Access::FocusDate(*cal_, At("2024-03-15 10:07"));
  Access::KeepVisible(*cal_);
  EXPECT_NEAR(Access::AgendaScroll(*cal_), (10 + 7 / 60.0) * 40, 1e-9);
}

TEST_P(Keys, TheMonthScrollsARowIntoViewAndTheBasicViewsNever) {
  place(700, 600);
  cal_->MonthDayHeight(100);
  paint();
  ASSERT_EQ(Access::RowHeight(*cal_), 100);
  // Eight weeks and three days after the first cell of the scrolled strip is the middle of row 8,
  // which spans 800 to 900 at this row height.
  const auto row8 = Access::FirstCell(*cal_, cal_->DisplayDate())->AddInterval(fw::DateInterval(0, 0, 8 * 7 + 3));
  Access::FocusDate(*cal_, row8);
  Access::MonthScroll(*cal_) = 600;
  Access::KeepVisible(*cal_);
  // Row 8 is already wholly in view, so nothing moves.
  EXPECT_EQ(Access::MonthScroll(*cal_), 600);
  Access::MonthScroll(*cal_) = 200;
  Access::KeepVisible(*cal_);
  // The row's bottom edge at 900 is brought to the lower edge of the view, which shows 535 of the
  // strip: 900 - 535 = 365.
  EXPECT_EQ(Access::MonthScroll(*cal_), 365);
  Access::MonthScroll(*cal_) = 1000;  // a row above the view comes to the top
  Access::KeepVisible(*cal_);
  EXPECT_EQ(Access::MonthScroll(*cal_), 800);

  // A row's first midnight after the change to summer time is still that
  // row's: the strip of April starts on Sunday 18 February.
  cal_->DisplayDate(At("2024-04-15 10:00"));
  ASSERT_EQ(show(Access::FirstCell(*cal_, cal_->DisplayDate())), "2024-02-18 00:00 +01:00");
  Access::FocusDate(*cal_, At("2024-04-07 00:00"));
  Access::MonthScroll(*cal_) = 1500;
  Access::KeepVisible(*cal_);
  // From 18 February to 7 April is 49 days, so row 7, but one hour short of 49 times 24 hours.
  // Dividing the elapsed time by whole days and rounding down would give row 6.
  EXPECT_EQ(Access::MonthScroll(*cal_), 7 * 100);

  cal_->DisplayDate(At("2024-03-15 10:30"));
  cal_->ViewMode(Views::WeekBasic);
  for (int i = 0; i < 30; ++i) cal_->AddEvent(HourAt("2024-03-13 12:00"));
  paint();
  Access::BasicScroll(*cal_) = 30;
  Access::FocusDate(*cal_, At("2024-03-13 10:00"));
  // Within the shown week, whatever the time of day: the period stays.
  key(Qt::Key_Right);
  key(Qt::Key_Left);
  EXPECT_EQ(Access::BasicScroll(*cal_), 30);
}

TEST_P(Keys, AListScrollsJustEnoughForTheFocusedHeadingAndRow) {
  place(800, 200, Views::WeekList);
  for (const char* day : {"2024-03-11 09:00", "2024-03-12 09:00", "2024-03-13 09:00", "2024-03-14 09:00"})
    cal_->AddEvent(HourAt(day));
  cal_->DisplayDate(At("2024-03-11 10:00"));
  paint();
  // A day is a heading of 38 and a row of 37: the 13th's heading at 150,
  // its row at 188; 160 points visible.
  Access::FocusDate(*cal_, At("2024-03-11 10:00"));
  for (int i = 0; i < 3; ++i) key(Qt::Key_Down);  // the 11th's event, the 12th, its event
  // The 12th's row ends at 113 + 37 = 150, still within the 160 visible.
  EXPECT_EQ(Access::ListScroll(*cal_), 0);
  key(Qt::Key_Down);  // the 13th: its heading's bottom at the bottom edge
  // Stepping forward out of the 12th's event keeps its time of day, 09:00.
  EXPECT_EQ(focus(), "2024-03-13 09:00 +01:00");
  EXPECT_EQ(Access::ListScroll(*cal_), 150 + 38 - 160);
  key(Qt::Key_Down);  // its event: the row's bottom at the bottom edge, the bar shown
  EXPECT_EQ(Access::ListScroll(*cal_), 188 + 37 - 160);
  // Stops the test here if there is no bar, since the next line dereferences it.
  ASSERT_TRUE(Access::VerticalBar(*cal_));
  EXPECT_TRUE(Access::VerticalBar(*cal_)->Visible());
  // Back up out of the 12th's event onto its day, then onto the first
  // row: it comes to sit a heading's height down.
  Access::FocusOn(*cal_, cal_->EventAt(1));
  key(Qt::Key_Up);
  EXPECT_FALSE(Access::KeyboardFocus(*cal_));
  key(Qt::Key_Up);
  EXPECT_EQ(Access::KeyboardFocus(*cal_), cal_->EventAt(0));
  // The first row starts at 38, below its heading. Leaving a heading's height above it gives 38 -
  // 38 = 0.
  EXPECT_EQ(Access::ListScroll(*cal_), 0);
}

// ---- Slots and the focus rectangle ----

TEST_P(Keys, SlotsAreQuarterHoursInTheAgendasAndDaysElsewhere) {
  place(800, 600, Views::DayAgenda);
  EXPECT_EQ(show(Access::SlotStart(*cal_, At("2024-03-15 23:59"))), "2024-03-15 23:45 +01:00");
  // A time already on a quarter hour is its own slot start, while 23:59 above rounds down to
  // 23:45.
  EXPECT_EQ(show(Access::SlotStart(*cal_, At("2024-03-15 10:15"))), "2024-03-15 10:15 +01:00");
  EXPECT_FALSE(Access::SlotStart(*cal_, nullptr));
  cal_->ViewMode(Views::Month);
  EXPECT_EQ(show(Access::SlotStart(*cal_, At("2024-03-15 23:59"))), "2024-03-15 00:00 +01:00");
}

TEST_P(Keys, TheFocusRectangleIsAQuarterHourBandAtTheFocusTime) {
  place(800, 600, Views::DayAgenda);
  paint();
  Access::AgendaScroll(*cal_) = 100;
  Access::FocusDate(*cal_, At("2024-03-15 10:07"));
  const auto r = Access::FocusBounds(*cal_);
  ASSERT_TRUE(r);
  const double slot = Access::SlotHeight(*cal_);
  // The hour offset, less the scroll, plus seven sixtieths of an hour. With hours of 40 that is
  // 400 - 100 + 4.67, so 304.67 below the grid's top.
  EXPECT_NEAR(r->Top, Access::GridTop(*cal_) + 10 * slot - 100 + 7 * slot / 60, 1e-9);
  EXPECT_EQ(r->Height, slot / 4);
  EXPECT_EQ(r->Left, 50);
}

// Each test runs once at either scale, with the suffix x1 or x2. The name drops any fraction, so
// adding 1.5 would repeat x1, and GoogleTest requires unique names.
INSTANTIATE_TEST_SUITE_P(Scales, Keys, testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

}  // namespace keyboard
