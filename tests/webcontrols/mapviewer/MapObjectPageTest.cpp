// Map objects on the viewer's real page with the stand-in map service:
// placed once the map exists, the marker's HTML tooltip on hover, updates
// and removals on the page objects, and the page's reports of them; each
// shape made empty, filled afterwards, then drawn on the map.

#include "tests/webcontrols/mapviewer/MapTestViewer.h"

#include "services/maps/KestovaMapSymbol.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using kestova::test::MapPageTest;

fw::Ref<KestovaMap::Point> latLngOf(double lat, double lng) { return fw::New<KestovaMap::Point>(lat, lng); }

class MapObjectPage : public MapPageTest {
 protected:
  // The viewer's events in the order raised.
  QStringList raised;

  void waitOpening() {
    waitMap();
    ASSERT_TRUE(WaitUntil([&] { return raised.contains(QStringLiteral("Opening")); })) << "no Opening";
  }
  int count(const QString& call) {
    return Eval(QStringLiteral("window.__calls.filter(function (c) { return c[0] === '%1'; }).length").arg(call))
        .IntegerValue();
  }
  // A page expression over the map element's data, as text.
  QString page(const QString& expression) {
    return Eval(QStringLiteral("(function () { var data = $('#Map1_map').data(); return String(") + expression +
                QStringLiteral("); })()"))
        .ToString();
  }
};

TEST_F(MapObjectPage, MarkersWaitForTheMapShowTheirTooltipAndLeaveTheMap) {
  add();
  viewer->Ready = [&] { raised << QStringLiteral("Ready"); };
  viewer->Opening = [&] { raised << QStringLiteral("Opening"); };
  viewer->MarkerPositionChanged = [&](const KestovaMapViewer::MarkerRef&) { raised << QStringLiteral("Moved"); };
  viewer->Pressed = [&](int64_t x, int64_t y, const KestovaMapViewer::PointRef& p) {
    raised << QStringLiteral("Pressed %1 %2 %3").arg(x).arg(y).arg(p->Latitude());
  };
  viewer->MapTypeChanged = [&] { raised << QStringLiteral("MapTypeChanged"); };
  const auto early = fw::New<KestovaMap::Marker>(QStringLiteral("early"), latLngOf(1, 2));
  early->Tooltip(QStringLiteral("<b>x</b><br />y"));
  const auto gone = fw::New<KestovaMap::Marker>(QStringLiteral("gone"), latLngOf(3, 4));
  viewer->AddMarker(early);
  viewer->AddMarker(gone);
  viewer->AddMarker(early);  // refused: already held
  viewer->RemoveMarker(gone);
  waitOpening();
  EXPECT_EQ(raised, (QStringList{"Ready", "Opening"}));
  // Placed once; the one removed before never reaches the page.
  EXPECT_EQ(count(QStringLiteral("Marker")), 1);
  EXPECT_EQ(page(QStringLiteral("data.markers.length")), QStringLiteral("1"));
  EXPECT_EQ(page(QStringLiteral("data.markers[0].id")), early->ID());
  EXPECT_EQ(page(QStringLiteral("data.markers[0].map === data.map")), QStringLiteral("true"));

  // The tooltip is HTML: bold over two lines while the pointer is on the marker.
  Eval(QStringLiteral("$('#Map1_map').data('markers')[0].__fire('mouseover'); 0"));
  EXPECT_EQ(Eval(QStringLiteral("document.querySelectorAll('.standin-infowindow').length")), fw::Variant(1));
  EXPECT_EQ(Eval(QStringLiteral("document.querySelector('.standin-infowindow b').textContent")),
            fw::Variant(QStringLiteral("x")));
  EXPECT_EQ(Eval(QStringLiteral("document.querySelectorAll('.standin-infowindow br').length")), fw::Variant(1));
  EXPECT_EQ(Eval(QStringLiteral("document.querySelector('.standin-infowindow').textContent")),
            fw::Variant(QStringLiteral("xy")));
  Eval(QStringLiteral("$('#Map1_map').data('markers')[0].__fire('mouseout'); 0"));
  EXPECT_EQ(Eval(QStringLiteral("document.querySelectorAll('.standin-infowindow').length")), fw::Variant(0));

  // Updates reach the page marker; an unknown animation leaves the running one.
  early->AnimationType(KestovaMap::Marker::AnimationTypes::Bounce);
  early->AnimationType(KestovaMap::Marker::AnimationTypes(5));
  early->Opacity(0.5);
  EXPECT_EQ(page(QStringLiteral("data.markers[0].animation")), QStringLiteral("BOUNCE"));
  EXPECT_EQ(page(QStringLiteral("data.markers[0].opacity")), QStringLiteral("0.5"));

  // A drag on the page: the position comes back through the marker.
  Eval(
      QStringLiteral("var m = $('#Map1_map').data('markers')[0]; m.position = new google.maps.LatLng(5.5, 6.5);"
                     "m.__fire('dragend'); 0"));
  ASSERT_TRUE(WaitUntil([&] { return raised.contains(QStringLiteral("Moved")); }));
  EXPECT_EQ(early->Position()->Latitude(), 5.5);
  EXPECT_EQ(count(QStringLiteral("Marker.setPosition")), 1);

  // The map's own reports, through the page's listeners.
  raised.clear();
  Eval(
      QStringLiteral("window.__fire('click', {domEvent: {x: 12.9, y: -3.7}, latLng: new google.maps.LatLng(1.5, 2)});"
                     "window.__map.options.heading = 90; window.__fire('heading_changed');"
                     "window.__map.options.mapTypeId = 'satellite'; window.__fire('maptypeid_changed'); 0"));
  ASSERT_TRUE(WaitUntil([&] { return raised.contains(QStringLiteral("MapTypeChanged")); }));
  EXPECT_EQ(raised, (QStringList{"Pressed 12 -3 1.5", "MapTypeChanged"}));
  EXPECT_EQ(viewer->MapType(), KestovaMapViewer::MapTypes::Satellite);
  EXPECT_EQ(viewer->Heading(), 0);

  // Removed: still in the page's array, off the map; a later marker is placed at once.
  viewer->RemoveMarker(early);
  const auto late = fw::New<KestovaMap::Marker>(QStringLiteral("late"), latLngOf(7, 8));
  viewer->AddMarker(late);
  EXPECT_EQ(page(QStringLiteral("data.markers.length")), QStringLiteral("2"));
  EXPECT_EQ(page(QStringLiteral("data.markers[0].map")), QStringLiteral("null"));
  EXPECT_EQ(page(QStringLiteral("data.markers[1].map === data.map")), QStringLiteral("true"));
  viewer->RemoveAllMarkers();
  EXPECT_EQ(page(QStringLiteral("data.markers.length")), QStringLiteral("2"));
  EXPECT_EQ(page(QStringLiteral("data.markers[1].map")), QStringLiteral("null"));
}

TEST_F(MapObjectPage, PopupsRoutesShapesAndOverlays) {
  add();
  viewer->APIKey(QStringLiteral("k"));
  viewer->Opening = [&] { raised << QStringLiteral("Opening"); };
  viewer->PopupHidden = [&](const KestovaMapViewer::PopupRef&) { raised << QStringLiteral("PopupHidden"); };
  waitOpening();
  viewer->HasDirectionsSidebar(false);

  // A popup is made closed; Show opens it; the close button reports back.
  const auto p = fw::New<KestovaMap::Popup>(QStringLiteral("<i>hi</i>"), latLngOf(1, 2));
  viewer->AddPopup(p);
  const QString popup = QStringLiteral("data.popups.") + p->ID();
  EXPECT_EQ(page(popup + QStringLiteral(".isOpen()")), QStringLiteral("false"));
  p->Visible(true);
  EXPECT_EQ(page(popup + QStringLiteral(".isOpen()")), QStringLiteral("true"));
  p->Visible(true);
  EXPECT_EQ(count(QStringLiteral("InfoWindow.open")), 1);
  Eval(QStringLiteral("var w = $('#Map1_map').data('popups')['") + p->ID() +
       QStringLiteral("']; w.close(); w.__fire('closeclick'); 0"));
  ASSERT_TRUE(WaitUntil([&] { return raised.contains(QStringLiteral("PopupHidden")); }));
  EXPECT_FALSE(p->Visible());

  // A route: requested and drawn without a panel; a change rebuilds it; removal takes the rebuilt one off.
  const auto r = fw::New<KestovaMap::Directions::Route>(latLngOf(1, 2), latLngOf(3, 4));
  viewer->AddRoute(r);
  const QString route = QStringLiteral("data.routes.") + r->ID();
  EXPECT_EQ(count(QStringLiteral("DirectionsService.route")), 1);
  EXPECT_EQ(page(route + QStringLiteral(".renderer.map === data.map")), QStringLiteral("true"));
  r->StrokeColor(fw::Color::RGB(200, 0, 0));
  EXPECT_EQ(count(QStringLiteral("DirectionsService.route")), 2);
  EXPECT_EQ(page(QStringLiteral("window.__objects.filter(function (o) { return o.kind === 'DirectionsRenderer' && "
                                "o.map; }).length")),
            QStringLiteral("1"));
  r->AvoidTolls(true);
  EXPECT_EQ(count(QStringLiteral("DirectionsRenderer.setPanel")), 0);
  viewer->RemoveRoute(r);
  EXPECT_EQ(page(QStringLiteral("Object.keys(data.routes).length")), QStringLiteral("0"));
  EXPECT_EQ(page(QStringLiteral("window.__objects.filter(function (o) { return o.kind === 'DirectionsRenderer' && "
                                "o.map; }).length")),
            QStringLiteral("0"));

  // A shape and an overlay: placed, updated, removed.
  const auto circle = fw::New<KestovaMap::Shapes::Circle>(latLngOf(1, 2), 100);
  viewer->AddShape(circle);
  const QString shape = QStringLiteral("data.shapes.") + circle->ID();
  EXPECT_EQ(page(shape + QStringLiteral(".map === data.map")), QStringLiteral("true"));
  circle->Radius(250);
  EXPECT_EQ(page(shape + QStringLiteral(".options.radius")), QStringLiteral("250"));

  const auto overlay = fw::New<KestovaMap::Overlays::Image>(
      QStringLiteral("data:image/png;base64,AA=="), fw::New<KestovaMap::Bounds>(latLngOf(2, 2), latLngOf(1, 1)));
  viewer->AddImageOverlay(overlay);
  overlay->Opacity(0.5);
  EXPECT_EQ(page(QStringLiteral("data.imageOverlays.") + overlay->ID() + QStringLiteral(".options.opacity")),
            QStringLiteral("0.5"));

  viewer->RemoveAllShapes();
  viewer->RemoveAllImageOverlays();
  viewer->RemoveAllPopups();
  EXPECT_EQ(
      page(QStringLiteral("window.__objects.filter(function (o) { return o.kind === 'Circle' && o.map; }).length")),
      QStringLiteral("0"));
  EXPECT_EQ(page(QStringLiteral("Object.keys(data.shapes).length + Object.keys(data.imageOverlays).length + "
                                "Object.keys(data.popups).length")),
            QStringLiteral("0"));

  // A heat map the page no longer holds: its removal stops with a script error.
  auto points = fw::New<std::vector<fw::Ref<KestovaMap::WeightedPoint>>>();
  points->push_back(fw::New<KestovaMap::WeightedPoint>(latLngOf(1, 1), 1.0));
  const auto heatmap = fw::New<KestovaMap::Overlays::Heatmap>(points);
  viewer->AddHeatmap(heatmap);
  EXPECT_EQ(page(QStringLiteral("data.heatmaps.") + heatmap->ID() + QStringLiteral(".map === data.map")),
            QStringLiteral("true"));
  Eval(QStringLiteral("$('#Map1_map').data('heatmaps', {}); 0"));
  viewer->RemoveHeatmap(heatmap);
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_TRUE(WaitUntil([&] { return !viewer->debug.filter(QStringLiteral("setMap")).isEmpty(); }));
  EXPECT_TRUE(viewer->heatmaps_.empty());
  TakeMessages();
}

// ---- Shapes made empty, then filled -----------------------------------------------------------

struct EmptyShapeCase {
  const char* name;
  const char* kind;  // the map service's class the page makes
  // Made with no arguments, then filled through its properties and lists.
  std::function<KestovaMapViewer::ShapeRef()> make;
  // Its options on the page, as text, once drawn.
  const char* options;
  const char* drawn;
  // A change made after the shape is on the map, and the options after it.
  std::function<void(const KestovaMapViewer::ShapeRef&)> change;
  const char* changed;
};

void PrintTo(const EmptyShapeCase& c, std::ostream* os) { *os << c.name; }

KestovaMap::PointList Path(std::initializer_list<std::pair<double, double>> points) {
  auto path = fw::New<std::vector<fw::Ref<KestovaMap::Point>>>();
  for (const auto& [lat, lng] : points) path->push_back(latLngOf(lat, lng));
  return path;
}

template <typename T>
T& As(const KestovaMapViewer::ShapeRef& shape) {
  return static_cast<T&>(*shape);
}

const EmptyShapeCase kEmptyShapes[] = {
    {"Circle", "Circle",
     [] {
       auto c = fw::New<KestovaMap::Shapes::Circle>();
       c->Center(latLngOf(1, 2));
       c->Radius(100);
       return c;
     },
     "JSON.stringify([o.center, o.radius])", R"([{"lat":1,"lng":2},100])",
     [](const KestovaMapViewer::ShapeRef& s) { As<KestovaMap::Shapes::Circle>(s).Radius(250); },
     R"([{"lat":1,"lng":2},250])"},
    {"Rectangle", "Rectangle",
     [] {
       auto r = fw::New<KestovaMap::Shapes::Rectangle>();
       r->Bounds(fw::New<KestovaMap::Bounds>(latLngOf(2, 3), latLngOf(1, 1)));
       return r;
     },
     "JSON.stringify(o.bounds)", R"({"north":2,"east":3,"south":1,"west":1})",
     [](const KestovaMapViewer::ShapeRef& s) {
       As<KestovaMap::Shapes::Rectangle>(s).Bounds(fw::New<KestovaMap::Bounds>(latLngOf(4, 4), latLngOf(1, 1)));
     },
     R"({"north":4,"east":4,"south":1,"west":1})"},
    // The lists the empty line was made with are its own: filled in place,
    // and grown after it is on the map, then pushed by Update.
    {"Polyline", "Polyline",
     [] {
       auto line = fw::New<KestovaMap::Shapes::Polyline>();
       line->path->push_back(latLngOf(1, 2));
       line->path->push_back(latLngOf(3, 4));
       line->icons->push_back(fw::New<KestovaMap::IconSequence>(nullptr, QStringLiteral("100%")));
       return line;
     },
     "JSON.stringify([o.path, o.icons.length])", R"([[{"lat":1,"lng":2},{"lat":3,"lng":4}],1])",
     [](const KestovaMapViewer::ShapeRef& s) {
       As<KestovaMap::Shapes::Polyline>(s).path->push_back(latLngOf(5, 6));
       s->Update();
     },
     R"([[{"lat":1,"lng":2},{"lat":3,"lng":4},{"lat":5,"lng":6}],1])"},
    {"Polygon", "Polygon",
     [] {
       auto poly = fw::New<KestovaMap::Shapes::Polygon>();
       for (const auto& [lat, lng] : {std::pair(1, 1), std::pair(1, 2), std::pair(2, 2)})
         poly->path->push_back(latLngOf(lat, lng));
       return poly;
     },
     "JSON.stringify(o.paths)", R"([{"lat":1,"lng":1},{"lat":1,"lng":2},{"lat":2,"lng":2}])",
     [](const KestovaMapViewer::ShapeRef& s) {
       As<KestovaMap::Shapes::Polygon>(s).path = Path({{5, 5}, {5, 6}, {6, 6}});
       s->Update();
     },
     R"([{"lat":5,"lng":5},{"lat":5,"lng":6},{"lat":6,"lng":6}])"},
};

class EmptyShapePage : public MapObjectPage, public ::testing::WithParamInterface<EmptyShapeCase> {};

TEST_P(EmptyShapePage, MadeEmptyThenFilledIsDrawnOnTheMap) {
  const EmptyShapeCase& c = GetParam();
  add();
  viewer->Opening = [&] { raised << QStringLiteral("Opening"); };
  waitOpening();
  const KestovaMapViewer::ShapeRef shape = c.make();
  viewer->AddShape(shape);
  const QString object = QStringLiteral("data.shapes.") + shape->ID();
  const auto options = [&] {
    return page(QStringLiteral("(function (o) { return ") + QLatin1String(c.options) + QStringLiteral("; })(") +
                object + QStringLiteral(".options)"));
  };
  EXPECT_EQ(page(object + QStringLiteral(".kind")), QLatin1String(c.kind));
  EXPECT_EQ(page(object + QStringLiteral(".map === data.map")), QStringLiteral("true"));
  EXPECT_EQ(options(), QLatin1String(c.drawn));
  c.change(shape);
  EXPECT_EQ(options(), QLatin1String(c.changed));
  EXPECT_EQ(page(QStringLiteral("window.__objects.filter(function (o) { return o.kind === '") +
                 QLatin1String(c.kind) + QStringLiteral("'; }).length")),
            QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, EmptyShapePage, ::testing::ValuesIn(kEmptyShapes),
                         [](const ::testing::TestParamInfo<EmptyShapeCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
