// The editor's operations may be overridden, and its own paths reach the
// overrides: each edit-menu command calls its operation, and the window's
// Focus gives the focus through the editor's SetFocus. One subclass
// overrides every public operation, so it compiles only while each is
// virtual. Without a page: the commands' scripts go to a recorder.

#include "tests/support/OverrideRoutes.h"
#include "tests/webcontrols/syntaxeditor/SyntaxEditorTestSupport.h"

#include <gtest/gtest.h>

namespace syntaxeditoroverride {

// Every public operation and SetFocus, counted on arrival, then the
// editor's own.
class Overriding : public TestEditor {
 public:
  // Public, because the check lambdas in the route table read it from outside the class. It isn't
  // declared mutable and note() is const, so Count must stay callable on a const object.
  kestova::test::OverrideCalls calls;

  // The pattern for all the overrides below: count first, then forward the same arguments.
  // Counting first records the arrival whatever the base does with the call. The TestEditor::
  // qualifier is essential, since a plain call would dispatch back to this override and recurse
  // without end.
  void AddAnnotation(int64_t row, const QString& text, AnnotationTypes type) override {
    note("AddAnnotation");
    TestEditor::AddAnnotation(row, text, type);
  }
  void ClearAnnotations() override { note("ClearAnnotations"); TestEditor::ClearAnnotations(); }
  void RemoveAnnotation(int64_t row) override { note("RemoveAnnotation"); TestEditor::RemoveAnnotation(row); }
  void AddBreakpoint(int64_t row) override { note("AddBreakpoint"); TestEditor::AddBreakpoint(row); }
  void ClearBreakpoints() override { note("ClearBreakpoints"); TestEditor::ClearBreakpoints(); }
  // One of the two const operations here, the other being GetLine. They are why note() has to be
  // const.
  bool IsBreakpoint(int64_t row) const override { note("IsBreakpoint"); return TestEditor::IsBreakpoint(row); }
  void RemoveBreakpoint(int64_t row) override { note("RemoveBreakpoint"); TestEditor::RemoveBreakpoint(row); }
  void AddMode(const QString& name, const QString& script) override {
    note("AddMode");
    TestEditor::AddMode(name, script);
  }
  void AddTheme(const QString& name, const QString& script) override {
    note("AddTheme");
    TestEditor::AddTheme(name, script);
  }
  // Three of the four flags could be swapped among themselves, or all four, and still compile, so
  // the forwarded order has to be kept by hand: backwards, wrap, caseSensitive, wholeWord.
  void Find(const QString& text, bool backwards, bool wrap, bool caseSensitive, bool wholeWord) override {
    note("Find");
    TestEditor::Find(text, backwards, wrap, caseSensitive, wholeWord);
  }
  void FindAll(const QString& text) override { note("FindAll"); TestEditor::FindAll(text); }
  void FindNext() override { note("FindNext"); TestEditor::FindNext(); }
  void FindPrev() override { note("FindPrev"); TestEditor::FindPrev(); }
  void Replace(const QString& text) override { note("Replace"); TestEditor::Replace(text); }
  void ReplaceAll(const QString& text) override { note("ReplaceAll"); TestEditor::ReplaceAll(text); }
  // The EditFind command is expected here and not at Find. In the same way EditReplace is expected
  // at ShowReplace.
  void ShowFind() override { note("ShowFind"); TestEditor::ShowFind(); }
  void ShowReplace() override { note("ShowReplace"); TestEditor::ShowReplace(); }
  void Fold() override { note("Fold"); TestEditor::Fold(); }
  void FoldAll() override { note("FoldAll"); TestEditor::FoldAll(); }
  void Unfold() override { note("Unfold"); TestEditor::Unfold(); }
  void UnfoldAll() override { note("UnfoldAll"); TestEditor::UnfoldAll(); }
  // The optional goes back just as the base returned it, so a caller can still tell no value from
  // an empty list.
  std::optional<std::vector<fw::Ref<fw::Dictionary>>> GetFolds() override {
    note("GetFolds");
    return TestEditor::GetFolds();
  }
  bool IsRowFolded(int64_t row) override { note("IsRowFolded"); return TestEditor::IsRowFolded(row); }
  QString GetLine(int64_t row) const override { note("GetLine"); return TestEditor::GetLine(row); }
  void GotoLine(int64_t line) override { note("GotoLine"); TestEditor::GotoLine(line); }
  void InsertText(const QString& text) override { note("InsertText"); TestEditor::InsertText(text); }
  void InsertLines(const QStringList& lines) override { note("InsertLines"); TestEditor::InsertLines(lines); }
  // The count ignores the prompt, so the EditGotoLine row holds whatever text the command passes.
  void ShowGotoLine(const QString& prompt) override { note("ShowGotoLine"); TestEditor::ShowGotoLine(prompt); }
  void Copy() override { note("Copy"); TestEditor::Copy(); }
  void Cut() override { note("Cut"); TestEditor::Cut(); }
  // Two menu commands end here, EditDelete and EditClear. Each has its own row and so its own
  // editor, which is why both can expect a count of exactly 1.
  void Delete() override { note("Delete"); TestEditor::Delete(); }
  void Paste() override { note("Paste"); TestEditor::Paste(); }
  void ClearHistory() override { note("ClearHistory"); TestEditor::ClearHistory(); }
  void Redo() override { note("Redo"); TestEditor::Redo(); }
  void Undo() override { note("Undo"); TestEditor::Undo(); }
  void CenterSelection() override { note("CenterSelection"); TestEditor::CenterSelection(); }
  void CommentBlockToggle() override { note("CommentBlockToggle"); TestEditor::CommentBlockToggle(); }
  void CommentToggle() override { note("CommentToggle"); TestEditor::CommentToggle(); }
  void DeselectAll() override { note("DeselectAll"); TestEditor::DeselectAll(); }
  void GotoPageDown() override { note("GotoPageDown"); TestEditor::GotoPageDown(); }
  void GotoPageUp() override { note("GotoPageUp"); TestEditor::GotoPageUp(); }
  void Indent() override { note("Indent"); TestEditor::Indent(); }
  void MatchingExpandTo() override { note("MatchingExpandTo"); TestEditor::MatchingExpandTo(); }
  void MatchingJumpTo() override { note("MatchingJumpTo"); TestEditor::MatchingJumpTo(); }
  void NavigateDown(int64_t count) override { note("NavigateDown"); TestEditor::NavigateDown(count); }
  void NavigateEnd() override { note("NavigateEnd"); TestEditor::NavigateEnd(); }
  void NavigateLeft(int64_t count) override { note("NavigateLeft"); TestEditor::NavigateLeft(count); }
  void NavigateLineEnd() override { note("NavigateLineEnd"); TestEditor::NavigateLineEnd(); }
  void NavigateLineStart() override { note("NavigateLineStart"); TestEditor::NavigateLineStart(); }
  void NavigateRight(int64_t count) override { note("NavigateRight"); TestEditor::NavigateRight(count); }
  void NavigateStart() override { note("NavigateStart"); TestEditor::NavigateStart(); }
  // Row and column have the same type, so a swap here would compile unnoticed.
  void NavigateTo(int64_t row, int64_t column) override { note("NavigateTo"); TestEditor::NavigateTo(row, column); }
  void NavigateUp(int64_t count) override { note("NavigateUp"); TestEditor::NavigateUp(count); }
  void NavigateWordLeft() override { note("NavigateWordLeft"); TestEditor::NavigateWordLeft(); }
  void NavigateWordRight() override { note("NavigateWordRight"); TestEditor::NavigateWordRight(); }
  void Outdent() override { note("Outdent"); TestEditor::Outdent(); }
  void SelectAll() override { note("SelectAll"); TestEditor::SelectAll(); }
  void SelectDown() override { note("SelectDown"); TestEditor::SelectDown(); }
  void SelectionCopyLinesDown() override { note("SelectionCopyLinesDown"); TestEditor::SelectionCopyLinesDown(); }
  void SelectionCopyLinesUp() override { note("SelectionCopyLinesUp"); TestEditor::SelectionCopyLinesUp(); }
  void SelectionDuplicate() override { note("SelectionDuplicate"); TestEditor::SelectionDuplicate(); }
  void SelectionLowercase() override { note("SelectionLowercase"); TestEditor::SelectionLowercase(); }
  void SelectionModifyNumber(int64_t amount) override {
    note("SelectionModifyNumber");
    TestEditor::SelectionModifyNumber(amount);
  }
  void SelectionMoveLines() override { note("SelectionMoveLines"); TestEditor::SelectionMoveLines(); }
  void SelectionMoveLinesUp() override { note("SelectionMoveLinesUp"); TestEditor::SelectionMoveLinesUp(); }
  void SelectionSplitLine() override { note("SelectionSplitLine"); TestEditor::SelectionSplitLine(); }
  void SelectionTranspose() override { note("SelectionTranspose"); TestEditor::SelectionTranspose(); }
  void SelectionTransposeLetters() override {
    note("SelectionTransposeLetters");
    TestEditor::SelectionTransposeLetters();
  }
  void SelectionUppercase() override { note("SelectionUppercase"); TestEditor::SelectionUppercase(); }
  void SelectLine() override { note("SelectLine"); TestEditor::SelectLine(); }
  void SelectPageDown() override { note("SelectPageDown"); TestEditor::SelectPageDown(); }
  void SelectPageUp() override { note("SelectPageUp"); TestEditor::SelectPageUp(); }
  void SelectToEnd() override { note("SelectToEnd"); TestEditor::SelectToEnd(); }
  void SelectToStart() override { note("SelectToStart"); TestEditor::SelectToStart(); }
  void SelectUp() override { note("SelectUp"); TestEditor::SelectUp(); }
  void SelectWord() override { note("SelectWord"); TestEditor::SelectWord(); }
  void SelectWordLeft() override { note("SelectWordLeft"); TestEditor::SelectWordLeft(); }
  void SelectWordRight() override { note("SelectWordRight"); TestEditor::SelectWordRight(); }
  void ShowSettingsMenu() override { note("ShowSettingsMenu"); TestEditor::ShowSettingsMenu(); }
  void ShowShortcutsMenu() override { note("ShowShortcutsMenu"); TestEditor::ShowShortcutsMenu(); }
  fw::Ref<fw::FolderItem> PrintDocument(const QString& title, Themes theme, bool wrap, bool landscape) override {
    note("PrintDocument");
    return TestEditor::PrintDocument(title, theme, wrap, landscape);
  }
  QString toHTML(bool withStyle) override { note("toHTML"); return TestEditor::toHTML(withStyle); }
  // Reached by the WindowFocus row, the only one that starts from the window and not from a menu
  // command.
  void SetFocus() override { note("SetFocus"); TestEditor::SetFocus(); }

 private:
  // The name is matched as text against a route's op, so each override must pass its own name
  // exactly. A misspelt one leaves the expected count at 0, and its route fails although the
  // override ran.
  void note(const char* name) const { calls.Count(name); }
};

// Declared ahead because Route names the fixture as its template argument before the fixture is
// defined. The lambdas that use its members come after the full definition.
class Editor;
using Route = kestova::test::OverrideRoute<Editor>;

// The editor on a window, its scripts recorded, its page never ready.
class Editor : public ::testing::Test {
 public:
  // The window already exists here, as its member initializer runs before this body. The recorder
  // is set before the editor joins the window, so a script sent while it is being added is
  // recorded too.
  Editor() {
    editor = new Overriding;
    editor->Recorder(&recorder);
    window->AddControl(editor);
  }
  // Declared before the window and therefore destroyed after it, so the address handed to the
  // editor stays valid while the window is torn down. Keep this order. The members are public
  // because the route lambdas are not part of the fixture.
  fw::ScriptRecorder recorder;
  std::unique_ptr<fw::DesktopWindow> window = std::make_unique<fw::DesktopWindow>();
  Overriding* editor = nullptr;
};

// The parameter is added in this derived class so that Route can be written in terms of the plain
// fixture. The test passes itself to the lambdas as an Editor&.
class SyntaxEditorOverrides : public Editor, public ::testing::WithParamInterface<Route> {};

// Builds the row for one menu command: menu("EditClear", "Delete") sends EditClear to the editor
// and expects one Delete. The lambdas keep the bare pointers and run long after this returns, so
// pass string literals.
Route menu(const char* item, const char* op) {
  // The command must be reported as handled and its operation must arrive exactly once. A count of
  // 0 means the override was passed by, and 2 that it ran twice.
  return {item, op, [item](Editor& t) { EXPECT_TRUE(t.editor->HandleMenuCommand(QLatin1String(item))); },
          [op](Editor& t) { EXPECT_EQ(t.editor->calls.Of(op), 1) << op; }};
}

// To cover another command, add a row here, and an override above if its operation has none.
// WindowFocus is written out in full because it sends no menu command, and its check is empty
// because the test body already asks for at least one call.
const Route kRoutes[] = {
    menu("EditCopy", "Copy"),
    menu("EditCut", "Cut"),
    menu("EditDelete", "Delete"),
    menu("EditClear", "Delete"),
    menu("EditFind", "ShowFind"),
    menu("EditGotoLine", "ShowGotoLine"),
    menu("EditPaste", "Paste"),
    menu("EditRedo", "Redo"),
    menu("EditReplace", "ShowReplace"),
    menu("EditSelectAll", "SelectAll"),
    menu("EditUndo", "Undo"),
    {"WindowFocus", "SetFocus",
     [](Editor& t) {
       // Focus is allowed before it is asked for, so the request is made for a control that may
       // take it.
       t.editor->AllowFocus(true);
       t.window->Focus(t.editor);
     },
     [](Editor&) {}},
};

// GoogleTest builds a new fixture for each row, so every count starts at zero. The last
// expectation is the only one on the count for WindowFocus; for menu rows the exact check is
// stricter.
TEST_P(SyntaxEditorOverrides, TheEditorsOwnPathReachesTheOverride) {
  const Route& route = GetParam();
  route.drive(*this);
  route.check(*this);
  EXPECT_GT(editor->calls.Of(route.op), 0) << route.op << " was not called";
}

// Makes one test for each row of the table, twelve in all. GoogleTest needs the generated names to
// be unique within the suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, SyntaxEditorOverrides, ::testing::ValuesIn(kRoutes), kestova::test::RouteName());

}  // namespace syntaxeditoroverride
