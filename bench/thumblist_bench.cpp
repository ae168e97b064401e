// The thumbnail list. Two ratios, each measured side by side: both cases in
// every round, the counter ratio the median of the rounds' ratios.
//
// BM_ThumbListPaintRatio: a paint after a scroll step (the layout walks
// every item again; the surfaces stay) of a grid of 10,000 thumbnails over
// one of 1,000. Only the thumbnails in view are drawn, and the walk is
// cheap next to that drawing: about 2 (a paint drawing every thumbnail
// would be about 10).
//
// BM_ThumbListDirectoryRatio: AddDirectory of a folder of 200 generated
// pictures over one of 20 (reading, decoding and making the items; no
// paint). About 10.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/ScrolledPaintRatio.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopWindow.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

KestovaThumbList* makeList(fw::DesktopWindow* window, int items) {
  window->Width(420);
  window->Height(420);
  auto* list = new KestovaThumbList;
  list->Width(400);
  list->Height(400);
  window->AddControl(list);
  window->Show();
  auto picture = fw::New<fw::Picture>(16, 16);
  std::vector<fw::Ref<KestovaThumbListItem>> all;
  for (int i = 0; i < items; ++i)
    all.push_back(fw::New<KestovaThumbListItem>(picture, QStringLiteral("Picture %1").arg(i)));
  list->AddItems(all);
  return list;
}

// Processor seconds per paint over `times` paints, each after a one-point scroll.
// A folder of n small pictures.
void fillFolder(const QString& path, int n) {
  auto picture = fw::New<fw::Picture>(32, 32);
  picture->Graphics().DrawingColor(fw::Color::RGB(30, 90, 200));
  picture->Graphics().FillOval(2, 2, 28, 28);
  for (int i = 0; i < n; ++i) picture->Save(path + QStringLiteral("/p%1.png").arg(i));
}

// Processor seconds of one import.
double timeImport(fw::DesktopWindow* window, const QString& path) {
  auto* list = new KestovaThumbList;
  window->AddControl(list);
  const double start = ThreadSeconds();
  list->AddDirectory(fw::New<fw::FolderItem>(path), false);
  const double spent = ThreadSeconds() - start;
  delete list;
  return spent;
}

}  // namespace

static void BM_ThumbListPaintRatio(benchmark::State& state) {
  kestova::bench::ScrolledPaintRatio(state, 1000, 10000, makeList, [](KestovaThumbList* c) { return c->scrollbarV(); });
}
BENCHMARK(BM_ThumbListPaintRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_ThumbListDirectoryRatio(benchmark::State& state) {
  QTemporaryDir few, many;
  fillFolder(few.path(), 20);
  fillFolder(many.path(), 200);
  fw::DesktopWindow window;
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeImport(&window, many.path()) / timeImport(&window, few.path()));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_ThumbListDirectoryRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);
