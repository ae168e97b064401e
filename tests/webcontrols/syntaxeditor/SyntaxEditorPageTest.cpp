// The editor's real page: the libraries it carries, the page script's
// settings, the listeners' reports, the gutter, the Tab listener, menu
// commands, the drop zone with synthetic drops, custom mode names, and a
// worker's annotation.

#include "tests/support/Input.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/syntaxeditor/SyntaxEditorTestSupport.h"

#include "framework/web/DesktopHTMLViewer.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditorPage.h"

#include <QCursor>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

using fw::Variant;
using kestova::test::WebPageTest;
using Modes = KestovaSyntaxEditor::Modes;
using Themes = KestovaSyntaxEditor::Themes;

class SyntaxEditorPage : public WebPageTest {
 protected:
  void SetUp() override {
    WebPageTest::SetUp();
    // The drag timer's pointer test: far from every control.
    QCursor::setPos(-5000, -5000);
  }
  void TearDown() override {
    fw::PagePromptDialog::DialogAnswerer().Replace(nullptr);
    WebPageTest::TearDown();
  }
  TestEditor* open() {
    editor = Add<TestEditor>(600, 400);
    WaitReady();
    return editor;
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  // The text with line feeds (the setter's text arrives with CR LF).
  QString value() {
    return text(QStringLiteral("editor.getValue();")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }
  // Every message sent so far has arrived once the mark has.
  void flush() { Send(QStringLiteral("flush"), QStringLiteral("[]")); }
  int count(const QString& name) { return int(editor->Named(name).size()); }
  static void pump(int ms) {
    QElapsedTimer t;
    t.start();
    WaitUntil([&] { return t.elapsed() >= ms; }, ms + 1000);
  }
  QString zone() { return text(QStringLiteral("document.getElementById('dropzone').style.display;")); }
  // A drag event with a transfer made by the script in items (it fills dt).
  void drag(const QString& target, const QString& type, const QString& items = {}) {
    Eval(QStringLiteral("(function() {var dt = new DataTransfer();%1"
                        "var e = new DragEvent('%2', {bubbles: true, cancelable: true, dataTransfer: dt});"
                        "%3.dispatchEvent(e); return true;})();")
             .arg(items, type, target));
  }
  // A mouse press on the gutter cell of a row, dx pixels right of its left edge.
  void gutterPress(int row, int button, int dx) {
    // The editor draws its gutter on a later frame than the text arrives.
    ASSERT_TRUE(WaitUntil(
        [&] { return truth(QStringLiteral("!!document.querySelectorAll('.ace_gutter-cell')[%1];").arg(row)); }))
        << "no gutter cell for row " << row;
    Eval(QStringLiteral("(function() {var cell = document.querySelectorAll('.ace_gutter-cell')[%1];"
                        "var r = cell.getBoundingClientRect();"
                        "cell.dispatchEvent(new MouseEvent('mousedown', {bubbles: true, cancelable: true, view: window,"
                        "button: %2, clientX: r.left + %3, clientY: r.top + r.height / 2}));"
                        "document.dispatchEvent(new MouseEvent('mouseup', {bubbles: true, view: window, button: %2}));"
                        "return true;})();")
             .arg(row)
             .arg(button)
             .arg(dx));
  }
  void keyUp(int keyCode, bool shift) {
    Eval(QStringLiteral("(function() {var e = new KeyboardEvent('keyup', {bubbles: true, cancelable: true, "
                        "shiftKey: %2});Object.defineProperty(e, 'keyCode', {get: function() {return %1;}});"
                        "editor.textInput.getElement().dispatchEvent(e); return true;})();")
             .arg(keyCode)
             .arg(shift ? QStringLiteral("true") : QStringLiteral("false")));
  }

  TestEditor* editor = nullptr;
};

TEST_F(SyntaxEditorPage, CarriesEveryModuleStartsFromItsSettingsAndReportsEdits) {
  open();
  // Every mode (ours too) and theme of the enumerations is a module of the
  // page, and every worker starts from a blob: address.
  QStringList modes, themes;
  for (int i = 0; i < 143; ++i)
    modes << QLatin1Char('\'') + KestovaSyntaxEditor::ModeToString(Modes(i)) + QLatin1Char('\'');
  for (int i = 0; i < 34; ++i)
    themes << QLatin1Char('\'') + KestovaSyntaxEditor::ThemeToString(Themes(i)) + QLatin1Char('\'');
  QStringList workers;
  for (const QString& w : kestova::syntaxeditor::WorkerNames()) workers << QLatin1Char('\'') + w + QLatin1Char('\'');
  EXPECT_EQ(workers.size(), 9);
  EXPECT_EQ(
      text(QStringLiteral(
               "(function() {var out = [];"
               "[%1].forEach(function(n) {if (!(('ace/mode/' + n) in ace.define.modules)) out.push('mode ' + n);});"
               "[%2].forEach(function(n) {if (!(('ace/theme/' + n) in ace.define.modules)) out.push('theme ' + n);});"
               "[%3].forEach(function(n) {if (ace.config.moduleUrl('ace/mode/' + n + '_worker') != 'kestova-worker:' + "
               "n) "
               "out.push('worker ' + n);});"
               "return out.join(',');})();")
               .arg(modes.join(QLatin1Char(',')), themes.join(QLatin1Char(',')), workers.join(QLatin1Char(',')))),
      QString());
  // Ours sits between xml and xquery.
  EXPECT_EQ(text(QStringLiteral("var k = Object.keys(ace.define.modules);"
                                "(k.indexOf('ace/mode/xml') < k.indexOf('ace/mode/xojo') && "
                                "k.indexOf('ace/mode/xojo') < k.indexOf('ace/mode/xquery')) + '';")),
            QStringLiteral("true"));

  // The page script's settings at creation.
  EXPECT_EQ(text(QStringLiteral("editor.getTheme();")), QStringLiteral("ace/theme/ambiance"));
  EXPECT_EQ(text(QStringLiteral("editor.session.getMode().$id;")), QStringLiteral("ace/mode/abap"));
  EXPECT_EQ(text(QStringLiteral("JSON.stringify([editor.getReadOnly(), editor.session.getUseWrapMode(), "
                                "editor.session.getTabSize(), editor.session.getUseSoftTabs(), "
                                "editor.getDisplayIndentGuides(), editor.getOption('enableBasicAutocompletion'), "
                                "editor.getOption('enableLiveAutocompletion'), editor.getOption('behavioursEnabled'), "
                                "editor.getOption('fontFamily'), editor.getOption('fontSize')]);")),
            QStringLiteral("[false,false,4,true,true,true,true,true,\"Monospace\",\"12pt\"]"));

  // Five keystrokes within a second: an "isDirty" and a "historystate"
  // each, one "change" a second after the last.
  editor->ClearMessages();
  for (int i = 0; i < 5; ++i) {
    Eval(QStringLiteral("editor.insert('a');"));
    pump(100);
  }
  QElapsedTimer sinceLast;
  sinceLast.start();
  flush();
  EXPECT_EQ(count(QStringLiteral("isDirty")), 5);
  EXPECT_EQ(count(QStringLiteral("historystate")), 5);
  EXPECT_EQ(count(QStringLiteral("change")), 0);
  ASSERT_TRUE(WaitUntil([&] { return count(QStringLiteral("change")) > 0; }));
  EXPECT_GE(sinceLast.elapsed(), 800);
  pump(1200);
  EXPECT_EQ(count(QStringLiteral("change")), 1);
  EXPECT_EQ(editor->content_, QStringLiteral("aaaaa"));

  // Text replaced: no "isDirty", no "change", and the pending one cancelled.
  editor->ClearMessages();
  Eval(QStringLiteral("editor.insert('b');"));
  editor->Text(QStringLiteral("replaced"));
  pump(1500);
  flush();
  EXPECT_EQ(count(QStringLiteral("isDirty")), 1);
  EXPECT_EQ(count(QStringLiteral("change")), 0);
  EXPECT_EQ(editor->Text(), QStringLiteral("replaced"));

  editor->Enabled(false);
  EXPECT_TRUE(truth(QStringLiteral("editor.getReadOnly();")));
  editor->Enabled(true);

  // The setter's size is Ace's pixels.
  editor->FontSize(14);
  EXPECT_EQ(text(QStringLiteral("editor.container.style.fontSize;")), QStringLiteral("14px"));

  // A syntax error gets the javascript worker's annotation.
  editor->Mode(Modes::JavaScript);
  editor->Text(QStringLiteral("var x = ;\n"));
  EXPECT_TRUE(WaitUntil(
      [&] { return text(QStringLiteral("editor.session.getAnnotations().length;")) != QStringLiteral("0"); }));
  EXPECT_EQ(text(QStringLiteral("editor.session.getAnnotations()[0].type;")), QStringLiteral("error"));
}

TEST_F(SyntaxEditorPage, SettingsWrittenBeforeThePageArriveAtReady) {
  editor = Add<TestEditor>(600, 400);
  // Focus before the page: the editor takes the keyboard once it is up.
  int received = 0;
  editor->FocusReceived.AddHandler([&] { ++received; });
  editor->FrameworkFocus(true);
  EXPECT_EQ(received, 1);
  editor->TakeSent();
  editor->Enabled(false);
  editor->WordWrap(true);
  editor->Mode(Modes::JavaScript);
  EXPECT_EQ(editor->Sent(), QStringList{QStringLiteral("window.editor.getSession().setMode('ace/mode/javascript');")});
  WaitReady();
  EXPECT_TRUE(truth(QStringLiteral("editor.isFocused();")));
  EXPECT_TRUE(truth(QStringLiteral("editor.getReadOnly();")));
  EXPECT_TRUE(truth(QStringLiteral("editor.session.getUseWrapMode();")));
  EXPECT_EQ(text(QStringLiteral("editor.session.getMode().$id;")), QStringLiteral("ace/mode/javascript"));
  EXPECT_TRUE(editor->Sent().contains(QStringLiteral("window.editor.setReadOnly(true);")));
  EXPECT_EQ(editor->Sent().count(QStringLiteral("window.editor.getSession().setMode('ace/mode/javascript');")), 2);

  // A custom mode name with quotes reaches Ace as a name and runs nothing.
  const QString name = QStringLiteral("a');x('");
  editor->AddMode(name, QStringLiteral("ace.define(\"ace/mode/a');x('\", [\"require\", \"exports\", \"module\", "
                                       "\"ace/mode/text\"], function(require, exports) {"
                                       "exports.Mode = require(\"ace/mode/text\").Mode;});"
                                       "window.x = function() {window.ran = true;};"));
  editor->Mode(Modes::Custom);
  editor->ModeName(name);
  EXPECT_EQ(text(QStringLiteral("editor.session.$modeId;")), QStringLiteral("ace/mode/a');x('"));
  EXPECT_EQ(text(QStringLiteral("typeof window.ran;")), QStringLiteral("undefined"));
  TakeBlockedRequests();
}

// Our own mode: tokens of a line in a session of its own, and fold ranges.
class SyntaxEditorXojo : public SyntaxEditorPage {
 protected:
  // "value:type|value:type..." of the line's tokens (blank tokens left out).
  QString tokens(const QString& line) {
    return text(QStringLiteral("(function() {var s = ace.createEditSession(%1, 'ace/mode/xojo');"
                               "return s.getTokens(0).filter(function(t) {return t.value.trim() != '';})"
                               ".map(function(t) {return t.value + ':' + t.type;}).join('|');})();")
                    .arg(literal(line)));
  }
  // The fold range of row 0 as "row,column-row,column", or "none".
  QString fold(const QString& code) {
    return text(QStringLiteral("(function() {var s = ace.createEditSession(%1, 'ace/mode/xojo');"
                               "var r = s.getFoldWidgetRange(0);"
                               "return r ? r.start.row + ',' + r.start.column + '-' + r.end.row + ',' + r.end.column"
                               " : 'none';})();")
                    .arg(literal(code)));
  }
  static QString literal(const QString& s) {
    QString out = s;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
  }
};

TEST_F(SyntaxEditorXojo, HighlightsAndFoldsItsLanguage) {
  open();
  EXPECT_EQ(text(QStringLiteral("ace.createEditSession('', 'ace/mode/xojo').getMode().$id;")),
            QStringLiteral("ace/mode/xojo"));
  for (const char* word : {"dim", "DIM", "Dim"})
    EXPECT_EQ(tokens(QLatin1String(word)), QLatin1String(word) + QStringLiteral(":keyword.control.xojo"));
  EXPECT_EQ(tokens(QStringLiteral("integer")), QStringLiteral("integer:storage.type.xojo"));
  EXPECT_EQ(tokens(QStringLiteral("Sub Main(x As Integer)")),
            QStringLiteral("Sub:storage.type.function.xojo|Main:entity.name.function.xojo|"
                           "(:punctuation.definition.parameters.xojo|x As Integer:variable.parameter.function.xojo|"
                           "):punctuation.definition.parameters.xojo"));
  EXPECT_FALSE(tokens(QStringLiteral("x = 1 Sub Main(y)")).contains(QStringLiteral("storage.type.function")));
  // Comments: an apostrophe, two slashes before a space or the line end;
  // not two slashes before a letter.
  EXPECT_EQ(tokens(QStringLiteral("x ' note")),
            QStringLiteral("x:identifier|':punctuation.definition.comment.xojo| note:comment.line.apostrophe.xojo"));
  EXPECT_TRUE(tokens(QStringLiteral("x // note")).contains(QStringLiteral("//:punctuation.definition.comment.xojo")));
  EXPECT_TRUE(tokens(QStringLiteral("x //")).contains(QStringLiteral("//:punctuation.definition.comment.xojo")));
  EXPECT_FALSE(tokens(QStringLiteral("x //x")).contains(QStringLiteral("comment")));
  // A doubled quote inside a string does not end it.
  EXPECT_EQ(
      tokens(QStringLiteral("\"a\"\"b\" x")),
      QStringLiteral("\":punctuation.definition.string.begin.xojo|a:string.quoted.double.xojo|"
                     "\"\":constant.character.escape.apostrophe.xojo|b\":string.quoted.double.xojo|x:identifier"));
  // Folds run to the closing word the last token chooses.
  EXPECT_EQ(fold(QStringLiteral("do while\n  x = 1\nend\nwend")), QStringLiteral("0,8-3,0"));
  EXPECT_EQ(fold(QStringLiteral("while x\n  y\nwend\nend")), QStringLiteral("0,7-3,0"));
  EXPECT_EQ(fold(QStringLiteral("for i = 0 to 1\n  y\nend\nnext")), QStringLiteral("0,14-3,0"));
  EXPECT_EQ(fold(QStringLiteral("for i = 0 to 10\n  y\nnext\nend")), QStringLiteral("0,15-3,0"));
  EXPECT_EQ(fold(QStringLiteral("Dim x As Integer\nend")), QStringLiteral("none"));
  EXPECT_EQ(fold(QStringLiteral("while x\n  y")), QStringLiteral("none"));
}

TEST_F(SyntaxEditorPage, GutterTabMenuCommandsSelectionAndKeys) {
  open();
  editor->Text(QStringLiteral("line0\nline1\nline2\nline3"));
  Eval(QStringLiteral("editor.focus();"));
  ASSERT_TRUE(truth(QStringLiteral("editor.isFocused();")));
  // The view's own focus arrives later and focuses the page editor again;
  // let it land first, so that it cannot undo the blur below.
  ASSERT_TRUE(WaitUntil([&] { return editor->hasFocus_ && editor->ViewFocused(); }));
  ASSERT_TRUE(truth(QStringLiteral("editor.isFocused();")));
  editor->ClearMessages();
  // Right button, too far right of the cell's edge, unfocused: nothing.
  const QString none = QStringLiteral("[]");
  const QString breakpoints = QStringLiteral("JSON.stringify(editor.session.getBreakpoints());");
  gutterPress(1, 2, 5);
  EXPECT_EQ(text(breakpoints), none) << "right button";
  Eval(QStringLiteral("editor.focus();"));
  gutterPress(1, 0, 26);
  EXPECT_EQ(text(breakpoints), none) << "26 px right";
  // The press above can focus the page editor again a little later: blur
  // until it stays unfocused.
  ASSERT_TRUE(WaitUntil([&] {
    Eval(QStringLiteral("editor.blur();"));
    pump(300);
    return !truth(QStringLiteral("editor.isFocused();"));
  }));
  gutterPress(1, 0, 5);
  EXPECT_EQ(text(breakpoints), none) << "unfocused";
  flush();
  EXPECT_EQ(count(QStringLiteral("addBreakpoint")), 0);
  Eval(QStringLiteral("editor.focus();"));
  gutterPress(1, 0, 5);
  flush();
  EXPECT_EQ(editor->Named(QStringLiteral("addBreakpoint")), QStringList{QStringLiteral("[1]")});
  EXPECT_EQ(editor->breakpoints_, std::vector<int64_t>{1});
  gutterPress(1, 0, 5);
  flush();
  EXPECT_EQ(editor->Named(QStringLiteral("clearBreakpoint")), QStringList{QStringLiteral("[1]")});
  EXPECT_TRUE(editor->breakpoints_.empty());

  // Tab released in php indents the selected lines; Shift+Tab does not,
  // nor Tab in javascript.
  editor->Mode(Modes::PHP);
  editor->Text(QStringLiteral("a\nb"));
  Eval(QStringLiteral("editor.selectAll();"));
  keyUp(9, true);
  EXPECT_EQ(value(), QStringLiteral("a\nb"));
  keyUp(9, false);
  EXPECT_EQ(value(), QStringLiteral("    a\n    b"));
  editor->Mode(Modes::JavaScript);
  editor->Text(QStringLiteral("a\nb"));
  Eval(QStringLiteral("editor.selectAll();"));
  keyUp(9, false);
  EXPECT_EQ(value(), QStringLiteral("a\nb"));

  // EditClear and EditDelete both delete the selection.
  editor->Text(QStringLiteral("abcdef"));
  editor->SelStart(0);
  editor->SelLength(2);
  EXPECT_TRUE(editor->HandleMenuCommand(QStringLiteral("EditClear")));
  EXPECT_EQ(value(), QStringLiteral("cdef"));
  editor->SelStart(0);
  editor->SelLength(2);
  EXPECT_TRUE(editor->HandleMenuCommand(QStringLiteral("EditDelete")));
  EXPECT_EQ(value(), QStringLiteral("ef"));

  // Go to line: leading digits count; letters or a cancel keep the caret.
  QStringList lines;
  for (int i = 0; i < 20; ++i) lines << QStringLiteral("row %1").arg(i);
  editor->Text(lines.join(QLatin1Char('\n')));
  Eval(QStringLiteral("editor.gotoLine(3);"));
  std::optional<QString> answer = QStringLiteral("12abc");
  QString asked;
  fw::PagePromptDialog::DialogAnswerer().Replace([&](const QString& message, const QString&) {
    asked = message;
    return answer;
  });
  EXPECT_TRUE(editor->HandleMenuCommand(QStringLiteral("EditGotoLine")));
  EXPECT_EQ(text(QStringLiteral("editor.getCursorPosition().row;")), QStringLiteral("11"));
  EXPECT_EQ(asked, QStringLiteral("Enter line number: "));
  answer = QStringLiteral("abc");
  EXPECT_TRUE(editor->HandleMenuCommand(QStringLiteral("EditGotoLine")));
  EXPECT_EQ(text(QStringLiteral("editor.getCursorPosition().row;")), QStringLiteral("11"));
  answer = std::nullopt;
  EXPECT_TRUE(editor->HandleMenuCommand(QStringLiteral("EditGotoLine")));
  EXPECT_EQ(text(QStringLiteral("editor.getCursorPosition().row;")), QStringLiteral("11"));

  // A selection dragged over many characters: the three reports once.
  pump(300);
  editor->ClearMessages();
  Eval(
      QStringLiteral("window.dragDone = false; var col = 0;"
                     "var t = setInterval(function() {col++; editor.selection.setSelectionRange("
                     "{start: {row: 0, column: 0}, end: {row: 0, column: col}});"
                     "if (col == 5) {clearInterval(t); window.dragDone = true;}}, 20);"));
  ASSERT_TRUE(WaitUntil([&] { return truth(QStringLiteral("window.dragDone;")); }));
  pump(400);
  flush();
  EXPECT_EQ(count(QStringLiteral("cursorPos")), 1);
  EXPECT_EQ(editor->Named(QStringLiteral("selectionstate")), QStringList{QStringLiteral("[0,5]")});
  EXPECT_EQ(count(QStringLiteral("seltextchange")), 1);
  EXPECT_EQ(editor->selText_, QStringLiteral("row 0"));

  // A key: KeyDown answers False and the page gets the key.
  Eval(QStringLiteral("editor.setValue(''); editor.focus();"));
  EXPECT_FALSE(editor->Key(QStringLiteral("q")));
  QWidget* target = editor->focusProxy() ? editor->focusProxy() : editor;
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (w == editor) target = QApplication::focusWidget();
  testinput::Key(target, Qt::Key_Q, QStringLiteral("q"));
  EXPECT_TRUE(WaitUntil([&] { return value() == QStringLiteral("q"); })) << value().toStdString();
}

TEST_F(SyntaxEditorPage, DropZoneFilesAndTexts) {
  open();
  int dropped = 0;
  QStringList files;
  editor->FileDropped.AddHandler(
      [&](const QString& name, const QString& contents) { files << name + QLatin1Char('=') + contents; });
  const QString twoFiles = QStringLiteral(
      "dt.items.add(new File(['one'], 'a.txt', {type: 'text/plain'}));"
      "dt.items.add(new File(['twö'], 'b.txt', {type: 'text/plain'}));");

  // Before the control allows drops, a drag shows nothing and sends nothing.
  editor->ClearMessages();
  drag(QStringLiteral("document.body"), QStringLiteral("dragenter"), twoFiles);
  flush();
  EXPECT_EQ(zone(), QStringLiteral(""));
  EXPECT_EQ(count(QStringLiteral("dragenter")), 0);

  editor->FileDropAllowed(true);
  drag(QStringLiteral("document.body"), QStringLiteral("dragenter"), twoFiles);
  flush();
  EXPECT_EQ(zone(), QStringLiteral("block"));
  EXPECT_EQ(count(QStringLiteral("dragenter")), 1);
  ASSERT_TRUE(editor->dragTimer_);
  // The pointer is away from the control: the timer hides the zone.
  EXPECT_TRUE(WaitUntil([&] { return zone() == QStringLiteral("none"); }));
  EXPECT_TRUE(editor->dragTimer_->IsArmed());

  // Two files: "loadingfile" and "fileDrop" for each.
  Eval(QStringLiteral("showDropZone();"));
  drag(QStringLiteral("dropZoneOverlay"), QStringLiteral("drop"), twoFiles);
  ASSERT_TRUE(WaitUntil([&] { return files.size() == 2; }));
  flush();
  EXPECT_EQ(count(QStringLiteral("loadingfile")), 2);
  EXPECT_EQ(count(QStringLiteral("fileDrop")), 2);
  files.sort();
  EXPECT_EQ(files, (QStringList{QStringLiteral("a.txt=one"), QStringLiteral("b.txt=twö")}));
  EXPECT_FALSE(editor->loadingFile_);
  EXPECT_FALSE(editor->dragTimer_->IsArmed());
  EXPECT_EQ(zone(), QStringLiteral("none"));

  // A file over 10 MB is refused: no message, the zone hidden.
  editor->ClearMessages();
  drag(QStringLiteral("document.body"), QStringLiteral("dragenter"));
  drag(QStringLiteral("dropZoneOverlay"), QStringLiteral("drop"),
       QStringLiteral("dt.items.add(new File([new Uint8Array(20 * 1024 * 1024)], 'big.txt', {type: 'text/plain'}));"));
  pump(300);
  flush();
  EXPECT_EQ(count(QStringLiteral("loadingfile")), 0);
  EXPECT_EQ(count(QStringLiteral("fileDrop")), 0);
  EXPECT_EQ(zone(), QStringLiteral("none"));
  EXPECT_FALSE(editor->loadingFile_);
  EXPECT_EQ(files.size(), 2);

  // Dropped text without a TextDropped handler goes in at the caret.
  editor->Text(QString());
  drag(QStringLiteral("dropZoneOverlay"), QStringLiteral("drop"), QStringLiteral("dt.setData('text/plain', 'hi');"));
  flush();
  EXPECT_EQ(value(), QStringLiteral("hi"));
  // A handler answering False keeps it out; the zone is hidden all the same.
  editor->TextDropped.AddHandler([&](const QString&) {
    ++dropped;
    return false;
  });
  drag(QStringLiteral("document.body"), QStringLiteral("dragenter"));
  flush();
  EXPECT_TRUE(editor->dragTimer_->IsArmed());
  Send(QStringLiteral("textDrop"), QStringLiteral("['zz']"));
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(value(), QStringLiteral("hi"));
  EXPECT_EQ(zone(), QStringLiteral("none"));
  EXPECT_FALSE(editor->dragTimer_->IsArmed());
  Eval(QStringLiteral("showDropZone();"));
  Send(QStringLiteral("textDrop"), QStringLiteral("[]"));
  EXPECT_EQ(zone(), QStringLiteral("none"));

  // A "fileDrop" with only a name: nothing, the zone stays; reported.
  Eval(QStringLiteral("showDropZone();"));
  Send(QStringLiteral("fileDrop"), QStringLiteral("['a.txt']"));
  EXPECT_EQ(zone(), QStringLiteral("block"));
  EXPECT_EQ(files.size(), 2);
  // A drag leaving the page hides the zone.
  drag(QStringLiteral("dropZoneOverlay"), QStringLiteral("dragleave"));
  EXPECT_EQ(zone(), QStringLiteral("none"));
  // Too few values: dropped with a level-4 report, no exception.
  Send(QStringLiteral("selectionstate"), QStringLiteral("[5]"));
  QStringList reports;
  for (const auto& m : TakeMessages())
    if (m.level == 4) reports << m.text;
  EXPECT_EQ(reports, (QStringList{QStringLiteral("Unreadable page message dropped: fileDrop [\"a.txt\"]"),
                                  QStringLiteral("Unreadable page message dropped: selectionstate [5]")}));
}

}  // namespace
