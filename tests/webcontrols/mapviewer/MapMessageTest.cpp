// The page's messages as the viewer reads them (handed over as the base
// does, without a page): state taken over without scripts, events raised,
// reports of the wrong shape ignored; and the shapes' geometry from the page.

#include "tests/webcontrols/mapviewer/MapTestViewer.h"

#include <gtest/gtest.h>

namespace {

using Point = KestovaMap::Point;

// Makes a new point on each call. Tests can thus compare references to tell whether an object was
// replaced, even where the coordinates would be equal.
fw::Ref<Point> latLng(double lat, double lng) { return fw::New<Point>(lat, lng); }

// Feeds messages to a viewer that has no page. The handlers write one line per event into raised,
// in the order they run, and a test reads that list with take and the sent scripts from the
// viewer.
class MapMessages : public ::testing::Test {
 protected:
  // The viewer is named, given a key and initialized first, and only then are the handlers set. No
  // event from the setup itself can therefore land in raised.
  void SetUp() override {
    viewer.setObjectName(QStringLiteral("Map1"));
    viewer.APIKey(QStringLiteral("k"));
    viewer.mapInit();
    // Drops what the setup sent, so that a later check for no scripts speaks only of the message
    // under test.
    viewer.scripts.clear();
    viewer.Pressed = [&](int64_t x, int64_t y, const KestovaMapViewer::PointRef& p) {
      raised << QStringLiteral("Pressed %1 %2 %3 %4").arg(x).arg(y).arg(p->Latitude()).arg(p->Longitude());
    };
    viewer.DoublePressed = [&](int64_t x, int64_t y, const KestovaMapViewer::PointRef&) {
      raised << QStringLiteral("DoublePressed %1 %2").arg(x).arg(y);
    };
    viewer.PositionChanged = [&] { raised << QStringLiteral("PositionChanged"); };
    viewer.MapTypeChanged = [&] { raised << QStringLiteral("MapTypeChanged"); };
    viewer.ZoomChanged = [&] { raised << QStringLiteral("ZoomChanged"); };
    // Writes down how many scripts had been sent when the event came, which makes the order of
    // script and event visible to the test.
    viewer.MarkerPositionChanged = [&](const KestovaMapViewer::MarkerRef&) {
      raised << QStringLiteral("MarkerPositionChanged after %1 scripts").arg(viewer.scripts.size());
    };
    viewer.MarkerPressed = [&](const KestovaMapViewer::MarkerRef&) { raised << QStringLiteral("MarkerPressed"); };
    viewer.MarkerContextPressed = [&](const KestovaMapViewer::MarkerRef&, int64_t x, int64_t y) {
      raised << QStringLiteral("MarkerContextPressed %1 %2").arg(x).arg(y);
    };
    // The route may be null here, since an error for an unknown id is still raised; the text Nil
    // marks that case.
    viewer.RouteError = [&](const KestovaMapViewer::RouteRef& r, const QString& m) {
      raised << QStringLiteral("RouteError %1 %2").arg(r ? QStringLiteral("route") : QStringLiteral("Nil"), m);
    };
    viewer.RouteChanged = [&](const KestovaMapViewer::RouteRef&) { raised << QStringLiteral("RouteChanged"); };
    viewer.PopupHidden = [&](const KestovaMapViewer::PopupRef&) { raised << QStringLiteral("PopupHidden"); };
    viewer.ShapeChanged = [&](const KestovaMapViewer::ShapeRef&) { raised << QStringLiteral("ShapeChanged"); };
    viewer.ShapePressed = [&](const KestovaMapViewer::ShapeRef&) { raised << QStringLiteral("ShapePressed"); };
    viewer.ImageOverlayPressed = [&](const KestovaMapViewer::ImageRef&, const KestovaMapViewer::PointRef& p) {
      raised << QStringLiteral("ImageOverlayPressed %1 %2").arg(p->Latitude()).arg(p->Longitude());
    };
    viewer.MouseEnter = [&] { raised << QStringLiteral("MouseEnter"); };
    // Events without a handler in this list leave no trace in raised. An empty result can thus
    // mean an ignored message or an event that is not recorded.
    viewer.Opening = [&] { raised << QStringLiteral("Opening"); };
  }
  // Hands over the events so far and empties the list, so each check sees only what happened since
  // the last one.
  QStringList take() {
    QStringList r = raised;
    raised.clear();
    return r;
  }
  TestViewer viewer;
  QStringList raised;
};

// One row of the table. The name also becomes the name of the test, so it must be unique and made
// of letters, digits or underscores. An empty raised list means that no recorded event may come.
struct MessageCase {
  const char* name;
  const char* message;
  const char* content;
  QStringList raised;
};

class MapMessageTable : public MapMessages, public ::testing::WithParamInterface<MessageCase> {};

// Runs once per row on a fresh fixture, so no row depends on the state another one left.
TEST_P(MapMessageTable, RaisesAndSendsNothing) {
  // The content is the text of a JSON array holding the values of the message, as in [1,2,3.5,4.5]
  // for a click: x, y, latitude, longitude.
  viewer.page(QLatin1String(GetParam().message), QLatin1String(GetParam().content));
  EXPECT_EQ(take(), GetParam().raised);
  EXPECT_TRUE(viewer.scripts.isEmpty());
}

// Message names match without regard to case. A click needs four numbers: three are too few, and
// "1" as text is no number. Pixel values are cut toward zero, so -3.7 gives -3 and not -4. An
// unknown marker raises nothing, while an error for an unknown route is still raised, without a
// route. A three-word report needs an object with words and with numeric lat and lng; the last
// rows break one of these at a time.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapMessageTable,
    ::testing::Values(
        MessageCase{"ClickAnyCase", "CLICK", "[1,2,3.5,4.5]", {"Pressed 1 2 3.5 4.5"}},
        MessageCase{"ClickThreeValues", "click", "[1,2,3]", {}},
        MessageCase{"ClickTruncates", "click", "[12.9,-3.7,0,0]", {"Pressed 12 -3 0 0"}},
        // A point past the 64-bit range stops at its ends.
        MessageCase{"ClickBeyondTheRange", "click", "[1e300,-1e300,0,0]",
                    {"Pressed 9223372036854775807 -9223372036854775808 0 0"}},
        MessageCase{"ClickText", "click", "[\"1\",2,3,4]", {}},
        MessageCase{"DoubleClick", "doubleClick", "[5,6,0,0]", {"DoublePressed 5 6"}},
        MessageCase{"ZoomWithoutValue", "zoomChanged", "[]", {}},
        MessageCase{"Zoom", "zoomChanged", "[11]", {"ZoomChanged"}},
        MessageCase{"MouseEnter", "mouseEnter", "[]", {"MouseEnter"}},
        MessageCase{"UnknownMarker", "markerPressed", "[\"nosuchmarker\"]", {}},
        MessageCase{"UnknownMarkerDrag", "markerDragEnd", "[\"nosuchmarker\",1,2]", {}},
        MessageCase{
            "UnknownRouteError", "directionsError", "[\"nosuchroute\",\"NOT_FOUND\"]", {"RouteError Nil NOT_FOUND"}},
        MessageCase{"RouteErrorWithoutTextID", "directionsError", "[5,\"NOT_FOUND\"]", {}},
        MessageCase{"RouteErrorOneValue", "directionsError", "[\"nosuchroute\"]", {}},
        MessageCase{"Heading", "headingChanged", "[90]", {}}, MessageCase{"UnknownName", "somethingElse", "[1]", {}},
        MessageCase{"NilContent", "click", "", {}},
        MessageCase{"W3WWithoutLng", "w3widle", "[{\"coordinates\":{\"lat\":1},\"words\":\"a.b.c\"}]", {}},
        MessageCase{"W3WNotAnObject", "w3widle", "[\"a.b.c\"]", {}},
        MessageCase{"W3WWithoutWords", "w3widle", "[{\"coordinates\":{\"lat\":1,\"lng\":2}}]", {}},
        MessageCase{"W3WCoordinatesText", "w3widle", "[{\"coordinates\":\"1,2\",\"words\":\"a.b.c\"}]", {}},
        MessageCase{"W3WLatText", "w3widle", "[{\"coordinates\":{\"lat\":\"1\",\"lng\":2},\"words\":\"a.b.c\"}]", {}}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// The call in SetUp came before the Opening handler was set, so the single entry belongs to this
// second call.
TEST_F(MapMessages, MapInitRaisesOpening) {
  viewer.mapInit();
  EXPECT_EQ(take(), QStringList{QStringLiteral("Opening")});
}

// The page already shows what it reports, so the viewer stores the value and raises the event but
// sends nothing back. The same values set by the application do send scripts.
TEST_F(MapMessages, StateIsTakenOverWithoutScripts) {
  // Type names are read without regard to case: capitals here, small letters in the next message.
  viewer.page(QStringLiteral("mapTypeChanged"), QStringLiteral("[\"SATELLITE\"]"));
  EXPECT_EQ(viewer.MapType(), KestovaMapViewer::MapTypes::Satellite);
  viewer.page(QStringLiteral("mapTypeChanged"), QStringLiteral("[\"roadmap\"]"));
  EXPECT_EQ(viewer.MapType(), KestovaMapViewer::MapTypes::Roadmap);
  viewer.page(QStringLiteral("mapTypeChanged"), QStringLiteral("[\"terrain\"]"));
  // No such map type exists. The viewer ends on Roadmap, and the event is still raised: the list
  // below holds four MapTypeChanged entries for four messages.
  viewer.page(QStringLiteral("mapTypeChanged"), QStringLiteral("[\"moon\"]"));
  EXPECT_EQ(viewer.MapType(), KestovaMapViewer::MapTypes::Roadmap);
  viewer.page(QStringLiteral("dragEnd"), QStringLiteral("[51.5,-0.25]"));
  ASSERT_TRUE(viewer.Position());
  EXPECT_EQ(viewer.Position()->Latitude(), 51.5);
  EXPECT_EQ(viewer.Position()->Longitude(), -0.25);
  viewer.page(QStringLiteral("zoomChanged"), QStringLiteral("[14]"));
  EXPECT_EQ(viewer.ZoomLevel(), 14);
  viewer.page(QStringLiteral("w3widle"),
              QStringLiteral("[{\"coordinates\":{\"lat\":51.5,\"lng\":-0.25},\"words\":\"index.home.raft\"}]"));
  // Guards the reads through the reference below.
  ASSERT_TRUE(viewer.PositionW3W());
  EXPECT_EQ(viewer.PositionW3W()->Words, QStringLiteral("index.home.raft"));
  EXPECT_EQ(viewer.PositionW3W()->Longitude, -0.25);
  // In order: four map types, the drag, the zoom and the three-word report. The last raises
  // PositionChanged just as the drag does.
  EXPECT_EQ(take(), (QStringList{"MapTypeChanged", "MapTypeChanged", "MapTypeChanged", "MapTypeChanged",
                                 "PositionChanged", "ZoomChanged", "PositionChanged"}));
  EXPECT_TRUE(viewer.scripts.isEmpty());
  // A report without a value keeps what was there.
  const auto kept = viewer.PositionW3W();
  viewer.page(QStringLiteral("w3widle"), QStringLiteral("[{\"coordinates\":{\"lat\":1},\"words\":\"a.b.c\"}]"));
  // The same object, not an equal one: the incomplete report is turned down before anything is
  // stored.
  EXPECT_EQ(viewer.PositionW3W(), kept);
  viewer.page(QStringLiteral("zoomChanged"), QStringLiteral("[]"));
  EXPECT_EQ(viewer.ZoomLevel(), 14);
}

// The values must come as an array. An object whose keys are "0", "1" and "2" could pass for one
// if values were only looked up by position, so it is tried under many message names.
TEST_F(MapMessages, AnObjectContentDoesNothingForAnyName) {
  // A real marker supplies the id in the content. Without it the marker messages would do nothing
  // anyway, for want of a marker, and would prove nothing.
  const auto m = fw::New<KestovaMap::Marker>(QStringLiteral("m"), latLng(1, 2));
  viewer.AddMarker(m);
  viewer.scripts.clear();
  for (const char* name : {"mapInit",
                           "mapTypeChanged",
                           "click",
                           "doubleClick",
                           "dragEnd",
                           "w3widle",
                           "mouseEnter",
                           "mouseExit",
                           "zoomChanged",
                           "markerPressed",
                           "markerMouseEnter",
                           "markerMouseExit",
                           "markerDragEnd",
                           "markerContextPressed",
                           "directionsChanged",
                           "directionsError",
                           "popupCloseClick",
                           "shapeMouseOver",
                           "shapeMouseOut",
                           "shapeClick",
                           "shapeContextMenu",
                           "shapeDoubleClick",
                           "shapeChangedLine",
                           "shapeChangedPoly",
                           "shapeChangedRect",
                           "shapeChangedCircle",
                           "imageOverlayClick",
                           "imageOverlayDoubleClick",
                           "headingChanged"})
    viewer.page(QLatin1String(name), QStringLiteral("{\"0\":\"") + m->ID() + QStringLiteral("\",\"1\":1,\"2\":2}"));
  // Covers mapInit and mouseEnter too, which take no value from the content but still raise
  // nothing when it is an object.
  EXPECT_TRUE(take().isEmpty());
  EXPECT_TRUE(viewer.scripts.isEmpty());
  EXPECT_EQ(viewer.ZoomLevel(), 8);
}

TEST_F(MapMessages, MarkerMessages) {
  const auto m = fw::New<KestovaMap::Marker>(QStringLiteral("m"), latLng(1, 2));
  viewer.AddMarker(m);
  viewer.scripts.clear();
  // The id is sent in small letters and still finds the marker. The new position goes to the page
  // before the event is raised, so the handler sees one script already sent.
  viewer.page(QStringLiteral("markerDragEnd"), QStringLiteral("[\"%1\",3.5,4.5]").arg(m->ID().toLower()));
  EXPECT_EQ(take(), QStringList{QStringLiteral("MarkerPositionChanged after 1 scripts")});
  EXPECT_EQ(m->Position()->Latitude(), 3.5);
  // Unlike a drag of the map, a marker drag is answered with a script that sets the reported
  // position on the element.
  EXPECT_TRUE(viewer.last().contains(QStringLiteral("element.setPosition({\"lat\":3.5,\"lng\":4.5});")));
  viewer.page(QStringLiteral("markerPressed"), QStringLiteral("[\"%1\"]").arg(m->ID()));
  viewer.page(QStringLiteral("markerContextPressed"), QStringLiteral("[\"%1\",30,40]").arg(m->ID()));
  EXPECT_EQ(take(), (QStringList{"MarkerPressed", "MarkerContextPressed 30 40"}));
}

TEST_F(MapMessages, PopupCloseClickHidesWithoutScript) {
  // The popup has to be added and shown first; otherwise it would be hidden from the start and the
  // check on Visible would prove nothing.
  const auto p = fw::New<KestovaMap::Popup>(QStringLiteral("c"), latLng(1, 2));
  viewer.AddPopup(p);
  p->Show();
  viewer.scripts.clear();
  viewer.page(QStringLiteral("popupCloseClick"), QStringLiteral("[\"%1\"]").arg(p->ID()));
  EXPECT_FALSE(p->Visible());
  EXPECT_EQ(take(), QStringList{QStringLiteral("PopupHidden")});
  // The page has closed the popup itself, so only the viewer's state is brought into line.
  EXPECT_TRUE(viewer.scripts.isEmpty());
}

TEST_F(MapMessages, DirectionsChanged) {
  const auto r = fw::New<KestovaMap::Directions::Route>(latLng(1, 2), latLng(3, 4));
  // One waypoint to begin with, a stopover at 9,9. It lets the test tell a list that was kept from
  // one that was emptied, replaced or added to.
  r->waypoints().push_back(fw::New<KestovaMap::Directions::Waypoint>(latLng(9, 9), true));
  viewer.AddRoute(r);
  viewer.scripts.clear();
  // The route data travels as text inside the array, so it is JSON within JSON. Building the
  // content with JSONItem takes care of quoting the inner text.
  const auto report = [&](const QString& data) {
    auto content = fw::New<fw::JSONItem>(QStringLiteral("[]"));
    content->Add(r->ID());
    content->Add(data);
    viewer.page(QStringLiteral("directionsChanged"), content->ToString());
  };
  // Kept as references, so that the checks below notice a replaced point even if its coordinates
  // were the same.
  const auto origin = r->Origin(), destination = r->Destination();

  // Reports of the wrong shape leave the route as it was.
  for (const char* bad : {"{", "[]", "{\"start\":{\"lat\":1,\"lng\":2},\"end\":{\"lat\":3,\"lng\":4}}",
                          "{\"start\":{\"lat\":5,\"lng\":6},\"waypoints\":[],\"end\":{\"lat\":3}}",
                          "{\"start\":{\"lat\":5,\"lng\":6},\"waypoints\":[],\"end\":\"there\"}",
                          "{\"start\":{\"query\":7},\"waypoints\":[],\"end\":{\"lat\":3,\"lng\":4}}",
                          "{\"start\":{\"lat\":5,\"lng\":6},\"waypoints\":[{\"lat\":1}],\"end\":{\"lat\":3,\"lng\":4}}",
                          "{\"start\":{\"lat\":5,\"lng\":6},\"waypoints\":3,\"end\":{\"lat\":3,\"lng\":4}}"}) {
    // Several of these have a good start at 5,6 and a fault only in the waypoints or the end. The
    // origin must still be the old one, so a report is taken over whole or not at all.
    report(QLatin1String(bad));
    EXPECT_EQ(r->Origin(), origin) << bad;
    EXPECT_EQ(r->Destination(), destination) << bad;
    EXPECT_EQ(r->waypoints().size(), 1u) << bad;
  }
  EXPECT_TRUE(take().isEmpty());

  report(
      QStringLiteral("{\"start\":{\"query\":\"Here\"},\"waypoints\":[{\"lat\":7,\"lng\":8,\"stopover\":false}],"
                     "\"end\":{\"lat\":3.5,\"lng\":4.5}}"));
  EXPECT_EQ(take(), QStringList{QStringLiteral("RouteChanged")});
  // A place given as a query is kept as text, and its coordinates stay at 0; a place given by
  // coordinates has no text, as the destination shows.
  EXPECT_EQ(r->Origin()->Location(), QStringLiteral("Here"));
  EXPECT_EQ(r->Origin()->Latitude(), 0);
  EXPECT_EQ(r->Origin()->Longitude(), 0);
  EXPECT_TRUE(r->Destination()->Location().isEmpty());
  EXPECT_EQ(r->Destination()->Longitude(), 4.5);
  // Still one waypoint: the reported list replaces the old one instead of being added to it. The
  // stopover flag, now false, shows that it is the new entry.
  ASSERT_EQ(r->waypoints().size(), 1u);
  EXPECT_EQ(r->waypoints()[0]->Location()->Latitude(), 7);
  EXPECT_FALSE(r->waypoints()[0]->IsStopover());
  // Taken over without a script back to the page.
  EXPECT_TRUE(viewer.scripts.isEmpty());
  // The route still belongs to the viewer after its places were exchanged.
  EXPECT_EQ(r->Parent(), &viewer);

  // A single object in place of the waypoint array is accepted and counts as no waypoints, so the
  // list is emptied. A number there, as in the bad reports above, turns the whole report down.
  report(QStringLiteral(
      "{\"start\":{\"lat\":1,\"lng\":2},\"waypoints\":{\"lat\":7,\"lng\":8},\"end\":{\"lat\":3,\"lng\":4}}"));
  EXPECT_TRUE(r->waypoints().empty());
  EXPECT_EQ(take(), QStringList{QStringLiteral("RouteChanged")});

  // With a known id the error carries the route, where the table's unknown id gave none.
  viewer.page(QStringLiteral("directionsError"), QStringLiteral("[\"%1\",\"ZERO_RESULTS\"]").arg(r->ID()));
  EXPECT_EQ(take(), QStringList{QStringLiteral("RouteError route ZERO_RESULTS")});
}

TEST_F(MapMessages, ShapeAndOverlayMessages) {
  auto path = fw::New<std::vector<fw::Ref<Point>>>();
  path->push_back(latLng(1, 1));
  const auto polygon = fw::New<KestovaMap::Shapes::Polygon>(path);
  // The line gets its own copy of the list, while the polygon shares path with the test. Emptying
  // the line's list later therefore leaves the polygon alone.
  const auto line = fw::New<KestovaMap::Shapes::Polyline>(fw::New<std::vector<fw::Ref<Point>>>(*path));
  const auto circle = fw::New<KestovaMap::Shapes::Circle>(latLng(1, 1), 10);
  // The corners are given north-east first, then south-west, as the checks on the bounds below
  // confirm.
  const auto rect = fw::New<KestovaMap::Shapes::Rectangle>(fw::New<KestovaMap::Bounds>(latLng(2, 2), latLng(1, 1)));
  // The shapes are of four types, and a braced list in a range loop needs a single one, hence the
  // conversion to ShapeRef.
  for (const KestovaMapViewer::ShapeRef& s : {KestovaMapViewer::ShapeRef(polygon), KestovaMapViewer::ShapeRef(line),
                                              KestovaMapViewer::ShapeRef(circle), KestovaMapViewer::ShapeRef(rect)})
    viewer.AddShape(s);
  viewer.scripts.clear();
  // Packs the shape's id and the geometry as text into one array, in the same way as the route
  // reports.
  const auto send = [&](const char* name, const fw::Ref<KestovaMap::Shapes::Shape>& s, const QString& data) {
    auto content = fw::New<fw::JSONItem>(QStringLiteral("[]"));
    content->Add(s->ID());
    content->Add(data);
    viewer.page(QLatin1String(name), content->ToString());
  };

  // Another kind of shape, or a report that does not parse: nothing.
  send("shapeChangedLine", polygon, QStringLiteral("[]"));
  // Cut off in the middle, so it does not parse. The next one parses but is a bare number.
  send("shapeChangedPoly", polygon, QStringLiteral("[{"));
  send("shapeChangedPoly", polygon, QStringLiteral("5"));
  EXPECT_EQ(polygon->path->size(), 1u);
  EXPECT_TRUE(take().isEmpty());
  // A report that parses but lacks a value: the shape keeps its geometry.
  send("shapeChangedCircle", circle, QStringLiteral("{\"lat\":5,\"lng\":6}"));
  send("shapeChangedCircle", circle, QStringLiteral("[{\"radius\":1,\"lat\":5,\"lng\":6}]"));
  send("shapeChangedRect", rect, QStringLiteral("{\"northEast\":{\"lat\":5,\"lng\":6}}"));
  send("shapeChangedPoly", polygon, QStringLiteral("{\"lat\":5,\"lng\":6}"));
  EXPECT_EQ(polygon->path->size(), 1u);
  EXPECT_EQ(circle->Radius(), 10);
  EXPECT_EQ(circle->Center()->Latitude(), 1);
  EXPECT_EQ(rect->Bounds()->NorthEast()->Latitude(), 2);
  // These four raise the event although the geometry stayed the same, unlike an incomplete route
  // report, which raises none.
  EXPECT_EQ(take().size(), 4);

  // An empty array is a proper report and means a line without points, so it clears the path
  // instead of being ignored.
  send("shapeChangedLine", line, QStringLiteral("[]"));
  EXPECT_TRUE(line->path->empty());
  // The middle entry has no longitude and is left out, while its neighbours are kept: three
  // entries give two points, and the second is 8,9.
  send("shapeChangedPoly", polygon, QStringLiteral("[{\"lat\":5,\"lng\":6},{\"lat\":7},{\"lat\":8,\"lng\":9}]"));
  ASSERT_EQ(polygon->path->size(), 2u);
  EXPECT_EQ(path->size(), 2u);  // the application's own list, replaced in place
  EXPECT_EQ((*polygon->path)[1]->Longitude(), 9);
  // Radius and centre arrive in one object and are taken over together; the report above without a
  // radius changed neither.
  send("shapeChangedCircle", circle, QStringLiteral("{\"radius\":25.5,\"lat\":5,\"lng\":6}"));
  EXPECT_EQ(circle->Radius(), 25.5);
  EXPECT_EQ(circle->Center()->Longitude(), 6);
  send("shapeChangedRect", rect,
       QStringLiteral("{\"northEast\":{\"lat\":5,\"lng\":6},\"southWest\":{\"lat\":3,\"lng\":4}}"));
  EXPECT_EQ(rect->Bounds()->SouthWest()->Longitude(), 4);
  EXPECT_EQ(take(), (QStringList{"ShapeChanged", "ShapeChanged", "ShapeChanged", "ShapeChanged"}));
  EXPECT_TRUE(viewer.scripts.isEmpty());

  // A click needs only the id, so it does not go through send.
  viewer.page(QStringLiteral("shapeClick"), QStringLiteral("[\"%1\"]").arg(rect->ID()));
  EXPECT_EQ(take(), QStringList{QStringLiteral("ShapePressed")});

  const auto o = fw::New<KestovaMap::Overlays::Image>(QStringLiteral("https://x/p.png"),
                                                      fw::New<KestovaMap::Bounds>(latLng(2, 2), latLng(1, 1)));
  viewer.AddImageOverlay(o);
  // The point is an object in the array here, not text as in the shape reports.
  viewer.page(QStringLiteral("imageOverlayClick"), QStringLiteral("[\"%1\",{\"lat\":1.5,\"lng\":1.25}]").arg(o->ID()));
  viewer.page(QStringLiteral("imageOverlayClick"), QStringLiteral("[\"%1\",{\"lat\":1.5}]").arg(o->ID()));
  viewer.page(QStringLiteral("imageOverlayClick"), QStringLiteral("[\"%1\",\"1.5,1.25\"]").arg(o->ID()));
  // Three clicks, one event: the second has no longitude and the third gives the point as text,
  // and both are dropped.
  EXPECT_EQ(take(), QStringList{QStringLiteral("ImageOverlayPressed 1.5 1.25")});
}

}  // namespace
