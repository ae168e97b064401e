/*
 * Computes distances and rectangle overlaps from the edges, with bottom greater than top.
 */
#include "framework/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace fw {

double Point::DistanceTo(const Point& o) const { return std::hypot(o.X - X, o.Y - Y); }

bool Rect::Intersects(const Rect& r) const {
  // Strict comparisons: rectangles that merely share an edge do not intersect, although Contains
  // counts edge points as inside.
  return Left < r.Right() && r.Left < Right() && Top < r.Bottom() && r.Top < Bottom();
}

Rect Rect::Intersection(const Rect& r) const {
  const double l = std::max(Left, r.Left), t = std::max(Top, r.Top);
  const double rt = std::min(Right(), r.Right()), b = std::min(Bottom(), r.Bottom());
  if (rt <= l || b <= t) return {};
  return {l, t, rt - l, b - t};
}

Rect Rect::Union(const Rect& r) const {
  const double l = std::min(Left, r.Left), t = std::min(Top, r.Top);
  // An empty rectangle is not skipped: {10, 10, 5, 5} joined with Rect() gives {0, 0, 15, 15}.
  return {l, t, std::max(Right(), r.Right()) - l, std::max(Bottom(), r.Bottom()) - t};
}

}  // namespace fw
