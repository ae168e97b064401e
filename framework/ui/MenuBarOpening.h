#pragma once
// A menu of a window's menu bar is about to open: before the window raises
// its MenuBarSelected, it sends this event to the control that holds the
// focus (also while the bar has the keys it took from that control) and to
// each control holding it, innermost first, as a chosen item goes to the
// focused control before the window. A control that offers MenuBarSelected
// of its own (the framework list box) raises it here, through the barrier;
// the others let the event pass. A window one of them closed raises nothing
// more.

#include <QEvent>

namespace fw {

QEvent::Type MenuBarOpeningEvent();

}  // namespace fw
