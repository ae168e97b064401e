#pragma once
// Waits in the event loop until a condition holds, for tests that run a
// real window or page: the page answers through the event loop.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <functional>

namespace kestova::test {

// True once done() holds; false when the time ran out first.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

}  // namespace kestova::test
