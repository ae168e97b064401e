// The timeline's real page: what the header and body give it, the two
// builds at start, and the page state that options, objects and
// operations leave (read back through timeline.itemsData, groupsData,
// customTimes and the DOM). One page per test.

#include "framework/core/Exceptions.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/timeline/TimelineTestTimeline.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using Item = KestovaTimelineItem;
using Group = KestovaTimelineGroup;
using Bar = KestovaTimelineBar;
using kestova::test::WebPageTest;

// 2026-03-02 00:00 UTC onwards, a day apart.
double day(int n) { return 1772409600.0 + 86400.0 * n; }

class TimelinePage : public WebPageTest {
 protected:
  TestTimeline* add() {
    timeline = Add<TestTimeline>(800, 400);
    timeline->ExecuteEvent.AddHandler([this](const QString& name, const fw::Ref<fw::JSONItem>&) {
      if (!name.startsWith(QLatin1String("kestova-test-mark-"))) names << name;
    });
    return timeline;
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  int number(const QString& script) { return int(Eval(script).IntegerValue()); }
  // The ids the page's item data set holds, sorted.
  QStringList pageItems() {
    QStringList ids =
        text(QStringLiteral("timeline.itemsData.getIds().join(',');")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    ids.sort();
    return ids;
  }
  QStringList pageGroupValues() {
    return text(QStringLiteral("timeline.groupsData.get({order: 'value'}).map(function (g) { return g.value; })"
                               ".join(',');"))
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
  }
  fw::Ref<Item> item(int from, int to, const QString& content = QStringLiteral("item")) {
    return fw::New<Item>(content, At(day(from)), At(day(to)));
  }
  // A rebuild before the page has a timeline fails at its first statement,
  // which the page's console shows (the control reports nothing).
  void takeEarlyRebuildErrors() {
    for (const Message& m : TakeMessages()) {
      if (m.level >= 2) {
        EXPECT_TRUE(m.text.contains(QStringLiteral("timeline is not defined"))) << m.text.toStdString();
      }
    }
  }
  static QStringList sorted(QStringList list) {
    list.sort();
    return list;
  }

  TestTimeline* timeline = nullptr;
  QStringList names;  // page messages other than the fixture's marks
};

TEST_F(TimelinePage, ANewTimelineShowsTheAxisAloneAndIsBuiltTwice) {
  add();
  WaitReady();
  EXPECT_EQ(timeline->LastItemIndex(), -1);
  EXPECT_EQ(timeline->LastGroupIndex(), -1);
  EXPECT_EQ(timeline->LastBarIndex(), -1);
  EXPECT_EQ(timeline->LastRestrictionIndex(), -1);
  EXPECT_GT(number(QStringLiteral("$('#inner .vis-time-axis .vis-text').length;")), 0);
  EXPECT_EQ(number(QStringLiteral("timeline.itemsData.length;")), 0);
  EXPECT_EQ(number(QStringLiteral("timeline.groupsData.length;")), 0);
  EXPECT_EQ(number(QStringLiteral("$('#inner .vis-item').length;")), 0);
  EXPECT_EQ(
      timeline->onSetupHTML(),
      QStringLiteral("<div id='inner' style='height:100%;width:100%;overflow:hidden;font-family:sans-serif;'></div>"));
  EXPECT_TRUE(TestTimeline::HeaderText().endsWith(QStringLiteral("<style id='customCSS'></style>")));
  // The set-up text at the handshake, then one rebuild at ControlReady.
  ASSERT_EQ(timeline->setups.size(), 1);
  EXPECT_TRUE(timeline->setups[0].startsWith(QStringLiteral("var myElement = $('#inner')[0];")));
  ASSERT_EQ(timeline->rebuilds.size(), 1);
  EXPECT_EQ(timeline->rebuilds[0], QStringLiteral("if (timeline) timeline.destroy();") + timeline->setups[0]);
  EXPECT_TRUE(timeline->isInitialized_);
  // The size update sent at load waited for the set-up script (run before
  // it, its "if (timeline)" would have failed and been reported).
  ASSERT_FALSE(timeline->scripts.isEmpty());
  EXPECT_EQ(timeline->scripts[0],
            QStringLiteral("if (timeline) {var width = $('#inner').innerWidth();"
                           "var height = $('#inner').innerHeight() - 10;"
                           "timeline.setOptions({width: width + 'px', height: height + 'px'});}"));
  // Asked for once initialised: rebuilds at once and gives nothing.
  EXPECT_EQ(timeline->UpdateOptionsText(), QString());
  EXPECT_EQ(timeline->rebuilds.size(), 2);
  EXPECT_GT(number(QStringLiteral("$('#inner .vis-time-axis .vis-text').length;")), 0);
}

TEST_F(TimelinePage, TheDarkBlockHoldsTheBodyColoursAndTwoRulesAndAppliesOnlyInTheDark) {
  add();
  WaitReady();
  const QString sheet = QStringLiteral("document.getElementById('customCSS').previousElementSibling.sheet");
  EXPECT_EQ(number(sheet + QStringLiteral(".cssRules.length;")), 1);
  EXPECT_EQ(text(sheet + QStringLiteral(".cssRules[0].conditionText;")),
            QStringLiteral("(prefers-color-scheme: dark)"));
  const QString inner = sheet + QStringLiteral(".cssRules[0].cssRules");
  const QString body = QStringLiteral("Array.prototype.filter.call(") + inner +
                       QStringLiteral(", function (r) { return r.selectorText === 'body'; })");
  EXPECT_GE(number(body + QStringLiteral(".length;")), 1);
  EXPECT_EQ(text(body + QStringLiteral("[0].style.color;")), QStringLiteral("rgb(211, 211, 211)"));
  EXPECT_EQ(text(body + QStringLiteral("[0].style.backgroundColor;")), QStringLiteral("rgb(25, 29, 33)"));
  const QString last = inner + QStringLiteral("[") + inner + QStringLiteral(".length - ");
  EXPECT_EQ(text(last + QStringLiteral("2].style.getPropertyValue('background-color');")),
            QStringLiteral("rgba(255, 255, 255, 0.25)"));
  EXPECT_EQ(text(last + QStringLiteral("2].style.getPropertyPriority('background-color');")),
            QStringLiteral("important"));
  EXPECT_TRUE(
      text(last + QStringLiteral("2].selectorText;")).contains(QStringLiteral(".vis-time-axis .vis-grid.vis-sunday")));
  EXPECT_EQ(text(last + QStringLiteral("1].style.getPropertyValue('color');")),
            QStringLiteral("rgba(255, 255, 255, 0.75)"));
  EXPECT_TRUE(text(last + QStringLiteral("1].selectorText;")).contains(QStringLiteral(".vis-labelset .vis-label")));
  // The tests' scheme is light: none of it applies.
  EXPECT_FALSE(Eval(QStringLiteral("matchMedia('(prefers-color-scheme: dark)').matches;")).BooleanValue());
  EXPECT_NE(text(QStringLiteral("getComputedStyle(document.body).color;")), QStringLiteral("rgb(211, 211, 211)"));
}

TEST_F(TimelinePage, CustomStylingFillsItsElementAsText) {
  add();
  WaitReady();
  const QString css = QStringLiteral("document.getElementById('customCSS').textContent;");
  EXPECT_EQ(text(css), QString());
  timeline->CustomStyling(QStringLiteral(".vis-item { color: red; }"));
  EXPECT_EQ(text(css), QStringLiteral(".vis-item { color: red; }"));
  const QString breaking = QStringLiteral("</style><script>triggerServerEvent('x',[])</script>");
  timeline->CustomStyling(breaking);
  EXPECT_EQ(text(css), breaking);
  timeline->CustomStyling(QStringLiteral("a'b\"c\\d\ne\r\nf"));
  EXPECT_EQ(text(css), QStringLiteral("a'b\"c\\d\r\ne\r\nf"));
  timeline->CustomStyling(QString());
  EXPECT_EQ(text(css), QString());
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_FALSE(names.contains(QStringLiteral("x")));
}

TEST_F(TimelinePage, BeforeReadyASetterChangesNothingAndShowsAtTheFirstBuild) {
  add();
  int dropped = 0, keys = 0, printed = 0;
  timeline->FileDropped = [&](const QString&) { ++dropped; };
  timeline->KeyDown = [&](const QString&) { return ++keys > 0; };
  timeline->PrintComplete = [&] { ++printed; };
  timeline->PrintError = [&](const QString&) { ++printed; };
  timeline->MarginAxis(33);
  timeline->TimeAxisScale(KestovaTimeline::TimeScales::Hour);
  timeline->TimeAxisStep(0);  // the library steps by 1
  EXPECT_EQ(timeline->rebuilds.size(), 3);
  WaitReady();
  takeEarlyRebuildErrors();
  EXPECT_EQ(number(QStringLiteral("timeline.itemSet.options.margin.axis;")), 33);
  EXPECT_EQ(text(QStringLiteral("timeline.timeAxis.options.timeAxis.scale;")), QStringLiteral("hour"));
  EXPECT_GT(number(QStringLiteral("$('#inner .vis-time-axis .vis-text').length;")), 0);
  timeline->TimeAxisStep(-3);
  EXPECT_EQ(number(QStringLiteral("timeline.timeAxis.options.timeAxis.step;")), -3);
  EXPECT_GT(number(QStringLiteral("$('#inner .vis-time-axis .vis-text').length;")), 0);

  // A dropped file, a key and printing raise nothing; the key is not taken.
  Eval(QStringLiteral("window.keys = 0; document.addEventListener('keydown', function () { window.keys++; }); 1;"));
  timeline->setFocus();
  // Keys go to the page once it has the focus too, which comes after the window's.
  ASSERT_TRUE(WaitUntil([&] { return text(QStringLiteral("String(document.hasFocus());")) == "true"; }));
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : timeline;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
  EXPECT_TRUE(WaitUntil([&] { return number(QStringLiteral("window.keys;")) > 0; }));
  timeline->LoadURL(QStringLiteral("file:///tmp/dropped.txt"));
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(printed, 0);
  EXPECT_EQ(text(QStringLiteral("typeof timeline;")), QStringLiteral("object"));
}

TEST_F(TimelinePage, ObjectsReachThePageAtSetUpAndOneByOneAfter) {
  add();
  const fw::Ref<Group> groups[] = {fw::New<Group>(QStringLiteral("A"), QString()),
                                   fw::New<Group>(QStringLiteral("B"), QString()),
                                   fw::New<Group>(QStringLiteral("C"), QString())};
  for (const auto& g : groups) timeline->AddGroup(g);
  const auto first = item(0, 1, QStringLiteral("a'b\"c\\d\ne<far fa-clock>"));
  first->Group(groups[1]);
  first->CSSClassName(QStringLiteral("x'); alert(1);//"));
  timeline->AddItem(first);
  timeline->AddItem(first);  // refused: held already
  const auto bar = fw::New<Bar>(At(day(1)), QStringLiteral("Now"));
  const auto cleared = fw::New<Bar>(At(day(2)));
  const auto fixed = fw::New<Bar>(At(day(3)));
  fixed->Editable(false);
  timeline->AddBar(bar);
  timeline->AddBar(cleared);
  timeline->AddBar(fixed);
  cleared->Position(nullptr);  // left out of every set-up
  EXPECT_TRUE(timeline->scripts.isEmpty());
  WaitReady();

  // Order values 0, 1, 2 in the handshake's set-up and again at ControlReady.
  const QRegularExpression value(QStringLiteral("value: (\\d+),"));
  for (const QString& script : {timeline->setups[0], timeline->rebuilds[0]}) {
    QStringList values;
    for (const auto& m : value.globalMatch(script)) values << m.captured(1);
    EXPECT_EQ(values, QStringList({"0", "1", "2"}));
  }
  EXPECT_EQ(pageGroupValues(), QStringList({"0", "1", "2"}));
  EXPECT_EQ(pageItems(), QStringList{first->ID});
  const QString get = QStringLiteral("timeline.itemsData.get('") + first->ID + QStringLiteral("')");
  EXPECT_EQ(text(get + QStringLiteral(".className;")), QStringLiteral("x'); alert(1);//"));
  EXPECT_EQ(text(get + QStringLiteral(".group;")), groups[1]->ID);
  EXPECT_TRUE(
      text(get + QStringLiteral(".content;")).startsWith(QStringLiteral("a'b\"c\\d\r\ne<i class='far fa-clock'>")));
  EXPECT_EQ(number(QStringLiteral("$('#inner .vis-item i.far.fa-clock').length;")), 1);
  EXPECT_EQ(Eval(get + QStringLiteral(".start.valueOf() / 1000;")).DoubleValue(), day(0));
  // Two bars; the fixed one without drag handlers.
  EXPECT_EQ(number(QStringLiteral("timeline.customTimes.length;")), 2);
  EXPECT_EQ(text(QStringLiteral("timeline.customTimes.map(function (c) { return c.options.id; }).join(',');")),
            bar->ID + QLatin1Char(',') + fixed->ID);
  // A drag moves the editable bar and leaves the fixed one in place.
  const auto dragged = [&](int index) {
    return Eval(QStringLiteral(
                    "(function (ct) { var el = ct.hammer.element, r = el.getBoundingClientRect();"
                    " var x = r.left + r.width / 2, y = r.top + r.height / 2;"
                    " function ev(type, dx) { return new PointerEvent(type, {pointerId: 1, pointerType: 'mouse',"
                    "  isPrimary: true, clientX: x + dx, clientY: y, button: 0, buttons: type === 'pointerup' ? 0 : 1,"
                    "  bubbles: true, cancelable: true}); }"
                    " el.dispatchEvent(ev('pointerdown', 0));"
                    " for (var i = 1; i <= 5; i++) el.dispatchEvent(ev('pointermove', 20 * i));"
                    " el.dispatchEvent(ev('pointerup', 100));"
                    " return ct.customTime.valueOf() / 1000; })(timeline.customTimes[%1]);")
                    .arg(index))
        .DoubleValue();
  };
  EXPECT_NE(dragged(0), day(1));
  EXPECT_EQ(dragged(1), day(3));

  // After set-up: one script each.
  timeline->scripts.clear();
  const auto second = item(2, 3);
  timeline->AddItem(second);
  const auto added = fw::New<Group>(QStringLiteral("D"), QString());
  timeline->AddGroup(added);
  EXPECT_EQ(timeline->scripts.size(), 2);
  EXPECT_EQ(pageItems(), sorted({first->ID, second->ID}));
  EXPECT_EQ(pageGroupValues(), QStringList({"0", "1", "2", "3"}));
  // An item without an end raises and changes nothing.
  EXPECT_THROW(timeline->AddItem(fw::New<Item>(QStringLiteral("open"), At(day(0)), nullptr)), fw::NilObjectException);
  EXPECT_EQ(timeline->scripts.size(), 2);
  // A rebuild numbers 0 .. 3 again and keeps everything (the same item once).
  timeline->CanMove(true);
  EXPECT_EQ(pageGroupValues(), QStringList({"0", "1", "2", "3"}));
  EXPECT_EQ(pageItems(), sorted({first->ID, second->ID}));
  EXPECT_EQ(number(QStringLiteral("timeline.customTimes.length;")), 2);
  EXPECT_EQ(number(QStringLiteral("$('#inner .vis-label').length;")), 4);
}

TEST_F(TimelinePage, ChangesRemovalsAndTheView) {
  add();
  const auto g = fw::New<Group>(QStringLiteral("G"), QString()), other = fw::New<Group>(QStringLiteral("O"), QString());
  timeline->AddGroup(g);
  timeline->AddGroup(other);
  const fw::Ref<Item> items[] = {item(0, 1), item(1, 2), item(2, 3), item(3, 4)};
  for (const auto& i : items) timeline->AddItem(i);
  items[0]->Group(g);
  items[1]->Group(g);
  items[2]->Group(other);
  items[3]->Group(g);
  timeline->TimeAxisScale(KestovaTimeline::TimeScales::Day);
  WaitReady();
  takeEarlyRebuildErrors();
  EXPECT_FALSE(timeline->rebuilds.last().contains(QStringLiteral("timeline.fit(")));

  // A change re-sends the object.
  items[2]->Content(QStringLiteral("changed"));
  EXPECT_EQ(text(QStringLiteral("timeline.itemsData.get('") + items[2]->ID + QStringLiteral("').content;")),
            QStringLiteral("changed"));
  other->Content(QStringLiteral("Other"));
  EXPECT_EQ(text(QStringLiteral("timeline.groupsData.get('") + other->ID + QStringLiteral("').content;")),
            QStringLiteral("Other"));
  EXPECT_EQ(pageGroupValues(), QStringList({"0", "1"}));

  // The group with its items, neighbours included, in one script (for the
  // group: the page shows no item of a group it no longer has).
  timeline->scripts.clear();
  timeline->RemoveGroup(g, true);
  EXPECT_EQ(timeline->scripts.size(), 1);
  EXPECT_EQ(timeline->LastItemIndex(), 0);
  EXPECT_EQ(timeline->ItemAt(0), items[2]);
  EXPECT_EQ(number(QStringLiteral("timeline.groupsData.length;")), 1);
  // Removed and edited: nothing sent, the page still without them.
  items[0]->Content(QStringLiteral("back?"));
  g->Content(QStringLiteral("back?"));
  EXPECT_EQ(timeline->scripts.size(), 1);
  EXPECT_EQ(number(QStringLiteral("timeline.groupsData.length;")), 1);
  timeline->RemoveItem(items[2]);
  items[2]->Content(QStringLiteral("back?"));
  EXPECT_EQ(timeline->scripts.size(), 2);
  EXPECT_FALSE(pageItems().contains(items[2]->ID));
  // The next set-up draws what the control holds: nothing.
  timeline->CanSelect(true);
  EXPECT_EQ(pageItems(), QStringList());

  // The view opens on ViewStart .. ViewEnd at the rebuild.
  timeline->ViewStart(At(day(10)));
  timeline->ViewEnd(At(day(12)));
  EXPECT_EQ(Eval(QStringLiteral("timeline.getWindow().start.valueOf() / 1000;")).DoubleValue(), day(10));
  EXPECT_EQ(Eval(QStringLiteral("timeline.getWindow().end.valueOf() / 1000;")).DoubleValue(), day(12));
  // Hidden dates: added, changed (one rebuild), all removed.
  const auto restriction = fw::New<KestovaTimelineRestriction>(At(day(10) + 3600), At(day(10) + 7200),
                                                               KestovaTimelineRestriction::RepeatIntervals::None);
  timeline->AddRestriction(restriction);
  EXPECT_EQ(number(QStringLiteral("timeline.options.hiddenDates.length;")), 1);
  const auto rebuilt = timeline->rebuilds.size();
  restriction->Repeat(KestovaTimelineRestriction::RepeatIntervals::Daily);
  EXPECT_EQ(timeline->rebuilds.size(), rebuilt + 1);
  EXPECT_EQ(text(QStringLiteral("timeline.options.hiddenDates[0].repeat;")), QStringLiteral("daily"));
  timeline->RemoveAllRestrictions();
  EXPECT_EQ(number(QStringLiteral("timeline.options.hiddenDates.length;")), 0);
  EXPECT_FALSE(timeline->RestrictionAt(0));
}

// Items are handed to the page's groups together and drawn together: after
// every build each item in the view is shown with its size, and boxes of one
// group are stacked clear of each other.
TEST_F(TimelinePage, EveryBuildShowsAndStacksTheItemsInItsView) {
  add();
  const auto a = fw::New<Group>(QStringLiteral("A"), QString()), b = fw::New<Group>(QStringLiteral("B"), QString());
  timeline->AddGroup(a);
  timeline->AddGroup(b);
  for (int i = 0; i < 24; ++i) {
    const auto box = item(i, i + 1, QStringLiteral("item %1 <far fa-clock>").arg(i));
    box->Group(i % 2 ? b : a);
    timeline->AddItem(box);
  }
  timeline->ViewStart(At(day(-1)));
  timeline->ViewEnd(At(day(25)));
  WaitReady();
  takeEarlyRebuildErrors();
  // Shown items with a size, and pairs of one group whose boxes meet.
  const QString drawn = QStringLiteral(
      "(function () {"
      "  var items = Object.values(timeline.itemSet.items), shown = 0, overlaps = 0;"
      "  items.forEach(function (i) { if (i.displayed && i.dom.box.offsetWidth > 0) shown++; });"
      "  for (var x = 0; x < items.length; x++) for (var y = x + 1; y < items.length; y++) {"
      "    if (!items[x].displayed || items[x].parent !== items[y].parent) continue;"
      "    var r = items[x].dom.box.getBoundingClientRect(), s = items[y].dom.box.getBoundingClientRect();"
      "    if (r.left < s.right && s.left < r.right && r.top < s.bottom && s.top < r.bottom) overlaps++;"
      "  }"
      "  return shown + ' ' + overlaps;"
      "})();");
  EXPECT_EQ(text(drawn), QStringLiteral("24 0"));
  timeline->CanSelect(false);
  EXPECT_EQ(text(drawn), QStringLiteral("24 0"));
  // One item after the build joins on its own.
  const auto late = item(3, 4, QStringLiteral("late"));
  late->Group(a);
  timeline->AddItem(late);
  EXPECT_TRUE(WaitUntil([&] { return text(drawn) == QStringLiteral("25 0"); })) << text(drawn).toStdString();
}

}  // namespace
