// The progress bar, painted at 400 x 24 points at scale factor 2. Ratios to
// read:
//  - BM_ProgressPaint/<style>: one paint per look (the face is rebuilt at
//    every paint, by design).
//  - BM_ProgressPaintHuge over BM_ProgressPaintFull: Value 10^9 times the
//    maximum against Value at the maximum; both paint a full bar, so the
//    ratio should stay near 1.

#include "bench/support/BenchMain.h"
#include "controls/progress/KestovaProgress.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

KestovaProgress* sharedBar() {
  static KestovaProgress* bar = [] {
    auto* window = new fw::DesktopWindow;
    window->Width(500);
    window->Height(100);
    auto* b = new KestovaProgress;
    b->Left(10);
    b->Top(10);
    b->Width(400);
    b->Height(24);
    b->MaximumValue(100);
    b->Value(60);
    b->ShowProgressText(true);
    window->AddControl(b);
    window->Show();
    QCoreApplication::processEvents();
    return b;
  }();
  return bar;
}

void paint(KestovaProgress& bar, benchmark::State& state) {
  const double s = bar.devicePixelRatioF();
  QImage image(int(400 * s), int(24 * s), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(s);
  for (auto _ : state) {
    QPainter p(&image);
    bar.render(&p);
  }
}

void BM_ProgressPaint(benchmark::State& state) {
  KestovaProgress* bar = sharedBar();
  bar->Value(60);
  bar->Style(state.range(0));
  paint(*bar, state);
}
BENCHMARK(BM_ProgressPaint)->DenseRange(0, 8);

void BM_ProgressPaintFull(benchmark::State& state) {
  KestovaProgress* bar = sharedBar();
  bar->Style(int64_t(state.range(0)));
  bar->Value(100);
  paint(*bar, state);
}
BENCHMARK(BM_ProgressPaintFull)->DenseRange(0, 8);

void BM_ProgressPaintHuge(benchmark::State& state) {
  KestovaProgress* bar = sharedBar();
  bar->Style(int64_t(state.range(0)));
  bar->Value(100'000'000'000);
  paint(*bar, state);
}
BENCHMARK(BM_ProgressPaintHuge)->DenseRange(0, 8);

}  // namespace
