#pragma once
// KestovaMapViewer: the web map control. Its page hosts a Google Maps
// JavaScript API map (with the what3words components for the three-word
// grid and look-ups); the program keeps the map objects in registries of its
// own, drives the page by generated scripts and turns the page's reports
// into the viewer's events.
//
// Life cycle. Opening of the base fills the style table; at the page's ready
// handshake the start-up script adds the map service's script, which later
// calls the page's map function initMap<Name>; that one creates the map.
// Ready is raised at the base's ready, before the map exists, so map
// scripts sent before then do nothing (each runs in the map script frame,
// which skips its body while the map element holds no map).
//
// Keys and hosts. The map service key is APIKey, the what3words key
// KestovaW3W::APIKey(); both are set by the application, empty by default.
// They enter the script addresses percent-encoded, and no script or address
// holding one is logged. The two script hosts are module settings
// (KestovaMapViewerHosts) with the services' published hosts as defaults.
// The viewer's page may reach the network (AllowRemoteAccess on).
//
// Options. Every setter of an option property (see optionsToJSON) stores the
// value and sends the whole options script again, with no comparison with
// the old value.
//
// Hooks of the base are the viewer's own: page script errors, console
// lines, file drops and resizes reach no user of the viewer.

#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/values/JSONItem.h"
#include "services/maps/KestovaMap.h"
#include "services/maps/KestovaMapMarker.h"
#include "services/maps/KestovaMapOverlays.h"
#include "services/maps/KestovaMapPopup.h"
#include "services/maps/KestovaMapRoute.h"
#include "services/maps/KestovaMapShapes.h"
#include "services/maps/KestovaW3W.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// The addresses the map page loads its two remote scripts from: scheme and
// host (a trailing "/" is ignored). The application may set them at start;
// tests point them at local stand-ins.
namespace KestovaMapViewerHosts {
// Default "https://maps.googleapis.com".
QString MapsBaseURL();
// Raises fw::InvalidArgumentException unless value is an http or https
// address with a host and nothing after it but an optional port and "/".
void MapsBaseURL(const QString& value);
// Default "https://cdn.what3words.com".
QString ThreeWordsBaseURL();
void ThreeWordsBaseURL(const QString& value);
}  // namespace KestovaMapViewerHosts

class KestovaMapViewer : public KestovaWebUIControl, public KestovaUpdateInterface {
 public:
  enum class MapTypes : int64_t { Roadmap = 0, Hybrid = 1, Satellite = 2, Terrain = 3 };
  enum class MapStyles : int64_t {
    Standard = 0,
    Silver = 1,
    Retro = 2,
    Dark = 3,
    Night = 4,
    Aubergine = 5,
    Custom = 6
  };
  enum class GestureHandlingTypes : int64_t { Auto = 0, None = 1, Cooperative = 2, Greedy = 3 };

  using PointRef = fw::Ref<KestovaMap::Point>;
  using MarkerRef = fw::Ref<KestovaMap::Marker>;
  using PopupRef = fw::Ref<KestovaMap::Popup>;
  using RouteRef = fw::Ref<KestovaMap::Directions::Route>;
  using ShapeRef = fw::Ref<KestovaMap::Shapes::Shape>;
  using HeatmapRef = fw::Ref<KestovaMap::Overlays::Heatmap>;
  using ImageRef = fw::Ref<KestovaMap::Overlays::Image>;

  KestovaMapViewer();
  ~KestovaMapViewer() override;

  // ---- Events ---------------------------------------------------------------------------
  // Raised only when handled; the page listens only for what is handled when
  // its start-up script is built. Opening (the framework's) is raised when
  // the page map has been created; FocusReceived and FocusLost are the
  // framework's too.
  fw::Event<void(int64_t x, int64_t y, const PointRef& point)> DoublePressed;
  fw::Event<void(const ImageRef& overlay, const PointRef& point)> ImageOverlayDoublePressed;
  fw::Event<void(const ImageRef& overlay, const PointRef& point)> ImageOverlayPressed;
  fw::Event<void()> MapTypeChanged;
  fw::Event<void(const MarkerRef& marker, int64_t x, int64_t y)> MarkerContextPressed;
  fw::Event<void(const MarkerRef& marker)> MarkerMouseEnter;
  fw::Event<void(const MarkerRef& marker)> MarkerMouseExit;
  fw::Event<void(const MarkerRef& marker)> MarkerPositionChanged;
  fw::Event<void(const MarkerRef& marker)> MarkerPressed;
  fw::Event<void()> MouseEnter;
  fw::Event<void()> MouseExit;
  fw::Event<void(const PopupRef& popup)> PopupHidden;
  fw::Event<void()> PositionChanged;
  fw::Event<void(int64_t x, int64_t y, const PointRef& point)> Pressed;
  // The page is ready (the map does not exist yet).
  fw::Event<void()> Ready;
  fw::Event<void(const RouteRef& route)> RouteChanged;
  fw::Event<void(const RouteRef& route, const QString& message)> RouteError;
  fw::Event<void(const ShapeRef& shape)> ShapeChanged;
  fw::Event<void(const ShapeRef& shape, int64_t x, int64_t y)> ShapeContextPressed;
  fw::Event<void(const ShapeRef& shape)> ShapeDoublePressed;
  fw::Event<void(const ShapeRef& shape)> ShapeMouseEnter;
  fw::Event<void(const ShapeRef& shape)> ShapeMouseExit;
  fw::Event<void(const ShapeRef& shape)> ShapePressed;
  fw::Event<void()> ZoomChanged;

  // Whether the owner handles the viewer's event of that name (letter case
  // ignored); False for a name the viewer does not define.
  bool IsEventImplemented(const QString& eventName) const;

  // ---- Properties ---------------------------------------------------------------------
  // Read only into the start-up script: setting it later sends nothing.
  const QString& APIKey() const { return aPIKey_; }
  void APIKey(const QString& value) { aPIKey_ = value; }
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color value);
  bool CanDoubleClickToZoom() const { return canDoubleClickToZoom_; }
  void CanDoubleClickToZoom(bool value);
  bool CanMouseWheelToZoom() const { return canMouseWheelToZoom_; }
  void CanMouseWheelToZoom(bool value);
  bool CanUseKeyboard() const { return canUseKeyboard_; }
  void CanUseKeyboard(bool value);
  // In rem: the sidebar's maximum width, and half of it its flex basis.
  int64_t DirectionsSidebarWidth() const { return sidebarWidth_; }
  void DirectionsSidebarWidth(int64_t value);
  GestureHandlingTypes GestureHandlingType() const { return gestureHandlingType_; }
  void GestureHandlingType(GestureHandlingTypes value);
  bool HasBicyclingLayer() const { return hasBicyclingLayer_; }
  void HasBicyclingLayer(bool value);
  // Shows or hides the sidebar element.
  bool HasDirectionsSidebar() const { return hasDirectionsSidebar_; }
  void HasDirectionsSidebar(bool value);
  bool HasFullScreenControl() const { return hasFullScreenControl_; }
  void HasFullScreenControl(bool value);
  bool HasPanControl() const { return hasPanControl_; }
  void HasPanControl(bool value);
  bool HasRotateControl() const { return hasRotateControl_; }
  void HasRotateControl(bool value);
  bool HasScaleControl() const { return hasScaleControl_; }
  void HasScaleControl(bool value);
  bool HasStreetViewControl() const { return hasStreetViewControl_; }
  void HasStreetViewControl(bool value);
  // The what3words grid at zoom levels above 17; needs the what3words key.
  bool HasThreeWordsLayer() const { return hasThreeWordsLayer_; }
  void HasThreeWordsLayer(bool value);
  bool HasTrafficLayer() const { return hasTrafficLayer_; }
  void HasTrafficLayer(bool value);
  bool HasTransitLayer() const { return hasTransitLayer_; }
  void HasTransitLayer(bool value);
  bool HasZoomControl() const { return hasZoomControl_; }
  void HasZoomControl(bool value);
  int64_t Heading() const { return heading_; }
  void Heading(int64_t value);
  bool IsTilted() const { return isTilted_; }
  void IsTilted(bool value);
  MapStyles MapStyle() const { return mapStyle_; }
  void MapStyle(MapStyles value);
  // The style of MapStyles::Custom: a name in the style table.
  const QString& MapStyleName() const { return mapStyleName_; }
  void MapStyleName(const QString& value);
  MapTypes MapType() const { return mapType_; }
  void MapType(MapTypes value);
  // The three-word address of the map centre each time the map comes to
  // rest; needs the what3words key.
  bool PerformThreeWordsLookups() const { return performThreeWordsLookups_; }
  void PerformThreeWordsLookups(bool value);
  // The map centre; Nil centres the map at 0, 0.
  const PointRef& Position() const { return position_; }
  void Position(const PointRef& value);
  // Stored; a valid point also becomes Position (which sends the options).
  const fw::Ref<KestovaW3W::MapPoint>& PositionW3W() const { return positionW3W_; }
  void PositionW3W(const fw::Ref<KestovaW3W::MapPoint>& value);
  int64_t ZoomLevel() const { return zoomLevel_; }
  void ZoomLevel(int64_t value);
  int64_t ZoomLevelMaximum() const { return zoomLevelMaximum_; }
  void ZoomLevelMaximum(int64_t value);
  int64_t ZoomLevelMinimum() const { return zoomLevelMinimum_; }
  void ZoomLevelMinimum(int64_t value);

  // ---- Styles and view --------------------------------------------------------------
  // Adds or replaces the named style (an array of the map service's style
  // rules) in the style table and the page's copy, then applies the options
  // again. A Nil style does nothing; before the viewer has opened (no table
  // yet) raises fw::NilObjectException.
  void AddMapStyle(const QString& name, const fw::Ref<fw::JSONItem>& style);
  // Fits the view to the bounds with padding pixels free at the edges. Nil
  // does nothing; a bounds without a corner raises fw::NilObjectException.
  void FitBounds(const fw::Ref<KestovaMap::Bounds>& bounds, int64_t padding);
  // Pans the map by the offset in pixels.
  void PanBy(const fw::Point& delta);
  // Centres the map on the point. Nil or a point known only by its address
  // text raises fw::NilObjectException; nothing is sent then.
  void PanTo(const PointRef& point);

  // Nothing to follow: the map service draws its own look.
  void AppearanceChanged() {}

  // ---- Map objects ------------------------------------------------------------------------
  // Each Add links the object to the viewer (its Parent), appends it to the
  // registry of its kind and sends the script that creates the page object.
  // Nil, an incomplete object (below) and an object the registry already
  // holds are ignored. Until the page reports its map, the page objects
  // wait in a queue and are placed, in the order added, when it does,
  // before Opening; a removal before then takes them out of the queue.
  //
  // The marker's page listeners for click, context menu, pointer enter and
  // exit are written only for the events handled at the moment of adding.
  // Its Tooltip is HTML, shown on hover.
  void AddMarker(const MarkerRef& marker);
  // The info window is made closed; the popup's Show opens it.
  void AddPopup(const PopupRef& popup);
  // Without APIKey raises RouteError(route, message) and nothing else; a
  // route without origin or destination is ignored. The route gets the
  // viewer's key. Its steps go into the sidebar when HasDirectionsSidebar
  // and the route's ShowStepsInSidebar are both set.
  void AddRoute(const RouteRef& route);
  void AddShape(const ShapeRef& shape);
  // An empty point list is ignored; a Nil one raises fw::NilObjectException.
  void AddHeatmap(const HeatmapRef& heatmap);
  // Ignored without Bounds or picture address.
  void AddImageOverlay(const ImageRef& overlay);

  // By index (0 is the first added); Nil outside the registry.
  HeatmapRef HeatmapAt(int64_t index) const;
  MarkerRef MarkerAt(int64_t index) const;
  PopupRef PopupAt(int64_t index) const;
  RouteRef RouteAt(int64_t index) const;
  ShapeRef ShapeAt(int64_t index) const;
  // The count minus 1: -1 for an empty registry.
  int64_t LastImageOverlayIndex() const { return int64_t(imageOverlays_.size()) - 1; }
  int64_t LastMarkerIndex() const { return int64_t(markers_.size()) - 1; }
  int64_t LastPopupIndex() const { return int64_t(popups_.size()) - 1; }
  int64_t LastRouteIndex() const { return int64_t(routes_.size()) - 1; }
  int64_t LastShapeIndex() const { return int64_t(shapes_.size()) - 1; }

  // Take one object off the map and out of its registry; Nil and an object
  // the registry does not hold change nothing and send nothing. Heat maps,
  // overlays and markers lose their Parent; popups, routes and shapes keep
  // it (their later changes find no page object). A removed marker stays
  // in the page's marker array, off the map. On the page, removing a heat
  // map or overlay the page lacks stops with a script error.
  void RemoveHeatmap(const HeatmapRef& heatmap);
  void RemoveImageOverlay(const ImageRef& overlay);
  void RemoveMarker(const MarkerRef& marker);
  void RemovePopup(const PopupRef& popup);
  void RemoveRoute(const RouteRef& route);
  void RemoveShape(const ShapeRef& shape);
  // Empty the registry; every object loses its Parent (visible popups are
  // hidden first). On an empty registry heat maps, overlays and markers
  // still send their script; popups, routes and shapes send nothing.
  void RemoveAllHeatmaps();
  void RemoveAllImageOverlays();
  void RemoveAllMarkers();
  void RemoveAllPopups();
  void RemoveAllRoutes();
  void RemoveAllShapes();

  // ---- KestovaUpdateInterface -----------------------------------------------------------
  // A changed map object: one script that applies the change to the page
  // object. Heat maps and anything else are ignored.
  void UpdateProperty(const fw::Variant& item, const QString& key) override;
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& item, const fw::Variant& value) override;

  // ---- Built-in style table ---------------------------------------------------------------
  // The JSON text of the six built-in styles: "standard" (no rules),
  // "silver", "retro", "dark", "night", "aubergine".
  static QString BuiltInStylesJSON();

 protected:
  using KestovaWebUIControl::IsEventImplemented;

  // ---- Page ------------------------------------------------------------------------------
  QString onSetupHeader() override { return {}; }
  QString onSetupHTML() override;
  // The start-up script: the two remote scripts and the page's map function.
  QString onSetupJavascriptFramework() override;

  // ---- Hooks of the base --------------------------------------------------------------------
  void onControlOpening() override;
  void onControlReady() override {}
  void onUIReady() override;
  void onDebugMessage(MessageLevels, const QString&) override {}
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override;
  void onFileDropped(const QString&) override {}
  void onControlFocusLost() override;
  void onControlFocusReceived() override;
  void onResized() override {}
  void onAppearanceChanged() override { AppearanceChanged(); }
  bool onKeyDown(const QString&) override { return false; }
  void onKeyUp(const QString&) override {}

  // ---- Scripts ----------------------------------------------------------------------------
  // The map script frame around the body lines: the body runs only while
  // the map element holds a map.
  QStringList mapScript(const QStringList& body) const;
  // The options object of the map.
  fw::Ref<fw::JSONItem> optionsToJSON() const;
  // Sends the options script: the what3words flags, then (with a map) the
  // options, the selected style and the three layers.
  void optionsSet();
  QString gestureHandlingToString() const;
  QString mapStyleToString() const;
  QString mapTypeToString() const;
  // Letter case ignored: "hybrid", "satellite", "terrain"; anything else
  // Roadmap.
  static MapTypes mapTypeFromString(const QString& id);
  // The two remote script addresses, keys percent-encoded.
  QString mapsScriptAddress() const;
  static QString threeWordsScriptAddress();

  // ---- Map objects ------------------------------------------------------------------------
  // Sends the body of a page object's creation script in the map frame, or
  // queues it until the page has its map.
  void place(const fw::Ref<fw::Object>& object, std::function<QStringList()> body);
  // Takes queued page objects out: one object, or all that match.
  void unqueue(const fw::Ref<fw::Object>& object);
  void unqueueAll(const std::function<bool(const fw::Object&)>& match);
  // The map exists: the queued page objects go to the page, in order.
  void placeQueued();
  // The geocoding service's point for an address, asked with this viewer's
  // key; Nil without a key, without a match or without an answer.
  PointRef addressToPoint(const QString& address) const;
  ImageRef imageOverlayFromID(const QString& id) const;
  MarkerRef markerFromID(const QString& id) const;
  PopupRef popupFromID(const QString& id) const;
  RouteRef routeFromID(const QString& id) const;
  ShapeRef shapeFromID(const QString& id) const;

  void updatePropertyMarker(const MarkerRef& marker, const QString& key);
  void updatePropertyPopup(const PopupRef& popup, const QString& key);
  void updatePropertyShape(const ShapeRef& shape, const QString& key);
  void updatePropertyRoute(const RouteRef& route, const QString& key);
  void updatePropertyImageOverlay(const ImageRef& overlay, const QString& key);
  // The route's body lines shared by adding and updating.
  QStringList routeLines(const RouteRef& route) const;
  static void updateShapeCircle(KestovaMap::Shapes::Circle& circle, const fw::Variant& value);
  static void updateShapeLine(KestovaMap::Shapes::Polyline& line, const fw::Variant& value);
  static void updateShapePolygon(KestovaMap::Shapes::Polygon& polygon, const fw::Variant& value);
  static void updateShapeRect(KestovaMap::Shapes::Rectangle& rectangle, const fw::Variant& value);

  // The page events, by name.
  void handlePageEvent(const QString& name, const std::vector<fw::Variant>& args);
  void directionsChanged(const RouteRef& route, const QString& data);
  void threeWordsIdle(const fw::Variant& value);

  // ---- Registries -------------------------------------------------------------------------
  std::vector<MarkerRef> markers_;
  std::vector<PopupRef> popups_;
  std::vector<RouteRef> routes_;
  std::vector<ShapeRef> shapes_;
  std::vector<HeatmapRef> heatmaps_;
  std::vector<ImageRef> imageOverlays_;
  // Page objects waiting for the map, in the order added.
  struct Queued {
    fw::Ref<fw::Object> object;
    std::function<QStringList()> body;
  };
  std::vector<Queued> queued_;
  // The page has reported its map ("mapInit").
  bool hasMap_ = false;
  // Style name to array of style rules; Nil until the viewer opens.
  fw::Ref<fw::JSONItem> styles_;

  QString aPIKey_;
  fw::Color backgroundColor_ = fw::Color::FromWord(0x00FF0000);
  bool canDoubleClickToZoom_ = true;
  bool canMouseWheelToZoom_ = true;
  bool canUseKeyboard_ = true;
  int64_t sidebarWidth_ = 30;
  GestureHandlingTypes gestureHandlingType_ = GestureHandlingTypes::Auto;
  bool hasBicyclingLayer_ = false;
  bool hasDirectionsSidebar_ = true;
  bool hasFullScreenControl_ = true;
  bool hasPanControl_ = true;
  bool hasRotateControl_ = true;
  bool hasScaleControl_ = true;
  bool hasStreetViewControl_ = true;
  bool hasThreeWordsLayer_ = false;
  bool hasTrafficLayer_ = false;
  bool hasTransitLayer_ = false;
  bool hasZoomControl_ = true;
  int64_t heading_ = 0;
  bool isTilted_ = false;
  MapStyles mapStyle_ = MapStyles::Standard;
  QString mapStyleName_;
  MapTypes mapType_ = MapTypes::Roadmap;
  bool performThreeWordsLookups_ = false;
  PointRef position_;
  fw::Ref<KestovaW3W::MapPoint> positionW3W_;
  int64_t zoomLevel_ = 8;
  int64_t zoomLevelMaximum_ = 20;
  int64_t zoomLevelMinimum_ = 1;
};
