#pragma once
// Shared set-up of the utilities demonstration tests: the library's window
// classes registered with the product dispatch, each window opened by
// pressing its card on the main window, an application-data folder of the
// test's own (the settings window's store writes there) and the message
// boxes answered and recorded.

#include "demos/utilities/UtilityDemos.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/MessageBox.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QStringList>
#include <QTemporaryDir>

namespace utilitydemotest {

class UtilityDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, dataDir_.path());
    SetUpWith(UtilityDemos::WindowClasses());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
  }
  void TearDown() override {
    fw::SetMessageBoxHandler(std::move(previousBox_));
    DemoFromMainWindow::TearDown();
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
  }

  QTemporaryDir dataDir_;
  QStringList messages;

 private:
  fw::MessageBoxHandler previousBox_;
};

}  // namespace utilitydemotest
