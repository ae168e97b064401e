// The calendar control's state: what a new one holds, what each setter
// keeps consistent, the view switch and the time-marker timer.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/values/Locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;
using RunModes = fw::Timer::RunModes;

namespace {

// A calendar on the test window, built in the German locale while the wall
// clock stands at Tuesday 5 March 2024, 10:00 in Berlin.
class CalendarState : public kestova::test::ControlTest {
 protected:
  // Locale and clock are set before the calendar is made, because it reads both while it is built:
  // the locale gives its first day of the week, the clock its display date.
  void SetUp() override {
    ControlTest::SetUp();
    fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("de_DE")));
    now_ = At("2024-03-05 10:00");
    // The cast comes first so that the product is formed in whole numbers. The result is about
    // 1.7e18 nanoseconds, below the int64_t limit of about 9.2e18.
    clock_.Clock().UnixNanoseconds(int64_t(now_->SecondsFrom1970()) * 1'000'000'000);
    cal_ = Add<Calendar>(0, 0, 700, 500);
  }
  void TearDown() override {
    // Clears the German locale, so that it does not stay current for the tests that run after this
    // one.
    fw::Locale::SetCurrent(nullptr);
    ControlTest::TearDown();
  }
  // A running total, so the tests note it before a step and compare the difference afterwards.
  int64_t repaints() const { return Access::Repaints(*cal_); }

  fw::Ref<fw::DateTime> now_;
  Calendar* cal_ = nullptr;
};

TEST_F(CalendarState, ANewCalendarShowsThisMonthInTheLocalesWeek) {
  EXPECT_EQ(cal_->ViewMode(), Views::Month);
  ASSERT_TRUE(cal_->DisplayDate());
  // Compares the moments, not the references: the calendar made its own object from the clock.
  EXPECT_EQ(*cal_->DisplayDate(), *now_);
  EXPECT_EQ(cal_->FirstDayOfWeek(), 2);  // Monday in Germany, not the initial 1
  EXPECT_EQ(cal_->HeaderHeight(), 40);
  EXPECT_EQ(cal_->MonthDayHeight(), 96);
  EXPECT_EQ(cal_->TimeSlotHeight(), 40);
  EXPECT_TRUE(cal_->NavigationButtonsVisible());
  EXPECT_TRUE(cal_->TimeMarkerVisible());
  EXPECT_TRUE(cal_->MultipleEventSelectionEnabled());
  EXPECT_FALSE(cal_->TodayButtonVisible() || cal_->HasBorder() || cal_->WeekNumberVisible() ||
               cal_->DayOfYearVisible() || cal_->HighContrastEnabled());
  EXPECT_EQ(cal_->BackgroundEventCollisionBehavior(), Calendar::BackgroundEventCollisionBehaviors::Overlay);
  EXPECT_FALSE(cal_->DisplayDateMinimum() || cal_->DisplayDateMaximum() || cal_->SelectedEvent() ||
               cal_->SelectedRangeStart() || cal_->SelectedRangeEnd());

  // Three view buttons captioned Month, Week and Day.
  ASSERT_EQ(cal_->LastViewButtonIndex(), 2);
  EXPECT_EQ(cal_->ViewButtonAt(0), Views::Month);
  EXPECT_EQ(cal_->ViewButtonAt(1), Views::WeekAgenda);
  EXPECT_EQ(cal_->ViewButtonAt(2), Views::DayAgenda);
  // An index outside 0 to 2, on either side, answers Month and does not fail.
  EXPECT_EQ(cal_->ViewButtonAt(3), Views::Month);
  EXPECT_EQ(cal_->ViewButtonAt(-1), Views::Month);
  EXPECT_EQ(Access::Caption(*cal_, cal_->ViewButtonAt(1)), "Week");
  EXPECT_EQ(Access::Caption(*cal_, cal_->ViewButtonAt(2)), "Day");

  // Every list is there and empty; six leading rows of 96 points above the month.
  EXPECT_EQ(cal_->LastEventIndex(), -1);
  EXPECT_EQ(cal_->LastRestrictionIndex(), -1);
  EXPECT_EQ(cal_->LastSelectedEventIndex(), -1);
  EXPECT_EQ(Access::MonthScroll(*cal_), 576);
  EXPECT_EQ(Access::AgendaScroll(*cal_), 0);
  EXPECT_EQ(Access::PrintPageStart(*cal_), -1);
  EXPECT_EQ(Access::PrintPageEnd(*cal_), -1);

  EXPECT_EQ(Access::MarkerTimer(*cal_).Period(), 30000);
  EXPECT_EQ(Access::HideTimer(*cal_).Period(), 1200);
  EXPECT_EQ(Access::AnimationTimer(*cal_).Period(), 16);
  // The marker is visible from the start, yet its timer is off, because the month view is not one
  // of the agendas that need it.
  EXPECT_EQ(Access::MarkerTimer(*cal_).RunMode(), RunModes::Off);
  EXPECT_EQ(Access::HideTimer(*cal_).RunMode(), RunModes::Off);
  EXPECT_EQ(Access::AnimationTimer(*cal_).RunMode(), RunModes::Off);
}

TEST_F(CalendarState, EveryColourIsNilButTheTimeMarkersRedPair) {
  // A default reference is nil, so equality with it means that no colour was set.
  const Calendar::ColorRef none;
  for (const auto& colour :
       {cal_->BackgroundColor(), cal_->BorderColor(), cal_->DayOfYearTextColor(), cal_->EventBackgroundColor(),
        cal_->EventBorderColor(), cal_->EventTextColor(), cal_->HeaderBackgroundColor(), cal_->HeaderTextColor(),
        cal_->HeaderViewButtonBackgroundColor(), cal_->HeaderViewButtonTextColor(),
        cal_->NextButtonBackgroundColor(), cal_->NextButtonTextColor(), cal_->PreviousButtonBackgroundColor(),
        cal_->PreviousButtonTextColor(), cal_->SelectedDateRangeColor(), cal_->SelectedEventBackgroundColor(),
        cal_->SelectedEventBorderColor(), cal_->SelectedEventTextColor(),
        cal_->SelectedHeaderViewButtonBackgroundColor(), cal_->SelectedHeaderViewButtonTextColor(),
        cal_->SlotBorderColor(), cal_->TodayButtonBackgroundColor(), cal_->TodayButtonTextColor(),
        cal_->WeekNumberTextColor()})
    EXPECT_EQ(colour, none);
  ASSERT_TRUE(cal_->TimeMarkerColor());
  EXPECT_EQ(cal_->TimeMarkerColor()->Light(), fw::Color::RGB(220, 38, 38));
  EXPECT_EQ(cal_->TimeMarkerColor()->Dark(), fw::Color::RGB(248, 113, 113));
}

// ---- Texts ------------------------------------------------------------------------------

struct TextCase {
  const char* name;
  QString (Calendar::*get)() const;
  void (Calendar::*set)(const QString&);
  const char* initial;  // UTF-8
  bool caption;         // captions repaint, tooltips never
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes in through the interface class, because CalendarState already brings the
// test base and a second one would clash.
class CalendarText : public CalendarState, public testing::WithParamInterface<TextCase> {};

TEST_P(CalendarText, StartsAsDesignedAndOnlyCaptionsRepaint) {
  const TextCase& c = GetParam();
  // std::invoke: GCC 12 under -fsanitize=undefined loads no `this` for a
  // plain call through a member pointer to a non-virtual function.
  EXPECT_EQ(std::invoke(c.get, cal_), QString::fromUtf8(c.initial));
  // Both calls below count against this total: a caption must repaint for the unchanged value and
  // for the new one, which makes 2, and a tooltip must stay at 0.
  const int64_t before = repaints();
  std::invoke(c.set, cal_, std::invoke(c.get, cal_));  // the value it holds: a caption repaints all the same
  std::invoke(c.set, cal_, QStringLiteral("  x "));
  // The spaces around the x are still there, so the setter neither trims nor otherwise alters the
  // text.
  EXPECT_EQ(std::invoke(c.get, cal_), "  x ");
  EXPECT_EQ(repaints() - before, c.caption ? 2 : 0);
}

// The property's name is used three times: as the label of the case, as its getter and as its
// setter. A new text property therefore needs only one more line in the list below.
#define TEXT(name, initial, caption) \
  TextCase { #name, &Calendar::name, &Calendar::name, initial, caption }
INSTANTIATE_TEST_SUITE_P(
    Texts, CalendarText,
    testing::Values(TEXT(PreviousButtonCaption, "\u2039", true), TEXT(NextButtonCaption, "\u203A", true),
                    TEXT(TodayButtonCaption, "Today", true), TEXT(WeekNumberHeaderCaption, "Wk", true),
                    TEXT(PreviousButtonTooltip, "Previous period", false),
                    TEXT(NextButtonTooltip, "Next period", false), TEXT(TodayButtonTooltip, "Show today", false),
                    TEXT(PopoverCloseButtonTooltip, "Close", false),
                    TEXT(ViewButtonMonthCaption, "Month", true),
                    TEXT(ViewButtonMonthTooltip, "Show month view", false),
                    TEXT(ViewButtonMonthListCaption, "Month List", true),
                    TEXT(ViewButtonMonthListTooltip, "Show month list", false),
                    TEXT(ViewButtonWeekAgendaCaption, "Week", true),
                    TEXT(ViewButtonWeekAgendaTooltip, "Show week agenda", false),
                    TEXT(ViewButtonWeekBasicCaption, "Week Basic", true),
                    TEXT(ViewButtonWeekBasicTooltip, "Show week basic view", false),
                    TEXT(ViewButtonWeekListCaption, "Week List", true),
                    TEXT(ViewButtonWeekListTooltip, "Show week list", false),
                    TEXT(ViewButtonDayAgendaCaption, "Day", true),
                    TEXT(ViewButtonDayAgendaTooltip, "Show day agenda", false),
                    TEXT(ViewButtonDayBasicCaption, "Day Basic", true),
                    TEXT(ViewButtonDayBasicTooltip, "Show day basic view", false),
                    TEXT(ViewButtonDayListCaption, "Day List", true),
                    TEXT(ViewButtonDayListTooltip, "Show day list", false),
                    TEXT(ViewButtonYearListCaption, "Year List", true),
                    TEXT(ViewButtonYearListTooltip, "Show year list", false)),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });
#undef TEXT

// Each view's button reads its own pair of texts; a value outside 0-8 has
// none, and is no list or basic view.
TEST_F(CalendarState, ViewButtonTextsAndKindsFollowTheView) {
  struct Row {
    Views view;
    const char* caption;
    const char* tooltip;
    bool basic, list;
  };
  // One row for each view from 0 to 8, then a value just past each end, made by a cast because the
  // enumeration has no name for it.
  const Row rows[] = {
      {Views::Month, "Month", "Show month view", false, false},
      {Views::MonthList, "Month List", "Show month list", false, true},
      {Views::WeekAgenda, "Week", "Show week agenda", false, false},
      {Views::WeekBasic, "Week Basic", "Show week basic view", true, false},
      {Views::WeekList, "Week List", "Show week list", false, true},
      {Views::DayAgenda, "Day", "Show day agenda", false, false},
      {Views::DayBasic, "Day Basic", "Show day basic view", true, false},
      {Views::DayList, "Day List", "Show day list", false, true},
      {Views::YearList, "Year List", "Show year list", false, true},
      {Views(9), "", "", false, false},
      {Views(-1), "", "", false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(int64_t(r.view));
    EXPECT_EQ(Access::Caption(*cal_, r.view), r.caption);
    EXPECT_EQ(Access::Tooltip(*cal_, r.view), r.tooltip);
    // The caption and tooltip are asked for by view, but the two kind checks read the calendar's
    // current view, so it must be switched before them.
    cal_->ViewMode(r.view);
    EXPECT_EQ(cal_->ViewMode(), r.view);  // stored whatever the value
    EXPECT_EQ(Access::IsBasicView(*cal_), r.basic);
    EXPECT_EQ(Access::IsListView(*cal_), r.list);
  }
}

// ---- Setters ----------------------------------------------------------------------------

TEST_F(CalendarState, FirstDayOfWeekTakesTheLocalesForZeroAndStaysInAWeek) {
  // Zero stands for the locale's first day, here Monday, which is 2. Other values are held to 1
  // through 7, so 9 becomes 7 and -2 becomes 1. The two extremes show that this holds for the
  // whole range of the type.
  const struct {
    int64_t given, stored;
  } rows[] = {{0, 2}, {9, 7}, {-2, 1}, {3, 3}, {INT64_MIN, 1}, {INT64_MAX, 7}};
  for (const auto& r : rows) {
    cal_->FirstDayOfWeek(r.given);
    EXPECT_EQ(cal_->FirstDayOfWeek(), r.stored) << r.given;
  }
  // The locale is read at the moment of the call: the same 0 that gave 2 above now gives 1. The
  // rows left a 7 behind, so the 1 can only come from this call.
  fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("en_US")));
  cal_->FirstDayOfWeek(0);
  EXPECT_EQ(cal_->FirstDayOfWeek(), 1);
}

TEST_F(CalendarState, RowHeightsKeepTheirMinimum) {
  // A comparison with NaN is false, so a simple test for "less than the minimum" would let it
  // through. The row with it requires the minimum of 64.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    void (Calendar::*set)(double);
    double (Calendar::*get)() const;
    double given, stored;
  } rows[] = {{&Calendar::MonthDayHeight, &Calendar::MonthDayHeight, 10, 64},
              {&Calendar::MonthDayHeight, &Calendar::MonthDayHeight, 120, 120},
              {&Calendar::MonthDayHeight, &Calendar::MonthDayHeight, nan, 64},
              {&Calendar::TimeSlotHeight, &Calendar::TimeSlotHeight, 10, 24},
              {&Calendar::TimeSlotHeight, &Calendar::TimeSlotHeight, 500, 500},
              {&Calendar::TimeSlotHeight, &Calendar::TimeSlotHeight, -1e308, 24}};
  for (const auto& r : rows) {
    // Taken anew for each row, because every call repaints once, whether the value was raised to
    // the minimum or kept as given.
    const int64_t before = repaints();
    std::invoke(r.set, cal_, r.given);
    EXPECT_EQ(std::invoke(r.get, cal_), r.stored) << r.given;
    EXPECT_EQ(repaints() - before, 1);
  }
}

TEST_F(CalendarState, HeaderHeightIsStoredUncheckedAndOnlyAChangeRepaints) {
  int64_t before = repaints();
  // 40 is the height a new calendar already has, so this call changes nothing.
  cal_->HeaderHeight(40);
  EXPECT_EQ(repaints(), before);
  cal_->HeaderHeight(-5);
  EXPECT_EQ(cal_->HeaderHeight(), -5);
  EXPECT_EQ(repaints() - before, 1);
}

TEST_F(CalendarState, ABoundSetBeyondTheOtherMovesItAndTheDisplayDate) {
  // The dates are kept in variables because the checks below compare references: a bound or
  // display date must be this object and not an equal copy.
  const auto march1 = At("2024-03-01");
  const auto march10 = At("2024-03-10");
  cal_->DisplayDateMaximum(march1);
  EXPECT_EQ(cal_->DisplayDate(), march1);  // 5 March lay beyond the new maximum
  // 10 March lies after the maximum of 1 March. The bound set last wins, so the maximum moves to
  // 10 March, and the display date, now before the minimum, follows.
  cal_->DisplayDateMinimum(march10);
  EXPECT_EQ(cal_->DisplayDateMinimum(), march10);
  EXPECT_EQ(cal_->DisplayDateMaximum(), march10);  // the very object
  EXPECT_EQ(cal_->DisplayDate(), march10);

  // The other way round: a maximum before the minimum takes the minimum along.
  cal_->DisplayDateMaximum(march1);
  EXPECT_EQ(cal_->DisplayDateMinimum(), march1);
  EXPECT_EQ(cal_->DisplayDate(), march1);

  // Equal bounds both stay; with both set the month starts at the top.
  EXPECT_EQ(Access::MonthScroll(*cal_), 0);
  // Taking one bound away leaves the other alone and brings the leading rows back: 6 rows of 96
  // points are 576.
  cal_->DisplayDateMinimum(nullptr);
  EXPECT_EQ(cal_->DisplayDateMaximum(), march1);
  EXPECT_EQ(Access::MonthScroll(*cal_), 576);
}

TEST_F(CalendarState, ADisplayDateBeyondABoundIsThatBoundsObject) {
  const auto minimum = At("2024-03-10");
  const auto maximum = At("2024-04-20");
  cal_->DisplayDateMinimum(minimum);
  cal_->DisplayDateMaximum(maximum);
  // Too early for the minimum of 10 March, so that bound is stored in its place. The year 2025
  // below meets the maximum in the same way, and a date between the two is kept as given.
  cal_->DisplayDate(At("2024-01-01"));
  EXPECT_EQ(cal_->DisplayDate(), minimum);
  cal_->DisplayDate(At("2025-01-01"));
  EXPECT_EQ(cal_->DisplayDate(), maximum);
  const auto inside = At("2024-04-01");
  cal_->DisplayDate(inside);
  EXPECT_EQ(cal_->DisplayDate(), inside);
}

// Nil would leave every later paint and navigation without a period.
TEST_F(CalendarState, ANilDisplayDateIsIgnored) {
  const auto date = cal_->DisplayDate();
  // An offset the calendar would not choose by itself, so a reset to 576 would show.
  Access::MonthScroll(*cal_) = 10;
  const int64_t before = repaints();
  cal_->DisplayDate(nullptr);
  EXPECT_EQ(cal_->DisplayDate(), date);
  EXPECT_EQ(Access::MonthScroll(*cal_), 10);
  EXPECT_EQ(repaints(), before);
}

// A new date resets the offset of the shown view's family only.
TEST_F(CalendarState, ADateChangeResetsTheShownViewsOffset) {
  // The view is switched before the offsets are set, because a switch resets some of them itself.
  cal_->ViewMode(Views::WeekBasic);
  Access::BasicScroll(*cal_) = 50;
  Access::AgendaScroll(*cal_) = 70;
  Access::MonthScroll(*cal_) = 90;
  cal_->DisplayDate(At("2024-05-01"));
  EXPECT_EQ(Access::BasicScroll(*cal_), 0);
  EXPECT_EQ(Access::AgendaScroll(*cal_), 70);
  EXPECT_EQ(Access::MonthScroll(*cal_), 90);
  cal_->ViewMode(Views::DayAgenda);
  // A new first day of the week leaves the agenda's offset alone. The 70 has by now also outlived
  // a date change in a basic view and the switch to the day agenda.
  cal_->FirstDayOfWeek(3);
  EXPECT_EQ(Access::AgendaScroll(*cal_), 70);
}

TEST_F(CalendarState, BorderSettingsOnlyStoreAndColourGroupsStayShared) {
  // One group is shared by several properties below, and each getter must hand back that same
  // object.
  const auto red = fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0));
  int64_t before = repaints();
  cal_->BorderColor(red);
  cal_->HasBorder(true);
  // Neither the border's colour nor its switch asks for a repaint, unlike the event colour below,
  // which does so on every call.
  EXPECT_EQ(repaints(), before);
  EXPECT_EQ(cal_->BorderColor(), red);
  EXPECT_TRUE(cal_->HasBorder());
  cal_->EventBackgroundColor(red);
  cal_->EventBackgroundColor(red);  // the same group again repaints again
  EXPECT_EQ(cal_->EventBackgroundColor(), red);
  EXPECT_EQ(repaints() - before, 2);
  cal_->EventBackgroundColor(nullptr);
  EXPECT_FALSE(cal_->EventBackgroundColor());
}

// ---- Views ------------------------------------------------------------------------------

TEST_F(CalendarState, TheSameViewChangesNothing) {
  // Offsets other than zero and a running animation make any reset visible. Month is the view
  // already shown, so the call must leave all of them as they are.
  Access::ListScroll(*cal_) = 30;
  Access::BasicScroll(*cal_) = 40;
  Access::AnimationTimer(*cal_).RunMode(RunModes::Multiple);
  const int64_t before = repaints();
  cal_->ViewMode(Views::Month);
  EXPECT_EQ(repaints(), before);
  EXPECT_EQ(Access::ListScroll(*cal_), 30);
  EXPECT_EQ(Access::BasicScroll(*cal_), 40);
  EXPECT_EQ(Access::AnimationTimer(*cal_).RunMode(), RunModes::Multiple);
}

TEST_F(CalendarState, ASwitchBetweenAgendasKeepsTheAgendaOffset) {
  cal_->ViewMode(Views::WeekAgenda);
  // Set after the first switch, which would have cleared the list and basic offsets. The second
  // switch has to clear those two, keep the 320 and leave the month's 576 untouched.
  Access::AgendaScroll(*cal_) = 320;
  Access::ListScroll(*cal_) = 30;
  Access::BasicScroll(*cal_) = 40;
  Access::AnimationTimer(*cal_).RunMode(RunModes::Multiple);
  const int64_t before = repaints();
  cal_->ViewMode(Views::DayAgenda);
  EXPECT_EQ(Access::AgendaScroll(*cal_), 320);
  EXPECT_EQ(Access::ListScroll(*cal_), 0);
  EXPECT_EQ(Access::BasicScroll(*cal_), 0);
  EXPECT_EQ(Access::MonthScroll(*cal_), 576);
  EXPECT_EQ(Access::AnimationTimer(*cal_).RunMode(), RunModes::Off);  // the animation stops
  // However much a switch resets, it asks for one repaint in all.
  EXPECT_EQ(repaints() - before, 1);
}

// A list view starts at the selected range, else the selected event, else
// now; held within the bounds.
TEST_F(CalendarState, AListViewMovesTheDisplayDateToItsStart) {
  // A date far from the clock's, so that the move to the present is visible.
  cal_->DisplayDate(At("2023-01-01"));
  cal_->ViewMode(Views::MonthList);
  EXPECT_EQ(*cal_->DisplayDate(), *now_);

  const auto event = HourAt("2024-07-01 09:00");
  // Back to a view that is not a list before the selection changes, so that the next switch enters
  // a list view afresh.
  cal_->ViewMode(Views::Month);
  cal_->SelectEvent(event, false);
  cal_->ViewMode(Views::WeekList);
  EXPECT_EQ(cal_->DisplayDate(), event->StartDateTime());

  const auto rangeStart = At("2024-08-01");
  // The range is selected after the event, and its start must now decide the date: 1 August and
  // not the event's 1 July.
  cal_->SelectDateRange(rangeStart, At("2024-08-03"));
  cal_->ViewMode(Views::Month);
  cal_->ViewMode(Views::YearList);
  EXPECT_EQ(cal_->DisplayDate(), rangeStart);

  const auto minimum = At("2024-09-01");
  cal_->ViewMode(Views::Month);
  // The minimum of 1 September is later than the selected range's start on 1 August. The list view
  // would begin at that start, so the switch itself has to hold it to the bound.
  cal_->DisplayDateMinimum(minimum);
  cal_->ViewMode(Views::DayList);
  EXPECT_EQ(cal_->DisplayDate(), minimum);
}

// ---- The time-marker timer --------------------------------------------------------------

TEST_F(CalendarState, TheMarkerRepaintsEvery30SecondsOnlyInTheAgendas) {
  cal_->ViewMode(Views::DayAgenda);
  EXPECT_EQ(Access::MarkerTimer(*cal_).RunMode(), RunModes::Multiple);
  int64_t before = repaints();
  // One millisecond short of the period must do nothing, and the next one completes the 30000.
  clock_.Advance(29999);
  EXPECT_EQ(repaints(), before);
  clock_.Advance(1);
  EXPECT_EQ(repaints() - before, 1);
  clock_.Advance(30000);
  EXPECT_EQ(repaints() - before, 2);

  // The rows run in order on one calendar. The third stays in the week agenda, so only the hidden
  // marker stops the timer; the fourth shows the marker again, and only the view keeps the timer
  // off.
  const struct {
    Views view;
    bool visible;
    RunModes mode;
  } rows[] = {{Views::DayBasic, true, RunModes::Off},
              {Views::WeekAgenda, true, RunModes::Multiple},
              {Views::WeekAgenda, false, RunModes::Off},
              {Views::Month, true, RunModes::Off},
              {Views::MonthList, true, RunModes::Off}};
  for (const auto& r : rows) {
    SCOPED_TRACE(int64_t(r.view));
    cal_->ViewMode(r.view);
    cal_->TimeMarkerVisible(r.visible);
    EXPECT_EQ(Access::MarkerTimer(*cal_).RunMode(), r.mode);
    // Noted after both setters, since they may repaint themselves. The 60000 milliseconds that
    // follow hold two periods, hence 2 repaints with the timer on and 0 with it off.
    before = repaints();
    clock_.Advance(60000);
    EXPECT_EQ(repaints() - before, r.mode == RunModes::Multiple ? 2 : 0);
  }
}

// The calendar owns its timers: closing stops them, and nothing restarts one.
TEST_F(CalendarState, AClosedCalendarRunsNoTimer) {
  Open();
  cal_->ViewMode(Views::WeekAgenda);
  // Started by hand, so that closing finds two timers running: this one and the marker's, which
  // the week agenda has started.
  Access::AnimationTimer(*cal_).RunMode(RunModes::Multiple);
  cal_->Close();
  EXPECT_EQ(Access::MarkerTimer(*cal_).RunMode(), RunModes::Off);
  EXPECT_EQ(Access::AnimationTimer(*cal_).RunMode(), RunModes::Off);
  // In an open calendar this switch would keep the marker's timer running. After closing, the view
  // may change but the timer must stay off.
  cal_->ViewMode(Views::DayAgenda);
  EXPECT_EQ(Access::MarkerTimer(*cal_).RunMode(), RunModes::Off);
  const int64_t before = repaints();
  clock_.Advance(60000);
  EXPECT_EQ(repaints(), before);
  // No timer is left waiting in the test's clock, so nothing can call into the closed calendar
  // later.
  EXPECT_EQ(clock_.Clock().PendingCount(), 0);
}

// Closed before it was ever shown: the first tick finds it closed.
TEST_F(CalendarState, ACalendarClosedUnshownStopsAtItsFirstTick) {
  // The agenda starts the marker's timer although the window was never opened.
  cal_->ViewMode(Views::DayAgenda);
  cal_->Close();
  const int64_t before = repaints();
  // Long enough for two periods. A timer that missed the closing would add 2 repaints; here the
  // first tick must add none and switch the timer off.
  clock_.Advance(60000);
  EXPECT_EQ(repaints(), before);
  EXPECT_EQ(Access::MarkerTimer(*cal_).RunMode(), RunModes::Off);
}

}  // namespace
