#pragma once
// A group box: a captioned frame around controls placed on it. The controls
// draw over the frame and keep their locks against the box; their Left and
// Top stay measured from the nearest window or container.

#include "framework/ui/DesktopUIControl.h"

class QGroupBox;

namespace fw {

class DesktopGroupBox : public DesktopUIControl {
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
