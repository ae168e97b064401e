#pragma once
// KestovaGrid: a data grid. Rows of typed cells (KestovaGridRow) under a
// header of columns (KestovaGridColumn); rows are selected one at a time
// (SelectionModes::Single) or several (Multiple); columns are resized by
// dragging a header border and reordered by dragging a header cell; a
// click on a sortable header sorts the rows by that column.
//
// Units. Positions, HeaderHeight, RowHeight, row heights and row Bounds are
// points; column widths, OverrideWidth and ScrollPositionX are device pixels
// (points times the scale factor). ScrollPositionY is the index of the first
// row shown.
//
// Batching. While LockUpdate is True the row and column operations and the
// setters that repaint store their change and skip their recalculation and
// repaint; setting LockUpdate False catches up once. SystemColors,
// SelectionMode, HasScrollbars, CursorIndex, a column's report and
// RemoveAllRows act while locked all the same.
//
// Selection. The Do_ operations change the selection without raising
// SelectionChanged; their public counterparts call them and then raise it,
// also when nothing changed. The selection holds row objects: it survives
// sorting and moving rows.
//
// Painting. The grid composes itself into one buffer at the screen's scale
// factor: the header, then the rows in view (plus ten) from a cache of row
// pictures. A row's picture is painted again only when something it shows
// changed: its values (UpdateCell, UpdateRows), the selection, the hover or
// edited row, a property the rows show, the column widths. Cached row
// pictures are kept by row index, so every operation that inserts, moves,
// removes or sorts rows drops them all. A paint and a scroll cost the same
// anywhere in any number of rows. The scroll bars are brought up to date
// after each paint.
//
// Input. A press selects rows (by SelectionMode, Shift and Control), starts
// a border resize, a column move or a row drag (each after a hold of more
// than 50 ticks), or a header click that sorts; a contextual press reports
// ContextClick at its release. Every release ends the press; one off the
// grid does nothing else. The up and down arrows move CursorIndex and the
// selection; Control+A and the menu command "EditSelectAll" select every
// row, once per keystroke. The parts under the pointer are named once (Part)
// and found by partAt from the layout, which the painters draw by too.
//
// In-place editing. The owner starts it (EditCell); the grid's text area
// lies over the cell; Return commits the text as a String, Escape, a press
// or any loss of the editor's focus cancels.
//
// Controls in cells. A cell whose value is a KestovaGridCellControl shows
// that control: the painter records the cell's place, and after each paint,
// scroll, resize or removal the grid moves, sizes, shows or hides it. One
// that Tab or the program gives the focus while its cell is cut by the
// grid's edges is scrolled into view (ScrollPositionY, ScrollPositionX).
//
// Events with a Boolean result count False when no handler is attached; a
// handler's True makes the grid skip its own handling.

#include "controls/grid/KestovaGridCellControl.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/HeldItem.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QPointer>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace fw {
class DesktopMenuItem;
class DesktopScrollbar;
class DesktopTextArea;
class Graphics;
class Picture;
}  // namespace fw

class KestovaGrid : public KestovaSuite::BaseCanvas, public KestovaUpdateInterface {
 public:
  using RowRef = fw::Ref<KestovaGridRow>;
  using ColumnRef = fw::Ref<KestovaGridColumn>;
  using SortDirections = KestovaGridColumn::SortDirections;

  enum class SelectionModes : int64_t { Single = 0, Multiple = 1 };

  KestovaGrid();
  ~KestovaGrid() override;

  // ---- Events -------------------------------------------------------------------
  // An in-place edit is about to start with the editor over area (window
  // points), which the handler may change. True: the handler places the
  // editor and fills its text itself; the edit still begins.
  fw::Event<bool(const ColumnRef& column, const RowRef& row, fw::Rect& area)> BeforeEdit;
  // A press on a cell, after RowClick; True: the grid does nothing more.
  fw::Event<bool(const RowRef& row, const ColumnRef& column)> CellClick;
  fw::Event<void(const RowRef& row, const ColumnRef& column)> CellDoubleClick;
  // A header drag moved the column from one position of the columns to another.
  fw::Event<void(const ColumnRef& column, int64_t fromIndex, int64_t toIndex)> ColumnReorder;
  // A border drag resized the column; width is its new OverrideWidth in pixels.
  fw::Event<void(const ColumnRef& column, int64_t width)> ColumnResize;
  // A contextual click; row is Nil on the header.
  fw::Event<void(const ColumnRef& column, const RowRef& row, int64_t x, int64_t y)> ContextClick;
  fw::Event<bool(const RowRef& row, const ColumnRef& column, fw::Graphics& g)> DrawCellBackground;
  fw::Event<bool(const RowRef& row, const ColumnRef& column, fw::Graphics& g)> DrawCellText;
  fw::Event<bool(const ColumnRef& column, fw::Graphics& g)> DrawHeaderBackground;
  fw::Event<bool(const ColumnRef& column, fw::Graphics& g)> DrawHeaderText;
  fw::Event<void(const RowRef& row, const ColumnRef& column)> EditBegun;
  fw::Event<void(const RowRef& row, const ColumnRef& column)> EditCanceled;
  fw::Event<void(const RowRef& row, const ColumnRef& column)> EditCommitted;
  fw::Event<bool(const QString& key)> EditKeyDown;
  // The grid lost the focus while no cell was being edited.
  fw::Event<void()> FocusLost;
  // True: the cell shows text as the handler left it.
  fw::Event<bool(fw::Graphics& g, const RowRef& row, const ColumnRef& column, const fw::Variant& value,
                 QString& text)>
      FormatCellValue;
  // True: the grid does not sort by the column.
  fw::Event<bool(const ColumnRef& column)> HeaderClick;
  fw::Event<bool(int64_t x, int64_t y, const RowRef& row, const ColumnRef& column)> MouseMove;
  // deltaY is -1, 0 or 1; True: the grid does not scroll.
  fw::Event<bool(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY)> MouseWheel;
  // The grid has built its edit field, scroll bars and caches.
  fw::Event<void()> Opening;
  fw::Event<void(const RowRef& row)> RowClick;
  fw::Event<void(int64_t fromIndex, int64_t toIndex)> RowDrop;
  // A scroll position was set (also to its current value, also while locked).
  fw::Event<void()> Scroll;
  fw::Event<void()> SelectionChanged;
  // The rows were sorted by the column after a header click.
  fw::Event<void(const ColumnRef& column)> Sorted;

  // ---- Properties: header ---------------------------------------------------------
  fw::Color HeaderColor() const { return headerColor_; }
  void HeaderColor(fw::Color v) { storeRepaint(headerColor_, v); }
  fw::Color HeaderDividerColor() const { return headerDividerColor_; }
  void HeaderDividerColor(fw::Color v) { storeRepaint(headerDividerColor_, v); }
  int64_t HeaderDividerLineSize() const { return headerDividerLineSize_; }
  void HeaderDividerLineSize(int64_t v) { storeRepaint(headerDividerLineSize_, v); }
  bool HeaderBorder() const { return headerBorder_; }
  void HeaderBorder(bool v) { storeRepaint(headerBorder_, v); }
  // Points; 0: no header. The band of rows shown follows at once.
  int64_t HeaderHeight() const { return headerHeight_; }
  void HeaderHeight(int64_t v);
  fw::Color HeaderHoverColor() const { return headerHoverColor_; }
  void HeaderHoverColor(fw::Color v) { headerHoverColor_ = v; }
  fw::Color HeaderHoverTextColor() const { return headerHoverTextColor_; }
  void HeaderHoverTextColor(fw::Color v) { headerHoverTextColor_ = v; }
  bool HeaderTextBold() const { return headerTextBold_; }
  void HeaderTextBold(bool v) { storeRepaint(headerTextBold_, v); }
  fw::Color HeaderTextColor() const { return headerTextColor_; }
  void HeaderTextColor(fw::Color v) { storeRepaint(headerTextColor_, v); }
  // "\"System\"" (with its quotes) on a new grid: drawn in the system font.
  const QString& HeaderTextFont() const { return headerTextFont_; }
  void HeaderTextFont(const QString& v) { storeRepaint(headerTextFont_, v); }
  bool HeaderTextItalic() const { return headerTextItalic_; }
  void HeaderTextItalic(bool v) { storeRepaint(headerTextItalic_, v); }
  // Points; 0 reads as and is stored as 10.
  int64_t HeaderTextSize() const { return headerTextSize_ == 0 ? 10 : headerTextSize_; }
  void HeaderTextSize(int64_t v) { storeRepaint(headerTextSize_, v == 0 ? 10 : v); }
  bool HeaderTextUnderline() const { return headerTextUnderline_; }
  void HeaderTextUnderline(bool v) { storeRepaint(headerTextUnderline_, v); }
  fw::Color SortIconColor() const { return sortIconColor_; }
  void SortIconColor(fw::Color v) { sortIconColor_ = v; }
  fw::Color SortIconHoverColor() const { return sortIconHoverColor_; }
  void SortIconHoverColor(fw::Color v) { sortIconHoverColor_ = v; }

  // ---- Properties: rows and cells -----------------------------------------------
  bool CellBorder() const { return cellBorder_; }
  void CellBorder(bool v) { storeRepaint(cellBorder_, v); }
  fw::Color RowColor() const { return rowColor_; }
  void RowColor(fw::Color v) { storeRepaint(rowColor_, v); }
  fw::Color RowColorOdd() const { return rowColorOdd_; }
  void RowColorOdd(fw::Color v) { storeRepaint(rowColorOdd_, v); }
  fw::Color RowDividerColor() const { return rowDividerColor_; }
  void RowDividerColor(fw::Color v) { storeRepaint(rowDividerColor_, v); }
  int64_t RowDividerLineSize() const { return rowDividerLineSize_; }
  void RowDividerLineSize(int64_t v) { storeRepaint(rowDividerLineSize_, v); }
  // Points: the height of a row without its own, and the least of every row.
  // The rows move at once, so a press before the next paint finds them.
  int64_t RowHeight() const { return rowHeight_; }
  void RowHeight(int64_t v) {
    if (v == rowHeight_) return;
    rowHeight_ = v;
    rowsChanged();
  }
  fw::Color RowHoverColor() const { return rowHoverColor_; }
  void RowHoverColor(fw::Color v) { storeForRows(rowHoverColor_, v); }
  fw::Color RowHoverTextColor() const { return rowHoverTextColor_; }
  void RowHoverTextColor(fw::Color v) { storeForRows(rowHoverTextColor_, v); }
  fw::Color RowSelectedColor() const { return rowSelectedColor_; }
  void RowSelectedColor(fw::Color v) { storeRepaint(rowSelectedColor_, v); }
  fw::Color RowSelectedTextColor() const { return rowSelectedTextColor_; }
  void RowSelectedTextColor(fw::Color v) { storeRepaint(rowSelectedTextColor_, v); }
  bool RowTextBold() const { return rowTextBold_; }
  void RowTextBold(bool v) { storeRepaint(rowTextBold_, v); }
  fw::Color RowTextColor() const { return rowTextColor_; }
  void RowTextColor(fw::Color v) { storeRepaint(rowTextColor_, v); }
  const QString& RowTextFont() const { return rowTextFont_; }
  void RowTextFont(const QString& v) { storeRepaint(rowTextFont_, v); }
  bool RowTextItalic() const { return rowTextItalic_; }
  void RowTextItalic(bool v) { storeRepaint(rowTextItalic_, v); }
  int64_t RowTextSize() const { return rowTextSize_ == 0 ? 10 : rowTextSize_; }
  void RowTextSize(int64_t v) { storeRepaint(rowTextSize_, v == 0 ? 10 : v); }
  bool RowTextUnderline() const { return rowTextUnderline_; }
  void RowTextUnderline(bool v) { storeRepaint(rowTextUnderline_, v); }
  bool WrapCellText() const { return wrapCellText_; }
  void WrapCellText(bool v) { storeRepaint(wrapCellText_, v); }

  // ---- Properties: frame and colour scheme ---------------------------------------
  // Colours: a built-in one, the system's when SystemColors, the grid's own
  // (these properties) when CustomColors.
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v) { storeRepaint(backgroundColor_, v); }
  bool Border() const { return border_; }
  void Border(bool v) { storeRepaint(border_, v); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v) { storeRepaint(borderColor_, v); }
  bool CustomColors() const { return customColors_; }
  void CustomColors(bool v) { storeRepaint(customColors_, v); }
  bool GradientFills() const { return gradientFills_; }
  void GradientFills(bool v) { storeForRows(gradientFills_, v); }
  // Drops every cached row picture and repaints, also while locked.
  bool SystemColors() const { return systemColors_; }
  void SystemColors(bool v);

  // ---- Properties: behaviour -----------------------------------------------------
  // The ColumnResize setting: a press on a column's border in the header
  // resizes it (when the column allows). Named apart from the event
  // ColumnResize, which C++ cannot overload with a property.
  bool ColumnResizeAllowed() const { return columnResize_; }
  void ColumnResizeAllowed(bool v) { columnResize_ = v; }
  // Index of the keyboard cursor row, -1 for none. The cursor holds its row:
  // a sort, a move, an insertion or a removal before it leaves it on that
  // row, and it stands on no row (-1) while its row is out of the grid. An
  // index that names no row is kept as given. A new index marks the old and
  // the new row's pictures stale, in that order, also while locked.
  int64_t CursorIndex() const;
  void CursorIndex(int64_t v);
  bool DragReorder() const { return dragReorder_; }
  void DragReorder(bool v) { dragReorder_ = v; }
  bool DragReorderRows() const { return dragReorderRows_; }
  void DragReorderRows(bool v) { dragReorderRows_ = v; }
  // Points: the least width of a percentage or "flex" column.
  int64_t MinimumColumnWidth() const { return minimumColumnWidth_; }
  void MinimumColumnWidth(int64_t v) {
    if (v != minimumColumnWidth_) dropLayout();
    storeRepaint(minimumColumnWidth_, v);
  }
  // Repaints also while locked; the selection stays as it is.
  SelectionModes SelectionMode() const { return selectionMode_; }
  void SelectionMode(SelectionModes v);

  // ---- Properties: scrolling -----------------------------------------------------
  bool HasScrollbars() const { return hasScrollbars_; }
  void HasScrollbars(bool v);
  // Nil until the grid opens.
  fw::DesktopScrollbar* ScrollbarHorizontal() const;
  fw::DesktopScrollbar* ScrollbarVertical() const;
  // Pixels, 0 or negative; kept within the content's overflow. Ignored while
  // a cell is edited; raises Scroll.
  int64_t ScrollPositionX() const { return scrollPositionX_; }
  void ScrollPositionX(int64_t v);
  // The first row shown, kept within the rows (also by RemoveRow). Ignored
  // while a cell is edited; raises Scroll.
  int64_t ScrollPositionY() const { return scrollPositionY_; }
  void ScrollPositionY(int64_t v);

  // ---- Properties: in-place editing ----------------------------------------------
  // The grid's own text area, Nil until it opens. Assigning is ignored: the
  // grid edits only in the field it made and placed.
  fw::DesktopTextArea* EditField() const;
  void EditField(fw::DesktopTextArea*) {}
  const ColumnRef& EditingColumn() const { return editingColumn_; }
  const RowRef& EditingRow() const { return editingRow_; }

  // ---- Properties: updates ---------------------------------------------------------
  // Setting False (also when already False) lays the rows out, drops the
  // cached row pictures and repaints.
  bool LockUpdate() const { return lockUpdate_; }
  void LockUpdate(bool v);
  // Seconds the last paint took.
  double LastDrawTime = 0;

  // ---- Columns --------------------------------------------------------------------
  // Nil is ignored. The grid becomes the column's observer.
  virtual void AddColumn(const ColumnRef& column);
  // Nil out of range.
  virtual ColumnRef Column(int64_t index) const;
  virtual int64_t ColumnCount() const { return int64_t(columns_.size()); }
  // OutOfBoundsException for an index outside 0 .. ColumnCount.
  virtual void InsertColumn(int64_t index, const ColumnRef& column);
  // The column keeps the grid as its observer; rows keep its values.
  virtual void RemoveColumn(const ColumnRef& column);
  virtual void RemoveColumn(int64_t index);
  // Compared ignoring case; Nil for an empty id or no match.
  virtual ColumnRef GetColumnByID(const QString& id) const;
  virtual int64_t GetColumnIndex(const ColumnRef& column) const;
  // Pixels from the first column's left edge; -1 out of range.
  virtual int64_t GetColumnLeft(const ColumnRef& column) const;
  virtual int64_t GetColumnLeft(int64_t index) const;
  // Pixels; 0 out of range.
  virtual int64_t GetColumnWidth(const ColumnRef& column) const;
  virtual int64_t GetColumnWidth(int64_t index) const;

  // ---- Rows -----------------------------------------------------------------------
  // Nil is ignored.
  virtual void AddRow(const RowRef& row);
  // Nil entries are skipped; one layout and one repaint for the list. Honours
  // LockUpdate; leaves the rows' values as they are.
  virtual void AddRows(const std::vector<RowRef>& rows);
  // OutOfBoundsException for an index outside 0 .. RowCount; Nil is ignored.
  virtual void InsertRow(int64_t index, const RowRef& row);
  // Moves the row at fromIndex so that it ends at toIndex (a target below 0
  // counts as 0). Nothing when fromIndex is below 0 or toIndex past the last
  // row; OutOfBoundsException when fromIndex is past the last row.
  virtual void MoveRow(int64_t fromIndex, int64_t toIndex);
  // Out of range or not held: nothing. Deselects the row without raising
  // SelectionChanged.
  virtual void RemoveRow(const RowRef& row);
  virtual void RemoveRow(int64_t index);
  // Every row, the selection and the cell controls' records go; the scroll
  // position, the cursor and the cached row pictures are reset. Repaints at
  // once, also while locked.
  virtual void RemoveAllRows();
  // The grid's own guards, loops and clamps read rows_ and columns_ themselves:
  // an overridden RowCount or ColumnCount must not send an index past a list.
  virtual int64_t RowCount() const { return int64_t(rows_.size()); }
  // Nil out of range.
  virtual RowRef GetRow(int64_t index) const;
  // The first row whose Tag equals tag (texts ignoring case).
  virtual RowRef GetRowByTag(const fw::Variant& tag) const;
  virtual int64_t GetRowIndex(const RowRef& row) const;
  // Points: the row's top in the view as of the last paint; 0 out of range.
  virtual int64_t GetRowTop(const RowRef& row) const;
  virtual int64_t GetRowTop(int64_t index) const;
  // Empty for Nil or out of range; assigning there does nothing.
  virtual fw::Variant RowTag(const RowRef& row) const;
  virtual void RowTag(const RowRef& row, const fw::Variant& value);
  virtual fw::Variant RowTag(int64_t index) const;
  virtual void RowTag(int64_t index, const fw::Variant& value);
  // Nothing when the row or column is Nil or the row has no cell for the
  // column; else stores value and marks the row's picture stale.
  virtual void UpdateCell(const RowRef& row, const ColumnRef& column, const fw::Variant& value);
  // Lays the rows out again from their heights, drops every cached row
  // picture and repaints (not while locked).
  virtual void UpdateRows();

  // ---- Scrolling ------------------------------------------------------------------
  // Stores both positions as given: no limits, no check for an edit, no
  // Scroll event (for keeping a second grid in step from the first's Scroll).
  // A row position past the rows shows the last row first.
  virtual void ScrollTo(int64_t x, int64_t y);
  // Scrolls vertically so that the row is shown: a row above the view
  // becomes the first row shown; one at or below the row at the bottom edge
  // brings the view down to it. Nothing while a cell is edited.
  virtual void ScrollIntoView(int64_t index);
  virtual void ScrollIntoView(const RowRef& row);

  // ---- Cell painters --------------------------------------------------------------
  // Each draws into the whole of g (a cell's picture, in device pixels).
  // A handler of the DrawCellBackground event may call DrawCellMenu or
  // DrawCellProgress and return True for a ready-made look.
  //
  // The default background: stripe, hover (also the row being edited) and
  // selection colours; gradients with GradientFills. Named apart from the
  // event DrawCellBackground, which C++ cannot overload with a method.
  virtual void DrawDefaultCellBackground(fw::Graphics& g, const RowRef& row, const ColumnRef& column);
  // The background and an up-and-down arrow pair at the right edge.
  virtual void DrawCellMenu(fw::Graphics& g, const RowRef& row, const ColumnRef& column);
  // The background and a bar of the cell's value as a percentage (a
  // fraction cut); a value that is not a number, or is negative, leaves the
  // background only. With SystemColors it draws the square look.
  virtual void DrawCellProgress(fw::Graphics& g, const RowRef& row, const ColumnRef& column);
  virtual void DrawCellProgress_Win(fw::Graphics& g, const RowRef& row, const ColumnRef& column, int64_t value);
  virtual void DrawCellProgress_Mac(fw::Graphics& g, const RowRef& row, const ColumnRef& column, int64_t value);

  // ---- Menus ----------------------------------------------------------------------
  // Pops the menu up with its corner at the bottom-left of the cell of row
  // and column (screen points) and returns the chosen item, Nil when
  // dismissed or when the grid went with its window while the menu was up
  // (the grid's raise that ran the handler then returns at once). The grid
  // never calls it; it serves CellClick and ContextClick
  // handlers. A Nil menu or row, or a grid in no window, raises
  // NilObjectException; nothing is shown.
  virtual fw::Ref<fw::DesktopMenuItem> ShowMenu(const fw::Ref<fw::DesktopMenuItem>& menu, const RowRef& row,
                                                const ColumnRef& column);

  // ---- Selection ------------------------------------------------------------------
  virtual void DeselectAllRows();
  virtual void DeselectRow(const RowRef& row);
  virtual void DeselectRow(int64_t index);
  virtual bool IsRowSelected(const RowRef& row) const;
  virtual bool IsRowSelected(int64_t index) const;
  // The row index of the row selected first (-1 when the grid no longer
  // holds it); OutOfBoundsException when nothing is selected.
  virtual int64_t ListIndex() const;
  virtual void SelectAllRows();
  // The grid's own list, in selection order: changing it changes the
  // selection without an event or a repaint.
  virtual std::vector<RowRef>& SelectedRows() { return selRows_; }
  // A row the grid does not hold, or an index out of range, selects nothing.
  virtual void SelectRow(const RowRef& row);
  virtual void SelectRow(int64_t index);

  // ---- Sorting --------------------------------------------------------------------
  // Sorts the rows by the column's values (stable; Descending reverses the
  // ascending order); every other column becomes Unsorted. Returns False,
  // with the rows in their order, when a row has no value for the column.
  virtual bool SortData(const ColumnRef& column);

  // ---- Row pictures ---------------------------------------------------------------
  virtual void InvalidateAllRows();
  // Marks the picture of the row at index stale (any index is taken).
  virtual void InvalidateRow(int64_t index);

  // ---- Editing --------------------------------------------------------------------
  // Begins editing the cell in place: the editor shows the value as text,
  // all selected, and takes the focus; EditBegun follows. Nothing for a row
  // or column the grid does not hold, a cell without a value, or a picture
  // or other object value. Editing another cell moves the edit there.
  virtual void EditCell(const RowRef& row, const ColumnRef& column);
  // Nothing for an index out of range.
  virtual void EditCell(int64_t rowIndex, int64_t columnIndex);
  // Stores value as given in the edited cell, hides the editor and raises
  // EditCommitted; nothing while no cell is edited.
  virtual void EditCommit(const fw::Variant& value);
  // Hides the editor without storing and raises EditCanceled; nothing while
  // no cell is edited.
  virtual void EditCancel();
  virtual bool IsEditingCell(const RowRef& row, const ColumnRef& column) const;

  // ---- Menu commands --------------------------------------------------------------
  // The "EditSelectAll" command, chosen while the grid has the focus: selects
  // every row (once for a Control+A the key handler saw as well). True.
  bool EditSelectAllAction();

  // ---- Iteration over the rows ----------------------------------------------------
  // The grid is its own iterator with one cursor: for (const auto& row : grid).
  KestovaGrid* Iterator() { return this; }
  bool MoveNext();
  // Nil past the last row; OutOfBoundsException before the first MoveNext.
  fw::Variant Value() const;
  // The grid's own cursor, reading the rows as rows rather than Variants.
  struct RowCursor {
    KestovaGrid* grid = nullptr;
    bool MoveNext() { return grid->MoveNext(); }
    RowRef Value() const { return grid->GetRow(grid->iterationIndex_); }
  };
  KestovaSelfIterator<RowCursor, RowRef> begin() {
    rowCursor_.grid = this;
    return KestovaSelfIterator<RowCursor, RowRef>(&rowCursor_);
  }
  KestovaSelfIterator<RowCursor, RowRef> end() { return {}; }

  // ---- KestovaUpdateInterface ----------------------------------------------------
  // A column changed: drops every cached row picture and repaints, also
  // while locked.
  void UpdateProperty(const fw::Variant& sender, const QString& key) override;
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& sender, const fw::Variant& value) override;

  // ---- Geometry as a pure function ------------------------------------------------
  // Column widths in pixels for an available width in points at a scale,
  // one per column in order.
  static std::vector<double> ColumnWidths(const std::vector<ColumnRef>& columns, int64_t availablePoints,
                                          double scale, int64_t minimumColumnWidth);

  // ---- Layout --------------------------------------------------------------------
  // Where the columns and rows are: what each paint takes its column widths
  // from and the hit tests read, also before the first paint. Worked out
  // anew after the columns, a column's report, the rows or
  // MinimumColumnWidth changed, at a new size or scale factor, and when the
  // rows are laid out (CalculateRowPositions, which a paint runs after
  // RowHeight or HeaderHeight changed).
  struct Layout {
    // Pixels, one per column in order, for the control's width.
    std::vector<double> columnWidths;
    // Points in the unscrolled content, header included: each row's top and
    // bottom, one below the other from HeaderHeight.
    std::vector<double> rowTops, rowBottoms;
    // No row has a negative height: the tops rise with the index, so the
    // row under a point is found by a binary search.
    bool stacked = true;
  };
  const Layout& layout() const;

  // ---- The band of rows shown -------------------------------------------------------
  // The rows the paint draws, one below the other from the header down, and
  // the hit tests find under the pointer: from the first row shown
  // (ScrollPositionY kept within the rows) to ten past the row at the bottom
  // edge (by the rows' laid-out places and the grid's height). Worked out
  // anew by every reader, so nothing can leave the painter and the pointer
  // on different rows; IsVisible marks it and one row more, brought in line
  // by every operation that moves it and by each paint.
  struct Band {
    int64_t first = 0;  // 0 without rows
    int64_t last = 0;   // 0 without rows
  };
  Band band() const;

  // ---- Parts under the pointer ------------------------------------------------------
  // Cell: a row's cell below the header; Header: a header cell; Border: the
  // resize grip of a header cell's right edge (when the grid and the column
  // allow resizing); HeaderMove: a pressed header cell once the drag moves
  // it (partAt never answers it).
  enum class Part { None, Cell, Header, Border, HeaderMove };
  // A part, its column and, for a cell, its row index.
  struct Hit {
    Part part = Part::None;
    ColumnRef column;
    int64_t row = -1;
    bool operator==(const Hit&) const = default;
  };
  // The part under a point in points: no part right of the last column or
  // on a column's edge; below the header the cell of the row there (the
  // last row below the last).
  Hit partAt(double x, double y) const;
  // The header cell pressed for a click or a move, until the release.
  const Hit& Pressed() const { return pressed_; }

 protected:
  // ---- State shared by the grid's parts -------------------------------------------
  std::vector<ColumnRef> columns_;
  std::vector<RowRef> rows_;
  std::vector<RowRef> selRows_;
  // Pixels, one per column, rebuilt by GetColumnWidths and from the layout
  // by each paint: what the painters draw by and GetColumnLeft,
  // GetColumnWidth and GetMaxX answer from.
  std::vector<double> currentColWidths_;
  ColumnRef hoverCol_;
  RowRef hoverRow_;
  // The cell being edited in place (both set), or none.
  ColumnRef editingColumn_;
  RowRef editingRow_;
  ColumnRef resizeCol_;
  int64_t visibleRowTop_ = 0;
  int64_t visibleRowBottom_ = 0;
  int64_t iterationIndex_ = -1;
  // The row index before which a dragged row would drop (the row count:
  // after the last row); -1 while no row is dragged. The paint draws the
  // drop marker there.
  int64_t rowDragPosition_ = -1;
  // The whole grid as last composed, in device pixels; Nil until the first
  // unlocked paint.
  fw::Ref<fw::Picture> picBuffer_;

  // The row picture cache: a picture per painted row and a stale flag per
  // row index (true, or no flag: paint anew). Absent until the grid opens.
  struct RowPictures {
    std::unordered_map<int64_t, fw::Ref<fw::Picture>> pictures;
    std::unordered_map<int64_t, bool> stale;
    // The latest generation of the program's pictures in the row's cells
    // when its picture was made: one drawn into since draws the row anew.
    std::unordered_map<int64_t, uint64_t> generations;
  };
  uint64_t cellPicturesGeneration(const RowRef& row) const;
  std::optional<RowPictures> currRows_;

  // ---- Operations the grid's parts share -------------------------------------------
  void CalculateRowPositions();
  void ClearRows(int64_t first, int64_t last);
  void ClearSortDirections(const ColumnRef& keep);
  std::vector<RowRef> CopyRows() const { return rows_; }
  virtual void Do_DeselectAllRows();
  virtual void Do_DeselectRow(const RowRef& row);
  virtual void Do_SelectRow(const RowRef& row);
  int64_t GetRowSelectionIndex(const RowRef& row) const;
  void ReverseRows();
  // Marks the band (band()) and its next row visible, every other row not.
  void UpdateRowVisibility();
  void UpdateScrollbars();

  // ---- Controls in cells ------------------------------------------------------------
  // The place of a cell showing a control, as its row was last painted.
  struct CellRecord {
    RowRef r;
    ColumnRef c;
    QPointer<fw::DesktopUIControl> child;
    int64_t x = 0;  // pixels from the first column's left edge, unscrolled
    int64_t y = 0;  // points from the grid's top, header included
    int64_t w = 0;  // pixels
    double h = 0;   // points
  };
  // One per cell that has shown a control, in the order they were made.
  std::vector<CellRecord> rectChildren_;
  // The controls placed since the last repaint (a control placed twice is
  // listed twice).
  std::vector<QPointer<fw::DesktopUIControl>> allChildren_;
  // The record of the cell; Nil when none.
  CellRecord* getRectDictionary(const RowRef& row, const ColumnRef& column);
  // The controls a cell stopped showing, found by the last paint: hidden
  // after it (hideLeftCellControls), never inside it.
  std::vector<QPointer<fw::DesktopUIControl>> leftCells_;
  // Hides the controls that left their cells (not one a cell shows now),
  // then places every recorded control (nothing before the first paint).
  void UpdateRects();
  void hideLeftCellControls();
  // Moves, sizes, shows or hides the control of one record.
  void UpdateRect(const CellRecord& record);
  // Hides every control placed since the last repaint.
  void rectsHide();
  // Scrolls the cell whose control the keys (or the program) gave the
  // focus into view, as ScrollPositionY and ScrollPositionX do.
  void revealFocus(QWidget* focused, const fw::Rect& where);

  // ---- In-place editing -------------------------------------------------------------
  // Offers the editor's place over the edited cell to BeforeEdit and, unless
  // the handler takes it over (False), places the editor there.
  bool PositionEditField();
  void updateEditorTheme();
  // The editor's keys: Return or Enter commits, Control with them is a line
  // break, Escape cancels; True keeps the key from the editor.
  bool editKeyDown(const QString& key);
  // Leaving the editor cancels the edit (EditCanceled is its last act).
  void editLostFocus();

  // ---- Input (x, y in points of the control) -----------------------------------------
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onPressLost() override;
  void onDoublePressed(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onPointerRests(double x, double y) override;
  void onPointerRestsHeld(double x, double y) override;
  void onMouseExit() override;
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;
  bool onKeyDown(const QString& key) override;
  void onFocusLost() override;
  bool onConstructContextualMenu(fw::DesktopMenuItem& base, double x, double y) override;
  bool onContextualMenuItemSelected(fw::DesktopMenuItem& item) override;

  // The press in progress (see the input comment at the top).
  bool wasContextClick_ = false;
  int64_t mouseDownTime_ = 0;  // ticks
  // The pressed row while a row drag may start: the release moves it from
  // wherever it stands then, and nothing once it is gone.
  fw::HeldItem<RowRef> dragRow_;
  Hit pressed_;
  int64_t lastDragX_ = 0, lastDragY_ = 0;  // points
  int64_t lastMouseMove_ = 0;             // ticks of the last hover tracking

  // ---- Painting (device pixels; s the scale factor) --------------------------------
  // The paint handler: composes the buffer (Repaint) and copies the areas
  // asked for; bars and hosted controls follow after the paint. While
  // locked it shows the last buffer as it is.
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  // Composes picBuffer_: background, the rows in view from the row picture
  // cache, the drop marker, the header, the disabled veil and the border.
  void Repaint();
  // Brings the cached pictures of the rows firstRow .. lastRow up to date
  // (only those missing or marked stale), each rowWidth pixels wide.
  void DrawRows(int64_t rowWidth, int64_t firstRow, int64_t lastRow);
  // One cell's picture (Nil when cellWidth or RowHeight is below 1); rowTop
  // in points.
  virtual fw::Ref<fw::Picture> DrawRowCell(const RowRef& row, const ColumnRef& column, int64_t cellWidth,
                                   int64_t cellLeft, int64_t rowTop);
  // The header picture, width pixels wide; Nil below 1.
  fw::Ref<fw::Picture> DrawHeader(int64_t width);
  // A check box of 22 x 22 pixels centred in g: ticked for True, empty for
  // False; white on a selected row. Leaves the pen at 2 s.
  void DrawCheckBox(fw::Graphics& g, bool value, bool selected);
  // A swatch of the colour filling g less 2 s on each side, framed.
  void DrawColorBox(fw::Graphics& g, fw::Color colour, bool selected);
  // The picture stretched over g less 2 s on each side.
  void DrawPicture(fw::Graphics& g, const fw::Ref<fw::Picture>& picture) const;
  // Fills g with lines one pixel apart: second at the top (or left) edge,
  // first one line past the bottom (or right) edge; every line opaque.
  static void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical);
  // Red, green and blue less (Darken) or more (Lighten) by amount, each
  // held to 0-255; the transparency kept.
  static fw::Color Darken(fw::Color colour, int64_t amount);
  static fw::Color Lighten(fw::Color colour, int64_t amount);
  // Outlines a triangle filling g: pointing up, or down.
  static void DrawTriangleH(fw::Graphics& g, bool up);
  // The 15 x 15 menu indicator (a triangle up over one down): black, or
  // white.
  static fw::Ref<fw::Picture> drawMenuIcon(bool black);

  // Geometry and hit tests (x, y in points of the control unless named).
  void GetColumnWidths(int64_t availablePoints);
  int64_t GetMaxX() const;
  ColumnRef GetCellFromX(int64_t x) const;
  bool IsOverBorder(int64_t xPixels, const ColumnRef& column) const;
  int64_t GetRowIndexFromXY(int64_t x, int64_t y) const;
  RowRef GetRowFromXY(int64_t x, int64_t y) const;
  // One step of a border drag of resizeCol_ by deltaPoints; ColumnResize's
  // handler may close its window, so the caller asks after it.
  void ResizeColumn(int64_t deltaPoints);
  // One step of a header drag of hoverCol_ to xPixels; the caller asks
  // after it whether the grid closed in ColumnReorder.
  void MoveHeader(int64_t xPixels);

  // Where every repaint request goes (a later paint, or at once).
  virtual void requestRepaint(bool immediately = false) { Refresh(immediately); }

  void onOpening() override;
  void onScaleFactorChanged(double factor) override;
  // A taller or shorter grid shows more or fewer rows.
  void sizeChanged(QSize oldSize) override;

 private:
  // Stores and repaints unless locked; an unchanged value does nothing.
  // The row pictures may show the value: they are dropped.
  template <typename T, typename V>
  void storeRepaint(T& field, const V& value) {
    if (field == value) return;
    field = value;
    dropRowPictures();
    if (!lockUpdate_) requestRepaint();
  }
  // Stores without a repaint; the row pictures show the value from the next
  // paint on.
  template <typename T, typename V>
  void storeForRows(T& field, const V& value) {
    if (field == value) return;
    field = value;
    dropRowPictures();
  }
  void dropRowPictures() {
    if (currRows_) {
      currRows_->pictures.clear();
      currRows_->stale.clear();
    }
  }
  // The colour of a role: built-in, the system's when SystemColors, the
  // grid's own when CustomColors.
  fw::Color pick(fw::Color builtIn, fw::Color system, fw::Color custom) const {
    return customColors_ ? custom : systemColors_ ? system : builtIn;
  }
  // Marks stale the painted rows whose hover or edit look changed since the
  // last paint (searched in the painted band only).
  void markLookChanges(int64_t first, int64_t last);
  // The cell's progress value: a number truncated, -1 for anything else.
  static int64_t progressValue(const KestovaGridRow& row, const ColumnRef& column);
  // Fills the bar picture's track and draws its outline, for one look.
  enum class BarLook { Plain, Win, Mac };
  void drawProgress(fw::Graphics& g, const RowRef& row, const ColumnRef& column, int64_t value, BarLook look);
  // The cell's value as text by its kind, or a drawing (check box, swatch,
  // picture) straight into g.
  QString cellText(fw::Graphics& g, const fw::Variant& value, bool selected);
  void drawCellText(fw::Graphics& g, const QString& text, const ColumnRef& column);
  void scrollbarChanged(bool horizontal);
  // The rows changed order or number: what was derived from their indexes
  // (the lookup by y, the visible band) is worked out anew; unless locked,
  // the rows are laid out and the band marked at once (a sort included).
  void rowsReordered();
  // Rows changed: lay out, update the visible band, drop the row pictures
  // and repaint, unless locked.
  void rowsChanged();
  // ScrollPositionY kept within the rows: the first row shown.
  int64_t firstShown() const;
  // The row under y (points from the grid's top) with the row at index
  // first shown first: the hit test's answer (see GetRowIndexFromXY).
  int64_t rowIndexAt(int64_t first, int64_t y) const;
  // Marks the rows of the band visible (see UpdateRowVisibility).
  void showBand(const Band& band);
  // Columns changed: widths, row pictures and repaint, unless locked.
  void columnsChanged();
  void buildSortIcons();
  // Ends the press: no resize, column move or row drag remains armed.
  void clearPressState();
  // A press whose row a handler took out: a repaint, and the press followed
  // with nothing armed.
  bool pressGone();
  // Hover tracking for a move, or where the pointer rests once the rows
  // moved under it (no two-tick limit then).
  void trackHover(double x, double y, bool contentMoved);
  // The rows moved under the pointer: the hover is taken again there
  // (not while locked: the unlock does it).
  void rowsMoved() {
    if (!lockUpdate_) ContentMoved();
  }
  // The row index a dragged row drops at for y: the row there, 0 above the
  // first row, the row count below the last row's bottom edge.
  int64_t dropIndexAt(int64_t y) const;
  // A drag step: the drop place for y, none once the dragged row is gone.
  void dragRowTo(int64_t y);
  // The next sort direction of a header click, the sort and its events;
  // the caller asks after it whether the grid closed meanwhile.
  void headerClick(const ColumnRef& column);
  // Selects every row unless this keystroke of Control+A did already.
  void selectAllOnce();
  // The A key's press count when the last Select All came from a keystroke.
  int64_t selectAllPress_ = -1;
  // Hides the controls among the row's values (they show once placed).
  static void hideCellControls(const KestovaGridRow& row);
  // Drops the records of the removed row or column and hides their controls.
  void dropRecords(const RowRef& row, const ColumnRef& column);
  // Points above the first row shown (the heights of the rows scrolled off).
  double heightAbove(int64_t index) const;
  void updateRowLookup();
  int64_t effectiveHeight(const KestovaGridRow& row) const;

  RowCursor rowCursor_;
  Layout computeLayout() const;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  // The layout's own stamp: its drops leave the row pictures, which follow
  // the control's picture stamp (the appearance), alone.
  uint64_t geometryStamp_ = 1;
  struct GeometryKey {
    const KestovaGrid& grid;
    uint64_t LayoutStamp() const { return grid.geometryStamp_; }
    int Width() const { return grid.Width(); }
    int Height() const { return grid.Height(); }
    double ScaleFactor() const { return grid.ScaleFactor(); }
  };
  // The layout's row tops are where CalculateRowPositions last put the rows'
  // Bounds; false after the rows changed order or number, or their heights,
  // until it runs again (the rows are then found where their Bounds stand).
  bool rowsLaidOut_ = true;
  // The column widths or the row heights may have changed: the layout is
  // worked out anew when next read.
  void dropLayout() { ++geometryStamp_; }
  // The header part at x (points) of a column found there.
  Part headerPart(const ColumnRef& column, double x) const;
  // What the rows were laid out for: a paint lays them out again only when
  // one of these changed or the rows did (rowTops_ emptied).
  struct RowLayoutKey {
    int64_t rowHeight = -1, headerHeight = -1;
    int width = -1;
    bool operator==(const RowLayoutKey&) const = default;
  };
  RowLayoutKey rowLayoutKey_;
  // The rows UpdateRowVisibility last marked visible (first > last: none);
  // unknown after the rows changed order or number, so the next pass walks
  // every row.
  int64_t visibleFrom_ = 0, visibleTo_ = -1;
  bool visibleBandKnown_ = false;
  // The appearance stamp the row pictures were painted for.
  uint64_t paintedStamp_ = 0;
  // The hover and edited rows as the row pictures show them.
  RowRef paintedHover_;
  RowRef paintedEditing_;
  // Indexes of rows whose picture shows the hover or edit look.
  std::unordered_set<int64_t> lookRows_;
  // The check glyph, decoded once.
  fw::Ref<fw::Picture> checkGlyph_;
  // Set while the bars are written (their changes are not scrolls) and
  // while a bar's change is applied (the bars are not rewritten then).
  bool fromCanvas_ = false;
  bool fromScrollbar_ = false;
  // Whether the grid has given up its 17 points for each bar: it gives them
  // once per bar, however often the bars are switched off and on.
  bool shrunkForHorizontal_ = false;
  bool shrunkForVertical_ = false;

  fw::Color backgroundColor_;
  bool border_ = true;
  fw::Color borderColor_;
  bool cellBorder_ = true;
  bool columnResize_ = true;
  // The cursor's row, held where it was last found (none when the index
  // given named no row), and that index given, kept as given.
  fw::HeldItem<RowRef> cursorRow_;
  int64_t cursorIndex_ = -1;
  bool customColors_ = false;
  bool dragReorder_ = true;
  bool dragReorderRows_ = false;
  // The editor is the grid's child; the bars sit on the grid's parent and
  // may go before or after it.
  QPointer<fw::DesktopTextArea> editField_;
  bool gradientFills_ = true;
  bool hasScrollbars_ = true;
  bool headerBorder_ = true;
  fw::Color headerColor_;
  fw::Color headerDividerColor_;
  int64_t headerDividerLineSize_ = 1;
  int64_t headerHeight_ = 30;
  fw::Color headerHoverColor_;
  fw::Color headerHoverTextColor_;
  bool headerTextBold_ = true;
  fw::Color headerTextColor_;
  QString headerTextFont_ = QStringLiteral("\"System\"");
  bool headerTextItalic_ = false;
  int64_t headerTextSize_ = 0;
  bool headerTextUnderline_ = false;
  bool lockUpdate_ = false;
  int64_t minimumColumnWidth_ = 24;
  fw::Color rowColor_;
  fw::Color rowColorOdd_;
  fw::Color rowDividerColor_;
  int64_t rowDividerLineSize_ = 1;
  int64_t rowHeight_ = 24;
  fw::Color rowHoverColor_;
  fw::Color rowHoverTextColor_;
  fw::Color rowSelectedColor_;
  fw::Color rowSelectedTextColor_;
  bool rowTextBold_ = false;
  fw::Color rowTextColor_;
  QString rowTextFont_ = QStringLiteral("\"System\"");
  bool rowTextItalic_ = false;
  int64_t rowTextSize_ = 0;
  bool rowTextUnderline_ = false;
  QPointer<fw::DesktopScrollbar> scrollbarHorizontal_;
  QPointer<fw::DesktopScrollbar> scrollbarVertical_;
  int64_t scrollPositionX_ = 0;
  int64_t scrollPositionY_ = 0;
  SelectionModes selectionMode_ = SelectionModes::Single;
  fw::Color sortIconColor_;
  fw::Color sortIconHoverColor_;
  bool systemColors_ = false;
  bool wrapCellText_ = true;

  fw::Ref<fw::Picture> pIconSortDown_;
  fw::Ref<fw::Picture> pIconSortUp_;
};
