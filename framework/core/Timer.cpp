#include "framework/core/Timer.h"

#include "framework/core/Barrier.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/core/Clock.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"

#include <QObject>
#include <QPointer>
#include <algorithm>
#include <list>
#include <string>

namespace fw {

// ---------------------------------------------------------------------------
// Timer
// ---------------------------------------------------------------------------

Timer::Timer() { rearm(); }

Timer::Timer(const QObject* owner) : owned_(owner != nullptr), owner_(owner) { rearm(); }

Timer::~Timer() {
  *alive_ = false;
  disarm();
}

void Timer::RunMode(RunModes mode) {
  if (mode == runMode_) {
    // Arming an armed timer again is harmless; a stopped one starts.
    if (!IsArmed()) rearm();
    return;
  }
  runMode_ = mode;
  rearm();
}

void Timer::Period(int milliseconds) {
  if (milliseconds < 0)
    throw InvalidArgumentException(QStringLiteral("Timer period %1 is negative").arg(milliseconds));
  if (milliseconds == period_) return;
  period_ = milliseconds;
  if (IsArmed()) rearm();
}

void Timer::Enabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  rearm();
}

void Timer::Reset() {
  if (IsArmed()) rearm();
}

void Timer::disarm() {
  if (pendingId_ == 0) return;
  if (auto clock = pendingClock_.lock()) clock->Cancel(pendingId_);
  pendingId_ = 0;
  pendingClock_.reset();
}

void Timer::rearm() {
  // Taken before the pending tick, which may hold the last reference, goes.
  std::shared_ptr<const void> hold = hold_.lock();
  disarm();
  if (!enabled_ || runMode_ == RunModes::Off || ownerGone()) return;
  std::shared_ptr<Clock> clock = System::CurrentClock();
  // A repeating timer with no period would never let time move on.
  const int delay = runMode_ == RunModes::Multiple ? std::max(period_, 1) : period_;
  pendingId_ = clock->Schedule(delay, [this, alive = alive_, hold = std::move(hold)] {
    if (*alive) fire();
  });
  pendingClock_ = clock;
}

void Timer::fire() {
  pendingId_ = 0;
  pendingClock_.reset();
  if (!enabled_ || runMode_ == RunModes::Off) return;
  // A closed owner acts no further, even while its memory stands: the
  // timer turns off at the tick it would have fired.
  if (ownerGone()) {
    runMode_ = RunModes::Off;
    return;
  }
  if (runMode_ == RunModes::Single) runMode_ = RunModes::Off;
  // The handler may drop the last reference to this timer.
  std::shared_ptr<bool> alive = alive_;
  Barrier::Guard([this] { onAction(); });
  if (!*alive) return;
  // Repeat unless the handler re-armed or stopped the timer itself.
  if (runMode_ == RunModes::Multiple && enabled_ && !IsArmed()) rearm();
}

bool Timer::ownerGone() const { return owned_ && (!owner_ || Closed(owner_.data())); }

// ---------------------------------------------------------------------------
// Delayed calls
// ---------------------------------------------------------------------------

namespace {

struct PendingCall {
  uint64_t serial = 0;
  const void* target = nullptr;
  std::string key;
  uint64_t clockId = 0;
  std::weak_ptr<Clock> clock;
};

std::list<PendingCall>& pendingCalls() {
  static std::list<PendingCall> calls;
  return calls;
}

uint64_t nextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

// Schedules fn; `stillThere` says at firing time whether the target lives.
void schedule(int milliseconds, const void* target, std::string_view key,
              std::function<void()> fn, std::function<bool()> stillThere) {
  std::shared_ptr<Clock> clock = System::CurrentClock();
  const uint64_t serial = nextSerial();
  auto run = [serial, fn = std::move(fn), stillThere = std::move(stillThere)] {
    // Forget the call before running it, so the function may schedule or
    // cancel calls of the same key.
    auto& calls = pendingCalls();
    auto it = std::find_if(calls.begin(), calls.end(),
                           [serial](const PendingCall& c) { return c.serial == serial; });
    if (it == calls.end()) return;
    calls.erase(it);
    if (stillThere && !stillThere()) return;
    Barrier::Guard(fn);
  };
  auto& calls = pendingCalls();
  // Calls left on a clock that is gone (a test's fake clock) never run.
  calls.remove_if([](const PendingCall& c) { return c.clock.expired(); });
  PendingCall call;
  call.serial = serial;
  call.target = target;
  call.key = std::string(key);
  call.clock = clock;
  auto pos = calls.insert(calls.end(), std::move(call));
  pos->clockId = clock->Schedule(milliseconds, std::move(run));
}

void cancel(const void* target, std::string_view key) {
  auto& calls = pendingCalls();
  for (auto it = calls.begin(); it != calls.end();) {
    if (it->target == target && it->key == key) {
      if (auto clock = it->clock.lock()) clock->Cancel(it->clockId);
      it = calls.erase(it);
    } else {
      ++it;
    }
  }
}

int count(const void* target, std::string_view key) {
  const auto& calls = pendingCalls();
  return int(std::count_if(calls.begin(), calls.end(), [&](const PendingCall& c) {
    return c.target == target && c.key == key && !c.clock.expired();
  }));
}

}  // namespace

void Timer::CallLater(int milliseconds, std::function<void()> fn) {
  schedule(milliseconds, nullptr, {}, std::move(fn), {});
}

void Timer::CallLater(int milliseconds, const void* target, std::string_view methodKey,
                      std::function<void()> fn) {
  schedule(milliseconds, target, methodKey, std::move(fn), {});
}

void Timer::CallLater(int milliseconds, const QObject* target, std::string_view methodKey,
                      std::function<void()> fn) {
  QPointer<QObject> watch(const_cast<QObject*>(target));
  // A target closed while a wait runs stands until the wait's end, yet it is gone.
  schedule(milliseconds, target, methodKey, std::move(fn), [watch] { return !watch.isNull() && !Closed(watch); });
}

void Timer::CallLater(int milliseconds, const Object* target, std::string_view methodKey,
                      std::function<void()> fn) {
  std::weak_ptr<const Object> watch;
  if (target) watch = target->weak_from_this();
  std::function<bool()> stillThere;
  // An object not held by a Ref cannot be watched; its owner cancels.
  if (!watch.expired()) stillThere = [watch] { return !watch.expired(); };
  schedule(milliseconds, target, methodKey, std::move(fn), std::move(stillThere));
}

void Timer::CancelCallLater(const void* target, std::string_view methodKey) {
  cancel(target, methodKey);
}
void Timer::CancelCallLater(const QObject* target, std::string_view methodKey) {
  cancel(target, methodKey);
}
void Timer::CancelCallLater(const Object* target, std::string_view methodKey) {
  cancel(target, methodKey);
}

int Timer::PendingCallCount(const void* target, std::string_view methodKey) {
  return count(target, methodKey);
}
int Timer::PendingCallCount(const QObject* target, std::string_view methodKey) {
  return count(target, methodKey);
}
int Timer::PendingCallCount(const Object* target, std::string_view methodKey) {
  return count(target, methodKey);
}

}  // namespace fw
