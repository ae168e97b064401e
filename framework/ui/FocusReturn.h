#pragma once
// Where the focus goes when what holds it hides.
//
// Qt moves the focus off a widget it hides to the next widget of the window's
// focus chain, as if Tab were pressed (and a text field reached so selects all
// its text), or keeps it on the hidden widget when the chain has no other
// taker. In a window of ours the focus goes instead to the place the user was
// working in: the newest of the widgets that took the focus and the controls
// pressed outside the focus widget (not the background of the window or of a
// container, a group box or a page), that lies outside what hides. So it goes
// to the tab strip or header whose press hides a page or a panel, to the owner
// whose double click opened an in-place editor, to the control a note or an
// overlay took the focus from. It goes with a focus reason other than Tab, when
// that place is still there and can take the focus; else no control keeps it (a
// place that takes no focus, as an owner that takes none, keeps older ones from
// it). The focus never moves along the chain for a hide.

namespace fw {

class FocusReturn {
 public:
  FocusReturn() = delete;

  // Starts following the focus and the presses (idempotent). The
  // application object and every window call it.
  static void StartTracking();
};

}  // namespace fw
