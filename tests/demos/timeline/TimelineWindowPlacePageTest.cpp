// The Timeline window on its real page: every label in view stands beside
// its lane after wheel steps over the labels or the lanes, and a sideways
// drag on a lane pans the axis and keeps the first group in view, each label
// on its lane (as the window opens, before and after the page's own scroll
// to the top, and after wheel steps); a wheel step after the drag moves the
// view again.

#include "tests/demos/DemoWindowSupport.h"
#include "tests/demos/timeline/TimelineWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

using kestova::test::WaitFor;
using timelinewindowtest::TimelineWindow;

namespace {

enum class Over { Labels, Lanes };

struct PlaceCase {
  const char* name;
  Over over;
  int steps;  // one notch down each
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class TimelineWindowPlaceBase : public TimelineWindow {
 protected:
  fw::Variant eval(const QString& script) { return kwt->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()); }
  QString text(const QString& script) { return eval(script).StringValue(); }
  int64_t number(const QString& script) { return eval(script).IntegerValue(); }
  std::optional<QPointF> point(const QString& script) {
    const QStringList at = text(script).split(QLatin1Char(','));
    if (at.size() != 2) return std::nullopt;
    return QPointF(at[0].toDouble(), at[1].toDouble());
  }
  // The label of the first group whose lane shows below the lanes' top and
  // where that lane stands, how far the labels in view stand off their
  // lanes (pixels, the largest), as the page shows them; and the axis.
  QString place() {
    return text(QStringLiteral(
        "(function () { var set = timeline.itemSet, view = timeline.dom.centerContainer.getBoundingClientRect();"
        " var first = '', off = 0; set.groupIds.forEach(function (id) { var g = set.groups[id];"
        "  var lane = g.dom.foreground.getBoundingClientRect(), label = g.dom.label.getBoundingClientRect();"
        "  if (lane.bottom <= view.top + 1 || lane.top >= view.bottom - 1) return;"
        "  if (!first) first = g.dom.label.textContent.trim() + '@' + Math.round(lane.top - view.top);"
        "  off = Math.max(off, Math.abs(Math.round(lane.top - label.top))); });"
        " var w = timeline.getWindow(); return first + '|' + off + '|' + w.start.valueOf() + '-' + w.end.valueOf();"
        " })();"));
  }
  static QString first(const QString& place) { return place.section(QLatin1Char('|'), 0, 0); }
  static QString firstLabel(const QString& place) { return first(place).section(QLatin1Char('@'), 0, 0); }
  static int off(const QString& place) { return place.section(QLatin1Char('|'), 1, 1).toInt(); }
  static QString axis(const QString& place) { return place.section(QLatin1Char('|'), 2, 2); }
  QString diagnosis() {
    return text(QStringLiteral("[timeline.dom.left.parentNode.scrollTop, timeline.dom.right.parentNode.scrollTop,"
                               " timeline.props.scrollTop, timeline.props.scrollTopMin, timeline.dom.center.style.transform,"
                               " JSON.stringify(window.kestovaRest),"
                               " $('.vis-tooltip').map(function () { return this.style.visibility + '@' + this.style.left + ','"
                               "  + this.style.top; }).get().join(';')].join(' ');"));
  }

  // The page's own counts of what it had: wheel events (and where the last
  // one went), the pointer's presses, moves (and where the last one was) and
  // releases, and the frames it drew; the labels panel's scrolls and the
  // library's redraws.
  void count() {
    eval(QStringLiteral(
        "if (window.kestovaRest === undefined) { var rest = window.kestovaRest = {frames: 0, scrolls: 0, drawn: 0,"
        "  wheels: 0, downs: 0, moves: 0, ups: 0, x: 0, y: 0};"
        " document.addEventListener('wheel', function (e) { ++rest.wheels;"
        "  rest.wheel = e.clientX + ',' + e.clientY + ' ' + e.deltaY + ' on ' + e.composedPath().slice(0, 4).map(function (n) {"
        "   return (n.tagName || n.nodeName) + '.' + n.className; }).join(' < '); }, true);"
        " window.addEventListener('pointerdown', function () { ++rest.downs; }, true);"
        " window.addEventListener('pointermove', function (e) { ++rest.moves; rest.x = e.clientX; rest.y = e.clientY; }, true);"
        " window.addEventListener('pointerup', function () { ++rest.ups; }, true);"
        " (function count() { ++rest.frames; requestAnimationFrame(count); })();"
        " [timeline.dom.left.parentNode, timeline.dom.right.parentNode].forEach(function (panel) {"
        "  panel.addEventListener('scroll', function () { ++rest.scrolls; }); });"
        " timeline.on('changed', function () { rest.drawn = rest.scrolls; });"
        " } true;"));
  }
  int64_t counted(const char* what) {
    return number(QStringLiteral("window.kestovaRest.") + QLatin1String(what) + QStringLiteral(";"));
  }

  // The place once the page has come to rest: the labels panel's scroll
  // unchanged over two frames the page drew, and the library's redraw done
  // since the panel's last scroll (a "changed" after it, its place the
  // panel's and the lanes moved to it). A wheel's scroll runs over several
  // frames, and each of its scroll events asks a redraw for a later frame:
  // a loaded page lets either stand half done.
  QString settled() {
    count();
    const auto frames = [this] { return counted("frames"); };
    const auto state = [this] {
      return text(QStringLiteral("(function () { var rest = window.kestovaRest;"
                                 " var top = timeline.props.scrollTop;"
                                 " return timeline.dom.left.parentNode.scrollTop + '/' + rest.scrolls + '/' + rest.wheels + '/' +"
                                 " (rest.drawn === rest.scrolls && -timeline.dom.left.parentNode.scrollTop === top &&"
                                 "  timeline.dom.center.style.transform === 'translateY(' + top + 'px)'); })();")) +
             QLatin1Char('#') + place();
    };
    QString last;
    int64_t since = frames();
    EXPECT_TRUE(WaitFor(
        [&] {
          const QString now = state();
          if (now != last) {
            last = now;
            since = frames();
            return false;
          }
          return last.section(QLatin1Char('#'), 0, 0).endsWith(QLatin1String("/true")) && frames() - since >= 2;
        }))
        << "the page never came to rest: " << last.toStdString();
    return last.section(QLatin1Char('#'), 1);
  }

  // The window shown and its page drawn with the sample, at rest. The page
  // scrolls to the top a second after its first draw (a timer the first
  // draw sets through a zero-delay one): a timer this sets the same way once
  // the first draw is done comes due later and runs after it, so the page's
  // scroll cannot come in the middle of a row (a loaded page runs it late,
  // and undid a step taken before it). The library keeps its place from
  // the bottom as the groups' sizes change, so the view may open anywhere.
  void open() {
    ASSERT_TRUE(demotest::ShowActive(w));
    ASSERT_TRUE(WaitFor(
        [&] {
          return eval(QStringLiteral(
                          "window.timeline && timeline.itemsData && timeline.itemsData.length === 80 &&"
                          " timeline.initialDrawDone ? (window.kestovaAtTop === undefined &&"
                          "  (window.kestovaAtTop = false, setTimeout(function () {"
                          "   setTimeout(function () { kestovaAtTop = true; }, 1000); }, 0)), kestovaAtTop) : false;"))
              .BooleanValue();
        }))
        << "the page never drew the sample or never scrolled it to the top";
    const QString opened = settled();
    ASSERT_EQ(off(opened), 0) << opened.toStdString();
  }

  // A point on a lane in view with nothing of the timeline's on it (no
  // item, no time bar), at least `room` pixels right of the lanes' left.
  std::optional<QPointF> bareLane(int room) {
    return point(QStringLiteral(
                     "(function () { var view = timeline.dom.centerContainer.getBoundingClientRect();"
                     " for (var y = Math.ceil(view.top) + 12; y < view.bottom - 12; y += 7)"
                     "  for (var x = Math.floor(view.right) - 20; x > view.left + %1; x -= 9) {"
                     "   var e = document.elementFromPoint(x, y);"
                     "   if (!e || !timeline.dom.center.contains(e) ||"
                     "       e.closest('.vis-item, .vis-custom-time, .vis-current-time')) continue;"
                     "   return [x, y].join(','); }"
                     " return ''; })();")
                     .arg(room));
  }
  // Wheel steps, one notch each (towards the side with more room), over the
  // middle of the labels panel or over a bare lane; each once the page is at
  // rest, and the next once the page had it and it moved the view. The
  // lanes' point is found afresh at each step: a time bar (placed at random
  // by the window) takes a wheel over it for itself, and an item under the
  // resting pointer opens its help tag there half a second later, which
  // takes the wheel if the page has it later still.
  void wheel(Over over, int steps) {
    // Towards the side with more room: a view held a fraction of a pixel
    // above its bottom (at a fractional device scale) has no room below.
    const int notch = eval(QStringLiteral("timeline.props.scrollTop - timeline.props.scrollTopMin <"
                                          " -timeline.props.scrollTop;"))
                              .BooleanValue()
                          ? 120
                          : -120;
    for (int i = 0; i < steps; ++i) {
      const QString before = settled();
      const std::optional<QPointF> at =
          over == Over::Lanes
              ? bareLane(0)
              : point(QStringLiteral("(function () { var r = timeline.dom.left.parentNode.getBoundingClientRect();"
                                     " return [r.left + r.width / 2, r.top + r.height / 2].join(','); })();"));
      ASSERT_TRUE(at) << "no point to wheel over: " << before.toStdString();
      const int64_t wheels = counted("wheels");
      realinput::Wheel(kwt, *at, {0, notch});
      ASSERT_TRUE(WaitFor([&] { return counted("wheels") > wheels; })) << "the page never had the wheel step";
      ASSERT_TRUE(WaitFor([&] { return place() != before; }))
          << "the wheel step moved nothing: " << before.toStdString() << " " << diagnosis().toStdString();
    }
  }
};

// Guards: wheel steps alone keep each label beside its lane.
class TimelineWindowPlace : public TimelineWindowPlaceBase, public ::testing::WithParamInterface<PlaceCase> {};

const PlaceCase kWheels[] = {
    {"OneStepOverTheLabels", Over::Labels, 1},
    {"ThreeStepsOverTheLabels", Over::Labels, 3},
    {"ThreeStepsOverTheLanes", Over::Lanes, 3},
};

TEST_P(TimelineWindowPlace, EveryLabelInViewBesideItsLane) {
  const PlaceCase& c = GetParam();
  open();
  wheel(c.over, c.steps);
  const QString wheeled = settled();
  EXPECT_EQ(off(wheeled), 0) << "labels off their lanes: " << wheeled.toStdString() << " " << diagnosis().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachStart, TimelineWindowPlace, ::testing::ValuesIn(kWheels),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

class TimelineWindowSidewaysDrag : public TimelineWindowPlaceBase, public ::testing::WithParamInterface<PlaceCase> {
 protected:
  // The pointer moved to each point, each move once the page had the one
  // before, so no two moves reach the page as one.
  void moveTo(QPointF to) {
    const int64_t moves = counted("moves");
    realinput::Move(kwt, to);
    ASSERT_TRUE(WaitFor(
        [&] {
          return counted("moves") > moves &&
                 std::abs(eval(QStringLiteral("window.kestovaRest.x;")).DoubleValue() - to.x()) < 1 &&
                 std::abs(eval(QStringLiteral("window.kestovaRest.y;")).DoubleValue() - to.y()) < 1;
        }))
        << "the page never had the move to " << to.x() << "," << to.y();
  }
  // The first group in view the same, and each label on its lane.
  static void expectHeld(const QString& before, const QString& now, const char* when) {
    EXPECT_EQ(firstLabel(now).toStdString(), firstLabel(before).toStdString())
        << when << ": " << before.toStdString() << " -> " << now.toStdString();
    EXPECT_EQ(off(now), 0) << when << ", labels off their lanes: " << now.toStdString();
  }
};

const PlaceCase kDragStarts[] = {
    {"AsTheWindowOpens", Over::Labels, 0},
    {"AfterOneStepOverTheLabels", Over::Labels, 1},
    {"AfterThreeStepsOverTheLabels", Over::Labels, 3},
    {"AfterThreeStepsOverTheLanes", Over::Lanes, 3},
};

TEST_P(TimelineWindowSidewaysDrag, PansTheAxisAndKeepsTheFirstGroupInView) {
  const PlaceCase& c = GetParam();
  open();
  wheel(c.over, c.steps);
  constexpr int kStep = 10, kSteps = 24;
  const std::optional<QPointF> from = bareLane(kStep * kSteps + 20);
  ASSERT_TRUE(from) << "no bare lane in view: " << place().toStdString();
  const QString before = settled();
  ASSERT_FALSE(first(before).isEmpty()) << before.toStdString();

  const int64_t downs = counted("downs");
  realinput::Press(kwt, *from);
  ASSERT_TRUE(WaitFor([&] { return counted("downs") > downs; })) << "the page never had the press";
  for (int i = 1; i <= kSteps; ++i) {
    moveTo(*from - QPointF(kStep * i, 0));
    if (HasFatalFailure()) break;
    if (i == kSteps / 2) expectHeld(before, settled(), "halfway");
  }
  const int64_t ups = counted("ups");
  realinput::Release(kwt, *from - QPointF(kStep * kSteps, 0));
  ASSERT_TRUE(WaitFor([&] { return counted("ups") > ups; })) << "the page never had the release";
  const QString after = settled();
  EXPECT_NE(axis(after), axis(before)) << "the drag never panned the axis";
  expectHeld(before, after, "released");

  // The place is held for the pan alone: a wheel step after it moves the view.
  wheel(Over::Lanes, 1);
  const QString wheeled = settled();
  EXPECT_EQ(off(wheeled), 0) << "labels off their lanes after the wheel: " << wheeled.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachStart, TimelineWindowSidewaysDrag, ::testing::ValuesIn(kDragStarts),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// The window as it opens: the view stands at its last groups (the items sit
// at the bottom, and the library keeps its place from the bottom as the
// first draws size the groups) until the page scrolls to the top, a second
// after its first draw. A sideways drag then keeps the first group in view
// through that scroll as through any redraw, each label on its lane; a wheel
// step after it moves the view again.
class TimelineWindowOpeningDrag : public TimelineWindowSidewaysDrag {};

TEST_F(TimelineWindowOpeningDrag, KeepsTheFirstGroupThroughThePagesScrollToTheTop) {
  ASSERT_TRUE(demotest::ShowActive(w));
  ASSERT_TRUE(WaitFor([&] {
    return eval(QStringLiteral("!!(window.timeline && timeline.itemsData && timeline.itemsData.length === 80 &&"
                               " timeline.initialDrawDone);"))
        .BooleanValue();
  })) << "the page never drew the sample";
  // A point on a lane the press pans from: bare, or on an item it does not
  // hold (the lanes at the bottom of the range are full); no time bar.
  std::optional<QPointF> from;
  ASSERT_TRUE(WaitFor([&] {
    from = point(QStringLiteral(
        "(function () { var view = timeline.dom.centerContainer.getBoundingClientRect();"
        " for (var y = Math.ceil(view.top) + 12; y < view.bottom - 12; y += 7)"
        "  for (var x = Math.floor(view.right) - 20; x > view.left + 170; x -= 9) {"
        "   var e = document.elementFromPoint(x, y);"
        "   if (!e || !timeline.dom.center.contains(e) || e.closest('.vis-custom-time, .vis-current-time, .vis-selected'))"
        "    continue;"
        "   return [x, y].join(','); }"
        " return ''; })();"));
    return from.has_value();
  })) << "no lane takes a press: " << place().toStdString();
  count();
  const QString before = place();
  ASSERT_FALSE(first(before).isEmpty()) << before.toStdString();

  const int64_t downs = counted("downs");
  realinput::Press(kwt, *from);
  ASSERT_TRUE(WaitFor([&] { return counted("downs") > downs; })) << "the page never had the press";
  constexpr int kStep = 25, kSteps = 6;
  for (int i = 1; i <= kSteps; ++i) {
    moveTo(*from - QPointF(kStep * i, 0));
    if (HasFatalFailure()) return;
  }
  const int64_t ups = counted("ups");
  realinput::Release(kwt, *from - QPointF(kStep * kSteps, 0));
  ASSERT_TRUE(WaitFor([&] { return counted("ups") > ups; })) << "the page never had the release";
  // Past the page's scroll to the top: a timer set now, with the page's own
  // delay, comes due after the one the first draw set.
  eval(QStringLiteral("window.kestovaPastTheTop = false;"
                      " setTimeout(function () { kestovaPastTheTop = true; }, 1000); true;"));
  ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("window.kestovaPastTheTop;")).BooleanValue(); }));
  const QString after = settled();
  EXPECT_NE(axis(after), axis(before)) << "the drag never panned the axis";
  expectHeld(before, after, "past the page's scroll to the top");

  wheel(Over::Lanes, 1);
  const QString wheeled = settled();
  EXPECT_NE(first(wheeled), first(after)) << "the wheel step moved nothing: " << wheeled.toStdString();
  EXPECT_EQ(off(wheeled), 0) << "labels off their lanes after the wheel: " << wheeled.toStdString();
}

}  // namespace
