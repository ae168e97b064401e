// The data grid, measured side by side: both cases in every round, each
// counter the median of the rounds' ratios.
//
// BM_GridSortRatio: SortData of 100,000 rows over SortData of 10,000 rows,
// for a column of integers (ratio_integers) and one of texts (ratio_texts),
// each from the same shuffled order every round. A sort of n log n work
// gives about 12.5; at most 15.
//
// BM_GridRowAtYRatio: finding the row under a point at the end of 1,000,000
// rows over finding it at their start. The rows are found by their laid-out
// places, not by walking to them: about 1.
//
// BM_GridPaintEndsRatio: a paint with the bottom rows of 1,000,000 in view
// over one with the top rows, every row picture dropped before each paint
// so the rows in view are painted anew. A paint touches only the rows in
// view: about 1.
//
// BM_GridScrollRatio: one scroll step of the vertical bar and the paint
// after it, in 1,000,000 rows over 10,000. The visibility pass and the
// paint touch only the rows near the view: at most 2.
//
// BM_GridDeselectAllRatio: DeselectAllRows with every one of 40,000 rows
// selected over the same with 4,000 (ratio_deselect), and the down arrow
// after Select All, which drops the whole selection for the next row
// (ratio_arrow). The selected rows are found in one walk of the rows, not
// each by a search: about 10; at most 12. ratio_release, for reference,
// only empties the selection list: letting go of 40,000 row references,
// each on its own cache line, costs more than ten times 4,000 on a busy
// machine, and both ratios above carry that share.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/ScrolledPaintRatio.h"
#include "bench/support/ShownGrid.h"
#include "controls/grid/KestovaGrid.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

class GridProbe : public KestovaGrid {
 public:
  using KestovaGrid::GetRowIndexFromXY;
  using KestovaGrid::onKeyDown;
  using KestovaGrid::rows_;
};

// n rows, shuffled, whose "i" holds an integer and "t" a text.
std::vector<KestovaGrid::RowRef> shuffledRows(int n) {
  std::vector<KestovaGrid::RowRef> rows;
  rows.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    auto row = fw::New<KestovaGridRow>();
    row->Value("i", i);
    row->Value("t", QStringLiteral("Row %1 of the grid").arg(i * 7919 % n));
    rows.push_back(row);
  }
  std::shuffle(rows.begin(), rows.end(), std::mt19937(42));
  return rows;
}

struct SortCase {
  GridProbe grid;
  std::vector<KestovaGrid::RowRef> shuffled;
  explicit SortCase(int n) : shuffled(shuffledRows(n)) {
    grid.AddColumn(fw::New<KestovaGridColumn>("i", "Integers", int64_t(100)));
    grid.AddColumn(fw::New<KestovaGridColumn>("t", "Texts", int64_t(100)));
  }
  double seconds(int column) {
    grid.rows_ = shuffled;
    const double start = ThreadSeconds();
    grid.SortData(grid.Column(column));
    return ThreadSeconds() - start;
  }
};

// The shown grid the paint and scroll rows measure.
KestovaGrid* makeGrid(fw::DesktopWindow* window, int n) { return kestova::bench::ShownGrid(window, n); }

// A grid of n rows, not on a window, selecting several rows.
struct SelectedGrid {
  GridProbe grid;
  explicit SelectedGrid(int n) {
    grid.Width(400);
    grid.Height(300);
    grid.SelectionMode(KestovaGrid::SelectionModes::Multiple);
    grid.AddColumn(fw::New<KestovaGridColumn>("i", "Number", int64_t(120)));
    std::vector<KestovaGrid::RowRef> rows;
    rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
      auto row = fw::New<KestovaGridRow>();
      row->Value("i", i);
      rows.push_back(row);
    }
    grid.AddRows(rows);
  }
  // Every row selected (not timed), then the step timed.
  double seconds(const std::function<void(GridProbe&)>& step) {
    grid.CursorIndex(0);
    grid.SelectAllRows();
    const double start = ThreadSeconds();
    step(grid);
    return ThreadSeconds() - start;
  }
};

}  // namespace

static void BM_GridSortRatio(benchmark::State& state) {
  SortCase large(100000), small(10000);
  std::vector<double> integers, texts;
  for (auto _ : state) {
    integers.push_back(large.seconds(0) / small.seconds(0));
    texts.push_back(large.seconds(1) / small.seconds(1));
  }
  state.counters["ratio_integers"] = Median(integers);
  state.counters["ratio_texts"] = Median(texts);
}
BENCHMARK(BM_GridSortRatio)->Unit(benchmark::kMillisecond)->MinTime(3.0);

static void BM_GridRowAtYRatio(benchmark::State& state) {
  constexpr int kRows = 1000000;
  constexpr int kLookups = 20000;
  GridProbe grid;
  grid.Width(400);
  grid.Height(300);
  std::vector<KestovaGrid::RowRef> rows;
  rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i) rows.push_back(fw::New<KestovaGridRow>(nullptr, i % 3 ? -1 : 40));
  grid.AddRows(rows);
  const int64_t endY = int64_t(rows.back()->Bounds->Top) + 5;
  auto seconds = [&](int64_t y) {
    int64_t found = 0;
    const double start = ThreadSeconds();
    for (int i = 0; i < kLookups; ++i) found += grid.GetRowIndexFromXY(0, y + i % 3);
    benchmark::DoNotOptimize(found);
    return ThreadSeconds() - start;
  };
  std::vector<double> ratios;
  bool endFirst = true;
  for (auto _ : state) {
    // Each case goes first in every other round, so warming favours neither.
    const double end = endFirst ? seconds(endY) : 0;
    const double start = seconds(35);
    ratios.push_back((endFirst ? end : seconds(endY)) / start);
    endFirst = !endFirst;
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_GridRowAtYRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_GridPaintEndsRatio(benchmark::State& state) {
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  {
    fw::DesktopWindow window;
    KestovaGrid* grid = makeGrid(&window, 1000000);
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    auto paintAt = [&](int64_t first) {
      grid->ScrollPositionY(first);
      grid->InvalidateAllRows();
      const double start = ThreadSeconds();
      QPainter p(&image);
      grid->render(&p);
      p.end();
      return ThreadSeconds() - start;
    };
    paintAt(0);  // the first paint lays the rows out and places the bars
    std::vector<double> ratios;
    for (auto _ : state) {
      double top = 0, bottom = 0;
      for (int i = 0; i < 5; ++i) {
        top += paintAt(0);
        bottom += paintAt(grid->RowCount() - 20);
      }
      ratios.push_back(bottom / top);
    }
    state.counters["ratio"] = Median(ratios);
  }
  fw::System::SetClock(previous);
}
BENCHMARK(BM_GridPaintEndsRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_GridScrollRatio(benchmark::State& state) {
  kestova::bench::ScrolledPaintRatio(state, 10000, 1000000, makeGrid,
                                     [](KestovaGrid* grid) { return grid->ScrollbarVertical(); });
}
BENCHMARK(BM_GridScrollRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_GridDeselectAllRatio(benchmark::State& state) {
  SelectedGrid large(40000), small(4000);
  auto deselect = [](GridProbe& g) { g.DeselectAllRows(); };
  auto down = [](GridProbe& g) { g.onKeyDown(QString(QChar(31))); };
  auto release = [](GridProbe& g) { g.SelectedRows().clear(); };
  std::vector<double> deselects, arrows, releases;
  for (auto _ : state) {
    deselects.push_back(large.seconds(deselect) / small.seconds(deselect));
    arrows.push_back(large.seconds(down) / small.seconds(down));
    releases.push_back(large.seconds(release) / small.seconds(release));
  }
  state.counters["ratio_deselect"] = Median(deselects);
  state.counters["ratio_arrow"] = Median(arrows);
  state.counters["ratio_release"] = Median(releases);
}
BENCHMARK(BM_GridDeselectAllRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);
