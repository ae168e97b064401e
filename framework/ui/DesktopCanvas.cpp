#include "framework/ui/DesktopCanvas.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QPainter>

namespace fw {

DesktopCanvas::DesktopCanvas() = default;

DesktopCanvas::~DesktopCanvas() = default;

void DesktopCanvas::Backdrop(Ref<Picture> picture) {
  backdrop_ = std::move(picture);
  update();
}

void DesktopCanvas::paintSurface(Graphics& g, const std::vector<Rect>& areas) {
  if (!Transparent())
    g.QtPainter().fillRect(QRectF(0, 0, g.Width(), g.Height()), palette().color(QPalette::Window));
  if (backdrop_) g.DrawPicture(backdrop_, 0, 0);
  onPaint(g, areas);
}

}  // namespace fw
