// The text diff viewer. Each ratio measured side by side: both cases in
// every round, the counter ratio the median of the rounds' ratios.
//
// BM_DiffRandomChangesRatio: the comparison of two 10,000-line texts over
// two 1,000-line texts, 5% of the lines changed at random places. The
// table is quadratic by design and nothing else may be: at most about 110.
//
// BM_DiffOneBlockRatio: the same sizes with one block of 20 changed lines;
// the head and tail cut leave a small table, so the rest (linear) shows:
// about 10.
//
// BM_DiffPaintRatio: a paint after a scroll step of 100,000 ranges over one
// of 1,000. Widths are measured once per result and only visible lines are
// drawn: about 1.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/ScrolledPaintRatio.h"
#include "controls/diffviewer/KestovaDiffCompare.h"
#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/core/Thread.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopWindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

// Two texts of n lines; `changed` lines of the second differ, at random
// places or in one block in the middle.
std::pair<QString, QString> texts(int n, int changed, bool block) {
  QStringList a, b;
  for (int i = 0; i < n; ++i) a << QStringLiteral("line %1 of the text").arg(i);
  b = a;
  std::mt19937 random(7);
  for (int k = 0; k < changed; ++k) {
    const int at = block ? n / 2 + k : int(random() % unsigned(n));
    b[at] = QStringLiteral("changed %1").arg(k);
  }
  return {a.join('\n'), b.join('\n')};
}

double timeDiff(const std::pair<QString, QString>& t) {
  KestovaDiffCompare::Inputs in;
  in.base = t.first;
  in.compare = t.second;
  const double start = ThreadSeconds();
  benchmark::DoNotOptimize(KestovaDiffCompare::BuildDiff(in));
  return ThreadSeconds() - start;
}

void diffRatio(benchmark::State& state, bool block) {
  const auto large = texts(10000, block ? 20 : 500, block);
  const auto small = texts(1000, block ? 20 : 50, block);
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeDiff(large) / timeDiff(small));
  state.counters["ratio"] = Median(ratios);
}

KestovaProDiffViewer* makeViewer(fw::DesktopWindow* window, int lines) {
  window->Width(420);
  window->Height(420);
  auto* viewer = new KestovaProDiffViewer;
  viewer->Width(400);
  viewer->Height(400);
  window->AddControl(viewer);
  window->Show();
  QStringList l;
  for (int i = 0; i < lines; ++i) l << QStringLiteral("line %1").arg(i);
  viewer->ChangeContextLines(-1);
  viewer->TextBase(l.join('\n'));
  viewer->TextCompare(l.join('\n'));
  while (viewer->isLoading()) {
    viewer->loadingThread()->Join();
    QCoreApplication::sendPostedEvents();
  }
  return viewer;
}

}  // namespace

static void BM_DiffRandomChangesRatio(benchmark::State& state) { diffRatio(state, false); }
BENCHMARK(BM_DiffRandomChangesRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_DiffOneBlockRatio(benchmark::State& state) { diffRatio(state, true); }
BENCHMARK(BM_DiffOneBlockRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_DiffPaintRatio(benchmark::State& state) {
  kestova::bench::ScrolledPaintRatio(state, 1000, 100000, makeViewer,
                                     [](KestovaProDiffViewer* c) { return c->scrollbarY(); });
}
BENCHMARK(BM_DiffPaintRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);
