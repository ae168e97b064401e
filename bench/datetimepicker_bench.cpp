// The date-time picker's pointer moves over the Days view, each move landing
// on another day so that every one recomposes the face and paints it at once.
// Ratio to read: BM_PickerMoves/2 over BM_PickerMoves/1, 1,000 moves with
// their paints at scale factor 2 against 1 (four times the pixels): expected
// at most about 4.

#include "bench/support/BenchMain.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <benchmark/benchmark.h>

namespace {

void setScale(double scale) {
  for (QScreen* screen : QGuiApplication::screens()) QHighDpiScaling::setScreenFactor(screen, scale);
  QCoreApplication::processEvents();
}

KestovaDateTimePicker* sharedPicker() {
  static KestovaDateTimePicker* picker = [] {
    auto* window = new fw::DesktopWindow;
    window->Width(400);
    window->Height(300);
    auto* p = new KestovaDateTimePicker;
    p->Left(10);
    p->Top(10);
    p->Width(326);
    p->Height(234);
    p->Locale_Days("Su;Mo;Tu;We;Th;Fr;Sa");
    p->Locale_Months("Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec");
    p->ShowNavigation(true);
    p->ViewDate(fw::New<fw::DateTime>(2024, 5, 15, 10, 20));
    window->AddControl(p);
    window->Show();
    QCoreApplication::processEvents();
    return p;
  }();
  return picker;
}

// Counts the paints the picker receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void BM_PickerMoves(benchmark::State& state) {
  KestovaDateTimePicker* p = sharedPicker();
  setScale(double(state.range(0)));
  // Two points on two days of the grid's second row, in points.
  const QPointF points[] = {{60, 110}, {150, 110}};
  PaintCounter counter;
  p->installEventFilter(&counter);
  int i = 0;
  for (auto _ : state) {
    for (int move = 0; move < 1000; ++move) {
      const QPointF at = points[i++ % 2];
      QMouseEvent e(QEvent::MouseMove, at, p->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(p, &e);
    }
  }
  p->removeEventFilter(&counter);
  state.counters["scale"] = p->ScaleFactor();
  state.counters["paints_per_move"] = counter.paints / (1000.0 * double(state.iterations()));
  setScale(1);
}
BENCHMARK(BM_PickerMoves)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
