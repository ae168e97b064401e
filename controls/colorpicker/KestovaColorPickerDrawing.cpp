#include "controls/colorpicker/KestovaColorPickerDrawing.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/graphics/PictureCursor.h"

#include <algorithm>

namespace KestovaColorPickerDrawing {

void Gradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) {
  const double size = vertical ? g.Height() : g.Width();
  Gradient(g, first, second, vertical, size, 0, fw::TruncToInt(size));
}

void Gradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical, double length, int from, int to) {
  const double size = length;
  if (!(size > 0)) return;
  auto mix = [&](int near, int far, int p) {
    return fw::TruncToInt(near * (size - p) / size + far * double(p) / size);
  };
  for (int p = std::min(to, fw::TruncToInt(size)); p >= from; --p) {
    g.DrawingColor(fw::Color::RGB(mix(second.Red(), first.Red(), p), mix(second.Green(), first.Green(), p),
                                  mix(second.Blue(), first.Blue(), p), mix(second.Alpha(), first.Alpha(), p)));
    if (vertical) g.DrawLine(0, p, g.Width(), p);
    else g.DrawLine(p, 0, p, g.Height());
  }
}

fw::Ref<fw::Picture> Sampler(fw::Color color) {
  auto picture = fw::New<fw::Picture>(8, 8);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(color);
  g.FillOval(0, 0, 8, 8);
  g.DrawingColor(KestovaColors::ComplementReadable(color));
  g.DrawOval(0, 0, 8, 8);
  return picture;
}

fw::MouseCursor SamplerCursor(fw::Color color) {
  const fw::Ref<fw::Picture> dot = Sampler(color);
  return fw::PictureCursor(dot, dot->Width() / 2, 0);
}

}  // namespace KestovaColorPickerDrawing
