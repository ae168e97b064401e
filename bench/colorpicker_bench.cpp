// The colour picker controls. Ratios to read:
//  - BM_WheelPicture/2 over BM_WheelPicture/1: the wheel picture of a
//    234-point wheel at scale factor 2 (468 pixels) against 1 (234 pixels).
//    Four times the pixels, but columns are sampled every scale-factor
//    pixels, so the samples only double: expected between 2 and 4.
//  - BM_SpectrumPaint/2 over BM_SpectrumPaint/1: the spectrum of the colour
//    window (367 x 234 points) rendered at 2 against 1, what a paint of a
//    drag step costs where the spectrum is rendered anew: lines of twice the
//    length, twice as many; expected at most about 4.5.
//  - BM_SpectrumDragStep: one accepted drag step on the painted spectrum
//    (a pixel read, the 8 x 8 dot and its cursor); it renders nothing.
//  - BM_RecentAddAndSave/10000 over /1000: what OK does to the recent
//    colours (put the colour first, drop repeats, write the file) with
//    10,000 entries against 1,000. Linear: expected about 10 in CPU time;
//    the wall time adds the atomic replacement of the file (a sync), the
//    same at both sizes. BM_RecentAdd is the same without the file.

#include "bench/support/BenchMain.h"
#include "controls/colorpicker/KestovaColorSpectrum.h"
#include "controls/colorpicker/KestovaColorWheel.h"
#include "framework/graphics/Picture.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/controls/colorpicker/ColorWindowTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_WheelPicture(benchmark::State& state) {
  const double scale = double(state.range(0));
  for (auto _ : state) {
    fw::Ref<fw::Picture> wheel = KestovaColorWheel::DrawWheel(234, 234, scale);
    benchmark::DoNotOptimize(wheel.get());
  }
}
BENCHMARK(BM_WheelPicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SpectrumPaint(benchmark::State& state) {
  const int scale = int(state.range(0));
  const std::vector<fw::Color> stops = KestovaColorSpectrum::Stops();
  QImage screen(367 * scale, 234 * scale, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    fw::Ref<fw::Picture> spectrum = KestovaColorSpectrum::DrawSpectrum(stops, 367 * scale, 234 * scale);
    screen = spectrum->ToQImage();  // the copy to the screen
    benchmark::DoNotOptimize(screen.constBits());
  }
}
BENCHMARK(BM_SpectrumPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SpectrumDragStep(benchmark::State& state) {
  auto* window = new fw::DesktopWindow;
  window->Width(400);
  window->Height(260);
  auto* spectrum = new KestovaColorSpectrum;
  spectrum->Width(367);
  spectrum->Height(234);
  window->AddControl(spectrum);
  window->Show();
  QCoreApplication::processEvents();
  spectrum->grab();  // the first paint
  int64_t raised = 0;
  spectrum->Changed = [&](fw::Color) { ++raised; };
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(spectrum, &press);
  int i = 0;
  for (auto _ : state) {
    const QPointF p(10 + (i++ % 300), 100);
    QMouseEvent move(QEvent::MouseMove, p, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(spectrum, &move);
  }
  benchmark::DoNotOptimize(raised);
  window->Close();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_SpectrumDragStep);

void recentAdd(benchmark::State& state, bool save) {
  QTemporaryDir dir;
  fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, dir.path());
  auto* window = new KestovaColorPickerWindow;
  QStringList& recent = ColorPickerWindowProbe::Recent(window);
  for (int64_t i = 0; i < state.range(0); ++i) recent.append(QStringLiteral("#%1").arg(i, 6, 16, QLatin1Char('0')));
  int i = 0;
  for (auto _ : state) {
    // A colour already in the list: the list keeps its length.
    ColorPickerWindowProbe::AddAndSave(window, recent[(i++ * 7) % recent.size()].toLower(), save);
  }
  window->Close();
  QCoreApplication::processEvents();
  fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
}
void BM_RecentAddAndSave(benchmark::State& state) { recentAdd(state, true); }
BENCHMARK(BM_RecentAddAndSave)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
void BM_RecentAdd(benchmark::State& state) { recentAdd(state, false); }
BENCHMARK(BM_RecentAdd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
