/*
 * Keeps one picture and draws it whole, centred by ImageBounds, which is worked out afresh from
 * the current sizes at each call.
 */
#include "framework/ui/DesktopImageViewer.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

namespace fw {

DesktopImageViewer::DesktopImageViewer() { Transparent(true); }

DesktopImageViewer::~DesktopImageViewer() = default;

void DesktopImageViewer::Image(Ref<Picture> picture) {
  if (picture.get() == image_.get()) return;
  image_ = std::move(picture);
  Refresh();
}

Rect DesktopImageViewer::ImageBounds() const {
  if (!image_) return Rect();
  const double w = image_->PointWidth();
  const double h = image_->PointHeight();
  // Left and Top turn negative for a larger picture: 140 points wide in a 100 point control gives
  // Left -20.
  return Rect((Width() - w) / 2, (Height() - h) / 2, w, h);
}

void DesktopImageViewer::paintSurface(Graphics& g, const std::vector<Rect>&) {
  if (!image_) return;
  const Rect r = ImageBounds();
  g.DrawPicture(image_, r.Left, r.Top, r.Width, r.Height, 0, 0, image_->Width(), image_->Height());
}

}  // namespace fw
