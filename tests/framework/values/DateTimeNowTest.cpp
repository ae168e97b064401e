// DateTime::Now reads the clock in use: the system's wall clock, or a fake
// clock's pinned time, which then moves with the fake clock.

#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/values/DateTime.h"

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
