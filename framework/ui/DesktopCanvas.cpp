/*
 * Paints a canvas in layers and gives it two helpers made on first need, a focus frame and a drop
 * target. A paint lays down the window colour, the backdrop and then onPaint, so a subclass draws
 * over the first two. Gaining focus creates or raises the frame, losing it hides the frame, and a
 * resize keeps it fitted. Each drop registration goes through drops(), which routes drag callbacks
 * to the canvas's virtual hooks.
 */
#include "framework/ui/DesktopCanvas.h"

#include "framework/core/Barrier.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QFocusEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>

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

// ---- Focus frame ------------------------------------------------------------------

// The frame over the canvas and what it holds. It takes no input and no
// focus, and draws only the style's frame, with the canvas's state.
class FocusFrame : public QWidget {
 public:
  explicit FocusFrame(DesktopCanvas* canvas) : QWidget(canvas), canvas_(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(canvas->rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    Barrier::Guard([this] {
      // Asked at each paint, not only when focus arrives: if AllowFocusRing turns False meanwhile,
      // the frame widget stays visible but its next paint draws nothing.
      if (!canvas_->showsFocusFrame()) return;
      QPainter painter(this);
      QStyleOptionFocusRect option;
      // Taken from the canvas because the frame never has the focus itself, so its own state would
      // lack the focus flag that styles look at.
      option.initFrom(canvas_);
      option.rect = rect();
      option.backgroundColor = canvas_->palette().color(QPalette::Window);
      canvas_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, canvas_);
    });
  }

 private:
  DesktopCanvas* canvas_;
};

bool DesktopCanvas::showsFocusFrame() const {
  return hasFocus() && AllowFocus() && AllowFocusRing() && !drawsOwnFocusRing();
}

void DesktopCanvas::focusInEvent(QFocusEvent* e) {
  DesktopUIControl::focusInEvent(e);
  // The handler of FocusReceived may have closed it, or moved the focus on.
  if (IsClosed() || !hasFocus()) return;
  if (!focusFrame_) focusFrame_ = new FocusFrame(this);
  focusFrame_->setGeometry(rect());
  // Children added since the last focus would otherwise lie above the frame.
  focusFrame_->raise();
  focusFrame_->show();
  focusFrame_->update();
}

void DesktopCanvas::focusOutEvent(QFocusEvent* e) {
  // Hidden before the base class runs, so no member is touched after a focus handler that may
  // close the canvas.
  if (focusFrame_) focusFrame_->hide();
  DesktopUIControl::focusOutEvent(e);
}

void DesktopCanvas::resizeEvent(QResizeEvent* e) {
  if (focusFrame_) focusFrame_->setGeometry(QRect(QPoint(0, 0), e->size()));
  DesktopUIControl::resizeEvent(e);
}

// ---- Drops ------------------------------------------------------------------------

DropTarget* DesktopCanvas::drops() {
  if (drops_) return drops_;
  drops_ = new DropTarget(this);
  // These call the virtual hooks, not the events, so subclass overrides and the Withholds checks
  // apply first.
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
