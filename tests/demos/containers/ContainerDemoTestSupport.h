#pragma once
// Shared set-up of the container demonstration window tests: the library's
// window classes registered with the product dispatch, each window opened by
// pressing its card on the main window.

#include "demos/containers/ContainerDemos.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QCoreApplication>

namespace containerdemotest {

class ContainerDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override { SetUpWith(ContainerDemos::WindowClasses()); }

  // Lets what the opening posted (deferred layouts, repaints) run.
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
};

}  // namespace containerdemotest
