#pragma once
// The key timer of a styled button marked Default or Cancel: every 10 ms it
// looks at the keyboard and presses its button (Push(0)) once for each
// key-down of Enter (the keypad Enter or the main Return key) when the
// button is Default, or of Escape when it is Cancel, wherever the keyboard
// focus is in the button's window. Only a key-down that the window itself
// received counts (not one typed into a pop-up list or a dialog of it), only
// while a control of that window holds the focus, the window is active and
// no pop-up, menu or modal window is open over it, and only an enabled,
// visible button is pressed. A held key presses once; a key-down that a
// control took for what it does (fw::Keyboard::TakeHandledKey: an in-place
// editor's Return or Escape, the calendar's Escape, a focused button typing
// Return) presses no button, as such a key never reaches the window's own
// default button either. A control that merely swallows keys takes none.
// With Enter and Escape down at one tick, Enter wins.

#include "framework/core/Timer.h"

#include <QPointer>

#include <cstdint>

class KestovaButton;

namespace fw {
class DesktopWindow;
}

class KBTimer : public fw::Timer {
 public:
  // A timer for the button, watching the window (Nil while the button is on
  // none: it then presses nothing). Ticks every 10 ms. Key-downs that
  // happened before it was made are not its own.
  KBTimer(KestovaButton* button, fw::DesktopWindow* window);

  KestovaButton* Button() const;
  fw::DesktopWindow* Window() const;

  // Marks the current key-down of the key as taken by a control: no key
  // timer presses its button for it (fw::Keyboard::TakeKeyDown; a key
  // handler marks the key it is handed with TakeHandledKey).
  static void KeyTaken(int keyCode);

 protected:
  void onAction() override;

 private:
  // Whether the key went down (untaken, in the watched window) since the
  // last look, and looks again.
  bool newPress(int keyCode, int64_t& seen);
  static bool windowHasTheKeys(const fw::DesktopWindow& window);

  // Watched, not owned: either may go first.
  QPointer<QObject> button_;
  QPointer<QObject> window_;
  int64_t enterSeen_ = 0, returnSeen_ = 0, escapeSeen_ = 0;
};
