// KestovaGrid: the pointer, the keys, the focus and the menu command.
//
//   Press
//   Drag steps and release
//   Double press, hover and wheel
//   Keys, focus and the contextual menu

#include "controls/grid/KestovaGrid.h"

#include "framework/core/HeldItem.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/Waiting.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Cursors = fw::System::Cursors;

// A row drag or a column move starts only after the press was held longer
// than this; a column moves again only after this much travel.
constexpr int64_t kHoldTicks = 50;
constexpr int64_t kMoveDistance = 10;  // points

}  // namespace

// ---------------------------------------------------------------- Press

bool KestovaGrid::onMouseDown(double px, double py) {
  const int64_t x = fw::TruncToInt64(px), y = fw::TruncToInt64(py);
  // A press ends an edit as a cancellation: hiding the editor takes its
  // focus, whose loss cancels. Where the platform reports no focus loss (an
  // inactive window), the edit is cancelled here all the same.
  if (editField_ && editField_->Visible()) {
    editField_->Visible(false);
    if (fw::Closed(this)) return true;
  }
  SetFocus();
  if (editingRow_ || editingColumn_) {
    editLostFocus();
    if (fw::Closed(this)) return true;
  }

  wasContextClick_ = fw::IsContextualClick();
  mouseDownTime_ = fw::System::Ticks();
  const Hit hit = partAt(px, py);
  const ColumnRef& column = hit.column;
  if (hit.part == Part::None) return false;  // right of the last column, or on an edge

  if (hit.part == Part::Cell && !wasContextClick_) {
    const RowRef row = GetRow(hit.row);  // below the last row: the last
    if (!row) return false;
    const int64_t at = GetRowIndex(row);
    CursorIndex(at);
    // The handlers may remove or reload the pressed row: the press goes on
    // only with a row the grid still holds (looked for where it was first).
    const fw::HeldItem<RowRef> pressed(row, at);
    const auto held = [&] { return (fw::InList(rows_, at) && rows_[size_t(at)] == row) || GetRowIndex(row) >= 0; };
    // The handlers may wait on a menu (ShowMenu) or a modal window, whose
    // loop may close the window and the grid with it.
    RowClick(row);
    if (fw::Closed(this)) return true;
    if (!held()) return pressGone();
    const bool clicked = CellClick(row, column);
    if (fw::Closed(this)) return true;
    if (clicked) {
      requestRepaint();
      return true;
    }
    if (!held()) return pressGone();
    // The modifiers as the platform reports them with the press.
    const bool shift = fw::Keyboard::ShiftKey(), control = fw::Keyboard::ControlKey();
    switch (selectionMode_) {
      case SelectionModes::Single:
        // Pressing the selected row again changes nothing and drags nothing.
        if (IsRowSelected(row)) return true;
        selRows_.assign(1, row);
        requestRepaint();
        SelectionChanged();
        if (fw::Closed(this)) return true;
        break;
      case SelectionModes::Multiple:
        if (!selRows_.empty() && control && !shift) {
          const int64_t at = GetRowSelectionIndex(row);
          if (at >= 0)
            selRows_.erase(selRows_.begin() + at);
          else
            selRows_.push_back(row);
        } else if (!selRows_.empty() && shift && !control) {
          // From the row selected first (the anchor) to the pressed row, in
          // that direction; the anchor stays first for the next Shift press.
          const int64_t a = GetRowIndex(selRows_.front()), c = CursorIndex();
          selRows_.clear();
          if (a >= 0) {
            const int64_t step = a <= c ? 1 : -1;
            for (int64_t i = a;; i += step) {
              if (const RowRef r = GetRow(i)) selRows_.push_back(r);
              if (i == c) break;
            }
          } else {
            selRows_.push_back(row);  // the anchor left the grid: the row alone
          }
        } else {
          selRows_.assign(1, row);
        }
        SelectionChanged();
        if (fw::Closed(this)) return true;
        break;
      default:
        break;
    }
    if (!held()) return pressGone();
    if (dragReorderRows_) {
      dragRow_ = pressed;
      lastDragY_ = y;
    }
    RowClick(row);
    if (fw::Closed(this)) return true;
    requestRepaint();
    return true;
  }

  // The header, and every contextual press (the grip counts in a cell too).
  if ((hit.part == Part::Cell ? headerPart(column, px) : hit.part) == Part::Border) {
    resizeCol_ = column;
  } else if (dragReorder_) {
    pressed_ = {Part::Header, column};
    // The pressed column is the one a move carries (hover tracking may lag
    // by a tick).
    hoverCol_ = column;
  }
  lastDragX_ = x;
  requestRepaint();
  return true;
}

bool KestovaGrid::pressGone() {
  // Nothing more for a row the program took out: no selection, no drag, no
  // second RowClick. The release finds no gesture armed.
  requestRepaint();
  return true;
}

// ---------------------------------------------------------------- Drag steps and release

int64_t KestovaGrid::dropIndexAt(int64_t y) const {
  const int64_t index = GetRowIndexFromXY(0, y);
  if (rows_.empty() || !rows_.front()->Bounds) return index;
  // The hit test answers the last row above the first one too; a row
  // dropped there belongs at the top.
  const RowRef& reference = rows_[size_t(firstShown())];
  const double top = reference->Bounds ? reference->Bounds->Top : 0;
  const double at = top + double(y) - double(headerHeight_);
  if (at < rows_.front()->Bounds->Top) return 0;
  // Below the last row's bottom edge it goes after the last row.
  const std::optional<fw::Rect>& last = rows_.back()->Bounds;
  return last && at > last->Bottom() ? int64_t(rows_.size()) : index;
}

void KestovaGrid::dragRowTo(int64_t y) {
  // A row the program took out meanwhile has nowhere to go: no marker.
  rowDragPosition_ = dragRow_.In(rows_) ? dropIndexAt(y) : -1;
  requestRepaint();
}

void KestovaGrid::onMouseDrag(double px, double py) {
  const int64_t x = fw::TruncToInt64(px), y = fw::TruncToInt64(py);
  if ((x == lastDragX_ && y == lastDragY_) || wasContextClick_) return;
  const int64_t held = fw::System::Ticks() - mouseDownTime_;
  if (dragRow_ && held > kHoldTicks) {
    dragRowTo(y);
  } else if (resizeCol_) {
    ResizeColumn(x - lastDragX_);
    if (fw::Closed(this)) return;
  } else if ((pressed_.part == Part::Header || pressed_.part == Part::HeaderMove) && held > kHoldTicks) {
    MouseCursor(Cursors::ArrowEastWest());
    pressed_.part = Part::HeaderMove;
    // Until the pointer travelled far enough, the distance keeps counting
    // from the last move.
    if (std::llabs(lastDragX_ - x) < kMoveDistance) return;
    MoveHeader(fw::TruncToInt64(px * ScaleFactor()));
    if (fw::Closed(this)) return;
  }
  lastDragX_ = x;
  lastDragY_ = y;
}

void KestovaGrid::onPointerRestsHeld(double, double py) {
  // The rows moved under the held pointer (the wheel turned with the button
  // down, a scroll by code): a row drag under way takes its drop place
  // again where the pointer rests, so the release lands at the marker.
  if (wasContextClick_ || !dragRow_ || rowDragPosition_ < 0) return;
  dragRowTo(fw::TruncToInt64(py));
}

// The press ended without its release: what the press opened (a cell's
// question or menu) took it, or the grid was disabled, hidden or covered
// while it was held. The press ends as a release that drops nothing ends it:
// no row moves and no column moves, sorts or resizes further, the drop
// marker goes, and so does the cursor a column move set; the rows are drawn
// as the selection now stands and the hover is tracked again.
void KestovaGrid::onPressLost() {
  wasContextClick_ = false;
  clearPressState();
  MouseCursor(Cursors::StandardPointer());
  InvalidateAllRows();
  requestRepaint();
}

void KestovaGrid::clearPressState() {
  pressed_ = {};
  resizeCol_ = nullptr;
  dragRow_.Clear();
  rowDragPosition_ = -1;
}

void KestovaGrid::headerClick(const ColumnRef& column) {
  const bool taken = HeaderClick(column);
  if (fw::Closed(this) || taken || !column->CanSort()) return;
  SortDirections next = SortDirections::Unsorted;
  switch (column->SortDirection()) {
    case SortDirections::Unsorted:
    case SortDirections::Descending:
      next = SortDirections::Ascending;
      break;
    case SortDirections::Ascending:
      next = SortDirections::Descending;
      break;
    default:
      break;
  }
  // A sort that cannot run (a row without the value) leaves every mark as
  // it was: the header never shows an order the rows do not have.
  std::vector<std::pair<ColumnRef, SortDirections>> before;
  before.reserve(columns_.size());
  for (const ColumnRef& c : columns_) before.emplace_back(c, c->SortDirection());
  column->SortDirection(next);
  if (next == SortDirections::Unsorted) return;
  InvalidateAllRows();
  if (!SortData(column)) {
    for (const auto& [c, direction] : before)
      if (c->SortDirection() != direction) c->SortDirection(direction);
    return;
  }
  Sorted(column);
}

void KestovaGrid::onMouseUp(double px, double py) {
  const int64_t x = fw::TruncToInt64(px), y = fw::TruncToInt64(py);
  const bool onGrid = ContainsPoint(px, py);
  if (wasContextClick_) {
    // A contextual press released off the grid is let go.
    if (onGrid) {
      const ColumnRef column = GetCellFromX(x);
      // The handler may wait on a menu (ShowMenu), as CellClick's may.
      ContextClick(column, y > headerHeight_ ? GetRowFromXY(x, y) : nullptr, x, y);
      if (fw::Closed(this)) return;
    }
    clearPressState();
    return;
  }
  const fw::DesktopWindow* window = Window();
  const bool focused = window && window->Focus() == this;
  if (pressed_.part == Part::Header && focused) {
    // A header press released off the grid is let go, though a column
    // lies under the pointer's x.
    if (const ColumnRef column = onGrid ? GetCellFromX(x) : nullptr) {
      headerClick(column);
      if (fw::Closed(this)) return;
    }
    clearPressState();
    return;
  }
  if (rowDragPosition_ >= 0) {
    // The row lands where the marker stands, before the row at the drop
    // position (after the last row at the row count): MoveRow takes it out
    // first, so one dragged down lands one place before that row's index.
    // The pressed row moves from where it stands now; gone, nothing moves.
    const int64_t from = dragRow_.In(rows_) ? GetRowIndex(dragRow_.Get()) : -1;
    const int64_t place = std::min(rowDragPosition_, int64_t(rows_.size()));
    const int64_t to = place > from ? place - 1 : place;
    if (from >= 0 && to != from) {
      clearPressState();
      MoveRow(from, to);
      RowDrop(from, to);
      return;
    }
  }
  MouseCursor(Cursors::StandardPointer());
  InvalidateAllRows();
  clearPressState();
}

// ---------------------------------------------------------------- Double press, hover and wheel

void KestovaGrid::onDoublePressed(double px, double py) {
  const int64_t x = fw::TruncToInt64(px), y = fw::TruncToInt64(py);
  SetFocus();
  const ColumnRef column = GetCellFromX(x);
  if (!column || y <= headerHeight_) return;
  if (const RowRef row = GetRowFromXY(x, y)) {
    // The handler may ask its user, and the window may close meanwhile.
    CellDoubleClick(row, column);
    if (fw::Closed(this)) return;
    requestRepaint();
  }
}

void KestovaGrid::onMouseMove(double px, double py) { trackHover(px, py, false); }

// The rows moved under a still pointer (a scroll, a sort, a removal): the
// hover is taken there once for the change, whenever the last move came.
void KestovaGrid::onPointerRests(double px, double py) { trackHover(px, py, true); }

void KestovaGrid::trackHover(double px, double py, bool contentMoved) {
  const int64_t x = fw::TruncToInt64(px), y = fw::TruncToInt64(py);
  const RowRef row = GetRowFromXY(x, y);
  const ColumnRef column = GetCellFromX(x);
  const bool taken = MouseMove(x, y, row, column);
  if (fw::Closed(this) || taken) return;
  // Hover tracking at most every two ticks, and not while a column moves or
  // resizes or a row is dragged (the held pointer's coming back is a move):
  // the pressed row stays lit and the pointer keeps its shape.
  const int64_t now = fw::System::Ticks();
  if ((!contentMoved && now - lastMouseMove_ <= 1) || pressed_.part == Part::HeaderMove || resizeCol_ || dragRow_)
    return;
  if (y <= headerHeight_) {
    hoverCol_ = column;
    hoverRow_ = nullptr;
    const bool overBorder = hoverCol_ && headerPart(hoverCol_, px) == Part::Border;
    MouseCursor(overBorder ? Cursors::SplitterEastWest() : Cursors::StandardPointer());
  } else {
    if (MouseCursor() == Cursors::SplitterEastWest()) MouseCursor(Cursors::StandardPointer());
    // Only the row left and the row entered are painted again.
    if (GetRowIndex(hoverRow_) != GetRowIndex(row)) {
      if (hoverRow_) InvalidateRow(GetRowIndex(hoverRow_));
      hoverRow_ = row;
      InvalidateRow(GetRowIndex(row));
    }
    hoverCol_ = nullptr;
  }
  requestRepaint();
  lastMouseMove_ = now;
}

void KestovaGrid::onMouseExit() {
  // A row press keeps its row lit while the pointer is outside.
  if (!dragRow_) {
    InvalidateRow(GetRowIndex(hoverRow_));
    hoverRow_ = nullptr;
  }
  hoverCol_ = nullptr;
  requestRepaint();
}

bool KestovaGrid::onMouseWheel(double px, double py, int deltaX, int deltaY) {
  const int64_t x = fw::TruncToInt64(px), y = fw::TruncToInt64(py);
  // One row per wheel event, whatever its size.
  const int64_t stepY = deltaY > 0 ? 1 : deltaY < 0 ? -1 : 0;
  const bool taken = MouseWheel(x, y, deltaX, stepY);
  if (fw::Closed(this)) return true;
  if (taken) {
    requestRepaint();
    UpdateScrollbars();
    return false;
  }
  // Saturated: after a ScrollTo to a 64-bit end the step must not wrap to
  // the other end before the setter clamps it.
  const bool across = fw::Keyboard::ShiftKey();
  if (across) ScrollPositionX(fw::SubSat(scrollPositionX_, int64_t(deltaX) * 10));
  else ScrollPositionY(fw::AddSat(scrollPositionY_, stepY));
  if (fw::Closed(this)) return true;
  UpdateScrollbars();
  // The wheel is never reported as used: it goes on to the parent too.
  return false;
}

// ---------------------------------------------------------------- Keys, focus and the contextual menu

bool KestovaGrid::onKeyDown(const QString& key) {
  if (key.isEmpty()) return false;
  const char16_t code = key.at(0).unicode();
  if (code == 30 || code == 31) {  // up, down
    // From the cursor's row wherever the rows have moved it.
    const int64_t from = CursorIndex();
    const RowRef previous = GetRow(from);
    // Saturated first, so a cursor at a 64-bit end does not wrap before
    // the clamp.
    int64_t cursor = code == 30 ? fw::SubSat(from, 1) : fw::AddSat(from, 1);
    cursor = std::min(cursor, int64_t(rows_.size()) - 1);
    cursor = std::max<int64_t>(cursor, -1);  // -1 stands above the first row
    CursorIndex(cursor);
    const RowRef current = GetRow(cursor);
    const bool shift = fw::Keyboard::ShiftKey();
    if (selectionMode_ == SelectionModes::Multiple && shift) {
      // Back into the selection: the row left goes; out of it: the new
      // current row joins, so the selection follows the cursor.
      if (current && IsRowSelected(current))
        Do_DeselectRow(previous);
      else
        Do_SelectRow(current);
    } else if (selectionMode_ == SelectionModes::Single || selectionMode_ == SelectionModes::Multiple) {
      Do_DeselectAllRows();
      Do_SelectRow(current);
    }
    ScrollIntoView(cursor);
    if (fw::Closed(this)) return true;
    SelectionChanged();
    return true;
  }
  if (key.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0 &&
      (fw::Keyboard::CommandKey() || fw::Keyboard::ControlKey())) {
    selectAllOnce();
    return false;  // not reported as used
  }
  return false;
}

void KestovaGrid::selectAllOnce() {
  // The menu bar's Control+A and the key itself may both reach the grid for
  // one keystroke: the second to come finds the A key still down with the
  // same press count and selects nothing more.
  const bool held = fw::Keyboard::AsyncKeyDown(fw::Keyboard::KeyA);
  const int64_t press = fw::Keyboard::AsyncKeyPressCount(fw::Keyboard::KeyA);
  if (held && press == selectAllPress_) return;
  selectAllPress_ = held ? press : -1;
  SelectAllRows();
}

bool KestovaGrid::EditSelectAllAction() {
  selectAllOnce();
  return true;
}

void KestovaGrid::onFocusLost() {
  // Focus given to the editor is no loss of the grid's.
  if (editField_ && editField_->Visible()) return;
  FocusLost();
}

// The grid shows no contextual menu of its own: ContextClick reports the
// press and the owner may pop one up (ShowMenu).
bool KestovaGrid::onConstructContextualMenu(fw::DesktopMenuItem&, double, double) { return false; }

bool KestovaGrid::onContextualMenuItemSelected(fw::DesktopMenuItem&) { return false; }
