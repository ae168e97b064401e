#pragma once
// Shared set-up of the command bar, drill-down menu and menu window tests:
// the library's window classes registered with the product dispatch, each
// window opened by pressing its card on the main window, on the fixture's
// fake clock; menus answered through the pop-up seam and tooltips recorded,
// so that no menu loop runs and no tooltip shows.

#include "demos/menus/MenuDemos.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <vector>

namespace menudemotest {

// The demonstration header's height: every control moves down by it.
constexpr int kHeader = 74;

class MenuDemoTest : public demotest::DemoFromMainWindow {
 protected:
  using MenuRef = fw::Ref<fw::DesktopMenuItem>;

  void SetUp() override {
    SetUpWith(MenuDemos::WindowClasses());
    fw::DesktopApplication::SetTooltipRecorder(
        [this](const fw::DesktopApplication::TooltipCall& call) { tips.push_back(call); });
    fw::DesktopMenuItem::SetPopUpHook([this](fw::DesktopMenuItem& menu, int, int) -> MenuRef {
      QStringList texts;
      for (int i = 0; i < menu.Count(); ++i) texts << menu.MenuAt(i)->Text();
      popped.push_back(texts);
      return choose ? choose(menu) : nullptr;
    });
  }
  void TearDown() override {
    fw::DesktopMenuItem::SetPopUpHook({});
    fw::DesktopApplication::SetTooltipRecorder({});
    DemoFromMainWindow::TearDown();
  }

  // Lets what the opening posted (deferred layouts, repaints) run.
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  // The next pop-up menus answer the entry with this text (a submenu's
  // entries too), or none when it has none.
  void chooseText(const QString& text) {
    choose = [text](fw::DesktopMenuItem& menu) -> MenuRef { return find(menu, text); };
  }
  static MenuRef find(fw::DesktopMenuItem& menu, const QString& text) {
    for (int i = 0; i < menu.Count(); ++i) {
      MenuRef row = menu.MenuAt(i);
      if (row->Text() == text) return row;
      if (MenuRef inner = find(*row, text)) return inner;
    }
    return nullptr;
  }

  std::vector<fw::DesktopApplication::TooltipCall> tips;
  // The entries of each menu popped up, in order.
  std::vector<QStringList> popped;
  std::function<MenuRef(fw::DesktopMenuItem&)> choose;
};

}  // namespace menudemotest
