// KestovaTreeViewNode
//   1. Construction
//   2. Parent link and observer hand-down
//   3. Column texts
//   4. Iteration
//   5. JSON: reading a node object, writing one
// The JSON reader and writer walk the subtree with a stack of their own, so
// the depth of a tree never deepens the call stack.

#include "controls/treeview/KestovaTreeViewNode.h"

#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/ReleaseTree.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"

#include <utility>

// ---- 1. Construction -----------------------------------------------------------------

KestovaTreeViewNode::KestovaTreeViewNode() = default;

KestovaTreeViewNode::KestovaTreeViewNode(const QString& text, bool canCheck, fw::Ref<fw::Picture> icon,
                                         const fw::Variant& tag, bool checked, bool expanded, bool canRemove,
                                         int64_t notificationCount, bool canEdit, bool canReorder, bool canExpand)
    : Tag(tag),
      text_(text),
      icon_(std::move(icon)),
      canCheck_(canCheck),
      canEdit_(canEdit),
      canExpand_(canExpand),
      canRemove_(canRemove),
      canReorder_(canReorder),
      checked_(checked),
      expanded_(expanded),
      notificationCount_(notificationCount) {}

// A deep tree must not deepen the call stack as it goes.
KestovaTreeViewNode::~KestovaTreeViewNode() {
  fw::ReleaseTree(Nodes, [](KestovaTreeViewNode& node) -> std::vector<NodeRef>& { return node.Nodes; });
}

void KestovaTreeViewNode::report(const char* key) {
  if (const auto observer = observer_.lock()) reportTo(observer.get(), key);
}

// ---- 2. Parent link and observer hand-down ---------------------------------------

KestovaTreeViewNode::NodeRef KestovaTreeViewNode::Parent() const {
  const auto parent = parent_.lock();
  if (!parent) return nullptr;
  // The token does not own the parent; hand out a reference that does.
  return NodeRef(std::static_pointer_cast<KestovaTreeViewNode>(parent->weak_from_this().lock()));
}

void KestovaTreeViewNode::Parent(const NodeRef& parent) {
  parent_ = parent ? parent->life_ : std::weak_ptr<KestovaTreeViewNode>();
}

void KestovaTreeViewNode::updateObserver() {
  // Breadth first over a work list that grows while it is walked.
  std::vector<KestovaTreeViewNode*> work;
  for (const NodeRef& child : Nodes)
    if (child) work.push_back(child.get());
  for (size_t i = 0; i < work.size(); ++i) {
    work[i]->observer_ = observer_;
    for (const NodeRef& child : work[i]->Nodes)
      if (child) work.push_back(child.get());
  }
}

// ---- 3. Column texts -----------------------------------------------------------------

void KestovaTreeViewNode::AddColumn(const QString& text) {
  columns_.append(text);
  image = nullptr;
  report("columns");
}

QString KestovaTreeViewNode::Column(int64_t index) const {
  return index >= 0 && index < columns_.size() ? columns_.at(index) : QString();
}

void KestovaTreeViewNode::InsertColumn(int64_t index, const QString& text) {
  const int64_t last = columns_.size() - 1;
  if (index > last) index = last;
  if (index < 0) index = 0;
  columns_.insert(index, text);
  image = nullptr;
  report("columns");
}

void KestovaTreeViewNode::RemoveColumn(int64_t index) {
  if (index < 0 || index >= columns_.size()) return;
  columns_.removeAt(index);
  image = nullptr;
  report("columns");
}

void KestovaTreeViewNode::RemoveAllColumns() {
  columns_.clear();
  image = nullptr;
  report("columns");
}

// ---- 4. Iteration --------------------------------------------------------------------

bool KestovaTreeViewNode::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ < int64_t(Nodes.size())) return true;
  iterationIndex_ = -1;
  return false;
}

KestovaTreeViewNode::NodeRef KestovaTreeViewNode::Value() const {
  if (iterationIndex_ < 0)
    throw fw::OutOfBoundsException(QStringLiteral("No child at index %1: the loop has not started").arg(iterationIndex_));
  return fw::ElementOrNil(Nodes, iterationIndex_);
}

// ---- 5. JSON -------------------------------------------------------------------------

namespace {

const QString kCanCheck = QStringLiteral("canCheck");
const QString kCanEdit = QStringLiteral("canEdit");
const QString kCanExpand = QStringLiteral("canExpand");
const QString kCanRemove = QStringLiteral("canRemove");
const QString kCanReorder = QStringLiteral("canReorder");
const QString kChecked = QStringLiteral("checked");
const QString kEnabled = QStringLiteral("enabled");
const QString kExpanded = QStringLiteral("expanded");
const QString kHelpTag = QStringLiteral("helpTag");
const QString kNotificationCount = QStringLiteral("notificationCount");
const QString kText = QStringLiteral("text");
const QString kColumns = QStringLiteral("columns");
const QString kChildren = QStringLiteral("children");
const QString kIcon = QStringLiteral("icon");
const QString kTag = QStringLiteral("tag");

// The array under key, Nil when the member is missing or holds an object
// (ignored). A null member raises NilObjectException, a string, number or
// Boolean TypeMismatchException.
fw::Ref<fw::JSONItem> arrayMember(const fw::JSONItem& json, const QString& key) {
  if (!json.HasKey(key)) return nullptr;
  fw::Ref<fw::JSONItem> member = json.Child(key);
  if (!member) throw fw::NilObjectException(QStringLiteral("The member \"%1\" is null").arg(key));
  return member->IsArray() ? member : nullptr;
}

fw::Ref<fw::JSONItem> emptyArray() { return fw::New<fw::JSONItem>(QStringLiteral("[]")); }

}  // namespace

KestovaTreeViewNode::KestovaTreeViewNode(const fw::Ref<fw::JSONItem>& json,
                                         const KestovaTreeViewFromJSONCallback& callback) {
  // One frame per node being built: its children are read one by one; when
  // the last is done the node gets its callback values and joins its parent.
  struct Frame {
    KestovaTreeViewNode* node;
    NodeRef held;  // Nil for this node
    fw::Ref<fw::JSONItem> json;
    fw::Ref<fw::JSONItem> children;
    int next = 0;
  };
  std::vector<Frame> stack;
  auto open = [&stack](KestovaTreeViewNode* node, NodeRef held, fw::Ref<fw::JSONItem> item) {
    node->loadValues(item);
    fw::Ref<fw::JSONItem> children = arrayMember(*item, kChildren);
    stack.push_back({node, std::move(held), std::move(item), std::move(children)});
  };
  open(this, nullptr, json);
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.children && top.next < top.children->Count()) {
      fw::Ref<fw::JSONItem> item = top.children->ChildAt(top.next++);
      NodeRef child(std::shared_ptr<KestovaTreeViewNode>(new KestovaTreeViewNode));
      open(child.get(), child, std::move(item));
      continue;
    }
    Frame done = std::move(top);
    stack.pop_back();
    if (callback) done.node->loadCallbackValues(done.json, callback);
    if (stack.empty()) break;
    done.node->parent_ = stack.back().node->life_;
    stack.back().node->Nodes.push_back(std::move(done.held));
  }
}

void KestovaTreeViewNode::loadValues(const fw::Ref<fw::JSONItem>& json) {
  if (!json || json->IsArray())
    throw fw::InvalidArgumentException(QStringLiteral("Invalid or Nil JSON encountered."));
  // A missing member keeps the new node's value. Other JSON types convert
  // by the Variant's rules (a string "true" is True, a fraction truncates).
  const fw::JSONItem& item = *json;
  for (auto [key, field] : {std::pair{&kCanCheck, &canCheck_}, std::pair{&kCanEdit, &canEdit_},
                            std::pair{&kCanExpand, &canExpand_}, std::pair{&kCanRemove, &canRemove_},
                            std::pair{&kCanReorder, &canReorder_}, std::pair{&kEnabled, &enabled_},
                            std::pair{&kExpanded, &expanded_}, std::pair{&kChecked, &checked_}})
    *field = item.Lookup(*key, *field).BooleanValue();
  HelpTag = item.Lookup(kHelpTag, HelpTag).StringValue();
  notificationCount_ = item.Lookup(kNotificationCount, notificationCount_).IntegerValue();
  text_ = item.Lookup(kText, text_).StringValue();
  // Column values convert to text (null gives "", a nested item fails).
  if (const fw::Ref<fw::JSONItem> columns = arrayMember(item, kColumns))
    for (int i = 0; i < columns->Count(); ++i) columns_.append(columns->ValueAt(i).StringValue());
}

void KestovaTreeViewNode::loadCallbackValues(const fw::Ref<fw::JSONItem>& json,
                                             const KestovaTreeViewFromJSONCallback& callback) {
  if (json->HasKey(kIcon)) {
    const fw::Variant icon = callback(*this, kIcon, json->Lookup(kIcon, fw::Variant()));
    fw::Ref<fw::Picture> picture = icon.IsNil() ? nullptr : icon.As<fw::Picture>();
    if (!icon.IsNil() && !picture)
      throw fw::TypeMismatchException(QStringLiteral("The icon given for a node is not a Picture"));
    icon_ = std::move(picture);
  }
  if (json->HasKey(kTag)) Tag = callback(*this, kTag, json->Lookup(kTag, fw::Variant()));
}

fw::Ref<fw::JSONItem> KestovaTreeViewNode::valuesToJSON(fw::Ref<fw::JSONItem>& children) const {
  auto json = fw::New<fw::JSONItem>();
  json->Value(kCanCheck, canCheck_);
  json->Value(kCanEdit, canEdit_);
  json->Value(kCanExpand, canExpand_);
  json->Value(kCanRemove, canRemove_);
  json->Value(kCanReorder, canReorder_);
  json->Value(kChecked, checked_);
  json->Value(kEnabled, enabled_);
  json->Value(kExpanded, expanded_);
  json->Value(kHelpTag, HelpTag);
  json->Value(kNotificationCount, notificationCount_);
  json->Value(kText, text_);
  fw::Ref<fw::JSONItem> columns = emptyArray();
  for (const QString& column : columns_) columns->Add(column);
  json->Value(kColumns, columns);
  children = emptyArray();
  json->Value(kChildren, children);
  return json;
}

void KestovaTreeViewNode::callbackValuesToJSON(fw::JSONItem& json,
                                               const KestovaTreeViewToJSONCallback& callback) const {
  if (icon_) json.Value(kIcon, callback(*this, kIcon));
  if (!Tag.IsNil()) json.Value(kTag, callback(*this, kTag));
}

fw::Ref<fw::JSONItem> KestovaTreeViewNode::ToJSON(const KestovaTreeViewToJSONCallback& callback) const {
  // One frame per node being written: its children's objects go into its
  // "children" array (already in place, so the members keep their order);
  // the callback values follow once the subtree is complete.
  // A frame holds its node, so a callback that changes the tree cannot
  // free a node still being written.
  struct Frame {
    const KestovaTreeViewNode* node;
    NodeRef held;  // Nil for this node
    fw::Ref<fw::JSONItem> json;
    fw::Ref<fw::JSONItem> children;
    size_t next = 0;
  };
  std::vector<Frame> stack;
  auto open = [&stack](const KestovaTreeViewNode& node, NodeRef held) {
    fw::Ref<fw::JSONItem> children;
    fw::Ref<fw::JSONItem> json = node.valuesToJSON(children);
    stack.push_back({&node, std::move(held), std::move(json), std::move(children)});
  };
  open(*this, nullptr);
  for (;;) {
    Frame& top = stack.back();
    if (top.next < top.node->Nodes.size()) {
      NodeRef child = top.node->Nodes[top.next++];
      open(*child, child);
      continue;
    }
    Frame done = std::move(top);
    stack.pop_back();
    if (callback) done.node->callbackValuesToJSON(*done.json, callback);
    if (stack.empty()) return done.json;
    stack.back().children->Add(done.json);
  }
}
