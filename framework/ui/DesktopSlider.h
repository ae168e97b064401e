#pragma once
// A slider: a thumb on a track, vertical when taller than wide, else
// horizontal. The range, the steps and ValueChanged (once per change, for
// code-set values too; only at the release of a drag without
// AllowLiveScrolling) are those of DesktopRangeControl. It starts at 0 in
// 0 .. 100, stepping by 1 and 20, with live scrolling.

#include "framework/ui/DesktopRangeControl.h"

namespace fw {

class DesktopSlider : public DesktopRangeControl {
 public:
  DesktopSlider();
  ~DesktopSlider() override;

 protected:
  bool isVertical(QSize size) const override { return size.height() > size.width(); }
};

}  // namespace fw
