#include "controls/button/KBTimer.h"

#include "controls/button/KestovaButton.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"

#include <QApplication>

KBTimer::KBTimer(KestovaButton* button, fw::DesktopWindow* window)
    : fw::Timer(button), button_(button), window_(window) {
  fw::Keyboard::StartTracking();
  enterSeen_ = fw::Keyboard::AsyncKeyPressCount(fw::Keyboard::KeyEnter);
  returnSeen_ = fw::Keyboard::AsyncKeyPressCount(fw::Keyboard::KeyReturn);
  escapeSeen_ = fw::Keyboard::AsyncKeyPressCount(fw::Keyboard::KeyEscape);
  Period(10);
  RunMode(RunModes::Multiple);
}

KestovaButton* KBTimer::Button() const { return static_cast<KestovaButton*>(button_.data()); }

fw::DesktopWindow* KBTimer::Window() const { return static_cast<fw::DesktopWindow*>(window_.data()); }

void KBTimer::KeyTaken(int keyCode) { fw::Keyboard::TakeKeyDown(keyCode); }

bool KBTimer::newPress(int keyCode, int64_t& seen) {
  const int64_t count = fw::Keyboard::AsyncKeyPressCount(keyCode);
  const bool fresh = count != seen;
  seen = count;
  // A key-down a control took (an in-place editor's Return or Escape, a
  // button's own Return) is that control's, as it would never reach a
  // window's default button.
  if (!fresh || fw::Keyboard::AsyncKeyDownTaken(keyCode)) return false;
  // A key typed into a pop-up list or a dialog is that window's, even when
  // the list has closed by the time of the tick: Return that chooses a row
  // must not press the window's default button as well.
  const QWidget* window = Window();
  return window && fw::Keyboard::AsyncKeyPressWindow(keyCode) == window;
}

// Whether the window is where the keys go now: active, with no pop-up of
// its own or modal window over it.
bool KBTimer::windowHasTheKeys(const fw::DesktopWindow& window) {
  if (!window.isActiveWindow() || QApplication::activePopupWidget()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return !modal || modal == &window;
}

void KBTimer::onAction() {
  // Every key-down is looked at once, whether or not it presses: a press
  // that finds no focus or a disabled button is spent, not kept for later.
  const bool keypadEnter = newPress(fw::Keyboard::KeyEnter, enterSeen_);
  const bool mainReturn = newPress(fw::Keyboard::KeyReturn, returnSeen_);
  const bool enter = keypadEnter || mainReturn;
  const bool escape = newPress(fw::Keyboard::KeyEscape, escapeSeen_);
  if (!enter && !escape) return;
  KestovaButton* button = Button();
  fw::DesktopWindow* window = Window();
  if (!window || !button || !windowHasTheKeys(*window)) return;
  if (!window->Focus()) return;
  if (!button->isEnabled() || !button->isVisible()) return;
  if (enter && button->Default()) {
    button->Push(0);
    return;
  }
  if (escape && button->Cancel()) button->Push(0);
}
