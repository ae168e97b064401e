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

#include "framework/core/ListIndex.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

#include "framework/core/Exceptions.h"

#include <algorithm>

namespace {

// Position of the first entry equal to the given reference, or -1 when there is none. The Remove
// methods turn -1 into a silent return. An object listed twice is found at its first place, so one
// removal takes out one entry.
template <typename T>
int64_t indexOf(const std::vector<fw::Ref<T>>& list, const fw::Ref<T>& object) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const fw::Ref<T>& r) { return r == object; });
  return it == list.end() ? -1 : int64_t(it - list.begin());
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction, life cycle and events
// ---------------------------------------------------------------------------

KestovaKanban::KestovaKanban() = default;

// The notes are weak references, so the board does not keep removed objects alive, and lock()
// passes over those already gone. The parent_ test leaves alone an object that another board has
// adopted since; clearing it would cut its link to that board.
KestovaKanban::~KestovaKanban() {
  // Model objects may outlive the board: they must not report to it then.
  for (const auto& weak : adopted_)
    if (const auto child = weak.lock(); child && child->parent_ == this) child->parent_ = nullptr;
}

void KestovaKanban::adopt(const fw::Ref<KestovaKanbanChild>& child) {
  // Only this board sets its own link, so such an object is noted already
  // (a column added again, a card of a column added again).
  if (child->parent_ == this) return;
  // Replaces a link to an earlier board, if there was one. That board still has its note of the
  // object, but its destructor compares parent_ and so leaves this link as it is.
  child->parent_ = this;
  // Forget objects gone meanwhile, so a long-lived board does not grow.
  if (adopted_.size() >= 64 && adopted_.size() == adopted_.capacity())
    std::erase_if(adopted_, [](const fw::WeakRef<KestovaKanbanChild>& w) { return w.expired(); });
  // With 64 notes at a capacity of 64, 10 of them expired, the clean-up leaves 54 and this push
  // needs no new memory. Below 64 notes nothing is scanned.
  adopted_.push_back(child.shared());
}

// Finds the event by name, ignoring case, and then asks the base class about that event. A name
// that is not in this list gives false, so an event added to the board needs its own entry here to
// be reported.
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
  // Set only after UpdateOptions has returned, so anything that call reaches does not yet see the
  // board as initialized through this step.
  isInitialized_ = true;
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

void KestovaKanban::adoptContents(const ColumnRef& column) {
  // Cards and entries put into the column before it had a board have
  // neither the board nor (cards) the column: their mark-up needs both.
  for (const ItemRef& card : column->Items) {
    // The lists are open members that callers can fill directly, so a Nil entry is possible and is
    // passed over.
    if (!card) continue;
    adopt(card);
    // The owner is a weak link: cardIsSent has to lock it. The column holds its cards, and a
    // strong link back would keep both alive for good.
    card->owner_ = column.shared();
    for (const ListItemRef& entry : card->ListItems) {
      if (!entry) continue;
      adopt(entry);
      entry->owner_ = card.shared();
    }
  }
  // Menu entries belong to the column itself, so they are linked to it and not to a card.
  for (const MenuItemRef& entry : column->MenuItems) {
    if (!entry) continue;
    adopt(entry);
    entry->owner_ = column.shared();
  }
}

// The new card area joins the card drag instance (made by the start-up
// script, which runs before any waiting script).
QString KestovaKanban::columnPlacement(const QString& placeLine) {
  // The text uses newColumn and newColumnCardArea without declaring them, so it has to follow the
  // script from columnToString. The placing line sits between the declaration of row, which it
  // reads, and the step that hands the card area to the drag instance. If no drag instance is
  // stored on the element, that last step is skipped.
  return QStringLiteral("var row = $('#inner');") + placeLine +
         QStringLiteral(
             "var dragulaInstance = $('#inner').data('dragula_items');"
             "if(dragulaInstance) {"
             "  dragulaInstance.containers.push(newColumnCardArea.get(0));"
             "}");
}

// Appends a column and sends it with everything it already contains. Nil is ignored.
void KestovaKanban::AddColumn(const ColumnRef& column) {
  if (!column) return;
  adopt(column);
  // Must run before columnToString, which builds the mark-up of the cards and entries from the
  // links set here.
  adoptContents(column);
  // Built before the model changes: a failure leaves the board as it was.
  const QString script =
      columnToString(column) + columnPlacement(QStringLiteral("if (row.length > 0) {row.append(newColumn);}"));
  columns_.push_back(column);
  ExecuteJS(script, false);
  // From now on, cards and entries added to this column send scripts of their own. Until this
  // point they travel inside the column's mark-up.
  column->isSent = true;
}

// A negative index counts as 0, and an index the list does not hold appends. With three columns,
// -5 puts the column first and 3 puts it last; on an empty board index 0 appends as well.
void KestovaKanban::InsertColumn(int64_t index, const ColumnRef& column) {
  if (!column) return;
  adopt(column);
  if (index < 0) index = 0;
  if (!fw::InList(columns_, index)) return AddColumn(column);
  adoptContents(column);
  // Taken before the list changes: after the insertion, this index would name the new column
  // instead of the one it must stand in front of.
  const ColumnRef following = columns_[size_t(index)];
  const QString script =
      columnToString(column) +
      columnPlacement(QStringLiteral("var beforeColumn = $('#inner #") + following->ID() +
                      QStringLiteral("');if (row.length > 0) {newColumn.insertBefore(beforeColumn);}"));
  columns_.insert(columns_.begin() + index, column);
  ExecuteJS(script, false);
  column->isSent = true;
}

void KestovaKanban::RemoveColumn(const ColumnRef& given) {
  // Held here: the caller's reference may be the list's own element, which
  // the erase below destroys.
  const ColumnRef column = given;
  if (!column) return;
  // A column that is not on this board ends here, so nothing is sent to the page for it.
  const int64_t index = indexOf(columns_, column);
  if (index < 0) return;
  columns_.erase(columns_.begin() + index);
  // A column that was not sent has no element in the page to detach.
  if (column->isSent) detachElement(column->ID());
}

void KestovaKanban::RemoveAllColumns() {
  // Goes from the end so that each removal leaves the lower indexes still to come valid. The
  // argument is the list's own element, which is why RemoveColumn takes its own reference first.
  for (int64_t i = int64_t(columns_.size()) - 1; i >= 0; --i) RemoveColumn(columns_[size_t(i)]);
}

KestovaKanban::ColumnRef KestovaKanban::Column(int64_t index) const { return fw::ElementOrNil(columns_, index); }

namespace {
// The function wrapper keeps "element" local. Without it, a second scroll run in the page's global
// scope would fail, as "let" does not allow the same name to be declared twice. The test inside
// the script lets it do nothing when the element is not in the page, for example for a column not
// yet sent.
QStringList scrollLines(const QString& id) {
  return {QStringLiteral("(function() {"),
          QStringLiteral("  let element = document.getElementById('") + id + QStringLiteral("');"),
          QStringLiteral("  if (element) element.scrollIntoView();"), QStringLiteral("})();")};
}
}  // namespace

// Unlike the Add and Remove methods, which ignore Nil, scrolling raises an exception for it.
void KestovaKanban::ScrollTo(const ColumnRef& column) {
  if (!column) throw fw::NilObjectException(QStringLiteral("No column to scroll to"));
  ExecuteJS(scrollLines(column->ID()));
}

void KestovaKanban::ScrollTo(const ItemRef& item) {
  if (!item) throw fw::NilObjectException(QStringLiteral("No card to scroll to"));
  ExecuteJS(scrollLines(item->ID()));
}

// Compares without regard to case and gives Nil when no column matches, so callers must test the
// result.
KestovaKanban::ColumnRef KestovaKanban::columnFromID(const QString& id) const {
  for (const ColumnRef& column : columns_)
    if (column && column->ID().compare(id, Qt::CaseInsensitive) == 0) return column;
  return {};
}

// ---------------------------------------------------------------------------
// 3. Cards, menu entries and list entries
// ---------------------------------------------------------------------------

namespace {
// A card is in the page when its column is.
bool cardIsSent(const KestovaKanban::ItemRef& card) {
  // The link is empty for a card that has not been put into a column, and also once its column is
  // gone. Both count as not in the page.
  const KestovaKanban::ColumnRef column(card->owner_.lock());
  return column && column->isSent;
}

// Shared by the searches for cards, menu entries and list entries. Nil entries are skipped, the
// first match in list order wins, and Nil means that none was found.
template <typename T>
fw::Ref<T> firstWithID(const std::vector<fw::Ref<T>>& list, const QString& id) {
  for (const fw::Ref<T>& object : list)
    if (object && object->ID().compare(id, Qt::CaseInsensitive) == 0) return object;
  return {};
}
}  // namespace

// Links the card and its list entries first, because itemToString needs the links, and only then
// touches the column's list.
void KestovaKanban::AddItem(const ColumnRef& column, const ItemRef& item) {
  if (!column || !item) return;
  adopt(item);
  item->owner_ = column.shared();
  for (const ListItemRef& entry : item->ListItems) {
    if (!entry) continue;
    adopt(entry);
    entry->owner_ = item.shared();
  }
  // Built before the model changes; a column not yet sent takes the card
  // with its own mark-up.
  QString script;
  if (column->isSent)
    script = itemToString(item) + QStringLiteral("var colArea = $('#") + column->ID() +
             QStringLiteral("_body');newCard.appendTo(colArea);");
  column->Items.push_back(item);
  // isSent decides here as it did above: for a column not yet sent the script is still empty, and
  // there is nothing to run.
  if (column->isSent) ExecuteJS(script, false);
}

// Treats the index as InsertColumn does. The hand-over to AddItem comes before the owner links are
// set, as AddItem sets them itself; its second adopt call returns at once.
void KestovaKanban::InsertItem(int64_t index, const ColumnRef& column, const ItemRef& item) {
  if (!column || !item) return;
  if (index < 0) index = 0;
  adopt(item);
  if (!fw::InList(column->Items, index)) return AddItem(column, item);
  item->owner_ = column.shared();
  for (const ListItemRef& entry : item->ListItems) {
    if (!entry) continue;
    adopt(entry);
    entry->owner_ = item.shared();
  }
  // The page is told before the list changes, while the index still names the card to insert
  // before. With cards a, b, c and index 1, the new card goes in front of b in the page, and the
  // list then becomes a, new, b, c.
  if (column->isSent) {
    const ItemRef following = column->Items[size_t(index)];
    ExecuteJS(itemToString(item) + QStringLiteral("var beforeItem = $('#inner #") + following->ID() +
                  QStringLiteral("');newCard.insertBefore(beforeItem);"),
              false);
  }
  column->Items.insert(column->Items.begin() + index, item);
}

void KestovaKanban::RemoveItem(const ColumnRef& column, const ItemRef& given) {
  const ItemRef item = given;  // held: the reference may be the list's own element
  if (!column || !item) return;
  const int64_t index = indexOf(column->Items, item);
  // A card that is not in the given column is left alone, even when another column holds it.
  if (index < 0) return;
  column->Items.erase(column->Items.begin() + index);
  if (column->isSent) detachElement(item->ID());
}

void KestovaKanban::RemoveAllItems(const ColumnRef& column) {
  if (!column) return;
  // Runs backwards for the same reason as RemoveAllColumns, and each card leaves the page through
  // its own script.
  for (int64_t i = int64_t(column->Items.size()) - 1; i >= 0; --i) RemoveItem(column, column->Items[size_t(i)]);
}

KestovaKanban::ItemRef KestovaKanban::Item(const ColumnRef& column, int64_t index) const {
  return column ? fw::ElementOrNil(column->Items, index) : ItemRef();
}

int64_t KestovaKanban::LastItemIndex(const ColumnRef& column) const { return column ? column->LastItemIndex() : -1; }

// With a column given, only that column is searched, and a miss there does not widen the search.
// Without one, the columns are searched in board order and the first match is returned.
KestovaKanban::ItemRef KestovaKanban::itemFromID(const QString& id, const ColumnRef& column) const {
  if (column) return firstWithID(column->Items, id);
  for (const ColumnRef& c : columns_)
    if (c)
      if (ItemRef found = firstWithID(c->Items, id)) return found;
  return {};
}

// The owner is set before menuItemToString runs. For a column not yet sent only the list changes,
// and the entry reaches the page with the column's mark-up.
void KestovaKanban::AddMenuItem(const ColumnRef& column, const MenuItemRef& menuItem) {
  if (!column || !menuItem) return;
  adopt(menuItem);
  menuItem->owner_ = column.shared();
  column->MenuItems.push_back(menuItem);
  if (column->isSent)
    ExecuteJS(menuItemToString(column, menuItem) + QStringLiteral("$('#") + column->ID() +
                  QStringLiteral(" .dropdown-menu').append(newMenuItem);"),
              false);
}

// An index past the end falls through to AddMenuItem, which repeats the linking without harm. For
// a sent column the script runs before the list insertion, so the index still points at the entry
// that will follow.
void KestovaKanban::InsertMenuItem(int64_t index, const ColumnRef& column, const MenuItemRef& menuItem) {
  if (!column || !menuItem) return;
  adopt(menuItem);
  menuItem->owner_ = column.shared();
  if (index < 0) index = 0;
  if (!fw::InList(column->MenuItems, index)) return AddMenuItem(column, menuItem);
  if (column->isSent) {
    const MenuItemRef following = column->MenuItems[size_t(index)];
    ExecuteJS(menuItemToString(column, menuItem) + QStringLiteral("var beforeItem = $('#inner #") + following->ID() +
                  QStringLiteral("');newMenuItem.insertBefore(beforeItem);"),
              false);
  }
  column->MenuItems.insert(column->MenuItems.begin() + index, menuItem);
}

void KestovaKanban::RemoveMenuItem(const ColumnRef& column, const MenuItemRef& given) {
  const MenuItemRef menuItem = given;  // held: the reference may be the list's own element
  if (!column || !menuItem) return;
  const int64_t index = indexOf(column->MenuItems, menuItem);
  if (index < 0) return;
  column->MenuItems.erase(column->MenuItems.begin() + index);
  // The entry's element is in the page only when its column was sent, so the column's flag
  // decides.
  if (column->isSent) detachElement(menuItem->ID());
}

void KestovaKanban::RemoveAllMenuItems(const ColumnRef& column) {
  if (!column) return;
  for (int64_t i = int64_t(column->MenuItems.size()) - 1; i >= 0; --i)
    RemoveMenuItem(column, column->MenuItems[size_t(i)]);
}

KestovaKanban::MenuItemRef KestovaKanban::MenuItem(const ColumnRef& column, int64_t index) const {
  return column ? fw::ElementOrNil(column->MenuItems, index) : MenuItemRef();
}

int64_t KestovaKanban::LastMenuItemIndex(const ColumnRef& column) const {
  return column ? column->LastMenuItemIndex() : -1;
}

// Same search rule as itemFromID: the given column alone, or else all columns in order.
KestovaKanban::MenuItemRef KestovaKanban::menuItemFromID(const QString& id, const ColumnRef& column) const {
  if (column) return firstWithID(column->MenuItems, id);
  for (const ColumnRef& c : columns_)
    if (c)
      if (MenuItemRef found = firstWithID(c->MenuItems, id)) return found;
  return {};
}

void KestovaKanban::AddListItem(const ItemRef& item, const ListItemRef& listItem) {
  if (!item || !listItem) return;
  adopt(listItem);
  listItem->owner_ = item.shared();
  item->ListItems.push_back(listItem);
  // A list entry has no flag of its own: it is in the page when its card is, and the card when its
  // column is. Otherwise the entry goes out later with the card's mark-up.
  if (!cardIsSent(item)) return;
  // The list group may be hidden, because RemoveListItem hides it when the last entry goes. Adding
  // therefore takes the d-none class away before the entry is appended.
  ExecuteJS(listItemToString(listItem) + QStringLiteral("var listArea = $('#") + item->ID() +
                QStringLiteral(" .list-group').removeClass('d-none');newListItem.appendTo(listArea);"),
            false);
}

void KestovaKanban::InsertListItem(int64_t index, const ItemRef& item, const ListItemRef& listItem) {
  if (!item || !listItem) return;
  adopt(listItem);
  listItem->owner_ = item.shared();
  if (index < 0) index = 0;
  if (!fw::InList(item->ListItems, index)) return AddListItem(item, listItem);
  // This path does not touch the d-none class: it is reached only when the card already has an
  // entry at this index, while a first entry goes through AddListItem.
  if (cardIsSent(item)) {
    const ListItemRef following = item->ListItems[size_t(index)];
    ExecuteJS(listItemToString(listItem) + QStringLiteral("var beforeItem = $('#inner #") + following->ID() +
                  QStringLiteral("');newListItem.insertBefore(beforeItem);"),
              false);
  }
  item->ListItems.insert(item->ListItems.begin() + index, listItem);
}

void KestovaKanban::RemoveListItem(const ItemRef& item, const ListItemRef& given) {
  const ListItemRef listItem = given;  // held: the reference may be the list's own element
  if (!item || !listItem) return;
  const int64_t index = indexOf(item->ListItems, listItem);
  if (index < 0) return;
  item->ListItems.erase(item->ListItems.begin() + index);
  if (!cardIsSent(item)) return;
  // Both steps are collected and sent in one call. The test for an empty list works because the
  // entry has already been erased above: removing one of two entries detaches it only, and
  // removing the last one hides the group too.
  QStringList lines;
  lines << QStringLiteral("$('#") + listItem->ID() + QStringLiteral("').detach();");
  // An emptied list group hides, as a card built without entries has it.
  if (item->ListItems.empty())
    lines << QStringLiteral("var listArea = $('#") + item->ID() + QStringLiteral(" .list-group').addClass('d-none');");
  ExecuteJS(lines);
}

void KestovaKanban::RemoveAllListItems(const ItemRef& item) {
  if (!item) return;
  // Going backwards, the group is hidden only with the final removal, when the list has become
  // empty.
  for (int64_t i = int64_t(item->ListItems.size()) - 1; i >= 0; --i)
    RemoveListItem(item, item->ListItems[size_t(i)]);
}

KestovaKanban::ListItemRef KestovaKanban::ListItem(const ItemRef& item, int64_t index) const {
  // The index is tested before the card, so a negative index gives Nil even without a card, while
  // index 0 without a card raises the exception. Item and MenuItem differ: they return Nil when
  // their column is Nil.
  if (index < 0) return {};
  if (!item) throw fw::NilObjectException(QStringLiteral("No card"));
  return fw::ElementOrNil(item->ListItems, index);
}

// Gives -1 for a card without entries, so a loop from 0 up to this value does not run. A Nil card
// raises an exception here, whereas LastItemIndex and LastMenuItemIndex answer -1 for a Nil
// column.
int64_t KestovaKanban::LastListItemIndex(const ItemRef& item) const {
  if (!item) throw fw::NilObjectException(QStringLiteral("No card"));
  return int64_t(item->ListItems.size()) - 1;
}

// With no card given, goes through the cards of each column in turn and stops at the first match.
KestovaKanban::ListItemRef KestovaKanban::listItemFromID(const QString& id, const ItemRef& item) const {
  if (item) return firstWithID(item->ListItems, id);
  for (const ColumnRef& column : columns_) {
    if (!column) continue;
    for (const ItemRef& card : column->Items)
      if (card)
        if (ListItemRef found = firstWithID(card->ListItems, id)) return found;
  }
  return {};
}

void KestovaKanban::detachElement(const QString& id) {
  // Ids are 25 letters: nothing to escape.
  ExecuteJS(QStringLiteral("$('#") + id + QStringLiteral("').detach();"), false);
}

// ---------------------------------------------------------------------------
// 4. Iteration
// ---------------------------------------------------------------------------

bool KestovaKanban::MoveNext() {
  // Moves before testing, so a loop starts from -1. With two columns the calls give 0, then 1,
  // then reach 2, which resets the cursor to -1 and returns false; the next loop starts afresh.
  // The reset here happens only at the end, so a loop left early would go on from where it
  // stopped.
  ++iterationIndex_;
  if (iterationIndex_ > LastColumnIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaKanban::ColumnRef KestovaKanban::Value() const {
  if (iterationIndex_ < 0)
    throw fw::OutOfBoundsException(QStringLiteral("KestovaKanban.Value: no current column; call MoveNext first"));
  return fw::ElementOrNil(columns_, iterationIndex_);  // Nil once columns below the cursor are gone
}

// ---------------------------------------------------------------------------
// 5. Reports from the model
// ---------------------------------------------------------------------------

void KestovaKanban::UpdateProperty(const fw::Variant& item, const QString& key) {
  // Variants that hold no object are ignored. The object's class then picks the update method, and
  // an object of a class not tested below changes nothing.
  if (item.Type() != fw::Variant::Types::Object) return;
  if (const auto card = item.As<KestovaKanbanItem>()) return updateItemProperty(card, key);
  if (const auto column = item.As<KestovaKanbanColumn>()) return updateColumnProperty(column, key);
  if (const auto menuItem = item.As<KestovaKanbanMenuItem>()) return updateMenuItemProperty(menuItem, key);
  if (const auto listItem = item.As<KestovaKanbanListItem>()) return updateListItemProperty(listItem, key);
}

void KestovaKanban::UpdatePropertyMultiple(const QString& key, const fw::Variant& item, const fw::Variant& value) {
  if (item.Type() != fw::Variant::Types::Object) return;
  // The integer in value is turned into an Indicators value and passed on as the previous one, so
  // the update method can compare it with what the object holds now.
  const auto previous = Indicators(value.IntegerValue());
  if (const auto card = item.As<KestovaKanbanItem>()) return updateItemPropertyMultiple(card, key, previous);
  if (const auto column = item.As<KestovaKanbanColumn>()) return updateColumnPropertyMultiple(column, key, previous);
  // Cards, columns and list entries are handled here. A menu entry has no branch, so a report for
  // one ends without effect.
  if (const auto listItem = item.As<KestovaKanbanListItem>())
    return updateListItemPropertyMultiple(listItem, key, previous);
}
