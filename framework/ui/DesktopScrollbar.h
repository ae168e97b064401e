#pragma once
// A scroll bar, horizontal when wider than high, else vertical. The range,
// the steps and ValueChanged are those of DesktopRangeControl.

#include "framework/ui/DesktopRangeControl.h"

namespace fw {

class DesktopScrollbar : public DesktopRangeControl {
 public:
  DesktopScrollbar();
  ~DesktopScrollbar() override;

 protected:
  bool isVertical(QSize size) const override { return size.width() <= size.height(); }
};

}  // namespace fw
