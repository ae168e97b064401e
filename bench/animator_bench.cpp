// One tween engine ticking many concurrent operations, on a fake clock so
// only the engine's own work is timed: Time is the time of one tick. The
// counter ticks_per_period is the engine's 10 ms tick period over that time:
// it must stay far above 1 (a tick must take a small share of the period).
// 16 against 1000 operations shows how a tick grows with the queue.

#include "foundation/base/KestovaAnimator.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"

#include <benchmark/benchmark.h>

#include <chrono>

static void BM_AnimatorTick(benchmark::State& state) {
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  {
    auto engine = fw::New<KestovaAnimator>();
    const int n = int(state.range(0));
    double sink = 0;
    // A handler as an owner has one: it takes every value.
    engine->AnimationProgress = [&sink](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>&,
                                        double, double value) { sink += value; };
    for (int i = 0; i < n; ++i) {
      // Long enough that none finishes while the benchmark runs; every curve.
      engine->AddAnimation(fw::New<KestovaAnimatorOperation>(
          QStringLiteral("op%1").arg(i), 0, 1000, 1e12, KestovaAnimator::Easings(i % 31)));
    }
    engine->Play();
    clock->Advance(KestovaAnimator::kTickPeriod);  // the first tick starts them all
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) clock->Advance(KestovaAnimator::kTickPeriod);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
    benchmark::DoNotOptimize(sink);
    const double secondsPerTick = spent.count() / double(std::max<int64_t>(1, state.iterations()));
    state.counters["ticks_per_period"] = KestovaAnimator::kTickPeriod / 1000.0 / secondsPerTick;
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
  }
  fw::System::SetClock(previous);
}
BENCHMARK(BM_AnimatorTick)->Arg(16)->Arg(1000);
