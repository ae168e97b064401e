#include "controls/pagination/KestovaPaginationGlyphs.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <map>
#include <utility>

namespace KestovaPaginationGlyphs {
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
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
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
  p.end();
  // 8-bit grey at 16 and 48 pixels, 4-bit indexed greys at 32.
  QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  if (size != 32) return grey;
  QList<QRgb> palette;
  for (int i = 0; i <= 10; ++i) palette.append(qRgb(i * 255 / 10, i * 255 / 10, i * 255 / 10));
  return grey.convertToFormat(QImage::Format_Indexed8, palette);
}

QString encode(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

const QString& Base64(Glyph glyph, int size) {
  static std::map<std::pair<int, int>, QString> made;
  QString& text = made[{int(glyph), size}];
  if (text.isEmpty()) text = encode(draw(glyph, size));
  return text;
}

}  // namespace KestovaPaginationGlyphs
