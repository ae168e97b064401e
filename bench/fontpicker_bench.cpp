// The font picker at 281 x 600 points with 500 and 5,000 injected fonts
// (no favourites or recents, so the all-fonts list fills the control).
// Ratios to read:
//  - BM_FontPickerFirstPaint over BM_FontPickerScrolledPaint, per count: a
//    paint that renders every visible row (font size search, icons; the
//    "rows" counter) against one after scrolling by a row with every row
//    cached (rows 0). Both share the cost of composing and showing the
//    whole face; the row renders are the difference.
//  - BM_FontPickerPointerMoves/5000 over /500: 1,000 moves between two
//    rows at the end of the list; the hit test walks the font list, so
//    about 10 (linear).

#include "bench/support/BenchMain.h"
#include "controls/fontpicker/KestovaFontPicker.h"
#include "framework/core/System.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

namespace {

class BenchPicker : public KestovaFontPicker {
 public:
  void DropRows() {
    for (int i = 0; i < Count(); ++i) Item(i)->Image = nullptr;
  }
  void Scroll(int row) { allScrollPosition(row); }
  void Move(double x, double y) { onMouseMove(x, y); }
  double RowsTop() { return layout().all.bounds.Top; }
  int64_t Renders() const { return RowRenders(); }
};

BenchPicker* picker(int fonts) {
  static QTemporaryDir data;
  static std::map<int, BenchPicker*> made;
  if (BenchPicker* p = made[fonts]) return p;
  fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, data.path());
  QStringList names;
  for (int i = 0; i < fonts; ++i) names.push_back(QStringLiteral("Font %1").arg(i, 4, 10, QLatin1Char('0')));
  fw::System::SetFontList(names);
  auto* window = new fw::DesktopWindow;
  window->Width(300);
  window->Height(620);
  auto* p = new BenchPicker;
  p->Left(10);
  p->Top(10);
  p->Width(281);
  p->Height(600);
  window->AddControl(p);
  window->Show();
  QCoreApplication::processEvents();
  made[fonts] = p;
  return p;
}

void paint(BenchPicker* p, QImage& image) {
  QPainter painter(&image);
  p->render(&painter);
}

void BM_FontPickerFirstPaint(benchmark::State& state) {
  BenchPicker* p = picker(int(state.range(0)));
  QImage image(281, 600, QImage::Format_ARGB32_Premultiplied);
  int row = 0;
  const int64_t before = p->Renders();
  for (auto _ : state) {
    p->DropRows();
    p->Scroll(row++ % 2);
    paint(p, image);
  }
  state.counters["rows"] = benchmark::Counter(double(p->Renders() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FontPickerFirstPaint)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_FontPickerScrolledPaint(benchmark::State& state) {
  BenchPicker* p = picker(int(state.range(0)));
  QImage image(281, 600, QImage::Format_ARGB32_Premultiplied);
  p->Scroll(0);
  paint(p, image);
  p->Scroll(1);
  paint(p, image);
  int row = 0;
  const int64_t before = p->Renders();
  for (auto _ : state) {
    p->Scroll(row++ % 2);
    paint(p, image);
  }
  state.counters["rows"] = benchmark::Counter(double(p->Renders() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FontPickerScrolledPaint)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_FontPickerPointerMoves(benchmark::State& state) {
  BenchPicker* p = picker(int(state.range(0)));
  // At the end of the list: the hit test finds the rows there after
  // walking the whole font list.
  p->Scroll(p->Count());
  const double top = p->RowsTop();
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) p->Move(100, top + 12 + 24 * (i % 2));
}
BENCHMARK(BM_FontPickerPointerMoves)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
