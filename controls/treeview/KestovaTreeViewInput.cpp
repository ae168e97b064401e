// KestovaTreeView: the pointer
//   1. Hover
//   2. Press
//   3. Drag: column edges, reorder drags and plain drags
//   4. Release: right click, resize, click zones, drop, and the reset
//   5. Selection by a click on the row
//   6. Double click
//   7. Framework drags and the drop itself
// A gesture runs from a press to its release; its state lives in the
// hovered and pressed Hits and the fields mouseButtonRight_, dragStart*,
// lastDrag*, isDraggingResize_, dragColumnIndex_ and dragItem_, and every
// release puts them back to rest. Nothing here measures time.

#include "controls/treeview/KestovaTreeView.h"

#include "framework/core/HeldItem.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// ---- 1. Hover ---------------------------------------------------------------------

void KestovaTreeView::onMouseMove(double x, double y) {
  // During a press only the held pointer's coming back is a move (drags
  // come to MouseDrag): it finds the row the leaving cleared, also for a
  // contextual press, whose release names that row.
  if (!Enabled()) return;
  const int64_t ix = fw::TruncToInt64(x), iy = fw::TruncToInt64(y);
  const Hit hit = partAt(GetNodeFromXY(ix, iy), double(ix), double(iy));
  if (hit.node == hovered_.node) {
    hovered_ = hit;
  } else {
    if (const NodeRef old = hovered_.node) {
      // The question takes the pointer: the Leave it brings while the row
      // left is reported reports it no second time, and the move ends there.
      const auto reported = hoverExit_.Report(MouseExitNode, old);
      if (fw::Closed(this)) return;
      Invalidate(old, false);
      if (reported.pointerLeft) {
        hovered_ = {};
        refreshUnlessLocked();
        return;
      }
    }
    hovered_ = hit;
    refreshUnlessLocked();
    if (const NodeRef now = hovered_.node) {
      Invalidate(now, false);
      MouseEnterNode(now);
      if (fw::Closed(this)) return;
    }
  }
  // The resize shape shows over rows only; a press on a column edge
  // resizes wherever it is.
  if (hovered_.node) {
    const fw::MouseCursor want = allowColumnResize_ && isOverColumnBoundary(ix)
                                     ? fw::System::Cursors::ArrowEastWest()
                                     : fw::System::Cursors::StandardPointer();
    if (MouseCursor() != want) MouseCursor(want);
  } else {
    MouseCursor(fw::System::Cursors::StandardPointer());
  }
}

void KestovaTreeView::rowsPlaced(const Layout& L) {
  // The rows as this paint lays them out: where they differ from the last
  // paint's (another display order after a drop, an expansion or a change
  // of the nodes; other rows, columns, a scroll), the row drawn under a
  // still pointer is found again.
  const RowsPlaced now{L.rows, L.firstTopPx, L.rowPx, L.scrollPosition, L.scrollPositionH, L.rowLeft, L.rowWidth,
                       colWidth_};
  const bool sameOrder =
      std::equal(flattenedNodeList_.begin(), flattenedNodeList_.end(), placedOrder_.begin(), placedOrder_.end(),
                 [](const NodeRef& n, const KestovaTreeViewNode* p) { return n.get() == p; });
  if (sameOrder && now == rowsPlaced_) return;
  if (!sameOrder) {
    placedOrder_.clear();
    for (const NodeRef& n : flattenedNodeList_) placedOrder_.push_back(n.get());
  }
  rowsPlaced_ = now;
  ContentMoved();
}

void KestovaTreeView::onMouseExit() {
  if (hoverExit_.NoteLeaveIfReporting() || !Enabled() || !hovered_.node) return;
  const NodeRef old = hovered_.node;
  hovered_ = {};
  refreshUnlessLocked();
  MouseExitNode(old);
}

// ---- 2. Press -----------------------------------------------------------------------

bool KestovaTreeView::onMouseDown(double x, double y) {
  if (!Enabled()) return false;
  // A press anywhere on the tree ends an open edit as the editor's loss of
  // the focus does, which a tree that takes no focus would never bring.
  // The bars and the editor are widgets of their own: their presses never
  // come here. Only with an edit open, so an override is not called for
  // every press.
  if (editor_ && editor_->Visible()) EditorLostFocus();
  if (fw::IsContextualClick()) {
    mouseButtonRight_ = true;
    return true;
  }
  if (const auto taken = MouseDown(x, y); fw::Closed(this) || taken) return true;
  SetFocus();
  dragStartX_ = lastDragX_ = fw::TruncToInt64(x);
  dragStartY_ = lastDragY_ = fw::TruncToInt64(y);
  if (allowColumnResize_ && isOverColumnBoundary(dragStartX_)) {
    isDraggingResize_ = true;
    dragColumnIndex_ = GetColumnFromX(dragStartX_);
    return true;
  }
  if (const Hit hit = partAt(hovered_.node, x, y, Probe::Press); hit.part == Part::ReorderHandle) {
    pressed_ = hit;
    return true;
  }
  // A press with Control or Shift keeps the selection for the release.
  if (fw::Keyboard::ControlKey() || fw::Keyboard::ShiftKey()) return true;
  DoDeselectAll();
  NodeSelectionChange(nullptr);
  if (fw::Closed(this)) return true;
  SelectionChanged();
  return true;
}

// ---- 3. Drag -------------------------------------------------------------------------

void KestovaTreeView::onMouseDrag(double x, double y) {
  if (!Enabled() || mouseButtonRight_) return;
  const int64_t ix = fw::TruncToInt64(x), iy = fw::TruncToInt64(y);
  if (!(std::llabs(ix - lastDragX_) > 4 || std::llabs(iy - lastDragY_) > 4)) return;

  if (isDraggingResize_ && dragColumnIndex_ >= 0) {
    const int64_t w = ColumnWidth(dragColumnIndex_);
    bool moved = true;
    if (w > 0) {
      int64_t n = w + (ix - lastDragX_);
      if (n < columnWidthMinimum_) {
        n = columnWidthMinimum_;
        moved = false;
      }
      if (columnWidthMaximum_ >= 0 && n > columnWidthMaximum_) {
        n = columnWidthMaximum_;
        moved = false;
      }
      ColumnWidth(dragColumnIndex_, n);
    }
    // A held step keeps the anchor: the next is measured from where the
    // last free step ended.
    if (moved) {
      lastDragX_ = ix;
      lastDragY_ = iy;
    }
    ForcePaint();
    return;
  }

  if (reorderPressed()) {
    // The drag carries the pressed node; until a step finds a row under
    // the pointer the drag has not begun, and such a step is skipped.
    if (!dragItem_) {
      if (!GetNodeFromXY(ix, iy)) return;
      dragItem_ = pressed_.node;
    }
    if (!dragItem_ || !dragItem_->CanReorder()) return;
    lastDragX_ = ix;
    lastDragY_ = iy;
    ForcePaint();
    return;
  }

  // A plain drag goes to the owner; its anchor stays at the press point.
  if (!dragItem_) dragItem_ = GetNodeFromXY(ix, iy);
  if (canDrag_) {
    MouseDrag(dragItem_, x, y);
    if (fw::Closed(this)) return;
  }
  ForcePaint();
}

// ---- 4. Release ----------------------------------------------------------------------

void KestovaTreeView::onMouseUp(double x, double y) {
  if (!Enabled()) return;
  if (mouseButtonRight_) {
    mouseButtonRight_ = false;
    // Released off the tree, the contextual press is let go.
    if (!ContainsPoint(x, y)) return;
    // A copy: the handler's contextual menu takes the pointer, and the
    // tree's Leave clears the hover. A node the program took out while the
    // press was held is over no row of the tree.
    const NodeRef node = heldNode(hovered_.node);
    RightClick(node);
    return;
  }
  if (allowColumnResize_ && isDraggingResize_) {
    ColumnResized(dragColumnIndex_);
    if (fw::Closed(this)) return;
    endGesture(x, y);
    return;
  }
  const int64_t ix = fw::TruncToInt64(x), iy = fw::TruncToInt64(y);
  const int64_t d = std::max(std::llabs(dragStartX_ - ix), std::llabs(dragStartY_ - iy));
  if (double(rowHeight_) / 2 > double(d)) {
    // The program may have taken the row out while the press was held:
    // the release then acts on nothing.
    if (const NodeRef node = heldNode(hovered_.node))
      clickNode(node, ix, iy);
    if (fw::Closed(this)) return;
  } else if (reorderPressed()) {
    dropDragged();
    if (fw::Closed(this)) return;
  }
  endGesture(x, y);
}

void KestovaTreeView::clickNode(const NodeRef& node, int64_t x, int64_t y) {
  switch (partAt(node, double(x), double(y)).part) {
    case Part::CheckBox:
      node->Checked(!node->Checked());
      refreshUnlessLocked();
      NodeValueChange(node);
      if (fw::Closed(this)) return;
      Invalidate(node, true);
      return;
    case Part::RemoveButton:
      // The handler may ask its user, and the window may close meanwhile.
      if (const auto removes = NodeRemove(node); fw::Closed(this)) return;
      else if (!removes) return;
      RemoveNode(node);
      return;
    case Part::Expander: {
      const bool collapse = node->Expanded();
      const auto agreed = collapse ? NodeCollapse(node) : NodeExpand(node);
      if (fw::Closed(this)) return;
      if (agreed) {
        node->Expanded(!collapse);
        if (fw::Closed(this)) return;
      }
      Invalidate(node, true);
      return;
    }
    case Part::ReorderHandle:
      // The handle only starts drags.
      return;
    case Part::None:
    case Part::Row:
    case Part::Text:
      return selectClicked(node);
  }
  return;
}

KestovaTreeView::NodeRef KestovaTreeView::heldNode(const NodeRef& node) const {
  const fw::HeldItem<NodeRef> held(node);
  return held.HeldBy([this](const NodeRef& n) { return IsChildOf(nullptr, n); }) ? node : nullptr;
}

void KestovaTreeView::dropDragged() {
  // A node the program removed during the drag, or one of a tree it has
  // since reloaded, is not put back: the tree stays as the program left it.
  const NodeRef dragged = heldNode(dragItem_);
  if (!dragged || !dragged->CanReorder()) return;
  const NodeRef target = GetNodeFromY(lastDragY_);
  const double y = double(lastDragY_);
  if (!target) {
    // Above the first row: the start of the roots; anywhere else: the end.
    const bool above = !Nodes.empty() && Nodes.front() && Nodes.front()->Bounds && Nodes.front()->Bounds->Top > y;
    DoDrop(dragged, nullptr, above ? DropPositions::Before : DropPositions::After);  // asked by the caller
    return;
  }
  if (target == dragged || IsChildOf(dragged, target) || !target->Bounds) return;
  const double top = target->Bounds->Top, h = target->Bounds->Height;
  DropPositions position = DropPositions::Inside;
  if (y < top + h / 3)
    position = DropPositions::Before;
  else if (y > top + h - h / 3)
    position = DropPositions::After;
  DoDrop(dragged, target, position);  // asked by the caller
}

void KestovaTreeView::endGesture(double x, double y) {
  restGesture();
  MouseUp(x, y);
}

void KestovaTreeView::restGesture() {
  const bool marked = dragItem_ && reorderPressed();
  dragItem_ = nullptr;
  pressed_ = {};
  isDraggingResize_ = false;
  dragColumnIndex_ = -1;
  dragStartX_ = dragStartY_ = -1;
  lastDragX_ = lastDragY_ = -1;
  // The drop mark goes with the drag.
  if (marked) refreshUnlessLocked();
}

void KestovaTreeView::onPressLost() {
  mouseButtonRight_ = false;
  restGesture();
}

void KestovaTreeView::onOutOfReach() { EditorLostFocus(); }

// ---- 5. Selection by a click on the row -------------------------------------------------

int64_t KestovaTreeView::anchorRow() const {
  if (lastSel_ < 0 || !lastSelNode_) return lastSel_;
  return rowOf(lastSelNode_);
}

void KestovaTreeView::selectClicked(const NodeRef& node) {
  const int64_t vi = node->VisibleIndex;
  const auto at = std::find(flattenedNodeList_.begin(), flattenedNodeList_.end(), node);
  const int64_t i = at == flattenedNodeList_.end() ? -1 : int64_t(at - flattenedNodeList_.begin());
  const bool control = fw::Keyboard::ControlKey(), shift = fw::Keyboard::ShiftKey();

  if (!multiSelect_) {
    const bool was = node->Selected();
    DoDeselectAll();
    node->Selected(true);
    Invalidate(node, false);
    setCurrent(node);
    refreshUnlessLocked();
    if (!was) {
      NodeSelectionChange(node);
      if (fw::Closed(this)) return;
      SelectionChanged();
      if (fw::Closed(this)) return;
    }
    lastSel_ = -1;
    return;
  }
  if (control && !shift) {  // toggle
    node->Selected(!node->Selected());
    Invalidate(node, false);
    setCurrent(node);
    refreshUnlessLocked();
    MultiselectNotify();
    if (fw::Closed(this)) return;
    SelectionChanged();
    return;
  }
  if (shift && !control) {  // extend: one block of rows
    node->Selected(!node->Selected());
    Invalidate(node, false);
    const fw::Point bounds = GetSelBounds();
    const int64_t first = fw::TruncToInt64(bounds.X), last = fw::TruncToInt64(bounds.Y);
    // Asked by the caller.
    if (first > vi)
      SelectRange(first, last, false);
    else if (last < vi || vi > (first + last) / 2)
      SelectRange(first, vi, false);
    else
      SelectRange(vi, last, false);
    return;
  }
  if (control && shift) {
    if (const int64_t anchor = anchorRow(); anchor >= 0) {  // from the anchor
      SelectRange(std::min(i, anchor), std::max(i, anchor), true);
      if (fw::Closed(this)) return;
      lastSel_ = -1;
      return;
    }
    lastSel_ = i;  // the anchor
    lastSelNode_ = node;
    node->Selected(true);
    Invalidate(node, false);
    setCurrent(node);
    refreshUnlessLocked();
    MultiselectNotify();
    if (fw::Closed(this)) return;
    SelectionChanged();
    return;
  }
  DoDeselectAll();  // only this node
  node->Selected(true);
  Invalidate(node, false);
  setCurrent(node);
  refreshUnlessLocked();
  MultiselectNotify();
  if (fw::Closed(this)) return;
  SelectionChanged();
  if (fw::Closed(this)) return;
  lastSel_ = -1;
}

// ---- 6. Double click ------------------------------------------------------------------

void KestovaTreeView::onDoublePressed(double x, double y) {
  const int64_t ix = fw::TruncToInt64(x), iy = fw::TruncToInt64(y);
  // A double click on a box acts through its two clicks.
  if (!Enabled() || fw::IsContextualClick()) return;
  const Part part = partAt(hovered_.node, double(ix), double(iy)).part;
  if (part == Part::CheckBox || part == Part::Expander || part == Part::RemoveButton) return;
  // The row the clicks select: the hovered one, with no new hit test;
  // before any move over the tree (none hovered yet) the row under it.
  const NodeRef node = hovered_.node ? hovered_.node : GetNodeFromXY(ix, iy);
  if (!node) return;
  if (node->CanEdit() && editor_) {
    EditNode(node);
  } else if (node->CanExpand()) {
    const bool collapse = node->Expanded();
    const auto agreed = collapse ? NodeCollapse(node) : NodeExpand(node);
    if (!fw::Closed(this) && agreed) {
      node->Expanded(!collapse);
      Refresh();
    }
  } else {
    NodeDoubleClick(node);
  }
}

// ---- 7. Framework drags and the drop itself ---------------------------------------------

bool KestovaTreeView::onDragOver(double x, double y, fw::DragItem&, fw::DragItem::Types) {
  if (!Enabled()) return false;
  const int64_t ix = fw::TruncToInt64(x), iy = fw::TruncToInt64(y);
  const NodeRef n = GetNodeFromXY(ix, iy);
  if (n && n != hovered_.node) hovered_ = partAt(n, double(ix), double(iy));
  ForcePaint();
  Refresh();
  return false;
}

bool KestovaTreeView::DoDrop(const NodeRef& node, const NodeRef& target, DropPositions position) {
  if (!node) {
    refreshUnlessLocked();
    return false;
  }
  // A node never goes under itself or its own subtree (every walk of the
  // tree would then be endless), and "inside" needs a node to go into.
  const bool known =
      position == DropPositions::Before || position == DropPositions::Inside || position == DropPositions::After;
  if (!known || (target && (target == node || IsChildOf(node, target))) ||
      (!target && position == DropPositions::Inside))
    return false;
  if (NodeDrop.IsImplemented()) {
    const auto handled = NodeDrop(node, target, position);
    if (fw::Closed(this)) return false;
    if (handled) {
      Refresh();
      return false;
    }
  }
  const auto detach = [&node](NodeList& list) { list.erase(std::remove(list.begin(), list.end(), node), list.end()); };
  if (const NodeRef parent = node->Parent())
    detach(parent->Nodes);
  else
    detach(Nodes);

  // Indices are taken after the detach.
  const auto insertNear = [&](const NodeRef& t, int64_t offset) {
    const NodeRef owner = t->Parent();
    NodeList& list = owner ? owner->Nodes : Nodes;
    node->Parent(owner);
    const int64_t at = getParentIndex(t) + offset;
    if (at < 0 || at >= int64_t(list.size()))
      list.push_back(node);
    else
      list.insert(list.begin() + at, node);
  };
  if (target) {
    switch (position) {
      case DropPositions::Before:
        insertNear(target, 0);
        break;
      case DropPositions::Inside:
        node->Parent(target);
        target->Nodes.push_back(node);
        break;
      case DropPositions::After:
        // The row below an open parent is its first child.
        if (target->Expanded() && !target->Nodes.empty()) {
          node->Parent(target);
          target->Nodes.insert(target->Nodes.begin(), node);
          target->Expanded(true);
        } else {
          insertNear(target, 1);
        }
        break;
    }
  } else {
    node->Parent(nullptr);
    if (position == DropPositions::Before)
      Nodes.insert(Nodes.begin(), node);
    else
      Nodes.push_back(node);
  }
  refreshUnlessLocked();
  return true;
}
