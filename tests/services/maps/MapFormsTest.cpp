// The exact JSON and page-script texts of every map object (identities
// substituted), the rules of points and identities, and the escaping of
// outside text in scripts.

#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/values/PageScript.h"
#include "services/maps/KestovaMap.h"
#include "services/maps/KestovaMapGeocoder.h"
#include "services/maps/KestovaMapMarker.h"
#include "services/maps/KestovaMapOverlays.h"
#include "services/maps/KestovaMapPopup.h"
#include "services/maps/KestovaMapRoute.h"
#include "services/maps/KestovaMapShapes.h"
#include "services/maps/KestovaMapSymbol.h"
#include "services/maps/KestovaMapText.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace KestovaMap;
using fw::Color;
using fw::New;
using fw::Ref;

namespace {

Ref<Point> pt(double lat, double lng) { return New<Point>(lat, lng); }
// A nil item becomes the word Nil, so the table can tell "no JSON at all" from a JSON null.
QString json(const Ref<fw::JSONItem>& item) { return item ? item->ToString() : QStringLiteral("Nil"); }
// Gives a new shared list on each call. The entries may be nil, and points({}) is an empty list,
// which is not the same as the nil PointList() used in the MapNil test.
PointList points(std::initializer_list<Ref<Point>> list) { return New<std::vector<Ref<Point>>>(list); }

// ---- The table --------------------------------------------------------------------------
// Each case makes its object and returns the text and the object's identity;
// "{ID}" in the expected text stands for that identity.
struct Form {
  QString text;
  // Left empty by cases whose text names no identity; their expected text then has no {ID} to
  // replace.
  QString id;
};

// make is called inside the test body and not while the table is built, so objects are created per
// test and the EXPECT checks within a lambda count for that test.
struct FormCase {
  const char* name;
  std::function<Form()> make;
  QString expected;
};

// Prints the case name in place of the bytes of the function object and the strings.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

// The route's script from its statements, in order.
QString routeScript(const QString& options, const QString& unitStatement, const QString& renderer,
                    const QStringList& startGeocoding = {}, const QStringList& endGeocoding = {}) {
  // The pieces are joined without separators, so the leading blanks belong to the expected text
  // and every statement has to carry its own semicolon. {ID} occurs six times: four in the timer's
  // name and one in each of the two server events, the number that the MapRoute test counts. The
  // timer holds the report back for 250 ms and is restarted by each further change, so a burst of
  // changes sends one event.
  QStringList js{
      "  var route = {",
      "    service : new google.maps.DirectionsService(),",
      "    renderer : new google.maps.DirectionsRenderer()",
      "  };",
      "var updateTimer{ID} = undefined;",
      "route.renderer.addListener('directions_changed', function() {",
      "  var self = this;",
      "  if (updateTimer{ID}) clearTimeout(updateTimer{ID});",
      "  updateTimer{ID} = setTimeout(function() {",
      "    var result = {},",
      "        start = self.directions.request.origin,",
      "        end = self.directions.request.destination;",
      "    if (start.hasOwnProperty('query') == true && start.hasOwnProperty('location') == false) {",
      "      result.start = {query: start.query};"};
  // Lands inside the branch for a start that has a query but no location, after result.start was
  // given the bare query. If the lookup fails, that query is still reported.
  js << startGeocoding;
  js << QStringList{
      "    } else {",
      "      result.start = {lat: start.location.lat(), lng: start.location.lng()};",
      "    }",
      "    var waypoints = [];",
      "    if (self.directions.request.waypoints) {",
      "      self.directions.request.waypoints.forEach(function(element) {",
      "        waypoints.push({lat: element.location.lat(), lng: element.location.lng(), stopover: element.stopover});",
      "      });",
      "    }",
      "    result.waypoints = waypoints;",
      "    if (end.hasOwnProperty('query') == true && end.hasOwnProperty('location') == false) {",
      "      result.end = {query: end.query};"};
  // The same place in the branch of the end point, which comes after the waypoints have been
  // collected.
  js << endGeocoding;
  js << QStringList{"    } else {",
                    "      result.end = {lat: end.location.lat(), lng: end.location.lng()};",
                    "    }",
                    "    triggerServerEvent('directionsChanged', ['{ID}', JSON.stringify(result)]);",
                    "  }, 250);",
                    "});",
                    "  var options = " + options + ";"};
  // A statement of its own after the options, because google.maps.UnitSystem members are script
  // constants that JSON text cannot name. It assigns to options and so has to follow its
  // declaration. An unknown unit system has no such statement.
  if (!unitStatement.isEmpty()) js << unitStatement;
  js << QStringList{"  route.renderer.setMap(map);",
                    "  route.renderer.setOptions(" + renderer + ");",
                    "  route.service.route(options).then(function(response) {",
                    "    route.renderer.setDirections(response);",
                    "  }).catch(function(response) {",
                    "    triggerServerEvent('directionsError', ['{ID}', response.message]);",
                    "  });"};
  // Joining with nothing keeps the script on one line, which TextIsExact also demands. A //
  // comment within any piece would therefore swallow the rest of the script.
  return js.join(QString());
}

// The parameter end is the word "start" or "end"; it names both the script variable and the member
// of result. The request is synchronous (the false argument), so the place is known before the
// result is sent. Assigning the location replaces the object that held the query, which is why the
// query is set again afterwards. The key is pasted as given, so it must already be in its encoded
// form; k3y looks the same either way.
QStringList geocoding(const QString& end, const QString& address, const QString& key) {
  return {"      var request = new XMLHttpRequest();",
          "      request.open('GET', '" + address + "/maps/api/geocode/json?address=' + encodeURIComponent(" + end +
              ".query) + '&key=" + key + "', false);",
          "      request.send(null);",
          "      if (request.status == 200) {",
          "        var jsonResult = JSON.parse(request.responseText);",
          "        if (jsonResult.hasOwnProperty('status') && jsonResult.status == 'OK') {",
          "          result." + end + " = jsonResult.results[0].geometry.location;",
          "          result." + end + ".query = " + end + ".query;",
          "        }",
          "      }"};
}

// The listeners that all shapes share, with {ID} once in each of the four. Mouseover is kept apart
// in mouseOver because the tooltip's position depends on the kind of shape. Mouseout closes the
// tooltip window and clears this.infoWindow, so that the next mouseover can make a new one.
const QString kBaseListeners = QStringList{
    "shape.addListener('click', function() {",
    "  triggerServerEvent('shapeClick', ['{ID}']);",
    "});",
    "shape.addListener('contextmenu', function(e) {",
    "  triggerServerEvent('shapeContextMenu', ['{ID}', e.domEvent.pageX, e.domEvent.pageY]);",
    "});",
    "shape.addListener('dblclick', function() {",
    "  triggerServerEvent('shapeDoubleClick', ['{ID}']);",
    "});",
    "shape.addListener('mouseout', function() {",
    "  var infoWindow = this.infoWindow || undefined;",
    "  if (infoWindow != undefined) {",
    "    infoWindow.close();",
    "    this.infoWindow = undefined;",
    "  }",
    "  triggerServerEvent('shapeMouseOut', ['{ID}']);",
    "});"}.join(QString());

// placing is the one statement or group that differs: the centre of a circle, the middle of a
// rectangle's bounds, or kPathPlacing for lines and polygons. The window is made just when there
// is a tooltip text and none is open. The inner var infoWindow is the same variable as the outer
// one, since var is scoped to the function, so the later if (infoWindow) sees the new window.
QString mouseOver(const QString& placing) {
  return QStringList{"shape.addListener('mouseover', function() {",
                     "  var infoWindow = this.infoWindow || undefined;",
                     "  if (this.tooltip && this.tooltip.length > 0 && this.infoWindow == undefined) {",
                     "    var infoWindow = new google.maps.InfoWindow({\"disableAutoPan\":true});",
                     "    this.infoWindow = infoWindow;",
                     "    var self = this;",
                     "    infoWindow.addListener('closeclick', function() {",
                     "      self.infoWindow = undefined;",
                     "    });",
                     "    infoWindow.setContent(this.tooltip);",
                     placing,
                     "  }",
                     "  if (infoWindow) {",
                     "    infoWindow.open({shouldFocus:false,map:map});",
                     "  }",
                     "  triggerServerEvent('shapeMouseOver', ['{ID}']);",
                     "});"}
      .join(QString());
}

// A path has no centre of its own, so the tooltip goes to the middle of the box around its points:
// a path from 0,0 to 2,4 puts it at 1,2.
const QString kPathPlacing = QStringList{"    var bounds = new google.maps.LatLngBounds();",
                                         "    this.getPath().forEach(function (path, index) {",
                                         "      bounds.extend(path);",
                                         "    });",
                                         "    infoWindow.setPosition(bounds.getCenter());"}
                                 .join(QString());

// opening is the listener's first line, and the remainder is the same for each event. The text
// reads self and not this, because for the path events the listener sits on the path and not on
// the shape; the script must therefore have run "var self = shape;" before. An open tooltip moves
// at once, while the server hears of the new points 250 ms after the last change.
QString pathReport(const QString& opening, const QString& event) {
  return QStringList{opening,
                     "  var infoWindow = self.infoWindow || undefined;",
                     "  if (infoWindow) {",
                     "    var bounds = new google.maps.LatLngBounds();",
                     "    self.getPath().forEach(function (path, index) {",
                     "      bounds.extend(path);",
                     "    });",
                     "    infoWindow.setPosition(bounds.getCenter());",
                     "  }",
                     "  if (updateTimer{ID}) clearTimeout(updateTimer{ID});",
                     "  updateTimer{ID} = setTimeout(function() {",
                     "    var points = self.getPath(),",
                     "        result = [];",
                     "    points.forEach(function(element) {",
                     "      result.push({lat: element.lat(), lng: element.lng()});",
                     "    });",
                     "    triggerServerEvent('" + event + "', ['{ID}', JSON.stringify(result)]);",
                     "  }, 250);",
                     "});"}
      .join(QString());
}

// The first three events are raised by the path's own array when a point is added, removed or
// moved; dragend comes from the shape when it is moved as a whole. The order is part of the
// expected text.
QString allPathReports(const QString& event) {
  return pathReport("google.maps.event.addListener(shape.getPath(), 'insert_at', function (e) {", event) +
         pathReport("google.maps.event.addListener(shape.getPath(), 'remove_at', function (e) {", event) +
         pathReport("google.maps.event.addListener(shape.getPath(), 'set_at', function (e) {", event) +
         pathReport("shape.addListener('dragend', function(e) {", event);
}

// The tail of two listeners, radius_changed and center_changed. Each case text opens the listener
// and declares self before it. Both use one timer, so a change of radius and centre within 250 ms
// is reported once, with the values read when the timer fires.
const QString kCircleReport = QStringList{
    "  if (updateTimer{ID}) clearTimeout(updateTimer{ID});",
    "  updateTimer{ID} = setTimeout(function() {",
    "    var center = {radius: self.getRadius(), lat: self.getCenter().lat(), lng: self.getCenter().lng()};",
    "    triggerServerEvent('shapeChangedCircle', ['{ID}', JSON.stringify(center)]);",
    "  }, 250);",
    "});"}.join(QString());

// The request part of a route made from two points. There is no waypoints member as long as the
// list is empty, and the unit system is absent because it is set by a statement of its own.
const QString kRouteDefaultJSON =
    R"J({"travelMode":"DRIVING","avoidFerries":false,"avoidHighways":false,"avoidTolls":false,)J"
    R"J("provideRouteAlternatives":false,"origin":{"lat":1.0,"lng":2.0},"destination":{"lat":3.0,"lng":4.0}})J";
// draggable follows Editable, and preserveViewport is the opposite of AutoFocus, as
// RouteMetricEditableAutoFocus shows. The J in the raw string's delimiter is needed because the
// colour text contains a bracket followed by a quote, which would end a plain raw string.
const QString kRouteDefaultRenderer =
    R"J({"draggable":false,"preserveViewport":true,"polylineOptions":{"strokeColor":"rgba(25,25,255,0.61)","strokeWeight":2}})J";
const QString kImperial = "  options.unitSystem = google.maps.UnitSystem.IMPERIAL;";

// Makes a new route with its own identity on each call, so a case may change it freely.
Ref<Directions::Route> defaultRoute() { return New<Directions::Route>(pt(1, 2), pt(3, 4)); }

// The table is filled at program start from the string constants above, and initialisation within
// a file runs from top to bottom: a constant used here has to stay defined above it. Names become
// gtest names, so they must be unique and made of letters, digits or underscores. Coordinates are
// written as 1.0 in JSON but as 1 in script text, so the two forms are not interchangeable in
// expected strings.
const FormCase kForms[] = {
    // ---- Points, bounds, weighted points
    {"PointJSON", [] { return Form{json(pt(52.52, 13.405)->toJSON()), {}}; }, R"J({"lat":52.52,"lng":13.405})J"},
    {"PointAtZeroHasJSON", [] { return Form{json(pt(0, 0)->toJSON()), {}}; }, R"J({"lat":0.0,"lng":0.0})J"},
    {"PointScript", [] { return Form{pt(52.52, -13.405)->toJavaScript(), {}}; },
     "new google.maps.LatLng(52.52,-13.405)"},
    {"QueryPointHasNoJSON", [] { return Form{json(New<Point>(QStringLiteral("Berlin"))->toJSON()), {}}; }, "Nil"},
    {"QueryPointScriptIsZero", [] { return Form{New<Point>(QStringLiteral("Berlin"))->toJavaScript(), {}}; },
     "new google.maps.LatLng(0,0)"},
    {"QueryPointWithLatitudeStillNoJSON",
     [] {
       auto p = New<Point>(QStringLiteral("Berlin"));
       // A latitude does not turn a query point into coordinates for JSON, although isCoordinate
       // then returns true; the MapPoint test covers that other half.
       p->Latitude(52);
       return Form{json(p->toJSON()), {}};
     },
     "Nil"},
    {"BoundsJSON", [] { return Form{json(New<Bounds>(pt(52.6, 13.5), pt(52.4, 13.3))->toJSON()), {}}; },
     R"J({"north":52.6,"east":13.5,"south":52.4,"west":13.3})J"},
    {"BoundsWithQueryCorner",
     [] { return Form{json(New<Bounds>(New<Point>(QStringLiteral("x")), pt(-1, -2))->toJSON()), {}}; },
     R"J({"north":0.0,"east":0.0,"south":-1.0,"west":-2.0})J"},
    {"WeightedPointScript", [] { return Form{New<WeightedPoint>(pt(1.5, 2.5), 3)->toJavaScript(), {}}; },
     "{location: new google.maps.LatLng(1.5,2.5), weight: 3}"},
    {"WeightedPointJSON", [] { return Form{json(New<WeightedPoint>(pt(1.5, 2.5), 0.25)->toJSON()), {}}; },
     R"J({"location":{"lat":1.5,"lng":2.5},"weight":0.25})J"},
    {"WeightedQueryPointJSON",
     [] { return Form{json(New<WeightedPoint>(New<Point>(QStringLiteral("x")), 3)->toJSON()), {}}; },
     R"J({"location":null,"weight":3.0})J"},

    // ---- Symbols and icon sequences
    {"SymbolDefault", [] { return Form{json(New<Symbol>(Symbol::SymbolPaths::Circle, Color::RGB(255, 0, 0))->toJSON()), {}}; },
     R"J({"path":"CIRCLE","fillColor":"rgba(255,0,0,1.00)","rotation":0.0})J"},
    {"SymbolEverythingSet",
     [] {
       auto s = New<Symbol>(Symbol::SymbolPaths::ForwardOpenArrow, Color::RGB(255, 0, 0));
       // Zero counts as a set value and is written; the negative scale in SymbolUnsetValuesLeftOut
       // is not.
       s->Scale(0);
       s->StrokeWeight(0);
       // The fourth argument of RGB is transparency, the reverse of the alpha in the text: 255
       // gives 0.00 and leaving it out gives 1.00. The members appear in the class's fixed order,
       // not in the order of these calls.
       s->StrokeColor(Color::RGB(0, 0, 255, 255));
       s->Rotation(45);
       s->Anchor(fw::Point(1, 2));
       s->LabelOrigin(fw::Point(3, 4));
       return Form{json(s->toJSON()), {}};
     },
     R"J({"path":"FORWARD_OPEN_ARROW","fillColor":"rgba(255,0,0,1.00)","rotation":45.0,"scale":0.0,)J"
     R"J("strokeColor":"rgba(0,0,255,0.00)","strokeWeight":0,"anchor":{"x":1.0,"y":2.0},"labelOrigin":{"x":3.0,"y":4.0}})J"},
    {"SymbolUnsetValuesLeftOut",
     [] {
       // The number 7 matches no path name, and the path is then written as an empty text instead
       // of raising.
       auto s = New<Symbol>(Symbol::SymbolPaths(7), Color::RGB(0, 0, 0));
       s->Scale(-0.5);
       // A stroke colour alone leaves no trace: without a stroke weight both members are left out.
       s->StrokeColor(Color::RGB(1, 2, 3));
       return Form{json(s->toJSON()), {}};
     },
     R"J({"path":"","fillColor":"rgba(0,0,0,1.00)","rotation":0.0})J"},
    {"IconSequenceWithoutSymbol", [] { return Form{json(New<IconSequence>(nullptr, QStringLiteral("50%"))->toJSON()), {}}; },
     R"J({"fixedRotation":false,"offset":"50%","repeat":"0"})J"},
    {"IconSequenceWithSymbol",
     [] {
       // The nested symbol is written as the last member, icon; with a nil symbol, as in the case
       // before, that member is missing.
       auto seq = New<IconSequence>(New<Symbol>(Symbol::SymbolPaths::BackwardClosedArrow, Color::RGB(0, 0, 0, 255)),
                                    QStringLiteral("0"));
       seq->Repeat(QStringLiteral("20px"));
       seq->FixedRotation(true);
       return Form{json(seq->toJSON()), {}};
     },
     R"J({"fixedRotation":true,"offset":"0","repeat":"20px","icon":{"path":"BACKWARD_CLOSED_ARROW","fillColor":"rgba(0,0,0,0.00)","rotation":0.0}})J"},

    // ---- Marker
    {"MarkerDefault",
     [] {
       // The object is held in a local because its identity is drawn at random. Text and identity
       // have to come from the same marker, or {ID} would be replaced with a different one.
       auto m = New<Marker>(QStringLiteral("Home"), pt(52.5, 13.4));
       return Form{m->toJavaScript(), m->ID()};
     },
     R"J(var options = {"title":"Home","tooltip":"","position":{"lat":52.5,"lng":13.4},"clickable":true,)J"
     R"J("draggable":false,"opacity":1.0,"label":"","visible":true,"id":"{ID}"};)J"
     "var marker{ID} = new google.maps.Marker(options);"},
    {"MarkerWithIconZIndexAndDrop",
     [] {
       // The quotes in the title come out as \" in the options. The query point has no
       // coordinates, and a marker then writes 0.0 for both, where a popup writes null.
       auto m = New<Marker>(QStringLiteral("He said \"hi\""), New<Point>(QStringLiteral("Berlin")));
       m->IconURL(QStringLiteral("pin.png"));
       // Zero is a real z-index and appears in the options; the default marker has no such member.
       m->ZIndex(0);
       // The animation is a script constant, so it is assigned in a separate statement between the
       // options and the marker's creation.
       m->AnimationType(Marker::AnimationTypes::Drop);
       m->Opacity(0.5);
       return Form{m->toJavaScript(), m->ID()};
     },
     R"J(var options = {"title":"He said \"hi\"","tooltip":"","position":{"lat":0.0,"lng":0.0},"clickable":true,)J"
     R"J("draggable":false,"opacity":0.5,"label":"","visible":true,"icon":"pin.png","zIndex":0,"id":"{ID}"};)J"
     "options.animation = google.maps.Animation.DROP;var marker{ID} = new google.maps.Marker(options);"},
    {"MarkerBounceOtherAnimationNone",
     [] {
       auto m = New<Marker>(QString(), pt(1, 1));
       m->AnimationType(Marker::AnimationTypes::Bounce);
       // The first script is kept before the marker is changed, so that one case can compare both.
       QString a = m->toJavaScript();
       m->AnimationType(Marker::AnimationTypes(5));
       m->ZIndex(-1);
       // section(';', 1, 1) picks the second statement. With Bounce that is the assignment of the
       // animation; with the unknown value 5 there is no assignment, and the marker's creation
       // moves up into its place. The closing semicolons are not part of the sections.
       return Form{a.section(';', 1, 1) + "|" + m->toJavaScript().section(';', 1, 1), m->ID()};
     },
     "options.animation = google.maps.Animation.BOUNCE|var marker{ID} = new google.maps.Marker(options)"},

    // ---- Popup
    {"PopupDefault", [] { return Form{json(New<Popup>(QStringLiteral("<b>Hi</b>"), pt(1, 2))->toJSON()), {}}; },
     R"J({"content":"\u003cb>Hi\u003c/b>","disableAutoPan":false,"position":{"lat":1.0,"lng":2.0}})J"},
    {"PopupEverythingSet",
     [] {
       auto p = New<Popup>(QStringLiteral("x"), pt(1, 2));
       p->AriaLabel(QStringLiteral("Info"));
       // The setter and the JSON member have opposite senses: AutoPan(false) is written as
       // disableAutoPan true.
       p->AutoPan(false);
       // A width of 0 is written, while the negative width of the next case is left out.
       p->MaxWidth(0);
       p->MinWidth(10);
       // The point's x and y become width and height, the form in which the map expects a size.
       p->PixelOffset(fw::Point(0, -30));
       return Form{json(p->toJSON()), {}};
     },
     R"J({"ariaLabel":"Info","content":"x","disableAutoPan":true,"maxWidth":0,"minWidth":10,)J"
     R"J("position":{"lat":1.0,"lng":2.0},"pixelOffset":{"width":0.0,"height":-30.0}})J"},
    {"PopupNegativeWidthsAndEmptyTextsLeftOut",
     [] {
       // Empty content is left out of the JSON altogether. The query point stays in as position
       // null, so the member itself is kept.
       auto p = New<Popup>(QString(), New<Point>(QStringLiteral("Berlin")));
       p->MaxWidth(-5);
       p->AriaLabel(QStringLiteral("a"));
       // Setting the label and clearing it again must give the same text as never setting it.
       p->AriaLabel(QString());
       return Form{json(p->toJSON()), {}};
     },
     R"J({"disableAutoPan":false,"position":null})J"},

    // ---- Route
    {"RouteDefaultRequest", [] { return Form{json(defaultRoute()->toJSON()), {}}; }, kRouteDefaultJSON},
    {"RouteDefaultScript",
     [] {
       // The argument does not show up in the route's script: the cases that pass an empty text
       // expect the same statements as this one.
       auto r = defaultRoute();
       return Form{r->toJavaScript(QStringLiteral("viewer")), r->ID()};
     },
     routeScript(kRouteDefaultJSON, kImperial, kRouteDefaultRenderer)},
    {"RouteRequestEverythingSet",
     [] {
       // A place given by name is written as a plain text, where a coordinate is written as an
       // object.
       auto r = New<Directions::Route>(pt(1, 2), New<Point>(QStringLiteral("Berlin Hbf")));
       r->TravelMode(Directions::Route::TravelModes::TwoWheeler);
       r->AvoidFerries(true);
       r->AvoidHighways(true);
       r->AvoidTolls(true);
       r->ProvideAlternatives(true);
       r->waypoints().push_back(New<Directions::Waypoint>(pt(5, 6), false));
       r->waypoints().push_back(New<Directions::Waypoint>(New<Point>(QStringLiteral("Potsdam")), true));
       // A waypoint without a location has no JSON of its own, yet keeps its place in the list as
       // null.
       r->waypoints().push_back(New<Directions::Waypoint>(nullptr, true));
       return Form{json(r->toJSON()), {}};
     },
     R"J({"travelMode":"TWO_WHEELER","avoidFerries":true,"avoidHighways":true,"avoidTolls":true,)J"
     R"J("provideRouteAlternatives":true,"origin":{"lat":1.0,"lng":2.0},"destination":"Berlin Hbf",)J"
     R"J("waypoints":[{"location":{"lat":5.0,"lng":6.0},"stopover":false},{"location":"Potsdam","stopover":true},null]})J"},
    {"RouteUnknownTravelModeDrives",
     [] {
       auto r = defaultRoute();
       // An unknown travel mode falls back to DRIVING, whereas an unknown unit system drops its
       // statement.
       r->TravelMode(Directions::Route::TravelModes(9));
       return Form{r->toJSON()->Value("travelMode").StringValue(), {}};
     },
     "DRIVING"},
    {"RouteMetricEditableAutoFocus",
     [] {
       auto r = defaultRoute();
       r->UnitSystem(Directions::Route::UnitSystems::Metric);
       // The four settings from here on reach the renderer options alone; the request stays equal
       // to kRouteDefaultJSON.
       r->Editable(true);
       r->AutoFocus(true);
       r->StrokeColor(Color::RGB(1, 2, 3));
       r->StrokeWeight(5);
       return Form{r->toJavaScript(QString()), r->ID()};
     },
     routeScript(kRouteDefaultJSON, "  options.unitSystem = google.maps.UnitSystem.METRIC;",
                 R"J({"draggable":true,"preserveViewport":false,"polylineOptions":{"strokeColor":"rgba(1,2,3,1.00)","strokeWeight":5}})J")},
    {"RouteUnknownUnitSystemNoStatement",
     [] {
       auto r = defaultRoute();
       r->UnitSystem(Directions::Route::UnitSystems(5));
       return Form{r->toJavaScript(QString()), r->ID()};
     },
     routeScript(kRouteDefaultJSON, QString(), kRouteDefaultRenderer)},
    {"RouteGeocodingWithKeyAndResolveNames",
     [] {
       auto r = defaultRoute();
       // The lookup needs both the key and ResolveNames. The next two cases each leave one of them
       // out and expect the script without it. The expected address is Geocoder's static setting,
       // so this case depends on other tests restoring it.
       r->APIKey(QStringLiteral("k3y"));
       r->ResolveNames(true);
       return Form{r->toJavaScript(QString()), r->ID()};
     },
     routeScript(kRouteDefaultJSON, kImperial, kRouteDefaultRenderer,
                 geocoding("start", "https://maps.googleapis.com", "k3y"),
                 geocoding("end", "https://maps.googleapis.com", "k3y"))},
    {"RouteNoGeocodingWithoutKey",
     [] {
       auto r = defaultRoute();
       r->ResolveNames(true);
       return Form{r->toJavaScript(QString()), r->ID()};
     },
     routeScript(kRouteDefaultJSON, kImperial, kRouteDefaultRenderer)},
    {"RouteNoGeocodingWithoutResolveNames",
     [] {
       auto r = defaultRoute();
       r->APIKey(QStringLiteral("k3y"));
       return Form{r->toJavaScript(QString()), r->ID()};
     },
     routeScript(kRouteDefaultJSON, kImperial, kRouteDefaultRenderer)},
    {"WaypointWithoutLocation", [] { return Form{json(New<Directions::Waypoint>(nullptr, false)->toJSON()), {}}; },
     "Nil"},

    // ---- Shapes
    {"CircleJSON", [] { return Form{json(New<Shapes::Circle>(pt(1, 2), 100)->toJSON()), {}}; },
     R"J({"geodesic":true,"tooltip":"","visible":true,"center":{"lat":1.0,"lng":2.0},"radius":100.0,"fillColor":"rgba(0,0,0,1.00)"})J"},
    // Made with no arguments: the base's three members, then each shape's own.
    {"ShapeMadeEmptyJSON", [] { return Form{json(New<Shapes::Shape>()->toJSON()), {}}; },
     R"J({"geodesic":true,"tooltip":"","visible":true})J"},
    {"CircleMadeEmptyThenFilledJSON",
     [] {
       auto c = New<Shapes::Circle>();
       // A circle made with no arguments starts with radius 0 and no centre. It has to be given a
       // centre before toJSON, which otherwise raises, as the MapNil test shows.
       EXPECT_EQ(c->Radius(), 0);
       c->Center(pt(1, 2));
       c->Radius(100);
       return Form{json(c->toJSON()), {}};
     },
     R"J({"geodesic":true,"tooltip":"","visible":true,"center":{"lat":1.0,"lng":2.0},"radius":100.0,"fillColor":"rgba(0,0,0,1.00)"})J"},
    {"RectangleMadeEmptyThenFilledJSON",
     [] {
       auto r = New<Shapes::Rectangle>();
       // Supplies what the empty constructor leaves nil; toJSON reads the corners of these bounds.
       r->Bounds(New<Bounds>(pt(2, 3), pt(1, 1)));
       return Form{json(r->toJSON()), {}};
     },
     R"J({"geodesic":true,"tooltip":"","visible":true,"bounds":{"north":2.0,"east":3.0,"south":1.0,"west":1.0},"fillColor":"rgba(0,0,0,1.00)"})J"},
    {"PolylineMadeEmptyJSON", [] { return Form{json(New<Shapes::Polyline>()->toJSON()), {}}; },
     R"J({"geodesic":true,"tooltip":"","visible":true,"path":[],"icons":[]})J"},
    {"PolygonMadeEmptyJSON", [] { return Form{json(New<Shapes::Polygon>()->toJSON()), {}}; },
     R"J({"geodesic":true,"tooltip":"","visible":true,"paths":[],"fillColor":"rgba(0,0,0,1.00)","strokePosition":"CENTER"})J"},
    {"ShapeBaseEverythingSet",
     [] {
       // draggable and editable are written just when set, while geodesic, tooltip and visible
       // appear in every shape's JSON.
       auto c = New<Shapes::Circle>(pt(1, 2), 5.5);
       c->Draggable(true);
       c->Editable(true);
       c->Geodesic(false);
       c->Tooltip(QStringLiteral("<b>Zone</b>"));
       // Weight 0 still counts as set, so both stroke members are written, here with a fully
       // transparent colour.
       c->StrokeWeight(0);
       c->StrokeColor(Color::RGB(10, 20, 30, 255));
       c->Visible(false);
       // 128 of 255 is transparency, so the alpha is (255 - 128) / 255 = 0.498, written as 0.50.
       c->FillColor(Color::RGB(255, 0, 0, 128));
       // Has no effect on this text: a circle's stroke position goes into its script and not into
       // its JSON.
       c->StrokePosition(Shapes::StrokePositions::Outside);
       return Form{json(c->toJSON()), {}};
     },
     R"J({"draggable":true,"editable":true,"geodesic":false,"tooltip":"\u003cb>Zone\u003c/b>","strokeColor":"rgba(10,20,30,0.00)",)J"
     R"J("strokeWeight":0,"visible":false,"center":{"lat":1.0,"lng":2.0},"radius":5.5,"fillColor":"rgba(255,0,0,0.50)"})J"},
    {"ShapeNegativeWeightHidesStroke",
     [] {
       auto c = New<Shapes::Circle>(pt(1, 2), 1);
       c->StrokeColor(Color::RGB(255, 255, 255));
       // A negative weight means no stroke, and it takes the colour set above out of the text as
       // well.
       c->StrokeWeight(-3);
       return Form{json(c->toJSON()), {}};
     },
     R"J({"geodesic":true,"tooltip":"","visible":true,"center":{"lat":1.0,"lng":2.0},"radius":1.0,"fillColor":"rgba(0,0,0,1.00)"})J"},
    {"CircleScript",
     [] {
       auto c = New<Shapes::Circle>(pt(1, 2), 100);
       // The position becomes an assignment of a script constant after the options, so the options
       // text is the same as for a circle without it.
       c->StrokePosition(Shapes::StrokePositions::Outside);
       return Form{c->toJavaScript(QStringLiteral("viewer")), c->ID()};
     },
     R"J(var options = {"geodesic":true,"tooltip":"","visible":true,"center":{"lat":1.0,"lng":2.0},"radius":100.0,"fillColor":"rgba(0,0,0,1.00)"};)J"
     "options.strokePosition = google.maps.StrokePosition.OUTSIDE;var shape = new google.maps.Circle(options);" +
         kBaseListeners + mouseOver("    infoWindow.setPosition(this.center);") +
         "var updateTimer{ID} = undefined;shape.addListener('radius_changed', function (e) {  var self = this;" +
         kCircleReport +
         "shape.addListener('center_changed', function (e) {  var infoWindow = this.infoWindow || undefined;"
         "  if (infoWindow) infoWindow.setPosition(this.center);  var self = this;" +
         kCircleReport},
    {"RectangleJSON", [] { return Form{json(New<Shapes::Rectangle>(New<Bounds>(pt(2, 3), pt(1, 1)))->toJSON()), {}}; },
     R"J({"geodesic":true,"tooltip":"","visible":true,"bounds":{"north":2.0,"east":3.0,"south":1.0,"west":1.0},"fillColor":"rgba(0,0,0,1.00)"})J"},
    {"RectangleScript",
     [] {
       // Rectangle and circle scripts share their listeners; they differ in the tooltip's place
       // and in the change report. The rectangle has a single bounds_changed event, which covers
       // both moving and resizing, and it sends two corners.
       auto r = New<Shapes::Rectangle>(New<Bounds>(pt(2, 3), pt(1, 1)));
       r->StrokePosition(Shapes::StrokePositions::Inside);
       return Form{r->toJavaScript(QString()), r->ID()};
     },
     R"J(var options = {"geodesic":true,"tooltip":"","visible":true,"bounds":{"north":2.0,"east":3.0,"south":1.0,"west":1.0},"fillColor":"rgba(0,0,0,1.00)"};)J"
     "options.strokePosition = google.maps.StrokePosition.INSIDE;var shape = new google.maps.Rectangle(options);" +
         kBaseListeners + mouseOver("    infoWindow.setPosition(this.bounds.getCenter());") +
         "var updateTimer{ID} = undefined;shape.addListener('bounds_changed', function (e) {"
         "  var infoWindow = this.infoWindow || undefined;"
         "  if (infoWindow) infoWindow.setPosition(this.bounds.getCenter());  var self = this;"
         "  if (updateTimer{ID}) clearTimeout(updateTimer{ID});  updateTimer{ID} = setTimeout(function() {"
         "    var result = {};"
         "    result.northEast = {lat: self.getBounds().getNorthEast().lat(), lng: self.getBounds().getNorthEast().lng()};"
         "    result.southWest = {lat: self.getBounds().getSouthWest().lat(), lng: self.getBounds().getSouthWest().lng()};"
         "    triggerServerEvent('shapeChangedRect', ['{ID}', JSON.stringify(result)]);  }, 250);});"},
    {"PolylineEmptyJSON", [] { return Form{json(New<Shapes::Polyline>(points({}))->toJSON()), {}}; },
     R"J({"geodesic":true,"tooltip":"","visible":true,"path":[],"icons":[]})J"},
    {"PolylineSkipsNilKeepsQueryPointAsNull",
     [] {
       auto icons = New<std::vector<Ref<IconSequence>>>();
       // A nil icon is skipped, so the output holds just the one that follows.
       icons->push_back(nullptr);
       icons->push_back(New<IconSequence>(nullptr, QStringLiteral("100%")));
       // Three entries give two in the text: the nil is dropped, but the query point is an object
       // without JSON and stays as null.
       auto line = New<Shapes::Polyline>(points({pt(1, 2), nullptr, New<Point>(QStringLiteral("Berlin"))}), icons);
       return Form{json(line->toJSON()), {}};
     },
     R"J({"geodesic":true,"tooltip":"","visible":true,"path":[{"lat":1.0,"lng":2.0},null],)J"
     R"J("icons":[{"fixedRotation":false,"offset":"100%","repeat":"0"}]})J"},
    {"PolylineScriptPlain",
     [] {
       // A line that is neither editable nor draggable declares the timer but gets no path
       // listeners, since the user cannot change it.
       auto line = New<Shapes::Polyline>(points({pt(1, 2)}));
       return Form{line->toJavaScript(QString()), line->ID()};
     },
     R"J(var shape = new google.maps.Polyline({"geodesic":true,"tooltip":"","visible":true,"path":[{"lat":1.0,"lng":2.0}],"icons":[]});)J"
     "var self = shape;" +
         kBaseListeners + mouseOver(kPathPlacing) + "var updateTimer{ID} = undefined;"},
    {"PolylineScriptEditableDraggable",
     [] {
       auto line = New<Shapes::Polyline>(points({}));
       // With both flags set, all four path reports are expected after the timer's declaration.
       // The empty path shows that the listeners do not depend on there being points.
       line->Editable(true);
       line->Draggable(true);
       return Form{line->toJavaScript(QString()), line->ID()};
     },
     R"J(var shape = new google.maps.Polyline({"draggable":true,"editable":true,"geodesic":true,"tooltip":"","visible":true,"path":[],"icons":[]});)J"
     "var self = shape;" +
         kBaseListeners + mouseOver(kPathPlacing) + "var updateTimer{ID} = undefined;" +
         allPathReports("shapeChangedLine")},
    {"PolygonDefaultJSON", [] { return Form{json(New<Shapes::Polygon>(points({}))->toJSON()), {}}; },
     R"J({"geodesic":true,"tooltip":"","visible":true,"paths":[],"fillColor":"rgba(0,0,0,1.00)","strokePosition":"CENTER"})J"},
    {"PolygonUnknownStrokePosition",
     [] {
       auto poly = New<Shapes::Polygon>(points({pt(1, 2)}));
       poly->StrokePosition(Shapes::StrokePositions(9));
       // Takes the first two statements, the options and the stroke position; section keeps the
       // semicolon between them but not the one at the end.
       return Form{poly->toJavaScript(QString()).section(';', 0, 1), poly->ID()};
     },
     R"J(var options = {"geodesic":true,"tooltip":"","visible":true,"paths":[{"lat":1.0,"lng":2.0}],"fillColor":"rgba(0,0,0,1.00)","strokePosition":""};)J"
     "options.strokePosition = google.maps.StrokePosition."},
    {"PolygonScriptEditableDraggable",
     [] {
       // Follows the polyline's script with two differences: the options stand in a variable of
       // their own, so that the stroke position can be assigned to it, and the event is
       // shapeChangedPoly.
       auto poly = New<Shapes::Polygon>(points({}));
       poly->Editable(true);
       poly->Draggable(true);
       return Form{poly->toJavaScript(QString()), poly->ID()};
     },
     R"J(var options = {"draggable":true,"editable":true,"geodesic":true,"tooltip":"","visible":true,"paths":[],"fillColor":"rgba(0,0,0,1.00)","strokePosition":"CENTER"};)J"
     "options.strokePosition = google.maps.StrokePosition.CENTER;var shape = new google.maps.Polygon(options);"
     "var self = shape;" +
         kBaseListeners + mouseOver(kPathPlacing) + "var updateTimer{ID} = undefined;" +
         allPathReports("shapeChangedPoly")},

    // ---- Overlays
    {"HeatmapDefault",
     [] { return Form{New<Overlays::Heatmap>(New<std::vector<Ref<WeightedPoint>>>())->toJavaScript(), {}}; },
     R"J(var options = {"gradient":[],"opacity":0.6},     data = [];options.data = data;)J"
     "var heatmap = new google.maps.visualization.HeatmapLayer(options);"},
    {"HeatmapEverythingSet",
     [] {
       auto data = New<std::vector<Ref<WeightedPoint>>>();
       data->push_back(New<WeightedPoint>(pt(1, 2), 0.5));
       data->push_back(New<WeightedPoint>(pt(3, 4), 1));
       // The negative and the fractional coordinate check that numbers are written as they are,
       // without padding or rounding.
       data->push_back(New<WeightedPoint>(pt(-5, 6.25), 2));
       auto h = New<Overlays::Heatmap>(data);
       h->GradientColors = {Color::RGB(255, 0, 0), Color::RGB(0, 0, 255, 255)};
       // An explicit false is written; the default heatmap has no dissipating member.
       h->Dissipating(false);
       // Zero is written for the intensity and for the radius below. The next case sets negative
       // values, which are left out.
       h->MaximumIntensity = 0;
       h->Radius = 0;
       h->Opacity = 1;
       return Form{h->toJavaScript(), {}};
     },
     R"J(var options = {"gradient":["rgba(255,0,0,1.00)","rgba(0,0,255,0.00)"],"dissipating":false,"maxIntensity":0.0,"opacity":1.0,"radius":0},)J"
     "     data = [{location: new google.maps.LatLng(1,2), weight: 0.5},{location: new google.maps.LatLng(3,4), weight: 1},"
     "{location: new google.maps.LatLng(-5,6.25), weight: 2}];options.data = data;"
     "var heatmap = new google.maps.visualization.HeatmapLayer(options);"},
    {"HeatmapBelowThresholdsLeftOut",
     [] {
       auto h = New<Overlays::Heatmap>(New<std::vector<Ref<WeightedPoint>>>());
       h->MaximumIntensity = -1;
       h->Radius = -7;
       // The first two comma-separated parts are the gradient and the opacity. As opacity directly
       // follows gradient and the closing brace directly follows opacity, neither the intensity
       // between them nor the radius behind them was written.
       return Form{h->toJavaScript().section(',', 0, 1), {}};
     },
     R"J(var options = {"gradient":[],"opacity":0.6})J"},
    {"ImageDefault",
     [] {
       // An overlay that is not clickable gets no listeners, so its identity does not occur in the
       // script.
       auto i = New<Overlays::Image>(QStringLiteral("https://example.com/a.png"), New<Bounds>(pt(2, 3), pt(1, 1)));
       return Form{i->toJavaScript(QStringLiteral("viewer")), i->ID()};
     },
     R"J(var imageOverlay = new google.maps.GroundOverlay('https://example.com/a.png', {"north":2.0,"east":3.0,"south":1.0,"west":1.0}, {"opacity":1.0,"clickable":false});)J"},
    {"ImageClickable",
     [] {
       auto i = New<Overlays::Image>(QStringLiteral("a.png"), New<Bounds>(pt(2, 3), pt(1, 1)));
       // Turns on the two listeners as well as the option. Each sends the overlay's identity and
       // the clicked position.
       i->Clickable(true);
       i->Opacity(0.25);
       return Form{i->toJavaScript(QString()), i->ID()};
     },
     R"J(var imageOverlay = new google.maps.GroundOverlay('a.png', {"north":2.0,"east":3.0,"south":1.0,"west":1.0}, {"opacity":0.25,"clickable":true});)J"
     "imageOverlay.addListener('click', function(e) {  var position = {lat: e.latLng.lat(), lng: e.latLng.lng()};"
     "  triggerServerEvent('imageOverlayClick', ['{ID}', position]);});"
     "imageOverlay.addListener('dblclick', function(e) {  var position = {lat: e.latLng.lat(), lng: e.latLng.lng()};"
     "  triggerServerEvent('imageOverlayDoubleClick', ['{ID}', position]);});"},
    {"ImageAddressEscaped",
     [] {
       // The address stands in a single-quoted script string, so quotes, the line break and the
       // backslash must all come out escaped. The expected text is a raw string, where \n is a
       // backslash and a letter. The address has no comma, so section cuts right behind the
       // literal.
       auto i = New<Overlays::Image>(QStringLiteral("x');alert(\"1\");//\n\\"), New<Bounds>(pt(0, 0), pt(0, 0)));
       return Form{i->toJavaScript(QString()).section(',', 0, 0), i->ID()};
     },
     R"J(var imageOverlay = new google.maps.GroundOverlay('x\');alert(\"1\");//\n\\')J"},
};

class MapForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(MapForms, TextIsExact) {
  const FormCase& c = GetParam();
  const Form form = c.make();
  // A copy, because replace changes the string in place and the parameter is shared and const.
  QString expected = c.expected;
  expected.replace(QStringLiteral("{ID}"), form.id);
  // Compared as std::string, which gtest prints as readable text when the two differ.
  EXPECT_EQ(form.text.toStdString(), expected.toStdString());
  EXPECT_FALSE(form.text.contains(QLatin1Char('\n'))) << "a script is one line";
}

// ValuesIn copies the table, and the lambda turns each case's name into the test's name, so one
// form can be run by its name.
INSTANTIATE_TEST_SUITE_P(AllClasses, MapForms, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// ---- Points and identities ------------------------------------------------------------

TEST(MapPoint, IsCoordinateOnlyWhenAnyCoordinateIsNotZero) {
  EXPECT_FALSE(pt(0, 0)->isCoordinate());
  EXPECT_TRUE(pt(0, -1)->isCoordinate());
  // The comparison with zero is exact, without a tolerance: even a billionth of a degree makes a
  // coordinate. The real place 0,0 therefore counts as none, though its JSON is still written.
  EXPECT_TRUE(pt(1e-9, 0)->isCoordinate());
  EXPECT_FALSE(New<Point>(QStringLiteral("Berlin"))->isCoordinate());
  EXPECT_FALSE(pt(std::nan(""), 0)->isCoordinate()) << "NaN counts as 0";
  auto query = New<Point>(QStringLiteral("Berlin"));
  query->Latitude(52);
  // isCoordinate looks at the numbers alone and ignores the query text.
  EXPECT_TRUE(query->isCoordinate());
}

TEST(MapIdentity, TwentyFiveLettersDrawnIndependently) {
  // Letters only, because the identity is pasted into script variable names such as
  // updateTimer{ID} and into quoted texts, where it must need no escaping.
  const QRegularExpression letters(QStringLiteral("^[a-zA-Z]{25}$"));
  QStringList ids{pt(1, 1)->ID(), New<Marker>(QString(), pt(1, 1))->ID(), New<Popup>(QString(), pt(1, 1))->ID(),
                  defaultRoute()->ID(), New<Shapes::Circle>(pt(1, 1), 1)->ID(),
                  New<Overlays::Heatmap>(New<std::vector<Ref<WeightedPoint>>>())->ID(),
                  New<Overlays::Image>(QString(), New<Bounds>(pt(0, 0), pt(0, 0)))->ID(),
                  New<Directions::Waypoint>(nullptr, false)->ID(), New<Shapes::Shape>()->ID(),
                  New<Shapes::Circle>()->ID(), New<Shapes::Rectangle>()->ID(), New<Shapes::Polyline>()->ID(),
                  New<Shapes::Polygon>()->ID()};
  for (const QString& id : ids) EXPECT_TRUE(letters.match(id).hasMatch()) << id.toStdString();
  ids.removeDuplicates();
  // Thirteen objects are in the list. With 25 letters out of 52 a chance repeat is practically
  // impossible, so a lower count means that objects share an identity.
  EXPECT_EQ(ids.size(), 13);
}

TEST(MapIdentity, AssignableIdentitiesTakeLettersOnly) {
  auto waypoint = New<Directions::Waypoint>(nullptr, false);
  waypoint->ID(QStringLiteral("Stop"));
  EXPECT_EQ(waypoint->ID(), QStringLiteral("Stop"));
  auto heatmap = New<Overlays::Heatmap>(New<std::vector<Ref<WeightedPoint>>>());
  auto image = New<Overlays::Image>(QString(), New<Bounds>(pt(0, 0), pt(0, 0)));
  image->ID(QStringLiteral("Overlay"));
  EXPECT_EQ(image->ID(), QStringLiteral("Overlay"));
  // Covers a missing identity, a digit, quotes and brackets, a blank, and a letter outside a to z.
  // The last one matters because a general "is a letter" test would accept it.
  for (const QString& bad : {QString(), QStringLiteral("a1"), QStringLiteral("x']);alert(1);//"),
                             QStringLiteral("a b"), QStringLiteral("ä")}) {
    EXPECT_THROW(waypoint->ID(bad), fw::InvalidArgumentException) << bad.toStdString();
    EXPECT_THROW(heatmap->ID(bad), fw::InvalidArgumentException) << bad.toStdString();
    EXPECT_THROW(image->ID(bad), fw::InvalidArgumentException) << bad.toStdString();
  }
  // The check has to come before the assignment, so that a caller who catches the exception still
  // has the object it had.
  EXPECT_EQ(waypoint->ID(), QStringLiteral("Stop")) << "a refused identity changes nothing";
  EXPECT_TRUE(image->toJavaScript(QString()).contains(QStringLiteral("imageOverlay"))) << "still makes its script";
}

// ---- Scripts: counts and escaping ------------------------------------------------------

TEST(MapRoute, IdentityAppearsSixTimesAndHostileSettingsStayInsideTheirStrings) {
  auto route = defaultRoute();
  // Four uses in the timer's name and one in each server event, as laid out in routeScript.
  EXPECT_EQ(route->toJavaScript(QString()).count(route->ID()), 6);

  // The address is a static setting of Geocoder and other cases expect the default, so it is saved
  // here and put back before the first check that could fail.
  const QString savedBase = Geocoder::BaseURL();
  Geocoder::BaseURL(QStringLiteral("https://geo.example/'+alert(1)+'/"));
  route->APIKey(QStringLiteral("a.b.c&key=x'\""));
  route->ResolveNames(true);
  const QString js = route->toJavaScript(QString());
  Geocoder::BaseURL(savedBase);
  // The address is escaped as script text: its quotes become \' and stay inside the literal.
  EXPECT_TRUE(js.contains(QStringLiteral("request.open('GET', 'https://geo.example/\\'+alert(1)+\\'/maps/api/geocode")))
      << js.toStdString();
  // The key is percent-encoded instead, as it is part of a query. That also turns its quotes into
  // %27 and %22, so they cannot end the literal either.
  EXPECT_TRUE(js.contains(QStringLiteral("'&key=a.b.c%26key%3Dx%27%22', false);"))) << js.toStdString();
  EXPECT_EQ(js.count(QStringLiteral("var request = new XMLHttpRequest();")), 2);
}

TEST(MapShapes, BaseListenersNameTheIdentityFourTimes) {
  auto circle = New<Shapes::Circle>(pt(1, 2), 3);
  // The qualified call bypasses the circle's override and yields just the part that the base class
  // adds to each shape's script.
  const QString js = circle->Shapes::Shape::toJavaScript(QString());
  EXPECT_EQ(js.count(circle->ID()), 4);
  // replace works in place, so it is applied to a copy of the shared constant.
  EXPECT_EQ(js, QString(kBaseListeners).replace(QStringLiteral("{ID}"), circle->ID()));
}

TEST(MapShapes, StrokePositionReachesOnlyTheScriptOfCircleAndRectangle) {
  auto circle = New<Shapes::Circle>(pt(1, 2), 3);
  const QString before = circle->toJSON()->ToString();
  circle->StrokePosition(Shapes::StrokePositions::Inside);
  // A circle's JSON is the same before and after the change; a polygon, in contrast, does write
  // strokePosition into its JSON.
  EXPECT_EQ(circle->toJSON()->ToString(), before);
  EXPECT_FALSE(before.contains(QStringLiteral("strokePosition")));
}

TEST(MapShapes, PolylineSharesTheCallersList) {
  PointList path = points({pt(1, 2)});
  auto line = New<Shapes::Polyline>(path);
  // Added after the line was made: the shape holds the caller's list and not a copy, so later
  // points show up in its next JSON or script.
  path->push_back(pt(3, 4));
  EXPECT_EQ(line->path.get(), path.get());
  EXPECT_TRUE(line->toJSON()->ToString().contains(QStringLiteral("{\"lat\":3.0,\"lng\":4.0}")));
}

// Shapes made with no arguments each get lists of their own.
TEST(MapShapes, ShapesMadeEmptyShareNoList) {
  auto a = New<Shapes::Polyline>(), b = New<Shapes::Polyline>();
  auto c = New<Shapes::Polygon>(), d = New<Shapes::Polygon>();
  // Changes the lists of one line and one polygon; a default list shared between objects would
  // make the others non-empty too.
  a->path->push_back(pt(1, 2));
  a->icons->push_back(New<IconSequence>(nullptr, QStringLiteral("50%")));
  c->path->push_back(pt(1, 2));
  EXPECT_TRUE(b->path->empty());
  EXPECT_TRUE(b->icons->empty());
  EXPECT_TRUE(d->path->empty());
  EXPECT_NE(a->path.get(), c->path.get());
}

// ---- Overrides ----------------------------------------------------------------------------
// A subclass's versions of the objects' own operations are the ones their
// forms are made from: a route's waypoints, the shapes' stroke position
// word. Each subclass overrides its class's operations, so it compiles only
// while each is virtual.

class OwnWaypoint : public Directions::Waypoint {
 public:
  using Waypoint::Waypoint;
  // Returns a text that the real waypoint would never produce, so finding it in the route's JSON
  // proves that this version was called.
  Ref<fw::JSONItem> toJSON() const override { return New<fw::JSONItem>(QStringLiteral("{\"own\":true}")); }
};

// One template serves circle, rectangle and polygon. The inherited constructors let each be made
// like its base, and the ignored argument means that OWN appears for whatever position is set.
template <typename S>
class OwnStroke : public S {
 public:
  using S::S;
  QString strokePositionToString(Shapes::StrokePositions) const override { return QStringLiteral("OWN"); }
};

struct OverrideCase {
  const char* name;
  std::function<QString()> form;
  // A fragment to be found in the form, not the whole text; the exact texts are the business of
  // kForms.
  const char* expected;
};

class MapOverrides : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(MapOverrides, TheFormIsMadeWithTheSubclasssOperation) {
  const QString form = GetParam().form();
  EXPECT_TRUE(form.contains(QLatin1String(GetParam().expected))) << form.toStdString();
}

// The polygon has two cases because its stroke position word goes into both the JSON and the
// script, and either could be made without the overridden operation.
INSTANTIATE_TEST_SUITE_P(
    Objects, MapOverrides,
    ::testing::Values(
        OverrideCase{"RouteJSONTakesEachWaypointsJSON",
                     [] {
                       auto route = New<Directions::Route>(pt(1, 2), pt(3, 4));
                       // The list holds references to the base class, so the route reaches this
                       // toJSON by virtual dispatch alone.
                       route->waypoints().push_back(New<OwnWaypoint>(pt(5, 6), false));
                       return json(route->toJSON());
                     },
                     "\"waypoints\":[{\"own\":true}]"},
        OverrideCase{"CircleScript",
                     [] { return New<OwnStroke<Shapes::Circle>>(pt(1, 2), 3)->toJavaScript(QString()); },
                     "google.maps.StrokePosition.OWN;"},
        OverrideCase{"RectangleScript",
                     [] {
                       return New<OwnStroke<Shapes::Rectangle>>(New<Bounds>(pt(2, 2), pt(1, 1)))
                           ->toJavaScript(QString());
                     },
                     "google.maps.StrokePosition.OWN;"},
        OverrideCase{"PolygonJSON", [] { return json(New<OwnStroke<Shapes::Polygon>>(points({pt(1, 2)}))->toJSON()); },
                     "\"strokePosition\":\"OWN\""},
        OverrideCase{"PolygonScript",
                     [] { return New<OwnStroke<Shapes::Polygon>>(points({pt(1, 2)}))->toJavaScript(QString()); },
                     "google.maps.StrokePosition.OWN;"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Nil values the operations have to read -------------------------------------------

TEST(MapNil, OperationsThatReadANilValueRaiseNilObject) {
  // Nil is an error just where an operation needs the value. A waypoint without a location or an
  // icon sequence without a symbol is allowed and has its own expected text in kForms.
  EXPECT_THROW(New<Bounds>(nullptr, pt(1, 1))->toJSON(), fw::NilObjectException);
  EXPECT_THROW(New<WeightedPoint>(nullptr, 1)->toJavaScript(), fw::NilObjectException);
  EXPECT_THROW(New<Marker>(QString(), nullptr)->toJavaScript(), fw::NilObjectException);
  EXPECT_THROW(New<Popup>(QString(), nullptr)->toJSON(), fw::NilObjectException);
  EXPECT_THROW(New<Directions::Route>(pt(1, 1), nullptr)->toJavaScript(QString()), fw::NilObjectException);
  EXPECT_THROW(New<Shapes::Circle>(nullptr, 1)->toJavaScript(QString()), fw::NilObjectException);
  EXPECT_THROW(New<Shapes::Rectangle>(nullptr)->toJSON(), fw::NilObjectException);
  // PointList() is a nil list and raises, while the empty list of PolylineEmptyJSON is valid and
  // gives "path":[].
  EXPECT_THROW(New<Shapes::Polyline>(PointList())->toJSON(), fw::NilObjectException);
  // Made with no arguments, a circle has no centre and a rectangle no bounds yet.
  EXPECT_THROW(New<Shapes::Circle>()->toJSON(), fw::NilObjectException);
  EXPECT_THROW(New<Shapes::Rectangle>()->toJavaScript(QString()), fw::NilObjectException);
  auto data = New<std::vector<Ref<WeightedPoint>>>();
  // A nil entry in a heatmap's data raises, unlike a nil point in a polyline, which is skipped.
  data->push_back(nullptr);
  EXPECT_THROW(New<Overlays::Heatmap>(data)->toJavaScript(), fw::NilObjectException);
  EXPECT_THROW(New<Overlays::Image>(QString(), nullptr)->toJavaScript(QString()), fw::NilObjectException);
}

// ---- Image overlay -----------------------------------------------------------------------

TEST(MapImage, PictureBecomesOneLinePngDataAddress) {
  auto picture = New<fw::Picture>(40, 30);
  auto image = New<Overlays::Image>(picture, New<Bounds>(pt(2, 3), pt(1, 1)));
  const QString url = image->PictureURL();
  ASSERT_TRUE(url.startsWith(QStringLiteral("data:image/png;base64,"))) << url.left(40).toStdString();
  // The address is pasted into a one-line script, so the base64 text must not be wrapped into
  // lines.
  EXPECT_FALSE(url.contains(QLatin1Char('\n')) || url.contains(QLatin1Char('\r')));
  // The prefix alone is 22 characters long, so more than 60 means that image data follows it.
  EXPECT_GT(url.size(), 60);
  // The typed nil selects the constructor that takes a picture; no picture gives an empty address
  // instead of raising.
  EXPECT_TRUE(New<Overlays::Image>(Ref<fw::Picture>(), New<Bounds>(pt(2, 3), pt(1, 1)))->PictureURL().isEmpty());
}

TEST(MapImage, OpacityIsKeptWithinZeroAndOne) {
  auto image = New<Overlays::Image>(QString(), New<Bounds>(pt(2, 3), pt(1, 1)));
  EXPECT_EQ(image->Opacity(), 1.0);
  EXPECT_FALSE(image->Clickable());
  // The setter limits the value and does not refuse it: 1.5 is stored as 1.0 and -0.2 as 0.0,
  // while 0.3 passes unchanged.
  image->Opacity(1.5);
  EXPECT_EQ(image->Opacity(), 1.0);
  image->Opacity(-0.2);
  EXPECT_EQ(image->Opacity(), 0.0);
  image->Opacity(0.3);
  EXPECT_EQ(image->Opacity(), 0.3);
}

// ---- Text helpers --------------------------------------------------------------------------

TEST(MapText, ScriptStringCannotEndItsLiteralOrLine) {
  // Besides quotes and backslash, the text holds what could break a one-line script: line ends, a
  // control character, a closing script tag and U+2028, which JavaScript treats as a line
  // terminator. Escaping < is enough to break up the tag, so > stays as it is.
  const QString s = fw::ScriptString(QStringLiteral("a'b\"c\\d\ne\r\x01</script>\u2028"));
  EXPECT_EQ(s, QStringLiteral("a\\'b\\\"c\\\\d\\ne\\r\\u0001\\u003c/script>\\u2028"));
}

}  // namespace
