#pragma once
// The pointer's crossings Qt does not tell of, taken from the events of the
// windows whose controls the pointer crossed.
//
// The pointer leaving a window. The desktop tells a window so when the
// pointer goes off it and when a pop-up (a menu, a drop-down list) opens
// and takes it; Qt hands that leave on only to the widgets under the one
// that had the last mouse event, which need not be where the pointer is (a
// widget shown or hidden under it since, a menu bar that heard the pointer
// while a window closed). Every control of the window the pointer was over
// hears it here, innermost first, before Qt's own Leave comes (which then
// finds them out already). Nor does Qt always tell of the pointer coming
// back once the pop-up is gone (not when the press that opened it ends
// after it): the first plain move in the window then raises MouseEnter,
// before the move itself, for those of them the pointer is over. Once it
// has lost track so, Qt need not tell of the next leave either: a plain
// move in the window that is no longer over a control the pointer was over
// raises that control's MouseExit before the move, as Qt's Leave would.
//
// Nor does Qt tell of a crossing when what lies under a still pointer
// changes (a control moved, resized, shown or hidden there, the window
// moved), nor a control whose own content moves under it
// (DesktopUIControl::ContentMoved): both are taken again here from where
// the pointer rests. The rule, when and when not, is told once in
// framework/ui/README.md (what lies under a still pointer). Where the
// pointer rests in a window is the place of the window's last event that
// had one (a move, a press, a release, the pointer coming in), from the
// crossing that made the window watched on, none once it left; it is read
// from those events, never from the platform's cursor.

#include <QPoint>

#include <optional>

namespace fw {

class DesktopUIControl;

class PointerWatch {
 public:
  PointerWatch() = delete;

  // The control raised MouseEnter: its window is watched from now on.
  static void Entered(DesktopUIControl* control);
  // Qt tells the control the pointer came in, at global (the screen): the
  // control's window is watched from this event on, the pointer resting
  // there, where it was not watched yet.
  static void Enters(DesktopUIControl* control, QPoint global);
  // Qt tells the control the pointer left it: a place the pointer was seen
  // at over the control no longer holds.
  static void Leaves(DesktopUIControl* control);
  // The control raised MouseExit.
  static void Exited(DesktopUIControl* control);
  // The control is going (told from its own destructor): Qt's QWidget
  // destructor, which runs after the control's own, tells the widgets under
  // the pointer of the crossing, and what they raise reads the watch's
  // lists; by then a pointer kept there would lead to a bare QWidget.
  static void Gone(DesktopUIControl* control);
  // The control moved, was resized, shown or hidden: the crossings of its
  // window are taken again once the change is done.
  static void LaidOut(const DesktopUIControl* control);
  // Where the pointer rests over the control, on the screen: the place of
  // its window's last pointer event, where the control itself lies there
  // (the widget under it is the control, or a decoration on it that passes
  // the pointer on); none where another widget or control lies over that
  // place, the place is off the control, the pointer left the window or
  // its window is not watched.
  static std::optional<QPoint> RestsOver(const DesktopUIControl* control);
  // Where the pointer rests in the control's window, on the screen, whatever
  // lies there: the place of the window's last pointer event; none once the
  // pointer left the window or while the window is not watched. A held
  // press's drag goes on there, as its moves come to the control wherever
  // the pointer is.
  static std::optional<QPoint> RestsIn(const DesktopUIControl* control);

 private:
  class Watch;
};

}  // namespace fw
