// KestovaPanelSelector, in sections:
//   1. Tiles and notifications
//   2. Properties
//   3. The strip: layout and composition
//   4. Scroll bars, opening and closing
//   5. Painting
//   6. Selection and scrolling tweens
//   7. Input

#include "controls/panelselector/KestovaPanelSelector.h"

#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "foundation/base/KestovaKeys.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/HeldItem.h"
#include "framework/core/ListIndex.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kScrollbarThickness = 16;
// How long the on-demand bar stays after the last reason to show it.
constexpr int kScrollbarHideMilliseconds = 1000;
constexpr const char* kHideScrollbarKey = "hideScrollbar";

// Whether a picture was made at the scale (its resolution is 72 x scale).
bool madeAt(const fw::Ref<fw::Picture>& picture, double scale) {
  return picture->HorizontalResolution() == fw::TruncToInt(72 * scale);
}

}  // namespace

KestovaPanelSelector::KestovaPanelSelector() {
  // The pointer, wheel and keys drive the selection and scrolling through
  // the overrides; the owner gets only MouseEnter and MouseExit of them.
  Withhold(fw::ControlEvents::Keys | fw::ControlEvents::Focus | fw::ControlEvents::Activation |
           fw::ControlEvents::ContextualMenu | fw::ControlEvents::DoublePressed | fw::ControlEvents::MouseMove |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::ScaleFactorChanged);
  Withhold(GestureEvents::Pointer | GestureEvents::Resized);
}

KestovaPanelSelector::~KestovaPanelSelector() {
  fw::Timer::CancelCallLater(this, "delayedRefresh");
  fw::Timer::CancelCallLater(this, kHideScrollbarKey);
  if (animator_) animator_->Stop();
  // The bars stand on the parent, which outlives the selector.
  for (fw::DesktopScrollbar* bar : {scrollbarHorz_.data(), scrollbarVert_.data()})
    if (bar) bar->Close();
}

// ---------------------------------------------------------------------------
// 1. Tiles and notifications
// ---------------------------------------------------------------------------

void KestovaPanelSelector::Add(const ItemRef& item) {
  if (item) insertItem(items_.size(), item);
}

// Past the end appends through Add, so an override of Add sees that append
// too.
void KestovaPanelSelector::AddAt(int64_t index, const ItemRef& item) {
  if (!item) return;
  if (index >= int64_t(items_.size())) return Add(item);
  insertItem(size_t(std::max<int64_t>(index, 0)), item);
}

void KestovaPanelSelector::insertItem(size_t position, const ItemRef& item) {
  item->parent_ = this;
  items_.insert(items_.begin() + int64_t(position), item);
  invalidate();
}

int64_t KestovaPanelSelector::IndexOf(const ItemRef& item) const {
  if (!item) return -1;
  const auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? -1 : int64_t(found - items_.begin());
}

KestovaPanelSelector::ItemRef KestovaPanelSelector::ItemAt(int64_t index) const {
  return fw::ElementOrNil(items_, index);
}

void KestovaPanelSelector::RemoveAt(int64_t index) {
  if (!fw::InList(items_, index)) return;
  items_[size_t(index)]->parent_ = nullptr;
  items_.erase(items_.begin() + index);
  invalidate();
}

void KestovaPanelSelector::RemoveAll() {
  items_.clear();
  invalidate();
}

void KestovaPanelSelector::InvalidateAll() {
  for (const ItemRef& item : items_) item->dropDisplay();
  contentsChanged = true;
}

void KestovaPanelSelector::invalidate() {
  contentsChanged = true;
  Refresh(false);
}

bool KestovaPanelSelector::MoveNext() {
  if (++iterationIndex_ <= LastIndex()) return true;
  iterationIndex_ = -1;
  return false;
}

KestovaPanelSelector::ItemRef KestovaPanelSelector::Value() const {
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("Value before MoveNext"));
  return ItemAt(iterationIndex_);
}

bool KestovaPanelSelector::raisePaintItemBackground(fw::Graphics& g, const ItemRef& item) {
  return PaintItemBackground(g, item);
}

bool KestovaPanelSelector::raiseDrawItemIcon(fw::Graphics& g, const ItemRef& item, fw::Rect& r) {
  return DrawItemIcon(g, item, r);
}

bool KestovaPanelSelector::raiseDrawItemTitle(fw::Graphics& g, const ItemRef& item, fw::Rect& r) {
  return DrawItemTitle(g, item, r);
}

bool KestovaPanelSelector::raiseDrawItemDescription(fw::Graphics& g, const ItemRef& item, fw::Rect& r) {
  return DrawItemDescription(g, item, r);
}

void KestovaPanelSelector::dropDisplay(const ItemRef& item) {
  if (item) item->dropDisplay();
}

void KestovaPanelSelector::mouseOverItem(const ItemRef& item) {
  if (item == mouseOverItem_) return;
  // Both tiles change state, so both are drawn again.
  dropDisplay(mouseOverItem_);
  dropDisplay(item);
  mouseOverItem_ = item;
  invalidate();
}

void KestovaPanelSelector::SelectedItem(const ItemRef& item) {
  if (item == selectedItem_) return;
  const bool hadSelection = bool(selectedItem_);
  // Where the marker stands now: the tween starts there.
  const std::optional<Span> from = markerSpan();
  const bool horizontal = orientation_ == Orientations::Horizontal;
  const bool vertical = orientation_ == Orientations::Vertical;
  const bool laidOut = item && item->bounds && (horizontal || vertical);
  double position = 0;
  int64_t extent = 0;
  if (laidOut) {
    const fw::Rect& b = *item->bounds;
    position = horizontal ? b.Left : b.Top;
    extent = fw::TruncToInt64(horizontal ? b.Width : b.Height);
  }
  const auto place = [&] {
    selectionPosition_ = position;
    selectionSize_ = extent;
  };
  if (!hadSelection && laidOut) place();
  dropDisplay(selectedItem_);
  dropDisplay(item);
  selectedItem_ = item;
  invalidate();
  // The handler may ask its user, and the window may close meanwhile.
  SelectionChanged();
  if (fw::Closed(this)) return;
  // Made after the event: a paint the owner forces in it finds none.
  if (!animator_) makeAnimator();
  if (!laidOut || !(selectedItem_ == item)) return;
  if (KestovaColors::MacOS::IsReducedMotion()) {
    place();
    Refresh(false);
    return;
  }
  if (!hadSelection) return;
  // The rest of an earlier batch jumps to its end at the next step.
  if (animator_->State() == KestovaAnimator::States::Playing) animator_->NextKeyframe();
  const double startPosition = from ? from->position : selectionPosition_;
  int64_t startSize = from ? from->size : selectionSize_;
  if (startSize <= 0) startSize = extent;
  selectionPosition_ = startPosition;
  selectionSize_ = startSize;
  const double length = double(animationLength_);
  animator_->AddAnimation(fw::New<KestovaAnimatorOperation>(QStringLiteral("slideSelection"), startPosition, position,
                                                             length, animationEasing_));
  animator_->AddAnimation(fw::New<KestovaAnimatorOperation>(QStringLiteral("sizeSelection"), double(startSize),
                                                             double(extent), length, animationEasing_));
  const int64_t target = getItemScrollPosition(item);
  if (target != 1)
    animator_->AddAnimation(fw::New<KestovaAnimatorOperation>(QStringLiteral("scrollPosition"), double(scrollPosition_),
                                                               double(target), length, animationEasing_));
  closeBatch();
}

// ---------------------------------------------------------------------------
// 2. Properties
// ---------------------------------------------------------------------------

void KestovaPanelSelector::Orientation(Orientations v) {
  setProperty(orientation_, v, KestovaSuite::Dirty::Repaint, KestovaSuite::Repaint::None, KestovaSuite::Always);
  hideScrollbars();
  invalidate();
}

// Shows or hides the bar of the orientation on every call, the policy held
// too: Automatic again hides a bar a pointer's move showed.
void KestovaPanelSelector::ScrollbarVisibility(ScrollbarVisibilities v) {
  setProperty(scrollbarVisibility_, v, KestovaSuite::Dirty::Repaint, KestovaSuite::Repaint::None,
              KestovaSuite::Always);
  fw::DesktopScrollbar* bar = orientation_ == Orientations::Horizontal ? scrollbarHorz_.data() : scrollbarVert_.data();
  if (bar) bar->Visible(v == ScrollbarVisibilities::Always);
  // The view area changes with an Always bar.
  invalidate();
}

void KestovaPanelSelector::ScrollPosition(int64_t v) {
  // Acts on every call: the overflow may have changed since the last one.
  const int64_t max = maxScrollPosition();
  if (max >= 0) {
    scrollPosition_ = 0;
  } else {
    const int64_t most = max == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -max;
    scrollPosition_ = std::clamp<int64_t>(v, 0, most);
  }
  invalidate();
}

// ---------------------------------------------------------------------------
// 3. The strip: layout and composition
// ---------------------------------------------------------------------------

fw::Size KestovaPanelSelector::viewArea(double width, double height) const {
  double w = width - 2 * double(padding_), h = height - 2 * double(padding_);
  if (scrollbarVisibility_ == ScrollbarVisibilities::Always) {
    if (orientation_ == Orientations::Horizontal)
      h -= (scrollbarHorz_ ? scrollbarHorz_->Height() : 0) + double(borderSize_);
    else
      w -= (scrollbarVert_ ? scrollbarVert_->Width() : 0) + double(borderSize_);
  }
  return fw::Size(w, h);
}

int64_t KestovaPanelSelector::maxScrollPosition() const {
  const fw::Size view = viewArea(Width(), Height());
  const double extent = orientation_ == Orientations::Horizontal ? view.Width : view.Height;
  return fw::TruncToInt64(extent - stripLength_);
}

void KestovaPanelSelector::prepareContents(double width, double height) {
  if (!(width >= 1 && height >= 1)) return;
  const bool horizontal = orientation_ == Orientations::Horizontal;
  const bool vertical = orientation_ == Orientations::Vertical;
  // A margin below 0 makes the view larger than the control; what lies
  // beyond the control is never seen, so no picture is made larger.
  if (horizontal) height = std::min(height, double(Height()));
  else width = std::min(width, double(Width()));
  const double scale = ScaleFactor();
  const double n = double(items_.size());
  const double gap = double(panelPadding_);
  const double share = ((horizontal ? width : height) - (n - 1) * gap) / n;
  double offset = 0;
  // A tile's drawing handlers may add, remove or change items: the walk
  // holds its own reference and reads the list's end again after each tile.
  // A tile whose own picture was dropped while it was drawn (one of its
  // properties changed) is drawn again at the repaint the change asked for,
  // also when a later tile's drawing throws; a change of the selector's
  // look keeps the picture just drawn, as it keeps every cached one (the
  // next paint lays the strip out again from them, which draws no tile and
  // so settles).
  struct DropAfterWalk {
    std::vector<ItemRef> items;
    ~DropAfterWalk() {
      for (const ItemRef& item : items) item->display = nullptr;
    }
  } changedWhileDrawn;
  for (size_t i = 0; i < items_.size(); ++i) {
    const ItemRef item = items_[i];
    if (!horizontal && !vertical) break;
    // A picture of another scale would be placed at the wrong size.
    if (item->display && !madeAt(item->display, scale)) item->dropDisplay();
    if (!item->display) {
      const uint64_t drops = item->drops_;
      item->display = horizontal ? item->draw(share, height, panelPadding_, orientation_)
                                 : item->draw(width, share, panelPadding_, orientation_);
      if (item->drops_ != drops) changedWhileDrawn.items.push_back(item);
    }
    if (!item->display) continue;  // takes no room and keeps its old bounds
    const fw::Ref<fw::Picture>& d = item->display;
    const fw::Rect r(horizontal ? offset : 0, horizontal ? 0 : offset, d->Width() / scale, d->Height() / scale);
    item->bounds = r;
    offset += horizontal ? r.Width : r.Height;
    if (i + 1 < items_.size()) offset += gap;
  }
  stripLength_ = offset;
  stripScale_ = scale;
  // The picture holds the part of the strip in view, from the scroll
  // position on: its cost follows the view, not the number of tiles, and a
  // strip of any length fits a picture. An empty strip makes none.
  const double extent = std::min(horizontal ? width : height, double(horizontal ? Width() : Height()));
  contentsOrigin_ = stripOrigin();
  const double most = std::floor(double(fw::Picture::kMaxSide) / scale);
  const double length = std::min({std::trunc(std::min(extent, offset - contentsOrigin_)), most});
  const double across = std::min(std::trunc(horizontal ? height : width), most);
  contents_ = length >= 1 && across >= 1
                  ? KestovaUIControl::BitmapForCaching(horizontal ? length : across, horizontal ? across : length,
                                                       std::nullopt, this)
                  : nullptr;
}

double KestovaPanelSelector::stripOrigin() const {
  return std::clamp(double(scrollPosition_), 0.0, std::max(0.0, stripLength_));
}

void KestovaPanelSelector::Repaint(fw::Graphics& g) {
  if (g.Width() < 1 || g.Height() < 1) return;
  // prepareContents has just placed every tile with a picture; only those
  // in the picture's part of the strip are drawn.
  const bool horizontal = orientation_ == Orientations::Horizontal;
  const double end = horizontal ? g.Width() : g.Height();
  for (const ItemRef& item : items_) {
    if (!item->display || !item->bounds) continue;
    const fw::Rect& b = *item->bounds;
    const double start = (horizontal ? b.Left : b.Top) - contentsOrigin_;
    if (start >= end || start + (horizontal ? b.Width : b.Height) <= 0) continue;
    g.DrawPicture(item->display, horizontal ? start : b.Left, horizontal ? b.Top : start);
  }
}

void KestovaPanelSelector::ensureContents(double width, double height) {
  // Tiles drawn before a change of the system's fonts or colours are
  // measured and drawn again.
  if (tilesAppearance_ != AppearanceStamp()) {
    tilesAppearance_ = AppearanceStamp();
    InvalidateAll();
  }
  const bool stale = contentsChanged || stripScale_ != ScaleFactor() || (!contents_ && stripScale_ == 0) ||
                     contentsOrigin_ != stripOrigin();
  if (!stale) return;
  // Cleared first: a change a tile's drawing handler asks stays asked. A
  // layout that did not end (a drawing handler threw) leaves the strip
  // stale, so the next paint lays it out again with the tile it lacks.
  const bool was = contentsChanged;
  contentsChanged = false;
  try {
    prepareContents(width, height);
    if (!(width >= 1 && height >= 1)) {  // nothing laid out: stays stale
      contentsChanged = contentsChanged || was;
      return;
    }
    if (contents_) Repaint(contents_->Graphics());
  } catch (...) {
    contentsChanged = true;
    throw;
  }
}

std::optional<KestovaPanelSelector::Span> KestovaPanelSelector::markerSpan() const {
  const bool horizontal = orientation_ == Orientations::Horizontal;
  const bool vertical = orientation_ == Orientations::Vertical;
  Span span{selectionPosition_, selectionSize_};
  if (selectedItem_ && selectedItem_->bounds && (horizontal || vertical)) {
    // At rest the marker stands on the tile; a tween moves it otherwise.
    const bool idle = !animator_ || animator_->State() == KestovaAnimator::States::Stopped;
    const fw::Rect& b = *selectedItem_->bounds;
    if (span.position == -1.0 || idle) span.position = horizontal ? b.Left : b.Top;
    if (span.size == 0 || idle) span.size = fw::TruncToInt64(horizontal ? b.Width : b.Height);
  }
  if (span.position == -1.0) return std::nullopt;
  return span;
}

// ---------------------------------------------------------------------------
// 4. Scroll bars, opening and closing
// ---------------------------------------------------------------------------

fw::DesktopScrollbar* KestovaPanelSelector::makeScrollbar(int left, int top, int width, int height) {
  auto* bar = new fw::DesktopScrollbar;
  bar->Left(left);
  bar->Top(top);
  bar->Width(width);
  bar->Height(height);
  bar->LineStep(10);
  bar->PageStep(40);
  bar->LockLeft(true);
  bar->LockTop(true);
  bar->AllowLiveScrolling(true);
  bar->Visible(false);
  QPointer<KestovaPanelSelector> self(this);
  bar->ValueChanged = [self, bar] {
    if (self) self->onScrollbarChange(bar);
  };
  // The pointer on the bar is over its rectangle: the bar stays while it
  // rests there, whether or not a move reaches the selector.
  bar->MouseEnter = [self, bar] {
    if (self && self->autoHides() && bar == self->orientationBar()) self->showBarNow();
  };
  bar->MouseExit = [self, bar] {
    if (self && self->autoHides() && bar == self->orientationBar()) self->hideBarLater();
  };
  // The selector's own child, placed in its parent's coordinates as it is:
  // the pointer over the bar is still over the selector, so reaching the
  // bar (or holding its thumb) is no exit that would hide it.
  AddControl(bar);
  return bar;
}

void KestovaPanelSelector::onControlOpening() {
  scrollbarHorz_ = makeScrollbar(Left(), Top() + Height() - 20, Width(), 20);
  scrollbarVert_ = makeScrollbar(Left() + Width() - 20, Top(), 20, Height());
  KestovaUIControl::onControlOpening();
}

void KestovaPanelSelector::onClosing() {
  try {
    if (animator_) {
      animator_->AnimationProgress = nullptr;
      animator_->AnimationComplete = nullptr;
      if (animator_->State() != KestovaAnimator::States::Stopped) animator_->Stop();
      animator_ = nullptr;
    }
    for (QPointer<fw::DesktopScrollbar>* bar : {&scrollbarHorz_, &scrollbarVert_}) {
      if (!*bar) continue;
      (*bar)->ValueChanged = nullptr;
      (*bar)->MouseEnter = nullptr;
      (*bar)->MouseExit = nullptr;
      (*bar)->Close();
      *bar = nullptr;
    }
  } catch (...) {
    // Closing goes on whatever the teardown met.
  }
  KestovaUIControl::onClosing();
}

void KestovaPanelSelector::hideScrollbars() {
  if (scrollbarHorz_) scrollbarHorz_->Visible(false);
  if (scrollbarVert_) scrollbarVert_->Visible(false);
}

void KestovaPanelSelector::onScrollbarChange(fw::DesktopScrollbar* bar) {
  if (!scrollUpdating_) ScrollPosition(bar->Value());
}

void KestovaPanelSelector::updateScrollbar() {
  if (!scrollbarHorz_ || !scrollbarVert_) return;
  scrollUpdating_ = true;
  // Sums of values in the int range, taken in 64 bits: no border overflows
  // them. The near edges keep the border's room only while it is drawn; the
  // far edge keeps it always.
  const int64_t border = fw::ClampToInt(borderSize_);
  const int64_t inset = hasBorder_ ? border : 0;
  fw::DesktopScrollbar* bar;
  if (orientation_ == Orientations::Horizontal) {
    bar = scrollbarHorz_;
    bar->Left(fw::ClampToInt(int64_t(Left()) + inset));
    bar->Top(fw::ClampToInt(int64_t(Top()) + Height() - kScrollbarThickness - inset));
    bar->Width(fw::ClampToInt(std::max<int64_t>(0, int64_t(Width()) - inset - border)));
    bar->Height(kScrollbarThickness);
  } else {
    bar = scrollbarVert_;
    bar->Left(fw::ClampToInt(int64_t(Left()) + Width() - kScrollbarThickness - border));
    bar->Top(fw::ClampToInt(int64_t(Top()) + inset));
    bar->Width(kScrollbarThickness);
    bar->Height(fw::ClampToInt(std::max<int64_t>(0, int64_t(Height()) - 2 * inset)));
  }
  if (scrollbarVisibility_ == ScrollbarVisibilities::Always) bar->Visible(true);
  else if (scrollbarVisibility_ == ScrollbarVisibilities::Never) bar->Visible(false);
  const int64_t max = maxScrollPosition();
  // -max would overflow at the 64-bit minimum; the bar's range is an int.
  bar->MaximumValue(-int(std::clamp<int64_t>(max, -std::numeric_limits<int>::max(), 0)));
  bar->Value(fw::ClampToInt(scrollPosition_));
  scrollUpdating_ = false;
}

fw::DesktopScrollbar* KestovaPanelSelector::orientationBar() const {
  return orientation_ == Orientations::Horizontal ? scrollbarHorz_.data() : scrollbarVert_.data();
}

bool KestovaPanelSelector::autoHides() const {
  return scrollbarVisibility_ == ScrollbarVisibilities::Automatic && maxScrollPosition() < 0;
}

void KestovaPanelSelector::showScrollbar(fw::DesktopScrollbar* bar) {
  if (bar) bar->Visible(true);
}

void KestovaPanelSelector::hideScrollbar(fw::DesktopScrollbar* bar) {
  if (bar) bar->Visible(false);
}

void KestovaPanelSelector::showBarNow() {
  fw::Timer::CancelCallLater(this, kHideScrollbarKey);
  showScrollbar(orientationBar());
}

void KestovaPanelSelector::hideBarLater() {
  // A hide scheduled by an earlier occasion would cut this one short.
  fw::Timer::CancelCallLater(this, kHideScrollbarKey);
  QPointer<KestovaPanelSelector> self(this);
  QPointer<fw::DesktopScrollbar> bar(orientationBar());
  fw::Timer::CallLater(kScrollbarHideMilliseconds, this, kHideScrollbarKey, [self, bar] {
    if (self) self->hideScrollbar(bar.data());
  });
}

void KestovaPanelSelector::delayedRefresh() {
  InvalidateAll();
  Refresh(true);
}

void KestovaPanelSelector::onScaleFactorChanged(double) {
  // Tile pictures are made at the scale factor: all are drawn again.
  InvalidateAll();
  invalidate();
}

void KestovaPanelSelector::sizeChanged(QSize oldSize) {
  KestovaUIControl::sizeChanged(oldSize);
  // The first paint keeps the scroll position; every later size starts the
  // strip afresh.
  if (!painted_ || size() == oldSize) return;
  scrollUpdating_ = true;
  InvalidateAll();
  ScrollPosition(0);
  // The marker stands on the old layout until the next paint places it.
  if (selectedItem_ && selectedItem_->bounds &&
      (!animator_ || animator_->State() == KestovaAnimator::States::Stopped)) {
    const fw::Rect& b = *selectedItem_->bounds;
    const bool horizontal = orientation_ == Orientations::Horizontal;
    selectionPosition_ = horizontal ? b.Left : b.Top;
    selectionSize_ = fw::TruncToInt64(horizontal ? b.Width : b.Height);
  }
  scrollUpdating_ = false;
}

// ---------------------------------------------------------------------------
// 5. Painting
// ---------------------------------------------------------------------------

void KestovaPanelSelector::onControlPaint(fw::Graphics& g) {
  // Tile pictures carry the appearance's colours.
  if (fw::Color::IsDarkMode() != lastModeIsDark_) {
    lastModeIsDark_ = fw::Color::IsDarkMode();
    InvalidateAll();
  }
  const double W = g.Width(), H = g.Height();
  const fw::Size view = viewArea(W, H);
  const bool firstPaint = !painted_;
  painted_ = true;
  const double padding = double(padding_), scroll = double(scrollPosition_);
  const bool horizontal = orientation_ == Orientations::Horizontal;
  const bool vertical = orientation_ == Orientations::Vertical;

  g.SaveState();
  if (!PaintBackground(g) && hasBackgroundColor_) {
    g.DrawingColor(useCustomColors_ && backgroundColor_ ? backgroundColor_->Value()
                                                        : KestovaColors::SystemAware::BackgroundControl());
    g.FillRectangle(0, 0, W, H);
  }
  g.RestoreState();

  // A paint forced while a selection is being made (before its tween engine
  // exists) shows the frame without the strip.
  const bool selecting = selectedItem_ && !animator_;
  if (!selecting) {
    ensureContents(view.Width, view.Height);
    if (contents_ && (horizontal || vertical))
      g.DrawPicture(contents_, horizontal ? padding - scroll + contentsOrigin_ : padding,
                    horizontal ? padding : padding - scroll + contentsOrigin_);
  }

  if (const std::optional<Span> span = markerSpan()) {
    g.SaveState();
    const double pen = std::max(0.0, panelBorderSize_), half = pen / 2;
    g.DrawingColor(useCustomColors_ && selectionColor_ ? selectionColor_->Value()
                                                       : KestovaColors::SystemAware::Accent());
    fw::Rect r = horizontal ? fw::Rect(span->position + padding - scroll - half, padding - half,
                                       double(span->size) + pen, view.Height + pen)
                            : fw::Rect(padding - half, span->position + padding - scroll - half, view.Width + pen,
                                       double(span->size) + pen);
    if (!DrawSelectionRect(g, r)) {
      const double radius = double(panelBorderRadius_);
      g.PenSize(pen);
      g.DrawRoundRectangle(r.Left, r.Top, r.Width, r.Height, radius, radius);
    }
    g.RestoreState();
  }
  g.ShadowBrush(nullptr);

  if (hasBorder_) {
    g.DrawingColor(useCustomColors_ && borderColor_ ? borderColor_->Value()
                                                    : KestovaColors::SystemAware::BevelLight());
    const double pen = double(borderSize_);
    g.PenSize(pen);
    g.DrawRectangle(-pen / 2, -pen / 2, W + pen, H + pen);
  }

  if (firstPaint) {
    QPointer<KestovaPanelSelector> self(this);
    fw::Timer::CallLater(10, this, "delayedRefresh", [self] {
      if (self) self->delayedRefresh();
    });
  }
  QPointer<KestovaPanelSelector> self(this);
  AfterPaint([self] {
    if (self) self->updateScrollbar();
  });
}

// ---------------------------------------------------------------------------
// 6. Selection and scrolling tweens
// ---------------------------------------------------------------------------

void KestovaPanelSelector::makeAnimator() {
  animator_ = fw::New<KestovaAnimator>(this);
  QPointer<KestovaPanelSelector> self(this);
  animator_->AnimationProgress = [self](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>& operation, double,
                                        double value) {
    if (self) self->onAnimationProgress(operation, value);
  };
  animator_->AnimationComplete = [self](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>&) {
    if (self) self->onAnimationComplete();
  };
}

void KestovaPanelSelector::closeBatch() {
  // A batch queued later waits for this one to finish.
  animator_->AddKeyframe(fw::New<KestovaAnimatorKeyframe>(QStringLiteral("batch %1").arg(++batchSerial_), 0));
  animator_->Play();
}

void KestovaPanelSelector::onAnimationProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double value) {
  if (!operation) return;
  const QString& name = operation->Name();
  // Written straight into the fields: the painter follows them while the
  // engine plays; the strip picture follows the scroll position by itself.
  if (name == QLatin1String("slideSelection")) selectionPosition_ = value;
  else if (name == QLatin1String("sizeSelection")) selectionSize_ = fw::TruncToInt64(value);
  else if (name == QLatin1String("scrollPosition")) scrollPosition_ = fw::TruncToInt64(value);
  Refresh(false);
}

void KestovaPanelSelector::onAnimationComplete() { Refresh(false); }

void KestovaPanelSelector::ScrollTo(const ItemRef& item, bool skipAnimation) {
  if (!item || !item->bounds || IndexOf(item) < 0) return;
  const int64_t target = getItemScrollPosition(item);
  if (skipAnimation) {
    if (target != 1) ScrollPosition(target);
    return;
  }
  // An animated scroll never interrupts a running batch.
  if (target == 1 || (animator_ && animator_->State() != KestovaAnimator::States::Stopped)) return;
  if (!animator_) makeAnimator();
  animator_->AddAnimation(fw::New<KestovaAnimatorOperation>(QStringLiteral("scrollPosition"), double(scrollPosition_),
                                                             double(target), double(animationLength_),
                                                             animationEasing_));
  closeBatch();
}

int64_t KestovaPanelSelector::getItemScrollPosition(const ItemRef& item) const {
  if (!item || !item->bounds || IndexOf(item) < 0) return 1;
  const fw::Rect& b = *item->bounds;
  const double padding = double(padding_), scroll = double(scrollPosition_);
  // The visible range spans the control less one padding, from the scroll
  // position on; a tile past its far end comes to lie one padding from the
  // control's far edge, one before its start at the start.
  double start, extent, tileStart, tileEnd;
  if (orientation_ == Orientations::Horizontal) {
    start = scroll, extent = double(Width()) - padding, tileStart = b.Left, tileEnd = b.Right();
  } else if (orientation_ == Orientations::Vertical) {
    start = scroll, extent = double(Height()) - padding, tileStart = b.Top, tileEnd = b.Bottom();
  } else {
    return 1;
  }
  if (tileEnd > start + extent) return fw::TruncToInt64(std::abs(extent - tileEnd - padding));
  if (tileStart < start) return fw::TruncToInt64(std::abs(tileStart));
  return 1;
}

fw::Point KestovaPanelSelector::stripPoint(fw::Point point) const {
  // The strip is drawn at (Padding - ScrollPosition, Padding) (horizontal) or
  // (Padding, Padding - ScrollPosition): a point names what is drawn under it.
  point.X -= double(padding_);
  point.Y -= double(padding_);
  if (orientation_ == Orientations::Horizontal) point.X += double(scrollPosition_);
  else if (orientation_ == Orientations::Vertical) point.Y += double(scrollPosition_);
  return point;
}

KestovaPanelSelector::ItemRef KestovaPanelSelector::itemFromPoint(fw::Point point) const {
  point = stripPoint(point);
  for (const ItemRef& item : items_)
    if (item->bounds && item->bounds->Contains(point)) return item;
  return nullptr;
}

// ---------------------------------------------------------------------------
// 7. Input
// ---------------------------------------------------------------------------

void KestovaPanelSelector::onMouseEnter() {
  isMouseOver_ = true;
  MouseEnter();
}

void KestovaPanelSelector::onMouseExit() {
  isDragging_ = false;
  isMouseOver_ = false;
  if (hoverExit_.NoteLeaveIfReporting()) {
    fw::DesktopApplication::HideTooltip();
    mouseOverItem(nullptr);
  } else if (const ItemRef left = mouseOverItem_) {
    if (!left->Tooltip.isEmpty()) fw::DesktopApplication::HideTooltip();
    mouseOverItem(nullptr);
    ItemMouseExit(left);
    if (fw::Closed(this)) return;
  }
  MouseCursor(fw::System::Cursors::StandardPointer());
  if (autoHides()) hideBarLater();
  MouseExit();
}

void KestovaPanelSelector::onMouseMove(double x, double y) {
  const ItemRef hit = itemFromPoint(fw::Point(x, y));
  if (!(hit == mouseOverItem_)) {
    const ItemRef left = mouseOverItem_;
    mouseOverItem(hit);
    if (hit && !hit->Tooltip.isEmpty()) {
      const QPoint at = mapToGlobal(QPoint(fw::TruncToInt(x), fw::TruncToInt(y)));
      fw::DesktopApplication::ShowTooltip(hit->Tooltip, at.x() + 5, at.y() + 5, true);
    } else {
      fw::DesktopApplication::HideTooltip();
    }
    // The question takes the pointer: the Leave it brings while the tile
    // left is reported reports none (the one now under the pointer was not
    // entered yet), and the move ends there.
    if (left) {
      const auto reported = hoverExit_.Report(ItemMouseExit, left);
      if (fw::Closed(this) || reported.pointerLeft) return;
    }
    // A disabled selector follows the pointer but offers no tile.
    if (hit && Enabled()) {
      MouseCursor(fw::System::Cursors::FingerPointer());
      ItemMouseEnter(hit);
      if (fw::Closed(this)) return;
    } else {
      MouseCursor(fw::System::Cursors::StandardPointer());
    }
  }
  if (!autoHides()) return;
  const fw::DesktopScrollbar* bar = orientationBar();
  if (!bar) return;
  const fw::Rect area(bar->Left() - Left(), bar->Top() - Top(), bar->Width(), bar->Height());
  if (area.Contains(fw::Point(x, y))) showBarNow();
  else hideBarLater();
}

bool KestovaPanelSelector::onMouseWheel(double, double, int, int deltaY) {
  // Both orientations follow the vertical wheel.
  ScrollPosition(fw::TruncToInt64(double(scrollPosition_) + 10.0 * deltaY));
  if (autoHides()) {
    showBarNow();
    hideBarLater();
  }
  return false;
}

bool KestovaPanelSelector::onKeyDown(const QString& key) { return KestovaSuite::ArrowStep(key) != 0; }

void KestovaPanelSelector::onKeyUp(const QString& key) {
  const int step = KestovaSuite::ArrowStep(key);
  if (step == 0) return;
  // Nothing selected: the index is -1, so a step on selects the first tile.
  const int64_t index = IndexOf(selectedItem_) + step;
  if (index < 0 || index > LastIndex()) return;  // no wrapping
  SelectedItem(ItemAt(index));
}

bool KestovaPanelSelector::onPointerDown(fw::Point& position, MouseButtons) {
  downPosition_ = position;
  return false;  // the base goes on tracking the press
}

bool KestovaPanelSelector::onPointerDrag(fw::Point& position) {
  if (!allowDragScrolling_) return false;
  isDragging_ = true;
  double delta = 0;
  if (orientation_ == Orientations::Horizontal) delta = position.X - downPosition_.X;
  else if (orientation_ == Orientations::Vertical) delta = position.Y - downPosition_.Y;
  // The strip follows the pointer one to one.
  ScrollPosition(fw::TruncToInt64(double(scrollPosition_) - delta));
  downPosition_ = position;
  return true;
}

void KestovaPanelSelector::onPointerLost() { isDragging_ = false; }

bool KestovaPanelSelector::onPointerUp(fw::Point& position, MouseButtons) {
  if (isDragging_) {
    isDragging_ = false;
    return true;  // the release ends the drag and presses nothing
  }
  // Released off the selector, the press is taken back: beyond its edges
  // the strip's coordinates still name tiles, but none is shown there.
  if (!ContainsPoint(position.X, position.Y)) return false;
  const ItemRef hit = itemFromPoint(position);
  if (!hit || !hit->bounds) return false;
  const fw::Rect& b = *hit->bounds;
  // Strip coordinates and bounds are both in points.
  const fw::Point inStrip = stripPoint(position);
  fw::Point at(inStrip.X - b.Left, inStrip.Y - b.Top);
  const fw::HeldItem<ItemRef> pressed(hit);
  // The handler may ask its user, and the window may close meanwhile.
  const bool taken = ItemPressed(hit, at);
  if (fw::Closed(this)) return true;
  if (taken) return false;
  // The handler may have removed the tile or reloaded the selector: only a
  // tile it still holds is selected.
  if (!pressed.In(items_)) return false;
  const bool changes = !(hit == selectedItem_);
  // SelectedItem raises SelectionChanged itself on a change.
  SelectedItem(hit);
  if (fw::Closed(this)) return true;
  invalidate();
  if (!changes) SelectionChanged();
  return false;
}
