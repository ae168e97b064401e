// KestovaMapViewer: the page's reports. Each names what happened on the live
// map; the viewer looks the map object up by its ID, takes over what the
// page reports without sending it back, and raises its own event. A report
// with too few values, values of the wrong kind or an unknown ID changes
// nothing and raises nothing.

#include "webcontrols/mapviewer/KestovaMapViewer.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "webcontrols/mapviewer/KestovaMapViewerJSON.h"

#include <cmath>
#include <optional>

namespace json = KestovaMapViewerJSON;

namespace {

// A whole number from a number value (a fraction is cut off toward zero).
using PageValue::Integer;

// A route end the page reported, before it is taken over.
struct RouteEnd {
  fw::Ref<KestovaMap::Point> point;
  bool resolve = false;  // a bare query text: the viewer may look it up
};

// {"lat","lng"}, {"lat","lng","query"} or {"query"}; nothing for any other shape.
std::optional<RouteEnd> routeEnd(const fw::Variant& value) {
  const fw::Ref<fw::JSONItem> end = json::Object(value);
  if (!end) return std::nullopt;
  const fw::Ref<KestovaMap::Point> coordinates = json::PointOf(value);
  if (!end->HasKey(QStringLiteral("query"))) {
    if (!coordinates) return std::nullopt;
    return RouteEnd{coordinates, false};
  }
  const auto query = json::Text(end->Value(QStringLiteral("query")));
  if (!query) return std::nullopt;
  auto point = fw::New<KestovaMap::Point>(*query);
  if (coordinates) {
    point->Latitude(coordinates->Latitude());
    point->Longitude(coordinates->Longitude());
    return RouteEnd{point, false};
  }
  return RouteEnd{point, true};
}

// While it lives the route has no owner, so its setters report nothing.
class Unowned {
 public:
  explicit Unowned(KestovaMap::MapObject& object) : object_(object), owner_(object.Parent()) { object.Parent(nullptr); }
  ~Unowned() { object_.Parent(owner_); }
  Unowned(const Unowned&) = delete;
  Unowned& operator=(const Unowned&) = delete;

 private:
  KestovaMap::MapObject& object_;
  KestovaUpdateInterface* owner_;
};

}  // namespace

void KestovaMapViewer::onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  if (!content || !content->IsArray()) return;
  std::vector<fw::Variant> args;
  args.reserve(size_t(content->Count()));
  for (int i = 0; i < content->Count(); ++i) args.push_back(content->ValueAt(i));
  handlePageEvent(name, args);
}

void KestovaMapViewer::handlePageEvent(const QString& name, const std::vector<fw::Variant>& args) {
  const auto is = [&](const char* event) { return name.compare(QLatin1String(event), Qt::CaseInsensitive) == 0; };
  const auto text = [&](size_t i) { return json::Text(args[i]); };
  const auto number = [&](size_t i) { return json::Number(args[i]); };
  // A map object named by argument 0; Nil when it is not text or unknown.
  const auto find = [&](auto finder) -> decltype((this->*finder)(QString())) {
    const auto id = text(0);
    return id ? (this->*finder)(*id) : nullptr;
  };
  const size_t count = args.size();

  if (is("mapInit")) {
    // The map exists: what was added before goes onto it first.
    placeQueued();
    Opening();
  } else if (is("mapTypeChanged")) {
    if (count < 1) return;
    const auto id = text(0);
    if (!id) return;
    mapType_ = mapTypeFromString(*id);
    MapTypeChanged();
  } else if (is("click") || is("doubleClick")) {
    if (count < 4) return;
    const auto x = number(0), y = number(1), lat = number(2), lng = number(3);
    if (!x || !y || !lat || !lng) return;
    const auto point = fw::New<KestovaMap::Point>(*lat, *lng);
    const int64_t px = fw::TruncToInt64(*x), py = fw::TruncToInt64(*y);
    if (is("click"))
      Pressed(px, py, point);
    else
      DoublePressed(px, py, point);
  } else if (is("dragEnd")) {
    if (count < 2) return;
    const auto lat = number(0), lng = number(1);
    if (!lat || !lng) return;
    position_ = fw::New<KestovaMap::Point>(*lat, *lng);
    PositionChanged();
  } else if (is("w3widle")) {
    if (count < 1) return;
    threeWordsIdle(args[0]);
  } else if (is("mouseEnter")) {
    MouseEnter();
  } else if (is("mouseExit")) {
    MouseExit();
  } else if (is("zoomChanged")) {
    if (count < 1) return;
    const auto zoom = Integer(args[0]);
    if (!zoom) return;
    zoomLevel_ = *zoom;
    ZoomChanged();
  } else if (is("markerPressed") || is("markerMouseEnter") || is("markerMouseExit")) {
    if (count < 1) return;
    const MarkerRef marker = find(&KestovaMapViewer::markerFromID);
    if (!marker) return;
    if (is("markerPressed"))
      MarkerPressed(marker);
    else if (is("markerMouseEnter"))
      MarkerMouseEnter(marker);
    else
      MarkerMouseExit(marker);
  } else if (is("markerDragEnd")) {
    if (count < 3) return;
    const MarkerRef marker = find(&KestovaMapViewer::markerFromID);
    const auto lat = number(1), lng = number(2);
    if (!marker || !lat || !lng) return;
    // Through the setter: the page marker gets the position as the program has it.
    marker->Position(fw::New<KestovaMap::Point>(*lat, *lng));
    MarkerPositionChanged(marker);
  } else if (is("markerContextPressed") || is("shapeContextMenu")) {
    if (count < 3) return;
    const auto x = Integer(args[1]), y = Integer(args[2]);
    if (!x || !y) return;
    if (is("markerContextPressed")) {
      if (const MarkerRef marker = find(&KestovaMapViewer::markerFromID)) MarkerContextPressed(marker, *x, *y);
    } else {
      if (const ShapeRef shape = find(&KestovaMapViewer::shapeFromID)) ShapeContextPressed(shape, *x, *y);
    }
  } else if (is("directionsChanged")) {
    if (count < 2) return;
    const RouteRef route = find(&KestovaMapViewer::routeFromID);
    const auto data = text(1);
    if (!route || !data) return;
    directionsChanged(route, *data);
  } else if (is("directionsError")) {
    if (count < 2) return;
    // An unknown route is reported too (Nil), an ID that is not text is not.
    const auto id = text(0);
    const auto message = text(1);
    if (!id || !message) return;
    RouteError(routeFromID(*id), *message);
  } else if (is("popupCloseClick")) {
    if (count < 1) return;
    const PopupRef popup = find(&KestovaMapViewer::popupFromID);
    if (!popup) return;
    // The page has closed it already.
    popup->ClosedOnPage();
    PopupHidden(popup);
  } else if (is("shapeMouseOver") || is("shapeMouseOut") || is("shapeClick") || is("shapeDoubleClick")) {
    if (count < 1) return;
    const ShapeRef shape = find(&KestovaMapViewer::shapeFromID);
    if (!shape) return;
    if (is("shapeMouseOver"))
      ShapeMouseEnter(shape);
    else if (is("shapeMouseOut"))
      ShapeMouseExit(shape);
    else if (is("shapeClick"))
      ShapePressed(shape);
    else
      ShapeDoublePressed(shape);
  } else if (is("shapeChangedLine") || is("shapeChangedPoly") || is("shapeChangedRect") || is("shapeChangedCircle")) {
    if (count < 2) return;
    const ShapeRef shape = find(&KestovaMapViewer::shapeFromID);
    if (!shape) return;
    // A report for another kind of shape, or one that does not parse, changes
    // nothing; one that parses goes to the shape's routine, which keeps what
    // it cannot read.
    const auto line = fw::As<KestovaMap::Shapes::Polyline>(shape);
    const auto polygon = fw::As<KestovaMap::Shapes::Polygon>(shape);
    const auto rectangle = fw::As<KestovaMap::Shapes::Rectangle>(shape);
    const auto circle = fw::As<KestovaMap::Shapes::Circle>(shape);
    if ((is("shapeChangedLine") && !line) || (is("shapeChangedPoly") && !polygon) ||
        (is("shapeChangedRect") && !rectangle) || (is("shapeChangedCircle") && !circle))
      return;
    const fw::Variant geometry = json::Parse(args[1]);
    if (geometry.IsNil()) return;
    if (line) updateShapeLine(*line, geometry);
    if (polygon) updateShapePolygon(*polygon, geometry);
    if (rectangle) updateShapeRect(*rectangle, geometry);
    if (circle) updateShapeCircle(*circle, geometry);
    ShapeChanged(shape);
  } else if (is("imageOverlayClick") || is("imageOverlayDoubleClick")) {
    if (count < 2) return;
    const ImageRef overlay = find(&KestovaMapViewer::imageOverlayFromID);
    const fw::Ref<KestovaMap::Point> position = json::PointOf(args[1]);
    if (!overlay || !position) return;
    if (is("imageOverlayClick"))
      ImageOverlayPressed(overlay, position);
    else
      ImageOverlayDoublePressed(overlay, position);
  }
  // Anything else, "headingChanged" included, has no effect.
}

void KestovaMapViewer::directionsChanged(const RouteRef& route, const QString& data) {
  // Everything is read before anything is taken over: a report that fails
  // anywhere leaves the route as it was.
  const fw::Variant parsed = json::Parse(data);
  const fw::Ref<fw::JSONItem> report = json::Object(parsed);
  if (!report || !report->HasKey(QStringLiteral("waypoints"))) return;
  std::optional<RouteEnd> origin = routeEnd(json::Member(report, QStringLiteral("start")));
  std::optional<RouteEnd> destination = routeEnd(json::Member(report, QStringLiteral("end")));
  if (!origin || !destination) return;

  std::vector<fw::Ref<KestovaMap::Directions::Waypoint>> waypoints;
  const fw::Ref<fw::JSONItem> list = json::Item(report->Value(QStringLiteral("waypoints")));
  if (!list) return;
  if (list->IsArray()) {
    for (int i = 0; i < list->Count(); ++i) {
      const fw::Variant element = list->ValueAt(i);
      const fw::Ref<KestovaMap::Point> location = json::PointOf(element);
      const auto stopover = json::Boolean(json::Member(json::Object(element), QStringLiteral("stopover")));
      if (!location || !stopover) return;
      waypoints.push_back(fw::New<KestovaMap::Directions::Waypoint>(location, *stopover));
    }
  }
  // An object in place of the list: the route has no waypoints.

  if (route->ResolveNames()) {
    for (std::optional<RouteEnd>* end : {&origin, &destination}) {
      if (!(*end)->resolve) continue;
      if (const PointRef found = addressToPoint((*end)->point->Location())) {
        (*end)->point->Latitude(found->Latitude());
        (*end)->point->Longitude(found->Longitude());
      }
    }
  }

  {
    // What the page shows already: nothing goes back to it.
    Unowned quiet(*route);
    route->Origin(origin->point);
    route->Destination(destination->point);
  }
  route->waypoints() = std::move(waypoints);
  RouteChanged(route);
}

void KestovaMapViewer::threeWordsIdle(const fw::Variant& value) {
  try {
    const fw::Ref<fw::JSONItem> result = json::Object(value);
    if (!result || !result->HasKey(QStringLiteral("coordinates")) || !result->HasKey(QStringLiteral("words"))) return;
    const fw::Ref<fw::JSONItem> coordinates = result->Child(QStringLiteral("coordinates"));
    if (!coordinates->HasKey(QStringLiteral("lat")) || !coordinates->HasKey(QStringLiteral("lng"))) return;
    const auto lat = json::Number(coordinates->Value(QStringLiteral("lat")));
    const auto lng = json::Number(coordinates->Value(QStringLiteral("lng")));
    const auto words = json::Text(result->Value(QStringLiteral("words")));
    if (!lat || !lng || !words) return;
    auto point = fw::New<KestovaW3W::MapPoint>(*lat, *lng, false);
    point->Words = *words;
    positionW3W_ = point;
    PositionChanged();
  } catch (const fw::JSONException&) {
  } catch (const fw::KeyNotFoundException&) {
  } catch (const fw::TypeMismatchException&) {
    // A report of another shape ends here, quietly.
  }
}
