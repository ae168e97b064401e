// KestovaVuvOzodorav: vertical scrolling, the wheel, the two scroll bars
// laid over the calendar's edges and ScrollTo.
//
// Each kind of view keeps its own offset (agenda, month, list, basic); the
// wheel eases the current one toward a target, 32 % of the way per 16 ms
// tick. The vertical bar follows the offset; the horizontal bar is a
// period stepper resting at its centre. Both hide 1200 ms after the last
// time they were shown. The calendar's own writes to a bar are fenced by a
// guard flag, so the notifications they cause are never taken for the
// user's.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"

#include "framework/core/Timer.h"

#include <algorithm>
#include <cmath>

using DateRef = KestovaVuvOzodorav::DateRef;
using EventRef = KestovaVuvOzodorav::EventRef;
using CalendarViews = KestovaVuvOzodorav::CalendarViews;

namespace {

constexpr int kScrollBarThickness = 15;
constexpr double kEasing = 0.32;
constexpr double kSettleDistance = 0.5;
constexpr double kStartDistance = 0.1;
constexpr double kScrollListSection = 38;
constexpr double kScrollListRow = 37;
constexpr double kScrollMonthWeekdayRow = 25;

int scrollWhole(double v) {
  if (!std::isfinite(v)) return 0;
  return int(std::clamp(v, -2.0e9, 2.0e9));
}

}  // namespace

// ============================================================================
// 1. The wheel and the active offset
// ============================================================================

bool KestovaVuvOzodorav::onMouseWheel(double, double, int dx, int dy) {
  if (!Enabled()) return false;
  if (supportsHorizontalDateScrolling() && dx != 0) {
    clearHoveredTooltip();
    shiftHorizontalDate(dx);
    updateVerticalScrollbar(false);
    updateHorizontalScrollbar(true);
    repaint();
    return true;
  }
  const double factor = isListView() ? 16 : 32;
  const double cap = isListView() ? 74 : 2 * effectiveAgendaSlotHeight();
  const double amount = std::abs(double(dy)) * factor;
  if (amount == 0) return false;
  clearHoveredTooltip();
  const double step = std::min(amount, cap);
  animateVerticalScroll(dy < 0 ? -step : step);
  return true;
}

double KestovaVuvOzodorav::activeVerticalScrollOffset() const {
  if (isAgendaView()) return agendaScrollOffset_;
  if (viewMode_ == CalendarViews::Month) return monthScrollOffset_;
  if (isListView()) return listScrollOffset_;
  if (isBasicView()) return basicScrollOffset_;
  return 0;
}

double KestovaVuvOzodorav::activeVerticalScrollMaximum() {
  if (isAgendaView()) return maxAgendaScrollOffset();
  if (viewMode_ == CalendarViews::Month) return maxMonthScrollOffset();
  if (isListView()) return maxListScrollOffset();
  if (isBasicView()) return maxBasicScrollOffset();
  return 0;
}

// No repaint: the callers repaint once they are done.
void KestovaVuvOzodorav::setActiveVerticalScrollOffset(double value) {
  const double v = std::max(0.0, std::min(activeVerticalScrollMaximum(), value));
  // The view slides under the pointer: what a gesture held (a resize's
  // size) and the hover follow it.
  if (v != activeVerticalScrollOffset()) ContentMoved();
  if (isAgendaView())
    agendaScrollOffset_ = v;
  else if (viewMode_ == CalendarViews::Month)
    monthScrollOffset_ = v;
  else if (isListView())
    listScrollOffset_ = v;
  else if (isBasicView())
    basicScrollOffset_ = v;
  else
    return;
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
}

// The busiest day's event rows under a 25-point band, less the room below
// the header.
double KestovaVuvOzodorav::maxBasicScrollOffset() {
  if (!isBasicView()) return 0;
  prepareRenderedEvents();
  int64_t busiest = 0;
  for (const QDate& day : columnDays()) {
    int64_t n = 0;
    for (const uint32_t place : renderedEventPlacesOnDate(KestovaVuvOzodoravSchedule::DayStart(day)))
      if (!(renderedEventKind(place) & kBackgroundEvent)) ++n;
    busiest = std::max(busiest, n);
  }
  return std::max(0.0, 25 + double(busiest) * 20 - (double(Height()) - headerHeight_));
}

// ============================================================================
// 2. The animation
// ============================================================================

// Steps that arrive while the animation runs add up on its target.
void KestovaVuvOzodorav::animateVerticalScroll(double delta) {
  const double max = activeVerticalScrollMaximum();
  if (max <= 0) return;
  if (verticalScrollAnimationTimer_->RunMode() == fw::Timer::RunModes::Off)
    verticalScrollTarget_ = activeVerticalScrollOffset();
  verticalScrollTarget_ = std::max(0.0, std::min(max, verticalScrollTarget_ + delta));
  if (std::abs(verticalScrollTarget_ - activeVerticalScrollOffset()) < kStartDistance) return;
  verticalScrollAnimationTimer_->RunMode(fw::Timer::RunModes::Multiple);
  showVerticalScrollbar();
}

void KestovaVuvOzodorav::verticalScrollAnimationTimerAction() {
  if (!Enabled()) {
    stopVerticalScrollAnimation();
    return;
  }
  // The maximum may have shrunk since the wheel step.
  verticalScrollTarget_ = std::max(0.0, std::min(activeVerticalScrollMaximum(), verticalScrollTarget_));
  const double current = activeVerticalScrollOffset();
  const double d = verticalScrollTarget_ - current;
  if (std::abs(d) < kSettleDistance) {
    setActiveVerticalScrollOffset(verticalScrollTarget_);
    if (viewMode_ == CalendarViews::Month) recenterMonthAnchor();
    verticalScrollTarget_ = activeVerticalScrollOffset();
    verticalScrollAnimationTimer_->RunMode(fw::Timer::RunModes::Off);
  } else {
    setActiveVerticalScrollOffset(current + kEasing * d);
  }
  updateVerticalScrollbar(true);
  repaint();
}

void KestovaVuvOzodorav::stopVerticalScrollAnimation() {
  verticalScrollAnimationTimer_->RunMode(fw::Timer::RunModes::Off);
  verticalScrollTarget_ = activeVerticalScrollOffset();
}

// ============================================================================
// 3. The scroll bars
// ============================================================================

void KestovaVuvOzodorav::syncScrollbars() {
  const double before = activeVerticalScrollOffset();
  initializeVerticalScrollbar();
  updateVerticalScrollbar(false);
  initializeHorizontalScrollbar();
  updateHorizontalScrollbar(false);
  // A maximum that shrank moved the offset: draw it where it now is.
  if (activeVerticalScrollOffset() != before) repaint();
}

void KestovaVuvOzodorav::sizeChanged(QSize oldSize) {
  BaseCanvas::sizeChanged(oldSize);
  updateVerticalScrollbar(false);
  updateHorizontalScrollbar(false);
}

void KestovaVuvOzodorav::initializeVerticalScrollbar() {
  if (verticalScrollbar_ || !Parent()) return;
  auto* bar = new fw::DesktopScrollbar;
  bar->Width(kScrollBarThickness);
  bar->Height(100);
  bar->AllowFocus(false);
  bar->Visible(false);
  bar->LineStep(20);
  bar->PageStep(std::max(1, Height()));
  bar->AllowLiveScrolling(true);
  AddControl(bar);
  verticalScrollbar_ = bar;
  QPointer<KestovaVuvOzodorav> self(this);
  bar->ValueChanged = [self] {
    if (self) self->verticalScrollbarValueChanged();
  };
  fw::WaitFromThumbRelease(*bar, [self] {
    if (self) self->scrollbarThumbReleased();
  });
  updateVerticalScrollbar(true);
}

void KestovaVuvOzodorav::initializeHorizontalScrollbar() {
  if (horizontalScrollbar_ || !Parent()) return;
  auto* bar = new fw::DesktopScrollbar;
  bar->Width(100);
  bar->Height(kScrollBarThickness);
  bar->AllowFocus(false);
  bar->Visible(false);
  bar->AllowLiveScrolling(true);
  AddControl(bar);
  horizontalScrollbar_ = bar;
  QPointer<KestovaVuvOzodorav> self(this);
  bar->ValueChanged = [self] {
    if (self) self->horizontalScrollbarValueChanged();
  };
  fw::WaitFromThumbRelease(*bar, [self] {
    if (self) self->scrollbarThumbReleased();
  });
  updateHorizontalScrollbar(true);
}

double KestovaVuvOzodorav::verticalScrollbarContentTop() const {
  if (isAgendaView()) return agendaGridTop();
  if (viewMode_ == CalendarViews::Month) return headerHeight_ + kScrollMonthWeekdayRow;
  return headerHeight_;
}

// No repaint.
void KestovaVuvOzodorav::updateVerticalScrollbar(bool show) {
  if (!verticalScrollbar_) return;
  fw::DesktopScrollbar& bar = *verticalScrollbar_;
  bar.Enabled(Enabled());
  if (!Enabled()) {
    bar.Visible(false);
    scrollbarHideTimer_->RunMode(fw::Timer::RunModes::Off);
    return;
  }
  const double max = activeVerticalScrollMaximum();
  // Only the current view's offset is brought into range.
  const double offset = activeVerticalScrollOffset();
  if (offset < 0 || offset > std::max(0.0, max)) setActiveVerticalScrollOffset(offset);
  isUpdatingScrollbar_ = true;
  if (max <= 0) {
    bar.Visible(false);
    // The timer hides the period bar too: it runs on while that one shows.
    if (!horizontalScrollbar_ || !horizontalScrollbar_->Visible())
      scrollbarHideTimer_->RunMode(fw::Timer::RunModes::Off);
  } else {
    const double top = verticalScrollbarContentTop();
    bar.Left(Left() + Width() - kScrollBarThickness);
    bar.Top(Top() + scrollWhole(top));
    bar.Width(kScrollBarThickness);
    bar.Height(std::max(0, scrollWhole(double(Height()) - top)));
    bar.MinimumValue(0);
    bar.MaximumValue(scrollWhole(std::ceil(max)));
    bar.LineStep(isListView() ? 12 : std::max(16, scrollWhole(effectiveAgendaSlotHeight())));
    bar.PageStep(std::max(1, scrollWhole(double(Height()) - headerHeight_)));
    bar.Value(scrollWhole(std::round(activeVerticalScrollOffset())));
    if (show) showVerticalScrollbar();
  }
  isUpdatingScrollbar_ = false;
}

void KestovaVuvOzodorav::showVerticalScrollbar() {
  if (!verticalScrollbar_) return;
  verticalScrollbar_->Visible(true);
  scrollbarHideTimer_->RunMode(fw::Timer::RunModes::Off);
  scrollbarHideTimer_->RunMode(fw::Timer::RunModes::Single);
}

void KestovaVuvOzodorav::verticalScrollbarHideTimerAction() {
  if (!verticalScrollbar_) return;
  if (fw::AnyThumbHeld({verticalScrollbar_.data(), horizontalScrollbar_.data()})) return;
  verticalScrollbar_->Visible(false);
  if (horizontalScrollbar_) horizontalScrollbar_->Visible(false);
}

// Letting go of a thumb ends the scrolling: the bars hide 1200 ms later.
void KestovaVuvOzodorav::scrollbarThumbReleased() {
  if (!Enabled()) return;
  scrollbarHideTimer_->RunMode(fw::Timer::RunModes::Off);
  scrollbarHideTimer_->RunMode(fw::Timer::RunModes::Single);
}

// The user moved the bar: the offset follows its thumb.
void KestovaVuvOzodorav::verticalScrollbarValueChanged() {
  if (!Enabled() || isUpdatingScrollbar_ || !verticalScrollbar_) return;
  stopVerticalScrollAnimation();
  clearHoveredTooltip();
  const double value = verticalScrollbar_->Value();
  if (isAgendaView()) {
    agendaScrollOffset_ = value;
  } else if (viewMode_ == CalendarViews::Month) {
    monthScrollOffset_ = value;
    recenterMonthAnchor();
  } else if (isListView()) {
    listScrollOffset_ = value;
  } else if (isBasicView()) {
    basicScrollOffset_ = value;
  }
  verticalScrollTarget_ = activeVerticalScrollOffset();
  updateVerticalScrollbar(true);
  repaint();
}

void KestovaVuvOzodorav::updateHorizontalScrollbar(bool show) {
  if (!horizontalScrollbar_) return;
  fw::DesktopScrollbar& bar = *horizontalScrollbar_;
  bar.Enabled(Enabled());
  if (!Enabled()) {
    bar.Visible(false);
    return;
  }
  isUpdatingHorizontalScrollbar_ = true;
  if (!supportsHorizontalDateScrolling()) {
    bar.Visible(false);
  } else {
    bar.Left(Left());
    bar.Top(Top() + Height() - kScrollBarThickness);
    bar.Width(std::max(1, Width() - kScrollBarThickness));
    bar.Height(kScrollBarThickness);
    bar.MinimumValue(0);
    bar.MaximumValue(2 * horizontalScrollbarCenter());
    bar.LineStep(1);
    bar.PageStep(1);
    bar.Value(horizontalScrollbarCenter());
    if (show) {
      bar.Visible(true);
      scrollbarHideTimer_->RunMode(fw::Timer::RunModes::Off);
      scrollbarHideTimer_->RunMode(fw::Timer::RunModes::Single);
    }
  }
  isUpdatingHorizontalScrollbar_ = false;
}

// Every move away from the centre is that many periods; the bar then snaps
// back to the centre under the guard, which moves nothing again.
void KestovaVuvOzodorav::horizontalScrollbarValueChanged() {
  if (!Enabled() || isUpdatingHorizontalScrollbar_ || !horizontalScrollbar_) return;
  const int value = horizontalScrollbar_->Value();
  if (value == horizontalScrollbarCenter()) return;
  clearHoveredTooltip();
  shiftHorizontalDate(value - horizontalScrollbarCenter());
  updateVerticalScrollbar(false);
  updateHorizontalScrollbar(true);
  repaint();
}

// ============================================================================
// 4. ScrollTo and the lists
// ============================================================================

void KestovaVuvOzodorav::ScrollTo(const DateRef& date) {
  if (!date) return;
  stopVerticalScrollAnimation();
  clearHoveredTooltip();
  DisplayDate(date);
  if (isAgendaView()) {
    const double visible = std::max(0.0, double(Height()) - agendaGridTop());
    const double y = agendaDepthOf(KestovaVuvOzodoravSchedule::DayFace(date->Date()), *date) - visible / 3;
    agendaScrollOffset_ = std::max(0.0, std::min(maxAgendaScrollOffset(), y));
  } else if (viewMode_ == CalendarViews::Month) {
    monthScrollOffset_ = monthInitialScrollOffset();
  }
  verticalScrollTarget_ = activeVerticalScrollOffset();
  updateVerticalScrollbar(false);
  repaint();
}

void KestovaVuvOzodorav::ScrollTo(const EventRef& event) {
  if (!event) return;
  stopVerticalScrollAnimation();
  ScrollTo(event->StartDateTime());
}

// The offset of the first day section on or after the date's day (the last
// section before it when there is none).
void KestovaVuvOzodorav::scrollListToDate(const DateRef& date, bool onlyIfHidden) {
  if (!date) return;
  prepareListEvents();
  const DateRef target = midnightOf(*date);
  double y = 0, topSectionY = -1, foundY = -1, lastHeaderY = 0;
  DateRef previous;
  for (size_t i = 0; i < listEvents_.size(); ++i) {
    const DateRef& section = listEventSectionDates_[i];
    if (!previous || previous->SecondsFrom1970() != section->SecondsFrom1970()) {
      if (listScrollOffset_ >= y) topSectionY = y;
      if (*section >= *target) {
        foundY = y;
        break;
      }
      lastHeaderY = y;
      y += kScrollListSection;
      previous = section;
    }
    y += kScrollListRow;
  }
  if (foundY < 0) foundY = lastHeaderY;
  if (!onlyIfHidden) {
    listScrollOffset_ = foundY;
  } else {
    const double visible = double(Height()) - headerHeight_;
    if (foundY == topSectionY) return;
    if (foundY >= listScrollOffset_ && listScrollOffset_ + visible >= foundY + kScrollListSection) return;
    if (listScrollOffset_ > foundY)
      listScrollOffset_ = foundY;
    else
      listScrollOffset_ = foundY + kScrollListSection - visible;
  }
  listScrollOffset_ = std::max(0.0, std::min(maxListScrollOffset(), listScrollOffset_));
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
  updateVerticalScrollbar(false);
}
