#pragma once
// Barcode pictures. Only the QR code is made: black modules on white, with
// the standard quiet zone of four modules, each module a whole number of
// pixels and the symbol centred in the picture (error correction level M,
// the text's UTF-8 bytes in byte mode). The encoder is Debian's qrcodegen
// library.

#include "framework/core/Ref.h"

#include <QString>

namespace fw {

class Picture;

namespace Barcode {

enum class Types { QR = 0 };

// A width x height pixel picture of the text's code. Raises
// InvalidArgumentException "Barcode could not be created with the supplied
// inputs." when the text is too long for the largest QR code or the
// picture is too small to give every module (and the quiet zone) at least
// one pixel.
Ref<Picture> Image(const QString& text, int width, int height, Types type = Types::QR);

}  // namespace Barcode
}  // namespace fw
