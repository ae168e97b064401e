// The tag field at scale factor 2. Ratios to read:
//  - BM_TagFieldPaint/500 over BM_TagFieldPaint/50: a paint of a 400-point
//    field holding 500 chosen tags against 50, scrolled to the middle. The
//    tags are measured once per change and only the span in view is drawn,
//    so the ratio stays small (at most 3).
//  - BM_TagFieldLayoutAndPaint/500 over /50: the same after a change that
//    lays every tag out again (each text measured once): linear in the tags.
//  - BM_TagPopupFill/10000 over BM_TagPopupFill/1000: the suggestion list
//    refilled for an empty search, every item listed: linear (at most 11).

#include "bench/support/BenchMain.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagPopup.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <map>

namespace {

const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

class Field : public KestovaTagField {
 public:
  using KestovaTagField::popup;
};

Field* fieldOf(int chosen, int known) {
  static std::map<std::pair<int, int>, Field*> fields;
  Field*& f = fields[{chosen, known}];
  if (f) return f;
  auto* window = new fw::DesktopWindow;
  window->Width(500);
  window->Height(100);
  f = new Field;
  f->Left(10);
  f->Top(10);
  f->Width(400);
  f->Height(40);
  for (int i = 0; i < chosen; ++i) f->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("tag %1").arg(i), true), false);
  for (int i = 0; i < known; ++i) f->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("item %1").arg(i), false), false);
  window->AddControl(f);
  window->Show();
  QCoreApplication::processEvents();
  f->ScrollPosition(f->ScrollMax() / 2);
  return f;
}

void paint(Field& f, benchmark::State& state, bool relayout) {
  const double s = f.devicePixelRatioF();
  QImage image(int(400 * s), int(40 * s), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(s);
  int padding = 5;
  for (auto _ : state) {
    if (relayout) f.Padding(padding = 11 - padding);
    QPainter p(&image);
    f.render(&p);
  }
  state.counters["scale"] = s;
}

void BM_TagFieldPaint(benchmark::State& state) { paint(*fieldOf(int(state.range(0)), 0), state, false); }
BENCHMARK(BM_TagFieldPaint)->Arg(50)->Arg(500);

void BM_TagFieldLayoutAndPaint(benchmark::State& state) { paint(*fieldOf(int(state.range(0)), 0), state, true); }
BENCHMARK(BM_TagFieldLayoutAndPaint)->Arg(50)->Arg(500);

void BM_TagPopupFill(benchmark::State& state) {
  Field* f = fieldOf(0, int(state.range(0)));
  for (auto _ : state) f->popup()->AddTagsToList(QString());
}
BENCHMARK(BM_TagPopupFill)->Arg(1000)->Arg(10000);

}  // namespace
