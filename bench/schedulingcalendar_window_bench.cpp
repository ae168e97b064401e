// The scheduling calendar window: its opening with the sample schedule
// (eight series among twenty events, the weekend restrictions, the day
// titles) against an opening of the same window whose calendar stays
// empty; and a month-view paint of its calendar with the schedule against
// the same calendar without. Both cases run in every round; each counter
// ratio is the median of the rounds' ratios. The wall clock is pinned to a
// Thursday the 1st, so every run draws the same month.
//
// Also: one Randomize press (its steps and the one repaint it asks for) on
// the sample schedule against the same press on an empty calendar; and
// opening the event editor from a double click until it shows, against a
// button press that shows a plain window.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "demos/schedulingcalendar/windowVuvOzodoravEdit.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopButton.h"
#include "framework/values/DateTime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

// Pins the wall clock for the life of a benchmark.
class PinnedNow {
 public:
  PinnedNow() : clock_(std::make_shared<fw::FakeClock>()), previous_(fw::System::SetClock(clock_)) {
    clock_->UnixNanoseconds(int64_t(fw::DateTime(2026, 10, 1, 11, 0).SecondsFrom1970()) * 1'000'000'000);
  }
  ~PinnedNow() { fw::System::SetClock(previous_); }

 private:
  std::shared_ptr<fw::FakeClock> clock_;
  std::shared_ptr<fw::Clock> previous_;
};

// A window, opened; with schedule False its calendar's Opening does nothing.
std::unique_ptr<windowVuvOzodorav> openWindow(bool schedule) {
  auto row = fw::New<fw::DatabaseRow>();
  // The product's row as the product table holds it, for the header.
  row->Column(QStringLiteral("name"), QStringLiteral("VuvOzodorav"));
  row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-calendar-week"));
  row->Column(QStringLiteral("release_added"), 73.0);
  row->Column(QStringLiteral("release_updated"), 0.0);
  row->Column(QStringLiteral("documentation_url"), QStringLiteral("vuvozodorav"));
  auto window = std::make_unique<windowVuvOzodorav>(row);
  if (!schedule) window->calendar()->Opening = nullptr;
  window->Show();
  QCoreApplication::processEvents();
  return window;
}

double timeOpening(bool schedule, benchmark::State& state) {
  const double start = ThreadSeconds();
  auto window = openWindow(schedule);
  const double spent = ThreadSeconds() - start;
  if (window->calendar()->LastEventIndex() != (schedule ? 19 : -1)) state.SkipWithError("the schedule is not as built");
  return spent;
}

double timePaints(KestovaVuvOzodorav* calendar, QImage& image, int times) {
  const double start = ThreadSeconds();
  for (int i = 0; i < times; ++i) {
    QPainter p(&image);
    calendar->render(&p);
  }
  return (ThreadSeconds() - start) / times;
}

}  // namespace

static void BM_CalendarWindowOpeningScheduleRatio(benchmark::State& state) {
  PinnedNow now;
  std::vector<double> ratios;
  for (auto _ : state) {
    const double with = timeOpening(true, state);
    const double without = timeOpening(false, state);
    ratios.push_back(with / without);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarWindowOpeningScheduleRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_CalendarWindowMonthPaintScheduleRatio(benchmark::State& state) {
  PinnedNow now;
  {
    auto scheduled = openWindow(true);
    auto empty = openWindow(false);
    empty->calendar()->DisplayDate(scheduled->calendar()->DisplayDate());
    QImage image(890, 445, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ratios;
    for (auto _ : state) {
      const double with = timePaints(scheduled->calendar(), image, 5);
      const double without = timePaints(empty->calendar(), image, 5);
      ratios.push_back(with / without);
    }
    state.counters["ratio"] = Median(ratios);
  }
}
BENCHMARK(BM_CalendarWindowMonthPaintScheduleRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

namespace {

// A press and the repaint it asks for.
double timeRandomize(windowVuvOzodorav& window, QImage& image) {
  const double start = ThreadSeconds();
  window.buttonRandomize()->Press();
  {
    QPainter p(&image);
    window.calendar()->render(&p);
  }
  return ThreadSeconds() - start;
}

// Closes the windows a round opened, outside the timing.
void closeOpened() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* e = dynamic_cast<windowVuvOzodoravEdit*>(top); e && !e->IsClosed()) e->Close();
  QCoreApplication::processEvents();
}

}  // namespace

static void BM_CalendarWindowRandomizeScheduleRatio(benchmark::State& state) {
  PinnedNow now;
  {
    auto scheduled = openWindow(true);
    auto empty = openWindow(false);
    QImage image(890, 445, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ratios;
    for (auto _ : state) {
      const double with = timeRandomize(*scheduled, image);
      const double without = timeRandomize(*empty, image);
      ratios.push_back(with / without);
    }
    state.counters["ratio"] = Median(ratios);
  }
}
BENCHMARK(BM_CalendarWindowRandomizeScheduleRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_CalendarEditorOpenAgainstPlainWindowRatio(benchmark::State& state) {
  PinnedNow now;
  {
    auto window = openWindow(true);
    fw::DesktopButton button(QStringLiteral("Open"));
    QPointer<fw::DesktopWindow> plain;
    button.Pressed = [&plain] {
      plain = new fw::DesktopWindow;
      plain->Width(520);
      plain->Height(300);
      plain->Show();
    };
    const auto date = fw::New<fw::DateTime>(2026, 10, 2, 10, 0);
    std::vector<double> ratios;
    for (auto _ : state) {
      double start = ThreadSeconds();
      window->calendar()->DateDoubleClicked(date);
      QCoreApplication::processEvents();
      const double editor = ThreadSeconds() - start;
      closeOpened();
      start = ThreadSeconds();
      button.Press();
      QCoreApplication::processEvents();
      const double shown = ThreadSeconds() - start;
      if (plain) plain->Close();
      QCoreApplication::processEvents();
      ratios.push_back(editor / shown);
    }
    state.counters["ratio"] = Median(ratios);
  }
}
BENCHMARK(BM_CalendarEditorOpenAgainstPlainWindowRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);
