// The operations on the editor's real page: annotations and breakpoints in
// the gutter, folds and the fold query with selection reports arriving
// while it waits, search, clipboard and insertion, commands sent before the
// page was ready, text and selection offsets, history, the print page read
// back in a viewer, and the static HTML export.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/syntaxeditor/SyntaxEditorTestSupport.h"

#include "framework/ui/Clipboard.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/values/Encodings.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using kestova::test::WebPageTest;
using Modes = KestovaSyntaxEditor::Modes;
using Themes = KestovaSyntaxEditor::Themes;
using Types = KestovaSyntaxEditor::AnnotationTypes;

class SyntaxEditorCommandsPage : public WebPageTest {
 protected:
  void TearDown() override {
    fw::FolderItem::SetLaunchHandler(nullptr);
    WebPageTest::TearDown();
  }
  TestEditor* add() { return editor = Add<TestEditor>(600, 400); }
  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  QString value() {
    return text(QStringLiteral("editor.getValue();")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }
  QString selected() { return text(QStringLiteral("editor.getSelectedText();")); }
  void flush() { Send(QStringLiteral("flush"), QStringLiteral("[]")); }
  // Past the page's delayed selection reports, every message delivered.
  void settle() {
    QElapsedTimer t;
    t.start();
    WaitUntil([&] { return t.elapsed() >= 400; }, 2000);
    flush();
  }
  void select(int r0, int c0, int r1, int c1) {
    Eval(QStringLiteral("editor.selection.setSelectionRange({start: {row: %1, column: %2}, end: {row: %3, column: "
                        "%4}}); true;")
             .arg(r0)
             .arg(c0)
             .arg(r1)
             .arg(c1));
  }
  // The page's annotations as [row, text, type] triples.
  QString annotations() {
    return text(QStringLiteral(
        "JSON.stringify(editor.session.getAnnotations().map(function(a) {return [a.row, a.text, a.type];}));"));
  }
  bool gutterPainted(int row) {
    return truth(QStringLiteral("(function() {var cells = document.querySelectorAll('.ace_gutter-cell');"
                                "return !!cells[%1] && cells[%1].className.indexOf('ace_breakpoint') >= 0;})();")
                     .arg(row));
  }
  void gutterPress(int row) {
    Eval(QStringLiteral("(function() {var cell = document.querySelectorAll('.ace_gutter-cell')[%1];"
                        "var r = cell.getBoundingClientRect();"
                        "cell.dispatchEvent(new MouseEvent('mousedown', {bubbles: true, cancelable: true, view: window,"
                        "button: 0, clientX: r.left + 5, clientY: r.top + r.height / 2}));"
                        "document.dispatchEvent(new MouseEvent('mouseup', {bubbles: true, view: window, button: 0}));"
                        "return true;})();")
             .arg(row));
  }
  // The editor focused, and every focus change the view and the page make
  // of it landed (so that none moves the focus later).
  void focusEditor() {
    editor->SetFocus();
    ASSERT_TRUE(WaitUntil([&] { return editor->ViewFocused() && truth(QStringLiteral("editor.isFocused();")); }));
    settle();
    Eval(QStringLiteral("editor.focus();"));
    ASSERT_TRUE(truth(QStringLiteral("editor.isFocused();")));
  }

  TestEditor* editor = nullptr;
};

TEST_F(SyntaxEditorCommandsPage, AnnotationsBreakpointsAndFolds) {
  add();
  // Before ready: a cleared list clears the page at ready; the annotation
  // after it waits for the next change; breakpoints and queries do nothing.
  editor->AddAnnotation(0, QStringLiteral("gone"), Types::Error);
  editor->ClearAnnotations();
  editor->AddAnnotation(1, QStringLiteral("early"), Types::Warning);
  editor->AddBreakpoint(2);
  EXPECT_FALSE(editor->IsRowFolded(1));
  ASSERT_TRUE(editor->GetFolds().has_value());
  WaitReady();
  QStringList lines;
  for (int i = 0; i < 12; ++i) lines << QStringLiteral("line %1").arg(i);
  editor->Text(lines.join(QLatin1Char('\n')));
  EXPECT_EQ(annotations(), QStringLiteral("[]"));
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(editor.session.getBreakpoints());")), QStringLiteral("[]"));
  EXPECT_TRUE(editor->breakpoints_.empty());

  editor->AddAnnotation(3, QStringLiteral("It's\nfirst"), Types::Error);
  editor->AddAnnotation(3, QStringLiteral("second"), Types::Info);
  EXPECT_EQ(annotations(), QStringLiteral("[[1,\"early\",\"warning\"],[3,\"It's\\r\\nfirst\",\"error\"],"
                                          "[3,\"second\",\"info\"]]"));
  editor->RemoveAnnotation(3);
  EXPECT_EQ(annotations(), QStringLiteral("[[1,\"early\",\"warning\"],[3,\"second\",\"info\"]]"));
  editor->ClearAnnotations();
  EXPECT_EQ(annotations(), QStringLiteral("[]"));

  // The program's breakpoints paint the gutter and raise nothing; the
  // user's raise their events with the list already changed.
  QStringList events;
  editor->BreakpointAdded.AddHandler(
      [&](int64_t row) { events << QStringLiteral("added %1 %2").arg(row).arg(editor->IsBreakpoint(row)); });
  editor->BreakpointRemoved.AddHandler(
      [&](int64_t row) { events << QStringLiteral("removed %1 %2").arg(row).arg(editor->IsBreakpoint(row)); });
  editor->AddBreakpoint(4);
  EXPECT_TRUE(WaitUntil([&] { return gutterPainted(4); }));
  editor->RemoveBreakpoint(4);
  EXPECT_TRUE(WaitUntil([&] { return !gutterPainted(4); }));
  EXPECT_FALSE(editor->IsBreakpoint(4));
  focusEditor();
  gutterPress(4);
  flush();
  gutterPress(4);
  flush();
  EXPECT_EQ(events, (QStringList{QStringLiteral("added 4 1"), QStringLiteral("removed 4 0")}));

  // Folds: none gives no list; a fold over rows 3 to 7 ends at 8.
  EXPECT_FALSE(editor->GetFolds().has_value());
  Eval(
      QStringLiteral("var Range = ace.require('ace/range').Range;"
                     "editor.session.addFold('...', new Range(3, 2, 7, 4)); true;"));
  const auto folds = editor->GetFolds();
  ASSERT_TRUE(folds.has_value());
  ASSERT_EQ(folds->size(), 1u);
  EXPECT_EQ((*folds)[0]->Value(QStringLiteral("start")).IntegerValue(), 3);
  EXPECT_EQ((*folds)[0]->Value(QStringLiteral("end")).IntegerValue(), 8);
  EXPECT_TRUE(editor->IsRowFolded(5));
  EXPECT_FALSE(editor->IsRowFolded(9));

  // Selection reports that arrive while the query waits change nothing
  // (the page's own pending reports delivered first).
  settle();
  int selChanges = 0;
  editor->SelChange.AddHandler([&] { ++selChanges; });
  const int64_t start = editor->selStart_;
  const QString selText = editor->selText_;
  Eval(
      QStringLiteral("var fold = editor.session.isRowFolded;"
                     "editor.session.isRowFolded = function(row) {"
                     "triggerServerEvent('selectionstate', [5, 9]);"
                     "triggerServerEvent('seltextchange', [btoa('zz')]);"
                     "var until = Date.now() + 500; while (Date.now() < until) {}"
                     "return fold.call(editor.session, row);}; true;"));
  const qsizetype before = editor->Named(QStringLiteral("selectionstate")).size();
  EXPECT_TRUE(editor->IsRowFolded(5));
  EXPECT_EQ(editor->Named(QStringLiteral("selectionstate")).size(), before + 1) << "arrived during the wait";
  flush();
  EXPECT_EQ(editor->selStart_, start);
  EXPECT_EQ(editor->selText_, selText);
  EXPECT_EQ(selChanges, 0);
  EXPECT_FALSE(editor->isCheckingFold_);
}

TEST_F(SyntaxEditorCommandsPage, SearchClipboardAndInsertion) {
  add();
  WaitReady();
  editor->Text(QStringLiteral("say it's here"));
  editor->Find(QStringLiteral("it's"), false, true, false, false);
  EXPECT_EQ(selected(), QStringLiteral("it's"));

  // A selection copied at once: the page's, not the last reported one.
  flush();
  select(0, 0, 0, 3);
  editor->Copy();
  EXPECT_EQ(fw::Clipboard().Text(), QStringLiteral("say"));

  // The search box's field: Copy waits for the page's answer, SelectAll
  // selects the field only, Delete still deletes the editor's selection.
  focusEditor();
  editor->ShowFind();
  // The box opens focused; its listener reports the next focus.
  Eval(
      QStringLiteral("var f = document.querySelector('.ace_search_field'); f.blur(); f.focus();"
                     "f.value = 'abcdef'; f.setSelectionRange(1, 3); true;"));
  // A late focus of the editor itself can still take the focus back: focus
  // the field again until it keeps it.
  ASSERT_TRUE(WaitUntil([&] {
    settle();
    if (editor->focusOnSearch_ && truth(QStringLiteral("document.activeElement.className == 'ace_search_field';")))
      return true;
    Eval(
        QStringLiteral("var f = document.querySelector('.ace_search_field'); f.focus();"
                       "f.setSelectionRange(1, 3); true;"));
    return false;
  }));
  fw::Clipboard().Text(QStringLiteral("before"));
  editor->Copy();
  EXPECT_EQ(fw::Clipboard().Text(), QStringLiteral("before"));
  flush();
  EXPECT_EQ(fw::Clipboard().Text(), QStringLiteral("bc"));
  select(0, 4, 0, 8);
  editor->SelectAll();
  EXPECT_EQ(text(QStringLiteral("var f = document.querySelector('.ace_search_field');"
                                "f.selectionStart + ',' + f.selectionEnd;")),
            QStringLiteral("0,6"));
  EXPECT_EQ(selected(), QStringLiteral("it's"));
  editor->Delete();
  EXPECT_EQ(value(), QStringLiteral("say  here"));
  EXPECT_EQ(text(QStringLiteral("document.querySelector('.ace_search_field').value;")), QStringLiteral("abcdef"));

  // Back in the editor: an empty clipboard pasted clears the selection.
  focusEditor();
  select(0, 0, 0, 4);
  fw::Clipboard().Text(QString());
  editor->Paste();
  EXPECT_EQ(value(), QStringLiteral(" here"));

  // Insertion keeps quotes and backslashes; a line break makes two lines.
  editor->Text(QStringLiteral("r0\nr1\nr2\nr3"));
  editor->GotoLine(1);
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(editor.getCursorPosition());")),
            QStringLiteral("{\"row\":0,\"column\":0}"));
  editor->InsertText(QStringLiteral("a'b\"c\\d\ne"));
  EXPECT_EQ(value(),
            QStringLiteral("a'b\"c\\d\nenr0\nr1\nr2\nr3").replace(QStringLiteral("\nen"), QStringLiteral("\ne")));
  // Lines before the selection's row: the old row 2 moves to 4.
  select(2, 1, 2, 2);
  editor->InsertLines({QStringLiteral("x"), QStringLiteral("y")});
  EXPECT_EQ(value(), QStringLiteral("a'b\"c\\d\ner0\nx\ny\nr1\nr2\nr3"));
  editor->InsertLines({});
  EXPECT_EQ(value(), QStringLiteral("a'b\"c\\d\ner0\nx\ny\nr1\nr2\nr3"));
}

TEST_F(SyntaxEditorCommandsPage, QueuedCommandsRunAtReadyAndStateReadsThePage) {
  add();
  editor->ShowShortcutsMenu();
  editor->SelectLine();
  editor->Text(QStringLiteral("before"));
  EXPECT_EQ(editor->Text(), QString());
  WaitReady();
  EXPECT_TRUE(truth(QStringLiteral("!!document.getElementById('kbshortcutmenu');")));
  EXPECT_FALSE(editor->Sent().contains(QStringLiteral("window.editor.getSession().getSelection().selectLine();")));
  EXPECT_EQ(editor->Text(), QStringLiteral("before"));

  // Typed into a page holding one line: LF, each line end counts 1.
  Eval(QStringLiteral("editor.setValue(''); editor.insert('ab\\ncd'); true;"));
  EXPECT_EQ(editor->Text(), QStringLiteral("ab\ncd"));
  editor->SelLength(1);
  editor->SelStart(3);
  EXPECT_EQ(selected(), QStringLiteral("c"));

  // Assigned text: CR LF, each line end counts 2.
  editor->Text(QStringLiteral("a\nb"));
  EXPECT_EQ(editor->Text(), QStringLiteral("a\r\nb"));
  select(1, 0, 1, 1);
  EXPECT_EQ(editor->SelStart(), 3);
  EXPECT_EQ(editor->SelLength(), 1);
  EXPECT_EQ(editor->CurrentLine(), 1);
  EXPECT_EQ(editor->CurrentColumn(), 0);

  editor->Text(QStringLiteral("0123456789abc"));
  editor->SelLength(3);
  editor->SelStart(7);
  EXPECT_EQ(selected(), QStringLiteral("789"));
  editor->SelLength(5);
  EXPECT_EQ(selected(), QStringLiteral("789ab"));
  editor->SelLength(0);
  editor->SelStart(100);
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(editor.getCursorPosition());")),
            QStringLiteral("{\"row\":0,\"column\":13}"));
  // Backwards: the cursor at the start, read back as the lower offset.
  editor->SelLength(-2);
  editor->SelStart(4);
  EXPECT_EQ(selected(), QStringLiteral("23"));
  EXPECT_TRUE(truth(QStringLiteral("editor.selection.isBackwards();")));
  EXPECT_EQ(editor->SelStart(), 2);
  EXPECT_EQ(editor->SelLength(), 2);
  // Between CR and LF: the end of that line.
  editor->Text(QStringLiteral("ab\ncd"));
  editor->SelLength(0);
  editor->SelStart(3);
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(editor.getCursorPosition());")),
            QStringLiteral("{\"row\":0,\"column\":2}"));

  // Quotes and backslashes arrive unchanged.
  editor->Text(QStringLiteral("q'\"\\z"));
  EXPECT_EQ(text(QStringLiteral("editor.getValue();")), QStringLiteral("q'\"\\z"));

  // History: the assignment can be undone until the history is cleared.
  EXPECT_TRUE(WaitUntil([&] { return editor->CanUndo(); }));
  EXPECT_TRUE(editor->IsDirty());
  editor->IsDirty(false);
  EXPECT_TRUE(editor->IsDirty());
  editor->ClearHistory();
  EXPECT_FALSE(editor->canUndo_ || editor->canRedo_);
  EXPECT_FALSE(editor->CanUndo());
  EXPECT_FALSE(editor->IsDirty());
  EXPECT_FALSE(editor->CanRedo());

  // SetFocus: the editor takes the keyboard a moment later.
  editor->SetFocus();
  EXPECT_TRUE(WaitUntil([&] { return truth(QStringLiteral("editor.isFocused();")); }));
}

// Counts the editor's page would step through one by one: a negative one
// moves nothing, one beyond the text stops at its start or end, and the
// page answers at once (a page still stepping would miss the read's time).
struct CountCase {
  const char* command;
  int64_t count;
  const char* cursor;  // {"row","column"} after it, from row 1, column 2; past the first or last
                       // row the editor goes on to the start or end of the text
};

class SyntaxEditorCounts : public SyntaxEditorCommandsPage, public ::testing::WithParamInterface<CountCase> {};

TEST_P(SyntaxEditorCounts, NoCountKeepsThePageBusy) {
  const CountCase& c = GetParam();
  add();
  WaitReady();
  editor->Text(QStringLiteral("first\nsecond\nthird"));
  Eval(QStringLiteral("editor.clearSelection(); editor.moveCursorTo(1, 2); true;"));
  const QString command = QString::fromLatin1(c.command);
  if (command == QLatin1String("left")) editor->NavigateLeft(c.count);
  if (command == QLatin1String("right")) editor->NavigateRight(c.count);
  if (command == QLatin1String("up")) editor->NavigateUp(c.count);
  if (command == QLatin1String("down")) editor->NavigateDown(c.count);
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(editor.getCursorPosition());")), QString::fromLatin1(c.cursor))
      << c.command << " " << c.count;
  EXPECT_LT(t.elapsed(), 5000) << c.command << " " << c.count;
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SyntaxEditorCounts,
    ::testing::Values(CountCase{"left", -1, "{\"row\":1,\"column\":2}"},
                      CountCase{"left", -1000000000, "{\"row\":1,\"column\":2}"},
                      CountCase{"left", 1000000000, "{\"row\":0,\"column\":0}"},
                      CountCase{"left", 3, "{\"row\":0,\"column\":5}"},
                      CountCase{"right", -1, "{\"row\":1,\"column\":2}"},
                      CountCase{"right", 1000000000, "{\"row\":2,\"column\":5}"},
                      CountCase{"right", INT64_MAX, "{\"row\":2,\"column\":5}"},
                      CountCase{"right", 5, "{\"row\":2,\"column\":0}"},
                      CountCase{"up", -5, "{\"row\":1,\"column\":2}"},
                      CountCase{"up", 1000000000, "{\"row\":0,\"column\":0}"},
                      CountCase{"down", -5, "{\"row\":1,\"column\":2}"},
                      CountCase{"down", 1000000000, "{\"row\":2,\"column\":5}"},
                      CountCase{"down", 1, "{\"row\":2,\"column\":2}"}));

// A program's new text is a step of its own in the history, and Undo takes
// back the last edit even before the editor has filed it.
TEST_F(SyntaxEditorCommandsPage, TheProgramsTextIsAHistoryStepOfItsOwn) {
  add();
  WaitReady();
  editor->Text(QStringLiteral("earlier"));
  ASSERT_TRUE(WaitUntil([&] { return editor->CanUndo(); }));
  // Set, edited and undone in one go: no timer of the editor runs between.
  editor->Text(QStringLiteral("alpha beta"));
  Eval(QStringLiteral("editor.selection.setSelectionRange({start: {row: 0, column: 0}, end: {row: 0, column: 6}});"
                      " editor.insert(''); true;"));
  editor->canUndo_ = true;
  editor->Undo();
  EXPECT_EQ(value(), QStringLiteral("alpha beta"));
  editor->Undo();
  EXPECT_EQ(value(), QStringLiteral("earlier"));
}

// Texts cross the bridge whole: the ones the engine would change on the
// way come back from Text and SelText as the page holds them.
TEST_F(SyntaxEditorCommandsPage, TextsWithUnusualCharactersReadBackWhole) {
  add();
  WaitReady();
  struct Case {
    const char* literal;  // the text as a page-script literal
    QString text;
  };
  const Case cases[] = {
      {"'\\ufeffbom first'", QString(QChar(0xFEFF)) + QStringLiteral("bom first")},
      {"'\\ufeff'", QString(QChar(0xFEFF))},
      {"'a\\u2028b\\u2029c'", QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x2029) + QStringLiteral("c")},
      {"'lone \\ud800 high, lone \\udc00 low'",
       QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" high, lone ") + QChar(0xDC00) + QStringLiteral(" low")},
      {"'nul\\u0000inside'", QStringLiteral("nul") + QChar(0) + QStringLiteral("inside")},
  };
  for (const Case& c : cases) {
    Eval(QStringLiteral("editor.setValue(%1); editor.selectAll(); true;").arg(QString::fromLatin1(c.literal)));
    EXPECT_EQ(editor->Text(), c.text) << c.literal;
    EXPECT_EQ(editor->SelText(), c.text) << c.literal;
  }
  // And written through Text first.
  editor->Text(QString(QChar(0xFEFF)) + QStringLiteral("bom"));
  EXPECT_EQ(editor->Text(), QString(QChar(0xFEFF)) + QStringLiteral("bom"));
}

TEST_F(SyntaxEditorCommandsPage, PrintPageShowsTheTextAsWrittenAndExportRenders) {
  QStringList launched;
  fw::FolderItem::SetLaunchHandler([&](const fw::FolderItem& f) { launched << f.NativePath(); });
  add();
  EXPECT_EQ(editor->toHTML(true), QString());
  WaitReady();
  const QString code = QStringLiteral("a &lt; b\n</div><script>window.hit=1</script>\n\u00e9  x");
  editor->Text(code);
  const QString title = QStringLiteral("T </title><script>window.hit=2</script>&amp;");
  const fw::Ref<fw::FolderItem> file = editor->PrintDocument(title, Themes::Chrome, true, false);
  ASSERT_EQ(launched, QStringList{file->NativePath()});

  // The page read in a viewer of the kit, its print call left out.
  fw::DesktopWindow window;
  auto* viewer = new fw::DesktopHTMLViewer;
  viewer->Width(500);
  viewer->Height(300);
  window.AddControl(viewer);
  window.Show();
  QFile f(file->NativePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QString page = QString::fromUtf8(f.readAll());
  ASSERT_TRUE(page.contains(QStringLiteral("window.print();")));
  page.replace(QStringLiteral("window.print();"), QString());
  viewer->LoadPage(page);
  ASSERT_TRUE(WaitUntil(
      [&] {
        return !viewer->IsLoading() &&
               viewer->ExecuteJavaScriptSync(QStringLiteral("typeof window.editor;")) == QStringLiteral("object");
      }));
  EXPECT_EQ(viewer->ExecuteJavaScriptSync(QStringLiteral("window.editor.getValue();")),
            QString(code).replace(QStringLiteral("  "), QStringLiteral(" \u00a0")) + QLatin1Char('\n'));
  EXPECT_EQ(viewer->ExecuteJavaScriptSync(QStringLiteral("document.title;")), title);
  EXPECT_EQ(viewer->ExecuteJavaScriptSync(QStringLiteral("typeof window.hit;")), QStringLiteral("undefined"));
  EXPECT_EQ(viewer->ExecuteJavaScriptSync(QStringLiteral("String(window.editor.session.getUseWrapMode());")),
            QStringLiteral("true"));

  // Static HTML of the editor's own text: the style element only on asking.
  editor->Text(QStringLiteral("var x = 1;"));
  editor->Mode(Modes::JavaScript);
  const QString bare = editor->toHTML(false);
  EXPECT_TRUE(bare.contains(QStringLiteral("ace_keyword")));
  EXPECT_FALSE(bare.contains(QStringLiteral("<style")));
  const QString styled = editor->toHTML(true);
  EXPECT_TRUE(styled.startsWith(QStringLiteral("<style>")));
  EXPECT_TRUE(styled.endsWith(QStringLiteral("</style>\n") + bare));
}

}  // namespace
