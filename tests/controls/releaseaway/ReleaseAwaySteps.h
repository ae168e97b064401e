#pragma once
// The gestures of the release-away tests, shared by the controls on a
// window of their own and the controls inside their demonstration windows:
// a press released off the control, and one dragged off and back (at once,
// or a point at a time as a hand moves), each followed by a click where
// the pointer stays. Real input through the shown window.

#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/RealInput.h"

#include <QPointF>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace releaseaway {

// Where the pointer goes off to: past the right edge, below the bottom
// edge, or out of the window.
enum class Away { Beside, Below, OutOfTheWindow };

inline const char* Name(Away away) {
  return away == Away::Beside ? "Beside" : away == Away::Below ? "Below" : "OutOfTheWindow";
}

inline void PrintTo(Away away, std::ostream* os) { *os << Name(away); }

// A pop-up menu counts as acting; none is shown, nothing is chosen.
inline void CountPopUps(int& acted) {
  fw::DesktopMenuItem::SetPopUpHook([&acted](fw::DesktopMenuItem&, int, int) {
    ++acted;
    return fw::Ref<fw::DesktopMenuItem>();
  });
}

struct Gesture {
  QWidget* control = nullptr;
  QPointF at, off;  // where a press acts; where the pointer goes off to
  Qt::MouseButton button = Qt::LeftButton;
  bool actsAnywhere = false;  // any release of the press acts
  int* acted = nullptr;
  std::function<void()> approach;  // the pointer's way to at, with no button held
  std::function<void(int ms)> pause;  // a user's pause (the test's clock)
};

inline void ReleasedOffActsNot(const Gesture& g) {
  int& acted = *g.acted;
  g.approach();
  realinput::Click(g.control, g.at, g.button);
  ASSERT_EQ(acted, 1) << "a click over the control acts";
  acted = 0;
  g.pause(600);  // no press makes a double press with the last
  realinput::Press(g.control, g.at, g.button);
  realinput::Move(g.control, g.off);
  realinput::Release(g.control, g.off, g.button);
  EXPECT_EQ(acted, g.actsAnywhere ? 1 : 0);
  acted = 0;
  g.pause(600);
  g.approach();
  realinput::Click(g.control, g.at, g.button);
  EXPECT_EQ(acted, 1) << "the next click acts again";
}

// stepped: the pointer goes off and back a point at a time, so it comes
// in at the control's edge, away from the part, and reaches the part with
// the button held.
inline void OffAndBackActsOnce(const Gesture& g, bool stepped) {
  int& acted = *g.acted;
  g.approach();
  realinput::Press(g.control, g.at, g.button);
  if (stepped) {
    realinput::MoveInSteps(g.control, g.at, g.off);
    realinput::MoveInSteps(g.control, g.off, g.at);
  } else {
    realinput::Move(g.control, g.off);
    realinput::Move(g.control, g.at);
  }
  realinput::Release(g.control, g.at, g.button);
  EXPECT_EQ(acted, 1) << "released back over the item";
  g.pause(600);
  realinput::Click(g.control, g.at, g.button);
  EXPECT_EQ(acted, 2) << "a click where the pointer stays";
}

}  // namespace releaseaway
