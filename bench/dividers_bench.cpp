// The separator, the ruler and the splitter, at scale factor 2. Ratios to
// read:
//  - BM_SplitterDragStep/1000 over /10: one drag step of a bar placed
//    directly on a window with that many controls (two of them its
//    neighbours); the step walks the window's controls, so at most 120.
//  - BM_RulerPaint/1000000000 over /0: a paint of a 575 x 25 ruler at
//    resolution 2 scrolled a billion pixels against not at all; only the
//    marks that can show are visited, so at most 1.5.
//  - BM_SeparatorStyles/1 over /0: all fifteen styles of a 316 x 15
//    separator with three colours, gradient on against off; at most 3.

#include "bench/support/BenchMain.h"
#include "controls/ruler/KestovaRuler.h"
#include "controls/separator/KestovaSeparator.h"
#include "controls/splitter/KestovaSplitter.h"
#include "framework/core/Color.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace {

const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

void mouse(QWidget* w, QEvent::Type type, QPointF p, Qt::MouseButtons buttons) {
  QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

template <typename T>
T* place(fw::ControlParent* parent, int left, int top, int width, int height) {
  T* c = new T;
  c->Left(left);
  c->Top(top);
  c->Width(width);
  c->Height(height);
  parent->AddControl(c);
  return c;
}

void paint(QWidget* w) {
  const double f = w->devicePixelRatioF();
  QImage image(int(w->width() * f), int(w->height() * f), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(f);
  QPainter p(&image);
  w->render(&p);
}

// ---- Splitter ---------------------------------------------------------------------------------

void BM_SplitterDragStep(benchmark::State& state) {
  QPointer<fw::DesktopWindow> window = new fw::DesktopWindow;
  window->Width(800);
  window->Height(600);
  place<fw::DesktopCanvas>(window, 0, 0, 395, 200);
  auto* bar = place<KestovaSplitter>(window, 395, 0, 10, 200);
  place<fw::DesktopCanvas>(window, 405, 0, 395, 200);
  // The rest below the bar's extent: walked, never resized.
  for (int64_t i = 2; i < state.range(0); ++i)
    place<fw::DesktopCanvas>(window, int(i % 40) * 20, 220 + int(i / 40) * 12, 18, 10);
  window->Show();
  QCoreApplication::processEvents();
  mouse(bar, QEvent::MouseButtonPress, QPointF(5, 100), Qt::LeftButton);
  bool right = true;
  for (auto _ : state) {
    // The bar follows the pointer, so the pointer is back at 5 each time.
    mouse(bar, QEvent::MouseMove, QPointF(right ? 6 : 4, 100), Qt::LeftButton);
    right = !right;
  }
  mouse(bar, QEvent::MouseButtonRelease, QPointF(5, 100), Qt::NoButton);
  window->Close();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_SplitterDragStep)->Arg(10)->Arg(1000);

// ---- Ruler --------------------------------------------------------------------------------------

void BM_RulerPaint(benchmark::State& state) {
  QPointer<fw::DesktopWindow> window = new fw::DesktopWindow;
  auto* ruler = place<KestovaRuler>(window, 10, 10, 575, 25);
  ruler->ImageResolution(2);
  ruler->ScrollOffset(state.range(0));
  ruler->MarkerColor(fw::Color::RGB(255, 255, 255));
  ruler->MarkerTextColor(fw::Color::RGB(255, 255, 255));
  window->Show();
  QCoreApplication::processEvents();
  for (auto _ : state) paint(ruler);
  window->Close();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_RulerPaint)->Arg(0)->Arg(1000000000);

// ---- Separator ----------------------------------------------------------------------------------

void BM_SeparatorStyles(benchmark::State& state) {
  QPointer<fw::DesktopWindow> window = new fw::DesktopWindow;
  auto* separator = place<KestovaSeparator>(window, 10, 10, 316, 15);
  separator->Colors = {fw::Color::RGB(255, 0, 0), fw::Color::RGB(0, 255, 0), fw::Color::RGB(0, 0, 255)};
  separator->IsGradient(state.range(0) != 0);
  window->Show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    for (int64_t style = 0; style < 15; ++style) {
      separator->Style(style);
      paint(separator);
    }
  }
  window->Close();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_SeparatorStyles)->Arg(0)->Arg(1);

}  // namespace
