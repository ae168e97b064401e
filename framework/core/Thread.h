#pragma once
// The calling thread. Its sleep goes through the clock in use (System's),
// so under a test's fake clock a sleep moves time on and waits for nothing.

namespace fw {

class Thread {
 public:
  Thread() = delete;

  // Blocks the calling thread for the milliseconds; 0 or less returns at
  // once. Events and scheduled calls wait until it returns.
  static void SleepCurrent(double milliseconds);
};

}  // namespace fw
