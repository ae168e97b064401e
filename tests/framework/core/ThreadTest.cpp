// The worker thread: its run, its state, its messages to the main thread
// (in order, batched, none after Stop) and its end before its owner goes.

#include "framework/core/Thread.h"
#include "tests/support/FakeClock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <vector>

namespace {

using fw::Thread;

// Gives each message its own number under "n", so a handler can read it back and a test can check
// which messages came and in what order.
fw::Ref<fw::Dictionary> Message(int n) {
  auto d = fw::New<fw::Dictionary>();
  d->Value("n", n);
  return d;
}

// Stands in for the main thread's event loop: called without arguments, sendPostedEvents()
// dispatches what has been posted to the calling thread's objects. A test so chooses the moment of
// delivery.
void DeliverPosted() { QCoreApplication::sendPostedEvents(); }

TEST(ThreadTest, MessagesArriveInOrderInOneBatchOnTheMainThread) {
  auto t = fw::New<Thread>();
  t->Run = [](Thread& self) {
    for (int i = 0; i < 5; ++i) self.AddUserInterfaceUpdate(Message(i));
  };
  std::vector<std::vector<int64_t>> batches;
  t->UserInterfaceUpdate = [&](Thread&, const std::vector<fw::Ref<fw::Dictionary>>& messages) {
    batches.emplace_back();
    for (const auto& m : messages) batches.back().push_back(m->Value("n").IntegerValue());
  };
  EXPECT_EQ(t->ThreadState(), Thread::ThreadStates::NotRunning);
  t->Start();
  // Joining before DeliverPosted() means all five messages are queued when delivery starts.
  // Delivering while the run still adds them could split them over several batches.
  t->Join();
  EXPECT_EQ(t->ThreadState(), Thread::ThreadStates::NotRunning);
  EXPECT_TRUE(batches.empty()) << "nothing is delivered outside the main thread's event loop";
  DeliverPosted();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0], (std::vector<int64_t>{0, 1, 2, 3, 4}));
  // A Thread runs only once: the state reads NotRunning again after the Join, yet a second Start()
  // throws.
  EXPECT_THROW(t->Start(), fw::UnsupportedOperationException);
}

TEST(ThreadTest, RunningUntilTheRunReturnsAndStopIsSeenByTheRun) {
  auto t = fw::New<Thread>();
  // Written by the worker and read by the main thread, hence atomic. Waiting for it below makes
  // sure the run is inside its loop before the state is checked.
  std::atomic<bool> entered{false};
  t->Run = [&](Thread& self) {
    entered = true;
    while (!self.StopRequested()) std::this_thread::yield();
    // Added after the run has seen the Stop, so this message must not reach the handler even
    // though the run is still going.
    self.AddUserInterfaceUpdate(Message(1));
  };
  int delivered = 0;
  t->UserInterfaceUpdate = [&](Thread&, const std::vector<fw::Ref<fw::Dictionary>>&) { ++delivered; };
  t->Start();
  while (!entered) std::this_thread::yield();
  EXPECT_EQ(t->ThreadState(), Thread::ThreadStates::Running);
  t->Stop();
  t->Join();
  DeliverPosted();
  EXPECT_EQ(delivered, 0) << "a stopped worker's messages are dropped";
}

TEST(ThreadTest, StopDropsMessagesQueuedButNotYetDelivered) {
  auto t = fw::New<Thread>();
  t->Run = [](Thread& self) { self.AddUserInterfaceUpdate(Message(1)); };
  int delivered = 0;
  t->UserInterfaceUpdate = [&](Thread&, const std::vector<fw::Ref<fw::Dictionary>>&) { ++delivered; };
  t->Start();
  t->Join();
  // The run has already ended and its message is waiting, so this Stop() must also work on a
  // finished thread and hold back what was queued before it.
  t->Stop();
  DeliverPosted();
  EXPECT_EQ(delivered, 0);
}

TEST(ThreadTest, TheOwnerGoingStopsAndJoinsTheRun) {
  // Both variables are declared outside the block because the lambdas hold them by reference and
  // are still used while the thread object is being destroyed.
  std::atomic<bool> finished{false};
  int delivered = 0;
  {
    auto t = fw::New<Thread>();
    t->Run = [&](Thread& self) {
      while (!self.StopRequested()) std::this_thread::yield();
      self.AddUserInterfaceUpdate(Message(1));
      finished = true;
    };
    t->UserInterfaceUpdate = [&](Thread&, const std::vector<fw::Ref<fw::Dictionary>>&) { ++delivered; };
    t->Start();
  }
  // The run sets this as its last step, so finding it true right after the block shows that the
  // destructor asked for the stop and waited for the run to end.
  EXPECT_TRUE(finished);
  DeliverPosted();
  EXPECT_EQ(delivered, 0);
}

// A sleep woken early ends at the Stop, not after its hour; one not woken
// early lasts its time whatever Stop says. Both show as Sleeping meanwhile.
TEST(ThreadTest, SleepShowsAsSleepingAndOnlyAWakeEarlySleepEndsAtStop) {
  for (const bool wakeEarly : {true, false}) {
    SCOPED_TRACE(wakeEarly ? "wake early" : "not woken early");
    auto t = fw::New<Thread>();
    // In milliseconds: an hour for the sleep that Stop() must cut short, 150 for the one that must
    // last its full time.
    const double pause = wakeEarly ? 3'600'000.0 : 150.0;
    std::atomic<bool> entered{false};
    std::atomic<double> slept{0};
    t->Run = [&](Thread& self) {
      entered = true;
      const auto from = std::chrono::steady_clock::now();
      self.Sleep(pause, wakeEarly);
      slept = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
    };
    t->Start();
    while (!entered) std::this_thread::yield();
    while (t->ThreadState() == Thread::ThreadStates::Running) std::this_thread::yield();
    EXPECT_EQ(t->ThreadState(), Thread::ThreadStates::Sleeping);
    t->Stop();
    t->Join();
    EXPECT_EQ(t->ThreadState(), Thread::ThreadStates::NotRunning);
    if (wakeEarly)
      EXPECT_LT(slept.load(), pause);
    else
      EXPECT_GE(slept.load(), pause);
  }
}

// The run asks for an hour's sleep, so the Join only comes back quickly if Sleep() doesn't wait in
// real time. The fake clock must not be moved by it either, as that would set off whatever else is
// due on it.
TEST(ThreadTest, SleepUnderAFakeClockReturnsAtOnceAndLeavesTheClockAlone) {
  kestova::test::FakeClockScope clock;
  const double before = clock.Clock().Microseconds();
  auto t = fw::New<Thread>();
  t->Run = [](Thread& self) { self.Sleep(3'600'000.0); };
  t->Start();
  t->Join();
  EXPECT_EQ(clock.Clock().Microseconds(), before);
}

}  // namespace
