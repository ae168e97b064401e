#pragma once
// A filled rectangle with a border, drawn by the platform layer: the framed
// panels of demonstration content. Controls may be placed on it; they draw
// over it and keep their locks against it.
//
// The border is drawn inside the bounds, BorderThickness points wide (0: no
// border). CornerSize is the diameter of the rounded corners (0: square).
// FillColor is a ColorGroup resolved at each paint, so a group that follows
// the appearance shows the right colour after a theme change.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopUIControl.h"

namespace fw {

class ColorGroup;

class DesktopRectangle : public DesktopUIControl {
 public:
  DesktopRectangle();
  ~DesktopRectangle() override;

  double BorderThickness() const { return borderThickness_; }
  void BorderThickness(double points);
  double CornerSize() const { return cornerSize_; }
  void CornerSize(double points);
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
  double cornerSize_ = 0;
  Color borderColor_;  // opaque black
  Ref<ColorGroup> fillColor_;
};

}  // namespace fw
