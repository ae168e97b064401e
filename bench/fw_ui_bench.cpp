// Plain pointer moves as a user's come: handed to the shown window by the
// window system, so Qt finds the widget under the pointer, sends Enter and
// Leave, and the window's own filters see every move. A window holds a
// container inside a container, and in the inner one a canvas beside a
// number of sibling canvases; each listens to moves, enters and exits as a
// hovering control does. Ratios to read:
//  - BM_PointerMove/100/1 over /10/1: moves back and forth between the
//    canvas and a sibling (an Exit and an Enter each), with 100 siblings
//    against 10. Finding the widget under the pointer walks the siblings,
//    for Qt's delivery and again for each control the window's pointer
//    watch has the pointer over, so the ratio grows with them; the
//    crossings themselves are the same work, so it stays far below tenfold.
//  - BM_PointerMove/100/1 over /100/0: the same moves against moves over
//    the bare window beside the containers (no control under the pointer,
//    no crossing): what hovering the nested controls costs per move.

#include "bench/support/BenchMain.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QPointF>
#include <benchmark/benchmark.h>

#include <map>
#include <utility>

namespace {

struct Scene {
  fw::DesktopWindow* window = nullptr;
  QPointF canvasPoint, siblingPoint;  // in the window
  long crossings = 0;
};

fw::DesktopCanvas* hovering(Scene& scene) {
  auto* c = new fw::DesktopCanvas;
  c->MouseMove = [](double, double) {};
  c->MouseEnter = [&scene] { ++scene.crossings; };
  c->MouseExit = [&scene] { ++scene.crossings; };
  return c;
}

// One window per sibling count, made once and left open.
Scene& sceneFor(int siblings) {
  static std::map<int, Scene> made;
  auto [it, fresh] = made.try_emplace(siblings);
  Scene& scene = it->second;
  if (!fresh) return scene;
  scene.window = new fw::DesktopWindow;
  scene.window->Width(800);
  scene.window->Height(600);
  auto* outer = new fw::DesktopContainer;
  outer->EmbedWithin(scene.window, 10, 10, 560, 580);
  auto* inner = new fw::DesktopContainer;
  inner->EmbedWithin(outer, 10, 10, 540, 560);
  fw::DesktopCanvas* canvas = hovering(scene);
  canvas->Left(10);
  canvas->Top(10);
  canvas->Width(200);
  canvas->Height(200);
  inner->AddControl(canvas);
  // The siblings in rows of ten below the canvas, each 40 x 20.
  for (int i = 0; i < siblings; ++i) {
    fw::DesktopCanvas* sibling = hovering(scene);
    sibling->Left(10 + (i % 10) * 52);
    sibling->Top(220 + (i / 10) * 30);
    sibling->Width(40);
    sibling->Height(20);
    inner->AddControl(sibling);
  }
  scene.window->Show();
  QCoreApplication::processEvents();
  scene.canvasPoint = QPointF(40, 40);    // window (20, 20) + canvas (10, 10) + 10
  scene.siblingPoint = QPointF(40, 250);  // over the first sibling
  return scene;
}

void BM_PointerMove(benchmark::State& state) {
  Scene& scene = sceneFor(int(state.range(0)));
  const bool overControls = state.range(1) != 0;
  // Over the controls: canvas and sibling in turn. Beside them: two points
  // of the bare window right of the outer container.
  const QPointF a = overControls ? scene.canvasPoint : QPointF(650, 100);
  const QPointF b = overControls ? scene.siblingPoint : QPointF(700, 300);
  QWidget* top = scene.window;
  realinput::Move(top, a);
  QCoreApplication::processEvents();
  scene.crossings = 0;
  long moves = 0;
  for (auto _ : state) {
    realinput::Move(top, (moves++ & 1) ? a : b);
    QCoreApplication::processEvents();
  }
  // Each move over the controls is one Exit and one Enter; none beside them.
  if (scene.crossings != (overControls ? 2 * moves : 0)) state.SkipWithError("crossings went astray");
  state.counters["crossings/move"] = moves ? double(scene.crossings) / double(moves) : 0.0;
}
BENCHMARK(BM_PointerMove)
    ->Args({10, 1})
    ->Args({100, 1})
    ->Args({100, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
