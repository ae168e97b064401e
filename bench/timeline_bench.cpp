// The timeline's costs, each as a ratio measured side by side in one run:
//
// BM_TimelineSetupScriptRatio: the set-up script of 2,000 items, 20 groups
//   and 10 bars against 200, 2 and 1 (about 10: linear); counter "size" is
//   the ratio of the two texts' lengths.
// BM_TimelinePropertySetRatio: one option assignment on a shown timeline of
//   2,000 items against 200, its view on the items (as the first build's
//   fit leaves it). Every assignment rebuilds the whole page timeline by
//   design, so about 10: "control" times the control's side (building and
//   handing over the script), "page" the wall time until the page has run
//   it (at most 12: the items join their groups together and are drawn
//   together, not laid out one by one).
// BM_TimelineMoveGroupRatio: the page's "onMoveGroup" message (every group,
//   in reverse) handled for 1,000 groups against 100 (about 10: the ids are
//   looked up through one map, not a scan per element).
// BM_TimelineSelectRatio: "onSelect" of 10 ids on a timeline of 2,000 items
//   against 200 (about 10: every item's flag is cleared first).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "webcontrols/timeline/KestovaTimeline.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ShownWindow;
using kestova::bench::ThreadSeconds;
using kestova::bench::WaitUntil;

class Timeline : public KestovaTimeline {
 public:
  using KestovaTimeline::CreationScript;
  using KestovaTimeline::onExecuteEvent;
  bool ready = false;

 protected:
  void onControlReady() override {
    KestovaTimeline::onControlReady();
    ready = true;
  }
};

// items items spread over groups groups, a day apart, and bars bars.
void fill(KestovaTimeline& timeline, int items, int groups, int bars) {
  const double start = 1772409600.0;
  std::vector<fw::Ref<KestovaTimelineGroup>> rows;
  for (int g = 0; g < groups; ++g) {
    rows.push_back(fw::New<KestovaTimelineGroup>(QStringLiteral("Group %1").arg(g), QStringLiteral("Row")));
    timeline.AddGroup(rows.back());
  }
  for (int i = 0; i < items; ++i) {
    auto item = fw::New<KestovaTimelineItem>(QStringLiteral("Item <far fa-clock> %1").arg(i),
                                             fw::New<fw::DateTime>(start + 3600.0 * i),
                                             fw::New<fw::DateTime>(start + 3600.0 * i + 1800));
    item->Group(rows[size_t(i % groups)]);
    timeline.AddItem(item);
  }
  for (int b = 0; b < bars; ++b)
    timeline.AddBar(fw::New<KestovaTimelineBar>(fw::New<fw::DateTime>(start + 86400.0 * b), QStringLiteral("Bar")));
}

}  // namespace

static void BM_TimelineSetupScriptRatio(benchmark::State& state) {
  Timeline large, small;
  fill(large, 2000, 20, 10);
  fill(small, 200, 2, 1);
  std::vector<double> ratios;
  for (auto _ : state) {
    double t = ThreadSeconds();
    benchmark::DoNotOptimize(large.CreationScript(false));
    const double many = ThreadSeconds() - t;
    t = ThreadSeconds();
    benchmark::DoNotOptimize(small.CreationScript(false));
    const double few = ThreadSeconds() - t;
    ratios.push_back(many / std::max(1e-9, few));
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["size"] = double(large.CreationScript(false).size()) / double(small.CreationScript(false).size());
}
BENCHMARK(BM_TimelineSetupScriptRatio)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_TimelinePropertySetRatio(benchmark::State& state) {
  const auto shown = [](ShownWindow& s, int items) {
    auto* timeline = new Timeline;
    timeline->Width(800);
    timeline->Height(500);
    fill(*timeline, items, 20, 10);
    s.window->AddControl(timeline);
    s.window->Show();
    WaitUntil([&] { return timeline->ready; });
    return timeline;
  };
  ShownWindow bigWindow(800, 500), smallWindow(800, 500);
  Timeline* large = shown(bigWindow, 2000);
  Timeline* small = shown(smallWindow, 200);
  // One assignment: control-side time, and wall time until the page ran it
  // (a sync call answers after the scripts sent before it).
  const auto assign = [](Timeline* timeline, double& control) {
    QElapsedTimer wall;
    wall.start();
    const double t = ThreadSeconds();
    timeline->MarginAxis(timeline->MarginAxis());
    control = ThreadSeconds() - t;
    timeline->ExecuteJavaScriptSync(QStringLiteral("timeline.itemsData.length;"), 60000);
    return wall.nsecsElapsed() * 1e-9;
  };
  double c = 0;
  assign(large, c);  // warm both pages
  assign(small, c);
  std::vector<double> controlRatios, pageRatios;
  for (auto _ : state) {
    double controlMany = 0, controlFew = 0;
    const double pageMany = assign(large, controlMany);
    const double pageFew = assign(small, controlFew);
    controlRatios.push_back(controlMany / std::max(1e-9, controlFew));
    pageRatios.push_back(pageMany / std::max(1e-9, pageFew));
  }
  state.counters["control"] = Median(controlRatios);
  state.counters["page"] = Median(pageRatios);
}
BENCHMARK(BM_TimelinePropertySetRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace {

// The content of the page's "onMoveGroup" message: all groups, last first.
fw::Ref<fw::JSONItem> reversedOrder(Timeline& timeline) {
  auto list = fw::New<fw::JSONItem>(QStringLiteral("[]"));
  for (int64_t i = timeline.LastGroupIndex(); i >= 0; --i) {
    auto entry = fw::New<fw::JSONItem>(QStringLiteral("{}"));
    entry->Value(QStringLiteral("id"), timeline.GroupAt(i)->ID);
    list->Add(entry);
  }
  auto content = fw::New<fw::JSONItem>(QStringLiteral("[]"));
  content->Add(list->ToString());
  return content;
}

// The content of an "onSelect" message naming ten items spread over the list.
fw::Ref<fw::JSONItem> tenIds(Timeline& timeline) {
  auto content = fw::New<fw::JSONItem>(QStringLiteral("[]"));
  const int64_t step = (timeline.LastItemIndex() + 1) / 10;
  for (int i = 0; i < 10; ++i) content->Add(timeline.ItemAt(i * step)->ID);
  return content;
}

// Seconds of processor time for rounds messages.
double handle(Timeline& timeline, const QString& name, const fw::Ref<fw::JSONItem>& content, int rounds) {
  const double t = ThreadSeconds();
  for (int r = 0; r < rounds; ++r) timeline.onExecuteEvent(name, content);
  return ThreadSeconds() - t;
}

}  // namespace

static void BM_TimelineMoveGroupRatio(benchmark::State& state) {
  Timeline large, small;
  fill(large, 1000, 1000, 0);
  fill(small, 100, 100, 0);
  const auto many = reversedOrder(large), few = reversedOrder(small);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double t = handle(large, QStringLiteral("onMoveGroup"), many, 5);
    ratios.push_back(t / std::max(1e-9, handle(small, QStringLiteral("onMoveGroup"), few, 5)));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_TimelineMoveGroupRatio)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_TimelineSelectRatio(benchmark::State& state) {
  Timeline large, small;
  fill(large, 2000, 20, 0);
  fill(small, 200, 20, 0);
  const auto many = tenIds(large), few = tenIds(small);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double t = handle(large, QStringLiteral("onSelect"), many, 50);
    ratios.push_back(t / std::max(1e-9, handle(small, QStringLiteral("onSelect"), few, 50)));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_TimelineSelectRatio)->Unit(benchmark::kMillisecond)->Iterations(20);
