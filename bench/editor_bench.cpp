// The rich-text editor models' costs, each as a ratio measured side by side
// in one run, so machines compare:
//
// BM_EditorIsDirtyRatio: 1,000 IsDirty questions against 100, in one editor
//   page (each is one page round trip: about 10).
// BM_EditorFontsConstructionRatio: building the font list with 1,500
//   installed families against 150 (the families are sorted once, so about
//   10; a sorted insert per family would grow with the square).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using kestova::bench::Median;
using kestova::test::EditorTestHost;

bool waitUntil(const std::function<bool()>& cond, int milliseconds = 20000) {
  QDeadlineTimer deadline(milliseconds);
  while (!cond()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

double isDirtySeconds(EditorTestHost* host, int questions) {
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < questions; ++i) benchmark::DoNotOptimize(host->state->IsDirty());
  return double(timer.nsecsElapsed()) * 1e-9;
}

void BM_EditorIsDirtyRatio(benchmark::State& state) {
  auto window = std::make_unique<fw::DesktopWindow>();
  window->Width(600);
  window->Height(400);
  auto* host = new EditorTestHost;
  host->Width(600);
  host->Height(400);
  bool ready = false;
  host->ControlReady = [&ready] { ready = true; };
  window->AddControl(host);
  window->Show();
  if (!waitUntil([&] { return ready; })) {
    state.SkipWithError("the editor page was not ready");
    return;
  }
  std::vector<double> large;
  std::vector<double> small;
  std::vector<double> ratios;
  for (auto _ : state) {
    small.push_back(isDirtySeconds(host, 100));
    large.push_back(isDirtySeconds(host, 1000));
    ratios.push_back(large.back() / std::max(1e-9, small.back()));
  }
  state.counters["100_ms"] = Median(small) * 1000;
  state.counters["1000_ms"] = Median(large) * 1000;
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_EditorIsDirtyRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

// count family names in no particular order, with a few vertical variants.
QStringList families(int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) {
    const int scrambled = int((uint64_t(i) * 7919u) % uint64_t(count));
    names << (i % 50 == 0 ? QStringLiteral("@Vertical %1") : QStringLiteral("Family %1 Sans")).arg(scrambled);
  }
  return names;
}

double constructionSeconds(const QStringList& installed) {
  const std::optional<QStringList> previous = fw::System::SetFontList(installed);
  const double start = kestova::bench::ThreadSeconds();
  for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(fw::New<KestovaEditorFonts>());
  const double seconds = kestova::bench::ThreadSeconds() - start;
  fw::System::SetFontList(previous);
  return seconds;
}

void BM_EditorFontsConstructionRatio(benchmark::State& state) {
  const QStringList few = families(150);
  const QStringList many = families(1500);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double small = constructionSeconds(few);
    const double large = constructionSeconds(many);
    ratios.push_back(large / std::max(1e-9, small));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_EditorFontsConstructionRatio)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
