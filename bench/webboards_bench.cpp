// The kanban window's costs, each as a ratio measured side by side in one run:
//
// BM_KanbanWindowReadyRatio: the window made as its card makes it and shown
//   -> its board ready ("ready"), and on until the page ran the six sample
//   columns that waited for it ("settled"), against an empty board of the
//   same size: the sample board's share.
// BM_KanbanThemeRatio: the "CustomTheme" box ticked and unticked on the full
//   sample board until the page applied each sheet, against the same two
//   sheets set on an empty board: the sheet is sent whole either way (~1).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "demos/webboards/wndKanban.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopCheckBox.h"

#include <QElapsedTimer>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ShownWindow;
using kestova::bench::WaitUntil;

void settle(KestovaKanban& board) { board.ExecuteJavaScriptSyncValue(QStringLiteral("1;"), 600000); }

struct Times {
  double ready = 0;
  double settled = 0;
};

// A shown window whose board is ready; closed when this goes.
struct ReadyWindow {
  ReadyWindow() {
    auto row = fw::New<fw::DatabaseRow>();
    row->Column(QStringLiteral("name"), QStringLiteral("Kanban"));
    row->Column(QStringLiteral("release_added"), 70.0);
    row->Column(QStringLiteral("release_updated"), 0.0);
    row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-clipboard-list"));
    row->Column(QStringLiteral("documentation_url"), QStringLiteral("kanban"));
    window = new wndKanban(row);
    QElapsedTimer timer;
    timer.start();
    window->Show();
    WaitUntil([&] { return window->kkbDemo()->isReady(); });
    times.ready = timer.nsecsElapsed() * 1e-9;
    settle(*window->kkbDemo());
    times.settled = timer.nsecsElapsed() * 1e-9;
  }
  ~ReadyWindow() {
    if (window) window->Close();
  }
  QPointer<wndKanban> window;
  Times times;
};

// An empty board of the window's board size, shown -> ready and settled.
struct EmptyBoard {
  EmptyBoard() : shown(1042, 441) {
    board = new KestovaKanban;
    board->Width(1042);
    board->Height(441);
    shown.window->AddControl(board);
    QElapsedTimer timer;
    timer.start();
    shown.window->Show();
    WaitUntil([&] { return board->isReady(); });
    times.ready = timer.nsecsElapsed() * 1e-9;
    settle(*board);
    times.settled = timer.nsecsElapsed() * 1e-9;
  }
  ShownWindow shown;
  KestovaKanban* board = nullptr;
  Times times;
};

double toggleSeconds(KestovaKanban& board, const std::function<void(bool)>& set) {
  QElapsedTimer timer;
  timer.start();
  set(true);
  settle(board);
  set(false);
  settle(board);
  return timer.nsecsElapsed() * 1e-9;
}

}  // namespace

static void BM_KanbanWindowReadyRatio(benchmark::State& state) {
  std::vector<double> ready, settled;
  for (auto _ : state) {
    Times window;
    {
      ReadyWindow w;
      window = w.times;
    }
    Times empty;
    {
      EmptyBoard b;
      empty = b.times;
    }
    ready.push_back(window.ready / empty.ready);
    settled.push_back(window.settled / empty.settled);
  }
  state.counters["ready"] = Median(ready);
  state.counters["settled"] = Median(settled);
}
BENCHMARK(BM_KanbanWindowReadyRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_KanbanThemeRatio(benchmark::State& state) {
  ReadyWindow w;
  EmptyBoard empty;
  const QString sheet = wndKanban::ThemeSheet();
  std::vector<double> ratios;
  for (auto _ : state) {
    const double full = toggleSeconds(*w.window->kkbDemo(), [&](bool on) { w.window->checkTheme()->Value(on); });
    const double bare = toggleSeconds(*empty.board, [&](bool on) { empty.board->CustomTheme(on ? sheet : QString()); });
    ratios.push_back(full / bare);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_KanbanThemeRatio)->Unit(benchmark::kMillisecond)->Iterations(5);
