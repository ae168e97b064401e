#pragma once
// KestovaSplitter: a bar placed between controls that the user drags to
// move it and to resize the controls on either side of it, within two
// minimum sizes. Superseded by KestovaSplitView, kept for existing windows.
//
// Gestures. The bar is vertical when narrower than tall (dragged sideways),
// else horizontal (dragged up and down). A press takes the mouse; each drag
// event away from the press position moves the bar by the pointer's
// movement (SplitV / SplitH) and raises Moving; the release raises Moved
// once when the gesture moved. Over the bar the pointer is the matching
// splitter cursor; leaving restores the arrow and raises MouseExit. Keys,
// focus, the wheel and the contextual menu are kept from the owner.
//
// Neighbours: the controls that share the bar's container (myParent) and
// lie within the bar's extent across the movement. The near ones grow or
// shrink at their far edge, the far ones at their near edge; a drag stops
// at the container's edges less the minimums, and before any neighbour
// would get a negative size.
//
// Drawing: one of four looks (Style 0 plain, 1 Leopard, 2 Blue/Office,
// 3 Linux) rendered into a picture at the control's size in pixels, kept
// until the size, the style or the pressed state changes.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <cstdint>

namespace fw {
class ControlParent;
class Graphics;
class Picture;
}  // namespace fw

class KestovaSplitter : public KestovaSuite::BaseCanvas {
 public:
  KestovaSplitter();
  ~KestovaSplitter() override;

  // ---- Properties ---------------------------------------------------------------------
  // Any value is kept; values outside 0-3 draw nothing.
  int64_t Style() const { return style_; }
  void Style(int64_t v);
  // Least room kept at the container's near (left/top) edge, in points:
  // raised to the bar's thickness at the time of setting.
  int64_t MinimumLeftTop() const { return minimumLeft_; }
  void MinimumLeftTop(int64_t v);
  // Least room at the far edge: below the thickness it becomes twice the
  // thickness (at the time of setting).
  int64_t MinimumRightBottom() const { return minimumRight_; }
  void MinimumRightBottom(int64_t v);
  // The container: the control that holds the bar, else its window.
  fw::ControlParent* myParent() const;

  // ---- Events -------------------------------------------------------------------------
  fw::Event<void()> MouseExit;
  fw::Event<void()> Moved;
  fw::Event<void()> Moving;

  // ---- Operations ---------------------------------------------------------------------
  // Each may be overridden: a drag moves the bar through SplitH or SplitV,
  // and the paint draws through repaint, which asks the painter of the
  // style, and the painters' gradients come from DrawGradient.
  //
  // percent / 100 x total, truncated toward zero.
  virtual int64_t PercentToValue(int64_t percent, int64_t total) const;
  // Move a horizontal bar down (a vertical bar right) by delta points as far
  // as the limits allow, resizing the neighbours.
  virtual void SplitH(int64_t delta);
  virtual void SplitV(int64_t delta);

  // The looks, each a new picture of the cached picture's pixel size
  // (transparent where the mask is white). Public for the looks' tests.
  virtual fw::Ref<fw::Picture> DrawPlain() const;
  virtual fw::Ref<fw::Picture> DrawOSX() const;
  virtual fw::Ref<fw::Picture> DrawBlueOffice() const;
  virtual fw::Ref<fw::Picture> DrawLinux() const;
  // The gradient of the separator: second colour at 0, first at the extent.
  virtual void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) const;

  bool IsMouseDown() const { return isMouseDown_; }
  // How many times the look was rendered; for tests and benchmarks.
  int64_t RebuildCount() const { return rebuilds_; }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  // What a press leaves set, reset by its release and by its loss alike;
  // answers whether the split moved.
  bool endPress();
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  // Draws the look the style selects into the cached picture, over what it
  // holds; the paint calls it on a new picture.
  virtual void repaint();

 private:
  bool vertical() const { return Width() < Height(); }
  int64_t thickness() const;
  void split(int64_t delta, bool vertical);
  // The picture size the looks draw at.
  int pixelWidth() const;
  int pixelHeight() const;

  bool hasMoved_ = false;
  bool isDirty_ = false;
  bool isMouseDown_ = false;
  int64_t minimumLeft_ = 0;
  int64_t minimumRight_ = 0;
  int64_t style_ = 0;
  fw::Ref<fw::Picture> picBuffer_;
  int64_t prevX_ = 0;
  int64_t prevY_ = 0;
  int64_t rebuilds_ = 0;
};
