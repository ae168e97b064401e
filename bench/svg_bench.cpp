// The SVG renderer against QtSvg's QSvgRenderer and librsvg, over every icon
// of the Bootstrap Icons and Font Awesome Free sets, reported per set (the
// sets differ: Bootstrap's 16-unit icons are arcs and small shapes, Font
// Awesome's 512-unit icons are large fills).
//
// Speed: each benchmark draws every icon of a set once with each renderer
// per iteration, icon by icon, each renderer drawing first for every other
// icon, timing each by the thread's CPU time so that a machine's load falls
// on both alike, and reports:
//   ours_ms, qtsvg_ms  the time of one pass over the set, per renderer;
//   ratio              ours / QtSvg (below 1: ours is faster).
//  - ViewBoxSize/<set>: the same pixel work. Each icon drawn at its viewBox
//    size into a new picture of that size, parse included
//    (KestovaSVGTolmar::ToPicture with both sides negative; QSvgRenderer into
//    a cleared QImage of the viewBox size).
//  - Render32/<set>: end to end at 32 x 32 (KestovaSVG::Render; QtSvg
//    drawing straight into 32 x 32).
//
// Quality/<set>/<size>: the share of icons whose picture at size x size
// (Font Awesome: that height, the width keeping the viewBox's proportions)
// overlaps librsvg's (rsvg-convert) in alpha with IoU >= 0.97:
//   iou97_pct  that share in percent;  iou_mean  the mean IoU.
// Needs rsvg-convert (Debian's librsvg2-bin); skipped without it. Slow: one
// rsvg-convert run per icon.
//
// LargeInput/<n>: one pathological document of the hostile-input set,
// cpu_s the processor time until ToPicture returns (Nil or a picture).
//
// The icon sets come from node_modules (npm ci); without them the
// benchmarks report an error.

#include "bench/support/BenchMain.h"
#include "foundation/svg/KestovaSVG.h"
#include "foundation/svg/KestovaSVGTolmar.h"
#include "framework/graphics/Picture.h"
#include "tests/foundation/svg/SvgLargeInputs.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Icon {
  QString path;
  QString text;      // for our renderer
  QByteArray bytes;  // for QtSvg, which reads bytes
};

struct IconSet {
  const char* name;
  const char* folder;  // under node_modules
  std::vector<Icon> icons;
};

std::vector<IconSet>& sets() {
  static std::vector<IconSet> all = [] {
    std::vector<IconSet> out = {{"Bootstrap", "/bootstrap-icons/icons", {}},
                                {"FontAwesome", "/@fortawesome/fontawesome-free/svgs", {}}};
    for (IconSet& set : out) {
      QDirIterator it(QStringLiteral(KESTOVA_NODE_MODULES) + QLatin1String(set.folder), {QStringLiteral("*.svg")},
                      QDir::Files, QDirIterator::Subdirectories);
      QStringList files;
      while (it.hasNext()) files << it.next();
      files.sort();
      for (const QString& f : files) {
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        set.icons.push_back({f, QString::fromUtf8(bytes), bytes});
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
void compare(benchmark::State& state, const IconSet& set, const std::function<void(const Icon&)>& ours,
             const std::function<void(const Icon&)>& theirs) {
  if (set.icons.empty()) {
    state.SkipWithError("No icon sets under node_modules: run npm ci");
    return;
  }
  double oursNs = 0;
  double theirsNs = 0;
  for (auto _ : state) {
    // Whichever renderer draws an icon first pays more (it meets the icon
    // and the machine's caches first): measured, always first cost ours 4-8%
    // and always second saved it as much. So the order alternates icon by
    // icon, and each side goes first for half of the set.
    bool oursFirst = true;
    for (const Icon& icon : set.icons) {
      const auto timed = [](const std::function<void(const Icon&)>& draw, const Icon& i) {
        const double t0 = cpuNs();
        draw(i);
        return cpuNs() - t0;
      };
      if (oursFirst) {
        oursNs += timed(ours, icon);
        theirsNs += timed(theirs, icon);
      } else {
        theirsNs += timed(theirs, icon);
        oursNs += timed(ours, icon);
      }
      oursFirst = !oursFirst;
    }
  }
  const double passes = double(state.iterations());
  state.counters["icons"] = double(set.icons.size());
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

void viewBoxSize(benchmark::State& state, const IconSet& set) {
  compare(
      state, set,
      [](const Icon& icon) {
        fw::Ref<fw::Picture> p = KestovaSVGTolmar::ToPicture(icon.text, -1, -1);
        benchmark::DoNotOptimize(p.get());
      },
      [](const Icon& icon) {
        QImage image = qtSvg(icon.bytes, nullptr);
        benchmark::DoNotOptimize(image.constBits());
      });
}

void render32(benchmark::State& state, const IconSet& set) {
  const QSize size(32, 32);
  compare(
      state, set,
      [](const Icon& icon) {
        fw::Ref<fw::Picture> p = KestovaSVG::Render(icon.text, 32, 32);
        benchmark::DoNotOptimize(p.get());
      },
      [&size](const Icon& icon) {
        QImage image = qtSvg(icon.bytes, &size);
        benchmark::DoNotOptimize(image.constBits());
      });
}

// ---- Quality against librsvg ---------------------------------------------------

// Sum of the smaller alpha over sum of the larger, pixel by pixel: 1 for the
// same coverage. Two empty pictures agree.
double alphaIoU(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  if (x.size() != y.size()) return 0;
  double inter = 0, uni = 0;
  for (int r = 0; r < x.height(); ++r) {
    const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
    const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
    for (int c = 0; c < x.width(); ++c) {
      inter += std::min(qAlpha(p[c]), qAlpha(q[c]));
      uni += std::max(qAlpha(p[c]), qAlpha(q[c]));
    }
  }
  return uni == 0 ? 1.0 : inter / uni;
}

QImage librsvg(const QString& exe, const QString& file, int w, int h) {
  QProcess process;
  process.start(exe, {QStringLiteral("-w"), QString::number(w), QStringLiteral("-h"), QString::number(h), file});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

void quality(benchmark::State& state, const IconSet& set, int size) {
  const QString exe = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
  if (exe.isEmpty()) {
    state.SkipWithError("rsvg-convert not found (Debian: librsvg2-bin)");
    return;
  }
  if (set.icons.empty()) {
    state.SkipWithError("No icon sets under node_modules: run npm ci");
    return;
  }
  int good = 0, compared = 0;
  double sum = 0;
  for (auto _ : state) {
    good = compared = 0;
    sum = 0;
    for (const Icon& icon : set.icons) {
      // Font Awesome's viewBoxes are 512 high and a multiple of 32 wide, so
      // the width keeping the proportions is a whole number.
      QSvgRenderer probe(icon.bytes);
      const QSizeF box = probe.viewBoxF().size();
      const int h = size;
      const int w = box.height() > 0 ? int(std::lround(size * box.width() / box.height())) : size;
      const fw::Ref<fw::Picture> ours = KestovaSVG::Render(icon.text, w, h);
      const QImage theirs = librsvg(exe, icon.path, w, h);
      if (!ours || theirs.isNull()) continue;
      const double iou = alphaIoU(ours->ToQImage(), theirs);
      ++compared;
      sum += iou;
      if (iou >= 0.97) ++good;
    }
  }
  state.counters["icons"] = compared;
  state.counters["iou97_pct"] = compared ? 100.0 * good / compared : 0;
  state.counters["iou_mean"] = compared ? sum / compared : 0;
}

// ---- Large inputs --------------------------------------------------------------

void largeInput(benchmark::State& state, const QString& svg) {
  double ns = 0;
  bool drawn = false;
  for (auto _ : state) {
    const double t0 = cpuNs();
    fw::Ref<fw::Picture> p = KestovaSVGTolmar::ToPicture(svg, -1, -1);
    ns += cpuNs() - t0;
    drawn = bool(p);
  }
  state.counters["cpu_s"] = ns / double(state.iterations()) / 1e9;
  state.counters["drawn"] = drawn ? 1 : 0;
}

}  // namespace

namespace {

void registerAll() {
  KestovaSVG::Initialize();
  for (const IconSet& set : sets()) {
    benchmark::RegisterBenchmark((std::string("ViewBoxSize/") + set.name).c_str(),
                                 [&set](benchmark::State& s) { viewBoxSize(s, set); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark((std::string("Render32/") + set.name).c_str(),
                                 [&set](benchmark::State& s) { render32(s, set); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  for (const IconSet& set : sets()) {
    const std::vector<int> sizes = std::string(set.name) == "Bootstrap" ? std::vector<int>{16, 32} : std::vector<int>{64};
    for (int size : sizes)
      benchmark::RegisterBenchmark((std::string("Quality/") + set.name + "/" + std::to_string(size)).c_str(),
                                   [&set, size](benchmark::State& s) { quality(s, set, size); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
  }
  static const auto large = svgtest::largeInputs();
  for (const auto& [name, svg] : large) {
    std::string label = std::string("LargeInput/") + name;
    std::replace(label.begin(), label.end(), ' ', '_');
    const QString* text = &svg;
    benchmark::RegisterBenchmark(label.c_str(), [text](benchmark::State& s) { largeInput(s, *text); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
}

// The shared main (bench/support/BenchMain.h) registers the cases once the
// application exists: the sets are read from the build's icon data.
const kestova::bench::Setup setup(registerAll);

}  // namespace
