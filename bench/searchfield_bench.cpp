// The search field, painted at 408 x 39 points at scale factor 2. Ratio to
// read: BM_SearchFieldPaintIcons over BM_SearchFieldPaintNoIcons, the same
// box with its three icons (history, caret, clear button) against one drawn
// while the SVG service is not ready, so without icons. The field keeps the
// icons it rendered, so the ratio should stay at most 1.5.

#include "bench/support/BenchMain.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

KestovaSearchField* makeField(fw::DesktopWindow* window, int top) {
  auto* f = new KestovaSearchField;
  f->Left(10);
  f->Top(top);
  f->Width(408);
  f->Height(39);
  f->Text(QStringLiteral("apple pie"));
  f->Hint(QStringLiteral("Search"));
  window->AddControl(f);
  f->AddHistory(QStringLiteral("apple"), QStringLiteral("apple pie"));
  return f;
}

fw::DesktopWindow* sharedWindow() {
  static fw::DesktopWindow* window = [] {
    auto* w = new fw::DesktopWindow;
    w->Width(500);
    w->Height(200);
    w->Show();
    QCoreApplication::processEvents();
    return w;
  }();
  return window;
}

void paint(KestovaSearchField& field, benchmark::State& state) {
  const double s = field.devicePixelRatioF();
  QImage image(int(408 * s), int(39 * s), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(s);
  for (auto _ : state) {
    QPainter p(&image);
    field.render(&p);
  }
}

void BM_SearchFieldPaintIcons(benchmark::State& state) {
  static KestovaSearchField* field = makeField(sharedWindow(), 10);
  paint(*field, state);
}
BENCHMARK(BM_SearchFieldPaintIcons);

void BM_SearchFieldPaintNoIcons(benchmark::State& state) {
  static KestovaSearchField* field = makeField(sharedWindow(), 100);
  KestovaSVG::IsInitialized(false);
  paint(*field, state);
  KestovaSVG::IsInitialized(true);
}
BENCHMARK(BM_SearchFieldPaintNoIcons);

}  // namespace
