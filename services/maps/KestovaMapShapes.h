#pragma once
// The map shapes: circle, rectangle, polyline and polygon, on a common base
// that holds the outline, the behaviour flags and the tooltip, writes the
// base of the options (toJSON) and the listeners every shape's page script
// shares (click, context menu, double click, mouse-out).
//
// The owner answers every notification, whatever its key, by sending the
// shape's whole JSON form to the page again; Update pushes all values at
// once. The page reports user changes 250 ms after the last one
// ("shapeChangedCircle", "shapeChangedRect", "shapeChangedLine",
// "shapeChangedPoly"); the owner writes them back without notifying.
//
// Tooltip is HTML (the page shows it in an info window).

#include "framework/core/Color.h"
#include "framework/core/Variant.h"
#include "services/maps/KestovaMap.h"
#include "services/maps/KestovaMapSymbol.h"

#include <QString>
#include <cstdint>

namespace KestovaMap::Shapes {

enum class StrokePositions : int64_t { Center = 0, Inside = 1, Outside = 2 };

// ---- Shape -----------------------------------------------------------------------
class Shape : public MapObject {
 public:
  // A new identifier; every other value at its default.
  Shape();
  ~Shape() override;

  // ---- Properties (the notification key in brackets) -----------------------------
  bool Draggable() const { return draggable_; }
  void Draggable(bool value);  // "draggable"
  bool Editable() const { return editable_; }
  void Editable(bool value);  // "editable"
  bool Geodesic() const { return geodesic_; }
  void Geodesic(bool value);  // "geodesic"
  fw::Color StrokeColor() const { return strokeColor_; }
  void StrokeColor(fw::Color value);  // "strokeColor"
  // Negative: no stroke options, the API's defaults apply.
  int64_t StrokeWeight() const { return strokeWeight_; }
  void StrokeWeight(int64_t value);  // "strokeWeight"
  const QString& Tooltip() const { return tooltip_; }
  void Tooltip(const QString& value);  // "tooltip"
  bool Visible() const { return visible_; }
  void Visible(bool value);  // "visible"

  const QString& ID() const { return id_; }
  const fw::Variant& Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }

  // Notifies "update".
  virtual void Update();

  // "draggable" and "editable" (only when True), "geodesic", "tooltip",
  // "strokeColor" with "strokeWeight" (only for a weight of 0 or more),
  // "visible".
  virtual fw::Ref<fw::JSONItem> toJSON() const;
  // The shared listeners on the page variable `shape`; controlName is not
  // used.
  virtual QString toJavaScript(const QString& controlName) const;

 protected:
  // "CENTER", "INSIDE", "OUTSIDE"; empty for any other value.
  virtual QString strokePositionToString(StrokePositions position) const;
  // The ID, checked to be letters only, for use in script names.
  const QString& scriptID() const;

 private:
  QString id_;
  bool draggable_ = false;
  bool editable_ = false;
  bool geodesic_ = true;
  fw::Color strokeColor_ = fw::Color::RGB(0, 0, 0);
  int64_t strokeWeight_ = -1;
  QString tooltip_;
  bool visible_ = true;
  fw::Variant tag_;
};

// ---- Circle ----------------------------------------------------------------------
class Circle : public Shape {
 public:
  // No centre (the JSON form raises NilObjectException until one is set),
  // radius 0.
  Circle();
  // radius in metres. Notifies nobody.
  Circle(const fw::Ref<Point>& center, double radius);
  ~Circle() override;

  const fw::Ref<Point>& Center() const { return center_; }
  void Center(const fw::Ref<Point>& value);  // "center"
  fw::Color FillColor() const { return fillColor_; }
  void FillColor(fw::Color value);  // "fillColor"
  double Radius() const { return radius_; }
  void Radius(double value);  // "radius"
  // Reaches the page only through the creation script.
  StrokePositions StrokePosition() const { return strokePosition_; }
  void StrokePosition(StrokePositions value);  // "strokePosition"

  // For the owner: the values the page reported, stored without notifying.
  void ChangedOnPage(const fw::Ref<Point>& center, double radius);

  fw::Ref<fw::JSONItem> toJSON() const override;
  QString toJavaScript(const QString& controlName) const override;

 private:
  fw::Ref<Point> center_;
  fw::Color fillColor_ = fw::Color::RGB(0, 0, 0);
  double radius_ = 0;
  StrokePositions strokePosition_ = StrokePositions::Center;
};

// ---- Rectangle -------------------------------------------------------------------
class Rectangle : public Shape {
 public:
  // No bounds (the JSON form raises NilObjectException until they are set).
  Rectangle();
  // Notifies nobody.
  explicit Rectangle(const fw::Ref<KestovaMap::Bounds>& bounds);
  ~Rectangle() override;

  const fw::Ref<KestovaMap::Bounds>& Bounds() const { return bounds_; }
  void Bounds(const fw::Ref<KestovaMap::Bounds>& value);  // "bounds"
  fw::Color FillColor() const { return fillColor_; }
  void FillColor(fw::Color value);  // "fillColor"
  // Reaches the page only through the creation script.
  StrokePositions StrokePosition() const { return strokePosition_; }
  void StrokePosition(StrokePositions value);  // "strokePosition"

  // For the owner: the extent the page reported, stored without notifying.
  void ChangedOnPage(const fw::Ref<KestovaMap::Bounds>& bounds) { bounds_ = bounds; }

  fw::Ref<fw::JSONItem> toJSON() const override;
  QString toJavaScript(const QString& controlName) const override;

 private:
  fw::Ref<KestovaMap::Bounds> bounds_;
  fw::Color fillColor_ = fw::Color::RGB(0, 0, 0);
  StrokePositions strokePosition_ = StrokePositions::Center;
};

// ---- Polyline --------------------------------------------------------------------
// An open line. The point and icon lists are shared with the caller (not
// copied) and notify nobody: call Update after changing them. The creation
// script reports edits and drags only when Editable / Draggable were set
// before the shape was added.
class Polyline : public Shape {
 public:
  // A new empty path and icon list.
  Polyline();
  explicit Polyline(const PointList& path);
  Polyline(const PointList& path, const IconSequenceList& icons);
  ~Polyline() override;

  PointList path;
  IconSequenceList icons;

  // "path" and "icons" after the base members; Nil entries are left out, a
  // query point is null.
  fw::Ref<fw::JSONItem> toJSON() const override;
  QString toJavaScript(const QString& controlName) const override;
};

// ---- Polygon ---------------------------------------------------------------------
// A closed, filled area. `path` is shared with the caller and notifies nobody.
class Polygon : public Shape {
 public:
  // A new empty path.
  Polygon();
  explicit Polygon(const PointList& path);
  ~Polygon() override;

  PointList path;

  fw::Color FillColor() const { return fillColor_; }
  void FillColor(fw::Color value);  // "fillColor"
  StrokePositions StrokePosition() const { return strokePosition_; }
  void StrokePosition(StrokePositions value);  // "stroke"

  // "paths", "fillColor" and "strokePosition" after the base members.
  fw::Ref<fw::JSONItem> toJSON() const override;
  QString toJavaScript(const QString& controlName) const override;

 private:
  fw::Color fillColor_ = fw::Color::RGB(0, 0, 0);
  StrokePositions strokePosition_ = StrokePositions::Center;
};

}  // namespace KestovaMap::Shapes
