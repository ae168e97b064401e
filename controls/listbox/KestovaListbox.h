#pragma once
// KestovaListbox: the styled list box. A container that holds a framework
// list box (lbBody: rows, cells, selection, editing, scrolling, drops) and a
// canvas (cnvHeader) on which it draws its own column header. On top of the
// list box it adds per-cell background, text and border styles, per-column
// header colours, fonts, alignments, menus and sortable flags, row and
// header hover highlights, column resizing and sorting from the header.
//
// The owner sees the list's own events only: those of the body (cells,
// selection as Change, keys, mouse, drops, focus), of the header
// (HeaderPressed, HeaderMenuAction, hover, ColumnResizing/ColumnResized) and
// the paint events through which it may take over a cell's background or
// text, the disclosure triangle or a column header's background or caption.
// KeyDown, KeyUp, MouseDown, MouseDrag, MouseMove, MouseUp, MouseWheel,
// ConstructContextualMenu and ContextualMenuItemSelected are the body's: the
// container's own input (its one-point frame) raises none of them. Their
// hooks are onList<Event>; every other event's hook is on<Event>.
//
// Keyboard: the body's (arrows, Page Up/Down, Home/End move the selection,
// Left/Right collapse and expand; see fw::DesktopListBox). The header takes
// no keys.
//
// Header, by pointer: a click on a sortable column sorts by it, flipping the
// direction on repeated clicks; the last 5 points of a resizable column
// resize it; the last 24 points of a column with a header menu open it. A
// press released off the header is let go; one that left it and came back
// is a click where it is released.
//
// Sizes are in points; row and column indexes count from 0, rows of the
// body, columns of the body (the header follows them). Colours have alpha
// as transparency (0 opaque).

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/HeldItem.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/graphics/Graphics.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace fw {
class DesktopMenuItem;
class DesktopTextField;
class DropTarget;
class Picture;
}  // namespace fw

class KestovaListbox : public KestovaSuite::ControlKit<fw::DesktopContainer> {
 public:
  using Alignments = fw::DesktopListBox::Alignments;
  using CellTypes = fw::DesktopListBox::CellTypes;
  using SortDirections = fw::DesktopListBox::SortDirections;
  using SortTypes = fw::DesktopListBox::SortTypes;
  using DropLocations = fw::DesktopListBox::DropLocations;
  using VisualStates = fw::DesktopListBox::VisualStates;

  // ---- Enumerations -------------------------------------------------------------
  // The look of one side of a cell.
  enum class Borders : int64_t { None = 0, Dotted = 1, Thin = 2, Thick = 3, Double = 4 };
  // Which hover highlights the rows and the header draw.
  enum class HoverEffects : int64_t { HeaderOnly = 0, HeaderAndRows = 1, None = 2 };

  KestovaListbox();
  ~KestovaListbox() override;

  // The inner controls, looked up by name ("lbBody", "cnvHeader"); Nil while
  // there is none, TypeMismatchException for a control of another class.
  // These and the operations on rows, cells, columns, the header and the
  // sort are virtual: the list's own code reaches a subclass's versions,
  // except from the constructor (which wires the body through lbBody) and
  // the destructor, where C++ calls the list box's own.
  virtual fw::DesktopListBox* lbBody() const;
  virtual fw::DesktopCanvas* cnvHeader() const;

  // ---- Events -------------------------------------------------------------------
  // Cells. x and y of CellClick are relative to the cell; those of
  // CellTextPaint are the text's baseline start in the cell's g.
  fw::Event<void(int64_t row, int column)> CellAction;
  fw::Event<bool(fw::Graphics& g, int64_t row, int column)> CellBackgroundPaint;
  fw::Event<bool(int64_t row, int column, double x, double y)> CellClick;
  fw::Event<void(int64_t row, int column)> CellGotFocus;
  fw::Event<bool(int64_t row, int column, const QString& key)> CellKeyDown;
  fw::Event<void(int64_t row, int column)> CellLostFocus;
  fw::Event<void(int64_t row, int column)> CellTextChange;
  fw::Event<bool(fw::Graphics& g, int64_t row, int column, double x, double y)> CellTextPaint;
  // The selection changed (filtered: raised only when the first selected
  // row or the number of selected rows differs from the last report; a row
  // other than the one reported last, come to its number as rows were
  // added or removed above, differs too).
  fw::Event<void()> Change;
  fw::Event<void(int64_t row)> CollapseRow;
  fw::Event<void(int column)> ColumnResized;
  fw::Event<void(int column)> ColumnResizing;
  fw::Event<bool(int64_t row1, int64_t row2, int column, int& result)> CompareRows;
  fw::Event<bool(fw::Graphics& g, int64_t row, int& x, int& y, int& width, int& height)>
      DisclosureWidgetPaint;
  fw::Event<void()> DoubleClick;
  fw::Event<bool(fw::DragItem& item, fw::DragItem::Types action)> DragEnter;
  fw::Event<void(fw::DragItem& item, fw::DragItem::Types action)> DragExit;
  fw::Event<bool(double x, double y, fw::DragItem& item, fw::DragItem::Types action)> DragOver;
  fw::Event<bool(double x, double y, fw::DragItem& item, fw::DragItem::Types action, int64_t& row,
                 int64_t& parentRow, DropLocations& location)>
      DragOverRow;
  fw::Event<bool(int64_t newPosition, int64_t parentRow)> DragReorderRows;
  fw::Event<bool(fw::DragItem& item, int64_t row)> DragRow;
  fw::Event<void(fw::DragItem& item, fw::DragItem::Types action)> DropObject;
  fw::Event<void(double x, double y, fw::DragItem& item, fw::DragItem::Types action, int64_t row,
                 int64_t parentRow, DropLocations location)>
      DropObjectOnRow;
  fw::Event<void()> EnableMenuItems;
  fw::Event<void(int64_t row)> ExpandRow;
  fw::Event<void()> GotFocus;
  // Header. g of the two paint events is the column header's picture, in
  // device pixels.
  fw::Event<bool(fw::Graphics& g, int column)> HeaderBackgroundPaint;
  fw::Event<bool(fw::Graphics& g, int column)> HeaderContentPaint;
  fw::Event<void(int column, fw::DesktopMenuItem& menu, fw::DesktopMenuItem& chosen)> HeaderMenuAction;
  fw::Event<void(int column)> HeaderMouseEnter;
  fw::Event<void(int column)> HeaderMouseExit;
  // True stops the click there: no menu, no sort.
  fw::Event<bool(int column, bool contextual)> HeaderPressed;
  fw::Event<void()> LostFocus;
  fw::Event<bool(int column)> SortColumn;
  // Also the list's, from the body: KeyDown, KeyUp, MouseDown, MouseDrag,
  // MouseMove, MouseUp, MouseWheel, ConstructContextualMenu,
  // ContextualMenuItemSelected; from the container: MouseEnter, MouseExit,
  // Opening (the inherited slots).

  // ---- Container ----------------------------------------------------------------
  // The one-point frame; the inner controls are inset by it.
  bool Border() const { return border_; }
  void Border(bool on);
  // 0 or less is 28.
  int HeaderHeight() const { return headerHeight_; }
  void HeaderHeight(int height);
  // While True the members that repaint skip it (an update lock, not a
  // thread lock); False neither repaints nor lays out.
  virtual void LockUpdate(bool on) { lockUpdate_ = on; }
  bool IsHorizontalScrollVisible() const;
  bool IsVerticalScrollVisible() const;
  void SetFocus() override;
  void AcceptFileDrop(const QString& fileType);
  void AcceptPictureDrop();
  void AcceptRawDataDrop(const QString& type);
  void AcceptTextDrop();
  // The row under the pointer; -1 when none.
  int64_t ListIndexHover() const { return listIndexHover_; }
  // The rectangle of each column header, in header coordinates, in drawing
  // order (a column too narrow for a header has none), for the present
  // columns, header size and scale factor: what the header paints and what
  // the pointer on it is tested against.
  std::vector<fw::Rect> HeaderBounds() const;

  // True only while a click on the header makes the body sort: a Change
  // handler tells by it a change that this sort caused.
  bool HeaderChange = false;
  HoverEffects HoverEffect = HoverEffects::HeaderOnly;

  // ---- Rows, cells and columns ----------------------------------------------------
  // One row at the end; item i in column i. No items: one empty row.
  virtual void AddRow(const QStringList& items = {});
  virtual void AddRow(const QString& text);
  // One row at the end from an array; an empty array adds no row.
  virtual void AddRowArray(const QStringList& items);
  virtual void AddFolder(const QString& text);
  virtual void InsertRow(int64_t row, const QString& text, int indent = 0);
  virtual void InsertFolder(int64_t row, const QString& text, int indent = 0);
  virtual void RemoveRow(int64_t row);
  virtual void DeleteAllRows();
  virtual QString List(int64_t row) const;
  virtual void List(int64_t row, const QString& text);
  virtual int RowDepth(int64_t row) const;
  virtual bool RowIsFolder(int64_t row) const;
  virtual bool Expanded(int64_t row) const;
  virtual void Expanded(int64_t row, bool on);
  virtual fw::Ref<fw::Picture> RowPicture(int64_t row) const;
  virtual void RowPicture(int64_t row, fw::Ref<fw::Picture> picture);
  virtual fw::Variant RowTag(int64_t row) const;
  virtual void RowTag(int64_t row, const fw::Variant& tag);
  virtual bool Selected(int64_t row) const;
  virtual void Selected(int64_t row, bool on);
  // The text of the selected row's first cell.
  virtual QString Text() const;
  virtual void Text(const QString& text);
  virtual int64_t RowFromXY(int x, int y) const;

  virtual QString Cell(int64_t row, int column) const;
  virtual void Cell(int64_t row, int column, const QString& text);
  virtual Alignments CellAlignment(int64_t row, int column) const;
  virtual void CellAlignment(int64_t row, int column, Alignments alignment);
  virtual int CellAlignmentOffset(int64_t row, int column) const;
  virtual void CellAlignmentOffset(int64_t row, int column, int offset);
  virtual bool CellBold(int64_t row, int column) const;
  virtual void CellBold(int64_t row, int column, bool on);
  virtual bool CellItalic(int64_t row, int column) const;
  virtual void CellItalic(int64_t row, int column, bool on);
  virtual bool CellUnderline(int64_t row, int column) const;
  virtual void CellUnderline(int64_t row, int column, bool on);
  virtual bool CellCheck(int64_t row, int column) const;
  virtual void CellCheck(int64_t row, int column, bool on);
  virtual VisualStates CellState(int64_t row, int column) const;
  virtual void CellState(int64_t row, int column, VisualStates state);
  virtual QString CellHelpTag(int64_t row, int column) const;
  virtual void CellHelpTag(int64_t row, int column, const QString& text);
  virtual CellTypes CellType(int64_t row, int column) const;
  virtual void CellType(int64_t row, int column, CellTypes type);
  virtual void EditCell(int64_t row, int column);
  virtual void InvalidateCell(int64_t row, int column);
  // The cell's rectangle in the body's coordinates, or none for a row or
  // column out of range.
  virtual std::optional<fw::Rect> CellBounds(int64_t row, int column) const;

  virtual fw::Ref<fw::DesktopListBoxColumn> Column(int column) const;
  virtual Alignments ColumnAlignment(int column) const;
  virtual void ColumnAlignment(int column, Alignments alignment);
  virtual int ColumnAlignmentOffset(int column) const;
  virtual void ColumnAlignmentOffset(int column, int offset);
  virtual fw::Variant ColumnTag(int column) const;
  virtual void ColumnTag(int column, const fw::Variant& tag);
  virtual CellTypes ColumnType(int column) const;
  virtual void ColumnType(int column, CellTypes type);
  // The body's column count alone (the header captions stay as they are);
  // the ColumnCount property below also resizes the captions.
  virtual void BodyColumnCount(int count);
  virtual int ColumnFromXY(int x, int y) const;
  virtual bool ColumnIsHovered(int column) const;

  // ---- Cell styles --------------------------------------------------------------
  // Out-of-range cells read the defaults and ignore writes.
  virtual fw::Color CellBackgroundColor(int64_t row, int column) const;
  virtual void CellBackgroundColor(int64_t row, int column, fw::Color color);
  virtual fw::Color CellTextColor(int64_t row, int column) const;
  virtual void CellTextColor(int64_t row, int column, fw::Color color);
  // Transparent black when unset; the painter then uses the dark bevel colour.
  virtual fw::Color CellBorderColor(int64_t row, int column) const;
  virtual void CellBorderColor(int64_t row, int column, fw::Color color);
  virtual Borders CellBorderTop(int64_t row, int column) const;
  virtual void CellBorderTop(int64_t row, int column, Borders look);
  virtual Borders CellBorderBottom(int64_t row, int column) const;
  virtual void CellBorderBottom(int64_t row, int column, Borders look);
  virtual Borders CellBorderLeft(int64_t row, int column) const;
  virtual void CellBorderLeft(int64_t row, int column, Borders look);
  virtual Borders CellBorderRight(int64_t row, int column) const;
  virtual void CellBorderRight(int64_t row, int column, Borders look);
  virtual bool CellHasBackgroundColor(int64_t row, int column);
  virtual bool CellHasTextColor(int64_t row, int column);
  virtual void CellClearBackgroundColor(int64_t row, int column);
  virtual void CellClearTextColor(int64_t row, int column);
  // The owner's tag of a cell, kept beside its style (OutOfBoundsException
  // out of range).
  virtual fw::Variant CellTag(int64_t row, int column);
  virtual void CellTag(int64_t row, int column, const fw::Variant& tag);

  // ---- Header model -------------------------------------------------------------
  // Readers of a column without the setting give black or False; a negative
  // column raises OutOfBoundsException. Writers ignore a negative column.
  virtual fw::Color HeaderBackgroundColorAt(int column) const;
  virtual void HeaderBackgroundColorAt(int column, fw::Color color);
  virtual fw::Color HeaderBackgroundColorHoverAt(int column) const;
  virtual void HeaderBackgroundColorHoverAt(int column, fw::Color color);
  virtual fw::Color HeaderTextColorAt(int column) const;
  virtual void HeaderTextColorAt(int column, fw::Color color);
  virtual fw::Color HeaderTextColorHoverAt(int column) const;
  virtual void HeaderTextColorHoverAt(int column, fw::Color color);
  virtual bool HeaderBoldAt(int column) const;
  virtual void HeaderBoldAt(int column, bool on);
  virtual bool HeaderItalicAt(int column) const;
  virtual void HeaderItalicAt(int column, bool on);
  virtual bool HeaderUnderlineAt(int column) const;
  virtual void HeaderUnderlineAt(int column, bool on);
  virtual bool HeaderBackgroundColorSetAt(int column) const;
  virtual bool HeaderBackgroundColorHoverSetAt(int column) const;
  virtual bool HeaderTextColorSetAt(int column) const;
  virtual bool HeaderTextColorHoverSetAt(int column) const;
  virtual bool HeaderBoldSetAt(int column) const;
  virtual bool HeaderItalicSetAt(int column) const;
  virtual bool HeaderUnderlineSetAt(int column) const;
  virtual void HeaderBackgroundColorClearAt(int column);
  virtual void HeaderBackgroundColorHoverClearAt(int column);
  virtual void HeaderTextColorClearAt(int column);
  virtual void HeaderTextColorHoverClearAt(int column);
  virtual Alignments HeaderAlignmentAt(int column) const;
  virtual void HeaderAlignmentAt(int column, Alignments alignment);
  virtual fw::Ref<fw::DesktopMenuItem> HeaderMenu(int column) const;
  virtual void HeaderMenu(int column, fw::Ref<fw::DesktopMenuItem> menu);
  virtual QString Heading(int column) const;
  virtual void Heading(int column, const QString& caption);
  bool HasHeading() const { return hasHeading_; }
  void HasHeading(bool on);
  // Lines of TAB-separated cells; with the heading shown the first line
  // holds the captions.
  QString InitialValue() const;
  void InitialValue(const QString& text);
  virtual bool ColumnSortable(int column) const;
  virtual void ColumnSortable(int column, bool on);

  // ---- Header font ----------------------------------------------------------------
  bool BoldHeader() const { return boldHeader_; }
  void BoldHeader(bool on);
  bool ItalicHeader() const { return italicHeader_; }
  void ItalicHeader(bool on);
  bool UnderlineHeader() const { return underlineHeader_; }
  void UnderlineHeader(bool on);
  QString TextFontHeader() const { return textFontHeader_; }
  void TextFontHeader(const QString& name);
  // 0 or less draws at 12.
  int64_t TextSizeHeader() const { return textSizeHeader_; }
  void TextSizeHeader(int64_t size);
  fw::Graphics::FontUnits TextUnitHeader() const { return textUnitHeader_; }
  void TextUnitHeader(fw::Graphics::FontUnits unit);

  // ---- Sorting ------------------------------------------------------------------
  virtual SortDirections ColumnSortDirection(int column) const;
  virtual void ColumnSortDirection(int column, SortDirections direction);
  virtual SortTypes HeaderType(int column) const;
  virtual void HeaderType(int column, SortTypes type);
  virtual void Sort();
  // The body's PressHeader alone: no HeaderPressed, no change of direction.
  virtual void PressHeader(int column);
  int SortedColumn() const;
  void SortedColumn(int column);
  int HeadingIndex() const;
  void HeadingIndex(int column);

  // ---- Properties of the body -----------------------------------------------------
  fw::DesktopTextField* ActiveCell() const;
  // Whether even rows are light sky blue; takes effect at the next paint.
  bool AlternateRowColors() const { return alternateRowColors_; }
  void AlternateRowColors(bool on) { alternateRowColors_ = on; }
  bool AutoHideScrollBars() const;
  void AutoHideScrollBars(bool on);
  bool Bold() const;
  void Bold(bool on);
  virtual int ColumnCount() const;
  // Resizes the captions to count + 1 entries, then the body's columns.
  void ColumnCount(int count);
  bool ColumnsResizable() const;
  void ColumnsResizable(bool on);
  QString ColumnWidths() const;
  // An empty text is ignored.
  void ColumnWidths(const QString& widths);
  int DefaultRowHeight() const;
  void DefaultRowHeight(int height);
  bool EnableDrag() const;
  void EnableDrag(bool on);
  bool EnableDragReorder() const;
  void EnableDragReorder(bool on);
  fw::DesktopListBox::GridLineStyles GridLines() const;
  void GridLines(fw::DesktopListBox::GridLineStyles style);
  bool Hierarchical() const;
  void Hierarchical(bool on);
  bool Italic() const;
  void Italic(bool on);
  int64_t LastAddedIndex() const;
  int64_t LastIndex() const;
  int64_t ListCount() const;
  int64_t ListIndex() const;
  // Ignored above the last row.
  void ListIndex(int64_t row);
  bool RequiresSelection() const;
  void RequiresSelection(bool on);
  int RowHeight() const;
  bool ScrollbarHorizontal() const;
  void ScrollbarHorizontal(bool on);
  bool ScrollbarVertical() const;
  void ScrollbarVertical(bool on);
  int64_t ScrollPosition() const;
  void ScrollPosition(int64_t row);
  int ScrollPositionX() const;
  void ScrollPositionX(int x);
  int64_t SelCount() const;
  fw::DesktopListBox::RowSelectionTypes SelectionType() const;
  void SelectionType(fw::DesktopListBox::RowSelectionTypes type);
  bool ShowDropIndicator() const;
  void ShowDropIndicator(bool on);
  bool TabStop() const;
  void TabStop(bool on);
  QString TextFont() const;
  void TextFont(const QString& name);
  // Whole points (the body's size truncated).
  int64_t TextSize() const;
  void TextSize(int64_t size);
  fw::Graphics::FontUnits TextUnit() const;
  void TextUnit(fw::Graphics::FontUnits unit);
  bool Underline() const;
  void Underline(bool on);

  // ---- Icons ----------------------------------------------------------------------
  // The sort chevron of a direction (ascending or descending; Nil for any
  // other) and the disclosure triangle, recoloured, for the scale factor
  // (the list's own when 0). New pictures at every call.
  fw::Ref<fw::Picture> ChevronPicture(SortDirections direction, fw::Color color,
                                      double scale = 0) const;
  fw::Ref<fw::Picture> DisclosurePicture(bool expanded, fw::Color color, double scale = 0) const;

 protected:
  // The screen edges of a window as the platform's window rectangle call
  // would give them; this platform has no such call, so 0, and the layout
  // does not read them.
  static int64_t internal_GetTrueLeft(const fw::DesktopWindow*) { return 0; }
  static int64_t internal_GetTrueTop(const fw::DesktopWindow*) { return 0; }

  // Hooks of the list's events.
  virtual void onCellAction(int64_t row, int column) { CellAction(row, column); }
  virtual bool onCellBackgroundPaint(fw::Graphics& g, int64_t row, int column) {
    return CellBackgroundPaint(g, row, column);
  }
  virtual bool onCellClick(int64_t row, int column, double x, double y) {
    return CellClick(row, column, x, y);
  }
  virtual void onCellGotFocus(int64_t row, int column) { CellGotFocus(row, column); }
  virtual bool onCellKeyDown(int64_t row, int column, const QString& key) {
    return CellKeyDown(row, column, key);
  }
  virtual void onCellLostFocus(int64_t row, int column) { CellLostFocus(row, column); }
  virtual void onCellTextChange(int64_t row, int column) { CellTextChange(row, column); }
  virtual bool onCellTextPaint(fw::Graphics& g, int64_t row, int column, double x, double y) {
    return CellTextPaint(g, row, column, x, y);
  }
  virtual void onChange() { Change(); }
  virtual void onCollapseRow(int64_t row) { CollapseRow(row); }
  virtual void onColumnResized(int column) { ColumnResized(column); }
  virtual void onColumnResizing(int column) { ColumnResizing(column); }
  virtual bool onCompareRows(int64_t row1, int64_t row2, int column, int& result) {
    return CompareRows(row1, row2, column, result);
  }
  virtual bool onDisclosureWidgetPaint(fw::Graphics& g, int64_t row, int& x, int& y, int& w, int& h) {
    return DisclosureWidgetPaint(g, row, x, y, w, h);
  }
  virtual void onDoubleClick() { DoubleClick(); }
  virtual bool onDragEnter(fw::DragItem& item, fw::DragItem::Types action) {
    return DragEnter(item, action);
  }
  virtual void onDragExit(fw::DragItem& item, fw::DragItem::Types action) { DragExit(item, action); }
  virtual bool onDragOver(double x, double y, fw::DragItem& item, fw::DragItem::Types action) {
    return DragOver(x, y, item, action);
  }
  virtual bool onDragOverRow(double x, double y, fw::DragItem& item, fw::DragItem::Types action,
                             int64_t& row, int64_t& parentRow, DropLocations& location) {
    return DragOverRow(x, y, item, action, row, parentRow, location);
  }
  virtual bool onDragReorderRows(int64_t newPosition, int64_t parentRow) {
    return DragReorderRows(newPosition, parentRow);
  }
  virtual bool onDragRow(fw::DragItem& item, int64_t row) { return DragRow(item, row); }
  virtual void onDropObject(fw::DragItem& item, fw::DragItem::Types action) {
    DropObject(item, action);
  }
  virtual void onDropObjectOnRow(double x, double y, fw::DragItem& item, fw::DragItem::Types action,
                                 int64_t row, int64_t parentRow, DropLocations location) {
    DropObjectOnRow(x, y, item, action, row, parentRow, location);
  }
  virtual void onEnableMenuItems() { EnableMenuItems(); }
  virtual void onExpandRow(int64_t row) { ExpandRow(row); }
  virtual void onGotFocus() { GotFocus(); }
  virtual bool onHeaderBackgroundPaint(fw::Graphics& g, int column) {
    return HeaderBackgroundPaint(g, column);
  }
  virtual bool onHeaderContentPaint(fw::Graphics& g, int column) {
    return HeaderContentPaint(g, column);
  }
  virtual void onHeaderMenuAction(int column, fw::DesktopMenuItem& menu, fw::DesktopMenuItem& chosen) {
    HeaderMenuAction(column, menu, chosen);
  }
  virtual void onHeaderMouseEnter(int column) { HeaderMouseEnter(column); }
  virtual void onHeaderMouseExit(int column) { HeaderMouseExit(column); }
  virtual bool onHeaderPressed(int column, bool contextual) { return HeaderPressed(column, contextual); }
  virtual void onLostFocus() { LostFocus(); }
  virtual bool onSortColumn(int column) { return SortColumn(column); }
  virtual bool onListKeyDown(const QString& key) { return KeyDown(key); }
  virtual void onListKeyUp(const QString& key) { KeyUp(key); }
  virtual bool onListMouseDown(double x, double y) { return MouseDown(x, y); }
  virtual void onListMouseDrag(double x, double y) { MouseDrag(x, y); }
  virtual void onListMouseMove(double x, double y) { MouseMove(x, y); }
  virtual void onListMouseUp(double x, double y) { MouseUp(x, y); }
  virtual bool onListMouseWheel(double x, double y, int dx, int dy) { return MouseWheel(x, y, dx, dy); }
  virtual bool onListConstructContextualMenu(fw::DesktopMenuItem& base, double x, double y) {
    return ConstructContextualMenu(base, x, y);
  }
  virtual bool onListContextualMenuItemSelected(fw::DesktopMenuItem& item) {
    return ContextualMenuItemSelected(item);
  }

  // The container's own framework events, taken over.
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  void onResizing() override;
  void onResized() override;
  void onScaleFactorChanged(double factor) override;
  void onMouseExit() override;
  void onFocusReceived() override;

 private:
  // ---- Construction and layout ----------------------------------------------------
  void CreateControls();
  // The inner controls; NilObjectException when missing.
  fw::DesktopListBox& body() const;
  fw::DesktopCanvas& header() const;
  void updatePositions();
  bool hScrollVisible() const;
  bool vScrollVisible() const;
  void dragOver(bool on);
  // A drag entering the body or the header: marked, and the owner asked;
  // an entry the owner refuses leaves the mark as it found it.
  bool markDragEnter(fw::DragItem& item, fw::DragItem::Types action);
  void updateRowHover(int64_t row);
  void repaintHeader();

  // ---- Body handlers ----------------------------------------------------------------
  // One per event of the body, named after it; a subclass may replace any.
  virtual void lbBodyOpening();
  virtual bool lbBodyPaintCellBackground(fw::Graphics& g, int64_t row, int column);
  virtual bool lbBodyPaintDisclosureWidget(fw::Graphics& g, int64_t row, int& x, int& y, int& w, int& h);
  virtual bool lbBodyRowComparison(int64_t row1, int64_t row2, int column, int& result);
  virtual bool lbBodyPaintCellText(fw::Graphics& g, int64_t row, int column, double x, double y);
  virtual bool lbBodyCellPressed(int64_t row, int column, double x, double y);
  virtual void lbBodyCellAction(int64_t row, int column);
  virtual void lbBodyCellFocusReceived(int64_t row, int column);
  virtual bool lbBodyCellKeyDown(int64_t row, int column, const QString& key);
  virtual void lbBodyCellFocusLost(int64_t row, int column);
  virtual void lbBodyCellTextChanged(int64_t row, int column);
  virtual void lbBodySelectionChanged();
  virtual void lbBodyRowCollapsed(int64_t row);
  virtual bool lbBodyConstructContextualMenu(fw::DesktopMenuItem& base, double x, double y);
  virtual bool lbBodyContextualMenuItemSelected(fw::DesktopMenuItem& item);
  virtual void lbBodyDoublePressed(double x, double y);
  virtual bool lbBodyDragEnter(fw::DragItem& item, fw::DragItem::Types action);
  virtual void lbBodyDragExit(fw::DragItem& item, fw::DragItem::Types action);
  virtual bool lbBodyDragOver(double x, double y, fw::DragItem& item, fw::DragItem::Types action);
  virtual bool lbBodyDragOverRow(double x, double y, fw::DragItem& item, fw::DragItem::Types action, int64_t& row,
                                 int64_t& parentRow, DropLocations& location);
  virtual bool lbBodyDragReorderRows(int64_t newPosition, int64_t parentRow);
  virtual bool lbBodyDragRow(fw::DragItem& item, int64_t row);
  virtual void lbBodyDropObject(fw::DragItem& item, fw::DragItem::Types action);
  virtual void lbBodyDropObjectOnRow(double x, double y, fw::DragItem& item, fw::DragItem::Types action, int64_t row,
                                     int64_t parentRow, DropLocations location);
  virtual void lbBodyMenuBarSelected();
  virtual void lbBodyRowExpanded(int64_t row);
  virtual void lbBodyFocusReceived();
  virtual bool lbBodyHeaderPressed(int column);
  virtual bool lbBodyKeyDown(const QString& key);
  virtual void lbBodyKeyUp(const QString& key);
  virtual void lbBodyFocusLost();
  virtual bool lbBodyMouseDown(double x, double y);
  virtual void lbBodyMouseDrag(double x, double y);
  virtual void lbBodyMouseEnter();
  virtual void lbBodyMouseExit();
  virtual void lbBodyMouseMove(double x, double y);
  virtual void lbBodyMouseUp(double x, double y);
  virtual bool lbBodyMouseWheel(double x, double y, int dx, int dy);
  virtual bool lbBodyColumnSorted(int column);

  // ---- Cell styles ----------------------------------------------------------------
  bool cellOutside(int64_t row, int column) const;
  fw::Ref<fw::Dictionary> styleOf(int64_t row, int column) const;
  fw::Ref<fw::Dictionary> styleFor(int64_t row, int column);
  fw::Variant styleValue(int64_t row, int column, const char* key) const;
  void setStyle(int64_t row, int column, const char* key, const fw::Variant& value);
  void drawBorders(fw::Graphics& g, int64_t row, int column);
  void drawIcons();

  // ---- Header model -------------------------------------------------------------
  fw::Variant headerStyle(int column, const char* key) const;
  bool headerStyleSet(int column, const char* key) const;
  void setHeaderStyle(int column, const char* key, const fw::Variant& value);
  void clearHeaderStyle(int column, const char* key);
  QString headers() const;
  void headers(const QString& line);
  void fillHeaderSort();

  // ---- Header drawing and interaction ------------------------------------------------
  // Where each column header goes: its rectangle in points and its
  // picture's size in pixels at the header's scale factor.
  struct HeaderCell {
    int column = 0;
    fw::Rect bounds;
    int pixelWidth = 0;
    int pixelHeight = 0;
  };
  // What the header's layout depends on beyond this list's own settings.
  struct HeaderKey {
    double scale = 0;
    int width = -1;
    int height = -1;
    bool verticalScroll = false;
    std::vector<int> columnWidths;
    bool operator==(const HeaderKey&) const = default;
  };
  struct HeaderLayout {
    double scale = 1;
    std::vector<HeaderCell> cells;
  };
  // The header's layout at the scale factor (0: the header's own),
  // recomputed when its key changed.
  const HeaderLayout& headerLayout(double scale = 0) const;
  HeaderKey headerKey(double scale) const;
  HeaderLayout computeHeaderLayout(const HeaderKey& key) const;
  virtual void cnvHeaderPaint(fw::Graphics& g);
  // The part of a header cell its picture holds, in the cell's pixels.
  KestovaSuite::PictureArea headerCellPart(const HeaderCell& cell, double scale) const;
  // The cell's picture of `part`, drawn on in the cell's own pixels.
  fw::Ref<fw::Picture> drawHeader(const HeaderCell& cell, double scale,
                                           const KestovaSuite::PictureArea& part);
  double getHeaderLeft(int column) const;
  const fw::Rect* headerBoundsOf(int column) const;
  virtual void cnvHeaderMouseEnter();
  virtual void cnvHeaderMouseExit();
  // The column under x becomes the hovered one (HeaderMouseExit for the one
  // left, HeaderMouseEnter for the one under it); answers whether the hover
  // changed (the caller asks whether the list closed in the handlers).
  bool trackHeaderColumn(double x);
  virtual void cnvHeaderMouseMove(double x, double y);
  virtual bool cnvHeaderMouseDown(double x, double y);
  virtual void cnvHeaderMouseDrag(double x, double y);
  virtual void cnvHeaderMouseUp(double x, double y);
  // The header's press ended without its release (the list disabled,
  // hidden or covered while it was held): the header is drawn up again and
  // tracks the pointer; no column is resized, sorted or given its menu.
  void cnvHeaderPressLost();
  virtual bool cnvHeaderDragEnter(fw::DragItem& item, fw::DragItem::Types action);
  virtual void cnvHeaderDragExit(fw::DragItem& item, fw::DragItem::Types action);
  virtual void cnvHeaderDropObject(fw::DragItem& item, fw::DragItem::Types action);

  // ---- State ----------------------------------------------------------------------
  bool border_ = true;
  int headerHeight_ = 28;
  bool hasHeading_ = true;
  bool lockUpdate_ = false;
  bool dragOver_ = false;
  bool alternateRowColors_ = true;
  bool boldHeader_ = false, italicHeader_ = false, underlineHeader_ = false;
  QString textFontHeader_;
  int64_t textSizeHeader_ = 0;
  fw::Graphics::FontUnits textUnitHeader_ = fw::Graphics::FontUnits::Default;
  int64_t listIndexHover_ = -1;
  QStringList headersArray_;
  std::vector<Alignments> headersAlign_;
  std::vector<fw::Ref<fw::Dictionary>> headersProperties_;
  std::vector<fw::Ref<fw::DesktopMenuItem>> headerMenus_;
  std::vector<bool> headersSort_;
  mutable HeaderKey headerKey_;
  mutable HeaderLayout headerLayout_;
  int hoverColumn_ = -1;
  bool overHeader_ = false;
  bool overHeaderResize_ = false;
  bool mouseDown_ = false;
  std::optional<fw::Point> mouseDownPoint_;
  bool mouseDownRight_ = false;
  fw::Ref<fw::DesktopListBoxColumn> resizeColumn_;
  int resizeColumnIndex_ = 0;
  fw::Ref<fw::Picture> chevronUp_, chevronDown_;
  fw::Ref<fw::Picture> tickCollapsed_, tickExpanded_;
  int64_t lastSelectedRowIndex_ = 0;
  int64_t lastSelectedRowCount_ = 0;
  // The row of lastSelectedRowIndex_, held (none when none was selected):
  // rows inserted or removed above it move it without a selection change.
  fw::HeldItem<fw::DesktopListBox::RowKey> lastSelectedRow_;
  QPointer<fw::DesktopListBox> markedBody_;

  QPointer<fw::DesktopListBox> createdBody_;
  QPointer<fw::DesktopCanvas> createdHeader_;
  mutable QPointer<fw::DesktopListBox> bodyCache_;
  mutable QPointer<fw::DesktopCanvas> headerCache_;
  fw::DropTarget* headerDrop_ = nullptr;
};
