// The switch and the segmented button, composed at scale factor 2. Ratios
// to read:
//  - BM_SwitchCompose/<style>: one composition of an 80 x 29 switch per look
//    (background, mask, knob, captions); Outset measures its captions for
//    the track ends as well and should stay within 3 times ThreeD (0).
//  - BM_SegButtonCompose/90 over /9: measuring and painting the whole row;
//    ten times the segments should cost at most 12 times as much.

#include "bench/support/BenchMain.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/switch/KestovaSwitch.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

fw::DesktopWindow* sharedWindow() {
  static fw::DesktopWindow* window = [] {
    auto* w = new fw::DesktopWindow;
    w->Width(900);
    w->Height(200);
    w->Show();
    QCoreApplication::processEvents();
    return w;
  }();
  return window;
}

class BenchSwitch : public KestovaSwitch {
 public:
  using KestovaSwitch::Repaint;
};

class BenchSegButton : public KestovaSegButton {
 public:
  // A full paint: the widths measured anew, then the row drawn.
  fw::Ref<fw::Picture> Compose() {
    invalidate(KestovaSuite::Dirty::Layout);
    return linuxRepaint();
  }
};

void BM_SwitchCompose(benchmark::State& state) {
  static BenchSwitch* s = [] {
    auto* c = new BenchSwitch;
    c->Left(10);
    c->Top(10);
    c->Width(80);
    c->Height(29);
    c->TrueText("ON");
    c->FalseText("OFF");
    c->TextSize(10);
    c->Bold(true);
    sharedWindow()->AddControl(c);
    QCoreApplication::processEvents();
    return c;
  }();
  s->Style(KestovaSwitch::Styles(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(s->Repaint());
}
BENCHMARK(BM_SwitchCompose)->DenseRange(0, 5);

void BM_SegButtonCompose(benchmark::State& state) {
  auto* b = new BenchSegButton;
  b->Left(10);
  b->Top(60);
  b->Width(860);
  b->Height(24);
  sharedWindow()->AddControl(b);
  QCoreApplication::processEvents();
  for (int64_t i = 0; i < state.range(0); ++i) b->AddItem(fw::New<KestovaSegButtonItem>(
      QStringLiteral("Item %1").arg(i), nullptr, fw::Variant()));
  b->Item(1)->Value(true);
  for (auto _ : state) benchmark::DoNotOptimize(b->Compose());
  b->Close();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_SegButtonCompose)->Arg(9)->Arg(90);

}  // namespace
