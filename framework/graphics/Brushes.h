#pragma once
// Brushes of the graphics layer. A Graphics paints fills, outlines and text
// with its Brush when one is set (else with its DrawingColor); a ShadowBrush
// set on a Graphics makes everything drawn afterwards cast a blurred shadow.
// Gradient coordinates are in the points of the Graphics they paint on, under
// its current transformation.

#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <utility>
#include <vector>

class QBrush;

namespace fw {

class Picture;

// One stop of a gradient: position from 0 (start) to 1 (end), and colour.
using GradientStop = std::pair<double, Color>;

class GraphicsBrush : public Object {
 public:
  ~GraphicsBrush() override;
  // The Qt brush that paints like this one.
  virtual QBrush ToQBrush() const = 0;
};

// Stops are kept as given; when painting, they are sorted by position (equal
// positions keep their order) and positions are clamped to 0-1.
class LinearGradientBrush : public GraphicsBrush {
 public:
  LinearGradientBrush() = default;
  LinearGradientBrush(Point start, Point end, std::vector<GradientStop> stops = {})
      : start_(start), end_(end), stops_(std::move(stops)) {}

  Point StartPoint() const { return start_; }
  void StartPoint(Point p) { start_ = p; }
  Point EndPoint() const { return end_; }
  void EndPoint(Point p) { end_ = p; }
  const std::vector<GradientStop>& GradientStops() const { return stops_; }
  std::vector<GradientStop>& GradientStops() { return stops_; }
  void GradientStops(std::vector<GradientStop> stops) { stops_ = std::move(stops); }

  QBrush ToQBrush() const override;

 private:
  Point start_;
  Point end_;
  std::vector<GradientStop> stops_;
};

// Runs from the circle (StartPoint, StartRadius) at position 0 to the circle
// (EndPoint, EndRadius) at position 1; outside the end circle the last colour.
class RadialGradientBrush : public GraphicsBrush {
 public:
  RadialGradientBrush() = default;

  Point StartPoint() const { return start_; }
  void StartPoint(Point p) { start_ = p; }
  Point EndPoint() const { return end_; }
  void EndPoint(Point p) { end_ = p; }
  double StartRadius() const { return startRadius_; }
  void StartRadius(double r) { startRadius_ = r; }
  double EndRadius() const { return endRadius_; }
  void EndRadius(double r) { endRadius_ = r; }
  const std::vector<GradientStop>& GradientStops() const { return stops_; }
  std::vector<GradientStop>& GradientStops() { return stops_; }
  void GradientStops(std::vector<GradientStop> stops) { stops_ = std::move(stops); }

  QBrush ToQBrush() const override;

 private:
  Point start_;
  Point end_;
  double startRadius_ = 0;
  double endRadius_ = 0;
  std::vector<GradientStop> stops_;
};

// Tiles a picture from the origin of the Graphics, at the picture's own size
// in points. Without a picture it paints nothing.
class PictureBrush : public GraphicsBrush {
 public:
  PictureBrush() = default;
  explicit PictureBrush(Ref<fw::Picture> image) : image_(std::move(image)) {}

  const Ref<fw::Picture>& Image() const { return image_; }
  void Image(Ref<fw::Picture> p) { image_ = std::move(p); }

  QBrush ToQBrush() const override;

 private:
  Ref<fw::Picture> image_;
};

// A shadow cast by everything drawn while it is set: the drawn pixels'
// coverage in ShadowColor, moved by Offset and blurred by BlurAmount points
// (about twice the standard deviation of the blur), under the drawing. The
// offset is not turned by the Graphics' rotation.
class ShadowBrush : public Object {
 public:
  ShadowBrush() = default;
  ShadowBrush(double offsetX, double offsetY, Color color, double blurAmount)
      : offset_(offsetX, offsetY), color_(color), blur_(blurAmount) {}

  Point Offset() const { return offset_; }
  void Offset(Point p) { offset_ = p; }
  double BlurAmount() const { return blur_; }
  void BlurAmount(double b) { blur_ = b; }
  Color ShadowColor() const { return color_; }
  void ShadowColor(Color c) { color_ = c; }

 private:
  Point offset_;
  Color color_;
  double blur_ = 0;
};

}  // namespace fw
