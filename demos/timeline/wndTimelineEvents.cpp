// The timeline's sample data, its event log and the date helpers of the
// timeline window.

#include "demos/timeline/wndTimeline.h"

#include "framework/listbox/DesktopListBox.h"
#include "framework/values/Random.h"
#include "framework/values/Text.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

#include <QStringList>

namespace {

// The text a logged value shows; false for a kind that shows none.
bool valueText(const fw::Variant& value, QString& text) {
  // Plain kinds return from inside the switch. A kind without a case here leaves it and gets a
  // second chance below as an object; text is left untouched when the answer is false.
  switch (value.Kind()) {
    case fw::Variant::Kinds::String:
      text = value.StringValue();
      return true;
    case fw::Variant::Kinds::Int32:
    case fw::Variant::Kinds::Int64:
      text = QString::number(value.IntegerValue());
      return true;
    case fw::Variant::Kinds::Double:
      text = fw::Format(value.DoubleValue(), QStringLiteral("#0.0"));
      return true;
    default:
      break;
  }
  if (value.Type() != fw::Variant::Types::Object) return false;
  // As yields null for an object of another class, so the two tests run in turn, and an object
  // that is neither a Date nor a DateTime ends at the final false.
  if (auto date = value.As<fw::Date>()) {
    text = date->SQLDateTime();
    return true;
  }
  if (auto moment = value.As<fw::DateTime>()) {
    text = moment->SQLDateTime();
    return true;
  }
  return false;
}

}  // namespace

// The handlers pass braced lists, which land here. The explicit vector is what selects the other
// overload: handing on values as it stands would call this same function again without end.
void wndTimeline::LogMessage(const QString& name, std::initializer_list<fw::Variant> values) {
  LogMessage(name, std::vector<fw::Variant>(values));
}

// Puts the newest event in row 0 and joins its values into column 1. A value without a text is
// left out altogether, so it leaves no gap between two commas.
void wndTimeline::LogMessage(const QString& name, const std::vector<fw::Variant>& values) {
  auto* log = lstEvents();
  // Cuts the name after its last dot: "wndTimeline.kwtDemo.BarMoved" becomes "BarMoved". Without a
  // dot lastIndexOf gives -1, the cut starts at 0 and the whole name stays.
  log->AddRowAt(0, name.mid(name.lastIndexOf(QLatin1Char('.')) + 1));
  QStringList texts;
  for (const fw::Variant& value : values) {
    QString text;
    if (valueText(value, text)) texts << text;
  }
  // The row index is asked for after AddRowAt, so the text lands beside the name just added.
  log->CellTextAt(log->LastAddedRowIndex(), 1, texts.join(QStringLiteral(", ")));
}

// Gives a moment a random distance from now, back in time when past is true and forward otherwise.
// Draws of 2, 5 and 30 with past set give now less 2 days, 5 hours and 30 minutes; three zeros
// give now itself.
fw::Ref<fw::Date> wndTimeline::RandomDate(bool past) {
  auto random = fw::New<fw::Random>();
  const auto now = fw::DateTime::Now();
  int days = int(random->InRange(0, 3));
  int hours = int(random->InRange(0, 10));
  int minutes = int(random->InRange(0, 60));
  if (past) {
    days = -days;
    hours = -hours;
    minutes = -minutes;
  }
  // DateInterval takes days third, hours fourth and minutes fifth, hence the leading zeros. A
  // negative part moves the moment back, so one chain serves both directions.
  const auto moment = now->AddInterval(fw::DateInterval(0, 0, days))
                          ->AddInterval(fw::DateInterval(0, 0, 0, hours))
                          ->AddInterval(fw::DateInterval(0, 0, 0, 0, minutes));
  return fw::New<fw::Date>(*moment);
}

namespace {
// Weekday numbers count from Sunday as 1, the numbering that DayOfWeek is compared in below.
constexpr int kMonday = 2;
constexpr int kFriday = 6;
}  // namespace

// Steps back from now to the Monday that starts the week. On a Wednesday WeekStart lies 2 days
// back, so 2 days come off; on a Monday back is 0 and now is returned as it is. Nothing here
// resets the time of day.
fw::Ref<fw::DateTime> wndTimeline::getMonday() {
  const auto now = fw::DateTime::Now();
  const QDate today = now->Date();
  const int back = int(fw::DateTime::WeekStart(today, kMonday).daysTo(today));
  return back == 0 ? now : now->SubtractInterval(fw::DateInterval(0, 0, back));
}

// Walks back from today one day at a time until it meets a Friday or has just stepped off a
// Monday. Saturday ends after one step and Sunday after two, both on Friday; Wednesday passes
// Tuesday and Monday and ends on Sunday. The Monday stop keeps the walk from reaching the previous
// week's Friday.
fw::Ref<fw::DateTime> wndTimeline::getFriday() {
  auto day = fw::DateTime::Now();
  while (day->DayOfWeek() != kFriday) {
    const bool fromMonday = day->DayOfWeek() == kMonday;
    day = day->SubtractInterval(fw::DateInterval(0, 0, 1));
    if (fromMonday) break;  // the Sunday before this week's Monday
  }
  return day;
}

// Fills the timeline with 20 groups of four items, one of each type, and two time bars. Starts
// come from past and ends from future, so an item's span reaches from before now to after it,
// unless the draws are zero.
void wndTimeline::kwtDemoOpening() {
  KestovaTimeline* kwt = kwtDemo();
  const auto past = [] { return RandomDate(true)->ToDateTime(); };
  const auto future = [] { return RandomDate(false)->ToDateTime(); };
  using Types = KestovaTimelineItem::ItemTypes;
  for (int n = 1; n <= 20; ++n) {
    const QString number = QString::number(n);
    auto group = fw::New<KestovaTimelineGroup>(QStringLiteral("<fas fa-layer-group> Group ") + number, QString());
    if (n == 1) group->CSSClassName(QStringLiteral("orange"));
    kwt->AddGroup(group);

    // Each item draws its start, then its end.
    const auto item = [&](const QString& content) {
      // Named variables fix the order of the two draws; as arguments of one call they could be
      // evaluated in either order.
      const auto start = past();
      const auto end = future();
      auto made = fw::New<KestovaTimelineItem>(content, start, end);
      made->Group(group);
      return made;
    };
    auto range = item(QStringLiteral("<strong><fas fa-exchange-alt> Range Item ") + number +
                      QStringLiteral("</strong><br />All items support HTML"));
    range->Type(Types::Range);
    // Reads the content back from the item, so the help text repeats the label with its markup and
    // number.
    range->HelpTag(range->Content() + QStringLiteral(" HelpTag"));
    kwt->AddItem(range);

    auto background = item(QStringLiteral("<fas fa-border-none> Background Item ") + number);
    background->Type(Types::Background);
    kwt->AddItem(background);

    auto point = item(QStringLiteral("<fas fa-map-marker-alt> Point Item ") + number);
    point->Type(Types::Point);
    point->CSSClassName(QStringLiteral("red"));
    kwt->AddItem(point);

    auto box = item(QStringLiteral("<fas fa-box> Box Item ") + number);
    box->Type(Types::Box);
    // Box items alone have EditRemove switched off here; the other three types keep their default.
    box->EditRemove(false);
    kwt->AddItem(box);
  }
  kwt->AddBar(fw::New<KestovaTimelineBar>(past(), QStringLiteral("<far fa-clock> Draggable Time Bar")));
  auto fixed = fw::New<KestovaTimelineBar>(past(), QStringLiteral("<fas fa-times-circle> Static Time Bar"));
  fixed->Editable(false);
  kwt->AddBar(fixed);
}

// Each handler writes one row; an event without the object whose fields it
// shows writes none.

void wndTimeline::kwtDemoAxisRightClick(const KestovaTimeline::DateRef& date, int64_t x, int64_t y) {
  // The date is not tested, because none of its own fields is read here; it goes to the log whole,
  // and valueText turns it into text.
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.AxisRightClick"), {date, x, y});
}

void wndTimeline::kwtDemoBarMoved(const KestovaTimeline::BarRef& bar) {
  if (!bar) return;
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.BarMoved"), {bar->Title(), bar->Position()});
}

void wndTimeline::kwtDemoGroupBackgroundRightClick(const KestovaTimeline::GroupRef& group,
                                                    const KestovaTimeline::DateRef& date, int64_t x, int64_t y) {
  if (!group) return;
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.GroupBackgroundRightClick"), {group->Content(), date, x, y});
}

void wndTimeline::kwtDemoGroupLabelRightClick(const KestovaTimeline::GroupRef& group, int64_t x, int64_t y) {
  if (!group) return;
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.GroupLabelRightClick"), {group->Content(), x, y});
}

void wndTimeline::kwtDemoGroupsOrderChange() { LogMessage(QStringLiteral("wndTimeline.kwtDemo.GroupsOrderChange")); }

void wndTimeline::kwtDemoItemAction(const KestovaTimeline::ItemRef& item) {
  if (!item) return;
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.ItemAction"), {item->Content()});
}

void wndTimeline::kwtDemoItemMoved(const KestovaTimeline::ItemRef& item) {
  if (!item) return;
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.ItemMoved"), {item->Content(), item->StartDate()});
}

void wndTimeline::kwtDemoItemRemoved(const KestovaTimeline::ItemRef& item) {
  if (!item) return;
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.ItemRemoved"), {item->Content()});
}

void wndTimeline::kwtDemoItemRightClick(const KestovaTimeline::ItemRef& item, int64_t x, int64_t y) {
  if (!item) return;
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.ItemRightClick"), {item->Content(), x, y});
}

// Logs how many items are selected, not which; an empty selection still writes a row, "0 Items".
void wndTimeline::kwtDemoItemSelectionChange(const std::vector<KestovaTimeline::ItemRef>& items) {
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.ItemSelectionChange"),
             {QString::number(items.size()) + QStringLiteral(" Items")});
}

void wndTimeline::kwtDemoRightClick(const KestovaTimeline::DateRef& date, int64_t x, int64_t y) {
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.RightClick"), {date, x, y});
}

// The group is tested because its content is read; a time action outside a group therefore leaves
// no row.
void wndTimeline::kwtDemoTimeAction(const KestovaTimeline::DateRef& date, const KestovaTimeline::GroupRef& group) {
  if (!group) return;
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.TimeAction"), {date, group->Content()});
}

// The event brings no arguments, so the visible range is read from the control at the time of the
// call.
void wndTimeline::kwtDemoViewChanged() {
  KestovaTimeline* kwt = kwtDemo();
  LogMessage(QStringLiteral("wndTimeline.kwtDemo.ViewChanged"), {kwt->ViewStart(), kwt->ViewEnd()});
}
