// Scrolling at scale factors 1 and 2 on the fake clock: the wheel's steps
// and caps, the eased animation and what stops it, the basic views'
// maximum, the two bars laid over the calendar (hiding, never under a held
// thumb, the period stepper, the guard against their own notifications),
// ScrollTo and the lists' scrolling to a date; period navigation and its
// titles.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"
#include "tests/support/ScrollbarThumb.h"
#include "tests/support/Wait.h"

#include "framework/values/Locale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;
using RunModes = fw::Timer::RunModes;
using kestova::test::EffectiveScale;
using kestova::test::WaitFor;

namespace scrolling {

std::string show(const Calendar::DateRef& d) { return d ? Show(*d) : "Nil"; }

class ScrollBase : public calendartest::InUSEnglish {
 protected:
  virtual double scale() const = 0;
  void SetUp() override {
    InUSEnglish::SetUp();
    scale_ = std::make_unique<EffectiveScale>(scale());
  }
  void TearDown() override {
    scale_.reset();
    InUSEnglish::TearDown();
  }
  // Friday 15 March 2024 10:30, weeks from Sunday.
  Calendar* place(int width, int height, Views view, int left = 0, int top = 0) {
    cal_ = Add<Calendar>(left, top, width, height);
    cal_->FirstDayOfWeek(1);
    cal_->ViewMode(view);
    cal_->DisplayDate(At("2024-03-15 10:30"));
    cal_->TimeMarkerVisible(false);
    return cal_;
  }
  // Three events a day for the week of the 10th: a list of 1,043 points.
  void fillWeek() {
    for (int d = 10; d <= 16; ++d)
      for (int h = 9; h <= 11; ++h)
        cal_->AddEvent(
            HourAt(QStringLiteral("2024-03-%1 %2:00").arg(d).arg(h, 2, 10, QChar('0')).toLatin1().constData()));
  }
  void paint() {
    if (!opened_) Open();
    opened_ = true;
    Render(cal_, scale());
  }
  // One tick of the animation timer.
  void tick(int n = 1) { clock_.Advance(16.0 * n); }
  const fw::Timer& animation() { return Access::AnimationTimer(*cal_); }

  Calendar* cal_ = nullptr;
  bool opened_ = false;
  std::unique_ptr<EffectiveScale> scale_;
};

class Scrolling : public ScrollBase, public testing::WithParamInterface<double> {
 protected:
  double scale() const override { return GetParam(); }
};

// ---- The wheel's step ----

struct WheelCase {
  const char* name;
  Views view;
  int deltaY;
  double step;
};

class WheelStep : public ScrollBase, public testing::WithParamInterface<std::tuple<double, WheelCase>> {
 protected:
  double scale() const override { return std::get<0>(GetParam()); }
};

// From an offset of 200: 32 a step in the agenda (hours of 40, capped at
// 80), 16 in the lists (capped at 74).
TEST_P(WheelStep, AddsItsCappedStepToTheTarget) {
  const WheelCase& c = std::get<1>(GetParam());
  place(800, c.view == Views::WeekAgenda ? 600 : 200, c.view);
  fillWeek();
  paint();
  ASSERT_GT(Access::ActiveMaximum(*cal_), 400);
  if (c.view == Views::WeekAgenda)
    Access::AgendaScroll(*cal_) = 200;
  else
    Access::ListScroll(*cal_) = 200;
  EXPECT_TRUE(Access::Wheel(*cal_, 0, c.deltaY));
  EXPECT_DOUBLE_EQ(Access::Target(*cal_), 200 + c.step);
  EXPECT_EQ(animation().RunMode(), RunModes::Multiple);
}

const WheelCase kWheelCases[] = {
    {"agendaOne", Views::WeekAgenda, 1, 32},    {"agendaCapped", Views::WeekAgenda, 5, 80},
    {"agendaBack", Views::WeekAgenda, -5, -80}, {"listThree", Views::WeekList, 3, 48},
    {"listCapped", Views::WeekList, 5, 74},
};

INSTANTIATE_TEST_SUITE_P(Cases, WheelStep, testing::Combine(testing::Values(1.0, 2.0), testing::ValuesIn(kWheelCases)),
                         [](const auto& info) {
                           return std::string(std::get<1>(info.param).name) + "_x" +
                                  std::to_string(int(std::get<0>(info.param)));
                         });

TEST_P(Scrolling, ARealWheelTurnTowardTheUserScrollsDown) {
  place(800, 600, Views::WeekAgenda);
  paint();
  EXPECT_TRUE(testinput::Wheel(cal_, {400, 300}, {0, -120}));
  EXPECT_DOUBLE_EQ(Access::Target(*cal_), 32);
  cal_->Enabled(false);
  EXPECT_FALSE(Access::Wheel(*cal_, 0, 1));
}

TEST_P(Scrolling, HorizontalStepsMoveThePeriodButNotTheMonth) {
  place(800, 600, Views::Month);
  paint();
  const double month = Access::MonthScroll(*cal_);
  EXPECT_FALSE(Access::Wheel(*cal_, 2, 0));
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-03-15 10:30 +01:00");
  EXPECT_EQ(Access::MonthScroll(*cal_), month);
  cal_->ViewMode(Views::WeekAgenda);
  EXPECT_TRUE(Access::Wheel(*cal_, 2, 3));  // deltaY of the same event unused
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-03-29 10:30 +01:00");
  EXPECT_EQ(animation().RunMode(), RunModes::Off);
  ASSERT_TRUE(Access::HorizontalBar(*cal_));
  EXPECT_TRUE(Access::HorizontalBar(*cal_)->Visible());
  EXPECT_EQ(Access::HorizontalBar(*cal_)->Value(), 5000);
}

// ---- The animation ----

TEST_P(Scrolling, QuickStepsAddUpOnTheTarget) {
  place(800, 600, Views::WeekAgenda);
  paint();
  Access::AgendaScroll(*cal_) = 100;
  Access::Wheel(*cal_, 0, 1);
  clock_.Advance(30);
  EXPECT_GT(Access::AgendaScroll(*cal_), 100);
  Access::Wheel(*cal_, 0, 1);
  EXPECT_DOUBLE_EQ(Access::Target(*cal_), 164);
}

TEST_P(Scrolling, EachTickCoversAThirdOfTheWayAndTheLastSnaps) {
  place(800, 600, Views::WeekAgenda);
  paint();
  Access::Animate(*cal_, 100);
  tick();
  EXPECT_DOUBLE_EQ(Access::AgendaScroll(*cal_), 32);
  tick();
  EXPECT_DOUBLE_EQ(Access::AgendaScroll(*cal_), 53.76);
  tick();
  EXPECT_NEAR(Access::AgendaScroll(*cal_), 68.5568, 1e-9);
  tick(11);  // 14 ticks: 0.45 left, still running
  EXPECT_LT(Access::AgendaScroll(*cal_), 100);
  EXPECT_EQ(animation().RunMode(), RunModes::Multiple);
  tick();
  EXPECT_EQ(Access::AgendaScroll(*cal_), 100);
  EXPECT_EQ(Access::Target(*cal_), 100);
  EXPECT_EQ(animation().RunMode(), RunModes::Off);
  // At the top a step up starts nothing.
  Access::AgendaScroll(*cal_) = 0;
  Access::Wheel(*cal_, 0, -1);
  EXPECT_EQ(animation().RunMode(), RunModes::Off);
}

TEST_P(Scrolling, AShrinkingMaximumEndsTheAnimationThere) {
  place(800, 600, Views::WeekAgenda);
  paint();
  Access::Animate(*cal_, 400);
  tick();
  cal_->Height(900);  // the grid's 960 in 796: a maximum of 164
  tick(40);
  EXPECT_EQ(animation().RunMode(), RunModes::Off);
  EXPECT_DOUBLE_EQ(Access::AgendaScroll(*cal_), 164);
}

TEST_P(Scrolling, DisablingOrTheThumbStopsTheAnimationWhereItIs) {
  place(800, 600, Views::WeekAgenda);
  paint();
  Access::Animate(*cal_, 300);
  tick(2);
  const double at = Access::AgendaScroll(*cal_);
  cal_->Enabled(false);
  tick();
  EXPECT_EQ(animation().RunMode(), RunModes::Off);
  EXPECT_EQ(Access::AgendaScroll(*cal_), at);
  EXPECT_EQ(Access::Target(*cal_), at);

  cal_->Enabled(true);
  Access::Animate(*cal_, 200);
  tick();
  ASSERT_TRUE(Access::VerticalBar(*cal_));
  Access::VerticalBar(*cal_)->Value(250);  // the user drags the thumb
  EXPECT_EQ(animation().RunMode(), RunModes::Off);
  EXPECT_EQ(Access::AgendaScroll(*cal_), 250);
  tick(5);
  EXPECT_EQ(Access::AgendaScroll(*cal_), 250);
}

TEST_P(Scrolling, AMonthSettledNearTheTopMovesItsAnchorBack) {
  place(800, 600, Views::Month);
  paint();
  Access::MonthScroll(*cal_) = 250;
  Access::Animate(*cal_, -100);  // settles at 150, within two rows of the top
  tick(40);
  EXPECT_EQ(animation().RunMode(), RunModes::Off);
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-02-15 10:30 +01:00");
  // The same weeks stay on screen: February's strip starts four weeks earlier.
  EXPECT_EQ(Access::MonthScroll(*cal_), 150 + 4 * 96);
  EXPECT_EQ(Access::Target(*cal_), 150 + 4 * 96);
}

TEST_P(Scrolling, TheBasicViewsScrollByTheirBusiestDay) {
  place(800, 500, Views::WeekBasic);
  for (int i = 0; i < 30; ++i) cal_->AddEvent(HourAt("2024-03-13 09:00"));
  EXPECT_EQ(Access::MaxBasicScroll(*cal_), 165);  // 25 + 30 x 20 - 460
  cal_->RemoveAllEvents();
  for (int i = 0; i < 10; ++i) cal_->AddEvent(HourAt("2024-03-13 09:00"));
  EXPECT_EQ(Access::MaxBasicScroll(*cal_), 0);
  EXPECT_TRUE(Access::Wheel(*cal_, 0, 3));  // used, though nothing moves
  EXPECT_EQ(animation().RunMode(), RunModes::Off);
  cal_->ViewMode(Views::Month);
  EXPECT_EQ(Access::MaxBasicScroll(*cal_), 0);
}

// ---- The bars ----

TEST_P(Scrolling, BothBarsHide1200MillisecondsAfterTheLastShow) {
  place(800, 600, Views::WeekAgenda, 30, 20);
  paint();  // made and shown
  auto* vertical = Access::VerticalBar(*cal_);
  auto* horizontal = Access::HorizontalBar(*cal_);
  ASSERT_TRUE(vertical && horizontal);
  EXPECT_TRUE(vertical->Visible() && horizontal->Visible());
  // Placed in the window's coordinates, so over the calendar's own edges.
  EXPECT_EQ(vertical->Left(), 30 + 800 - 15);
  EXPECT_EQ(vertical->Top(), 20 + 104);
  EXPECT_EQ(vertical->geometry(), QRect(800 - 15, 104, 15, 600 - 104));
  EXPECT_EQ(horizontal->geometry(), QRect(0, 600 - 15, 800 - 15, 15));
  EXPECT_EQ(vertical->Height(), 600 - 104);
  EXPECT_EQ(vertical->MaximumValue(), 464);
  EXPECT_EQ(horizontal->Top(), 20 + 600 - 15);
  EXPECT_EQ(horizontal->Width(), 800 - 15);
  clock_.Advance(1000);
  Access::UpdateVerticalBar(*cal_, true);  // shown again: the delay restarts
  clock_.Advance(1000);
  EXPECT_TRUE(vertical->Visible());
  clock_.Advance(200);
  EXPECT_FALSE(vertical->Visible());
  EXPECT_FALSE(horizontal->Visible());
  // A view with nothing to scroll keeps its bar hidden even when asked;
  // the offset is brought back into range.
  Access::AgendaScroll(*cal_) = 300;
  cal_->TimeSlotHeight(24);
  EXPECT_EQ(Access::AgendaScroll(*cal_), 24 * 24 - 496);
  cal_->Height(800);
  Access::UpdateVerticalBar(*cal_, true);
  EXPECT_FALSE(vertical->Visible());
  EXPECT_EQ(Access::AgendaScroll(*cal_), 0);
}

// With nothing to scroll up or down, the period bar shown at the start
// still hides, however often the calendar paints meanwhile: it would cover
// the day's last half hour for good.
TEST_P(Scrolling, ThePeriodBarHidesWhenTheDayFitsItsColumns) {
  window_->Height(760);
  place(800, 760, Views::WeekAgenda);
  cal_->TimeSlotHeight(24);
  paint();
  auto* horizontal = Access::HorizontalBar(*cal_);
  ASSERT_TRUE(horizontal);
  ASSERT_EQ(Access::MaxAgendaScroll(*cal_), 0);
  EXPECT_TRUE(horizontal->Visible());
  paint();
  clock_.Advance(1300);
  EXPECT_FALSE(horizontal->Visible());
}

// A thumb held still is scrolling yet: the bars stay past the delay, the
// drag goes on, and they hide 1200 ms after the release.
TEST_P(Scrolling, BothBarsStayUnderAThumbHeldStillAndHideAfterItsRelease) {
  place(700, 500, Views::WeekAgenda, 30, 20);
  paint();
  auto* vertical = Access::VerticalBar(*cal_);
  auto* horizontal = Access::HorizontalBar(*cal_);
  ASSERT_TRUE(vertical && horizontal);
  ASSERT_TRUE(vertical->isVisible());
  const QPoint from = kestova::test::ThumbCentre(vertical);
  const double before = Access::AgendaScroll(*cal_);
  realinput::Press(vertical, from);
  realinput::Move(vertical, from + QPoint(0, 20));
  const double dragged = Access::AgendaScroll(*cal_);
  EXPECT_GT(dragged, before);
  Advance(1700);
  EXPECT_TRUE(vertical->isVisible());
  EXPECT_TRUE(horizontal->isVisible());
  realinput::Move(vertical, from + QPoint(0, 40));
  EXPECT_GT(Access::AgendaScroll(*cal_), dragged) << "the drag goes on";
  realinput::Release(vertical, from + QPoint(0, 40));
  Advance(1100);
  EXPECT_TRUE(vertical->isVisible());
  Advance(200);
  EXPECT_FALSE(vertical->isVisible());
  EXPECT_FALSE(horizontal->isVisible());
}

TEST_P(Scrolling, ThePeriodBarStepsAndRestsAtItsCentre) {
  place(800, 500, Views::WeekList);
  paint();
  auto* bar = Access::HorizontalBar(*cal_);
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->Value(), 5000);
  bar->Value(5001);  // a click on its right arrow
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-03-22 10:30 +01:00");
  EXPECT_EQ(bar->Value(), 5000);
  bar->Value(5003);  // the thumb three steps on
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-04-12 10:30 +02:00");
  EXPECT_EQ(bar->Value(), 5000);
  cal_->Enabled(false);
  paint();  // the next update hides and disables it
  EXPECT_FALSE(bar->Visible());
  EXPECT_FALSE(bar->Enabled());
  bar->Value(5001);
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-04-12 10:30 +02:00");
  cal_->Enabled(true);
  cal_->ViewMode(Views::Month);
  Access::UpdateVerticalBar(*cal_, true);
  EXPECT_FALSE(bar->Visible());
}

// ---- ScrollTo and the lists ----

TEST_P(Scrolling, ScrollToPutsTheTimeAThirdDownOrTheMonthAtItsFirstWeek) {
  place(800, 664, Views::DayAgenda);  // 600 of grid, hours of 40
  paint();
  ASSERT_EQ(Access::GridTop(*cal_), 64);
  ASSERT_EQ(Access::SlotHeight(*cal_), 40);
  Access::Animate(*cal_, 100);
  cal_->ScrollTo(At("2024-05-02 14:30"));
  EXPECT_EQ(animation().RunMode(), RunModes::Off);
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-05-02 14:30 +02:00");
  // 14.5 x 40 - 600 / 3 = 380, held to the maximum of 960 - 600.
  EXPECT_EQ(Access::AgendaScroll(*cal_), 360);
  cal_->Height(564);  // 500 of grid: a third down is 166.67
  cal_->ScrollTo(At("2024-05-02 14:30"));
  EXPECT_NEAR(Access::AgendaScroll(*cal_), 580 - 500 / 3.0, 1e-9);
  const auto e = HourAt("2024-05-03 01:00");
  cal_->ScrollTo(e);
  EXPECT_EQ(cal_->DisplayDate(), e->StartDateTime());
  EXPECT_EQ(Access::AgendaScroll(*cal_), 0);
  cal_->ScrollTo(Calendar::EventRef());
  cal_->ScrollTo(Calendar::DateRef());
  EXPECT_EQ(cal_->DisplayDate(), e->StartDateTime());

  cal_->ViewMode(Views::Month);
  Access::MonthScroll(*cal_) = 200;
  cal_->ScrollTo(At("2024-07-20"));
  EXPECT_EQ(Access::MonthScroll(*cal_), 6 * 96);
}

TEST_P(Scrolling, TodayScrollsToNow) {
  const auto now = At("2024-05-02 14:30");
  clock_.Clock().UnixNanoseconds(int64_t(now->SecondsFrom1970()) * 1'000'000'000);
  place(800, 564, Views::DayAgenda);  // 500 of grid
  cal_->TodayButtonVisible(true);
  paint();
  const fw::Rect today = Access::LayoutOf(*cal_).todayButtonRect;
  ASSERT_GT(today.Width, 0);
  testinput::Click(cal_, {today.Left + today.Width / 2, today.Top + today.Height / 2});
  EXPECT_EQ(show(cal_->DisplayDate()), "2024-05-02 14:30 +02:00");
  EXPECT_NEAR(Access::AgendaScroll(*cal_), 14.5 * 40 - 500 / 3.0, 1e-9);
}

TEST_P(Scrolling, AListScrollsToTheSectionOnOrAfterTheDate) {
  place(800, 100, Views::WeekList);  // 60 visible of 150
  cal_->AddEvent(HourAt("2024-03-11 09:00"));
  cal_->AddEvent(HourAt("2024-03-13 09:00"));
  paint();
  Access::ScrollListTo(*cal_, At("2024-03-12 18:00"), false);  // between: the later section
  EXPECT_EQ(Access::ListScroll(*cal_), 75);
  Access::ScrollListTo(*cal_, At("2024-03-10"), false);
  EXPECT_EQ(Access::ListScroll(*cal_), 0);
  Access::ScrollListTo(*cal_, At("2024-03-15"), false);  // past the last: the last section
  EXPECT_EQ(Access::ListScroll(*cal_), 75);
  // Only when hidden: from the top just far enough to show the header.
  Access::ListScroll(*cal_) = 0;
  Access::ScrollListTo(*cal_, At("2024-03-13"), true);
  EXPECT_EQ(Access::ListScroll(*cal_), 75 + 38 - 60);
  Access::ScrollListTo(*cal_, At("2024-03-13"), true);  // shown now: nothing moves
  EXPECT_EQ(Access::ListScroll(*cal_), 53);
  Access::ScrollListTo(*cal_, nullptr, false);
  EXPECT_EQ(Access::ListScroll(*cal_), 53);
}

// ---- Period navigation ----

TEST_P(Scrolling, NavigationStepsAPeriodAndTitlesIt) {
  place(800, 600, Views::Month);
  cal_->DisplayDate(At("2025-03-15 10:00"));
  Access::OpenPopover(*cal_, At("2025-03-15"), 300, 300);
  cal_->NavigateNext();
  EXPECT_FALSE(Access::PopoverActive(*cal_));
  EXPECT_EQ(show(cal_->DisplayDate()), "2025-04-15 10:00 +02:00");
  EXPECT_EQ(Access::PeriodTitle(*cal_), "April 2025");
  cal_->NavigatePrevious();
  cal_->NavigatePrevious();
  EXPECT_EQ(show(cal_->DisplayDate()), "2025-02-15 10:00 +01:00");
  cal_->FirstDayOfWeek(2);
  cal_->ViewMode(Views::WeekAgenda);
  cal_->DisplayDate(At("2025-12-24 10:00"));
  cal_->NavigateNext();
  EXPECT_EQ(show(cal_->DisplayDate()), "2025-12-31 10:00 +01:00");
  EXPECT_EQ(Access::PeriodTitle(*cal_), "12/29/25 - 1/4/26");
  cal_->ViewMode(Views::DayBasic);
  EXPECT_EQ(Access::PeriodTitle(*cal_), "Wednesday, December 31, 2025");
  cal_->ViewMode(Views::YearList);
  cal_->DisplayDate(At("2025-12-31 10:00"));
  EXPECT_EQ(Access::PeriodTitle(*cal_), "2025");
  // A value outside the views: the medium date, and no step.
  cal_->ViewMode(Views(42));
  using Styles = fw::DateTime::FormatStyles;
  EXPECT_EQ(Access::PeriodTitle(*cal_), cal_->DisplayDate()->ToString(Styles::Medium, Styles::None));
  EXPECT_FALSE(Access::PeriodTitle(*cal_).isEmpty());
  cal_->NavigateNext();
  EXPECT_EQ(show(cal_->DisplayDate()), "2025-12-31 10:00 +01:00");
}

TEST_P(Scrolling, BoundsHoldTheDateAndBothHideTheArrowsButNotTheCalls) {
  place(800, 600, Views::Month);
  cal_->DisplayDate(At("2025-03-15"));
  cal_->DisplayDateMaximum(At("2025-03-20"));
  Access::MonthScroll(*cal_) = 100;
  cal_->NavigateNext();
  EXPECT_EQ(show(cal_->DisplayDate()), "2025-03-20 00:00 +01:00");
  EXPECT_EQ(Access::MonthScroll(*cal_), Access::InitialMonthScroll(*cal_));
  cal_->DisplayDateMinimum(At("2025-03-01"));
  paint();
  EXPECT_FALSE(Access::LayoutOf(*cal_).showArrows);
  cal_->DisplayDate(At("2025-03-10"));
  cal_->NavigateNext();
  EXPECT_EQ(show(cal_->DisplayDate()), "2025-03-20 00:00 +01:00");
  cal_->AddViewButtonAt(-3, Views::YearList);
  cal_->AddViewButtonAt(99, Views::DayList);
  EXPECT_EQ(cal_->ViewButtonAt(0), Views::YearList);
  EXPECT_EQ(cal_->ViewButtonAt(4), Views::DayList);
  EXPECT_EQ(cal_->IndexOfViewButton(Views::WeekBasic), -1);
}

INSTANTIATE_TEST_SUITE_P(Scales, Scrolling, testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

// ---- A wheel's ease under a change of period ----

// How the user or the program moves January 2027's month view on to the
// next month, within a quarter second of a wheel turn: the header's Next
// arrow, Page Down, or DisplayDate set by code.
enum class NextMonth { Arrow, PageDown, ByCode };

struct EaseCase {
  const char* name;
  NextMonth way;
  bool wheel;  // the turn first (false: the guard without one)
};

class EaseUnderANewPeriod : public ScrollBase, public testing::WithParamInterface<std::tuple<double, EaseCase>> {
 protected:
  double scale() const override { return std::get<0>(GetParam()); }
};

// The new month opens at its first week, as it does with no ease running,
// and stays there once the ease would have run out.
TEST_P(EaseUnderANewPeriod, TheNewMonthOpensAtItsStart) {
  const EaseCase& c = std::get<1>(GetParam());
  place(800, 600, Views::Month);
  cal_->DisplayDate(At("2027-01-15 10:00"));
  paint();
  ASSERT_TRUE(WaitFor([this] { return window_->isActiveWindow(); }));
  cal_->AllowFocus(true);
  cal_->SetFocus();
  ASSERT_TRUE(WaitFor([this] { return cal_->HasFocus(); }));
  const QPointF middle(400, 400);
  realinput::Move(cal_, middle);
  if (c.wheel) {
    realinput::Wheel(cal_, middle, {0, -120});
    ASSERT_EQ(animation().RunMode(), RunModes::Multiple);
    tick(4);  // 64 ms: still on its way
    ASSERT_EQ(animation().RunMode(), RunModes::Multiple);
  }
  switch (c.way) {
    case NextMonth::Arrow: {
      const fw::Rect next = Access::LayoutOf(*cal_).nextButtonRect;
      ASSERT_GT(next.Width, 0);
      realinput::Click(cal_, {next.Left + next.Width / 2, next.Top + next.Height / 2});
      break;
    }
    case NextMonth::PageDown: realinput::Key(cal_, Qt::Key_PageDown); break;
    case NextMonth::ByCode: cal_->DisplayDate(At("2027-02-15 10:00")); break;
  }
  EXPECT_EQ(show(cal_->DisplayDate()).substr(0, 7), "2027-02");
  EXPECT_EQ(animation().RunMode(), RunModes::Off) << "the ease still runs";
  EXPECT_EQ(Access::MonthScroll(*cal_), Access::InitialMonthScroll(*cal_));
  tick(40);
  paint();
  EXPECT_EQ(Access::MonthScroll(*cal_), Access::InitialMonthScroll(*cal_)) << "February does not open at its start";
  // The next turn starts from there.
  realinput::Wheel(cal_, middle, {0, -120});
  EXPECT_DOUBLE_EQ(Access::Target(*cal_), Access::InitialMonthScroll(*cal_) + 32);
}

const EaseCase kEaseCases[] = {
    {"arrow", NextMonth::Arrow, true},         {"pageDown", NextMonth::PageDown, true},
    {"byCode", NextMonth::ByCode, true},       {"arrowWithoutWheel", NextMonth::Arrow, false},
    {"pageDownWithoutWheel", NextMonth::PageDown, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, EaseUnderANewPeriod,
                         testing::Combine(testing::Values(1.0, 2.0), testing::ValuesIn(kEaseCases)),
                         [](const auto& info) {
                           return std::string(std::get<1>(info.param).name) + "_x" +
                                  std::to_string(int(std::get<0>(info.param)));
                         });

// The agenda's hour survives a change of period, and so does the wheel's
// ease toward it.
TEST_P(Scrolling, TheAgendasEaseGoesOnIntoTheNextWeek) {
  place(800, 600, Views::WeekAgenda);
  paint();
  realinput::Wheel(cal_, {400, 300}, {0, -120});
  tick(2);
  const double target = Access::Target(*cal_);
  cal_->NavigateNext();
  EXPECT_EQ(animation().RunMode(), RunModes::Multiple);
  tick(40);
  EXPECT_EQ(Access::AgendaScroll(*cal_), target);
}

}  // namespace scrolling
