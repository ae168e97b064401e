// KestovaSimpleEditor
//
//   1. Construction, ready sequence, focus, resize and drops
//   2. Edit-menu commands
//   3. Fonts, sizes, line heights and lists for the page

#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/core/System.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/Waiting.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// For an attribute value in single quotes and for element text.
QString attributeText(const QString& text) {
  return KestovaHTMLExporter::HTMLEscape(text, KestovaHTMLExporter::Escapes::Attribute);
}

}  // namespace

// Works one UTF-16 unit at a time. The space that closes each escape belongs to the escape and
// keeps the next character out of it: "A&B" becomes "A\26 B", which reads back as "A&B", while
// "\26B" would be taken as the single code point 26B.
QString KestovaSimpleEditor::CSSString(const QString& text) {
  QString out;
  for (const QChar c : text) {
    // The letter test is Unicode-wide, so a name in Japanese or Cyrillic letters passes through
    // unchanged and not only a-z does.
    if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
      out += c;
    else
      out += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
  }
  return out;
}

// ---------------------------------------------------------------------------
// 1. Construction, ready sequence, focus, resize and drops
// ---------------------------------------------------------------------------

KestovaSimpleEditor::KestovaSimpleEditor() {
  // The handlers capture the bare this pointer, so they must not be called once the control is
  // destroyed.
  AddMenuHandler(QStringLiteral("EditClear"), [this] { return EditClear(); });
  AddMenuHandler(QStringLiteral("EditCopy"), [this] { return EditCopy(); });
  AddMenuHandler(QStringLiteral("EditCut"), [this] { return EditCut(); });
  AddMenuHandler(QStringLiteral("EditPaste"), [this] { return EditPaste(); });
  AddMenuHandler(QStringLiteral("EditRedo"), [this] { return EditRedo(); });
  AddMenuHandler(QStringLiteral("EditSelectAll"), [this] { return EditSelectAll(); });
  AddMenuHandler(QStringLiteral("EditUndo"), [this] { return EditUndo(); });
}

KestovaSimpleEditor::~KestovaSimpleEditor() = default;

// These strings have to match the ids and classes of the page's toolbar letter for letter. Their
// spelling follows no single scheme (underscores in most group ids, a hyphen in the table
// group's), so look a selector up here and don't derive it from the enumerator.
QString KestovaSimpleEditor::Selector(ToolbarItems item) {
  // There is no default case, so a compiler with switch warnings on reports an enumerator that was
  // added without a selector.
  switch (item) {
    case ToolbarItems::GroupFont:
      return QStringLiteral("#ql_font");
    case ToolbarItems::GroupDecoration:
      return QStringLiteral("#ql_deco");
    case ToolbarItems::GroupColors:
      return QStringLiteral("#ql_colors");
    case ToolbarItems::GroupScript:
      return QStringLiteral("#ql_script");
    case ToolbarItems::GroupBlock:
      return QStringLiteral("#ql_block");
    case ToolbarItems::GroupList:
      return QStringLiteral("#ql_list");
    case ToolbarItems::GroupIndent:
      return QStringLiteral("#ql_indent");
    case ToolbarItems::GroupPosition:
      return QStringLiteral("#ql_position");
    case ToolbarItems::GroupInsert:
      return QStringLiteral("#ql_insert");
    case ToolbarItems::GroupClean:
      return QStringLiteral("#ql_clean");
    case ToolbarItems::GroupTable:
      return QStringLiteral("#ql-table");
    case ToolbarItems::GroupCustom:
      return QStringLiteral("#ql_custom");
    // For a drop-down, Quill builds a span that copies the class of the select element and hides
    // the select itself. The "span" prefix picks the visible part; the class alone would match
    // both.
    case ToolbarItems::FontList:
      return QStringLiteral("span.ql-font");
    case ToolbarItems::SizeList:
      return QStringLiteral("span.ql-size");
    case ToolbarItems::LineHeightList:
      return QStringLiteral("span.ql-line-height");
    case ToolbarItems::TextColorList:
      return QStringLiteral("span.ql-color");
    case ToolbarItems::BackgroundColorList:
      return QStringLiteral("span.ql-background");
    case ToolbarItems::Bold:
      return QStringLiteral(".ql-bold");
    case ToolbarItems::Italic:
      return QStringLiteral(".ql-italic");
    case ToolbarItems::Underline:
      return QStringLiteral(".ql-underline");
    case ToolbarItems::Strike:
      return QStringLiteral(".ql-strike");
    case ToolbarItems::Subscript:
      return QStringLiteral(".ql-toolbar-subscript");
    case ToolbarItems::Superscript:
      return QStringLiteral(".ql-toolbar-superscript");
    case ToolbarItems::Heading1:
      return QStringLiteral(".ql-toolbar-h1");
    case ToolbarItems::Heading2:
      return QStringLiteral(".ql-toolbar-h2");
    case ToolbarItems::Quote:
      return QStringLiteral(".ql-blockquote");
    case ToolbarItems::CodeBlock:
      return QStringLiteral(".ql-code-block");
    case ToolbarItems::OrderedList:
      return QStringLiteral(".ql-toolbar-list-o");
    case ToolbarItems::UnorderedList:
      return QStringLiteral(".ql-toolbar-list-u");
    case ToolbarItems::CheckList:
      return QStringLiteral(".ql-toolbar-list-c");
    case ToolbarItems::Indent:
      return QStringLiteral(".ql-toolbar-indent-plus");
    case ToolbarItems::Outdent:
      return QStringLiteral(".ql-toolbar-indent-minus");
    case ToolbarItems::TextDirection:
      return QStringLiteral(".ql-direction");
    case ToolbarItems::AlignLeft:
      return QStringLiteral(".ql-toolbar-align-l");
    case ToolbarItems::AlignRight:
      return QStringLiteral(".ql-toolbar-align-r");
    case ToolbarItems::AlignCenter:
      return QStringLiteral(".ql-toolbar-align-c");
    case ToolbarItems::HorizontalRule:
      return QStringLiteral(".ql-hr");
    case ToolbarItems::Link:
      return QStringLiteral(".ql-link");
    case ToolbarItems::Image:
      return QStringLiteral(".ql-image");
    case ToolbarItems::Video:
      return QStringLiteral(".ql-video");
    case ToolbarItems::RemoveFormatting:
      return QStringLiteral(".ql-clean");
    case ToolbarItems::InsertTable:
      return QStringLiteral(".ql-tableinsert");
    case ToolbarItems::InsertRow:
      return QStringLiteral(".ql-tableinsertrow");
    case ToolbarItems::InsertColumn:
      return QStringLiteral(".ql-tableinsertcolumn");
  }
  // Reached by a number cast to the enumeration without an enumerator behind it, such as 41.
  return {};
}

void KestovaSimpleEditor::onControlOpening() {
  // Waits in the buffer and runs right after the start-up script.
  ExecuteJS(QStringLiteral("getFormat();"), false);
}

// The mention module puts its own Tab binding (without formats) first, so
// the indent-on-Tab binding is the first Tab binding that has formats.
const QString KestovaSimpleEditor::kNestingTabScript = QStringLiteral(
    "quill.getModule('keyboard').bindings[9].filter(function(b) { return b.format && !b.shiftKey; })[0]"
    ".format.splice(1,2);");

// The order matters. Formats and key bindings are changed before any content goes in, and html_ is
// read only after Opening, so a value the handler stored there is the one sent. A control closed
// by the handler gets neither content nor the ready signal.
void KestovaSimpleEditor::onControlReady() {
  // Quill's own Tab binding lists the formats blockquote, indent and list; splice(1,2) removes the
  // last two and leaves blockquote. The filter passes over the binding for Shift+Tab, which keeps
  // its list.
  if (!defaultNesting_) ExecuteJS(QStringList{IndentAttributorScript(), kNestingTabScript});
  DoResize();
  Opening();
  if (fw::Closed(this)) return;
  HTML(html_);
  // The kit's ready signal, for owners and tests that wait on it.
  KestovaWebUIControl::onControlReady();
}

// Focus has to come first: Quill's focus() brings back the range the page itself saved last, and
// the setSelection that follows replaces it with the cached one. In the other order the page's
// range could win.
void KestovaSimpleEditor::selectionScripts() {
  ExecuteJS(QStringLiteral("quill.focus();"), false);
  ExecuteJS(QStringLiteral("quill.setSelection(") + QString::number(selStart_) + QStringLiteral(",") +
                QString::number(selLength_) + QStringLiteral(");"),
            false);
}

void KestovaSimpleEditor::onControlFocusReceived() {
  // With a Tab press stamped at 5000, a focus arrival at 5060 restores the selection, and one at
  // 5100 does not, because the limit itself is excluded.
  if (double(fw::System::Ticks()) - lastTabPress_ < 100.0) selectionScripts();
  // Stamped on every arrival, whether or not Tab caused it, and before the event, so time spent in
  // the owner's handler doesn't count.
  lastGotFocus_ = double(fw::System::Ticks());
  FocusReceived();
}

void KestovaSimpleEditor::onControlFocusLost() { FocusLost(); }

void KestovaSimpleEditor::onResized() { DoResize(); }

void KestovaSimpleEditor::onFileDropped(const QString& address) {
  const fw::Ref<fw::FolderItem> file = fw::FolderItem::FromPath(address, fw::FolderItem::PathModes::URL);
  // Position 0 stands for the stored selection start, so a dropped file lands at the caret and not
  // under the pointer. An address that gives no file is ignored.
  if (file) InsertFile(file, 0);
}

// ---------------------------------------------------------------------------
// 2. Edit-menu commands (the commands themselves: KestovaSimpleEditorContent.cpp)
// ---------------------------------------------------------------------------

// Each menu command goes to the editor unless the owner's handler took it;
// the handler may ask its user, and the window may close meanwhile.
bool KestovaSimpleEditor::EditClear() {
  // The event is raised in the initializer, so Closed is asked after the handler has run. Asked
  // earlier, it would miss a window the handler closes, and Delete would then run on a closed
  // control. The other six commands rely on the same order.
  if (const bool taken = MenuClear(); !fw::Closed(this) && !taken) Delete();
  return true;
}
bool KestovaSimpleEditor::EditCopy() {
  if (const bool taken = MenuCopy(); !fw::Closed(this) && !taken) Copy();
  return true;
}
bool KestovaSimpleEditor::EditCut() {
  if (const bool taken = MenuCut(); !fw::Closed(this) && !taken) Cut();
  return true;
}
bool KestovaSimpleEditor::EditPaste() {
  if (const bool taken = MenuPaste(); !fw::Closed(this) && !taken) Paste();
  return true;
}
bool KestovaSimpleEditor::EditRedo() {
  if (const bool taken = MenuRedo(); !fw::Closed(this) && !taken) Redo();
  return true;
}
bool KestovaSimpleEditor::EditSelectAll() {
  if (const bool taken = MenuSelectAll(); !fw::Closed(this) && !taken) SelectAll();
  return true;
}
bool KestovaSimpleEditor::EditUndo() {
  if (const bool taken = MenuUndo(); !fw::Closed(this) && !taken) Undo();
  return true;
}

// ---------------------------------------------------------------------------
// 3. Fonts, sizes, line heights and lists for the page
// ---------------------------------------------------------------------------

QString KestovaSimpleEditor::SanitizeFont(const QString& name) const {
  // "Segoe UI" gives "segoeui". The way back is not computable, which is why InitFonts records key
  // and name in fonts_. Names that differ only in dropped characters share a key, and a name
  // without a kept character gives an empty one.
  QString key;
  for (const QChar c : name.toLower())
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
        c == QLatin1Char('_'))
      key += c;
  return key;
}

QStringList KestovaSimpleEditor::GetSortedFonts() {
  // While the kept list has entries, FontsInitialize is not raised again. If the handler leaves
  // the list empty, the next call enumerates the fonts and asks once more.
  if (!sortedFonts_.isEmpty()) return sortedFonts_;
  // The handler edits this local list, so sortedFonts_ only ever receives a finished one. The line
  // heights are handed over as the member itself, so page texts built from them must be made after
  // this call to show the owner's changes.
  QStringList fonts;
  for (int i = 0; i < fw::System::FontCount(); ++i) {
    const QString name = fw::System::FontAt(i);
    // Windows lists East Asian fonts a second time with a leading "@" for vertical writing; those
    // entries are left out.
    if (!name.startsWith(QLatin1Char('@'))) fonts << name;
  }
  // The handler may ask its user, and the window may close meanwhile.
  FontsInitialize(fonts, allowedLineHeights_);
  if (fw::Closed(this)) return fonts;
  // Ignoring case keeps "arial" beside "Arial Black"; a plain comparison would put it behind every
  // name with a capital first letter.
  std::sort(fonts.begin(), fonts.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  sortedFonts_ = fonts;
  return sortedFonts_;
}

// One pass over the sorted names builds the options, the toolbar rules and the editor rules, so
// all three cover the same fonts in the same order. The results go into the members only at the
// end: if the control closes during the event, the earlier texts stay and fonts_ is left empty.
void KestovaSimpleEditor::InitFonts() {
  fonts_ = fw::New<fw::Dictionary>();
  QString options, toolbarRules, editorRules;
  const QStringList sorted = GetSortedFonts();
  if (fw::Closed(this)) return;
  for (const QString& name : sorted) {
    const QString key = SanitizeFont(name);
    // For "Open Sans" the table maps "opensans" to "Open Sans", the option carries the full name,
    // and the editor rule is .ql-font-opensans with the full name as its family.
    fonts_->Value(key, name);
    // Names come from the system (or the owner): escaped wherever they land.
    options += QStringLiteral("<option value='") + attributeText(name) + QStringLiteral("'>") + attributeText(name) +
               QStringLiteral("</option>");
    // Shows each entry of the font list in its own face. Quill copies an option's text into
    // data-label, so the HTML-escaped option and the CSS-escaped selector must decode to the same
    // name, or the rule matches nothing.
    toolbarRules += QStringLiteral(" #toolbar-container .ql-font span[data-label=\"") + CSSString(name) +
                    QStringLiteral("\"]::before{font-family: '") + CSSString(name) + QStringLiteral("';}");
    editorRules += QStringLiteral(" .ql-font-") + key + QStringLiteral(" {font-family: '") + CSSString(name) +
                   QStringLiteral("';}");
  }
  fontsHTML_ = options;
  fontsCSS_ = editorRules;
  fontsToolbarCSS_ = toolbarRules;
  // A null whitelist lets any font name through; Quill's built-in list would refuse the system's
  // fonts. Registering the style attributor over the default font format makes fonts inline
  // font-family styles.
  fontsJS_ = QStringLiteral(
      "var FontAttributor = Quill.import('attributors/style/font');FontAttributor.whitelist = null;"
      "Quill.register(FontAttributor, true);");
  // Seeds the cached selection format with the defaults.
  selFont_ = defaultFontFace_;
  selTextSize_ = defaultFontSize_;
}

QString KestovaSimpleEditor::LineHeightsToCSS() const {
  QStringList rules;
  for (const double h : allowedLineHeights_) {
    // One decimal, with a dot in any locale: 2 becomes "2.0". LineHeightsToHTML formats its option
    // text the same way, and Quill turns that text into the data-label matched here, so both must
    // change together.
    const QString t = QString::number(h, 'f', 1);
    rules << QStringLiteral(".ql-picker.ql-line-height .ql-picker-item[data-label='") + t +
                 QStringLiteral("']::before {content: '") + t + QStringLiteral("';}");
    // The closed picker shows its current value through this rule; !important lets it win over
    // ordinary content rules for the label.
    rules << QStringLiteral(".ql-picker.ql-line-height .ql-picker-label[data-label='") + t +
                 QStringLiteral("']::before {content: '") + t + QStringLiteral("' !important;}");
  }
  return rules.join(QLatin1Char('\n'));
}

QString KestovaSimpleEditor::LineHeightsToJS() const {
  QStringList entries, shortened;
  for (const double h : allowedLineHeights_) {
    const QString written = QString::number(h, 'f', 1) + QStringLiteral("em");
    entries << QLatin1Char('\'') + written + QLatin1Char('\'');
    // The browser keeps a whole height in its style as "2em", which the
    // format must still read back, or a 2.0 line loses its height.
    const QString css = QString::number(h, 'g', 15) + QStringLiteral("em");
    // For 1.5 both spellings are "1.5em" and nothing is added. For 2 the written form is "2.0em"
    // and the short one "2em", so the short one joins the whitelist, once.
    if (css != written && !shortened.contains(QLatin1Char('\'') + css + QLatin1Char('\'')))
      shortened << QLatin1Char('\'') + css + QLatin1Char('\'');
  }
  // Heights 1.5 and 2 end up as '1.5em','2.0em','2em'.
  entries << shortened;
  // Both attributors use the name lineheight, and Parchment gives a name to the last one
  // registered. New line heights are therefore written as inline styles, while the class form is
  // still recognized in existing mark-up.
  return QStringLiteral(
             "var Parchment = Quill.import('parchment');var lineHeightConfig = {scope: Parchment.Scope.BLOCK,"
             "whitelist: [") +
         entries.join(QLatin1Char(',')) +
         QStringLiteral(
             "]};var lineHeightClass = new Parchment.Attributor.Class('lineheight', 'ql-line-height', "
             "lineHeightConfig);var lineHeightStyle = new Parchment.Attributor.Style('lineheight', 'line-height', "
             "lineHeightConfig);Parchment.register(lineHeightClass);Parchment.register(lineHeightStyle);");
}

QString KestovaSimpleEditor::LineHeightsToHTML() const {
  QString html = QStringLiteral("<select class='ql-line-height' title='Line Height'>");
  for (const double h : allowedLineHeights_) {
    const QString t = QString::number(h, 'f', 1);
    // The value with "em" must be on the whitelist of LineHeightsToJS, or Quill refuses the
    // format. The default is compared exactly: one that merely prints like an entry, or is not in
    // the list, leaves no option selected.
    html += QStringLiteral("<option value='") + t + QStringLiteral("em'") +
            (h == defaultLineHeight_ ? QStringLiteral(" selected") : QString()) + QStringLiteral(">") + t +
            QStringLiteral("</option>");
  }
  return html + QStringLiteral("</select>");
}

QString KestovaSimpleEditor::FontsToHTML() const {
  // Needs InitFonts to have run; until then fontsHTML_ is empty and so is the list.
  return QStringLiteral("<select class='ql-font'>") + fontsHTML_ + QStringLiteral("</select>");
}

QString KestovaSimpleEditor::SizesToJS() {
  QStringList sizes;
  // Gives 33 sizes, 8px to 72px in steps of 2. SizesToHTML runs the same loop; a size offered
  // there but absent here would be rejected by the whitelist.
  for (int n = 8; n <= 72; n += 2) sizes << QString::number(n) + QStringLiteral("px");
  // The separator holds the inner quotes and the surrounding literals the outer two, giving
  // '8px','10px' and so on.
  const QString list = sizes.join(QStringLiteral("','"));
  return QStringLiteral("var FontSize = Quill.import('formats/size');FontSize.whitelist = ['") + list +
         QStringLiteral(
             "'];Quill.register(FontSize,true);var SizeStyle = Quill.import('attributors/style/size');"
             "SizeStyle.whitelist = ['") +
         list + QStringLiteral("'];Quill.register(SizeStyle,true);");
}

QString KestovaSimpleEditor::SizesToHTML() const {
  QString html = QStringLiteral("<select class='ql-size' title='Text Size'>");
  // Only an even default from 8 to 72 gets selected; with 13, for example, no option is marked.
  for (int n = 8; n <= 72; n += 2)
    html += QStringLiteral("<option value='") + QString::number(n) + QStringLiteral("px'") +
            (n == defaultFontSize_ ? QStringLiteral(" selected") : QString()) + QStringLiteral(">") +
            QString::number(n) + QStringLiteral("</option>");
  return html + QStringLiteral("</select>");
}

QString KestovaSimpleEditor::ColorsToHTML(const QString& className) {
  static const char* const palette[] = {
      "0,0,0",       "255,0,0",     "255,165,0",   "255,255,0",   "0,128,0",     "0,0,255",     "128,0,128",
      "255,255,255", "250,204,204", "255,235,204", "255,255,204", "204,232,204", "204,204,245", "235,214,255",
      "187,187,187", "240,102,102", "255,235,204", "255,255,102", "102,185,102", "102,163,224", "194,133,255",
      "136,136,136", "161,0,0",     "178,107,0",   "178,178,0",   "0,91,0",      "0,71,178",    "107,36,178",
      "68,68,68",    "92,0,0",      "102,61,0",    "102,102,0",   "0,55,0",      "0,41,102",    "61,20,102"};
  // Every class name other than ql-color, in any letter case, gets the background title.
  const QString title = className.compare(QLatin1String("ql-color"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("Text Color")
                            : QStringLiteral("Background Color");
  QString html =
      QStringLiteral("<select class='") + className + QStringLiteral("' title='") + title + QStringLiteral("'>");
  // The options have no text because Quill's color picker paints each swatch from the option's
  // value.
  for (const char* c : palette)
    html += QStringLiteral("<option value='rgb(") + QLatin1String(c) + QStringLiteral(")'></option>");
  return html + QStringLiteral("</select>");
}
