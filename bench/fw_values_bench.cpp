// JSON reading and writing: a large document against a small one, so the
// ratio of time per member shows whether the cost stays linear as documents
// grow (the icon catalogues are megabytes of JSON).

#include "framework/values/JSONItem.h"

#include <benchmark/benchmark.h>

namespace {

// `members` objects of a few typical fields each, in one array.
QString document(int members) {
  fw::JSONItem root;
  for (int i = 0; i < members; ++i) {
    fw::Ref<fw::JSONItem> item = fw::New<fw::JSONItem>();
    item->Value(QStringLiteral("name"), QStringLiteral("icon-%1").arg(i));
    item->Value(QStringLiteral("size"), i);
    item->Value(QStringLiteral("scale"), i / 7.0);
    item->Value(QStringLiteral("svg"), QStringLiteral("<svg viewBox=\"0 0 24 24\"><path d=\"M12 2L2 22h20z\"/></svg>"));
    root.Value(QStringLiteral("k%1").arg(i), item);
  }
  return root.ToString();
}

void BM_JSONParse(benchmark::State& state) {
  const QString text = document(int(state.range(0)));
  for (auto _ : state) {
    fw::JSONItem item(text);
    benchmark::DoNotOptimize(item.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_JSONParse)->Arg(10)->Arg(20000);

void BM_JSONGenerate(benchmark::State& state) {
  const fw::JSONItem item(document(int(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(item.ToString());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_JSONGenerate)->Arg(10)->Arg(20000);

// Member look-up by key in a small and a large object.
void BM_JSONLookup(benchmark::State& state) {
  const int n = int(state.range(0));
  const fw::JSONItem item(document(n));
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(item.HasKey(QStringLiteral("k%1").arg(i % n)));
    ++i;
  }
}
BENCHMARK(BM_JSONLookup)->Arg(10)->Arg(20000);

}  // namespace
