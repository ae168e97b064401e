#pragma once
// The rows a grid's picture draws selected: those whose background, read 3
// points in from the grid's left and 3 points below the row's top (clear of
// the text and the dividers), is the selection's colour. Shared by the
// grid's own tests and those of its demonstration window.

#include "controls/grid/KestovaGrid.h"

#include <QImage>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <vector>

namespace gridtest {

// The indexes of the rows shown whose picture is in `colour` there, top
// down.
inline std::vector<int64_t> DrawnIn(KestovaGrid* grid, QRgb colour) {
  const QImage image = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const double s = grid->ScaleFactor();
  std::vector<int64_t> drawn;
  const KestovaGrid::RowRef first = grid->GetRow(grid->ScrollPositionY());
  if (!first || !first->Bounds) return drawn;
  for (int64_t i = grid->ScrollPositionY(); i < grid->RowCount(); ++i) {
    const KestovaGrid::RowRef row = grid->GetRow(i);
    if (!row->Bounds) continue;
    const double top = row->Bounds->Top - first->Bounds->Top + double(grid->HeaderHeight());
    const int x = int(std::trunc(3 * s)), y = int(std::trunc((top + 3) * s));
    if (y >= image.height()) break;
    if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) drawn.push_back(i);
  }
  return drawn;
}

}  // namespace gridtest
