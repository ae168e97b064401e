// The whole-library paint sweep: every drawn control (the list beside the
// tests, tests/support/drawn) painted at the sweep's sizes, 0 x 0, 1 x 1,
// 1 x 300, 300 x 1 and 40,000 x 20 points, in a window of 800 x 600.
// Ratio to read: BM_PaintSweep/2 over /1, the sweep at scale factor 2
// against 1; pixels grow fourfold, so about 4.

#include "bench/support/BenchMain.h"
#include "framework/core/Barrier.h"
#include "framework/core/Color.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/drawn/DrawnControls.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <benchmark/benchmark.h>

namespace {

// The screens' own scale factor for the scope (Qt's seam for screen scaling).
class ScreenFactor {
 public:
  explicit ScreenFactor(double factor) { set(factor); }
  ~ScreenFactor() { set(1.0); }

 private:
  static void set(double factor) {
    for (QScreen* screen : QGuiApplication::screens()) QHighDpiScaling::setScreenFactor(screen, factor);
  }
};

constexpr int kSizes[][2] = {{0, 0}, {1, 1}, {1, 300}, {300, 1}, {40000, 20}};

void BM_PaintSweep(benchmark::State& state) {
  // A paint that fails at a size is part of the sweep; its report is not.
  fw::Barrier::Reporter previous = fw::Barrier::SetReporter([](const fw::RuntimeException&) { return true; });
  ScreenFactor scale(double(state.range(0)));
  QPointer<fw::DesktopWindow> window = new fw::DesktopWindow;
  window->Width(800);
  window->Height(600);
  window->HasBackgroundColor(true);
  window->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  std::vector<fw::DesktopUIControl*> controls;
  for (const kestova::test::DrawnControl& entry : kestova::test::DrawnControls()) {
    fw::DesktopUIControl* c = entry.make();
    c->Left(10);
    c->Top(10);
    c->Visible(false);
    window->AddControl(c);
    controls.push_back(c);
  }
  window->Show();
  for (auto _ : state) {
    for (fw::DesktopUIControl* c : controls) {
      c->Visible(true);
      for (const auto& size : kSizes) {
        c->Width(size[0]);
        c->Height(size[1]);
        benchmark::DoNotOptimize(window->grab());
      }
      c->Visible(false);
    }
  }
  delete window.data();
  fw::Barrier::SetReporter(std::move(previous));
}
BENCHMARK(BM_PaintSweep)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
