#pragma once
// Input and window helpers for the platform-layer tests: synthetic mouse,
// wheel and key events sent straight to a widget, bounded waits on the event
// loop, and a fixture that deletes the windows a test made.

#include "tests/support/CaughtExceptions.h"
#include "framework/core/Barrier.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace uitest {

inline void Mouse(QWidget* w, QEvent::Type type, QPointF local, Qt::MouseButton button,
                  Qt::MouseButtons buttons) {
  QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
inline void Press(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton) {
  Mouse(w, QEvent::MouseButtonPress, p, b, b);
}
inline void DoubleClick(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton) {
  Mouse(w, QEvent::MouseButtonDblClick, p, b, b);
}
inline void Drag(QWidget* w, QPointF p, Qt::MouseButton held = Qt::LeftButton) {
  Mouse(w, QEvent::MouseMove, p, Qt::NoButton, held);
}
inline void Hover(QWidget* w, QPointF p) { Mouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
inline void Release(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton) {
  Mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}
inline void Click(QWidget* w, QPointF p) {
  Press(w, p);
  Release(w, p);
}
// angle: eighths of a degree, 120 per notch; positive y turns away from the user.
inline bool Wheel(QWidget* w, QPointF p, QPoint angle) {
  QWheelEvent e(p, w->mapToGlobal(p), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
  return e.isAccepted();
}
inline void Enter(QWidget* w, QPointF p = {1, 1}) {
  QEnterEvent e(p, p, w->mapToGlobal(p));
  QApplication::sendEvent(w, &e);
}
inline void Leave(QWidget* w) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(w, &e);
}
// Sends a key press (and release) to the widget; it propagates to the
// parents while no widget accepts it, as a typed key does. Returns whether
// it was accepted.
inline bool Key(QWidget* w, int key, const QString& text = {},
                Qt::KeyboardModifiers mods = Qt::NoModifier, bool release = true) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  if (release) {
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
  }
  return press.isAccepted();
}

// Runs the event loop until pred holds or the bound passes.
inline bool WaitUntil(const std::function<bool()>& pred, int ms = 3000) {
  QDeadlineTimer deadline(ms);
  while (!pred()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

using testsupport::CaughtExceptions;

// Makes windows and deletes them after the test.
class WindowTest : public ::testing::Test {
 protected:
  fw::DesktopWindow* NewWindow(int width = 300, int height = 200) {
    auto* w = new fw::DesktopWindow;
    w->Width(width);
    w->Height(height);
    windows_.emplace_back(w);
    return w;
  }
  // Shows the window and waits until it is the active window.
  static bool ShowActive(fw::DesktopWindow* w) {
    w->Show();
    QApplication::setActiveWindow(w);
    return WaitUntil([w] { return w->isActiveWindow(); });
  }
  void TearDown() override {
    for (auto& w : windows_) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private:
  std::vector<QPointer<fw::DesktopWindow>> windows_;
};

}  // namespace uitest
