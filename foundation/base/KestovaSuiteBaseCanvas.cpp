/*
 * Works out which device pixels of a control its pictures cover, makes those pictures, and keeps
 * them between paints. PictureAreaOf picks the area. The area's factories hand out pictures whose
 * Graphics is moved by minus the area's corner, so drawing code keeps using the control's own
 * coordinates, and Draw and Blit put the result back at that corner. PictureCache ties this
 * together: it compares a key and an area, and draws again only when one of them differs.
 */
#include "foundation/base/KestovaSuiteBaseCanvas.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace KestovaSuite {

BaseCanvas::BaseCanvas() = default;

BaseCanvas::~BaseCanvas() = default;

PictureArea PictureAreaOf(const fw::DesktopUIControl& c) {
  PictureArea a;
  a.scale = c.ScaleFactor() > 0 ? c.ScaleFactor() : 1;
  const double s = a.scale;
  const double W = std::trunc(std::max(0.0, c.width() * s)), H = std::trunc(std::max(0.0, c.height() * s));
  // Returns with both sides still 0, which IsEmpty reports and the factories answer with nullptr.
  if (W < 1 || H < 1) return a;
  if (W <= fw::Picture::kMaxSide && H <= fw::Picture::kMaxSide) {
    a.width = int(W);
    a.height = int(H);
    return a;
  }
  // The part in view: the control cut by each parent up to the window.
  QRect view = c.rect();
  QPoint offset;
  // offset is where the control sits in the parent at hand, so minus offset brings that parent's
  // rectangle into the control's coordinates. A control at y -5000 in a parent 600 high keeps the
  // rows 5000 to 5599.
  for (const QWidget* w = &c; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
    offset += w->pos();
    view &= w->parentWidget()->rect().translated(-offset);
  }
  // In whole pixels, then cut to a picture's limit from the view's corner.
  const double x0 = std::clamp(std::floor(view.left() * s), 0.0, W);
  const double y0 = std::clamp(std::floor(view.top() * s), 0.0, H);
  // Left plus width gives the far edge; QRect::right() would be one less. The lower bound x0 keeps
  // the width from going negative.
  const double x1 = std::clamp(std::ceil((view.left() + view.width()) * s), x0, W);
  const double y1 = std::clamp(std::ceil((view.top() + view.height()) * s), y0, H);
  a.x = int(x0);
  a.y = int(y0);
  a.width = fw::Picture::LimitSide(fw::TruncToInt64(x1 - x0));
  a.height = fw::Picture::LimitSide(fw::TruncToInt64(y1 - y0));
  return a;
}

AreaScope::AreaScope(std::initializer_list<fw::Graphics*> graphics, const PictureArea& area) {
  // A picture of the whole control needs no move.
  if (area.x || area.y) graphics_ = graphics;
  for (fw::Graphics* g : graphics_) {
    g->SaveState();
    g->Translate(-area.x, -area.y);
  }
}

AreaScope::~AreaScope() {
  for (fw::Graphics* g : graphics_) g->RestoreState();
}

fw::Ref<fw::Picture> PictureArea::NewPicture() const {
  if (IsEmpty()) return nullptr;
  auto p = fw::New<fw::Picture>(width, height);
  if (x || y) p->Graphics().Translate(-x, -y);
  return p;
}

fw::Ref<fw::Picture> PictureArea::NewOpaquePicture() const {
  if (IsEmpty()) return nullptr;
  auto p = fw::New<fw::Picture>(width, height, 32);
  if (x || y) p->Graphics().Translate(-x, -y);
  return p;
}

fw::Ref<fw::Picture> PictureArea::NewScaledPicture() const {
  if (IsEmpty()) return nullptr;
  // Half a pixel over, so the truncation to pixels gives the area's sides.
  auto p = fw::Picture::BitmapForCaching((width + 0.5) / scale, (height + 0.5) / scale, scale);
  // This Graphics works in points, so the pixel corner is divided by the scale.
  if (x || y) p->Graphics().Translate(-x / scale, -y / scale);
  return p;
}

void PictureArea::Draw(fw::Graphics& g, const fw::Ref<fw::Picture>& picture) const {
  if (!picture) return;
  const int w = picture->Width(), h = picture->Height();
  // The target size comes from the picture's own sides, so a picture smaller than the area is not
  // stretched.
  g.DrawPicture(picture, x / scale, y / scale, w / scale, h / scale, 0, 0, w, h);
}

void PictureArea::Blit(fw::Graphics& target, const fw::Ref<fw::Picture>& picture) const {
  // A target from NewPicture is already moved by (-x, -y), so drawing at (x, y) lands on its first
  // pixel.
  if (picture) target.DrawPicture(picture, x, y);
}

PictureArea PictureArea::PartOf(double left, double top, int w, int h) const {
  // Whole pixels of the rectangle, outward, within its sides.
  const auto cut = [](double from, double to, int side, int& start, int& length) {
    const double a = std::clamp(std::floor(from), 0.0, double(std::max(side, 0)));
    const double b = std::clamp(std::ceil(to), a, double(std::max(side, 0)));
    start = int(a);
    length = fw::Picture::LimitSide(fw::TruncToInt64(b - a));
  };
  PictureArea part;
  part.scale = scale;
  // With x 5000, width 32767, left 4000 and w 2000, the cut runs from 1000 to 33767, clamped to
  // 2000: start 1000, length 1000.
  cut(x - left, x + width - left, w, part.x, part.width);
  cut(y - top, y + height - top, h, part.y, part.height);
  return part;
}

const fw::Ref<fw::Picture>& PictureCache::get(const CacheKey& key, const PictureArea& area,
                                              const std::function<void(fw::Graphics&)>& draw) {
  // The area is compared too, since scrolling an oversized control changes the part in view while
  // stamp and size stay the same.
  if (key == key_ && area == area_ && picture_) return picture_;
  picture_ = nullptr;
  key_ = key;
  area_ = area;
  // A control under a pixel has no picture; its paint draws nothing.
  if (area.IsEmpty()) return picture_;
  picture_ = area.NewScaledPicture();
  ++draws_;
  if (draw) draw(picture_->Graphics());
  return picture_;
}

const fw::Ref<fw::Picture>& PictureCache::made(const CacheKey& key, const PictureArea& area,
                                               const std::function<fw::Ref<fw::Picture>()>& make) {
  // Unlike get, a null picture counts as a hit: a make that returned none is not run again until
  // the key or area changes.
  if (key == key_ && area == area_) return picture_;
  picture_ = nullptr;
  key_ = key;
  area_ = area;
  if (area.IsEmpty()) return picture_;
  ++draws_;
  if (make) picture_ = make();
  return picture_;
}

fw::Ref<fw::Picture> MeasuringPicture(double scale) {
  return fw::Picture::BitmapForCaching(1, 1, scale > 0 ? scale : 1);
}

}  // namespace KestovaSuite
