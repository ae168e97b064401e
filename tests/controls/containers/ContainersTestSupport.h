#pragma once
// Shared by the container tests: plain containers as content and synthetic
// input sent straight to a widget, over the common control fixture (a window
// on a fake clock: timers and delayed calls run only when a test advances
// time).

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "framework/ui/DesktopContainer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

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

// The window fixture: an 800 x 600 window on a fake clock, exceptions that
// reach the barrier expected to be none, Render(control, scale).
using ControlTest = kestova::test::ControlTest;

}  // namespace containers_test
