// KestovaGrid: in-place editing and the controls shown in cells.
//
//   Beginning an edit and placing the editor
//   The editor's keys, commit and cancel
//   Controls in cells

#include "controls/grid/KestovaGrid.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/Keyboard.h"

#include <algorithm>

// ---------------------------------------------------------------- Beginning an edit and placing the editor

void KestovaGrid::EditCell(const RowRef& row, const ColumnRef& column) {
  if (!mEditField || !row || !column) return;
  if (GetRowIndex(row) < 0 || GetColumnIndex(column) < 0) return;
  // Only a cell that can be edited becomes the edited one: a failed check
  // leaves no edit behind that would freeze scrolling.
  if (!row->HasKey(column->ID)) return;
  const fw::Variant value = row->Value(column->ID);
  if (value.Kind() == fw::Variant::Kinds::Picture || value.Kind() == fw::Variant::Kinds::Object) return;

  mEditingRow = row;
  mEditingColumn = column;
  if (PositionEditField()) {
    const QString text = value.ToString();
    mEditField->Text(text);
    mEditField->SelectionStart(0);
    mEditField->SelectionLength(int(text.size()));
  }
  updateEditorTheme();
  mEditField->Visible(true);
  mEditField->SetFocus();
  mEditField->Refresh(true);
  requestRepaint();
  EditBegun(row, column);
}

void KestovaGrid::EditCell(int64_t rowIndex, int64_t columnIndex) {
  if (!mEditField) return;
  const RowRef row = GetRow(rowIndex);
  const ColumnRef column = Column(columnIndex);
  if (row && column) EditCell(row, column);
}

double KestovaGrid::heightAbove(int64_t index) const {
  index = std::clamp<int64_t>(index, 0, RowCount());
  if (index == 0) return 0;
  // From the laid-out tops while they stand, else added up.
  if (rowTops_.size() == Rows.size()) return rowBottoms_[size_t(index - 1)] - rowTops_[0];
  double sum = 0;
  for (int64_t i = 0; i < index; ++i)
    if (const auto& b = Rows[size_t(i)]->Bounds) sum += b->Height;
  return sum;
}

bool KestovaGrid::PositionEditField() {
  if (!mEditField || !mEditingRow || !mEditingColumn) return false;
  const RowRef row = mEditingRow;
  const ColumnRef column = mEditingColumn;
  const double s = ScaleFactor();
  const fw::Rect bounds = row->Bounds.value_or(fw::Rect());
  const double top = bounds.Top - heightAbove(mScrollPositionY);
  double h = double(effectiveHeight(*row));
  // A row reaching below the grid: the editor ends at the grid's bottom edge.
  const double overhang = top + h - double(Height());
  if (overhang > 0) h = std::min(h, bounds.Height - overhang);
  fw::Rect area(double(Left()) + double(GetColumnLeft(column)) / s + double(mScrollPositionX) / s, double(Top()) + top,
                double(GetColumnWidth(column)) / s, std::max(h, 22.0));
  if (BeforeEdit(column, row, area)) return false;
  mEditField->Left(int(fw::TruncToInt64(area.Left)));
  mEditField->Top(int(fw::TruncToInt64(area.Top)));
  mEditField->Width(int(fw::TruncToInt64(area.Width)));
  mEditField->Height(int(fw::TruncToInt64(area.Height)));
  return true;
}

void KestovaGrid::updateEditorTheme() {
  if (!mEditField) return;
  // Read at every edit: the editor follows the system's appearance of the
  // moment.
  mEditField->BackgroundColor(fw::New<fw::ColorGroup>(KestovaColors::SystemAware::BackgroundControl()));
  mEditField->TextColor(fw::New<fw::ColorGroup>(KestovaColors::SystemAware::TextWindow()));
}

// ---------------------------------------------------------------- The editor's keys, commit and cancel

bool KestovaGrid::Edit_KeyDown(const QString& key) {
  if (EditKeyDown(key)) return true;
  const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
  if (code == 3 || code == 13) {
    // Control with Return is a line break in the text. The platform's text
    // area types none for it, so the grid puts it in place of the selection.
    if (fw::Keyboard::ControlKey()) {
      if (mEditField) {
        const QString text = mEditField->Text();
        const int start = std::clamp(mEditField->SelectionStart(), 0, int(text.size()));
        const int length = std::clamp(mEditField->SelectionLength(), 0, int(text.size()) - start);
        mEditField->Text(text.left(start) + QLatin1Char('\n') + text.mid(start + length));
        mEditField->SelectionStart(start + 1);
        mEditField->SelectionLength(0);
      }
      return true;
    }
    EditCommit(mEditField ? fw::Variant(mEditField->Text()) : fw::Variant(QString()));
    return true;
  }
  if (code == 27) {
    EditCancel();
    return true;
  }
  return false;
}

void KestovaGrid::EditCommit(const fw::Variant& value) {
  if (!mEditingRow || !mEditingColumn) return;
  const RowRef row = mEditingRow;
  const ColumnRef column = mEditingColumn;
  row->Value(column->ID, value);
  InvalidateRow(GetRowIndex(row));
  // The edit ends before the editor hides, so the focus the hiding takes
  // away finds nothing to cancel.
  mEditingRow = nullptr;
  mEditingColumn = nullptr;
  if (mEditField) {
    mEditField->Text(QString());
    mEditField->Visible(false);
  }
  requestRepaint();
  EditCommitted(row, column);
}

void KestovaGrid::EditCancel() {
  if (!mEditingRow || !mEditingColumn) return;
  const RowRef row = mEditingRow;
  const ColumnRef column = mEditingColumn;
  mEditingRow = nullptr;
  mEditingColumn = nullptr;
  if (mEditField) {
    mEditField->Text(QString());
    mEditField->Visible(false);
  }
  requestRepaint();
  EditCanceled(row, column);
}

void KestovaGrid::Edit_LostFocus() {
  if (!mEditingRow || !mEditingColumn) return;
  const RowRef row = mEditingRow;
  const ColumnRef column = mEditingColumn;
  mEditingRow = nullptr;
  mEditingColumn = nullptr;
  if (mEditField) {
    mEditField->Visible(false);
    mEditField->Text(QString());
  }
  requestRepaint();
  EditCanceled(row, column);
}

// ---------------------------------------------------------------- Controls in cells

KestovaGrid::CellRecord* KestovaGrid::getRectDictionary(const RowRef& row, const ColumnRef& column) {
  for (CellRecord& record : rectChildren)
    if (record.r == row && record.c == column) return &record;
  return nullptr;
}

void KestovaGrid::UpdateRects() {
  if (rectChildren.empty() || !currRows) return;
  // A placement may close nothing, but the list is copied all the same: a
  // control's handlers run while it is moved.
  const std::vector<CellRecord> records = rectChildren;
  for (const CellRecord& record : records) UpdateRect(record);
}

void KestovaGrid::UpdateRect(const CellRecord& record) {
  fw::DesktopUIControl* child = record.child.data();
  if (!child || !record.r || !record.c) return;
  const int64_t index = GetRowIndex(record.r);
  const double s = ScaleFactor();
  const int64_t left = fw::TruncToInt64(double(record.x) / s + double(mScrollPositionX) / s);
  const int64_t top = record.y;
  const int64_t width = fw::TruncToInt64(double(record.w) / s);
  int64_t height = fw::TruncToInt64(record.h);
  bool visible = record.r->IsVisible && width > 0 && height > 0 && index >= 0 && index >= VisibleRowTop &&
                 index <= VisibleRowBottom;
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
  allChildren.emplace_back(child);
}

void KestovaGrid::rectsHide() {
  for (const QPointer<fw::DesktopUIControl>& child : allChildren)
    if (child) child->Visible(false);
}

void KestovaGrid::hideCellControls(const KestovaGridRow& row) {
  const fw::Ref<fw::Dictionary>& values = row.Values();
  if (!values) return;
  for (int i = 0; i < values->KeyCount(); ++i)
    if (fw::DesktopUIControl* control = KestovaGridCellControl::In(values->ValueAt(i))) control->Visible(false);
}

void KestovaGrid::dropRecords(const RowRef& row, const ColumnRef& column) {
  auto gone = [&](const CellRecord& record) { return (row && record.r == row) || (column && record.c == column); };
  for (const CellRecord& record : rectChildren)
    if (gone(record) && record.child) record.child->Visible(false);
  rectChildren.erase(std::remove_if(rectChildren.begin(), rectChildren.end(), gone), rectChildren.end());
}
