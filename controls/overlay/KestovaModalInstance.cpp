// KestovaModalInstance
//
//  1. Construction and the content's events
//  2. Input: keys, dismissing press, resize requests
//  3. Show and Hide
//  4. The animator's notices
//  5. The window's controls
//  6. Geometry: placement and frames
//  7. Painting

#include "controls/overlay/KestovaModalInstance.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/FocusReturn.h"
#include "framework/ui/Waiting.h"

#include <algorithm>

namespace {
const QString kIn = QStringLiteral("in");
const QString kOut = QStringLiteral("out");
}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and the content's events
// ---------------------------------------------------------------------------

KestovaModalInstance::KestovaModalInstance(const QString& name, KestovaModalContainer* content)
    : container_(content) {
  Name(name);
  // The owner sees only DataAvailable, Hidden, Paint and Shown; a wheel
  // passes on to the window.
  Withhold(fw::ControlEvents::Opening | fw::ControlEvents::Activation |
           fw::ControlEvents::DoublePressed | fw::ControlEvents::Focus |
           fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseEnter |
           fw::ControlEvents::MouseExit | fw::ControlEvents::MouseMove |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::ContextualMenu);
  // Out of sight (and out of the way of the pointer) until it is shown.
  Visible(false);
  attachContent();
  containerShadow_ =
      fw::New<fw::ShadowBrush>(0, 0, KestovaColors::SetAlphaChannel(fw::Color::RGB(0, 0, 0), 75), 10);
}

KestovaModalInstance::~KestovaModalInstance() {
  if (imageAnimator_) {
    imageAnimator_->AnimationProgress = nullptr;
    imageAnimator_->AnimationComplete = nullptr;
  }
  // No restoring here: a modal destroyed without closing goes with its
  // window, whose controls go too.
  detachContent();
  // A content never shown was never placed: nothing else owns it.
  if (container_ && !container_->parentWidget()) delete container_.data();
}

void KestovaModalInstance::attachContent() {
  if (!container_) return;
  container_->Action = [this](const fw::Ref<fw::Dictionary>& result) { onDataAvailable(result); };
  // A content that follows its own Resized keeps it; it is then not re-placed
  // when it changes size.
  if (!container_->Resized) {
    container_->Resized = [this] { onResize(); };
    tookResized_ = true;
  }
}

void KestovaModalInstance::detachContent() {
  if (!container_) return;
  container_->Action = nullptr;
  if (tookResized_) container_->Resized = nullptr;
  tookResized_ = false;
}

void KestovaModalInstance::onDataAvailable(const fw::Ref<fw::Dictionary>& result) {
  DataAvailable(result);
}

void KestovaModalInstance::onResize() { Resize(false); }

void KestovaModalInstance::onClosing() {
  // Closed while shown (the manager's Remove, the window closing): the
  // window's controls get their own states back.
  restoreControls();
  if (imageAnimator_) {
    imageAnimator_->AnimationProgress = nullptr;
    imageAnimator_->AnimationComplete = nullptr;
  }
}

// ---------------------------------------------------------------------------
// 2. Input: keys, dismissing press, resize requests
// ---------------------------------------------------------------------------

KestovaModalInstance::Phase KestovaModalInstance::phase() const {
  if (!Visible()) return Phase::Hidden;
  if (isAnimating_)
    return currentOperation_ && currentOperation_->Name().compare(kOut, Qt::CaseInsensitive) == 0 ? Phase::Hiding
                                                                                                 : Phase::Showing;
  return container_ && container_->Visible() ? Phase::Shown : Phase::Hidden;
}

bool KestovaModalInstance::onKeyDown(const QString&) {
  const Phase now = phase();
  return now == Phase::Showing || now == Phase::Shown;
}

void KestovaModalInstance::onKeyUp(const QString& key) {
  // Only a shown content answers: a key during the hide, or typed where the
  // focus stayed, is not a second answer.
  if (phase() == Phase::Shown) container_->onKeyUp(key);
}

void KestovaModalInstance::onMouseUp(double x, double y) {
  if (isAnimating_ || !DismissOnPress || !container_) return;
  if (contentRect().Contains(fw::Point(x, y))) return;
  Hide();
}

void KestovaModalInstance::Resize(bool redraw) {
  if (isAnimating_) return;
  // Only a shown modal has a layout to redo; a request while hidden would
  // otherwise linger and turn the next show into a silent one.
  if (!container_ || !container_->Visible() || !imageAnimator_) return;
  resizeRedraw_ = redraw;
  doResize_ = true;
  noteContentFocus();
  Hide();
}

// ---------------------------------------------------------------------------
// 3. Show and Hide
// ---------------------------------------------------------------------------

fw::Color KestovaModalInstance::contentColor() const {
  if (container_ && container_->HasBackgroundColor() && container_->BackgroundColor())
    return container_->BackgroundColor()->Value();
  if (BackgroundColor) return BackgroundColor->Value();
  return KestovaColors::SystemAware::BackgroundWindow();
}

void KestovaModalInstance::drawOverlay() {
  fw::Graphics& g = windowImage_->Graphics();
  g.FillRectangle(0, 0, g.Width(), g.Height());
}

void KestovaModalInstance::drawContainer() {
  container_->DrawInto(containerImage_->Graphics(), 0, 0);
}

// The content drawn over its rounded background, as it looks now.
void KestovaModalInstance::captureContent() {
  fw::DesktopWindow* window = Window();
  containerImage_ = window->BitmapForCaching(container_->Width(), container_->Height());
  fw::Graphics& g = containerImage_->Graphics();
  const double arc = double(BorderRadius) * ScaleFactor();
  g.DrawingColor(contentColor());
  g.FillRoundRectangle(0, 0, g.Width(), g.Height(), arc, arc);
  drawContainer();
}

void KestovaModalInstance::Show() {
  fw::DesktopWindow* window = Window();
  if (!window || !container_) return;
  if (!doResize_) noteFocus();
  isAnimating_ = true;

  if (captures()) {
    windowImage_ = window->BitmapForCaching(window->Width(), window->Height());
    fw::Graphics& g = windowImage_->Graphics();
    const fw::Color tint = KestovaColors::SetAlphaChannel(fw::Color::RGB(0, 0, 0), 25);
    isReducedTransparency_ = KestovaColors::MacOS::IsReducedTransparency();
    if (isReducedTransparency_) {
      g.DrawingColor(fw::Color::RGB(0, 0, 0));
    } else {
      // The overlay stays out of its own picture (it may still show the
      // previous one).
      const bool wasVisible = Visible();
      if (wasVisible) Visible(false);
      window->DrawInto(g, 0, 0);
      if (wasVisible) Visible(true);
      g.DrawingColor(tint);
    }
    disableControls();
    if (OverlayColor) g.DrawingColor(OverlayColor->Value());
    drawOverlay();
  }

  // Over the whole window, above every control placed since it was added.
  Left(0);
  Top(0);
  Width(window->Width());
  Height(window->Height());
  raise();

  const auto [x, y] = PlacementPosition(Width(), Height());
  const int w = container_->Width();
  const int h = container_->Height();
  if (!container_->Window()) container_->EmbedWithin(window, 0, 0, w, h);

  if (captures()) {
    container_->Visible(true);
    captureContent();
  }

  container_->Visible(false);
  container_->Left(int(x));
  container_->Top(int(y));
  container_->Width(w);
  container_->Height(h);
  container_->LockLeft(true);
  container_->LockTop(true);
  container_->Parent(this);

  if (!imageAnimator_) {
    imageAnimator_ = fw::New<KestovaAnimator>(this);
    imageAnimator_->AnimationProgress = [this](KestovaAnimator&,
                                              const fw::Ref<KestovaAnimatorOperation>& operation,
                                              double, double value) {
      onAnimationProgress(operation, value);
    };
    imageAnimator_->AnimationComplete =
        [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>& operation) {
          onAnimationComplete(operation);
        };
  }
  if (imageAnimator_->State() == KestovaAnimator::States::Playing) imageAnimator_->Stop();
  if (AnimationStyle == AnimationStyles::None) AnimationLength = 0;
  queue(kIn, 0, 100);
}

void KestovaModalInstance::Hide() {
  // Only a shown content hides; the animator exists once a show has run.
  if (!Window() || !container_ || !container_->Visible() || !imageAnimator_) return;
  if (captures()) {
    captureContent();
    container_->Visible(false);
  }
  if (AnimationStyle == AnimationStyles::None) AnimationLength = 0;
  isAnimating_ = true;
  queue(kOut, 100, 0);
}

void KestovaModalInstance::queue(const QString& name, double from, double to) {
  const double length = doResize_ ? 0 : double(AnimationLength);
  auto operation = fw::New<KestovaAnimatorOperation>(name, from, to, length, AnimationEasing);
  currentOperation_ = operation;
  imageAnimator_->AddAnimation(operation);
  imageAnimator_->Play();
}

// ---------------------------------------------------------------------------
// 4. The animator's notices
// ---------------------------------------------------------------------------

void KestovaModalInstance::onAnimationProgress(const fw::Ref<KestovaAnimatorOperation>& operation,
                                               double value) {
  const QString& name = operation->Name();
  if (operation == currentOperation_ &&
      (name.compare(kIn, Qt::CaseInsensitive) == 0 || name.compare(kOut, Qt::CaseInsensitive) == 0))
    animationValue_ = value;
  Refresh(false);
}

void KestovaModalInstance::onAnimationComplete(const fw::Ref<KestovaAnimatorOperation>& operation) {
  // A tween cut short by a newer Show ends without effect: the newer one
  // decides the state.
  if (operation != currentOperation_) return;
  currentOperation_ = nullptr;
  const QString& name = operation->Name();
  if (name.compare(kIn, Qt::CaseInsensitive) == 0) {
    if (container_) container_->Visible(true);
    const bool refit = doResize_;
    if (!refit) SetFocus();
    // Cleared before the events, so that a handler may start the next tween.
    isAnimating_ = false;
    if (refit) {
      doResize_ = false;
      Visible(true);
      // Shown again: the content's control the user typed in has the keys back.
      if (!resumeContentFocus()) SetFocus();
    } else {
      // The handler may ask its user, and the window may close meanwhile.
      Shown();
      if (fw::Closed(this)) return;
      if (container_) container_->RaiseShown();
    }
  } else if (name.compare(kOut, Qt::CaseInsensitive) == 0) {
    if (doResize_) {
      if (captures()) {
        Visible(false);
        restoreControls();
      }
    } else {
      // The controls first, so that the focus can go back to one of them
      // before the overlay that holds it disappears.
      restoreControls();
      returnFocus();
      Visible(false);
    }
    isAnimating_ = false;
    if (!doResize_) Hidden();
    else Show();
  } else {
    isAnimating_ = false;
  }
}

// ---------------------------------------------------------------------------
// 5. The window's controls
// ---------------------------------------------------------------------------

void KestovaModalInstance::getControls(fw::ControlParent* source,
                                       std::vector<fw::DesktopUIControl*>& list) const {
  if (!source) return;
  for (fw::DesktopUIControl* control : source->Controls()) {
    if (control == this || control == container_.data()) continue;
    if (control->IsClosed()) continue;
    list.push_back(control);
    if (auto* container = dynamic_cast<fw::DesktopContainer*>(control)) getControls(container, list);
  }
}

// Records each control's own state the first time (a resize cycle's new
// capture keeps the record, adding only controls placed since), then
// disables them all.
void KestovaModalInstance::disableControls() {
  std::vector<fw::DesktopUIControl*> list;
  getControls(Window(), list);
  for (fw::DesktopUIControl* control : list) {
    const bool known = std::any_of(savedStates_.begin(), savedStates_.end(),
                                   [control](const auto& saved) { return saved.first == control; });
    if (!known) savedStates_.emplace_back(control, control->Enabled());
  }
  holdsStates_ = true;
  for (fw::DesktopUIControl* control : list) control->Enabled(false);
}

void KestovaModalInstance::noteFocus() {
  fw::DesktopWindow* window = Window();
  fw::DesktopUIControl* focus = window ? window->Focus() : nullptr;
  // A show while the modal still hides finds the focus on the modal: the
  // control noted before stays the one to go back to.
  if (focus == this || (focus && isAncestorOf(focus))) return;
  focusBefore_ = focus;
}

void KestovaModalInstance::returnFocus() {
  fw::DesktopUIControl* control = std::exchange(focusBefore_, nullptr).data();
  fw::DesktopWindow* window = Window();
  if (!control || !window || control->IsClosed() || control->Window() != window) return;
  if (!fw::FocusReturn::CanTakeFocus(control)) return;
  control->SetFocus();
}

void KestovaModalInstance::noteContentFocus() {
  fw::DesktopWindow* window = Window();
  QWidget* focus = window ? window->focusWidget() : nullptr;
  contentFocus_ = focus && container_ && container_->isAncestorOf(focus) ? focus : nullptr;
}

bool KestovaModalInstance::resumeContentFocus() {
  QWidget* focus = std::exchange(contentFocus_, nullptr).data();
  if (!focus || !container_ || !container_->isAncestorOf(focus)) return false;
  if (!fw::FocusReturn::CanTakeFocus(focus)) return false;
  // Not as Tab would: a text field keeps its caret and selection.
  focus->setFocus(Qt::OtherFocusReason);
  return true;
}

void KestovaModalInstance::restoreControls() {
  if (!holdsStates_) return;
  const auto saved = std::move(savedStates_);
  savedStates_.clear();
  holdsStates_ = false;
  for (const auto& [control, enabled] : saved)
    if (control && !control->IsClosed()) control->Enabled(enabled);
}

// ---------------------------------------------------------------------------
// 6. Geometry: placement and frames
// ---------------------------------------------------------------------------

std::pair<double, double> KestovaModalInstance::PlacementPosition(double width,
                                                                  double height) const {
  const double w = container_ ? container_->Width() : 0;
  const double h = container_ ? container_->Height() : 0;
  const double m = double(PlacementBoundaryMargin);
  const int64_t value = int64_t(Placement);
  if (value < 0 || value > 8) return {(width - w) / 2, (height - h) / 2};
  const int64_t column = value / 3;
  const int64_t row = value % 3;
  const double x = column == 0 ? m : column == 1 ? (width - w) / 2 : width - w - m;
  const double y = row == 0 ? m : row == 1 ? (height - h) / 2 : height - h - m;
  return {x, y};
}

fw::Rect KestovaModalInstance::contentRect() const {
  if (!container_) return {};
  return {double(container_->Left()), double(container_->Top()), double(container_->Width()),
          double(container_->Height())};
}

KestovaSuite::RevealGeometry KestovaModalInstance::frameFor(double v) const {
  const fw::Size picture = containerImage_
                               ? fw::Size(containerImage_->Width(), containerImage_->Height())
                               : fw::Size(0, 0);
  return KestovaSuite::RevealFrame(AnimationStyle, v, contentRect(),
                                   fw::Size(Width(), Height()), picture);
}

// ---------------------------------------------------------------------------
// 7. Painting
// ---------------------------------------------------------------------------

void KestovaModalInstance::onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) {
  // Before the first show there is nothing of the overlay's own to draw.
  if (windowImage_) {
    g.DrawPicture(windowImage_, 0, 0);
    if (!isReducedTransparency_) g.ShadowBrush(containerShadow_);
    const double v = animationValue_;
    const KestovaSuite::RevealGeometry frame = frameFor(v);
    const fw::Rect& d = frame.destination;
    if (isAnimating_) {
      if (containerImage_ && d.Width > 0 && d.Height > 0) {
        const fw::Ref<fw::Picture> picture =
            frame.composed ? KestovaSuite::ComposeReveal(AnimationStyle,
                                                         v, containerImage_, d.Width, d.Height,
                                                         ScaleFactor())
                           : containerImage_;
        const fw::Rect source = frame.composed
                                    ? fw::Rect(0, 0, picture->Width(), picture->Height())
                                    : frame.source;
        g.DrawPicture(picture, d.Left, d.Top, d.Width, d.Height, source.Left, source.Top,
                      source.Width, source.Height);
      }
    } else if (container_ && container_->Visible()) {
      // Under the live content: its rounded background and shadow.
      const double arc = double(BorderRadius) * ScaleFactor();
      g.DrawingColor(contentColor());
      g.FillRoundRectangle(d.Left, d.Top, d.Width, d.Height, arc, arc);
    }
    g.ShadowBrush(nullptr);
  }
  Paint(g, areas);
}
