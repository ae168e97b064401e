#pragma once
// The fixture of this library's window tests: the windows opened by pressing
// their cards on the main window, with a message-box answerer. Peek reaches
// a chart's page-message handling without a page.

#include "demos/webcharts/WebChartDemos.h"
#include "framework/ui/MessageBox.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Wait.h"
#include "webcontrols/chart/KestovaChart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <functional>

namespace webchartstest {

struct Peek : KestovaChart {
  static void Message(KestovaChart& c, const QString& name, const QString& json) {
    (c.*(&Peek::onExecuteEvent))(name, fw::New<fw::JSONItem>(json));
  }
};

inline bool WaitFor(const std::function<bool()>& done, int milliseconds = kestova::test::TestWaitMilliseconds()) {
  return kestova::test::WaitFor(done, milliseconds);
}

class WebChartsWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    SetUpWith(WebChartDemos::WindowClasses());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
  }
  void TearDown() override {
    fw::SetMessageBoxHandler(std::move(previousBox_));
    DemoFromMainWindow::TearDown();
  }

  // Opens the product's window from its card and shows it.
  template <typename W>
  W* Open(const QString& product) {
    W* w = OpenFromCard<W>(product);
    if (w) {
      w->Show();
      QApplication::setActiveWindow(w);
    }
    return w;
  }

  QStringList messages;

 private:
  fw::MessageBoxHandler previousBox_;
};

}  // namespace webchartstest
