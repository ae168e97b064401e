#pragma once
// The demonstration window of the map viewer: a notice that functions
// needing a map service key (directions among them) are not shown, the map,
// and a log of the map's events (newest on top, the bare event name and its
// details). When the map is created the window fills it with the sample
// content: a marker, a closed pop-up, two routes (refused without a key), four
// shapes, a picture overlay and a heat map, centred on the marker.
//
// A double press asks the what3words service, synchronously and within the
// client's time-out, for the pressed point's three-word address and opens a
// pop-up "Three Words: <address>" there; the address is shown as text. A
// lookup that fails leaves its row and opens nothing.
//
// The map's script hosts come from the deployment settings (AppSettings)
// when set; the map's own key stays empty.

#include "app/shell/windowProductDemo.h"
#include "webcontrols/mapviewer/KestovaMapViewer.h"

#include <QString>

namespace fw {
class DesktopLabel;
class DesktopListBox;
}  // namespace fw

class wndMapViewer : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 988;
  static constexpr int kDesignHeight = 568;

  explicit wndMapViewer(const fw::Ref<fw::DatabaseRow>& product);
  ~wndMapViewer() override;

  // The controls, by name; NilObjectException once the window is gone.
  KestovaMapViewer* demoMap() const;

  // The content of the pop-up of a three-word address: the words as text,
  // so that nothing a service answers becomes mark-up of the page.
  static QString ThreeWordsContent(const QString& words);

 private:
  using PointRef = KestovaMapViewer::PointRef;

  void createControls();

  void demoMapOpening(KestovaMapViewer& map);
  void demoMapDoublePressed(KestovaMapViewer& map, int64_t x, int64_t y, const PointRef& point);
  void demoMapImageOverlayDoublePressed(const KestovaMapViewer::ImageRef& overlay, const PointRef& point);
  void demoMapImageOverlayPressed(const KestovaMapViewer::ImageRef& overlay, const PointRef& point);
  void demoMapMapTypeChanged();
  void demoMapMarkerContextPressed(const KestovaMapViewer::MarkerRef& marker, int64_t x, int64_t y);
  void demoMapMarkerMouseEnter(const KestovaMapViewer::MarkerRef& marker);
  void demoMapMarkerMouseExit(const KestovaMapViewer::MarkerRef& marker);
  void demoMapMarkerPositionChanged(const KestovaMapViewer::MarkerRef& marker);
  void demoMapPopupHidden(const KestovaMapViewer::PopupRef& popup);
  void demoMapPositionChanged(KestovaMapViewer& map);
  void demoMapMarkerPressed(const KestovaMapViewer::MarkerRef& marker);
  void demoMapPressed(const PointRef& point);
  void demoMapRouteChanged();
  void demoMapShapeChanged();
  void demoMapShapeDoublePressed();
  void demoMapShapeMouseEnter();
  void demoMapShapeMouseExit();
  void demoMapZoomChanged(KestovaMapViewer& map);
  void demoMapShapeContextPressed(int64_t x, int64_t y);
  void demoMapShapePressed();

  fw::DesktopListBox* listEvents() const;
  fw::DesktopLabel* labelDisclaimer() const;
  // One row at the top: the part of the name after its last ".", then the details.
  void logMessage(const QString& name, const QString& details);

};
