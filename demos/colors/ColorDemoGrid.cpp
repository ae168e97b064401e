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

  // The squares are counted in pixels: a cell's graphics draws in points,
  // so each pixel position is turned back into its units.
  const double sx = g.ScaleX(), sy = g.ScaleY();
  const double s = 5 * scaleFactor;
  if (!(s > 0)) return;  // no squares to draw
  const double right = W * sx, bottom = H * sy;
  g.SaveState();
  g.ClipToRectangle(x, 0, W - x, H);
  // Each step moves at least one pixel, so no scale factor stalls it.
  auto next = [s](double p) { return std::max(p + 1, std::trunc(p + s)); };
  bool columnFlag = false;
  for (double i = std::trunc(x * sx); i <= right; i = next(i)) {
    columnFlag = !columnFlag;
    bool cellFlag = columnFlag;
    for (double j = 0; j <= bottom; j = next(j)) {
      if (cellFlag) g.FillRectangle(i / sx, j / sy, s / sx, s / sy);
      cellFlag = !cellFlag;
    }
  }
  g.RestoreState();
}

}  // namespace ColorDemoGrid
