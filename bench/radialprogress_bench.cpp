// The radial gauge and the spinner at scale factor 2. Ratios to read:
//  - BM_GaugeRepaint/<style>/400 over /100: one whole repaint per look at a
//    side of 400 points against 100; the work grows with the area, so the
//    ratio should stay at most 16.
//  - BM_SpinnerFrame/<type>/400 over /100: one frame per animation type on
//    a 400 x 400 spinner against 100 x 100, at most 16 for the same reason.

#include "bench/support/BenchMain.h"
#include "controls/radialprogress/KestovaRadialProgress.h"
#include "controls/radialprogress/KestovaSpinner.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

fw::DesktopWindow* sharedWindow() {
  static fw::DesktopWindow* window = [] {
    auto* w = new fw::DesktopWindow;
    w->Width(900);
    w->Height(900);
    w->Show();
    QCoreApplication::processEvents();
    return w;
  }();
  return window;
}

template <typename T>
T* placed(int side) {
  auto* c = new T;
  c->Left(10);
  c->Top(10);
  c->Width(side);
  c->Height(side);
  sharedWindow()->AddControl(c);
  QCoreApplication::processEvents();
  return c;
}

void paint(QWidget& control, int side, benchmark::State& state) {
  const double s = control.devicePixelRatioF();
  QImage image(int(side * s), int(side * s), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(s);
  for (auto _ : state) {
    QPainter p(&image);
    control.render(&p);
  }
}

void BM_GaugeRepaint(benchmark::State& state) {
  const int side = int(state.range(1));
  auto* gauge = placed<KestovaRadialProgress>(side);
  gauge->Style(state.range(0));
  gauge->Value(60);
  gauge->ShowText(true);
  paint(*gauge, side, state);
  delete gauge;
}
BENCHMARK(BM_GaugeRepaint)->ArgsProduct({benchmark::CreateDenseRange(0, 8, 1), {100, 400}});

class FrameProbe : public KestovaSpinner {
 public:
  using KestovaSpinner::currentValue;
};

void BM_SpinnerFrame(benchmark::State& state) {
  const int side = int(state.range(1));
  auto* spinner = placed<FrameProbe>(side);
  auto icon = fw::New<fw::Picture>(64, 64);
  icon->Graphics().DrawingColor(fw::Color::RGB(0, 0, 0));
  icon->Graphics().FillOval(8, 8, 48, 48);
  spinner->Icon(icon);
  spinner->AnimationType(state.range(0));
  spinner->currentValue(state.range(0) == 0 ? 30 : 40);  // a turned, scaled or shaded frame
  paint(*spinner, side, state);
  delete spinner;
}
BENCHMARK(BM_SpinnerFrame)->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {100, 400}});

}  // namespace
