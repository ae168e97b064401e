#pragma once
// KestovaGradientSelector: edits a colour gradient made of colour stops.
//
// The face shows the gradient as a linear preview turned by Angle, or as a
// radial preview, with one marker per stop along its bottom edge and one
// scale marker between each stop and the next (in list order) along its top
// edge. Everything is laid out in points and drawn once at the screen's
// scale factor, so markers, margins and hit tests agree at every scale.
//
// Input, gesture by gesture (while ShowControls is on):
//  - click on the preview or an empty part of the marker strip: AddMarker
//    offers a stop at trunc(x / Width x 100); the owner sets its colour and
//    answers True to add it. A release outside the control offers nothing;
//  - press on a marker and drag (after 10 ticks): the stop's Position
//    follows the pointer (0-100), MarkerDrag at each step, MarkerMoved at the
//    release; released within 10 ticks: MarkerClick only;
//  - drag a marker out of the control: the stop leaves the face and the
//    gradient (ExcludeMarker); back in, it returns; released out there, it is
//    removed and MarkerRemoved is raised;
//  - drag a scale marker: the stop's Scale (0-100), MarkerScaleChanged at
//    each step and at the release;
//  - hover: the open hand over a marker, the pointing finger over the
//    marker strip. Keys: none.
// A stop the owner removes during a gesture ends that gesture.
//
// Stops are shared objects: the events, the iteration and the caller of
// AddValue hold the very KSColor that the list holds. A change made through
// one asks for no repaint; it shows at the next one.

#include "controls/gradientselector/KestovaGradientStops.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <cstdint>
#include <vector>

namespace fw {
class Graphics;
class GraphicsBrush;
class Picture;
}  // namespace fw

class KestovaGradientSelector : public KestovaSuite::BaseCanvas {
 public:
  enum class Styles : int64_t { Linear = 0, Radial = 1 };

  KestovaGradientSelector();
  ~KestovaGradientSelector() override;

  // ---- Events -----------------------------------------------------------------
  // A release after a press on nothing, inside the control and below the
  // scale-marker strip. value is opaque black on entry; True adds the stop
  // (value, position, Scale 50).
  fw::Event<bool(int64_t position, fw::Color& value)> AddMarker;
  fw::Event<void(const fw::Ref<KSColor>& marker)> MarkerClick;
  // After each drag step has set the stop's Position.
  fw::Event<void(const fw::Ref<KSColor>& marker, int64_t previousPosition)> MarkerDrag;
  fw::Event<void(const fw::Ref<KSColor>& marker, int64_t previousPosition)> MarkerMoved;
  // The stop has left the list; its Position is that of the drag out.
  fw::Event<void(const fw::Ref<KSColor>& marker, int64_t previousPosition)> MarkerRemoved;
  fw::Event<void(const fw::Ref<KSColor>& marker, int64_t previousScale)> MarkerScaleChanged;

  // ---- Properties ---------------------------------------------------------------
  // Each setter returns at once on an unchanged value. Angle, BGColor and
  // the stop operations ask for no repaint while NoUpdate is True; setting
  // NoUpdate back to False asks for one.
  int64_t Angle() const { return angle_; }
  void Angle(int64_t v);
  // Stored only: no drawing reads it.
  bool AntiAliasRadial() const { return antiAliasRadial_; }
  void AntiAliasRadial(bool v);
  // The previews' colour when there is no stop.
  fw::Color BGColor() const { return bgColor_; }
  void BGColor(fw::Color v);
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v);
  // True: the whole face first filled opaque in FillBackgroundColor. Set to
  // False it repaints before returning.
  bool FillBackground() const { return fillBackground_; }
  void FillBackground(bool v);
  // Repaints only while FillBackground is True.
  fw::Color FillBackgroundColor() const { return fillBackgroundColor_; }
  void FillBackgroundColor(fw::Color v);
  fw::Color MarkerBGColor() const { return markerBGColor_; }
  void MarkerBGColor(fw::Color v);
  fw::Color MarkerBorderColor() const { return markerBorderColor_; }
  void MarkerBorderColor(fw::Color v);
  bool NoUpdate() const { return noUpdate_; }
  void NoUpdate(bool v);
  // Asks for no repaint: shows at the next repaint something else causes.
  fw::Color ScaleMarkerBGColor() const { return scaleMarkerBGColor_; }
  void ScaleMarkerBGColor(fw::Color v);
  // The two marker strips and pointer editing. Repaints before returning.
  bool ShowControls() const { return showControls_; }
  void ShowControls(bool v);
  Styles Style() const { return style_; }
  void Style(Styles v);

  // The stop whose marker is dragged outside the control: left off the face
  // and out of the gradient. The pointer handling sets and clears it.
  fw::Ref<KSColor> ExcludeMarker;

  // ---- Stops ----------------------------------------------------------------------
  // The list keeps the order of adding; nothing sorts it. Each change asks
  // for a repaint unless NoUpdate is True. Positions and scales are stored
  // as given.
  virtual void AddValue(fw::Color value, int64_t position, int64_t scale);
  // Nil does nothing; otherwise the list holds that very object.
  virtual void AddValue(const fw::Ref<KSColor>& stop);
  // Asks for a repaint even when the list was empty.
  virtual void DeleteAll();
  // Removes every entry that is this object, each removal on its own.
  virtual void DeleteValue(const fw::Ref<KSColor>& stop);
  // An index outside the list does nothing.
  virtual void DeleteValue(int64_t index);
  // The first stop with this colour (alpha included) and position; -1.
  virtual int64_t FindMarker(fw::Color value, int64_t position) const;
  // The index of this very object; -1.
  virtual int64_t FindMarker(const fw::Ref<KSColor>& stop) const;
  // A new stop (Scale 50) at index; an index below 0 or above the count
  // raises OutOfBoundsException and changes nothing.
  virtual void InsertValue(int64_t index, fw::Color value, int64_t position);
  virtual void InsertValue(int64_t index, const fw::Ref<KSColor>& stop);
  // Change the stop at index in place; an index outside the list does nothing.
  virtual void UpdateValue(int64_t index, fw::Color value);
  virtual void UpdateValue(int64_t index, fw::Color value, int64_t position);
  virtual void UpdateValue(int64_t index, int64_t position);

  // ---- Brushes --------------------------------------------------------------------
  // A new linear or radial brush (by Style) with the stops as fractions of
  // 1, the excluded stop left out; with previewStops the scale stops and the
  // end stops at 0 and 1 are added, as the preview paints them. Nil without
  // stops. The brush's points and radii are the constructor's.
  virtual fw::Ref<fw::GraphicsBrush> ToBrush(bool previewStops) const;
  // Replaces the stops with the brush's (Position trunc(fraction x 100),
  // Scale 50, the brush's order), or with none for any other brush or Nil.
  // Ends with NoUpdate False and one repaint.
  virtual void FromBrush(const fw::Ref<fw::GraphicsBrush>& brush);

  // ---- Iteration ------------------------------------------------------------------
  // One cursor for the control: a loop left early leaves it on the last stop
  // visited, and the next loop goes on from there.
  KestovaGradientSelector& Iterator() { return *this; }
  bool MoveNext();
  // The stop under the cursor; Nil beyond the last. Before the first
  // MoveNext: OutOfBoundsException.
  fw::Ref<KSColor> Value() const;
  KestovaSelfIterator<KestovaGradientSelector, fw::Ref<KSColor>> begin() {
    return KestovaSelfIterator<KestovaGradientSelector, fw::Ref<KSColor>>(&Iterator());
  }
  KestovaSelfIterator<KestovaGradientSelector, fw::Ref<KSColor>> end() { return {}; }

  // ---- Geometry (points) --------------------------------------------------------------
  static constexpr int kMarkerWidth = 13;
  static constexpr int kMarkerHeight = 20;
  static constexpr int kScaleMarkerWidth = 13;
  static constexpr int kScaleMarkerHeight = 9;

  struct Face {
    bool hasPreview = false;
    fw::Rect preview;           // the gradient and its border
    std::vector<double> markers;       // left edge of each stop's marker (list order)
    std::vector<double> scaleMarkers;  // left edge of the scale marker after each stop but the last
  };
  // Where everything goes, for the stops as they are now. Paint and the hit
  // tests both read it.
  Face Layout() const;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  void onMouseMove(double x, double y) override;

 private:
  friend struct KestovaGradientSelectorTestAccess;  // tests reach the private list operations

  void refresh(bool immediately = false) { Refresh(immediately); }
  void changed() {
    if (!noUpdate_) Refresh(false);
  }
  KestovaGradient::Stops SortValues() const;
  // New stops copied from the list as CopyColorsArray copies (Scale 50), in
  // list order: nothing done to them reaches the gradient. Nothing of the
  // selector calls it.
  KestovaGradient::Stops CopyValues() const;
  // Paints the face of w x h points into g, the graphics of a picture of
  // `area` (the part of the control in view when the whole is too large).
  void Repaint(fw::Graphics& g, double w, double h, const KestovaSuite::PictureArea& area);
  bool outside(double x, double y) const;
  double span() const { return double(Width()) - kMarkerWidth; }
  double markerCentre(const KSColor& stop) const;
  double scaleMarkerLeft(size_t index) const;
  fw::Ref<KSColor> GetMarkerFromXY(double x, double y, double& offset) const;
  fw::Ref<KSColor> GetScaleMarkerFromXY(double x, double y, double& offset) const;
  void endGesture();

  int64_t angle_ = 0;
  bool antiAliasRadial_ = false;
  fw::Color bgColor_, borderColor_;
  bool fillBackground_ = false;
  fw::Color fillBackgroundColor_, markerBGColor_, markerBorderColor_;
  bool noUpdate_ = false;
  fw::Color scaleMarkerBGColor_;
  bool showControls_ = true;
  Styles style_ = Styles::Linear;

  KestovaGradient::Stops values_;
  fw::Ref<fw::Picture> buffer_;  // the face at device pixels, reused while its area holds
  KestovaSuite::PictureArea bufferArea_;
  int64_t iterationIndex_ = -1;

  // Gesture state.
  fw::Ref<KSColor> markerDown_, scaleMarkerDown_;
  int64_t prevMarkerPosition_ = 0;
  int64_t downTicks_ = 0;
  double xOffset_ = 0;
  double lastX_ = -1, lastY_ = -1;
  bool gestureEnded_ = false;  // the held stop left the list: the release does nothing
};
