#pragma once
// Pictures of a camera's size for the places that take a picture from a
// file, cheap to make: one colour, so a JPEG of 45 megapixels is encoded
// and decoded in a fraction of a second. And a picture past every bound,
// told by its header alone, so no test holds its pixels.
//
//   const QString path = WritePhotograph(dir, 6720, 4480);
//   const QString huge = WriteHeaderOnlyPNG(dir, 16000, 9000);

#include <QByteArray>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>

namespace kestova::test {

struct PhotographSize {
  int width;
  int height;
};

// The sizes of current cameras' photographs: 12, 30.1 and 45 megapixels.
inline constexpr PhotographSize kPhotographSizes[] = {{4000, 3000}, {6720, 4480}, {8256, 5504}};

// A JPEG of width x height in `folder`, named by its size; empty when it
// cannot be written.
inline QString WritePhotograph(const QString& folder, int width, int height) {
  const QString path = QDir(folder).filePath(QStringLiteral("photo-%1x%2.jpg").arg(width).arg(height));
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(90, 140, 200));
  return image.save(path, "JPEG", 50) ? path : QString();
}

// A PNG whose header says width x height, followed by the data of one
// pixel: any reader that asks the size first refuses it by that; one that
// decoded it would fail on the short data.
inline QString WriteHeaderOnlyPNG(const QString& folder, int width, int height) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::red);
    if (!one.save(&buffer, "PNG")) return {};
  }
  // The header chunk: length (8), type (12), width (16), height (20), ...,
  // its checksum over type and data (29).
  const auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
  };
  put32(16, uint32_t(width));
  put32(20, uint32_t(height));
  uint32_t crc = 0xFFFFFFFFu;
  for (int i = 12; i < 29; ++i) {
    crc ^= uint8_t(bytes[i]);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  put32(29, ~crc);
  const QString path = QDir(folder).filePath(QStringLiteral("huge-%1x%2.png").arg(width).arg(height));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return path;
}

}  // namespace kestova::test
