#pragma once
// The drop marker of a row drag as the grid's picture shows it: a line in
// the marker's colour across the whole grid with a white line right under
// it, drawn over the top of the row the dragged row would go before, or
// under the last row for a drop after it.
// Shared by the grid's own tests and those of its demonstration window.

#include "controls/grid/KestovaGrid.h"

#include <QImage>
#include <QWidget>

#include <cmath>
#include <cstdint>

namespace gridtest {

// The device-pixel row of the marker's coloured line in the grid's picture
// as it is painted now, or -1 when no marker is drawn. The outline's pixels
// at the edges are left out.
inline int MarkerLine(QWidget* grid, QRgb colour) {
  const QImage image = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const auto across = [&](int y, QRgb c) {
    for (int x = 2; x < image.width() - 2; ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != (c & 0xFFFFFF)) return false;
    return image.width() > 4;
  };
  for (int y = 0; y + 1 < image.height(); ++y)
    if (across(y, colour) && across(y + 1, 0xFFFFFF)) return y;
  return -1;
}

// The index of the shown row whose top the marker's line lies on, the row
// count when it lies on the last row's bottom, or -1.
inline int64_t MarkerSlot(KestovaGrid* grid, QRgb colour) {
  const int line = MarkerLine(grid, colour);
  if (line < 0) return -1;
  const double s = grid->ScaleFactor();
  const KestovaGrid::RowRef first = grid->GetRow(grid->ScrollPositionY());
  if (!first || !first->Bounds) return -1;
  for (int64_t i = grid->ScrollPositionY(); i < grid->RowCount(); ++i) {
    const KestovaGrid::RowRef row = grid->GetRow(i);
    if (!row->Bounds) continue;
    const double top = (row->Bounds->Top - first->Bounds->Top + double(grid->HeaderHeight())) * s;
    if (std::abs(std::trunc(top) - line) <= 1) return i;
  }
  const KestovaGrid::RowRef last = grid->GetRow(grid->RowCount() - 1);
  if (last && last->Bounds) {
    const double bottom = (last->Bounds->Bottom() - first->Bounds->Top + double(grid->HeaderHeight())) * s;
    if (std::abs(std::trunc(bottom) - line) <= 1) return grid->RowCount();
  }
  return -1;
}

}  // namespace gridtest
