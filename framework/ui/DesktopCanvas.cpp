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

// ---- Drops ------------------------------------------------------------------------

DropTarget* DesktopCanvas::drops() {
  if (drops_) return drops_;
  drops_ = new DropTarget(this);
  drops_->DragEnter = [this](DragItem& item, DragItem::Types action) { return onDragEnter(item, action); };
  drops_->DragOver = [this](double x, double y, DragItem& item, DragItem::Types action) {
    return onDragOver(x, y, item, action);
  };
  drops_->DragExit = [this](DragItem& item, DragItem::Types action) { onDragExit(item, action); };
  drops_->DropObject = [this](DragItem& item, DragItem::Types action) { onDropObject(item, action); };
  return drops_;
}

void DesktopCanvas::AcceptFileDrop(const QString& fileType) { drops()->AcceptFileDrop(fileType); }
void DesktopCanvas::AcceptPictureDrop() { drops()->AcceptPictureDrop(); }
void DesktopCanvas::AcceptRawDataDrop(const QString& type) { drops()->AcceptRawDataDrop(type); }
void DesktopCanvas::AcceptTextDrop() { drops()->AcceptTextDrop(); }
void DesktopCanvas::ReportPassingDrags() { drops()->ReportPassingDrags(); }

}  // namespace fw
