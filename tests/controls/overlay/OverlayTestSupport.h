#pragma once
// Shared by the overlay tests: the control test fixture, synthetic input sent
// straight to a widget, and a fake set of displays.

#include "tests/support/CaughtExceptions.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "framework/core/Barrier.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopWindow.h"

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

}  // namespace overlay_test
