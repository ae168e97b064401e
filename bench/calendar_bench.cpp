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
// BM_CalendarLockedAddRatio: 1,000 AddEvent calls into a ready page, time
//   until the page ran the last render command (a page query answers after
//   every script before it), unlocked against inside LockUpdate True/False
//   (one script, one render). About 5 here: FullCalendar's own work per
//   event stays, and its 250 ms render wait draws once in either case.
// BM_CalendarImportRatio: ICSImport of 5,000 events against 500 (no page;
//   the scripts wait in the buffer): about 10.
// BM_CalendarSeriesRenderRatio: 50 daily series over a year added under the
//   lock and rendered in the month view, against 5; the page computes every
//   occurrence: about 10, nothing worse.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/web/ScriptRecorder.h"
#include "webcontrols/calendar/KestovaCalendar.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <QStringList>
#include <algorithm>
#include <memory>

namespace {

using kestova::bench::Median;

using kestova::bench::WaitUntil;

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
  WaitUntil([&] { return ready; });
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
  WaitUntil([&] { return complete; });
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

// A calendar in a shown window with its page ready.
struct ReadyPage {
  ReadyPage() : window(newWindow()) {
    calendar = new KestovaCalendar;
    calendar->Width(600);
    calendar->Height(400);
    bool ready = false;
    calendar->ControlReady = [&ready] { ready = true; };
    window->AddControl(calendar);
    window->Show();
    WaitUntil([&] { return ready; });
    calendar->ExecuteJavaScriptSyncValue(QStringLiteral("$('#inner').fullCalendar('gotoDate', '2024-01-01'); 1;"));
  }
  // Returns once the page ran every script sent before.
  void settle() { calendar->ExecuteJavaScriptSyncValue(QStringLiteral("1;"), 600000); }
  std::unique_ptr<fw::DesktopWindow> window;
  KestovaCalendar* calendar = nullptr;
};

double addEvents(ReadyPage& page, int count, bool locked) {
  KestovaCalendar& c = *page.calendar;
  c.RemoveAllEvents();
  page.settle();
  QElapsedTimer timer;
  timer.start();
  if (locked) c.LockUpdate(true);
  for (int i = 0; i < count; ++i)
    c.AddEvent(fw::New<KestovaCalendarEvent>(QStringLiteral("E%1").arg(i),
                                             fw::New<fw::DateTime>(2024, 1, 1 + i % 28, 9),
                                             fw::New<fw::DateTime>(2024, 1, 1 + i % 28, 10)));
  if (locked) c.LockUpdate(false);
  page.settle();
  return timer.nsecsElapsed() * 1e-9;
}

QString icsText(int events) {
  QStringList lines{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0")};
  for (int i = 0; i < events; ++i)
    lines << QStringLiteral("BEGIN:VEVENT") << QStringLiteral("SUMMARY:Meeting %1\\, room %2").arg(i).arg(i % 9)
          << QStringLiteral("DESCRIPTION:Notes for the meeting") << QStringLiteral("DTSTART:20240105T093000")
          << QStringLiteral("DTEND:2024-01-05T10:30:00") << QStringLiteral("COLOR:#3A87AD")
          << QStringLiteral("END:VEVENT");
  lines << QStringLiteral("END:VCALENDAR");
  return lines.join(QStringLiteral("\r\n"));
}

double importEvents(const QString& text) {
  KestovaCalendar calendar;
  fw::ScriptRecorder recorder;
  calendar.Recorder(&recorder);
  QElapsedTimer timer;
  timer.start();
  calendar.LockUpdate(true);
  calendar.ICSImport(text);
  calendar.LockUpdate(false);
  const double seconds = timer.nsecsElapsed() * 1e-9;
  calendar.Recorder(nullptr);
  return seconds;
}

double renderSeries(ReadyPage& page, int count) {
  KestovaCalendar& c = *page.calendar;
  c.RemoveAllEvents();
  page.settle();
  QElapsedTimer timer;
  timer.start();
  c.LockUpdate(true);
  for (int i = 0; i < count; ++i)
    c.AddEvent(fw::New<KestovaCalendarEvent>(
        QStringLiteral("S%1").arg(i), fw::New<fw::DateTime>(2024, 1, 1, 8 + i % 10),
        fw::New<fw::DateTime>(2024, 12, 31, 9 + i % 10), KestovaCalendarEvent::RepeatFrequencies::Daily, 1,
        fw::Color::RGB(58, 135, 173), fw::Color::RGB(58, 135, 173), fw::Color::RGB(255, 255, 255)));
  c.LockUpdate(false);
  page.settle();
  return timer.nsecsElapsed() * 1e-9;
}

}  // namespace

static void BM_CalendarLockedAddRatio(benchmark::State& state) {
  ReadyPage page;
  std::vector<double> ratios;
  for (auto _ : state) {
    const double unlocked = addEvents(page, 1000, false);
    const double locked = addEvents(page, 1000, true);
    ratios.push_back(unlocked / locked);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarLockedAddRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_CalendarImportRatio(benchmark::State& state) {
  const QString many = icsText(5000), few = icsText(500);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double big = importEvents(many);
    const double small = importEvents(few);
    ratios.push_back(big / small);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarImportRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_CalendarSeriesRenderRatio(benchmark::State& state) {
  ReadyPage page;
  std::vector<double> ratios;
  for (auto _ : state) {
    const double many = renderSeries(page, 50);
    const double few = renderSeries(page, 5);
    ratios.push_back(many / few);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarSeriesRenderRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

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
