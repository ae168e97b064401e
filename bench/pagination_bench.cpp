// The page navigation strip. Ratio to read:
//  - BM_PaginationPaint/100000 over BM_PaginationPaint/50: a full
//    composition (the page changes between paints, so nothing cached is
//    reused) with 100,000 pages against 50. Only the pages the bar places
//    are drawn, so the ratio stays near 1.

#include "controls/pagination/KestovaPagination.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

KestovaPagination* sharedPager() {
  static KestovaPagination* pager = [] {
    auto* window = new fw::DesktopWindow;
    window->Width(600);
    window->Height(100);
    auto* p = new KestovaPagination;
    p->Left(10);
    p->Top(10);
    p->Width(500);
    p->Height(35);
    window->AddControl(p);
    window->Show();
    QCoreApplication::processEvents();
    return p;
  }();
  return pager;
}

void BM_PaginationPaint(benchmark::State& state) {
  KestovaPagination* pager = sharedPager();
  pager->NumberOfPages(state.range(0));
  QImage image(pager->size(), QImage::Format_ARGB32_Premultiplied);
  int i = 0;
  for (auto _ : state) {
    pager->CurrentPage((i++ & 1) ? 20 : 21);
    QPainter p(&image);
    pager->render(&p);
  }
}
BENCHMARK(BM_PaginationPaint)->Arg(50)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  QApplication::setFont(font);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
