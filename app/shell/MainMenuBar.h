#pragma once
// The application's menu bar: File (Quit), Edit (the standard editing
// commands) and the empty Window and Help menus. Every action is the
// platform's: Quit quits, and the Edit items reach the focused control
// through the handlers registered under their names (EditUndo, EditCut,
// EditCopy, EditPaste, EditClear, EditSelectAll). One instance is shared by
// the whole run.

#include "framework/core/Ref.h"
#include "framework/ui/DesktopMenuItem.h"

class MainMenuBar : public fw::DesktopMenuBar {
 public:
  // Builds the four menus. Use Instance() for the application's bar.
  MainMenuBar();

  // The shared bar, built on the first call.
  static fw::Ref<MainMenuBar> Instance();

 protected:
  void FileMenu();
  void EditMenu();
  void WindowMenu();
  void HelpMenu();
};
