// The step bar, painted at 800 x 50 points at scale factor 2 with titled
// steps. Ratio to read: BM_StepBarPaint/50 over BM_StepBarPaint/5. Every
// paint rebuilds each step (picture, mask, face) and the hit picture, so
// the cost grows with the step count: at most about 11x for 10x the steps
// (the bar's own picture, mask and outline are paid once per paint).

#include "bench/support/BenchMain.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

KestovaStepBar* sharedBar() {
  static KestovaStepBar* bar = [] {
    auto* window = new fw::DesktopWindow;
    window->Width(900);
    window->Height(100);
    auto* b = new KestovaStepBar;
    b->Left(10);
    b->Top(10);
    b->Width(800);
    b->Height(50);
    b->PointWidth(10);
    window->AddControl(b);
    window->Show();
    QCoreApplication::processEvents();
    return b;
  }();
  return bar;
}

void BM_StepBarPaint(benchmark::State& state) {
  KestovaStepBar* bar = sharedBar();
  bar->RemoveAll();
  for (int64_t i = 0; i < state.range(0); ++i)
    bar->Add(fw::New<KestovaStepBarItem>(QString("Step %1").arg(i + 1), QStringLiteral("Details")));
  const double s = bar->devicePixelRatioF();
  QImage image(int(800 * s), int(50 * s), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(s);
  for (auto _ : state) {
    QPainter p(&image);
    bar->render(&p);
  }
  state.counters["steps"] = double(state.range(0));
}
BENCHMARK(BM_StepBarPaint)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
