// KestovaTour: the stage over the window
//
//   1. Stage: creation, removal, size changes and input
//   2. Window capture and control locking
//   3. Target geometry and card placement
//   4. Backdrop: dimming fill with the opening around the target
//   5. Stage painting: backdrop and the card snapshot in the twelve reveal styles

#include "controls/tour/KestovaTour.h"

#include "foundation/base/KestovaReveal.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Barrier.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"

#include <cmath>
#include <functional>

namespace {

constexpr double kCutOutMargin = 10;  // around the target, on every side
constexpr int64_t kDimAlpha = 25;     // black, about nine tenths opaque
constexpr int kCardEdgeMargin = 5;    // card to the window's left, top and right
constexpr double kCardGap = 11;       // target to card

// The canvas laid over the window. It reports its size changes (it follows
// the window through its locks), so the backdrop is rebuilt outside paint.
class TourStage : public fw::DesktopCanvas {
 public:
  std::function<void()> SizeChanged;

 protected:
  void sizeChanged(QSize oldSize) override {
    fw::DesktopCanvas::sizeChanged(oldSize);
    if (oldSize.isValid() && SizeChanged) fw::Barrier::Guard([this] { SizeChanged(); });
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// 1. Stage
// ---------------------------------------------------------------------------

void KestovaTour::createStage() {
  if (!mWindow) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  wasCancelled = false;
  ++stageGeneration_;
  auto* s = new TourStage;
  s->Visible(false);
  s->Left(0);
  s->Top(0);
  s->Width(mWindow->Width());
  s->Height(mWindow->Height());
  s->LockLeft(true);
  s->LockTop(true);
  s->LockRight(true);
  s->LockBottom(true);
  s->Transparent(true);
  s->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>& areas) {
    onStagePaint(g, areas);
  };
  s->MouseDown = [this](double x, double y) { return onStageMouseDown(x, y); };
  s->SizeChanged = [this] { onStageResized(); };
  mWindow->AddControl(s);
  stage = s;
  onStarted();
}

void KestovaTour::destroyStage() {
  if (fw::DesktopCanvas* s = stage) {
    s->Paint = nullptr;
    s->MouseDown = nullptr;
    if (auto* ts = dynamic_cast<TourStage*>(s)) ts->SizeChanged = nullptr;
    s->Close();
  }
  stage = nullptr;
  windowImage = nullptr;
  if (wasCancelled) onCancelled();
  else onEnded();
}

void KestovaTour::onStageResized() {
  // Before the first backdrop there is nothing to rebuild: the first
  // animation captures the window at its size then.
  if (!stage || !backdrop || !stage->Visible()) return;
  positionCard();
  doResize = true;
  resizeRedraw = true;
  createBackdrop();  // captures the window again at its new size
  doResize = false;
  resizeRedraw = false;
  stage->Refresh(false);
}

bool KestovaTour::onStageMouseDown(double, double) {
  if (mOverlayNextOnClick) {
    if (isHighlighting) {
      cancelHighlightEnd();
      animateOut();
    } else {
      MoveNext();
    }
  }
  // The stage takes every click, the opening included.
  return true;
}

// ---------------------------------------------------------------------------
// 2. Window capture and control locking
// ---------------------------------------------------------------------------

void KestovaTour::createWindowImage() {
  windowImage = mWindow->BitmapForCaching(mWindow->Width(), mWindow->Height());
  // A record still held was taken before this run disabled anything; a new
  // one now would record the disabled states.
  if (!controlsEnabledState) cacheControlStates(mWindow);
  mWindow->DrawInto(windowImage->Graphics(), 0, 0);
  setControlsEnabled(mWindow, false);
}

void KestovaTour::getControls(fw::ControlParent* parent,
                              std::vector<fw::DesktopUIControl*>& controls) const {
  if (!parent) return;
  for (fw::DesktopUIControl* control : parent->Controls()) {
    if (auto* container = dynamic_cast<fw::DesktopContainer*>(control))
      getControls(container, controls);
    else controls.push_back(control);
  }
}

bool KestovaTour::skipsControl(fw::DesktopUIControl* control) const {
  if (!control->Parent() || !control->Window()) return true;
  if (controlItem && controlItem->card() && control == controlItem->card()) return true;
  return stage && control == stage.data();
}

void KestovaTour::cacheControlStates(fw::ControlParent* parent) {
  std::vector<fw::DesktopUIControl*> controls;
  getControls(parent, controls);
  controlsEnabledState.emplace();
  for (fw::DesktopUIControl* control : controls)
    if (!skipsControl(control)) controlsEnabledState->emplace_back(control, control->Enabled());
}

void KestovaTour::setControlsEnabled(fw::ControlParent* parent, bool enabled) {
  std::vector<fw::DesktopUIControl*> controls;
  getControls(parent, controls);
  if (!controlsEnabledState) controlsEnabledState.emplace();
  for (fw::DesktopUIControl* control : controls)
    if (!skipsControl(control)) control->Enabled(enabled);
}

void KestovaTour::restoreControlStates() {
  if (!controlsEnabledState) return;
  for (const auto& [control, enabled] : *controlsEnabledState)
    if (control) control->Enabled(enabled);
  controlsEnabledState.reset();
}

// ---------------------------------------------------------------------------
// 3. Target geometry and card placement
// ---------------------------------------------------------------------------

fw::Point KestovaTour::getControlPosition(fw::DesktopUIControl* control) const {
  fw::Point p(control->Left(), control->Top());
  fw::ControlParent* parent = control->Parent();
  // Left and Top count from the nearest container: each container on the way
  // up adds its own; other controls add nothing. Another window ends the walk.
  while (parent && parent != mWindow.data()) {
    if (auto* container = dynamic_cast<fw::DesktopContainer*>(parent)) {
      p.X += container->Left();
      p.Y += container->Top();
      parent = container->Parent();
    } else if (auto* holder = dynamic_cast<fw::DesktopUIControl*>(parent)) {
      parent = holder->Parent();
    } else {
      break;
    }
  }
  return p;
}

std::optional<fw::Rect> KestovaTour::targetArea() const {
  if (isHighlighting) {
    if (!highlightedObject) return std::nullopt;
    if (highlightedObject->Area) return highlightedObject->Area;
    fw::DesktopUIControl* control = highlightedControl;
    if (!control) return std::nullopt;
    const fw::Point p = getControlPosition(control);
    return fw::Rect(p.X, p.Y, control->Width(), control->Height());
  }
  if (!controlItem) return std::nullopt;
  if (fw::DesktopUIControl* target = controlItem->Target()) {
    const fw::Point p = getControlPosition(target);
    return fw::Rect(p.X, p.Y, target->Width(), target->Height());
  }
  return controlItem->TargetRect();
}

void KestovaTour::positionCard() {
  // Nothing to place during a highlight or before the step has a card.
  if (!controlItem || !mWindow) return;
  KestovaTourCard* card = controlItem->card();
  if (!card || card->IsClosed()) return;
  fw::DesktopUIControl* target = controlItem->Target();
  fw::Point p;
  fw::Size z;
  if (target) {
    p = getControlPosition(target);
    z = fw::Size(target->Width(), target->Height());
  } else if (controlItem->TargetRect()) {
    p = controlItem->TargetRect()->Origin();
    z = controlItem->TargetRect()->GetSize();
  } else {
    return;
  }
  const int windowWidth = mWindow->Width(), windowHeight = mWindow->Height();
  const int cardWidth = card->Width(), cardHeight = card->Height();

  // Centred on the target; the left clamp wins over the right one.
  int x = int(std::trunc((z.Width - cardWidth) / 2 + p.X));
  if (windowWidth - kCardEdgeMargin < x + cardWidth) x = windowWidth - cardWidth - kCardEdgeMargin;
  if (x < kCardEdgeMargin) x = kCardEdgeMargin;
  card->Left(x);

  // Below the target, else above it (not tested for fit), never above 5.
  int y = int(std::trunc(p.Y + z.Height + kCardGap));
  if (windowHeight < y + cardHeight) {
    const double top = target ? p.Y : controlItem->TargetRect()->Top;
    y = int(std::trunc(top - cardHeight - kCardGap));
  }
  if (y < kCardEdgeMargin) y = kCardEdgeMargin;
  card->Top(y);
  controlItem->mCardRect = fw::Rect(x, y, cardWidth, cardHeight);
}

// ---------------------------------------------------------------------------
// 4. Backdrop
// ---------------------------------------------------------------------------

void KestovaTour::createBackdrop() {
  if (!mWindow) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  const std::optional<fw::Rect> area = targetArea();

  backdrop = mWindow->BitmapForCaching(mWindow->Width(), mWindow->Height());
  fw::Graphics& g = backdrop->Graphics();
  if (doResize || resizeRedraw) windowImage = nullptr;
  if (!windowImage) createWindowImage();
  g.DrawPicture(windowImage, 0, 0);

  const fw::Color dim = KestovaColors::SetAlphaChannel(fw::Color::RGB(0, 0, 0), kDimAlpha);
  isReducedTransparency = KestovaColors::MacOS::IsReducedTransparency();
  fw::Color fill = isReducedTransparency ? fw::Color::RGB(0, 0, 0) : dim;
  if (HasOverlayColor && mOverlayColor) fill = mOverlayColor->Value();
  g.DrawingColor(fill);
  g.FillRectangle(0, 0, g.Width(), g.Height());

  // The mask always uses the plain dim colour, so an overlay colour changes
  // the tint but not the transparency. It is made at the backdrop's own
  // point size, so it covers it pixel for pixel at any scale.
  fw::Ref<fw::Picture> mask =
      mWindow->BitmapForCaching(backdrop->PointWidth(), backdrop->PointHeight());
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(dim);
  m.FillRectangle(0, 0, m.Width(), m.Height());
  if (area) {
    // A step without a target gets no opening.
    m.DrawingColor(fw::Color::RGB(170, 170, 170, 0));
    m.FillRoundRectangle(area->Left - kCutOutMargin, area->Top - kCutOutMargin,
                         area->Width + 2 * kCutOutMargin, area->Height + 2 * kCutOutMargin,
                         double(BorderRadius), double(BorderRadius));
  }
  backdrop->ApplyMask(mask);
}

// ---------------------------------------------------------------------------
// 5. Stage painting
// ---------------------------------------------------------------------------

void KestovaTour::onStagePaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) {
  // While the window is captured again the stage draws nothing of its own.
  if (doResize || !stage || !mWindow) return;
  if (backdrop) g.DrawPicture(backdrop, 0, 0);
  if (mCurrentStep < 0 || mCurrentStep > LastIndex()) return;
  drawCardImage(g);
  onPaint(g, areas);
}

void KestovaTour::drawCardImage(fw::Graphics& g) {
  if (!controlItem || !controlItem->cardImage()) return;
  if (!animator || animator->State() != KestovaAnimator::States::Playing) return;
  const fw::Ref<fw::Picture>& image = controlItem->cardImage();
  const int stepStyle = int(controlItem->AnimationStyle);
  const int style = stepStyle != 0 ? stepStyle - 1 : int(AnimationStyle);

  const fw::Rect& card = controlItem->mCardRect;
  const double v = animationValue;
  const auto reveal = KestovaSuite::RevealStyle(style);
  // The tour's None grows from the middle of the stage.
  const KestovaSuite::RevealGeometry frame = KestovaSuite::RevealFrame(
      reveal, v, card, fw::Size(stage->Width(), stage->Height()),
      fw::Size(image->Width(), image->Height()), KestovaSuite::RevealNoneOrigin::Canvas);
  const fw::Rect& d = frame.destination;
  if (frame.composed) {
    // A card-sized picture at the window's scale, composed per paint; the
    // snapshot fades at its own size.
    const fw::Ref<fw::Picture> composed =
        KestovaSuite::ComposeReveal(reveal, v, image, card.Width, card.Height,
                                    mWindow->ScaleFactor(), KestovaSuite::RevealFadeFit::Natural);
    g.DrawPicture(composed, d.Left, d.Top, d.Width, d.Height, 0, 0, composed->Width(),
                  composed->Height());
    return;
  }
  const fw::Rect& s = frame.source;
  g.DrawPicture(image, d.Left, d.Top, d.Width, d.Height, s.Left, s.Top, s.Width, s.Height);
}
