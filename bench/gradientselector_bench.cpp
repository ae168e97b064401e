// The gradient selector's face, 460 x 107 points at scale factor 2, the
// demonstration's size. Ratio to read:
//  - BM_GradientSelectorPaint/1000 over BM_GradientSelectorPaint/100: one
//    whole composition (sorted copy of the stops, scale stops, gradient,
//    one marker picture per stop). The sort is a stable n log n sort and
//    the rest is linear in the stops, so the ratio stays near 10 (at most
//    about 12); a quadratic sort would show as 100.

#include "bench/support/BenchMain.h"
#include "controls/gradientselector/KestovaGradientSelector.h"
#include "framework/core/Color.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

KestovaGradientSelector* sharedSelector() {
  static KestovaGradientSelector* selector = [] {
    auto* window = new fw::DesktopWindow;
    window->Width(500);
    window->Height(150);
    auto* s = new KestovaGradientSelector;
    s->Left(10);
    s->Top(10);
    s->Width(460);
    s->Height(107);
    s->BorderColor(fw::Color::RGB(0xCC, 0xCC, 0xCC));
    s->MarkerBGColor(fw::Color::RGB(255, 255, 255));
    s->MarkerBorderColor(fw::Color::RGB(0xCC, 0xCC, 0xCC));
    s->ScaleMarkerBGColor(fw::Color::RGB(0xC8, 0xC8, 0xC8));
    window->AddControl(s);
    window->Show();
    QCoreApplication::processEvents();
    return s;
  }();
  return selector;
}

void BM_GradientSelectorPaint(benchmark::State& state) {
  KestovaGradientSelector* s = sharedSelector();
  s->NoUpdate(true);
  s->DeleteAll();
  const int64_t count = state.range(0);
  for (int64_t i = 0; i < count; ++i) {
    // Positions out of order, so the sort has work to do.
    s->AddValue(fw::Color::RGB(int(i * 37 % 256), int(i * 91 % 256), int(i * 13 % 256)), (i * 61) % 101, 50);
  }
  s->NoUpdate(false);
  const double f = s->devicePixelRatioF();
  QImage image(int(460 * f), int(107 * f), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(f);
  for (auto _ : state) {
    QPainter p(&image);
    s->render(&p);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_GradientSelectorPaint)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
