#include "framework/ui/Line.h"

#include "framework/graphics/Graphics.h"

#include <algorithm>
#include <cstdlib>

namespace fw {

Line::Line() {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  AllowFocus(false);
  AllowTabStop(false);
  Transparent(true);
  Points(0, 0, 100, 100);
}

Line::~Line() = default;

void Line::Points(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  x1_ = x1 - left;
  y1_ = y1 - top;
  x2_ = x2 - left;
  y2_ = y2 - top;
  Left(left);
  Top(top);
  Width(std::abs(x2 - x1) + thickness_);
  Height(std::abs(y2 - y1) + thickness_);
  update();
}

void Line::BorderThickness(int points) {
  points = std::max(points, 1);
  if (points == thickness_) return;
  const int x1 = X1(), y1 = Y1(), x2 = X2(), y2 = Y2();
  thickness_ = points;
  Points(x1, y1, x2, y2);
}

void Line::BorderColor(Color color) {
  if (color == color_) return;
  color_ = color;
  update();
}

int Line::scaledX(int x) const {
  const int span = std::abs(x2_ - x1_);
  return span ? x * (Width() - thickness_) / span : x;
}

int Line::scaledY(int y) const {
  const int span = std::abs(y2_ - y1_);
  return span ? y * (Height() - thickness_) / span : y;
}

void Line::paintSurface(Graphics& g, const std::vector<Rect>&) {
  g.DrawingColor(color_);
  g.PenSize(thickness_);
  g.DrawLine(scaledX(x1_), scaledY(y1_), scaledX(x2_), scaledY(y2_));
}

}  // namespace fw
