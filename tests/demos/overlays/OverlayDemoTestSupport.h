#pragma once
// Shared set-up of the tooltip, tour and window notifier window tests: the
// library's window classes registered with the product dispatch, each
// window opened by pressing its card on the main window, message boxes
// recorded instead of shown, the pointer and one fake display, and a home
// page setting that loads nothing from the network.

#include "demos/overlays/OverlayDemos.h"
#include "framework/core/System.h"
#include "framework/ui/MessageBox.h"
#include "tests/controls/overlay/OverlayTestSupport.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/cards/CardDemoTestSupport.h"

#include <QByteArray>
#include <QCursor>
#include <QStringList>

namespace overlaydemotest {

using carddemotest::Near;
using carddemotest::PixelOf;

// Where the HTML tooltip's home page points during the tests: a closed
// local port, so the page fails at once without leaving the machine.
inline const char* kTestSiteAddress = "http://127.0.0.1:9/";

class OverlayDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    previousSite_ = qgetenv("KESTOVA_SITE_ADDRESS");
    hadSite_ = qEnvironmentVariableIsSet("KESTOVA_SITE_ADDRESS");
    qputenv("KESTOVA_SITE_ADDRESS", kTestSiteAddress);
    SetUpWith(OverlayDemos::WindowClasses());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
  }
  void TearDown() override {
    fw::SetMessageBoxHandler(std::move(previousBox_));
    DemoFromMainWindow::TearDown();
    if (hadSite_) qputenv("KESTOVA_SITE_ADDRESS", previousSite_);
    else qunsetenv("KESTOVA_SITE_ADDRESS");
  }
  static void Pointer(int x, int y) { QCursor::setPos(x, y); }

  QStringList messages;
  overlay_test::FakeDisplays displays_{{{0, 0, 1280, 1024}}};

 private:
  fw::MessageBoxHandler previousBox_;
  QByteArray previousSite_;
  bool hadSite_ = false;
};

}  // namespace overlaydemotest
