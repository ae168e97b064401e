#pragma once
// The records of a web chart's data: one series or segment
// (KestovaChartDataset) and the point a click on the chart reports
// (KestovaChartPoint).
//
// One record serves both kinds of chart: bar, line, radar and stacked-bar
// charts draw Data (one value per label); doughnut, pie and polar-area
// charts draw DatasetValue (one segment per dataset). The chart's type
// decides which is written. Fields are plain: a change reaches the page at
// the chart's next rebuild.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class KestovaChartDataset {
 public:
  KestovaChartDataset() = default;
  // A series of a multi-valued chart.
  KestovaChartDataset(QString label, fw::Color fillColor, fw::Color strokeColor, fw::Color highlightFill,
                      fw::Color highlightStroke, fw::Color pointColor, fw::Color pointStrokeColor,
                      fw::Color pointHighlightFill, fw::Color pointHighlightStroke, std::vector<double> data)
      : Data(std::move(data)),
        FillColor(fillColor),
        HighlightFill(highlightFill),
        HighlightStroke(highlightStroke),
        Label(std::move(label)),
        PointColor(pointColor),
        PointHighlightFill(pointHighlightFill),
        PointHighlightStroke(pointHighlightStroke),
        PointStrokeColor(pointStrokeColor),
        StrokeColor(strokeColor) {}
  // A segment of a single-valued chart.
  KestovaChartDataset(QString label, int64_t datasetValue, fw::Color fillColor, fw::Color highlightFill)
      : DatasetValue(datasetValue), FillColor(fillColor), HighlightFill(highlightFill), Label(std::move(label)) {}

  std::vector<double> Data;
  int64_t DatasetValue = 0;
  fw::Color FillColor;
  fw::Color HighlightFill;
  fw::Color HighlightStroke;
  QString Label;
  fw::Color PointColor;
  fw::Color PointHighlightFill;
  fw::Color PointHighlightStroke;
  fw::Color PointStrokeColor;
  fw::Color StrokeColor;
};

class KestovaChartPoint {
 public:
  KestovaChartPoint(QString label, fw::Ref<KestovaChartDataset> dataset, double value)
      : Dataset(std::move(dataset)), Label(std::move(label)), Value(value) {}

  fw::Ref<KestovaChartDataset> Dataset;  // Nil for segments and unmatched clicks
  QString Label;
  double Value = 0;
};
