// The kanban model objects
//
//   1. The shared base: identifier and reports
//   2. List entries and menu entries
//   3. Cards
//   4. Columns: lists and iteration

#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "framework/core/ListIndex.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"

#include <algorithm>

namespace {

// Removes the first position holding exactly this object.
template <typename T>
bool removeFirstOf(std::vector<fw::Ref<T>>& list, const fw::Ref<T>& object) {
  // Ref is compared with Ref, so another entry that merely carries the same texts is not a match.
  // The search stops at the first hit: removing a from [a, b, a] leaves [b, a].
  const auto it = std::find_if(list.begin(), list.end(), [&](const fw::Ref<T>& r) { return r == object; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// A detached holder's insert: the index goes to the list unchecked, so one
// outside 0 .. count is the caller's fault.
template <typename T>
void insertDetached(std::vector<fw::Ref<T>>& list, int64_t index, const fw::Ref<T>& object) {
  // Has to stand before the insert, since begin() + index outside the list is undefined behaviour.
  // With three entries the places are 0 to 3, and 3 appends. The message is handed over as a
  // callable, so building it is left to the check.
  fw::CheckInsertPlace(list, index,
                       [&] { return QStringLiteral("Index %1 outside 0 .. %2").arg(index).arg(list.size()); });
  list.insert(list.begin() + index, object);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. The shared base
// ---------------------------------------------------------------------------

KestovaKanbanChild::KestovaKanbanChild() : id_(KestovaWebUIControl::GenerateUUID()) {}

KestovaKanbanChild::~KestovaKanbanChild() = default;

// Goes through weak_from_this because shared_from_this throws std::bad_weak_ptr for an object that
// no shared_ptr owns, while lock() just yields an empty pointer.
fw::Variant KestovaKanbanChild::self() {
  // An object no Ref holds (being made or destroyed) goes as Nil, which the
  // board ignores.
  std::shared_ptr<fw::Object> me = weak_from_this().lock();
  return me ? fw::Variant(fw::Ref<fw::Object>(me)) : fw::Variant();
}

// Hands over the object and the name of the property but not the new value, so a setter has to
// store the value before it reports. Without a parent there is nobody to tell and the change stays
// in the object.
void KestovaKanbanChild::report(const char* key) {
  if (!parent_) return;
  parent_->UpdateProperty(self(), QString::fromLatin1(key));
}

// The former indicator travels along as a number, because the object can no longer supply it once
// the new one is stored. The key comes first here and the object second, the reverse of report.
void KestovaKanbanChild::reportIndicator(const char* key, KestovaKanban::Indicators previous) {
  if (!parent_) return;
  parent_->UpdatePropertyMultiple(QString::fromLatin1(key), self(), fw::Variant(int64_t(previous)));
}

// ---------------------------------------------------------------------------
// 2. List entries and menu entries
// ---------------------------------------------------------------------------

KestovaKanbanListItem::KestovaKanbanListItem() = default;

KestovaKanbanListItem::KestovaKanbanListItem(const QString& caption) { Caption(caption); }

KestovaKanbanMenuItem::KestovaKanbanMenuItem() = default;

KestovaKanbanMenuItem::KestovaKanbanMenuItem(bool isSeparator) { IsSeparator = isSeparator; }

KestovaKanbanMenuItem::KestovaKanbanMenuItem(bool isHeader, const QString& caption) {
  IsHeader = isHeader;
  Caption(caption);
}

KestovaKanbanMenuItem::KestovaKanbanMenuItem(const QString& caption) { Caption(caption); }

// ---------------------------------------------------------------------------
// 3. Cards
// ---------------------------------------------------------------------------

KestovaKanbanItem::KestovaKanbanItem() = default;

KestovaKanbanItem::KestovaKanbanItem(const QString& title) { Title(title); }

KestovaKanbanItem::KestovaKanbanItem(const QString& title, const QString& content) {
  Title(title);
  Content(content);
}

KestovaKanbanItem::KestovaKanbanItem(const QString& title, const QString& content,
                                     const fw::Ref<fw::Picture>& avatarPicture, const QString& avatarTooltip) {
  Title(title);
  Content(content);
  AvatarPicture(avatarPicture);
  AvatarTooltip(avatarTooltip);
}

// The type of the third argument chooses between this constructor and the one taking a picture;
// each sets one avatar source and leaves the other as it was initialised.
KestovaKanbanItem::KestovaKanbanItem(const QString& title, const QString& content, const QString& avatarURL,
                                     const QString& avatarTooltip) {
  Title(title);
  Content(content);
  AvatarURL(avatarURL);
  AvatarTooltip(avatarTooltip);
}

KestovaKanbanItem::~KestovaKanbanItem() = default;

// Null both without a parent and with a parent that is no board. Callers therefore test parent_
// first and use this only to tell the two kinds of parent apart.
KestovaKanban* KestovaKanbanItem::board() const { return dynamic_cast<KestovaKanban*>(parent_); }

// With a board the board does the work (lists and page); with an owner of
// another kind nothing happens; without one the card changes its own list.
void KestovaKanbanItem::AddListItem(const ListItemRef& entry) {
  if (!entry) return;
  // Set before the board is called, so the entry already names its card while the board works on
  // it. The page's listItemChange handler finds the card through this link, which is weak: an
  // entry does not keep its card alive.
  entry->owner_ = std::static_pointer_cast<KestovaKanbanItem>(shared_from_this());
  if (parent_) {
    if (KestovaKanban* b = board())
      b->AddListItem(std::static_pointer_cast<KestovaKanbanItem>(shared_from_this()), entry);
    return;
  }
  ListItems.push_back(entry);
}

void KestovaKanbanItem::InsertListItem(int64_t index, const ListItemRef& entry) {
  if (!entry) return;
  const fw::Ref<KestovaKanbanItem> me(std::static_pointer_cast<KestovaKanbanItem>(shared_from_this()));
  if (parent_) {
    entry->owner_ = me.shared();
    if (KestovaKanban* b = board()) b->InsertListItem(index, me, entry);
    return;
  }
  // A bad index fails before anything changes.
  insertDetached(ListItems, index, entry);
  // Comes after the insert, so an entry refused for its index keeps the owner it had.
  entry->owner_ = me.shared();
}

void KestovaKanbanItem::RemoveListItem(const ListItemRef& entry) {
  if (!entry) return;
  if (parent_) {
    if (KestovaKanban* b = board())
      b->RemoveListItem(std::static_pointer_cast<KestovaKanbanItem>(shared_from_this()), entry);
    return;
  }
  // The result is dropped on purpose of the contract: an entry the card does not hold is ignored
  // without a report.
  removeFirstOf(ListItems, entry);
}

void KestovaKanbanItem::RemoveAllListItems() {
  if (parent_) {
    if (KestovaKanban* b = board())
      b->RemoveAllListItems(std::static_pointer_cast<KestovaKanbanItem>(shared_from_this()));
    return;
  }
  ListItems.clear();
}

// ---------------------------------------------------------------------------
// 4. Columns
// ---------------------------------------------------------------------------

KestovaKanbanColumn::KestovaKanbanColumn() = default;

KestovaKanbanColumn::KestovaKanbanColumn(const QString& title, const QString& subtitle, const QString& buttonCaption) {
  Title(title);
  Subtitle(subtitle);
  ButtonCaption(buttonCaption);
}

KestovaKanbanColumn::~KestovaKanbanColumn() = default;

KestovaKanban* KestovaKanbanColumn::board() const { return dynamic_cast<KestovaKanban*>(parent_); }

namespace {
// Shares ownership with the Refs that already hold the column, where a new shared_ptr made from
// the raw pointer would destroy it twice. The column must therefore be held by a Ref already; the
// methods below cannot be used on one that lives on the stack.
fw::Ref<KestovaKanbanColumn> selfRef(KestovaKanbanColumn* column) {
  return std::static_pointer_cast<KestovaKanbanColumn>(column->shared_from_this());
}
}  // namespace

// With a parent the card is passed on untouched, and owner_ is written here only for a detached
// column. Nothing looks for duplicates, so a card added twice to a detached column takes two
// places.
void KestovaKanbanColumn::AddItem(const ItemRef& card) {
  if (!card) return;
  if (parent_) {
    if (KestovaKanban* b = board()) b->AddItem(selfRef(this), card);
    return;
  }
  card->owner_ = selfRef(this).shared();
  Items.push_back(card);
}

void KestovaKanbanColumn::InsertItem(int64_t index, const ItemRef& card) {
  if (!card) return;
  if (parent_) {
    if (KestovaKanban* b = board()) b->InsertItem(index, selfRef(this), card);
    return;
  }
  // Inserting first means that a refused index leaves both the list and the card's owner as they
  // were.
  insertDetached(Items, index, card);
  card->owner_ = selfRef(this).shared();
}

void KestovaKanbanColumn::RemoveItem(const ItemRef& card) {
  if (!card) return;
  if (parent_) {
    if (KestovaKanban* b = board()) b->RemoveItem(selfRef(this), card);
    return;
  }
  removeFirstOf(Items, card);
}

void KestovaKanbanColumn::RemoveAllItems() {
  if (parent_) {
    if (KestovaKanban* b = board()) b->RemoveAllItems(selfRef(this));
    return;
  }
  // Drops the column's references only; a card that is still held elsewhere lives on.
  Items.clear();
}

KestovaKanbanColumn::ItemRef KestovaKanbanColumn::Item(int64_t index) const { return fw::ElementOrNil(Items, index); }

void KestovaKanbanColumn::AddMenuItem(const MenuItemRef& entry) {
  if (!entry) return;
  if (parent_) {
    if (KestovaKanban* b = board()) b->AddMenuItem(selfRef(this), entry);
    return;
  }
  entry->owner_ = selfRef(this).shared();
  MenuItems.push_back(entry);
}

void KestovaKanbanColumn::InsertMenuItem(int64_t index, const MenuItemRef& entry) {
  if (!entry) return;
  if (parent_) {
    if (KestovaKanban* b = board()) b->InsertMenuItem(index, selfRef(this), entry);
    return;
  }
  insertDetached(MenuItems, index, entry);
  entry->owner_ = selfRef(this).shared();
}

void KestovaKanbanColumn::RemoveMenuItem(const MenuItemRef& entry) {
  if (!entry) return;
  if (parent_) {
    if (KestovaKanban* b = board()) b->RemoveMenuItem(selfRef(this), entry);
    return;
  }
  removeFirstOf(MenuItems, entry);
}

void KestovaKanbanColumn::RemoveAllMenuItems() {
  if (parent_) {
    if (KestovaKanban* b = board()) b->RemoveAllMenuItems(selfRef(this));
    return;
  }
  MenuItems.clear();
}

KestovaKanbanColumn::MenuItemRef KestovaKanbanColumn::MenuItem(int64_t index) const {
  return fw::ElementOrNil(MenuItems, index);
}

// The position is kept in the column itself, so two loops over the same column disturb each other,
// and a loop left early is resumed by the next one. From -1 with a last index of 1, the calls give
// 0, 1, and then false with the position back at -1, ready for another pass.
bool KestovaKanbanColumn::MoveNext() {
  ++iterationIndex_;
  // The limit is read anew at each step, so cards appended during a pass are still visited.
  // Removing the current card moves its successor into its place, and the next step passes over
  // that one.
  if (iterationIndex_ > LastItemIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

// Meant to be read after MoveNext has returned true; once a pass has ended the position is -1,
// which is no place in the list.
KestovaKanbanColumn::ItemRef KestovaKanbanColumn::Value() const { return fw::ElementOrNil(Items, iterationIndex_); }
