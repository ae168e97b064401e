// The status bar's repaint in each look against Dark Mode, and in the two
// taskbar looks against WinVista, measured side by side: both bars are
// repainted in every round, the counter ratio the median of the rounds'
// ratios. A bar of 30 cells (text, Contents text, icons and separators) at
// scale factor 2; every look stays within 4 times the plain walk's cost,
// and a taskbar's buttons (a masked picture per cell) within 5 times
// WinVista's bare cells.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/BenchScale.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

class TimedBar : public KestovaStatusBar {
 public:
  using KestovaStatusBar::Repaint;
};

TimedBar* makeBar(fw::DesktopWindow* window, KestovaStatusBar::Styles style) {
  window->Width(1220);
  window->Height(40);
  auto* bar = new TimedBar;
  bar->Width(1200);
  bar->Height(22);
  window->AddControl(bar);
  window->Show();
  bar->UseDefaultSystemStyle(false);
  bar->Style(style);
  auto icon = fw::New<fw::Picture>(16, 16);
  icon->Graphics().DrawingColor(fw::Color::RGB(40, 90, 200));
  icon->Graphics().FillRectangle(0, 0, 16, 16);
  for (int i = 0; i < 30; ++i) {
    auto item = fw::New<KestovaStatusBarItem>();
    switch (i % 5) {
      case 0: item->Type(KestovaStatusBarItem::ItemTypes::Separator); break;
      case 1: item->Icon(icon); [[fallthrough]];
      case 2: item->Text(QStringLiteral("Cell %1").arg(i)); item->Width(QStringLiteral("40")); break;
      case 3: item->Text(QStringLiteral("Contents %1").arg(i)); item->Size(KestovaStatusBarItem::Sizes::Contents); break;
      default: item->Text(QStringLiteral("Share")); item->Width(QStringLiteral("3%")); break;
    }
    bar->AddItem(item);
  }
  bar->Repaint();  // the walk fills in the font sizes once
  return bar;
}

// Processor seconds per repaint over `times` repaints.
double timeRepaints(TimedBar* bar, int times) {
  const double start = ThreadSeconds();
  for (int i = 0; i < times; ++i) benchmark::DoNotOptimize(bar->Repaint());
  return (ThreadSeconds() - start) / times;
}

// The look of range(0) against the baseline look.
void repaintRatio(benchmark::State& state, KestovaStatusBar::Styles baseline) {
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  {
    kestova::bench::EffectiveScale at(2);
    fw::DesktopWindow lookWindow, baseWindow;
    TimedBar* look = makeBar(&lookWindow, KestovaStatusBar::Styles(state.range(0)));
    TimedBar* base = makeBar(&baseWindow, baseline);
    state.SetLabel(look->StyleName(state.range(0)).toStdString());
    std::vector<double> ratios;
    for (auto _ : state) ratios.push_back(timeRepaints(look, 5) / timeRepaints(base, 5));
    state.counters["ratio"] = Median(ratios);
  }
  fw::System::SetClock(previous);
}

}  // namespace

static void BM_StatusBarRepaintRatio(benchmark::State& state) {
  repaintRatio(state, KestovaStatusBar::Styles::DarkMode);
}
BENCHMARK(BM_StatusBarRepaintRatio)->DenseRange(0, 10)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The taskbar looks (5 Silver, 6 Blue) against WinVista.
static void BM_StatusBarTaskbarRatio(benchmark::State& state) {
  repaintRatio(state, KestovaStatusBar::Styles::WinVista);
}
BENCHMARK(BM_StatusBarTaskbarRatio)->DenseRange(5, 6)->Unit(benchmark::kMillisecond)->MinTime(0.5);
