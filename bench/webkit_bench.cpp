// The web control kit's costs, each as a ratio measured side by side in one
// run, so machines compare:
//
// BM_WebFirstPaintRatio: window shown -> ControlReady of a web control,
//   against a bare viewer loading a page of the same shape without the
//   base's library (jQuery) and bridge scripts -> DocumentComplete. Later
//   library sets add their own rows.
// BM_WebMemoryRatio: resident memory (this process and its renderer
//   processes, proportional set size) of one web control against one bare
//   viewer ("one"), and of ten web controls against one ("ten").
// BM_WebSyncRoundTripRatio: median ExecuteJavaScriptSyncValue round trip
//   against issuing the same script asynchronously (ExecuteJavaScript).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "framework/ui/DesktopWindow.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using kestova::bench::Median;
using kestova::bench::WaitUntil;
using Shown = kestova::bench::ShownWindow;

// Seconds from Show to ControlReady of count web controls; they stay on
// the window for the caller (the last one in *last).
double showWebControls(Shown& s, int count, KestovaWebUIControl** last = nullptr) {
  int ready = 0;
  for (int i = 0; i < count; ++i) {
    auto* control = new KestovaWebUIControl;
    if (last) *last = control;
    control->Width(60);
    control->Height(40);
    control->Left(i * 60);
    control->ControlReady = [&ready] { ++ready; };
    s.window->AddControl(control);
  }
  QElapsedTimer timer;
  timer.start();
  s.window->Show();
  WaitUntil([&] { return ready == count; });
  return timer.nsecsElapsed() * 1e-9;
}

}  // namespace

static void BM_WebFirstPaintRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    Shown control;
    const double web = showWebControls(control, 1);
    Shown bare;
    const double viewer = kestova::bench::BareViewerSeconds(bare, 60, 40);
    ratios.push_back(web / viewer);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_WebFirstPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_WebMemoryRatio(benchmark::State& state) {
  std::vector<double> one;
  std::vector<double> ten;
  for (auto _ : state) {
    const double base = kestova::bench::MemoryNowKilobytes();
    double viewer = 0;
    double web = 0;
    double webTen = 0;
    {
      Shown s;
      kestova::bench::BareViewerSeconds(s, 60, 40);
      viewer = kestova::bench::MemoryNowKilobytes() - base;
    }
    {
      Shown s;
      showWebControls(s, 1);
      web = kestova::bench::MemoryNowKilobytes() - base;
    }
    {
      Shown s;
      showWebControls(s, 10);
      webTen = kestova::bench::MemoryNowKilobytes() - base;
    }
    one.push_back(web / viewer);
    ten.push_back(webTen / web);
  }
  state.counters["one"] = Median(one);
  state.counters["ten"] = Median(ten);
}
BENCHMARK(BM_WebMemoryRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_WebSyncRoundTripRatio(benchmark::State& state) {
  Shown s;
  KestovaWebUIControl* control = nullptr;
  showWebControls(s, 1, &control);
  const QString script = QStringLiteral("document.body.childElementCount;");
  std::vector<double> sync;
  std::vector<double> async;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(control->ExecuteJavaScriptSyncValue(script));
    sync.push_back(double(timer.nsecsElapsed()));
    timer.restart();
    control->ExecuteJavaScript(script);
    async.push_back(double(timer.nsecsElapsed()));
  }
  state.counters["sync_us"] = Median(sync) / 1000;
  state.counters["async_us"] = Median(async) / 1000;
  state.counters["ratio"] = Median(sync) / std::max(1.0, Median(async));
}
BENCHMARK(BM_WebSyncRoundTripRatio)->Unit(benchmark::kMicrosecond)->Iterations(200);
