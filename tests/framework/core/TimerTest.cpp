// Timers and delayed calls, driven by the fake clock: run modes, periods,
// re-arming from the handler, destruction from the handler, exceptions, and
// delayed calls keyed by object and method with cancellation.

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "tests/support/FakeClock.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <gtest/gtest.h>

using namespace fw;
using kestova::test::FakeClockScope;

namespace {

// Installs a reporter for the length of a scope. SetReporter() hands back the one it replaces,
// which is kept here and reinstalled at the end, so that later tests don't call a lambda whose
// captured locals are gone.
class ReporterScope {
 public:
  explicit ReporterScope(Barrier::Reporter r) : old_(Barrier::SetReporter(std::move(r))) {}
  ~ReporterScope() { Barrier::SetReporter(std::move(old_)); }

 private:
  Barrier::Reporter old_;
};

// Puts each test on its own fake clock. The fixture's members outlive the locals of the test body,
// so a timer declared there is destroyed while the clock and the list its Action writes to still
// stand.
class TimerTest : public ::testing::Test {
 protected:
  // Starts at zero, so the times in fired count from the start of the test.
  FakeClockScope time{0};
  // Milliseconds on the fake clock at each Action.
  std::vector<double> fired;
  // Replaces the timer's Action with one that notes the current fake time, turning microseconds
  // into milliseconds: a tick at 10000 µs is stored as 10.
  void Record(Timer& t) {
    t.Action = [this] { fired.push_back(System::Microseconds() / 1000.0); };
  }
};

}  // namespace

TEST_F(TimerTest, ANewTimerRepeatsEverySecond) {
  Timer t;
  Record(t);
  EXPECT_EQ(t.RunMode(), Timer::RunModes::Multiple);
  EXPECT_EQ(t.Period(), 1000);
  EXPECT_TRUE(t.Enabled());
  // Ends between two ticks: the third comes at 3000, the fourth would be due at 4000.
  time.Advance(3500);
  EXPECT_EQ(fired, (std::vector<double>{1000, 2000, 3000}));
}

TEST_F(TimerTest, SingleFiresOnceAndTurnsOffBeforeItsAction) {
  Timer t;
  t.Period(10);
  t.RunMode(Timer::RunModes::Single);
  // Starts as Single, a value the check below refuses, so the test can't pass unless the Action
  // really read the mode as Off.
  Timer::RunModes seen = Timer::RunModes::Single;
  t.Action = [&] { seen = t.RunMode(); fired.push_back(System::Microseconds() / 1000); };
  time.Advance(100);
  EXPECT_EQ(fired, (std::vector<double>{10}));
  EXPECT_EQ(seen, Timer::RunModes::Off);
  EXPECT_FALSE(t.IsArmed());
}

TEST_F(TimerTest, ASingleTimerReArmedFromItsActionTicksAgainWithinTheSameAdvance) {
  // The animation engine's pattern: each tick arms the next while work is left.
  Timer t;
  t.Period(10);
  t.RunMode(Timer::RunModes::Single);
  int left = 3;
  t.Action = [&] {
    fired.push_back(System::Microseconds() / 1000);
    // Works because the timer is already Off when its Action runs; setting Single while it was
    // still Single would change nothing. With left at 3, the ticks at 10 and 20 arm the next one,
    // and the tick at 30 brings left to 0 and doesn't.
    if (--left > 0) t.RunMode(Timer::RunModes::Single);
  };
  time.Advance(1000);
  EXPECT_EQ(fired, (std::vector<double>{10, 20, 30}));
}

TEST_F(TimerTest, SettingTheSameRunModeAgainKeepsTheCountdown) {
  Timer t;
  Record(t);
  t.Period(10);
  t.RunMode(Timer::RunModes::Single);
  time.Advance(6);
  // Made at 6 ms. If it restarted the countdown, the tick would move to 16 and the 4 ms that
  // follow would end before it.
  t.RunMode(Timer::RunModes::Single);
  time.Advance(4);
  EXPECT_EQ(fired, (std::vector<double>{10}));
}

// One change to a running timer and the ticks that must follow from it, with times counted from
// the timer's start, not from the change.
struct RestartCase {
  const char* name;
  std::function<void(Timer&)> change;  // made at 6 ms into a 10 ms period
  std::vector<double> expected;        // firing times within 30 ms
};

class TimerRestart : public TimerTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(TimerRestart, ChangesAtSixMilliseconds) {
  Timer t;
  Record(t);
  t.Period(10);
  time.Advance(6);
  GetParam().change(t);
  // Brings the clock to exactly 30 ms. A tick due at the very end of an Advance still fires, which
  // is why 30 appears in the cases that keep their rhythm.
  time.Advance(24);
  EXPECT_EQ(fired, GetParam().expected);
}

// A change that restarts the countdown counts from 6 ms: Reset gives 6 + 10 = 16, then 26, while a
// new period of 5 gives 11, 16, 21 and 26, with 31 out of reach. Setting the period it already has
// restarts nothing. Going from Multiple to Single does restart, and fires once at 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerRestart,
    ::testing::Values(
        RestartCase{"Nothing", [](Timer&) {}, {10, 20, 30}},
        RestartCase{"Reset", [](Timer& t) { t.Reset(); }, {16, 26}},
        RestartCase{"NewPeriod", [](Timer& t) { t.Period(5); }, {11, 16, 21, 26}},
        RestartCase{"SamePeriod", [](Timer& t) { t.Period(10); }, {10, 20, 30}},
        RestartCase{"Disabled", [](Timer& t) { t.Enabled(false); }, {}},
        RestartCase{"DisabledAndEnabled", [](Timer& t) { t.Enabled(false); t.Enabled(true); }, {16, 26}},
        RestartCase{"Off", [](Timer& t) { t.RunMode(Timer::RunModes::Off); }, {}},
        RestartCase{"SwitchedToSingle", [](Timer& t) { t.RunMode(Timer::RunModes::Single); }, {16}}),
    [](const auto& info) { return std::string(info.param.name); });

// A zero period ticks once per millisecond. If each tick were due again at the same instant, the
// clock could never get past it and Advance() would not return.
TEST_F(TimerTest, ARepeatingTimerWithNoPeriodStillLetsTimeMoveOn) {
  Timer t;
  Record(t);
  t.Period(0);
  time.Advance(5);
  EXPECT_EQ(fired, (std::vector<double>{1, 2, 3, 4, 5}));
}

TEST_F(TimerTest, ANegativePeriodIsRefused) {
  Timer t;
  EXPECT_THROW(t.Period(-1), InvalidArgumentException);
  // The refused value leaves the timer as it was, here with the period a new timer starts with.
  EXPECT_EQ(t.Period(), 1000);
}

TEST_F(TimerTest, ATimerMayBeReleasedFromItsOwnAction) {
  auto t = New<Timer>();
  t->Period(10);
  int ticks = 0;
  // The Action is set through a plain pointer, and the lambda captures the variable t by
  // reference. It therefore adds no count of its own, and clearing t inside it really destroys the
  // timer.
  Timer* raw = t.get();
  // The timer goes away while its own tick is still under way, so the code that fires it can't
  // rely on the timer's members once the Action returns.
  raw->Action = [&] { ++ticks; t = nullptr; };  // drops the last reference
  time.Advance(50);
  EXPECT_EQ(ticks, 1);
  // The clock must hold no entry for the destroyed timer, not merely skip it when its time comes.
  EXPECT_EQ(time.Clock().PendingCount(), 0);
}

TEST_F(TimerTest, AnExceptionInTheActionIsReportedAndTheTimerGoesOn) {
  int reported = 0;
  ReporterScope scope([&](const RuntimeException&) { ++reported; return true; });
  Timer t;
  t.Period(10);
  int ticks = 0;
  t.Action = [&] { ++ticks; throw NilObjectException("tick"); };
  // Ticks come at 10, 20 and 30. Each one throws and each is reported, so an exception neither
  // ends the Advance nor turns the repeating timer off.
  time.Advance(35);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(reported, 3);
}

// The timer is gone before any time passes. Its destructor has to withdraw the tick from the
// clock, which the pending count of zero confirms.
TEST_F(TimerTest, ADestroyedTimerNeverFires) {
  {
    Timer t;
    Record(t);
    t.Period(10);
  }
  time.Advance(100);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(time.Clock().PendingCount(), 0);
}

// ---------------------------------------------------------------------------
// Delayed calls
// ---------------------------------------------------------------------------

TEST_F(TimerTest, DelayedCallsRunOnceInDueOrder) {
  std::vector<std::string> ran;
  // Only the addresses of these matter: together with the method name they form the key of a
  // delayed call.
  int a = 0, b = 0;
  // Scheduled first but due last, so the order of running follows the due time. The two calls due
  // at 10 ms run in the order they were scheduled.
  Timer::CallLater(20, &a, "late", [&] { ran.push_back("a.late"); });
  Timer::CallLater(10, &b, "early", [&] { ran.push_back("b.early"); });
  // This form names no object or method, so CancelCallLater() has no key to reach it by.
  Timer::CallLater(10, [&] { ran.push_back("anonymous"); });
  time.Advance(15);
  EXPECT_EQ(ran, (std::vector<std::string>{"b.early", "anonymous"}));
  time.Advance(100);
  EXPECT_EQ(ran, (std::vector<std::string>{"b.early", "anonymous", "a.late"}));
}

TEST_F(TimerTest, CancelRemovesOnlyThatMethodOnThatObject) {
  int control1 = 0, control2 = 0;
  std::vector<std::string> ran;
  Timer::CallLater(1000, &control1, "longPress", [&] { ran.push_back("1.longPress"); });
  // A second call with the same key doesn't replace the first: both are pending, and one cancel
  // removes both.
  Timer::CallLater(1000, &control1, "longPress", [&] { ran.push_back("1.longPress again"); });
  Timer::CallLater(1000, &control1, "refresh", [&] { ran.push_back("1.refresh"); });
  Timer::CallLater(1000, &control2, "longPress", [&] { ran.push_back("2.longPress"); });
  EXPECT_EQ(Timer::PendingCallCount(&control1, "longPress"), 2);

  Timer::CancelCallLater(&control1, "longPress");
  Timer::CancelCallLater(&control1, "longPress");  // nothing pending: nothing happens
  Timer::CancelCallLater(&control2, "unknown");
  EXPECT_EQ(Timer::PendingCallCount(&control1, "longPress"), 0);
  time.Advance(1000);
  EXPECT_EQ(ran, (std::vector<std::string>{"1.refresh", "2.longPress"}));
}

TEST_F(TimerTest, AReleaseBeforeTheDelayCancelsTheLongPress) {
  int control = 0;
  bool longPress = false;
  Timer::CallLater(1000, &control, "longPress", [&] { longPress = true; });
  // Stops one millisecond short of the delay. The later advance of 10 goes past 1000, so a call
  // that had survived the cancel would run there.
  time.Advance(999);
  Timer::CancelCallLater(&control, "longPress");
  time.Advance(10);
  EXPECT_FALSE(longPress);
}

TEST_F(TimerTest, ACallMayCancelOrScheduleCallsOfItsOwnKind) {
  int target = 0;
  std::vector<std::string> ran;
  Timer::CallLater(10, &target, "first", [&] {
    ran.push_back("first");
    Timer::CancelCallLater(&target, "second");       // due at the same time: dropped
    Timer::CallLater(5, &target, "first", [&] { ran.push_back("first again"); });
    Timer::CancelCallLater(&target, "first");         // only the new one was pending
    Timer::CallLater(5, &target, "first", [&] { ran.push_back("first once more"); });
  });
  // Scheduled for the same moment as "first" but after it, so it is still pending when "first"
  // runs and can be cancelled from there. Of the two new "first" calls, due at 10 + 5 = 15, only
  // the one made after the cancel runs.
  Timer::CallLater(10, &target, "second", [&] { ran.push_back("second"); });
  time.Advance(100);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "first once more"}));
}

// The end of a target is noticed for both kinds of object, a QObject that is deleted and a counted
// one that loses its last reference, without the caller cancelling anything.
TEST_F(TimerTest, ACallWhoseTargetIsGoneIsDropped) {
  bool qobjectCall = false, refCall = false;
  auto* object = new QObject;
  Timer::CallLater(10, object, "m", [&] { qobjectCall = true; });
  delete object;

  Ref<Object> ref = New<Object>();
  Timer::CallLater(10, ref.get(), "m", [&] { refCall = true; });
  ref = nullptr;

  time.Advance(20);
  EXPECT_FALSE(qobjectCall);
  EXPECT_FALSE(refCall);
}

// Closed while a handler runs, the target stands until the handler's end
// (FreeAfterWaits.h), yet a call on it runs no more.
TEST_F(TimerTest, ACallWhoseTargetClosedIsDropped) {
  bool ran = false;
  QPointer<QObject> object(new QObject);
  Timer::CallLater(10, object.data(), "m", [&] { ran = true; });
  // Guard() makes this count as a running handler, so FreeAfterWaits() only marks the object as
  // closed and leaves it in memory. Time is moved inside it so that the call falls due in just
  // that state.
  fw::Barrier::Guard([&] {
    fw::FreeAfterWaits(object);
    time.Advance(20);
  });
  EXPECT_FALSE(ran);
  // No event loop runs here, so the deferred deletion is carried out by hand. The QPointer then
  // reads null, which shows the object was really freed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(object);
}

TEST_F(TimerTest, ACallWhoseTargetLivesRunsAndCancelUsesTheSamePointer) {
  QObject object;
  Ref<Object> ref = New<Object>();
  int ran = 0;
  Timer::CallLater(10, &object, "m", [&] { ++ran; });
  Timer::CallLater(10, ref.get(), "m", [&] { ++ran; });
  Timer::CallLater(10, &object, "n", [&] { ++ran; });
  // Takes away one of three calls by object and name; "m" on the same object stays, so two run.
  Timer::CancelCallLater(&object, "n");
  time.Advance(10);
  EXPECT_EQ(ran, 2);
}

TEST_F(TimerTest, AThrowingCallIsReported) {
  int reported = 0;
  ReporterScope scope([&](const RuntimeException&) { ++reported; return true; });
  bool next = false;
  Timer::CallLater(1, [] { throw OutOfBoundsException("late"); });
  Timer::CallLater(2, [&] { next = true; });
  // Covers both calls, so the one at 2 ms shows that an exception at 1 ms doesn't keep later calls
  // from running.
  time.Advance(5);
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(next);
}

TEST_F(TimerTest, CallsLeftOnARemovedFakeClockDoNotCount) {
  int target = 0;
  bool ran = false;
  {
    // Takes the place of the fixture's clock until the block ends. The call is bound to this inner
    // clock, so it goes with it: it is no longer counted and doesn't move over to the outer clock.
    FakeClockScope inner(0);
    Timer::CallLater(10, &target, "m", [&] { ran = true; });
    EXPECT_EQ(Timer::PendingCallCount(&target, "m"), 1);
  }
  EXPECT_EQ(Timer::PendingCallCount(&target, "m"), 0);
  time.Advance(100);
  EXPECT_FALSE(ran);
  Timer::CancelCallLater(&target, "m");  // harmless
}

// A timer that names its owner fires no more once the owner closed (its
// memory standing until the handler's end, FreeAfterWaits.h) or went, and
// turns off at the tick it would have fired; a timer without an owner, or
// with another owner, goes on.
struct OwnerCase {
  enum class Kind { Owner, Another, None };
  const char* name;
  Kind kind;  // whose timer: the owner's, another object's, nobody's
  bool closes;   // the owner closes inside a handler
  bool deletes;  // the owner is deleted
  bool fires;    // the timer fires after that
};

class TimerOwnerCase : public TimerTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(TimerOwnerCase, FiresOnlyWhileItsOwnerStands) {
  const OwnerCase& c = GetParam();
  // A QPointer turns null when its object is destroyed, so the test can ask for the object's end
  // in several ways without deleting it twice.
  QPointer<QObject> owner(new QObject);
  // Declared before the timer that may name it as owner, and so destroyed after it.
  QObject other;
  Timer t(c.kind == OwnerCase::Kind::Owner     ? owner.data()
          : c.kind == OwnerCase::Kind::Another ? &other
                                               : nullptr);
  t.Period(10);
  Record(t);
  // Ticks at 10 and 20. The next is due at 30, inside the handler below, after the owner has
  // closed or gone.
  time.Advance(25);
  ASSERT_EQ(fired.size(), 2u) << "it fires while its owner stands";
  fw::Barrier::Guard([&] {
    if (c.closes) fw::FreeAfterWaits(owner);
    if (c.deletes) delete owner.data();
    time.Advance(50);
  });
  EXPECT_EQ(fired.size() > 2u, c.fires);
  // A timer that lost its owner must not only stay silent but also have turned itself off, while
  // one that goes on firing keeps its mode.
  EXPECT_EQ(t.RunMode() == Timer::RunModes::Off, !c.fires);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Frees the owner where the case left it standing; otherwise the pointer is null by now and the
  // delete does nothing.
  delete owner.data();
}

// The first three use the owner's own timer and differ in how the owner ends, if it does. The last
// two both close and delete that object, to show that a timer not tied to it keeps ticking.
const OwnerCase kOwnerCases[] = {
    {"OwnerClosed", OwnerCase::Kind::Owner, true, false, false},
    {"OwnerDeleted", OwnerCase::Kind::Owner, false, true, false},
    {"OwnerStands", OwnerCase::Kind::Owner, false, false, true},
    {"AnotherObjectsTimer", OwnerCase::Kind::Another, true, true, true},
    {"NobodysTimer", OwnerCase::Kind::None, true, true, true},
};

INSTANTIATE_TEST_SUITE_P(Owners, TimerOwnerCase, ::testing::ValuesIn(kOwnerCases),
                         [](const ::testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });
