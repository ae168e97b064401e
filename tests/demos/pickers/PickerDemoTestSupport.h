#pragma once
// Shared set-up of the picker demonstration tests: the library's window
// classes registered with the product dispatch, each window opened by
// pressing its card on the main window, a fixed list of fonts in place of
// the installed ones and an application-data folder of the test's own (the
// font picker writes its favourites and recent fonts there).

#include "demos/pickers/PickerDemos.h"
#include "framework/core/System.h"
#include "framework/io/SpecialFolder.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QCoreApplication>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace pickerdemotest {

// The system's fonts, as the tests see them, in no particular order.
inline QStringList TestFonts() {
  return {QStringLiteral("Courier New"), QStringLiteral("bariol"), QStringLiteral("Arial"),
          QStringLiteral("ARIAL BLACK")};
}

// A control's place and size on its window.
inline QRect boundsOf(const fw::DesktopUIControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

class PickerDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    previousFonts_ = fw::System::SetFontList(TestFonts());
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, dataDir_.path());
    SetUpWith(PickerDemos::WindowClasses());
  }
  void TearDown() override {
    DemoFromMainWindow::TearDown();
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
    fw::System::SetFontList(previousFonts_);
  }

  // Lets what the opening posted (deferred layouts, repaints) run.
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  QTemporaryDir dataDir_;

 private:
  std::optional<QStringList> previousFonts_;
};

}  // namespace pickerdemotest
