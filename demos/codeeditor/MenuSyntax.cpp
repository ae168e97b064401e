/*
 * Builds the File and Edit menus and gives every caller of Instance the same bar. The constructor
 * runs both builders; each adds its menu under a name first and then attaches the items to that
 * name. Item names such as FilePrint or EditCopy are what handlers are registered under, so a
 * caption can change freely while a changed name cuts the item off from its handler.
 */
#include "demos/codeeditor/MenuSyntax.h"

namespace {
// Function-local static: the reference starts empty at the first call and then holds the bar until
// the program ends.
fw::Ref<MenuSyntax>& instanceSlot() {
  static fw::Ref<MenuSyntax> bar;
  return bar;
}
}  // namespace

MenuSyntax::MenuSyntax() {
  FileMenu();
  EditMenu();
}

fw::Ref<MenuSyntax> MenuSyntax::Instance() {
  fw::Ref<MenuSyntax>& slot = instanceSlot();
  // Stored only once fully built, so a failed build is tried again.
  if (!slot) {
    auto bar = fw::New<MenuSyntax>();
    slot = bar;
  }
  return slot;
}

void MenuSyntax::FileMenu() {
  const QString menu = QStringLiteral("FileMenu");
  AddNamedMenu(menu, QStringLiteral("&File"));
  // wndSyntax::AddMenuHandlers registers the print action under this item name, so the two strings
  // must stay equal.
  AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("FilePrint"), QStringLiteral("&Print"),
               QStringLiteral("Ctrl+P"));
  AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("UntitledSeparator0"),
               QString::fromLatin1(kSeparator));
  AddNamedItem(menu, fw::New<fw::DesktopQuitMenuItem>(), QStringLiteral("FileQuit"), QStringLiteral("&Quit"),
               QStringLiteral("Ctrl+Q"));
}

void MenuSyntax::EditMenu() {
  const QString menu = QStringLiteral("EditMenu");
  const QString separator = QString::fromLatin1(kSeparator);
  // Makes a new item at each call, because name, caption and shortcut belong to one item.
  auto plain = [] { return fw::New<fw::DesktopMenuItem>(); };
  AddNamedMenu(menu, QStringLiteral("&Edit"));
  AddNamedItem(menu, plain(), QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"));
  // Separators carry names too, and no two items of this menu share one.
  AddNamedItem(menu, plain(), QStringLiteral("EditSeparator1"), separator);
  AddNamedItem(menu, plain(), QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
  AddNamedItem(menu, plain(), QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
  AddNamedItem(menu, plain(), QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
  // Delete has no shortcut: the Delete key belongs to the focused control.
  AddNamedItem(menu, plain(), QStringLiteral("EditClear"), QStringLiteral("&Delete"));
  AddNamedItem(menu, plain(), QStringLiteral("EditSeparator2"), separator);
  AddNamedItem(menu, plain(), QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"));
  AddNamedItem(menu, plain(), QStringLiteral("UntitledSeparator"), separator);
  // Only shows an Alt shortcut; nothing answers it, so it is shown disabled.
  AddNamedItem(menu, plain(), QStringLiteral("MenuAltTest"), QStringLiteral("Alt Key Test"), QStringLiteral("Alt+X"))
      ->Enabled(false);
  AddNamedItem(menu, plain(), QStringLiteral("UntitledSeparator1"), separator);
  AddNamedItem(menu, plain(), QStringLiteral("EditFind"), QStringLiteral("&Find"), QStringLiteral("Ctrl+F"));
  AddNamedItem(menu, plain(), QStringLiteral("EditReplace"), QStringLiteral("&Replace"), QStringLiteral("Ctrl+H"));
  AddNamedItem(menu, plain(), QStringLiteral("UntitledSeparator2"), separator);
  AddNamedItem(menu, plain(), QStringLiteral("EditGotoLine"), QStringLiteral("Goto &Line"), QStringLiteral("Ctrl+G"));
}
