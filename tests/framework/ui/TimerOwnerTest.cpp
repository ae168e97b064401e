// A timer kept by a window, a control on it or a control inside one of its
// containers stops firing once its owner closes, though the owner's memory
// stands until the wait running at the close (a handler's question) has
// returned; the program's own timer and another window's timer go on. The
// clock is the real one: the table waits real time through the event loop.

#include "framework/core/Ref.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/MessageDialog.h"

#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <ostream>
#include <string>

namespace timerowner {

using kestova::test::WaitFor;

enum class Owners { Window, Control, ContainerChild };
// How the owner goes while the program's handler asks its user: the
// program's Close() on the window, the window manager's close event, the
// handler's own Close() before it asks, or (for a control) the control
// removed with Close() while its window stands.
enum class Ways { ProgramCloses, WindowManagerCloses, HandlerCloses, ControlRemoved };

struct TimerOwnerRow {
  Owners owner;
  Ways way;
};

std::string TimerOwnerName(const TimerOwnerRow& row) {
  static const char* const owners[] = {"Window", "Control", "ContainerChild"};
  static const char* const ways[] = {"ProgramCloses", "WindowManagerCloses", "HandlerCloses", "ControlRemoved"};
  return std::string(owners[int(row.owner)]) + "_" + ways[int(row.way)];
}

std::string TimerOwnerRowName(const ::testing::TestParamInfo<TimerOwnerRow>& info) {
  return TimerOwnerName(info.param);
}

void PrintTo(const TimerOwnerRow& row, std::ostream* os) { *os << TimerOwnerName(row); }

// Keeps a timer for as long as its holder stands, as a window's or a
// control's member would.
class TimerKeeper : public QObject {
 public:
  TimerKeeper(QObject* holder, fw::Ref<fw::Timer> kept) : QObject(holder), timer(std::move(kept)) {}
  fw::Ref<fw::Timer> timer;
};

// A repeating 10 ms timer counting its ticks into ticks.
fw::Ref<fw::Timer> CountingTimer(const QObject* owner, const std::shared_ptr<int>& ticks) {
  auto timer = owner ? fw::New<fw::Timer>(owner) : fw::New<fw::Timer>();
  timer->Period(10);
  timer->Action = [ticks] { ++*ticks; };
  return timer;
}

class TimerOwner : public kestova::test::ControlTest, public ::testing::WithParamInterface<TimerOwnerRow> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    fake_ = fw::System::SetClock(nullptr);  // the real clock
  }
  void TearDown() override {
    delete other_.data();
    delete helpers_;
    fw::System::SetClock(fake_);
    ControlTest::TearDown();
  }

  std::shared_ptr<fw::Clock> fake_;
  QPointer<fw::DesktopWindow> other_;
  QObject* helpers_ = new QObject;  // the user's timers; they stop before the window goes
};

TEST_P(TimerOwner, StopsFiringAtItsOwnersClose) {
  const TimerOwnerRow row = GetParam();
  QPointer<fw::DesktopWindow> window = window_;
  auto* button = Add<fw::DesktopButton>(10, 10, 100, 30);
  button->Caption(QStringLiteral("Ask"));
  auto* control = Add<fw::DesktopCanvas>(10, 60, 100, 40);
  auto* box = Add<fw::DesktopContainer>(10, 120, 200, 100);
  auto* child = new fw::DesktopCanvas;
  child->Left(10);
  child->Top(10);
  child->Width(50);
  child->Height(30);
  box->AddControl(child);

  QObject* owner = row.owner == Owners::Window ? static_cast<QObject*>(window_.data())
                   : row.owner == Owners::Control ? static_cast<QObject*>(control)
                                                  : static_cast<QObject*>(child);
  const auto owned = std::make_shared<int>(0);
  const auto ownerless = std::make_shared<int>(0);
  const auto elsewhere = std::make_shared<int>(0);
  new TimerKeeper(owner, CountingTimer(owner, owned));
  // The program's own timer, and one that belongs to another window.
  new TimerKeeper(helpers_, CountingTimer(nullptr, ownerless));
  other_ = new fw::DesktopWindow;
  other_->Width(200);
  other_->Height(100);
  new TimerKeeper(other_, CountingTimer(other_, elsewhere));

  Open();
  ASSERT_TRUE(WaitFor([&] { return window_->isVisible() && QApplication::activeWindow() == window_.data(); }));
  ASSERT_TRUE(WaitFor([&] { return *owned >= 2; })) << "the owner's timer fires while its owner stands";

  // What the owner's close leaves: its ticks after it, and whether it closed.
  int ownedAtClose = -1, ownedAfter = -1, elsewhereAtClose = -1, elsewhereAfter = -1;
  QPointer<QObject> heldOwner(owner);
  const auto closeOwner = [&] {
    switch (row.way) {
      case Ways::ProgramCloses:
      case Ways::HandlerCloses: window_->Close(); break;
      case Ways::WindowManagerCloses: {
        QCloseEvent close;
        QApplication::sendEvent(window_->windowHandle(), &close);
        break;
      }
      case Ways::ControlRemoved:
        (row.owner == Owners::Control ? static_cast<fw::DesktopUIControl*>(control) : box)->Close();
        break;
    }
  };
  // Inside the question: the owner goes, then real time passes (the other
  // timers tick on) before the user answers.
  const auto whileAsked = [&] {
    if (row.way != Ways::HandlerCloses) closeOwner();
    ASSERT_TRUE(heldOwner) << "the owner's memory stands while the question runs";
    ownedAtClose = *owned;
    elsewhereAtClose = *elsewhere;
    const int from = *ownerless;
    EXPECT_TRUE(WaitFor([&] { return *ownerless >= from + 5; }, 5000)) << "the program's own timer fires on";
    ownedAfter = *owned;
    elsewhereAfter = *elsewhere;
  };
  bool answered = false;
  auto* poll = new QTimer(helpers_);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!question || !question->isVisible()) return;
    poll->stop();
    whileAsked();
    QPointer<QMessageBox> held(question);
    QTimer::singleShot(0, helpers_, [held, &answered] {
      answered = true;
      if (held && !held->buttons().isEmpty()) held->buttons().front()->click();
    });
  });
  button->Pressed = [&] {
    if (row.way == Ways::HandlerCloses) closeOwner();
    poll->start();
    fw::MessageDialog question;
    question.Message(QStringLiteral("Go on?"));
    question.ActionButton().Caption(QStringLiteral("Yes"));
    (void)question.ShowModal();
  };
  realinput::Click(button, QPointF(50, 15));
  ASSERT_TRUE(WaitFor([&] { return answered; }, 10000)) << "the question was answered";

  EXPECT_GE(ownedAtClose, 2);
  EXPECT_EQ(ownedAfter, ownedAtClose) << "the closed owner's timer fired on";
  EXPECT_GT(elsewhereAfter, elsewhereAtClose) << "another window's timer goes on";
  EXPECT_TRUE(WaitFor([&] { return !heldOwner; }, 5000)) << "the closed owner is freed once the question returned";
}

const TimerOwnerRow kTimerOwnerRows[] = {
    {Owners::Window, Ways::ProgramCloses},
    {Owners::Window, Ways::WindowManagerCloses},
    {Owners::Window, Ways::HandlerCloses},
    {Owners::Control, Ways::ProgramCloses},
    {Owners::Control, Ways::WindowManagerCloses},
    {Owners::Control, Ways::HandlerCloses},
    {Owners::Control, Ways::ControlRemoved},
    {Owners::ContainerChild, Ways::ProgramCloses},
    {Owners::ContainerChild, Ways::WindowManagerCloses},
    {Owners::ContainerChild, Ways::HandlerCloses},
    {Owners::ContainerChild, Ways::ControlRemoved},
};

INSTANTIATE_TEST_SUITE_P(Owners, TimerOwner, ::testing::ValuesIn(kTimerOwnerRows), TimerOwnerRowName);

}  // namespace timerowner
