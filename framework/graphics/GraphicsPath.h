#pragma once
// A path of lines and curves in points, filled (non-zero winding) or stroked
// by Graphics::FillPath and Graphics::DrawPath. Angles are in radians and
// grow clockwise on screen (y points down).

#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <memory>

class QPainterPath;

namespace fw {

class GraphicsPath : public Object {
 public:
  GraphicsPath();
  GraphicsPath(const GraphicsPath& other);
  GraphicsPath& operator=(const GraphicsPath& other);
  ~GraphicsPath() override;

  // Starts a new figure at (x, y).
  void MoveToPoint(double x, double y);
  // Each of these starts at the current point; on an empty path the current
  // point is (0, 0).
  void AddLineToPoint(double x, double y);
  void AddQuadraticCurveToPoint(double controlX, double controlY, double x, double y);
  void AddCurveToPoint(double control1X, double control1Y, double control2X, double control2Y,
                       double x, double y);
  // An arc of the circle about (centerX, centerY) from startAngle to endAngle,
  // clockwise unless anticlockwise; joined to the current point by a line
  // (or started there on an empty path). A sweep of a full turn or more draws
  // the whole circle.
  void AddArc(double centerX, double centerY, double radius, double startAngle, double endAngle,
              bool anticlockwise = false);
  // Closed figures of their own. Corner width and height are diameters.
  void AddRectangle(double x, double y, double width, double height);
  void AddRoundRectangle(double x, double y, double width, double height, double cornerWidth,
                         double cornerHeight);
  // Closes the current figure with a line to its start.
  void ClosePath();

  bool IsEmpty() const;
  Point CurrentPoint() const;
  // The smallest rectangle holding every point of the path (curves exactly,
  // not their control points).
  Rect Bounds() const;
  bool Contains(double x, double y) const;

  const QPainterPath& ToQPainterPath() const { return *path_; }

 private:
  std::unique_ptr<QPainterPath> path_;
};

}  // namespace fw
