#pragma once
// A control placed on a window by a table's row, without a fixture.

#include "framework/ui/DesktopWindow.h"

namespace testsupport {

// A new control of T at the given place and size on the window, which
// owns it.
template <typename T>
T* PlaceOn(fw::DesktopWindow& w, int left, int top, int width, int height) {
  auto* c = new T;
  c->Left(left);
  c->Top(top);
  c->Width(width);
  c->Height(height);
  w.AddControl(c);
  return c;
}

}  // namespace testsupport
