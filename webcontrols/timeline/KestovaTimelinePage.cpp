// KestovaTimeline: the page
//
//   1. Head and body
//   2. The set-up script and the rebuild

#include "webcontrols/timeline/KestovaTimeline.h"

#include "webcontrols/assets/Assets.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

namespace {

QString pageAsset(const char* alias) { return kestova::assets::Text(QString::fromLatin1(alias)); }

// In the dark colour scheme odd grid columns, background items, top-level
// nested group labels and weekend columns get a light veil, and group
// labels, weekend axis texts and background items light grey text.
const char* const kDarkTimelineRules =
    ".vis-time-axis .vis-grid.vis-odd, .vis-item.vis-background, .vis-label.vis-nested-group.vis-group-level-0, "
    ".vis-time-axis .vis-grid.vis-saturday, .vis-time-axis .vis-grid.vis-sunday "
    "{background-color: rgba(255, 255, 255, 0.25) !important;}\n"
    ".vis-labelset .vis-label, .vis-time-axis .vis-text.vis-saturday, .vis-time-axis .vis-text.vis-sunday, "
    ".vis-item.vis-background {color:rgba(255, 255, 255, 0.75) !important;}\n";

// The page library shows each visible item on its own as the item joins its
// group, and reads its size at once: every read lays the whole timeline out
// again, so a rebuild whose view holds its items cost the square of their
// number (about 20 s for 2,000). While one data set change brings several
// items, the groups only take them in; one draw afterwards shows and
// measures them all together, as the library's own redraw does.
const char* const kBatchedItemChanges = R"JS(
(function() {
  var components = vis.timeline.components;
  var group = components.Group.prototype, itemSet = components.ItemSet.prototype;
  var add = group.add;
  group.add = function(item) {
    if (!this.itemSet || !this.itemSet.kestovaBatch) return add.call(this, item);
    this.items[item.id] = item;
    item.setParent(this);
    this.stackDirty = true;
    if (item.data.subgroup !== undefined) {
      this._addToSubgroup(item);
      this.orderSubgroups();
    }
  };
  function batched(change) {
    return function(ids) {
      if (this.kestovaBatch || !ids || ids.length < 2) return change.apply(this, arguments);
      this.kestovaBatch = true;
      try {
        change.apply(this, arguments);
      } finally {
        this.kestovaBatch = false;
      }
      this.body.emitter.emit('_change');
    };
  }
  itemSet._onUpdate = batched(itemSet._onUpdate);
  itemSet._onAdd = batched(itemSet._onAdd);
})();
)JS";

}  // namespace

// ---------------------------------------------------------------------------
// 1. Head and body
// ---------------------------------------------------------------------------

// moment first: the vis bundle uses the page's window.moment (with all its
// locales) over the copy it carries; the batched item changes after it.
const QString& KestovaTimeline::HeaderText() {
  static const QString header = QStringLiteral("<script>\n") + pageAsset("moment-2.18.1/moment-with-locales.min.js") +
                                QStringLiteral("\n") + pageAsset("vis-timeline/vis-timeline-graph2d.min.js") +
                                QString::fromLatin1(kBatchedItemChanges) + QStringLiteral("</script>") +
                                QStringLiteral("<style>\n") +
                                pageAsset("vis-timeline/vis-timeline-graph2d.min.css") + QStringLiteral("\n") +
                                pageAsset("fontawesome-5.15.1/fontawesome-base64.css") + QStringLiteral("\n</style>") +
                                QStringLiteral("<style>@media (prefers-color-scheme: dark) {\n") +
                                pageAsset("bootstrap-dark/bootstrap-dark.min.css") + QStringLiteral("\n") +
                                QString::fromLatin1(kDarkTimelineRules) + QStringLiteral("}</style>") +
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
  if (!Groups.empty()) pieces << GroupsToString();
  pieces << QStringLiteral("timeline.setGroups(groups);");
  pieces << QStringLiteral("var items = new vis.DataSet();");
  if (!Items.empty()) pieces << ItemsToString();
  pieces << QStringLiteral("timeline.setItems(items);");
  for (const BarRef& bar : Bars)
    if (bar && bar->Position()) pieces << BarToString(bar);
  pieces << EventsToString();
  pieces << QStringLiteral("var styleElement = $('#customCSS');");
  pieces << QStringLiteral("styleElement.text('") + EscapeString(mCustomStyling) + QStringLiteral("');");
  if (mTimeAxisScale == TimeScales::Auto) pieces << QStringLiteral("timeline.fit({animation: false, zoom: true});");
  pieces << QStringLiteral("timeline.redraw();");
  return pieces.join(QString());
}

QString KestovaTimeline::UpdateOptionsText() {
  if (isInitialized) {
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
  isInitialized = true;
}

void KestovaTimeline::UpdateDimensions() {
  ExecuteJS(QStringList{QStringLiteral("if (timeline) {"), QStringLiteral("var width = $('#inner').innerWidth();"),
                        QStringLiteral("var height = $('#inner').innerHeight() - 10;"),
                        QStringLiteral("timeline.setOptions({width: width + 'px', height: height + 'px'});"),
                        QStringLiteral("}")});
}
