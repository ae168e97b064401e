#include "framework/core/Barrier.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <utility>
#include <vector>

namespace fw::Barrier {

namespace {
Reporter& reporter() {
  static Reporter r;
  return r;
}

// The Guards running on this thread, and whether anything waits for the
// outermost one to return. Guard runs at every event a control hears: its
// count is read straight from the thread's block (the library is loaded with
// the program), not through a lookup call each time; the calls that wait
// live in a list of the thread's own, reached only when one is asked for.
struct GuardRun {
  int depth;
  bool after;
};
thread_local GuardRun running __attribute__((tls_model("initial-exec"))) = {0, false};

std::vector<std::function<void()>>& afterList() {
  thread_local std::vector<std::function<void()>> list;
  return list;
}

void runAfterHandlers() noexcept {
  // A call may ask for more: they run in this pass too.
  while (running.after) {
    running.after = false;
    const std::vector<std::function<void()>> due = std::exchange(afterList(), {});
    for (const std::function<void()>& fn : due) Guard(fn);
  }
}

void deliver(const RuntimeException& e) noexcept {
  bool handled = false;
  try {
    if (reporter()) handled = reporter()(e);
  } catch (...) {
    // A reporter that throws has not handled anything.
    handled = false;
  }
  if (handled) return;
  std::fprintf(stderr, "Unhandled %s: %s\n", e.TypeName(), e.what());
  // Ask a running loop to end. Outside a loop the request would be kept and
  // end the next, unrelated loop at once, so it is only written out then.
  if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
    QCoreApplication::exit(1);
}
}  // namespace

Reporter SetReporter(Reporter r) {
  Reporter old = std::move(reporter());
  reporter() = std::move(r);
  return old;
}

void ReportCurrent() noexcept {
  try {
    throw;
  } catch (const ControlGone&) {
    // The control the event was for went during a wait: nothing to report.
  } catch (const RuntimeException& e) {
    deliver(e);
  } catch (const std::exception& e) {
    deliver(RuntimeException(QString::fromUtf8(e.what())));
  } catch (...) {
    deliver(RuntimeException(QStringLiteral("Unknown exception")));
  }
}

bool Guard(const std::function<void()>& fn) noexcept {
  ++running.depth;
  bool ran = true;
  try {
    fn();
  } catch (...) {
    ReportCurrent();
    ran = false;
  }
  if (--running.depth == 0 && running.after) runAfterHandlers();
  return ran;
}

bool Running() noexcept { return running.depth > 0; }

void AfterHandlers(std::function<void()> fn) {
  if (!fn) return;
  if (running.depth == 0) {
    Guard(fn);
    return;
  }
  afterList().push_back(std::move(fn));
  running.after = true;
}

}  // namespace fw::Barrier
