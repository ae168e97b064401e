#pragma once
// KestovaTreeView: a multi-column tree view. Each node of the tree
// (KestovaTreeViewNode) is one row with an expander, an optional check box,
// an icon, its text, further column texts, a count badge and remove and
// reorder handles, under an optional header band. Two scroll bars (children
// of the control, laid over its right and bottom edges) and an in-place
// text field (on the window) are made when the control opens.
//
// The tree itself, its orders, queries and JSON form are KestovaTreeViewModel;
// this class adds the window: properties, the column widths, the row
// geometry and hit tests, selection, checking, badges, scrolling, the
// pointer, the keys, in-place editing and moving nodes by their handle.
//
// Rhythm. A paint's layout step (takeLayout) takes the display order
// (flattenedNodeList_ and each node's VisibleIndex, as the model
// describes); layout() computes from that snapshot, the size, the scale
// factor and the scroll positions the vertical range (ScrollMax), the
// horizontal one (ScrollMaxH, device pixels) and every listed row's Bounds
// (rows are uniform, so the row under a point is arithmetic), and it is
// read by painting and by hit testing. The pointer remembers one hovered
// and one pressed Hit (a row and its Part); the rows moving under a still
// pointer (a scroll, or a paint that lays them out otherwise: a drop, an
// expansion, a change of the nodes or columns) find the hovered Hit again
// where the pointer rests, as a move would. The wheel scrolls nothing while
// the in-place editor is open, so the field stays over its node.
// A node's Bounds are those of the latest layout: read layout() first.
// The bars follow the layout after each paint (UpdateScrollbar); each bar
// has one guard, set only while a write of the control's own changes that
// bar's value and cleared by the notification it causes, so the user's
// scrolling is never dropped.
//
// Repaints. Node reports (UpdateProperty), Invalidate/InvalidateAll with
// True, ForcePaint, Style, HeaderAlignment, ShowBorder, ScrollTo, ColumnWidth
// assignment and DoDeselectAll ask for a repaint whatever LockUpdate holds;
// every other change asks only while LockUpdate is False.

#include "controls/treeview/KestovaTreeViewModel.h"
#include "foundation/base/KestovaHoverExit.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaTreeView : public KestovaSuite::BaseCanvas, public KestovaTreeViewModel {
 public:
  using NodeRef = KestovaTreeViewModel::NodeRef;
  using NodeList = KestovaTreeViewModel::NodeList;

  enum class Styles : int64_t { Modern = 0, Classic = 1, Dark = 2 };
  enum class Alignments : int64_t { Left = 0, Center = 1, Right = 2 };
  enum class DropPositions : int64_t { Before = 0, Inside = 1, After = 2 };

  // Sizes of what opening makes.
  static constexpr int kBarThickness = 18;
  static constexpr int kBarLength = 100;
  static constexpr int kEditorWidth = 80;
  static constexpr int kEditorHeight = 22;

  KestovaTreeView();
  ~KestovaTreeView() override;

  // ---- Events (raised only when handled) ---------------------------------------
  fw::Event<void(int64_t column)> ColumnResized;
  // True: the owner drew the row background.
  fw::Event<bool(const NodeRef& node, fw::Graphics& g)> DrawNodeBackground;
  // True: the owner drew the text. column: 1 for the main cell and the
  // first extra column, one more for each further column.
  fw::Event<bool(const NodeRef& node, int64_t column, fw::Graphics& g, const QString& text, int64_t x, int64_t y,
                 int64_t width)>
      DrawNodeText;
  fw::Event<bool(double x, double y)> MouseDown;
  fw::Event<void(const NodeRef& node, double x, double y)> MouseDrag;
  fw::Event<void(const NodeRef& node)> MouseEnterNode;
  fw::Event<void(const NodeRef& node)> MouseExitNode;
  fw::Event<void(double x, double y)> MouseUp;
  fw::Event<bool(const NodeRef& node)> NodeCollapse;
  fw::Event<void(const NodeRef& node)> NodeDoubleClick;
  fw::Event<bool(const NodeRef& node, const NodeRef& target, DropPositions position)> NodeDrag;
  fw::Event<bool(const NodeRef& node, const NodeRef& target, DropPositions position)> NodeDrop;
  fw::Event<void(const NodeRef& node)> NodeEditBegin;
  fw::Event<void(const NodeRef& node)> NodeEditCanceled;
  fw::Event<void(const NodeRef& node)> NodeEditComplete;
  fw::Event<bool(const NodeRef& node)> NodeExpand;
  fw::Event<void(const NodeList& selected)> NodeMultiselectionChange;
  fw::Event<bool(const NodeRef& node)> NodeRemove;
  // The node, or Nil after a click that deselected every node.
  fw::Event<void(const NodeRef& node)> NodeSelectionChange;
  fw::Event<void(const NodeRef& node)> NodeValueChange;
  // (Opening is the framework's own event: raised first thing at opening.)
  fw::Event<void(const NodeRef& node)> RightClick;
  fw::Event<void()> SelectionChanged;

  // Whether the owner handles the event of that name (ignoring case).
  bool IsEventImplemented(const QString& name) const;

  // ---- Behaviour -----------------------------------------------------------------
  bool AllowColumnResize() const { return allowColumnResize_; }
  void AllowColumnResize(bool v) { allowColumnResize_ = v; }
  bool AllowDeselect() const { return allowDeselect_; }
  void AllowDeselect(bool v) { setProperty(allowDeselect_, v, KestovaSuite::Dirty::Repaint, unlessLocked()); }
  bool CanDrag() const { return canDrag_; }
  void CanDrag(bool v) { canDrag_ = v; }
  bool CustomColors() const { return customColors_; }
  void CustomColors(bool v) { setRowProperty(customColors_, v); }
  // Acts on every call: the icons are rebuilt at the next paint (unless True).
  bool CustomPictures() const { return customPictures_; }
  void CustomPictures(bool v);
  bool FullRowSelect() const { return fullRowSelect_; }
  void FullRowSelect(bool v) { setRowProperty(fullRowSelect_, v); }
  // Acts on every call: deselects everything, selects the row at the
  // display index (none outside the rows) and raises NodeSelectionChange
  // for the old and the new row (when rows) and SelectionChanged, also for
  // the current value. Never scrolls. The current row holds its node: a
  // node folded, unfolded, added or removed above it leaves it on that node
  // (at its display index of the last paint), and there is no current row
  // (-1) while that order does not list the node. An index that names no
  // row is kept as given. A NodeSelectionChange handler that sets ListIndex
  // itself (keeping the user on the node left) has the last word: the set
  // it interrupted goes no further.
  int64_t ListIndex() const;
  void ListIndex(int64_t i);
  // False repaints on every call; True asks for nothing.
  bool LockUpdate() const { return lockUpdate_; }
  void LockUpdate(bool v);
  // False keeps a selection of several nodes as it is.
  bool MultiSelect() const { return multiSelect_; }
  void MultiSelect(bool v) { setProperty(multiSelect_, v, KestovaSuite::Dirty::Repaint, unlessLocked()); }
  // Acts on every call: Modern sets childOffset_ to 5, Classic to 20, Dark
  // leaves it; has the icons rebuilt and repaints whatever LockUpdate holds.
  Styles Style() const { return style_; }
  void Style(Styles v);

  // ---- Layout and text -------------------------------------------------------------
  int64_t RowHeight() const { return rowHeight_; }
  void RowHeight(int64_t v);
  // Stored as given (0 becomes 1); read as 1 below 1. Rebuilds the column
  // widths at the current width on every call.
  int64_t ColumnCount() const { return columnCount_ > 0 ? columnCount_ : 1; }
  void ColumnCount(int64_t v);
  // Tab-separated entries: points, a percentage ("25%") of the width, or
  // empty (a share of what the others leave). Rebuilds the column widths
  // at the current width on every call; a later resize does not.
  const QString& ColumnWidths() const { return columnWidths_; }
  void ColumnWidths(const QString& v);
  // Only the user's dragging of a column edge obeys these; negative
  // maximum: no limit.
  int64_t ColumnWidthMinimum() const { return columnWidthMinimum_; }
  void ColumnWidthMinimum(int64_t v) { columnWidthMinimum_ = v; }
  int64_t ColumnWidthMaximum() const { return columnWidthMaximum_; }
  void ColumnWidthMaximum(int64_t v) { columnWidthMaximum_ = v; }
  bool HasHeader() const { return hasHeader_; }
  void HasHeader(bool v) { setProperty(hasHeader_, v, KestovaSuite::Dirty::Layout, unlessLocked()); }
  int64_t HeaderHeight() const { return headerHeight_; }
  void HeaderHeight(int64_t v) { setProperty(headerHeight_, v, KestovaSuite::Dirty::Layout, unlessLocked()); }
  const QString& HeaderText() const { return headerText_; }
  void HeaderText(const QString& v) { setProperty(headerText_, v, KestovaSuite::Dirty::Picture, unlessLocked()); }
  Alignments HeaderAlignment() const { return headerAlignment_; }
  void HeaderAlignment(Alignments v) { setProperty(headerAlignment_, v, KestovaSuite::Dirty::Picture); }
  const QString& HeaderTextFont() const { return headerTextFont_; }
  void HeaderTextFont(const QString& v) {
    setProperty(headerTextFont_, v, KestovaSuite::Dirty::Picture, unlessLocked());
  }
  int64_t HeaderTextSize() const { return headerTextSize_; }
  void HeaderTextSize(int64_t v) { setProperty(headerTextSize_, v, KestovaSuite::Dirty::Picture, unlessLocked()); }
  const QString& RowTextFont() const { return rowTextFont_; }
  void RowTextFont(const QString& v) { setRowProperty(rowTextFont_, v); }
  // 0: the style's size, stored by the first row drawn (14 Modern, else 12).
  int64_t RowTextSize() const { return rowTextSize_; }
  void RowTextSize(int64_t v) { setRowProperty(rowTextSize_, v); }
  bool ShowBorder() const { return showBorder_; }
  void ShowBorder(bool v) { setProperty(showBorder_, v, KestovaSuite::Dirty::Picture); }

  // ---- Colours (used only while CustomColors is True) ------------------------------
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v) { setRowProperty(backgroundColor_, v); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v) { setRowProperty(borderColor_, v); }
  fw::Color HeaderColor() const { return headerColor_; }
  void HeaderColor(fw::Color v) { setProperty(headerColor_, v, KestovaSuite::Dirty::Picture, unlessLocked()); }
  fw::Color HeaderTextColor() const { return headerTextColor_; }
  void HeaderTextColor(fw::Color v) {
    setProperty(headerTextColor_, v, KestovaSuite::Dirty::Picture, unlessLocked());
  }
  fw::Color RowColor() const { return rowColor_; }
  void RowColor(fw::Color v) { setRowProperty(rowColor_, v); }
  fw::Color RowColorAlt() const { return rowColorAlt_; }
  void RowColorAlt(fw::Color v) { setRowProperty(rowColorAlt_, v); }
  fw::Color RowTextColor() const { return rowTextColor_; }
  void RowTextColor(fw::Color v) { setRowProperty(rowTextColor_, v); }
  fw::Color RowHoverColor() const { return rowHoverColor_; }
  void RowHoverColor(fw::Color v) { setRowProperty(rowHoverColor_, v); }
  fw::Color RowHoverTextColor() const { return rowHoverTextColor_; }
  void RowHoverTextColor(fw::Color v) { setRowProperty(rowHoverTextColor_, v); }
  fw::Color SelectedRowColor() const { return selectedRowColor_; }
  void SelectedRowColor(fw::Color v) { setRowProperty(selectedRowColor_, v); }
  fw::Color SelectedRowTextColor() const { return selectedRowTextColor_; }
  void SelectedRowTextColor(fw::Color v) { setRowProperty(selectedRowTextColor_, v); }
  fw::Color NotificationColor() const { return notificationColor_; }
  void NotificationColor(fw::Color v) { setRowProperty(notificationColor_, v); }
  fw::Color NotificationTextColor() const { return notificationTextColor_; }
  void NotificationTextColor(fw::Color v) { setRowProperty(notificationTextColor_, v); }
  // Tints of the built-in icons: they show at the next rebuild of the icons.
  fw::Color CheckColor() const { return checkColor_; }
  void CheckColor(fw::Color v) { setRowProperty(checkColor_, v); }
  fw::Color CheckHoverColor() const { return checkHoverColor_; }
  void CheckHoverColor(fw::Color v) { setRowProperty(checkHoverColor_, v); }
  fw::Color CheckSelectedColor() const { return checkSelectedColor_; }
  void CheckSelectedColor(fw::Color v) { setRowProperty(checkSelectedColor_, v); }
  fw::Color ExpanderColor() const { return expanderColor_; }
  void ExpanderColor(fw::Color v) { setRowProperty(expanderColor_, v); }
  fw::Color ExpanderHoverColor() const { return expanderHoverColor_; }
  void ExpanderHoverColor(fw::Color v) { setRowProperty(expanderHoverColor_, v); }
  fw::Color ExpanderSelectedColor() const { return expanderSelectedColor_; }
  void ExpanderSelectedColor(fw::Color v) { setRowProperty(expanderSelectedColor_, v); }
  fw::Color RemoveColor() const { return removeColor_; }
  void RemoveColor(fw::Color v) { setRowProperty(removeColor_, v); }
  fw::Color RemoveHoverColor() const { return removeHoverColor_; }
  void RemoveHoverColor(fw::Color v) { setRowProperty(removeHoverColor_, v); }
  fw::Color RemoveSelectedColor() const { return removeSelectedColor_; }
  void RemoveSelectedColor(fw::Color v) { setRowProperty(removeSelectedColor_, v); }
  fw::Color ReorderColor() const { return reorderColor_; }
  void ReorderColor(fw::Color v) { setRowProperty(reorderColor_, v); }
  fw::Color ReorderHoverColor() const { return reorderHoverColor_; }
  void ReorderHoverColor(fw::Color v) { setRowProperty(reorderHoverColor_, v); }
  fw::Color ReorderSelectedColor() const { return reorderSelectedColor_; }
  void ReorderSelectedColor(fw::Color v) { setRowProperty(reorderSelectedColor_, v); }

  // ---- Icons (Nil until the first paint builds them, unless CustomPictures) --------
  // Each assignment has the icons rebuilt at the next paint unless
  // CustomPictures is True.
  using PictureRef = fw::Ref<fw::Picture>;
  const PictureRef& IconChecked() const { return iconChecked_; }
  void IconChecked(PictureRef v) { setIcon(iconChecked_, std::move(v)); }
  const PictureRef& IconCheckedHover() const { return iconCheckedHover_; }
  void IconCheckedHover(PictureRef v) { setIcon(iconCheckedHover_, std::move(v)); }
  const PictureRef& IconCheckedSelected() const { return iconCheckedSelected_; }
  void IconCheckedSelected(PictureRef v) { setIcon(iconCheckedSelected_, std::move(v)); }
  const PictureRef& IconUnchecked() const { return iconUnchecked_; }
  void IconUnchecked(PictureRef v) { setIcon(iconUnchecked_, std::move(v)); }
  const PictureRef& IconUncheckedHover() const { return iconUncheckedHover_; }
  void IconUncheckedHover(PictureRef v) { setIcon(iconUncheckedHover_, std::move(v)); }
  const PictureRef& IconUncheckedSelected() const { return iconUncheckedSelected_; }
  void IconUncheckedSelected(PictureRef v) { setIcon(iconUncheckedSelected_, std::move(v)); }
  const PictureRef& IconFolderCollapsed() const { return iconFolderCollapsed_; }
  void IconFolderCollapsed(PictureRef v) { setIcon(iconFolderCollapsed_, std::move(v)); }
  const PictureRef& IconFolderCollapsedHover() const { return iconFolderCollapsedHover_; }
  void IconFolderCollapsedHover(PictureRef v) { setIcon(iconFolderCollapsedHover_, std::move(v)); }
  const PictureRef& IconFolderCollapsedSelected() const { return iconFolderCollapsedSelected_; }
  void IconFolderCollapsedSelected(PictureRef v) { setIcon(iconFolderCollapsedSelected_, std::move(v)); }
  const PictureRef& IconFolderExpanded() const { return iconFolderExpanded_; }
  void IconFolderExpanded(PictureRef v) { setIcon(iconFolderExpanded_, std::move(v)); }
  const PictureRef& IconFolderExpandedHover() const { return iconFolderExpandedHover_; }
  void IconFolderExpandedHover(PictureRef v) { setIcon(iconFolderExpandedHover_, std::move(v)); }
  const PictureRef& IconFolderExpandedSelected() const { return iconFolderExpandedSelected_; }
  void IconFolderExpandedSelected(PictureRef v) { setIcon(iconFolderExpandedSelected_, std::move(v)); }
  const PictureRef& IconRemove() const { return iconRemove_; }
  void IconRemove(PictureRef v) { setIcon(iconRemove_, std::move(v)); }
  const PictureRef& IconRemoveHover() const { return iconRemoveHover_; }
  void IconRemoveHover(PictureRef v) { setIcon(iconRemoveHover_, std::move(v)); }
  const PictureRef& IconRemoveSelected() const { return iconRemoveSelected_; }
  void IconRemoveSelected(PictureRef v) { setIcon(iconRemoveSelected_, std::move(v)); }
  const PictureRef& IconReorder() const { return iconReorder_; }
  void IconReorder(PictureRef v) { setIcon(iconReorder_, std::move(v)); }
  const PictureRef& IconReorderHover() const { return iconReorderHover_; }
  void IconReorderHover(PictureRef v) { setIcon(iconReorderHover_, std::move(v)); }
  const PictureRef& IconReorderSelected() const { return iconReorderSelected_; }
  void IconReorderSelected(PictureRef v) { setIcon(iconReorderSelected_, std::move(v)); }

  // ---- Scrolling ---------------------------------------------------------------------
  // Points. Clamped to 0 .. ScrollMax on assignment and by the layout.
  int64_t ScrollPosition() const;
  void ScrollPosition(int64_t v);
  // Points: how far the rows of the last paint's display order overflow
  // the visible height (0 when they fit). Assigning does nothing.
  int64_t ScrollMax() const;
  void ScrollMax(int64_t) {}
  // Device pixels. Clamped to 0 .. ScrollMaxH.
  int64_t ScrollPositionH() const;
  void ScrollPositionH(int64_t v);
  // Device pixels: (the columns' total width - the visible width, less a
  // shown vertical bar) x scale factor, 0 when the columns fit. Assigning
  // does nothing.
  int64_t ScrollMaxH() const;
  void ScrollMaxH(int64_t) {}

  // ---- Attached controls (made at opening) ----------------------------------------
  // Assigning detaches and hides the previous one (it stays where it is),
  // then places and wires the new one; Nil attaches none.
  fw::DesktopScrollbar* VerticalScroll() const { return verticalScroll_.data(); }
  void VerticalScroll(fw::DesktopScrollbar* bar);
  fw::DesktopScrollbar* HorizontalScroll() const { return horizontalScroll_.data(); }
  void HorizontalScroll(fw::DesktopScrollbar* bar);
  fw::DesktopTextField* Editor() const { return editor_.data(); }
  void Editor(fw::DesktopTextField* field);

  // ---- Columns -------------------------------------------------------------------------
  // The computed width of a column (points); 0 outside the computed columns.
  virtual int64_t ColumnWidth(int64_t index) const;
  // Sets one computed width (not clamped) and repaints, also while locked;
  // outside the computed columns nothing happens. The next assignment of
  // ColumnCount or ColumnWidths recomputes it from the text.
  virtual void ColumnWidth(int64_t index, int64_t value);
  // The column under x (points), horizontal scrolling applied: a column owns
  // its right edge, not its left; 0 when none does.
  virtual int64_t GetColumnFromX(int64_t x) const;

  // ---- Hit tests (the row geometry of the layout) ---------------------------------
  // The row whose Bounds hold the point (edges included; a point on the
  // line between two rows belongs to the upper); Nil above HeaderHeight
  // while the header is shown, and outside every row.
  virtual NodeRef GetNodeFromXY(int64_t x, int64_t y) const;
  // The same for the row spanning the height y, whatever x.
  virtual NodeRef GetNodeFromY(int64_t y) const;

  // ---- Row parts (the layout's, read by painting and by the pointer) --------------
  // The parts of a row's main cell. Text is the cell the in-place editor
  // covers; a press there is one on the Row.
  enum class Part { None, Row, Expander, CheckBox, RemoveButton, ReorderHandle, Text };
  // Where part lies in node's row, relative to the row (points), from the
  // node's values, its depth, the first column's width, the look, the icons
  // and the vertical bar as they are now; Nil when the row shows no such
  // part (for None and Row always). A missing icon leaves its part out (with
  // CustomPictures True; the built-in icons are all there once built).
  std::optional<fw::Rect> PartBounds(const NodeRef& node, Part part) const;

  // ---- Selection, checking and badges ---------------------------------------------
  // Deselects every node of the tree, collapsed or not; repaints (also while
  // locked) when any was selected. No event.
  virtual void DeselectAll();
  // Selects every node, collapsed or not, whatever MultiSelect says. No event.
  virtual void SelectAll();
  // Sets Selected and expands every ancestor (also for False). Nil: nothing.
  virtual void SetNodeSelected(const NodeRef& node, bool selected);
  // The node found by text (the key as text) or by tag; none: nothing.
  virtual void SetNodeSelected(const fw::Variant& key, bool selected, bool matchByText);
  // Sets Checked on the node found as for SetNodeSelected, whatever its
  // CanCheck. No event; the ancestors stay as they are.
  virtual void SetNodeChecked(const fw::Variant& key, bool checked, bool matchByText);
  virtual void SetNodeNotifications(const NodeRef& node, int64_t count);
  // By display index; outside the rows nothing happens.
  virtual void SetNodeNotifications(int64_t index, int64_t count);
  // Expands the node's ancestors and scrolls its row (by its VisibleIndex
  // of the last paint) to the top as far as the range allows; repaints
  // also while locked. Nil raises NilObjectException.
  virtual void ScrollTo(const NodeRef& node);

  // ---- In-place editing ------------------------------------------------------------
  // Opens the editor on the node of the current row; none: nothing. Does
  // not ask CanEdit.
  virtual void EditCurrentNode();
  // Lays the editor over the node's text cell (PartBounds Text, in its row
  // of the layout; kept where it was for a node never laid out), fills it with the node's text, selected,
  // gives it the focus and raises NodeEditBegin. Neither CanEdit nor Enabled
  // is asked; Nil, or no editor: nothing. An open edit moves to the node
  // without ending.
  virtual void EditNode(const NodeRef& node);

  // ---- Iteration over the root nodes (one cursor) ---------------------------------
  KestovaTreeView& Iterator() { return *this; }
  bool MoveNext();
  // The root at the cursor; Nil past the last root; OutOfBoundsException
  // before the first MoveNext.
  NodeRef Value() const;
  KestovaSelfIterator<KestovaTreeView, NodeRef> begin() { return KestovaSelfIterator<KestovaTreeView, NodeRef>(this); }
  KestovaSelfIterator<KestovaTreeView, NodeRef> end() { return {}; }

  // ---- Node reports ------------------------------------------------------------------
  // Every report repaints, also while locked; the node dropped its own row
  // picture where its row changed.
  void UpdateProperty(const fw::Variant& sender, const QString& key) override;
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& sender, const fw::Variant& value) override;

  // ---- Colour and icon helpers -------------------------------------------------------
  // Red, green and blue moved by amount, each held to 0-255; alpha kept.
  static fw::Color Darken(fw::Color c, int64_t amount);
  static fw::Color Lighten(fw::Color c, int64_t amount);
  // The Base64 PNG's silhouette in colour c at the PNG's own pixel size,
  // as opaque as the PNG is dark over white. UnsupportedFormatException when
  // the text is no readable image.
  static fw::Ref<fw::Picture> Icon_Draw(const QString& data, fw::Color c);

 protected:
  // ---- Geometry --------------------------------------------------------------------------
  struct Layout {
    double scale = 1;
    int64_t rows = 0;             // rows of the display order of the last paint
    int64_t firstTopPx = 0;       // top of row 0 before scrolling (pixels): the header band
    int64_t rowPx = 0;            // one row, trunc(RowHeight x scale) pixels
    int64_t rowHeight = 0;        // points
    int64_t scrollMax = 0;        // points
    int64_t scrollPosition = 0;   // points, within 0 .. scrollMax
    int64_t scrollMaxH = 0;       // device pixels
    int64_t scrollPositionH = 0;  // device pixels, within 0 .. scrollMaxH
    double rowLeft = 0;           // every row's Left and Width (points)
    double rowWidth = 0;
    bool verticalShown = false;   // the vertical bar is attached and has a range
    // Row i's rectangle in the control (points).
    fw::Rect Row(int64_t i) const;
    // The first row whose rectangle spans the height y; -1 when none.
    int64_t RowAt(double y) const;
  };
  const Layout& layout() const;
  // The layout of a paint: the display order taken now (no rows while the
  // control has no pixel), then the rows laid out from it.
  const Layout& takeLayout();

  // Opening: the owner's Opening, then the bars and the field.
  void onOpening() override;
  // Builds the icons when they are stale, shows the picture of Repaint and
  // veils a disabled control; the bars follow after the paint.
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;
  void onScaleFactorChanged(double newScaleFactor) override;

  // ---- Pointer (KestovaTreeViewInput.cpp) ------------------------------------------
  // Click and drag are told apart by distance alone: a release less than
  // half a row from the press is a click, judged at the release point.
  // Modifier keys are those of the event being handled.
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (the tree disabled, hidden or
  // covered while it was held): the gesture goes back to rest with nothing
  // dropped, resized or clicked, and no MouseUp.
  void onPressLost() override;
  // The tree disabled or hidden with an edit open: the edit ends as the
  // editor's loss of the focus ends it, its text dropped.
  void onOutOfReach() override;
  void onMouseMove(double x, double y) override;
  void onMouseEnter() override {}
  void onMouseExit() override;
  void onDoublePressed(double x, double y) override;
  // A framework drag over the tree moves the hover to the row under it;
  // the tree takes no such item and never refuses one here.
  bool onDragOver(double x, double y, fw::DragItem& item, fw::DragItem::Types action) override;
  // Moves node before, into or after target (Nil target: the start or end
  // of the root list) unless the owner's NodeDrop answers True. A target
  // that is the node or lies below it, Inside without a target and a
  // position outside the three change nothing and raise nothing. Answers
  // whether the tree moved the node (not when NodeDrop took the drop);
  // NodeDrop's handler may close its window, so the caller asks after it.
  bool DoDrop(const NodeRef& node, const NodeRef& target, DropPositions position);

  // ---- Keys (KestovaTreeViewKeys.cpp) ------------------------------------------------
  // Every key is taken at the press; the tree acts at the release. Return
  // that opens the current node's editor, as the editor's own Return and
  // Escape, presses no styled default button of the window.
  bool onKeyDown(const QString& key) override;
  void onKeyUp(const QString& key) override;
  // Control with "a" is the tree's Select All, not the Edit menu's.
  bool takesControlKey(const QString& key) const override;

  // ---- Drawing (KestovaTreeViewDrawing.cpp, KestovaTreeViewIcons.cpp) -------------
  // Every picture here is in device pixels: s = ScaleFactor pixels a point.
  //
  // The picture of the control: trunc(Width x s) x trunc(Height x s) pixels
  // (the part in view when that is larger than a picture can be), Nil when
  // a side has no pixel. Takes the layout of a paint (takeLayout) and
  // builds the six child tabs first; then background, the rows in view, the drop mark, the
  // Classic tree lines, the border and the header.
  fw::Ref<fw::Picture> Repaint();
  // The rows whose top lies in the control, each from its cached picture,
  // drawn again only when dropped or drawn for another place, part, height,
  // scale or drawing stamp. A row is drawn alone: its depth and first and
  // last flags come from its Parent links. g draws in the control's pixels.
  virtual void paintRows(fw::Graphics& g, const Layout& L);
  // One cell of node's row in the current look: the main cell (isColumn
  // False; width in points, indentation in points) or the cell of extra
  // column columnIndex + 1 (width in pixels). trunc(RowHeight x s) high,
  // transparent where nothing is painted; Nil for a width of 0 or a Style
  // outside the three looks. The main cell stores XOffset; its parts
  // are those of cellParts.
  fw::Ref<fw::Picture> DrawNode(const NodeRef& node, int64_t indentation, bool isLast, bool isFirst, int64_t width,
                                bool isColumn, int64_t columnIndex);
  // The header band of the current look, trunc(Width x s) x
  // trunc(HeaderHeight x s); Nil outside the three looks or without a pixel.
  fw::Ref<fw::Picture> DrawHeader();
  // A badge: an oval width x height showing count ("!" from 10 on).
  fw::Ref<fw::Picture> DrawNotification(int64_t count, int64_t width, int64_t height);
  // Fills all of g with lines from color2 (top or left) to color1.
  void DrawGradient(fw::Graphics& g, fw::Color color1, fw::Color color2, bool vertical);
  // The Modern look's corner pieces at a child group's first and last row,
  // trunc(5 x s) square, in the normal, hover and selected colours.
  fw::Ref<fw::Picture> DrawChildTab();
  fw::Ref<fw::Picture> DrawChildTabHover();
  fw::Ref<fw::Picture> DrawChildTabSelected();
  fw::Ref<fw::Picture> DrawChildTabBottom();
  fw::Ref<fw::Picture> DrawChildTabBottomHover();
  fw::Ref<fw::Picture> DrawChildTabBottomSelected();
  // The mark of a reorder drag (nothing without one), after NodeDrag.
  void DrawDropZone(fw::Graphics& g);
  // The Classic look's lines from each open parent to its children.
  void drawStructureClassic(fw::Graphics& g);
  // Builds the eighteen icons from the glyphs for the look, the scale and
  // the tints (nothing while CustomPictures is True).
  void LoadPictures();

  // Made by Repaint before anything is drawn.
  fw::Ref<fw::Picture> childTab_, childTabHover_, childTabSel_, childTabBottom_, childTabBottomHover_, childTabBottomSel_;
  // How many row pictures have been drawn; for tests and benchmarks.
  int64_t rowsRendered_ = 0;

  // ---- Repaint requests ----------------------------------------------------------------
  void refreshUnlessLocked() override;
  KestovaSuite::Repaint unlessLocked() const {
    return lockUpdate_ ? KestovaSuite::Repaint::None : KestovaSuite::Repaint::Later;
  }
  // Drops the row picture of node and of its ancestors; Nil does nothing.
  void Invalidate(const NodeRef& node, bool refresh);
  // Drops the row picture of every displayed node (and their ancestors').
  void InvalidateAll(bool refresh);
  void ForcePaint();

  // ---- Row parts ---------------------------------------------------------------------------
  // One part of a main cell: its top-left corner in the cell's pixels, and
  // its rectangle in the row (points).
  struct Slot {
    int64_t x = 0, y = 0;
    fw::Rect bounds;
  };
  // A cell W x H pixels at indentation points, as its painter draws it.
  struct CellParts {
    int64_t indent = 0;    // the indentation in pixels
    std::optional<Slot> expander, checkBox, removeButton, reorderHandle;  // main cell only
    int64_t iconX = 0;     // pixels: the node's icon (when it has one)
    int64_t contentX = 0;  // pixels: where the text's place starts
    int64_t right = 0;     // pixels: where the text's place ends
    std::optional<fw::Rect> text;  // main cell only: the editor's cell in the row (points)
  };
  // The cell's parts in the current look, scale and icons; no slots for an
  // extra column's cell (isColumn) or a look outside the three.
  CellParts cellParts(const KestovaTreeViewNode& node, int64_t indentation, int64_t W, int64_t H, bool isColumn) const;
  // The main cell of node's row as the rows are laid out now; Nil when the
  // first column has no pixel or the rows none.
  std::optional<CellParts> rowParts(const KestovaTreeViewNode& node) const;
  // A row and the part of it under the pointer.
  struct Hit {
    NodeRef node;
    Part part = Part::None;
    bool operator==(const Hit&) const = default;
  };
  // How partAt reads a point.
  enum class Probe {
    // Every part on both axes, edges included: the check box, the remove
    // button, the expander and the reorder handle before the Row; None off
    // the row.
    Pointer,
    // A press: the reorder handle alone, by its columns only and strictly
    // inside them (the row's height is not asked); else None.
    Press,
  };
  // The part of node's row under the point (points in the control), its
  // row taken where the layout has it; the Hit names node even for None.
  // Nil node: no Hit.
  Hit partAt(const NodeRef& node, double x, double y, Probe probe = Probe::Pointer) const;

  // ---- Columns -----------------------------------------------------------------------------
  void GetColumnWidths();
  int64_t GetTotalColWidths() const;
  // On the four-point grip just inside a column's right edge.
  bool isOverColumnBoundary(int64_t x) const;

  // ---- Selection -----------------------------------------------------------------------
  void DoDeselectAll();
  // Every descendant selected, each after its own descendants. Nil raises
  // NilObjectException.
  void selectChildren(const NodeRef& node);
  void SelectByIndex(int64_t index);
  // Selects rows first to last (keep: beside the selection) and tells the
  // owner; answers whether it selected (not for a range outside the rows).
  // The owner's handlers may close the window: the caller asks after it.
  bool SelectRange(int64_t first, int64_t last, bool keep);
  // Tells NodeMultiselectionChange's handler the selection.
  void MultiselectNotify();
  // First and last selected display index (X, Y); -1 for none.
  fw::Point GetSelBounds() const;

  // ---- Scrolling ------------------------------------------------------------------------
  void UpdateScrollbar();
  void ScrollChange(fw::DesktopScrollbar& bar);
  void ScrollChangeH(fw::DesktopScrollbar& bar);

  // ---- The in-place editor's handlers (KestovaTreeViewKeys.cpp) ---------------------
  // Tab, Return and Escape are the tree's: the field never types them.
  bool EditorKeyDown(const QString& key);
  // Return commits, Escape cancels, Tab commits and edits the next row
  // (Shift: the previous), counted from the current row.
  void EditorKeyUp(const QString& key);
  // Ends an open edit silently: the typed text is dropped.
  void EditorLostFocus();

  // ---- State shared with the drawing and the input ----------------------------------
  std::vector<int64_t> colWidth_;
  int64_t childOffset_ = 5;
  bool refreshPics_ = false;
  // The row the last move found (the press and the release act on it,
  // their parts judged at their own points), and the reorder handle a
  // press took (its node is the one a reorder drag moves), until the
  // release.
  Hit hovered_, pressed_;
  // A move reporting the part the pointer left, and whether the pointer
  // left the control meanwhile (a handler's question took it).
  KestovaSuite::HoverExit hoverExit_;
  bool mouseButtonRight_ = false;
  int64_t dragStartX_ = 0, dragStartY_ = 0;
  int64_t lastDragX_ = 0, lastDragY_ = 0;
  // A press took a reorder handle: the gesture is a reorder drag.
  bool reorderPressed() const { return pressed_.part == Part::ReorderHandle; }
  NodeRef dragItem_;
  // The node while the tree still holds it (anywhere, shown or folded
  // away), Nil once the program has taken it out or reloaded the tree.
  NodeRef heldNode(const NodeRef& node) const;
  bool isDraggingResize_ = false;
  int64_t dragColumnIndex_ = -1;
  // The anchor of Control+Shift clicks: its display index when set, and
  // the node it named then, whose index counts (none when it is not listed).
  int64_t lastSel_ = 0;
  NodeRef lastSelNode_;
  int64_t anchorRow() const;
  NodeRef lastEditNode_;
  int64_t iterationIndex_ = -1;
  // One guard per bar: its value is being written by the control.
  bool guardVertical_ = false;
  bool guardHorizontal_ = false;

 private:
  template <typename T, typename V>
  void setRowProperty(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    InvalidateAll(false);
    invalidate(KestovaSuite::Dirty::Picture, unlessLocked());
  }
  void setIcon(PictureRef& field, PictureRef value);
  // The latest generation of the eighteen mark pictures.
  uint64_t marksGeneration() const;
  // ---- Drawing helpers (KestovaTreeViewDrawing.cpp) ----
  // The row picture of node at display index, drawn again when stale.
  const fw::Ref<fw::Picture>& rowPicture(const NodeRef& node, int64_t index, int partX, int partWidth, int height);
  // One cell into g, its top-left corner at g's origin, W x H pixels.
  void paintCell(fw::Graphics& g, const NodeRef& node, int64_t indentation, bool isLast, bool isFirst, int64_t W,
                 int64_t H, bool isColumn, int64_t columnIndex);
  int64_t drawNodeIcon(fw::Graphics& g, const NodeRef& node, int64_t x, int64_t H, double s, double icon);
  // The part's picture in its slot, side pixels square (nothing without one).
  void drawSlot(fw::Graphics& g, const KestovaTreeViewNode& node, Part part, const std::optional<Slot>& slot,
                double side) const;
  void paintCellClassic(fw::Graphics& g, const NodeRef& node, int64_t indentation, int64_t W, int64_t H, bool isColumn,
                        int64_t columnIndex);
  void paintCellModern(fw::Graphics& g, const NodeRef& node, int64_t indentation, bool isLast, bool isFirst, int64_t W,
                       int64_t H, bool isColumn, int64_t columnIndex);
  // The header band into g, GW x GH pixels from g's origin.
  void paintHeader(fw::Graphics& g, int64_t GW, int64_t GH);
  fw::Ref<fw::Picture> childTab(fw::Color builtIn, fw::Color custom, bool bottom);
  // Whether a reorder drag shows its mark.
  bool dragMarks() const;
  // Any drawing setting changed: every row picture, shown or not, is stale.
  uint64_t drawStamp_ = 1;
  Layout computeLayout() const;
  // x (points in the control) in the horizontally scrolled content.
  int64_t contentX(int64_t x) const;
  // The columns that have a computed width.
  int64_t computedColumns() const;
  // A bar's movement: the user's is taken into position, the echo of the
  // tree's own write only clears the guard.
  void takeBarValue(const fw::DesktopScrollbar& bar, bool& guard, int64_t& position);
  void updateVerticalBar();
  // The node's depth (0 for a root) from its Parent links; a loop of links
  // (a removed node) ends the walk.
  static int64_t depthOf(const KestovaTreeViewNode& node);
  // The picture a part of node's row shows in its state (selected, hovered,
  // checked, expanded); Nil for a part without one.
  const PictureRef& partPicture(const KestovaTreeViewNode& node, Part part) const;
  // Whether the part's picture is there to draw (or will be once built).
  bool hasPicture(const KestovaTreeViewNode& node, Part part) const;
  static void writeBar(fw::DesktopScrollbar& bar, bool& guard, int64_t maximum, int64_t value);
  void detachBar(QPointer<fw::DesktopScrollbar>& bar, uint64_t& token);
  // Takes the tree's handlers off the field (it stays as it is).
  void releaseEditor();
  // ---- Input helpers ----
  // What a click on node's row does, by the zone under (x, y); these three
  // raise, so their caller asks whether the tree closed meanwhile.
  void clickNode(const NodeRef& node, int64_t x, int64_t y);
  // The selection a click on the row itself makes, by the modifier keys.
  void selectClicked(const NodeRef& node);
  // The drop of a reorder drag at lastDragY_.
  void dropDragged();
  // Ends every release: the gesture's fields back to rest, then MouseUp.
  void endGesture(double x, double y);
  // The gesture's fields back to rest, the drop mark dropped.
  void restGesture();
  // Shift with an arrow: row i becomes current and selected, the rest kept.
  void extendTo(int64_t i);
  // Writes the field's text to the edited node and ends the edit, then
  // raises NodeEditComplete.
  void commitEdit();
  // Hides the field and gives the focus back to the tree.
  void closeEditor();
  bool isRow(int64_t i) const { return i >= 0 && i < int64_t(flattenedNodeList_.size()); }
  // The node's display index of the last paint; -1 when that order does
  // not list it (under a folded node, or out of the tree).
  int64_t rowOf(const NodeRef& node) const {
    const int64_t i = node ? node->VisibleIndex : -1;
    return isRow(i) && flattenedNodeList_[size_t(i)] == node ? i : -1;
  }
  // The current row becomes the node's.
  void setCurrent(const NodeRef& node) {
    listIndex_ = node->VisibleIndex;
    currentNode_ = node;
  }
  // A paint laid the rows out: where they lie otherwise than at the paint
  // before, the hover is taken again (ContentMoved).
  void rowsPlaced(const Layout& L);
  struct RowsPlaced {
    int64_t rows = 0, firstTopPx = 0, rowPx = 0, scrollPosition = 0, scrollPositionH = 0;
    double rowLeft = 0, rowWidth = 0;
    std::vector<int64_t> columns;
    bool operator==(const RowsPlaced&) const = default;
  };
  RowsPlaced rowsPlaced_;
  // The display order the last paint laid out, by identity.
  std::vector<const KestovaTreeViewNode*> placedOrder_;

  bool allowColumnResize_ = false;
  bool allowDeselect_ = false;
  bool canDrag_ = false;
  bool customColors_ = false;
  bool customPictures_ = false;
  bool fullRowSelect_ = false;
  // The current row as given, and its node when it named one (that node's
  // row is the current row then).
  int64_t listIndex_ = 0;
  NodeRef currentNode_;
  // Counts the ListIndex sets, so one learns that a handler of its raises
  // made another.
  uint64_t listIndexSets_ = 0;
  bool lockUpdate_ = false;
  bool multiSelect_ = false;
  Styles style_ = Styles::Modern;

  int64_t rowHeight_ = 29;
  int64_t columnCount_ = 1;
  QString columnWidths_;
  int64_t columnWidthMinimum_ = 20;
  int64_t columnWidthMaximum_ = -1;
  bool hasHeader_ = true;
  int64_t headerHeight_ = 32;
  QString headerText_;
  Alignments headerAlignment_ = Alignments::Left;
  QString headerTextFont_ = QStringLiteral("System");
  int64_t headerTextSize_ = 16;
  QString rowTextFont_ = QStringLiteral("System");
  int64_t rowTextSize_ = 0;
  bool showBorder_ = true;

  fw::Color backgroundColor_, borderColor_, headerColor_, headerTextColor_;
  fw::Color rowColor_, rowColorAlt_, rowTextColor_, rowHoverColor_, rowHoverTextColor_;
  fw::Color selectedRowColor_, selectedRowTextColor_, notificationColor_, notificationTextColor_;
  fw::Color checkColor_, checkHoverColor_, checkSelectedColor_;
  fw::Color expanderColor_, expanderHoverColor_, expanderSelectedColor_;
  fw::Color removeColor_, removeHoverColor_, removeSelectedColor_;
  fw::Color reorderColor_, reorderHoverColor_, reorderSelectedColor_;

  PictureRef iconChecked_, iconCheckedHover_, iconCheckedSelected_;
  PictureRef iconUnchecked_, iconUncheckedHover_, iconUncheckedSelected_;
  PictureRef iconFolderCollapsed_, iconFolderCollapsedHover_, iconFolderCollapsedSelected_;
  PictureRef iconFolderExpanded_, iconFolderExpandedHover_, iconFolderExpandedSelected_;
  PictureRef iconRemove_, iconRemoveHover_, iconRemoveSelected_;
  PictureRef iconReorder_, iconReorderHover_, iconReorderSelected_;

  int64_t scrollPosition_ = 0;
  int64_t scrollPositionH_ = 0;
  QPointer<fw::DesktopScrollbar> verticalScroll_;
  QPointer<fw::DesktopScrollbar> horizontalScroll_;
  QPointer<fw::DesktopTextField> editor_;
  uint64_t verticalToken_ = 0;
  uint64_t horizontalToken_ = 0;
  uint64_t editorKeyFilter_ = 0;
  uint64_t editorKeyUpToken_ = 0;
  uint64_t editorFocusToken_ = 0;

  // Taken at each paint: the layout depends on it.
  uint64_t displayStamp_ = 0;
  struct LayoutKey {
    KestovaSuite::CacheKey control;
    uint64_t display = 0;
    int64_t scroll = 0, scrollH = 0;
    int verticalWidth = -1;    // -1: no vertical bar
    int horizontalHeight = -1; // -1: no horizontal bar shown
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey layoutKey() const;
  mutable std::optional<LayoutKey> layoutKey_;
  mutable Layout layout_;
};
