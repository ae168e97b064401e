#pragma once
// Decoding a picture file's bytes, as QImage::loadFromData does.

#include <QByteArray>
#include <QImage>

namespace fw {

// The image the bytes hold; null when they hold none. A PNG goes straight to
// Qt's own reader: asked to guess, Qt first offers the bytes to every
// installed image plugin, loading each one and the libraries it needs (an SVG
// and a JPEG library among them) before its own readers look, and that
// loading holds up every other image being read meanwhile.
QImage DecodeImage(const QByteArray& data);

}  // namespace fw
