#pragma once
// A pair of arrows, up over down, drawn by the platform layer. A press on
// the upper half raises UpPressed, on the lower half DownPressed: one event
// per click, none while the button is held. The arrows hold no value of
// their own and never take the keyboard focus, so the field they step
// keeps it.

#include "framework/ui/DesktopUIControl.h"

namespace fw {

class DesktopUpDownArrows : public DesktopUIControl {
 public:
  DesktopUpDownArrows();
  ~DesktopUpDownArrows() override;

  Event<void()> UpPressed;
  Event<void()> DownPressed;

 protected:
  virtual void onUpPressed() { UpPressed(); }
  virtual void onDownPressed() { DownPressed(); }

  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  bool paintsSurface() const override { return true; }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;

 private:
  enum class Half { None, Up, Down };
  Half halfAt(double y) const { return y < Height() / 2.0 ? Half::Up : Half::Down; }

  Half pressed_ = Half::None;
};

}  // namespace fw
