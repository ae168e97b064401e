#pragma once
// Shared set-up of the button window tests: the window opened by pressing
// the "Button" card on the main window, made active, with the fonts the
// system reports replaced by a fixed list and message boxes recorded.

#include "demos/button/ButtonDemos.h"
#include "demos/button/wndButton.h"
#include "tests/demos/DemoFromMainWindow.h"

#include "controls/button/KestovaButton.h"
#include "framework/core/System.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"

#include <QApplication>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <optional>

namespace buttondemotest {

// The fonts the window lists while a test runs, unsorted on purpose.
inline QStringList TestFonts() {
  return {QStringLiteral("Zapf"), QStringLiteral("arial"), QStringLiteral("Courier"), QStringLiteral("DejaVu Sans")};
}

class ButtonWindowTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    previousFonts_ = fw::System::SetFontList(TestFonts());
    SetUpWith({{QStringLiteral("wndButton"), [this](const fw::Ref<fw::DatabaseRow>& row) -> windowProductDemo* {
                  auto* w = new wndButton(row);
                  // Runs before the window opens, as a design value would.
                  if (beforeOpening) beforeOpening(*w);
                  return w;
                }}});
  }
  void TearDown() override {
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    DemoFromMainWindow::TearDown();
    fw::System::SetFontList(previousFonts_);
  }

  // Opens the window from its card and makes it the active window.
  wndButton* Open() {
    wndButton* w = OpenFromCard<wndButton>(QStringLiteral("Button"));
    if (!w) return nullptr;
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
    return w;
  }

  // The log's rows (one column each).
  static QStringList Rows(const fw::DesktopListBox& list) { return demotest::RowsAsText(list); }

  std::function<void(wndButton&)> beforeOpening;

 private:
  std::optional<QStringList> previousFonts_;
};

// The same, with the window opened for every test.
class OpenButtonWindowTest : public ButtonWindowTest {
 protected:
  void SetUp() override {
    ButtonWindowTest::SetUp();
    w = Open();
    ASSERT_NE(w, nullptr);
    button = w->KestovaButton1();
  }
  wndButton* w = nullptr;
  KestovaButton* button = nullptr;
};

inline bool Near(const QColor& a, const QColor& b, int tolerance = 6) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace buttondemotest
