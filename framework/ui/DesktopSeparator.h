#pragma once
// A separator: a thin line across the middle of the control, vertical when
// the control is taller than wide, else horizontal. It takes no input.

#include "framework/ui/DesktopUIControl.h"

class QFrame;

namespace fw {

class DesktopSeparator : public DesktopUIControl {
 public:
  DesktopSeparator();
  ~DesktopSeparator() override;

  bool IsVertical() const { return Height() > Width(); }

 protected:
  void sizeChanged(QSize oldSize) override;

 private:
  QFrame* line_;
};

}  // namespace fw
