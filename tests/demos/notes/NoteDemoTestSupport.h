#pragma once
// Shared set-up of the modal, note and HTML label window tests: the
// library's window classes registered with the product dispatch, each
// window opened by pressing its card on the main window. The pixel helpers
// are the card window tests' own.

#include "demos/notes/NoteDemos.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/cards/CardDemoTestSupport.h"

#include <QCoreApplication>

namespace notedemotest {

using carddemotest::Near;
using carddemotest::PixelOf;

class NoteDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override { SetUpWith(NoteDemos::WindowClasses()); }

  // Draws the window and lets whatever its paints posted run.
  void settle(fw::DesktopWindow& w) {
    draw(w);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
};

}  // namespace notedemotest
