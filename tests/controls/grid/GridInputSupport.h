#pragma once
// What the input, editing and cell-control tests share: an open grid whose
// events are logged, and the places of rows and header cells in points.

#include "tests/controls/grid/GridTestSupport.h"
#include "tests/support/Input.h"

#include "framework/core/System.h"

#include <string>
#include <vector>

namespace gridtest {

class GridInput : public GridTest {
 protected:
  // An open grid of `rows` numbered rows under `columns` columns of 100
  // points ("v", "w", "u", ...), the window active, the grid at (10, 10);
  // every event the grid raises is logged.
  GridProbe* Opened(int rows, int columns = 2, int width = 400, int height = 300) {
    GridProbe* g = NewGrid(width, height);
    g->HasScrollbars(false);
    const char* ids[] = {"v", "w", "u", "t", "s"};
    for (int i = 0; i < columns; ++i) g->AddColumn(Col(ids[i]));
    AddNumbered(g, rows);
    Watch(g);
    Open();
    g->ForgetCounts();
    log.clear();
    return g;
  }
  void Watch(GridProbe* g) {
    g->RowClick = [this](const RowRef& r) { log.push_back("RowClick " + r->Value("v").ToString().toStdString()); };
    g->CellClick = [this](const RowRef& r, const ColumnRef& c) {
      log.push_back("CellClick " + r->Value("v").ToString().toStdString() + " " + c->ID.toStdString());
      return cellClickTakes;
    };
    g->SelectionChanged = [this, g] {
      ++g->selectionEvents;
      log.push_back("SelectionChanged");
    };
    g->HeaderClick = [this](const ColumnRef& c) {
      log.push_back("HeaderClick " + c->ID.toStdString());
      return headerClickTakes;
    };
    g->Sorted = [this](const ColumnRef& c) { log.push_back("Sorted " + c->ID.toStdString()); };
    g->RowDrop = [this](int64_t from, int64_t to) {
      log.push_back("RowDrop " + std::to_string(from) + " " + std::to_string(to));
    };
    g->ColumnReorder = [this](const ColumnRef& c, int64_t from, int64_t to) {
      log.push_back("ColumnReorder " + c->ID.toStdString() + " " + std::to_string(from) + " " + std::to_string(to));
    };
    g->ColumnResize = [this](const ColumnRef& c, int64_t w) {
      log.push_back("ColumnResize " + c->ID.toStdString() + " " + std::to_string(w));
    };
    g->ContextClick = [this](const ColumnRef& c, const RowRef& r, int64_t x, int64_t y) {
      log.push_back("ContextClick " + (c ? c->ID.toStdString() : std::string("-")) + " " +
                    (r ? r->Value("v").ToString().toStdString() : std::string("-")) + " " + std::to_string(x) + " " +
                    std::to_string(y));
    };
    g->CellDoubleClick = [this](const RowRef& r, const ColumnRef& c) {
      log.push_back("CellDoubleClick " + r->Value("v").ToString().toStdString() + " " + c->ID.toStdString());
    };
  }
  // The middle of row i (points), at x.
  static QPointF At(int row, double x = 50) { return QPointF(x, 30 + 24 * row + 12); }
  static QPointF Header(double x) { return QPointF(x, 15); }
  // The values of the selected rows, in selection order.
  static std::vector<int64_t> Selected(GridProbe* g) {
    std::vector<int64_t> out;
    for (const RowRef& r : g->SelectedRows()) out.push_back(r->Value("v").IntegerValue());
    return out;
  }
  void Hold(double ms) { clock_.Advance(ms); }
  // More than the 50 ticks a drag waits for.
  void PastHold() { Hold(900); }

  std::vector<std::string> log;
  bool cellClickTakes = false;
  bool headerClickTakes = false;
};

}  // namespace gridtest
