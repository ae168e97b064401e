// Clocks: the fake clock runs due calls in order as time is moved by hand;
// the real clock delivers through the event loop; System follows the clock
// and the wall clock that are installed.

#include "framework/core/Barrier.h"
#include "framework/core/Clock.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/core/Thread.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>
#include <vector>

using namespace fw;

namespace {
class ReporterScope {
 public:
  explicit ReporterScope(Barrier::Reporter r) : old_(Barrier::SetReporter(std::move(r))) {}
  ~ReporterScope() { Barrier::SetReporter(std::move(old_)); }

 private:
  Barrier::Reporter old_;
};
}  // namespace

TEST(FakeClock, RunsDueCallsInDueOrderReadingTheirDueTime) {
  FakeClock clock(0);
  std::vector<std::pair<char, double>> ran;
  auto note = [&](char c) { return [&ran, &clock, c] { ran.push_back({c, clock.Microseconds()}); }; };
  clock.Schedule(30, note('d'));
  clock.Schedule(10, note('a'));
  clock.Schedule(20, note('c'));
  clock.Schedule(10, note('b'));  // same time as 'a': scheduled later, runs later

  clock.Advance(15);
  ASSERT_EQ(ran.size(), 2u);
  EXPECT_EQ(ran[0], std::make_pair('a', 10'000.0));
  EXPECT_EQ(ran[1], std::make_pair('b', 10'000.0));
  EXPECT_EQ(clock.Microseconds(), 15'000.0);
  EXPECT_EQ(clock.PendingCount(), 2);

  clock.Advance(15);  // 'd' at exactly 30 ms is due
  ASSERT_EQ(ran.size(), 4u);
  EXPECT_EQ(ran[2], std::make_pair('c', 20'000.0));
  EXPECT_EQ(ran[3], std::make_pair('d', 30'000.0));
  EXPECT_EQ(clock.PendingCount(), 0);
}

TEST(FakeClock, CallsScheduledWhileAdvancingRunWhenTheyFallDueInTheStretch) {
  FakeClock clock(0);
  std::vector<int> ran;
  clock.Schedule(10, [&] {
    ran.push_back(1);
    clock.Schedule(5, [&] { ran.push_back(2); });   // due at 15: inside
    clock.Schedule(50, [&] { ran.push_back(3); });  // due at 60: outside
    clock.Schedule(0, [&] { ran.push_back(4); });   // due now, after the running call
  });
  clock.Advance(20);
  EXPECT_EQ(ran, (std::vector<int>{1, 4, 2}));
  EXPECT_EQ(clock.NextDueMicroseconds(), 60'000.0);
}

TEST(FakeClock, ACallCancelledByAnEarlierOneDoesNotRun) {
  FakeClock clock(0);
  bool second = false;
  Clock::Id id2 = 0;
  clock.Schedule(10, [&] { clock.Cancel(id2); });
  id2 = clock.Schedule(10, [&] { second = true; });
  clock.Cancel(9999);  // unknown ids are ignored
  clock.Advance(10);
  EXPECT_FALSE(second);
}

TEST(FakeClock, RejectsMovingBackOrByNothingMeasurable) {
  FakeClock clock;
  EXPECT_THROW(clock.Advance(-1), InvalidArgumentException);
  EXPECT_THROW(clock.Advance(std::nan("")), InvalidArgumentException);
  EXPECT_EQ(clock.Microseconds(), 1'000'000.0);
}

TEST(FakeClock, AThrowingCallIsReportedAndLaterCallsStillRun) {
  int reported = 0;
  ReporterScope scope([&](const RuntimeException& e) {
    EXPECT_EQ(e.Message(), "boom");
    ++reported;
    return true;
  });
  FakeClock clock(0);
  bool later = false;
  clock.Schedule(1, [] { throw IOException("boom"); });
  clock.Schedule(2, [&] { later = true; });
  clock.Advance(5);
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(later);
}

// A sleep under the fake clock moves time on without running anything:
// calls that fell due meanwhile wait for the next Advance, as after a real
// sleep they wait for the event loop.
TEST(FakeClock, SleepMovesTimeAndLeavesDueCallsForTheNextAdvance) {
  kestova::test::FakeClockScope scope;
  const double start = System::Microseconds();
  int ran = 0;
  scope.Clock().Schedule(5, [&] { ++ran; });
  Thread::SleepCurrent(10);
  EXPECT_EQ(System::Microseconds(), start + 10'000);
  EXPECT_EQ(ran, 0);
  scope.Clock().RunDue();
  EXPECT_EQ(ran, 1);
  Thread::SleepCurrent(-3);  // nothing, like 0
  Thread::SleepCurrent(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(System::Microseconds(), start + 10'000);
}

TEST(System, FollowsTheInstalledClockAndRestoresTheRealOne) {
  {
    kestova::test::FakeClockScope fake(2'000'000);
    EXPECT_EQ(System::Microseconds(), 2'000'000.0);
    EXPECT_EQ(System::Ticks(), 120);
    fake.Advance(1000.0 / 60.0 * 3);  // three ticks
    EXPECT_EQ(System::Ticks(), 123);
  }
  EXPECT_NE(dynamic_cast<RealClock*>(System::CurrentClock().get()), nullptr);
  auto old = System::SetClock(std::make_shared<FakeClock>());
  EXPECT_NE(dynamic_cast<FakeClock*>(System::SetClock(nullptr).get()), nullptr);
  EXPECT_NE(dynamic_cast<RealClock*>(System::CurrentClock().get()), nullptr);
  System::SetClock(old);
}

// The real clock and a fake one with no time pinned read the wall clock in
// use; a pinned fake clock keeps its own; Nil puts the system's back.
TEST(System, ClocksReadTheWallClockInUseUnlessPinned) {
  const auto systemNanoseconds = [] {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  constexpr int64_t kPreset = int64_t(951782400) * 1'000'000'000;  // 2000-02-29 00:00 UTC
  constexpr int64_t kSecond = 1'000'000'000;
  RealClock real;
  FakeClock unpinned, pinned;
  pinned.UnixNanoseconds(int64_t(-86400) * kSecond);
  {
    const kestova::test::WallClockScope system;
    EXPECT_NE(dynamic_cast<SystemWallClock*>(System::CurrentWallClock().get()), nullptr);
    for (const Clock* clock : {static_cast<const Clock*>(&real), static_cast<const Clock*>(&unpinned)}) {
      const int64_t before = systemNanoseconds();
      const int64_t read = clock->UnixNanoseconds();
      EXPECT_GE(read, before);
      EXPECT_LE(read, systemNanoseconds());
    }
    EXPECT_EQ(pinned.UnixNanoseconds(), -86400 * kSecond);
    {
      const kestova::test::WallClockScope preset(std::make_shared<PresetWallClock>(kPreset));
      for (const Clock* clock : {static_cast<const Clock*>(&real), static_cast<const Clock*>(&unpinned)}) {
        EXPECT_GE(clock->UnixNanoseconds(), kPreset);
        EXPECT_LT(clock->UnixNanoseconds(), kPreset + 60 * kSecond);
      }
      EXPECT_EQ(pinned.UnixNanoseconds(), -86400 * kSecond);
      const std::shared_ptr<WallClock> in = System::SetWallClock(nullptr);
      EXPECT_NE(dynamic_cast<PresetWallClock*>(in.get()), nullptr);
      EXPECT_NE(dynamic_cast<SystemWallClock*>(System::CurrentWallClock().get()), nullptr);
      System::SetWallClock(in);
    }
    EXPECT_NE(dynamic_cast<SystemWallClock*>(System::CurrentWallClock().get()), nullptr);
  }
}

// A preset wall clock starts at its moment and runs on at the real pace.
TEST(PresetWallClock, StartsAtItsMomentAndRunsOn) {
  for (const int64_t start : {int64_t(0), int64_t(-1'500'000'000), int64_t(4102444800) * 1'000'000'000}) {
    const PresetWallClock clock(start);
    const int64_t first = clock.UnixNanoseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int64_t later = clock.UnixNanoseconds();
    EXPECT_GE(first, start);
    EXPECT_LT(first, start + 1'000'000'000);
    EXPECT_GE(later - first, 20'000'000);
  }
}

TEST(RealClock, NeverGoesBackAndDeliversThroughTheEventLoop) {
  RealClock clock;
  const double a = clock.Microseconds();
  const double b = clock.Microseconds();
  EXPECT_GT(a, 0);
  EXPECT_LE(a, b);

  std::vector<int> ran;
  bool done = false;
  clock.Schedule(2, [&] { ran.push_back(2); done = true; });
  clock.Schedule(0, [&] { ran.push_back(1); });
  const Clock::Id dropped = clock.Schedule(1, [&] { ran.push_back(99); });
  clock.Cancel(dropped);
  EXPECT_EQ(clock.PendingCount(), 2);
  // Wait on the event loop, bounded. (A nested QEventLoop::exec would return
  // at once if an earlier test asked the application to exit.)
  QDeadlineTimer deadline(5000);
  while (!done && !deadline.hasExpired())
    kestova::test::RunEventsFor(10);
  // Both due ones ran and the cancelled one did not; their order is the
  // event loop's when a busy machine makes both due at once.
  std::sort(ran.begin(), ran.end());
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(clock.PendingCount(), 0);
}

TEST(MouseCursor, ComparesByShapeAndNil) {
  EXPECT_EQ(System::Cursors::FingerPointer(), MouseCursor(Qt::PointingHandCursor));
  EXPECT_NE(System::Cursors::FingerPointer(), System::Cursors::StandardPointer());
  EXPECT_TRUE(MouseCursor().IsNil());
  EXPECT_NE(MouseCursor(), System::Cursors::StandardPointer());
  EXPECT_EQ(MouseCursor(), MouseCursor());
}

TEST(System, GotoURLRefusesAddressesThatAreNotWebOrMail) {
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "not a url", "", "smb://host/share"})
    EXPECT_THROW(System::GotoURL(QString::fromUtf8(bad)), InvalidArgumentException) << bad;
}
