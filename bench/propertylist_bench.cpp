// The property list. Three ratios, each measured side by side: both cases in
// every round, the counter ratio the median of the rounds' ratios.
//
// BM_PropertyListReloadRatio: Reload of 50 sections of 40 rows over 5 of 40
// (every row made again, every section expanded). About 10.
//
// BM_PropertyListReloadSectionsRatio: Reload of 250 sections of 100 rows
// over 25 of 100. Each section's rows go in below its row, ahead of the
// sections expanded before it; the list box moves those once per section,
// not once per row: about 10; at most 12.
//
// BM_PropertyListLockRatio: 20 style assignments inside one LockUpdate /
// UnlockUpdate over a single assignment, on 5 sections of 40 rows: the lock
// turns the 20 rebuilds into one. About 1.
//
// BM_PropertyListJSONRatio: ToJSON then FromJSON (which rebuilds the rows)
// of 2,000 rows over 200. About 10.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "framework/values/DateTime.h"
#include "framework/values/Pair.h"
#include "framework/ui/DesktopWindow.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;
using Types = PropertyListChild::Types;

// A list of `sections` sections of `rows` rows of every type but Picture.
KestovaPropertyList* makeList(fw::DesktopWindow* window, int sections, int rows) {
  window->Width(420);
  window->Height(420);
  auto* list = new KestovaPropertyList;
  list->Width(400);
  list->Height(400);
  window->AddControl(list);
  const std::vector<fw::Ref<fw::Pair>> items = {fw::New<fw::Pair>(QStringLiteral("Red"), QStringLiteral("0")),
                                                fw::New<fw::Pair>(QStringLiteral("Blue"), QStringLiteral("1"))};
  list->LockUpdate();
  for (int s = 0; s < sections; ++s) {
    auto section = PropertyListHeader::Create(QStringLiteral("Section %1").arg(s), list, true);
    for (int r = 0; r < rows; ++r) {
      int type = r % 16;
      if (type == int(Types::Picture)) type = int(Types::Normal);
      auto row = fw::New<PropertyListChild>(QStringLiteral("Row %1").arg(r), QStringLiteral("Value %1").arg(r),
                                            Types(type), true, items);
      if (type >= int(Types::Date)) row->ValueDateTime = fw::New<fw::DateTime>(2024, 3, 5, 14, 30);
      section->Children.push_back(row);
    }
  }
  list->UnlockUpdate();
  return list;
}

double timeReload(KestovaPropertyList* list) {
  const double start = ThreadSeconds();
  list->Reload();
  return ThreadSeconds() - start;
}

// Reload of `many` sections of `rows` rows over `few` such sections.
void reloadRatio(benchmark::State& state, int few, int many, int rows) {
  fw::DesktopWindow small, large;
  KestovaPropertyList* fewer = makeList(&small, few, rows);
  KestovaPropertyList* more = makeList(&large, many, rows);
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeReload(more) / timeReload(fewer));
  state.counters["ratio"] = Median(ratios);
}

double timeStyles(KestovaPropertyList* list, int assignments) {
  const double start = ThreadSeconds();
  if (assignments == 1) {
    list->NameBold(true);
  } else {
    list->LockUpdate();
    for (int i = 0; i < assignments; ++i) list->NameTextSize(10 + i);
    list->UnlockUpdate();
  }
  return ThreadSeconds() - start;
}

double timeJSON(KestovaPropertyList* list) {
  const double start = ThreadSeconds();
  list->FromJSON(list->ToJSON(true));
  return ThreadSeconds() - start;
}

}  // namespace

static void BM_PropertyListReloadRatio(benchmark::State& state) { reloadRatio(state, 5, 50, 40); }
BENCHMARK(BM_PropertyListReloadRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_PropertyListReloadSectionsRatio(benchmark::State& state) { reloadRatio(state, 25, 250, 100); }
BENCHMARK(BM_PropertyListReloadSectionsRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_PropertyListLockRatio(benchmark::State& state) {
  fw::DesktopWindow window;
  KestovaPropertyList* list = makeList(&window, 5, 40);
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeStyles(list, 20) / timeStyles(list, 1));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_PropertyListLockRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_PropertyListJSONRatio(benchmark::State& state) {
  fw::DesktopWindow small, large;
  KestovaPropertyList* few = makeList(&small, 5, 40);
  KestovaPropertyList* many = makeList(&large, 50, 40);
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeJSON(many) / timeJSON(few));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_PropertyListJSONRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);
