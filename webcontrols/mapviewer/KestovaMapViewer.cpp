// KestovaMapViewer: construction, hooks of the base, events and the
// properties that do not go through the options script.
//
//   1. Hosts of the remote scripts
//   2. Construction and life cycle
//   3. Events
//   4. Sidebar and position properties

#include "webcontrols/mapviewer/KestovaMapViewer.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopWindow.h"
#include "services/maps/KestovaMapText.h"

#include <QUrl>

// ---------------------------------------------------------------------------
// 1. Hosts of the remote scripts
// ---------------------------------------------------------------------------

namespace {

QString& mapsBase() {
  static QString value = QStringLiteral("https://maps.googleapis.com");
  return value;
}

QString& threeWordsBase() {
  static QString value = QStringLiteral("https://cdn.what3words.com");
  return value;
}

// Only a scheme, a host and perhaps a port: the address goes into a page
// script, and a path or query of its own would change which script loads.
QString checkedBase(const QString& value) {
  const QString base = KestovaMap::BaseAddress(value);
  const QUrl url(base, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty() ||
      !url.path().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
    throw fw::InvalidArgumentException(QStringLiteral("Not a script host address: ") + value);
  return base;
}

}  // namespace

namespace KestovaMapViewerHosts {

QString MapsBaseURL() { return mapsBase(); }
void MapsBaseURL(const QString& value) { mapsBase() = checkedBase(value); }
QString ThreeWordsBaseURL() { return threeWordsBase(); }
void ThreeWordsBaseURL(const QString& value) { threeWordsBase() = checkedBase(value); }

}  // namespace KestovaMapViewerHosts

// ---------------------------------------------------------------------------
// 2. Construction and life cycle
// ---------------------------------------------------------------------------

KestovaMapViewer::KestovaMapViewer() {
  // The map service's and the what3words scripts come from the network.
  AllowRemoteAccess(true);
}

KestovaMapViewer::~KestovaMapViewer() {
  // The objects outlive the viewer: they must not report to it afterwards.
  const auto release = [this](auto& registry) {
    for (auto& object : registry)
      if (object->Parent() == this) object->Parent(nullptr);
  };
  release(markers_);
  release(popups_);
  release(routes_);
  release(shapes_);
  release(heatmaps_);
  release(imageOverlays_);
}

void KestovaMapViewer::onControlOpening() {
  // The base has built the page; the viewer's own Opening waits for the map.
  styles_ = fw::New<fw::JSONItem>(BuiltInStylesJSON());
}

void KestovaMapViewer::onUIReady() {
  // Ready for a viewer that had the window's focus finds it with the focus.
  if (fw::DesktopWindow* window = Window(); window && window->Focus() == this) SetFocus();
  Ready();
}

void KestovaMapViewer::onControlFocusReceived() {
  SetFocus();
  FocusReceived();
}

void KestovaMapViewer::onControlFocusLost() { FocusLost(); }

// ---------------------------------------------------------------------------
// 3. Events
// ---------------------------------------------------------------------------

bool KestovaMapViewer::IsEventImplemented(const QString& eventName) const {
  const auto is = [&](const char* name) { return eventName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
  const auto handled = [](const auto& event) { return KestovaWebUIControl::IsEventImplemented(event); };
  if (is("DoublePressed")) return handled(DoublePressed);
  if (is("FocusLost")) return handled(FocusLost);
  if (is("FocusReceived")) return handled(FocusReceived);
  if (is("ImageOverlayDoublePressed")) return handled(ImageOverlayDoublePressed);
  if (is("ImageOverlayPressed")) return handled(ImageOverlayPressed);
  if (is("MapTypeChanged")) return handled(MapTypeChanged);
  if (is("MarkerContextPressed")) return handled(MarkerContextPressed);
  if (is("MarkerMouseEnter")) return handled(MarkerMouseEnter);
  if (is("MarkerMouseExit")) return handled(MarkerMouseExit);
  if (is("MarkerPositionChanged")) return handled(MarkerPositionChanged);
  if (is("MarkerPressed")) return handled(MarkerPressed);
  if (is("MouseEnter")) return handled(MouseEnter);
  if (is("MouseExit")) return handled(MouseExit);
  if (is("Opening")) return handled(Opening);
  if (is("PopupHidden")) return handled(PopupHidden);
  if (is("PositionChanged")) return handled(PositionChanged);
  if (is("Pressed")) return handled(Pressed);
  if (is("Ready")) return handled(Ready);
  if (is("RouteChanged")) return handled(RouteChanged);
  if (is("RouteError")) return handled(RouteError);
  if (is("ShapeChanged")) return handled(ShapeChanged);
  if (is("ShapeContextPressed")) return handled(ShapeContextPressed);
  if (is("ShapeDoublePressed")) return handled(ShapeDoublePressed);
  if (is("ShapeMouseEnter")) return handled(ShapeMouseEnter);
  if (is("ShapeMouseExit")) return handled(ShapeMouseExit);
  if (is("ShapePressed")) return handled(ShapePressed);
  if (is("ZoomChanged")) return handled(ZoomChanged);
  return false;
}

// ---------------------------------------------------------------------------
// 4. Sidebar and position properties
// ---------------------------------------------------------------------------

void KestovaMapViewer::DirectionsSidebarWidth(int64_t value) {
  sidebarWidth_ = value;
  ExecuteJS(QStringList{QStringLiteral("$('#"), PageName(), QStringLiteral("_sidebar').css('max-width', '"),
                        QString::number(value), QStringLiteral("rem').css('flex-basis', '"),
                        QString::number(double(value) / 2.0, 'g', 17), QStringLiteral("rem');")});
}

void KestovaMapViewer::HasDirectionsSidebar(bool value) {
  hasDirectionsSidebar_ = value;
  ExecuteJS(QStringList{QStringLiteral("$('#"), PageName(), QStringLiteral("_sidebar').css('display', '"),
                        value ? QString() : QStringLiteral("none"), QStringLiteral("');")});
}

void KestovaMapViewer::PositionW3W(const fw::Ref<KestovaW3W::MapPoint>& value) {
  positionW3W_ = value;
  if (value && value->IsValid()) Position(fw::New<KestovaMap::Point>(value->Latitude, value->Longitude));
}
