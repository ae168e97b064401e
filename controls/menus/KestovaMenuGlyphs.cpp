#include "controls/menus/KestovaMenuGlyphs.h"

#include "framework/core/Geometry.h"

#include <vector>

namespace KestovaMenuGlyphs {

void DrawChevron(fw::Graphics& g, double x, double y, double size, bool down) {
  const double n = size, t = n / 4;
  // The arms fall 10/16 over half the width; the inner apex lies that slope
  // times the thickness above the outer one.
  const double top = 3 * n / 16, apex = 13 * n / 16, inner = apex - 1.25 * t;
  const auto at = [&](double px, double py) { return fw::Point{x + px, y + (down ? py : n - py)}; };
  g.FillPolygon({at(0, top), at(t, top), at(n / 2, inner), at(n - t, top), at(n, top), at(n / 2, apex)});
}

}  // namespace KestovaMenuGlyphs
