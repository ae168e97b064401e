// The Timeline window on its real page: every label in view stands beside
// its lane after one and three wheel steps over the labels, and after wheel
// steps over the lanes (which zoom: the window's CanZoomMouse).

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

enum class Over { None, Labels, Lanes };

struct PlaceCase {
  const char* name;
  Over over;   // where the wheel steps go before the drag
  int steps;  // one notch down each
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

const PlaceCase kPlaces[] = {
    {"OneStepOverTheLabels", Over::Labels, 1},
    {"ThreeStepsOverTheLabels", Over::Labels, 3},
    {"StepsOverTheLanes", Over::Lanes, 2},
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
  static QString lanes(const QString& place) { return place.section(QLatin1Char('|'), 0, 1); }
  static int off(const QString& place) { return place.section(QLatin1Char('|'), 1, 1).toInt(); }
  // The place once the page has kept it over two frames it drew.
  QString settled() {
    eval(QStringLiteral("if (window.kestovaFrames === undefined) { window.kestovaFrames = 0;"
                        " (function count() { ++window.kestovaFrames; requestAnimationFrame(count); })(); } true;"));
    const auto frames = [this] { return eval(QStringLiteral("window.kestovaFrames;")).IntegerValue(); };
    QString last;
    int64_t since = frames();
    EXPECT_TRUE(WaitFor(
        [&] {
          const QString now = place();
          if (now != last) {
            last = now;
            since = frames();
            return false;
          }
          return frames() - since >= 2;
        },
        20000))
        << "the page never came to rest";
    return last;
  }
};

TEST_P(TimelineWindowPlace, TheFirstGroupInViewAndTheLabelsOnTheirLanes) {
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

  if (c.over != Over::None) {
    const QString panel = c.over == Over::Labels ? QStringLiteral("timeline.dom.left.parentNode")
                                                 : QStringLiteral("timeline.dom.centerContainer");
    const std::optional<QPointF> at = point(QStringLiteral("(function () { var r = %1.getBoundingClientRect();"
                                                           " return [r.left + r.width / 2, r.top + r.height / 2]"
                                                           ".join(','); })();")
                                                .arg(panel));
    ASSERT_TRUE(at);
    for (int i = 0; i < c.steps; ++i) {
      const QString before = settled();
      realinput::Wheel(kwt, *at, {0, -120});
      // Over the labels it scrolls, over the lanes it zooms (the window's
      // CanZoomMouse).
      ASSERT_TRUE(WaitFor([&] { return place() != before; }, 10000)) << "the wheel step moved nothing";
    }
  }
  const QString wheeled = settled();
  EXPECT_EQ(off(wheeled), 0) << "labels off their lanes: " << wheeled.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachStart, TimelineWindowPlace, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
