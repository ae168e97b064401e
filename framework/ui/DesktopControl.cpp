#include "framework/ui/DesktopControl.h"

#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"

namespace fw {

DesktopControl::DesktopControl() = default;

DesktopControl::~DesktopControl() = default;

void DesktopControl::Window(DesktopWindow* window) {
  if (window_ == window) return;
  window_ = window;
  setParent(window);
}

void DesktopControl::Close() {
  if (closed_) return;
  closed_ = true;
  // The Closing handler may ask its user, and the window may close
  // meanwhile: this control is then freed with it.
  onClosing();
  if (fw::Closed(this)) return;
  FreeAfterWaits(this);
}

}  // namespace fw
