// The editor's operations without a page: annotations and breakpoints, the
// custom mode and theme registries, search, clipboard, folds and lines, the
// one-script commands and history, the state getters and setters, and the
// print page written to a file.

#include "tests/webcontrols/syntaxeditor/SyntaxEditorTestSupport.h"

#include "framework/ui/Clipboard.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditorPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Modes = KestovaSyntaxEditor::Modes;
using Themes = KestovaSyntaxEditor::Themes;
using Types = KestovaSyntaxEditor::AnnotationTypes;

const QString kSetAnnotations = QStringLiteral("window.editor.getSession().setAnnotations(");
const QString kReplaceSelection =
    QStringLiteral("window.editor.getSession().replace(window.editor.getSelection().getRange(), '");

// ---- Annotations and breakpoints ------------------------------------------------

TEST(SyntaxEditorAnnotations, RenderTheWholeListEscapedInOrder) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  EXPECT_EQ(e.AnnotationsToString(), QStringLiteral("[ ]"));
  e.AddAnnotation(3, QStringLiteral("It's\nhere"), Types::Error);
  e.AddAnnotation(3, QStringLiteral("second"), Types::Info);
  e.AddAnnotation(-1, QString(), Types(7));
  EXPECT_EQ(e.AnnotationsToString(),
            QStringLiteral("[ { row: 3, column: 1, text: 'It\\'s\\r\\nhere', type: 'error' } , "
                           "{ row: 3, column: 1, text: 'second', type: 'info' } , "
                           "{ row: -1, column: 1, text: '', type: '' } ]"));
  // The record keeps the text as given and the type's page word.
  EXPECT_EQ(e.annotations_[0]->Value(QStringLiteral("text")).StringValue(), QStringLiteral("It's\nhere"));
  EXPECT_EQ(e.annotations_[2]->Value(QStringLiteral("type")).StringValue(), QString());
}

TEST(SyntaxEditorAnnotations, ReachThePageOnlyWithTheFirstChangeAfterReady) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  e.AddAnnotation(1, QStringLiteral("early"), Types::Warning);
  EXPECT_TRUE(e.TakeSent().isEmpty());
  r.Ready();
  for (const QString& s : e.TakeSent()) EXPECT_FALSE(s.startsWith(kSetAnnotations)) << s.toStdString();
  e.AddAnnotation(2, QStringLiteral("late"), Types::Info);
  EXPECT_EQ(e.TakeSent(),
            QStringList{kSetAnnotations + QStringLiteral("[ { row: 1, column: 1, text: 'early', type: 'warning' } , "
                                                         "{ row: 2, column: 1, text: 'late', type: 'info' } ]);")});
}

TEST(SyntaxEditorAnnotations, ClearBeforeReadyEmptiesAtOnceAndClearsThePageAtReady) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  e.AddAnnotation(1, QStringLiteral("a"), Types::Info);
  e.ClearAnnotations();
  EXPECT_TRUE(e.annotations_.empty());
  EXPECT_TRUE(r.Take().isEmpty());
  EXPECT_EQ(e.TakeSent(), QStringList{QStringLiteral("window.editor.getSession().clearAnnotations();")});
}

TEST(SyntaxEditorAnnotations, RemoveTakesTheFirstOfTheRowAndResendsTheList) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  r.Ready();
  e.AddAnnotation(2, QStringLiteral("first"), Types::Error);
  e.AddAnnotation(2, QStringLiteral("second"), Types::Error);
  e.TakeSent();
  e.RemoveAnnotation(2);
  ASSERT_EQ(e.annotations_.size(), 1u);
  EXPECT_EQ(e.annotations_[0]->Value(QStringLiteral("text")).StringValue(), QStringLiteral("second"));
  // A row without one: the unchanged list again.
  e.RemoveAnnotation(9);
  const QString list = kSetAnnotations + QStringLiteral("[ { row: 2, column: 1, text: 'second', type: 'error' } ]);");
  EXPECT_EQ(e.TakeSent(), (QStringList{list, list}));
}

TEST(SyntaxEditorBreakpoints, ProgramChangesNeedTheReadyPageAndRaiseNoEvent) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  int events = 0;
  e.BreakpointAdded.AddHandler([&](int64_t) { ++events; });
  e.BreakpointRemoved.AddHandler([&](int64_t) { ++events; });
  e.AddBreakpoint(4);
  e.ClearBreakpoints();
  e.RemoveBreakpoint(4);
  EXPECT_TRUE(e.breakpoints_.empty());
  EXPECT_TRUE(e.TakeSent().isEmpty());

  r.Ready();
  e.TakeSent();
  e.AddBreakpoint(4);
  e.AddBreakpoint(4);  // listed: sent again, listed once
  e.AddBreakpoint(6);
  EXPECT_EQ(e.breakpoints_, (std::vector<int64_t>{4, 6}));
  EXPECT_TRUE(e.IsBreakpoint(4));
  e.RemoveBreakpoint(4);
  e.RemoveBreakpoint(5);  // not listed: still sent, list unchanged
  EXPECT_EQ(e.breakpoints_, std::vector<int64_t>{6});
  EXPECT_FALSE(e.IsBreakpoint(4));
  e.ClearBreakpoints();
  EXPECT_TRUE(e.breakpoints_.empty());
  EXPECT_EQ(e.TakeSent(), (QStringList{QStringLiteral("window.editor.getSession().setBreakpoint(4);"),
                                       QStringLiteral("window.editor.getSession().setBreakpoint(4);"),
                                       QStringLiteral("window.editor.getSession().setBreakpoint(6);"),
                                       QStringLiteral("window.editor.getSession().clearBreakpoint(4);"),
                                       QStringLiteral("window.editor.getSession().clearBreakpoint(5);"),
                                       QStringLiteral("window.editor.getSession().clearBreakpoints();")}));
  EXPECT_EQ(events, 0);
}

// ---- Custom modes and themes ----------------------------------------------------

TEST(SyntaxEditorRegistry, EmptyNamesOrScriptsAndSecondRegistrationsSendNothing) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  r.Ready();
  e.Mode(Modes::Custom);
  e.ModeName(QStringLiteral("mine"));
  e.TakeSent();
  e.AddMode(QString(), QStringLiteral("var s = 1;"));
  e.AddMode(QStringLiteral("m"), QString());
  EXPECT_TRUE(e.TakeSent().isEmpty());
  e.AddMode(QStringLiteral("Mine"), QStringLiteral("var first = 1;"));
  EXPECT_EQ(e.TakeSent(),
            (QStringList{QStringLiteral("var first = 1;"),
                         QStringLiteral("var first = 1;window.editor.getSession().setMode('ace/mode/mine');")}));
  // The same name in another case: ignored, not even re-applied.
  e.AddMode(QStringLiteral("mine"), QStringLiteral("var second = 2;"));
  EXPECT_TRUE(e.TakeSent().isEmpty());
  const QString framework = e.onSetupJavascriptFramework();
  EXPECT_TRUE(framework.contains(QStringLiteral("var first = 1;")));
  EXPECT_FALSE(framework.contains(QStringLiteral("var second = 2;")));
  // A name never registered selects nothing.
  e.ModeName(QStringLiteral("other"));
  EXPECT_TRUE(e.TakeSent().isEmpty());
}

TEST(SyntaxEditorRegistry, ThemeWhileReadySendsScriptThenSelection) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  r.Ready();
  e.Theme(Themes::Custom);
  e.ThemeName(QStringLiteral("dusk"));
  e.TakeSent();
  e.AddTheme(QStringLiteral("Dusk"), QStringLiteral("ace.define('ace/theme/dusk', [], function() {});"));
  EXPECT_EQ(e.TakeSent(), (QStringList{QStringLiteral("ace.define('ace/theme/dusk', [], function() {});"),
                                       QStringLiteral("window.editor.setTheme('ace/theme/dusk');")}));
}

TEST(SyntaxEditorRegistry, ModeBeforeReadyWaitsInTheBufferWithItsSelection) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  e.Mode(Modes::Custom);
  e.ModeName(QStringLiteral("mine"));
  e.TakeSent();
  e.AddMode(QStringLiteral("mine"), QStringLiteral("var m = 1;"));
  EXPECT_TRUE(r.Take().isEmpty());
  EXPECT_EQ(e.TakeSent(),
            QStringList{QStringLiteral("var m = 1;window.editor.getSession().setMode('ace/mode/mine');")});
}

TEST(SyntaxEditorRegistry, ThemeRegisteredWhileThePageLoadsIsOnlySelected) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  e.onSetupJavascriptFramework();  // the page script is made
  e.Theme(Themes::Custom);
  e.ThemeName(QStringLiteral("late"));
  e.TakeSent();
  e.AddTheme(QStringLiteral("late"), QStringLiteral("var lateTheme = 1;"));
  EXPECT_EQ(e.TakeSent(), QStringList{QStringLiteral("window.editor.setTheme('ace/theme/late');")});
  // The next page carries it.
  EXPECT_TRUE(e.onSetupJavascriptFramework().contains(QStringLiteral("var lateTheme = 1;")));
}

// ---- Search and clipboard ---------------------------------------------------------

TEST(SyntaxEditorSearch, FindNeedsTheReadyPageFoldWaitsForIt) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  e.Find(QStringLiteral("x"), false, true, false, false);
  e.FindAll(QStringLiteral("x"));
  e.FindNext();
  e.FindPrev();
  e.Replace(QStringLiteral("y"));
  e.ReplaceAll(QStringLiteral("y"));
  e.DeselectAll();
  EXPECT_TRUE(e.TakeSent().isEmpty());
  e.Fold();
  e.FoldAll();
  e.Unfold();
  e.UnfoldAll();
  EXPECT_EQ(
      e.TakeSent(),
      (QStringList{QStringLiteral("editor.session.toggleFold(true);"), QStringLiteral("editor.session.foldAll();"),
                   QStringLiteral("editor.session.toggleFold(false);"), QStringLiteral("editor.session.unfold();")}));
  r.Ready();
  e.TakeSent();
  e.Find(QStringLiteral("it's"), true, false, true, false);
  e.FindAll(QStringLiteral("a'b"));
  e.Replace(QStringLiteral("q\"r"));
  EXPECT_EQ(e.TakeSent(),
            (QStringList{QStringLiteral("window.editor.find('it\\'s',{backwards: true,wrap: false,caseSensitive: "
                                        "true,wholeWord: false,regExp: false});"),
                         QStringLiteral("window.editor.findAll('a\\'b');"),
                         QStringLiteral("window.editor.replace('q\\\"r');")}));
}

TEST(SyntaxEditorClipboard, BeforeReadyCopyAndCutGiveEmptyTextAndDeleteOnlyStores) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  fw::Clipboard().Text(QStringLiteral("before"));
  e.Copy();
  EXPECT_EQ(fw::Clipboard().Text(), QString());
  fw::Clipboard().Text(QStringLiteral("before"));
  e.Cut();
  EXPECT_EQ(fw::Clipboard().Text(), QString());
  e.selText_ = QStringLiteral("kept?");
  e.Delete();
  EXPECT_EQ(e.selText_, QString());
  EXPECT_TRUE(e.TakeSent().isEmpty());
  // Nor later: the ready handling replaces no selection.
  r.Ready();
  for (const QString& s : e.TakeSent()) EXPECT_FALSE(s.startsWith(kReplaceSelection)) << s.toStdString();
}

TEST(SyntaxEditorClipboard, SearchFieldCopyWaitsForThePageDeleteActsOnTheEditor) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  r.Ready();
  e.TakeSent();
  e.focusOnSearch_ = true;
  fw::Clipboard().Text(QStringLiteral("before"));
  e.Copy();
  e.Cut();
  EXPECT_EQ(fw::Clipboard().Text(), QStringLiteral("before"));
  e.Message(QStringLiteral("forCopy"), QStringLiteral("[\"from\\r\\nfield\"]"));
  EXPECT_EQ(fw::Clipboard().Text(), QStringLiteral("from\nfield"));
  e.Delete();
  EXPECT_EQ(e.TakeSent(), (QStringList{QStringLiteral("copyFocusedElement();"), QStringLiteral("cutFocusedElement();"),
                                       kReplaceSelection + QStringLiteral("');")}));
}

TEST(SyntaxEditorClipboard, CopyReadsTheSelectionFromThePage) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  r.Ready();
  e.selText_ = QStringLiteral("reported earlier");
  r.recorder.Answer(QStringLiteral("window.editor.getSelectedText();"), QStringLiteral("selected now"));
  e.Copy();
  EXPECT_EQ(fw::Clipboard().Text(), QStringLiteral("selected now"));
  EXPECT_EQ(e.selText_, QStringLiteral("selected now"));
}

// ---- Folds and lines ------------------------------------------------------------

const QString kFoldsScript = QStringLiteral(
    "var folds = editor.session.getAllFolds();var result = [];folds.forEach(function(fold, index) {"
    "  result[index] = {start:fold.start,end:fold.end};});JSON.stringify(result);");

struct FoldAnswer {
  const char* name;
  const char* answer;
  bool hasList;
};

class SyntaxEditorFoldAnswer : public ::testing::TestWithParam<FoldAnswer> {};

TEST_P(SyntaxEditorFoldAnswer, GivesNoListForAnythingButFolds) {
  RecordedEditor r;
  r.Ready();
  r.recorder.Answer(kFoldsScript, QString::fromUtf8(GetParam().answer));
  EXPECT_EQ(r.editor->GetFolds().has_value(), GetParam().hasList);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SyntaxEditorFoldAnswer,
    ::testing::Values(FoldAnswer{"Empty", "", false}, FoldAnswer{"NoFolds", "[]", false},
                      FoldAnswer{"NotJSON", "folds", false}, FoldAnswer{"Object", "{\"start\":1}", false},
                      FoldAnswer{"NoEnd", "[{\"start\":{\"row\":1}}]", false},
                      FoldAnswer{"RowNotNumber", "[{\"start\":{\"row\":\"a\"},\"end\":{\"row\":2}}]", false},
                      FoldAnswer{"OneFold", "[{\"start\":{\"row\":1,\"column\":0},\"end\":{\"row\":2,\"column\":1}}]",
                                 true}),
    [](const ::testing::TestParamInfo<FoldAnswer>& info) { return std::string(info.param.name); });

TEST(SyntaxEditorFolds, RecordsCountTheEndRowPastTheFold) {
  RecordedEditor r;
  // Before ready: an empty list, not none, and no question to the page.
  const auto early = r.editor->GetFolds();
  ASSERT_TRUE(early.has_value());
  EXPECT_TRUE(early->empty());
  EXPECT_FALSE(r.editor->IsRowFolded(3));
  EXPECT_TRUE(r.Take().isEmpty());
  r.Ready();
  r.recorder.Answer(kFoldsScript,
                    QStringLiteral("[{\"start\":{\"row\":3,\"column\":4},\"end\":{\"row\":7,\"column\":1}},"
                                   "{\"start\":{\"row\":9,\"column\":0},\"end\":{\"row\":9,\"column\":8}}]"));
  const auto folds = r.editor->GetFolds();
  ASSERT_TRUE(folds.has_value());
  ASSERT_EQ(folds->size(), 2u);
  EXPECT_EQ((*folds)[0]->Value(QStringLiteral("start")).IntegerValue(), 3);
  EXPECT_EQ((*folds)[0]->Value(QStringLiteral("end")).IntegerValue(), 8);
  EXPECT_EQ((*folds)[0]->KeyCount(), 2);
  EXPECT_EQ((*folds)[1]->Value(QStringLiteral("end")).IntegerValue(), 10);
  r.recorder.Answer(QStringLiteral("editor.session.isRowFolded(4) ? '1' : '0';"), QStringLiteral("1"));
  EXPECT_TRUE(r.editor->IsRowFolded(4));
  EXPECT_FALSE(r.editor->IsRowFolded(5));
  EXPECT_FALSE(r.editor->isCheckingFold_);
}

TEST(SyntaxEditorLines, GetLineAnswersFromTheLastTextEvenANewOne) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  e.Text(QStringLiteral("x\ny"));
  EXPECT_EQ(e.GetLine(1), QStringLiteral("y"));
  EXPECT_EQ(e.GetLine(0), QStringLiteral("x"));
  EXPECT_EQ(e.GetLine(2), QString());
  EXPECT_EQ(e.GetLine(-1), QString());
  r.Ready();
  e.Text(QStringLiteral("one\r\ntwo\r\nthree"));
  EXPECT_EQ(e.GetLine(2), QStringLiteral("three"));
  EXPECT_EQ(e.GetLine(1), QStringLiteral("two"));
}

TEST(SyntaxEditorLines, InsertLinesSendsEachLineEscapedAndNothingForNone) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  e.InsertLines({QStringLiteral("x")});
  EXPECT_TRUE(e.TakeSent().isEmpty());
  r.Ready();
  e.TakeSent();
  e.InsertLines({});
  EXPECT_TRUE(e.TakeSent().isEmpty());
  e.InsertLines({QStringLiteral("x'"), QStringLiteral("y")});
  EXPECT_EQ(e.TakeSent(), QStringList{QStringLiteral("var selRange = window.editor.getSelectionRange();"
                                                     "var currRow = selRange.start.row;"
                                                     "window.editor.getSession().getDocument().insertLines(currRow, "
                                                     "['x\\'','y']);")});
}

// ---- One-script commands --------------------------------------------------------

struct CommandCase {
  const char* name;
  std::function<void(KestovaSyntaxEditor&)> run;
  bool guarded;
  const char* script;
};

class SyntaxEditorCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(SyntaxEditorCommand, SendsItsScriptGuardedOrQueued) {
  RecordedEditor r;
  GetParam().run(*r.editor);
  const QString script = QString::fromUtf8(GetParam().script);
  EXPECT_EQ(r.editor->TakeSent(), GetParam().guarded ? QStringList{} : QStringList{script});
  r.Ready();
  r.editor->TakeSent();
  GetParam().run(*r.editor);
  EXPECT_EQ(r.editor->TakeSent(), QStringList{script});
}

#define SE_CMD(name, guarded, script)                                 \
  CommandCase {                                                       \
#name, [](KestovaSyntaxEditor & e) { e.name(); }, guarded, script \
  }

INSTANTIATE_TEST_SUITE_P(
    Commands, SyntaxEditorCommand,
    ::testing::Values(
        SE_CMD(GotoPageDown, true, "window.editor.gotoPageDown();"),
        SE_CMD(GotoPageUp, true, "window.editor.gotoPageUp();"), SE_CMD(Indent, true, "window.editor.indent();"),
        SE_CMD(Outdent, true, "window.editor.blockOutdent();"),
        CommandCase{"NavigateDown", [](KestovaSyntaxEditor& e) { e.NavigateDown(0); }, true,
                    "window.editor.navigateDown(0);"},
        CommandCase{"NavigateUp", [](KestovaSyntaxEditor& e) { e.NavigateUp(2); }, true,
                    "window.editor.navigateUp(2);"},
        CommandCase{"NavigateLeft", [](KestovaSyntaxEditor& e) { e.NavigateLeft(-3); }, true,
                    "window.editor.navigateLeft(-3);"},
        CommandCase{"NavigateRight", [](KestovaSyntaxEditor& e) { e.NavigateRight(12); }, true,
                    "window.editor.navigateRight(12);"},
        CommandCase{"NavigateTo", [](KestovaSyntaxEditor& e) { e.NavigateTo(3, 4); }, true,
                    "window.editor.navigateTo(3,4);"},
        SE_CMD(NavigateStart, true, "window.editor.navigateFileStart();"),
        SE_CMD(NavigateEnd, true, "window.editor.navigateFileEnd();"),
        SE_CMD(NavigateLineStart, true, "window.editor.navigateLineStart();"),
        SE_CMD(NavigateLineEnd, true, "window.editor.navigateLineEnd();"),
        SE_CMD(NavigateWordLeft, true, "window.editor.navigateWordLeft();"),
        SE_CMD(NavigateWordRight, true, "window.editor.navigateWordRight();"),
        SE_CMD(SelectLine, true, "window.editor.getSession().getSelection().selectLine();"),
        SE_CMD(SelectWord, true, "window.editor.getSelection().selectWord();"),
        SE_CMD(SelectWordLeft, true, "window.editor.getSelection().selectWordLeft();"),
        SE_CMD(SelectWordRight, true, "window.editor.getSelection().selectWordRight();"),
        SE_CMD(SelectUp, false, "editor.getSelection().selectUp();"),
        SE_CMD(SelectDown, false, "editor.getSelection().selectDown();"),
        SE_CMD(SelectPageUp, false, "editor.getSelection().selectPageUp();"),
        SE_CMD(SelectPageDown, false, "editor.getSelection().selectPageDown();"),
        SE_CMD(SelectToStart, false, "editor.getSelection().selectFileStart();"),
        SE_CMD(SelectToEnd, false, "editor.getSelection().selectFileEnd();"),
        SE_CMD(MatchingJumpTo, false, "editor.jumpToMatching(true);"),
        SE_CMD(MatchingExpandTo, false, "editor.jumpToMatching(true,true);"),
        SE_CMD(SelectionCopyLinesDown, false, "editor.copyLinesDown();"),
        SE_CMD(SelectionCopyLinesUp, false, "editor.copyLinesUp();"),
        SE_CMD(SelectionMoveLines, false, "editor.moveLinesDown();"),
        SE_CMD(SelectionMoveLinesUp, false, "editor.moveLinesUp();"),
        SE_CMD(SelectionDuplicate, false, "editor.duplicateSelection();"),
        SE_CMD(SelectionLowercase, false, "editor.toLowerCase();"),
        SE_CMD(SelectionUppercase, false, "editor.toUpperCase();"),
        CommandCase{"SelectionModifyNumber", [](KestovaSyntaxEditor& e) { e.SelectionModifyNumber(-5); }, false,
                    "editor.modifyNumber(-5);"},
        SE_CMD(SelectionSplitLine, false, "editor.splitLine();"),
        SE_CMD(SelectionTranspose, false, "editor.transposeSelections(1);"),
        SE_CMD(SelectionTransposeLetters, false, "editor.transposeLetters();"),
        SE_CMD(ShowSettingsMenu, false,
               "ace.config.loadModule('ace/ext/settings_menu', function(module) "
               "{module.init(editor);editor.showSettingsMenu();});"),
        SE_CMD(ShowShortcutsMenu, false,
               "ace.config.loadModule('ace/ext/keybinding_menu', function(module) "
               "{module.init(editor);editor.showKeyboardShortcuts();});"),
        SE_CMD(CenterSelection, false, "editor.centerSelection();"),
        SE_CMD(CommentToggle, false, "editor.toggleCommentLines();"),
        SE_CMD(CommentBlockToggle, false, "editor.toggleBlockComment();"),
        SE_CMD(DeselectAll, true, "window.editor.clearSelection();"),
        SE_CMD(FindNext, true, "window.editor.findNext();"), SE_CMD(FindPrev, true, "window.editor.findPrevious();"),
        SE_CMD(ShowReplace, true, "ace.config.loadModule('ace/ext/searchbox', function(e) {e.Search(editor, true);});"),
        CommandCase{"GotoLine", [](KestovaSyntaxEditor& e) { e.GotoLine(1); }, true, "window.editor.gotoLine(1);"},
        CommandCase{"InsertText", [](KestovaSyntaxEditor& e) { e.InsertText(QStringLiteral("a'b\"c\\d\ne")); }, true,
                    "window.editor.insert('a\\'b\\\"c\\\\d\\r\\ne');"},
        CommandCase{"ShowGotoLine", [](KestovaSyntaxEditor& e) { e.ShowGotoLine(QStringLiteral("Line's?")); }, true,
                    "line = parseInt(prompt('Line\\'s?'), 10);if (!isNaN(line)) {editor.gotoLine(line);}"}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST(SyntaxEditorHistory, UndoAndRedoFollowTheStoredFlagsOrTheSearchField) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  e.canUndo_ = true;
  e.Undo();
  EXPECT_TRUE(e.TakeSent().isEmpty());
  r.Ready();
  e.TakeSent();
  e.canUndo_ = false;
  e.canRedo_ = false;
  e.Undo();
  e.Redo();
  EXPECT_TRUE(e.TakeSent().isEmpty());
  EXPECT_FALSE(e.canRedo_);

  e.focusOnSearch_ = true;
  e.Undo();
  e.Redo();
  EXPECT_EQ(
      e.TakeSent(),
      (QStringList{QStringLiteral("var focusedEl = document.activeElement;if(focusedEl.className == "
                                  "'ace_search_field') {if (focusedEl.undoManager) "
                                  "{focusedEl.undoManager.undo();} else {document.execCommand('undo', false);}}"),
                   QStringLiteral("var focusedEl = document.activeElement;if(focusedEl.className == "
                                  "'ace_search_field') {if (focusedEl.undoManager) "
                                  "{focusedEl.undoManager.redo();} else {document.execCommand('redo', false);}}")}));
  EXPECT_FALSE(e.canUndo_);
  EXPECT_FALSE(e.canRedo_);

  e.focusOnSearch_ = false;
  e.canUndo_ = true;
  e.Undo();
  EXPECT_TRUE(e.canRedo_);  // before the page reports
  e.canUndo_ = false;
  e.Redo();
  EXPECT_TRUE(e.canUndo_);
  EXPECT_EQ(e.TakeSent(), (QStringList{QStringLiteral("window.editor.session.markUndoGroup();"
                                                      "window.editor.getSession().getUndoManager().undo(true);"),
                                       QStringLiteral("window.editor.getSession().getUndoManager().redo(true);")}));
  e.ClearHistory();
  EXPECT_FALSE(e.canUndo_);
  EXPECT_FALSE(e.canRedo_);
}

TEST(SyntaxEditorHistory, ClearHistoryBeforeReadyKeepsTheFlags) {
  RecordedEditor r;
  r.editor->canUndo_ = true;
  r.editor->canRedo_ = true;
  r.editor->ClearHistory();
  EXPECT_TRUE(r.editor->canUndo_ && r.editor->canRedo_);
  EXPECT_TRUE(r.editor->TakeSent().isEmpty());
}

TEST(SyntaxEditorFocusCommand, SetFocusFocusesTheEditorOnlyOnceReady) {
  RecordedEditor r;
  r.editor->SetFocus();
  EXPECT_TRUE(r.Take().isEmpty());
  r.Ready();
  r.Take();
  r.editor->SetFocus();
  int found = 0;
  for (const auto& script : r.recorder.Scripts()) {
    if (script.text != QStringLiteral("setTimeout(()=>{window.editor.focus();},10);")) continue;
    ++found;
    EXPECT_FALSE(script.wrapped);
  }
  EXPECT_EQ(found, 1);
}

// ---- State ----------------------------------------------------------------------

TEST(SyntaxEditorState, GettersGiveEmptyValuesBeforeReadyAndWritesOnlyStore) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  e.Text(QStringLiteral("stored"));
  e.SelStart(3);
  e.SelLength(2);
  e.SelText(QStringLiteral("x"));
  e.IsDirty(false);
  EXPECT_TRUE(e.TakeSent().isEmpty());
  EXPECT_EQ(e.Text(), QString());
  EXPECT_EQ(e.SelText(), QString());
  EXPECT_EQ(e.SelStart(), 0);
  EXPECT_EQ(e.SelLength(), 0);
  EXPECT_EQ(e.CurrentLine(), 0);
  EXPECT_EQ(e.CurrentColumn(), 0);
  EXPECT_FALSE(e.CanUndo());
  EXPECT_FALSE(e.CanRedo());
  EXPECT_FALSE(e.IsDirty());
  EXPECT_TRUE(r.Take().isEmpty());
  EXPECT_EQ(e.selStart_, 3);
  EXPECT_EQ(e.selText_, QStringLiteral("x"));
}

TEST(SyntaxEditorState, SelectionOffsetsGoToThePageAsPositions) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  r.Ready();
  e.TakeSent();
  e.SelLength(3);
  e.SelStart(7);
  EXPECT_EQ(e.TakeSent().value(1),
            QStringLiteral("var rangeStart = window.editor.getSession().getDocument().indexToPosition(7);"
                           "var rangeEnd = window.editor.getSession().getDocument().indexToPosition(10);"
                           "window.editor.getSelection().setSelectionRange({start: {row: rangeStart.row,column: "
                           "rangeStart.column},end: {row: rangeEnd.row,column: rangeEnd.column}});"));
  // Answers of two characters or less keep the stored values.
  const QString query = QStringLiteral(
      "var selRange = window.editor.selection.getRange();JSON.stringify(window.rangeToCharPos(selRange));");
  r.recorder.Answer(query, QStringLiteral("[]"));
  EXPECT_EQ(e.SelStart(), 7);
  EXPECT_EQ(e.SelLength(), 3);
  r.recorder.Answer(query, QStringLiteral("[4,9]"));
  EXPECT_EQ(e.SelStart(), 4);
  EXPECT_EQ(e.SelLength(), 5);
  r.recorder.Answer(query, QStringLiteral("[1,2,3]"));
  EXPECT_EQ(e.SelStart(), 4);
  r.recorder.Answer(
      QStringLiteral("var selRange = window.editor.selection.getRange();selRange.start.row.toString(10);"),
      QStringLiteral("12"));
  EXPECT_EQ(e.CurrentLine(), 12);
}

// ---- Printing ---------------------------------------------------------------------

class SyntaxEditorPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = fw::FolderItem::SetLaunchHandler([this](const fw::FolderItem& f) { launched << f.NativePath(); });
    r = std::make_unique<RecordedEditor>();
    r->Ready();
  }
  void TearDown() override {
    r.reset();
    fw::FolderItem::SetLaunchHandler(std::move(previous));
  }
  void text(const QString& value) { r->recorder.Answer(QStringLiteral("window?.editor?.getValue();"), value); }
  QString print(const QString& title = QStringLiteral("t"), Themes theme = Themes::Monokai, bool wrap = false,
                bool landscape = false) {
    const fw::Ref<fw::FolderItem> file = r->editor->PrintDocument(title, theme, wrap, landscape);
    QFile f(file->NativePath());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
  }
  // The editor element's content.
  static QString body(const QString& page) {
    const qsizetype start = page.indexOf(QStringLiteral("<div id='editor'>")) + 17;
    return page.mid(start, page.indexOf(QStringLiteral("</div>\n<script>window.editor")) - start);
  }

  fw::FolderItem::LaunchHandler previous;
  QStringList launched;
  std::unique_ptr<RecordedEditor> r;
};

TEST_F(SyntaxEditorPrint, WidthFollowsWrapAndOrientation) {
  text(QStringLiteral("x"));
  EXPECT_TRUE(print(QStringLiteral("t"), Themes::Monokai, false, true).contains(QStringLiteral("width:px;}")));
  EXPECT_TRUE(print(QStringLiteral("t"), Themes::Monokai, true, false).contains(QStringLiteral("width:793px;}")));
  const QString landscape = print(QStringLiteral("t"), Themes::Monokai, true, true);
  EXPECT_TRUE(landscape.contains(QStringLiteral("width:1123px;}")));
  EXPECT_TRUE(landscape.contains(QStringLiteral("window.editor.getSession().setUseWrapMode(true);")));
  EXPECT_TRUE(landscape.contains(QStringLiteral("window.editor.setTheme('ace/theme/monokai');")));
}

TEST_F(SyntaxEditorPrint, PageStartsWithTitleStyleAndLibraryAndEndsPrinting) {
  text(QStringLiteral("x"));
  r->editor->TabSize(3);
  r->editor->UseSoftTabs(false);
  const QString page = print(QStringLiteral("My title"), Themes::Chrome, false, false);
  EXPECT_TRUE(page.startsWith(
      QStringLiteral("<html><head><title>My title</title>\n<style>body{padding:0;margin:0;height:auto;}"
                     "#editor{min-height:100%;height:auto;width:px;}.ace_gutter-cell.ace_breakpoint{\r    background: "
                     "rgba(255, 0, 0, 0.35); \r}</style>\n") +
      kestova::syntaxeditor::LibraryBlock() + QStringLiteral("\n</head><body><div id='editor'>x\n</div>\n")));
  EXPECT_TRUE(page.endsWith(QStringLiteral(
      "<script>window.editor = ace.edit('editor');\nwindow.editor.$blockScrolling = Infinity;\n"
      "window.editor.setTheme('ace/theme/chrome');\nwindow.editor.getSession().setMode('ace/mode/abap');\n"
      "window.editor.setReadOnly(true);\nwindow.editor.getSession().setUseWrapMode(false);\n"
      "window.editor.getSession().setTabSize(3);\nwindow.editor.getSession().setUseSoftTabs(false);\n"
      "window.editor.setOptions({maxLines: Infinity});\nwindow.editor.setDisplayIndentGuides(true);\n"
      "$('#editor').removeAttr('contenteditable').blur();</script>\n"
      "<script>window.onafterprint = function() {window.close();};window.print();</script>\n</body></html>")));
}

TEST_F(SyntaxEditorPrint, TextIsEncodedForThePageMarkupCharactersFirst) {
  text(QStringLiteral("a\r\nb  c \u00e9\u4e2d\r\na &lt; b & </div><script>window.hit=1</script>"));
  const QString page = print(QStringLiteral("</title><b>&amp;"));
  EXPECT_EQ(body(page), QStringLiteral("a\nb &nbsp;c &eacute;&#20013;\na &amp;lt; b &amp; &lt;/div&gt;&lt;script&gt;"
                                       "window.hit=1&lt;/script&gt;\n"));
  EXPECT_TRUE(page.startsWith(QStringLiteral("<html><head><title>&lt;/title&gt;&lt;b&gt;&amp;amp;</title>")));
}

TEST_F(SyntaxEditorPrint, CustomModeAndThemeGiveEmptyNamesAndNoScript) {
  text(QStringLiteral("x"));
  r->editor->AddMode(QStringLiteral("mine"), QStringLiteral("var customModeScript = 1;"));
  r->editor->Mode(Modes::Custom);
  r->editor->ModeName(QStringLiteral("mine"));
  const QString page = print(QStringLiteral("t"), Themes::Custom);
  EXPECT_TRUE(page.contains(QStringLiteral("window.editor.getSession().setMode('ace/mode/');")));
  EXPECT_TRUE(page.contains(QStringLiteral("window.editor.setTheme('ace/theme/');")));
  EXPECT_FALSE(page.contains(QStringLiteral("customModeScript")));
}

TEST_F(SyntaxEditorPrint, EachPrintIsANewPrivateFileLaunchedAndRemovedWithTheControl) {
  text(QStringLiteral("x"));
  const fw::Ref<fw::FolderItem> first = r->editor->PrintDocument(QStringLiteral("a"), Themes::Chrome, false, false);
  const fw::Ref<fw::FolderItem> second = r->editor->PrintDocument(QStringLiteral("b"), Themes::Chrome, false, false);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->NativePath(), second->NativePath());
  EXPECT_TRUE(first->Exists() && second->Exists());
  EXPECT_TRUE(first->Name().endsWith(QStringLiteral("_print.html")));
  EXPECT_EQ(launched, (QStringList{first->NativePath(), second->NativePath()}));
  // In a folder of its own that only the user may enter.
  const QFileInfo folder(first->Parent()->NativePath());
  EXPECT_EQ(folder.absoluteFilePath(), QFileInfo(second->Parent()->NativePath()).absoluteFilePath());
  EXPECT_NE(folder.absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
  EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther),
            QFile::Permissions());
  r.reset();
  EXPECT_FALSE(first->Exists());
  EXPECT_FALSE(second->Exists());
  EXPECT_FALSE(QFileInfo::exists(folder.absoluteFilePath()));
}

TEST(SyntaxEditorExport, ToHTMLBeforeReadyIsEmpty) {
  RecordedEditor r;
  EXPECT_EQ(r.editor->toHTML(true), QString());
  EXPECT_TRUE(r.Take().isEmpty());
}

}  // namespace
