#pragma once
// The side-by-side paint benchmark of the scrolling controls: a control made
// with few items against one made with many, each painted after its
// vertical bar moved by one step (so no cached picture stands in for the
// paint), on the fake clock. Reports the median of the rounds' ratios.

#include "bench/support/BenchRatio.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopWindow.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace kestova::bench {

// make(window, count) answers the control; barOf(control) its vertical bar.
template <typename Make, typename BarOf>
void ScrolledPaintRatio(benchmark::State& state, int few, int many, Make make, BarOf barOf) {
  const auto timePaints = [&barOf](auto* control, QImage& image, int times) {
    double spent = 0;
    for (int i = 0; i < times; ++i) {
      fw::DesktopScrollbar* bar = barOf(control);
      bar->Value(bar->Value() == 1 ? 0 : 1);
      const double start = ThreadSeconds();
      QPainter p(&image);
      control->render(&p);
      p.end();
      spent += ThreadSeconds() - start;
    }
    return spent / times;
  };
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  {
    fw::DesktopWindow small, large;
    auto* fewer = make(&small, few);
    auto* more = make(&large, many);
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    // The first paints build what the control caches and place the bars.
    timePaints(fewer, image, 2);
    timePaints(more, image, 2);
    std::vector<double> ratios;
    for (auto _ : state) ratios.push_back(timePaints(more, image, 5) / timePaints(fewer, image, 5));
    state.counters["ratio"] = Median(ratios);
  }
  fw::System::SetClock(previous);
}

}  // namespace kestova::bench
