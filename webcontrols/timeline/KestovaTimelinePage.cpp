// KestovaTimeline: the page
//
//   1. Head and body
//   2. The set-up script and the rebuild

#include "webcontrols/timeline/KestovaTimeline.h"

#include "webcontrols/assets/Assets.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initTimelinePages() { Q_INIT_RESOURCE(kestova_timeline_pages); }

namespace {

QString pageAsset(const char* alias) { return kestova::assets::Text(QString::fromLatin1(alias)); }

}  // namespace

QString KestovaTimeline::PageCode(const QString& name) {
  static const bool ready = (initTimelinePages(), true);
  (void)ready;
  return kestova::assets::Resource(QStringLiteral("timeline"), name);
}

// ---------------------------------------------------------------------------
// 1. Head and body
// ---------------------------------------------------------------------------

// moment first: the vis bundle uses the page's window.moment (with all its
// locales) over the copy it carries; the batched item changes and the
// user's place kept (place.js) after it.
const QString& KestovaTimeline::HeaderText() {
  static const QString header = QStringLiteral("<script>\n") + pageAsset("moment-2.18.1/moment-with-locales.min.js") +
                                QStringLiteral("\n") + pageAsset("vis-timeline/vis-timeline-graph2d.min.js") +
                                QStringLiteral("\n") + PageCode(QStringLiteral("batched-items.js")) +
                                QStringLiteral("\n") + PageCode(QStringLiteral("place.js")) +
                                QStringLiteral("</script>") + QStringLiteral("<style>\n") +
                                pageAsset("vis-timeline/vis-timeline-graph2d.min.css") + QStringLiteral("\n") +
                                pageAsset("fontawesome-5.15.1/fontawesome-base64.css") + QStringLiteral("\n</style>") +
                                QStringLiteral("<style>@media (prefers-color-scheme: dark) {\n") +
                                pageAsset("bootstrap-dark/bootstrap-dark.min.css") + QStringLiteral("\n") +
                                PageCode(QStringLiteral("dark.css")) + QStringLiteral("}</style>") +
                                QStringLiteral("<style id='customCSS'></style>");
  return header;
}

QString KestovaTimeline::onSetupHeader() { return HeaderText(); }

QString KestovaTimeline::onSetupHTML() {
  return QStringLiteral(
      "<div id='inner' style='height:100%;width:100%;overflow:hidden;font-family:sans-serif;'></div>");
}

// ---------------------------------------------------------------------------
// 2. The set-up script and the rebuild
// ---------------------------------------------------------------------------

QString KestovaTimeline::CreationScript(bool destroyFirst) {
  QStringList pieces;
  if (destroyFirst) pieces << QStringLiteral("if (timeline) timeline.destroy();");
  pieces << QStringLiteral("var myElement = $('#inner')[0];");
  pieces << OptionsToString();
  pieces << CustomOptionsToString();
  pieces << QStringLiteral("window.timeline = new vis.Timeline(myElement, null, options);");
  pieces << QStringLiteral("var groups = new vis.DataSet();");
  if (!groups_.empty()) pieces << GroupsToString();
  pieces << QStringLiteral("timeline.setGroups(groups);");
  pieces << QStringLiteral("var items = new vis.DataSet();");
  if (!items_.empty()) pieces << ItemsToString();
  pieces << QStringLiteral("timeline.setItems(items);");
  for (const BarRef& bar : bars_)
    if (bar && bar->Position()) pieces << BarToString(bar);
  pieces << EventsToString();
  pieces << QStringLiteral("var styleElement = $('#customCSS');");
  pieces << QStringLiteral("styleElement.text('") + EscapeString(customStyling_) + QStringLiteral("');");
  if (timeAxisScale_ == TimeScales::Auto) pieces << QStringLiteral("timeline.fit({animation: false, zoom: true});");
  pieces << QStringLiteral("timeline.redraw();");
  return pieces.join(QString());
}

QString KestovaTimeline::UpdateOptionsText() {
  if (isInitialized_) {
    UpdateOptionsNow();
    return {};
  }
  return CreationScript(false);
}

// Before the page has a timeline this fails at its first statement and
// changes nothing: the set-up at the handshake is built from the state then.
void KestovaTimeline::UpdateOptionsNow() { RunNow(CreationScript(true)); }

QString KestovaTimeline::onSetupJavascriptFramework() { return UpdateOptionsText(); }

void KestovaTimeline::onControlReady() {
  UpdateOptionsNow();
  isInitialized_ = true;
}

void KestovaTimeline::UpdateDimensions() {
  static const QString script = PageCode(QStringLiteral("dimensions.js")).remove(QLatin1Char('\n'));
  ExecuteJS(script, false);
}
