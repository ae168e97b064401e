// A press whose handler changes the pressed row, with real presses on a
// shown grid: a RowClick, CellClick or SelectionChanged that removes the
// row or reloads the rows ends the press there: no later event names the
// row, the selection never holds it and no drag moves a row for it; the
// guards, a handler that changes nothing and one that removes and answers
// True, go on as before. A BeforeEdit that removes or reloads opens no
// editor.

#include "tests/controls/grid/GridTestSupport.h"
#include "tests/support/RealInput.h"

#include "framework/ui/DesktopTextArea.h"

#include <QCoreApplication>

#include <algorithm>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace gridtest;

namespace {

using Events = std::vector<std::string>;

void settlePress() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

enum class Change { Nothing, Remove, Reload };
enum class Raise { RowClick, CellClick, SelectionChanged, BeforeEdit };

struct HandlerCase {
  const char* name;
  Raise raise;      // the handler that changes the rows
  Change change;
  bool answer;      // what CellClick or BeforeEdit answers
  Events events;    // what the press (or the double click's edit) raised
  std::string selected;
};

void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.name; }

class GridPressHandler : public kestova::test::ControlTest, public ::testing::WithParamInterface<HandlerCase> {
 protected:
  // Eight rows 0 .. 7 under "v", rows dragged; every event logged by value.
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<KestovaGrid>(10, 10, 400, 300);
    grid->HasScrollbars(false);
    grid->DragReorderRows(true);
    grid->AddColumn(Col(QStringLiteral("v")));
    for (int i = 0; i < 8; ++i) grid->AddRow(Row(i));
    const auto name = [](const RowRef& r) { return r ? r->Value("v").ToString().toStdString() : std::string("Nil"); };
    grid->RowClick = [this, name](const RowRef& r) {
      log.push_back("RowClick " + name(r));
      if (GetParam().raise == Raise::RowClick) change(r);
    };
    grid->CellClick = [this, name](const RowRef& r, const ColumnRef&) {
      log.push_back("CellClick " + name(r));
      if (GetParam().raise != Raise::CellClick) return false;
      change(r);
      return GetParam().answer;
    };
    grid->SelectionChanged = [this] {
      std::string rows;
      for (const RowRef& r : grid->SelectedRows()) rows += " " + r->Value("v").ToString().toStdString();
      log.push_back("SelectionChanged" + rows);
      if (GetParam().raise == Raise::SelectionChanged && !grid->SelectedRows().empty()) change(grid->SelectedRows()[0]);
    };
    grid->RowDrop = [this](int64_t from, int64_t to) {
      log.push_back("RowDrop " + std::to_string(from) + " " + std::to_string(to));
    };
    grid->CellDoubleClick = [this](const RowRef& r, const ColumnRef& c) { grid->EditCell(r, c); };
    grid->BeforeEdit = [this](const ColumnRef&, const RowRef& r, fw::Rect&) {
      if (GetParam().raise != Raise::BeforeEdit) return false;
      change(r);
      return GetParam().answer;
    };
    grid->EditBegun = [this, name](const RowRef& r, const ColumnRef&) { log.push_back("EditBegun " + name(r)); };
    Open();
    settlePress();
  }
  // Once: the handler's change to the rows.
  void change(const RowRef& row) {
    if (changed) return;
    changed = true;
    switch (GetParam().change) {
      case Change::Nothing: break;
      case Change::Remove: grid->RemoveRow(row); break;
      case Change::Reload:
        grid->RemoveAllRows();
        for (int i = 10; i < 18; ++i) grid->AddRow(Row(i));
        break;
    }
  }
  static QPointF At(int row) { return {50, 30 + 24.0 * row + 12}; }
  std::string Selected() const {
    std::string out;
    for (const RowRef& r : grid->SelectedRows()) {
      out += (out.empty() ? "" : " ") + r->Value("v").ToString().toStdString();
      if (grid->GetRowIndex(r) < 0) out += " (gone)";
    }
    return out;
  }

  KestovaGrid* grid = nullptr;
  Events log;
  bool changed = false;
};

TEST_P(GridPressHandler, ThePressGoesOnOnlyWithARowTheGridHolds) {
  const HandlerCase& c = GetParam();
  if (c.raise == Raise::BeforeEdit) {
    realinput::Move(grid, At(2));
    realinput::DoubleClick(grid, At(2));
    settlePress();
    log.erase(std::remove_if(log.begin(), log.end(), [](const std::string& e) { return e.rfind("EditBegun", 0) != 0; }),
              log.end());
    EXPECT_EQ(log, c.events);
    const bool open = !c.events.empty();
    EXPECT_EQ(grid->EditField()->Visible(), open);
    EXPECT_EQ(bool(grid->EditingRow()), open);
    if (grid->EditingRow()) {
      EXPECT_GE(grid->GetRowIndex(grid->EditingRow()), 0);
    }
    return;
  }
  // Pressed on row 2, held past the drag's wait, dragged onto row 5 and
  // released: a drop moves a row only for a press that went on.
  realinput::Move(grid, At(2));
  realinput::Press(grid, At(2));
  clock_.Advance(1000);
  realinput::MoveInSteps(grid, At(2), At(5));
  realinput::Release(grid, At(5));
  settlePress();
  EXPECT_EQ(log, c.events);
  EXPECT_EQ(Selected(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridPressHandler,
    ::testing::Values(
        HandlerCase{"CellClickRemovesTheRow", Raise::CellClick, Change::Remove, false, {"RowClick 2", "CellClick 2"}, ""},
        HandlerCase{"CellClickReloadsTheRows", Raise::CellClick, Change::Reload, false, {"RowClick 2", "CellClick 2"}, ""},
        HandlerCase{"RowClickRemovesTheRow", Raise::RowClick, Change::Remove, false, {"RowClick 2"}, ""},
        HandlerCase{"RowClickReloadsTheRows", Raise::RowClick, Change::Reload, false, {"RowClick 2"}, ""},
        HandlerCase{"SelectionChangedRemovesTheRow",
                    Raise::SelectionChanged,
                    Change::Remove,
                    false,
                    {"RowClick 2", "CellClick 2", "SelectionChanged 2"},
                    ""},
        // Guards: a handler that changes nothing, and one that removes and
        // answers True (the grid stops there as for any True).
        HandlerCase{"CellClickChangesNothing",
                    Raise::CellClick,
                    Change::Nothing,
                    false,
                    {"RowClick 2", "CellClick 2", "SelectionChanged 2", "RowClick 2", "RowDrop 2 4"},
                    "2"},
        HandlerCase{"CellClickRemovesAndAnswersTrue", Raise::CellClick, Change::Remove, true, {"RowClick 2", "CellClick 2"}, ""},
        HandlerCase{"BeforeEditRemovesTheRow", Raise::BeforeEdit, Change::Remove, false, {}, ""},
        HandlerCase{"BeforeEditReloadsTheRows", Raise::BeforeEdit, Change::Reload, false, {}, ""},
        HandlerCase{"BeforeEditChangesNothing", Raise::BeforeEdit, Change::Nothing, false, {"EditBegun 2"}, ""}),
    [](const ::testing::TestParamInfo<HandlerCase>& info) { return std::string(info.param.name); });

}  // namespace
