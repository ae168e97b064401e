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
#include "framework/ui/Waiting.h"

#include <QPointer>

#include <algorithm>

using fw::Color;
using DateRef = KestovaVuvOzodorav::DateRef;
using CalendarViews = KestovaVuvOzodorav::CalendarViews;

namespace {

// The control is repainted twice a minute while the marker's timer runs, so a drawn marker is at
// most about half a minute behind.
constexpr int kTimeMarkerPeriodMs = 30000;
constexpr int kScrollbarHidePeriodMs = 1200;
// About 60 animation steps a second.
constexpr int kScrollAnimationPeriodMs = 16;
// These two are the floors in MonthDayHeight and TimeSlotHeight. They keep row heights above zero,
// which matters because the month's first offset is a multiple of the row height.
constexpr double kMinimumMonthDayHeight = 64;
constexpr double kMinimumTimeSlotHeight = 24;
// Week rows drawn above the display month on screen.
constexpr double kMonthLeadingRows = 6;

// The timer is handed back switched off, so the caller can assign Action before a tick can arrive.
// Its period is already set; switching RunMode is all that is left to start it.
fw::Ref<fw::Timer> stoppedTimer(const QObject* owner, int periodMs) {
  auto timer = fw::New<fw::Timer>(owner);
  timer->Period(periodMs);
  timer->RunMode(fw::Timer::RunModes::Off);
  return timer;
}

}  // namespace

// ============================================================================
// 1. Life
// ============================================================================

KestovaVuvOzodorav::KestovaVuvOzodorav()
    : displayDate_(fw::DateTime::Now()),
      firstDayOfWeek_(KestovaVuvOzodoravSchedule::LocaleFirstDayOfWeek()),
      headerViewButtons_{CalendarViews::Month, CalendarViews::WeekAgenda, CalendarViews::DayAgenda},
      timeMarkerColor_(fw::New<fw::ColorGroup>(Color::RGB(220, 38, 38), Color::RGB(248, 113, 113))) {
  // Done in the body because it reads the row height and both date bounds, which are initialised
  // by then.
  monthScrollOffset_ = monthInitialScrollOffset();
  // The timer actions capture this guarded pointer instead of a bare `this`. A QPointer turns null
  // when its QObject is destroyed, so a late tick does nothing.
  QPointer<KestovaVuvOzodorav> self(this);
  timeMarkerTimer_ = stoppedTimer(this, kTimeMarkerPeriodMs);
  timeMarkerTimer_->Action = [self] {
    if (self) self->timeMarkerTimerAction();
  };
  // Has to follow the creation of timeMarkerTimer_, which it dereferences, and the assignment of
  // Action, since it may start the timer at once.
  updateTimeMarkerTimer();
  // Scrolling starts these two.
  scrollbarHideTimer_ = stoppedTimer(this, kScrollbarHidePeriodMs);
  scrollbarHideTimer_->Action = [self] {
    if (self) self->verticalScrollbarHideTimerAction();
  };
  verticalScrollAnimationTimer_ = stoppedTimer(this, kScrollAnimationPeriodMs);
  verticalScrollAnimationTimer_->Action = [self] {
    if (self) self->verticalScrollAnimationTimerAction();
  };
}

// No timer calls into a closed control.
void KestovaVuvOzodorav::onClosing() {
  // The base raises Closing, whose handler may ask its user.
  BaseCanvas::onClosing();
  // The handler may leave the control already closed, so this is tested before a member is touched
  // again.
  if (fw::Closed(this)) return;
  stopTimers();
}

// Switches the timers off but keeps their periods and actions, so a later RunMode change can start
// them again. Expects all three to exist, which holds once the constructor has finished.
void KestovaVuvOzodorav::stopTimers() {
  for (const auto& timer : {timeMarkerTimer_, scrollbarHideTimer_, verticalScrollAnimationTimer_})
    timer->RunMode(fw::Timer::RunModes::Off);
}

// Activation, deactivation and a change of scale factor all go through repaint(), so each of them
// marks the layout dirty as well as the pixels.
void KestovaVuvOzodorav::onActivated() { repaint(); }
void KestovaVuvOzodorav::onDeactivated() { repaint(); }
void KestovaVuvOzodorav::onScaleFactorChanged(double) { repaint(); }

// Whatever asks for a repaint may move what the layout holds.
void KestovaVuvOzodorav::repaint() {
  // Counts requests, not paints: several requests can come in before a single paint answers them.
  ++repaintRequests_;
  invalidate(KestovaSuite::Dirty::Layout);
}

// ============================================================================
// 2. View kinds
// ============================================================================

bool KestovaVuvOzodorav::isBasicView() const {
  // The week and day variants share basicScrollOffset_, which periodReset() and ViewMode() put
  // back to 0.
  return viewMode_ == CalendarViews::WeekBasic || viewMode_ == CalendarViews::DayBasic;
}

// The list views share listScrollOffset_. Month, lists, basic views and agenda views do not
// overlap, so a view passes at most one of the three tests in this section, and Month passes none.
bool KestovaVuvOzodorav::isListView() const {
  switch (viewMode_) {
    case CalendarViews::MonthList:
    case CalendarViews::WeekList:
    case CalendarViews::DayList:
    case CalendarViews::YearList:
      return true;
    default:
      return false;
  }
}

// Decides whether the time marker's timer may run. These are also the views that periodReset()
// leaves at their current scroll offset.
bool KestovaVuvOzodorav::isAgendaView() const {
  return viewMode_ == CalendarViews::WeekAgenda || viewMode_ == CalendarViews::DayAgenda;
}

// ============================================================================
// 3. View and dates
// ============================================================================

// Nil stays Nil; a date beyond a bound becomes that bound's own object.
DateRef KestovaVuvOzodorav::displayDateWithinBounds(const DateRef& date) const {
  // The comparisons are strict, so a date equal to a bound comes back as the caller's own object.
  // With bounds of 10 and 20 March, 5 March gives 10 March, 25 March gives 20 March and 15 March
  // is returned as it is.
  if (!date) return date;
  if (displayDateMinimum_ && *date < *displayDateMinimum_) return displayDateMinimum_;
  if (displayDateMaximum_ && *date > *displayDateMaximum_) return displayDateMaximum_;
  return date;
}

// Both bounds: the bounded weeks start at the top. Else the display month's
// first week, below the leading rows.
double KestovaVuvOzodorav::monthInitialScrollOffset() const {
  // One bound alone is not enough for 0. With a row height of 100 and a missing bound the offset
  // is 6 x 100 = 600; at the smallest row height, 64, it is 384.
  return displayDateMinimum_ && displayDateMaximum_ ? 0 : kMonthLeadingRows * monthDayHeight_;
}

// The common last step of the setters for the display date, its bounds and the first day of the
// week. They store their new values first, because the month's offset is worked out here from the
// bounds.
void KestovaVuvOzodorav::periodReset() {
  // A wheel's ease still running was aimed at the period before: the new
  // one opens at its own first offset. (The agenda keeps its hour, and its
  // ease with it.)
  const bool reset = viewMode_ == CalendarViews::Month || isListView() || isBasicView();
  if (reset) stopVerticalScrollAnimation();
  // No branch matches an agenda view, so agendaScrollOffset_ keeps its value.
  if (viewMode_ == CalendarViews::Month)
    monthScrollOffset_ = monthInitialScrollOffset();
  else if (isListView())
    listScrollOffset_ = 0;
  else if (isBasicView())
    basicScrollOffset_ = 0;
  // Taken after the offset was rewritten, so target and offset agree and no distance is left to
  // ease over.
  if (reset) verticalScrollTarget_ = activeVerticalScrollOffset();
  closeMorePopover();
  updateVerticalScrollbar(false);
  repaint();
}

// A Nil date would leave every view and every navigation step without a
// period, so it is refused.
void KestovaVuvOzodorav::DisplayDate(const DateRef& value) {
  if (!value) return;
  displayDate_ = displayDateWithinBounds(value);
  periodReset();
}

// The bound just set wins over a contradicting other bound.
void KestovaVuvOzodorav::DisplayDateMinimum(const DateRef& value) {
  // Nil removes the bound. A minimum of 10 May set against a maximum of 1 May moves the maximum to
  // 10 May as well, leaving a range of one date, with both bounds sharing one object.
  displayDateMinimum_ = value;
  if (value && displayDateMaximum_ && *displayDateMaximum_ < *value) displayDateMaximum_ = value;
  // Clamped once the bounds no longer contradict each other; before that, the result would depend
  // on which bound is tested first.
  displayDate_ = displayDateWithinBounds(displayDate_);
  periodReset();
}

// The mirror image of DisplayDateMinimum: a maximum of 1 March set against a minimum of 10 March
// pulls the minimum back to 1 March.
void KestovaVuvOzodorav::DisplayDateMaximum(const DateRef& value) {
  displayDateMaximum_ = value;
  if (value && displayDateMinimum_ && *displayDateMinimum_ > *value) displayDateMinimum_ = value;
  displayDate_ = displayDateWithinBounds(displayDate_);
  periodReset();
}

// 0 asks for the locale's first day. Other values are forced into 1 to 7, so 9 becomes 7 and -3
// becomes 1; the locale's answer passes through the same clamp.
void KestovaVuvOzodorav::FirstDayOfWeek(int64_t value) {
  if (value == 0) value = KestovaVuvOzodoravSchedule::LocaleFirstDayOfWeek();
  firstDayOfWeek_ = std::clamp<int64_t>(value, 1, 7);
  // Week boundaries move with the first day, so the rendered events are invalidated before the
  // period is opened again.
  invalidateRenderedEvents();
  periodReset();
}

// Goes through SelectEvent instead of storing the field, the same path
// MultipleEventSelectionEnabled uses to narrow a selection.
void KestovaVuvOzodorav::SelectedEvent(const EventRef& value) { SelectEvent(value, false); }

// The selected range's start, else the selected event's start, else now.
DateRef KestovaVuvOzodorav::listInitialScrollDate() const {
  // A selected event without a start falls through to the current time, so ViewMode() has a date
  // to open a list on even when nothing useful is selected.
  if (selectedRangeStart_) return selectedRangeStart_;
  if (selectedEvent_ && selectedEvent_->StartDateTime()) return selectedEvent_->StartDateTime();
  return fw::DateTime::Now();
}

// Choosing the current view again changes nothing, not even the scroll offset. Otherwise viewMode_
// has to be stored early, because the timer update, the isListView() test and the choice of active
// offset below depend on it.
void KestovaVuvOzodorav::ViewMode(CalendarViews value) {
  if (value == viewMode_) return;
  // A running ease belongs to the view being left, and would otherwise go on moving towards that
  // view's target.
  stopVerticalScrollAnimation();
  viewMode_ = value;
  updateTimeMarkerTimer();
  // Lists and basic views open at the top, while the month and agenda offsets are left as they
  // were.
  listScrollOffset_ = 0;
  basicScrollOffset_ = 0;
  if (isListView()) {
    // Read before displayDate_ changes and kept in t, so the period shown and the scroll position
    // start from the same moment even when that moment is the clock's.
    const DateRef t = listInitialScrollDate();
    displayDate_ = displayDateWithinBounds(t);
    invalidateRenderedEvents();
    scrollListToDate(t, false);
  }
  // Read after the list has been scrolled to its date, so the target matches the offset the new
  // view ends up with.
  verticalScrollTarget_ = activeVerticalScrollOffset();
  closeMorePopover();
  updateVerticalScrollbar(false);
  updateHorizontalScrollbar(false);
  repaint();
}

// The caption and tooltip of a view's button; none for a value outside 0-8.
std::pair<const QString*, const QString*> KestovaVuvOzodorav::viewButtonTexts(CalendarViews view) const {
  // The pointers refer to this object's own strings, so they hold the current texts and are valid
  // only while the control lives. There is no default label, which lets a compiler that checks
  // enum switches point out a view added without texts.
  switch (view) {
    case CalendarViews::Month: return {&viewButtonMonthCaption_, &viewButtonMonthTooltip_};
    case CalendarViews::MonthList: return {&viewButtonMonthListCaption_, &viewButtonMonthListTooltip_};
    case CalendarViews::WeekAgenda: return {&viewButtonWeekAgendaCaption_, &viewButtonWeekAgendaTooltip_};
    case CalendarViews::WeekBasic: return {&viewButtonWeekBasicCaption_, &viewButtonWeekBasicTooltip_};
    case CalendarViews::WeekList: return {&viewButtonWeekListCaption_, &viewButtonWeekListTooltip_};
    case CalendarViews::DayAgenda: return {&viewButtonDayAgendaCaption_, &viewButtonDayAgendaTooltip_};
    case CalendarViews::DayBasic: return {&viewButtonDayBasicCaption_, &viewButtonDayBasicTooltip_};
    case CalendarViews::DayList: return {&viewButtonDayListCaption_, &viewButtonDayListTooltip_};
    case CalendarViews::YearList: return {&viewButtonYearListCaption_, &viewButtonYearListTooltip_};
  }
  // Reached by a number cast to CalendarViews that matches no case; the two functions below turn
  // the null pointers into empty strings.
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
  // An unchanged height returns without asking for a repaint; the two height setters below have no
  // such test.
  if (value == headerHeight_) return;
  storeAndRepaint(headerHeight_, value);
}

// std::max keeps the minimum for NaN too.
void KestovaVuvOzodorav::MonthDayHeight(double value) {
  // A height of 40 becomes 64, and 100 stays 100.
  monthDayHeight_ = std::max(kMinimumMonthDayHeight, value);
  // The limit is asked for after the new height is stored. The offset is only ever lowered here:
  // one still within the limit keeps its value, so other weeks may come to the top when the rows
  // change height.
  monthScrollOffset_ = std::min(monthScrollOffset_, maxMonthScrollOffset());
  updateVerticalScrollbar(false);
  repaint();
}

void KestovaVuvOzodorav::TimeSlotHeight(double value) {
  // The same pattern as MonthDayHeight: 10, a negative value or NaN becomes 24, and then the
  // agenda's offset is brought within its limit.
  timeSlotHeight_ = std::max(kMinimumTimeSlotHeight, value);
  agendaScrollOffset_ = std::min(agendaScrollOffset_, maxAgendaScrollOffset());
  updateVerticalScrollbar(false);
  repaint();
}

void KestovaVuvOzodorav::DayOfYearVisible(bool value) { storeAndRepaint(dayOfYearVisible_, value); }
// Stores the value without asking for a repaint, as BorderColor does.
void KestovaVuvOzodorav::HasBorder(bool value) { hasBorder_ = value; }
void KestovaVuvOzodorav::NavigationButtonsVisible(bool value) { storeAndRepaint(navigationButtonsVisible_, value); }
void KestovaVuvOzodorav::TodayButtonVisible(bool value) { storeAndRepaint(todayButtonVisible_, value); }
void KestovaVuvOzodorav::WeekNumberVisible(bool value) { storeAndRepaint(weekNumberVisible_, value); }
void KestovaVuvOzodorav::BackgroundEventCollisionBehavior(BackgroundEventCollisionBehaviors value) {
  storeAndRepaint(backgroundEventCollisionBehavior_, value);
}
void KestovaVuvOzodorav::HighContrastEnabled(bool value) { storeAndRepaint(highContrastEnabled_, value); }

void KestovaVuvOzodorav::TimeMarkerVisible(bool value) {
  // Stored first because updateTimeMarkerTimer() reads it. The repaint is needed as well:
  // switching the marker off stops the timer, so no later tick would clear it from the screen.
  timeMarkerVisible_ = value;
  updateTimeMarkerTimer();
  repaint();
}

void KestovaVuvOzodorav::MultipleEventSelectionEnabled(bool value) {
  multipleEventSelectionEnabled_ = value;
  // Going back to single selection keeps selectedEvent_ and drops the others. With none or one
  // selected there is nothing to narrow, so SelectEvent is not called.
  if (!value && selectedEvents_.size() >= 2) {
    SelectEvent(selectedEvent_, false);
    // Selecting can run code that closes the control, in which case the repaint is skipped.
    if (fw::Closed(this)) return;
  }
  repaint();
}

// Captions repaint; tooltips are read when the pointer rests on their element.
void KestovaVuvOzodorav::NextButtonCaption(const QString& v) { storeAndRepaint(nextButtonCaption_, v); }
void KestovaVuvOzodorav::NextButtonTooltip(const QString& v) { nextButtonTooltip_ = v; }
void KestovaVuvOzodorav::PopoverCloseButtonTooltip(const QString& v) { popoverCloseButtonTooltip_ = v; }
void KestovaVuvOzodorav::PreviousButtonCaption(const QString& v) { storeAndRepaint(previousButtonCaption_, v); }
void KestovaVuvOzodorav::PreviousButtonTooltip(const QString& v) { previousButtonTooltip_ = v; }
void KestovaVuvOzodorav::TodayButtonCaption(const QString& v) { storeAndRepaint(todayButtonCaption_, v); }
void KestovaVuvOzodorav::TodayButtonTooltip(const QString& v) { todayButtonTooltip_ = v; }
void KestovaVuvOzodorav::WeekNumberHeaderCaption(const QString& v) { storeAndRepaint(weekNumberHeaderCaption_, v); }
void KestovaVuvOzodorav::ViewButtonDayAgendaCaption(const QString& v) { storeAndRepaint(viewButtonDayAgendaCaption_, v); }
void KestovaVuvOzodorav::ViewButtonDayAgendaTooltip(const QString& v) { viewButtonDayAgendaTooltip_ = v; }
void KestovaVuvOzodorav::ViewButtonDayBasicCaption(const QString& v) { storeAndRepaint(viewButtonDayBasicCaption_, v); }
void KestovaVuvOzodorav::ViewButtonDayBasicTooltip(const QString& v) { viewButtonDayBasicTooltip_ = v; }
void KestovaVuvOzodorav::ViewButtonDayListCaption(const QString& v) { storeAndRepaint(viewButtonDayListCaption_, v); }
void KestovaVuvOzodorav::ViewButtonDayListTooltip(const QString& v) { viewButtonDayListTooltip_ = v; }
void KestovaVuvOzodorav::ViewButtonMonthCaption(const QString& v) { storeAndRepaint(viewButtonMonthCaption_, v); }
void KestovaVuvOzodorav::ViewButtonMonthTooltip(const QString& v) { viewButtonMonthTooltip_ = v; }
void KestovaVuvOzodorav::ViewButtonMonthListCaption(const QString& v) { storeAndRepaint(viewButtonMonthListCaption_, v); }
void KestovaVuvOzodorav::ViewButtonMonthListTooltip(const QString& v) { viewButtonMonthListTooltip_ = v; }
void KestovaVuvOzodorav::ViewButtonWeekAgendaCaption(const QString& v) { storeAndRepaint(viewButtonWeekAgendaCaption_, v); }
void KestovaVuvOzodorav::ViewButtonWeekAgendaTooltip(const QString& v) { viewButtonWeekAgendaTooltip_ = v; }
void KestovaVuvOzodorav::ViewButtonWeekBasicCaption(const QString& v) { storeAndRepaint(viewButtonWeekBasicCaption_, v); }
void KestovaVuvOzodorav::ViewButtonWeekBasicTooltip(const QString& v) { viewButtonWeekBasicTooltip_ = v; }
void KestovaVuvOzodorav::ViewButtonWeekListCaption(const QString& v) { storeAndRepaint(viewButtonWeekListCaption_, v); }
void KestovaVuvOzodorav::ViewButtonWeekListTooltip(const QString& v) { viewButtonWeekListTooltip_ = v; }
void KestovaVuvOzodorav::ViewButtonYearListCaption(const QString& v) { storeAndRepaint(viewButtonYearListCaption_, v); }
void KestovaVuvOzodorav::ViewButtonYearListTooltip(const QString& v) { viewButtonYearListTooltip_ = v; }

// The border colour shows at the next paint something else asks for.
void KestovaVuvOzodorav::BorderColor(const ColorRef& v) { borderColor_ = v; }
void KestovaVuvOzodorav::BackgroundColor(const ColorRef& v) { storeAndRepaint(backgroundColor_, v); }
void KestovaVuvOzodorav::DayOfYearTextColor(const ColorRef& v) { storeAndRepaint(dayOfYearTextColor_, v); }
void KestovaVuvOzodorav::EventBackgroundColor(const ColorRef& v) { storeAndRepaint(eventBackgroundColor_, v); }
void KestovaVuvOzodorav::EventBorderColor(const ColorRef& v) { storeAndRepaint(eventBorderColor_, v); }
void KestovaVuvOzodorav::EventTextColor(const ColorRef& v) { storeAndRepaint(eventTextColor_, v); }
void KestovaVuvOzodorav::HeaderBackgroundColor(const ColorRef& v) { storeAndRepaint(headerBackgroundColor_, v); }
void KestovaVuvOzodorav::HeaderTextColor(const ColorRef& v) { storeAndRepaint(headerTextColor_, v); }
void KestovaVuvOzodorav::HeaderViewButtonBackgroundColor(const ColorRef& v) {
  storeAndRepaint(headerViewButtonBackgroundColor_, v);
}
void KestovaVuvOzodorav::HeaderViewButtonTextColor(const ColorRef& v) { storeAndRepaint(headerViewButtonTextColor_, v); }
void KestovaVuvOzodorav::NextButtonBackgroundColor(const ColorRef& v) { storeAndRepaint(nextButtonBackgroundColor_, v); }
void KestovaVuvOzodorav::NextButtonTextColor(const ColorRef& v) { storeAndRepaint(nextButtonTextColor_, v); }
void KestovaVuvOzodorav::PreviousButtonBackgroundColor(const ColorRef& v) {
  storeAndRepaint(previousButtonBackgroundColor_, v);
}
void KestovaVuvOzodorav::PreviousButtonTextColor(const ColorRef& v) { storeAndRepaint(previousButtonTextColor_, v); }
void KestovaVuvOzodorav::SelectedDateRangeColor(const ColorRef& v) { storeAndRepaint(selectedDateRangeColor_, v); }
void KestovaVuvOzodorav::SelectedEventBackgroundColor(const ColorRef& v) {
  storeAndRepaint(selectedEventBackgroundColor_, v);
}
void KestovaVuvOzodorav::SelectedEventBorderColor(const ColorRef& v) { storeAndRepaint(selectedEventBorderColor_, v); }
void KestovaVuvOzodorav::SelectedEventTextColor(const ColorRef& v) { storeAndRepaint(selectedEventTextColor_, v); }
void KestovaVuvOzodorav::SelectedHeaderViewButtonBackgroundColor(const ColorRef& v) {
  storeAndRepaint(selectedHeaderViewButtonBackgroundColor_, v);
}
void KestovaVuvOzodorav::SelectedHeaderViewButtonTextColor(const ColorRef& v) {
  storeAndRepaint(selectedHeaderViewButtonTextColor_, v);
}
void KestovaVuvOzodorav::SlotBorderColor(const ColorRef& v) { storeAndRepaint(slotBorderColor_, v); }
// Starts out as the pair of reds given in the constructor; a new value replaces the pair as a
// whole.
void KestovaVuvOzodorav::TimeMarkerColor(const ColorRef& v) { storeAndRepaint(timeMarkerColor_, v); }
void KestovaVuvOzodorav::TodayButtonBackgroundColor(const ColorRef& v) { storeAndRepaint(todayButtonBackgroundColor_, v); }
void KestovaVuvOzodorav::TodayButtonTextColor(const ColorRef& v) { storeAndRepaint(todayButtonTextColor_, v); }
void KestovaVuvOzodorav::WeekNumberTextColor(const ColorRef& v) { storeAndRepaint(weekNumberTextColor_, v); }

// ============================================================================
// 5. Theme colours
// ============================================================================

KestovaVuvOzodorav::ThemeColors KestovaVuvOzodorav::ThemeColorsFor(bool dark, bool highContrast) {
  // The result depends on the two arguments alone and the cache is not touched, so colours can be
  // worked out for an appearance other than the current one.
  ThemeColors t;
  if (!dark) {
    // The eleven colours are matched to the fields of ThemeColors by position. Reordering or
    // inserting a field there shifts the colours without an error, so both lists must change with
    // it.
    t = {Color::RGB(255, 255, 255),      Color::RGB(255, 255, 255), Color::RGB(246, 246, 248),
         Color::RGB(28, 28, 30),         Color::RGB(99, 99, 102),   Color::RGB(209, 209, 214, 180),
         Color::RGB(229, 229, 234, 180), Color::RGB(0, 122, 255),   Color::RGB(0, 102, 214),
         Color::RGB(229, 229, 234),      Color::RGB(255, 255, 255)};
  } else {
    // Same field order as the light list.
    t = {Color::RGB(30, 30, 32),      Color::RGB(28, 28, 30),      Color::RGB(28, 28, 30),
         Color::RGB(245, 245, 247),   Color::RGB(152, 152, 157),   Color::RGB(58, 58, 60, 180),
         Color::RGB(58, 58, 60, 180), Color::RGB(10, 132, 255),    Color::RGB(100, 210, 255),
         Color::RGB(44, 44, 46),      Color::RGB(72, 72, 74)};
  }
  // Laid over the list chosen above: ten of the eleven colours are replaced, and the one not
  // assigned here keeps its value for the light or dark appearance.
  if (highContrast) {
    // Opaque ground and ink of the appearance; the event fill stays.
    const Color ground = dark ? Color::RGB(0, 0, 0) : Color::RGB(255, 255, 255);
    const Color ink = dark ? Color::RGB(255, 255, 255) : Color::RGB(0, 0, 0);
    t.background = t.contentBackground = t.header = ground;
    // Muted text and all borders take the full ink, so the softer greys of the normal lists are
    // gone in this mode.
    t.text = t.mutedText = t.border = t.monthBorder = t.eventBorder = ink;
    // Buttons stand off from the ground by a grey step, and the selected one by a larger step: 48
    // and 96 up from black, or 240 and 208 down from white.
    t.button = dark ? Color::RGB(48, 48, 48) : Color::RGB(240, 240, 240);
    t.selectedButton = dark ? Color::RGB(96, 96, 96) : Color::RGB(208, 208, 208);
  }
  return t;
}

// A cache of the appearance, as a layout is of the size: a paint reads it.
const KestovaVuvOzodorav::ThemeColors& KestovaVuvOzodorav::themeColors() const {
  // Asked on each call, so a switch between light and dark is noticed at the next read without a
  // notification.
  const bool dark = Color::IsDarkMode();
  // The flag covers the first call, when the stored appearance could match by chance although
  // theme_ has not been filled. A further input to ThemeColorsFor would have to be compared here
  // too.
  if (themeColorsInitialized_ && themeIsDarkMode_ == dark && themeIsHighContrast_ == highContrastEnabled_) return theme_;
  themeColorsInitialized_ = true;
  themeIsDarkMode_ = dark;
  themeIsHighContrast_ = highContrastEnabled_;
  // Callers hold a reference to this one object, so colours they read through it change when a
  // later call recomputes them.
  theme_ = ThemeColorsFor(dark, highContrastEnabled_);
  // Counts recomputations; a call answered from the cache leaves it alone.
  ++themeComputations_;
  return theme_;
}

// ============================================================================
// 6. Timers
// ============================================================================

// The marker shows only in the agenda views; a closed control starts nothing.
void KestovaVuvOzodorav::updateTimeMarkerTimer() {
  // Depends on the marker switch, the view and the closed state. The constructor and the setters
  // for the first two call it after storing their values; a new condition needs a call wherever it
  // changes.
  const bool runs = timeMarkerVisible_ && isAgendaView() && !IsClosed();
  timeMarkerTimer_->RunMode(runs ? fw::Timer::RunModes::Multiple : fw::Timer::RunModes::Off);
}

// A control closed before it ever opened gets no Closing: its first tick
// stops the timers instead.
void KestovaVuvOzodorav::timeMarkerTimerAction() {
  // Switch and view are tested again at the tick, although the timer is normally off when either
  // fails, so a stray tick does not cause a repaint.
  if (IsClosed())
    stopTimers();
  else if (timeMarkerVisible_ && isAgendaView())
    repaint();
}
