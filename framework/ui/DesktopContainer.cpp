/*
 * Both public embedding calls find the widget that will hold the container, the parent's control
 * surface or one page of a panel, and leave the rest to embed. That sizes and places the container
 * first and opens it only if the parent is open already. The background setters just store a value
 * and ask for a repaint, and paintSurface reads those values. Later size changes arrive in
 * sizeChanged, which raises the resize events.
 */
#include "framework/ui/DesktopContainer.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"

#include <QPainter>

namespace fw {

DesktopContainer::DesktopContainer() = default;

DesktopContainer::~DesktopContainer() = default;

void DesktopContainer::EmbedWithin(ControlParent* parent, int left, int top, int width,
                                   int height) {
  if (!parent) throw NilObjectException(QStringLiteral("EmbedWithin: the parent is Nil"));
  embed(parent, parent->ControlSurface(), left, top, width, height);
}

void DesktopContainer::EmbedWithinPanel(DesktopPagePanel* panel, int panelIndex, int left, int top,
                                        int width, int height) {
  if (!panel) throw NilObjectException(QStringLiteral("EmbedWithinPanel: the panel is Nil"));
  embed(panel, panel->PageSurface(panelIndex), left, top, width, height);
}

void DesktopContainer::embed(ControlParent* parent, QWidget* surface, int left, int top, int width,
                             int height) {
  // isAncestorOf does not count the widget itself, hence the separate comparison. Testing before
  // anything is changed leaves a refused container as it was.
  if (this == surface || isAncestorOf(surface))
    throw InvalidArgumentException(QStringLiteral("A container cannot be embedded in itself"));
  if (width >= 0) Width(width);
  if (height >= 0) Height(height);
  // Placed and positioned before it opens, so its Opening sees its place.
  setParent(surface);
  move(left, top);
  takeLockGaps();
  // Qt hides a widget when setParent moves it, so the container's own visibility has to be applied
  // again.
  setVisible(Visible());
  if (parent->IsOpen()) {
    openTree();
    joinTabOrder();
  }
}

void DesktopContainer::HasBackgroundColor(bool on) {
  if (on == hasBackgroundColor_) return;
  hasBackgroundColor_ = on;
  update();
}

void DesktopContainer::BackgroundColor(Ref<ColorGroup> color) {
  backgroundColor_ = std::move(color);
  update();
}

void DesktopContainer::Backdrop(Ref<Picture> picture) {
  backdrop_ = std::move(picture);
  update();
}

void DesktopContainer::paintSurface(Graphics& g, const std::vector<Rect>& areas) {
  const QRectF all(0, 0, g.Width(), g.Height());
  // With the flag on but a Nil group, painting falls through to the window colour, or to nothing
  // when Transparent.
  if (hasBackgroundColor_ && backgroundColor_)
    g.QtPainter().fillRect(all, backgroundColor_->Value().ToQColor());
  else if (!Transparent())
    g.QtPainter().fillRect(all, palette().color(QPalette::Window));
  if (backdrop_) g.DrawPicture(backdrop_, 0, 0);
  onPaint(g, areas);
}

void DesktopContainer::sizeChanged(QSize oldSize) {
  DesktopUIControl::sizeChanged(oldSize);
  if (!IsOpen() || !oldSize.isValid()) return;
  // What the window's opening and first showing do to the container's size
  // is its starting size, as for the window itself.
  if (DesktopWindow* window = Window(); window && window->TakingStartingSize()) return;
  // Resizing's handlers may close the window: then no Resized follows.
  Barrier::Guard([this] { onResizing(); });
  if (fw::Closed(this)) return;
  Barrier::Guard([this] { onResized(); });
}

}  // namespace fw
