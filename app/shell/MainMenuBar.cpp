/*
 * Fills the menu bar from its constructor and shares one instance through a static slot. Each
 * builder adds its menu first and then passes that menu's name with every item, so the two names
 * must match. Run asks for the instance after the App object exists and hands it to the
 * application.
 */
#include "app/shell/MainMenuBar.h"

namespace {
// A function-local static is made at first use, so it does not depend on the initialization order
// of other files. The reference lets Instance fill the slot.
fw::Ref<MainMenuBar>& instanceSlot() {
  static fw::Ref<MainMenuBar> bar;
  return bar;
}
}  // namespace

MainMenuBar::MainMenuBar() {
  FileMenu();
  EditMenu();
  WindowMenu();
  HelpMenu();
}

fw::Ref<MainMenuBar> MainMenuBar::Instance() {
  fw::Ref<MainMenuBar>& bar = instanceSlot();
  // If the constructor throws, the slot stays empty and the next call builds again.
  if (!bar) bar = fw::New<MainMenuBar>();
  return bar;
}

void MainMenuBar::FileMenu() {
  AddNamedMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
  AddNamedItem(QStringLiteral("FileMenu"), fw::New<fw::DesktopQuitMenuItem>(), QStringLiteral("FileQuit"),
               QStringLiteral("&Quit"), QStringLiteral("Ctrl+Q"));
}

void MainMenuBar::EditMenu() {
  const QString menu = QStringLiteral("EditMenu");
  const QString separator = QString::fromLatin1(kSeparator);
  AddNamedMenu(menu, QStringLiteral("&Edit"));
  AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditUndo"), QStringLiteral("&Undo"),
               QStringLiteral("Ctrl+Z"));
  // Separators are ordinary items with the separator text, each under its own name and without a
  // shortcut.
  AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditSeparator1"), separator);
  // The ampersand marks the access key: T here, since Copy uses C.
  AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditCut"), QStringLiteral("Cu&t"),
               QStringLiteral("Ctrl+X"));
  AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditCopy"), QStringLiteral("&Copy"),
               QStringLiteral("Ctrl+C"));
  AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditPaste"), QStringLiteral("&Paste"),
               QStringLiteral("Ctrl+V"));
  // Delete has no shortcut: the Delete key belongs to the focused control.
  AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditClear"), QStringLiteral("&Delete"));
  AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditSeparator2"), separator);
  AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"),
               QStringLiteral("Ctrl+A"));
}

void MainMenuBar::WindowMenu() { AddNamedMenu(QStringLiteral("WindowMenu"), QStringLiteral("Window")); }

void MainMenuBar::HelpMenu() { AddNamedMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help")); }
