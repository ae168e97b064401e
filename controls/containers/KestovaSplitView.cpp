// Sections:
//   1. Pane
//   2. Construction and opening
//   3. Properties
//   4. Geometry and layout
//   5. Painting
//   6. Input (dragging the handle)

#include "controls/containers/KestovaSplitView.h"

#include "controls/containers/KestovaScrollableArea.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------
// 1. Pane
// ---------------------------------------------------------------------------

KestovaSplitViewArea::KestovaSplitViewArea() : view_(new KestovaScrollableArea) {
  view_->Width(100);
  view_->Height(100);
}

KestovaSplitViewArea::~KestovaSplitViewArea() {
  // Widgets never placed anywhere have no Qt parent to delete them.
  if (view_ && !view_->parentWidget()) view_->deleteLater();
  if (content_ && !content_->parentWidget()) content_->deleteLater();
}

void KestovaSplitViewArea::ContainerSize(Sizings value) {
  containerSize_ = value;
  if (view_) view_->ContainerSize(KestovaScrollableArea::ContainerSizes(int64_t(value)));
  updateContainer(content_);
}

void KestovaSplitViewArea::Content(fw::DesktopContainer* value) {
  if (!value) throw fw::NilObjectException(QStringLiteral("KestovaSplitViewArea.Content: the container is Nil"));
  if (value->Parent() || value->Window())
    throw fw::RuntimeException(QStringLiteral("You must supply a container that has not yet been embedded in a view."));
  // A replaced content that the area never hosted is closed here; a hosted
  // one is closed by the area when it takes the new content.
  if (content_ && (!view_ || view_->Container() != content_)) content_->Close();
  content_ = value;
  if (view_) view_->Container(value);
  value->Transparent(false);
  updateContainer(value);
}

double KestovaSplitViewArea::Width() const { return view_ ? view_->Width() : 0; }

void KestovaSplitViewArea::updateContainer(fw::DesktopContainer* container) {
  fw::DesktopContainer* content = container ? container : content_.data();
  if (!content || !view_) return;
  // The area takes the content only once it has opened; every later layout
  // tries again until it has.
  if (view_->Container() != content_) view_->Container(content_);

  auto* split = dynamic_cast<KestovaSplitView*>(view_->Parent());
  if (!split) return;
  const fw::Rect handle = split->HandleBounds();
  const bool before = split->AreaBefore().get() == this;
  const bool horizontal = split->StackDirection() == KestovaSplitView::StackDirections::Horizontal;
  if (containerSize_ == Sizings::FillWidth || containerSize_ == Sizings::Both) {
    const double w = !horizontal ? split->Width() : (before ? handle.Left : split->Width() - handle.Right());
    content->Width(fw::TruncToInt(w));
  }
  if (containerSize_ == Sizings::FillHeight || containerSize_ == Sizings::Both) {
    const double h = horizontal ? split->Height() : (before ? handle.Top : split->Height() - handle.Bottom());
    content->Height(fw::TruncToInt(h));
  }
}

// ---------------------------------------------------------------------------
// 2. Construction and opening
// ---------------------------------------------------------------------------

KestovaSplitView::KestovaSplitView() {
  Withhold(fw::ControlEvents::MouseMove | fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseExit |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::Keys | fw::ControlEvents::Focus |
           fw::ControlEvents::ContextualMenu);
}

KestovaSplitView::~KestovaSplitView() = default;

void KestovaSplitView::onOpening() {
  // The panes are placed (and their areas embedded, which opens them) only
  // after the owner's Opening: content, size and sizing given there are then
  // taken together when an area first hosts its content, so a size set
  // before the sizing is what the area records (an area already open would
  // record the content's earlier size and give it back when the sizing is
  // set).
  areaBefore_ = fw::New<KestovaSplitViewArea>();
  areaAfter_ = fw::New<KestovaSplitViewArea>();
  // Owners give the panes content, sizing and minimums here.
  Opening();
  if (fw::Closed(this)) return;
  // Applies the minimums, lays out, repaints and raises PositionChanged.
  Position(position_);
}

// ---------------------------------------------------------------------------
// 3. Properties
// ---------------------------------------------------------------------------

void KestovaSplitView::Position(double value) {
  // NaN is no place: every comparison below is false for it and the clamp
  // passes it, which would leave the handle nowhere a press could find.
  if (std::isnan(value)) return;
  double position = value;
  if (areaBefore_ && areaAfter_) {
    // Within the snap band of a minimum the border jumps to it; the limit of
    // the second pane, applied last, wins when the two overlap.
    if (position < areaBefore_->MinimumSize() + double(snapDistance_)) position = areaBefore_->MinimumSize();
    if (position > 100 - areaAfter_->MinimumSize() - double(snapDistance_))
      position = 100 - areaAfter_->MinimumSize();
  }
  setProperty(position_, std::clamp(position, 0.0, 100.0), KestovaSuite::Dirty::Layout);
  // Every set lays out, paints and reports, also an unchanged one: owners
  // use it to apply the pane minimums.
  placePanes();
  Refresh(true);
  PositionChanged();
}

// ---------------------------------------------------------------------------
// 4. Geometry and layout
// ---------------------------------------------------------------------------

const KestovaSplitView::Layout& KestovaSplitView::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

KestovaSplitView::Layout KestovaSplitView::computeLayout() const {
  Layout l;
  // The handle's centre line lies at Position percent of the width or height.
  const double w = Width();
  const double h = Height();
  const bool horizontal = stackDirection_ == StackDirections::Horizontal;
  if (horizontal)
    l.handle = {w / 100 * position_ - handleSize_ / 2, 1, handleSize_, h - 2};
  else
    l.handle = {1, h / 100 * position_ - handleSize_ / 2, w - 2, handleSize_};

  // The grip: a band at most 7 points wide at the handle's near edge, 40
  // points long across its middle.
  const fw::Rect& handle = l.handle;
  if (horizontal) {
    l.grip = {handle.Left + kGripInset, (handle.Height - kGripLength) / 2, handle.Width - 2 * kGripInset,
              kGripLength};
  } else {
    l.grip = {(handle.Width - kGripLength) / 2, handle.Top + kGripInset, kGripLength,
              handle.Height - 2 * kGripInset};
  }
  l.bandWidth = horizontal ? fw::TruncToInt(std::min(l.grip.Width, kGripBand)) : fw::TruncToInt(l.grip.Width);
  l.bandHeight = horizontal ? fw::TruncToInt(l.grip.Height) : fw::TruncToInt(std::min(l.grip.Height, kGripBand));
  return l;
}

void KestovaSplitView::onResized() { placePanes(); }

void KestovaSplitView::onScaleFactorChanged(double) { Refresh(false); }

void KestovaSplitView::placePanes() {
  updateView(areaBefore_);
  updateView(areaAfter_);
}

void KestovaSplitView::updateView(const Pane& pane) {
  if (!pane || !pane->View()) return;
  KestovaScrollableArea* view = pane->View();
  view->Visible(true);
  if (!view->Parent()) view->EmbedWithin(this, 0, 0, -1, -1);

  // A 1-point margin around the panes; the handle lies between them.
  const double w = Width();
  const double h = Height();
  const double border = stackDirection_ == StackDirections::Horizontal ? w / 100 * position_
                                                                        : h / 100 * position_;
  const double half = handleSize_ / 2;
  const bool before = pane.get() == areaBefore_.get();
  const bool after = pane.get() == areaAfter_.get();
  if (before || after) {
    int left = 1, top = 1, width = 0, height = 0;
    if (stackDirection_ == StackDirections::Horizontal) {
      if (before) {
        width = fw::TruncToInt(border - half - 1);
      } else {
        left = fw::TruncToInt(border + half);
        width = fw::TruncToInt(w - left - 1);
      }
      height = fw::TruncToInt(h - 1);
    } else {
      width = fw::TruncToInt(w - 1);
      if (before) {
        height = fw::TruncToInt(border - half - 1);
      } else {
        top = fw::TruncToInt(border + half - 1);
        height = fw::TruncToInt(h - top - 1);
      }
    }
    view->Left(left);
    view->Top(top);
    view->Width(width);
    view->Height(height);
  }
  pane->updateContainer(nullptr);
}

fw::Color KestovaSplitView::resolved(const fw::Ref<fw::ColorGroup>& custom, fw::Color fallback) const {
  return customColors_ && custom ? custom->Value() : fallback;
}

// ---------------------------------------------------------------------------
// 5. Painting
// ---------------------------------------------------------------------------

void KestovaSplitView::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  g.DrawingColor(resolved(backgroundColor_, KestovaColors::SystemAware::BackgroundWindow()));
  g.FillRectangle(0, 0, g.Width(), g.Height());

  const Layout& l = layout();
  const fw::Rect& handle = l.handle;
  if (DrawSplitter(handle)) return;

  g.DrawingColor(resolved(handleBackgroundColor_, KestovaColors::SystemAware::BackgroundControl()));
  g.FillRectangle(handle.Left, handle.Top, handle.Width, handle.Height);
  if (!Enabled() || !allowDragResize_) return;
  if (l.bandWidth <= 0 || l.bandHeight <= 0) return;  // a handle too thin for a grip

  // Two rows of 2 x 2 dots every 4 points along the handle.
  g.DrawingColor(resolved(handleColor_, KestovaColors::SystemAware::BackgroundControlDisabled()));
  const fw::Rect& grip = l.grip;
  g.SaveState();
  g.ClipToRectangle(grip.Left, grip.Top, l.bandWidth, l.bandHeight);
  if (stackDirection_ == StackDirections::Horizontal) {
    const double offset = (l.bandWidth - kGripBand) / 2;
    for (double y = 0; y <= l.bandHeight; y += kDotPitch) {
      g.FillOval(grip.Left + 1 + offset, grip.Top + y, 2, 2);
      g.FillOval(grip.Left + 4 + offset, grip.Top + y, 2, 2);
    }
  } else {
    const double offset = (l.bandHeight - kGripBand) / 2;
    for (double x = 0; x <= l.bandWidth; x += kDotPitch) {
      g.FillOval(grip.Left + x, grip.Top + 1 + offset, 2, 2);
      g.FillOval(grip.Left + x, grip.Top + 4 + offset, 2, 2);
    }
  }
  g.RestoreState();
}

// ---------------------------------------------------------------------------
// 6. Input (dragging the handle)
// ---------------------------------------------------------------------------

bool KestovaSplitView::onMouseDown(double x, double y) {
  if (!layout().handle.Contains(fw::Point(x, y))) return false;
  isDragging_ = true;
  return true;
}

void KestovaSplitView::onMouseDrag(double x, double y) {
  if (!isDragging_ || !allowDragResize_) return;
  // The handle's centre follows the pointer.
  if (stackDirection_ == StackDirections::Horizontal) {
    if (Width() > 0) Position(x / Width() * 100);
  } else if (Height() > 0) {
    Position(y / Height() * 100);
  }
}

void KestovaSplitView::onMouseUp(double, double) { isDragging_ = false; }
