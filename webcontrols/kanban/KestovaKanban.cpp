// KestovaKanban: the board's model side
//
//   1. Construction, life cycle and events
//   2. Columns
//   3. Cards, menu entries and list entries
//   4. Iteration
//   5. Reports from the model
//
// The page side (head, start-up script, drag and drop, theme, column
// widths) is in KestovaKanbanPage.cpp.

#include "webcontrols/kanban/KestovaKanban.h"

#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

#include <algorithm>

namespace {

template <typename T>
fw::Ref<T> at(const std::vector<fw::Ref<T>>& list, int64_t index) {
  return index < 0 || index >= int64_t(list.size()) ? fw::Ref<T>() : list[size_t(index)];
}

template <typename T>
int64_t indexOf(const std::vector<fw::Ref<T>>& list, const fw::Ref<T>& object) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const fw::Ref<T>& r) { return r == object; });
  return it == list.end() ? -1 : int64_t(it - list.begin());
}

// A negative index counts as 0; past the end appends (-1 as the answer).
template <typename T>
int64_t clampInsert(const std::vector<fw::Ref<T>>& list, int64_t index) {
  if (index < 0) index = 0;
  return index >= int64_t(list.size()) ? -1 : index;
}

template <typename T>
void insertOrAppend(std::vector<fw::Ref<T>>& list, int64_t index, const fw::Ref<T>& object) {
  if (index < 0)
    list.push_back(object);
  else
    list.insert(list.begin() + index, object);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction, life cycle and events
// ---------------------------------------------------------------------------

KestovaKanban::KestovaKanban() = default;

KestovaKanban::~KestovaKanban() {
  // Model objects may outlive the board: they must not report to it then.
  for (const auto& weak : mAdopted)
    if (const auto child = weak.lock(); child && child->mParent == this) child->mParent = nullptr;
}

void KestovaKanban::adopt(const fw::Ref<KestovaKanbanChild>& child) {
  child->mParent = this;
  // Forget objects gone meanwhile, so a long-lived board does not grow.
  if (mAdopted.size() >= 64 && mAdopted.size() == mAdopted.capacity())
    std::erase_if(mAdopted, [](const fw::WeakRef<KestovaKanbanChild>& w) { return w.expired(); });
  mAdopted.push_back(child.shared());
}

bool KestovaKanban::IsEventImplemented(const QString& name) const {
  const auto is = [&](const char* eventName, const auto& event) {
    return name.compare(QLatin1String(eventName), Qt::CaseInsensitive) == 0 &&
           KestovaWebUIControl::IsEventImplemented(event);
  };
  return is("Close", Close) || is("ColumnAddPressed", ColumnAddPressed) ||
         is("ColumnMenuItemPressed", ColumnMenuItemPressed) || is("ColumnMoved", ColumnMoved) ||
         is("ColumnPressed", ColumnPressed) || is("ColumnRemoved", ColumnRemoved) ||
         is("ColumnSubtitleChanged", ColumnSubtitleChanged) || is("ColumnTitleChanged", ColumnTitleChanged) ||
         is("ItemAvatarPressed", ItemAvatarPressed) || is("ItemButtonPressed", ItemButtonPressed) ||
         is("ItemContentChanged", ItemContentChanged) || is("ItemMoved", ItemMoved) || is("ItemPressed", ItemPressed) ||
         is("ItemRemoved", ItemRemoved) || is("ItemTitleChanged", ItemTitleChanged) ||
         is("ItemValueChanged", ItemValueChanged) || is("ListItemChanged", ListItemChanged) ||
         is("ListItemPressed", ListItemPressed) || is("Shown", Shown);
}

void KestovaKanban::onControlReady() {
  UpdateOptions();
  isInitialized = true;
}

void KestovaKanban::onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  handlePageMessage(name, content);
}

// A file dropped on the board changes nothing; the base has already
// cancelled its load.
void KestovaKanban::onFileDropped(const QString&) {}

// The page lays itself out (its resize function); nothing to do here.
void KestovaKanban::onResized() {}

void KestovaKanban::onClosing() { Close(); }

void KestovaKanban::onAppearanceChanged() { AppearanceChanged(); }

// ---------------------------------------------------------------------------
// 2. Columns
// ---------------------------------------------------------------------------

void KestovaKanban::AddColumn(const ColumnRef& column) { InsertColumn(int64_t(Columns.size()), column); }

void KestovaKanban::InsertColumn(int64_t index, const ColumnRef& column) {
  if (!column) return;
  adopt(column);
  const int64_t place = clampInsert(Columns, index);
  insertOrAppend(Columns, place, column);
  sendColumn(column, place);
  column->isSent = true;
}

void KestovaKanban::RemoveColumn(const ColumnRef& column) {
  if (!column) return;
  const int64_t index = indexOf(Columns, column);
  if (index < 0) return;
  Columns.erase(Columns.begin() + index);
  if (column->isSent) detachElement(column->ID());
}

void KestovaKanban::RemoveAllColumns() {
  for (int64_t i = LastColumnIndex(); i >= 0; --i) RemoveColumn(Columns[size_t(i)]);
}

KestovaKanban::ColumnRef KestovaKanban::Column(int64_t index) const { return at(Columns, index); }

// ---------------------------------------------------------------------------
// 3. Cards, menu entries and list entries
// ---------------------------------------------------------------------------

void KestovaKanban::AddItem(const ColumnRef& column, const ItemRef& item) {
  if (!column || !item) return;
  InsertItem(int64_t(column->Items.size()), column, item);
}

void KestovaKanban::InsertItem(int64_t index, const ColumnRef& column, const ItemRef& item) {
  if (!column || !item) return;
  adopt(item);
  item->mOwner = column.shared();
  const int64_t place = clampInsert(column->Items, index);
  insertOrAppend(column->Items, place, item);
  if (column->isSent) sendItem(column, item, place);
}

void KestovaKanban::RemoveItem(const ColumnRef& column, const ItemRef& item) {
  if (!column || !item) return;
  const int64_t index = indexOf(column->Items, item);
  if (index < 0) return;
  column->Items.erase(column->Items.begin() + index);
  if (column->isSent) detachElement(item->ID());
}

void KestovaKanban::RemoveAllItems(const ColumnRef& column) {
  if (!column) return;
  for (int64_t i = column->LastItemIndex(); i >= 0; --i) RemoveItem(column, column->Items[size_t(i)]);
}

KestovaKanban::ItemRef KestovaKanban::Item(const ColumnRef& column, int64_t index) const {
  return column ? at(column->Items, index) : ItemRef();
}

int64_t KestovaKanban::LastItemIndex(const ColumnRef& column) const { return column ? column->LastItemIndex() : -1; }

void KestovaKanban::AddMenuItem(const ColumnRef& column, const MenuItemRef& menuItem) {
  if (!column || !menuItem) return;
  InsertMenuItem(int64_t(column->MenuItems.size()), column, menuItem);
}

void KestovaKanban::InsertMenuItem(int64_t index, const ColumnRef& column, const MenuItemRef& menuItem) {
  if (!column || !menuItem) return;
  adopt(menuItem);
  menuItem->mOwner = column.shared();
  const int64_t place = clampInsert(column->MenuItems, index);
  insertOrAppend(column->MenuItems, place, menuItem);
  if (column->isSent) sendMenuItem(column, menuItem, place);
}

void KestovaKanban::RemoveMenuItem(const ColumnRef& column, const MenuItemRef& menuItem) {
  if (!column || !menuItem) return;
  const int64_t index = indexOf(column->MenuItems, menuItem);
  if (index < 0) return;
  column->MenuItems.erase(column->MenuItems.begin() + index);
  if (column->isSent) detachElement(menuItem->ID());
}

void KestovaKanban::RemoveAllMenuItems(const ColumnRef& column) {
  if (!column) return;
  for (int64_t i = column->LastMenuItemIndex(); i >= 0; --i) RemoveMenuItem(column, column->MenuItems[size_t(i)]);
}

KestovaKanban::MenuItemRef KestovaKanban::MenuItem(const ColumnRef& column, int64_t index) const {
  return column ? at(column->MenuItems, index) : MenuItemRef();
}

int64_t KestovaKanban::LastMenuItemIndex(const ColumnRef& column) const {
  return column ? column->LastMenuItemIndex() : -1;
}

void KestovaKanban::AddListItem(const ItemRef& item, const ListItemRef& listItem) {
  if (!item || !listItem) return;
  InsertListItem(int64_t(item->ListItems.size()), item, listItem);
}

void KestovaKanban::InsertListItem(int64_t index, const ItemRef& item, const ListItemRef& listItem) {
  if (!item || !listItem) return;
  adopt(listItem);
  listItem->mOwner = item.shared();
  const int64_t place = clampInsert(item->ListItems, index);
  insertOrAppend(item->ListItems, place, listItem);
  const ColumnRef column(item->mOwner.lock());
  if (column && column->isSent) sendListItem(item, listItem, place);
}

void KestovaKanban::RemoveListItem(const ItemRef& item, const ListItemRef& listItem) {
  if (!item || !listItem) return;
  const int64_t index = indexOf(item->ListItems, listItem);
  if (index < 0) return;
  item->ListItems.erase(item->ListItems.begin() + index);
  const ColumnRef column(item->mOwner.lock());
  if (column && column->isSent) detachElement(listItem->ID());
}

void KestovaKanban::RemoveAllListItems(const ItemRef& item) {
  if (!item) return;
  for (int64_t i = int64_t(item->ListItems.size()) - 1; i >= 0; --i) RemoveListItem(item, item->ListItems[size_t(i)]);
}

KestovaKanban::ListItemRef KestovaKanban::ListItem(const ItemRef& item, int64_t index) const {
  return item ? at(item->ListItems, index) : ListItemRef();
}

int64_t KestovaKanban::LastListItemIndex(const ItemRef& item) const {
  return item ? int64_t(item->ListItems.size()) - 1 : -1;
}

// The page side of the operations above: the mark-up builders put the new
// element into the page here. Until the builders exist nothing is sent; the
// model side is complete.
void KestovaKanban::sendColumn(const ColumnRef&, int64_t) {}
void KestovaKanban::sendItem(const ColumnRef&, const ItemRef&, int64_t) {}
void KestovaKanban::sendMenuItem(const ColumnRef&, const MenuItemRef&, int64_t) {}
void KestovaKanban::sendListItem(const ItemRef&, const ListItemRef&, int64_t) {}

void KestovaKanban::detachElement(const QString& id) {
  // Ids are 25 letters: nothing to escape.
  ExecuteJS(QStringLiteral("$('#") + id + QStringLiteral("').detach();"), false);
}

// ---------------------------------------------------------------------------
// 4. Iteration
// ---------------------------------------------------------------------------

bool KestovaKanban::MoveNext() {
  ++iterationIndex;
  if (iterationIndex > LastColumnIndex()) {
    iterationIndex = -1;
    return false;
  }
  return true;
}

KestovaKanban::ColumnRef KestovaKanban::Value() const { return at(Columns, iterationIndex); }

// ---------------------------------------------------------------------------
// 5. Reports from the model
// ---------------------------------------------------------------------------

void KestovaKanban::UpdateProperty(const fw::Variant& item, const QString& key) {
  if (item.Type() != fw::Variant::Types::Object) return;
  if (const auto card = item.As<KestovaKanbanItem>()) return updateItemProperty(card, key);
  if (const auto column = item.As<KestovaKanbanColumn>()) return updateColumnProperty(column, key);
  if (const auto menuItem = item.As<KestovaKanbanMenuItem>()) return updateMenuItemProperty(menuItem, key);
  if (const auto listItem = item.As<KestovaKanbanListItem>()) return updateListItemProperty(listItem, key);
}

void KestovaKanban::UpdatePropertyMultiple(const QString& key, const fw::Variant& item, const fw::Variant& value) {
  if (item.Type() != fw::Variant::Types::Object) return;
  const auto previous = Indicators(value.IntegerValue());
  if (const auto card = item.As<KestovaKanbanItem>()) return updateItemPropertyMultiple(card, key, previous);
  if (const auto column = item.As<KestovaKanbanColumn>()) return updateColumnPropertyMultiple(column, key, previous);
  if (const auto listItem = item.As<KestovaKanbanListItem>())
    return updateListItemPropertyMultiple(listItem, key, previous);
}

// The per-object property scripts and the page messages: the update
// scripts and the page-event handling fill these; until then a report or a
// message changes nothing in the page.
void KestovaKanban::updateColumnProperty(const ColumnRef&, const QString&) {}
void KestovaKanban::updateColumnPropertyMultiple(const ColumnRef&, const QString&, Indicators) {}
void KestovaKanban::updateItemProperty(const ItemRef&, const QString&) {}
void KestovaKanban::updateItemPropertyMultiple(const ItemRef&, const QString&, Indicators) {}
void KestovaKanban::updateListItemProperty(const ListItemRef&, const QString&) {}
void KestovaKanban::updateListItemPropertyMultiple(const ListItemRef&, const QString&, Indicators) {}
void KestovaKanban::updateMenuItemProperty(const MenuItemRef&, const QString&) {}
void KestovaKanban::handlePageMessage(const QString&, const fw::Ref<fw::JSONItem>&) {}
