#pragma once
// An ellipse filling the control's bounds, drawn by the platform layer: a
// fill and a border of their own colours. The border lies inside the
// bounds, BorderThickness points wide (0: none). FillColor is a ColorGroup
// resolved at each paint; Nil draws no fill. No input of its own.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopUIControl.h"

namespace fw {

class ColorGroup;

class DesktopOval : public DesktopUIControl {
 public:
  DesktopOval();
  ~DesktopOval() override;

  double BorderThickness() const { return borderThickness_; }
  void BorderThickness(double points);
  Color BorderColor() const { return borderColor_; }
  void BorderColor(Color color);
  // The very group given; Nil draws no fill.
  const Ref<ColorGroup>& FillColor() const { return fillColor_; }
  void FillColor(Ref<ColorGroup> color);
  // One colour for both appearances.
  void FillColor(Color color);

 protected:
  bool paintsSurface() const override { return true; }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;

 private:
  double borderThickness_ = 1;
  Color borderColor_;  // opaque black
  Ref<ColorGroup> fillColor_;
};

}  // namespace fw
