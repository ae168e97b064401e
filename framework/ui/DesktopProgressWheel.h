#pragma once
// A spinning wheel that says work is under way without saying how much:
// twelve spokes round the centre of the control, the leading one darkest and
// the ones behind it fading, turning by one spoke every kSpokePeriod
// milliseconds from the control's opening to its closing (a hidden wheel
// turns without drawing). The wheel fits the smaller side of the control,
// centred, in the system's text colour. No input of its own.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopUIControl.h"

namespace fw {

class Timer;

class DesktopProgressWheel : public DesktopUIControl {
 public:
  static constexpr int kSpokes = 12;
  static constexpr int kSpokePeriod = 80;

  DesktopProgressWheel();
  ~DesktopProgressWheel() override;

  // The spoke drawn darkest, 0 (straight up) to kSpokes - 1, clockwise.
  int LeadingSpoke() const { return leading_; }
  // True while the wheel turns (from opening to closing).
  bool Spinning() const;

 protected:
  bool paintsSurface() const override { return true; }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;
  void onOpening() override;
  void onClosing() override;

 private:
  void step();

  Ref<Timer> timer_;
  int leading_ = 0;
};

}  // namespace fw
