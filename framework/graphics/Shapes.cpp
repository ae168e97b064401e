/*
 * Draws a tree of vector shapes through QPainter. Object2D::Render is the single entry: it places
 * the painter on the shape, calls that type's renderShape, then puts the painter back, so each
 * renderShape works around its own origin. Group2D closes the loop by calling Render on its items,
 * which nests their placements. CurveShape and FigureShape share one helper that turns a segment
 * into path data. A per-thread depth counter bounds the nesting.
 */
#include "framework/graphics/Shapes.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/GraphicsInternals.h"
#include "framework/graphics/Picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fw {

namespace {

// Multiplies the colour's own alpha by the percentage rather than replacing it: alpha 0.5 at 50
// percent gives 0.25. Values outside 0 to 100 are clamped; NaN and infinities count as 0, since
// clamping would let a NaN through.
QColor withOpacity(Color c, double percent) {
  QColor q = c.ToQColor();
  const double f = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) / 100 : 0.0;
  q.setAlphaF(float(q.alphaF() * f));
  return q;
}

// Groups may hold each other; a cycle must not recurse forever.
thread_local int renderDepth = 0;
constexpr int kMaxDepth = 64;

// Pairs the increment with a decrement in the destructor, so the count is right again even if
// drawing throws.
struct DepthGuard {
  DepthGuard() { ++renderDepth; }
  ~DepthGuard() { --renderDepth; }
};

}  // namespace

// ---------------------------------------------------------------------------
// Object2D
// ---------------------------------------------------------------------------

Object2D::~Object2D() = default;

// A NaN opacity compares false here, and so counts as no fill.
bool Object2D::hasFill() const { return fillOpacity_ > 0; }
// The width test matters because Qt draws a pen of width 0 as a one-pixel line, not as nothing.
bool Object2D::hasBorder() const { return borderOpacity_ > 0 && borderWidth_ > 0; }

void Object2D::Render(QPainter& painter, const QPaintDevice* fontDevice) const {
  // Depths 0 to 63 draw and the next level is skipped, so a group cycle ends quietly instead of
  // overflowing the stack.
  if (renderDepth >= kMaxDepth) return;
  DepthGuard guard;
  painter.save();
  // QPainter applies the latest call to the points first: they are scaled, then turned, then
  // moved. Rotation and scale therefore leave the shape's origin at (x_, y_).
  painter.translate(x_, y_);
  if (rotation_ != 0 && std::isfinite(rotation_)) painter.rotate(rotation_ * 180 / std::numbers::pi);
  if (scale_ != 1 && std::isfinite(scale_)) painter.scale(scale_, scale_);
  renderShape(painter, fontDevice);
  painter.restore();
}

// ---------------------------------------------------------------------------
// RectShape
// ---------------------------------------------------------------------------

void RectShape::renderShape(QPainter& p, const QPaintDevice*) const {
  // Written as a negated test so that NaN sizes are rejected along with zero and negative ones.
  if (!(width_ > 0 && height_ > 0)) return;
  const QRectF r(-width_ / 2, -height_ / 2, width_, height_);
  if (hasFill()) p.fillRect(r, withOpacity(FillColor(), FillOpacity()));
  if (hasBorder()) {
    p.setPen(QPen(withOpacity(BorderColor(), BorderOpacity()), BorderWidth(), Qt::SolidLine,
                  Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The stroke is centred on the edge: a width of 10 with a border of 2 covers -6 to 6.
    p.drawRect(r);
  }
}

// ---------------------------------------------------------------------------
// TextShape
// ---------------------------------------------------------------------------

void TextShape::renderShape(QPainter& p, const QPaintDevice* fontDevice) const {
  if (text_.isEmpty() || !hasFill()) return;
  const QFont font = MakeFont(fontName_, fontSize_, fontUnit_, bold_, italic_, underline_, fontDevice);
  // Measured for the same device the font was made for, so the alignment offsets match the font's
  // resolved size.
  const QFontMetricsF fm(font, fontDevice);
  const double w = fm.horizontalAdvance(text_);
  double x = 0;
  if (hAlign_ == Alignment::Center) x = -w / 2;
  if (hAlign_ == Alignment::Right) x = -w;
  double baseline = 0;
  // Converts the anchor to a baseline, with y growing downwards. For ascent 12 and descent 4, Top
  // gives 12, Bottom -4 and Center 4, which spreads the text from -8 to 8. Other values keep the
  // baseline on the anchor.
  switch (vAlign_) {
    case Alignment::Top: baseline = fm.ascent(); break;
    case Alignment::Center: baseline = (fm.ascent() - fm.descent()) / 2; break;
    case Alignment::Bottom: baseline = -fm.descent(); break;
    default: break;
  }
  p.setFont(font);
  p.setPen(withOpacity(FillColor(), FillOpacity()));
  p.drawText(QPointF(x, baseline), text_);
}

// ---------------------------------------------------------------------------
// CurveShape and FigureShape
// ---------------------------------------------------------------------------

void CurveShape::Order(int order) { order_ = std::clamp(order, 0, 2); }

double CurveShape::ControlX(int index) const {
  if (index < 0 || index > 1) throw OutOfBoundsException(QStringLiteral("A curve has control points 0 and 1"));
  return cx_[index];
}
void CurveShape::ControlX(int index, double x) {
  if (index < 0 || index > 1) throw OutOfBoundsException(QStringLiteral("A curve has control points 0 and 1"));
  cx_[index] = x;
}
double CurveShape::ControlY(int index) const {
  if (index < 0 || index > 1) throw OutOfBoundsException(QStringLiteral("A curve has control points 0 and 1"));
  return cy_[index];
}
void CurveShape::ControlY(int index, double y) {
  if (index < 0 || index > 1) throw OutOfBoundsException(QStringLiteral("A curve has control points 0 and 1"));
  cy_[index] = y;
}

namespace {

// Expects the path to stand at the segment's start already. Control points the order doesn't need
// are ignored.
void addSegment(QPainterPath& path, double x2, double y2, int order, const double* cx, const double* cy) {
  if (order == 1)
    path.quadTo(cx[0], cy[0], x2, y2);
  else if (order == 2)
    path.cubicTo(cx[0], cy[0], cx[1], cy[1], x2, y2);
  else
    path.lineTo(x2, y2);
}

}  // namespace

void CurveShape::renderShape(QPainter& p, const QPaintDevice*) const {
  if (!hasBorder()) return;
  // Placement put the origin on the start point (X, Y).
  const double ox = X();
  const double oy = Y();
  // End and control points are stored in the same coordinates as X and Y, so the start is
  // subtracted: X 10 and X2 30 end the curve at 20.
  const double cx[2] = {cx_[0] - ox, cx_[1] - ox};
  const double cy[2] = {cy_[0] - oy, cy_[1] - oy};
  QPainterPath path;
  path.moveTo(0, 0);
  addSegment(path, x2_ - ox, y2_ - oy, order_, cx, cy);
  p.strokePath(path, QPen(withOpacity(BorderColor(), BorderOpacity()), BorderWidth()));
}

void FigureShape::AddLine(double x1, double y1, double x2, double y2) {
  segments_.push_back({x1, y1, x2, y2, 0, {0, 0}, {0, 0}});
}

// Copies the geometry, so later changes to the curve don't reach the figure. Its rotation, scale,
// colours and opacities are not taken over.
void FigureShape::AddCurve(const Ref<CurveShape>& curve) {
  const CurveShape& c = *curve;
  segments_.push_back({c.X(), c.Y(), c.x2_, c.y2_, c.order_, {c.cx_[0], c.cx_[1]}, {c.cy_[0], c.cy_[1]}});
}

// The reference points into the vector; adding another segment may invalidate it.
const FigureShape::Segment& FigureShape::SegmentAt(int index) const {
  if (index < 0 || index >= Count())
    throw OutOfBoundsException(QStringLiteral("No segment at index %1 of the figure").arg(index));
  return segments_[size_t(index)];
}

void FigureShape::renderShape(QPainter& p, const QPaintDevice*) const {
  if (segments_.empty()) return;
  QPainterPath path;
  // With the winding rule, areas that overlap in the same direction stay filled instead of
  // becoming holes.
  path.setFillRule(Qt::WindingFill);
  path.moveTo(segments_.front().x1, segments_.front().y1);
  for (const Segment& s : segments_) {
    // Segments join end to start; a gap is bridged by a straight line.
    if (path.currentPosition() != QPointF(s.x1, s.y1)) path.lineTo(s.x1, s.y1);
    addSegment(path, s.x2, s.y2, s.order, s.cx, s.cy);
  }
  // Joins the last end to the first start, so the border also runs along the closing edge.
  path.closeSubpath();
  if (hasFill()) p.fillPath(path, withOpacity(FillColor(), FillOpacity()));
  if (hasBorder())
    p.strokePath(path, QPen(withOpacity(BorderColor(), BorderOpacity()), BorderWidth(), Qt::SolidLine,
                            Qt::FlatCap, Qt::MiterJoin));
}

// ---------------------------------------------------------------------------
// PixmapShape and Group2D
// ---------------------------------------------------------------------------

void PixmapShape::renderShape(QPainter& p, const QPaintDevice*) const {
  if (!image_) return;
  Picture& pic = *image_;
  const double w = pic.PointWidth();
  const double h = pic.PointHeight();
  const QTransform t = p.combinedTransform();
  // The lengths of the transformed unit vectors give the scale independently of rotation: doubled
  // and turned by 90 degrees, m11 is 0 and m12 is 2, giving 2. The larger axis decides which
  // representation is requested.
  const double scale = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
  const QImage img = pic.BestRepresentation(w, h, scale)->ToQImage();
  p.drawImage(QRectF(-w / 2, -h / 2, w, h), img);
}

void Group2D::AddObject(Ref<Object2D> object) {
  if (!object) throw NilObjectException(QStringLiteral("A group cannot hold a Nil shape"));
  // Catches only direct self-membership; longer cycles are left to the depth limit in Render.
  // Adding the same shape twice is allowed and draws it twice.
  if (object.get() == this) throw InvalidArgumentException(QStringLiteral("A group cannot hold itself"));
  items_.push_back(std::move(object));
}

// Matches by object identity, not by equal contents.
void Group2D::RemoveObject(const Ref<Object2D>& object) {
  items_.erase(std::remove_if(items_.begin(), items_.end(),
                              [&](const Ref<Object2D>& o) { return o.get() == object.get(); }),
               items_.end());
}

Ref<Object2D> Group2D::Item(int index) const {
  if (index < 0 || index >= Count())
    throw OutOfBoundsException(QStringLiteral("No shape at index %1 of the group").arg(index));
  return items_[size_t(index)];
}

// Later items paint over earlier ones. Render restores the painter after each, so no item inherits
// a sibling's placement; the group's own colours and opacities are not applied.
void Group2D::renderShape(QPainter& p, const QPaintDevice* fontDevice) const {
  for (const Ref<Object2D>& o : items_) o->Render(p, fontDevice);
}

}  // namespace fw
