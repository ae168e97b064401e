// The image well at scale factor 2. Ratio to read:
//  - BM_ImageWellRepaint/1 over /0: rebuilding the 1600 x 1200 pixel
//    buffer of an 800 x 600 point well with the grid on (GridSize 5)
//    against off, a picture of 400 x 300 points being moved each time;
//    at most 3x.

#include "bench/support/BenchMain.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

KestovaImageWell* sharedWell() {
  static KestovaImageWell* well = [] {
    auto* window = new fw::DesktopWindow;
    window->Width(900);
    window->Height(700);
    auto* w = new KestovaImageWell;
    w->Width(800);
    w->Height(600);
    auto picture = fw::New<fw::Picture>(400, 300);
    picture->Graphics().DrawingColor(fw::Color::RGB(40, 120, 200));
    picture->Graphics().FillOval(0, 0, 400, 300);
    w->Image(picture);
    w->GridColor(fw::Color::RGB(255, 255, 255));
    w->GridOpacity(40);
    window->AddControl(w);
    window->Show();
    QCoreApplication::processEvents();
    return w;
  }();
  return well;
}

void BM_ImageWellRepaint(benchmark::State& state) {
  KestovaImageWell* well = sharedWell();
  well->ShowGrid(state.range(0) != 0);
  QImage image(well->size() * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  int i = 0;
  for (auto _ : state) {
    well->ImageX(100 + (i++ & 1));  // the buffer is drawn again
    QPainter painter(&image);
    well->render(&painter);
  }
}
BENCHMARK(BM_ImageWellRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The image well is measured at scale factor 2.
const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

}  // namespace
