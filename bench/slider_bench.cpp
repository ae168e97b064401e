// The slider at 400 x 40 points, scale factor 2. Ratios to read:
//  - BM_SliderPaint/<style>/<type>: one composition and paint per look
//    (the value changes each time, so the picture is composed anew);
//    Range (type 1) over Single (type 0) per style: two thumbs drawn twice
//    and merged into the mask, expected at most 2.
//  - BM_SliderHeldSteps/1000 over BM_SliderHeldSteps/100: held-press steps
//    on the fake clock, each with its 10 ms pause; the pause costs nothing
//    there, so the ratio stays near 10 (at most 11).

#include "bench/support/BenchMain.h"
#include "controls/slider/KestovaSlider.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

KestovaSlider* sharedSlider() {
  static KestovaSlider* slider = [] {
    auto* window = new fw::DesktopWindow;
    window->Width(500);
    window->Height(100);
    auto* s = new KestovaSlider;
    s->Left(10);
    s->Top(10);
    s->Width(400);
    s->Height(40);
    s->UseDefaultColors(true);
    window->AddControl(s);
    window->Show();
    QCoreApplication::processEvents();
    return s;
  }();
  return slider;
}

void BM_SliderPaint(benchmark::State& state) {
  KestovaSlider* s = sharedSlider();
  s->Style(KestovaSlider::Styles(state.range(0)));
  s->Type(KestovaSlider::Types(state.range(1)));
  s->ValueHigh(70);
  s->ValueLow(30);
  const double f = s->devicePixelRatioF();
  QImage image(int(400 * f), int(40 * f), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(f);
  int i = 0;
  for (auto _ : state) {
    s->Value(40 + (i++ % 2));  // drops the composed picture
    if (state.range(1) == 1) s->ValueHigh(70 + (i % 2));
    QPainter p(&image);
    s->render(&p);
  }
  state.SetLabel(s->StyleName(state.range(0)).toStdString());
}
BENCHMARK(BM_SliderPaint)->ArgsProduct({benchmark::CreateDenseRange(0, 8, 1), {0, 1}});

void mouse(QWidget* w, QEvent::Type type, QPointF p, Qt::MouseButtons buttons) {
  QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void BM_SliderHeldSteps(benchmark::State& state) {
  KestovaSlider* s = sharedSlider();
  s->Style(KestovaSlider::Styles::IndieDark);
  s->Type(KestovaSlider::Types::Single);
  s->SmallChange(1);
  auto clock = std::make_shared<fw::FakeClock>();
  auto previous = fw::System::SetClock(clock);
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), s->mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(s, &enter);
  const int64_t steps = state.range(0);
  for (auto _ : state) {
    s->Value(0);
    mouse(s, QEvent::MouseButtonPress, QPointF(390, 20), Qt::LeftButton);
    clock->Advance(200);
    for (int64_t i = 0; i < steps; ++i) mouse(s, QEvent::MouseMove, QPointF(390 + double(i % 2), 20), Qt::LeftButton);
    mouse(s, QEvent::MouseButtonRelease, QPointF(390, 20), Qt::NoButton);
  }
  fw::System::SetClock(previous);
}
BENCHMARK(BM_SliderHeldSteps)->Arg(100)->Arg(1000);

}  // namespace
