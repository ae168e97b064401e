// The closest-name search walks all 147 named colours and reads each one's
// HSV components. Measured against building the named table itself, so the
// ratio says what one search costs in units of a table a caller may build.

#include "foundation/colors/KestovaColors.h"

#include <benchmark/benchmark.h>

static void BM_NamedTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(KestovaColors::Named::toDictionary());
}
BENCHMARK(BM_NamedTable);

static void BM_NamedClosest(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(KestovaColors::NamedClosest(fw::Color::RGB(i % 256, (i * 7) % 256, (i * 13) % 256)));
    ++i;
  }
}
BENCHMARK(BM_NamedClosest);
