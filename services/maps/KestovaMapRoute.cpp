/*
 * Turns a route into a directions request and into the page script that runs it. Setters store a
 * value and then notify with its key; toJSON and rendererOptions convert the stored state into two
 * option objects, which toJavaScript places in one script. On the page, that script first
 * registers a change listener, then asks for the route and draws the answer. It reports back
 * through directionsChanged or directionsError, each carrying the route's identity.
 */
#include "services/maps/KestovaMapRoute.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/values/Encodings.h"
#include "framework/values/PageScript.h"
#include "services/maps/KestovaMapGeocoder.h"
#include "services/maps/KestovaMapText.h"

#include <QStringList>

namespace KestovaMap::Directions {

namespace {

// A route end or waypoint location: coordinates as {"lat","lng"}, a query
// point as its text.
fw::Variant locationValue(const Point& point) {
  // A coordinate point whose toJSON returns null falls through to its text, so no null item is
  // wrapped in the variant.
  if (point.isCoordinate()) {
    if (fw::Ref<fw::JSONItem> json = point.toJSON()) return fw::Variant(json);
  }
  return fw::Variant(point.Location());
}

// The page's synchronous geocoding of one reported end ("start" or "end").
void appendGeocoding(QStringList& js, const QString& end, const QString& key) {
  // Escaped because it lands inside a single-quoted script literal.
  const QString address = fw::ScriptString(BaseAddress(Geocoder::BaseURL()));
  // The parameter end serves as both the page variable and the field of result: with "start", the
  // script reads start.query and fills result.start. The query text is known only on the page, so
  // it is encoded there, while the key is encoded here for the URL first and for the script
  // literal second. The final false makes the request synchronous, so result is complete before
  // the report that follows is sent. Assigning the found location replaces the whole field, which
  // is why query is put back after it. On any other status the field keeps its query alone.
  js << QStringLiteral("      var request = new XMLHttpRequest();")
     << QStringLiteral("      request.open('GET', '") + address +
            QStringLiteral("/maps/api/geocode/json?address=' + encodeURIComponent(") + end +
            QStringLiteral(".query) + '&key=") + fw::ScriptString(fw::EncodeURLComponent(key)) +
            QStringLiteral("', false);")
     << QStringLiteral("      request.send(null);") << QStringLiteral("      if (request.status == 200) {")
     << QStringLiteral("        var jsonResult = JSON.parse(request.responseText);")
     << QStringLiteral("        if (jsonResult.hasOwnProperty('status') && jsonResult.status == 'OK') {")
     << QStringLiteral("          result.") + end + QStringLiteral(" = jsonResult.results[0].geometry.location;")
     << QStringLiteral("          result.") + end + QStringLiteral(".query = ") + end + QStringLiteral(".query;")
     << QStringLiteral("        }") << QStringLiteral("      }");
}

}  // namespace

// ---- Waypoint ------------------------------------------------------------------------

Waypoint::Waypoint(const fw::Ref<Point>& location, bool isStopover)
    : id_(NewIdentity()), location_(location), isStopover_(isStopover) {}

Waypoint::~Waypoint() = default;

// Only a value that passes the check is stored; if the check throws, the old identity remains.
void Waypoint::ID(const QString& value) { id_ = CheckedIdentity(value); }

fw::Ref<fw::JSONItem> Waypoint::toJSON() const {
  // A waypoint without a location has no JSON form, and null says so.
  if (!location_) return nullptr;
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("location"), locationValue(*location_));
  json->Value(QStringLiteral("stopover"), isStopover_);
  return json;
}

// ---- Route: construction and setters ----------------------------------------------------

Route::Route(const fw::Ref<Point>& origin, const fw::Ref<Point>& destination)
    : id_(NewIdentity()), origin_(origin), destination_(destination) {}

Route::~Route() = default;

void Route::Origin(const fw::Ref<Point>& value) {
  origin_ = value;
  notify(QStringLiteral("origin"));
}

void Route::Destination(const fw::Ref<Point>& value) {
  destination_ = value;
  notify(QStringLiteral("destination"));
}

void Route::TravelMode(TravelModes value) {
  travelMode_ = value;
  notify(QStringLiteral("travelMode"));
}

void Route::AvoidFerries(bool value) {
  avoidFerries_ = value;
  notify(QStringLiteral("avoidFerries"));
}

void Route::AvoidHighways(bool value) {
  avoidHighways_ = value;
  notify(QStringLiteral("avoidHighways"));
}

void Route::AvoidTolls(bool value) {
  avoidTolls_ = value;
  notify(QStringLiteral("avoidTolls"));
}

void Route::ProvideAlternatives(bool value) {
  provideAlternatives_ = value;
  notify(QStringLiteral("provideAlternatives"));
}

void Route::Editable(bool value) {
  editable_ = value;
  notify(QStringLiteral("editable"));
}

void Route::StrokeColor(fw::Color value) {
  strokeColor_ = value;
  notify(QStringLiteral("strokeColor"));
}

void Route::StrokeWeight(int64_t value) {
  strokeWeight_ = value;
  notify(QStringLiteral("strokeWeight"));
}

// Changes no state; it only sends the "update" key to whoever listens.
void Route::Update() { notify(QStringLiteral("update")); }

// ---- Request and renderer options -----------------------------------------------------

QString Route::travelModeToString(TravelModes mode) {
  // There is no default label, so a compiler can warn when a new mode lacks a case. A value
  // outside the enumeration ends at the last return and travels as DRIVING.
  switch (mode) {
    case TravelModes::Driving: return QStringLiteral("DRIVING");
    case TravelModes::Bicycling: return QStringLiteral("BICYCLING");
    case TravelModes::Transit: return QStringLiteral("TRANSIT");
    case TravelModes::Walking: return QStringLiteral("WALKING");
    case TravelModes::TwoWheeler: return QStringLiteral("TWO_WHEELER");
  }
  return QStringLiteral("DRIVING");
}

fw::Ref<fw::JSONItem> Route::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("travelMode"), travelModeToString(travelMode_));
  json->Value(QStringLiteral("avoidFerries"), avoidFerries_);
  json->Value(QStringLiteral("avoidHighways"), avoidHighways_);
  json->Value(QStringLiteral("avoidTolls"), avoidTolls_);
  json->Value(QStringLiteral("provideRouteAlternatives"), provideAlternatives_);
  // Both ends are dereferenced, so neither may be null when the request is built.
  json->Value(QStringLiteral("origin"), locationValue(*origin_));
  json->Value(QStringLiteral("destination"), locationValue(*destination_));
  // Without waypoints the key is left out altogether; the change report in the page script tests
  // for it before walking the list.
  if (!waypoints_.empty()) {
    auto list = fw::New<fw::JSONItem>(QStringLiteral("[]"));
    for (const fw::Ref<Waypoint>& waypoint : waypoints_) list->Add(fw::Variant(waypoint->toJSON()));
    json->Value(QStringLiteral("waypoints"), fw::Variant(list));
  }
  return json;
}

fw::Ref<fw::JSONItem> Route::rendererOptions() const {
  auto polyline = fw::New<fw::JSONItem>();
  polyline->Value(QStringLiteral("strokeColor"), KestovaColors::toRGBAStringWeb(strokeColor_));
  polyline->Value(QStringLiteral("strokeWeight"), fw::Variant(strokeWeight_));
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("draggable"), editable_);
  // The page option is the reverse of the flag: with autoFocus_ true it is false, and the map
  // moves to show the route.
  options->Value(QStringLiteral("preserveViewport"), !autoFocus_);
  options->Value(QStringLiteral("polylineOptions"), fw::Variant(polyline));
  return options;
}

// ---- Page script -------------------------------------------------------------------------

QString Route::toJavaScript(const QString& /*controlName*/) const {
  // The identity is used bare in the name of the timer variable and inside quoted event arguments,
  // so it is checked before any text is produced.
  const QString& id = CheckedIdentity(id_);
  // Names are looked up on the page only with a key and with resolveNames_ set; otherwise an end
  // given by name is reported as its query text.
  const bool geocode = !apiKey_.isEmpty() && resolveNames_;
  const QString options = toJSON()->ToString();
  // The script is collected in pieces whose order matters. Each change cancels the pending timer
  // and starts a new one of 250 ms, so changes at 0, 100 and 200 ms give a single report at about
  // 450 ms. The listener saves this in self because this means something else inside the timer's
  // function.
  QStringList js;
  // The page's route object.
  js << QStringLiteral("  var route = {") << QStringLiteral("    service : new google.maps.DirectionsService(),")
     << QStringLiteral("    renderer : new google.maps.DirectionsRenderer()") << QStringLiteral("  };");
  // The change report, debounced by a timer per route.
  js << QStringLiteral("var updateTimer") + id + QStringLiteral(" = undefined;")
     << QStringLiteral("route.renderer.addListener('directions_changed', function() {")
     << QStringLiteral("  var self = this;")
     << QStringLiteral("  if (updateTimer") + id + QStringLiteral(") clearTimeout(updateTimer") + id +
            QStringLiteral(");")
     << QStringLiteral("  updateTimer") + id + QStringLiteral(" = setTimeout(function() {")
     << QStringLiteral("    var result = {},") << QStringLiteral("        start = self.directions.request.origin,")
     << QStringLiteral("        end = self.directions.request.destination;")
     << QStringLiteral(
            "    if (start.hasOwnProperty('query') == true && start.hasOwnProperty('location') == false) {")
     << QStringLiteral("      result.start = {query: start.query};");
  // Belongs inside the branch for an end known only by name, which the preceding piece leaves
  // open. It must follow the plain query assignment, which is the fallback when the lookup fails,
  // and come before the piece that closes the branch.
  if (geocode) appendGeocoding(js, QStringLiteral("start"), apiKey_);
  js << QStringLiteral("    } else {")
     << QStringLiteral("      result.start = {lat: start.location.lat(), lng: start.location.lng()};")
     << QStringLiteral("    }") << QStringLiteral("    var waypoints = [];")
     << QStringLiteral("    if (self.directions.request.waypoints) {")
     << QStringLiteral("      self.directions.request.waypoints.forEach(function(element) {")
     << QStringLiteral(
            "        waypoints.push({lat: element.location.lat(), lng: element.location.lng(), stopover: "
            "element.stopover});")
     << QStringLiteral("      });") << QStringLiteral("    }") << QStringLiteral("    result.waypoints = waypoints;")
     << QStringLiteral("    if (end.hasOwnProperty('query') == true && end.hasOwnProperty('location') == false) {")
     << QStringLiteral("      result.end = {query: end.query};");
  // The lookup code is added a second time within the same page function. Its variables are
  // declared with var, which allows the repetition; let or const would be a syntax error if both
  // stood in one block.
  if (geocode) appendGeocoding(js, QStringLiteral("end"), apiKey_);
  // Closes the branch for the destination and sends the report as one JSON string. This has to
  // stay behind both lookups, since it serialises result as it is at that moment.
  js << QStringLiteral("    } else {")
     << QStringLiteral("      result.end = {lat: end.location.lat(), lng: end.location.lng()};")
     << QStringLiteral("    }")
     << QStringLiteral("    triggerServerEvent('directionsChanged', ['") + id +
            QStringLiteral("', JSON.stringify(result)]);")
     << QStringLiteral("  }, 250);") << QStringLiteral("});");
  // The request and the drawing.
  js << QStringLiteral("  var options = ") + options + QLatin1Char(';');
  // Unit systems are constants of the page's library and cannot be written as JSON, so they are
  // added to options by a statement. With neither value the option is absent and the service
  // chooses the units.
  if (unitSystem_ == UnitSystems::Imperial)
    js << QStringLiteral("  options.unitSystem = google.maps.UnitSystem.IMPERIAL;");
  else if (unitSystem_ == UnitSystems::Metric)
    js << QStringLiteral("  options.unitSystem = google.maps.UnitSystem.METRIC;");
  // Expects a variable named map in the page's scope. The listener is already registered when
  // setDirections runs, so the first answer also causes a directionsChanged report, not only later
  // edits by the user. A failed request ends in the catch part, which passes on the message.
  js << QStringLiteral("  route.renderer.setMap(map);")
     << QStringLiteral("  route.renderer.setOptions(") + rendererOptions()->ToString() + QStringLiteral(");")
     << QStringLiteral("  route.service.route(options).then(function(response) {")
     << QStringLiteral("    route.renderer.setDirections(response);")
     << QStringLiteral("  }).catch(function(response) {")
     << QStringLiteral("    triggerServerEvent('directionsError', ['") + id +
            QStringLiteral("', response.message]);")
     << QStringLiteral("  });");
  // The pieces are joined without line breaks, so each statement must carry its own semicolon, and
  // a "//" comment in a piece would swallow everything after it.
  return js.join(QString());
}

}  // namespace KestovaMap::Directions
