// KestovaVuvOzodorav: life, properties, theme colours and timers.
//
// Sections:
//   1. Life: construction, closing, the framework events it keeps
//   2. View kinds
//   3. View and dates
//   4. Sizes, switches, texts and colours
//   5. Theme colours
//   6. Timers

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/core/Timer.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"

#include <QPointer>

#include <algorithm>

using fw::Color;
using DateRef = KestovaVuvOzodorav::DateRef;
using CalendarViews = KestovaVuvOzodorav::CalendarViews;

namespace {

constexpr int kTimeMarkerPeriodMs = 30000;
constexpr int kScrollbarHidePeriodMs = 1200;
constexpr int kScrollAnimationPeriodMs = 16;
constexpr double kMinimumMonthDayHeight = 64;
constexpr double kMinimumTimeSlotHeight = 24;
// Week rows drawn above the display month on screen.
constexpr double kMonthLeadingRows = 6;

fw::Ref<fw::Timer> stoppedTimer(int periodMs) {
  auto timer = fw::New<fw::Timer>();
  timer->Period(periodMs);
  timer->RunMode(fw::Timer::RunModes::Off);
  return timer;
}

}  // namespace

// ============================================================================
// 1. Life
// ============================================================================

KestovaVuvOzodorav::KestovaVuvOzodorav()
    : mDisplayDate(fw::DateTime::Now()),
      mFirstDayOfWeek(KestovaVuvOzodoravSchedule::LocaleFirstDayOfWeek()),
      headerViewButtons{CalendarViews::Month, CalendarViews::WeekAgenda, CalendarViews::DayAgenda},
      mTimeMarkerColor(fw::New<fw::ColorGroup>(Color::RGB(220, 38, 38), Color::RGB(248, 113, 113))) {
  monthScrollOffset = monthInitialScrollOffset();
  QPointer<KestovaVuvOzodorav> self(this);
  timeMarkerTimer = stoppedTimer(kTimeMarkerPeriodMs);
  timeMarkerTimer->Action = [self] {
    if (self) self->timeMarkerTimerAction();
  };
  updateTimeMarkerTimer();
  // Scrolling starts these two.
  scrollbarHideTimer = stoppedTimer(kScrollbarHidePeriodMs);
  scrollbarHideTimer->Action = [self] {
    if (self) self->verticalScrollbarHideTimerAction();
  };
  verticalScrollAnimationTimer = stoppedTimer(kScrollAnimationPeriodMs);
  verticalScrollAnimationTimer->Action = [self] {
    if (self) self->verticalScrollAnimationTimerAction();
  };
}

// No timer calls into a closed control.
void KestovaVuvOzodorav::onClosing() {
  BaseCanvas::onClosing();
  stopTimers();
}

void KestovaVuvOzodorav::stopTimers() {
  for (const auto& timer : {timeMarkerTimer, scrollbarHideTimer, verticalScrollAnimationTimer})
    timer->RunMode(fw::Timer::RunModes::Off);
}

void KestovaVuvOzodorav::onActivated() { repaint(); }
void KestovaVuvOzodorav::onDeactivated() { repaint(); }
void KestovaVuvOzodorav::onScaleFactorChanged(double) { repaint(); }

// Whatever asks for a repaint may move what the layout holds.
void KestovaVuvOzodorav::repaint() {
  ++repaintRequests_;
  invalidate(KestovaSuite::Dirty::Layout);
}

// ============================================================================
// 2. View kinds
// ============================================================================

bool KestovaVuvOzodorav::isBasicView() const {
  return mViewMode == CalendarViews::WeekBasic || mViewMode == CalendarViews::DayBasic;
}

bool KestovaVuvOzodorav::isListView() const {
  switch (mViewMode) {
    case CalendarViews::MonthList:
    case CalendarViews::WeekList:
    case CalendarViews::DayList:
    case CalendarViews::YearList:
      return true;
    default:
      return false;
  }
}

bool KestovaVuvOzodorav::isAgendaView() const {
  return mViewMode == CalendarViews::WeekAgenda || mViewMode == CalendarViews::DayAgenda;
}

// ============================================================================
// 3. View and dates
// ============================================================================

// Nil stays Nil; a date beyond a bound becomes that bound's own object.
DateRef KestovaVuvOzodorav::displayDateWithinBounds(const DateRef& date) const {
  if (!date) return date;
  if (mDisplayDateMinimum && *date < *mDisplayDateMinimum) return mDisplayDateMinimum;
  if (mDisplayDateMaximum && *date > *mDisplayDateMaximum) return mDisplayDateMaximum;
  return date;
}

// Both bounds: the bounded weeks start at the top. Else the display month's
// first week, below the leading rows.
double KestovaVuvOzodorav::monthInitialScrollOffset() const {
  return mDisplayDateMinimum && mDisplayDateMaximum ? 0 : kMonthLeadingRows * mMonthDayHeight;
}

void KestovaVuvOzodorav::periodReset() {
  if (mViewMode == CalendarViews::Month)
    monthScrollOffset = monthInitialScrollOffset();
  else if (isListView())
    listScrollOffset = 0;
  else if (isBasicView())
    basicScrollOffset = 0;
  closeMorePopover();
  updateVerticalScrollbar(false);
  repaint();
}

// A Nil date would leave every view and every navigation step without a
// period, so it is refused.
void KestovaVuvOzodorav::DisplayDate(const DateRef& value) {
  if (!value) return;
  mDisplayDate = displayDateWithinBounds(value);
  periodReset();
}

// The bound just set wins over a contradicting other bound.
void KestovaVuvOzodorav::DisplayDateMinimum(const DateRef& value) {
  mDisplayDateMinimum = value;
  if (value && mDisplayDateMaximum && *mDisplayDateMaximum < *value) mDisplayDateMaximum = value;
  mDisplayDate = displayDateWithinBounds(mDisplayDate);
  periodReset();
}

void KestovaVuvOzodorav::DisplayDateMaximum(const DateRef& value) {
  mDisplayDateMaximum = value;
  if (value && mDisplayDateMinimum && *mDisplayDateMinimum > *value) mDisplayDateMinimum = value;
  mDisplayDate = displayDateWithinBounds(mDisplayDate);
  periodReset();
}

void KestovaVuvOzodorav::FirstDayOfWeek(int64_t value) {
  if (value == 0) value = KestovaVuvOzodoravSchedule::LocaleFirstDayOfWeek();
  mFirstDayOfWeek = std::clamp<int64_t>(value, 1, 7);
  invalidateRenderedEvents();
  periodReset();
}

void KestovaVuvOzodorav::SelectedEvent(const EventRef& value) { SelectEvent(value, false); }

// The selected range's start, else the selected event's start, else now.
DateRef KestovaVuvOzodorav::listInitialScrollDate() const {
  if (mSelectedRangeStart) return mSelectedRangeStart;
  if (mSelectedEvent && mSelectedEvent->StartDateTime()) return mSelectedEvent->StartDateTime();
  return fw::DateTime::Now();
}

void KestovaVuvOzodorav::ViewMode(CalendarViews value) {
  if (value == mViewMode) return;
  stopVerticalScrollAnimation();
  mViewMode = value;
  updateTimeMarkerTimer();
  listScrollOffset = 0;
  basicScrollOffset = 0;
  if (isListView()) {
    const DateRef t = listInitialScrollDate();
    mDisplayDate = displayDateWithinBounds(t);
    invalidateRenderedEvents();
    scrollListToDate(t, false);
  }
  verticalScrollTarget = activeVerticalScrollOffset();
  closeMorePopover();
  updateVerticalScrollbar(false);
  updateHorizontalScrollbar(false);
  repaint();
}

// The caption and tooltip of a view's button; none for a value outside 0-8.
std::pair<const QString*, const QString*> KestovaVuvOzodorav::viewButtonTexts(CalendarViews view) const {
  switch (view) {
    case CalendarViews::Month: return {&mViewButtonMonthCaption, &mViewButtonMonthTooltip};
    case CalendarViews::MonthList: return {&mViewButtonMonthListCaption, &mViewButtonMonthListTooltip};
    case CalendarViews::WeekAgenda: return {&mViewButtonWeekAgendaCaption, &mViewButtonWeekAgendaTooltip};
    case CalendarViews::WeekBasic: return {&mViewButtonWeekBasicCaption, &mViewButtonWeekBasicTooltip};
    case CalendarViews::WeekList: return {&mViewButtonWeekListCaption, &mViewButtonWeekListTooltip};
    case CalendarViews::DayAgenda: return {&mViewButtonDayAgendaCaption, &mViewButtonDayAgendaTooltip};
    case CalendarViews::DayBasic: return {&mViewButtonDayBasicCaption, &mViewButtonDayBasicTooltip};
    case CalendarViews::DayList: return {&mViewButtonDayListCaption, &mViewButtonDayListTooltip};
    case CalendarViews::YearList: return {&mViewButtonYearListCaption, &mViewButtonYearListTooltip};
  }
  return {nullptr, nullptr};
}

QString KestovaVuvOzodorav::headerViewButtonCaption(CalendarViews view) const {
  const QString* caption = viewButtonTexts(view).first;
  return caption ? *caption : QString();
}

QString KestovaVuvOzodorav::headerViewButtonTooltip(CalendarViews view) const {
  const QString* tooltip = viewButtonTexts(view).second;
  return tooltip ? *tooltip : QString();
}

// ============================================================================
// 4. Sizes, switches, texts and colours
// ============================================================================

void KestovaVuvOzodorav::HeaderHeight(double value) {
  if (value == mHeaderHeight) return;
  storeAndRepaint(mHeaderHeight, value);
}

// std::max keeps the minimum for NaN too.
void KestovaVuvOzodorav::MonthDayHeight(double value) {
  mMonthDayHeight = std::max(kMinimumMonthDayHeight, value);
  monthScrollOffset = std::min(monthScrollOffset, maxMonthScrollOffset());
  updateVerticalScrollbar(false);
  repaint();
}

void KestovaVuvOzodorav::TimeSlotHeight(double value) {
  mTimeSlotHeight = std::max(kMinimumTimeSlotHeight, value);
  agendaScrollOffset = std::min(agendaScrollOffset, maxAgendaScrollOffset());
  updateVerticalScrollbar(false);
  repaint();
}

void KestovaVuvOzodorav::DayOfYearVisible(bool value) { storeAndRepaint(mDayOfYearVisible, value); }
void KestovaVuvOzodorav::HasBorder(bool value) { mHasBorder = value; }
void KestovaVuvOzodorav::NavigationButtonsVisible(bool value) { storeAndRepaint(mNavigationButtonsVisible, value); }
void KestovaVuvOzodorav::TodayButtonVisible(bool value) { storeAndRepaint(mTodayButtonVisible, value); }
void KestovaVuvOzodorav::WeekNumberVisible(bool value) { storeAndRepaint(mWeekNumberVisible, value); }
void KestovaVuvOzodorav::BackgroundEventCollisionBehavior(BackgroundEventCollisionBehaviors value) {
  storeAndRepaint(mBackgroundEventCollisionBehavior, value);
}
void KestovaVuvOzodorav::HighContrastEnabled(bool value) { storeAndRepaint(mHighContrastEnabled, value); }

void KestovaVuvOzodorav::TimeMarkerVisible(bool value) {
  mTimeMarkerVisible = value;
  updateTimeMarkerTimer();
  repaint();
}

void KestovaVuvOzodorav::MultipleEventSelectionEnabled(bool value) {
  mMultipleEventSelectionEnabled = value;
  if (!value && mSelectedEvents.size() >= 2) SelectEvent(mSelectedEvent, false);
  repaint();
}

// Captions repaint; tooltips are read when the pointer rests on their element.
void KestovaVuvOzodorav::NextButtonCaption(const QString& v) { storeAndRepaint(mNextButtonCaption, v); }
void KestovaVuvOzodorav::NextButtonTooltip(const QString& v) { mNextButtonTooltip = v; }
void KestovaVuvOzodorav::PopoverCloseButtonTooltip(const QString& v) { mPopoverCloseButtonTooltip = v; }
void KestovaVuvOzodorav::PreviousButtonCaption(const QString& v) { storeAndRepaint(mPreviousButtonCaption, v); }
void KestovaVuvOzodorav::PreviousButtonTooltip(const QString& v) { mPreviousButtonTooltip = v; }
void KestovaVuvOzodorav::TodayButtonCaption(const QString& v) { storeAndRepaint(mTodayButtonCaption, v); }
void KestovaVuvOzodorav::TodayButtonTooltip(const QString& v) { mTodayButtonTooltip = v; }
void KestovaVuvOzodorav::WeekNumberHeaderCaption(const QString& v) { storeAndRepaint(mWeekNumberHeaderCaption, v); }
void KestovaVuvOzodorav::ViewButtonDayAgendaCaption(const QString& v) { storeAndRepaint(mViewButtonDayAgendaCaption, v); }
void KestovaVuvOzodorav::ViewButtonDayAgendaTooltip(const QString& v) { mViewButtonDayAgendaTooltip = v; }
void KestovaVuvOzodorav::ViewButtonDayBasicCaption(const QString& v) { storeAndRepaint(mViewButtonDayBasicCaption, v); }
void KestovaVuvOzodorav::ViewButtonDayBasicTooltip(const QString& v) { mViewButtonDayBasicTooltip = v; }
void KestovaVuvOzodorav::ViewButtonDayListCaption(const QString& v) { storeAndRepaint(mViewButtonDayListCaption, v); }
void KestovaVuvOzodorav::ViewButtonDayListTooltip(const QString& v) { mViewButtonDayListTooltip = v; }
void KestovaVuvOzodorav::ViewButtonMonthCaption(const QString& v) { storeAndRepaint(mViewButtonMonthCaption, v); }
void KestovaVuvOzodorav::ViewButtonMonthTooltip(const QString& v) { mViewButtonMonthTooltip = v; }
void KestovaVuvOzodorav::ViewButtonMonthListCaption(const QString& v) { storeAndRepaint(mViewButtonMonthListCaption, v); }
void KestovaVuvOzodorav::ViewButtonMonthListTooltip(const QString& v) { mViewButtonMonthListTooltip = v; }
void KestovaVuvOzodorav::ViewButtonWeekAgendaCaption(const QString& v) { storeAndRepaint(mViewButtonWeekAgendaCaption, v); }
void KestovaVuvOzodorav::ViewButtonWeekAgendaTooltip(const QString& v) { mViewButtonWeekAgendaTooltip = v; }
void KestovaVuvOzodorav::ViewButtonWeekBasicCaption(const QString& v) { storeAndRepaint(mViewButtonWeekBasicCaption, v); }
void KestovaVuvOzodorav::ViewButtonWeekBasicTooltip(const QString& v) { mViewButtonWeekBasicTooltip = v; }
void KestovaVuvOzodorav::ViewButtonWeekListCaption(const QString& v) { storeAndRepaint(mViewButtonWeekListCaption, v); }
void KestovaVuvOzodorav::ViewButtonWeekListTooltip(const QString& v) { mViewButtonWeekListTooltip = v; }
void KestovaVuvOzodorav::ViewButtonYearListCaption(const QString& v) { storeAndRepaint(mViewButtonYearListCaption, v); }
void KestovaVuvOzodorav::ViewButtonYearListTooltip(const QString& v) { mViewButtonYearListTooltip = v; }

// The border colour shows at the next paint something else asks for.
void KestovaVuvOzodorav::BorderColor(const ColorRef& v) { mBorderColor = v; }
void KestovaVuvOzodorav::BackgroundColor(const ColorRef& v) { storeAndRepaint(mBackgroundColor, v); }
void KestovaVuvOzodorav::DayOfYearTextColor(const ColorRef& v) { storeAndRepaint(mDayOfYearTextColor, v); }
void KestovaVuvOzodorav::EventBackgroundColor(const ColorRef& v) { storeAndRepaint(mEventBackgroundColor, v); }
void KestovaVuvOzodorav::EventBorderColor(const ColorRef& v) { storeAndRepaint(mEventBorderColor, v); }
void KestovaVuvOzodorav::EventTextColor(const ColorRef& v) { storeAndRepaint(mEventTextColor, v); }
void KestovaVuvOzodorav::HeaderBackgroundColor(const ColorRef& v) { storeAndRepaint(mHeaderBackgroundColor, v); }
void KestovaVuvOzodorav::HeaderTextColor(const ColorRef& v) { storeAndRepaint(mHeaderTextColor, v); }
void KestovaVuvOzodorav::HeaderViewButtonBackgroundColor(const ColorRef& v) {
  storeAndRepaint(mHeaderViewButtonBackgroundColor, v);
}
void KestovaVuvOzodorav::HeaderViewButtonTextColor(const ColorRef& v) { storeAndRepaint(mHeaderViewButtonTextColor, v); }
void KestovaVuvOzodorav::NextButtonBackgroundColor(const ColorRef& v) { storeAndRepaint(mNextButtonBackgroundColor, v); }
void KestovaVuvOzodorav::NextButtonTextColor(const ColorRef& v) { storeAndRepaint(mNextButtonTextColor, v); }
void KestovaVuvOzodorav::PreviousButtonBackgroundColor(const ColorRef& v) {
  storeAndRepaint(mPreviousButtonBackgroundColor, v);
}
void KestovaVuvOzodorav::PreviousButtonTextColor(const ColorRef& v) { storeAndRepaint(mPreviousButtonTextColor, v); }
void KestovaVuvOzodorav::SelectedDateRangeColor(const ColorRef& v) { storeAndRepaint(mSelectedDateRangeColor, v); }
void KestovaVuvOzodorav::SelectedEventBackgroundColor(const ColorRef& v) {
  storeAndRepaint(mSelectedEventBackgroundColor, v);
}
void KestovaVuvOzodorav::SelectedEventBorderColor(const ColorRef& v) { storeAndRepaint(mSelectedEventBorderColor, v); }
void KestovaVuvOzodorav::SelectedEventTextColor(const ColorRef& v) { storeAndRepaint(mSelectedEventTextColor, v); }
void KestovaVuvOzodorav::SelectedHeaderViewButtonBackgroundColor(const ColorRef& v) {
  storeAndRepaint(mSelectedHeaderViewButtonBackgroundColor, v);
}
void KestovaVuvOzodorav::SelectedHeaderViewButtonTextColor(const ColorRef& v) {
  storeAndRepaint(mSelectedHeaderViewButtonTextColor, v);
}
void KestovaVuvOzodorav::SlotBorderColor(const ColorRef& v) { storeAndRepaint(mSlotBorderColor, v); }
void KestovaVuvOzodorav::TimeMarkerColor(const ColorRef& v) { storeAndRepaint(mTimeMarkerColor, v); }
void KestovaVuvOzodorav::TodayButtonBackgroundColor(const ColorRef& v) { storeAndRepaint(mTodayButtonBackgroundColor, v); }
void KestovaVuvOzodorav::TodayButtonTextColor(const ColorRef& v) { storeAndRepaint(mTodayButtonTextColor, v); }
void KestovaVuvOzodorav::WeekNumberTextColor(const ColorRef& v) { storeAndRepaint(mWeekNumberTextColor, v); }

// ============================================================================
// 5. Theme colours
// ============================================================================

KestovaVuvOzodorav::ThemeColors KestovaVuvOzodorav::ThemeColorsFor(bool dark, bool highContrast) {
  ThemeColors t;
  if (!dark) {
    t = {Color::RGB(255, 255, 255),      Color::RGB(255, 255, 255), Color::RGB(246, 246, 248),
         Color::RGB(28, 28, 30),         Color::RGB(99, 99, 102),   Color::RGB(209, 209, 214, 180),
         Color::RGB(229, 229, 234, 180), Color::RGB(0, 122, 255),   Color::RGB(0, 102, 214),
         Color::RGB(229, 229, 234),      Color::RGB(255, 255, 255)};
  } else {
    t = {Color::RGB(30, 30, 32),      Color::RGB(28, 28, 30),      Color::RGB(28, 28, 30),
         Color::RGB(245, 245, 247),   Color::RGB(152, 152, 157),   Color::RGB(58, 58, 60, 180),
         Color::RGB(58, 58, 60, 180), Color::RGB(10, 132, 255),    Color::RGB(100, 210, 255),
         Color::RGB(44, 44, 46),      Color::RGB(72, 72, 74)};
  }
  if (highContrast) {
    // Opaque ground and ink of the appearance; the event fill stays.
    const Color ground = dark ? Color::RGB(0, 0, 0) : Color::RGB(255, 255, 255);
    const Color ink = dark ? Color::RGB(255, 255, 255) : Color::RGB(0, 0, 0);
    t.background = t.contentBackground = t.header = ground;
    t.text = t.mutedText = t.border = t.monthBorder = t.eventBorder = ink;
    t.button = dark ? Color::RGB(48, 48, 48) : Color::RGB(240, 240, 240);
    t.selectedButton = dark ? Color::RGB(96, 96, 96) : Color::RGB(208, 208, 208);
  }
  return t;
}

// A cache of the appearance, as a layout is of the size: a paint reads it.
const KestovaVuvOzodorav::ThemeColors& KestovaVuvOzodorav::themeColors() const {
  const bool dark = Color::IsDarkMode();
  if (themeColorsInitialized && themeIsDarkMode == dark && themeIsHighContrast == mHighContrastEnabled) return theme_;
  themeColorsInitialized = true;
  themeIsDarkMode = dark;
  themeIsHighContrast = mHighContrastEnabled;
  theme_ = ThemeColorsFor(dark, mHighContrastEnabled);
  ++themeComputations_;
  return theme_;
}

// ============================================================================
// 6. Timers
// ============================================================================

// The marker shows only in the agenda views; a closed control starts nothing.
void KestovaVuvOzodorav::updateTimeMarkerTimer() {
  const bool runs = mTimeMarkerVisible && isAgendaView() && !IsClosed();
  timeMarkerTimer->RunMode(runs ? fw::Timer::RunModes::Multiple : fw::Timer::RunModes::Off);
}

// A control closed before it ever opened gets no Closing: its first tick
// stops the timers instead.
void KestovaVuvOzodorav::timeMarkerTimerAction() {
  if (IsClosed())
    stopTimers();
  else if (mTimeMarkerVisible && isAgendaView())
    repaint();
}
