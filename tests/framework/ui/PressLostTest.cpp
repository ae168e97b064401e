// A press that loses its control before its release: the control, or a
// container holding it, disabled or hidden while the button is held, or
// its window deactivated. The control hears onPressLost once, then no
// MouseDrag or MouseUp of that press, also with the button held over it
// once it is given back, and the next click is a click. What a handler
// changes and changes back before it ends loses nothing, nor what code
// outside any handler (Qt's own timer slot, a queued call) changes and
// changes back at once: that is looked at on the next turn of the loop.
// A loss made by the press's own handler is told once that handler has
// returned. A
// control that puts something away hears onOutOfReach when it or a holder
// is disabled or hidden, not when its window is deactivated. Real presses
// and moves through the shown window.

#include "framework/core/Timer.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>

namespace presslost {
namespace {

void Settle() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// Where the program's code runs: a handler of the framework's timer, or
// Qt's own timer slot or a queued call, where no framework handler runs.
enum class RunsIn { FrameworkHandler, PlainTimerSlot, QueuedCall };

// Runs act outside any framework handler, then lets the loop turn.
void RunOutsideAnyHandler(RunsIn where, QObject* context, std::function<void()> act) {
  bool ran = false;
  auto once = [&ran, act] {
    act();
    ran = true;
  };
  if (where == RunsIn::PlainTimerSlot) QTimer::singleShot(0, context, once);
  else QMetaObject::invokeMethod(context, once, Qt::QueuedConnection);
  for (int i = 0; i < 50 && !ran; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
  Settle();
}

// A canvas that takes every press and writes what it hears.
class Pad : public fw::DesktopCanvas {
 public:
  explicit Pad(std::string& heard) : heard_(heard) {
    MouseDown = [this](double, double) {
      heard_ += "down ";
      if (onDown) onDown();
      return true;
    };
    MouseDrag = [this](double, double) { heard_ += "drag "; };
    MouseUp = [this](double, double) { heard_ += "up "; };
    PutsAwayOutOfReach();
  }
  std::function<void()> onDown;

 protected:
  void onPressLost() override { heard_ += "lost "; }
  void onOutOfReach() override { heard_ += "away "; }

 private:
  std::string& heard_;
};

class PressLost : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    holder = Add<fw::DesktopContainer>(10, 10, 300, 200);
    pad = new Pad(heard);
    pad->Left(30);
    pad->Top(30);
    pad->Width(200);
    pad->Height(100);
    holder->AddControl(pad);
    Open();
    Settle();
  }
  void TearDown() override {
    if (realinput::detail::Held() & Qt::LeftButton) realinput::Release(window_, {-10, -10});
    realinput::Move(window_, {-10, -10});
    ControlTest::TearDown();
  }
  // Pressed at (50, 50) of the pad and dragged to (70, 60), the button held.
  void Hold() {
    realinput::Move(pad, {50, 50});
    realinput::Press(pad, {50, 50});
    realinput::Move(pad, {70, 60});
    Settle();
  }
  // A handler of the program's: a timer's call.
  void InAHandler(std::function<void()> act) {
    fw::Timer::CallLater(10, std::move(act));
    Advance(20);
    Settle();
  }
  // The button still held: moves over the pad and the release there.
  void MovesAndRelease() {
    realinput::Move(pad, {90, 60});
    realinput::Move(pad, {100, 70});
    realinput::Release(pad, {100, 70});
    Settle();
  }
  // The click that follows: a click, and only that.
  void NextClickIsAClick() {
    heard.clear();
    realinput::Move(pad, {120, 50});
    realinput::Click(pad, {120, 50});
    Settle();
    EXPECT_EQ(heard, "down up ");
  }

  fw::DesktopContainer* holder = nullptr;
  Pad* pad = nullptr;
  std::string heard;
};

struct LossCase {
  const char* name;
  std::function<void(PressLost&, Pad&, fw::DesktopContainer&)> lose, restore;
  const char* told;  // what the loss tells the pad
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class EachLoss : public PressLost, public ::testing::WithParamInterface<LossCase> {
 public:
  void Later(std::function<void()> act) { InAHandler(std::move(act)); }
  QWidget* Window() { return window_; }
};

TEST_P(EachLoss, EndsThePressOnceAndTheNextClickIsAClick) {
  const LossCase& c = GetParam();
  Hold();
  ASSERT_EQ(heard, "down drag ");
  c.lose(*this, *pad, *holder);
  EXPECT_EQ(heard, std::string("down drag ") + c.told);
  heard.clear();
  realinput::Move(pad, {80, 60});  // held, while out of reach
  c.restore(*this, *pad, *holder);
  MovesAndRelease();
  EXPECT_EQ(heard, "") << "a drag or release of the lost press";
  NextClickIsAClick();
}

INSTANTIATE_TEST_SUITE_P(
    Losses, EachLoss,
    ::testing::Values(
        LossCase{"Disabled",
                 [](PressLost& t, Pad& p, fw::DesktopContainer&) {
                   static_cast<EachLoss&>(t).Later([&p] { p.Enabled(false); });
                 },
                 [](PressLost&, Pad& p, fw::DesktopContainer&) { p.Enabled(true); }, "lost away "},
        LossCase{"Hidden",
                 [](PressLost& t, Pad& p, fw::DesktopContainer&) {
                   static_cast<EachLoss&>(t).Later([&p] { p.Visible(false); });
                 },
                 [](PressLost&, Pad& p, fw::DesktopContainer&) { p.Visible(true); }, "lost away "},
        LossCase{"HolderDisabled",
                 [](PressLost& t, Pad&, fw::DesktopContainer& h) {
                   static_cast<EachLoss&>(t).Later([&h] { h.Enabled(false); });
                 },
                 [](PressLost&, Pad&, fw::DesktopContainer& h) { h.Enabled(true); }, "lost away "},
        LossCase{"HolderHidden",
                 [](PressLost& t, Pad&, fw::DesktopContainer& h) {
                   static_cast<EachLoss&>(t).Later([&h] { h.Visible(false); });
                 },
                 [](PressLost&, Pad&, fw::DesktopContainer& h) { h.Visible(true); }, "lost away "},
        // Outside any handler, as code after a wait or a test does: looked
        // at on the next turn of the loop.
        LossCase{"DisabledOutsideAHandler",
                 [](PressLost&, Pad& p, fw::DesktopContainer&) {
                   p.Enabled(false);
                   Settle();
                 },
                 [](PressLost&, Pad& p, fw::DesktopContainer&) { p.Enabled(true); }, "lost away "},
        // Qt's own timer slot and a queued call run no framework handler.
        LossCase{"DisabledInAPlainTimerSlot",
                 [](PressLost&, Pad& p, fw::DesktopContainer&) {
                   RunOutsideAnyHandler(RunsIn::PlainTimerSlot, &p, [&p] { p.Enabled(false); });
                 },
                 [](PressLost&, Pad& p, fw::DesktopContainer&) { p.Enabled(true); }, "lost away "},
        LossCase{"HiddenInAQueuedCall",
                 [](PressLost&, Pad& p, fw::DesktopContainer&) {
                   RunOutsideAnyHandler(RunsIn::QueuedCall, &p, [&p] { p.Visible(false); });
                 },
                 [](PressLost&, Pad& p, fw::DesktopContainer&) { p.Visible(true); }, "lost away "},
        LossCase{"HolderDisabledInAQueuedCall",
                 [](PressLost&, Pad& p, fw::DesktopContainer& h) {
                   RunOutsideAnyHandler(RunsIn::QueuedCall, &p, [&h] { h.Enabled(false); });
                 },
                 [](PressLost&, Pad&, fw::DesktopContainer& h) { h.Enabled(true); }, "lost away "},
        LossCase{"HolderHiddenInAPlainTimerSlot",
                 [](PressLost&, Pad& p, fw::DesktopContainer& h) {
                   RunOutsideAnyHandler(RunsIn::PlainTimerSlot, &p, [&h] { h.Visible(false); });
                 },
                 [](PressLost&, Pad&, fw::DesktopContainer& h) { h.Visible(true); }, "lost away "},
        // Another window of the desktop activated: the press ends, and
        // nothing is put away.
        LossCase{"WindowDeactivated",
                 [](PressLost& t, Pad&, fw::DesktopContainer&) {
                   realinput::Activate(nullptr);
                   Settle();
                   EXPECT_FALSE(static_cast<EachLoss&>(t).Window()->isActiveWindow());
                 },
                 [](PressLost& t, Pad&, fw::DesktopContainer&) {
                   realinput::Activate(static_cast<EachLoss&>(t).Window());
                   Settle();
                 },
                 "lost "}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

// Disabled and enabled again at once (a program keeping the user out while
// it works), the pad or its holder, or the holder hidden and shown again, in
// a handler or outside any (Qt's own timer slot, a queued call): no loss,
// and the release ends the press as ever. (The pad itself hidden loses its
// press to Qt, which drops a hidden widget's grab, in a handler too.)
struct UndoneCase {
  const char* name;
  RunsIn where;
  bool holder;  // the holder changed, else the pad
  bool hide;    // hidden and shown again, else disabled and enabled again
};

void PrintTo(const UndoneCase& c, std::ostream* os) { *os << c.name; }

class UndoneAtOnce : public PressLost, public ::testing::WithParamInterface<UndoneCase> {};

TEST_P(UndoneAtOnce, LosesNothing) {
  const UndoneCase& c = GetParam();
  Hold();
  fw::DesktopUIControl* target = c.holder ? static_cast<fw::DesktopUIControl*>(holder) : pad;
  auto undo = [target, hide = c.hide] {
    if (hide) {
      target->Visible(false);
      target->Visible(true);
    } else {
      target->Enabled(false);
      target->Enabled(true);
    }
  };
  if (c.where == RunsIn::FrameworkHandler) InAHandler(undo);
  else RunOutsideAnyHandler(c.where, pad, undo);
  Settle();
  EXPECT_EQ(heard, "down drag ");
  MovesAndRelease();
  EXPECT_EQ(heard, "down drag drag drag up ");
  NextClickIsAClick();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoneAtOnce,
    ::testing::Values(UndoneCase{"DisabledAndEnabledWithinOneHandler", RunsIn::FrameworkHandler, false, false},
                      UndoneCase{"HolderHiddenAndShownWithinOneHandler", RunsIn::FrameworkHandler, true, true},
                      UndoneCase{"DisabledAndEnabledInAPlainTimerSlot", RunsIn::PlainTimerSlot, false, false},
                      UndoneCase{"DisabledAndEnabledInAQueuedCall", RunsIn::QueuedCall, false, false},
                      UndoneCase{"HolderHiddenAndShownInAPlainTimerSlot", RunsIn::PlainTimerSlot, true, true},
                      UndoneCase{"HolderDisabledAndEnabledInAPlainTimerSlot", RunsIn::PlainTimerSlot, true, false},
                      UndoneCase{"HolderHiddenAndShownInAQueuedCall", RunsIn::QueuedCall, true, true}),
    [](const ::testing::TestParamInfo<UndoneCase>& info) { return std::string(info.param.name); });

// A gesture with no loss: every drag and one release.
TEST_F(PressLost, AGestureWithNoLossEndsAtItsRelease) {
  Hold();
  MovesAndRelease();
  EXPECT_EQ(heard, "down drag drag drag up ");
  NextClickIsAClick();
}

// The press's own handler disables the pad: the press is told lost once
// MouseDown has returned, and its release is none.
TEST_F(PressLost, ALossMadeByThePressItselfIsToldOnceThePressIsTaken) {
  pad->onDown = [this] {
    pad->Enabled(false);
    heard += "disabled ";
  };
  Hold();
  EXPECT_EQ(heard, "down disabled lost away ");
  pad->onDown = nullptr;
  pad->Enabled(true);
  heard.clear();
  MovesAndRelease();
  EXPECT_EQ(heard, "");
  NextClickIsAClick();
}

// A press MouseDown declined is no gesture: nothing to tell.
TEST_F(PressLost, APressNotTakenIsNotTold) {
  pad->MouseDown = [this](double, double) {
    heard += "down ";
    return false;
  };
  Hold();
  InAHandler([this] { pad->Enabled(false); });
  EXPECT_EQ(heard, "down away ");
}

// Put away only when it goes out of reach, press or none; a window
// deactivated puts nothing away.
TEST_F(PressLost, OutOfReachWithNoPressHeld) {
  InAHandler([this] { holder->Enabled(false); });
  EXPECT_EQ(heard, "away ");
  holder->Enabled(true);
  InAHandler([this] {
    pad->Visible(false);
    pad->Visible(true);
  });
  EXPECT_EQ(heard, "away ") << "hidden and shown again in one handler";
  realinput::Activate(nullptr);
  Settle();
  realinput::Activate(window_);
  Settle();
  EXPECT_EQ(heard, "away ");
}

}  // namespace
}  // namespace presslost
