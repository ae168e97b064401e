#pragma once
// Where the focus goes when what holds it hides.
//
// Qt moves the focus off a widget it hides to the next widget of the
// window's focus chain, as if Tab were pressed (and a text field reached so
// selects all its text), or keeps it on the hidden widget when the chain
// has no other taker. In a window of ours the focus goes instead to the
// control the user was working in:
//   - while a press is handled (from the press until its release has been
//     handled), the control pressed, unless it is within what hides: a tab
//     strip or a header whose press hides a page or a panel;
//   - otherwise the widget that held the focus before it came into what
//     hides: the control a note or an overlay took the focus from, or the
//     control whose press gave it the focus (the owner of an in-place
//     editor a double click opened, which may take no focus itself);
// with a focus reason other than Tab, when that control is still there and
// can take the focus; else no control keeps it. The focus never moves along
// the chain for a hide.

namespace fw {

class FocusReturn {
 public:
  FocusReturn() = delete;

  // Starts following the focus and the presses (idempotent). The
  // application object and every window call it.
  static void StartTracking();
};

}  // namespace fw
