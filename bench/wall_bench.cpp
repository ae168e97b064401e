// One full layout of a masonry wall (placement of every item, the record of
// their places and the scroll ranges) for 1,000 and 10,000 items of random
// heights. Each iteration switches the column count between 4 and 5 so that
// every item really moves. The counter per_item (seconds) should stay about the same
// from 1,000 to 10,000 items (the layout grows linearly); the fitted
// complexity line reports the same.

#include "controls/containers/KestovaWall.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopWindow.h"

#include <benchmark/benchmark.h>

#include <random>

static void BM_WallLayout(benchmark::State& state) {
  const int n = int(state.range(0));
  // Timers and delayed calls stay pending: only the layout itself is timed.
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  {
    auto* window = new fw::DesktopWindow;
    window->Width(1100);
    window->Height(800);
    auto* wall = new KestovaWall;
    wall->Animated(false);
    wall->Width(1100);
    wall->Height(800);
    wall->EmbedWithin(window, 0, 0);
    window->Show();

    std::mt19937 random(7);
    std::uniform_int_distribution<int> height(50, 400);
    for (int i = 0; i < n; ++i) {
      auto* item = new fw::DesktopContainer;
      item->Width(200);
      item->Height(height(random));
      wall->AddItem(item, true);
    }
    wall->Update();

    int64_t columns = 4;
    for (auto _ : state) {
      columns = columns == 4 ? 5 : 4;
      wall->ColumnCount(columns);  // places every item and records the places
    }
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
