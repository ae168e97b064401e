// Start of the main window, as the user waits for it: from starting the
// process to the first complete paint of the window with all 95 product
// cards on the wall (bench_start_main: the demonstration program's start,
// ended right after that paint; see start_probe.cpp), against a bare Qt
// window of the same size (650 x 716) started the same way
// (bench_start_bare).
//
//   Cold  the program's first start: a fresh copy of the shipped resources
//         (an empty icon cache) and empty settings folders.
//   Warm  a start after another one in the same folders, with the cache as
//         that start left it.
//   Bare  the bare window alone.
//
// BM_FirstWebWindowOpen: after the main window's first complete paint (a
// warm start), the web calendar's card pressed (the process's first web
// window) until the calendar's page has loaded: web_window_ms, the figure to
// compare between builds; the start's vs_bare is given again.
//
// Each start of the main window is paired with a start of the bare window
// right before it; the counter vs_bare (the main window's time over the
// bare window's) is the figure to read, a ratio that means the same on any
// machine. first_paint_ms and first_paint_vs_bare give the same for the
// window's first paint only (its exposure), before what that paint asked
// for (the cards fitting their heights, the wall's deferred layout). The
// children run on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise (on an X server, QT_QPA_PLATFORM=xcb, a window's native window
// and what replaces it count too). peak_mib and bare_peak_mib are the
// highest peak resident memory of the starts up to their first complete
// paint (the program's own process, as the probe reads it).
//
// Each measure runs with two font sets:
//
//   PinnedFonts   the tests' font configuration (tests/support/fonts.conf:
//                 the fonts the set-up installs), the same on every machine.
//   MachineFonts  the machine's own configuration and every font installed,
//                 as a user runs the program. The font engines' matches cost
//                 more with every font installed, so this is the figure a
//                 user sees; the counter fonts says how many there were.

#include "bench/support/BenchMain.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

namespace {

QString gBuiltResources;

int64_t now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

enum class Fonts { Pinned, Machine };

// The folders one run of the program sees: its resources (with the product
// database and icon cache) and its settings, so that no start reads what an
// earlier benchmark or the user's own runs left; and the fonts it sees.
struct RunFolders {
  explicit RunFolders(Fonts fonts) : fonts(fonts) {
    QDir().mkpath(root.filePath(QStringLiteral("resources")));
    for (const QString& name : QDir(gBuiltResources).entryList(QDir::Files))
      QFile::copy(QDir(gBuiltResources).absoluteFilePath(name), resources() + QLatin1Char('/') + name);
  }
  QString resources() const { return root.filePath(QStringLiteral("resources")); }
  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
      const QString path = root.filePath(QString::fromLatin1(var));
      QDir().mkpath(path);
      env.insert(QString::fromLatin1(var), path);
    }
    if (fonts == Fonts::Pinned)
      env.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(KESTOVA_TEST_FONTS_CONF));
    else
      env.remove(QStringLiteral("FONTCONFIG_FILE"));
    return env;
  }
  Fonts fonts;
  QTemporaryDir root;
};

// How many fonts a start with these folders' font set sees (fc-list's
// count; 0 when fc-list is missing).
int fontCount(const RunFolders& folders) {
  QProcess list;
  list.setProcessEnvironment(folders.environment());
  list.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("file")});
  if (!list.waitForFinished(30000) || list.exitCode() != 0) return 0;
  return int(list.readAllStandardOutput().count('\n'));
}

struct Start {
  double complete = 0;  // seconds to the end of the first complete paint
  double first = 0;     // seconds to the end of the window's first paint
  double opening = 0;   // with a product to open: seconds from asking for its window to its page loaded
  double peakMiB = 0;   // peak resident memory up to the first complete paint
};

// One start of the program, opening the product's window after the first
// complete paint when one is named; nothing when it failed.
std::optional<Start> start(const char* program, const RunFolders& folders, const QString& product = {}) {
  QProcess child;
  QProcessEnvironment env = folders.environment();
  if (!product.isEmpty()) env.insert(QStringLiteral("KESTOVA_PROBE_OPEN"), product);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const QStringList args = {folders.resources()};
  const int64_t begin = now();
  child.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(program), args);
  if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
    return std::nullopt;
  const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
  bool ok = false;
  const int64_t completeEnd = fields.value(0).toLongLong(&ok);
  bool firstOk = false;
  const int64_t firstEnd = fields.value(1).toLongLong(&firstOk);
  if (!ok || !firstOk || completeEnd <= begin || firstEnd <= begin) return std::nullopt;
  Start result{double(completeEnd - begin) * 1e-9, double(firstEnd - begin) * 1e-9};
  result.peakMiB = fields.value(3).toDouble() / 1024;
  if (!product.isEmpty()) {
    bool askedOk = false, loadedOk = false;
    const int64_t asked = fields.value(4).toLongLong(&askedOk);
    const int64_t loaded = fields.value(5).toLongLong(&loadedOk);
    if (!askedOk || !loadedOk || loaded < asked) return std::nullopt;
    result.opening = double(loaded - asked) * 1e-9;
  }
  return result;
}

enum class Cache { Cold, Warm };

void startMainWindow(benchmark::State& state, Cache cache, Fonts fonts) {
  std::unique_ptr<RunFolders> folders;
  if (cache == Cache::Warm) {
    folders = std::make_unique<RunFolders>(fonts);
    if (!start("bench_start_main", *folders)) return state.SkipWithError("the main window did not start");
  }
  double mainTotal = 0, bareTotal = 0, mainFirstTotal = 0, bareFirstTotal = 0, mainPeak = 0, barePeak = 0;
  for (auto _ : state) {
    if (cache == Cache::Cold) folders = std::make_unique<RunFolders>(fonts);
    const std::optional<Start> bare = start("bench_start_bare", *folders);
    const std::optional<Start> main = start("bench_start_main", *folders);
    if (!bare || !main) {
      state.SkipWithError("a start failed or did not paint the whole window");
      break;
    }
    state.SetIterationTime(main->complete);
    mainTotal += main->complete;
    bareTotal += bare->complete;
    mainFirstTotal += main->first;
    bareFirstTotal += bare->first;
    mainPeak = std::max(mainPeak, main->peakMiB);
    barePeak = std::max(barePeak, bare->peakMiB);
  }
  if (bareTotal > 0 && bareFirstTotal > 0) {
    const double n = double(state.iterations());
    state.counters["vs_bare"] = mainTotal / bareTotal;
    state.counters["bare_ms"] = bareTotal * 1e3 / n;
    state.counters["first_paint_ms"] = mainFirstTotal * 1e3 / n;
    state.counters["first_paint_vs_bare"] = mainFirstTotal / bareFirstTotal;
    state.counters["peak_mib"] = mainPeak;
    state.counters["bare_peak_mib"] = barePeak;
    state.counters["fonts"] = fontCount(*folders);
  }
}

void BM_MainWindowStart_Cold_PinnedFonts(benchmark::State& state) {
  startMainWindow(state, Cache::Cold, Fonts::Pinned);
}

void BM_MainWindowStart_Warm_PinnedFonts(benchmark::State& state) {
  startMainWindow(state, Cache::Warm, Fonts::Pinned);
}

void BM_MainWindowStart_Cold_MachineFonts(benchmark::State& state) {
  startMainWindow(state, Cache::Cold, Fonts::Machine);
}

void BM_MainWindowStart_Warm_MachineFonts(benchmark::State& state) {
  startMainWindow(state, Cache::Warm, Fonts::Machine);
}

void bareWindowStart(benchmark::State& state, Fonts fonts) {
  const RunFolders folders(fonts);
  for (auto _ : state) {
    const std::optional<Start> bare = start("bench_start_bare", folders);
    if (!bare) {
      state.SkipWithError("the bare window did not start");
      break;
    }
    state.SetIterationTime(bare->complete);
  }
}

void BM_BareWindowStart_PinnedFonts(benchmark::State& state) { bareWindowStart(state, Fonts::Pinned); }

void BM_BareWindowStart_MachineFonts(benchmark::State& state) { bareWindowStart(state, Fonts::Machine); }

void BM_FirstWebWindowOpen(benchmark::State& state) {
  const RunFolders folders(Fonts::Pinned);
  if (!start("bench_start_main", folders)) return state.SkipWithError("the main window did not start");
  double openingTotal = 0, mainTotal = 0, bareTotal = 0;
  for (auto _ : state) {
    const std::optional<Start> bare = start("bench_start_bare", folders);
    const std::optional<Start> main = start("bench_start_main", folders, QStringLiteral("Calendar"));
    if (!bare || !main) {
      state.SkipWithError("a start failed or the calendar's page did not load");
      break;
    }
    state.SetIterationTime(main->opening);
    openingTotal += main->opening;
    mainTotal += main->complete;
    bareTotal += bare->complete;
  }
  if (bareTotal > 0) {
    const double n = double(state.iterations());
    state.counters["web_window_ms"] = openingTotal * 1e3 / n;
    state.counters["vs_bare"] = mainTotal / bareTotal;
  }
}

}  // namespace

BENCHMARK(BM_MainWindowStart_Cold_PinnedFonts)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_MainWindowStart_Warm_PinnedFonts)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_MainWindowStart_Cold_MachineFonts)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_MainWindowStart_Warm_MachineFonts)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_BareWindowStart_PinnedFonts)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_BareWindowStart_MachineFonts)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_FirstWebWindowOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

namespace {

// Runs once the shared main's application exists (bench/support/BenchMain.h).
const kestova::bench::Setup setup([] { gBuiltResources = fw::SpecialFolder::Resources()->NativePath(); });

}  // namespace
