#pragma once
// Helpers shared by the SVG renderer's tests: documents around a body,
// rendering at the viewBox size, and pixel reading in the framework's terms
// (alpha is transparency: 0 opaque, 255 invisible).

#include "foundation/svg/KestovaSVGTolmar.h"

#include "framework/core/Color.h"
#include "framework/graphics/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

namespace svgtest {

// The repository root: from this file's place when the compiler gave an
// absolute name, else the nearest folder above the program or the working
// folder that holds this file (a shared compiler cache makes the name
// relative to the build folder). Empty when none is found.
inline QString sourceRoot() {
  const QString self = QStringLiteral("tests/foundation/svg/SvgTestSupport.h");
  const QFileInfo here(QStringLiteral(__FILE__));
  if (here.isAbsolute() && here.exists()) return QDir(here.absolutePath() + QStringLiteral("/../../..")).absolutePath();
  for (const QString& start : {QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
    for (QDir dir(start); ; ) {
      if (QFileInfo::exists(dir.absoluteFilePath(self))) return dir.absolutePath();
      if (!dir.cdUp()) break;
    }
  }
  return {};
}

inline QString doc(const QString& body, const QString& viewBox = QStringLiteral("0 0 20 20")) {
  return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="%1">%2</svg>)")
      .arg(viewBox, body);
}

// The drawing at its viewBox size.
inline fw::Ref<fw::Picture> render(const QString& body, const QString& viewBox = QStringLiteral("0 0 20 20")) {
  return KestovaSVGTolmar::ToPicture(doc(body, viewBox), -1, -1);
}

inline fw::Color pixel(const fw::Ref<fw::Picture>& p, int x, int y) { return p->RGBSurface()->Pixel(x, y); }

inline bool clear(fw::Color c) { return c.Alpha() == 255; }
inline bool opaque(fw::Color c) { return c.Alpha() == 0; }

// Pixels of the picture that are not fully transparent.
inline int inkCount(const fw::Ref<fw::Picture>& p) {
  const QImage img = p->ToQImage();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) > 0) ++n;
  return n;
}

inline QString pngDataUrl(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// A small opaque picture with a distinct colour in each pixel.
inline QImage checkerImage(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(40 * x % 256, 50 * y % 256, 100));
  return img;
}

}  // namespace svgtest
