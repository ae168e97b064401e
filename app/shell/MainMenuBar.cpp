#include "app/shell/MainMenuBar.h"

namespace {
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
  if (!bar) bar = fw::New<MainMenuBar>();
  return bar;
}

fw::Ref<fw::DesktopMenuItem> MainMenuBar::makeItem(fw::Ref<fw::DesktopMenuItem> item, const QString& name,
                                                   const QString& text, const QString& shortcut) {
  item->Name(name);
  item->AutoEnabled(true);
  item->Text(text);
  item->Visible(true);
  if (!item->IsSeparator()) item->Shortcut(shortcut);
  return item;
}

void MainMenuBar::addMenu(const QString& name, const QString& text) {
  AddMenu(makeItem(fw::New<fw::DesktopMenuItem>(), name, text, QString()));
}

void MainMenuBar::addItem(const QString& menu, fw::Ref<fw::DesktopMenuItem> item, const QString& name,
                          const QString& text, const QString& shortcut) {
  Child(menu)->AddMenu(makeItem(std::move(item), name, text, shortcut));
}

void MainMenuBar::FileMenu() {
  addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
  addItem(QStringLiteral("FileMenu"), fw::New<fw::DesktopQuitMenuItem>(), QStringLiteral("FileQuit"),
          QStringLiteral("&Quit"), QStringLiteral("Ctrl+Q"));
}

void MainMenuBar::EditMenu() {
  const QString menu = QStringLiteral("EditMenu");
  const QString separator = QString::fromLatin1(kSeparator);
  addMenu(menu, QStringLiteral("&Edit"));
  addItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditUndo"), QStringLiteral("&Undo"),
          QStringLiteral("Ctrl+Z"));
  addItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditSeparator1"), separator);
  addItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditCut"), QStringLiteral("Cu&t"),
          QStringLiteral("Ctrl+X"));
  addItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditCopy"), QStringLiteral("&Copy"),
          QStringLiteral("Ctrl+C"));
  addItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditPaste"), QStringLiteral("&Paste"),
          QStringLiteral("Ctrl+V"));
  // Delete has no shortcut: the Delete key belongs to the focused control.
  addItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditClear"), QStringLiteral("&Delete"));
  addItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditSeparator2"), separator);
  addItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"),
          QStringLiteral("Ctrl+A"));
}

void MainMenuBar::WindowMenu() { addMenu(QStringLiteral("WindowMenu"), QStringLiteral("Window")); }

void MainMenuBar::HelpMenu() { addMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help")); }
