#pragma once
// DesktopListBox: the framework's multi-column list of rows.
//
// The list draws itself: only the rows on screen are painted and hit-tested,
// so a list of a million rows scrolls like one of a hundred. Rows are kept
// in one array in display order; an expanded row's children follow it (with
// a greater depth) and are removed again when it collapses.
//
// Coordinates are the list's own, in points, origin at its top-left corner
// (the heading and the border included). Rows are indexed from 0; columns
// from 0 to ColumnCount - 1 for their attributes, while cells keep data in
// columns up to kMaxColumns - 1 (cells past ColumnCount are kept, not shown).
// Indexes out of range raise OutOfBoundsException.
//
// Painting. For every visible cell PaintCellBackground(g, row, column) is
// raised with g's origin at the cell's top-left corner and g the size of the
// cell; True means the handler painted the background. It is raised for the
// empty rows below the last row too (row >= RowCount), so a handler can fill
// the whole list. For cells of real rows PaintCellText(g, row, column, x, y)
// follows with g's drawing colour and font set for the text and (x, y) the
// start of its baseline; True suppresses the text. An expandable row raises
// PaintDisclosureWidget with the triangle's box (by reference); True
// suppresses the triangle.
//
// Events raised by code as by the user: SelectionChanged whenever the set of
// selected rows changes (selecting in code, removing a selected row, a
// collapse that removes selected children, a sort that moves them; not
// RemoveAllRows, which raises nothing); CellAction when a check box changes
// (CellCheckBoxValueAt/StateAt in code too) or an edit is committed;
// RowExpanded and RowCollapsed when RowExpandedAt changes. Rows added during
// RowExpanded (AddRow, AddExpandableRow) become that row's children.
//
// Mouse. CellPressed(row, column, x, y) comes first, with (x, y) relative to
// the cell; True stops the list's own handling of the press (no selection,
// no check box, no edit). MouseDown is raised before everything; True hands
// the whole press to the owner (MouseDrag and MouseUp follow, the list does
// nothing). A click on the heading raises HeaderPressed (True: no sort),
// then ColumnSorted (True: no sort), then sorts by that column, flipping the
// direction when it is already the sort column. A press acts on the row
// drawn under it through every handler it runs (the focus's, CellPressed,
// SelectionChanged): rows inserted, removed, sorted or reloaded meanwhile
// leave it on that row where it now stands, and once the row went it does
// nothing more. So does an edit's end: CellFocusLost, then CellAction for
// the edited row where CellFocusLost's handlers left it (none once it went),
// and what ended the edit (a press, a sort, a removal, a scroll, another
// edit) goes no further once those handlers closed the list's window;
// and a collapse that takes selected rows away: SelectionChanged, then
// RowCollapsed for the row where its handlers left it.
//
// Keyboard: Up/Down, Page Up/Down, Home/End move the selection (Shift
// extends it in multiple selection); Left/Right collapse and expand the
// selected row. KeyDown sees each key first; True keeps it from the list,
// Tab too: a Tab it leaves moves the focus on.
// While a cell is edited its keys go to CellKeyDown first (True keeps the key
// from the editor); Return, Enter and Tab commit the edit (CellAction),
// Escape cancels it.
//
// Drops: AcceptTextDrop and friends say what may be dropped. DragEnter, then
// DragOver and DragOverRow on each move (True refuses), DragExit; a drop on a
// row raises DropObjectOnRow, a drop below the rows DropObject: the place
// of the last move, or, when the rows changed since (Qt sends no move before
// the drop), the place under the pointer as the rows now stand. With
// AllowRowDragging a press and move on a row raises DragRow (True starts the
// drag, of the row where it then stands; none once its handler removed the
// row); with AllowRowReordering the rows can be dragged to another place in
// the same list (DragReorderRows, True: the owner moves them itself; the
// rows move from where they stand at the drop, those the program removed
// during the drag not at all, and with none left nothing is raised).

#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DragItem.h"
#include "framework/ui/DesktopUIControl.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

namespace fw {

class DesktopListBox;
class DesktopTextField;
class Picture;

// One column's width settings. WidthExpression is "120" (points), "25%"
// (of the list's width), "*" or "2*" (shares of what the fixed and
// percentage columns leave); empty is "*". WidthActual is the width in
// points the list gives the column now; setting it fixes the column at that
// width (its expression becomes the number).
class DesktopListBoxColumn : public Object {
 public:
  DesktopListBoxColumn();
  ~DesktopListBoxColumn() override;

  int WidthActual() const;
  // Below MinimumWidthActual (and below 0) the minimum is used.
  void WidthActual(int width);
  QString WidthExpression() const { return expression_; }
  void WidthExpression(const QString& expression);
  int MinimumWidthActual() const { return minimum_; }
  void MinimumWidthActual(int width);
  // 0 is no maximum.
  int MaximumWidthActual() const { return maximum_; }
  void MaximumWidthActual(int width);
  // Whether the user may resize the column (a heading drawn by the owner
  // reads it; the list's own heading does not resize).
  bool UserResizable() const { return userResizable_; }
  void UserResizable(bool on) { userResizable_ = on; }

 private:
  friend class DesktopListBox;
  friend struct ListBoxColumnAccess;
  void changed();

  DesktopListBox* owner_ = nullptr;  // cleared when the list lets the column go
  QString expression_;
  int actual_ = 0;
  int minimum_ = 0;
  int maximum_ = 0;
  bool userResizable_ = true;
};

class DesktopListBox : public DesktopUIControl {
 public:
  enum class Alignments { Default = 0, Left = 1, Center = 2, Right = 3, Decimal = 4 };
  enum class CellTypes { Default = 0, Normal = 1, CheckBox = 2, TextField = 3, TextArea = 4 };
  enum class GridLineStyles { Default = 0, None = 1, Horizontal = 2, Vertical = 3, Both = 4 };
  enum class RowSelectionTypes { Single = 0, Multiple = 1 };
  enum class SortDirections { Descending = -1, None = 0, Ascending = 1 };
  enum class SortTypes { Sortable = 0, NotSortable = 1 };
  // Where a drop lands: on a row, after a row (row -1: before the first),
  // or below every row (row -1).
  enum class DropLocations { OnRow = 0, AfterRow = 1, AfterAllRows = 2 };
  // The state of a check box cell (the framework's check box states).
  enum class VisualStates { Unchecked = 0, Checked = 1, Indeterminate = 2 };

  static constexpr int kMaxColumns = 256;

  // The list's state; complete only inside the list's own sources.
  struct Impl;

  DesktopListBox();
  ~DesktopListBox() override;

  // ---- Rows -------------------------------------------------------------------
  int64_t RowCount() const;
  int64_t LastRowIndex() const { return RowCount() - 1; }
  // The index the last added row got when it was added; -1 before any.
  int64_t LastAddedRowIndex() const;
  // A row's identity, to hold the row across a change (a raise, a wait, a
  // gesture) as fw::HeldItem<RowKey>: the row keeps its key wherever rows
  // are inserted, removed, sorted or dragged, and no other row, of this list
  // or another, ever has it. RowKeys lists the keys in row order, so
  //   held.IndexIn(list.RowKeys(), near)
  // is where the held row stands now (looked for first at near, where it
  // stood last), -1 once it went. The empty key names no row.
  class RowKeyList;
  class RowKey {
   public:
    RowKey() = default;
    explicit operator bool() const { return value_ != 0; }
    bool operator==(const RowKey&) const = default;

   private:
    friend class DesktopListBox;
    friend class RowKeyList;
    friend struct Impl;
    explicit RowKey(uint64_t value) : value_(value) {}
    uint64_t value_ = 0;
  };
  // The keys of the rows as they stand, a view of the list (not a copy).
  class RowKeyList {
   public:
    class Iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = RowKey;
      using difference_type = std::ptrdiff_t;
      using pointer = void;
      using reference = RowKey;
      Iterator() = default;
      RowKey operator*() const { return (*keys_)[at_]; }
      Iterator& operator++() {
        ++at_;
        return *this;
      }
      Iterator operator++(int) {
        Iterator before = *this;
        ++at_;
        return before;
      }
      bool operator==(const Iterator& other) const { return at_ == other.at_; }

     private:
      friend class RowKeyList;
      Iterator(const RowKeyList* keys, size_t at) : keys_(keys), at_(at) {}
      const RowKeyList* keys_ = nullptr;
      size_t at_ = 0;
    };
    size_t size() const;
    RowKey operator[](size_t row) const;
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size()); }

   private:
    friend class DesktopListBox;
    explicit RowKeyList(const Impl* d) : d_(d) {}
    const Impl* d_;
  };
  RowKey RowKeyAt(int64_t row) const;
  RowKeyList RowKeys() const { return RowKeyList(d_.get()); }
  // One row at the end (or, during RowExpanded, as the next child); item i
  // goes to column i. No items: one empty row.
  void AddRow(const QStringList& items = {});
  void AddRow(const QString& text);
  // One row per text (in column 0), in order, where AddRow puts its row;
  // the list lays itself out once for all of them.
  void AddAllRows(const QStringList& texts);
  // One row at the index (0 .. RowCount) with the text in column 0 and the
  // depth given by indent.
  void AddRowAt(int64_t row, const QString& text, int indent = 0);
  void AddRowAt(int64_t row, const QStringList& items, int indent = 0);
  void AddExpandableRow(const QString& text);
  void AddExpandableRowAt(int64_t row, const QString& text, int indent = 0);
  // Removes the row; an expanded row takes its children along.
  void RemoveRowAt(int64_t row);
  // Removes every row and raises nothing.
  void RemoveAllRows();

  // ---- Cells ------------------------------------------------------------------
  // A setter that changes what a cell may draw repaints it; the tags count,
  // since the paint events may draw from them.
  QString CellTextAt(int64_t row, int column) const;
  void CellTextAt(int64_t row, int column, const QString& text);
  Variant CellTagAt(int64_t row, int column) const;
  void CellTagAt(int64_t row, int column, const Variant& tag);
  QString CellTooltipAt(int64_t row, int column) const;
  void CellTooltipAt(int64_t row, int column, const QString& text);
  // Default follows the column's alignment.
  Alignments CellAlignmentAt(int64_t row, int column) const;
  void CellAlignmentAt(int64_t row, int column, Alignments alignment);
  // Points added to the text's place (negative moves it left).
  int CellAlignmentOffsetAt(int64_t row, int column) const;
  void CellAlignmentOffsetAt(int64_t row, int column, int offset);
  bool CellBoldAt(int64_t row, int column) const;
  void CellBoldAt(int64_t row, int column, bool on);
  bool CellItalicAt(int64_t row, int column) const;
  void CellItalicAt(int64_t row, int column, bool on);
  bool CellUnderlineAt(int64_t row, int column) const;
  void CellUnderlineAt(int64_t row, int column, bool on);
  bool CellCheckBoxValueAt(int64_t row, int column) const;
  void CellCheckBoxValueAt(int64_t row, int column, bool checked);
  VisualStates CellCheckBoxStateAt(int64_t row, int column) const;
  void CellCheckBoxStateAt(int64_t row, int column, VisualStates state);
  // Default follows the column's type.
  CellTypes CellTypeAt(int64_t row, int column) const;
  void CellTypeAt(int64_t row, int column, CellTypes type);
  // Starts editing the cell in place (any cell type).
  void EditCellAt(int64_t row, int column);
  // The editor of the cell being edited; Nil when none.
  DesktopTextField* ActiveTextControl() const;
  // Asks for a repaint of the cell.
  void RefreshCell(int64_t row, int column);

  // ---- Row attributes ---------------------------------------------------------
  Variant RowTagAt(int64_t row) const;
  void RowTagAt(int64_t row, const Variant& tag);
  Ref<Picture> RowImageAt(int64_t row) const;
  void RowImageAt(int64_t row, Ref<Picture> image);
  int RowDepthAt(int64_t row) const;
  bool RowExpandableAt(int64_t row) const;
  void RowExpandableAt(int64_t row, bool on);
  // True expands (raising RowExpanded), False collapses (removing the
  // children, raising RowCollapsed). Only for expandable rows.
  bool RowExpandedAt(int64_t row) const;
  void RowExpandedAt(int64_t row, bool expanded);
  bool RowSelectedAt(int64_t row) const;
  // In single selection the row selected is also the one the arrow keys
  // move from.
  void RowSelectedAt(int64_t row, bool selected);

  // ---- Selection --------------------------------------------------------------
  // The first selected row; -1 when none. Setting selects that row alone;
  // -1 clears the selection.
  int64_t SelectedRowIndex() const;
  void SelectedRowIndex(int64_t row);
  int64_t SelectedRowCount() const;
  // The text of column 0 of the selected row; "" when none.
  QString SelectedRowValue() const;
  // The same text under the framework's other name for it.
  QString SelectedRowText() const { return SelectedRowValue(); }
  RowSelectionTypes RowSelectionType() const;
  void RowSelectionType(RowSelectionTypes type);
  // The user cannot clear the selection (clicks below the rows, Control-click).
  bool RequiresSelection() const;
  void RequiresSelection(bool on);

  // ---- Columns ----------------------------------------------------------------
  int ColumnCount() const;
  // 1 .. kMaxColumns (OutOfBoundsException otherwise).
  void ColumnCount(int count);
  int LastColumnIndex() const { return ColumnCount() - 1; }
  // Width expressions separated by commas ("100, 25%, *"); columns not named
  // keep "*".
  QString ColumnWidths() const;
  void ColumnWidths(const QString& widths);
  Ref<DesktopListBoxColumn> ColumnAttributesAt(int column) const;
  Alignments ColumnAlignmentAt(int column) const;
  void ColumnAlignmentAt(int column, Alignments alignment);
  int ColumnAlignmentOffsetAt(int column) const;
  void ColumnAlignmentOffsetAt(int column, int offset);
  Variant ColumnTagAt(int column) const;
  void ColumnTagAt(int column, const Variant& tag);
  CellTypes ColumnTypeAt(int column) const;
  void ColumnTypeAt(int column, CellTypes type);
  SortDirections ColumnSortDirectionAt(int column) const;
  void ColumnSortDirectionAt(int column, SortDirections direction);
  SortTypes ColumnSortTypeAt(int column) const;
  void ColumnSortTypeAt(int column, SortTypes type);

  // ---- Heading and sorting ----------------------------------------------------
  bool HasHeader() const;
  void HasHeader(bool on);
  QString HeaderAt(int column) const;
  void HeaderAt(int column, const QString& caption);
  // The column the rows are sorted by; -1 for none. HeadingIndex is the same
  // value under the name of the pressed heading.
  int SortingColumn() const;
  void SortingColumn(int column);
  int HeadingIndex() const { return SortingColumn(); }
  void HeadingIndex(int column) { SortingColumn(column); }
  // Sorts by SortingColumn in its direction (None counts as ascending),
  // asking RowComparison for each pair; children stay under their parents.
  // Once a handler closed the list's window, no more pairs are asked and
  // the rows stay as they were.
  void Sort();
  // As a click on the column's heading, without the change of direction.
  void PressHeader(int column);

  // ---- Scrolling and geometry -------------------------------------------------
  // The first visible row.
  int64_t ScrollPosition() const;
  void ScrollPosition(int64_t row);
  // Points scrolled to the right.
  int ScrollPositionX() const;
  void ScrollPositionX(int x);
  bool HasVerticalScrollbar() const;
  void HasVerticalScrollbar(bool on);
  bool HasHorizontalScrollbar() const;
  void HasHorizontalScrollbar(bool on);
  // Scroll bars show only when needed.
  bool AllowAutoHideScrollbars() const;
  void AllowAutoHideScrollbars(bool on);
  // The rows that fit whole in the rows area.
  int64_t VisibleRowCount() const;
  // The row at (x, y), -1 when none (below the rows, on the heading, on a
  // scroll bar, outside).
  int64_t RowFromXY(double x, double y) const;
  // The column at (x, y), -1 when none (right of the columns, on a scroll
  // bar, outside).
  int ColumnFromXY(double x, double y) const;
  // The rectangle of a cell in the list's coordinates (not clipped).
  Rect CellBoundsAt(int64_t row, int column) const;

  // ---- Look -------------------------------------------------------------------
  // The height of every row; DefaultRowHeight when above 0, else from the font.
  int RowHeight() const;
  int DefaultRowHeight() const;
  void DefaultRowHeight(int height);
  GridLineStyles GridLineStyle() const;
  void GridLineStyle(GridLineStyles style);
  bool HasBorder() const;
  void HasBorder(bool on);
  QString FontName() const;
  void FontName(const QString& name);
  // Kept in single precision, as the framework keeps it.
  double FontSize() const;
  void FontSize(double size);
  Graphics::FontUnits FontUnit() const;
  void FontUnit(Graphics::FontUnits unit);
  bool Bold() const;
  void Bold(bool on);
  bool Italic() const;
  void Italic(bool on);
  bool Underline() const;
  void Underline(bool on);
  bool AllowExpandableRows() const;
  void AllowExpandableRows(bool on);
  // Kept for the owner; the list's own heading does not resize columns.
  bool AllowResizableColumns() const;
  void AllowResizableColumns(bool on);
  bool AllowRowDragging() const;
  void AllowRowDragging(bool on);
  bool AllowRowReordering() const;
  void AllowRowReordering(bool on);
  bool DropIndicatorVisible() const;
  void DropIndicatorVisible(bool on);
  // Lines of TAB-separated cells; with HasHeader the first line holds the
  // captions. Setting it replaces every row (raising nothing).
  QString InitialValue() const;
  void InitialValue(const QString& text);

  // ---- Drops ------------------------------------------------------------------
  // The kinds taken, as DropTypes reads them (file types by registered name).
  void AcceptFileDrop(const QString& fileType);
  void AcceptPictureDrop();
  void AcceptRawDataDrop(const QString& type);
  void AcceptTextDrop();

  // ---- Events -----------------------------------------------------------------
  // (MouseDown, MouseDrag, MouseUp, MouseMove, MouseEnter, MouseExit,
  // MouseWheel, DoublePressed, KeyDown, KeyUp, FocusReceived, FocusLost,
  // ConstructContextualMenu, ContextualMenuItemSelected and Opening are the
  // control's.)
  Event<bool(Graphics& g, int64_t row, int column)> PaintCellBackground;
  Event<bool(Graphics& g, int64_t row, int column, double x, double y)> PaintCellText;
  Event<bool(Graphics& g, int64_t row, int& x, int& y, int& width, int& height)>
      PaintDisclosureWidget;
  // True when result (negative, 0, positive) gives the order of the rows.
  Event<bool(int64_t row1, int64_t row2, int column, int& result)> RowComparison;
  Event<bool(int64_t row, int column, double x, double y)> CellPressed;
  Event<void(int64_t row, int column)> CellAction;
  Event<void(int64_t row, int column)> CellFocusReceived;
  Event<void(int64_t row, int column)> CellFocusLost;
  Event<bool(int64_t row, int column, const QString& key)> CellKeyDown;
  Event<void(int64_t row, int column)> CellTextChanged;
  Event<void()> SelectionChanged;
  Event<void(int64_t row)> RowExpanded;
  Event<void(int64_t row)> RowCollapsed;
  Event<bool(int column)> HeaderPressed;
  Event<bool(int column)> ColumnSorted;
  // A menu of the window's bar is about to open while the list or its cell
  // editor holds the focus: raised before the window's MenuBarSelected
  // (framework/ui/MenuBarOpening.h).
  Event<void()> MenuBarSelected;
  Event<bool(DragItem& item, DragItem::Types action)> DragEnter;
  Event<void(DragItem& item, DragItem::Types action)> DragExit;
  Event<bool(double x, double y, DragItem& item, DragItem::Types action)> DragOver;
  Event<bool(double x, double y, DragItem& item, DragItem::Types action, int64_t& row,
             int64_t& parentRow, DropLocations& location)>
      DragOverRow;
  Event<bool(DragItem& item, int64_t row)> DragRow;
  Event<bool(int64_t newPosition, int64_t parentRow)> DragReorderRows;
  Event<void(DragItem& item, DragItem::Types action)> DropObject;
  Event<void(double x, double y, DragItem& item, DragItem::Types action, int64_t row,
             int64_t parentRow, DropLocations location)>
      DropObjectOnRow;

 protected:
  virtual bool onPaintCellBackground(Graphics& g, int64_t row, int column) {
    return PaintCellBackground(g, row, column);
  }
  virtual bool onPaintCellText(Graphics& g, int64_t row, int column, double x, double y) {
    return PaintCellText(g, row, column, x, y);
  }
  virtual bool onPaintDisclosureWidget(Graphics& g, int64_t row, int& x, int& y, int& w, int& h) {
    return PaintDisclosureWidget(g, row, x, y, w, h);
  }
  virtual bool onRowComparison(int64_t row1, int64_t row2, int column, int& result) {
    return RowComparison(row1, row2, column, result);
  }
  virtual bool onCellPressed(int64_t row, int column, double x, double y) {
    return CellPressed(row, column, x, y);
  }
  virtual void onCellAction(int64_t row, int column) { CellAction(row, column); }
  virtual void onCellFocusReceived(int64_t row, int column) { CellFocusReceived(row, column); }
  virtual void onCellFocusLost(int64_t row, int column) { CellFocusLost(row, column); }
  virtual bool onCellKeyDown(int64_t row, int column, const QString& key) {
    return CellKeyDown(row, column, key);
  }
  virtual void onCellTextChanged(int64_t row, int column) { CellTextChanged(row, column); }
  virtual void onSelectionChanged() { SelectionChanged(); }
  virtual void onRowExpanded(int64_t row) { RowExpanded(row); }
  virtual void onRowCollapsed(int64_t row) { RowCollapsed(row); }
  virtual bool onHeaderPressed(int column) { return HeaderPressed(column); }
  virtual bool onColumnSorted(int column) { return ColumnSorted(column); }
  virtual bool onDragEnter(DragItem& item, DragItem::Types action) { return DragEnter(item, action); }
  virtual void onDragExit(DragItem& item, DragItem::Types action) { DragExit(item, action); }
  virtual bool onDragOver(double x, double y, DragItem& item, DragItem::Types action) {
    return DragOver(x, y, item, action);
  }
  virtual bool onDragOverRow(double x, double y, DragItem& item, DragItem::Types action,
                             int64_t& row, int64_t& parentRow, DropLocations& location) {
    return DragOverRow(x, y, item, action, row, parentRow, location);
  }
  virtual bool onDragRow(DragItem& item, int64_t row) { return DragRow(item, row); }
  virtual bool onDragReorderRows(int64_t newPosition, int64_t parentRow) {
    return DragReorderRows(newPosition, parentRow);
  }
  virtual void onDropObject(DragItem& item, DragItem::Types action) { DropObject(item, action); }
  virtual void onDropObjectOnRow(double x, double y, DragItem& item, DragItem::Types action,
                                 int64_t row, int64_t parentRow, DropLocations location) {
    DropObjectOnRow(x, y, item, action, row, parentRow, location);
  }

  // The control's input, taken over: the owner's event first, then the
  // list's own handling.
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onDoublePressed(double x, double y) override;
  bool onMouseWheel(double x, double y, int dx, int dy) override;
  bool onKeyDown(const QString& key) override;
  std::optional<Point> keyboardMenuPoint() override;

  bool paintsSurface() const override { return true; }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;
  void sizeChanged(QSize oldSize) override;
  // The font measured for the rows, and the style's bar width, follow a
  // change of the application's font or style; the colours are read at
  // each paint.
  void changeEvent(QEvent* e) override;
  bool event(QEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dragLeaveEvent(QDragLeaveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  friend class DesktopListBoxColumn;
  std::unique_ptr<Impl> d_;
};

}  // namespace fw
