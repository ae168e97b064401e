// The SVG renderer against QtSvg's QSvgRenderer, over every icon of the
// Bootstrap Icons and Font Awesome Free sets. Each benchmark draws every icon
// once with each renderer per iteration, alternating icon by icon, timing
// each by the thread's CPU time so that a machine's load falls on both
// alike, and reports:
//   ours_ms, qtsvg_ms  the time of one pass over the set, per renderer;
//   ratio              ours / QtSvg (below 1: ours is faster).
//
//  - BM_ViewBoxSize: the same pixel work. Each icon drawn at its viewBox size
//    into a new picture of that size (KestovaSVGTolmar::ToPicture with both
//    sides negative; QSvgRenderer into a cleared QImage of the viewBox size).
//  - BM_Render32: end to end at 32 x 32. KestovaSVG::Render draws at the
//    viewBox size and then stretches (two stages, by design), QtSvg draws
//    straight into 32 x 32; dearer for us the larger the viewBox.
//
// The icon sets come from node_modules (npm ci); without them the
// benchmarks report an error.

#include "bench/support/BenchMain.h"
#include "foundation/svg/KestovaSVG.h"
#include "foundation/svg/KestovaSVGTolmar.h"
#include "framework/graphics/Picture.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <vector>

namespace {

struct Icon {
  QString text;      // for our renderer
  QByteArray bytes;  // for QtSvg, which reads bytes
};

const std::vector<Icon>& icons() {
  static const std::vector<Icon> all = [] {
    std::vector<Icon> out;
    const QString root = QStringLiteral(KESTOVA_NODE_MODULES);
    for (const QString& dir : {root + QStringLiteral("/bootstrap-icons/icons"),
                               root + QStringLiteral("/@fortawesome/fontawesome-free/svgs")}) {
      QDirIterator it(dir, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
      QStringList files;
      while (it.hasNext()) files << it.next();
      files.sort();
      for (const QString& f : files) {
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        out.push_back({QString::fromUtf8(bytes), bytes});
      }
    }
    return out;
  }();
  return all;
}

// Thread CPU time: other processes on a busy machine slow neither side.
double cpuNs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e9 + double(ts.tv_nsec);
}

// Runs both renderers over the set, icon by icon, timing each separately.
void compare(benchmark::State& state, const std::function<void(const Icon&)>& ours,
             const std::function<void(const Icon&)>& theirs) {
  const std::vector<Icon>& set = icons();
  if (set.empty()) {
    state.SkipWithError("No icon sets under node_modules: run npm ci");
    return;
  }
  double oursNs = 0;
  double theirsNs = 0;
  for (auto _ : state) {
    for (const Icon& icon : set) {
      const double t0 = cpuNs();
      ours(icon);
      const double t1 = cpuNs();
      theirs(icon);
      const double t2 = cpuNs();
      oursNs += t1 - t0;
      theirsNs += t2 - t1;
    }
  }
  const double passes = double(state.iterations());
  state.counters["icons"] = double(set.size());
  state.counters["ours_ms"] = oursNs / passes / 1e6;
  state.counters["qtsvg_ms"] = theirsNs / passes / 1e6;
  state.counters["ratio"] = oursNs / theirsNs;
}

QImage qtSvg(const QByteArray& bytes, const QSize* size) {
  QSvgRenderer renderer(bytes);
  QImage image(size ? *size : renderer.viewBox().size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

void BM_ViewBoxSize(benchmark::State& state) {
  compare(
      state,
      [](const Icon& icon) {
        fw::Ref<fw::Picture> p = KestovaSVGTolmar::ToPicture(icon.text, -1, -1);
        benchmark::DoNotOptimize(p.get());
      },
      [](const Icon& icon) {
        QImage image = qtSvg(icon.bytes, nullptr);
        benchmark::DoNotOptimize(image.constBits());
      });
}
BENCHMARK(BM_ViewBoxSize)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Render32(benchmark::State& state) {
  const QSize size(32, 32);
  compare(
      state,
      [](const Icon& icon) {
        fw::Ref<fw::Picture> p = KestovaSVG::Render(icon.text, 32, 32);
        benchmark::DoNotOptimize(p.get());
      },
      [&size](const Icon& icon) {
        QImage image = qtSvg(icon.bytes, &size);
        benchmark::DoNotOptimize(image.constBits());
      });
}
BENCHMARK(BM_Render32)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {

// The shared main (bench/support/BenchMain.h) runs this once the application exists.
const kestova::bench::Setup setup([] { KestovaSVG::Initialize(); });

}  // namespace
