#pragma once
// Installs a fake clock for the life of a test (or fixture) and restores the
// clock that was in use afterwards. Timers and delayed calls made meanwhile
// run only when the test advances the clock. WallClockScope does the same
// for the wall clock alone.

#include "framework/core/Clock.h"
#include "framework/core/System.h"

#include <memory>
#include <utility>

namespace kestova::test {

class FakeClockScope {
 public:
  explicit FakeClockScope(double startMicroseconds = 1'000'000.0)
      : clock_(std::make_shared<fw::FakeClock>(startMicroseconds)),
        previous_(fw::System::SetClock(clock_)) {}
  ~FakeClockScope() { fw::System::SetClock(previous_); }
  FakeClockScope(const FakeClockScope&) = delete;
  FakeClockScope& operator=(const FakeClockScope&) = delete;

  fw::FakeClock& Clock() { return *clock_; }
  void Advance(double milliseconds) { clock_->Advance(milliseconds); }

 private:
  std::shared_ptr<fw::FakeClock> clock_;
  std::shared_ptr<fw::Clock> previous_;
};

// Installs a wall clock for the life of a scope (Nil: the system's, for a
// test of the real clock) and restores the one that was in use afterwards.
class WallClockScope {
 public:
  explicit WallClockScope(std::shared_ptr<fw::WallClock> clock = nullptr)
      : previous_(fw::System::SetWallClock(std::move(clock))) {}
  ~WallClockScope() { fw::System::SetWallClock(previous_); }
  WallClockScope(const WallClockScope&) = delete;
  WallClockScope& operator=(const WallClockScope&) = delete;

 private:
  std::shared_ptr<fw::WallClock> previous_;
};

}  // namespace kestova::test
