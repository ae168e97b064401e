#include "foundation/base/KestovaSlideOpen.h"

#include "framework/core/Timer.h"
#include "framework/ui/DesktopWindow.h"

void KestovaSlideOpen::Start(fw::DesktopWindow& window, int target, int period) {
  window_ = &window;
  target_ = target;
  timer_ = fw::New<fw::Timer>();
  timer_->RunMode(fw::Timer::RunModes::Multiple);
  timer_->Period(period);
  timer_->Action = [this] { tick(); };
}

void KestovaSlideOpen::tick() {
  if (window_->Height() < target_ + 25) {
    window_->Height(window_->Height() + 25);
    return;
  }
  window_->Height(target_);
  if (timer_) timer_->RunMode(fw::Timer::RunModes::Off);
  // The timer may be released from inside its own Action: it outlives the call.
  timer_ = nullptr;
}
