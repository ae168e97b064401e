// Raster pictures under a transform: the projective quad-to-quad mapping, the
// bilinear scan, and the loading of base64 data URLs.
//
// Mapping matrices here are used in row orientation, the opposite of the
// renderer's matrices: (x, y, 1) times the matrix read row by row, divided by
// the third component, so matrixMultiply(A, B) applies A first.

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Encodings.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace KestovaSVGTolmar {

using fw::Picture;
using fw::Point;
using fw::Ref;
using namespace detail;

namespace {

void requireQuad(const std::vector<Point>& quad) {
  if (quad.size() < 4) throw fw::OutOfBoundsException(QStringLiteral("A quad needs four points"));
}

}  // namespace

// ===========================================================================
// Quad mappings
// ===========================================================================

Matrix mapQuadToQuad(const std::vector<fw::Point>& quad) {
  requireQuad(quad);
  const double x0 = quad[0].X, y0 = quad[0].Y, x1 = quad[1].X, y1 = quad[1].Y;
  const double x2 = quad[2].X, y2 = quad[2].Y, x3 = quad[3].X, y3 = quad[3].Y;
  Matrix m{};
  const double sx = x0 - x1 + x2 - x3;
  const double sy = y0 - y1 + y2 - y3;
  if (sx > -1e-13 && sx < 1e-13 && sy > -1e-13 && sy < 1e-13) {
    m = {x1 - x0, y1 - y0, 0, x2 - x1, y2 - y1, 0, x0, y0, 1};
    return m;
  }
  const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
  const double den = matrixDeterminant2x2(dx1, dx2, dy1, dy2);
  if (den == 0) return m;
  m[2] = matrixDeterminant2x2(sx, dx2, sy, dy2) / den;
  m[5] = matrixDeterminant2x2(dx1, sx, dy1, sy) / den;
  m[8] = 1;
  m[0] = x1 - x0 + m[2] * x1;
  m[3] = x3 - x0 + m[5] * x3;
  m[6] = x0;
  m[1] = y1 - y0 + m[2] * y1;
  m[4] = y3 - y0 + m[5] * y3;
  m[7] = y0;
  return m;
}

Matrix mapQuadToQuad(const std::vector<fw::Point>& source, const std::vector<fw::Point>& target) {
  // The adjugate stands in for the inverse: their factor cancels in the
  // division by the third component.
  return matrixMultiply(matrixAdjugate(mapQuadToQuad(source)), mapQuadToQuad(target));
}

void getBoundingRectangle(const std::vector<fw::Point>& points, fw::Point& topLeft, fw::Point& bottomRight) {
  int64_t left = 10000000, top = 10000000, right = -10000000, bottom = -10000000;
  for (const Point& p : points) {
    if (p.X < double(left)) left = fw::TruncToInt64(p.X);
    if (p.X > double(right)) right = fw::TruncToInt64(p.X);
    if (p.Y < double(top)) top = fw::TruncToInt64(p.Y);
    if (p.Y > double(bottom)) bottom = fw::TruncToInt64(p.Y);
  }
  topLeft = Point(double(left), double(top));
  bottomRight = Point(double(right), double(bottom));
}

// ===========================================================================
// Drawing under a transform
// ===========================================================================

void DrawTransformedPicture(fw::Graphics& g, const fw::Ref<fw::Picture>& p, const Matrix& m) {
  Picture& picture = *p;
  const int W = picture.Width();
  const int H = picture.Height();
  int64_t cx[4] = {0, W - 1, W - 1, 0};
  int64_t cy[4] = {0, 0, H - 1, H - 1};
  std::vector<Point> target;
  for (int i = 0; i < 4; ++i) {
    transformPoint(cx[i], cy[i], m);
    target.emplace_back(double(cx[i]), double(cy[i]));
  }
  Point topLeft, bottomRight;
  getBoundingRectangle(target, topLeft, bottomRight);
  const std::vector<Point> source = {{0, 0}, {double(W - 1), 0}, {double(W - 1), double(H - 1)}, {0, double(H - 1)}};
  const Matrix M = mapQuadToQuad(target, source);

  // Only positions on g can show: the scan is clipped to g's whole pixels,
  // so a huge scale costs no more than g's area.
  const int64_t gw = fw::TruncToInt64(g.Width());
  const int64_t gh = fw::TruncToInt64(g.Height());
  // The corners may stand at the 64-bit ends as doubles (2^63 lies past
  // them), so they come back through the saturating conversion.
  const int64_t left = std::max<int64_t>(0, fw::TruncToInt64(topLeft.X));
  const int64_t top = std::max<int64_t>(0, fw::TruncToInt64(topLeft.Y));
  const int64_t right = std::min<int64_t>(gw - 1, fw::TruncToInt64(bottomRight.X));
  const int64_t bottom = std::min<int64_t>(gh - 1, fw::TruncToInt64(bottomRight.Y));
  if (right < left || bottom < top) return;
  const int bw = int(right - left + 1);
  const int bh = int(bottom - top + 1);
  chargePaintedArea(QRectF(double(left), double(top), bw, bh), double(gw), double(gh));

  // The colour bytes are interpolated as colours, transparency included,
  // so the scan works on un-premultiplied pixels.
  const QImage src = picture.ToQImage().convertToFormat(QImage::Format_ARGB32);
  QImage out(bw, bh, QImage::Format_ARGB32);
  if (out.isNull() || src.isNull()) throw fw::RuntimeException(QStringLiteral("Not enough memory for a picture"));
  out.fill(0);
  for (int row = 0; row < bh; ++row) {
    const double y = double(top + row);
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(row));
    for (int col = 0; col < bw; ++col) {
      const double x = double(left + col);
      const double w = M[2] * x + M[5] * y + M[8];
      const double u = (M[0] * x + M[3] * y + M[6]) / w;
      const double v = (M[1] * x + M[4] * y + M[7]) / w;
      if (!(u >= 0 && v >= 0 && u < W && v < H)) continue;
      const int x0 = int(u);
      const int y0 = int(v);
      const int x1 = x0 == W - 1 ? x0 : x0 + 1;
      const int y1 = y0 == H - 1 ? y0 : y0 + 1;
      const double fx = u - x0;
      const double fy = v - y0;
      const QRgb c00 = reinterpret_cast<const QRgb*>(src.constScanLine(y0))[x0];
      const QRgb c10 = reinterpret_cast<const QRgb*>(src.constScanLine(y0))[x1];
      const QRgb c01 = reinterpret_cast<const QRgb*>(src.constScanLine(y1))[x0];
      const QRgb c11 = reinterpret_cast<const QRgb*>(src.constScanLine(y1))[x1];
      auto blend = [&](int shift) {
        const double a = double((c00 >> shift) & 0xFF), b = double((c10 >> shift) & 0xFF);
        const double c = double((c01 >> shift) & 0xFF), d = double((c11 >> shift) & 0xFF);
        return int((1 - fy) * ((1 - fx) * a + fx * b) + fy * ((1 - fx) * c + fx * d));
      };
      // Transparency is the inverse of Qt's alpha; interpolating and
      // truncating it, not the alpha, keeps the framework's rounding.
      const auto transparency = [&](QRgb c) { return double(255 - qAlpha(c)); };
      const int t = int((1 - fy) * ((1 - fx) * transparency(c00) + fx * transparency(c10)) +
                        fy * ((1 - fx) * transparency(c01) + fx * transparency(c11)));
      line[col] = qRgba(blend(16), blend(8), blend(0), 255 - t);
    }
  }
  // The rest of the full-size picture would stay transparent and change
  // nothing, so only the box is drawn, at its place.
  g.DrawPicture(Picture::FromQImage(out), double(left), double(top));
}

// ===========================================================================
// Image references
// ===========================================================================

fw::Ref<fw::Picture> loadImage(const QString& reference) {
  const qsizetype comma = reference.indexOf(QLatin1Char(','));
  if (comma < 0) return nullptr;
  QByteArray bytes = fw::DecodeBase64(reference.mid(comma + 1));
  {
    // The header says what the bytes hold before anything is decoded: a
    // picture too large to decode is refused, and so is a vector picture,
    // which the image plug-ins would draw with another renderer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format().toLower();
    if (format == "svg" || format == "svgz")
      throw fw::UnsupportedFormatException(QStringLiteral("An image holding a vector picture"));
    const QSize size = reader.size();
    if (size.isValid()) checkPictureArea(pictureSide(size.width()), pictureSide(size.height()));
  }
  const Ref<Picture> decoded = Picture::FromData(bytes);
  if (!decoded) throw fw::NilObjectException(QStringLiteral("The image data is no picture"));
  checkPictureArea(decoded->Width(), decoded->Height());
  auto copy = fw::New<Picture>(decoded->Width(), decoded->Height());
  copy->Graphics().DrawPicture(decoded, 0, 0);
  return copy;
}

}  // namespace KestovaSVGTolmar
