// The styled button's drawing costs, as ratios that mean the same on any
// machine:
// - DrawGradient draws one line per row: 1,000 rows should cost at most
//   about 11 times 100 rows (counter rows_1000_over_100);
// - Blur on its direct path lays 4 shifted copies per step of radius:
//   radius 8 should cost about twice radius 4 (counter radius_8_over_4);
// - Repaint at scale factor 2 with a three-row caption and an icon against
//   an empty caption: the caption should cost at most as much again as the
//   rest of the picture (counter caption_over_empty, at most 2).

#include "controls/button/KestovaButton.h"
#include "foundation/base/KestovaPictureOps.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

class GradientProbe : public KestovaButton {
 public:
  using KestovaButton::DrawGradient;
};

class RepaintProbe : public KestovaButton {
 public:
  using KestovaButton::Repaint;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

static void BM_GradientRows(benchmark::State& state) {
  GradientProbe button;
  auto rows100 = fw::New<fw::Picture>(200, 100, 32);
  auto rows1000 = fw::New<fw::Picture>(200, 1000, 32);
  const fw::Color a = fw::Color::RGB(20, 40, 200), b = fw::Color::RGB(250, 240, 10);
  double small = 0, large = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    button.DrawGradient(rows100->Graphics(), a, b, true);
    const auto t1 = Clock::now();
    button.DrawGradient(rows1000->Graphics(), a, b, true);
    const auto t2 = Clock::now();
    small += Seconds(t0, t1);
    large += Seconds(t1, t2);
  }
  state.counters["rows_1000_over_100"] = large / small;
}
BENCHMARK(BM_GradientRows)->Unit(benchmark::kMillisecond);

static void BM_BlurRadius(benchmark::State& state) {
  auto p = fw::New<fw::Picture>(200, 200, 32);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  g.FillRectangle(50, 50, 100, 100);
  double small = 0, large = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(KestovaPictureOps::Blur(p, 4, 0, 0, false));
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(KestovaPictureOps::Blur(p, 8, 0, 0, false));
    const auto t2 = Clock::now();
    small += Seconds(t0, t1);
    large += Seconds(t1, t2);
  }
  state.counters["radius_8_over_4"] = large / small;
}
BENCHMARK(BM_BlurRadius)->Unit(benchmark::kMillisecond);

static void BM_RepaintCaption(benchmark::State& state) {
  RepaintProbe empty, captioned;
  for (RepaintProbe* b : {&empty, &captioned}) {
    b->Width(120);
    b->Height(60);
  }
  captioned.Text("Open the\nselected\nfiles");
  auto icon = fw::New<fw::Picture>(32, 32, 32);
  icon->Graphics().DrawingColor(fw::Color::RGB(200, 40, 40));
  icon->Graphics().FillOval(0, 0, 32, 32);
  captioned.PictureNormal2X(icon);
  captioned.IconPosition(1);
  double small = 0, large = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(empty.Repaint());
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(captioned.Repaint());
    const auto t2 = Clock::now();
    small += Seconds(t0, t1);
    large += Seconds(t1, t2);
  }
  state.counters["scale"] = captioned.ScaleFactor();
  state.counters["caption_over_empty"] = large / small;
}
BENCHMARK(BM_RepaintCaption)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The button pictures are measured at scale factor 2.
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
