// The kanban board's costs, each as a ratio measured side by side in one run:
//
// BM_KanbanFirstPaintRatio: window shown -> ControlReady of an empty board
//   (its themes, libraries, icon font and drag instances), against the kit's
//   bare viewer loading a page of the same shape -> DocumentComplete.
// BM_KanbanColumnWidthRatio: the program's side of one column width change
//   on a board of 20 columns against 2 (one script either way: about 1).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "framework/ui/DesktopWindow.h"
#include "webcontrols/kanban/KestovaKanban.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using kestova::bench::Median;

bool waitUntil(const std::function<bool()>& cond, int milliseconds = 20000) {
  QDeadlineTimer deadline(milliseconds);
  while (!cond()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

// The board keeps ControlReady to itself; this one tells the bench.
class Board : public KestovaKanban {
 public:
  bool ready = false;

 protected:
  void onControlReady() override {
    KestovaKanban::onControlReady();
    ready = true;
  }
};

struct Shown {
  std::unique_ptr<fw::DesktopWindow> window = std::make_unique<fw::DesktopWindow>();
  Shown() {
    window->Width(600);
    window->Height(400);
  }
};

// Seconds from Show to ControlReady; the board stays on the window.
double showBoard(Shown& s, Board** board = nullptr) {
  auto* b = new Board;
  b->Width(600);
  b->Height(400);
  if (board) *board = b;
  s.window->AddControl(b);
  QElapsedTimer timer;
  timer.start();
  s.window->Show();
  waitUntil([&] { return b->ready; });
  return timer.nsecsElapsed() * 1e-9;
}

double showBareViewer(Shown& s) {
  auto* viewer = new fw::DesktopHTMLViewer;
  viewer->Width(600);
  viewer->Height(400);
  bool complete = false;
  viewer->DocumentComplete = [&complete](const QString&) { complete = true; };
  s.window->AddControl(viewer);
  QElapsedTimer timer;
  timer.start();
  s.window->Show();
  viewer->LoadPage(
      QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                     "<title></title>\n</head>\n<body><div id='c'></div></body>\n</html>\n"));
  waitUntil([&] { return complete; });
  return timer.nsecsElapsed() * 1e-9;
}

// Column elements of the shape the width script selects.
void addColumns(Board* board, int count) {
  board->ExecuteJavaScriptSyncValue(
      QStringLiteral("for (var i = 0; i < %1; ++i) $('#inner').append(\"<div class='col-12 col-sm-6 col-md-6 "
                     "col-lg-4 col-xl-3'></div>\"); true;")
          .arg(count));
}

}  // namespace

static void BM_KanbanFirstPaintRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    Shown board;
    const double web = showBoard(board);
    Shown bare;
    const double viewer = showBareViewer(bare);
    ratios.push_back(web / viewer);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_KanbanFirstPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_KanbanColumnWidthRatio(benchmark::State& state) {
  Shown many;
  Shown few;
  Board* large = nullptr;
  Board* small = nullptr;
  showBoard(many, &large);
  showBoard(few, &small);
  addColumns(large, 20);
  addColumns(small, 2);
  std::vector<double> ratios;
  int64_t percent = 10;
  for (auto _ : state) {
    percent = percent >= 100 ? 10 : percent + 5;
    QElapsedTimer timer;
    timer.start();
    large->ColumnsWidthMedium(percent);
    const double twenty = double(timer.nsecsElapsed());
    timer.restart();
    small->ColumnsWidthMedium(percent);
    const double two = double(timer.nsecsElapsed());
    ratios.push_back(twenty / std::max(1.0, two));
  }
  // The page applied them all.
  large->ExecuteJavaScriptSyncValue(QStringLiteral("true;"));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_KanbanColumnWidthRatio)->Unit(benchmark::kMicrosecond)->Iterations(200);
