// KestovaDiffViewer
//
//   1. Page: header, sheets, mark-up
//   2. Drawing the comparison
//   3. Page settings and focus

#include "webcontrols/diffviewer/KestovaDiffViewer.h"

#include "framework/values/JSONItem.h"
#include "webcontrols/assets/Assets.h"

#include <QStringList>

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initDiffViewerPages() { Q_INIT_RESOURCE(kestova_webdiffviewer_pages); }

namespace {

// Aliases are read as Latin-1, so they must stay plain ASCII names, as the ones below are.
QString asset(const char* alias) { return kestova::assets::Text(QString::fromLatin1(alias)); }

// A file of the viewer's own page code (webcontrols/diffviewer/page).
QString page(const char* name) {
  // The static's initialiser runs once, on the first call and before the first Resource read;
  // later calls go straight to the lookup.
  static const bool ready = (initDiffViewerPages(), true);
  (void)ready;
  return kestova::assets::Resource(QStringLiteral("webdiffviewer"), QString::fromLatin1(name));
}

}  // namespace

KestovaDiffViewer::KestovaDiffViewer() = default;
KestovaDiffViewer::~KestovaDiffViewer() = default;

// ---------------------------------------------------------------------------
// 1. Page: header, sheets, mark-up
// ---------------------------------------------------------------------------

QString KestovaDiffViewer::DiffStyleSheet() {
  // One line, a rule after the other, as exports carry it.
  static const QString text = page("diff.css").remove(QLatin1Char('\n'));
  // Built on the first call and kept, so the page header and ToHTML hand out the same rules.
  return text;
}

// The order of the pieces counts. Between rules of equal weight the later sheet wins, so the
// viewer's own sheets come after Bootstrap's and can override it; scripts run from top to bottom,
// so the drawing code comes after the library it uses.
QString KestovaDiffViewer::onSetupHeader() {
  const QString style = QStringLiteral("<style>");
  const QString styleEnd = QStringLiteral("</style>");
  const QString script = QStringLiteral("<script>");
  const QString scriptEnd = QStringLiteral("</script>");
  QStringList lines;
  lines << style << asset("bootstrap-5.3.3/bootstrap.min.css") << styleEnd;
  lines << style << asset("fontawesome-5.15.1/fontawesome-base64.css") << styleEnd;
  lines << style << DiffStyleSheet() << styleEnd;
  lines << style << page("dropzone.css") << styleEnd;
  lines << style << page("disabled-layer.css") << styleEnd;
  lines << script << asset("bootstrap-5.3.3/bootstrap.bundle.min.js") << scriptEnd;
  // Both files share one script element with module.js in front, so what it sets up is in place
  // when the library's code runs.
  lines << script << page("module.js") + asset("jsdifflib/index.js") << scriptEnd;
  lines << script << page("diffviewer.js") << scriptEnd;
  return lines.join(QLatin1Char('\n'));
}

// The container's id, PageName() plus "_container", is the one updateContent draws into and ToHTML
// reads from; change all three together. The layer takes its "show" class from enabled_, so a
// viewer disabled before its page was made starts out covered.
QString KestovaDiffViewer::onSetupHTML() {
  return QStringLiteral("<div id='") + PageName() +
         QStringLiteral("_container' class='border' style='width:100%;height:100%;overflow:scroll'>") +
         QStringLiteral("</div>") + QStringLiteral("<div class='disabled-layer") +
         (enabled_ ? QString() : QStringLiteral(" show")) + QStringLiteral("'></div>");
}

// ---------------------------------------------------------------------------
// 2. Drawing the comparison
// ---------------------------------------------------------------------------

void KestovaDiffViewer::updateContent() {
  // Keys in this order; the texts travel as JSON strings, unchanged.
  auto options = fw::New<fw::JSONItem>();
  options->Compact(true);
  options->Value(QStringLiteral("viewType"), fw::Variant(viewType_));
  options->Value(QStringLiteral("textBase"), fw::Variant(textBase_));
  options->Value(QStringLiteral("textCompare"), fw::Variant(textCompare_));
  options->Value(QStringLiteral("titleBase"), fw::Variant(titleBase_));
  options->Value(QStringLiteral("titleCompare"), fw::Variant(titleCompare_));
  // A negative size goes as an empty variant instead of a number, while 0 and above go unchanged:
  // the initial -1 sends no number, 3 sends 3.
  options->Value(QStringLiteral("contextSize"), contextSize_ >= 0 ? fw::Variant(contextSize_) : fw::Variant());
  options->Value(QStringLiteral("showAttribution"), fw::Variant(showAttribution_));

  // The id stands inside a quoted literal and is escaped for it; the options need no quotes,
  // because their JSON text is read as an object literal.
  ExecuteJS(QStringLiteral("kestovaDrawDiff('") + EscapeString(PageName() + QStringLiteral("_container")) +
                QStringLiteral("', ") + options->ToString() + QStringLiteral(");"),
            false);
}

QString KestovaDiffViewer::ToHTML(bool includeStyles) {
  // Nothing is drawn before the page is ready (the drawings wait in the
  // buffer), and the page may not even exist to be asked.
  if (!isReady()) return {};
  // Waits for the page's answer, so comparisons sent earlier are part of what is read.
  const QString markup = ExecuteJavaScriptSync(QStringLiteral("document.getElementById('") + PageName() +
                                               QStringLiteral("_container').innerHTML;"));
  // With no table drawn the style sheet is left out too, so callers can test the result for
  // emptiness whatever includeStyles says.
  if (markup.isEmpty()) return {};
  QStringList pieces;
  if (includeStyles) pieces << QStringLiteral("<style>") << DiffStyleSheet() << QStringLiteral("</style>");
  pieces << markup;
  return pieces.join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------------------
// 3. Page settings and focus
// ---------------------------------------------------------------------------

void KestovaDiffViewer::Enabled(bool v) {
  enabled_ = v;
  // Enabling sets an inline display of none; disabling clears that inline value, which would
  // otherwise override the sheet, and lets the "show" class decide again. Both are needed for the
  // layer to come back after it was hidden.
  ExecuteJS(QStringList{
      QStringLiteral("$('#") + PageName() + QStringLiteral("').find('.disabled-layer')"),
      QStringLiteral("  .css('display', '") + (v ? QStringLiteral("none") : QString()) + QStringLiteral("')"),
      QStringLiteral("  .") + (v ? QStringLiteral("remove") : QStringLiteral("add")) +
          QStringLiteral("Class('show');")});
}

// The setting becomes a global of the page, and the field keeps the value for the getter.
void KestovaDiffViewer::FileDropAllowed(bool v) {
  allowFileDrop_ = v;
  ExecuteJS(QStringLiteral("window.allowFileDrop = ") + (v ? QStringLiteral("true") : QStringLiteral("false")) +
                QStringLiteral(";"),
            false);
}

void KestovaDiffViewer::FileDropCaption(const QString& v) {
  fileDropCaption_ = v;
  // The caption ends up inside a single-quoted literal, so a quote in it must be escaped or it
  // would end the script's string early.
  ExecuteJS(QStringLiteral("window.fdCaption = '") + EscapeString(v) + QStringLiteral("';"), false);
}

void KestovaDiffViewer::FileDropCaptionWorking(const QString& v) {
  fileDropCaptionWorking_ = v;
  ExecuteJS(QStringLiteral("window.fdWorking = '") + EscapeString(v) + QStringLiteral("';"), false);
}

// Focus is taken before the event is raised, so a handler that moves the focus elsewhere has the
// last word.
void KestovaDiffViewer::onControlFocusReceived() {
  SetFocus();
  FocusReceived();
}
