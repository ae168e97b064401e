#pragma once
// A scroll bar, horizontal when wider than high, else vertical. The range,
// the steps and ValueChanged are those of DesktopRangeControl.
//
// Its place is that of every control: Left and Top in the coordinates of
// the nearest window or container, the same as those of the control it
// scrolls, whether it is added beside that control (on its parent) or
// inside it (AddControl on the control itself, which then clips it and
// carries it along). A bar over a control's right edge therefore stands at
// Left = control.Left + control.Width - thickness, never at the control's
// own x.
//
// Horizontal, its minimum stands on the left under a right-to-left layout
// too (a program's setLayoutDirection, -reverse), as the content it
// scrolls does: dragging the thumb right shows what lies further right.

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
