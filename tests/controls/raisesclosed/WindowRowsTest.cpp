// The drawn controls' rows inside their own demonstration windows, each
// window opened from its product's card; the fixture and the check are
// tests/demos/RaiseClosedWindow.h.

#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "demos/grid/wndGrid.h"

#include "tests/demos/RaiseClosedWindow.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QPointer>

#include <optional>

// Named: the folder's files build as one unit.
namespace raisesclosed::windows {

// ---- The Grid window -----------------------------------------------------------------------------

// The middle of the main grid's cell, in points, once the window is open;
// the header's middle when row is negative.
std::optional<QPointF> GridCell(KestovaGrid* grid, int64_t row, const QString& columnId) {
  const KestovaGrid::ColumnRef column = grid->GetColumnByID(columnId);
  const KestovaGrid::RowRef first = grid->GetRow(grid->ScrollPositionY());
  if (!column || !first || !first->Bounds) return std::nullopt;
  const double s = grid->ScaleFactor();
  const double x = (double(grid->GetColumnLeft(column)) + double(grid->ScrollPositionX()) +
                    double(grid->GetColumnWidth(column)) / 2) / s;
  if (row < 0) return QPointF(x, double(grid->HeaderHeight()) / 2);
  const KestovaGrid::RowRef r = grid->GetRow(row);
  if (!r || !r->Bounds) return std::nullopt;
  return QPointF(x, r->Bounds->Top - first->Bounds->Top + double(grid->HeaderHeight()) + r->Bounds->Height / 2);
}

KestovaGrid* OpenGrid(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndGrid>(QStringLiteral("Grid"));
  return w ? w->ggDemo() : nullptr;
}

Rig GridCellClick(RaiseClosedWindow& t) {
  KestovaGrid* grid = OpenGrid(t);
  if (!grid) return {};
  grid->CellClick = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) {
    t.Raised();
    return false;
  };
  t.Count(grid->SelectionChanged);
  t.Count(grid->RowClick);
  const auto p = GridCell(grid, 1, QStringLiteral("name"));
  EXPECT_TRUE(p) << "the cell is laid out";
  return ClickedIn(t, grid, p.value_or(QPointF()));
}

Rig GridCellDoubleClick(RaiseClosedWindow& t) {
  KestovaGrid* grid = OpenGrid(t);
  if (!grid) return {};
  grid->CellDoubleClick = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.Raised(); };
  t.Count(grid->EditBegun);
  const auto p = GridCell(grid, 1, QStringLiteral("name"));
  EXPECT_TRUE(p) << "the cell is laid out";
  t.Follow(grid);
  return {grid, [grid, at = p.value_or(QPointF())] {
            realinput::Move(grid, at - QPointF(4, 0));
            realinput::Move(grid, at);
            realinput::DoubleClick(grid, at);
          }};
}

Rig GridHeaderClick(RaiseClosedWindow& t) {
  KestovaGrid* grid = OpenGrid(t);
  if (!grid) return {};
  grid->HeaderClick = [&t](const KestovaGrid::ColumnRef&) {
    t.Raised();
    return false;
  };
  t.Count(grid->Sorted);
  const auto p = GridCell(grid, -1, QStringLiteral("name"));
  EXPECT_TRUE(p) << "the header is laid out";
  return ClickedIn(t, grid, p.value_or(QPointF()));
}

Rig GridSelectionChanged(RaiseClosedWindow& t) {
  KestovaGrid* grid = OpenGrid(t);
  if (!grid) return {};
  grid->SelectionChanged = [&t] { t.Raised(); };
  t.Count(grid->RowClick);
  const auto p = GridCell(grid, 2, QStringLiteral("name"));
  EXPECT_TRUE(p) << "the cell is laid out";
  return ClickedIn(t, grid, p.value_or(QPointF()));
}

// ---- The test ------------------------------------------------------------------------------------

TEST_P(RaiseClosedWindow, NothingActsAfterTheWindowCloses) { Check(); }

const WindowCase kWindowCases[] = {
    {"KestovaGrid_CellClick_InGrid", GridCellClick},
    {"KestovaGrid_CellDoubleClick_InGrid", GridCellDoubleClick},
    {"KestovaGrid_HeaderClick_InGrid", GridHeaderClick},
    {"KestovaGrid_SelectionChanged_InGrid", GridSelectionChanged},
};

INSTANTIATE_TEST_SUITE_P(Windows, RaiseClosedWindow, ::testing::ValuesIn(WindowRows(kWindowCases)), WindowRowName);

}  // namespace raisesclosed::windows
