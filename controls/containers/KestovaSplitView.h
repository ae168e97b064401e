#pragma once
// KestovaSplitView: divides its area into two panes, side by side or one
// above the other, with a handle between them that the user drags to move
// the border. The border's place (Position) is a percentage of the width or
// height, so the panes keep their proportions when the view is resized; it
// never comes closer to an edge than a pane's MinimumSize and snaps to that
// minimum within SnapDistance of it. Each pane (KestovaSplitViewArea) hosts
// one container in a scrollable area of its own and can stretch it to the
// pane's width, height or both.
//
// The panes exist from the view's Opening event on: give them their content,
// sizing and minimums there. The view lays the panes out whenever Position,
// HandleSize, StackDirection or its size changes; one geometry function
// gives the handle's rectangle to painting, hit-testing and content sizing.
//
// The view handles the mouse itself and withholds the key, focus, wheel and
// contextual-menu events from its owner.
//
// Geometry: one cached layout (the handle and its grip) computed from the
// size, Position, HandleSize and StackDirection; painting draws it, a press
// hit-tests it, and the panes are sized against it.

#include "controls/containers/KestovaScrollableArea.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/ui/DesktopContainer.h"

#include <QPointer>
#include <cstdint>

namespace fw {
class ColorGroup;
}
class KestovaSplitView;

// One pane: the scrollable area (view) that hosts the pane's content.
class KestovaSplitViewArea : public fw::Object {
 public:
  enum class Sizings : int64_t { None = 0, FillWidth = 1, FillHeight = 2, Both = 3 };

  KestovaSplitViewArea();
  ~KestovaSplitViewArea() override;

  // How the content is sized: also handed to the scrollable area.
  Sizings ContainerSize() const { return containerSize_; }
  void ContainerSize(Sizings value);
  // The content. Only a container not yet embedded anywhere is accepted:
  // RuntimeException for one that is (also this pane's own once hosted),
  // NilObjectException for Nil; the pane then keeps its content.
  fw::DesktopContainer* Content() const { return content_; }
  void Content(fw::DesktopContainer* value);
  // Smallest share of the split view this pane may get, in percent.
  double MinimumSize() const { return minimumSize_; }
  void MinimumSize(double value) { minimumSize_ = value; }
  // The scrollable area's width; 0 without one.
  double Width() const;
  KestovaScrollableArea* View() const { return view_; }

  // Attaches the content (once the area has opened) and sizes it against the
  // handle; the split view calls it after every placement of the pane.
  virtual void updateContainer(fw::DesktopContainer* container = nullptr);

 private:
  Sizings containerSize_ = Sizings::None;
  QPointer<fw::DesktopContainer> content_;
  double minimumSize_ = 10;
  QPointer<KestovaScrollableArea> view_;
};

class KestovaSplitView : public KestovaSuite::ControlKit<fw::DesktopContainer> {
 public:
  enum class StackDirections : int64_t { Horizontal = 0, Vertical = 1 };
  using Pane = fw::Ref<KestovaSplitViewArea>;

  KestovaSplitView();
  ~KestovaSplitView() override;

  // ---- Events (Opening is the container's; raised once both panes exist) ------
  // Before the handle is drawn; True means the handler drew it.
  fw::Event<bool(const fw::Rect& handle)> DrawSplitter;
  // After every set of Position (also to the same value): at opening and for
  // every drag step.
  fw::Event<void()> PositionChanged;

  // ---- Panes -------------------------------------------------------------------
  // Left or top, and right or bottom; Nil before opening.
  const Pane& AreaBefore() const { return areaBefore_; }
  const Pane& AreaAfter() const { return areaAfter_; }

  // ---- Geometry ----------------------------------------------------------------
  // Place of the handle's centre line, in percent of the width (Horizontal)
  // or height (Vertical). Limited by the panes' minimums (after opening) and
  // to 0 .. 100; lays the panes out and repaints at once, also when the
  // value stays (PositionChanged reports every set). NaN is ignored.
  double Position() const { return position_; }
  void Position(double value);
  // Thickness of the handle, in points.
  double HandleSize() const { return handleSize_; }
  void HandleSize(double value) {
    if (setProperty(handleSize_, value, KestovaSuite::Dirty::Layout)) placePanes();
  }
  StackDirections StackDirection() const { return stackDirection_; }
  void StackDirection(StackDirections value) {
    if (setProperty(stackDirection_, value, KestovaSuite::Dirty::Layout)) placePanes();
  }
  // Snap band in percent, added to each pane's minimum.
  int64_t SnapDistance() const { return snapDistance_; }
  void SnapDistance(int64_t value) { snapDistance_ = value; }
  // Whether dragging the handle moves the border (and the grip shows).
  bool AllowDragResize() const { return allowDragResize_; }
  void AllowDragResize(bool value) { setProperty(allowDragResize_, value); }
  // The handle's rectangle for the current size and settings.
  fw::Rect HandleBounds() const { return layout().handle; }

  // ---- Colours (used while CustomColors is on; a Nil group keeps the default) ---
  bool CustomColors() const { return customColors_; }
  void CustomColors(bool value) { setProperty(customColors_, value); }
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Ref<fw::ColorGroup> value) { setProperty(backgroundColor_, std::move(value)); }
  const fw::Ref<fw::ColorGroup>& HandleBackgroundColor() const { return handleBackgroundColor_; }
  void HandleBackgroundColor(fw::Ref<fw::ColorGroup> value) {
    setProperty(handleBackgroundColor_, std::move(value));
  }
  const fw::Ref<fw::ColorGroup>& HandleColor() const { return handleColor_; }
  void HandleColor(fw::Ref<fw::ColorGroup> value) { setProperty(handleColor_, std::move(value)); }
  // Stored for owners that draw borders themselves; the view draws none.
  const fw::Ref<fw::ColorGroup>& BorderColor() const { return borderColor_; }
  void BorderColor(fw::Ref<fw::ColorGroup> value) { setProperty(borderColor_, std::move(value)); }
  const fw::Ref<fw::ColorGroup>& HandleBorderColor() const { return handleBorderColor_; }
  void HandleBorderColor(fw::Ref<fw::ColorGroup> value) {
    setProperty(handleBorderColor_, std::move(value));
  }

  // Grip constants, in points.
  static constexpr double kGripLength = 40;
  static constexpr double kGripBand = 7;
  static constexpr double kGripInset = 2;
  static constexpr double kDotPitch = 4;

 protected:
  void onOpening() override;
  void onResized() override;
  void onScaleFactorChanged(double factor) override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;

 private:
  friend class KestovaSplitViewArea;
  // The handle and the band of its grip (empty when the handle is too thin
  // for one), in points.
  struct Layout {
    fw::Rect handle;
    fw::Rect grip;
    int bandWidth = 0;
    int bandHeight = 0;
  };
  const Layout& layout() const;
  Layout computeLayout() const;
  void placePanes();
  void updateView(const Pane& pane);
  fw::Color resolved(const fw::Ref<fw::ColorGroup>& custom, fw::Color fallback) const;

  Pane areaBefore_;
  Pane areaAfter_;
  bool isDragging_ = false;
  bool allowDragResize_ = true;
  fw::Ref<fw::ColorGroup> backgroundColor_;
  fw::Ref<fw::ColorGroup> borderColor_;
  bool customColors_ = false;
  fw::Ref<fw::ColorGroup> handleBackgroundColor_;
  fw::Ref<fw::ColorGroup> handleBorderColor_;
  fw::Ref<fw::ColorGroup> handleColor_;
  double handleSize_ = 10;
  double position_ = 50;
  StackDirections stackDirection_ = StackDirections::Horizontal;
  int64_t snapDistance_ = 0;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
};
