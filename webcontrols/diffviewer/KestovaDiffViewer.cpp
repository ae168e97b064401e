// KestovaDiffViewer
//
//   1. Page: header, sheets, mark-up
//   2. Drawing the comparison
//   3. Page settings and focus

#include "webcontrols/diffviewer/KestovaDiffViewer.h"

#include "framework/values/JSONItem.h"
#include "webcontrols/assets/Assets.h"

#include <QStringList>

namespace {

QString asset(const char* alias) { return kestova::assets::Text(QString::fromLatin1(alias)); }

const char* const kDropZoneSheet =
    "#dropzone {box-sizing: border-box;display: none;position: fixed;width: 100%;height: 100%;left: 0;top: 0;"
    "z-index: 99998;background: rgba(0, 0, 0, 0.8);border: 11px dashed rgba(96, 167, 220, 0.8);"
    "line-height: 100%;}"
    "#dropzone-caption {color: #fff;font-weight: 400;margin: 0;position: absolute;top: 50%;left: 50%;"
    "transform: translate(-50%, -50%);font-family: Verdana;}"
    "#dropzone-overlay {left: 0;top: 0;width: 100%;height: 100%;position: fixed;}";

// The layer of a disabled viewer: over the table, dimming it, taking every
// pointer event. Hidden until it has the class "show".
const char* const kDisabledLayerSheet =
    ".disabled-layer {display: none;position: absolute;left: 0;top: 0;width: 100%;height: 100%;z-index: 2;"
    "background: rgba(128, 128, 128, 0.35);cursor: not-allowed;pointer-events: auto;}"
    ".disabled-layer.show {display: block;}";

// jsdifflib ships as one CommonJS object; the page's scripts know the view
// builder as "diffview" with a numeric view type.
const char* const kModuleStub = "var module = {exports: {}};";
const char* const kViewAdapter =
    "window.diffview = {\n"
    "  buildView: p => difflib.buildView(Object.assign({}, p, {inline: p.viewType == 1}))\n"
    "};";

const char* const kColourModeScript =
    "(function() {\n"
    "  var query = window.matchMedia('(prefers-color-scheme: dark)');\n"
    "  function applyMode() { document.body.setAttribute('data-bs-theme', query.matches ? 'dark' : 'light'); }\n"
    "  $(document).ready(applyMode);\n"
    "  query.addEventListener('change', applyMode);\n"
    "})();";

}  // namespace

KestovaDiffViewer::KestovaDiffViewer() = default;
KestovaDiffViewer::~KestovaDiffViewer() = default;

// ---------------------------------------------------------------------------
// 1. Page: header, sheets, mark-up
// ---------------------------------------------------------------------------

QString KestovaDiffViewer::DiffStyleSheet() {
  return QStringLiteral(
      "table.diff {border-collapse:collapse;border:1px solid var(--bs-border-color);white-space:pre-wrap;"
      "width: 100%;}"
      "table.diff tbody {font-family:Courier, monospace;}"
      "table.diff tbody th {font-family:verdana,arial,'Bitstream Vera Sans',helvetica,sans-serif;"
      "background:var(--bs-secondary-bg);font-size:11px;font-weight:normal;"
      "border: 1px solid var(--bs-border-color);color:var(--bs-secondary-text-emphasis);"
      "padding:.3em .5em .1em 2em;text-align:right;vertical-align:top;}"
      "table.diff thead {border-bottom:1px solid var(--bs-border-color);background:var(--bs-secondary-bg);"
      "font-family:Verdana;}"
      "table.diff thead th.texttitle {text-align:left;}"
      "table.diff tbody td {padding:0px .4em;padding-top:.4em;vertical-align:top;}"
      "table.diff .empty {background-color:var(--bs-light-bg-subtle);}"
      "table.diff .replace {background-color: var(--bs-highlight-bg);color: var(--bs-highlight-color);}"
      "table.diff .delete {background-color: var(--bs-danger-bg-subtle);color: var(--bs-danger-text-emphasis);}"
      "table.diff .skip {background-color:var(--bs-light-bg-subtle);border:1px solid var(--bs-border-color);}"
      "table.diff .insert {background-color: var(--bs-success);}");
}

QString KestovaDiffViewer::onSetupHeader() {
  const QString style = QStringLiteral("<style>");
  const QString styleEnd = QStringLiteral("</style>");
  const QString script = QStringLiteral("<script>");
  const QString scriptEnd = QStringLiteral("</script>");
  QStringList lines;
  lines << style << asset("bootstrap-5.3.3/bootstrap.min.css") << styleEnd;
  lines << style << asset("fontawesome-5.15.1/fontawesome-base64.css") << styleEnd;
  lines << style << DiffStyleSheet() << styleEnd;
  lines << style << QString::fromLatin1(kDropZoneSheet) << styleEnd;
  lines << style << QString::fromLatin1(kDisabledLayerSheet) << styleEnd;
  lines << script << asset("bootstrap-5.3.3/bootstrap.bundle.min.js") << scriptEnd;
  lines << script << QString::fromLatin1(kModuleStub) + asset("jsdifflib/index.js") << scriptEnd;
  lines << script << QString::fromLatin1(kViewAdapter) << scriptEnd;
  lines << script << QString::fromLatin1(kColourModeScript) << scriptEnd;
  return lines.join(QLatin1Char('\n'));
}

QString KestovaDiffViewer::onSetupHTML() {
  return QStringLiteral("<div id='") + Name() +
         QStringLiteral("_container' class='border' style='width:100%;height:100%;overflow:scroll'>") +
         QStringLiteral("</div>") + QStringLiteral("<div class='disabled-layer") +
         (mEnabled ? QString() : QStringLiteral(" show")) + QStringLiteral("'></div>");
}

// ---------------------------------------------------------------------------
// 2. Drawing the comparison
// ---------------------------------------------------------------------------

void KestovaDiffViewer::updateContent() {
  // Keys in this order; the texts travel as JSON strings, unchanged.
  auto options = fw::New<fw::JSONItem>();
  options->Compact(true);
  options->Value(QStringLiteral("viewType"), fw::Variant(mViewType));
  options->Value(QStringLiteral("textBase"), fw::Variant(mTextBase));
  options->Value(QStringLiteral("textCompare"), fw::Variant(mTextCompare));
  options->Value(QStringLiteral("titleBase"), fw::Variant(mTitleBase));
  options->Value(QStringLiteral("titleCompare"), fw::Variant(mTitleCompare));
  options->Value(QStringLiteral("contextSize"), mContextSize >= 0 ? fw::Variant(mContextSize) : fw::Variant());
  options->Value(QStringLiteral("showAttribution"), fw::Variant(mShowAttribution));

  const QString n = Name();
  QStringList lines;
  lines << QStringLiteral("(function() {")
        << QStringLiteral("let options = ") + options->ToString() + QStringLiteral(",")
        << QStringLiteral("  base = difflib.stringAsLines(options.textBase),")
        << QStringLiteral("  newtxt = difflib.stringAsLines(options.textCompare),")
        << QStringLiteral("  sm = new difflib.SequenceMatcher(base, newtxt),")
        << QStringLiteral("  opcodes = sm.get_opcodes(),")
        << QStringLiteral("  outputElement = document.getElementById('") + n + QStringLiteral("_container');")
        << QStringLiteral("while (outputElement.firstChild) { outputElement.removeChild(outputElement.firstChild); }")
        << QStringLiteral("outputElement.appendChild(diffview.buildView({") << QStringLiteral("  baseTextLines: base,")
        << QStringLiteral("  newTextLines: newtxt,") << QStringLiteral("  opcodes: opcodes,")
        << QStringLiteral("  baseTextName: options.titleBase,")
        << QStringLiteral("  newTextName: options.titleCompare,")
        << QStringLiteral("  contextSize: options.contextSize,") << QStringLiteral("  viewType: options.viewType")
        << QStringLiteral("}));") << QStringLiteral("if (options.showAttribution == false) {")
        << QStringLiteral("  outputElement.getElementsByClassName('author')[0].style.display = 'none';")
        << QStringLiteral("}") << QStringLiteral("})();");
  ExecuteJS(lines);
}

QString KestovaDiffViewer::ToHTML(bool includeStyles) {
  // Nothing is drawn before the page is ready (the drawings wait in the
  // buffer), and the page may not even exist to be asked.
  if (!isReady()) return {};
  const QString markup = ExecuteJavaScriptSync(QStringLiteral("document.getElementById('") + Name() +
                                               QStringLiteral("_container').innerHTML;"));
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
  mEnabled = v;
  ExecuteJS(QStringList{
      QStringLiteral("$('#") + Name() + QStringLiteral("').find('.disabled-layer')"),
      QStringLiteral("  .css('display', '") + (v ? QStringLiteral("none") : QString()) + QStringLiteral("')"),
      QStringLiteral("  .") + (v ? QStringLiteral("remove") : QStringLiteral("add")) +
          QStringLiteral("Class('show');")});
}

void KestovaDiffViewer::FileDropAllowed(bool v) {
  mAllowFileDrop = v;
  ExecuteJS(QStringLiteral("window.allowFileDrop = ") + (v ? QStringLiteral("true") : QStringLiteral("false")) +
                QStringLiteral(";"),
            false);
}

void KestovaDiffViewer::FileDropCaption(const QString& v) {
  mFileDropCaption = v;
  ExecuteJS(QStringLiteral("window.fdCaption = '") + EscapeString(v) + QStringLiteral("';"), false);
}

void KestovaDiffViewer::FileDropCaptionWorking(const QString& v) {
  mFileDropCaptionWorking = v;
  ExecuteJS(QStringLiteral("window.fdWorking = '") + EscapeString(v) + QStringLiteral("';"), false);
}

void KestovaDiffViewer::onControlFocusReceived() {
  SetFocus();
  FocusReceived();
}
