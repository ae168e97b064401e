#pragma once
// Vector shapes drawn with Graphics::DrawObject(shape, x, y). Each shape is
// placed at (X, Y) relative to where it is drawn, then turned by Rotation
// (radians, clockwise on screen) and scaled by Scale about that point. A
// shape paints with its own fill and border, not the Graphics' colour:
// FillOpacity and BorderOpacity are percentages (0 invisible, 100 opaque);
// by default a shape is filled and has no border.
//
//  - RectShape: Width x Height centred on (X, Y).
//  - TextShape: Text anchored at (X, Y) by HorizontalAlignment and
//    VerticalAlignment (default: centred both ways), in FillColor.
//  - FigureShape: lines and curves, in the figure's own coordinates from
//    (X, Y), joined into one closed figure.
//  - CurveShape: one segment from (X, Y) to (X2, Y2); Order 0 straight,
//    1 quadratic (one control point), 2 cubic (two).
//  - PixmapShape: a picture at its own size in points, centred on (X, Y).
//  - Group2D: shapes drawn in order, relative to the group's (X, Y).

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QString>

#include <vector>

class QPainter;
class QPaintDevice;

namespace fw {

class Picture;

class Object2D : public Object {
 public:
  ~Object2D() override;

  double X() const { return x_; }
  void X(double x) { x_ = x; }
  double Y() const { return y_; }
  void Y(double y) { y_ = y; }
  double Rotation() const { return rotation_; }
  void Rotation(double radians) { rotation_ = radians; }
  double Scale() const { return scale_; }
  void Scale(double s) { scale_ = s; }
  Color FillColor() const { return fillColor_; }
  void FillColor(Color c) { fillColor_ = c; }
  double FillOpacity() const { return fillOpacity_; }
  void FillOpacity(double percent) { fillOpacity_ = percent; }
  Color BorderColor() const { return borderColor_; }
  void BorderColor(Color c) { borderColor_ = c; }
  double BorderWidth() const { return borderWidth_; }
  void BorderWidth(double w) { borderWidth_ = w; }
  double BorderOpacity() const { return borderOpacity_; }
  void BorderOpacity(double percent) { borderOpacity_ = percent; }

  // Draws the shape with the painter's current transformation as the
  // coordinates of its parent; fontDevice resolves font sizes.
  void Render(QPainter& painter, const QPaintDevice* fontDevice) const;

 protected:
  // Draws in the shape's own coordinates (after placement).
  virtual void renderShape(QPainter& painter, const QPaintDevice* fontDevice) const = 0;
  bool hasFill() const;
  bool hasBorder() const;

 private:
  double x_ = 0;
  double y_ = 0;
  double rotation_ = 0;
  double scale_ = 1;
  Color fillColor_;
  double fillOpacity_ = 100;
  Color borderColor_;
  double borderWidth_ = 1;
  double borderOpacity_ = 0;
};

class RectShape : public Object2D {
 public:
  double Width() const { return width_; }
  void Width(double w) { width_ = w; }
  double Height() const { return height_; }
  void Height(double h) { height_ = h; }

 protected:
  void renderShape(QPainter& painter, const QPaintDevice* fontDevice) const override;

 private:
  double width_ = 0;
  double height_ = 0;
};

class TextShape : public Object2D {
 public:
  // Stored values: Left 0 starts the text at the anchor, Right 4 ends it
  // there; BaseLine 3 puts the baseline through the anchor.
  enum class Alignment { Left = 0, Center = 1, Top = 2, BaseLine = 3, Right = 4, Bottom = 5 };

  const QString& Text() const { return text_; }
  void Text(const QString& t) { text_ = t; }
  const QString& FontName() const { return fontName_; }
  void FontName(const QString& n) { fontName_ = n; }
  double FontSize() const { return fontSize_; }
  void FontSize(double s) { fontSize_ = s; }
  // Same numbers as Graphics::FontUnits.
  int FontUnit() const { return fontUnit_; }
  void FontUnit(int u) { fontUnit_ = u; }
  bool Bold() const { return bold_; }
  void Bold(bool b) { bold_ = b; }
  bool Italic() const { return italic_; }
  void Italic(bool b) { italic_ = b; }
  bool Underline() const { return underline_; }
  void Underline(bool b) { underline_ = b; }
  Alignment HorizontalAlignment() const { return hAlign_; }
  void HorizontalAlignment(Alignment a) { hAlign_ = a; }
  Alignment VerticalAlignment() const { return vAlign_; }
  void VerticalAlignment(Alignment a) { vAlign_ = a; }

 protected:
  void renderShape(QPainter& painter, const QPaintDevice* fontDevice) const override;

 private:
  QString text_;
  QString fontName_ = QStringLiteral("System");
  double fontSize_ = 0;
  int fontUnit_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  Alignment hAlign_ = Alignment::Center;
  Alignment vAlign_ = Alignment::Center;
};

class CurveShape : public Object2D {
 public:
  double X2() const { return x2_; }
  void X2(double x) { x2_ = x; }
  double Y2() const { return y2_; }
  void Y2(double y) { y2_ = y; }
  // 0 straight, 1 quadratic, 2 cubic; other values are clamped.
  int Order() const { return order_; }
  void Order(int order);
  // Control point 0 or 1 (OutOfBoundsException otherwise).
  double ControlX(int index) const;
  void ControlX(int index, double x);
  double ControlY(int index) const;
  void ControlY(int index, double y);

 protected:
  // On its own a curve is stroked with its border.
  void renderShape(QPainter& painter, const QPaintDevice* fontDevice) const override;

 private:
  friend class FigureShape;
  double x2_ = 0;
  double y2_ = 0;
  int order_ = 0;
  double cx_[2] = {0, 0};
  double cy_[2] = {0, 0};
};

class FigureShape : public Object2D {
 public:
  // One line or curve of the figure, in figure coordinates: from (x1, y1)
  // to (x2, y2); order 0 straight, 1 quadratic (control point 0), 2 cubic.
  struct Segment {
    double x1, y1, x2, y2;
    int order;
    double cx[2], cy[2];
  };

  void AddLine(double x1, double y1, double x2, double y2);
  // The curve's (X, Y)-(X2, Y2) and control points, in figure coordinates.
  void AddCurve(const Ref<CurveShape>& curve);
  int Count() const { return int(segments_.size()); }
  // The segment at index, in the order added (OutOfBoundsException outside
  // 0 .. Count() - 1).
  const Segment& SegmentAt(int index) const;

 protected:
  void renderShape(QPainter& painter, const QPaintDevice* fontDevice) const override;

 private:
  std::vector<Segment> segments_;
};

class PixmapShape : public Object2D {
 public:
  PixmapShape() = default;
  explicit PixmapShape(Ref<Picture> image) : image_(std::move(image)) {}
  const Ref<Picture>& Image() const { return image_; }
  void Image(Ref<Picture> p) { image_ = std::move(p); }

 protected:
  void renderShape(QPainter& painter, const QPaintDevice* fontDevice) const override;

 private:
  Ref<Picture> image_;
};

class Group2D : public Object2D {
 public:
  void AddObject(Ref<Object2D> object);
  // Removes every occurrence; a shape not in the group changes nothing.
  void RemoveObject(const Ref<Object2D>& object);
  int Count() const { return int(items_.size()); }
  // OutOfBoundsException outside 0..Count()-1.
  Ref<Object2D> Item(int index) const;

 protected:
  void renderShape(QPainter& painter, const QPaintDevice* fontDevice) const override;

 private:
  std::vector<Ref<Object2D>> items_;
};

}  // namespace fw
