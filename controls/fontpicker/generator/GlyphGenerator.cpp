// Writes the font picker's icons as base64 PNG text constants into a
// header: black glyphs on clear with anti-aliased edges, their form in the
// alpha channel, three sizes each (1x, 2x, 3x). Run at build time; its
// output is never committed.
//
//   fontpicker_glyphgen <output header>

#include "framework/graphics/glyphgen/GlyphTool.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

enum class Glyph { StarEmpty, StarFull, Check, Search };

// A five-pointed star, one point up, inside a box of side `size`.
QPainterPath starPath(double size) {
  QPainterPath p;
  const double cx = size / 2, cy = size * 0.53, outer = size * 0.5, inner = outer * 0.42;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const QPointF q(cx + r * std::cos(a), cy + r * std::sin(a));
    if (i == 0)
      p.moveTo(q);
    else
      p.lineTo(q);
  }
  p.closeSubpath();
  return p;
}

void draw(QPainter& painter, Glyph glyph, int size) {
  const double s = size;
  const double pen = std::max(1.0, s / 12.0);
  QPen stroke(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  switch (glyph) {
    case Glyph::StarEmpty: {
      QPainterPath path = starPath(s - pen);
      path.translate(pen / 2, pen / 2);
      painter.strokePath(path, stroke);
      break;
    }
    case Glyph::StarFull:
      painter.fillPath(starPath(s), Qt::black);
      break;
    case Glyph::Check: {
      QPainterPath path;
      path.moveTo(0.12 * s, 0.55 * s);
      path.lineTo(0.40 * s, 0.82 * s);
      path.lineTo(0.88 * s, 0.20 * s);
      stroke.setWidthF(std::max(1.5, s / 7.0));
      painter.strokePath(path, stroke);
      break;
    }
    case Glyph::Search: {
      // The lens at the upper left, the handle towards the lower right.
      painter.setPen(stroke);
      painter.setBrush(Qt::NoBrush);
      const double d = 0.62 * s - pen;
      painter.drawEllipse(QRectF(pen / 2 + 0.04 * s, pen / 2 + 0.04 * s, d, d));
      stroke.setWidthF(pen * 1.6);
      painter.setPen(stroke);
      painter.drawLine(QPointF(0.60 * s, 0.60 * s), QPointF(0.92 * s, 0.92 * s));
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return glyphgen::Run(argc, argv, "fontpicker_glyphgen", "KestovaFontPickerGlyphData", [](glyphgen::Header& h) {
    struct Entry {
      const char* name;
      Glyph glyph;
      int sizes[3];
    };
    // The pixel sizes of the three representations, smallest first.
    const Entry entries[] = {
        {"FavoriteEmpty", Glyph::StarEmpty, {16, 36, 48}},
        {"FavoriteFull", Glyph::StarFull, {16, 32, 48}},
        {"Check", Glyph::Check, {12, 24, 36}},
        {"Search", Glyph::Search, {16, 26, 48}},
    };
    for (const Entry& e : entries) {
      std::vector<QByteArray> images;
      for (int size : e.sizes)
        images.push_back(glyphgen::AlphaPng(glyphgen::Paint(size, [&](QPainter& p) { draw(p, e.glyph, size); })));
      h.Array("k" + QByteArray(e.name), images);
    }
  });
}
