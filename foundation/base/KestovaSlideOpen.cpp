#include "foundation/base/KestovaSlideOpen.h"

#include "framework/core/Timer.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/ScreenPlace.h"

void KestovaSlideOpen::Start(fw::DesktopWindow& window, int target, int period) {
  window_ = &window;
  target_ = target;
  KeepPlace();
  timer_ = fw::New<fw::Timer>(&window);
  timer_->RunMode(fw::Timer::RunModes::Multiple);
  timer_->Period(period);
  timer_->Action = [this] { tick(); };
}

void KestovaSlideOpen::KeepPlace() {
  if (!window_) return;
  left_ = window_->Left();
  top_ = window_->Top();
}

// Before each step, so the resize carries the kept place, not a passing one.
void KestovaSlideOpen::holdPlace() {
  if (window_->Left() != left_ || window_->Top() != top_) fw::MoveWindowTo(*window_, left_, top_);
}

void KestovaSlideOpen::tick() {
  holdPlace();
  if (window_->Height() < target_ + 25) {
    window_->Height(window_->Height() + 25);
    return;
  }
  window_->Height(target_);
  if (timer_) timer_->RunMode(fw::Timer::RunModes::Off);
  // The timer may be released from inside its own Action: it outlives the call.
  timer_ = nullptr;
}
