#pragma once
// A control that holds controls, designed once and embedded where needed.
// Left and Top of the controls inside are measured from the container.
//
// EmbedWithin places the container on a window, another container or a
// control that holds controls, at (left, top) in that parent's coordinates;
// a width or height of -1 keeps the container's own. On an open parent the
// container and its controls open at once (controls first).
//
// Resizing and Resized follow every size change once the container is open,
// after the locks of its controls were applied; not those made while its
// window takes its starting size (DesktopWindow::TakingStartingSize: the
// window's Opening and its first showing); no Resized once Resizing's
// handlers closed the window. Paint draws over the
// background: BackgroundColor when HasBackgroundColor, else the window colour
// unless Transparent; then the Backdrop picture.

#include "framework/ui/DesktopUIControl.h"

namespace fw {

class ColorGroup;
class DesktopPagePanel;
class Picture;

class DesktopContainer : public DesktopUIControl {
 public:
  DesktopContainer();
  ~DesktopContainer() override;

  // NilObjectException for a Nil parent.
  void EmbedWithin(ControlParent* parent, int left = 0, int top = 0, int width = -1,
                   int height = -1);
  // On the given page of a page panel (OutOfBoundsException for a page that
  // does not exist).
  void EmbedWithinPanel(DesktopPagePanel* panel, int panelIndex, int left = 0, int top = 0,
                        int width = -1, int height = -1);

  bool HasBackgroundColor() const { return hasBackgroundColor_; }
  void HasBackgroundColor(bool on);
  const Ref<ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(Ref<ColorGroup> color);
  const Ref<Picture>& Backdrop() const { return backdrop_; }
  void Backdrop(Ref<Picture> picture);
  // Kept for completeness; drawing is always composited.
  bool Composited() const { return composited_; }
  void Composited(bool on) { composited_ = on; }

  Event<void(Graphics& g, const std::vector<Rect>& areas)> Paint;
  Event<void()> Resizing;
  Event<void()> Resized;

 protected:
  virtual void onPaint(Graphics& g, const std::vector<Rect>& areas) { Paint(g, areas); }
  virtual void onResizing() { if (!Withholds(ControlEvents::Resizing)) Resizing(); }
  virtual void onResized() { if (!Withholds(ControlEvents::Resized)) Resized(); }

  bool isCoordinateRoot() const override { return true; }
  bool paintsSurface() const override { return true; }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;
  void sizeChanged(QSize oldSize) override;

 private:
  void embed(ControlParent* parent, QWidget* surface, int left, int top, int width, int height);

  bool hasBackgroundColor_ = false;
  Ref<ColorGroup> backgroundColor_;
  Ref<Picture> backdrop_;
  bool composited_ = false;
};

}  // namespace fw
