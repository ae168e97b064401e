#pragma once
// What the tree view model tests share: an observer that records reports, a
// model that records its repaint requests and opens its inner walks, and a
// few node builders.

#include "controls/treeview/KestovaTreeViewModel.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace treeviewtest {

using NodeRef = KestovaTreeViewNode::NodeRef;
using NodeList = KestovaTreeViewModel::NodeList;

struct Report {
  const KestovaTreeViewNode* sender;
  QString key;
};

// The reports an item sends, in order.
class Recorder : public KestovaUpdateInterface {
 public:
  void UpdateProperty(const fw::Variant& sender, const QString& key) override {
    reports.push_back({sender.As<KestovaTreeViewNode>().get(), key});
  }
  void UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) override {}

  QStringList keys() const {
    QStringList k;
    for (const Report& r : reports) k << r.key;
    return k;
  }
  std::vector<Report> reports;
};

// The model as the control holds it, with what a paint does (paint) and
// the repaint requests counted.
class Tree : public KestovaTreeViewModel {
 public:
  using KestovaTreeViewModel::ExpandParents;
  using KestovaTreeViewModel::FindNodeWithIndex;
  using KestovaTreeViewModel::flattenedNodeList_;
  using KestovaTreeViewModel::flattenNodes;
  using KestovaTreeViewModel::getAllNodes;
  using KestovaTreeViewModel::getParentIndex;
  using KestovaTreeViewModel::IsChildOf;
  using KestovaTreeViewModel::takeDisplayOrder;

  void UpdateProperty(const fw::Variant& sender, const QString& key) override {
    reports.push_back({sender.As<KestovaTreeViewNode>().get(), key});
  }
  void UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) override {}

  void paint() { takeDisplayOrder(); }

  int refreshes = 0;
  std::vector<Report> reports;

 protected:
  void refreshUnlessLocked() override { ++refreshes; }
};

// A node with the defaults of a new node and the text.
inline NodeRef Node(const QString& text) {
  return fw::New<KestovaTreeViewNode>(text, false, nullptr, fw::Variant(), false, false, true, 0, false, false,
                                      false);
}

inline QStringList Texts(const NodeList& nodes) {
  QStringList texts;
  for (const NodeRef& n : nodes) texts << (n ? n->Text() : QStringLiteral("<nil>"));
  return texts;
}

inline fw::Ref<fw::Picture> SomePicture() { return fw::New<fw::Picture>(2, 2); }

}  // namespace treeviewtest
