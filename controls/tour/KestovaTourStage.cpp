// KestovaTour: the stage over the window
//
//   1. Stage: creation, removal, size changes and input
//   2. Window capture and control locking
//   3. Target geometry and card placement
//   4. Backdrop: dimming fill with the opening around the target
//   5. Stage painting: backdrop and the card snapshot in the twelve reveal styles

#include "controls/tour/KestovaTour.h"

#include "foundation/base/KestovaReveal.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Barrier.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/ScreenPlace.h"
#include "framework/ui/Waiting.h"

#include <cmath>
#include <functional>

namespace {

constexpr double kCutOutMargin = 10;  // around the target, on every side
constexpr int64_t kDimAlpha = 25;     // black, about nine tenths opaque
constexpr int kCardEdgeMargin = 5;    // card to the window's left, top and right
constexpr double kCardGap = 11;       // target to card

// The canvas laid over the window. It reports its size changes (it follows
// the window through its locks), so the backdrop is rebuilt outside paint.
class TourStage : public KestovaSuite::BaseCanvas {
 public:
  std::function<void()> SizeChanged;

 protected:
  void sizeChanged(QSize oldSize) override {
    KestovaSuite::BaseCanvas::sizeChanged(oldSize);
    if (oldSize.isValid() && SizeChanged) fw::Barrier::Guard([this] { SizeChanged(); });
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// 1. Stage
// ---------------------------------------------------------------------------

void KestovaTour::createStage() {
  if (!window_) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  wasCancelled_ = false;
  ++stageGeneration_;
  auto* s = new TourStage;
  s->Visible(false);
  s->Left(0);
  s->Top(0);
  s->Width(window_->Width());
  s->Height(window_->Height());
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
  window_->AddControl(s);
  stage_ = s;
  // The handler may ask its user, and the window may close meanwhile: then
  // the caller puts nothing more on it.
  onStarted();
}

bool KestovaTour::destroyStage() {
  if (fw::DesktopCanvas* s = stage_) {
    s->Paint = nullptr;
    s->MouseDown = nullptr;
    if (auto* ts = dynamic_cast<TourStage*>(s)) ts->SizeChanged = nullptr;
    s->Close();
  }
  stage_ = nullptr;
  windowImage_ = nullptr;
  // The handler may ask its user, and the window may close meanwhile: then
  // the caller does nothing more on it.
  const bool overWindow = window_ != nullptr;
  // A closed window's tour reports nothing more (its owner may drop it as
  // the window is freed): no end is raised after the close.
  if (overWindow && window_->IsClosed()) return false;
  if (wasCancelled_) onCancelled();
  else onEnded();
  return true;
}

void KestovaTour::onStageResized() {
  // Before the first backdrop there is nothing to rebuild: the first
  // animation captures the window at its size then.
  if (!stage_ || !backdrop_ || !stage_->Visible()) return;
  positionCard();
  doResize_ = true;
  resizeRedraw_ = true;
  createBackdrop();  // captures the window again at its new size
  doResize_ = false;
  resizeRedraw_ = false;
  stage_->Refresh(false);
}

bool KestovaTour::onStageMouseDown(double, double) {
  if (overlayNextOnClick_) {
    if (isHighlighting_) {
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
  windowImage_ = window_->BitmapForCaching(window_->Width(), window_->Height());
  // A record still held was taken before this run disabled anything; a new
  // one now would record the disabled states.
  if (!controlsEnabledState_) cacheControlStates(window_);
  window_->DrawInto(windowImage_->Graphics(), 0, 0);
  setControlsEnabled(window_, false);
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
  if (controlItem_ && controlItem_->card() && control == controlItem_->card()) return true;
  return stage_ && control == stage_.data();
}

void KestovaTour::cacheControlStates(fw::ControlParent* parent) {
  std::vector<fw::DesktopUIControl*> controls;
  getControls(parent, controls);
  controlsEnabledState_.emplace();
  ++controlStatesChanges_;
  for (fw::DesktopUIControl* control : controls)
    if (!skipsControl(control)) controlsEnabledState_->emplace_back(control, control->Enabled());
}

void KestovaTour::setControlsEnabled(fw::ControlParent* parent, bool enabled) {
  std::vector<fw::DesktopUIControl*> controls;
  getControls(parent, controls);
  if (!controlsEnabledState_) controlsEnabledState_.emplace();
  ++controlStatesChanges_;
  // Held as pointers that learn of a control's end: a control's
  // EnableChanged may close another meanwhile.
  std::vector<QPointer<fw::DesktopUIControl>> held;
  for (fw::DesktopUIControl* control : controls)
    if (!skipsControl(control)) held.emplace_back(control);
  for (const QPointer<fw::DesktopUIControl>& control : held)
    if (control) control->Enabled(enabled);
}

void KestovaTour::restoreControlStates() {
  if (!controlsEnabledState_) return;
  // Enabling a control, and the focus coming back, may run the program's
  // handlers, which may end the tour (its own restore then runs) or start
  // it again (which disables the controls anew and keeps the record for its
  // own end): the walk holds its own copy of the record, and once the
  // record changed under it, it leaves the rest to what changed it.
  const auto record = *controlsEnabledState_;
  const uint64_t taken = controlStatesChanges_;
  for (const auto& [control, enabled] : record) {
    if (control) control->Enabled(enabled);
    if (controlStatesChanges_ != taken || !controlsEnabledState_) return;
  }
  controlsEnabledState_.reset();
  ++controlStatesChanges_;
}

// ---------------------------------------------------------------------------
// 3. Target geometry and card placement
// ---------------------------------------------------------------------------

fw::Point KestovaTour::getControlPosition(fw::DesktopUIControl* control) const {
  return fw::PlaceWithin(*control, window_.data());
}

std::optional<fw::Rect> KestovaTour::targetArea() const {
  if (isHighlighting_) {
    if (!highlightedObject_) return std::nullopt;
    if (highlightedObject_->Area) return highlightedObject_->Area;
    fw::DesktopUIControl* control = highlightedControl_;
    if (!control) return std::nullopt;
    const fw::Point p = getControlPosition(control);
    return fw::Rect(p.X, p.Y, control->Width(), control->Height());
  }
  if (!controlItem_) return std::nullopt;
  if (fw::DesktopUIControl* target = controlItem_->Target()) {
    const fw::Point p = getControlPosition(target);
    return fw::Rect(p.X, p.Y, target->Width(), target->Height());
  }
  return controlItem_->TargetRect();
}

void KestovaTour::positionCard() {
  // Nothing to place during a highlight or before the step has a card.
  if (!controlItem_ || !window_) return;
  KestovaTourCard* card = controlItem_->card();
  if (!card || card->IsClosed()) return;
  fw::DesktopUIControl* target = controlItem_->Target();
  fw::Point p;
  fw::Size z;
  if (target) {
    p = getControlPosition(target);
    z = fw::Size(target->Width(), target->Height());
  } else if (controlItem_->TargetRect()) {
    p = controlItem_->TargetRect()->Origin();
    z = controlItem_->TargetRect()->GetSize();
  } else {
    return;
  }
  const int windowWidth = window_->Width(), windowHeight = window_->Height();
  const int cardWidth = card->Width(), cardHeight = card->Height();

  // Centred on the target; the left clamp wins over the right one.
  int x = int(std::trunc((z.Width - cardWidth) / 2 + p.X));
  if (windowWidth - kCardEdgeMargin < x + cardWidth) x = windowWidth - cardWidth - kCardEdgeMargin;
  if (x < kCardEdgeMargin) x = kCardEdgeMargin;
  card->Left(x);

  // Below the target, else above it (not tested for fit), never above 5.
  int y = int(std::trunc(p.Y + z.Height + kCardGap));
  if (windowHeight < y + cardHeight) {
    const double top = target ? p.Y : controlItem_->TargetRect()->Top;
    y = int(std::trunc(top - cardHeight - kCardGap));
  }
  if (y < kCardEdgeMargin) y = kCardEdgeMargin;
  card->Top(y);
  controlItem_->cardRect_ = fw::Rect(x, y, cardWidth, cardHeight);
}

// ---------------------------------------------------------------------------
// 4. Backdrop
// ---------------------------------------------------------------------------

void KestovaTour::createBackdrop() {
  if (!window_) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  const std::optional<fw::Rect> area = targetArea();

  backdrop_ = window_->BitmapForCaching(window_->Width(), window_->Height());
  fw::Graphics& g = backdrop_->Graphics();
  if (doResize_ || resizeRedraw_) windowImage_ = nullptr;
  if (!windowImage_) createWindowImage();
  g.DrawPicture(windowImage_, 0, 0);

  const fw::Color dim = KestovaColors::SetAlphaChannel(fw::Color::RGB(0, 0, 0), kDimAlpha);
  isReducedTransparency_ = KestovaColors::MacOS::IsReducedTransparency();
  fw::Color fill = isReducedTransparency_ ? fw::Color::RGB(0, 0, 0) : dim;
  if (HasOverlayColor && overlayColor_) fill = overlayColor_->Value();
  g.DrawingColor(fill);
  g.FillRectangle(0, 0, g.Width(), g.Height());

  // The mask always uses the plain dim colour, so an overlay colour changes
  // the tint but not the transparency. It is made at the backdrop's own
  // point size, so it covers it pixel for pixel at any scale.
  fw::Ref<fw::Picture> mask =
      window_->BitmapForCaching(backdrop_->PointWidth(), backdrop_->PointHeight());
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
  backdrop_->ApplyMask(mask);
}

// ---------------------------------------------------------------------------
// 5. Stage painting
// ---------------------------------------------------------------------------

void KestovaTour::onStagePaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) {
  // While the window is captured again the stage draws nothing of its own.
  if (doResize_ || !stage_ || !window_) return;
  if (backdrop_) g.DrawPicture(backdrop_, 0, 0);
  if (!fw::InList(items_, currentStep_)) return;
  drawCardImage(g);
  onPaint(g, areas);
}

void KestovaTour::drawCardImage(fw::Graphics& g) {
  if (!controlItem_ || !controlItem_->cardImage()) return;
  if (!animator_ || animator_->State() != KestovaAnimator::States::Playing) return;
  const fw::Ref<fw::Picture>& image = controlItem_->cardImage();
  const int stepStyle = int(controlItem_->AnimationStyle);
  const int style = stepStyle != 0 ? stepStyle - 1 : int(AnimationStyle);

  const fw::Rect& card = controlItem_->cardRect_;
  const double v = animationValue_;
  const auto reveal = KestovaSuite::RevealStyle(style);
  // The tour's None grows from the middle of the stage.
  const KestovaSuite::RevealGeometry frame = KestovaSuite::RevealFrame(
      reveal, v, card, fw::Size(stage_->Width(), stage_->Height()),
      fw::Size(image->Width(), image->Height()), KestovaSuite::RevealNoneOrigin::Canvas);
  const fw::Rect& d = frame.destination;
  if (frame.composed) {
    // A card-sized picture at the window's scale, composed per paint; the
    // snapshot fades at its own size.
    const fw::Ref<fw::Picture> composed =
        KestovaSuite::ComposeReveal(reveal, v, image, card.Width, card.Height,
                                    window_->ScaleFactor(), KestovaSuite::RevealFadeFit::Natural);
    g.DrawPicture(composed, d.Left, d.Top, d.Width, d.Height, 0, 0, composed->Width(),
                  composed->Height());
    return;
  }
  const fw::Rect& s = frame.source;
  g.DrawPicture(image, d.Left, d.Top, d.Width, d.Height, s.Left, s.Top, s.Width, s.Height);
}
