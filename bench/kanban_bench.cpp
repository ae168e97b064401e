// The kanban board's costs, each as a ratio measured side by side in one run:
//
// BM_KanbanFirstPaintRatio: window shown -> ControlReady of an empty board
//   (its themes, libraries, icon font and drag instances), against the kit's
//   bare viewer loading a page of the same shape -> DocumentComplete.
// BM_KanbanColumnWidthRatio: the program's side of one column width change
//   on a board of 20 columns against 2 (one script either way: about 1).
// BM_KanbanColumnMarkupRatio: columnToString of a column of 200 cards (three
//   list entries and a 64 x 64 avatar picture each) against one of 20 (about
//   10: linear; each picture is encoded once per build).
// BM_KanbanFilledBoardRatio: window shown -> ControlReady (and the page done
//   with the waiting scripts) of a board given 10 columns of 50 cards before
//   the page was ready, against an empty board.
// BM_KanbanCardUpdatesRatio: 1,000 property assignments on cards of a 10 x 50
//   board (one script each) and 1,000 page messages naming cards by id,
//   against 100 of each (about 10: nothing quadratic).
// BM_KanbanDropItemRatio: one "dropItem" message on a board of 1,000 cards
//   against one of 100 (the id lookups scan columns and cards: about 10 at
//   most).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "framework/values/JSONItem.h"
#include "framework/web/ScriptRecorder.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/graphics/Picture.h"
#include "webcontrols/kanban/KestovaKanban.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using kestova::bench::Median;
using kestova::bench::WaitUntil;
using Shown = kestova::bench::ShownWindow;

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

// Seconds from Show to ControlReady; the board stays on the window. fill
// runs on the board before it is shown.
double showBoard(Shown& s, Board** board = nullptr, const std::function<void(Board*)>& fill = {}) {
  auto* b = new Board;
  b->Width(600);
  b->Height(400);
  if (board) *board = b;
  if (fill) fill(b);
  s.window->AddControl(b);
  QElapsedTimer timer;
  timer.start();
  s.window->Show();
  WaitUntil([&] { return b->ready; });
  return timer.nsecsElapsed() * 1e-9;
}

// Column elements of the shape the width script selects.
void addColumns(Board* board, int count) {
  board->ExecuteJavaScriptSyncValue(
      QStringLiteral("for (var i = 0; i < %1; ++i) $('#inner').append(\"<div class='col-12 col-sm-6 col-md-6 "
                     "col-lg-4 col-xl-3'></div>\"); true;")
          .arg(count));
}

KestovaKanban::ColumnRef filledColumn(int cards, bool avatars) {
  auto column = fw::New<KestovaKanbanColumn>(QStringLiteral("Column"), QStringLiteral("Sub"), QStringLiteral("Add"));
  const auto avatar = fw::New<fw::Picture>(64, 64);
  for (int i = 0; i < cards; ++i) {
    auto card = fw::New<KestovaKanbanItem>(QStringLiteral("Card %1").arg(i), QStringLiteral("Some <b>content</b>"));
    if (avatars) card->AvatarPicture(avatar);
    for (int e = 0; e < 3; ++e) card->AddListItem(fw::New<KestovaKanbanListItem>(QStringLiteral("Entry %1").arg(e)));
    column->AddItem(card);
  }
  return column;
}

}  // namespace

static void BM_KanbanColumnMarkupRatio(benchmark::State& state) {
  // Owned by a board, as the builder needs.
  KestovaKanban board;
  const auto large = filledColumn(200, true);
  const auto small = filledColumn(20, true);
  board.AddColumn(large);
  board.AddColumn(small);
  std::vector<double> ratios;
  for (auto _ : state) {
    double t = kestova::bench::ThreadSeconds();
    benchmark::DoNotOptimize(board.columnToString(large));
    const double many = kestova::bench::ThreadSeconds() - t;
    t = kestova::bench::ThreadSeconds();
    benchmark::DoNotOptimize(board.columnToString(small));
    const double few = kestova::bench::ThreadSeconds() - t;
    ratios.push_back(many / std::max(1e-9, few));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_KanbanColumnMarkupRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

// Show -> ControlReady -> the page has run every waiting script (a sync
// call queues behind them).
double showAndSettle(Shown& s, const std::function<void(Board*)>& fill = {}) {
  Board* b = nullptr;
  QElapsedTimer timer;
  timer.start();
  showBoard(s, &b, fill);
  b->ExecuteJavaScriptSyncValue(QStringLiteral("$('.kestovakanbanitem').length;"));
  return timer.nsecsElapsed() * 1e-9;
}

static void BM_KanbanFilledBoardRatio(benchmark::State& state) {
  {
    Shown warm;
    showAndSettle(warm);
  }
  std::vector<double> ratios;
  for (auto _ : state) {
    Shown empty;
    const double bare = showAndSettle(empty);
    Shown filled;
    const double full = showAndSettle(filled, [](Board* b) {
      for (int i = 0; i < 10; ++i) b->AddColumn(filledColumn(50, false));
    });
    ratios.push_back(full / bare);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_KanbanFilledBoardRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_KanbanFirstPaintRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    Shown board;
    const double web = showBoard(board);
    Shown bare;
    const double viewer = kestova::bench::BareViewerSeconds(bare, 600, 400);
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

namespace {

// A board whose scripts a recorder takes (no page) and whose page messages
// the bench can hand in.
class MessageBoard : public KestovaKanban {
 public:
  MessageBoard() {
    Recorder(&recorder);
    isReady(true);
  }
  void message(const QString& name, const QString& json) { onExecuteEvent(name, fw::New<fw::JSONItem>(json)); }
  fw::ScriptRecorder recorder;
};

std::vector<KestovaKanban::ItemRef> fill(MessageBoard& board, int columns, int cards) {
  std::vector<KestovaKanban::ItemRef> all;
  for (int c = 0; c < columns; ++c) {
    const auto column = filledColumn(cards, false);
    board.AddColumn(column);
    all.insert(all.end(), column->Items.begin(), column->Items.end());
  }
  return all;
}

// Seconds for count assignments and count card messages, spread over the cards.
double updateRun(MessageBoard& board, const std::vector<KestovaKanban::ItemRef>& cards, int count) {
  board.recorder.Clear();
  const double t = kestova::bench::ThreadSeconds();
  for (int i = 0; i < count; ++i) {
    const auto& card = cards[size_t(i * 7919) % cards.size()];
    card->Title(QStringLiteral("Title %1").arg(i));
    board.message(QStringLiteral("itemClick"), QStringLiteral("[\"") + card->ID() + QStringLiteral("\"]"));
  }
  return kestova::bench::ThreadSeconds() - t;
}

}  // namespace

static void BM_KanbanCardUpdatesRatio(benchmark::State& state) {
  MessageBoard board;
  const auto cards = fill(board, 10, 50);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double many = updateRun(board, cards, 1000);
    const double few = updateRun(board, cards, 100);
    ratios.push_back(many / std::max(1e-9, few));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_KanbanCardUpdatesRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

namespace {

// Seconds for one drop of the first column's first card to the end of the
// last column (found at the far end of every scan), and the drop back.
double dropRun(MessageBoard& board) {
  const auto first = board.Column(0);
  const auto last = board.Column(board.LastColumnIndex());
  const auto card = first->Items.front();
  const double t = kestova::bench::ThreadSeconds();
  board.message(QStringLiteral("dropItem"),
                QStringLiteral("[\"%1\",\"%2\",\"%3\",null]").arg(card->ID(), last->ID(), first->ID()));
  const double once = kestova::bench::ThreadSeconds() - t;
  // Back to the front for the next round (not timed).
  board.message(QStringLiteral("dropItem"), QStringLiteral("[\"%1\",\"%2\",\"%3\",\"%4\"]")
                                                .arg(card->ID(), first->ID(), last->ID(), first->Items.front()->ID()));
  return once;
}

}  // namespace

static void BM_KanbanDropItemRatio(benchmark::State& state) {
  MessageBoard large;
  MessageBoard small;
  fill(large, 10, 100);
  fill(small, 10, 10);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double many = dropRun(large);
    const double few = dropRun(small);
    ratios.push_back(many / std::max(1e-9, few));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_KanbanDropItemRatio)->Unit(benchmark::kMicrosecond)->Iterations(50);
