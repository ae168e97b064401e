/*
 * Turns typed formatting values into scripts for the editor page and turns the page's answers back
 * into enumerations, numbers, colours and text. A getter sends a script through AskScript and
 * takes the value of its last expression as the answer; a setter sends its script through
 * RunScript. The state they share is the page's live selection, so each call acts on whatever is
 * selected when its script runs. Styles, alignment, block type, colours and face go through
 * document.execCommand, while size and line height edit CSS on the surrounding element, links edit
 * attributes, and lists use the editor's list plugin. Some calls build on others: a style setter
 * first reads the state, LineHeight divides by FontSize, and empty face, size or line-height
 * answers fall back to the editor's Fonts().
 */
#include "webcontrols/editor/KestovaEditorFormat.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Text.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "webcontrols/editor/KestovaEditorFonts.h"

#include <array>
#include <cmath>

// ---------------------------------------------------------------------------
// Sections: 1. shared script pieces  2. character styles  3. alignment and
// block  4. colours  5. face, size and line height  6. links  7. lists
// ---------------------------------------------------------------------------

namespace {

// ==== 1. Shared script pieces ====================================================

const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
// Stands in for a text colour the page reports in a form colourOf does not know; white does the
// same for the highlight and also answers both getters without an editor.
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);

// Caller text as the script's `options` object: {"value": text}.
QString optionsOf(const QString& text) {
  // Building the object with JSONItem leaves the quoting to JSON, so a face or title such as
  // O'Neil arrives whole: its apostrophe sits inside a double-quoted string and cannot end a
  // script literal. The scripts read it back as options.value.
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("value"), text);
  return options->ToString();
}

// The page's colour text in the colour rule; fallback for anything else.
fw::Color colourOf(const QString& text, fw::Color fallback) {
  // The prefix "rgb" also matches "rgba(...)", so one test covers both forms. An empty answer
  // matches neither prefix and gives the fallback.
  if (text.startsWith(QLatin1String("rgb"), Qt::CaseInsensitive)) return KestovaColors::FromRGBAString(text);
  if (text.startsWith(QLatin1Char('#'))) return KestovaColors::FromHex(text);
  return fallback;
}

// The selection's range, the element around it (its parent node).
const QString kAround = QStringLiteral("window.getSelection().getRangeAt(0).commonAncestorContainer.parentNode");

// Shared opening of linkRead and linkWrite; it leaves the result in linkElement, null when no link
// is found. Each end of the selection climbs its parents to the nearest A element. If both ends
// reach the same link, that is the answer; otherwise the end's link wins, and a selection that
// starts in a link but ends in plain text finds none. The editor gets focus before the selection
// is read, and the element focused before gets it back afterwards, so a toolbar field or dialog
// keeps its focus.
const QString kLinkFinder = QStringLiteral(
    "function findLinkInSelection() {"
    "let selection = window.getSelection();"
    "if (!selection || selection.rangeCount === 0) return null;"
    "let range = selection.getRangeAt(0);"
    "let startNode = range.startContainer;"
    "let endNode = range.endContainer;"
    "function findClosestLink(node) {"
    "while (node) {"
    "if (node.nodeType === 1 && node.tagName.toUpperCase() === 'A') return node;"
    "node = node.parentNode;"
    "}"
    "return null;"
    "}"
    "let startLink = findClosestLink(startNode);"
    "let endLink = findClosestLink(endNode);"
    "if (startLink && startLink === endLink) return startLink;"
    "if (startLink && range.collapsed) return startLink;"
    "if (endLink) return endLink;"
    "return null;"
    "}"
    "var currentFocusedElement = document.activeElement;"
    "editor.core.focus();"
    "var linkElement = findLinkInSelection();"
    "if (currentFocusedElement && currentFocusedElement.focus) currentFocusedElement.focus();");

// Indexed by the value of Alignments (Justify 0 to Right 3), so the order here must follow the
// enumeration.
constexpr std::array<const char*, 4> kAlignCommands = {"justifyFull", "justifyLeft", "justifyCenter", "justifyRight"};
// Indexed by the value of Blocks, in both directions: the setter looks up the tag by value and the
// getter casts the matching index back to Blocks. A new block type needs its tag at the same
// position as its enumerator.
constexpr std::array<const char*, 9> kBlockTags = {"p", "blockquote", "pre", "h1", "h2", "h3", "h4", "h5", "h6"};

}  // namespace

// ==== 2. Character styles ===========================================================

bool KestovaEditorFormat::queryCommandState(const QString& command) {
  // The command goes between single quotes in the script as it stands, so it must be a plain
  // command name. The value starts as false, so a page without queryCommandState answers '0'. The
  // closing conditional turns the result into '1' or '0', which PageBoolean converts.
  KestovaEditorHost* host = mParent();
  if (!host) return false;
  const fw::Variant answer = host->AskScript(QStringLiteral("var value = false;if (document.queryCommandState) {"
                                                            "  value = document.queryCommandState('") +
                                             command + QStringLiteral("');}value == true ? '1' : '0';"));
  return fw::DesktopHTMLViewer::PageBoolean(answer);
}

// Costs a question to the page before the command itself. With plain text selected, Bold(true)
// reads false and sends 'bold'; a second Bold(true) reads true and sends nothing, where sending it
// would switch bold off again.
void KestovaEditorFormat::setStyle(const char* command, bool value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  if (queryCommandState(QString::fromLatin1(command)) == value) return;  // the command toggles
  host->RunScript(QStringLiteral("document.execCommand('") + QString::fromLatin1(command) + QStringLiteral("');"));
}

// In each pair below, getter and setter must name the same command, because setStyle compares the
// state of the very command it is about to send.
bool KestovaEditorFormat::Bold() { return queryCommandState(QStringLiteral("bold")); }
void KestovaEditorFormat::Bold(bool value) { setStyle("bold", value); }
bool KestovaEditorFormat::Italic() { return queryCommandState(QStringLiteral("italic")); }
void KestovaEditorFormat::Italic(bool value) { setStyle("italic", value); }
bool KestovaEditorFormat::Strikethrough() { return queryCommandState(QStringLiteral("strikeThrough")); }
void KestovaEditorFormat::Strikethrough(bool value) { setStyle("strikeThrough", value); }
bool KestovaEditorFormat::Subscript() { return queryCommandState(QStringLiteral("subscript")); }
void KestovaEditorFormat::Subscript(bool value) { setStyle("subscript", value); }
bool KestovaEditorFormat::Superscript() { return queryCommandState(QStringLiteral("superscript")); }
void KestovaEditorFormat::Superscript(bool value) { setStyle("superscript", value); }
bool KestovaEditorFormat::Underline() { return queryCommandState(QStringLiteral("underline")); }
void KestovaEditorFormat::Underline(bool value) { setStyle("underline", value); }

// ==== 3. Alignment and block ============================================================

KestovaEditorFormat::Alignments KestovaEditorFormat::Alignment() {
  KestovaEditorHost* host = mParent();
  if (!host) return Alignments::Justify;
  // The three tests run one after another without else, so the last one that holds decides. When
  // none holds, 'full' remains and matches no comparison below, which gives Justify.
  const QString value =
      host->AskScript(QStringLiteral("var value = 'full';"
                                     "if (document.queryCommandState) {"
                                     "  if (document.queryCommandState('justifyLeft')) value = 'left';"
                                     "  if (document.queryCommandState('justifyCenter')) value = 'center';"
                                     "  if (document.queryCommandState('justifyRight')) value = 'right';"
                                     "}"
                                     "value;"))
          .ToString();
  if (value.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0) return Alignments::Left;
  if (value.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0) return Alignments::Center;
  if (value.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0) return Alignments::Right;
  return Alignments::Justify;
}

void KestovaEditorFormat::Alignment(Alignments value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  const int64_t index = int64_t(value);
  // The range is checked on the signed value before the cast to size_t, since a negative value
  // would turn into a huge index. Alignments::Center is 2 and picks "justifyCenter". These
  // commands set an alignment instead of toggling it, so no state is read first.
  const char* command =
      index >= 0 && index < int64_t(kAlignCommands.size()) ? kAlignCommands[size_t(index)] : kAlignCommands[0];
  host->RunScript(QStringLiteral("document.execCommand('") + QString::fromLatin1(command) + QStringLiteral("');"));
}

KestovaEditorFormat::Blocks KestovaEditorFormat::Block() {
  KestovaEditorHost* host = mParent();
  if (!host) return Blocks::Paragraph;
  // The page answers with the name of the block's tag, such as "h2"; the comparison ignores case
  // because browsers may differ in it.
  const QString value = host->AskScript(QStringLiteral("var value = '';"
                                                       "if (document.queryCommandValue) {"
                                                       "  value = document.queryCommandValue('formatBlock');"
                                                       "}"
                                                       "value;"))
                            .ToString();
  // Starts at 1 because "p" at index 0 gives the same result as the fallback. "h2" matches at
  // index 4, which is Blocks::Heading2; a tag outside the table, such as "div", reads as
  // Paragraph.
  for (size_t i = 1; i < kBlockTags.size(); ++i)
    if (value.compare(QLatin1String(kBlockTags[i]), Qt::CaseInsensitive) == 0) return Blocks(i);
  return Blocks::Paragraph;
}

void KestovaEditorFormat::Block(Blocks value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  const int64_t index = int64_t(value);
  // The tag comes from the fixed table, so it can go into the script as a literal. Heading1 is 3
  // and sends 'h1'.
  const QString tag =
      index >= 0 && index < int64_t(kBlockTags.size()) ? QString::fromLatin1(kBlockTags[size_t(index)]) : QString();
  host->RunScript(QStringLiteral("if (document.execCommand) {  document.execCommand('formatBlock', false, '") + tag +
                  QStringLiteral("');}"));
}

// ==== 4. Colours ==========================================================================

fw::Color KestovaEditorFormat::FontColor() {
  KestovaEditorHost* host = mParent();
  if (!host) return kWhite;
  // The starting value already has the "rgb" prefix, so a page without queryCommandValue goes
  // through the same parsing as a real answer.
  const QString value = host->AskScript(QStringLiteral("var value = 'rgba(0,0,0)';"
                                                       "if (document.queryCommandValue) {"
                                                       "  value = document.queryCommandValue('foreColor');"
                                                       "}"
                                                       "value;"))
                            .ToString();
  // Black here, not the white returned without an editor: this fallback covers a page that did
  // answer, but with text in neither known form.
  return colourOf(value, kBlack);
}

void KestovaEditorFormat::FontColor(fw::Color value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  // CSS reads a colour's fourth part as opacity, where the framework's alpha
  // byte is transparency: a colour that is not opaque goes as rgba().
  const QString text = value.Alpha() == 0 ? KestovaColors::toHex(value) : KestovaColors::toRGBAStringWeb(value);
  // styleWithCSS is a mode of the whole document that lasts until it is set again, so it is set
  // right before foreColor instead of relying on what an earlier command left. As an example of
  // the colour text, a transparency of 51 goes out with opacity 1 - 51/255 = 0.8.
  host->RunScript(QStringLiteral("if (document.execCommand) {  var newValue = '") + text +
                  QStringLiteral("';  document.execCommand('styleWithCSS', false, true);"
                                 "  document.execCommand('foreColor', false, newValue);}"));
}

fw::Color KestovaEditorFormat::HighlightColor() {
  KestovaEditorHost* host = mParent();
  if (!host) return kWhite;
  // For a selection within one run of text the common ancestor is the text node, so its parent is
  // the element that carries the style. getRangeAt(0) throws when nothing is selected; the catch
  // swallows that, the script yields no colour, and colourOf falls back to white.
  const QString value =
      host->AskScript(QStringLiteral("try {var sel = window.getSelection();"
                                     "window.getComputedStyle(sel.getRangeAt(0).commonAncestorContainer.parentNode)"
                                     "['background-color'];} catch {}"))
          .ToString();
  return colourOf(value, kWhite);
}

void KestovaEditorFormat::HighlightColor(fw::Color value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  // Sets styleWithCSS to false, the opposite of FontColor, so neither setter may drop its own line
  // and count on the other's mode. The colour goes in the rgba form even when it is opaque.
  host->RunScript(QStringLiteral("if (document.execCommand) {  var newValue = '") +
                  KestovaColors::toRGBAStringWeb(value) +
                  QStringLiteral("';  document.execCommand('styleWithCSS', false, false);"
                                 "  document.execCommand('hiliteColor', false, newValue);}"));
}

// ==== 5. Face, size and line height ============================================================

QString KestovaEditorFormat::FontFace() {
  KestovaEditorHost* host = mParent();
  if (!host) return {};
  QString value = host->AskScript(QStringLiteral("var value = '';"
                                                 "if (document.queryCommandValue) {"
                                                 "  value = document.queryCommandValue('fontName');"
                                                 "}"
                                                 "value;"))
                      .ToString();
  // Browsers put quotes round family names that contain spaces; without them the name can be
  // compared with the entries of the font list. A whole fallback list stays together: "Open Sans",
  // Arial becomes Open Sans, Arial.
  value.remove(QLatin1Char('"'));
  // Tested after the quotes are gone, so an answer made up of quotes alone also gives the default
  // face.
  if (value.isEmpty()) return host->Fonts()->DefaultFace();
  return value;
}

void KestovaEditorFormat::FontFace(const QString& value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  host->RunScript(QStringLiteral("if (document.execCommand) {  var options = ") + optionsOf(value) +
                  QStringLiteral(";  document.execCommand('fontName', false, options.value);}"));
}

int64_t KestovaEditorFormat::FontSize() {
  KestovaEditorHost* host = mParent();
  if (!host) return 0;
  // A computed font size comes in pixels whatever unit the style was written in, so cutting off
  // 'px' leaves a plain number: "16px" becomes "16". Without a selection range the catch leaves no
  // value, and the size ends up as the default.
  const QString value = host->AskScript(QStringLiteral("var sel = window.getSelection();"
                                                       "try {window.getComputedStyle(sel.getRangeAt(0)."
                                                       "commonAncestorContainer.parentNode)['fontSize']."
                                                       "replaceAll('px', '').toString(10);} catch {}"))
                            .ToString();
  // A computed size may be fractional (13.33): the nearest whole pixel.
  const int64_t size = std::llround(fw::Val(value));
  // Tested after rounding, so a size below half a pixel, such as 0.4, counts as no size too.
  if (size == 0) return host->Fonts()->DefaultSize();
  return size;
}

void KestovaEditorFormat::FontSize(int64_t value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  const QString n = QString::number(value);
  // A surrounding SPAN is restyled as a whole, even when only part of its text is selected.
  // Otherwise nodeChange first wraps the selection in a new SPAN, and the surrounding element is
  // looked up a second time, because the one found before the wrapping is no longer the element to
  // style. Without a selection range the catch ends the script with nothing changed.
  host->RunScript(QStringLiteral("try {var element = ") + kAround +
                  QStringLiteral(";if (element.tagName == 'SPAN') {  $(element).css('font-size', '") + n +
                  QStringLiteral("px');} else {  var newNode = editor.util.createElement('SPAN');"
                                 "  editor.core.nodeChange(newNode, ['font-size'], null, null);"
                                 "  var $span = $(") +
                  kAround + QStringLiteral(");  $span.css('font-size', '") + n + QStringLiteral("px');}} catch {}"));
}

double KestovaEditorFormat::LineHeight() {
  KestovaEditorHost* host = mParent();
  if (!host) return 1.0;
  const QString value = host->AskScript(QStringLiteral("try {var sel = window.getSelection();"
                                                       "window.getComputedStyle(sel.getRangeAt(0)."
                                                       "commonAncestorContainer.parentNode)['lineHeight']."
                                                       "replaceAll('px', '').toString(10);} catch {}"))
                            .ToString();
  // "normal" has to be caught before the number is parsed, since it holds no figure to divide.
  // DefaultLineHeight puts its own question to the page.
  if (value.compare(QLatin1String("normal"), Qt::CaseInsensitive) == 0) return host->Fonts()->DefaultLineHeight();
  const double pixels = fw::Val(value);
  if (pixels == 0) return host->Fonts()->DefaultLineHeight();
  // A second question to the page, answered in whole pixels or with the default size, so the
  // factor rests on the rounded size. 24 pixels at size 16 give 1.5; 20 pixels at a true size of
  // 13.33 are divided by 13 and give about 1.54.
  const int64_t fontSize = FontSize();
  // A size of 0 (the page's and the default both) has no factor to give.
  if (fontSize == 0) return host->Fonts()->DefaultLineHeight();
  return pixels / double(fontSize);
}

void KestovaEditorFormat::LineHeight(double value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  // Writes one or two decimals: 1 becomes "1.0" and 1.333 becomes "1.33". The number goes out
  // without a unit, which CSS takes as a factor of each element's own font size, the counterpart
  // of what the getter returns.
  const QString v = fw::Format(value, QStringLiteral("#0.0#"));
  // The same two-way scheme as the FontSize setter, with a paragraph in place of a SPAN, because
  // line height belongs to the block and not to a stretch of text inside it.
  host->RunScript(QStringLiteral("try {var element = ") + kAround +
                  QStringLiteral(";if (element.tagName == 'P') {  $(element).css('line-height', '") + v +
                  QStringLiteral("');} else {  var newNode = editor.util.createElement('P');"
                                 "  editor.core.nodeChange(newNode, ['line-height'], null, null);"
                                 "  var $para = $(") +
                  kAround + QStringLiteral(");  $para.css('line-height', '") + v + QStringLiteral("');}} catch {}"));
}

// ==== 6. Links ==================================================================================

QString KestovaEditorFormat::linkRead(const char* attribute, bool logElement) {
  // The final if statement supplies the answer, and with no link it yields no value. getAttribute
  // returns the text as written in the mark-up, so a relative href stays relative. With logElement
  // the found element is also printed to the page's console; it does not affect the answer.
  KestovaEditorHost* host = mParent();
  if (!host) return {};
  return host
      ->AskScript(kLinkFinder + (logElement ? QStringLiteral("console.log(linkElement);") : QString()) +
                  QStringLiteral("if (linkElement) linkElement.getAttribute('") + QString::fromLatin1(attribute) +
                  QStringLiteral("');"))
      .ToString();
}

void KestovaEditorFormat::linkWrite(const char* attribute, const QString& value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  // The attribute name is one of the fixed names below and goes in as a literal, while the
  // caller's value travels through optionsOf. An empty value leaves the attribute in place with
  // empty text; it does not remove it.
  host->RunScript(kLinkFinder + QStringLiteral("var options = ") + optionsOf(value) +
                  QStringLiteral(";if (linkElement) linkElement.setAttribute('") + QString::fromLatin1(attribute) +
                  QStringLiteral("', options.value);"));
}

QString KestovaEditorFormat::LinkTarget() { return linkRead("target", true); }
void KestovaEditorFormat::LinkTarget(const QString& value) { linkWrite("target", value); }
QString KestovaEditorFormat::LinkTitle() { return linkRead("title", false); }
void KestovaEditorFormat::LinkTitle(const QString& value) { linkWrite("title", value); }
QString KestovaEditorFormat::LinkURL() { return linkRead("href", false); }
void KestovaEditorFormat::LinkURL(const QString& value) { linkWrite("href", value); }

// ==== 7. Lists ====================================================================================

KestovaEditorFormat::ListTypes KestovaEditorFormat::ListType() {
  KestovaEditorHost* host = mParent();
  if (!host) return ListTypes::None;
  // Climbs from the selected node and stops at the first list, so the innermost one decides: a
  // numbered list inside a bulleted one reads Ordered. The inner function keeps its working
  // variables out of the page's scope, and only resultObject is handed out, as JSON text, so that
  // the flag and the tag name come back in one answer.
  const fw::Variant answer =
      host->AskScript(QStringLiteral("var resultObject = {};"
                                     "(function() {"
                                     "var node = editor.core.getSelectionNode(),"
                                     "    result = false,"
                                     "    type = '';"
                                     "while (node) {"
                                     "  result = editor.util.isList(node);"
                                     "  if (result == true) {type = node.nodeName; break;}"
                                     "  node = node.parentNode;"
                                     "}"
                                     "resultObject.isList = result;"
                                     "resultObject.type = type;"
                                     "})();"
                                     "JSON.stringify(resultObject);"));
  if (answer.IsNil()) return ListTypes::None;
  // Text that does not parse as JSON throws and reads as None; other kinds of exception pass on to
  // the caller. Lookup's second argument supplies false or empty text for a missing entry, which
  // also ends in None.
  try {
    const auto json = fw::New<fw::JSONItem>(answer.ToString());
    if (!json->Lookup(QStringLiteral("isList"), false).BooleanValue()) return ListTypes::None;
    const QString type = json->Lookup(QStringLiteral("type"), QString()).ToString();
    if (type.compare(QLatin1String("UL"), Qt::CaseInsensitive) == 0) return ListTypes::Unordered;
    if (type.compare(QLatin1String("OL"), Qt::CaseInsensitive) == 0) return ListTypes::Ordered;
    return ListTypes::None;
  } catch (const fw::JSONException&) {
    return ListTypes::None;
  }
}

void KestovaEditorFormat::ListType(ListTypes value) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  // These are pieces of script: null stands bare, while the tag names carry their own quotes. A
  // value other than None or Ordered, even one outside the enumeration, sends 'UL'.
  const QString type = value == ListTypes::None      ? QStringLiteral("null")
                       : value == ListTypes::Ordered ? QStringLiteral("'OL'")
                                                     : QStringLiteral("'UL'");
  // The plugin is called directly, so the script also does the follow-up work: it puts the
  // selection back when editList returns a range, closes the submenu, and then pushes to the
  // editor's history. The push comes last so that it follows the finished change.
  host->RunScript(QStringLiteral("(function() {  let type = ") + type +
                  QStringLiteral(",      range = editor.core.plugins.list.editList.call(editor.core, type, null, "
                                 "false);  if (range) editor.core.setRange(range.sc, range.so, range.ec, range.eo);"
                                 "  editor.core.submenuOff();  editor.core.history.push(false);})();"));
}
