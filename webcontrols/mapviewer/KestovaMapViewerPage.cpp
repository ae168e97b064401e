// KestovaMapViewer: the page body, the start-up script with the page's map
// function, and the built-in style table.

#include "webcontrols/mapviewer/KestovaMapViewer.h"

#include "framework/values/Encodings.h"
#include "webcontrols/assets/Assets.h"
#include "services/maps/KestovaMapText.h"

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initMapViewerPages() { Q_INIT_RESOURCE(kestova_mapviewer_pages); }

namespace {

// A file of the viewer's own page code (webcontrols/mapviewer/page).
QString pageCode(const char* name) {
  // The comma expression runs the initialisation and then yields true. As a function-local static
  // it happens once, on the first call, and before the first resource is read. The cast to void
  // only quiets the warning about an unused variable.
  static const bool ready = (initMapViewerPages(), true);
  (void)ready;
  return kestova::assets::Resource(QStringLiteral("mapviewer"), QString::fromLatin1(name));
}

// Gives script words for the OVERLAY and LOOKUPS values, to be placed in the page code without
// quotes.
QString flagText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// ---- Built-in styles --------------------------------------------------------------
// The map service's published presets. A rule: feature type, element type
// (either may be absent) and one styler: a colour, or "off" for visibility
// off.
struct StyleRule {
  // Null leaves the key out of the JSON, and the rule then applies to every feature on the map.
  const char* featureType;
  // Null leaves the key out, so the styler covers all elements of the feature, its geometry as
  // well as its labels.
  const char* elementType;
  // Only the exact text "off" is treated as visibility; anything else is written out as a colour.
  const char* color;
};

// Row order matters in all these tables, because the map service applies rules from first to last
// and a later match overrides an earlier one. Here the general label colour #616161 comes first
// and the water row later replaces it with #9e9e9e for water only. Moved to the end, the general
// row would win everywhere.
constexpr StyleRule kSilver[] = {
    {nullptr, "geometry", "#f5f5f5"},
    {nullptr, "labels.icon", "off"},
    {nullptr, "labels.text.fill", "#616161"},
    {nullptr, "labels.text.stroke", "#f5f5f5"},
    {"administrative.land_parcel", "labels.text.fill", "#bdbdbd"},
    {"poi", "geometry", "#eeeeee"},
    {"poi", "labels.text.fill", "#757575"},
    {"poi.park", "geometry", "#e5e5e5"},
    {"poi.park", "labels.text.fill", "#9e9e9e"},
    {"road", "geometry", "#ffffff"},
    {"road.arterial", "labels.text.fill", "#757575"},
    {"road.highway", "geometry", "#dadada"},
    {"road.highway", "labels.text.fill", "#616161"},
    {"road.local", "labels.text.fill", "#9e9e9e"},
    {"transit.line", "geometry", "#e5e5e5"},
    {"transit.station", "geometry", "#eeeeee"},
    {"water", "geometry", "#c9c9c9"},
    {"water", "labels.text.fill", "#9e9e9e"},
};

// Broad rows are refined by narrower ones: road.highway gets #f8c967 for its whole geometry, then
// #e9bc62 for the stroke alone, which leaves the fill as it was. In the same way poi.park changes
// only the fill and keeps its outline from the poi row.
constexpr StyleRule kRetro[] = {
    {nullptr, "geometry", "#ebe3cd"},
    {nullptr, "labels.text.fill", "#523735"},
    {nullptr, "labels.text.stroke", "#f5f1e6"},
    {"administrative", "geometry.stroke", "#c9b2a6"},
    {"administrative.land_parcel", "geometry.stroke", "#dcd2be"},
    {"administrative.land_parcel", "labels.text.fill", "#ae9e90"},
    {"landscape.natural", "geometry", "#dfd2ae"},
    {"poi", "geometry", "#dfd2ae"},
    {"poi", "labels.text.fill", "#93817c"},
    {"poi.park", "geometry.fill", "#a5b076"},
    {"poi.park", "labels.text.fill", "#447530"},
    {"road", "geometry", "#f5f1e6"},
    {"road.arterial", "geometry", "#fdfcf8"},
    {"road.highway", "geometry", "#f8c967"},
    {"road.highway", "geometry.stroke", "#e9bc62"},
    {"road.highway.controlled_access", "geometry", "#e98d58"},
    {"road.highway.controlled_access", "geometry.stroke", "#db8555"},
    {"road.local", "labels.text.fill", "#806b63"},
    {"transit.line", "geometry", "#dfd2ae"},
    {"transit.line", "labels.text.fill", "#8f7d77"},
    {"transit.line", "labels.text.stroke", "#ebe3cd"},
    {"transit.station", "geometry", "#dfd2ae"},
    {"water", "geometry.fill", "#b9d3c2"},
    {"water", "labels.text.fill", "#92998d"},
};

// The administrative.land_parcel row is the only one in the tables without an element type: it
// hides parcels completely, lines and labels alike.
constexpr StyleRule kDark[] = {
    {nullptr, "geometry", "#212121"},
    {nullptr, "labels.icon", "off"},
    {nullptr, "labels.text.fill", "#757575"},
    {nullptr, "labels.text.stroke", "#212121"},
    {"administrative", "geometry", "#757575"},
    {"administrative.country", "labels.text.fill", "#9e9e9e"},
    {"administrative.land_parcel", nullptr, "off"},
    {"administrative.locality", "labels.text.fill", "#bdbdbd"},
    {"poi", "labels.text.fill", "#757575"},
    {"poi.park", "geometry", "#181818"},
    {"poi.park", "labels.text.fill", "#616161"},
    {"poi.park", "labels.text.stroke", "#1b1b1b"},
    {"road", "geometry.fill", "#2c2c2c"},
    {"road", "labels.text.fill", "#8a8a8a"},
    {"road.arterial", "geometry", "#373737"},
    {"road.highway", "geometry", "#3c3c3c"},
    {"road.highway.controlled_access", "geometry", "#4e4e4e"},
    {"road.local", "labels.text.fill", "#616161"},
    {"transit", "labels.text.fill", "#757575"},
    {"water", "geometry", "#000000"},
    {"water", "labels.text.fill", "#3d3d3d"},
};

// Feature types inherit along their dotted names. There is no transit.line row, so lines take the
// #2f3948 of transit, while station labels get a colour of their own.
constexpr StyleRule kNight[] = {
    {nullptr, "geometry", "#242f3e"},
    {nullptr, "labels.text.stroke", "#242f3e"},
    {nullptr, "labels.text.fill", "#746855"},
    {"administrative.locality", "labels.text.fill", "#d59563"},
    {"poi", "labels.text.fill", "#d59563"},
    {"poi.park", "geometry", "#263c3f"},
    {"poi.park", "labels.text.fill", "#6b9a76"},
    {"road", "geometry", "#38414e"},
    {"road", "geometry.stroke", "#212a37"},
    {"road", "labels.text.fill", "#9ca5b3"},
    {"road.highway", "geometry", "#746855"},
    {"road.highway", "geometry.stroke", "#1f2835"},
    {"road.highway", "labels.text.fill", "#f3d19c"},
    {"transit", "geometry", "#2f3948"},
    {"transit.station", "labels.text.fill", "#d59563"},
    {"water", "geometry", "#17263c"},
    {"water", "labels.text.fill", "#515c6d"},
    {"water", "labels.text.stroke", "#17263c"},
};

// The landscape.man_made row sets only the stroke, so the fill of built-up areas stays at the
// general geometry colour #1d2c4d.
constexpr StyleRule kAubergine[] = {
    {nullptr, "geometry", "#1d2c4d"},
    {nullptr, "labels.text.fill", "#8ec3b9"},
    {nullptr, "labels.text.stroke", "#1a3646"},
    {"administrative.country", "geometry.stroke", "#4b6878"},
    {"administrative.land_parcel", "labels.text.fill", "#64779e"},
    {"administrative.province", "geometry.stroke", "#4b6878"},
    {"landscape.man_made", "geometry.stroke", "#334e87"},
    {"landscape.natural", "geometry", "#023e58"},
    {"poi", "geometry", "#283d6a"},
    {"poi", "labels.text.fill", "#6f9ba5"},
    {"poi", "labels.text.stroke", "#1d2c4d"},
    {"poi.park", "geometry.fill", "#023e58"},
    {"poi.park", "labels.text.fill", "#3C7680"},
    {"road", "geometry", "#304a7d"},
    {"road", "labels.text.fill", "#98a5be"},
    {"road", "labels.text.stroke", "#1d2c4d"},
    {"road.highway", "geometry", "#2c6675"},
    {"road.highway", "geometry.stroke", "#255763"},
    {"road.highway", "labels.text.fill", "#b0d5ce"},
    {"road.highway", "labels.text.stroke", "#023e58"},
    {"transit", "labels.text.fill", "#98a5be"},
    {"transit", "labels.text.stroke", "#1d2c4d"},
    {"transit.line", "geometry.fill", "#283d6a"},
    {"transit.station", "geometry", "#3a4762"},
    {"water", "geometry", "#0e1626"},
    {"water", "labels.text.fill", "#4e6d70"},
};

// Turns one table into a JSON array. The length N is deduced from the array itself, so rows can be
// added or removed without keeping a count. The texts are inserted without escaping, so a table
// entry must not contain quotes or backslashes.
template <std::size_t N>
QString styleJSON(const StyleRule (&rules)[N]) {
  QStringList items;
  for (const StyleRule& rule : rules) {
    QString item = QStringLiteral("{");
    // Each optional part brings its own trailing comma, which is right only because the stylers
    // part always follows. The row {nullptr, "geometry", "#f5f5f5"} becomes
    // {"elementType":"geometry","stylers":[{"color":"#f5f5f5"}]}.
    if (rule.featureType) item += QStringLiteral("\"featureType\":\"%1\",").arg(QLatin1String(rule.featureType));
    if (rule.elementType) item += QStringLiteral("\"elementType\":\"%1\",").arg(QLatin1String(rule.elementType));
    const bool off = qstrcmp(rule.color, "off") == 0;
    // The arg call belongs to the second literal alone; the "off" text has no placeholder to fill.
    item += off ? QStringLiteral("\"stylers\":[{\"visibility\":\"off\"}]}")
                : QStringLiteral("\"stylers\":[{\"color\":\"%1\"}]}").arg(QLatin1String(rule.color));
    items << item;
  }
  return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

}  // namespace

// Joins the presets into one object keyed by the texts that mapStyleToString returns. The
// "standard" entry is an empty list, not a missing key: choosing it hands the map a list without
// rules, which brings back the service's normal look. The text is built on the first call and kept
// for all viewers, since the tables are constant.
QString KestovaMapViewer::BuiltInStylesJSON() {
  static const QString text = QStringLiteral("{\"standard\":[],\"silver\":") + styleJSON(kSilver) +
                              QStringLiteral(",\"retro\":") + styleJSON(kRetro) + QStringLiteral(",\"dark\":") +
                              styleJSON(kDark) + QStringLiteral(",\"night\":") + styleJSON(kNight) +
                              QStringLiteral(",\"aubergine\":") + styleJSON(kAubergine) + QStringLiteral("}");
  return text;
}

// ---- Body ------------------------------------------------------------------------

QString KestovaMapViewer::onSetupHTML() {
  // PageName prefixes each id, so several viewers can share a page. The _map id is the one the
  // scripts search for, so it can't be renamed here alone. The map starts at width 0 and the
  // sidebar at 15rem, and the space left is split 4 to 1. With 16px to the rem, a 1000px container
  // leaves 760px: the map gets 608px and the sidebar 240 + 152 = 392px. From 1440px on, the
  // sidebar stays at its 30rem limit.
  const QString name = PageName();
  return QStringList{
      QStringLiteral("<div id='") + name + QStringLiteral("_container' style='height:100%;width:100%;display: flex'>"),
      QStringLiteral("  <div id='") + name +
          QStringLiteral("_map' style='flex-basis:0;flex-grow:4;height:100%'></div>"),
      QStringLiteral("  <div id='") + name +
          QStringLiteral("_sidebar' style='flex-basis: 15rem;flex-grow: 1;padding: 1rem;max-width: 30rem;"
                         "height: 100%;box-sizing: border-box;overflow:auto;'></div>"),
      QStringLiteral("</div>"),
  }
      .join(QLatin1Char(' '));
}

// ---- Start-up script -----------------------------------------------------------------

QString KestovaMapViewer::mapsScriptAddress() const {
  // The maps script calls the function named by callback once it has loaded. Its name ends in
  // PageName, so each viewer on a page has its own: abc gives initMapabc. The key is
  // percent-encoded so that a character such as & can't start another parameter.
  return KestovaMap::BaseAddress(KestovaMapViewerHosts::MapsBaseURL()) + QStringLiteral("/maps/api/js?key=") +
         fw::EncodeURLComponent(aPIKey_) + QStringLiteral("&libraries=visualization&callback=initMap") + PageName();
}

QString KestovaMapViewer::threeWordsScriptAddress() {
  return KestovaMap::BaseAddress(KestovaMapViewerHosts::ThreeWordsBaseURL()) +
         QStringLiteral("/javascript-components@4-latest/dist/what3words/what3words.js?key=") +
         fw::EncodeURLComponent(KestovaW3W::APIKey());
}

// Collects every value the page code needs, then fills startup.js with them in one go at the end,
// so an entry has to be in values before that last call. Options and styles go in as JSON, which a
// script reads as object literals.
QString KestovaMapViewer::onSetupJavascriptFramework() {
  const QString name = PageName();
  const bool threeWords = !KestovaW3W::APIKey().isEmpty();
  const QString options = optionsToJSON()->ToString();
  // Without a table the page gets an empty object, so the script stays valid and a style lookup
  // merely finds nothing.
  const QString styleTable = styles_ ? styles_->ToString() : QStringLiteral("{}");

  // The keys travel percent-encoded inside an escaped literal: no key can
  // end the string or the statement.
  QHash<QString, QString> values{
      {QStringLiteral("MAPSADDRESS"), EscapeString(mapsScriptAddress())},
      {QStringLiteral("NAME"), name},
      {QStringLiteral("OPTIONS"), options},
      {QStringLiteral("STYLES"), styleTable},
      {QStringLiteral("OVERLAY"), flagText(hasThreeWordsLayer_)},
      {QStringLiteral("LOOKUPS"), flagText(performThreeWordsLookups_)},
      {QStringLiteral("COMPONENTS"), QString()},
      {QStringLiteral("GRID"), QString()},
  };
  // COMPONENTS and GRID stay empty without a what3words key, so their places in startup.js are
  // filled with nothing. With a key, components.js and grid.js are filled first, each with its own
  // value, and the finished text then becomes a value for startup.js.
  if (threeWords) {
    values[QStringLiteral("COMPONENTS")] =
        FillPageCode(pageCode("components.js"), {{QStringLiteral("ADDRESS"), EscapeString(threeWordsScriptAddress())}},
                     true);
    const fw::Ref<KestovaW3W::Language> language = KestovaW3W::SystemLanguage();
    // English is used when no system language can be determined, so the grid code always has a
    // language to ask for.
    const QString code = language ? language->Code : QStringLiteral("en");
    values[QStringLiteral("GRID")] =
        FillPageCode(pageCode("grid.js"), {{QStringLiteral("LANGUAGE"), EscapeString(code)}}, true);
  }
  // Only layers that are switched on need a line, because a new layer isn't shown until setMap
  // gives it a map. Later changes go through optionsSet, which also sends null to hide one. Each
  // piece ends in a semicolon since they are joined without line breaks.
  QString layers;
  if (hasBicyclingLayer_) layers += QStringLiteral("  layers.bicycle.setMap(map);");
  if (hasTrafficLayer_) layers += QStringLiteral("  layers.traffic.setMap(map);");
  if (hasTransitLayer_) layers += QStringLiteral("  layers.transit.setMap(map);");
  values[QStringLiteral("LAYERS")] = layers;

  // Listeners for what the owner handles, then the ones the viewer keeps
  // its properties by.
  QString listeners;
  // Puts one listener together: open holds the addListener call up to the function's brace, report
  // the body, and the lambda adds the closing part. An open text that closed its own brace would
  // break the whole script.
  const auto listener = [&](const QString& open, const QString& report) {
    listeners += open + report + QStringLiteral("  });");
  };
  // The listener is written only if the owner handles the event, which saves a message to the
  // server for every click nobody wants. The check happens while this script is built. The four
  // arguments go by position: pointer x and y, then latitude and longitude.
  if (IsEventImplemented(Pressed))
    listener(QStringLiteral("  map.addListener('click', function(e) {"),
             QStringLiteral("    triggerServerEvent('click', [e.domEvent.x, e.domEvent.y, e.latLng.lat(), "
                            "e.latLng.lng()]);"));
  // The names differ on the two sides: the map calls the event 'dblclick', while the server is
  // told 'doubleClick'.
  if (IsEventImplemented(DoublePressed))
    listener(QStringLiteral("  map.addListener('dblclick', function(e) {"),
             QStringLiteral("    triggerServerEvent('doubleClick', [e.domEvent.x, e.domEvent.y, e.latLng.lat(), "
                            "e.latLng.lng()]);"));
  // Enter and exit carry no arguments, so their handler functions take no event object.
  if (IsEventImplemented(MouseEnter))
    listener(QStringLiteral("  map.addListener('mouseover', function() {"),
             QStringLiteral("    triggerServerEvent('mouseEnter', []);"));
  if (IsEventImplemented(MouseExit))
    listener(QStringLiteral("  map.addListener('mouseout', function() {"),
             QStringLiteral("    triggerServerEvent('mouseExit', []);"));
  // The code from listeners.js is added whatever the owner handles. Its line breaks are removed
  // here, so every statement in that file needs its semicolon, and a // comment in it would
  // swallow everything after it.
  values[QStringLiteral("LISTENERS")] = listeners + pageCode("listeners.js").remove(QLatin1Char('\n'));

  // The script and the map function (page/startup.js), on one line.
  return FillPageCode(pageCode("startup.js"), values, true);
}
