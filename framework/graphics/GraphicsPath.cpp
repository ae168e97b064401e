/*
 * Builds an outline by forwarding each call to one owned QPainterPath, so each segment continues
 * from where the previous one ended. Arc angles and corner sizes are first converted to Qt's
 * conventions. Queries read that same path and leave it unchanged.
 */
#include "framework/graphics/GraphicsPath.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fw {

// The fill rule (winding) is set where the path is filled: setting it here
// would give the new path a first point at (0, 0).
GraphicsPath::GraphicsPath() : path_(std::make_unique<QPainterPath>()) {}

GraphicsPath::GraphicsPath(const GraphicsPath& other)
    : Object(other), path_(std::make_unique<QPainterPath>(*other.path_)) {}

GraphicsPath& GraphicsPath::operator=(const GraphicsPath& other) {
  // Copies into the existing QPainterPath, so references from ToQPainterPath stay valid.
  if (this != &other) *path_ = *other.path_;
  return *this;
}

// Defined here because unique_ptr needs the complete QPainterPath to delete it.
GraphicsPath::~GraphicsPath() = default;

void GraphicsPath::MoveToPoint(double x, double y) { path_->moveTo(x, y); }

void GraphicsPath::AddLineToPoint(double x, double y) { path_->lineTo(x, y); }

void GraphicsPath::AddQuadraticCurveToPoint(double cx, double cy, double x, double y) {
  path_->quadTo(cx, cy, x, y);
}

void GraphicsPath::AddCurveToPoint(double c1x, double c1y, double c2x, double c2y, double x,
                                   double y) {
  path_->cubicTo(c1x, c1y, c2x, c2y, x, y);
}

void GraphicsPath::AddArc(double cx, double cy, double radius, double startAngle, double endAngle,
                          bool anticlockwise) {
  // The negated test also rejects a NaN radius.
  if (!(radius > 0) || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
  constexpr double kTurn = 2 * std::numbers::pi;
  double sweep = endAngle - startAngle;
  if (!anticlockwise) {
    if (sweep >= kTurn) {
      sweep = kTurn;
    } else {
      // Wraps into one clockwise turn: from 3π/2 to π/2 gives -π, which becomes π. Equal angles
      // give an empty arc.
      sweep = std::fmod(sweep, kTurn);
      if (sweep < 0) sweep += kTurn;
    }
  } else {
    if (-sweep >= kTurn) {
      sweep = -kTurn;
    } else {
      sweep = std::fmod(sweep, kTurn);
      if (sweep > 0) sweep -= kTurn;
    }
  }
  const QPointF start(cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle));
  // Not IsEmpty(), which is also true after a lone MoveToPoint, whose point must still be joined
  // to the arc.
  if (path_->elementCount() == 0)
    path_->moveTo(start);
  else
    path_->lineTo(start);
  // Qt counts degrees anticlockwise on screen; ours grow clockwise.
  const QRectF circle(cx - radius, cy - radius, 2 * radius, 2 * radius);
  // Both angles change sign: 0 to π/2 clockwise becomes a sweep of -90 degrees.
  path_->arcTo(circle, -startAngle * 180 / std::numbers::pi, -sweep * 180 / std::numbers::pi);
}

void GraphicsPath::AddRectangle(double x, double y, double width, double height) {
  path_->addRect(QRectF(x, y, width, height));
}

void GraphicsPath::AddRoundRectangle(double x, double y, double width, double height,
                                     double cornerWidth, double cornerHeight) {
  // Diameters become radii of at most half the side: corner 30 on width 10 gives 5. std::abs keeps
  // the upper bound from going below 0, as std::clamp requires.
  const double rx = std::clamp(cornerWidth / 2, 0.0, std::abs(width) / 2);
  const double ry = std::clamp(cornerHeight / 2, 0.0, std::abs(height) / 2);
  if (rx <= 0 || ry <= 0)
    path_->addRect(QRectF(x, y, width, height));
  else
    path_->addRoundedRect(QRectF(x, y, width, height), rx, ry);
}

void GraphicsPath::ClosePath() { path_->closeSubpath(); }

bool GraphicsPath::IsEmpty() const { return path_->isEmpty(); }

Point GraphicsPath::CurrentPoint() const {
  const QPointF p = path_->currentPosition();
  return {p.x(), p.y()};
}

Rect GraphicsPath::Bounds() const { return Rect::FromQRectF(path_->boundingRect()); }

bool GraphicsPath::Contains(double x, double y) const {
  // The rule is set on a copy, as the stored path keeps Qt's odd-even default.
  QPainterPath p = *path_;
  p.setFillRule(Qt::WindingFill);
  return p.contains(QPointF(x, y));
}

}  // namespace fw
