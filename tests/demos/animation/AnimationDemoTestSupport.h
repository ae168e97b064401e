#pragma once
// Shared set-up of the animator, page panel and link window tests: the
// library's window classes registered with the product dispatch, each window
// opened by pressing its card on the main window, on the fixture's fake
// clock, with the debug log's lines collected instead of written.

#include "demos/animation/AnimationDemos.h"
#include "framework/core/System.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QCoreApplication>
#include <QStringList>

namespace animationdemotest {

// The demonstration header's height: every control moves down by it.
constexpr int kHeader = 74;

class AnimationDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    previousSink_ = fw::System::SetDebugLogSink([this](const QString& line) { debugLines << line; });
    SetUpWith(AnimationDemos::WindowClasses());
  }
  void TearDown() override {
    DemoFromMainWindow::TearDown();
    fw::System::SetDebugLogSink(previousSink_);
  }

  // Lets what the opening posted (deferred layouts, repaints) run.
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  // The debug lines so far that start with prefix.
  QStringList linesStarting(const QString& prefix) const {
    QStringList out;
    for (const QString& line : debugLines)
      if (line.startsWith(prefix)) out << line;
    return out;
  }

  QStringList debugLines;

 private:
  fw::System::DebugLogSink previousSink_;
};

}  // namespace animationdemotest
