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
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"

#include <algorithm>
#include <cmath>

namespace {

int toInt(double v) { return int(std::trunc(v)); }

}  // namespace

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
  if (mContent && !mContent->parentWidget()) mContent->deleteLater();
}

void KestovaSplitViewArea::ContainerSize(Sizings value) {
  mContainerSize = value;
  if (view_) view_->ContainerSize(KestovaScrollableArea::ContainerSizes(int64_t(value)));
  updateContainer(mContent);
}

void KestovaSplitViewArea::Content(fw::DesktopContainer* value) {
  if (!value) throw fw::NilObjectException(QStringLiteral("KestovaSplitViewArea.Content: the container is Nil"));
  if (value->Parent() || value->Window())
    throw fw::RuntimeException(QStringLiteral("You must supply a container that has not yet been embedded in a view."));
  // A replaced content that the area never hosted is closed here; a hosted
  // one is closed by the area when it takes the new content.
  if (mContent && (!view_ || view_->Container() != mContent)) mContent->Close();
  mContent = value;
  if (view_) view_->Container(value);
  value->Transparent(false);
  updateContainer(value);
}

double KestovaSplitViewArea::Width() const { return view_ ? view_->Width() : 0; }

void KestovaSplitViewArea::updateContainer(fw::DesktopContainer* container) {
  fw::DesktopContainer* content = container ? container : mContent.data();
  if (!content || !view_) return;
  // The area takes the content only once it has opened; every later layout
  // tries again until it has.
  if (view_->Container() != mContent) view_->Container(mContent);

  auto* split = dynamic_cast<KestovaSplitView*>(view_->Parent());
  if (!split) return;
  const fw::Rect handle = split->HandleBounds();
  const bool before = split->AreaBefore().get() == this;
  const bool horizontal = split->StackDirection() == KestovaSplitView::StackDirections::Horizontal;
  if (mContainerSize == Sizings::FillWidth || mContainerSize == Sizings::Both) {
    const double w = !horizontal ? split->Width() : (before ? handle.Left : split->Width() - handle.Right());
    content->Width(toInt(w));
  }
  if (mContainerSize == Sizings::FillHeight || mContainerSize == Sizings::Both) {
    const double h = horizontal ? split->Height() : (before ? handle.Top : split->Height() - handle.Bottom());
    content->Height(toInt(h));
  }
}

// ---------------------------------------------------------------------------
// 2. Construction and opening
// ---------------------------------------------------------------------------

KestovaSplitView::KestovaSplitView() = default;

KestovaSplitView::~KestovaSplitView() = default;

void KestovaSplitView::onOpening() {
  mAreaBefore = fw::New<KestovaSplitViewArea>();
  updateView(mAreaBefore);
  mAreaAfter = fw::New<KestovaSplitViewArea>();
  updateView(mAreaAfter);
  Opening();  // owners give the panes content, sizing and minimums here
  // Applies the minimums, lays out, repaints and raises PositionChanged.
  Position(mPosition);
}

// ---------------------------------------------------------------------------
// 3. Properties
// ---------------------------------------------------------------------------

void KestovaSplitView::Position(double value) {
  mPosition = value;
  if (mAreaBefore && mAreaAfter) {
    // Within the snap band of a minimum the border jumps to it; the limit of
    // the second pane, applied last, wins when the two overlap.
    if (mPosition < mAreaBefore->MinimumSize() + double(mSnapDistance)) mPosition = mAreaBefore->MinimumSize();
    if (mPosition > 100 - mAreaAfter->MinimumSize() - double(mSnapDistance))
      mPosition = 100 - mAreaAfter->MinimumSize();
  }
  mPosition = std::clamp(mPosition, 0.0, 100.0);
  layout();
  Refresh(true);
  PositionChanged();
}

void KestovaSplitView::HandleSize(double value) {
  if (value == mHandleSize) return;
  mHandleSize = value;
  layout();
  Refresh(false);
}

void KestovaSplitView::StackDirection(StackDirections value) {
  if (value == mStackDirection) return;
  mStackDirection = value;
  layout();
  Refresh(false);
}

void KestovaSplitView::AllowDragResize(bool value) {
  if (value == mAllowDragResize) return;
  mAllowDragResize = value;
  Refresh(false);
}

void KestovaSplitView::CustomColors(bool value) {
  mCustomColors = value;
  Refresh(false);
}

void KestovaSplitView::BackgroundColor(fw::Ref<fw::ColorGroup> value) {
  mBackgroundColor = std::move(value);
  Refresh(false);
}

void KestovaSplitView::HandleBackgroundColor(fw::Ref<fw::ColorGroup> value) {
  mHandleBackgroundColor = std::move(value);
  Refresh(false);
}

void KestovaSplitView::HandleColor(fw::Ref<fw::ColorGroup> value) {
  mHandleColor = std::move(value);
  Refresh(false);
}

void KestovaSplitView::BorderColor(fw::Ref<fw::ColorGroup> value) {
  mBorderColor = std::move(value);
  Refresh(false);
}

void KestovaSplitView::HandleBorderColor(fw::Ref<fw::ColorGroup> value) {
  mHandleBorderColor = std::move(value);
  Refresh(false);
}

// ---------------------------------------------------------------------------
// 4. Geometry and layout
// ---------------------------------------------------------------------------

fw::Rect KestovaSplitView::HandleBounds() const {
  // The handle's centre line lies at Position percent of the width or height.
  const double w = DesktopContainer::Width();
  const double h = DesktopContainer::Height();
  if (mStackDirection == StackDirections::Horizontal)
    return {w / 100 * mPosition - mHandleSize / 2, 1, mHandleSize, h - 2};
  return {1, h / 100 * mPosition - mHandleSize / 2, w - 2, mHandleSize};
}

void KestovaSplitView::onResized() { layout(); }

void KestovaSplitView::onScaleFactorChanged(double) { Refresh(false); }

void KestovaSplitView::layout() {
  updateView(mAreaBefore);
  updateView(mAreaAfter);
}

void KestovaSplitView::updateView(const Pane& pane) {
  if (!pane || !pane->View()) return;
  KestovaScrollableArea* view = pane->View();
  view->Visible(true);
  if (!view->Parent()) view->EmbedWithin(this, 0, 0, -1, -1);

  // A 1-point margin around the panes; the handle lies between them.
  const double w = Width();
  const double h = Height();
  const double border = mStackDirection == StackDirections::Horizontal ? w / 100 * mPosition
                                                                        : h / 100 * mPosition;
  const double half = mHandleSize / 2;
  const bool before = pane.get() == mAreaBefore.get();
  const bool after = pane.get() == mAreaAfter.get();
  if (before || after) {
    int left = 1, top = 1, width = 0, height = 0;
    if (mStackDirection == StackDirections::Horizontal) {
      if (before) {
        width = toInt(border - half - 1);
      } else {
        left = toInt(border + half);
        width = toInt(w - left - 1);
      }
      height = toInt(h - 1);
    } else {
      width = toInt(w - 1);
      if (before) {
        height = toInt(border - half - 1);
      } else {
        top = toInt(border + half - 1);
        height = toInt(h - top - 1);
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
  return mCustomColors && custom ? custom->Value() : fallback;
}

// ---------------------------------------------------------------------------
// 5. Painting
// ---------------------------------------------------------------------------

void KestovaSplitView::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  g.DrawingColor(resolved(mBackgroundColor, KestovaColors::SystemAware::BackgroundWindow()));
  g.FillRectangle(0, 0, g.Width(), g.Height());

  const fw::Rect handle = HandleBounds();
  if (DrawSplitter(handle)) return;

  g.DrawingColor(resolved(mHandleBackgroundColor, KestovaColors::SystemAware::BackgroundControl()));
  g.FillRectangle(handle.Left, handle.Top, handle.Width, handle.Height);
  if (!Enabled() || !mAllowDragResize) return;

  // The grip: two rows of 2 x 2 dots every 4 points along the handle, in a
  // band at most 7 points wide at the grip's near edge.
  g.DrawingColor(resolved(mHandleColor, KestovaColors::SystemAware::BackgroundControlDisabled()));
  const bool horizontal = mStackDirection == StackDirections::Horizontal;
  fw::Rect grip;
  if (horizontal) {
    grip = {handle.Left + kGripInset, (handle.Height - kGripLength) / 2, handle.Width - 2 * kGripInset,
            kGripLength};
  } else {
    grip = {(handle.Width - kGripLength) / 2, handle.Top + kGripInset, kGripLength,
            handle.Height - 2 * kGripInset};
  }
  const int bandWidth = horizontal ? toInt(std::min(grip.Width, kGripBand)) : toInt(grip.Width);
  const int bandHeight = horizontal ? toInt(grip.Height) : toInt(std::min(grip.Height, kGripBand));
  if (bandWidth <= 0 || bandHeight <= 0) return;  // a handle too thin for a grip

  g.SaveState();
  g.ClipToRectangle(grip.Left, grip.Top, bandWidth, bandHeight);
  if (horizontal) {
    const double offset = (bandWidth - kGripBand) / 2;
    for (double y = 0; y <= bandHeight; y += kDotPitch) {
      g.FillOval(grip.Left + 1 + offset, grip.Top + y, 2, 2);
      g.FillOval(grip.Left + 4 + offset, grip.Top + y, 2, 2);
    }
  } else {
    const double offset = (bandHeight - kGripBand) / 2;
    for (double x = 0; x <= bandWidth; x += kDotPitch) {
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
  if (!HandleBounds().Contains(fw::Point(x, y))) return false;
  isDragging_ = true;
  return true;
}

void KestovaSplitView::onMouseDrag(double x, double y) {
  if (!isDragging_ || !mAllowDragResize) return;
  // The handle's centre follows the pointer.
  if (mStackDirection == StackDirections::Horizontal) {
    if (Width() > 0) Position(x / Width() * 100);
  } else if (Height() > 0) {
    Position(y / Height() * 100);
  }
}

void KestovaSplitView::onMouseUp(double, double) { isDragging_ = false; }
