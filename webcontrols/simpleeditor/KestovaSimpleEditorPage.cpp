// KestovaSimpleEditor: the page. Head (libraries, style block, imported
// fonts), body (toolbar and editor container) and the start-up script, put
// together from the files in page/ and what the control computes: fonts,
// sizes, line heights, lists and the editor's defaults.

#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "webcontrols/assets/Assets.h"
#include "webcontrols/base/PageSanitizer.h"
#include "framework/ui/Waiting.h"

#include <QJsonDocument>
#include <QJsonObject>

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initSimpleEditorAssets() { Q_INIT_RESOURCE(kestova_simpleeditor_assets); }

namespace {

// "0.0" with at least one and at most two decimals.
QString lineHeightText(double value) {
  QString text = QString::number(value, 'f', 2);
  if (text.endsWith(QLatin1Char('0'))) text.chop(1);
  return text;
}

}  // namespace

QString KestovaSimpleEditor::PageAsset(const QString& name) {
  static const bool ready = (initSimpleEditorAssets(), true);
  (void)ready;
  return kestova::assets::Resource(QStringLiteral("simpleeditor"), name);
}

QString KestovaSimpleEditor::IndentAttributorScript() {
  static const QString script = PageAsset(QStringLiteral("indent.js"));
  return script;
}

QString KestovaSimpleEditor::onSetupHeader() {
  allowedLineHeights_ = {0.6, 0.8, 1, 1.2, 1.5, 1.6, 1.8, 2, 2.4, 2.8, 3, 4, 5};
  QString face = QStringLiteral("Verdana");
  int64_t size = 13;
  bool nesting = true;
  double lineHeight = 1.5;
  // The owner's handlers may ask their user, and the window may close meanwhile.
  if (IsEventImplemented(EditorDefaults)) {
    EditorDefaults(face, size, nesting, lineHeight);
    if (fw::Closed(this)) return {};
  }
  defaultFontFace_ = face;
  defaultFontSize_ = size;
  defaultNesting_ = nesting;
  defaultLineHeight_ = lineHeight;
  InitFonts();
  if (fw::Closed(this)) return {};

  QString sheets = PageAsset(QStringLiteral("editor.css"));
  sheets.replace(QLatin1String("#FONTFAM#"), CSSString(defaultFontFace_));
  sheets.replace(QLatin1String("#FONTSIZE#"), QString::number(defaultFontSize_) + QStringLiteral("px"));
  sheets.replace(QLatin1String("#LINEHEIGHT#"), lineHeightText(defaultLineHeight_) + QStringLiteral("em"));
  const QString style =
      QStringLiteral("<style>") + fontsToolbarCSS_ + fontsCSS_ + LineHeightsToCSS() + sheets + QStringLiteral("</style>");
  if (IsEventImplemented(FontsImport)) {
    const QString imported = FontsImport();
    if (fw::Closed(this)) return {};
    importedFonts_ = imported;
  } else {
    importedFonts_.clear();
  }

  // The libraries are large; read them once.
  static const QString libraries =
      QStringLiteral("<script>") + PageAsset(QStringLiteral("quill.core.js")) + QStringLiteral("\n") +
      kestova::assets::Text(QStringLiteral("quill/quill.js")) + QStringLiteral("\n") +
      PageAsset(QStringLiteral("image-resize.min.js")) + QStringLiteral("</script><style>") +
      PageAsset(QStringLiteral("quill.core.css")) + QStringLiteral("\n") + PageAsset(QStringLiteral("quill.snow.css")) +
      QStringLiteral("</style>");
  return kestova::web::PageSanitizer::Tag() + libraries + style + importedFonts_;
}

QString KestovaSimpleEditor::onSetupHTML() {
  return QStringLiteral("<div id='outter'>") + ToolbarToString() +
         QStringLiteral("<div id='editor-container' style='width:100%;height:100%' data-gramm='false' spellcheck='") +
         (spellCheck_ ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral("' lang='") +
         KestovaHTMLExporter::HTMLEscape(EscapeString(GetLanguageCode()), KestovaHTMLExporter::Escapes::Attribute) +
         QStringLiteral("'></div></div>");
}

QString KestovaSimpleEditor::onSetupJavascriptFramework() {
  static const QString imageDrop = PageAsset(QStringLiteral("imagedrop.js"));
  static const QString mention = PageAsset(QStringLiteral("quill.mention.min.js"));
  static const QString editor = PageAsset(QStringLiteral("editor.js"));
  static const QString blots = PageAsset(QStringLiteral("blots.js"));
  // What the font and size pickers show for text without its own face or size.
  const QJsonObject defaults{{QStringLiteral("font"), defaultFontFace_},
                             {QStringLiteral("size"), QString::number(defaultFontSize_)}};
  const QString handlers = QStringLiteral("installToolbarHandlers(") +
                           QString::fromUtf8(QJsonDocument(defaults).toJson(QJsonDocument::Compact)) +
                           QStringLiteral(");\n");

  const QString script = QStringLiteral("window.focusOutside = false;") + fontsJS_ + SizesToJS() + LineHeightsToJS() +
                         imageDrop + mention + QStringLiteral("\n") + HashtagsToString() + MentionsToString() +
                         editor + handlers + blots;
  ExecuteJS(QStringLiteral("$('.ql-editor').css('overflow-y', 'auto');"), false);
  ExecuteJS(QStringLiteral("triggerServerEvent('isReallyReady', []);"), false);
  return script;
}

QString KestovaSimpleEditor::ToolbarToString() const {
  // The file holds one piece a line; its comment lines stay out and its marks
  // take the pickers' entries (a mark in an entry's own text stays text).
  static const QStringList pieces = [] {
    QStringList kept;
    for (const QString& line : PageAsset(QStringLiteral("toolbar.html")).split(QLatin1Char('\n')))
      if (!line.isEmpty() && !line.startsWith(QLatin1String("<!-- "))) kept << line;
    return kept;
  }();
  QString html;
  for (const QString& piece : pieces) {
    if (piece == QLatin1String("<!--fonts-->"))
      html += FontsToHTML();
    else if (piece == QLatin1String("<!--sizes-->"))
      html += SizesToHTML();
    else if (piece == QLatin1String("<!--lineheights-->"))
      html += LineHeightsToHTML();
    else if (piece == QLatin1String("<!--colors-->"))
      html += ColorsToHTML(QStringLiteral("ql-color"));
    else if (piece == QLatin1String("<!--backgrounds-->"))
      html += ColorsToHTML(QStringLiteral("ql-background"));
    else
      html += piece;
  }
  return html;
}
