// KestovaTour: steps, run control and navigation
//
//   1. Construction and the window
//   2. Steps and iteration
//   3. The step change (CurrentStep)
//   4. Starting, resuming, stopping
//   5. Moving between steps
//   6. Highlighting
//
// The stage, backdrop, control locking and card placement are in
// KestovaTourStage.cpp; the cards and their animations in
// KestovaTourAnimation.cpp.

#include "controls/tour/KestovaTour.h"

#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"

namespace {
const QString kOutOfRange = QStringLiteral("Index supplied is outside the range of Tour items.");
}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and the window
// ---------------------------------------------------------------------------

KestovaTour::KestovaTour() = default;

KestovaTour::KestovaTour(fw::DesktopWindow* window) : window_(window) {}

KestovaTour::~KestovaTour() {
  *alive_ = false;
  cancelHighlightEnd();
  if (animator_) {
    animator_->AnimationProgress = nullptr;
    animator_->AnimationComplete = nullptr;
  }
  RemoveAll();
  // Nothing the tour disabled stays disabled after it.
  restoreControlStates();
  if (controlItem_) destroyCard(controlItem_->card());
  controlItem_ = nullptr;
  isHighlighting_ = false;
  if (stage_) destroyStage();
}

void KestovaTour::Window(fw::ControlParent* value) {
  auto* window = dynamic_cast<fw::DesktopWindow*>(value);
  if (value && !window)
    throw fw::InvalidArgumentException(
        QStringLiteral("Window property value must be a DesktopWindow."));
  if (window_) {
    if (window == window_) return;
    throw fw::InvalidArgumentException(
        QStringLiteral("Window property value is read-only after set."));
  }
  window_ = window;
}

bool KestovaTour::Active() const { return !stage_.isNull(); }

// ---------------------------------------------------------------------------
// 2. Steps and iteration
// ---------------------------------------------------------------------------

void KestovaTour::Add(const Item& step) {
  if (!step) return;
  items_.push_back(step);
}

void KestovaTour::AddAt(int64_t index, const Item& step) {
  if (!step) return;
  if (index < 0) index = 0;
  if (!fw::InList(items_, index)) {
    Add(step);
    return;
  }
  items_.insert(items_.begin() + std::ptrdiff_t(index), step);
  shownStepMoved(index, 1);
}

void KestovaTour::AddMultiple(const std::vector<Item>& steps) {
  for (const Item& step : steps)
    if (step) Add(step);
}

KestovaTour::Item KestovaTour::CurrentStepItem() const { return ItemAt(currentStep_); }

KestovaTour::Item KestovaTour::ItemAt(int64_t index) const {
  return fw::ElementOrNil(items_, index);
}

int64_t KestovaTour::LastIndex() const { return int64_t(items_.size()) - 1; }

void KestovaTour::RemoveAt(int64_t index) {
  if (!fw::InList(items_, index)) return;
  items_.erase(items_.begin() + std::ptrdiff_t(index));
  shownStepMoved(index, -1);
}

void KestovaTour::shownStepMoved(int64_t index, int64_t by) {
  // While a card is up its step stays the current one (and a step waiting
  // for the card to go stays the one it names), so Next, Previous and a
  // link act from the step shown. A stopped tour keeps its step number.
  if (!controlItem_ || !Active()) return;
  for (int64_t* step : {&currentStep_, &animateToStep_})
    if (*step >= 0 && (by > 0 ? *step >= index : *step > index)) *step += by;
}

void KestovaTour::RemoveAll() {
  for (int64_t i = int64_t(items_.size()) - 1; i >= 0; --i) RemoveAt(i);
  items_.clear();
}

int64_t KestovaTour::indexOf(const KestovaTourItem* step) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == step) return int64_t(i);
  return -1;
}

bool KestovaTour::IteratorMoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > LastIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaTour::Item KestovaTour::Value() const {
  if (iterationIndex_ < 0)
    throw fw::OutOfBoundsException(QStringLiteral("KestovaTour.Value: no current step; call MoveNext first"));
  return ItemAt(iterationIndex_);  // Nil once steps below the cursor are gone
}

// ---------------------------------------------------------------------------
// 3. The step change
// ---------------------------------------------------------------------------

void KestovaTour::CurrentStep(int64_t value) {
  if (value >= int64_t(items_.size())) return;
  if (value == -1 && isHighlighting_) {
    // How a highlight comes up: the step number stays.
    animateToStep_ = -1;
    animateIn();
    return;
  }
  if (value < 0) return;
  if (!Active() || isHighlighting_) {
    // Nothing shown for steps: the number waits for the next run.
    currentStep_ = value;
    return;
  }
  if (controlItem_) {
    // The shown card goes first; the end of its animation shows the step.
    animateOut();
    currentStep_ = value;
    animateToStep_ = value;
    return;
  }
  animateToStep_ = -1;
  currentStep_ = value;
  animateIn();
}

// ---------------------------------------------------------------------------
// 4. Starting, resuming, stopping
// ---------------------------------------------------------------------------

bool KestovaTour::endHighlightForStart() {
  cancelHighlightEnd();
  restoreControlStates();
  highlightedObject_.reset();
  highlightedControl_ = nullptr;
  isHighlighting_ = false;
  return destroyStage();
}

void KestovaTour::Start() {
  if (items_.empty()) throw fw::OutOfBoundsException(kOutOfRange);
  if (isHighlighting_) {
    const bool reported = endHighlightForStart();
    if (!reported || fw::Closed(window_.data())) return;
  }
  if (Active()) {
    // A tour already up goes back to its first step on the same stage.
    CurrentStep(0);
    return;
  }
  if (!window_) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  focusedControl_ = window_->Focus();
  createStage();
  if (fw::Closed(window_.data())) return;
  CurrentStep(0);
}

void KestovaTour::StartAt(int64_t index) {
  fw::CheckInList(items_, index, kOutOfRange);
  if (isHighlighting_) {
    const bool reported = endHighlightForStart();
    if (!reported || fw::Closed(window_.data())) return;
  }
  if (Active()) {
    CurrentStep(index);
    return;
  }
  if (!window_) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  createStage();
  if (fw::Closed(window_.data())) return;
  CurrentStep(index);
}

void KestovaTour::Resume() {
  if (items_.empty()) throw fw::OutOfBoundsException(kOutOfRange);
  if (isHighlighting_) {
    const bool reported = endHighlightForStart();
    if (!reported || fw::Closed(window_.data())) return;
  }
  if (Active()) return;  // already running
  if (!window_) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  focusedControl_ = window_->Focus();
  createStage();
  if (fw::Closed(window_.data())) return;
  // A stored step that no longer exists (steps were removed) starts over.
  CurrentStep(currentStep_ < int64_t(items_.size()) ? currentStep_ : 0);
}

void KestovaTour::Stop() {
  wasCancelled_ = true;
  endTour();
}

void KestovaTour::Reset() {
  currentStep_ = 0;
  endTour();
}

void KestovaTour::endTour() {
  restoreControlStates();
  if (!controlItem_) return;
  // A step change still waiting for its card to go ends here instead.
  animateToStep_ = -1;
  if (KestovaTourCard* card = controlItem_->card(); card && !card->IsClosed()) animateOut();
}

// ---------------------------------------------------------------------------
// 5. Moving between steps
// ---------------------------------------------------------------------------

void KestovaTour::MoveNext() {
  if (currentStep_ >= int64_t(items_.size()) - 1) {
    isEnding_ = true;
    endTour();
    return;
  }
  // The handler may ask its user, and the window may close meanwhile: then
  // the tour went with it and moves no further.
  const auto stop = onBeforeMoveNext();
  if (fw::Closed(window_.data())) return;
  if (stop) {
    Stop();
    return;
  }
  CurrentStep(currentStep_ + 1);
  onMovedNext();
}

void KestovaTour::MovePrevious() {
  if (currentStep_ > 0) CurrentStep(currentStep_ - 1);
}

// ---------------------------------------------------------------------------
// 6. Highlighting
// ---------------------------------------------------------------------------

void KestovaTour::Highlight(fw::DesktopContainer* container, int64_t timeout) {
  if (!container) return;
  highlight(HighlightTarget{container, std::nullopt}, timeout);
}

void KestovaTour::Highlight(fw::DesktopUIControl* control, int64_t timeout) {
  if (!control) return;
  highlight(HighlightTarget{control, std::nullopt}, timeout);
}

void KestovaTour::Highlight(const fw::Rect& area, int64_t timeout) {
  highlight(HighlightTarget{nullptr, area}, timeout);
}

void KestovaTour::highlight(HighlightTarget target, int64_t timeout) {
  if (Active()) return;
  if (!window_) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  isHighlighting_ = true;
  highlightedControl_ = target.Control;
  highlightedObject_ = target;
  highlightedTimeout_ = timeout;
  focusedControl_ = window_->Focus();
  createStage();
  if (fw::Closed(window_.data())) return;
  CurrentStep(-1);
}

void KestovaTour::Unhighlight() {
  if (!isHighlighting_ || !Active()) return;
  cancelHighlightEnd();
  animateOut();
}
