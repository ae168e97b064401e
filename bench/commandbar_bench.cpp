// The command bar. Ratios to read:
//  - BM_CommandBarPaint/2000 over /200: a paint after a change that drops
//    the layout, on a bar 50 x 400 whose items mostly overflow. The layout
//    pass walks every item, but only the items that fit are drawn and the
//    overflow menu is made only when it opens, so the ratio stays far
//    below the tenfold item count.
//  - BM_CommandBarCachedPaint/1000 over /10: a paint with nothing changed,
//    the face drawn from its cache; the buttons' icons are asked whether a
//    program drew into them (one generation read each), which costs little
//    beside the paint, so the ratio stays far below the hundredfold item
//    count.
//  - BM_CommandBarHoverMove/100 over /10: one pointer move from one button
//    to the next (hit test, enter and exit, tooltip), without the paint;
//    each round checks that the move entered the button under the pointer.

#include "bench/support/BenchMain.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

KestovaCommandBar* makeBar(int items) {
  auto* window = new fw::DesktopWindow;
  window->Width(200);
  window->Height(500);
  auto* bar = new KestovaCommandBar;
  bar->Left(10);
  bar->Top(10);
  bar->Width(50);
  bar->Height(400);
  window->AddControl(bar);
  window->Show();
  QCoreApplication::processEvents();
  for (int i = 0; i < items; ++i) {
    auto icon = fw::New<fw::Picture>(50, 50);
    icon->Graphics().DrawingColor(fw::Color::RGB(0, 0, 0));
    icon->Graphics().FillRectangle(15, 15, 20, 20);
    if (i % 10 == 9) bar->Add(fw::New<KestovaCommandBarSpacer>(4, KestovaCommandBarSpacer::Types::Fixed));
    else bar->Add(fw::New<KestovaCommandBarButton>(icon, QStringLiteral("Command %1").arg(i), nullptr));
  }
  return bar;
}

void paintOnce(KestovaCommandBar& bar, QImage& image) {
  QPainter p(&image);
  bar.render(&p);
}

void moveTo(QWidget* w, QPointF p) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void BM_CommandBarPaint(benchmark::State& state) {
  KestovaCommandBar* bar = makeBar(int(state.range(0)));
  QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
  // The last item overflows: flipping it drops the layout, not what is drawn.
  const auto last = bar->Item(bar->Count() - 1);
  for (auto _ : state) {
    last->Visible(!last->Visible());
    paintOnce(*bar, image);
  }
  bar->Window()->Close();
}
BENCHMARK(BM_CommandBarPaint)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_CommandBarCachedPaint(benchmark::State& state) {
  KestovaCommandBar* bar = makeBar(int(state.range(0)));
  QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
  paintOnce(*bar, image);
  for (auto _ : state) paintOnce(*bar, image);
  bar->Window()->Close();
}
BENCHMARK(BM_CommandBarCachedPaint)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CommandBarHoverMove(benchmark::State& state) {
  KestovaCommandBar* bar = makeBar(int(state.range(0)));
  // Each move enters the button under the pointer: the first or the second.
  const KestovaCommandBar::ButtonRef first = fw::As<KestovaCommandBarButton>(bar->Item(0));
  const KestovaCommandBar::ButtonRef second = fw::As<KestovaCommandBarButton>(bar->Item(1));
  KestovaCommandBar::ButtonRef entered;
  bar->ButtonMouseEnter = [&entered](const KestovaCommandBar::ButtonRef& button) { entered = button; };
  int i = 0;
  for (auto _ : state) {
    const bool down = i++ & 1;
    moveTo(bar, QPointF(25, down ? 75 : 25));
    if (entered != (down ? second : first)) {
      state.SkipWithError("a move entered no button, or another");
      break;
    }
  }
  bar->Window()->Close();
}
BENCHMARK(BM_CommandBarHoverMove)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

