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
#include <QtGlobal>

#include <algorithm>
#include <functional>

namespace kestova::test {

// The bound of every wait that a condition ends: what is left of the test
// program's own bound (CTest ends it after KESTOVA_TEST_SECONDS, which the
// build sets in every test's environment; 900 s for a program run by hand),
// less half a minute, so a wait that runs out still says what it waited for
// before the program is ended. A page answers through processes of its
// own, which a machine with every core busy runs late by any amount: a wait
// with a shorter bound of its own failed tests that would have passed
// (tests/support/scripts/page_wait_bounds.py finds any in the tests that
// drive a page). A pause, or a wait the test expects to run out, gives its
// own time.
namespace detail {
inline const QDeadlineTimer kProgramBound = [] {
  bool ok = false;
  const int seconds = qEnvironmentVariableIntValue("KESTOVA_TEST_SECONDS", &ok);
  return QDeadlineTimer(qint64(ok && seconds > 0 ? seconds : 900) * 1000);
}();
}  // namespace detail
inline int TestWaitMilliseconds() {
  return int(std::clamp<qint64>(detail::kProgramBound.remainingTime() - 30000, 0, qint64(1) << 30));
}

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
inline bool WaitFor(const std::function<bool()>& done, int milliseconds = TestWaitMilliseconds()) {
  const QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    RunEventsFor(5);
  }
  return true;
}

}  // namespace kestova::test
