#pragma once
// Decoding a picture file's bytes, as QImage::loadFromData does.

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace fw {

// The image the bytes hold; null when they hold none or one past a handed
// picture's bound (Picture::kHandedMaxPixels), which Qt's own allocation
// limit is raised to. A PNG goes straight to
// Qt's own reader: asked to guess, Qt first offers the bytes to every
// installed image plugin, loading each one and the libraries it needs (an SVG
// and a JPEG library among them) before its own readers look, and that
// loading holds up every other image being read meanwhile.
QImage DecodeImage(const QByteArray& data);
// The same under a budget: null also when the image has more than maxPixels
// pixels or does not tell its size before decoding, so a small file that
// unpacks to a huge image is never decoded.
QImage DecodeImage(const QByteArray& data, int64_t maxPixels);

}  // namespace fw
