// The web calendar window's costs, each as a ratio measured side by side in
// one run:
//
// BM_CalendarWindowReadyRatio: the window made as its card makes it and
//   shown -> ControlReady of its calendar ("ready"), and on until the page
//   ran the scripts that waited for it ("settled"), against a bare calendar
//   of the same size: the cost of the window's set-up (21 sample events, the
//   daily series, about 208 DisableDay calls and the rule, all sent at
//   ready, as one batch the page draws once): settled at most 2.
//   "restrictions" is the share of the settled set-up that a bare calendar
//   given only the rule and the weekend days costs; "window_s" the window's
//   own seconds to settled, on this machine (the goal: 2 on a desktop).
// BM_CalendarAddThousandRatio: "Add 1000" pressed on a ready window until the
//   page ran the last render, against 101 sample events added the same way
//   (under one lock): about 10.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "demos/webcalendar/wndCalendar.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopButton.h"
#include "framework/values/Random.h"

#include <QElapsedTimer>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ShownWindow;
using kestova::bench::WaitUntil;

// A ready window; closed when this goes.
struct ReadyWindow {
  ReadyWindow() {
    auto row = fw::New<fw::DatabaseRow>();
    row->Column(QStringLiteral("name"), QStringLiteral("Calendar"));
    row->Column(QStringLiteral("release_added"), 46.0);
    row->Column(QStringLiteral("release_updated"), 72.0);
    row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-calendar-days"));
    row->Column(QStringLiteral("documentation_url"), QStringLiteral("calendar"));
    window = new wndCalendar(row);
    bool ready = false;
    window->kcMain()->ControlReady = [&ready] { ready = true; };
    QElapsedTimer timer;
    timer.start();
    window->Show();
    WaitUntil([&] { return ready; });
    seconds = timer.nsecsElapsed() * 1e-9;
    settle();
    settledSeconds = timer.nsecsElapsed() * 1e-9;
    window->kcMain()->ControlReady = nullptr;
  }
  ~ReadyWindow() {
    if (window) window->Close();
  }
  // Returns once the page ran every script sent before.
  void settle() { window->kcMain()->ExecuteJavaScriptSyncValue(QStringLiteral("1;"), 600000); }
  QPointer<wndCalendar> window;
  double seconds = 0;         // to ControlReady
  double settledSeconds = 0;  // and until the page ran what waited for it
};

struct Times {
  double ready = 0;
  double settled = 0;
};

// A bare calendar of the window's calendar size, shown -> ControlReady and
// until its page ran what waited; with restrictions, given the window's rule
// and weekend days first.
Times bareCalendar(bool restrictions) {
  ShownWindow s(780, 350);
  auto* calendar = new KestovaCalendar;
  calendar->Width(780);
  calendar->Height(350);
  bool ready = false;
  calendar->ControlReady = [&ready] { ready = true; };
  s.window->AddControl(calendar);
  QElapsedTimer timer;
  timer.start();
  if (restrictions) {
    const auto now = fw::DateTime::Now();
    const auto end = fw::New<fw::DateTime>(now->Year() + 1, 12, 31);
    calendar->Restriction(fw::New<KestovaCalendarRestriction>(now, end, std::vector<int64_t>{1, 2, 3, 4, 5}));
    for (auto day = now; *day < *end; day = day->AddInterval(fw::DateInterval(0, 0, 1)))
      if (day->DayOfWeek() == 1 || day->DayOfWeek() == 7) calendar->DisableDay(day);
  }
  s.window->Show();
  WaitUntil([&] { return ready; });
  Times t;
  t.ready = timer.nsecsElapsed() * 1e-9;
  calendar->ExecuteJavaScriptSyncValue(QStringLiteral("1;"), 600000);
  t.settled = timer.nsecsElapsed() * 1e-9;
  return t;
}

}  // namespace

static void BM_CalendarWindowReadyRatio(benchmark::State& state) {
  std::vector<double> ready, settled, shares, windowSeconds;
  for (auto _ : state) {
    Times window;
    {
      ReadyWindow w;
      window = {w.seconds, w.settledSeconds};
    }
    windowSeconds.push_back(window.settled);
    const Times bare = bareCalendar(false);
    const Times restricted = bareCalendar(true);
    ready.push_back(window.ready / bare.ready);
    settled.push_back(window.settled / bare.settled);
    shares.push_back(
        window.settled > bare.settled ? (restricted.settled - bare.settled) / (window.settled - bare.settled) : 0);
  }
  state.counters["ready"] = Median(ready);
  state.counters["settled"] = Median(settled);
  state.counters["restrictions"] = Median(shares);
  // This machine's seconds from the window's Show to its settled page.
  state.counters["window_s"] = Median(windowSeconds);
}
BENCHMARK(BM_CalendarWindowReadyRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_CalendarAddThousandRatio(benchmark::State& state) {
  ReadyWindow w;
  KestovaCalendar* calendar = w.window->kcMain();
  auto* add = static_cast<fw::DesktopButton*>(w.window->ControlNamed(QStringLiteral("btnAdd")));
  std::vector<double> ratios;
  for (auto _ : state) {
    calendar->RemoveAllEvents();
    w.settle();
    QElapsedTimer timer;
    timer.start();
    add->Press();
    w.settle();
    const double thousand = timer.nsecsElapsed() * 1e-9;

    calendar->RemoveAllEvents();
    w.settle();
    timer.restart();
    calendar->LockUpdate(true);
    auto random = fw::New<fw::Random>();
    for (int i = 0; i <= 100; ++i) {
      const auto start = fw::DateTime::Now()->AddInterval(fw::DateInterval(0, 0, int(random->InRange(0, 31))));
      auto e = fw::New<KestovaCalendarEvent>(QStringLiteral("Event %1").arg(i), start,
                                             start->AddInterval(fw::DateInterval(0, 0, 0, 1)));
      e->AllDay(i % 10 == 0);
      e->BackgroundColor(fw::Color::RGB(int(random->InRange(0, 255)), 80, 80));
      e->BorderColor(KestovaColors::ComplementReadable(e->BackgroundColor()));
      calendar->AddEvent(e);
    }
    calendar->LockUpdate(false);
    w.settle();
    const double hundred = timer.nsecsElapsed() * 1e-9;
    ratios.push_back(thousand / hundred);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarAddThousandRatio)->Unit(benchmark::kMillisecond)->Iterations(3);
