// Writes the rating's star and heart glyphs as base64 PNG text constants
// into a header: black shapes on clear, their form in the alpha channel. The
// outlines at 16 pixels are grey with alpha, every other image an 8-bit
// palette with per-entry transparency. Run at build time; its output is
// never committed.
//
//   rating_glyphgen <output header>

#include "framework/graphics/glyphgen/GlyphTool.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

enum class Shape { Star, Heart };
enum class Role { Solid, Outline, Half };

namespace {

// A five-pointed star, one point up, touching all four edges of the box.
QPainterPath starPath(double size) {
  QPainterPath p;
  const double outer = 1.0, inner = 0.382;
  QPointF pts[10];
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    pts[i] = {r * std::cos(a), r * std::sin(a)};
    minX = std::min(minX, pts[i].x());
    maxX = std::max(maxX, pts[i].x());
    minY = std::min(minY, pts[i].y());
    maxY = std::max(maxY, pts[i].y());
  }
  for (int i = 0; i < 10; ++i) {
    const QPointF q((pts[i].x() - minX) / (maxX - minX) * size, (pts[i].y() - minY) / (maxY - minY) * size);
    if (i == 0)
      p.moveTo(q);
    else
      p.lineTo(q);
  }
  p.closeSubpath();
  return p;
}

// A heart, full width, its lobes near the top.
QPainterPath heartPath(double size) {
  QPainterPath p;
  const double s = size;
  p.moveTo(0.5 * s, 0.9 * s);
  p.cubicTo(0.2 * s, 0.65 * s, 0.0, 0.5 * s, 0.0, 0.3 * s);
  p.cubicTo(0.0, 0.12 * s, 0.12 * s, 0.06 * s, 0.27 * s, 0.06 * s);
  p.cubicTo(0.38 * s, 0.06 * s, 0.46 * s, 0.12 * s, 0.5 * s, 0.22 * s);
  p.cubicTo(0.54 * s, 0.12 * s, 0.62 * s, 0.06 * s, 0.73 * s, 0.06 * s);
  p.cubicTo(0.88 * s, 0.06 * s, s, 0.12 * s, s, 0.3 * s);
  p.cubicTo(s, 0.5 * s, 0.8 * s, 0.65 * s, 0.5 * s, 0.9 * s);
  p.closeSubpath();
  return p;
}

void draw(QPainter& painter, Shape shape, Role role, int size) {
  const double pen = size / 16.0;
  // The outline's stroke lies wholly inside the glyph's box.
  QPainterPath path = shape == Shape::Star ? starPath(size - pen) : heartPath(size - pen);
  path.translate(pen / 2, pen / 2);
  switch (role) {
    case Role::Solid:
      painter.fillPath(path, Qt::black);
      break;
    case Role::Outline:
      painter.strokePath(path, QPen(Qt::black, pen));
      break;
    case Role::Half:
      painter.save();
      painter.setClipRect(QRectF(0, 0, size / 2.0, size));
      painter.fillPath(path, Qt::black);
      painter.restore();
      painter.strokePath(path, QPen(Qt::black, pen));
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return glyphgen::Run(argc, argv, "rating_glyphgen", "KestovaRatingGlyphData", [](glyphgen::Header& h) {
    const char* shapes[] = {"Star", "Heart"};
    const char* roles[] = {"Solid", "Outline", "Half"};
    for (int sh = 0; sh < 2; ++sh)
      for (int r = 0; r < 3; ++r)
        for (int size : {16, 32}) {
          const QImage glyph =
              glyphgen::Paint(size, [&](QPainter& p) { draw(p, Shape(sh), Role(r), size); });
          const bool greyAlpha = r == int(Role::Outline) && size == 16;
          h.Constant("k" + QByteArray(shapes[sh]) + roles[r] + QByteArray::number(size),
                     greyAlpha ? glyphgen::AlphaPng(glyph) : glyphgen::AlphaPalettePng(glyph));
        }
  });
}
