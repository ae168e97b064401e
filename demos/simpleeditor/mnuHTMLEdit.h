#pragma once
// The simple editor window's menu bar: File (Quit) and Edit (Undo, Redo,
// the clipboard commands, Delete, Select All). The bar answers nothing
// itself: the window takes Quit (closing itself only) and the Edit items
// reach the focused control through the handlers it registers under their
// names. One bar model serves the whole run; each window shows it as a bar
// of its own and sets the Edit items' states as a menu opens.

#include "framework/core/Ref.h"
#include "framework/ui/DesktopMenuItem.h"

class mnuHTMLEdit : public fw::DesktopMenuBar {
 public:
  // Builds File, then Edit. Use Instance() for the shared bar.
  mnuHTMLEdit();

  // The shared bar, built on the first call.
  static fw::Ref<mnuHTMLEdit> Instance();

 protected:
  void FileMenu();
  void EditMenu();
};
