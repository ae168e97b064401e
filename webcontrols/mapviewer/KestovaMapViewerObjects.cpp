// KestovaMapViewer: adding, finding and removing map objects, the queue of
// page objects that wait for the map, and address look-ups.
//
//   1. Queue
//   2. Adding
//   3. Finding
//   4. Removing one
//   5. Removing all

#include "webcontrols/mapviewer/KestovaMapViewer.h"

#include "framework/core/Exceptions.h"
#include "services/maps/KestovaMapGeocoder.h"

#include <algorithm>

namespace {

// The service's page on keys for its directions service.
const QString kDirectionsKeyPage =
    QStringLiteral("https://developers.google.com/maps/documentation/javascript/directions#api-key");

// An index outside the registry gives Nil instead of an error. The bounds are compared as signed
// 64-bit numbers, so -1 fails the first test and is not turned into a huge unsigned position: with
// three entries 0 to 2 give an object, while -1 and 3 give Nil.
template <typename T>
fw::Ref<T> at(const std::vector<fw::Ref<T>>& registry, int64_t index) {
  if (index < 0 || index >= int64_t(registry.size())) return nullptr;
  return registry[size_t(index)];
}

// Walks the registry in the order of adding and ignores case, so "ROUTE1" finds "route1". When two
// objects share an ID the one added first is returned. Nil means unknown, which the page event
// handlers rely on to drop a report.
template <typename T>
fw::Ref<T> fromID(const std::vector<fw::Ref<T>>& registry, const QString& id) {
  for (const fw::Ref<T>& object : registry)
    if (object->ID().compare(id, Qt::CaseInsensitive) == 0) return object;
  return nullptr;
}

// Compares references, not IDs: the add methods use it to ignore a second add of the same object,
// while a different object with an equal ID still gets in.
template <typename T>
bool holds(const std::vector<fw::Ref<T>>& registry, const fw::Ref<T>& object) {
  return std::find(registry.begin(), registry.end(), object) != registry.end();
}

// Takes the object out by identity; False when the registry lacks it.
template <typename T>
bool take(std::vector<fw::Ref<T>>& registry, const fw::Ref<T>& object) {
  const auto found = std::find(registry.begin(), registry.end(), object);
  if (found == registry.end()) return false;
  // Later entries move down by one, so indexes a caller kept from before may now name another
  // object: after B leaves A, B, C, index 1 is C.
  registry.erase(found);
  return true;
}

// The dynamic cast accepts derived classes too, so asking for Shape also matches a queued polyline
// or circle. RemoveAllShapes depends on this to clear every kind of shape from the queue with one
// test.
template <typename T>
bool isKind(const fw::Object& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Queue
// ---------------------------------------------------------------------------

void KestovaMapViewer::place(const fw::Ref<fw::Object>& object, std::function<QStringList()> body) {
  // Before the map exists a creation script would find no map and be lost.
  if (!hasMap_) {
    // Made once now all the same, so an object that cannot be written fails
    // to its caller here, as it does once the map exists.
    body();
    // The body is kept, not the lines it just made, so changes made to the object while it waits
    // still reach the page. The bodies built in this file hold a reference to their object, which
    // therefore stays alive as long as its queue entry.
    queued_.push_back({object, std::move(body)});
    return;
  }
  ExecuteJS(mapScript(body()));
}

// Called after an object has left its registry. Without it an object removed before the map exists
// would still be created by placeQueued, with no registry entry left to find it by. An object that
// is not waiting changes nothing.
void KestovaMapViewer::unqueue(const fw::Ref<fw::Object>& object) {
  std::erase_if(queued_, [&](const Queued& q) { return q.object == object; });
}

// The predicate gets a dereferenced object, so a queue entry must not be Nil; the add methods turn
// Nil away before they call place.
void KestovaMapViewer::unqueueAll(const std::function<bool(const fw::Object&)>& match) {
  std::erase_if(queued_, [&](const Queued& q) { return match(*q.object); });
}

// Runs when the page reports "mapInit", before the Opening event is raised. Entries go out in the
// order they were added. A second call finds an empty queue and sends nothing.
void KestovaMapViewer::placeQueued() {
  // Set before the loop, so that an object added while the loop runs goes straight to the page;
  // queued at that point, it would wait for another "mapInit".
  hasMap_ = true;
  std::vector<Queued> waiting;
  // The loop walks a local list, so a change to the queue during it cannot invalidate the
  // iteration.
  waiting.swap(queued_);
  for (const Queued& q : waiting) {
    // Made again from the object as it is now. One that has become
    // unwritable since (a marker whose position was taken away) stays off
    // the map; the others still go.
    QStringList body;
    // The try covers making the script but not sending it: a failure in ExecuteJS still reaches
    // the caller.
    try {
      body = q.body();
    } catch (const fw::RuntimeException&) {
      continue;
    }
    ExecuteJS(mapScript(body));
  }
}

// ---------------------------------------------------------------------------
// 2. Adding
// ---------------------------------------------------------------------------

void KestovaMapViewer::AddMarker(const MarkerRef& marker) {
  if (!marker || holds(markers_, marker)) return;
  marker->Parent(this);
  // Which reports the page sends is fixed now, as the owner handles them now.
  const bool pressed = IsEventImplemented(QStringLiteral("MarkerPressed"));
  const bool enter = IsEventImplemented(QStringLiteral("MarkerMouseEnter"));
  const bool exit = IsEventImplemented(QStringLiteral("MarkerMouseExit"));
  const bool context = IsEventImplemented(QStringLiteral("MarkerContextPressed"));
  markers_.push_back(marker);
  // The ID and the four flags are copied into the body and stay as they are now, whereas the
  // marker itself is read when the body runs. A marker moved while it waits is therefore created
  // at its new position.
  const QString id = marker->ID();
  place(marker, [marker, id, pressed, enter, exit, context] {
    auto tooltip = fw::New<fw::JSONItem>();
    tooltip->Value(QStringLiteral("disableAutoPan"), true);
    auto offset = fw::New<fw::JSONItem>();
    offset->Value(QStringLiteral("width"), 0);
    // The offset counts downward in pixels, so a negative height lifts the tooltip: its tip stands
    // 50 pixels above the marker's position.
    offset->Value(QStringLiteral("height"), -50);
    tooltip->Value(QStringLiteral("pixelOffset"), offset);
    // Name of the page variable the listeners below are attached to. It must equal the variable
    // that the marker's own script declares, and the ID must be usable inside a JavaScript
    // identifier.
    const QString m = QStringLiteral("marker") + id;
    QStringList s;
    s << QStringLiteral("  var allMarkers = $element.data('markers') || [];") << marker->toJavaScript();
    if (pressed)
      s << m + QStringLiteral(".addListener('click', function(e) {")
        << QStringLiteral("  triggerServerEvent('markerPressed', [this.id]);") << QStringLiteral("});");
    // Added whether or not MarkerMouseEnter is handled, because it also opens the tooltip; the
    // flag decides just the report line. The second "var infoWindow" names the same function-wide
    // variable as the first, so the final test sees a window created in the branch between them.
    s << m + QStringLiteral(".addListener('mouseover', function() {")
      << QStringLiteral("  var infoWindow = this.infoWindow || undefined;")
      << QStringLiteral("  if (this.tooltip && this.tooltip.length > 0 && this.infoWindow == undefined) {")
      << QStringLiteral("    var infoWindow = new google.maps.InfoWindow(") + tooltip->ToString() + QStringLiteral(");")
      << QStringLiteral("    this.infoWindow = infoWindow;") << QStringLiteral("    var self = this;")
      << QStringLiteral("    infoWindow.addListener('closeclick', function() {")
      << QStringLiteral("      self.infoWindow = undefined;") << QStringLiteral("    });")
      << QStringLiteral("    infoWindow.setContent(this.tooltip);")
      << QStringLiteral("    infoWindow.setPosition(this.position);") << QStringLiteral("  }")
      << QStringLiteral("  if (infoWindow) {") << QStringLiteral("    infoWindow.open({shouldFocus:false,map:map});")
      << QStringLiteral("  }");
    if (enter) s << QStringLiteral("  triggerServerEvent('markerMouseEnter', [this.id]);");
    s << QStringLiteral("});");
    // Closing also forgets the window, so the next mouseover builds a fresh one from the tooltip
    // and position the marker has by then.
    s << m + QStringLiteral(".addListener('mouseout', function() {")
      << QStringLiteral("  var infoWindow = this.infoWindow || undefined;")
      << QStringLiteral("  if (infoWindow != undefined) {") << QStringLiteral("    infoWindow.close();")
      << QStringLiteral("    this.infoWindow = undefined;") << QStringLiteral("  }");
    if (exit) s << QStringLiteral("  triggerServerEvent('markerMouseExit', [this.id]);");
    s << QStringLiteral("});");
    // The two page coordinates arrive in handlePageEvent as arguments 1 and 2 and are read there
    // as whole numbers, so 120.7 is reported as 120.
    if (context)
      s << m + QStringLiteral(".addListener('contextmenu', function(e) {")
        << QStringLiteral(
               "  triggerServerEvent('markerContextPressed', [this.id, e.domEvent.pageX, e.domEvent.pageY]);")
        << QStringLiteral("});");
    // Sent without asking whether anyone handles the event: the viewer needs this report itself to
    // keep the marker's Position in step with the page.
    s << m + QStringLiteral(".addListener('dragend', function() {")
      << QStringLiteral("  triggerServerEvent('markerDragEnd', [this.id, this.position.lat(), this.position.lng()]);")
      << QStringLiteral("});");
    s << QStringLiteral("  allMarkers.push(") + m + QStringLiteral(");")
      << QStringLiteral("  $element.data('markers', allMarkers);")
      << QStringLiteral("  ") + m + QStringLiteral(".setMap(map);");
    return s;
  });
}

// The script creates the window and registers it under the popup's ID, but does not open it. Its
// close button sends "popupCloseClick" with that ID, which handlePageEvent uses to mark the popup
// as closed and raise PopupHidden.
void KestovaMapViewer::AddPopup(const PopupRef& popup) {
  if (!popup || holds(popups_, popup)) return;
  popup->Parent(this);
  popups_.push_back(popup);
  place(popup, [popup] {
    const QString id = popup->ID();
    return QStringList{QStringLiteral("  var popups = $element.data('popups') || {},"),
                       QStringLiteral("      infoWindow = new google.maps.InfoWindow(") + popup->toJSON()->ToString() +
                           QStringLiteral(");"),
                       QStringLiteral("  popups['") + id + QStringLiteral("'] = infoWindow;"),
                       QStringLiteral("  $element.data('popups', popups);"),
                       QStringLiteral("  infoWindow.addListener('closeclick', function() {"),
                       QStringLiteral("    triggerServerEvent('popupCloseClick', ['") + id + QStringLiteral("']);"),
                       QStringLiteral("  });")};
  });
}

// Expects the page variable "routes" to be declared already, as AddRoute does in front of these
// lines, and the route's own script to leave its result in "route". The steps panel is attached
// when the viewer has a sidebar and the route asks for it; setPanel takes the bare element, hence
// the [0].
QStringList KestovaMapViewer::routeLines(const RouteRef& route) const {
  QStringList s;
  s << route->toJavaScript(PageName()) << QStringLiteral("  var $sidebar = $('#") + PageName() + QStringLiteral("_sidebar');");
  if (hasDirectionsSidebar_ && route->ShowStepsInSidebar())
    s << QStringLiteral("  route.renderer.setPanel($sidebar[0]);");
  s << QStringLiteral("  routes['") + route->ID() + QStringLiteral("'] = route;")
    << QStringLiteral("  $element.data('routes', routes);");
  return s;
}

void KestovaMapViewer::AddRoute(const RouteRef& route) {
  // Tested before the route itself, so without a key every call raises RouteError, even for a Nil
  // route or one already added, and nothing is stored. With a key, a route lacking an end is
  // ignored without an event.
  if (aPIKey_.isEmpty()) {
    RouteError(route, QStringLiteral("You must use a valid API Key for the Directions Service (") + kDirectionsKeyPage +
                          QStringLiteral(")"));
    return;
  }
  if (!route || !route->Destination() || !route->Origin() || holds(routes_, route)) return;
  // Set before the owner, since a route without an owner reports nothing from its setters.
  route->APIKey(aPIKey_);
  route->Parent(this);
  routes_.push_back(route);
  place(route, [this, route] {
    QStringList s{QStringLiteral("  var routes = $element.data('routes');")};
    return s << routeLines(route);
  });
}

// The shape's script must leave the new object in the page variable "shape". Unlike the heatmap
// and popup scripts, this one has no fallback to an empty object, so the page must have set up its
// "shapes" data beforehand.
void KestovaMapViewer::AddShape(const ShapeRef& shape) {
  if (!shape || holds(shapes_, shape)) return;
  shape->Parent(this);
  shapes_.push_back(shape);
  place(shape, [this, shape] {
    return QStringList{QStringLiteral("  var shapes = $element.data('shapes');"), shape->toJavaScript(PageName()),
                       QStringLiteral("  shapes['") + shape->ID() + QStringLiteral("'] = shape;"),
                       QStringLiteral("  shape.setMap(map);"), QStringLiteral("  $element.data('shapes', shapes);")};
  });
}

void KestovaMapViewer::AddHeatmap(const HeatmapRef& heatmap) {
  if (!heatmap) return;
  // Stands apart from the Nil test because it reads Points. A heatmap without points is not
  // registered, so it has to be added again once it has some.
  if (heatmap->Points->empty() || holds(heatmaps_, heatmap)) return;
  heatmap->Parent(this);
  heatmaps_.push_back(heatmap);
  place(heatmap, [heatmap] {
    return QStringList{QStringLiteral("  var heatmaps = $element.data('heatmaps') || {};"), heatmap->toJavaScript(),
                       QStringLiteral("  heatmap.setMap(map);"),
                       QStringLiteral("  heatmaps['") + heatmap->ID() + QStringLiteral("'] = heatmap;"),
                       QStringLiteral("  $element.data('heatmaps', heatmaps);")};
  });
}

void KestovaMapViewer::AddImageOverlay(const ImageRef& overlay) {
  // An overlay needs both an area and a picture to be drawn; one missing either is ignored and
  // does not enter the registry.
  if (!overlay || !overlay->Bounds() || overlay->PictureURL().isEmpty() || holds(imageOverlays_, overlay)) return;
  overlay->Parent(this);
  imageOverlays_.push_back(overlay);
  place(overlay, [this, overlay] {
    return QStringList{QStringLiteral("  var imageOverlays = $element.data('imageOverlays') || {};"),
                       overlay->toJavaScript(PageName()), QStringLiteral("  imageOverlay.setMap(map);"),
                       QStringLiteral("  imageOverlays['") + overlay->ID() + QStringLiteral("'] = imageOverlay;"),
                       QStringLiteral("  $element.data('imageOverlays', imageOverlays);")};
  });
}

// Nil stands for both an empty result and a network failure. In directionsChanged the route end
// then keeps its query text and gets no looked-up coordinates. Other exceptions pass through to
// the caller.
KestovaMapViewer::PointRef KestovaMapViewer::addressToPoint(const QString& address) const {
  // The viewer's own key goes with its request: the shared key belongs to
  // every other user of the geocoder.
  fw::Ref<KestovaMap::Geocoder::Result> result;
  try {
    result = KestovaMap::Geocoder::FromAddress(address, aPIKey_);
  } catch (const fw::NetworkException&) {
    return nullptr;  // no answer within the time-out: the address stays unresolved
  }
  return result ? result->Location : nullptr;
}

// ---------------------------------------------------------------------------
// 3. Finding
// ---------------------------------------------------------------------------

KestovaMapViewer::HeatmapRef KestovaMapViewer::HeatmapAt(int64_t index) const { return at(heatmaps_, index); }
KestovaMapViewer::MarkerRef KestovaMapViewer::MarkerAt(int64_t index) const { return at(markers_, index); }
KestovaMapViewer::PopupRef KestovaMapViewer::PopupAt(int64_t index) const { return at(popups_, index); }
KestovaMapViewer::RouteRef KestovaMapViewer::RouteAt(int64_t index) const { return at(routes_, index); }
KestovaMapViewer::ShapeRef KestovaMapViewer::ShapeAt(int64_t index) const { return at(shapes_, index); }

// The ID look-ups serve the page's reports: handlePageEvent hands them the text of argument 0 and
// treats Nil as a report to ignore, except for "directionsError", which is raised with a Nil
// route.
KestovaMapViewer::ImageRef KestovaMapViewer::imageOverlayFromID(const QString& id) const {
  return fromID(imageOverlays_, id);
}
KestovaMapViewer::MarkerRef KestovaMapViewer::markerFromID(const QString& id) const { return fromID(markers_, id); }
KestovaMapViewer::PopupRef KestovaMapViewer::popupFromID(const QString& id) const { return fromID(popups_, id); }
KestovaMapViewer::RouteRef KestovaMapViewer::routeFromID(const QString& id) const { return fromID(routes_, id); }
KestovaMapViewer::ShapeRef KestovaMapViewer::shapeFromID(const QString& id) const { return fromID(shapes_, id); }

// ---------------------------------------------------------------------------
// 4. Removing one
// ---------------------------------------------------------------------------
// Only an object this viewer holds loses its owner: another viewer's object
// must keep reporting to that viewer.

void KestovaMapViewer::RemoveHeatmap(const HeatmapRef& heatmap) {
  // Leaving the registry is the ownership test: when the object is not held here, the method ends
  // before it touches the owner, the queue or the page.
  if (!heatmap || !take(heatmaps_, heatmap)) return;
  heatmap->Parent(nullptr);
  unqueue(heatmap);
  ExecuteJS(QStringList{
      QStringLiteral("var $element = $('#") + PageName() + QStringLiteral("_map'),"),
      QStringLiteral("    map = $element.data('map') || undefined,"),
      QStringLiteral("    key = '") + heatmap->ID() + QStringLiteral("';"), QStringLiteral("if (map) {"),
      QStringLiteral("  var heatmaps = $element.data('heatmaps') || {};"), QStringLiteral("  if (heatmaps) {"),
      QStringLiteral("    heatmaps[key].setMap(null);"), QStringLiteral("    delete heatmaps[key];"),
      QStringLiteral("    $element.data('heatmaps', heatmaps);"), QStringLiteral("  }"), QStringLiteral("}")});
}

void KestovaMapViewer::RemoveImageOverlay(const ImageRef& overlay) {
  if (!overlay || !take(imageOverlays_, overlay)) return;
  overlay->Parent(nullptr);
  unqueue(overlay);
  const QString id = overlay->ID();
  // The function wrapper keeps "$element", "map" and "key" local to this script, so they do not
  // become page globals. The ID is written once as a string key and once after a dot, so it must
  // be a valid JavaScript property name.
  ExecuteJS(QStringList{QStringLiteral("(function() {"),
                        QStringLiteral("var $element = $('#") + PageName() + QStringLiteral("_map'),"),
                        QStringLiteral("    map = $element.data('map') || undefined,"),
                        QStringLiteral("    key = '") + id + QStringLiteral("';"), QStringLiteral("if (map) {"),
                        QStringLiteral("  var overlays = $element.data('imageOverlays') || {};"),
                        QStringLiteral("  if (overlays) {"), QStringLiteral("    overlays[key].setMap(null);"),
                        QStringLiteral("    delete overlays.") + id + QStringLiteral(";"),
                        QStringLiteral("    $element.data('imageOverlays', overlays);"), QStringLiteral("  }"),
                        QStringLiteral("}"), QStringLiteral("})();")});
}

void KestovaMapViewer::RemoveMarker(const MarkerRef& marker) {
  if (!marker || !take(markers_, marker)) return;
  marker->Parent(nullptr);
  unqueue(marker);
  // The page marker leaves the map but stays in the page's array. If the same marker is added
  // again, the array holds two entries with its ID, and a later removal takes both off the map, as
  // the loop does not stop at the first match.
  ExecuteJS(
      mapScript({QStringLiteral("  var allMarkers = $element.data('markers') || [];"),
                 QStringLiteral("  allMarkers.forEach(function(element) {"),
                 QStringLiteral("    if (element.id == '") + marker->ID() + QStringLiteral("') {"),
                 QStringLiteral("      element.setMap(null);"), QStringLiteral("    }"), QStringLiteral("  });")}));
}

void KestovaMapViewer::RemovePopup(const PopupRef& popup) {
  if (!popup || !take(popups_, popup)) return;
  unqueue(popup);
  const QString id = popup->ID();
  // The script takes the window into a local variable first, so it can still be closed after its
  // entry is deleted. A popup that did not reach the page gives undefined there and the script
  // does nothing.
  ExecuteJS(
      mapScript({QStringLiteral("  var popups = $element.data('popups') || {},"),
                 QStringLiteral("      popup = popups.") + id + QStringLiteral(" || undefined;"),
                 QStringLiteral("  if (popup) {"), QStringLiteral("    delete popups.") + id + QStringLiteral(";"),
                 QStringLiteral("    $element.data('popups', popups);"), QStringLiteral("    popup.close();"),
                 QStringLiteral("  }")}));
}

void KestovaMapViewer::RemoveRoute(const RouteRef& route) {
  if (!route || !take(routes_, route)) return;
  unqueue(route);
  const QString id = route->ID();
  // The renderer is detached twice because it draws in two places: setMap(null) takes the line off
  // the map, setPanel(null) takes the steps out of the sidebar.
  ExecuteJS(mapScript(
      {QStringLiteral("  var routes = $element.data('routes') || {},"),
       QStringLiteral("      route = routes.") + id + QStringLiteral(" || undefined;"),
       QStringLiteral("  if (route) {"), QStringLiteral("    delete routes.") + id + QStringLiteral(";"),
       QStringLiteral("    $element.data('routes', routes);"), QStringLiteral("    route.renderer.setMap(null);"),
       QStringLiteral("    route.renderer.setPanel(null);"), QStringLiteral("  }")}));
}

void KestovaMapViewer::RemoveShape(const ShapeRef& shape) {
  if (!shape || !take(shapes_, shape)) return;
  unqueue(shape);
  const QString id = shape->ID();
  ExecuteJS(QStringList{
      QStringLiteral("(function() {"), QStringLiteral("  var $element = $('#") + PageName() + QStringLiteral("_map'),"),
      QStringLiteral("      map = $element.data('map') || undefined;"), QStringLiteral("  if (map) {"),
      QStringLiteral("    var shapes = $element.data('shapes') || {},"),
      QStringLiteral("        shape = shapes.") + id + QStringLiteral(" || undefined;"),
      QStringLiteral("    if (shape) {"), QStringLiteral("      shape.setMap(null);"),
      QStringLiteral("      delete shapes.") + id + QStringLiteral(";"),
      QStringLiteral("      $element.data('shapes', shapes);"), QStringLiteral("    }"), QStringLiteral("  }"),
      QStringLiteral("})();")});
}

// ---------------------------------------------------------------------------
// 5. Removing all
// ---------------------------------------------------------------------------

namespace {

// Empties the registry from the last entry down, each object losing its owner.
template <typename T>
void release(std::vector<fw::Ref<T>>& registry) {
  // The owner goes while the entry still holds its reference; popping may drop the last one and
  // destroy the object. Working from the end avoids shifting the remaining entries.
  while (!registry.empty()) {
    registry.back()->Parent(nullptr);
    registry.pop_back();
  }
}

// The remove-all body over an object-keyed page registry.
QStringList keyedRemoval(const QString& variable, const QString& dataKey, const QStringList& perEntry) {
  // The variable name and the data key are separate because they can differ: image overlays use
  // "overlays" over the data "imageOverlays". The entry lines must use the same variable name.
  // Object.keys takes its list up front, so deleting inside the loop skips no entry.
  QStringList s{QStringLiteral("  var ") + variable + QStringLiteral(" = $element.data('") + dataKey +
                    QStringLiteral("') || {};"),
                QStringLiteral("  if (") + variable + QStringLiteral(") {"),
                QStringLiteral("    for (var key of Object.keys(") + variable + QStringLiteral(")) {")};
  // The entry lines come before the delete because they still reach the object through its key.
  // For popups with keys a and b the page closes a, deletes a, closes b, deletes b, then stores an
  // empty object.
  s << perEntry << QStringLiteral("      delete ") + variable + QStringLiteral("[key];") << QStringLiteral("    }")
    << QStringLiteral("    $element.data('") + dataKey + QStringLiteral("', {});") << QStringLiteral("  }");
  return s;
}

}  // namespace

// The script is sent even when the registry is empty; the page-side test for a map and the loop
// over keys then leave nothing to do.
void KestovaMapViewer::RemoveAllHeatmaps() {
  release(heatmaps_);
  unqueueAll(isKind<KestovaMap::Overlays::Heatmap>);
  QStringList s{QStringLiteral("var $element = $('#") + PageName() + QStringLiteral("_map'),"),
                QStringLiteral("    map = $element.data('map') || undefined;"), QStringLiteral("if (map) {")};
  s << keyedRemoval(QStringLiteral("heatmaps"), QStringLiteral("heatmaps"),
                    {QStringLiteral("      heatmaps[key].setMap(null);")})
    << QStringLiteral("}");
  ExecuteJS(s);
}

void KestovaMapViewer::RemoveAllImageOverlays() {
  release(imageOverlays_);
  unqueueAll(isKind<KestovaMap::Overlays::Image>);
  ExecuteJS(mapScript(keyedRemoval(QStringLiteral("overlays"), QStringLiteral("imageOverlays"),
                                   {QStringLiteral("      overlays[key].setMap(null);")})));
}

void KestovaMapViewer::RemoveAllMarkers() {
  release(markers_);
  unqueueAll(isKind<KestovaMap::Marker>);
  // The page's marker array keeps its markers: they only leave the map.
  ExecuteJS(mapScript({QStringLiteral("  var allMarkers = $element.data('markers') || [];"),
                       QStringLiteral("  allMarkers.forEach(function(element) {"),
                       QStringLiteral("    element.setMap(null);"), QStringLiteral("  });")}));
}

void KestovaMapViewer::RemoveAllPopups() {
  if (popups_.empty()) return;
  // Takes the current last entry on each pass instead of iterating, so a popup that a handler adds
  // during Hide is removed as well.
  while (!popups_.empty()) {
    // An own reference, not an alias of the registry entry: the popup stays alive even if a
    // handler removes it from the registry during Hide.
    const PopupRef popup = popups_.back();
    // Still owned here, so hiding sends the popup's own "hide" update; its
    // handlers may change the popups meanwhile: this one is taken out where
    // it then stands.
    if (popup->Visible()) popup->Hide();
    popup->Parent(nullptr);
    // Searched again because the position may have changed; when a handler has already removed the
    // popup, nothing is erased.
    const auto at = std::find(popups_.begin(), popups_.end(), popup);
    if (at != popups_.end()) popups_.erase(at);
  }
  unqueueAll(isKind<KestovaMap::Popup>);
  ExecuteJS(mapScript(keyedRemoval(QStringLiteral("popups"), QStringLiteral("popups"),
                                   {QStringLiteral("      popups[key].close();")})));
}

void KestovaMapViewer::RemoveAllRoutes() {
  // With no routes held nothing is sent. The queue needs no clearing then either, since AddRoute
  // puts a route in the registry before it can wait and RemoveRoute takes it out of both.
  if (routes_.empty()) return;
  release(routes_);
  unqueueAll(isKind<KestovaMap::Directions::Route>);
  ExecuteJS(mapScript(keyedRemoval(QStringLiteral("routes"), QStringLiteral("routes"),
                                   {QStringLiteral("      routes[key].renderer.setMap(null);"),
                                    QStringLiteral("      routes[key].renderer.setPanel(null);")})));
}

void KestovaMapViewer::RemoveAllShapes() {
  if (shapes_.empty()) return;
  release(shapes_);
  unqueueAll(isKind<KestovaMap::Shapes::Shape>);
  // This script's frame is indented by two more spaces inside the function.
  QStringList s{QStringLiteral("(function() {"),
                QStringLiteral("  var $element = $('#") + PageName() + QStringLiteral("_map'),"),
                QStringLiteral("      map = $element.data('map') || undefined;"), QStringLiteral("  if (map) {")};
  // The shared lines are indented for a script without a wrapper, so each gets two spaces more: "
  // for" becomes "      for". This affects the look of the script, not its effect.
  for (const QString& line : keyedRemoval(QStringLiteral("shapes"), QStringLiteral("shapes"),
                                          {QStringLiteral("      shapes[key].setMap(null);")}))
    s << QStringLiteral("  ") + line;
  s << QStringLiteral("  }") << QStringLiteral("})();");
  ExecuteJS(s);
}
