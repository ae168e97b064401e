// KestovaMapViewer: changes of placed map objects go to the page, and the
// page's reshaped shapes come back into their objects.
//
//   1. Dispatch
//   2. Scripts of each kind
//   3. Shape geometry from the page

#include "webcontrols/mapviewer/KestovaMapViewer.h"

#include "webcontrols/mapviewer/KestovaMapViewerJSON.h"

namespace json = KestovaMapViewerJSON;

namespace {

QString scriptBool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Gives a complete JavaScript string literal, quotes included, so a caller joins it into a call as
// it stands and adds no quotes of its own.
QString scriptText(const QString& text) {
  return QLatin1Char('\'') + KestovaWebUIControl::EscapeString(text) + QLatin1Char('\'');
}

// Case does not count, so "zindex" in the marker branches below also takes "zIndex".
bool keyIs(const QString& key, const char* name) { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Dispatch
// ---------------------------------------------------------------------------

void KestovaMapViewer::UpdateProperty(const fw::Variant& item, const QString& key) {
  // ObjectValue is read only once the type is known. A nil or plain value ends here and sends no
  // script.
  if (item.Type() != fw::Variant::Types::Object) return;
  const fw::Ref<fw::Object> object = item.ObjectValue();
  // The casts are tried in turn and the first one that fits takes the object, so a new kind that
  // derives from one of these classes must be tested before its base class.
  if (const auto marker = fw::As<KestovaMap::Marker>(object)) return updatePropertyMarker(marker, key);
  if (const auto popup = fw::As<KestovaMap::Popup>(object)) return updatePropertyPopup(popup, key);
  if (const auto shape = fw::As<KestovaMap::Shapes::Shape>(object)) return updatePropertyShape(shape, key);
  if (const auto route = fw::As<KestovaMap::Directions::Route>(object)) return updatePropertyRoute(route, key);
  if (const auto overlay = fw::As<KestovaMap::Overlays::Image>(object))
    return updatePropertyImageOverlay(overlay, key);
  // A heat map reaches the page only through its creation script.
}

// A notice of this form sends nothing to the page.
void KestovaMapViewer::UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) {}

// ---------------------------------------------------------------------------
// 2. Scripts of each kind
// ---------------------------------------------------------------------------

void KestovaMapViewer::updatePropertyMarker(const MarkerRef& marker, const QString& key) {
  // Keys without a line ("draggable", "tooltip") still send the loop.
  QString line;
  // The key only says what has changed. The value itself is read from the marker, here and in the
  // branches below, so the marker must hold its new value before the notice is given.
  if (keyIs(key, "animationType") || keyIs(key, "animation")) {
    if (marker->AnimationType() == KestovaMap::Marker::AnimationTypes::Drop)
      line = QStringLiteral("element.setAnimation(google.maps.Animation.DROP);");
    else if (marker->AnimationType() == KestovaMap::Marker::AnimationTypes::Bounce)
      line = QStringLiteral("element.setAnimation(google.maps.Animation.BOUNCE);");
  } else if (keyIs(key, "clickable")) {
    line = QStringLiteral("element.setClickable(") + scriptBool(marker->IsClickable()) + QStringLiteral(");");
  } else if (keyIs(key, "icon")) {
    line = QStringLiteral("element.setIcon(") + scriptText(marker->IconURL()) + QStringLiteral(");");
  } else if (keyIs(key, "label")) {
    line = QStringLiteral("element.setLabel(") + scriptText(marker->Label()) + QStringLiteral(");");
  } else if (keyIs(key, "opacity")) {
    // Fixed notation with one decimal: 0.84 goes out as 0.8, and 1 as 1.0.
    line = QStringLiteral("element.setOpacity(") + QString::number(marker->Opacity(), 'f', 1) + QStringLiteral(");");
  } else if (keyIs(key, "position")) {
    const fw::Ref<KestovaMap::Point>& position = marker->Position();
    // Built as JSON because the text of such an object is also a valid JavaScript literal, here
    // with the two members lat and lng that setPosition takes.
    auto latLng = fw::New<fw::JSONItem>();
    latLng->Value(QStringLiteral("lat"), position->Latitude());
    latLng->Value(QStringLiteral("lng"), position->Longitude());
    line = QStringLiteral("element.setPosition(") + latLng->ToString() + QStringLiteral(");");
  } else if (keyIs(key, "title")) {
    line = QStringLiteral("element.setTitle(") + scriptText(marker->Title()) + QStringLiteral(");");
  } else if (keyIs(key, "visible")) {
    line = QStringLiteral("element.setVisible(") + scriptBool(marker->Visible()) + QStringLiteral(");");
  } else if (keyIs(key, "zindex")) {
    line = QStringLiteral("element.setZIndex(") + QString::number(marker->ZIndex()) + QStringLiteral(");");
  }
  // The page keeps its markers in an array and not by ID, so the script walks through them and
  // compares ids. The empty array stands in when no marker has been stored yet.
  QStringList body{QStringLiteral("  var allMarkers = $element.data('markers') || [];"),
                   QStringLiteral("  allMarkers.forEach(function(element) {"),
                   QStringLiteral("    if (element.id == '") + marker->ID() + QStringLiteral("') {")};
  // The line goes inside the id test, which is why the lines built above can simply speak of
  // "element".
  if (!line.isEmpty()) body << line;
  body << QStringLiteral("    }") << QStringLiteral("  });");
  ExecuteJS(mapScript(body));
}

// Three keys are commands that act on the page popup. Any other key is taken as a changed
// property, and the popup's full option set is sent again.
void KestovaMapViewer::updatePropertyPopup(const PopupRef& popup, const QString& key) {
  QString line;
  if (keyIs(key, "show"))
    line = QStringLiteral("popup.open({map:map});");
  else if (keyIs(key, "hide"))
    line = QStringLiteral("popup.close();");
  else if (keyIs(key, "focus"))
    line = QStringLiteral("popup.focus();");
  else
    line = QStringLiteral("popup.setOptions(") + popup->toJSON()->ToString() + QStringLiteral(");");
  // The ID is written as a member name after the dot, so it has to be a valid JavaScript
  // identifier. When the registry has no popup of that name, the variable is undefined and the
  // script ends without effect. Shapes, routes and overlays are looked up in the same way.
  ExecuteJS(mapScript({QStringLiteral("  var popups = $element.data('popups'),"),
                       QStringLiteral("      popup = popups.") + popup->ID() + QStringLiteral(" || undefined;"),
                       QStringLiteral("  if (popup) {"), line, QStringLiteral("  }")}));
}

// The page object stays the same one and only takes new options, unlike a route, which is made
// anew.
void KestovaMapViewer::updatePropertyShape(const ShapeRef& shape, const QString&) {
  // Whatever changed, the shape's whole option set goes again.
  ExecuteJS(mapScript({QStringLiteral("  var shapes = $element.data('shapes'),"),
                       QStringLiteral("      shape = shapes.") + shape->ID() + QStringLiteral(" || undefined;"),
                       QStringLiteral("  if (shape) {"),
                       QStringLiteral("    shape.setOptions(") + shape->toJSON()->ToString() + QStringLiteral(");"),
                       QStringLiteral("  }")}));
}

void KestovaMapViewer::updatePropertyRoute(const RouteRef& route, const QString&) {
  // The page route is made again from the route's current properties and
  // replaces the old one in the registry, so later changes reach it.
  QStringList body{QStringLiteral("  var routes = $element.data('routes'),"),
                   QStringLiteral("      route = routes.") + route->ID() + QStringLiteral(" || undefined;"),
                   QStringLiteral("  if (route) {"), QStringLiteral("    route.renderer.setMap(null);")};
  // These lines run after the old renderer has left the map, otherwise the old and the new line
  // would both be drawn. They stay inside the test, so a route that the page does not know is not
  // created here.
  body << routeLines(route) << QStringLiteral("  }");
  ExecuteJS(mapScript(body));
}

void KestovaMapViewer::updatePropertyImageOverlay(const ImageRef& overlay, const QString& key) {
  // Opacity is the one overlay property passed on to the page. A change of any other key ends
  // here.
  if (!keyIs(key, "opacity")) return;
  // Up to 15 significant digits are kept, so an opacity of 0.125 arrives as 0.125 and is not cut
  // to one decimal as a marker's is.
  ExecuteJS(mapScript(
      {QStringLiteral("  var overlays = $element.data('imageOverlays'),"),
       QStringLiteral("      overlay = overlays.") + overlay->ID() + QStringLiteral(" || undefined;"),
       QStringLiteral("  if (overlay) {"),
       QStringLiteral("    overlay.setOpacity(") + QString::number(overlay->Opacity(), 'g', 15) + QStringLiteral(");"),
       QStringLiteral("  }")}));
}

// ---------------------------------------------------------------------------
// 3. Shape geometry from the page
// ---------------------------------------------------------------------------
// Written into the shapes directly: nothing is reported, nothing goes back.

namespace {

// The points of a path report; elements without both coordinates are left
// out. Nil when the report is not an array.
KestovaMap::PointList pathOf(const fw::Variant& value) {
  const fw::Ref<fw::JSONItem> array = json::Item(value);
  // Nil and an empty list mean different things to the callers: nil leaves the shape alone, while
  // an empty array gives an empty list and so clears the path.
  if (!array || !array->IsArray()) return nullptr;
  auto points = fw::New<std::vector<fw::Ref<KestovaMap::Point>>>();
  // The order of the report is kept. Of three elements whose second lacks a coordinate, the first
  // and third become a path of two points.
  for (int i = 0; i < array->Count(); ++i)
    if (fw::Ref<KestovaMap::Point> point = json::PointOf(array->ValueAt(i))) points->push_back(point);
  return points;
}

// Replaces the contents of the shared list, which the application may hold.
void replacePath(KestovaMap::PointList& path, const KestovaMap::PointList& points) {
  // A shape without a list gets one of its own. The points are then copied into it, so the shape
  // never takes over the list built from the report.
  if (!path) path = fw::New<std::vector<fw::Ref<KestovaMap::Point>>>();
  *path = *points;
}

}  // namespace

void KestovaMapViewer::updateShapeCircle(KestovaMap::Shapes::Circle& circle, const fw::Variant& value) {
  // The centre is read from the same object that carries the radius, which is why the whole value
  // goes to PointOf below.
  const fw::Ref<fw::JSONItem> object = json::Object(value);
  const auto radius = json::Number(json::Member(object, QStringLiteral("radius")));
  const fw::Ref<KestovaMap::Point> center = json::PointOf(value);
  // Centre and radius change together or not at all: a report with a radius of 250 but no usable
  // centre leaves the circle as it was.
  if (!radius || !center) return;
  circle.ChangedOnPage(center, *radius);
}

void KestovaMapViewer::updateShapeLine(KestovaMap::Shapes::Polyline& line, const fw::Variant& value) {
  // The report carries the whole path, not a difference, so the old points are dropped. A report
  // that is no array changes nothing.
  if (const KestovaMap::PointList points = pathOf(value)) replacePath(line.path, points);
}

void KestovaMapViewer::updateShapePolygon(KestovaMap::Shapes::Polygon& polygon, const fw::Variant& value) {
  // Handled exactly like the path of a line.
  if (const KestovaMap::PointList points = pathOf(value)) replacePath(polygon.path, points);
}

void KestovaMapViewer::updateShapeRect(KestovaMap::Shapes::Rectangle& rectangle, const fw::Variant& value) {
  const fw::Ref<fw::JSONItem> object = json::Object(value);
  const fw::Ref<KestovaMap::Point> northEast = json::PointOf(json::Member(object, QStringLiteral("northEast")));
  const fw::Ref<KestovaMap::Point> southWest = json::PointOf(json::Member(object, QStringLiteral("southWest")));
  // One corner alone cannot describe the rectangle, so a report that lacks either of them is
  // ignored as a whole.
  if (!northEast || !southWest) return;
  rectangle.ChangedOnPage(fw::New<KestovaMap::Bounds>(northEast, southWest));
}
