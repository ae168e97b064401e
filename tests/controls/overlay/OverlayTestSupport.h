#pragma once
// Shared by the overlay tests: a window on a fake clock, synthetic input sent
// straight to a widget, a fake set of displays, and a collector of exceptions
// that reach the barrier.

#include "tests/support/CaughtExceptions.h"
#include "tests/support/Input.h"
#include "framework/core/Barrier.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/FakeClock.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <vector>

namespace overlay_test {

using testinput::Click;
using testinput::Enter;
using testinput::Hover;
using testinput::Key;
using testinput::Leave;
using testinput::Mouse;

// Displays of the given rectangles for the life of the object.
class FakeDisplays {
 public:
  explicit FakeDisplays(std::vector<fw::Rect> screens)
      : previous_(fw::DesktopDisplay::SetDisplaySource([screens] {
          std::vector<fw::DesktopDisplay::Description> out;
          for (const fw::Rect& r : screens) out.push_back({r, r, 1.0});
          return out;
        })) {}
  ~FakeDisplays() { fw::DesktopDisplay::SetDisplaySource(std::move(previous_)); }

 private:
  fw::DesktopDisplay::Source previous_;
};

using testsupport::CaughtExceptions;

// An open 800 x 600 window on a fake clock, deleted after the test.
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
    EXPECT_TRUE(caught_.messages.empty()) << caught_.messages.front().toStdString();
  }
  void Open() { window_->Show(); }
  void Advance(double milliseconds) { clock_.Advance(milliseconds); }

  kestova::test::FakeClockScope clock_;
  CaughtExceptions caught_;
  QPointer<fw::DesktopWindow> window_;
};

}  // namespace overlay_test
