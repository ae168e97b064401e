// KestovaTreeView: selection, checking and badges
//   1. Deselecting and selecting
//   2. Ranges and what the owner is told
//   3. Selecting, checking and badging one node by program
// A node is selected when its Selected is True: there is no list of the
// selection, and every question walks the nodes.

#include "controls/treeview/KestovaTreeView.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/Waiting.h"

#include <utility>

// ---- 1. Deselecting and selecting ----------------------------------------------------

void KestovaTreeView::DoDeselectAll() {
  bool changed = false;
  for (const NodeRef& node : getAllNodes()) {
    if (!node->Selected()) continue;
    node->Selected(false);
    Invalidate(node, false);
    changed = true;
  }
  if (changed) Refresh();
}

void KestovaTreeView::DeselectAll() { DoDeselectAll(); }

void KestovaTreeView::SelectAll() {
  const NodeList roots = Nodes;
  for (const NodeRef& root : roots) {
    if (!root) continue;
    if (!root->Nodes.empty()) selectChildren(root);
    root->Selected(true);
  }
}

void KestovaTreeView::selectChildren(const NodeRef& node) {
  if (!node) throw fw::NilObjectException(QStringLiteral("selectChildren needs a node"));
  // Post-order with a stack of its own: each child after its own
  // descendants, and a deep tree does not deepen the call stack.
  struct Frame {
    NodeRef node;
    size_t next = 0;
  };
  std::vector<Frame> stack{{node, 0}};
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next < top.node->Nodes.size()) {
      NodeRef child = top.node->Nodes[top.next++];
      if (child) stack.push_back({std::move(child), 0});
      continue;
    }
    const NodeRef done = std::move(top.node);
    stack.pop_back();
    if (!stack.empty()) done->Selected(true);  // the node itself is left as it is
  }
}

void KestovaTreeView::SelectByIndex(int64_t index) {
  if (const NodeRef node = FindNodeWithIndex(flattenedNodeList_, index)) node->Selected(true);
}

// ---- 2. Ranges and what the owner is told ----------------------------------------------

bool KestovaTreeView::SelectRange(int64_t first, int64_t last, bool keep) {
  const int64_t rows = int64_t(flattenedNodeList_.size());
  auto isRow = [rows](int64_t i) { return i >= 0 && i < rows; };
  if (!multiSelect_) {
    if (!isRow(first)) return false;
    DoDeselectAll();
    const NodeRef node = flattenedNodeList_[size_t(first)];
    node->Selected(true);
    Invalidate(node, false);
    NodeSelectionChange(node);
    if (fw::Closed(this)) return true;
    refreshUnlessLocked();
    SelectionChanged();
    return true;
  }
  if (!isRow(first) || !isRow(last)) return false;
  if (!keep) DoDeselectAll();
  // The range is read from the list as it is at each step: a node's report
  // changes nothing in the display order.
  for (int64_t i = first; i <= last && i < int64_t(flattenedNodeList_.size()); ++i) {
    const NodeRef node = flattenedNodeList_[size_t(i)];
    node->Selected(true);
    Invalidate(node, false);
  }
  refreshUnlessLocked();
  MultiselectNotify();
  if (fw::Closed(this)) return true;
  SelectionChanged();
  return true;
}

void KestovaTreeView::MultiselectNotify() {
  // The list is built only for an owner who listens.
  if (!NodeMultiselectionChange.IsImplemented()) return;
  NodeMultiselectionChange(SelectedNodes());
}

fw::Point KestovaTreeView::GetSelBounds() const {
  int64_t first = -1, last = -1;
  for (size_t i = 0; i < flattenedNodeList_.size(); ++i) {
    if (!flattenedNodeList_[i]->Selected()) continue;
    last = int64_t(i);
    if (first == -1) first = int64_t(i);
  }
  return {double(first), double(last)};
}

// ---- 3. Selecting, checking and badging one node by program ---------------------------

void KestovaTreeView::SetNodeSelected(const NodeRef& node, bool selected) {
  if (!node) return;
  node->Selected(selected);
  // Also when deselecting: the node's place is shown either way.
  ExpandParents(node);
  refreshUnlessLocked();
}

void KestovaTreeView::SetNodeSelected(const fw::Variant& key, bool selected, bool matchByText) {
  SetNodeSelected(matchByText ? GetNodeByText(key.StringValue()) : GetNodeByTag(key), selected);
}

void KestovaTreeView::SetNodeChecked(const fw::Variant& key, bool checked, bool matchByText) {
  const NodeRef node = matchByText ? GetNodeByText(key.StringValue()) : GetNodeByTag(key);
  if (!node) return;
  node->Checked(checked);
  refreshUnlessLocked();
}

void KestovaTreeView::SetNodeNotifications(const NodeRef& node, int64_t count) {
  if (!node) return;
  node->NotificationCount(count);
  refreshUnlessLocked();
}

void KestovaTreeView::SetNodeNotifications(int64_t index, int64_t count) {
  if (index < 0 || index >= int64_t(flattenedNodeList_.size())) return;
  flattenedNodeList_[size_t(index)]->NotificationCount(count);
  refreshUnlessLocked();
}
