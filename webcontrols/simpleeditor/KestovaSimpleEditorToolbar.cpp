// KestovaSimpleEditor: the toolbar after the page is built, the mention
// and hashtag lists, appearance and state, and the stand-alone page export.
//
//   1. Toolbar
//   2. Mentions and hashtags
//   3. Appearance and state
//   4. Page export

#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "webcontrols/base/PageSanitizer.h"

#include <QtEndian>
#include <algorithm>

namespace {

QString boolWord(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Toolbar
// ---------------------------------------------------------------------------

void KestovaSimpleEditor::ToolbarItemVisible(const std::vector<ToolbarItems>& items, bool value) {
  QStringList selectors;
  for (const ToolbarItems item : items) {
    if (!value) {
      HiddenToolbarItems.push_back(item);
    } else {
      const auto at = std::find(HiddenToolbarItems.begin(), HiddenToolbarItems.end(), item);
      if (at != HiddenToolbarItems.end()) HiddenToolbarItems.erase(at);
    }
    selectors << Selector(item);
  }
  ExecuteJS(QStringLiteral("$('") + selectors.join(QLatin1Char(',')) + QStringLiteral("').css('display','") +
                (value ? QStringLiteral("inline-block") : QStringLiteral("none")) + QStringLiteral("');"),
            false);
  DoResize();
}

void KestovaSimpleEditor::ToolbarItemVisible_Custom(const QString& name, bool visible) {
  ExecuteJS(QStringLiteral("$('#") + EscapeString(name) + QStringLiteral("').css('display','") +
                (visible ? QStringLiteral("inline-block") : QStringLiteral("none")) + QStringLiteral("');"),
            false);
  DoResize();
}

void KestovaSimpleEditor::ToolbarAddButton(const QString& name, const QString& content, const QString& tooltip) {
  if (name.trimmed().isEmpty() || content.trimmed().isEmpty()) return;
  ++CustomButtonCount;
  const QString id = EscapeString(name);
  ExecuteJS(QStringList{
      QStringLiteral("var theToolbar = $('#ql_custom');"),
      QStringLiteral("theToolbar.css('display', 'inline-block');"),
      QStringLiteral("var newButton = $('<button>');"),
      QStringLiteral("newButton.attr('id', '") + id + QStringLiteral("');"),
      QStringLiteral("newButton.addClass('ql-custombutton');"),
      QStringLiteral("newButton.attr('title', '") + EscapeString(tooltip) + QStringLiteral("');"),
      // The caption is mark-up (an icon, say): it goes in as sanitised nodes.
      QStringLiteral("newButton.html(") + kestova::web::PageSanitizer::NodesOf(content) + QStringLiteral(");"),
      QStringLiteral("newButton.appendTo(theToolbar);"),
      QStringLiteral("newButton.click(function(e) {"),
      QStringLiteral(
          "console.log('This is a workaround for a known issue in some implementations of the JS VM -- Ignore "
          "This');"),
      QStringLiteral("triggerServerEvent('custom_button', ['") + id + QStringLiteral("']);"),
      QStringLiteral("e.preventDefault();"),
      QStringLiteral("});"),
  });
  DoResize();
}

void KestovaSimpleEditor::ToolbarRemoveButton(const QString& name) {
  if (name.trimmed().isEmpty() || CustomButtonCount <= 0) return;
  --CustomButtonCount;
  QStringList lines{QStringLiteral("var theButton = $('#") + EscapeString(name) + QStringLiteral("');"),
                    QStringLiteral("theButton.detach();")};
  if (CustomButtonCount <= 0)
    lines << QStringLiteral("var theToolbar = $('#ql_custom');")
          << QStringLiteral("theToolbar.css('display', 'none');");
  ExecuteJS(lines);
  DoResize();
}

void KestovaSimpleEditor::ToolbarTooltip(ToolbarItems item, const QString& tooltip) {
  ExecuteJS(QStringLiteral("$('") + Selector(item) + QStringLiteral("').prop('title', '") + EscapeString(tooltip) +
                QStringLiteral("');"),
            false);
}

void KestovaSimpleEditor::ToolbarVisible(bool value) {
  mToolbarVisible = value;
  ExecuteJS(QStringLiteral("$('#toolbar-container').css('display', '") +
                (value ? QStringLiteral("block") : QStringLiteral("none")) +
                QStringLiteral("');triggerServerEvent('resize', []);"),
            false);
}

void KestovaSimpleEditor::HandleToolbarClick(const QString& name) {
  if (name.compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0)
    SelBold(!mSelBold);
  else if (name.compare(QLatin1String("italic"), Qt::CaseInsensitive) == 0)
    SelItalic(!mSelItalic);
  else if (name.compare(QLatin1String("underline"), Qt::CaseInsensitive) == 0)
    SelUnderline(!mSelUnderline);
  else if (name.compare(QLatin1String("strike"), Qt::CaseInsensitive) == 0)
    SelStrike(!mSelStrike);
}

// ---------------------------------------------------------------------------
// 2. Mentions and hashtags
// ---------------------------------------------------------------------------

namespace {

// The list's text as the page shows and searches it.
QString pageEntry(int64_t id, const QString& text) {
  return QStringLiteral("{id:") + QString::number(id) + QStringLiteral(",value:'") +
         KestovaWebUIControl::EscapeString(KestovaHTMLExporter::HTMLEntityEncode(text)) + QStringLiteral("'}");
}

QString declaration(const QString& variable, const QStringList& values) {
  QStringList entries;
  for (int i = 0; i < values.size(); ++i) entries << pageEntry(i, values[i]);
  return variable + QStringLiteral(" = [") + entries.join(QLatin1Char(',')) + QStringLiteral("];");
}

QString entryAt(const QStringList& values, int64_t index) {
  return index < 0 || index >= values.size() ? QString() : values.at(int(index));
}

}  // namespace

QString KestovaSimpleEditor::HashtagsToString() const {
  return declaration(QStringLiteral("window.hashValues"), hashValues);
}

QString KestovaSimpleEditor::MentionsToString() const {
  return declaration(QStringLiteral("window.atValues"), mentionValues);
}

void KestovaSimpleEditor::AddMention(const QString& text) {
  mentionValues << text;
  // Before the handshake the start-up script declares the whole list; a
  // buffered push would run after it and offer the entry twice.
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("window.atValues.push(") + pageEntry(mentionValues.size() - 1, text) + QStringLiteral(");"),
            false);
}

void KestovaSimpleEditor::AddMentions(const QStringList& texts) {
  for (const QString& text : texts) AddMention(text);
}

QString KestovaSimpleEditor::Mention(int64_t index) const { return entryAt(mentionValues, index); }

void KestovaSimpleEditor::RemoveMention(int64_t index) {
  if (index < 0 || index >= mentionValues.size()) return;
  mentionValues.removeAt(int(index));
  // Declared anew rather than spliced: the ids behind the gap move down with
  // the list, so a pick's id keeps naming its entry.
  ExecuteJS(MentionsToString(), false);
}

void KestovaSimpleEditor::RemoveAllMentions() {
  mentionValues.clear();
  ExecuteJS(MentionsToString(), false);
}

void KestovaSimpleEditor::AddHashTag(const QString& text) {
  hashValues << text;
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("window.hashValues.push(") + pageEntry(hashValues.size() - 1, text) + QStringLiteral(");"),
            false);
}

void KestovaSimpleEditor::AddHashTags(const QStringList& texts) {
  for (const QString& text : texts) AddHashTag(text);
}

QString KestovaSimpleEditor::HashTag(int64_t index) const { return entryAt(hashValues, index); }

void KestovaSimpleEditor::RemoveHashTag(int64_t index) {
  if (index < 0 || index >= hashValues.size()) return;
  hashValues.removeAt(int(index));
  ExecuteJS(HashtagsToString(), false);
}

void KestovaSimpleEditor::RemoveAllHashTags() {
  hashValues.clear();
  ExecuteJS(HashtagsToString(), false);
}

// ---------------------------------------------------------------------------
// 3. Appearance and state
// ---------------------------------------------------------------------------

void KestovaSimpleEditor::EditorMarginTop(int64_t value) {
  mEditorMargin = value;
  UpdateMargins();
}
void KestovaSimpleEditor::EditorMarginRight(int64_t value) {
  mEditorMarginRight = value;
  UpdateMargins();
}
void KestovaSimpleEditor::EditorMarginBottom(int64_t value) {
  mEditorMarginBottom = value;
  UpdateMargins();
}
void KestovaSimpleEditor::EditorMarginLeft(int64_t value) {
  mEditorMarginLeft = value;
  UpdateMargins();
}

void KestovaSimpleEditor::UpdateMargins() {
  QStringList pieces{QStringLiteral("$('.ql-editor, .ql-editor.ql-blank::before')")};
  const auto side = [&](const char* name, int64_t margin) {
    if (margin >= 0)
      pieces << QStringLiteral(".css('padding-") + QLatin1String(name) + QStringLiteral("', '") +
                    QString::number(margin) + QStringLiteral("px')");
  };
  side("top", mEditorMargin);
  side("right", mEditorMarginRight);
  side("bottom", mEditorMarginBottom);
  side("left", mEditorMarginLeft);
  pieces << QStringLiteral(";");
  if (pieces.size() > 2) ExecuteJS(pieces);
}

void KestovaSimpleEditor::Enabled(bool value) {
  if (value == mEnabled) return;
  ExecuteJS(QStringLiteral("quill.enable(") + boolWord(value) + QStringLiteral(");"), false);
  mEnabled = value;
}

void KestovaSimpleEditor::SpellCheck(bool value) {
  mSpellCheck = value;
  if (!isReady()) return;
  // Only the attributes change: setting the content again from the copy
  // kept here would drop what was typed since the page's last report.
  const QString word = boolWord(value);
  ExecuteJS(QStringList{QStringLiteral("document.body.setAttribute('spellcheck', ") + word + QStringLiteral(");"),
                        QStringLiteral("var editor = $('.ql-editor');"),
                        QStringLiteral("editor.attr('spellcheck', '") + word + QStringLiteral("');"),
                        QStringLiteral("editor[0].spellcheck = ") + word + QStringLiteral(";"),
                        QStringLiteral("editor[0].focus();"), QStringLiteral("editor[0].blur();")});
}

void KestovaSimpleEditor::WordWrap(bool value) {
  mWordWrap = value;
  ExecuteJS(QStringLiteral("$('body').") +
                (value ? QStringLiteral("removeClass('nowrap')") : QStringLiteral("addClass('nowrap')")) +
                QStringLiteral(";"),
            false);
}

void KestovaSimpleEditor::CustomContextMenu(bool value) {
  mCustomContextMenu = value;
  ExecuteJS(QStringLiteral("window.customContext = ") + boolWord(value) + QStringLiteral(";"), false);
}

void KestovaSimpleEditor::DoResize() {
  if (!isReady()) return;
  QStringList pieces{QStringLiteral("var $toolbar = $('#toolbar-container'),"),
                     QStringLiteral("    toolbarHeight = 0;"),
                     // The base's wrapper (named after the control, whose name may be
                     // empty or no valid id) is the parent of the editor's outer element.
                     QStringLiteral("    docHeight = $('#outter').parent().innerHeight();")};
  if (mToolbarVisible) pieces << QStringLiteral("if ($toolbar.length > 0) toolbarHeight = $toolbar.outerHeight(true);");
  pieces << QStringLiteral("var totalHeight = docHeight - toolbarHeight,")
         << QStringLiteral("    theObject = $('.ql-editor');")
         << QStringLiteral("theObject.css('height', totalHeight + 'px').css('border-top-width','0px');")
         << QStringLiteral("$('.ql-size').css('max-height', docHeight + 'px');")
         << QStringLiteral("$('.ql-font').css('max-height', docHeight + 'px');");
  ExecuteJS(pieces);
}

void KestovaSimpleEditor::ForceUpdate() {
  ExecuteJS(QStringLiteral("getContent('user');getSel();"), false);
  DoResize();
}

void KestovaSimpleEditor::OSVersionInfo::EndianSwap() {
  Major = qbswap(Major);
  Minor = qbswap(Minor);
  Patch = qbswap(Patch);
}

// ---------------------------------------------------------------------------
// 4. Page export
// ---------------------------------------------------------------------------

namespace {

// Quill's content rules for use outside the editor, with the default face,
// size and line height left as placeholders.
const char* const kExportSheet = R"CSS(.ql-editor {
  white-space: pre-wrap;
  word-wrap: break-word;
  font-family: '#FONTFACE#';
  font-size: #FONTSIZE#;
  line-height: #LINEHEIGHT#;
}
.ql-editor p,
.ql-editor ol,
.ql-editor ul,
.ql-editor pre,
.ql-editor blockquote,
.ql-editor h1,
.ql-editor h2,
.ql-editor h3,
.ql-editor h4,
.ql-editor h5,
.ql-editor h6 {
  margin: 0;
  padding: 0;
  counter-reset: list-1 list-2 list-3 list-4 list-5 list-6 list-7 list-8 list-9;
}
.ql-editor ol,
.ql-editor ul {
  padding-left: 1.5em;
}
.ql-editor ol > li,
.ql-editor ul > li {
  list-style-type: none;
}
.ql-editor ul > li::before {
  content: '\2022';
}
.ql-editor ul[data-checked=true],
.ql-editor ul[data-checked=false] {
  pointer-events: none;
}
.ql-editor ul[data-checked=true] > li *,
.ql-editor ul[data-checked=false] > li * {
  pointer-events: all;
}
.ql-editor ul[data-checked=true] > li::before,
.ql-editor ul[data-checked=false] > li::before {
  color: #777;
  cursor: pointer;
  pointer-events: all;
}
.ql-editor ul[data-checked=true] > li::before {
  content: '\2611';
}
.ql-editor ul[data-checked=false] > li::before {
  content: '\2610';
}
.ql-editor li::before {
  display: inline-block;
  margin-right: 0.3em;
  text-align: right;
  white-space: nowrap;
  width: 1.2em;
}
.ql-editor li:not(.ql-direction-rtl)::before {
  margin-left: -1.5em;
}
.ql-editor ol li,
.ql-editor ul li {
  padding-left: 1.5em;
}
.ql-editor ol li {
  counter-reset: list-1 list-2 list-3 list-4 list-5 list-6 list-7 list-8 list-9;
  counter-increment: list-num;
}
.ql-editor ol li:before {
  content: counter(list-num, decimal) '. ';
}
.ql-editor ol li.ql-indent-1 {
  counter-increment: list-1;
}
.ql-editor ol li.ql-indent-1:before {
  content: counter(list-1, lower-alpha) '. ';
}
.ql-editor ol li.ql-indent-1 {
  counter-reset: list-2 list-3 list-4 list-5 list-6 list-7 list-8 list-9;
}
.ql-editor ol li.ql-indent-2 {
  counter-increment: list-2;
}
.ql-editor ol li.ql-indent-2:before {
  content: counter(list-2, lower-roman) '. ';
}
.ql-editor ol li.ql-indent-2 {
  counter-reset: list-3 list-4 list-5 list-6 list-7 list-8 list-9;
}
.ql-editor ol li.ql-indent-3 {
  counter-increment: list-3;
}
.ql-editor ol li.ql-indent-3:before {
  content: counter(list-3, decimal) '. ';
}
.ql-editor ol li.ql-indent-3 {
  counter-reset: list-4 list-5 list-6 list-7 list-8 list-9;
}
.ql-editor ol li.ql-indent-4 {
  counter-increment: list-4;
}
.ql-editor ol li.ql-indent-4:before {
  content: counter(list-4, lower-alpha) '. ';
}
.ql-editor ol li.ql-indent-4 {
  counter-reset: list-5 list-6 list-7 list-8 list-9;
}
.ql-editor ol li.ql-indent-5 {
  counter-increment: list-5;
}
.ql-editor ol li.ql-indent-5:before {
  content: counter(list-5, lower-roman) '. ';
}
.ql-editor ol li.ql-indent-5 {
  counter-reset: list-6 list-7 list-8 list-9;
}
.ql-editor ol li.ql-indent-6 {
  counter-increment: list-6;
}
.ql-editor ol li.ql-indent-6:before {
  content: counter(list-6, decimal) '. ';
}
.ql-editor ol li.ql-indent-6 {
  counter-reset: list-7 list-8 list-9;
}
.ql-editor ol li.ql-indent-7 {
  counter-increment: list-7;
}
.ql-editor ol li.ql-indent-7:before {
  content: counter(list-7, lower-alpha) '. ';
}
.ql-editor ol li.ql-indent-7 {
  counter-reset: list-8 list-9;
}
.ql-editor ol li.ql-indent-8 {
  counter-increment: list-8;
}
.ql-editor ol li.ql-indent-8:before {
  content: counter(list-8, lower-roman) '. ';
}
.ql-editor ol li.ql-indent-8 {
  counter-reset: list-9;
}
.ql-editor ol li.ql-indent-9 {
  counter-increment: list-9;
}
.ql-editor ol li.ql-indent-9:before {
  content: counter(list-9, decimal) '. ';
}
.ql-editor .ql-indent-1:not(.ql-direction-rtl) {
  padding-left: 3em;
}
.ql-editor li.ql-indent-1:not(.ql-direction-rtl) {
  padding-left: 4.5em;
}
.ql-editor .ql-indent-1.ql-direction-rtl.ql-align-right {
  padding-right: 3em;
}
.ql-editor li.ql-indent-1.ql-direction-rtl.ql-align-right {
  padding-right: 4.5em;
}
.ql-editor .ql-indent-2:not(.ql-direction-rtl) {
  padding-left: 6em;
}
.ql-editor li.ql-indent-2:not(.ql-direction-rtl) {
  padding-left: 7.5em;
}
.ql-editor .ql-indent-2.ql-direction-rtl.ql-align-right {
  padding-right: 6em;
}
.ql-editor li.ql-indent-2.ql-direction-rtl.ql-align-right {
  padding-right: 7.5em;
}
.ql-editor .ql-indent-3:not(.ql-direction-rtl) {
  padding-left: 9em;
}
.ql-editor li.ql-indent-3:not(.ql-direction-rtl) {
  padding-left: 10.5em;
}
.ql-editor .ql-indent-3.ql-direction-rtl.ql-align-right {
  padding-right: 9em;
}
.ql-editor li.ql-indent-3.ql-direction-rtl.ql-align-right {
  padding-right: 10.5em;
}
.ql-editor .ql-indent-4:not(.ql-direction-rtl) {
  padding-left: 12em;
}
.ql-editor li.ql-indent-4:not(.ql-direction-rtl) {
  padding-left: 13.5em;
}
.ql-editor .ql-indent-4.ql-direction-rtl.ql-align-right {
  padding-right: 12em;
}
.ql-editor li.ql-indent-4.ql-direction-rtl.ql-align-right {
  padding-right: 13.5em;
}
.ql-editor .ql-indent-5:not(.ql-direction-rtl) {
  padding-left: 15em;
}
.ql-editor li.ql-indent-5:not(.ql-direction-rtl) {
  padding-left: 16.5em;
}
.ql-editor .ql-indent-5.ql-direction-rtl.ql-align-right {
  padding-right: 15em;
}
.ql-editor li.ql-indent-5.ql-direction-rtl.ql-align-right {
  padding-right: 16.5em;
}
.ql-editor .ql-indent-6:not(.ql-direction-rtl) {
  padding-left: 18em;
}
.ql-editor li.ql-indent-6:not(.ql-direction-rtl) {
  padding-left: 19.5em;
}
.ql-editor .ql-indent-6.ql-direction-rtl.ql-align-right {
  padding-right: 18em;
}
.ql-editor li.ql-indent-6.ql-direction-rtl.ql-align-right {
  padding-right: 19.5em;
}
.ql-editor .ql-indent-7:not(.ql-direction-rtl) {
  padding-left: 21em;
}
.ql-editor li.ql-indent-7:not(.ql-direction-rtl) {
  padding-left: 22.5em;
}
.ql-editor .ql-indent-7.ql-direction-rtl.ql-align-right {
  padding-right: 21em;
}
.ql-editor li.ql-indent-7.ql-direction-rtl.ql-align-right {
  padding-right: 22.5em;
}
.ql-editor .ql-indent-8:not(.ql-direction-rtl) {
  padding-left: 24em;
}
.ql-editor li.ql-indent-8:not(.ql-direction-rtl) {
  padding-left: 25.5em;
}
.ql-editor .ql-indent-8.ql-direction-rtl.ql-align-right {
  padding-right: 24em;
}
.ql-editor li.ql-indent-8.ql-direction-rtl.ql-align-right {
  padding-right: 25.5em;
}
.ql-editor .ql-indent-9:not(.ql-direction-rtl) {
  padding-left: 27em;
}
.ql-editor li.ql-indent-9:not(.ql-direction-rtl) {
  padding-left: 28.5em;
}
.ql-editor .ql-indent-9.ql-direction-rtl.ql-align-right {
  padding-right: 27em;
}
.ql-editor li.ql-indent-9.ql-direction-rtl.ql-align-right {
  padding-right: 28.5em;
}
.ql-editor .ql-video {
  display: block;
  max-width: 100%;
}
.ql-editor .ql-video.ql-align-center {
  margin: 0 auto;
}
.ql-editor .ql-video.ql-align-right {
  margin: 0 0 0 auto;
}
.ql-editor .ql-bg-black {
  background-color: #000;
}
.ql-editor .ql-bg-red {
  background-color: #e60000;
}
.ql-editor .ql-bg-orange {
  background-color: #f90;
}
.ql-editor .ql-bg-yellow {
  background-color: #ff0;
}
.ql-editor .ql-bg-green {
  background-color: #008a00;
}
.ql-editor .ql-bg-blue {
  background-color: #06c;
}
.ql-editor .ql-bg-purple {
  background-color: #93f;
}
.ql-editor .ql-color-white {
  color: #fff;
}
.ql-editor .ql-color-red {
  color: #e60000;
}
.ql-editor .ql-color-orange {
  color: #f90;
}
.ql-editor .ql-color-yellow {
  color: #ff0;
}
.ql-editor .ql-color-green {
  color: #008a00;
}
.ql-editor .ql-color-blue {
  color: #06c;
}
.ql-editor .ql-color-purple {
  color: #93f;
}
.ql-editor .ql-font-serif {
  font-family: Georgia, Times New Roman, serif;
}
.ql-editor .ql-font-monospace {
  font-family: Monaco, Courier New, monospace;
}
.ql-editor .ql-size-small {
  font-size: 0.75em;
}
.ql-editor .ql-size-large {
  font-size: 1.5em;
}
.ql-editor .ql-size-huge {
  font-size: 2.5em;
}
.ql-editor .ql-direction-rtl {
  direction: rtl;
  text-align: inherit;
}
.ql-editor .ql-align-center {
  text-align: center;
}
.ql-editor .ql-align-justify {
  text-align: justify;
}
.ql-editor .ql-align-right {
  text-align: right;
}
.ql-editor.ql-blank::before {
  color: rgba(0,0,0,0.6);
  content: attr(data-placeholder);
  font-style: italic;
  pointer-events: none;
  position: absolute;
}
.ql-editor table {
  width: 100%;
  border-collapse: collapse;
}
.ql-editor table td {
  border: 1px solid black;
  padding: 5px;
  height: 25px;
}

.ql-editor .tdbr, .trbr {
  display: none;
}
.ql-editor .mention {
  height: 24px;
  width: 65px;
  border-radius: 6px;
  background-color: #d3e1eb;
  padding: 3px 0;
  display: inline;
}
.ql-editor .mention>span {
  margin: 0 3px;
}
.ql-editor h1 {
  font-size: 2em;
}
.ql-editor h2 {
  font-size: 1.5em;
}
.ql-editor h3 {
  font-size: 1.17em;
}
.ql-editor h4 {
  font-size: 1em;
}
.ql-editor h5 {
  font-size: 0.83em;
}
.ql-editor h6 {
  font-size: 0.67em;
}
.ql-editor a {
  text-decoration: underline;
}
.ql-editor blockquote {
  border-left: 4px solid #ccc;
  margin-bottom: 5px;
  margin-top: 5px;
  padding-left: 16px;
}
.ql-editor code,
.ql-editor pre {
  background-color: #f0f0f0;
  border-radius: 3px;
}
.ql-editor pre {
  white-space: pre-wrap;
  margin-bottom: 5px;
  margin-top: 5px;
  padding: 5px 10px;
}
.ql-editor code {
  font-size: 85%;
  padding-bottom: 2px;
  padding-top: 2px;
}
.ql-editor code:before,
.ql-editor code:after {
  content: "\A0";
  letter-spacing: -2px;
}
.ql-editor pre.ql-syntax {
  background-color: #23241f;
  color: #f8f8f2;
  overflow: visible;
}
.ql-editor img {
  max-width: 100%;
}
.ql-editor table {
  width: 100%;
  border-collapse: collapse;
}
.ql-editor table td {
  border: 1px solid black;
  padding: 5px;
  height: 25px;
}
.tdbr, .trbr {
  display: none;
}
)CSS";

}  // namespace

QString KestovaSimpleEditor::ExportCSS() {
  return QString::fromUtf8(kExportSheet) + FontsCSS + QStringLiteral(".ql-editor {font-family: '") +
         CSSString(defaultFontFace) + QStringLiteral("';font-size: ") + QString::number(defaultFontSize) +
         QStringLiteral("px;}");
}

QString KestovaSimpleEditor::toPage(const QString& title, bool style, const QString& extraStyle) {
  QStringList pieces{
      QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<html>"), QStringLiteral("  <head>"),
      QStringLiteral("    <title> ") + KestovaHTMLExporter::HTMLEntityEncode(title) + QStringLiteral("</title>")};
  if (style || !extraStyle.isEmpty()) {
    pieces << QStringLiteral("    <style>");
    if (style) {
      QString sheet = ExportCSS();
      // The face is the owner's text: it must not end the string or the sheet.
      sheet.replace(QLatin1String("#FONTFACE#"), CSSString(defaultFontFace));
      sheet.replace(QLatin1String("#FONTSIZE#"), QString::number(defaultFontSize) + QStringLiteral("px"));
      sheet.replace(QLatin1String("#LINEHEIGHT#"), QString::number(defaultLineHeight, 'f', 1) + QStringLiteral("em"));
      pieces << sheet;
    }
    if (!extraStyle.isEmpty()) pieces << extraStyle;
    pieces << QStringLiteral("    </style>");
  }
  pieces << QStringLiteral("  </head>") << QStringLiteral("  <body>") << QStringLiteral("    <div class='ql-editor'>")
         << KestovaHTMLExporter::HTMLEntityEncodeSkipTags(mHTML) << QStringLiteral("    </div>")
         << QStringLiteral("  </body>") << QStringLiteral("</html>");
  return pieces.join(QString());
}
