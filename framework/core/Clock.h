#pragma once
// Time sources. Everything that waits (timers, delayed calls) is scheduled
// through a Clock, so tests swap in a FakeClock (System::SetClock) and move
// time by hand, without sleeping. The real clock reads a monotonic timer and
// schedules with QTimer on the main thread's event loop.
//
// Scheduled calls run through fw::Barrier::Guard: an exception thrown by one
// reaches the application's UnhandledException, never the event loop.
//
// The wall-clock time (DateTime::Now) has a seam of its own, WallClock
// (System::SetWallClock): the real clock and a fake one not pinned read the
// wall clock in use, so a test fixes the day and hour whichever clock runs
// its timers.

#include <QElapsedTimer>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>

class QObject;
class QTimer;

namespace fw {

class Clock {
 public:
  // Identifies a scheduled call; never 0.
  using Id = uint64_t;

  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
  virtual ~Clock();

  // Microseconds from a fixed origin; never goes back.
  virtual double Microseconds() const = 0;
  // Runs fn once, after at least delayMs milliseconds (a negative delay
  // counts as 0). Calls due at the same time run in the order scheduled.
  virtual Id Schedule(double delayMs, std::function<void()> fn) = 0;
  // Drops a pending call; an id that already ran or is unknown is ignored.
  virtual void Cancel(Id id) = 0;
  // Number of calls waiting to run.
  virtual int PendingCount() const = 0;
  // Blocks the calling thread for the milliseconds (a negative or
  // non-finite amount counts as 0); scheduled calls do not run meanwhile.
  virtual void Sleep(double milliseconds);
  // The wall-clock time (DateTime::Now): nanoseconds since 1970-01-01
  // 00:00:00 UTC, from the wall clock in use (System::CurrentWallClock).
  virtual int64_t UnixNanoseconds() const;
};

// A source of the wall-clock time.
class WallClock {
 public:
  WallClock() = default;
  WallClock(const WallClock&) = delete;
  WallClock& operator=(const WallClock&) = delete;
  virtual ~WallClock();

  // Nanoseconds since 1970-01-01 00:00:00 UTC.
  virtual int64_t UnixNanoseconds() const = 0;
};

// The system's wall clock.
class SystemWallClock final : public WallClock {
 public:
  int64_t UnixNanoseconds() const override;
};

// A wall clock set to a moment when made, which from then on runs at the
// pace of the system's monotonic clock, as a machine whose clock was set to
// that moment: the day and hour are fixed, and times measured on it still
// move.
class PresetWallClock final : public WallClock {
 public:
  explicit PresetWallClock(int64_t unixNanoseconds);
  int64_t UnixNanoseconds() const override;

 private:
  int64_t start_;
  QElapsedTimer elapsed_;
};

// The clock of a running program: microseconds since the system started,
// calls delivered by the main thread's event loop.
class RealClock final : public Clock {
 public:
  RealClock();
  ~RealClock() override;

  double Microseconds() const override;
  Id Schedule(double delayMs, std::function<void()> fn) override;
  void Cancel(Id id) override;
  int PendingCount() const override;

 private:
  struct Pending {
    QPointer<QTimer> timer;
    std::function<void()> fn;
  };
  QObject* owner();
  void fire(Id id);

  QElapsedTimer elapsed_;
  double originMicroseconds_ = 0;
  QPointer<QObject> owner_;
  std::unordered_map<Id, Pending> pending_;
  Id nextId_ = 1;
};

// A clock for tests: time stands still until Advance moves it.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(double startMicroseconds = 1'000'000.0);
  ~FakeClock() override;

  double Microseconds() const override { return now_; }
  Id Schedule(double delayMs, std::function<void()> fn) override;
  void Cancel(Id id) override;
  int PendingCount() const override { return int(queue_.size()); }

  // Moves time forward by the given milliseconds, running every call that
  // falls due on the way in due-time order (equal times in the order
  // scheduled). While a call runs the clock reads its due time. Calls
  // scheduled or cancelled by a running call take part: one that falls due
  // within the same stretch runs too. Throws InvalidArgumentException for a
  // negative or non-finite amount.
  void Advance(double milliseconds);
  // Runs the calls due now (Advance(0)).
  void RunDue() { Advance(0); }
  // Moves time forward at once without running anything: calls that fall
  // due meanwhile run at the next Advance, as after a real sleep.
  void Sleep(double milliseconds) override;
  // Due time, in microseconds, of the next pending call; -1 when none.
  double NextDueMicroseconds() const;
  // Pins the wall-clock time to the moment given (nanoseconds since
  // 1970-01-01 00:00:00 UTC); from then on it moves with Advance and Sleep.
  // Until pinned, the wall clock is the one in use (System::CurrentWallClock).
  void UnixNanoseconds(int64_t now);
  int64_t UnixNanoseconds() const override;

 private:
  using Key = std::pair<double, Id>;  // due time, scheduling order
  double now_;
  Id nextId_ = 1;
  std::map<Key, std::function<void()>> queue_;
  std::unordered_map<Id, double> dueOf_;
  bool wallPinned_ = false;
  int64_t wallAtPin_ = 0;       // nanoseconds since 1970
  double microsecondsAtPin_ = 0;
};

}  // namespace fw
