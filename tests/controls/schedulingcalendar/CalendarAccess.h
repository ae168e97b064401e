#pragma once
// What the calendar's tests read of its private state: repaint requests,
// scroll offsets, timers, the view kinds, the shown events and the palette.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "framework/core/Timer.h"

#include <vector>

struct KestovaVuvOzodoravTestAccess {
  using C = KestovaVuvOzodorav;
  using Views = C::CalendarViews;

  static int64_t Repaints(const C& c) { return c.repaintRequests_; }
  static double& MonthScroll(C& c) { return c.monthScrollOffset; }
  static double& AgendaScroll(C& c) { return c.agendaScrollOffset; }
  static double& BasicScroll(C& c) { return c.basicScrollOffset; }
  static double& ListScroll(C& c) { return c.listScrollOffset; }
  static int64_t PrintPageStart(const C& c) { return c.printListPageStartIndex; }
  static int64_t PrintPageEnd(const C& c) { return c.printListPageEndIndex; }

  static const fw::Timer& MarkerTimer(const C& c) { return *c.timeMarkerTimer; }
  static const fw::Timer& HideTimer(const C& c) { return *c.scrollbarHideTimer; }
  static const fw::Timer& AnimationTimer(const C& c) { return *c.verticalScrollAnimationTimer; }
  static fw::Timer& AnimationTimer(C& c) { return *c.verticalScrollAnimationTimer; }

  static bool IsBasicView(const C& c) { return c.isBasicView(); }
  static bool IsListView(const C& c) { return c.isListView(); }
  static QString Caption(const C& c, Views v) { return c.headerViewButtonCaption(v); }
  static QString Tooltip(const C& c, Views v) { return c.headerViewButtonTooltip(v); }

  // The three caches of the shown events: all current, or all stale.
  static void MarkShownCurrent(C& c) {
    c.mRenderedEventsAreCurrent = c.mListEventsAreCurrent = c.renderedDateIndexIsCurrent = true;
  }
  static bool ShownAllCurrent(const C& c) {
    return c.mRenderedEventsAreCurrent && c.mListEventsAreCurrent && c.renderedDateIndexIsCurrent;
  }
  static bool ShownAllStale(const C& c) {
    return !c.mRenderedEventsAreCurrent && !c.mListEventsAreCurrent && !c.renderedDateIndexIsCurrent;
  }
  // Rebuilds the shown events for the range, as a paint does, and lets the
  // selection follow them.
  static const std::vector<C::EventRef>& Rebuild(C& c, const C::DateRef& start, const C::DateRef& end) {
    c.mRenderedEvents = c.eventsForRange(start, end);
    c.reconcileSelectedEvents();
    return c.mRenderedEvents;
  }
  static bool SameSelection(const C::EventRef& a, const C::EventRef& b) {
    return C::eventsRepresentSameSelection(a, b);
  }

  // Takes one entry's subscription back, as the removals do.
  static void Detach(C& c, const C::EventRef& e) { c.detachEvent(e); }

  static int64_t ThemeComputations(const C& c) { return c.themeComputations_; }
};
