// The chart and organisation chart windows' costs, each as a ratio measured
// side by side in one run:
//
// BM_ChartWindowRatio: the chart window made as its card makes it and shown,
//   each tab chosen in turn until its chart finished drawing (all seven
//   AnimationComplete), against a window holding one chart configured like
//   the bar page: "time" and "memory" (resident memory of this process and
//   its renderers). The seven pages share one renderer process, so memory
//   grows far less than seven times.
// BM_OrgChartTreeRatio: the organisation chart given the largest tree the
//   window builds (three parents, two children a node down to the sixth
//   level: 190 nodes with the root) -> ready, against the smallest (one
//   child a node: 19 nodes).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "demos/webcharts/wndChart.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopTabPanel.h"
#include "webcontrols/chart/KestovaChart.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/orgchart/KestovaOrgChartItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ShownWindow;
using kestova::bench::WaitUntil;

fw::Ref<fw::DatabaseRow> chartRow() {
  auto row = fw::New<fw::DatabaseRow>();
  row->Column(QStringLiteral("name"), QStringLiteral("Chart"));
  row->Column(QStringLiteral("release_added"), 49.0);
  row->Column(QStringLiteral("release_updated"), 71.5);
  row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-chart-pie"));
  row->Column(QStringLiteral("documentation_url"), QStringLiteral("chart"));
  return row;
}

}  // namespace

static void BM_ChartWindowRatio(benchmark::State& state) {
  std::vector<double> times, memories;
  for (auto _ : state) {
    const double base = kestova::bench::MemoryNowKilobytes();
    double seven = 0, sevenMemory = 0, one = 0, oneMemory = 0;
    {
      QElapsedTimer timer;
      timer.start();
      QPointer<wndChart> w = new wndChart(chartRow());
      w->Show();
      const std::vector<KestovaChart*> charts{w->kwcBar(),   w->kwcDoughnut(), w->kwcLine(),      w->kwcPie(),
                                              w->kwcPolar(), w->kwcRadar(),    w->kwcStackedBar()};
      for (int page = 0; page < 7; ++page) {
        w->TabPanel1()->SelectedPanelIndex(page);
        KestovaChart* chart = charts[size_t(page)];
        WaitUntil([chart] { return !chart->ImageData().isEmpty(); });
      }
      seven = timer.nsecsElapsed() * 1e-9;
      sevenMemory = kestova::bench::MemoryNowKilobytes() - base;
      w->Close();
    }
    const double between = kestova::bench::MemoryNowKilobytes();
    {
      QElapsedTimer timer;
      timer.start();
      ShownWindow s(978, 474);
      auto* chart = new KestovaChart;
      chart->Width(978);
      chart->Height(474);
      chart->AnimationSteps(30);
      chart->Opening = [chart] {
        chart->ScaleOverride(true);
        chart->ScaleSteps(10);
        chart->ScaleStepWidth(10);
        for (int i = 0; i < 2; ++i) {
          const fw::Color c = fw::Color::RGB(40 * i, 100, 200);
          chart->Datasets.push_back(
              fw::New<KestovaChartDataset>(QStringLiteral("Bar %1").arg(i + 1), c, c, c, c, c, c, c, c,
                                           std::vector<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 5, 15}));
        }
        chart->Labels = {QStringLiteral("1"), QStringLiteral("2"),  QStringLiteral("3"),  QStringLiteral("4"),
                         QStringLiteral("5"), QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"),
                         QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
      };
      s.window->AddControl(chart);
      s.window->Show();
      WaitUntil([chart] { return !chart->ImageData().isEmpty(); });
      one = timer.nsecsElapsed() * 1e-9;
      oneMemory = kestova::bench::MemoryNowKilobytes() - between;
    }
    times.push_back(seven / one);
    memories.push_back(sevenMemory / oneMemory);
  }
  state.counters["time"] = Median(times);
  state.counters["memory"] = Median(memories);
}
BENCHMARK(BM_ChartWindowRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {

// Children down to the sixth level, `perNode` under each node.
void grow(const fw::Ref<KestovaOrgChartItem>& item, int level, int perNode) {
  if (level > 5) return;
  for (int j = 0; j < perNode; ++j) {
    auto child = fw::New<KestovaOrgChartItem>(QStringLiteral("Child %1").arg(j), QStringLiteral("A Child Item"));
    grow(child, level + 1, perNode);
    item->AddItem(child);
  }
}

double treeSeconds(int perNode) {
  ShownWindow s(886, 532);
  auto* chart = new KestovaOrgChart;
  chart->Width(886);
  chart->Height(532);
  chart->Opening = [chart, perNode] {
    for (int i = 0; i < 3; ++i) {
      auto parent = fw::New<KestovaOrgChartItem>(QStringLiteral("Parent %1").arg(i), QStringLiteral("A Parent Node"));
      grow(parent, 1, perNode);
      chart->AddItem(parent);
    }
  };
  s.window->AddControl(chart);
  QElapsedTimer timer;
  timer.start();
  s.window->Show();
  WaitUntil([chart] { return chart->isReady(); });
  // Until the page has drawn what waited for ready.
  chart->ExecuteJavaScriptSyncValue(QStringLiteral("$('.orgchart .node').length;"), 600000);
  return timer.nsecsElapsed() * 1e-9;
}

}  // namespace

static void BM_OrgChartTreeRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    const double large = treeSeconds(2);
    const double small = treeSeconds(1);
    ratios.push_back(large / small);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_OrgChartTreeRatio)->Unit(benchmark::kMillisecond)->Iterations(3);
