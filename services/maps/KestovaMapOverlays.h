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
  bool Dissipating() const { return mDissipating; }
  void Dissipating(bool value);

  // The viewer's key of the layer on the page. Assignable; letters only
  // (fw::InvalidArgumentException otherwise).
  const QString& ID() const { return mID; }
  void ID(const QString& value);

  QString toJavaScript() const;

 private:
  QString mID;
  bool mDissipating = false;
  bool isDissipatingSet = false;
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

  const fw::Ref<KestovaMap::Bounds>& Bounds() const { return mBounds; }
  const QString& PictureURL() const { return mPictureURL; }
  // Read only when the script is made: a later change does not reach the page.
  bool Clickable() const { return mClickable; }
  void Clickable(bool value) { mClickable = value; }
  // Kept within 0 to 1.
  double Opacity() const { return mOpacity; }
  void Opacity(double value);  // "opacity"
  // Assignable; letters only (fw::InvalidArgumentException otherwise).
  const QString& ID() const { return mID; }
  void ID(const QString& value);
  const fw::Variant& Tag() const { return mTag; }
  void Tag(const fw::Variant& value) { mTag = value; }

  // controlName is not used.
  QString toJavaScript(const QString& controlName) const;

 private:
  QString mID;
  fw::Ref<KestovaMap::Bounds> mBounds;
  bool mClickable = false;
  double mOpacity = 1.0;
  QString mPictureURL;
  fw::Ref<fw::Picture> pictureObject;
  fw::Variant mTag;
};

}  // namespace KestovaMap::Overlays
