// The list boxes. Ratios to read:
//  - BM_FrameworkPaint/bottom over /top, BM_StyledPaint/bottom over /top:
//    painting one screen of a 1,000,000-row list at its last rows against
//    its first; about 1, since only the visible rows are painted;
//  - BM_StyledAddRow over BM_FrameworkAddRow: what the styled list box adds
//    to adding a row (items per second are reported for both).

#include "bench/support/BenchMain.h"
#include "controls/listbox/KestovaListbox.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int64_t kRows = 1000000;

template <typename List>
void paintOnce(List& list, QImage& image) {
  QPainter p(&image);
  list.render(&p);
}

void BM_FrameworkPaint(benchmark::State& state) {
  static fw::DesktopListBox* list = [] {
    auto* l = new fw::DesktopListBox;
    l->resize(400, 600);
    l->ColumnCount(3);
    for (int64_t i = 0; i < kRows; ++i)
      l->AddRow({QString::number(i), QStringLiteral("second"), QStringLiteral("third")});
    return l;
  }();
  list->ScrollPosition(state.range(0) ? list->RowCount() : 0);
  QImage image(400, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) paintOnce(*list, image);
}
BENCHMARK(BM_FrameworkPaint)->ArgName("bottom")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameworkAddRow(benchmark::State& state) {
  const QStringList items{QStringLiteral("an event"), QStringLiteral("its details")};
  for (auto _ : state) {
    fw::DesktopListBox list;
    list.ColumnCount(2);
    for (int64_t i = 0; i < state.range(0); ++i) list.AddRow(items);
    benchmark::DoNotOptimize(list.RowCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameworkAddRow)->Arg(100000)->Unit(benchmark::kMillisecond);

// The styled list in a shown window (opened: icons built, laid out), with
// the row hover and alternate colours of its cell painter at work.
void BM_StyledPaint(benchmark::State& state) {
  static KestovaListbox* list = [] {
    auto* window = new fw::DesktopWindow;
    window->Width(440);
    window->Height(640);
    auto* l = new KestovaListbox;
    l->EmbedWithin(window, 20, 20, 400, 600);
    window->Show();
    l->ColumnCount(3);
    l->InitialValue(QStringLiteral("Number\tSecond\tThird"));
    l->HoverEffect = KestovaListbox::HoverEffects::HeaderAndRows;
    for (int64_t i = 0; i < kRows; ++i)
      l->AddRow({QString::number(i), QStringLiteral("second"), QStringLiteral("third")});
    return l;
  }();
  list->ScrollPosition(state.range(0) ? list->ListCount() : 0);
  list->CellBackgroundColor(list->ScrollPosition() + 3, 1, fw::Color::RGB(255, 200, 0));
  QImage image(400, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) paintOnce(*list, image);
}
BENCHMARK(BM_StyledPaint)->ArgName("bottom")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StyledAddRow(benchmark::State& state) {
  const QStringList items{QStringLiteral("an event"), QStringLiteral("its details")};
  for (auto _ : state) {
    KestovaListbox list;
    list.ColumnCount(2);
    for (int64_t i = 0; i < state.range(0); ++i) list.AddRow(items);
    benchmark::DoNotOptimize(list.ListCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StyledAddRow)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The case run first pays the process's warm-up (fonts, caches): cases run
// in random order, always; a flag given on the command line still decides.
const kestova::bench::DefaultFlags interleave({"--benchmark_enable_random_interleaving=true"});

}  // namespace
