// Fill and stroke of one outline: solid fill with fill-opacity or a linear
// gradient named by url(#id), then the stroke with width, dashes, cap and join.

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"

#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsPath.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Text.h"
#include "framework/values/XML.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace KestovaSVGTolmar {

using fw::Color;
using fw::Graphics;
using fw::Ref;
using namespace detail;

namespace {

// The settings painting changes, put back when it ends. Only these change,
// so they are kept one by one rather than through SaveState, which would
// also make the next drawing rebuild the font.
class KeptSettings {
 public:
  explicit KeptSettings(Graphics& g)
      : g_(g),
        color_(g.DrawingColor()),
        brush_(g.Brush()),
        pen_(g.PenSize()),
        dash_(g.LineDash()),
        cap_(g.LineCap()),
        join_(g.LineJoin()) {}
  void restore() {
    g_.DrawingColor(color_);
    g_.Brush(brush_);
    g_.PenSize(pen_);
    g_.LineDash(dash_);
    g_.LineCap(cap_);
    g_.LineJoin(join_);
  }

 private:
  Graphics& g_;
  Color color_;
  Ref<fw::GraphicsBrush> brush_;
  double pen_;
  std::vector<double> dash_;
  Graphics::LineCapTypes cap_;
  Graphics::LineJoinTypes join_;
};

// A gradient coordinate: "50%" and "0.5" are the same fraction.
double fraction(const QString& text) {
  if (text.endsWith(QLatin1Char('%'))) return fw::Val(text.left(text.size() - 1)) / 100;
  return fw::Val(text);
}

// Fills with g's brush, or its drawing colour when it has none, through g's
// own painter (which carries all of g's settings): the framework's FillPath
// knows only the non-zero rule, and outlines marked fill-rule="evenodd"
// (hundreds of Bootstrap icons cut their holes that way) need the other; it
// also measures the exact bounds of every curve for shadows, which the
// renderer never sets.
void fillPath(Graphics& g, const QPainterPath& outline) {
  if (outline.isEmpty()) return;
  const QBrush brush = g.Brush() ? g.Brush()->ToQBrush() : QBrush(g.DrawingColor().ToQColor());
  g.QtPainter().fillPath(outline, brush);
}

void fillWithGradient(Graphics& g, const Ref<fw::GraphicsPath>& path, const QPainterPath& outline,
                      const Node& gradient) {
  const fw::Rect bounds = path->Bounds();
  auto at = [&](double origin, double size, const char* attribute) {
    return std::trunc(origin + size * fraction(gradient.attribute(QString::fromLatin1(attribute))));
  };
  auto brush = fw::New<fw::LinearGradientBrush>();
  brush->StartPoint(fw::Point(at(bounds.Left, bounds.Width, "x1"), at(bounds.Top, bounds.Height, "y1")));
  brush->EndPoint(fw::Point(at(bounds.Left, bounds.Width, "x2"), at(bounds.Top, bounds.Height, "y2")));
  for (const Node* stop : gradient.children) {
    if (!stop->isElement() || !isNamed(stop->name, QLatin1String("stop"))) continue;
    brush->GradientStops().emplace_back(fraction(stop->attribute(u"offset")), DetermineStopColor(stop->attribute(u"style")));
  }
  g.Brush(brush);
  fillPath(g, outline);
  g.Brush(nullptr);
}

// ===========================================================================
// Outlines that reach far beyond the surface
// ===========================================================================
//
// The rasteriser walks every piece of an outline, and a curve's cost grows
// with its size even where it lies off the surface: reflected control points
// (S, T) can swing thousands of pixels out. An outline whose control points
// stay within kNearMargin of the surface goes to the rasteriser as it is
// (every icon); a farther one is first flattened where it shows (to
// kFlatness), each piece off the surface replaced by its chord, and cut to
// the surface, which changes nothing on it. A cut stroke starts its dashes
// afresh where it comes back onto the surface.

constexpr double kNearMargin = 64;
// Flattening tolerance and depth for the far case, in device pixels.
constexpr double kFlatness = 0.05;
constexpr int kMaxSplits = 20;

bool overlaps(const QRectF& box, const QRectF& r) {
  return box.left() <= r.right() && box.right() >= r.left() && box.top() <= r.bottom() && box.bottom() >= r.top();
}

QRectF boxOf(const QPointF* p, int n) {
  double l = p[0].x(), r = l, t = p[0].y(), b = t;
  for (int i = 1; i < n; ++i) {
    l = std::min(l, p[i].x());
    r = std::max(r, p[i].x());
    t = std::min(t, p[i].y());
    b = std::max(b, p[i].y());
  }
  return QRectF(QPointF(l, t), QPointF(r, b));
}

// Appends the end points of line pieces standing for the cubic p[0..3]: as
// fine as kFlatness where it can show on r, its chord where it cannot.
void flattenCubic(std::vector<QPointF>& out, const QPointF* p, const QRectF& r, int depth) {
  const QPointF u = 3 * p[1] - 2 * p[0] - p[3];
  const QPointF v = 3 * p[2] - p[0] - 2 * p[3];
  const double flat = std::max(u.x() * u.x(), v.x() * v.x()) + std::max(u.y() * u.y(), v.y() * v.y());
  if (depth == 0 || !(flat > 16 * kFlatness * kFlatness) || !overlaps(boxOf(p, 4), r)) {
    out.push_back(p[3]);
    return;
  }
  const QPointF ab = (p[0] + p[1]) / 2, bc = (p[1] + p[2]) / 2, cd = (p[2] + p[3]) / 2;
  const QPointF abc = (ab + bc) / 2, bcd = (bc + cd) / 2, mid = (abc + bcd) / 2;
  const QPointF first[4] = {p[0], ab, abc, mid};
  const QPointF second[4] = {mid, bcd, cd, p[3]};
  flattenCubic(out, first, r, depth - 1);
  flattenCubic(out, second, r, depth - 1);
}

// The outline's subpaths as polylines, curves flattened for r.
std::vector<std::vector<QPointF>> polylines(const QPainterPath& path, const QRectF& r) {
  std::vector<std::vector<QPointF>> out;
  const int n = path.elementCount();
  for (int i = 0; i < n; ++i) {
    const QPainterPath::Element& e = path.elementAt(i);
    if (e.isMoveTo() || out.empty()) {
      out.emplace_back();
      out.back().push_back(e);
      if (e.isMoveTo()) continue;
    }
    std::vector<QPointF>& line = out.back();
    if (e.isCurveTo() && i + 2 < n) {
      const QPointF p[4] = {line.back(), e, path.elementAt(i + 1), path.elementAt(i + 2)};
      const size_t before = line.size();
      flattenCubic(line, p, r, kMaxSplits);
      chargePathPoints(int64_t(line.size() - before));
      i += 2;
    } else {
      line.push_back(e);
    }
  }
  return out;
}

// One Sutherland-Hodgman pass: the closed polygon cut to one side of an edge.
template <typename Inside, typename Cross>
std::vector<QPointF> clipPass(const std::vector<QPointF>& in, Inside inside, Cross cross) {
  std::vector<QPointF> out;
  if (in.empty()) return out;
  out.reserve(in.size() + 4);
  QPointF prev = in.back();
  bool prevIn = inside(prev);
  for (const QPointF& p : in) {
    const bool pIn = inside(p);
    if (pIn != prevIn) out.push_back(cross(prev, p));
    if (pIn) out.push_back(p);
    prev = p;
    prevIn = pIn;
  }
  return out;
}

// The fill outline cut to r: each closed subpath clipped on its own, which
// keeps every winding number inside r.
QPainterPath clipForFill(const QPainterPath& path, const QRectF& r) {
  QPainterPath out;
  for (std::vector<QPointF> poly : polylines(path, r)) {
    auto atX = [](double x) {
      return [x](const QPointF& a, const QPointF& b) {
        return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
      };
    };
    auto atY = [](double y) {
      return [y](const QPointF& a, const QPointF& b) {
        return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
      };
    };
    poly = clipPass(poly, [&](const QPointF& p) { return p.x() >= r.left(); }, atX(r.left()));
    poly = clipPass(poly, [&](const QPointF& p) { return p.x() <= r.right(); }, atX(r.right()));
    poly = clipPass(poly, [&](const QPointF& p) { return p.y() >= r.top(); }, atY(r.top()));
    poly = clipPass(poly, [&](const QPointF& p) { return p.y() <= r.bottom(); }, atY(r.bottom()));
    if (poly.size() < 3) continue;
    out.moveTo(poly[0]);
    for (size_t k = 1; k < poly.size(); ++k) out.lineTo(poly[k]);
    out.closeSubpath();
  }
  return out;
}

// The stroke outline with what lies off r left out: each line piece cut to
// r (Liang-Barsky), a new subpath wherever a cut breaks it. r is the
// surface grown by what the pen can reach, so nothing that shows changes.
Ref<fw::GraphicsPath> clipForStroke(const QPainterPath& path, const QRectF& r, bool close) {
  std::vector<std::vector<QPointF>> lines = polylines(path, r);
  if (close && !lines.empty() && lines.back().size() > 1) lines.back().push_back(lines.back().front());
  auto out = fw::New<fw::GraphicsPath>();
  for (const std::vector<QPointF>& line : lines) {
    bool open = false;  // the last point written is line[k - 1]'s visible end
    for (size_t k = 1; k < line.size(); ++k) {
      const QPointF a = line[k - 1], d = line[k] - a;
      double t0 = 0, t1 = 1;
      auto edge = [&](double p, double q) {  // keeps p t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
      };
      if (!(edge(-d.x(), a.x() - r.left()) && edge(d.x(), r.right() - a.x()) && edge(-d.y(), a.y() - r.top()) &&
            edge(d.y(), r.bottom() - a.y()))) {
        open = false;
        continue;
      }
      const QPointF from = a + t0 * d, to = a + t1 * d;
      if (!open || t0 > 0) out->MoveToPoint(from.x(), from.y());
      out->AddLineToPoint(to.x(), to.y());
      open = t1 == 1;
    }
  }
  return out;
}

// Qt's rasteriser flattens curves to chords up to a quarter pixel inside
// them, which shrinks every small round shape by a visible margin (a ring
// of an icon at 16 pixels loses 3% of its ink). Fills get their smaller
// curves flattened here instead, to a tolerance that grows with the curve
// (1/400 of its control polygon, at least kFillFlatness), so each loses
// about the same small share of its area, in as few chords as that needs
// (Wang's bound for the cubic's second differences). Curves large enough
// for a quarter pixel to be that share stay curves for Qt, which walks
// fewer pieces for them.
constexpr double kFillFlatness = 0.05;
constexpr double kQtFlatness = 0.25;
constexpr int kMaxChords = 64;

QPainterPath flattenForFill(const QPainterPath& path) {
  QPainterPath out;
  const int n = path.elementCount();
  out.reserve(n * 2);
  QPointF prev(0, 0);
  for (int i = 0; i < n; ++i) {
    const QPainterPath::Element& e = path.elementAt(i);
    if (e.isMoveTo()) {
      out.moveTo(e);
      prev = e;
    } else if (e.isCurveTo() && i + 2 < n) {
      const QPointF p0 = prev, p1 = e, p2 = path.elementAt(i + 1), p3 = path.elementAt(i + 2);
      i += 2;
      const QPointF d1 = p0 - 2 * p1 + p2, d2 = p1 - 2 * p2 + p3;
      const double dd = std::sqrt(std::max(QPointF::dotProduct(d1, d1), QPointF::dotProduct(d2, d2)));
      auto length = [](QPointF d) { return std::sqrt(d.x() * d.x() + d.y() * d.y()); };
      const double polygon = length(p1 - p0) + length(p2 - p1) + length(p3 - p2);
      const double tolerance = std::max(kFillFlatness, polygon / 400);
      const double chords = std::ceil(std::sqrt(0.75 * dd / tolerance));
      if (!(tolerance < kQtFlatness && chords <= kMaxChords)) {
        out.cubicTo(p1, p2, p3);
        prev = p3;
        continue;
      }
      const int k = chords >= 1 ? int(chords) : 1;
      for (int j = 1; j < k; ++j) {
        const double t = double(j) / k, u = 1 - t;
        out.lineTo(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
      }
      out.lineTo(p3);
      prev = p3;
    } else {
      out.lineTo(e);
      prev = e;
    }
  }
  return out;
}

// What rasterising the outline on r costs. Its edges cross about C cells
// of r (the width and height of each piece's control box there, summed),
// and the rasteriser files each crossing in its row's list of cells, which
// it walks: a row holds about C / (rows the outline spans) cells, at most
// the columns it spans. So the cost is the pieces, plus C times that list
// length (divided by the drawing's enlargement, as the painted area is).
void chargeOutline(const QPainterPath& path, const QRectF& r) {
  double pieces = 0, cells = 0;
  double top = r.bottom(), bottom = r.top(), left = r.right(), right = r.left();
  const int n = path.elementCount();
  QPointF prev(0, 0);
  for (int i = 0; i < n; ++i) {
    const QPainterPath::Element& e = path.elementAt(i);
    QRectF box;
    if (e.isCurveTo() && i + 2 < n) {
      const QPointF p[4] = {prev, e, path.elementAt(i + 1), path.elementAt(i + 2)};
      box = boxOf(p, 4);
      prev = p[3];
      i += 2;
    } else {
      const QPointF p[2] = {prev, e};
      box = boxOf(p, 2);
      prev = e;
      if (e.isMoveTo()) continue;
    }
    ++pieces;
    if (!overlaps(box, r)) continue;
    const double boxTop = std::max(box.top(), r.top()), boxBottom = std::min(box.bottom(), r.bottom());
    cells += std::min(box.right(), r.right()) - std::max(box.left(), r.left()) + boxBottom - boxTop;
    top = std::min(top, boxTop);
    bottom = std::max(bottom, boxBottom);
    left = std::min(left, std::max(box.left(), r.left()));
    right = std::max(right, std::min(box.right(), r.right()));
  }
  const double rowCells = std::min(right - left + 2, cells / std::max(1.0, bottom - top));
  chargeOutlineWork(4 * pieces, cells * (1 + rowCells / 8));
}

}  // namespace

void RenderPath(fw::Graphics& g, const fw::Ref<fw::GraphicsPath>& path, const Style& style,
                double scale, bool close, bool fill, bool stroke) {
  KeptSettings kept(g);
  const QPainterPath& outline = path->ToQPainterPath();
  const QRectF extent = outline.controlPointRect();
  const QRectF surface(0, 0, g.Width(), g.Height());
  const QRectF near = surface.adjusted(-kNearMargin, -kNearMargin, kNearMargin, kNearMargin);
  // Compared side by side: QRectF::contains takes a line's flat box for
  // empty; NaN counts as far.
  const bool far = !(extent.left() >= near.left() && extent.right() <= near.right() && extent.top() >= near.top() &&
                     extent.bottom() <= near.bottom());
  const bool evenOdd = isNamed(LookupString(style, QStringLiteral("fill-rule"), QString()), QLatin1String("evenodd"));
  // The outline the fill hands to the rasteriser, made once, with its rule.
  QPainterPath filled;
  auto fillOutline = [&]() -> const QPainterPath& {
    if (filled.isEmpty()) {
      filled = far ? clipForFill(outline, surface.adjusted(-1, -1, 1, 1)) : flattenForFill(outline);
      filled.setFillRule(evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
      chargeOutline(filled, surface);
    }
    return filled;
  };

  // ---- Fill -------------------------------------------------------------
  QString fillText = LookupString(style, QStringLiteral("fill"), QStringLiteral("#000000"));
  const Node* fillElement = nullptr;
  double opacity = 1;
  if (startsWithCI(fillText, QLatin1String("url("))) {
    const QString key = fillText.mid(4, fillText.size() - 5);
    fillElement = findNode(key);
  } else if (!paintsNothing(fillText) && style.HasKey(QStringLiteral("fill-opacity"))) {
    const double o = fw::Val(style.Value(QStringLiteral("fill-opacity")));
    if (o == 0)
      fillText = QStringLiteral("none");
    else
      opacity = o;
  }
  if (!fillElement) {
    if (!paintsNothing(fillText) && fill) {
      const Color c = determineColor(fillText);
      g.DrawingColor(Color::RGB(c.Red(), c.Green(), c.Blue(), transparencyOf(opacity)));
      chargePaintedArea(extent, g.Width(), g.Height());
      fillPath(g, fillOutline());
    }
  } else {
    chargePaintedArea(extent, g.Width(), g.Height());
    if (!isNamed(fillElement->name, QLatin1String("linearGradient"))) {
      // A radial gradient, a pattern or a shape: whatever colour g holds.
      fillPath(g, fillOutline());
      g.Brush(nullptr);
    } else {
      fillWithGradient(g, path, fillOutline(), *fillElement);
    }
  }

  // ---- Stroke -----------------------------------------------------------
  const QString strokeText = LookupString(style, QStringLiteral("stroke"), QString());
  const double width = LookupDouble(style, QStringLiteral("stroke-width"), 1) * scale;
  if (!paintsNothing(strokeText) && !strokeText.isEmpty() && width > 0 && stroke) {
    if (style.HasKey(QStringLiteral("stroke-dasharray"))) {
      QString dashes = style.Value(QStringLiteral("stroke-dasharray"));
      while (dashes.contains(QLatin1String("  "))) dashes.replace(QLatin1String("  "), QLatin1String(" "));
      std::vector<double> pattern;
      for (const QString& piece : dashes.split(QLatin1Char(' '))) pattern.push_back(fw::Val(piece) * scale / width);
      g.LineDash(std::move(pattern));
    }
    const QString cap = style.Lookup(QStringLiteral("stroke-linecap"), QString());
    if (isNamed(cap, QLatin1String("round")))
      g.LineCap(Graphics::LineCapTypes::Round);
    else if (isNamed(cap, QLatin1String("square")))
      g.LineCap(Graphics::LineCapTypes::Square);
    else
      g.LineCap(Graphics::LineCapTypes::Butt);
    const QString join = style.Lookup(QStringLiteral("stroke-linejoin"), QString());
    if (isNamed(join, QLatin1String("miter")))
      g.LineJoin(Graphics::LineJoinTypes::Miter);
    else if (isNamed(join, QLatin1String("bevel")))
      g.LineJoin(Graphics::LineJoinTypes::Bevel);
    else if (isNamed(join, QLatin1String("round")))
      g.LineJoin(Graphics::LineJoinTypes::Round);
    g.DrawingColor(determineColor(strokeText));
    g.PenSize(width);
    // Huge pens are clipped like everything else; what they can cover is
    // the outline's box grown by the pen on every side.
    chargePaintedArea(extent.adjusted(-width, -width, width, width), g.Width(), g.Height());
    // Joins reach out at most the miter limit's half widths; the pen and a
    // pixel beyond that changes nothing on the surface.
    const double reach = std::isfinite(width) ? 4 * width + 2 : 1e300;
    if (far && reach < 1e6) {
      const QRectF around = surface.adjusted(-reach, -reach, reach, reach);
      const Ref<fw::GraphicsPath> cut = clipForStroke(outline, around, close);
      chargeOutline(cut->ToQPainterPath(), around);
      g.DrawPath(cut, false);
    } else {
      chargeOutline(outline, surface.adjusted(-width, -width, width, width));
      g.DrawPath(path, close);
    }
  }
  kept.restore();
}

}  // namespace KestovaSVGTolmar
