#pragma once
// A horizontal progress bar: Value of Maximum shown as a filled share of
// the bar, drawn by the platform. Value is a Double and may carry fractions;
// the bar shows it within 0 .. Maximum (outside values are kept as set and
// drawn as empty or full). Indeterminate, or a Maximum of 0, shows the busy
// indicator instead; Value and Maximum are kept meanwhile.

#include "framework/ui/DesktopUIControl.h"

class QProgressBar;

namespace fw {

class DesktopProgressBar : public DesktopUIControl {
 public:
  DesktopProgressBar();
  ~DesktopProgressBar() override;

  double Value() const { return value_; }
  void Value(double value);
  // Negative values count as 0.
  int Maximum() const { return maximum_; }
  void Maximum(int maximum);
  // The busy indicator, whatever Value and Maximum are.
  bool Indeterminate() const { return indeterminate_; }
  void Indeterminate(bool on);

 private:
  void show();

  QProgressBar* bar_;
  double value_ = 0;
  int maximum_ = 100;
  bool indeterminate_ = false;
};

}  // namespace fw
