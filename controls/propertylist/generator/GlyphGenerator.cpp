// Writes the property list's sixteen glyphs as base64 PNG text constants into
// a header: the six button pictures at 16 and 32 pixels (browse dots, edit
// pencil, number sign, pop-up chevron, ticked and empty box) and the four
// expand and collapse marks, each black on a transparent ground, the shape
// in the alpha channel. Run at build time; its output is never committed.
//
//   propertylist_glyphgen <output header>

#include "framework/graphics/glyphgen/GlyphTool.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QImage glyph(int size, const std::function<void(QPainter&)>& draw) {
  return glyphgen::Paint(size, draw, Qt::transparent, QImage::Format_ARGB32);
}

// Removes the shape from what is drawn already.
void cut(QPainter& p, const std::function<void(QPainter&)>& shape) {
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  shape(p);
  p.restore();
}

// The base square: 16 px covers (0,0)-(14,14) with a faint shadow in the
// column to its right and (unless the pencil's) the row below; 32 px covers
// the whole picture, its last row and column half clear.
void square(QPainter& p, int size, bool shadowBelow = true) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  if (size == 16) {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, 15, 15), 2, 2);
    p.drawPath(path);
    p.fillRect(QRect(15, 1, 1, shadowBelow ? 15 : 14), QColor(0, 0, 0, 70));
    if (shadowBelow) p.fillRect(QRect(1, 15, 14, 1), QColor(0, 0, 0, 70));
  } else {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, 31.5, 31.5), 4, 4);
    p.drawPath(path);
  }
}

// Three dots in a row: 4 x 4 at 16 px, 8 x 8 at 32 px.
QImage browse(int size) {
  return glyph(size, [size](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (size == 16) {
      for (int x : {0, 6, 12}) p.drawEllipse(QRectF(x, 6, 4, 4));
    } else {
      for (int x : {1, 12, 23}) p.drawEllipse(QRectF(x, 12, 8, 8));
    }
  });
}

// The square with a tick cut out: short stroke at the left, long stroke to
// the upper right.
QImage checked(int size) {
  return glyph(size, [size](QPainter& p) {
    square(p, size);
    cut(p, [size](QPainter& c) {
      QPainterPath tick;
      if (size == 16) {
        tick.moveTo(3, 7.5);
        tick.lineTo(6, 10.2);
        tick.lineTo(11.8, 3.8);
        c.strokePath(tick, QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      } else {
        tick.moveTo(5.5, 15.5);
        tick.lineTo(12, 23.5);
        tick.lineTo(25.5, 9.5);
        c.strokePath(tick, QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      }
    });
  });
}

QImage unchecked(int size) {
  return glyph(size, [size](QPainter& p) { square(p, size); });
}

// The square with a pencil cut out, point at the lower left.
QImage edit(int size) {
  return glyph(size, [size](QPainter& p) {
    square(p, size, false);
    cut(p, [size](QPainter& c) {
      const double k = size / 16.0;
      c.setTransform(QTransform::fromScale(k, k));
      c.setPen(Qt::NoPen);
      c.setBrush(Qt::black);
      QPainterPath pencil;
      if (size == 16) {
        pencil.moveTo(2, 13);      // the point
        pencil.lineTo(3, 9.6);
        pencil.lineTo(9.6, 3);
        pencil.lineTo(13, 6.4);
        pencil.lineTo(6.4, 13);
      } else {
        pencil.moveTo(2.5, 13.5);
        pencil.lineTo(3.2, 10);
        pencil.lineTo(9.8, 3.2);
        pencil.lineTo(13, 6.4);
        pencil.lineTo(6.2, 12.9);
      }
      pencil.closeSubpath();
      c.drawPath(pencil);
    });
  });
}

// The square with a number sign cut out.
QImage integer(int size) {
  return glyph(size, [size](QPainter& p) {
    square(p, size);
    cut(p, [size](QPainter& c) {
      if (size == 16) {
        for (int x : {5, 9}) c.fillRect(QRect(x, 3, 1, 9), Qt::black);
        for (int y : {5, 9}) c.fillRect(QRect(3, y, 9, 1), Qt::black);
      } else {
        for (int x : {11, 17}) c.fillRect(QRect(x, 6, 2, 18), Qt::black);
        for (int y : {11, 17}) c.fillRect(QRect(6, y, 18, 2), Qt::black);
      }
    });
  });
}

// A downward chevron without a square.
QImage popup(int size) {
  return glyph(size, [size](QPainter& p) {
    QPainterPath v;
    if (size == 16) {
      v.moveTo(2, 4.5);
      v.lineTo(7.5, 10);
      v.lineTo(13, 4.5);
      p.strokePath(v, QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    } else {
      v.moveTo(2, 9);
      v.lineTo(14.5, 21.5);
      v.lineTo(27, 9);
      p.strokePath(v, QPen(Qt::black, 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
  });
}

// The expand and collapse marks: a rounded square outline with a minus
// (expanded) or a plus (collapsed) inside.
QImage mark(int size, bool expanded) {
  return glyph(size, [size, expanded](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    if (size == 16) {
      p.setPen(QPen(Qt::black, 1));
      p.drawRoundedRect(QRectF(1.5, 2.5, 11, 11), 2, 2);
      if (expanded) {
        p.fillRect(QRect(3, 7, 8, 1), Qt::black);
      } else {
        p.fillRect(QRect(3, 7, 8, 2), Qt::black);
        p.fillRect(QRect(6, 4, 2, 8), Qt::black);
      }
    } else {
      p.setPen(QPen(Qt::black, 2));
      p.drawRoundedRect(QRectF(4, 4, 23, 23), 4, 4);
      if (expanded) {
        p.fillRect(QRect(7, 15, 17, 2), Qt::black);
      } else {
        p.fillRect(QRect(8, 15, 14, 2), Qt::black);
        p.fillRect(QRect(14, 9, 2, 14), Qt::black);
      }
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  return glyphgen::Run(argc, argv, "propertylist_glyphgen", "KestovaPropertyListGlyphData", [](glyphgen::Header& h) {
    for (int size : {16, 32}) {
      const QByteArray n = QByteArray::number(size);
      h.Constant("kBrowse" + n, glyphgen::AlphaPng(browse(size)));
      h.Constant("kEdit" + n, glyphgen::AlphaPng(edit(size)));
      h.Constant("kInt" + n, glyphgen::AlphaPng(integer(size)));
      h.Constant("kPopup" + n, glyphgen::AlphaPng(popup(size)));
      h.Constant("kChecked" + n, glyphgen::AlphaPng(checked(size)));
      h.Constant("kUnchecked" + n, glyphgen::AlphaPng(unchecked(size)));
      h.Constant("kExpanded" + n, glyphgen::AlphaPng(mark(size, true)));
      h.Constant("kCollapsed" + n, glyphgen::AlphaPng(mark(size, false)));
    }
  });
}
