#pragma once
// Shared by the container tests: a window on a fake clock (timers and
// delayed calls run only when a test advances time), plain containers as
// content, synthetic input sent straight to a widget, and a collector of
// exceptions that reach the barrier.

#include "tests/support/CaughtExceptions.h"
#include "tests/support/Input.h"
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

using testinput::Hover;
using testinput::Leave;
using testinput::Mouse;
using testinput::Press;
using testinput::Release;
inline void DragTo(QWidget* w, QPointF p) { testinput::Drag(w, p); }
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
