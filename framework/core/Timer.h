#pragma once
// Timers and delayed calls, on the main thread, through the current clock
// (System::CurrentClock), so a test's FakeClock drives them.
//
// A Timer fires its Action every Period milliseconds (RunMode Multiple) or
// once (Single; the run mode then turns Off before Action runs, so the
// handler may arm it again). Like the framework's timers, a new Timer is
// Enabled, Multiple, with a Period of 1000 ms, and runs at once. Repeats are
// measured from the end of the previous Action, so slow handlers delay the
// next tick instead of piling ticks up. A Timer may be destroyed from inside
// its own Action.
//
// A timer kept by a window or a control names it as its owner: once the
// owner closes (its window closed, the control removed, see
// FreeAfterWaits.h) or goes, the timer fires no more, though the owner's
// memory may stand a while longer (until the waits running at its close
// return). A timer made without an owner fires until it is stopped. An
// owner named later (Owner) counts from the next tick on.
//
// CallLater runs a function once after a delay. A call is keyed by its
// target object and a method key, and CancelCallLater removes the pending
// calls of that method on that object (doing nothing when none is pending).
// Pass the same pointer to both. Targets that are QObjects or reference
// objects (fw::Object held by a Ref) are watched: a call whose target has
// gone (a QObject also once closed, see FreeAfterWaits.h) is dropped instead
// of run.
//
// Every Action and delayed call runs through fw::Barrier::Guard.

#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string_view>

class QObject;

namespace fw {

class Clock;

class Timer : public Object {
 public:
  enum class RunModes { Off = 0, Single = 1, Multiple = 2 };

  Timer();
  // A timer that belongs to owner (a window or a control; Nil: none).
  explicit Timer(const QObject* owner);
  ~Timer() override;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Setting another mode restarts the countdown; setting the current one
  // changes nothing.
  RunModes RunMode() const { return runMode_; }
  void RunMode(RunModes mode);
  // Milliseconds; a change restarts a running countdown. Raises
  // InvalidArgumentException for a negative period. A repeating timer waits
  // at least 1 ms between ticks.
  int Period() const { return period_; }
  void Period(int milliseconds);
  // A disabled timer does not fire, whatever its run mode.
  bool Enabled() const { return enabled_; }
  void Enabled(bool value);
  // The window or control the timer belongs to (Nil: none).
  const QObject* Owner() const { return owner_.data(); }
  void Owner(const QObject* owner) {
    owned_ = owner != nullptr;
    owner_ = owner;
  }
  // Restarts the countdown of a running timer; nothing when it is not running.
  void Reset();
  // True while a tick is scheduled.
  bool IsArmed() const { return pendingId_ != 0; }
  // Keeps holder alive through the timer's scheduled ticks: each pending
  // tick holds it, and a tick that re-arms passes it on. The timer itself
  // only watches it, so once no tick is pending (the timer stopped, or its
  // clock dropped the tick unrun) the holder is let go. This lets an object
  // that owns the timer stay alive while it plays without holding itself in
  // a cycle no tick would ever break. Takes effect at the next arming.
  void Hold(const std::shared_ptr<const void>& holder) { hold_ = holder; }

  Event<void()> Action;

  // Delayed calls.
  static void CallLater(int milliseconds, std::function<void()> fn);
  static void CallLater(int milliseconds, const void* target, std::string_view methodKey,
                        std::function<void()> fn);
  static void CallLater(int milliseconds, const QObject* target, std::string_view methodKey,
                        std::function<void()> fn);
  static void CallLater(int milliseconds, const Object* target, std::string_view methodKey,
                        std::function<void()> fn);
  static void CancelCallLater(const void* target, std::string_view methodKey);
  static void CancelCallLater(const QObject* target, std::string_view methodKey);
  static void CancelCallLater(const Object* target, std::string_view methodKey);
  // Number of pending calls of that method on that object.
  static int PendingCallCount(const void* target, std::string_view methodKey);
  static int PendingCallCount(const QObject* target, std::string_view methodKey);
  static int PendingCallCount(const Object* target, std::string_view methodKey);

 protected:
  virtual void onAction() { Action(); }

 private:
  void rearm();
  void disarm();
  void fire();
  // Whether the timer's owner closed or went: it then fires no more.
  bool ownerGone() const;

  RunModes runMode_ = RunModes::Multiple;
  int period_ = 1000;
  bool enabled_ = true;
  uint64_t pendingId_ = 0;
  std::weak_ptr<Clock> pendingClock_;
  std::weak_ptr<const void> hold_;  // held strongly by the pending tick only
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool owned_ = false;
  QPointer<const QObject> owner_;
};

}  // namespace fw
