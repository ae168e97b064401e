// KestovaGrid: geometry and hit tests.
//
//   Column widths
//   The layout
//   Column edges and the column under a point
//   Rows under a point and row tops
//   Parts under the pointer
//   Header gestures: resize and reorder

#include "controls/grid/KestovaGrid.h"

#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/core/Variant.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>

namespace {

// The first position of sorted whose value is y or more (its size when none).
// Branch-free steps: the same work wherever y lies, at the first row or the
// millionth.
size_t firstNotBelow(const std::vector<double>& sorted, double y) {
  if (sorted.empty() || sorted.back() < y) return sorted.size();
  size_t base = 0;
  size_t n = sorted.size();
  while (n > 1) {
    const size_t half = n / 2;
    base = sorted[base + half - 1] < y ? base + half : base;
    n -= half;
  }
  return base;
}

}  // namespace

// ---------------------------------------------------------------- Column widths

std::vector<double> KestovaGrid::ColumnWidths(const std::vector<ColumnRef>& columns, int64_t availablePoints,
                                              double scale, int64_t minimumColumnWidth) {
  std::vector<double> widths;
  widths.reserve(columns.size());
  std::vector<size_t> flex;
  const double minimum = double(minimumColumnWidth) * scale;
  double remaining = std::trunc(double(availablePoints) * scale);
  for (const ColumnRef& c : columns) {
    const QString& rule = c->Width();
    if (c->OverrideWidth() >= 0) {
      widths.push_back(double(c->OverrideWidth()));
      remaining -= double(c->OverrideWidth());
    } else if (rule.indexOf(QLatin1Char('%')) >= 1) {
      // The percentage counts at its own width against what is left, even
      // where the minimum widens the column.
      const double percent = fw::Variant(rule.left(rule.size() - 1)).DoubleValue();
      const double w = double(availablePoints) / 100 * percent * scale;
      widths.push_back(std::max(w, minimum));
      remaining = std::trunc(remaining - w);
    } else if (rule.compare(QLatin1String("flex"), Qt::CaseInsensitive) == 0) {
      flex.push_back(widths.size());
      widths.push_back(0);
    } else {
      const double w = fw::Variant(rule).DoubleValue() * scale;
      widths.push_back(w);
      remaining = std::trunc(remaining - w);
    }
  }
  if (!flex.empty()) {
    const double share = std::trunc(std::max(remaining / double(flex.size()), minimum));
    for (size_t i : flex) widths[i] = share;
  }
  return widths;
}

void KestovaGrid::GetColumnWidths(int64_t availablePoints) {
  currentColWidths_ = ColumnWidths(columns_, availablePoints, ScaleFactor(), minimumColumnWidth_);
}

// ---------------------------------------------------------------- The layout

const KestovaGrid::Layout& KestovaGrid::layout() const {
  return layout_.Get(GeometryKey{*this}, [&] { return computeLayout(); });
}

KestovaGrid::Layout KestovaGrid::computeLayout() const {
  Layout L;
  L.columnWidths = ColumnWidths(columns_, Width(), ScaleFactor(), minimumColumnWidth_);
  L.rowTops.resize(rows_.size());
  L.rowBottoms.resize(rows_.size());
  double top = double(headerHeight_);
  for (size_t i = 0; i < rows_.size(); ++i) {
    const double height = double(effectiveHeight(*rows_[i]));
    // Rows of negative height overlap: only the walk finds the first of them.
    L.stacked = L.stacked && height >= 0;
    L.rowTops[i] = top;
    L.rowBottoms[i] = top + height;
    top += height;
  }
  return L;
}

int64_t KestovaGrid::GetMaxX() const {
  if (columns_.size() != currentColWidths_.size()) return -1;
  // Each width is cut to whole pixels as it is added, as the row painter
  // places its cells, so the last cell's right edge is the content's.
  int64_t sum = 0;
  for (size_t i = 0; i < columns_.size(); ++i) {
    const double w = columns_[i]->OverrideWidth() >= 0 ? double(columns_[i]->OverrideWidth()) : currentColWidths_[i];
    sum = fw::TruncToInt64(double(sum) + w);
  }
  return sum;
}

// ---------------------------------------------------------------- Column edges and the column under a point

int64_t KestovaGrid::GetColumnLeft(const ColumnRef& column) const { return GetColumnLeft(GetColumnIndex(column)); }

int64_t KestovaGrid::GetColumnLeft(int64_t index) const {
  if (!fw::InList(currentColWidths_, index)) return -1;
  int64_t left = 0;
  for (int64_t i = 0; i < index; ++i) left += fw::TruncToInt64(currentColWidths_[size_t(i)]);
  return left;
}

int64_t KestovaGrid::GetColumnWidth(const ColumnRef& column) const { return GetColumnWidth(GetColumnIndex(column)); }

int64_t KestovaGrid::GetColumnWidth(int64_t index) const {
  if (!fw::InList(currentColWidths_, index)) return 0;
  return fw::TruncToInt64(currentColWidths_[size_t(index)]);
}

KestovaGrid::ColumnRef KestovaGrid::GetCellFromX(int64_t x) const {
  const double s = ScaleFactor();
  const std::vector<double>& widths = layout().columnWidths;
  // ScrollTo may leave the offset anywhere: the edges saturate.
  int64_t left = fw::TruncToInt64(double(scrollPositionX_) / s);
  for (size_t i = 0; i < widths.size() && i < columns_.size(); ++i) {
    const int64_t right = fw::AddSat(left, fw::TruncToInt64(widths[i] / s));
    if (left < x && x < right) return columns_[i];  // a point on an edge hits none
    left = right;
  }
  return nullptr;
}

bool KestovaGrid::IsOverBorder(int64_t xPixels, const ColumnRef& column) const {
  const int64_t i = GetColumnIndex(column);
  const std::vector<double>& widths = layout().columnWidths;
  if (!fw::InList(widths, i)) return false;
  const double s = ScaleFactor();
  // The edge as the header is drawn: each width cut to whole pixels.
  int64_t right = scrollPositionX_;
  for (int64_t k = 0; k <= i; ++k) right += fw::TruncToInt64(widths[size_t(k)]);
  return double(right) - 5 * s <= double(xPixels) && double(xPixels) <= double(right) + 5 * s;
}

// ---------------------------------------------------------------- Rows under a point and row tops

int64_t KestovaGrid::GetRowIndexFromXY(int64_t, int64_t y) const { return rowIndexAt(firstShown(), y); }

int64_t KestovaGrid::rowIndexAt(int64_t first, int64_t y) const {
  if (rows_.empty()) return -1;
  const int64_t last = int64_t(rows_.size()) - 1;
  // Measured from the first row shown, as the paint stacks the rows below
  // the header from it.
  const RowRef& reference = rows_[size_t(std::clamp<int64_t>(first, 0, last))];
  const double top = reference->Bounds ? reference->Bounds->Top : 0;
  const fw::Point p(0, top + double(y) - double(headerHeight_));
  auto contains = [&](size_t i) { return rows_[i]->Bounds && rows_[i]->Bounds->Contains(p); };
  // The rows as last laid out stand one below the other: the first whose
  // bottom reaches the point is the one, when it holds the point (a point on
  // the line between two rows belongs to the upper one). Anything else
  // (rows laid out by another grid, say) is answered by the walk.
  const Layout& L = layout();
  if (rowsLaidOut_ && L.stacked && L.rowBottoms.size() == rows_.size()) {
    auto agrees = [&](size_t i) {
      const auto& b = rows_[i]->Bounds;
      return b && b->Top == L.rowTops[i] && b->Bottom() == L.rowBottoms[i];
    };
    const size_t i = firstNotBelow(L.rowBottoms, p.Y);
    if (agrees(0) && agrees(rows_.size() - 1) && (i == rows_.size() || agrees(i)))
      return i < rows_.size() && L.rowTops[i] <= p.Y ? int64_t(i) : last;
  }
  for (size_t i = 0; i < rows_.size(); ++i)
    if (contains(i)) return int64_t(i);
  return last;
}

KestovaGrid::RowRef KestovaGrid::GetRowFromXY(int64_t x, int64_t y) const { return GetRow(GetRowIndexFromXY(x, y)); }

int64_t KestovaGrid::GetRowTop(const RowRef& row) const { return GetRowTop(GetRowIndex(row)); }

int64_t KestovaGrid::GetRowTop(int64_t index) const {
  const RowRef row = GetRow(index);
  if (!row || !row->Bounds) return 0;
  // The heights of the rows above the first painted one: from the laid-out
  // tops while they stand, else added up.
  const int64_t above = std::clamp<int64_t>(visibleRowTop_, 0, int64_t(rows_.size()));
  double hidden = 0;
  const Layout& L = layout();
  if (rowsLaidOut_ && L.stacked && L.rowTops.size() == rows_.size() && above > 0) {
    hidden = L.rowBottoms[size_t(above - 1)] - L.rowTops[0];
  } else {
    for (int64_t i = 0; i < above; ++i) hidden += double(effectiveHeight(*rows_[size_t(i)]));
  }
  return fw::TruncToInt64(row->Bounds->Top - hidden);
}

// ---------------------------------------------------------------- Parts under the pointer

KestovaGrid::Part KestovaGrid::headerPart(const ColumnRef& column, double x) const {
  const bool grip = columnResize_ && IsOverBorder(fw::TruncToInt64(x * ScaleFactor()), column) && column->CanResize();
  return grip ? Part::Border : Part::Header;
}

KestovaGrid::Hit KestovaGrid::partAt(double x, double y) const {
  // The framework reports whole points.
  const int64_t px = fw::TruncToInt64(x), py = fw::TruncToInt64(y);
  const ColumnRef column = GetCellFromX(px);
  if (!column) return {};
  if (py > headerHeight_) return {Part::Cell, column, GetRowIndexFromXY(px, py)};
  return {headerPart(column, x), column};
}

// ---------------------------------------------------------------- Header gestures: resize and reorder

void KestovaGrid::ResizeColumn(int64_t deltaPoints) {
  const int64_t i = GetColumnIndex(resizeCol_);
  if (i < 0) return;
  const int64_t base = resizeCol_->OverrideWidth() >= 0 ? resizeCol_->OverrideWidth() : GetColumnWidth(i);
  // No lower bound: below 0 the column has no override and its width rule
  // applies again.
  resizeCol_->OverrideWidth(fw::TruncToInt64(double(base) + double(deltaPoints) * ScaleFactor()));
  UpdateScrollbars();
  UpdateRects();
  ColumnResize(resizeCol_, resizeCol_->OverrideWidth());
  if (fw::Closed(this)) return;
  requestRepaint();
}

void KestovaGrid::MoveHeader(int64_t xPixels) {
  const ColumnRef target = GetCellFromX(fw::TruncToInt64(double(xPixels) / ScaleFactor()));
  if (target == hoverCol_) return;
  const int64_t to = GetColumnIndex(target);
  const int64_t from = GetColumnIndex(hoverCol_);
  // The search may be overridden: a place outside the columns moves nothing.
  const int64_t count = int64_t(columns_.size());
  if (to < 0 || from < 0 || to >= count || from >= count || to == from + 1) return;
  // The dragged column ends just before the target.
  const ColumnRef dragged = hoverCol_;
  if (to < from) {
    columns_.erase(columns_.begin() + from);
    columns_.insert(columns_.begin() + to, dragged);
  } else {
    columns_.insert(columns_.begin() + to, dragged);
    columns_.erase(columns_.begin() + from);
  }
  dropLayout();
  ColumnReorder(dragged, from, to);
  if (fw::Closed(this) || lockUpdate_) return;
  GetColumnWidths(Width());
  // The row pictures show the columns in their old order, whatever the
  // widths.
  InvalidateAllRows();
  requestRepaint();
}
