#pragma once
// Every drawn control of the library, one line each, for the tests and
// benchmarks that walk them all (the paint sweep; the property sweep checks
// that its own table names each of them). A new drawn control joins by one
// line in DrawnControls.cpp.

#include "framework/ui/DesktopUIControl.h"

#include <functional>
#include <vector>

namespace kestova::test {

struct DrawnControl {
  const char* name;
  // A new control with its default properties.
  std::function<fw::DesktopUIControl*()> make;
  // Gives the control content taller (or, for a row, wider) than a picture
  // can be at scale factor 2; empty for a control without content.
  std::function<void(fw::DesktopUIControl&)> fillHuge;
};

const std::vector<DrawnControl>& DrawnControls();

}  // namespace kestova::test
