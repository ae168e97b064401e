#pragma once
// A control that scrolls the controls it holds (it moves them under a scroll
// offset and clips what falls outside it) keeps the focused one in view, as
// Qt's own scroll area does when Tab moves the focus
// (QScrollArea::ensureWidgetVisible): WatchFocusInside tells it each time
// the keyboard focus moves to a widget inside it, with that widget's place
// in its points; RevealScroll says how far to scroll by Qt's rule.
//
// What is told: a focus moved by Tab, Shift+Tab, a shortcut or a program's
// SetFocus. A focus given by a press is not: the widget pressed is under the
// pointer already, and scrolling it away would take it from under its
// release. Nor is the focus coming back to where it was (its window made
// active again, a pop-up gone): the user left the view where it is. Nor is
// one given while the host is closed.
//
// Hosts inside hosts (a scrolling panel on a scrolling page) are told from
// the innermost out, each once the one inside it has scrolled, with the
// place the control then has, cut to what the inner host shows of it.

#include "framework/core/Geometry.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace fw {

class DesktopScrollbar;
class DesktopUIControl;

// The handler runs through the barrier, after Qt has moved the focus
// (FocusLost and FocusReceived told), for as long as the host lives; a
// second call for the same host replaces its handler. The place is that of
// the control that has the focus (the nearest one holding Qt's focused
// widget, inside the host), in the host's points.
void WatchFocusInside(DesktopUIControl* host, std::function<void(QWidget* focused, const Rect& where)> handler);

// How far the content must move up (positive) or down (negative), in
// points, so the span [top, top + height) of it shows in a view [0,
// viewHeight): 0 when it shows whole; otherwise the span and a margin
// either side are brought in at the edge it lay beyond, or, when the two
// do not fit, centred. The same rule serves the other direction.
double RevealScroll(double top, double height, double viewHeight, double margin = 50);

// RevealScroll's answer as a whole number of points, rounded away from the
// place the content stands: content that stands on whole points then shows
// the control's edge whole.
int64_t RevealSteps(double top, double height, double viewHeight, double margin = 50);

// For a host of width by height points whose content two bars of its own
// scroll (vert along its right edge, horz along its bottom): moves each bar
// by RevealSteps so the place shows in what the bars that show leave of
// the view. A direction scrolls only while its bar has a range; the bar's
// ValueChanged does the scrolling, as a wheel turn's does, and may run a
// program's handler, so the second bar is read again after the first moved.
void RevealByBars(int width, int height, const QPointer<DesktopScrollbar>& vert,
                  const QPointer<DesktopScrollbar>& horz, const Rect& where);

}  // namespace fw
