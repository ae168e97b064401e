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
#include <memory>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

using kestova::bench::WaitUntil;

// The chart's protected pieces, and ControlReady told to the bench.
class Chart : public KestovaOrgChart {
 public:
  using KestovaOrgChart::itemsToJSON;
  using KestovaOrgChart::onSetupHeader;
  using KestovaOrgChart::onSetupJavascriptFramework;
  bool ready = false;
  void message(const QString& name, const fw::Ref<fw::JSONItem>& content) { onExecuteEvent(name, content); }

 protected:
  void onControlReady() override {
    KestovaOrgChart::onControlReady();
    ready = true;
  }
};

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
