#pragma once
// Waits in the event loop until a condition holds, for tests that run a
// real window or page: the page answers through the event loop.
//
// Every wait sleeps while the loop has nothing to do: processEvents with a
// time limit never sleeps (it returns at once when nothing is pending), so a
// wait built on it spun a core that the page's processes and the tests
// beside it needed. A condition is asked between slices of the loop, not
// after every event: asking is often costly itself (a page call, a screen
// grab), and asked after each event it starved what it waited for.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace kestova::test {

// Runs the event loop for milliseconds: whatever is due, sleeping while
// nothing is.
inline void RunEventsFor(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds > 0 ? milliseconds : 0, Qt::PreciseTimer);
  QTimer wake;  // ends the sleep at the deadline
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  for (qint64 left = deadline.remainingTime(); left > 0; left = deadline.remainingTime()) {
    wake.start(int(left));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// True once done() holds; false when the time ran out first.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 30000) {
  const QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    RunEventsFor(5);
  }
  return true;
}

}  // namespace kestova::test
