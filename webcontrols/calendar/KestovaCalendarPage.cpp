#include "webcontrols/calendar/KestovaCalendarPage.h"

#include "webcontrols/assets/Assets.h"

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initCalendarAssets() { Q_INIT_RESOURCE(kestova_calendar_assets); }

namespace kestova::calendar {

namespace {

// A file of the calendar's own resources: a pinned library or its page code.
QString library(const char* name) {
  static const bool ready = (initCalendarAssets(), true);
  (void)ready;
  return assets::Resource(QStringLiteral("calendar"), QLatin1String(name));
}

QString script(const QString& text) { return QStringLiteral("<script>") + text + QStringLiteral("</script>"); }

}  // namespace

const QString& LightSheet() {
  static const QString text = assets::Text(QStringLiteral("bootstrap-4.5.0/bootstrap.min.css"));
  return text;
}

const QString& DarkSheet() {
  // The dark sheet ends at the page file's last rule.
  static const QString text =
      assets::Text(QStringLiteral("bootstrap-dark/bootstrap-dark.min.css")) + library("dark.css").trimmed();
  return text;
}

const QString& JQueryUISheet() {
  static const QString text = library("jquery-ui.min.css");
  return text;
}

QString PageHead(bool dark) {
  // The libraries are several megabytes; read them once.
  static const QString rest =
      QStringLiteral("<style>") + library("fullcalendar.min.css") + QStringLiteral("\n") + library("calendar.css") +
      QStringLiteral("</style>") +
      QStringLiteral("<style id='calendartheme'>") + JQueryUISheet() + QStringLiteral("</style>") +
      QStringLiteral("<style>") + assets::Text(QStringLiteral("fontawesome-5.15.1/fontawesome-base64.css")) +
      QStringLiteral("\n") + library("card.css") + QStringLiteral("</style>") +
      script(assets::Text(QStringLiteral("moment-2.17.1/moment.min.js"))) +
      // A second jQuery, for jQuery UI, in the same element.
      script(assets::Text(QStringLiteral("jquery/jquery.min.js")) + QStringLiteral("\n") +
             library("jquery-ui.min.js")) +
      script(library("popper.min.js")) + script(library("bootstrap.min.js")) +
      // The batch that draws once rides with the library it holds back, and
      // so do the library's mended faults.
      script(library("fullcalendar.min.js") + QStringLiteral("\n") + library("batch.js") + QStringLiteral("\n") +
             library("mends.js")) +
      script(library("locale-all.js")) + script(library("gcal.min.js")) + script(library("jquery.simulate.js"));
  return QStringLiteral("<style id='theme'>") + (dark ? DarkSheet() : LightSheet()) + QStringLiteral("</style>") + rest;
}

QString PageBody() {
  return QStringLiteral("<div id='inner' style='width:100%;height:100%;overflow:hidden' class='card'></div>");
}

QString PageFramework() {
  static const QString text = library("calendar.js");
  return text;
}

}  // namespace kestova::calendar
