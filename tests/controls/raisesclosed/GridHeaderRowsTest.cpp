// The grid's raises that a click on its heading makes, each a handler that
// asks its user while a timer closes the window: nothing of the grid acts
// after the close (no sort's event, no paint), and the window is freed once
// the event is through.

#include "tests/support/RaiseClosed.h"

#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"

namespace raisesclosed::gridheader {

KestovaGrid* SortableGridClosing(raisesclosed::RaiseClosed& t) {
  auto* grid = t.Place<KestovaGrid>(10, 10, 400, 300);
  grid->HasScrollbars(false);
  auto column = fw::New<KestovaGridColumn>("v", "v", "100");
  column->CanSort(true);
  grid->AddColumn(column);
  for (int i : {2, 0, 1}) {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    row->Value("v", fw::Variant(i));
    grid->AddRow(row);
  }
  return grid;
}

// The heading's click: HeaderClick asks; the sort and Sorted come only
// while the grid stands.
raisesclosed::Rig HeaderClickClosing(raisesclosed::RaiseClosed& t) {
  auto* grid = SortableGridClosing(t);
  grid->HeaderClick = [&t](const KestovaGrid::ColumnRef&) {
    t.Raised();
    return false;
  };
  grid->Sorted = [&t](const KestovaGrid::ColumnRef&) { t.After(); };
  return raisesclosed::Clicked(t, grid, {50, 12});
}

// The sort's own event asks; nothing of the click follows it.
raisesclosed::Rig SortedClosing(raisesclosed::RaiseClosed& t) {
  auto* grid = SortableGridClosing(t);
  grid->Sorted = [&t](const KestovaGrid::ColumnRef&) { t.Raised(); };
  return raisesclosed::Clicked(t, grid, {50, 12});
}

const raisesclosed::Case kCases[] = {
    {"KestovaGrid_HeaderClick", HeaderClickClosing},
    {"KestovaGrid_Sorted", SortedClosing},
};

}  // namespace raisesclosed::gridheader

namespace raisesclosed {

INSTANTIATE_TEST_SUITE_P(Grid, RaiseClosed, ::testing::ValuesIn(Rows(gridheader::kCases)), RowName);

}  // namespace raisesclosed
