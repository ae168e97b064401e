// The icon stores: rendering 100 icons of each set afresh ("first", what a
// store call costs, since the stores cache nothing) against drawing the same
// 100 pictures once kept ("cached", what a control that keeps its picture
// pays at each paint), at 32 x 32 points and scale 1 or 2 (64 x 64 pixels).
// The ratio first/cached is what keeping the picture saves.
//
// BM_FirstCall times a store's first call, which reads its set, in a fresh
// process for every iteration (this program started again with
// --first-call=<set>,<call>): in one process only the first iteration would
// find the set unread. range(1) is the call: 0 Names of a group, 1 Render
// of one icon (what a window that shows icons pays at start).

#include "bench/support/BenchMain.h"
#include "foundation/icons/KestovaBootstrapIcons.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/icons/KestovaLineicons.h"
#include "foundation/icons/KestovaMaterialIcons.h"
#include "framework/core/Color.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <functional>
#include <vector>

namespace {

constexpr int kIcons = 100;
constexpr double kPoints = 32;

using RenderFn = std::function<fw::Ref<fw::Picture>(const QString& name, double pixels)>;

struct Set {
  QStringList names;
  RenderFn render;
};

fw::Ref<fw::ColorGroup> tint() { return fw::New<fw::ColorGroup>(fw::Color::RGB(30, 90, 200)); }

QStringList firstNames(const QStringList& all) { return all.mid(0, kIcons); }

Set set(int which) {
  switch (which) {
    case 0:
      return {firstNames(KestovaFontAwesome::Names(KestovaFontAwesome::IconTypes::Solid)),
              [](const QString& n, double px) {
                return KestovaFontAwesome::Render(KestovaFontAwesome::IconTypes::Solid, n, tint(), px, px);
              }};
    case 1:
      return {firstNames(KestovaBootstrapIcons::Names()),
              [](const QString& n, double px) { return KestovaBootstrapIcons::Render(n, tint(), px, px); }};
    case 2: {
      // Lineicons' largest category holds 212 icons.
      return {firstNames(KestovaLineicons::Names(KestovaLineicons::IconTypes::Brand)),
              [](const QString& n, double px) {
                return KestovaLineicons::Render(KestovaLineicons::IconTypes::Brand, n, tint(), px, px);
              }};
    }
    default:
      return {firstNames(KestovaMaterialIcons::Names(KestovaMaterialIcons::IconCategories::Action)),
              [](const QString& n, double px) {
                return KestovaMaterialIcons::Render(KestovaMaterialIcons::IconCategories::Action,
                                                    KestovaMaterialIcons::IconTypes::Default, n, tint(), px, px);
              }};
  }
}

const char* kSetNames[] = {"FontAwesome", "BootstrapIcons", "Lineicons", "MaterialIcons"};

// range(0): the set; range(1): the scale factor.
void BM_FirstRender(benchmark::State& state) {
  const Set s = set(int(state.range(0)));
  const double pixels = kPoints * double(state.range(1));
  for (auto _ : state) {
    for (const QString& name : s.names) benchmark::DoNotOptimize(s.render(name, pixels));
  }
  state.SetLabel(kSetNames[state.range(0)]);
  state.SetItemsProcessed(int64_t(state.iterations()) * s.names.size());
}

void BM_CachedRender(benchmark::State& state) {
  const Set s = set(int(state.range(0)));
  const double scale = double(state.range(1));
  std::vector<fw::Ref<fw::Picture>> kept;
  for (const QString& name : s.names) kept.push_back(s.render(name, kPoints * scale));
  // A canvas of 10 x 10 icons at the scale, drawn in points.
  fw::Ref<fw::Picture> canvas = fw::Picture::BitmapForCaching(kPoints * 10, kPoints * 10, scale);
  fw::Graphics& g = canvas->Graphics();
  for (auto _ : state) {
    for (size_t i = 0; i < kept.size(); ++i)
      g.DrawPicture(kept[i], kPoints * double(i % 10), kPoints * double(i / 10), kPoints, kPoints, 0, 0,
                    kept[i]->Width(), kept[i]->Height());
  }
  state.SetLabel(kSetNames[state.range(0)]);
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kept.size()));
}

// One icon of each set, rendered without asking the store for names first.
fw::Ref<fw::Picture> renderOne(int which) {
  switch (which) {
    case 0:
      return KestovaFontAwesome::Render(KestovaFontAwesome::IconTypes::Solid, QStringLiteral("square"), tint(), 32, 32);
    case 1: return KestovaBootstrapIcons::Render(QStringLiteral("circle-fill"), tint(), 32, 32);
    case 2:
      return KestovaLineicons::Render(KestovaLineicons::IconTypes::Brand, QStringLiteral("google meet"), tint(), 32,
                                      32);
    default:
      return KestovaMaterialIcons::Render(KestovaMaterialIcons::IconCategories::Action,
                                          KestovaMaterialIcons::IconTypes::Default, QStringLiteral("home"), tint(),
                                          32, 32);
  }
}

// In the fresh process: the first call of the store, timed; prints the
// nanoseconds. The process start and Qt's set-up are not part of it.
int firstCallChild(const char* spec) {
  int which = 0, call = 0;
  if (std::sscanf(spec, "%d,%d", &which, &call) != 2 || which < 0 || which > 3) return 2;
  QElapsedTimer timer;
  timer.start();
  if (call == 0) {
    benchmark::DoNotOptimize(set(which).names.size());
  } else if (!renderOne(which)) {
    return 1;
  }
  const qint64 ns = timer.nsecsElapsed();
  std::printf("%lld\n", static_cast<long long>(ns));
  return 0;
}

void BM_FirstCall(benchmark::State& state) {
  const QString spec = QStringLiteral("--first-call=%1,%2").arg(state.range(0)).arg(state.range(1));
  for (auto _ : state) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {spec});
    bool ok = false;
    const double ns = child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit &&
                              child.exitCode() == 0
                          ? child.readAllStandardOutput().trimmed().toDouble(&ok)
                          : 0;
    if (!ok) {
      state.SkipWithError("the timing process failed");
      break;
    }
    state.SetIterationTime(ns * 1e-9);
  }
  state.SetLabel(QStringLiteral("%1 %2")
                     .arg(QLatin1String(kSetNames[state.range(0)]),
                          QLatin1String(state.range(1) == 0 ? "Names" : "Render"))
                     .toStdString());
}

void sets(benchmark::internal::Benchmark* b) {
  for (int s = 0; s < 4; ++s)
    for (int scale : {1, 2}) b->Args({s, scale});
}

}  // namespace

BENCHMARK(BM_FirstCall)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRender)->Apply(sets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedRender)->Apply(sets)->Unit(benchmark::kMicrosecond);

namespace {

// A fresh copy of this program, started to time one first call, answers
// here instead of running the benchmarks (bench/support/BenchMain.h).
const kestova::bench::Entry childEntry([](int argc, char** argv) -> std::optional<int> {
  constexpr const char* kFirstCall = "--first-call=";
  if (argc == 2 && std::strncmp(argv[1], kFirstCall, std::strlen(kFirstCall)) == 0)
    return firstCallChild(argv[1] + std::strlen(kFirstCall));
  return std::nullopt;
});

}  // namespace
