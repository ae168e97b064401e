// 1. Building a ribbon of 5 tabs x 8 groups x 12 buttons on a shown window,
// every element added under the ribbon (so each add reports), then letting
// the paint happen: with and without LockUpdate around the batch, side by
// side in every round; the counter ratio (unlocked over locked) is the
// median of the rounds' ratios.
//
// Repaint requests are deferred, so both cases paint once and the ratio
// stays near 1; the lock saves paints only where something paints between
// the changes. Each report still runs a placing pass of the hosted
// controls in both cases: passes_locked and passes_unlocked count them
// (one per report, one after the paint).
//
// 2. A full repaint (tab bar, six groups of ten buttons of the three
// kinds, with icons, captions and menus) into the ribbon's buffer at scale
// factor 2 against scale factor 1, side by side: each round redraws at
// both, the counter ratio the median of the rounds' ratios. The buffer and
// every item picture hold four times the pixels at 2, while the text
// measuring and the layout cost the same; the ratio stays within 4.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/BenchScale.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <vector>

struct KestovaRibbonTestAccess {
  static int64_t placingPasses(const KestovaRibbon& r) { return r.placingPasses_; }
  static void repaint(KestovaRibbon& r) { r.repaint(); }
};

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

struct Built {
  double seconds = 0;
  int64_t passes = 0;
};

Built build(fw::DesktopWindow& window, bool locked) {
  auto* ribbon = new KestovaRibbon;
  ribbon->Width(800);
  ribbon->Height(120);
  window.AddControl(ribbon);
  QCoreApplication::processEvents();
  const int64_t passesBefore = KestovaRibbonTestAccess::placingPasses(*ribbon);
  const double start = ThreadSeconds();
  if (locked) ribbon->LockUpdate(true);
  for (int t = 0; t < 5; ++t) {
    const auto tab = fw::New<KestovaRibbonTab>(QStringLiteral("Tab %1").arg(t));
    ribbon->AddTab(tab);
    for (int g = 0; g < 8; ++g) {
      const auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("Group %1").arg(g));
      tab->AddGroup(group);
      for (int b = 0; b < 12; ++b)
        group->AddItem(fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Button %1").arg(b)));
    }
  }
  if (locked) ribbon->LockUpdate(false);
  QCoreApplication::processEvents();
  const Built built{ThreadSeconds() - start, KestovaRibbonTestAccess::placingPasses(*ribbon) - passesBefore};
  delete ribbon;
  return built;
}

}  // namespace

static void BM_RibbonLockUpdateRatio(benchmark::State& state) {
  fw::DesktopWindow window;
  window.Width(820);
  window.Height(140);
  window.Show();
  std::vector<double> ratios;
  Built unlocked, locked;
  for (auto _ : state) {
    unlocked = build(window, false);
    locked = build(window, true);
    ratios.push_back(unlocked.seconds / locked.seconds);
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["passes_unlocked"] = double(unlocked.passes);
  state.counters["passes_locked"] = double(locked.passes);
}
BENCHMARK(BM_RibbonLockUpdateRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

namespace {

// Processor seconds per redraw at the scale, the buffer sized by one paint
// first.
double timeRepaints(KestovaRibbon* ribbon, double scale, int times) {
  kestova::bench::EffectiveScale at(scale);
  ribbon->grab();
  const double start = ThreadSeconds();
  for (int i = 0; i < times; ++i) KestovaRibbonTestAccess::repaint(*ribbon);
  return (ThreadSeconds() - start) / times;
}

}  // namespace

static void BM_RibbonRepaintScaleRatio(benchmark::State& state) {
  fw::DesktopWindow window;
  window.Width(1220);
  window.Height(160);
  auto* ribbon = new KestovaRibbon;
  ribbon->Top(20);  // below the window's top: the border is drawn too
  ribbon->Width(1200);
  ribbon->Height(120);
  window.AddControl(ribbon);
  ribbon->Style(KestovaRibbon::Styles::Light);
  auto icon = fw::New<fw::Picture>(64, 64);
  icon->Graphics().DrawingColor(fw::Color::RGB(30, 90, 200));
  icon->Graphics().FillOval(4, 4, 56, 56);
  const auto menu = fw::New<fw::DesktopMenuItem>(QStringLiteral("Menu"));
  const auto tab = fw::New<KestovaRibbonTab>(QStringLiteral("Home"));
  ribbon->AddTab(tab);
  ribbon->AddTab(fw::New<KestovaRibbonTab>(QStringLiteral("Insert")));
  for (int g = 0; g < 6; ++g) {
    const auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("Group %1").arg(g));
    group->Width(QStringLiteral("flex"));
    tab->AddGroup(group);
    for (int b = 0; b < 10; ++b) {
      const QString caption = QStringLiteral("Button %1").arg(b);
      fw::Ref<KestovaRibbonButton> button;
      if (b % 3 == 0) button = fw::New<KestovaRibbonButtonLarge>(caption, icon);
      else if (b % 3 == 1) button = fw::New<KestovaRibbonButtonSmall>(caption, icon);
      else button = fw::New<KestovaRibbonButtonTool>(icon);
      if (b % 2) button->Menu(menu);
      group->AddItem(button);
    }
  }
  window.Show();
  QCoreApplication::processEvents();
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeRepaints(ribbon, 2, 20) / timeRepaints(ribbon, 1, 20));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_RibbonRepaintScaleRatio)->Unit(benchmark::kMillisecond)->MinTime(0.5);
