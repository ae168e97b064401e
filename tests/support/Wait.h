#pragma once
// Waits in the event loop until a condition holds, for tests that run a
// real window or page: the page answers through the event loop.
//
// Every wait sleeps until the loop has something to do: processEvents with
// a time limit never sleeps (it returns at once when nothing is pending), so
// a wait built on it spins a core that the page's processes and the other
// tests running beside it need, and slows what it waits for.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace kestova::test {

// One turn of the event loop: whatever is due, or, when nothing is, a sleep
// until something comes, at most milliseconds (a condition no event changes
// is asked again that often).
inline void RunEventsOnce(int milliseconds = 10) {
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(std::max(0, milliseconds));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Runs the event loop for milliseconds, sleeping while nothing is due.
inline void RunEventsFor(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  while (!deadline.hasExpired()) RunEventsOnce(int(std::min<qint64>(deadline.remainingTime(), 10)));
}

// True once done() holds; false when the time ran out first.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 30000) {
  const QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    RunEventsOnce();
  }
  return true;
}

}  // namespace kestova::test
