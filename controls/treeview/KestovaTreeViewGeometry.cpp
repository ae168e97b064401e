// KestovaTreeView: geometry
//   1. Column widths
//   2. Layout: the display order a paint takes, its rows, the scroll ranges
//   3. Hit tests: rows, columns, column grips
//   4. Row parts: where a row's main cell puts its icons and its text, and
//      the part under a point
// Every conversion of a real number to an integer truncates toward zero
// (fw::TruncToInt64, which also holds the 64-bit ends).

#include "controls/treeview/KestovaTreeView.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/values/Text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A column count as large as a 64-bit number would ask for that many
// widths; past this many every further column is narrower than a point
// on any screen, and reads 0 like a column beyond the list.
constexpr int64_t kMaxColumns = 65536;

}  // namespace

// ---- 1. Column widths ----------------------------------------------------------------

void KestovaTreeView::GetColumnWidths() {
  colWidth_.clear();
  // The stored count: a count below 1 gives no widths at all.
  const int64_t n = std::min(columnCount_, kMaxColumns);
  const double width = Width();
  if (columnWidths_.isEmpty()) {
    for (int64_t i = 0; i < n; ++i) colWidth_.push_back(fw::TruncToInt64(width / double(n)));
    return;
  }
  const QStringList entries = columnWidths_.split(QChar(9));
  int64_t total = 0;
  std::vector<size_t> empty;
  for (int64_t i = 0; i < n && i < entries.size(); ++i) {
    const QString& entry = entries[i];
    if (entry.isEmpty()) {
      empty.push_back(colWidth_.size());
      colWidth_.push_back(0);
    } else if (entry.endsWith(QLatin1Char('%'))) {
      const double share = width / 100.0 * double(fw::TruncToInt64(fw::Val(entry.chopped(1))));
      colWidth_.push_back(fw::TruncToInt64(share));
      total = fw::TruncToInt64(double(total) + share);
    } else if (fw::IsNumeric(fw::Variant(entry))) {
      const int64_t points = fw::TruncToInt64(fw::Val(entry));
      colWidth_.push_back(points);
      total = fw::TruncToInt64(double(total) + double(points));
    }
    // Anything else gives no width: the later entries move up one column.
  }
  if (!empty.empty() && double(total) < width) {
    const int64_t share = fw::TruncToInt64((width - double(total)) / double(empty.size()));
    for (size_t column : empty) colWidth_[column] = share;
  }
}

int64_t KestovaTreeView::ColumnWidth(int64_t index) const {
  return index >= 0 && index < int64_t(colWidth_.size()) ? colWidth_[size_t(index)] : 0;
}

void KestovaTreeView::ColumnWidth(int64_t index, int64_t value) {
  if (index < 0 || index >= int64_t(colWidth_.size())) return;
  colWidth_[size_t(index)] = value;
  invalidate(KestovaSuite::Dirty::Layout);
}

int64_t KestovaTreeView::GetTotalColWidths() const {
  int64_t total = 0;
  for (int64_t w : colWidth_) total = fw::TruncToInt64(double(total) + double(w));
  return total;
}

// ---- 2. Layout -----------------------------------------------------------------------

fw::Rect KestovaTreeView::Layout::Row(int64_t i) const {
  const double top = (double(firstTopPx) + double(i) * double(rowPx)) / scale - double(scrollPosition);
  return {rowLeft, top, rowWidth, double(rowHeight)};
}

int64_t KestovaTreeView::Layout::RowAt(double y) const {
  if (rows <= 0) return -1;
  // The first row whose bottom reaches y; rows go down the control in
  // order, so it holds y exactly when its top lies at or above y.
  int64_t i = 0;
  if (rowPx > 0) {
    const double guess =
        std::ceil(((y + double(scrollPosition) - double(rowHeight)) * scale - double(firstTopPx)) / double(rowPx));
    i = std::clamp<int64_t>(fw::TruncToInt64(guess), 0, rows);
    // The guess may miss by one where the pixel rows round.
    while (i > 0 && Row(i - 1).Bottom() >= y) --i;
    while (i < rows && Row(i).Bottom() < y) ++i;
  }
  if (i >= rows) return -1;
  const fw::Rect r = Row(i);
  return r.Top <= y && y <= r.Bottom() ? i : -1;
}

KestovaTreeView::LayoutKey KestovaTreeView::layoutKey() const {
  LayoutKey key;
  key.control = KestovaSuite::LayoutKey(*this);
  key.display = displayStamp_;
  key.scroll = scrollPosition_;
  key.scrollH = scrollPositionH_;
  if (verticalScroll_) key.verticalWidth = verticalScroll_->Width();
  if (horizontalScroll_ && horizontalScroll_->Visible()) key.horizontalHeight = horizontalScroll_->Height();
  return key;
}

const KestovaTreeView::Layout& KestovaTreeView::takeLayout() {
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  takeDisplayOrder(fw::TruncToInt64(Width() * s) > 0 && fw::TruncToInt64(Height() * s) > 0);
  ++displayStamp_;
  return layout();
}

const KestovaTreeView::Layout& KestovaTreeView::layout() const {
  const LayoutKey key = layoutKey();
  if (!layoutKey_ || !(*layoutKey_ == key)) {
    layout_ = computeLayout();
    layoutKey_ = key;
  }
  return layout_;
}

KestovaTreeView::Layout KestovaTreeView::computeLayout() const {
  Layout L;
  L.scale = ScaleFactor() > 0 ? ScaleFactor() : 1;
  const double s = L.scale;
  L.rows = int64_t(flattenedNodeList_.size());
  L.rowHeight = rowHeight_;
  L.firstTopPx = hasHeader_ ? fw::TruncToInt64(double(headerHeight_) * s) : 0;
  L.rowPx = fw::TruncToInt64(double(rowHeight_) * s);

  // Vertical range: how far the bottom of the last row lies below the
  // control, a shown horizontal bar counted in.
  const double bottom = (double(L.firstTopPx) + double(L.rows) * double(L.rowPx)) / s;
  if (Height() < bottom) {
    double a = std::trunc(Height() - bottom);
    if (horizontalScroll_ && horizontalScroll_->Visible()) a -= horizontalScroll_->Height();
    if (a < 0) L.scrollMax = fw::TruncToInt64(-a);
  }
  L.scrollPosition = std::clamp<int64_t>(scrollPosition_, 0, L.scrollMax);

  // Horizontal range, in device pixels: the columns past the visible width.
  L.verticalShown = verticalScroll_ && L.scrollMax != 0;
  const double visible = double(Width()) - (L.verticalShown ? verticalScroll_->Width() : 0);
  L.scrollMaxH = std::max<int64_t>(0, fw::TruncToInt64((double(GetTotalColWidths()) - visible) * s));
  L.scrollPositionH = std::clamp<int64_t>(scrollPositionH_, 0, L.scrollMaxH);

  // Every row runs from the horizontally scrolled origin to the right edge.
  const double w = double(fw::TruncToInt64(Width() * s));
  L.rowLeft = -double(L.scrollPositionH) / s;
  L.rowWidth = (w + double(L.scrollPositionH)) / s;
  for (int64_t i = 0; i < L.rows; ++i) flattenedNodeList_[size_t(i)]->Bounds = L.Row(i);
  return L;
}

int64_t KestovaTreeView::ScrollMax() const { return layout().scrollMax; }
int64_t KestovaTreeView::ScrollPosition() const { return layout().scrollPosition; }
int64_t KestovaTreeView::ScrollMaxH() const { return layout().scrollMaxH; }
int64_t KestovaTreeView::ScrollPositionH() const { return layout().scrollPositionH; }

// ---- 3. Hit tests --------------------------------------------------------------------

KestovaTreeView::NodeRef KestovaTreeView::GetNodeFromXY(int64_t x, int64_t y) const {
  // The header band hides the rows scrolled beneath it.
  if (hasHeader_ && y < headerHeight_) return nullptr;
  const Layout& L = layout();
  const int64_t row = L.RowAt(double(y));
  if (row < 0) return nullptr;
  const double px = double(x);
  if (px < L.rowLeft || px > L.rowLeft + L.rowWidth) return nullptr;
  return flattenedNodeList_[size_t(row)];
}

KestovaTreeView::NodeRef KestovaTreeView::GetNodeFromY(int64_t y) const {
  if (hasHeader_ && y < headerHeight_) return nullptr;
  const int64_t row = layout().RowAt(double(y));
  return row < 0 ? nullptr : flattenedNodeList_[size_t(row)];
}

int64_t KestovaTreeView::contentX(int64_t x) const {
  const Layout& L = layout();
  return fw::TruncToInt64(double(x) + double(L.scrollPositionH) / L.scale);
}

int64_t KestovaTreeView::computedColumns() const {
  // Columns past the computed widths are 0 wide and own nothing.
  return std::min<int64_t>(ColumnCount(), int64_t(colWidth_.size()));
}

int64_t KestovaTreeView::GetColumnFromX(int64_t x) const {
  const int64_t content = contentX(x), n = computedColumns();
  int64_t left = 0;
  for (int64_t c = 0; c < n; ++c) {
    const int64_t right = fw::TruncToInt64(double(left) + double(ColumnWidth(c)));
    if (left < content && content <= right) return c;
    left = right;
  }
  return 0;
}

bool KestovaTreeView::isOverColumnBoundary(int64_t x) const {
  const int64_t content = contentX(x), n = computedColumns();
  int64_t edge = 0;
  for (int64_t c = 0; c < n; ++c) {
    edge = fw::TruncToInt64(double(edge) + double(ColumnWidth(c)));
    if (edge - 5 < content && content < edge) return true;
  }
  return false;
}

// ---- 4. Row parts --------------------------------------------------------------------

int64_t KestovaTreeView::depthOf(const KestovaTreeViewNode& node) {
  int64_t depth = 0;
  // Two walkers up the links, one at half speed: slow is Nil while it is
  // still the node itself.
  KestovaTreeViewNode::NodeRef fast = node.Parent(), slow;
  for (bool step = false; fast; step = !step) {
    ++depth;
    fast = fast->Parent();
    if (step) slow = slow ? slow->Parent() : node.Parent();
    if (fast && (slow ? fast == slow : fast.get() == &node)) break;
  }
  return depth;
}

const KestovaTreeView::PictureRef& KestovaTreeView::partPicture(const KestovaTreeViewNode& node, Part part) const {
  static const PictureRef none;
  // Selected wins over hovered in every look.
  const bool selected = node.Selected(), hovered = hovered_.node.get() == &node;
  const auto pick = [&](const PictureRef& sel, const PictureRef& hov, const PictureRef& normal) -> const PictureRef& {
    return selected ? sel : hovered ? hov : normal;
  };
  switch (part) {
    case Part::Expander:
      return node.Expanded() ? pick(iconFolderExpandedSelected_, iconFolderExpandedHover_, iconFolderExpanded_)
                             : pick(iconFolderCollapsedSelected_, iconFolderCollapsedHover_, iconFolderCollapsed_);
    case Part::CheckBox:
      return node.Checked() ? pick(iconCheckedSelected_, iconCheckedHover_, iconChecked_)
                            : pick(iconUncheckedSelected_, iconUncheckedHover_, iconUnchecked_);
    case Part::RemoveButton: return pick(iconRemoveSelected_, iconRemoveHover_, iconRemove_);
    case Part::ReorderHandle: return pick(iconReorderSelected_, iconReorderHover_, iconReorder_);
    case Part::None:
    case Part::Row:
    case Part::Text: break;
  }
  return none;
}

bool KestovaTreeView::hasPicture(const KestovaTreeViewNode& node, Part part) const {
  // The built-in icons are all made at the first paint (and rebuilt at the
  // paint after a change): a row laid out before that shows them.
  return partPicture(node, part) || (!customPictures_ && refreshPics_);
}

KestovaTreeView::CellParts KestovaTreeView::cellParts(const KestovaTreeViewNode& node, int64_t indentation, int64_t W,
                                                      int64_t H, bool isColumn) const {
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  CellParts c;
  c.indent = fw::TruncToInt64(double(indentation) * s);
  int64_t x = fw::TruncToInt64(double(c.indent) + 5 * s);
  const int64_t q = fw::TruncToInt64(16 * s);
  const bool modern = style_ == Styles::Modern, known = modern || style_ == Styles::Classic || style_ == Styles::Dark;
  const bool main = !isColumn && known;
  // Left to right: the expander (16 points, centred), then in the Classic
  // and Dark looks the check box.
  const auto leftSlot = [&](std::optional<Slot>& slot, int64_t y, double side) {
    slot = Slot{x, y, fw::Rect(double(x) / s, double(y) / s, side, side)};
    x = fw::TruncToInt64(double(x) + 21 * s);
  };
  if (main && (!node.Nodes.empty() || node.CanExpand()) && hasPicture(node, Part::Expander))
    leftSlot(c.expander, fw::TruncToInt64(double(H) / 2 - 8 * s), 16);
  if (main && !modern && node.CanCheck() && hasPicture(node, Part::CheckBox))
    leftSlot(c.checkBox, fw::TruncToInt64(double(H) / 2 - double(q) / 2), double(q) / s);
  c.iconX = x;
  if (main && node.Icon()) x = fw::TruncToInt64(double(x) + 21 * s);
  c.contentX = x;

  // Right to left: the reorder handle, the remove button and in the Modern
  // look the check box; a missing picture keeps its place free.
  int64_t r = fw::TruncToInt64(double(W) - 5 * s);
  if (verticalScroll_) r -= verticalScroll_->Width();
  const auto rightSlot = [&](std::optional<Slot>& slot, Part part) {
    if (!hasPicture(node, part)) return;
    const int64_t l = r - q, y = fw::TruncToInt64(double(H) / 2 - double(q) / 2);
    slot = Slot{l, y, fw::Rect(double(l) / s, double(y) / s, double(q) / s, double(q) / s)};
    r = fw::TruncToInt64(double(l) - 5 * s);
  };
  if (main && node.CanReorder()) rightSlot(c.reorderHandle, Part::ReorderHandle);
  if (main && node.CanRemove()) rightSlot(c.removeButton, Part::RemoveButton);
  if (main && modern && node.CanCheck()) rightSlot(c.checkBox, Part::CheckBox);
  c.right = r;
  // The editor covers the text's place; the Modern text starts 8 points in.
  const int64_t text = modern ? fw::TruncToInt64(double(x) + 8 * s) : x;
  if (main) c.text = fw::Rect(double(text) / s, 0, double(r - x) / s, double(rowHeight_));
  return c;
}

std::optional<KestovaTreeView::CellParts> KestovaTreeView::rowParts(const KestovaTreeViewNode& node) const {
  const Layout& L = layout();
  const int64_t W = fw::TruncToInt64(double(ColumnWidth(0)) * L.scale);
  const int64_t H = fw::Picture::LimitSide(L.rowPx, 0);
  if (W <= 0 || H <= 0) return std::nullopt;
  return cellParts(node, depthOf(node) * childOffset_, W, H, false);
}

std::optional<fw::Rect> KestovaTreeView::PartBounds(const NodeRef& node, Part part) const {
  if (!node) return std::nullopt;
  const std::optional<CellParts> c = rowParts(*node);
  if (!c) return std::nullopt;
  const auto of = [](const std::optional<Slot>& slot) -> std::optional<fw::Rect> {
    if (!slot) return std::nullopt;
    return slot->bounds;
  };
  switch (part) {
    case Part::Expander: return of(c->expander);
    case Part::CheckBox: return of(c->checkBox);
    case Part::RemoveButton: return of(c->removeButton);
    case Part::ReorderHandle: return of(c->reorderHandle);
    case Part::Text: return c->text;
    case Part::None:
    case Part::Row: break;
  }
  return std::nullopt;
}

KestovaTreeView::Hit KestovaTreeView::partAt(const NodeRef& node, double x, double y, Probe probe) const {
  if (!node) return {};
  Hit hit{node, Part::None};
  const std::optional<CellParts> c = rowParts(*node);  // the layout's rows, Bounds included
  if (probe == Probe::Press) {
    // The handle lies in the row, whose left edge moves with the columns;
    // only its columns are asked.
    if (c && c->reorderHandle) {
      const fw::Rect& handle = c->reorderHandle->bounds;
      const double inRow = x - (node->Bounds ? node->Bounds->Left : 0);
      if (handle.Left < inRow && inRow < handle.Right()) hit.part = Part::ReorderHandle;
    }
    return hit;
  }
  if (!node->Bounds) return hit;
  // The parts are in the row's coordinates: the row's left edge moves with
  // the horizontal scrolling, its top with the vertical.
  const fw::Rect& row = *node->Bounds;
  const fw::Point inRow{x - row.Left, y - row.Top};
  if (c) {
    const std::pair<Part, const std::optional<Slot>*> order[] = {{Part::CheckBox, &c->checkBox},
                                                                 {Part::RemoveButton, &c->removeButton},
                                                                 {Part::Expander, &c->expander},
                                                                 {Part::ReorderHandle, &c->reorderHandle}};
    for (const auto& [part, slot] : order) {
      if (*slot && (*slot)->bounds.Contains(inRow)) {
        hit.part = part;
        return hit;
      }
    }
  }
  if (row.Contains({x, y})) hit.part = Part::Row;
  return hit;
}
