// Writes the rating's star and heart glyphs as base64 PNG text constants
// into a header: black shapes on clear, their form in the alpha channel. The
// outlines at 16 pixels are grey with alpha, every other image an 8-bit
// palette with per-entry transparency. Run at build time; its output is
// never committed.
//
//   rating_glyphgen <output header>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <numbers>
#include <vector>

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

QImage draw(Shape shape, Role role, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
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
  return image;
}


void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}
void flushNothing(png_structp) {}

// The glyph's alpha as grey with alpha (grey 0) or as a palette of black
// entries, one per alpha level, with their transparency.
QByteArray encode(const QImage& glyph, bool greyAlpha) {
  const QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
  QByteArray bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &bytes, appendBytes, flushNothing);
  png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
               greyAlpha ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette(256, png_color{0, 0, 0});
  std::vector<png_byte> alphas(256);
  for (int i = 0; i < 256; ++i) alphas[size_t(i)] = png_byte(i);
  if (!greyAlpha) {
    png_set_PLTE(png, info, palette.data(), 256);
    png_set_tRNS(png, info, alphas.data(), 256, nullptr);
  }
  png_write_info(png, info);
  std::vector<png_byte> row(size_t(image.width()) * 2);
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (greyAlpha) {
        row[size_t(x) * 2] = 0;
        row[size_t(x) * 2 + 1] = png_byte(qAlpha(line[x]));
      } else {
        row[size_t(x)] = png_byte(qAlpha(line[x]));
      }
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes.toBase64();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output header>\n", argv[0]);
    return 2;
  }
  QByteArray out = "// Generated by rating_glyphgen; do not edit.\n#pragma once\n\n"
                   "namespace KestovaRatingGlyphData {\n\n";
  const char* shapes[] = {"Star", "Heart"};
  const char* roles[] = {"Solid", "Outline", "Half"};
  for (int sh = 0; sh < 2; ++sh)
    for (int r = 0; r < 3; ++r)
      for (int size : {16, 32}) {
        const bool greyAlpha = r == int(Role::Outline) && size == 16;
        out += "inline constexpr char k" + QByteArray(shapes[sh]) + roles[r] + QByteArray::number(size) +
               "[] =\n    \"" + encode(draw(Shape(sh), Role(r), size), greyAlpha) + "\";\n";
      }
  out += "\n}  // namespace KestovaRatingGlyphData\n";
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
