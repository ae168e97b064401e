// The web calendar's costs, each as a ratio measured side by side in one run:
//
// BM_CalendarFirstPaintRatio: window shown -> ControlReady of the calendar
//   (its page carries about 3 MB of sheets and libraries) against the kit's
//   bare viewer loading an empty page -> DocumentComplete.
// BM_CalendarDisableDayRatio: DisableDay for 200 days before the page is
//   ready against 20, up to the end of the ready handshake that sends the
//   buffered scripts, each less the same run without days. Each call
//   resends the whole list, so the script bytes grow with the square of the
//   days ("bytes", about 100); "time" is the ratio of the calls plus the
//   handshake.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/web/ScriptRecorder.h"
#include "webcontrols/calendar/KestovaCalendar.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using kestova::bench::Median;

bool waitUntil(const std::function<bool()>& cond, int milliseconds = 30000) {
  QDeadlineTimer deadline(milliseconds);
  while (!cond()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

std::unique_ptr<fw::DesktopWindow> newWindow() {
  auto window = std::make_unique<fw::DesktopWindow>();
  window->Width(600);
  window->Height(400);
  return window;
}

double showCalendar() {
  auto window = newWindow();
  auto* calendar = new KestovaCalendar;
  calendar->Width(600);
  calendar->Height(400);
  bool ready = false;
  calendar->ControlReady = [&ready] { ready = true; };
  window->AddControl(calendar);
  QElapsedTimer timer;
  timer.start();
  window->Show();
  waitUntil([&] { return ready; });
  return timer.nsecsElapsed() * 1e-9;
}

double showBareViewer() {
  auto window = newWindow();
  auto* viewer = new fw::DesktopHTMLViewer;
  viewer->Width(600);
  viewer->Height(400);
  bool complete = false;
  viewer->DocumentComplete = [&complete](const QString&) { complete = true; };
  window->AddControl(viewer);
  QElapsedTimer timer;
  timer.start();
  window->Show();
  viewer->LoadPage(
      QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                     "<title></title>\n</head>\n<body><div id='c'></div></body>\n</html>\n"));
  waitUntil([&] { return complete; });
  return timer.nsecsElapsed() * 1e-9;
}

// A calendar whose page reports ready on the benchmark's word.
class ReadyOnCall : public KestovaCalendar {
 public:
  void reportReady() {
    onJavaScriptRequest(QStringLiteral("ready"), {}, QUrl::fromLocalFile(PageFile()->NativePath()).toString());
  }
};

struct Disabled {
  double seconds = 0;
  double bytes = 0;
};

// days DisableDay calls before ready, then the handshake; the page's
// scripts go to a recorder, so only the control's side is timed.
Disabled disableDays(int days) {
  auto window = newWindow();
  auto* calendar = new ReadyOnCall;
  fw::ScriptRecorder recorder;
  calendar->Recorder(&recorder);
  window->AddControl(calendar);
  window->Show();
  const auto first = fw::New<fw::DateTime>(2024, 1, 1);
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < days; ++i) calendar->DisableDay(first->AddInterval(fw::DateInterval(0, 0, i)));
  calendar->reportReady();
  Disabled result;
  result.seconds = timer.nsecsElapsed() * 1e-9;
  for (const QString& text : recorder.Texts()) result.bytes += double(text.toUtf8().size());
  calendar->Recorder(nullptr);
  return result;
}

}  // namespace

static void BM_CalendarFirstPaintRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    const double calendar = showCalendar();
    const double viewer = showBareViewer();
    ratios.push_back(calendar / viewer);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarFirstPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_CalendarDisableDayRatio(benchmark::State& state) {
  std::vector<double> time;
  std::vector<double> bytes;
  for (auto _ : state) {
    // Less what the handshake sends and costs without any day.
    const Disabled none = disableDays(0);
    const Disabled many = disableDays(200);
    const Disabled few = disableDays(20);
    time.push_back((many.seconds - none.seconds) / std::max(1e-9, few.seconds - none.seconds));
    bytes.push_back((many.bytes - none.bytes) / (few.bytes - none.bytes));
  }
  state.counters["time"] = Median(time);
  state.counters["bytes"] = Median(bytes);
}
BENCHMARK(BM_CalendarDisableDayRatio)->Unit(benchmark::kMillisecond)->Iterations(5);
