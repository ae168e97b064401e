// KestovaGrid: the row, column and selection operations.
//
//   Columns
//   Rows: adding, inserting, moving, removing
//   Row layout and the band of rows shown
//   Finding rows
//   Row pictures
//   Selection

#include "controls/grid/KestovaGrid.h"

#include "framework/core/Exceptions.h"
#include "framework/core/HeldWalk.h"
#include "framework/core/ListIndex.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <span>

namespace {

template <typename T>
int64_t indexOf(const std::vector<fw::Ref<T>>& list, const fw::Ref<T>& item) {
  if (!item) return -1;
  const auto it = std::find(list.begin(), list.end(), item);
  return it == list.end() ? -1 : int64_t(it - list.begin());
}

}  // namespace

// ---------------------------------------------------------------- Columns

void KestovaGrid::columnsChanged() {
  dropLayout();
  if (lockUpdate_) return;
  GetColumnWidths(Width());
  InvalidateAllRows();
  requestRepaint();
}

void KestovaGrid::AddColumn(const ColumnRef& column) {
  if (!column) return;
  column->observe(this, this);
  columns_.push_back(column);
  dropLayout();
  // The widths follow at once, also while locked.
  GetColumnWidths(Width());
  if (lockUpdate_) return;
  InvalidateAllRows();
  requestRepaint();
}

KestovaGrid::ColumnRef KestovaGrid::Column(int64_t index) const {
  return fw::ElementOrNil(columns_, index);
}

void KestovaGrid::InsertColumn(int64_t index, const ColumnRef& column) {
  if (!column) return;
  fw::CheckInsertPlace(columns_, index, [&] {
    return QStringLiteral("InsertColumn: index %1 outside 0-%2").arg(index).arg(int64_t(columns_.size()));
  });
  column->observe(this, this);
  columns_.insert(columns_.begin() + index, column);
  columnsChanged();
}

void KestovaGrid::RemoveColumn(const ColumnRef& column) { RemoveColumn(GetColumnIndex(column)); }

void KestovaGrid::RemoveColumn(int64_t index) {
  if (!fw::InList(columns_, index)) return;
  const ColumnRef column = columns_[size_t(index)];
  columns_.erase(columns_.begin() + index);
  // Its cells' controls no longer show; their records go with it.
  dropRecords(nullptr, column);
  columnsChanged();
}

KestovaGrid::ColumnRef KestovaGrid::GetColumnByID(const QString& id) const {
  if (id.isEmpty()) return nullptr;
  for (const ColumnRef& c : columns_)
    if (c->ID.compare(id, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

int64_t KestovaGrid::GetColumnIndex(const ColumnRef& column) const { return indexOf(columns_, column); }

// ---------------------------------------------------------------- Rows: adding, inserting, moving, removing

void KestovaGrid::rowsReordered() {
  // The next visibility pass walks every row: the flags belong to the row
  // objects, which now stand at other indexes.
  dropLayout();
  rowsLaidOut_ = false;
  visibleBandKnown_ = false;
  // While locked the rows keep their places until the unlock, as the last
  // picture shows them.
  if (lockUpdate_) return;
  CalculateRowPositions();
  UpdateRowVisibility();
  rowsMoved();
}

void KestovaGrid::rowsChanged() {
  rowsReordered();
  if (lockUpdate_) return;
  InvalidateAllRows();
  requestRepaint();
}

void KestovaGrid::AddRow(const RowRef& row) {
  if (!row) return;
  row->IsVisible = false;
  // Controls in its cells show once the grid places them.
  hideCellControls(*row);
  rows_.push_back(row);
  rowsChanged();
}

void KestovaGrid::AddRows(const std::vector<RowRef>& rows) {
  rows_.reserve(rows_.size() + rows.size());
  for (const RowRef& row : rows) {
    if (!row) continue;
    hideCellControls(*row);
    rows_.push_back(row);
  }
  rowsChanged();  // once for the list; not while locked
}

void KestovaGrid::InsertRow(int64_t index, const RowRef& row) {
  if (!row) return;
  fw::CheckInsertPlace(rows_, index, [&] {
    return QStringLiteral("InsertRow: index %1 outside 0-%2").arg(index).arg(int64_t(rows_.size()));
  });
  // Hiding the row's controls runs a focused one's FocusLost, whose handler
  // may change the rows: the row goes before the one that stood at the
  // index, where that then stands (at the index, or the end, once it went).
  const fw::HeldItem<RowRef> before(fw::ElementOrNil(rows_, index), index);
  hideCellControls(*row);
  if (fw::Closed(this)) return;
  const int64_t at = before ? before.IndexIn(rows_) : -1;
  rows_.insert(rows_.begin() + (at >= 0 ? at : std::min<int64_t>(index, int64_t(rows_.size()))), row);
  rowsChanged();
}

void KestovaGrid::MoveRow(int64_t fromIndex, int64_t toIndex) {
  if (fromIndex < 0 || toIndex > int64_t(rows_.size()) - 1) return;
  if (fromIndex > int64_t(rows_.size()) - 1)
    throw fw::OutOfBoundsException(QStringLiteral("MoveRow: index %1 past the last row").arg(fromIndex));
  // A target above the first row ends first: no row is lost.
  toIndex = std::max<int64_t>(0, toIndex);
  const RowRef row = rows_[size_t(fromIndex)];
  rows_.erase(rows_.begin() + fromIndex);
  rows_.insert(rows_.begin() + toIndex, row);
  rowsChanged();
}

void KestovaGrid::RemoveRow(const RowRef& row) { RemoveRow(GetRowIndex(row)); }

void KestovaGrid::RemoveRow(int64_t index) {
  if (!fw::InList(rows_, index)) return;
  const RowRef row = rows_[size_t(index)];
  rows_.erase(rows_.begin() + index);
  row->Bounds.reset();
  // The current row gone: the row that takes its place is current (the one
  // above when it was the last), so the arrows go on from there.
  if (cursorRow_ && cursorRow_.Get() == row) {
    cursorIndex_ = std::min<int64_t>(index, int64_t(rows_.size()) - 1);
    cursorRow_ = fw::HeldItem<RowRef>(fw::ElementOrNil(rows_, cursorIndex_), cursorIndex_);
  }
  // The last row gone while it was the first shown: the new last row is.
  scrollPositionY_ = std::min(scrollPositionY_, std::max<int64_t>(0, int64_t(rows_.size()) - 1));
  const int64_t selected = GetRowSelectionIndex(row);
  if (selected >= 0) selRows_.erase(selRows_.begin() + selected);
  // Its controls hide, and its records go: no record outlives its row.
  hideCellControls(*row);
  dropRecords(row, nullptr);
  rowsChanged();
  if (!lockUpdate_) UpdateRects();
}

void KestovaGrid::RemoveAllRows() {
  // The rows that stand now go. Every control shown in a cell hides first:
  // those placed since the last paint and any other recorded one. Hiding a
  // focused control runs its FocusLost, whose handler may ask its user (the
  // grid repaints meanwhile) or change the rows: the walks hold their own
  // copies, and a row the handler added is its own and stays.
  const std::vector<RowRef> rows = rows_;
  rectsHide();
  for (const CellRecord& record : fw::HeldCopy(rectChildren_))
    if (record.child) record.child->Visible(false);
  if (fw::Closed(this)) return;
  if (rows_ != rows) {
    // Each where it then stands, with its bookkeeping.
    for (const RowRef& row : rows) {
      RemoveRow(row);
      if (fw::Closed(this)) return;
    }
    return;
  }
  rectChildren_.clear();
  rows_.clear();
  rowsReordered();
  selRows_.clear();
  // The row pictures are kept by index: a new row at an old index must not
  // show the old row's picture.
  if (currRows_) {
    currRows_->pictures.clear();
    currRows_->generations.clear();
    currRows_->stale.clear();
  }
  scrollPositionY_ = 0;
  cursorIndex_ = -1;
  cursorRow_.Clear();
  requestRepaint(true);
}

void KestovaGrid::ReverseRows() {
  std::reverse(rows_.begin(), rows_.end());
  rowsReordered();
}

void KestovaGrid::UpdateCell(const RowRef& row, const ColumnRef& column, const fw::Variant& value) {
  if (!row || !column || !row->HasKey(column->ID)) return;
  row->Value(column->ID, value);
  if (lockUpdate_) return;
  InvalidateRow(GetRowIndex(row));
  requestRepaint();
}

void KestovaGrid::UpdateRows() {
  if (lockUpdate_) return;
  // A row's own height may have changed: the rows are laid out, and the
  // band of rows that fits is marked, before the next press or paint.
  CalculateRowPositions();
  UpdateRowVisibility();
  InvalidateAllRows();
  requestRepaint();
}

// ---------------------------------------------------------------- Row layout and the band of rows shown

int64_t KestovaGrid::effectiveHeight(const KestovaGridRow& row) const { return std::max(row.Height, rowHeight_); }

void KestovaGrid::CalculateRowPositions() {
  rowLayoutKey_ = {rowHeight_, headerHeight_, Width()};
  // The rows' own heights are read anew: nothing reports their changes.
  dropLayout();
  const Layout& L = layout();
  const double width = Width();
  for (size_t i = 0; i < rows_.size(); ++i)
    rows_[i]->Bounds = fw::Rect(0, L.rowTops[i], width, double(effectiveHeight(*rows_[i])));
  rowsLaidOut_ = true;
}

int64_t KestovaGrid::firstShown() const {
  return std::clamp<int64_t>(scrollPositionY_, 0, std::max<int64_t>(0, int64_t(rows_.size()) - 1));
}

KestovaGrid::Band KestovaGrid::band() const {
  Band b;
  b.first = firstShown();
  // Ten rows past the one at the bottom edge: those a few scroll steps bring
  // in are painted already.
  const int64_t atBottom = rowIndexAt(b.first, Height());
  b.last = std::max<int64_t>(0, std::min(atBottom + 10, int64_t(rows_.size()) - 1));
  return b;
}

void KestovaGrid::UpdateRowVisibility() { showBand(band()); }

void KestovaGrid::showBand(const Band& b) {
  const int64_t last = int64_t(rows_.size()) - 1;
  // The band and the row after it; outside them every row is hidden.
  const int64_t from = b.first, to = std::min(b.last + 1, last);
  if (visibleBandKnown_ && from == visibleFrom_ && to == visibleTo_) return;
  if (!visibleBandKnown_) {
    for (int64_t i = 0; i <= last; ++i) rows_[size_t(i)]->IsVisible = i >= from && i <= to;
  } else {
    // Only the rows that leave or enter the band: the same cost anywhere in
    // any number of rows.
    for (int64_t i = std::max<int64_t>(visibleFrom_, 0); i <= std::min(visibleTo_, last); ++i)
      if (i < from || i > to) rows_[size_t(i)]->IsVisible = false;
    for (int64_t i = from; i <= to; ++i) rows_[size_t(i)]->IsVisible = true;
  }
  visibleFrom_ = from;
  visibleTo_ = to;
  visibleBandKnown_ = true;
}

// ---------------------------------------------------------------- Finding rows

KestovaGrid::RowRef KestovaGrid::GetRow(int64_t index) const {
  return fw::ElementOrNil(rows_, index);
}

KestovaGrid::RowRef KestovaGrid::GetRowByTag(const fw::Variant& tag) const {
  for (const RowRef& row : rows_)
    if (row->Tag == tag) return row;
  return nullptr;
}

int64_t KestovaGrid::GetRowIndex(const RowRef& row) const { return indexOf(rows_, row); }

fw::Variant KestovaGrid::RowTag(const RowRef& row) const { return row ? row->Tag : fw::Variant(); }

void KestovaGrid::RowTag(const RowRef& row, const fw::Variant& value) {
  if (row) row->Tag = value;
}

fw::Variant KestovaGrid::RowTag(int64_t index) const { return RowTag(GetRow(index)); }

void KestovaGrid::RowTag(int64_t index, const fw::Variant& value) { RowTag(GetRow(index), value); }

bool KestovaGrid::IsEditingCell(const RowRef& row, const ColumnRef& column) const {
  return row && column && row == editingRow_ && column == editingColumn_;
}

// ---------------------------------------------------------------- Row pictures

void KestovaGrid::InvalidateAllRows() {
  if (!currRows_) return;
  currRows_->pictures.clear();
  currRows_->generations.clear();
  currRows_->stale.clear();
}

void KestovaGrid::InvalidateRow(int64_t index) {
  if (!currRows_) currRows_.emplace();
  currRows_->stale[index] = true;
}

void KestovaGrid::ClearRows(int64_t first, int64_t last) {
  if (!currRows_ || last < 0) return;
  first = std::max<int64_t>(0, first);
  for (int64_t i = std::min(first, last); i <= std::max(first, last); ++i) {
    currRows_->pictures.erase(i);
    currRows_->generations.erase(i);
    currRows_->stale.erase(i);
  }
}

// ---------------------------------------------------------------- Selection

int64_t KestovaGrid::GetRowSelectionIndex(const RowRef& row) const { return indexOf(selRows_, row); }

bool KestovaGrid::IsRowSelected(const RowRef& row) const { return GetRowSelectionIndex(row) >= 0; }

bool KestovaGrid::IsRowSelected(int64_t index) const {
  const RowRef row = GetRow(index);
  return row && IsRowSelected(row);
}

int64_t KestovaGrid::ListIndex() const {
  if (selRows_.empty()) throw fw::OutOfBoundsException(QStringLiteral("ListIndex: no row is selected"));
  return GetRowIndex(selRows_.front());
}

void KestovaGrid::Do_SelectRow(const RowRef& row) {
  if (!row || IsRowSelected(row)) return;
  if (selectionMode_ == SelectionModes::Single) Do_DeselectAllRows();
  selRows_.push_back(row);
  InvalidateRow(GetRowIndex(row));
  requestRepaint();
}

void KestovaGrid::Do_DeselectRow(const RowRef& row) {
  const int64_t at = GetRowSelectionIndex(row);
  if (at < 0) return;
  selRows_.erase(selRows_.begin() + at);
  InvalidateRow(GetRowIndex(row));
  requestRepaint();
}

void KestovaGrid::Do_DeselectAllRows() {
  // Each row picture that showed the selection goes stale, found without a
  // search per selected row, so Select All then an arrow costs what the
  // rows cost, not rows times selection. A selection in row order (Select
  // All, a Shift range downwards, clicks down the list) is found by one walk
  // of both lists, reading no row; the rest of any other selection by one
  // walk of the rows, each selected row marked.
  size_t from = 0;
  if (selRows_.size() > 8) {
    for (size_t at = 0; from < selRows_.size(); ++from, ++at) {
      const RowRef& want = selRows_[from];
      while (at < rows_.size() && rows_[at] != want) ++at;
      if (at == rows_.size()) break;
      InvalidateRow(int64_t(at));
    }
  }
  const auto rest = std::span(selRows_).subspan(from);
  if (rest.size() <= 8) {
    for (const RowRef& row : rest) InvalidateRow(GetRowIndex(row));
  } else {
    size_t marked = 0;
    for (const RowRef& row : rest)
      if (!row->mark_) {
        row->mark_ = true;
        ++marked;
      }
    // The marks go whatever InvalidateRow does.
    struct Unmark {
      std::span<const RowRef> rows;
      ~Unmark() {
        for (const RowRef& row : rows) row->mark_ = false;
      }
    } unmark{rest};
    // The first index of each selected row, as its lookup finds it.
    for (size_t i = 0; i < rows_.size() && marked > 0; ++i) {
      KestovaGridRow& row = *rows_[i];
      if (!row.mark_) continue;
      row.mark_ = false;
      --marked;
      InvalidateRow(int64_t(i));
    }
    // A selected row the grid no longer holds marks -1, as its lookup does.
    if (marked > 0) InvalidateRow(-1);
  }
  selRows_.clear();
  requestRepaint();
}

void KestovaGrid::DeselectAllRows() {
  Do_DeselectAllRows();
  SelectionChanged();
}

void KestovaGrid::DeselectRow(const RowRef& row) {
  Do_DeselectRow(row);
  SelectionChanged();
}

void KestovaGrid::DeselectRow(int64_t index) { DeselectRow(GetRow(index)); }

void KestovaGrid::SelectRow(const RowRef& row) {
  // Only a row of this grid can be selected.
  if (GetRowIndex(row) >= 0) Do_SelectRow(row);
  SelectionChanged();
}

void KestovaGrid::SelectRow(int64_t index) { SelectRow(GetRow(index)); }

void KestovaGrid::SelectAllRows() {
  selRows_ = rows_;
  for (int64_t i = 0; i < int64_t(rows_.size()); ++i) InvalidateRow(i);
  requestRepaint();
  SelectionChanged();
}
