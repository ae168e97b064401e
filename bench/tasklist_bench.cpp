// The task list at 300 x 400 points, scale factor 2; cards with a title and
// two lines of content (about 8 in view). Ratios to read:
//  - BM_TaskListPaintFresh/1000 over /100: a paint after a card changed,
//    which measures that card again and places every card (linear at
//    worst: at most about 11).
//  - BM_TaskListPaintFresh/8 over /1000: the share of a fresh paint that the
//    cards out of view cost (placing only; they are neither measured again
//    nor drawn) is 1 - that ratio.
//  - BM_TaskListPaintCached/1000 over /100: a paint with nothing changed
//    (a hover or a scroll), the layout kept: near 1.

#include "bench/support/BenchMain.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

KestovaTaskList* listWith(int64_t cards) {
  static fw::DesktopWindow* window = nullptr;
  static KestovaTaskList* list = nullptr;
  if (!window) {
    window = new fw::DesktopWindow;
    window->Width(320);
    window->Height(420);
    list = new KestovaTaskList;
    list->Left(10);
    list->Top(10);
    list->Width(300);
    list->Height(400);
    window->AddControl(list);
    window->Show();
    QCoreApplication::processEvents();
  }
  list->RemoveAll();
  for (int64_t i = 0; i < cards; ++i)
    list->AddItem(fw::New<KestovaTaskListItem>(QStringLiteral("Task %1").arg(i),
                                               QStringLiteral("Call the printer about the proofs\nand the paper"),
                                               true, true));
  return list;
}

void paint(benchmark::State& state, bool fresh) {
  KestovaTaskList* list = listWith(state.range(0));
  const double f = list->devicePixelRatioF();
  QImage image(int(300 * f), int(400 * f), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(f);
  int i = 0;
  for (auto _ : state) {
    if (fresh) list->Item(0)->Title(QStringLiteral("Task %1").arg(i++ % 2));  // drops the measure
    QPainter p(&image);
    list->render(&p);
  }
  state.SetComplexityN(state.range(0));
}

void BM_TaskListPaintFresh(benchmark::State& state) { paint(state, true); }
void BM_TaskListPaintCached(benchmark::State& state) { paint(state, false); }

BENCHMARK(BM_TaskListPaintFresh)->Arg(8)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaskListPaintCached)->Arg(8)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
