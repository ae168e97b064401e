#pragma once
// The demonstration window of the web chart: a tab panel with one chart of
// each of the seven types ("Bar", "Doughnut", "Line", "Pie", "Polar",
// "Radar", "Stacked Bar"), each with its legend, and below it a log of the
// charts' clicks (control, event, details; newest on top).
//
// Each chart fills itself with new random data when it opens (the values
// from a generator of its own, the colours from the shared one) and binds
// its legend; the legend repaints when the chart's drawing ends. The
// legends stand on the tab page above their charts (a drawn control over a
// web view would not composite reliably): over a corner of the chart, or on
// "Pie" in the strip beside the narrower chart. While a chart has the focus
// the Edit menu acts on its page.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Color.h"
#include "webcontrols/chart/KestovaChartDataset.h"

#include <QString>

class KestovaChart;
class KestovaChartLegend;

namespace fw {
class DesktopListBox;
class DesktopTabPanel;
}  // namespace fw

class wndChart : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 1058;
  static constexpr int kDesignHeight = 769;

  explicit wndChart(const fw::Ref<fw::DatabaseRow>& product);
  ~wndChart() override;

  // The controls, by name; NilObjectException once the window is gone.
  fw::DesktopListBox* lstEvents() const;
  fw::DesktopTabPanel* TabPanel1() const;
  KestovaChartLegend* legendPie() const;
  KestovaChart* kwcBar() const;
  KestovaChartLegend* legendBar() const;
  KestovaChart* kwcDoughnut() const;
  KestovaChartLegend* legendDoughnut() const;
  KestovaChart* kwcLine() const;
  KestovaChartLegend* legendLine() const;
  KestovaChart* kwcPie() const;
  KestovaChart* kwcPolar() const;
  KestovaChartLegend* legendPolar() const;
  KestovaChart* kwcRadar() const;
  KestovaChartLegend* legendRadar() const;
  KestovaChart* kwcStackedBar() const;
  KestovaChartLegend* legendStackedBar() const;

  // One row at the top of the log.
  void LogMessage(const QString& control, const QString& event, const QString& details);
  // An opaque colour from the shared generator.
  static fw::Color randomColor();

  // The chart's click as the log writes it ("Bar 2(March) = 57.0", or
  // "Part 3 = 42.0" without a data set).
  static QString PointDetails(const KestovaChartPoint& point);

 private:
  void createControls();
  KestovaChart* addChart(const char* name, int page, int width, bool allLocks);
  KestovaChartLegend* addLegend(const char* name, int page, int left, int top, int width, int height, int locks,
                                int tabIndex);

  // The Opening of a chart of series of twelve values (bar, line, radar,
  // stacked bar) and of a chart of five one-value segments.
  void openSeries(KestovaChart& chart, KestovaChartLegend& legend, int count, const QString& prefix,
                  const QStringList& labels, bool hundredths, bool orange);
  void openSegments(KestovaChart& chart, KestovaChartLegend& legend);
  void chartClicked(KestovaChart& chart, const fw::Ref<KestovaChartPoint>& point);
};
