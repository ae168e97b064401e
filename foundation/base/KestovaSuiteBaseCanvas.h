#pragma once
// KestovaSuite::BaseCanvas: the canvas every drawn control of the suite
// derives from, directly or through KestovaUIControl. It adds nothing to the
// framework canvas; it gives all drawn controls one common ancestor.

#include "framework/ui/DesktopCanvas.h"

namespace KestovaSuite {

class BaseCanvas : public fw::DesktopCanvas {
 public:
  BaseCanvas();
  ~BaseCanvas() override;
};

}  // namespace KestovaSuite
