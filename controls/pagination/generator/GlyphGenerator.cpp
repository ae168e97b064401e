// Writes the navigation glyphs as base64 PNG text constants into a header:
// black chevrons with grey smoothed edges on white, at 16 pixels (8-bit
// grey), 32 pixels (4-bit indexed, eleven greys) and 48 pixels (8-bit grey).
// Run at build time; its output is never committed.
//
//   pagination_glyphgen <output header>

#include "framework/graphics/glyphgen/GlyphTool.h"

#include <QPainter>
#include <QPainterPath>

enum class Glyph { First, Previous, Next, Last };

namespace {

// One chevron pointing left with its tip at column tip: two 45-degree
// strokes meeting at half height, about a pixel from top and bottom.
void chevron(QPainterPath& path, double tip, double size) {
  const double half = size / 2, reach = half - size / 16.0 - size / 16.0;
  path.moveTo(tip + reach, half - reach);
  path.lineTo(tip, half);
  path.lineTo(tip + reach, half + reach);
}

QImage draw(Glyph glyph, int size) {
  const QImage image = glyphgen::Paint(
      size,
      [&](QPainter& p) {
        const double stroke = size / 8.0;
        QPainterPath path;
        const bool dbl = glyph == Glyph::First || glyph == Glyph::Last;
        const double reach = size / 2.0 - size / 8.0;
        if (dbl) {
          chevron(path, stroke, size);
          chevron(path, stroke + reach * 0.75, size);
        } else {
          chevron(path, (size - reach) / 2, size);
        }
        if (glyph == Glyph::Next || glyph == Glyph::Last) {
          QTransform mirror(-1, 0, 0, 1, size, 0);
          path = mirror.map(path);
        }
        p.strokePath(path, QPen(Qt::black, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      },
      Qt::white, QImage::Format_RGB32);
  // 8-bit grey at 16 and 48 pixels, 4-bit indexed greys at 32.
  QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  if (size != 32) return grey;
  QList<QRgb> palette;
  for (int i = 0; i <= 10; ++i) palette.append(qRgb(i * 255 / 10, i * 255 / 10, i * 255 / 10));
  return grey.convertToFormat(QImage::Format_Indexed8, palette);
}

}  // namespace

int main(int argc, char** argv) {
  return glyphgen::Run(argc, argv, "pagination_glyphgen", "KestovaPaginationGlyphData", [](glyphgen::Header& h) {
    const char* names[] = {"First", "Previous", "Next", "Last"};
    for (int g = 0; g < 4; ++g)
      for (int size : {16, 32, 48})
        h.Constant("k" + QByteArray(names[g]) + QByteArray::number(size), glyphgen::GreyPng(draw(Glyph(g), size)));
  });
}
