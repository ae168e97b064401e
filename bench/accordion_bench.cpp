// The accordion's paint. Two ratios, each measured side by side: both cases
// in every round, the counter ratio the median of the rounds' ratios.
//
// BM_AccordionItemsRatio: a paint of an accordion of 200 items over one of
// 20 in the same 300 x 400 points. Only the headers in view are drawn, so
// the ratio stays near 1 (a paint drawing every item would be about 10).
//
// BM_AccordionAnimationRatio: a paint right after an animation step (a
// container's new height lays the headers out again) over a paint at rest;
// at most 2.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "controls/accordion/KestovaAccordion.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using kestova::bench::ThreadSeconds;

using kestova::bench::Median;

KestovaAccordion* makeAccordion(fw::DesktopWindow* window, int items) {
  window->Width(320);
  window->Height(420);
  auto* accordion = new KestovaAccordion;
  accordion->Width(300);
  accordion->Height(400);
  window->AddControl(accordion);
  window->Show();
  accordion->Animated(false);
  for (int i = 0; i < items; ++i) {
    auto* container = new fw::DesktopContainer;
    container->Width(298);
    container->Height(60);
    accordion->AddItem(fw::New<KestovaAccordionItem>(QStringLiteral("Section %1").arg(i), container));
  }
  return accordion;
}

// Processor seconds per paint over `times` paints.
double timePaints(KestovaAccordion* accordion, QImage& image, int times, const std::function<void()>& before = {}) {
  double spent = 0;
  for (int i = 0; i < times; ++i) {
    if (before) before();
    const double start = ThreadSeconds();
    QPainter p(&image);
    accordion->render(&p);
    p.end();
    spent += ThreadSeconds() - start;
  }
  return spent / times;
}

}  // namespace

static void BM_AccordionItemsRatio(benchmark::State& state) {
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  {
    fw::DesktopWindow small, large;
    KestovaAccordion* few = makeAccordion(&small, 20);
    KestovaAccordion* many = makeAccordion(&large, 200);
    QImage image(300, 400, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ratios;
    for (auto _ : state) ratios.push_back(timePaints(many, image, 5) / timePaints(few, image, 5));
    state.counters["ratio"] = Median(ratios);
  }
  fw::System::SetClock(previous);
}
BENCHMARK(BM_AccordionItemsRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_AccordionAnimationRatio(benchmark::State& state) {
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  {
    fw::DesktopWindow window;
    KestovaAccordion* accordion = makeAccordion(&window, 20);
    accordion->Animated(true);
    // Each round opens or closes the first item over the five timed steps,
    // so every step gives its container a new height.
    accordion->AnimationTime(60);
    QImage image(300, 400, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ratios;
    for (auto _ : state) {
      accordion->Item(0)->Expanded(!accordion->Item(0)->Expanded());
      const double moving = timePaints(accordion, image, 5, [&] { clock->Advance(10); });
      const double resting = timePaints(accordion, image, 5);
      ratios.push_back(moving / resting);
    }
    state.counters["ratio"] = Median(ratios);
  }
  fw::System::SetClock(previous);
}
BENCHMARK(BM_AccordionAnimationRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);
