// The chart's own operations may be overridden, and its own paths reach the
// overrides through the real page: the page's ready report resets the view
// through ResetView, ResetView centres through ScrollTo, an item's ScrollTo
// and the zooms centre through ScrollTo too. One subclass overrides every
// operation of the chart, so it compiles only while each is virtual.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/orgchart/OrgChartTestChart.h"

#include <QPoint>
#include <QStringList>
#include <gtest/gtest.h>

namespace orgchartoverride {

using ItemRef = KestovaOrgChart::ItemRef;

// Notes each call ("ScrollTo A", "ScrollTo root" for Nil), then does the
// chart's own work; ScrollTo centres `redirect` in place of the root while
// it is set.
class OverridingChart : public TestChart {
 public:
  QStringList calls;
  ItemRef redirect;

  void AddItem(const ItemRef& item) override {
    calls << QStringLiteral("AddItem");
    TestChart::AddItem(item);
  }
  void fromJSON(const fw::Ref<fw::JSONItem>& json) override {
    calls << QStringLiteral("fromJSON");
    TestChart::fromJSON(json);
  }
  ItemRef Item(int64_t index) const override { return TestChart::Item(index); }
  int64_t LastIndex() const override { return TestChart::LastIndex(); }
  void RemoveAll() override {
    calls << QStringLiteral("RemoveAll");
    TestChart::RemoveAll();
  }
  void RemoveItem(const ItemRef& item) override {
    calls << QStringLiteral("RemoveItem");
    TestChart::RemoveItem(item);
  }
  void RemoveItem(int64_t index) override {
    calls << QStringLiteral("RemoveItem %1").arg(index);
    TestChart::RemoveItem(index);
  }
  void ResetView() override {
    calls << QStringLiteral("ResetView");
    TestChart::ResetView();
  }
  void ScrollTo(const ItemRef& item) override {
    calls << QStringLiteral("ScrollTo ") + (item ? item->Title() : QStringLiteral("root"));
    TestChart::ScrollTo(item ? item : redirect);
  }
  fw::Ref<fw::JSONItem> toJSON() override { return TestChart::toJSON(); }
  void Zoom(double factor) override {
    calls << QStringLiteral("Zoom");
    TestChart::Zoom(factor);
  }
  void ZoomIn() override {
    calls << QStringLiteral("ZoomIn");
    TestChart::ZoomIn();
  }
  void ZoomOut() override {
    calls << QStringLiteral("ZoomOut");
    TestChart::ZoomOut();
  }
};

class OrgChartOverrides : public kestova::test::WebPageTest {
 protected:
  // Where the node's centre is on the page, as x and y.
  QPoint centre(const QString& id) {
    const QStringList xy =
        Eval(QStringLiteral("(function () { var r = document.getElementById('%1').getBoundingClientRect();"
                            " return Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2);"
                            " })();")
                 .arg(id))
            .ToString()
            .split(QLatin1Char(','));
    return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint(-1, -1);
  }
  // Counts the page's console line of each centring.
  void noteCentring(OverridingChart* chart) {
    chart->DebugMessage.AddHandler([this](KestovaWebUIControl::MessageLevels, const QString& text) {
      if (text.contains(QLatin1String("setting transform to: "))) ++centred;
    });
  }
  // Waits for the page to have done n centrings in all.
  bool centredTimes(int n) {
    return WaitUntil([&] { return centred >= n; });
  }

  int centred = 0;
};

TEST_F(OrgChartOverrides, ReadyAndTheViewOperationsCentreThroughTheOverrides) {
  auto* chart = Add<OverridingChart>(800, 500);
  chart->setObjectName(QStringLiteral("Chart1"));
  noteCentring(chart);
  const ItemRef a = newItem(QStringLiteral("A")), b = newItem(QStringLiteral("B"));
  chart->AddItem(a);
  chart->AddItem(b);
  chart->redirect = b;
  chart->calls.clear();
  WaitReady();

  // Ready: ResetView, which asks the override's ScrollTo for the root; the
  // override centred B instead, in the page.
  EXPECT_EQ(chart->calls, (QStringList{QStringLiteral("ResetView"), QStringLiteral("ScrollTo root")}));
  ASSERT_TRUE(centredTimes(1));
  const QPoint bCentred = centre(b->ID);
  chart->redirect = nullptr;
  chart->ResetView();
  ASSERT_TRUE(centredTimes(2));
  const QPoint rootCentred = centre(chart->root());
  EXPECT_NEAR(rootCentred.x(), bCentred.x(), 1) << "the root now stands where ready put B";
  EXPECT_NEAR(rootCentred.y(), bCentred.y(), 1);

  // An item's ScrollTo and the zooms: the override's ScrollTo each time.
  chart->calls.clear();
  a->ScrollTo();
  chart->Zoom(0.5);
  chart->ZoomIn();
  chart->ZoomOut();
  EXPECT_EQ(chart->calls, (QStringList{QStringLiteral("ScrollTo A"), QStringLiteral("Zoom"),
                                       QStringLiteral("ScrollTo root"), QStringLiteral("ZoomIn"),
                                       QStringLiteral("ScrollTo root"), QStringLiteral("ZoomOut"),
                                       QStringLiteral("ScrollTo root")}));
  EXPECT_TRUE(centredTimes(6));
}

}  // namespace orgchartoverride
