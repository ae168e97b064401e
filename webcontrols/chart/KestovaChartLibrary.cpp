// The chart page's library: Chart.js 1.0.2 as its package carries it, then
// our extensions to it (page/extensions.js).

#include "webcontrols/chart/KestovaChart.h"

#include "webcontrols/assets/Assets.h"

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initChartPages() { Q_INIT_RESOURCE(kestova_webchart_pages); }

QString KestovaChart::PageCode(const QString& name) {
  static const bool ready = (initChartPages(), true);
  (void)ready;
  return kestova::assets::Resource(QStringLiteral("webchart"), name);
}

QString KestovaChart::LibraryScript() {
  static const QString text =
      kestova::assets::Text(QStringLiteral("chartjs/Chart.min.js")) + QStringLiteral("\n") + PageCode(QStringLiteral("extensions.js"));
  return text;
}
