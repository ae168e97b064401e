// A tab bar's repaint after a hover change: the pointer moves from one tab
// to the next, which asks the renderer anew for every tab's picture and
// composes only the part of the strip in view.
//
// Ratios to read, each measured side by side (both cases in every round,
// the counter ratio the median of the rounds' ratios, since timed one after
// the other they move with whatever else a shared machine does):
// - BM_TabBarTabsRatio: 500 tabs over 50, at most 10 (each paint costs a
//   picture per tab, plus the background and the slice paid once);
// - BM_TabBarScaleRatio: scale factor 2 over 1 with 50 tabs, at most 4
//   (four times the pixels at most);
// - BM_TabBarLookRatio/<look>: a full repaint of a 50-tab bar in each look
//   over the same bar in the Overlined look, which casts no shadow and
//   draws the least, at most 4.

#include "bench/support/BenchRatio.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchScale.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarRendererBubble.h"
#include "controls/tabbar/KestovaTabBarRendererEdge.h"
#include "controls/tabbar/KestovaTabBarRendererOverlined.h"
#include "controls/tabbar/KestovaTabBarRendererStackedIcon.h"
#include "controls/tabbar/KestovaTabBarRendererTicked.h"
#include "controls/tabbar/KestovaTabBarRendererTraditional.h"
#include "controls/tabbar/KestovaTabBarRendererUnderlined.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

// A shown bar of n tabs, 800 x 30 points.
KestovaTabBar* makeBar(fw::DesktopWindow* window, int n) {
  window->Width(900);
  window->Height(100);
  auto* bar = new KestovaTabBar;
  bar->Left(10);
  bar->Top(10);
  bar->Width(800);
  bar->Height(30);
  window->AddControl(bar);
  window->Show();
  for (int i = 0; i < n; ++i) bar->Add(fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i), nullptr));
  QCoreApplication::processEvents();
  return bar;
}

// Processor seconds per repaint after the hover moved to another tab.
double timeHoverRepaints(KestovaTabBar* bar, double scale, int repaints) {
  const double s = scale;
  QImage image(int(800 * s), int(30 * s), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(s);
  const double start = kestova::bench::ThreadSeconds();
  for (int i = 0; i < repaints; ++i) {
    bar->HoverItem(bar->ItemAt(i % 2));
    QPainter p(&image);
    bar->render(&p);
  }
  return (kestova::bench::ThreadSeconds() - start) / repaints;
}

void BM_TabBarTabsRatio(benchmark::State& state) {
  auto* smallWindow = new fw::DesktopWindow;
  auto* largeWindow = new fw::DesktopWindow;
  KestovaTabBar* small = makeBar(smallWindow, 50);
  KestovaTabBar* large = makeBar(largeWindow, 500);
  const double scale = small->ScaleFactor();
  timeHoverRepaints(small, scale, 2);
  timeHoverRepaints(large, scale, 2);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double perSmall = timeHoverRepaints(small, scale, 10);
    const double perLarge = timeHoverRepaints(large, scale, 1);
    ratios.push_back(perLarge / perSmall);
  }
  state.counters["ratio"] = kestova::bench::Median(ratios);
  delete smallWindow;
  delete largeWindow;
}
BENCHMARK(BM_TabBarTabsRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TabBarScaleRatio(benchmark::State& state) {
  auto* window = new fw::DesktopWindow;
  KestovaTabBar* bar = makeBar(window, 50);
  std::vector<double> ratios;
  for (auto _ : state) {
    double at1 = 0, at2 = 0;
    {
      kestova::bench::EffectiveScale scale(1);
      at1 = timeHoverRepaints(bar, 1, 4);
    }
    {
      kestova::bench::EffectiveScale scale(2);
      at2 = timeHoverRepaints(bar, 2, 4);
    }
    ratios.push_back(at2 / at1);
  }
  state.counters["ratio"] = kestova::bench::Median(ratios);
  delete window;
}
BENCHMARK(BM_TabBarScaleRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Processor seconds per full repaint (every tab's picture asked anew).
double timeRepaints(KestovaTabBar* bar, int repaints) {
  const double s = bar->ScaleFactor();
  QImage image(int(800 * s), int(30 * s), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(s);
  const double start = kestova::bench::ThreadSeconds();
  for (int i = 0; i < repaints; ++i) {
    QPainter p(&image);
    bar->render(&p);
  }
  return (kestova::bench::ThreadSeconds() - start) / repaints;
}

template <typename Look>
void BM_TabBarLookRatio(benchmark::State& state) {
  auto* lookWindow = new fw::DesktopWindow;
  auto* flatWindow = new fw::DesktopWindow;
  KestovaTabBar* look = makeBar(lookWindow, 50);
  KestovaTabBar* flat = makeBar(flatWindow, 50);
  look->Renderer(fw::New<Look>());
  flat->Renderer(fw::New<KestovaTabBarRendererOverlined>());
  // A selected tab and a hovered one, so every look shows its marks.
  for (KestovaTabBar* bar : {look, flat}) {
    bar->SelectedIndex(1);
    bar->HoverItem(bar->ItemAt(2));
  }
  timeRepaints(look, 2);
  timeRepaints(flat, 2);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double perLook = timeRepaints(look, 4);
    const double perFlat = timeRepaints(flat, 4);
    ratios.push_back(perLook / perFlat);
  }
  state.counters["ratio"] = kestova::bench::Median(ratios);
  delete lookWindow;
  delete flatWindow;
}
const bool kLooksRegistered = [] {
  auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
  };
  add("BM_TabBarLookRatio/Edge", BM_TabBarLookRatio<KestovaTabBarRendererEdge>);
  add("BM_TabBarLookRatio/Bubble", BM_TabBarLookRatio<KestovaTabBarRendererBubble>);
  add("BM_TabBarLookRatio/StackedIcon", BM_TabBarLookRatio<KestovaTabBarRendererStackedIcon>);
  add("BM_TabBarLookRatio/Overlined", BM_TabBarLookRatio<KestovaTabBarRendererOverlined>);
  add("BM_TabBarLookRatio/Underlined", BM_TabBarLookRatio<KestovaTabBarRendererUnderlined>);
  add("BM_TabBarLookRatio/Ticked", BM_TabBarLookRatio<KestovaTabBarRendererTicked>);
  add("BM_TabBarLookRatio/Traditional", BM_TabBarLookRatio<KestovaTabBarRendererTraditional>);
  return true;
}();

}  // namespace
