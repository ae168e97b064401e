/*
 * Builds a demo window around a map viewer, fills the map with one or more samples of each kind of
 * content used here, and logs the map's events in a list. Creating the window first applies the
 * script host settings, then places the controls and connects the lambdas that lead to the demoMap
 * methods. The Opening event adds markers, routes, shapes and overlays; the later handlers turn
 * their arguments into text for logMessage. A double press does more: it looks up the three words
 * for the spot and opens a pop-up there. Controls are found by name, so the names in
 * createControls and in the accessors must agree.
 */
#include "demos/webboards/wndMapViewer.h"

#include "app/shell/AppSettings.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "demos/webboards/WebBoardPictures.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/Place.h"
#include "framework/core/System.h"
#include "framework/values/Text.h"
#include "services/maps/KestovaMapGeocoder.h"

using fw::Color;
using fw::Locks;
using KestovaMap::Point;

namespace {

// Decoded with fromLatin1 when the label is made, so the text must stay within Latin-1; UTF-8
// characters beyond ASCII would come out garbled. The blank line needs the label's Multiline
// setting.
const char* const kNotice =
    "Some functionality will not be presented here as it relies on API Key credentials, such as directions. Please "
    "see the documentation for more information about obtaining an API Key to use in your project(s).\n\n"
    "The message below is expected when running without an API Key.";

// Latitude comes first, the same order as in at. The point is taken by reference, so callers
// dereference their Ref and must hold a real point.
QString coordinates(const Point& point) {
  return fw::Str(point.Latitude()) + QStringLiteral(", ") + fw::Str(point.Longitude());
}

// Both arguments are plain doubles, so swapping them compiles and puts the point elsewhere:
// latitude first, then longitude, west and south being negative.
fw::Ref<Point> at(double latitude, double longitude) { return fw::New<Point>(latitude, longitude); }

// The deployment's script hosts, when set; a host the viewer refuses keeps
// the viewer's own and is noted in the debug log.
void applyScriptHosts() {
  // The hosts are set through the class and not on one viewer, so this needs no map and can run
  // before one exists.
  const QString maps = AppSettings::MapsScriptAddress();
  const QString components = AppSettings::What3WordsComponentsAddress();
  try {
    // An unset address skips the call, leaving the host as it is. Just the invalid argument error
    // is caught; any other exception would leave createControls and so the constructor.
    if (!maps.isEmpty()) KestovaMapViewerHosts::MapsBaseURL(maps);
    if (!components.isEmpty()) KestovaMapViewerHosts::ThreeWordsBaseURL(components);
  } catch (const fw::InvalidArgumentException& e) {
    fw::System::DebugLog(QStringLiteral("Map script host setting ignored: ") + e.Message());
  }
}

}  // namespace

// The words are escaped because pop-up content is treated as HTML: a less-than sign in them is
// shown as a character and does not start a tag. The prefix is our own text and needs no escaping.
QString wndMapViewer::ThreeWordsContent(const QString& words) {
  return QStringLiteral("Three Words: ") + words.toHtmlEscaped();
}

// The window gets its design size before createControls places the controls by fixed coordinates.
wndMapViewer::wndMapViewer(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});
  HasBackgroundColor(false);
  createControls();
}

wndMapViewer::~wndMapViewer() = default;

// The names must match those given to fw::Place in createControls, letter for letter; a mismatch
// shows at run time and not when compiling.
KestovaMapViewer* wndMapViewer::demoMap() const { return demos::NamedControl<KestovaMapViewer>(*this, "demoMap"); }
fw::DesktopListBox* wndMapViewer::listEvents() const { return demos::NamedControl<fw::DesktopListBox>(*this, "listEvents"); }
fw::DesktopLabel* wndMapViewer::labelDisclaimer() const { return demos::NamedControl<fw::DesktopLabel>(*this, "labelDisclaimer"); }

void wndMapViewer::createControls() {
  // Comes before the viewer is created, so the deployment's hosts are already in place when the
  // map is made.
  applyScriptHosts();
  // Each control gets its design settings before its handlers, so none of
  // them runs for a design value.
  auto* map = fw::Place(new KestovaMapViewer, QStringLiteral("demoMap"), 20, 102, 948, 328, Locks::All);
  AddControl(map);
  // demoMapOpening passes this same key on to the geocoder, so a key set here serves both.
  map->APIKey(QString());
  map->BackgroundColor(Color::RGB(255, 255, 255));
  map->MapType(KestovaMapViewer::MapTypes::Roadmap);
  map->MapStyle(KestovaMapViewer::MapStyles::Standard);
  map->MapStyleName(QString());
  // The starting level, 8, lies inside the range of 1 to 20 set by the next two lines; keep it so
  // when changing any of the three.
  map->ZoomLevel(8);
  map->ZoomLevelMinimum(1);
  map->ZoomLevelMaximum(20);
  map->Heading(0);
  map->IsTilted(false);
  map->GestureHandlingType(KestovaMapViewer::GestureHandlingTypes::Auto);
  map->CanDoubleClickToZoom(true);
  map->CanMouseWheelToZoom(true);
  map->CanUseKeyboard(true);
  map->HasFullScreenControl(true);
  map->HasPanControl(true);
  map->HasRotateControl(true);
  map->HasScaleControl(true);
  map->HasStreetViewControl(true);
  map->HasZoomControl(true);
  map->HasBicyclingLayer(false);
  map->HasTrafficLayer(false);
  map->HasTransitLayer(false);
  map->HasThreeWordsLayer(true);
  map->PerformThreeWordsLookups(true);
  map->HasDirectionsSidebar(false);
  map->DirectionsSidebarWidth(30);
  map->ShowLoaderOnEvents(false);
  map->AddEditMenuHandlers();
  // The handlers that need the viewer itself capture its pointer and pass it on, which spares them
  // the lookup by name. This one fills the map.
  map->Opening = [this, map] { demoMapOpening(*map); };
  map->DoublePressed = [this, map](int64_t x, int64_t y, const PointRef& p) { demoMapDoublePressed(*map, x, y, p); };
  map->ImageOverlayDoublePressed = [this](const KestovaMapViewer::ImageRef& o, const PointRef& p) {
    demoMapImageOverlayDoublePressed(o, p);
  };
  map->ImageOverlayPressed = [this](const KestovaMapViewer::ImageRef& o, const PointRef& p) {
    demoMapImageOverlayPressed(o, p);
  };
  map->MapTypeChanged = [this] { demoMapMapTypeChanged(); };
  map->MarkerContextPressed = [this](const KestovaMapViewer::MarkerRef& m, int64_t x, int64_t y) {
    demoMapMarkerContextPressed(m, x, y);
  };
  map->MarkerMouseEnter = [this](const KestovaMapViewer::MarkerRef& m) { demoMapMarkerMouseEnter(m); };
  map->MarkerMouseExit = [this](const KestovaMapViewer::MarkerRef& m) { demoMapMarkerMouseExit(m); };
  map->MarkerPositionChanged = [this](const KestovaMapViewer::MarkerRef& m) { demoMapMarkerPositionChanged(m); };
  map->PopupHidden = [this](const KestovaMapViewer::PopupRef& p) { demoMapPopupHidden(p); };
  map->PositionChanged = [this, map] { demoMapPositionChanged(*map); };
  map->MarkerPressed = [this](const KestovaMapViewer::MarkerRef& m) { demoMapMarkerPressed(m); };
  // The screen position is left out here, while DoublePressed passes it on, so a single press is
  // logged by its map point alone.
  map->Pressed = [this](int64_t, int64_t, const PointRef& p) { demoMapPressed(p); };
  // The route, and below it the shape, is not passed on: these handlers log the event name, with a
  // screen position added for the context press.
  map->RouteChanged = [this](const KestovaMapViewer::RouteRef&) { demoMapRouteChanged(); };
  map->ShapeChanged = [this](const KestovaMapViewer::ShapeRef&) { demoMapShapeChanged(); };
  map->ShapeDoublePressed = [this](const KestovaMapViewer::ShapeRef&) { demoMapShapeDoublePressed(); };
  map->ShapeMouseEnter = [this](const KestovaMapViewer::ShapeRef&) { demoMapShapeMouseEnter(); };
  map->ShapeMouseExit = [this](const KestovaMapViewer::ShapeRef&) { demoMapShapeMouseExit(); };
  map->ZoomChanged = [this, map] { demoMapZoomChanged(*map); };
  map->ShapeContextPressed = [this](const KestovaMapViewer::ShapeRef&, int64_t x, int64_t y) {
    demoMapShapeContextPressed(x, y);
  };
  map->ShapePressed = [this](const KestovaMapViewer::ShapeRef&) { demoMapShapePressed(); };

  // The map ends at 102 + 328 = 430 and the log starts 12 below it, at 442. The map is locked on
  // all sides and the log to the bottom, so extra window height goes to the map and the gap
  // remains.
  auto* log = fw::Place(new fw::DesktopListBox, QStringLiteral("listEvents"), 20, 442, 948, 106,
                        Locks::Left | Locks::Right | Locks::Bottom);
  AddControl(log);
  log->ColumnCount(2);
  log->HasHeader(true);
  log->InitialValue(QStringLiteral("Event\tParameters"));
  log->HasBorder(true);
  log->HasVerticalScrollbar(true);
  log->HasHorizontalScrollbar(false);
  log->AllowAutoHideScrollbars(true);

  auto* notice = fw::Place(new fw::DesktopLabel(QString::fromLatin1(kNotice)), QStringLiteral("labelDisclaimer"), 20,
                           20, 948, 78, Locks::Left | Locks::Top | Locks::Right);
  AddControl(notice);
  notice->TextColor(Color::RGB(0, 0, 0));
  notice->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  notice->Multiline(true);
  notice->Selectable(false);

  // Done by name and therefore last, after the three controls have been added. The notice is
  // created last but sits above the map on screen.
  ApplyTabOrder(*this, {"demoMap", "listEvents", "labelDisclaimer"});
}

// ---- Log ------------------------------------------------------------------------

void wndMapViewer::logMessage(const QString& name, const QString& details) {
  // Cuts the name after its last dot, so "wndMapViewer.demoMap.Pressed" is logged as "Pressed";
  // without a dot the index is -1 + 1 = 0 and the whole name stays. Inserting at row 0 puts the
  // newest event on top.
  fw::DesktopListBox* log = listEvents();
  log->AddRowAt(0, name.mid(name.lastIndexOf(QLatin1Char('.')) + 1));
  // Relies on the row inserted just above still being the last one added. With empty details the
  // row is written all the same, with a blank second cell.
  log->CellTextAt(log->LastAddedRowIndex(), 1, details);
}

// ---- Sample content -------------------------------------------------------------

void wndMapViewer::demoMapOpening(KestovaMapViewer& map) {
  using namespace KestovaMap;

  // Objects here are set up completely and then added to the map, so the viewer receives them in
  // their final state. The marker's position is used again for a route start, and its coordinates
  // are repeated as the map's position further down.
  auto marker = fw::New<Marker>(QStringLiteral("Johnson City, TN"), at(36.320961, -82.341759));
  marker->IconURL(WebBoardPictures::MapMarkerIcon());
  marker->Tooltip(QStringLiteral("Home of KestovaSuite!<br />Tooltips support HTML."));
  marker->AnimationType(Marker::AnimationTypes::Drop);
  marker->IsDraggable(true);
  map.AddMarker(marker);

  // The pop-up is added without a call to Show, unlike the one in demoMapDoublePressed.
  map.AddPopup(fw::New<Popup>(QStringLiteral("Center of the World!"), at(0, 0)));

  // Both ends are given as place names without coordinates, and ResolveNames is switched on for
  // such points.
  auto toNewYork = fw::New<Directions::Route>(fw::New<Point>(QStringLiteral("Johnson City, TN")),
                                              fw::New<Point>(QStringLiteral("New York, NY")));
  toNewYork->Editable(true);
  toNewYork->UnitSystem(Directions::Route::UnitSystems::Metric);
  toNewYork->Tag(fw::Variant(QStringLiteral("New York")));
  toNewYork->ResolveNames(true);
  map.AddRoute(toNewYork);

  // Mixes the two kinds of point: the start comes from the marker's coordinates, the end from a
  // name. AutoFocus and the sidebar steps are switched off for this route, while the first one
  // keeps the defaults for both.
  auto toLosAngeles = fw::New<Directions::Route>(marker->Position(), fw::New<Point>(QStringLiteral("Los Angeles, CA")));
  toLosAngeles->StrokeColor(Color::RGB(255, 0, 0, 175));
  toLosAngeles->StrokeWeight(10);
  toLosAngeles->AutoFocus(false);
  toLosAngeles->ShowStepsInSidebar(false);
  toLosAngeles->ResolveNames(true);
  map.AddRoute(toLosAngeles);

  // The third leg point lies across the 180th meridian: from -157.821 to 178.431 the sign flips,
  // though the way west is just 22.179 + 1.569 = 23.748 degrees. Geodesic makes the legs follow
  // great circles, so keep the signs as they are.
  auto flightPath = fw::New<std::vector<fw::Ref<Point>>>();
  flightPath->push_back(at(37.772, -122.214));
  flightPath->push_back(at(21.291, -157.821));
  flightPath->push_back(at(-18.142, 178.431));
  flightPath->push_back(at(-27.467, 153.027));
  auto line = fw::New<Shapes::Polyline>(flightPath);
  line->Tooltip(QStringLiteral(
      "<h3>First trans-Pacific flight</h3><br /><strong>Start</strong>: Oakland, CA<br /><strong>End</strong>: "
      "Brisbane, Australia<br /><strong>Pilot</strong>: Tarrowby<br /><strong>Year</strong>: 1928"));
  line->StrokeColor(Color::RGB(255, 0, 0, 150));
  line->StrokeWeight(2);
  line->Geodesic(true);
  line->Draggable(true);
  line->Editable(true);
  map.AddShape(line);

  // Three corners describe the triangle; the first is not repeated at the end, as the polygon
  // closes itself.
  auto triangle = fw::New<std::vector<fw::Ref<Point>>>();
  triangle->push_back(at(25.774, -80.19));
  triangle->push_back(at(18.466, -66.118));
  triangle->push_back(at(32.321, -64.757));
  auto polygon = fw::New<Shapes::Polygon>(triangle);
  polygon->Tooltip(
      QStringLiteral("<strong>Strange</strong> stuff happens here?<br />I guess?<br />I mean like...aliens and "
                     "junk?<br />IDK!"));
  polygon->FillColor(Color::RGB(255, 0, 0, 100));
  polygon->StrokeColor(Color::RGB(255, 0, 0, 200));
  polygon->StrokeWeight(2);
  polygon->StrokePosition(Shapes::StrokePositions::Outside);
  polygon->Draggable(true);
  polygon->Editable(true);
  map.AddShape(polygon);

  // The corners are north-east first, then south-west. They lie 0.2 degrees either side of the
  // marker: 36.320961 plus and minus 0.2 gives 36.520961 and 36.120961, and -82.341759 gives
  // -82.141759 and -82.541759. Moving the marker means moving this box too.
  auto box =
      fw::New<Shapes::Rectangle>(fw::New<KestovaMap::Bounds>(at(36.520961, -82.141759), at(36.120961, -82.541759)));
  box->Tooltip(QStringLiteral("Mountains and KestovaSuite and stuff."));
  box->FillColor(Color::RGB(0, 0, 255, 100));
  box->StrokeColor(Color::RGB(0, 0, 255, 200));
  box->StrokeWeight(4);
  box->StrokePosition(Shapes::StrokePositions::Inside);
  box->Editable(true);
  box->Draggable(true);
  map.AddShape(box);

  auto circle = fw::New<Shapes::Circle>(at(41.878, -87.629), 50000);
  circle->Editable(true);
  circle->Draggable(true);
  circle->Tooltip(QStringLiteral("Chicago<br />Home of Da Bears"));
  circle->FillColor(Color::RGB(255, 0, 255, 100));
  circle->StrokeColor(Color::RGB(255, 0, 255, 200));
  circle->StrokeWeight(2);
  map.AddShape(circle);

  // Centres the map on the marker's coordinates after the routes and shapes are added. The numbers
  // are written out again here and do not follow a change to the marker above.
  map.Position(at(36.320961, -82.341759));
  // The key is set on the class, so it applies beyond this one window.
  Geocoder::APIKey(map.APIKey());

  // Bounds again takes the north-east corner before the south-west one. Clickable goes with the
  // two image overlay handlers connected in createControls.
  auto overlay = fw::New<Overlays::Image>(
      WebBoardPictures::MapOverlay(), fw::New<KestovaMap::Bounds>(at(40.773941, -74.12544), at(40.712216, -74.22655)));
  overlay->Clickable(true);
  map.AddImageOverlay(overlay);

  struct Weighted {
    double latitude, longitude, weight;
  };
  // Two rows of seven points, at latitudes 37.782 and 37.785, with longitudes running from
  // -122.447 to -122.435 in steps of 0.002. The weights go from 0 to 3, and a point of weight 0
  // adds no heat. The spot is in San Francisco, far from the map's opening position.
  static const Weighted kHeat[] = {{37.782, -122.447, 0.5}, {37.782, -122.445, 0},   {37.782, -122.443, 2},
                                   {37.782, -122.441, 3},   {37.782, -122.439, 2},   {37.782, -122.437, 0},
                                   {37.782, -122.435, 0.5}, {37.785, -122.447, 3},   {37.785, -122.445, 2},
                                   {37.785, -122.443, 0},   {37.785, -122.441, 0.5}, {37.785, -122.439, 0},
                                   {37.785, -122.437, 2},   {37.785, -122.435, 3}};
  auto points = fw::New<std::vector<fw::Ref<WeightedPoint>>>();
  // The plain table is turned into new point objects at each opening, so the static data itself is
  // never handed to a map.
  for (const Weighted& w : kHeat) points->push_back(fw::New<WeightedPoint>(at(w.latitude, w.longitude), w.weight));
  auto heat = fw::New<Overlays::Heatmap>(points);
  // The order is the ramp from low to high heat: cyan, then blue with falling green, darker blue,
  // and finally red. The first two entries share the same cyan and differ in the explicit fourth
  // value, so neither is a stray duplicate.
  heat->GradientColors = {Color::RGB(0x00, 0xFF, 0xFF, 255), Color::RGB(0x00, 0xFF, 0xFF), Color::RGB(0x00, 0xBF, 0xFF),
                          Color::RGB(0x00, 0x7F, 0xFF),      Color::RGB(0x00, 0x3F, 0xFF), Color::RGB(0x00, 0x00, 0xFF),
                          Color::RGB(0x00, 0x00, 0xDF),      Color::RGB(0x00, 0x00, 0xBF), Color::RGB(0x00, 0x00, 0x9F),
                          Color::RGB(0x00, 0x00, 0x7F),      Color::RGB(0x3F, 0x00, 0x5B), Color::RGB(0x7F, 0x00, 0x3F),
                          Color::RGB(0xBF, 0x00, 0x1F),      Color::RGB(0xFF, 0x00, 0x00)};
  map.AddHeatmap(heat);
}

// ---- Map events ---------------------------------------------------------------

void wndMapViewer::demoMapDoublePressed(KestovaMapViewer& map, int64_t x, int64_t y, const PointRef& point) {
  // Logged before the lookup, so the press is recorded even when the lookup fails. With x = 120
  // and y = 80 the details start "(120,80) = " and the map coordinates follow.
  logMessage(QStringLiteral("wndMapViewer.demoMap.DoublePressed"),
             QStringLiteral("(%1,%2) = ").arg(x).arg(y) + coordinates(*point));
  // Synchronous, bounded by the client's time-out; a failure ends the
  // handler here, so no pop-up opens.
  auto words = fw::New<KestovaW3W::MapPoint>(point->Latitude(), point->Longitude(), true);
  auto popup = fw::New<KestovaMap::Popup>(ThreeWordsContent(words->Words), point);
  // The pop-up has to belong to the map before it is shown, hence this order. When it is hidden
  // later, demoMapPopupHidden logs its content.
  map.AddPopup(popup);
  popup->Show();
}

void wndMapViewer::demoMapImageOverlayDoublePressed(const KestovaMapViewer::ImageRef&, const PointRef& point) {
  logMessage(QStringLiteral("wndMapViewer.demoMap.ImageOverlayDoublePressed"), coordinates(*point));
}

void wndMapViewer::demoMapImageOverlayPressed(const KestovaMapViewer::ImageRef&, const PointRef& point) {
  logMessage(QStringLiteral("wndMapViewer.demoMap.ImageOverlayPressed"), coordinates(*point));
}

void wndMapViewer::demoMapMapTypeChanged() { logMessage(QStringLiteral("wndMapViewer.demoMap.MapTypeChanged"), {}); }

// The arg calls bind to the literal and not to the joined text, so a percent sign in a marker
// title is left alone. A press at 310 and 95 gives "Johnson City, TN at (310,95)".
void wndMapViewer::demoMapMarkerContextPressed(const KestovaMapViewer::MarkerRef& marker, int64_t x, int64_t y) {
  logMessage(QStringLiteral("wndMapViewer.demoMap.MarkerContextPressed"),
             marker->Title() + QStringLiteral(" at (%1,%2)").arg(x).arg(y));
}

void wndMapViewer::demoMapMarkerMouseEnter(const KestovaMapViewer::MarkerRef& marker) {
  logMessage(QStringLiteral("wndMapViewer.demoMap.MarkerMouseEnter"), marker->Title());
}

void wndMapViewer::demoMapMarkerMouseExit(const KestovaMapViewer::MarkerRef& marker) {
  logMessage(QStringLiteral("wndMapViewer.demoMap.MarkerMouseExit"), marker->Title());
}

// Records which marker was moved, by title; the new coordinates are not part of the row.
void wndMapViewer::demoMapMarkerPositionChanged(const KestovaMapViewer::MarkerRef& marker) {
  logMessage(QStringLiteral("wndMapViewer.demoMap.MarkerPositionChanged"), marker->Title());
}

// Logs the content as the pop-up holds it, so for three-word pop-ups this is the escaped text from
// ThreeWordsContent.
void wndMapViewer::demoMapPopupHidden(const KestovaMapViewer::PopupRef& popup) {
  logMessage(QStringLiteral("wndMapViewer.demoMap.PopupHidden"), popup->Content());
}

void wndMapViewer::demoMapPositionChanged(KestovaMapViewer& map) {
  QString details = coordinates(*map.Position());
  // The three-word address may be null, in which case the row holds the coordinates alone;
  // otherwise the words follow after a comma.
  if (map.PositionW3W()) details += QStringLiteral(", ") + map.PositionW3W()->Words;
  logMessage(QStringLiteral("wndMapViewer.demoMap.PositionChanged"), details);
}

void wndMapViewer::demoMapMarkerPressed(const KestovaMapViewer::MarkerRef& marker) {
  logMessage(QStringLiteral("wndMapViewer.demoMap.MarkerPressed"), marker->Title());
}

void wndMapViewer::demoMapPressed(const PointRef& point) {
  logMessage(QStringLiteral("wndMapViewer.demoMap.Pressed"), coordinates(*point));
}

// This handler and the four shape handlers after it pass empty details, so their rows tell that
// something happened but not to which route or shape.
void wndMapViewer::demoMapRouteChanged() { logMessage(QStringLiteral("wndMapViewer.demoMap.RouteChanged"), {}); }
void wndMapViewer::demoMapShapeChanged() { logMessage(QStringLiteral("wndMapViewer.demoMap.ShapeChanged"), {}); }
void wndMapViewer::demoMapShapeDoublePressed() {
  logMessage(QStringLiteral("wndMapViewer.demoMap.ShapeDoublePressed"), {});
}
void wndMapViewer::demoMapShapeMouseEnter() { logMessage(QStringLiteral("wndMapViewer.demoMap.ShapeMouseEnter"), {}); }
void wndMapViewer::demoMapShapeMouseExit() { logMessage(QStringLiteral("wndMapViewer.demoMap.ShapeMouseExit"), {}); }

// Reads the level from the viewer when the event arrives, as the event itself carries no value.
void wndMapViewer::demoMapZoomChanged(KestovaMapViewer& map) {
  logMessage(QStringLiteral("wndMapViewer.demoMap.ZoomChanged"), QString::number(map.ZoomLevel()));
}

// The position is the pair of numbers the event brings, in the same bracketed form as for a
// marker; no map point comes with it.
void wndMapViewer::demoMapShapeContextPressed(int64_t x, int64_t y) {
  logMessage(QStringLiteral("wndMapViewer.demoMap.ShapeContextPressed"), QStringLiteral("(%1,%2)").arg(x).arg(y));
}

void wndMapViewer::demoMapShapePressed() { logMessage(QStringLiteral("wndMapViewer.demoMap.ShapePressed"), {}); }
