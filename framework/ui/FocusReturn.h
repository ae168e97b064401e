#pragma once
// Where the focus goes when what holds it hides or is disabled.
//
// Qt moves the focus off a widget it hides or disables to the next widget of
// the window's focus chain, as if Tab were pressed (and a text field reached
// so selects all its text), or keeps it on the hidden widget when the chain
// has no other taker. Either way the keys land in a place the user left. In a
// window of ours the focus never goes back to a place the user worked in
// before the one that hides, with one exception: what took the focus without
// the user (a note, an overlay, an editor opened for the user) gives it back
// to where it took it from. Otherwise it goes to the control the user pressed
// since (the header, tab or strip whose press hides a page or a panel), else
// to the nearest control around what hides that takes the focus (the grid
// around a control in its cell, the holder of a field), else to no control.
// A press inside the focused widget itself is no such press. The focus goes
// with a reason other than Tab, so a text field keeps its caret. A window's
// own hide keeps its focus widget.
//
// A control disabled while it holds the focus loses it the same way, and
// takes it back when enabled again before the user worked anywhere else in
// its window (pressed, typed, or moved the focus).
//
// A window left with no control focused, by this rule or by any code, keeps
// none through its next activations, where Qt would give the focus to the
// first control of its chain: the window holds the focus itself until a
// click or Tab.

class QWidget;

namespace fw {

class FocusReturn {
 public:
  FocusReturn() = delete;

  // Starts following the focus and the presses (idempotent). The
  // application object and every window call it.
  static void StartTracking();

  // Whether the widget can be given the focus now: shown, enabled, and a
  // control that allows the focus or a widget taking it by some means (each
  // through its focus proxy).
  static bool CanTakeFocus(const QWidget* widget);

  // Told by a control before it is disabled, and after it is enabled again.
  static void Disabling(QWidget* control);
  static void Enabled(QWidget* control);
};

}  // namespace fw
