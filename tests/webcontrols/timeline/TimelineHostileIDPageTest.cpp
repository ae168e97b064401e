// Items, groups and bars whose IDs a program set to texts that end a quoted
// script text, in one real page: in the set-up and added after it, changed,
// focused and removed, each runs nothing, raises no script error and is held
// by the page under its exact ID, which finds the object again.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/base/HostileIDs.h"
#include "tests/webcontrols/timeline/TimelineTestTimeline.h"

#include <gtest/gtest.h>

namespace {

using Item = KestovaTimelineItem;
using Group = KestovaTimelineGroup;
using Bar = KestovaTimelineBar;
using kestova::test::HostileIDs;
using kestova::test::ScriptLiteral;

double dayStart(int n) { return 1772409600.0 + 86400.0 * n; }

struct Objects {
  fw::Ref<Group> group;
  fw::Ref<Item> item;
  fw::Ref<Bar> bar;
};

class TimelineHostileIDs : public kestova::test::WebPageTest {
 protected:
  // One of each kind, all three under the same ID (their data sets differ).
  static Objects make(const QString& id, int n) {
    Objects o{fw::New<Group>(QStringLiteral("group"), QString()),
              fw::New<Item>(QStringLiteral("item"), At(dayStart(n)), At(dayStart(n + 1))),
              fw::New<Bar>(At(dayStart(n)), QStringLiteral("bar"))};
    o.group->ID = id;
    o.item->ID = id;
    o.bar->ID = id;
    o.item->Group(o.group);
    return o;
  }
  void add(const Objects& o) {
    timeline->AddGroup(o.group);
    timeline->AddItem(o.item);
    timeline->AddBar(o.bar);
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  QString itemGet(const QString& id) {
    return QStringLiteral("timeline.itemsData.get(") + ScriptLiteral(id) + QStringLiteral(")");
  }
  QString groupGet(const QString& id) {
    return QStringLiteral("timeline.groupsData.get(") + ScriptLiteral(id) + QStringLiteral(")");
  }
  bool pageHasBar(const QString& id) {
    return Eval(QStringLiteral("timeline.customTimes.some(function (c) { return c.options.id === ") +
                ScriptLiteral(id) + QStringLiteral("; });"))
        .BooleanValue();
  }
  // The page holds all three under the very ID, the item in its group.
  void expectShown(const Objects& o) {
    const QString& id = o.item->ID;
    SCOPED_TRACE(id.toStdString());
    EXPECT_EQ(text(itemGet(id) + QStringLiteral(".content;")), QStringLiteral("item"));
    EXPECT_EQ(text(itemGet(id) + QStringLiteral(".group;")), id);
    EXPECT_EQ(text(groupGet(id) + QStringLiteral(".content;")), QStringLiteral("group"));
    EXPECT_TRUE(pageHasBar(id));
  }

  TestTimeline* timeline = nullptr;
};

TEST_F(TimelineHostileIDs, ReachThePageAsDataAndAreFoundByTheirExactID) {
  timeline = Add<TestTimeline>(800, 400);
  std::vector<Objects> early, late;
  int n = 0;
  for (const QString& id : HostileIDs()) {
    early.push_back(make(QStringLiteral("early ") + id, n++));
    add(early.back());
  }
  WaitReady();
  for (const QString& id : HostileIDs()) {
    late.push_back(make(QStringLiteral("late ") + id, n++));
    add(late.back());
  }
  for (const auto* list : {&early, &late})
    for (const Objects& o : *list) expectShown(o);

  // The ids the page reports back are the program's, and find the objects
  // (ignoring case, as ever).
  const int count = int(Eval(QStringLiteral("timeline.itemsData.length;")).IntegerValue());
  ASSERT_EQ(count, int(early.size() + late.size()));
  for (int i = 0; i < count; ++i) {
    const QString pageId = text(QStringLiteral("timeline.itemsData.getIds()[%1];").arg(i));
    const auto found = timeline->FindItem(pageId);
    ASSERT_TRUE(found) << pageId.toStdString();
    EXPECT_EQ(found->ID, pageId);
    EXPECT_EQ(timeline->FindGroup(pageId.toUpper()), found->Group());
  }

  // Changed, focused, then removed.
  for (const Objects& o : early) {
    o.item->Content(QStringLiteral("changed"));
    o.group->Content(QStringLiteral("changed"));
    o.bar->Title(QStringLiteral("changed"));
    timeline->ShowItem(o.item);
    EXPECT_EQ(text(itemGet(o.item->ID) + QStringLiteral(".content;")), QStringLiteral("changed"));
    EXPECT_EQ(text(groupGet(o.group->ID) + QStringLiteral(".content;")), QStringLiteral("changed"));
    EXPECT_TRUE(pageHasBar(o.bar->ID));
  }
  for (const Objects& o : late) {
    timeline->RemoveItem(o.item);
    timeline->RemoveGroup(o.group, false);
    timeline->RemoveBar(o.bar);
    EXPECT_EQ(Eval(itemGet(o.item->ID) + QStringLiteral(" === null;")), fw::Variant(true));
    EXPECT_EQ(Eval(groupGet(o.group->ID) + QStringLiteral(" === null;")), fw::Variant(true));
    EXPECT_FALSE(pageHasBar(o.bar->ID));
  }
  EXPECT_EQ(Eval(QStringLiteral("timeline.itemsData.length;")), fw::Variant(int64_t(early.size())));
  // The next set-up writes every ID again.
  timeline->CanSelect(true);
  for (const Objects& o : early) {
    EXPECT_EQ(text(itemGet(o.item->ID) + QStringLiteral(".content;")), QStringLiteral("changed"));
    EXPECT_TRUE(pageHasBar(o.bar->ID));
  }
  EXPECT_EQ(Eval(kestova::test::NoIDRanScript()), fw::Variant(true));
}

}  // namespace
