#pragma once
// KestovaChartLegend: the legend of a web chart, drawn beside it: a centred
// bold title and one row per dataset of the chart (a swatch in the
// dataset's fill and stroke colours on white, then its label).
//
// The legend lists datasets, not points, so a pie's rows are its slices.
// It reads its chart at every paint and is told of no change: after
// changing the chart's datasets or a legend property, the window refreshes
// the legend (the setters store only). Without a chart it draws nothing.
// Rows that do not fit run past the edge; there is no scrolling.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"

#include <QPointer>
#include <QString>

#include <vector>

class KestovaChart;

class KestovaChartLegend : public KestovaSuite::BaseCanvas {
 public:
  KestovaChartLegend();
  ~KestovaChartLegend() override;

  // The chart whose datasets the legend shows; Nil draws nothing.
  QPointer<KestovaChart> ChartParent;

  // Background when ChartColors is False.
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v) { backgroundColor_ = v; }
  // True: background and title in the chart's tooltip colours; False:
  // BackgroundColor and TextColor. Labels always take the chart's
  // TooltipFontColor.
  bool ChartColors() const { return chartColors_; }
  void ChartColors(bool v) { chartColors_ = v; }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color v) { textColor_ = v; }
  QString Title() const { return title_; }
  void Title(const QString& v) { title_ = v; }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  fw::Color backgroundColor_;
  bool chartColors_ = true;
  fw::Color textColor_;
  QString title_;
};
