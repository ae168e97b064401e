// KestovaMapViewer: the options object and its script, the option
// properties, the enumeration texts, map styles and the view operations.

#include "webcontrols/mapviewer/KestovaMapViewer.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"

namespace {

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

// ---- Frame ------------------------------------------------------------------------

QStringList KestovaMapViewer::mapScript(const QStringList& body) const {
  QStringList lines{QStringLiteral("(function() {"),
                    QStringLiteral("var $element = $('#") + Name() + QStringLiteral("_map'),"),
                    QStringLiteral("    map = $element.data('map') || undefined;"), QStringLiteral("if (map) {")};
  lines << body << QStringLiteral("}") << QStringLiteral("})();");
  return lines;
}

// ---- Options -----------------------------------------------------------------------

fw::Ref<fw::JSONItem> KestovaMapViewer::optionsToJSON() const {
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("zoom"), mZoomLevel);
  options->Value(QStringLiteral("backgroundColor"), KestovaColors::toRGBAStringWeb(mBackgroundColor));
  options->Value(QStringLiteral("disableDoubleClickZoom"), !mCanDoubleClickToZoom);
  options->Value(QStringLiteral("fullscreenControl"), mHasFullScreenControl);
  options->Value(QStringLiteral("gestureHandling"), gestureHandlingToString());
  options->Value(QStringLiteral("keyboardShortcuts"), mCanUseKeyboard);
  options->Value(QStringLiteral("maxZoom"), mZoomLevelMaximum);
  options->Value(QStringLiteral("minZoom"), mZoomLevelMinimum);
  options->Value(QStringLiteral("panControl"), mHasPanControl);
  options->Value(QStringLiteral("rotateControl"), mHasRotateControl);
  options->Value(QStringLiteral("scaleControl"), mHasScaleControl);
  options->Value(QStringLiteral("scrollwheel"), mCanMouseWheelToZoom);
  // The map service's own name for the street-view control's switch.
  options->Value(QStringLiteral("streetViewControl"), mHasStreetViewControl);
  options->Value(QStringLiteral("zoomControl"), mHasZoomControl);
  options->Value(QStringLiteral("mapTypeId"), mapTypeToString());
  options->Value(QStringLiteral("heading"), mHeading);
  if (mIsTilted) options->Value(QStringLiteral("tilt"), 45);
  auto center = fw::New<fw::JSONItem>();
  if (mPosition) {
    center->Value(QStringLiteral("lat"), mPosition->Latitude());
    center->Value(QStringLiteral("lng"), mPosition->Longitude());
  } else {
    center->Value(QStringLiteral("lat"), 0);
    center->Value(QStringLiteral("lng"), 0);
  }
  options->Value(QStringLiteral("center"), center);
  return options;
}

void KestovaMapViewer::optionsSet() {
  const auto layer = [](bool on) { return on ? QStringLiteral("map") : QStringLiteral("null"); };
  // The what3words flags go onto the map element even while it has no map:
  // the map function reads them when it creates the map's idle handler.
  ExecuteJS(QStringList{
      QStringLiteral("var $element = $('#") + Name() + QStringLiteral("_map'),"),
      QStringLiteral("    map = $element.data('map') || undefined;"),
      QStringLiteral("  $element.data('w3woverlay', ") + boolText(mHasThreeWordsLayer) + QStringLiteral(");"),
      QStringLiteral("  $element.data('w3wlookups', ") + boolText(mPerformThreeWordsLookups) + QStringLiteral(");"),
      QStringLiteral("if (map) {"),
      QStringLiteral("  var options = ") + optionsToJSON()->ToString() + QStringLiteral(","),
      QStringLiteral("      styles = $element.data('styles');"),
      // The style name is the user's text: it stays one string literal.
      QStringLiteral("  options.styles = styles['") + EscapeString(mapStyleToString()) + QStringLiteral("'];"),
      QStringLiteral("  map.setOptions(options);"),
      QStringLiteral("  var layers = $element.data('layers');"),
      QStringLiteral("  layers.bicycle.setMap(") + layer(mHasBicyclingLayer) + QStringLiteral(");"),
      QStringLiteral("  layers.traffic.setMap(") + layer(mHasTrafficLayer) + QStringLiteral(");"),
      QStringLiteral("  layers.transit.setMap(") + layer(mHasTransitLayer) + QStringLiteral(");"),
      QStringLiteral("}"),
  });
}

// ---- Enumeration texts -----------------------------------------------------------

QString KestovaMapViewer::gestureHandlingToString() const {
  switch (mGestureHandlingType) {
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

QString KestovaMapViewer::mapStyleToString() const {
  switch (mMapStyle) {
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
      return mMapStyleName;
    default:
      return {};
  }
}

QString KestovaMapViewer::mapTypeToString() const {
  switch (mMapType) {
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

KESTOVA_MAP_OPTION(fw::Color, BackgroundColor, mBackgroundColor)
KESTOVA_MAP_OPTION(bool, CanDoubleClickToZoom, mCanDoubleClickToZoom)
KESTOVA_MAP_OPTION(bool, CanMouseWheelToZoom, mCanMouseWheelToZoom)
KESTOVA_MAP_OPTION(bool, CanUseKeyboard, mCanUseKeyboard)
KESTOVA_MAP_OPTION(GestureHandlingTypes, GestureHandlingType, mGestureHandlingType)
KESTOVA_MAP_OPTION(bool, HasBicyclingLayer, mHasBicyclingLayer)
KESTOVA_MAP_OPTION(bool, HasFullScreenControl, mHasFullScreenControl)
KESTOVA_MAP_OPTION(bool, HasPanControl, mHasPanControl)
KESTOVA_MAP_OPTION(bool, HasRotateControl, mHasRotateControl)
KESTOVA_MAP_OPTION(bool, HasScaleControl, mHasScaleControl)
KESTOVA_MAP_OPTION(bool, HasStreetViewControl, mHasStreetViewControl)
KESTOVA_MAP_OPTION(bool, HasThreeWordsLayer, mHasThreeWordsLayer)
KESTOVA_MAP_OPTION(bool, HasTrafficLayer, mHasTrafficLayer)
KESTOVA_MAP_OPTION(bool, HasTransitLayer, mHasTransitLayer)
KESTOVA_MAP_OPTION(bool, HasZoomControl, mHasZoomControl)
KESTOVA_MAP_OPTION(int64_t, Heading, mHeading)
KESTOVA_MAP_OPTION(bool, IsTilted, mIsTilted)
KESTOVA_MAP_OPTION(MapStyles, MapStyle, mMapStyle)
KESTOVA_MAP_OPTION(const QString&, MapStyleName, mMapStyleName)
KESTOVA_MAP_OPTION(MapTypes, MapType, mMapType)
KESTOVA_MAP_OPTION(bool, PerformThreeWordsLookups, mPerformThreeWordsLookups)
KESTOVA_MAP_OPTION(const PointRef&, Position, mPosition)
KESTOVA_MAP_OPTION(int64_t, ZoomLevel, mZoomLevel)
KESTOVA_MAP_OPTION(int64_t, ZoomLevelMaximum, mZoomLevelMaximum)
KESTOVA_MAP_OPTION(int64_t, ZoomLevelMinimum, mZoomLevelMinimum)

#undef KESTOVA_MAP_OPTION

// ---- Styles and view ------------------------------------------------------------------

void KestovaMapViewer::AddMapStyle(const QString& name, const fw::Ref<fw::JSONItem>& style) {
  if (!style) return;
  if (!styles) throw fw::NilObjectException(QStringLiteral("The map viewer has no style table before it opens"));
  styles->Value(name, style);
  ExecuteJS(mapScript({QStringLiteral("  var styles = ") + styles->ToString() + QStringLiteral(";"),
                       QStringLiteral("  $element.data('styles', styles);")}));
  optionsSet();
}

void KestovaMapViewer::FitBounds(const fw::Ref<KestovaMap::Bounds>& bounds, int64_t padding) {
  if (!bounds) return;
  const QString json = bounds->toJSON()->ToString();
  ExecuteJS(QStringList{
      QStringLiteral("(function() {"),
      QStringLiteral("  var $element = $('#") + Name() + QStringLiteral("_map'),"),
      QStringLiteral("      map = $element.data('map') || undefined;"),
      QStringLiteral("  if (map) {"),
      QStringLiteral("    var bounds = ") + json + QStringLiteral(";"),
      QStringLiteral("    map.fitBounds(bounds, ") + QString::number(padding) + QStringLiteral(");"),
      QStringLiteral("  }"),
      QStringLiteral("})();"),
  });
}

void KestovaMapViewer::PanBy(const fw::Point& delta) {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("x"), delta.X);
  json->Value(QStringLiteral("y"), delta.Y);
  ExecuteJS(mapScript({QStringLiteral("  var delta = ") + json->ToString() + QStringLiteral(";"),
                       QStringLiteral("  map.panBy(delta.x, delta.y);")}));
}

void KestovaMapViewer::PanTo(const PointRef& point) {
  if (!point) throw fw::NilObjectException(QStringLiteral("PanTo needs a point"));
  const fw::Ref<fw::JSONItem> json = point->toJSON();
  if (!json) throw fw::NilObjectException(QStringLiteral("PanTo needs a point with coordinates"));
  ExecuteJS(mapScript({QStringLiteral("  var position = ") + json->ToString() + QStringLiteral(";"),
                       QStringLiteral("  map.panTo(position);")}));
}
