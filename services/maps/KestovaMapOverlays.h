#pragma once
// Overlays: a heat-map layer of weighted points, and a picture laid over a
// rectangle of the map (a ground overlay). Each reaches the page through its
// creation script, once, when the viewer adds it.

#include "framework/core/Color.h"
#include "framework/core/Variant.h"
#include "framework/graphics/Picture.h"
#include "services/maps/KestovaMap.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace KestovaMap::Overlays {

// ---- Heatmap ---------------------------------------------------------------------
// Sends nothing after its script was built: later changes reach the page only
// when it is added again. The script leaves the layer in the page variable
// `heatmap`.
class Heatmap : public MapObject {
 public:
  // Keeps the caller's list itself.
  explicit Heatmap(const WeightedPointList& points);
  ~Heatmap() override;

  WeightedPointList Points;
  // The layer's "gradient", in order.
  std::vector<fw::Color> GradientColors;
  // -1 or less: not sent.
  double MaximumIntensity = -1;
  double Opacity = 0.6;
  // Below 0: not sent.
  int64_t Radius = -1;

  // Sent only once assigned (either value).
  bool Dissipating() const { return dissipating_; }
  void Dissipating(bool value);

  // The viewer's key of the layer on the page. Assignable; letters only
  // (fw::InvalidArgumentException otherwise).
  const QString& ID() const { return id_; }
  void ID(const QString& value);

  virtual QString toJavaScript() const;

 private:
  QString id_;
  bool dissipating_ = false;
  bool isDissipatingSet_ = false;
};

// ---- Image -----------------------------------------------------------------------
// A picture over bounds. Bounds and PictureURL are fixed at construction.
// The script leaves the overlay in the page variable `imageOverlay`; a
// clickable overlay reports "imageOverlayClick" and
// "imageOverlayDoubleClick" with its ID and the position.
class Image : public MapObject {
 public:
  // The picture becomes a PNG data address; Nil gives an empty address.
  Image(const fw::Ref<fw::Picture>& picture, const fw::Ref<KestovaMap::Bounds>& bounds);
  // The address is taken as it is.
  Image(const QString& pictureURL, const fw::Ref<KestovaMap::Bounds>& bounds);
  ~Image() override;

  const fw::Ref<KestovaMap::Bounds>& Bounds() const { return bounds_; }
  const QString& PictureURL() const { return pictureURL_; }
  // Read only when the script is made: a later change does not reach the page.
  bool Clickable() const { return clickable_; }
  void Clickable(bool value) { clickable_ = value; }
  // Kept within 0 to 1.
  double Opacity() const { return opacity_; }
  void Opacity(double value);  // "opacity"
  // Assignable; letters only (fw::InvalidArgumentException otherwise).
  const QString& ID() const { return id_; }
  void ID(const QString& value);
  const fw::Variant& Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }

  // controlName is not used.
  QString toJavaScript(const QString& controlName) const;

 private:
  QString id_;
  fw::Ref<KestovaMap::Bounds> bounds_;
  bool clickable_ = false;
  double opacity_ = 1.0;
  QString pictureURL_;
  fw::Ref<fw::Picture> pictureObject_;
  fw::Variant tag_;
};

}  // namespace KestovaMap::Overlays
