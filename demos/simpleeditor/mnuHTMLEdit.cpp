/*
 * Fills a menu bar with its File and Edit menus as it is constructed and shares one such bar
 * through Instance(). Items get a name, a caption and in most cases a shortcut, but no action
 * here, so code that answers a command goes by the item's name.
 */
#include "demos/simpleeditor/mnuHTMLEdit.h"

mnuHTMLEdit::mnuHTMLEdit() {
  FileMenu();
  EditMenu();
}

fw::Ref<mnuHTMLEdit> mnuHTMLEdit::Instance() {
  // Stored only once fully built, so a failed build is tried again.
  static fw::Ref<mnuHTMLEdit> bar;
  if (!bar) bar = fw::New<mnuHTMLEdit>();
  return bar;
}

void mnuHTMLEdit::FileMenu() {
  const QString menu = QStringLiteral("FileMenu");
  // Items are attached by the menu's name, so the menu is added before them.
  AddNamedMenu(menu, QStringLiteral("&File"));
  AddNamedItem(menu, fw::New<fw::DesktopQuitMenuItem>(), QStringLiteral("FileQuit"), QStringLiteral("&Quit"),
               QStringLiteral("Ctrl+Q"));
}

void mnuHTMLEdit::EditMenu() {
  const QString menu = QStringLiteral("EditMenu");
  const QString separator = QString::fromLatin1(kSeparator);
  // Gives a fresh item per call, since each entry needs an object of its own.
  auto plain = [] { return fw::New<fw::DesktopMenuItem>(); };
  AddNamedMenu(menu, QStringLiteral("&Edit"));
  AddNamedItem(menu, plain(), QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"));
  AddNamedItem(menu, plain(), QStringLiteral("EditRedo"), QStringLiteral("Redo"), QStringLiteral("Ctrl+Y"));
  // Separators are items too and get distinct names, UntitledMenu1 here and UntitledMenu0 below.
  AddNamedItem(menu, plain(), QStringLiteral("UntitledMenu1"), separator);
  AddNamedItem(menu, plain(), QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
  AddNamedItem(menu, plain(), QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
  AddNamedItem(menu, plain(), QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
  // Delete has no shortcut: the Delete key belongs to the focused control.
  AddNamedItem(menu, plain(), QStringLiteral("EditClear"), QStringLiteral("&Delete"), QString());
  AddNamedItem(menu, plain(), QStringLiteral("UntitledMenu0"), separator);
  AddNamedItem(menu, plain(), QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"),
               QStringLiteral("Ctrl+A"));
}
