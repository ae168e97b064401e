/*
 * Turns text into a QR picture: the text's UTF-8 bytes go to the encoder, and the module grid it
 * returns is painted at the largest whole-pixel scale that fits. All refusals leave through one
 * helper, so callers see a single exception.
 */
#include "framework/barcode/Barcode.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"

#include <QImage>

#include <qrcodegen.h>

#include <algorithm>
#include <vector>

namespace fw::Barcode {

namespace {

constexpr int kQuietModules = 4;

[[noreturn]] void cannotCreate() {
  throw InvalidArgumentException(QStringLiteral("Barcode could not be created with the supplied inputs."));
}

}  // namespace

Ref<Picture> Image(const QString& text, int width, int height, Types type) {
  if (type != Types::QR || !Picture::Fits(width, height))
    cannotCreate();
  // Byte mode on the exact bytes: a text holding U+0000 is encoded whole.
  const QByteArray utf8 = text.toUtf8();
  // This test must come before the copy below, which writes into a buffer of exactly this many
  // bytes. The encoder makes the finer check of what a symbol can hold.
  if (size_t(utf8.size()) > qrcodegen_BUFFER_LEN_MAX) cannotCreate();
  std::vector<uint8_t> data(qrcodegen_BUFFER_LEN_MAX);
  std::copy(utf8.begin(), utf8.end(), data.begin());
  std::vector<uint8_t> code(qrcodegen_BUFFER_LEN_MAX);
  if (!qrcodegen_encodeBinary(data.data(), size_t(utf8.size()), code.data(), qrcodegen_Ecc_MEDIUM,
                              qrcodegen_VERSION_MIN, qrcodegen_VERSION_MAX, qrcodegen_Mask_AUTO, true))
    cannotCreate();

  const int modules = qrcodegen_getSize(code.data());
  const int side = modules + 2 * kQuietModules;
  // For a 100 x 120 picture and a 21-module symbol, side is 29 and unit is 3; left is (100 - 63) /
  // 2 = 18 and top is 28.
  const int unit = std::min(width, height) / side;
  if (unit < 1) cannotCreate();
  const int left = (width - modules * unit) / 2;
  const int top = (height - modules * unit) / 2;

  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::white);
  for (int y = 0; y < modules; ++y) {
    for (int x = 0; x < modules; ++x) {
      if (!qrcodegen_getModule(code.data(), x, y)) continue;
      for (int dy = 0; dy < unit; ++dy) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(top + y * unit + dy));
        std::fill(line + left + x * unit, line + left + (x + 1) * unit, qRgb(0, 0, 0));
      }
    }
  }
  return Picture::FromQImage(std::move(image));
}

}  // namespace fw::Barcode
