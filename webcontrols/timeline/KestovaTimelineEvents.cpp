// KestovaTimeline: the page's hooks and messages
//
//   1. The hook script
//   2. Reading a message's values
//   3. Dispatch
//   4. Items
//   5. Groups
//   6. Right clicks
//
// The page already shows every change a message reports, so the handlers
// write the stored values (and the objects' notice-free write-backs) and
// send nothing back for a change they take. A value of the wrong kind (a
// text where a time stands, an object where an id stands) ends its message
// like a missing one: no state change, no event; a move that names a held
// item and is not taken (a time missing or of the wrong kind included),
// which the page shows already, sends the page the item as held.
// Exceptions from the users' event handlers are not caught here.

#include "webcontrols/timeline/KestovaTimeline.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"
#include "webcontrols/base/PageMessageValues.h"

#include <QHash>
#include <algorithm>
#include <QStringList>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace {

using Values = std::vector<fw::Variant>;

bool named(const QString& name, const char* expected) {
  return name.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

// Ids are texts; a null reads as the empty text (which names nothing).
std::optional<QString> idAt(const Values& values, size_t index) {
  const fw::Variant& v = values[index];
  if (v.IsNil()) return QString();
  return PageValue::Text(v);
}

// Seconds since 1970, fractions kept; only within the page's own date range
// (JavaScript dates reach 8.64e15 ms either side).
std::optional<KestovaTimeline::DateRef> timeAt(const Values& values, size_t index) {
  const auto seconds = PageValue::Number(values[index]);
  if (!seconds || !std::isfinite(*seconds) || std::fabs(*seconds) > 8.64e12) return std::nullopt;
  return fw::New<fw::DateTime>(*seconds);
}

// Page coordinates may be fractional: truncated toward zero.
std::optional<int64_t> coordinateAt(const Values& values, size_t index) {
  return PageValue::Integer(values[index]);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. The hook script
// ---------------------------------------------------------------------------
//
// One line, bound to each timeline object the set-up script builds (a
// rebuild destroys the old one first, so every page event sends once).
//
// The library ends an item's drag only when the release reaches its item
// layer through the pressed element's parents; a drag that takes the item
// out of the shown range (an edge past the other one and beyond the view's
// end included) has that element taken out of the page, and the release is
// lost: the item stays where the drag drew it and "onMove" never comes. So
// a window-wide release or cancel (bound once a page, for whichever
// timeline object it holds then) ends a drag the library still holds, as
// the library would: "onMove" then takes or refuses it.

QString KestovaTimeline::EventsToString() const {
  static const QString script = [] {
    static const char* const classes[][2] = {
        {"vis-time-axis", "classTimeAxis"},
        {"vis-panel.vis-left .vis-content", "classGroupAxis"},
        {"vis-even", "classColumnsEven"},
        {"vis-odd", "classColumnsOdd"},
        {"vis-today", "classDayToday"},
        {"vis-tomorrow", "classDayTomorrow"},
        {"vis-monday", "classWeekdayMonday"},
        {"vis-tuesday", "classWeekdayTuesday"},
        {"vis-wednesday", "classWeekdayWednesday"},
        {"vis-thursday", "classWeekdayThursday"},
        {"vis-friday", "classWeekdayFriday"},
        {"vis-saturday", "classWeekdaySaturday"},
        {"vis-sunday", "classWeekdaySunday"},
    };
    QString rows;
    for (const auto& row : classes) rows += BuildClassString(QString::fromLatin1(row[0]), QString::fromLatin1(row[1]));
    // The hooks of page/hooks.js on one line, the class rows in the redraw hook.
    return FillPageCode(PageCode(QStringLiteral("hooks.js")), {{QStringLiteral("ROWS"), rows}}, true);
  }();
  return script;
}

// ---------------------------------------------------------------------------
// 2 and 3. Dispatch
// ---------------------------------------------------------------------------
//
// Contents that are not an array, too few values and unknown names are
// ignored without a report. Double clicks have no event: they end here.

void KestovaTimeline::onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  if (!content || !content->IsArray()) return;
  Values values;
  values.reserve(size_t(content->Count()));
  for (int i = 0; i < content->Count(); ++i) values.push_back(content->ValueAt(i));

  if (named(name, "onAdd") || named(name, "onMove") || named(name, "onUpdate") || named(name, "onSelect") ||
      named(name, "onRemove")) {
    handlersItems(name, values);
  } else if (named(name, "onContextMenuItem") || named(name, "onContextMenuBackground") ||
             named(name, "onContextMenuGroup") || named(name, "onContextMenuAxis")) {
    handlersRightClick(name, values);
  } else if (named(name, "onMoveGroup")) {
    handlersGroups(name, values);
  } else if (named(name, "onRangeChanged")) {
    if (values.size() < 2) return;
    const auto start = timeAt(values, 0), end = timeAt(values, 1);
    // A range that ends before it starts is none the page shows.
    if (!start || !end || **end < **start) return;
    // Stored directly: the setters would rebuild the page that reported it.
    viewStart_ = *start;
    viewEnd_ = *end;
    ViewChanged();
  } else if (named(name, "onTimeChanged")) {
    if (values.size() < 2) return;
    const auto id = idAt(values, 0);
    const auto time = timeAt(values, 1);
    if (!id || !time) return;
    const BarRef bar = FindBar(*id);
    if (!bar) return;
    bar->Update(*time);
    BarMoved(bar);
  }
}

// ---------------------------------------------------------------------------
// 4. Items
// ---------------------------------------------------------------------------

bool KestovaTimeline::handlersItems(const QString& name, const std::vector<fw::Variant>& values) {
  if (named(name, "onAdd")) {
    // The page adds nothing; an owner that wants the item adds it.
    if (values.size() < 2) return false;
    const auto groupId = idAt(values, 0);
    const auto time = timeAt(values, 1);
    if (!groupId || !time) return false;
    TimeAction(*time, FindGroup(*groupId));
    return true;
  }
  if (named(name, "onMove")) {
    // The item comes second: a message without it names none.
    if (values.size() < 2) return false;
    const auto itemId = idAt(values, 1);
    if (!itemId) return false;
    const ItemRef item = FindItem(*itemId);
    if (!item) return false;
    // Named, the item has been drawn where the drag left it: from here on
    // the move is taken, or refused and the page has the item back (a
    // time missing like one of the wrong kind).
    const auto groupId = idAt(values, 0);
    const auto start = values.size() > 2 ? timeAt(values, 2) : std::nullopt;
    const auto end = values.size() > 3 ? timeAt(values, 3) : std::nullopt;
    // An end before its start (the library lets an edge be dragged past
    // the other one and draws the item as a line at its start): taken, the
    // item would last less than nothing.
    if (!groupId || !start || !end || **end < **start) {
      putBack(item);
      return false;
    }
    item->Update(*start, *end, FindGroup(*groupId));
    ItemMoved(item);
    return true;
  }
  if (named(name, "onUpdate")) {
    if (values.empty()) return false;
    const auto id = idAt(values, 0);
    if (!id) return false;
    ItemAction(FindItem(*id));
    return true;
  }
  if (named(name, "onSelect")) {
    // Every id is read before any flag changes.
    QStringList ids;
    for (size_t i = 0; i < values.size(); ++i) {
      const auto id = idAt(values, i);
      if (!id) return false;
      ids << *id;
    }
    ResetSelection();
    std::vector<ItemRef> selected;
    for (const QString& id : ids) {
      if (const ItemRef item = FindItem(id)) {
        item->SetSelection(true);
        selected.push_back(item);
      }
    }
    ItemSelectionChange(selected);
    return true;
  }
  if (named(name, "onRemove")) {
    if (values.empty()) return false;
    const auto id = idAt(values, 0);
    if (!id) return false;
    const ItemRef item = FindItem(*id);
    const auto it = std::find(items_.begin(), items_.end(), item);
    if (!item || it == items_.end()) return false;
    items_.erase(it);
    // Like every removal: the item's later edits reach no page.
    item->observer_.reset();
    ItemRemoved(item);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// 5. Groups
// ---------------------------------------------------------------------------
//
// The page lists the groups of its group view only, which leaves hidden
// groups out: those (and any other group it did not list) keep their old
// order after the listed ones, so a drag loses none.

bool KestovaTimeline::handlersGroups(const QString& name, const std::vector<fw::Variant>& values) {
  if (!named(name, "onMoveGroup") || values.empty()) return false;
  const auto listed = PageValue::Text(values[0]);
  if (!listed) return false;
  const QString text = *listed;
  // Read as the one element of an array, so that a lone number or text
  // counts as JSON too (not an order: nothing moves, the event still comes).
  fw::Ref<fw::JSONItem> order;
  try {
    const auto wrapped = fw::New<fw::JSONItem>(QLatin1Char('[') + text + QLatin1Char(']'));
    if (wrapped->Count() != 1) throw fw::JSONException(QStringLiteral("not one value"));
    // A number, text, Boolean or null leaves it Nil.
    order = PageValue::Item(wrapped->ValueAt(0));
  } catch (const fw::JSONException&) {
    onDebugMessage(MessageLevels::HostError, QStringLiteral("onMoveGroup: the group order is not JSON: ") + text);
    return false;
  }
  if (order && order->IsArray()) {
    // Case-folded ids, the first group of each id as FindGroup finds it
    // (filled from the back, so earlier groups overwrite later ones).
    QHash<QString, GroupRef> byId;
    byId.reserve(qsizetype(groups_.size()));
    for (auto i = groups_.size(); i-- > 0;)
      if (groups_[i]) byId.insert(groups_[i]->ID.toCaseFolded(), groups_[i]);

    std::vector<GroupRef> reordered;
    reordered.reserve(groups_.size());
    std::unordered_set<const KestovaTimelineGroup*> placed;
    for (int i = 0; i < order->Count(); ++i) {
      QString id = QStringLiteral("-1");
      const fw::Variant value = PageValue::Member(PageValue::Object(order->ValueAt(i)), QStringLiteral("id"));
      if (value.Type() == fw::Variant::Types::String || value.IsNumeric()) id = value.StringValue();
      const GroupRef group = byId.value(id.toCaseFolded());
      // A group listed twice keeps its first place: held twice it would be
      // written twice into every set-up.
      if (group && placed.insert(group.get()).second) reordered.push_back(group);
    }
    for (const GroupRef& group : groups_)
      if (!group || placed.insert(group.get()).second) reordered.push_back(group);
    groups_ = std::move(reordered);
  }
  GroupsOrderChange();
  return true;
}

// ---------------------------------------------------------------------------
// 6. Right clicks
// ---------------------------------------------------------------------------

bool KestovaTimeline::handlersRightClick(const QString& name, const std::vector<fw::Variant>& values) {
  if (named(name, "onContextMenuItem")) {
    if (values.size() < 3) return false;
    const auto id = idAt(values, 0);
    const auto x = coordinateAt(values, 1), y = coordinateAt(values, 2);
    if (!id || !x || !y) return false;
    const ItemRef item = FindItem(*id);
    if (!item) return false;
    ItemRightClick(item, *x, *y);
    return true;
  }
  if (named(name, "onContextMenuBackground")) {
    if (values.size() < 4) return false;
    const auto id = idAt(values, 0);
    const auto x = coordinateAt(values, 1), y = coordinateAt(values, 2);
    const auto time = timeAt(values, 3);
    if (!id || !x || !y || !time) return false;
    if (const GroupRef group = FindGroup(*id))
      GroupBackgroundRightClick(group, *time, *x, *y);
    else
      RightClick(*time, *x, *y);
    return true;
  }
  if (named(name, "onContextMenuGroup")) {
    if (values.size() < 3) return false;
    const auto id = idAt(values, 0);
    const auto x = coordinateAt(values, 1), y = coordinateAt(values, 2);
    if (!id || !x || !y) return false;
    const GroupRef group = FindGroup(*id);
    if (!group) return false;
    GroupLabelRightClick(group, *x, *y);
    return true;
  }
  if (named(name, "onContextMenuAxis")) {
    if (values.size() < 3) return false;
    const auto x = coordinateAt(values, 0), y = coordinateAt(values, 1);
    const auto time = timeAt(values, 2);
    if (!x || !y || !time) return false;
    AxisRightClick(*time, *x, *y);
    return true;
  }
  return false;
}
