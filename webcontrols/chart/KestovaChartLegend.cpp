#include "webcontrols/chart/KestovaChartLegend.h"

#include "framework/graphics/Graphics.h"
#include "webcontrols/chart/KestovaChart.h"

KestovaChartLegend::KestovaChartLegend() = default;
KestovaChartLegend::~KestovaChartLegend() = default;

void KestovaChartLegend::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const KestovaChart* chart = ChartParent.data();
  if (!chart) return;
  const double s = ScaleFactor();
  // The count is taken once, so the rows match one state of the list; the
  // list's own, as the rows read it (an overridden LastDataSetIndex must not
  // send them past its end).
  const int64_t n = int64_t(chart->Datasets.size()) - 1;

  g.DrawingColor(chartColors_ ? chart->TooltipFillColor() : backgroundColor_);
  g.PenSize(s);
  g.FillRectangle(0, 0, g.Width(), g.Height());

  g.DrawingColor(chartColors_ ? chart->TooltipTitleFontColor() : textColor_);
  g.Bold(true);
  const double ascent = g.FontAscent();
  g.DrawText(title_, (g.Width() - g.TextWidth(title_)) / 2, ascent + 4 * s);
  double y = ascent + 4 * s + g.TextHeight();
  g.Bold(false);

  for (int64_t i = 0; i <= n; ++i) {
    const KestovaChart::DatasetRef d = chart->Datasets[size_t(i)];
    if (!d) continue;
    const double h = g.TextHeight();
    // White beneath, so a translucent fill shows as it would on white.
    g.DrawingColor(fw::Color::RGB(255, 255, 255));
    g.FillRectangle(6, y, h, h);
    g.DrawingColor(d->FillColor);
    g.FillRectangle(6, y, h, h);
    g.DrawingColor(d->StrokeColor);
    g.PenSize(s);
    g.DrawRectangle(6, y, h, h);
    g.DrawingColor(chart->TooltipFontColor());
    g.DrawText(d->Label, h + 4 * s, y + g.FontAscent());
    y += h + 4 * s;
  }
}
