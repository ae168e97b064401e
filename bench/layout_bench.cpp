// The layout managers. Ratios to read:
//  - BM_GridBuild/locked:0 over /locked:1: 500 rows of 4 cells added to an
//    open grid without LockUpdate (every Add places the whole grid again)
//    against the same rows added between LockUpdate True and False (one
//    placement). With controls:1 the cells hold canvases, whose embedding
//    (the same 2,000 AddControl calls in both runs) weighs on the locked
//    run; controls:0 compares the placements alone.
//  - BM_GridPlace/10000 over /1000: one placement of a grid of that many
//    cells (rows of 4); linear, so at most about 10x (11x allowed).
//  - BM_LayoutResize/1000 over /100: one resize step (the view's Resizing
//    and Resized, a scaling pass each) over that many controls; linear, at
//    most 11x.

#include "controls/layout/KestovaLayout.h"
#include "controls/layout/KestovaResponsive.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A shown window holding an open grid of the size.
struct OpenGrid {
  explicit OpenGrid(int width = 800, int height = 600) {
    window = new fw::DesktopWindow;
    window->Width(width + 20);
    window->Height(height + 20);
    grid = new KestovaResponsive;
    grid->Width(width);
    grid->Height(height);
    grid->EmbedWithin(window, 0, 0);
    window->Show();
    QCoreApplication::processEvents();
  }
  ~OpenGrid() {
    delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QPointer<fw::DesktopWindow> window;
  KestovaResponsive* grid = nullptr;
};

fw::Ref<KestovaResponsiveRow> rowOf4(bool withControls = true) {
  auto row = fw::New<KestovaResponsiveRow>();
  for (int c = 0; c < 4; ++c) {
    auto cell = withControls ? fw::New<KestovaResponsiveCell>(new fw::DesktopCanvas, fw::Variant())
                             : fw::New<KestovaResponsiveCell>();
    cell->SizeExtraSmall(c == 3 ? 0 : 3 + c);
    row->Add(cell);
  }
  return row;
}

void BM_GridBuild(benchmark::State& state) {
  const bool locked = state.range(0) != 0;
  const bool withControls = state.range(1) != 0;
  for (auto _ : state) {
    // The grid and the rows' controls are made untimed: only adding the
    // rows (embedding and placing) is compared.
    state.PauseTiming();
    auto* open = new OpenGrid;
    std::vector<fw::Ref<KestovaResponsiveRow>> rows;
    for (int r = 0; r < 500; ++r) rows.push_back(rowOf4(withControls));
    state.ResumeTiming();
    if (locked) open->grid->LockUpdate(true);
    for (const auto& row : rows) open->grid->Add(row);
    if (locked) open->grid->LockUpdate(false);
    state.PauseTiming();
    delete open;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GridBuild)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"locked", "controls"})
    ->Unit(benchmark::kMillisecond);

void BM_GridPlace(benchmark::State& state) {
  const int cells = int(state.range(0));
  OpenGrid open;
  open.grid->LockUpdate(true);
  for (int r = 0; r < cells / 4; ++r) open.grid->Add(rowOf4());
  open.grid->LockUpdate(false);
  // Alternate the padding so that every cell really moves.
  int64_t padding = 3;
  for (auto _ : state) {
    padding = padding == 3 ? 4 : 3;
    open.grid->CellPadding(padding);
    // What the event loop does between two placements, untimed.
    state.PauseTiming();
    QCoreApplication::sendPostedEvents();
    state.ResumeTiming();
  }
  state.counters["per_cell"] =
      benchmark::Counter(double(cells), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GridPlace)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LayoutResize(benchmark::State& state) {
  const int controls = int(state.range(0));
  auto* window = new fw::DesktopWindow;
  window->Width(1000);
  window->Height(800);
  auto* view = new fw::DesktopContainer;
  view->Width(900);
  view->Height(700);
  view->EmbedWithin(window, 0, 0);
  window->Show();
  QCoreApplication::processEvents();
  for (int i = 0; i < controls; ++i) {
    auto* c = new fw::DesktopCanvas;
    c->Left((i * 37) % 800);
    c->Top((i * 53) % 600);
    c->Width(40);
    c->Height(20);
    view->AddControl(c);
  }
  {
    KestovaLayout layout(view);
    int width = 900;
    for (auto _ : state) {
      width = width == 900 ? 1000 : 900;
      view->Width(width);
    }
  }
  delete window;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_LayoutResize)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
