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
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"

namespace {
const QString kOutOfRange = QStringLiteral("Index supplied is outside the range of Tour items.");
}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and the window
// ---------------------------------------------------------------------------

KestovaTour::KestovaTour() = default;

KestovaTour::KestovaTour(fw::DesktopWindow* window) : mWindow(window) {}

KestovaTour::~KestovaTour() {
  *alive_ = false;
  cancelHighlightEnd();
  if (animator) {
    animator->AnimationProgress = nullptr;
    animator->AnimationComplete = nullptr;
  }
  RemoveAll();
  // Nothing the tour disabled stays disabled after it.
  restoreControlStates();
  if (controlItem) destroyCard(controlItem->card());
  controlItem = nullptr;
  isHighlighting = false;
  if (stage) destroyStage();
}

void KestovaTour::Window(fw::ControlParent* value) {
  auto* window = dynamic_cast<fw::DesktopWindow*>(value);
  if (value && !window)
    throw fw::InvalidArgumentException(
        QStringLiteral("Window property value must be a DesktopWindow."));
  if (mWindow) {
    if (window == mWindow) return;
    throw fw::InvalidArgumentException(
        QStringLiteral("Window property value is read-only after set."));
  }
  mWindow = window;
}

bool KestovaTour::Active() const { return !stage.isNull(); }

// ---------------------------------------------------------------------------
// 2. Steps and iteration
// ---------------------------------------------------------------------------

void KestovaTour::Add(const Item& step) {
  if (!step) return;
  items.push_back(step);
}

void KestovaTour::AddAt(int64_t index, const Item& step) {
  if (!step) return;
  if (index < 0) index = 0;
  if (index > LastIndex()) {
    Add(step);
    return;
  }
  items.insert(items.begin() + std::ptrdiff_t(index), step);
}

void KestovaTour::AddMultiple(const std::vector<Item>& steps) {
  for (const Item& step : steps)
    if (step) Add(step);
}

KestovaTour::Item KestovaTour::CurrentStepItem() const { return ItemAt(mCurrentStep); }

KestovaTour::Item KestovaTour::ItemAt(int64_t index) const {
  if (index < 0 || index > LastIndex()) return nullptr;
  return items[size_t(index)];
}

int64_t KestovaTour::LastIndex() const { return int64_t(items.size()) - 1; }

void KestovaTour::RemoveAt(int64_t index) {
  if (index < 0 || index > LastIndex()) return;
  items.erase(items.begin() + std::ptrdiff_t(index));
}

void KestovaTour::RemoveAll() {
  for (int64_t i = LastIndex(); i >= 0; --i) RemoveAt(i);
  items.clear();
}

int64_t KestovaTour::indexOf(const KestovaTourItem* step) const {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].get() == step) return int64_t(i);
  return -1;
}

bool KestovaTour::IteratorMoveNext() {
  ++iterationIndex;
  if (iterationIndex > LastIndex()) {
    iterationIndex = -1;
    return false;
  }
  return true;
}

KestovaTour::Item KestovaTour::Value() const {
  if (iterationIndex < 0 || iterationIndex > LastIndex())
    throw fw::OutOfBoundsException(kOutOfRange);
  return items[size_t(iterationIndex)];
}

// ---------------------------------------------------------------------------
// 3. The step change
// ---------------------------------------------------------------------------

void KestovaTour::CurrentStep(int64_t value) {
  if (value > LastIndex()) return;
  if (value == -1 && isHighlighting) {
    // How a highlight comes up: the step number stays.
    animateToStep = -1;
    animateIn();
    return;
  }
  if (value < 0) return;
  if (!Active() || isHighlighting) {
    // Nothing shown for steps: the number waits for the next run.
    mCurrentStep = value;
    return;
  }
  if (controlItem) {
    // The shown card goes first; the end of its animation shows the step.
    animateOut();
    mCurrentStep = value;
    animateToStep = value;
    return;
  }
  animateToStep = -1;
  mCurrentStep = value;
  animateIn();
}

// ---------------------------------------------------------------------------
// 4. Starting, resuming, stopping
// ---------------------------------------------------------------------------

void KestovaTour::endHighlightForStart() {
  if (!isHighlighting) return;
  cancelHighlightEnd();
  restoreControlStates();
  highlightedObject.reset();
  highlightedControl = nullptr;
  isHighlighting = false;
  destroyStage();
}

void KestovaTour::Start() {
  if (LastIndex() < 0) throw fw::OutOfBoundsException(kOutOfRange);
  endHighlightForStart();
  if (Active()) {
    // A tour already up goes back to its first step on the same stage.
    CurrentStep(0);
    return;
  }
  if (!mWindow) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  focusedControl = mWindow->Focus();
  createStage();
  CurrentStep(0);
}

void KestovaTour::StartAt(int64_t index) {
  if (index < 0 || index > LastIndex()) throw fw::OutOfBoundsException(kOutOfRange);
  endHighlightForStart();
  if (Active()) {
    CurrentStep(index);
    return;
  }
  if (!mWindow) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  createStage();
  CurrentStep(index);
}

void KestovaTour::Resume() {
  if (LastIndex() < 0) throw fw::OutOfBoundsException(kOutOfRange);
  endHighlightForStart();
  if (Active()) return;  // already running
  if (!mWindow) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  focusedControl = mWindow->Focus();
  createStage();
  // A stored step that no longer exists (steps were removed) starts over.
  CurrentStep(mCurrentStep <= LastIndex() ? mCurrentStep : 0);
}

void KestovaTour::Stop() {
  wasCancelled = true;
  endTour();
}

void KestovaTour::Reset() {
  mCurrentStep = 0;
  endTour();
}

void KestovaTour::endTour() {
  restoreControlStates();
  if (!controlItem) return;
  // A step change still waiting for its card to go ends here instead.
  animateToStep = -1;
  if (KestovaTourCard* card = controlItem->card(); card && !card->IsClosed()) animateOut();
}

// ---------------------------------------------------------------------------
// 5. Moving between steps
// ---------------------------------------------------------------------------

void KestovaTour::MoveNext() {
  if (mCurrentStep >= LastIndex()) {
    isEnding = true;
    endTour();
    return;
  }
  if (onBeforeMoveNext()) {
    Stop();
    return;
  }
  CurrentStep(mCurrentStep + 1);
  onMovedNext();
}

void KestovaTour::MovePrevious() {
  if (mCurrentStep > 0) CurrentStep(mCurrentStep - 1);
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
  if (!mWindow) throw fw::NilObjectException(QStringLiteral("The tour has no window"));
  isHighlighting = true;
  highlightedControl = target.Control;
  highlightedObject = target;
  highlightedTimeout = timeout;
  focusedControl = mWindow->Focus();
  createStage();
  CurrentStep(-1);
}

void KestovaTour::Unhighlight() {
  if (!isHighlighting || !Active()) return;
  cancelHighlightEnd();
  animateOut();
}
