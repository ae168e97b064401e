// The styled button's drawing costs, as ratios that mean the same on any
// machine:
// - DrawGradient draws one line per row: 1,000 rows should cost at most
//   about 11 times 100 rows (counter rows_1000_over_100);
// - Blur on its direct path lays 4 shifted copies per step of radius:
//   radius 8 should cost about twice radius 4 (counter radius_8_over_4);
// - every style painter on a button of 200 x 40 points: at scale factor 2
//   (four times the pixels, twice the gradient lines) it should cost at most
//   4.5 times scale 1 (counter worst_scale2_over_1, the label names the
//   painter), and the slowest painter at most 5 times the median one
//   (counter slowest_over_median; Round Media and Flock lead). Each painter
//   also runs on its own (BM_Painter/<name>/<scale>).
// - Repaint at scale factor 2 with a three-row caption and an icon against
//   an empty caption: the caption should cost at most as much again as the
//   rest of the picture (counter caption_over_empty, at most 2).
// - Repaint of every style (65) in the normal, over and down states on a
//   button of 200 x 40 points: at scale factor 2 a style should cost at most
//   4.5 times what it costs at scale 1 (counter worst_scale2_over_1, the
//   label names the style), and the slowest style at most 5 times the
//   median one (slowest_over_median, at scale 2). p50_us_at1/2 and
//   p99_us_at1/2 are the percentiles of one Repaint over all styles and
//   states, in microseconds.
// - A paint that finds its face cached, of a button holding its twelve
//   pictures against one holding none: the held pictures are asked whether
//   they were drawn into, and nothing else, so the paint should cost about
//   the same (counter held_over_none, at most 1.1); stamps_moved counts
//   the moves of the face's key over the run, which stays 0 (every paint a
//   cache hit).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchScale.h"
#include "controls/button/KestovaButton.h"
#include "foundation/base/KestovaPictureOps.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

class GradientProbe : public KestovaButton {
 public:
  using KestovaButton::DrawGradient;
};

// Opens the style painters.
class PainterProbe : public KestovaButton {
 public:
  using KestovaButton::DrawAqua;
  using KestovaButton::DrawAurora;
  using KestovaButton::DrawAYB;
  using KestovaButton::DrawBanded;
  using KestovaButton::DrawBandedTop;
  using KestovaButton::DrawBoxedLeft;
  using KestovaButton::DrawBoxedRight;
  using KestovaButton::DrawDentedButton;
  using KestovaButton::DrawDiamonesque;
  using KestovaButton::DrawDualGripXP;
  using KestovaButton::DrawElectric;
  using KestovaButton::DrawFaded;
  using KestovaButton::DrawFF2Left;
  using KestovaButton::DrawFF2Middle;
  using KestovaButton::DrawFF2Right;
  using KestovaButton::DrawFireFox;
  using KestovaButton::DrawFlock;
  using KestovaButton::DrawGel;
  using KestovaButton::DrawGlassTech;
  using KestovaButton::DrawGlowTool;
  using KestovaButton::DrawHotNET;
  using KestovaButton::DrawInsetOrb;
  using KestovaButton::DrawKDE;
  using KestovaButton::DrawLongView;
  using KestovaButton::DrawLongViewDuo;
  using KestovaButton::DrawLongViewHexad;
  using KestovaButton::DrawLongViewQuatro;
  using KestovaButton::DrawLongViewQuint;
  using KestovaButton::DrawLongViewTrio;
  using KestovaButton::DrawMetalPipe;
  using KestovaButton::DrawNeonSteel;
  using KestovaButton::DrawOval;
  using KestovaButton::DrawPictureFrame;
  using KestovaButton::DrawPill;
  using KestovaButton::DrawPlasticLeft;
  using KestovaButton::DrawPlasticMiddle;
  using KestovaButton::DrawPlasticOrb;
  using KestovaButton::DrawPlasticRight;
  using KestovaButton::DrawRiveted;
  using KestovaButton::DrawRoundedKeys;
  using KestovaButton::DrawRoundMedia;
  using KestovaButton::DrawSimpleFlat;
  using KestovaButton::DrawSleek;
  using KestovaButton::DrawSoftBevelXP;
  using KestovaButton::DrawStock;
};
class RepaintProbe : public KestovaButton {
 public:
  using KestovaButton::Repaint;
  using KestovaButton::setState;
  using KestovaButton::State;
};


using Clock = std::chrono::steady_clock;

using PaintFn = std::function<void(const PainterProbe&, fw::Graphics&, fw::Color, fw::Color, fw::Color)>;

// Every painter with the face, light and dark colours of a state.
const std::vector<std::pair<std::string, PaintFn>>& Painters() {
  using G = fw::Graphics;
  using C = fw::Color;
  using P = const PainterProbe&;
#define KB_PAINTER(name) {#name, [](P b, G& g, C f, C l, C d) { b.name(g, f, l, d); }}
  static const std::vector<std::pair<std::string, PaintFn>> painters = {
      KB_PAINTER(DrawLongView), KB_PAINTER(DrawLongViewDuo), KB_PAINTER(DrawLongViewTrio),
      KB_PAINTER(DrawLongViewQuatro), KB_PAINTER(DrawLongViewQuint), KB_PAINTER(DrawLongViewHexad),
      KB_PAINTER(DrawAqua), KB_PAINTER(DrawGel), KB_PAINTER(DrawPill),
      {"DrawSleek", [](P b, G& g, C f, C, C) { b.DrawSleek(g, f); }},
      KB_PAINTER(DrawPlasticMiddle), KB_PAINTER(DrawPlasticLeft), KB_PAINTER(DrawPlasticRight),
      KB_PAINTER(DrawBanded), KB_PAINTER(DrawBandedTop), KB_PAINTER(DrawBoxedLeft), KB_PAINTER(DrawBoxedRight),
      KB_PAINTER(DrawDentedButton), KB_PAINTER(DrawRiveted), KB_PAINTER(DrawRoundedKeys),
      KB_PAINTER(DrawElectric), KB_PAINTER(DrawFlock), KB_PAINTER(DrawGlassTech), KB_PAINTER(DrawMetalPipe),
      KB_PAINTER(DrawHotNET),
      {"DrawNeonSteel", [](P b, G& g, C f, C l, C d) { b.DrawNeonSteel(g, f, d, l); }},
      KB_PAINTER(DrawKDE),
      {"DrawFaded", [](P b, G& g, C f, C, C) { b.DrawFaded(g, f); }},
      KB_PAINTER(DrawFireFox),
      {"DrawOval", [](P b, G& g, C f, C, C d) { b.DrawOval(g, f, d); }},
      {"DrawAYB", [](P b, G& g, C f, C l, C d) { b.DrawAYB(g, l, f, d); }},
      KB_PAINTER(DrawSimpleFlat), KB_PAINTER(DrawAurora), KB_PAINTER(DrawDualGripXP),
      KB_PAINTER(DrawPictureFrame), KB_PAINTER(DrawGlowTool), KB_PAINTER(DrawDiamonesque), KB_PAINTER(DrawStock),
      KB_PAINTER(DrawSoftBevelXP), KB_PAINTER(DrawFF2Middle), KB_PAINTER(DrawFF2Left), KB_PAINTER(DrawFF2Right),
      {"DrawInsetOrb", [](P b, G& g, C f, C l, C d) { b.DrawInsetOrb(g, f, d, l); }},
      {"DrawPlasticOrb", [](P b, G& g, C f, C, C) { b.DrawPlasticOrb(g, f); }},
      KB_PAINTER(DrawRoundMedia),
  };
#undef KB_PAINTER
  return painters;
}

const fw::Color kFace = fw::Color::RGB(90, 140, 230), kLight = fw::Color::RGB(230, 240, 250),
                kDark = fw::Color::RGB(20, 40, 90);

// One paint as the button's rendering does it: a new picture of the
// button's size in pixels, filled white, then the painter. Returns the
// seconds the painter took.
double PaintOnce(const PainterProbe& button, const PaintFn& paint, double scale) {
  auto picture = fw::New<fw::Picture>(int(200 * scale), int(40 * scale), 32);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, g.Width(), g.Height());
  const auto t0 = Clock::now();
  paint(button, g, kFace, kLight, kDark);
  return Seconds(t0, Clock::now());
}

}  // namespace

static void BM_GradientRows(benchmark::State& state) {
  GradientProbe button;
  auto rows100 = fw::New<fw::Picture>(200, 100, 32);
  auto rows1000 = fw::New<fw::Picture>(200, 1000, 32);
  const fw::Color a = fw::Color::RGB(20, 40, 200), b = fw::Color::RGB(250, 240, 10);
  double small = 0, large = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    button.DrawGradient(rows100->Graphics(), a, b, true);
    const auto t1 = Clock::now();
    button.DrawGradient(rows1000->Graphics(), a, b, true);
    const auto t2 = Clock::now();
    small += Seconds(t0, t1);
    large += Seconds(t1, t2);
  }
  state.counters["rows_1000_over_100"] = large / small;
}
BENCHMARK(BM_GradientRows)->Unit(benchmark::kMillisecond);

static void BM_BlurRadius(benchmark::State& state) {
  auto p = fw::New<fw::Picture>(200, 200, 32);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  g.FillRectangle(50, 50, 100, 100);
  double small = 0, large = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(KestovaPictureOps::Blur(p, 4, 0, 0, false));
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(KestovaPictureOps::Blur(p, 8, 0, 0, false));
    const auto t2 = Clock::now();
    small += Seconds(t0, t1);
    large += Seconds(t1, t2);
  }
  state.counters["radius_8_over_4"] = large / small;
}
BENCHMARK(BM_BlurRadius)->Unit(benchmark::kMillisecond);

// Every painter at scale factors 1 and 2 in each iteration; the counters
// compare them with each other.
static void BM_PainterCosts(benchmark::State& state) {
  PainterProbe button;
  const auto& painters = Painters();
  // The fastest run of each: the machine's other work only ever adds time.
  std::vector<double> at1(painters.size(), 1e9), at2(painters.size(), 1e9);
  for (auto _ : state)
    for (size_t i = 0; i < painters.size(); ++i) {
      at1[i] = std::min(at1[i], PaintOnce(button, painters[i].second, 1));
      at2[i] = std::min(at2[i], PaintOnce(button, painters[i].second, 2));
    }
  size_t worst = 0, slowest = 0;
  for (size_t i = 0; i < painters.size(); ++i) {
    if (at2[i] / at1[i] > at2[worst] / at1[worst]) worst = i;
    if (at1[i] > at1[slowest]) slowest = i;
  }
  std::vector<double> sorted = at1;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const double median = sorted[sorted.size() / 2];
  state.counters["worst_scale2_over_1"] = at2[worst] / at1[worst];
  state.counters["slowest_over_median"] = at1[slowest] / median;
  state.SetLabel("worst " + painters[worst].first + ", slowest " + painters[slowest].first);
}
BENCHMARK(BM_PainterCosts)->Unit(benchmark::kMillisecond);

// Each painter on its own, at scale factor 1 and 2.
static const bool registered = [] {
  for (const auto& [name, paint] : Painters())
    for (int scale : {1, 2})
      benchmark::RegisterBenchmark(("BM_Painter/" + name + "/" + std::to_string(scale)).c_str(),
                                   [paint = paint, scale](benchmark::State& state) {
                                     PainterProbe button;
                                     for (auto _ : state) PaintOnce(button, paint, scale);
                                   })
          ->Unit(benchmark::kMicrosecond);
  return true;
}();
static void BM_RepaintCaption(benchmark::State& state) {
  RepaintProbe empty, captioned;
  for (RepaintProbe* b : {&empty, &captioned}) {
    b->Width(120);
    b->Height(60);
  }
  captioned.Text("Open the\nselected\nfiles");
  auto icon = fw::New<fw::Picture>(32, 32, 32);
  icon->Graphics().DrawingColor(fw::Color::RGB(200, 40, 40));
  icon->Graphics().FillOval(0, 0, 32, 32);
  captioned.PictureNormal2X(icon);
  captioned.IconPosition(1);
  double small = 0, large = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(empty.Repaint());
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(captioned.Repaint());
    const auto t2 = Clock::now();
    small += Seconds(t0, t1);
    large += Seconds(t1, t2);
  }
  state.counters["scale"] = captioned.ScaleFactor();
  state.counters["caption_over_empty"] = large / small;
}
BENCHMARK(BM_RepaintCaption)->Unit(benchmark::kMillisecond);

// Every style in three states at scale factors 1 and 2, each Repaint timed
// on its own.
static void BM_RepaintStyles(benchmark::State& state) {
  RepaintProbe button;
  button.Width(200);
  button.Height(40);
  button.UseSystemColors(true);
  using S = RepaintProbe::State;
  // normal, over, down
  const std::vector<std::pair<bool, bool>> states = {{false, false}, {true, false}, {true, true}};
  constexpr int kStyles = 65;
  // The fastest run of each style (its three states together) per scale;
  // every single Repaint for the percentiles.
  std::vector<double> best[2] = {std::vector<double>(kStyles, 1e9), std::vector<double>(kStyles, 1e9)};
  std::vector<double> all[2];
  double scales[2] = {0, 0};
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      kestova::bench::EffectiveScale scale(k + 1);
      scales[k] = button.ScaleFactor();
      for (int id = 0; id < kStyles; ++id) {
        button.Style(KestovaButton::Styles(id));
        double sum = 0;
        for (const auto& [over, down] : states) {
          button.setState(&S::isMouseOver, over);
          button.setState(&S::isMouseDown, down);
          const auto t0 = Clock::now();
          benchmark::DoNotOptimize(button.Repaint());
          const double t = Seconds(t0, Clock::now());
          all[k].push_back(t);
          sum += t;
        }
        best[k][size_t(id)] = std::min(best[k][size_t(id)], sum);
      }
    }
  }
  int worst = 0, slowest = 0;
  for (int id = 0; id < kStyles; ++id) {
    if (best[1][size_t(id)] / best[0][size_t(id)] > best[1][size_t(worst)] / best[0][size_t(worst)]) worst = id;
    if (best[1][size_t(id)] > best[1][size_t(slowest)]) slowest = id;
  }
  std::vector<double> sorted = best[1];
  std::nth_element(sorted.begin(), sorted.begin() + kStyles / 2, sorted.end());
  auto percentile = [](std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[std::min(v.size() - 1, size_t(p * double(v.size())))] * 1e6;
  };
  state.counters["scale_1"] = scales[0];
  state.counters["scale_2"] = scales[1];
  state.counters["worst_scale2_over_1"] = best[1][size_t(worst)] / best[0][size_t(worst)];
  state.counters["slowest_over_median"] = best[1][size_t(slowest)] / sorted[kStyles / 2];
  state.counters["p50_us_at1"] = percentile(all[0], 0.50);
  state.counters["p99_us_at1"] = percentile(all[0], 0.99);
  state.counters["p50_us_at2"] = percentile(all[1], 0.50);
  state.counters["p99_us_at2"] = percentile(all[1], 0.99);
  state.SetLabel("worst " + button.StyleName(worst).toStdString() + ", slowest " +
                 button.StyleName(slowest).toStdString());
}
BENCHMARK(BM_RepaintStyles)->Unit(benchmark::kMillisecond);

namespace {

// The button pictures are measured at scale factor 2.
const kestova::bench::EnvironmentDefault scale("QT_SCALE_FACTOR", "2");

// A face found cached: the same paint with twelve held pictures and none.
static void BM_CachedFaceWithPictures(benchmark::State& state) {
  RepaintProbe none, held;
  auto icon = fw::New<fw::Picture>(32, 32);
  icon->Graphics().FillOval(0, 0, 32, 32);
  for (RepaintProbe* b : {&none, &held}) {
    b->Width(160);
    b->Height(40);
    b->UseSystemColors(true);
    b->Text("Open");
  }
  using Setter = void (KestovaButton::*)(fw::Ref<fw::Picture>);
  const Setter setters[] = {&KestovaButton::PictureNormal,     &KestovaButton::PictureOver,
                            &KestovaButton::PictureDown,       &KestovaButton::PictureDisabled,
                            &KestovaButton::PictureNormal2X,   &KestovaButton::PictureOver2X,
                            &KestovaButton::PictureDown2X,     &KestovaButton::PictureDisabled2X,
                            &KestovaButton::BGPictureNormal,   &KestovaButton::BGPictureOver,
                            &KestovaButton::BGPictureDown,     &KestovaButton::BGPictureDisabled};
  for (Setter set : setters) (held.*set)(icon);
  QImage image(160, 40, QImage::Format_ARGB32_Premultiplied);
  auto paint = [&image](RepaintProbe& b) {
    QPainter p(&image);
    b.render(&p);
  };
  paint(none);
  paint(held);
  const uint64_t stampNone = none.PictureStamp(), stampHeld = held.PictureStamp();
  double plain = 0, holding = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < 50; ++i) paint(none);
    const auto t1 = Clock::now();
    for (int i = 0; i < 50; ++i) paint(held);
    const auto t2 = Clock::now();
    plain += Seconds(t0, t1);
    holding += Seconds(t1, t2);
  }
  state.counters["held_over_none"] = holding / plain;
  state.counters["stamps_moved"] = double((none.PictureStamp() - stampNone) + (held.PictureStamp() - stampHeld));
}
BENCHMARK(BM_CachedFaceWithPictures)->Unit(benchmark::kMillisecond);

}  // namespace
