#pragma once
// PNG writing for the build-time glyph generators: the stored models the
// suite's glyphs need (indexed at 4 or 8 bits with or without a
// transparency table, grey, grey with alpha) and no resolution chunk,
// which Qt's own writer cannot be told. Build-time only; the product never
// links it.

#include <QByteArray>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace glyphgen {

struct PngImage {
  enum class Models { Indexed, Grey, GreyAlpha };
  int width = 0;
  int height = 0;
  Models model = Models::Indexed;
  int bitDepth = 8;                  // 4 or 8 for Indexed, 8 otherwise
  std::vector<QRgb> palette;         // Indexed: the colours (alpha ignored)
  std::vector<uint8_t> transparency; // Indexed: alpha per palette entry; empty for none
  // Row-major samples, one byte each: an index, a grey level, or grey then
  // alpha for GreyAlpha.
  std::vector<uint8_t> samples;
};

// The PNG file's bytes; empty when libpng fails.
QByteArray WritePng(const PngImage& image);

}  // namespace glyphgen
