// The icon stores: rendering 100 icons of each set afresh ("first", what a
// store call costs, since the stores cache nothing) against drawing the same
// 100 pictures once kept ("cached", what a control that keeps its picture
// pays at each paint), at 32 x 32 points and scale 1 or 2 (64 x 64 pixels).
// The ratio first/cached is what keeping the picture saves. Set loading is
// timed once per set (BM_FirstCall), as it happens once per run.

#include "foundation/icons/KestovaBootstrapIcons.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/icons/KestovaLineicons.h"
#include "foundation/icons/KestovaMaterialIcons.h"
#include "framework/core/Color.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <chrono>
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

// The first call of each store parses its whole set; timed once.
void BM_FirstCall(benchmark::State& state) {
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(set(int(state.range(0))).names.size());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  state.SetLabel(kSetNames[state.range(0)]);
}

void sets(benchmark::internal::Benchmark* b) {
  for (int s = 0; s < 4; ++s)
    for (int scale : {1, 2}) b->Args({s, scale});
}

}  // namespace

BENCHMARK(BM_FirstCall)->DenseRange(0, 3)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRender)->Apply(sets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedRender)->Apply(sets)->Unit(benchmark::kMicrosecond);
