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

#include "controls/containers/KestovaScrollableArea.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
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
  Sizings ContainerSize() const { return mContainerSize; }
  void ContainerSize(Sizings value);
  // The content. Only a container not yet embedded anywhere is accepted:
  // RuntimeException for one that is (also this pane's own once hosted),
  // NilObjectException for Nil; the pane then keeps its content.
  fw::DesktopContainer* Content() const { return mContent; }
  void Content(fw::DesktopContainer* value);
  // Smallest share of the split view this pane may get, in percent.
  double MinimumSize() const { return mMinimumSize; }
  void MinimumSize(double value) { mMinimumSize = value; }
  // The scrollable area's width; 0 without one.
  double Width() const;
  KestovaScrollableArea* View() const { return view_; }

  // Attaches the content (once the area has opened) and sizes it against the
  // handle; the split view calls it after every placement of the pane.
  void updateContainer(fw::DesktopContainer* container = nullptr);

 private:
  Sizings mContainerSize = Sizings::None;
  QPointer<fw::DesktopContainer> mContent;
  double mMinimumSize = 10;
  QPointer<KestovaScrollableArea> view_;
};

class KestovaSplitView : public fw::DesktopContainer {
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
  const Pane& AreaBefore() const { return mAreaBefore; }
  const Pane& AreaAfter() const { return mAreaAfter; }

  // ---- Geometry ----------------------------------------------------------------
  // Place of the handle's centre line, in percent of the width (Horizontal)
  // or height (Vertical). Limited by the panes' minimums (after opening) and
  // to 0 .. 100; lays the panes out and repaints at once.
  double Position() const { return mPosition; }
  void Position(double value);
  // Thickness of the handle, in points.
  double HandleSize() const { return mHandleSize; }
  void HandleSize(double value);
  StackDirections StackDirection() const { return mStackDirection; }
  void StackDirection(StackDirections value);
  // Snap band in percent, added to each pane's minimum.
  int64_t SnapDistance() const { return mSnapDistance; }
  void SnapDistance(int64_t value) { mSnapDistance = value; }
  // Whether dragging the handle moves the border (and the grip shows).
  bool AllowDragResize() const { return mAllowDragResize; }
  void AllowDragResize(bool value);
  // The handle's rectangle for the current size and settings.
  fw::Rect HandleBounds() const;

  // ---- Colours (used while CustomColors is on; a Nil group keeps the default) ---
  bool CustomColors() const { return mCustomColors; }
  void CustomColors(bool value);
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return mBackgroundColor; }
  void BackgroundColor(fw::Ref<fw::ColorGroup> value);
  const fw::Ref<fw::ColorGroup>& HandleBackgroundColor() const { return mHandleBackgroundColor; }
  void HandleBackgroundColor(fw::Ref<fw::ColorGroup> value);
  const fw::Ref<fw::ColorGroup>& HandleColor() const { return mHandleColor; }
  void HandleColor(fw::Ref<fw::ColorGroup> value);
  // Stored for owners that draw borders themselves; the view draws none.
  const fw::Ref<fw::ColorGroup>& BorderColor() const { return mBorderColor; }
  void BorderColor(fw::Ref<fw::ColorGroup> value);
  const fw::Ref<fw::ColorGroup>& HandleBorderColor() const { return mHandleBorderColor; }
  void HandleBorderColor(fw::Ref<fw::ColorGroup> value);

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
  // Withheld from the owner.
  void onMouseMove(double, double) override {}
  void onMouseEnter() override {}
  void onMouseExit() override {}
  bool onMouseWheel(double, double, int, int) override { return false; }
  bool onKeyDown(const QString&) override { return false; }
  void onKeyUp(const QString&) override {}
  void onFocusReceived() override {}
  void onFocusLost() override {}
  bool onConstructContextualMenu(fw::DesktopMenuItem&, double, double) override { return false; }
  bool onContextualMenuItemSelected(fw::DesktopMenuItem&) override { return false; }

 private:
  friend class KestovaSplitViewArea;
  void layout();
  void updateView(const Pane& pane);
  fw::Color resolved(const fw::Ref<fw::ColorGroup>& custom, fw::Color fallback) const;

  Pane mAreaBefore;
  Pane mAreaAfter;
  bool isDragging_ = false;
  bool mAllowDragResize = true;
  fw::Ref<fw::ColorGroup> mBackgroundColor;
  fw::Ref<fw::ColorGroup> mBorderColor;
  bool mCustomColors = false;
  fw::Ref<fw::ColorGroup> mHandleBackgroundColor;
  fw::Ref<fw::ColorGroup> mHandleBorderColor;
  fw::Ref<fw::ColorGroup> mHandleColor;
  double mHandleSize = 10;
  double mPosition = 50;
  StackDirections mStackDirection = StackDirections::Horizontal;
  int64_t mSnapDistance = 0;
};
