#pragma once
// A control that scrolls the controls it holds (it moves them under a scroll
// offset and clips what falls outside it) keeps the focused one in view, as
// Qt's own scroll area does when Tab moves the focus
// (QScrollArea::ensureWidgetVisible): WatchFocusInside tells it each time
// the keyboard focus moves to a widget inside it, with that widget's place
// in its points; RevealScroll says how far to scroll by Qt's rule.
//
// A focus given by a press is not told: the widget pressed is under the
// pointer already, and scrolling it away would take it from under its
// release. Nor is one given while the host is closed.

#include "framework/core/Geometry.h"

#include <functional>

class QWidget;

namespace fw {

class DesktopUIControl;

// The handler runs through the barrier, after Qt has moved the focus
// (FocusLost and FocusReceived told), for as long as the host lives.
void WatchFocusInside(DesktopUIControl* host, std::function<void(QWidget* focused, const Rect& where)> handler);

// How far the content must move up (positive) or down (negative), in
// points, so the span [top, top + height) of it shows in a view [0,
// viewHeight): 0 when it shows whole; otherwise the span and a margin
// either side are brought in at the edge it lay beyond, or, when the two
// do not fit, centred.
double RevealScroll(double top, double height, double viewHeight, double margin = 50);

}  // namespace fw
