#pragma once
// What the web control benchmarks share: waiting on the event loop, a window
// to show the controls on, and the kit's bare viewer timed from the window's
// Show to its page's end, the yardstick of every first-paint ratio.

#include "framework/ui/DesktopWindow.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <memory>

namespace kestova::bench {

// Runs the event loop until cond holds; False when the time ran out first.
inline bool WaitUntil(const std::function<bool()>& cond, int milliseconds = 60000) {
  QDeadlineTimer deadline(milliseconds);
  while (!cond()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

// A window of the size, not yet shown; what is put on it goes with it.
struct ShownWindow {
  std::unique_ptr<fw::DesktopWindow> window = std::make_unique<fw::DesktopWindow>();
  explicit ShownWindow(int width = 600, int height = 400) {
    window->Width(width);
    window->Height(height);
  }
};

// Seconds from Show to DocumentComplete of a bare viewer of the size whose
// page holds one element of the id.
inline double BareViewerSeconds(ShownWindow& s, int width, int height, const QString& elementId = QStringLiteral("c")) {
  auto* viewer = new fw::DesktopHTMLViewer;
  viewer->Width(width);
  viewer->Height(height);
  bool complete = false;
  viewer->DocumentComplete = [&complete](const QString&) { complete = true; };
  s.window->AddControl(viewer);
  QElapsedTimer timer;
  timer.start();
  s.window->Show();
  viewer->LoadPage(QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title></title>\n</head>\n<body><div id='%1'></div></body>\n</html>\n")
                       .arg(elementId));
  WaitUntil([&] { return complete; });
  return timer.nsecsElapsed() * 1e-9;
}

// Proportional set size in kB of a process and, recursively, its children
// (the engine's renderers are processes of their own).
inline double TreeKilobytes(const QString& pid) {
  double total = 0;
  QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
  if (rollup.open(QIODevice::ReadOnly)) {
    static const QRegularExpression pss(QStringLiteral("^Pss:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = pss.match(QString::fromLatin1(rollup.readAll()));
    if (m.hasMatch()) total += m.captured(1).toDouble();
  }
  const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& task : tasks) {
    QFile children(QStringLiteral("/proc/%1/task/%2/children").arg(pid, task));
    if (!children.open(QIODevice::ReadOnly)) continue;
    for (const QString& child : QString::fromLatin1(children.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      total += TreeKilobytes(child);
  }
  return total;
}

// The whole program's memory in kB, once freed renderers had time to go.
inline double MemoryNowKilobytes(int settleMilliseconds = 300) {
  WaitUntil([] { return false; }, settleMilliseconds);
  return TreeKilobytes(QString::number(QCoreApplication::applicationPid()));
}

}  // namespace kestova::bench
