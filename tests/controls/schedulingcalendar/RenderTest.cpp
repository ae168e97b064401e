// What the views render: the per-day index of the rendered events, the day
// helpers, the cache of one range, the month strip's geometry, the render
// range, week starts and period moves.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"

#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;

namespace {

fw::Ref<Event> spanning(const char* start, const char* end, const QString& title = QStringLiteral("e")) {
  return fw::New<Event>(title, QString(), At(start), At(end));
}

class CalendarRender : public CalendarFixture {
 protected:
  std::vector<fw::Ref<Event>> on(const char* day) { return Access::OnDate(*cal_, At(day)); }
};

// ---- Index and day helpers ----

TEST_F(CalendarRender, AnEventLiesInTheGroupOfEveryDayItTouches) {
  const auto overnight = spanning("2024-03-11 22:00", "2024-03-12 02:00");  // Monday to Tuesday
  const auto toMidnight = spanning("2024-03-11 23:00", "2024-03-12 00:00");
  cal_->AddEvents({overnight, toMidnight});
  EXPECT_EQ(on("2024-03-11"), (std::vector<fw::Ref<Event>>{overnight, toMidnight}));
  EXPECT_EQ(on("2024-03-12"), (std::vector<fw::Ref<Event>>{overnight}));
  EXPECT_EQ(on("2024-03-12 23:59"), (std::vector<fw::Ref<Event>>{overnight}));  // any time of the day
  EXPECT_TRUE(on("2025-03-12").empty());                                        // outside the range
  EXPECT_TRUE(Access::OnDate(*cal_, nullptr).empty());
}

// The index files each event under the days it spans only; its groups are
// those of testing every event on every day, in the same order.
TEST_F(CalendarRender, TheIndexGivesTheGroupsOfTestingEveryEventOnEveryDay) {
  cal_->AddEvents({spanning("2024-01-01 10:00", "2024-01-20 10:00"),  // starts before the range
                   spanning("2024-03-30 20:00", "2024-04-02 01:00"),  // over the spring-forward night
                   spanning("2024-03-31 00:00", "2024-03-31 00:00"),  // no length, at midnight
                   spanning("2024-03-31 02:30", "2024-03-31 03:30"),  // in the skipped hour
                   spanning("2024-06-01 09:00", "2024-09-01 09:00"),  // runs past the range
                   spanning("2024-03-20 12:00", "2024-03-20 11:00"),  // ends before it starts
                   spanning("2024-03-05", "2024-03-07"), spanning("2024-03-05 08:00", "2024-03-05 09:00")});
  Access::Prepare(*cal_);
  const auto& rendered = Access::Rendered(*cal_);
  ASSERT_EQ(rendered.size(), 7u);  // all but the one ending in January
  for (auto day = Access::RenderedStart(*cal_); *day <= *Access::RenderedEnd(*cal_);
       day = day->AddInterval(fw::DateInterval(0, 0, 1))) {
    std::vector<fw::Ref<Event>> expected;
    for (const auto& e : rendered)
      if (KestovaVuvOzodoravSchedule::IsEventOnDate(e, day)) expected.push_back(e);
    EXPECT_EQ(Access::OnDate(*cal_, day), expected) << Show(*day);
  }
}

TEST_F(CalendarRender, DayHelpersCountCalendarDays) {
  EXPECT_EQ(Access::DaysInMonth(At("2024-02-10")), 29);
  EXPECT_EQ(Access::DaysInMonth(At("2023-02-28 23:00")), 28);
  EXPECT_EQ(Access::DaysInMonth(At("2023-12-01")), 31);
  EXPECT_EQ(Access::DayOfYear(At("2024-01-01 23:59")), 1);
  EXPECT_EQ(Access::DayOfYear(At("2024-12-31 12:00")), 366);
  // The night of 31 March is an hour short; 1 April is still day 92.
  EXPECT_EQ(Access::DayOfYear(At("2024-04-01 00:30")), 92);
  EXPECT_EQ(Access::DayOfYear(At("2023-12-31 12:00")), 365);
  EXPECT_THROW(Access::DayOfYear(nullptr), fw::NilObjectException);
}

// ---- Selection clearing ----

TEST_F(CalendarRender, ClearingRaisesOnlyWhenSomethingWasSelected) {
  int raised = 0;
  cal_->SelectionChanged = [&] { ++raised; };
  cal_->ClearSelectedEvents();
  EXPECT_EQ(raised, 0);
  const auto a = HourAt("2024-03-12 09:00"), b = HourAt("2024-03-12 10:00"), c = HourAt("2024-03-12 11:00");
  cal_->AddEvents({a, b, c});
  cal_->SelectEvent(a, true);
  cal_->SelectEvent(b, true);
  cal_->SelectEvent(c, true);
  raised = 0;
  cal_->DeselectEvent(c);  // the primary: the last one left takes its place
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(cal_->SelectedEvent(), b);
  ASSERT_EQ(cal_->LastSelectedEventIndex(), 1);
  EXPECT_EQ(cal_->SelectedEventAt(0), a);
  cal_->ClearSelectedEvents();
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(cal_->SelectedEvent(), nullptr);
  Access::PrimaryOnly(*cal_, a);  // the list empty, the primary set
  cal_->ClearSelectedEvents();
  EXPECT_EQ(raised, 3);
  EXPECT_EQ(cal_->SelectedEvent(), nullptr);
}

// A press on a free day starts a range selection of that day and moves the
// keyboard focus there; a disabled day or no day starts nothing.
TEST_F(CalendarRender, ARangeSelectionStartsOnAnEnabledDayOnly) {
  const auto e = HourAt("2024-03-12 09:00");
  cal_->AddEvent(e);
  cal_->SelectedEvent(e);
  auto restriction = fw::New<KestovaVuvOzodoravRestriction>(At("2024-03-13"), At("2024-03-13"), QString());
  cal_->AddRestriction(restriction);  // disabled from the start
  Open();
  Render(cal_, 1);
  const auto& l = Access::LayoutOf(*cal_);
  auto cellOf = [&](const char* day) {
    for (const auto& cell : l.cells)
      if (*cell.date == *At(day)) return cell.bounds;
    return fw::Rect();
  };
  const fw::Rect disabled = cellOf("2024-03-13");
  EXPECT_TRUE(Access::BeginRange(*cal_, disabled.Left + 5, disabled.Top + 5));
  EXPECT_EQ(cal_->SelectedEvent(), e);
  EXPECT_EQ(cal_->SelectedRangeStart(), nullptr);
  EXPECT_TRUE(Access::BeginRange(*cal_, -5, 300));  // beside every cell
  EXPECT_EQ(cal_->SelectedEvent(), e);
  const fw::Rect free = cellOf("2024-03-14");
  EXPECT_TRUE(Access::BeginRange(*cal_, free.Left + 5, free.Top + 5));
  EXPECT_EQ(cal_->SelectedEvent(), nullptr);
  EXPECT_EQ(Show(*cal_->SelectedRangeStart()), "2024-03-14 00:00 +01:00");
  EXPECT_EQ(Show(*cal_->SelectedRangeEnd()), "2024-03-15 00:00 +01:00");
  EXPECT_EQ(Show(*Access::KeyboardFocusDate(*cal_)), "2024-03-14 00:00 +01:00");
}

// ---- Control state events ----

TEST_F(CalendarRender, FocusAndThePointersEntryKeepTheirState) {
  Access::FocusIn(*cal_);
  EXPECT_TRUE(Access::HasFocus(*cal_));
  EXPECT_EQ(Access::KeyboardFocusDate(*cal_), cal_->DisplayDate());  // the object itself
  Access::FocusOut(*cal_);
  EXPECT_FALSE(Access::HasFocus(*cal_));
  cal_->DisplayDate(At("2024-05-01"));
  Access::FocusIn(*cal_);  // a later gain keeps the focus where it was
  EXPECT_EQ(Show(*Access::KeyboardFocusDate(*cal_)), "2024-03-15 10:30 +01:00");
  cal_->Tooltip(QStringLiteral("calendar"));
  Access::Enter(*cal_);
  cal_->Tooltip(QStringLiteral("an event"));  // as the hover shows one
  Access::HoveredTooltipObject(*cal_) = HourAt("2024-03-12 09:00");
  Access::Exit(*cal_);
  EXPECT_EQ(cal_->Tooltip(), "calendar");
  EXPECT_EQ(Access::HoveredTooltipObject(*cal_), nullptr);
}

TEST_F(CalendarRender, AnEventIsImplementedOnlyWithAHandler) {
  EXPECT_FALSE(cal_->IsEventImplemented(QStringLiteral("EventMoved")));
  cal_->EventMoved = [](const auto&, const auto&, const auto&, bool&) { return false; };
  EXPECT_TRUE(cal_->IsEventImplemented(QStringLiteral("eventmoved")));
  EXPECT_FALSE(cal_->IsEventImplemented(QStringLiteral("EventResized")));
  EXPECT_FALSE(cal_->IsEventImplemented(QStringLiteral("Paint")));
}

// ---- The cache of one range ----

TEST_F(CalendarRender, TheRenderedEventsAreBuiltOncePerRangeAndChange) {
  auto series = HourAt("2024-03-12 09:00");
  series->RecurrenceFrequency(Event::RecurrenceFrequencies::Daily);
  cal_->AddEvent(series);
  Open();
  Render(cal_, 1);
  const int64_t first = Access::RangeBuilds(*cal_);
  Render(cal_, 2);
  EXPECT_EQ(Access::RangeBuilds(*cal_), first);  // same view, nothing changed
  cal_->ViewMode(Views::WeekBasic);
  Render(cal_, 1);
  const int64_t week = Access::RangeBuilds(*cal_);
  Access::ShiftHorizontal(*cal_, 1);
  Render(cal_, 1);
  Access::ShiftHorizontal(*cal_, -1);
  Render(cal_, 1);
  EXPECT_EQ(Access::RangeBuilds(*cal_), week + 2);  // one range held: next and back both rebuild
  // A generated occurrence has no one listening; the series has.
  Access::Rendered(*cal_).front()->Title(QStringLiteral("changed copy"));
  Render(cal_, 1);
  EXPECT_EQ(Access::RangeBuilds(*cal_), week + 2);
  series->Title(QStringLiteral("changed series"));
  Render(cal_, 1);
  EXPECT_EQ(Access::RangeBuilds(*cal_), week + 3);
}

// ---- Month geometry ----

TEST_F(CalendarRender, TheMonthStripStartsSixWeeksBeforeTheMonthsFirstWeek) {
  cal_->DisplayDate(At("2024-03-05"));
  EXPECT_EQ(Show(*Access::FirstCell(*cal_, cal_->DisplayDate())), "2024-01-14 00:00 +01:00");
  EXPECT_EQ(Access::MonthScroll(*cal_), 576);
  EXPECT_EQ(Access::MonthRows(*cal_), 19);  // 635 / 96 rounded up, and 12
  Open();
  Render(cal_, 1);
  const auto& l = Access::LayoutOf(*cal_);
  // Of the 19 rows, cells for those in view and two either side: rows 4 to 14.
  EXPECT_EQ(l.rows, 19);
  EXPECT_EQ(l.firstLaidRow, 4);
  ASSERT_EQ(l.cells.size(), 11u * 7);
  EXPECT_EQ(Show(*l.cells[0].date), "2024-02-11 00:00 +01:00");
  // The row of 25 February lies right under the weekday band.
  const auto& top = l.cells[2 * 7];
  EXPECT_EQ(Show(*top.date), "2024-02-25 00:00 +01:00");
  EXPECT_EQ(top.bounds.Top, 65);
  EXPECT_EQ(l.cells[2 * 7 + 1].bounds.Left, 800.0 / 7);
  cal_->Height(380);  // 315 points: 4 rows in view
  EXPECT_EQ(Access::MonthRows(*cal_), 18);
  cal_->Height(65 + 10 * 96);
  EXPECT_EQ(Access::MonthRows(*cal_), 22);
}

// The tint of other months compares month numbers only: on a strip longer
// than a year the same month a year on shows as the display month.
TEST_F(CalendarRender, TheOtherMonthTintComparesMonthNumbersOnly) {
  cal_->Height(65 + 96 * 60);
  cal_->DisplayDate(At("2024-03-15"));
  const auto& l = Access::LayoutOf(*cal_);
  int checked = 0;
  for (const auto& cell : l.cells) {
    if (*cell.date == *At("2025-03-12") || *cell.date == *At("2024-03-12")) {
      EXPECT_TRUE(cell.visible);
      EXPECT_FALSE(cell.otherMonth) << Show(*cell.date);
      ++checked;
    }
    if (*cell.date == *At("2025-02-12")) {
      EXPECT_TRUE(cell.otherMonth);
    }
  }
  EXPECT_EQ(checked, 2);
}

TEST_F(CalendarRender, BoundedWeeksStretchToTheControl) {
  cal_->DisplayDateMinimum(At("2024-03-06"));
  cal_->DisplayDateMaximum(At("2024-03-20"));
  EXPECT_EQ(Show(*Access::FirstCell(*cal_, cal_->DisplayDate())), "2024-03-03 00:00 +01:00");
  EXPECT_EQ(Access::MonthRows(*cal_), 3);
  EXPECT_NEAR(Access::RowHeight(*cal_), 635.0 / 3, 1e-9);
  EXPECT_EQ(Access::MaxMonthScroll(*cal_), 0);
  EXPECT_EQ(Access::InitialMonthScroll(*cal_), 0);
  EXPECT_EQ(Access::MonthScroll(*cal_), 0);
}

TEST_F(CalendarRender, PrintedMonthsHoldTheirOwnWeeks) {
  cal_->FirstDayOfWeek(5);
  cal_->DisplayDate(At("2024-02-10"));
  Access::Print(*cal_, true, 500);
  EXPECT_EQ(Access::MonthRows(*cal_), 5);  // 29 days from Thursday 1 February
  cal_->FirstDayOfWeek(1);
  cal_->DisplayDate(At("2026-02-10"));  // 28 days from Sunday 1 February
  EXPECT_EQ(Access::MonthRows(*cal_), 4);
  cal_->DisplayDate(At("2024-03-10"));  // 31 days from Friday 1 March, across spring-forward
  EXPECT_EQ(Access::MonthRows(*cal_), 6);
  EXPECT_EQ(Show(*Access::FirstCell(*cal_, cal_->DisplayDate())), "2024-02-25 00:00 +01:00");
  EXPECT_NEAR(Access::RowHeight(*cal_), (500.0 - 65) / 6, 1e-9);
  Access::Print(*cal_, false, 0);
}

// ---- Ranges, weeks and moves ----

TEST_F(CalendarRender, AWeekStartsOnTheFirstWeekdayAtTheSameTime) {
  cal_->FirstDayOfWeek(2);
  EXPECT_EQ(Show(*Access::StartOfWeek(*cal_, At("2024-03-17 15:00"))), "2024-03-11 15:00 +01:00");
  EXPECT_EQ(Show(*Access::StartOfWeek(*cal_, At("2024-03-11 15:00"))), "2024-03-11 15:00 +01:00");
  EXPECT_EQ(Access::StartOfWeek(*cal_, nullptr), nullptr);
}

// From the first day's midnight to the next midnight after the last day.
TEST_F(CalendarRender, EachViewRendersItsPeriodFromMidnight) {
  struct Case {
    Views view;
    const char* start;
    const char* end;
  };
  const Case cases[] = {
      {Views::WeekAgenda, "2024-03-10 00:00 +01:00", "2024-03-17 00:00 +01:00"},
      {Views::DayBasic, "2024-03-15 00:00 +01:00", "2024-03-16 00:00 +01:00"},
      {Views::YearList, "2024-01-01 00:00 +01:00", "2025-01-01 00:00 +01:00"},
      {Views::Month, "2024-01-14 00:00 +01:00", "2024-05-26 00:00 +02:00"},  // 19 rows
  };
  for (const Case& c : cases) {
    cal_->ViewMode(c.view);
    cal_->DisplayDate(At("2024-03-15 10:30"));
    EXPECT_EQ(Show(*Access::RangeStart(*cal_)), c.start) << int(c.view);
    EXPECT_EQ(Show(*Access::RangeEnd(*cal_)), c.end) << int(c.view);
  }
}

// The strip's anchor moves a month at a time and the same weeks stay on
// screen: whole weeks, also over a daylight-saving change.
TEST_F(CalendarRender, AMonthAnchorShiftKeepsTheWeeksInPlace) {
  cal_->DisplayDate(At("2024-03-15"));
  Access::MonthScroll(*cal_) = 600;
  ASSERT_TRUE(Access::ShiftMonthAnchor(*cal_, 1));  // first cell 14 January -> 18 February
  EXPECT_EQ(Access::MonthScroll(*cal_), 600 - 5 * 96);
  ASSERT_TRUE(Access::ShiftMonthAnchor(*cal_, 1));  // -> 17 March
  EXPECT_EQ(Access::MonthScroll(*cal_), 600 - 9 * 96);
  ASSERT_TRUE(Access::ShiftMonthAnchor(*cal_, 1));  // -> 14 April, an hour short of 4 weeks
  EXPECT_EQ(Access::MonthScroll(*cal_), 600 - 13 * 96);
  ASSERT_TRUE(Access::ShiftMonthAnchor(*cal_, -3));
  EXPECT_EQ(Access::MonthScroll(*cal_), 600);
  EXPECT_FALSE(Access::ShiftMonthAnchor(*cal_, 0));
  cal_->DisplayDateMinimum(cal_->DisplayDate());
  const double before = Access::MonthScroll(*cal_);
  EXPECT_FALSE(Access::ShiftMonthAnchor(*cal_, -1));  // the bound stops it
  EXPECT_EQ(Access::MonthScroll(*cal_), before);
}

TEST_F(CalendarRender, APeriodShiftMovesByTheViewsPeriodWithinTheBounds) {
  cal_->ViewMode(Views::YearList);
  cal_->DisplayDate(At("2024-03-15 10:30"));
  Access::ShiftHorizontal(*cal_, 3);
  EXPECT_EQ(Show(*cal_->DisplayDate()), "2027-03-15 10:30 +01:00");
  cal_->ViewMode(Views::WeekBasic);
  cal_->DisplayDate(At("2024-03-15 10:30"));
  Access::ShiftHorizontal(*cal_, -2);
  EXPECT_EQ(Show(*cal_->DisplayDate()), "2024-03-01 10:30 +01:00");
  cal_->DisplayDateMinimum(At("2024-02-27"));
  Access::ShiftHorizontal(*cal_, -1);
  EXPECT_EQ(cal_->DisplayDate(), cal_->DisplayDateMinimum());
  cal_->ViewMode(Views::Month);
  const auto held = cal_->DisplayDate();
  Access::PopoverActive(*cal_) = true;
  Access::ShiftHorizontal(*cal_, 5);
  EXPECT_EQ(*cal_->DisplayDate(), *held);  // re-clamped only
  EXPECT_FALSE(Access::PopoverActive(*cal_));
}

// The arrows, the keys and the horizontal scroll share one period per view;
// only the Month view's horizontal scroll stands still (its grid scrolls by
// weeks), and a value outside the views steps nowhere.
TEST_F(CalendarRender, EachViewStepsByItsPeriodForwardBackAndSideways) {
  const struct {
    Views view;
    const char *next, *previous, *shifted;
  } rows[] = {
      {Views::Month, "2024-04-15 10:30", "2024-02-15 10:30", "2024-03-15 10:30"},
      {Views::MonthList, "2024-04-15 10:30", "2024-02-15 10:30", "2024-04-15 10:30"},
      {Views::WeekAgenda, "2024-03-22 10:30", "2024-03-08 10:30", "2024-03-22 10:30"},
      {Views::WeekBasic, "2024-03-22 10:30", "2024-03-08 10:30", "2024-03-22 10:30"},
      {Views::WeekList, "2024-03-22 10:30", "2024-03-08 10:30", "2024-03-22 10:30"},
      {Views::DayAgenda, "2024-03-16 10:30", "2024-03-14 10:30", "2024-03-16 10:30"},
      {Views::DayBasic, "2024-03-16 10:30", "2024-03-14 10:30", "2024-03-16 10:30"},
      {Views::DayList, "2024-03-16 10:30", "2024-03-14 10:30", "2024-03-16 10:30"},
      {Views::YearList, "2025-03-15 10:30", "2023-03-15 10:30", "2025-03-15 10:30"},
      {Views(9), "2024-03-15 10:30", "2024-03-15 10:30", "2024-03-15 10:30"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(int64_t(r.view));
    cal_->ViewMode(r.view);
    cal_->DisplayDate(At("2024-03-15 10:30"));
    cal_->NavigateNext();
    EXPECT_EQ(*cal_->DisplayDate(), *At(r.next));
    cal_->DisplayDate(At("2024-03-15 10:30"));
    cal_->NavigatePrevious();
    EXPECT_EQ(*cal_->DisplayDate(), *At(r.previous));
    cal_->DisplayDate(At("2024-03-15 10:30"));
    Access::ShiftHorizontal(*cal_, 1);
    EXPECT_EQ(*cal_->DisplayDate(), *At(r.shifted));
  }
}

TEST_F(CalendarRender, ThePeriodTitleFollowsTheView) {
  EXPECT_EQ(Access::PeriodTitle(*cal_), "March 2024");
  cal_->ViewMode(Views::WeekAgenda);
  cal_->DisplayDate(At("2024-03-15 10:30"));
  EXPECT_EQ(Access::PeriodTitle(*cal_), "3/10/24 - 3/16/24");
  cal_->ViewMode(Views::YearList);
  cal_->DisplayDate(At("2024-03-15 10:30"));
  EXPECT_EQ(Access::PeriodTitle(*cal_), "2024");
}

}  // namespace
