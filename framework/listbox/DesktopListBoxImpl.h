#pragma once
// Internal to the list box: its state, shared by the model source
// (DesktopListBoxModel.cpp) and the view source (DesktopListBox.cpp).

#include "framework/listbox/DesktopListBox.h"

#include "framework/core/HeldItem.h"
#include "framework/graphics/Picture.h"

#include <QPointer>
#include <algorithm>
#include <memory>
#include <vector>

class QMimeData;

class QScrollBar;

namespace fw {

// The list's hold on its column objects.
struct ListBoxColumnAccess {
  static void Actual(DesktopListBoxColumn& c, int width) { c.actual_ = width; }
  static void Owner(DesktopListBoxColumn& c, DesktopListBox* owner) { c.owner_ = owner; }
  static void Expression(DesktopListBoxColumn& c, const QString& e) { c.expression_ = e; }
};

struct DesktopListBox::Impl {
  // ---- Model ------------------------------------------------------------------
  // Everything beyond text lives in an extra record, made on first use, so a
  // plain cell costs one string.
  struct CellExtra {
    Variant tag;
    // A picture tag's Generation when it was set (0 for any other tag).
    uint64_t tagGeneration = 0;
    QString tooltip;
    Alignments alignment = Alignments::Default;
    int offset = 0;
    CellTypes type = CellTypes::Default;
    VisualStates check = VisualStates::Unchecked;
    bool bold = false, italic = false, underline = false;
  };
  struct Cell {
    QString text;
    std::unique_ptr<CellExtra> extra;
  };
  struct RowExtra {
    Variant tag;
    uint64_t tagGeneration = 0;
    Ref<Picture> image;
    // The image's Generation when it was set: given again once drawn into,
    // it is a new value and repaints.
    uint64_t imageGeneration = 0;
  };
  struct Row {
    std::vector<Cell> cells;  // grows to the last written column
    std::unique_ptr<RowExtra> extra;
    uint64_t key = 0;  // its RowKey's value, given as it is made
    int depth = 0;
    bool selected = false;
    bool expandable = false;
    bool expanded = false;
  };
  // The rows in order, stored with a gap where the last insertion or
  // removal was: rows inserted one below the other (an expansion's
  // children) move the rows after them once, when the gap first comes
  // there, not once for each row. The rows are reached by index only.
  class RowStore {
   public:
    size_t size() const { return slots_.size() - gap_; }
    bool empty() const { return size() == 0; }
    Row& operator[](size_t i) { return slots_[i < at_ ? i : i + gap_]; }
    const Row& operator[](size_t i) const { return slots_[i < at_ ? i : i + gap_]; }
    void insert(size_t i, Row&& row);
    // Removes the rows first .. last - 1.
    void erase(size_t first, size_t last);
    // No rows, and the storage given back.
    void clear();
    void reserve(size_t count);
    // The rows are those of rows, in their order.
    void assign(std::vector<Row>&& rows);
    // Moves at every insertion, removal and new order: a walk across a
    // handler tells from it that the rows changed under it.
    uint64_t changes() const { return changes_; }

   private:
    void moveGap(size_t to);
    std::vector<Row> slots_;  // the rows before the gap, the gap, the rows after it
    size_t at_ = 0;           // where the gap begins
    size_t gap_ = 0;          // its length: slots holding no row
    uint64_t changes_ = 0;
  };
  struct Column {
    Ref<DesktopListBoxColumn> attributes;
    Alignments alignment = Alignments::Default;
    int offset = 0;
    Variant tag;
    uint64_t tagGeneration = 0;
    CellTypes type = CellTypes::Default;
    SortDirections direction = SortDirections::None;
    SortTypes sortType = SortTypes::Sortable;
    QString header;
  };
  // A row being expanded: where its next child goes and at which depth.
  struct Expansion {
    int64_t next;
    int depth;
  };

  // ---- View -------------------------------------------------------------------
  // Where everything is, in the list's coordinates; one place for painting
  // and hit testing alike.
  struct Layout {
    Rect inner;          // inside the border
    double header = 0;   // heading height, 0 when hidden
    Rect rows;           // the rows area: below the heading, beside the bars
    bool vBar = false, hBar = false;
    double bar = 0;      // scroll bar thickness
    std::vector<int> left;  // column left edges in content points; back() = total width
  };
  struct Press {
    bool active = false;
    bool owner = false;      // MouseDown took the press: the owner's drag and up
    double x = 0, y = 0;
    int header = -1;         // column of a press on the heading
    HeldItem<RowKey> row;    // the row pressed, for a row drag
    int64_t rowSeen = -1;    // where it stood last
    bool dragStarted = false;
  };
  struct DropState {
    bool active = false;
    Ref<DragItem> item;
    DragItem::Types action = DragItem::Types::Default;
    bool reorder = false;    // rows of this list
    int64_t row = -1, parent = -1;
    DropLocations location = DropLocations::AfterAllRows;
    // The rows as the last move found them: the row it named and their
    // count, to tell at the drop whether they changed since.
    HeldItem<RowKey> rowSeen;
    int64_t rowCount = 0;
  };

  explicit Impl(DesktopListBox* owner) : q(owner) {}

  DesktopListBox* q;
  RowStore rows;
  std::vector<Column> columns;
  QStringList widthExpressions;  // as ColumnWidths was given, for columns added later
  int64_t lastAdded = -1;
  int64_t selectedCount = 0;
  mutable int64_t firstSelected = -1;  // cache of SelectedRowIndex
  mutable bool firstSelectedValid = true;
  int64_t anchor = -1;  // where a Shift-click or Shift-arrow extends from
  int64_t cursor = -1;  // the row the keyboard moves from
  RowSelectionTypes selectionType = RowSelectionTypes::Single;
  bool requiresSelection = false;
  std::vector<Expansion> expanding;
  bool hasHeader = false;
  int sortColumn = -1;

  int64_t scrollY = 0;
  int scrollX = 0;
  bool hasVBar = true, hasHBar = false, autoHide = true;
  QScrollBar* vbar = nullptr;
  QScrollBar* hbar = nullptr;
  mutable bool syncingBars = false;
  void keepColumnsBarLeftToRight();

  int defaultRowHeight = -1;
  GridLineStyles grid = GridLineStyles::Default;
  bool border = false;
  QString fontName = QStringLiteral("System");
  float fontSize = 0;
  Graphics::FontUnits fontUnit = Graphics::FontUnits::Default;
  bool bold = false, italic = false, underline = false;
  bool allowExpandable = false, allowResizable = false, allowDragging = false,
       allowReordering = false, dropIndicator = false;
  QString initialValue;
  DropTypes drops;

  mutable bool layoutDirty = true;
  mutable Layout layout;
  mutable int rowHeight = -1;  // from the font; -1 until measured
  Ref<Picture> measure;         // font measuring surface
  bool updatePending = false;

  Press press;
  DropState drop;
  // The rows this list's own reorder drag carries while its loop runs, held
  // by key: the program may remove, insert or sort rows meanwhile, and the
  // drop moves them from where they then stand (none once gone).
  std::vector<HeldItem<RowKey>> reorderDrag;
  QPointer<DesktopTextField> editor;
  int64_t editRow = -1;
  int editColumn = -1;
  bool endingEdit = false;

  // ---- Model helpers (DesktopListBoxModel.cpp) ----------------------------------
  void checkRow(int64_t row) const;
  void checkCell(int64_t row, int column) const;
  void checkColumn(int column) const;
  Row& rowAt(int64_t row) { return rows[size_t(row)]; }
  const Row& rowAt(int64_t row) const { return rows[size_t(row)]; }
  const Cell* cellAt(int64_t row, int column) const;
  Cell& cellFor(int64_t row, int column);
  CellExtra& extraFor(int64_t row, int column);
  const CellExtra* extraAt(int64_t row, int column) const;
  RowExtra& rowExtraFor(int64_t row);
  int64_t insertRow(int64_t at, const QStringList& items, int depth, bool expandable);
  // Where AddRow puts its row (end, or the expanding row's next child).
  int64_t appendTarget(int& depth) const;
  // Keeps the selection bookkeeping; an edit of the rows ends first, and
  // once the list closed in the edit's handlers nothing is erased (its
  // caller asks whether it closed).
  void eraseRows(int64_t first, int64_t count);
  // Every row index the list keeps on its row (the anchor, the cursor),
  // given to move(index&).
  template <typename Move>
  void moveKeptRows(Move&& move) {
    move(anchor);
    move(cursor);
  }
  // The held row's index now, looked for first at near; -1 once it went.
  // The place of a drop at (x, y) of the list: the last move's, or found
  // again there when the rows changed since (Qt sends no move before the
  // drop, and the program may change the rows while the pointer rests).
  void dropPlace(double x, double y, DropState& state) const;
  // Notes the rows as the drop's place now finds them.
  void noteDropRows(DropState& state) const;
  int64_t indexOf(const HeldItem<RowKey>& held, int64_t near) const {
    // Where it stood, at once: the row keeps its place but for a handler's change.
    if (held && near >= 0 && near < int64_t(rows.size()) && rows[size_t(near)].key == held.Get().value_) return near;
    return held.IndexIn(q->RowKeys());
  }
  int64_t descendantsEnd(int64_t row) const;
  void select(int64_t row, bool on);
  bool selectOnly(int64_t row);  // true when the selection changed
  bool clearSelection();
  std::vector<int64_t> selectedRows() const;
  void applyOrder(const std::vector<int64_t>& order);
  Ref<DesktopListBoxColumn> newColumn(int index);
  Alignments effectiveAlignment(int64_t row, int column) const;
  CellTypes effectiveType(int64_t row, int column) const;
  // The handler's order of two rows, or their texts' (ask False: the
  // handler is not asked).
  int compareRows(int64_t a, int64_t b, int column, bool ask);

  // ---- View helpers (DesktopListBox.cpp) ----------------------------------------
  const Layout& ensureLayout() const;
  // A cell's bounds as laid out now, for a row and column of the list.
  Rect cellRect(int64_t row, int column) const {
    const Layout& L = ensureLayout();
    const int rh = defaultRowHeight > 0 ? defaultRowHeight : measuredRowHeight();
    return Rect(L.rows.Left + L.left[size_t(column)] - scrollX, L.rows.Top + double(row - scrollY) * rh,
                L.left[size_t(column) + 1] - L.left[size_t(column)], rh);
  }
  void invalidateLayout();
  void rowsChanged();   // row count or order changed: layout and repaint
  void repaint();
  int measuredRowHeight() const;
  void syncBars();
  void scheduleSync();
  bool syncPosted = false;
  void placeEditor();
  double contentLeft(int64_t row, int column) const;
  int64_t parentOf(int64_t row) const;
  void target(double x, double y, int64_t& row, int64_t& parent, DropLocations& location) const;
  void moveRows(std::vector<int64_t> moving, int64_t newPosition);
  // Where the rows of the reorder drag under way stand now, those still
  // here; with no drag of this list's under way, the rows the dropped
  // payload names (a payload made by another path).
  std::vector<int64_t> reorderedRows(const QMimeData& payload) const;
  // Raises DragRow for the held row standing at row, then starts the drag
  // of the row where it then stands; nothing once the row went.
  void startRowDrag(const HeldItem<RowKey>& held, int64_t row);
  bool editorKey(const QString& key);
  bool clickSelect(int64_t row);
  void headerClick(int column);
  int64_t maxScroll() const;
  // After rows went: the first visible row stays within the list.
  void clampScroll() { scrollY = std::min(scrollY, maxScroll()); }
  void scrollIntoView(int64_t row);
  // End the edit under way (if any), raising CellFocusLost and, for a
  // commit, CellAction; the caller asks whether the list closed in a
  // handler.
  void commitEdit();
  void cancelEdit();
  void endEdit(bool commit);
};

}  // namespace fw
