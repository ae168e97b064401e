// Basic shapes: rect, circle, ellipse, line, polygon and polyline. Each builds
// one outline whose points are already mapped through the element's matrix,
// so rotation and skew shape the outline exactly, and hands it to RenderPath.

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"

#include "framework/graphics/GraphicsPath.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Text.h"

#include <cmath>

namespace KestovaSVGTolmar {

using fw::GraphicsPath;
using fw::Ref;
using namespace detail;

namespace {

// Adds points mapped through one matrix.
class Outline {
 public:
  // Holds only a reference to the matrix, so the matrix must outlive the outline; the callers pass
  // the one in their local Element, declared before the Outline.
  explicit Outline(const Matrix& m) : m_(m), path_(fw::New<GraphicsPath>()) {}
  void move(double x, double y) {
    mapPoint(x, y, m_);
    path_->MoveToPoint(x, y);
  }
  void line(double x, double y) {
    mapPoint(x, y, m_);
    path_->AddLineToPoint(x, y);
  }
  void curve(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    // All three points go through the matrix. An affine map of a Bézier's control points gives the
    // mapped curve, so the corners need no flattening first.
    mapPoint(c1x, c1y, m_);
    mapPoint(c2x, c2y, m_);
    mapPoint(x, y, m_);
    path_->AddCurveToPoint(c1x, c1y, c2x, c2y, x, y);
  }
  const Ref<GraphicsPath>& path() const { return path_; }

 private:
  const Matrix& m_;
  Ref<GraphicsPath> path_;
};

// The control-point distance of a cubic quarter ellipse, as a fraction of
// the radius: 4/3 (sqrt 2 - 1).
constexpr double kKappa = 0.5522847498307936;

// Circle and ellipse: a fixed 128-gon, every vertex mapped on its own.
void ellipse(const Element& e, fw::Graphics& g, double cx, double cy, double rx, double ry) {
  // One move and 128 lines make 129 points, charged before any is added.
  chargePathPoints(129);
  Outline o(e.matrix);
  o.move(cx + rx * std::cos(0.0), cy + ry * std::sin(0.0));
  for (int k = 1; k <= 128; ++k) {
    // k / 64 counts half turns: k = 32 gives a quarter turn, the vertex at (cx, cy + ry), and k =
    // 128 a full turn, back at the start to within the constant's rounding.
    const double theta = (double(k) / (128.0 / 2)) * 3.1415927;
    o.line(cx + rx * std::cos(theta), cy + ry * std::sin(theta));
  }
  // The path already holds mapped points, so RenderPath gets just the matrix's first entry beside
  // it, not the whole matrix to apply again.
  RenderPath(g, o.path(), e.merged, e.matrix[0], true, true, true);
}

// A "points" entry that is exactly one x,y pair.
bool pairOf(const QString& entry, double& x, double& y) {
  const qsizetype comma = entry.indexOf(QLatin1Char(','));
  // "10,20" passes; "10" and "1,2,3" do not. On false x and y stay unset, so the caller must not
  // read them.
  if (comma < 0 || entry.indexOf(QLatin1Char(','), comma + 1) >= 0) return false;
  x = fw::Val(entry.left(comma));
  y = fw::Val(entry.mid(comma + 1));
  return true;
}

// The outline through the pairs of a "points" list; false when none is a
// pair. Blank entries are skipped, and so is every entry that is not a pair.
bool pointsOutline(const QStringList& entries, Outline& o) {
  bool started = false;
  for (const QString& entry : entries) {
    if (fw::Trim(entry).isEmpty()) continue;
    double x, y;
    if (!pairOf(entry, x, y)) continue;
    // Charged per accepted pair, since the number of points is unknown until the entries have been
    // checked.
    chargePathPoints(1);
    if (started) {
      o.line(x, y);
    } else {
      o.move(x, y);
      started = true;
    }
  }
  // A single pair is enough for true; the outline then holds a move and no line.
  return started;
}

}  // namespace

void render_rect(const Node& node, fw::Graphics& g, const Matrix& matrix,
                 const Style& inherited) {
  const Element e = setUp(node, matrix, inherited);
  const double x = LookupDouble(e.merged, QStringLiteral("x"), 0);
  const double y = LookupDouble(e.merged, QStringLiteral("y"), 0);
  // Read from the merged style: a width in the inherited style serves when the element has none of
  // its own.
  const double width = LookupDouble(e.merged, QStringLiteral("width"), 0);
  const double height = LookupDouble(e.merged, QStringLiteral("height"), 0);
  // Written as a negated test so that NaN is turned away too; width <= 0 would let it through.
  if (!(width > 0) || !(height > 0)) return;
  double rx = LookupDouble(e.merged, QStringLiteral("rx"), 0);
  double ry = LookupDouble(e.merged, QStringLiteral("ry"), 0);
  // A radius of 0 counts as not given and takes the other's value. This must come before the
  // clamping: with width 100, height 40 and rx 30 alone, ry becomes 30 and is then cut to 20,
  // giving corners of 30 by 20.
  if (rx > 0 && ry == 0) ry = rx;
  if (ry > 0 && rx == 0) rx = ry;
  rx = std::min(rx, width / 2);
  ry = std::min(ry, height / 2);
  const double x2 = x + width;
  const double y2 = y + height;
  // The rounded form's count: one move, four lines and four curves of three points each. The plain
  // form is charged the same.
  chargePathPoints(17);
  Outline o(e.matrix);
  if (rx <= 0 && ry <= 0) {
    o.move(x, y);
    o.line(x, y2);
    o.line(x2, y2);
    o.line(x2, y);
  } else {
    const double kx = kKappa * rx;
    const double ky = kKappa * ry;
    o.move(x + rx, y);
    o.line(x2 - rx, y);
    // Top right corner. With x2 = 100 and rx = 10 the curve leaves (90, y) with its first control
    // point at about 95.52, kx further along the edge.
    o.curve(x2 - rx + kx, y, x2, y + ry - ky, x2, y + ry);
    o.line(x2, y2 - ry);
    o.curve(x2, y2 - ry + ky, x2 - rx + kx, y2, x2 - rx, y2);
    o.line(x + rx, y2);
    o.curve(x + rx - kx, y2, x, y2 - ry + ky, x, y2 - ry);
    o.line(x, y + ry);
    o.curve(x, y + ry - ky, x + rx - kx, y, x + rx, y);
  }
  RenderPath(g, o.path(), e.merged, e.matrix[0], true, true, true);
}

void render_circle(const Node& node, fw::Graphics& g, const Matrix& matrix,
                   const Style& inherited) {
  const Element e = setUp(node, matrix, inherited);
  const double cx = LookupDouble(e.merged, QStringLiteral("cx"), 0);
  const double cy = LookupDouble(e.merged, QStringLiteral("cy"), 0);
  const double r = LookupDouble(e.merged, QStringLiteral("r"), 0);
  if (!(r > 0)) return;
  ellipse(e, g, cx, cy, r, r);
}

void render_ellipse(const Node& node, fw::Graphics& g, const Matrix& matrix,
                    const Style& inherited) {
  const Element e = setUp(node, matrix, inherited);
  const double cx = LookupDouble(e.merged, QStringLiteral("cx"), 0);
  const double cy = LookupDouble(e.merged, QStringLiteral("cy"), 0);
  const double rx = LookupDouble(e.merged, QStringLiteral("rx"), 0);
  const double ry = LookupDouble(e.merged, QStringLiteral("ry"), 0);
  // Unlike a rect's corner radii, a missing radius is not taken from the other one: nothing is
  // drawn.
  if (!(rx > 0 && ry > 0)) return;
  ellipse(e, g, cx, cy, rx, ry);
}

void render_line(const Node& node, fw::Graphics& g, const Matrix& matrix,
                 const Style& inherited) {
  const Element e = setUp(node, matrix, inherited);
  const double x1 = LookupDouble(e.merged, QStringLiteral("x1"), 0);
  const double y1 = LookupDouble(e.merged, QStringLiteral("y1"), 0);
  const double x2 = LookupDouble(e.merged, QStringLiteral("x2"), 0);
  const double y2 = LookupDouble(e.merged, QStringLiteral("y2"), 0);
  chargePathPoints(2);
  Outline o(e.matrix);
  o.move(x1, y1);
  o.line(x2, y2);
  RenderPath(g, o.path(), e.merged, e.matrix[0], false, false, true);
}

void render_polygon(const Node& node, fw::Graphics& g, const Matrix& matrix,
                    const Style& inherited) {
  const Element e = setUp(node, matrix, inherited);
  const QStringList entries = fw::Split(LookupString(e.merged, QStringLiteral("points"), QString()));
  Outline o(e.matrix);
  if (!pointsOutline(entries, o)) return;
  // The last point is not joined to the first here; the first flag is what sets this call apart
  // from the polyline's.
  RenderPath(g, o.path(), e.merged, e.matrix[0], true, true, true);
}

void render_polyline(const Node& node, fw::Graphics& g, const Matrix& matrix,
                     const Style& inherited) {
  const Element e = setUp(node, matrix, inherited);
  const QStringList entries = fw::Split(LookupString(e.merged, QStringLiteral("points"), QString()));
  // Counts the raw entries, before pointsOutline skips any.
  if (entries.size() < 2) return;
  Outline o(e.matrix);
  if (!pointsOutline(entries, o)) return;
  RenderPath(g, o.path(), e.merged, e.matrix[0], false, true, true);
}

}  // namespace KestovaSVGTolmar
