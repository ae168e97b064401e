#pragma once
// KestovaTreeViewModel: the tree of a KestovaTreeView without the window: the
// root list, the operations that build and change the tree, the display and
// level orders, the queries and the JSON form. The control derives from it,
// answers the nodes' reports (KestovaUpdateInterface) and serves
// refreshUnlessLocked; a test derives from it the same way.
//
// Orders. The display order is the visible nodes in pre-order (a node's
// children follow it when it is expanded and has any); the level order is
// every node breadth first. A display index is a position in the display
// order of the last paint (flattenedNodeList_, each node's VisibleIndex): the
// operations change lists and flags only, and the numbers change at the
// next paint (takeDisplayOrder).
//
// Nodes travel by reference. Nothing stops a node from being listed twice
// (adding it again lists it again; its Parent names the latest parent), but
// a node is never placed under itself or inside its own subtree: that
// would make every walk of the tree endless.

#include "controls/treeview/KestovaTreeViewNode.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace fw {
class JSONItem;
}  // namespace fw

class KestovaTreeViewModel : public KestovaUpdateInterface {
 public:
  using NodeRef = KestovaTreeViewNode::NodeRef;
  using NodeList = std::vector<NodeRef>;
  using ToJSONCallback = KestovaTreeViewToJSONCallback;
  using FromJSONCallback = KestovaTreeViewFromJSONCallback;

  KestovaTreeViewModel();
  ~KestovaTreeViewModel() override;
  KestovaTreeViewModel(const KestovaTreeViewModel&) = delete;
  KestovaTreeViewModel& operator=(const KestovaTreeViewModel&) = delete;

  // The root nodes, in order.
  NodeList Nodes;

  // ---- Building and changing the tree ------------------------------------------------
  // Each asks for a repaint unless updates are locked; none raises an event.
  // Adding makes the control the node's observer. A node placed under
  // itself or inside its own subtree raises InvalidArgumentException and
  // changes nothing.
  //
  // Appends to the root list; the node's descendants get the observer too.
  // Nil does nothing.
  virtual void AddNode(const NodeRef& node);
  // Appends to parent's children (Nil parent: the root list), sets the
  // node's Parent and the parent's CanExpand, and drops the parent's row
  // picture.
  virtual void AddNode(const NodeRef& parent, const NodeRef& node);
  // As AddNode(parent, child), but only the child gets the observer. Nil
  // parent does nothing; a Nil child only drops the parent's row picture.
  [[deprecated("AddNode")]] virtual void AddChildNode(const NodeRef& parent, const NodeRef& child);
  // Inserts before the element at index of parent's children (Nil: the root
  // list); index = their count appends. Outside 0 .. count raises
  // OutOfBoundsException and changes nothing. The parent's CanExpand and
  // picture stay; only the node gets the observer.
  virtual void InsertNode(int64_t index, const NodeRef& node, const NodeRef& parent);
  // Takes the first occurrence (pre-order) of the node out of its parent's
  // children, or of the root list for a node without parent. The node keeps
  // its subtree, Parent, observer and flags. Nil does nothing.
  virtual void RemoveNode(const NodeRef& node);
  // The node at that display index of the last paint; any other index
  // removes nothing.
  virtual void RemoveNode(int64_t index);
  // Every child of node; with Nil, every root.
  virtual void RemoveAllNodes(const NodeRef& node);
  // Set Expanded (reported by the node) and drop the node's row picture,
  // whether or not it has children. Nil does nothing.
  virtual void ExpandNode(const NodeRef& node);
  virtual void CollapseNode(const NodeRef& node);
  // The root at that sibling index; Nil outside the root list.
  virtual NodeRef Node(int64_t index) const;
  // The number of roots minus 1.
  virtual int64_t LastNodeIndex() const;

  // ---- Queries (new lists, empty when nothing is found; hidden nodes included) -----
  // Walks are depth first, a node before its subtree, a subtree before the
  // next sibling. Texts compare whole and ignoring case.
  virtual NodeRef GetNodeByTag(const fw::Variant& key) const;
  virtual NodeRef GetNodeByText(const QString& text) const;
  // As GetNodeByText, started from the display order of the last paint:
  // roots added since are not searched.
  virtual NodeRef GetVisibleNodeByText(const QString& text) const;
  // The nodes whose text contains part, ignoring case; none for "". The
  // Boolean changes nothing.
  virtual NodeList SearchNodes(const QString& part, bool flag) const;
  virtual NodeList GetCheckedNodes() const;
  // The checked descendants of parent (never parent itself); Nil raises
  // NilObjectException.
  virtual NodeList GetCheckedNodes(const NodeRef& parent) const;
  // In level order.
  virtual NodeList SelectedNodes() const;
  [[deprecated("SelectedNodes")]] virtual NodeList GetSelectedNodes() const;
  // The node GetVisibleNodeByText finds, or for CollapseNode the one
  // GetNodeByText finds: Expanded is set (the node reports it) and its
  // row picture dropped; no repaint request of their own.
  virtual void ExpandNode(const QString& text);
  virtual void CollapseNode(const QString& text);

  // ---- JSON ----------------------------------------------------------------------------
  // Every root with its subtree, as an array of node objects
  // (KestovaTreeViewNode::ToJSON).
  virtual fw::Ref<fw::JSONItem> ToJSON(const ToJSONCallback& callback) const;
  // Appends one root per element. InvalidArgumentException "Cannot load a
  // nil JSONItem." for Nil, "Data must be a JSON array." for anything else
  // that is not an array; an element that fails to load stops the loading
  // with the roots before it added.
  virtual void FromJSON(const fw::Ref<fw::JSONItem>& json, const FromJSONCallback& callback);

 protected:
  // Asks for a repaint at the next opportunity unless updates are locked.
  virtual void refreshUnlessLocked() = 0;

  // The display order of the last paint.
  NodeList flattenedNodeList_;
  // What a paint does first: flattenedNodeList_ becomes the display order
  // (empty when the control has no area) and each listed node's
  // VisibleIndex its position; other nodes keep theirs.
  void takeDisplayOrder(bool hasArea = true);

  // The display order (all: every node in pre-order, collapsed or not).
  NodeList flattenNodes(bool all) const;
  // Every node in level order.
  NodeList getAllNodes() const;
  // The first node whose VisibleIndex is index, walking list and below each
  // expanded node its children; Nil when none.
  NodeRef FindNodeWithIndex(const NodeList& list, int64_t index) const;
  // Expands every node up the Parent links, not the node itself. Nil
  // raises NilObjectException.
  void ExpandParents(const NodeRef& node);
  // The node's sibling index (the first occurrence); -1 for Nil or a node
  // not in its list.
  int64_t getParentIndex(const NodeRef& node) const;
  // Whether node lies anywhere below ancestor (Nil: anywhere in the tree),
  // following the children lists; a node is not its own child.
  bool IsChildOf(const NodeRef& ancestor, const NodeRef& node) const;

 private:
  // The link the nodes hold as their observer: it does not own this model
  // and expires with it.
  std::shared_ptr<KestovaUpdateInterface> link_;

  void adopt(KestovaTreeViewNode& node);
  // InvalidArgumentException when node is parent or one of its ancestors.
  void refuseCycle(const NodeRef& parent, const NodeRef& node) const;
  void removeNode(const NodeRef& node);
  // Expanded (reported by the node), and the node's row drawn anew.
  static void setExpanded(KestovaTreeViewNode& node, bool expand);
};
