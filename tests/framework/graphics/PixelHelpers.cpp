/*
 * Reads single pixels, and the box around all sufficiently opaque pixels, back from a drawn
 * picture. Coordinates are those of the converted image, so on a picture of scale 2 they count
 * device pixels, not points.
 */
#include "tests/framework/graphics/PixelHelpers.h"

#include <QImage>

namespace kestova::test {

int Opacity(const fw::Ref<fw::Picture>& pic, int x, int y) { return 255 - PixelAt(pic, x, y).Alpha(); }

fw::Color PixelAt(const fw::Ref<fw::Picture>& pic, int x, int y) {
  const QImage img = pic->ToQImage();
  const QRgb c = qUnpremultiply(img.pixel(x, y));
  return fw::Color::RGB(qRed(c), qGreen(c), qBlue(c), 255 - qAlpha(c));
}

InkBox Ink(const fw::Ref<fw::Picture>& pic, int minOpacity) {
  const QImage img = pic->ToQImage();
  // The box starts inverted, so the first match sets all four sides; without one, right stays -1.
  InkBox box{img.width(), img.height(), -1, -1};
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) >= minOpacity) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
      }
  if (box.right < 0) return {};
  return box;
}

}  // namespace kestova::test
