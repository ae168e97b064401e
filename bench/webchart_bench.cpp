// The web chart and the web diff viewer, each pair measured side by side in
// one run and given as a ratio, so machines compare:
//
// BM_ChartPointsRatio: a chart of 10 datasets x 1,000 points against one of
//   10 x 100 at 1920 x 1080, Animation False: time from the rebuild to
//   AnimationComplete ("time", about 10 at most) and the bytes the page
//   sends back, the canvas as a PNG data URL ("bytes", about 1).
// BM_DiffLinesRatio: two 10,000-line texts with 2 % of the lines changed
//   against two 1,000-line ones: time from the set to the drawn table (the
//   page's matcher is quadratic at worst; the ratio is recorded).
// BM_WebChartFirstPaintRatio: window shown -> ready, of the chart ("chart")
//   and of the diff viewer ("diff") against the kit's bare web control.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "framework/ui/DesktopWindow.h"
#include "webcontrols/chart/KestovaChart.h"
#include "webcontrols/diffviewer/KestovaDiffViewer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using kestova::bench::Median;

using kestova::bench::WaitUntil;

std::unique_ptr<fw::DesktopWindow> window(int width, int height) {
  auto w = std::make_unique<fw::DesktopWindow>();
  w->Width(width);
  w->Height(height);
  return w;
}

// A shown chart filling a 1920 x 1080 window, with datasets x points.
struct ShownChart {
  std::unique_ptr<fw::DesktopWindow> w = window(1920, 1080);
  KestovaChart* chart = new KestovaChart;
  int completions = 0;

  ShownChart(int datasets, int points) {
    chart->Name(QStringLiteral("bench"));
    chart->Width(1920);
    chart->Height(1080);
    chart->Opening = [this, datasets, points] {
      chart->LockUpdate(true);
      chart->Animation(false);
      for (int p = 0; p < points; ++p) chart->Labels << QString::number(p);
      for (int d = 0; d < datasets; ++d) {
        std::vector<double> data;
        for (int p = 0; p < points; ++p) data.push_back(std::sin(p * 0.01 + d) * 100 + 150);
        const fw::Color c = fw::Color::RGB(20 * d, 100, 200);
        chart->AddDataset(
            fw::New<KestovaChartDataset>(QStringLiteral("d%1").arg(d), c, c, c, c, c, c, c, c, std::move(data)));
      }
      chart->LockUpdate(false);
    };
    chart->AnimationComplete = [this] { ++completions; };
    w->AddControl(chart);
    w->Show();
    WaitUntil([this] { return chart->isReady() && completions > 0; });
  }
  // Seconds from a rebuild to its AnimationComplete.
  double rebuild() {
    const int before = completions;
    QElapsedTimer timer;
    timer.start();
    chart->UpdateOptions();
    WaitUntil([&] { return completions > before; });
    return timer.nsecsElapsed() * 1e-9;
  }
};

QString text(int lines, bool changed) {
  QStringList list;
  list.reserve(lines);
  for (int i = 0; i < lines; ++i)
    list << ((changed && i % 50 == 25) ? QStringLiteral("changed line %1 of the text").arg(i)
                                       : QStringLiteral("line %1 of the text").arg(i));
  return list.join(QLatin1Char('\n'));
}

// Seconds to draw the comparison of two texts of the given length.
double diffSeconds(int lines) {
  auto w = window(800, 600);
  auto* viewer = new KestovaDiffViewer;
  viewer->Name(QStringLiteral("bench"));
  viewer->Width(800);
  viewer->Height(600);
  w->AddControl(viewer);
  w->Show();
  WaitUntil([viewer] { return viewer->isReady(); });
  viewer->TextBase(text(lines, false));
  QElapsedTimer timer;
  timer.start();
  viewer->TextCompare(text(lines, true));
  // Scripts run in order: the answer comes once the table is drawn.
  viewer->ExecuteJavaScriptSyncValue(QStringLiteral("1;"), 120000);
  return timer.nsecsElapsed() * 1e-9;
}

template <typename T>
double secondsToReady() {
  auto w = window(600, 400);
  auto* control = new T;
  control->Name(QStringLiteral("bench"));
  control->Width(600);
  control->Height(400);
  w->AddControl(control);
  QElapsedTimer timer;
  timer.start();
  w->Show();
  WaitUntil([control] { return control->isReady(); });
  return timer.nsecsElapsed() * 1e-9;
}

}  // namespace

static void BM_ChartPointsRatio(benchmark::State& state) {
  ShownChart large(10, 1000);
  ShownChart small(10, 100);
  std::vector<double> times;
  std::vector<double> bytes;
  for (auto _ : state) {
    const double l = large.rebuild();
    const double s = small.rebuild();
    times.push_back(l / s);
    bytes.push_back(double(large.chart->ImageData().size()) /
                    double(std::max<qsizetype>(1, small.chart->ImageData().size())));
  }
  state.counters["time"] = Median(times);
  state.counters["bytes"] = Median(bytes);
}
BENCHMARK(BM_ChartPointsRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_DiffLinesRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(diffSeconds(10000) / diffSeconds(1000));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_DiffLinesRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_WebChartFirstPaintRatio(benchmark::State& state) {
  std::vector<double> chart;
  std::vector<double> diff;
  for (auto _ : state) {
    const double bare = secondsToReady<KestovaWebUIControl>();
    chart.push_back(secondsToReady<KestovaChart>() / bare);
    diff.push_back(secondsToReady<KestovaDiffViewer>() / bare);
  }
  state.counters["chart"] = Median(chart);
  state.counters["diff"] = Median(diff);
}
BENCHMARK(BM_WebChartFirstPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(5);
