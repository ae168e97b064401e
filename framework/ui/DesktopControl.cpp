#include "framework/ui/DesktopControl.h"

#include "framework/ui/DesktopWindow.h"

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
  onClosing();
  deleteLater();
}

}  // namespace fw
