#pragma once
// What the web control benchmarks share: waiting on the event loop, a window
// to show the controls on, and the kit's bare viewer timed from the window's
// Show to its page's end, the yardstick of every first-paint ratio.

#include "framework/ui/DesktopWindow.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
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

}  // namespace kestova::bench
