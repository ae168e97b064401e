#pragma once
// KestovaOrgChartItem: one node of the organisation chart below its root
// node: a title, a content, whether the user may edit either in the page,
// whether the node shows an add and a remove button, and its ordered
// children.
//
// Items live in a Ref (fw::New<KestovaOrgChartItem>("Title", "Content")).
// Every property assignment, the current value included, is reported to the
// item's owner (KestovaUpdateInterface) with a key naming the change; an item
// without an owner changes silently. The owner comes from the chart's
// AddItem, from a parent's AddItem (which copies the parent's owner) and from
// writing the item's node JSON, which hands the item's owner down its
// subtree.
//
// Back links never keep anything alive: Parent is weak, and the owner is a
// weak link that the chart ends when it goes away, so an item that outlives
// its chart reports to nobody. A removed item keeps its children for as long
// as the program holds it.
//
// Iteration walks the direct children with the item's one cursor (see
// KestovaSelfIterator.h): a loop left early resumes after the item it
// stopped at.

#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/values/JSONItem.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class KestovaOrgChartItem : public fw::Object {
 public:
  using ItemRef = fw::Ref<KestovaOrgChartItem>;

  // A new 25-letter ID; title and content through their setters (a new item
  // has no owner, so nothing is reported).
  KestovaOrgChartItem(const QString& title, const QString& content);
  KestovaOrgChartItem(const KestovaOrgChartItem&) = delete;
  KestovaOrgChartItem& operator=(const KestovaOrgChartItem&) = delete;

  // The node's element id in the page and its name in page messages
  // (compared ignoring case).
  QString ID;
  // Free for the application; never written to JSON.
  fw::Variant Tag;

  // ---- Properties (each assignment reports its key) --------------------------------
  // Texts are mark-up: the chart cleans them of script on their way into the
  // page. Texts typed in the page arrive HTML-escaped.
  const QString& Title() const { return title_; }
  void Title(const QString& value);
  const QString& Content() const { return content_; }
  void Content(const QString& value);
  bool TitleEditable() const { return titleEditable_; }
  void TitleEditable(bool value);
  bool ContentEditable() const { return contentEditable_; }
  void ContentEditable(bool value);
  bool HasAddButton() const { return hasAddButton_; }
  void HasAddButton(bool value);
  bool HasRemoveButton() const { return hasRemoveButton_; }
  void HasRemoveButton(bool value);

  // The item whose list holds this one; Nil for a top-level or loose item.
  ItemRef Parent() const { return ItemRef(parent_.lock()); }
  void Parent(const ItemRef& parent) { parent_ = parent.shared(); }
  // The one told of every change; Nil when there is none or it is gone.
  std::shared_ptr<KestovaUpdateInterface> Owner() const { return owner_.lock(); }
  void Owner(const std::shared_ptr<KestovaUpdateInterface>& owner) { owner_ = owner; }

  // ---- Children -------------------------------------------------------------------
  // Nil is ignored. The child gets this item as Parent and this item's owner
  // (Nil included), goes last, and the owner hears "add" with it. The child
  // is not taken out of a list that held it.
  virtual void AddItem(const ItemRef& item);
  // Nil outside 0 .. LastIndex.
  virtual ItemRef Item(int64_t index) const;
  virtual int64_t LastIndex() const { return int64_t(Items.size()) - 1; }
  // Every child through RemoveItem, first to last.
  virtual void RemoveAll();
  // The first position holding that very item; nothing for Nil or a
  // stranger.
  virtual void RemoveItem(const ItemRef& item);
  // Outside 0 .. LastIndex nothing. The child's Parent becomes Nil (its
  // owner and children stay) and the owner hears "remove" with it.
  virtual void RemoveItem(int64_t index);
  // Asks the owner to bring the node into view ("scrollTo").
  virtual void ScrollTo();

  // The node object with the subtree; each child first gets this item's
  // owner (Nil included).
  virtual fw::Ref<fw::JSONItem> toJSON();

  // ---- Iteration over the children --------------------------------------------------
  KestovaOrgChartItem& Iterator() { return *this; }
  bool MoveNext();
  // The child under the cursor; Nil past the end. Before the first MoveNext
  // (cursor -1): OutOfBoundsException.
  fw::Variant Value() const;
  KestovaSelfIterator<KestovaOrgChartItem, fw::Variant> begin() {
    return KestovaSelfIterator<KestovaOrgChartItem, fw::Variant>(this);
  }
  KestovaSelfIterator<KestovaOrgChartItem, fw::Variant> end() { return {}; }

  // ---- Written directly by the chart's page handling (no report) ---------------------
  std::vector<ItemRef> Items;
  QString title_;
  QString content_;
  fw::WeakRef<KestovaOrgChartItem> parent_;
  fw::WeakRef<KestovaUpdateInterface> owner_;

 private:
  void report(const char* key);
  void report(const ItemRef& item, const char* key);

  bool titleEditable_ = false;
  bool contentEditable_ = false;
  bool hasAddButton_ = false;
  bool hasRemoveButton_ = false;
  int64_t iterationIndex_ = -1;
};
