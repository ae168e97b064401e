#include "framework/ui/Line.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"

#include <algorithm>
#include <cstdint>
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
  // Ends at the two ends of int lie 2^32 - 1 apart: the offsets are 64-bit,
  // and the bounds take what Qt can make of them.
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  x1_ = int64_t(x1) - left;
  y1_ = int64_t(y1) - top;
  x2_ = int64_t(x2) - left;
  y2_ = int64_t(y2) - top;
  Left(left);
  Top(top);
  Width(ClampToInt(AddSat(std::abs(x2_ - x1_), thickness_)));
  Height(ClampToInt(AddSat(std::abs(y2_ - y1_), thickness_)));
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

int Line::scaledX(int64_t x) const {
  // The span is below 2^32 and the width less the thickness within int:
  // the product fits, and the share of it is within int again.
  const int64_t span = std::abs(x2_ - x1_);
  return span ? int(x * (Width() - thickness_) / span) : ClampToInt(x);
}

int Line::scaledY(int64_t y) const {
  const int64_t span = std::abs(y2_ - y1_);
  return span ? int(y * (Height() - thickness_) / span) : ClampToInt(y);
}

int Line::endX(int64_t x) const { return ClampToInt(int64_t(Left()) + scaledX(x)); }

int Line::endY(int64_t y) const { return ClampToInt(int64_t(Top()) + scaledY(y)); }

void Line::paintSurface(Graphics& g, const std::vector<Rect>&) {
  g.DrawingColor(color_);
  g.PenSize(thickness_);
  g.DrawLine(scaledX(x1_), scaledY(y1_), scaledX(x2_), scaledY(y2_));
}

}  // namespace fw
