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
  // Builds the four menus. Use Instance() for the application's bar. The
  // builders are virtual, but called from here they are always this class's:
  // C++ does not reach a subclass's override from a base constructor, so a
  // subclass that builds other menus calls its own builders itself.
  MainMenuBar();

  // The shared bar, built on the first call.
  static fw::Ref<MainMenuBar> Instance();

 protected:
  virtual void FileMenu();
  virtual void EditMenu();
  virtual void WindowMenu();
  virtual void HelpMenu();
};
