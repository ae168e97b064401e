// One full layout of a masonry wall (placement of every item, the record of
// their places and the scroll ranges) for 1,000 and 10,000 items of random
// heights. Each layout switches the column count between 4 and 5 so that
// every item really moves.
//
// BM_WallLayout times each size on its own: the counter per_item (seconds)
// should stay about the same from 1,000 to 10,000 items (the layout grows
// linearly); the fitted complexity line reports the same. Each round checks
// that its layout put the last item where a layout at that column count
// puts it.
//
// BM_WallRatio answers the question the goal asks: one layout of 10,000
// items over one of 1,000, at most 11. Timed one size after the other, the
// ratio moves with whatever else the machine does between the two (on a
// shared machine, by a third either way); here each round lays out both
// walls within a few milliseconds, each warmed by a layout before the timed
// ones, and the counter ratio is the median over the rounds.
//
// BM_WallFillRatio: filling a wall (AddItem of each item, then one layout)
// of 10,000 items over one of 1,000, at most 12: adding an item costs what
// the item costs, whatever the wall already holds. Each round fills a fresh
// wall of each size on a shown window; making the items is not timed.

#include "bench/support/BenchRatio.h"
#include "controls/containers/KestovaWall.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopWindow.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

namespace {

// Processor seconds per layout of the 1,000-item runs.
std::vector<double>& thousandRuns() {
  static std::vector<double> runs;
  return runs;
}

// An empty wall on a shown window.
KestovaWall* emptyWall(fw::DesktopWindow* window) {
  window->Width(1100);
  window->Height(800);
  auto* wall = new KestovaWall;
  wall->Animated(false);
  wall->Width(1100);
  wall->Height(800);
  wall->EmbedWithin(window, 0, 0);
  window->Show();
  return wall;
}

// n items 200 wide of random heights, not yet on any wall.
std::vector<fw::DesktopContainer*> makeItems(int n) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> height(50, 400);
  std::vector<fw::DesktopContainer*> items;
  items.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    auto* item = new fw::DesktopContainer;
    item->Width(200);
    item->Height(height(random));
    items.push_back(item);
  }
  return items;
}

void fill(KestovaWall* wall, const std::vector<fw::DesktopContainer*>& items) {
  for (fw::DesktopContainer* item : items) wall->AddItem(item, true);
  wall->Update();
}

// A shown window holding a wall of n items, laid out once.
KestovaWall* makeWall(fw::DesktopWindow* window, int n) {
  KestovaWall* wall = emptyWall(window);
  fill(wall, makeItems(n));
  return wall;
}

// Processor seconds to fill a fresh wall with n items.
double timeFill(int n) {
  auto* window = new fw::DesktopWindow;
  KestovaWall* wall = emptyWall(window);
  const std::vector<fw::DesktopContainer*> items = makeItems(n);
  // The event loop's turn between making the items and adding them: each
  // new widget leaves Qt a posted event, and Qt looks for the wall's pending
  // layout request from the start of the queue at every embed, so a queue
  // of n items' events ahead of it would make the fill quadratic in Qt. A
  // program that makes and adds its items in turn never has such a queue.
  QCoreApplication::sendPostedEvents();
  const double start = kestova::bench::ThreadSeconds();
  fill(wall, items);
  const double seconds = kestova::bench::ThreadSeconds() - start;
  // Likewise, a widget deleted with events pending searches the queue for them.
  QCoreApplication::sendPostedEvents();
  delete window;
  return seconds;
}

// Processor seconds per layout over `times` layouts, after one untimed
// layout that brings the wall into the caches as the previous round left them.
double timeLayouts(KestovaWall* wall, int times) {
  wall->ColumnCount(wall->ColumnCount() == 4 ? 5 : 4);
  const double start = kestova::bench::ThreadSeconds();
  for (int i = 0; i < times; ++i) wall->ColumnCount(wall->ColumnCount() == 4 ? 5 : 4);
  return (kestova::bench::ThreadSeconds() - start) / times;
}

}  // namespace

static void BM_WallLayout(benchmark::State& state) {
  const int n = int(state.range(0));
  // Timers and delayed calls stay pending: only the layout itself is timed.
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  {
    auto* window = new fw::DesktopWindow;
    KestovaWall* wall = makeWall(window, n);

    // The last item placed, where one layout at each column count leaves it:
    // each round checks that its layout put it there.
    const fw::DesktopContainer* last = wall->Item(n - 1);
    const auto placeOf = [last] { return std::pair(last->Left(), last->Top()); };
    wall->ColumnCount(5);
    const auto atFive = placeOf();
    wall->ColumnCount(4);
    const auto atFour = placeOf();
    if (atFour == atFive) state.SkipWithError("the layouts at 4 and 5 columns placed the last item alike");

    int64_t columns = 4;
    const double start = kestova::bench::ThreadSeconds();
    for (auto _ : state) {
      columns = columns == 4 ? 5 : 4;
      wall->ColumnCount(columns);  // places every item and records the places
      if (placeOf() != (columns == 4 ? atFour : atFive)) {
        state.SkipWithError("a layout left the last item off its place");
        break;
      }
    }
    const double perLayout = (kestova::bench::ThreadSeconds() - start) / double(std::max<int64_t>(1, state.iterations()));
    if (n == 1000) thousandRuns().push_back(perLayout);
    // On every size (about 1 for 1,000 items), so that every run has the same columns.
    if (!thousandRuns().empty()) state.counters["vs_1000"] = perLayout / kestova::bench::Median(thousandRuns());
    // Seconds per item and layout: elapsed time over items laid out.
    state.counters["per_item"] = benchmark::Counter(double(state.iterations()) * n,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(n);
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
    delete window;
  }
  fw::System::SetClock(previous);
}
BENCHMARK(BM_WallLayout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

static void BM_WallRatio(benchmark::State& state) {
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  {
    auto* smallWindow = new fw::DesktopWindow;
    auto* largeWindow = new fw::DesktopWindow;
    KestovaWall* small = makeWall(smallWindow, 1000);
    KestovaWall* large = makeWall(largeWindow, 10000);
    small->ColumnCount(4);
    large->ColumnCount(4);
    std::vector<double> ratios;
    for (auto _ : state) {
      // About as long on each size, so that both see the same machine.
      const double perSmall = timeLayouts(small, 10);
      const double perLarge = timeLayouts(large, 1);
      ratios.push_back(perLarge / perSmall);
    }
    state.counters["ratio"] = kestova::bench::Median(ratios);
    delete smallWindow;
    delete largeWindow;
  }
  fw::System::SetClock(previous);
}
BENCHMARK(BM_WallRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

static void BM_WallFillRatio(benchmark::State& state) {
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  timeFill(1000);  // warms the allocator and the caches
  std::vector<double> ratios;
  for (auto _ : state) {
    const double small = timeFill(1000);
    const double large = timeFill(10000);
    ratios.push_back(large / small);
  }
  state.counters["ratio"] = kestova::bench::Median(ratios);
  fw::System::SetClock(previous);
}
BENCHMARK(BM_WallFillRatio)->Unit(benchmark::kMillisecond)->Iterations(5);
