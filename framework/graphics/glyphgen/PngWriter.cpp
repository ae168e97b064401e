#include "framework/graphics/glyphgen/PngWriter.h"

#include <png.h>

#include <csetjmp>

namespace glyphgen {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

int colourType(PngImage::Models model) {
  switch (model) {
    case PngImage::Models::Indexed:
      return PNG_COLOR_TYPE_PALETTE;
    case PngImage::Models::Grey:
      return PNG_COLOR_TYPE_GRAY;
    case PngImage::Models::GreyAlpha:
      return PNG_COLOR_TYPE_GRAY_ALPHA;
  }
  return PNG_COLOR_TYPE_GRAY;
}

}  // namespace

QByteArray WritePng(const PngImage& image) {
  const size_t perPixel = image.model == PngImage::Models::GreyAlpha ? 2 : 1;
  const size_t rowBytes = size_t(image.width) * perPixel;
  if (image.width <= 0 || image.height <= 0 || image.samples.size() != rowBytes * size_t(image.height)) return {};
  std::vector<png_color> palette;
  for (QRgb c : image.palette) palette.push_back({png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))});
  std::vector<png_byte> transparency(image.transparency.begin(), image.transparency.end());

  QByteArray out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, appendBytes, nullptr);
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), image.bitDepth,
               colourType(image.model), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (image.model == PngImage::Models::Indexed) {
    png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!transparency.empty()) png_set_tRNS(png, info, transparency.data(), int(transparency.size()), nullptr);
  }
  png_write_info(png, info);
  // Samples below 8 bits are packed several to a byte.
  if (image.bitDepth < 8) png_set_packing(png);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, const_cast<png_bytep>(&image.samples[size_t(y) * rowBytes]));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace glyphgen
