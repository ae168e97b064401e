#include "demos/colors/ColorDemoGrid.h"

#include "framework/core/Color.h"
#include "framework/graphics/Graphics.h"

#include <algorithm>
#include <cmath>

namespace ColorDemoGrid {

void Draw(fw::Graphics& g, double x, double scaleFactor) {
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(x, 0, W - x, H);
  g.DrawingColor(fw::Color::RGB(127, 127, 127));

  // Counted in the graphics' own units, the points of a list box's cell,
  // each position a whole unit.
  const double s = 5 * scaleFactor;
  if (!(s > 0)) return;  // no squares to draw
  g.SaveState();
  g.ClipToRectangle(x, 0, W - x, H);
  // Each step moves at least one unit, so no scale factor stalls it.
  auto next = [s](double p) { return std::max(p + 1, std::trunc(p + s)); };
  bool columnFlag = false;
  for (double i = std::trunc(x); i <= W; i = next(i)) {
    columnFlag = !columnFlag;
    bool cellFlag = columnFlag;
    for (double j = 0; j <= H; j = next(j)) {
      if (cellFlag) g.FillRectangle(i, j, s, s);
      cellFlag = !cellFlag;
    }
  }
  g.RestoreState();
}

}  // namespace ColorDemoGrid
