// The panel selector's two caches, measured side by side: both cases in
// every round, the counter ratio the median of the rounds' ratios.
//
// BM_PanelSelectorCachedTilesRatio: a paint after InvalidateAll (every one
// of 100 tiles drawn again: fill, icon, title, wrapped description) over a
// paint that lays the strip out again from the cached tile pictures (a
// change of the scroll position marks the strip changed). The tiles' own
// pictures make the second at least 5 times cheaper.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

constexpr int kTiles = 100;

KestovaPanelSelector* makeSelector(fw::DesktopWindow* window) {
  window->Width(820);
  window->Height(220);
  auto* selector = new KestovaPanelSelector;
  selector->Width(800);
  selector->Height(200);
  selector->PanelPadding(8);
  window->AddControl(selector);
  window->Show();
  auto icon = fw::New<fw::Picture>(32, 32);
  icon->Graphics().DrawingColor(fw::Color::RGB(40, 90, 200));
  icon->Graphics().FillOval(0, 0, 32, 32);
  for (int i = 0; i < kTiles; ++i) {
    auto tile = fw::New<KestovaPanelSelectorItem>(icon, QStringLiteral("Panel %1").arg(i),
                                                  QStringLiteral("A description long enough to wrap over a few "
                                                                 "lines of the tile, number %1")
                                                      .arg(i));
    tile->SizeType(KestovaPanelSelectorItem::Sizes::Fixed);
    tile->SizeValue(QStringLiteral("150"));
    selector->Add(tile);
  }
  return selector;
}

// Processor seconds per paint over `times` paints.
double timePaints(KestovaPanelSelector* selector, QImage& image, int times, const std::function<void()>& before) {
  double spent = 0;
  for (int i = 0; i < times; ++i) {
    before();
    const double start = ThreadSeconds();
    QPainter p(&image);
    selector->render(&p);
    p.end();
    spent += ThreadSeconds() - start;
  }
  return spent / times;
}

}  // namespace

static void BM_PanelSelectorCachedTilesRatio(benchmark::State& state) {
  fw::DesktopWindow window;
  KestovaPanelSelector* selector = makeSelector(&window);
  QImage image(800, 200, QImage::Format_ARGB32_Premultiplied);
  timePaints(selector, image, 1, [] {});  // the first paint draws every tile
  std::vector<double> ratios;
  for (auto _ : state) {
    const double redrawn = timePaints(selector, image, 3, [&] { selector->InvalidateAll(); });
    const double cached = timePaints(selector, image, 3, [&] { selector->ScrollPosition(0); });
    ratios.push_back(redrawn / cached);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_PanelSelectorCachedTilesRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);
