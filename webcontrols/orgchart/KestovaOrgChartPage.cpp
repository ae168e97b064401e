// KestovaOrgChart: the chart's page
//
//   1. Head and body
//   2. The chart's script and style elements
//   3. The start-up script

#include "webcontrols/orgchart/KestovaOrgChart.h"

#include "webcontrols/assets/Assets.h"
#include "webcontrols/base/PageSanitizer.h"
#include "webcontrols/base/PageTap.h"

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initOrgChartPages() { Q_INIT_RESOURCE(kestova_orgchart_pages); }

namespace {

QString pageAsset(const char* alias) { return kestova::assets::Text(QString::fromLatin1(alias)); }

// A file of the chart's own page code (webcontrols/orgchart/page): our
// changes to the plug-in, the drawing of the chart, the colour rules.
QString page(const char* name) {
  static const bool ready = (initOrgChartPages(), true);
  (void)ready;
  return kestova::assets::Resource(QStringLiteral("orgchart"), QString::fromLatin1(name));
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Head and body
// ---------------------------------------------------------------------------

QString KestovaOrgChart::onSetupHeader() {
  rootUUID_ = GenerateUUID();
  QStringList pieces;
  pieces << QStringLiteral("<style id='theme'>") + themeSheet(darkMode_) + QStringLiteral("</style>");
  pieces << chartScript();
  pieces << chartStyle();
  pieces << QStringLiteral("<style id='customCSS'></style>");
  return pieces.join(QLatin1Char(' '));
}

QString KestovaOrgChart::onSetupHTML() {
  const QString name = PageName();
  return QStringLiteral("<style>#") + name +
         QStringLiteral(" .orgchart {background: transparent !important}</style><div id='") + name +
         QStringLiteral("_inner' class='card' style='left:0;top:0;text-align:center;width:100%;height:100%'></div>");
}

// ---------------------------------------------------------------------------
// 2. The chart's script and style elements
// ---------------------------------------------------------------------------

QString KestovaOrgChart::themeSheet(bool dark) {
  return dark ? pageAsset("bootstrap-dark/bootstrap-dark.min.css") : pageAsset("bootstrap-4.6.0/bootstrap.min.css");
}

QString KestovaOrgChart::chartScript() {
  return QStringLiteral("<script>\n") + pageAsset("orgchart/jquery.orgchart.js") + QLatin1Char('\n') +
         page("plugin.js") + page("orgchart.js") + kestova::web::PageSanitizer::Script() + QLatin1Char('\n') +
         kestova::web::PageTap::Script() + QStringLiteral("\n</script>");
}

QString KestovaOrgChart::chartStyle() {
  return QStringLiteral("<style>\n") + pageAsset("orgchart/jquery.orgchart.css") + page("colours.css") +
         QStringLiteral("\n</style>");
}

// ---------------------------------------------------------------------------
// 3. The start-up script
// ---------------------------------------------------------------------------

QString KestovaOrgChart::onSetupJavascriptFramework() {
  const QString name = PageName();
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("pan"), true);
  options->Value(QStringLiteral("zoom"), true);
  options->Value(QStringLiteral("direction"), directionToString());
  options->Value(QStringLiteral("verticalLevel"), QString::number(verticalLevel_));
  options->Value(QStringLiteral("nodeContent"), QStringLiteral("title"));
  options->Value(QStringLiteral("parentNodeSymbol"), QString());
  options->Value(QStringLiteral("zoominLimit"), 10);
  options->Value(QStringLiteral("zoomoutLimit"), 0);
  options->Value(QStringLiteral("zoombyMousePosition"), true);
  options->Value(QStringLiteral("data"), fw::Variant(itemsToJSON()));

  // The drawing itself is page code (page/orgchart.js); the program hands it
  // the values.
  return QStringLiteral("var options = ") + options->ToString() + QStringLiteral(";kestovaOrgChart('") +
         EscapeString(name) + QStringLiteral("', '") + EscapeString(rootUUID_) + QStringLiteral("', options);");
}
