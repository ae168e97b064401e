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
      hiddenToolbarItems_.push_back(item);
    } else {
      const auto at = std::find(hiddenToolbarItems_.begin(), hiddenToolbarItems_.end(), item);
      if (at != hiddenToolbarItems_.end()) hiddenToolbarItems_.erase(at);
    }
    selectors << Selector(item);
  }
  ExecuteJS(QStringLiteral("$('") + selectors.join(QLatin1Char(',')) + QStringLiteral("').css('display','") +
                (value ? QStringLiteral("inline-block") : QStringLiteral("none")) + QStringLiteral("');"),
            false);
  DoResize();
}

void KestovaSimpleEditor::ToolbarItemVisible_Custom(const QString& name, bool visible) {
  ExecuteJS(QStringLiteral("$('#") + EscapeSelectorID(name) + QStringLiteral("').css('display','") +
                (visible ? QStringLiteral("inline-block") : QStringLiteral("none")) + QStringLiteral("');"),
            false);
  DoResize();
}

void KestovaSimpleEditor::ToolbarAddButton(const QString& name, const QString& content, const QString& tooltip) {
  if (name.trimmed().isEmpty() || content.trimmed().isEmpty()) return;
  ++customButtonCount_;
  // The element keeps the name exactly, and the click reports it back so.
  const QString id = EscapeID(name);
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
  if (name.trimmed().isEmpty() || customButtonCount_ <= 0) return;
  --customButtonCount_;
  QStringList lines{QStringLiteral("var theButton = $('#") + EscapeSelectorID(name) + QStringLiteral("');"),
                    QStringLiteral("theButton.detach();")};
  if (customButtonCount_ <= 0)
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
  toolbarVisible_ = value;
  ExecuteJS(QStringLiteral("$('#toolbar-container').css('display', '") +
                (value ? QStringLiteral("block") : QStringLiteral("none")) +
                QStringLiteral("');triggerServerEvent('resize', []);"),
            false);
}

void KestovaSimpleEditor::HandleToolbarClick(const QString& name) {
  if (name.compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0)
    SelBold(!selBold_);
  else if (name.compare(QLatin1String("italic"), Qt::CaseInsensitive) == 0)
    SelItalic(!selItalic_);
  else if (name.compare(QLatin1String("underline"), Qt::CaseInsensitive) == 0)
    SelUnderline(!selUnderline_);
  else if (name.compare(QLatin1String("strike"), Qt::CaseInsensitive) == 0)
    SelStrike(!selStrike_);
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
  return declaration(QStringLiteral("window.hashValues"), hashValues_);
}

QString KestovaSimpleEditor::MentionsToString() const {
  return declaration(QStringLiteral("window.atValues"), mentionValues_);
}

void KestovaSimpleEditor::AddMention(const QString& text) {
  mentionValues_ << text;
  // Before the handshake the start-up script declares the whole list; a
  // buffered push would run after it and offer the entry twice.
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("window.atValues.push(") + pageEntry(mentionValues_.size() - 1, text) + QStringLiteral(");"),
            false);
}

void KestovaSimpleEditor::AddMentions(const QStringList& texts) {
  for (const QString& text : texts) AddMention(text);
}

QString KestovaSimpleEditor::Mention(int64_t index) const { return entryAt(mentionValues_, index); }

void KestovaSimpleEditor::RemoveMention(int64_t index) {
  if (index < 0 || index >= mentionValues_.size()) return;
  mentionValues_.removeAt(int(index));
  // Declared anew rather than spliced: the ids behind the gap move down with
  // the list, so a pick's id keeps naming its entry.
  ExecuteJS(MentionsToString(), false);
}

void KestovaSimpleEditor::RemoveAllMentions() {
  mentionValues_.clear();
  ExecuteJS(MentionsToString(), false);
}

void KestovaSimpleEditor::AddHashTag(const QString& text) {
  hashValues_ << text;
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("window.hashValues.push(") + pageEntry(hashValues_.size() - 1, text) + QStringLiteral(");"),
            false);
}

void KestovaSimpleEditor::AddHashTags(const QStringList& texts) {
  for (const QString& text : texts) AddHashTag(text);
}

QString KestovaSimpleEditor::HashTag(int64_t index) const { return entryAt(hashValues_, index); }

void KestovaSimpleEditor::RemoveHashTag(int64_t index) {
  if (index < 0 || index >= hashValues_.size()) return;
  hashValues_.removeAt(int(index));
  ExecuteJS(HashtagsToString(), false);
}

void KestovaSimpleEditor::RemoveAllHashTags() {
  hashValues_.clear();
  ExecuteJS(HashtagsToString(), false);
}

// ---------------------------------------------------------------------------
// 3. Appearance and state
// ---------------------------------------------------------------------------

void KestovaSimpleEditor::EditorMarginTop(int64_t value) {
  editorMargin_ = value;
  UpdateMargins();
}
void KestovaSimpleEditor::EditorMarginRight(int64_t value) {
  editorMarginRight_ = value;
  UpdateMargins();
}
void KestovaSimpleEditor::EditorMarginBottom(int64_t value) {
  editorMarginBottom_ = value;
  UpdateMargins();
}
void KestovaSimpleEditor::EditorMarginLeft(int64_t value) {
  editorMarginLeft_ = value;
  UpdateMargins();
}

void KestovaSimpleEditor::UpdateMargins() {
  QStringList pieces{QStringLiteral("$('.ql-editor, .ql-editor.ql-blank::before')")};
  const auto side = [&](const char* name, int64_t margin) {
    if (margin >= 0)
      pieces << QStringLiteral(".css('padding-") + QLatin1String(name) + QStringLiteral("', '") +
                    QString::number(margin) + QStringLiteral("px')");
  };
  side("top", editorMargin_);
  side("right", editorMarginRight_);
  side("bottom", editorMarginBottom_);
  side("left", editorMarginLeft_);
  pieces << QStringLiteral(";");
  if (pieces.size() > 2) ExecuteJS(pieces);
}

void KestovaSimpleEditor::Enabled(bool value) {
  if (value == enabled_) return;
  // The page gives an editor that had the focus it back when enabled again.
  ExecuteJS(QStringLiteral("setEditorEnabled(") + boolWord(value) + QStringLiteral(");"), false);
  enabled_ = value;
}

void KestovaSimpleEditor::SpellCheck(bool value) {
  spellCheck_ = value;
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
  wordWrap_ = value;
  ExecuteJS(QStringLiteral("$('body').") +
                (value ? QStringLiteral("removeClass('nowrap')") : QStringLiteral("addClass('nowrap')")) +
                QStringLiteral(";"),
            false);
}

void KestovaSimpleEditor::CustomContextMenu(bool value) {
  customContextMenu_ = value;
  ExecuteJS(QStringLiteral("window.customContext = ") + boolWord(value) + QStringLiteral(";"), false);
}

void KestovaSimpleEditor::DoResize() {
  if (!isReady()) return;
  QStringList pieces{QStringLiteral("var $toolbar = $('#toolbar-container'),"),
                     QStringLiteral("    toolbarHeight = 0;"),
                     // The base's wrapper (named after the control, whose name may be
                     // empty or no valid id) is the parent of the editor's outer element.
                     QStringLiteral("    docHeight = $('#outter').parent().innerHeight();")};
  if (toolbarVisible_) pieces << QStringLiteral("if ($toolbar.length > 0) toolbarHeight = $toolbar.outerHeight(true);");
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

QString KestovaSimpleEditor::GenerateUUID() { return KestovaWebUIControl::GenerateUUID(); }

void KestovaSimpleEditor::OSVersionInfo::EndianSwap() {
  Major = qbswap(Major);
  Minor = qbswap(Minor);
  Patch = qbswap(Patch);
}

// ---------------------------------------------------------------------------
// 4. Page export
// ---------------------------------------------------------------------------

namespace {

// The rules of a style sheet, each with the text before it (comments and
// line breaks) trimmed off; a block such as @media counts as one rule.
QStringList sheetRules(const QString& sheet) {
  QStringList rules;
  qsizetype from = 0;
  int depth = 0;
  for (qsizetype at = 0; at < sheet.size(); ++at) {
    const QChar c = sheet.at(at);
    if (c == QLatin1Char('/') && sheet.mid(at, 2) == QLatin1String("/*")) {
      const qsizetype end = sheet.indexOf(QLatin1String("*/"), at + 2);
      if (end < 0) break;
      if (depth == 0) from = end + 2;
      at = end + 1;
    } else if (c == QLatin1Char('{')) {
      ++depth;
    } else if (c == QLatin1Char('}') && depth > 0 && --depth == 0) {
      rules << sheet.mid(from, at + 1 - from).trimmed();
      from = at + 1;
    }
  }
  return rules;
}

// Quill's rules for the editing area's content, from the pinned package's
// snow sheet (which holds the core sheet first): the core's, from the rule
// that clears the blocks' margins to the empty editor's placeholder, and the
// theme's, without the theme's class.
struct QuillContentRules {
  QString core;
  QString snow;
};

QuillContentRules quillContentRules(const QString& snowSheet) {
  QuillContentRules found;
  bool inCore = false;
  for (const QString& rule : sheetRules(snowSheet)) {
    if (rule.startsWith(QLatin1String(".ql-editor p,\n"))) inCore = true;
    if (inCore) {
      found.core += rule + QLatin1Char('\n');
      if (rule.startsWith(QLatin1String(".ql-editor.ql-blank::before {"))) inCore = false;
    } else if (rule.startsWith(QLatin1String(".ql-snow .ql-editor "))) {
      QString plain = rule;
      found.snow += plain.replace(QLatin1String(".ql-snow .ql-editor "), QLatin1String(".ql-editor ")) +
                    QLatin1Char('\n');
    }
  }
  return found;
}

// The export's sheet: the control's own rules around Quill's, which come in
// at the marks, with the default face, size and line height left as marks.
QString exportSheet(const QString& ownSheet, const QString& snowSheet) {
  const QuillContentRules quill = quillContentRules(snowSheet);
  QString text;
  for (const QString& line : ownSheet.split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("/* @quill-core")))
      text += quill.core;
    else if (line.startsWith(QLatin1String("/* @quill-snow")))
      text += quill.snow;
    else
      text += line + QLatin1Char('\n');
  }
  text.chop(1);  // the file's last line break ends the sheet once
  return text;
}

}  // namespace

QString KestovaSimpleEditor::ExportCSS() {
  static const QString sheet =
      exportSheet(PageAsset(QStringLiteral("export.css")), PageAsset(QStringLiteral("quill.snow.css")));
  return sheet + fontsCSS_ + QStringLiteral(".ql-editor {font-family: '") +
         CSSString(defaultFontFace_) + QStringLiteral("';font-size: ") + QString::number(defaultFontSize_) +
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
      sheet.replace(QLatin1String("#FONTFACE#"), CSSString(defaultFontFace_));
      sheet.replace(QLatin1String("#FONTSIZE#"), QString::number(defaultFontSize_) + QStringLiteral("px"));
      sheet.replace(QLatin1String("#LINEHEIGHT#"), QString::number(defaultLineHeight_, 'f', 1) + QStringLiteral("em"));
      pieces << sheet;
    }
    if (!extraStyle.isEmpty()) pieces << extraStyle;
    pieces << QStringLiteral("    </style>");
  }
  pieces << QStringLiteral("  </head>") << QStringLiteral("  <body>") << QStringLiteral("    <div class='ql-editor'>")
         << KestovaHTMLExporter::HTMLEntityEncodeSkipTags(html_) << QStringLiteral("    </div>")
         << QStringLiteral("  </body>") << QStringLiteral("</html>");
  return pieces.join(QString());
}
