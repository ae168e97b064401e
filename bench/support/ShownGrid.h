#pragma once
// A grid of 400 x 400 points on a shown window of 440 x 440, with two
// columns ("i", a number; "t", a text) and n rows added in one batch: the
// grid the benchmarks that paint it or send it events measure.

#include "controls/grid/KestovaGrid.h"
#include "framework/ui/DesktopWindow.h"

#include <QString>

#include <vector>

namespace kestova::bench {

inline KestovaGrid* ShownGrid(fw::DesktopWindow* window, int n) {
  window->Width(440);
  window->Height(440);
  auto* grid = new KestovaGrid;
  grid->Width(400);
  grid->Height(400);
  window->AddControl(grid);
  window->Show();
  grid->AddColumn(fw::New<KestovaGridColumn>("i", "Number", int64_t(120)));
  grid->AddColumn(fw::New<KestovaGridColumn>("t", "Text", QStringLiteral("flex")));
  std::vector<KestovaGrid::RowRef> rows;
  rows.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    auto row = fw::New<KestovaGridRow>();
    row->Value("i", i);
    row->Value("t", QStringLiteral("Row %1").arg(i));
    rows.push_back(row);
  }
  grid->LockUpdate(true);
  grid->AddRows(rows);
  grid->LockUpdate(false);
  return grid;
}

}  // namespace kestova::bench
