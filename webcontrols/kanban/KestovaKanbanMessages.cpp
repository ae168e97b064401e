// KestovaKanban: the messages the page sends when the user clicks, edits,
// ticks or drags something
//
// The page has already shown what the user did; the handler brings the
// model into line and raises the board's event, after the model changed.
// Texts go through their properties, so their update script brings the
// model's text back to the page before the event; button and check states
// are written straight, as the page shows them already. A message without
// an array, with too few values, with an unknown name or an id that names
// nothing ends silently. An exception from a handler of the board's user
// goes on to the framework, as every control event's does.

#include "webcontrols/kanban/KestovaKanban.h"

#include "framework/values/JSONItem.h"
#include "webcontrols/base/PageMessageValues.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

#include <algorithm>

namespace {

template <typename T>
int64_t positionOf(const std::vector<fw::Ref<T>>& list, const fw::Ref<T>& object) {
  const auto it = std::find(list.begin(), list.end(), object);
  return it == list.end() ? -1 : int64_t(it - list.begin());
}

// The messages and the values each needs at least.
enum class PageMessage {
  ColumnClick,
  ColumnAddPress,
  ColumnTitleChange,
  ColumnSubtitleChange,
  ColDropdownPressed,
  DropColumn,
  RemoveColumn,
  ItemClick,
  ItemTitleChange,
  ItemContentChange,
  ItemButtonPress,
  ItemAvatarPress,
  ItemCheckChange,
  DropItem,
  RemoveItem,
  ListItemChange,
  ListItemClick,
};

struct MessageRule {
  const char* name;
  PageMessage message;
  int needed;
};

const MessageRule kMessages[] = {
    {"columnClick", PageMessage::ColumnClick, 1},
    {"columnAddPress", PageMessage::ColumnAddPress, 1},
    {"columnTitleChange", PageMessage::ColumnTitleChange, 2},
    {"columnSubtitleChange", PageMessage::ColumnSubtitleChange, 2},
    {"colDropdownPressed", PageMessage::ColDropdownPressed, 2},
    {"dropColumn", PageMessage::DropColumn, 2},
    {"removeColumn", PageMessage::RemoveColumn, 1},
    {"itemClick", PageMessage::ItemClick, 1},
    {"itemTitleChange", PageMessage::ItemTitleChange, 2},
    {"itemContentChange", PageMessage::ItemContentChange, 2},
    {"itemButtonPress", PageMessage::ItemButtonPress, 1},
    {"itemAvatarPress", PageMessage::ItemAvatarPress, 1},
    {"itemCheckChange", PageMessage::ItemCheckChange, 2},
    {"dropItem", PageMessage::DropItem, 4},
    {"removeItem", PageMessage::RemoveItem, 2},
    {"listItemChange", PageMessage::ListItemChange, 2},
    {"listItemClick", PageMessage::ListItemClick, 3},
};

}  // namespace

void KestovaKanban::handlePageMessage(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  if (!content || !content->IsArray()) return;
  const MessageRule* rule = nullptr;
  for (const MessageRule& r : kMessages)
    if (name.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) rule = &r;
  const PageMessageValues values(content);
  if (!rule || !values.HasAtLeast(rule->needed)) return;
  // Every value a message reads is a plain one (a JSON null reads as the
  // empty text, which no id matches); an array or object among them ends it.
  for (int i = 0; i < rule->needed; ++i)
    if (!values.ConvertedText(i)) return;
  const auto text = [&](int number) { return values.ConvertedText(number - 1).value_or(QString()); };
  const auto id = text;

  switch (rule->message) {
    case PageMessage::ColumnClick:
      if (const ColumnRef column = columnFromID(id(1))) ColumnPressed(column);
      return;
    case PageMessage::ColumnAddPress:
      if (const ColumnRef column = columnFromID(id(1))) {
        // The page disabled the button itself: recorded without a script.
        column->buttonEnabled_ = false;
        ColumnAddPressed(column);
      }
      return;
    case PageMessage::ColumnTitleChange:
      if (const ColumnRef column = columnFromID(id(1))) {
        column->Title(text(2));
        ColumnTitleChanged(column);
      }
      return;
    case PageMessage::ColumnSubtitleChange:
      if (const ColumnRef column = columnFromID(id(1))) {
        column->Subtitle(text(2));
        ColumnSubtitleChanged(column);
      }
      return;
    case PageMessage::ColDropdownPressed:
      if (const ColumnRef column = columnFromID(id(1)))
        if (const MenuItemRef entry = menuItemFromID(id(2), column)) ColumnMenuItemPressed(column, entry);
      return;
    case PageMessage::DropColumn: {
      const ColumnRef column = columnFromID(id(1));
      if (!column) return;
      const ColumnRef sibling = columnFromID(id(2));
      columns_.erase(columns_.begin() + positionOf(columns_, column));
      const int64_t before = sibling ? positionOf(columns_, sibling) : -1;
      if (before >= 0)
        columns_.insert(columns_.begin() + before, column);
      else
        columns_.push_back(column);
      // Where the list holds it: an overridden LastColumnIndex must not report another place.
      ColumnMoved(column, before >= 0 ? before : int64_t(columns_.size()) - 1);
      return;
    }
    case PageMessage::RemoveColumn: {
      const ColumnRef column = columnFromID(id(1));
      if (!column) return;
      // The page took the element away; the column keeps its contents.
      columns_.erase(columns_.begin() + positionOf(columns_, column));
      ColumnRemoved(column);
      return;
    }
    case PageMessage::ItemClick:
      if (const ItemRef card = itemFromID(id(1), {})) ItemPressed(card);
      return;
    case PageMessage::ItemTitleChange:
      if (const ItemRef card = itemFromID(id(1), {})) {
        card->Title(text(2));
        ItemTitleChanged(card);
      }
      return;
    case PageMessage::ItemContentChange:
      if (const ItemRef card = itemFromID(id(1), {})) {
        card->Content(text(2));
        ItemContentChanged(card);
      }
      return;
    case PageMessage::ItemButtonPress:
      if (const ItemRef card = itemFromID(id(1), {})) {
        card->buttonEnabled_ = false;
        ItemButtonPressed(card);
      }
      return;
    case PageMessage::ItemAvatarPress:
      if (const ItemRef card = itemFromID(id(1), {})) ItemAvatarPressed(card);
      return;
    case PageMessage::ItemCheckChange:
      if (const ItemRef card = itemFromID(id(1), {})) {
        card->value_ = values.ConvertedBoolean(1).value_or(false);
        ItemValueChanged(card);
      }
      return;
    case PageMessage::DropItem: {
      const ColumnRef target = columnFromID(id(2));
      const ColumnRef source = columnFromID(id(3));
      if (!target || !source) return;
      const ItemRef card = itemFromID(id(1), source);
      if (!card) return;
      const ItemRef sibling = itemFromID(id(4), target);
      // Out first, so within one column the new index is the final place.
      const int64_t fromIndex = positionOf(source->Items, card);
      source->Items.erase(source->Items.begin() + fromIndex);
      int64_t toIndex = sibling ? positionOf(target->Items, sibling) : -1;
      if (toIndex >= 0) {
        target->Items.insert(target->Items.begin() + toIndex, card);
      } else {
        target->Items.push_back(card);
        toIndex = int64_t(target->Items.size()) - 1;
      }
      // Entries built later name the column that now holds the card.
      card->owner_ = target.shared();
      ItemMoved(card, source, fromIndex, target, toIndex);
      return;
    }
    case PageMessage::RemoveItem: {
      const ColumnRef column = columnFromID(id(2));
      if (!column) return;
      const ItemRef card = itemFromID(id(1), column);
      if (!card) return;
      // The page took the card away; the column's list follows.
      column->Items.erase(column->Items.begin() + positionOf(column->Items, card));
      ItemRemoved(card, column);
      return;
    }
    case PageMessage::ListItemChange: {
      const ListItemRef entry = listItemFromID(id(1), {});
      if (!entry) return;
      const ItemRef card(entry->owner_.lock());
      if (!card) return;
      entry->Caption(text(2));
      ListItemChanged(card, entry);
      return;
    }
    case PageMessage::ListItemClick: {
      const ColumnRef column = columnFromID(id(1));
      const ItemRef card = itemFromID(id(2), column);
      if (const ListItemRef entry = listItemFromID(id(3), card)) ListItemPressed(card, entry);
      return;
    }
  }
}
