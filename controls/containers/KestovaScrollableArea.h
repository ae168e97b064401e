#pragma once
// KestovaScrollableArea: shows one other container (the hosted container,
// usually larger than the area) through a clipping viewport and scrolls it
// with two scroll bars of its own, the mouse wheel and, when enabled, by
// dragging. ContainerSize lets the content's width, height or both follow
// the area; ScrollbarVisibility decides when the bars show. Scrolled follows
// every completed layout pass.
//
// The viewport and the bars exist only once the area has opened (after it
// has been embedded in an open parent): assign Container from the area's
// Opening event or later; an earlier assignment is ignored. The area closes
// a container it stops hosting. While it hosts a container that it embedded
// itself, the area fills that container's Resized slot (a slot already taken
// is left alone, and the area then does not follow the container's resizes).
//
// The area draws nothing itself beyond its owner's Paint. It handles the
// mouse itself (wheel, drag scrolling, hover) and withholds the key, focus
// and contextual-menu events from its owner. Under Auto the bars show while
// the pointer is over the area (from its entering, over the content too)
// and hide when it leaves. A control of the content that Tab or the program
// gives the focus is scrolled into view, through the bars (so Scrolled
// follows); one a press gives it, or one in view, leaves the scroll alone.

#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QPointer>
#include <cstdint>
#include <optional>


class KestovaScrollableArea : public KestovaSuite::ControlKit<fw::DesktopContainer> {
 public:
  enum class ContainerSizes : int64_t { None = 0, FillWidth = 1, FillHeight = 2, Both = 3 };
  enum class ScrollbarVisibilities : int64_t { Auto = 0, AlwaysVisible = 1, AlwaysHidden = 2 };

  KestovaScrollableArea();
  ~KestovaScrollableArea() override;

  // ---- Events (Opening, Paint, Resized and Resizing are the container's) -----
  // At the end of every completed layout pass.
  fw::Event<void()> Scrolled;

  // ---- Properties --------------------------------------------------------------
  // The hosted container, or Nil. Setting the container already hosted does
  // nothing; another one replaces (and closes) it; Nil closes the hosted one
  // and leaves the area empty. Ignored before the area has opened.
  fw::DesktopContainer* Container() const { return container_; }
  void Container(fw::DesktopContainer* value);
  // Whether the content's width and/or height follow the area. Changing it
  // gives the content back the size it had when it was assigned.
  ContainerSizes ContainerSize() const { return containerSize_; }
  void ContainerSize(ContainerSizes value);
  // A press in the area starts drag scrolling.
  bool EnableDragScrolling() const { return enableDragScrolling_; }
  void EnableDragScrolling(bool value) { enableDragScrolling_ = value; }
  // The content follows the thumb while it is dragged.
  bool LiveScrolling() const { return liveScrolling_; }
  void LiveScrolling(bool value);
  // The scroll ranges; 0 before the area has opened.
  int64_t MaximumX() const;
  int64_t MaximumY() const;
  // The scroll position; held within the range by the bars once they exist.
  int64_t PositionX() const;
  void PositionX(int64_t value);
  int64_t PositionY() const;
  void PositionY(int64_t value);
  // Thickness of both bars, in points.
  int64_t ScrollbarSize() const { return scrollbarSize_; }
  void ScrollbarSize(int64_t value);
  ScrollbarVisibilities ScrollbarVisibility() const { return scrollbarVisibility_; }
  void ScrollbarVisibility(ScrollbarVisibilities value);

  // ---- Parts (Nil before opening) ----------------------------------------------
  fw::DesktopContainer* Viewport() const { return insideContainer_; }
  fw::DesktopScrollbar* VerticalScrollbar() const { return vScroll_; }
  fw::DesktopScrollbar* HorizontalScrollbar() const { return hScroll_; }

 protected:
  void onOpening() override;
  void onResizing() override;
  void onResized() override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseEnter() override;
  void onMouseExit() override;
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;

 private:
  // One layout pass, ending with Scrolled: whether the area still stands
  // (false: it closed in the handler; act no further).
  void reset();
  void detachContainer();
  // Scrolls a control of the content that the keys (or the program) gave
  // the focus into view, through the bars.
  void revealFocus(QWidget* focused, const fw::Rect& where);
  static bool fillsWidth(ContainerSizes mode);
  static bool fillsHeight(ContainerSizes mode);

  QPointer<fw::DesktopContainer> container_;
  // Whether this area filled the hosted container's Resized slot.
  bool followsContainer_ = false;
  ContainerSizes containerSize_ = ContainerSizes::None;
  bool enableDragScrolling_ = false;
  bool liveScrolling_ = true;
  int64_t positionX_ = 0;
  int64_t positionY_ = 0;
  int64_t scrollbarSize_ = 15;
  ScrollbarVisibilities scrollbarVisibility_ = ScrollbarVisibilities::Auto;

  QPointer<fw::DesktopContainer> insideContainer_;
  QPointer<fw::DesktopScrollbar> vScroll_;
  QPointer<fw::DesktopScrollbar> hScroll_;
  std::optional<fw::Point> dragStart_;
  std::optional<fw::Size> originalContainerSize_;
  bool updatingContainer_ = false;
};
