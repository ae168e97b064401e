// The slideshow's transition painters. BM_SlideshowTransitionRatio/<t>: one
// frame of transition t at 50 % between two cached 1920 x 1080 slides, over
// drawing one cached slide (the paint at rest), measured side by side: both
// cases in every round, the counter ratio the median of the rounds' ratios.
// A frame draws at most two pictures (the blinds fifteen strips of one), so
// no ratio should pass 4.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "controls/slideshow/KestovaSlideshow.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ProcessSeconds;

constexpr int kWidth = 1920, kHeight = 1080;

// A cached slide: a picture of the slide's size with a gradient, so no
// drawing path can take it for one colour.
fw::Ref<fw::Picture> slide(int shift) {
  auto pic = fw::Picture::BitmapForCaching(kWidth, kHeight, 1);
  fw::Graphics& g = pic->Graphics();
  for (int x = 0; x < kWidth; x += 8) {
    g.DrawingColor(fw::Color::RGB((x + shift) % 256, (x / 8 + shift) % 256, 128));
    g.FillRectangle(x, 0, 8, kHeight);
  }
  return pic;
}

// Processor seconds of all threads per call over `times` calls: a whole
// slide's blit runs on the raster engine's pool of threads, a strip's on
// the calling thread alone.
double timeCalls(int times, const std::function<void()>& call) {
  const double start = ProcessSeconds();
  for (int i = 0; i < times; ++i) call();
  return (ProcessSeconds() - start) / times;
}

}  // namespace

static void BM_SlideshowTransitionRatio(benchmark::State& state) {
  const auto transition = KestovaSlideshow::Transitions(state.range(0));
  const auto outgoing = slide(0), incoming = slide(100);
  auto target = fw::Picture::BitmapForCaching(kWidth, kHeight, 1);
  fw::Graphics& g = target->Graphics();
  std::vector<double> ratios;
  for (auto _ : state) {
    const double frame =
        timeCalls(3, [&] { KestovaSlideshow::DrawTransition(transition, g, outgoing, incoming, 50); });
    const double still = timeCalls(
        3, [&] { g.DrawPicture(outgoing, 0, 0, kWidth, kHeight, 0, 0, outgoing->Width(), outgoing->Height()); });
    ratios.push_back(frame / still);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SlideshowTransitionRatio)->DenseRange(0, 15)->Unit(benchmark::kMillisecond)->MinTime(0.5);
