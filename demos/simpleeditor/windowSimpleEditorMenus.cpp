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
  AddMenuHandler(QStringLiteral("FileQuit"), [this] { return FileQuit_Action(); });
}

bool windowSimpleEditor::FileQuit_Action() {
  // This window only: the application and its other windows stay.
  Close();
  return true;
}

void windowSimpleEditor::window_MenuBarSelected() {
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
      {&windowSimpleEditor::btnSpellcheck, &windowSimpleEditor::btnSpellcheck_Pressed},
      {&windowSimpleEditor::btnSelAll, &windowSimpleEditor::btnSelAll_Pressed},
      {&windowSimpleEditor::btnDelete, &windowSimpleEditor::btnDelete_Pressed},
      {&windowSimpleEditor::btnCut, &windowSimpleEditor::btnCut_Pressed},
      {&windowSimpleEditor::btnPaste, &windowSimpleEditor::btnPaste_Pressed},
      {&windowSimpleEditor::btnCopy, &windowSimpleEditor::btnCopy_Pressed},
      {&windowSimpleEditor::btnRedo, &windowSimpleEditor::btnRedo_Pressed},
      {&windowSimpleEditor::btnUndo, &windowSimpleEditor::btnUndo_Pressed},
  };
  for (const auto& [button, handler] : buttons)
    std::invoke(button, this)->Pressed = [this, handler] { std::invoke(handler, this); };
}

void windowSimpleEditor::btnUndo_Pressed() { kwhMain()->Undo(); }
void windowSimpleEditor::btnRedo_Pressed() { kwhMain()->Redo(); }
void windowSimpleEditor::btnCopy_Pressed() { kwhMain()->Copy(); }
void windowSimpleEditor::btnPaste_Pressed() { kwhMain()->Paste(); }
void windowSimpleEditor::btnCut_Pressed() { kwhMain()->Cut(); }
void windowSimpleEditor::btnDelete_Pressed() { kwhMain()->Delete(); }
void windowSimpleEditor::btnSelAll_Pressed() { kwhMain()->SelectAll(); }

void windowSimpleEditor::btnSpellcheck_Pressed() {
  KestovaSimpleEditor* editor = kwhMain();
  editor->SpellCheck(!editor->SpellCheck());
}
