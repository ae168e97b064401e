#pragma once
// The exception barrier. Nothing may throw across Qt's event loop, so every
// place Qt calls into our code (paint, input, timers, delayed calls, the web
// bridge, network replies) runs the handler through Guard. An escaping
// exception goes to the reporter that the application installs (its
// UnhandledException event). Without a reporter, or when the reporter does
// not handle it, the exception is written to standard error and a running
// event loop is asked to end with exit code 1, as the original platform does.

#include "framework/core/Exceptions.h"

#include <exception>
#include <functional>

namespace fw::Barrier {

using Reporter = std::function<bool(const RuntimeException&)>;

// Thrown by a wait whose control closed meanwhile (a synchronous page call on
// a viewer closed with its window during the wait), where no result can tell
// the caller so: it unwinds the caller, a member of the control that is
// closed, up to the barrier, which ends the event there quietly (nothing is
// reported: no fault of the program's). Not a RuntimeException, so that no
// fallback for a failed call catches it and goes on with the control.
struct ControlGone {};

// Installs the reporter; returns the previous one (tests restore it).
Reporter SetReporter(Reporter reporter);

// Runs fn; returns false when it threw (the exception is then reported).
bool Guard(const std::function<void()>& fn) noexcept;

// Runs fn and returns its result, or fallback when it threw.
template <typename R, typename F>
R GuardValue(R fallback, F&& fn) noexcept {
  R result = fallback;
  Guard([&] { result = fn(); });
  return result;
}

// Reports the exception being handled; call only inside a catch block.
void ReportCurrent() noexcept;

// Whether a Guard runs now on this thread: a handler of ours is under way.
bool Running() noexcept;

// Runs fn once the outermost Guard running now has returned, so that what a
// handler changes and changes back before it ends (a control disabled and
// enabled again) is looked at as it ends; at once when no Guard runs. Each
// call runs in a Guard of its own, in the order asked (one that a call asks
// for runs as soon as that call ends), before the next handler (a timer due
// at the same moment) begins.
void AfterHandlers(std::function<void()> fn);

}  // namespace fw::Barrier
