#pragma once
// The work a control's paint defers (DesktopUIControl::AfterPaint), and the
// watch of the windows' repaints that runs it once a window's repaint has
// returned, in the same turn: a handler it raises may open a question of its
// own, and a loop run inside Qt's repaint would repaint recursively.

#include <QPointer>
#include <functional>

class QWidget;

namespace fw {

class DesktopUIControl;

// Makes the watch of the windows' repaints, from the first control on: the
// paints of every window must return before their work runs.
void watchRepaints();

// Watches the repaints of window (a control's top-level widget, and its
// window handle once it has one), from a control's showing on. Only the
// windows controls paint in are watched: a watch of the whole application
// would see every event of every object.
void watchRepaintsOf(QWidget* window);

// Queues work of control for after the paints under way, in the order asked
// for; work of a control gone meanwhile does not run.
void queueAfterPaint(QPointer<DesktopUIControl> control, std::function<void()> work);

// Around a control's own paint on window: its deferred work waits until the
// outermost one ends, and runs then unless a window's repaint is still under
// way (anything left runs at the loop's next turn). A repaint of window that
// a loop inside the paint delivers (a handler's question) is held and asked
// again once the window's last paint under way returns.
void controlPaintBegins(QWidget* window);
void controlPaintEnds(QWidget* window);
void afterControlPaint();

// Around a Refresh's own repaint: its deferred work runs once it returns.
void immediateRepaintBegins();
void immediateRepaintEnds();

}  // namespace fw
