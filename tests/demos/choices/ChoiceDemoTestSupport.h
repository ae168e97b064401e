#pragma once
// Shared set-up of the option box and pagination window tests: the
// library's window classes registered with the product dispatch, each
// window opened by pressing its card on the main window.

#include "demos/choices/ChoiceDemos.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QCoreApplication>

namespace choicedemotest {

// The height the demonstration header adds above the design.
constexpr int kHeader = 74;

class ChoiceDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override { SetUpWith(ChoiceDemos::WindowClasses()); }

  // Lets what the opening posted (deferred layouts, repaints) run.
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
};

}  // namespace choicedemotest
