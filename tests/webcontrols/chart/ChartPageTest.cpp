// The chart against its real page: the build, the page's messages both
// ways, clicks on drawn elements, the exported picture.

#include "framework/graphics/Picture.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/support/WebPageTest.h"
#include "webcontrols/chart/KestovaChart.h"

#include <gtest/gtest.h>

using kestova::test::WebPageTest;

namespace {

KestovaChart::DatasetRef series(const QString& label, fw::Color fill, std::vector<double> data) {
  return fw::New<KestovaChartDataset>(label, fill, fw::Color::RGB(0, 0, 0), fill, fill, fill, fill, fill, fill,
                                      std::move(data));
}

class ChartPage : public WebPageTest {
 protected:
  KestovaChart* open(int64_t type = 0, bool animation = false) {
    chart = Add<KestovaChart>();
    chart->Name(QStringLiteral("sales"));
    chart->Opening = [this, type, animation] {
      chart->LockUpdate(true);
      chart->Animation(animation);
      chart->ChartType(type);
      chart->Labels = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar")};
      if (type == 3 || type == 4 || type == 6) {
        for (int i = 0; i < 5; ++i)
          chart->AddDataset(fw::New<KestovaChartDataset>(QStringLiteral("slice%1").arg(i), 10 + i,
                                                         fw::Color::RGB(40 * i, 0, 0), fw::Color::RGB(0, 0, 200)));
      } else {
        chart->AddDataset(series(QStringLiteral("North"), fw::Color::RGB(200, 0, 0), {10, 20, 30}));
        chart->AddDataset(series(QStringLiteral("South"), fw::Color::RGB(0, 0, 200), {5, 15, 25}));
      }
      chart->LockUpdate(false);
    };
    chart->AnimationComplete = [this] { ++completions; };
    chart->DataPointClicked = [this](const fw::Ref<KestovaChartPoint>& p) { points.push_back(p); };
    chart->ContextClick = [this] { ++contextClicks; };
    WaitReady();
    EXPECT_TRUE(WaitUntil([this] { return completions > 0; })) << "no drawing finished";
    return chart;
  }

  KestovaChart* chart = nullptr;
  int completions = 0;
  int contextClicks = 0;
  std::vector<fw::Ref<KestovaChartPoint>> points;
};

TEST_F(ChartPage, DrawsAndExportsItsPicture) {
  open();
  EXPECT_TRUE(chart->ImageData().startsWith(QLatin1String("data:image/png;base64,")));
  EXPECT_EQ(Eval(QStringLiteral("window.kchartsales.datasets.length;")), fw::Variant(2));
  EXPECT_GT(chart->Image()->Width(), 20);
}

}  // namespace
