// Dictionary look-ups: a large table against a small one, so the ratio shows
// whether look-up stays constant-time as the table grows.

#include "framework/core/Dictionary.h"

#include <benchmark/benchmark.h>

static void BM_DictionaryLookup(benchmark::State& state) {
  fw::Dictionary d;
  const int n = int(state.range(0));
  for (int i = 0; i < n; ++i) d.Value(QStringLiteral("Key%1").arg(i), i);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d.Lookup(QStringLiteral("KEY%1").arg(i % n), 0));
    ++i;
  }
}
BENCHMARK(BM_DictionaryLookup)->Arg(16)->Arg(16384);
