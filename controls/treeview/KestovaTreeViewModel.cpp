// KestovaTreeViewModel
//   1. Walks (the one pre-order walk every order and query uses)
//   2. Building and changing the tree
//   3. Display order, level order, positions and ancestry
//   4. Queries
//   5. JSON
// Every walk is one linear pass with a stack of its own: no recursion, so a
// deep tree does not deepen the call stack.

#include "controls/treeview/KestovaTreeViewModel.h"

#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Text.h"

#include <unordered_set>
#include <utility>

namespace {

using NodeRef = KestovaTreeViewModel::NodeRef;
using NodeList = KestovaTreeViewModel::NodeList;

// ---- 1. Walks ------------------------------------------------------------------------

// Visits the nodes of list in pre-order (Nil entries skipped), going below a
// node with children when descend says so, and returns the first node for
// which visit answers True (Nil when none does).
template <typename Visit, typename Descend>
NodeRef preOrder(const NodeList& list, Visit&& visit, Descend&& descend) {
  // Each stack entry is a list and the place of its next entry. The entries point at the nodes'
  // own lists, so visit and descend must not add to or remove from a list being walked.
  std::vector<std::pair<const NodeList*, size_t>> stack{{&list, 0}};
  while (!stack.empty()) {
    auto& [nodes, at] = stack.back();
    if (at >= nodes->size()) {
      stack.pop_back();
      continue;
    }
    // The place moves on before the push_back below, which may reallocate the stack and leave
    // nodes and at dangling. node refers into the list, not the stack, so it outlives that.
    const NodeRef& node = (*nodes)[at++];
    if (!node) continue;
    if (visit(node)) return node;
    // With roots A and C and B under A, the push puts B's list on top while the root entry waits
    // at place 1, which gives A, B, C.
    if (!node->Nodes.empty() && descend(*node)) stack.push_back({&node->Nodes, 0});
  }
  return nullptr;
}

bool always(const KestovaTreeViewNode&) { return true; }
bool expanded(const KestovaTreeViewNode& node) { return node.Expanded(); }

// Every node under list that passes test, in pre-order.
template <typename Test>
NodeList collect(const NodeList& list, Test&& test) {
  NodeList found;
  preOrder(
      list,
      [&](const NodeRef& node) {
        if (test(*node)) found.push_back(node);
        // False keeps the walk going after a match, so it runs to the end of the tree.
        return false;
      },
      always);
  return found;
}

NodeRef findByText(const NodeList& list, const QString& text) {
  return preOrder(list, [&](const NodeRef& node) { return fw::Compare(node->Text(), text) == 0; }, always);
}

}  // namespace

// The empty deleter lets a shared_ptr point at this model without deleting it when the last
// reference goes.
KestovaTreeViewModel::KestovaTreeViewModel() : link_(this, [](KestovaUpdateInterface*) {}) {}

KestovaTreeViewModel::~KestovaTreeViewModel() = default;

// ---- 2. Building and changing the tree --------------------------------------------

void KestovaTreeViewModel::adopt(KestovaTreeViewNode& node) { node.observer_ = link_; }

void KestovaTreeViewModel::refuseCycle(const NodeRef& parent, const NodeRef& node) const {
  // The search goes down from node, looking for parent: with B under A, placing A under B finds B
  // below A and throws. Nil parent is let through first, since the root list lies below no node.
  // Callers run this before their first change, so a refusal leaves the tree as it was.
  if (parent && (parent == node || IsChildOf(node, parent)))
    throw fw::InvalidArgumentException(QStringLiteral("A node cannot be placed under itself or inside its own subtree"));
}

void KestovaTreeViewModel::AddNode(const NodeRef& node) { AddNode(nullptr, node); }

void KestovaTreeViewModel::AddNode(const NodeRef& parent, const NodeRef& node) {
  if (!node) return;
  refuseCycle(parent, node);
  // Must come before updateObserver, which hands the node's own observer down to its descendants.
  adopt(*node);
  node->updateObserver();
  if (!parent) {
    Nodes.push_back(node);
  } else {
    parent->Nodes.push_back(node);
    node->Parent(parent);
    parent->CanExpand(true);
    parent->image = nullptr;
  }
  refreshUnlessLocked();
}

void KestovaTreeViewModel::AddChildNode(const NodeRef& parent, const NodeRef& child) {
  if (!parent) return;
  if (child) {
    refuseCycle(parent, child);
    adopt(*child);
    parent->Nodes.push_back(child);
    child->Parent(parent);
    parent->CanExpand(true);
  }
  parent->image = nullptr;
  refreshUnlessLocked();
}

void KestovaTreeViewModel::InsertNode(int64_t index, const NodeRef& node, const NodeRef& parent) {
  if (!node) return;
  NodeList& list = parent ? parent->Nodes : Nodes;
  fw::CheckInsertPlace(list, index, [&] {
    return QStringLiteral("Cannot insert a node at %1: the list has %2 nodes").arg(index).arg(list.size());
  });
  // The place and the cycle are both checked before adopt, so a refused node keeps its old
  // observer and Parent.
  refuseCycle(parent, node);
  adopt(*node);
  if (parent) node->Parent(parent);
  list.insert(list.begin() + index, node);
  refreshUnlessLocked();
}

void KestovaTreeViewModel::removeNode(const NodeRef& node) {
  // The first occurrence in pre-order: below the parent, or among the roots
  // only for a node without parent.
  const NodeRef parent = node->Parent();
  const bool rootOnly = !parent;
  std::vector<std::pair<NodeList*, size_t>> stack{{parent ? &parent->Nodes : &Nodes, 0}};
  while (!stack.empty()) {
    auto& [nodes, at] = stack.back();
    if (at >= nodes->size()) {
      stack.pop_back();
      continue;
    }
    NodeList& list = *nodes;
    // Copied, and the place advanced, before the push_back below can move the stack entries.
    const size_t i = at++;
    if (list[i] == node) {
      // The caller's node may be a reference to this very element, and the stack's places no
      // longer fit the shortened list, so neither is read after the erase.
      list.erase(list.begin() + ptrdiff_t(i));
      return;
    }
    if (!rootOnly && list[i] && !list[i]->Nodes.empty()) stack.push_back({&list[i]->Nodes, 0});
  }
}

void KestovaTreeViewModel::RemoveNode(const NodeRef& node) {
  if (!node) return;
  removeNode(node);
  refreshUnlessLocked();
}

void KestovaTreeViewModel::RemoveNode(int64_t index) {
  // The index counts displayed rows, not roots as in Node(index). The list is not renumbered here:
  // a second RemoveNode(3) before the next paint names the same node again, not the row that
  // followed it.
  if (const NodeRef node = fw::ElementOrNil(flattenedNodeList_, index)) removeNode(node);
  refreshUnlessLocked();
}

void KestovaTreeViewModel::RemoveAllNodes(const NodeRef& node) {
  // The display order of the last paint holds references of its own, so nodes listed there stay
  // alive until takeDisplayOrder replaces it.
  NodeList& list = node ? node->Nodes : Nodes;
  while (!list.empty()) list.pop_back();
  refreshUnlessLocked();
}

void KestovaTreeViewModel::ExpandNode(const NodeRef& node) {
  if (!node) return;
  setExpanded(*node, true);
  refreshUnlessLocked();
}

void KestovaTreeViewModel::CollapseNode(const NodeRef& node) {
  if (!node) return;
  setExpanded(*node, false);
  refreshUnlessLocked();
}

NodeRef KestovaTreeViewModel::Node(int64_t index) const {
  return fw::ElementOrNil(Nodes, index);
}

void KestovaTreeViewModel::setExpanded(KestovaTreeViewNode& node, bool expand) {
  node.Expanded(expand);
  node.image = nullptr;
}

int64_t KestovaTreeViewModel::LastNodeIndex() const { return int64_t(Nodes.size()) - 1; }

// ---- 3. Display order, level order, positions and ancestry -----------------------

void KestovaTreeViewModel::takeDisplayOrder(bool hasArea) {
  flattenedNodeList_.clear();
  if (!hasArea) return;
  flattenedNodeList_ = flattenNodes(false);
  // Positions are written in ascending order, so a node listed twice ends with the later one: at
  // rows 1 and 4 its VisibleIndex is 4.
  for (size_t i = 0; i < flattenedNodeList_.size(); ++i) flattenedNodeList_[i]->VisibleIndex = int64_t(i);
}

NodeList KestovaTreeViewModel::flattenNodes(bool all) const {
  NodeList order;
  // For roots A and B, with A1 and A2 under A, the result is A, A1, A2, B when A is expanded and
  // A, B when it is collapsed; with all set, the first in both cases.
  preOrder(
      Nodes,
      [&](const NodeRef& node) {
        order.push_back(node);
        return false;
      },
      all ? always : expanded);
  return order;
}

NodeList KestovaTreeViewModel::getAllNodes() const {
  NodeList order;
  for (const NodeRef& root : Nodes)
    if (root) order.push_back(root);
  // The list is its own work queue, so it is walked by index: push_back may reallocate it. Roots A
  // and B with children A1 and B1 give A, B, A1, B1. The walk ends because no node lies inside its
  // own subtree.
  for (size_t i = 0; i < order.size(); ++i)
    for (const NodeRef& child : order[i]->Nodes)
      if (child) order.push_back(child);
  return order;
}

NodeRef KestovaTreeViewModel::FindNodeWithIndex(const NodeList& list, int64_t index) const {
  // Going below expanded nodes only matters here: nodes in a collapsed branch keep the numbers of
  // an earlier paint, which may equal that of a row shown now.
  return preOrder(list, [index](const NodeRef& node) { return node->VisibleIndex == index; }, expanded);
}

void KestovaTreeViewModel::ExpandParents(const NodeRef& node) {
  if (!node) throw fw::NilObjectException(QStringLiteral("ExpandParents needs a node"));
  // A removed node keeps its Parent link, so the links can loop (A under B,
  // A removed, B placed under A): each node is expanded once.
  std::unordered_set<const KestovaTreeViewNode*> met{node.get()};
  // In that loop, starting from A expands B, then meets A, already in the set, and stops.
  for (NodeRef up = node->Parent(); up && met.insert(up.get()).second; up = up->Parent()) up->Expanded(true);
}

int64_t KestovaTreeViewModel::getParentIndex(const NodeRef& node) const {
  if (!node) return -1;
  const NodeRef parent = node->Parent();
  // The Parent link only chooses the list to search. A removed node still names its parent but is
  // no longer in that list, hence -1.
  const NodeList& list = parent ? parent->Nodes : Nodes;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == node) return int64_t(i);
  return -1;
}

bool KestovaTreeViewModel::IsChildOf(const NodeRef& ancestor, const NodeRef& node) const {
  if (!node) return false;
  // Parent links would not do, as a removed node keeps its own. Starting at the children leaves
  // the ancestor itself out.
  return bool(preOrder(ancestor ? ancestor->Nodes : Nodes, [&](const NodeRef& n) { return n == node; }, always));
}

// ---- 4. Queries ----------------------------------------------------------------------

NodeRef KestovaTreeViewModel::GetNodeByTag(const fw::Variant& key) const {
  return preOrder(Nodes, [&](const NodeRef& node) { return node->Tag == key; }, always);
}

NodeRef KestovaTreeViewModel::GetNodeByText(const QString& text) const { return findByText(Nodes, text); }

NodeRef KestovaTreeViewModel::GetVisibleNodeByText(const QString& text) const {
  // The walk also goes below each listed node, collapsed or not, so a displayed child can be
  // visited more than once; the first match ends it. Nodes removed since the last paint can still
  // be found.
  return findByText(flattenedNodeList_, text);
}

NodeList KestovaTreeViewModel::SearchNodes(const QString& part, bool /*flag*/) const {
  // Settled before the walk, so the result does not depend on how InStr treats an empty part.
  if (part.isEmpty()) return {};
  return collect(Nodes, [&](const KestovaTreeViewNode& node) { return fw::InStr(node.Text(), part) > 0; });
}

NodeList KestovaTreeViewModel::GetCheckedNodes() const {
  return collect(Nodes, [](const KestovaTreeViewNode& node) { return node.Checked(); });
}

NodeList KestovaTreeViewModel::GetCheckedNodes(const NodeRef& parent) const {
  if (!parent) throw fw::NilObjectException(QStringLiteral("GetCheckedNodes needs a parent node"));
  return collect(parent->Nodes, [](const KestovaTreeViewNode& node) { return node.Checked(); });
}

NodeList KestovaTreeViewModel::SelectedNodes() const {
  NodeList selected;
  // getAllNodes leaves Nil entries out, so each node can be used unchecked.
  for (const NodeRef& node : getAllNodes())
    if (node->Selected()) selected.push_back(node);
  return selected;
}

NodeList KestovaTreeViewModel::GetSelectedNodes() const { return SelectedNodes(); }

void KestovaTreeViewModel::ExpandNode(const QString& text) {
  if (const NodeRef node = GetVisibleNodeByText(text)) setExpanded(*node, true);
}

void KestovaTreeViewModel::CollapseNode(const QString& text) {
  if (const NodeRef node = GetNodeByText(text)) setExpanded(*node, false);
}

// ---- 5. JSON -------------------------------------------------------------------------

fw::Ref<fw::JSONItem> KestovaTreeViewModel::ToJSON(const ToJSONCallback& callback) const {
  // Starting from an array makes an empty tree give [] rather than an object.
  auto tree = fw::New<fw::JSONItem>(QStringLiteral("[]"));
  for (const NodeRef& root : Nodes) tree->Add(root->ToJSON(callback));
  return tree;
}

void KestovaTreeViewModel::FromJSON(const fw::Ref<fw::JSONItem>& json, const FromJSONCallback& callback) {
  if (!json) throw fw::InvalidArgumentException(QStringLiteral("Cannot load a nil JSONItem."));
  if (!json->IsArray()) throw fw::InvalidArgumentException(QStringLiteral("Data must be a JSON array."));
  // Each element's whole subtree is built before AddNode sees it, so a failing element leaves no
  // partial root behind. AddNode then gives the new nodes their observer, which loading does not
  // set, and roots already present stay in front.
  for (int i = 0; i < json->Count(); ++i) AddNode(fw::New<KestovaTreeViewNode>(json->ChildAt(i), callback));
}
