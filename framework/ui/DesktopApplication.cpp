#include "framework/ui/DesktopApplication.h"

#include "framework/core/Barrier.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/FocusReturn.h"
#include "framework/ui/Keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTextDocument>
#include <QToolTip>
#include <cstdio>
#include <utility>

namespace fw {

namespace {
DesktopApplication* current = nullptr;
}

DesktopApplication* DesktopApplication::Current() { return current; }

DesktopApplication* App() { return current; }

DesktopApplication::DesktopApplication() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw UnsupportedOperationException(
        QStringLiteral("The application object needs a running QApplication"));
  if (current)
    throw UnsupportedOperationException(QStringLiteral("An application object already exists"));
  current = this;
  Keyboard::StartTracking();
  FocusReturn::StartTracking();
  previousReporter_ = Barrier::SetReporter([this](const RuntimeException& e) { return report(e); });
}

DesktopApplication::~DesktopApplication() {
  Barrier::SetReporter(std::move(previousReporter_));
  if (current == this) current = nullptr;
}

bool DesktopApplication::report(const RuntimeException& e) {
  bool handled = false;
  try {
    handled = onUnhandledException(e);
  } catch (...) {
    // A handler that throws has handled nothing.
    handled = false;
  }
  if (!handled) {
    std::fprintf(stderr, "Unhandled %s: %s\n", e.TypeName(), e.what());
    std::fflush(stderr);
    // No window may keep a failed application alive: no CancelClosing here.
    endRun(1);
  }
  // Dealt with here either way: the barrier does nothing more.
  return true;
}

int DesktopApplication::Run(const std::function<void()>& lateStartup) {
  Barrier::Guard([this] { onOpening(); });
  if (quitRequested_) return exitCode_;
  if (lateStartup) Barrier::Guard(lateStartup);
  if (quitRequested_) return exitCode_;
  running_ = true;
  // A window closed during the start (in Opening, in the late start-up, from
  // a modal shown there) had its deletion posted with no loop running, and
  // Qt's loop never runs a deletion so stamped: sent now, when nothing of
  // the start runs any more.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const int code = QApplication::exec();
  running_ = false;
  Barrier::Guard([this] { onClosing(); });
  return quitRequested_ ? exitCode_ : code;
}

namespace {
DesktopApplication::QuitHandler& quitHandler() {
  static DesktopApplication::QuitHandler handler;
  return handler;
}
}  // namespace

DesktopApplication::QuitHandler DesktopApplication::SetQuitHandler(QuitHandler handler) {
  return std::exchange(quitHandler(), std::move(handler));
}

void DesktopApplication::Quit(int exitCode) {
  if (quitHandler()) {
    quitHandler()(exitCode);
    return;
  }
  // Windows close first; one that refuses cancels the quit.
  for (DesktopWindow* w : Windows()) {
    QPointer<DesktopWindow> window(w);
    window->appQuitting_ = true;
    const bool closed = window->close();
    if (window) window->appQuitting_ = false;
    if (!closed) return;
  }
  endRun(exitCode);
}

void DesktopApplication::endRun(int exitCode) {
  quitRequested_ = true;
  exitCode_ = exitCode;
  // Asking a loop that does not run yet to exit would be lost; Run checks
  // the request instead.
  if (running_) QCoreApplication::exit(exitCode);
}

QString DesktopApplication::ExecutablePath() const { return QCoreApplication::applicationFilePath(); }

std::vector<DesktopWindow*> DesktopApplication::Windows() const {
  std::vector<DesktopWindow*> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* window = dynamic_cast<DesktopWindow*>(w);
    if (window && !window->IsClosed() && window->isVisible()) windows.push_back(window);
  }
  // The active window first.
  std::stable_partition(windows.begin(), windows.end(),
                        [](DesktopWindow* w) { return w->isActiveWindow(); });
  return windows;
}

void DesktopApplication::Version(const QString& v) {
  version_ = v;
  QCoreApplication::setApplicationVersion(v);
}

void DesktopApplication::AddMenuHandler(const QString& itemName, std::function<bool()> handler) {
  menuHandlers_[itemName.toLower()] = std::move(handler);
}

bool DesktopApplication::HandleMenuItem(DesktopMenuItem& item) {
  auto it = menuHandlers_.find(item.Name().toLower());
  return it != menuHandlers_.end() && it->second && it->second();
}

namespace {
std::function<void(const DesktopApplication::TooltipCall&)>& tooltipRecorder() {
  static std::function<void(const DesktopApplication::TooltipCall&)> recorder;
  return recorder;
}
}  // namespace

void DesktopApplication::SetTooltipRecorder(std::function<void(const TooltipCall&)> recorder) {
  tooltipRecorder() = std::move(recorder);
}

void DesktopApplication::ShowTooltip(const QString& text, int screenX, int screenY, bool autoHide) {
  if (const auto recorder = tooltipRecorder()) return recorder({true, text, screenX, screenY, autoHide});
  // Qt guesses rich text from the text itself; a tooltip from outside input
  // (a file name, a product name) must show as typed.
  const QString shown = text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
  // Qt hides every tip after a time (for -1, one computed from the text):
  // a tip kept until HideTooltip gets a week. Not the largest int, which
  // Qt's timer wraps to a negative interval.
  constexpr int kWeekMs = 7 * 24 * 3600 * 1000;
  QToolTip::showText(QPoint(screenX, screenY), shown, nullptr, QRect(), autoHide ? 10000 : kWeekMs);
}

void DesktopApplication::HideTooltip() {
  if (const auto recorder = tooltipRecorder()) return recorder({});
  QToolTip::hideText();
}

}  // namespace fw
