// The timeline's hooks and edit callbacks on its real page: events raised
// by the page's own library (its emit, its edit callbacks as it holds
// them, synthetic right clicks and pointer drags) reach the control as
// messages and change its model. One page per test.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/timeline/TimelineTestTimeline.h"

#include <gtest/gtest.h>

namespace {

using Item = KestovaTimelineItem;
using Group = KestovaTimelineGroup;
using Bar = KestovaTimelineBar;
using kestova::test::WebPageTest;

// 2026-03-02 00:00 UTC onwards, a day apart.
double pageDay(int n) { return 1772409600.0 + 86400.0 * n; }

class TimelinePageEvents : public WebPageTest {
 protected:
  TestTimeline* add() {
    timeline = Add<TestTimeline>(800, 400);
    // A rebuild reports its range whenever the page gets to it, so range
    // reports are left out of the messages these tests compare.
    timeline->ExecuteEvent.AddHandler([this](const QString& name, const fw::Ref<fw::JSONItem>&) {
      if (!name.startsWith(QLatin1String("kestova-test-mark-")) && name != QLatin1String("flush") &&
          name != QLatin1String("onRangeChanged"))
        names << name;
    });
    return timeline;
  }
  // Every message sent before has been handled once this returns.
  void flush() { Send(QStringLiteral("flush"), QStringLiteral("[]")); }
  QString text(const QString& script) { return Eval(script).ToString(); }
  int number(const QString& script) { return int(Eval(script).IntegerValue()); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  fw::Ref<Item> item(int from, int to, const QString& content) {
    return fw::New<Item>(content, At(pageDay(from)), At(pageDay(to)));
  }
  // A right click at the middle of the element: whether the page stopped
  // the browser's own menu.
  bool rightClick(const QString& element) {
    return truth(QStringLiteral("(function (el) { var r = el.getBoundingClientRect();"
                                " var e = new MouseEvent('contextmenu', {bubbles: true, cancelable: true, view: window,"
                                "  button: 2, clientX: r.left + r.width / 2, clientY: r.top + r.height / 2});"
                                " el.dispatchEvent(e); return e.defaultPrevented; })(") +
                 element + QStringLiteral(");"));
  }
  // A mouse drag of the element by (dx, dy) in five steps.
  void drag(const QString& element, int dx, int dy) {
    Eval(QStringLiteral("(function (el) { var r = el.getBoundingClientRect();"
                        " var x = r.left + r.width / 2, y = r.top + r.height / 2;"
                        " function ev(type, f) { return new PointerEvent(type, {pointerId: 1, pointerType: 'mouse',"
                        "  isPrimary: true, clientX: x + %1 * f, clientY: y + %2 * f, button: 0,"
                        "  buttons: type === 'pointerup' ? 0 : 1, bubbles: true, cancelable: true}); }"
                        " el.dispatchEvent(ev('pointerdown', 0));"
                        " for (var i = 1; i <= 5; i++) el.dispatchEvent(ev('pointermove', i / 5));"
                        " el.dispatchEvent(ev('pointerup', 1)); return true; })(")
             .arg(dx)
             .arg(dy) +
         element + QStringLiteral(");"));
  }
  QStringList order() const {
    QStringList list;
    for (int n = 0; n <= timeline->LastGroupIndex(); ++n) list << timeline->GroupAt(n)->Content();
    return list;
  }

  TestTimeline* timeline = nullptr;
  QStringList names;  // page messages other than the fixture's marks and range reports
};

TEST_F(TimelinePageEvents, HooksClassesSelectionRightClicksAndBarDrags) {
  add();
  const auto group = fw::New<Group>(QStringLiteral("A"), QString());
  timeline->AddGroup(group);
  const auto first = item(0, 1, QStringLiteral("first")), second = item(2, 3, QStringLiteral("second"));
  first->Group(group);
  second->Group(group);
  timeline->AddItem(first);
  timeline->AddItem(second);
  const auto bar = fw::New<Bar>(At(pageDay(1)), QStringLiteral("Now"));
  timeline->AddBar(bar);
  std::vector<QStringList> selections;
  timeline->ItemSelectionChange = [&](const std::vector<TestTimeline::ItemRef>& selected) {
    QStringList list;
    for (const auto& i : selected) list << i->Content();
    selections.push_back(list);
  };
  WaitReady();

  // With the control's empty options object no class is added; a value
  // given to the page's options object shows at the next redraw. The view
  // is today's for this part.
  Eval(QStringLiteral("timeline.moveTo(new Date(), {animation: false}); true;"));
  ASSERT_TRUE(WaitUntil([&] { return number(QStringLiteral("$('#inner .vis-grid.vis-today').length;")) > 0; }));
  EXPECT_EQ(number(QStringLiteral("$('#inner .x').length;")), 0);
  EXPECT_EQ(number(QStringLiteral("$('#inner [class*=\"undefined\"]').length;")), 0);
  Eval(QStringLiteral("timelineCustomOptions.classDayToday = 'x'; timeline.redraw(); true;"));
  EXPECT_TRUE(WaitUntil([&] { return number(QStringLiteral("$('#inner .vis-today.x').length;")) > 0; }));
  EXPECT_GT(number(QStringLiteral("$('#inner .vis-today.x').length;")), 0);
  EXPECT_EQ(number(QStringLiteral("$('#inner .vis-today').not('.x').length;")), 0);
  EXPECT_EQ(number(QStringLiteral("$('#inner .vis-tomorrow.x').length;")), 0);

  // Hooks are bound afresh to each rebuilt timeline: one select, one message.
  timeline->CanMove(true);
  timeline->CanZoom(true);
  names.clear();
  Eval(QStringLiteral("timeline.emit('select', {items: ['%1', 'nobody', '%2']}); true;").arg(second->ID, first->ID));
  flush();
  EXPECT_EQ(names, QStringList({"onSelect"}));
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0], QStringList({"second", "first"}));
  EXPECT_TRUE(first->Selected());
  Eval(QStringLiteral("timeline.emit('select', {items: []}); true;"));
  flush();
  ASSERT_EQ(selections.size(), 2u);
  EXPECT_EQ(selections[1], QStringList());
  EXPECT_FALSE(first->Selected());
  EXPECT_FALSE(second->Selected());

  // Right clicks: the browser's menu is stopped everywhere; a custom time
  // bar sends nothing.
  timeline->ShowAll();
  std::vector<QString> clicks;
  timeline->ItemRightClick = [&](const TestTimeline::ItemRef& i, int64_t x, int64_t y) {
    clicks.push_back(QStringLiteral("item %1 %2 %3").arg(i->Content()).arg(x > 0).arg(y > 0));
  };
  timeline->GroupLabelRightClick = [&](const TestTimeline::GroupRef& g, int64_t, int64_t) {
    clicks.push_back(QStringLiteral("label ") + g->Content());
  };
  // A box item is drawn as three elements: the box, its line and its dot.
  ASSERT_TRUE(WaitUntil([&] { return number(QStringLiteral("$('#inner .vis-item.vis-box').length;")) == 2; }));
  names.clear();
  EXPECT_TRUE(rightClick(QStringLiteral("timeline.customTimes[0].bar")));
  flush();
  EXPECT_EQ(names, QStringList());
  EXPECT_TRUE(rightClick(QStringLiteral("$('#inner .vis-item.vis-box')[0]")));
  EXPECT_TRUE(rightClick(QStringLiteral("$('#inner .vis-label')[0]")));
  flush();
  EXPECT_EQ(names, QStringList({"onContextMenuItem", "onContextMenuGroup"}));
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_TRUE(clicks[0].endsWith(QStringLiteral(" 1 1"))) << clicks[0].toStdString();
  EXPECT_EQ(clicks[1], QStringLiteral("label A"));

  // A dragged bar reports its id and new time.
  std::vector<TestTimeline::BarRef> moved;
  timeline->BarMoved = [&](const TestTimeline::BarRef& b) { moved.push_back(b); };
  drag(QStringLiteral("timeline.customTimes[0].hammer.element"), 100, 0);
  flush();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0], bar);
  EXPECT_EQ(bar->Position()->SecondsFrom1970(),
            Eval(QStringLiteral("timeline.customTimes[0].customTime.valueOf() / 1000;")).DoubleValue());
  EXPECT_GT(bar->Position()->SecondsFrom1970(), pageDay(1));
}

TEST_F(TimelinePageEvents, EditCallbacksRangeAndGroupOrder) {
  add();
  const auto first = item(0, 1, QStringLiteral("first")), second = item(2, 3, QStringLiteral("second"));
  timeline->AddItem(first);
  timeline->AddItem(second);
  QStringList log;
  timeline->TimeAction = [&](const TestTimeline::DateRef& t, const TestTimeline::GroupRef& g) {
    log << QStringLiteral("TimeAction %1 %2").arg(t->SecondsFrom1970()).arg(g ? g->Content() : QStringLiteral("-"));
  };
  timeline->ItemMoved = [&](const TestTimeline::ItemRef& i) {
    log << QStringLiteral("ItemMoved %1 %2")
               .arg(i->Content())
               .arg(i->Group() ? i->Group()->Content() : QStringLiteral("-"));
  };
  timeline->ItemAction = [&](const TestTimeline::ItemRef& i) {
    log << QStringLiteral("ItemAction ") + (i ? i->Content() : QStringLiteral("-"));
  };
  timeline->ItemRemoved = [&](const TestTimeline::ItemRef& i) { log << QStringLiteral("ItemRemoved ") + i->Content(); };
  timeline->GroupsOrderChange = [&] { log << QStringLiteral("GroupsOrderChange"); };
  // A rebuild reports its range whenever the page gets to it: views are
  // counted apart from the other events.
  int views = 0;
  timeline->ViewChanged = [&] { ++views; };
  WaitReady();
  const QString options = QStringLiteral("timeline.itemSet.options");

  // Adding: the control keeps nothing, the page adds nothing.
  EXPECT_TRUE(truth(QStringLiteral("var r = 'none'; ") + options +
                    QStringLiteral(".onAdd({start: new Date(1500), content: 'new'}, function (i) { r = i; });"
                                   " r === null && timeline.itemsData.length === 2;")));
  // Moving to no group; an unknown item; double clicking an unknown item.
  EXPECT_TRUE(truth(options + QStringLiteral(".onMove(Object.assign(timeline.itemsData.get('%1'),"
                                             " {group: null, start: new Date(%2), end: new Date(%3)}),"
                                             " function () {}); true;")
                                  .arg(first->ID)
                                  .arg(qint64(pageDay(5) * 1000))
                                  .arg(qint64(pageDay(6) * 1000))));
  Eval(options + QStringLiteral(".onMove({id: 'nobody', group: null, start: new Date(0), end: new Date(1)},"
                                " function () {}); true;"));
  Eval(options + QStringLiteral(".onUpdate({id: 'nobody'}, function () {}); true;"));
  flush();
  EXPECT_EQ(log, QStringList({"TimeAction 1.5 -", "ItemMoved first -", "ItemAction -"}));
  EXPECT_EQ(first->StartDate()->SecondsFrom1970(), pageDay(5));
  EXPECT_EQ(first->EndDate()->SecondsFrom1970(), pageDay(6));

  // Removing through the library: the page drops it, the control too, and
  // the removed item's later edits send nothing.
  log.clear();
  Eval(QStringLiteral("timeline.itemSet.removeItem('%1'); true;").arg(second->ID));
  flush();
  EXPECT_EQ(log, QStringList({"ItemRemoved second"}));
  EXPECT_EQ(timeline->LastItemIndex(), 0);
  EXPECT_EQ(text(QStringLiteral("timeline.itemsData.getIds().join(',');")), first->ID);
  timeline->scripts.clear();
  second->Content(QStringLiteral("edited"));
  second->Group(nullptr);
  EXPECT_EQ(timeline->scripts, QStringList());
  EXPECT_EQ(text(QStringLiteral("timeline.itemsData.getIds().join(',');")), first->ID);

  // A range change stores the range; a rebuild with a scale opens on it.
  timeline->TimeAxisScale(KestovaTimeline::TimeScales::Day);
  log.clear();
  views = 0;
  Eval(QStringLiteral("timeline.setWindow(new Date(%1), new Date(%2), {animation: false}); true;")
           .arg(qint64(pageDay(10) * 1000))
           .arg(qint64(pageDay(14) * 1000)));
  ASSERT_TRUE(
      WaitUntil([&] { return timeline->ViewStart() && timeline->ViewStart()->SecondsFrom1970() == pageDay(10); }));
  flush();
  EXPECT_GT(views, 0);
  EXPECT_EQ(timeline->ViewEnd()->SecondsFrom1970(), pageDay(14));
  timeline->CanZoom(true);
  EXPECT_EQ(Eval(QStringLiteral("timeline.getWindow().start.valueOf() / 1000;")).DoubleValue(), pageDay(10));
  EXPECT_EQ(Eval(QStringLiteral("timeline.getWindow().end.valueOf() / 1000;")).DoubleValue(), pageDay(14));

  // Group order: a real drag of a label; the hidden group stays.
  std::vector<fw::Ref<Group>> groups;
  for (const char* name : {"A", "B", "C", "D"}) {
    groups.push_back(fw::New<Group>(QString::fromLatin1(name), QString()));
    timeline->AddGroup(groups.back());
  }
  groups[1]->Visible(false);
  timeline->CanOrderGroups(true);
  ASSERT_TRUE(WaitUntil([&] { return number(QStringLiteral("$('#inner .vis-label').length;")) == 3; }));
  log.clear();
  const int height = number(QStringLiteral("$('#inner .vis-label')[0].getBoundingClientRect().height;"));
  drag(QStringLiteral("$('#inner .vis-label')[2]"), 0, -2 * height);
  flush();
  EXPECT_EQ(log, QStringList({"GroupsOrderChange"}));
  // The page lists its visible groups only; the hidden one follows them.
  const QStringList page =
      text(QStringLiteral(
               "timeline.groupsData.get({order: 'value'}).map(function (g) { return g.content; }).join(',');"))
          .split(QLatin1Char(','));
  EXPECT_NE(page, QStringList({"A", "C", "D"}));
  EXPECT_EQ(order(), page + QStringList{"B"});
}

}  // namespace
