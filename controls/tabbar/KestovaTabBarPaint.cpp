// KestovaTabBar: the layout (every tab's picture and place from the
// renderer, the drawing area and the overflow buttons by OverflowType) and
// the paint that draws from it, layer by layer: background, the visible
// part of the strip, the dragged tab and the drop marker, the overflow
// buttons, the disabled layer, the border.

#include "controls/tabbar/KestovaTabBar.h"

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Timer.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char kDelayedRefreshKey[] = "KestovaTabBar.delayedRefresh";

// How far a tab's shadow may reach beyond its picture, so that a tab just
// out of view still shades the part in view as the whole strip would.
double shadowReach(const fw::Ref<fw::ShadowBrush>& brush) {
  if (!brush) return 0;
  return std::abs(brush->Offset().X) + 2 * std::abs(brush->BlurAmount()) + 1;
}

double pictureWidth(const fw::Ref<fw::Picture>& p) { return p->Graphics().Width(); }
double pictureHeight(const fw::Ref<fw::Picture>& p) { return p->Graphics().Height(); }

}  // namespace

// ============================================================================
// Layout
// ============================================================================

const KestovaTabBar::Layout& KestovaTabBar::layout() const {
  // A renderer reading the bar while it is laid out sees the fields so far.
  if (computing_) return layout_;
  const KestovaSuite::CacheKey key = KestovaSuite::LayoutKey(*this);
  if (!(key == layoutKey_)) {
    computing_ = true;
    try {
      layout_ = computeLayout();
    } catch (...) {
      computing_ = false;
      throw;
    }
    computing_ = false;
    layoutKey_ = key;
  }
  return layout_;
}

KestovaTabBar::Layout KestovaTabBar::computeLayout() const {
  Layout l;
  totalWidth_ = 0;
  boundsScrollLeft_ = fw::Rect();
  boundsScrollRight_ = fw::Rect();
  drawingArea_.reset();
  const double W = Width(), H = Height();
  // Without a renderer, tabs or a pixel of height nothing is laid out (and
  // no tab keeps the place of an earlier layout).
  if (!renderer_ || items_.empty() || H * ScaleFactor() < 1) {
    for (const ItemRef& item : items_) {
      item->image = nullptr;
      item->bounds.reset();
    }
    return l;
  }

  for (size_t i = 0; i < items_.size(); ++i) {
    const ItemRef& item = items_[i];
    if (item->Style() && item->Style()->IsSystemAdaptive) item->Style()->loadSystemValues();
    item->image = renderer_->PaintItem(this, item);
    if (!item->image) {
      item->bounds.reset();
      continue;
    }
    const fw::Point p = renderer_->CalculateTabOffsets(fw::Point(totalWidth_, 0), *this, item, int64_t(i));
    item->bounds = fw::Rect(p.X, p.Y, pictureWidth(item->image), pictureHeight(item->image));
    totalWidth_ = item->bounds->Right();
  }
  // The renderer leaves closeBounds in tab coordinates; into the strip.
  for (const ItemRef& item : items_)
    if (item->image && item->bounds && item->HasCloseButton() && item->closeBounds)
      item->closeBounds->Left += item->bounds->Left;
  if (totalWidth_ <= 0) return l;

  const double S = double(scrollOffset_);
  const double stripWidth = std::trunc(totalWidth_);
  const bool scrolled = S < 0;
  const bool moreRight = W < S + totalWidth_;
  auto left = [&] {
    l.overflowLeft = renderer_->PaintOverflowLeft(*this, hoverOverflowLeft_, downOverflowLeft_);
    return l.overflowLeft;
  };
  auto right = [&] {
    l.overflowRight = renderer_->PaintOverflowRight(*this, hoverOverflowRight_, downOverflowRight_);
    return l.overflowRight;
  };
  auto size = [](const fw::Ref<fw::Picture>& p, double x) {
    return fw::Rect(x, 0, pictureWidth(p), pictureHeight(p));
  };

  if (!(stripWidth > W)) {
    drawingArea_ = fw::Rect(0, 0, W, H);
  } else {
    switch (overflowType_) {
      case OverflowTypes::Overlay:
        if (scrolled && left()) boundsScrollLeft_ = size(l.overflowLeft, 0);
        if (moreRight && right()) boundsScrollRight_ = size(l.overflowRight, W - pictureWidth(l.overflowRight));
        drawingArea_ = fw::Rect(0, 0, W, H);
        break;
      case OverflowTypes::GroupedRight: {
        double x = W;
        if (moreRight && right()) {
          x -= pictureWidth(l.overflowRight);
          boundsScrollRight_ = size(l.overflowRight, x);
        }
        if (!scrolled) {
          boundsScrollLeft_ = fw::Rect(x, 0, 0, 0);
        } else if (left()) {
          x -= pictureWidth(l.overflowLeft);
          boundsScrollLeft_ = size(l.overflowLeft, x);
        }
        drawingArea_ = fw::Rect(0, 0, boundsScrollLeft_->Left, H);
        break;
      }
      case OverflowTypes::GroupedLeft: {
        double x = 0;
        if (scrolled && left()) {
          boundsScrollLeft_ = size(l.overflowLeft, 0);
          x = pictureWidth(l.overflowLeft);
        }
        if (moreRight && right())
          boundsScrollRight_ = size(l.overflowRight, x);
        else
          boundsScrollRight_ = fw::Rect(x, 0, 0, 0);
        drawingArea_ = fw::Rect(boundsScrollRight_->Right(), 0, W - boundsScrollRight_->Right(), H);
        break;
      }
      case OverflowTypes::BothEnds:
        if (scrolled && left()) boundsScrollLeft_ = size(l.overflowLeft, 0);
        if (moreRight && right())
          boundsScrollRight_ = size(l.overflowRight, W - pictureWidth(l.overflowRight));
        else
          boundsScrollRight_ = fw::Rect(W, 0, 0, 0);
        drawingArea_ = fw::Rect(boundsScrollLeft_->Right(), 0,
                                W - boundsScrollLeft_->Width - boundsScrollRight_->Width, H);
        break;
      default:
        // An overflow type of no placement: the strip keeps the whole bar.
        drawingArea_ = fw::Rect(0, 0, W, H);
        break;
    }
  }
  if (l.overflowLeft) l.leftAt = *boundsScrollLeft_;
  if (l.overflowRight) l.rightAt = *boundsScrollRight_;
  // Overlay buttons only show that more tabs lie beyond: no hit area.
  if (overflowType_ == OverflowTypes::Overlay) {
    boundsScrollLeft_.reset();
    boundsScrollRight_.reset();
  }
  return l;
}

// ============================================================================
// Paint
// ============================================================================

void KestovaTabBar::onControlPaint(fw::Graphics& g) {
  painted_ = true;
  // Every paint asks the renderer anew: a style may have changed unseen.
  layoutKey_ = {};
  const fw::Ref<KestovaTabBarStyle> style = Style();
  if (style && style->IsSystemAdaptive) style->loadSystemValues();
  if (renderer_) renderer_->PaintBackground(*this, g);
  const Layout& l = layout();
  if (renderer_ && drawingArea_) {
    drawStrip(g);
    if (draggedTab()) drawDragFeedback(g);
    if (l.overflowLeft)
      g.DrawPicture(l.overflowLeft, l.leftAt.Left, l.leftAt.Top, l.leftAt.Width, l.leftAt.Height, 0, 0,
                    l.overflowLeft->Width(), l.overflowLeft->Height());
    if (l.overflowRight)
      g.DrawPicture(l.overflowRight, l.rightAt.Left, l.rightAt.Top, l.rightAt.Width, l.rightAt.Height, 0, 0,
                    l.overflowRight->Width(), l.overflowRight->Height());
    if (!Enabled()) renderer_->PaintDisabledLayer(*this, g);
    renderer_->PaintBorder(*this, g);
  }
  const std::optional<fw::Rect> area = drawingArea_;
  AfterPaint([this, area] { settleScrolling(area); });
}

void KestovaTabBar::drawStrip(fw::Graphics& g) const {
  // Only the part in view is composed: a strip of many tabs would pass what
  // a picture can hold.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  if (area.IsEmpty()) return;
  const fw::Rect& d = *drawingArea_;
  const double S = double(scrollOffset_);
  const double origin = d.Left + S;  // control x of strip x 0
  const double clipLeft = std::max({d.Left, origin, area.x / area.scale});
  const double clipRight = std::min({d.Right(), origin + std::trunc(totalWidth_), (area.x + area.width) / area.scale});
  if ((clipRight - clipLeft) * area.scale < 1) return;

  auto slice = area.NewScaledPicture();
  fw::Graphics& s = slice->Graphics();
  s.ClipToRectangle(clipLeft, 0, clipRight - clipLeft, Height());
  const fw::Ref<fw::ShadowBrush> brush = renderer_->ItemShadowBrush();
  const double reach = shadowReach(brush);
  auto draw = [&](const ItemRef& item) {
    if (!item || !item->image || !item->bounds) return;
    const double x = origin + item->bounds->Left;
    if (x + item->bounds->Width + reach < clipLeft || x - reach > clipRight) return;
    if (brush) s.ShadowBrush(brush);
    s.DrawPicture(item->image, x, item->bounds->Top);
    if (brush) s.ShadowBrush(nullptr);
  };
  for (const ItemRef& item : items_)
    if (!(item == hoverItem_) && !(item == selectedItem_)) draw(item);
  // The selected and then the hovered tab lie over their neighbours.
  draw(selectedItem_);
  draw(hoverItem_);
  area.Draw(g, slice);
}

void KestovaTabBar::drawDragFeedback(fw::Graphics& g) const {
  const fw::Ref<fw::Picture> indicator = renderer_->PaintDropIndicator(*this);
  const ItemRef dragged = draggedTab();
  const fw::Point p = renderer_->CalculateTabOffsets(fw::Point(0, 0), *this, dragged, IndexOf(dragged));
  if (dragged->image) {
    g.SaveState();
    g.Transparency(25);
    g.DrawPicture(dragged->image, dragPosition_, p.Y);
    g.RestoreState();
  }
  if (lastDragDisallowResult_ || !indicator) return;
  const double half = pictureWidth(indicator) * 0.5;
  const fw::Rect& d = *drawingArea_;
  const ItemRef first = items_.front(), last = items_.back();
  std::optional<double> x;
  if (dragOverItem_ && dragOverItem_->bounds)
    x = d.Left + dragOverItem_->bounds->Left - half;
  else if (!dragOverItem_ && first->bounds && first->bounds->Left > dragPosition_)
    x = d.Left + first->bounds->Left - half;
  else if (!dragOverItem_ && last->bounds)
    x = d.Left + last->bounds->Right();
  if (!x) return;
  const std::optional<fw::Point> q = renderer_->CalculateDropIndicatorOffsets(fw::Point(*x, 0), *this);
  if (q) g.DrawPicture(indicator, q->X + double(scrollOffset_), q->Y);
}

void KestovaTabBar::settleScrolling(std::optional<fw::Rect> painted) {
  const std::optional<fw::Rect> previous = lastPaintedArea_;
  lastPaintedArea_ = painted;
  if (previous && painted && previous->Left + previous->Width / 2 != painted->Left + painted->Width / 2) {
    // One deferred re-clamp, dropped with the bar.
    fw::Timer::CancelCallLater(static_cast<const QObject*>(this), kDelayedRefreshKey);
    fw::Timer::CallLater(10, static_cast<const QObject*>(this), kDelayedRefreshKey, [this] { delayedRefresh(); });
    return;
  }
  if (scrollToWhenBounded_) ScrollTo(scrollToWhenBounded_);
}
