// The simple editor in its real page: defaults, the editor's listeners and
// reports, mentions, toolbar extras, the table module and the blots.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"

#include "framework/ui/Clipboard.h"

#include <gtest/gtest.h>

namespace {

using fw::Variant;
using kestova::test::WebPageTest;
using simpleeditortest::TestEditor;

class SimpleEditorPage : public WebPageTest {
 protected:
  TestEditor* open(const std::function<void(TestEditor*)>& before = {}) {
    editor = Add<TestEditor>(800, 500);
    if (before) before(editor);
    WaitReady();
    // The start-up script's closing message and the first reports.
    EXPECT_TRUE(WaitUntil([&] { return editor->isReallyReady_; }));
    settle();
    return editor;
  }
  // Every message sent so far has arrived once the mark has.
  void settle(int ms = 250) {
    WaitUntil([] { return false; }, ms);
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
  }
  QStringList names() {
    QStringList list;
    for (const QString& m : editor->Messages()) list << m.section(QLatin1Char(' '), 0, 0);
    list.removeAll(QStringLiteral("flush"));
    return list;
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  int number(const QString& script) { return int(Eval(script).IntegerValue()); }

  TestEditor* editor = nullptr;
};

TEST_F(SimpleEditorPage, DefaultsListenersAndToolbar) {
  open([](TestEditor* e) { e->SpellCheck(false); });
  // Defaults: Verdana 13 px, line height 1.5, nested lists.
  EXPECT_EQ(text(QStringLiteral("getComputedStyle(document.getElementById('editor-container')).fontFamily;")),
            QStringLiteral("Verdana"));
  EXPECT_EQ(text(QStringLiteral("getComputedStyle(document.getElementById('editor-container')).fontSize;")),
            QStringLiteral("13px"));
  EXPECT_EQ(text(QStringLiteral("document.querySelector('.ql-editor').style.lineHeight || "
                                "getComputedStyle(document.querySelector('.ql-editor')).lineHeight;")),
            QStringLiteral("19.5px"));
  EXPECT_EQ(text(QStringLiteral("quill.getModule('keyboard').bindings[9].filter(function(b) { return b.format && "
                                "!b.shiftKey; })[0].format.join(',');")),
            QStringLiteral("blockquote,indent,list"));
  EXPECT_EQ(text(QStringLiteral("document.getElementById('editor-container').getAttribute('spellcheck');")),
            QStringLiteral("false"));
  EXPECT_EQ(text(QStringLiteral("quill.root.innerHTML;")), QStringLiteral("<h1>Test</h1>"));

  // Ten keystrokes in one script: ten "isDirty", one "textChange".
  editor->ClearMessages();
  Eval(QStringLiteral("for (var i = 0; i < 10; i++) quill.insertText(quill.getLength() - 1, 'x', 'user'); 1;"));
  settle(400);
  EXPECT_EQ(names().count(QStringLiteral("isDirty")), 10);
  EXPECT_EQ(names().count(QStringLiteral("textChange")), 1);
  EXPECT_EQ(editor->PlainText(), QStringLiteral("Testxxxxxxxxxx\n"));

  // Ctrl+C: one "copy" after 50 ms, and the key is cancelled.
  editor->ClearMessages();
  EXPECT_EQ(
      text(QStringLiteral("var ev = new KeyboardEvent('keydown', {keyCode: 67, ctrlKey: true, bubbles: true, "
                          "cancelable: true}); Object.defineProperty(ev, 'keyCode', {get: function() { return 67; "
                          "}}); quill.root.dispatchEvent(ev); String(ev.defaultPrevented);")),
      QStringLiteral("true"));
  EXPECT_EQ(names(), QStringList{}) << "reported only after 50 ms";
  settle(150);
  EXPECT_EQ(names().count(QStringLiteral("copy")), 1);

  // A context click with the custom menu off sends nothing.
  editor->ClearMessages();
  Dispatch(QStringLiteral(".ql-editor"), QStringLiteral("contextmenu"));
  settle(50);
  EXPECT_EQ(names().count(QStringLiteral("contextClick")), 0);

  // The link button without a selection sends nothing.
  Eval(QStringLiteral("quill.setSelection(2, 0, 'user'); 1;"));
  editor->ClearMessages();
  Eval(QStringLiteral("toolbarHandler_Link(); 1;"));
  settle(150);
  EXPECT_EQ(names().count(QStringLiteral("linkClick")), 0);

  // A selection disables the table buttons; a caret enables them.
  Eval(QStringLiteral("quill.setSelection(0, 3, 'user'); 1;"));
  EXPECT_EQ(number(QStringLiteral("$('#ql-table button:disabled').length;")), 3);
  Eval(QStringLiteral("quill.setSelection(1, 0, 'user'); 1;"));
  EXPECT_EQ(number(QStringLiteral("$('#ql-table button:disabled').length;")), 0);

  // Two rule clicks in the same clock second insert one rule. The clicks wait
  // for the start of a second, so a loaded machine cannot split them across two.
  Eval(QStringLiteral("window.lastHR = -1; 1;"));
  Eval(QStringLiteral("while (new Date().getMilliseconds() >= 100) {} $('.ql-hr').click(); $('.ql-hr').click(); 1;"));
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('hr').length;")), 1);

  // A dropped file never replaces the page.
  EXPECT_EQ(text(QStringLiteral("var dt = new DataTransfer(); dt.items.add(new File(['x'], 'a.txt', {type: "
                                "'text/plain'})); var ev = new DragEvent('drop', {dataTransfer: dt, bubbles: true, "
                                "cancelable: true}); document.body.dispatchEvent(ev); String(ev.defaultPrevented);")),
            QStringLiteral("true"));
  settle(100);
  EXPECT_EQ(number(QStringLiteral("document.querySelectorAll('#editor-container').length;")), 1);
  TakeMessages();
}

TEST_F(SimpleEditorPage, MentionsOfferMatchesInListOrder) {
  open([](TestEditor* e) {
    e->AddMentions({QStringLiteral("Kofi"), QStringLiteral("Anna"), QStringLiteral("KOstas"), QStringLiteral("Niko")});
  });
  const auto offered = [&](const QString& term) {
    return text(QStringLiteral("quill.setText('@") + term +
                QStringLiteral("', 'user'); quill.setSelection(quill.getLength() - 1, 0, 'user');"
                               "quill.getModule('mention').onSomethingChange();"
                               "$('.ql-mention-list-container').is(':visible') ? $('.ql-mention-list-item')"
                               ".map(function() { return $(this).text(); }).get().join(',') : 'closed';"));
  };
  EXPECT_EQ(offered(QStringLiteral("ko")), QStringLiteral("Kofi,KOstas,Niko"));
  EXPECT_EQ(offered(QString()), QStringLiteral("Kofi,Anna,KOstas,Niko"));
  EXPECT_EQ(offered(QStringLiteral("a1")), QStringLiteral("closed"));
  TakeMessages();
}

TEST_F(SimpleEditorPage, TablesAndBlots) {
  open([](TestEditor* e) { e->HTML(QStringLiteral("<p>one</p><p>two</p>")); });
  // A new 2 x 3 table before the caret's block.
  Eval(QStringLiteral("quill.setSelection(5, 0, 'user'); 1;"));
  Eval(QStringLiteral("quill.insertEmbed(5, 'table', 'newtable_2_3', 'user'); 1;"));
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('table tr').length;")), 2);
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('table tr:first-child td').length;")), 3);
  EXPECT_EQ(text(QStringLiteral("quill.root.querySelector('td').innerHTML;")), QStringLiteral("<p><br></p>"));
  EXPECT_EQ(text(QStringLiteral("quill.root.querySelector('table').nextElementSibling.textContent;")),
            QStringLiteral("two"));
  // Append a column, then a row, with the caret in the first cell.
  Eval(
      QStringLiteral("quill.setSelection(quill.getIndex(Quill.find(quill.root.querySelector('td p'))), 0, 'user');"
                     "quill.insertEmbed(0, 'table', 'append-col', 'user'); 1;"));
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('table tr:first-child td').length;")), 4);
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('table tr:last-child td').length;")), 4);
  Eval(
      QStringLiteral("quill.setSelection(quill.getIndex(Quill.find(quill.root.querySelector('td p'))), 0, 'user');"
                     "quill.insertEmbed(0, 'table', 'append-row', 'user'); 1;"));
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('table tr').length;")), 3);
  EXPECT_EQ(text(QStringLiteral("var rows = quill.root.querySelectorAll('table tr'); "
                                "String(rows[2].getAttribute('row_id') !== rows[0].getAttribute('row_id') && "
                                "rows[2].getAttribute('row_id') !== rows[1].getAttribute('row_id'));")),
            QStringLiteral("true"));

  // A pasted two-row table: one table id, two row ids, distinct cells.
  Eval(
      QStringLiteral("quill.setText('', 'api'); quill.clipboard.dangerouslyPasteHTML(0, "
                     "'<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>', 'api'); 1;"));
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('table').length;")), 1);
  EXPECT_EQ(number(QStringLiteral("new Set([].map.call(quill.root.querySelectorAll('td'), function(t) { return "
                                  "t.getAttribute('table_id'); })).size;")),
            1);
  EXPECT_EQ(number(QStringLiteral("new Set([].map.call(quill.root.querySelectorAll('td'), function(t) { return "
                                  "t.getAttribute('row_id'); })).size;")),
            2);
  EXPECT_EQ(number(QStringLiteral("new Set([].map.call(quill.root.querySelectorAll('td'), function(t) { return "
                                  "t.getAttribute('cell_id'); })).size;")),
            4);
  // Two lines with one cell id are one cell.
  Eval(
      QStringLiteral("quill.setContents([{insert: 'x'}, {insert: '\\n', attributes: {td: 't|r|c'}}, {insert: 'y'}, "
                     "{insert: '\\n', attributes: {td: 't|r|c'}}], 'api'); 1;"));
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('td').length;")), 1);
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('td p').length;")), 2);

  // Pictures with alternative text: width 0 and hasAlt false write neither.
  Eval(
      QStringLiteral("quill.setText('ab\\n', 'api'); quill.insertEmbed(1, 'imagealt', {url: 'data:image/png;base64,"
                     "iVBORw0KGgo=', alt: 'x', hasAlt: false, width: 0, height: 5}, 'api'); 1;"));
  EXPECT_EQ(text(QStringLiteral("var i = quill.root.querySelector('img'); [i.hasAttribute('width'), "
                                "i.hasAttribute('alt'), i.getAttribute('height')].join(',');")),
            QStringLiteral("false,false,5"));

  // The image drop module puts an image at index 0 at the end.
  Eval(
      QStringLiteral("quill.setText('abc\\n', 'api'); quill.setSelection(0, 0, 'api');"
                     "quill.getModule('imageDrop').insert('data:image/png;base64,iVBORw0KGgo='); 1;"));
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(quill.getContents().ops[1].insert);")),
            QStringLiteral("{\"image\":\"data:image/png;base64,iVBORw0KGgo=\"}"));

  // Legacy colour mark-up keeps its colour inline.
  Eval(
      QStringLiteral("quill.setText('', 'api'); quill.clipboard.dangerouslyPasteHTML(0, "
                     "'<p><font color=\"red\">red</font></p>', 'api'); 1;"));
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(quill.getContents().ops[0]);")),
            QStringLiteral("{\"attributes\":{\"color\":\"red\"},\"insert\":\"red\"}"));
  EXPECT_TRUE(text(QStringLiteral("quill.root.innerHTML;")).contains(QLatin1String("style=\"color: red;\"")));
  // Mark-up that reaches the editing area itself unwraps the same way.
  Eval(QStringLiteral("quill.root.innerHTML = '<p>a<font color=\"blue\">b</font></p>'; quill.update('api'); 1;"));
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('font').length;")), 0);
  EXPECT_TRUE(text(QStringLiteral("quill.root.innerHTML;")).contains(QLatin1String("color: blue;")))
      << text(QStringLiteral("quill.root.innerHTML;")).toStdString();
  TakeMessages();
}

// With nesting off as well: Tab indents quotes only, indents are margins.
TEST_F(SimpleEditorPage, AFaceWithQuotesStaysText) {
  open([](TestEditor* e) {
    e->EditorDefaults = [](QString& face, int64_t&, bool& nesting, double&) {
      face = QStringLiteral("Font'); triggerServerEvent('x',[]);//");
      nesting = false;
    };
  });
  Eval(QStringLiteral("quill.setSelection(1, 0, 'user'); 1;"));
  settle(200);
  EXPECT_FALSE(editor->Messages().join(QLatin1Char('\n')).contains(QLatin1String("\nx ")));
  EXPECT_EQ(names().count(QStringLiteral("x")), 0);
  EXPECT_EQ(text(QStringLiteral("$('.ql-toolbar .ql-font.ql-picker .ql-picker-label').attr('data-label');")),
            QStringLiteral("Font'); triggerServerEvent('x',[]);//"));
  EXPECT_EQ(text(QStringLiteral("getComputedStyle(document.getElementById('editor-container')).fontFamily;")),
            QStringLiteral("\"Font'); triggerServerEvent('x',[]);//\""));
  EXPECT_EQ(text(QStringLiteral("quill.getModule('keyboard').bindings[9].filter(function(b) { return b.format && "
                                "!b.shiftKey; })[0].format.join(',');")),
            QStringLiteral("blockquote"));
  Eval(QStringLiteral("quill.setText('a\\n', 'api'); quill.formatLine(0, 1, 'indent', 2, 'api'); 1;"));
  EXPECT_EQ(text(QStringLiteral("quill.root.firstChild.style.marginLeft;")), QStringLiteral("4em"));
  Eval(
      QStringLiteral("quill.setText('b\\n', 'api'); quill.formatLine(0, 1, 'list', 'bullet', 'api');"
                     "quill.setSelection(0, 0, 'api'); quill.formatLine(0, 1, 'indent', 1, 'api'); 1;"));
  EXPECT_EQ(text(QStringLiteral("quill.root.querySelector('li').style.marginLeft;")), QString());
  TakeMessages();
}

// Content, history, selection range and formats read back from the page.
TEST_F(SimpleEditorPage, ContentRangeAndFormats) {
  open();
  EXPECT_EQ(editor->HTML(), QStringLiteral("<h1>Test</h1>"));
  Eval(QStringLiteral("quill.setText('', 'api'); 1;"));
  EXPECT_EQ(editor->Length(), 0);
  // Typed text: the report stores Quill's length, one more than Length.
  Eval(QStringLiteral("quill.insertText(0, 'ab\\ncd', 'user'); 1;"));
  EXPECT_TRUE(WaitUntil([&] { return editor->length_ == 6; })) << editor->length_;
  EXPECT_EQ(editor->Length(), 5);
  editor->Undo();
  EXPECT_TRUE(editor->CanRedo());
  // Plain text stays text, entities and angle brackets included.
  editor->PlainText(QStringLiteral("a & b <c> &amp;"));
  EXPECT_EQ(editor->PlainText(), QStringLiteral("a & b <c> &amp;\n"));

  // A caret at 7; then bold text selected.
  editor->HTML(QStringLiteral("<p>abcdefghij</p>"));
  Eval(QStringLiteral("quill.setSelection(7, 0, 'api'); 1;"));
  EXPECT_EQ(editor->SelStart(), 7);
  EXPECT_EQ(editor->SelLength(), 0);
  Eval(QStringLiteral("quill.formatText(0, 3, 'bold', true, 'api'); quill.setSelection(0, 3, 'api'); 1;"));
  EXPECT_TRUE(editor->SelBold());
  EXPECT_FALSE(editor->SelItalic());
  EXPECT_EQ(editor->SelText(), QStringLiteral("abc"));
  // A check list over the stored selection.
  editor->SelStart(0);
  editor->SelLength(3);
  editor->SelList(KestovaSimpleEditor::ListTypes::Checked);
  EXPECT_EQ(text(QStringLiteral("quill.root.querySelector('ul').getAttribute('data-checked');")),
            QStringLiteral("false"));
  EXPECT_EQ(editor->SelList(), KestovaSimpleEditor::ListTypes::Checked);
  settle();
  TakeMessages();
}

// A whole line height is kept by the browser as "2em": it reads back, stays
// in the document's contents and survives setting the HTML again.
TEST_F(SimpleEditorPage, WholeLineHeightsReadBackAndStayInTheDocument) {
  open();
  for (const double height : {2.0, 1.5, 3.0}) {
    editor->HTML(QStringLiteral("<p>abc</p>"));
    editor->SelStart(1);
    editor->SelLineHeight(height);
    EXPECT_EQ(editor->SelLineHeight(), height);
    EXPECT_TRUE(text(QStringLiteral("JSON.stringify(quill.getContents());")).contains(QStringLiteral("lineheight")))
        << height;
    editor->HTML(editor->HTML());
    Eval(QStringLiteral("quill.setSelection(1, 0, 'api'); 1;"));
    EXPECT_EQ(editor->SelLineHeight(), height) << editor->HTML().toStdString();
  }
  settle();
  TakeMessages();
}

// The clipboard, HTML insertion and the table commands in the page.
TEST_F(SimpleEditorPage, ClipboardInsertionAndTables) {
  // Asked for before the page is ready: never built.
  open([](TestEditor* e) { e->InsertTable(2, 3); });
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('table').length;")), 0);

  // The caret outside any table: row and column commands change nothing.
  Eval(QStringLiteral("quill.setText('abc\\n', 'api'); quill.setSelection(1, 0, 'api'); 1;"));
  const QString plain = text(QStringLiteral("quill.root.innerHTML;"));
  editor->InsertTableRow();
  editor->InsertTableColumn();
  EXPECT_EQ(text(QStringLiteral("quill.root.innerHTML;")), plain);
  editor->InsertTable(2, 3);
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('table tr').length;")), 2);
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('table tr:first-child td').length;")), 3);

  // Mark-up from another program is cleaned before the page parses it.
  {
    fw::Clipboard c;
    c.AddRawData(QByteArrayLiteral("<p>a<img src=x onerror=\"triggerServerEvent('p',[])\">b</p>"),
                 QStringLiteral("public.KestovaHTML"));
  }
  Eval(QStringLiteral("quill.setText('\\n', 'api'); quill.setSelection(0, 0, 'api'); 1;"));
  editor->selStart_ = editor->selLength_ = 0;
  editor->ClearMessages();
  editor->Paste();
  settle(400);
  EXPECT_EQ(names().count(QStringLiteral("p")), 0);
  EXPECT_EQ(text(QStringLiteral("quill.getText();")).left(2), QStringLiteral("ab"));
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('img').length;")), 1)
      << text(QStringLiteral("quill.root.innerHTML;")).toStdString();
  EXPECT_FALSE(text(QStringLiteral("quill.root.innerHTML;")).contains(QLatin1String("onerror")));

  // A table beside a code block: the block keeps its lines.
  Eval(QStringLiteral("quill.setText('\\n', 'api'); quill.setSelection(0, 0, 'api'); 1;"));
  editor->InsertHTML(QStringLiteral("<pre>a\nb</pre><table>\n<tr><td>x</td></tr></table>"));
  EXPECT_EQ(number(QStringLiteral("quill.root.querySelectorAll('table td').length;")), 1);
  EXPECT_EQ(text(QStringLiteral("quill.getText();")).left(4), QStringLiteral("a\nb\n"));

  // At a caret nothing is deleted and the caret ends behind the insertion;
  // with a stored selection the page's selection goes first.
  Eval(QStringLiteral("quill.setText('0123456789\\n', 'api'); quill.setSelection(2, 0, 'api'); 1;"));
  editor->selStart_ = 2;
  editor->selLength_ = 0;
  editor->InsertHTML(QStringLiteral("XY"));
  EXPECT_EQ(text(QStringLiteral("quill.getText();")), QStringLiteral("01XY23456789\n"));
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(quill.getSelection());")),
            QStringLiteral("{\"index\":4,\"length\":0}"));
  Eval(QStringLiteral("quill.setSelection(4, 3, 'api'); 1;"));
  editor->selStart_ = 4;
  editor->selLength_ = 3;
  editor->InsertHTML(QStringLiteral("Z"));
  EXPECT_EQ(text(QStringLiteral("quill.getText();")), QStringLiteral("01XYZ56789\n"));
  settle();
  TakeMessages();
}

}  // namespace

namespace {

// Disabled and enabled again (as while the toolbar's colour is chosen), the
// editor that had the page's focus has it back with its caret where it
// was; one that had none takes none.
class SimpleEditorEnabledAgain : public SimpleEditorPage, public ::testing::WithParamInterface<bool> {};

TEST_P(SimpleEditorEnabledAgain, GivesTheFocusBackOnlyWhereItWas) {
  const bool focused = GetParam();
  open();
  editor->SetFocus();
  // The page's own focus comes after the window's: blurred before it has
  // come, the editor could take the page's focus back with it.
  ASSERT_TRUE(WaitUntil([&] { return text(QStringLiteral("String(document.hasFocus());")) == "true"; }));
  Eval(focused ? QStringLiteral("quill.focus(); quill.setSelection(2, 0); 1;") : QStringLiteral("quill.blur(); 1;"));
  settle();
  ASSERT_EQ(text(QStringLiteral("String(quill.hasFocus());")), focused ? "true" : "false");
  editor->Enabled(false);
  settle();
  EXPECT_EQ(text(QStringLiteral("String(quill.hasFocus());")), "false") << "a disabled editor keeps no focus";
  editor->Enabled(true);
  settle();
  EXPECT_EQ(text(QStringLiteral("String(quill.hasFocus());")), focused ? "true" : "false");
  if (focused) {
    EXPECT_EQ(number(QStringLiteral("quill.getSelection().index;")), 2);
  }
  editor->Enabled(false);
  editor->Enabled(true);
  settle();
  EXPECT_EQ(text(QStringLiteral("String(quill.hasFocus());")), focused ? "true" : "false") << "a second time";
}

INSTANTIATE_TEST_SUITE_P(Cases, SimpleEditorEnabledAgain, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "Focused" : "NotFocused");
});

}  // namespace
