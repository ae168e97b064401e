#pragma once
// What the grid tests share: a probe that opens the grid's shared state and
// operations and counts its repaint requests, its marks of stale row
// pictures and its events; rows and columns made in one line.

#include "controls/grid/KestovaGrid.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"

#include <QImage>
#include <QString>

#include <QColor>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <vector>

class GridProbe : public KestovaGrid {
 public:
  using KestovaGrid::CalculateRowPositions;
  using KestovaGrid::ClearRows;
  using KestovaGrid::ClearSortDirections;
  using KestovaGrid::columns_;
  using KestovaGrid::CopyRows;
  using KestovaGrid::currRows_;
  using KestovaGrid::currentColWidths_;
  using KestovaGrid::Do_DeselectAllRows;
  using KestovaGrid::Do_DeselectRow;
  using KestovaGrid::Do_SelectRow;
  using KestovaGrid::GetCellFromX;
  using KestovaGrid::GetColumnWidths;
  using KestovaGrid::GetMaxX;
  using KestovaGrid::GetRowFromXY;
  using KestovaGrid::GetRowIndexFromXY;
  using KestovaGrid::GetRowSelectionIndex;
  using KestovaGrid::hoverCol_;
  using KestovaGrid::IsOverBorder;
  using KestovaGrid::iterationIndex_;
  using KestovaGrid::MoveHeader;
  using KestovaGrid::resizeCol_;
  using KestovaGrid::ResizeColumn;
  using KestovaGrid::rows_;
  using KestovaGrid::visibleRowTop_;
  using KestovaGrid::visibleRowBottom_;
  // Painting.
  using KestovaGrid::Darken;
  using KestovaGrid::DrawCheckBox;
  using KestovaGrid::DrawColorBox;
  using KestovaGrid::DrawGradient;
  using KestovaGrid::DrawHeader;
  using KestovaGrid::drawMenuIcon;
  using KestovaGrid::DrawRows;
  using KestovaGrid::hoverRow_;
  using KestovaGrid::Lighten;
  using KestovaGrid::editingColumn_;
  using KestovaGrid::editingRow_;
  using KestovaGrid::onPaint;
  using KestovaGrid::picBuffer_;
  using KestovaGrid::rowDragPosition_;
  using KestovaGrid::UpdateRowVisibility;
  using KestovaGrid::UpdateScrollbars;
  // Input, editing and controls in cells.
  using KestovaGrid::allChildren_;
  using KestovaGrid::getRectDictionary;
  using KestovaGrid::lastDragX_;
  using KestovaGrid::dragRow_;
  using KestovaGrid::mouseDownTime_;
  using KestovaGrid::onDoublePressed;
  using KestovaGrid::onKeyDown;
  using KestovaGrid::onMouseDown;
  using KestovaGrid::onMouseWheel;
  using KestovaGrid::rectChildren_;
  using KestovaGrid::UpdateRects;
  using KestovaGrid::wasContextClick_;

  GridProbe() {
    SelectionChanged = [this] { ++selectionEvents; };
  }

  void InvalidateRow(int64_t index) override {
    invalidated.push_back(index);
    KestovaGrid::InvalidateRow(index);
  }
  void InvalidateAllRows() override {
    ++cacheDrops;
    KestovaGrid::InvalidateAllRows();
  }
  // Whether the row's picture is marked stale: true, false, or no mark (-1).
  int StaleMark(int64_t index) const {
    if (!currRows_) return -1;
    const auto it = currRows_->stale.find(index);
    return it == currRows_->stale.end() ? -1 : int(it->second);
  }
  // Marks rows first .. last painted (as the row painter does).
  void MarkPainted(int64_t first, int64_t last) {
    if (!currRows_) currRows_.emplace();
    for (int64_t i = first; i <= last; ++i) currRows_->stale[i] = false;
  }
  // Records each cell painted with its arguments.
  struct CellCall {
    RowRef row;
    ColumnRef column;
    int64_t width, left, top;
  };
  fw::Ref<fw::Picture> DrawRowCell(const RowRef& row, const ColumnRef& column, int64_t width, int64_t left,
                                   int64_t top) override {
    cellCalls.push_back({row, column, width, left, top});
    return KestovaGrid::DrawRowCell(row, column, width, left, top);
  }
  void ForgetCounts() {
    repaints = immediateRepaints = cacheDrops = selectionEvents = 0;
    invalidated.clear();
    cellCalls.clear();
  }
  // Paints as the platform would, into a picture of the grid's size at its
  // scale factor, with the areas given (none: the whole grid).
  fw::Ref<fw::Picture> PaintNow(const std::vector<fw::Rect>& areas = {}) {
    auto target = fw::Picture::BitmapForCaching(Width(), Height(), ScaleFactor());
    onPaint(target->Graphics(), areas);
    return target;
  }

  int repaints = 0;
  int immediateRepaints = 0;
  int cacheDrops = 0;
  int selectionEvents = 0;
  std::vector<int64_t> invalidated;
  std::vector<CellCall> cellCalls;

 protected:
  void requestRepaint(bool immediately) override { ++(immediately ? immediateRepaints : repaints); }
};

namespace gridtest {

using RowRef = KestovaGrid::RowRef;
using ColumnRef = KestovaGrid::ColumnRef;

// A row with one cell, "v", holding value.
inline RowRef Row(const fw::Variant& value = {}, int64_t height = -1) {
  auto row = fw::New<KestovaGridRow>(nullptr, height);
  row->Value("v", value);
  return row;
}

inline ColumnRef Col(const QString& id, const QString& width = QStringLiteral("100")) {
  return fw::New<KestovaGridColumn>(id, id, width);
}

// The pixel's colour as 0xRRGGBB.
inline uint32_t Hex(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
inline uint32_t Hex(const fw::Ref<fw::Picture>& picture, int x, int y) { return Hex(picture->ToQImage(), x, y); }

// The smallest box around the pixels for which pick is true, the first
// `width` columns only (all of them for -1); right and bottom exclusive.
struct Box {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};
template <typename Pick>
Box BoxOf(const QImage& image, Pick pick, int width = -1) {
  Box b;
  const int w = width < 0 ? image.width() : std::min(width, image.width());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < w; ++x)
      if (pick(QColor(image.pixel(x, y)))) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x + 1);
        b.bottom = std::max(b.bottom, y + 1);
      }
  return b;
}

// A white picture of w x h pixels, a cell to paint into.
inline fw::Ref<fw::Picture> Cell(int w, int h) {
  auto cell = fw::New<fw::Picture>(w, h);
  cell->Graphics().DrawingColor(fw::Color::RGB(255, 255, 255));
  cell->Graphics().FillRectangle(0, 0, w, h);
  return cell;
}

// The values under "v" of the grid's rows, in row order, as text.
inline std::vector<QString> Order(const GridProbe& grid) {
  std::vector<QString> out;
  for (const RowRef& r : grid.rows_) out.push_back(r->Value("v").ToString());
  return out;
}

class GridTest : public kestova::test::ControlTest {
 protected:
  // A grid of 400 x 300 points on the test window, not opened.
  GridProbe* NewGrid(int width = 400, int height = 300) {
    GridProbe* g = Add<GridProbe>(10, 10, width, height);
    g->ForgetCounts();
    return g;
  }
  // n rows whose "v" holds 0 .. n-1 (their names "r0" .. as tags).
  std::vector<RowRef> AddNumbered(GridProbe* g, int n) {
    std::vector<RowRef> rows;
    for (int i = 0; i < n; ++i) {
      rows.push_back(Row(i));
      rows.back()->Tag = QStringLiteral("r%1").arg(i);
      g->AddRow(rows.back());
    }
    g->ForgetCounts();
    return rows;
  }
};

}  // namespace gridtest
