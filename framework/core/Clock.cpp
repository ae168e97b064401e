/*
 * Tells time and runs delayed calls. RealClock hands each call to a single-shot QTimer, while
 * FakeClock keeps calls in a map ordered by due time and runs them from Advance. Both take a call
 * out of their tables before running it through Barrier::Guard, so the call may itself schedule or
 * cancel. Wall-clock time comes from a separate object held by System, unless a FakeClock has been
 * pinned.
 */
#include "framework/core/Clock.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace fw {

Clock::~Clock() = default;

// ---------------------------------------------------------------------------
// RealClock
// ---------------------------------------------------------------------------

RealClock::RealClock() {
  elapsed_.start();
  // The monotonic reference on Linux counts from the system's start.
  originMicroseconds_ = double(elapsed_.msecsSinceReference()) * 1000.0;
}

RealClock::~RealClock() {
  // The timers' handlers hold this clock's address, so the timers must go with it. The QPointers
  // read null if the application object has already deleted its children, and deleting null does
  // nothing.
  for (auto& [id, p] : pending_) delete p.timer.data();
  delete owner_.data();
}

double RealClock::Microseconds() const {
  return originMicroseconds_ + double(elapsed_.nsecsElapsed()) / 1000.0;
}

QObject* RealClock::owner() {
  // The timers live and die with the application object, so none outlives
  // the event loop that delivers it.
  if (!owner_) owner_ = new QObject(QCoreApplication::instance());
  return owner_;
}

Clock::Id RealClock::Schedule(double delayMs, std::function<void()> fn) {
  const Id id = nextId_++;
  double ms = std::isfinite(delayMs) ? std::max(0.0, delayMs) : 0.0;
  // QTimer takes an int, so the delay is capped at 2147483647 ms, about 24.8 days, before the
  // conversion.
  ms = std::min(ms, double(std::numeric_limits<int>::max()));
  auto* timer = new QTimer(owner());
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer, &QTimer::timeout, timer, [this, id] { fire(id); });
  pending_.emplace(id, Pending{timer, std::move(fn)});
  // Rounding up keeps the promise of "at least": a delay of 0.2 ms waits 1 ms, where truncation
  // would give 0.
  timer->start(int(std::ceil(ms)));
  return id;
}

void RealClock::Cancel(Id id) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  if (it->second.timer) {
    it->second.timer->stop();
    it->second.timer->deleteLater();
  }
  pending_.erase(it);
}

int RealClock::PendingCount() const { return int(pending_.size()); }

void RealClock::fire(Id id) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  // The function is moved out because the erase below destroys its entry. The timer is only marked
  // for deletion, since this code runs inside that timer's own timeout signal.
  std::function<void()> fn = std::move(it->second.fn);
  if (it->second.timer) it->second.timer->deleteLater();
  pending_.erase(it);
  Barrier::Guard(fn);
}

// ---------------------------------------------------------------------------
// FakeClock
// ---------------------------------------------------------------------------

namespace {
double sleepMicroseconds(double milliseconds) {
  return std::isfinite(milliseconds) && milliseconds > 0 ? milliseconds * 1000.0 : 0.0;
}
}  // namespace

void Clock::Sleep(double milliseconds) {
  const double us = sleepMicroseconds(milliseconds);
  if (us > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(us));
}

int64_t Clock::UnixNanoseconds() const { return System::CurrentWallClock()->UnixNanoseconds(); }

// ---------------------------------------------------------------------------
// Wall clocks
// ---------------------------------------------------------------------------

WallClock::~WallClock() = default;

int64_t SystemWallClock::UnixNanoseconds() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

PresetWallClock::PresetWallClock(int64_t unixNanoseconds) : start_(unixNanoseconds) { elapsed_.start(); }

int64_t PresetWallClock::UnixNanoseconds() const { return start_ + elapsed_.nsecsElapsed(); }

void FakeClock::Sleep(double milliseconds) { now_ += sleepMicroseconds(milliseconds); }

void FakeClock::UnixNanoseconds(int64_t now) {
  wallPinned_ = true;
  wallAtPin_ = now;
  microsecondsAtPin_ = now_;
}

// Pinned at N when now_ is 1,000,000, the clock reads N + 2,500,000 after Advance(2.5), because
// now_ has moved by 2,500 microseconds.
int64_t FakeClock::UnixNanoseconds() const {
  if (!wallPinned_) return Clock::UnixNanoseconds();
  return wallAtPin_ + int64_t(std::llround((now_ - microsecondsAtPin_) * 1000.0));
}

FakeClock::FakeClock(double startMicroseconds) : now_(startMicroseconds) {}

FakeClock::~FakeClock() = default;

Clock::Id FakeClock::Schedule(double delayMs, std::function<void()> fn) {
  const Id id = nextId_++;
  const double ms = std::isfinite(delayMs) ? std::max(0.0, delayMs) : 0.0;
  const double due = now_ + ms * 1000.0;
  // Ids only grow, so the id in the key puts calls with equal due times in scheduling order.
  // dueOf_ lets Cancel rebuild the key from the id alone; the two maps must always change
  // together.
  queue_.emplace(Key{due, id}, std::move(fn));
  dueOf_.emplace(id, due);
  return id;
}

void FakeClock::Cancel(Id id) {
  auto it = dueOf_.find(id);
  if (it == dueOf_.end()) return;
  queue_.erase(Key{it->second, id});
  dueOf_.erase(it);
}

double FakeClock::NextDueMicroseconds() const {
  return queue_.empty() ? -1.0 : queue_.begin()->first.first;
}

void FakeClock::Advance(double milliseconds) {
  if (!std::isfinite(milliseconds) || milliseconds < 0)
    throw InvalidArgumentException(
        QStringLiteral("FakeClock cannot advance by %1 milliseconds").arg(milliseconds));
  const double target = now_ + milliseconds * 1000.0;
  // The front of the queue is looked up afresh on each pass, as the last call may have changed it.
  // With Advance(10), a call due at 4 ms that schedules another 3 ms ahead sees that one run at 7
  // ms; one due at 13 ms stays queued.
  while (!queue_.empty() && queue_.begin()->first.first <= target) {
    auto first = queue_.begin();
    // A copy of the key, not a reference, because it is still needed after the entry is erased.
    const auto [due, id] = first->first;
    std::function<void()> fn = std::move(first->second);
    queue_.erase(first);
    dueOf_.erase(id);
    // A call that fell due during a Sleep has a due time behind now_; taking the larger value
    // keeps time from going back.
    now_ = std::max(now_, due);
    Barrier::Guard(fn);
  }
  // A call may itself have advanced the clock further.
  now_ = std::max(now_, target);
}

}  // namespace fw
