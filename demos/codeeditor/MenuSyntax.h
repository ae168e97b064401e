#pragma once
// The code editor window's menu bar: File (Print, Quit) and Edit (Undo, the
// clipboard commands, Delete, Select All, an Alt-shortcut sample, Find,
// Replace, Goto Line). The bar answers nothing itself: Print is the
// window's, Quit the framework's quit item, and the Edit items reach the
// focused editor through the handlers it registers under their names. There
// is no "EditRedo" item. One bar model serves the whole run; each window
// shows it as a bar of its own.

#include "framework/core/Ref.h"
#include "framework/ui/DesktopMenuItem.h"

class MenuSyntax : public fw::DesktopMenuBar {
 public:
  // Builds File, then Edit. Use Instance() for the shared bar.
  MenuSyntax();

  // The shared bar, built on the first call.
  static fw::Ref<MenuSyntax> Instance();

 protected:
  void FileMenu();
  void EditMenu();
};
