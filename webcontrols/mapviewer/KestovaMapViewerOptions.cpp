// KestovaMapViewer: the options object and its script, the option
// properties, the enumeration texts, map styles and the view operations.

#include "webcontrols/mapviewer/KestovaMapViewer.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"

namespace {

// Yields the bare JavaScript words true and false, so the result goes into a script unquoted: with
// the overlay flag set, optionsSet emits $element.data('w3woverlay', true). In quotes, even
// 'false' would count as true in the page.
QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

// ---- Frame ------------------------------------------------------------------------

QStringList KestovaMapViewer::mapScript(const QStringList& body) const {
  // Wraps body in a function of its own that runs at once, so the variables it declares don't leak
  // into the page or clash with those of another viewer. Body lines can use $element and map. For
  // a PageName of abc the element looked up is #abc_map, the id that onSetupHTML writes. While
  // that element holds no map, map is undefined and the body is skipped without an error.
  QStringList lines{QStringLiteral("(function() {"),
                    QStringLiteral("var $element = $('#") + PageName() + QStringLiteral("_map'),"),
                    QStringLiteral("    map = $element.data('map') || undefined;"), QStringLiteral("if (map) {")};
  lines << body << QStringLiteral("}") << QStringLiteral("})();");
  return lines;
}

// ---- Options -----------------------------------------------------------------------

fw::Ref<fw::JSONItem> KestovaMapViewer::optionsToJSON() const {
  // Builds the complete option set from the fields, both for the start-up script and for each
  // later optionsSet. Zoom and center are therefore sent again even when only a control is
  // switched, so zoomLevel_ and position_ decide where the map stands after any option change.
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("zoom"), zoomLevel_);
  options->Value(QStringLiteral("backgroundColor"), KestovaColors::toRGBAStringWeb(backgroundColor_));
  // The page option is the opposite of the property, hence the negation: canDoubleClickToZoom_
  // true sends disableDoubleClickZoom false.
  options->Value(QStringLiteral("disableDoubleClickZoom"), !canDoubleClickToZoom_);
  options->Value(QStringLiteral("fullscreenControl"), hasFullScreenControl_);
  options->Value(QStringLiteral("gestureHandling"), gestureHandlingToString());
  options->Value(QStringLiteral("keyboardShortcuts"), canUseKeyboard_);
  options->Value(QStringLiteral("maxZoom"), zoomLevelMaximum_);
  options->Value(QStringLiteral("minZoom"), zoomLevelMinimum_);
  options->Value(QStringLiteral("panControl"), hasPanControl_);
  options->Value(QStringLiteral("rotateControl"), hasRotateControl_);
  options->Value(QStringLiteral("scaleControl"), hasScaleControl_);
  options->Value(QStringLiteral("scrollwheel"), canMouseWheelToZoom_);
  // The map service's own name for the street-view control's switch.
  options->Value(QStringLiteral("streetViewControl"), hasStreetViewControl_);
  options->Value(QStringLiteral("zoomControl"), hasZoomControl_);
  options->Value(QStringLiteral("mapTypeId"), mapTypeToString());
  options->Value(QStringLiteral("heading"), heading_);
  if (isTilted_) options->Value(QStringLiteral("tilt"), 45);
  auto center = fw::New<fw::JSONItem>();
  // A viewer without a position still sends a center, latitude 0 and longitude 0, since the map
  // needs one before it can draw anything.
  if (position_) {
    center->Value(QStringLiteral("lat"), position_->Latitude());
    center->Value(QStringLiteral("lng"), position_->Longitude());
  } else {
    center->Value(QStringLiteral("lat"), 0);
    center->Value(QStringLiteral("lng"), 0);
  }
  options->Value(QStringLiteral("center"), center);
  return options;
}

// Pushes the whole current state to the page instead of the one changed option, which lets every
// generated setter share it. The style isn't part of optionsToJSON: the page looks it up by name
// in the table stored under 'styles' and adds it to the options just before setOptions.
void KestovaMapViewer::optionsSet() {
  // Yields script words, not strings: setMap(map) shows a layer on the script's own map variable,
  // and setMap(null) takes it off. Both cases have to be sent, because a layer that was on stays
  // on until it gets null.
  const auto layer = [](bool on) { return on ? QStringLiteral("map") : QStringLiteral("null"); };
  // The what3words flags go onto the map element even while it has no map:
  // the map function reads them when it creates the map's idle handler.
  ExecuteJS(QStringList{
      QStringLiteral("var $element = $('#") + PageName() + QStringLiteral("_map'),"),
      QStringLiteral("    map = $element.data('map') || undefined;"),
      QStringLiteral("  $element.data('w3woverlay', ") + boolText(hasThreeWordsLayer_) + QStringLiteral(");"),
      QStringLiteral("  $element.data('w3wlookups', ") + boolText(performThreeWordsLookups_) + QStringLiteral(");"),
      QStringLiteral("if (map) {"),
      QStringLiteral("  var options = ") + optionsToJSON()->ToString() + QStringLiteral(","),
      QStringLiteral("      styles = $element.data('styles');"),
      // The style name is the user's text: it stays one string literal.
      QStringLiteral("  options.styles = styles['") + EscapeString(mapStyleToString()) + QStringLiteral("'];"),
      QStringLiteral("  map.setOptions(options);"),
      QStringLiteral("  var layers = $element.data('layers');"),
      QStringLiteral("  layers.bicycle.setMap(") + layer(hasBicyclingLayer_) + QStringLiteral(");"),
      QStringLiteral("  layers.traffic.setMap(") + layer(hasTrafficLayer_) + QStringLiteral(");"),
      QStringLiteral("  layers.transit.setMap(") + layer(hasTransitLayer_) + QStringLiteral(");"),
      QStringLiteral("}"),
  });
}

// ---- Enumeration texts -----------------------------------------------------------

QString KestovaMapViewer::gestureHandlingToString() const {
  // Any value without a case of its own ends as "auto", which leaves the choice of gesture
  // handling to the map service.
  switch (gestureHandlingType_) {
    case GestureHandlingTypes::None:
      return QStringLiteral("none");
    case GestureHandlingTypes::Cooperative:
      return QStringLiteral("cooperative");
    case GestureHandlingTypes::Greedy:
      return QStringLiteral("greedy");
    default:
      return QStringLiteral("auto");
  }
}

// The fixed texts must equal the keys written by BuiltInStylesJSON, letter for letter, because the
// page uses the result as a case-sensitive key into its style table. A new preset needs a case
// here and an entry there.
QString KestovaMapViewer::mapStyleToString() const {
  switch (mapStyle_) {
    case MapStyles::Standard:
      return QStringLiteral("standard");
    case MapStyles::Silver:
      return QStringLiteral("silver");
    case MapStyles::Retro:
      return QStringLiteral("retro");
    case MapStyles::Dark:
      return QStringLiteral("dark");
    case MapStyles::Night:
      return QStringLiteral("night");
    case MapStyles::Aubergine:
      return QStringLiteral("aubergine");
    case MapStyles::Custom:
      // The name is returned as the user gave it and finds a style only if AddMapStyle stored one
      // under exactly that text.
      return mapStyleName_;
    default:
      return {};
  }
}

// These are the map service's own type ids. mapTypeFromString reads the same texts back, so the
// two functions have to change together.
QString KestovaMapViewer::mapTypeToString() const {
  switch (mapType_) {
    case MapTypes::Hybrid:
      return QStringLiteral("hybrid");
    case MapTypes::Satellite:
      return QStringLiteral("satellite");
    case MapTypes::Terrain:
      return QStringLiteral("terrain");
    default:
      return QStringLiteral("roadmap");
  }
}

// Turns a map type id into the enumeration value, ignoring case: "HYBRID" and "hybrid" both give
// Hybrid. An empty or unknown id gives Roadmap, matching the default of mapTypeToString, so the
// four types survive a round trip.
KestovaMapViewer::MapTypes KestovaMapViewer::mapTypeFromString(const QString& id) {
  const auto is = [&](const char* name) { return id.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
  if (is("hybrid")) return MapTypes::Hybrid;
  if (is("satellite")) return MapTypes::Satellite;
  if (is("terrain")) return MapTypes::Terrain;
  return MapTypes::Roadmap;
}

// ---- Option properties --------------------------------------------------------------

#define KESTOVA_MAP_OPTION(Type, Property, Field) \
  void KestovaMapViewer::Property(Type value) {   \
    Field = value;                                \
    optionsSet();                                 \
  }

// Each line expands to a setter that stores the value as given and then calls optionsSet.
// HasTrafficLayer(true), for example, sets hasTrafficLayer_ and sends all options again. There is
// no test for an unchanged value, so every assignment runs a script. When switching to a custom
// style, setting MapStyleName before MapStyle keeps the script in between from asking for the old
// name.
KESTOVA_MAP_OPTION(fw::Color, BackgroundColor, backgroundColor_)
KESTOVA_MAP_OPTION(bool, CanDoubleClickToZoom, canDoubleClickToZoom_)
KESTOVA_MAP_OPTION(bool, CanMouseWheelToZoom, canMouseWheelToZoom_)
KESTOVA_MAP_OPTION(bool, CanUseKeyboard, canUseKeyboard_)
KESTOVA_MAP_OPTION(GestureHandlingTypes, GestureHandlingType, gestureHandlingType_)
KESTOVA_MAP_OPTION(bool, HasBicyclingLayer, hasBicyclingLayer_)
KESTOVA_MAP_OPTION(bool, HasFullScreenControl, hasFullScreenControl_)
KESTOVA_MAP_OPTION(bool, HasPanControl, hasPanControl_)
KESTOVA_MAP_OPTION(bool, HasRotateControl, hasRotateControl_)
KESTOVA_MAP_OPTION(bool, HasScaleControl, hasScaleControl_)
KESTOVA_MAP_OPTION(bool, HasStreetViewControl, hasStreetViewControl_)
KESTOVA_MAP_OPTION(bool, HasThreeWordsLayer, hasThreeWordsLayer_)
KESTOVA_MAP_OPTION(bool, HasTrafficLayer, hasTrafficLayer_)
KESTOVA_MAP_OPTION(bool, HasTransitLayer, hasTransitLayer_)
KESTOVA_MAP_OPTION(bool, HasZoomControl, hasZoomControl_)
KESTOVA_MAP_OPTION(int64_t, Heading, heading_)
KESTOVA_MAP_OPTION(bool, IsTilted, isTilted_)
KESTOVA_MAP_OPTION(MapStyles, MapStyle, mapStyle_)
KESTOVA_MAP_OPTION(const QString&, MapStyleName, mapStyleName_)
KESTOVA_MAP_OPTION(MapTypes, MapType, mapType_)
KESTOVA_MAP_OPTION(bool, PerformThreeWordsLookups, performThreeWordsLookups_)
KESTOVA_MAP_OPTION(const PointRef&, Position, position_)
KESTOVA_MAP_OPTION(int64_t, ZoomLevel, zoomLevel_)
KESTOVA_MAP_OPTION(int64_t, ZoomLevelMaximum, zoomLevelMaximum_)
KESTOVA_MAP_OPTION(int64_t, ZoomLevelMinimum, zoomLevelMinimum_)

#undef KESTOVA_MAP_OPTION

// ---- Styles and view ------------------------------------------------------------------

void KestovaMapViewer::AddMapStyle(const QString& name, const fw::Ref<fw::JSONItem>& style) {
  // A null style is ignored before the table is looked at, so it never raises the exception below.
  if (!style) return;
  if (!styles_) throw fw::NilObjectException(QStringLiteral("The map viewer has no style table before it opens"));
  styles_->Value(name, style);
  // Sends the complete table, replacing the page's copy. The script does nothing while the page
  // has no map, but styles_ keeps the new entry, and the start-up script is filled from the same
  // table.
  ExecuteJS(mapScript({QStringLiteral("  var styles = ") + styles_->ToString() + QStringLiteral(";"),
                       QStringLiteral("  $element.data('styles', styles);")}));
  // Has to follow the new table: optionsSet picks the style out of the page's copy, so a custom
  // style that is already selected by name shows at once.
  optionsSet();
}

// Moves and zooms the map until the bounds fit, keeping padding pixels free at the edges. Null
// bounds are ignored.
void KestovaMapViewer::FitBounds(const fw::Ref<KestovaMap::Bounds>& bounds, int64_t padding) {
  if (!bounds) return;
  const QString json = bounds->toJSON()->ToString();
  ExecuteJS(QStringList{
      QStringLiteral("(function() {"),
      QStringLiteral("  var $element = $('#") + PageName() + QStringLiteral("_map'),"),
      QStringLiteral("      map = $element.data('map') || undefined;"),
      QStringLiteral("  if (map) {"),
      QStringLiteral("    var bounds = ") + json + QStringLiteral(";"),
      QStringLiteral("    map.fitBounds(bounds, ") + QString::number(padding) + QStringLiteral(");"),
      QStringLiteral("  }"),
      QStringLiteral("})();"),
  });
}

// Shifts the view by a distance in screen pixels, not degrees: x 100 and y 0 move the center 100
// pixels to the right, whatever the zoom level.
void KestovaMapViewer::PanBy(const fw::Point& delta) {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("x"), delta.X);
  json->Value(QStringLiteral("y"), delta.Y);
  ExecuteJS(mapScript({QStringLiteral("  var delta = ") + json->ToString() + QStringLiteral(";"),
                       QStringLiteral("  map.panBy(delta.x, delta.y);")}));
}

// Unlike FitBounds, which ignores null, a missing point raises an exception here.
void KestovaMapViewer::PanTo(const PointRef& point) {
  if (!point) throw fw::NilObjectException(QStringLiteral("PanTo needs a point"));
  const fw::Ref<fw::JSONItem> json = point->toJSON();
  // A point can exist and still give no JSON, so this second check keeps ToString from being
  // called on null.
  if (!json) throw fw::NilObjectException(QStringLiteral("PanTo needs a point with coordinates"));
  ExecuteJS(mapScript({QStringLiteral("  var position = ") + json->ToString() + QStringLiteral(";"),
                       QStringLiteral("  map.panTo(position);")}));
}
