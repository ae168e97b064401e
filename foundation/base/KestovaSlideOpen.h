#pragma once
// KestovaSlideOpen: a pop-up window's slide open. Each tick of its timer the
// window grows 25 points until it is at least 25 above the target height,
// then it settles on the target, so the last steps may show it up to 49
// points too tall. The menu window and the tag pop-up slide this way, each at
// its own period; the window owns its slide.
//
// The window keeps the place it had when the slide started: a window
// manager still framing a window just shown may report it for a moment at
// its frame's first place (the screen's top-left corner), and growing the
// window from that report would leave it there.

#include "framework/core/Ref.h"

namespace fw {
class DesktopWindow;
class Timer;
}  // namespace fw

class KestovaSlideOpen {
 public:
  // Grows window toward target, a tick every period milliseconds; a slide
  // that still runs starts again from the window's height now.
  void Start(fw::DesktopWindow& window, int target, int period);
  // The window's place now is the one to keep, after its owner moved it
  // while the slide runs.
  void KeepPlace();
  // True from Start until the target is reached.
  bool Running() const { return bool(timer_); }

 private:
  void tick();
  void holdPlace();

  fw::DesktopWindow* window_ = nullptr;
  int target_ = 0;
  int left_ = 0, top_ = 0;
  fw::Ref<fw::Timer> timer_;
};
