// KestovaListbox: the container, its rows, cells and columns, the events it
// forwards from the body, and the properties of the body. Cell styles and
// cell painting are in KestovaListboxCells.cpp; the header (model, drawing,
// interaction and sorting) in KestovaListboxHeader.cpp.
//
// Sections:
//   1. Construction
//   2. Layout and the frame
//   3. Rows, cells and columns
//   4. Events forwarded from the body
//   5. Focus and drops
//   6. Properties of the body

#include "controls/listbox/KestovaListbox.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DragItem.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/Place.h"
#include "framework/ui/Waiting.h"

#include <functional>

using fw::Color;
using fw::DesktopListBox;

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

KestovaListbox::KestovaListbox() {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  // CreateControls places the inner controls for exactly this frame of 300 by 300: a header of 28
  // and under it a body of 272. The size therefore has to be set before that call.
  Width(300);
  Height(300);
  AllowFocusRing(false);
  HasBackgroundColor(false);
  // The frame takes no focus itself; SetFocus and onFocusReceived hand it to the body.
  AllowFocus(false);
  AllowTabs(true);
  Transparent(false);
  // The body raises these for the list; the container's own frame does not.
  Withhold(fw::ControlEvents::MouseDown | fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseUp |
           fw::ControlEvents::MouseMove | fw::ControlEvents::MouseWheel | fw::ControlEvents::Keys |
           fw::ControlEvents::FocusLost | fw::ControlEvents::DoublePressed |
           fw::ControlEvents::ContextualMenu);
  CreateControls();
}

namespace {
// The header's canvas, which tells the list of a press it lost: its release
// never comes, and the list's press would stay held.
class HeaderCanvas : public fw::DesktopCanvas {
 public:
  // Set by CreateControls; may be empty, which onPressLost tests.
  std::function<void()> PressLost;

 protected:
  void onPressLost() override {
    if (PressLost) PressLost();
  }
};
}  // namespace

KestovaListbox::~KestovaListbox() {
  // The inner controls call back into this list; they go while it is whole.
  delete createdBody_.data();
  // Both deletes use the pointers CreateControls kept, not a search by name, so a control that was
  // renamed or moved off the list since is deleted as well.
  delete createdHeader_.data();
}

// Builds the two inner controls and ties their events to the list. The constructor calls it once.
// Every handler set here captures this, which is why the destructor deletes both controls before
// the list's own members go.
void KestovaListbox::CreateControls() {
  // The body and the header differ from their controls' defaults only in
  // name, bounds and locks.
  constexpr fw::Locks kAlongTop = fw::Locks::Left | fw::Locks::Top | fw::Locks::Right;
  auto* body = fw::Place(new DesktopListBox, QStringLiteral("lbBody"), 0, 28, 300, 272, kAlongTop);
  AddControl(body);
  createdBody_ = body;
  // lbBody() searches the container's controls by name and parent, so it finds the body only after
  // AddControl has put it there.
  DesktopListBox* lb = lbBody();

  // The body's events, each to the list's handler of its name.
  lb->PaintCellBackground = [this](fw::Graphics& g, int64_t row, int column) {
    return lbBodyPaintCellBackground(g, row, column);
  };
  lb->Opening = [this] { lbBodyOpening(); };
  // The rectangle comes by reference and is passed on by reference, so what a handler writes into
  // x, y, w and h gets back to the body.
  lb->PaintDisclosureWidget = [this](fw::Graphics& g, int64_t row, int& x, int& y, int& w, int& h) {
    return lbBodyPaintDisclosureWidget(g, row, x, y, w, h);
  };
  // The order goes back through result; the returned bool is a separate answer and must be passed
  // on too.
  lb->RowComparison = [this](int64_t row1, int64_t row2, int column, int& result) {
    return lbBodyRowComparison(row1, row2, column, result);
  };
  lb->PaintCellText = [this](fw::Graphics& g, int64_t row, int column, double x, double y) {
    return lbBodyPaintCellText(g, row, column, x, y);
  };
  lb->CellPressed = [this](int64_t row, int column, double x, double y) {
    return lbBodyCellPressed(row, column, x, y);
  };
  lb->CellAction = [this](int64_t row, int column) { lbBodyCellAction(row, column); };
  lb->CellFocusReceived = [this](int64_t row, int column) { lbBodyCellFocusReceived(row, column); };
  lb->CellKeyDown = [this](int64_t row, int column, const QString& key) {
    return lbBodyCellKeyDown(row, column, key);
  };
  lb->CellFocusLost = [this](int64_t row, int column) { lbBodyCellFocusLost(row, column); };
  lb->CellTextChanged = [this](int64_t row, int column) { lbBodyCellTextChanged(row, column); };
  lb->SelectionChanged = [this] { lbBodySelectionChanged(); };
  lb->RowCollapsed = [this](int64_t row) { lbBodyRowCollapsed(row); };
  lb->ConstructContextualMenu = [this](fw::DesktopMenuItem& base, double x, double y) {
    return lbBodyConstructContextualMenu(base, x, y);
  };
  lb->ContextualMenuItemSelected = [this](fw::DesktopMenuItem& item) {
    return lbBodyContextualMenuItemSelected(item);
  };
  lb->DoublePressed = [this](double x, double y) { lbBodyDoublePressed(x, y); };
  lb->DragEnter = [this](fw::DragItem& item, fw::DragItem::Types action) {
    return lbBodyDragEnter(item, action);
  };
  lb->DragExit = [this](fw::DragItem& item, fw::DragItem::Types action) {
    lbBodyDragExit(item, action);
  };
  lb->DragOver = [this](double x, double y, fw::DragItem& item, fw::DragItem::Types action) {
    return lbBodyDragOver(x, y, item, action);
  };
  // Row, parent row and location are references here as well: a handler can redirect the drop by
  // changing them.
  lb->DragOverRow = [this](double x, double y, fw::DragItem& item, fw::DragItem::Types action,
                           int64_t& row, int64_t& parentRow, DropLocations& location) {
    return lbBodyDragOverRow(x, y, item, action, row, parentRow, location);
  };
  lb->DragReorderRows = [this](int64_t newPosition, int64_t parentRow) {
    return lbBodyDragReorderRows(newPosition, parentRow);
  };
  lb->DragRow = [this](fw::DragItem& item, int64_t row) { return lbBodyDragRow(item, row); };
  lb->DropObject = [this](fw::DragItem& item, fw::DragItem::Types action) {
    lbBodyDropObject(item, action);
  };
  lb->DropObjectOnRow = [this](double x, double y, fw::DragItem& item, fw::DragItem::Types action,
                               int64_t row, int64_t parentRow, DropLocations location) {
    lbBodyDropObjectOnRow(x, y, item, action, row, parentRow, location);
  };
  lb->MenuBarSelected = [this] { lbBodyMenuBarSelected(); };
  lb->RowExpanded = [this](int64_t row) { lbBodyRowExpanded(row); };
  lb->FocusReceived = [this] { lbBodyFocusReceived(); };
  lb->HeaderPressed = [this](int column) { return lbBodyHeaderPressed(column); };
  lb->KeyDown = [this](const QString& key) { return lbBodyKeyDown(key); };
  lb->KeyUp = [this](const QString& key) { lbBodyKeyUp(key); };
  lb->FocusLost = [this] { lbBodyFocusLost(); };
  lb->MouseDown = [this](double x, double y) { return lbBodyMouseDown(x, y); };
  lb->MouseDrag = [this](double x, double y) { lbBodyMouseDrag(x, y); };
  lb->MouseEnter = [this] { lbBodyMouseEnter(); };
  lb->MouseExit = [this] { lbBodyMouseExit(); };
  lb->MouseMove = [this](double x, double y) { lbBodyMouseMove(x, y); };
  lb->MouseUp = [this](double x, double y) { lbBodyMouseUp(x, y); };
  lb->MouseWheel = [this](double x, double y, int dx, int dy) { return lbBodyMouseWheel(x, y, dx, dy); };
  lb->ColumnSorted = [this](int column) { return lbBodyColumnSorted(column); };

  auto* header = fw::Place(new HeaderCanvas, QStringLiteral("cnvHeader"), 0, 0, 300, 28, kAlongTop);
  // Set through the header's own type, because the plain canvas that cnvHeader() returns has no
  // PressLost.
  header->PressLost = [this] { cnvHeaderPressLost(); };
  AddControl(header);
  createdHeader_ = header;
  fw::DesktopCanvas* hc = cnvHeader();
  hc->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { cnvHeaderPaint(g); };
  hc->MouseEnter = [this] { cnvHeaderMouseEnter(); };
  hc->MouseExit = [this] { cnvHeaderMouseExit(); };
  hc->MouseMove = [this](double x, double y) { cnvHeaderMouseMove(x, y); };
  hc->MouseDown = [this](double x, double y) { return cnvHeaderMouseDown(x, y); };
  hc->MouseUp = [this](double x, double y) { cnvHeaderMouseUp(x, y); };
  hc->MouseDrag = [this](double x, double y) { cnvHeaderMouseDrag(x, y); };
  // Drags over the header arrive through this separate target, not through events of the canvas.
  // AcceptFileDrop registers its file types here as well as on the body.
  headerDrop_ = new fw::DropTarget(hc);
  headerDrop_->DragEnter = [this](fw::DragItem& item, fw::DragItem::Types action) {
    return cnvHeaderDragEnter(item, action);
  };
  headerDrop_->DragExit = [this](fw::DragItem& item, fw::DragItem::Types action) {
    cnvHeaderDragExit(item, action);
  };
  headerDrop_->DropObject = [this](fw::DragItem& item, fw::DragItem::Types action) {
    cnvHeaderDropObject(item, action);
  };
}

// ---- The body's handlers that only pass the event on ---------------------------------

bool KestovaListbox::lbBodyPaintDisclosureWidget(fw::Graphics& g, int64_t row, int& x, int& y, int& w, int& h) {
  return onDisclosureWidgetPaint(g, row, x, y, w, h);
}
bool KestovaListbox::lbBodyRowComparison(int64_t row1, int64_t row2, int column, int& result) {
  return onCompareRows(row1, row2, column, result);
}
bool KestovaListbox::lbBodyCellPressed(int64_t row, int column, double x, double y) {
  return onCellClick(row, column, x, y);
}
void KestovaListbox::lbBodyCellAction(int64_t row, int column) {
  // An action of a list that is on no window has nobody to tell.
  if (lbBody()->Window()) onCellAction(row, column);
}
void KestovaListbox::lbBodyCellFocusReceived(int64_t row, int column) { onCellGotFocus(row, column); }
bool KestovaListbox::lbBodyCellKeyDown(int64_t row, int column, const QString& key) {
  return onCellKeyDown(row, column, key);
}
void KestovaListbox::lbBodyCellFocusLost(int64_t row, int column) { onCellLostFocus(row, column); }
void KestovaListbox::lbBodyCellTextChanged(int64_t row, int column) { onCellTextChange(row, column); }
void KestovaListbox::lbBodyRowCollapsed(int64_t row) {
  // The last header reaches over the scroll bar only while it shows.
  if (!lockUpdate_) repaintHeader();
  onCollapseRow(row);
}
bool KestovaListbox::lbBodyConstructContextualMenu(fw::DesktopMenuItem& base, double x, double y) {
  return onListConstructContextualMenu(base, x, y);
}
bool KestovaListbox::lbBodyContextualMenuItemSelected(fw::DesktopMenuItem& item) {
  return onListContextualMenuItemSelected(item);
}
// The position is dropped on the way, since onDoubleClick takes none.
void KestovaListbox::lbBodyDoublePressed(double, double) { onDoubleClick(); }
bool KestovaListbox::lbBodyDragOver(double x, double y, fw::DragItem& item, fw::DragItem::Types action) {
  return onDragOver(x, y, item, action);
}
bool KestovaListbox::lbBodyDragOverRow(double x, double y, fw::DragItem& item, fw::DragItem::Types action,
                                       int64_t& row, int64_t& parentRow, DropLocations& location) {
  return onDragOverRow(x, y, item, action, row, parentRow, location);
}
bool KestovaListbox::lbBodyDragReorderRows(int64_t newPosition, int64_t parentRow) {
  return onDragReorderRows(newPosition, parentRow);
}
bool KestovaListbox::lbBodyDragRow(fw::DragItem& item, int64_t row) { return onDragRow(item, row); }
void KestovaListbox::lbBodyDropObject(fw::DragItem& item, fw::DragItem::Types action) {
  // The drop ends the drag, so the mark is taken off and the frame redrawn before the handler
  // runs. If the mark stayed, markDragEnter would take the next drag for one already inside and
  // would not ask onDragEnter.
  dragOver(false);
  Refresh(false);
  onDropObject(item, action);
}
void KestovaListbox::lbBodyDropObjectOnRow(double x, double y, fw::DragItem& item, fw::DragItem::Types action,
                                           int64_t row, int64_t parentRow, DropLocations location) {
  // The same clean-up as in lbBodyDropObject, needed here too because a drop on a row arrives by
  // this handler.
  dragOver(false);
  Refresh(false);
  onDropObjectOnRow(x, y, item, action, row, parentRow, location);
}
void KestovaListbox::lbBodyMenuBarSelected() { onEnableMenuItems(); }
void KestovaListbox::lbBodyRowExpanded(int64_t row) {
  // Opened rows can bring the scroll bar in, and the last header then has to be drawn anew, as
  // after a collapse.
  if (!lockUpdate_) repaintHeader();
  onExpandRow(row);
}
void KestovaListbox::lbBodyFocusReceived() { onGotFocus(); }
bool KestovaListbox::lbBodyHeaderPressed(int) { return false; }  // the list's header is its own
bool KestovaListbox::lbBodyKeyDown(const QString& key) { return onListKeyDown(key); }
void KestovaListbox::lbBodyKeyUp(const QString& key) { onListKeyUp(key); }
void KestovaListbox::lbBodyFocusLost() { onLostFocus(); }
bool KestovaListbox::lbBodyMouseDown(double x, double y) { return onListMouseDown(x, y); }
void KestovaListbox::lbBodyMouseDrag(double x, double y) { onListMouseDrag(x, y); }
void KestovaListbox::lbBodyMouseEnter() {}  // the list's MouseEnter comes from the container
// Clears the row hover and nothing else: the pointer may have moved on to the header, which is
// still inside the list. onMouseExit deals with leaving the whole list.
void KestovaListbox::lbBodyMouseExit() { updateRowHover(-1); }
void KestovaListbox::lbBodyMouseUp(double x, double y) { onListMouseUp(x, y); }
bool KestovaListbox::lbBodyMouseWheel(double x, double y, int dx, int dy) { return onListMouseWheel(x, y, dx, dy); }
bool KestovaListbox::lbBodyColumnSorted(int column) { return onSortColumn(column); }

namespace {
// The control of that name placed on the container; the cache holds while
// the control keeps its name and place.
template <typename T>
T* findControl(const fw::DesktopContainer* self, QPointer<T>& cache, const QString& name) {
  // All three tests are needed: the control may be gone, renamed or moved to another container
  // since the last call. A hit saves the walk through the controls, which counts because nearly
  // every accessor of the list comes through here.
  if (cache && cache->Name() == name && cache->Parent() == self) return cache;
  for (fw::DesktopUIControl* control : self->Controls()) {
    if (control->Name() != name) continue;
    // The first control of that name decides. If it has the wrong class the search throws instead
    // of going on, so a misnamed control is reported and not taken for a missing one.
    T* typed = dynamic_cast<T*>(control);
    if (!typed)
      throw fw::TypeMismatchException(
          QStringLiteral("The control \"%1\" is not of the expected class").arg(name));
    cache = typed;
    return typed;
  }
  cache = nullptr;
  return nullptr;
}
}  // namespace

// The checked way to the body. The forwarding methods go through it, so a list without its body
// raises an exception instead of following a null pointer; lbBody() is for callers that test for
// null themselves.
fw::DesktopListBox& KestovaListbox::body() const {
  fw::DesktopListBox* lb = lbBody();
  if (!lb) throw fw::NilObjectException(QStringLiteral("The list box has no body"));
  return *lb;
}

fw::DesktopCanvas& KestovaListbox::header() const {
  fw::DesktopCanvas* hc = cnvHeader();
  if (!hc) throw fw::NilObjectException(QStringLiteral("The list box has no header"));
  return *hc;
}

fw::DesktopListBox* KestovaListbox::lbBody() const {
  return findControl(this, bodyCache_, QStringLiteral("lbBody"));
}

fw::DesktopCanvas* KestovaListbox::cnvHeader() const {
  return findControl(this, headerCache_, QStringLiteral("cnvHeader"));
}

void KestovaListbox::lbBodyOpening() {
  DesktopListBox& lb = body();
  lb.Visible(true);
  lb.AllowFocusRing(false);
  // Runs when the body opens, ahead of the first layout made for it; updatePositions then replaces
  // the bounds CreateControls gave with ones that follow the border and the heading.
  drawIcons();
  updatePositions();
}

// ---------------------------------------------------------------------------
// 2. Layout and the frame
// ---------------------------------------------------------------------------

void KestovaListbox::updatePositions() {
  fw::DesktopCanvas* hc = cnvHeader();
  DesktopListBox* lb = lbBody();
  // Both controls are tested before either is touched, so a failure leaves no half-finished
  // layout.
  if (!hc || !lb) throw fw::NilObjectException(QStringLiteral("The list box has no inner controls"));
  const int w = Width(), h = Height();
  // A hidden header keeps its height but takes no room, as the branch below gives its space to the
  // body.
  hc->Visible(hasHeading_);
  hc->Height(headerHeight_);
  // The border is drawn on the frame's outermost line, and the inner controls stay clear of it. A
  // bordered list of 300 by 300 with a header of 28 gives both a width of 298, puts the header at
  // 1 and the body at 29 with a height of 270, ending at 299.
  const int inset = border_ ? 1 : 0;
  hc->Left(inset);
  hc->Width(w - 2 * inset);
  hc->Top(inset);
  lb->Left(inset);
  lb->Width(w - 2 * inset);
  lb->Height(h - 2 * inset);
  if (hasHeading_) {
    // Reads the height back from the canvas instead of using headerHeight_, so the body starts
    // where the header really ends.
    lb->Height(h - 2 * inset - hc->Height());
    lb->Top(hc->Top() + hc->Height());
  } else {
    // Without a heading the body keeps the full inner height set above: 298 in a bordered list of
    // 300.
    lb->Top(inset);
  }
}

// Border, HeaderHeight and HasHeading lay the header and the body out on
// every call, the value held too (a value held repaints nothing).
void KestovaListbox::Border(bool on) {
  const bool changed = on != border_;
  border_ = on;
  if (lockUpdate_) return;  // stored; the frame follows at the next layout
  if (changed) invalidate(KestovaSuite::Dirty::Layout);
  updatePositions();
  if (changed) repaintHeader();
}

void KestovaListbox::HeaderHeight(int height) {
  // Zero and negative heights stand for 28, the height CreateControls starts with, so
  // headerHeight_ stays positive through this setter.
  setProperty(headerHeight_, height <= 0 ? 28 : height, KestovaSuite::Dirty::Layout);
  updatePositions();
}

void KestovaListbox::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // The drag mark is just another colour of the border, so a list without a border shows no mark.
  if (!border_) return;
  g.DrawingColor(dragOver_ ? Color::HighlightColor() : Color::DarkBevelColor());
  g.DrawRectangle(0, 0, g.Width(), g.Height());
}

void KestovaListbox::onResizing() {
  updatePositions();
  // The container's new size changes the body's bounds, and its cells are asked to draw again
  // along with it.
  body().Refresh(false);
}

void KestovaListbox::onResized() {
  updatePositions();
  body().Refresh(false);
}

void KestovaListbox::onScaleFactorChanged(double) { Refresh(false); }

bool KestovaListbox::hScrollVisible() const {
  const DesktopListBox& lb = body();
  if (!lb.HasHorizontalScrollbar()) return false;
  // A bar that does not hide itself shows whatever the content is, so the measuring below is for
  // bars that do.
  if (!lb.AllowAutoHideScrollbars()) return true;
  int64_t total = 0;
  for (int c = 0; c < lb.ColumnCount(); ++c) total += lb.ColumnAttributesAt(c)->WidthActual();
  // An empty list shows no bar, however wide its columns are.
  if (lb.LastRowIndex() < 0) return false;
  // Columns of 120, 100 and 100 make 320 and need the bar in a body 300 wide; a total of exactly
  // 300 does not.
  return lb.Width() < total;
}

bool KestovaListbox::vScrollVisible() const {
  const DesktopListBox& lb = body();
  if (!lb.HasVerticalScrollbar()) return false;
  if (!lb.AllowAutoHideScrollbars()) return true;
  // Must come before the probe: in an empty list there is no row at that point either, and the -1
  // would pass for a scroll bar.
  if (lb.LastRowIndex() < 0) return false;
  // No row at the right edge, beside the first visible row: the point lies
  // on the scroll bar. (Asking for a column there would also answer -1 when
  // the columns end short of the right edge.)
  return lb.RowFromXY(lb.Width() - 5, 3) == -1;
}

bool KestovaListbox::IsHorizontalScrollVisible() const { return hScrollVisible(); }

bool KestovaListbox::IsVerticalScrollVisible() const { return vScrollVisible(); }

void KestovaListbox::repaintHeader() { header().Refresh(false); }

// ---------------------------------------------------------------------------
// 3. Rows, cells and columns
// ---------------------------------------------------------------------------

void KestovaListbox::AddRow(const QStringList& items) {
  body().AddRow(items);
  // A new row can bring in the vertical scroll bar, and the last header's reach depends on it. The
  // other methods here that add, insert or remove rows end with the same line. While lockUpdate_
  // is set the repaint is left out, so a long batch does not ask for one per row.
  if (!lockUpdate_) repaintHeader();
}

void KestovaListbox::AddRow(const QString& text) { AddRow(QStringList{text}); }

void KestovaListbox::AddRowArray(const QStringList& items) {
  DesktopListBox& lb = body();
  // An empty array adds no row at all. Otherwise the first item makes the row and the rest are
  // written into it: three items give column 0 through AddRow and columns 1 and 2 through
  // CellTextAt. The row is found by LastAddedRowIndex, so nothing may be added in between.
  if (!items.isEmpty()) {
    lb.AddRow(QStringList{items[0]});
    for (qsizetype i = 1; i < items.size(); ++i) lb.CellTextAt(lb.LastAddedRowIndex(), int(i), items[i]);
  }
  if (!lockUpdate_) repaintHeader();
}

void KestovaListbox::AddFolder(const QString& text) {
  body().AddExpandableRow(text);
  if (!lockUpdate_) repaintHeader();
}

void KestovaListbox::InsertRow(int64_t row, const QString& text, int indent) {
  body().AddRowAt(row, text, indent);
  if (!lockUpdate_) repaintHeader();
}

void KestovaListbox::InsertFolder(int64_t row, const QString& text, int indent) {
  body().AddExpandableRowAt(row, text, indent);
  if (!lockUpdate_) repaintHeader();
}

void KestovaListbox::RemoveRow(int64_t row) {
  body().RemoveRowAt(row);
  if (!lockUpdate_) repaintHeader();
}

void KestovaListbox::DeleteAllRows() {
  body().RemoveAllRows();
  if (!lockUpdate_) repaintHeader();
}

// List means the first column: both forms are Cell with column 0.
QString KestovaListbox::List(int64_t row) const { return body().CellTextAt(row, 0); }
void KestovaListbox::List(int64_t row, const QString& text) { body().CellTextAt(row, 0, text); }
int KestovaListbox::RowDepth(int64_t row) const { return body().RowDepthAt(row); }
bool KestovaListbox::RowIsFolder(int64_t row) const { return body().RowExpandableAt(row); }
bool KestovaListbox::Expanded(int64_t row) const { return body().RowExpandedAt(row); }
void KestovaListbox::Expanded(int64_t row, bool on) { body().RowExpandedAt(row, on); }
fw::Ref<fw::Picture> KestovaListbox::RowPicture(int64_t row) const { return body().RowImageAt(row); }
void KestovaListbox::RowPicture(int64_t row, fw::Ref<fw::Picture> picture) {
  body().RowImageAt(row, std::move(picture));
}
fw::Variant KestovaListbox::RowTag(int64_t row) const { return body().RowTagAt(row); }
void KestovaListbox::RowTag(int64_t row, const fw::Variant& tag) { body().RowTagAt(row, tag); }
bool KestovaListbox::Selected(int64_t row) const { return body().RowSelectedAt(row); }
void KestovaListbox::Selected(int64_t row, bool on) { body().RowSelectedAt(row, on); }
QString KestovaListbox::Text() const { return body().SelectedRowValue(); }

void KestovaListbox::Text(const QString& text) {
  DesktopListBox& lb = body();
  const int64_t row = lb.SelectedRowIndex();
  // Writes to column 0 of the selected row. Without a selection the text is dropped, and nothing
  // is raised.
  if (row >= 0) lb.CellTextAt(row, 0, text);
}

// The point counts from the body's corner, not the list's, so a caller with a position in the list
// has to take off the border and the header first.
int64_t KestovaListbox::RowFromXY(int x, int y) const { return body().RowFromXY(x, y); }

// This pair and the cell accessors that follow, down to CellType, check neither row nor column;
// the numbers go to the body as given, and how a bad one is met is the body's matter.
QString KestovaListbox::Cell(int64_t row, int column) const { return body().CellTextAt(row, column); }
void KestovaListbox::Cell(int64_t row, int column, const QString& text) {
  body().CellTextAt(row, column, text);
}
KestovaListbox::Alignments KestovaListbox::CellAlignment(int64_t row, int column) const {
  return body().CellAlignmentAt(row, column);
}
void KestovaListbox::CellAlignment(int64_t row, int column, Alignments alignment) {
  body().CellAlignmentAt(row, column, alignment);
}
int KestovaListbox::CellAlignmentOffset(int64_t row, int column) const {
  return body().CellAlignmentOffsetAt(row, column);
}
void KestovaListbox::CellAlignmentOffset(int64_t row, int column, int offset) {
  body().CellAlignmentOffsetAt(row, column, offset);
}
bool KestovaListbox::CellBold(int64_t row, int column) const { return body().CellBoldAt(row, column); }
void KestovaListbox::CellBold(int64_t row, int column, bool on) { body().CellBoldAt(row, column, on); }
bool KestovaListbox::CellItalic(int64_t row, int column) const {
  return body().CellItalicAt(row, column);
}
void KestovaListbox::CellItalic(int64_t row, int column, bool on) {
  body().CellItalicAt(row, column, on);
}
bool KestovaListbox::CellUnderline(int64_t row, int column) const {
  return body().CellUnderlineAt(row, column);
}
void KestovaListbox::CellUnderline(int64_t row, int column, bool on) {
  body().CellUnderlineAt(row, column, on);
}
bool KestovaListbox::CellCheck(int64_t row, int column) const {
  return body().CellCheckBoxValueAt(row, column);
}
void KestovaListbox::CellCheck(int64_t row, int column, bool on) {
  body().CellCheckBoxValueAt(row, column, on);
}
KestovaListbox::VisualStates KestovaListbox::CellState(int64_t row, int column) const {
  return body().CellCheckBoxStateAt(row, column);
}
void KestovaListbox::CellState(int64_t row, int column, VisualStates state) {
  body().CellCheckBoxStateAt(row, column, state);
}
QString KestovaListbox::CellHelpTag(int64_t row, int column) const {
  return body().CellTooltipAt(row, column);
}
void KestovaListbox::CellHelpTag(int64_t row, int column, const QString& text) {
  body().CellTooltipAt(row, column, text);
}
KestovaListbox::CellTypes KestovaListbox::CellType(int64_t row, int column) const {
  return body().CellTypeAt(row, column);
}
void KestovaListbox::CellType(int64_t row, int column, CellTypes type) {
  body().CellTypeAt(row, column, type);
}
void KestovaListbox::EditCell(int64_t row, int column) { body().EditCellAt(row, column); }
// Redraws one cell. updateRowHover uses it so that a moving pointer does not repaint the whole
// body.
void KestovaListbox::InvalidateCell(int64_t row, int column) { body().RefreshCell(row, column); }

std::optional<fw::Rect> KestovaListbox::CellBounds(int64_t row, int column) const {
  const DesktopListBox& lb = body();
  // Unlike the accessors above, this one checks its range first and answers with nothing, so
  // callers can ask about a row or column that is gone.
  if (row < 0 || row > lb.LastRowIndex()) return std::nullopt;
  if (column < 0 || column > lb.LastColumnIndex()) return std::nullopt;
  double left = 0;
  for (int i = 0; i < column; ++i) left += lb.ColumnAttributesAt(i)->WidthActual();
  // Columns of 100 and 80 scrolled sideways by 30 put column 1 at 70. The horizontal position is a
  // distance, while the vertical one below is a row number.
  left -= lb.ScrollPositionX();
  // With row 10 scrolled to the top and rows 20 high, row 12 lies at 40 and row 8 at -40. The
  // rectangle is in the body's coordinates and is not clipped, so it can lie outside what is
  // visible. The subtraction is done in whole rows before the multiplication.
  const double top = double(row - lb.ScrollPosition()) * lb.RowHeight();
  return fw::Rect(left, top, lb.ColumnAttributesAt(column)->WidthActual(), lb.RowHeight());
}

fw::Ref<fw::DesktopListBoxColumn> KestovaListbox::Column(int column) const {
  return body().ColumnAttributesAt(column);
}
KestovaListbox::Alignments KestovaListbox::ColumnAlignment(int column) const {
  return body().ColumnAlignmentAt(column);
}
void KestovaListbox::ColumnAlignment(int column, Alignments alignment) {
  body().ColumnAlignmentAt(column, alignment);
}
int KestovaListbox::ColumnAlignmentOffset(int column) const {
  return body().ColumnAlignmentOffsetAt(column);
}
void KestovaListbox::ColumnAlignmentOffset(int column, int offset) {
  body().ColumnAlignmentOffsetAt(column, offset);
}
fw::Variant KestovaListbox::ColumnTag(int column) const { return body().ColumnTagAt(column); }
void KestovaListbox::ColumnTag(int column, const fw::Variant& tag) { body().ColumnTagAt(column, tag); }
KestovaListbox::CellTypes KestovaListbox::ColumnType(int column) const {
  return body().ColumnTypeAt(column);
}
void KestovaListbox::ColumnType(int column, CellTypes type) { body().ColumnTypeAt(column, type); }
// Changes the body's columns and leaves the captions alone, unlike ColumnCount, which brings
// headersArray_ to the matching length first.
void KestovaListbox::BodyColumnCount(int count) { body().ColumnCount(count); }
int KestovaListbox::ColumnFromXY(int x, int y) const { return body().ColumnFromXY(x, y); }

bool KestovaListbox::ColumnIsHovered(int column) const {
  // The column number alone is not enough: hoverColumn_ counts only while overHeader_ is set, and
  // a disabled list shows no hover.
  return overHeader_ && column == hoverColumn_ && Enabled();
}

// ---------------------------------------------------------------------------
// 4. Events forwarded from the body
// ---------------------------------------------------------------------------

void KestovaListbox::lbBodySelectionChanged() {
  DesktopListBox& lb = body();
  // A row number outside the list, such as the -1 of no selection, gives an empty key. The key
  // stands for the row itself and so still tells it from its neighbours after rows have moved.
  const auto rowAt = [&lb](int64_t row) {
    return fw::HeldItem<fw::DesktopListBox::RowKey>(row >= 0 && row < lb.RowCount() ? lb.RowKeyAt(row)
                                                                                    : fw::DesktopListBox::RowKey());
  };
  // The body is looked up by name and may be another control than last time. A key taken from the
  // former body means nothing in this one, so the last reported number is turned into a key of the
  // present body before anything is compared.
  if (markedBody_ != &lb) {
    lastSelectedRow_ = rowAt(lastSelectedRowIndex_);
    markedBody_ = &lb;
  }
  // The number alone would miss a change. If row 3 was reported, a row is inserted above it and
  // the new row 3 is selected, the number is still 3, but the remembered row is now found at 4.
  // The count covers a selection that grows or shrinks while its index stays.
  const int64_t index = lb.SelectedRowIndex();
  // Another row at the number last reported is a change too.
  const bool changed = index != lastSelectedRowIndex_ ||
                       index != lastSelectedRow_.IndexIn(lb.RowKeys(), lastSelectedRowIndex_) ||
                       lb.SelectedRowCount() != lastSelectedRowCount_;
  // The body may raise the event with the same selection as before; onChange is kept for real
  // changes.
  if (!changed) return;
  // All three marks are stored before onChange runs. A handler that changes the selection again
  // comes back in here and must be compared with the new state, not the old one.
  lastSelectedRowIndex_ = index;
  lastSelectedRowCount_ = lb.SelectedRowCount();
  lastSelectedRow_ = rowAt(index);
  onChange();
}

void KestovaListbox::updateRowHover(int64_t row) {
  if (row == listIndexHover_) return;  // a move within the row draws nothing new
  const int64_t old = listIndexHover_;
  // Set before the cells are invalidated, so that whatever is painted next already sees the new
  // hover row.
  listIndexHover_ = row;
  const int columns = body().ColumnCount();
  // Both rows need drawing, one to gain the highlight and one to lose it: from 4 to 7 redraws the
  // cells of both, from 4 to -1 those of row 4.
  for (int c = 0; c < columns; ++c) {
    if (listIndexHover_ >= 0) InvalidateCell(listIndexHover_, c);
    if (old >= 0) InvalidateCell(old, c);
  }
}

void KestovaListbox::lbBodyMouseMove(double x, double y) {
  // Where there is no row the answer is -1, which clears the hover. It is updated before the move
  // is passed on, so onListMouseMove finds it current.
  updateRowHover(body().RowFromXY(x, y));
  onListMouseMove(x, y);
}

void KestovaListbox::onMouseExit() {
  listIndexHover_ = -1;
  if (hoverColumn_ >= 0) {
    // The handler may ask its user, and the window may close meanwhile.
    onHeaderMouseExit(hoverColumn_);
    if (fw::Closed(this)) return;
    // Kept until the handler has returned, so the column it is told about is still the hovered one
    // while it runs. After a close the list is not touched any more.
    hoverColumn_ = -1;
  }
  Refresh(false);
  // The base comes last, when the list's own hover state is already cleared.
  DesktopContainer::onMouseExit();
}

void KestovaListbox::dragOver(bool on) {
  // The flag picks the border's colour in onPaint. Laying out does not ask for that repaint, so
  // callers follow up with Refresh.
  dragOver_ = on;
  updatePositions();
}

bool KestovaListbox::lbBodyDragEnter(fw::DragItem& item, fw::DragItem::Types action) {
  return markDragEnter(item, action);
}

bool KestovaListbox::markDragEnter(fw::DragItem& item, fw::DragItem::Types action) {
  // A drag that is already marked has been asked about; it is let through without raising
  // onDragEnter a second time.
  if (dragOver_) return false;
  dragOver(true);
  Refresh(false);
  // A true from onDragEnter turns the drag away: the mark comes off again and true is handed on.
  // With false the mark stays until the drag leaves or drops.
  const bool accepted = onDragEnter(item, action);
  // The handler may have closed the list, so this is tested before any member is used again.
  if (fw::Closed(this) || !accepted) return false;
  // A refused entry gets no exit: the mark goes with it, so the next drag
  // is asked again.
  dragOver(false);
  Refresh(false);
  return true;
}

void KestovaListbox::lbBodyDragExit(fw::DragItem& item, fw::DragItem::Types action) {
  // An exit counts only for a drag that was marked, so one that was refused or has dropped reports
  // none. While overHeader_ is set the drag is still inside the list, and the mark stays.
  if (!dragOver_ || overHeader_) return;
  dragOver(false);
  Refresh(false);
  onDragExit(item, action);
}

// ---------------------------------------------------------------------------
// 5. Focus and drops
// ---------------------------------------------------------------------------

void KestovaListbox::onFocusReceived() { body().SetFocus(); }

void KestovaListbox::SetFocus() { body().SetFocus(); }

void KestovaListbox::AcceptFileDrop(const QString& fileType) {
  // Called for its check, not its result: it throws when the header is gone, before headerDrop_,
  // which was made for that canvas, is used. It also comes before the body is changed, so the type
  // is not registered on half of the list.
  header();
  headerDrop_->AcceptFileDrop(fileType);
  body().AcceptFileDrop(fileType);
}

// Registered on the body alone, as are raw data and text below; file types go to the header's
// target as well.
void KestovaListbox::AcceptPictureDrop() { body().AcceptPictureDrop(); }

void KestovaListbox::AcceptRawDataDrop(const QString& type) { body().AcceptRawDataDrop(type); }

void KestovaListbox::AcceptTextDrop() { body().AcceptTextDrop(); }

// ---------------------------------------------------------------------------
// 6. Properties of the body
// ---------------------------------------------------------------------------

fw::DesktopTextField* KestovaListbox::ActiveCell() const { return body().ActiveTextControl(); }
// hScrollVisible and vScrollVisible depend on this: when it is off, a bar that is switched on
// counts as visible without a look at the content.
bool KestovaListbox::AutoHideScrollBars() const { return body().AllowAutoHideScrollbars(); }
void KestovaListbox::AutoHideScrollBars(bool on) { body().AllowAutoHideScrollbars(on); }
bool KestovaListbox::Bold() const { return body().Bold(); }
void KestovaListbox::Bold(bool on) { body().Bold(on); }
int KestovaListbox::ColumnCount() const { return body().ColumnCount(); }

void KestovaListbox::ColumnCount(int count) {
  // One caption more than there are columns, as the header keeps them. A
  // count past what the body takes leaves them: the body refuses it next,
  // and that many captions would not fit in memory.
  if (count >= 0 && count <= DesktopListBox::kMaxColumns) {
    // Three columns keep four captions. The list is cut or filled with empty ones at its end, so
    // going from five columns to three leaves the first four of six captions as they were.
    const size_t captions = size_t(count) + 1;
    while (size_t(headersArray_.size()) > captions) headersArray_.pop_back();
    while (size_t(headersArray_.size()) < captions) headersArray_.push_back(QString());
  }
  // Called for a refused count too, so that the caller meets the body's own answer to it.
  body().ColumnCount(count);
}

bool KestovaListbox::ColumnsResizable() const { return body().AllowResizableColumns(); }
void KestovaListbox::ColumnsResizable(bool on) { body().AllowResizableColumns(on); }
QString KestovaListbox::ColumnWidths() const { return body().ColumnWidths(); }

void KestovaListbox::ColumnWidths(const QString& widths) {
  // An empty text leaves the widths as they are instead of passing it to the body.
  if (widths.isEmpty()) return;
  body().ColumnWidths(widths);
}

int KestovaListbox::DefaultRowHeight() const { return body().DefaultRowHeight(); }
void KestovaListbox::DefaultRowHeight(int height) { body().DefaultRowHeight(height); }
bool KestovaListbox::EnableDrag() const { return body().AllowRowDragging(); }
void KestovaListbox::EnableDrag(bool on) { body().AllowRowDragging(on); }
bool KestovaListbox::EnableDragReorder() const { return body().AllowRowReordering(); }
void KestovaListbox::EnableDragReorder(bool on) { body().AllowRowReordering(on); }
DesktopListBox::GridLineStyles KestovaListbox::GridLines() const { return body().GridLineStyle(); }
void KestovaListbox::GridLines(DesktopListBox::GridLineStyles style) { body().GridLineStyle(style); }
bool KestovaListbox::Hierarchical() const { return body().AllowExpandableRows(); }
void KestovaListbox::Hierarchical(bool on) { body().AllowExpandableRows(on); }
bool KestovaListbox::Italic() const { return body().Italic(); }
void KestovaListbox::Italic(bool on) { body().Italic(on); }
int64_t KestovaListbox::LastAddedIndex() const { return body().LastAddedRowIndex(); }
int64_t KestovaListbox::LastIndex() const { return body().LastRowIndex(); }
// The last index of an empty list is -1, which makes the count 0.
int64_t KestovaListbox::ListCount() const { return body().LastRowIndex() + 1; }
int64_t KestovaListbox::ListIndex() const { return body().SelectedRowIndex(); }

void KestovaListbox::ListIndex(int64_t row) {
  DesktopListBox& lb = body();
  // A row past the end is ignored and the selection stays. Negative numbers pass the test and
  // reach the body, where -1 is how no selection reads.
  if (row <= lb.LastRowIndex()) lb.SelectedRowIndex(row);
}

bool KestovaListbox::RequiresSelection() const { return body().RequiresSelection(); }
void KestovaListbox::RequiresSelection(bool on) { body().RequiresSelection(on); }
int KestovaListbox::RowHeight() const { return body().RowHeight(); }
bool KestovaListbox::ScrollbarHorizontal() const { return body().HasHorizontalScrollbar(); }
void KestovaListbox::ScrollbarHorizontal(bool on) { body().HasHorizontalScrollbar(on); }
bool KestovaListbox::ScrollbarVertical() const { return body().HasVerticalScrollbar(); }
void KestovaListbox::ScrollbarVertical(bool on) { body().HasVerticalScrollbar(on); }
// Counted in rows, while ScrollPositionX is a distance; CellBounds relies on that difference.
int64_t KestovaListbox::ScrollPosition() const { return body().ScrollPosition(); }
void KestovaListbox::ScrollPosition(int64_t row) { body().ScrollPosition(row); }
int KestovaListbox::ScrollPositionX() const { return body().ScrollPositionX(); }
void KestovaListbox::ScrollPositionX(int x) { body().ScrollPositionX(x); }
int64_t KestovaListbox::SelCount() const { return body().SelectedRowCount(); }
DesktopListBox::RowSelectionTypes KestovaListbox::SelectionType() const {
  return body().RowSelectionType();
}
void KestovaListbox::SelectionType(DesktopListBox::RowSelectionTypes type) {
  body().RowSelectionType(type);
}
bool KestovaListbox::ShowDropIndicator() const { return body().DropIndicatorVisible(); }
void KestovaListbox::ShowDropIndicator(bool on) { body().DropIndicatorVisible(on); }
// The tab stop is the body's, because the frame around it takes no focus.
bool KestovaListbox::TabStop() const { return body().AllowTabStop(); }
void KestovaListbox::TabStop(bool on) { body().AllowTabStop(on); }
QString KestovaListbox::TextFont() const { return body().FontName(); }
void KestovaListbox::TextFont(const QString& name) { body().FontName(name); }
// The body keeps a fractional size, and the fraction is cut off here: 12.7 reads as 12. Writing
// that value back would therefore change the font.
int64_t KestovaListbox::TextSize() const { return fw::TruncToInt64(body().FontSize()); }
// Passes through single precision, which holds whole numbers exactly up to 16777216; beyond that a
// size may be rounded, 16777217 becoming 16777216.
void KestovaListbox::TextSize(int64_t size) { body().FontSize(double(float(size))); }
fw::Graphics::FontUnits KestovaListbox::TextUnit() const { return body().FontUnit(); }
void KestovaListbox::TextUnit(fw::Graphics::FontUnits unit) { body().FontUnit(unit); }
bool KestovaListbox::Underline() const { return body().Underline(); }
void KestovaListbox::Underline(bool on) { body().Underline(on); }
