/*
 * Paints two-colour gradients and builds the picker's pointer dot; the whole-surface gradient is
 * left to KestovaPictureOps, while the ranged one loops here with the same blendAlpha setting.
 */
#include "controls/colorpicker/KestovaColorPickerDrawing.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/graphics/PictureCursor.h"

#include <algorithm>

namespace KestovaColorPickerDrawing {

void Gradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, first, second, vertical, {.blendAlpha = true});
}

void Gradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical, double length, int from, int to) {
  // Written as a negation so that NaN is turned away too, along with zero and negative lengths.
  if (!(length > 0)) return;
  // Both ends are inclusive and the far one is capped: length 100.5 with to = 300 starts at p =
  // 100.
  for (int p = std::min(to, fw::TruncToInt(length)); p >= from; --p) {
    g.DrawingColor(KestovaPictureOps::LineGradientColor(first, second, p, length, {.blendAlpha = true}));
    if (vertical) g.DrawLine(0, p, g.Width(), p);
    else g.DrawLine(p, 0, p, g.Height());
  }
}

fw::Ref<fw::Picture> Sampler(fw::Color color) {
  auto picture = fw::New<fw::Picture>(8, 8);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(color);
  g.FillOval(0, 0, 8, 8);
  // The ring is drawn after the fill, which would otherwise paint over it.
  g.DrawingColor(KestovaColors::ComplementReadable(color));
  g.DrawOval(0, 0, 8, 8);
  return picture;
}

fw::MouseCursor SamplerCursor(fw::Color color) {
  const fw::Ref<fw::Picture> dot = Sampler(color);
  return fw::PictureCursor(dot, dot->Width() / 2, 0);
}

}  // namespace KestovaColorPickerDrawing
