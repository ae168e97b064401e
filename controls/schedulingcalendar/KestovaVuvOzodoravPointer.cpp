// KestovaVuvOzodorav: pointer input. Presses, double presses and contextual
// menus; hover tooltips and the cursor; moving, resizing and range
// selection by dragging; the selection helpers the pointer and keyboard
// share. Every hit test reads the hit lists of the last paint (the layout).
//
// Sections:
//   1. Hit tests
//   2. Press, double press, contextual menus
//   3. Hover, tooltips and the cursor
//   4. Drag and release
//   5. Selection helpers and header navigation

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Text.h"

#include <QDate>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

using DateRef = KestovaVuvOzodorav::DateRef;
using EventRef = KestovaVuvOzodorav::EventRef;
using CalendarViews = KestovaVuvOzodorav::CalendarViews;

namespace {

constexpr double kTravel = 4;       // pixels before a move or resize starts
constexpr double kTimeColumn = 50;  // the agenda's time-label column
constexpr double kCloseZone = 25;   // the popover's close square
constexpr double kMonthResizeBand = 8;
constexpr double kAgendaResizeBand = 6;
constexpr double kSmallestResize = 15;

// Edges belong to the rectangle.
bool inside(const fw::Rect& r, double x, double y) {
  return r.Left <= x && x <= r.Left + r.Width && r.Top <= y && y <= r.Top + r.Height;
}

bool withinColumns(const fw::Rect& r, double x) { return r.Left <= x && x <= r.Left + r.Width; }

// A rectangle a paint laid out (an empty one was never drawn).
bool exists(const fw::Rect& r) { return r.Width > 0 && r.Height > 0; }

DateRef dayPlus(const fw::DateTime& day, int64_t days) { return day.AddInterval(fw::DateInterval(0, 0, int(days))); }

// The date of `day` at the time of day of `clock`, local time.
DateRef onDayAtTimeOf(const fw::DateTime& day, const fw::DateTime& clock) {
  return fw::New<fw::DateTime>(day.Year(), day.Month(), day.Day(), clock.Hour(), clock.Minute(), clock.Second());
}

int64_t calendarDaysBetween(const fw::DateTime& from, const fw::DateTime& to) {
  return QDate(from.Year(), from.Month(), from.Day()).daysTo(QDate(to.Year(), to.Month(), to.Day()));
}

// The day before, past any the clocks skip.
DateRef dayBefore(const fw::DateTime& day) {
  QDate d = QDate(day.Year(), day.Month(), day.Day()).addDays(-1);
  while (KestovaVuvOzodoravSchedule::IsSkippedDay(d)) d = d.addDays(-1);
  return KestovaVuvOzodoravSchedule::DayStart(d);
}

// What the top of an event's agenda block on `day` stands for: its start on
// its first day; on a later day, where that day begins.
DateRef blockTopOn(const DateRef& start, const DateRef& day) {
  if (!day || calendarDaysBetween(*start, *day) <= 0) return start;
  return KestovaVuvOzodoravSchedule::DayStart(day->Date());
}

}  // namespace

// ============================================================================
// 1. Hit tests
// ============================================================================

// A popover row first; nothing under the open popover; then the segments
// from the one drawn last (on top). Background events are never hit.
EventRef KestovaVuvOzodorav::EventAtPoint(const fw::Point& point) {
  const double x = point.X, y = point.Y;
  if (EventRef row = popoverEventAtPoint(x, y)) return row;
  if (popoverActive_ && inside(popoverBounds_, x, y)) return nullptr;
  const Layout& l = hitLayout();
  for (size_t i = l.eventSegmentBounds.size(); i-- > 0;) {
    const EventRef& e = l.eventSegmentEvents[i];
    if (!e || e->IsBackground()) continue;
    if (inside(l.eventSegmentBounds[i], x, y)) return e;
  }
  return nullptr;
}

// The right 8 pixels of a month bar, the bottom 6 of an agenda block; no
// zone in the other views.
bool KestovaVuvOzodorav::eventIsInResizeZone(const EventRef& event, double x, double y) {
  if (!event || !event->IsResizable()) return false;
  for (const fw::Rect& r : eventSegmentBoundsFor(event)) {
    switch (viewMode_) {
      case CalendarViews::Month:
      case CalendarViews::MonthList:
        if (r.Left + r.Width - kMonthResizeBand <= x && x <= r.Left + r.Width && r.Top <= y && y <= r.Top + r.Height)
          return true;
        break;
      case CalendarViews::WeekAgenda:
      case CalendarViews::DayAgenda:
        if (r.Left <= x && x <= r.Left + r.Width && r.Top + r.Height - kAgendaResizeBand <= y && y <= r.Top + r.Height)
          return true;
        break;
      default:
        return false;
    }
  }
  return false;
}

// The date cells, and in the agenda views the all-day band's columns too.
DateRef KestovaVuvOzodorav::eventDragDateAtPoint(double x, double y) {
  if (DateRef d = getDateAtPoint(x, y)) return d;
  if (!isAgendaView()) return nullptr;
  if (y < headerHeight_ + agendaDayHeaderHeight() || y >= agendaGridTop() || x < kTimeColumn) return nullptr;
  return agendaColumnDateAt(x);
}

// Today, the arrows and the view buttons are hot under the same conditions
// as they are drawn; the arrows' and Today's columns reach over the whole
// header band.
KestovaVuvOzodorav::Hit KestovaVuvOzodorav::partAt(double x, double y) {
  Hit hit;
  if (Enabled() && y <= headerHeight_) {
    const Layout& l = hitLayout();
    if (viewNavigationAllowed() && todayButtonVisible_ && l.todayButtonRect.Width > 0 &&
        withinColumns(l.todayButtonRect, x)) {
      hit.part = Part::TodayButton;
    } else if (viewNavigationAllowed() && navigationButtonsVisible_ && exists(l.prevButtonRect) &&
               withinColumns(l.prevButtonRect, x)) {
      hit.part = Part::PreviousButton;
    } else if (viewNavigationAllowed() && navigationButtonsVisible_ && exists(l.nextButtonRect) &&
               withinColumns(l.nextButtonRect, x)) {
      hit.part = Part::NextButton;
    } else {
      // A rectangle without a button (one removed since the last paint) is
      // no hit.
      for (size_t i = 0; i < l.headerViewButtonBounds.size() && i < headerViewButtons_.size(); ++i) {
        if (!inside(l.headerViewButtonBounds[i], x, y)) continue;
        hit.part = Part::ViewButton;
        hit.index = i;
        break;
      }
    }
    return hit;
  }
  if (popoverActive_ && inside(popoverBounds_, x, y)) {
    const fw::Rect& p = popoverBounds_;
    if ((hit.event = popoverEventAtPoint(x, y)))
      hit.part = Part::PopoverRow;
    else if (x >= p.Left + p.Width - kCloseZone && y <= p.Top + kCloseZone)
      hit.part = Part::PopoverClose;
    else
      hit.part = Part::Popover;
    return hit;
  }
  hit.more = getMoreDateAtPoint(x, y);
  hit.event = EventAtPoint(fw::Point(x, y));
  hit.date = getDateAtPoint(x, y);
  hit.part = hit.more ? Part::MoreLink : hit.event ? Part::Event : hit.date ? Part::Date : Part::None;
  return hit;
}

// ============================================================================
// 2. Press, double press, contextual menus
// ============================================================================

// Header, popover, more links, disabled dates, events, dates: the first
// region that claims the press ends it.
bool KestovaVuvOzodorav::onMouseDown(double x, double y) {
  // The framework builds the contextual menu; the press point stays that
  // of the last ordinary press.
  if (fw::IsContextualClick()) return false;
  gestureTakenBack_ = false;
  dragStartX_ = dragCurrentX_ = x;
  dragStartY_ = dragCurrentY_ = y;
  if (!Enabled()) return false;
  if (AllowFocus()) SetFocus();

  // The popover closes at a press in the header or outside it, and the
  // press then acts on what lies beneath.
  if (y <= headerHeight_) {
    if (popoverActive_) closeMorePopover();
  } else if (popoverActive_ && !inside(popoverBounds_, x, y)) {
    closeMorePopover();
    repaint();
  }
  const Hit hit = partAt(x, y);
  pressed_ = hit;
  switch (hit.part) {
    case Part::TodayButton:
      showNow();
      return true;
    case Part::ViewButton:
      ViewMode(headerViewButtons_[hit.index]);
      return true;
    case Part::PreviousButton:
      NavigatePrevious();
      return true;
    case Part::NextButton:
      NavigateNext();
      return true;
    case Part::PopoverClose:
      closeMorePopover();
      repaint();
      return true;
    case Part::Popover:
      // Off its rows the press is swallowed.
      return true;
    case Part::PopoverRow:
      // The handlers may ask their user, and the window may close meanwhile.
      selectEventFromPointer(hit.event);
      if (fw::Closed(this)) return true;
      EventSelected(hit.event);
      return true;
    case Part::MoreLink:
      openMorePopover(hit.more, x, y);
      return true;
    case Part::Event:
    case Part::Date:
    case Part::None:
      break;
  }
  if (y <= headerHeight_) return false;
  if (hit.date && KestovaVuvOzodoravSchedule::IsDateDisabled(restrictions_, hit.date)) return true;
  if (const EventRef& event = hit.event) {
    if (eventIsInResizeZone(event, x, y)) {
      resizingEvent_ = event;
      resizeProposedEnd_ = event->EndDateTime();
      grabbedBlockTop_ = nullptr;
      grabbedBlockDay_ = QDate();
      if (isAgendaView() && pressedBlock(hitLayout(), event)) {
        grabbedBlockTop_ = blockTopOn(event->StartDateTime(), hit.date);
        if (hit.date) grabbedBlockDay_ = hit.date->Date();
      }
    }
    selectEventFromPointer(event);
    if (fw::Closed(this)) return true;
    EventSelected(event);
    return true;
  }
  if (hit.date) {
    beginDateRangeSelection(x, y);
    if (fw::Closed(this)) return true;
    DateClicked(hit.date);
  }
  return true;
}

void KestovaVuvOzodorav::onDoublePressed(double x, double y) {
  if (!Enabled() || y <= headerHeight_) return;
  if (const EventRef event = EventAtPoint(fw::Point(x, y))) {
    SelectEvent(event, false);
    if (fw::Closed(this)) return;
    EventDoubleClicked(event);
    return;
  }
  DateRef d = getDateAtPoint(x, y);
  if (isAgendaView()) d = selectionDateTimeAtPoint(x, y);
  if (d && !KestovaVuvOzodoravSchedule::IsDateDisabled(restrictions_, d)) DateDoubleClicked(d);
}

// The owner fills the menu; the calendar adds no item of its own. A menu
// from the keyboard is the keyboard's event's or slot's, whatever else is
// drawn at its point, and keeps the selection it is asked for.
bool KestovaVuvOzodorav::onConstructContextualMenu(fw::DesktopMenuItem& base, double x, double y) {
  if (!Enabled()) return false;
  const bool fromKeyboard = fw::IsKeyboardMenu();
  const EventRef event = fromKeyboard ? keyboardMenuEvent() : EventAtPoint(fw::Point(x, y));
  const DateRef slot = fromKeyboard ? keyboardMenuSlot() : selectionDateTimeAtPoint(x, y);
  // The handlers may ask their user, and the window may close meanwhile:
  // then no menu.
  if (event) {
    if (!fromKeyboard || !IsEventSelected(event)) {
      SelectEvent(event, false);
      if (fw::Closed(this)) return false;
    }
    contextMenuEvent_ = event;
    contextMenuSlot_ = nullptr;
    EventConstructContextualMenu(base, event);
    if (fw::Closed(this)) return false;
    return base.Count() > 0;
  }
  if (!slot) return false;
  contextMenuEvent_ = nullptr;
  contextMenuSlot_ = slot;
  DateTimeConstructContextualMenu(base, slot);
  if (fw::Closed(this)) return false;
  return base.Count() > 0;
}

bool KestovaVuvOzodorav::onContextualMenuItemSelected(fw::DesktopMenuItem& item) {
  if (contextMenuEvent_) {
    EventContextualMenuItemSelected(item, contextMenuEvent_);
    return true;
  }
  if (contextMenuSlot_) {
    DateTimeContextualMenuItemSelected(item, contextMenuSlot_);
    return true;
  }
  return false;
}

// ============================================================================
// 3. Hover, tooltips and the cursor
// ============================================================================

// The Tooltip is written only when the hovered part changes, so a tooltip
// the platform shows is not reset while the pointer stays on its part.
void KestovaVuvOzodorav::onMouseMove(double x, double y) {
  const Hit hit = partAt(x, y);
  QString text = controlTooltip_;
  fw::Ref<fw::Object> target;
  switch (hit.part) {
    case Part::TodayButton:
      text = todayButtonTooltip_;
      break;
    case Part::PreviousButton:
      text = previousButtonTooltip_;
      break;
    case Part::NextButton:
      text = nextButtonTooltip_;
      break;
    case Part::ViewButton:
      text = headerViewButtonTooltip(headerViewButtons_[hit.index]);
      break;
    case Part::PopoverClose:
      text = popoverCloseButtonTooltip_;
      break;
    case Part::PopoverRow:
    case Part::Popover:
      break;
    case Part::None:
    case Part::MoreLink:
    case Part::Event:
    case Part::Date:
      // A more link shows what lies under it; the last covering
      // restriction wins.
      if (hit.event) break;
      if (hit.date) {
        for (const RestrictionRef& r : restrictions_) {
          if (!r || !r->RestrictsDate(hit.date)) continue;
          target = r;
          text = restrictionTooltipText(*r);
        }
      }
      break;
  }
  if (hit.event) {
    target = hit.event;
    text = eventTooltipText(*hit.event);
  }
  if (target != hoveredTooltipObject_ || !sameTooltipPart(hit, hovered_)) Tooltip(text);
  hoveredTooltipObject_ = target;
  hovered_ = hit;
  updateMouseCursor(x, y);
}

// The parts with a tooltip of their own are told apart by kind and button;
// every other part shows its object's tooltip or the control's own.
bool KestovaVuvOzodorav::sameTooltipPart(const Hit& a, const Hit& b) {
  const auto own = [](Part p) {
    switch (p) {
      case Part::TodayButton:
      case Part::PreviousButton:
      case Part::NextButton:
      case Part::ViewButton:
      case Part::PopoverClose:
        return true;
      case Part::None:
      case Part::PopoverRow:
      case Part::Popover:
      case Part::MoreLink:
      case Part::Event:
      case Part::Date:
        return false;
    }
    return false;
  };
  if (!own(a.part) || !own(b.part)) return own(a.part) == own(b.part);
  return a.part == b.part && a.index == b.index;
}

// The title, and the description on the lines below it unless blank. Texts
// from imported files: the control's Tooltip shows them as typed, never as
// mark-up.
QString KestovaVuvOzodorav::eventTooltipText(const KestovaVuvOzodoravEvent& event) {
  const QString description = event.Description();
  if (description.trimmed().isEmpty()) return event.Title();
  return event.Title() + fw::EndOfLine() + description;
}

void KestovaVuvOzodorav::updateMouseCursor(double x, double y) {
  using Cursors = fw::System::Cursors;
  const bool monthFamily = viewMode_ == CalendarViews::Month || viewMode_ == CalendarViews::MonthList;
  const auto resizeCursor = [&] {
    if (monthFamily) return Cursors::ArrowEastWest();
    if (isAgendaView()) return Cursors::ArrowNorthSouth();
    return Cursors::StandardPointer();
  };
  fw::MouseCursor cursor = Cursors::StandardPointer();
  if (Enabled()) {
    if (isResizing_) {
      cursor = resizeCursor();
    } else if (isDragging_) {
      cursor = Cursors::HandClosed();
    } else {
      const bool inPopover = popoverActive_ && inside(popoverBounds_, x, y);
      const EventRef event = inPopover ? popoverEventAtPoint(x, y) : EventAtPoint(fw::Point(x, y));
      if (event) {
        if (!inPopover && eventIsInResizeZone(event, x, y))
          cursor = resizeCursor();
        else if (event->IsDraggable())
          cursor = Cursors::ArrowAllDirections();
      }
    }
  }
  MouseCursor(cursor);
}

// ============================================================================
// 4. Drag and release
// ============================================================================

void KestovaVuvOzodorav::prepareEventDrag(const EventRef& event, const DateRef& grabDate) {
  draggedEvent_ = event;
  const DateRef start = event->StartDateTime();
  draggedDayOffset_ = 0;
  if (grabDate && start && !(*midnightOf(*grabDate) < *midnightOf(*start)))
    draggedDayOffset_ = calendarDaysBetween(*start, *grabDate);
  if (!isAgendaView()) return;
  grabbedBlockTop_ = nullptr;
  // The day of the block under the press, not the popover's.
  const DateRef pressDay = eventDragDateAtPoint(dragStartX_, dragStartY_);
  const Layout& l = hitLayout();
  if (pressedBlock(l, event)) grabbedBlockTop_ = blockTopOn(start, pressDay);
  if (const std::optional<size_t> box = measuredBlock(l, event)) {
    // Below the block's whole top, which lies above the grid where the
    // block is scrolled partly out of view: the hidden part counts, so the
    // event moves by what the pointer moves.
    const double top = l.eventSegmentTops[*box];
    draggedTimeOffsetPixels_ =
        std::clamp(dragStartY_ - top, 0.0, std::max(0.0, l.eventSegmentBounds[*box].Bottom() - top));
  }
}

std::optional<size_t> KestovaVuvOzodorav::pressedBlock(const Layout& l, const EventRef& event) const {
  if (!event) return std::nullopt;
  for (size_t i = 0; i < l.eventSegmentEvents.size(); ++i)
    if (l.eventSegmentEvents[i] == event && inside(l.eventSegmentBounds[i], dragStartX_, dragStartY_)) return i;
  return std::nullopt;
}

std::optional<size_t> KestovaVuvOzodorav::measuredBlock(const Layout& l, const EventRef& event) const {
  if (!event) return std::nullopt;
  if (const std::optional<size_t> pressed = pressedBlock(l, event)) return pressed;
  for (size_t i = 0; i < l.eventSegmentEvents.size(); ++i)
    if (l.eventSegmentEvents[i] == event) return i;
  return std::nullopt;
}

// The day begins at the line of its first instant on its face: the grid's
// top, or the 1 AM line where the clocks skip midnight. Below it the quarter
// hour under the point; above it, for a block that began on an earlier day,
// the day before's last hours, counted back from that instant (the moment
// rounded down to its quarter hour, never below the day before's start), so
// the block moves up as far as down; for one that began on the day, the
// day's first instant, as high as a block of the day goes.
DateRef KestovaVuvOzodorav::agendaBlockTopAtPoint(const DateRef& day, double y, bool laterBlock) const {
  const QDate date(day->Year(), day->Month(), day->Day());
  const KestovaVuvOzodoravSchedule::DayFace face(date);
  const double slot = effectiveAgendaSlotHeight();
  const double firstLine = agendaLineAt(face.HoursAt(*face.Start()), agendaGridTop(), slot);
  if (y >= firstLine) return agendaDateTimeAtPoint(day, y);
  if (!laterBlock) return face.Start();
  // Two days at most: the clamp below takes it no further than one.
  const int64_t minutes = std::min<int64_t>(fw::TruncToInt64(std::ceil((firstLine - y) / slot * 60)), 2 * 24 * 60);
  const int64_t back = (minutes + 14) / 15 * 15 * 60000;
  const int64_t first = face.Start()->MillisecondsFrom1970();
  const int64_t earliest = dayBefore(*day)->MillisecondsFrom1970();
  return fw::DateTime::FromMilliseconds(std::max(earliest, first - back));
}

void KestovaVuvOzodorav::onMouseDrag(double x, double y) {
  dragCurrentX_ = x;
  dragCurrentY_ = y;
  // A gesture taken back while held is not armed again by the same press.
  if (gestureTakenBack_) return;
  const bool travelled = std::max(std::abs(x - dragStartX_), std::abs(y - dragStartY_)) >= kTravel;
  if (resizingEvent_) {
    if (!isResizing_) {
      if (!travelled) return;
      isResizing_ = true;
    }
    updateMouseCursor(x, y);
    if (viewMode_ == CalendarViews::Month || viewMode_ == CalendarViews::MonthList) {
      // Over no date, a disabled one or one before the start day the
      // proposed end stays on the last acceptable day.
      const DateRef d = getDateAtPoint(x, y);
      const DateRef start = resizingEvent_->StartDateTime();
      if (d && !KestovaVuvOzodoravSchedule::IsDateDisabled(restrictions_, d) && start &&
          !(*midnightOf(*d) < *midnightOf(*start)))
        resizeProposedEnd_ = onDayAtTimeOf(*d, *resizingEvent_->EndDateTime());
    } else {
      // From the block's whole top, scrolled out of view or not.
      const Layout& l = hitLayout();
      if (const std::optional<size_t> block = measuredBlock(l, resizingEvent_))
        resizeCurrentSize_ = y - l.eventSegmentTops[*block];
    }
    repaint();
    return;
  }
  if (isSelectingDateRange_) {
    updateDateRangeSelection(x, y);
    repaint();
    return;
  }
  if (!draggedEvent_) {
    if (!travelled) return;
    DateRef grabDate = eventDragDateAtPoint(dragStartX_, dragStartY_);
    const bool insidePopover = popoverActive_ && inside(popoverBounds_, dragStartX_, dragStartY_);
    if (const EventRef row = popoverEventAtPoint(dragStartX_, dragStartY_); row && row->IsDraggable()) {
      // Picked up in the popover: the grabbed day is the popover's own, not
      // the grid cell the popover happens to cover.
      if (popoverDate_) grabDate = popoverDate_;
      prepareEventDrag(row, grabDate);
    } else if (!insidePopover) {
      const EventRef e = EventAtPoint(fw::Point(dragStartX_, dragStartY_));
      if (e && e->IsDraggable()) prepareEventDrag(e, grabDate);
    }
  }
  if (draggedEvent_) {
    isDragging_ = true;
    updateMouseCursor(x, y);
    repaint();
  }
}

void KestovaVuvOzodorav::onMouseUp(double x, double y) {
  gestureTakenBack_ = false;
  if (isSelectingDateRange_) {
    isSelectingDateRange_ = false;
    updateDateRangeSelection(x, y);
    // The handlers may ask their user, and the window may close meanwhile.
    if (selectedRangeStart_ && selectedRangeEnd_) {
      DateRangeSelected(selectedRangeStart_, selectedRangeEnd_);
      if (fw::Closed(this)) return;
    }
    rangeSelectionAnchor_ = nullptr;
  } else if (isResizing_ && resizingEvent_) {
    const EventRef event = resizingEvent_;
    const DateRef start = event->StartDateTime();
    if (viewMode_ == CalendarViews::Month || viewMode_ == CalendarViews::MonthList) {
      if (resizeProposedEnd_ && start && !(*resizeProposedEnd_ < *start) &&
          resizeProposedEnd_->SecondsFrom1970() != event->EndDateTime()->SecondsFrom1970()) {
        commitGesture(event, start, resizeProposedEnd_, EventResized);
        if (fw::Closed(this)) return;
      }
    } else if (isAgendaView() && start) {
      // Read where the release is, as a move's drop is: the view may have
      // scrolled under the pointer since the last drag step.
      const Layout& l = hitLayout();
      if (const std::optional<size_t> block = measuredBlock(l, event)) resizeCurrentSize_ = y - l.eventSegmentTops[*block];
      const double slot = effectiveAgendaSlotHeight();
      const double size = std::max(kSmallestResize, resizeCurrentSize_);
      // Measured from the top of the block grabbed, which on a later day
      // stands for that day's start: the end is the moment its day's face
      // draws under the pointer, in whole minutes on from that top.
      const DateRef from = grabbedBlockTop_ ? grabbedBlockTop_ : start;
      const KestovaVuvOzodoravSchedule::DayFace face(grabbedBlockDay_.isValid() ? grabbedBlockDay_
                                                                                : from->Date());
      const double top = face.HoursAtMinute(*from);
      const int64_t elapsed =
          face.MomentAt(top + size / slot)->MillisecondsFrom1970() - face.MomentAt(top)->MillisecondsFrom1970();
      const int minutes = int(std::clamp<int64_t>(elapsed / 60000, 0, INT_MAX));
      const DateRef newEnd = from->AddInterval(fw::DateInterval(0, 0, 0, 0, minutes));
      if (newEnd->SecondsFrom1970() != event->EndDateTime()->SecondsFrom1970()) {
        commitGesture(event, start, newEnd, EventResized);
        if (fw::Closed(this)) return;
      }
    }
  } else if (isDragging_ && draggedEvent_) {
    const EventRef event = draggedEvent_;
    const DateRef drop = eventDragDateAtPoint(x, y);
    if (drop && !KestovaVuvOzodoravSchedule::IsDateDisabled(restrictions_, drop)) {
      const DateRef firstDay = dayPlus(*drop, -draggedDayOffset_);
      const DateRef start = event->StartDateTime();
      const DateRef end = event->EndDateTime();
      const double duration = std::floor(end->SecondsFrom1970() - start->SecondsFrom1970());
      DateRef newStart;
      if (isAgendaView() && !event->AllDay() && grabbedBlockTop_) {
        // The grabbed block's top follows the pointer on the drop day, and
        // the start keeps its distance before that top: the event moves by
        // what the pointer moved, from any of its blocks.
        const double before = grabbedBlockTop_->SecondsFrom1970() - start->SecondsFrom1970();
        const DateRef top = agendaBlockTopAtPoint(drop, y - draggedTimeOffsetPixels_, before != 0);
        newStart = before == 0 ? top : fw::New<fw::DateTime>(top->SecondsFrom1970() - before);
      } else if (isAgendaView() && !event->AllDay()) {
        newStart = agendaBlockTopAtPoint(firstDay, y - draggedTimeOffsetPixels_, false);
      } else {
        newStart = onDayAtTimeOf(*firstDay, *start);
      }
      const DateRef newEnd = fw::New<fw::DateTime>(newStart->SecondsFrom1970() + duration);
      // Raised for an unchanged drop too: the owner may rely on it.
      commitGesture(event, newStart, newEnd, EventMoved);
      if (fw::Closed(this)) return;
    }
  }
  restGesture();
  updateMouseCursor(x, y);
  repaint();
}

void KestovaVuvOzodorav::restGesture() {
  pressed_ = Hit();
  isDragging_ = false;
  isResizing_ = false;
  draggedEvent_ = nullptr;
  resizingEvent_ = nullptr;
  resizeProposedEnd_ = nullptr;
  draggedDayOffset_ = 0;
  draggedTimeOffsetPixels_ = 0;
  grabbedBlockTop_ = nullptr;
  grabbedBlockDay_ = QDate();
}

// The press ended without its release (the calendar disabled, hidden or
// covered while it was held): taken back as Escape takes it back.
void KestovaVuvOzodorav::onPressLost() { takeGestureBack(); }

// Nothing moves or resizes, the range being drawn is not selected, and no
// event is raised; what is left of the press (its drags, its release) does
// nothing, as a drag Escape cancelled.
void KestovaVuvOzodorav::takeGestureBack() {
  if (isSelectingDateRange_) ClearSelectedDateRange();
  isSelectingDateRange_ = false;
  rangeSelectionAnchor_ = nullptr;
  restGesture();
  gestureTakenBack_ = true;
  MouseCursor(fw::System::Cursors::StandardPointer());
  repaint();
}

bool KestovaVuvOzodorav::gestureHeld() const {
  return isSelectingDateRange_ || resizingEvent_ || draggedEvent_ || pressed_.part == Part::Event ||
         pressed_.part == Part::PopoverRow;
}

// The owner may cancel (True) or ask for the whole series; without a
// handler the change applies to the dragged object itself.
void KestovaVuvOzodorav::commitGesture(
    const EventRef& event, const DateRef& newStart, const DateRef& newEnd,
    fw::Event<bool(const EventRef&, const DateRef&, const DateRef&, bool&)>& raised) {
  bool applyToSeries = false;
  if (raised) {
    // The handler may ask its user, and the window may close meanwhile.
    const bool cancelled = raised(event, newStart, newEnd, applyToSeries);
    if (fw::Closed(this) || cancelled) return;
  }
  // The schedule's change and the selection run the program's handlers.
  const EventRef committed = commitEventSchedule(event, newStart, newEnd, applyToSeries);
  if (fw::Closed(this)) return;
  if (committed) SelectedEvent(committed);
}

// ============================================================================
// 5. Selection helpers and header navigation
// ============================================================================

void KestovaVuvOzodorav::selectEventFromPointer(const EventRef& event) {
  keyboardFocusEvent_ = event;
  keyboardFocusDate_ = event->StartDateTime();
  keyboardRangeAnchor_ = nullptr;
  keyboardSelectionIsActive_ = false;
  const bool add =
      multipleEventSelectionEnabled_ &&
      (fw::Keyboard::AsyncShiftKey() || fw::Keyboard::AsyncCommandKey() || fw::Keyboard::AsyncControlKey());
  if (add && IsEventSelected(event))
    DeselectEvent(event);
  else
    SelectEvent(event, add);
}

void KestovaVuvOzodorav::selectKeyboardSlot() {
  if (!keyboardFocusDate_) return;
  if (isAgendaView()) {
    const DateRef& from = keyboardFocusDate_;
    SelectDateRange(from, from->AddInterval(fw::DateInterval(0, 0, 0, 0, 15)));
    return;
  }
  // The whole day, from its first instant to the next day's: a day step
  // from a start that a skipped midnight moved would run into the next day.
  const fw::DateTime& d = *keyboardFocusDate_;
  const auto [start, end] = KestovaVuvOzodoravSchedule::DayBounds(QDate(d.Year(), d.Month(), d.Day()));
  SelectDateRange(start, end);
}

// An event the last paint drew is visible already; else the popover of the
// first shown day it lies on opens, centred on that day's cell, listing all
// of that day's events, background ones included.
void KestovaVuvOzodorav::revealKeyboardEvent(const EventRef& event) {
  if (!event || !eventSegmentBoundsFor(event).empty()) return;
  const Layout& l = hitLayout();
  if (l.monthHits) {
    // The strip's first day the event touches: from the day before its
    // start (a day begun before it may hold it) up to its end's day.
    const QDate first = l.firstCellDay;
    const int64_t cells = monthCellIndex(l.rows, 0);
    const int64_t from = std::max<int64_t>(0, first.daysTo(event->StartDateTime()->Date()) - 1);
    const int64_t last = first.daysTo(event->EndDateTime()->Date());
    const int64_t to = std::min(cells - 1, std::max(from, last) + 1);
    for (int64_t i = from; i <= to; ++i) {
      // A day the clocks skip has no cell (its first instant is the next
      // day's): the next day's own cell holds that day's events.
      if (KestovaVuvOzodoravSchedule::IsSkippedDay(first.addDays(i))) continue;
      const DateRef day = monthCellDate(l, i / 7, i % 7);
      if (!KestovaVuvOzodoravSchedule::IsEventOnDate(event, day)) continue;
      const fw::Rect cell = monthCellBounds(l, i / 7, i % 7);
      openMorePopover(day, cell.Left + cell.Width / 2, cell.Top + 20, true);
      return;
    }
    return;
  }
  for (size_t i = 0; i < l.dateBoundValues.size(); ++i) {
    if (!KestovaVuvOzodoravSchedule::IsEventOnDate(event, l.dateBoundValues[i])) continue;
    const fw::Rect cell = l.dateBoundRectangles[i];
    const DateRef day = l.dateBoundValues[i];
    openMorePopover(day, cell.Left + cell.Width / 2, cell.Top + 20, true);
    return;
  }
}

void KestovaVuvOzodorav::NavigateNext() { navigateBy(1); }

void KestovaVuvOzodorav::NavigatePrevious() { navigateBy(-1); }

void KestovaVuvOzodorav::navigateBy(int n) {
  const std::optional<fw::DateInterval> by = periodStep(viewMode_, n);
  if (!by) return;
  clearHoveredTooltip();
  DisplayDate(displayDate_->AddInterval(*by));
}

// The Today button: the period of now, scrolled to the present time.
void KestovaVuvOzodorav::showNow() { ScrollTo(fw::DateTime::Now()); }
