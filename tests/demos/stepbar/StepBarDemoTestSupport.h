#pragma once
// Shared set-up of the step bar and task list window tests: the library's
// window classes registered with the product dispatch, each window opened by
// pressing its card on the main window, a fixed font list in place of the
// installed fonts, the message boxes recorded instead of shown, and each
// modal window handed to the test's own hook instead of a modal loop.

#include "demos/stepbar/StepBarDemos.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/MessageBox.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QCoreApplication>
#include <QRect>
#include <QStringList>

#include <functional>
#include <optional>

namespace stepbardemotest {

// The system's fonts, as the tests see them, in the platform's order.
inline QStringList TestFonts() {
  return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Mono")};
}

// A control's place and size on its window.
inline QRect boundsOf(const fw::DesktopUIControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

class StepBarDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    previousFonts_ = fw::System::SetFontList(TestFonts());
    SetUpWith(StepBarDemos::WindowClasses());
    // After the fixture's own set-up, which answers message boxes itself.
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& text) { boxes << text; });
    fw::DesktopWindow::SetModalHook([this](fw::DesktopWindow& modal) {
      ++modalsShown;
      if (onModal) onModal(modal);
      // A window the test left open would run a modal loop headless.
      if (!modal.IsClosed()) modal.Close();
    });
  }
  void TearDown() override {
    fw::DesktopWindow::SetModalHook(nullptr);
    fw::SetMessageBoxHandler(previousBox_);
    DemoFromMainWindow::TearDown();
    fw::System::SetFontList(previousFonts_);
  }

  // Lets what the opening posted (deferred layouts, repaints) run.
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  // The texts of the message boxes shown, oldest first.
  QStringList boxes;
  // What the test does with each modal window while it is shown.
  std::function<void(fw::DesktopWindow&)> onModal;
  int modalsShown = 0;

 private:
  std::optional<QStringList> previousFonts_;
  fw::MessageBoxHandler previousBox_;
};

}  // namespace stepbardemotest
