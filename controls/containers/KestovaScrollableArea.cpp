// Sections:
//   1. Construction and opening
//   2. Properties
//   3. Layout pass
//   4. Input (wheel, drag scrolling, hover)

#include "controls/containers/KestovaScrollableArea.h"

#include "framework/core/Truncate.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/FocusInView.h"
#include "framework/ui/Waiting.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cstdlib>

namespace {

// A side less the bars' thickness, which may be any Integer.
int less(int side, int thickness) { return fw::ClampToInt(int64_t(side) - thickness); }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and opening
// ---------------------------------------------------------------------------

KestovaScrollableArea::KestovaScrollableArea() {
  Withhold(fw::ControlEvents::MouseUp | fw::ControlEvents::MouseEnter | fw::ControlEvents::Keys |
           fw::ControlEvents::Focus | fw::ControlEvents::ContextualMenu |
           fw::ControlEvents::ScaleFactorChanged);
  fw::WatchFocusInside(this, [this](QWidget* focused, const fw::Rect& where) { revealFocus(focused, where); });
}

KestovaScrollableArea::~KestovaScrollableArea() {
  // A hosted container embedded elsewhere outlives the area.
  if (container_ && followsContainer_) container_->Resized = nullptr;
}

void KestovaScrollableArea::onOpening() {
  const int w = Width();
  const int h = Height();
  const int s = fw::ClampToInt(scrollbarSize_);

  // The viewport clips the hosted container to the area.
  auto* inside = new fw::DesktopContainer;
  inside->Transparent(true);
  inside->Visible(true);
  inside->EmbedWithin(this, 0, 0, w, h);
  insideContainer_ = inside;

  // The bars lie above the viewport, each covering the strip under it.
  // Hidden until content needs them; locked to the right and bottom edges,
  // and to the edge they run along.
  const auto newBar = [&](int left, int top, int width, int height, bool vertical, int64_t position) {
    auto* bar = new fw::DesktopScrollbar;
    bar->Width(width);
    bar->Height(height);
    bar->Top(top);
    bar->Left(left);
    if (!vertical) bar->LockLeft(true);
    bar->LockRight(true);
    if (vertical) bar->LockTop(true);
    bar->LockBottom(true);
    bar->Visible(false);
    bar->LineStep(8);
    bar->PageStep(16);
    bar->MinimumValue(0);
    // At least the position given before opening, so it survives until the
    // first pass with content sets the real range.
    bar->MaximumValue(fw::ClampToInt(std::max<int64_t>(position, 100)));
    bar->Value(fw::ClampToInt(position));
    AddControl(bar);
    bar->ValueChanged = [this] { reset(); };  // the change's last act
    return bar;
  };
  vScroll_ = newBar(less(w, s), 0, s, less(h, s), true, positionY_);
  hScroll_ = newBar(0, less(h, s), less(w, s), s, false, positionX_);

  Opening();
  if (fw::Closed(this)) return;
  reset();  // the opening's last act
}

void KestovaScrollableArea::onResizing() {
  // A reset raises Scrolled, whose handler may close the window.
  reset();
  if (fw::Closed(this)) return;
  Resizing();
}

void KestovaScrollableArea::onResized() {
  reset();
  if (fw::Closed(this)) return;
  Resized();
}

// ---------------------------------------------------------------------------
// 2. Properties
// ---------------------------------------------------------------------------

void KestovaScrollableArea::Container(fw::DesktopContainer* value) {
  if (!insideContainer_) return;  // not open yet: the caller assigns again later
  if (value == container_) return;
  if (container_) {
    detachContainer();
    container_->Close();
  }
  container_ = value;
  originalContainerSize_.reset();
  if (!value) {
    // Emptied: nothing is left to scroll.
    vScroll_->Visible(false);
    hScroll_->Visible(false);
    return;
  }
  value->Visible(true);
  value->Transparent(false);
  if (!value->Parent() && !value->Window()) {
    value->EmbedWithin(insideContainer_, 0, 0, -1, -1);
    if (!value->Resized.IsImplemented()) {
      value->Resized = [this] { reset(); };  // the resize's last act
      followsContainer_ = true;
    }
  }
  // A container embedded elsewhere stays there; its resizes are not followed.
  originalContainerSize_ = fw::Size(value->Width(), value->Height());
  reset();  // the setter's last act
}

void KestovaScrollableArea::detachContainer() {
  if (followsContainer_ && container_) container_->Resized = nullptr;
  followsContainer_ = false;
}

// The four setters of the area's look run a layout pass on every call, the
// value held included, so a program's set brings the bars and the content
// back in line with them.
void KestovaScrollableArea::ContainerSize(ContainerSizes value) {
  setProperty(containerSize_, value, KestovaSuite::Dirty::Layout);
  // Every set gives the content its assigned size back (leaving a filled
  // mode so returns it to the width it was given, not one it reached later).
  if (originalContainerSize_ && container_) {
    container_->Width(int(originalContainerSize_->Width));
    container_->Height(int(originalContainerSize_->Height));
  }
  reset();  // the setter's last act
}

void KestovaScrollableArea::LiveScrolling(bool value) {
  setProperty(liveScrolling_, value, KestovaSuite::Dirty::Layout);
  reset();  // the setter's last act
}

int64_t KestovaScrollableArea::MaximumX() const { return hScroll_ ? hScroll_->MaximumValue() : 0; }

int64_t KestovaScrollableArea::MaximumY() const { return vScroll_ ? vScroll_->MaximumValue() : 0; }

int64_t KestovaScrollableArea::PositionX() const { return hScroll_ ? hScroll_->Value() : positionX_; }

void KestovaScrollableArea::PositionX(int64_t value) {
  positionX_ = value;
  if (hScroll_) hScroll_->Value(fw::ClampToInt(value));  // its ValueChanged lays out
}

int64_t KestovaScrollableArea::PositionY() const { return vScroll_ ? vScroll_->Value() : positionY_; }

void KestovaScrollableArea::PositionY(int64_t value) {
  positionY_ = value;
  if (vScroll_) vScroll_->Value(fw::ClampToInt(value));
}

void KestovaScrollableArea::ScrollbarSize(int64_t value) {
  setProperty(scrollbarSize_, value, KestovaSuite::Dirty::Layout);
  if (vScroll_ && hScroll_) {
    const int s = fw::ClampToInt(value);
    // Kept flush with the right and bottom edges.
    vScroll_->Width(s);
    vScroll_->Left(less(Width(), s));
    hScroll_->Height(s);
    hScroll_->Top(less(Height(), s));
  }
  reset();  // the setter's last act
}

void KestovaScrollableArea::ScrollbarVisibility(ScrollbarVisibilities value) {
  setProperty(scrollbarVisibility_, value, KestovaSuite::Dirty::Layout);
  reset();  // the setter's last act
}

// ---------------------------------------------------------------------------
// 3. Layout pass
// ---------------------------------------------------------------------------

bool KestovaScrollableArea::fillsWidth(ContainerSizes mode) {
  return mode == ContainerSizes::FillWidth || mode == ContainerSizes::Both;
}

bool KestovaScrollableArea::fillsHeight(ContainerSizes mode) {
  return mode == ContainerSizes::FillHeight || mode == ContainerSizes::Both;
}

void KestovaScrollableArea::reset() {
  // A pass started inside another (by the bars or the content reacting to
  // this pass) is dropped, not queued.
  if (updatingContainer_ || !container_ || !vScroll_ || !hScroll_ || !insideContainer_) return;
  const QScopedValueRollback<bool> updating(updatingContainer_, true);

  const int w = Width();
  const int h = Height();
  const int s = fw::ClampToInt(scrollbarSize_);
  const bool fillW = fillsWidth(containerSize_);
  const bool fillH = fillsHeight(containerSize_);
  const bool hidden = scrollbarVisibility_ == ScrollbarVisibilities::AlwaysHidden;
  const bool reserve = scrollbarVisibility_ == ScrollbarVisibilities::AlwaysVisible;

  int cw = fillW ? w : container_->Width();
  int ch = fillH ? h : container_->Height();

  // Bar lengths; each becomes the full edge below when the other is not needed.
  if (containerSize_ == ContainerSizes::FillWidth) {
    vScroll_->Height(h);
  } else if (containerSize_ == ContainerSizes::FillHeight) {
    hScroll_->Width(w);
  } else {
    vScroll_->Height(less(h, s));
    hScroll_->Width(less(w, s));
  }

  // A filled dimension never overflows. The ranges are the content size less
  // the area's full size.
  bool showH = false;
  if (fillW || container_->Width() <= w) {
    hScroll_->Value(0);
    vScroll_->Height(h);
  } else {
    showH = !hidden;
    hScroll_->MaximumValue(cw - w);
  }
  bool showV = false;
  if (fillH || container_->Height() <= h) {
    vScroll_->Value(0);
    hScroll_->Width(w);
  } else {
    showV = !hidden;
    vScroll_->MaximumValue(ch - h);
  }

  if (vScroll_->AllowLiveScrolling() != liveScrolling_) vScroll_->AllowLiveScrolling(liveScrolling_);
  vScroll_->Visible(showV);
  if (hScroll_->AllowLiveScrolling() != liveScrolling_) hScroll_->AllowLiveScrolling(liveScrolling_);
  hScroll_->Visible(showH);

  // Under AlwaysVisible a filled dimension makes room for the other bar.
  if (showV && fillW) cw = reserve ? less(w, s) : w;
  if (showH && fillH) ch = reserve ? less(h, s) : h;

  container_->Top(-vScroll_->Value());
  container_->Left(-hScroll_->Value());
  container_->Width(cw);
  container_->Height(ch);
  container_->Visible(true);

  insideContainer_->Width(w);
  insideContainer_->Height(h);

  updatingContainer_ = false;
  // The content's own Resized handler (the program's, where the area does
  // not follow it) may have closed the window above; Scrolled's handler may
  // ask its user, and the window may close meanwhile.
  if (fw::Closed(this)) return;
  Scrolled();
}

// ---------------------------------------------------------------------------
// 4. Input (wheel, drag scrolling, hover)
// ---------------------------------------------------------------------------

bool KestovaScrollableArea::onMouseWheel(double, double, int deltaX, int deltaY) {
  if (!container_ || !vScroll_ || !hScroll_) return false;
  // Each bar's change lays out and raises Scrolled, whose handler may close
  // the window: the turn ends there, taken.
  if (Height() <= container_->Height()) {
    vScroll_->Value(fw::ClampToInt(int64_t(vScroll_->Value()) + 8 * int64_t(deltaY)));
    if (fw::Closed(this)) return true;
  }
  if (Width() <= container_->Width()) {
    hScroll_->Value(fw::ClampToInt(int64_t(hScroll_->Value()) + 8 * int64_t(deltaX)));
    if (fw::Closed(this)) return true;
  }
  reset();
  return fw::Closed(this);  // closed in Scrolled's handler: taken, as above
}

bool KestovaScrollableArea::onMouseDown(double x, double y) {
  if (!enableDragScrolling_) return false;
  dragStart_ = fw::Point(x, y);
  return true;
}

void KestovaScrollableArea::onMouseDrag(double x, double y) {
  if (!dragStart_ || !vScroll_ || !hScroll_) return;
  const double dx = dragStart_->X - x;
  const double dy = dragStart_->Y - y;
  // Small jitters do not scroll; the anchor stays until a step counts.
  if (std::abs(dx) < 5 && std::abs(dy) < 5) return;
  // The content follows the pointer: dragging upward scrolls toward the bottom.
  vScroll_->Value(fw::ClampToInt(vScroll_->Value() + int64_t(dy)));
  hScroll_->Value(fw::ClampToInt(hScroll_->Value() + int64_t(dx)));
  dragStart_ = fw::Point(x, y);
}

void KestovaScrollableArea::onMouseMove(double, double) { reset(); }  // the move's last act

// The content and the bars take the moves over them, so the pointer's
// coming in is where the area learns of it: without this a bar hidden by
// the pointer's leaving never came back.
void KestovaScrollableArea::onMouseEnter() { reset(); }  // the entering's last act

void KestovaScrollableArea::revealFocus(QWidget* focused, const fw::Rect& where) {
  // The content's controls only: the bars are the area's own.
  if (!container_ || !vScroll_ || !hScroll_ || !insideContainer_ || !insideContainer_->isAncestorOf(focused)) return;
  const int w = Width();
  const int h = Height();
  // A bar that shows covers the strip of the view under it.
  const int viewWidth = vScroll_->Visible() ? less(w, vScroll_->Width()) : w;
  const int viewHeight = hScroll_->Visible() ? less(h, hScroll_->Height()) : h;
  // A direction scrolls only while the content overflows it, as for the
  // wheel; each bar's change lays out and raises Scrolled, whose handler
  // may close the window.
  if (!fillsHeight(containerSize_) && container_->Height() > h) {
    const int64_t steps = fw::RevealSteps(where.Top, where.Height, viewHeight);
    if (steps != 0) {
      PositionY(std::clamp<int64_t>(PositionY() + steps, 0, MaximumY()));
      if (fw::Closed(this) || !container_ || !hScroll_) return;
    }
  }
  if (!fillsWidth(containerSize_) && container_->Width() > w) {
    const int64_t steps = fw::RevealSteps(where.Left, where.Width, viewWidth);
    if (steps != 0) PositionX(std::clamp<int64_t>(PositionX() + steps, 0, MaximumX()));
  }
}

void KestovaScrollableArea::onMouseExit() {
  if (scrollbarVisibility_ == ScrollbarVisibilities::AlwaysVisible) return;
  if (vScroll_) vScroll_->Visible(false);
  if (hScroll_) hScroll_->Visible(false);
}
