// The pop-up menu. Ratio to read: BM_OpenPopup/100000 over /100, opening a
// pop-up (sizing the list, placing and showing the menu window, painting the
// visible rows) of 100,000 rows against 100; about 1, since the list is
// bounded by MenuHeightMax and paints only its visible rows.

#include "bench/support/BenchMain.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <map>

namespace {

KestovaPopupMenu* popupOf(int64_t rows) {
  static std::map<int64_t, KestovaPopupMenu*> made;
  KestovaPopupMenu*& menu = made[rows];
  if (!menu) {
    auto* window = new fw::DesktopWindow;
    window->Width(300);
    window->Height(200);
    menu = new KestovaPopupMenu;
    menu->Left(20);
    menu->Top(20);
    menu->Width(160);
    menu->Height(24);
    window->AddControl(menu);
    window->Show();
    for (int64_t i = 0; i < rows; ++i) menu->AddRow({QString::number(i)});
    menu->ListIndex(rows / 2);
  }
  return menu;
}

void BM_OpenPopup(benchmark::State& state) {
  KestovaPopupMenu* menu = popupOf(state.range(0));
  QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    menu->PopUp();
    QPainter p(&image);
    menu->menuListbox->render(&p);
    p.end();
    menu->menuWindow->Visible(false);
  }
}
BENCHMARK(BM_OpenPopup)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The drill-down menu. Ratio to read: BM_PaintDrillLevel/2000 over /20, a
// paint of a level of 2,000 items against 20 at the same size; about 1,
// since only the rows that can show are drawn.
KestovaDrillMenu* drillOf(int64_t rows) {
  static std::map<int64_t, KestovaDrillMenu*> made;
  KestovaDrillMenu*& menu = made[rows];
  if (!menu) {
    auto* window = new fw::DesktopWindow;
    window->Width(320);
    window->Height(320);
    menu = new KestovaDrillMenu;
    menu->Width(285);
    menu->Height(300);
    window->AddControl(menu);
    window->Show();
    for (int64_t i = 0; i < rows; ++i)
      menu->AddItem(fw::New<KestovaDrillMenuItem>(QString::number(i), nullptr, -1));
  }
  return menu;
}

void BM_PaintDrillLevel(benchmark::State& state) {
  KestovaDrillMenu* menu = drillOf(state.range(0));
  QImage image(285, 300, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&image);
    menu->render(&p);
    p.end();
  }
}
BENCHMARK(BM_PaintDrillLevel)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The case run first pays the process's warm-up (fonts, caches).
const kestova::bench::DefaultFlags interleave({"--benchmark_enable_random_interleaving=true"});

}  // namespace
