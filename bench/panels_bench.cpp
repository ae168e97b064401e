// The accordion window's paint of gaMain while Expand all slides its
// sections: with the window's draw handlers (the swatch picture made anew,
// the moved caption and arrow, the stretched header picture) over the same
// window without them, measured side by side: both cases in every round,
// the counter ratio the median of the rounds' ratios; at most 2.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "controls/accordion/KestovaAccordion.h"
#include "demos/panels/wndAccordion.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/io/DatabaseRow.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

wndAccordion* makeWindow(bool handlers) {
  auto row = fw::New<fw::DatabaseRow>();
  row->Column(QStringLiteral("name"), QStringLiteral("Accordion"));
  auto* window = new wndAccordion(row);
  window->Show();
  if (!handlers) {
    window->gaMain()->DrawItemBackground = nullptr;
    window->gaMain()->DrawItemExpander = nullptr;
    window->gaMain()->DrawItemText = nullptr;
  }
  return window;
}

// Processor seconds per paint over `times` animation steps, after Expand
// all (or Collapse all, every other round) started the sections sliding.
double timeSteps(fw::FakeClock& clock, KestovaAccordion* accordion, QImage& image, bool expand, int times) {
  if (expand)
    accordion->ExpandAll();
  else
    accordion->CollapseAll();
  double spent = 0;
  for (int i = 0; i < times; ++i) {
    clock.Advance(10);
    const double start = ThreadSeconds();
    QPainter p(&image);
    accordion->render(&p);
    p.end();
    spent += ThreadSeconds() - start;
  }
  clock.Advance(300);  // the slides end
  return spent / times;
}

}  // namespace

static void BM_AccordionWindowDrawHandlersRatio(benchmark::State& state) {
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  {
    std::unique_ptr<wndAccordion> drawn(makeWindow(true)), plain(makeWindow(false));
    QImage image(405, 459, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ratios;
    bool expand = true;
    for (auto _ : state) {
      const double with = timeSteps(*clock, drawn->gaMain(), image, expand, 5);
      const double without = timeSteps(*clock, plain->gaMain(), image, expand, 5);
      ratios.push_back(with / without);
      expand = !expand;
    }
    state.counters["ratio"] = Median(ratios);
  }
  fw::System::SetClock(previous);
}
BENCHMARK(BM_AccordionWindowDrawHandlersRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);
