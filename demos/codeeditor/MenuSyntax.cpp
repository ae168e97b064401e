#include "demos/codeeditor/MenuSyntax.h"

namespace {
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

void MenuSyntax::addMenu(const QString& name, const QString& text) {
  auto item = fw::New<fw::DesktopMenuItem>();
  item->Name(name);
  item->AutoEnabled(true);
  item->Text(text);
  item->Visible(true);
  item->Shortcut(QString());
  AddMenu(item);
}

fw::Ref<fw::DesktopMenuItem> MenuSyntax::addItem(const QString& menu, fw::Ref<fw::DesktopMenuItem> item,
                                                 const QString& name, const QString& text, const QString& shortcut) {
  item->Name(name);
  item->AutoEnabled(true);
  item->Text(text);
  item->Visible(true);
  if (!item->IsSeparator()) item->Shortcut(shortcut);
  Child(menu)->AddMenu(item);
  return item;
}

void MenuSyntax::FileMenu() {
  const QString menu = QStringLiteral("FileMenu");
  addMenu(menu, QStringLiteral("&File"));
  addItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("FilePrint"), QStringLiteral("&Print"),
          QStringLiteral("Ctrl+P"));
  addItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("UntitledSeparator0"), QString::fromLatin1(kSeparator));
  addItem(menu, fw::New<fw::DesktopQuitMenuItem>(), QStringLiteral("FileQuit"), QStringLiteral("&Quit"),
          QStringLiteral("Ctrl+Q"));
}

void MenuSyntax::EditMenu() {
  const QString menu = QStringLiteral("EditMenu");
  const QString separator = QString::fromLatin1(kSeparator);
  auto plain = [] { return fw::New<fw::DesktopMenuItem>(); };
  addMenu(menu, QStringLiteral("&Edit"));
  addItem(menu, plain(), QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"));
  addItem(menu, plain(), QStringLiteral("EditSeparator1"), separator);
  addItem(menu, plain(), QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
  addItem(menu, plain(), QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
  addItem(menu, plain(), QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
  // Delete has no shortcut: the Delete key belongs to the focused control.
  addItem(menu, plain(), QStringLiteral("EditClear"), QStringLiteral("&Delete"));
  addItem(menu, plain(), QStringLiteral("EditSeparator2"), separator);
  addItem(menu, plain(), QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"));
  addItem(menu, plain(), QStringLiteral("UntitledSeparator"), separator);
  // Only shows an Alt shortcut; nothing answers it, so it is shown disabled.
  addItem(menu, plain(), QStringLiteral("MenuAltTest"), QStringLiteral("Alt Key Test"), QStringLiteral("Alt+X"))
      ->Enabled(false);
  addItem(menu, plain(), QStringLiteral("UntitledSeparator1"), separator);
  addItem(menu, plain(), QStringLiteral("EditFind"), QStringLiteral("&Find"), QStringLiteral("Ctrl+F"));
  addItem(menu, plain(), QStringLiteral("EditReplace"), QStringLiteral("&Replace"), QStringLiteral("Ctrl+H"));
  addItem(menu, plain(), QStringLiteral("UntitledSeparator2"), separator);
  addItem(menu, plain(), QStringLiteral("EditGotoLine"), QStringLiteral("Goto &Line"), QStringLiteral("Ctrl+G"));
}
