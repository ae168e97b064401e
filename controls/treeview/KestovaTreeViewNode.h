#pragma once
// KestovaTreeViewNode: one row of a KestovaTreeView: its text, icon, further
// column texts, the caller's tag and help text, what the user may do with it
// (check, edit, expand, remove, reorder), its states (checked, enabled,
// expanded, selected, badge count), its children and a link to its parent.
//
// Every property setter and every column operation that changes the list
// reports to the node's observer (the control showing it) by a lower-case
// key ("checked", "columns" ...), also when the value did not change; the
// Text, Checked and Selected setters and the column operations drop the
// cached row picture first (the control drops it on any other report). The constructors and the JSON reader store
// without reporting.
//
// Parent and observer_ are non-owning links: a node keeps neither its
// parent nor its control alive, and either reads Nil once that is gone. A
// node owns its children (Nodes).
//
// A range-for over a node visits its children with the node's one cursor
// (KestovaSelfIterator): a loop left early goes on after that child next
// time; a loop run to its end puts the cursor back.

#include "foundation/base/KestovaItemKit.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fw {
class JSONItem;
class Picture;
}  // namespace fw

class KestovaTreeViewNode;

// The owner's converters for the two node values that JSON cannot carry
// itself. Saving asks for the text to store under "icon" or "tag"; loading
// hands the stored value back (Nil for a JSON null) and takes the node's
// value: a Picture or Nil for "icon", anything for "tag".
using KestovaTreeViewToJSONCallback = std::function<QString(const KestovaTreeViewNode& node, const QString& key)>;
using KestovaTreeViewFromJSONCallback =
    std::function<fw::Variant(KestovaTreeViewNode& node, const QString& key, const fw::Variant& value)>;

class KestovaTreeViewNode : public KestovaSuite::ItemKit {
 public:
  using NodeRef = fw::Ref<KestovaTreeViewNode>;

  KestovaTreeViewNode(const QString& text, bool canCheck, fw::Ref<fw::Picture> icon, const fw::Variant& tag,
                      bool checked, bool expanded, bool canRemove, int64_t notificationCount, bool canEdit,
                      bool canReorder, bool canExpand);
  // Builds the node and its whole subtree from one JSON object (see ToJSON).
  // Raises InvalidArgumentException "Invalid or Nil JSON encountered." for
  // Nil or an array at any depth; a "columns" or "children" member that is
  // an object is ignored, one that is null raises NilObjectException, one
  // that is a string, number or Boolean TypeMismatchException. The callback
  // runs once the node's values and subtree are loaded, before the node is
  // attached to its parent.
  KestovaTreeViewNode(const fw::Ref<fw::JSONItem>& json, const KestovaTreeViewFromJSONCallback& callback);
  KestovaTreeViewNode(const KestovaTreeViewNode&) = delete;
  KestovaTreeViewNode& operator=(const KestovaTreeViewNode&) = delete;
  ~KestovaTreeViewNode() override;

  // ---- Properties (each setter reports its key, on every call) --------------------
  const QString& Text() const { return text_; }
  void Text(const QString& v) {
    image = nullptr;
    setProperty(text_, v, "text", KestovaSuite::Always);
  }
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> v) { setProperty(icon_, std::move(v), "icon", KestovaSuite::Always); }
  bool CanCheck() const { return canCheck_; }
  void CanCheck(bool v) { setProperty(canCheck_, v, "cancheck", KestovaSuite::Always); }
  bool CanEdit() const { return canEdit_; }
  void CanEdit(bool v) { setProperty(canEdit_, v, "canedit", KestovaSuite::Always); }
  // The row offers an expander even without children; set by the control
  // on a node it adds a child under.
  bool CanExpand() const { return canExpand_; }
  void CanExpand(bool v) { setProperty(canExpand_, v, "canexpand", KestovaSuite::Always); }
  bool CanRemove() const { return canRemove_; }
  void CanRemove(bool v) { setProperty(canRemove_, v, "canremove", KestovaSuite::Always); }
  bool CanReorder() const { return canReorder_; }
  void CanReorder(bool v) { setProperty(canReorder_, v, "canreorder", KestovaSuite::Always); }
  bool Checked() const { return checked_; }
  void Checked(bool v) {
    image = nullptr;
    setProperty(checked_, v, "checked", KestovaSuite::Always);
  }
  // Kept and carried in the JSON form; the control does not consult it.
  bool Enabled() const { return enabled_; }
  void Enabled(bool v) { setProperty(enabled_, v, "enabled", KestovaSuite::Always); }
  // The children are shown below the node (when it has any).
  bool Expanded() const { return expanded_; }
  void Expanded(bool v) { setProperty(expanded_, v, "expanded", KestovaSuite::Always); }
  // The number in the row's badge; none is drawn for 0 or less.
  int64_t NotificationCount() const { return notificationCount_; }
  void NotificationCount(int64_t v) { setProperty(notificationCount_, v, "notificationcount", KestovaSuite::Always); }
  bool Selected() const { return selected_; }
  void Selected(bool v) {
    image = nullptr;
    setProperty(selected_, v, "selected", KestovaSuite::Always);
  }

  // The node in whose Nodes this node stands (Nil for a root, or once that
  // node is gone). Set by the control when it places the node, and by the
  // JSON constructor for the children it builds.
  NodeRef Parent() const;
  void Parent(const NodeRef& parent);

  // ---- Column texts (the text at k belongs to the control's column k + 1) --------
  virtual void AddColumn(const QString& text);
  // "" outside 0 .. ColumnCount - 1.
  virtual QString Column(int64_t index) const;
  virtual int64_t ColumnCount() const { return columns_.size(); }
  // An index past the last text becomes the last index (the new text lands
  // before the current last one), then a negative one 0.
  virtual void InsertColumn(int64_t index, const QString& text);
  // Outside 0 .. ColumnCount - 1: nothing changes and nothing is reported.
  virtual void RemoveColumn(int64_t index);
  // Reports also when there were none.
  virtual void RemoveAllColumns();

  // ---- JSON ----------------------------------------------------------------------
  // The node and its subtree as one object: "canCheck", "canEdit",
  // "canExpand", "canRemove", "canReorder", "checked", "enabled",
  // "expanded", "helpTag", "notificationCount", "text", "columns",
  // "children", then "icon" and "tag" only with a callback and a non-Nil
  // value (the callback runs after the node's children are written).
  virtual fw::Ref<fw::JSONItem> ToJSON(const KestovaTreeViewToJSONCallback& callback) const;

  // ---- Iteration over the children (one cursor per node) -------------------------
  KestovaTreeViewNode& Iterator() { return *this; }
  bool MoveNext();
  // The child at the cursor; Nil past the last child (children removed
  // during the loop); OutOfBoundsException before the first MoveNext.
  NodeRef Value() const;
  KestovaSelfIterator<KestovaTreeViewNode, NodeRef> begin() {
    return KestovaSelfIterator<KestovaTreeViewNode, NodeRef>(&Iterator());
  }
  KestovaSelfIterator<KestovaTreeViewNode, NodeRef> end() { return {}; }

  // ---- Plain fields (writing them reports nothing) -------------------------------
  // Kept and carried in the JSON form; the control does not show it.
  QString HelpTag;
  // The children, in display order. The control adds, moves and removes
  // them here directly.
  std::vector<NodeRef> Nodes;
  // The caller's own value; the control can find a node by it.
  fw::Variant Tag;

  // ---- For the control that shows the node ---------------------------------------
  // The receiver of the node's reports (not owned): the control.
  fw::WeakRef<KestovaUpdateInterface> observer_;
  // Gives every descendant the node's own observer_ (Nil included), breadth
  // first; the node itself, Parent links and pictures are not touched.
  virtual void updateObserver();
  // The picture of the whole row; Nil: draw the row again at the next paint.
  fw::Ref<fw::Picture> image;
  // What the row picture was drawn for besides the node's own values: its
  // place in the tree and the display order, the part of the row it holds
  // (pixels), its height, the width of the control's vertical bar (-1 for
  // none), the scale, the control's drawing stamp and the system's fonts
  // and colours (its appearance stamp). A picture drawn for another key is
  // drawn again.
  struct RowKey {
    int64_t depth = -1;
    bool first = false, last = false, odd = false;
    int partX = 0, partWidth = 0, height = 0, barWidth = -1;
    double scale = 0;
    uint64_t stamp = 0;
    uint64_t appearance = 0;
    // The latest generation of the pictures the row draws (the node's icon,
    // the tree's marks): one drawn anew draws the row anew.
    uint64_t pictures = 0;
    bool operator==(const RowKey&) const = default;
  };
  RowKey imageKey;
  // The node's row in the display order of the last paint.
  int64_t VisibleIndex = 0;
  // The row in the control (points), written by the paint.
  std::optional<fw::Rect> Bounds;
  // Written by the drawing of the first column: its indentation (pixels).
  // (The row's parts are the control's layout: KestovaTreeView::PartBounds.)
  int64_t XOffset = 0;

 private:
  // A node with the defaults, filled by the JSON reader.
  KestovaTreeViewNode();
  // Stores the members of one node object (not its children).
  void loadValues(const fw::Ref<fw::JSONItem>& json);
  void loadCallbackValues(const fw::Ref<fw::JSONItem>& json, const KestovaTreeViewFromJSONCallback& callback);
  // The JSON object of the node without its children, whose array is set
  // (empty) as "children".
  fw::Ref<fw::JSONItem> valuesToJSON(fw::Ref<fw::JSONItem>& children) const;
  void callbackValuesToJSON(fw::JSONItem& json, const KestovaTreeViewToJSONCallback& callback) const;

  void report(const char* key) override;

  QString text_;
  fw::Ref<fw::Picture> icon_;
  bool canCheck_ = false;
  bool canEdit_ = false;
  bool canExpand_ = false;
  bool canRemove_ = true;
  bool canReorder_ = false;
  bool checked_ = false;
  bool enabled_ = true;
  bool expanded_ = false;
  int64_t notificationCount_ = 0;
  bool selected_ = false;
  QStringList columns_;
  int64_t iterationIndex_ = -1;

  // Children link to their parent through this token, which ends with the
  // node (it owns nothing), so a child's Parent turns Nil once the parent
  // is gone; it also exists while the node is being built from JSON.
  std::shared_ptr<KestovaTreeViewNode> life_{this, [](KestovaTreeViewNode*) {}};
  std::weak_ptr<KestovaTreeViewNode> parent_;
};
