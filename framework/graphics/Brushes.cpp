/*
 * Builds a fresh Qt brush from the current fields on each ToQBrush call, so later changes to a
 * brush show only in the next one built. Both gradients pass their stops through toQStops and
 * leave the stored list as it was given.
 */
#include "framework/graphics/Brushes.h"

#include "framework/graphics/Picture.h"

#include <QBrush>
#include <QGradient>
#include <QImage>

#include <algorithm>

namespace fw {

namespace {

// Qt needs ascending stops within 0-1; a stable sort keeps the given order of
// stops at one position, which makes a hard edge there.
QGradientStops toQStops(const std::vector<GradientStop>& stops) {
  QGradientStops out;
  out.reserve(qsizetype(stops.size()));
  for (const auto& [pos, color] : stops) {
    // An infinite or NaN position becomes 0, since NaN would pass through clamp and break the
    // sort's ordering.
    const double p = std::isfinite(pos) ? std::clamp(pos, 0.0, 1.0) : 0.0;
    out.append({p, color.ToQColor()});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const QGradientStop& a, const QGradientStop& b) { return a.first < b.first; });
  return out;
}

}  // namespace

GraphicsBrush::~GraphicsBrush() = default;

QBrush LinearGradientBrush::ToQBrush() const {
  QLinearGradient g(start_.ToQPointF(), end_.ToQPointF());
  g.setStops(toQStops(stops_));
  g.setSpread(QGradient::PadSpread);
  return QBrush(g);
}

QBrush RadialGradientBrush::ToQBrush() const {
  // Qt takes the outer circle first and the focal one second, hence end before start; negative
  // radii count as 0.
  QRadialGradient g(end_.ToQPointF(), std::max(0.0, endRadius_), start_.ToQPointF(),
                    std::max(0.0, startRadius_));
  g.setStops(toQStops(stops_));
  g.setSpread(QGradient::PadSpread);
  return QBrush(g);
}

QBrush PictureBrush::ToQBrush() const {
  if (!image_) return QBrush(Qt::NoBrush);
  const Ref<Picture> bitmap = image_->BestRepresentation(image_->PointWidth(), image_->PointHeight(), 1);
  const QImage img = bitmap->ToQImage();
  // This also keeps a zero width or height out of the divisions below.
  if (img.isNull()) return QBrush(Qt::NoBrush);
  QBrush b(img);
  b.setTransform(QTransform::fromScale(image_->PointWidth() / img.width(),
                                       image_->PointHeight() / img.height()));
  return b;
}

}  // namespace fw
