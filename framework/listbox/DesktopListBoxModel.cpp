// The list box's model: rows, cells, columns, selection, expansion, sorting
// and the plain properties. Geometry, painting and input are in
// DesktopListBox.cpp.
//
// Sections:
//   1. Column attributes
//   2. Index checks and cell storage
//   3. Rows
//   4. Cells
//   5. Row attributes and expansion
//   6. Selection
//   7. Columns
//   8. Heading and sorting
//   9. Look, behaviour and the initial value

#include "framework/listbox/DesktopListBoxImpl.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <numeric>

namespace fw {

using Impl = DesktopListBox::Impl;

namespace {
// A tag set again to what it holds: the same type and value, texts compared
// exactly (Variant's == ignores case, and a tag "a" set to "A" is a change).
bool sameValue(const Variant& held, const Variant& given) {
  // The types are compared first, so values of different types count as different whatever ==
  // answers for them.
  if (held.Type() != given.Type() || !(held == given)) return false;
  return held.Type() != Variant::Types::String || held.StringValue() == given.StringValue();
}

// A stable merge sort that stays within its items whatever less answers:
// the comparison asks the program's handler, whose answers need be no
// consistent order (it may change the cells meanwhile, or stop asking).
template <typename T, typename Less>
void SortAsked(std::vector<T>& items, Less&& less) {
  const size_t n = items.size();
  std::vector<T> merged(n);
  // Each pass merges neighbouring runs of width items that the pass before left in order: five
  // items take the widths 1, 2 and 4, and at 8 the loop ends.
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t lo = 0; lo < n; lo += 2 * width) {
      // Both ends are cut to n, so a last run without a partner is merged with an empty one: with
      // five items and width 2, the step at lo 4 gets mid and hi 5 and only copies item 4.
      const size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      // An item of the right run goes first only when it is strictly less than the left one, so
      // equal items keep their order. Both indexes only move forward within their runs, so
      // contradictory answers change the order but lose or repeat no item.
      size_t a = lo, b = mid, out = lo;
      while (a < mid && b < hi) merged[out++] = less(items[b], items[a]) ? items[b++] : items[a++];
      while (a < mid) merged[out++] = items[a++];
      while (b < hi) merged[out++] = items[b++];
    }
    // The pass has written every slot of merged, so the swap makes it the input of the next pass
    // and the old items its scratch space.
    items.swap(merged);
  }
}

// The Generation of the picture a tag holds, 0 for any other value: a
// painter may draw the tag's picture, so the same picture given again once
// drawn into is a new tag.
uint64_t tagGeneration(const Variant& v) {
  if (v.Kind() != Variant::Kinds::Picture) return 0;
  const Ref<Picture> p = v.As<Picture>();
  return p ? p->Generation() : 0;
}
}  // namespace

// ---------------------------------------------------------------------------
// 1. Column attributes
// ---------------------------------------------------------------------------

DesktopListBoxColumn::DesktopListBoxColumn() = default;

DesktopListBoxColumn::~DesktopListBoxColumn() = default;

// Has the owning list bring its layout up to date first, so that the width read is not one from
// before a pending change. A column without a list returns what was last stored.
int DesktopListBoxColumn::WidthActual() const {
  if (owner_) owner_->d_->ensureLayout();
  return actual_;
}

void DesktopListBoxColumn::WidthActual(int width) {
  // The minimum is applied before the maximum, so the maximum wins where they contradict: with a
  // minimum of 80 and a maximum of 50, a width of 60 becomes 80 and then 50. A maximum of 0 sets
  // no limit.
  width = std::max({width, minimum_, 0});
  if (maximum_ > 0) width = std::min(width, maximum_);
  // The width also replaces the expression as a plain number, so whatever expression the column
  // had before is gone and ColumnWidths reports the number.
  expression_ = QString::number(width);
  actual_ = width;
  changed();
}

void DesktopListBoxColumn::WidthExpression(const QString& expression) {
  expression_ = expression.trimmed();
  changed();
}

void DesktopListBoxColumn::MinimumWidthActual(int width) {
  minimum_ = std::max(0, width);
  changed();
}

void DesktopListBoxColumn::MaximumWidthActual(int width) {
  // Zero and negative values take the limit away, since WidthActual applies a maximum only above
  // 0.
  maximum_ = std::max(0, width);
  changed();
}

void DesktopListBoxColumn::changed() {
  // A column has no owner until a list makes it its own, and loses it when ColumnCount drops the
  // column. Its setters then only store their values.
  if (!owner_) return;
  owner_->d_->invalidateLayout();
  owner_->d_->repaint();
}

// ---------------------------------------------------------------------------
// 2. Index checks and cell storage
// ---------------------------------------------------------------------------

void Impl::checkRow(int64_t row) const {
  // In an empty list no index passes, and the message then reads "0 to -1".
  if (row < 0 || row >= int64_t(rows.size()))
    throw OutOfBoundsException(
        QStringLiteral("Row %1 is out of bounds (0 to %2)").arg(row).arg(int64_t(rows.size()) - 1));
}

void Impl::checkCell(int64_t row, int column) const {
  checkRow(row);
  // The limit is kMaxColumns and not the number of columns: a row may hold cells beyond the
  // columns there are, and they keep their contents until ColumnCount grows to take them in.
  if (column < 0 || column >= kMaxColumns)
    throw OutOfBoundsException(QStringLiteral("Column %1 is out of bounds (0 to %2)")
                                   .arg(column)
                                   .arg(kMaxColumns - 1));
}

void Impl::checkColumn(int column) const {
  // Here the columns that exist are the limit, since the attributes of a column live in its own
  // record.
  if (column < 0 || column >= int(columns.size()))
    throw OutOfBoundsException(QStringLiteral("Column %1 is out of bounds (0 to %2)")
                                   .arg(column)
                                   .arg(int(columns.size()) - 1));
}

// Looks without making anything: nullptr means the row was never written as far as this column,
// and callers read that as an empty text and default attributes. The row must have been checked
// before.
const Impl::Cell* Impl::cellAt(int64_t row, int column) const {
  const Row& r = rowAt(row);
  return size_t(column) < r.cells.size() ? &r.cells[size_t(column)] : nullptr;
}

Impl::Cell& Impl::cellFor(int64_t row, int column) {
  Row& r = rowAt(row);
  // Writing column 5 of a row with two cells makes cells 2 to 5, the new ones empty. Growing may
  // move the row's cells, so references to them taken earlier must not be used afterwards.
  if (size_t(column) >= r.cells.size()) r.cells.resize(size_t(column) + 1);
  return r.cells[size_t(column)];
}

// For setters only: it makes both the cell and its record when they are absent. Getters go through
// extraAt, so reading a cell costs no storage.
Impl::CellExtra& Impl::extraFor(int64_t row, int column) {
  Cell& c = cellFor(row, column);
  if (!c.extra) c.extra = std::make_unique<CellExtra>();
  return *c.extra;
}

const Impl::CellExtra* Impl::extraAt(int64_t row, int column) const {
  const Cell* c = cellAt(row, column);
  return c ? c->extra.get() : nullptr;
}

Impl::RowExtra& Impl::rowExtraFor(int64_t row) {
  Row& r = rowAt(row);
  if (!r.extra) r.extra = std::make_unique<RowExtra>();
  return *r.extra;
}

DesktopListBox::Alignments Impl::effectiveAlignment(int64_t row, int column) const {
  const CellExtra* e = extraAt(row, column);
  // The cell's own setting wins, and Default on the cell means that the column decides. A cell
  // beyond the last column has no column to ask and stays Default.
  if (e && e->alignment != Alignments::Default) return e->alignment;
  return size_t(column) < columns.size() ? columns[size_t(column)].alignment : Alignments::Default;
}

DesktopListBox::CellTypes Impl::effectiveType(int64_t row, int column) const {
  const CellExtra* e = extraAt(row, column);
  if (e && e->type != CellTypes::Default) return e->type;
  return size_t(column) < columns.size() ? columns[size_t(column)].type : CellTypes::Default;
}

// ---------------------------------------------------------------------------
// 3. Rows
// ---------------------------------------------------------------------------

void Impl::RowStore::moveGap(size_t to) {
  // Without a gap there is nothing to move (and a row moved onto itself
  // would lose its cells).
  if (gap_ == 0) {
    // With no gap only the place is noted. An erase that follows opens its gap here, while an
    // insert has made room before it comes this far.
    at_ = to;
    return;
  }
  if (to < at_) {
    // The gap moves down and the rows it passes go to its far end, last row first because source
    // and target may overlap. With the gap at 5, three slots long, moving to 2 puts slots 2 to 4
    // into 5 to 7.
    std::move_backward(slots_.begin() + to, slots_.begin() + at_, slots_.begin() + at_ + gap_);
  } else if (to > at_) {
    // The gap moves up and the rows it passes fill its beginning, first row first. With the gap at
    // 2, three slots long, moving to 4 puts slots 5 and 6 into 2 and 3, and the gap is then 4 to
    // 6.
    std::move(slots_.begin() + at_ + gap_, slots_.begin() + to + gap_, slots_.begin() + at_);
  }
  at_ = to;
}

void Impl::RowStore::reserve(size_t count) {
  // The count is one of slots, gap included, and the storage never shrinks here. No row changes
  // its index, so changes_ stays as it is and a walk over the rows is not disturbed.
  if (count <= slots_.size()) return;
  // The rows after the gap go to the end of the larger storage; the gap
  // takes up the new slots.
  std::vector<Row> larger(count);
  std::move(slots_.begin(), slots_.begin() + at_, larger.begin());
  const size_t after = slots_.size() - at_ - gap_;
  std::move(slots_.end() - after, slots_.end(), larger.end() - after);
  // This uses the old slot count, so it must come before the swap. With 10 slots, 4 rows before a
  // gap of 2 and 4 after it, growing to 20 puts the last rows at 16 to 19 and makes the gap 12
  // long, from slot 4 to 15.
  gap_ += count - slots_.size();
  slots_.swap(larger);
}

void Impl::RowStore::insert(size_t i, Row&& row) {
  // A full store grows to at least 16 slots and otherwise doubles, so adding many rows one at a
  // time moves them only now and then. It also ensures that the gap has a slot for the row written
  // below.
  if (gap_ == 0) reserve(std::max<size_t>(16, 2 * slots_.size()));
  moveGap(i);
  // The row takes the first slot of the gap and the gap then begins after it, so inserting at i +
  // 1 next moves no row.
  slots_[at_++] = std::move(row);
  --gap_;
  ++changes_;
}

void Impl::RowStore::erase(size_t first, size_t last) {
  if (last <= first) return;
  // With the gap brought to first, the rows to remove stand directly behind it, and lengthening
  // the gap over them is all that is needed.
  moveGap(first);
  // The removed rows become gap, their cells let go of now.
  for (size_t i = at_ + gap_; i < at_ + gap_ + (last - first); ++i) slots_[i] = Row();
  gap_ += last - first;
  ++changes_;
}

void Impl::RowStore::clear() {
  // Swapping with an empty vector frees the storage, which the vector's own clear would keep.
  std::vector<Row>().swap(slots_);
  at_ = gap_ = 0;
  ++changes_;
}

void Impl::RowStore::assign(std::vector<Row>&& rows) {
  // The vector is taken over as it is, without a gap, so the next insertion grows the storage
  // first.
  slots_ = std::move(rows);
  at_ = slots_.size();
  gap_ = 0;
  ++changes_;
}

int64_t Impl::insertRow(int64_t at, const QStringList& items, int depth, bool expandable) {
  // This is refused before anything is changed. The index at is not checked here: callers pass one
  // from 0 to the row count, and call rowsChanged themselves once their rows are in.
  if (items.size() > kMaxColumns)
    throw OutOfBoundsException(
        QStringLiteral("A row holds at most %1 cells, not %2").arg(kMaxColumns).arg(items.size()));
  // Keys are never given twice, whichever list made the row: a key held
  // from one list names no row of another. (Lists live on the main thread.)
  static uint64_t lastKey = 0;
  Row row;
  // Keys start at 1, so 0 remains the mark of a row record that was never given one.
  row.key = ++lastKey;
  row.depth = std::max(0, depth);
  row.expandable = expandable;
  // Only the cells given are stored, and the columns after them read as empty.
  row.cells.resize(size_t(items.size()));
  for (qsizetype i = 0; i < items.size(); ++i) row.cells[size_t(i)].text = items[i];
  rows.insert(size_t(at), std::move(row));

  // Indexes at or after the new row move down by one.
  if (firstSelectedValid && firstSelected >= at) ++firstSelected;
  // A row inserted at 3 moves a cursor on 3 or 7 to 4 or 8 and leaves one on 2 alone. An index of
  // -1 is below any place of insertion and stays -1.
  moveKeptRows([at](int64_t& row) {
    if (row >= at) ++row;
  });
  if (editRow >= at) ++editRow;
  // An insertion exactly at next moves it too, which is how rows added one after another in a
  // RowExpanded handler come out in their order. Outer expansions whose next place lies at or
  // below the new row move along with the inner one.
  for (Expansion& e : expanding)
    if (e.next >= at) ++e.next;
  lastAdded = at;
  return at;
}

// The innermost expansion under way decides, so AddRow inside a RowExpanded handler adds a child.
// Otherwise the row goes to the end at depth 0. The depth is written in both cases.
int64_t Impl::appendTarget(int& depth) const {
  if (!expanding.empty()) {
    depth = expanding.back().depth;
    return expanding.back().next;
  }
  depth = 0;
  return int64_t(rows.size());
}

void Impl::eraseRows(int64_t first, int64_t count) {
  // Collapsing a row without children comes here with a count of 0.
  if (count <= 0) return;
  const int64_t end = first + count;
  if (editRow >= first && editRow < end) {
    cancelEdit();
    if (fw::Closed(q)) return;
  }
  // Counted before the erasing, since the selected flags go with the rows.
  int64_t removedSelected = 0;
  for (int64_t i = first; i < end; ++i)
    if (rows[size_t(i)].selected) ++removedSelected;
  rows.erase(size_t(first), size_t(end));
  selectedCount -= removedSelected;
  // If a selected row went, the first one may have gone with it, and SelectedRowIndex looks for it
  // again when next asked. If none went, the first selected row is still there and only moves up
  // when it stood below the removed rows.
  if (removedSelected > 0) firstSelectedValid = false;
  else if (firstSelectedValid && firstSelected >= end) firstSelected -= count;
  // With rows 2 to 4 removed, an index of 7 becomes 4, an index of 3 becomes -1 because its row is
  // gone, and 1 stays.
  moveKeptRows([first, end, count](int64_t& row) {
    if (row >= end) row -= count;
    else if (row >= first) row = -1;
  });
  if (editRow >= end) editRow -= count;
  // A place inside the removed range falls back to its beginning and one behind it moves up by the
  // whole count: with rows 2 to 4 removed, 4 becomes 2 and 9 becomes 6.
  for (Expansion& e : expanding)
    if (e.next > first) e.next -= std::min(count, e.next - first);
}

// The tree is kept as a flat list in which a row's descendants are the rows directly below it with
// a greater depth. With depths 0, 1, 2, 1, 0 the end is 4 for row 0 and 3 for row 1; a row without
// children gives row + 1.
int64_t Impl::descendantsEnd(int64_t row) const {
  const int depth = rows[size_t(row)].depth;
  int64_t i = row + 1;
  while (i < int64_t(rows.size()) && rows[size_t(i)].depth > depth) ++i;
  return i;
}

int64_t DesktopListBox::RowCount() const { return int64_t(d_->rows.size()); }

int64_t DesktopListBox::LastAddedRowIndex() const { return d_->lastAdded; }

// The key stays with its row through insertions, removals and sorting, so it can find the row
// again where an index held across a handler could not. RowExpandedAt uses it in this way.
DesktopListBox::RowKey DesktopListBox::RowKeyAt(int64_t row) const {
  d_->checkRow(row);
  return RowKey(d_->rowAt(row).key);
}

size_t DesktopListBox::RowKeyList::size() const { return d_->rows.size(); }

DesktopListBox::RowKey DesktopListBox::RowKeyList::operator[](size_t row) const { return RowKey(d_->rows[row].key); }

void DesktopListBox::AddRow(const QStringList& items) {
  int depth = 0;
  const int64_t at = d_->appendTarget(depth);
  d_->insertRow(at, items, depth, false);
  d_->rowsChanged();
}

void DesktopListBox::AddRow(const QString& text) { AddRow(QStringList{text}); }

void DesktopListBox::AddAllRows(const QStringList& texts) {
  if (texts.isEmpty()) return;
  int depth = 0;
  int64_t at = d_->appendTarget(depth);
  d_->rows.reserve(d_->rows.size() + size_t(texts.size()));
  // Each text goes directly below the one before, at one depth. The storage was reserved in one
  // step and the view is told once at the end, so a long list is not laid out for every row.
  for (const QString& text : texts) at = d_->insertRow(at, QStringList{text}, depth, false) + 1;
  d_->rowsChanged();
}

void DesktopListBox::AddRowAt(int64_t row, const QString& text, int indent) {
  AddRowAt(row, QStringList{text}, indent);
}

void DesktopListBox::AddRowAt(int64_t row, const QStringList& items, int indent) {
  // The row count itself is allowed, unlike in checkRow, and appends the row. The indent alone
  // decides whose child the row is, and a negative one becomes 0 in insertRow.
  if (row < 0 || row > RowCount())
    throw OutOfBoundsException(
        QStringLiteral("Row %1 is out of bounds (0 to %2)").arg(row).arg(RowCount()));
  d_->insertRow(row, items, indent, false);
  d_->rowsChanged();
}

void DesktopListBox::AddExpandableRow(const QString& text) {
  int depth = 0;
  const int64_t at = d_->appendTarget(depth);
  d_->insertRow(at, QStringList{text}, depth, true);
  d_->rowsChanged();
}

void DesktopListBox::AddExpandableRowAt(int64_t row, const QString& text, int indent) {
  if (row < 0 || row > RowCount())
    throw OutOfBoundsException(
        QStringLiteral("Row %1 is out of bounds (0 to %2)").arg(row).arg(RowCount()));
  d_->insertRow(row, QStringList{text}, indent, true);
  d_->rowsChanged();
}

void DesktopListBox::RemoveRowAt(int64_t row) {
  d_->checkRow(row);
  // An expanded row takes its descendants with it. A row not expanded goes alone, even when deeper
  // rows stand below it.
  const int64_t end = d_->rowAt(row).expanded ? d_->descendantsEnd(row) : row + 1;
  const int64_t before = d_->selectedCount;
  d_->eraseRows(row, end - row);
  // Ending an edit in the removed rows runs the program's handlers, which may close the list;
  // nothing of it is touched after that.
  if (fw::Closed(this)) return;
  d_->rowsChanged();
  d_->clampScroll();
  // This comes last, when rows, layout and scroll position agree again, since the handler may read
  // or change the list.
  if (d_->selectedCount != before) onSelectionChanged();
}

void DesktopListBox::RemoveAllRows() {
  // The edit ends while its row still exists, because its handlers may ask for that row.
  d_->cancelEdit();
  if (fw::Closed(this)) return;
  d_->rows.clear();
  d_->selectedCount = 0;
  d_->firstSelected = -1;
  d_->firstSelectedValid = true;
  d_->moveKeptRows([](int64_t& row) { row = -1; });
  d_->lastAdded = -1;
  d_->scrollY = 0;
  // Expansions under way stay open, so a handler that empties the list and then adds rows starts
  // at index 0, the only place there is, at the depth of the expansion.
  for (Impl::Expansion& e : d_->expanding) e.next = 0;
  d_->rowsChanged();
}

// ---------------------------------------------------------------------------
// 4. Cells
// ---------------------------------------------------------------------------

QString DesktopListBox::CellTextAt(int64_t row, int column) const {
  d_->checkCell(row, column);
  const Impl::Cell* c = d_->cellAt(row, column);
  return c ? c->text : QString();
}

void DesktopListBox::CellTextAt(int64_t row, int column, const QString& text) {
  d_->checkCell(row, column);
  // An equal text causes no repaint, and an empty text for a cell never written leaves the row as
  // short as it was.
  if (CellTextAt(row, column) == text) return;
  d_->cellFor(row, column).text = text;
  RefreshCell(row, column);
}

Variant DesktopListBox::CellTagAt(int64_t row, int column) const {
  d_->checkCell(row, column);
  const Impl::CellExtra* e = d_->extraAt(row, column);
  return e ? e->tag : Variant();
}

void DesktopListBox::CellTagAt(int64_t row, int column, const Variant& tag) {
  d_->checkCell(row, column);
  const Impl::CellExtra* held = d_->extraAt(row, column);
  const uint64_t generation = tagGeneration(tag);
  // A cell without a record counts as generation 0, which is also what tagGeneration gives for a
  // tag that is no picture.
  if (sameValue(CellTagAt(row, column), tag) && (held ? held->tagGeneration : 0) == generation) return;
  Impl::CellExtra& extra = d_->extraFor(row, column);
  extra.tag = tag;
  extra.tagGeneration = generation;
  // A cell's painters may draw from its tag (a colour, a picture).
  RefreshCell(row, column);
}

QString DesktopListBox::CellTooltipAt(int64_t row, int column) const {
  d_->checkCell(row, column);
  const Impl::CellExtra* e = d_->extraAt(row, column);
  return e ? e->tooltip : QString();
}

void DesktopListBox::CellTooltipAt(int64_t row, int column, const QString& text) {
  d_->checkCell(row, column);
  d_->extraFor(row, column).tooltip = text;
}

DesktopListBox::Alignments DesktopListBox::CellAlignmentAt(int64_t row, int column) const {
  d_->checkCell(row, column);
  const Impl::CellExtra* e = d_->extraAt(row, column);
  return e ? e->alignment : Alignments::Default;
}

void DesktopListBox::CellAlignmentAt(int64_t row, int column, Alignments alignment) {
  d_->checkCell(row, column);
  // The comparison is with the cell's own setting, not the effective one: giving a cell the
  // alignment its column already has still stores it, and the cell keeps it when the column
  // changes.
  if (CellAlignmentAt(row, column) == alignment) return;
  d_->extraFor(row, column).alignment = alignment;
  RefreshCell(row, column);
}

int DesktopListBox::CellAlignmentOffsetAt(int64_t row, int column) const {
  d_->checkCell(row, column);
  const Impl::CellExtra* e = d_->extraAt(row, column);
  return e ? e->offset : 0;
}

void DesktopListBox::CellAlignmentOffsetAt(int64_t row, int column, int offset) {
  d_->checkCell(row, column);
  if (CellAlignmentOffsetAt(row, column) == offset) return;
  d_->extraFor(row, column).offset = offset;
  RefreshCell(row, column);
}

bool DesktopListBox::CellBoldAt(int64_t row, int column) const {
  d_->checkCell(row, column);
  const Impl::CellExtra* e = d_->extraAt(row, column);
  return e && e->bold;
}

void DesktopListBox::CellBoldAt(int64_t row, int column, bool on) {
  d_->checkCell(row, column);
  if (CellBoldAt(row, column) == on) return;
  d_->extraFor(row, column).bold = on;
  RefreshCell(row, column);
}

bool DesktopListBox::CellItalicAt(int64_t row, int column) const {
  d_->checkCell(row, column);
  const Impl::CellExtra* e = d_->extraAt(row, column);
  return e && e->italic;
}

void DesktopListBox::CellItalicAt(int64_t row, int column, bool on) {
  d_->checkCell(row, column);
  if (CellItalicAt(row, column) == on) return;
  d_->extraFor(row, column).italic = on;
  RefreshCell(row, column);
}

bool DesktopListBox::CellUnderlineAt(int64_t row, int column) const {
  d_->checkCell(row, column);
  const Impl::CellExtra* e = d_->extraAt(row, column);
  return e && e->underline;
}

void DesktopListBox::CellUnderlineAt(int64_t row, int column, bool on) {
  d_->checkCell(row, column);
  if (CellUnderlineAt(row, column) == on) return;
  d_->extraFor(row, column).underline = on;
  RefreshCell(row, column);
}

bool DesktopListBox::CellCheckBoxValueAt(int64_t row, int column) const {
  // Any state other than Checked reads as False here; CellCheckBoxStateAt tells such states apart.
  return CellCheckBoxStateAt(row, column) == VisualStates::Checked;
}

void DesktopListBox::CellCheckBoxValueAt(int64_t row, int column, bool checked) {
  CellCheckBoxStateAt(row, column, checked ? VisualStates::Checked : VisualStates::Unchecked);
}

DesktopListBox::VisualStates DesktopListBox::CellCheckBoxStateAt(int64_t row, int column) const {
  d_->checkCell(row, column);
  const Impl::CellExtra* e = d_->extraAt(row, column);
  return e ? e->check : VisualStates::Unchecked;
}

void DesktopListBox::CellCheckBoxStateAt(int64_t row, int column, VisualStates state) {
  d_->checkCell(row, column);
  // An unchanged state raises no CellAction, so a handler of that event that sets the same state
  // again does not call itself without end.
  if (CellCheckBoxStateAt(row, column) == state) return;
  d_->extraFor(row, column).check = state;
  RefreshCell(row, column);
  // A change of a check box is the cell's action, whoever makes it.
  onCellAction(row, column);
}

DesktopListBox::CellTypes DesktopListBox::CellTypeAt(int64_t row, int column) const {
  d_->checkCell(row, column);
  const Impl::CellExtra* e = d_->extraAt(row, column);
  return e ? e->type : CellTypes::Default;
}

void DesktopListBox::CellTypeAt(int64_t row, int column, CellTypes type) {
  d_->checkCell(row, column);
  if (CellTypeAt(row, column) == type) return;
  d_->extraFor(row, column).type = type;
  RefreshCell(row, column);
}

// ---------------------------------------------------------------------------
// 5. Row attributes and expansion
// ---------------------------------------------------------------------------

Variant DesktopListBox::RowTagAt(int64_t row) const {
  d_->checkRow(row);
  const auto& extra = d_->rowAt(row).extra;
  return extra ? extra->tag : Variant();
}

void DesktopListBox::RowTagAt(int64_t row, const Variant& tag) {
  d_->checkRow(row);
  const auto& held = d_->rowAt(row).extra;
  const uint64_t generation = tagGeneration(tag);
  if (sameValue(RowTagAt(row), tag) && (held ? held->tagGeneration : 0) == generation) return;
  auto& extra = d_->rowExtraFor(row);
  extra.tag = tag;
  extra.tagGeneration = generation;
  // The row's painters may draw from its tag.
  d_->repaint();
}

Ref<Picture> DesktopListBox::RowImageAt(int64_t row) const {
  d_->checkRow(row);
  const auto& extra = d_->rowAt(row).extra;
  return extra ? extra->image : Ref<Picture>();
}

void DesktopListBox::RowImageAt(int64_t row, Ref<Picture> image) {
  d_->checkRow(row);
  const uint64_t generation = image ? image->Generation() : 0;
  const auto& held = d_->rowAt(row).extra;
  // Without a record the image held is null, so being equal means that null was given, and there
  // is no generation to compare.
  if (RowImageAt(row) == image && (!held || held->imageGeneration == generation)) return;
  auto& extra = d_->rowExtraFor(row);
  // The generation was read above, before this move leaves image empty.
  extra.image = std::move(image);
  extra.imageGeneration = generation;
  d_->repaint();
}

int DesktopListBox::RowDepthAt(int64_t row) const {
  d_->checkRow(row);
  return d_->rowAt(row).depth;
}

bool DesktopListBox::RowExpandableAt(int64_t row) const {
  d_->checkRow(row);
  return d_->rowAt(row).expandable;
}

void DesktopListBox::RowExpandableAt(int64_t row, bool on) {
  d_->checkRow(row);
  if (d_->rowAt(row).expandable == on) return;
  d_->rowAt(row).expandable = on;
  d_->repaint();
}

bool DesktopListBox::RowExpandedAt(int64_t row) const {
  d_->checkRow(row);
  return d_->rowAt(row).expanded;
}

void DesktopListBox::RowExpandedAt(int64_t row, bool expanded) {
  d_->checkRow(row);
  Impl::Row& r = d_->rowAt(row);
  if (!r.expandable || r.expanded == expanded) return;
  if (expanded) {
    // The flag is set before the event, so the handler already finds the row expanded. For row 3
    // at depth 1, the first row added in the handler goes to index 4 at depth 2 and the next to
    // index 5.
    r.expanded = true;
    // Rows added while the event runs become this row's children.
    d_->expanding.push_back({row + 1, r.depth + 1});
    // The expansion is taken off however the handler ends, by returning or by an exception.
    // Expansions nest as the calls do, so the last entry is this row's own.
    struct Pop {
      Impl* d;
      ~Pop() { d->expanding.pop_back(); }
    } pop{d_.get()};
    d_->rowsChanged();
    onRowExpanded(row);
    return;
  }
  // Collapsing removes the descendants instead of hiding them, so the next expansion has the
  // handler add them anew. The reference r is not used after this, since erasing may move rows
  // within their storage.
  r.expanded = false;
  const int64_t before = d_->selectedCount;
  d_->eraseRows(row + 1, d_->descendantsEnd(row) - row - 1);
  if (fw::Closed(this)) return;
  d_->rowsChanged();
  d_->clampScroll();
  if (d_->selectedCount != before) {
    // The handlers may insert, remove, sort or reload rows: RowCollapsed
    // names the collapsed row where they left it, and none once it went.
    const HeldItem<RowKey> collapsed(RowKeyAt(row));
    onSelectionChanged();
    if (fw::Closed(this)) return;
    // The old place is tried first and the whole list is searched by key only when another row
    // stands there.
    row = d_->indexOf(collapsed, row);
    if (row < 0) return;
  }
  onRowCollapsed(row);
}

// ---------------------------------------------------------------------------
// 6. Selection
// ---------------------------------------------------------------------------

void Impl::select(int64_t row, bool on) {
  // The one place that sets or clears a flag with its bookkeeping, which keeps selectedCount equal
  // to the flagged rows. It neither repaints nor raises an event; the callers do that once for the
  // whole change.
  Row& r = rowAt(row);
  if (r.selected == on) return;
  r.selected = on;
  if (on) {
    ++selectedCount;
    // With row 5 first, selecting 2 makes 2 the first and selecting 8 changes nothing. A cache
    // already invalid stays so, since other selected rows may stand above this one.
    if (firstSelectedValid && (firstSelected < 0 || row < firstSelected)) firstSelected = row;
  } else {
    --selectedCount;
    // The next selected row is not searched for here, so clearing many rows does not cost a search
    // for each.
    if (firstSelectedValid && firstSelected == row) firstSelectedValid = false;
    if (selectedCount == 0) {
      firstSelected = -1;
      firstSelectedValid = true;
    }
  }
}

bool Impl::clearSelection() {
  if (selectedCount == 0) return false;
  // Only the span of the selection is visited, never the whole list.
  for (int64_t i = q->SelectedRowIndex(); selectedCount > 0 && i < int64_t(rows.size()); ++i)
    select(i, false);
  return true;
}

bool Impl::selectOnly(int64_t row) {
  // The row is already the whole selection, so callers raise no SelectionChanged. Past this point
  // the selection does change, hence the plain true at the end.
  if (selectedCount == 1 && rowAt(row).selected) return false;
  const bool wasSelected = rowAt(row).selected;
  // With rows 2, 5 and 7 selected and 5 asked for, the count goes from 3 to 2, the clearing takes
  // 2 and 7 off, and select puts 5 back as the only one.
  rowAt(row).selected = false;  // kept out of the clearing below
  if (wasSelected) --selectedCount;
  // The cached first row may be this one, whose flag is now off, so the clearing must find its
  // starting row anew.
  if (wasSelected) firstSelectedValid = false;
  clearSelection();
  select(row, true);
  return true;
}

std::vector<int64_t> Impl::selectedRows() const {
  std::vector<int64_t> out;
  if (selectedCount == 0) return out;
  out.reserve(size_t(selectedCount));
  // Collects the indexes in rising order and stops at the last selected row, without walking to
  // the end of the list. Sort relies on the order when it compares two such lists.
  for (int64_t i = q->SelectedRowIndex(); i < int64_t(rows.size()) && int64_t(out.size()) < selectedCount; ++i)
    if (rows[size_t(i)].selected) out.push_back(i);
  return out;
}

int64_t DesktopListBox::SelectedRowIndex() const {
  if (d_->selectedCount == 0) return -1;
  // The search from the top runs only after the cache was dropped, and its result is kept, so
  // asking repeatedly costs one walk. That is why the cache fields are mutable.
  if (!d_->firstSelectedValid) {
    int64_t i = 0;
    while (i < RowCount() && !d_->rows[size_t(i)].selected) ++i;
    d_->firstSelected = i < RowCount() ? i : -1;
    d_->firstSelectedValid = true;
  }
  return d_->firstSelected;
}

void DesktopListBox::SelectedRowIndex(int64_t row) {
  bool changed;
  // Only -1 clears the selection; any other index out of range throws. Clearing leaves the anchor
  // and the cursor where they are.
  if (row == -1) {
    changed = d_->clearSelection();
  } else {
    d_->checkRow(row);
    changed = d_->selectOnly(row);
    d_->anchor = row;
    d_->cursor = row;
  }
  if (!changed) return;
  d_->repaint();
  onSelectionChanged();
}

int64_t DesktopListBox::SelectedRowCount() const { return d_->selectedCount; }

QString DesktopListBox::SelectedRowValue() const {
  const int64_t row = SelectedRowIndex();
  return row < 0 ? QString() : CellTextAt(row, 0);
}

bool DesktopListBox::RowSelectedAt(int64_t row) const {
  d_->checkRow(row);
  return d_->rowAt(row).selected;
}

void DesktopListBox::RowSelectedAt(int64_t row, bool selected) {
  d_->checkRow(row);
  bool changed;
  // Only selecting in a single-selection list replaces the others. Deselecting, or selecting with
  // multiple selection, touches this one row and leaves the anchor and the cursor alone.
  if (selected && d_->selectionType == RowSelectionTypes::Single) {
    changed = d_->selectOnly(row);
    // The only selected row is the one the keys move from, as after a press.
    d_->anchor = row;
    d_->cursor = row;
  } else {
    // Compared before the call, since select does not tell whether it changed anything.
    changed = d_->rowAt(row).selected != selected;
    d_->select(row, selected);
  }
  if (!changed) return;
  d_->repaint();
  onSelectionChanged();
}

DesktopListBox::RowSelectionTypes DesktopListBox::RowSelectionType() const {
  return d_->selectionType;
}

void DesktopListBox::RowSelectionType(RowSelectionTypes type) { d_->selectionType = type; }

bool DesktopListBox::RequiresSelection() const { return d_->requiresSelection; }

void DesktopListBox::RequiresSelection(bool on) { d_->requiresSelection = on; }

// ---------------------------------------------------------------------------
// 7. Columns
// ---------------------------------------------------------------------------

Ref<DesktopListBoxColumn> Impl::newColumn(int index) {
  auto column = New<DesktopListBoxColumn>();
  // The column points back without keeping the list alive, so ColumnCount must reset this pointer
  // when it drops the column.
  ListBoxColumnAccess::Owner(*column, q);
  ListBoxColumnAccess::Expression(*column,
                                  index < widthExpressions.size() ? widthExpressions[index] : QString());
  return column;
}

int DesktopListBox::ColumnCount() const { return int(d_->columns.size()); }

void DesktopListBox::ColumnCount(int count) {
  if (count < 1 || count > kMaxColumns)
    throw OutOfBoundsException(
        QStringLiteral("ColumnCount %1 is out of bounds (1 to %2)").arg(count).arg(kMaxColumns));
  if (count == ColumnCount()) return;
  // An edit in a column about to go is ended while the column still exists. With no edit under way
  // editColumn is -1, which is below any count allowed here.
  if (d_->editColumn >= count) {
    d_->cancelEdit();
    if (fw::Closed(this)) return;
  }
  // The program may still hold a dropped column. Without its owner the column's setters only store
  // values and no longer reach into this list.
  for (int i = count; i < ColumnCount(); ++i) d_->columns[size_t(i)].attributes->owner_ = nullptr;
  const int old = ColumnCount();
  // The cells of the rows are not cut, so texts in dropped columns show again when the count grows
  // back.
  d_->columns.resize(size_t(count));
  // Every column gets its attributes object at once; ColumnWidths and ColumnAttributesAt rely on
  // there being one and do not ask.
  for (int i = old; i < count; ++i) d_->columns[size_t(i)].attributes = d_->newColumn(i);
  if (d_->sortColumn >= count) d_->sortColumn = -1;
  d_->invalidateLayout();
  d_->repaint();
}

QString DesktopListBox::ColumnWidths() const {
  QStringList parts;
  // A column without an expression is written as "*", so two columns given only "100" read back as
  // "100, *".
  for (const Impl::Column& c : d_->columns)
    parts.push_back(c.attributes->expression_.isEmpty() ? QStringLiteral("*")
                                                        : c.attributes->expression_);
  return parts.join(QStringLiteral(", "));
}

void DesktopListBox::ColumnWidths(const QString& widths) {
  QStringList parts;
  for (const QString& part : widths.split(QLatin1Char(','))) parts.push_back(part.trimmed());
  // Splitting an empty text gives one empty part, which would count as an expression for the first
  // column.
  if (widths.trimmed().isEmpty()) parts.clear();
  bool same = parts == d_->widthExpressions;
  // The columns are compared too, since one may have been given a width of its own meanwhile:
  // after "100, 200" and a width of 150 for the second column, setting "100, 200" again must
  // restore the 200.
  for (int i = 0; same && i < ColumnCount(); ++i)
    same = d_->columns[size_t(i)].attributes->expression_ == (i < parts.size() ? parts[i] : QString());
  if (same) return;
  // Kept whole, even where it names more widths than there are columns, for newColumn to give to
  // columns added later.
  d_->widthExpressions = parts;
  for (int i = 0; i < ColumnCount(); ++i)
    d_->columns[size_t(i)].attributes->expression_ =
        i < d_->widthExpressions.size() ? d_->widthExpressions[i] : QString();
  d_->invalidateLayout();
  d_->repaint();
}

Ref<DesktopListBoxColumn> DesktopListBox::ColumnAttributesAt(int column) const {
  d_->checkColumn(column);
  return d_->columns[size_t(column)].attributes;
}

DesktopListBox::Alignments DesktopListBox::ColumnAlignmentAt(int column) const {
  d_->checkColumn(column);
  return d_->columns[size_t(column)].alignment;
}

void DesktopListBox::ColumnAlignmentAt(int column, Alignments alignment) {
  d_->checkColumn(column);
  if (d_->columns[size_t(column)].alignment == alignment) return;
  d_->columns[size_t(column)].alignment = alignment;
  d_->repaint();
}

int DesktopListBox::ColumnAlignmentOffsetAt(int column) const {
  d_->checkColumn(column);
  return d_->columns[size_t(column)].offset;
}

void DesktopListBox::ColumnAlignmentOffsetAt(int column, int offset) {
  d_->checkColumn(column);
  if (d_->columns[size_t(column)].offset == offset) return;
  d_->columns[size_t(column)].offset = offset;
  d_->repaint();
}

Variant DesktopListBox::ColumnTagAt(int column) const {
  d_->checkColumn(column);
  return d_->columns[size_t(column)].tag;
}

void DesktopListBox::ColumnTagAt(int column, const Variant& tag) {
  d_->checkColumn(column);
  auto& held = d_->columns[size_t(column)];
  const uint64_t generation = tagGeneration(tag);
  if (sameValue(held.tag, tag) && held.tagGeneration == generation) return;
  held.tag = tag;
  held.tagGeneration = generation;
  // The column's painters may draw from its tag.
  d_->repaint();
}

DesktopListBox::CellTypes DesktopListBox::ColumnTypeAt(int column) const {
  d_->checkColumn(column);
  return d_->columns[size_t(column)].type;
}

void DesktopListBox::ColumnTypeAt(int column, CellTypes type) {
  d_->checkColumn(column);
  if (d_->columns[size_t(column)].type == type) return;
  d_->columns[size_t(column)].type = type;
  d_->repaint();
}

DesktopListBox::SortDirections DesktopListBox::ColumnSortDirectionAt(int column) const {
  d_->checkColumn(column);
  return d_->columns[size_t(column)].direction;
}

void DesktopListBox::ColumnSortDirectionAt(int column, SortDirections direction) {
  d_->checkColumn(column);
  if (d_->columns[size_t(column)].direction == direction) return;
  // This only sets the direction and repaints; the rows keep their order until Sort runs.
  d_->columns[size_t(column)].direction = direction;
  d_->repaint();
}

DesktopListBox::SortTypes DesktopListBox::ColumnSortTypeAt(int column) const {
  d_->checkColumn(column);
  return d_->columns[size_t(column)].sortType;
}

void DesktopListBox::ColumnSortTypeAt(int column, SortTypes type) {
  d_->checkColumn(column);
  // PressHeader asks this before sorting. Sort itself does not, so the program can still sort by a
  // column the user cannot.
  d_->columns[size_t(column)].sortType = type;
}

// ---------------------------------------------------------------------------
// 8. Heading and sorting
// ---------------------------------------------------------------------------

bool DesktopListBox::HasHeader() const { return d_->hasHeader; }

void DesktopListBox::HasHeader(bool on) {
  if (on == d_->hasHeader) return;
  d_->hasHeader = on;
  d_->invalidateLayout();
  d_->repaint();
}

QString DesktopListBox::HeaderAt(int column) const {
  d_->checkColumn(column);
  return d_->columns[size_t(column)].header;
}

void DesktopListBox::HeaderAt(int column, const QString& caption) {
  d_->checkColumn(column);
  if (d_->columns[size_t(column)].header == caption) return;
  d_->columns[size_t(column)].header = caption;
  d_->repaint();
}

int DesktopListBox::SortingColumn() const { return d_->sortColumn; }

void DesktopListBox::SortingColumn(int column) {
  // -1 means no sorting column, and Sort then does nothing. Naming a column here does not sort
  // yet.
  if (column != -1) d_->checkColumn(column);
  if (d_->sortColumn == column) return;
  d_->sortColumn = column;
  d_->repaint();
}

int Impl::compareRows(int64_t a, int64_t b, int column, bool ask) {
  int result = 0;
  if (ask && q->onRowComparison(a, b, column, result)) return result;
  const Cell* ca = cellAt(a, column);
  const Cell* cb = cellAt(b, column);
  const QString ta = ca ? ca->text : QString(), tb = cb ? cb->text : QString();
  // Case decides only between texts otherwise equal, so "b", "a", "A" sort as "A", "a", "b", and 0
  // means identical texts. A cell never written compares as an empty text and comes first.
  const int c = ta.compare(tb, Qt::CaseInsensitive);
  return c != 0 ? c : ta.compare(tb, Qt::CaseSensitive);
}

void Impl::applyOrder(const std::vector<int64_t>& order) {
  std::vector<Row> sorted;
  sorted.reserve(rows.size());
  // The order must name every old index exactly once: a row left out would be lost, and one named
  // twice would be moved from when it was already empty.
  for (int64_t i : order) sorted.push_back(std::move(rows[size_t(i)]));
  rows.assign(std::move(sorted));
  // The selected flags travel with their rows, so the count still holds but the first selected row
  // must be looked for again.
  firstSelectedValid = selectedCount == 0;
  if (selectedCount == 0) firstSelected = -1;
  // The kept rows go with their rows: order[new place] is the old index.
  std::vector<int64_t> placeOf(order.size(), -1);
  // The order turned round, from old index to new place: an order of 2, 0, 1 gives places 1, 2, 0,
  // so a cursor on old row 2 goes to 0.
  for (size_t i = 0; i < order.size(); ++i) placeOf[size_t(order[i])] = int64_t(i);
  moveKeptRows([&](int64_t& row) {
    if (row >= 0) row = row < int64_t(placeOf.size()) ? placeOf[size_t(row)] : -1;
  });
}

void DesktopListBox::Sort() {
  // A comparison's handler may ask its user, and the window may close
  // meanwhile: the list then asks no more pairs and the order is not
  // applied. The handler may also add, remove or move rows (a timer while it
  // asks): a pass sorts the rows as they stood when it began, asks nothing
  // more once they changed under it, and is then run again on the rows that
  // stand, so that the sort keeps every row. Rows that keep changing under
  // every pass stay as they stand.
  constexpr int kPasses = 8;
  for (int pass = 0; pass < kPasses; ++pass) {
    const int column = d_->sortColumn;
    if (column < 0 || column >= ColumnCount() || d_->rows.empty()) return;
    // applyOrder does not carry the edited row along, so an edit must end before the rows are
    // reordered.
    d_->commitEdit();
    if (fw::Closed(this)) return;
    // Read only after the edit has ended, because its handlers may change rows themselves and that
    // must not count against this pass.
    const uint64_t changes = d_->rows.changes();
    // A column without a direction sorts as an ascending one.
    const int sign = d_->columns[size_t(column)].direction == SortDirections::Descending ? -1 : 1;
    // The rows' depths as the pass found them: the blocks are cut from
    // these, not from rows a handler moved.
    std::vector<int> depths(d_->rows.size());
    for (size_t i = 0; i < depths.size(); ++i) depths[i] = d_->rows[i].depth;
    // The counter moves with rows, not with cell texts: a text changed by a handler may affect the
    // order of this pass but does not start another.
    auto standing = [&] { return d_->rows.changes() == changes && !IsClosed(); };
    // The handler's order of two rows, else their texts', while the rows
    // stand as the pass found them.
    auto less = [&](int64_t a, int64_t b) {
      // Answering false lets the merge run out quickly, without further calls to the program.
      if (!standing()) return false;
      int result = 0;
      const bool taken = onRowComparison(a, b, column, result);
      // Asked again after the handler, since a and b may no longer name the same rows, or any, and
      // their texts must not be read then.
      if (!standing()) return false;
      // Turning the sign reverses the order while equal rows still answer false, so they keep
      // their order in both directions. The handler was asked above, so compareRows is told not to
      // ask it again.
      return sign * (taken ? result : d_->compareRows(a, b, column, false)) < 0;
    };

    // Siblings are sorted among themselves and each keeps its children
    // below it, level by level. A handler's exception leaves the rows as
    // they were, since only the order array is sorted until the end.
    std::vector<int64_t> order;
    order.reserve(depths.size());
    // Held in a std::function because it calls itself for the children of each block, one level
    // deeper each time.
    std::function<void(int64_t, int64_t)> sortRange = [&](int64_t begin, int64_t end) {
      std::vector<std::pair<int64_t, int64_t>> blocks;  // head, end of its children
      for (int64_t i = begin; i < end;) {
        // With depths 0, 1, 1, 0, 1 the blocks are 0 to 2 and 3 to 4. If row 3 sorts before row 0,
        // the order becomes 3, 4, 0, 1, 2, each head followed by its own sorted children.
        int64_t j = i + 1;
        while (j < end && depths[size_t(j)] > depths[size_t(i)]) ++j;
        blocks.emplace_back(i, j);
        i = j;
      }
      SortAsked(blocks, [&](const auto& x, const auto& y) { return less(x.first, y.first); });
      for (const auto& [head, blockEnd] : blocks) {
        order.push_back(head);
        if (blockEnd > head + 1) sortRange(head + 1, blockEnd);
      }
    };
    // These are indexes, so the same selected rows standing at other places after the sort count
    // as a changed selection and raise SelectionChanged.
    const std::vector<int64_t> before = d_->selectedRows();
    sortRange(0, int64_t(depths.size()));
    if (fw::Closed(this)) return;
    if (!standing()) continue;  // sorted again, as the rows now stand
    d_->applyOrder(order);
    d_->rowsChanged();
    if (d_->selectedRows() != before) onSelectionChanged();
    return;
  }
}

void DesktopListBox::PressHeader(int column) {
  d_->checkColumn(column);
  // The owner's handlers may ask their user, and the window may close
  // meanwhile, or take columns away: the press then sorts nothing.
  if (const bool taken = onHeaderPressed(column); fw::Closed(this) || taken) return;
  if (column >= ColumnCount()) return;
  // Looked at after HeaderPressed, so a heading that does not sort still reports its press, and a
  // handler that changes the sort type is heeded.
  if (d_->columns[size_t(column)].sortType == SortTypes::NotSortable) return;
  if (const bool taken = onColumnSorted(column); fw::Closed(this) || taken) return;
  if (column >= ColumnCount()) return;
  // Only a missing direction is filled in; one already set is kept as it is and not turned round
  // here.
  if (d_->columns[size_t(column)].direction == SortDirections::None)
    d_->columns[size_t(column)].direction = SortDirections::Ascending;
  d_->sortColumn = column;
  Sort();
  if (fw::Closed(this)) return;
  // Sort returns without touching the view when there are no rows, yet the heading must show the
  // new sorting column and direction.
  d_->repaint();
}

// ---------------------------------------------------------------------------
// 9. Look, behaviour and the initial value
// ---------------------------------------------------------------------------

int DesktopListBox::DefaultRowHeight() const { return d_->defaultRowHeight; }

void DesktopListBox::DefaultRowHeight(int height) {
  if (d_->defaultRowHeight == height) return;
  // Only a height above 0 is used; with any other the rows take the height measured from the font.
  d_->defaultRowHeight = height;
  d_->invalidateLayout();
  d_->repaint();
}

DesktopListBox::GridLineStyles DesktopListBox::GridLineStyle() const { return d_->grid; }

void DesktopListBox::GridLineStyle(GridLineStyles style) {
  if (d_->grid == style) return;
  d_->grid = style;
  d_->repaint();
}

bool DesktopListBox::HasBorder() const { return d_->border; }

void DesktopListBox::HasBorder(bool on) {
  if (d_->border == on) return;
  d_->border = on;
  d_->invalidateLayout();
  d_->repaint();
}

QString DesktopListBox::FontName() const { return d_->fontName; }

void DesktopListBox::FontName(const QString& name) {
  if (d_->fontName == name) return;
  d_->fontName = name;
  // Drops the measured height. Without this the rows would keep the height of the old font.
  d_->rowHeight = -1;
  d_->invalidateLayout();
  d_->repaint();
}

double DesktopListBox::FontSize() const { return d_->fontSize; }

void DesktopListBox::FontSize(double size) {
  // Compared as float, the way it is stored: a size such as 12.1 does not survive the conversion
  // exactly, and compared as double it would look changed at every call.
  if (d_->fontSize == float(size)) return;
  d_->fontSize = float(size);
  d_->rowHeight = -1;
  d_->invalidateLayout();
  d_->repaint();
}

Graphics::FontUnits DesktopListBox::FontUnit() const { return d_->fontUnit; }

void DesktopListBox::FontUnit(Graphics::FontUnits unit) {
  if (d_->fontUnit == unit) return;
  d_->fontUnit = unit;
  d_->rowHeight = -1;
  d_->invalidateLayout();
  d_->repaint();
}

bool DesktopListBox::Bold() const { return d_->bold; }

void DesktopListBox::Bold(bool on) {
  if (d_->bold == on) return;
  d_->bold = on;
  d_->repaint();
}

bool DesktopListBox::Italic() const { return d_->italic; }

void DesktopListBox::Italic(bool on) {
  if (d_->italic == on) return;
  d_->italic = on;
  d_->repaint();
}

bool DesktopListBox::Underline() const { return d_->underline; }

void DesktopListBox::Underline(bool on) {
  if (d_->underline == on) return;
  d_->underline = on;
  d_->repaint();
}

bool DesktopListBox::AllowExpandableRows() const { return d_->allowExpandable; }

void DesktopListBox::AllowExpandableRows(bool on) {
  if (d_->allowExpandable == on) return;
  d_->allowExpandable = on;
  d_->repaint();
}

bool DesktopListBox::AllowResizableColumns() const { return d_->allowResizable; }

void DesktopListBox::AllowResizableColumns(bool on) { d_->allowResizable = on; }

bool DesktopListBox::AllowRowDragging() const { return d_->allowDragging; }

void DesktopListBox::AllowRowDragging(bool on) { d_->allowDragging = on; }

bool DesktopListBox::AllowRowReordering() const { return d_->allowReordering; }

void DesktopListBox::AllowRowReordering(bool on) { d_->allowReordering = on; }

bool DesktopListBox::DropIndicatorVisible() const { return d_->dropIndicator; }

void DesktopListBox::DropIndicatorVisible(bool on) { d_->dropIndicator = on; }

QString DesktopListBox::InitialValue() const { return d_->initialValue; }

void DesktopListBox::InitialValue(const QString& text) {
  // Kept exactly as given, line endings included; only a copy is normalised below.
  d_->initialValue = text;
  RemoveAllRows();
  QString normal = text;
  // The pairs are replaced first. The other way round each "\r\n" would become two line ends and
  // put an empty row after every line.
  normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = normal.split(QLatin1Char('\n'));
  // "a\nb\n" gives two rows and not three. Only one empty part is dropped, so empty lines before
  // it remain as empty rows.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();  // a final line ending
  if (lines.isEmpty()) return;
  // With a heading the first line holds the captions, so HasHeader must be set before this text.
  // Columns without a caption in it get an empty one, and captions beyond the columns are ignored.
  if (d_->hasHeader) {
    const QStringList captions = lines.takeFirst().split(QLatin1Char('\t'));
    for (int i = 0; i < ColumnCount(); ++i)
      d_->columns[size_t(i)].header = i < captions.size() ? captions[i] : QString();
  }
  d_->rows.reserve(size_t(lines.size()));
  for (const QString& line : lines) {
    // Each line goes to the end at depth 0, whatever expansion is under way. A line with more than
    // kMaxColumns cells makes insertRow throw.
    d_->insertRow(RowCount(), line.split(QLatin1Char('\t')), 0, false);
  }
  // insertRow set this for each line, but rows from the initial value do not count as added, so
  // LastAddedRowIndex gives -1.
  d_->lastAdded = -1;
  d_->rowsChanged();
}

}  // namespace fw
