// The window's menu bar (its items, Quit, the Edit items' states) and the
// Editing page, whose buttons act on the editor whatever has the focus.

#include "demos/simpleeditor/windowSimpleEditor.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopMenuItem.h"

namespace {
// Ticks (sixtieths of a second) the window must have been active before
// opening a menu asks the editor's page for its selection and text.
constexpr int64_t kSettleTicks = 100;
}  // namespace

// ---- Menu items ---------------------------------------------------------------------------

fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::menuItem(const QString& name) const {
  const fw::Ref<fw::DesktopMenuBar>& bar = MenuBar();
  if (!bar) throw fw::NilObjectException(QStringLiteral("The window has no menu bar"));
  if (fw::Ref<fw::DesktopMenuItem> item = bar->Find(name)) return item;
  throw fw::NilObjectException(QStringLiteral("No menu item ") + name);
}

fw::Ref<fw::DesktopQuitMenuItem> windowSimpleEditor::FileQuit() const {
  auto quit = fw::As<fw::DesktopQuitMenuItem>(menuItem(QStringLiteral("FileQuit")));
  if (!quit) throw fw::NilObjectException(QStringLiteral("FileQuit is no quit item"));
  return quit;
}

// clang-format off
fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::FileMenu() const { return menuItem(QStringLiteral("FileMenu")); }
fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::EditMenu() const { return menuItem(QStringLiteral("EditMenu")); }
fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::EditUndo() const { return menuItem(QStringLiteral("EditUndo")); }
fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::EditRedo() const { return menuItem(QStringLiteral("EditRedo")); }
fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::UntitledMenu1() const { return menuItem(QStringLiteral("UntitledMenu1")); }
fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::EditCut() const { return menuItem(QStringLiteral("EditCut")); }
fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::EditCopy() const { return menuItem(QStringLiteral("EditCopy")); }
fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::EditPaste() const { return menuItem(QStringLiteral("EditPaste")); }
fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::EditClear() const { return menuItem(QStringLiteral("EditClear")); }
fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::UntitledMenu0() const { return menuItem(QStringLiteral("UntitledMenu0")); }
fw::Ref<fw::DesktopMenuItem> windowSimpleEditor::EditSelectAll() const { return menuItem(QStringLiteral("EditSelectAll")); }

fw::DesktopButton* windowSimpleEditor::btnSpellcheck() const { return control<fw::DesktopButton>(QStringLiteral("btnSpellcheck")); }
fw::DesktopButton* windowSimpleEditor::btnSelAll() const { return control<fw::DesktopButton>(QStringLiteral("btnSelAll")); }
fw::DesktopButton* windowSimpleEditor::btnDelete() const { return control<fw::DesktopButton>(QStringLiteral("btnDelete")); }
fw::DesktopButton* windowSimpleEditor::btnCut() const { return control<fw::DesktopButton>(QStringLiteral("btnCut")); }
fw::DesktopButton* windowSimpleEditor::btnPaste() const { return control<fw::DesktopButton>(QStringLiteral("btnPaste")); }
fw::DesktopButton* windowSimpleEditor::btnCopy() const { return control<fw::DesktopButton>(QStringLiteral("btnCopy")); }
fw::DesktopButton* windowSimpleEditor::btnRedo() const { return control<fw::DesktopButton>(QStringLiteral("btnRedo")); }
fw::DesktopButton* windowSimpleEditor::btnUndo() const { return control<fw::DesktopButton>(QStringLiteral("btnUndo")); }
// clang-format on

// ---- Menu handlers ------------------------------------------------------------------------
// The Edit items are the focused control's (the editor, the code editor and
// the viewer register their own); the window answers Quit alone.

void windowSimpleEditor::AddMenuHandlers() {
  AddMenuHandler(QStringLiteral("FileQuit"), [this] { return fileQuitAction(); });
}

bool windowSimpleEditor::fileQuitAction() {
  // This window only: the application and its other windows stay.
  Close();
  return true;
}

void windowSimpleEditor::windowMenuBarSelected() {
  KestovaSimpleEditor* editor = kwhMain();
  // From what the editor stores and the clipboard: no question to the page.
  EditUndo()->Enabled(editor->CanUndo());
  EditRedo()->Enabled(editor->CanRedo());
  EditPaste()->Enabled(fw::Clipboard().TextAvailable());
  // The selection and text are asked of the page only once the window has
  // been active a while, so a menu opened right after activation waits on
  // nothing; the three items keep their states meanwhile.
  if (!isActivated || fw::System::Ticks() - lastActivate <= kSettleTicks) return;
  const bool selected = editor->SelLength() > 0;
  EditCopy()->Enabled(selected);
  EditCut()->Enabled(selected);
  EditSelectAll()->Enabled(!editor->PlainText().isEmpty());
}

// ---- Editing page -------------------------------------------------------------------------

void windowSimpleEditor::connectEditingPage() {
  const std::pair<fw::DesktopButton* (windowSimpleEditor::*)() const, void (windowSimpleEditor::*)()> buttons[] = {
      {&windowSimpleEditor::btnSpellcheck, &windowSimpleEditor::btnSpellcheckPressed},
      {&windowSimpleEditor::btnSelAll, &windowSimpleEditor::btnSelAllPressed},
      {&windowSimpleEditor::btnDelete, &windowSimpleEditor::btnDeletePressed},
      {&windowSimpleEditor::btnCut, &windowSimpleEditor::btnCutPressed},
      {&windowSimpleEditor::btnPaste, &windowSimpleEditor::btnPastePressed},
      {&windowSimpleEditor::btnCopy, &windowSimpleEditor::btnCopyPressed},
      {&windowSimpleEditor::btnRedo, &windowSimpleEditor::btnRedoPressed},
      {&windowSimpleEditor::btnUndo, &windowSimpleEditor::btnUndoPressed},
  };
  for (const auto& [button, handler] : buttons)
    std::invoke(button, this)->Pressed = [this, handler = handler] { std::invoke(handler, this); };
}

void windowSimpleEditor::btnUndoPressed() { kwhMain()->Undo(); }
void windowSimpleEditor::btnRedoPressed() { kwhMain()->Redo(); }
void windowSimpleEditor::btnCopyPressed() { kwhMain()->Copy(); }
void windowSimpleEditor::btnPastePressed() { kwhMain()->Paste(); }
void windowSimpleEditor::btnCutPressed() { kwhMain()->Cut(); }
void windowSimpleEditor::btnDeletePressed() { kwhMain()->Delete(); }
void windowSimpleEditor::btnSelAllPressed() { kwhMain()->SelectAll(); }

void windowSimpleEditor::btnSpellcheckPressed() {
  KestovaSimpleEditor* editor = kwhMain();
  editor->SpellCheck(!editor->SpellCheck());
}
