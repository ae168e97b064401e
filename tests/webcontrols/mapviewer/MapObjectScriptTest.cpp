// Map objects without a page: what adding, finding, removing and updating
// do to the registries and owners and which scripts they send; the queue of
// page objects that wait for the map; address look-ups.

#include "tests/webcontrols/mapviewer/MapTestViewer.h"

#include "framework/core/Exceptions.h"
#include "services/maps/KestovaMapGeocoder.h"

#include <gtest/gtest.h>

namespace {

using Marker = KestovaMap::Marker;
using Point = KestovaMap::Point;
using Popup = KestovaMap::Popup;
using Route = KestovaMap::Directions::Route;
using Circle = KestovaMap::Shapes::Circle;
using Polyline = KestovaMap::Shapes::Polyline;
using Heatmap = KestovaMap::Overlays::Heatmap;
using Image = KestovaMap::Overlays::Image;

fw::Ref<Point> at(double lat, double lng) { return fw::New<Point>(lat, lng); }
// Each call makes a new object, so two markers from here have the same content and differ by ID.
// The tests rely on that ID to tell which object a script was written for, as when they check that
// a removed marker's ID turns up in none of the scripts.
fw::Ref<Marker> marker() { return fw::New<Marker>(QStringLiteral("m"), at(1, 2)); }
fw::Ref<Popup> popup() { return fw::New<Popup>(QStringLiteral("<p>c</p>"), at(1, 2)); }
fw::Ref<Route> route() { return fw::New<Route>(at(1, 2), at(3, 4)); }
fw::Ref<KestovaMap::Bounds> bounds() { return fw::New<KestovaMap::Bounds>(at(2, 2), at(1, 1)); }
fw::Ref<Image> overlay() { return fw::New<Image>(QStringLiteral("https://example.com/p.png"), bounds()); }
// Point i lies at (i, i) with weight 1.0, so heatmap(2) holds (0, 0) and (1, 1). heatmap(0) still
// has a list, only an empty one. That is a different case from Points being null: the empty list
// is turned away quietly, the null one throws.
fw::Ref<Heatmap> heatmap(int points = 1) {
  auto list = fw::New<std::vector<fw::Ref<KestovaMap::WeightedPoint>>>();
  for (int i = 0; i < points; ++i) list->push_back(fw::New<KestovaMap::WeightedPoint>(at(i, i), 1.0));
  return fw::New<Heatmap>(list);
}
fw::Ref<Polyline> polyline() {
  auto path = fw::New<std::vector<fw::Ref<Point>>>();
  path->push_back(at(1, 1));
  path->push_back(at(2, 2));
  return fw::New<Polyline>(path);
}

// The start and the end of the map frame around every object script.
const QString kFrameHead =
    QStringLiteral("(function() {var $element = $('#Map1_map'),    map = $element.data('map') || undefined;if (map) {");
// Closes the if and the function that kFrameHead opens. Not every script fits this pair: removing
// shapes uses a frame with other spacing, and removing heat maps uses no function at all, so those
// tests spell out the whole text.
const QString kFrameTail = QStringLiteral("}})();");

// A viewer whose page map exists (without a page): objects are sent at once.
class MapObjects : public ::testing::Test {
 protected:
  // The object name goes in first because the scripts build their selectors from it ('#Map1_map'),
  // and the key because AddRoute refuses to work without one. Whatever mapInit sends is thrown
  // away, so each test counts scripts from zero. The fixture is made anew for each test, and the
  // viewer with it.
  void SetUp() override {
    viewer.setObjectName(QStringLiteral("Map1"));
    viewer.APIKey(QStringLiteral("viewer-key"));
    viewer.mapInit();
    viewer.scripts.clear();
  }
  TestViewer viewer;
};

// ---- Adding -------------------------------------------------------------------------

TEST(MapAdd, RouteWithoutKeyRaisesRouteErrorOnly) {
  // This viewer has no key, and that is tested before the route itself. Even a null route
  // therefore raises RouteError, with a null reference, and a good route raises it with the route.
  // Neither is registered, given an owner or sent.
  TestViewer viewer;
  viewer.mapInit();
  std::vector<std::pair<bool, QString>> raised;
  // Records only whether a route came with the error, next to the message, which is enough to tell
  // the null call from the real one.
  viewer.RouteError = [&](const KestovaMapViewer::RouteRef& r, const QString& m) { raised.push_back({bool(r), m}); };
  viewer.AddRoute(nullptr);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_FALSE(raised[0].first);
  EXPECT_EQ(raised[0].second, QStringLiteral("You must use a valid API Key for the Directions Service "
                                             "(https://developers.google.com/maps/documentation/javascript/"
                                             "directions#api-key)"));
  const auto r = route();
  viewer.AddRoute(r);
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_TRUE(raised[1].first);
  EXPECT_TRUE(viewer.routes_.empty());
  EXPECT_FALSE(r->Parent());
  EXPECT_TRUE(viewer.scripts.isEmpty());

  // With a key present the order of checks shows: a null route, or one lacking its origin or
  // destination, is now dropped without any event, so the count of errors stays at 2.
  viewer.APIKey(QStringLiteral("k"));
  viewer.AddRoute(nullptr);
  viewer.AddRoute(fw::New<Route>(at(1, 2), nullptr));
  viewer.AddRoute(fw::New<Route>(nullptr, at(1, 2)));
  EXPECT_EQ(raised.size(), 2u);
  EXPECT_TRUE(viewer.routes_.empty());
  EXPECT_TRUE(viewer.scripts.isEmpty());
}

// The first two fields are settings, on the viewer and on the route; the third is the expected
// result, true only when both settings are.
struct SidebarCase {
  bool sidebar, steps, panel;
};
class MapAddRouteSidebar : public MapObjects, public ::testing::WithParamInterface<SidebarCase> {};

// The route script mentions $sidebar in every case, and only the setPanel line comes and goes. The
// scripts are cleared after the sidebar is set, so that the single script counted is the one from
// AddRoute.
TEST_P(MapAddRouteSidebar, PanelOnlyWithBoth) {
  viewer.HasDirectionsSidebar(GetParam().sidebar);
  viewer.scripts.clear();
  const auto r = route();
  r->ShowStepsInSidebar(GetParam().steps);
  viewer.AddRoute(r);
  ASSERT_EQ(viewer.scripts.size(), 1);
  // The route was made without a key, so this value can only have come from the viewer while it
  // was being added.
  EXPECT_EQ(r->APIKey(), QStringLiteral("viewer-key"));
  EXPECT_EQ(r->Parent(), &viewer);
  // The expected text calls toJavaScript after AddRoute has run, so it describes the route in the
  // state that adding left it in. Comparing the whole string also fixes the order: the renderer
  // gets its panel before the route is stored under its ID and the table is written back to the
  // element.
  EXPECT_EQ(viewer.last(),
            kFrameHead + QStringLiteral("  var routes = $element.data('routes');") +
                r->toJavaScript(QStringLiteral("Map1")) + QStringLiteral("  var $sidebar = $('#Map1_sidebar');") +
                (GetParam().panel ? QStringLiteral("  route.renderer.setPanel($sidebar[0]);") : QString()) +
                QStringLiteral("  routes['") + r->ID() +
                QStringLiteral("'] = route;  $element.data('routes', routes);") + kFrameTail);
}
// These are the four combinations of the two settings. Steps wanted without a sidebar, and a
// sidebar without steps, both end without a panel.
INSTANTIATE_TEST_SUITE_P(Cases, MapAddRouteSidebar,
                         ::testing::Values(SidebarCase{false, true, false}, SidebarCase{false, false, false},
                                           SidebarCase{true, false, false}, SidebarCase{true, true, true}));

// A marker's listeners are chosen when its creation script is written. With no events handled the
// script has just those the viewer needs for itself: hover for the tooltip, the tooltip's close,
// and drag end, which keeps the C++ position in step with the page.
TEST_F(MapObjects, MarkerListenersFollowTheHandledEvents) {
  const auto m = marker();
  viewer.AddMarker(m);
  ASSERT_EQ(viewer.scripts.size(), 1);
  const QString script = viewer.last();
  const QString id = m->ID();
  EXPECT_TRUE(script.startsWith(kFrameHead + QStringLiteral("  var allMarkers = $element.data('markers') || [];") +
                                m->toJavaScript()));
  EXPECT_EQ(script.count(QStringLiteral(".addListener('")),
            4);  // mouseover, mouseout, dragend, the tooltip's closeclick
  for (const char* listener : {"mouseover", "mouseout", "dragend"})
    EXPECT_TRUE(
        script.contains(QStringLiteral("marker") + id + QStringLiteral(".addListener('") + QLatin1String(listener)))
        << listener;
  // The hover listeners work wholly on the page here. Drag end is reported even with no handler
  // set, because otherwise the marker object would keep its old position.
  EXPECT_EQ(script.count(QStringLiteral("triggerServerEvent(")), 1);  // dragend only
  EXPECT_TRUE(
      script.contains(QStringLiteral("    var infoWindow = new google.maps.InfoWindow("
                                     "{\"disableAutoPan\":true,\"pixelOffset\":{\"width\":0,\"height\":-50}});")));
  EXPECT_TRUE(script.endsWith(QStringLiteral("  allMarkers.push(marker") + id +
                              QStringLiteral(");  $element.data('markers', allMarkers);  marker") + id +
                              QStringLiteral(".setMap(map);") + kFrameTail));

  // Handled events add their listeners and reports, for markers added from now on.
  viewer.MarkerPressed = [](const KestovaMapViewer::MarkerRef&) {};
  // Setting a handler changes nothing for the marker already added; the next AddMarker writes a
  // script with the larger set of listeners, and that is the one examined below.
  viewer.MarkerMouseEnter = [](const KestovaMapViewer::MarkerRef&) {};
  viewer.MarkerMouseExit = [](const KestovaMapViewer::MarkerRef&) {};
  viewer.MarkerContextPressed = [](const KestovaMapViewer::MarkerRef&, int64_t, int64_t) {};
  viewer.AddMarker(marker());
  const QString all = viewer.last();
  // The argument lists are the agreement between page and viewer: the ID comes first, followed by
  // the page coordinates for a context press, or latitude then longitude for a drag end. The
  // position is read from the page marker when the event fires, so it is the place where the
  // marker was dropped.
  for (const char* report : {"markerPressed', [this.id]", "markerMouseEnter', [this.id]", "markerMouseExit', [this.id]",
                             "markerContextPressed', [this.id, e.domEvent.pageX, e.domEvent.pageY]",
                             "markerDragEnd', [this.id, this.position.lat(), this.position.lng()]"})
    EXPECT_TRUE(all.contains(QStringLiteral("triggerServerEvent('") + QLatin1String(report))) << report;
}

TEST_F(MapObjects, PopupIsMadeClosed) {
  const auto p = popup();
  p->Visible(true);  // no owner yet: nothing sent
  viewer.AddPopup(p);
  ASSERT_EQ(viewer.scripts.size(), 1);
  // Visible is already true on the object, yet the creation script only makes the window, stores
  // it and listens for its close button. Opening is a separate update script, sent when Visible
  // changes on a popup that has an owner.
  EXPECT_EQ(viewer.last(), kFrameHead + QStringLiteral("  var popups = $element.data('popups') || {},") +
                               QStringLiteral("      infoWindow = new google.maps.InfoWindow(") +
                               p->toJSON()->ToString() + QStringLiteral(");  popups['") + p->ID() +
                               QStringLiteral("'] = infoWindow;  $element.data('popups', popups);"
                                              "  infoWindow.addListener('closeclick', function() {"
                                              "    triggerServerEvent('popupCloseClick', ['") +
                               p->ID() + QStringLiteral("']);  });") + kFrameTail);
  EXPECT_FALSE(viewer.last().contains(QStringLiteral(".open(")));
}

// Objects that cannot be drawn are ignored without an error: a heat map with no points, an overlay
// without bounds or without an image, and null for each kind tried. They must leave no trace in
// the registry either, since a later lookup or removal would find them.
TEST_F(MapObjects, IncompleteHeatmapsAndOverlaysAreNotRegistered) {
  viewer.AddHeatmap(heatmap(0));
  viewer.AddImageOverlay(fw::New<Image>(QStringLiteral("https://example.com/p.png"), nullptr));
  viewer.AddImageOverlay(fw::New<Image>(QString(), bounds()));
  viewer.AddHeatmap(nullptr);
  viewer.AddImageOverlay(nullptr);
  viewer.AddMarker(nullptr);
  viewer.AddPopup(nullptr);
  viewer.AddShape(nullptr);
  EXPECT_TRUE(viewer.heatmaps_.empty());
  EXPECT_TRUE(viewer.imageOverlays_.empty());
  EXPECT_TRUE(viewer.markers_.empty());
  EXPECT_TRUE(viewer.scripts.isEmpty());
  // A heat map without a point list at all is a caller's error.
  const auto broken = heatmap();
  // A missing list, unlike an empty one, throws to the caller. The exception has to come before
  // registration, which the empty registry afterwards confirms.
  broken->Points = nullptr;
  EXPECT_THROW(viewer.AddHeatmap(broken), fw::NilObjectException);
  EXPECT_TRUE(viewer.heatmaps_.empty());

  const auto h = heatmap(2);
  viewer.AddHeatmap(h);
  // The page steps differ slightly by kind, which is why each text is compared in full. Heat maps
  // and overlays are put on the map and then stored, with an empty table made if there is none; a
  // shape is stored first, and its table is read without that fallback.
  EXPECT_EQ(viewer.last(), kFrameHead + QStringLiteral("  var heatmaps = $element.data('heatmaps') || {};") +
                               h->toJavaScript() + QStringLiteral("  heatmap.setMap(map);  heatmaps['") + h->ID() +
                               QStringLiteral("'] = heatmap;  $element.data('heatmaps', heatmaps);") + kFrameTail);
  const auto o = overlay();
  viewer.AddImageOverlay(o);
  EXPECT_EQ(viewer.last(), kFrameHead + QStringLiteral("  var imageOverlays = $element.data('imageOverlays') || {};") +
                               o->toJavaScript(QStringLiteral("Map1")) +
                               QStringLiteral("  imageOverlay.setMap(map);  imageOverlays['") + o->ID() +
                               QStringLiteral("'] = imageOverlay;  $element.data('imageOverlays', imageOverlays);") +
                               kFrameTail);
  const auto s = polyline();
  viewer.AddShape(s);
  EXPECT_EQ(viewer.last(), kFrameHead + QStringLiteral("  var shapes = $element.data('shapes');") +
                               s->toJavaScript(QStringLiteral("Map1")) + QStringLiteral("  shapes['") + s->ID() +
                               QStringLiteral("'] = shape;  shape.setMap(map);  $element.data('shapes', shapes);") +
                               kFrameTail);
}

// ---- Overrides --------------------------------------------------------------------------
// A pop-up's and a heat map's own forms are the subclass's: the viewer makes
// the page objects from them (so the subclasses compile only while those
// operations are virtual).

class OwnPopup : public Popup {
 public:
  using Popup::Popup;
  // Starts from the base form and adds one entry, so the page still gets the content and position
  // it needs, and the extra entry proves that the call was dispatched to the subclass.
  fw::Ref<fw::JSONItem> toJSON() const override {
    auto json = Popup::toJSON();
    json->Value(QStringLiteral("own"), true);
    return json;
  }
};

class OwnHeatmap : public Heatmap {
 public:
  using Heatmap::Heatmap;
  // The addition goes after the base script, which declares the heatmap variable that the viewer's
  // next statement uses. The test looks for the added text directly before heatmap.setMap(map).
  QString toJavaScript() const override { return Heatmap::toJavaScript() + QStringLiteral("var own = true;"); }
};

TEST_F(MapObjects, ThePopupAndHeatmapScriptsAreMadeFromTheSubclasssForms) {
  const auto p = fw::New<OwnPopup>(QStringLiteral("<p>c</p>"), at(1, 2));
  viewer.AddPopup(p);
  EXPECT_TRUE(viewer.last().contains(QLatin1String("\"own\":true"))) << viewer.last().toStdString();

  auto list = fw::New<std::vector<fw::Ref<KestovaMap::WeightedPoint>>>();
  list->push_back(fw::New<KestovaMap::WeightedPoint>(at(1, 1), 1.0));
  viewer.AddHeatmap(fw::New<OwnHeatmap>(list));
  EXPECT_TRUE(viewer.last().contains(QLatin1String("var own = true;  heatmap.setMap(map);")))
      << viewer.last().toStdString();
}

// The second pass repeats every add with the same objects. Twelve calls must give six scripts and
// one entry per registry, so the refusal happens before anything is sent.
TEST_F(MapObjects, AnObjectAlreadyRegisteredIsRefused) {
  const auto m = marker();
  const auto p = popup();
  const auto r = route();
  const auto s = polyline();
  const auto h = heatmap();
  const auto o = overlay();
  for (int twice = 0; twice < 2; ++twice) {
    viewer.AddMarker(m);
    viewer.AddPopup(p);
    viewer.AddRoute(r);
    viewer.AddShape(s);
    viewer.AddHeatmap(h);
    viewer.AddImageOverlay(o);
  }
  EXPECT_EQ(viewer.scripts.size(), 6);
  for (size_t size : {viewer.markers_.size(), viewer.popups_.size(), viewer.routes_.size(), viewer.shapes_.size(),
                      viewer.heatmaps_.size(), viewer.imageOverlays_.size()})
    EXPECT_EQ(size, 1u);
  // One removal takes it off entirely.
  viewer.RemoveMarker(m);
  // Had the second AddMarker made another entry, one removal would leave a copy behind and index 0
  // would still return the marker.
  EXPECT_FALSE(viewer.MarkerAt(0));
}

// ---- The queue before the map --------------------------------------------------------

TEST(MapQueue, ObjectsWaitForTheMapAndGoFirstInOrder) {
  // Before mapInit, adding changes the registry at once but holds the page script back. The test
  // mixes two kinds and takes one object out again, to show that there is a single order of adding
  // across kinds and that a removed object leaves the queue as well.
  TestViewer viewer;
  viewer.setObjectName(QStringLiteral("Map1"));
  const auto first = marker();
  const auto second = popup();
  const auto gone = marker();
  const auto third = marker();
  viewer.AddMarker(first);
  viewer.AddPopup(second);
  viewer.AddMarker(gone);
  viewer.AddMarker(third);
  EXPECT_TRUE(viewer.scripts.isEmpty());
  // Three markers give a last index of 2. The popup added between them is counted in its own
  // registry.
  EXPECT_EQ(viewer.LastMarkerIndex(), 2);  // the registry changes at once
  viewer.RemoveMarker(gone);
  EXPECT_EQ(viewer.LastMarkerIndex(), 1);
  ASSERT_EQ(viewer.scripts.size(), 1);  // the removal (which finds no map then)
  viewer.scripts.clear();
  // Changes before the map reach the placed object in its creation script.
  first->Title(QStringLiteral("changed"));
  // Drops anything the title change may have sent, so that the counts below belong to mapInit
  // alone.
  viewer.scripts.clear();

  // Starts at -1 so that an Opening event that never came can be told from one that came with
  // nothing placed. The value 3 shows that the waiting objects are sent before Opening is raised,
  // and a handler can count on them being on the page.
  int placedAtOpening = -1;
  viewer.Opening = [&] { placedAtOpening = int(viewer.scripts.size()); };
  viewer.mapInit();
  EXPECT_EQ(placedAtOpening, 3);
  ASSERT_EQ(viewer.scripts.size(), 3);
  EXPECT_TRUE(viewer.scripts[0].contains(QStringLiteral("var marker") + first->ID() + QStringLiteral(" =")));
  EXPECT_TRUE(viewer.scripts[0].contains(QStringLiteral("\"title\":\"changed\"")));
  EXPECT_TRUE(viewer.scripts[1].contains(QStringLiteral("popups['") + second->ID()));
  EXPECT_TRUE(viewer.scripts[2].contains(QStringLiteral("var marker") + third->ID() + QStringLiteral(" =")));
  for (const QString& script : viewer.scripts) EXPECT_FALSE(script.contains(gone->ID()));

  // Once the map is there, nothing waits; a second report places nothing again.
  viewer.mapInit();
  // The queue was emptied by the first mapInit, so the second sends nothing, and the marker added
  // next goes straight out as the fourth script.
  EXPECT_EQ(viewer.scripts.size(), 3);
  viewer.AddMarker(marker());
  EXPECT_EQ(viewer.scripts.size(), 4);
}

TEST(MapQueue, AnUnwritableObjectFailsToItsCallerAndStaysOffTheMap) {
  TestViewer viewer;
  const auto broken = fw::New<Marker>(QStringLiteral("m"), nullptr);
  // There is no map yet, but the marker without a position fails here and not later in mapInit,
  // where the caller could no longer be told which object was at fault.
  EXPECT_THROW(viewer.AddMarker(broken), fw::NilObjectException);
  // One that becomes unwritable while it waits does not keep the others off.
  const auto spoilt = marker();
  const auto fine = marker();
  viewer.AddMarker(spoilt);
  viewer.AddMarker(fine);
  // Whether the setter throws is not the point of this test, so the exception is merely caught.
  // What matters is that the null position stays in the waiting marker and its creation script can
  // no longer be written.
  try {
    spoilt->Position(nullptr);  // its update script cannot be made either
  } catch (const fw::NilObjectException&) {
  }
  viewer.scripts.clear();
  bool opened = false;
  viewer.Opening = [&] { opened = true; };
  viewer.mapInit();
  EXPECT_TRUE(opened);
  // One script for two waiting markers: the spoilt one is passed over, the one behind it is still
  // placed, and Opening is raised all the same. An exception escaping from the loop would have
  // kept both from happening.
  ASSERT_EQ(viewer.scripts.size(), 1);
  EXPECT_TRUE(viewer.last().contains(fine->ID()));
}

// The queue is shared by all kinds, so RemoveAllMarkers has to pick out the markers and leave the
// popup waiting. The scripts are cleared before mapInit because the removal may send one of its
// own.
TEST(MapQueue, RemoveAllEmptiesTheQueueOfItsKindOnly) {
  TestViewer viewer;
  const auto m = marker();
  const auto p = popup();
  viewer.AddMarker(m);
  viewer.AddPopup(p);
  viewer.RemoveAllMarkers();
  viewer.scripts.clear();
  viewer.mapInit();
  ASSERT_EQ(viewer.scripts.size(), 1);
  EXPECT_TRUE(viewer.last().contains(p->ID()));
}

// ---- Address look-ups -----------------------------------------------------------------

class MapGeocoding : public ::testing::Test {
 protected:
  // The geocoder's key and base address are static and shared by the whole test program. They are
  // saved before being changed, so that TearDown can put them back. The server gives the same
  // place, 48.5 and -2.25, for every address asked.
  void SetUp() override {
    key_ = KestovaMap::Geocoder::APIKey();
    base_ = KestovaMap::Geocoder::BaseURL();
    server_.Route("GET", "/maps/api/geocode/json",
                  R"({"results":[{"formatted_address":"Somewhere","geometry":{"location":{"lat":48.5,"lng":-2.25}}}]})",
                  "application/json");
    KestovaMap::Geocoder::BaseURL(server_.Url(QString()));
    // Differs from the keys the viewers get in these tests, so a request made with the wrong key
    // would show in the recorded target.
    KestovaMap::Geocoder::APIKey(QStringLiteral("shared"));
  }
  // Runs even when an assertion has ended the test early, so later tests never meet the changed
  // settings. The server is a member and is destroyed only after this, when nothing points at it
  // any more.
  void TearDown() override {
    KestovaMap::Geocoder::APIKey(key_);
    KestovaMap::Geocoder::BaseURL(base_);
  }
  kestova::test::HttpTestServer server_;
  QString key_, base_;
};

TEST_F(MapGeocoding, AddressToPointAsksWithTheViewersKeyAndLeavesTheSharedOne) {
  TestViewer viewer;
  // The shared key is set at this point, and the viewer still does not fall back on it: the result
  // is null and the server sees no request.
  EXPECT_FALSE(viewer.addressToPoint(QStringLiteral("a place")));  // no key of its own: nothing asked
  EXPECT_TRUE(server_.Requests().empty());
  viewer.APIKey(QStringLiteral("mine&x"));
  const auto point = viewer.addressToPoint(QStringLiteral("a place"));
  ASSERT_TRUE(point);
  EXPECT_EQ(point->Latitude(), 48.5);
  EXPECT_EQ(point->Longitude(), -2.25);
  ASSERT_EQ(server_.Requests().size(), 1u);
  // Both values are percent-encoded. A bare & in the key would end that parameter and start
  // another, so mine&x has to travel as mine%26x; the space in the address becomes %20.
  EXPECT_EQ(server_.Requests()[0].target, QByteArray("/maps/api/geocode/json?address=a%20place&key=mine%26x"));
  EXPECT_EQ(KestovaMap::Geocoder::APIKey(), QStringLiteral("shared"));
}

// The page reports a changed route whose start has only a name and whose end has a name and
// coordinates. The same report is sent twice, first with ResolveNames off and then on, so the
// difference in results comes from that setting.
TEST_F(MapGeocoding, DirectionsChangedResolvesABareQueryWhenAsked) {
  TestViewer viewer;
  viewer.APIKey(QStringLiteral("k"));
  viewer.mapInit();
  const auto r = route();
  viewer.AddRoute(r);
  int changed = 0;
  viewer.RouteChanged = [&](const KestovaMapViewer::RouteRef&) { ++changed; };
  // The report is an array of two strings, the route's ID and a second JSON text with its quotes
  // escaped, so the viewer has to parse twice. The %1 is replaced by the ID.
  const QString report = QStringLiteral(R"(["%1","{\"start\":{\"query\":\"Here\"},\"waypoints\":[],)"
                                        R"(\"end\":{\"lat\":5,\"lng\":6,\"query\":\"There\"}}"])")
                             .arg(r->ID());
  viewer.page(QStringLiteral("directionsChanged"), report);
  EXPECT_EQ(r->Origin()->Location(), QStringLiteral("Here"));
  // The route began at latitude 1. The report gave no coordinates, so the old ones are not kept
  // beside the new name, and the latitude reads 0.
  EXPECT_EQ(r->Origin()->Latitude(), 0);
  EXPECT_TRUE(server_.Requests().empty());

  r->ResolveNames(true);
  viewer.scripts.clear();
  viewer.page(QStringLiteral("directionsChanged"), report);
  // The event is raised once per report, with or without a lookup.
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(r->Origin()->Location(), QStringLiteral("Here"));
  EXPECT_EQ(r->Origin()->Latitude(), 48.5);
  EXPECT_EQ(r->Origin()->Longitude(), -2.25);
  // The end came with coordinates: not asked.
  EXPECT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(r->Destination()->Location(), QStringLiteral("There"));
  EXPECT_EQ(r->Destination()->Latitude(), 5);
  // The new ends came from the page, so they must not be sent back as an update. Changing a route
  // from C++ rebuilds it on the page, which would replace the route the user has just altered.
  EXPECT_TRUE(viewer.scripts.isEmpty());
}

// ---- Finding ---------------------------------------------------------------------------

TEST_F(MapObjects, FindingByIndexAndID) {
  // An index outside the registry gives null, both below 0 and past the end, and the last index of
  // an empty registry is -1. A loop from 0 to the last index therefore needs no special case for
  // an empty one.
  EXPECT_FALSE(viewer.MarkerAt(0));
  EXPECT_EQ(viewer.LastMarkerIndex(), -1);
  EXPECT_EQ(viewer.LastPopupIndex(), -1);
  EXPECT_EQ(viewer.LastRouteIndex(), -1);
  EXPECT_EQ(viewer.LastShapeIndex(), -1);
  EXPECT_EQ(viewer.LastImageOverlayIndex(), -1);
  const auto a = marker(), b = marker(), c = marker();
  for (const auto& m : {a, b, c}) viewer.AddMarker(m);
  EXPECT_FALSE(viewer.MarkerAt(-1));
  EXPECT_FALSE(viewer.MarkerAt(3));
  EXPECT_EQ(viewer.MarkerAt(viewer.LastMarkerIndex()), c);
  viewer.RemoveMarker(a);
  // Removal closes the gap: b moves from index 1 to 0, so an index kept from before a removal may
  // mean another object. IDs do not shift, and they are matched without regard to case.
  EXPECT_EQ(viewer.MarkerAt(0), b);
  EXPECT_EQ(viewer.markerFromID(c->ID().toLower()), c);
  EXPECT_EQ(viewer.markerFromID(c->ID().toUpper()), c);
  EXPECT_FALSE(viewer.markerFromID(a->ID()));
  EXPECT_FALSE(viewer.markerFromID(QString()));

  // Two overlays given one ID: the first added wins.
  const auto first = overlay(), second = overlay();
  first->ID(QStringLiteral("sameID"));
  second->ID(QStringLiteral("sameID"));
  // An add is refused for the same object, not for the same ID, so both overlays are registered
  // and the last index is 1. The lookup goes through them in the order added and stops at the
  // first match.
  viewer.AddImageOverlay(first);
  viewer.AddImageOverlay(second);
  EXPECT_EQ(viewer.imageOverlayFromID(QStringLiteral("SAMEID")), first);
  EXPECT_EQ(viewer.LastImageOverlayIndex(), 1);

  const auto h = heatmap();
  viewer.AddHeatmap(h);
  EXPECT_EQ(viewer.HeatmapAt(0), h);
  EXPECT_FALSE(viewer.HeatmapAt(1));
}

// ---- Removing --------------------------------------------------------------------------

TEST_F(MapObjects, RemovingNilOrAForeignObjectSendsNothingAndLeavesItsOwner) {
  // The second viewer owns the foreign objects. Each removal must look in its own registry before
  // touching the object; clearing the owner first would cut the object off from the viewer that
  // still shows it. Objects with no owner and null are ignored in the same way.
  TestViewer other;
  other.mapInit();
  const auto foreign = marker();
  const auto foreignHeatmap = heatmap();
  const auto foreignOverlay = overlay();
  other.AddMarker(foreign);
  other.AddHeatmap(foreignHeatmap);
  other.AddImageOverlay(foreignOverlay);
  viewer.RemoveMarker(nullptr);
  viewer.RemoveMarker(foreign);
  viewer.RemoveHeatmap(foreignHeatmap);
  viewer.RemoveImageOverlay(foreignOverlay);
  viewer.RemovePopup(popup());
  viewer.RemoveRoute(nullptr);
  viewer.RemoveShape(polyline());
  EXPECT_TRUE(viewer.scripts.isEmpty());
  EXPECT_EQ(foreign->Parent(), &other);
  EXPECT_EQ(foreignHeatmap->Parent(), &other);
  EXPECT_EQ(foreignOverlay->Parent(), &other);
  // Its changes still reach its own viewer.
  other.scripts.clear();
  foreign->ZIndex(2);
  EXPECT_EQ(other.scripts.size(), 1);
}

// Adds one object of each kind and removes them one at a time, comparing each script in full. The
// page work differs by kind, and so does what happens to the owner afterwards.
TEST_F(MapObjects, SingleRemovalsScriptsAndOwners) {
  const auto m = marker();
  const auto p = popup();
  const auto r = route();
  const auto s = polyline();
  const auto h = heatmap();
  const auto o = overlay();
  viewer.AddMarker(m);
  viewer.AddPopup(p);
  viewer.AddRoute(r);
  viewer.AddShape(s);
  viewer.AddHeatmap(h);
  viewer.AddImageOverlay(o);
  viewer.scripts.clear();

  viewer.RemoveMarker(m);
  // The marker is taken off the map but stays in the page's array, which is searched by ID. The
  // other kinds are kept in tables keyed by ID, and their entry is deleted.
  EXPECT_EQ(viewer.last(), kFrameHead +
                               QStringLiteral("  var allMarkers = $element.data('markers') || [];"
                                              "  allMarkers.forEach(function(element) {    if (element.id == '") +
                               m->ID() + QStringLiteral("') {      element.setMap(null);    }  });") + kFrameTail);
  viewer.RemovePopup(p);
  EXPECT_EQ(viewer.last(),
            kFrameHead + QStringLiteral("  var popups = $element.data('popups') || {},      popup = popups.") +
                p->ID() + QStringLiteral(" || undefined;  if (popup) {    delete popups.") + p->ID() +
                QStringLiteral(";    $element.data('popups', popups);    popup.close();  }") + kFrameTail);
  viewer.RemoveRoute(r);
  // Both the map and the panel are cleared on the renderer, whether or not this route was ever
  // given a panel.
  EXPECT_EQ(viewer.last(), kFrameHead +
                               QStringLiteral("  var routes = $element.data('routes') || {},      route = routes.") +
                               r->ID() + QStringLiteral(" || undefined;  if (route) {    delete routes.") + r->ID() +
                               QStringLiteral(";    $element.data('routes', routes);    route.renderer.setMap(null);"
                                              "    route.renderer.setPanel(null);  }") +
                               kFrameTail);
  viewer.RemoveShape(s);
  EXPECT_EQ(viewer.last(),
            QStringLiteral("(function() {  var $element = $('#Map1_map'),      map = $element.data('map') "
                           "|| undefined;  if (map) {    var shapes = $element.data('shapes') || {},"
                           "        shape = shapes.") +
                s->ID() +
                QStringLiteral(" || undefined;    if (shape) {      shape.setMap(null);      delete shapes.") +
                s->ID() + QStringLiteral(";      $element.data('shapes', shapes);    }  }})();"));
  viewer.RemoveHeatmap(h);
  // This script has no function around it, so the common frame does not apply and the text is
  // written out.
  EXPECT_EQ(viewer.last(), QStringLiteral("var $element = $('#Map1_map'),    map = $element.data('map') || undefined,"
                                          "    key = '") +
                               h->ID() +
                               QStringLiteral("';if (map) {  var heatmaps = $element.data('heatmaps') || {};"
                                              "  if (heatmaps) {    heatmaps[key].setMap(null);"
                                              "    delete heatmaps[key];    $element.data('heatmaps', heatmaps);  }}"));
  viewer.RemoveImageOverlay(o);
  EXPECT_EQ(viewer.last(),
            QStringLiteral("(function() {var $element = $('#Map1_map'),    map = $element.data('map') || "
                           "undefined,    key = '") +
                o->ID() +
                QStringLiteral("';if (map) {  var overlays = $element.data('imageOverlays') || {};"
                               "  if (overlays) {    overlays[key].setMap(null);    delete overlays.") +
                o->ID() + QStringLiteral(";    $element.data('imageOverlays', overlays);  }}})();"));
  EXPECT_EQ(viewer.scripts.size(), 6);

  // Markers, heat maps and overlays let go; the others keep reporting.
  EXPECT_FALSE(m->Parent());
  EXPECT_FALSE(h->Parent());
  EXPECT_FALSE(o->Parent());
  // These three keep their owner, so a later change to one can still send an update script. On the
  // page such a script finds that the entry was deleted, and its check for undefined makes it do
  // nothing. RemoveAll is different and clears the owner for every kind tested.
  EXPECT_EQ(p->Parent(), &viewer);
  EXPECT_EQ(r->Parent(), &viewer);
  EXPECT_EQ(s->Parent(), &viewer);

  // A second removal finds nothing and sends nothing.
  viewer.RemoveMarker(m);
  viewer.RemovePopup(p);
  viewer.RemoveRoute(r);
  viewer.RemoveShape(s);
  viewer.RemoveHeatmap(h);
  viewer.RemoveImageOverlay(o);
  EXPECT_EQ(viewer.scripts.size(), 6);
}

TEST_F(MapObjects, RemoveAllOnEmptyRegistries) {
  viewer.RemoveAllPopups();
  viewer.RemoveAllRoutes();
  viewer.RemoveAllShapes();
  EXPECT_TRUE(viewer.scripts.isEmpty());
  // The first three calls send nothing when their registry is empty. Heat maps, overlays and
  // markers send their clearing script regardless, which gives the count of 3 at the end.
  viewer.RemoveAllHeatmaps();
  EXPECT_EQ(viewer.last(),
            QStringLiteral("var $element = $('#Map1_map'),    map = $element.data('map') || undefined;"
                           "if (map) {  var heatmaps = $element.data('heatmaps') || {};  if (heatmaps) {"
                           "    for (var key of Object.keys(heatmaps)) {      heatmaps[key].setMap(null);"
                           "      delete heatmaps[key];    }    $element.data('heatmaps', {});  }}"));
  viewer.RemoveAllImageOverlays();
  EXPECT_EQ(viewer.last(), kFrameHead +
                               QStringLiteral("  var overlays = $element.data('imageOverlays') || {};  if (overlays) {"
                                              "    for (var key of Object.keys(overlays)) {"
                                              "      overlays[key].setMap(null);      delete overlays[key];    }"
                                              "    $element.data('imageOverlays', {});  }") +
                               kFrameTail);
  viewer.RemoveAllMarkers();
  EXPECT_EQ(viewer.last(),
            kFrameHead +
                QStringLiteral("  var allMarkers = $element.data('markers') || [];"
                               "  allMarkers.forEach(function(element) {    element.setMap(null);  });") +
                kFrameTail);
  EXPECT_EQ(viewer.scripts.size(), 3);
}

TEST_F(MapObjects, RemoveAllLetsEveryObjectGo) {
  const auto r = route();
  const auto s = polyline();
  const auto m = marker();
  viewer.AddRoute(r);
  viewer.AddShape(s);
  viewer.AddMarker(m);
  viewer.scripts.clear();
  viewer.RemoveAllRoutes();
  EXPECT_EQ(viewer.last(), kFrameHead +
                               QStringLiteral("  var routes = $element.data('routes') || {};  if (routes) {"
                                              "    for (var key of Object.keys(routes)) {"
                                              "      routes[key].renderer.setMap(null);"
                                              "      routes[key].renderer.setPanel(null);      delete routes[key];"
                                              "    }    $element.data('routes', {});  }") +
                               kFrameTail);
  viewer.RemoveAllShapes();
  EXPECT_EQ(viewer.last(),
            QStringLiteral("(function() {  var $element = $('#Map1_map'),      map = $element.data('map') "
                           "|| undefined;  if (map) {    var shapes = $element.data('shapes') || {};"
                           "    if (shapes) {      for (var key of Object.keys(shapes)) {"
                           "        shapes[key].setMap(null);        delete shapes[key];      }"
                           "      $element.data('shapes', {});    }  }})();"));
  viewer.RemoveAllMarkers();
  EXPECT_EQ(viewer.scripts.size(), 3);
  EXPECT_TRUE(viewer.routes_.empty());
  EXPECT_TRUE(viewer.shapes_.empty());
  EXPECT_TRUE(viewer.markers_.empty());
  // The list needs a single element type, so the three kinds are cast to their common base. The
  // raw pointers stay valid because r, s and m still hold the objects after the viewer has let
  // them go.
  for (KestovaMap::MapObject* object :
       {static_cast<KestovaMap::MapObject*>(r.get()), static_cast<KestovaMap::MapObject*>(s.get()),
        static_cast<KestovaMap::MapObject*>(m.get())})
    EXPECT_FALSE(object->Parent());
  // Changes no longer reach the viewer.
  m->Title(QStringLiteral("t"));
  r->AvoidTolls(true);
  EXPECT_EQ(viewer.scripts.size(), 3);
}

// Two of three popups are open. Three scripts are expected: a close for each open one, shown2
// before shown1, then one script that empties the page's table. The hidden popup gets no close of
// its own.
TEST_F(MapObjects, RemoveAllPopupsHidesTheShownOnesFirst) {
  const auto shown1 = popup(), hidden = popup(), shown2 = popup();
  for (const auto& p : {shown1, hidden, shown2}) viewer.AddPopup(p);
  shown1->Show();
  shown2->Show();
  viewer.scripts.clear();
  viewer.RemoveAllPopups();
  ASSERT_EQ(viewer.scripts.size(), 3);
  // From the last one down.
  EXPECT_TRUE(viewer.scripts[0].contains(QStringLiteral("popup = popups.") + shown2->ID()));
  EXPECT_TRUE(viewer.scripts[1].contains(QStringLiteral("popup = popups.") + shown1->ID()));
  for (int i : {0, 1}) EXPECT_TRUE(viewer.scripts[i].contains(QStringLiteral("  if (popup) {popup.close();  }")));
  EXPECT_EQ(viewer.scripts[2], kFrameHead +
                                   QStringLiteral("  var popups = $element.data('popups') || {};  if (popups) {"
                                                  "    for (var key of Object.keys(popups)) {"
                                                  "      popups[key].close();      delete popups[key];    }"
                                                  "    $element.data('popups', {});  }") +
                                   kFrameTail);
  EXPECT_TRUE(viewer.popups_.empty());
  // The last script changes only the page. Hiding the popups beforehand is what sets Visible to
  // false on the C++ objects, so that they do not go on claiming to be open once they have no
  // owner.
  for (const auto& p : {shown1, hidden, shown2}) {
    EXPECT_FALSE(p->Visible());
    EXPECT_FALSE(p->Parent());
  }
}

TEST(MapViewerLifetime, ObjectsOutlivingTheViewerReportToNobody) {
  const auto m = marker();
  {
    // The inner block ends the viewer's life while the marker lives on. The map never came up, so
    // the marker is still waiting in the queue, but it already has its owner. The viewer has to
    // clear that pointer when it is destroyed, or the title change below would go through a
    // dangling one.
    TestViewer viewer;
    viewer.AddMarker(m);
    EXPECT_TRUE(m->Parent());
  }
  EXPECT_FALSE(m->Parent());
  m->Title(QStringLiteral("after"));  // must not reach the gone viewer
}

// ---- Updating ---------------------------------------------------------------------------

struct MarkerCase {
  // Also becomes the test's name, so it must be unique in the list and hold only letters and
  // digits.
  const char* name;
  std::function<void(Marker&)> change;
  QString line;  // empty: the loop changes nothing
};

class MapMarkerUpdate : public MapObjects, public ::testing::WithParamInterface<MarkerCase> {};

// Each change sends exactly one script, even when the property has no line of its own; the loop is
// then sent with an empty body. Without the expected empty line, such a case would look like a
// change that was never reported.
TEST_P(MapMarkerUpdate, OneLineInsideTheMarkerLoop) {
  const auto m = marker();
  viewer.AddMarker(m);
  viewer.scripts.clear();
  GetParam().change(*m);
  ASSERT_EQ(viewer.scripts.size(), 1);
  EXPECT_EQ(viewer.last(), kFrameHead +
                               QStringLiteral("  var allMarkers = $element.data('markers') || [];"
                                              "  allMarkers.forEach(function(element) {    if (element.id == '") +
                               m->ID() + QStringLiteral("') {") + GetParam().line + QStringLiteral("    }  });") +
                               kFrameTail);
}

// Holds the characters that would break a quoted script string: both quotes, a backslash and a
// line break. Each comes out escaped, and the single \n is written as \r\n.
const QString kTitle = QStringLiteral("a'b\"c\\d\ne");

// Numbers keep their type in the script: an opacity of 1 is written 1.0, while a z-index of 3
// stays 3. The cases with an empty line are an animation value outside the known ones, dragging
// and the tooltip, none of which alters the marker already on the page.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapMarkerUpdate,
    ::testing::Values(
        MarkerCase{"Opacity", [](Marker& m) { m.Opacity(1); }, QStringLiteral("element.setOpacity(1.0);")},
        MarkerCase{"OpacityHalf", [](Marker& m) { m.Opacity(0.5); }, QStringLiteral("element.setOpacity(0.5);")},
        MarkerCase{"Clickable", [](Marker& m) { m.IsClickable(false); },
                   QStringLiteral("element.setClickable(false);")},
        MarkerCase{"ZIndex", [](Marker& m) { m.ZIndex(3); }, QStringLiteral("element.setZIndex(3);")},
        MarkerCase{"Visible", [](Marker& m) { m.Visible(true); }, QStringLiteral("element.setVisible(true);")},
        MarkerCase{"Title", [](Marker& m) { m.Title(kTitle); },
                   QStringLiteral("element.setTitle('a\\'b\\\"c\\\\d\\r\\ne');")},
        MarkerCase{"Label", [](Marker& m) { m.Label(QStringLiteral("L'")); },
                   QStringLiteral("element.setLabel('L\\'');")},
        MarkerCase{"Icon", [](Marker& m) { m.IconURL(QStringLiteral("https://x/i.png")); },
                   QStringLiteral("element.setIcon('https://x/i.png');")},
        MarkerCase{"Position", [](Marker& m) { m.Position(fw::New<Point>(-1.5, 2.0)); },
                   QStringLiteral("element.setPosition({\"lat\":-1.5,\"lng\":2.0});")},
        MarkerCase{"Drop", [](Marker& m) { m.AnimationType(Marker::AnimationTypes::Drop); },
                   QStringLiteral("element.setAnimation(google.maps.Animation.DROP);")},
        MarkerCase{"Bounce", [](Marker& m) { m.AnimationType(Marker::AnimationTypes::Bounce); },
                   QStringLiteral("element.setAnimation(google.maps.Animation.BOUNCE);")},
        MarkerCase{"OtherAnimation", [](Marker& m) { m.AnimationType(Marker::AnimationTypes(5)); }, QString()},
        MarkerCase{"Draggable", [](Marker& m) { m.IsDraggable(true); }, QString()},
        MarkerCase{"Tooltip", [](Marker& m) { m.Tooltip(QStringLiteral("tip")); }, QString()}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

TEST_F(MapObjects, MarkerPositionNilFailsToTheSetter) {
  const auto m = marker();
  viewer.AddMarker(m);
  viewer.scripts.clear();
  // The setter builds the update script at once, so the exception reaches whoever set the null
  // position. It is thrown before anything is sent, and the page keeps its old position.
  EXPECT_THROW(m->Position(nullptr), fw::NilObjectException);
  EXPECT_TRUE(viewer.scripts.isEmpty());
}

TEST_F(MapObjects, PopupUpdates) {
  const auto p = popup();
  viewer.AddPopup(p);
  viewer.scripts.clear();
  // The part shared by all popup updates. The ID is written after a dot, as a property name, so it
  // has to be a valid script identifier. A popup the page does not hold gives undefined and the
  // update is skipped.
  const QString head = kFrameHead + QStringLiteral("  var popups = $element.data('popups'),      popup = popups.") +
                       p->ID() + QStringLiteral(" || undefined;  if (popup) {");
  p->Visible(true);
  EXPECT_EQ(viewer.last(), head + QStringLiteral("popup.open({map:map});  }") + kFrameTail);
  // Setting the value it already has sends nothing. The four scripts counted at the end are the
  // open, the new options, the focus and the close.
  p->Visible(true);
  EXPECT_EQ(viewer.scripts.size(), 1);
  p->Content(QStringLiteral("<i>new</i>"));
  // A change of content resends the popup's whole set of options, not just the content, which is
  // why the position appears as well. toJSON is called after the change and so already holds the
  // new text.
  EXPECT_EQ(viewer.last(), head + QStringLiteral("popup.setOptions(") + p->toJSON()->ToString() +
                               QStringLiteral(");  }") + kFrameTail);
  EXPECT_TRUE(viewer.last().contains(QStringLiteral("\"position\":")));
  p->Focus();
  EXPECT_EQ(viewer.last(), head + QStringLiteral("popup.focus();  }") + kFrameTail);
  p->Visible(false);
  EXPECT_EQ(viewer.last(), head + QStringLiteral("popup.close();  }") + kFrameTail);
  EXPECT_EQ(viewer.scripts.size(), 4);
}

TEST_F(MapObjects, ShapeRouteAndOverlayUpdates) {
  const auto s = polyline();
  viewer.AddShape(s);
  viewer.scripts.clear();
  s->StrokeWeight(4);
  // Shapes have no line per property: one changed stroke weight sends all the options again.
  EXPECT_EQ(viewer.last(), kFrameHead + QStringLiteral("  var shapes = $element.data('shapes'),      shape = shapes.") +
                               s->ID() + QStringLiteral(" || undefined;  if (shape) {    shape.setOptions(") +
                               s->toJSON()->ToString() + QStringLiteral(");  }") + kFrameTail);

  // Without the sidebar the rebuilt route has no setPanel line, which keeps the expected text
  // below to the plain form. The scripts are cleared again once the route is added.
  viewer.HasDirectionsSidebar(false);
  const auto r = route();
  viewer.AddRoute(r);
  viewer.scripts.clear();
  r->StrokeColor(fw::Color::RGB(1, 2, 3));
  ASSERT_EQ(viewer.scripts.size(), 1);
  // A route is not altered in place but made again and stored under the same ID. The old renderer
  // has to leave the map first, because afterwards the route variable means the new one and the
  // old line would stay drawn with nothing left to remove it by.
  EXPECT_EQ(viewer.last(), kFrameHead + QStringLiteral("  var routes = $element.data('routes'),      route = routes.") +
                               r->ID() +
                               QStringLiteral(" || undefined;  if (route) {    route.renderer.setMap(null);") +
                               r->toJavaScript(QStringLiteral("Map1")) +
                               QStringLiteral("  var $sidebar = $('#Map1_sidebar');  routes['") + r->ID() +
                               QStringLiteral("'] = route;  $element.data('routes', routes);  }") + kFrameTail);

  const auto o = overlay();
  viewer.AddImageOverlay(o);
  viewer.scripts.clear();
  o->Opacity(0.5);
  EXPECT_EQ(viewer.last(),
            kFrameHead + QStringLiteral("  var overlays = $element.data('imageOverlays'),      overlay = overlays.") +
                o->ID() + QStringLiteral(" || undefined;  if (overlay) {    overlay.setOpacity(0.5);  }") + kFrameTail);
  // Overlays send an update for opacity, but not for this property name, even though the overlay
  // is registered here. The count stays at the one script from the opacity change.
  viewer.UpdateProperty(fw::Variant(o), QStringLiteral("clickable"));
  EXPECT_EQ(viewer.scripts.size(), 1);

  // Heat maps, Nil, values without an object and the multiple form send nothing.
  viewer.UpdateProperty(fw::Variant(heatmap()), QStringLiteral("opacity"));
  viewer.UpdateProperty(fw::Variant(), QStringLiteral("opacity"));
  viewer.UpdateProperty(fw::Variant(QStringLiteral("text")), QStringLiteral("opacity"));
  viewer.UpdatePropertyMultiple(QStringLiteral("opacity"), fw::Variant(o), fw::Variant(1.0));
  EXPECT_EQ(viewer.scripts.size(), 1);
}

}  // namespace
