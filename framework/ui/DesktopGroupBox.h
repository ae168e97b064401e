#pragma once
// A group box: a captioned frame around controls placed on it. The controls
// draw over the frame and keep their locks against the box; their Left and
// Top stay measured from the nearest window or container. The font settings
// (ControlFont.h) are the caption's alone: the controls keep their own.

#include "framework/ui/ControlFont.h"
#include "framework/ui/DesktopUIControl.h"

class QGroupBox;

namespace fw {

class DesktopGroupBox : public WithFont<DesktopUIControl> {
 public:
  DesktopGroupBox();
  explicit DesktopGroupBox(const QString& caption);
  ~DesktopGroupBox() override;

  QString Caption() const;
  void Caption(const QString& caption);

 private:
  QGroupBox* box_;
};

}  // namespace fw
