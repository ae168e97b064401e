// KestovaSimpleEditor: the document and its history, the clipboard, HTML
// insertion and tables.
//
//   1. Content, length and history
//   2. Mark-up helpers
//   3. Clipboard
//   4. HTML insertion and tables

#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/Clipboard.h"
#include "framework/values/RegEx.h"
#include "webcontrols/base/PageSanitizer.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The result goes into scripts both bare, as a JavaScript literal, and inside quotes, as an
// attribute value.
QString pageBoolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// The pattern is a regular expression, not literal text, so a caller must escape special
// characters it means literally.
QString replaceAll(const QString& text, const QString& pattern, const QString& replacement) {
  fw::RegEx re;
  re.SearchPattern(pattern);
  re.ReplacementPattern(replacement);
  re.ReplaceAllMatches(true);
  return re.Replace(text);
}

// Mark-up for the page always passes the kit's sanitiser there first. Quill
// takes a string alone: it gets the sanitiser's own serialisation.
QString cleanedInPage(const QString& escaped) {
  // The argument lands inside a single-quoted JavaScript string, so it must already have been
  // through EscapeString; a bare quote or line break would end the literal early.
  return kestova::web::PageSanitizer::HTMLFunction() + QStringLiteral("('") + escaped + QStringLiteral("')");
}

// Used both as a script of its own and as the last entry of a list, so it has to stay a run of
// complete statements.
const QString kRefresh = QStringLiteral("getContent('user');getSel();");

}  // namespace

// ---------------------------------------------------------------------------
// 1. Content, length and history
// ---------------------------------------------------------------------------

QString KestovaSimpleEditor::pageText(const QString& script) {
  // A failed wait gives the same empty text as an empty document, so callers such as HTML() and
  // Length() cannot tell the two apart.
  try {
    return ExecuteJavaScriptSync(script);
  } catch (const fw::RuntimeException&) {
    // No page, a page that does not answer in time, or too many waits.
    return {};
  }
}

fw::Variant KestovaSimpleEditor::pageValue(const QString& script) {
  // Works like pageText but keeps the type of the script's result; a failure comes back as an
  // empty Variant.
  try {
    return ExecuteJavaScriptSyncValue(script);
  } catch (const fw::RuntimeException&) {
    return {};
  }
}

// Asks the page each time and leaves html_ alone. The answer passes through the same clean-up as
// the page's change reports, so both have the same form.
QString KestovaSimpleEditor::HTML() {
  return CleanReportHTML(pageText(QStringLiteral("quill.container.firstChild.innerHTML;")));
}

// Before the page is ready only html_ is set; the handler of the "isReallyReady" message then
// passes html_ through this setter again. The 'api' source lets the load go through on a disabled
// editor, where Quill refuses 'user' changes.
void KestovaSimpleEditor::HTML(const QString& value) {
  if (isReady() && isReallyReady_) {
    // The order matters: table tags are rebuilt while the text is still mark-up, entities are
    // encoded between tags next, and the escaping for the script string comes last so that it
    // covers everything before it.
    const QString prepared =
        EscapeString(KestovaHTMLExporter::HTMLEntityEncodeSkipTags(ParseClipboardHTMLWithTable(value)));
    const QString spell = pageBoolText(spellCheck_);
    ExecuteJS(QStringList{
        QStringLiteral("quill.setContents([]);"),
        QStringLiteral("quill.clipboard.dangerouslyPasteHTML(") + cleanedInPage(prepared) + QStringLiteral(", 'api');"),
        QStringLiteral("document.body.setAttribute('spellcheck', ") + spell + QStringLiteral(");"),
        QStringLiteral("var editor = $('.ql-editor');"),
        QStringLiteral("editor.attr('spellcheck', '") + spell + QStringLiteral("');"),
        QStringLiteral("editor[0].spellcheck = ") + spell + QStringLiteral(";"),
        QStringLiteral("editor[0].focus();"),
        QStringLiteral("editor[0].blur();"),
    });
  }
  // Keeps the caller's text, not the prepared form, so that a later load prepares it once from the
  // start.
  html_ = value;
}

QString KestovaSimpleEditor::PlainText() {
  // The answer also refreshes the cache that CurrentLine counts in; if the page gives none, the
  // cache becomes empty and CurrentLine returns 1.
  plainText_ = pageText(QStringLiteral("quill.getText();"));
  return plainText_;
}

void KestovaSimpleEditor::PlainText(const QString& value) {
  // setText takes text, not mark-up: entities would show as typed.
  if (isReady())
    ExecuteJS(QStringList{QStringLiteral("quill.setContents([]);"),
                          QStringLiteral("quill.setText('") + EscapeString(value) + QStringLiteral("','api');")});
  // Set without waiting for the page's report, so CurrentLine already counts in the new text.
  plainText_ = value;
}

int64_t KestovaSimpleEditor::Length() {
  // Quill counts the line break that ends every document, hence the minus one: an empty editor has
  // length 1 and gives 0. The number travels as text, and an empty answer also converts to 0.
  length_ = pageText(QStringLiteral("var ret = quill.getLength() - 1;ret.toString();")).toLongLong();
  return length_;
}

// While disabled the history stays as it is: Quill refuses the step's
// change but moves the step to the other stack all the same.
void KestovaSimpleEditor::Undo() {
  if (!enabled_) return;
  // The refresh has to follow the step, since it reads the document and selection that the step
  // leaves behind.
  ExecuteJS(QStringLiteral("quill.history.undo();"), false);
  canRedo_ = true;
  ExecuteJS(kRefresh, false);
}

void KestovaSimpleEditor::Redo() {
  if (!enabled_) return;
  ExecuteJS(QStringLiteral("quill.history.redo();"), false);
  canUndo_ = true;
  ExecuteJS(kRefresh, false);
}

void KestovaSimpleEditor::ClearUndoHistory() { ExecuteJS(QStringLiteral("quill.history.clear();"), false); }

int64_t KestovaSimpleEditor::CurrentLine() const {
  QString before = plainText_.left(int(std::clamp<int64_t>(selStart_, 0, plainText_.size())));
  before.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  before.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return before.count(QLatin1Char('\n')) + 1;
}

// ---------------------------------------------------------------------------
// 2. Mark-up helpers
// ---------------------------------------------------------------------------

int64_t KestovaSimpleEditor::CountLines(const QString& text) {
  // One break makes two lines, hence n + 1: "a<br>b" gives 2. The five spellings do not overlap,
  // so no tag is counted twice. Text without any of them gives 0, not 1.
  int64_t lines = 0;
  for (const char* tag : {"<br>", "<br />", "<br/>", "</div>", "</p>"}) {
    const int64_t n = text.count(QLatin1String(tag), Qt::CaseInsensitive);
    if (n > 0) lines += n + 1;
  }
  return lines;
}

// Entities are not decoded first, so "&amp;" counts as five characters.
int64_t KestovaSimpleEditor::GetLength(const QString& html) { return StripTags(html).size(); }

QString KestovaSimpleEditor::StripTags(const QString& html) {
  // A tag needs at least one character and no further bracket inside, so "<>" and a "<" that is
  // never closed stay in the text.
  return replaceAll(html, QStringLiteral("<[^<>]+>"), QString());
}

QString KestovaSimpleEditor::StripDIVTags(const QString& html) {
  // The lazy match stops at the first ">", so only the tags go and their content stays: "<div
  // class='a'>x</div>" becomes "x".
  return replaceAll(html, QStringLiteral("(<div.*?>)|(</div>)"), QString());
}

QString KestovaSimpleEditor::SafifyHTML(const QString& html) {
  QString text = html;
  // Each pass searches from the start again, because a removal can join the text on both sides
  // into a new opening tag. Every pass shortens the text, so the loop ends.
  for (;;) {
    const int start = text.indexOf(QLatin1String("<script"), 0, Qt::CaseInsensitive);
    if (start < 0) return text;
    // Searching from the opening tag keeps an earlier stray closing tag from being paired with it.
    // The 9 added below is the length of the closing tag.
    const int end = text.indexOf(QLatin1String("</script>"), start, Qt::CaseInsensitive);
    // An unclosed script element runs to the end: only it goes.
    text = end < 0 ? text.left(start) : text.left(start) + text.mid(end + 9);
  }
}

QString KestovaSimpleEditor::linksFixAmps(const QString& html) {
  // Group 2 is the href value's quote; the look-ahead stops at it, so each
  // pass turns the last "&amp;" inside every quoted href into "&".
  fw::RegEx re;
  re.SearchPattern(QStringLiteral("(<a\\x20+href\\x20*=\\x20*([\"'])(?:(?!\\g2).)*)&amp;"));
  re.ReplacementPattern(QStringLiteral("$1&"));
  re.ReplaceAllMatches(true);
  QString text = html;
  // With two encoded ampersands in one href, the first pass decodes the second, the next pass
  // decodes the first, and a third finds no change and ends the loop. Each replacement shortens
  // the text, so it cannot run forever.
  for (;;) {
    const QString next = re.Replace(text);
    if (next == text) return text;
    text = next;
  }
}

QString KestovaSimpleEditor::ParseClipboardHTMLWithTable(const QString& html) {
  // Text without a table comes back untouched, line breaks included. Otherwise table, row and cell
  // tags are rebuilt: the attributes they came with are dropped, and each run gives them new ids.
  if (!html.contains(QLatin1String("<table"), Qt::CaseInsensitive)) return html;
  static const QRegularExpression tagPattern(QStringLiteral("<[^<>]+>"));
  const auto starts = [](const QString& tag, const char* prefix) {
    return tag.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
  };
  // Tabs and line breaks only go inside tables: elsewhere (a pre block, two
  // lines of a paragraph) they are content.
  const auto squeeze = [](QString piece) {
    piece.remove(QLatin1Char('\t'));
    piece.remove(QLatin1Char('\r'));
    piece.remove(QLatin1Char('\n'));
    return piece;
  };
  QString out;
  out.reserve(html.size() + html.size() / 4);
  // Hold the ids of the table and row opened last; each cell repeats both beside its own id, which
  // ties it to them.
  QString tableId, rowId;
  int depth = 0;
  qsizetype from = 0;
  for (QRegularExpressionMatchIterator it = tagPattern.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString before = html.mid(from, m.capturedStart() - from);
    // Uses the depth from before this tag, so text leading up to an outermost table keeps its tabs
    // and breaks.
    out += depth > 0 ? squeeze(before) : before;
    from = m.capturedEnd();
    const QString tag = m.captured();
    QString piece;
    if (starts(tag, "<table")) {
      ++depth;
      tableId = KestovaWebUIControl::GenerateUUID();
      piece = QStringLiteral("<table table_id='") + tableId + QStringLiteral("'>");
    } else if (starts(tag, "<tr")) {
      rowId = KestovaWebUIControl::GenerateUUID();
      piece = QStringLiteral("<tr row_id='") + rowId + QStringLiteral("'>");
    } else if (starts(tag, "<td") || starts(tag, "<th")) {
      // The paragraph opened here is closed by the branch for closing cell tags; change the two
      // together.
      piece = QStringLiteral("<td table_id='") + tableId + QStringLiteral("' row_id='") + rowId +
              QStringLiteral("' cell_id='") + KestovaWebUIControl::GenerateUUID() + QStringLiteral("'><p>");
    } else if (starts(tag, "</td") || starts(tag, "</th")) {
      piece = QStringLiteral("</p></td>");
    } else if (starts(tag, "<tbo") || starts(tag, "</tb") || starts(tag, "<col") || starts(tag, "</co")) {
      // Body groups and column tags go.
    } else {
      piece = tag;
    }
    out += depth > 0 ? squeeze(piece) : piece;
    // Lowered only after the closing tag is written, so that tag is still squeezed. The guard
    // ignores a stray closing tag: at -1, the next table would only reach 0 and its breaks would
    // stay.
    if (starts(tag, "</table") && depth > 0) --depth;
  }
  // Text after the last tag is not covered by the loop; if a table was never closed, it still
  // counts as inside.
  const QString rest = html.mid(from);
  out += depth > 0 ? squeeze(rest) : rest;
  return out;
}

QString KestovaSimpleEditor::ParseClipboardHTML(const QString& html) {
  static const QString startMarker = QStringLiteral("<!--StartFragment-->");
  static const QString endMarker = QStringLiteral("<!--EndFragment-->");
  QString work;
  // Fragment markers take precedence over a body element, and without either the whole text is
  // used.
  const int fragment = html.indexOf(startMarker, 0, Qt::CaseInsensitive);
  if (fragment >= 0) {
    const int from = fragment + startMarker.size();
    // Only the first fragment is kept: the text is cut at a second start marker, then at the first
    // end marker. Without an end marker it runs on to that cut or to the end.
    const int next = html.indexOf(startMarker, from, Qt::CaseInsensitive);
    work = next < 0 ? html.mid(from) : html.mid(from, next - from);
    const int end = work.indexOf(endMarker, 0, Qt::CaseInsensitive);
    if (end >= 0) work.truncate(end);
  } else if (const int body = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive); body >= 0) {
    // A body tag that is never closed with ">" leaves no content, so the result is empty.
    const int open = html.indexOf(QLatin1Char('>'), body);
    const int from = open < 0 ? html.size() : open + 1;
    // Without a closing body tag the rest is the body.
    const int end = html.indexOf(QLatin1String("</body>"), from, Qt::CaseInsensitive);
    work = end < 0 ? html.mid(from) : html.mid(from, end - from);
  } else {
    work = html;
  }
  if (work.contains(QLatin1String("<table"), Qt::CaseInsensitive)) work = ParseClipboardHTMLWithTable(work);
  work.replace(QLatin1String("</div>"), QLatin1String("</div></span>"), Qt::CaseInsensitive);
  work.replace(QLatin1String("<div "), QLatin1String("<div><span "), Qt::CaseInsensitive);
  work.replace(QLatin1String("<font "), QLatin1String("<span "), Qt::CaseInsensitive);
  work.replace(QLatin1String("</font>"), QLatin1String("</span>"), Qt::CaseInsensitive);
  return work;
}

// ---------------------------------------------------------------------------
// 3. Clipboard
// ---------------------------------------------------------------------------

void KestovaSimpleEditor::Copy() {
  // Nothing reaches the clipboard here: clipboardSet fills it when the page's "copied" message
  // arrives.
  if (selLength_ > 0) ExecuteJS(QStringLiteral("doCopy();"), false);
}

// A disabled editor gives nothing up and takes nothing in, by any route
// (the Edit menu, its page's keys, a program's button): Quill's own
// disabling stops only the changes its user makes in the page.
void KestovaSimpleEditor::Cut() {
  if (selLength_ <= 0 || !enabled_) return;
  // The copy has to be requested before Delete takes the selection out of the document.
  Copy();
  ExecuteJS(kRefresh, false);
  Delete();
}

void KestovaSimpleEditor::Delete() {
  if (selText_.isEmpty() || !isReady() || !enabled_) return;
  // The range is read from the page rather than from the cached selection; passing true focuses
  // the editor first. The 'user' source makes Quill itself refuse the change when disabled.
  ExecuteJS(QStringList{QStringLiteral("var range = quill.getSelection(true);"),
                        QStringLiteral("quill.deleteText(range.index, range.length, 'user');"), kRefresh});
}

void KestovaSimpleEditor::SelectAll() {
  // The length includes the closing line break, so the selection covers the whole document.
  ExecuteJS(QStringLiteral("var theLen = quill.getLength();quill.setSelection(0, theLen, 'user');"), false);
}

void KestovaSimpleEditor::clipboardSet(const QString& html) {
  // Both as raw data of one clipboard object: adding raw data replaces what
  // the text setter put there.
  fw::Clipboard clipboard;
  clipboard.AddRawData(KestovaHTMLExporter::toEmail(html, true, QStringLiteral("==============="), 0).toUtf8(),
                       QStringLiteral("text/plain"));
  clipboard.AddRawData(html.toUtf8(), QStringLiteral("text/html"));
}

void KestovaSimpleEditor::Paste() {
  if (!enabled_) return;
  fw::Clipboard clipboard;
  QString html;
  if (clipboard.RawDataAvailable(QStringLiteral("public.KestovaHTML"))) {
    // Another program's mark-up: InsertHTML has the page clean it.
    html = QString::fromUtf8(clipboard.RawData(QStringLiteral("public.KestovaHTML")));
  } else {
    // Plain text stays text: encoded before it becomes mark-up.
    html = KestovaHTMLExporter::HTMLEntityEncode(clipboard.Text());
    // The pair is replaced first, or "a\r\nb" would get two breaks. All three replacements come
    // after the encoding, which would otherwise turn the new tags into visible text.
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
  }
  canUndo_ = true;
  InsertHTML(html);
}

// ---------------------------------------------------------------------------
// 4. HTML insertion and tables
// ---------------------------------------------------------------------------

QStringList KestovaSimpleEditor::SelectionPrelude() const {
  // Leaves the script variable range for the lines a caller appends. Quill returns null while the
  // editor has no focus, so the last selection known here is then restored and read again.
  return {
      QStringLiteral("var range = quill.getSelection();"),
      QStringLiteral("if (!range) {"),
      QStringLiteral("  quill.focus();"),
      QStringLiteral("  quill.setSelection(") + QString::number(selStart_) + QStringLiteral(", ") +
          QString::number(selLength_) + QStringLiteral(", 'api');"),
      QStringLiteral("  range = quill.getSelection();"),
      QStringLiteral("}"),
  };
}

void KestovaSimpleEditor::InsertHTML(const QString& html) {
  const QString prepared =
      EscapeString(KestovaHTMLExporter::HTMLEntityEncodeSkipTags(ParseClipboardHTMLWithTable(html)));
  QStringList lines{QStringLiteral("console.log('[InsertHTML] Getting Range');")};
  lines << SelectionPrelude();
  // The distance from the selection's end to the document's end is not changed by the deletion or
  // the insertion, so it locates the caret afterwards. With length 11 and a selection of 2 at 3 it
  // is 6; after inserting 5 characters the length is 14 and the caret goes to 8, right behind
  // them.
  lines << QStringLiteral("console.log('[InsertHTML] Calculating endPosition');")
        << QStringLiteral("var endPosition = quill.getLength() - (range.index + range.length);");
  // Pasting at an index only inserts, so the selected text has to be removed first.
  if (selLength_ >= 1)
    lines << QStringLiteral("console.log('[InsertHTML] Removing selected HTML');")
          << QStringLiteral("quill.deleteText(range.index, range.length, 'api');");
  lines << QStringLiteral("quill.focus();getSel();")
        << QStringLiteral("console.log('[InsertHTML] Inserting new HTML');")
        << QStringLiteral("quill.clipboard.dangerouslyPasteHTML(range.index, ") + cleanedInPage(prepared) +
               QStringLiteral(", 'api');")
        << QStringLiteral("quill.focus();getContent('user');getSel();")
        << QStringLiteral("console.log('[InsertHTML] Setting selection');")
        << QStringLiteral("quill.setSelection(quill.getLength() - endPosition, 0);");
  ExecuteJS(lines);
}

void KestovaSimpleEditor::InsertTable(int64_t rows, int64_t columns) {
  if (!isReady()) return;
  // A raw carriage return would break the quoted script string, so it is escaped like any other
  // text.
  const QString lineBreak = EscapeString(QStringLiteral("\r"));
  QStringList lines = SelectionPrelude();
  // Break, table and closing break go in one after another, each taking one position, hence the
  // offsets 0, 1 and 2. The table's value carries rows before columns: 2 rows and 3 columns give
  // "newtable_2_3". A script error ends the sequence quietly, and what was inserted before it
  // stays.
  lines << QStringLiteral("if (range) {") << QStringLiteral("  try {")
        << QStringLiteral("    quill.insertText(range.index, '") + lineBreak + QStringLiteral("');")
        << QStringLiteral("    quill.insertEmbed(range.index + 1, 'table', 'newtable_") + QString::number(rows) +
               QStringLiteral("_") + QString::number(columns) + QStringLiteral("', 'user');")
        << QStringLiteral("    quill.insertText(range.index + 2, '") + lineBreak + QStringLiteral("');")
        << QStringLiteral("  } catch {") << QStringLiteral("  }") << QStringLiteral("}");
  ExecuteJS(lines);
}

void KestovaSimpleEditor::InsertTableColumn() {
  if (!isReady()) return;
  // Focusing through getSelection(true) gives a range even when a toolbar click took the focus. As
  // a 'user' change it is refused by Quill while the editor is disabled, also when a program calls
  // this directly.
  ExecuteJS(QStringList{QStringLiteral("var range = quill.getSelection(true);"), QStringLiteral("if (range) {"),
                        QStringLiteral("try {"),
                        QStringLiteral("quill.insertEmbed(range.index + 1, 'table', 'append-col', 'user');"),
                        QStringLiteral("} catch {"), QStringLiteral("}"), QStringLiteral("}")});
}

void KestovaSimpleEditor::InsertTableRow() {
  if (!isReady()) return;
  // The command goes to the caret's own index, while the column command goes one further: a caret
  // at 5 gives 5 here and 6 there.
  ExecuteJS(QStringList{QStringLiteral("var range = quill.getSelection(true);"), QStringLiteral("  if (range) {"),
                        QStringLiteral("  try {"),
                        QStringLiteral("    quill.insertEmbed(range.index, 'table', 'append-row', 'user');"),
                        QStringLiteral("  } catch {"), QStringLiteral("  }"), QStringLiteral("}")});
}
