// The organisation chart's costs, each as a ratio measured side by side in
// one run:
//
// BM_OrgChartItemsToJSONRatio: the root node object of a 1,000-node tree
//   against a 100-node one (about 10: linear).
// BM_OrgChartSetupScriptRatio: the start-up script of the same two trees
//   (about 10).
// BM_OrgChartFirstPaintRatio: window shown -> ControlReady of a 1,000-node
//   chart against an empty one.
// BM_OrgChartTitleChangesRatio: 1,000 "titleChange" messages, one per node,
//   on a 1,000-node chart against 100 on a 100-node chart. Each message looks
//   its item up through the tree, so about 100 by design (at most).
// BM_OrgChartZoomRoundTripRatio: Zoom on a shown chart (its transform read
//   and its ScrollTo's, both synchronous, and their two scripts) against
//   sending the same two scripts asynchronously (the kit's sync/async ratio).
// BM_OrgChartTitleUpdateRatio: an item's title set on a shown 1,000-node
//   chart against one on a 100-node chart, each until the page ran its
//   script (one script either way: about 1).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "framework/ui/DesktopWindow.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

using kestova::bench::WaitUntil;

// nodes items: tens of top-level items, each with its share of children.
void fill(KestovaOrgChart& chart, int nodes) {
  const int tops = std::max(1, nodes / 10);
  for (int t = 0; t < tops; ++t) {
    auto top = fw::New<KestovaOrgChartItem>(QStringLiteral("Top %1").arg(t), QStringLiteral("<b>content</b>"));
    for (int c = 1; c < 10; ++c)
      top->AddItem(fw::New<KestovaOrgChartItem>(QStringLiteral("Child %1").arg(c), QStringLiteral("Text")));
    chart.AddItem(top);
  }
}

// The chart's protected pieces, and ControlReady told to the bench.
class Chart : public KestovaOrgChart {
 public:
  using KestovaOrgChart::itemsToJSON;
  using KestovaOrgChart::onSetupHeader;
  using KestovaOrgChart::onSetupJavascriptFramework;
  using KestovaOrgChart::WrapScript;
  bool ready = false;
  // When set, the scripts sent are noted here.
  QStringList* sent = nullptr;
  void message(const QString& name, const fw::Ref<fw::JSONItem>& content) { onExecuteEvent(name, content); }

 protected:
  void onControlReady() override {
    KestovaOrgChart::onControlReady();
    ready = true;
  }
  void ExecuteJS(const QString& script, bool force) override {
    if (sent) *sent << script;
    KestovaOrgChart::ExecuteJS(script, force);
  }
};

// Charts of the node counts shown side by side on one window, ready.
struct ShownCharts {
  fw::DesktopWindow window;
  std::vector<Chart*> charts;
  explicit ShownCharts(std::initializer_list<int> nodes) {
    window.Width(900);
    window.Height(600);
    int n = 0;
    for (const int count : nodes) {
      auto* chart = new Chart;
      chart->setObjectName(QStringLiteral("Chart%1").arg(++n));
      chart->Width(450);
      chart->Height(600);
      fill(*chart, count);
      window.AddControl(chart);
      charts.push_back(chart);
    }
    window.Show();
    WaitUntil([&] {
      for (const Chart* chart : charts)
        if (!chart->ready) return false;
      return true;
    });
  }
};

std::vector<QString> ids(const KestovaOrgChart& chart) {
  std::vector<QString> list;
  for (int64_t t = 0; t <= chart.LastIndex(); ++t) {
    list.push_back(chart.Item(t)->ID);
    for (const auto& child : chart.Item(t)->Items) list.push_back(child->ID);
  }
  return list;
}

template <typename Work>
void ratioOf(benchmark::State& state, Work many, Work few) {
  std::vector<double> ratios;
  for (auto _ : state) {
    double t = ThreadSeconds();
    many();
    const double large = ThreadSeconds() - t;
    t = ThreadSeconds();
    few();
    const double small = ThreadSeconds() - t;
    ratios.push_back(large / std::max(1e-9, small));
  }
  state.counters["ratio"] = Median(ratios);
}

}  // namespace

static void BM_OrgChartItemsToJSONRatio(benchmark::State& state) {
  Chart large, small;
  fill(large, 1000);
  fill(small, 100);
  ratioOf<std::function<void()>>(
      state, [&] { benchmark::DoNotOptimize(large.itemsToJSON()->ToString()); },
      [&] { benchmark::DoNotOptimize(small.itemsToJSON()->ToString()); });
}
BENCHMARK(BM_OrgChartItemsToJSONRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_OrgChartSetupScriptRatio(benchmark::State& state) {
  Chart large, small;
  fill(large, 1000);
  fill(small, 100);
  large.onSetupHeader();
  small.onSetupHeader();
  ratioOf<std::function<void()>>(
      state, [&] { benchmark::DoNotOptimize(large.onSetupJavascriptFramework()); },
      [&] { benchmark::DoNotOptimize(small.onSetupJavascriptFramework()); });
}
BENCHMARK(BM_OrgChartSetupScriptRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_OrgChartTitleChangesRatio(benchmark::State& state) {
  Chart large, small;
  fill(large, 1000);
  fill(small, 100);
  const auto send = [](Chart& chart) {
    const auto list = ids(chart);
    return [&chart, list] {
      for (const QString& id : list) {
        auto content = fw::New<fw::JSONItem>(QStringLiteral("[]"));
        content->Add(id);
        content->Add(QStringLiteral("Title"));
        chart.message(QStringLiteral("titleChange"), content);
      }
    };
  };
  ratioOf<std::function<void()>>(state, send(large), send(small));
}
BENCHMARK(BM_OrgChartTitleChangesRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_OrgChartFirstPaintRatio(benchmark::State& state) {
  const auto show = [](int nodes) {
    fw::DesktopWindow window;
    window.Width(800);
    window.Height(600);
    auto* chart = new Chart;
    chart->Width(800);
    chart->Height(600);
    fill(*chart, nodes);
    window.AddControl(chart);
    QElapsedTimer timer;
    timer.start();
    window.Show();
    WaitUntil([&] { return chart->ready; });
    return timer.nsecsElapsed() * 1e-9;
  };
  show(0);  // warm the web engine
  std::vector<double> ratios;
  for (auto _ : state) {
    const double empty = show(0);
    const double full = show(1000);
    ratios.push_back(full / empty);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_OrgChartFirstPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_OrgChartZoomRoundTripRatio(benchmark::State& state) {
  ShownCharts shown({100});
  Chart* chart = shown.charts[0];
  QStringList scripts;
  chart->sent = &scripts;
  chart->Zoom(1);
  chart->sent = nullptr;
  const QString zoomScript = Chart::WrapScript(scripts.value(0)), scrollScript = Chart::WrapScript(scripts.value(1));
  std::vector<double> zoom, async;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    chart->Zoom(1);
    zoom.push_back(double(timer.nsecsElapsed()));
    timer.restart();
    chart->ExecuteJavaScript(zoomScript);
    chart->ExecuteJavaScript(scrollScript);
    async.push_back(double(timer.nsecsElapsed()));
  }
  state.counters["zoom_us"] = Median(zoom) / 1000;
  state.counters["async_us"] = Median(async) / 1000;
  state.counters["ratio"] = Median(zoom) / std::max(1.0, Median(async));
}
BENCHMARK(BM_OrgChartZoomRoundTripRatio)->Unit(benchmark::kMicrosecond)->Iterations(100);

static void BM_OrgChartTitleUpdateRatio(benchmark::State& state) {
  ShownCharts shown({1000, 100});
  const auto update = [](Chart* chart, int round) {
    const auto item = chart->Item(chart->LastIndex())->Item(8);
    QElapsedTimer timer;
    timer.start();
    item->Title(QStringLiteral("Title %1").arg(round));
    // The page runs scripts in order: this answer comes after the update ran.
    benchmark::DoNotOptimize(chart->ExecuteJavaScriptSync(QStringLiteral("1;")));
    return double(timer.nsecsElapsed());
  };
  std::vector<double> ratios;
  int round = 0;
  for (auto _ : state) {
    const double large = update(shown.charts[0], ++round);
    const double small = update(shown.charts[1], round);
    ratios.push_back(large / std::max(1.0, small));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_OrgChartTitleUpdateRatio)->Unit(benchmark::kMicrosecond)->Iterations(50);
