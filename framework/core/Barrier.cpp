#include "framework/core/Barrier.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

namespace fw::Barrier {

namespace {
Reporter& reporter() {
  static Reporter r;
  return r;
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
  try {
    fn();
    return true;
  } catch (...) {
    ReportCurrent();
    return false;
  }
}

}  // namespace fw::Barrier
