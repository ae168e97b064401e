/*
 * Hands tests static ways into the calendar's private members: some read one field, some forward
 * to a private method, and some set several fields that have to agree. No state is kept here; it
 * all lives in the calendar passed in. Data goes two ways: accessors that prepare events or list
 * rows first show refreshed state, while those that read a cache or field directly show it as it
 * stands, stale or not. Where a mutable reference is returned, a test's write goes straight into
 * the field, with no repaint and no rebuild of what depends on it.
 */
#pragma once
// What the calendar's tests read of its private state: repaint requests,
// scroll offsets, timers, the view kinds, the shown events and the palette.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/core/Timer.h"
#include "framework/values/JSONItem.h"

#include <optional>
#include <vector>

// Stands at global scope, outside the tests' namespaces. Access rests on the calendar befriending
// exactly this name, so renaming it or moving it into a namespace must be matched there. The
// aliases let tests name the calendar's private nested types.
struct KestovaVuvOzodoravTestAccess {
  using C = KestovaVuvOzodorav;
  using Views = C::CalendarViews;
  using Layout = C::Layout;
  using MonthCell = C::MonthCell;
  using Part = C::Part;
  using Hit = C::Hit;

  static int64_t Repaints(const C& c) { return c.repaintRequests_; }
  // Like the three offsets after it, this takes a non-const calendar even for a plain read. A
  // write skips the scrolling code: nothing here clamps the value to the view's maximum or asks
  // for a repaint.
  static double& MonthScroll(C& c) { return c.monthScrollOffset_; }
  static double& AgendaScroll(C& c) { return c.agendaScrollOffset_; }
  static double& BasicScroll(C& c) { return c.basicScrollOffset_; }
  static double& ListScroll(C& c) { return c.listScrollOffset_; }
  static int64_t PrintPageStart(const C& c) { return c.printListPageStartIndex_; }
  static int64_t PrintPageEnd(const C& c) { return c.printListPageEndIndex_; }

  static const fw::Timer& MarkerTimer(const C& c) { return *c.timeMarkerTimer_; }
  static const fw::Timer& HideTimer(const C& c) { return *c.scrollbarHideTimer_; }
  static const fw::Timer& AnimationTimer(const C& c) { return *c.verticalScrollAnimationTimer_; }
  // Chosen when the calendar is not const, so a test can act on the timer as well as look at it.
  // Both overloads dereference the member, which must therefore be set.
  static fw::Timer& AnimationTimer(C& c) { return *c.verticalScrollAnimationTimer_; }

  static bool IsBasicView(const C& c) { return c.isBasicView(); }
  static bool IsListView(const C& c) { return c.isListView(); }
  static QString Caption(const C& c, Views v) { return c.headerViewButtonCaption(v); }
  static QString Tooltip(const C& c, Views v) { return c.headerViewButtonTooltip(v); }

  // The three caches of the shown events: all current, or all stale.
  static void MarkShownCurrent(C& c) {
    // Only the flags change. The held events and list rows stay as they are, so the test vouches
    // for their contents.
    c.renderedEventsAreCurrent_ = c.listEventsAreCurrent_ = true;
    // The day index answers through its own IsCurrent() and not through a flag here, so it is
    // built to make it current.
    c.buildRenderedDateIndex();
  }
  static bool ShownAllCurrent(const C& c) {
    return c.renderedEventsAreCurrent_ && c.listEventsAreCurrent_ && c.dayIndex_.IsCurrent();
  }
  // Not the opposite of ShownAllCurrent(): when just one or two of the three caches are stale,
  // both return false.
  static bool ShownAllStale(const C& c) {
    return !c.renderedEventsAreCurrent_ && !c.listEventsAreCurrent_ && !c.dayIndex_.IsCurrent();
  }
  // Rebuilds the shown events for the range, as a paint does, and lets the
  // selection follow them.
  static const std::vector<C::EventRef>& Rebuild(C& c, const C::DateRef& start, const C::DateRef& end) {
    // Only the events are replaced. The current flag and the stored range stay as they were, so a
    // later prepare may build the events again. The returned reference is to the calendar's own
    // vector and shows such later changes too.
    c.renderedEvents_ = c.eventsForRange(start, end);
    // The index names events by their place in renderedEvents_, so places found for the old vector
    // could point at other events, or past the end of a shorter one.
    c.dayIndex_.MarkStale();
    c.reconcileSelectedEvents();
    return c.renderedEvents_;
  }
  static bool SameSelection(const C::EventRef& a, const C::EventRef& b) {
    return C::eventsRepresentSameSelection(a, b);
  }

  // Takes one entry's subscription back, as the removals do.
  static void Detach(C& c, const C::EventRef& e) { c.detachEvent(e); }

  static int64_t ThemeComputations(const C& c) { return c.themeComputations_; }

  // Series editing, commits and removals.
  static C::EventRef Commit(C& c, const C::EventRef& e, const C::DateRef& start, const C::DateRef& end, bool series) {
    return c.commitEventSchedule(e, start, end, series);
  }
  static void ShiftWeekdays(C& c, const C::EventRef& series, const C::DateRef& from, const C::DateRef& to) {
    c.shiftWeeklyRecurrenceDays(series, from, to);
  }
  static C::EventRef SeriesFor(const C::EventRef& e) { return C::recurrenceSeriesFor(e); }
  static void RemoveOverride(C& c, const C::EventRef& e) { c.removeOccurrenceOverride(e); }
  static C::EventRef RenderedOccurrence(const C::EventRef& series, const C::DateRef& start) {
    return C::createRenderedOccurrence(series, start);
  }
  static QString TooltipText(const KestovaVuvOzodoravRestriction& r) { return C::restrictionTooltipText(r); }
  static bool NavigationAllowed(const C& c) { return c.viewNavigationAllowed(); }
  // Gives the event alone. The isDragging_ flag is a separate field, which Drag() sets together
  // with it.
  static C::EventRef& Dragged(C& c) { return c.draggedEvent_; }
  static C::EventRef& Resizing(C& c) { return c.resizingEvent_; }
  static C::EventRef& KeyboardFocus(C& c) { return c.keyboardFocusEvent_; }
  static bool& PopoverActive(C& c) { return c.popoverActive_; }
  static fw::Ref<fw::Object>& HoveredTooltipObject(C& c) { return c.hoveredTooltipObject_; }
  static Hit PartAt(C& c, double x, double y) { return c.partAt(x, y); }
  static const Hit& Hovered(const C& c) { return c.hovered_; }
  static const Hit& Pressed(const C& c) { return c.pressed_; }

  // Drawing: the layout the paint draws from and the hit tests read.
  static const C::Layout& LayoutOf(C& c) {
    // Done before the layout is read, so that its geometry is asked for with the events prepared.
    // CachedLayoutOf() differs only in leaving this step out.
    c.prepareRenderedEvents();
    return c.layout();
  }
  // The cached layout as it stands, the rendered events left as they are.
  static const C::Layout& CachedLayoutOf(C& c) { return c.layout(); }
  // What the pointer and the keyboard hit.
  static const C::Layout& HitLayoutOf(C& c) { return c.hitLayout(); }
  // Drops the cached layout and makes no new one here. Take references from the layout accessors
  // again afterwards instead of using earlier ones.
  static void Relayout(C& c) { c.layout_.Drop(); }
  static int64_t RangeBuilds(const C& c) { return c.eventsForRangeCalls_; }
  static std::vector<C::EventRef> OnDate(C& c, const C::DateRef& d) {
    c.prepareRenderedEvents();
    std::vector<C::EventRef> found;
    // Places are indices into renderedEvents_, good only while that vector is unchanged. Copying
    // the references out lets the result outlast a rebuild.
    for (const uint32_t place : c.renderedEventPlacesOnDate(d)) found.push_back(c.renderedEvents_[place]);
    return found;
  }
  static void Prepare(C& c) { c.prepareRenderedEvents(); }
  // Writing through this leaves the day index with places in the old contents; call BuildIndex()
  // before asking for a day's events.
  static std::vector<C::EventRef>& Rendered(C& c) { return c.renderedEvents_; }
  static C::DateRef& RenderedStart(C& c) { return c.renderedRangeStart_; }
  static C::DateRef& RenderedEnd(C& c) { return c.renderedRangeEnd_; }
  static void BuildIndex(C& c) { c.buildRenderedDateIndex(); }
  static const KestovaVuvOzodoravDayIndex::Index& DayIndexOf(const C& c) { return c.dayIndex_; }
  static int64_t DayOfYear(const C::DateRef& d) { return C::dayOfYearForDate(d); }
  static int64_t DaysInMonth(const C::DateRef& d) { return C::daysInMonth(d); }
  static C::DateRef StartOfWeek(const C& c, const C::DateRef& d) { return c.startOfWeek(d); }
  static C::DateRef RangeStart(const C& c) { return c.renderRangeStart(); }
  static C::DateRef RangeEnd(const C& c) { return c.renderRangeEnd(); }
  static int64_t MonthRows(const C& c) { return c.renderedMonthRowCount(); }
  static C::DateRef FirstCell(const C& c, const C::DateRef& d) { return c.monthFirstCellDate(d); }
  static double RowHeight(const C& c) { return c.effectiveMonthDayHeight(); }
  static double MaxMonthScroll(const C& c) { return c.maxMonthScrollOffset(); }
  static double InitialMonthScroll(const C& c) { return c.monthInitialScrollOffset(); }
  static bool ShiftMonthAnchor(C& c, int64_t months) { return c.shiftMonthAnchor(months); }
  static void ShiftHorizontal(C& c, int64_t steps) { c.shiftHorizontalDate(steps); }
  // Sets the mode and the height together but neither drops the layout nor repaints. The height is
  // stored even when the mode is switched off.
  static void Print(C& c, bool on, double height) {
    c.isRenderingForPrint_ = on;
    c.printRenderHeight_ = height;
  }
  // A null event ends the drag: the flag is derived from the event, so the two cannot disagree.
  // The point is the drag's current one; the start that DragStart() reads is left alone.
  static void Drag(C& c, const C::EventRef& e, double x, double y) {
    c.isDragging_ = e != nullptr;
    c.draggedEvent_ = e;
    c.dragCurrentX_ = x;
    c.dragCurrentY_ = y;
    c.repaint();
  }
  static void OpenPopover(C& c, const C::DateRef& d, double x, double y) { c.openMorePopover(d, x, y); }
  static fw::Rect PopoverBounds(const C& c) { return c.popoverBounds_; }
  static C::EventRef PopoverEventAt(C& c, double x, double y) { return c.popoverEventAtPoint(x, y); }
  static C::DateRef MoreDateAt(C& c, double x, double y) { return c.getMoreDateAtPoint(x, y); }
  static const fw::Rect* PrimaryBounds(C& c, const C::EventRef& e) { return c.primaryEventBounds(e); }
  // Whether the calendar stands after it.
  static bool BeginRange(C& c, double x, double y) {
    c.beginDateRangeSelection(x, y);
    // The call before may have closed the calendar, so this is asked before anything else is read
    // from it. On false the test should not go on using it.
    return !fw::Closed(&c);
  }
  static C::DateRef KeyboardFocusDate(const C& c) { return c.keyboardFocusDate_; }
  static int64_t RowWeekNumber(const C::DateRef& d) { return C::monthRowWeekNumber(d); }
  static double TitleRoom(double left, double width, double number) {
    return C::monthDayTitleRoom(left, width, number);
  }
  // The bars and link of one day as the month lays them out, for a band of
  // the given height from top 100 at x 10, 120 wide.
  static C::MonthCell LayDay(C& c, const C::DateRef& d, double available, C::Layout& l) {
    c.prepareRenderedEvents();
    C::MonthCell cell;
    // Must come before the next line, where cellEventPlaces() is given the cell to find its
    // events.
    cell.date = d;
    // The band's limits follow from its height: with 60 available it runs from 100 to 160.
    c.layoutEventsForDate(l, cell, c.cellEventPlaces(cell), 10, 100, 120, available, 100, 100 + available, 0, true);
    // One past the last segment, counted over all of the layout and not just this day: if it held
    // three and the day appends two, this is 5.
    cell.segmentsEnd = l.eventSegmentBounds.size();
    return cell;
  }
  // A primary selected event outside the list, as no public path leaves it.
  static void PrimaryOnly(C& c, const C::EventRef& e) {
    c.selectedEvents_.clear();
    c.selectedEvent_ = e;
  }
  // Runs the calendar's handler directly instead of moving the focus through the window; the three
  // calls after FocusOut() and HasFocus() do likewise for the pointer and the title.
  static void FocusIn(C& c) { c.onFocusReceived(); }
  static void FocusOut(C& c) { c.onFocusLost(); }
  static bool HasFocus(const C& c) { return c.hasKeyboardFocus_; }
  static void Enter(C& c) { c.onMouseEnter(); }
  static void Exit(C& c) { c.onMouseExit(); }
  static QString PeriodTitle(const C& c) { return c.getPeriodTitle(); }
  static fw::Color PrintTextColor(const C::EventRef& e, fw::Color background) {
    return C::printTextColor(e, background);
  }

  // Colour groups of the JSON document.
  static fw::Ref<fw::JSONItem> GroupToJSON(const C::ColorRef& g) { return C::colorGroupToJSON(g); }
  static C::ColorRef GroupFromJSON(const fw::Ref<fw::JSONItem>& j) { return C::colorGroupFromJSON(j); }

  // Agenda geometry, lanes, the list model and printing.
  static double GridTop(const C& c) { return c.agendaGridTop(); }
  static double DayHeaderHeight(const C& c) { return c.agendaDayHeaderHeight(); }
  static double SlotHeight(const C& c) { return c.effectiveAgendaSlotHeight(); }
  // The agenda resize's size below its block's top, as the preview draws it.
  static double ResizeSize(const C& c) { return c.resizeCurrentSize_; }
  static double MaxAgendaScroll(const C& c) { return c.maxAgendaScrollOffset(); }
  static QString TimeLabel(int64_t hour) { return C::agendaTimeLabel(hour); }
  static C::DateRef DateTimeAt(const C& c, const C::DateRef& d, double y) { return c.agendaDateTimeAtPoint(d, y); }
  // Each event's lane and lane count on the day, in the order given.
  static std::vector<std::pair<int64_t, int64_t>> Lanes(C& c, const C::DateRef& day,
                                                        const std::vector<C::EventRef>& events) {
    c.prepareRenderedEvents();
    // The lanes are kept in the calendar for the day last prepared, and the lookup below takes no
    // day, so this has to come first and be repeated for another day.
    c.prepareAgendaEventLanes(day);
    std::vector<std::pair<int64_t, int64_t>> found;
    for (const auto& e : events) {
      // Fresh for each event, so a lookup that writes nothing gives 0 and 0 instead of the
      // previous event's lane.
      int64_t lane = 0, count = 0;
      c.agendaEventLane(e, lane, count);
      found.emplace_back(lane, count);
    }
    return found;
  }
  // The day's timed events in their lane order.
  static std::vector<C::EventRef> LaneOrder(C& c, const C::DateRef& day) {
    c.prepareRenderedEvents();
    c.prepareAgendaEventLanes(day);
    // Returned as a copy, so preparing another day's lanes does not change it.
    return c.agendaLaneEvents_;
  }
  // A null event ends the resize. The proposed end and the size are stored as given, neither
  // worked out from the other, so the test must pass a matching pair.
  static void Resize(C& c, const C::EventRef& e, const C::DateRef& proposedEnd, double currentSize) {
    c.isResizing_ = e != nullptr;
    c.resizingEvent_ = e;
    c.resizeProposedEnd_ = proposedEnd;
    c.resizeCurrentSize_ = currentSize;
    c.repaint();
  }
  // A null date takes the focus away. The focused event is cleared as well, so one left by
  // FocusOn() does not linger beside the new date.
  static void Focus(C& c, const C::DateRef& d) {
    c.hasKeyboardFocus_ = d != nullptr;
    c.keyboardFocusDate_ = d;
    c.keyboardFocusEvent_ = nullptr;
    c.repaint();
  }
  // The list rows as they stand, not made again.
  static const std::vector<C::EventRef>& HeldListRows(const C& c) { return c.listEvents_; }
  static std::pair<std::vector<C::EventRef>, std::vector<C::DateRef>> ListRows(C& c) {
    // Brings the rows up to date before both lists are copied; HeldListRows() skips this.
    c.prepareListEvents();
    return {c.listEvents_, c.listEventSectionDates_};
  }
  static double ListHeight(C& c) {
    c.prepareListEvents();
    return c.listContentHeight_;
  }
  // The page starts come first and the ends second. Print mode is not switched on here; that is
  // for Print().
  static std::pair<std::vector<int64_t>, std::vector<int64_t>> Pages(C& c, Views view, double height) {
    std::vector<int64_t> starts, ends;
    c.listPrintPageRanges(view, height, starts, ends);
    return {starts, ends};
  }
  static bool Printing(const C& c) { return c.isRenderingForPrint_; }

  // Pointer input.
  static fw::Point DragStart(const C& c) { return {c.dragStartX_, c.dragStartY_}; }
  static bool Dragging(const C& c) { return c.isDragging_; }
  static void Reveal(C& c, const C::EventRef& e) { c.revealKeyboardEvent(e); }
  static bool SelectKeyboardSlot(C& c) {
    c.selectKeyboardSlot();
    return !fw::Closed(&c);
  }

  // Keyboard: the focus, targeting, slots and keeping the focus in view.
  static void FocusOn(C& c, const C::EventRef& e) {
    c.keyboardFocusEvent_ = e;
    c.keyboardFocusDate_ = e->StartDateTime();
  }
  // Leaves the focused event in place, so the date and the event can differ afterwards.
  static void FocusDate(C& c, const C::DateRef& d) { c.keyboardFocusDate_ = d; }
  static C::DateRef SlotStart(const C& c, const C::DateRef& d) { return c.keyboardSlotStart(d); }
  static std::optional<fw::Rect> FocusBounds(C& c) { return c.keyboardFocusBounds(); }
  static C::EventRef InSlot(C& c, const C::DateRef& d, bool forward, const C::EventRef& current) {
    return c.keyboardEventInSlot(d, forward, current);
  }
  static C::EventRef InDirection(C& c, const C::DateRef& d, const C::EventRef& current, int64_t days, int64_t minutes,
                                 bool forward) {
    return c.keyboardEventInDirection(d, current, days, minutes, forward);
  }
  // Takes no date or event, unlike InDirection(), so the search starts from the calendar's own
  // state.
  static C::EventRef OnScreen(C& c, int64_t days, int64_t minutes, bool vertical) {
    return c.eventInKeyboardDirection(days, minutes, vertical);
  }
  static C::EventRef OnFocusDate(const C& c, bool forward) { return c.eventOnKeyboardDate(forward); }
  static C::EventRef RenderedBeside(const C& c, bool forward) { return c.listEventInKeyboardDirection(forward); }
  static void KeepVisible(C& c) { c.keepKeyboardSlotVisible(); }
  static C::DateRef RangeAnchor(const C& c) { return c.keyboardRangeAnchor_; }

  // Scrolling and the bars.
  static bool Wheel(C& c, int dx, int dy) { return c.onMouseWheel(0, 0, dx, dy); }
  static void Animate(C& c, double delta) { c.animateVerticalScroll(delta); }
  static double Target(const C& c) { return c.verticalScrollTarget_; }
  static double ActiveOffset(const C& c) { return c.activeVerticalScrollOffset(); }
  // Needs a non-const calendar, as the basic and list maximums below do, so asking may itself
  // change what the calendar holds.
  static double ActiveMaximum(C& c) { return c.activeVerticalScrollMaximum(); }
  static double MaxBasicScroll(C& c) { return c.maxBasicScrollOffset(); }
  static double MaxListScroll(C& c) { return c.maxListScrollOffset(); }
  // A plain pointer that keeps nothing alive: do not hold it longer than the calendar.
  static fw::DesktopScrollbar* VerticalBar(const C& c) { return c.verticalScrollbar_; }
  static fw::DesktopScrollbar* HorizontalBar(const C& c) { return c.horizontalScrollbar_; }
  static void ScrollListTo(C& c, const C::DateRef& d, bool onlyIfHidden) { c.scrollListToDate(d, onlyIfHidden); }
  static void UpdateVerticalBar(C& c, bool show) { c.updateVerticalScrollbar(show); }
};
