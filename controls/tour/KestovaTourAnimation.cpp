// KestovaTour: step cards and their animations
//
//   1. Building a step's card
//   2. Animating in and out
//   3. Animation callbacks: the end of "in" and "out"
//   4. Card callbacks
//   5. The timed end of a highlight

#include "controls/tour/KestovaTour.h"

#include "framework/core/ListIndex.h"
#include "framework/core/Timer.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

namespace {
const QString kIn = QStringLiteral("in");
const QString kOut = QStringLiteral("out");
constexpr std::string_view kHighlightEndKey = "KestovaTour.HighlightEnd";
constexpr int kMaxCardWidth = 300;
constexpr int kFirstCardHeight = 10;  // the card's first paint gives its real height

bool named(const fw::Ref<KestovaAnimatorOperation>& op, const QString& name) {
  return op->Name().compare(name, Qt::CaseInsensitive) == 0;
}
}  // namespace

// ---------------------------------------------------------------------------
// 1. Building a step's card
// ---------------------------------------------------------------------------

void KestovaTour::itemInitialize(const Item& step) {
  const int64_t index = indexOf(step.get());
  auto* card = new KestovaTourCard(step->Title, step->Message);
  // Hidden until animateIn has captured the window, so the capture shows the
  // window without it.
  card->Visible(false);
  card->Transparent(true);
  KestovaTourCard* raw = card;
  card->LeftButtonPressed = [this] {
    MovePrevious();
    onMovedPrevious();
  };
  card->RightButtonPressed = [this] { MoveNext(); };
  card->ClosePressed = [this] {
    wasCancelled_ = true;
    endTour();
  };
  card->Pressed = [] {};
  card->HeightChanged = [this, raw] { onItemHeightChanged(raw); };
  card->LinkPressed = [this](int64_t linkIndex, const QString& text) {
    onLinkPressed(ItemAt(currentStep_), linkIndex, text);
  };
  window_->AddControl(card);

  card->Enabled(true);
  card->AllowFocus(true);
  card->AllowTabs(true);
  card->AllowTabStop(true);
  card->RestrictFocus = true;
  card->TitleText(step->Title);
  card->MessageText(step->Message);
  // Every "{current}" becomes the step's number, the first "{max}" the
  // number of steps the tour holds.
  QString counter = StepTextFormat;
  counter.replace(QStringLiteral("{current}"), QString::number(index + 1), Qt::CaseInsensitive);
  const int max = int(counter.indexOf(QStringLiteral("{max}"), 0, Qt::CaseInsensitive));
  if (max >= 0) counter.replace(max, 5, QString::number(items_.size()));
  card->StepText(counter);
  card->BorderRadius(double(BorderRadius));
  card->ButtonLeftVisible(true);
  card->ButtonLeftCaption(captionPrevious_);
  card->ButtonLeftEnabled(index > 0);
  card->ButtonRightVisible(true);
  card->ButtonRightEnabled(true);
  card->ButtonRightCaption(index == int64_t(items_.size()) - 1 ? captionDone_ : captionNext_);
  card->CloseButtonVisible(true);
  card->LockLeft(true);
  card->LockTop(true);
  const int stageWidth = stage_ ? stage_->Width() : window_->Width();
  card->Width(std::min(stageWidth, kMaxCardWidth));
  card->Height(kFirstCardHeight);
  card->Left(0);
  card->Top(0);
  card->Refresh(false);
  step->card_ = card;
  step->cardRect_ = fw::Rect(0, 0, card->Width(), card->Height());
}

void KestovaTour::destroyCard(KestovaTourCard* card) {
  if (!card) return;
  card->LeftButtonPressed = nullptr;
  card->RightButtonPressed = nullptr;
  card->ClosePressed = nullptr;
  card->Pressed = nullptr;
  card->HeightChanged = nullptr;
  card->LinkPressed = nullptr;
  card->Close();
}

void KestovaTour::clearCardImages() {
  for (const Item& step : items_) step->cardImage_ = nullptr;
}

// ---------------------------------------------------------------------------
// 2. Animating in and out
// ---------------------------------------------------------------------------

void KestovaTour::ensureAnimator() {
  if (animator_) return;
  // The tweens play for the window: once it closes they end unreported.
  animator_ = fw::New<KestovaAnimator>(window_.data());
  animator_->AnimationProgress = [this](KestovaAnimator&,
                                       const fw::Ref<KestovaAnimatorOperation>& op, double,
                                       double value) { onAnimationProgress(op, value); };
  animator_->AnimationComplete = [this](KestovaAnimator&,
                                       const fw::Ref<KestovaAnimatorOperation>& op) {
    onAnimationComplete(op);
  };
}

int64_t KestovaTour::tweenLength() const {
  // Only the tour's own style makes the tweens instant, not a step's.
  return !isAnimated_ || AnimationStyle == AnimationStyles::None ? 0 : AnimationLength;
}

void KestovaTour::animateIn() {
  if (!stage_) return;
  if (animator_ && animator_->State() == KestovaAnimator::States::Playing)
    animator_->Cancel(kOut, true);
  KestovaTourCard* card = nullptr;
  if (!isHighlighting_) {
    controlItem_ = ItemAt(currentStep_);
    if (!controlItem_) return;
    itemInitialize(controlItem_);
    card = controlItem_->card();
  } else {
    controlItem_ = nullptr;
  }
  if (!doResize_ || resizeRedraw_) createBackdrop();
  if (!stage_->Visible()) stage_->Visible(true);
  if (card) {
    // The first paint measures the card; its height handler places it,
    // snapshots it and hides it for the tween.
    card->Visible(true);
    card->Refresh(true);
  }
  ensureAnimator();
  auto op = fw::New<KestovaAnimatorOperation>(kIn, 0, 100, double(tweenLength()), AnimationEasing);
  op->Tag(fw::Variant(stageGeneration_));
  animator_->AddAnimation(op);
  animator_->Play();
}

void KestovaTour::animateOut() {
  if (!stage_) return;
  if (animator_ && animator_->State() == KestovaAnimator::States::Playing)
    animator_->Cancel(kIn, true);
  if (!isHighlighting_) {
    // The step whose card is up, even when the step number has moved on
    // (Reset sets it to 0 before the card goes).
    if (!controlItem_) controlItem_ = ItemAt(currentStep_);
    if (!controlItem_) return;
    if (KestovaTourCard* card = controlItem_->card(); card && !card->IsClosed()) {
      controlItem_->cardRect_ = fw::Rect(card->Left(), card->Top(), card->Width(), card->Height());
      destroyCard(card);
    }
  } else {
    controlItem_ = nullptr;
  }
  if (!doResize_ || resizeRedraw_) createBackdrop();
  ensureAnimator();
  auto op = fw::New<KestovaAnimatorOperation>(kOut, 100, 0, double(tweenLength()), AnimationEasing);
  op->Tag(fw::Variant(stageGeneration_));
  animator_->AddAnimation(op);
  animator_->Play();
}

// ---------------------------------------------------------------------------
// 3. Animation callbacks
// ---------------------------------------------------------------------------

void KestovaTour::onAnimationProgress(const fw::Ref<KestovaAnimatorOperation>& op, double value) {
  if (op->Tag().IntegerValue() != stageGeneration_) return;  // a stage that has gone
  // A window closed while a wait runs still stands: nothing is drawn on it.
  if (fw::Closed(window_.data())) return;
  if (named(op, kIn) || named(op, kOut)) animationValue_ = value;
  if (stage_) stage_->Refresh(false);
}

void KestovaTour::onAnimationComplete(const fw::Ref<KestovaAnimatorOperation>& op) {
  if (op->Tag().IntegerValue() != stageGeneration_ || !stage_) return;
  // The stage of a window closed while a wait runs stands until the wait is
  // through: the tween's end reports nothing and builds no next card there.
  if (fw::Closed(window_.data())) return;

  if (named(op, kIn)) {
    if (!isHighlighting_) {
      // A card closed meanwhile (the step changed during "in") stays closed.
      KestovaTourCard* card = controlItem_ ? controlItem_->card() : nullptr;
      if (card && !card->IsClosed()) {
        card->Parent(stage_.data());
        card->Visible(true);
        card->Enabled(true);
        card->SetFocus();
        stage_->Refresh(true);
        card->Refresh(true);
      }
    } else {
      stage_->Refresh(true);
      // Its end is set before the raise: a handler that throws leaves the
      // highlight to end on time, as after a plain return.
      if (highlightedTimeout_ >= 0) scheduleHighlightEnd();
    }
    if (doResize_) {
      doResize_ = false;
      if (stage_ && !stage_->Visible()) stage_->Visible(true);
    }
    if (isHighlighting_ && highlightedObject_) {
      HighlightTarget target = *highlightedObject_;
      target.Control = highlightedControl_;
      onHighlightCompleted(target);  // the tween's last act
    }
    return;
  }

  if (!named(op, kOut)) return;
  const bool restore = !doResize_ || resizeRedraw_;
  if (isHighlighting_) {
    if (restore) restoreControlStates();
    HighlightTarget target;
    if (highlightedObject_) {
      target = *highlightedObject_;
      target.Control = highlightedControl_;
    }
    cancelHighlightEnd();
    highlightedObject_.reset();
    highlightedControl_ = nullptr;
    highlightedTimeout_ = 0;
    isHighlighting_ = false;
    const bool reported = destroyStage();
    if (!reported || fw::Closed(window_.data())) return;
    if (focusedControl_) focusedControl_->SetFocus();
    onUnhighlightCompleted(target);
    return;
  }

  if (restore) {
    if (controlItem_) {
      if (KestovaTourCard* card = controlItem_->card(); card && !card->IsClosed())
        card->Visible(false);
    }
    restoreControlStates();
  }
  controlItem_ = nullptr;
  clearCardImages();
  if (!fw::InList(items_, animateToStep_)) {
    // No further step (or it was removed meanwhile): the run ends.
    if (isEnding_) currentStep_ = 0;
    const bool reported = destroyStage();
    if (!reported || fw::Closed(window_.data())) return;
    if (focusedControl_) focusedControl_->SetFocus();
    return;
  }
  CurrentStep(animateToStep_);
}

// ---------------------------------------------------------------------------
// 4. Card callbacks
// ---------------------------------------------------------------------------

void KestovaTour::onItemHeightChanged(KestovaTourCard* card) {
  positionCard();
  if (!controlItem_ || controlItem_->card() != card || !window_) return;
  if (!controlItem_->cardImage()) {
    fw::Ref<fw::Picture> image = window_->BitmapForCaching(card->Width(), card->Height());
    card->DrawInto(image->Graphics(), 0, 0);
    controlItem_->cardImage_ = image;
    controlItem_->cardRect_ = fw::Rect(card->Left(), card->Top(), card->Width(), card->Height());
  }
  // During "in" the stage paints the snapshot; a live card (on the stage)
  // that changes its height stays shown.
  if (card->Parent() != static_cast<fw::ControlParent*>(stage_.data())) card->Visible(false);
}

// ---------------------------------------------------------------------------
// 5. The timed end of a highlight
// ---------------------------------------------------------------------------

void KestovaTour::scheduleHighlightEnd() {
  const int delay = int(std::min<int64_t>(highlightedTimeout_, INT_MAX));
  std::weak_ptr<bool> alive = alive_;
  // On the stage: a stage gone, or closed with its window while a wait
  // runs, drops the call.
  fw::Timer::CallLater(delay, static_cast<const QObject*>(stage_.data()), kHighlightEndKey, [this, alive] {
    if (alive.expired() || !*alive.lock()) return;
    if (isHighlighting_ && Active()) animateOut();
  });
}

void KestovaTour::cancelHighlightEnd() {
  if (stage_) fw::Timer::CancelCallLater(static_cast<const QObject*>(stage_.data()), kHighlightEndKey);
}
