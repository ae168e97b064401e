// The timeline's hook script as text, and its page messages handed over as
// the bridge does (no page): what each message changes, what it raises, and
// that nothing goes back to the page.

#include "tests/webcontrols/timeline/TimelineTestTimeline.h"

#include "framework/core/Exceptions.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using Item = KestovaTimelineItem;
using Group = KestovaTimelineGroup;
using Bar = KestovaTimelineBar;
using Level = KestovaWebUIControl::MessageLevels;

// ---- The hook script ------------------------------------------------------------------------

TEST(TimelineHooks, OneLineSixHooksAndThirteenClassRowsInOrder) {
  TestTimeline timeline;
  const QString hooks = timeline.EventsToString();
  // The single line is tested for both line-end characters, because a lone "\r" would pass a check
  // for "\n" alone.
  EXPECT_FALSE(hooks.contains(QLatin1Char('\n')));
  EXPECT_FALSE(hooks.contains(QLatin1Char('\r')));
  QStringList events;
  // Collects the event names in the order in which the hooks are bound, so the list below fails on
  // a missing, an added or a moved hook.
  for (const auto& m : QRegularExpression(QStringLiteral("timeline\\.on\\('(\\w+)'")).globalMatch(hooks))
    events << m.captured(1);
  EXPECT_EQ(events, QStringList({"changed", "select", "doubleClick", "contextmenu", "rangechanged", "timechanged"}));

  const QString redraw =
      QStringLiteral("timeline.on('changed', function() {  var e = $('#inner');  var options = timelineCustomOptions;");
  // The start is checked by itself first. If it differs the test stops here, before the long
  // comparison that would fail for the same reason.
  ASSERT_TRUE(hooks.startsWith(redraw));
  // Each row pairs a class on the page with the option key that supplies its replacement. Order
  // matters, since the rows are joined into one text below.
  const std::pair<const char*, const char*> rows[] = {{"vis-time-axis", "classTimeAxis"},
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
                                                      {"vis-sunday", "classWeekdaySunday"}};
  // The expected rows are made with BuildClassString itself, so this checks which rows there are
  // and their order, not the wording of a single row.
  QString classes;
  for (const auto& [className, key] : rows)
    classes += TestTimeline::BuildClassString(QString::fromLatin1(className), QString::fromLatin1(key));
  // The closing "});" follows the last row directly, and the select hook follows that, so a
  // fourteenth row would be noticed as well.
  EXPECT_TRUE(hooks.startsWith(redraw + classes +
                               QStringLiteral("});timeline.on('select', function(properties) {"
                                              "  triggerServerEvent('onSelect', properties.items);"
                                              "});")));
  EXPECT_TRUE(hooks.contains(QStringLiteral("  }  properties.event.preventDefault();});")));
  // getTime gives milliseconds, and the message carries seconds: 9500 becomes 9.5, the kind of
  // number the onTimeChanged rows further down deliver.
  EXPECT_TRUE(hooks.contains(
      QStringLiteral("timeline.on('timechanged', function(properties) {  var time = properties.time;"
                     "  triggerServerEvent('onTimeChanged', [properties.id, time.getTime() / 1000]);});"
                     "if (!window.kestovaEndItemDrag) {")));
  // The window-wide release that ends a drag the library lost, bound once a page.
  EXPECT_TRUE(hooks.endsWith(QStringLiteral("  window.addEventListener('pointerup', kestovaEndItemDrag);"
                                            "  window.addEventListener('pointercancel', kestovaEndItemDrag);}")));
  // The double-click hook has no case for items.
  const QString doubleClick = hooks.section(QStringLiteral("timeline.on('doubleClick'"), 1)
                                  .section(QStringLiteral("timeline.on('contextmenu'"), 0, 0);
  // An item's action arrives as a message of its own, onUpdate, so a case for items here would
  // report one double click twice.
  EXPECT_FALSE(doubleClick.contains(QStringLiteral("case 'item'")));
  // Also guards the check above: if the cut had found no double-click hook, the text would be
  // empty and "has no item case" would hold for nothing.
  EXPECT_TRUE(doubleClick.contains(QStringLiteral("'onDoubleClickMenuGroup'")));
}

// ---- Messages -------------------------------------------------------------------------------
//
// Groups A, B, C; items i0 (selected, in B), i1, i2; one bar. Every event
// raised is noted as one line, objects by their content or title.

class TimelineMessages : public ::testing::Test {
 protected:
  // The values set here are spelled out again in kUnchanged and in the tables' state texts, so a
  // change to one needs a change to the others.
  void SetUp() override {
    timeline.fakeInitialized();
    for (const char* name : {"A", "B", "C"}) {
      groups.push_back(fw::New<Group>(QString::fromLatin1(name), QString()));
      timeline.AddGroup(groups.back());
    }
    for (int i = 0; i < 3; ++i) {
      // Times are seconds, 100 apart and 50 long: i0 runs 0 to 50, i1 100 to 150, i2 200 to 250.
      // No two items overlap or share a time.
      items.push_back(fw::New<Item>(QStringLiteral("i%1").arg(i), At(100 * i), At(100 * i + 50)));
      timeline.AddItem(items.back());
    }
    // i0 is the one item with a group and a selection, so a message that clears either has
    // something to clear.
    items[0]->Group(groups[1]);
    items[0]->Selected(true);
    bar = fw::New<Bar>(At(7), QStringLiteral("bar"));
    timeline.AddBar(bar);
    // The handlers are attached after the content is in place, so nothing raised while setting up
    // reaches the log.
    record();
    // Setting up may send scripts of its own. They are dropped so that tests can compare the list
    // with an exact expectation.
    timeline.scripts.clear();
  }

  // The handlers are assigned, not added, so a test that assigns its own takes the place of the
  // recording one, and that event no longer shows in the log.
  void record() {
    // Fifteen significant digits without trailing zeros: 7 prints as "7" and 20.5 as "20.5",
    // matching the texts in the tables.
    const auto time = [](const TestTimeline::DateRef& t) { return QString::number(t->SecondsFrom1970(), 'g', 15); };
    // A missing group prints as "-", and so does a missing item below. ItemAction can be raised
    // with no item, so the null check is needed.
    const auto group = [](const TestTimeline::GroupRef& g) { return g ? g->Content() : QStringLiteral("-"); };
    const auto item = [](const TestTimeline::ItemRef& i) { return i ? i->Content() : QStringLiteral("-"); };
    // The helpers are captured by value in the handlers, which outlive this method; captured by
    // reference they would dangle once it returns.
    const auto note = [this](const QString& line) { log << line; };
    timeline.TimeAction = [=](const TestTimeline::DateRef& t, const TestTimeline::GroupRef& g) {
      note(QStringLiteral("TimeAction %1 %2").arg(time(t), group(g)));
    };
    // Reads the times and group from the item, as the event passes nothing else. The line
    // therefore shows the new values just when the item was changed before the event was raised.
    timeline.ItemMoved = [=](const TestTimeline::ItemRef& i) {
      note(QStringLiteral("ItemMoved %1 %2 %3 %4")
               .arg(item(i), time(i->StartDate()), time(i->EndDate()), group(i->Group())));
    };
    timeline.ItemAction = [=](const TestTimeline::ItemRef& i) { note(QStringLiteral("ItemAction ") + item(i)); };
    // Keeps the order the event gives, which is the order of the page's message; state() lists the
    // same items in the timeline's order.
    timeline.ItemSelectionChange = [=](const std::vector<TestTimeline::ItemRef>& selected) {
      QStringList names;
      for (const auto& i : selected) names << item(i);
      note(QStringLiteral("ItemSelectionChange ") + names.join(QLatin1Char(',')));
    };
    timeline.ItemRemoved = [=](const TestTimeline::ItemRef& i) { note(QStringLiteral("ItemRemoved ") + item(i)); };
    timeline.ItemRightClick = [=](const TestTimeline::ItemRef& i, int64_t x, int64_t y) {
      note(QStringLiteral("ItemRightClick %1 %2 %3").arg(item(i)).arg(x).arg(y));
    };
    timeline.RightClick = [=](const TestTimeline::DateRef& t, int64_t x, int64_t y) {
      note(QStringLiteral("RightClick %1 %2 %3").arg(time(t)).arg(x).arg(y));
    };
    // The event gives the group, then the time, then the point, while the page's message puts the
    // time last.
    timeline.GroupBackgroundRightClick = [=](const TestTimeline::GroupRef& g, const TestTimeline::DateRef& t, int64_t x,
                                             int64_t y) {
      note(QStringLiteral("GroupBackgroundRightClick %1 %2 %3 %4").arg(group(g), time(t)).arg(x).arg(y));
    };
    timeline.GroupLabelRightClick = [=](const TestTimeline::GroupRef& g, int64_t x, int64_t y) {
      note(QStringLiteral("GroupLabelRightClick %1 %2 %3").arg(group(g)).arg(x).arg(y));
    };
    timeline.AxisRightClick = [=](const TestTimeline::DateRef& t, int64_t x, int64_t y) {
      note(QStringLiteral("AxisRightClick %1 %2 %3").arg(time(t)).arg(x).arg(y));
    };
    timeline.GroupsOrderChange = [=] { note(QStringLiteral("GroupsOrderChange")); };
    // The event has no arguments, so the view is read back from the timeline. It must be stored
    // before the event, or the old range would be noted.
    timeline.ViewChanged = [=, this] {
      note(QStringLiteral("ViewChanged %1 %2").arg(time(timeline.ViewStart()), time(timeline.ViewEnd())));
    };
    timeline.BarMoved = [=](const TestTimeline::BarRef& b) {
      note(QStringLiteral("BarMoved %1 %2").arg(b->Title(), time(b->Position())));
    };
    // Reports share the log with the events. A table row with no expected events therefore also
    // demands that nothing is reported.
    timeline.DebugMessage = [=](Level level, const QString& text) {
      note(QStringLiteral("DebugMessage %1 %2").arg(int(level)).arg(text));
    };
  }

  // The JSON text with $A .. $C and $i0 .. $i2 and $bar replaced by ids.
  QString ids(QString json) const {
    // Ids belong to the objects and are not known when the tables are written, so "$B" and the
    // like stand in for them. Matching is case-sensitive, which keeps "$B" apart from "$bar".
    for (const auto& g : groups) json.replace(QLatin1Char('$') + g->Content(), g->ID);
    for (const auto& i : items) json.replace(QLatin1Char('$') + i->Content(), i->ID);
    return json.replace(QStringLiteral("$bar"), bar->ID);
  }

  // Everything a message may change, as one line.
  QString state() const {
    QStringList g, i, s;
    // The last index is itself valid, hence "<="; with nothing held it is -1 and the loop does not
    // run.
    for (int n = 0; n <= timeline.LastGroupIndex(); ++n) g << timeline.GroupAt(n)->Content();
    for (int n = 0; n <= timeline.LastItemIndex(); ++n) {
      const auto item = timeline.ItemAt(n);
      i << QStringLiteral("%1:%2-%3:%4")
               .arg(item->Content())
               .arg(item->StartDate()->SecondsFrom1970())
               .arg(item->EndDate()->SecondsFrom1970())
               .arg(item->Group() ? item->Group()->Content() : QStringLiteral("-"));
      // Selected items are gathered in timeline order: a message that selects i2 and then i1 gives
      // "i1,i2" here.
      if (item->Selected()) s << item->Content();
    }
    const auto date = [](const TestTimeline::DateRef& d) {
      // The view has no dates until a range message has arrived, and those print as "-".
      return d ? QString::number(d->SecondsFrom1970(), 'g', 15) : QStringLiteral("-");
    };
    return QStringLiteral("groups %1; items %2; selected %3; view %4 %5; bar %6")
        .arg(g.join(QLatin1Char(',')), i.join(QLatin1Char(',')), s.join(QLatin1Char(',')), date(timeline.ViewStart()),
             date(timeline.ViewEnd()), date(bar->Position()));
  }

  TestTimeline timeline;
  // In the order of creation, which a reordering message does not touch: groups[1] stays B
  // wherever the timeline puts it.
  std::vector<fw::Ref<Group>> groups;
  // Keeps a reference of its own, so an item taken out of the timeline can still be examined.
  std::vector<fw::Ref<Item>> items;
  // Both ids() and state() dereference it, so neither may be called once a test has cleared it.
  fw::Ref<Bar> bar;
  QStringList log;
};

// What state() gives straight after SetUp. Rows without a state text are compared with this.
const QString kUnchanged =
    QStringLiteral("groups A,B,C; items i0:0-50:B,i1:100-150:-,i2:200-250:-; selected i0; view - -; bar 7");

struct MessageCase {
  // Mixed case is allowed, as the ONSELECT row shows.
  const char* name;
  const char* content;  // JSON, with $-names for ids
  const char* events;   // the lines raised, joined by " | "
  const char* state;    // nullptr: unchanged
  // A held item whose move is not taken, which the page shows moved: it
  // is sent the item as held.
  const char* putBack = nullptr;
};

// The plain fixture serves the single tests too, so the parameter comes in here through the
// interface class.
class TimelineMessageTable : public TimelineMessages, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(TimelineMessageTable, RaisesAndChanges) {
  const MessageCase& c = GetParam();
  timeline.deliver(QString::fromLatin1(c.name), ids(QString::fromLatin1(c.content)));
  // The lines are joined and compared as a whole, so an extra event or a different order fails as
  // surely as a missing one.
  EXPECT_EQ(log.join(QStringLiteral(" | ")), QString::fromLatin1(c.events));
  EXPECT_EQ(state(), c.state ? QString::fromLatin1(c.state) : kUnchanged);
  // The page shows the change already: nothing is sent back, unless the
  // change is not taken.
  QStringList back;
  // Looks up the item the row names and builds the script that restores it on the page from the
  // timeline's own values. Rows without putBack leave the list empty.
  for (const auto& i : items)
    if (c.putBack && i->Content() == QLatin1String(c.putBack))
      back << QStringLiteral("var t = timeline;var items = t.itemsData.getDataSet();var i = items.get('") + i->ID +
                  QStringLiteral("');i = ") + timeline.ItemToString(i) + QStringLiteral(";items.update(i);");
  EXPECT_EQ(timeline.scripts, back);
  // A message from the page must not lead to the timeline being built anew, whatever it changed.
  EXPECT_EQ(timeline.rebuilds, QStringList());
}

// In a selection, an unknown id is skipped but an element that is no text drops the whole message.
// A move to null or to an unknown group leaves the item without a group. A move is refused when a
// time is missing, is text or is out of range, when the end comes before the start (20 to 10), or
// when the group is an object; i1 is then put back. For an unknown item, onUpdate still raises
// ItemAction with none, while onRemove raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Items, TimelineMessageTable,
    ::testing::Values(
        MessageCase{"onSelect", "[]", "ItemSelectionChange ",
                    "groups A,B,C; items i0:0-50:B,i1:100-150:-,i2:200-250:-; selected ; view - -; bar 7"},
        MessageCase{"ONSELECT", "[\"$i2\", \"nobody\", \"$i1\"]", "ItemSelectionChange i2,i1",
                    "groups A,B,C; items i0:0-50:B,i1:100-150:-,i2:200-250:-; selected i1,i2; view - -; bar 7"},
        MessageCase{"onselect", "[\"$i2\", {\"id\": \"$i1\"}]", "", nullptr},
        MessageCase{"onAdd", "[null, 1.5]", "TimeAction 1.5 -", nullptr},
        MessageCase{"onAdd", "[\"$C\", 60]", "TimeAction 60 C", nullptr}, MessageCase{"onAdd", "[null]", "", nullptr},
        MessageCase{"onAdd", "[null, \"60\"]", "", nullptr},
        MessageCase{"onMove", "[null, \"$i0\", 10, 20.5]", "ItemMoved i0 10 20.5 -",
                    "groups A,B,C; items i0:10-20.5:-,i1:100-150:-,i2:200-250:-; selected i0; view - -; bar 7"},
        MessageCase{"onMove", "[\"$A\", \"$i1\", 10, 20]", "ItemMoved i1 10 20 A",
                    "groups A,B,C; items i0:0-50:B,i1:10-20:A,i2:200-250:-; selected i0; view - -; bar 7"},
        MessageCase{"onMove", "[\"nobody\", \"$i1\", 10, 20]", "ItemMoved i1 10 20 -",
                    "groups A,B,C; items i0:0-50:B,i1:10-20:-,i2:200-250:-; selected i0; view - -; bar 7"},
        MessageCase{"onMove", "[\"$A\", \"nobody\", 10, 20]", "", nullptr},
        MessageCase{"onMove", "[\"$A\", \"$i1\", 10]", "", nullptr, "i1"},
        MessageCase{"onMove", "[\"$A\", \"$i1\", 10, \"x\"]", "", nullptr, "i1"},
        MessageCase{"onMove", "[\"$A\", \"$i1\", 1e300, 20]", "", nullptr, "i1"},
        MessageCase{"onMove", "[\"$A\", \"$i1\", 20, 10]", "", nullptr, "i1"},
        MessageCase{"onMove", "[{}, \"$i1\", 10, 20]", "", nullptr, "i1"},
        MessageCase{"onUpdate", "[\"$i2\"]", "ItemAction i2", nullptr},
        MessageCase{"onUpdate", "[\"nobody\"]", "ItemAction -", nullptr}, MessageCase{"onUpdate", "[]", "", nullptr},
        MessageCase{"onRemove", "[\"nobody\"]", "", nullptr},
        MessageCase{"onRemove", "[\"$i1\"]", "ItemRemoved i1",
                    "groups A,B,C; items i0:0-50:B,i2:200-250:-; selected i0; view - -; bar 7"}));

// Points are cut towards zero, 12.7 to 12 and -3.9 to -3, and 1e30 is held at the largest int64.
// An unknown group on the background counts as no group and raises RightClick, but a label click
// without a group raises nothing. The double-click messages change nothing and raise none of the
// recorded events.
INSTANTIATE_TEST_SUITE_P(
    RightClicks, TimelineMessageTable,
    ::testing::Values(
        MessageCase{"onContextMenuItem", "[\"$i0\", 12.7, 30]", "ItemRightClick i0 12 30", nullptr},
        MessageCase{"onContextMenuItem", "[\"$i0\", -3.9, 1e30]", "ItemRightClick i0 -3 9223372036854775807", nullptr},
        MessageCase{"onContextMenuItem", "[\"nobody\", 1, 2]", "", nullptr},
        MessageCase{"onContextMenuItem", "[\"$i0\", \"12\", 2]", "", nullptr},
        MessageCase{"onContextMenuBackground", "[null, 10, 20, 1.5]", "RightClick 1.5 10 20", nullptr},
        MessageCase{"onContextMenuBackground", "[\"nobody\", 10, 20, 1.5]", "RightClick 1.5 10 20", nullptr},
        MessageCase{"onContextMenuBackground", "[\"$B\", 10, 20, 1.5]", "GroupBackgroundRightClick B 1.5 10 20",
                    nullptr},
        MessageCase{"onContextMenuBackground", "[null, 10, 20]", "", nullptr},
        MessageCase{"onContextMenuGroup", "[\"$C\", 5, 6]", "GroupLabelRightClick C 5 6", nullptr},
        MessageCase{"onContextMenuGroup", "[null, 5, 6]", "", nullptr},
        MessageCase{"onContextMenuAxis", "[1, 2, 3]", "AxisRightClick 3 1 2", nullptr},
        MessageCase{"onContextMenuAxis", "[1, 2]", "", nullptr},
        MessageCase{"onDoubleClickBackground", "[null, 1, 2, 3]", "", nullptr},
        MessageCase{"onDoubleClickMenuGroup", "[\"$A\", 1, 2]", "", nullptr},
        MessageCase{"onDoubleClickAxis", "[1, 2, 3]", "", nullptr}));

// The group order is JSON text inside the array. It must be one whole JSON value: "[1], [2]" is
// two and is reported at level 4. Valid JSON that lists no groups, such as "{}" or "5", moves
// nothing but still raises GroupsOrderChange. In the second row C comes first, "x", {}, 7 and the
// repeated C are skipped, B follows, and the unlisted A goes last. Both ends of a range must be
// numbers.
INSTANTIATE_TEST_SUITE_P(
    GroupsRangesBars, TimelineMessageTable,
    ::testing::Values(
        MessageCase{"onMoveGroup", "[\"[{\\\"id\\\":\\\"$B\\\"},{\\\"id\\\":\\\"$A\\\"}]\"]", "GroupsOrderChange",
                    "groups B,A,C; items i0:0-50:B,i1:100-150:-,i2:200-250:-; selected i0; view - -; bar 7"},
        // Unknown ids, elements without an id and repeats are skipped.
        MessageCase{"onMoveGroup",
                    "[\"[{\\\"id\\\":\\\"$C\\\"},{\\\"id\\\":\\\"x\\\"},{},7,{\\\"id\\\":\\\"$C\\\"},"
                    "{\\\"id\\\":\\\"$B\\\"}]\"]",
                    "GroupsOrderChange",
                    "groups C,B,A; items i0:0-50:B,i1:100-150:-,i2:200-250:-; selected i0; view - -; bar 7"},
        MessageCase{"onMoveGroup", "[\"{}\"]", "GroupsOrderChange", nullptr},
        MessageCase{"onMoveGroup", "[\"[]\"]", "GroupsOrderChange", nullptr},
        MessageCase{"onMoveGroup", "[\"x\"]", "DebugMessage 4 onMoveGroup: the group order is not JSON: x", nullptr},
        MessageCase{"onMoveGroup", "[\"5\"]", "GroupsOrderChange", nullptr},
        MessageCase{"onMoveGroup", "[\" \\\"[\\\" \"]", "GroupsOrderChange", nullptr},
        MessageCase{"onMoveGroup", "[\"\"]", "DebugMessage 4 onMoveGroup: the group order is not JSON: ", nullptr},
        MessageCase{"onMoveGroup", "[\"1],[2\"]", "DebugMessage 4 onMoveGroup: the group order is not JSON: 1],[2",
                    nullptr},
        MessageCase{"onMoveGroup", "[\"[1], [2]\"]",
                    "DebugMessage 4 onMoveGroup: the group order is not JSON: [1], [2]", nullptr},
        MessageCase{"onMoveGroup", "[[]]", "", nullptr}, MessageCase{"onMoveGroup", "[]", "", nullptr},
        MessageCase{"onRangeChanged", "[5]", "", nullptr}, MessageCase{"onRangeChanged", "[5, \"6\"]", "", nullptr},
        MessageCase{"onRangeChanged", "[5, 6.25]", "ViewChanged 5 6.25",
                    "groups A,B,C; items i0:0-50:B,i1:100-150:-,i2:200-250:-; selected i0; view 5 6.25; bar 7"},
        MessageCase{"onTimeChanged", "[\"nobody\", 9]", "", nullptr},
        MessageCase{"onTimeChanged", "[\"$bar\"]", "", nullptr},
        MessageCase{"onTimeChanged", "[\"$bar\", 9.5]", "BarMoved bar 9.5",
                    "groups A,B,C; items i0:0-50:B,i1:100-150:-,i2:200-250:-; selected i0; view - -; bar 9.5"},
        MessageCase{"onSomethingElse", "[1, 2, 3, 4]", "", nullptr}));

TEST_F(TimelineMessages, AContentThatIsNoArrayIsIgnoredForEveryName) {
  for (const char* name :
       {"onSelect", "onContextMenuItem", "onContextMenuBackground", "onContextMenuGroup", "onContextMenuAxis",
        "onDoubleClickBackground", "onDoubleClickMenuGroup", "onDoubleClickAxis", "onRangeChanged", "onTimeChanged",
        "onAdd", "onMove", "onUpdate", "onRemove", "onMoveGroup"}) {
    // The object's keys look like array positions on purpose: reading by index or key could find
    // values in it, so the handling has to check that the content is an array.
    for (const char* content : {"{\"0\": \"x\", \"1\": 2, \"2\": 3, \"3\": 4}", "{}", "null"})
      timeline.deliver(QString::fromLatin1(name), QString::fromLatin1(content));
  }
  // Reports would be in the log too, so these contents are passed over in silence, unlike a group
  // order that is not JSON.
  EXPECT_EQ(log, QStringList());
  EXPECT_EQ(state(), kUnchanged);
}

TEST_F(TimelineMessages, ATimeIsSecondsSince1970UtcShownInTheLocalZone) {
  TestTimeline::DateRef time;
  // Takes the place of the recording handler and keeps the date object itself, which a printed
  // line could not give back.
  timeline.AxisRightClick = [&](const TestTimeline::DateRef& t, int64_t, int64_t) { time = t; };
  timeline.deliver(QStringLiteral("onContextMenuAxis"), QStringLiteral("[0, 0, 1.5]"));
  // The date is empty if the event was not raised, and the lines below dereference it.
  ASSERT_TRUE(time);
  // The half second survives: 1.5 seconds are 1500 milliseconds, though Second() gives the whole
  // 1.
  EXPECT_EQ(time->MillisecondsFrom1970(), 1500);
  EXPECT_EQ(time->Hour(), 1);  // Berlin, an hour ahead that winter
  EXPECT_EQ(time->Second(), 1);
}

TEST_F(TimelineMessages, ARemovedItemIsNoLongerOwnedAndItsEditsSendNothing) {
  const auto removed = items[1];
  timeline.deliver(QStringLiteral("onRemove"), ids(QStringLiteral("[\"$i1\"]")));
  // The item refers to its timeline weakly. An expired reference means it has nobody to report to,
  // so the edits below stay with the item.
  EXPECT_TRUE(removed->observer_.expired());
  removed->Content(QStringLiteral("edited"));
  removed->StartDate(At(1));
  items[2]->Content(QStringLiteral("kept"));  // a held item still reports
  // Three edits were made and one script came, the one for i2, which is still held.
  ASSERT_EQ(timeline.scripts.size(), 1);
  EXPECT_TRUE(timeline.scripts[0].contains(items[2]->ID));
  // Gone for later messages too.
  timeline.deliver(QStringLiteral("onRemove"), ids(QStringLiteral("[\"") + removed->ID + QStringLiteral("\"]")));
  // The id is now unknown, so the two messages differ as in the table: the removal is silent and
  // the update raises ItemAction with no item.
  timeline.deliver(QStringLiteral("onUpdate"), QStringLiteral("[\"") + removed->ID + QStringLiteral("\"]"));
  EXPECT_EQ(log, QStringList({"ItemRemoved i1", "ItemAction -"}));
}

// Bars only the timeline holds: each removal keeps the bar it takes out
// alive until it is done with it (the sanitized run catches the reverse).
TEST_F(TimelineMessages, RemoveAllBarsDropsBarsOnlyTheTimelineHolds) {
  // The references are temporaries, so after each call the timeline holds the sole one.
  for (int i = 0; i < 3; ++i) timeline.AddBar(fw::New<Bar>(At(10 + i), QStringLiteral("only %1").arg(i)));
  // Drops the fixture's reference as well, which leaves the bar from SetUp in the same position as
  // the three new ones.
  bar = nullptr;
  timeline.scripts.clear();
  timeline.RemoveAllBars();
  EXPECT_EQ(timeline.LastBarIndex(), -1);
  // One script for each bar: the three added here and the one from SetUp.
  EXPECT_EQ(timeline.scripts.size(), 4u);
}

TEST_F(TimelineMessages, MoveGroupKeepsUnlistedGroupsAfterTheListedOnesInTheirOldOrder) {
  for (const char* name : {"D", "E"}) {
    groups.push_back(fw::New<Group>(QString::fromLatin1(name), QString()));
    timeline.AddGroup(groups.back());
  }
  // B and D are hidden, and the message that follows does not list them. They must not be lost
  // from the timeline for that.
  groups[1]->Visible(false);
  groups[3]->Visible(false);
  timeline.deliver(
      QStringLiteral("onMoveGroup"),
      ids(QStringLiteral("[\"[{\\\"id\\\":\\\"$E\\\"},{\\\"id\\\":\\\"$A\\\"},{\\\"id\\\":\\\"$C\\\"}]\"]")));
  // From A,B,C,D,E, the listed E, A and C come first as given; B and D follow in the order they
  // had.
  EXPECT_TRUE(state().startsWith(QStringLiteral("groups E,A,C,B,D;")));
  // Ids match without regard to case.
  timeline.deliver(QStringLiteral("onMoveGroup"),
                   QStringLiteral("[\"[{\\\"id\\\":\\\"") + groups[2]->ID.toLower() + QStringLiteral("\\\"}]\"]"));
  // Just C was listed, with its id in lower case. It moves to the front, and the rest keep the
  // order left by the first message, not the original one.
  EXPECT_TRUE(state().startsWith(QStringLiteral("groups C,E,A,B,D;")));
  EXPECT_EQ(log, QStringList({"GroupsOrderChange", "GroupsOrderChange"}));
}

TEST_F(TimelineMessages, ARangeChangeStoresWithoutARebuildAndTheNextBuildOpensOnIt) {
  timeline.deliver(QStringLiteral("onRangeChanged"), QStringLiteral("[1000.5, 2000]"));
  // The page already shows the range the user moved to. A rebuild here would redraw it for
  // nothing.
  EXPECT_EQ(timeline.rebuilds, QStringList());
  const QString setup = timeline.CreationScript(false);
  // The stored range goes into the next creation script in seconds with its fraction, so a
  // timeline built again opens where the user left it.
  EXPECT_TRUE(setup.contains(QStringLiteral("start: moment.unix(1000.5),end: moment.unix(2000),")));
}

TEST_F(TimelineMessages, ExceptionsFromTheUsersHandlersLeaveTheHandlerAfterTheChange) {
  timeline.ItemSelectionChange = [](const std::vector<TestTimeline::ItemRef>&) {
    throw fw::InvalidArgumentException(QStringLiteral("handler"));
  };
  // The exception must come out of the message handling with its own type, neither swallowed nor
  // turned into a report.
  EXPECT_THROW(timeline.deliver(QStringLiteral("onSelect"), ids(QStringLiteral("[\"$i2\"]"))),
               fw::InvalidArgumentException);
  // Both halves of the change, selecting i2 and unselecting i0, are complete before the event is
  // raised, so a throwing handler cannot leave the selection half done.
  EXPECT_TRUE(items[2]->Selected());
  EXPECT_FALSE(items[0]->Selected());
}

// An item's write-backs may be overridden: the page's moves and selections
// reach the subclass's Update and SetSelection (which it may refuse).
class KeptItem : public Item {
 public:
  using Item::Item;
  // The write-backs in the order they came, noted even when they are refused.
  QStringList calls;
  bool keep = false;  // refuses every write-back
  void SetSelection(bool selected) override {
    // The flag is noted as 0 or 1.
    calls << QStringLiteral("SetSelection %1").arg(selected);
    if (!keep) Item::SetSelection(selected);
  }
  // The move arrives as one call with both times and the group, so a subclass can refuse it as a
  // whole.
  void Update(const DateRef& start, const DateRef& end, const GroupRef& group) override {
    calls << QStringLiteral("Update");
    if (!keep) Item::Update(start, end, group);
  }
};

TEST_F(TimelineMessages, MovesAndSelectionsFromThePageGoThroughTheItemsWriteBacks) {
  const auto kept = fw::New<KeptItem>(QStringLiteral("k"), At(300), At(350));
  timeline.AddItem(kept);
  // Set after the item was added, so that the refusal concerns the page's messages alone.
  kept->keep = true;
  timeline.deliver(QStringLiteral("onMove"),
                   ids(QStringLiteral("[\"$A\", \"") + kept->ID + QStringLiteral("\", 10, 20]")));
  timeline.deliver(QStringLiteral("onSelect"), QStringLiteral("[\"") + kept->ID + QStringLiteral("\"]"));
  // The selection message clears first and then sets, so an item that was not selected and is
  // named in it still gets a 0 before its 1. An override has to cope with both calls.
  EXPECT_EQ(kept->calls, (QStringList{QStringLiteral("Update"), QStringLiteral("SetSelection 0"),
                                      QStringLiteral("SetSelection 1")}));
  // Refused: the item keeps its times and stays unselected.
  EXPECT_EQ(kept->StartDate()->SecondsFrom1970(), 300);
  // SetSelection(true) did arrive, but the override did not pass it on, and the timeline does not
  // set the flag behind the item's back.
  EXPECT_FALSE(kept->Selected());
}

}  // namespace
