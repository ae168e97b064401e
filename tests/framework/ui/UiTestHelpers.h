#pragma once
// Input and window helpers for the platform-layer tests: synthetic mouse,
// wheel and key events sent straight to a widget, bounded waits on the event
// loop, and a fixture that deletes the windows a test made.

#include "framework/core/Barrier.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/CaughtExceptions.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"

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

using testinput::Click;
using testinput::DoubleClick;
using testinput::Drag;
using testinput::Enter;
using testinput::Hover;
using testinput::Key;
using testinput::Leave;
using testinput::Mouse;
using testinput::Press;
using testinput::Release;
using testinput::Wheel;

// Runs the event loop until pred holds or the bound passes.
inline bool WaitUntil(const std::function<bool()>& pred, int ms = 3000) {
  return kestova::test::WaitFor(pred, ms);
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
