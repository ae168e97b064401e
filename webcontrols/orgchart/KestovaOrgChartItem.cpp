/*
 * Holds one node's texts, flags and ordered children, and passes their changes on as keyed notices
 * through a weakly held owner. Setters and list operations finish the change before they report
 * it, so the owner finds the new state when it reads the item. Writing JSON recurses through the
 * subtree and relinks owners on the way down.
 */
#include "webcontrols/orgchart/KestovaOrgChartItem.h"

#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <algorithm>

KestovaOrgChartItem::KestovaOrgChartItem(const QString& title, const QString& content)
    : ID(KestovaWebUIControl::GenerateUUID()) {
  Title(title);
  Content(content);
}

void KestovaOrgChartItem::report(const char* key) {
  // Checked first: an item not (yet) held by a Ref has no owner either.
  if (owner_.expired()) return;
  report(ItemRef(std::static_pointer_cast<KestovaOrgChartItem>(shared_from_this())), key);
}

void KestovaOrgChartItem::report(const ItemRef& item, const char* key) {
  if (const auto owner = owner_.lock()) owner->UpdateProperty(fw::Variant(item), QString::fromLatin1(key));
}

void KestovaOrgChartItem::Title(const QString& value) {
  title_ = value;
  report("title");
}

void KestovaOrgChartItem::Content(const QString& value) {
  content_ = value;
  report("content");
}

void KestovaOrgChartItem::TitleEditable(bool value) {
  titleEditable_ = value;
  report("titleEditable");
}

void KestovaOrgChartItem::ContentEditable(bool value) {
  contentEditable_ = value;
  report("contentEditable");
}

void KestovaOrgChartItem::HasAddButton(bool value) {
  hasAddButton_ = value;
  report("hasAddButton");
}

void KestovaOrgChartItem::HasRemoveButton(bool value) {
  hasRemoveButton_ = value;
  report("hasRemoveButton");
}

void KestovaOrgChartItem::AddItem(const ItemRef& item) {
  if (!item) return;
  // shared_from_this needs this item to be held by a Ref already.
  item->parent_ = std::static_pointer_cast<KestovaOrgChartItem>(shared_from_this());
  // Only the child itself is linked here; descendants it brings along keep their previous owner
  // until toJSON passes over them.
  item->owner_ = owner_;
  Items.push_back(item);
  report(item, "add");
}

KestovaOrgChartItem::ItemRef KestovaOrgChartItem::Item(int64_t index) const {
  return fw::ElementOrNil(Items, index);
}

void KestovaOrgChartItem::RemoveAll() {
  while (!Items.empty()) {
    const size_t before = Items.size();
    RemoveItem(Items.front());
    // With three children, a put-back takes the size from 3 to 2 and back to 3; without this test
    // the loop might never end.
    if (Items.size() == before) break;  // an owner's reaction put one back
  }
}

void KestovaOrgChartItem::RemoveItem(const ItemRef& item) {
  if (!item) return;
  const auto it = std::find(Items.begin(), Items.end(), item);
  RemoveItem(it == Items.end() ? int64_t(-1) : int64_t(it - Items.begin()));
}

void KestovaOrgChartItem::RemoveItem(int64_t index) {
  if (!fw::InList(Items, index)) return;
  // The copy keeps the child alive for the report after its list entry is erased.
  const ItemRef child = Items[size_t(index)];
  child->parent_.reset();
  Items.erase(Items.begin() + index);
  report(child, "remove");
}

void KestovaOrgChartItem::ScrollTo() { report("scrollTo"); }

fw::Ref<fw::JSONItem> KestovaOrgChartItem::toJSON() {
  auto node = fw::New<fw::JSONItem>();
  node->Value(QStringLiteral("id"), ID);
  // The keys are shifted: Title "Sales" with Content "12 people" gives name "Sales" and title "12
  // people".
  node->Value(QStringLiteral("name"), title_);
  node->Value(QStringLiteral("title"), content_);
  node->Value(QStringLiteral("titleEditable"), titleEditable_);
  node->Value(QStringLiteral("contentEditable"), contentEditable_);
  node->Value(QStringLiteral("hasAddButton"), hasAddButton_);
  node->Value(QStringLiteral("hasRemoveButton"), hasRemoveButton_);
  node->Value(QStringLiteral("titleClass"), QStringLiteral("bg-dark"));
  node->Value(QStringLiteral("contentClass"), QStringLiteral("border-dark"));
  if (Items.empty()) return node;
  auto children = fw::New<fw::JSONItem>(QStringLiteral("[]"));
  for (const ItemRef& child : Items) {
    // Set before the recursion, because the child hands its own owner on to its children.
    child->owner_ = owner_;
    children->Add(fw::Variant(child->toJSON()));
  }
  node->Value(QStringLiteral("children"), fw::Variant(children));
  return node;
}

// With two children the cursor goes from -1 to 0 and 1, then 2 fails the test and resets it for
// the next loop. Removing the current child inside a loop skips the sibling that moves into its
// place.
bool KestovaOrgChartItem::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ <= LastIndex()) return true;
  iterationIndex_ = -1;
  return false;
}

fw::Variant KestovaOrgChartItem::Value() const {
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("Value before MoveNext"));
  return fw::ElementOrNil(Items, iterationIndex_);
}
