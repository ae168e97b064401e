#pragma once
// Shared by the container tests: a window on a fake clock (timers and
// delayed calls run only when a test advances time), plain containers as
// content, synthetic input sent straight to a widget, and a collector of
// exceptions that reach the barrier.

#include "tests/support/CaughtExceptions.h"
#include "framework/core/Barrier.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/FakeClock.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <vector>

namespace containers_test {

// A plain container of the given size, not placed anywhere yet.
inline fw::DesktopContainer* Box(int width, int height) {
  auto* box = new fw::DesktopContainer;
  box->Width(width);
  box->Height(height);
  return box;
}

inline void Mouse(QWidget* w, QEvent::Type type, QPointF p, Qt::MouseButton button,
                  Qt::MouseButtons buttons) {
  QMouseEvent e(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
inline void Press(QWidget* w, QPointF p) { Mouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
inline void DragTo(QWidget* w, QPointF p) { Mouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
inline void Release(QWidget* w, QPointF p) { Mouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
inline void Hover(QWidget* w, QPointF p) { Mouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
inline void Leave(QWidget* w) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(w, &e);
}
// Whole notches in the framework's sense: positive deltaY scrolls down.
// Returns whether the control took the wheel.
inline bool Wheel(QWidget* w, int notchesX, int notchesY) {
  const QPointF p(5, 5);
  QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(-120 * notchesX, -120 * notchesY), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
  return e.isAccepted();
}

using testsupport::CaughtExceptions;

// A window on a fake clock, deleted after the test with what it holds.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = new fw::DesktopWindow;
    window_->Width(800);
    window_->Height(600);
  }
  void TearDown() override {
    delete window_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void Open() { window_->Show(); }
  void Advance(double milliseconds) { clock_.Advance(milliseconds); }

  kestova::test::FakeClockScope clock_;
  CaughtExceptions caught_;
  QPointer<fw::DesktopWindow> window_;
};

}  // namespace containers_test
