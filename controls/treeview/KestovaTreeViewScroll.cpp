// KestovaTreeView: scrolling
//   1. The scroll positions and ScrollTo
//   2. The bars: following the layout, and the user's movements back
//   3. The wheel
// Vertical positions are points, horizontal ones device pixels; both are
// held to the ranges of the layout.

#include "controls/treeview/KestovaTreeView.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/Keyboard.h"

#include <algorithm>

namespace {

// base + steps x step, held to 0 .. maximum whatever the sizes.
int64_t steppedWithin(int64_t base, double steps, double step, int64_t maximum) {
  const double v = double(base) + steps * step;
  return std::clamp<int64_t>(fw::TruncToInt64(v), 0, std::max<int64_t>(0, maximum));
}

}  // namespace

// ---- 1. The scroll positions and ScrollTo -----------------------------------------------

void KestovaTreeView::ScrollPosition(int64_t v) {
  v = std::clamp<int64_t>(v, 0, ScrollMax());
  if (v == scrollPosition_) return;
  scrollPosition_ = v;
  invalidate(KestovaSuite::Dirty::Layout, unlessLocked());
}

void KestovaTreeView::ScrollPositionH(int64_t v) {
  v = std::clamp<int64_t>(v, 0, ScrollMaxH());
  if (v == scrollPositionH_) return;
  scrollPositionH_ = v;
  invalidate(KestovaSuite::Dirty::Layout, unlessLocked());
}

void KestovaTreeView::ScrollTo(const NodeRef& node) {
  if (!node) throw fw::NilObjectException(QStringLiteral("ScrollTo needs a node"));
  ExpandParents(node);
  // The row of the last paint; the repaint that follows lists the newly
  // shown ancestors' children but does not scroll again.
  scrollPosition_ = steppedWithin(0, double(node->VisibleIndex), double(rowHeight_), ScrollMax());
  invalidate(KestovaSuite::Dirty::Layout);
}

// ---- 2. The bars ---------------------------------------------------------------------

void KestovaTreeView::writeBar(fw::DesktopScrollbar& bar, bool& guard, int64_t maximum, int64_t value) {
  // The guard stands only while a write of ours changes the bar's value:
  // the notification that change causes clears it unused. A write that
  // changes nothing raises nothing, so the guard goes at once and the
  // user's next movement is taken.
  auto write = [&](auto&& assign) {
    const int before = bar.Value();
    guard = true;
    assign();
    if (bar.Value() == before) guard = false;
  };
  write([&] { bar.MaximumValue(fw::TruncToInt(double(maximum))); });
  write([&] { bar.Value(fw::TruncToInt(double(value))); });
}

void KestovaTreeView::updateVerticalBar() {
  fw::DesktopScrollbar* vertical = verticalScroll_.data();
  if (!vertical) return;
  const fw::DesktopScrollbar* horizontal = horizontalScroll_.data();
  const Layout& L = layout();
  writeBar(*vertical, guardVertical_, L.scrollMax, L.scrollPosition);
  const bool shown = L.scrollMax != 0;
  if (vertical->Visible() != shown) vertical->Visible(shown);
  // The top stays where attaching put it; in doubles, as a header height
  // at the 64-bit ends must not overflow.
  double height = Height() - (hasHeader_ ? double(headerHeight_) + 2 : 2);
  if (horizontal && horizontal->Visible()) height -= horizontal->Height();
  vertical->Height(std::max(0, fw::TruncToInt(height)));
}

void KestovaTreeView::UpdateScrollbar() {
  updateVerticalBar();
  fw::DesktopScrollbar* horizontal = horizontalScroll_.data();
  if (!horizontal) return;
  const fw::DesktopScrollbar* vertical = verticalScroll_.data();
  const Layout& L = layout();
  writeBar(*horizontal, guardHorizontal_, L.scrollMaxH, L.scrollPositionH);
  const bool shown = L.scrollMaxH != 0;
  if (horizontal->Visible() != shown) {
    horizontal->Visible(shown);
    // The horizontal bar's height counts in the vertical range: the
    // vertical bar follows at once and the rows at the next paint. Showing
    // a bar never hides the other, nor hiding one shows the other, so this
    // settles.
    updateVerticalBar();
    Refresh();
  }
  horizontal->Width(std::max(0, Width() - (vertical && vertical->Visible() ? vertical->Width() : 0)));
}

void KestovaTreeView::takeBarValue(const fw::DesktopScrollbar& bar, bool& guard, int64_t& position) {
  if (guard) {
    guard = false;  // the echo of the tree's own write
    return;
  }
  // The bar's own range bounds the value.
  position = bar.Value();
  invalidate(KestovaSuite::Dirty::Layout, unlessLocked());
}

void KestovaTreeView::ScrollChange(fw::DesktopScrollbar& bar) { takeBarValue(bar, guardVertical_, scrollPosition_); }

void KestovaTreeView::ScrollChangeH(fw::DesktopScrollbar& bar) {
  takeBarValue(bar, guardHorizontal_, scrollPositionH_);
}

// ---- 3. The wheel ------------------------------------------------------------------------

bool KestovaTreeView::onMouseWheel(double, double y, int deltaX, int deltaY) {
  // Taken in every case: a wheel turn never scrolls the window behind.
  // An open in-place edit keeps the rows still, so the field stays over
  // its node's row.
  if (!Enabled() || (editor_ && editor_->Visible())) return true;
  if (fw::Keyboard::ShiftKey()) {
    // Five device pixels a step.
    ScrollPositionH(steppedWithin(ScrollPositionH(), deltaX, 5, ScrollMaxH()));
    UpdateScrollbar();
    return true;
  }
  if (hasHeader_ && y <= double(headerHeight_)) return true;
  // One row a step.
  ScrollPosition(steppedWithin(ScrollPosition(), deltaY, double(rowHeight_), ScrollMax()));
  UpdateScrollbar();
  return true;
}
