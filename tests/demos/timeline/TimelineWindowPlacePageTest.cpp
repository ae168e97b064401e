// The Timeline window on its real page: every label in view stands beside
// its lane after one and three wheel steps over the labels.

#include "tests/demos/DemoWindowSupport.h"
#include "tests/demos/timeline/TimelineWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <string>

using kestova::test::WaitFor;
using timelinewindowtest::TimelineWindow;

namespace {

struct PlaceCase {
  const char* name;
  int steps;  // one notch down each, over the labels
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

const PlaceCase kPlaces[] = {
    {"OneStepOverTheLabels", 1},
    {"ThreeStepsOverTheLabels", 3},
};

class TimelineWindowPlace : public TimelineWindow, public ::testing::WithParamInterface<PlaceCase> {
 protected:
  fw::Variant eval(const QString& script) { return kwt->ExecuteJavaScriptSyncValue(script, 30000); }
  QString text(const QString& script) { return eval(script).StringValue(); }
  std::optional<QPointF> point(const QString& script) {
    const QStringList at = text(script).split(QLatin1Char(','));
    if (at.size() != 2) return std::nullopt;
    return QPointF(at[0].toDouble(), at[1].toDouble());
  }
  // The label of the first group whose lane shows below the panel's top
  // and where that lane stands, how far the labels in view stand off their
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
  static int off(const QString& place) { return place.section(QLatin1Char('|'), 1, 1).toInt(); }
  // The place once the page has come to rest: the labels panel's scroll
  // unchanged over two frames the page drew, and the library's redraw done
  // since the panel's last scroll (a "changed" after it, its place the
  // panel's and the lanes moved to it). A wheel's scroll runs over several
  // frames, and each of its scroll events asks a redraw for a later frame:
  // a loaded page lets either stand half done.
  QString settled() {
    eval(QStringLiteral(
        "if (window.kestovaRest === undefined) { var rest = window.kestovaRest = {frames: 0, scrolls: 0, drawn: 0, wheels: 0};"
        " document.addEventListener('wheel', function () { ++rest.wheels; }, true);"
        " (function count() { ++rest.frames; requestAnimationFrame(count); })();"
        " [timeline.dom.left.parentNode, timeline.dom.right.parentNode].forEach(function (panel) {"
        "  panel.addEventListener('scroll', function () { ++rest.scrolls; }); });"
        " timeline.on('changed', function () { rest.drawn = rest.scrolls; }); } true;"));
    const auto frames = [this] { return eval(QStringLiteral("window.kestovaRest.frames;")).IntegerValue(); };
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
        },
        20000))
        << "the page never came to rest: " << last.toStdString();
    return last.section(QLatin1Char('#'), 1);
  }
};

TEST_P(TimelineWindowPlace, EveryLabelInViewBesideItsLane) {
  const PlaceCase& c = GetParam();
  ASSERT_TRUE(demotest::ShowActive(w));
  ASSERT_TRUE(WaitFor(
      [&] {
        return eval(QStringLiteral("!!(window.timeline && timeline.itemsData && timeline.itemsData.length === 80 &&"
                                   " timeline.initialDrawDone && timeline.props.scrollTop === 0)"))
            .BooleanValue();
      },
      60000))
      << "the page never drew the sample and scrolled it to the top";
  const QString opened = settled();
  ASSERT_EQ(off(opened), 0) << opened.toStdString();

  const std::optional<QPointF> at = point(
      QStringLiteral("(function () { var r = timeline.dom.left.parentNode.getBoundingClientRect();"
                     " return [r.left + r.width / 2, r.top + r.height / 2].join(','); })();"));
  ASSERT_TRUE(at);
  for (int i = 0; i < c.steps; ++i) {
    const QString before = settled();
    const int64_t wheels = eval(QStringLiteral("window.kestovaRest.wheels;")).IntegerValue();
    realinput::Wheel(kwt, *at, {0, -120});
    ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("window.kestovaRest.wheels;")).IntegerValue() > wheels; },
                        20000))
        << "the page never had the wheel step";
    ASSERT_TRUE(WaitFor([&] { return place() != before; }, 20000)) << "the wheel step moved nothing";
  }
  const QString wheeled = settled();
  EXPECT_EQ(off(wheeled), 0) << "labels off their lanes: " << wheeled.toStdString() << " "
                             << text(QStringLiteral(
                                    "[timeline.dom.left.parentNode.scrollTop, timeline.dom.right.parentNode.scrollTop,"
                                    " timeline.props.scrollTop, timeline.props.scrollTopMin, timeline.dom.center.style.transform,"
                                    " JSON.stringify(window.kestovaRest)].join(' ');"))
                                    .toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachStart, TimelineWindowPlace, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
