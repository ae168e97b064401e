// Drawing into cached pictures. Ratios to read:
//  - BM_CachePaint/2 over /1: the cost of drawing a control's cache at the
//    2x scale factor (four times the pixels) against 1x;
//  - BM_CachePaintShadow over BM_CachePaint at the same scale: what a
//    ShadowBrush adds to each operation;
//  - BM_TextWidth/64 over /8: measuring grows with the text, not with a
//    per-call set-up.

#include "framework/core/Color.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void paintCard(fw::Graphics& g) {
  g.DrawingColor(fw::Color::RGB(248, 249, 250));
  g.FillRoundRectangle(0, 0, g.Width(), g.Height(), 12, 12);
  g.DrawingColor(fw::Color::RGB(13, 110, 253));
  g.PenSize(1);
  g.DrawRoundRectangle(0, 0, g.Width(), g.Height(), 12, 12);
  g.DrawingColor(fw::Color::RGB(33, 37, 41));
  g.DrawText(QStringLiteral("A caption of a card, shortened when long"), 10, 20, g.Width() - 20, true);
  g.DrawLine(10, 28, g.Width() - 10, 28);
}

void BM_CachePaint(benchmark::State& state) {
  const double scale = double(state.range(0));
  auto pic = fw::Picture::BitmapForCaching(240, 40, scale);
  for (auto _ : state) {
    paintCard(pic->Graphics());
    benchmark::DoNotOptimize(pic->ToQImage().constBits());
  }
}
BENCHMARK(BM_CachePaint)->Arg(1)->Arg(2);

void BM_CachePaintShadow(benchmark::State& state) {
  const double scale = double(state.range(0));
  auto pic = fw::Picture::BitmapForCaching(240, 40, scale);
  pic->Graphics().ShadowBrush(fw::New<fw::ShadowBrush>(0, 2, fw::Color::RGB(0, 0, 0, 160), 4));
  for (auto _ : state) {
    paintCard(pic->Graphics());
    benchmark::DoNotOptimize(pic->ToQImage().constBits());
  }
}
BENCHMARK(BM_CachePaintShadow)->Arg(1)->Arg(2);

void BM_TextWidth(benchmark::State& state) {
  auto pic = fw::Picture::BitmapForCaching(10, 10, 2);
  fw::Graphics& g = pic->Graphics();
  const QString text(int(state.range(0)), QLatin1Char('m'));
  for (auto _ : state) benchmark::DoNotOptimize(g.TextWidth(text));
}
BENCHMARK(BM_TextWidth)->Arg(8)->Arg(64);

}  // namespace
