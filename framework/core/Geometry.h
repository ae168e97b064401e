/*
 * Plain value types that convert to their Qt counterparts where needed. Rect stores its origin and
 * size and derives the far edges from them, so changing Left moves the rectangle instead of
 * resizing it. Nothing here normalises a negative width or height.
 */
#pragma once
// Point, Size and Rect in points (device-independent pixels), as Doubles.
// Rect::Contains includes every edge, right and bottom too.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace fw {

struct Point {
  double X = 0;
  double Y = 0;
  constexpr Point() = default;
  constexpr Point(double x, double y) : X(x), Y(y) {}
  double DistanceTo(const Point& o) const;
  QPointF ToQPointF() const { return {X, Y}; }
  // Exact comparison without tolerance, as in Size and Rect: values that differ only by rounding
  // are unequal.
  friend constexpr bool operator==(const Point& a, const Point& b) { return a.X == b.X && a.Y == b.Y; }
};

struct Size {
  double Width = 0;
  double Height = 0;
  constexpr Size() = default;
  constexpr Size(double w, double h) : Width(w), Height(h) {}
  friend constexpr bool operator==(const Size& a, const Size& b) {
    return a.Width == b.Width && a.Height == b.Height;
  }
};

struct Rect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  constexpr Rect() = default;
  constexpr Rect(double l, double t, double w, double h) : Left(l), Top(t), Width(w), Height(h) {}

  // For Left 10 and Width 5 this is 15, a coordinate that Contains still accepts.
  constexpr double Right() const { return Left + Width; }
  constexpr double Bottom() const { return Top + Height; }
  constexpr Point Origin() const { return {Left, Top}; }
  constexpr Point Center() const { return {Left + Width / 2, Top + Height / 2}; }
  constexpr Size GetSize() const { return {Width, Height}; }
  // Every edge belongs to the rectangle.
  constexpr bool Contains(const Point& p) const {
    // A rectangle of zero size still contains its own origin, while one with negative width or
    // height contains no point.
    return p.X >= Left && p.X <= Right() && p.Y >= Top && p.Y <= Bottom();
  }
  // Two opposite corners suffice because the sides are parallel to the axes; this relies on r
  // having no negative size. A rectangle without negative size contains itself, save for rounding.
  constexpr bool Contains(const Rect& r) const {
    return Contains(r.Origin()) && Contains(Point(r.Right(), r.Bottom()));
  }
  bool Intersects(const Rect& r) const;
  Rect Intersection(const Rect& r) const;
  Rect Union(const Rect& r) const;
  Rect Offset(double dx, double dy) const { return {Left + dx, Top + dy, Width, Height}; }
  QRectF ToQRectF() const { return {Left, Top, Width, Height}; }
  static Rect FromQRectF(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
  }
};

}  // namespace fw
