// The signature pad. Ratios to read:
//  - BM_SignatureRender/10000 over /1000: rendering every segment of the
//    strokes anew (toPicture, what a change of the drawing costs); linear
//    in the points, so at most about 10x.
//  - BM_SignaturePaint/10000 over /1000: a paint with the drawing
//    unchanged, which draws the cached picture; about 1x.

#include "bench/support/BenchMain.h"
#include "controls/signature/KestovaSignature.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <map>

namespace {

void send(QWidget* w, QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A pad of 300 x 150 points holding `points` points in strokes of 100,
// written through the pointer in drag capture.
KestovaSignature* pad(int points) {
  static std::map<int, KestovaSignature*> pads;
  KestovaSignature*& p = pads[points];
  if (p) return p;
  auto* window = new fw::DesktopWindow;
  window->Width(400);
  window->Height(300);
  p = new KestovaSignature;
  p->Width(300);
  p->Height(150);
  p->CaptureMethod(KestovaSignature::Methods::DragEvent);
  window->AddControl(p);
  window->Show();
  for (int i = 0; i < points; ++i) {
    if (i % 100 == 0) send(p, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    // Every stroke the same zigzag, so each point costs alike.
    const int j = i % 100;
    const double x = 10 + (j * 7) % 280, y = 10 + (j * 13) % 130;
    send(p, QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::LeftButton);
    if (i % 100 == 99) send(p, QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
  }
  QCoreApplication::processEvents();
  return p;
}

void BM_SignatureRender(benchmark::State& state) {
  KestovaSignature* p = pad(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(p->toPicture(true, true, true, fw::Color::RGB(0, 0, 0)));
}
BENCHMARK(BM_SignatureRender)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SignaturePaint(benchmark::State& state) {
  KestovaSignature* p = pad(int(state.range(0)));
  QImage image(p->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    p->render(&painter);
  }
}
BENCHMARK(BM_SignaturePaint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

