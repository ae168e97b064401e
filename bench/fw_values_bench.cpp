// JSON reading and writing: a large document against a small one, so the
// ratio of time per member shows whether the cost stays linear as documents
// grow (the icon catalogues are megabytes of JSON).
//
// BM_DateTimeLocalKnown/0 and /1: a local value made from a moment whose
// offset is already kept, as a calendar's repaint makes them: with TZ
// unset (/0, a desktop: the quick check of the environment and the zone
// file's look at most once a second) and with TZ set (/1: its text
// compared); about 90 ns either way. BM_DateTimeLocalNew/0 and /1: the
// same for moments never read, each read from the C library, as at a
// first paint: about 145 ns with TZ unset; with TZ set about 30 ns more
// for the tzset before the reading (which then compares TZ's text and
// looks at no file), about 205 ns.

#include "framework/values/DateTime.h"
#include "framework/values/JSONItem.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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

// TZ unset (0) or naming Berlin (1) while it lives, then put back.
class ZoneForBench {
 public:
  explicit ZoneForBench(bool set) {
    if (const char* tz = std::getenv("TZ")) previous_ = tz;
    if (set) setenv("TZ", "Europe/Berlin", 1);
    else unsetenv("TZ");
    tzset();
  }
  ~ZoneForBench() {
    if (previous_) setenv("TZ", previous_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  ZoneForBench(const ZoneForBench&) = delete;
  ZoneForBench& operator=(const ZoneForBench&) = delete;

 private:
  std::optional<std::string> previous_;
};

constexpr int64_t kMinute = 60000;

void BM_DateTimeLocalKnown(benchmark::State& state) {
  const ZoneForBench zone(state.range(0) == 1);
  const int64_t from = int64_t(1710000000) * 1000;
  for (int i = 0; i < 64; ++i) (void)fw::DateTime::FromMilliseconds(from + i * kMinute);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fw::DateTime::FromMilliseconds(from + (i & 63) * kMinute)->Hour());
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DateTimeLocalKnown)->Arg(0)->Arg(1);

void BM_DateTimeLocalNew(benchmark::State& state) {
  const ZoneForBench zone(state.range(0) == 1);
  // Seconds apart, so each moment has its own place in the kept offsets
  // and is read from the C library once.
  int64_t at = int64_t(1710000000) * 1000 + 7;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fw::DateTime::FromMilliseconds(at)->Hour());
    at += 1013;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DateTimeLocalNew)->Arg(0)->Arg(1);

}  // namespace
