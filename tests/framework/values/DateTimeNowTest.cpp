// DateTime::Now reads the clock in use: the wall clock in use (the
// system's, or one set for a scope), or a fake clock's pinned time, which
// then moves with the fake clock.

#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/values/DateTime.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace fw;

namespace {

double systemSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct ClockScope {
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
  std::shared_ptr<Clock> previous = System::SetClock(clock);
  ~ClockScope() { System::SetClock(previous); }
};

}  // namespace

TEST(DateTimeNow, FollowsAFakeClockOncePinned) {
  const kestova::test::WallClockScope system;
  ClockScope scope;
  // Not pinned: the system's time.
  const double before = systemSeconds();
  const double now = DateTime::Now()->SecondsFrom1970();
  EXPECT_GE(now, before - 0.001);
  EXPECT_LE(now, systemSeconds() + 0.001);

  scope.clock->UnixNanoseconds(int64_t(1111111109) * 1000000000 + 250);
  EXPECT_EQ(DateTime::Now()->SecondsFrom1970(), 1111111109.00000025);
  EXPECT_EQ(DateTime::Now()->Nanosecond(), 250);
  scope.clock->Advance(1500);
  EXPECT_DOUBLE_EQ(DateTime::Now()->SecondsFrom1970(), 1111111110.50000025);
  scope.clock->Sleep(500);
  EXPECT_DOUBLE_EQ(DateTime::Now()->SecondsFrom1970(), 1111111111.00000025);
  // Before 1970 too.
  scope.clock->UnixNanoseconds(-1500000000);
  EXPECT_EQ(DateTime::Now()->SecondsFrom1970(), -1.5);
}

// The wall clock set for a scope, on the real clock and on a fake one not
// pinned; the system's again once the scope ends.
TEST(DateTimeNow, FollowsTheWallClockInUse) {
  const kestova::test::WallClockScope system;
  constexpr int64_t kLeapDay = int64_t(1709249400) * 1000000000;  // 2024-02-29 23:30 UTC
  {
    const kestova::test::WallClockScope preset(std::make_shared<PresetWallClock>(kLeapDay));
    EXPECT_EQ(DateTime::Now()->SQLDate(), DateTime(1709249400.0).SQLDate());
    EXPECT_NEAR(DateTime::Now()->SecondsFrom1970(), 1709249400, 60);
    ClockScope scope;
    EXPECT_NEAR(DateTime::Now()->SecondsFrom1970(), 1709249400, 60);
  }
  EXPECT_NEAR(DateTime::Now()->SecondsFrom1970(), systemSeconds(), 1);
}
