/*
 * Works on the selection by composing scripts: the host runs a command in the page at once and
 * hands back the value of a question's last expression. Text from callers enters a script only
 * escaped or as JSON. Pasted and replacing content takes another way, as HTML through the host's
 * Insert. A search spans several calls: Find stores its options in the page, FindNext and
 * FindPrevious reuse them, Replace requires them and FindReset drops them.
 */
#include "webcontrols/editor/KestovaEditorSelection.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/ui/Clipboard.h"
#include "framework/values/JSONItem.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "webcontrols/base/PageSanitizer.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QRegularExpression>

// ---------------------------------------------------------------------------
// Sections: 1. text helpers  2. range and text  3. clipboard  4. search
// ---------------------------------------------------------------------------

namespace {

// ==== 1. Text helpers =============================================================

const QString kHTMLType = QStringLiteral("text/html");

// The pair stands first in the pattern so that a Windows line ending counts as one break: "a\r\nb"
// gives one replacement, not two.
QString replaceLineEndings(QString text, const QString& with) {
  static const QRegularExpression endings(QStringLiteral("\r\n|\r|\n"));
  return text.replace(endings, with);
}

}  // namespace

// Escaping comes first and the breaks second; the other way round, the mark-up in lineBreak would
// be escaped and shown as text.
QString KestovaEditorSelection::TextToHTML(const QString& text, const QString& lineBreak) {
  // Pasted text is plain: its "&" is escaped too.
  return replaceLineEndings(KestovaHTMLExporter::HTMLEscape(text, KestovaHTMLExporter::Escapes::Entities), lineBreak);
}

QString KestovaEditorSelection::ParseClipboardHTML(const QString& html) {
  static const QString start = QStringLiteral("<!--StartFragment-->");
  static const QString end = QStringLiteral("<!--EndFragment-->");
  QString result;
  const qsizetype fragment = html.indexOf(start, 0, Qt::CaseInsensitive);
  if (fragment >= 0) {
    const qsizetype from = fragment + start.size();
    // The end marker is looked for only after the start marker; without one, everything up to the
    // end of the text is kept.
    const qsizetype to = html.indexOf(end, from, Qt::CaseInsensitive);
    result = to < 0 ? html.mid(from) : html.mid(from, to - from);
  } else {
    const qsizetype body = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (body < 0) {
      result = html;
    } else {
      // The body tag may carry attributes, so its content starts after the next ">". If there is
      // none, the result stays empty.
      const qsizetype open = html.indexOf(QLatin1Char('>'), body);
      if (open >= 0) {
        const qsizetype close = html.indexOf(QLatin1String("</body>"), open, Qt::CaseInsensitive);
        // For "<body>Hi</body>", open is 5 and close is 8, so 8 - 5 - 1 = 2 characters are taken
        // from index 6: "Hi".
        result = close < 0 ? html.mid(open + 1) : html.mid(open + 1, close - open - 1);
      }
    }
  }
  // A div's attributes move to a span inside it; font elements become spans.
  result.replace(QLatin1String("</div>"), QLatin1String("</div></span>"), Qt::CaseInsensitive);
  result.replace(QLatin1String("<div "), QLatin1String("<div><span "), Qt::CaseInsensitive);
  result.replace(QLatin1String("<font "), QLatin1String("<span "), Qt::CaseInsensitive);
  result.replace(QLatin1String("</font>"), QLatin1String("</span>"), Qt::CaseInsensitive);
  return result;
}

// ==== 2. Range and text ===================================================================

KestovaEditorSelection::KestovaEditorSelection() : format_(fw::New<KestovaEditorFormat>()) {}

// Asks the page for a JSON object, so {"start":3,"length":2} becomes the range 3, 2. The question
// itself stands outside the try: what the viewer raises, such as a time-out, reaches the caller,
// while an answer that fails to parse or lacks a key becomes 0, 0.
fw::Ref<KestovaEditorSelectionRange> KestovaEditorSelection::Get() {
  KestovaEditorHost* host = mParent();
  if (!host) return nullptr;
  // The page file selection.js's.
  const QString answer = host->AskScript(QStringLiteral("kestovaEditorSelection();")).ToString();
  if (answer.isEmpty()) return fw::New<KestovaEditorSelectionRange>(0, 0);
  try {
    const auto json = fw::New<fw::JSONItem>(answer);
    if (!json->HasKey(QStringLiteral("start")) || !json->HasKey(QStringLiteral("length")))
      return fw::New<KestovaEditorSelectionRange>(0, 0);
    return fw::New<KestovaEditorSelectionRange>(json->Value(QStringLiteral("start")).IntegerValue(),
                                                json->Value(QStringLiteral("length")).IntegerValue());
  } catch (const fw::RuntimeException&) {
    return fw::New<KestovaEditorSelectionRange>(0, 0);
  }
}

void KestovaEditorSelection::Set(const fw::Ref<KestovaEditorSelectionRange>& range) {
  KestovaEditorHost* host = mParent();
  if (!host || !range) return;
  const int64_t start = std::max<int64_t>(range->Start(), 0);
  // The saturating sum keeps a huge start plus length from overflowing. The end is clamped after
  // the addition: start -2 with length 5 gives 0 and 3.
  const int64_t end = std::max<int64_t>(fw::AddSat(range->Start(), range->Length()), 0);
  host->RunScript(QStringLiteral("var range = document.createRange(),"
                                 "    element = $('.se-wrapper-wysiwyg')[0],"
                                 "    sel = window.getSelection();"
                                 "range.setStart(element, ") +
                  QString::number(start) + QStringLiteral(");range.setEnd(element, ") + QString::number(end) +
                  QStringLiteral(");range.collapse(true);sel.removeAllRanges();sel.addRange(range);"));
}

// Besides serving callers, this is how FindReset and Replace tell whether anything is selected, so
// a selection without text, such as a lone image, counts as none for them.
QString KestovaEditorSelection::Text() {
  KestovaEditorHost* host = mParent();
  if (!host) return {};
  return host->AskScript(QStringLiteral("window.getSelection().toString();")).ToString();
}

// The value is inserted as text on both paths, so "<b>" shows as three characters. It stands twice
// in the script between single quotes, hence the escaping. Direct work on the range is the
// fallback where the page does not support the insertText command, and errors in the page are
// swallowed there.
void KestovaEditorSelection::Text(const QString& value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  const QString escaped = KestovaWebUIControl::EscapeString(value);
  host->RunScript(QStringLiteral("try {"
                                 "if (document.queryCommandSupported('insertText')) {"
                                 "  document.execCommand('insertText', false, '") +
                  escaped +
                  QStringLiteral("');"
                                 "} else {"
                                 "  var sel = window.getSelection();"
                                 "  if (sel.rangeCount) {"
                                 "    var range = sel.getRangeAt(0);"
                                 "    range.deleteContents();"
                                 "    range.insertNode(document.createTextNode('") +
                  escaped + QStringLiteral("'));  }}} catch {}"));
}

void KestovaEditorSelection::SelectAll() {
  if (KestovaEditorHost* host = mParent())
    host->RunScript(QStringLiteral("editor.core.commandHandler(null, 'selectAll');"));
}

void KestovaEditorSelection::DeselectAll() {
  if (KestovaEditorHost* host = mParent())
    host->RunScript(
        QStringLiteral("if (window.getSelection) {"
                       "  window.getSelection().removeAllRanges();"
                       "} else if (document.selection) {"
                       "  document.selection.empty();"
                       "}"));
}

// A read-only or disabled editor gives nothing up and takes nothing in, as
// its own keys do then.
void KestovaEditorSelection::Delete() {
  if (KestovaEditorHost* host = mParent(); host && host->takesEdits())
    host->RunScript(QStringLiteral("editor.core.removeNode();"));
}

// ==== 3. Clipboard ===========================================================================

void KestovaEditorSelection::Copy() {
  KestovaEditorHost* host = mParent();
  if (!host) fw::ThrowNilObject("KestovaEditorSelection.mParent");
  host->SetFocus();
  // The selected ranges are cloned into a detached element, from which both the HTML and the plain
  // text are read, so the document itself is not changed. The function wrapper keeps the names out
  // of the page's globals. The focus event and the timer may both call once; it clears write
  // before using it, so only the first of them writes.
  host->RunScript(QStringLiteral(
      "(function() {"
      "  let html = '',"
      "      text = '';"
      "  if (typeof window.getSelection != 'undefined') {"
      "    let sel = window.getSelection();"
      "    if (sel.rangeCount) {"
      "      let container = document.createElement('div');"
      "      for (let i = 0, len = sel.rangeCount; i < len; ++i) {"
      "        container.appendChild(sel.getRangeAt(i).cloneContents());"
      "      }"
      "      html = container.innerHTML;"
      "      text = container.textContent;"
      "    }"
      "  } else if (typeof document.selection != 'undefined') {"
      "    if (document.selection.type == 'Text') {"
      "      html = document.selection.createRange().htmlText;"
      "      text = document.selection.createRange().toString();"
      "    }"
      "  }"
      "  let clipboardItem = new ClipboardItem({'text/html':  new Blob([html], {type: 'text/html'}), "
      "'text/plain': new Blob([text], {type: 'text/plain'})});"
      "  let write = function() {"
      "  navigator.clipboard.write([clipboardItem]).then(function() {alert('success')}, function(e) {alert(e)});"
      "  };"
      // The engine refuses a clipboard write from a page without the focus,
      // and the focus asked for above may reach the page after this script:
      // the write waits for it, two seconds at the most (then it reports what
      // the engine says). What is copied is taken at once, before a Cut's
      // delete.
      "  if (document.hasFocus()) {"
      "    write();"
      "  } else {"
      "    let once = function() { if (write) { let w = write; write = null; w(); } };"
      "    window.addEventListener('focus', once, {once: true});"
      "    setTimeout(once, 2000);"
      "  }"
      "})();"));
}

void KestovaEditorSelection::Cut() {
  // Tested before Copy, so a refused cut leaves the clipboard as it was. Without an editor the
  // test lets the call through, and Copy then raises.
  if (KestovaEditorHost* host = mParent(); host && !host->takesEdits()) return;
  Copy();
  Delete();
}

void KestovaEditorSelection::Paste() {
  KestovaEditorHost* host = mParent();
  if (!host || !host->takesEdits()) return;
  fw::Clipboard clipboard;
  QString content;
  // HTML is preferred whenever the clipboard offers it; if cleaning leaves nothing of it, the
  // plain text is not tried instead.
  if (clipboard.RawDataAvailable(kHTMLType)) {
    // Outside mark-up goes through the page's sanitiser before the live
    // document sees it; a page without the sanitiser inserts nothing.
    const QString html = ParseClipboardHTML(QString::fromUtf8(clipboard.RawData(kHTMLType)));
    const QString sanitiser = kestova::web::PageSanitizer::HTMLFunction();
    const QString cleaned =
        host->AskScript(QStringLiteral("typeof ") + sanitiser + QStringLiteral(" == 'function' ? ") + sanitiser +
                        QStringLiteral("('") + KestovaWebUIControl::EscapeString(html) + QStringLiteral("') : '';"))
            .ToString();
    content = replaceLineEndings(cleaned, QStringLiteral("<p><br></p>"));
  } else {
    // Judged before the breaks become mark-up: white space alone, line
    // breaks included, inserts nothing.
    const QString text = clipboard.Text();
    // Only the test trims: text that passes is inserted with its outer white space.
    if (text.trimmed().isEmpty()) return;
    content = TextToHTML(text, QStringLiteral("<br>"));
  }
  if (content.trimmed().isEmpty()) return;
  host->Insert(content, false);
}

// ==== 4. Search ================================================================================

bool KestovaEditorSelection::Find(const QString& text, bool caseSensitive, bool wholeWord) {
  KestovaEditorHost* host = mParent();
  if (!host || text.isEmpty()) return false;
  // Clears the old match first, which also removes the selection; the new options then replace any
  // stored search, even where the reset had nothing to do.
  FindReset();
  // Serialised as JSON, the options can stand in the script as an object literal, with quotes and
  // line breaks in the text escaped. The same object is kept in the page for later steps.
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("find"), text);
  options->Value(QStringLiteral("caseSensitive"), caseSensitive);
  options->Value(QStringLiteral("backwards"), false);
  options->Value(QStringLiteral("wraparound"), true);
  options->Value(QStringLiteral("wholeWord"), wholeWord);
  // The result is declared outside the function so that it can be the script's last expression,
  // which is what comes back.
  return fw::DesktopHTMLViewer::PageBoolean(
      host->AskScript(QStringLiteral("var result;(function() {  let options = ") + options->ToString() +
                      QStringLiteral(";  window.lastFind = options;"
                                     "  result = window.find(options.find, options.caseSensitive, options.backwards, "
                                     "options.wraparound, options.wholeWord);})();result;")));
}

// The type reads "undefined" before the first search and after a reset, and "object" once Find has
// stored its options.
bool KestovaEditorSelection::FindActive() {
  KestovaEditorHost* host = mParent();
  if (!host) return false;
  return host->AskScript(QStringLiteral("typeof(window.lastFind);")).ToString() == QLatin1String("object");
}

// The argument is script text, "true" or "false", put straight into the call. It overrides the
// stored direction; the text, case, word and wrap options come from the search that Find stored.
bool KestovaEditorSelection::search(const QString& backwards) {
  KestovaEditorHost* host = mParent();
  if (!host || !FindActive()) return false;
  return fw::DesktopHTMLViewer::PageBoolean(
      host->AskScript(QStringLiteral("var result;(function() {  if (!window.lastFind) return;"
                                     "  let options = window.lastFind;"
                                     "  result = window.find(options.find, options.caseSensitive, ") +
                      backwards + QStringLiteral(", options.wraparound, options.wholeWord);})();result;")));
}

bool KestovaEditorSelection::FindNext() { return search(QStringLiteral("false")); }

bool KestovaEditorSelection::FindPrevious() { return search(QStringLiteral("true")); }

void KestovaEditorSelection::FindReset() {
  KestovaEditorHost* host = mParent();
  // With no text selected the stored search stays, so FindActive can still answer True after this
  // call.
  if (!host || Text().isEmpty()) return;
  host->RunScript(
      QStringLiteral("(function() {  window.lastFind = undefined;"
                     "  window.find('KESTOVASUITEreSetWindOwfInD', true, false, false);})();"));
  // Comes last, so that whatever the find above leaves selected is cleared as well.
  DeselectAll();
}

// Replaces once and does not move on; the caller steps with FindNext. A loop over all matches
// needs its own stop, because the search wraps around and a replacement may match again, as when
// "a" becomes "aa".
void KestovaEditorSelection::Replace(const QString& text) {
  KestovaEditorHost* host = mParent();
  if (!host || text.isEmpty()) return;
  if (!FindActive() || Text().isEmpty()) return;
  host->Insert(TextToHTML(text, QStringLiteral("<br>")), false);
}
