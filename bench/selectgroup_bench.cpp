// The select group. Ratio to read:
//  - BM_SelectGroupHover/5000 over BM_SelectGroupHover/100: the pointer
//    moves from one chip to its neighbour and the group paints, in a group
//    of 5,000 chips against one of 100. Only the two chips whose look
//    changed are rendered again and only the chips in sight are drawn, so
//    the ratio stays small (at most 2).

#include "controls/selectgroup/KestovaSelectGroup.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <map>

namespace {

KestovaSelectGroup* groupOf(int count) {
  static std::map<int, KestovaSelectGroup*> groups;
  auto& g = groups[count];
  if (g) return g;
  auto* window = new fw::DesktopWindow;
  window->Width(500);
  window->Height(400);
  g = new KestovaSelectGroup;
  g->Left(10);
  g->Top(10);
  g->Width(400);
  g->Height(300);
  g->AutoHeight(false);
  for (int i = 0; i < count; ++i) g->Add(fw::New<KestovaSelectGroupItem>(QStringLiteral("Choice %1").arg(i)));
  window->AddControl(g);
  window->Show();
  QCoreApplication::processEvents();
  return g;
}

void moveTo(QWidget* w, QPointF p) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void BM_SelectGroupHover(benchmark::State& state) {
  KestovaSelectGroup* g = groupOf(int(state.range(0)));
  QImage image(g->size(), QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&image);
    g->render(&p);
  }
  const auto a = *g->ItemAt(0)->bounds, b = *g->ItemAt(1)->bounds;
  const QPointF pa(a.Center().X, a.Center().Y), pb(b.Center().X, b.Center().Y);
  QEnterEvent enter(pa, pa, g->mapToGlobal(pa));
  QApplication::sendEvent(g, &enter);
  int i = 0;
  for (auto _ : state) {
    moveTo(g, (i++ % 2) ? pa : pb);
    QPainter p(&image);
    g->render(&p);
  }
}
BENCHMARK(BM_SelectGroupHover)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
