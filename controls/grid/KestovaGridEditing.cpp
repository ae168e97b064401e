// KestovaGrid: in-place editing and the controls shown in cells.
//
//   Beginning an edit and placing the editor
//   The editor's keys, commit and cancel
//   Controls in cells

#include "controls/grid/KestovaGrid.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/HeldItem.h"
#include "framework/core/HeldWalk.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/FocusInView.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// ---------------------------------------------------------------- Beginning an edit and placing the editor

void KestovaGrid::EditCell(const RowRef& row, const ColumnRef& column) {
  if (!editField_ || !row || !column) return;
  if (GetRowIndex(row) < 0 || GetColumnIndex(column) < 0) return;
  // Only a cell that can be edited becomes the edited one: a failed check
  // leaves no edit behind that would freeze scrolling.
  if (!row->HasKey(column->ID)) return;
  const fw::Variant value = row->Value(column->ID);
  if (value.Kind() == fw::Variant::Kinds::Picture || value.Kind() == fw::Variant::Kinds::Object) return;

  editingRow_ = row;
  editingColumn_ = column;
  // BeforeEdit raises through its own wait; the grid may close in it.
  const bool placed = PositionEditField();
  if (fw::Closed(this)) return;
  // BeforeEdit may have removed or reloaded the row, or moved the edit: no
  // editor opens on a row the grid no longer holds.
  const fw::HeldItem<RowRef> edited(row);
  if (editingRow_ != row || editingColumn_ != column || !edited.In(rows_)) {
    if (editingRow_ == row && editingColumn_ == column) {
      editingRow_ = nullptr;
      editingColumn_ = nullptr;
    }
    return;
  }
  if (placed) {
    const QString text = value.ToString();
    editField_->Text(text);
    editField_->SelectionStart(0);
    editField_->SelectionLength(fw::Length(text));
  }
  updateEditorTheme();
  editField_->Visible(true);
  editField_->SetFocus();
  editField_->Refresh(true);
  requestRepaint();
  EditBegun(row, column);
}

void KestovaGrid::EditCell(int64_t rowIndex, int64_t columnIndex) {
  if (!editField_) return;
  const RowRef row = GetRow(rowIndex);
  const ColumnRef column = Column(columnIndex);
  if (row && column) EditCell(row, column);
}

double KestovaGrid::heightAbove(int64_t index) const {
  index = std::clamp<int64_t>(index, 0, int64_t(rows_.size()));
  if (index == 0) return 0;
  // From the laid-out tops while they stand, else added up.
  const Layout& L = layout();
  if (rowsLaidOut_ && L.stacked && L.rowTops.size() == rows_.size())
    return L.rowBottoms[size_t(index - 1)] - L.rowTops[0];
  double sum = 0;
  for (int64_t i = 0; i < index; ++i)
    if (const auto& b = rows_[size_t(i)]->Bounds) sum += b->Height;
  return sum;
}

bool KestovaGrid::PositionEditField() {
  if (!editField_ || !editingRow_ || !editingColumn_) return false;
  const RowRef row = editingRow_;
  const ColumnRef column = editingColumn_;
  const double s = ScaleFactor();
  const fw::Rect bounds = row->Bounds.value_or(fw::Rect());
  const double top = bounds.Top - heightAbove(firstShown());
  double h = double(effectiveHeight(*row));
  // A row reaching below the grid: the editor ends at the grid's bottom edge.
  const double overhang = top + h - double(Height());
  if (overhang > 0) h = std::min(h, bounds.Height - overhang);
  fw::Rect area(double(Left()) + double(GetColumnLeft(column)) / s + double(scrollPositionX_) / s, double(Top()) + top,
                double(GetColumnWidth(column)) / s, std::max(h, 22.0));
  const bool refused = BeforeEdit(column, row, area);
  if (fw::Closed(this) || refused) return false;
  editField_->Left(int(fw::TruncToInt64(area.Left)));
  editField_->Top(int(fw::TruncToInt64(area.Top)));
  editField_->Width(int(fw::TruncToInt64(area.Width)));
  editField_->Height(int(fw::TruncToInt64(area.Height)));
  return true;
}

void KestovaGrid::updateEditorTheme() {
  if (!editField_) return;
  // Read at every edit: the editor follows the system's appearance of the
  // moment.
  editField_->BackgroundColor(fw::New<fw::ColorGroup>(KestovaColors::SystemAware::BackgroundControl()));
  editField_->TextColor(fw::New<fw::ColorGroup>(KestovaColors::SystemAware::TextWindow()));
}

// ---------------------------------------------------------------- The editor's keys, commit and cancel

bool KestovaGrid::editKeyDown(const QString& key) {
  const bool taken = EditKeyDown(key);
  if (fw::Closed(this) || taken) return true;
  const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
  // The keys that end the edit (and Control with Return, a line break) are
  // the editor's: no styled default or cancel button is pressed by them too.
  if (code == 3 || code == 13 || code == 27) fw::Keyboard::TakeHandledKey();
  if (code == 3 || code == 13) {
    // Control with Return is a line break in the text. The platform's text
    // area types none for it, so the grid types it in place of the
    // selection, one step of the editor's undo as a typed key is.
    if (fw::Keyboard::ControlKey()) {
      if (editField_) editField_->TypeText(QStringLiteral("\n"));
      return true;
    }
    EditCommit(editField_ ? fw::Variant(editField_->Text()) : fw::Variant(QString()));
    return true;
  }
  if (code == 27) {
    EditCancel();
    return true;
  }
  return false;
}

void KestovaGrid::EditCommit(const fw::Variant& value) {
  if (!editingRow_ || !editingColumn_) return;
  const RowRef row = editingRow_;
  const ColumnRef column = editingColumn_;
  row->Value(column->ID, value);
  InvalidateRow(GetRowIndex(row));
  // The edit ends before the editor hides, so the focus the hiding takes
  // away finds nothing to cancel.
  editingRow_ = nullptr;
  editingColumn_ = nullptr;
  if (editField_) {
    editField_->Text(QString());
    editField_->Visible(false);
  }
  requestRepaint();
  EditCommitted(row, column);
}

void KestovaGrid::EditCancel() {
  if (!editingRow_ || !editingColumn_) return;
  const RowRef row = editingRow_;
  const ColumnRef column = editingColumn_;
  editingRow_ = nullptr;
  editingColumn_ = nullptr;
  if (editField_) {
    editField_->Text(QString());
    editField_->Visible(false);
  }
  requestRepaint();
  EditCanceled(row, column);
}

void KestovaGrid::editLostFocus() {
  if (!editingRow_ || !editingColumn_) return;
  const RowRef row = editingRow_;
  const ColumnRef column = editingColumn_;
  editingRow_ = nullptr;
  editingColumn_ = nullptr;
  if (editField_) {
    editField_->Visible(false);
    editField_->Text(QString());
  }
  requestRepaint();
  EditCanceled(row, column);
}

// ---------------------------------------------------------------- Controls in cells

KestovaGrid::CellRecord* KestovaGrid::getRectDictionary(const RowRef& row, const ColumnRef& column) {
  for (CellRecord& record : rectChildren_)
    if (record.r == row && record.c == column) return &record;
  return nullptr;
}

void KestovaGrid::UpdateRects() {
  hideLeftCellControls();
  if (fw::Closed(this)) return;
  if (rectChildren_.empty() || !currRows_) return;
  // A placement may close nothing, but the list is copied all the same: a
  // control's handlers run while it is moved.
  const std::vector<CellRecord> records = rectChildren_;
  for (const CellRecord& record : records) UpdateRect(record);
}

void KestovaGrid::hideLeftCellControls() {
  // Hiding a focused control runs its FocusLost, whose handler may change
  // the rows and cells: the walk takes the list for its own.
  const std::vector<QPointer<fw::DesktopUIControl>> left = std::exchange(leftCells_, {});
  for (const QPointer<fw::DesktopUIControl>& control : left) {
    if (!control) continue;
    const bool shown = std::any_of(rectChildren_.begin(), rectChildren_.end(),
                                   [&](const CellRecord& record) { return record.child == control; });
    if (shown) continue;
    control->Visible(false);
    if (fw::Closed(this)) return;
  }
}

void KestovaGrid::UpdateRect(const CellRecord& record) {
  fw::DesktopUIControl* child = record.child.data();
  if (!child || !record.r || !record.c) return;
  const int64_t index = GetRowIndex(record.r);
  const double s = ScaleFactor();
  const int64_t left = fw::TruncToInt64(double(record.x) / s + double(scrollPositionX_) / s);
  const int64_t top = record.y;
  const int64_t width = fw::TruncToInt64(double(record.w) / s);
  int64_t height = fw::TruncToInt64(record.h);
  bool visible = record.r->IsVisible && width > 0 && height > 0 && index >= 0 && index >= visibleRowTop_ &&
                 index <= visibleRowBottom_;
  const int64_t GL = Left(), GT = Top(), GH = Height();
  // The cell ends at the grid's bottom edge; one starting there or below
  // (the rows painted past the edge) shows nothing.
  if (top + height > GH) height = GH - top;
  if (height <= 0) visible = false;

  if (child->Parent() != this) child->Parent(this);
  auto centred = [](int64_t span, int64_t own) { return fw::TruncToInt64(double(span) / 2 - double(own) / 2); };
  switch (int64_t(record.c->ControlSizing)) {
    case 0:  // fills the cell
      child->Left(int(GL + left));
      child->Top(int(GT + top));
      child->Width(int(width));
      child->Height(int(std::max<int64_t>(height, 0)));
      break;
    case 1:  // the cell's width, centred vertically
      child->Left(int(GL + left));
      child->Width(int(width));
      child->Top(int(GT + top + centred(height, child->Height())));
      break;
    case 2:  // at the cell's top, centred across, its own size
      child->Top(int(GT + top));
      child->Left(int(GL + left + centred(width, child->Width())));
      break;
    case 3:  // centred both ways, its own size
      child->Top(int(GT + top + centred(height, child->Height())));
      child->Left(int(GL + left + centred(width, child->Width())));
      if (GT + GH < child->Top()) visible = false;
      break;
    default:
      break;
  }
  child->Visible(visible);
  allChildren_.emplace_back(child);
}

void KestovaGrid::rectsHide() {
  // Hiding a focused control runs its FocusLost, whose handler may ask its
  // user (the grid repaints meanwhile and lists its controls anew) or change
  // the rows: every control listed now hides, from the walk's own copy.
  for (const QPointer<fw::DesktopUIControl>& child : fw::HeldCopy(allChildren_))
    if (child) child->Visible(false);
}

void KestovaGrid::hideCellControls(const KestovaGridRow& row) {
  const fw::Ref<fw::Dictionary> values = row.Values();
  if (!values) return;
  // The row's controls first, then hidden: a control's FocusLost may change
  // the row's values meanwhile.
  std::vector<QPointer<fw::DesktopUIControl>> controls;
  for (int i = 0; i < values->KeyCount(); ++i)
    if (fw::DesktopUIControl* control = KestovaGridCellControl::In(values->ValueAt(i))) controls.emplace_back(control);
  for (const QPointer<fw::DesktopUIControl>& control : controls)
    if (control) control->Visible(false);
}

void KestovaGrid::dropRecords(const RowRef& row, const ColumnRef& column) {
  auto gone = [&](const CellRecord& record) { return (row && record.r == row) || (column && record.c == column); };
  // The records' controls hide from the walk's own copy (a control's
  // FocusLost may change the records); the records go from the list as it
  // then stands.
  for (const CellRecord& record : fw::HeldCopy(rectChildren_))
    if (gone(record) && record.child) record.child->Visible(false);
  rectChildren_.erase(std::remove_if(rectChildren_.begin(), rectChildren_.end(), gone), rectChildren_.end());
}

void KestovaGrid::revealFocus(QWidget* focused, const fw::Rect& where) {
  // The positions are ignored while a cell is edited.
  if (!focused || (editingRow_ && editingColumn_)) return;
  // The cell whose control holds the focus.
  RowRef row;
  ColumnRef column;
  QPointer<fw::DesktopUIControl> child;
  for (const CellRecord& record : rectChildren_) {
    if (record.child && (record.child == focused || record.child->isAncestorOf(focused))) {
      row = record.r;
      column = record.c;
      child = record.child;
      break;
    }
  }
  if (!row || !column || !child || !row->Bounds) return;
  const int64_t index = GetRowIndex(row);
  if (index < 0) return;
  const double s = ScaleFactor();
  const int64_t first = firstShown();
  const double header = double(headerHeight_);
  // A control that fills its cell stands shortened, what it holds with it,
  // where the bottom edge cuts the cell: then the whole cell counts.
  fw::Rect span = where;
  const double rowHeight = double(effectiveHeight(*row));
  if (int64_t(column->ControlSizing) == 0 && double(child->Height()) < rowHeight) {
    span = fw::Rect(double(GetColumnLeft(column)) / s + double(scrollPositionX_) / s,
                    row->Bounds->Top - heightAbove(first), double(GetColumnWidth(column)) / s, rowHeight);
  }
  // Down or up in whole rows, the grid's own step: the fewest that move the
  // content as far as the rule asks, never past the row itself.
  const double points =
      fw::RevealScroll(span.Top - header, span.Height, std::max(0.0, double(Height()) - header));
  int64_t to = first;
  if (points > 0) {
    while (to < index && heightAbove(to) - heightAbove(first) < points) ++to;
  } else if (points < 0) {
    while (to > 0 && heightAbove(first) - heightAbove(to) < -points) --to;
  }
  // Each position's Scroll may run a handler that closes the window.
  if (to != first) {
    ScrollPositionY(to);
    if (fw::Closed(this)) return;
  }
  // Sideways in pixels, rounded away from where the content stands.
  const double across = fw::RevealScroll(span.Left, span.Width, double(Width()));
  if (across == 0) return;
  const int64_t pixels = fw::TruncToInt64(across > 0 ? std::ceil(across * s) : std::floor(across * s));
  ScrollPositionX(fw::SubSat(scrollPositionX_, pixels));
}
