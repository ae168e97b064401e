// The simple editor's content, history, clipboard, insertion, tables, table
// mark-up rewrite, selection formats and range, with a recorder in place of
// the page (scripts as sent, page answers from a table).

#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/Clipboard.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace simpleeditortest;
using fw::Variant;
using Editor = KestovaSimpleEditor;

// An undo, a redo, a copy and the range setters send this as a script of their own, so the
// expected lists hold it as a separate entry. A deletion carries the same two calls at the end of
// its own script instead.
const QString kRefresh = QStringLiteral("getContent('user');getSel();");
// The recorder finds a page answer by the query's text, so this has to match what the range
// getters send to the character. An index of -1 is the script's way to say that the page has no
// selection.
const QString kRange = QStringLiteral(
    "var range = quill.getSelection();if (range == null) range = {index:-1,length:-1};JSON.stringify(range);");
// Gives the query the format getters send for one key: for bold it ends in currFormat['bold'];.
// The answers in the getter tests are filed under this text, so a change in the editor's wording
// leaves them unanswered.
QString formatQuery(const QString& key) {
  return QStringLiteral("var currFormat = quill.getFormat();currFormat['") + key + QStringLiteral("'];");
}

// The clock is declared before the recorder so that it is built first and destroyed last; the
// editor then lives wholly under the fake time. Tests of the state before the page is ready build
// their own Recorded instead of using this fixture.
class SimpleEditorContent : public ::testing::Test {
 protected:
  // Many tests compare sent() with an exact list straight after this, so making the editor ready
  // must leave no unsynchronised script in the recorder.
  void SetUp() override { r.Ready(); }
  kestova::test::FakeClockScope clock{kClockStart};
  Recorded r;
  TestEditor& e() { return *r.editor; }
  // The recorded scripts that were not sync queries.
  QStringList sent() {
    QStringList texts;
    for (const auto& s : r.recorder.Scripts())
      if (!s.sync) texts << s.text;
    // Clearing makes successive calls see only what was sent since the last one. The sync queries
    // are dropped here too, so a test that wants to look at them must do so before it calls
    // sent().
    r.recorder.Clear();
    return texts;
  }
};

// ---- Content, length and history ---------------------------------------------

TEST(SimpleEditorContentBeforeReady, SettingHTMLSendsNothingAndReadingStillAsksThePage) {
  // Before the page is ready the setter only fills html_. The getter does not fall back on that
  // field: it asks the page and returns the page's text, which is why the two texts differ here.
  Recorded r;
  r.editor->HTML(QStringLiteral("<p>kept</p>"));
  EXPECT_EQ(r.Take(), QStringList{});
  EXPECT_EQ(r.editor->html_, QStringLiteral("<p>kept</p>"));
  r.recorder.Answer(QStringLiteral("quill.container.firstChild.innerHTML;"), Variant(QStringLiteral("<p>page</p>")));
  EXPECT_EQ(r.editor->HTML(), QStringLiteral("<p>page</p>"));
  ASSERT_EQ(r.recorder.Scripts().size(), 1u);
  EXPECT_TRUE(r.recorder.Scripts()[0].sync);
  // A page that cannot answer reads as empty text and length 0.
  r.editor->length_ = 9;
  // The 9 stored above shows that the getter takes the missing answer as 0 and does not return the
  // old length.
  EXPECT_EQ(r.editor->Length(), 0);
  EXPECT_EQ(r.editor->PlainText(), QString());
}

// In an anchor whose first attribute is href, &amp; becomes a bare & within the address. The
// second anchor has class first and keeps its &amp;, as does the text between tags. The &quot;
// pair in the style value turns into single quotes, which do not end the double-quoted attribute.
TEST_F(SimpleEditorContent, ReadHTMLIsCleaned) {
  r.recorder.Answer(QStringLiteral("quill.container.firstChild.innerHTML;"),
                    Variant(QStringLiteral("<p><a href=\"http://x/?a=1&amp;b=2&amp;c=3\">A &amp; B</a>&#160;"
                                           "<a class=\"k\" href=\"http://y/?a=1&amp;b=2\">y</a> "
                                           "<a href='q?a&amp;b=\"c\"&amp;d'>z</a>"
                                           "<span style=\"font-family: &quot;Arial Black&quot;;\">f</span></p>")));
  // The href's own quote ends the value, the other quote does not.
  EXPECT_EQ(e().HTML(), QStringLiteral("<p><a href=\"http://x/?a=1&b=2&c=3\">A &amp; B</a> "
                                       "<a class=\"k\" href=\"http://y/?a=1&amp;b=2\">y</a> "
                                       "<a href='q?a&b=\"c\"&d'>z</a>"
                                       "<span style=\"font-family: 'Arial Black';\">f</span></p>"));
}

TEST_F(SimpleEditorContent, LinksFixAmpsLeavesUnquotedAndOtherTagsAlone) {
  EXPECT_EQ(TestEditor::linksFixAmps(QStringLiteral("<a href=x?a&amp;b>t</a><img src=\"p?a&amp;b\">")),
            QStringLiteral("<a href=x?a&amp;b>t</a><img src=\"p?a&amp;b\">"));
  // The tag name, the attribute name and the entity are matched in either case, and blanks around
  // the equals sign are accepted. The tag's own spelling and spacing come back as they were; only
  // the entities in the value change.
  EXPECT_EQ(TestEditor::linksFixAmps(QStringLiteral("<A  HREF = \"x?a&AMP;b&amp;c\">")),
            QStringLiteral("<A  HREF = \"x?a&b&c\">"));
}

TEST_F(SimpleEditorContent, HTMLSetOnceReadyRewritesTablesAndSetsSpellCheck) {
  e().SpellCheck(false);
  // Drops whatever the spell check setter sent, so that the count below covers the HTML setter
  // alone.
  sent();
  e().HTML(QStringLiteral("<table><tr><td>a</td></tr></table>"));
  const QStringList scripts = sent();
  ASSERT_EQ(scripts.size(), 1);
  const QString s = scripts[0];
  EXPECT_TRUE(
      s.startsWith(QLatin1String("quill.setContents([]);quill.clipboard.dangerouslyPasteHTML(kestovaSanitizeHTML("
                                 "'\\u003ctable table_id=\\'")))
      << s.toStdString();
  EXPECT_TRUE(s.endsWith(QLatin1String(
      "'), 'api');document.body.setAttribute('spellcheck', false);var editor = $('.ql-editor');"
      "editor.attr('spellcheck', 'false');editor[0].spellcheck = false;editor[0].focus();editor[0].blur();")))
      << s.toStdString();
}

// The text goes to setText, so the & is not turned into an entity. It is only escaped for the
// script's string: the quotes get a backslash and the single \n is sent as \r\n.
TEST_F(SimpleEditorContent, PlainTextIsSentAsTextOnlyOnceReady) {
  Recorded early;
  early.editor->PlainText(QStringLiteral("x"));
  EXPECT_EQ(early.Take(), QStringList{});
  EXPECT_EQ(early.editor->plainText_, QStringLiteral("x"));
  e().PlainText(QStringLiteral("a & b 'q'\n"));
  EXPECT_EQ(sent(), QStringList{QStringLiteral("quill.setContents([]);quill.setText('a & b \\'q\\'\\r\\n','api');")});
}

// An undo turns CanRedo on and leaves CanUndo off; a redo turns CanUndo on. Clearing the page's
// history does not turn CanRedo off again, so the flags tell that a step was once taken, not that
// the page still has one to offer.
TEST_F(SimpleEditorContent, HistoryFlagsOnlyEverTurnOn) {
  e().Undo();
  EXPECT_EQ(sent(), (QStringList{QStringLiteral("quill.history.undo();"), kRefresh}));
  EXPECT_TRUE(e().CanRedo());
  EXPECT_FALSE(e().CanUndo());
  e().ClearUndoHistory();
  EXPECT_EQ(sent(), QStringList{QStringLiteral("quill.history.clear();")});
  EXPECT_TRUE(e().CanRedo());
  e().Redo();
  EXPECT_EQ(sent(), (QStringList{QStringLiteral("quill.history.redo();"), kRefresh}));
  EXPECT_TRUE(e().CanUndo());
}

// The fields first get values that differ from the ones assigned below, so a setter that did write
// would be seen.
TEST_F(SimpleEditorContent, AssigningReadOnlyValuesDoesNothing) {
  e().isDirty_ = true;
  e().selLink_ = true;
  e().selLinkURL_ = QStringLiteral("http://a");
  e().selTable_ = true;
  e().isDirty(false);
  e().Length(12);
  e().SelLink(false);
  e().SelLinkURL(QStringLiteral("x"));
  e().SelTable(false);
  EXPECT_TRUE(e().isDirty());
  // The field is read directly because Length() asks the page, and with no answer it would give 0
  // even if the 12 had been stored.
  EXPECT_EQ(e().length_, 0);
  EXPECT_TRUE(e().SelLink());
  EXPECT_EQ(e().SelLinkURL(), QStringLiteral("http://a"));
  EXPECT_TRUE(e().SelTable());
  EXPECT_EQ(r.Take(), QStringList{});
}

struct LineCase {
  int64_t start;
  int64_t line;
};
class SimpleEditorCurrentLine : public SimpleEditorContent, public ::testing::WithParamInterface<LineCase> {};

TEST_P(SimpleEditorCurrentLine, CountsTheBreaksBeforeTheCaret) {
  e().plainText_ = QStringLiteral("ab\ncd\r\nef\rgh");
  e().selStart_ = GetParam().start;
  EXPECT_EQ(e().CurrentLine(), GetParam().line);
}

// "ab\n" ends at 3, "cd\r\n" at 7: 7 is just past the second break.
INSTANTIATE_TEST_SUITE_P(Starts, SimpleEditorCurrentLine,
                         ::testing::Values(LineCase{0, 1}, LineCase{2, 1}, LineCase{3, 2}, LineCase{7, 3},
                                           LineCase{10, 4}, LineCase{99, 4}));

// For each kind of tag found, the result grows by its occurrences plus one. Two br tags give 2 + 1
// = 3; one p and one br give (1 + 1) + (1 + 1) = 4. With no such tag the result is 0, and a plain
// \n is not counted.
TEST(SimpleEditorMarkUp, CountLinesAddsOccurrencesPlusOnePerTagPresent) {
  EXPECT_EQ(TestEditor::CountLines(QStringLiteral("a<br>b<BR>c")), 3);
  EXPECT_EQ(TestEditor::CountLines(QStringLiteral("<p>a<br>b</p>")), 4);
  EXPECT_EQ(TestEditor::CountLines(QStringLiteral("a\nb")), 0);
}

TEST(SimpleEditorMarkUp, StripHelpers) {
  EXPECT_EQ(TestEditor::StripDIVTags(QStringLiteral("<div class='x'><p>a</p></div><DIV>b</DIV>")),
            QStringLiteral("<p>a</p>b"));
  EXPECT_EQ(TestEditor::StripTags(QStringLiteral("<p>a &amp; <b>b</b></p>")), QStringLiteral("a &amp; b"));
  // The tags are dropped but the entity is not decoded: "a &amp; b" is 1 + 1 + 5 + 1 + 1 = 9
  // characters.
  EXPECT_EQ(TestEditor::GetLength(QStringLiteral("<p>a &amp; <b>b</b></p>")), 9);
  EXPECT_EQ(TestEditor::SafifyHTML(QStringLiteral("a<script>x()</script>b<SCRIPT src=y></SCRIPT>c")),
            QStringLiteral("abc"));
  // An unclosed script element goes to the end; what came before stays.
  EXPECT_EQ(TestEditor::SafifyHTML(QStringLiteral("keep<script>x()")), QStringLiteral("keep"));
}

// ---- Clipboard and insertion ------------------------------------------------------

QString pastedMarkUp(const QStringList& scripts) {
  static const QRegularExpression paste(
      QStringLiteral("dangerouslyPasteHTML\\(range\\.index, kestovaSanitizeHTML\\('(.*)'\\), 'api'\\);"));
  const QRegularExpressionMatch m = paste.match(scripts.join(QString()));
  // The marker keeps a script without a paste call apart from a paste of empty mark-up, which
  // gives an empty string; the empty clipboard test depends on that difference.
  return m.hasMatch() ? m.captured(1) : QStringLiteral("(none)");
}

class SimpleEditorClipboard : public SimpleEditorContent {
 protected:
  // This override replaces the base one, so it has to call it, or the editor would not be ready.
  // The clipboard outlives the object that writes to it, so it is emptied here to keep one test's
  // content out of the next.
  void SetUp() override {
    SimpleEditorContent::SetUp();
    fw::Clipboard clear;
    clear.Text(QString());
  }
};

TEST_F(SimpleEditorClipboard, PlainTextLinesJoinWithBreaksAndStayText) {
  {
    // The writing object is gone before Paste() runs; the editor reads the content through the
    // clipboard, not through this object.
    fw::Clipboard c;
    c.Text(QStringLiteral("one <b>\ntwo"));
  }
  e().Paste();
  // The text is turned into entities before the breaks are added: "one <b>" becomes "one
  // &lt;b&gt;", and only then does the line end become a br. The other way round the br would be
  // shown as text.
  EXPECT_EQ(pastedMarkUp(sent()), QStringLiteral("one &lt;b&gt;\\u003cbr>two"));
  EXPECT_TRUE(e().CanUndo());
}

TEST_F(SimpleEditorClipboard, AnEmptyClipboardInsertsNothingButStillSetsCanUndo) {
  e().Paste();
  // An empty string and not "(none)": the paste call is still sent, with nothing between its
  // quotes.
  EXPECT_EQ(pastedMarkUp(sent()), QString());
  EXPECT_TRUE(e().CanUndo());
}

TEST_F(SimpleEditorClipboard, KestovaHTMLComesFirstAndGoesThroughThePageSanitiser) {
  {
    fw::Clipboard c;
    c.Text(QStringLiteral("plain"));
    c.AddRawData(QByteArrayLiteral("<b>rich</b>"), QStringLiteral("public.KestovaHTML"));
  }
  e().Paste();
  // The plain text on the same clipboard is passed over. Unlike pasted text, this mark-up keeps
  // its tags, and only the script escaping changes its look; pastedMarkUp finds it only inside the
  // kestovaSanitizeHTML call.
  EXPECT_EQ(pastedMarkUp(sent()), QStringLiteral("\\u003cb>rich\\u003c/b>"));
}

TEST_F(SimpleEditorClipboard, ClipboardSetWritesMailTextAndTheMarkUp) {
  // Plays the page's message: its parameters are a JSON array whose first entry is the copied
  // mark-up. The text/html data holds that mark-up unchanged, while the run of equals signs, which
  // the mark-up does not contain, is found in the text form only.
  e().message(QStringLiteral("copied"), QStringLiteral("[\"<p>a</p><hr><p>b</p>\"]"));
  fw::Clipboard c;
  // The mail text and the mark-up together.
  EXPECT_TRUE(c.Text().contains(QLatin1String("==============="))) << c.Text().toStdString();
  EXPECT_EQ(c.RawData(QStringLiteral("text/html")), QByteArrayLiteral("<p>a</p><hr><p>b</p>"));
}

TEST_F(SimpleEditorClipboard, CopyCutAndDeleteNeedASelection) {
  e().Copy();
  e().Cut();
  e().Delete();
  EXPECT_EQ(sent(), QStringList{});
  // With no page answer the stored selection counts, so setting these fields is enough to let the
  // commands through.
  e().selLength_ = 2;
  e().selText_ = QStringLiteral("ab");
  e().Cut();
  // The copy has to go before the deletion, since afterwards the page has nothing left to copy.
  // The deletion is one script with its refresh calls included.
  EXPECT_EQ(sent(), (QStringList{QStringLiteral("doCopy();"), kRefresh,
                                 QStringLiteral("var range = quill.getSelection(true);quill.deleteText(range.index, "
                                                "range.length, 'user');getContent('user');getSel();")}));
  e().SelectAll();
  EXPECT_EQ(sent(),
            QStringList{QStringLiteral("var theLen = quill.getLength();quill.setSelection(0, theLen, 'user');")});
}

struct ClipboardHTMLCase {
  const char* html;
  const char* parsed;
};
class SimpleEditorParseClipboard : public ::testing::TestWithParam<ClipboardHTMLCase> {};

TEST_P(SimpleEditorParseClipboard, TakesTheFragmentOrTheBody) {
  EXPECT_EQ(TestEditor::ParseClipboardHTML(QString::fromUtf8(GetParam().html)), QString::fromUtf8(GetParam().parsed));
}

// The cases in order: the inside of a body element whatever its case; a body never closed, which
// runs to the end; fragment markers, which win over the body; a div whose attributes move to a
// span within it and a font element that becomes a span; and mark-up with neither body nor
// markers, which keeps its line break.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimpleEditorParseClipboard,
    ::testing::Values(ClipboardHTMLCase{"<html><head><title>t</title></head><BODY class='b'>\n<p>a</p>\n</body></html>",
                                        "\n<p>a</p>\n"},
                      ClipboardHTMLCase{"<html><body><p>a</p><p>b</p>", "<p>a</p><p>b</p>"},
                      ClipboardHTMLCase{"<html><body>x<!--StartFragment--><i>f</i><!--EndFragment-->y</body></html>",
                                        "<i>f</i>"},
                      ClipboardHTMLCase{"<div class='d'><font color='red'>r</font></div>",
                                        "<div><span class='d'><span color='red'>r</span></div></span>"},
                      ClipboardHTMLCase{"<pre>a\nb</pre>", "<pre>a\nb</pre>"}));

// The prelude gives later script lines a usable range. If the page reports no selection it focuses
// the editor, puts the stored selection back and asks again; a selection the page still has is
// left alone. The parts are joined without a separator, so the blanks inside them belong to the
// expected text.
TEST_F(SimpleEditorContent, SelectionPreludeCarriesTheStoredSelection) {
  const QStringList zero = e().SelectionPrelude();
  ASSERT_EQ(zero.size(), 6);
  EXPECT_EQ(zero[3], QStringLiteral("  quill.setSelection(0, 0, 'api');"));
  e().selStart_ = 12;
  e().selLength_ = 5;
  EXPECT_EQ(e().SelectionPrelude().join(QString()),
            QStringLiteral("var range = quill.getSelection();if (!range) {  quill.focus();  quill.setSelection(12, 5, "
                           "'api');  range = quill.getSelection();}"));
}

// endPosition is the distance from the end of the selection to the end of the document, which
// neither the deletion nor the insertion changes. With a length of 20 and a selection of 3 at 5 it
// is 12; after deleting 3 and inserting 4 the length is 21, and 21 - 12 = 9 is just past the new
// content.
TEST_F(SimpleEditorContent, InsertHTMLDeletesOnlyWithAStoredSelection) {
  e().InsertHTML(QStringLiteral("<b>x</b>"));
  const QString caret = sent().join(QString());
  EXPECT_FALSE(caret.contains(QLatin1String("deleteText"))) << caret.toStdString();
  EXPECT_TRUE(caret.endsWith(QLatin1String("quill.setSelection(quill.getLength() - endPosition, 0);")));
  e().selLength_ = 3;
  e().InsertHTML(QStringLiteral("<b>x</b>"));
  const QString selection = sent().join(QString());
  EXPECT_TRUE(selection.contains(QLatin1String(
      "var endPosition = quill.getLength() - (range.index + range.length);console.log('[InsertHTML] "
      "Removing selected HTML');quill.deleteText(range.index, range.length, 'api');quill.focus();getSel();")))
      << selection.toStdString();
}

// ---- Tables -----------------------------------------------------------------------

TEST_F(SimpleEditorContent, InsertTableSendsTheNewTableCommand) {
  e().InsertTable(2, 3);
  const QStringList scripts = sent();
  ASSERT_EQ(scripts.size(), 1);
  // The two arguments go into the embed's value in the order they were given: 2 and 3 make
  // newtable_2_3. A line break goes in before the table and another after it, hence the offsets 1
  // and 2.
  EXPECT_TRUE(scripts[0].endsWith(QLatin1String(
      "if (range) {  try {    quill.insertText(range.index, '\\r\\n');    quill.insertEmbed(range.index + "
      "1, 'table', 'newtable_2_3', 'user');    quill.insertText(range.index + 2, '\\r\\n');  } catch {  "
      "}}")))
      << scripts[0].toStdString();
}

TEST(SimpleEditorTablesBeforeReady, TableCommandsSendNothingAndKeepNothing) {
  Recorded r;
  r.editor->InsertTable(2, 3);
  r.editor->InsertTableRow();
  r.editor->InsertTableColumn();
  // Becoming ready sends what the editor has kept, so a table command that had been queued would
  // show up now. Content and formats set early are kept in fields; these commands are dropped.
  r.editor->isReady(true);
  r.editor->ready();
  EXPECT_FALSE(r.Take().join(QString()).contains(QLatin1String("'table'")));
}

TEST_F(SimpleEditorContent, ASecondRowMessageWithin250TicksAddsNoRow) {
  e().message(QStringLiteral("insertTableRow"), QStringLiteral("[]"));
  // Exactly 250 ticks is still too soon, so the second message is ignored and a single script is
  // expected.
  clock.Advance(ticks(250));
  e().message(QStringLiteral("insertTableRow"), QStringLiteral("[]"));
  EXPECT_EQ(sent(), (QStringList{QStringLiteral(
                        "var range = quill.getSelection(true);  if (range) {  try {    quill.insertEmbed(range.index, "
                        "'table', 'append-row', 'user');  } catch {  }}")}));
  // The next message comes 251 ticks after the ignored one and 501 after the one that added a row,
  // so it is beyond the limit counted from either.
  clock.Advance(ticks(251));
  e().message(QStringLiteral("insertTableColumn"), QStringLiteral("[]"));
  EXPECT_EQ(sent(), (QStringList{QStringLiteral(
                        "var range = quill.getSelection(true);if (range) {try {quill.insertEmbed(range.index + 1, "
                        "'table', 'append-col', 'user');} catch {}}")}));
}

// ---- Table mark-up rewrite ----------------------------------------------------------

TEST(SimpleEditorTableRewrite, OneCellGetsMatchingIds) {
  const QString out =
      TestEditor::ParseClipboardHTMLWithTable(QStringLiteral("<table border=1><tr><td>x</td></tr></table>"));
  // The back references check that the cell repeats the ids of its own table and row. The table's
  // border attribute is gone and the cell's text is wrapped in a paragraph.
  static const QRegularExpression form(
      QStringLiteral("^<table table_id='([A-Za-z]{25})'><tr row_id='([A-Za-z]{25})'><td table_id='\\1' row_id='\\2' "
                     "cell_id='[A-Za-z]{25}'><p>x</p></td></tr></table>$"));
  EXPECT_TRUE(form.match(out).hasMatch()) << out.toStdString();
  // The same input gives another result the second time, because the ids are made anew on each
  // call; the tests can therefore compare only a pattern or a masked text.
  EXPECT_NE(out,
            TestEditor::ParseClipboardHTMLWithTable(QStringLiteral("<table border=1><tr><td>x</td></tr></table>")));
}

TEST(SimpleEditorTableRewrite, GroupsAndColumnsGoHeaderCellsBecomeCells) {
  const QString out = TestEditor::ParseClipboardHTMLWithTable(
      QStringLiteral("<TABLE><colgroup><col span=2></colgroup><tbody><tr><th>h</th><td><code>c</code></td></tr>"
                     "</tbody></table>after"));
  QString masked = out;
  // Any run of 25 letters becomes ID, which makes the text comparable but no longer tells one id
  // from another. Text in the input must stay shorter than that or it would be masked as well.
  masked.replace(QRegularExpression(QStringLiteral("[A-Za-z]{25}")), QStringLiteral("ID"));
  EXPECT_EQ(masked,
            QStringLiteral("<table table_id='ID'><tr row_id='ID'><td table_id='ID' row_id='ID' cell_id='ID'><p>h"
                           "</p></td><td table_id='ID' row_id='ID' cell_id='ID'><p><code>c</p></td></tr>"
                           "</table>after"));
}

TEST(SimpleEditorTableRewrite, ACellAfterANestedTableCarriesTheNestedId) {
  const QString out = TestEditor::ParseClipboardHTMLWithTable(
      QStringLiteral("<table><tr><td><table><tr><td>in</td></tr></table></td><td>late</td></tr></table>"));
  // Tables and cells carry table_id while rows carry only row_id, so two tables and three cells
  // give five matches, in the order of the output.
  static const QRegularExpression ids(QStringLiteral("table_id='([A-Za-z]{25})'"));
  QStringList found;
  for (auto it = ids.globalMatch(out); it.hasNext();) found << it.next().captured(1);
  // outer table, outer cell, nested table, nested cell, the late cell.
  ASSERT_EQ(found.size(), 5) << out.toStdString();
  EXPECT_NE(found[0], found[2]);
  EXPECT_EQ(found[3], found[2]);
  EXPECT_EQ(found[4], found[2]);
}

TEST(SimpleEditorTableRewrite, BreaksAndTabsGoOnlyInsideTables) {
  EXPECT_EQ(TestEditor::ParseClipboardHTMLWithTable(QStringLiteral("<pre>a\n\tb</pre>")),
            QStringLiteral("<pre>a\n\tb</pre>"));
  // Line ends and tabs go between the table's tags and also inside a cell, where "x\ny" becomes
  // "xy". The pre element before the table and the lines after it keep theirs, the \r\n included.
  QString out = TestEditor::ParseClipboardHTMLWithTable(
      QStringLiteral("<pre>a\r\n\tb</pre>\n<table>\n\t<tr>\r\n<td>x\ny</td>\n</tr>\n</table>\ntwo\nlines"));
  out.replace(QRegularExpression(QStringLiteral("[A-Za-z]{25}")), QStringLiteral("ID"));
  EXPECT_EQ(out, QStringLiteral("<pre>a\r\n\tb</pre>\n<table table_id='ID'><tr row_id='ID'><td table_id='ID' "
                                "row_id='ID' cell_id='ID'><p>xy</p></td></tr></table>\ntwo\nlines"));
}

// ---- Selection formats --------------------------------------------------------------

TEST_F(SimpleEditorContent, AnEmptyReportResetsAllButListLineHeightAndPlain) {
  e().defaultFontFace_ = QStringLiteral("Verdana");
  e().defaultFontSize_ = 13;
  // The parameters are encoded twice: a JSON array whose single string is itself the JSON text of
  // the formats, hence the doubled escapes. Units are cut off on reading, so "20px" gives 20 and
  // "2.4em" gives 2.4.
  e().message(QStringLiteral("formatChange"),
              QStringLiteral("[\"{\\\"bold\\\":true,\\\"italic\\\":true,\\\"underline\\\":true,\\\"strike\\\":true,"
                             "\\\"script\\\":\\\"sub\\\",\\\"color\\\":\\\"rgb(1, 2, 3)\\\",\\\"background\\\":"
                             "\\\"#ff0000\\\",\\\"header\\\":2,\\\"align\\\":\\\"right\\\",\\\"font\\\":\\\"arial\\\","
                             "\\\"size\\\":\\\"20px\\\",\\\"link\\\":\\\"http://l\\\",\\\"list\\\":\\\"ordered\\\","
                             "\\\"lineheight\\\":\\\"2.4em\\\",\\\"td\\\":1}\"]"));
  EXPECT_TRUE(e().selBold_ && e().selItalic_ && e().selUnderline_ && e().selStrike_ && e().selSubscript_);
  EXPECT_EQ(e().selTextColor_, fw::Color::RGB(1, 2, 3));
  EXPECT_EQ(e().selHeader_, Editor::Headers::Header2);
  EXPECT_EQ(e().selTextSize_, 20);
  EXPECT_EQ(e().selLinkURL_, QStringLiteral("http://l"));
  EXPECT_DOUBLE_EQ(e().selLineHeight_, 2.4);
  // Set by hand between the two reports, so that the empty one has a value it could clear.
  e().selPlain_ = true;
  e().message(QStringLiteral("formatChange"), QStringLiteral("[\"{}\"]"));
  EXPECT_FALSE(e().selBold_ || e().selItalic_ || e().selUnderline_ || e().selStrike_ || e().selSubscript_ ||
               e().selSuperscript_ || e().selTable_ || e().selLink_);
  EXPECT_EQ(e().selTextColor_, fw::Color());
  EXPECT_EQ(e().selTextBackground_, fw::Color());
  EXPECT_EQ(e().selHeader_, Editor::Headers::HeaderNone);
  EXPECT_EQ(e().selAlign_, Editor::Alignments::AlignLeft);
  EXPECT_EQ(e().selFont_, QStringLiteral("Verdana"));
  EXPECT_EQ(e().selTextSize_, 13);
  EXPECT_EQ(e().selLinkURL_, QString());
  EXPECT_EQ(e().selList_, Editor::ListTypes::Ordered);
  EXPECT_DOUBLE_EQ(e().selLineHeight_, 2.4);
  EXPECT_TRUE(e().SelPlain());
}

class SimpleEditorTableKeys : public SimpleEditorContent, public ::testing::WithParamInterface<const char*> {};

TEST_P(SimpleEditorTableKeys, MarkTheSelectionAsInATable) {
  // The value sent is false, and the selection still counts as in a table: the presence of the key
  // decides.
  e().message(QStringLiteral("formatChange"),
              QStringLiteral("[\"{\\\"") + QLatin1String(GetParam()) + QStringLiteral("\\\":false}\"]"));
  EXPECT_TRUE(e().SelTable());
}

INSTANTIATE_TEST_SUITE_P(Keys, SimpleEditorTableKeys, ::testing::Values("td", "th", "tr"));

TEST_F(SimpleEditorContent, UpdateFormatReadings) {
  e().UpdateFormat(QStringLiteral("align"), QStringLiteral("justify"));
  EXPECT_EQ(e().selAlign_, Editor::Alignments::AlignLeft);
  // The page's "unchecked" reads as Checked, which matches the setter: it sends 'unchecked' for
  // Checked.
  e().UpdateFormat(QStringLiteral("list"), QStringLiteral("unchecked"));
  EXPECT_EQ(e().selList_, Editor::ListTypes::Checked);
  e().UpdateFormat(QStringLiteral("script"), QStringLiteral("super"));
  EXPECT_TRUE(e().selSuperscript_);
  EXPECT_FALSE(e().selSubscript_);
  e().UpdateFormat(QStringLiteral("header"), QStringLiteral("6"));
  EXPECT_EQ(int64_t(e().selHeader_), 6);
  // The fourth part is not used, so a half transparent red reads as plain red. A colour name, as
  // in the third case below, gives the default colour.
  e().UpdateFormat(QStringLiteral("color"), QStringLiteral("rgba(255, 0, 0, 0.5)"));
  EXPECT_EQ(e().selTextColor_, fw::Color::RGB(255, 0, 0));
  e().UpdateFormat(QStringLiteral("color"), QStringLiteral("#00ff00"));
  EXPECT_EQ(e().selTextColor_, fw::Color::RGB(0, 255, 0));
  e().UpdateFormat(QStringLiteral("color"), QStringLiteral("red"));
  EXPECT_EQ(e().selTextColor_, fw::Color());
  e().UpdateFormat(QStringLiteral("background"), QStringLiteral("#ff0000"));
  EXPECT_EQ(e().selTextBackground_, fw::Color::RGB(255, 0, 0));
  e().UpdateFormat(QStringLiteral("background"), QStringLiteral("rgb(0,128,255)"));
  EXPECT_EQ(e().selTextBackground_, fw::Color::RGB(0, 128, 255));
  EXPECT_EQ(TestEditor::HexToRGB(QStringLiteral("#0080ff")), fw::Color::RGB(0, 128, 255));
}

TEST_F(SimpleEditorContent, AColourOfFewerThanThreePartsEndsTheReport) {
  // The text colour is split only where a blank follows the comma, so this value gives one part
  // and throws. The background reading takes the same text without blanks.
  EXPECT_THROW(e().UpdateFormat(QStringLiteral("color"), QStringLiteral("rgb(0,128,255)")), fw::OutOfBoundsException);
  int changes = 0;
  e().FormatChange = [&] { ++changes; };
  // Sent as a page message, the same fault does not reach the caller. The report is given up:
  // FormatChange is not raised, bold is not taken over, and updatingFormat_ is false again,
  // without which later setters would go on sending nothing.
  e().message(QStringLiteral("formatChange"),
              QStringLiteral("[\"{\\\"color\\\":\\\"rgb(1,2,3)\\\",\\\"bold\\\":true}\"]"));
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(e().selBold_);
  EXPECT_FALSE(e().updatingFormat_);
}

struct BoolCase {
  const char* text;
  bool value;
};
// Whole words and single letters are read without regard to case in the values tried here; "on"
// and an empty text are both false.
class SimpleEditorCBool : public ::testing::TestWithParam<BoolCase> {};

TEST_P(SimpleEditorCBool, ReadsFlags) {
  EXPECT_EQ(TestEditor::CBool(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, SimpleEditorCBool,
                         ::testing::Values(BoolCase{"TRUE", true}, BoolCase{"Yes", true}, BoolCase{"Y", true},
                                           BoolCase{"1", true}, BoolCase{"false", false}, BoolCase{"0", false},
                                           BoolCase{"on", false}, BoolCase{"", false}));

TEST_F(SimpleEditorContent, FormatSettersFormatTheStoredSelection) {
  e().selStart_ = 3;
  e().selLength_ = 5;
  e().selHeader_ = Editor::Headers::Header1;
  // Assigning the header that is already stored sends nothing. The alignment and list setters do
  // not work that way: below, a left alignment is sent, as false.
  e().SelHeader(Editor::Headers::Header1);
  EXPECT_EQ(sent(), QStringList{});
  e().SelHeader(Editor::Headers::Header2);
  e().SelBold(true);
  e().SelAlign(Editor::Alignments::AlignLeft);
  e().SelAlign(Editor::Alignments::AlignCenter);
  e().SelList(Editor::ListTypes::None);
  e().SelList(Editor::ListTypes::Checked);
  e().SelTextSize(14);
  e().SelTextColor(fw::Color::RGB(255, 0, 0));
  // The fourth argument is transparency, not opacity: 255 goes out as an alpha of 0.00, while the
  // red above, given without it, goes out as 1.00. The field keeps the colour as assigned.
  e().SelTextBackground(fw::Color::RGB(0, 0, 255, 255));
  e().SelFont(QStringLiteral("O'Neil Sans"));
  e().SelSubscript(true);
  e().SelSuperscript(false);
  // Line height is applied with quill.format to the page's current selection, not to the stored 3
  // and 5. A whole number is sent with one decimal, as 2.0em.
  e().SelLineHeight(2);
  e().SelLineHeight(1.25);
  EXPECT_EQ(sent(), (QStringList{
                        QStringLiteral("quill.formatLine(3, 5, 'header', 2);"),
                        QStringLiteral("quill.formatText(3, 5, 'bold', true);"),
                        QStringLiteral("quill.formatLine(3, 5, 'align', false);"),
                        QStringLiteral("quill.formatLine(3, 5, 'align', 'center');"),
                        QStringLiteral("quill.formatLine(3, 5, 'list', false);"),
                        QStringLiteral("quill.formatLine(3, 5, 'list', 'unchecked');"),
                        QStringLiteral("quill.formatText(3, 5, 'size', '14px');"),
                        QStringLiteral("quill.formatText(3, 5, 'color', 'rgba(255,0,0,1.00)');"),
                        QStringLiteral("quill.formatText(3, 5, 'background', 'rgba(0,0,255,0.00)');"),
                        QStringLiteral("quill.formatText(3, 5, 'font', 'O\\'Neil Sans');"),
                        QStringLiteral("quill.formatText(3, 5, 'script', 'sub');"),
                        QStringLiteral("quill.formatText(3, 5, 'script', false);"),
                        QStringLiteral("quill.format('lineheight', '2.0em', 'user');"),
                        QStringLiteral("quill.format('lineheight', '1.25em', 'user');"),
                    }));
  EXPECT_EQ(e().selHeader_, Editor::Headers::Header2);
  EXPECT_TRUE(e().selSubscript_) << "assigning False changes no field";
  EXPECT_EQ(e().selTextBackground_, fw::Color::RGB(0, 0, 255, 255));
  EXPECT_EQ(e().selFont_, QStringLiteral("O'Neil Sans"));
  // A value outside the list types is refused before the field changes, so the earlier Checked
  // stays.
  EXPECT_THROW(e().SelList(Editor::ListTypes(4)), fw::OutOfBoundsException);
  EXPECT_EQ(e().selList_, Editor::ListTypes::Checked);
}

TEST(SimpleEditorFormatBeforeReady, SettersKeepTheValueAndSendNothing) {
  Recorded r;
  r.editor->SelBold(true);
  r.editor->SelTextSize(20);
  EXPECT_EQ(r.Take(), QStringList{});
  EXPECT_TRUE(r.editor->selBold_);
  EXPECT_EQ(r.editor->selTextSize_, 20);
}

// The handler runs while the report is being taken in, when updatingFormat_ holds back scripts.
// SelBold still stores its value; SelLineHeight does neither, so the field keeps 1.5.
TEST_F(SimpleEditorContent, InsideAFormatReportSettersStoreWithoutScripts) {
  e().selLineHeight_ = 1.5;
  e().FormatChange = [&] {
    e().SelBold(true);
    e().SelLineHeight(3);
  };
  e().message(QStringLiteral("formatChange"), QStringLiteral("[\"{\\\"italic\\\":true}\"]"));
  EXPECT_EQ(sent(), QStringList{});
  EXPECT_TRUE(e().selBold_);
  EXPECT_DOUBLE_EQ(e().selLineHeight_, 1.5);
}

struct AnswerCase {
  Variant answer;
  bool value;
};
// The getters take a true boolean, the text "true" or the number 1. "yes" is false here, although
// CBool reads it as true, so the two readings cannot stand in for one another.
class SimpleEditorBoldAnswer : public SimpleEditorContent, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SimpleEditorBoldAnswer, FlagGettersReadThePageBoolean) {
  for (const char* key : {"bold", "italic", "strike", "underline"})
    r.recorder.Answer(formatQuery(QLatin1String(key)), GetParam().answer);
  EXPECT_EQ(e().SelBold(), GetParam().value);
  EXPECT_EQ(e().SelItalic(), GetParam().value);
  EXPECT_EQ(e().SelStrike(), GetParam().value);
  EXPECT_EQ(e().SelUnderline(), GetParam().value);
  // The getter also writes the page's answer into the field.
  EXPECT_EQ(e().selBold_, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Answers, SimpleEditorBoldAnswer,
                         ::testing::Values(AnswerCase{Variant(true), true}, AnswerCase{Variant("true"), true},
                                           AnswerCase{Variant(1), true}, AnswerCase{Variant(false), false},
                                           AnswerCase{Variant(), false}, AnswerCase{Variant("yes"), false}));

TEST_F(SimpleEditorContent, ValueGettersReadThePageAnswer) {
  e().defaultFontFace_ = QStringLiteral("Verdana");
  e().defaultFontSize_ = 13;
  e().defaultLineHeight_ = 1.5;
  // No answers: the defaults, black and unchanged alignment.
  e().selAlign_ = Editor::Alignments::AlignRight;
  EXPECT_EQ(e().SelFont(), QStringLiteral("Verdana"));
  EXPECT_EQ(e().SelTextSize(), 13);
  EXPECT_DOUBLE_EQ(e().SelLineHeight(), 1.5);
  EXPECT_EQ(e().SelTextColor(), fw::Color());
  EXPECT_EQ(e().SelAlign(), Editor::Alignments::AlignRight);
  EXPECT_EQ(e().SelHeader(), Editor::Headers::HeaderNone);
  EXPECT_EQ(e().SelList(), Editor::ListTypes::None);
  r.recorder.Answer(formatQuery(QStringLiteral("size")), Variant("14px"));
  r.recorder.Answer(formatQuery(QStringLiteral("lineheight")), Variant("2.4em"));
  r.recorder.Answer(formatQuery(QStringLiteral("color")), Variant("rgb(0, 128, 255)"));
  r.recorder.Answer(formatQuery(QStringLiteral("background")), Variant("#ff0000"));
  r.recorder.Answer(formatQuery(QStringLiteral("align")), Variant("justify"));
  r.recorder.Answer(formatQuery(QStringLiteral("header")), Variant(3));
  r.recorder.Answer(formatQuery(QStringLiteral("list")), Variant("checked"));
  // One answer serves both getters: "super" makes the superscript true and the subscript false.
  r.recorder.Answer(formatQuery(QStringLiteral("script")), Variant("super"));
  EXPECT_EQ(e().SelTextSize(), 14);
  EXPECT_DOUBLE_EQ(e().SelLineHeight(), 2.4);
  EXPECT_EQ(e().SelTextColor(), fw::Color::RGB(0, 128, 255));
  EXPECT_EQ(e().SelTextBackgroundColor(), fw::Color::RGB(255, 0, 0));
  EXPECT_EQ(e().SelAlign(), Editor::Alignments::AlignRight) << "an unknown answer keeps the stored value";
  EXPECT_EQ(e().SelHeader(), Editor::Headers::Header3);
  EXPECT_EQ(e().SelList(), Editor::ListTypes::Checked);
  EXPECT_TRUE(e().SelSuperscript());
  EXPECT_FALSE(e().SelSubscript());
}

// ---- Range ---------------------------------------------------------------------------

TEST_F(SimpleEditorContent, RangeGettersKeepTheStoredSelectionWithoutOne) {
  e().selStart_ = 4;
  e().selLength_ = 2;
  e().selText_ = QStringLiteral("cd");
  // No answer at all and an answer with index -1 are treated alike: the stored selection stays.
  EXPECT_EQ(e().SelStart(), 4);
  r.recorder.Answer(kRange, Variant("{\"index\":-1,\"length\":-1}"));
  EXPECT_EQ(e().SelStart(), 4);
  EXPECT_EQ(e().SelLength(), 2);
  EXPECT_EQ(e().SelText(), QStringLiteral("cd"));
  // A length of 0 with a real index is a caret and not a missing selection, so it does replace the
  // stored 2.
  r.recorder.Answer(kRange, Variant("{\"index\":7,\"length\":0}"));
  EXPECT_EQ(e().SelStart(), 7);
  EXPECT_EQ(e().SelLength(), 0);
}

TEST_F(SimpleEditorContent, RangeSettersMoveTheSelectionAndAskForReports) {
  e().selLength_ = 3;
  // Moving the start also drops the length, from the 3 set above to 0; a caller who wants a range
  // must set the start first and the length after it.
  e().SelStart(10);
  EXPECT_EQ(sent(), (QStringList{QStringLiteral("quill.setSelection(10,0,'api');"), kRefresh}));
  EXPECT_EQ(e().selLength_, 0);
  e().SelLength(4);
  EXPECT_EQ(sent(), (QStringList{QStringLiteral("quill.setSelection(10,4,'api');"), kRefresh}));
  e().SelText(QString());
  EXPECT_EQ(sent(), QStringList{QStringLiteral("quill.deleteText(10, 4);quill.insertText(10, '');")});
  EXPECT_EQ(e().selLength_, 0);
  // The text replaces the stored range, which is empty by now, so 0 characters are deleted. The
  // new length is that of the text itself, 3, not of the escaped form with its backslash.
  e().SelText(QStringLiteral("a'c"));
  EXPECT_EQ(sent(), QStringList{QStringLiteral("quill.deleteText(10, 0);quill.insertText(10, 'a\\'c');")});
  EXPECT_EQ(e().selLength_, 3);
  EXPECT_EQ(e().selStart_, 10);
}

TEST_F(SimpleEditorContent, SelPlainClearsExactlyTheStoredRange) {
  e().selStart_ = 2;
  e().selLength_ = 6;
  e().selBold_ = e().selItalic_ = true;
  e().SelPlain(false);
  EXPECT_EQ(sent(), QStringList{});
  EXPECT_FALSE(e().SelPlain());
  // Unlike SelBold, clearing the formats is sent even while a report is being taken in.
  e().updatingFormat_ = true;
  e().SelPlain(true);
  e().updatingFormat_ = false;
  EXPECT_EQ(sent(), QStringList{QStringLiteral(
                        "quill.formatText(2, 6, {'bold':false,'italic':false,'strike':false,'underline':false,"
                        "'font':false,'size':false,'color':false,'background':false,'link':false,'align':false});")});
  EXPECT_TRUE(e().SelPlain());
  EXPECT_FALSE(e().selBold_ || e().selItalic_);
  EXPECT_EQ(e().selTextSize_, 12);
  // Assigning false does not undo the clearing: SelPlain stays true.
  e().SelPlain(false);
  EXPECT_TRUE(e().SelPlain());
}

}  // namespace
