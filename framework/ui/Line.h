#pragma once
// A straight line between two points, drawn by the platform layer: the
// dividers of a window's design. The points (X1, Y1) and (X2, Y2) are in
// the coordinates of Left and Top; the control's bounds follow them, the
// points' box grown by BorderThickness to the right and below, as the
// line covers a BorderThickness square at every point it passes. Moving the
// control carries the points along; resizing it (its locks included)
// stretches the line with the bounds.
// It takes no input.

#include "framework/core/Color.h"
#include "framework/ui/DesktopUIControl.h"

#include <cstdint>

namespace fw {

class Line : public DesktopUIControl {
 public:
  Line();
  ~Line() override;

  int X1() const { return endX(x1_); }
  void X1(int x) { Points(x, Y1(), X2(), Y2()); }
  int Y1() const { return endY(y1_); }
  void Y1(int y) { Points(X1(), y, X2(), Y2()); }
  int X2() const { return endX(x2_); }
  void X2(int x) { Points(X1(), Y1(), x, Y2()); }
  int Y2() const { return endY(y2_); }
  void Y2(int y) { Points(X1(), Y1(), X2(), y); }
  // Both ends at once, with one move of the bounds.
  void Points(int x1, int y1, int x2, int y2);
  // Points, at least 1; smaller values count as 1.
  int BorderThickness() const { return thickness_; }
  void BorderThickness(int points);
  Color BorderColor() const { return color_; }
  void BorderColor(Color color);

 protected:
  bool paintsSurface() const override { return true; }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;

 private:
  // An end's offset from the top-left corner at the control's present size.
  int scaledX(int64_t x) const;
  int scaledY(int64_t y) const;
  // An end in the coordinates of Left and Top, held to int.
  int endX(int64_t x) const;
  int endY(int64_t y) const;

  // The ends relative to the control's top-left corner.
  int64_t x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int thickness_ = 1;
  Color color_;  // opaque black
};

}  // namespace fw
